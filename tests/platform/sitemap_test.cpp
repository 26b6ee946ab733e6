// The sitemap parser, on small hand-written snippets; the committed help file's own sitemap
// is checked through the viewer.
#include <QtTest>

#include "platform/sitemap.h"

namespace {

// The entries as "depth|name|local" lines, depth counted from 1, in reading order.
void Flatten(const std::vector<TSitemapEntry>& entries, int depth, QStringList& lines) {
    for (const TSitemapEntry& entry : entries) {
        lines << QString::number(depth) + u'|' + entry.name + u'|' + entry.local;
        Flatten(entry.children, depth + 1, lines);
    }
}

QStringList Lines(const QString& sitemap) {
    QStringList lines;
    Flatten(ParseSitemap(sitemap), 1, lines);
    return lines;
}

// One entry as a help compiler writes it.
QString Entry(const char16_t* name, const char16_t* local) {
    return QStringLiteral(R"(<LI><OBJECT type="text/sitemap"><param name="Name" value="%1">)"
                          R"(<param name="Local" value="%2"></OBJECT>)")
        .arg(QString::fromUtf16(name), QString::fromUtf16(local));
}

}  // namespace

class TSitemapTest : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
};

void TSitemapTest::parses_data() {
    QTest::addColumn<QString>("sitemap");
    QTest::addColumn<QStringList>("lines");

    const QString a = Entry(u"A", u"a.html");
    const QString b = Entry(u"B", u"b.html");
    const QString c = Entry(u"C", u"c.html");
    const QString d = Entry(u"D", u"d.html");
    const auto ul = [](const QString& inside) {
        return QStringLiteral("<UL>") + inside + QStringLiteral("</UL>");
    };

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("no sitemap at all")
        << QStringLiteral("<html><body><p>Rien</p></body></html>") << QStringList();
    QTest::newRow("flat") << ul(a + b)
                          << QStringList{QStringLiteral("1|A|a.html"),
                                         QStringLiteral("1|B|b.html")};
    // The list under an entry, after its <LI> as compilers write it, or inside it.
    QTest::newRow("nested after the entry")
        << ul(a + ul(b + ul(c)) + d)
        << QStringList{QStringLiteral("1|A|a.html"), QStringLiteral("2|B|b.html"),
                       QStringLiteral("3|C|c.html"), QStringLiteral("1|D|d.html")};
    QTest::newRow("nested inside the entry")
        << ul(a + ul(b) + QStringLiteral("</LI>") + c)
        << QStringList{QStringLiteral("1|A|a.html"), QStringLiteral("2|B|b.html"),
                       QStringLiteral("1|C|c.html")};
    // A level skipped: the entry goes to the nearest entry further up, else to the top.
    QTest::newRow("level skipped")
        << ul(a + ul(ul(b)) + c + ul(ul(d)))
        << QStringList{QStringLiteral("1|A|a.html"), QStringLiteral("2|B|b.html"),
                       QStringLiteral("1|C|c.html"), QStringLiteral("2|D|d.html")};
    QTest::newRow("level skipped with no entry above")
        << ul(ul(a)) + ul(b)
        << QStringList{QStringLiteral("1|A|a.html"), QStringLiteral("1|B|b.html")};
    // A new list at the same level goes on under the same entry.
    QTest::newRow("two lists under one entry")
        << ul(a + ul(b) + ul(c))
        << QStringList{QStringLiteral("1|A|a.html"), QStringLiteral("2|B|b.html"),
                       QStringLiteral("2|C|c.html")};
    QTest::newRow("entry outside any list") << a << QStringList{QStringLiteral("1|A|a.html")};

    QTest::newRow("missing Name")
        << ul(QStringLiteral(
               R"(<LI><OBJECT type="text/sitemap"><param name="Local" value="a.html"></OBJECT>)"))
        << QStringList{QStringLiteral("1||a.html")};
    QTest::newRow("missing Local")
        << ul(QStringLiteral(
               R"(<LI><OBJECT type="text/sitemap"><param name="Name" value="A"></OBJECT>)"))
        << QStringList{QStringLiteral("1|A|")};
    QTest::newRow("neither: left out, its children go up")
        << ul(QStringLiteral(R"(<LI><OBJECT type="text/sitemap"></OBJECT>)") + ul(b))
        << QStringList{QStringLiteral("1|B|b.html")};
    QTest::newRow("first of several params counts")
        << ul(QStringLiteral(R"(<LI><OBJECT type="text/sitemap"><param name="Name" value="A">)"
                             R"(<param name="Local" value="a.html"><param name="Name" value="X">)"
                             R"(<param name="Local" value="x.html"></OBJECT>)"))
        << QStringList{QStringLiteral("1|A|a.html")};
    QTest::newRow("other objects are no entries")
        << QStringLiteral(R"(<OBJECT type="text/site properties"><param name="Name" value="P">)"
                          R"(</OBJECT>)") +
               ul(QStringLiteral(R"(<OBJECT type="application/x-oleobject">)"
                                 R"(<param name="Name" value="O"></OBJECT>)") +
                  a)
        << QStringList{QStringLiteral("1|A|a.html")};

    QTest::newRow("odd case and spacing")
        << QStringLiteral(
               "< ul >\n <li>< Object  TYPE = 'Text/Sitemap' >\n"
               "  <PARAM Name=NAME VALUE = \"Deux  mots\" >\n"
               "  <Param NAME='local' value=page.html#part>\n"
               " < / object>\n <Ul><LI><object type=text/sitemap>"
               "<param name=name value=B></OBJECT></uL>\n</ UL >")
        << QStringList{QStringLiteral("1|Deux  mots|page.html#part"), QStringLiteral("2|B|")};
    QTest::newRow("entities")
        << ul(Entry(u"Caf&eacute; &amp; th&#233; &lt;3&gt; &#x263A;", u"a&amp;b.html"))
        << QStringList{QStringLiteral("1|Caf\u00E9 & th\u00E9 <3> \u263A|a&b.html")};
    QTest::newRow("file.chm:: kept as written")
        << ul(Entry(u"A", u"autre.chm::/a.html"))
        << QStringList{QStringLiteral("1|A|autre.chm::/a.html")};

    QTest::newRow("unterminated list")
        << QStringLiteral("<UL>") + a + QStringLiteral("<UL>") + b
        << QStringList{QStringLiteral("1|A|a.html"), QStringLiteral("2|B|b.html")};
    QTest::newRow("list closed too often")
        << ul(a) + QStringLiteral("</UL></UL>") + ul(b + ul(c))
        << QStringList{QStringLiteral("1|A|a.html"), QStringLiteral("1|B|b.html"),
                       QStringLiteral("2|C|c.html")};
}

void TSitemapTest::parses() {
    QFETCH(QString, sitemap);
    QFETCH(QStringList, lines);
    QCOMPARE(Lines(sitemap), lines);
}

QTEST_GUILESS_MAIN(TSitemapTest)
#include "sitemap_test.moc"

// Form descriptions on a component of the test's own: the text written, bytes that come back
// whole, what is left out, the order properties are set in, and faults named by their line.
#include <QTest>
#include <string>

#include "platform/component.h"
#include "platform/formdescription.h"

class TSample : public TComponent {
    Q_OBJECT
    Q_PROPERTY(std::string Bytes READ Bytes WRITE SetBytes)
    Q_PROPERTY(bool Flag READ Flag WRITE SetFlag)
    Q_PROPERTY(std::string Quote READ Quote WRITE SetQuote)
    Q_CLASSINFO("Default:Quote", "\"")

public:
    Q_INVOKABLE explicit TSample(QObject* owner = nullptr) : TComponent(owner) {}

    std::string Bytes() const { return bytes_; }
    void SetBytes(const std::string& value) { bytes_ = value; }
    bool Flag() const { return flag_; }
    void SetFlag(bool value) {
        flag_ = value;
        flagSawBytes_ = !bytes_.empty();
    }
    std::string Quote() const { return quote_; }
    void SetQuote(const std::string& value) { quote_ = value; }

    bool flagSawBytes_ = false;

private:
    std::string bytes_;
    bool flag_ = false;
    std::string quote_ = "\"";
};

class TFormDescriptionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FormDescription::RegisterClass<TSample>(); }

    void writesOneSectionPerComponentInDeclarationOrder() {
        QObject form;
        auto* first = new TSample(&form);
        first->SetName(QStringLiteral("S1"));
        first->SetTag(5);
        first->SetBytes("a\"\\\xE9");
        auto* second = new TSample(&form);
        second->SetName(QStringLiteral("S2"));
        second->SetQuote("'");
        // The name heads the section. Tag 0 and the quote are their declared defaults, an
        // empty string has none: left out. Booleans are always written.
        QCOMPARE(FormDescription::Write(form),
                 QByteArray("[S1: TSample]\nTag = 5\nBytes = \"a\\\"\\\\\\xE9\"\n"
                            "Flag = false\n\n[S2: TSample]\nFlag = false\nQuote = \"'\"\n"));
    }

    void everyByteComesBackWhole() {
        std::string all;
        for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
        QObject form;
        auto* written = new TSample(&form);
        written->SetName(QStringLiteral("S1"));
        written->SetTag(-3);
        written->SetBytes(all);
        written->SetFlag(true);
        const QByteArray description = FormDescription::Write(form);

        QObject other;
        QString error;
        QVERIFY2(FormDescription::Read(other, description, &error), qPrintable(error));
        const auto* read = other.findChild<TSample*>(QStringLiteral("S1"));
        QVERIFY(read != nullptr);
        QCOMPARE(read->Tag(), -3);
        QVERIFY(read->Bytes() == all);
        QVERIFY(read->Flag());
        // Set in the order stored: the flag, stored after the bytes, saw them.
        QVERIFY(read->flagSawBytes_);
        QCOMPARE(FormDescription::Write(other), description);
    }

    void leftOutValuesReadBackAsTheirDefaults() {
        QObject form;
        auto* written = new TSample(&form);
        written->SetName(QStringLiteral("S1"));
        QObject other;
        QVERIFY(FormDescription::Read(other, FormDescription::Write(form)));
        const auto* read = other.findChild<TSample*>();
        QCOMPARE(read->Quote(), std::string("\""));
        QCOMPARE(read->Bytes(), std::string());
        QCOMPARE(read->Tag(), 0);
    }

    void faultsAreReportedWithTheirLine_data() {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("message");
        QTest::newRow("class") << QByteArray("[S1: TNothing]\n")
                               << QStringLiteral("line 1: unknown class TNothing");
        QTest::newRow("property") << QByteArray("[S1: TSample]\nColour = 1\n")
                                  << QStringLiteral("line 2: unknown property Colour");
        QTest::newRow("boolean") << QByteArray("[S1: TSample]\n\nFlag = maybe\n")
                                 << QStringLiteral("line 3: bad value for Flag");
        QTest::newRow("escape") << QByteArray("[S1: TSample]\nBytes = \"\\q\"\n")
                                << QStringLiteral("line 2: bad value for Bytes");
        QTest::newRow("no section")
            << QByteArray("Flag = true\n") << QStringLiteral("line 1: bad line");
    }
    void faultsAreReportedWithTheirLine() {
        QFETCH(QByteArray, description);
        QFETCH(QString, message);
        QObject target;
        QString error;
        QVERIFY(!FormDescription::Read(target, description, &error));
        QCOMPARE(error, message);
    }
};

QTEST_GUILESS_MAIN(TFormDescriptionTest)
#include "formdescription_test.moc"

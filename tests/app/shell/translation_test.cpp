// Our English translation: the repository's .ts is complete and keeps each text's parts,
// the program carries exactly it, the libraries' texts are in it, and under it the window,
// its menus and the sheet's window speak English, the sheet's language its own choice.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/sheet/itinerary.h"
#include "country/profile.h"
#include "country/table.h"
#include "fixture.h"
#include "formats/reasons.h"
#include "platform/language.h"

namespace {

struct TMessage {
    QString source;
    QString translation;
    bool finished = false;
};

std::vector<TMessage> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    std::vector<TMessage> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            messages.emplace_back();
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// What a translation must keep of its source: the places filled in, the access key, the
// line breaks.
QStringList Parts(const QString& text) {
    QStringList parts;
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (const auto& match : placeholder.globalMatch(text)) parts << match.captured();
    parts.sort();
    parts << QString::number(text.count(QLatin1Char('&')) - 2 * text.count(QStringLiteral("&&")));
    parts << QString::number(text.count(QLatin1Char('\n')));
    return parts;
}

// Every text of the libraries without Qt that the window or the sheet shows.
std::vector<std::u8string> LibraryTexts() {
    std::vector<std::u8string> texts;
    for (const TAdviceField& field : TCountryTable::Standard().Advice()) {
        texts.insert(texts.end(), {field.caption, field.Name()});
        for (const TDetailField& detail : field.details)
            texts.insert(texts.end(), {detail.caption, detail.title, detail.Name()});
    }
    for (const int error : {ENOSPC, EDQUOT, EACCES, EROFS, ENOENT, ENOTDIR, EISDIR, EFBIG, EIO,
                            ELOOP, ENAMETOOLONG, ENOMEM, EMFILE}) {
        const std::string reason = FrenchReason(std::error_code(error, std::generic_category()));
        texts.emplace_back(reason.begin(), reason.end());
    }
    for (const TDayProblem problem :
         {TDayProblem::NotShaped, TDayProblem::NoSuchMonth, TDayProblem::NoSuchDay}) {
        const std::string_view reason = DayProblemText(problem);
        texts.emplace_back(reason.begin(), reason.end());
    }
    return texts;
}

}  // namespace

class TTranslationTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() { EnterFolder(); }
    void cleanup() {
        LeaveFolder();
        InstallOwnTranslation(QLocale(QLocale::French));
    }

    void everyTextHasItsTranslation() {
        const std::vector<TMessage> messages =
            ReadTs(QStringLiteral(KELMORIN_SOURCE_DIR "/translations/kelmorin_en.ts"));
        QVERIFY(messages.size() > 400);
        const TTranslation english(QLocale::English);
        for (const TMessage& message : messages) {
            QVERIFY2(message.finished && !message.translation.isEmpty(),
                     qPrintable(QStringLiteral("not translated: ") + message.source));
            QVERIFY2(Parts(message.translation) == Parts(message.source),
                     qPrintable(message.source + QStringLiteral(" / ") + message.translation));
            // The program carries this very translation.
            const QByteArray source = message.source.toUtf8();
            QCOMPARE(english.Say(TText{source.constData()}), message.translation);
        }
    }

    void librariesTextsAreTranslated() {
        const TTranslation english(QLocale::English);
        for (const std::u8string& text : LibraryTexts()) {
            const QString french = QString::fromUtf8(reinterpret_cast<const char*>(text.c_str()));
            QVERIFY2(english.Say(text.c_str()) != french || french == QStringLiteral("Destination"),
                     qPrintable(QStringLiteral("not in app/librarytexts.h: ") + french));
        }
    }

    // Without English asked, French; with it, the menus, the fields and a window.
    void windowSpeaksTheInterfacesLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("yellowFever");
        QTest::addColumn<QString>("sheetWindow");
        QTest::addColumn<QString>("preview");
        QTest::newRow("French") << false
                                << QStringList{QStringLiteral("&Fichier"),
                                               QStringLiteral("&Edition"), QStringLiteral("&Aide"),
                                               QStringLiteral("&Outils")}
                                << QStringLiteral("Fièvre jaune :")
                                << QStringLiteral("Fiche du voyageur")
                                << QStringLiteral("A&perçu...");
        QTest::newRow("English") << true
                                 << QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                                QStringLiteral("&Help"), QStringLiteral("&Tools")}
                                 << QStringLiteral("Yellow fever:")
                                 << QStringLiteral("Traveller's sheet")
                                 << QStringLiteral("Pre&view...");
    }

    void windowSpeaksTheInterfacesLanguage() {
        QFETCH(bool, english);
        QFETCH(QStringList, menus);
        QFETCH(QString, yellowFever);
        QFETCH(QString, sheetWindow);
        QFETCH(QString, preview);
        QVERIFY(InstallOwnTranslation(QLocale(english ? QLocale::English : QLocale::French)));
        Start();
        QStringList titles;
        for (const char* menu : {"Fichier1", "Edition1", "Aide1", "Outils1"})
            titles << Find<QMenu>(menu)->title();
        QCOMPARE(titles, menus);
        QCOMPARE(Find<QLabel>("Label3")->text(), yellowFever);

        Run("Ficheduvoyageur1");
        auto* itinerary = window_->findChild<TfrmItinerary*>(QStringLiteral("frmItineraire"));
        QVERIFY(itinerary != nullptr);
        QCOMPARE(itinerary->windowTitle(), sheetWindow);
        QCOMPARE(itinerary->findChild<QPushButton*>(QStringLiteral("btnApercu"))->text(), preview);
        // The sheet is the traveller's: it starts in the window's language, and either can
        // be chosen whatever the window speaks.
        auto* language = itinerary->findChild<QComboBox*>(QStringLiteral("cbLangue"));
        QVERIFY(language != nullptr);
        QCOMPARE(language->currentText(),
                 english ? QStringLiteral("English") : QStringLiteral("Français"));
        QCOMPARE(language->count(), 2);

        // The traveller's warnings speak the window's language too.
        for (const char* file : {"Kelmorin-regles.csv", "Kelmorin-schemas.csv"}) {
            QVERIFY(QFile::copy(QStringLiteral(KELMORIN_SOURCE_DIR "/data/") + QLatin1String(file),
                                QLatin1String(file)));
        }
        itinerary->findChild<QLineEdit*>(QStringLiteral("edNaissance"))
            ->setText(QStringLiteral("1950-06-01"));
        const QString warnings =
            itinerary->findChild<QPlainTextEdit*>(QStringLiteral("edMisesEnGarde"))->toPlainText();
        QVERIFY2(
            warnings.startsWith(english ? QStringLiteral("Age: 7") : QStringLiteral("Âge : 7")),
            qPrintable(warnings));
        QVERIFY2(warnings.contains(english ? QStringLiteral(" years") : QStringLiteral(" ans")),
                 qPrintable(warnings));
        // So does why a typed day is none, though the profile's library words it.
        itinerary->findChild<QLineEdit*>(QStringLiteral("edDepart"))
            ->setText(QStringLiteral("2027-02-30"));
        const QString noSuchDay =
            english ? QStringLiteral("Departure day: 2027-02-30: this day does not exist")
                    : QStringLiteral("Jour du d\u00E9part : 2027-02-30 : ce jour n'existe pas");
        QCOMPARE(
            itinerary->findChild<QPlainTextEdit*>(QStringLiteral("edMisesEnGarde"))->toPlainText(),
            noSuchDay);

        // In either language, no access key serves twice in a menu or in the sheet's window.
        static const QRegularExpression accessKey(QStringLiteral("&(\\w)"));
        const auto keysOf = [](const QStringList& captions) {
            QStringList keys;
            for (const QString& caption : captions) {
                const QRegularExpressionMatch key = accessKey.match(caption);
                if (key.hasMatch()) keys << key.captured(1).toLower();
            }
            return keys;
        };
        const auto unique = [](QStringList keys) {
            const qsizetype count = keys.size();
            keys.removeDuplicates();
            return keys.size() == count;
        };
        QStringList captions;
        for (QWidget* widget : itinerary->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(widget)) captions << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) captions << button->text();
        }
        QVERIFY2(unique(keysOf(captions)), qPrintable(captions.join(u'|')));
        for (const char* name : {"Fichier1", "Edition1", "Aide1", "Outils1"}) {
            QStringList items;
            for (const QAction* action : Find<QMenu>(name)->actions()) items << action->text();
            QVERIFY2(unique(keysOf(items)), qPrintable(items.join(u'|')));
        }
        QVERIFY(unique(keysOf(titles)));
    }
};

QTEST_MAIN(TTranslationTest)
#include "translation_test.moc"

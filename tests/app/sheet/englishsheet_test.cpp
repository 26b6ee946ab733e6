// The table's free texts on an English sheet: a destination's malaria areas and note in
// English where Kelmorin-anglais.csv gives them for the French its row holds, else the
// French as written, marked as French; a French sheet as before. The sheet command says
// what it could not read of the file and still writes the sheet. Its sources are named by
// their English labels.
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <system_error>

#include "app/sheet/sheet.h"
#include "app/sheet/sheetcommand.h"
#include "app/sheet/sheethtml.h"
#include "country/englishtexts.h"
#include "country/sources.h"
#include "platform/win1252.h"
#include "tests/support/support.h"

namespace {

const QDate kConsultation(2026, 12, 16);

QString Unicode(const std::string& bytes) {
    return win1252::ToUnicode(bytes).simplified();
}

}  // namespace

class TEnglishSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init() { folder_ = std::make_unique<support::TWorkingFolder>(); }
    void cleanup() { folder_.reset(); }

    // Kenya's shipped malaria areas and note reach the English sheet in English; once the
    // practitioner corrects the areas, the English written for the old French goes and the
    // new French is printed, escaped and marked; the French sheet never marks anything.
    void kenyaInEnglish() {
        TMlb2 table;
        QVERIFY(table.LoadFromFile(KELMORIN_DATA_DIR "/Kelmorin.csv"));
        const TCountryTable& model = TCountryTable::Standard();
        std::vector<TCountryRow> rows = model.ReadRows(table);
        const auto kenya = std::find_if(rows.begin(), rows.end(),
                                        [](const TCountryRow& row) { return row.pays == "KENYA"; });
        QVERIFY(kenya != rows.end());
        const std::size_t malaria = static_cast<std::size_t>(model.AdviceIndex("PALU"));
        const std::string zones = kenya->details[malaria][0];
        QVERIFY(!zones.empty() && !kenya->note.empty());

        std::error_code reason;
        TSheetContent content{{"KENYA"}, {}, kConsultation};
        content.language = QLocale::English;
        content.englishTexts =
            LoadEnglishTextsFile(KELMORIN_DATA_DIR "/Kelmorin-anglais.csv", reason);
        QVERIFY(!reason);
        const std::string* zonesEn = content.englishTexts.Find("KENYA", "PALU_ZONES", zones);
        const std::string* noteEn = content.englishTexts.Find("KENYA", "NOTE", kenya->note);
        QVERIFY(zonesEn != nullptr && noteEn != nullptr);
        QVERIFY(*zonesEn != zones);

        // The note's sentences that a value rests on secondary reports alone are said beside
        // those values' sources instead.
        const QString noteShown =
            Unicode(*noteEn)
                .remove(QRegularExpression(QStringLiteral(
                    "To be confirmed: [^\u201C]*\u201C[^\u201D]*\u201D, only secondary sources "
                    "say so \\([^)]*\\)\\.\\s*")))
                .simplified();
        QVERIFY(!noteShown.isEmpty() && noteShown != Unicode(*noteEn).simplified());
        QString text = TSheet(content, rows).PlainText().simplified();
        for (const QString& expected : {Unicode(*zonesEn), noteShown})
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + QStringLiteral(" in:\n") + text));
        for (const QString& absent :
             {Unicode(zones), Unicode(kenya->note), QStringLiteral("(in French)")})
            QVERIFY2(!text.contains(absent), qPrintable(absent + QStringLiteral(" in:\n") + text));

        // Corrected in the table: the English of the old French no longer holds.
        kenya->details[malaria][0] = "Tout le pays sous 2 500 m <b>sauf</b> Nairobi";
        text = TSheet(content, rows).PlainText().simplified();
        QVERIFY2(text.contains(
                     QStringLiteral("Tout le pays sous 2 500 m <b>sauf</b> Nairobi (in French)")),
                 qPrintable(text));
        QVERIFY2(!text.contains(Unicode(*zonesEn)), qPrintable(text));
        QVERIFY2(text.contains(noteShown), qPrintable(text));

        // Without the file every such text is marked; the French sheet marks none.
        content.englishTexts = {};
        text = TSheet(content, rows).PlainText().simplified();
        QVERIFY2(text.contains(Unicode(kenya->note) + QStringLiteral(" (in French)")),
                 qPrintable(text));
        // The French sheet prints the note with its fields' titles, never their codes.
        content.language = QLocale::French;
        text = TSheet(content, rows).PlainText().simplified();
        QVERIFY2(text.contains(QStringLiteral("seule source lue")) &&
                     !text.contains(QStringLiteral("PALU_ZONES")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("(en fran\u00E7ais)")), qPrintable(text));
    }

    // Each source of a row is named by its English label on the English sheet and by its
    // French one on the French sheet, never the other; labels alike in both are not told apart.
    void sourcesNamedInTheirLanguage() {
        TMlb2 table;
        QVERIFY(table.LoadFromFile(KELMORIN_DATA_DIR "/Kelmorin.csv"));
        const std::vector<TCountryRow> rows = TCountryTable::Standard().ReadRows(table);
        const auto kenya = std::find_if(rows.begin(), rows.end(),
                                        [](const TCountryRow& row) { return row.pays == "KENYA"; });
        QVERIFY(kenya != rows.end());
        QStringList french, english;
        for (const TSourceEntry& entry : ParseSources(kenya->sources)) {
            QVERIFY2(entry.label != nullptr && entry.labelEn != nullptr, entry.ref.c_str());
            const QString fr = QString::fromUtf8(reinterpret_cast<const char*>(entry.label));
            const QString en = QString::fromUtf8(reinterpret_cast<const char*>(entry.labelEn));
            if (fr != en && !french.contains(fr)) {
                french << fr;
                english << en;
            }
        }
        QVERIFY(english.contains(QStringLiteral("WHO, country list")));
        QVERIFY(english.contains(QStringLiteral("ECDC, cholera worldwide")));
        // A label as a whole: "Vaccination Info Service, list" is part of the French "…, liste".
        const auto says = [](const QString& text, const QString& label) {
            return text.contains(QRegularExpression(
                QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(label))));
        };

        TSheetContent content{{"KENYA"}, {}, kConsultation};
        for (const QLocale::Language language : {QLocale::English, QLocale::French}) {
            content.language = language;
            const QString text = TSheet(content, rows).PlainText().simplified();
            const bool inEnglish = language == QLocale::English;
            for (qsizetype i = 0; i < french.size(); ++i) {
                const QString& shown = inEnglish ? english[i] : french[i];
                const QString& other = inEnglish ? french[i] : english[i];
                QVERIFY2(says(text, shown), qPrintable(shown + QStringLiteral(" in:\n") + text));
                QVERIFY2(!says(text, other), qPrintable(other + QStringLiteral(" in:\n") + text));
            }
            QCOMPARE(text.contains(QStringLiteral("liste des pays")), !inEnglish);
        }
    }

    // A damaged English file is said on err; the sheet is written all the same, its texts
    // in French, marked.
    void commandSaysTheFileItCouldNotRead() {
        for (const char* file : {"Kelmorin.csv", "Kelmorin-noms.csv"}) {
            QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/") + QLatin1String(file),
                                QLatin1String(file)));
        }
        support::WriteFile("Kelmorin-anglais.csv", "PAYS;CHAMP;FR\r\nKENYA;NOTE;a\r\n");
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(RunSheetCommand({QStringLiteral("KENYA")}, QStringLiteral("k.pdf"), outStream,
                                 errStream, std::nullopt, QLocale::English),
                 0);
        QVERIFY2(err.contains(QStringLiteral("Kelmorin-anglais.csv")) &&
                     err.contains(QStringLiteral("PAYS;CHAMP;FR;EN")),
                 qPrintable(err));
        QVERIFY(QFile::exists(QStringLiteral("k.pdf")));
    }

private:
    std::unique_ptr<support::TWorkingFolder> folder_;
};

int main(int argc, char* argv[]) {
    // No widget: the sheet is made on a bare QGuiApplication.
    QGuiApplication application(argc, argv);
    TEnglishSheetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "englishsheet_test.moc"

// The traveller's sheet without a window: what it says, and the command that writes it as
// a PDF file from the shipped table. The PDF is read back through pdftotext when it is
// installed (poppler-utils), else the sheet's own text stands in for it.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

#include "app/sheet/sheet.h"
#include "app/sheet/sheetcommand.h"
#include "app/sheet/sheethtml.h"
#include "app/sheet/sheettexts.h"
#include "country/merge.h"
#include "country/sourcelabels.h"
#include "country/vocabulary.h"
#include "formats/reasons.h"
#include "platform/text.h"
#include "tests/support/malariamodel.h"
#include "tests/support/support.h"

namespace {

QString Read(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll())
                                          : QStringLiteral("<missing>");
}

// Returns what a program prints, or a null text when it is not installed.
QString Run(const char* program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(QLatin1String(program));
    if (path.isEmpty()) return {};
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QStringLiteral("<%1 failed>").arg(QLatin1String(program));
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text between two texts, both excluded; empty when one is missing.
QString Between(const QString& text, const QString& from, const QString& to) {
    const qsizetype start = text.indexOf(from);
    const qsizetype end = start < 0 ? -1 : text.indexOf(to, start + from.size());
    return end < 0 ? QString() : text.mid(start + from.size(), end - start - from.size());
}

// The destinations' details, after the first page's decisions.
QString Details(const QString& text) {
    // Its heading is the last "Vaccinations": the title holds the first.
    const qsizetype at = text.lastIndexOf(QStringLiteral("Vaccinations"));
    return at < 0 ? QString() : text.mid(at);
}

TCountryRow Row(const std::string& pays, const std::string& yellowFever, const std::string& maj,
                const std::string& note) {
    return {pays,
            {yellowFever, "\xC0 jour",
             "Recommand\xE9"
             "e",
             "Recommand\xE9"
             "e",
             "Non", "S\xE9jour \xE0 risque", "Non", "Non"},
            maj,
            "OMS-FJ-RISQUE, CDC-RAGE-2023",
            note};
}

const QDate kConsultation(2026, 12, 16);

// A destination of the malaria model.
TCountryRow MalariaRow(const std::string& pays, const std::string& malaria,
                       const std::string& zones, const std::string& medicines) {
    TCountryRow row = Row(pays, "Non", "2026-12-16", "");
    row.values.push_back(malaria);
    row.details.resize(support::kMalariaField + 1);
    row.details[support::kMalariaField] = {zones, medicines};
    return row;
}

// The text with every run of blanks and line ends made one space, as a reader reads on.
QString Flat(const QString& text) {
    return text.simplified();
}

// The label of the main source of pays's yellow fever value in the shipped table, as the
// sheet names it.
QString ShippedYellowFeverSource(const char* pays) {
    TMlb2 table;
    if (!table.LoadFromFile(KELMORIN_DATA_DIR "/Kelmorin.csv")) return QStringLiteral("<no table>");
    for (const TCountryRow& row : TCountryTable::Standard().ReadRows(table)) {
        if (row.pays != pays) continue;
        const TProvenance provenance = TCountryTable::Standard().Provenance(row, {2026, 12, 16});
        if (provenance.values[0].sources.empty()) break;
        const TSourceEntry& main = provenance.values[0].sources.front();
        return main.label == nullptr ? QString::fromLatin1(main.ref) : Text(main.label);
    }
    return QStringLiteral("<no yellow fever source>");
}

}  // namespace

class TSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder_ = std::make_unique<support::TWorkingFolder>();
        for (const char* file : {"Kelmorin.csv", "Kelmorin-noms.csv"}) {
            QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/") + QLatin1String(file),
                                QLatin1String(file)));
        }
        out_.clear();
        err_.clear();
    }
    void cleanup() { folder_.reset(); }

    // The command's sheet names the destinations in order, the merged yellow fever value
    // with the destination behind it, the data's check day and sources, and the warning;
    // its fonts are in the file and its page is A4.
    void commandWritesTheSheetOfTheNamedDestinations() {
        QCOMPARE(Command({QStringLiteral("PEROU"), QStringLiteral("BRESIL")}, "f.pdf"), 0);
        QVERIFY2(err_.isEmpty(), qPrintable(err_));
        QVERIFY2(QRegularExpression(QStringLiteral("^Fiche enregistr\u00E9e : f\\.pdf "
                                                   "\\((1 page|[2-9] pages)\\)\\.\n$"))
                     .match(out_)
                     .hasMatch(),
                 qPrintable(out_));
        QVERIFY(Read(QStringLiteral("f.pdf")).startsWith(QStringLiteral("%PDF-")));

        const QString text = PdfText("f.pdf", {"PEROU", "BRESIL"});
        const QString itinerary =
            Between(text, QStringLiteral("Itin\u00E9raire"), QStringLiteral("Vaccinations"));
        QVERIFY2(itinerary.indexOf(QStringLiteral("PEROU")) >= 0 &&
                     itinerary.indexOf(QStringLiteral("PEROU")) <
                         itinerary.indexOf(QStringLiteral("BRESIL")),
                 qPrintable(itinerary));
        const QString yellowFever =
            Between(text, QStringLiteral("Fi\u00E8vre jaune"), QStringLiteral("Dipht\u00E9rie"));
        QVERIFY2(yellowFever.contains(QStringLiteral("Recommand\u00E9e")) &&
                     yellowFever.contains(QStringLiteral("BRESIL")),
                 qPrintable(yellowFever));
        for (const QString& expected :
             {QStringLiteral("16 d\u00E9cembre 2026"), ShippedYellowFeverSource("PEROU"),
              QStringLiteral("Consultation du ") + TSheet::FrenchDay(QDate::currentDate()),
              QStringLiteral("Cette fiche ne remplace pas une consultation m\u00E9dicale"),
              QStringLiteral("Conseils du praticien"), QStringLiteral("Enc\u00E9phalite"),
              QStringLiteral("Fi\u00E8vre typho\u00EFde")}) {
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + QStringLiteral(" in:\n") + text));
        }

        const QString fonts = Run("pdffonts", {QStringLiteral("f.pdf")});
        if (!fonts.isNull()) {
            const QStringList lines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
            QVERIFY2(!lines.isEmpty(), qPrintable(fonts));
            // name, type..., emb, sub, uni, object, id: "emb" is the fifth from the end.
            for (const QString& line : lines) {
                const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
                QVERIFY2(
                    columns.size() >= 5 && columns[columns.size() - 5] == QStringLiteral("yes"),
                    qPrintable(fonts));
            }
        }
        const QString info = Run("pdfinfo", {QStringLiteral("f.pdf")});
        if (!info.isNull()) QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    }

    // Names are found as the search finds them: folded, by other names, by a beginning
    // only one destination has.
    void commandFindsNamesAsTheSearchDoes() {
        QCOMPARE(Command({QStringLiteral("C\u00F4te d'Ivoire"), QStringLiteral("usa"),
                          QStringLiteral("  p\u00E9rou")},
                         "f.pdf"),
                 0);
        const QString text = PdfText("f.pdf", {"COTE D'IVOIRE", "ETATS-UNIS", "PEROU"});
        const QString itinerary =
            Between(text, QStringLiteral("Itin\u00E9raire"), QStringLiteral("Vaccinations"));
        for (const char* pays : {"COTE D'IVOIRE", "ETATS-UNIS", "PEROU"}) {
            QVERIFY2(itinerary.contains(QLatin1String(pays)), qPrintable(itinerary));
        }
        const QString yellowFever = Between(Details(text), QStringLiteral("Fi\u00E8vre jaune"),
                                            QStringLiteral("Dipht\u00E9rie"));
        QVERIFY2(yellowFever.contains(QStringLiteral("Obligatoire")), qPrintable(yellowFever));
    }

    // The shipped table's malaria reaches the command's sheet: each level with the
    // destination behind it, the zones, the medicines named in words. Every code the table
    // uses is one the sheet can name.
    void commandGivesTheShippedMalariaAdvice() {
        QCOMPARE(Command({QStringLiteral("MALI"), QStringLiteral("THAILANDE")}, "f.pdf"), 0);
        QVERIFY(PdfText("f.pdf", {"MALI", "THAILANDE"}).contains(QStringLiteral("Paludisme")));
        // The same sheet's text, not cut into the PDF's columns.
        TMlb2 shipped;
        QVERIFY(shipped.LoadFromFile("Kelmorin.csv"));
        const QString malaria =
            Between(Flat(TSheet({{"MALI", "THAILANDE"}, {}, kConsultation},
                                TCountryTable::Standard().ReadRows(shipped))
                             .PlainText()),
                    QStringLiteral("Paludisme"), QStringLiteral("Origine des donn\u00E9es"));
        for (const QString& expected : {
                 QStringLiteral("Chimioprophylaxie recommand\u00E9e"),
                 QStringLiteral("Selon le s\u00E9jour"),
                 QStringLiteral("Zones rurales et foresti\u00E8res aux fronti\u00E8res de la "
                                "Birmanie"),
                 QStringLiteral("AP (atovaquone-proguanil)"),
                 QStringLiteral("Toute fi\u00E8vre dans les trois mois"),
             }) {
            QVERIFY2(malaria.contains(expected),
                     qPrintable(expected + QStringLiteral(" in:\n") + malaria));
        }

        TMlb2 table;
        QVERIFY(table.LoadFromFile(KELMORIN_DATA_DIR "/Kelmorin.csv"));
        const TCountryTable& model = TCountryTable::Standard();
        const int malariaField = model.AdviceIndex("PALU");
        QVERIFY(malariaField >= 0);
        const std::size_t field = static_cast<std::size_t>(malariaField);
        QCOMPARE(model.Advice()[field].details.size(), std::size_t{2});
        for (const TCountryRow& row : model.ReadRows(table)) {
            const QStringList codes = QString::fromLatin1(row.details[field][1])
                                          .split(QStringLiteral(", "), Qt::SkipEmptyParts);
            for (const QString& code : codes) {
                const bool known = std::any_of(
                    std::begin(vocabulary::kMedicines), std::end(vocabulary::kMedicines),
                    [&](const vocabulary::TMedicine& m) { return code == QLatin1String(m.code); });
                QVERIFY2(known,
                         qPrintable(QString::fromLatin1(row.pays) + QStringLiteral(": ") + code));
            }
        }
    }

    // An unknown name stops everything: each is said with the nearest names, and no file
    // is written, an old one kept as it was.
    void unknownNamesWriteNothing() {
        support::WriteFile("f.pdf", "old");
        QCOMPARE(Command({QStringLiteral("PEROU"), QStringLiteral("Bresill"), QStringLiteral("--"),
                          QStringLiteral("\u4E2D\u56FD")},
                         "f.pdf"),
                 2);
        QCOMPARE(Read(QStringLiteral("f.pdf")), QStringLiteral("old"));
        QVERIFY(out_.isEmpty());
        const QStringList lines = err_.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(
            lines[0].startsWith(QStringLiteral(
                "Destination inconnue : \u00AB Bresill \u00BB. Noms les plus proches : BRESIL")),
            qPrintable(lines[0]));
        QCOMPARE(lines[0].count(QStringLiteral(", ")), 4);  // five names
        QVERIFY(lines[0].endsWith(u'.'));
        QCOMPARE(lines[1], QStringLiteral("Destination inconnue : \u00AB -- \u00BB."));
        QVERIFY2(lines[2].startsWith(
                     QStringLiteral("Destination inconnue : \u00AB \u4E2D\u56FD \u00BB.")),
                 qPrintable(lines[2]));
        QCOMPARE(folder_->EntryCount(), 3);

        err_.clear();
        QCOMPARE(Command({}, "g.pdf"), 2);
        QCOMPARE(err_, QStringLiteral("Indiquez au moins une destination.\n"));
        QVERIFY(!QFile::exists(QStringLiteral("g.pdf")));
    }

    // A file that cannot be written gives the system's reason; nothing is left behind.
    void unwritableFileGivesTheReason() {
        QVERIFY(QDir().mkdir(QStringLiteral("dossier")));
        const std::pair<QString, int> cases[] = {
            {QStringLiteral("absent/f.pdf"), ENOENT},
            {QStringLiteral("dossier"), EISDIR},
            {QStringLiteral("/dev/full"), ENOSPC},
        };
        for (const auto& [file, error] : cases) {
            // In French, as every reason the user reads.
            const QString reason =
                QString::fromUtf8(FrenchReason(std::error_code(error, std::generic_category())));
            err_.clear();
            out_.clear();
            QCOMPARE(Command({QStringLiteral("PEROU")}, file), 1);
            QCOMPARE(err_, QStringLiteral("Impossible d'\u00E9crire le fichier ") + file +
                               QStringLiteral(" : ") + reason + QStringLiteral(".\n"));
            QVERIFY(out_.isEmpty());
        }
        QCOMPARE(folder_->EntryCount(), 3);
        QVERIFY(QDir(QStringLiteral("dossier")).isEmpty());
    }

    // The command reads the table and writes nothing beside it: no backup, and the
    // leftovers of a killed save stay for the window to deal with.
    void commandReadsTheTableOnly() {
        const char* leftover = ".Kelmorin.csv.tmp999999999-1-1";
        support::WriteFile(leftover, "half");
        const std::string table = support::ReadFile("Kelmorin.csv");
        QCOMPARE(Command({QStringLiteral("PEROU")}, "f.pdf"), 0);
        QCOMPARE(support::ReadFile("Kelmorin.csv"), table);
        QCOMPARE(support::ReadFile(leftover), std::string("half"));
        QVERIFY(!QFile::exists(QStringLiteral("Kelmorin.bak")));
        QCOMPARE(folder_->EntryCount(), 4);

        QVERIFY(QFile::remove(QStringLiteral("Kelmorin.csv")));
        QCOMPARE(Command({QStringLiteral("PEROU")}, "g.pdf"), 1);
        QVERIFY2(err_.startsWith(QStringLiteral("Impossible de lire le fichier Kelmorin.csv : ")),
                 qPrintable(err_));
        QVERIFY(!QFile::exists(QStringLiteral("g.pdf")));

        // A table a spreadsheet saved with "," is said, not read as no destination.
        err_.clear();
        support::WriteFile("Kelmorin.csv", "PAYS,FIEVREJ\r\nPEROU,Non\r\n");
        QCOMPARE(Command({QStringLiteral("PEROU")}, "g.pdf"), 1);
        QVERIFY2(err_.startsWith(QStringLiteral("Le fichier Kelmorin.csv n'est pas lu : il a "
                                                "\u00E9t\u00E9 enregistr\u00E9 avec \u00AB , "
                                                "\u00BB comme s\u00E9parateur.")),
                 qPrintable(err_));
        QVERIFY(!QFile::exists(QStringLiteral("g.pdf")));
    }

    // With a traveller, the sheet opens with who travels, the warnings of the rules that
    // hold, each with its authority, and what is too late; it writes nothing but the sheet.
    // Without the rules beside the table, no sheet: it would be silent about them.
    void commandWithATraveller() {
        // The fallback below makes a sheet without the traveller: only the PDF says it.
        if (!HasPdfText()) QSKIP("pdftotext is not installed (poppler-utils)");
        for (const char* file : {"Kelmorin-regles.csv", "Kelmorin-schemas.csv"}) {
            QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/") + QLatin1String(file),
                                QLatin1String(file)));
        }
        const int before = folder_->EntryCount();
        const QDate today = QDate::currentDate();
        const QDate departure = today.addDays(5);
        TProfile profile;
        profile.ageYears = 70;
        profile.departure = TDay{departure.year(), departure.month(), departure.day()};
        QCOMPARE(Command({QStringLiteral("MALI"), QStringLiteral("THAILANDE")}, "f.pdf", profile),
                 0);
        QVERIFY2(err_.isEmpty(), qPrintable(err_));
        QCOMPARE(folder_->EntryCount(), before + 1);

        const QString text = PdfText("f.pdf", {"MALI", "THAILANDE"});
        const QString top = text.mid(0, text.lastIndexOf(QStringLiteral("Vaccinations")));
        // Seventy: yellow fever is to discuss (another authority's rule, no French text read),
        // though the route asks the certificate; hepatitis A is to do, dated.
        for (const QString& expected :
             {QStringLiteral("\u00C2ge : 70 ans"),
              QStringLiteral("d\u00E9part le ") + TSheet::FrenchDay(departure),
              QStringLiteral("\u00C0 faire avant le d\u00E9part"),
              QStringLiteral("\u00C0 discuter avec votre m\u00E9decin"),
              QStringLiteral("appliqu\u00E9e faute de texte fran\u00E7ais lu"),
              QStringLiteral("MALI exige le certificat de tout voyageur"),
              QStringLiteral("THAILANDE exige le certificat : vous arrivez de MALI")}) {
            QVERIFY2(Flat(top).contains(expected),
                     qPrintable(expected + QStringLiteral(" in:\n") + top));
        }

        // Where the journey starts counts for the certificate; a place no row has writes
        // nothing.
        {
            QTextStream out(&out_);
            QTextStream err(&err_);
            QCOMPARE(RunSheetCommand({QStringLiteral("THAILANDE")}, QStringLiteral("k.pdf"), out,
                                     err, profile, QLocale::French, QStringLiteral("kenya")),
                     0);
            QVERIFY(PdfText("k.pdf", {"THAILANDE"})
                        .contains(QStringLiteral("THAILANDE exige le certificat : vous arrivez de "
                                                 "KENYA")));
            QCOMPARE(RunSheetCommand({QStringLiteral("THAILANDE")}, QStringLiteral("l.pdf"), out,
                                     err, profile, QLocale::French, QStringLiteral("Atlantide")),
                     2);
            QVERIFY(!QFile::exists(QStringLiteral("l.pdf")));
            err_.clear();
        }

        // The same itinerary without a traveller: the decisions for a healthy adult, undated.
        QCOMPARE(Command({QStringLiteral("MALI")}, "g.pdf"), 0);
        const QString adult = Flat(PdfText("g.pdf", {"MALI"}));
        QVERIFY2(adult.contains(QStringLiteral("Conseils pour un adulte en bonne sant\u00E9")) &&
                     !adult.contains(QStringLiteral("\u00C2ge :")) &&
                     !adult.contains(QStringLiteral("au plus tard le")),
                 qPrintable(adult));

        QVERIFY(QFile::remove(QStringLiteral("Kelmorin-schemas.csv")));
        QCOMPARE(Command({QStringLiteral("MALI")}, "h.pdf", profile), 1);
        QVERIFY2(
            err_.contains(QStringLiteral("Impossible de lire le fichier Kelmorin-schemas.csv")),
            qPrintable(err_));
        QVERIFY(!QFile::exists(QStringLiteral("h.pdf")));
    }

    // An alert for chikungunya names the vaccines and who may receive them, each rule with
    // its authority and date, the French first; without the alert, nothing of it.
    void outbreakVaccinesFollowTheAlerts() {
        // The fallback below makes a sheet without the alerts: only the PDF says them.
        if (!HasPdfText()) QSKIP("pdftotext is not installed (poppler-utils)");
        for (const char* file : {"Kelmorin-regles.csv", "Kelmorin-schemas.csv"}) {
            QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/") + QLatin1String(file),
                                QLatin1String(file)));
        }
        support::WriteFile(
            "Kelmorin-alertes.csv",
            "PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE\r\n"
            "PEROU;Chikungunya;\xE9pid\xE9mie;2026-11-01;2027-02-01;S (2026-11-01);\r\n");
        QCOMPARE(Command({QStringLiteral("PEROU")}, "f.pdf"), 0);
        const QString text = PdfText("f.pdf", {"PEROU"});
        const QString section =
            Between(text, QStringLiteral("Vaccins contre la dengue et le chikungunya"),
                    QStringLiteral("Origine des donn\u00E9es"));
        QVERIFY2(section.contains(QStringLiteral("Ixchiq")) &&
                     section.contains(QStringLiteral("(r\u00E8gle appliqu\u00E9e)")) &&
                     section.indexOf(QStringLiteral("(r\u00E8gle appliqu\u00E9e)")) <
                         section.indexOf(QStringLiteral("(autre autorit\u00E9")),
                 qPrintable(section));
        QVERIFY(!section.contains(QStringLiteral("Qdenga")));

        QCOMPARE(Command({QStringLiteral("BRESIL")}, "g.pdf"), 0);
        QVERIFY(!PdfText("g.pdf", {"BRESIL"}).contains(QStringLiteral("Vaccins contre la dengue")));
    }

    // What the sheet says beyond the merged values: the missing destination, the
    // itinerary's rule, the marks, a value nobody knows, the notes, each escaped.
    void sheetSaysWhatTheMergeFound() {
        const std::vector<TCountryRow> rows = {
            Row("BRESIL",
                "Recommand\xE9"
                "e",
                "2026-12-16", ""),
            Row("EGYPTE", "Si provenance", "2025-12-01", ""),
            Row("TONGA", "Si provenance", "2026-12-16",
                "\xC0 confirmer : FIEVREJ \xAB Si provenance \xBB, a."),
            Row("<b>ILE</b> & CO", "<i>peut-\xEAtre</i>", "", "note <script>x</script>"),
        };
        TSheetContent content{
            {"BRESIL", "ATLANTIDE", "EGYPTE", "TONGA", "<b>ILE</b> & CO"},
            QStringLiteral("Trois semaines en saison des pluies.\n<i>Trek</i> & plong\u00E9e"),
            kConsultation};
        const TSheet sheet(content, rows);
        const QString text = sheet.PlainText();
        for (const QString& expected : {
                 QStringLiteral("ATLANTIDE n'est pas dans la table de Kelmorin : ses conseils ne "
                                "figurent pas sur cette fiche."),
                 QStringLiteral("EGYPTE exige le certificat : vous arrivez de BRESIL"),
                 QStringLiteral("TONGA exige le certificat : vous arrivez de BRESIL"),
                 QStringLiteral("TONGA (\u00E0 confirmer)"),
                 QStringLiteral("EGYPTE (v\u00E9rifi\u00E9e il y a plus d'un an)"),
                 QStringLiteral("<b>ILE</b> & CO (date de v\u00E9rification inconnue)"),
                 QStringLiteral("<i>peut-\u00EAtre</i>"),
                 QStringLiteral("Valeur inconnue du vocabulaire de Kelmorin"),
                 QStringLiteral("note <script>x</script>"),
                 QStringLiteral("Trois semaines en saison des pluies.\n<i>Trek</i> & plong\u00E9e"),
                 QStringLiteral("Consultation du 16 d\u00E9cembre 2026"),
                 QStringLiteral("1er d\u00E9cembre 2025"),
             }) {
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + QStringLiteral(" in:\n") + text));
        }
        QVERIFY(!sheet.Html().contains(QStringLiteral("<b>ILE")));
        QVERIFY(!sheet.Html().contains(QStringLiteral("<script>")));
        QVERIFY(!sheet.Html().contains(QStringLiteral("<i>Trek")));
        // Nothing found at all still makes a sheet, which says so on every line.
        const QString none = TSheet({{"ATLANTIDE"}, {}, kConsultation}, rows).PlainText();
        // One line per vaccination; malaria, advice of another kind, has no section then.
        QCOMPARE(none.count(QStringLiteral("Aucune destination de l'itin\u00E9raire n'est dans "
                                           "la table.")),
                 TCountryTable::Standard().AdviceCount() - 1);
        // The unknown value leads the yellow fever line, the known ones follow it.
        const QString yellowFever = Between(Details(text), QStringLiteral("Fi\u00E8vre jaune"),
                                            QStringLiteral("Dipht\u00E9rie"));
        QVERIFY2(yellowFever.indexOf(QStringLiteral("peut-")) <
                     yellowFever.indexOf(QStringLiteral("Recommand\u00E9e")),
                 qPrintable(yellowFever));
    }

    // The HTML alone, without a layout: references cut into lines only between them, as
    // far as the column allows; a name holding a template's mark stays as typed.
    void htmlIsComposedWithoutALayout() {
        TCountryRow row = Row("EGYPTE", "Si provenance", "2026-12-16", "");
        row.sources = "OMS-FJ-RISQUE, CDC-RAGE-2023, SPF-<ANNEXE>-1";
        const std::vector<TCountryRow> rows = {Row("BRESIL %1", "Obligatoire", "2026-12-16", ""),
                                               row};
        const TSheetContent content{{"BRESIL %1", "EGYPTE", "%2 ATLANTIDE"}, {}, kConsultation};
        const TMerge merge = MergeItinerary(content.itinerary, rows, {2026, 12, 16});
        // A column that takes two references a line.
        const auto fits = [](const QString& line) { return line.count(u',') < 2; };
        const QString html = SheetHtml(content, rows, merge, TCountryTable::Standard(), fits);
        QVERIFY2(
            html.contains(QStringLiteral("OMS-FJ-RISQUE, CDC-RAGE-2023,<br>SPF-&lt;ANNEXE&gt;-1")),
            qPrintable(html));
        QVERIFY2(
            html.contains(QStringLiteral("EGYPTE exige le certificat : vous arrivez de BRESIL %1")),
            qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("%2 ATLANTIDE n'est pas dans la table")),
                 qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("Consultation du 16 d\u00E9cembre 2026")));
    }

    // The alerts of the itinerary's destinations, each with its day and sources; one past
    // its review day is printed marked to re-check, never as current; an alert of a
    // destination not travelled to is not printed; the measles check is on every sheet.
    void alertsAndTheMeaslesCheck() {
        const std::vector<TCountryRow> rows = {Row("BRESIL", "Non", "2026-12-16", ""),
                                               Row("EGYPTE", "Non", "2026-12-16", "")};
        TSheetContent content{{"BRESIL", "EGYPTE"}, {}, kConsultation};
        content.alerts = ParseAlerts(
            "PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE\r\n"
            "BRESIL;Dengue;\xE9pid\xE9mie <en cours>;2026-11-02;2027-02-01;OMS-DENGUE "
            "(2026-11-02);\r\n"
            "BRESIL;Chikungunya;cas signal\xE9s;2025-01-10;2025-04-10;;\r\n"
            "PEROU;Dengue;\xE9pid\xE9mie;2026-11-02;2027-02-01;S;\r\n");
        const TMerge merge = MergeItinerary(content.itinerary, rows, {2026, 12, 16});
        const auto fits = [](const QString&) { return true; };
        const QString html = SheetHtml(content, rows, merge, TCountryTable::Standard(), fits);
        QVERIFY2(
            html.contains(QStringLiteral("Dengue : \u00E9pid\u00E9mie &lt;en cours&gt;, depuis le "
                                         "2 novembre 2026")),
            qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("OMS-DENGUE (2026-11-02)")));
        QVERIFY2(html.contains(QStringLiteral("<i>Chikungunya : cas signal\u00E9s \u2014 \u00E0 "
                                              "rev\u00E9rifier (alerte du 10 janvier 2025)</i>")),
                 qPrintable(html));
        // PEROU's alert is not printed; the vaccines of the outbreak are named once.
        QCOMPARE(html.count(QStringLiteral("Dengue : \u00E9pid\u00E9mie")), 1);
        QVERIFY(html.contains(QStringLiteral("<b>Dengue</b>")));
        QVERIFY(html.contains(QStringLiteral("deux doses de vaccin ROR")));

        // No alert: no section, the measles check still there.
        const TSheetContent quiet{{"EGYPTE"}, {}, kConsultation};
        const QString plain =
            SheetHtml(quiet, rows, MergeItinerary(quiet.itinerary, rows, {2026, 12, 16}),
                      TCountryTable::Standard(), fits);
        QVERIFY(!plain.contains(QStringLiteral("Alertes sanitaires")));
        QVERIFY(plain.contains(QStringLiteral("<b>Pour tout voyage</b>")));
    }

    // The origin of the data says each vaccination's sources and their dates, once for the
    // destinations that share them, and marks a value whose newest source is over three
    // years old or undated; an old-form row keeps its references as written, marked undated.
    void originSaysEachValuesSourceAndItsAge() {
        const std::string shipped = sourcelabels::kSources[0].ref;
        const QString label = Text(sourcelabels::kSources[0].label);
        TCountryRow recent = Row("ALPHA", "Non", "2026-12-01", "");
        recent.sources = "FIEVREJ=" + shipped + " (2025), DTPOLIO=" + shipped +
                         " (2020-02-01), HVA=GUIDE-X (non dat\xE9"
                         "e), HVB=NOBODY-KNOWS (2025-05), HVB=" +
                         shipped + " (2011), RAGE=<b>R</b> (vers 2020), =?";
        TCountryRow same = Row("BETA", "Non", "2026-12-01", "");
        same.sources = "FIEVREJ=" + shipped + " (2025)";
        const TCountryRow oldForm = Row("GAMMA", "Non", "2026-12-01", "");
        const std::vector<TCountryRow> rows = {recent, same, oldForm};
        const TSheet sheet({{"ALPHA", "BETA", "GAMMA"}, {}, kConsultation}, rows);
        const QString text = sheet.PlainText();
        const QString origin = Between(text, QStringLiteral("Origine des donn\u00E9es"),
                                       QStringLiteral("Conseils du praticien"));
        for (const QString& expected : {
                 label + QStringLiteral(", 2025 (ALPHA, BETA)"),
                 label + QStringLiteral(", 1er f\u00E9vrier 2020 (source de plus de 3 ans)"),
                 QStringLiteral("GUIDE-X (source non dat\u00E9e)"),
                 // The newest of its sources counts, an unknown reference as written.
                 QStringLiteral("NOBODY-KNOWS, mai 2025 ; ") + label +
                     QStringLiteral(", 2011 (ALPHA)"),
                 QStringLiteral("<b>R</b>, vers 2020 (source non dat\u00E9e)"),
                 QStringLiteral("OMS-FJ-RISQUE, CDC-RAGE-2023 (sources non dat\u00E9es)"),
                 QStringLiteral("=?"),
                 QStringLiteral("\u00AB source de plus de 3 ans \u00BB : la source la plus "
                                "r\u00E9cente"),
             }) {
            QVERIFY2(origin.contains(expected),
                     qPrintable(expected + QStringLiteral(" in:\n") + origin));
        }
        QVERIFY2(!origin.contains(QStringLiteral("NOBODY-KNOWS, mai 2025 ; ") + label +
                                  QStringLiteral(", 2011 (source")),
                 qPrintable(origin));
        QVERIFY(!sheet.Html().contains(QStringLiteral("<b>R</b>")));

        // Without an old-form row there is no column for the row's own sources.
        const TSheet newOnly({{"BETA"}, {}, kConsultation}, rows);
        QVERIFY(!Between(newOnly.PlainText(), QStringLiteral("Origine des donn\u00E9es"),
                         QStringLiteral("Vaccination"))
                     .contains(QStringLiteral("Sources")));
        QVERIFY(!newOnly.PlainText().contains(QStringLiteral("source de plus de 3 ans")));
    }

    // With a malaria field the sheet has a section of its own after the vaccinations: the
    // strictest advice and the destination behind it, each level's meaning, each concerned
    // destination's zones and medicines (their names said once), and what every traveller
    // there should know; in the HTML and in the PDF file alike.
    void malariaHasASectionOfItsOwn() {
        // Only its malaria value in doubt: the marks are said under the malaria advice.
        TCountryRow mali = MalariaRow("MALI", support::kChemoprophylaxis,
                                      "Tout le pays, toute l'ann\xE9"
                                      "e",
                                      "AP, DOXY, MQ, TQ");
        mali.note = "\xC0 confirmer : PALU, une seule source lue.";
        mali.sources = "PALU=REF-PALU (2025-01), PALU_MEDIC=REF-PALU (2025-01)";
        const std::vector<TCountryRow> rows = {
            MalariaRow("PEROU", support::kDependsOnStay,
                       "Sous 2 000 m, pas de risque \xE0 Lima <b>ni</b> \xE0 Cuzco",
                       "AP, DOXY, XQ"),
            mali,
            MalariaRow("ALGERIE", support::kNoMalaria, "Certifi\xE9 exempt en 2019", ""),
        };
        const TCountryTable model = support::WithMalaria();
        const TSheet sheet({{"PEROU", "MALI"}, {}, kConsultation}, rows, model);
        QVERIFY(!sheet.Html().contains(QStringLiteral("<b>ni</b>")));
        QVERIFY(sheet.WritePdf(QStringLiteral("malaria.pdf")) == std::error_code());
        const QString pdf = Run("pdftotext", {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              QStringLiteral("malaria.pdf"), QStringLiteral("-")});
        if (pdf.isNull()) qInfo("pdftotext is not installed: the sheet's own text is checked");
        for (const QString& text :
             {Flat(sheet.PlainText()), Flat(pdf.isNull() ? sheet.PlainText() : pdf)}) {
            // Not a vaccination: no line of that table.
            const QString vaccinations =
                Between(Details(text), QStringLiteral("Vaccinations"), QStringLiteral("Paludisme"));
            QVERIFY2(!vaccinations.isEmpty() &&
                         !vaccinations.contains(QStringLiteral("Chimioprophylaxie")),
                     qPrintable(text));
            const QString malaria = Between(Details(text), QStringLiteral("Paludisme"),
                                            QStringLiteral("Origine des donn\u00E9es"));
            for (const QString& expected : {
                     QStringLiteral("Chimioprophylaxie recommand\u00E9e"),
                     QStringLiteral("MALI (\u00E0 confirmer)"),
                     QStringLiteral("\u00AB \u00E0 confirmer \u00BB : valeur qu'aucune source"),
                     QStringLiteral("Transmission dans tout le pays ou presque"),
                     QStringLiteral("Selon le s\u00E9jour"),
                     QStringLiteral(
                         "Sous 2 000 m, pas de risque \u00E0 Lima <b>ni</b> \u00E0 Cuzco"),
                     QStringLiteral("Tout le pays, toute l'ann\u00E9e"),
                     QStringLiteral("AP (atovaquone-proguanil), DOXY (doxycycline), XQ"),
                     QStringLiteral("AP, DOXY, MQ (m\u00E9floquine), TQ (taf\u00E9noquine)"),
                     QStringLiteral("Le choix du m\u00E9dicament rel\u00E8ve d'une prescription "
                                    "m\u00E9dicale : il d\u00E9pend de votre sant\u00E9"),
                     QStringLiteral("r\u00E9pulsif sur la peau, v\u00EAtements longs et couvrants, "
                                    "moustiquaire impr\u00E9gn\u00E9e d'insecticide"),
                     QStringLiteral("Toute fi\u00E8vre dans les trois mois qui suivent le retour "
                                    "impose de consulter sans d\u00E9lai, en disant que vous avez "
                                    "voyag\u00E9."),
                 }) {
                QVERIFY2(malaria.contains(expected),
                         qPrintable(expected + QStringLiteral(" in:\n") + malaria));
            }
            // The strictest first with its destination; each destination's details in the
            // itinerary's order.
            QVERIFY2(QRegularExpression(QStringLiteral("Chimioprophylaxie recommand\u00E9e.*MALI.*"
                                                       "Selon le s\u00E9jour.*PEROU.*PEROU.*"
                                                       "Sous 2 000 m.*MALI.*Tout le pays"))
                         .match(malaria)
                         .hasMatch(),
                     qPrintable(malaria));
        }

        // The malaria value's sources are said with the vaccinations'.
        const QString origin =
            Between(Flat(sheet.PlainText()), QStringLiteral("Origine des donn\u00E9es"),
                    QStringLiteral("Conseils du praticien"));
        QVERIFY2(origin.contains(QStringLiteral("Paludisme : REF-PALU, janvier 2025 (MALI)")),
                 qPrintable(origin));

        // Without transmission anywhere the advice says so, and nothing more.
        const QString none = TSheet({{"ALGERIE"}, {}, kConsultation}, rows, model).PlainText();
        const QString malaria =
            Between(none, QStringLiteral("Paludisme"), QStringLiteral("Origine des donn\u00E9es"));
        QVERIFY2(malaria.contains(QStringLiteral("Pas de transmission locale connue.")),
                 qPrintable(malaria));
        for (const char* absent : {"Certifi", "moustiquaire", "fi\u00E8vre"}) {
            QVERIFY2(!malaria.contains(QString::fromUtf8(absent)), qPrintable(malaria));
        }
        // No destination found, or a model without the field: no section.
        QVERIFY(!TSheet({{"ATLANTIDE"}, {}, kConsultation}, rows, model)
                     .PlainText()
                     .contains(QStringLiteral("Paludisme")));
        std::vector<TAdviceField> vaccinations = TCountryTable::Standard().Advice();
        vaccinations.resize(support::kMalariaField);
        QVERIFY(!TSheet({{"PEROU", "MALI"}, {}, kConsultation}, rows,
                        TCountryTable(std::move(vaccinations)))
                     .PlainText()
                     .contains(QStringLiteral("Paludisme")));
    }

    // One destination is a whole sheet; a few fit on two A4 pages.
    void aFewDestinationsFitOnTwoPages() {
        QVERIFY(QFile::exists(QStringLiteral("Kelmorin.csv")));
        TMlb2 table;
        QVERIFY(table.LoadFromFile("Kelmorin.csv"));
        const std::vector<TCountryRow> rows = TCountryTable::Standard().ReadRows(table);
        const TSheet one({{"PEROU"}, {}, kConsultation}, rows);
        QVERIFY(one.PageCount() >= 1 && one.PageCount() <= 2);
        const TSheet four(
            {{"ETHIOPIE", "KENYA", "TANZANIE", "EGYPTE"},
             QStringLiteral("Quatre semaines, saison s\u00E8che, safari et plong\u00E9e."),
             kConsultation},
            rows);
        QCOMPARE(four.PageCount(), 2);
        const QByteArray pdf = four.Pdf();
        QVERIFY(pdf.startsWith("%PDF-"));
        support::WriteFile("four.pdf", pdf.toStdString());
        const QString info = Run("pdfinfo", {QStringLiteral("four.pdf")});
        if (!info.isNull()) {
            QVERIFY2(QRegularExpression(QStringLiteral("\\nPages: +2\\n")).match(info).hasMatch(),
                     qPrintable(info));
        }
    }

private:
    int Command(const QStringList& names, const QString& file,
                const std::optional<TProfile>& profile = std::nullopt) {
        QTextStream out(&out_);
        QTextStream err(&err_);
        return RunSheetCommand(names, file, out, err, profile);
    }
    int Command(const QStringList& names, const char* file,
                const std::optional<TProfile>& profile = std::nullopt) {
        return Command(names, QLatin1String(file), profile);
    }

    static bool HasPdfText() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    }

    // The text of the PDF file, or without pdftotext that of the same sheet when it has
    // neither a traveller nor alerts (the tests with them skip without pdftotext).
    QString PdfText(const char* file, const std::vector<std::string>& itinerary) {
        const QString text =
            Run("pdftotext", {QStringLiteral("-layout"), QStringLiteral("-enc"),
                              QStringLiteral("UTF-8"), QLatin1String(file), QStringLiteral("-")});
        if (!text.isNull()) return text;
        qInfo("pdftotext is not installed (poppler-utils): the sheet's own text is checked");
        TMlb2 table;
        if (!table.LoadFromFile("Kelmorin.csv")) return {};
        return TSheet({itinerary, {}, QDate::currentDate()},
                      TCountryTable::Standard().ReadRows(table))
            .PlainText();
    }

    std::unique_ptr<support::TWorkingFolder> folder_;
    QString out_;
    QString err_;
};

int main(int argc, char* argv[]) {
    // No widget: the command runs on a bare QGuiApplication.
    QGuiApplication application(argc, argv);
    TSheetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sheet_test.moc"

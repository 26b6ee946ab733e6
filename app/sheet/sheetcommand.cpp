#include "app/sheet/sheetcommand.h"

#include <QTextStream>
#include <system_error>

#include "app/alerttext.h"
#include "app/search/destinationsearch.h"
#include "app/sheet/profilefiles.h"
#include "app/sheet/sheet.h"
#include "app/sheet/sheettexts.h"
#include "app/tableproblem.h"
#include "country/tablefile.h"
#include "engine/mlb2.h"
#include "platform/reason.h"
#include "platform/win1252.h"

namespace {

// The bytes of a name typed on the command line; a character the table cannot hold
// becomes a blank, which no name has, so that the name is unknown but still compared.
std::string TypedBytes(const QString& name) {
    std::string bytes;
    for (const QChar c : name) {
        bytes += win1252::FromUnicode(QStringView(&c, 1)).value_or(std::string(" "));
    }
    return bytes;
}

}  // namespace

int RunSheetCommand(const QStringList& names, const QString& pdfFile, QTextStream& out,
                    QTextStream& err, const std::optional<TProfile>& profile,
                    QLocale::Language language, const QString& origin) {
    if (names.isEmpty()) {
        err << Text(texts::kSheetCommandNoName) << Qt::endl;
        return 2;
    }

    // Read only: unlike the window's start, nothing is written beside the table.
    TMlb2 table;
    const TTableRead read = ReadTableFile(table, kDataFile);
    if (read.reason) {
        err << Text(texts::kDataReadError).arg(SystemReason(read.reason)) << Qt::endl;
        return 1;
    }
    // A table a spreadsheet saved its own way would give no destination, or wrong ones.
    if (read.check.problem != TTableCheck::TProblem::None) {
        err << TableProblemText(QString::fromLatin1(kDataFile), read.check) << Qt::endl;
        return 1;
    }
    if (table.RowCount() == 0) {
        err << Text(texts::kTableEmpty) << Qt::endl;
        return 1;
    }
    const TCountryTable& model = TCountryTable::Standard();
    const std::vector<TCountryRow> rows = model.ReadRows(table);
    TDestinationSearch search([&rows] {
        std::vector<std::string> pays;
        pays.reserve(rows.size());
        for (const TCountryRow& row : rows) pays.push_back(row.pays);
        return pays;
    });
    if (const QString message = search.ReadOtherNames(); !message.isEmpty()) {
        err << message << Qt::endl;
    }

    TSheetContent content;
    content.consultation = QDate::currentDate();
    content.language = language;
    if (language == QLocale::English) {
        content.englishNames = ReadEnglishNames();
        // Without its English a text is printed in French, marked: the sheet is still made.
        TEnglishTextsFile english = ReadEnglishTexts();
        if (!english.problem.isEmpty()) err << english.problem << Qt::endl;
        content.englishTexts = std::move(english.texts);
    }
    // A sheet without the outbreaks the file holds would send the traveller off unwarned.
    std::error_code alertsReason;
    content.alerts = LoadAlertsFile(kAlertsFile, alertsReason);
    if (const QString message = AlertsMessage(content.alerts, alertsReason, {});
        !message.isEmpty()) {
        err << message << Qt::endl;
        return 1;
    }
    bool unknown = false;
    for (const QString& name : names) {
        const TDestinationSearch::TLookup lookup = search.Lookup(TypedBytes(name));
        if (!lookup.matches.empty()) {
            content.itinerary.push_back(
                rows[static_cast<std::size_t>(lookup.matches.front())].pays);
            continue;
        }
        unknown = true;
        err << Text(texts::kSheetCommandUnknown).arg(name.trimmed());
        if (!lookup.alternatives.empty()) {
            QStringList shown;
            for (const TFound& found : lookup.alternatives) {
                shown << TDestinationSearch::Caption(found);
            }
            err << Text(texts::kSheetCommandNearest)
                       .arg(shown.join(Text(texts::kSheetCommandNameSeparator)));
        }
        err << Qt::endl;
    }
    if (!origin.trimmed().isEmpty()) {
        const TDestinationSearch::TLookup lookup = search.Lookup(TypedBytes(origin));
        if (lookup.matches.empty()) {
            err << Text(texts::kProfileOriginUnknown).arg(origin.trimmed()) << Qt::endl;
            unknown = true;
        } else {
            content.origin = rows[static_cast<std::size_t>(lookup.matches.front())].pays;
        }
    }
    if (unknown) return 2;

    // The rules name the vaccines of an outbreak on any sheet; a traveller cannot do
    // without them.
    TProfileFiles files = ReadProfileFiles();
    if (profile) {
        if (!files.problem.isEmpty()) err << files.problem << Qt::endl;
        if (!files.usable) {
            err << Text(texts::kSheetCommandNoProfile) << Qt::endl;
            return 1;
        }
        content.profile = profile;
    }
    if (files.usable) {
        content.rules = std::move(files.rules);
        content.schedules = std::move(files.schedules);
    }

    const TSheet sheet(content, rows, model);
    if (const std::error_code error = sheet.WritePdf(pdfFile)) {
        err << Text(texts::kSheetWriteError).arg(pdfFile, SystemReason(error)) << Qt::endl;
        return 1;
    }
    const int pages = sheet.PageCount();
    out << (pages == 1
                ? Text(texts::kSheetCommandWritten).arg(pdfFile)
                : Text(texts::kSheetCommandWrittenPages).arg(pdfFile, QString::number(pages)))
        << Qt::endl;
    return 0;
}

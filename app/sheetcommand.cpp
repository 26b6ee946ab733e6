#include "app/sheetcommand.h"

#include <QTextStream>
#include <system_error>

#include "app/datafile.h"
#include "app/merge.h"
#include "app/names.h"
#include "app/sheet.h"
#include "app/reason.h"
#include "app/texts.h"
#include "engine/mlb2.h"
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

void ReportOtherNames(const TOtherNames& read, const std::error_code& reason, QTextStream& err) {
    if (reason) {
        err << Text(texts::kOtherNamesUnreadable) << SystemReason(reason) << Qt::endl;
    } else if (read.badHeader) {
        err << Text(texts::kOtherNamesBadHeader) << Qt::endl;
    } else if (!read.damagedLines.empty()) {
        QStringList lines;
        for (const int line : read.damagedLines) lines << QString::number(line);
        err << Text(texts::kOtherNamesDamaged) << lines.join(QStringLiteral(", "))
            << Text(texts::kOtherNamesDamagedEnd) << Qt::endl;
    }
}

}  // namespace

int RunSheetCommand(const QStringList& names, const QString& pdfFile, QTextStream& out,
                    QTextStream& err) {
    if (names.isEmpty()) {
        err << Text(texts::kSheetCommandNoName) << Qt::endl;
        return 2;
    }

    // Read only: unlike the window's start, nothing is written beside the table.
    TMlb2 table;
    std::error_code reason;
    QString failure;
    try {
        if (!table.LoadFromFile(TDataFile::kDataFile)) {
            failure = table.SystemError() ? SystemReason(table.SystemError())
                                          : win1252::ToUnicode(table.ErrorMessage());
        }
    } catch (const TMlb2IOError& error) {
        failure = SystemReason(error.code());
    }
    if (!failure.isNull()) {
        err << Text(texts::kDataReadError) << failure << Qt::endl;
        return 1;
    }
    const TOtherNames others = TDataFile::LoadOtherNames(reason);
    ReportOtherNames(others, reason, err);

    const std::vector<TSheetRow> rows = ReadSheetRows(table);
    std::vector<std::string> pays;
    pays.reserve(rows.size());
    for (const TSheetRow& row : rows) pays.push_back(row.pays);
    TNameFinder finder;
    finder.Reset(std::move(pays), others.names);

    TSheetContent content;
    content.consultation = QDate::currentDate();
    bool unknown = false;
    for (const QString& name : names) {
        const std::string typed = TypedBytes(name);
        const std::vector<int> matches = finder.Matches(typed);
        if (!matches.empty()) {
            content.itinerary.push_back(rows[static_cast<std::size_t>(matches.front())].pays);
            continue;
        }
        unknown = true;
        err << Text(texts::kSheetCommandUnknown) << name.trimmed()
            << Text(texts::kSheetCommandUnknownEnd);
        const std::vector<TFound> nearest =
            FoldName(typed).empty() ? std::vector<TFound>() : finder.Nearest(typed, 5);
        if (!nearest.empty()) {
            QStringList shown;
            for (const TFound& found : nearest) {
                QString text = win1252::ToUnicode(found.pays);
                if (!found.other.empty())
                    text += QStringLiteral(" (") + win1252::ToUnicode(found.other) + u')';
                shown << text;
            }
            err << Text(texts::kSheetCommandNearest)
                << shown.join(Text(texts::kSheetCommandNameSeparator))
                << Text(texts::kSheetCommandNearestEnd);
        }
        err << Qt::endl;
    }
    if (unknown) return 2;

    const TSheet sheet(content, rows);
    if (const std::error_code error = sheet.WritePdf(pdfFile)) {
        err << Text(texts::kSheetWriteError) << pdfFile << Text(texts::kSheetWriteErrorReason)
            << SystemReason(error) << Text(texts::kSheetWriteErrorEnd) << Qt::endl;
        return 1;
    }
    const int pages = sheet.PageCount();
    out << Text(texts::kSheetCommandWritten) << pdfFile
        << (pages == 1 ? Text(texts::kSheetCommandPage)
                       : Text(texts::kSheetCommandPagesStart) + QString::number(pages) +
                             Text(texts::kSheetCommandPages))
        << Qt::endl;
    return 0;
}

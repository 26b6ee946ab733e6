#include "app/sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

#include "app/mergevocabulary.h"
#include "app/texts.h"
#include "engine/mlb2.h"
#include "formats/stream.h"
#include "platform/win1252.h"

namespace {

// The sheet is laid out in points on A4 paper.
constexpr double kPointsPerMeter = 72 / 0.0254;
constexpr double kPageWidth = 210 / 25.4 * 72;
constexpr double kPageHeight = 297 / 25.4 * 72;
constexpr double kMargin = 15 / 25.4 * 72;
constexpr double kFooterHeight = 30;
constexpr double kBodyWidth = kPageWidth - 2 * kMargin;
constexpr double kBodyPoints = 9;
constexpr double kSmallPoints = 7.5;
// The sources' column, as a part of the body's width.
constexpr double kSourcesWidth = 0.40;
// The blank area for the practitioner: never fewer lines, on a page of its own if need be.
constexpr int kAdviceLinesAtLeast = 6;
constexpr int kAdviceLinesAtMost = 24;

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A text of the table as the sheet shows it, escaped.
QString Bytes(const std::string& bytes) {
    return Escaped(win1252::ToUnicode(bytes));
}

QString Own(const char8_t* text) {
    return Escaped(Text(text));
}

QString Element(const char* tag, const QString& inner, const char* attributes = "") {
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(QLatin1String(tag), QLatin1String(attributes), inner);
}

// The marks of one destination behind a value.
QString Marks(const TBehind& behind, const TSheetRow* row) {
    QString marks;
    if (behind.unconfirmed) marks += Own(texts::kSheetUnconfirmed);
    if (behind.stale) {
        const bool dated = row != nullptr && ParseDay(row->maj).has_value();
        marks += Own(dated ? texts::kSheetStale : texts::kSheetNeverChecked);
    }
    return marks.isEmpty() ? marks : Element("i", marks);
}

QString Destinations(const TValueGroup& group, const std::vector<TSheetRow>& rows,
                     const TMerge& merge) {
    QStringList names;
    for (const TBehind& behind : group.destinations) {
        const TSheetRow* row = nullptr;
        for (const TStop& stop : merge.stops) {
            if (stop.pays == behind.pays && stop.row >= 0) {
                row = &rows[static_cast<std::size_t>(stop.row)];
                break;
            }
        }
        names << Bytes(behind.pays) + Marks(behind, row);
    }
    return names.join(QStringLiteral(", "));
}

QString Value(const TValueGroup& group) {
    return group.value.empty() ? Own(texts::kSheetEmptyValue) : Bytes(group.value);
}

QString Meaning(int column, const TValueGroup& group) {
    if (!group.known) return Element("i", Own(texts::kSheetUnknownValue));
    for (const vocabulary::TEntry& entry : vocabulary::kEntries) {
        if (entry.column == column && group.value == entry.value) return Own(entry.meaning);
    }
    return {};
}

}  // namespace

TSheet::TSheet(const TSheetContent& content, const std::vector<TSheetRow>& rows)
    : layoutDevice_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      document_(std::make_unique<QTextDocument>()),
      footer_(std::make_unique<QTextDocument>()) {
    // Points as the unit of the layout, so that it is the same on every screen and device.
    const int dotsPerMeter = static_cast<int>(kPointsPerMeter + 0.5);
    layoutDevice_->setDotsPerMeterX(dotsPerMeter);
    layoutDevice_->setDotsPerMeterY(dotsPerMeter);

    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(kBodyPoints);
    // Any spacing at all turns the ligatures off, so that "fi" stays two letters that a
    // search in the PDF finds.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.01);
    for (QTextDocument* document : {document_.get(), footer_.get()}) {
        document->documentLayout()->setPaintDevice(layoutDevice_.get());
        document->setUseDesignMetrics(true);
        document->setDefaultFont(font);
        document->setDocumentMargin(0);
    }
    document_->setMetaInformation(QTextDocument::DocumentTitle, Text(texts::kSheetDocumentTitle));

    const TDay day{content.consultation.year(), content.consultation.month(),
                   content.consultation.day()};
    const TMerge merge = MergeItinerary(content.itinerary, rows, day);
    html_ = MakeHtml(content, rows, merge);
    document_->setHtml(html_);
    QTextFrameFormat frame = document_->rootFrame()->frameFormat();
    frame.setLeftMargin(kMargin);
    frame.setRightMargin(kMargin);
    frame.setTopMargin(kMargin);
    frame.setBottomMargin(kMargin + kFooterHeight);
    document_->rootFrame()->setFrameFormat(frame);
    document_->setPageSize(QSizeF(kPageWidth, kPageHeight));
    FitAdviceArea();

    footerText_ = Own(texts::kSheetFooter) + Escaped(FrenchDay(content.consultation)) +
                  Own(texts::kSheetFooterPage) + QStringLiteral("%1") + Own(texts::kSheetFooterOf) +
                  QString::number(PageCount());
    footer_->setTextWidth(kPageWidth - 2 * kMargin);
}

TSheet::~TSheet() = default;

QString TSheet::FrenchDay(const QDate& day) {
    if (!day.isValid()) return {};
    return QString::number(day.day()) +
           (day.day() == 1 ? Text(texts::kSheetFirstOfMonth) : QString()) + u' ' +
           Text(texts::kMonths[day.month() - 1]) + u' ' + QString::number(day.year());
}

QString TSheet::MakeHtml(const TSheetContent& content, const std::vector<TSheetRow>& rows,
                         const TMerge& merge) const {
    QString html = QStringLiteral(
                       "<html><head><style>"
                       "h1 { font-size: 15pt; margin-bottom: 2pt; }"
                       "h2 { font-size: 11pt; margin-top: 9pt; margin-bottom: 3pt; }"
                       "p { margin-top: 0; margin-bottom: 3pt; }"
                       "th { background-color: #e4e4e4; text-align: left; }"
                       ".small { font-size: %1pt; }"
                       "</style></head><body>")
                       .arg(kSmallPoints);
    html += Element("h1", Own(texts::kSheetTitle));
    html += Element("p", Own(texts::kSheetConsultation) + Escaped(FrenchDay(content.consultation)));
    html += Element("p", Element("b", Own(texts::kSheetWarning)) + Own(texts::kSheetWarningMore));

    // The itinerary in order, on one line however long it is.
    html += Element("h2", Own(texts::kSheetItinerary));
    QStringList stops;
    for (std::size_t i = 0; i < merge.stops.size(); ++i) {
        const TStop& stop = merge.stops[i];
        QString text = QString::number(i + 1) + QStringLiteral(".&nbsp;") + Bytes(stop.pays);
        stops << (stop.row < 0 ? Element("i", text + Own(texts::kItineraryMissing))
                               : Element("b", text));
    }
    html += Element("p", stops.join(Own(texts::kSheetStopSeparator)));
    for (const TStop& stop : merge.stops) {
        if (stop.row >= 0) continue;
        html += Element("p", Element("b", Bytes(stop.pays) + Own(texts::kSheetMissing)));
    }

    if (!content.notes.trimmed().isEmpty()) {
        html += Element("h2", Own(texts::kSheetNotes));
        html += Element("p", Escaped(content.notes.trimmed()), " style=\"white-space: pre-wrap\"");
    }

    // One line per vaccination.
    html += Element("h2", Own(texts::kSheetVaccinations));
    QString table = QStringLiteral("<thead><tr>");
    const char* widths[] = {" width=\"16%\"", " width=\"17%\"", " width=\"43%\"", " width=\"24%\""};
    for (std::size_t i = 0; i < std::size(texts::kSheetColumns); ++i) {
        table += Element("th", Own(texts::kSheetColumns[i]), widths[i]);
    }
    table += QStringLiteral("</tr></thead>");
    bool marked = false;
    for (int column = 0; column < kAdviceColumns; ++column) {
        const std::vector<TValueGroup>& groups = merge.columns[static_cast<std::size_t>(column)];
        QString cells = Element("td", Element("b", Own(vocabulary::kColumns[column].title)));
        if (groups.empty()) {
            cells += Element("td", QStringLiteral("&mdash;")) +
                     Element("td", Own(texts::kSheetNoDestination)) + Element("td", QString());
        } else {
            const TValueGroup& merged = groups.front();
            cells += Element("td", Element("b", Value(merged)));
            cells += Element("td", Meaning(column, merged), " class=\"small\"");
            QString behind = Destinations(merged, rows, merge);
            if (groups.size() > 1) {
                QStringList others;
                for (std::size_t i = 1; i < groups.size(); ++i) {
                    others << Value(groups[i]) + QStringLiteral("&nbsp;: ") +
                                  Destinations(groups[i], rows, merge);
                }
                behind += QStringLiteral("<br>") +
                          Element("span",
                                  Own(texts::kSheetOtherStops) + others.join(QStringLiteral(" ; ")),
                                  " class=\"small\"");
            }
            cells += Element("td", behind);
            for (const TValueGroup& group : groups) {
                for (const TBehind& b : group.destinations) marked |= b.unconfirmed || b.stale;
            }
        }
        table += Element("tr", cells);
    }
    html += Element("table", table,
                    " width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\""
                    " style=\"border-collapse: collapse; border-color: #a0a0a0\"");
    if (marked) html += Element("p", Own(texts::kSheetMarks), " class=\"small\"");

    if (!merge.certificates.empty()) {
        html += Element("h2", Own(texts::kSheetRules));
        for (const TCertificateRule& rule : merge.certificates) {
            html +=
                Element("p", Element("b", Own(texts::kSheetCertificate) + Bytes(rule.entry) +
                                              Own(texts::kSheetCertificateFrom) + Bytes(rule.from) +
                                              Own(texts::kSheetCertificateEnd)));
        }
    }

    // Where the advice comes from: each row used, once.
    if (!merge.rows.empty()) {
        html += Element("h2", Own(texts::kSheetSources));
        QString sources = QStringLiteral("<thead><tr>");
        const char* sourceWidths[] = {" width=\"16%\"", " width=\"14%\"", " width=\"40%\"",
                                      " width=\"30%\""};
        for (std::size_t i = 0; i < std::size(texts::kSheetSourcesColumns); ++i) {
            sources += Element("th", Own(texts::kSheetSourcesColumns[i]), sourceWidths[i]);
        }
        sources += QStringLiteral("</tr></thead>");
        const TDay day{content.consultation.year(), content.consultation.month(),
                       content.consultation.day()};
        for (const int index : merge.rows) {
            const TSheetRow& row = rows[static_cast<std::size_t>(index)];
            QString checked;
            if (const std::optional<TDay> maj = ParseDay(row.maj)) {
                checked = Escaped(FrenchDay(QDate(maj->year, maj->month, maj->day)));
            } else {
                checked = row.maj.empty() ? Own(texts::kSheetUnknownDay) : Bytes(row.maj);
            }
            if (Stale(row, day)) checked = Element("b", checked);
            sources += Element("tr", Element("td", Bytes(row.pays)) + Element("td", checked) +
                                         Element("td", SourceLines(row.sources),
                                                 " style=\"white-space: nowrap\"") +
                                         Element("td", Bytes(row.note)));
        }
        html += Element("table", sources,
                        " class=\"small\" width=\"100%\" border=\"1\" cellspacing=\"0\""
                        " cellpadding=\"2\" style=\"border-collapse: collapse; border-color: "
                        "#808080\"");
        html += Element("p", Own(texts::kSheetSourcesHelp), " class=\"small\"");
    }

    // A blank area for the practitioner's own words.
    html += Element("h2", Own(texts::kSheetAdvice));
    html += Element("table", Element("tr", Element("td", QStringLiteral("<p>&nbsp;</p>"))),
                    " width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\""
                    " style=\"border-collapse: collapse; border-color: #a0a0a0\"");

    html += QStringLiteral("</body></html>");
    return html;
}

QString TSheet::SourceLines(const std::string& sources) const {
    QFont small = document_->defaultFont();
    small.setPointSizeF(kSmallPoints);
    const QFontMetricsF metrics(small, layoutDevice_.get());
    // A little short of the column, for its padding and border.
    const double width = kSourcesWidth * kBodyWidth - 12;
    const QString separator = QStringLiteral(", ");
    QStringList lines;
    QString line;
    for (const QString& reference :
         win1252::ToUnicode(sources).split(separator, Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? reference : line + separator + reference;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << Escaped(line + u',');
            line = reference;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << Escaped(line);
    return lines.join(QStringLiteral("<br>"));
}

void TSheet::FitAdviceArea() {
    const QString caption = Text(texts::kSheetAdvice);
    QTextBlock heading = document_->lastBlock();
    while (heading.isValid() && heading.text() != caption) heading = heading.previous();
    if (!heading.isValid()) return;
    QTextTable* table = QTextCursor(heading.next()).currentTable();
    if (table == nullptr) return;
    QAbstractTextDocumentLayout* layout = document_->documentLayout();
    const auto pageOf = [](double y) { return static_cast<int>(y / kPageHeight); };
    const auto bodyBottom = [](int page) {
        return (page + 1) * kPageHeight - kMargin - kFooterHeight;
    };
    const QTextTableCell cell = table->cellAt(0, 0);
    const auto setLines = [&](int lines) {
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        for (int line = 1; line < lines; ++line) cursor.insertBlock();
    };
    const auto split = [&] {
        return pageOf(layout->blockBoundingRect(heading).top()) !=
               pageOf(layout->frameBoundingRect(table).bottom());
    };
    const double lineHeight =
        layout->blockBoundingRect(cell.firstCursorPosition().block()).height();
    if (lineHeight <= 0) return;

    setLines(kAdviceLinesAtLeast);
    if (split()) {
        QTextBlockFormat format = heading.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(heading).setBlockFormat(format);
    }
    // The area takes what is left of its page.
    const QRectF area = layout->frameBoundingRect(table);
    const int room =
        static_cast<int>((bodyBottom(pageOf(area.top())) - area.bottom()) / lineHeight);
    int lines = std::min(kAdviceLinesAtLeast + std::max(room - 1, 0), kAdviceLinesAtMost);
    setLines(lines);
    while (split() && lines > kAdviceLinesAtLeast) setLines(--lines);
}

int TSheet::PageCount() const {
    return std::max(1, document_->pageCount());
}

QString TSheet::PlainText() const {
    return document_->toPlainText();
}

bool TSheet::Print(QPagedPaintDevice& device, int fromPage, int toPage) const {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Whatever the paper, the whole A4 page shows, centred across.
    const double scale = std::min(device.width() / kPageWidth, device.height() / kPageHeight);
    const double left = (device.width() - kPageWidth * scale) / 2;
    const int count = PageCount();
    const int first = std::clamp(fromPage, 1, count);
    const int last = toPage <= 0 ? count : std::clamp(toPage, first, count);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int page = first; page <= last; ++page) {
        if (page != first && !device.newPage()) return false;
        painter.save();
        painter.translate(left, 0);
        painter.scale(scale, scale);
        painter.save();
        const QRectF area(0, (page - 1) * kPageHeight, kPageWidth, kPageHeight);
        painter.translate(0, -area.top());
        context.clip = area;
        document_->documentLayout()->draw(&painter, context);
        painter.restore();

        footer_->setHtml(QStringLiteral("<p align=\"center\" style=\"font-size: 7.5pt; color: "
                                        "#505050\">%1</p>")
                             .arg(footerText_.arg(page)));
        painter.translate(kMargin, kPageHeight - kMargin - footer_->size().height());
        context.clip = QRectF(QPointF(0, 0), footer_->size());
        footer_->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

QByteArray TSheet::Pdf() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool printed = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setTitle(Text(texts::kSheetDocumentTitle));
        writer.setCreator(Text(texts::kTitle));
        printed = Print(writer);
    }
    return printed ? buffer.data() : QByteArray();
}

std::error_code TSheet::WritePdf(const QString& path) const {
    const QByteArray bytes = Pdf();
    // Nothing to write is a failure of ours, never an empty file.
    if (bytes.isEmpty()) return std::make_error_code(std::errc::io_error);
    TFileSink sink;
    std::error_code error;
    if (!sink.Create(QFile::encodeName(path).toStdString(), error)) return error;
    try {
        sink.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        sink.Commit();
    } catch (const TMlb2IOError& failure) {
        return failure.code();
    }
    return {};
}

#include "app/sheet/sheet.h"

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

#include "app/sheet/sheettexts.h"
#include "engine/ioerror.h"
#include "formats/stream.h"
#include "platform/language.h"

namespace {

// The sheet is laid out in points on A4 paper.
constexpr double kPointsPerMeter = 72 / 0.0254;
constexpr double kPageWidth = 210 / 25.4 * 72;
constexpr double kPageHeight = 297 / 25.4 * 72;
// 10 mm: within what office printers print, and two A4 pages hold a four-stop journey.
constexpr double kMargin = 10 / 25.4 * 72;
constexpr double kFooterHeight = 30;
constexpr double kBodyWidth = kPageWidth - 2 * kMargin;
// The sources' column, as a part of the body's width.
constexpr double kSourcesWidth = 0.40;
// The blank area for the practitioner: never fewer lines, on a page of its own if need be.
constexpr int kAdviceLinesAtLeast = 4;
constexpr int kAdviceLinesAtMost = 24;

}  // namespace

TSheet::TSheet(const TSheetContent& content, const std::vector<TCountryRow>& rows,
               const TCountryTable& table)
    : layoutDevice_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      document_(std::make_unique<QTextDocument>()),
      footer_(std::make_unique<QTextDocument>()),
      language_(content.language) {
    const TTranslation say(language_);
    // Points as the unit of the layout, so that it is the same on every screen and device.
    const int dotsPerMeter = static_cast<int>(kPointsPerMeter + 0.5);
    layoutDevice_->setDotsPerMeterX(dotsPerMeter);
    layoutDevice_->setDotsPerMeterY(dotsPerMeter);

    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(kSheetBodyPoints);
    // Any spacing at all turns the ligatures off, so that "fi" stays two letters that a
    // search in the PDF finds.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.01);
    for (QTextDocument* document : {document_.get(), footer_.get()}) {
        document->documentLayout()->setPaintDevice(layoutDevice_.get());
        document->setUseDesignMetrics(true);
        document->setDefaultFont(font);
        document->setDocumentMargin(0);
    }
    document_->setMetaInformation(QTextDocument::DocumentTitle,
                                  say.Say(texts::kSheetDocumentTitle));

    const TDay day{content.consultation.year(), content.consultation.month(),
                   content.consultation.day()};
    const TMerge merge = MergeItinerary(content.itinerary, rows, day, table);
    html_ = SheetHtml(content, rows, merge, table,
                      [this](const QString& line) { return FitsSourcesColumn(line); });
    document_->setHtml(html_);
    QTextFrameFormat frame = document_->rootFrame()->frameFormat();
    frame.setLeftMargin(kMargin);
    frame.setRightMargin(kMargin);
    frame.setTopMargin(kMargin);
    frame.setBottomMargin(kMargin + kFooterHeight);
    document_->rootFrame()->setFrameFormat(frame);
    document_->setPageSize(QSizeF(kPageWidth, kPageHeight));
    FitAdviceArea();

    // The page stays a place to fill when each page is painted.
    const QString consultation = SheetDay(content.consultation, language_);
    footerText_ =
        say.Say(texts::kSheetFooter)
            .toHtmlEscaped()
            .arg(consultation.toHtmlEscaped(), QStringLiteral("%1"), QString::number(PageCount()));
    footer_->setTextWidth(kPageWidth - 2 * kMargin);
}

TSheet::~TSheet() = default;

bool TSheet::FitsSourcesColumn(const QString& line) const {
    QFont small = document_->defaultFont();
    small.setPointSizeF(kSheetSmallPoints);
    const QFontMetricsF metrics(small, layoutDevice_.get());
    // A little short of the column, for its padding and border.
    return metrics.horizontalAdvance(line) <= kSourcesWidth * kBodyWidth - 12;
}

void TSheet::FitAdviceArea() {
    const QString caption = SheetAdviceHeading(language_);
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

    // The empty block a document ends with, after the area, takes no room of its own.
    {
        QTextCursor end(document_.get());
        end.movePosition(QTextCursor::End);
        if (end.currentTable() == nullptr) {
            QTextBlockFormat block;
            block.setTopMargin(0);
            block.setBottomMargin(0);
            block.setLineHeight(0, QTextBlockFormat::FixedHeight);
            end.setBlockFormat(block);
            QTextCharFormat character;
            character.setFontPointSize(1);
            end.setBlockCharFormat(character);
        }
    }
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
    // Nor may the empty block that ends the document spill onto a page of its own.
    const auto spills = [&] {
        return document_->pageCount() > pageOf(layout->frameBoundingRect(table).bottom()) + 1;
    };
    while ((split() || spills()) && lines > kAdviceLinesAtLeast) setLines(--lines);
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
        writer.setTitle(TTranslation(language_).Say(texts::kSheetDocumentTitle));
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

// TSheet: the traveller's sheet as a paged document. Its HTML comes from SheetHtml
// (app/sheet/sheethtml.h); TSheet lays it out once on A4 pages measured in points (a layout
// of its own, whatever the screen), gives the practitioner's blank area the rest of its
// page, and paints it page by page, with a footer, on any paged device: the print preview,
// a printer, the PDF writer. It needs a QGuiApplication, no widget.
//
// The sheet owns its document; it copies what it is made of and reads the rows only when
// it is made, so a later change of the table does not reach it.
#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/sheet/sheethtml.h"

class QImage;
class QPagedPaintDevice;
class QTextDocument;

class TSheet final {
public:
    // Makes the sheet of content over the table's rows, read with table; a destination no
    // row has is shown as missing.
    TSheet(const TSheetContent& content, const std::vector<TCountryRow>& rows,
           const TCountryTable& table = TCountryTable::Standard());
    ~TSheet();
    TSheet(const TSheet&) = delete;
    TSheet& operator=(const TSheet&) = delete;

    // Returns the number of A4 pages: 1 or more.
    int PageCount() const;
    // Returns the document's text as it reads, without its layout.
    QString PlainText() const;
    // Returns the document's HTML as the sheet wrote it.
    const QString& Html() const { return html_; }

    // Paints pages fromPage to toPage (1-based; 0 for the first or the last page) on
    // device, each on its own page and scaled to fit the device's page whatever its size.
    // The device's paint area should be the whole sheet of paper (QPrinter::setFullPage).
    // Returns false when painting could not start or end.
    bool Print(QPagedPaintDevice& device, int fromPage = 0, int toPage = 0) const;

    // Returns the sheet as the bytes of a PDF file (A4, fonts embedded, text searchable);
    // empty when it could not be painted.
    QByteArray Pdf() const;
    // Writes the sheet as a PDF file at path, whole or not at all: through a temporary
    // file beside it, renamed over it. Returns the system's reason for a failure, nothing
    // on success.
    std::error_code WritePdf(const QString& path) const;

    // Returns day as the sheet writes it (FrenchDay of app/sheet/sheethtml.h).
    static QString FrenchDay(const QDate& day) { return ::FrenchDay(day); }

private:
    // Returns whether a line of references fits the sources' column.
    bool FitsSourcesColumn(const QString& line) const;
    // Gives the practitioner's blank area the rest of its page, and a page of its own when
    // too little is left: it is never cut across two pages.
    void FitAdviceArea();

    std::unique_ptr<QImage> layoutDevice_;
    std::unique_ptr<QTextDocument> document_;
    std::unique_ptr<QTextDocument> footer_;
    QString html_;
    QString footerText_;
    QLocale::Language language_;
};

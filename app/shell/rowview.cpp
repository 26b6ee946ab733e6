#include "app/shell/rowview.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "app/alerttext.h"
#include "app/shell/alertstexts.h"
#include "app/shell/provenanceline.h"
#include "app/shell/rowtexts.h"
#include "app/shell/texts.h"
#include "engine/mlb2.h"
#include "platform/accessibility.h"
#include "platform/win1252.h"

namespace {

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString Cell(const QString& text, const char* tag = "td") {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), Escaped(text));
}

}  // namespace

QString RowFieldsHtml(const TMlb2& table, int row, const TCountryTable& model,
                      const TAlerts& alerts, const std::map<std::string, std::string>& english,
                      const TDay& today) {
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    html += QStringLiteral("<tr>") + Cell(Text(texts::kRowFieldColumn), "th") +
            Cell(Text(texts::kRowFrenchColumn), "th") + Cell(Text(texts::kRowEnglishColumn), "th") +
            QStringLiteral("</tr>");
    std::string pays;
    // Every column of the row, those the model does not know included.
    for (int column = 1; column <= table.FieldCount(); ++column) {
        const std::string field = table.GetFieldName(column);
        const std::string value = table.GetDataByIndex(column, row);
        const std::u8string name = model.FieldName(field);
        QString englishValue;
        if (field == TCountryTable::kPays) {
            pays = value;
            if (const auto at = english.find(value); at != english.end())
                englishValue = win1252::ToUnicode(at->second);
        } else if (const int index = model.AdviceIndex(field); index >= 0) {
            // The English sheet's words, whatever the window's language.
            if (const TAdviceValue* entry = model.Entry(index, value); entry != nullptr)
                englishValue = QString::fromUtf8(reinterpret_cast<const char*>(entry->valueEn));
        }
        html += QStringLiteral("<tr>") +
                Cell(name.empty() ? win1252::ToUnicode(field) : Text(name.c_str()), "th") +
                Cell(win1252::ToUnicode(value)) + Cell(englishValue) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    const TCountryRow read = model.ReadRow(table, row);
    const TProvenanceLine line =
        ProvenanceLine(model.Provenance(read, today), model, QStringLiteral("\n"));
    html += QStringLiteral("<h3>%1</h3>").arg(Escaped(Text(texts::kProvenanceName)));
    for (const QString& part : line.text.split(QLatin1Char('\n')))
        html += QStringLiteral("<p>%1</p>").arg(Escaped(part));

    QString caption = Text(texts::kAlertsCaption);
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    html += QStringLiteral("<h3>%1</h3>").arg(Escaped(caption.trimmed()));
    const std::vector<const TAlert*> found = alerts.Of(pays);
    if (found.empty()) html += QStringLiteral("<p>%1</p>").arg(Escaped(Text(texts::kNoAlert)));
    for (const TAlert* alert : found) {
        QString detail = AlertDetail(*alert, today);
        if (!alert->note.empty()) detail += QStringLiteral(" ") + win1252::ToUnicode(alert->note);
        html += QStringLiteral("<p>%1</p>").arg(Escaped(detail));
    }
    return html;
}

TfrmProvenance::TfrmProvenance(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmProvenance"));
    accessibility::MarkWindow(this);
    edChamps_ = new QTextBrowser(this);
    edChamps_->setObjectName(QStringLiteral("edChamps"));
    edChamps_->setOpenLinks(false);
    // A caret, so that the keyboard and a screen reader read the text line by line.
    edChamps_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    edChamps_->setAccessibleName(Text(texts::kRowFieldsName));
    auto* close = new QPushButton(Text(texts::kCloseButton), this);
    close->setObjectName(QStringLiteral("btnFermer"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edChamps_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Within the smallest screen the program is used on, frame included.
    QSize size(720, 560);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);
}

void TfrmProvenance::Set(const QString& title, const QString& html) {
    setWindowTitle(title);
    html_ = html;
    edChamps_->setHtml(html);
}

void TfrmProvenance::Open() {
    show();
    raise();
    activateWindow();
    edChamps_->setFocus();
}

#include "about/fabout.h"

#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <cstdint>

#include "about/abouttexts.h"
#include "about/line.h"
#include "platform/systembeep.h"
#include "platform/font.h"
#include "platform/memorystatus.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->move(x, y);
    return label;
}

TLine* MakeLine(QWidget* parent, const char* name, int y, Qt::GlobalColor colour) {
    auto* line = new TLine(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(86, y, 196, 10);
    line->SetLine(TLine::ltHorizontal);
    line->SetPen(QPen(QColor(colour), 1));
    return line;
}

// "#,###": the kilobytes to the nearest whole, grouped in thousands by the user's locale,
// and no digit at all for 0. Integer rounding keeps every 64-bit total exact.
QString Kilobytes(std::uint64_t bytes) {
    const std::uint64_t kilobytes = bytes / 1024 + (bytes % 1024 >= 512 ? 1 : 0);
    if (kilobytes == 0) return {};
    QLocale locale;
    // The C locale leaves groups out by default; the pattern asks for them everywhere.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qulonglong>(kilobytes));
}

}  // namespace

TFAbout::TFAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FAbout"));
    setWindowTitle(Text(abouttexts::kCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(294, 268);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    setFont(ClassicFont());

    // Created in tab order: the button first.
    Button1 = new QPushButton(Text(abouttexts::kOk), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(208, 223, 74, 26);
    connect(Button1, &QPushButton::clicked, this, &TFAbout::Button1Click);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap banner(QStringLiteral(":/about/banner.bmp"));
    Image1->setPixmap(banner);
    Image1->setGeometry(-4, -4, banner.width(), banner.height());

    lblPhysMem = MakeLabel(this, "lblPhysMem", 86, 173);
    lblPhysRes = MakeLabel(this, "lblPhysRes", 86, 193);
    Line1 = MakeLine(this, "Line1", 158, Qt::black);
    Line2 = MakeLine(this, "Line2", 159, Qt::white);
    Label1 = MakeLabel(this, "Label1", 88, 96);
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = MakeLabel(this, "Label2", 88, 120);
    Label3 = MakeLabel(this, "Label3", 88, 136);

    Button1->setFocus();
    FormCreate();
}

TFAbout::~TFAbout() = default;

void TFAbout::SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void TFAbout::FormCreate() {
    TSystemBeep::Beep();
    const TMemoryStatus status = TPhysicalMemory::Read();
    SetCaption(lblPhysMem, Text(abouttexts::kPhysMem) + Kilobytes(status.TotalPhys) +
                               Text(abouttexts::kKo));
    SetCaption(lblPhysRes, Text(abouttexts::kPhysRes) +
                               QString::number(100 - status.MemoryLoad) + QLatin1Char('%') +
                               Text(abouttexts::kFree));
}

void TFAbout::Button1Click() {
    close();
}

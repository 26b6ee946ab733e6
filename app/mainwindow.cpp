#include "app/mainwindow.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <limits>
#include <string_view>

#include "about/about.h"
#include "app/application.h"
#include "app/itinerary.h"
#include "app/merge.h"
#include "app/suggestions.h"
#include "app/reason.h"
#include "app/texts.h"
#include "app/update.h"
#include "app/updatedialog.h"
#include "engine/mlb2.h"
#include "engine/mlbc.h"
#include "platform/choicebox.h"
#include "platform/font.h"
#include "platform/formdescription.h"
#include "platform/hints.h"
#include "platform/messagebox.h"
#include "platform/win1252.h"

namespace {

constexpr char kHelpFile[] = "Kelmorin.chm";

// The area below the menu bar; every control stands at a fixed place inside it.
constexpr QSize kClientSize(417, 324);
constexpr QSize kButtonSize(23, 22);
constexpr int kSeparatorWidth = 8;
constexpr int kEditHeight = 21;
constexpr int kLabelHeight = 13;
// The system colour for inactive caption text of the desktop the window was drawn on;
// it sets the result fields apart from the search field.
constexpr QColor kInactiveCaptionText(216, 228, 248);

// Returns the 1-based column of the field name, 0 when the table lacks it.
int FieldColumn(const TMlb2& table, const char* name) {
    for (int column = 1; column <= table.FieldCount(); ++column) {
        if (table.GetFieldName(column) == name) return column;
    }
    return 0;
}

// A label's caption as the accessible name of its field: without the colon.
QString Caption(const char8_t* caption) {
    QString text = Text(caption);
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text.trimmed();
}

QString Name(const char* name) {
    return QString::fromLatin1(name);
}

// One field of the table, the edit that shows it and the label before the edit. The
// label's right end stays where it is if the font needs more width than planned.
struct TResultField {
    const char* field;
    const char* edit;
    const char* label;
    const char8_t* caption;
    QRect labelRect;
    QRect editRect;
};

// clang-format off
const std::array<TResultField, 9> kResultFields = {{
    {"PAYS",      "edPays",         "Label2",  texts::kDestination,
     {21, 24, 59, kLabelHeight},   {88, 20, 277, kEditHeight}},
    {"FIEVREJ",   "edJaune",        "Label3",  texts::kYellowFever,
     {16, 60, 64, kLabelHeight},   {88, 56, 89, kEditHeight}},
    {"DTPOLIO",   "edDTP",          "Label4",  texts::kDtPolio,
     {30, 92, 50, kLabelHeight},   {88, 88, 89, kEditHeight}},
    {"HVA",       "edHVA",          "Label5",  texts::kHepatitisA,
     {24, 124, 56, kLabelHeight},  {88, 120, 89, kEditHeight}},
    {"HVB",       "edHVB",          "Label6",  texts::kHepatitisB,
     {24, 156, 56, kLabelHeight},  {88, 152, 89, kEditHeight}},
    {"TYPHIM",    "edTyphoide",     "Label7",  texts::kTyphoid,
     {216, 60, 52, kLabelHeight},  {276, 56, 89, kEditHeight}},
    {"RAGE",      "edRage",         "Label8",  texts::kRabies,
     {236, 92, 32, kLabelHeight},  {276, 88, 89, kEditHeight}},
    {"MENINGOAC", "edMeningite",    "Label9",  texts::kMeningitis,
     {196, 124, 72, kLabelHeight}, {276, 120, 89, kEditHeight}},
    {"ENCEPHALJ", "edEncJaponaise", "Label10", texts::kJapaneseEncephalitis,
     {192, 156, 76, kLabelHeight}, {276, 152, 89, kEditHeight}},
}};
// clang-format on

QLabel* AddLabel(QWidget* parent, const char* name, const char8_t* caption, const QRect& planned) {
    auto* label = new QLabel(Text(caption), parent);
    label->setObjectName(Name(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int width = std::max(planned.width(), label->sizeHint().width());
    label->setGeometry(planned.right() + 1 - width, planned.top(), width, planned.height());
    return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, const QRect& rect) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(Name(name));
    edit->setGeometry(rect);
    // Values have no length limit in the table; the field must not cut one short.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new TWin1252Validator(edit));
    return edit;
}

QFrame* AddPanel(QWidget* parent, const char* name, const QRect& rect) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(Name(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(rect);
    return panel;
}

// The band host under the toolbar: a raised band with a grip at its left end.
class TBandHost final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), false, 1);
        for (const int x : {3, 6}) {
            qDrawShadeLine(&painter, x, 4, x, height() - 5, palette(), false, 1, 0);
        }
    }
};

// A group box drawn the classic way: an etched frame whose top line runs through the
// middle of the caption, so that the controls placed inside keep clear of it.
class TEtchedGroupBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1,
                       0);
        const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, title());
    }
};

}  // namespace

TfrmKelmoran::TfrmKelmoran(QWidget* parent) : QMainWindow(parent) {
    setObjectName(Name("frmKelmoran"));
    setWindowTitle(Text(texts::kTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/globe.png")));
    setStatusTip(Text(texts::kNotice));
    setFont(ClassicFont());

    auto* central = new QWidget(this);
    central->setFixedSize(kClientSize);
    setCentralWidget(central);

    createActions();
    createMenus();
    createToolBar(central);
    createPanels(central);
    createStatusBar(central);
    createComponents();
    SetEditState(false);

    // Min and max size both equal the size, so that dragging a border changes nothing.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    edRechercher_->setFocus();

    htmlHelp_ = THtmlHelp::EntryPoint();
    Kelmorane();
}

TfrmKelmoran::~TfrmKelmoran() {
    FormDestroy();
}

void TfrmKelmoran::createActions() {
    struct TCommand {
        QAction* TfrmKelmoran::*action;
        const char* name;
        const char8_t* caption;  // the hint stands in where there is no menu item
        const char8_t* hint;
        const char* image;
        void (TfrmKelmoran::*handler)();
    };
    const TCommand commands[] = {
        {&TfrmKelmoran::Nouvellerecherche1_, "Nouvellerecherche1", texts::kNewSearchItem,
         texts::kNewSearchHint, "new", &TfrmKelmoran::tlbtnNewClick},
        {&TfrmKelmoran::Rechercherenregistrement1_, "Rechercherenregistrement1", texts::kSearchItem,
         texts::kSearchHint, "search", &TfrmKelmoran::tlbtnRechercherClick},
        {&TfrmKelmoran::Quitter1_, "Quitter1", texts::kQuitItem, texts::kQuitHint, "quit",
         &TfrmKelmoran::tlbtnQuitterClick},
        {&TfrmKelmoran::Ecriresurlatable1_, "Ecriresurlatable1", texts::kEditItem, texts::kEditHint,
         "edit", &TfrmKelmoran::tlbtnEditerClick},
        {&TfrmKelmoran::Ajouterenregistrement1_, "Ajouterenregistrement1", texts::kAddItem,
         texts::kAddHint, "add", &TfrmKelmoran::tlbtnAjouterClick},
        {&TfrmKelmoran::Retirerenregistrement1_, "Retirerenregistrement1", texts::kRemoveItem,
         texts::kRemoveHint, "remove", &TfrmKelmoran::tlbtnRetirerClick},
        {&TfrmKelmoran::Premierenregistrement1_, "Premierenregistrement1", texts::kFirstItem,
         texts::kFirstHint, "first", &TfrmKelmoran::tlbtnFirstClick},
        {&TfrmKelmoran::Enregistrementprcdent1_, "Enregistrementprcdent1", texts::kPreviousItem,
         texts::kPreviousHint, "previous", &TfrmKelmoran::tlbtnPrevClick},
        {&TfrmKelmoran::Enregistrementsuivant1_, "Enregistrementsuivant1", texts::kNextItem,
         texts::kNextHint, "next", &TfrmKelmoran::tlbtnNextClick},
        {&TfrmKelmoran::Dernierenregistrement1_, "Dernierenregistrement1", texts::kLastItem,
         texts::kLastHint, "last", &TfrmKelmoran::tlbtnLastClick},
        {&TfrmKelmoran::helpAction_, "HelpCommand", texts::kHelpHint, texts::kHelpHint, "help",
         &TfrmKelmoran::tlbtnHelpClick},
        {&TfrmKelmoran::Rubriquesdelaide1_, "Rubriquesdelaide1", texts::kHelpTopicsItem,
         texts::kHelpHint, nullptr, nullptr},
        {&TfrmKelmoran::Aproposde1_, "Aproposde1", texts::kAboutItem, texts::kAboutHint, nullptr,
         &TfrmKelmoran::Aproposde1Click},
        {&TfrmKelmoran::Listedesdestinations1_, "Listedesdestinations1", texts::kListItem,
         texts::kListHint, nullptr, &TfrmKelmoran::Listedesdestinations1Click},
        {&TfrmKelmoran::Ficheduvoyageur1_, "Ficheduvoyageur1", texts::kItineraryItem,
         texts::kItineraryHint, nullptr, &TfrmKelmoran::Ficheduvoyageur1Click},
        {&TfrmKelmoran::Provenancedeladestination1_, "Provenancedeladestination1",
         texts::kProvenanceItem, texts::kProvenanceHint, nullptr,
         &TfrmKelmoran::Provenancedeladestination1Click},
        {&TfrmKelmoran::Miseajourdelatable1_, "Miseajourdelatable1", texts::kUpdateItem,
         texts::kUpdateHint, nullptr, &TfrmKelmoran::Miseajourdelatable1Click},
    };
    for (const TCommand& command : commands) {
        auto* action = new QAction(Text(command.caption), this);
        action->setObjectName(Name(command.name));
        action->setStatusTip(Text(command.hint));
        action->setToolTip(Text(command.hint));
        // The images belong to the toolbar; the menu shows captions alone.
        action->setIconVisibleInMenu(false);
        if (command.image) {
            action->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(Name(command.image))));
        }
        if (command.handler) {
            connect(action, &QAction::triggered, this,
                    [this, handler = command.handler] { RunCommand(handler); });
        }
        this->*command.action = action;
    }
}

void TfrmKelmoran::createMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(Name("MainMenu1"));
    setMenuBar(bar);

    const auto addMenu = [this, bar](const char* name, const char8_t* caption) {
        auto* menu = new QMenu(Text(caption), bar);
        menu->setObjectName(Name(name));
        menu->menuAction()->setObjectName(Name(name));
        // Popups are windows of their own and would not take the window's font.
        menu->setFont(font());
        bar->addMenu(menu);
        return menu;
    };
    const auto addSeparator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(Name(name));
    };

    QMenu* fichier = addMenu("Fichier1", texts::kFileMenu);
    fichier->addAction(Nouvellerecherche1_);
    fichier->addAction(Rechercherenregistrement1_);
    addSeparator(fichier, "N1");
    fichier->addAction(Quitter1_);

    QMenu* edition = addMenu("Edition1", texts::kEditMenu);
    edition->addAction(Ecriresurlatable1_);
    addSeparator(edition, "N2");
    edition->addAction(Ajouterenregistrement1_);
    edition->addAction(Retirerenregistrement1_);
    addSeparator(edition, "N3");
    edition->addAction(Premierenregistrement1_);
    edition->addAction(Enregistrementprcdent1_);
    edition->addAction(Enregistrementsuivant1_);
    edition->addAction(Dernierenregistrement1_);

    QMenu* aide = addMenu("Aide1", texts::kHelpMenu);
    aide->addAction(Rubriquesdelaide1_);
    addSeparator(aide, "N4");
    aide->addAction(Aproposde1_);
    // Opening the menu is the help command; its first item adds nothing to that.
    connect(aide, &QMenu::aboutToShow, this, [this] { RunCommand(&TfrmKelmoran::tlbtnHelpClick); });

    // Our own commands come after the original menus, which keep their places.
    QMenu* outils = addMenu("Outils1", texts::kToolsMenu);
    outils->addAction(Listedesdestinations1_);
    outils->addAction(Ficheduvoyageur1_);
    outils->addAction(Provenancedeladestination1_);
    outils->addSeparator()->setObjectName(Name("N5"));
    outils->addAction(Miseajourdelatable1_);
}

void TfrmKelmoran::createToolBar(QWidget* central) {
    auto* controlBar = new TBandHost(central);
    controlBar->setObjectName(Name("ControlBar1"));
    controlBar->setGeometry(0, 0, kClientSize.width(), 30);

    auto* toolBar = new QWidget(controlBar);
    toolBar->setObjectName(Name("ToolBar1"));
    toolBar->setGeometry(11, 2, 400, kButtonSize.height());

    struct TButton {
        const char* name;
        QAction* action;  // none for a separator
    };
    const TButton buttons[] = {
        {"tlbtnNew", Nouvellerecherche1_},
        {"tlbtnRechercher", Rechercherenregistrement1_},
        {"ToolButton3", nullptr},
        {"tlbtnFirst", Premierenregistrement1_},
        {"tlbtnPrev", Enregistrementprcdent1_},
        {"tlbtnNext", Enregistrementsuivant1_},
        {"tlbtnLast", Dernierenregistrement1_},
        {"ToolButton8", nullptr},
        {"tlbtnEditer", Ecriresurlatable1_},
        {"tlbtnAjouter", Ajouterenregistrement1_},
        {"tlbtnRetirer", Retirerenregistrement1_},
        {"ToolButton12", nullptr},
        {"tlbtnHelp", helpAction_},
        {"tlbtnQuitter", Quitter1_},
    };
    int left = 0;
    for (const TButton& entry : buttons) {
        if (!entry.action) {
            auto* separator = new QFrame(toolBar);
            separator->setObjectName(Name(entry.name));
            separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            separator->setGeometry(left, 1, kSeparatorWidth, kButtonSize.height() - 2);
            left += kSeparatorWidth;
            continue;
        }
        auto* button = new QToolButton(toolBar);
        button->setObjectName(Name(entry.name));
        button->setDefaultAction(entry.action);
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(QRect(QPoint(left, 0), kButtonSize));
        left += kButtonSize.width();
        if (entry.action == Ecriresurlatable1_) tlbtnEditer_ = button;
    }
}

void TfrmKelmoran::createPanels(QWidget* central) {
    QFrame* panel1 = AddPanel(central, "Panel1", {8, 40, 401, 38});
    QLabel* searchLabel =
        AddLabel(panel1, "Label1", texts::kSearchLabel, {16, 12, 62, kLabelHeight});
    edRechercher_ = AddEdit(panel1, "edRechercher", {88, 8, 305, kEditHeight});
    edRechercher_->installEventFilter(this);
    searchLabel->setBuddy(edRechercher_);
    edRechercher_->setAccessibleName(Caption(texts::kSearchLabel));
    edRechercher_->setAccessibleDescription(Text(texts::kSearchDescription));

    QFrame* panel2 = AddPanel(central, "Panel2", {8, 88, 401, 209});
    auto* group = new TEtchedGroupBox(Text(texts::kResultsGroup), panel2);
    group->setObjectName(Name("GroupBox1"));
    group->setGeometry(8, 8, 385, 193);

    QWidget* previous = edRechercher_;
    for (std::size_t i = 0; i < kResultFields.size(); ++i) {
        const TResultField& field = kResultFields[i];
        QLabel* label = AddLabel(group, field.label, field.caption, field.labelRect);
        QLineEdit* edit = AddEdit(group, field.edit, field.editRect);
        // A screen reader says "Destination : PEROU".
        label->setBuddy(edit);
        edit->setAccessibleName(Caption(field.caption));
        edit->setAccessibleDescription(Text(texts::kResultDescription));
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, kInactiveCaptionText);
        edit->setPalette(palette);
        QWidget::setTabOrder(previous, edit);
        previous = edit;
        results_[i] = edit;
    }
    // Under the fields, where the values are read: when and from what the row was checked.
    lblProvenance_ = new QLabel(group);
    lblProvenance_->setObjectName(Name("lblProvenance"));
    lblProvenance_->setGeometry(16, 176, 353, 14);
    lblProvenance_->setTextFormat(Qt::PlainText);
    lblProvenance_->setAccessibleName(Text(texts::kProvenanceName));
    createSuggestions(central);
}

void TfrmKelmoran::createStatusBar(QWidget* central) {
    auto* bar = new QStatusBar(central);
    bar->setObjectName(Name("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setGeometry(0, kClientSize.height() - 19, kClientSize.width(), 19);

    const auto addPanel = [bar](const char* name) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(Name(name));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        return panel;
    };
    counterPanel_ = addPanel("StatusPanel0");
    counterPanel_->setFixedWidth(75);
    hintPanel_ = addPanel("StatusPanel1");
    hintPanel_->setText(Text(texts::kNotice));
    // Permanent items: a temporary status message could never hide them.
    bar->addPermanentWidget(counterPanel_);
    bar->addPermanentWidget(hintPanel_, 1);
}

void TfrmKelmoran::Kelmorane() {
    connect(&THintTracker::Application(), &THintTracker::HintChanged, this,
            &TfrmKelmoran::ApplicationHint);
    table_ = std::make_unique<TMlb2>();
    const TDataFile::TLoadResult loaded = dataFile_.Load(*table_);
    if (loaded.state == TDataFile::TLoadState::Unreadable) {
        ReportFileError(texts::kDataReadError, loaded.reason);
    }
    table_->GoFirst();
    RefreshRecord();
    if (const std::error_code error = dataFile_.WriteBackup(*table_)) {
        ReportFileError(texts::kBackupWriteError, error);
    }
    ReadOtherNames();
    CheckUpdate(true);
}

void TfrmKelmoran::createComponents() {
    FormDescription::RegisterClass<TMlbc>();
    FormDescription::RegisterClass<TAboutBox>();
    QFile description(QStringLiteral(":/forms/frmKelmoran.form"));
    QString error;
    if (!description.open(QIODevice::ReadOnly) ||
        !FormDescription::Read(*this, description.readAll(), &error)) {
        qWarning("The window's form description cannot be read: %s", qUtf8Printable(error));
    }
    AboutBox1_ = findChild<TAboutBox*>(Name("AboutBox1"), Qt::FindDirectChildrenOnly);
}

void TfrmKelmoran::FormDestroy() {
    // Freed unsaved: the data file holds what the last change wrote.
    table_.reset();
    if (htmlHelp_ != nullptr) htmlHelp_(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

void TfrmKelmoran::ReportFileError(const char8_t* what, const std::error_code& error) {
    TMessageBox::Show(this, Text(what) + SystemReason(error), Text(texts::kFileErrorTitle),
                      TMessageBox::TKind::Stop);
}

void TfrmKelmoran::RefreshRecord() {
    for (std::size_t i = 0; i < kResultFields.size(); ++i) {
        results_[i]->setText(win1252::ToUnicode(table_->GetData(kResultFields[i].field)));
        // Show a long value from its beginning.
        results_[i]->setCursorPosition(0);
    }
    RefreshProvenance();
    counterPanel_->setText(Text(texts::kRecordCounter) + QString::number(table_->GetPosition()) +
                           QLatin1Char('/') + QString::number(table_->RowCount()));
}

void TfrmKelmoran::SetEditState(bool editing) {
    Ajouterenregistrement1_->setEnabled(editing);
    Retirerenregistrement1_->setEnabled(editing);
    // The menu item stays enabled in both states; only the button follows the state.
    tlbtnEditer_->setEnabled(!editing);
    for (QLineEdit* edit : results_) edit->setReadOnly(!editing);
}

void TfrmKelmoran::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        // Centre the frame, as far as the window system has told us about it yet.
        if (const QScreen* screen = this->screen()) {
            move(pos() + screen->availableGeometry().center() - frameGeometry().center());
        }
    }
    QMainWindow::showEvent(event);
}

bool TfrmKelmoran::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edRechercher_ && event->type() == QEvent::KeyPress) {
        if (SuggestionKey(*static_cast<QKeyEvent*>(event))) return true;
        return edRechercherKeyPress(static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmKelmoran::edRechercherKeyPress(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.size() != 1 || typed[0] < u'a' || typed[0] > u'z') return false;
    QKeyEvent capital(QEvent::KeyPress, event->key(), event->modifiers(), typed.toUpper(),
                      event->isAutoRepeat(), event->count());
    QCoreApplication::sendEvent(edRechercher_, &capital);
    return true;
}

void TfrmKelmoran::ApplicationHint() {
    hintPanel_->setText(THintTracker::Application().Hint());
}

void TfrmKelmoran::tlbtnNewClick() {
    HideSuggestions();
    lastSearch_.reset();
    edRechercher_->clear();
    edRechercher_->setFocus();
    table_->GoFirst();
    RefreshRecord();
}

void TfrmKelmoran::tlbtnRechercherClick() {
    HideSuggestions();
    const QString typedText = edRechercher_->text();
    if (!typedText.isEmpty()) {
        // The field accepts only what Windows-1252 holds, so the conversion cannot fail.
        const std::string typed = win1252::FromUnicode(typedText).value_or(std::string());
        const bool fresh = lastSearch_ != typed;
        lastSearch_ = typed;
        const TSearchStep step = NextMatch(Finder().Matches(typed), table_->Cursor(), fresh);
        switch (step.kind) {
            case TSearchStep::TKind::Show:
                ShowRow(step.row);
                break;
            case TSearchStep::TKind::NoOther:
                RefreshRecord();
                TMessageBox::Show(this, Text(texts::kNoOtherName), Text(texts::kEndOfSearchTitle),
                                  TMessageBox::TKind::Stop);
                RefreshRecord();
                break;
            case TSearchStep::TKind::NotFound:
                NotFound(typed);
                break;
        }
    }
    edRechercher_->setFocus();
}

void TfrmKelmoran::tlbtnFirstClick() {
    table_->GoFirst();
    RefreshRecord();
}

void TfrmKelmoran::tlbtnPrevClick() {
    table_->GoPrevious();
    RefreshRecord();
}

void TfrmKelmoran::tlbtnNextClick() {
    table_->GoNext();
    RefreshRecord();
}

void TfrmKelmoran::tlbtnLastClick() {
    table_->GoLast();
    RefreshRecord();
}

void TfrmKelmoran::tlbtnEditerClick() {
    SetEditState(true);
    results_[0]->setFocus();
}

void TfrmKelmoran::tlbtnAjouterClick() {
    if (!Confirm(texts::kAddQuestion)) return;
    AddMissingFields();
    table_->AddRow();
    // The order in which the fields are stored.
    static constexpr std::array kAddOrder = {0, 1, 2, 4, 5, 3, 6, 7, 8};
    for (const int i : kAddOrder) {
        const auto index = static_cast<std::size_t>(i);
        table_->SetData(kResultFields[index].field,
                        win1252::FromUnicode(results_[index]->text()).value_or(std::string()));
    }
    // A row of the practitioner's own: dated today, and said to be theirs.
    table_->SetData("MAJ", QDate::currentDate().toString(Qt::ISODate).toStdString());
    table_->SetData("SOURCES", TextBytes(texts::kLocalEntry));
    TableChanged();
    SaveData();
    table_->GoLast();
    RefreshRecord();
    SetEditState(false);
    results_[0]->setFocus();
}

void TfrmKelmoran::tlbtnRetirerClick() {
    if (!Confirm(texts::kRemoveQuestion)) return;
    table_->RemoveRow();
    TableChanged();
    SaveData();
    table_->GoFirst();
    RefreshRecord();
    SetEditState(false);
    results_[0]->setFocus();
}

void TfrmKelmoran::RunCommand(void (TfrmKelmoran::*handler)()) {
    // An error ends the command where it stands; it must not unwind through the toolkit,
    // which is not built for it.
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        ReportCommandError(this, error);
    }
}

bool TfrmKelmoran::Confirm(const char8_t* question) {
    return TMessageBox::Show(this, Text(question), Text(texts::kAttentionTitle),
                             TMessageBox::TKind::Question) == TMessageBox::TAnswer::Yes;
}

void TfrmKelmoran::SaveData() {
    const TDataFile::TSaveResult saved = dataFile_.Save(*table_);
    if (saved.state == TDataFile::TSaveState::Kept) {
        TMessageBox::Show(this, Text(texts::kDataKept), Text(texts::kFileErrorTitle),
                          TMessageBox::TKind::Stop);
    } else if (saved.state == TDataFile::TSaveState::Failed) {
        // The change stays in the table; the user must know that the file does not have it.
        TMessageBox::Show(this,
                          Text(texts::kDataWriteError) + SystemReason(saved.reason) +
                              Text(texts::kDataWriteErrorEnd),
                          Text(texts::kFileErrorTitle), TMessageBox::TKind::Stop);
    }
}

void TfrmKelmoran::tlbtnHelpClick() {
    // The desktop owns the help window, so that it stays open beside this one.
    if (htmlHelp_ != nullptr) htmlHelp_(nullptr, kHelpFile, HH_DISPLAY_TOPIC, 0);
}

void TfrmKelmoran::tlbtnQuitterClick() {
    QCoreApplication::quit();
}

void TfrmKelmoran::Aproposde1Click() {
    if (AboutBox1_ != nullptr) AboutBox1_->Execute();
}

void TfrmKelmoran::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The help and the list are windows of their own: without this they would keep the
    // application running once this window is gone.
    if (event->isAccepted()) QCoreApplication::quit();
}

void TfrmKelmoran::AddMissingFields() {
    for (const TResultField& field : kResultFields) {
        if (FieldColumn(*table_, field.field) == 0) table_->AddField(field.field);
    }
}

void TfrmKelmoran::ReadOtherNames() {
    std::error_code reason;
    TOtherNames read = TDataFile::LoadOtherNames(reason);
    otherNames_ = std::move(read.names);
    finderStale_ = true;
    const QString title = Text(texts::kOtherNamesTitle);
    if (reason) {
        TMessageBox::Show(this, Text(texts::kOtherNamesUnreadable) + SystemReason(reason), title,
                          TMessageBox::TKind::Stop);
    } else if (read.badHeader) {
        TMessageBox::Show(this, Text(texts::kOtherNamesBadHeader), title, TMessageBox::TKind::Stop);
    } else if (!read.damagedLines.empty()) {
        QStringList lines;
        for (const int line : read.damagedLines) lines << QString::number(line);
        TMessageBox::Show(this,
                          Text(texts::kOtherNamesDamaged) + lines.join(QStringLiteral(", ")) +
                              Text(texts::kOtherNamesDamagedEnd),
                          title, TMessageBox::TKind::Stop);
    }
}

const TNameFinder& TfrmKelmoran::Finder() {
    if (finderStale_) {
        std::vector<std::string> pays;
        pays.reserve(static_cast<std::size_t>(table_->RowCount()));
        const int column = FieldColumn(*table_, kResultFields[0].field);
        for (int row = 1; row <= table_->RowCount(); ++row) {
            pays.push_back(column == 0 ? std::string() : table_->GetDataByIndex(column, row));
        }
        finder_.Reset(std::move(pays), otherNames_);
        finderStale_ = false;
    }
    return finder_;
}

void TfrmKelmoran::TableChanged() {
    finderStale_ = true;
    if (destinations_ != nullptr || itinerary_ != nullptr) Finder();
    if (destinations_ != nullptr) destinations_->Reload(TableRows());
    if (itinerary_ != nullptr) itinerary_->TableChanged();
}

std::vector<TfrmDestinations::TRow> TfrmKelmoran::TableRows() const {
    std::array<int, kResultCount> columns{};
    for (std::size_t i = 0; i < kResultFields.size(); ++i) {
        columns[i] = FieldColumn(*table_, kResultFields[i].field);
    }
    std::vector<TfrmDestinations::TRow> rows(static_cast<std::size_t>(table_->RowCount()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i] != 0) {
                rows[row][i] = table_->GetDataByIndex(columns[i], static_cast<int>(row) + 1);
            }
        }
    }
    return rows;
}

void TfrmKelmoran::ShowRow(int row) {
    table_->Go(row + 1);
    RefreshRecord();
}

void TfrmKelmoran::NotFound(const std::string& typed) {
    const QString text =
        Text(texts::kNotFound) + win1252::ToUnicode(typed).trimmed() + Text(texts::kNotFoundEnd);
    const std::vector<TFound> nearest = Finder().Alternatives(typed, 5);
    if (nearest.empty()) {
        TMessageBox::Show(this, text, Text(texts::kNotFoundTitle), TMessageBox::TKind::Stop);
        return;
    }
    QStringList choices;
    for (const TFound& found : nearest) choices << TSuggestionList::Caption(found);
    const int chosen = TChoiceBox::Choose(
        this, {text + Text(texts::kNotFoundChoose), Text(texts::kNotFoundTitle), choices},
        Text(texts::kShowButton), Text(texts::kCancelButton));
    if (chosen < 0 || chosen >= static_cast<int>(nearest.size())) return;
    const TFound& found = nearest[static_cast<std::size_t>(chosen)];
    edRechercher_->setText(win1252::ToUnicode(found.pays));
    lastSearch_ = found.pays;
    ShowRow(found.row);
}

void TfrmKelmoran::createSuggestions(QWidget* central) {
    suggestions_ = new TSuggestionList(
        edRechercher_, central, [this]() -> const TNameFinder& { return Finder(); },
        Name("lstSuggestions"));
    connect(suggestions_, &TSuggestionList::Chosen, this, &TfrmKelmoran::ChooseSuggestion);
}

bool TfrmKelmoran::SuggestionKey(const QKeyEvent& key) {
    if (suggestions_->Key(key)) return true;
    const bool plain = key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
    if (plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        RunCommand(&TfrmKelmoran::tlbtnRechercherClick);
        return true;
    }
    return false;
}

void TfrmKelmoran::ChooseSuggestion(const TFound& found) {
    edRechercher_->setText(win1252::ToUnicode(found.pays));
    lastSearch_ = found.pays;
    ShowRow(found.row);
    edRechercher_->setFocus();
}

void TfrmKelmoran::HideSuggestions() {
    if (suggestions_ != nullptr) suggestions_->Hide();
}

void TfrmKelmoran::Listedesdestinations1Click() {
    if (destinations_ == nullptr) {
        destinations_ = new TfrmDestinations(this, Finder());
        connect(destinations_, &TfrmDestinations::Chosen, this, [this](int row) {
            ShowRow(row);
            lastSearch_.reset();
            // The list may cover this window: bring the destination into view.
            raise();
            activateWindow();
        });
    }
    Finder();
    destinations_->Reload(TableRows());
    destinations_->show();
    destinations_->raise();
    destinations_->activateWindow();
}

QString TfrmKelmoran::ProvenanceText(bool* marked, const QString& separator) const {
    *marked = false;
    if (table_->GetPosition() == 0) return {};
    const QString day = win1252::ToUnicode(table_->GetData("MAJ"));
    const QString sources = win1252::ToUnicode(table_->GetData("SOURCES"));
    const QString note = win1252::ToUnicode(table_->GetData("NOTE"));
    if (day.isEmpty() && sources.isEmpty() && note.isEmpty()) {
        *marked = true;
        return Text(texts::kNoProvenance);
    }
    QString text;
    const QDate checked = QDate::fromString(day, Qt::ISODate);
    if (note.startsWith(Text(texts::kToConfirm))) {
        text += Text(texts::kToConfirmMark);
        *marked = true;
    } else if (!checked.isValid() || checked.addYears(1) < QDate::currentDate()) {
        text += Text(texts::kOldMark);
        *marked = true;
    }
    // The note before the sources: it says what a reader most needs to know.
    QStringList parts;
    if (!day.isEmpty()) parts << Text(texts::kCheckedOn) + day;
    if (!note.isEmpty()) parts << Text(texts::kNoteLabel) + note;
    if (!sources.isEmpty()) parts << Text(texts::kSourcesLabel) + sources;
    return text + parts.join(separator);
}

void TfrmKelmoran::RefreshProvenance() {
    bool marked = false;
    const QString text = ProvenanceText(&marked, QStringLiteral(" \u2013 "));
    lblProvenance_->setToolTip(text.isEmpty() ? QString()
                                              : QStringLiteral("<p>") + text.toHtmlEscaped() +
                                                    QStringLiteral("</p>"));
    lblProvenance_->setAccessibleDescription(text);
    QPalette palette = lblProvenance_->palette();
    palette.setColor(QPalette::WindowText, marked ? QColor(0xA0, 0x10, 0x10)
                                                  : this->palette().color(QPalette::WindowText));
    lblProvenance_->setPalette(palette);
    QFont font = lblProvenance_->font();
    font.setBold(marked);
    lblProvenance_->setFont(font);
    // One line in the window; the whole text in the tooltip and for screen readers.
    lblProvenance_->setText(
        QFontMetrics(font).elidedText(text, Qt::ElideRight, lblProvenance_->width()));
    Provenancedeladestination1_->setEnabled(table_->GetPosition() > 0);
}

void TfrmKelmoran::Provenancedeladestination1Click() {
    bool marked = false;
    const QString text = ProvenanceText(&marked, QStringLiteral("\n"));
    if (text.isEmpty()) return;
    TMessageBox::Show(
        this,
        win1252::ToUnicode(table_->GetData(kResultFields[0].field)) + QStringLiteral("\n\n") + text,
        Text(texts::kProvenanceTitle), TMessageBox::TKind::Information);
}

void TfrmKelmoran::CheckUpdate(bool startUp) {
    if (dataFile_.Unread()) return;
    TTableUpdate update;
    const QString title = Text(texts::kUpdateTitle);
    switch (update.Check(*table_)) {
        case TTableUpdate::TState::None:
            if (!startUp) {
                const char* variable = std::getenv(TTableUpdate::kShippedDirVariable);
                const bool known = variable != nullptr && *variable != '\0';
                TMessageBox::Show(this,
                                  Text(known ? texts::kUpdateNothing : texts::kUpdateUnavailable),
                                  title, TMessageBox::TKind::Information);
            }
            return;
        case TTableUpdate::TState::BadShipped:
            TMessageBox::Show(this, Text(texts::kUpdateBadShipped), title,
                              TMessageBox::TKind::Stop);
            return;
        case TTableUpdate::TState::BadBase:
            TMessageBox::Show(this, Text(texts::kUpdateBadBase), title, TMessageBox::TKind::Stop);
            return;
        case TTableUpdate::TState::Declined:
            if (startUp) return;
            break;
        case TTableUpdate::TState::Offer:
            break;
    }
    const std::optional<std::set<int>> taken = TUpdateDialog::Ask(this, update.Changes());
    if (!taken) {
        update.Decline();
        return;
    }
    std::string copyName;
    if (const std::error_code error = update.Apply(*table_, *taken, copyName)) {
        TMessageBox::Show(
            this, Text(texts::kUpdateFailed) + SystemReason(error) + Text(texts::kUpdateFailedEnd),
            title, TMessageBox::TKind::Stop);
        return;
    }
    TableChanged();
    table_->GoFirst();
    RefreshRecord();
}

void TfrmKelmoran::Miseajourdelatable1Click() {
    CheckUpdate(false);
}

void TfrmKelmoran::Ficheduvoyageur1Click() {
    if (itinerary_ == nullptr) {
        TfrmItinerary::TTableAccess access;
        access.rows = [this] { return ReadSheetRows(*table_); };
        access.shown = [this] { return table_->GetData(kResultFields[0].field); };
        itinerary_ = new TfrmItinerary(this, Finder(), std::move(access));
    }
    Finder();
    itinerary_->show();
    itinerary_->raise();
    itinerary_->activateWindow();
}

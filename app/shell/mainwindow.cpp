#include "app/shell/mainwindow.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <array>

#include "about/about.h"
#include "app/search/destinationlist.h"
#include "app/search/searchtexts.h"
#include "app/search/suggestions.h"
#include "app/sheet/itinerary.h"
#include "app/shell/application.h"
#include "app/shell/mainwindowlayout.h"
#include "app/shell/provenanceline.h"
#include "app/shell/texts.h"
#include "app/update/updatedialog.h"
#include "engine/mlb2.h"
#include "engine/mlbc.h"
#include "platform/font.h"
#include "platform/formdescription.h"
#include "platform/hints.h"
#include "platform/messagebox.h"
#include "platform/reason.h"
#include "platform/win1252.h"

namespace {

constexpr char kHelpFile[] = "Kelmorin.chm";

// A label's caption as the accessible name of its field: without the colon.
QString Caption(const QString& caption) {
    QString text = caption;
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text.trimmed();
}

TDay Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

// The advice fields of model without a place of their own in the window.
std::vector<const TAdviceField*> FurtherFields(const TCountryTable& model) {
    std::vector<const TAdviceField*> further;
    for (const TAdviceField& field : model.Advice()) {
        if (!layout::FixedPlace(field.field)) further.push_back(&field);
    }
    return further;
}

}  // namespace

TfrmKelmoran::TfrmKelmoran(QWidget* parent, const TCountryTable& model)
    : QMainWindow(parent), model_(model), search_([this] {
          std::vector<std::string> pays(static_cast<std::size_t>(table_->RowCount()));
          const int column = FieldColumn(*table_, TCountryTable::kPays);
          for (std::size_t row = 0; column != 0 && row < pays.size(); ++row) {
              pays[row] = table_->GetDataByIndex(column, static_cast<int>(row) + 1);
          }
          return pays;
      }) {
    setObjectName(QStringLiteral("frmKelmoran"));
    setWindowTitle(Text(texts::kTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/globe.png")));
    setStatusTip(Text(texts::kNotice));
    setFont(ClassicFont());

    const std::vector<const TAdviceField*> further = FurtherFields(model_);
    auto* central = new QWidget(this);
    central->setFixedSize(layout::ClientSize(static_cast<int>(further.size())));
    setCentralWidget(central);

    createActions();
    createMenus();
    createToolBar(central);
    createPanels(central);
    createFurtherPanel(central, further);
    createSuggestions(central);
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
        action->setObjectName(QLatin1String(command.name));
        action->setStatusTip(Text(command.hint));
        action->setToolTip(Text(command.hint));
        // The images belong to the toolbar; the menu shows captions alone.
        action->setIconVisibleInMenu(false);
        if (command.image) {
            action->setIcon(
                QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(command.image))));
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
    bar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(bar);

    const auto addMenu = [this, bar](const char* name, const char8_t* caption) {
        auto* menu = new QMenu(Text(caption), bar);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        // Popups are windows of their own and would not take the window's font.
        menu->setFont(font());
        bar->addMenu(menu);
        return menu;
    };
    const auto addSeparator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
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
    outils->addSeparator()->setObjectName(QStringLiteral("N5"));
    outils->addAction(Miseajourdelatable1_);
}

void TfrmKelmoran::createToolBar(QWidget* central) {
    auto* controlBar = new layout::TBandHost(central);
    controlBar->setObjectName(QStringLiteral("ControlBar1"));
    controlBar->setGeometry(0, 0, layout::kClientSize.width(), 30);

    auto* toolBar = new QWidget(controlBar);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setGeometry(11, 2, 400, layout::kButtonSize.height());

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
            separator->setObjectName(QLatin1String(entry.name));
            separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            separator->setGeometry(left, 1, layout::kSeparatorWidth,
                                   layout::kButtonSize.height() - 2);
            left += layout::kSeparatorWidth;
            continue;
        }
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QLatin1String(entry.name));
        button->setDefaultAction(entry.action);
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(QRect(QPoint(left, 0), layout::kButtonSize));
        left += layout::kButtonSize.width();
        if (entry.action == Ecriresurlatable1_) tlbtnEditer_ = button;
    }
}

void TfrmKelmoran::AddResult(QWidget* group, const char* edit, const char* label,
                             const QString& caption, const QRect& labelRect, const QRect& editRect,
                             const std::string& field) {
    QLabel* shown = layout::AddLabel(group, label, caption, labelRect);
    QLineEdit* result = layout::AddEdit(group, edit, editRect);
    // A screen reader says "Destination : PEROU".
    shown->setBuddy(result);
    result->setAccessibleName(Caption(caption));
    result->setAccessibleDescription(Text(texts::kResultDescription));
    QPalette palette = result->palette();
    palette.setColor(QPalette::Base, layout::kInactiveCaptionText);
    result->setPalette(palette);
    QWidget::setTabOrder(results_.empty() ? edRechercher_ : results_.back().edit, result);
    results_.push_back({field, result});
}

void TfrmKelmoran::createPanels(QWidget* central) {
    QFrame* panel1 = layout::AddPanel(central, "Panel1", layout::kSearchPanel);
    QLabel* searchLabel =
        layout::AddLabel(panel1, "Label1", Text(texts::kSearchLabel), layout::kSearchLabel);
    edRechercher_ = layout::AddEdit(panel1, "edRechercher", layout::kSearchEdit);
    edRechercher_->installEventFilter(this);
    searchLabel->setBuddy(edRechercher_);
    edRechercher_->setAccessibleName(Caption(Text(texts::kSearchLabel)));
    edRechercher_->setAccessibleDescription(Text(texts::kSearchDescription));

    QFrame* panel2 = layout::AddPanel(central, "Panel2", layout::kResultsPanel);
    auto* group = new layout::TEtchedGroupBox(Text(texts::kResultsGroup), panel2);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(layout::kResultsGroup);
    const layout::TFixedField pays = *layout::FixedPlace(TCountryTable::kPays);
    AddResult(group, pays.edit, pays.label, Text(texts::kDestination), pays.labelRect,
              pays.editRect, TCountryTable::kPays);
    for (const TAdviceField& field : model_.Advice()) {
        if (const std::optional<layout::TFixedField> fixed = layout::FixedPlace(field.field)) {
            AddResult(group, fixed->edit, fixed->label, Text(field.caption), fixed->labelRect,
                      fixed->editRect, field.field);
        }
    }
    // Under the fields, where the values are read: when and from what the row was checked.
    lblProvenance_ = new QLabel(group);
    lblProvenance_->setObjectName(QStringLiteral("lblProvenance"));
    lblProvenance_->setGeometry(layout::kProvenanceLine);
    lblProvenance_->setTextFormat(Qt::PlainText);
    lblProvenance_->setAccessibleName(Text(texts::kProvenanceName));
}

void TfrmKelmoran::createFurtherPanel(QWidget* central,
                                      const std::vector<const TAdviceField*>& further) {
    if (further.empty()) return;
    const int count = static_cast<int>(further.size());
    QFrame* panel = layout::AddPanel(central, "Panel3", layout::FurtherPanel(count));
    auto* group = new layout::TEtchedGroupBox(Text(texts::kFurtherGroup), panel);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(layout::FurtherGroup(count));
    for (int i = 0; i < count; ++i) {
        const std::string& field = further[static_cast<std::size_t>(i)]->field;
        const std::string edit = "ed" + field;
        const std::string label = "lbl" + field;
        AddResult(group, edit.c_str(), label.c_str(),
                  Text(further[static_cast<std::size_t>(i)]->caption), layout::FurtherLabel(i),
                  layout::FurtherEdit(i), field);
    }
}

void TfrmKelmoran::createStatusBar(QWidget* central) {
    auto* bar = new QStatusBar(central);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    const QSize client = central->size();
    bar->setGeometry(0, client.height() - layout::kStatusBarHeight, client.width(),
                     layout::kStatusBarHeight);

    const auto addPanel = [bar](const char* name) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QLatin1String(name));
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
    if (const QString message = search_.ReadOtherNames(); !message.isEmpty()) {
        TMessageBox::Show(this, message, Text(texts::kOtherNamesTitle), TMessageBox::TKind::Stop);
    }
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
    AboutBox1_ = findChild<TAboutBox*>(QStringLiteral("AboutBox1"), Qt::FindDirectChildrenOnly);
}

void TfrmKelmoran::FormDestroy() {
    // Freed unsaved: the data file holds what the last change wrote.
    table_.reset();
    if (htmlHelp_ != nullptr) htmlHelp_(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

void TfrmKelmoran::ReportFileError(const char8_t* message, const std::error_code& error) {
    TMessageBox::Show(this, Text(message).arg(SystemReason(error)), Text(texts::kFileErrorTitle),
                      TMessageBox::TKind::Stop);
}

void TfrmKelmoran::RefreshRecord() {
    for (const TResult& result : results_) {
        result.edit->setText(win1252::ToUnicode(table_->GetData(result.field)));
        // Show a long value from its beginning.
        result.edit->setCursorPosition(0);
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
    for (const TResult& result : results_) result.edit->setReadOnly(!editing);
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
        const TDestinationSearch::TLookup lookup = search_.Lookup(typed);
        const TSearchStep step = NextMatch(lookup.matches, table_->Cursor(), fresh);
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
            case TSearchStep::TKind::NotFound: {
                // A name that leads nowhere moves nothing: it offers the names it could mean.
                const int chosen = TDestinationSearch::ChooseAlternative(
                    this, typed, lookup.alternatives, texts::kNotFoundChoose, texts::kShowButton);
                if (chosen >= 0) ShowFound(lookup.alternatives[static_cast<std::size_t>(chosen)]);
                break;
            }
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
    results_.front().edit->setFocus();
}

void TfrmKelmoran::tlbtnAjouterClick() {
    if (!Confirm(texts::kAddQuestion)) return;
    AddMissingFields();
    table_->AddRow();
    // The order in which the nine original fields are stored; later fields follow them.
    static constexpr std::array kAddOrder = {0, 1, 2, 4, 5, 3, 6, 7, 8};
    std::vector<std::size_t> order(kAddOrder.begin(), kAddOrder.end());
    for (std::size_t i = kAddOrder.size(); i < results_.size(); ++i) order.push_back(i);
    for (const std::size_t i : order) {
        if (i >= results_.size()) continue;
        table_->SetData(results_[i].field,
                        win1252::FromUnicode(results_[i].edit->text()).value_or(std::string()));
    }
    // A row of the practitioner's own: dated today, and said to be theirs.
    table_->SetData(TCountryTable::kChecked,
                    QDate::currentDate().toString(Qt::ISODate).toStdString());
    table_->SetData(TCountryTable::kSources, TextBytes(texts::kLocalEntry));
    TableChanged();
    SaveData();
    table_->GoLast();
    RefreshRecord();
    SetEditState(false);
    results_.front().edit->setFocus();
}

void TfrmKelmoran::tlbtnRetirerClick() {
    if (!Confirm(texts::kRemoveQuestion)) return;
    table_->RemoveRow();
    TableChanged();
    SaveData();
    table_->GoFirst();
    RefreshRecord();
    SetEditState(false);
    results_.front().edit->setFocus();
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
        ReportFileError(texts::kDataWriteError, saved.reason);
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
    for (const TResult& result : results_) {
        if (FieldColumn(*table_, result.field) == 0) table_->AddField(result.field);
    }
}

void TfrmKelmoran::TableChanged() {
    search_.TableChanged();
    if (destinations_ != nullptr) destinations_->Reload(model_.ReadRows(*table_));
    if (itinerary_ != nullptr) itinerary_->TableChanged();
}

void TfrmKelmoran::ShowRow(int row) {
    table_->Go(row + 1);
    RefreshRecord();
}

void TfrmKelmoran::ShowFound(const TFound& found) {
    edRechercher_->setText(win1252::ToUnicode(found.pays));
    lastSearch_ = found.pays;
    ShowRow(found.row);
}

void TfrmKelmoran::createSuggestions(QWidget* central) {
    suggestions_ = new TSuggestionList(
        edRechercher_, central, [this]() -> const TNameFinder& { return search_.Finder(); },
        QStringLiteral("lstSuggestions"));
    connect(suggestions_, &TSuggestionList::Chosen, this, [this](const TFound& found) {
        ShowFound(found);
        edRechercher_->setFocus();
    });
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

void TfrmKelmoran::HideSuggestions() {
    if (suggestions_ != nullptr) suggestions_->Hide();
}

void TfrmKelmoran::Listedesdestinations1Click() {
    if (destinations_ == nullptr) {
        destinations_ = new TfrmDestinations(this, search_, model_);
        connect(destinations_, &TfrmDestinations::Chosen, this, [this](int row) {
            ShowRow(row);
            lastSearch_.reset();
            // The list may cover this window: bring the destination into view.
            raise();
            activateWindow();
        });
    }
    destinations_->Reload(model_.ReadRows(*table_));
    destinations_->show();
    destinations_->raise();
    destinations_->activateWindow();
}

void TfrmKelmoran::RefreshProvenance() {
    const bool shown = table_->GetPosition() > 0;
    const TProvenanceLine line =
        shown ? ProvenanceLine(TCountryTable::Provenance(
                                   model_.ReadRow(*table_, table_->GetPosition()), Today()),
                               QStringLiteral(" \u2013 "))
              : TProvenanceLine{};
    lblProvenance_->setToolTip(line.text.isEmpty()
                                   ? QString()
                                   : QStringLiteral("<p>") + line.text.toHtmlEscaped() +
                                         QStringLiteral("</p>"));
    lblProvenance_->setAccessibleDescription(line.text);
    QPalette palette = lblProvenance_->palette();
    palette.setColor(QPalette::WindowText, line.marked
                                               ? QColor(0xA0, 0x10, 0x10)
                                               : this->palette().color(QPalette::WindowText));
    lblProvenance_->setPalette(palette);
    QFont font = lblProvenance_->font();
    font.setBold(line.marked);
    lblProvenance_->setFont(font);
    // One line in the window; the whole text in the tooltip and for screen readers.
    lblProvenance_->setText(
        QFontMetrics(font).elidedText(line.text, Qt::ElideRight, lblProvenance_->width()));
    Provenancedeladestination1_->setEnabled(shown);
}

void TfrmKelmoran::Provenancedeladestination1Click() {
    if (table_->GetPosition() == 0) return;
    const TCountryRow row = model_.ReadRow(*table_, table_->GetPosition());
    const TProvenanceLine line =
        ProvenanceLine(TCountryTable::Provenance(row, Today()), QStringLiteral("\n"));
    TMessageBox::Show(this, win1252::ToUnicode(row.pays) + QStringLiteral("\n\n") + line.text,
                      Text(texts::kProvenanceTitle), TMessageBox::TKind::Information);
}

void TfrmKelmoran::CheckUpdate(bool startUp) {
    if (dataFile_.Unread()) return;
    if (!TUpdateDialog::Offer(this, *table_, startUp)) return;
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
        access.rows = [this] { return model_.ReadRows(*table_); };
        access.shown = [this] { return table_->GetData(TCountryTable::kPays); };
        itinerary_ = new TfrmItinerary(this, search_, std::move(access));
    }
    itinerary_->show();
    itinerary_->raise();
    itinerary_->activateWindow();
}

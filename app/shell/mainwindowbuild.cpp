#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include "about/about.h"
#include "app/search/suggestions.h"
#include "app/shell/correctiontexts.h"
#include "app/shell/alertstexts.h"
#include "app/shell/importtexts.h"
#include "app/shell/mainwindow.h"
#include "app/shell/mainwindowlayout.h"
#include "app/shell/texts.h"
#include "engine/mlbc.h"
#include "platform/accessibility.h"
#include "platform/formdescription.h"

// The window's builders: its actions, menus, toolbar, fields, status bar and components,
// each at the place app/shell/mainwindowlayout.h gives it.

namespace {

// A label's caption as the accessible name of its field: without the colon.
QString Caption(const QString& caption) {
    QString text = caption;
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text.trimmed();
}

}  // namespace

void TfrmKelmoran::createActions() {
    struct TCommand {
        QAction* TfrmKelmoran::*action;
        const char* name;
        TText caption;  // the hint stands in where there is no menu item
        TText hint;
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
        {&TfrmKelmoran::Importerduntableur1_, "Importerduntableur1", texts::kImportItem,
         texts::kImportHint, nullptr, &TfrmKelmoran::Importerduntableur1Click},
        {&TfrmKelmoran::Exporterpouruntableur1_, "Exporterpouruntableur1", texts::kExportItem,
         texts::kExportHint, nullptr, &TfrmKelmoran::Exporterpouruntableur1Click},
        {&TfrmKelmoran::AproposdeKelmorin1_, "AproposdeKelmorin1", texts::kAboutKelmorinItem,
         texts::kAboutKelmorinHint, nullptr, &TfrmKelmoran::Aproposde1Click},
        {&TfrmKelmoran::Modifierladestination1_, "Modifierladestination1", texts::kCorrectItem,
         texts::kCorrectHint, nullptr, &TfrmKelmoran::Modifierladestination1Click},
        {&TfrmKelmoran::Alertes1_, "Alertes1", texts::kAlertsItem, texts::kAlertsHint, nullptr,
         &TfrmKelmoran::Alertes1Click},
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

    const auto addMenu = [this, bar](const char* name, TText caption) {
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
    // Ours, after the original items.
    addSeparator(fichier, "N6");
    fichier->addAction(Importerduntableur1_);
    fichier->addAction(Exporterpouruntableur1_);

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
    // Ours, after the original items: the shown row corrected in place.
    addSeparator(edition, "N8");
    edition->addAction(Modifierladestination1_);

    QMenu* aide = addMenu("Aide1", texts::kHelpMenu);
    aide->addAction(Rubriquesdelaide1_);
    addSeparator(aide, "N4");
    aide->addAction(Aproposde1_);
    // Opening the menu is the help command; its first item adds nothing to that. The help
    // comes as the menu goes: opened under the menu, it took the keyboard from the desktop
    // while a screen reader stayed in the menu. An item's box comes over it.
    connect(aide, &QMenu::aboutToHide, this, [this] { RunCommand(&TfrmKelmoran::tlbtnHelpClick); });

    // Our own commands come after the original menus, which keep their places.
    QMenu* outils = addMenu("Outils1", texts::kToolsMenu);
    outils->addAction(Listedesdestinations1_);
    outils->addAction(Ficheduvoyageur1_);
    outils->addAction(Provenancedeladestination1_);
    outils->addAction(Alertes1_);
    outils->addSeparator()->setObjectName(QStringLiteral("N5"));
    outils->addAction(Miseajourdelatable1_);
    // The help menu opens the help as well: the About box alone, for the keyboard.
    outils->addSeparator()->setObjectName(QStringLiteral("N7"));
    outils->addAction(AproposdeKelmorin1_);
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
    accessibility::MarkValueField(result);
    result->setAccessibleName(Caption(caption));
    result->setAccessibleDescription(Text(texts::kResultDescription));
    QPalette palette = result->palette();
    palette.setColor(QPalette::Base, layout::kInactiveCaptionText);
    result->setPalette(palette);
    QWidget::setTabOrder(lastInTabOrder_, result);
    lastInTabOrder_ = result;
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
    lastInTabOrder_ = edRechercher_;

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
    // Reached by Tab after the fields, so that a screen reader reads its whole text.
    lblProvenance_->setFocusPolicy(Qt::TabFocus);
    lblProvenance_->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted; }"));
    QWidget::setTabOrder(lastInTabOrder_, lblProvenance_);
    lastInTabOrder_ = lblProvenance_;
}

void TfrmKelmoran::createFurtherPanel(QWidget* central) {
    // The advice fields without a fixed place, each followed by its details.
    struct TFurther {
        const std::string* field;
        QString caption;
        bool wide;
    };
    std::vector<TFurther> further;
    for (const TAdviceField& advice : model_.Advice()) {
        if (layout::FixedPlace(advice.field)) continue;
        const bool wide = !advice.details.empty();
        further.push_back({&advice.field, Text(advice.caption), wide});
        for (const TDetailField& detail : advice.details) {
            further.push_back({&detail.field, Text(detail.caption), true});
        }
    }
    // Then the destination's outbreak alerts, whatever the model.
    std::vector<bool> wide;
    for (const TFurther& field : further) wide.push_back(field.wide);
    wide.push_back(true);
    const std::vector<layout::TFurtherPlace> places = layout::FurtherPlaces(wide);
    const int lines = layout::FurtherLines(places);
    central->setFixedSize(layout::ClientSize(lines));
    QFrame* panel = layout::AddPanel(central, "Panel3", layout::FurtherPanel(lines));
    auto* group = new layout::TEtchedGroupBox(Text(texts::kFurtherGroup), panel);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(layout::FurtherGroup(lines));
    for (std::size_t i = 0; i < further.size(); ++i) {
        const std::string& field = *further[i].field;
        const std::string edit = "ed" + field;
        const std::string label = "lbl" + field;
        AddResult(group, edit.c_str(), label.c_str(), further[i].caption, places[i].label,
                  places[i].edit, field);
    }
    // Not a field of the table: never written, so read only even while editing.
    const layout::TFurtherPlace& alerts = places.back();
    QLabel* label =
        layout::AddLabel(group, "lblAlertes", Text(texts::kAlertsCaption), alerts.label);
    edAlertes_ = layout::AddEdit(group, "edAlertes", alerts.edit);
    accessibility::MarkValueField(edAlertes_);
    edAlertes_->setReadOnly(true);
    label->setBuddy(edAlertes_);
    edAlertes_->setAccessibleName(Caption(Text(texts::kAlertsCaption)));
    edAlertes_->setAccessibleDescription(Text(texts::kAlertsDescription));
    QPalette palette = edAlertes_->palette();
    palette.setColor(QPalette::Base, layout::kInactiveCaptionText);
    edAlertes_->setPalette(palette);
    QWidget::setTabOrder(lastInTabOrder_, edAlertes_);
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
    counterPanel_->setFixedWidth(layout::kCounterWidth);
    hintPanel_ = addPanel("StatusPanel1");
    hintPanel_->setText(Text(texts::kNotice));
    // Permanent items: a temporary status message could never hide them.
    // Shown only while the table is open read only.
    readOnlyPanel_ = addPanel("StatusPanel2");
    readOnlyPanel_->hide();
    // Shown only while alerts are past their review day.
    toRecheckPanel_ = addPanel("StatusPanel3");
    toRecheckPanel_->setStatusTip(Text(texts::kAlertsToRecheckHint));
    toRecheckPanel_->setAccessibleDescription(Text(texts::kAlertsToRecheckHint));
    toRecheckPanel_->hide();
    bar->addPermanentWidget(counterPanel_);
    bar->addPermanentWidget(readOnlyPanel_);
    bar->addPermanentWidget(toRecheckPanel_);
    bar->addPermanentWidget(hintPanel_, 1);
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

void TfrmKelmoran::createSuggestions(QWidget* central) {
    suggestions_ = new TSuggestionList(
        edRechercher_, central, [this]() -> const TNameFinder& { return search_.Finder(); },
        QStringLiteral("lstSuggestions"));
    connect(suggestions_, &TSuggestionList::Chosen, this, [this](const TFound& found) {
        if (!LeaveTyped()) return;
        ShowFound(found);
        edRechercher_->setFocus();
    });
}

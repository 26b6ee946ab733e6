#include "app/sheet/itinerary.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <set>

#include "app/search/destinationsearch.h"
#include "app/search/suggestions.h"
#include "app/sheet/decisionwords.h"
#include "app/sheet/freetexttexts.h"
#include "app/sheet/profilefiles.h"
#include "app/sheet/sheettexts.h"
#include "platform/accessibility.h"
#include "platform/filedialog.h"
#include "platform/language.h"
#include "platform/messagebox.h"
#include "platform/reason.h"
#include "platform/win1252.h"

namespace {

// An item keeps its PAYS byte for byte, whatever its caption.
constexpr int kPaysRole = Qt::UserRole;

// A caption as an accessible name: without its access key.
QString Plain(TText caption) {
    QString text = Text(caption);
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    return text.trimmed();
}

QPushButton* AddButton(QWidget* parent, const char* name, TText caption, TText description) {
    auto* button = new QPushButton(Text(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(Plain(caption));
    button->setAccessibleDescription(Text(description));
    // Enter belongs to the field; a button is pressed by Space or its access key.
    button->setAutoDefault(false);
    return button;
}

// The sheet is A4, drawn from the corner of the paper: the sheet keeps its own margins.
void SetUp(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(Text(texts::kSheetDocumentTitle));
    printer.setCreator(Text(texts::kTitle));
}

}  // namespace

TfrmItinerary::TfrmItinerary(QWidget* owner, TDestinationSearch& search, TTableAccess access)
    : QWidget(owner, Qt::Window), search_(search), access_(std::move(access)) {
    setObjectName(QStringLiteral("frmItineraire"));
    // A window with its title to a screen reader, not a plain pane.
    accessibility::MarkWindow(this);
    setWindowTitle(Text(texts::kItineraryTitle));
    resize(640, 760);

    auto* addLabel = new QLabel(Text(texts::kItineraryAddLabel), this);
    edEtape_ = new QLineEdit(this);
    edEtape_->setObjectName(QStringLiteral("edEtape"));
    edEtape_->setValidator(new TWin1252Validator(edEtape_));
    edEtape_->setAccessibleName(Text(texts::kItineraryAddName));
    edEtape_->setAccessibleDescription(Text(texts::kItineraryAddDescription));
    addLabel->setBuddy(edEtape_);
    btnAjouter_ = AddButton(this, "btnAjouter", texts::kItineraryAddButton,
                            texts::kItineraryAddButtonDescription);
    btnAjouterAffichee_ = AddButton(this, "btnAjouterAffichee", texts::kItineraryAddShown,
                                    texts::kItineraryAddShownDescription);

    auto* stopsLabel = new QLabel(Text(texts::kItineraryStopsLabel), this);
    lstEtapes_ = new QListWidget(this);
    lstEtapes_->setObjectName(QStringLiteral("lstEtapes"));
    lstEtapes_->setAccessibleName(Text(texts::kItineraryStopsName));
    lstEtapes_->setAccessibleDescription(Text(texts::kItineraryStopsDescription));
    lstEtapes_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstEtapes_->setDragDropMode(QAbstractItemView::InternalMove);
    lstEtapes_->setDefaultDropAction(Qt::MoveAction);
    stopsLabel->setBuddy(lstEtapes_);
    btnMonter_ = AddButton(this, "btnMonter", texts::kItineraryUp, texts::kItineraryUpDescription);
    btnDescendre_ =
        AddButton(this, "btnDescendre", texts::kItineraryDown, texts::kItineraryDownDescription);
    btnRetirer_ =
        AddButton(this, "btnRetirer", texts::kItineraryRemove, texts::kItineraryRemoveDescription);
    btnVider_ =
        AddButton(this, "btnVider", texts::kItineraryClear, texts::kItineraryClearDescription);

    auto* notesLabel = new QLabel(Text(texts::kItineraryNotesLabel), this);
    edNotes_ = new QPlainTextEdit(this);
    edNotes_->setObjectName(QStringLiteral("edNotes"));
    edNotes_->setAccessibleName(Text(texts::kItineraryNotesName));
    edNotes_->setAccessibleDescription(Text(texts::kItineraryNotesDescription));
    // Tab moves on, as everywhere else in the window.
    edNotes_->setTabChangesFocus(true);
    notesLabel->setBuddy(edNotes_);

    // The traveller: optional, and kept only in these fields.
    auto* profile = new QGroupBox(Text(texts::kProfileGroup), this);
    profile->setObjectName(QStringLiteral("grpVoyageur"));
    profile->setAccessibleDescription(Text(texts::kProfileDescription));
    const auto dayEdit = [profile](const char* name, TText accessibleName) {
        auto* edit = new QLineEdit(profile);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(Text(accessibleName));
        edit->setPlaceholderText(Text(texts::kProfileDayPlaceholder));
        edit->setMaxLength(10);
        return edit;
    };
    const auto numberBox = [profile](const char* name, TText accessibleName, int most) {
        auto* box = new QSpinBox(profile);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(Text(accessibleName));
        // The least value stands for "not given".
        box->setRange(0, most);
        box->setSpecialValueText(Text(texts::kProfileNoValue));
        return box;
    };
    const auto check = [profile](const char* name, TText caption) {
        auto* box = new QCheckBox(Text(caption), profile);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(Plain(caption));
        return box;
    };
    edNaissance_ = dayEdit("edNaissance", texts::kProfileBirthName);
    spAge_ = numberBox("spAge", texts::kProfileAgeName, 120);
    // 0 is "not given": an infant is given by its date of birth.
    spAge_->setMinimum(0);
    chkGrossesse_ = check("chkGrossesse", texts::kProfilePregnant);
    chkAllaitement_ = check("chkAllaitement", texts::kProfileBreastfeeding);
    chkImmunodepression_ = check("chkImmunodepression", texts::kProfileWeakImmunity);
    spPoids_ = numberBox("spPoids", texts::kProfileWeightName, 300);
    spDuree_ = numberBox("spDuree", texts::kProfileStayName, 3650);
    edDepart_ = dayEdit("edDepart", texts::kProfileDepartureName);
    edDepuis_ = new QLineEdit(profile);
    edDepuis_->setObjectName(QStringLiteral("edDepuis"));
    edDepuis_->setAccessibleName(Text(texts::kProfileOriginName));
    edDepuis_->setAccessibleDescription(Text(texts::kProfileOriginDescription));
    edDepuis_->setToolTip(Text(texts::kProfileOriginDescription));
    edDepuis_->setPlaceholderText(Text(texts::kSheetOriginDefault));
    auto* form = new QFormLayout;
    form->addRow(Text(texts::kProfileBirthLabel), edNaissance_);
    form->addRow(Text(texts::kProfileAgeLabel), spAge_);
    auto* states = new QHBoxLayout;
    for (QCheckBox* box : {chkGrossesse_, chkAllaitement_, chkImmunodepression_})
        states->addWidget(box);
    states->addStretch(1);
    form->addRow(states);
    form->addRow(Text(texts::kProfileWeightLabel), spPoids_);
    form->addRow(Text(texts::kProfileStayLabel), spDuree_);
    form->addRow(Text(texts::kProfileDepartureLabel), edDepart_);
    form->addRow(Text(texts::kProfileOriginLabel), edDepuis_);
    // The labels the form made carry the access keys: they give the focus to their field.
    for (QWidget* field : std::initializer_list<QWidget*>{edNaissance_, spAge_, spPoids_, spDuree_,
                                                          edDepart_, edDepuis_}) {
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) label->setBuddy(field);
    }
    edMisesEnGarde_ = new QPlainTextEdit(profile);
    edMisesEnGarde_->setObjectName(QStringLiteral("edMisesEnGarde"));
    edMisesEnGarde_->setAccessibleName(Text(texts::kProfileWarningsName));
    edMisesEnGarde_->setReadOnly(true);
    edMisesEnGarde_->setTabChangesFocus(true);
    // A caret, so that the arrows read it line by line.
    edMisesEnGarde_->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                             Qt::TextSelectableByMouse);
    auto* profileLayout = new QVBoxLayout(profile);
    profileLayout->addLayout(form);
    profileLayout->addWidget(edMisesEnGarde_, 1);
    edMisesEnGarde_->setMinimumHeight(edMisesEnGarde_->fontMetrics().lineSpacing() * 7);

    auto* languageLabel = new QLabel(Text(texts::kSheetLanguageLabel), this);
    cbLangue_ = new QComboBox(this);
    cbLangue_->setObjectName(QStringLiteral("cbLangue"));
    cbLangue_->setAccessibleName(Text(texts::kSheetLanguageName));
    cbLangue_->setAccessibleDescription(Text(texts::kSheetLanguageDescription));
    cbLangue_->setToolTip(Text(texts::kSheetLanguageDescription));
    // Each language in its own words, as the traveller who reads it would look for it.
    cbLangue_->addItem(QStringLiteral("Français"), QLocale::French);
    cbLangue_->addItem(QStringLiteral("English"), QLocale::English);
    // Until the practitioner says otherwise, the traveller reads the window's language.
    cbLangue_->setCurrentIndex(SpokenLanguage() == QLocale::English ? 1 : 0);
    // A screen reader takes a combo's value from its list's selected item, which Qt selects
    // only while the list is open: the chosen language stays selected in it (not current:
    // a current item would take a screen reader's focus).
    const auto selectChosen = [this] {
        cbLangue_->view()->selectionModel()->select(
            cbLangue_->model()->index(cbLangue_->currentIndex(), cbLangue_->modelColumn()),
            QItemSelectionModel::ClearAndSelect);
    };
    connect(cbLangue_, &QComboBox::currentIndexChanged, this, selectChosen);
    selectChosen();
    languageLabel->setBuddy(cbLangue_);

    btnApercu_ =
        AddButton(this, "btnApercu", texts::kItineraryPreview, texts::kItineraryPreviewDescription);
    btnImprimer_ =
        AddButton(this, "btnImprimer", texts::kItineraryPrint, texts::kItineraryPrintDescription);
    btnPdf_ = AddButton(this, "btnPdf", texts::kItineraryPdf, texts::kItineraryPdfDescription);
    btnFermer_ =
        AddButton(this, "btnFermer", texts::kItineraryClose, texts::kItineraryCloseDescription);
    lblEtat_ = new QLabel(Text(texts::kItineraryEmptyHint), this);
    lblEtat_->setObjectName(QStringLiteral("lblEtat"));

    auto* grid = new QGridLayout;
    grid->addWidget(addLabel, 0, 0);
    grid->addWidget(edEtape_, 0, 1);
    grid->addWidget(btnAjouter_, 0, 2);
    grid->addWidget(btnAjouterAffichee_, 1, 1, Qt::AlignLeft);
    grid->addWidget(stopsLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(lstEtapes_, 2, 1);
    auto* stopButtons = new QVBoxLayout;
    for (QPushButton* button : {btnMonter_, btnDescendre_, btnRetirer_, btnVider_}) {
        stopButtons->addWidget(button);
    }
    stopButtons->addStretch(1);
    grid->addLayout(stopButtons, 2, 2);
    grid->setRowStretch(2, 3);
    auto* sheetButtons = new QHBoxLayout;
    sheetButtons->addWidget(languageLabel);
    sheetButtons->addWidget(cbLangue_);
    for (QPushButton* button : {btnApercu_, btnImprimer_, btnPdf_}) sheetButtons->addWidget(button);
    sheetButtons->addStretch(1);
    sheetButtons->addWidget(btnFermer_);
    auto* layout = new QVBoxLayout(this);
    // The decisions are the longest thing the window shows: the traveller's group takes most
    // of the height.
    layout->addLayout(grid, 2);
    layout->addWidget(notesLabel);
    layout->addWidget(edNotes_, 1);
    layout->addWidget(profile, 6);
    layout->addWidget(lblEtat_);
    layout->addLayout(sheetButtons);

    // The suggestions fall over the list, under the field; made after the controls they
    // cover, so that they are drawn above them.
    suggestions_ = new TSuggestionList(
        edEtape_, this, [this]() -> const TNameFinder& { return search_.Finder(); },
        QStringLiteral("lstSuggestionsEtape"));
    connect(suggestions_, &TSuggestionList::Chosen, this, &TfrmItinerary::AddFound);
    edEtape_->installEventFilter(this);
    lstEtapes_->installEventFilter(this);

    connect(btnAjouter_, &QPushButton::clicked, this, &TfrmItinerary::AddTyped);
    connect(btnAjouterAffichee_, &QPushButton::clicked, this, &TfrmItinerary::AddShown);
    connect(btnMonter_, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(btnDescendre_, &QPushButton::clicked, this, [this] { Move(1); });
    connect(btnRetirer_, &QPushButton::clicked, this, &TfrmItinerary::RemoveCurrent);
    connect(btnVider_, &QPushButton::clicked, this, &TfrmItinerary::Clear);
    connect(btnApercu_, &QPushButton::clicked, this, &TfrmItinerary::Preview);
    connect(btnImprimer_, &QPushButton::clicked, this, &TfrmItinerary::Print);
    connect(btnPdf_, &QPushButton::clicked, this, &TfrmItinerary::AskPdf);
    connect(btnFermer_, &QPushButton::clicked, this, &QWidget::close);
    connect(edEtape_, &QLineEdit::textChanged, this, &TfrmItinerary::UpdateButtons);
    connect(edNotes_, &QPlainTextEdit::textChanged, this, &TfrmItinerary::UpdateButtons);
    connect(lstEtapes_, &QListWidget::currentRowChanged, this, &TfrmItinerary::UpdateButtons);
    for (QLineEdit* edit : {edNaissance_, edDepart_, edDepuis_})
        connect(edit, &QLineEdit::textChanged, this, &TfrmItinerary::RefreshWarnings);
    for (QSpinBox* box : {spAge_, spPoids_, spDuree_})
        connect(box, &QSpinBox::valueChanged, this, &TfrmItinerary::RefreshWarnings);
    for (QCheckBox* box : {chkGrossesse_, chkAllaitement_, chkImmunodepression_})
        connect(box, &QCheckBox::toggled, this, &TfrmItinerary::RefreshWarnings);
    // A drag ends with the items in their new places; the order is taken once it is over.
    connect(lstEtapes_->model(), &QAbstractItemModel::rowsMoved, this,
            &TfrmItinerary::TakeListOrder, Qt::QueuedConnection);
    connect(lstEtapes_->model(), &QAbstractItemModel::rowsInserted, this,
            &TfrmItinerary::TakeListOrder, Qt::QueuedConnection);

    QWidget* order[] = {edEtape_,
                        btnAjouter_,
                        btnAjouterAffichee_,
                        lstEtapes_,
                        btnMonter_,
                        btnDescendre_,
                        btnRetirer_,
                        btnVider_,
                        edNotes_,
                        edNaissance_,
                        spAge_,
                        chkGrossesse_,
                        chkAllaitement_,
                        chkImmunodepression_,
                        spPoids_,
                        spDuree_,
                        edDepart_,
                        edDepuis_,
                        edMisesEnGarde_,
                        cbLangue_,
                        btnApercu_,
                        btnImprimer_,
                        btnPdf_,
                        btnFermer_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    UpdateButtons();
    RefreshWarnings();
    edEtape_->setFocus();
}

TfrmItinerary::~TfrmItinerary() = default;

void TfrmItinerary::TableChanged() {
    Refresh(lstEtapes_->currentRow());
}

void TfrmItinerary::AddStop(const std::string& pays) {
    stops_.push_back(pays);
    Refresh(static_cast<int>(stops_.size()) - 1);
}

TSheetContent TfrmItinerary::Content() const {
    TSheetContent content{stops_, edNotes_->toPlainText(), QDate::currentDate(),
                          access_.alerts ? access_.alerts() : TAlerts{}};
    content.profile = Profile();
    content.origin = Origin().value_or(kMainlandFrance);
    content.language = static_cast<QLocale::Language>(cbLangue_->currentData().toInt());
    return content;
}

std::optional<std::string> TfrmItinerary::Origin(QString* problem) const {
    const QString typed = edDepuis_->text().trimmed();
    if (typed.isEmpty()) return std::string(kMainlandFrance);
    const std::string bytes = win1252::FromUnicode(typed).value_or(std::string());
    const TDestinationSearch::TLookup lookup = search_.Lookup(bytes);
    const std::vector<TCountryRow> rows = access_.rows();
    if (!lookup.matches.empty()) {
        const auto row = static_cast<std::size_t>(lookup.matches.front());
        if (row < rows.size()) return rows[row].pays;
    }
    if (problem != nullptr) *problem = Text(texts::kProfileOriginUnknown).arg(typed);
    return std::nullopt;
}

std::optional<TProfile> TfrmItinerary::Profile(QString* problem) const {
    const QDate today = QDate::currentDate();
    const TDay now{today.year(), today.month(), today.day()};
    const auto day = [problem](const QLineEdit* edit, TText error) -> std::optional<TDay> {
        TDayProblem why{};
        const std::optional<TDay> read =
            ParseProfileDay(win1252::FromUnicode(edit->text()).value_or(std::string()), why);
        if (!read && problem != nullptr) {
            *problem = Text(error).arg(edit->text().trimmed() + Text(TText{DayProblemText(why)}));
        }
        return read;
    };
    TProfile profile;
    bool given = false;
    if (!edNaissance_->text().trimmed().isEmpty()) {
        profile.birth = day(edNaissance_, texts::kProfileBirthError);
        if (!profile.birth) return std::nullopt;
        if (now < *profile.birth) {
            if (problem != nullptr) *problem = Text(texts::kProfileBirthFuture);
            return std::nullopt;
        }
        given = true;
    }
    if (spAge_->value() > 0) {
        profile.ageYears = spAge_->value();
        given = true;
    }
    profile.pregnant = chkGrossesse_->isChecked();
    profile.breastfeeding = chkAllaitement_->isChecked();
    profile.weakImmunity = chkImmunodepression_->isChecked();
    given = given || profile.pregnant || profile.breastfeeding || profile.weakImmunity;
    if (spPoids_->value() > 0) {
        profile.weightKg = spPoids_->value();
        given = true;
    }
    if (spDuree_->value() > 0) {
        profile.stayDays = spDuree_->value();
        given = true;
    }
    if (!edDepart_->text().trimmed().isEmpty()) {
        profile.departure = day(edDepart_, texts::kProfileDepartureError);
        if (!profile.departure) return std::nullopt;
        if (*profile.departure < now) {
            if (problem != nullptr) *problem = Text(texts::kProfileDeparturePast);
            return std::nullopt;
        }
        given = true;
    }
    if (!given) return std::nullopt;
    return profile;
}

std::optional<TSheetContent> TfrmItinerary::ReadyContent() {
    TSheetContent content = Content();
    QString problem;
    content.profile = Profile(&problem);
    if (problem.isEmpty()) {
        if (const std::optional<std::string> origin = Origin(&problem)) content.origin = *origin;
    }
    if (!problem.isEmpty()) {
        TMessageBox::Show(this, problem, Text(texts::kProfileTitle), TMessageBox::TKind::Stop);
        return std::nullopt;
    }
    // Read when a sheet is made, not at each key typed in the profile.
    if (content.language == QLocale::English) {
        content.englishNames = ReadEnglishNames();
        // Without its English a text is printed in French, marked: the sheet is still made.
        TEnglishTextsFile english = ReadEnglishTexts();
        if (!english.problem.isEmpty()) {
            TMessageBox::Show(this, english.problem, Text(texts::kEnglishTextsTitle),
                              TMessageBox::TKind::Information);
        }
        content.englishTexts = std::move(english.texts);
    }
    // The rules name the vaccines of an outbreak on any sheet; a traveller cannot do
    // without them.
    files_ = ReadProfileFiles();
    if (!files_->usable) {
        if (!content.profile) return content;
        TMessageBox::Show(this, files_->problem, Text(texts::kProfileTitle),
                          TMessageBox::TKind::Stop);
        return std::nullopt;
    }
    content.rules = files_->rules;
    content.schedules = files_->schedules;
    return content;
}

void TfrmItinerary::RefreshWarnings() {
    QString problem;
    TSheetContent content = Content();
    content.profile = Profile(&problem);
    if (problem.isEmpty()) Origin(&problem);
    QStringList lines;
    if (!problem.isEmpty()) {
        lines << problem;
    } else if (!content.profile) {
        lines << Text(texts::kProfileNone);
    } else {
        if (!files_) files_ = ReadProfileFiles();
        if (!files_->problem.isEmpty()) lines << files_->problem;
        if (files_->usable) {
            content.rules = files_->rules;
            content.schedules = files_->schedules;
            const std::vector<TCountryRow> rows = access_.rows();
            const QDate day = content.consultation;
            const TMerge merge =
                MergeItinerary(content.itinerary, rows, TDay{day.year(), day.month(), day.day()});
            const TDecisions decisions =
                SheetDecisions(content, rows, merge, TCountryTable::Standard());
            // The practitioner reads them in the window's language.
            static const std::map<std::string, std::string> kNoNames;
            const TDecisionWords words(SpokenLanguage(), kNoNames);
            lines << DecisionLines(decisions, words);
        }
    }
    edMisesEnGarde_->setPlainText(lines.join(QLatin1Char('\n')));

    // A day that does not read says so where it is typed.
    for (QLineEdit* edit : {edNaissance_, edDepart_}) {
        TDayProblem why{};
        const QString typed = edit->text().trimmed();
        const bool bad = !typed.isEmpty() &&
                         !ParseProfileDay(win1252::FromUnicode(typed).value_or(std::string()), why);
        accessibility::SetDescription(edit,
                                      bad ? typed + Text(TText{DayProblemText(why)}) : QString());
    }
    // A change to the warnings is silent in an unfocused box: what is new is announced, in
    // the window's language, once the window is there to be heard.
    QStringList added;
    for (const QString& line : lines) {
        if (!shownWarnings_.contains(line)) added << line;
    }
    shownWarnings_ = lines;
    if (isVisible() && !added.isEmpty()) accessibility::Announce(this, added.join(u'\n'));
}

void TfrmItinerary::ClearProfile() {
    edNaissance_->clear();
    spAge_->setValue(0);
    for (QCheckBox* box : {chkGrossesse_, chkAllaitement_, chkImmunodepression_})
        box->setChecked(false);
    spPoids_->setValue(0);
    spDuree_->setValue(0);
    edDepart_->clear();
    edDepuis_->clear();
}

void TfrmItinerary::AddFound(const TFound& found) {
    AddStop(found.pays);
    edEtape_->clear();
    edEtape_->setFocus();
}

void TfrmItinerary::AddTyped() {
    suggestions_->Hide();
    const std::string typed = win1252::FromUnicode(edEtape_->text()).value_or(std::string());
    if (FoldName(typed).empty()) {
        edEtape_->setFocus();
        return;
    }
    const TDestinationSearch::TLookup lookup = search_.Lookup(typed);
    if (!lookup.matches.empty()) {
        const std::vector<TCountryRow> rows = access_.rows();
        const auto row = static_cast<std::size_t>(lookup.matches.front());
        if (row < rows.size()) AddFound({lookup.matches.front(), rows[row].pays, {}});
        return;
    }
    // As the main window's search: say so, and offer the names it could have meant.
    const int chosen = TDestinationSearch::ChooseAlternative(this, typed, lookup.alternatives,
                                                             texts::kItineraryNotFoundChoose,
                                                             texts::kItineraryAddButton);
    if (chosen >= 0) {
        AddFound(lookup.alternatives[static_cast<std::size_t>(chosen)]);
    } else {
        edEtape_->setFocus();
    }
}

void TfrmItinerary::AddShown() {
    const std::string pays = access_.shown();
    if (pays.empty()) {
        TMessageBox::Show(this, Text(texts::kItineraryNoneShown), Text(texts::kItineraryTitle),
                          TMessageBox::TKind::Stop);
        return;
    }
    AddStop(pays);
}

void TfrmItinerary::Move(int by) {
    const int from = lstEtapes_->currentRow();
    const int to = from + by;
    if (from < 0 || to < 0 || to >= static_cast<int>(stops_.size())) return;
    std::swap(stops_[static_cast<std::size_t>(from)], stops_[static_cast<std::size_t>(to)]);
    Refresh(to);
}

void TfrmItinerary::RemoveCurrent() {
    const int current = lstEtapes_->currentRow();
    if (current < 0 || current >= static_cast<int>(stops_.size())) return;
    stops_.erase(stops_.begin() + current);
    // The next step takes the place, or the one before when the last went.
    Refresh(std::min(current, static_cast<int>(stops_.size()) - 1));
    if (stops_.empty()) edEtape_->setFocus();
}

void TfrmItinerary::Clear() {
    if (TMessageBox::Show(this, Text(texts::kItineraryClearQuestion), Text(texts::kAttentionTitle),
                          TMessageBox::TKind::Question) != TMessageBox::TAnswer::Yes) {
        return;
    }
    stops_.clear();
    edNotes_->clear();
    ClearProfile();
    Refresh(-1);
    edEtape_->setFocus();
}

void TfrmItinerary::Refresh(int current) {
    std::set<std::string> present;
    for (TCountryRow& row : access_.rows()) present.insert(std::move(row.pays));
    const QSignalBlocker blocker(lstEtapes_);
    lstEtapes_->clear();
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        const std::string& pays = stops_[i];
        QString caption = QString::number(i + 1) + QStringLiteral(". ") + win1252::ToUnicode(pays);
        const bool missing = present.count(pays) == 0;
        if (missing) caption += Text(texts::kItineraryMissing);
        auto* item = new QListWidgetItem(caption);
        item->setData(kPaysRole, QByteArray::fromStdString(pays));
        if (missing) {
            QFont font = item->font();
            font.setItalic(true);
            item->setFont(font);
        }
        lstEtapes_->addItem(item);
    }
    if (current >= 0 && current < lstEtapes_->count()) {
        lstEtapes_->setCurrentRow(current);
        lstEtapes_->scrollToItem(lstEtapes_->currentItem());
    }
    UpdateButtons();
    // The stops or the table changed: so may what the rules say of the traveller.
    RefreshWarnings();
}

void TfrmItinerary::TakeListOrder() {
    std::vector<std::string> order;
    for (int i = 0; i < lstEtapes_->count(); ++i) {
        order.push_back(lstEtapes_->item(i)->data(kPaysRole).toByteArray().toStdString());
    }
    // Our own refreshes come here too, with nothing changed.
    if (order == stops_ || order.size() != stops_.size()) return;
    stops_ = std::move(order);
    Refresh(lstEtapes_->currentRow());
}

void TfrmItinerary::UpdateButtons() {
    const bool any = !stops_.empty();
    const int current = lstEtapes_->currentRow();
    btnAjouter_->setEnabled(!edEtape_->text().trimmed().isEmpty());
    btnMonter_->setEnabled(current > 0);
    btnDescendre_->setEnabled(current >= 0 && current + 1 < static_cast<int>(stops_.size()));
    btnRetirer_->setEnabled(current >= 0);
    btnVider_->setEnabled(any || !edNotes_->toPlainText().isEmpty());
    for (QPushButton* button : {btnApercu_, btnImprimer_, btnPdf_}) button->setEnabled(any);
    lblEtat_->setVisible(!any);
}

void TfrmItinerary::Preview() {
    if (stops_.empty()) return;
    const std::optional<TSheetContent> content = ReadyContent();
    if (!content) return;
    const TSheet sheet(*content, access_.rows());
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgApercu"));
    dialog.setWindowTitle(Text(texts::kItineraryTitle));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&sheet](QPrinter* target) {
        sheet.Print(*target, target->fromPage(), target->toPage());
    });
    QSize size(760, 720);
    if (const QScreen* screen = this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    dialog.resize(size);
    dialog.exec();
}

void TfrmItinerary::Print() {
    if (stops_.empty()) return;
    const std::optional<TSheetContent> content = ReadyContent();
    if (!content) return;
    const TSheet sheet(*content, access_.rows());
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(Text(texts::kItineraryTitle));
    dialog.setMinMax(1, sheet.PageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    if (!sheet.Print(printer, printer.fromPage(), printer.toPage())) {
        TMessageBox::Show(this, Text(texts::kItineraryPrintError), Text(texts::kItineraryTitle),
                          TMessageBox::TKind::Stop);
    }
}

void TfrmItinerary::AskPdf() {
    // A profile that does not read is said before a file is chosen.
    if (stops_.empty() || !ReadyContent()) return;
    QString path = QFileDialog::getSaveFileName(
        this, Text(texts::kItineraryPdfTitle),
        QDir(TFileDialog::DocumentsFolder()).filePath(Text(texts::kItineraryPdfName)),
        Text(texts::kItineraryPdfFilter));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    SavePdf(path);
}

bool TfrmItinerary::SavePdf(const QString& path) {
    const std::optional<TSheetContent> content = ReadyContent();
    if (!content) return false;
    const TSheet sheet(*content, access_.rows());
    if (const std::error_code error = sheet.WritePdf(path)) {
        TMessageBox::Show(this, Text(texts::kSheetWriteError).arg(path, SystemReason(error)),
                          Text(texts::kFileErrorTitle), TMessageBox::TKind::Stop);
        return false;
    }
    accessibility::Announce(this, Text(texts::kSheetPdfSaved).arg(QDir::toNativeSeparators(path)));
    return true;
}

bool TfrmItinerary::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool plain = key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
    if (watched == edEtape_) {
        if (suggestions_->Key(key)) return true;
        if (plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
            AddTyped();
            return true;
        }
    } else if (watched == lstEtapes_) {
        if (plain && key.key() == Qt::Key_Delete) {
            RemoveCurrent();
            return true;
        }
        if (key.modifiers() == Qt::ControlModifier &&
            (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
            Move(key.key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmItinerary::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        // Whole on the screen, in its middle, however small the screen.
        if (const QScreen* screen = this->screen()) {
            const QRect available = screen->availableGeometry();
            resize(size().boundedTo(available.size() * 9 / 10));
            move(available.center() - rect().center());
        }
    }
    QWidget::showEvent(event);
}

void TfrmItinerary::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "app/shell/mainwindow.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <unordered_set>

#include "about/about.h"
#include "app/alerttext.h"
#include "app/search/destinationlist.h"
#include "app/search/searchtexts.h"
#include "app/search/suggestions.h"
#include "app/sheet/freetexttexts.h"
#include "app/sheet/itinerary.h"
#include "app/sheet/profilefiles.h"
#include "app/shell/alertstexts.h"
#include "app/shell/alertswindow.h"
#include "app/shell/application.h"
#include "app/shell/correctiondialog.h"
#include "app/shell/correctiontexts.h"
#include "app/shell/importtable.h"
#include "app/shell/mainwindowlayout.h"
#include "app/shell/provenanceline.h"
#include "app/shell/rowtexts.h"
#include "app/shell/rowview.h"
#include "app/shell/savetable.h"
#include "app/shell/texts.h"
#include "app/shell/wrappedtip.h"
#include "app/tableproblem.h"
#include "app/update/update.h"
#include "app/update/updatedialog.h"
#include "country/sources.h"
#include "engine/mlb2.h"
#include "platform/accessibility.h"
#include "platform/font.h"
#include "platform/hints.h"
#include "platform/messagebox.h"
#include "platform/reason.h"
#include "platform/win1252.h"

// The window's commands and what they show; its builders are in mainwindowbuild.cpp.

namespace {

constexpr char kHelpFile[] = "Kelmorin.chm";

// Text that marks a doubt the reader must see.
QColor MarkColor() {
    return {0xA0, 0x10, 0x10};
}

TDay Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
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
    // Taking the lock flushes its file to disk, which may wait on a busy disk: it is taken
    // while the controls are built, and waited for where the start needs it (AcquireLock).
    lockTaken_ = std::async(std::launch::async, [this] { return lock_.Acquire(); });
    setObjectName(QStringLiteral("frmKelmoran"));
    setWindowTitle(Text(texts::kTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/globe.png")));
    setStatusTip(Text(texts::kNotice));
    setFont(ClassicFont());
    accessibility::Install();

    auto* central = new QWidget(this);
    central->setFixedSize(layout::kClientSize);
    setCentralWidget(central);

    createActions();
    createMenus();
    createToolBar(central);
    createPanels(central);
    createFurtherPanel(central);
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

void TfrmKelmoran::Kelmorane() {
    connect(&THintTracker::Application(), &THintTracker::HintChanged, this,
            &TfrmKelmoran::ApplicationHint);
    table_ = std::make_unique<TMlb2>();
    AcquireLock();
    if (quitting_) return;
    const TDataFile::TLoadResult loaded =
        dataFile_.Load(*table_, readOnly_ ? TDataFile::TAccess::Read : TDataFile::TAccess::Write);
    if (loaded.state == TDataFile::TLoadState::Unreadable) {
        ReportFileError(texts::kDataReadError, loaded.reason);
    } else if (loaded.state == TDataFile::TLoadState::Refused && readOnly_) {
        TMessageBox::Show(this,
                          TableProblemText(QString::fromLatin1(TDataFile::kDataFile), loaded.check),
                          Text(texts::kFileErrorTitle), TMessageBox::TKind::Stop);
    }
    table_->GoFirst();
    RefreshRecord();
    // A table read as it should be is on screen before its backup is written (FinishStart).
    // One that reads thin or is refused is said first, as the window opens, and the backup
    // the table replaces is kept aside before that is said.
    if (loaded.thin != TDataFile::TThin::None || loaded.state == TDataFile::TLoadState::Refused) {
        WriteBackup();
    } else {
        backupPending_ = true;
    }
    if (loaded.thin != TDataFile::TThin::None) ReportThinTable(loaded);
    // After the backup, which keeps the table as last read until the next start.
    if (loaded.state == TDataFile::TLoadState::Refused && !readOnly_ &&
        OfferImportAtStart(this, dataFile_, *table_, model_, loaded.check)) {
        TableChanged();
        table_->GoFirst();
        RefreshRecord();
    }
    if (const QString message = search_.ReadOtherNames(); !message.isEmpty()) {
        TMessageBox::Show(this, message, Text(texts::kOtherNamesTitle), TMessageBox::TKind::Stop);
    }
    ReadAlerts();
    startPending_ = true;
}

void TfrmKelmoran::FinishStart() {
    if (!startPending_) return;
    startPending_ = false;
    if (backupPending_) {
        backupPending_ = false;
        WriteBackup();
    }
    if (!readOnly_) CheckUpdate(true);
}

void TfrmKelmoran::WriteBackup() {
    if (const std::error_code error = dataFile_.WriteBackup(*table_)) {
        ReportFileError(texts::kBackupWriteError, error);
    }
}

void TfrmKelmoran::ReportThinTable(const TDataFile::TLoadResult& loaded) {
    QString text;
    switch (loaded.thin) {
        case TDataFile::TThin::Empty:
            text = Text(texts::kTableEmpty);
            break;
        case TDataFile::TThin::Fewer:
            text = Text(texts::kThinFewer)
                       .arg(QString::number(loaded.rows), QString::number(loaded.backupRows));
            break;
        case TDataFile::TThin::Cut:
            text = Text(texts::kThinCut);
            break;
        case TDataFile::TThin::Short:
            text = Text(texts::kThinShort)
                       .arg(QString::number(loaded.check.shortLine),
                            QString::number(loaded.check.shortValues),
                            QString::number(loaded.check.names));
            break;
        case TDataFile::TThin::None:
            return;
    }
    if (!dataFile_.BackupCopy().empty())
        text += Text(texts::kThinBackupKept).arg(QString::fromStdString(dataFile_.BackupCopy()));
    TMessageBox::Show(this, text, Text(texts::kThinTitle), TMessageBox::TKind::Stop);
}

void TfrmKelmoran::ReadAlerts() {
    // A writer first takes a new release's alerts; a reader writes nothing.
    if (!readOnly_) {
        const TAlertsUpdate update = UpdateAlerts();
        if (update.reason) {
            TMessageBox::Show(this,
                              Text(texts::kAlertsUpdateFailed).arg(SystemReason(update.reason)),
                              Text(texts::kAlertsTitle), TMessageBox::TKind::Stop);
        } else if (update.merge.added > 0 || update.merge.removed > 0 || update.merge.kept > 0) {
            QString text = Text(texts::kAlertsUpdated)
                               .arg(QString::number(update.merge.added),
                                    QString::number(update.merge.removed));
            // The release says something of an alert the practitioner keeps their own way.
            if (update.merge.kept > 0)
                text += Text(texts::kAlertsKeptTheirs).arg(QString::number(update.merge.kept));
            TMessageBox::Show(this, text, Text(texts::kAlertsTitle),
                              TMessageBox::TKind::Information);
        }
        // The traveller's rules follow the release the same way.
        const TProfileFilesUpdate rules = UpdateProfileFiles();
        const auto count = [&rules](int TKeyedMerge::*field) {
            return QString::number(rules.rules.*field + rules.schedules.*field);
        };
        if (rules.reason) {
            TMessageBox::Show(this,
                              Text(texts::kProfileFilesUpdateFailed)
                                  .arg(QString::fromLatin1(rules.file), SystemReason(rules.reason)),
                              Text(texts::kProfileFilesTitle), TMessageBox::TKind::Stop);
        } else if (rules.rules.changed || rules.schedules.changed) {
            TMessageBox::Show(this,
                              Text(texts::kProfileFilesUpdated)
                                  .arg(count(&TKeyedMerge::added), count(&TKeyedMerge::updated),
                                       count(&TKeyedMerge::kept), count(&TKeyedMerge::removed)),
                              Text(texts::kProfileFilesTitle), TMessageBox::TKind::Information);
        }
        // And the English of the table's texts for the English sheet.
        const TEnglishTextsUpdate english = UpdateEnglishTexts();
        const TKeyedMerge& merged = english.merge;
        if (english.reason) {
            TMessageBox::Show(
                this, Text(texts::kEnglishTextsUpdateFailed).arg(SystemReason(english.reason)),
                Text(texts::kEnglishTextsTitle), TMessageBox::TKind::Stop);
        } else if (merged.changed) {
            TMessageBox::Show(
                this,
                Text(texts::kEnglishTextsUpdated)
                    .arg(QString::number(merged.added), QString::number(merged.updated),
                         QString::number(merged.kept), QString::number(merged.removed)),
                Text(texts::kEnglishTextsTitle), TMessageBox::TKind::Information);
        }
    }
    std::error_code reason;
    alerts_ = LoadAlertsFile(kAlertsFile, reason);
    std::vector<int> unknown;
    const int column = FieldColumn(*table_, TCountryTable::kPays);
    // One pass over the rows, whatever the number of alerts: a table may be very long.
    std::unordered_set<std::string> pays;
    for (int row = 1; column != 0 && !alerts_.alerts.empty() && row <= table_->RowCount(); ++row)
        pays.insert(table_->GetDataByIndex(column, row));
    for (const TAlert& alert : alerts_.alerts) {
        if (pays.count(alert.pays) == 0) unknown.push_back(alert.line);
    }
    if (const QString message = AlertsMessage(alerts_, reason, unknown); !message.isEmpty()) {
        TMessageBox::Show(this, message, Text(texts::kAlertsTitle), TMessageBox::TKind::Stop);
    }
    RefreshAlerts();
    RefreshToRecheck();
}

void TfrmKelmoran::RefreshToRecheck() {
    const int count = alerts_.ToRecheck(Today());
    toRecheckPanel_->setText(Text(texts::kAlertsToRecheckPanel).arg(QString::number(count)));
    toRecheckPanel_->setAccessibleName(toRecheckPanel_->text());
    // Only while it is shown: the window's own controls show no tooltip otherwise.
    toRecheckPanel_->setToolTip(count > 0 ? Text(texts::kAlertsToRecheckHint) : QString());
    toRecheckPanel_->setVisible(count > 0);
}

void TfrmKelmoran::RefreshAlerts() {
    if (edAlertes_ == nullptr) return;
    const std::vector<const TAlert*> alerts = alerts_.Of(table_->GetData(TCountryTable::kPays));
    QStringList lines;
    QStringList details;
    for (const TAlert* alert : alerts) {
        lines << AlertLine(*alert, Today());
        details << AlertDetail(*alert, Today());
    }
    edAlertes_->setText(alerts.empty() || table_->RowCount() == 0
                            ? Text(texts::kNoAlert)
                            : lines.join(QStringLiteral(" ; ")));
    edAlertes_->setCursorPosition(0);
    // Texts from a file: never taken for markup, and wrapped to stay on the screen.
    edAlertes_->setToolTip(WrappedToolTip(details.join(QLatin1Char('\n'))));
    // An alert is a doubt the reader must see, as the provenance's marks.
    QPalette palette = edAlertes_->palette();
    palette.setColor(QPalette::Text,
                     alerts.empty() ? this->palette().color(QPalette::Text) : MarkColor());
    edAlertes_->setPalette(palette);
}

void TfrmKelmoran::AcquireLock() {
    switch (lockTaken_.get()) {
        case TDataLock::TState::Held:
            return;
        case TDataLock::TState::HeldElsewhere:
        case TDataLock::TState::Unreadable:
            if (TMessageBox::Ask(this, lock_.TakeOverQuestion(), Text(texts::kLockTitle),
                                 Text(texts::kLockTakeOver),
                                 Text(texts::kLockLeave)) == TMessageBox::TAnswer::Yes &&
                lock_.TakeOver()) {
                return;
            }
            [[fallthrough]];
        case TDataLock::TState::HeldByOther:
            if (TMessageBox::Ask(this, lock_.HeldMessage(), Text(texts::kLockTitle),
                                 Text(texts::kLockReadOnly),
                                 Text(texts::kLockQuit)) == TMessageBox::TAnswer::No) {
                quitting_ = true;
                return;
            }
            break;
        case TDataLock::TState::Failed:
            TMessageBox::Show(this, Text(texts::kLockFailed), Text(texts::kLockTitle),
                              TMessageBox::TKind::Stop);
            break;
    }
    EnterReadOnly();
}

void TfrmKelmoran::EnterReadOnly() {
    readOnly_ = true;
    for (QAction* action : {Ecriresurlatable1_, Ajouterenregistrement1_, Retirerenregistrement1_,
                            Miseajourdelatable1_, Importerduntableur1_, Modifierladestination1_}) {
        action->setEnabled(false);
        action->setStatusTip(Text(texts::kReadOnlyHint));
        action->setToolTip(Text(texts::kReadOnlyHint));
    }
    tlbtnEditer_->setEnabled(false);
    readOnlyPanel_->setText(Text(texts::kReadOnlyPanel));
    readOnlyPanel_->setToolTip(Text(texts::kReadOnlyHint));
    readOnlyPanel_->setAccessibleDescription(Text(texts::kReadOnlyHint));
    readOnlyPanel_->show();
}

void TfrmKelmoran::FormDestroy() {
    // Freed unsaved: the data file holds what the last change wrote.
    table_.reset();
    if (htmlHelp_ != nullptr) htmlHelp_(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

void TfrmKelmoran::ReportFileError(TText message, const std::error_code& error) {
    TMessageBox::Show(this, Text(message).arg(SystemReason(error)), Text(texts::kFileErrorTitle),
                      TMessageBox::TKind::Stop);
}

void TfrmKelmoran::RefreshRecord() {
    const bool shown = table_->GetPosition() > 0;
    const TCountryRow row = shown ? model_.ReadRow(*table_, table_->GetPosition()) : TCountryRow{};
    const TProvenance provenance = shown ? model_.Provenance(row, Today()) : TProvenance{};
    const bool stale = shown && TCountryTable::Stale(row, Today());
    for (const TResult& result : results_) {
        // A doubt is said in the field it concerns, where a screen reader reads the value.
        QString description = Text(texts::kResultDescription);
        if (const int index = model_.OwnerIndex(result.field); shown && index >= 0) {
            if (model_.Unconfirmed(row, index)) description += Text(texts::kValueToConfirm);
            if (provenance.values.at(static_cast<std::size_t>(index)).old)
                description += Text(texts::kValueOldSource);
        }
        if (stale) description += Text(texts::kAnnounceStale);
        accessibility::SetDescription(result.edit, description);
        const QString value = win1252::ToUnicode(table_->GetData(result.field));
        result.edit->setText(value);
        // Show a long value from its beginning, and whole in the tooltip when it is cut.
        result.edit->setCursorPosition(0);
        const bool cut = result.edit->fontMetrics().horizontalAdvance(value) >
                         result.edit->contentsRect().width() - 6;
        result.edit->setToolTip(cut ? WrappedToolTip(value) : QString());
    }
    RefreshProvenance(provenance);
    RefreshAlerts();
    Modifierladestination1_->setEnabled(shown && !readOnly_);
    // An open view of every field follows the shown row.
    if (provenance_ != nullptr && provenance_->isVisible()) RefreshRowFields();
    counterPanel_->setText(Text(texts::kRecordCounter) + QString::number(table_->GetPosition()) +
                           QLatin1Char('/') + QString::number(table_->RowCount()));
    FitCounter();
    accessibility::Announce(this, ShownAnnouncement());
}

void TfrmKelmoran::FitCounter() {
    // The longest counter the table gives: its row count twice.
    const QString rows = QString::number(table_->RowCount());
    const QString longest = Text(texts::kRecordCounter) + rows + QLatin1Char('/') + rows;
    const int needed = counterPanel_->fontMetrics().horizontalAdvance(longest) +
                       2 * counterPanel_->frameWidth() + counterPanel_->indent() + 4;
    counterPanel_->setFixedWidth(std::max(layout::kCounterWidth, needed));
}

QString TfrmKelmoran::ShownAnnouncement() const {
    const int position = table_->GetPosition();
    if (position == 0) return Text(texts::kAnnounceEmpty);
    const TCountryRow row = model_.ReadRow(*table_, position);
    QString text = Text(texts::kAnnounceShown)
                       .arg(win1252::ToUnicode(row.pays), QString::number(position),
                            QString::number(table_->RowCount()));
    QStringList doubtful;
    for (const TResult& result : results_) {
        // Named as the field is named to the screen reader.
        const int index = model_.AdviceIndex(result.field);
        if (index >= 0 && model_.Unconfirmed(row, index)) doubtful << result.edit->accessibleName();
    }
    if (!doubtful.isEmpty())
        text += Text(texts::kAnnounceToConfirm).arg(doubtful.join(QStringLiteral(", ")));
    if (TCountryTable::Stale(row, Today())) text += Text(texts::kAnnounceStale);
    return text;
}

void TfrmKelmoran::SetEditState(bool editing) {
    if (readOnly_) return;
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
        // A window the window system has not drawn yet (covered from the start) still finishes
        // its start, a moment later.
        if (startPending_) QTimer::singleShot(1000, this, &TfrmKelmoran::FinishStart);
    }
    QMainWindow::showEvent(event);
}

void TfrmKelmoran::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Once this first frame is out, the rest of the start has nothing left to hold up.
    if (startPending_) {
        QMetaObject::invokeMethod(this, &TfrmKelmoran::FinishStart, Qt::QueuedConnection);
    }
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
    if (!LeaveTyped()) return;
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
        const TDestinationSearch::TLookup lookup = search_.Lookup(typed);
        const TSearchStep step = NextMatch(lookup.matches, table_->Cursor(), fresh);
        // Both show a row anew: what was typed in the fields would go.
        const bool shows = step.kind != TSearchStep::TKind::NotFound;
        if (shows && !LeaveTyped()) {
            edRechercher_->setFocus();
            return;
        }
        lastSearch_ = typed;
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
                if (chosen >= 0) {
                    if (LeaveTyped())
                        ShowFound(lookup.alternatives[static_cast<std::size_t>(chosen)]);
                } else {
                    edRechercher_->setFocus();
                    accessibility::Announce(
                        this, Text(texts::kAnnounceNotFound).arg(typedText) + ShownAnnouncement());
                }
                break;
            }
        }
    }
    edRechercher_->setFocus();
}

void TfrmKelmoran::tlbtnFirstClick() {
    if (!LeaveTyped()) return;
    table_->GoFirst();
    RefreshRecord();
}

void TfrmKelmoran::tlbtnPrevClick() {
    if (!LeaveTyped()) return;
    table_->GoPrevious();
    RefreshRecord();
}

void TfrmKelmoran::tlbtnNextClick() {
    if (!LeaveTyped()) return;
    table_->GoNext();
    RefreshRecord();
}

void TfrmKelmoran::tlbtnLastClick() {
    if (!LeaveTyped()) return;
    table_->GoLast();
    RefreshRecord();
}

void TfrmKelmoran::tlbtnEditerClick() {
    SetEditState(true);
    results_.front().edit->setFocus();
    accessibility::Announce(this, Text(texts::kAnnounceEditing) + ShownAnnouncement());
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
    const std::string added = table_->GetData(TCountryTable::kPays);
    TableChanged();
    SaveData();
    ShowLast(added);
    RefreshRecord();
    SetEditState(false);
    results_.front().edit->setFocus();
    accessibility::Announce(this, Text(texts::kAnnounceAdded) + ShownAnnouncement());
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
    accessibility::Announce(this, Text(texts::kAnnounceRemoved) + ShownAnnouncement());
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

bool TfrmKelmoran::Confirm(TText question) {
    return TMessageBox::Show(this, Text(question), Text(texts::kAttentionTitle),
                             TMessageBox::TKind::Question) == TMessageBox::TAnswer::Yes;
}

void TfrmKelmoran::SaveData() {
    if (SaveTable(this, dataFile_, *table_, model_)) TableChanged();
}

void TfrmKelmoran::ShowLast(const std::string& pays) {
    const int column = FieldColumn(*table_, TCountryTable::kPays);
    for (int row = table_->RowCount(); column != 0 && row >= 1; --row) {
        if (table_->GetDataByIndex(column, row) == pays) {
            table_->Go(row);
            return;
        }
    }
    table_->GoLast();
}

void TfrmKelmoran::tlbtnHelpClick() {
    // The desktop owns the help window, so that it stays open beside this one.
    if (htmlHelp_ == nullptr) return;
    QWidget* help = htmlHelp_(nullptr, kHelpFile, HH_DISPLAY_TOPIC, 0);
    // The menu bar holds the focus only while it is used from the keyboard.
    if (focusWidget() != menuBar()) focusBeforeHelp_ = focusWidget();
    if (help == nullptr || help == help_) return;
    help_ = help;
    // Closed, the help gives the keyboard back here, not to whatever window the desktop
    // picks: a screen reader follows the keyboard only within the window it is told of.
    connect(help, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            QWidget* back = QApplication::activeModalWidget();
            if (back == nullptr) back = this;
            if (!back->isVisible()) return;
            // Left from the help menu, the menu bar keeps a focus no reader can tell of.
            if (back == this && (focusWidget() == nullptr || focusWidget() == menuBar())) {
                QWidget* before =
                    focusBeforeHelp_ != nullptr ? focusBeforeHelp_.data() : edRechercher_;
                before->setFocus(Qt::OtherFocusReason);
            }
            back->raise();
            back->activateWindow();
        });
    });
}

void TfrmKelmoran::tlbtnQuitterClick() {
    if (!LeaveUnsaved()) return;
    QCoreApplication::quit();
}

bool TfrmKelmoran::LeaveUnsaved() {
    const bool typed = FieldsDiffer();
    if (!dataFile_.Unsaved()) return !typed || LeaveTyped();
    // Both at once: one question, whose default keeps the typed text.
    return TMessageBox::Ask(this, Text(typed ? texts::kQuitUnsavedTyped : texts::kQuitUnsaved),
                            Text(texts::kFileErrorTitle), Text(texts::kQuitUnsavedYes),
                            Text(texts::kQuitUnsavedNo),
                            typed ? TMessageBox::TAnswer::No : TMessageBox::TAnswer::Yes) ==
           TMessageBox::TAnswer::Yes;
}

bool TfrmKelmoran::FieldsDiffer() const {
    if (table_ == nullptr) return false;
    for (const TResult& result : results_) {
        if (result.edit->isReadOnly()) continue;
        if (result.edit->text() != win1252::ToUnicode(table_->GetData(result.field))) return true;
    }
    return false;
}

bool TfrmKelmoran::LeaveTyped() {
    if (!FieldsDiffer()) return true;
    return TMessageBox::Show(this, Text(texts::kAbandonTyped), Text(texts::kAttentionTitle),
                             TMessageBox::TKind::Question,
                             TMessageBox::TAnswer::No) == TMessageBox::TAnswer::Yes;
}

void TfrmKelmoran::Aproposde1Click() {
    if (AboutBox1_ != nullptr) AboutBox1_->Execute();
}

void TfrmKelmoran::closeEvent(QCloseEvent* event) {
    if (!LeaveUnsaved()) {
        event->ignore();
        return;
    }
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
            if (!LeaveTyped()) return;
            ShowRow(row);
            // The search field names what is shown; searching it again starts afresh.
            edRechercher_->setText(win1252::ToUnicode(table_->GetData(TCountryTable::kPays)));
            lastSearch_.reset();
            edRechercher_->setFocus();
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

void TfrmKelmoran::RefreshProvenance(const TProvenance& provenance) {
    const bool shown = table_->GetPosition() > 0;
    const TProvenanceLine line =
        shown ? ProvenanceLine(provenance, model_, QStringLiteral(" \u2013 ")) : TProvenanceLine{};
    // The tooltip one part a line: a value's sources are read down, not across the screen.
    lblProvenance_->setToolTip(
        shown ? WrappedToolTip(ProvenanceLine(provenance, model_, QStringLiteral("\n")).text)
              : QString());
    accessibility::SetDescription(lblProvenance_, line.text);
    lblProvenance_->setAccessibleName(shown ? Text(texts::kProvenanceSpoken).arg(line.text)
                                            : Text(texts::kProvenanceName));
    QPalette palette = lblProvenance_->palette();
    palette.setColor(QPalette::WindowText,
                     line.marked ? MarkColor() : this->palette().color(QPalette::WindowText));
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
    if (provenance_ == nullptr) provenance_ = new TfrmProvenance(this);
    RefreshRowFields();
    provenance_->Open();
}

void TfrmKelmoran::RefreshRowFields() {
    if (provenance_ == nullptr || table_->GetPosition() == 0) return;
    const QString pays = win1252::ToUnicode(table_->GetData(TCountryTable::kPays));
    provenance_->Set(Text(texts::kRowFieldsTitle).arg(pays),
                     RowFieldsHtml(*table_, table_->GetPosition(), model_, alerts_,
                                   ReadEnglishNames(), Today()));
}

void TfrmKelmoran::CheckUpdate(bool startUp) {
    if (dataFile_.Unread() || readOnly_) return;
    // The update writes the table whole: never over changes it has not seen.
    if (dataFile_.ChangedOnDisk()) {
        TMessageBox::Show(this, Text(texts::kUpdateDiskChanged), Text(texts::kFileErrorTitle),
                          TMessageBox::TKind::Stop);
        return;
    }
    if (!TUpdateDialog::Offer(this, *table_, startUp, [this] { return dataFile_.KeepAsFound(); }))
        return;
    dataFile_.Adopt(*table_);
    TableChanged();
    table_->GoFirst();
    RefreshRecord();
}

void TfrmKelmoran::Miseajourdelatable1Click() {
    if (!LeaveTyped()) return;
    CheckUpdate(false);
}

void TfrmKelmoran::Importerduntableur1Click() {
    if (readOnly_ || !LeaveTyped() || !ImportTable(this, dataFile_, *table_, model_)) return;
    TableChanged();
    table_->GoFirst();
    RefreshRecord();
    SetEditState(false);
}

void TfrmKelmoran::Exporterpouruntableur1Click() {
    ExportTable(this, *table_);
}

void TfrmKelmoran::Alertes1Click() {
    if (alertsWindow_ == nullptr) {
        TfrmAlerts::TAccess access;
        access.destinations = [this] {
            std::vector<std::string> pays;
            for (const TCountryRow& row : model_.ReadRows(*table_)) pays.push_back(row.pays);
            return pays;
        };
        access.shown = [this] { return table_->GetData(TCountryTable::kPays); };
        access.readOnly = readOnly_;
        alertsWindow_ = new TfrmAlerts(this, std::move(access));
        connect(alertsWindow_, &TfrmAlerts::Changed, this, [this] {
            alerts_ = alertsWindow_->Alerts();
            RefreshAlerts();
            RefreshToRecheck();
            if (provenance_ != nullptr && provenance_->isVisible()) RefreshRowFields();
        });
    } else {
        alertsWindow_->Reload();
    }
    alertsWindow_->show();
    alertsWindow_->raise();
    alertsWindow_->activateWindow();
}

void TfrmKelmoran::Ficheduvoyageur1Click() {
    if (itinerary_ == nullptr) {
        TfrmItinerary::TTableAccess access;
        access.rows = [this] { return model_.ReadRows(*table_); };
        access.shown = [this] { return table_->GetData(TCountryTable::kPays); };
        access.alerts = [this] { return alerts_; };
        itinerary_ = new TfrmItinerary(this, search_, std::move(access));
    }
    itinerary_->show();
    itinerary_->raise();
    itinerary_->activateWindow();
}

void TfrmKelmoran::Modifierladestination1Click() {
    if (readOnly_ || table_->GetPosition() == 0 || !LeaveTyped()) return;
    // The fields show the row again: the dialog starts from what the table holds.
    RefreshRecord();
    std::vector<TfrmCorrection::TField> fields;
    for (const TResult& result : results_) {
        // The advice and their details; the destination's name stays as it is.
        const int index = model_.OwnerIndex(result.field);
        if (index < 0) continue;
        TfrmCorrection::TField field;
        field.field = result.field;
        field.name = result.edit->accessibleName();
        field.value = table_->GetData(result.field);
        const TAdviceField& advice = model_.Advice()[static_cast<std::size_t>(index)];
        if (advice.field == result.field) {
            field.caption = Text(advice.caption);
            field.vocabulary = &advice.vocabulary;
        }
        for (const TDetailField& detail : advice.details) {
            if (detail.field == result.field) field.caption = Text(detail.caption);
        }
        fields.push_back(std::move(field));
    }
    auto* dialog =
        new TfrmCorrection(this, table_->GetData(TCountryTable::kPays), std::move(fields),
                           [this](const TfrmCorrection::TChanges& changes) {
                               // As for a command: an error ends the correction and is shown.
                               try {
                                   Correct(changes);
                               } catch (const std::exception& error) {
                                   ReportCommandError(this, error);
                               }
                           });
    dialog->open();
}

void TfrmKelmoran::Correct(const std::vector<std::pair<std::string, std::string>>& changes) {
    const int position = table_->GetPosition();
    if (position == 0) return;
    const std::string pays = table_->GetData(TCountryTable::kPays);
    AddMissingFields();
    // Without them a correction could not say where its values come from.
    for (const char* field : {TCountryTable::kChecked, TCountryTable::kSources}) {
        if (FieldColumn(*table_, field) == 0) table_->AddField(field);
    }
    table_->Go(position);
    const TDay today = Today();
    std::string sources = table_->GetData(TCountryTable::kSources);
    for (const auto& [field, value] : changes) {
        table_->SetData(field, value);
        sources = WithLocalEntry(sources, field, today);
    }
    table_->SetData(TCountryTable::kSources, sources);
    table_->SetData(TCountryTable::kChecked,
                    QDate::currentDate().toString(Qt::ISODate).toStdString());
    TableChanged();
    SaveData();
    // A merge with the file on disk rebuilds the table: find the row again.
    const int column = FieldColumn(*table_, TCountryTable::kPays);
    int shown = position;
    if (position > table_->RowCount() || table_->GetDataByIndex(column, position) != pays) {
        for (shown = 1; shown < table_->RowCount(); ++shown) {
            if (table_->GetDataByIndex(column, shown) == pays) break;
        }
    }
    table_->Go(shown);
    RefreshRecord();
    accessibility::Announce(this, Text(texts::kAnnounceCorrected) + ShownAnnouncement());
}

#include "app/shell/alertswindow.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/alerttext.h"
#include "app/shell/alertstexts.h"
#include "app/shell/texts.h"
#include "app/shell/wrappedtip.h"
#include "platform/accessibility.h"
#include "platform/messagebox.h"
#include "platform/reason.h"
#include "platform/win1252.h"

namespace {

TDay DayOf(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

TDay Today() {
    return DayOf(QDate::currentDate());
}

QColor MarkColor() {
    return {0xA0, 0x10, 0x10};
}

enum TColumn { kDestination, kDisease, kSituation, kSince, kReview, kState, kSources, kNote };

// The form's controls, named so that tests find them.
struct TFormControls {
    QComboBox* destination = nullptr;
    QComboBox* disease = nullptr;
    QComboBox* situation = nullptr;
    QLineEdit* source = nullptr;
    QDateEdit* sourceDay = nullptr;
    QDateEdit* review = nullptr;
    QLineEdit* note = nullptr;
};

QComboBox* AddCombo(QDialog* dialog, const char* name, const QStringList& items) {
    auto* combo = new QComboBox(dialog);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->lineEdit()->setValidator(new TWin1252Validator(combo));
    return combo;
}

QLineEdit* AddLine(QDialog* dialog, const char* name) {
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(new TWin1252Validator(edit));
    return edit;
}

QDateEdit* AddDay(QDialog* dialog, const char* name, const QDate& date) {
    auto* edit = new QDateEdit(date, dialog);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

void AddRow(QFormLayout* form, TText caption, QWidget* field, TText description = {nullptr}) {
    auto* label = new QLabel(Text(caption), form->parentWidget());
    label->setBuddy(field);
    QString name = Text(caption).remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    field->setAccessibleName(name.trimmed());
    if (description.source != nullptr) field->setAccessibleDescription(Text(description));
    form->addRow(label, field);
}

// Returns the text of a field as the file holds it, trimmed; nothing when it cannot be held
// (a ";"), after saying so.
std::optional<std::string> FieldBytes(QWidget* owner, const QString& text) {
    const std::string bytes = win1252::FromUnicode(text.trimmed()).value_or(std::string());
    if (!FitsAlertField(bytes)) {
        TMessageBox::Show(owner, Text(texts::kAlertSemicolon), Text(texts::kAlertInvalidTitle),
                          TMessageBox::TKind::Stop);
        return std::nullopt;
    }
    return bytes;
}

// Checks the form against the file's rules; returns the alert, or nothing after saying what
// is wrong. was: the alert renewed, or nothing for a new one.
std::optional<TAlert> Checked(QWidget* owner, const TFormControls& form, const TAlert* was) {
    const auto refuse = [owner](const QString& text) {
        TMessageBox::Show(owner, text, Text(texts::kAlertInvalidTitle), TMessageBox::TKind::Stop);
        return std::nullopt;
    };
    TAlert alert = was != nullptr ? *was : TAlert{};
    // One refusal at a time.
    std::optional<std::string> source, situation, note, disease;
    if (!(source = FieldBytes(owner, form.source->text())) ||
        !(situation = FieldBytes(owner, form.situation->currentText())) ||
        !(note = FieldBytes(owner, form.note->text())) ||
        (was == nullptr && !(disease = FieldBytes(owner, form.disease->currentText())))) {
        return std::nullopt;
    }
    if (was == nullptr) {
        alert.pays = win1252::FromUnicode(form.destination->currentText()).value_or(std::string());
        alert.disease = *disease;
    }
    if (alert.pays.empty() || alert.disease.empty() || situation->empty() || source->empty())
        return refuse(Text(texts::kAlertEmpty));
    const QDate today = QDate::currentDate();
    const QDate sourceDay = form.sourceDay->date();
    const QDate review = form.review->date();
    if (sourceDay > today) return refuse(Text(texts::kAlertSourceFuture));
    if (was != nullptr && DayOf(sourceDay) < was->since)
        return refuse(Text(texts::kAlertSourceBeforeSince).arg(DayText(was->since)));
    if (review < today) return refuse(Text(texts::kAlertReviewPast));
    // An outbreak's notice holds a few months at most: past that it must be read again.
    const QDate latest = sourceDay.addMonths(6);
    if (review > latest) return refuse(Text(texts::kAlertReviewTooFar).arg(DayText(DayOf(latest))));
    const std::string dated = *source + " (" + DayText(DayOf(sourceDay)).toStdString() + ")";
    // A renewal keeps the sources it had: the newest first.
    alert.sources = was != nullptr && !was->sources.empty() ? dated + ", " + was->sources : dated;
    alert.situation = *situation;
    alert.note = *note;
    if (was == nullptr) alert.since = DayOf(sourceDay);
    alert.review = DayOf(review);
    return alert;
}

std::optional<TAlert> EditAlert(QWidget* owner, const std::vector<std::string>* destinations,
                                const std::string& shown, const TAlert* was) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("frmAlerte"));
    dialog.setWindowTitle(Text(was == nullptr ? texts::kAlertAddTitle : texts::kAlertRenewTitle));
    accessibility::MarkWindow(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    TFormControls controls;
    if (was == nullptr) {
        controls.destination = new QComboBox(&dialog);
        controls.destination->setObjectName(QStringLiteral("cbDestination"));
        for (const std::string& pays : *destinations)
            controls.destination->addItem(win1252::ToUnicode(pays));
        controls.destination->setCurrentIndex(
            std::max(0, controls.destination->findText(win1252::ToUnicode(shown))));
        AddRow(form, texts::kAlertDestinationLabel, controls.destination);
        controls.disease = AddCombo(&dialog, "cbMaladie",
                                    {QStringLiteral("Dengue"), QStringLiteral("Chikungunya"),
                                     QStringLiteral("Chol\u00E9ra"), QStringLiteral("Mpox")});
        controls.disease->setCurrentIndex(-1);
        AddRow(form, texts::kAlertDiseaseLabel, controls.disease);
    } else {
        auto* heading =
            new QLabel(Text(texts::kAlertRenewed)
                           .arg(win1252::ToUnicode(was->pays), AlertDetail(*was, Today())),
                       &dialog);
        heading->setObjectName(QStringLiteral("lblAlerte"));
        heading->setTextFormat(Qt::PlainText);
        heading->setWordWrap(true);
        heading->setFocusPolicy(Qt::TabFocus);
        heading->setAccessibleName(heading->text());
        form->addRow(heading);
    }
    controls.situation =
        AddCombo(&dialog, "cbSituation",
                 {QStringLiteral("\u00E9pid\u00E9mie en cours"),
                  QStringLiteral("cas signal\u00E9s"), QStringLiteral("transmission active")});
    controls.situation->setCurrentIndex(-1);
    if (was != nullptr) controls.situation->setEditText(win1252::ToUnicode(was->situation));
    AddRow(form, texts::kAlertSituationLabel, controls.situation);
    controls.source = AddLine(&dialog, "edSource");
    AddRow(form, texts::kAlertSourceLabel, controls.source, texts::kAlertSourceDescription);
    controls.sourceDay = AddDay(&dialog, "deSource", QDate::currentDate());
    AddRow(form, texts::kAlertSourceDayLabel, controls.sourceDay);
    controls.review = AddDay(&dialog, "deRevoir", QDate::currentDate().addMonths(3));
    AddRow(form, texts::kAlertReviewLabel, controls.review, texts::kAlertReviewDescription);
    controls.note = AddLine(&dialog, "edNote");
    if (was != nullptr) controls.note->setText(win1252::ToUnicode(was->note));
    AddRow(form, texts::kAlertNoteLabel, controls.note);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* save =
        buttons->addButton(Text(texts::kAlertSaveButton), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("btnEnregistrer"));
    save->setDefault(true);
    buttons->addButton(Text(texts::kCancelButton), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnAnnuler"));
    layout->addWidget(buttons);
    std::optional<TAlert> result;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        result = Checked(&dialog, controls, was);
        if (result) dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.setMinimumWidth(420);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return result;
}

}  // namespace

std::optional<TAlert> TAlertForm::Add(QWidget* owner, const std::vector<std::string>& destinations,
                                      const std::string& shown) {
    return EditAlert(owner, &destinations, shown, nullptr);
}

std::optional<TAlert> TAlertForm::Renew(QWidget* owner, const TAlert& alert) {
    return EditAlert(owner, nullptr, {}, &alert);
}

TfrmAlerts::TfrmAlerts(QWidget* owner, TAccess access)
    : QWidget(owner, Qt::Window), access_(std::move(access)) {
    setObjectName(QStringLiteral("frmAlertes"));
    accessibility::MarkWindow(this);
    setWindowTitle(Text(texts::kAlertsTitle));
    resize(900, 420);

    lblResume_ = new QLabel(this);
    lblResume_->setObjectName(QStringLiteral("lblResume"));
    lblResume_->setTextFormat(Qt::PlainText);

    tvAlertes_ = new QTableWidget(this);
    tvAlertes_->setObjectName(QStringLiteral("tvAlertes"));
    tvAlertes_->setColumnCount(8);
    tvAlertes_->setHorizontalHeaderLabels(
        {Text(texts::kAlertsColumnDestination), Text(texts::kAlertsColumnDisease),
         Text(texts::kAlertsColumnSituation), Text(texts::kAlertsColumnSince),
         Text(texts::kAlertsColumnReview), Text(texts::kAlertsColumnState),
         Text(texts::kAlertsColumnSources), Text(texts::kAlertsColumnNote)});
    tvAlertes_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvAlertes_->setSelectionMode(QAbstractItemView::SingleSelection);
    tvAlertes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvAlertes_->setTabKeyNavigation(false);
    tvAlertes_->setWordWrap(false);
    tvAlertes_->verticalHeader()->hide();
    tvAlertes_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    tvAlertes_->horizontalHeader()->setStretchLastSection(true);
    tvAlertes_->setAccessibleName(Text(texts::kAlertsTableName));
    tvAlertes_->setAccessibleDescription(Text(texts::kAlertsTableDescription));
    connect(tvAlertes_, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });

    const auto addButton = [this](const char* name, TText caption, TText hint) {
        auto* button = new QPushButton(Text(caption), this);
        button->setObjectName(QLatin1String(name));
        button->setStatusTip(Text(hint));
        button->setToolTip(Text(hint));
        button->setAccessibleDescription(Text(hint));
        button->setAutoDefault(false);
        return button;
    };
    btnAjouter_ = addButton("btnAjouter", texts::kAlertAddButton, texts::kAlertAddHint);
    btnRenouveler_ = addButton("btnRenouveler", texts::kAlertRenewButton, texts::kAlertRenewHint);
    btnTerminer_ = addButton("btnTerminer", texts::kAlertEndButton, texts::kAlertEndHint);
    auto* close = new QPushButton(Text(texts::kCloseButton), this);
    close->setObjectName(QStringLiteral("btnFermer"));
    close->setAutoDefault(false);
    connect(btnAjouter_, &QPushButton::clicked, this, &TfrmAlerts::Ajouter1Click);
    connect(btnRenouveler_, &QPushButton::clicked, this, &TfrmAlerts::Renouveler1Click);
    connect(btnTerminer_, &QPushButton::clicked, this, &TfrmAlerts::Terminer1Click);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblResume_);
    layout->addWidget(tvAlertes_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAjouter_);
    buttons->addWidget(btnRenouveler_);
    buttons->addWidget(btnTerminer_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    setTabOrder(tvAlertes_, btnAjouter_);
    setTabOrder(btnAjouter_, btnRenouveler_);
    setTabOrder(btnRenouveler_, btnTerminer_);
    setTabOrder(btnTerminer_, close);
    if (access_.readOnly) {
        for (QPushButton* button : {btnAjouter_, btnRenouveler_, btnTerminer_}) {
            button->setStatusTip(Text(texts::kReadOnlyHint));
            button->setToolTip(Text(texts::kReadOnlyHint));
            button->setAccessibleDescription(Text(texts::kReadOnlyHint));
        }
    }
    Reload();
    tvAlertes_->setFocus();
}

void TfrmAlerts::Reload() {
    if (const std::error_code reason = file_.Load()) {
        TMessageBox::Show(this, Text(texts::kAlertsUnreadable).arg(SystemReason(reason)),
                          Text(texts::kAlertsTitle), TMessageBox::TKind::Stop);
    }
    List();
}

void TfrmAlerts::List() {
    const TDay today = Today();
    const TAlerts& alerts = file_.Alerts();
    const int current = tvAlertes_->currentRow();
    tvAlertes_->setRowCount(static_cast<int>(alerts.alerts.size()));
    for (int row = 0; row < tvAlertes_->rowCount(); ++row) {
        const TAlert& alert = alerts.alerts[static_cast<std::size_t>(row)];
        const bool toRecheck = !alert.Current(today);
        const QString values[] = {
            win1252::ToUnicode(alert.pays),
            win1252::ToUnicode(alert.disease),
            win1252::ToUnicode(alert.situation),
            DayText(alert.since),
            DayText(alert.review),
            Text(toRecheck ? texts::kAlertStateToRecheck : texts::kAlertStateCurrent),
            win1252::ToUnicode(alert.sources),
            win1252::ToUnicode(alert.note),
        };
        for (int column = 0; column < 8; ++column) {
            auto* item = new QTableWidgetItem(values[column]);
            // A cell too narrow for its text shows it whole in its tooltip.
            item->setToolTip(WrappedToolTip(values[column]));
            if (toRecheck && (column == kState || column == kReview)) {
                item->setForeground(MarkColor());
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            tvAlertes_->setItem(row, column, item);
        }
    }
    tvAlertes_->resizeColumnsToContents();
    // The long texts stay within the window; their tooltips show them whole.
    for (const int column : {kSituation, kSources}) {
        tvAlertes_->setColumnWidth(column, std::min(tvAlertes_->columnWidth(column), 220));
    }
    if (tvAlertes_->rowCount() > 0)
        tvAlertes_->setCurrentCell(std::clamp(current, 0, tvAlertes_->rowCount() - 1), 0);
    lblResume_->setText(
        Text(texts::kAlertsSummary)
            .arg(QString::number(alerts.alerts.size()), QString::number(alerts.ToRecheck(today))));
    tvAlertes_->setAccessibleDescription(lblResume_->text() + QLatin1Char(' ') +
                                         Text(texts::kAlertsTableDescription));
    if (alerts.badHeader) {
        lblResume_->setText(Text(texts::kAlertsBadHeader));
    }
    UpdateButtons();
}

const TAlert* TfrmAlerts::Chosen() const {
    const int row = tvAlertes_->currentRow();
    const std::vector<TAlert>& alerts = file_.Alerts().alerts;
    if (row < 0 || row >= static_cast<int>(alerts.size())) return nullptr;
    return &alerts[static_cast<std::size_t>(row)];
}

void TfrmAlerts::UpdateButtons() {
    const bool writable = !access_.readOnly && !file_.Alerts().badHeader;
    btnAjouter_->setEnabled(writable);
    btnRenouveler_->setEnabled(writable && Chosen() != nullptr);
    btnTerminer_->setEnabled(writable && Chosen() != nullptr);
}

bool TfrmAlerts::Report(const TAlertsFile::TResult& result, const TAlert& alert) {
    List();
    const auto stop = [this](const QString& text) {
        TMessageBox::Show(this, text, Text(texts::kAlertsTitle), TMessageBox::TKind::Stop);
    };
    switch (result.state) {
        case TAlertsFile::TState::Saved:
            break;
        case TAlertsFile::TState::Failed:
            stop(Text(texts::kAlertsWriteFailed).arg(SystemReason(result.reason)));
            break;
        case TAlertsFile::TState::Gone:
            stop(Text(texts::kAlertGone));
            break;
        case TAlertsFile::TState::Exists:
            stop(Text(texts::kAlertExists)
                     .arg(win1252::ToUnicode(alert.pays), win1252::ToUnicode(alert.disease)));
            break;
        case TAlertsFile::TState::BadFile:
            stop(Text(texts::kAlertsBadHeader));
            break;
    }
    if (result.changedOnDisk || result.state == TAlertsFile::TState::Saved) emit Changed();
    if (result.state != TAlertsFile::TState::Saved) return false;
    if (result.changedOnDisk) {
        TMessageBox::Show(this, Text(texts::kAlertsDiskChanged), Text(texts::kAlertsTitle),
                          TMessageBox::TKind::Information);
    }
    // The line of the alert just written, if it still stands.
    const std::vector<TAlert>& alerts = file_.Alerts().alerts;
    for (std::size_t row = 0; row < alerts.size(); ++row) {
        if (alerts[row].pays == alert.pays && alerts[row].disease == alert.disease)
            tvAlertes_->setCurrentCell(static_cast<int>(row), 0);
    }
    return true;
}

void TfrmAlerts::Ajouter1Click() {
    if (!btnAjouter_->isEnabled()) return;
    const std::vector<std::string> destinations = access_.destinations();
    std::optional<TAlert> alert = TAlertForm::Add(this, destinations, access_.shown());
    if (!alert) return;
    // Said before anything is written: an alert of the same key is renewed, not doubled.
    if (file_.Alerts().Find(alert->pays, alert->disease) != nullptr) {
        Report({TAlertsFile::TState::Exists}, *alert);
        return;
    }
    Report(file_.Add(*alert), *alert);
    tvAlertes_->setFocus();
}

void TfrmAlerts::Renouveler1Click() {
    const TAlert* chosen = Chosen();
    if (chosen == nullptr || !btnRenouveler_->isEnabled()) return;
    const TAlert was = *chosen;
    std::optional<TAlert> renewed = TAlertForm::Renew(this, was);
    if (!renewed) return;
    Report(file_.Replace(was, *renewed), *renewed);
    tvAlertes_->setFocus();
}

void TfrmAlerts::Terminer1Click() {
    const TAlert* chosen = Chosen();
    if (chosen == nullptr || !btnTerminer_->isEnabled()) return;
    const TAlert was = *chosen;
    if (TMessageBox::Ask(this,
                         Text(texts::kAlertEndQuestion)
                             .arg(win1252::ToUnicode(was.pays), win1252::ToUnicode(was.disease)),
                         Text(texts::kAlertsTitle), Text(texts::kAlertEndYes),
                         Text(texts::kAlertEndNo)) != TMessageBox::TAnswer::Yes) {
        return;
    }
    Report(file_.Remove(was), was);
    tvAlertes_->setFocus();
}

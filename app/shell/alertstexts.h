// The texts of the alerts window, where the practitioner keeps Kelmorin-alertes.csv, and of
// the status bar's count of alerts to re-check (see app/texts.h for the rule).
#pragma once

#include "app/texts.h"

namespace texts {

// The tools menu's item, after the others.
inline constexpr TText kAlertsItem{QT_TRANSLATE_NOOP("Kelmorin", "&Alertes...")};
inline constexpr TText kAlertsHint{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Les alertes sanitaires des destinations : ajouter, renouveler ou terminer une alerte.")};

// The status bar at start: %1 alerts past their review day.
inline constexpr TText kAlertsToRecheckPanel{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 alerte(s) à revérifier")};
inline constexpr TText kAlertsToRecheckHint{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Des alertes ont passé leur jour de révision : Outils > Alertes... pour les renouveler "
    "ou les terminer.")};

// A release's alerts not taken because the practitioner has their own under the key; %1
// how many. Said after texts::kAlertsUpdated.
inline constexpr TText kAlertsKeptTheirs{QT_TRANSLATE_NOOP(
    "Kelmorin",
    " %1 alerte(s) de cette version ne sont pas reprises : vous avez écrit ou renouvelé "
    "l'alerte de cette destination pour cette maladie, et la vôtre est gardée.")};

// The list.
inline constexpr TText kAlertsTableName{QT_TRANSLATE_NOOP("Kelmorin", "Alertes")};
inline constexpr TText kAlertsTableDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Une ligne par alerte de Kelmorin-alertes.csv. État « À revérifier » : le jour de "
    "révision est passé.")};
inline constexpr TText kAlertsColumnDestination{QT_TRANSLATE_NOOP("Kelmorin", "Destination")};
inline constexpr TText kAlertsColumnDisease{QT_TRANSLATE_NOOP("Kelmorin", "Maladie")};
inline constexpr TText kAlertsColumnSituation{QT_TRANSLATE_NOOP("Kelmorin", "Situation")};
inline constexpr TText kAlertsColumnSince{QT_TRANSLATE_NOOP("Kelmorin", "Depuis")};
inline constexpr TText kAlertsColumnReview{QT_TRANSLATE_NOOP("Kelmorin", "À revoir le")};
inline constexpr TText kAlertsColumnState{QT_TRANSLATE_NOOP("Kelmorin", "État")};
inline constexpr TText kAlertsColumnSources{QT_TRANSLATE_NOOP("Kelmorin", "Sources")};
inline constexpr TText kAlertsColumnNote{QT_TRANSLATE_NOOP("Kelmorin", "Note")};
inline constexpr TText kAlertStateCurrent{QT_TRANSLATE_NOOP("Kelmorin", "En cours")};
inline constexpr TText kAlertStateToRecheck{QT_TRANSLATE_NOOP("Kelmorin", "À revérifier")};
// What the window says above the list: %1 alerts, %2 of them to re-check.
inline constexpr TText kAlertsSummary{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 alerte(s), dont %2 à revérifier.")};

// The window's buttons, and what each does for a screen reader and in the status bar.
inline constexpr TText kAlertAddButton{QT_TRANSLATE_NOOP("Kelmorin", "&Ajouter...")};
inline constexpr TText kAlertAddHint{
    QT_TRANSLATE_NOOP("Kelmorin", "Ajouter une alerte datée, avec sa source.")};
inline constexpr TText kAlertRenewButton{QT_TRANSLATE_NOOP("Kelmorin", "&Renouveler...")};
inline constexpr TText kAlertRenewHint{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Donner à l'alerte choisie un nouveau jour de révision, d'après une source récente.")};
inline constexpr TText kAlertEndButton{QT_TRANSLATE_NOOP("Kelmorin", "&Terminer")};
inline constexpr TText kAlertEndHint{QT_TRANSLATE_NOOP(
    "Kelmorin", "Retirer l'alerte choisie : la source dit que l'épidémie est finie.")};
inline constexpr TText kCloseButton{QT_TRANSLATE_NOOP("Kelmorin", "&Fermer")};

// The form of an alert added or renewed.
inline constexpr TText kAlertAddTitle{QT_TRANSLATE_NOOP("Kelmorin", "Ajouter une alerte")};
inline constexpr TText kAlertRenewTitle{QT_TRANSLATE_NOOP("Kelmorin", "Renouveler l'alerte")};
inline constexpr TText kAlertDestinationLabel{QT_TRANSLATE_NOOP("Kelmorin", "&Destination :")};
inline constexpr TText kAlertDiseaseLabel{QT_TRANSLATE_NOOP("Kelmorin", "&Maladie :")};
inline constexpr TText kAlertSituationLabel{QT_TRANSLATE_NOOP("Kelmorin", "S&ituation :")};
inline constexpr TText kAlertSourceLabel{QT_TRANSLATE_NOOP("Kelmorin", "&Source :")};
inline constexpr TText kAlertSourceDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Référence courte de la source : OMS, ECDC, Santé publique France, bulletin ou page "
    "consultée.")};
inline constexpr TText kAlertSourceDayLabel{QT_TRANSLATE_NOOP("Kelmorin", "D&ate de la source :")};
inline constexpr TText kAlertReviewLabel{QT_TRANSLATE_NOOP("Kelmorin", "À &revoir le :")};
inline constexpr TText kAlertReviewDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Jour après lequel l'alerte est à revérifier : au plus six mois après la date de la "
    "source.")};
inline constexpr TText kAlertNoteLabel{QT_TRANSLATE_NOOP("Kelmorin", "&Note :")};
inline constexpr TText kAlertSaveButton{QT_TRANSLATE_NOOP("Kelmorin", "&Enregistrer")};
// The alert renewed: %1 the destination, %2 the alert as the window says it.
inline constexpr TText kAlertRenewed{QT_TRANSLATE_NOOP("Kelmorin", "%1 – %2")};

// What the form refuses, and why.
inline constexpr TText kAlertInvalidTitle{QT_TRANSLATE_NOOP("Kelmorin", "Alerte incomplète")};
inline constexpr TText kAlertEmpty{QT_TRANSLATE_NOOP(
    "Kelmorin", "Indiquez la destination, la maladie, la situation et la source de l'alerte.")};
inline constexpr TText kAlertSemicolon{QT_TRANSLATE_NOOP(
    "Kelmorin", "Le texte d'une alerte ne peut pas contenir « ; », qui sépare ses champs.")};
inline constexpr TText kAlertSourceFuture{
    QT_TRANSLATE_NOOP("Kelmorin", "La date de la source ne peut pas être après aujourd'hui.")};
// %1 the day the alert began.
inline constexpr TText kAlertSourceBeforeSince{QT_TRANSLATE_NOOP(
    "Kelmorin", "La date de la nouvelle source ne peut pas être avant le début de l'alerte (%1).")};
inline constexpr TText kAlertReviewPast{
    QT_TRANSLATE_NOOP("Kelmorin", "Le jour de révision doit être aujourd'hui ou plus tard.")};
// %1 the last day allowed.
inline constexpr TText kAlertReviewTooFar{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le jour de révision doit tomber au plus six mois après la date de la source, soit le %1 "
    "au plus tard.")};
// %1 the destination, %2 the disease.
inline constexpr TText kAlertExists{QT_TRANSLATE_NOOP(
    "Kelmorin", "%1 a déjà une alerte pour la maladie « %2 » : renouvelez-la plutôt.")};

// Ending an alert: %1 the destination, %2 the disease.
inline constexpr TText kAlertEndQuestion{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Terminer l'alerte « %2 » de %1 ?\nElle est retirée de Kelmorin-alertes.csv et n'est plus "
    "montrée.")};
inline constexpr TText kAlertEndYes{QT_TRANSLATE_NOOP("Kelmorin", "&Terminer l'alerte")};
inline constexpr TText kAlertEndNo{QT_TRANSLATE_NOOP("Kelmorin", "&Garder")};

// Writing the file.
inline constexpr TText kAlertsWriteFailed{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Impossible d'écrire le fichier Kelmorin-alertes.csv : %1.\nLe fichier n'est pas modifié.")};
inline constexpr TText kAlertsDiskChanged{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin-alertes.csv avait été modifié depuis son ouverture, par un autre "
    "programme : la modification a été faite sur le fichier tel qu'il est, sans rien perdre "
    "de ses changements. La liste le montre.")};
inline constexpr TText kAlertGone{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Cette alerte a été modifiée ou retirée dans Kelmorin-alertes.csv par un autre programme "
    ": rien n'est écrit. La liste montre le fichier tel qu'il est maintenant.")};

}  // namespace texts

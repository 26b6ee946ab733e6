// The main window's French texts, each defined once (see app/texts.h for the rule).
#pragma once

#include "app/texts.h"

namespace texts {

inline constexpr TText kRecordCounter{QT_TRANSLATE_NOOP("Kelmorin", "Enr : ")};
inline constexpr TText kSearchLabel{QT_TRANSLATE_NOOP("Kelmorin", "Rechercher :")};
inline constexpr TText kResultsGroup{QT_TRANSLATE_NOOP("Kelmorin", "Résultats : ")};
inline constexpr TText kDestination{QT_TRANSLATE_NOOP("Kelmorin", "Destination :")};
// The group of the advice fields that came after the window's own.
inline constexpr TText kFurtherGroup{QT_TRANSLATE_NOOP("Kelmorin", "Autres conseils : ")};
inline constexpr TText kAlertsCaption{QT_TRANSLATE_NOOP("Kelmorin", "Alertes :")};
// A release brought its alerts: %1 new ones, %2 of the last release no longer there.
inline constexpr TText kAlertsUpdated{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Les alertes sanitaires livrées avec cette version sont reprises dans "
    "Kelmorin-alertes.csv : %1 nouvelle(s), %2 retirée(s). Les alertes que vous avez écrites "
    "ou modifiées sont gardées.")};
// %1 is the system's reason.
inline constexpr TText kAlertsUpdateFailed{QT_TRANSLATE_NOOP(
    "Kelmorin", "Les alertes livrées avec cette version n'ont pas pu être reprises : %1.")};
// The traveller's rules and dose schedules of a new release. %1 %2 %3 %4: rows added,
// changed, kept as the practitioner has them, removed.
inline constexpr TText kProfileFilesUpdated{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Les règles du voyageur et les schémas de vaccination livrés avec cette version sont "
    "repris dans Kelmorin-regles.csv et Kelmorin-schemas.csv : %1 ligne(s) nouvelle(s), %2 "
    "modifiée(s), %4 retirée(s) ; %3 ligne(s) que vous avez modifiées sont gardées telles "
    "que vous les avez écrites.")};
// %1 the file, %2 the system's reason.
inline constexpr TText kProfileFilesUpdateFailed{QT_TRANSLATE_NOOP(
    "Kelmorin", "Le fichier %1 livré avec cette version n'a pas pu être repris : %2.")};
inline constexpr TText kProfileFilesTitle{QT_TRANSLATE_NOOP("Kelmorin", "Règles du voyageur")};
inline constexpr TText kAlertsDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Épidémies signalées pour cette destination, avec leur date ; une alerte trop ancienne "
    "est à revérifier.")};
inline constexpr TText kFileMenu{QT_TRANSLATE_NOOP("Kelmorin", "&Fichier")};
inline constexpr TText kEditMenu{QT_TRANSLATE_NOOP("Kelmorin", "&Edition")};
inline constexpr TText kHelpMenu{QT_TRANSLATE_NOOP("Kelmorin", "&Aide")};
inline constexpr TText kNewSearchItem{QT_TRANSLATE_NOOP("Kelmorin", "&Nouvelle recherche")};
inline constexpr TText kSearchItem{QT_TRANSLATE_NOOP("Kelmorin", "&Rechercher enregistrement")};
inline constexpr TText kQuitItem{QT_TRANSLATE_NOOP("Kelmorin", "&Quitter")};
inline constexpr TText kEditItem{QT_TRANSLATE_NOOP("Kelmorin", "E&crire sur la table")};
inline constexpr TText kAddItem{QT_TRANSLATE_NOOP("Kelmorin", "&Ajouter enregistrement")};
inline constexpr TText kRemoveItem{QT_TRANSLATE_NOOP("Kelmorin", "&Retirer enregistrement")};
inline constexpr TText kFirstItem{QT_TRANSLATE_NOOP("Kelmorin", "&Premier enregistrement")};
inline constexpr TText kPreviousItem{QT_TRANSLATE_NOOP("Kelmorin", "Enregistrement précéde&nt")};
inline constexpr TText kNextItem{QT_TRANSLATE_NOOP("Kelmorin", "Enregistrement suivan&t")};
inline constexpr TText kLastItem{QT_TRANSLATE_NOOP("Kelmorin", "&Dernier enregistrement")};
inline constexpr TText kHelpTopicsItem{QT_TRANSLATE_NOOP("Kelmorin", "&Rubriques de l'aide")};
inline constexpr TText kAboutItem{QT_TRANSLATE_NOOP("Kelmorin", "A &propos de...")};
inline constexpr TText kNewSearchHint{QT_TRANSLATE_NOOP("Kelmorin", "Nouvelle recherche.")};
inline constexpr TText kSearchHint{QT_TRANSLATE_NOOP("Kelmorin", "Rechercher dans la table.")};
inline constexpr TText kFirstHint{
    QT_TRANSLATE_NOOP("Kelmorin", "Premier enregistrement de la table.")};
inline constexpr TText kPreviousHint{
    QT_TRANSLATE_NOOP("Kelmorin", "Enregistrement précédent de la table.")};
inline constexpr TText kNextHint{
    QT_TRANSLATE_NOOP("Kelmorin", "Enregistrement suivant de la table.")};
inline constexpr TText kLastHint{
    QT_TRANSLATE_NOOP("Kelmorin", "Dernier enregistrement de la table.")};
inline constexpr TText kEditHint{QT_TRANSLATE_NOOP("Kelmorin", "Modifier la table.")};
inline constexpr TText kAddHint{QT_TRANSLATE_NOOP("Kelmorin", "Ajouter enregistrement.")};
inline constexpr TText kRemoveHint{QT_TRANSLATE_NOOP("Kelmorin", "Retirer enregistrement.")};
inline constexpr TText kHelpHint{QT_TRANSLATE_NOOP("Kelmorin", "Aide application.")};
inline constexpr TText kQuitHint{QT_TRANSLATE_NOOP("Kelmorin", "Quitter application.")};
inline constexpr TText kAboutHint{QT_TRANSLATE_NOOP("Kelmorin", "Boite a propos.")};

// Start-up could not write the backup; %1 is the system's reason.
inline constexpr TText kBackupWriteError{
    QT_TRANSLATE_NOOP("Kelmorin", "Impossible d'écrire la copie de sauvegarde Kelmorin.bak : %1")};

// Start-up read a table that looks like less than the backup holds. The first text says
// what was found (%1 the rows, %2 the backup's), the second where the backup went (%1).
inline constexpr TText kThinTitle{QT_TRANSLATE_NOOP("Kelmorin", "Table à vérifier")};
inline constexpr TText kThinFewer{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin.csv ne contient que %1 destinations, contre %2 dans la copie de "
    "sauvegarde Kelmorin.bak.")};
inline constexpr TText kThinCut{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La dernière ligne du fichier Kelmorin.csv n'a pas de fin de ligne : le fichier a peut-être "
    "été coupé lors d'un enregistrement.")};
// %1 the line, %2 its values, %3 the names of the first line.
inline constexpr TText kThinShort{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La ligne %1 du fichier Kelmorin.csv n'a que %2 valeurs alors que la première ligne nomme "
    "%3 champs : ses derniers champs sont lus vides. Vérifiez cette ligne ; elle a peut-être "
    "été coupée.")};
inline constexpr TText kThinBackupKept{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "\nLa copie de sauvegarde précédente est gardée sous le nom %1. Si la table n'est pas "
    "celle que vous attendiez, quittez Kelmorin et remplacez Kelmorin.csv par cette copie.")};

// The commands' message boxes, blanks included.
inline constexpr TText kNoOtherName{
    QT_TRANSLATE_NOOP("Kelmorin", "Pas d'autre nom identique sur la Table ! ")};
inline constexpr TText kEndOfSearchTitle{QT_TRANSLATE_NOOP("Kelmorin", "Fin de recherche... ")};
inline constexpr TText kAddQuestion{
    QT_TRANSLATE_NOOP("Kelmorin", "Voulez-vous ajoutter l'enregistrement en cours ? ")};
inline constexpr TText kRemoveQuestion{
    QT_TRANSLATE_NOOP("Kelmorin", "Voulez-vous supprimer l'enregistrement en cours ? ")};

// A confirmed change could not be written; %1 is the system's reason.
inline constexpr TText kDataWriteError{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Impossible d'écrire le fichier Kelmorin.csv : %1.\nLa modification est gardée en mémoire "
    "mais n'est pas enregistrée.")};

// A confirmed change while the data file could not be read at start-up.
inline constexpr TText kDataKept{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin.csv n'a pas pu être lu au démarrage : il n'est pas remplacé, pour que "
    "son contenu ne soit pas perdu.\nLa modification est gardée en mémoire mais n'est pas "
    "enregistrée.")};

// Quitting with a change that no file holds (the table file could not be written).
inline constexpr TText kQuitUnsaved{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Des modifications de la table ne sont pas enregistrées dans Kelmorin.csv : elles "
    "seront perdues en quittant.\n\nQuitter quand même ?")};
inline constexpr TText kQuitUnsavedYes{QT_TRANSLATE_NOOP("Kelmorin", "&Quitter sans enregistrer")};
inline constexpr TText kQuitUnsavedNo{QT_TRANSLATE_NOOP("Kelmorin", "&Rester")};

// An error raised by a command; %1 is the system's reason.
inline constexpr TText kCommandErrorTitle{QT_TRANSLATE_NOOP("Kelmorin", "Erreur")};
inline constexpr TText kCommandError{
    QT_TRANSLATE_NOOP("Kelmorin", "La commande n'a pas pu aboutir : %1")};

// Beyond the original window: the tools menu and its hints.
inline constexpr TText kToolsMenu{QT_TRANSLATE_NOOP("Kelmorin", "&Outils")};
inline constexpr TText kListItem{QT_TRANSLATE_NOOP("Kelmorin", "&Liste des destinations...")};
inline constexpr TText kListHint{
    QT_TRANSLATE_NOOP("Kelmorin", "Toutes les destinations, avec filtre et tri.")};
inline constexpr TText kSearchDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Tapez un nom de destination ; les flèches choisissent une suggestion, Entrée "
    "recherche.")};
inline constexpr TText kResultDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Valeur pour la destination affichée.")};
inline constexpr TText kNotFoundChoose{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "\nDestinations aux noms proches : choisissez-en une, ou Annuler pour garder la "
    "destination affichée.")};
inline constexpr TText kShowButton{QT_TRANSLATE_NOOP("Kelmorin", "&Afficher")};

// What a screen reader hears after a move, and in each field's description.
inline constexpr TText kAnnounceShown{
    QT_TRANSLATE_NOOP("Kelmorin", "Destination affichée : %1, %2 sur %3.")};
inline constexpr TText kAnnounceEmpty{
    QT_TRANSLATE_NOOP("Kelmorin", "Aucune destination dans la table.")};
inline constexpr TText kAnnounceToConfirm{QT_TRANSLATE_NOOP("Kelmorin", " À confirmer : %1.")};
inline constexpr TText kAnnounceStale{
    QT_TRANSLATE_NOOP("Kelmorin", " Vérifiée il y a plus d'un an.")};
inline constexpr TText kAnnounceNotFound{
    QT_TRANSLATE_NOOP("Kelmorin", "Aucune destination trouvée pour « %1 ». ")};
inline constexpr TText kAnnounceEditing{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Mode édition : les champs sont modifiables, Ajouter et Retirer sont disponibles. ")};
inline constexpr TText kAnnounceAdded{QT_TRANSLATE_NOOP("Kelmorin", "Enregistrement ajouté. ")};
inline constexpr TText kAnnounceRemoved{QT_TRANSLATE_NOOP("Kelmorin", "Enregistrement retiré. ")};
inline constexpr TText kValueToConfirm{QT_TRANSLATE_NOOP("Kelmorin", " À confirmer.")};
inline constexpr TText kValueOldSource{QT_TRANSLATE_NOOP("Kelmorin", " Source de plus de 3 ans.")};

// The About box without the help window, which the help menu opens with it.
inline constexpr TText kAboutKelmorinItem{
    QT_TRANSLATE_NOOP("Kelmorin", "À propos de &Kelmorin...")};
inline constexpr TText kAboutKelmorinHint{
    QT_TRANSLATE_NOOP("Kelmorin", "Version et auteurs de Kelmorin, sans ouvrir l'aide.")};

// Provenance of the shown row, under the results.
inline constexpr TText kProvenanceName{QT_TRANSLATE_NOOP("Kelmorin", "Provenance")};
// What a screen reader says of the line when Tab reaches it: a label's description is not read.
inline constexpr TText kProvenanceSpoken{QT_TRANSLATE_NOOP("Kelmorin", "Provenance : %1")};
inline constexpr TText kCheckedOn{QT_TRANSLATE_NOOP("Kelmorin", "Vérifiée le %1")};
inline constexpr TText kSourcesLabel{QT_TRANSLATE_NOOP("Kelmorin", "Sources : %1")};
inline constexpr TText kNoteLabel{QT_TRANSLATE_NOOP("Kelmorin", "Note : %1")};
inline constexpr TText kNoProvenance{
    QT_TRANSLATE_NOOP("Kelmorin", "Provenance non indiquée pour cette destination.")};
inline constexpr TText kToConfirmMark{QT_TRANSLATE_NOOP("Kelmorin", "À CONFIRMER – ")};
inline constexpr TText kOldMark{QT_TRANSLATE_NOOP("Kelmorin", "VÉRIFICATION DE PLUS D'UN AN – ")};
inline constexpr TText kProvenanceItem{
    QT_TRANSLATE_NOOP("Kelmorin", "&Provenance de la destination...")};
inline constexpr TText kProvenanceHint{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Tous les champs de la destination affichée, en entier, en français et en anglais, avec "
    "leur provenance et ses alertes.")};
inline constexpr TText kLocalEntry{QT_TRANSLATE_NOOP("Kelmorin", "Saisie locale")};

// Updates of the table.
inline constexpr TText kUpdateItem{QT_TRANSLATE_NOOP("Kelmorin", "&Mise à jour de la table...")};
inline constexpr TText kUpdateHint{QT_TRANSLATE_NOOP(
    "Kelmorin", "Reprendre les corrections de la table livrée, en gardant vos modifications.")};

// The traveller's sheet and the itinerary window that makes it.
inline constexpr TText kItineraryItem{QT_TRANSLATE_NOOP("Kelmorin", "&Fiche du voyageur...")};
inline constexpr TText kItineraryHint{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Itinéraire de plusieurs destinations : conseils fusionnés et fiche à imprimer pour le "
    "voyageur.")};

// The data file changed on disk since it was opened.
inline constexpr TText kDiskMergedTitle{
    QT_TRANSLATE_NOOP("Kelmorin", "La table a changé sur le disque")};
inline constexpr TText kDiskMerged{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin.csv avait été modifié depuis son ouverture, par une autre fenêtre "
    "de Kelmorin ou un autre programme : ses changements ont été repris avec les vôtres, "
    "puis la table a été enregistrée.\nLe fichier tel qu'il était sur le disque est gardé "
    "sous le nom %1.")};
inline constexpr TText kDiskNotSaved{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin.csv a été modifié depuis son ouverture ; rien n'est enregistré.\n"
    "La modification est gardée en mémoire mais n'est pas enregistrée.")};
inline constexpr TText kDataKeptAside{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin.csv a été modifié depuis son ouverture et ne peut plus être lu : il "
    "n'est pas remplacé. La table de cette fenêtre, avec la modification, est enregistrée "
    "sous le nom %1.")};
// The file changed on disk into one that start would refuse: after the refusal's words
// (texts::kTableRefused), %1 the dated file that holds the window's table.
inline constexpr TText kDataKeptAsideCopy{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "\n\nLe fichier Kelmorin.csv a été modifié depuis son ouverture. La table de cette "
    "fenêtre, avec la modification, est enregistrée sous le nom %1.")};
inline constexpr TText kUpdateDiskChanged{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin.csv a été modifié depuis son ouverture : la mise à jour de la table "
    "n'est pas faite, pour ne pas écrire par-dessus ces changements. Relancez Kelmorin pour "
    "relire la table, puis reprenez la mise à jour.")};

// One writer per data folder: another window has the table. %1 says who, when known.
inline constexpr TText kLockTitle{QT_TRANSLATE_NOOP("Kelmorin", "Table déjà ouverte")};
inline constexpr TText kLockHeld{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Kelmorin est déjà ouvert sur cette table%1.\n\nVous pouvez l'ouvrir en lecture seule : "
    "la recherche, la liste des destinations, la provenance, l'aide et la fiche du voyageur "
    "restent disponibles, mais la table ne peut pas être modifiée dans cette fenêtre.")};
inline constexpr TText kLockUser{QT_TRANSLATE_NOOP("Kelmorin", "par %1")};
inline constexpr TText kLockMachine{QT_TRANSLATE_NOOP("Kelmorin", "sur la machine %1")};
inline constexpr TText kLockProcess{QT_TRANSLATE_NOOP("Kelmorin", "processus %1")};
// A lock that may be stale, which only the user can tell: %1 the machine, %2 the user.
inline constexpr TText kLockElsewhere{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La table est ouverte par %2 sur une autre machine, %1, d'après le verrou Kelmorin.lock. "
    "Si Kelmorin n'est plus ouvert sur cette machine (elle a été éteinte ou a perdu le "
    "réseau), vous pouvez prendre la table ; sinon, les modifications des deux fenêtres "
    "se mêleraient.\n\nPrendre la table ?")};
inline constexpr TText kLockNobody{QT_TRANSLATE_NOOP("Kelmorin", "un utilisateur inconnu")};
inline constexpr TText kLockUnreadable{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le verrou Kelmorin.lock du dossier des données ne peut pas être lu (il est vide ou "
    "abîmé) : il ne dit pas qui a ouvert la table. Si aucun autre Kelmorin n'est ouvert sur "
    "cette table, vous pouvez la prendre.\n\nPrendre la table ?")};
inline constexpr TText kLockTakeOver{QT_TRANSLATE_NOOP("Kelmorin", "&Prendre la table")};
inline constexpr TText kLockLeave{QT_TRANSLATE_NOOP("Kelmorin", "&Ne pas la prendre")};
inline constexpr TText kLockReadOnly{QT_TRANSLATE_NOOP("Kelmorin", "Ouvrir en &lecture seule")};
inline constexpr TText kLockQuit{QT_TRANSLATE_NOOP("Kelmorin", "&Quitter")};
inline constexpr TText kLockFailed{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le verrou Kelmorin.lock ne peut pas être créé dans le dossier des données : la table "
    "est ouverte en lecture seule, pour qu'aucune modification ne se perde.")};
// Read only: the status bar's panel, and the hint of every command that would change the
// table.
inline constexpr TText kReadOnlyPanel{QT_TRANSLATE_NOOP("Kelmorin", "Lecture seule")};
inline constexpr TText kReadOnlyHint{QT_TRANSLATE_NOOP(
    "Kelmorin", "Lecture seule : la table est ouverte dans une autre fenêtre de Kelmorin.")};
// On the terminal when the program starts.
inline constexpr TText kQtTranslationsMissing{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Kelmorin : les traductions de Qt (paquet Debian qt6-translations-l10n) sont "
    "introuvables ; les boutons des messages et les boîtes d'impression et de fichiers "
    "resteront en anglais.\n")};

}  // namespace texts

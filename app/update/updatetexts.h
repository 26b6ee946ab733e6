// The update's French texts.
#pragma once

#include "app/texts.h"

namespace texts {

inline constexpr TText kUpdateTitle{
    QT_TRANSLATE_NOOP("Kelmorin", "Mise à jour de la table des vaccinations")};
inline constexpr TText kUpdateIntro{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La version installée de Kelmorin apporte des changements à la table des "
    "vaccinations. Vos propres modifications sont gardées. Quand vous avez modifié la "
    "même valeur (conflit, en gras), votre valeur est gardée, sauf si vous cochez la "
    "ligne pour prendre la valeur livrée.\nAvant d'appliquer, une copie de votre table "
    "est faite sous le nom Kelmorin-AAAA-MM-JJ.csv (date du jour).")};
inline constexpr TText kUpdateListName{
    QT_TRANSLATE_NOOP("Kelmorin", "Changements de la table livrée")};
inline constexpr TText kUpdateListDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Espace coche ou décoche un conflit ; Entrée applique.")};
inline constexpr TText kUpdateColumns[] = {
    QT_TRANSLATE_NOOP("Kelmorin", "Changement"),
    QT_TRANSLATE_NOOP("Kelmorin", "Destination"),
    QT_TRANSLATE_NOOP("Kelmorin", "Champ"),
    QT_TRANSLATE_NOOP("Kelmorin", "Avant (livrée)"),
    QT_TRANSLATE_NOOP("Kelmorin", "Nouvelle (livrée)"),
    QT_TRANSLATE_NOOP("Kelmorin", "Votre valeur"),
};
// What a screen reader says of an empty cell, so that no column seems to shift.
inline constexpr TText kUpdateEmptyCell{QT_TRANSLATE_NOOP("Kelmorin", "vide")};
inline constexpr TText kUpdateAdded{QT_TRANSLATE_NOOP("Kelmorin", "Destination ajoutée")};
inline constexpr TText kUpdateRemoved{QT_TRANSLATE_NOOP("Kelmorin", "Destination retirée")};
inline constexpr TText kUpdateChanged{QT_TRANSLATE_NOOP("Kelmorin", "Valeur corrigée")};
inline constexpr TText kUpdateConflict{QT_TRANSLATE_NOOP("Kelmorin", "Conflit")};
inline constexpr TText kUpdateYourRow{
    QT_TRANSLATE_NOOP("Kelmorin", "(destination modifiée par vous)")};
// A destination removed on one side and changed on the other: what each side did.
inline constexpr TText kUpdateYourRemoval{
    QT_TRANSLATE_NOOP("Kelmorin", "(destination retirée par vous)")};
inline constexpr TText kUpdateTheirRow{QT_TRANSLATE_NOOP("Kelmorin", "(destination modifiée)")};
inline constexpr TText kUpdateApply{QT_TRANSLATE_NOOP("Kelmorin", "&Appliquer")};
inline constexpr TText kUpdateLater{QT_TRANSLATE_NOOP("Kelmorin", "&Pas maintenant")};
inline constexpr TText kUpdateNothing{QT_TRANSLATE_NOOP(
    "Kelmorin", "La table est à jour : la table livrée n'apporte aucun changement.")};
inline constexpr TText kUpdateBadShipped{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La mise à jour de la table est impossible : la table livrée avec le programme ne "
    "peut pas être lue ou n'a pas les neuf champs. Votre table n'est pas modifiée.")};
inline constexpr TText kUpdateBadBase{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La mise à jour de la table est impossible : le fichier Kelmorin-base.csv ne peut pas "
    "être lu ou n'a pas les neuf champs. Votre table n'est pas modifiée.")};

// %1 is the system's reason.
inline constexpr TText kUpdateFailed{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La mise à jour n'a pas pu être enregistrée : %1.\nVotre table n'est pas modifiée.")};
inline constexpr TText kUpdateUnavailable{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Aucune table livrée n'est connue : lancez Kelmorin par sa commande kelmorin pour "
    "recevoir les mises à jour de la table.")};

// The same dialog when the data file changed on disk since it was opened.
inline constexpr TText kDiskTitle{QT_TRANSLATE_NOOP("Kelmorin", "La table a changé sur le disque")};
inline constexpr TText kDiskIntro{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin.csv a été modifié depuis son ouverture, par une autre fenêtre de "
    "Kelmorin ou par un autre programme. Ses changements sont repris et les vôtres sont "
    "gardés. Quand les deux ont modifié la même valeur (conflit, en gras), votre valeur est "
    "gardée, sauf si vous cochez la ligne pour prendre celle du disque.\nAvant "
    "d'enregistrer, une copie du fichier sur le disque est faite sous le nom "
    "Kelmorin-AAAA-MM-JJ.csv (date du jour).")};
inline constexpr TText kDiskListName{
    QT_TRANSLATE_NOOP("Kelmorin", "Changements du fichier sur le disque")};
inline constexpr TText kDiskListDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Espace coche ou décoche un conflit ; Entrée enregistre.")};
inline constexpr TText kDiskColumns[] = {
    QT_TRANSLATE_NOOP("Kelmorin", "Changement"),    QT_TRANSLATE_NOOP("Kelmorin", "Destination"),
    QT_TRANSLATE_NOOP("Kelmorin", "Champ"),         QT_TRANSLATE_NOOP("Kelmorin", "À l'ouverture"),
    QT_TRANSLATE_NOOP("Kelmorin", "Sur le disque"), QT_TRANSLATE_NOOP("Kelmorin", "Votre valeur"),
};
inline constexpr TText kDiskChanged{QT_TRANSLATE_NOOP("Kelmorin", "Valeur modifiée")};
inline constexpr TText kDiskSave{QT_TRANSLATE_NOOP("Kelmorin", "&Enregistrer")};
inline constexpr TText kDiskCancel{QT_TRANSLATE_NOOP("Kelmorin", "&Ne pas enregistrer")};

// The same dialog before a table a spreadsheet saved replaces the table.
inline constexpr TText kImportTitle{QT_TRANSLATE_NOOP("Kelmorin", "Importer d'un tableur")};
inline constexpr TText kImportIntro{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Voici ce que le fichier change dans la table. En important, la table devient ce "
    "fichier, enregistré dans la forme de Kelmorin (Kelmorin.csv).\nAvant d'importer, "
    "Kelmorin garde une copie exacte de Kelmorin.csv sous le nom Kelmorin-AAAA-MM-JJ.csv "
    "(date du jour).")};
inline constexpr TText kImportListName{
    QT_TRANSLATE_NOOP("Kelmorin", "Changements apportés par le fichier")};
inline constexpr TText kImportListDescription{QT_TRANSLATE_NOOP(
    "Kelmorin", "Flèches pour parcourir les changements ; Entrée importe, Échap n'importe pas.")};
inline constexpr TText kImportColumns[] = {
    QT_TRANSLATE_NOOP("Kelmorin", "Changement"),
    QT_TRANSLATE_NOOP("Kelmorin", "Destination"),
    QT_TRANSLATE_NOOP("Kelmorin", "Champ"),
    QT_TRANSLATE_NOOP("Kelmorin", "Dans la table"),
    QT_TRANSLATE_NOOP("Kelmorin", "Dans le fichier"),
    QT_TRANSLATE_NOOP("Kelmorin", ""),
};
inline constexpr TText kImportApply{QT_TRANSLATE_NOOP("Kelmorin", "&Importer")};
inline constexpr TText kImportCancel{QT_TRANSLATE_NOOP("Kelmorin", "&Ne pas importer")};

}  // namespace texts

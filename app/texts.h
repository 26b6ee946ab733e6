// The texts that more than one quarter of the application shows, each defined once. As
// every text of ours, they are UTF-8 literals that Text() (platform/text.h) turns into what
// Qt shows; a message with a part of its own (a name, the system's reason) is a template
// whose %1, %2 are filled with QString::arg, never glued from pieces.
#pragma once

#include "app/version.h"
#include "platform/text.h"

namespace texts {

// "Kelmorin 1.0": the name and the project's version.
inline constexpr const auto& kTitle = version::kProgram;

// The title of a message that a file could not be read or written.
inline constexpr TText kFileErrorTitle{QT_TRANSLATE_NOOP("Kelmorin", "Erreur de fichier")};

// Start-up or the sheet command could not read the data file; %1 is the system's reason.
inline constexpr TText kDataReadError{
    QT_TRANSLATE_NOOP("Kelmorin", "Impossible de lire le fichier Kelmorin.csv : %1")};
inline constexpr TText kAttentionTitle{QT_TRANSLATE_NOOP("Kelmorin", " Attention... ")};
inline constexpr TText kCancelButton{QT_TRANSLATE_NOOP("Kelmorin", "Annuler")};

// The sources of an advice value, in the window's provenance and the sheet's origin of the
// data: "Fièvre jaune : OMS, liste des pays, 2021". %1 the vaccination, %2 its sources; a
// source is %1 its label (or reference), %2 its date.
inline constexpr TText kValueSources{QT_TRANSLATE_NOOP("Kelmorin", "%1 : %2")};
inline constexpr TText kSourceDated{QT_TRANSLATE_NOOP("Kelmorin", "%1, %2")};
inline constexpr TText kSourceSeparator{QT_TRANSLATE_NOOP("Kelmorin", " ; ")};
// A value whose newest source is more than three years old, or has no date.
inline constexpr TText kOldSourceMark{QT_TRANSLATE_NOOP("Kelmorin", "(source de plus de 3 ans)")};
inline constexpr TText kUndatedSourceMark{QT_TRANSLATE_NOOP("Kelmorin", "(source non datée)")};
inline constexpr TText kUndatedSourcesMark{QT_TRANSLATE_NOOP("Kelmorin", "(sources non datées)")};
// A press, tourism or forum item is named as what it is, never as the authority it reports;
// %1 its label (or reference). A value that rests on such items alone is to confirm.
inline constexpr TText kSecondarySource{QT_TRANSLATE_NOOP("Kelmorin", "%1 (rapport secondaire)")};
inline constexpr TText kSecondaryOnlyMark{
    QT_TRANSLATE_NOOP("Kelmorin", "(aucune autorité lue : à confirmer)")};

// A data file a spreadsheet saved its own way: said, with how to mend it, and not read.
// %1 is the file's name; the second text says what was found.
inline constexpr TText kTableRefused{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier %1 n'est pas lu : %2\nIl n'est pas modifié. Dans le tableur, enregistrez-le "
    "au format « Texte CSV » avec « ; » comme séparateur de champ, le jeu de caractères « "
    "Europe occidentale (Windows-1252) » et aucun séparateur de texte ; une note ne doit "
    "contenir ni « ; », ni « \" », ni retour à la ligne.")};
inline constexpr TText kTableUtf8{QT_TRANSLATE_NOOP("Kelmorin", "il a été enregistré en UTF-8.")};
inline constexpr TText kTableComma{
    QT_TRANSLATE_NOOP("Kelmorin", "il a été enregistré avec « , » comme séparateur.")};
inline constexpr TText kTableSingleColumn{QT_TRANSLATE_NOOP(
    "Kelmorin", "sa première ligne n'a qu'une colonne : il n'a pas « ; » comme séparateur.")};
inline constexpr TText kTableNoPays{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "sa première ligne n'a pas de colonne PAYS : ce n'est pas une table de Kelmorin, ou sa "
    "première ligne a été changée.")};
inline constexpr TText kTableQuoted{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "la ligne %1 a du texte entre guillemets, comme un tableur l'écrit pour une valeur qui "
    "contient « ; », « \" » ou un retour à la ligne.")};
inline constexpr TText kTableBackslash{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "la ligne %1 a une barre oblique inverse « \\ » telle qu'un tableur l'écrit ; Kelmorin "
    "la lirait autrement.")};

// %1 the line, %2 its values, %3 the names of the first line.
inline constexpr TText kTableFieldCount{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "la ligne %1 a %2 valeurs alors que la première ligne nomme %3 champs : un « ; » écrit "
    "tel quel dans une valeur décalerait les suivantes.")};

// A table without a row: the window says it at start, the sheet command instead of
// calling every name unknown.
inline constexpr TText kTableEmpty{
    QT_TRANSLATE_NOOP("Kelmorin", "Le fichier Kelmorin.csv ne contient aucune destination.")};

// The outbreak alerts beside the table, read at start; the window and the sheet word them.
inline constexpr TText kAlertsTitle{QT_TRANSLATE_NOOP("Kelmorin", "Alertes des destinations")};
inline constexpr TText kAlertsDamaged{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Des lignes du fichier Kelmorin-alertes.csv sont illisibles et sont ignorées (lignes %1).")};
inline constexpr TText kAlertsBadHeader{
    QT_TRANSLATE_NOOP("Kelmorin",
                      "Le fichier Kelmorin-alertes.csv n'est pas lu : sa première ligne doit être "
                      "PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE.")};
inline constexpr TText kAlertsUnreadable{
    QT_TRANSLATE_NOOP("Kelmorin", "Le fichier Kelmorin-alertes.csv n'a pas pu être lu : %1")};
inline constexpr TText kAlertsUnknown{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Des alertes du fichier Kelmorin-alertes.csv nomment une destination que la table n'a "
    "pas ; elles ne sont montrées nulle part (lignes %1).")};
// %1 the disease, %2 the situation, %3 the day it was reported.
inline constexpr TText kAlertCurrent{QT_TRANSLATE_NOOP("Kelmorin", "%1 : %2 (depuis le %3)")};
inline constexpr TText kAlertToRecheck{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 : %2 — à revérifier (alerte du %3)")};
// %4 the review day, %5 the sources.
inline constexpr TText kAlertDetail{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 : %2, depuis le %3, à revoir le %4. Sources : %5")};
inline constexpr TText kAlertDetailToRecheck{QT_TRANSLATE_NOOP(
    "Kelmorin", "%1 : %2, depuis le %3 ; à revérifier depuis le %4. Sources : %5")};
inline constexpr TText kAlertNoSource{QT_TRANSLATE_NOOP("Kelmorin", "non indiquées")};
inline constexpr TText kNoAlert{QT_TRANSLATE_NOOP("Kelmorin", "Aucune alerte")};

}  // namespace texts

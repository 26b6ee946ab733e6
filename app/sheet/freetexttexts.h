// The French texts of the table's free texts on an English sheet, and of the file that
// gives their English (see app/texts.h for the rule).
#pragma once

#include "app/texts.h"

namespace texts {

// After a text of the table printed as written on an English sheet, for want of an English
// written for it.
inline constexpr TText kSheetInFrench{QT_TRANSLATE_NOOP("Kelmorin", "(en français)")};
// What could not be read of Kelmorin-anglais.csv: %1 the system's reason, or the lines.
inline constexpr TText kEnglishTextsUnreadable{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin-anglais.csv n'a pas pu être lu : %1. La fiche en anglais imprime les "
    "zones de paludisme et les notes en français.")};
inline constexpr TText kEnglishTextsBadHeader{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin-anglais.csv n'est pas lu : sa première ligne doit être "
    "PAYS;CHAMP;FR;EN. La fiche en anglais imprime les zones de paludisme et les notes en "
    "français.")};
inline constexpr TText kEnglishTextsDamaged{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Des lignes du fichier Kelmorin-anglais.csv sont illisibles et sont ignorées (lignes %1) : "
    "la fiche en anglais imprime leurs textes en français.")};
inline constexpr TText kEnglishTextsTitle{QT_TRANSLATE_NOOP("Kelmorin", "Fiche en anglais")};
// The English texts of a new release, taken at start. %1 %2 %3 %4: lines added, changed,
// kept as the practitioner has them, removed.
inline constexpr TText kEnglishTextsUpdated{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Les textes anglais de la fiche livrés avec cette version sont repris dans "
    "Kelmorin-anglais.csv : %1 ligne(s) nouvelle(s), %2 modifiée(s), %4 retirée(s) ; %3 "
    "ligne(s) que vous avez modifiées sont gardées telles que vous les avez écrites.")};
// %1 the system's reason.
inline constexpr TText kEnglishTextsUpdateFailed{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin-anglais.csv livré avec cette version n'a pas pu être repris : %1.")};

}  // namespace texts

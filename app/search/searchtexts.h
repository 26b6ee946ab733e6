// The search's French texts: the list window, a name that leads nowhere, the other names.
#pragma once

#include "app/texts.h"

namespace texts {

// The list window.
inline constexpr TText kListTitle{QT_TRANSLATE_NOOP("Kelmorin", "Liste des destinations")};
inline constexpr TText kListFilterLabel{QT_TRANSLATE_NOOP("Kelmorin", "&Filtrer :")};
inline constexpr TText kListFilterName{QT_TRANSLATE_NOOP("Kelmorin", "Filtrer les destinations")};
inline constexpr TText kListFilterDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Tapez le début d'un nom de destination, en français, en anglais ou un code ; "
    "les flèches parcourent la liste, Entrée affiche la destination.")};
inline constexpr TText kListTableName{QT_TRANSLATE_NOOP("Kelmorin", "Destinations")};
inline constexpr TText kListTableDescription{QT_TRANSLATE_NOOP(
    "Kelmorin", "Entrée ou un double-clic affiche la destination dans la fenêtre principale.")};

// The search: suggestions, and a name that leads nowhere. The typed text stands between
// the two parts, the nearest names follow as choices.
inline constexpr TText kSuggestionsName{QT_TRANSLATE_NOOP("Kelmorin", "Suggestions")};
inline constexpr TText kNotFoundTitle{QT_TRANSLATE_NOOP("Kelmorin", "Destination introuvable")};

// A name that leads nowhere; %1 is the text as typed.
inline constexpr TText kNotFound{
    QT_TRANSLATE_NOOP("Kelmorin", "Aucune destination ne correspond à «\u00A0%1\u00A0».")};

// The other-names file could not be read whole; the search goes on with what was read.
inline constexpr TText kOtherNamesTitle{
    QT_TRANSLATE_NOOP("Kelmorin", "Autres noms des destinations")};
inline constexpr TText kOtherNamesDamaged{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Des lignes du fichier Kelmorin-noms.csv sont illisibles et sont ignorées (lignes %1).\n"
    "Les autres noms et les noms de la table restent utilisables.")};
inline constexpr TText kOtherNamesBadHeader{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin-noms.csv n'est pas lu : sa première ligne doit être NOM;PAYS.\n"
    "La recherche se fait sur les noms de la table.")};
inline constexpr TText kOtherNamesUnreadable{
    QT_TRANSLATE_NOOP("Kelmorin", "Le fichier Kelmorin-noms.csv n'a pas pu être lu : %1")};

}  // namespace texts

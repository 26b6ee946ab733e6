// The search's French texts: the list window, a name that leads nowhere, the other names.
#pragma once

#include "app/texts.h"

namespace texts {

// The list window.
inline constexpr char8_t kListTitle[] = u8"Liste des destinations";
inline constexpr char8_t kListFilterLabel[] = u8"&Filtrer :";
inline constexpr char8_t kListFilterName[] = u8"Filtrer les destinations";
inline constexpr char8_t kListFilterDescription[] =
    u8"Tapez le début d'un nom de destination, en français, en anglais ou un code ; "
    u8"les flèches parcourent la liste, Entrée affiche la destination.";
inline constexpr char8_t kListTableName[] = u8"Destinations";
inline constexpr char8_t kListTableDescription[] =
    u8"Entrée ou un double-clic affiche la destination dans la fenêtre principale.";

// The search: suggestions, and a name that leads nowhere. The typed text stands between
// the two parts, the nearest names follow as choices.
inline constexpr char8_t kSuggestionsName[] = u8"Suggestions";
inline constexpr char8_t kNotFoundTitle[] = u8"Destination introuvable";

// A name that leads nowhere; %1 is the text as typed.
inline constexpr char8_t kNotFound[] = u8"Aucune destination ne correspond à «\u00A0%1\u00A0».";

// The other-names file could not be read whole; the search goes on with what was read.
inline constexpr char8_t kOtherNamesTitle[] = u8"Autres noms des destinations";
inline constexpr char8_t kOtherNamesDamaged[] =
    u8"Des lignes du fichier Kelmorin-noms.csv sont illisibles et sont ignorées (lignes %1).\n"
    u8"Les autres noms et les noms de la table restent utilisables.";
inline constexpr char8_t kOtherNamesBadHeader[] =
    u8"Le fichier Kelmorin-noms.csv n'est pas lu : sa première ligne doit être NOM;PAYS.\n"
    u8"La recherche se fait sur les noms de la table.";
inline constexpr char8_t kOtherNamesUnreadable[] =
    u8"Le fichier Kelmorin-noms.csv n'a pas pu être lu : %1";

}  // namespace texts

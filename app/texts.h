// The main window's French texts, each defined once. As every text of ours, they are UTF-8
// literals that Text() (platform/text.h) turns into what Qt shows.
#pragma once

#include "app/version.h"
#include "platform/text.h"

namespace texts {

// "Kelmorin 1.0": the name and the project's version.
inline constexpr const auto& kTitle = version::kProgram;
inline constexpr char8_t kRecordCounter[] = u8"Enr : ";

inline constexpr char8_t kSearchLabel[] = u8"Rechercher :";
inline constexpr char8_t kResultsGroup[] = u8"Résultats : ";
inline constexpr char8_t kDestination[] = u8"Destination :";
inline constexpr char8_t kYellowFever[] = u8"Fièvre jaune :";
inline constexpr char8_t kDtPolio[] = u8"D.T.Polio :";
inline constexpr char8_t kHepatitisA[] = u8"Hépatite A :";
inline constexpr char8_t kHepatitisB[] = u8"Hépatite B :";
inline constexpr char8_t kTyphoid[] = u8"Typhoïde :";
inline constexpr char8_t kRabies[] = u8"Rage :";
inline constexpr char8_t kMeningitis[] = u8"Méningite A-C :";
inline constexpr char8_t kJapaneseEncephalitis[] = u8"Enc. japonaise :";

inline constexpr char8_t kFileMenu[] = u8"&Fichier";
inline constexpr char8_t kEditMenu[] = u8"&Edition";
inline constexpr char8_t kHelpMenu[] = u8"&Aide";
inline constexpr char8_t kNewSearchItem[] = u8"&Nouvelle recherche";
inline constexpr char8_t kSearchItem[] = u8"&Rechercher enregistrement";
inline constexpr char8_t kQuitItem[] = u8"&Quitter";
inline constexpr char8_t kEditItem[] = u8"E&crire sur la table";
inline constexpr char8_t kAddItem[] = u8"&Ajouter enregistrement";
inline constexpr char8_t kRemoveItem[] = u8"&Retirer enregistrement";
inline constexpr char8_t kFirstItem[] = u8"&Premier enregistrement";
inline constexpr char8_t kPreviousItem[] = u8"Enregistrement précéde&nt";
inline constexpr char8_t kNextItem[] = u8"Enregistrement suivan&t";
inline constexpr char8_t kLastItem[] = u8"&Dernier enregistrement";
inline constexpr char8_t kHelpTopicsItem[] = u8"&Rubriques de l'aide";
inline constexpr char8_t kAboutItem[] = u8"A &propos de...";

inline constexpr char8_t kNewSearchHint[] = u8"Nouvelle recherche.";
inline constexpr char8_t kSearchHint[] = u8"Rechercher dans la table.";
inline constexpr char8_t kFirstHint[] = u8"Premier enregistrement de la table.";
inline constexpr char8_t kPreviousHint[] = u8"Enregistrement précédent de la table.";
inline constexpr char8_t kNextHint[] = u8"Enregistrement suivant de la table.";
inline constexpr char8_t kLastHint[] = u8"Dernier enregistrement de la table.";
inline constexpr char8_t kEditHint[] = u8"Modifier la table.";
inline constexpr char8_t kAddHint[] = u8"Ajouter enregistrement.";
inline constexpr char8_t kRemoveHint[] = u8"Retirer enregistrement.";
inline constexpr char8_t kHelpHint[] = u8"Aide application.";
inline constexpr char8_t kQuitHint[] = u8"Quitter application.";
inline constexpr char8_t kAboutHint[] = u8"Boite a propos.";

// Start-up could not read the data file or write the backup; the system's own error text
// follows the colon.
inline constexpr char8_t kFileErrorTitle[] = u8"Erreur de fichier";
inline constexpr char8_t kDataReadError[] = u8"Impossible de lire le fichier Kelmorin.csv : ";
inline constexpr char8_t kBackupWriteError[] = u8"Impossible d'écrire la copie de sauvegarde Kelmorin.bak : ";

// The commands' message boxes, blanks included.
inline constexpr char8_t kNoOtherName[] = u8"Pas d'autre nom identique sur la Table ! ";
inline constexpr char8_t kEndOfSearchTitle[] = u8"Fin de recherche... ";
inline constexpr char8_t kAddQuestion[] = u8"Voulez-vous ajoutter l'enregistrement en cours ? ";
inline constexpr char8_t kRemoveQuestion[] = u8"Voulez-vous supprimer l'enregistrement en cours ? ";
inline constexpr char8_t kAttentionTitle[] = u8" Attention... ";

// A confirmed change could not be written: the system's reason stands between the two.
inline constexpr char8_t kDataWriteError[] = u8"Impossible d'écrire le fichier Kelmorin.csv : ";
inline constexpr char8_t kDataWriteErrorEnd[] = u8".\nLa modification est gardée en mémoire mais n'est pas enregistrée.";

// A confirmed change while the data file could not be read at start-up.
inline constexpr char8_t kDataKept[] = u8"Le fichier Kelmorin.csv n'a pas pu être lu au démarrage : il n'est pas remplacé, pour que son contenu ne soit pas perdu.\nLa modification est gardée en mémoire mais n'est pas enregistrée.";

// An error raised by a command, with the system's message after the colon.
inline constexpr char8_t kCommandErrorTitle[] = u8"Erreur";
inline constexpr char8_t kCommandError[] = u8"La commande n'a pas pu aboutir : ";

}  // namespace texts

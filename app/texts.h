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
inline constexpr char8_t kBackupWriteError[] =
    u8"Impossible d'écrire la copie de sauvegarde Kelmorin.bak : ";

// The commands' message boxes, blanks included.
inline constexpr char8_t kNoOtherName[] = u8"Pas d'autre nom identique sur la Table ! ";
inline constexpr char8_t kEndOfSearchTitle[] = u8"Fin de recherche... ";
inline constexpr char8_t kAddQuestion[] = u8"Voulez-vous ajoutter l'enregistrement en cours ? ";
inline constexpr char8_t kRemoveQuestion[] = u8"Voulez-vous supprimer l'enregistrement en cours ? ";
inline constexpr char8_t kAttentionTitle[] = u8" Attention... ";

// A confirmed change could not be written: the system's reason stands between the two.
inline constexpr char8_t kDataWriteError[] = u8"Impossible d'écrire le fichier Kelmorin.csv : ";
inline constexpr char8_t kDataWriteErrorEnd[] =
    u8".\nLa modification est gardée en mémoire mais n'est pas enregistrée.";

// A confirmed change while the data file could not be read at start-up.
inline constexpr char8_t kDataKept[] =
    u8"Le fichier Kelmorin.csv n'a pas pu être lu au démarrage : il n'est pas remplacé, pour que "
    u8"son contenu ne soit pas perdu.\nLa modification est gardée en mémoire mais n'est pas "
    u8"enregistrée.";

// An error raised by a command, with the system's message after the colon.
inline constexpr char8_t kCommandErrorTitle[] = u8"Erreur";
inline constexpr char8_t kCommandError[] = u8"La commande n'a pas pu aboutir : ";

// Beyond the original window: the tools menu and its hints.
inline constexpr char8_t kToolsMenu[] = u8"&Outils";
inline constexpr char8_t kListItem[] = u8"&Liste des destinations...";
inline constexpr char8_t kListHint[] = u8"Toutes les destinations, avec filtre et tri.";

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
inline constexpr const char8_t* kListColumns[] = {
    u8"Destination", u8"Fièvre jaune", u8"D.T.Polio",     u8"Hépatite A",     u8"Hépatite B",
    u8"Typhoïde",    u8"Rage",         u8"Méningite A-C", u8"Enc. japonaise",
};

// The search: suggestions, and a name that leads nowhere. The typed text stands between
// the two parts, the nearest names follow as choices.
inline constexpr char8_t kSuggestionsName[] = u8"Suggestions";
inline constexpr char8_t kSearchDescription[] =
    u8"Tapez un nom de destination ; les flèches choisissent une suggestion, Entrée "
    u8"recherche.";
inline constexpr char8_t kResultDescription[] = u8"Valeur pour la destination affichée.";
inline constexpr char8_t kNotFoundTitle[] = u8"Destination introuvable";
inline constexpr char8_t kNotFound[] = u8"Aucune destination ne correspond à «\u00A0";
inline constexpr char8_t kNotFoundEnd[] = u8"\u00A0».";
inline constexpr char8_t kNotFoundChoose[] =
    u8"\nDestinations aux noms proches : choisissez-en une, ou Annuler pour garder la "
    u8"destination affichée.";
inline constexpr char8_t kShowButton[] = u8"&Afficher";
inline constexpr char8_t kCancelButton[] = u8"Annuler";

// The other-names file could not be read whole; the search goes on with what was read.
inline constexpr char8_t kOtherNamesTitle[] = u8"Autres noms des destinations";
inline constexpr char8_t kOtherNamesDamaged[] =
    u8"Des lignes du fichier Kelmorin-noms.csv sont illisibles et sont ignorées (lignes ";
inline constexpr char8_t kOtherNamesDamagedEnd[] =
    u8").\nLes autres noms et les noms de la table restent utilisables.";
inline constexpr char8_t kOtherNamesBadHeader[] =
    u8"Le fichier Kelmorin-noms.csv n'est pas lu : sa première ligne doit être NOM;PAYS.\n"
    u8"La recherche se fait sur les noms de la table.";
inline constexpr char8_t kOtherNamesUnreadable[] =
    u8"Le fichier Kelmorin-noms.csv n'a pas pu être lu : ";

// Provenance of the shown row, under the results.
inline constexpr char8_t kProvenanceName[] = u8"Provenance";
inline constexpr char8_t kCheckedOn[] = u8"Vérifiée le ";
inline constexpr char8_t kSourcesLabel[] = u8"Sources : ";
inline constexpr char8_t kNoteLabel[] = u8"Note : ";
inline constexpr char8_t kNoProvenance[] = u8"Provenance non indiquée pour cette destination.";
inline constexpr char8_t kToConfirmMark[] = u8"À CONFIRMER – ";
inline constexpr char8_t kOldMark[] = u8"VÉRIFICATION DE PLUS D'UN AN – ";
inline constexpr char8_t kToConfirm[] = u8"À confirmer";
inline constexpr char8_t kProvenanceItem[] = u8"&Provenance de la destination...";
inline constexpr char8_t kProvenanceHint[] =
    u8"Date de vérification, sources et note de la destination affichée.";
inline constexpr char8_t kProvenanceTitle[] = u8"Provenance de la destination";
inline constexpr char8_t kLocalEntry[] = u8"Saisie locale";

// Updates of the table.
inline constexpr char8_t kUpdateItem[] = u8"&Mise à jour de la table...";
inline constexpr char8_t kUpdateHint[] =
    u8"Reprendre les corrections de la table livrée, en gardant vos modifications.";
inline constexpr char8_t kUpdateTitle[] = u8"Mise à jour de la table des vaccinations";
inline constexpr char8_t kUpdateIntro[] =
    u8"La version installée de Kelmorin apporte des changements à la table des "
    u8"vaccinations. Vos propres modifications sont gardées. Quand vous avez modifié la "
    u8"même valeur (conflit, en gras), votre valeur est gardée, sauf si vous cochez la "
    u8"ligne pour prendre la valeur livrée.\nAvant d'appliquer, une copie de votre table "
    u8"est faite sous le nom Kelmorin-AAAA-MM-JJ.csv (date du jour).";
inline constexpr char8_t kUpdateListName[] = u8"Changements de la table livrée";
inline constexpr char8_t kUpdateListDescription[] =
    u8"Espace coche ou décoche un conflit ; Entrée applique.";
inline constexpr const char8_t* kUpdateColumns[] = {
    u8"Changement",     u8"Destination",       u8"Champ",
    u8"Avant (livrée)", u8"Nouvelle (livrée)", u8"Votre valeur",
};
inline constexpr const char8_t* kUpdateFields[] = {
    u8"Destination",    u8"Fièvre jaune",
    u8"D.T.Polio",      u8"Hépatite A",
    u8"Hépatite B",     u8"Typhoïde",
    u8"Rage",           u8"Méningite A-C",
    u8"Enc. japonaise", u8"Date de vérification",
    u8"Sources",        u8"Note",
};
inline constexpr char8_t kUpdateAdded[] = u8"Destination ajoutée";
inline constexpr char8_t kUpdateRemoved[] = u8"Destination retirée";
inline constexpr char8_t kUpdateChanged[] = u8"Valeur corrigée";
inline constexpr char8_t kUpdateConflict[] = u8"Conflit";
inline constexpr char8_t kUpdateYourRow[] = u8"(destination modifiée par vous)";
inline constexpr char8_t kUpdateApply[] = u8"&Appliquer";
inline constexpr char8_t kUpdateLater[] = u8"&Pas maintenant";
inline constexpr char8_t kUpdateNothing[] =
    u8"La table est à jour : la table livrée n'apporte aucun changement.";
inline constexpr char8_t kUpdateBadShipped[] =
    u8"La mise à jour de la table est impossible : la table livrée avec le programme ne "
    u8"peut pas être lue ou n'a pas les neuf champs. Votre table n'est pas modifiée.";
inline constexpr char8_t kUpdateBadBase[] =
    u8"La mise à jour de la table est impossible : le fichier Kelmorin-base.csv ne peut pas "
    u8"être lu ou n'a pas les neuf champs. Votre table n'est pas modifiée.";
inline constexpr char8_t kUpdateFailed[] = u8"La mise à jour n'a pas pu être enregistrée : ";
inline constexpr char8_t kUpdateFailedEnd[] = u8".\nVotre table n'est pas modifiée.";
inline constexpr char8_t kUpdateUnavailable[] =
    u8"Aucune table livrée n'est connue : lancez Kelmorin par sa commande kelmorin pour "
    u8"recevoir les mises à jour de la table.";

// The traveller's sheet and the itinerary window that makes it.
inline constexpr char8_t kItineraryItem[] = u8"&Fiche du voyageur...";
inline constexpr char8_t kItineraryHint[] =
    u8"Itinéraire de plusieurs destinations : conseils fusionnés et fiche à imprimer pour le "
    u8"voyageur.";

inline constexpr char8_t kItineraryTitle[] = u8"Fiche du voyageur";
inline constexpr char8_t kItineraryAddLabel[] = u8"&Destination :";
inline constexpr char8_t kItineraryAddName[] = u8"Destination à ajouter";
inline constexpr char8_t kItineraryAddDescription[] =
    u8"Tapez un nom de destination ; les flèches choisissent une suggestion, Entrée l'ajoute "
    u8"à la fin de l'itinéraire.";
inline constexpr char8_t kItineraryAddButton[] = u8"&Ajouter";
inline constexpr char8_t kItineraryAddButtonDescription[] =
    u8"Ajoute la destination tapée à la fin de l'itinéraire.";
inline constexpr char8_t kItineraryAddShown[] = u8"Ajouter la destination a&ffichée";
inline constexpr char8_t kItineraryAddShownDescription[] =
    u8"Ajoute à la fin de l'itinéraire la destination affichée dans la fenêtre principale.";
inline constexpr char8_t kItineraryStopsLabel[] = u8"É&tapes :";
inline constexpr char8_t kItineraryStopsName[] = u8"Étapes de l'itinéraire";
inline constexpr char8_t kItineraryStopsDescription[] =
    u8"Les destinations dans l'ordre du voyage. Suppr retire l'étape choisie, Ctrl+Haut et "
    u8"Ctrl+Bas la déplacent ; à la souris, faites-la glisser.";
inline constexpr char8_t kItineraryUp[] = u8"&Monter";
inline constexpr char8_t kItineraryUpDescription[] =
    u8"Avance l'étape choisie d'un rang (Ctrl+Haut dans la liste).";
inline constexpr char8_t kItineraryDown[] = u8"Des&cendre";
inline constexpr char8_t kItineraryDownDescription[] =
    u8"Recule l'étape choisie d'un rang (Ctrl+Bas dans la liste).";
inline constexpr char8_t kItineraryRemove[] = u8"&Retirer";
inline constexpr char8_t kItineraryRemoveDescription[] =
    u8"Retire l'étape choisie de l'itinéraire (Suppr dans la liste).";
inline constexpr char8_t kItineraryClear[] = u8"&Vider";
inline constexpr char8_t kItineraryClearDescription[] =
    u8"Vide l'itinéraire et les notes, pour un autre voyageur.";
inline constexpr char8_t kItineraryClearQuestion[] =
    u8"Vider l'itinéraire et les notes sur le voyage ?";
inline constexpr char8_t kItineraryNotesLabel[] =
    u8"&Notes sur le voyage (durée, saison, activités) :";
inline constexpr char8_t kItineraryNotesName[] = u8"Notes sur le voyage";
inline constexpr char8_t kItineraryNotesDescription[] =
    u8"Texte libre imprimé sur la fiche. Rien n'est enregistré sur le disque, sauf la fiche "
    u8"si vous l'enregistrez.";
inline constexpr char8_t kItineraryPreview[] = u8"A&perçu...";
inline constexpr char8_t kItineraryPreviewDescription[] =
    u8"Montre la fiche telle qu'elle sera imprimée ; l'aperçu peut aussi l'imprimer.";
inline constexpr char8_t kItineraryPrint[] = u8"&Imprimer...";
inline constexpr char8_t kItineraryPrintDescription[] =
    u8"Imprime la fiche avec la boîte d'impression du système.";
inline constexpr char8_t kItineraryPdf[] = u8"&Enregistrer en PDF...";
inline constexpr char8_t kItineraryPdfDescription[] =
    u8"Enregistre la fiche dans un fichier PDF.";
inline constexpr char8_t kItineraryClose[] = u8"Fermer";
inline constexpr char8_t kItineraryCloseDescription[] =
    u8"Ferme la fenêtre ; l'itinéraire est gardé jusqu'à la fin du programme.";
inline constexpr char8_t kItineraryEmptyHint[] =
    u8"Ajoutez au moins une destination pour imprimer la fiche.";
inline constexpr char8_t kItineraryMissing[] = u8" (absente de la table)";
inline constexpr char8_t kItineraryNotFoundChoose[] =
    u8"\nDestinations aux noms proches : choisissez-en une à ajouter, ou Annuler.";
inline constexpr char8_t kItineraryNoneShown[] =
    u8"La fenêtre principale n'affiche aucune destination.";
inline constexpr char8_t kItineraryPdfTitle[] = u8"Enregistrer la fiche en PDF";
inline constexpr char8_t kItineraryPdfFilter[] = u8"Documents PDF (*.pdf)";
inline constexpr char8_t kItineraryPdfName[] = u8"fiche-voyageur.pdf";
inline constexpr char8_t kItineraryPrintError[] =
    u8"La fiche n'a pas pu être envoyée à l'imprimante.";
// The system's reason stands between the name of the file and the end.
inline constexpr char8_t kSheetWriteError[] = u8"Impossible d'écrire le fichier ";
inline constexpr char8_t kSheetWriteErrorReason[] = u8" : ";
inline constexpr char8_t kSheetWriteErrorEnd[] = u8".";

// The sheet itself.
inline constexpr char8_t kSheetTitle[] = u8"Vaccinations conseillées pour votre voyage";
inline constexpr char8_t kSheetConsultation[] = u8"Consultation du ";
inline constexpr char8_t kSheetItinerary[] = u8"Itinéraire";
inline constexpr char8_t kSheetStopSeparator[] = u8" → ";
inline constexpr char8_t kSheetMissing[] =
    u8" n'est pas dans la table de Kelmorin : ses conseils ne figurent pas sur cette fiche.";
inline constexpr char8_t kSheetNotes[] = u8"Notes sur le voyage";
inline constexpr char8_t kSheetVaccinations[] = u8"Vaccinations";
inline constexpr const char8_t* kSheetColumns[] = {
    u8"Vaccination", u8"Conseil", u8"Ce que cela veut dire", u8"Destinations concernées"};
inline constexpr char8_t kSheetOtherStops[] = u8"Autres étapes : ";
inline constexpr char8_t kSheetUnknownValue[] =
    u8"Valeur inconnue du vocabulaire de Kelmorin, comptée comme la plus stricte : à vérifier "
    u8"avant de conseiller le voyageur.";
inline constexpr char8_t kSheetEmptyValue[] = u8"(vide)";
inline constexpr char8_t kSheetNoDestination[] =
    u8"Aucune destination de l'itinéraire n'est dans la table.";
inline constexpr char8_t kSheetUnconfirmed[] = u8" (à confirmer)";
inline constexpr char8_t kSheetStale[] = u8" (vérifiée il y a plus d'un an)";
inline constexpr char8_t kSheetNeverChecked[] = u8" (date de vérification inconnue)";
inline constexpr char8_t kSheetMarks[] =
    u8"« à confirmer » : valeur qu'aucune source lue n'a confirmée (voir la note de la "
    u8"destination). « vérifiée il y a plus d'un an » : la ligne de la table n'a pas été "
    u8"revue depuis plus d'un an avant la consultation ; les exigences ont pu changer.";
inline constexpr char8_t kSheetRules[] = u8"Règles liées à l'itinéraire";
inline constexpr char8_t kSheetCertificate[] = u8"Certificat exigé à l'entrée en ";
inline constexpr char8_t kSheetCertificateFrom[] = u8" : vous arrivez de ";
inline constexpr char8_t kSheetCertificateEnd[] = u8".";
inline constexpr char8_t kSheetSources[] = u8"Origine des données";
inline constexpr const char8_t* kSheetSourcesColumns[] = {u8"Destination", u8"Vérifiée le",
                                                          u8"Sources", u8"Note"};
inline constexpr char8_t kSheetUnknownDay[] = u8"date inconnue";
inline constexpr char8_t kSheetSourcesHelp[] =
    u8"Les références des sources sont détaillées dans l'aide de Kelmorin, page « Sources et "
    u8"date des données ».";
inline constexpr char8_t kSheetAdvice[] = u8"Conseils du praticien";
inline constexpr char8_t kSheetWarning[] =
    u8"Cette fiche ne remplace pas une consultation médicale ni l'avis d'un centre de "
    u8"vaccinations internationales.";
inline constexpr char8_t kSheetWarningMore[] =
    u8" Elle résume des recommandations générales pour un voyageur adulte parti de France "
    u8"métropolitaine ; le médecin les adapte à votre santé, aux vaccins déjà reçus et à votre "
    u8"séjour.";
inline constexpr char8_t kSheetFooter[] = u8"Kelmorin 1.0 — fiche du ";
inline constexpr char8_t kSheetFooterPage[] = u8" — page ";
inline constexpr char8_t kSheetFooterOf[] = u8" sur ";
inline constexpr char8_t kSheetDocumentTitle[] = u8"Fiche du voyageur";
inline constexpr char8_t kSheetFirstOfMonth[] = u8"er";
inline constexpr const char8_t* kMonths[] = {
    u8"janvier", u8"février", u8"mars",      u8"avril",   u8"mai",      u8"juin",
    u8"juillet", u8"août",    u8"septembre", u8"octobre", u8"novembre", u8"décembre"};

// The sheet from the command line; the nearest names follow the unknown one.
inline constexpr char8_t kSheetCommandNoName[] = u8"Indiquez au moins une destination.";
inline constexpr char8_t kSheetCommandUnknown[] = u8"Destination inconnue : « ";
inline constexpr char8_t kSheetCommandUnknownEnd[] = u8" ».";
inline constexpr char8_t kSheetCommandNearest[] = u8" Noms les plus proches : ";
inline constexpr char8_t kSheetCommandNameSeparator[] = u8", ";
inline constexpr char8_t kSheetCommandNearestEnd[] = u8".";
inline constexpr char8_t kSheetCommandWritten[] = u8"Fiche enregistrée : ";
inline constexpr char8_t kSheetCommandPage[] = u8" (1 page).";
inline constexpr char8_t kSheetCommandPages[] = u8" pages).";
inline constexpr char8_t kSheetCommandPagesStart[] = u8" (";

}  // namespace texts

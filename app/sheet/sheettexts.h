// The traveller's sheet's French texts: the itinerary window, the sheet, the sheet command.
#pragma once

#include "app/texts.h"

namespace texts {

inline constexpr TText kItineraryTitle{QT_TRANSLATE_NOOP("Kelmorin", "Fiche du voyageur")};
inline constexpr TText kItineraryAddLabel{QT_TRANSLATE_NOOP("Kelmorin", "&Destination :")};
inline constexpr TText kItineraryAddName{QT_TRANSLATE_NOOP("Kelmorin", "Destination à ajouter")};
inline constexpr TText kItineraryAddDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Tapez un nom de destination ; les flèches choisissent une suggestion, Entrée l'ajoute "
    "à la fin de l'itinéraire.")};
inline constexpr TText kItineraryAddButton{QT_TRANSLATE_NOOP("Kelmorin", "&Ajouter")};
inline constexpr TText kItineraryAddButtonDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Ajoute la destination tapée à la fin de l'itinéraire.")};
inline constexpr TText kItineraryAddShown{
    QT_TRANSLATE_NOOP("Kelmorin", "Ajouter la destination a&ffichée")};
inline constexpr TText kItineraryAddShownDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Ajoute à la fin de l'itinéraire la destination affichée dans la fenêtre principale.")};
inline constexpr TText kItineraryStopsLabel{QT_TRANSLATE_NOOP("Kelmorin", "É&tapes :")};
inline constexpr TText kItineraryStopsName{QT_TRANSLATE_NOOP("Kelmorin", "Étapes de l'itinéraire")};
inline constexpr TText kItineraryStopsDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Les destinations dans l'ordre du voyage. Suppr retire l'étape choisie, Ctrl+Haut et "
    "Ctrl+Bas la déplacent ; à la souris, faites-la glisser.")};
inline constexpr TText kItineraryUp{QT_TRANSLATE_NOOP("Kelmorin", "&Monter")};
inline constexpr TText kItineraryUpDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Avance l'étape choisie d'un rang (Ctrl+Haut dans la liste).")};
inline constexpr TText kItineraryDown{QT_TRANSLATE_NOOP("Kelmorin", "Des&cendre")};
inline constexpr TText kItineraryDownDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Recule l'étape choisie d'un rang (Ctrl+Bas dans la liste).")};
inline constexpr TText kItineraryRemove{QT_TRANSLATE_NOOP("Kelmorin", "&Retirer")};
inline constexpr TText kItineraryRemoveDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Retire l'étape choisie de l'itinéraire (Suppr dans la liste).")};
inline constexpr TText kItineraryClear{QT_TRANSLATE_NOOP("Kelmorin", "&Vider")};
inline constexpr TText kItineraryClearDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Vide l'itinéraire et les notes, pour un autre voyageur.")};
inline constexpr TText kItineraryClearQuestion{
    QT_TRANSLATE_NOOP("Kelmorin", "Vider l'itinéraire et les notes sur le voyage ?")};
inline constexpr TText kItineraryNotesLabel{
    QT_TRANSLATE_NOOP("Kelmorin", "&Notes sur le voyage (durée, saison, activités) :")};
inline constexpr TText kItineraryNotesName{QT_TRANSLATE_NOOP("Kelmorin", "Notes sur le voyage")};
inline constexpr TText kItineraryNotesDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Texte libre imprimé sur la fiche. Rien n'est enregistré sur le disque, sauf la fiche "
    "si vous l'enregistrez.")};
// Who travels, for the rules that depend on them; kept nowhere but on the sheet.
inline constexpr TText kProfileGroup{QT_TRANSLATE_NOOP(
    "Kelmorin", "Le voyageur (facultatif ; rien n'en est gardé ailleurs que sur la fiche)")};
// How a day is typed in the traveller's fields.
inline constexpr TText kProfileDayPlaceholder{QT_TRANSLATE_NOOP("Kelmorin", "AAAA-MM-JJ")};
inline constexpr TText kProfileBirthLabel{
    QT_TRANSLATE_NOOP("Kelmorin", "Date de nai&ssance (AAAA-MM-JJ) :")};
inline constexpr TText kProfileBirthName{QT_TRANSLATE_NOOP("Kelmorin", "Date de naissance")};
inline constexpr TText kProfileAgeLabel{QT_TRANSLATE_NOOP("Kelmorin", "ou â&ge, en années :")};
inline constexpr TText kProfileAgeName{QT_TRANSLATE_NOOP("Kelmorin", "Âge en années")};
inline constexpr TText kProfileNoValue{QT_TRANSLATE_NOOP("Kelmorin", "non indiqué")};
inline constexpr TText kProfilePregnant{QT_TRANSLATE_NOOP("Kelmorin", "Gr&ossesse")};
inline constexpr TText kProfileBreastfeeding{QT_TRANSLATE_NOOP("Kelmorin", "A&llaitement")};
inline constexpr TText kProfileWeakImmunity{QT_TRANSLATE_NOOP("Kelmorin", "Imm&unodépression")};
inline constexpr TText kProfileStayLabel{
    QT_TRANSLATE_NOOP("Kelmorin", "Durée du séjour (nom&bre de jours) :")};
inline constexpr TText kProfileStayName{QT_TRANSLATE_NOOP("Kelmorin", "Durée du séjour en jours")};
inline constexpr TText kProfileDepartureLabel{
    QT_TRANSLATE_NOOP("Kelmorin", "&Jour du départ (AAAA-MM-JJ) :")};
inline constexpr TText kProfileDepartureName{QT_TRANSLATE_NOOP("Kelmorin", "Jour du départ")};
inline constexpr TText kProfileDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Facultatif. Sert aux mises en garde et au calendrier de la fiche ; n'est enregistré "
    "nulle part.")};
inline constexpr TText kProfileWarningsName{
    QT_TRANSLATE_NOOP("Kelmorin", "Mises en garde pour ce voyageur")};
inline constexpr TText kProfileNone{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Sans profil, la fiche vaut pour un adulte en bonne santé parti de France métropolitaine.")};
inline constexpr TText kProfileBirthError{QT_TRANSLATE_NOOP("Kelmorin", "Date de naissance : %1")};
inline constexpr TText kProfileBirthFuture{
    QT_TRANSLATE_NOOP("Kelmorin", "Date de naissance : une naissance après aujourd'hui.")};
inline constexpr TText kProfileDepartureError{QT_TRANSLATE_NOOP("Kelmorin", "Jour du départ : %1")};
inline constexpr TText kProfileDeparturePast{
    QT_TRANSLATE_NOOP("Kelmorin", "Jour du départ : un départ déjà passé.")};
inline constexpr TText kProfileTitle{QT_TRANSLATE_NOOP("Kelmorin", "Le voyageur")};
// %1 the authority, %2 its date.
inline constexpr TText kProfileApplied{QT_TRANSLATE_NOOP("Kelmorin", " (%1, %2, règle appliquée)")};
inline constexpr TText kProfileOther{
    QT_TRANSLATE_NOOP("Kelmorin", " (%1, %2, autre autorité, pour information)")};

// The sheet's language, the traveller's, whatever the window's.
inline constexpr TText kSheetLanguageLabel{QT_TRANSLATE_NOOP("Kelmorin", "Langue de la fic&he :")};
inline constexpr TText kSheetLanguageName{QT_TRANSLATE_NOOP("Kelmorin", "Langue de la fiche")};
inline constexpr TText kSheetLanguageDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La fiche est écrite dans la langue du voyageur, quelle que soit celle de la fenêtre.")};
// Each language in its own words, as a traveller who reads it would look for it.
inline constexpr TText kItineraryPreview{QT_TRANSLATE_NOOP("Kelmorin", "A&perçu...")};
inline constexpr TText kItineraryPreviewDescription{QT_TRANSLATE_NOOP(
    "Kelmorin", "Montre la fiche telle qu'elle sera imprimée ; l'aperçu peut aussi l'imprimer.")};
inline constexpr TText kItineraryPrint{QT_TRANSLATE_NOOP("Kelmorin", "&Imprimer...")};
inline constexpr TText kItineraryPrintDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Imprime la fiche avec la boîte d'impression du système.")};
inline constexpr TText kItineraryPdf{QT_TRANSLATE_NOOP("Kelmorin", "&Enregistrer en PDF...")};
inline constexpr TText kItineraryPdfDescription{
    QT_TRANSLATE_NOOP("Kelmorin", "Enregistre la fiche dans un fichier PDF.")};
inline constexpr TText kItineraryClose{QT_TRANSLATE_NOOP("Kelmorin", "Fermer")};
inline constexpr TText kItineraryCloseDescription{QT_TRANSLATE_NOOP(
    "Kelmorin", "Ferme la fenêtre ; l'itinéraire est gardé jusqu'à la fin du programme.")};
inline constexpr TText kItineraryEmptyHint{
    QT_TRANSLATE_NOOP("Kelmorin", "Ajoutez au moins une destination pour imprimer la fiche.")};
inline constexpr TText kItineraryMissing{QT_TRANSLATE_NOOP("Kelmorin", " (absente de la table)")};
inline constexpr TText kItineraryNotFoundChoose{QT_TRANSLATE_NOOP(
    "Kelmorin", "\nDestinations aux noms proches : choisissez-en une à ajouter, ou Annuler.")};
inline constexpr TText kItineraryNoneShown{
    QT_TRANSLATE_NOOP("Kelmorin", "La fenêtre principale n'affiche aucune destination.")};
inline constexpr TText kItineraryPdfTitle{
    QT_TRANSLATE_NOOP("Kelmorin", "Enregistrer la fiche en PDF")};
inline constexpr TText kItineraryPdfFilter{QT_TRANSLATE_NOOP("Kelmorin", "Documents PDF (*.pdf)")};
inline constexpr TText kItineraryPdfName{QT_TRANSLATE_NOOP("Kelmorin", "fiche-voyageur.pdf")};
inline constexpr TText kItineraryPrintError{
    QT_TRANSLATE_NOOP("Kelmorin", "La fiche n'a pas pu être envoyée à l'imprimante.")};

// %1 is the file's name, %2 the system's reason.
inline constexpr TText kSheetWriteError{
    QT_TRANSLATE_NOOP("Kelmorin", "Impossible d'écrire le fichier %1 : %2.")};

// The sheet itself.
inline constexpr TText kSheetTitle{
    QT_TRANSLATE_NOOP("Kelmorin", "Vaccinations conseillées pour votre voyage")};
inline constexpr TText kSheetConsultation{QT_TRANSLATE_NOOP("Kelmorin", "Consultation du %1")};
inline constexpr TText kSheetItinerary{QT_TRANSLATE_NOOP("Kelmorin", "Itinéraire")};
inline constexpr TText kSheetStopSeparator{QT_TRANSLATE_NOOP("Kelmorin", " → ")};
inline constexpr TText kSheetMissing{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "%1 n'est pas dans la table de Kelmorin : ses conseils ne figurent pas sur cette fiche.")};
inline constexpr TText kSheetNotes{QT_TRANSLATE_NOOP("Kelmorin", "Notes sur le voyage")};
inline constexpr TText kSheetVaccinations{QT_TRANSLATE_NOOP("Kelmorin", "Vaccinations")};
inline constexpr TText kSheetColumns[] = {QT_TRANSLATE_NOOP("Kelmorin", "Vaccination"),
                                          QT_TRANSLATE_NOOP("Kelmorin", "Conseil"),
                                          QT_TRANSLATE_NOOP("Kelmorin", "Ce que cela veut dire"),
                                          QT_TRANSLATE_NOOP("Kelmorin", "Destinations concernées")};
// Another value of the itinerary and the destinations that have it: %1 the value, %2 them.
inline constexpr TText kSheetValueAt{QT_TRANSLATE_NOOP("Kelmorin", "%1\u00A0: %2")};
// Between the items of a list on one line.
inline constexpr TText kSheetListSeparator{QT_TRANSLATE_NOOP("Kelmorin", " ; ")};
inline constexpr TText kSheetOtherStops{QT_TRANSLATE_NOOP("Kelmorin", "Autres étapes : ")};
inline constexpr TText kSheetUnknownValue{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Valeur inconnue du vocabulaire de Kelmorin, comptée comme la plus stricte : à vérifier "
    "avant de conseiller le voyageur.")};
inline constexpr TText kSheetEmptyValue{QT_TRANSLATE_NOOP("Kelmorin", "(vide)")};
inline constexpr TText kSheetNoDestination{
    QT_TRANSLATE_NOOP("Kelmorin", "Aucune destination de l'itinéraire n'est dans la table.")};
inline constexpr TText kSheetUnconfirmed{QT_TRANSLATE_NOOP("Kelmorin", " (à confirmer)")};
inline constexpr TText kSheetStale{
    QT_TRANSLATE_NOOP("Kelmorin", " (vérifiée il y a plus d'un an)")};
inline constexpr TText kSheetNeverChecked{
    QT_TRANSLATE_NOOP("Kelmorin", " (date de vérification inconnue)")};
inline constexpr TText kSheetMarks{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "« à confirmer » : valeur qu'aucune source lue n'a confirmée (voir la note de la "
    "destination). « vérifiée il y a plus d'un an » : la ligne de la table n'a pas été "
    "revue depuis plus d'un an avant la consultation ; les exigences ont pu changer.")};
inline constexpr TText kSheetRules{QT_TRANSLATE_NOOP("Kelmorin", "Règles liées à l'itinéraire")};

// The outbreak alerts of the itinerary's destinations; %1 the disease, %2 the situation,
// %3 the day it was reported.
inline constexpr TText kSheetAlerts{QT_TRANSLATE_NOOP("Kelmorin", "Alertes sanitaires")};
inline constexpr TText kSheetAlertsColumns[] = {QT_TRANSLATE_NOOP("Kelmorin", "Destination"),
                                                QT_TRANSLATE_NOOP("Kelmorin", "Alerte"),
                                                QT_TRANSLATE_NOOP("Kelmorin", "Sources")};
inline constexpr TText kSheetAlertCurrent{QT_TRANSLATE_NOOP("Kelmorin", "%1 : %2, depuis le %3")};
inline constexpr TText kSheetAlertToRecheck{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 : %2 — à revérifier (alerte du %3)")};
inline constexpr TText kSheetAlertNoSource{QT_TRANSLATE_NOOP("Kelmorin", "non indiquées")};
inline constexpr TText kSheetAlertsHelp{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Une alerte est datée : passé le jour où elle devait être revue, elle est marquée à "
    "revérifier et ne doit pas être tenue pour la situation actuelle.")};

// The measles check, on every sheet whatever the destination.
// The traveller's profile on the sheet.
// Between a label and what it says: "Itinéraire : ...".
inline constexpr TText kSheetLabelSeparator{QT_TRANSLATE_NOOP("Kelmorin", " : ")};
inline constexpr TText kSheetTraveller{QT_TRANSLATE_NOOP("Kelmorin", "Le voyageur")};
inline constexpr TText kSheetNoProfile{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Conseils pour un adulte en bonne santé ; avec l'âge, la santé et la date de départ du "
    "voyageur, la fiche date les doses.")};
// The malaria medicines to choose from on the first page: %1 their names.
inline constexpr TText kSheetMalariaName{QT_TRANSLATE_NOOP("Kelmorin", "Paludisme")};
inline constexpr TText kSheetMalariaChoose{QT_TRANSLATE_NOOP(
    "Kelmorin", " – un de ces médicaments, prescrit par le médecin : %1")};
inline constexpr TText kSheetMalariaOne{
    QT_TRANSLATE_NOOP("Kelmorin", " – ce médicament, prescrit par le médecin : %1")};
inline constexpr TText kSheetMosquitoesOnly{QT_TRANSLATE_NOOP(
    "Kelmorin",
    " – protection contre les piqûres de moustiques seule : aucun médicament n'est conseillé "
    "pour cet itinéraire")};
inline constexpr TText kSheetMosquitoesOnlyLeft{QT_TRANSLATE_NOOP(
    "Kelmorin",
    " – protection contre les piqûres de moustiques seule : aucun médicament ne convient à ce "
    "voyageur (voir plus bas)")};
inline constexpr TText kSheetCitedRules{
    QT_TRANSLATE_NOOP("Kelmorin", "Règles et schémas de vaccination appliqués à ce voyageur :")};
inline constexpr TText kSheetAge{QT_TRANSLATE_NOOP("Kelmorin", "Âge : %1")};
inline constexpr TText kSheetPregnant{QT_TRANSLATE_NOOP("Kelmorin", "grossesse")};
inline constexpr TText kSheetBreastfeeding{QT_TRANSLATE_NOOP("Kelmorin", "allaitement")};
inline constexpr TText kSheetWeakImmunity{QT_TRANSLATE_NOOP("Kelmorin", "immunodépression")};
inline constexpr TText kSheetStay{QT_TRANSLATE_NOOP("Kelmorin", "séjour de %1 jours")};
inline constexpr TText kSheetDeparture{QT_TRANSLATE_NOOP("Kelmorin", "départ le %1")};
inline constexpr TText kSheetProfileNotKept{QT_TRANSLATE_NOOP(
    "Kelmorin", "Ces informations ne sont gardées nulle part ailleurs que sur cette fiche.")};
inline constexpr TText kSheetNoWarning{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Aucune des règles connues de Kelmorin ne s'applique à ce voyageur pour cet itinéraire ; "
    "elles ne remplacent pas l'examen du praticien.")};
// %1 the authority, %2 its date, %3 its reference.
inline constexpr TText kSheetRuleApplied{
    QT_TRANSLATE_NOOP("Kelmorin", "%1, %2 (règle appliquée) : %3")};
inline constexpr TText kSheetRuleOther{
    QT_TRANSLATE_NOOP("Kelmorin", "%1, %2 (autre autorité, pour information) : %3")};
// The doses of a schedule: %1 the vaccination, %2 the product (and a schedule other than
// the standard one), then what each dose says.
inline constexpr TText kSheetDoses{QT_TRANSLATE_NOOP("Kelmorin", "%1 (%2) : %3")};
inline constexpr TText kSheetDoseSeparator{QT_TRANSLATE_NOOP("Kelmorin", " ; ")};
// %1 the last day.
inline constexpr TText kSheetOnlyDose{QT_TRANSLATE_NOOP("Kelmorin", "dose unique au plus tard le %1")};
inline constexpr TText kSheetFirstDose{QT_TRANSLATE_NOOP("Kelmorin", "dose 1 au plus tard le %1")};
// Too late for the schedule, a dose now still helps: %1 today.
inline constexpr TText kSheetOnlyDoseNow{
    QT_TRANSLATE_NOOP("Kelmorin", "dose unique dès que possible (à partir du %1)")};
inline constexpr TText kSheetFirstDoseNow{
    QT_TRANSLATE_NOOP("Kelmorin", "dose 1 dès que possible (à partir du %1)")};
// %1 the dose, %2 the interval ("7 jours", "6 mois"), %3 its last day.
inline constexpr TText kSheetLaterDose{QT_TRANSLATE_NOOP(
    "Kelmorin", "dose %1 au moins %2 après la dose 1, au plus tard le %3")};
// A dose that may follow departure: %1 the dose, %2 the interval.
inline constexpr TText kSheetLaterDoseAfter{QT_TRANSLATE_NOOP(
    "Kelmorin", "dose %1 au moins %2 après la dose 1, au retour si besoin")};
// A dose of a schedule begun too late: %1 the dose, %2 the interval.
inline constexpr TText kSheetLaterDoseLate{
    QT_TRANSLATE_NOOP("Kelmorin", "dose %1 au moins %2 après la dose 1")};
inline constexpr TText kSheetDays{QT_TRANSLATE_NOOP("Kelmorin", "%1 jours")};
inline constexpr TText kSheetMonths{QT_TRANSLATE_NOOP("Kelmorin", "%1 mois")};
// Where a vaccine must be given.
inline constexpr TText kSheetYellowFeverCentre{
    QT_TRANSLATE_NOOP("Kelmorin", ", dans un centre de vaccinations internationales")};
inline constexpr TText kSheetCertificateValid{
    QT_TRANSLATE_NOOP("Kelmorin", " ; certificat international valable à partir du %1")};
inline constexpr TText kSheetLiveVaccines{QT_TRANSLATE_NOOP("Kelmorin", "Vaccins vivants")};
inline constexpr TText kSheetDengue{QT_TRANSLATE_NOOP("Kelmorin", "Dengue")};
inline constexpr TText kSheetChikungunya{QT_TRANSLATE_NOOP("Kelmorin", "Chikungunya")};
inline constexpr TText kSheetMeaslesName{QT_TRANSLATE_NOOP("Kelmorin", "Rougeole")};

inline constexpr TText kSheetOutbreakVaccines{QT_TRANSLATE_NOOP(
    "Kelmorin", "Vaccins contre la dengue et le chikungunya : qui peut les recevoir")};
inline constexpr TText kSheetOutbreakIntro{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Une alerte de l'itinéraire concerne ces maladies. Le praticien décide de la vaccination "
    "selon les règles ci-dessous, les françaises d'abord ; les autres autorités sont nommées "
    "pour information.")};
inline constexpr TText kSheetOutbreakNoRules{QT_TRANSLATE_NOOP(
    "Kelmorin", "Les règles de cette vaccination (Kelmorin-regles.csv) n'ont pas pu être lues.")};
inline constexpr TText kSheetEveryJourney{QT_TRANSLATE_NOOP("Kelmorin", "Pour tout voyage")};
inline constexpr TText kSheetAllStops{QT_TRANSLATE_NOOP("Kelmorin", "Toutes les étapes")};
inline constexpr TText kSheetMeaslesCheck{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Vérifier la vaccination contre la rougeole : deux doses de vaccin ROR (rougeole, "
    "oreillons, rubéole) pour toute personne née depuis 1980 et âgée de plus de 12 mois ; un "
    "nourrisson qui voyage peut recevoir une dose dès l'âge de 6 mois, puis les deux doses "
    "du calendrier entre 12 et 18 mois.")};
inline constexpr TText kSheetMeaslesSource{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Source : Vidal, « Le vaccin contre la rougeole », mis à jour le 4 juillet 2023, d'après "
    "le calendrier des vaccinations français.")};

// The malaria section, for a table that has the field.
inline constexpr TText kSheetMalaria{QT_TRANSLATE_NOOP("Kelmorin", "Paludisme")};
inline constexpr TText kSheetMalariaColumns[] = {
    QT_TRANSLATE_NOOP("Kelmorin", "Conseil"),
    QT_TRANSLATE_NOOP("Kelmorin", "Ce que cela veut dire"),
    QT_TRANSLATE_NOOP("Kelmorin", "Destinations concernées")};
inline constexpr TText kSheetMalariaDestination{QT_TRANSLATE_NOOP("Kelmorin", "Destination")};
// %1 a medicine's code as the table writes it, %2 its name.
inline constexpr TText kSheetMedicineNamed{QT_TRANSLATE_NOOP("Kelmorin", "%1 (%2)")};
inline constexpr TText kSheetMedicineSeparator{QT_TRANSLATE_NOOP("Kelmorin", ", ")};
inline constexpr TText kSheetMalariaPrescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le choix du médicament relève d'une prescription médicale : il dépend de votre santé "
    "(âge, grossesse, traitements en cours, contre-indications) et de votre séjour.")};
inline constexpr TText kSheetMosquitoes{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Contre les piqûres de moustiques, dès la tombée du jour : répulsif sur la peau, "
    "vêtements longs et couvrants, moustiquaire imprégnée d'insecticide pour dormir.")};
inline constexpr TText kSheetFeverAfterReturn{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Toute fièvre dans les trois mois qui suivent le retour impose de consulter sans délai, "
    "en disant que vous avez voyagé.")};

// %1 the destination that asks for the certificate, %2 the risk destination before it.
inline constexpr TText kSheetSources{QT_TRANSLATE_NOOP("Kelmorin", "Origine des données")};
inline constexpr TText kSheetSourcesColumns[] = {
    QT_TRANSLATE_NOOP("Kelmorin", "Destination"), QT_TRANSLATE_NOOP("Kelmorin", "Vérifiée le"),
    QT_TRANSLATE_NOOP("Kelmorin", "Sources"), QT_TRANSLATE_NOOP("Kelmorin", "Note")};
// Without sources of the rows' own, each destination on a line: %1 the day it was checked.
inline constexpr TText kSheetCheckedOn{QT_TRANSLATE_NOOP("Kelmorin", ", vérifiée le %1")};
// Each advice's sources, once for the destinations that share them: a value's sources (%1) and the destinations (%2) whose value rests on them.
inline constexpr TText kSheetSourcesAt{QT_TRANSLATE_NOOP("Kelmorin", "%1 (%2)")};
inline constexpr TText kSheetUnknownDay{QT_TRANSLATE_NOOP("Kelmorin", "date inconnue")};
inline constexpr TText kSheetOldSources{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "« source de plus de 3 ans » : la source la plus récente de cette valeur a été publiée "
    "ou mise à jour plus de trois ans avant la consultation ; « source non datée » : elle "
    "ne dit pas de quand elle date. Les recommandations ont pu changer depuis.")};
inline constexpr TText kSheetSourcesHelp{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Les références des sources sont détaillées dans l'aide de Kelmorin, page « Sources et "
    "date des données ».")};
inline constexpr TText kSheetAdvice{QT_TRANSLATE_NOOP("Kelmorin", "Conseils du praticien")};
inline constexpr TText kSheetWarning{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Cette fiche ne remplace pas une consultation médicale ni l'avis d'un centre de "
    "vaccinations internationales.")};
inline constexpr TText kSheetWarningMore{QT_TRANSLATE_NOOP(
    "Kelmorin",
    " Elle résume des recommandations générales pour un voyageur adulte parti de France "
    "métropolitaine ; le médecin les adapte à votre santé, aux vaccins déjà reçus et à votre "
    "séjour.")};

// %1 the day of the consultation, %2 the page, %3 the number of pages.
inline constexpr TText kSheetFooter{
    QT_TRANSLATE_NOOP("Kelmorin", "Kelmorin 1.0 — fiche du %1 — page %2 sur %3")};
inline constexpr TText kSheetDocumentTitle{QT_TRANSLATE_NOOP("Kelmorin", "Fiche du voyageur")};
inline constexpr TText kSheetFirstOfMonth{QT_TRANSLATE_NOOP("Kelmorin", "er")};
inline constexpr TText kMonths[] = {
    QT_TRANSLATE_NOOP("Kelmorin", "janvier"),   QT_TRANSLATE_NOOP("Kelmorin", "février"),
    QT_TRANSLATE_NOOP("Kelmorin", "mars"),      QT_TRANSLATE_NOOP("Kelmorin", "avril"),
    QT_TRANSLATE_NOOP("Kelmorin", "mai"),       QT_TRANSLATE_NOOP("Kelmorin", "juin"),
    QT_TRANSLATE_NOOP("Kelmorin", "juillet"),   QT_TRANSLATE_NOOP("Kelmorin", "août"),
    QT_TRANSLATE_NOOP("Kelmorin", "septembre"), QT_TRANSLATE_NOOP("Kelmorin", "octobre"),
    QT_TRANSLATE_NOOP("Kelmorin", "novembre"),  QT_TRANSLATE_NOOP("Kelmorin", "décembre")};

// The sheet from the command line; the nearest names follow the unknown one.
// The traveller's rules beside the table. %1 the file's name.
inline constexpr TText kProfileFileUnreadable{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Impossible de lire le fichier %1 : %2. Les règles qui dépendent du voyageur ne peuvent "
    "pas être appliquées.")};
inline constexpr TText kProfileFileBadHeader{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier %1 n'a pas l'en-tête attendu : rien n'en est lu. Les règles qui dépendent du "
    "voyageur ne peuvent pas être appliquées.")};
inline constexpr TText kProfileFileDamaged{QT_TRANSLATE_NOOP(
    "Kelmorin", "Dans le fichier %1, des lignes illisibles sont ignorées (lignes %2).")};
inline constexpr TText kSheetCommandNoProfile{QT_TRANSLATE_NOOP(
    "Kelmorin", "Aucune fiche n'est écrite : le profil du voyageur ne peut pas être appliqué.")};
inline constexpr TText kSheetCommandNoName{
    QT_TRANSLATE_NOOP("Kelmorin", "Indiquez au moins une destination.")};

// The sheet from the command line; the nearest names follow the unknown one.
inline constexpr TText kSheetCommandUnknown{
    QT_TRANSLATE_NOOP("Kelmorin", "Destination inconnue : « %1 ».")};
inline constexpr TText kSheetCommandNearest{
    QT_TRANSLATE_NOOP("Kelmorin", " Noms les plus proches : %1.")};
inline constexpr TText kSheetCommandNameSeparator{QT_TRANSLATE_NOOP("Kelmorin", ", ")};
inline constexpr TText kSheetCommandWritten{
    QT_TRANSLATE_NOOP("Kelmorin", "Fiche enregistrée : %1 (1 page).")};
inline constexpr TText kSheetCommandWrittenPages{
    QT_TRANSLATE_NOOP("Kelmorin", "Fiche enregistrée : %1 (%2 pages).")};

// The consultation's decisions, as the sheet and the window word them.
inline constexpr TText kDecisionToDo{QT_TRANSLATE_NOOP("Kelmorin", "À faire avant le départ")};
inline constexpr TText kDecisionDiscuss{
    QT_TRANSLATE_NOOP("Kelmorin", "À discuter avec votre médecin")};
inline constexpr TText kDecisionContraindicated{QT_TRANSLATE_NOOP("Kelmorin", "Contre-indiqué")};
inline constexpr TText kDecisionNotNeeded{
    QT_TRANSLATE_NOOP("Kelmorin", "Non nécessaire pour ce voyage")};
// %1 the stops, %2 their value in the table.
inline constexpr TText kReasonRoute{QT_TRANSLATE_NOOP("Kelmorin", "%1 : %2")};
inline constexpr TText kReasonUnknownValue{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 : %2 (valeur que Kelmorin ne connaît pas, à vérifier)")};
inline constexpr TText kReasonEveryJourney{QT_TRANSLATE_NOOP(
    "Kelmorin", "tout voyage est l'occasion de vérifier la vaccination contre la rougeole")};
inline constexpr TText kReasonOutbreak{QT_TRANSLATE_NOOP("Kelmorin", "épidémie signalée : %1")};
// %1 the stop, %2 the place the traveller arrives from.
inline constexpr TText kReasonCertificateRequired{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 exige le certificat de tout voyageur")};
inline constexpr TText kReasonCertificateFromRisk{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 exige le certificat : vous arrivez de %2")};
inline constexpr TText kReasonCertificateMayBeAsked{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "%1 peut demander le certificat : vous arrivez de %2, où le risque est évalué au cas "
    "par cas")};
inline constexpr TText kReasonCertificateNotNeeded{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "%1 ne demande le certificat qu'aux voyageurs arrivant d'un pays à risque : il n'est pas "
    "nécessaire pour ce voyage (un transit de plus de 12 heures dans un pays à risque compte : "
    "ajoutez-le comme étape)")};
inline constexpr TText kReasonAgeUnknown{QT_TRANSLATE_NOOP(
    "Kelmorin", "la date de naissance ou l'âge est nécessaire pour choisir et dater ce vaccin")};
inline constexpr TText kReasonNoScheduleForAge{
    QT_TRANSLATE_NOOP("Kelmorin", "aucun schéma de ce vaccin n'est prévu à cet âge")};
inline constexpr TText kReasonWeightUnknown{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "chez l'enfant, le médicament et sa dose dépendent du poids : indiquez le poids")};
// %1 the last day for the first dose.
inline constexpr TText kReasonTooLate{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "trop tard pour finir le schéma avant le départ (1re dose au plus tard le %1) ; une dose "
    "faite maintenant reste utile")};
// %1 the last day for the first dose of the shortest schedule.
inline constexpr TText kReasonTooLateNothing{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "trop tard pour protéger avant le départ : la 1re dose devait être faite au plus tard le %1")};
// %1 the first day it can be given, %2 why.
inline constexpr TText kReasonDeferred{
    QT_TRANSLATE_NOOP("Kelmorin", "reporté, pas avant le %1 : %2")};
inline constexpr TText kReasonCertificateNotYetValid{QT_TRANSLATE_NOOP(
    "Kelmorin", "le certificat n'est valable qu'à partir du %1, après le départ")};
inline constexpr TText kContraindicationCertificate{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Une étape exige le certificat de vaccination contre la fièvre jaune : emportez un "
    "certificat de contre-indication signé du médecin. Une frontière peut le refuser : "
    "reporter le voyage est le choix sûr.")};
inline constexpr TText kSheetRuleInPlace{QT_TRANSLATE_NOOP(
    "Kelmorin", "%1, %2 (autre autorité, appliquée faute de texte français lu) : %3")};
inline constexpr TText kProfileInPlace{QT_TRANSLATE_NOOP(
    "Kelmorin", " (%1, %2, autre autorité, appliquée faute de texte français lu)")};
inline constexpr TText kProfileOtherAuthorities{
    QT_TRANSLATE_NOOP("Kelmorin", "Autres autorités, pour information :")};
// %1 a medicine's name.
inline constexpr TText kDecisionMedicine{QT_TRANSLATE_NOOP("Kelmorin", "Paludisme : %1")};
inline constexpr TText kDecisionMalariaStay{
    QT_TRANSLATE_NOOP("Kelmorin", "Séjour en zone de paludisme")};
// What a traveller's rule does, in the order of TConsequence (country/profile.h).
inline constexpr TText kConsequenceWords[] = {
    QT_TRANSLATE_NOOP("Kelmorin", "Contre-indiqué"), QT_TRANSLATE_NOOP("Kelmorin", "Précaution"),
    QT_TRANSLATE_NOOP("Kelmorin", "Non recommandé"), QT_TRANSLATE_NOOP("Kelmorin", "À discuter"),
    QT_TRANSLATE_NOOP("Kelmorin", "Délai"),          QT_TRANSLATE_NOOP("Kelmorin", "Non nécessaire"),
    QT_TRANSLATE_NOOP("Kelmorin", "Seconde dose"),   QT_TRANSLATE_NOOP("Kelmorin", "Recommandé")};
inline constexpr TText kAgeMonths{QT_TRANSLATE_NOOP("Kelmorin", "%1 mois")};
inline constexpr TText kAgeYears{QT_TRANSLATE_NOOP("Kelmorin", "%1 ans")};
inline constexpr TText kSheetInfant{QT_TRANSLATE_NOOP("Kelmorin", "Le nourrisson")};
inline constexpr TText kSheetChild{QT_TRANSLATE_NOOP("Kelmorin", "L'enfant")};
inline constexpr TText kSheetPregnantTraveller{
    QT_TRANSLATE_NOOP("Kelmorin", "La voyageuse enceinte")};
inline constexpr TText kSheetWeight{QT_TRANSLATE_NOOP("Kelmorin", "poids : %1 kg")};
inline constexpr TText kSheetOrigin{QT_TRANSLATE_NOOP("Kelmorin", "départ de %1")};
inline constexpr TText kSheetWarningMoreTraveller{QT_TRANSLATE_NOOP(
    "Kelmorin",
    " Elle applique des recommandations générales à ce voyageur ; le médecin les adapte à sa "
    "santé, aux vaccins déjà reçus et au séjour.")};
inline constexpr TText kSheetWhoopingCough{QT_TRANSLATE_NOOP("Kelmorin", "Coqueluche")};
inline constexpr TText kSheetInfluenza{QT_TRANSLATE_NOOP("Kelmorin", "Grippe")};
inline constexpr TText kSheetCovid{QT_TRANSLATE_NOOP("Kelmorin", "Covid-19")};
inline constexpr TText kSheetRsv{QT_TRANSLATE_NOOP("Kelmorin", "Virus respiratoire syncytial (VRS)")};
inline constexpr TText kProfileWeightLabel{QT_TRANSLATE_NOOP("Kelmorin", "Poids (&kg) :")};
inline constexpr TText kProfileWeightName{QT_TRANSLATE_NOOP("Kelmorin", "Poids en kilogrammes")};
inline constexpr TText kProfileOriginLabel{QT_TRANSLATE_NOOP("Kelmorin", "Pa&ys de départ :")};
inline constexpr TText kProfileOriginName{
    QT_TRANSLATE_NOOP("Kelmorin", "Pays d'où part le voyage")};
inline constexpr TText kProfileOriginDescription{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le pays d'où part le voyage, France métropolitaine si rien n'est indiqué : il compte pour "
    "le certificat de fièvre jaune.")};
// %1 the file's path.
inline constexpr TText kSheetPdfSaved{QT_TRANSLATE_NOOP("Kelmorin", "Fiche enregistrée : %1")};
inline constexpr TText kSheetOriginDefault{QT_TRANSLATE_NOOP("Kelmorin", "France métropolitaine")};
inline constexpr TText kProfileOriginUnknown{
    QT_TRANSLATE_NOOP("Kelmorin", "Pays de départ : destination inconnue « %1 ».")};

}  // namespace texts

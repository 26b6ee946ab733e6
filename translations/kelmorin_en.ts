<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Kelmorin</name>
    <message>
        <location filename="../about/abouttexts.h" line="+9"/>
        <source>A propos de...</source>
        <translation>About...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mémoire physique totale : </source>
        <translation>Total physical memory: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Ko</source>
        <translation> KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ressources système      : </source>
        <translation>System resources:      </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> libre.</source>
        <translation> free.</translation>
    </message>
    <message>
        <location filename="../app/search/searchtexts.h" line="+9"/>
        <source>Liste des destinations</source>
        <translation>List of destinations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Filtrer :</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtrer les destinations</source>
        <translation>Filter the destinations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tapez le début d&apos;un nom de destination, en français, en anglais ou un code ; les flèches parcourent la liste, Entrée affiche la destination.</source>
        <translation>Type the beginning of a destination name, in French or in English, or a code; the arrow keys move through the list, Enter shows the destination.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Destinations</source>
        <translation>Destinations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entrée ou un double-clic affiche la destination dans la fenêtre principale.</source>
        <translation>Enter or a double-click shows the destination in the main window.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination introuvable</source>
        <translation>Destination not found</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Aucune destination ne correspond à «&#xa0;%1&#xa0;».</source>
        <translation>No destination matches “%1”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Autres noms des destinations</source>
        <translation>Other names of the destinations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Des lignes du fichier Kelmorin-noms.csv sont illisibles et sont ignorées (lignes %1).
Les autres noms et les noms de la table restent utilisables.</source>
        <translation>Some lines of the file Kelmorin-noms.csv cannot be read and are ignored (lines %1).
The other names and the names in the table can still be used.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier Kelmorin-noms.csv n&apos;est pas lu : sa première ligne doit être NOM;PAYS.
La recherche se fait sur les noms de la table.</source>
        <translation>The file Kelmorin-noms.csv is not read: its first line must be NOM;PAYS.
The search uses the names in the table.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le fichier Kelmorin-noms.csv n&apos;a pas pu être lu : %1</source>
        <translation>The file Kelmorin-noms.csv could not be read: %1</translation>
    </message>
    <message>
        <location filename="../app/sheet/sheettexts.h" line="+8"/>
        <location line="+327"/>
        <source>Fiche du voyageur</source>
        <translation>Traveller&apos;s sheet</translation>
    </message>
    <message>
        <location line="-326"/>
        <location filename="../app/shell/alertstexts.h" line="+66"/>
        <source>&amp;Destination :</source>
        <translation>&amp;Destination:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination à ajouter</source>
        <translation>Destination to add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tapez un nom de destination ; les flèches choisissent une suggestion, Entrée l&apos;ajoute à la fin de l&apos;itinéraire.</source>
        <translation>Type a destination name; the arrow keys choose a suggestion, Enter adds it to the end of the itinerary.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Ajouter</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ajoute la destination tapée à la fin de l&apos;itinéraire.</source>
        <translation>Adds the typed destination to the end of the itinerary.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ajouter la destination a&amp;ffichée</source>
        <translation>Add the destination s&amp;hown</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajoute à la fin de l&apos;itinéraire la destination affichée dans la fenêtre principale.</source>
        <translation>Adds the destination shown in the main window to the end of the itinerary.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>É&amp;tapes :</source>
        <translation>S&amp;tops:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Étapes de l&apos;itinéraire</source>
        <translation>Stops of the itinerary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Les destinations dans l&apos;ordre du voyage. Suppr retire l&apos;étape choisie, Ctrl+Haut et Ctrl+Bas la déplacent ; à la souris, faites-la glisser.</source>
        <translation>The destinations in the order of the journey. Delete removes the selected stop, Ctrl+Up and Ctrl+Down move it; with the mouse, drag it.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Monter</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avance l&apos;étape choisie d&apos;un rang (Ctrl+Haut dans la liste).</source>
        <translation>Moves the selected stop up one place (Ctrl+Up in the list).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Des&amp;cendre</source>
        <translation>Move do&amp;wn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recule l&apos;étape choisie d&apos;un rang (Ctrl+Bas dans la liste).</source>
        <translation>Moves the selected stop down one place (Ctrl+Down in the list).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Retirer</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retire l&apos;étape choisie de l&apos;itinéraire (Suppr dans la liste).</source>
        <translation>Removes the selected stop from the itinerary (Delete in the list).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vider</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vide l&apos;itinéraire et les notes, pour un autre voyageur.</source>
        <translation>Clears the itinerary and the notes, for another traveller.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vider l&apos;itinéraire et les notes sur le voyage ?</source>
        <translation>Clear the itinerary and the trip notes?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Notes sur le voyage (durée, saison, activités) :</source>
        <translation>Trip &amp;notes (length, season, activities):</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>Notes sur le voyage</source>
        <translation>Trip notes</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Texte libre imprimé sur la fiche. Rien n&apos;est enregistré sur le disque, sauf la fiche si vous l&apos;enregistrez.</source>
        <translation>Free text printed on the sheet. Nothing is saved to disk, except the sheet if you save it.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le voyageur (facultatif ; rien n&apos;en est gardé ailleurs que sur la fiche)</source>
        <translation>The traveller (optional; none of this is kept anywhere but on the sheet)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AAAA-MM-JJ</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date de nai&amp;ssance (AAAA-MM-JJ) :</source>
        <translation>Date of &amp;birth (YYYY-MM-DD):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ou â&amp;ge, en années :</source>
        <translation>or a&amp;ge, in years:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Âge en années</source>
        <translation>Age in years</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>non indiqué</source>
        <translation>not given</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gr&amp;ossesse</source>
        <translation>Pr&amp;egnancy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A&amp;llaitement</source>
        <translation>Breast&amp;feeding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imm&amp;unodépression</source>
        <translation>&amp;Immunosuppression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Durée du séjour (nom&amp;bre de jours) :</source>
        <translation>&amp;Length of stay (number of days):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Durée du séjour en jours</source>
        <translation>Length of stay in days</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Jour du départ (AAAA-MM-JJ) :</source>
        <translation>Departure da&amp;y (YYYY-MM-DD):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jour du départ</source>
        <translation>Departure day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Facultatif. Sert aux mises en garde et au calendrier de la fiche ; n&apos;est enregistré nulle part.</source>
        <translation>Optional. Used for the warnings and the schedule on the sheet; not saved anywhere.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mises en garde pour ce voyageur</source>
        <translation>Warnings for this traveller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sans profil, la fiche vaut pour un adulte en bonne santé parti de France métropolitaine.</source>
        <translation>Without a profile, the sheet applies to a healthy adult departing from mainland France.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date de naissance : %1</source>
        <translation>Date of birth: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date de naissance : une naissance après aujourd&apos;hui.</source>
        <translation>Date of birth: a birth date after today.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jour du départ : %1</source>
        <translation>Departure day: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jour du départ : un départ déjà passé.</source>
        <translation>Departure day: a departure that has already passed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+101"/>
        <source>Le voyageur</source>
        <translation>The traveller</translation>
    </message>
    <message>
        <location line="-99"/>
        <source> (%1, %2, règle appliquée)</source>
        <translation> (%1, %2, rule applied)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1, %2, autre autorité, pour information)</source>
        <translation> (%1, %2, other authority, for information)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Langue de la fic&amp;he :</source>
        <translation>Language &amp;of the sheet:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Langue de la fiche</source>
        <translation>Language of the sheet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La fiche est écrite dans la langue du voyageur, quelle que soit celle de la fenêtre.</source>
        <translation>The sheet is written in the traveller&apos;s language, whatever the window&apos;s.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A&amp;perçu...</source>
        <translation>Pre&amp;view...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Montre la fiche telle qu&apos;elle sera imprimée ; l&apos;aperçu peut aussi l&apos;imprimer.</source>
        <translation>Shows the sheet as it will be printed; the preview can also print it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imprime la fiche avec la boîte d&apos;impression du système.</source>
        <translation>Prints the sheet with the system&apos;s print dialog.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enregistrer en PDF...</source>
        <translation>&amp;Save as PDF...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistre la fiche dans un fichier PDF.</source>
        <translation>Saves the sheet to a PDF file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ferme la fenêtre ; l&apos;itinéraire est gardé jusqu&apos;à la fin du programme.</source>
        <translation>Closes the window; the itinerary is kept until the program ends.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajoutez au moins une destination pour imprimer la fiche.</source>
        <translation>Add at least one destination to print the sheet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (absente de la table)</source>
        <translation> (not in the table)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
Destinations aux noms proches : choisissez-en une à ajouter, ou Annuler.</source>
        <translation>
Destinations with similar names: choose one to add, or Cancel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La fenêtre principale n&apos;affiche aucune destination.</source>
        <translation>The main window is not showing any destination.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistrer la fiche en PDF</source>
        <translation>Save the sheet as PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fiche-voyageur.pdf</source>
        <translation>traveller-sheet.pdf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La fiche n&apos;a pas pu être envoyée à l&apos;imprimante.</source>
        <translation>The sheet could not be sent to the printer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/shell/importtexts.h" line="+116"/>
        <source>Impossible d&apos;écrire le fichier %1 : %2.</source>
        <translation>Cannot write the file %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vaccinations conseillées pour votre voyage</source>
        <translation>Recommended vaccinations for your trip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consultation du %1</source>
        <translation>Consultation on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Itinéraire</source>
        <translation>Itinerary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> → </source>
        <translation> → </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 n&apos;est pas dans la table de Kelmorin : ses conseils ne figurent pas sur cette fiche.</source>
        <translation>%1 is not in Kelmorin&apos;s table: its advice does not appear on this sheet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vaccinations</source>
        <translation>Vaccinations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vaccination</source>
        <translation>Vaccination</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+142"/>
        <source>Conseil</source>
        <translation>Advice</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+142"/>
        <source>Ce que cela veut dire</source>
        <translation>What this means</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+142"/>
        <source>Destinations concernées</source>
        <translation>Destinations concerned</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Autres étapes : </source>
        <translation>Other stops: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valeur inconnue du vocabulaire de Kelmorin, comptée comme la plus stricte : à vérifier avant de conseiller le voyageur.</source>
        <translation>Value not in Kelmorin&apos;s vocabulary, counted as the strictest: to be checked before advising the traveller.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(vide)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aucune destination de l&apos;itinéraire n&apos;est dans la table.</source>
        <translation>No destination on the itinerary is in the table.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (à confirmer)</source>
        <translation> (to be confirmed)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (vérifiée il y a plus d&apos;un an)</source>
        <translation> (checked more than a year ago)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (date de vérification inconnue)</source>
        <translation> (date of check unknown)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« à confirmer » : valeur qu&apos;aucune source lue n&apos;a confirmée (voir la note de la destination). « vérifiée il y a plus d&apos;un an » : la ligne de la table n&apos;a pas été revue depuis plus d&apos;un an avant la consultation ; les exigences ont pu changer.</source>
        <translation>“to be confirmed”: a value that none of the sources read has confirmed (see the destination&apos;s note). “checked more than a year ago”: the table row had not been reviewed for more than a year before the consultation; the requirements may have changed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Règles liées à l&apos;itinéraire</source>
        <translation>Rules linked to the itinerary</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alertes sanitaires</source>
        <translation>Health alerts</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conseils pour un adulte en bonne santé ; avec l&apos;âge, la santé et la date de départ du voyageur, la fiche date les doses.</source>
        <translation>Advice for a healthy adult; with the traveller&apos;s age, health and departure day, the sheet dates the doses.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> – un de ces médicaments, prescrit par le médecin : %1</source>
        <translation> – one of these medicines, prescribed by the doctor: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> – ce médicament, prescrit par le médecin : %1</source>
        <translation> – this medicine, prescribed by the doctor: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> – protection contre les piqûres de moustiques seule : aucun médicament n&apos;est conseillé pour cet itinéraire</source>
        <translation> – protection against mosquito bites only: no medicine is advised for this itinerary</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> – protection contre les piqûres de moustiques seule : aucun médicament ne convient à ce voyageur (voir plus bas)</source>
        <translation> – protection against mosquito bites only: no medicine suits this traveller (see below)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Règles et schémas de vaccination appliqués à ce voyageur :</source>
        <translation>Rules and vaccination schedules applied to this traveller:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 (%2) : %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dose unique au plus tard le %1</source>
        <translation>single dose by %1 at the latest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dose 1 au plus tard le %1</source>
        <translation>dose 1 by %1 at the latest</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dose unique dès que possible (à partir du %1)</source>
        <translation>single dose as soon as possible (from %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dose 1 dès que possible (à partir du %1)</source>
        <translation>dose 1 as soon as possible (from %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dose %1 au moins %2 après la dose 1, au plus tard le %3</source>
        <translation>dose %1 at least %2 after dose 1, by %3 at the latest</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dose %1 au moins %2 après la dose 1, au retour si besoin</source>
        <translation>dose %1 at least %2 after dose 1, after your return if need be</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>dose %1 au moins %2 après la dose 1</source>
        <translation>dose %1 at least %2 after dose 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 jours</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, dans un centre de vaccinations internationales</source>
        <translation>, at an international vaccination centre</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pour tout voyage</source>
        <translation>For every trip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toutes les étapes</source>
        <translation>All stops</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>, vérifiée le %1</source>
        <translation>, checked on %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>À faire avant le départ</source>
        <translation>To do before departure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>À discuter avec votre médecin</source>
        <translation>To discuss with your doctor</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+62"/>
        <source>Contre-indiqué</source>
        <translation>Contraindicated</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Non nécessaire pour ce voyage</source>
        <translation>Not needed for this journey</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 : %2 (valeur que Kelmorin ne connaît pas, à vérifier)</source>
        <translation>%1: %2 (a value Kelmorin does not know, to be checked)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tout voyage est l&apos;occasion de vérifier la vaccination contre la rougeole</source>
        <translation>every journey is the time to check measles vaccination</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>épidémie signalée : %1</source>
        <translation>outbreak reported: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 exige le certificat de tout voyageur</source>
        <translation>%1 requires the certificate of every traveller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 exige le certificat : vous arrivez de %2</source>
        <translation>%1 requires the certificate: you arrive from %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 peut demander le certificat : vous arrivez de %2, où le risque est évalué au cas par cas</source>
        <translation>%1 may ask for the certificate: you arrive from %2, where the risk is assessed case by case</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 ne demande le certificat qu&apos;aux voyageurs arrivant d&apos;un pays à risque : il n&apos;est pas nécessaire pour ce voyage (un transit de plus de 12 heures dans un pays à risque compte : ajoutez-le comme étape)</source>
        <translation>%1 asks for the certificate only of travellers arriving from a risk country: it is not needed for this journey (a transit of more than 12 hours in a risk country counts: add it as a stop)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>la date de naissance ou l&apos;âge est nécessaire pour choisir et dater ce vaccin</source>
        <translation>the date of birth or the age is needed to choose and date this vaccine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>aucun schéma de ce vaccin n&apos;est prévu à cet âge</source>
        <translation>no schedule of this vaccine is provided at this age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chez l&apos;enfant, le médicament et sa dose dépendent du poids : indiquez le poids</source>
        <translation>for a child, the medicine and its dose depend on the weight: give the weight</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>reporté, pas avant le %1 : %2</source>
        <translation>postponed, not before %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le certificat n&apos;est valable qu&apos;à partir du %1, après le départ</source>
        <translation>the certificate is valid only from %1, after departure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Une étape exige le certificat de vaccination contre la fièvre jaune : emportez un certificat de contre-indication signé du médecin. Une frontière peut le refuser : reporter le voyage est le choix sûr.</source>
        <translation>A stop requires the yellow-fever vaccination certificate: carry a certificate of contraindication signed by the doctor. A border may refuse it: postponing the journey is the safe choice.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2 (autre autorité, appliquée faute de texte français lu) : %3</source>
        <translation>%1, %2 (another authority, applied for want of a French text read): %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1, %2, autre autorité, appliquée faute de texte français lu)</source>
        <translation> (%1, %2, another authority, applied for want of a French text read)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Autres autorités, pour information :</source>
        <translation>Other authorities, for information:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paludisme : %1</source>
        <translation>Malaria: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Séjour en zone de paludisme</source>
        <translation>Stay in a malaria area</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Précaution</source>
        <translation>Precaution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non recommandé</source>
        <translation>Not recommended</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>À discuter</source>
        <translation>To be discussed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Délai</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Non nécessaire</source>
        <translation>Not needed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconde dose</source>
        <translation>Second dose</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recommandé</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+197"/>
        <source>%1 mois</source>
        <translation>%1 months</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>trop tard pour finir le schéma avant le départ (1re dose au plus tard le %1) ; une dose faite maintenant reste utile</source>
        <translation>too late to complete the schedule before departure (1st dose by %1 at the latest); a dose given now still helps</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>trop tard pour protéger avant le départ : la 1re dose devait être faite au plus tard le %1</source>
        <translation>too late to protect before departure: the 1st dose had to be given by %1 at the latest</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 ans</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le nourrisson</source>
        <translation>The infant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L&apos;enfant</source>
        <translation>The child</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La voyageuse enceinte</source>
        <translation>The pregnant traveller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>poids : %1 kg</source>
        <translation>weight: %1 kg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>départ de %1</source>
        <translation>leaving from %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Elle applique des recommandations générales à ce voyageur ; le médecin les adapte à sa santé, aux vaccins déjà reçus et au séjour.</source>
        <translation> It applies general recommendations to this traveller; the doctor adapts them to their health, the vaccines already received and the stay.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Coqueluche</source>
        <translation>Whooping cough</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grippe</source>
        <translation>Influenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Covid-19</source>
        <translation>Covid-19</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virus respiratoire syncytial (VRS)</source>
        <translation>Respiratory syncytial virus (RSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poids (&amp;kg) :</source>
        <translation>Weight (&amp;kg):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poids en kilogrammes</source>
        <translation>Weight in kilograms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pa&amp;ys de départ :</source>
        <translation>Journey fro&amp;m:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pays d&apos;où part le voyage</source>
        <translation>Country the journey starts from</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le pays d&apos;où part le voyage, France métropolitaine si rien n&apos;est indiqué : il compte pour le certificat de fièvre jaune.</source>
        <translation>The country the journey starts from, mainland France when none is given: it counts for the yellow-fever certificate.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fiche enregistrée : %1</source>
        <translation>Sheet saved: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>France métropolitaine</source>
        <translation>Mainland France</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pays de départ : destination inconnue « %1 ».</source>
        <translation>Country of departure: unknown destination “%1”.</translation>
    </message>
    <message>
        <location filename="../app/librarytexts.h" line="+13"/>
        <source>Fièvre jaune :</source>
        <translation>Yellow fever:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D.T.Polio :</source>
        <translation>Dip.Tet.Polio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hépatite A :</source>
        <translation>Hepatitis A:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hépatite B :</source>
        <translation>Hepatitis B:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typhoïde :</source>
        <translation>Typhoid:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rage :</source>
        <translation>Rabies:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Méningite A-C :</source>
        <translation>Meningitis A-C:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enc. japonaise :</source>
        <translation>Japanese enc.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enc. à tiques :</source>
        <translation>Tick-borne enc.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choléra :</source>
        <translation>Cholera:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paludisme :</source>
        <translation>Malaria:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zones :</source>
        <translation>Areas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zones de transmission</source>
        <translation>Transmission areas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Médicaments :</source>
        <translation>Medicines:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Médicaments</source>
        <translation>Medicines</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/sheet/sheettexts.h" line="-302"/>
        <location line="+115"/>
        <location line="+20"/>
        <location filename="../app/shell/alertstexts.h" line="-30"/>
        <location filename="../app/update/updatetexts.h" line="+23"/>
        <location line="+55"/>
        <location line="+22"/>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date de vérification</source>
        <translation>Date checked</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fièvre jaune</source>
        <translation>Yellow fever</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D.T.Polio</source>
        <translation>Dip.Tet.Polio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hépatite A</source>
        <translation>Hepatitis A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hépatite B</source>
        <translation>Hepatitis B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typhoïde</source>
        <translation>Typhoid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rage</source>
        <translation>Rabies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Méningite A-C</source>
        <translation>Meningitis A-C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enc. japonaise</source>
        <translation>Japanese enc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enc. à tiques</source>
        <translation>Tick-borne enc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choléra</source>
        <translation>Cholera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zones</source>
        <translation>Areas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>plus de place sur le disque</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quota d&apos;espace disque dépassé</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le disque est en lecture seule</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fichier ou dossier introuvable</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fichier trop volumineux</source>
        <translation>file too large</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>erreur d&apos;entrée-sortie sur le disque</source>
        <translation>input/output error on the disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nom de fichier trop long</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mémoire insuffisante</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ce n&apos;est pas un fichier ordinaire (un tube ou un périphérique)</source>
        <translation>it is not a regular file (a pipe or a device)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> : date attendue sous la forme AAAA-MM-JJ</source>
        <translation>: date expected as YYYY-MM-DD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> : ce mois n&apos;existe pas</source>
        <translation>: this month does not exist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> : ce jour n&apos;existe pas</source>
        <translation>: this day does not exist</translation>
    </message>
    <message>
        <location filename="../app/sheet/sheettexts.h" line="-134"/>
        <source>Alerte</source>
        <translation>Alert</translation>
    </message>
    <message>
        <location filename="../app/librarytexts.h" line="-37"/>
        <location filename="../app/sheet/sheettexts.h" line="+1"/>
        <location line="+134"/>
        <location filename="../app/shell/alertstexts.h" line="+6"/>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <location filename="../app/sheet/sheettexts.h" line="-133"/>
        <source>%1 : %2, depuis le %3</source>
        <translation>%1: %2, since %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../app/texts.h" line="+95"/>
        <source>%1 : %2 — à revérifier (alerte du %3)</source>
        <translation>%1: %2 — to be rechecked (alert dated %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/texts.h" line="+6"/>
        <source>non indiquées</source>
        <translation>not given</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Une alerte est datée : passé le jour où elle devait être revue, elle est marquée à revérifier et ne doit pas être tenue pour la situation actuelle.</source>
        <translation>An alert is dated: once the day on which it was due for review has passed, it is marked to be rechecked and must not be taken as the current situation.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Âge : %1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grossesse</source>
        <translation>pregnancy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>allaitement</source>
        <translation>breastfeeding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>immunodépression</source>
        <translation>immunosuppression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>séjour de %1 jours</source>
        <translation>stay of %1 days</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>départ le %1</source>
        <translation>departure on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ces informations ne sont gardées nulle part ailleurs que sur cette fiche.</source>
        <translation>This information is kept nowhere but on this sheet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aucune des règles connues de Kelmorin ne s&apos;applique à ce voyageur pour cet itinéraire ; elles ne remplacent pas l&apos;examen du praticien.</source>
        <translation>None of the rules known to Kelmorin applies to this traveller for this itinerary; they do not replace the practitioner&apos;s examination.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2 (règle appliquée) : %3</source>
        <translation>%1, %2 (rule applied): %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 (autre autorité, pour information) : %3</source>
        <translation>%1, %2 (other authority, for information): %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source> ; certificat international valable à partir du %1</source>
        <translation>; international certificate valid from %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vaccins vivants</source>
        <translation>Live vaccines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dengue</source>
        <translation>Dengue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chikungunya</source>
        <translation>Chikungunya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rougeole</source>
        <translation>Measles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vaccins contre la dengue et le chikungunya : qui peut les recevoir</source>
        <translation>Vaccines against dengue and chikungunya: who can receive them</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Une alerte de l&apos;itinéraire concerne ces maladies. Le praticien décide de la vaccination selon les règles ci-dessous, les françaises d&apos;abord ; les autres autorités sont nommées pour information.</source>
        <translation>An alert on the itinerary concerns these diseases. The practitioner decides on vaccination according to the rules below, the French ones first; the other authorities are named for information.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Les règles de cette vaccination (Kelmorin-regles.csv) n&apos;ont pas pu être lues.</source>
        <translation>The rules for this vaccination (Kelmorin-regles.csv) could not be read.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vérifier la vaccination contre la rougeole : deux doses de vaccin ROR (rougeole, oreillons, rubéole) pour toute personne née depuis 1980 et âgée de plus de 12 mois ; un nourrisson qui voyage peut recevoir une dose dès l&apos;âge de 6 mois, puis les deux doses du calendrier entre 12 et 18 mois.</source>
        <translation>Check vaccination against measles: two doses of MMR vaccine (measles, mumps, rubella) for anyone born in 1980 or later and aged over 12 months; an infant who travels can receive one dose from the age of 6 months, then the two doses of the schedule between 12 and 18 months.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Source : Vidal, « Le vaccin contre la rougeole », mis à jour le 4 juillet 2023, d&apos;après le calendrier des vaccinations français.</source>
        <translation>Source: Vidal, “Le vaccin contre la rougeole”, updated on 4 July 2023, based on the French vaccination schedule.</translation>
    </message>
    <message>
        <location filename="../app/librarytexts.h" line="+12"/>
        <location filename="../app/sheet/sheettexts.h" line="-82"/>
        <location line="+88"/>
        <source>Paludisme</source>
        <translation>Malaria</translation>
    </message>
    <message>
        <location filename="../app/sheet/sheettexts.h" line="+7"/>
        <location line="+23"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+79"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Le choix du médicament relève d&apos;une prescription médicale : il dépend de votre santé (âge, grossesse, traitements en cours, contre-indications) et de votre séjour.</source>
        <translation>The choice of medicine is a matter for medical prescription: it depends on your health (age, pregnancy, current treatments, contraindications) and on your stay.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Contre les piqûres de moustiques, dès la tombée du jour : répulsif sur la peau, vêtements longs et couvrants, moustiquaire imprégnée d&apos;insecticide pour dormir.</source>
        <translation>Against mosquito bites, from dusk onwards: repellent on the skin, long, covering clothes, an insecticide-treated mosquito net for sleeping.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toute fièvre dans les trois mois qui suivent le retour impose de consulter sans délai, en disant que vous avez voyagé.</source>
        <translation>Any fever within three months of your return requires seeing a doctor without delay and saying that you have travelled.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Origine des données</source>
        <translation>Origin of the data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vérifiée le</source>
        <translation>Checked on</translation>
    </message>
    <message>
        <location filename="../app/librarytexts.h" line="-11"/>
        <location filename="../app/sheet/sheettexts.h" line="+1"/>
        <location filename="../app/shell/alertstexts.h" line="+1"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../app/sheet/sheettexts.h" line="+5"/>
        <source>date inconnue</source>
        <translation>date unknown</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« source de plus de 3 ans » : la source la plus récente de cette valeur a été publiée ou mise à jour plus de trois ans avant la consultation ; « source non datée » : elle ne dit pas de quand elle date. Les recommandations ont pu changer depuis.</source>
        <translation>“source more than 3 years old”: the most recent source for this value was published or updated more than three years before the consultation; “undated source”: it does not say when it dates from. The recommendations may have changed since.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Les références des sources sont détaillées dans l&apos;aide de Kelmorin, page « Sources et date des données ».</source>
        <translation>The references of the sources are given in detail in Kelmorin&apos;s help, page “Sources et date des données”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conseils du praticien</source>
        <translation>Practitioner&apos;s advice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cette fiche ne remplace pas une consultation médicale ni l&apos;avis d&apos;un centre de vaccinations internationales.</source>
        <translation>This sheet does not replace a medical consultation or the advice of an international vaccination centre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Elle résume des recommandations générales pour un voyageur adulte parti de France métropolitaine ; le médecin les adapte à votre santé, aux vaccins déjà reçus et à votre séjour.</source>
        <translation> It summarises general recommendations for an adult traveller departing from mainland France; the doctor adapts them to your health, to the vaccines already received and to your stay.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kelmorin 1.0 — fiche du %1 — page %2 sur %3</source>
        <translation>Kelmorin 1.0 — sheet dated %1 — page %2 of %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>er</source>
        <translation>er</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>janvier</source>
        <translation>January</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>février</source>
        <translation>February</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mars</source>
        <translation>March</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>avril</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mai</source>
        <translation>May</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>juin</source>
        <translation>June</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>juillet</source>
        <translation>July</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>août</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>septembre</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octobre</source>
        <translation>October</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>décembre</source>
        <translation>December</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impossible de lire le fichier %1 : %2. Les règles qui dépendent du voyageur ne peuvent pas être appliquées.</source>
        <translation>Cannot read the file %1: %2. The rules that depend on the traveller cannot be applied.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier %1 n&apos;a pas l&apos;en-tête attendu : rien n&apos;en est lu. Les règles qui dépendent du voyageur ne peuvent pas être appliquées.</source>
        <translation>The file %1 does not have the expected header: nothing is read from it. The rules that depend on the traveller cannot be applied.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dans le fichier %1, des lignes illisibles sont ignorées (lignes %2).</source>
        <translation>In the file %1, unreadable lines are ignored (lines %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aucune fiche n&apos;est écrite : le profil du voyageur ne peut pas être appliqué.</source>
        <translation>No sheet is written: the traveller&apos;s profile cannot be applied.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Indiquez au moins une destination.</source>
        <translation>Give at least one destination.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Destination inconnue : « %1 ».</source>
        <translation>Unknown destination: “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Noms les plus proches : %1.</source>
        <translation> Nearest names: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fiche enregistrée : %1 (1 page).</source>
        <translation>Sheet saved: %1 (1 page).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fiche enregistrée : %1 (%2 pages).</source>
        <translation>Sheet saved: %1 (%2 pages).</translation>
    </message>
    <message>
        <location filename="../app/shell/importtexts.h" line="-108"/>
        <source>&amp;Importer d&apos;un tableur...</source>
        <translation>&amp;Import from a spreadsheet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lit une table enregistrée par un tableur et montre ce qu&apos;elle change avant de la prendre</source>
        <translation>Reads a table saved by a spreadsheet and shows what it changes before taking it</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xporter pour un tableur...</source>
        <translation>E&amp;xport for a spreadsheet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Écrit la table dans un fichier que LibreOffice Calc et Excel ouvrent tel quel</source>
        <translation>Writes the table to a file that LibreOffice Calc and Excel open as it is</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/update/updatetexts.h" line="-13"/>
        <source>Importer d&apos;un tableur</source>
        <translation>Import from a spreadsheet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exporter pour un tableur</source>
        <translation>Export for a spreadsheet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fichiers de tableur (*.csv *.txt);;Tous les fichiers (*)</source>
        <translation>Spreadsheet files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fichiers CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmorin-tableur.csv</source>
        <translation>Kelmorin-tableur.csv</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1

Kelmorin peut le lire comme un tableur l&apos;a écrit, vous montrer ce qu&apos;il change et l&apos;enregistrer dans sa propre forme ; le fichier tel qu&apos;il est sera gardé sous le nom Kelmorin-AAAA-MM-JJ.csv. Importer ce fichier ?</source>
        <translation>%1

Kelmorin can read it as a spreadsheet wrote it, show you what it changes and save it in its own format; the file as it is will be kept under the name Kelmorin-YYYY-MM-DD.csv. Import this file?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Importer...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/update/updatetexts.h" line="+20"/>
        <source>&amp;Ne pas importer</source>
        <translation>&amp;Don&apos;t import</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1

Il ne peut pas non plus être importé : %2</source>
        <translation>%1

It cannot be imported either: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier %1 ne peut pas être importé : %2
La table n&apos;est pas modifiée.</source>
        <translation>The file %1 cannot be imported: %2
The table is not modified.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>il est vide.</source>
        <translation>it is empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sa première ligne n&apos;a pas de colonne PAYS, ni séparée par « ; », ni par « , ».</source>
        <translation>its first line has no PAYS column, separated neither by “;” nor by “,”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sa première ligne a un nom de colonne vide, répété ou que la table ne peut pas garder : « %1 ».</source>
        <translation>its first line has a column name that is empty, repeated or that the table cannot keep: “%1”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>un guillemet ouvert à la ligne %1 n&apos;est jamais fermé.</source>
        <translation>a quotation mark opened on line %1 is never closed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à la ligne %1, du texte suit un guillemet fermant avant le séparateur.</source>
        <translation>on line %1, text follows a closing quotation mark before the separator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>la ligne %1 n&apos;a pas autant de valeurs que la première ligne a de colonnes.</source>
        <translation>line %1 does not have as many values as the first line has columns.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>la ligne %1 a des valeurs mais pas de nom de destination (colonne PAYS).</source>
        <translation>line %1 has values but no destination name (PAYS column).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>la ligne %1 donne une seconde fois la destination « %2 ».</source>
        <translation>line %1 gives the destination “%2” a second time.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>il commence comme un fichier UTF-8, mais la ligne %1 n&apos;est pas en UTF-8.</source>
        <translation>it starts like a UTF-8 file, but line %1 is not in UTF-8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>la ligne %1 contient le caractère « %2 » (%3), que la table (Windows-1252) ne peut pas garder. Remplacez-le dans le tableur.</source>
        <translation>line %1 contains the character “%2” (%3), which the table (Windows-1252) cannot keep. Replace it in the spreadsheet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>la ligne %1 contient un caractère de contrôle (Ctrl-Z) que la table ne peut pas garder.</source>
        <translation>line %1 contains a control character (Ctrl-Z) that the table cannot keep.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>il n&apos;a pas la colonne %1.</source>
        <translation>it does not have the %1 column.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le fichier %1 n&apos;a pas les colonnes %2 de la table. Leurs valeurs sont gardées telles que la table les a ; les autres colonnes sont importées.</source>
        <translation>The file %1 lacks the table&apos;s columns %2. Their values are kept as the table has them; the other columns are imported.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Impossible de lire le fichier %1 : %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le fichier %1 a le même contenu que la table : il n&apos;y a rien à importer.</source>
        <translation>The file %1 has the same content as the table: there is nothing to import.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le fichier Kelmorin.csv a changé sur le disque depuis son ouverture. L&apos;import remplace la table entière : fermez et rouvrez Kelmorin pour voir ces changements, puis importez à nouveau.</source>
        <translation>The file Kelmorin.csv has changed on disk since it was opened. Importing replaces the whole table: close and reopen Kelmorin to see these changes, then import again.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>La table a été importée et enregistrée dans Kelmorin.csv. Le fichier tel qu&apos;il était est gardé sous le nom %1.</source>
        <translation>The table has been imported and saved in Kelmorin.csv. The file as it was is kept under the name %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La table a été importée et enregistrée dans Kelmorin.csv.</source>
        <translation>The table has been imported and saved in Kelmorin.csv.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&apos;import n&apos;a pas pu être enregistré : %1.
La table n&apos;est pas modifiée.</source>
        <translation>The import could not be saved: %1.
The table is not modified.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>La table a été exportée dans le fichier %1 (UTF-8, « ; » comme séparateur), que LibreOffice Calc et Excel ouvrent tel quel. Après l&apos;avoir modifié, enregistrez-le au même format et relisez-le par Fichier &gt; Importer d&apos;un tableur.</source>
        <translation>The table has been exported to the file %1 (UTF-8, “;” as separator), which LibreOffice Calc and Excel open as it is. After modifying it, save it in the same format and read it back with File &gt; Import from a spreadsheet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le fichier %1 est une table de Kelmorin : choisissez un autre nom pour l&apos;export.</source>
        <translation>The file %1 is a Kelmorin table: choose another name for the export.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le fichier %1 est un fichier du dossier des données de Kelmorin : l&apos;export ne le remplace pas. Choisissez un autre nom ou un autre dossier.</source>
        <translation>The file %1 is a file of Kelmorin&apos;s data folder: the export does not replace it. Choose another name or another folder.</translation>
    </message>
    <message>
        <location filename="../app/shell/texts.h" line="+8"/>
        <source>Enr : </source>
        <translation>Record: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechercher :</source>
        <translation>Search:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Résultats : </source>
        <translation>Results: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination :</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Autres conseils : </source>
        <translation>Other advice: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alertes :</source>
        <translation>Alerts:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Les alertes sanitaires livrées avec cette version sont reprises dans Kelmorin-alertes.csv : %1 nouvelle(s), %2 retirée(s). Les alertes que vous avez écrites ou modifiées sont gardées.</source>
        <translation>The health alerts shipped with this version have been merged into Kelmorin-alertes.csv: %1 new, %2 removed. The alerts that you wrote or modified are kept.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Les alertes livrées avec cette version n&apos;ont pas pu être reprises : %1.</source>
        <translation>The alerts shipped with this version could not be merged: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Les règles du voyageur et les schémas de vaccination livrés avec cette version sont repris dans Kelmorin-regles.csv et Kelmorin-schemas.csv : %1 ligne(s) nouvelle(s), %2 modifiée(s), %4 retirée(s) ; %3 ligne(s) que vous avez modifiées sont gardées telles que vous les avez écrites.</source>
        <translation>The traveller&apos;s rules and vaccination schedules shipped with this version have been merged into Kelmorin-regles.csv and Kelmorin-schemas.csv: %1 new row(s), %2 changed, %4 removed; %3 row(s) that you modified are kept as you wrote them.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le fichier %1 livré avec cette version n&apos;a pas pu être repris : %2.</source>
        <translation>The file %1 shipped with this version could not be merged: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Règles du voyageur</source>
        <translation>Traveller&apos;s rules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Épidémies signalées pour cette destination, avec leur date ; une alerte trop ancienne est à revérifier.</source>
        <translation>Outbreaks reported for this destination, with their date; an alert that is too old should be rechecked.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nouvelle recherche</source>
        <translation>&amp;New search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rechercher enregistrement</source>
        <translation>&amp;Search for record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+216"/>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="-215"/>
        <source>E&amp;crire sur la table</source>
        <translation>&amp;Write to the table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ajouter enregistrement</source>
        <translation>&amp;Add record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Retirer enregistrement</source>
        <translation>&amp;Remove record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Premier enregistrement</source>
        <translation>&amp;First record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrement précéde&amp;nt</source>
        <translation>&amp;Previous record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrement suivan&amp;t</source>
        <translation>&amp;Next record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Dernier enregistrement</source>
        <translation>&amp;Last record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rubriques de l&apos;aide</source>
        <translation>&amp;Help topics (in French)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A &amp;propos de...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nouvelle recherche.</source>
        <translation>New search.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechercher dans la table.</source>
        <translation>Search the table.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Premier enregistrement de la table.</source>
        <translation>First record of the table.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistrement précédent de la table.</source>
        <translation>Previous record of the table.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistrement suivant de la table.</source>
        <translation>Next record of the table.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dernier enregistrement de la table.</source>
        <translation>Last record of the table.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifier la table.</source>
        <translation>Edit the table.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajouter enregistrement.</source>
        <translation>Add record.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retirer enregistrement.</source>
        <translation>Remove record.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aide application.</source>
        <translation>Application help, written in French only.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quitter application.</source>
        <translation>Quit the application.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Boite a propos.</source>
        <translation>About box.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impossible d&apos;écrire la copie de sauvegarde Kelmorin.bak : %1</source>
        <translation>Could not write the backup copy Kelmorin.bak: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Table à vérifier</source>
        <translation>Table to check</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le fichier Kelmorin.csv ne contient que %1 destinations, contre %2 dans la copie de sauvegarde Kelmorin.bak.</source>
        <translation>The file Kelmorin.csv holds only %1 destinations, against %2 in the backup copy Kelmorin.bak.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>La dernière ligne du fichier Kelmorin.csv n&apos;a pas de fin de ligne : le fichier a peut-être été coupé lors d&apos;un enregistrement.</source>
        <translation>The last line of the file Kelmorin.csv has no line end: the file may have been cut short while it was saved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La ligne %1 du fichier Kelmorin.csv n&apos;a que %2 valeurs alors que la première ligne nomme %3 champs : ses derniers champs sont lus vides. Vérifiez cette ligne ; elle a peut-être été coupée.</source>
        <translation>Line %1 of the file Kelmorin.csv has only %2 values while the first line names %3 fields: its last fields are read as empty. Check this line; it may have been cut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
La copie de sauvegarde précédente est gardée sous le nom %1. Si la table n&apos;est pas celle que vous attendiez, quittez Kelmorin et remplacez Kelmorin.csv par cette copie.</source>
        <translation>
The previous backup copy is kept as %1. If the table is not the one you expected, quit Kelmorin and replace Kelmorin.csv with this copy.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pas d&apos;autre nom identique sur la Table ! </source>
        <translation>No other identical name in the table! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fin de recherche... </source>
        <translation>End of search... </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voulez-vous ajoutter l&apos;enregistrement en cours ? </source>
        <translation>Do you want to add the current record? </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voulez-vous supprimer l&apos;enregistrement en cours ? </source>
        <translation>Do you want to delete the current record? </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Impossible d&apos;écrire le fichier Kelmorin.csv : %1.
La modification est gardée en mémoire mais n&apos;est pas enregistrée.</source>
        <translation>Could not write the file Kelmorin.csv: %1.
The change is kept in memory but is not saved.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Le fichier Kelmorin.csv n&apos;a pas pu être lu au démarrage : il n&apos;est pas remplacé, pour que son contenu ne soit pas perdu.
La modification est gardée en mémoire mais n&apos;est pas enregistrée.</source>
        <translation>The file Kelmorin.csv could not be read at start-up: it is not replaced, so that its content is not lost.
The change is kept in memory but is not saved.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Des modifications de la table ne sont pas enregistrées dans Kelmorin.csv : elles seront perdues en quittant.

Quitter quand même ?</source>
        <translation>Changes to the table are not saved in Kelmorin.csv: they will be lost on quitting.

Quit anyway?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Quitter sans enregistrer</source>
        <translation>&amp;Quit without saving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rester</source>
        <translation>&amp;Stay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La commande n&apos;a pas pu aboutir : %1</source>
        <translation>The command could not be completed: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Outils</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Liste des destinations...</source>
        <translation>&amp;List of destinations...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toutes les destinations, avec filtre et tri.</source>
        <translation>All destinations, with filtering and sorting.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tapez un nom de destination ; les flèches choisissent une suggestion, Entrée recherche.</source>
        <translation>Type a destination name; the arrow keys choose a suggestion, Enter searches.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valeur pour la destination affichée.</source>
        <translation>Value for the displayed destination.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
Destinations aux noms proches : choisissez-en une, ou Annuler pour garder la destination affichée.</source>
        <translation>
Destinations with similar names: choose one, or Cancel to keep the displayed destination.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Afficher</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Destination affichée : %1, %2 sur %3.</source>
        <translation>Destination shown: %1, %2 of %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aucune destination dans la table.</source>
        <translation>No destination in the table.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> À confirmer : %1.</source>
        <translation> To be confirmed: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Vérifiée il y a plus d&apos;un an.</source>
        <translation> Checked more than a year ago.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aucune destination trouvée pour « %1 ». </source>
        <translation>No destination found for “%1”. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode édition : les champs sont modifiables, Ajouter et Retirer sont disponibles. </source>
        <translation>Editing mode: the fields can be changed, Add and Remove are available. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enregistrement ajouté. </source>
        <translation>Record added. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrement retiré. </source>
        <translation>Record removed. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> À confirmer.</source>
        <translation> To be confirmed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Source de plus de 3 ans.</source>
        <translation> Source more than 3 years old.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>À propos de &amp;Kelmorin...</source>
        <translation>About &amp;Kelmorin...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version et auteurs de Kelmorin, sans ouvrir l&apos;aide.</source>
        <translation>Kelmorin&apos;s version and authors, without opening the help.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Provenance</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Provenance : %1</source>
        <translation>Provenance: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vérifiée le %1</source>
        <translation>Checked on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sources : %1</source>
        <translation>Sources: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note : %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Provenance non indiquée pour cette destination.</source>
        <translation>No provenance given for this destination.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À CONFIRMER – </source>
        <translation>TO BE CONFIRMED – </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VÉRIFICATION DE PLUS D&apos;UN AN – </source>
        <translation>CHECKED MORE THAN A YEAR AGO – </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Provenance de la destination...</source>
        <translation>Destination &amp;provenance...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tous les champs de la destination affichée, en entier, en français et en anglais, avec leur provenance et ses alertes.</source>
        <translation>Every field of the shown destination, whole, in French and English, with its provenance and its alerts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saisie locale</source>
        <translation>Local entry</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mise à jour de la table...</source>
        <translation>&amp;Update the table...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reprendre les corrections de la table livrée, en gardant vos modifications.</source>
        <translation>Apply the corrections from the shipped table, keeping your changes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fiche du voyageur...</source>
        <translation>&amp;Traveller&apos;s sheet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Itinéraire de plusieurs destinations : conseils fusionnés et fiche à imprimer pour le voyageur.</source>
        <translation>Itinerary of several destinations: merged advice and a sheet to print for the traveller.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../app/update/updatetexts.h" line="-43"/>
        <source>La table a changé sur le disque</source>
        <translation>The table has changed on disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le fichier Kelmorin.csv avait été modifié depuis son ouverture, par une autre fenêtre de Kelmorin ou un autre programme : ses changements ont été repris avec les vôtres, puis la table a été enregistrée.
Le fichier tel qu&apos;il était sur le disque est gardé sous le nom %1.</source>
        <translation>The file Kelmorin.csv had been modified since it was opened, by another Kelmorin window or another program: its changes have been merged with yours, then the table was saved.
The file as it was on disk is kept under the name %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Le fichier Kelmorin.csv a été modifié depuis son ouverture ; rien n&apos;est enregistré.
La modification est gardée en mémoire mais n&apos;est pas enregistrée.</source>
        <translation>The file Kelmorin.csv has been modified since it was opened; nothing is saved.
The change is kept in memory but is not saved.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier Kelmorin.csv a été modifié depuis son ouverture et ne peut plus être lu : il n&apos;est pas remplacé. La table de cette fenêtre, avec la modification, est enregistrée sous le nom %1.</source>
        <translation>The file Kelmorin.csv has been modified since it was opened and can no longer be read: it is not replaced. This window&apos;s table, with the change, is saved under the name %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

Le fichier Kelmorin.csv a été modifié depuis son ouverture. La table de cette fenêtre, avec la modification, est enregistrée sous le nom %1.</source>
        <translation>

The file Kelmorin.csv was changed since it was opened. This window&apos;s table, with the change, is saved as %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier Kelmorin.csv a été modifié depuis son ouverture : la mise à jour de la table n&apos;est pas faite, pour ne pas écrire par-dessus ces changements. Relancez Kelmorin pour relire la table, puis reprenez la mise à jour.</source>
        <translation>The file Kelmorin.csv has been modified since it was opened: the table update is not done, so as not to overwrite these changes. Restart Kelmorin to read the table again, then run the update again.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Table déjà ouverte</source>
        <translation>Table already open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmorin est déjà ouvert sur cette table%1.

Vous pouvez l&apos;ouvrir en lecture seule : la recherche, la liste des destinations, la provenance, l&apos;aide et la fiche du voyageur restent disponibles, mais la table ne peut pas être modifiée dans cette fenêtre.</source>
        <translation>Kelmorin is already open on this table%1.

You can open it read-only: the search, the list of destinations, the provenance, the help and the traveller&apos;s sheet remain available, but the table cannot be modified in this window.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>par %1</source>
        <translation>by %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sur la machine %1</source>
        <translation>on machine %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>processus %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La table est ouverte par %2 sur une autre machine, %1, d&apos;après le verrou Kelmorin.lock. Si Kelmorin n&apos;est plus ouvert sur cette machine (elle a été éteinte ou a perdu le réseau), vous pouvez prendre la table ; sinon, les modifications des deux fenêtres se mêleraient.

Prendre la table ?</source>
        <translation>The table is open by %2 on another machine, %1, according to the lock Kelmorin.lock. If Kelmorin is no longer open on that machine (it was switched off or lost the network), you can take the table; otherwise the changes of both windows would get mixed.

Take the table?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>un utilisateur inconnu</source>
        <translation>an unknown user</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le verrou Kelmorin.lock du dossier des données ne peut pas être lu (il est vide ou abîmé) : il ne dit pas qui a ouvert la table. Si aucun autre Kelmorin n&apos;est ouvert sur cette table, vous pouvez la prendre.

Prendre la table ?</source>
        <translation>The lock Kelmorin.lock in the data folder cannot be read (it is empty or damaged): it does not say who opened the table. If no other Kelmorin has this table open, you can take it.

Take the table?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Prendre la table</source>
        <translation>&amp;Take the table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ne pas la prendre</source>
        <translation>&amp;Leave it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir en &amp;lecture seule</source>
        <translation>Open &amp;read-only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le verrou Kelmorin.lock ne peut pas être créé dans le dossier des données : la table est ouverte en lecture seule, pour qu&apos;aucune modification ne se perde.</source>
        <translation>The lock Kelmorin.lock cannot be created in the data folder: the table is opened read-only, so that no change is lost.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lecture seule</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lecture seule : la table est ouverte dans une autre fenêtre de Kelmorin.</source>
        <translation>Read-only: the table is open in another Kelmorin window.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kelmorin : les traductions de Qt (paquet Debian qt6-translations-l10n) sont introuvables ; les boutons des messages et les boîtes d&apos;impression et de fichiers resteront en anglais.
</source>
        <translation>Kelmorin: Qt&apos;s translations (Debian package qt6-translations-l10n) cannot be found; the buttons of messages and the print and file dialogs will stay in English.
</translation>
    </message>
    <message>
        <location filename="../app/texts.h" line="-85"/>
        <source>Erreur de fichier</source>
        <translation>File error</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impossible de lire le fichier Kelmorin.csv : %1</source>
        <translation>Could not read the file Kelmorin.csv: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Attention... </source>
        <translation> Warning... </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../app/shell/commandline.cpp" line="+15"/>
        <source>option inconnue « %1 »</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>argument inattendu « %1 »</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kelmorin : erreur d&apos;écriture : %1
</source>
        <translation>kelmorin: write error: %1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--fiche sans nom de destination</source>
        <translation>--fiche without a destination name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--pdf sans nom de fichier</source>
        <translation>--pdf without a file name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--fiche demande --pdf FICHIER</source>
        <translation>--fiche needs --pdf FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--pdf va avec --fiche NOM...</source>
        <translation>--pdf goes with --fiche NAME...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 va avec --fiche NOM...</source>
        <translation>%1 goes with --fiche NAME...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 donnée deux fois</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 sans valeur</source>
        <translation>%1 without a value</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Utilisation : kelmorin [OPTION]
        ou : kelmorin --fiche NOM... --pdf FICHIER
Vaccinations conseillées au voyageur, pays par pays.

Sans option, ouvre la fenêtre de Kelmorin dans le dossier de données de
l&apos;utilisateur, $XDG_DATA_HOME/kelmorin (par défaut ~/.local/share/kelmorin),
rempli au premier lancement avec la table livrée.

Options :
  -h, --help     affiche cette aide et termine
      --version  affiche la version et termine
      --fiche NOM...
                 écrit la fiche du voyageur pour ces destinations, dans cet ordre,
                 sans ouvrir de fenêtre ; les noms sont trouvés comme par la
                 recherche (accents, majuscules, autres noms, codes ISO)
      --pdf FICHIER
                 le fichier PDF où écrire la fiche (avec --fiche)

Le voyageur, avec --fiche (rien n&apos;en est gardé ailleurs que sur la fiche) :
      --naissance AAAA-MM-JJ   date de naissance
      --grossesse              grossesse en cours
      --allaitement            allaitement
      --immunodepression       immunité affaiblie (maladie ou traitement)
      --poids KG               poids en kilogrammes (médicaments de l&apos;enfant)
      --duree JOURS            durée du séjour
      --depart AAAA-MM-JJ      date du départ : calendrier des doses
      --depuis PAYS            pays d&apos;où part le voyage (France métropolitaine par
                               défaut) : il compte pour le certificat de fièvre jaune
      --langue fr|en           langue de la fiche : français (par défaut) ou anglais

Exemple : kelmorin --fiche PEROU BRESIL --pdf fiche.pdf --naissance 1956-04-02

Code de sortie : 0 si tout va bien, 1 sans affichage pour la fenêtre, si la table
ne peut pas être lue ou si une écriture échoue, 2 pour une option ou un argument
incorrect ou un nom de destination introuvable (les noms proches sont proposés).
Voir aussi : man kelmorin
</source>
        <translation>Usage: kelmorin [OPTION]
   or: kelmorin --fiche NAME... --pdf FILE
Vaccinations advised to travellers, country by country.

Without an option, opens Kelmorin&apos;s window in the user&apos;s data folder,
$XDG_DATA_HOME/kelmorin (by default ~/.local/share/kelmorin),
filled on the first run with the shipped table.

Options:
  -h, --help     shows this help and exits
      --version  shows the version and exits
      --fiche NAME...
                 writes the traveller&apos;s sheet for these destinations, in this order,
                 without opening a window; the names are found as the search finds
                 them (accents, capitals, other names, ISO codes)
      --pdf FILE
                 the PDF file to write the sheet to (with --fiche)

The traveller, with --fiche (nothing of it is kept anywhere but on the sheet):
      --naissance YYYY-MM-DD   date of birth
      --grossesse              pregnancy
      --allaitement            breastfeeding
      --immunodepression       weakened immunity (illness or treatment)
      --poids KG               weight in kilograms (a child&apos;s medicines)
      --duree DAYS             length of stay
      --depart YYYY-MM-DD      departure day: schedule of the doses
      --depuis COUNTRY         country the journey starts from (mainland France by
                               default): it counts for the yellow-fever certificate
      --langue fr|en           language of the sheet: French (the default) or English

Example: kelmorin --fiche PEROU BRESIL --pdf sheet.pdf --naissance 1956-04-02 --langue en

Exit status: 0 if all is well, 1 without a display for the window, if the table
cannot be read or if a write fails, 2 for a wrong option or argument or a
destination name that cannot be found (the nearest names are suggested).
See also: man kelmorin
</translation>
    </message>
    <message>
        <location filename="../app/sheet/sheettexts.h" line="+10"/>
        <location filename="../app/shell/commandline.cpp" line="-13"/>
        <location filename="../app/texts.h" line="+5"/>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../app/shell/commandline.cpp" line="+2"/>
        <source>%1 : une naissance après aujourd&apos;hui</source>
        <translation>%1: a birth after today</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 : un départ déjà passé</source>
        <translation>%1: a departure already past</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 : « %2 » n&apos;est pas un nombre de jours (de 1 à 3650)</source>
        <translation>%1: “%2” is not a number of days (from 1 to 3650)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 : « %2 » n&apos;est pas un poids en kilogrammes (de 1 à 300)</source>
        <translation>%1: “%2” is not a weight in kilograms (from 1 to 300)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 : « %2 » n&apos;est pas une langue de la fiche (fr ou en)</source>
        <translation>%1: “%2” is not a language of the sheet (fr or en)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kelmorin : %1
</source>
        <translation>kelmorin: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Essayez « kelmorin --help » pour plus d&apos;informations.
</source>
        <translation>Try “kelmorin --help” for more information.
</translation>
    </message>
    <message>
        <location filename="../app/texts.h" line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../app/sheet/sheettexts.h" line="-235"/>
        <location line="+81"/>
        <location filename="../app/texts.h" line="+1"/>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../app/texts.h" line="+2"/>
        <source>(source de plus de 3 ans)</source>
        <translation>(source more than 3 years old)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(source non datée)</source>
        <translation>(undated source)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(sources non datées)</source>
        <translation>(undated sources)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (rapport secondaire)</source>
        <translation>%1 (secondary report)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(aucune autorité lue : à confirmer)</source>
        <translation>(no authority read: to be confirmed)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier %1 n&apos;est pas lu : %2
Il n&apos;est pas modifié. Dans le tableur, enregistrez-le au format « Texte CSV » avec « ; » comme séparateur de champ, le jeu de caractères « Europe occidentale (Windows-1252) » et aucun séparateur de texte ; une note ne doit contenir ni « ; », ni « &quot; », ni retour à la ligne.</source>
        <translation>The file %1 is not read: %2
It is not modified. In the spreadsheet, save it in the “Text CSV” format with “;” as the field separator, the character set “Western Europe (Windows-1252)” and no text delimiter; a note must contain neither “;”, nor a double quote (&quot;), nor a line break.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>il a été enregistré en UTF-8.</source>
        <translation>it was saved in UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>il a été enregistré avec « , » comme séparateur.</source>
        <translation>it was saved with “,” as the separator.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sa première ligne n&apos;a qu&apos;une colonne : il n&apos;a pas « ; » comme séparateur.</source>
        <translation>its first line has only one column: it does not have “;” as the separator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sa première ligne n&apos;a pas de colonne PAYS : ce n&apos;est pas une table de Kelmorin, ou sa première ligne a été changée.</source>
        <translation>its first line has no PAYS column: it is not a Kelmorin table, or its first line has been changed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>la ligne %1 a du texte entre guillemets, comme un tableur l&apos;écrit pour une valeur qui contient « ; », « &quot; » ou un retour à la ligne.</source>
        <translation>line %1 has text in quotation marks, as a spreadsheet writes it for a value that contains “;”, a double quote (&quot;) or a line break.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>la ligne %1 a une barre oblique inverse « \ » telle qu&apos;un tableur l&apos;écrit ; Kelmorin la lirait autrement.</source>
        <translation>line %1 has a backslash “\” as a spreadsheet writes it; Kelmorin would read it differently.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>la ligne %1 a %2 valeurs alors que la première ligne nomme %3 champs : un « ; » écrit tel quel dans une valeur décalerait les suivantes.</source>
        <translation>line %1 has %2 values while the first line names %3 fields: a “;” written as it is in a value would shift the ones after it.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Le fichier Kelmorin.csv ne contient aucune destination.</source>
        <translation>The file Kelmorin.csv holds no destination.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alertes des destinations</source>
        <translation>Destination alerts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Des lignes du fichier Kelmorin-alertes.csv sont illisibles et sont ignorées (lignes %1).</source>
        <translation>Some lines of the file Kelmorin-alertes.csv are unreadable and are ignored (lines %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier Kelmorin-alertes.csv n&apos;est pas lu : sa première ligne doit être PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE.</source>
        <translation>The file Kelmorin-alertes.csv is not read: its first line must be PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier Kelmorin-alertes.csv n&apos;a pas pu être lu : %1</source>
        <translation>The file Kelmorin-alertes.csv could not be read: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Des alertes du fichier Kelmorin-alertes.csv nomment une destination que la table n&apos;a pas ; elles ne sont montrées nulle part (lignes %1).</source>
        <translation>Some alerts in the file Kelmorin-alertes.csv name a destination that the table does not have; they are shown nowhere (lines %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 : %2 (depuis le %3)</source>
        <translation>%1: %2 (since %3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 : %2, depuis le %3, à revoir le %4. Sources : %5</source>
        <translation>%1: %2, since %3, to be reviewed on %4. Sources: %5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 : %2, depuis le %3 ; à revérifier depuis le %4. Sources : %5</source>
        <translation>%1: %2, since %3; to be rechecked since %4. Sources: %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aucune alerte</source>
        <translation>No alerts</translation>
    </message>
    <message>
        <location filename="../app/update/updatetexts.h" line="-55"/>
        <source>Mise à jour de la table des vaccinations</source>
        <translation>Vaccination table update</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La version installée de Kelmorin apporte des changements à la table des vaccinations. Vos propres modifications sont gardées. Quand vous avez modifié la même valeur (conflit, en gras), votre valeur est gardée, sauf si vous cochez la ligne pour prendre la valeur livrée.
Avant d&apos;appliquer, une copie de votre table est faite sous le nom Kelmorin-AAAA-MM-JJ.csv (date du jour).</source>
        <translation>The installed version of Kelmorin brings changes to the vaccination table. Your own changes are kept. Where you have changed the same value (conflict, in bold), your value is kept, unless you tick the row to take the shipped value.
Before applying, a copy of your table is made under the name Kelmorin-YYYY-MM-DD.csv (today&apos;s date).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Changements de la table livrée</source>
        <translation>Changes in the shipped table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espace coche ou décoche un conflit ; Entrée applique.</source>
        <translation>Space ticks or unticks a conflict; Enter applies.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+56"/>
        <location line="+21"/>
        <source>Changement</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../app/shell/rowtexts.h" line="+9"/>
        <location filename="../app/update/updatetexts.h" line="-75"/>
        <location line="+55"/>
        <location line="+22"/>
        <source>Champ</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En français</source>
        <translation>In French</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En anglais</source>
        <translation>In English</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tous les champs de la destination</source>
        <translation>Every field of the destination</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Provenance de %1</source>
        <translation>Provenance of %1</translation>
    </message>
    <message>
        <location filename="../app/update/updatetexts.h" line="-76"/>
        <source>Avant (livrée)</source>
        <translation>Before (shipped)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nouvelle (livrée)</source>
        <translation>New (shipped)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Votre valeur</source>
        <translation>Your value</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>vide</source>
        <translation>empty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination ajoutée</source>
        <translation>Destination added</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination retirée</source>
        <translation>Destination removed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valeur corrigée</source>
        <translation>Value corrected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflit</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(destination modifiée par vous)</source>
        <translation>(destination changed by you)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(destination retirée par vous)</source>
        <translation>(destination removed by you)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(destination modifiée)</source>
        <translation>(destination changed)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Appliquer</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pas maintenant</source>
        <translation>&amp;Not now</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La table est à jour : la table livrée n&apos;apporte aucun changement.</source>
        <translation>The table is up to date: the shipped table brings no changes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La mise à jour de la table est impossible : la table livrée avec le programme ne peut pas être lue ou n&apos;a pas les neuf champs. Votre table n&apos;est pas modifiée.</source>
        <translation>The table cannot be updated: the table shipped with the program cannot be read or does not have the nine fields. Your table is not modified.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>La mise à jour de la table est impossible : le fichier Kelmorin-base.csv ne peut pas être lu ou n&apos;a pas les neuf champs. Votre table n&apos;est pas modifiée.</source>
        <translation>The table cannot be updated: the file Kelmorin-base.csv cannot be read or does not have the nine fields. Your table is not modified.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>La mise à jour n&apos;a pas pu être enregistrée : %1.
Votre table n&apos;est pas modifiée.</source>
        <translation>The update could not be saved: %1.
Your table is not modified.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aucune table livrée n&apos;est connue : lancez Kelmorin par sa commande kelmorin pour recevoir les mises à jour de la table.</source>
        <translation>No shipped table is known: start Kelmorin with its kelmorin command to receive the table updates.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le fichier Kelmorin.csv a été modifié depuis son ouverture, par une autre fenêtre de Kelmorin ou par un autre programme. Ses changements sont repris et les vôtres sont gardés. Quand les deux ont modifié la même valeur (conflit, en gras), votre valeur est gardée, sauf si vous cochez la ligne pour prendre celle du disque.
Avant d&apos;enregistrer, une copie du fichier sur le disque est faite sous le nom Kelmorin-AAAA-MM-JJ.csv (date du jour).</source>
        <translation>The file Kelmorin.csv has been modified since it was opened, by another Kelmorin window or by another program. Its changes are merged in and yours are kept. Where both have changed the same value (conflict, in bold), your value is kept, unless you tick the row to take the one on disk.
Before saving, a copy of the file on disk is made under the name Kelmorin-YYYY-MM-DD.csv (today&apos;s date).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Changements du fichier sur le disque</source>
        <translation>Changes in the file on disk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espace coche ou décoche un conflit ; Entrée enregistre.</source>
        <translation>Space ticks or unticks a conflict; Enter saves.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>À l&apos;ouverture</source>
        <translation>When opened</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sur le disque</source>
        <translation>On disk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valeur modifiée</source>
        <translation>Value changed</translation>
    </message>
    <message>
        <location filename="../app/shell/correctiontexts.h" line="+9"/>
        <source>&amp;Modifier la destination</source>
        <translation>&amp;Correct the destination</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corriger les conseils de la destination affichée, à sa place dans la table ; la table est enregistrée aussitôt.</source>
        <translation>Correct the advice of the destination shown, in its place in the table; the table is saved at once.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modifier la destination</source>
        <translation>Correct the destination</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Destination : %1</source>
        <translation>Destination: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chaque valeur modifiée aura pour source « Saisie locale » à la date du jour ; les sources des autres valeurs et la note sont gardées.</source>
        <translation>Each value changed will have “Saisie locale” (local entry) of today as its source; the sources of the other values and the note are kept.</translation>
    </message>
    <message>
        <location filename="../app/shell/alertstexts.h" line="-33"/>
        <source>&amp;Alertes...</source>
        <translation>&amp;Alerts...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Les alertes sanitaires des destinations : ajouter, renouveler ou terminer une alerte.</source>
        <translation>The destinations&apos; health alerts: add, renew or end an alert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 alerte(s) à revérifier</source>
        <translation>%1 alert(s) to re-check</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Des alertes ont passé leur jour de révision : Outils &gt; Alertes... pour les renouveler ou les terminer.</source>
        <translation>Some alerts are past their review day: Tools &gt; Alerts... to renew or end them.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> %1 alerte(s) de cette version ne sont pas reprises : vous avez écrit ou renouvelé l&apos;alerte de cette destination pour cette maladie, et la vôtre est gardée.</source>
        <translation> %1 alert(s) of this version are not taken: you wrote or renewed the alert of that destination for that disease, and yours is kept.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alertes</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Une ligne par alerte de Kelmorin-alertes.csv. État « À revérifier » : le jour de révision est passé.</source>
        <translation>One line per alert of Kelmorin-alertes.csv. State “To re-check”: the review day has passed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maladie</source>
        <translation>Disease</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depuis</source>
        <translation>Since</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À revoir le</source>
        <translation>Review on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>État</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>En cours</source>
        <translation>Current</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À revérifier</source>
        <translation>To re-check</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 alerte(s), dont %2 à revérifier.</source>
        <translation>%1 alert(s), %2 of them to re-check.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Ajouter...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ajouter une alerte datée, avec sa source.</source>
        <translation>Add a dated alert, with its source.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Renouveler...</source>
        <translation>&amp;Renew...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Donner à l&apos;alerte choisie un nouveau jour de révision, d&apos;après une source récente.</source>
        <translation>Give the chosen alert a new review day, from a recent source.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Terminer</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retirer l&apos;alerte choisie : la source dit que l&apos;épidémie est finie.</source>
        <translation>Remove the chosen alert: the source says the outbreak is over.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajouter une alerte</source>
        <translation>Add an alert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renouveler l&apos;alerte</source>
        <translation>Renew the alert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Maladie :</source>
        <translation>D&amp;isease:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ituation :</source>
        <translation>Si&amp;tuation:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Source :</source>
        <translation>S&amp;ource:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Référence courte de la source : OMS, ECDC, Santé publique France, bulletin ou page consultée.</source>
        <translation>Short reference of the source: WHO, ECDC, Santé publique France, bulletin or page read.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>D&amp;ate de la source :</source>
        <translation>Source d&amp;ate:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À &amp;revoir le :</source>
        <translation>&amp;Review on:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jour après lequel l&apos;alerte est à revérifier : au plus six mois après la date de la source.</source>
        <translation>Day after which the alert is to be re-checked: at most six months after the source&apos;s date.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Note :</source>
        <translation>&amp;Note:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/shell/correctiontexts.h" line="+4"/>
        <location filename="../app/update/updatetexts.h" line="+1"/>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alerte incomplète</source>
        <translation>Incomplete alert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indiquez la destination, la maladie, la situation et la source de l&apos;alerte.</source>
        <translation>Give the alert&apos;s destination, disease, situation and source.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le texte d&apos;une alerte ne peut pas contenir « ; », qui sépare ses champs.</source>
        <translation>An alert&apos;s text cannot contain “;”, which separates its fields.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La date de la source ne peut pas être après aujourd&apos;hui.</source>
        <translation>The source&apos;s date cannot be after today.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La date de la nouvelle source ne peut pas être avant le début de l&apos;alerte (%1).</source>
        <translation>The new source&apos;s date cannot be before the alert began (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le jour de révision doit être aujourd&apos;hui ou plus tard.</source>
        <translation>The review day must be today or later.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le jour de révision doit tomber au plus six mois après la date de la source, soit le %1 au plus tard.</source>
        <translation>The review day must fall at most six months after the source&apos;s date, that is on %1 at the latest.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 a déjà une alerte pour la maladie « %2 » : renouvelez-la plutôt.</source>
        <translation>%1 already has an alert for the disease “%2”: renew it instead.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminer l&apos;alerte « %2 » de %1 ?
Elle est retirée de Kelmorin-alertes.csv et n&apos;est plus montrée.</source>
        <translation>End the “%2” alert of %1?
It is removed from Kelmorin-alertes.csv and no longer shown.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Terminer l&apos;alerte</source>
        <translation>&amp;End the alert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Garder</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Impossible d&apos;écrire le fichier Kelmorin-alertes.csv : %1.
Le fichier n&apos;est pas modifié.</source>
        <translation>Cannot write the file Kelmorin-alertes.csv: %1.
The file is not changed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le fichier Kelmorin-alertes.csv avait été modifié depuis son ouverture, par un autre programme : la modification a été faite sur le fichier tel qu&apos;il est, sans rien perdre de ses changements. La liste le montre.</source>
        <translation>The file Kelmorin-alertes.csv had been changed since it was opened, by another program: the change was made on the file as it is, losing none of its changes. The list shows it.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cette alerte a été modifiée ou retirée dans Kelmorin-alertes.csv par un autre programme : rien n&apos;est écrit. La liste montre le fichier tel qu&apos;il est maintenant.</source>
        <translation>This alert was changed or removed in Kelmorin-alertes.csv by another program: nothing is written. The list shows the file as it is now.</translation>
    </message>
    <message>
        <location filename="../app/shell/correctiontexts.h" line="+2"/>
        <source>Valeurs possibles : %1.</source>
        <translation>Possible values: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Texte libre pour la destination affichée.</source>
        <translation>Free text for the destination shown.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>« %1 » n&apos;est pas une valeur du vocabulaire de %2 : rien n&apos;est enregistré.
Valeurs possibles : %3.</source>
        <translation>“%1” is not a value of the %2 vocabulary: nothing is saved.
Possible values: %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 ne peut pas rester vide : rien n&apos;est enregistré.
Valeurs possibles : %2.</source>
        <translation>%1 cannot be left empty: nothing is saved.
Possible values: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valeur refusée</source>
        <translation>Value refused</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destination modifiée et enregistrée. </source>
        <translation>Destination corrected and saved. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abandonner la saisie en cours ?</source>
        <translation>Discard the current entry?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abandonner la saisie en cours ?

Des modifications de la table ne sont pas non plus enregistrées dans Kelmorin.csv : elles seront perdues en quittant.</source>
        <translation>Discard the current entry?

Changes to the table are not saved in Kelmorin.csv either: they will be lost on quitting.</translation>
    </message>
    <message>
        <location filename="../app/update/updatetexts.h" line="+1"/>
        <source>&amp;Ne pas enregistrer</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voici ce que le fichier change dans la table. En important, la table devient ce fichier, enregistré dans la forme de Kelmorin (Kelmorin.csv).
Avant d&apos;importer, Kelmorin garde une copie exacte de Kelmorin.csv sous le nom Kelmorin-AAAA-MM-JJ.csv (date du jour).</source>
        <translation>Here is what the file changes in the table. On import, the table becomes this file, saved in Kelmorin&apos;s format (Kelmorin.csv).
Before importing, Kelmorin keeps an exact copy of Kelmorin.csv under the name Kelmorin-YYYY-MM-DD.csv (today&apos;s date).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Changements apportés par le fichier</source>
        <translation>Changes made by the file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flèches pour parcourir les changements ; Entrée importe, Échap n&apos;importe pas.</source>
        <translation>Arrow keys to browse the changes; Enter imports, Esc does not import.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dans la table</source>
        <translation>In the table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dans le fichier</source>
        <translation>In the file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Importer</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location filename="../platform/helptexts.h" line="+11"/>
        <source>Le fichier d&apos;aide «&#xa0;%1&#xa0;» est introuvable ou illisible.</source>
        <translation>The help file “%1” cannot be found or cannot be read.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le fichier d&apos;aide «&#xa0;%1&#xa0;» ne contient aucune page.</source>
        <translation>The help file “%1” contains no pages.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La page «&#xa0;%1&#xa0;» est absente du fichier d&apos;aide.</source>
        <translation>The page “%1” is missing from the help file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emplacement : </source>
        <translation>Location: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Précédent</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suivant</source>
        <translation>Forward</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accueil</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sommaire de l&apos;aide</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page de l&apos;aide</source>
        <translation>Help page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location filename="../platform/text.h" line="+42"/>
        <source>(c) 2026 Les Ateliers Kelmorin</source>
        <translation>(c) 2026 Les Ateliers Kelmorin</translation>
    </message>
    <message>
        <location filename="../app/sheet/freetexttexts.h" line="+11"/>
        <source>(en français)</source>
        <translation>(in French)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le fichier Kelmorin-anglais.csv n&apos;a pas pu être lu : %1. La fiche en anglais imprime les zones de paludisme et les notes en français.</source>
        <translation>The file Kelmorin-anglais.csv could not be read: %1. The English sheet prints the malaria areas and the notes in French.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier Kelmorin-anglais.csv n&apos;est pas lu : sa première ligne doit être PAYS;CHAMP;FR;EN. La fiche en anglais imprime les zones de paludisme et les notes en français.</source>
        <translation>The file Kelmorin-anglais.csv is not read: its first line must be PAYS;CHAMP;FR;EN. The English sheet prints the malaria areas and the notes in French.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Des lignes du fichier Kelmorin-anglais.csv sont illisibles et sont ignorées (lignes %1) : la fiche en anglais imprime leurs textes en français.</source>
        <translation>Some lines of the file Kelmorin-anglais.csv are unreadable and are ignored (lines %1): the English sheet prints their texts in French.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fiche en anglais</source>
        <translation>English sheet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Les textes anglais de la fiche livrés avec cette version sont repris dans Kelmorin-anglais.csv : %1 ligne(s) nouvelle(s), %2 modifiée(s), %4 retirée(s) ; %3 ligne(s) que vous avez modifiées sont gardées telles que vous les avez écrites.</source>
        <translation>The sheet&apos;s English texts shipped with this version have been merged into Kelmorin-anglais.csv: %1 new line(s), %2 changed, %4 removed; %3 line(s) that you modified are kept as you wrote them.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Le fichier Kelmorin-anglais.csv livré avec cette version n&apos;a pas pu être repris : %1.</source>
        <translation>The file Kelmorin-anglais.csv shipped with this version could not be merged: %1.</translation>
    </message>
</context>
</TS>

// The French texts of the import from a spreadsheet and the export for one.
#pragma once

#include "app/texts.h"

namespace texts {

inline constexpr TText kImportItem{QT_TRANSLATE_NOOP("Kelmorin", "&Importer d'un tableur...")};
inline constexpr TText kImportHint{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Lit une table enregistrée par un tableur et montre ce qu'elle change avant de la prendre")};
inline constexpr TText kExportItem{QT_TRANSLATE_NOOP("Kelmorin", "E&xporter pour un tableur...")};
inline constexpr TText kExportHint{QT_TRANSLATE_NOOP(
    "Kelmorin", "Écrit la table dans un fichier que LibreOffice Calc et Excel ouvrent tel quel")};

inline constexpr TText kSpreadsheetImportTitle{
    QT_TRANSLATE_NOOP("Kelmorin", "Importer d'un tableur")};
inline constexpr TText kSpreadsheetExportTitle{
    QT_TRANSLATE_NOOP("Kelmorin", "Exporter pour un tableur")};
inline constexpr TText kSpreadsheetFilter{
    QT_TRANSLATE_NOOP("Kelmorin", "Fichiers de tableur (*.csv *.txt);;Tous les fichiers (*)")};
inline constexpr TText kExportFilter{QT_TRANSLATE_NOOP("Kelmorin", "Fichiers CSV (*.csv)")};
inline constexpr TText kExportName{QT_TRANSLATE_NOOP("Kelmorin", "Kelmorin-tableur.csv")};

// Start-up refused the data file: %1 is the refusal (texts::kTableRefused filled in).
inline constexpr TText kImportOffer{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "%1\n\nKelmorin peut le lire comme un tableur l'a écrit, vous montrer ce qu'il change "
    "et l'enregistrer dans sa propre forme ; le fichier tel qu'il est sera gardé sous le "
    "nom Kelmorin-AAAA-MM-JJ.csv. Importer ce fichier ?")};
inline constexpr TText kImportOfferYes{QT_TRANSLATE_NOOP("Kelmorin", "&Importer...")};
inline constexpr TText kImportOfferNo{QT_TRANSLATE_NOOP("Kelmorin", "&Ne pas importer")};
// %1 is the refusal; %2 says why the file cannot be imported either.
inline constexpr TText kImportNotEither{
    QT_TRANSLATE_NOOP("Kelmorin", "%1\n\nIl ne peut pas non plus être importé : %2")};

// Why a file cannot be imported. %1 is the file's name, %2 the reason below.
inline constexpr TText kImportRefused{
    QT_TRANSLATE_NOOP("Kelmorin",
                      "Le fichier %1 ne peut pas être importé : %2\nLa "
                      "table n'est pas modifiée.")};
inline constexpr TText kImportEmpty{QT_TRANSLATE_NOOP("Kelmorin", "il est vide.")};
inline constexpr TText kImportNoPays{QT_TRANSLATE_NOOP(
    "Kelmorin", "sa première ligne n'a pas de colonne PAYS, ni séparée par « ; », ni par « , ».")};
// %1 is the name.
inline constexpr TText kImportBadFieldName{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "sa première ligne a un nom de colonne vide, répété ou que la table ne peut pas "
    "garder : « %1 ».")};
// %1 is a line number.
inline constexpr TText kImportOpenQuote{
    QT_TRANSLATE_NOOP("Kelmorin", "un guillemet ouvert à la ligne %1 n'est jamais fermé.")};
inline constexpr TText kImportAfterQuote{QT_TRANSLATE_NOOP(
    "Kelmorin", "à la ligne %1, du texte suit un guillemet fermant avant le séparateur.")};
inline constexpr TText kImportFieldCount{QT_TRANSLATE_NOOP(
    "Kelmorin", "la ligne %1 n'a pas autant de valeurs que la première ligne a de colonnes.")};
inline constexpr TText kImportNoDestination{QT_TRANSLATE_NOOP(
    "Kelmorin", "la ligne %1 a des valeurs mais pas de nom de destination (colonne PAYS).")};
// %1 is a line number, %2 the destination.
inline constexpr TText kImportRepeated{
    QT_TRANSLATE_NOOP("Kelmorin", "la ligne %1 donne une seconde fois la destination « %2 ».")};
inline constexpr TText kImportBadUtf8{QT_TRANSLATE_NOOP(
    "Kelmorin", "il commence comme un fichier UTF-8, mais la ligne %1 n'est pas en UTF-8.")};
// %1 is a line number, %2 the character, %3 its code.
inline constexpr TText kImportCharacter{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "la ligne %1 contient le caractère « %2 » (%3), que la table (Windows-1252) ne peut pas "
    "garder. Remplacez-le dans le tableur.")};
inline constexpr TText kImportControl{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "la ligne %1 contient un caractère de contrôle (Ctrl-Z) que la table ne peut pas garder.")};
// %1 is the field's name.
inline constexpr TText kImportMissingField{
    QT_TRANSLATE_NOOP("Kelmorin", "il n'a pas la colonne %1.")};
// A file without some columns of the table: %1 the file, %2 the columns.
inline constexpr TText kImportKeepsColumns{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier %1 n'a pas les colonnes %2 de la table. Leurs valeurs sont gardées telles que "
    "la table les a ; les autres colonnes sont importées.")};
// %1 is the system's reason.
inline constexpr TText kImportReadError{
    QT_TRANSLATE_NOOP("Kelmorin", "Impossible de lire le fichier %1 : %2")};
inline constexpr TText kImportNothing{QT_TRANSLATE_NOOP(
    "Kelmorin", "Le fichier %1 a le même contenu que la table : il n'y a rien à importer.")};
inline constexpr TText kImportDiskChanged{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier Kelmorin.csv a changé sur le disque depuis son ouverture. L'import "
    "remplace la table entière : fermez et rouvrez Kelmorin pour voir ces changements, puis "
    "importez à nouveau.")};
// %1 is the dated copy of the table as it was.
inline constexpr TText kImportDone{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La table a été importée et enregistrée dans Kelmorin.csv. Le fichier tel qu'il était "
    "est gardé sous le nom %1.")};
inline constexpr TText kImportDoneNoCopy{
    QT_TRANSLATE_NOOP("Kelmorin", "La table a été importée et enregistrée dans Kelmorin.csv.")};
// %1 is the system's reason.
inline constexpr TText kImportWriteError{QT_TRANSLATE_NOOP(
    "Kelmorin", "L'import n'a pas pu être enregistré : %1.\nLa table n'est pas modifiée.")};

// %1 is the file's name.
inline constexpr TText kExportDone{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "La table a été exportée dans le fichier %1 (UTF-8, « ; » comme séparateur), que "
    "LibreOffice Calc et Excel ouvrent tel quel. Après l'avoir modifié, enregistrez-le au "
    "même format et relisez-le par Fichier > Importer d'un tableur.")};
inline constexpr TText kExportOwnFile{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier %1 est une table de Kelmorin : choisissez un autre nom pour l'export.")};
inline constexpr TText kExportDataFolder{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Le fichier %1 est un fichier du dossier des données de Kelmorin : l'export ne le "
    "remplace pas. Choisissez un autre nom ou un autre dossier.")};
// %1 is the file's name, %2 the system's reason.
inline constexpr TText kExportWriteError{
    QT_TRANSLATE_NOOP("Kelmorin", "Impossible d'écrire le fichier %1 : %2.")};

}  // namespace texts

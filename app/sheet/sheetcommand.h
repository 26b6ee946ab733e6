// The traveller's sheet from the command line, for a clinic that prepares sheets in
// advance: the sheet of the named destinations, in that order, written as a PDF file
// without a window.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "country/profile.h"

class QTextStream;

// Finds each of names as the search does (its first match), then writes their sheet,
// dated today, to pdfFile: through a temporary file beside it, renamed over it, so that a
// failure never leaves half a file. Reads Kelmorin.csv and Kelmorin-noms.csv from the
// working directory and writes nothing else: no backup, no leftover removed. Needs a
// QGuiApplication (the offscreen platform will do).
//
// Returns 0 when the file is written, with one line on out; 2 when no name is given or a
// name leads to no destination, each unknown name said on err with up to five nearest
// names, and no file written; 1 when the table cannot be read, is refused or holds no
// destination, when the alerts file cannot be read or is damaged (a sheet without its
// alerts would be wrong), or when the file cannot be written, with why on err. A damaged
// Kelmorin-noms.csv is said on err and the table's own names still work.
//
// With a profile, the sheet applies the traveller's rules beside the table
// (Kelmorin-regles.csv, Kelmorin-schemas.csv): when they cannot be read, that is said on err
// and 1 returned, no file written. The profile is written nowhere but in the sheet.
//
// The journey starts from origin, found as the names are (mainland France when empty); an
// origin that leads to no destination is said on err and 2 returned.
//
// The sheet is in language (French or English); the messages are in the interface's. An
// English sheet prints the table's malaria areas and notes from Kelmorin-anglais.csv, each
// text without English in French, marked: what cannot be read of that file is said on err
// and the sheet is written all the same.
int RunSheetCommand(const QStringList& names, const QString& pdfFile, QTextStream& out,
                    QTextStream& err, const std::optional<TProfile>& profile = std::nullopt,
                    QLocale::Language language = QLocale::French, const QString& origin = {});

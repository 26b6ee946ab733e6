// The traveller's rules and dose schedules, read beside the table for a sheet that has a
// profile, and the English names of the destinations for an English sheet: the window and the sheet
// command read them the same way, so that the same profile gives the same sheet.
#pragma once

#include <QString>
#include <map>
#include <string>

#include "country/englishtexts.h"
#include "country/profile.h"

struct TProfileFiles {
    TRules rules;
    TSchedules schedules;
    // Both files read with their header: a profile can be applied. Without them a sheet
    // with a profile would say nothing of rules it never read, so it must not be made.
    bool usable = false;
    // In French, what could not be read: a file, or damaged lines skipped; empty when all
    // was read.
    QString problem;
};

// Reads Kelmorin-regles.csv and Kelmorin-schemas.csv from the working directory.
TProfileFiles ReadProfileFiles();

// Returns each destination's English name (PAYS to the name, Windows-1252) for an English
// sheet: as Kelmorin-noms.csv in the working directory gives it, else as the shipped one in
// $KELMORIN_SHIPPED_DIR does. A destination neither names keeps the table's name on the
// sheet; the search says what is wrong with the practitioner's file.
std::map<std::string, std::string> ReadEnglishNames();

// The English of the table's malaria areas and notes for an English sheet, and in the
// interface's language what could not be read of it (empty when all was read).
struct TEnglishTextsFile {
    TEnglishTexts texts;
    QString problem;
};
// Reads Kelmorin-anglais.csv from the working directory; for a data folder seeded before the
// file was shipped, the shipped one in $KELMORIN_SHIPPED_DIR. Without either, no text has
// English and nothing is said: the sheet marks each French text.
TEnglishTextsFile ReadEnglishTexts();

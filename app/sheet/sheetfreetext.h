// The table's free texts that a sheet prints as they are (a destination's malaria areas,
// its note): on an English sheet their English from Kelmorin-anglais.csv
// (country/englishtexts.h) while the row keeps the French it was written for, else the
// French as written, marked as French, so that no reader takes it for a missing
// translation of ours or for English.
#pragma once

#include <QString>
#include <string>

#include "country/englishtexts.h"

class TTranslation;

// Returns text, field's in pays's row, escaped for HTML as a sheet in say's language prints
// it: as written on a French sheet; on an English sheet the English english holds for this
// very French text, else the French in a French span followed by "(in French)". The
// empty text stays empty.
QString SheetFreeText(const std::string& pays, const std::string& field, const std::string& text,
                      const TTranslation& say, const TEnglishTexts& english);

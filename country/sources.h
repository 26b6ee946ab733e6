// The SOURCES field read entry by entry (docs/formats/sources.md): which source each advice
// value rests on and the date of the text read, the labels of the shipped references, and
// the rule that a value the practitioner changes rests on their own entry from then on.
//
// Plain functions on the table's Windows-1252 bytes; nothing is ever dropped: an entry
// that cannot be read is kept as written, for the window and the sheet to show as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "country/table.h"
#include "country/tablemerge.h"

// The practitioner's own reference, at the row's level or for one value.
inline constexpr char kLocalEntry[] = "Saisie locale";

// Returns a source's date, AAAA-MM-JJ, AAAA-MM or AAAA, month and day 0 where it gives none;
// nothing for "non datée" or any other text.
std::optional<TDay> ReadSourceDate(std::string_view date);

// Returns the entries of sources in their order; empty entries (", , ") are skipped.
std::vector<TSourceEntry> ParseSources(std::string_view sources);

// Returns the shipped label of ref, nullptr when ref is none of the shipped references.
const char8_t* SourceLabel(std::string_view ref);

// Returns what ref is: the kind the shipped register gives it, Local for kLocalEntry,
// Unknown for any other reference.
TSourceKind SourceKind(std::string_view ref);

// Returns whether every entry of sources is a secondary report, false when there is none:
// a value resting on such reports alone is to confirm.
bool OnlySecondary(const std::vector<TSourceEntry>& sources);

// Returns sources with the entries of advice field field replaced by one
// "FIELD=Saisie locale (AAAA-MM-JJ)" of day, where the first of them stood (at the end
// when there was none): a published source is never claimed for a value it did not give.
// Every other entry is kept byte for byte.
std::string WithLocalEntry(std::string_view sources, std::string_view field, const TDay& day);

// Applies WithLocalEntry of day to each value of changed that differs from base (rows keyed
// by PAYS, advice fields of model) in a row whose SOURCES the practitioner left as it was:
// a table edited elsewhere (a spreadsheet) claims no published source for what was typed.
void MarkChangedValuesLocal(const TTableData& base, TTableData& changed, const TCountryTable& model,
                            const TDay& day);

// Returns the later of two source dates (either may be none), a year or a month counting
// as its last day.
std::optional<TDay> Later(const std::optional<TDay>& a, const std::optional<TDay>& b);

// Returns whether a value whose newest dated source is newest is old on today: dated more
// than three years before, or not dated at all. A year or a month counts as its last day,
// so that a source is called old only when it is.
bool OldSource(const std::optional<TDay>& newest, const TDay& today);

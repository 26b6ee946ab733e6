// The merge of an itinerary for the traveller's sheet: for each of the eight vaccinations,
// every value the destinations have, strictest first, with the destinations behind each;
// and the one rule that the order of the destinations changes: a destination whose yellow
// fever value is "Si provenance" requires the certificate when an earlier destination is a
// yellow fever risk. The order of strictness is the vocabulary's rank
// (app/mergevocabulary.h, generated with data/countries/vocabulary.csv).
//
// Plain C++ on the table's Windows-1252 bytes, no toolkit; MergeItinerary is a pure
// function of its arguments.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMlb2;

inline constexpr int kAdviceColumns = 8;
// The rank of a value outside its column's vocabulary: above every known rank, so that
// what nobody checked is never taken for less than it may be.
inline constexpr int kUnknownRank = 1'000'000;

// One row of the table as the sheet reads it.
struct TSheetRow {
    std::string pays;
    std::array<std::string, kAdviceColumns> values;  // in the order of vocabulary::kColumns
    std::string maj;                                 // AAAA-MM-JJ: the day it was last checked
    std::string sources;                             // short references, help/sources.html
    std::string note;
};

// Returns the rows of table in its order; a field the table lacks reads as empty.
std::vector<TSheetRow> ReadSheetRows(const TMlb2& table);

struct TDay {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const TDay&) const = default;
};

// Returns the day written AAAA-MM-JJ; nothing for any other text or a day that does not
// exist.
std::optional<TDay> ParseDay(std::string_view text);

// Returns the rank of value in column (0-based, as vocabulary::kColumns): its rank in the
// vocabulary, 1 for the least strict; kUnknownRank for a value outside it, empty included.
int Rank(int column, std::string_view value);

// Returns whether row's value in column is marked unconfirmed: its NOTE begins with
// "À confirmer" and names the column ("À confirmer : FIEVREJ ..."), or names no column at
// all, which leaves every value of the row in doubt.
bool Unconfirmed(const TSheetRow& row, int column);

// Returns whether row was last checked more than a year before consultation, or on no day
// that can be read.
bool Stale(const TSheetRow& row, const TDay& consultation);

// A destination behind a value, with what the sheet marks about it.
struct TBehind {
    std::string pays;
    bool unconfirmed = false;  // Unconfirmed for this column
    bool stale = false;        // Stale
    bool operator==(const TBehind&) const = default;
};

// One value of a column over the itinerary.
struct TValueGroup {
    std::string value;
    int rank = 0;
    bool known = false;                 // in the column's vocabulary
    std::vector<TBehind> destinations;  // in itinerary order, each once
};

// "Certificat exigé à l'entrée en <entry> : vous arrivez de <from>."
struct TCertificateRule {
    std::string entry;
    std::string from;  // the last yellow fever risk destination before entry
    bool operator==(const TCertificateRule&) const = default;
};

// A destination of the itinerary.
struct TStop {
    std::string pays;
    int row = -1;  // index into the rows; -1 when the table does not have it (any more)
};

struct TMerge {
    std::vector<TStop> stops;  // the itinerary, in order, missing destinations included
    // Per column, every value the found destinations have, strictest first, ties in
    // itinerary order: front() is the merged value. Empty when no destination was found.
    std::array<std::vector<TValueGroup>, kAdviceColumns> columns;
    std::vector<TCertificateRule> certificates;  // in itinerary order, each once
    std::vector<int> rows;                       // the rows used, each once, in itinerary order
};

// Returns the merge of itinerary (PAYS texts, in order) over rows. A destination is the
// first row whose PAYS is its text byte for byte; one that no row has is kept in stops with
// row -1 and adds nothing else. An empty itinerary gives an empty merge.
TMerge MergeItinerary(const std::vector<std::string>& itinerary, const std::vector<TSheetRow>& rows,
                      const TDay& consultation);

// TCountryTable: what the country table holds and how its values are read, without a
// toolkit. The table is a TMlb2 whose rows are destinations: PAYS, the advice fields in
// their order, then the provenance fields MAJ, SOURCES and NOTE. This is the one list of
// those fields, their captions and their vocabulary: the main window, the list window,
// the merges, the update dialog and the traveller's sheet all read it from here, so an
// advice field is added by one entry in Standard() plus its vocabulary and its data.
//
// Texts: field names and values are the table's Windows-1252 bytes; captions and meanings
// are UTF-8 literals (char8_t) that the windows show through Text().
//
// A TCountryTable is immutable once built; Standard() lives for the whole program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMlb2;

// A value of an advice field's vocabulary.
struct TAdviceValue {
    std::string value;  // as the table holds it
    int rank = 0;       // strictness in its field: 1 the least strict
    bool yellowFeverRisk = false;
    const char8_t* meaning = u8"";  // for the traveller, as the sheet's legend says it
    // The English sheet's words for value and meaning; the table keeps its French bytes.
    const char8_t* valueEn = u8"";
    const char8_t* meaningEn = u8"";
};

// A text that goes with an advice field's value (where the risk is, which medicines): free
// text, no vocabulary, shown and merged beside its field.
struct TDetailField {
    std::string field;       // the table's column name, "PALU_ZONES"
    const char8_t* caption;  // the window's label, "Zones :"
    const char8_t* title;    // the sheet's, "Zones de transmission"

    // Returns the caption without its colon.
    std::u8string Name() const;
};

// One advice field.
struct TAdviceField {
    std::string field;       // the table's column name, "FIEVREJ"
    const char8_t* caption;  // the window's label, "Fièvre jaune :"
    const char8_t* title;    // the sheet's, "Fièvre jaune"
    std::vector<TAdviceValue> vocabulary;
    // Whether a table without this field cannot be used (the fields the table has always
    // had); a later field reads as empty where a file lacks it.
    bool required = true;
    std::vector<TDetailField> details = {};
    const char8_t* titleEn = u8"";  // the English sheet's, "Yellow fever"

    // Returns the caption without its colon, as lists and screen readers name the field.
    std::u8string Name() const;
};

// The rank of a value outside its field's vocabulary: above every known rank, so that
// what nobody checked is never taken for less than it may be.
inline constexpr int kUnknownRank = 1'000'000;

struct TDay {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const TDay&) const = default;
};

// Returns the day written AAAA-MM-JJ; nothing for any other text or a day that does not
// exist.
std::optional<TDay> ParseDay(std::string_view text);

// One destination as read from the table.
struct TCountryRow {
    std::string pays;
    std::vector<std::string> values;  // one per advice field, in the table model's order
    std::string maj;                  // AAAA-MM-JJ: the day it was last checked
    std::string sources;              // short references, help/sources.html
    std::string note;
    // Per advice field, the texts of its details, in the model's order.
    std::vector<std::vector<std::string>> details = {};

    // Returns the value of advice field index; the empty text for a row without it.
    const std::string& Value(int index) const;
    // Returns detail detail of advice field index; the empty text for a row without it.
    const std::string& Detail(int index, int detail) const;
};

// What a reference is (data/countries/sources.md): the authority's own text, a copy of it
// on another host, a secondary report (press, tourism office, forum, blog), the
// practitioner's own entry, or a reference the program does not know.
enum class TSourceKind { Unknown, Authority, Copy, Secondary, Local };

// One entry of SOURCES, as country/sources.h reads it.
struct TSourceEntry {
    enum class TKind {
        Value,   // FIELD=ref (date): the value of one advice field rests on ref
        Row,     // ref alone: the row as a whole, undated (the old form, "Saisie locale")
        Unread,  // in neither form: only text says anything
    };
    TKind kind = TKind::Row;
    std::string text;   // the entry as written
    std::string field;  // the advice field's name for a Value, else empty
    std::string ref;    // as written; empty for Unread
    std::string date;   // as written between the brackets, "non datée" included; may be empty
    // The date when it reads: month and day are 0 where it gives only a year or a month.
    std::optional<TDay> day;
    // The shipped label of ref (UTF-8); nullptr for a reference the program does not know,
    // which is shown as written.
    const char8_t* label = nullptr;
    // The same label on an English sheet (UTF-8); nullptr where label is.
    const char8_t* labelEn = nullptr;
    // What ref is; the sheet never names a secondary report as the authority it reports.
    TSourceKind sourceKind = TSourceKind::Unknown;
};

// The sources of one advice value, or of the row as a whole.
struct TValueSources {
    // Its own entries in SOURCES, the main one first; for the row, the entries without a
    // field, then those no value can take (not readable, or naming a field the model
    // lacks), all to be shown as written.
    std::vector<TSourceEntry> sources;
    // The newest date among them; for a value without entries of its own, the row's.
    std::optional<TDay> newest;
    // Newest more than three years before today, or no date at all (OldSource).
    bool old = false;
};

// What the provenance of a row says, in parts; the window and the sheet word it.
struct TProvenance {
    enum class TMark {
        None,
        ToConfirm,  // the note says a value is a guess
        Old,        // checked more than a year ago, or on no day that can be read
        Missing,    // no date, no sources, no note at all
    };
    TMark mark = TMark::None;
    std::string checked;  // MAJ as written
    std::string note;
    std::string sources;                // SOURCES as written
    std::vector<TValueSources> values;  // one per advice field, in the model's order
    TValueSources row;                  // the row as a whole
};

class TCountryTable final {
public:
    static constexpr char kPays[] = "PAYS";
    static constexpr char kChecked[] = "MAJ";
    static constexpr char kSources[] = "SOURCES";
    static constexpr char kNote[] = "NOTE";
    // The yellow fever field and the value that makes the certificate depend on the
    // destination the traveller arrives from.
    static constexpr char kYellowFever[] = "FIEVREJ";
    static constexpr char kYellowFeverIfComingFrom[] = "Si provenance";

    explicit TCountryTable(std::vector<TAdviceField> advice);

    // Returns the shipped table's model.
    static const TCountryTable& Standard();

    const std::vector<TAdviceField>& Advice() const { return advice_; }
    int AdviceCount() const { return static_cast<int>(advice_.size()); }
    // Returns the index of the advice field named field, -1 when it is not one.
    int AdviceIndex(std::string_view field) const;
    // Returns the index of the advice field that field is, or is a detail of; -1 otherwise.
    int OwnerIndex(std::string_view field) const;

    // Returns every field in the order a new table has them: PAYS, the required advice, MAJ,
    // SOURCES, NOTE, then each later advice field followed by its details, so that the
    // table's first columns never move.
    std::vector<std::string> Fields() const;
    // Returns the fields a table must have to be used: PAYS and the required advice.
    std::vector<std::string> RequiredFields() const;
    // Returns the header line of a CSV file of Fields(), with its CR LF.
    std::string HeaderLine() const;
    // Returns how the window names a field of the table (its label without the colon, or
    // the provenance field's name); empty for a field the model does not know.
    std::u8string FieldName(std::string_view field) const;

    // Returns the vocabulary entry of value in advice field index; nullptr outside it.
    const TAdviceValue* Entry(int index, std::string_view value) const;
    // Returns the rank of value in advice field index; kUnknownRank outside its
    // vocabulary, the empty text included.
    int Rank(int index, std::string_view value) const;

    // Returns the rows of table in its order; a field the table lacks reads as empty, and
    // of two fields of one name the first counts.
    std::vector<TCountryRow> ReadRows(const TMlb2& table) const;
    // Returns the row at row (1-based) as ReadRows would.
    TCountryRow ReadRow(const TMlb2& table, int row) const;

    // Returns whether row's note says its values are guesses: it begins with "À confirmer"
    // (leading blanks aside).
    static bool ToConfirm(const TCountryRow& row);
    // Returns whether row's value in advice field index is marked unconfirmed: the note
    // begins with "À confirmer" and names the field ("À confirmer : FIEVREJ ..."), or names
    // no advice field at all, which leaves every value of the row in doubt.
    bool Unconfirmed(const TCountryRow& row, int index) const;
    // Returns whether row was last checked more than a year before today, or on no day
    // that can be read.
    static bool Stale(const TCountryRow& row, const TDay& today);
    // Returns the provenance of row on today: the parts, the sources of each value, and the
    // one mark the window shows (to confirm before old). A row-level "Saisie locale" is
    // dated by MAJ: the practitioner wrote the row on that day.
    TProvenance Provenance(const TCountryRow& row, const TDay& today) const;

private:
    // The columns of a table's fields, 0 for those it lacks.
    struct TColumns {
        int pays = 0, checked = 0, sources = 0, note = 0;
        std::vector<int> advice;
        std::vector<std::vector<int>> details;
    };
    TColumns Columns(const TMlb2& table) const;
    void ReadInto(const TMlb2& table, int row, const TColumns& columns, TCountryRow& read) const;

    std::vector<TAdviceField> advice_;
};

// Returns the 1-based column of the first field named name, 0 when the table lacks it.
int FieldColumn(const TMlb2& table, std::string_view name);

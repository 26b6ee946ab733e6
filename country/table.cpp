#include "country/table.h"

#include <algorithm>
#include <chrono>
#include <span>

#include "country/sources.h"
#include "country/vocabulary.h"
#include "engine/mlb2.h"

namespace {

// "À confirmer" in Windows-1252.
constexpr std::string_view kUnconfirmed = "\xC0 confirmer";

// The window's label of each advice field, and the details of the later ones. Constant
// data, so that Standard() can read it while other files' globals are still being built.
struct TDetailWords {
    const char* field;
    const char8_t* caption;
    const char8_t* title;
};
constexpr TDetailWords kMalariaDetails[] = {
    {"PALU_ZONES", u8"Zones :", u8"Zones de transmission"},
    {"PALU_MEDIC", u8"Médicaments :", u8"Médicaments"},
};
struct TFieldWords {
    const char* field;
    const char8_t* caption;
    std::span<const TDetailWords> details = {};
};
constexpr TFieldWords kFieldWords[] = {
    {"FIEVREJ", u8"Fièvre jaune :"},
    {"DTPOLIO", u8"D.T.Polio :"},
    {"HVA", u8"Hépatite A :"},
    {"HVB", u8"Hépatite B :"},
    {"TYPHIM", u8"Typhoïde :"},
    {"RAGE", u8"Rage :"},
    {"MENINGOAC", u8"Méningite A-C :"},
    {"ENCEPHALJ", u8"Enc. japonaise :"},
    {"ENCEPHTIQ", u8"Enc. à tiques :"},
    {"CHOLERA", u8"Choléra :"},
    {"PALU", u8"Paludisme :", kMalariaDetails},
};
// The fields every table has had; the later ones may be missing from a file.
constexpr std::size_t kRequiredAdvice = 8;
static_assert(std::string_view(vocabulary::kYellowFeverIfComingFrom) ==
              TCountryTable::kYellowFeverIfComingFrom);

std::u8string WithoutColon(const char8_t* caption) {
    std::u8string name = caption;
    if (name.ends_with(u8':')) name.pop_back();
    while (!name.empty() && name.back() == u8' ') name.pop_back();
    return name;
}

struct TOtherField {
    const char* field;
    const char8_t* name;
};
constexpr TOtherField kOtherFields[] = {
    {TCountryTable::kPays, u8"Destination"},
    {TCountryTable::kChecked, u8"Date de vérification"},
    {TCountryTable::kSources, u8"Sources"},
    {TCountryTable::kNote, u8"Note"},
};

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

std::vector<TAdviceField> StandardAdvice() {
    std::vector<TAdviceField> advice;
    for (std::size_t i = 0; i < std::size(vocabulary::kColumns); ++i) {
        const vocabulary::TColumn& column = vocabulary::kColumns[i];
        const auto words = std::find_if(
            std::begin(kFieldWords), std::end(kFieldWords),
            [&](const TFieldWords& w) { return std::string_view(w.field) == column.field; });
        TAdviceField field{column.field, column.title, column.title, {}, i < kRequiredAdvice};
        field.titleEn = column.titleEn;
        if (words != std::end(kFieldWords)) {
            field.caption = words->caption;
            for (const TDetailWords& detail : words->details) {
                field.details.push_back({detail.field, detail.caption, detail.title});
            }
        }
        for (const vocabulary::TEntry& entry : vocabulary::kEntries) {
            if (entry.column != static_cast<int>(i)) continue;
            field.vocabulary.push_back({entry.value, entry.rank, entry.yellowFeverRisk,
                                        entry.meaning, entry.valueEn, entry.meaningEn});
        }
        advice.push_back(std::move(field));
    }
    return advice;
}

}  // namespace

std::u8string TAdviceField::Name() const {
    return WithoutColon(caption);
}

std::u8string TDetailField::Name() const {
    return WithoutColon(caption);
}

std::optional<TDay> ParseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const TDay day{number(0, 4), number(5, 2), number(8, 2)};
    if (day.year < 0 || day.month < 0 || day.day < 0) return std::nullopt;
    const std::chrono::year_month_day real{std::chrono::year(day.year),
                                           std::chrono::month(static_cast<unsigned>(day.month)),
                                           std::chrono::day(static_cast<unsigned>(day.day))};
    if (!real.ok()) return std::nullopt;
    return day;
}

const std::string& TCountryRow::Value(int index) const {
    static const std::string kNone;
    return index >= 0 && static_cast<std::size_t>(index) < values.size()
               ? values[static_cast<std::size_t>(index)]
               : kNone;
}

const std::string& TCountryRow::Detail(int index, int detail) const {
    static const std::string kNone;
    if (index < 0 || static_cast<std::size_t>(index) >= details.size()) return kNone;
    const auto& texts = details[static_cast<std::size_t>(index)];
    return detail >= 0 && static_cast<std::size_t>(detail) < texts.size()
               ? texts[static_cast<std::size_t>(detail)]
               : kNone;
}

TCountryTable::TCountryTable(std::vector<TAdviceField> advice) : advice_(std::move(advice)) {}

const TCountryTable& TCountryTable::Standard() {
    static const TCountryTable table(StandardAdvice());
    return table;
}

int TCountryTable::AdviceIndex(std::string_view field) const {
    for (std::size_t i = 0; i < advice_.size(); ++i) {
        if (advice_[i].field == field) return static_cast<int>(i);
    }
    return -1;
}

int TCountryTable::OwnerIndex(std::string_view field) const {
    for (std::size_t i = 0; i < advice_.size(); ++i) {
        if (advice_[i].field == field) return static_cast<int>(i);
        for (const TDetailField& detail : advice_[i].details) {
            if (detail.field == field) return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<std::string> TCountryTable::Fields() const {
    std::vector<std::string> fields{kPays};
    for (const TAdviceField& advice : advice_) {
        if (advice.required) fields.push_back(advice.field);
    }
    fields.insert(fields.end(), {kChecked, kSources, kNote});
    for (const TAdviceField& advice : advice_) {
        if (advice.required) continue;
        fields.push_back(advice.field);
        for (const TDetailField& detail : advice.details) fields.push_back(detail.field);
    }
    return fields;
}

std::vector<std::string> TCountryTable::RequiredFields() const {
    std::vector<std::string> fields{kPays};
    for (const TAdviceField& advice : advice_) {
        if (advice.required) fields.push_back(advice.field);
    }
    return fields;
}

std::string TCountryTable::HeaderLine() const {
    std::string line;
    for (const std::string& field : Fields()) {
        if (!line.empty()) line += ';';
        line += field;
    }
    return line + "\r\n";
}

std::u8string TCountryTable::FieldName(std::string_view field) const {
    for (const TOtherField& other : kOtherFields) {
        if (field == other.field) return other.name;
    }
    const int index = OwnerIndex(field);
    if (index < 0) return {};
    const TAdviceField& advice = advice_[static_cast<std::size_t>(index)];
    for (const TDetailField& detail : advice.details) {
        if (detail.field == field) return advice.Name() + u8" – " + detail.Name();
    }
    return advice.Name();
}

const TAdviceValue* TCountryTable::Entry(int index, std::string_view value) const {
    if (index < 0 || index >= AdviceCount()) return nullptr;
    for (const TAdviceValue& entry : advice_[static_cast<std::size_t>(index)].vocabulary) {
        if (entry.value == value) return &entry;
    }
    return nullptr;
}

int TCountryTable::Rank(int index, std::string_view value) const {
    const TAdviceValue* entry = Entry(index, value);
    return entry == nullptr ? kUnknownRank : entry->rank;
}

TCountryRow TCountryTable::ReadRow(const TMlb2& table, int row) const {
    TCountryRow read;
    ReadInto(table, row, Columns(table), read);
    return read;
}

std::vector<TCountryRow> TCountryTable::ReadRows(const TMlb2& table) const {
    // Columns looked up once: a table may have many rows.
    const TColumns columns = Columns(table);
    std::vector<TCountryRow> rows(static_cast<std::size_t>(table.RowCount()));
    for (int row = 1; row <= table.RowCount(); ++row) {
        ReadInto(table, row, columns, rows[static_cast<std::size_t>(row) - 1]);
    }
    return rows;
}

TCountryTable::TColumns TCountryTable::Columns(const TMlb2& table) const {
    TColumns columns;
    columns.pays = FieldColumn(table, kPays);
    columns.checked = FieldColumn(table, kChecked);
    columns.sources = FieldColumn(table, kSources);
    columns.note = FieldColumn(table, kNote);
    for (const TAdviceField& advice : advice_) {
        columns.advice.push_back(FieldColumn(table, advice.field));
        std::vector<int>& details = columns.details.emplace_back();
        for (const TDetailField& detail : advice.details) {
            details.push_back(FieldColumn(table, detail.field));
        }
    }
    return columns;
}

void TCountryTable::ReadInto(const TMlb2& table, int row, const TColumns& columns,
                             TCountryRow& read) const {
    const auto cell = [&](int column) {
        return column == 0 ? std::string() : table.GetDataByIndex(column, row);
    };
    read.pays = cell(columns.pays);
    read.values.clear();
    read.details.clear();
    for (std::size_t i = 0; i < advice_.size(); ++i) {
        read.values.push_back(cell(columns.advice[i]));
        std::vector<std::string>& details = read.details.emplace_back();
        for (const int column : columns.details[i]) details.push_back(cell(column));
    }
    read.maj = cell(columns.checked);
    read.sources = cell(columns.sources);
    read.note = cell(columns.note);
}

bool TCountryTable::ToConfirm(const TCountryRow& row) {
    return WithoutLeadingBlanks(row.note).starts_with(kUnconfirmed);
}

bool TCountryTable::Unconfirmed(const TCountryRow& row, int index) const {
    if (!ToConfirm(row)) return false;
    const std::string_view note = WithoutLeadingBlanks(row.note);
    // The notes generate.py writes say "À confirmer : FIEVREJ « ... »", once per value.
    bool named = false;
    for (int i = 0; i < AdviceCount(); ++i) {
        const std::string mark =
            std::string(kUnconfirmed) + " : " + advice_[static_cast<std::size_t>(i)].field;
        for (std::size_t at = note.find(mark); at != std::string_view::npos;
             at = note.find(mark, at + 1)) {
            const std::size_t end = at + mark.size();
            if (end < note.size() && IsLetter(note[end])) continue;  // HVA is not HVAX
            if (i == index) return true;
            named = true;
            break;
        }
    }
    return !named;
}

bool TCountryTable::Stale(const TCountryRow& row, const TDay& today) {
    const std::optional<TDay> checked = ParseDay(row.maj);
    // Compared field by field, a 29 February needs no special case.
    return !checked || *checked < TDay{today.year - 1, today.month, today.day};
}

TProvenance TCountryTable::Provenance(const TCountryRow& row, const TDay& today) const {
    TProvenance provenance{TProvenance::TMark::None, row.maj, row.note, row.sources, {}, {}};
    if (row.maj.empty() && row.sources.empty() && row.note.empty()) {
        provenance.mark = TProvenance::TMark::Missing;
    } else if (ToConfirm(row)) {
        provenance.mark = TProvenance::TMark::ToConfirm;
    } else if (Stale(row, today)) {
        provenance.mark = TProvenance::TMark::Old;
    }

    provenance.values.resize(advice_.size());
    std::vector<TSourceEntry> unplaced;
    const std::optional<TDay> written = ParseDay(row.maj);
    for (TSourceEntry& entry : ParseSources(row.sources)) {
        // A detail's entry is its field's: the source of the zones is the malaria advice's.
        const int index = entry.kind == TSourceEntry::TKind::Value ? OwnerIndex(entry.field) : -1;
        if (index >= 0) {
            TValueSources& value = provenance.values[static_cast<std::size_t>(index)];
            const bool known = std::any_of(
                value.sources.begin(), value.sources.end(), [&](const TSourceEntry& other) {
                    return other.ref == entry.ref && other.date == entry.date;
                });
            if (known) continue;
            value.newest = Later(value.newest, entry.day);
            value.sources.push_back(std::move(entry));
        } else if (entry.kind == TSourceEntry::TKind::Row) {
            if (entry.ref == kLocalEntry) {
                provenance.row.newest = Later(provenance.row.newest, written);
            }
            provenance.row.sources.push_back(std::move(entry));
        } else {
            unplaced.push_back(std::move(entry));
        }
    }
    provenance.row.old = OldSource(provenance.row.newest, today);
    for (TValueSources& value : provenance.values) {
        if (value.sources.empty()) value.newest = provenance.row.newest;
        value.old = OldSource(value.newest, today);
    }
    for (TSourceEntry& entry : unplaced) provenance.row.sources.push_back(std::move(entry));
    return provenance;
}

int FieldColumn(const TMlb2& table, std::string_view name) {
    for (int column = 1; column <= table.FieldCount(); ++column) {
        if (table.GetFieldName(column) == name) return column;
    }
    return 0;
}

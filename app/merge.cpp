#include "app/merge.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <unordered_map>

#include "app/mergevocabulary.h"
#include "engine/mlb2.h"

namespace {

static_assert(std::size(vocabulary::kColumns) == kAdviceColumns);

// "À confirmer" in Windows-1252.
constexpr std::string_view kUnconfirmed = "\xC0 confirmer";

const vocabulary::TEntry* Entry(int column, std::string_view value) {
    for (const vocabulary::TEntry& entry : vocabulary::kEntries) {
        if (entry.column == column && value == entry.value) return &entry;
    }
    return nullptr;
}

bool IsYellowFeverRisk(std::string_view value) {
    const vocabulary::TEntry* entry = Entry(0, value);
    return entry != nullptr && entry->yellowFeverRisk;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::vector<TSheetRow> ReadSheetRows(const TMlb2& table) {
    // Columns of the table by what the sheet reads: 0 PAYS, 1..8 the advice, then MAJ,
    // SOURCES, NOTE; 0 for a field the table lacks.
    constexpr int kRead = 1 + kAdviceColumns + 3;
    std::array<std::string_view, kRead> names{};
    names[0] = "PAYS";
    for (int i = 0; i < kAdviceColumns; ++i) {
        names[static_cast<std::size_t>(i) + 1] = vocabulary::kColumns[i].field;
    }
    names[kRead - 3] = "MAJ";
    names[kRead - 2] = "SOURCES";
    names[kRead - 1] = "NOTE";
    std::array<int, kRead> columns{};
    for (int column = table.FieldCount(); column >= 1; --column) {
        // From the last field down, so that the first of two fields of a name wins.
        const std::string name = table.GetFieldName(column);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (name == names[i]) columns[i] = column;
        }
    }
    const auto cell = [&](std::size_t i, int row) {
        return columns[i] == 0 ? std::string() : table.GetDataByIndex(columns[i], row);
    };
    std::vector<TSheetRow> rows(static_cast<std::size_t>(table.RowCount()));
    for (int row = 1; row <= table.RowCount(); ++row) {
        TSheetRow& read = rows[static_cast<std::size_t>(row) - 1];
        read.pays = cell(0, row);
        for (std::size_t i = 0; i < read.values.size(); ++i) read.values[i] = cell(i + 1, row);
        read.maj = cell(kRead - 3, row);
        read.sources = cell(kRead - 2, row);
        read.note = cell(kRead - 1, row);
    }
    return rows;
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

int Rank(int column, std::string_view value) {
    const vocabulary::TEntry* entry = Entry(column, value);
    return entry == nullptr ? kUnknownRank : entry->rank;
}

bool Unconfirmed(const TSheetRow& row, int column) {
    std::string_view note = row.note;
    while (!note.empty() && note.front() == ' ') note.remove_prefix(1);
    if (!note.starts_with(kUnconfirmed)) return false;
    // The notes generate.py writes say "À confirmer : FIEVREJ « ... »", once per value.
    bool named = false;
    for (int i = 0; i < kAdviceColumns; ++i) {
        const std::string mark = std::string(kUnconfirmed) + " : " + vocabulary::kColumns[i].field;
        for (std::size_t at = note.find(mark); at != std::string_view::npos;
             at = note.find(mark, at + 1)) {
            const std::size_t end = at + mark.size();
            if (end < note.size() && IsLetter(note[end])) continue;  // HVA is not HVAX
            if (i == column) return true;
            named = true;
            break;
        }
    }
    return !named;
}

bool Stale(const TSheetRow& row, const TDay& consultation) {
    const std::optional<TDay> checked = ParseDay(row.maj);
    // Compared field by field, a 29 February needs no special case.
    return !checked || *checked < TDay{consultation.year - 1, consultation.month, consultation.day};
}

TMerge MergeItinerary(const std::vector<std::string>& itinerary, const std::vector<TSheetRow>& rows,
                      const TDay& consultation) {
    TMerge merge;
    std::unordered_map<std::string_view, int> rowOf;
    for (std::size_t i = 0; i < rows.size(); ++i) rowOf.emplace(rows[i].pays, static_cast<int>(i));

    for (const std::string& pays : itinerary) {
        const auto found = rowOf.find(pays);
        const int row = found == rowOf.end() ? -1 : found->second;
        merge.stops.push_back({pays, row});
        if (row >= 0 && std::find(merge.rows.begin(), merge.rows.end(), row) == merge.rows.end()) {
            merge.rows.push_back(row);
        }
    }

    for (int column = 0; column < kAdviceColumns; ++column) {
        std::vector<TValueGroup>& groups = merge.columns[static_cast<std::size_t>(column)];
        for (const TStop& stop : merge.stops) {
            if (stop.row < 0) continue;
            const TSheetRow& row = rows[static_cast<std::size_t>(stop.row)];
            const std::string& value = row.values[static_cast<std::size_t>(column)];
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const TValueGroup& g) { return g.value == value; });
            if (group == groups.end()) {
                const int rank = Rank(column, value);
                groups.push_back({value, rank, rank != kUnknownRank, {}});
                group = std::prev(groups.end());
            }
            const TBehind behind{stop.pays, Unconfirmed(row, column), Stale(row, consultation)};
            if (std::find(group->destinations.begin(), group->destinations.end(), behind) ==
                group->destinations.end()) {
                group->destinations.push_back(behind);
            }
        }
        std::stable_sort(
            groups.begin(), groups.end(),
            [](const TValueGroup& a, const TValueGroup& b) { return a.rank > b.rank; });
    }

    const std::string* lastRisk = nullptr;
    for (const TStop& stop : merge.stops) {
        if (stop.row < 0) continue;
        const std::string& yellowFever = rows[static_cast<std::size_t>(stop.row)].values[0];
        if (yellowFever == vocabulary::kYellowFeverIfComingFrom && lastRisk != nullptr) {
            const TCertificateRule rule{stop.pays, *lastRisk};
            if (std::find(merge.certificates.begin(), merge.certificates.end(), rule) ==
                merge.certificates.end()) {
                merge.certificates.push_back(rule);
            }
        }
        if (IsYellowFeverRisk(yellowFever)) lastRisk = &stop.pays;
    }
    return merge;
}

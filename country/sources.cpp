#include "country/sources.h"

#include <algorithm>
#include <cstdio>

#include "country/sourcelabels.h"

namespace {

constexpr std::string_view kSeparator = ", ";
// "non datée" in Windows-1252.
constexpr std::string_view kUndated =
    "non dat\xE9"
    "e";

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The entries as written between the separators, empty ones included.
std::vector<std::string_view> Pieces(std::string_view sources) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0;;) {
        const std::size_t end = sources.find(kSeparator, at);
        pieces.push_back(sources.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) return pieces;
        at = end + kSeparator.size();
    }
}

bool IsFieldName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

int Number(std::string_view digits) {
    if (digits.empty()) return -1;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<TDay> ReadSourceDate(std::string_view date) {
    if (date.size() == 10) return ParseDay(date);
    const int year = Number(date.substr(0, 4));
    if (year <= 0) return std::nullopt;
    if (date.size() == 4) return TDay{year, 0, 0};
    if (date.size() != 7 || date[4] != '-') return std::nullopt;
    const int month = Number(date.substr(5));
    if (month < 1 || month > 12) return std::nullopt;
    return TDay{year, month, 0};
}

namespace {

// A year or a month as its last day, for comparisons only.
TDay LastDay(const TDay& day) {
    return {day.year, day.month == 0 ? 12 : day.month, day.day == 0 ? 31 : day.day};
}

const sourcelabels::TSource* Shipped(std::string_view ref) {
    for (const sourcelabels::TSource& source : sourcelabels::kSources) {
        if (ref == source.ref) return &source;
    }
    return nullptr;
}

void SetLabels(TSourceEntry& entry, std::string_view ref) {
    if (const sourcelabels::TSource* source = Shipped(ref)) {
        entry.label = source->label;
        entry.labelEn = source->labelEn;
    }
}

TSourceEntry ReadEntry(std::string_view text) {
    TSourceEntry entry{
        TSourceEntry::TKind::Unread, std::string(text), {}, {}, {}, {}, nullptr, nullptr,
        TSourceKind::Unknown};
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        entry.kind = TSourceEntry::TKind::Row;
        entry.ref = text;
        SetLabels(entry, text);
        entry.sourceKind = SourceKind(text);
        return entry;
    }
    const std::string_view field = text.substr(0, equals);
    std::string_view rest = text.substr(equals + 1);
    std::string_view date;
    bool dated = false;
    if (const std::size_t open = rest.rfind(" (");
        open != std::string_view::npos && rest.ends_with(')')) {
        date = rest.substr(open + 2, rest.size() - open - 3);
        rest = rest.substr(0, open);
        dated = true;
    }
    const auto bad = [](std::string_view part) {
        return part.find_first_of("=()") != std::string_view::npos;
    };
    if (!IsFieldName(field) || Trimmed(rest).empty() || bad(rest) || (dated && bad(date))) {
        return entry;
    }
    entry.kind = TSourceEntry::TKind::Value;
    entry.field = field;
    entry.ref = rest;
    entry.date = date;
    if (date != kUndated) entry.day = ReadSourceDate(date);
    SetLabels(entry, rest);
    entry.sourceKind = SourceKind(rest);
    return entry;
}

}  // namespace

std::vector<TSourceEntry> ParseSources(std::string_view sources) {
    std::vector<TSourceEntry> entries;
    for (const std::string_view piece : Pieces(sources)) {
        const std::string_view text = Trimmed(piece);
        if (!text.empty()) entries.push_back(ReadEntry(text));
    }
    return entries;
}

const char8_t* SourceLabel(std::string_view ref) {
    const sourcelabels::TSource* source = Shipped(ref);
    return source != nullptr ? source->label : nullptr;
}

TSourceKind SourceKind(std::string_view ref) {
    if (ref == kLocalEntry) return TSourceKind::Local;
    for (const sourcelabels::TSource& source : sourcelabels::kSources) {
        if (ref != source.ref) continue;
        switch (source.kind) {
            case sourcelabels::TKind::Authority:
                return TSourceKind::Authority;
            case sourcelabels::TKind::Copy:
                return TSourceKind::Copy;
            case sourcelabels::TKind::Secondary:
                return TSourceKind::Secondary;
        }
    }
    return TSourceKind::Unknown;
}

bool OnlySecondary(const std::vector<TSourceEntry>& sources) {
    return !sources.empty() && std::all_of(sources.begin(), sources.end(), [](const auto& entry) {
        return entry.sourceKind == TSourceKind::Secondary;
    });
}

std::string WithLocalEntry(std::string_view sources, std::string_view field, const TDay& day) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year % 10000, day.month % 100,
                  day.day % 100);
    const std::string local = std::string(field) + "=" + kLocalEntry + " (" + date + ")";
    std::string result;
    bool placed = false;
    const auto append = [&result](std::string_view text) {
        if (!result.empty()) result += kSeparator;
        result += text;
    };
    for (const std::string_view piece : Pieces(sources)) {
        const TSourceEntry entry = ReadEntry(Trimmed(piece));
        if (entry.kind == TSourceEntry::TKind::Value && entry.field == field) {
            if (!placed) append(local);
            placed = true;
        } else if (!piece.empty() || !result.empty()) {
            append(piece);
        }
    }
    if (!placed) append(local);
    return result;
}

std::optional<TDay> Later(const std::optional<TDay>& a, const std::optional<TDay>& b) {
    if (!a) return b;
    if (!b) return a;
    return LastDay(*a) < LastDay(*b) ? b : a;
}

bool OldSource(const std::optional<TDay>& newest, const TDay& today) {
    // Compared field by field, as the check day is: a 29 February needs no special case.
    return !newest || LastDay(*newest) < TDay{today.year - 3, today.month, today.day};
}

void MarkChangedValuesLocal(const TTableData& base, TTableData& changed, const TCountryTable& model,
                            const TDay& day) {
    const auto column = [&changed](const std::string& field) {
        const auto at = std::find(changed.fields.begin(), changed.fields.end(), field);
        return at == changed.fields.end() ? -1 : static_cast<int>(at - changed.fields.begin());
    };
    const int sources = column(TCountryTable::kSources);
    if (sources < 0) return;
    for (std::size_t row = 0; row < changed.rows.size(); ++row) {
        const int before = base.Find(changed.Value(row, TCountryTable::kPays));
        if (before < 0 || changed.rows[row].size() <= static_cast<std::size_t>(sources)) continue;
        const auto was = static_cast<std::size_t>(before);
        std::string& text = changed.rows[row][static_cast<std::size_t>(sources)];
        if (text != base.Value(was, TCountryTable::kSources)) continue;
        for (const TAdviceField& field : model.Advice()) {
            if (column(field.field) < 0) continue;
            if (changed.Value(row, field.field) != base.Value(was, field.field)) {
                text = WithLocalEntry(text, field.field, day);
            }
        }
    }
}

#include "app/search/names.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <tuple>

#include "engine/ioerror.h"
#include "formats/stream.h"

namespace {

// What each Windows-1252 byte folds to; a blank stands for every sign.
using TFoldTable = std::array<std::string_view, 256>;

constexpr TFoldTable MakeFoldTable() {
    TFoldTable table{};
    for (auto& entry : table) entry = " ";
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view kDigits = "0123456789";
    for (std::size_t i = 0; i < 26; ++i) {
        table['A' + i] = kLetters.substr(i, 1);
        table['a' + i] = kLetters.substr(i, 1);
    }
    for (std::size_t i = 0; i < 10; ++i) table['0' + i] = kDigits.substr(i, 1);
    const auto set = [&table](std::initializer_list<int> bytes, std::string_view to) {
        for (const int byte : bytes) table[static_cast<std::size_t>(byte)] = to;
    };
    set({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, "A");
    set({0xC7, 0xE7}, "C");
    set({0xD0, 0xF0}, "D");
    set({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, "E");
    set({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, "I");
    set({0xD1, 0xF1}, "N");
    set({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}, "O");
    set({0x8A, 0x9A}, "S");
    set({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, "U");
    set({0xDD, 0x9F, 0xFD, 0xFF}, "Y");
    set({0x8E, 0x9E}, "Z");
    set({0xC6, 0xE6}, "AE");
    set({0x8C, 0x9C}, "OE");
    set({0xDF}, "SS");
    return table;
}

constexpr TFoldTable kFold = MakeFoldTable();

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> Words(const std::string& folded) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < folded.size()) {
        std::size_t end = folded.find(' ', start);
        if (end == std::string::npos) end = folded.size();
        words.emplace_back(folded, start, end - start);
        start = end + 1;
    }
    return words;
}

// Levenshtein distance, one row of the table at a time.
std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string FoldName(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (const char c : name) {
        const std::string_view to = kFold[static_cast<unsigned char>(c)];
        if (to == " ") {
            if (!folded.empty() && folded.back() != ' ') folded += ' ';
        } else {
            folded += to;
        }
    }
    if (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

TOtherNames ParseOtherNames(std::string_view bytes) {
    TOtherNames result;
    int number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;

        const std::size_t semicolon = line.find(';');
        const std::string_view first = Trim(line.substr(0, semicolon));
        const std::string_view second =
            semicolon == std::string_view::npos ? std::string_view() : line.substr(semicolon + 1);
        if (number == 1) {
            if (first != "NOM" || Trim(second) != "PAYS" ||
                second.find(';') != std::string_view::npos) {
                result.badHeader = true;
                return result;
            }
            continue;
        }
        if (first.empty() && semicolon == std::string_view::npos) continue;  // blank line
        if (first == kEnglishNameMark) {
            const std::size_t split = second.find(';');
            const std::string_view name = Trim(second.substr(0, split));
            const std::string_view pays = split == std::string_view::npos
                                              ? std::string_view()
                                              : Trim(second.substr(split + 1));
            if (semicolon == std::string_view::npos || split == std::string_view::npos ||
                pays.find(';') != std::string_view::npos || pays.empty() ||
                FoldName(name).empty()) {
                result.damagedLines.push_back(number);
            } else {
                result.english.push_back({std::string(name), std::string(pays)});
            }
            continue;
        }
        if (!first.empty() && first.front() == '#') continue;
        const std::string_view pays = Trim(second);
        if (semicolon == std::string_view::npos || second.find(';') != std::string_view::npos ||
            first.empty() || pays.empty() || FoldName(first).empty()) {
            result.damagedLines.push_back(number);
            continue;
        }
        result.names.push_back({std::string(first), std::string(pays)});
    }
    if (number == 0) result.badHeader = true;
    return result;
}

std::string EnglishName(const TOtherNames& names, std::string_view pays) {
    for (const TOtherName& english : names.english) {
        if (english.pays == pays) return english.name;
    }
    return {};
}

TSearchStep NextMatch(const std::vector<int>& matches, int current, bool fresh) {
    using TKind = TSearchStep::TKind;
    if (matches.empty()) return {TKind::NotFound, -1};
    if (fresh) return {TKind::Show, matches.front()};
    const auto next = std::upper_bound(matches.begin(), matches.end(), current);
    const int row = next == matches.end() ? matches.front() : *next;
    if (row == current) return {TKind::NoOther, current};
    return {TKind::Show, row};
}

void TNameFinder::Reset(std::vector<std::string> pays, const std::vector<TOtherName>& others) {
    pays_ = std::move(pays);
    ++version_;
    others_.clear();
    keys_.clear();
    otherKeysFrom_.clear();
    otherKeys_.clear();
    rowsByFolded_.clear();
    rowsByOther_.clear();
    std::unordered_map<std::string, std::vector<int>> rowsByPays;
    for (int row = 0; row < RowCount(); ++row) {
        const std::string& name = pays_[static_cast<std::size_t>(row)];
        std::string folded = FoldName(name);
        rowsByPays[name].push_back(row);
        rowsByFolded_[folded].push_back(row);
        keys_.push_back({std::move(folded), row, -1});
    }
    for (const TOtherName& other : others) {
        const auto rows = rowsByPays.find(other.pays);
        if (rows == rowsByPays.end()) continue;  // leads nowhere in this table
        std::string folded = FoldName(other.name);
        // A name of the table always means that destination; the first line wins.
        if (rowsByFolded_.count(folded) != 0 || rowsByOther_.count(folded) != 0) continue;
        rowsByOther_[folded] = rows->second;
        const int index = static_cast<int>(others_.size());
        others_.push_back(other.name);
        for (const int row : rows->second) keys_.push_back({folded, row, index});
    }
    // Grouped by row, counted first, for Refine.
    otherKeysFrom_.assign(pays_.size() + 1, 0);
    for (std::size_t key = pays_.size(); key < keys_.size(); ++key) {
        ++otherKeysFrom_[static_cast<std::size_t>(keys_[key].row) + 1];
    }
    for (std::size_t row = 0; row < pays_.size(); ++row) {
        otherKeysFrom_[row + 1] += otherKeysFrom_[row];
    }
    otherKeys_.resize(keys_.size() - pays_.size());
    std::vector<int> next(otherKeysFrom_.begin(), otherKeysFrom_.end() - 1);
    for (std::size_t key = pays_.size(); key < keys_.size(); ++key) {
        const auto row = static_cast<std::size_t>(keys_[key].row);
        otherKeys_[static_cast<std::size_t>(next[row]++)] = static_cast<int>(key);
    }
}

bool TNameFinder::RowHas(const std::vector<std::string>& words, int row) const {
    // The first keys are the rows' own PAYS, in row order.
    if (WordStarts(words, keys_[static_cast<std::size_t>(row)].folded)) return true;
    const auto r = static_cast<std::size_t>(row);
    for (int i = otherKeysFrom_[r]; i < otherKeysFrom_[r + 1]; ++i) {
        if (WordStarts(
                words,
                keys_[static_cast<std::size_t>(otherKeys_[static_cast<std::size_t>(i)])].folded)) {
            return true;
        }
    }
    return false;
}

bool TNameFinder::WordStarts(const std::vector<std::string>& words, const std::string& key) {
    for (const std::string& word : words) {
        bool found = false;
        for (std::size_t at = key.find(word); at != std::string::npos;
             at = key.find(word, at + 1)) {
            if (at == 0 || key[at - 1] == ' ') {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

std::vector<int> TNameFinder::Matches(std::string_view typed) const {
    const auto blank = std::find_if(typed.begin(), typed.end(),
                                    [](char c) { return static_cast<unsigned char>(c) > 32; });
    const std::string exact(blank, typed.end());
    std::vector<int> rows;
    for (int row = 0; row < RowCount(); ++row) {
        if (pays_[static_cast<std::size_t>(row)] == exact) rows.push_back(row);
    }
    if (!rows.empty()) return rows;

    const std::string folded = FoldName(typed);
    if (folded.empty()) return {};
    if (const auto found = rowsByFolded_.find(folded); found != rowsByFolded_.end()) {
        return found->second;
    }
    if (const auto found = rowsByOther_.find(folded); found != rowsByOther_.end()) {
        return found->second;
    }
    // A beginning that only one destination has.
    const std::vector<int> filtered = Filter(typed);
    for (const int row : filtered) {
        if (pays_[static_cast<std::size_t>(row)] != pays_[static_cast<std::size_t>(filtered[0])]) {
            return {};
        }
    }
    return filtered;
}

std::vector<int> TNameFinder::Filter(std::string_view typed) const {
    const std::vector<std::string> words = Words(FoldName(typed));
    std::vector<int> rows;
    if (words.empty()) {
        rows.resize(pays_.size());
        for (int row = 0; row < RowCount(); ++row) rows[static_cast<std::size_t>(row)] = row;
        return rows;
    }
    std::vector<bool> seen(pays_.size());
    for (const TKey& key : keys_) {
        if (seen[static_cast<std::size_t>(key.row)] || !WordStarts(words, key.folded)) continue;
        seen[static_cast<std::size_t>(key.row)] = true;
    }
    for (int row = 0; row < RowCount(); ++row) {
        if (seen[static_cast<std::size_t>(row)]) rows.push_back(row);
    }
    return rows;
}

std::vector<int> TNameFinder::Refine(std::string_view before, const std::vector<int>& previous,
                                     std::string_view typed) const {
    const std::vector<std::string> was = Words(FoldName(before));
    const std::vector<std::string> words = Words(FoldName(typed));
    bool narrows = !was.empty() && was.size() <= words.size();
    for (std::size_t i = 0; narrows && i < was.size(); ++i) {
        narrows = words[i].starts_with(was[i]);
    }
    if (!narrows) return Filter(typed);
    std::vector<int> rows;
    for (const int row : previous) {
        if (RowHas(words, row)) rows.push_back(row);
    }
    return rows;
}

std::vector<TFound> TNameFinder::Suggest(std::string_view typed, std::size_t limit) const {
    const std::string folded = FoldName(typed);
    const std::vector<std::string> words = Words(folded);
    if (words.empty() || limit == 0) return {};
    // (rank, is other name, length, key index): smaller is better.
    using TScore = std::tuple<int, bool, std::size_t, std::size_t>;
    std::vector<TScore> scored;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const TKey& key = keys_[i];
        if (!WordStarts(words, key.folded)) continue;
        const int rank = key.folded == folded ? 0 : key.folded.starts_with(folded) ? 1 : 2;
        scored.emplace_back(rank, key.other >= 0, key.folded.size(), i);
    }
    std::sort(scored.begin(), scored.end());
    std::vector<TFound> found;
    std::vector<bool> seen(pays_.size());
    for (const TScore& score : scored) {
        const TKey& key = keys_[std::get<3>(score)];
        if (seen[static_cast<std::size_t>(key.row)]) continue;
        seen[static_cast<std::size_t>(key.row)] = true;
        found.push_back(
            {key.row, pays_[static_cast<std::size_t>(key.row)],
             key.other < 0 ? std::string() : others_[static_cast<std::size_t>(key.other)]});
        if (found.size() == limit) break;
    }
    return found;
}

std::vector<TFound> TNameFinder::Nearest(std::string_view typed, std::size_t limit) const {
    const std::string folded = FoldName(typed);
    if (limit == 0) return {};
    // (distance, key index)
    std::vector<std::pair<std::size_t, std::size_t>> scored;
    scored.reserve(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        scored.emplace_back(Distance(folded, keys_[i].folded), i);
    }
    std::sort(scored.begin(), scored.end());
    std::vector<TFound> found;
    std::vector<std::string> names;  // one entry per destination, duplicates of a PAYS too
    for (const auto& [distance, index] : scored) {
        const TKey& key = keys_[index];
        const std::string& name = pays_[static_cast<std::size_t>(key.row)];
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        names.push_back(name);
        found.push_back(
            {key.row, name,
             key.other < 0 ? std::string() : others_[static_cast<std::size_t>(key.other)]});
        if (found.size() == limit) break;
    }
    return found;
}

std::vector<TFound> TNameFinder::Alternatives(std::string_view typed, std::size_t limit) const {
    if (FoldName(typed).empty()) return {};
    std::vector<TFound> found = Suggest(typed, limit);
    for (TFound& near : Nearest(typed, limit)) {
        if (found.size() >= limit) break;
        const bool listed = std::any_of(found.begin(), found.end(),
                                        [&near](const TFound& f) { return f.pays == near.pays; });
        if (!listed) found.push_back(std::move(near));
    }
    return found;
}

TOtherNames LoadOtherNamesFile(const std::string& file, std::error_code& reason) {
    reason.clear();
    std::error_code ignored;
    // A dangling link or a folder in the way is there all the same, and its failure is said.
    if (std::filesystem::symlink_status(file, ignored).type() ==
        std::filesystem::file_type::not_found) {
        return {};
    }
    // A pipe or a device would hold the start for ever: it is said as no file.
    if (const auto status = std::filesystem::status(file, ignored);
        std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status)) {
        reason = std::make_error_code(std::errc::invalid_argument);
        return {};
    }
    TFileSource source;
    if (!source.Open(file, reason)) return {};
    std::string bytes;
    try {
        char block[65536];
        for (std::size_t got; (got = source.Read(block, sizeof block)) > 0;)
            bytes.append(block, got);
    } catch (const TMlb2IOError& error) {
        reason = error.code();
        return {};
    }
    return ParseOtherNames(bytes);
}

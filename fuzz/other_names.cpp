// Reads arbitrary bytes as the other-names file the practitioner edits, and compares what
// the parser gives with the reading rules of docs/formats/aliases.md, line by line, the
// English names' lines included. Then builds a finder on the names and puts it the
// questions the windows ask, with slices of the same bytes as the typed text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/search/names.h"

namespace {

constexpr std::ptrdiff_t kMaxOthers = 1024;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The file as the format page reads it, written apart from the parser: lines at LF, a CR
// before the line end dropped, a last line without one still counted.
TOtherNames Reference(std::string_view bytes) {
    TOtherNames expected;
    std::vector<std::string_view> lines = Split(bytes, '\n');
    if (lines.back().empty()) lines.pop_back();
    if (lines.empty()) {
        expected.badHeader = true;
        return expected;
    }
    for (std::string_view& line : lines) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    }
    const std::vector<std::string_view> header = Split(lines[0], ';');
    if (header.size() != 2 || Trim(header[0]) != "NOM" || Trim(header[1]) != "PAYS") {
        expected.badHeader = true;
        return expected;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view content = Trim(lines[i]);
        const std::vector<std::string_view> fields = Split(lines[i], ';');
        if (Trim(fields[0]) == kEnglishNameMark) {
            if (fields.size() != 3 || FoldName(Trim(fields[1])).empty() ||
                Trim(fields[2]).empty()) {
                expected.damagedLines.push_back(static_cast<int>(i) + 1);
            } else {
                expected.english.push_back(
                    {std::string(Trim(fields[1])), std::string(Trim(fields[2]))});
            }
            continue;
        }
        if (content.empty() || content.front() == '#') continue;
        if (fields.size() != 2 || Trim(fields[0]).empty() || Trim(fields[1]).empty() ||
            FoldName(Trim(fields[0])).empty()) {
            expected.damagedLines.push_back(static_cast<int>(i) + 1);
            continue;
        }
        expected.names.push_back({std::string(Trim(fields[0])), std::string(Trim(fields[1]))});
    }
    return expected;
}

bool SameList(const std::vector<TOtherName>& got, const std::vector<TOtherName>& expected) {
    return std::equal(got.begin(), got.end(), expected.begin(), expected.end(),
                      [](const TOtherName& a, const TOtherName& b) {
                          return a.name == b.name && a.pays == b.pays;
                      });
}

void ExpectSameNames(const TOtherNames& got, const TOtherNames& expected) {
    if (got.badHeader != expected.badHeader || got.damagedLines != expected.damagedLines ||
        !SameList(got.names, expected.names) || !SameList(got.english, expected.english)) {
        std::abort();
    }
}

// What holds of a parse whatever the reference says.
void ExpectWellFormed(const TOtherNames& names, std::string_view bytes) {
    if (names.badHeader &&
        (!names.names.empty() || !names.english.empty() || !names.damagedLines.empty())) {
        std::abort();
    }
    const int lineCount = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) +
                          (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
    int previous = 1;  // the header is never damaged
    for (const int line : names.damagedLines) {
        if (line <= previous || line > lineCount) std::abort();
        previous = line;
    }
    // Both lists hold trimmed fields of one line, and a name that folds to something.
    const auto expectFields = [](const TOtherName& name) {
        for (const std::string* text : {&name.name, &name.pays}) {
            if (text->empty() || Trim(*text).size() != text->size() ||
                text->find_first_of(";\n") != std::string::npos) {
                std::abort();
            }
        }
        if (FoldName(name.name).empty()) std::abort();
    };
    for (const TOtherName& name : names.english) expectFields(name);
    for (const TOtherName& name : names.names) {
        expectFields(name);
        if (name.name.front() == '#') std::abort();
    }
}

bool IsSortedUnique(const std::vector<int>& rows, int rowCount) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] < 0 || rows[i] >= rowCount || (i > 0 && rows[i] <= rows[i - 1])) return false;
    }
    return true;
}

std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                                   previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// Each destination found is a row of the finder's table with its own PAYS, and the other
// name that led to it, if any, is one the file gave for that PAYS.
void ExpectFound(const std::vector<TFound>& found, std::size_t limit,
                 const std::vector<std::string>& pays, const std::vector<TOtherName>& others) {
    if (found.size() > limit) std::abort();
    for (const TFound& f : found) {
        if (f.row < 0 || static_cast<std::size_t>(f.row) >= pays.size() ||
            f.pays != pays[static_cast<std::size_t>(f.row)]) {
            std::abort();
        }
        if (!f.other.empty() &&
            std::none_of(others.begin(), others.end(), [&f](const TOtherName& other) {
                return other.name == f.other && other.pays == f.pays;
            })) {
            std::abort();
        }
    }
}

// The nearest names cost an edit distance per name, so only some texts ask for them.
void AskFinder(const TNameFinder& finder, std::string_view typed,
               const std::vector<std::string>& pays, const std::vector<TOtherName>& others,
               bool askNearest) {
    const int rowCount = finder.RowCount();
    const std::vector<int> matches = finder.Matches(typed);
    if (!IsSortedUnique(matches, rowCount)) std::abort();
    const std::vector<int> filtered = finder.Filter(typed);
    if (!IsSortedUnique(filtered, rowCount)) std::abort();

    const std::string folded = FoldName(typed);
    constexpr std::size_t kLimit = 4;
    const std::vector<TFound> suggested = finder.Suggest(typed, kLimit);
    ExpectFound(suggested, kLimit, pays, others);
    // Without a limit, the suggestions are the filter's rows, one each.
    const std::vector<TFound> all = finder.Suggest(typed, pays.size() + 1);
    std::vector<int> rows;
    for (const TFound& f : all) rows.push_back(f.row);
    std::sort(rows.begin(), rows.end());
    if (folded.empty() ? !all.empty() || filtered.size() != pays.size() : rows != filtered) {
        std::abort();
    }
    if (!std::equal(suggested.begin(), suggested.end(), all.begin(),
                    [](const TFound& a, const TFound& b) { return a.row == b.row; })) {
        std::abort();
    }
    if (!askNearest) return;

    const std::vector<TFound> nearest = finder.Nearest(typed, kLimit);
    ExpectFound(nearest, kLimit, pays, others);
    const std::set<std::string> destinations(pays.begin(), pays.end());
    if (nearest.size() != std::min(kLimit, destinations.size())) std::abort();
    std::size_t last = 0;
    std::set<std::string> seen;
    for (const TFound& f : nearest) {
        if (!seen.insert(f.pays).second) std::abort();
        const std::size_t distance = Distance(folded, FoldName(f.other.empty() ? f.pays : f.other));
        if (distance < last) std::abort();
        last = distance;
    }

    // The suggestions first, then the nearest; nothing for a text that folds to nothing.
    const std::vector<TFound> alternatives = finder.Alternatives(typed, kLimit);
    ExpectFound(alternatives, kLimit, pays, others);
    if (alternatives.empty() != folded.empty()) std::abort();
    if (alternatives.size() < suggested.size() ||
        !std::equal(suggested.begin(), suggested.end(), alternatives.begin(),
                    [](const TFound& a, const TFound& b) { return a.row == b.row; })) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TOtherNames names = ParseOtherNames(bytes);
    ExpectWellFormed(names, bytes);
    ExpectSameNames(names, Reference(bytes));

    // The finder gets about as many names as the shipped file holds, at most: the nearest
    // names cost an edit distance per name, and more would only slow the run.
    const std::vector<TOtherName> others(
        names.names.begin(),
        names.names.begin() + std::min<std::ptrdiff_t>(std::ssize(names.names), kMaxOthers));
    // A table of the PAYS of every second name, duplicates kept, and two of its own, so
    // that some names lead nowhere.
    std::vector<std::string> pays = {"PEROU", "COTE D'IVOIRE"};
    for (std::size_t i = 0; i < others.size() && pays.size() < 64; i += 2) {
        pays.push_back(others[i].pays);
    }
    TNameFinder finder;
    finder.Reset(pays, others);
    if (finder.RowCount() != static_cast<int>(pays.size())) std::abort();

    // The first other name of each folded form that leads somewhere; a PAYS's own folded
    // name wins over it.
    std::set<std::string> foldedPays;
    for (const std::string& p : pays) foldedPays.insert(FoldName(p));
    std::map<std::string, std::string> leadsTo;
    for (const TOtherName& other : others) {
        if (std::find(pays.begin(), pays.end(), other.pays) == pays.end()) continue;
        leadsTo.emplace(FoldName(other.name), other.pays);
    }
    // A PAYS typed as written finds its row.
    for (std::size_t i = 0; i < pays.size() && i < 32; ++i) {
        const std::vector<int> matches = finder.Matches(pays[i]);
        if (pays[i].empty() || static_cast<unsigned char>(pays[i][0]) <= 32) continue;
        if (std::find(matches.begin(), matches.end(), static_cast<int>(i)) == matches.end()) {
            std::abort();
        }
    }
    // An other name that leads somewhere always finds rows.
    for (std::size_t i = 0; i < others.size() && i < 32; ++i) {
        const TOtherName& other = others[i];
        const std::string folded = FoldName(other.name);
        const std::vector<int> matches = finder.Matches(other.name);
        const auto lead = leadsTo.find(folded);
        if (lead == leadsTo.end()) continue;
        if (matches.empty()) std::abort();
        // Then it leads where its first line says, unless the search takes it for a PAYS
        // (written so, or folding so) or skips its first byte.
        if (foldedPays.count(folded) != 0 ||
            std::find(pays.begin(), pays.end(), other.name) != pays.end() ||
            static_cast<unsigned char>(other.name[0]) <= 32) {
            continue;
        }
        for (const int row : matches) {
            if (pays[static_cast<std::size_t>(row)] != lead->second) std::abort();
        }
        if (matches.size() !=
            static_cast<std::size_t>(std::count(pays.begin(), pays.end(), lead->second))) {
            std::abort();
        }
    }

    // The typed texts: short slices of the bytes, as someone might type them.
    constexpr std::size_t kSlice = 24;
    for (std::size_t at = 0; at < size && at < 3 * kSlice; at += kSlice) {
        AskFinder(finder, bytes.substr(at, kSlice), pays, others, at == 0);
    }
    AskFinder(finder, {}, pays, others, true);
    return 0;
}

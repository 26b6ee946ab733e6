// Finding a destination by the names people write: folding, the other-names file
// (docs/formats/aliases.md) and TNameFinder, which answers the search, the suggestions, the
// list window's filter and the nearest names. Plain C++ on Windows-1252 bytes, no toolkit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

// Returns name folded for comparison: letters without accents in capitals, ligatures
// spelt out (œ → OE), every other sign a blank, runs of blanks one blank, no blank at
// either end. The empty text when nothing is left.
std::string FoldName(std::string_view name);

// One line of the other-names file.
struct TOtherName {
    std::string name;  // as written
    std::string pays;  // the PAYS it leads to, byte for byte
};

// What reading an other-names file gave.
struct TOtherNames {
    std::vector<TOtherName> names;
    std::vector<int> damagedLines;  // 1-based, in file order
    bool badHeader = false;         // not read at all: the first line is not NOM;PAYS
    // The names the English sheet uses, from the lines "#ANGLAIS;name;PAYS", in file order.
    // Those lines are comments to the search and to readers from before them.
    std::vector<TOtherName> english = {};
};

// The first field of a line that gives a destination's English name for the sheet.
inline constexpr char kEnglishNameMark[] = "#ANGLAIS";

// Returns the names of bytes; never fails: what cannot be read is reported in the result.
TOtherNames ParseOtherNames(std::string_view bytes);

// Returns the name the English sheet uses for pays (Windows-1252 bytes, compared byte for
// byte), the first one names gives; empty when it gives none, as an older file does.
std::string EnglishName(const TOtherNames& names, std::string_view pays);

// The other names beside the table, in the working directory.
inline constexpr char kOtherNamesFile[] = "Kelmorin-noms.csv";
// Returns the names of file. A missing file gives none, silently: the table's own names
// still work. A file that cannot be read gives none and reason.
TOtherNames LoadOtherNamesFile(const std::string& file, std::error_code& reason);

// How a destination was found.
struct TFound {
    int row;            // 0-based row of the table
    std::string pays;   // its PAYS
    std::string other;  // the other name that led to it as written; empty for the PAYS itself
};

// What a search does next, given the rows that match in row order (from Matches), the
// current row (0-based, -1 for none) and whether the text differs from the last search's.
struct TSearchStep {
    enum class TKind { Show, NoOther, NotFound } kind;
    int row;  // the row to show when Show
};
// A fresh search shows the first match; a repeated one the next match after current,
// wrapping to the first; NoOther when current is the only match.
TSearchStep NextMatch(const std::vector<int>& matches, int current, bool fresh);

// Answers questions about the destinations of one table. Build it again when the table's
// rows or the other names change: it keeps copies, not references.
class TNameFinder {
public:
    // pays: the PAYS of every row, in row order.
    void Reset(std::vector<std::string> pays, const std::vector<TOtherName>& others);

    // Returns the rows that typed names, in row order: the rows whose PAYS is typed byte
    // for byte (leading blanks aside), else those whose folded PAYS equals the folded text,
    // else those an other name leads to, else the rows of the one destination whose name
    // or other name has every typed word at a word start. Empty when nothing matches.
    std::vector<int> Matches(std::string_view typed) const;

    // Returns up to limit destinations, one per row, whose folded PAYS or other name has
    // every typed word at a word start, best first: whole name before beginning before
    // later word, the PAYS before an other name, shorter before longer.
    std::vector<TFound> Suggest(std::string_view typed, std::size_t limit) const;

    // Returns every row that Suggest would find, in row order; all rows for blank text.
    std::vector<int> Filter(std::string_view typed) const;
    // Returns Filter(typed), given that previous is Filter(before) on this finder as it is.
    // Where typed only narrows before (each word of before begins the same word of typed,
    // more words may follow), only the rows of previous are looked at: a keystroke at the
    // end of the text costs what the rows still shown cost, not the whole table.
    std::vector<int> Refine(std::string_view before, const std::vector<int>& previous,
                            std::string_view typed) const;

    // Returns up to limit distinct destinations nearest to typed by edit distance on folded
    // names and other names, nearest first.
    std::vector<TFound> Nearest(std::string_view typed, std::size_t limit) const;

    // Returns up to limit destinations to offer for a text that matched none: those whose
    // names start so first (a beginning several share), then the nearest by spelling. None
    // for a text that folds to nothing.
    std::vector<TFound> Alternatives(std::string_view typed, std::size_t limit) const;

    int RowCount() const { return static_cast<int>(pays_.size()); }
    // Returns a number that changes with each Reset, so that an answer kept from before
    // can be told stale.
    unsigned Version() const { return version_; }

private:
    struct TKey {
        std::string folded;
        int row;
        int other;  // index into others_, -1 for the PAYS itself
    };

    // Whether every word of words starts a word of key (words in any order).
    static bool WordStarts(const std::vector<std::string>& words, const std::string& key);
    // Whether a key of row has every word of words at a word start.
    bool RowHas(const std::vector<std::string>& words, int row) const;

    std::vector<std::string> pays_;
    std::vector<std::string> others_;  // other names as written
    std::vector<TKey> keys_;           // one per row, then one per other name and row
    // The other names' keys of row r: otherKeys_[otherKeysFrom_[r]] up to [r + 1].
    std::vector<int> otherKeysFrom_;
    std::vector<int> otherKeys_;
    unsigned version_ = 0;
    std::unordered_map<std::string, std::vector<int>> rowsByFolded_;
    std::unordered_map<std::string, std::vector<int>> rowsByOther_;
};

// The English of the table's free texts that a traveller reads (a destination's malaria
// areas, its note), kept beside the table in Kelmorin-anglais.csv
// (docs/formats/english.md): each English text was written for one French text, and holds
// only while the row still has that French. A practitioner who corrects the French thereby
// drops the English without touching this file; the English sheet then prints the French,
// marked as French. The table's columns stay as they are.
//
// Plain C++ on Windows-1252 bytes, no toolkit.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

inline constexpr char kEnglishTextsFile[] = "Kelmorin-anglais.csv";
inline constexpr char kEnglishTextsHeader[] = "PAYS;CHAMP;FR;EN";
// A line is keyed by its destination, field and French text: the update of the file keeps
// one line per key.
inline constexpr int kEnglishTextsKeyFields = 3;

struct TEnglishText {
    std::string pays;
    std::string field;    // CHAMP: the table's column, "PALU_ZONES" or "NOTE"
    std::string french;   // FR: the text the English was written for
    std::string english;  // EN
    int line = 0;         // in the file, 1-based
};

// What reading the file gave.
struct TEnglishTexts {
    std::vector<TEnglishText> texts;  // in file order
    std::vector<int>
        damagedLines;        // 1-based: not four fields, one of them empty, or a key met before
    bool badHeader = false;  // not read at all: the first line is not the header
    std::string version;     // as the #VERSION line gives it; may be empty

    // Returns the English of field in pays's row while that field holds french (both
    // compared without the blanks around them); nullptr when the file has none for this
    // very French text, or french is empty.
    const std::string* Find(std::string_view pays, std::string_view field,
                            std::string_view french) const;
};

// Returns the texts of bytes; never fails: what cannot be read is reported in the result.
TEnglishTexts ParseEnglishTexts(std::string_view bytes);
// Returns the texts of file. A missing file gives none, silently, with missing set; a file
// that cannot be read gives none and reason.
TEnglishTexts LoadEnglishTextsFile(const std::string& file, std::error_code& reason,
                                   bool* missing = nullptr);

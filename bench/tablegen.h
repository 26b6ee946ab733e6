// Makes large vaccination tables for the benchmarks: the fields every country table has
// (TCountryTable::RequiredFields, the nine the window has always shown),
// short French values in Windows-1252 bytes, and about one value in a thousand holding the
// separator. The same seed gives the same rows on every machine and compiler, so a file of
// n rows is the first n rows of every longer one.
//
// Rows are written in the CSV writer's exact form (CR LF ends, "\;" for a separator in a
// value, nothing else escaped), so loading and saving a generated file gives its bytes back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "country/table.h"

namespace bench {

// Built on first use: as a global it would call into the library before main, while the
// library's own globals may not be built yet.
inline const std::vector<std::string>& FieldNames() {
    static const std::vector<std::string> names = TCountryTable::Standard().RequiredFields();
    return names;
}

// Never produced, so a seek for it scans every row.
inline constexpr std::string_view kAbsentCountry = "ATLANTIDE";

class TTableGenerator {
public:
    using TRow = std::vector<std::string>;

    explicit TTableGenerator(std::uint64_t seed = 20240601) : state_(seed) {}

    // Fills row with the next row's values, unescaped.
    void NextRow(TRow& row) {
        row.resize(FieldNames().size());
        row[0] = kCountries[Below(kCountries.size())];
        row[0] += '-';
        row[0] += std::to_string(Below(1000));
        for (std::size_t i = 1; i < row.size(); ++i) row[i] = kAdvice[Below(kAdvice.size())];
        for (std::string& value : row) {
            if (Below(1000) == 0) value += "; voir note";
        }
    }

    // Returns the header line, with its CR LF.
    static std::string HeaderLine() {
        std::string line;
        for (const std::string& name : FieldNames()) {
            if (!line.empty()) line += ';';
            line += name;
        }
        return line + "\r\n";
    }

    // Appends row as one CSV line, with its CR LF.
    static void AppendLine(const TRow& row, std::string& out) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += ';';
            for (char c : row[i]) {
                if (c == ';') out += '\\';
                out += c;
            }
        }
        out += "\r\n";
    }

private:
    // splitmix64: tiny, and the same sequence everywhere, unlike the standard distributions.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

    // Accents are single Windows-1252 bytes; a literal is split where a hex digit follows.
    static constexpr std::array<std::string_view, 32> kCountries = {"BR\xC9SIL",
                                                                    "CAMEROUN",
                                                                    "\xC9GYPTE",
                                                                    "INDE",
                                                                    "P\xC9ROU",
                                                                    "THA\xCFLANDE",
                                                                    "S\xC9N\xC9GAL",
                                                                    "C\xD4TE D'IVOIRE",
                                                                    "\xC9QUATEUR",
                                                                    "GUYANE",
                                                                    "MALI",
                                                                    "NIGER",
                                                                    "B\xC9NIN",
                                                                    "TOGO",
                                                                    "GABON",
                                                                    "CONGO",
                                                                    "KENYA",
                                                                    "TANZANIE",
                                                                    "\xC9THIOPIE",
                                                                    "MADAGASCAR",
                                                                    "VI\xCATNAM",
                                                                    "CAMBODGE",
                                                                    "LAOS",
                                                                    "N\xC9PAL",
                                                                    "BOLIVIE",
                                                                    "COLOMBIE",
                                                                    "MEXIQUE",
                                                                    "HA\xCFTI",
                                                                    "INDON\xC9SIE",
                                                                    "PHILIPPINES",
                                                                    "CHINE",
                                                                    "GUIN\xC9"
                                                                    "E"};
    static constexpr std::array<std::string_view, 12> kAdvice = {"Non",
                                                                 "Oui",
                                                                 "Recommand\xE9"
                                                                 "e",
                                                                 "Obligatoire",
                                                                 "Selon s\xE9jour",
                                                                 "Selon saison",
                                                                 "Conseill\xE9"
                                                                 "e",
                                                                 "Rappel \xE0 10 ans",
                                                                 "Si s\xE9jour > 1 mois",
                                                                 "Zones rurales",
                                                                 "D\xE9"
                                                                 "conseill\xE9"
                                                                 "e",
                                                                 "\xC0 discuter"};

    std::uint64_t state_;
};

}  // namespace bench

// Finding destinations by the names people write: the fold, the other-names file, the
// search's matches and steps, suggestions, the filter and the nearest names.
#include "app/search/names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FoldName, FoldsLettersSignsAndBlanks) {
    const std::pair<std::string, std::string> cases[] = {
        {"P\xE9rou", "PEROU"},
        {"perou", "PEROU"},
        {"C\xF4te d\x92Ivoire", "COTE D IVOIRE"},  // curly apostrophe
        {"C\xD4TE D'IVOIRE", "COTE D IVOIRE"},
        {"  cap--vert. ", "CAP VERT"},
        {"Saint-Christophe-et-Ni\xE9ves", "SAINT CHRISTOPHE ET NIEVES"},
        {"\x8C"
         "uf \x9C"
         "il",
         "OEUF OEIL"},
        {"\xC6gypte \xE6", "AEGYPTE AE"},
        {"Stra\xDF"
         "e",
         "STRASSE"},
        {"\xFF\x9F\xDD\xFD", "YYYY"},
        {"\x8A\x9A\x8E\x9E", "SSZZ"},
        {"\xC7\xE7\xD1\xF1\xD0\xF0\xD8\xF8", "CCNNDDOO"},
        {"a\xA0"
         "b\tc",
         "A B C"},  // no-break space and tab
        {"R\xE9union\x96"
         "974",
         "REUNION 974"},
        {"\xDE\xFE\xAA\xBA", ""},  // no base letter: signs
        {"", ""},
        {"-- .", ""},
    };
    for (const auto& [name, folded] : cases) EXPECT_EQ(FoldName(name), folded) << name;
}

TEST(OtherNames, ReadsLinesAndReportsDamagedOnes) {
    const TOtherNames read = ParseOtherNames(
        "NOM;PAYS\r\n"
        "# un commentaire\r\n"
        "\r\n"
        "  USA ; ETATS-UNIS \r\n"
        "Birmanie;BIRMANIE\n"
        "sans pays\r\n"
        ";PEROU\r\n"
        "Myanmar;\r\n"
        "a;b;c\r\n"
        "--;PEROU\r\n"
        "   \r\n"
        "Tch\xE9quie;REPUBLIQUE TCHEQUE");
    ASSERT_FALSE(read.badHeader);
    ASSERT_EQ(read.names.size(), 3u);
    EXPECT_EQ(read.names[0].name, "USA");
    EXPECT_EQ(read.names[0].pays, "ETATS-UNIS");
    EXPECT_EQ(read.names[2].name, "Tch\xE9quie");
    EXPECT_EQ(read.damagedLines, (std::vector<int>{6, 7, 8, 9, 10}));
}

// The English sheet's names: "#ANGLAIS;name;PAYS" lines, comments to the search; a file
// from before them gives none.
TEST(OtherNames, ReadsTheEnglishNamesForTheSheet) {
    const std::string bytes =
        "NOM;PAYS\r\n"
        "#ANGLAIS;Ivory Coast;COTE D'IVOIRE\r\n"
        "Ivory Coast;COTE D'IVOIRE\r\n"
        " #ANGLAIS ; R\xE9union ; LA REUNION \r\n"
        "#ANGLAIS;Canada;CANADA\r\n"
        "#ANGLAIS;Canada again;CANADA\r\n"  // a second one: the first counts
        "# ANGLAIS;Peru;PEROU\r\n"          // an ordinary comment
        "#ANGLAIS;;PEROU\r\n"
        "#ANGLAIS;Peru\r\n"
        "#ANGLAIS;Peru;PEROU;en\r\n"
        "#ANGLAIS;--;PEROU\r\n"
        "#ANGLAIS\r\n"
        "#ANGLAIS;Peru;";
    const TOtherNames read = ParseOtherNames(bytes);
    ASSERT_FALSE(read.badHeader);
    ASSERT_EQ(read.names.size(), 1u);
    EXPECT_EQ(read.names[0].name, "Ivory Coast");
    EXPECT_EQ(read.english.size(), 4u);
    EXPECT_EQ(read.damagedLines, (std::vector<int>{8, 9, 10, 11, 12, 13}));
    const std::pair<const char*, const char*> cases[] = {
        {"COTE D'IVOIRE", "Ivory Coast"},
        {"LA REUNION", "R\xE9union"},
        {"CANADA", "Canada"},
        {"PEROU", ""},
        {"la reunion", ""},
        {"", ""},
    };
    for (const auto& [pays, english] : cases) EXPECT_EQ(EnglishName(read, pays), english) << pays;

    // The search reads the file as it did before these lines existed.
    const TOtherNames older = ParseOtherNames("NOM;PAYS\r\nIvory Coast;COTE D'IVOIRE\r\n");
    EXPECT_EQ(older.names.size(), 1u);
    EXPECT_TRUE(older.english.empty());
    EXPECT_EQ(EnglishName(older, "COTE D'IVOIRE"), "");
    TNameFinder finder;
    finder.Reset({"CANADA", "COTE D'IVOIRE", "PEROU"}, read.names);
    EXPECT_EQ(finder.Matches("Canada again"), std::vector<int>{});
    EXPECT_EQ(finder.Matches("ivory coast"), std::vector<int>{1});
}

TEST(OtherNames, AFileWithoutItsHeaderIsNotRead) {
    for (const char* bytes :
         {"", "USA;ETATS-UNIS\r\n", "\xEF\xBB\xBFNOM;PAYS\r\nUSA;ETATS-UNIS\r\n",
          "NOM;PAYS;X\r\nUSA;ETATS-UNIS\r\n"}) {
        const TOtherNames read = ParseOtherNames(bytes);
        EXPECT_TRUE(read.badHeader) << bytes;
        EXPECT_TRUE(read.names.empty());
    }
    EXPECT_FALSE(ParseOtherNames(" NOM ; PAYS \n").badHeader);
}

class NameFinderTest : public testing::Test {
protected:
    void SetUp() override {
        finder.Reset({"BIRMANIE", "COTE D'IVOIRE", "ETATS-UNIS", "FRANCE", "GUYANA",
                      "GUYANE FRANCAISE", "LA REUNION", "PEROU", "FRANCE", "THAILANDE", "p\xE9rou"},
                     {{"USA", "ETATS-UNIS"},
                      {"United States", "ETATS-UNIS"},
                      {"Myanmar", "BIRMANIE"},
                      {"R\xE9union", "LA REUNION"},
                      {"Guyane", "GUYANE FRANCAISE"},
                      {"Perou", "FRANCE"},       // a name of the table: ignored
                      {"Myanmar", "PEROU"},      // given twice: the first line counts
                      {"Zanzibar", "ZANZIBAR"},  // not in this table
                      {"Hexagone", "FRANCE"}});
    }
    TNameFinder finder;
};

TEST_F(NameFinderTest, MatchesExactThenFoldedThenOtherThenOneBeginning) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"FRANCE", {3, 8}},    // both rows of a name held twice
        {"  FRANCE", {3, 8}},  // leading blanks, as ever
        {"p\xE9rou", {10}},    // byte for byte wins over folding
        {"PEROU", {7}},
        {"Perou ", {7, 10}},  // folded: both
        {"cote d ivoire", {1}},
        {"usa", {2}},
        {"united  states", {2}},
        {"MYANMAR", {0}},
        {"r\xE9union", {6}},
        {"guyane", {5}},
        {"thai", {9}},  // the start of one destination's name
        {"guy", {}},    // the start of two
        {"hexagone", {3, 8}},
        {"zanzibar", {}},
        {"xyzzy", {}},
        {"", {}},
        {" - ", {}},
    };
    for (const auto& [typed, rows] : cases) EXPECT_EQ(finder.Matches(typed), rows) << typed;
}

TEST(NextMatch, FreshShowsTheFirstRepeatedMovesOnAndWraps) {
    using TKind = TSearchStep::TKind;
    struct TCase {
        std::vector<int> matches;
        int current;
        bool fresh;
        TKind kind;
        int row;
    };
    const TCase cases[] = {
        {{3, 8}, 5, true, TKind::Show, 3},  // a row above the shown one is found
        {{3, 8}, 3, false, TKind::Show, 8}, {{3, 8}, 8, false, TKind::Show, 3},  // wraps
        {{3, 8}, 9, false, TKind::Show, 3}, {{7}, 7, false, TKind::NoOther, 7},
        {{7}, 7, true, TKind::Show, 7},     {{7}, 2, false, TKind::Show, 7},
        {{}, 4, true, TKind::NotFound, -1}, {{}, -1, false, TKind::NotFound, -1},
    };
    for (const TCase& c : cases) {
        const TSearchStep step = NextMatch(c.matches, c.current, c.fresh);
        EXPECT_EQ(step.kind, c.kind) << c.current;
        if (c.kind != TKind::NotFound) {
            EXPECT_EQ(step.row, c.row) << c.current;
        }
    }
}

TEST_F(NameFinderTest, SuggestsWordStartsBestFirst) {
    const auto names = [this](const char* typed, std::size_t limit = 10) {
        std::vector<std::string> shown;
        for (const TFound& found : finder.Suggest(typed, limit)) {
            shown.push_back(found.pays + (found.other.empty() ? "" : "/" + found.other));
        }
        return shown;
    };
    EXPECT_EQ(names("guy"), (std::vector<std::string>{"GUYANA", "GUYANE FRANCAISE"}));
    EXPECT_EQ(names("guyane"), (std::vector<std::string>{"GUYANE FRANCAISE/Guyane"}));
    EXPECT_EQ(names("myan"), (std::vector<std::string>{"BIRMANIE/Myanmar"}));
    EXPECT_EQ(names("fran"), (std::vector<std::string>{"FRANCE", "FRANCE", "GUYANE FRANCAISE"}));
    EXPECT_EQ(names("fran", 1), (std::vector<std::string>{"FRANCE"}));
    EXPECT_EQ(names("st un"), (std::vector<std::string>{"ETATS-UNIS/United States"}));
    EXPECT_EQ(names("ANCE"), std::vector<std::string>{});  // not at a word start
    EXPECT_EQ(names("   "), std::vector<std::string>{});
    EXPECT_EQ(finder.Filter("fran"), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(finder.Filter("").size(), 11u);
}

// A keystroke narrows the last answer when it can, and always answers as Filter does.
TEST_F(NameFinderTest, RefinesTheLastFilterAsFilterWould) {
    const std::pair<const char*, const char*> cases[] = {
        {"f", "fr"},
        {"fran", "fran "},
        {"guy", "guyane f"},      // a word more
        {"my", "myan"},           // through an other name
        {"st", "st un"},          // United States
        {"un st", "st un"},       // the words swapped: searched again
        {"fran", "fr"},           // a letter taken back
        {"fr", "fa"},             // a letter changed
        {"", "fr"},               // from every row
        {"fr", ""},               // to every row
        {"guyane fr", "guyane"},  // a word taken back
        {"p\xE9", "PER"},         // folded alike
        {" - ", "thai"},          // from a text with no word
        {"thai", "xyzzy"},        // to none
    };
    for (const auto& [before, typed] : cases) {
        EXPECT_EQ(finder.Refine(before, finder.Filter(before), typed), finder.Filter(typed))
            << before << " then " << typed;
    }
    // Where it narrows, the rows outside the last answer are not looked at again.
    EXPECT_EQ(finder.Refine("fr", {5}, "fran"), std::vector<int>{5});
    EXPECT_EQ(finder.Refine("fran", {5}, "fr"), finder.Filter("fr"));
}

TEST_F(NameFinderTest, NearestNamesByEditDistance) {
    const std::vector<TFound> nearest = finder.Nearest("TAILANDE", 5);
    ASSERT_EQ(nearest.size(), 5u);
    EXPECT_EQ(nearest[0].pays, "THAILANDE");
    const std::vector<TFound> mianmar = finder.Nearest("mianmar", 1);
    ASSERT_EQ(mianmar.size(), 1u);
    EXPECT_EQ(mianmar[0].pays, "BIRMANIE");
    EXPECT_EQ(mianmar[0].other, "Myanmar");
    // One entry per destination, however many names lead to it.
    std::vector<std::string> seen;
    for (const TFound& found : finder.Nearest("xyzzy", 20)) seen.push_back(found.pays);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_TRUE(TNameFinder().Nearest("x", 5).empty());
}

}  // namespace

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

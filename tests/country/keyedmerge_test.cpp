// The update of the traveller's rules by their rows' keys: what the release brings comes in,
// what the practitioner changed, removed or added stays so.
#include "country/keyedmerge.h"

#include "country/profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char kHeader[] = "CLE;TEXTE\r\n";

struct TCase {
    const char* what;
    std::string base, mine, shipped;
    std::string expected;
    int added, updated, kept, removed;
};

}  // namespace

TEST(KeyedMerge, KeepsThePractitionersEditsAndTakesTheRest) {
    const std::string h = kHeader;
    const TCase cases[] = {
        {"a new row comes in, in the release's order", h + "A;a\r\nC;c\r\n", h + "A;a\r\nC;c\r\n",
         h + "A;a\r\nB;b\r\nC;c\r\n", h + "A;a\r\nB;b\r\nC;c\r\n", 1, 0, 0, 0},
        {"a row the release changed is taken", h + "A;a\r\n", h + "A;a\r\n", h + "A;a2\r\n",
         h + "A;a2\r\n", 0, 1, 0, 0},
        {"a row both changed is the practitioner's", h + "A;a\r\n", h + "A;mine\r\n",
         h + "A;a2\r\n", h + "A;mine\r\n", 0, 0, 1, 0},
        {"a row the practitioner removed stays removed", h + "A;a\r\nB;b\r\n", h + "A;a\r\n",
         h + "A;a\r\nB;b2\r\n", h + "A;a\r\n", 0, 0, 0, 0},
        {"a row the release dropped goes", h + "A;a\r\nB;b\r\n", h + "A;a\r\nB;b\r\n",
         h + "A;a\r\n", h + "A;a\r\n", 0, 0, 0, 1},
        {"a row the release dropped stays when the practitioner changed it", h + "A;a\r\nB;b\r\n",
         h + "A;a\r\nB;mine\r\n", h + "A;a\r\n", h + "A;a\r\nB;mine\r\n", 0, 0, 1, 0},
        {"the practitioner's own row stays, after the release's", h + "A;a\r\n",
         h + "Z;own\r\nA;a\r\n", h + "A;a\r\nB;b\r\n", h + "A;a\r\nB;b\r\nZ;own\r\n", 1, 0, 0, 0},
        {"header and version lines are the release's", "CLE;TEXTE\r\n#VERSION;1\r\nA;a\r\n",
         "CLE;TEXTE\r\n#VERSION;1\r\nA;a\n", "CLE;TEXTE;AUTRE\r\n#VERSION;2\r\nA;a;\r\n",
         "CLE;TEXTE;AUTRE\r\n#VERSION;2\r\nA;a;\r\n", 0, 0, 0, 0},
        // A release that adds a column: rows the practitioner left alone come with it, their
        // changed and own rows stay theirs, under the new header with the new column empty.
        {"a release adds a column", "CLE;TEXTE\r\nA;a\r\nB;b\r\nC;c\r\n",
         "CLE;TEXTE\r\nA;a\r\nB;mine\r\nZ;own\r\n",
         "CLE;TEXTE;TEXTE_EN\r\nA;a;a-en\r\nB;b;b-en\r\nC;c;c-en\r\n",
         "CLE;TEXTE;TEXTE_EN\r\nA;a;a-en\r\nB;mine;\r\nZ;own;\r\n", 0, 1, 1, 0},
        {"a column added in the middle, the release's row unchanged otherwise",
         "CLE;TEXTE;SOURCE\r\nA;a;s\r\n", "CLE;TEXTE;SOURCE\r\nA;a;s\r\nB;own;t\r\n",
         "CLE;TEXTE;TEXTE_EN;SOURCE\r\nA;a;a-en;s\r\n",
         "CLE;TEXTE;TEXTE_EN;SOURCE\r\nA;a;a-en;s\r\nB;own;;t\r\n", 0, 1, 0, 0},
        // A damaged row (a field too many) is left as written, never cut.
        {"a damaged own row stays as written", "CLE;TEXTE\r\nA;a\r\n",
         "CLE;TEXTE\r\nA;a\r\nB;b;x\r\n", "CLE;TEXTE;TEXTE_EN\r\nA;a;a-en\r\n",
         "CLE;TEXTE;TEXTE_EN\r\nA;a;a-en\r\nB;b;x\r\n", 0, 1, 0, 0},
        // Without a recorded release, a row that differs cannot be told from an edit: the
        // release's row is taken.
        {"no base: the release wins", "", h + "A;old\r\n", h + "A;new\r\n", h + "A;new\r\n", 0, 1,
         0, 0},
    };
    for (const TCase& c : cases) {
        const TKeyedMerge merge = MergeKeyedFiles(c.base, c.mine, c.shipped);
        EXPECT_EQ(merge.bytes, c.expected) << c.what;
        EXPECT_EQ(merge.added, c.added) << c.what;
        EXPECT_EQ(merge.updated, c.updated) << c.what;
        EXPECT_EQ(merge.kept, c.kept) << c.what;
        EXPECT_EQ(merge.removed, c.removed) << c.what;
        EXPECT_EQ(merge.changed, merge.bytes != c.mine) << c.what;
    }
}

// The rules file of a release that brings the English column, over a practitioner's file
// from before it: their edited rule is still read, in French only, and the others arrive
// with their English.
TEST(KeyedMerge, TheEnglishColumnReachesAnOlderRulesFile) {
    const std::string older = std::string(kOlderRulesHeader) + "\r\n#VERSION;2026-01-01\r\n";
    const std::string a =
        "A;FIEVREJ;;;;GROSSESSE;;;;;Pr\xE9"
        "caution;";
    const std::string b =
        "B;RAGE;;;;;;;;;Pr\xE9"
        "caution;";
    const std::string source = ";HCSP;Oui;2025;R;u\r\n";
    const std::string base = older + a + "Texte A" + source + b + "Texte B" + source;
    const std::string mine = older + a + "Mon texte A" + source + b + "Texte B" + source;
    const std::string shipped = std::string(kEnglishRulesHeader) + "\r\n#VERSION;2026-12-16\r\n" + a +
                                "Texte A;Text A" + source + b + "Texte B;Text B" + source;
    const TRules rules = ParseRules(MergeKeyedFiles(base, mine, shipped).bytes);
    EXPECT_FALSE(rules.badHeader);
    EXPECT_TRUE(rules.damagedLines.empty());
    ASSERT_EQ(rules.rules.size(), 2u);
    EXPECT_EQ(rules.rules[0].text, "Mon texte A");
    EXPECT_EQ(rules.rules[0].textEn, "");
    EXPECT_EQ(rules.rules[0].source.authority, "HCSP");
    EXPECT_EQ(rules.rules[1].textEn, "Text B");
    EXPECT_EQ(rules.version, "2026-12-16");
}

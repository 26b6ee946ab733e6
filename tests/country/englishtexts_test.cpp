// The English of the table's free texts: a line is read or named as damaged, and an English
// text holds only while the row keeps the French it was written for. The shipped file is
// read whole. Its update keeps the practitioner's lines, keyed by destination, field and
// French text.
#include "country/englishtexts.h"

#include "country/keyedmerge.h"
#include "country/tablefile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kHeader = std::string(kEnglishTextsHeader) + "\r\n";
const std::string kZones = "Zones rurales au sud";
const std::string kNote = "\xC0 confirmer : PALU, une seule source lue.";

TEST(EnglishTexts, ReadsALineOrNamesItDamaged) {
    const TEnglishTexts read = ParseEnglishTexts(kHeader +
                                                 "#VERSION;2026-12-18\r\n# un commentaire\r\n\r\n"
                                                 "KENYA;PALU_ZONES;" +
                                                 kZones +
                                                 ";Rural areas in the south\r\n"
                                                 " MALI ; NOTE ; " +
                                                 kNote +
                                                 " ; To be confirmed: PALU, one source read. \n"
                                                 "KENYA;PALU_ZONES;;Rural areas\r\n"  // no French
                                                 "KENYA;NOTE;Note;\r\n"               // no English
                                                 "KENYA;NOTE;Note;Note;de trop\r\n"   // five fields
                                                 "KENYA;PALU_ZONES;" +
                                                 kZones + ";Again\r\n");  // key met before
    EXPECT_FALSE(read.badHeader);
    EXPECT_EQ(read.version, "2026-12-18");
    ASSERT_EQ(read.texts.size(), 2u);
    EXPECT_EQ(read.texts[0].line, 5);
    EXPECT_EQ(read.texts[1].pays, "MALI");
    EXPECT_EQ(read.texts[1].french, kNote);
    EXPECT_EQ(read.texts[1].english, "To be confirmed: PALU, one source read.");
    EXPECT_EQ(read.damagedLines, (std::vector<int>{7, 8, 9, 10}));
    for (const std::string& bytes : {std::string(), std::string("PAYS;CHAMP;FR\r\n"),
                                     std::string("PAYS;MALADIE;SITUATION;DEPUIS\r\n")}) {
        const TEnglishTexts bad = ParseEnglishTexts(bytes + "KENYA;NOTE;a;b\r\n");
        EXPECT_TRUE(bad.badHeader) << bytes;
        EXPECT_TRUE(bad.texts.empty()) << bytes;
    }
}

// The English is the French text's, never the row's: a French text corrected since (by
// the practitioner, or by a release the English file has not followed) finds none, and
// the sheet prints the French.
TEST(EnglishTexts, AChangedFrenchLosesItsEnglish) {
    const TEnglishTexts texts =
        ParseEnglishTexts(kHeader + "KENYA;PALU_ZONES;" + kZones +
                          ";Rural areas in the south\r\n"
                          "KENYA;NOTE;" +
                          kNote + ";To be confirmed: PALU, one source read.\r\n");
    struct TCase {
        const char* what;
        std::string pays, field, french;
        const char* english;  // nullptr: none
    } const cases[] = {
        {"the French it was written for", "KENYA", "PALU_ZONES", kZones,
         "Rural areas in the south"},
        {"the same, blanks around it", "KENYA", "PALU_ZONES", "  " + kZones + " ",
         "Rural areas in the south"},
        {"the note", "KENYA", "NOTE", kNote, "To be confirmed: PALU, one source read."},
        {"a corrected French", "KENYA", "PALU_ZONES", "Zones rurales au nord", nullptr},
        {"a French with one letter more", "KENYA", "PALU_ZONES", kZones + "s", nullptr},
        {"an emptied French", "KENYA", "PALU_ZONES", "", nullptr},
        {"another destination with that text", "MALI", "PALU_ZONES", kZones, nullptr},
        {"another field with that text", "KENYA", "NOTE", kZones, nullptr},
    };
    for (const TCase& c : cases) {
        const std::string* found = texts.Find(c.pays, c.field, c.french);
        if (c.english == nullptr) {
            EXPECT_EQ(found, nullptr) << c.what;
        } else {
            ASSERT_NE(found, nullptr) << c.what;
            EXPECT_EQ(*found, c.english) << c.what;
        }
    }
}

// The update keys a line by its first three fields: a release's English for a new French
// text comes in beside the practitioner's, whose own lines and edits stay.
TEST(EnglishTexts, TheUpdateKeepsThePractitionersLines) {
    const std::string v1 = kHeader + "#VERSION;1\r\n";
    const std::string v2 = kHeader + "#VERSION;2\r\n";
    const std::string a = "KENYA;PALU_ZONES;Sud;South\r\n";
    const std::string aBetter = "KENYA;PALU_ZONES;Sud;The south\r\n";
    const std::string aMine = "KENYA;PALU_ZONES;Sud;Southern areas\r\n";
    const std::string b = "KENYA;NOTE;Note;Note\r\n";
    const std::string bNew =
        "KENYA;NOTE;Note corrig\xE9"
        "e;Corrected note\r\n";
    const std::string own = "KENYA;NOTE;Ma note;My note\r\n";
    struct TCase {
        const char* what;
        std::string base, mine, shipped, expected;
    } const cases[] = {
        {"a better English is taken", v1 + a + b, v1 + a + b, v2 + aBetter + b, v2 + aBetter + b},
        {"the practitioner's English stays", v1 + a + b, v1 + aMine + b, v2 + aBetter + b,
         v2 + aMine + b},
        {"a new French text's English replaces the old one's", v1 + a + b, v1 + a + b,
         v2 + a + bNew, v2 + a + bNew},
        {"the practitioner's own line stays beside the same field's", v1 + a + b, v1 + a + b + own,
         v2 + a + bNew, v2 + a + bNew + own},
    };
    for (const TCase& c : cases) {
        const TKeyedMerge merge =
            MergeKeyedFilesBy(c.base, c.mine, c.shipped, kEnglishTextsKeyFields);
        EXPECT_EQ(merge.bytes, c.expected) << c.what;
        const TEnglishTexts read = ParseEnglishTexts(merge.bytes);
        EXPECT_TRUE(read.damagedLines.empty()) << c.what;
    }
}

TEST(EnglishTexts, TheShippedFileIsReadWhole) {
    std::error_code reason;
    bool missing = true;
    const TEnglishTexts shipped =
        LoadEnglishTextsFile(KELMORIN_DATA_DIR "/Kelmorin-anglais.csv", reason, &missing);
    EXPECT_FALSE(reason);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(shipped.badHeader);
    EXPECT_TRUE(shipped.damagedLines.empty());
    EXPECT_FALSE(shipped.version.empty());
    EXPECT_GT(shipped.texts.size(), 100u);

    const TEnglishTexts none = LoadEnglishTextsFile("no-such-file.csv", reason, &missing);
    EXPECT_FALSE(reason);
    EXPECT_TRUE(missing);
    EXPECT_TRUE(none.texts.empty());
}

}  // namespace

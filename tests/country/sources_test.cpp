// The SOURCES field entry by entry: what each entry reads as, what is kept as written, the
// age of a value's sources, and the entry a practitioner's change leaves.
#include "country/sources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "country/sourcelabels.h"

namespace {

using TKind = TSourceEntry::TKind;

const TDay kToday{2026, 12, 16};

struct TEntryCase {
    const char* text;
    TKind kind;
    const char* field;
    const char* ref;
    const char* date;
    std::optional<TDay> day;
};

}  // namespace

TEST(Sources, EachEntryReadsAsWritten) {
    const TEntryCase cases[] = {
        {"FIEVREJ=OMS-FJ-2024 (2024-07-01)", TKind::Value, "FIEVREJ", "OMS-FJ-2024", "2024-07-01",
         TDay{2024, 7, 1}},
        {"HVB=HCSP-2025 (2025)", TKind::Value, "HVB", "HCSP-2025", "2025", TDay{2025, 0, 0}},
        {"RAGE=CDC-RAGE (2023-05)", TKind::Value, "RAGE", "CDC-RAGE", "2023-05", TDay{2023, 5, 0}},
        {"RAGE=CDC-RAGE (non dat\xE9"
         "e)",
         TKind::Value, "RAGE", "CDC-RAGE",
         "non dat\xE9"
         "e",
         std::nullopt},
        // A date that does not read is kept as written; the value counts as undated.
        {"RAGE=CDC-RAGE (juin 2023)", TKind::Value, "RAGE", "CDC-RAGE", "juin 2023", std::nullopt},
        {"RAGE=CDC-RAGE (2023-02-30)", TKind::Value, "RAGE", "CDC-RAGE", "2023-02-30",
         std::nullopt},
        {"RAGE=CDC-RAGE (2023-13)", TKind::Value, "RAGE", "CDC-RAGE", "2023-13", std::nullopt},
        {"RAGE=CDC-RAGE", TKind::Value, "RAGE", "CDC-RAGE", "", std::nullopt},
        {"DTPOLIO=Saisie locale (2026-03-03)", TKind::Value, "DTPOLIO", "Saisie locale",
         "2026-03-03", TDay{2026, 3, 3}},
        // A field the model may not know still reads; the provenance decides.
        {"PALU=OMS-PALU (2025)", TKind::Value, "PALU", "OMS-PALU", "2025", TDay{2025, 0, 0}},
        // The old form and the practitioner's own row: the row as a whole.
        {"OMS-FJ-2020", TKind::Row, "", "OMS-FJ-2020", "", std::nullopt},
        {"Saisie locale", TKind::Row, "", "Saisie locale", "", std::nullopt},
        {"Guide (2019)", TKind::Row, "", "Guide (2019)", "", std::nullopt},
        // Neither form: kept whole, never dropped.
        {"=OMS-FJ (2024)", TKind::Unread, "", "", "", std::nullopt},
        {"FIEVRE J=OMS-FJ (2024)", TKind::Unread, "", "", "", std::nullopt},
        {"FIEVREJ= (2024)", TKind::Unread, "", "", "", std::nullopt},
        {"FIEVREJ=OMS-FJ (2024", TKind::Unread, "", "", "", std::nullopt},
        {"FIEVREJ=OMS=FJ (2024)", TKind::Unread, "", "", "", std::nullopt},
        {"FIEVREJ=OMS-FJ (2024) (2025)", TKind::Unread, "", "", "", std::nullopt},
    };
    for (const TEntryCase& c : cases) {
        const std::vector<TSourceEntry> entries = ParseSources(c.text);
        ASSERT_EQ(entries.size(), 1u) << c.text;
        const TSourceEntry& entry = entries.front();
        EXPECT_EQ(entry.kind, c.kind) << c.text;
        EXPECT_EQ(entry.text, c.text);
        EXPECT_EQ(entry.field, c.field) << c.text;
        EXPECT_EQ(entry.ref, c.ref) << c.text;
        EXPECT_EQ(entry.date, c.date) << c.text;
        EXPECT_EQ(entry.day, c.day) << c.text;
    }
}

TEST(Sources, EntriesKeepTheirOrderAndLabels) {
    const std::string shipped = sourcelabels::kSources[0].ref;
    const std::vector<TSourceEntry> entries =
        ParseSources(" FIEVREJ=" + shipped + " (2021), , HVA=NOBODY-KNOWS (2025), OTHER,X ");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].ref, shipped);
    EXPECT_TRUE(entries[0].label != nullptr &&
                std::u8string(entries[0].label) == sourcelabels::kSources[0].label);
    EXPECT_TRUE(entries[0].labelEn != nullptr &&
                std::u8string(entries[0].labelEn) == sourcelabels::kSources[0].labelEn);
    // An unknown reference has no label: it is shown as written.
    EXPECT_EQ(entries[1].ref, "NOBODY-KNOWS");
    EXPECT_EQ(entries[1].label, nullptr);
    EXPECT_EQ(entries[1].labelEn, nullptr);
    // Only ", " separates: a comma alone belongs to the entry.
    EXPECT_EQ(entries[2].text, "OTHER,X");
    EXPECT_EQ(entries[2].kind, TKind::Row);
    EXPECT_TRUE(ParseSources("").empty());
    EXPECT_TRUE(ParseSources(" , ").empty());
}

namespace {

// The first shipped reference of kind, so that the cases follow the register, not its content.
std::string ShippedOfKind(sourcelabels::TKind kind) {
    for (const sourcelabels::TSource& source : sourcelabels::kSources)
        if (source.kind == kind) return source.ref;
    ADD_FAILURE() << "no shipped reference of this kind";
    return {};
}

}  // namespace

// Each reference says what it is, as the register does; the practitioner's own entry is a
// kind of its own, and a reference the program does not know is never taken for an authority.
TEST(Sources, EachReferenceSaysWhatItIs) {
    const std::string authority = ShippedOfKind(sourcelabels::TKind::Authority);
    const std::string copy = ShippedOfKind(sourcelabels::TKind::Copy);
    const std::string secondary = ShippedOfKind(sourcelabels::TKind::Secondary);
    const std::tuple<std::string, TSourceKind> cases[] = {
        {authority, TSourceKind::Authority},
        {copy, TSourceKind::Copy},
        {secondary, TSourceKind::Secondary},
        {kLocalEntry, TSourceKind::Local},
        {"NOBODY-KNOWS", TSourceKind::Unknown},
        {"", TSourceKind::Unknown},
        // Compared whole: a reference that only begins like a shipped one is unknown.
        {secondary + "-BIS", TSourceKind::Unknown},
    };
    for (const auto& [ref, kind] : cases) EXPECT_EQ(SourceKind(ref), kind) << ref;
    // The entries carry it, whichever form they take.
    const std::vector<TSourceEntry> entries = ParseSources(
        "HVA=" + secondary + " (2023), " + copy + ", HVA=Saisie locale (2026-01-02), =X (1)");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].sourceKind, TSourceKind::Secondary);
    EXPECT_EQ(entries[1].sourceKind, TSourceKind::Copy);
    EXPECT_EQ(entries[2].sourceKind, TSourceKind::Local);
    EXPECT_EQ(entries[3].sourceKind, TSourceKind::Unknown);
}

// A value rests on secondary reports alone only when every one of its sources is one; an
// authority, a copy of one, the practitioner's entry or an unknown reference beside them
// leaves it to its sources.
TEST(Sources, OnlySecondaryWhenEverySourceIsASecondaryReport) {
    const std::string authority = ShippedOfKind(sourcelabels::TKind::Authority);
    const std::string copy = ShippedOfKind(sourcelabels::TKind::Copy);
    const std::string secondary = ShippedOfKind(sourcelabels::TKind::Secondary);
    const auto entry = [](const std::string& ref) { return "HVA=" + ref + " (2024)"; };
    const std::tuple<std::string, bool> cases[] = {
        {"", false},
        {entry(secondary), true},
        {entry(secondary) + ", " + entry(secondary), true},
        {entry(authority), false},
        {entry(secondary) + ", " + entry(authority), false},
        {entry(copy), false},
        {entry(copy) + ", " + entry(secondary), false},
        {entry(kLocalEntry), false},
        {entry(secondary) + ", " + entry("NOBODY-KNOWS"), false},
    };
    for (const auto& [sources, only] : cases)
        EXPECT_EQ(OnlySecondary(ParseSources(sources)), only) << sources;
}

// Three years to the day is not old; a year or a month counts as its last day.
TEST(Sources, OldWhenTheNewestSourceIsOverThreeYearsOldOrUndated) {
    const std::tuple<std::optional<TDay>, bool> cases[] = {
        {TDay{2026, 3, 3}, false},  {TDay{2023, 12, 16}, false}, {TDay{2023, 12, 15}, true},
        {TDay{2023, 12, 0}, false}, {TDay{2023, 11, 0}, true},   {TDay{2023, 0, 0}, false},
        {TDay{2022, 0, 0}, true},   {TDay{2011, 0, 0}, true},    {std::nullopt, true},
        {TDay{2031, 1, 1}, false},
    };
    for (const auto& [newest, old] : cases) {
        EXPECT_EQ(OldSource(newest, kToday), old)
            << (newest ? newest->year * 10000 + newest->month * 100 + newest->day : 0);
    }
    EXPECT_EQ(Later(TDay{2023, 0, 0}, TDay{2023, 6, 30}), (TDay{2023, 0, 0}));
    EXPECT_EQ(Later(TDay{2023, 6, 0}, TDay{2023, 6, 30}), (TDay{2023, 6, 0}));
    EXPECT_EQ(Later(std::nullopt, TDay{2020, 1, 1}), (TDay{2020, 1, 1}));
    EXPECT_EQ(Later(TDay{2024, 1, 1}, TDay{2020, 1, 1}), (TDay{2024, 1, 1}));
}

// A value the practitioner changes rests on their entry of that day, in place of every
// entry of its field; the rest stays byte for byte.
TEST(Sources, AChangedValueRestsOnALocalEntry) {
    const TDay day{2027, 3, 5};
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"FIEVREJ=OMS-FJ-2024 (2024-07-01), FIEVREJ=SPF-2023 (2023), HVB=HCSP-2025 (2025)",
         "FIEVREJ", "FIEVREJ=Saisie locale (2027-03-05), HVB=HCSP-2025 (2025)"},
        {"HVB=HCSP-2025 (2025), FIEVREJ=OMS-FJ-2024 (2024-07-01), RAGE=X (vers 2020)", "FIEVREJ",
         "HVB=HCSP-2025 (2025), FIEVREJ=Saisie locale (2027-03-05), RAGE=X (vers 2020)"},
        // Already the practitioner's: the day moves on.
        {"RAGE=Saisie locale (2026-01-02)", "RAGE", "RAGE=Saisie locale (2027-03-05)"},
        // No entry of the field yet: the old form, or none at all.
        {"OMS-FJ-2020, CDC", "HVA", "OMS-FJ-2020, CDC, HVA=Saisie locale (2027-03-05)"},
        {"", "HVA", "HVA=Saisie locale (2027-03-05)"},
        // Entries of other fields, of a name that only begins alike, and the unreadable
        // ones stay as they are.
        {"HVAX=A (2020), =B (2021), HVA=C (2019)", "HVA",
         "HVAX=A (2020), =B (2021), HVA=Saisie locale (2027-03-05)"},
    };
    for (const auto& [sources, field, expected] : cases) {
        EXPECT_EQ(WithLocalEntry(sources, field, day), expected) << sources;
    }
    // What it writes reads back as the practitioner's dated entry.
    const std::vector<TSourceEntry> entries = ParseSources(WithLocalEntry("", "HVA", day));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, TKind::Value);
    EXPECT_EQ(entries[0].ref, kLocalEntry);
    EXPECT_EQ(entries[0].day, day);
}

// A table edited in a spreadsheet: what was typed over a value claims none of its sources,
// unless the practitioner wrote the sources too.
TEST(Sources, ValuesChangedElsewhereRestOnLocalEntries) {
    const TDay day{2026, 12, 16};
    const std::string shipped = "FIEVREJ=OMS-X (2020), HVA=Y (2021)";
    const TTableData base{{"PAYS", "FIEVREJ", "HVA", "SOURCES", "NOTE"},
                          {{"PEROU", "Non",
                            "Recommand\xE9"
                            "e",
                            shipped, ""}}};
    const std::tuple<std::vector<std::string>, std::string> cases[] = {
        {{"PEROU",
          "Recommand\xE9"
          "e",
          "Recommand\xE9"
          "e",
          shipped, ""},
         "FIEVREJ=Saisie locale (2026-12-16), HVA=Y (2021)"},
        {{"PEROU", "Non", "Non", shipped, "vu"},
         "FIEVREJ=OMS-X (2020), HVA=Saisie locale (2026-12-16)"},
        {{"PEROU", "Non",
          "Recommand\xE9"
          "e",
          shipped, "une note"},
         shipped},
        {{"PEROU",
          "Recommand\xE9"
          "e",
          "Non", "FIEVREJ=MA-SOURCE (2026)", ""},
         "FIEVREJ=MA-SOURCE (2026)"},
        {{"MALI",
          "Recommand\xE9"
          "e",
          "Non", shipped, ""},
         shipped},
    };
    for (const auto& [row, expected] : cases) {
        TTableData changed{base.fields, {row}};
        MarkChangedValuesLocal(base, changed, TCountryTable::Standard(), day);
        EXPECT_EQ(changed.Value(0, "SOURCES"), expected) << row[0] << " " << row[4];
    }
}

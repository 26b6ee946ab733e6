// The three-way merge of table updates, as a table of cases: what the release changed
// reaches the practitioner's table unless the practitioner changed the same thing.
#include "country/tablemerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TKind = TTableChange::TKind;
using TRows = std::vector<std::vector<std::string>>;

TTableData Table(TRows rows, std::vector<std::string> fields = {"PAYS", "FIEVREJ", "RAGE"}) {
    return {std::move(fields), std::move(rows)};
}

struct TMergeCase {
    const char* name;
    TTableData base, mine, shipped;
    std::vector<TKind> kinds;  // the changes found, in order
    TRows merged;              // mine after applying what is not a conflict
};

class MergeTest : public testing::TestWithParam<TMergeCase> {};

TEST_P(MergeTest, FindsAndAppliesTheChanges) {
    const TMergeCase& c = GetParam();
    const std::vector<TTableChange> changes = DiffTables(c.base, c.mine, c.shipped);
    std::vector<TKind> kinds;
    for (const TTableChange& change : changes) kinds.push_back(change.kind);
    EXPECT_EQ(kinds, c.kinds);
    const TTableData merged = ApplyChanges(c.mine, c.shipped, changes, {});
    EXPECT_EQ(merged.rows, c.merged);
}

const TTableData kBase = Table({{"FRANCE", "Non", "Non"}, {"MALI", "Obligatoire", "Oui"}});

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MergeTest, testing::Values(
    TMergeCase{"Nothing", kBase, kBase, kBase, {},
               {{"FRANCE", "Non", "Non"}, {"MALI", "Obligatoire", "Oui"}}},
    TMergeCase{"ChangedByTheRelease", kBase, kBase,
               Table({{"FRANCE", "Non", "Rare"}, {"MALI", "Obligatoire", "Oui"}}),
               {TKind::Field},
               {{"FRANCE", "Non", "Rare"}, {"MALI", "Obligatoire", "Oui"}}},
    TMergeCase{"ChangedByThePractitioner", kBase,
               Table({{"FRANCE", "Non", "Mien"}, {"MALI", "Obligatoire", "Oui"}}), kBase, {},
               {{"FRANCE", "Non", "Mien"}, {"MALI", "Obligatoire", "Oui"}}},
    TMergeCase{"ChangedOnBothSidesApart",  kBase,
               Table({{"FRANCE", "Non", "Mien"}, {"MALI", "Obligatoire", "Oui"}}),
               Table({{"FRANCE", "Non", "Non"}, {"MALI", "Recommandée", "Oui"}}),
               {TKind::Field},
               {{"FRANCE", "Non", "Mien"}, {"MALI", "Recommandée", "Oui"}}},
    TMergeCase{"BothChangedTheSameField", kBase,
               Table({{"FRANCE", "Non", "Mien"}, {"MALI", "Obligatoire", "Oui"}}),
               Table({{"FRANCE", "Non", "Livré"}, {"MALI", "Obligatoire", "Oui"}}),
               {TKind::Conflict},
               {{"FRANCE", "Non", "Mien"}, {"MALI", "Obligatoire", "Oui"}}},
    TMergeCase{"TheSameChangeOnBoth", kBase,
               Table({{"FRANCE", "Non", "Rare"}, {"MALI", "Obligatoire", "Oui"}}),
               Table({{"FRANCE", "Non", "Rare"}, {"MALI", "Obligatoire", "Oui"}}), {},
               {{"FRANCE", "Non", "Rare"}, {"MALI", "Obligatoire", "Oui"}}},
    TMergeCase{"AddedByTheReleaseInItsPlace", kBase,
               Table({{"FRANCE", "Non", "Non"}, {"MALI", "Obligatoire", "Oui"}, {"ZOO", "a", "b"}}),
               Table({{"FRANCE", "Non", "Non"}, {"INDE", "Non", "Oui"}, {"MALI", "Obligatoire", "Oui"}}),
               {TKind::AddRow},
               {{"FRANCE", "Non", "Non"}, {"INDE", "Non", "Oui"}, {"MALI", "Obligatoire", "Oui"}, {"ZOO", "a", "b"}}},
    TMergeCase{"RemovedByTheRelease", kBase, kBase, Table({{"MALI", "Obligatoire", "Oui"}}),
               {TKind::RemoveRow}, {{"MALI", "Obligatoire", "Oui"}}},
    TMergeCase{"RemovedByTheReleaseButEdited", kBase,
               Table({{"FRANCE", "Non", "Mien"}, {"MALI", "Obligatoire", "Oui"}}),
               Table({{"MALI", "Obligatoire", "Oui"}}),
               {TKind::Conflict}, {{"FRANCE", "Non", "Mien"}, {"MALI", "Obligatoire", "Oui"}}},
    TMergeCase{"RemovedByTheReleaseButGivenAFieldOfTheirOwn", kBase,
               Table({{"FRANCE", "Non", "Non", "Ma note"}, {"MALI", "Obligatoire", "Oui", ""}},
                     {"PAYS", "FIEVREJ", "RAGE", "NOTE_PERSO"}),
               Table({{"MALI", "Obligatoire", "Oui"}}),
               {TKind::Conflict},
               {{"FRANCE", "Non", "Non", "Ma note"}, {"MALI", "Obligatoire", "Oui", ""}}},
    TMergeCase{"RemovedByThePractitionerStaysRemoved", kBase,
               Table({{"MALI", "Obligatoire", "Oui"}}), kBase, {},
               {{"MALI", "Obligatoire", "Oui"}}},
    TMergeCase{"RemovedByThePractitionerChangedByTheReleaseAsks", kBase,
               Table({{"MALI", "Obligatoire", "Oui"}}),
               Table({{"FRANCE", "Oui", "Oui"}, {"MALI", "Obligatoire", "Oui"}}),
               {TKind::Conflict},
               {{"MALI", "Obligatoire", "Oui"}}},
    TMergeCase{"ANameTwiceKeepsBothRows", Table({{"FRANCE", "Non", "Non"}, {"FRANCE", "x", "y"}}),
               Table({{"FRANCE", "Non", "Non"}, {"FRANCE", "x", "y"}}),
               Table({{"FRANCE", "Non", "Rare"}, {"FRANCE", "x", "y"}}),
               {TKind::Field},
               {{"FRANCE", "Non", "Rare"}, {"FRANCE", "x", "y"}}},
    TMergeCase{"AddedOnBothSidesDifferently", Table({}),
               Table({{"PEROU", "Non", "Oui"}}), Table({{"PEROU", "Recommandée", "Oui"}}),
               {TKind::Conflict}, {{"PEROU", "Non", "Oui"}}},
    TMergeCase{"ANewColumnReachesEveryRow",
               kBase, kBase,
               Table({{"FRANCE", "Non", "Non", "2026-12-16"}, {"MALI", "Obligatoire", "Oui", "2026-11-01"}},
                     {"PAYS", "FIEVREJ", "RAGE", "MAJ"}),
               {TKind::Field, TKind::Field},
               {{"FRANCE", "Non", "Non", "2026-12-16"}, {"MALI", "Obligatoire", "Oui", "2026-11-01"}}}),
    [](const testing::TestParamInfo<TMergeCase>& test) { return std::string(test.param.name); });
// clang-format on

TEST(Merge, ATakenConflictGoesTheShippedWay) {
    const TTableData mine = Table({{"FRANCE", "Non", "Mien"}, {"MALI", "Obligatoire", "Oui"}});
    const TTableData shipped = Table({{"MALI", "Recommandée", "Oui"}});
    const std::vector<TTableChange> changes = DiffTables(kBase, mine, shipped);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].kind, TKind::Field);
    EXPECT_EQ(changes[0].base, "Obligatoire");
    EXPECT_EQ(changes[0].shipped, "Recommandée");
    EXPECT_EQ(changes[1].kind, TKind::Conflict);
    EXPECT_EQ(changes[1].pays, "FRANCE");
    EXPECT_EQ(ApplyChanges(mine, shipped, changes, {1}).rows,
              (TRows{{"MALI", "Recommandée", "Oui"}}));
}

// A row removed on one side and changed on the other, taken the other side's way, comes
// back as that side has it, in its place.
TEST(Merge, ATakenRemovalConflictBringsTheRowBack) {
    const TTableData mine = Table({{"MALI", "Obligatoire", "Oui"}});
    const TTableData shipped = Table({{"FRANCE", "Oui", "Oui"}, {"MALI", "Obligatoire", "Oui"}});
    const std::vector<TTableChange> changes = DiffTables(kBase, mine, shipped);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, TKind::Conflict);
    EXPECT_TRUE(changes[0].mineRemoved);
    EXPECT_EQ(ApplyChanges(mine, shipped, changes, {0}).rows,
              (TRows{{"FRANCE", "Oui", "Oui"}, {"MALI", "Obligatoire", "Oui"}}));
}

// A file without some of the table's columns keeps their values by destination, in the
// table's order, its own new columns after; a destination the table lacks gets them empty.
TEST(Merge, KeepsTheColumnsAFileLacks) {
    const TTableData table = Table({{"FRANCE", "Non", "Rage F"}, {"MALI", "Oui", "Rage M"}});
    const TTableData file = Table({{"MALI", "Obligatoire", "x"}, {"PEROU", "Non", "y"}},
                                  {"PAYS", "FIEVREJ", "NOUVELLE"});
    std::vector<std::string> missing;
    const TTableData kept = KeepMissingFields(table, file, missing);
    EXPECT_EQ(missing, std::vector<std::string>{"RAGE"});
    EXPECT_EQ(kept.fields, (std::vector<std::string>{"PAYS", "FIEVREJ", "RAGE", "NOUVELLE"}));
    EXPECT_EQ(kept.rows,
              (TRows{{"MALI", "Obligatoire", "Rage M", "x"}, {"PEROU", "Non", "", "y"}}));

    const TTableData whole = KeepMissingFields(table, table, missing);
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(whole.rows, table.rows);
}

}  // namespace

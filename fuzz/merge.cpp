// Makes up three small tables from the bytes, a base and two edits of it (the practitioner's
// and the newly shipped one), with few names, fields and values so that they meet often.
// Then checks the diff and the merge value by value against the rule they follow: what the
// release changed reaches the practitioner's table unless the practitioner changed the same
// value differently, and then the shipped value is taken only when its conflict is.
// Rows are keyed by PAYS, and the merge counts only the first row of a name; tables with a
// name twice are made too, but only what holds for them whatever the row is checked.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "country/tablemerge.h"

namespace {

using TKind = TTableChange::TKind;

const char* const kNames[] = {"P", "Q", "R", "S", "T", ""};
const char* const kValues[] = {"", "x", "y", "z"};
const char* const kFields[] = {"A", "B", "C", "D"};

// Hands out the fuzzer's bytes as small choices; zeros once they run out.
class TChoices {
public:
    TChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Next(std::size_t count) {
        const std::size_t byte = pos_ < size_ ? data_[pos_++] : 0;
        return count == 0 ? 0 : byte % count;
    }
    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Next(N)];
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

int Column(const TTableData& table, const std::string& field) {
    const auto found = std::find(table.fields.begin(), table.fields.end(), field);
    return found == table.fields.end() ? -1 : static_cast<int>(found - table.fields.begin());
}

bool Has(const TTableData& table, const std::string& pays) {
    return table.Find(pays) >= 0;
}

// The value of field in the row of pays, the empty text when either is missing.
std::string Cell(const TTableData& table, const std::string& pays, const std::string& field) {
    const int row = table.Find(pays);
    return row < 0 ? std::string() : table.Value(static_cast<std::size_t>(row), field);
}

std::vector<std::string> RandomRow(TChoices& in, const TTableData& table, const std::string& pays) {
    std::vector<std::string> row;
    for (const std::string& field : table.fields) {
        row.push_back(field == "PAYS" ? pays : std::string(in.Pick(kValues)));
    }
    return row;
}

TTableData RandomTable(TChoices& in, bool twice) {
    TTableData table;
    for (const char* field : kFields) {
        if (in.Next(2) != 0) table.fields.push_back(field);
    }
    table.fields.insert(
        table.fields.begin() + static_cast<std::ptrdiff_t>(in.Next(table.fields.size() + 1)),
        "PAYS");
    for (std::size_t count = in.Next(6); count > 0; --count) {
        const std::string pays = in.Pick(kNames);
        if (!twice && Has(table, pays)) continue;
        table.rows.push_back(RandomRow(in, table, pays));
    }
    return table;
}

// Returns table edited as a practitioner or a release might: rows dropped, added, moved,
// values changed, fields dropped and added.
TTableData Edit(TTableData table, TChoices& in, bool twice) {
    for (std::size_t count = in.Next(10); count > 0; --count) {
        const std::size_t rows = table.rows.size();
        const int pays = Column(table, "PAYS");
        switch (in.Next(6)) {
            case 0:
                if (rows > 0) {
                    table.rows.erase(table.rows.begin() +
                                     static_cast<std::ptrdiff_t>(in.Next(rows)));
                }
                break;
            case 1: {
                const std::size_t row = in.Next(rows);
                const std::size_t column = in.Next(table.fields.size());
                if (rows > 0 && static_cast<int>(column) != pays) {
                    table.rows[row][column] = in.Pick(kValues);
                }
                break;
            }
            case 2: {
                const std::string name = in.Pick(kNames);
                if (!twice && Has(table, name)) break;
                std::vector<std::string> row = RandomRow(in, table, name);
                table.rows.insert(
                    table.rows.begin() + static_cast<std::ptrdiff_t>(in.Next(rows + 1)),
                    std::move(row));
                break;
            }
            case 3: {
                const std::size_t column = in.Next(table.fields.size());
                if (static_cast<int>(column) == pays) break;
                const auto at = static_cast<std::ptrdiff_t>(column);
                table.fields.erase(table.fields.begin() + at);
                for (auto& row : table.rows) row.erase(row.begin() + at);
                break;
            }
            case 4: {
                const std::string field = in.Pick(kFields);
                if (Column(table, field) >= 0) break;
                const auto at = static_cast<std::ptrdiff_t>(in.Next(table.fields.size() + 1));
                table.fields.insert(table.fields.begin() + at, field);
                for (auto& row : table.rows) row.insert(row.begin() + at, in.Pick(kValues));
                break;
            }
            default:
                if (rows > 1) std::swap(table.rows[in.Next(rows)], table.rows[in.Next(rows)]);
                break;
        }
    }
    return table;
}

// The fields of base and of mine, each once.
std::vector<std::string> BothFields(const TTableData& base, const TTableData& mine) {
    std::vector<std::string> fields = base.fields;
    for (const std::string& field : mine.fields) {
        if (Column(base, field) < 0) fields.push_back(field);
    }
    return fields;
}

// The changes the rule gives, one per value the release changed and per destination it
// added or removed, in shipped order, removed destinations after.
std::vector<TTableChange> ExpectedChanges(const TTableData& base, const TTableData& mine,
                                          const TTableData& shipped) {
    std::vector<TTableChange> changes;
    for (std::size_t row = 0; row < shipped.rows.size(); ++row) {
        const std::string pays = shipped.Value(row, "PAYS");
        if (!Has(mine, pays)) {
            if (!Has(base, pays)) {
                changes.push_back({TKind::AddRow, pays, {}, {}, {}, {}});
                continue;
            }
            // Removed by the practitioner: a conflict when the release changed the row.
            bool changed = false;
            for (const std::string& field : BothFields(base, shipped)) {
                changed = changed || Cell(base, pays, field) != shipped.Value(row, field);
            }
            if (changed) changes.push_back({TKind::Conflict, pays, {}, {}, {}, {}, true});
            continue;
        }
        for (const std::string& field : shipped.fields) {
            const std::string b = Cell(base, pays, field);
            const std::string m = Cell(mine, pays, field);
            const std::string s = shipped.Value(row, field);
            const bool releaseChanged = !Has(base, pays) || s != b;
            const bool mineChanged = !Has(base, pays) || m != b;
            if (!releaseChanged || m == s) continue;
            changes.push_back({mineChanged ? TKind::Conflict : TKind::Field, pays, field, b, m, s});
        }
    }
    for (std::size_t row = 0; row < base.rows.size(); ++row) {
        const std::string pays = base.Value(row, "PAYS");
        if (Has(shipped, pays) || !Has(mine, pays)) continue;
        // A value the practitioner put in a field of their own is an edit too.
        bool edited = false;
        for (const std::string& field : BothFields(base, mine)) {
            edited = edited || base.Value(row, field) != Cell(mine, pays, field);
        }
        changes.push_back({edited ? TKind::Conflict : TKind::RemoveRow, pays, {}, {}, {}, {}});
    }
    return changes;
}

bool SameChange(const TTableChange& a, const TTableChange& b) {
    return a.kind == b.kind && a.pays == b.pays && a.field == b.field && a.base == b.base &&
           a.mine == b.mine && a.shipped == b.shipped && a.mineRemoved == b.mineRemoved;
}

// The index of the change about pays and field, -1 when there is none.
int ChangeIndex(const std::vector<TTableChange>& changes, const std::string& pays,
                const std::string& field) {
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].pays == pays && changes[i].field == field) return static_cast<int>(i);
    }
    return -1;
}

class TMergeCheck {
public:
    TMergeCheck(const TTableData& base, const TTableData& mine, const TTableData& shipped,
                const std::vector<TTableChange>& changes)
        : base_(base), mine_(mine), shipped_(shipped), changes_(changes) {}

    // What holds whatever rows are keyed twice.
    void ExpectShape(const TTableData& result, const std::set<int>& taken) const {
        std::vector<std::string> fields = mine_.fields;
        for (const std::string& field : shipped_.fields) {
            if (Column(mine_, field) < 0) fields.push_back(field);
        }
        if (result.fields != fields) std::abort();
        for (const auto& row : result.rows) {
            if (row.size() != fields.size()) std::abort();
        }
        // A destination added on either side is never lost.
        for (const TTableData* side : {&mine_, &shipped_}) {
            for (std::size_t row = 0; row < side->rows.size(); ++row) {
                const std::string pays = side->Value(row, "PAYS");
                if (!Has(base_, pays) && !Has(result, pays)) std::abort();
            }
        }
        std::size_t removed = 0;
        std::size_t added = 0;
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            const TTableChange& change = changes_[i];
            const bool applied =
                change.kind != TKind::Conflict || taken.count(static_cast<int>(i)) != 0;
            if (change.kind == TKind::AddRow || (applied && change.mineRemoved)) ++added;
            if (applied && change.kind != TKind::AddRow && !change.mineRemoved &&
                change.field.empty())
                ++removed;
        }
        if (result.rows.size() != mine_.rows.size() + added - removed) std::abort();
    }

    // The merge, value by value, for tables that name each destination once.
    void ExpectMerged(const TTableData& result, const std::set<int>& taken) const {
        std::set<std::string> seen;
        std::vector<std::string> order;  // the practitioner's rows kept, in result order
        for (std::size_t row = 0; row < result.rows.size(); ++row) {
            const std::string pays = result.Value(row, "PAYS");
            if (!seen.insert(pays).second) std::abort();
            if (Has(mine_, pays)) {
                order.push_back(pays);
            } else if ((Has(base_, pays) && !Restored(pays, taken)) || !Has(shipped_, pays)) {
                std::abort();  // neither the practitioner's, nor new, nor brought back
            } else {
                ExpectInPlace(result, row);
            }
            for (const std::string& field : result.fields) {
                if (result.Value(row, field) != Expected(pays, field, taken)) std::abort();
            }
        }
        std::vector<std::string> kept;
        for (std::size_t row = 0; row < mine_.rows.size(); ++row) {
            const std::string pays = mine_.Value(row, "PAYS");
            if (!Removed(pays, taken)) kept.push_back(pays);
        }
        if (order != kept) std::abort();
    }

private:
    bool Taken(const std::string& pays, const std::string& field,
               const std::set<int>& taken) const {
        const int index = ChangeIndex(changes_, pays, field);
        if (index < 0 || changes_[static_cast<std::size_t>(index)].kind != TKind::Conflict) {
            std::abort();  // the diff was checked to hold this conflict
        }
        return taken.count(index) != 0;
    }

    // Whether a row the practitioner removed and the release changed comes back.
    bool Restored(const std::string& pays, const std::set<int>& taken) const {
        const int index = ChangeIndex(changes_, pays, {});
        return index >= 0 && changes_[static_cast<std::size_t>(index)].mineRemoved &&
               taken.count(index) != 0;
    }

    // Whether the practitioner's row of pays goes: the release removed it, and the
    // practitioner left it as it was or chose the release's way.
    bool Removed(const std::string& pays, const std::set<int>& taken) const {
        if (!Has(base_, pays) || Has(shipped_, pays)) return false;
        const int index = ChangeIndex(changes_, pays, {});
        if (index < 0) std::abort();
        const TTableChange& change = changes_[static_cast<std::size_t>(index)];
        return change.kind == TKind::RemoveRow || taken.count(index) != 0;
    }

    std::string Expected(const std::string& pays, const std::string& field,
                         const std::set<int>& taken) const {
        const bool shippedField = Column(shipped_, field) >= 0;
        if (!Has(mine_, pays)) return shippedField ? Cell(shipped_, pays, field) : std::string();
        const std::string m = Cell(mine_, pays, field);
        if (!shippedField || !Has(shipped_, pays)) return m;
        const std::string b = Cell(base_, pays, field);
        const std::string s = Cell(shipped_, pays, field);
        const bool releaseChanged = !Has(base_, pays) || s != b;
        const bool mineChanged = !Has(base_, pays) || m != b;
        if (!releaseChanged || m == s) return m;
        if (!mineChanged) return s;
        return Taken(pays, field, taken) ? s : m;
    }

    // A new destination sits right after the nearest one before it in the shipped table
    // that the result holds, or first when there is none.
    void ExpectInPlace(const TTableData& result, std::size_t row) const {
        const int from = shipped_.Find(result.Value(row, "PAYS"));
        for (int before = from - 1; before >= 0; --before) {
            const std::string pays = shipped_.Value(static_cast<std::size_t>(before), "PAYS");
            if (!Has(result, pays)) continue;
            if (row == 0 || result.Value(row - 1, "PAYS") != pays) std::abort();
            return;
        }
        if (row != 0) std::abort();
    }

    const TTableData& base_;
    const TTableData& mine_;
    const TTableData& shipped_;
    const std::vector<TTableChange>& changes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TChoices in(data, size);
    const std::size_t mode = in.Next(256);
    const bool twice = (mode & 4) != 0;
    const bool mineIsBase = (mode & 3) == 1;
    const bool shippedIsBase = (mode & 3) == 2;
    const TTableData base = RandomTable(in, twice);
    const TTableData mine = mineIsBase ? base : Edit(base, in, twice);
    const TTableData shipped = shippedIsBase ? base : Edit(base, in, twice);

    const std::vector<TTableChange> changes = DiffTables(base, mine, shipped);
    std::set<int> all;
    std::set<int> some;
    for (std::size_t i = 0; i < changes.size() + 2; ++i) {
        if (i < changes.size() && changes[i].kind == TKind::Conflict) {
            all.insert(static_cast<int>(i));
        }
        if (in.Next(2) != 0) some.insert(static_cast<int>(i));
    }
    const TMergeCheck check(base, mine, shipped, changes);
    const TTableData merged[] = {ApplyChanges(mine, shipped, changes, {}),
                                 ApplyChanges(mine, shipped, changes, all),
                                 ApplyChanges(mine, shipped, changes, some)};
    const std::set<int>* takens[] = {nullptr, &all, &some};
    for (std::size_t i = 0; i < 3; ++i) {
        check.ExpectShape(merged[i], takens[i] ? *takens[i] : std::set<int>());
    }
    if (twice) return 0;

    // The diff is the rule's, in shipped order.
    const std::vector<TTableChange> expected = ExpectedChanges(base, mine, shipped);
    if (!std::equal(changes.begin(), changes.end(), expected.begin(), expected.end(), SameChange)) {
        std::abort();
    }
    for (std::size_t i = 0; i < 3; ++i) {
        check.ExpectMerged(merged[i], takens[i] ? *takens[i] : std::set<int>());
    }

    const TTableData& untaken = merged[0];
    if (mineIsBase) {
        // Nothing of the practitioner's: the result is the shipped table, its fields as
        // shipped, whatever is taken.
        for (const TTableChange& change : changes) {
            if (change.kind == TKind::Conflict) std::abort();
        }
        for (const TTableData& result : merged) {
            if (result.rows.size() != shipped.rows.size()) std::abort();
            for (std::size_t row = 0; row < shipped.rows.size(); ++row) {
                const std::string pays = shipped.Value(row, "PAYS");
                for (const std::string& field : shipped.fields) {
                    if (Cell(result, pays, field) != shipped.Value(row, field)) std::abort();
                }
            }
        }
    }
    if (shippedIsBase) {
        // Nothing from the release: the practitioner's table as it was. A field of the base
        // the practitioner dropped comes back empty, as ApplyChanges has no base to know it.
        if (!changes.empty() || untaken.rows.size() != mine.rows.size()) std::abort();
        for (std::size_t row = 0; row < mine.rows.size(); ++row) {
            for (std::size_t column = 0; column < untaken.fields.size(); ++column) {
                const std::string& value = untaken.rows[row][column];
                if (column < mine.fields.size() ? value != mine.rows[row][column]
                                                : !value.empty()) {
                    std::abort();
                }
            }
        }
    }
    // With nothing taken, every conflict keeps the practitioner's value or row.
    for (const TTableChange& change : changes) {
        if (change.kind != TKind::Conflict) continue;
        if (change.mineRemoved     ? Has(untaken, change.pays)
            : change.field.empty() ? !Has(untaken, change.pays)
                                   : Cell(untaken, change.pays, change.field) != change.mine) {
            std::abort();
        }
    }
    return 0;
}

#include "country/tablemerge.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "engine/mlb2.h"

namespace {

int FieldIndex(const std::vector<std::string>& fields, const std::string& field) {
    const auto found = std::find(fields.begin(), fields.end(), field);
    return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

}  // namespace

std::string TTableData::Value(std::size_t row, const std::string& field) const {
    const int column = FieldIndex(fields, field);
    if (column < 0 || row >= rows.size()) return {};
    const auto& values = rows[row];
    return static_cast<std::size_t>(column) < values.size()
               ? values[static_cast<std::size_t>(column)]
               : std::string();
}

int TTableData::Find(const std::string& pays) const {
    const int column = FieldIndex(fields, "PAYS");
    if (column < 0) return -1;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row][static_cast<std::size_t>(column)] == pays) return static_cast<int>(row);
    }
    return -1;
}

TTableData ReadTable(TMlb2& table) {
    TTableData data;
    for (int column = 1; column <= table.FieldCount(); ++column) {
        data.fields.push_back(table.GetFieldName(column));
    }
    data.rows.resize(static_cast<std::size_t>(table.RowCount()));
    for (int row = 1; row <= table.RowCount(); ++row) {
        auto& values = data.rows[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= table.FieldCount(); ++column) {
            values.push_back(table.GetDataByIndex(column, row));
        }
    }
    return data;
}

void WriteTable(const TTableData& data, TMlb2& table) {
    table.Clear();
    for (const std::string& field : data.fields) table.AddField(field);
    for (const auto& values : data.rows) {
        table.AddRow();
        for (std::size_t column = 0; column < values.size(); ++column) {
            table.SetDataByIndex(static_cast<int>(column) + 1, values[column]);
        }
    }
    table.GoFirst();
}

namespace {

// The first row of each PAYS of a table.
using TFirstRows = std::unordered_map<std::string_view, std::size_t>;

TFirstRows FirstRows(const TTableData& data) {
    TFirstRows rows;
    const int column = FieldIndex(data.fields, "PAYS");
    if (column < 0) return rows;
    rows.reserve(data.rows.size());
    for (std::size_t row = 0; row < data.rows.size(); ++row) {
        const auto& values = data.rows[row];
        if (static_cast<std::size_t>(column) < values.size())
            rows.emplace(values[static_cast<std::size_t>(column)], row);
    }
    return rows;
}

int Lookup(const TFirstRows& rows, const std::string& pays) {
    const auto found = rows.find(pays);
    return found == rows.end() ? -1 : static_cast<int>(found->second);
}

// A field's column in each of several tables, looked up once.
std::vector<int> Columns(const std::vector<std::string>& fields, const TTableData& data) {
    std::vector<int> columns;
    columns.reserve(fields.size());
    for (const std::string& field : fields) columns.push_back(FieldIndex(data.fields, field));
    return columns;
}

const std::string& At(const TTableData& data, int row, int column) {
    static const std::string kEmpty;
    if (row < 0 || column < 0) return kEmpty;
    const auto& values = data.rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < values.size()
               ? values[static_cast<std::size_t>(column)]
               : kEmpty;
}

// Whether two rows differ in any field of either table.
bool RowsDiffer(const TTableData& a, int rowA, const TTableData& b, int rowB) {
    for (const auto* fields : {&a.fields, &b.fields}) {
        for (const std::string& field : *fields) {
            if (At(a, rowA, FieldIndex(a.fields, field)) !=
                At(b, rowB, FieldIndex(b.fields, field)))
                return true;
        }
    }
    return false;
}

}  // namespace

TTableData KeepMissingFields(const TTableData& table, TTableData imported,
                             std::vector<std::string>& missing) {
    missing.clear();
    for (const std::string& field : table.fields) {
        if (FieldIndex(imported.fields, field) < 0) missing.push_back(field);
    }
    if (missing.empty()) return imported;
    // The table's fields in its order, then those only the file has.
    TTableData kept{table.fields, {}};
    for (const std::string& field : imported.fields) {
        if (FieldIndex(kept.fields, field) < 0) kept.fields.push_back(field);
    }
    const std::vector<int> fromFile = Columns(kept.fields, imported);
    const std::vector<int> fromTable = Columns(kept.fields, table);
    const TFirstRows rows = FirstRows(table);
    const int pays = FieldIndex(imported.fields, "PAYS");
    kept.rows.reserve(imported.rows.size());
    for (std::size_t row = 0; row < imported.rows.size(); ++row) {
        const int own = Lookup(rows, At(imported, static_cast<int>(row), pays));
        std::vector<std::string> values;
        values.reserve(kept.fields.size());
        for (std::size_t column = 0; column < kept.fields.size(); ++column) {
            values.push_back(fromFile[column] >= 0
                                 ? At(imported, static_cast<int>(row), fromFile[column])
                                 : At(table, own, fromTable[column]));
        }
        kept.rows.push_back(std::move(values));
    }
    return kept;
}

std::vector<TTableChange> DiffTables(const TTableData& base, const TTableData& mine,
                                     const TTableData& shipped) {
    using TKind = TTableChange::TKind;
    std::vector<TTableChange> changes;
    const TFirstRows baseRows = FirstRows(base);
    const TFirstRows mineRows = FirstRows(mine);
    const TFirstRows shippedRows = FirstRows(shipped);
    const std::vector<int> inBaseColumns = Columns(shipped.fields, base);
    const std::vector<int> inMineColumns = Columns(shipped.fields, mine);
    const std::vector<int> inShippedColumns = Columns(shipped.fields, shipped);
    const int shippedPays = FieldIndex(shipped.fields, "PAYS");
    for (std::size_t row = 0; row < shipped.rows.size(); ++row) {
        const std::string pays = At(shipped, static_cast<int>(row), shippedPays);
        if (Lookup(shippedRows, pays) != static_cast<int>(row)) continue;  // a second row of a name
        const int inBase = Lookup(baseRows, pays);
        const int inMine = Lookup(mineRows, pays);
        if (inMine < 0) {
            if (inBase < 0) {
                changes.push_back({TKind::AddRow, pays, {}, {}, {}, {}});
            } else if (RowsDiffer(base, inBase, shipped, static_cast<int>(row))) {
                // Removed on one side and changed on the other: neither may win unseen.
                changes.push_back({TKind::Conflict, pays, {}, {}, {}, {}, true});
            }
            continue;
        }
        for (std::size_t f = 0; f < shipped.fields.size(); ++f) {
            const std::string& field = shipped.fields[f];
            const std::string& b = At(base, inBase, inBaseColumns[f]);
            const std::string& m = At(mine, inMine, inMineColumns[f]);
            const std::string& s = At(shipped, static_cast<int>(row), inShippedColumns[f]);
            // Unchanged by the release, already as shipped, or changed by the release alone.
            if ((inBase >= 0 && s == b) || m == s) continue;
            const bool mineChanged = inBase < 0 || m != b;
            changes.push_back({mineChanged ? TKind::Conflict : TKind::Field, pays, field, b, m, s});
        }
    }
    const int basePays = FieldIndex(base.fields, "PAYS");
    for (std::size_t row = 0; row < base.rows.size(); ++row) {
        const std::string& pays = At(base, static_cast<int>(row), basePays);
        const int inMine = Lookup(mineRows, pays);
        if (Lookup(shippedRows, pays) >= 0 || inMine < 0 ||
            Lookup(baseRows, pays) != static_cast<int>(row)) {
            continue;
        }
        // Over both sides' fields: a value the practitioner put in a field of their own is
        // an edit too, which the removal would lose.
        const bool edited = RowsDiffer(base, static_cast<int>(row), mine, inMine);
        changes.push_back({edited ? TKind::Conflict : TKind::RemoveRow, pays, {}, {}, {}, {}});
    }
    return changes;
}

TTableData ApplyChanges(const TTableData& mine, const TTableData& shipped,
                        const std::vector<TTableChange>& changes, const std::set<int>& taken) {
    using TKind = TTableChange::TKind;
    TTableData result = mine;
    for (const std::string& field : shipped.fields) {
        if (FieldIndex(result.fields, field) >= 0) continue;
        result.fields.push_back(field);
    }
    for (auto& values : result.rows) values.resize(result.fields.size());

    // Each name's rows in the table as it goes, so that a name's first row is found at once
    // even after another of its rows went.
    const int paysColumn = FieldIndex(result.fields, "PAYS");
    std::unordered_map<std::string, std::deque<std::size_t>> rowsOf;
    for (std::size_t row = 0; paysColumn >= 0 && row < result.rows.size(); ++row)
        rowsOf[result.rows[row][static_cast<std::size_t>(paysColumn)]].push_back(row);
    const auto first = [&rowsOf](const std::string& pays) -> int {
        const auto found = rowsOf.find(pays);
        return found == rowsOf.end() || found->second.empty()
                   ? -1
                   : static_cast<int>(found->second.front());
    };

    std::vector<bool> removed(result.rows.size(), false);
    std::vector<const TTableChange*> additions;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const TTableChange& change = changes[i];
        if (change.kind == TKind::Conflict && taken.count(static_cast<int>(i)) == 0) continue;
        if (change.kind == TKind::AddRow || change.mineRemoved) {
            additions.push_back(&change);
        } else if (change.field.empty()) {
            const int row = first(change.pays);
            if (row >= 0) {
                removed[static_cast<std::size_t>(row)] = true;
                rowsOf[change.pays].pop_front();
            }
        } else {
            const int row = first(change.pays);
            const int column = FieldIndex(result.fields, change.field);
            if (row >= 0 && column >= 0) {
                result.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    change.shipped;
            }
        }
    }

    // A new destination goes after the one it follows in the shipped table: after the
    // nearest earlier shipped row that the result holds, new ones included.
    const TFirstRows shippedRows = FirstRows(shipped);
    const int shippedPays = FieldIndex(shipped.fields, "PAYS");
    std::vector<std::vector<std::vector<std::string>>> after(result.rows.size() + 1);
    // Where a destination of the result stands: its row's slot, or the slot of the row a new
    // one was put after (slot 0 is the table's start).
    std::unordered_map<std::string, std::size_t> slotOf;
    for (const auto& [pays, rows] : rowsOf) {
        if (!rows.empty()) slotOf.emplace(pays, rows.front() + 1);
    }
    for (const TTableChange* change : additions) {
        const int from = Lookup(shippedRows, change->pays);
        std::vector<std::string> values;
        values.reserve(result.fields.size());
        for (const std::string& field : result.fields) {
            values.push_back(At(shipped, from, FieldIndex(shipped.fields, field)));
        }
        std::size_t slot = 0;
        for (int before = from - 1; before >= 0; --before) {
            const auto found = slotOf.find(At(shipped, before, shippedPays));
            if (found != slotOf.end()) {
                slot = found->second;
                break;
            }
        }
        slotOf.emplace(change->pays, slot);
        after[slot].push_back(std::move(values));
    }
    TTableData merged{result.fields, {}};
    merged.rows.reserve(result.rows.size() + additions.size());
    for (auto& values : after[0]) merged.rows.push_back(std::move(values));
    for (std::size_t row = 0; row < result.rows.size(); ++row) {
        if (!removed[row]) merged.rows.push_back(std::move(result.rows[row]));
        for (auto& values : after[row + 1]) merged.rows.push_back(std::move(values));
    }
    return merged;
}

#include "country/tablemerge.h"

#include <algorithm>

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

std::vector<TTableChange> DiffTables(const TTableData& base, const TTableData& mine,
                                     const TTableData& shipped) {
    using TKind = TTableChange::TKind;
    std::vector<TTableChange> changes;
    for (std::size_t row = 0; row < shipped.rows.size(); ++row) {
        const std::string pays = shipped.Value(row, "PAYS");
        if (shipped.Find(pays) != static_cast<int>(row)) continue;  // a second row of a name
        const int inBase = base.Find(pays);
        const int inMine = mine.Find(pays);
        if (inMine < 0) {
            // Removed by the practitioner, or new in this release.
            if (inBase < 0) changes.push_back({TKind::AddRow, pays, {}, {}, {}, {}});
            continue;
        }
        for (const std::string& field : shipped.fields) {
            const std::string b =
                inBase < 0 ? std::string() : base.Value(static_cast<std::size_t>(inBase), field);
            const std::string m = mine.Value(static_cast<std::size_t>(inMine), field);
            const std::string s = shipped.Value(row, field);
            // Unchanged by the release, already as shipped, or changed by the release alone.
            if ((inBase >= 0 && s == b) || m == s) continue;
            const bool mineChanged = inBase < 0 || m != b;
            changes.push_back({mineChanged ? TKind::Conflict : TKind::Field, pays, field, b, m, s});
        }
    }
    for (std::size_t row = 0; row < base.rows.size(); ++row) {
        const std::string pays = base.Value(row, "PAYS");
        const int inMine = mine.Find(pays);
        if (shipped.Find(pays) >= 0 || inMine < 0 || base.Find(pays) != static_cast<int>(row)) {
            continue;
        }
        // Over both sides' fields: a value the practitioner put in a field of their own is
        // an edit too, which the removal would lose.
        bool edited = false;
        for (const auto* fields : {&base.fields, &mine.fields}) {
            for (const std::string& field : *fields) {
                edited = edited || base.Value(row, field) !=
                                       mine.Value(static_cast<std::size_t>(inMine), field);
            }
        }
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
        for (auto& values : result.rows) values.resize(result.fields.size());
    }
    for (auto& values : result.rows) values.resize(result.fields.size());

    std::vector<const TTableChange*> removals;
    std::vector<const TTableChange*> additions;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const TTableChange& change = changes[i];
        if (change.kind == TKind::Conflict && taken.count(static_cast<int>(i)) == 0) continue;
        if (change.kind == TKind::AddRow) {
            additions.push_back(&change);
        } else if (change.field.empty()) {
            removals.push_back(&change);
        } else {
            const int row = result.Find(change.pays);
            const int column = FieldIndex(result.fields, change.field);
            if (row >= 0 && column >= 0) {
                result.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    change.shipped;
            }
        }
    }
    for (const TTableChange* change : removals) {
        const int row = result.Find(change->pays);
        if (row >= 0) result.rows.erase(result.rows.begin() + row);
    }
    for (const TTableChange* change : additions) {
        const int from = shipped.Find(change->pays);
        std::vector<std::string> values;
        for (const std::string& field : result.fields) {
            values.push_back(shipped.Value(static_cast<std::size_t>(from), field));
        }
        std::size_t at = 0;
        for (int before = from - 1; before >= 0; --before) {
            const int row = result.Find(shipped.Value(static_cast<std::size_t>(before), "PAYS"));
            if (row >= 0) {
                at = static_cast<std::size_t>(row) + 1;
                break;
            }
        }
        result.rows.insert(result.rows.begin() + static_cast<std::ptrdiff_t>(at),
                           std::move(values));
    }
    return result;
}

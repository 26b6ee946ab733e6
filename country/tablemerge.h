// The three-way merge behind table updates: the shipped table as last taken (the base), the
// practitioner's table and the newly shipped one. What the release changed reaches the
// practitioner's table unless the practitioner changed the same thing: then both values
// are a conflict, and the practitioner's stays unless they choose the shipped one.
// Destinations the practitioner added stay as they are; one they removed stays removed
// unless the release changed it, which is a conflict. Plain C++ on Windows-1252 bytes; rows
// are keyed by PAYS through a hash, so that the work grows with the rows and not with
// their square (a name may repeat: its first row counts).
#pragma once

#include <set>
#include <string>
#include <vector>

class TMlb2;

// A table as plain values: its field names and its rows, one value per field.
struct TTableData {
    std::vector<std::string> fields;
    std::vector<std::vector<std::string>> rows;

    // Returns the value of field in row, the empty text when the table lacks the field.
    std::string Value(std::size_t row, const std::string& field) const;
    // Returns the index of the row whose PAYS is pays, -1 when there is none.
    int Find(const std::string& pays) const;
};

// Returns what table holds. Reads only; the table's current row is kept.
TTableData ReadTable(TMlb2& table);
// Replaces what table holds with data.
void WriteTable(const TTableData& data, TMlb2& table);

// Returns imported with the fields of table it lacks, in table's order (the file's other
// fields after), each row's value taken from table's row of the same PAYS (its first),
// empty for a destination table does not have: a file that lost a column takes nothing
// away. missing receives those fields; imported comes back as it was when there are none.
TTableData KeepMissingFields(const TTableData& table, TTableData imported,
                             std::vector<std::string>& missing);

struct TTableChange {
    enum class TKind {
        AddRow,     // the release adds a destination
        RemoveRow,  // the release removes a destination the practitioner left as it was
        Field,      // the release changes a value the practitioner left as it was
        Conflict,   // both changed the same value, or the practitioner changed a row the
                    // release removes (field empty), differently, or removed a row the
                    // release changes (field empty, mineRemoved)
    };
    TKind kind;
    std::string pays;
    std::string field;         // empty for a whole row
    std::string base;          // the value as last shipped
    std::string mine;          // the practitioner's value
    std::string shipped;       // the value as now shipped
    bool mineRemoved = false;  // for a Conflict of a whole row: the practitioner removed it
};

// Returns the changes from base to shipped, seen from mine, in shipped order (removed
// destinations after).
std::vector<TTableChange> DiffTables(const TTableData& base, const TTableData& mine,
                                     const TTableData& shipped);

// Returns mine with every change that is not a conflict applied, and the conflicts whose
// index (into changes) is in taken applied the shipped way (a row the practitioner removed
// comes back as shipped). Fields the release adds are added after the practitioner's; a
// new destination goes after the one it follows in the shipped table.
TTableData ApplyChanges(const TTableData& mine, const TTableData& shipped,
                        const std::vector<TTableChange>& changes, const std::set<int>& taken);

// What the bytes of a table file say before they are trusted. A spreadsheet that saved the
// table its own way (another separator, UTF-8, quotes around text) gives a file the table's
// reader takes without a word, into empty or wrong records; such a file is named here, with
// the line where it shows, so that it is refused rather than shown as the table.
#pragma once

#include <string_view>

class TMlb2;

struct TTableCheck {
    enum class TProblem {
        None,
        Utf8,          // UTF-8 text (a byte-order mark, or multi-byte sequences throughout)
        Comma,         // the first line is cut by "," and not by ";"
        SingleColumn,  // the first line has a single column
        NoPays,        // the first line has no PAYS column
        Quoted,        // a field in quotes, as spreadsheets write text holding ";", '"' or a
                       // line break
        Backslash,     // a backslash the table's writer never writes, as spreadsheets leave
                       // one of a value
        FieldCount,    // a line with more values than the first line names: a ";" of a
                       // value written bare, which the table would shift or drop
    };
    TProblem problem = TProblem::None;
    int line = 0;    // 1-based, where the problem shows
    int values = 0;  // for FieldCount: the line's values, and the first line's names
    int names = 0;
    // Not a problem, yet never to be taken unsaid: the first line with fewer values than
    // names (its last fields read empty), 0 when none; its values in shortValues.
    int shortLine = 0;
    int shortValues = 0;
};

// Returns whether bytes end in the middle of a line: the last line has no line end, as a
// copy or a save cut short leaves it. Kelmorin's writer ends every line.
bool EndsMidLine(std::string_view bytes);

// Returns the first problem of bytes, a country table file (";" between fields, Windows-1252,
// the field names on the first line). An empty file has none: it is an empty table.
TTableCheck CheckTableBytes(std::string_view bytes);

// Returns what CheckTableBytes says of bytes, the file table was just loaded from; quotes
// count only when bytes are not exactly what the table's own writer makes of table, since
// a value Kelmorin wrote may hold them. foreign (optional) tells whether they are not.
TTableCheck CheckLoadedTable(const TMlb2& table, std::string_view bytes, bool* foreign = nullptr);

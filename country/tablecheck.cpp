#include "country/tablecheck.h"

#include <vector>

#include "country/spreadsheet.h"
#include "engine/mlb2.h"
#include "formats/stream.h"

namespace {

using TProblem = TTableCheck::TProblem;

bool IsUtf8(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || LooksUtf8(bytes);
}

std::vector<std::string_view> Lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// Whether line has a field a spreadsheet put in quotes: one that begins with a quote and
// whose closing quote ends a field (separators and doubled quotes inside), or a quote left
// open (a value that goes on on the next line). The table's own writer never quotes.
bool HasQuotedField(std::string_view line) {
    // Most lines hold no quote at all; memchr tells that far faster than the walk below.
    if (line.find('"') == std::string_view::npos) return false;
    bool atFieldStart = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (atFieldStart && line[i] == '"') {
            for (std::size_t k = i + 1;; ++k) {
                if (k >= line.size()) return true;  // open to the next line
                if (line[k] != '"') continue;
                if (k + 1 < line.size() && line[k + 1] == '"') {
                    ++k;
                    continue;
                }
                if (k + 1 == line.size() || line[k + 1] == ';') return true;
            }
        }
        atFieldStart = line[i] == ';' && (i == 0 || line[i - 1] != '\\');
    }
    return false;
}

// Whether line has a backslash the table's writer never writes: one not followed by ";",
// a backslash or "n", as a spreadsheet leaves a backslash of a value.
bool HasLoneBackslash(std::string_view line) {
    // From one backslash to the next, past the byte each one takes.
    for (std::size_t i = line.find('\\'); i != std::string_view::npos; i = line.find('\\', i + 2)) {
        if (i + 1 == line.size()) return true;
        const char next = line[i + 1];
        if (next != ';' && next != '\\' && next != 'n' && next != 'N') return true;
    }
    return false;
}

// Returns how many values the table's reader makes of line: a backslash takes the byte after
// it, a Ctrl-Z ends the line's text.
int ValueCount(std::string_view line) {
    int count = 1;
    if (line.find('\\') == std::string_view::npos && line.find('\x1A') == std::string_view::npos) {
        // Without either, each ";" starts a value: counted a run at a time.
        for (std::size_t i = line.find(';'); i != std::string_view::npos;
             i = line.find(';', i + 1)) {
            ++count;
        }
        return count;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\x1A') break;
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == ';') {
            ++count;
        }
    }
    return count;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \r") == std::string_view::npos;
}

}  // namespace

bool EndsMidLine(std::string_view bytes) {
    return !bytes.empty() && bytes.back() != '\n' && bytes.find('\x1A') == std::string_view::npos;
}

TTableCheck CheckTableBytes(std::string_view bytes) {
    if (bytes.empty()) return {};
    if (IsUtf8(bytes)) return {TProblem::Utf8, 1};
    const std::vector<std::string_view> lines = Lines(bytes);
    const std::string_view header = lines.front();
    if (header.find(';') == std::string_view::npos) {
        if (header.find(',') != std::string_view::npos) return {TProblem::Comma, 1};
        if (header != "PAYS") return {TProblem::SingleColumn, 1};
    }
    if (HasQuotedField(header)) return {TProblem::Quoted, 1};
    bool pays = false;
    for (std::size_t start = 0; start <= header.size();) {
        const std::size_t end = header.find(';', start);
        pays = pays || header.substr(start, end - start) == "PAYS";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (!pays) return {TProblem::NoPays, 1};
    const int names = ValueCount(header);
    TTableCheck found;
    found.names = names;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (lines[i].starts_with('\x1A')) break;
        if (HasQuotedField(lines[i])) return {TProblem::Quoted, line};
        if (HasLoneBackslash(lines[i])) return {TProblem::Backslash, line};
        if (IsBlank(lines[i])) continue;
        // The reader drops what lies beyond the last field: the row would not be the line.
        const int values = ValueCount(lines[i]);
        if (values > names) return {TProblem::FieldCount, line, values, names};
        // Missing values read empty, as a table from before a field was added has them.
        if (values < names && found.shortLine == 0) {
            found.shortLine = line;
            found.shortValues = values;
        }
    }
    return found;
}

TTableCheck CheckLoadedTable(const TMlb2& table, std::string_view bytes, bool* foreign) {
    TMemorySink written;
    table.SaveToCSV(written);
    const bool theirs = written.Bytes() != bytes;
    if (foreign != nullptr) *foreign = theirs;
    const TTableCheck check = CheckTableBytes(bytes);
    // A value of the table's own may be in quotes; the rest Kelmorin never writes.
    if (!theirs && check.problem == TProblem::Quoted) return {};
    return check;
}

#include "country/keyedmerge.h"

#include <algorithm>
#include <map>
#include <vector>

#include "country/textlines.h"

namespace {

using textlines::Lines;

bool IsRow(const std::string& line) {
    return !line.empty() && line.front() != '#' &&
           line.find_first_not_of(" \t") != std::string::npos;
}

std::string KeyOf(const std::string& line, int keyFields) {
    std::size_t end = 0;
    for (int i = 0; i < keyFields && end != std::string::npos; ++i) {
        end = line.find(';', i == 0 ? 0 : end + 1);
    }
    return line.substr(0, end);
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(';', start);
        fields.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

std::vector<std::string> Columns(const std::vector<std::string>& lines) {
    std::vector<std::string> columns;
    if (lines.empty()) return columns;
    for (const std::string& field : Split(lines.front()))
        columns.emplace_back(textlines::Trimmed(field));
    return columns;
}

// Returns row, written under the columns from, rewritten under the columns to, so that a
// release that adds a column still recognises the rows it had and the practitioner's rows
// get the new column, empty. The row as it is when the columns are the same, when it has
// not one field per column, or when a column to lacks holds something: nothing is dropped.
std::string InColumns(const std::string& row, const std::vector<std::string>& from,
                      const std::vector<std::string>& to) {
    if (from == to) return row;
    const std::vector<std::string> fields = Split(row);
    if (fields.size() != from.size()) return row;
    std::map<std::string, const std::string*> byColumn;
    for (std::size_t i = 0; i < from.size(); ++i) byColumn.emplace(from[i], &fields[i]);
    std::string result;
    std::size_t used = 0;
    for (std::size_t i = 0; i < to.size(); ++i) {
        if (i > 0) result += ';';
        const auto at = byColumn.find(to[i]);
        if (at == byColumn.end()) continue;
        result += *at->second;
        ++used;
    }
    for (std::size_t i = 0; i < from.size(); ++i) {
        const bool kept = std::find(to.begin(), to.end(), from[i]) != to.end();
        if (!kept && !textlines::Trimmed(fields[i]).empty()) return row;
    }
    return used == 0 ? row : result;
}

// The rows of lines (the header aside), by key, under the columns to; of two rows with one
// key the first counts.
std::map<std::string, std::string> Rows(const std::vector<std::string>& lines,
                                        const std::vector<std::string>& to, int keyFields) {
    std::map<std::string, std::string> rows;
    const std::vector<std::string> from = Columns(lines);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (IsRow(lines[i]))
            rows.emplace(KeyOf(lines[i], keyFields), InColumns(lines[i], from, to));
    }
    return rows;
}

}  // namespace

TKeyedMerge MergeKeyedFiles(std::string_view base, std::string_view mine,
                            std::string_view shipped) {
    return MergeKeyedFilesBy(base, mine, shipped, 1);
}

TKeyedMerge MergeKeyedFilesBy(std::string_view base, std::string_view mine,
                              std::string_view shipped, int keyFields) {
    const std::vector<std::string> shippedLines = Lines(shipped);
    const std::vector<std::string> mineLines = Lines(mine);
    // Everything is compared and written under the release's columns.
    const std::vector<std::string> columns = Columns(shippedLines);
    const std::vector<std::string> mineColumns = Columns(mineLines);
    const std::map<std::string, std::string> baseRows = Rows(Lines(base), columns, keyFields);
    const std::map<std::string, std::string> mineRows = Rows(mineLines, columns, keyFields);
    const std::map<std::string, std::string> shippedRows = Rows(shippedLines, columns, keyFields);
    const auto find = [](const std::map<std::string, std::string>& rows, const std::string& key) {
        const auto at = rows.find(key);
        return at == rows.end() ? nullptr : &at->second;
    };

    TKeyedMerge merge;
    std::vector<std::string> result;
    for (std::size_t i = 0; i < shippedLines.size(); ++i) {
        const std::string& line = shippedLines[i];
        if (i == 0 || !IsRow(line)) {
            if (!line.empty()) result.push_back(line);
            continue;
        }
        const std::string key = KeyOf(line, keyFields);
        const std::string* was = find(baseRows, key);
        const std::string* mineRow = find(mineRows, key);
        if (mineRow == nullptr) {
            // Removed by the practitioner, or new in this release.
            if (was != nullptr) continue;
            ++merge.added;
            result.push_back(line);
        } else if (was != nullptr && *mineRow != *was && *mineRow != line) {
            ++merge.kept;
            result.push_back(*mineRow);
        } else {
            if (*mineRow != line) ++merge.updated;
            result.push_back(line);
        }
    }
    for (std::size_t i = 1; i < mineLines.size(); ++i) {
        if (!IsRow(mineLines[i])) continue;
        const std::string line = InColumns(mineLines[i], mineColumns, columns);
        const std::string key = KeyOf(line, keyFields);
        if (find(shippedRows, key) != nullptr) continue;
        const std::string* was = find(baseRows, key);
        if (was != nullptr && *was == line) {
            ++merge.removed;  // the last release's, which this one dropped
            continue;
        }
        if (was != nullptr) ++merge.kept;
        result.push_back(line);
    }
    for (const std::string& line : result) merge.bytes += line + "\r\n";
    merge.changed = merge.bytes != mine;
    return merge;
}

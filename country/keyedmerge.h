// The three-way merge of a file whose rows carry a stable key in their first fields (the
// traveller's rules and dose schedules by their first, the English texts by their first
// three): a new release's rows come in, the practitioner's
// edits and own rows stay. The header and the "#" lines (version, comments) are the
// release's. A row the practitioner changed is theirs, whatever the release did to it; one
// they removed stays removed; one the release dropped goes unless they changed it; one of
// their own, under a key no release had, stays, after the release's rows. Rows are compared
// and written under the release's header, through the column names, so that a release
// adding a column keeps the practitioner's rows (the new column empty) and brings the rest.
//
// Plain C++ on Windows-1252 bytes; lines end in CRLF in the result, whatever they ended in.
#pragma once

#include <string>
#include <string_view>

struct TKeyedMerge {
    std::string bytes;
    int added = 0;         // rows the release brings
    int updated = 0;       // rows the release changed, taken
    int kept = 0;          // rows the release changed or dropped, kept as the practitioner has them
    int removed = 0;       // rows of the last release it no longer has
    bool changed = false;  // bytes differ from mine
};

// base: the release last taken (empty when none was recorded); mine: the practitioner's
// file; shipped: the new release. The key is the first field.
TKeyedMerge MergeKeyedFiles(std::string_view base, std::string_view mine, std::string_view shipped);
// The same with a key of the first keyFields fields (1 or more).
TKeyedMerge MergeKeyedFilesBy(std::string_view base, std::string_view mine,
                              std::string_view shipped, int keyFields);

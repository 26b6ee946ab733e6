// The table of contents of a help file: its sitemap (.hhc), an HTML page of nested lists
// whose entries are <OBJECT type="text/sitemap"> elements with "Name" and "Local" params.
//
// ParseSitemap is a pure function of the text: no file, no state. It reads what help
// compilers write and what people write by hand: tags and attribute names in any case,
// spaces inside tags, values quoted either way or not at all, entities in values, lists
// left open at the end. Text that is no sitemap gives no entries; nothing is thrown.
#pragma once

#include <QString>
#include <vector>

struct TSitemapEntry {
    QString name;   // the "Name" param, entities decoded; empty when the entry has none
    QString local;  // the "Local" param as written ("page.html#part"); empty when none
    std::vector<TSitemapEntry> children;
};

// Returns the top-level entries of text, each with the entries of the lists under it.
// An entry belongs to the last entry one list level up, whether its list sits inside that
// entry's <LI> or follows it; with no entry there, to the nearest one further up, else to
// the top. An entry with neither Name nor Local is left out; of several params of the same
// name, the first counts. Objects of any other type (the site properties) are no entries.
std::vector<TSitemapEntry> ParseSitemap(const QString& text);

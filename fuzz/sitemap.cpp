// Reads arbitrary bytes as the help file's contents, decoded as UTF-8 and as Latin-1: the
// parser must come back, with only entries that have a name or a page, no more entries
// than there are object tags to hold them and no deeper than there are lists.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "platform/sitemap.h"

namespace {

// The nesting depth of entries, 0 for none.
int Depth(const std::vector<TSitemapEntry>& entries, std::size_t& count) {
    int deepest = 0;
    for (const TSitemapEntry& entry : entries) {
        if (entry.name.isEmpty() && entry.local.isEmpty()) std::abort();
        ++count;
        deepest = std::max(deepest, 1 + Depth(entry.children, count));
    }
    return deepest;
}

void Check(const QString& text) {
    std::size_t count = 0;
    const int depth = Depth(ParseSitemap(text), count);
    // Each entry takes an opening and a closing object tag; each level below the top, a list.
    const auto occurrences = [&text](const char16_t* word) {
        return static_cast<std::size_t>(text.count(QString::fromUtf16(word), Qt::CaseInsensitive));
    };
    if (2 * count > occurrences(u"object")) std::abort();
    if (depth > 1 && static_cast<std::size_t>(depth - 1) > occurrences(u"ul")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    Check(QString::fromUtf8(bytes, length));
    Check(QString::fromLatin1(bytes, length));
    return 0;
}

#include "platform/sitemap.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

// Returns the value of attribute key in the text of a tag, entities decoded.
QString Attribute(const QString& attributes, const QString& key) {
    static const QRegularExpression pair(
        QStringLiteral(R"re(([A-Za-z_:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
    for (auto it = pair.globalMatch(attributes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).compare(key, Qt::CaseInsensitive) != 0) continue;
        QString value = match.captured(2) + match.captured(3) + match.captured(4);
        if (value.contains(u'&')) value = QTextDocumentFragment::fromHtml(value).toPlainText();
        return value;
    }
    return {};
}

}  // namespace

std::vector<TSitemapEntry> ParseSitemap(const QString& text) {
    static const QRegularExpression tag(QStringLiteral(R"re(<\s*(/?)\s*([A-Za-z]+)([^>]*)>)re"));
    std::vector<TSitemapEntry> top;
    // The entries that can still take children, with their list levels, each deeper than
    // the one before. New entries go to the last one's children (or to top), a vector
    // none of the others lives in, so the pointers stay good.
    std::vector<std::pair<int, TSitemapEntry*>> open;
    int depth = 0;
    bool inEntry = false;
    TSitemapEntry entry;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool closing = !match.capturedView(1).isEmpty();
        const QString name = match.captured(2).toLower();
        if (name == QStringLiteral("ul")) {
            depth = closing ? std::max(0, depth - 1) : depth + 1;
        } else if (name == QStringLiteral("object") && !closing) {
            inEntry = Attribute(match.captured(3), QStringLiteral("type"))
                          .compare(QStringLiteral("text/sitemap"), Qt::CaseInsensitive) == 0;
            entry = {};
        } else if (name == QStringLiteral("param") && inEntry) {
            const QString attributes = match.captured(3);
            const QString param = Attribute(attributes, QStringLiteral("name")).toLower();
            if (param == QStringLiteral("name") && entry.name.isEmpty()) {
                entry.name = Attribute(attributes, QStringLiteral("value"));
            } else if (param == QStringLiteral("local") && entry.local.isEmpty()) {
                entry.local = Attribute(attributes, QStringLiteral("value"));
            }
        } else if (name == QStringLiteral("object") && closing && inEntry) {
            inEntry = false;
            if (entry.name.isEmpty() && entry.local.isEmpty()) continue;
            const int level = std::max(0, depth - 1);
            while (!open.empty() && open.back().first >= level) open.pop_back();
            std::vector<TSitemapEntry>& siblings =
                open.empty() ? top : open.back().second->children;
            siblings.push_back(std::move(entry));
            open.emplace_back(level, &siblings.back());
            entry = {};
        }
    }
    return top;
}

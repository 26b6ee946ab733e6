// A tooltip that never runs off the screen, for any text from a file or a user: rich text
// (so that the tooltip wraps at a line's width, about eighty characters), the text escaped
// (never taken for markup), its own line breaks kept, and a run of more than kRun
// characters without a blank (an address, a chain of references) given a break point.
#pragma once

#include <QString>

inline QString WrappedToolTip(const QString& plain) {
    constexpr int kRun = 40;
    if (plain.isEmpty()) return {};
    QString text;
    int run = 0;
    for (const QChar c : plain) {
        text += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= kRun) {
            text += QChar(0x200B);  // zero width space: a break point that shows nothing
            run = 0;
        }
    }
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

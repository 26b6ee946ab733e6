#include "app/sheet/sheetfreetext.h"

#include "app/sheet/freetexttexts.h"
#include "platform/language.h"
#include "platform/win1252.h"

QString SheetFreeText(const std::string& pays, const std::string& field, const std::string& text,
                      const TTranslation& say, const TEnglishTexts& english) {
    const QString written = win1252::ToUnicode(text).toHtmlEscaped();
    if (!say.English() || written.trimmed().isEmpty()) return written;
    if (const std::string* found = english.Find(pays, field, text))
        return win1252::ToUnicode(*found).toHtmlEscaped();
    return QStringLiteral("<span lang=\"fr\">%1</span> <i>%2</i>")
        .arg(written, say.Say(texts::kSheetInFrench).toHtmlEscaped());
}

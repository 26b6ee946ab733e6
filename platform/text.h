// Our own texts, as written in the sources, and the one way they become QStrings.
//
// The rule: every text of the program is French, defined once as a TText in the texts
// header of the folder that shows it (app/texts.h, about/abouttexts.h, the help viewer's
// texts), or here when several folders show it. The QT_TRANSLATE_NOOP around each lets
// lupdate keep the translations (translations/) up to date; Text() looks the translation
// up at run time. The type keeps our texts apart from the Windows-1252 bytes of the data,
// which go through platform/win1252.h instead.
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

// One of our texts: its French source, UTF-8, which is also its key in the translations.
struct TText {
    const char* source;
};

// The one context our translations are kept under.
inline constexpr char kTextContext[] = "Kelmorin";

// Returns text in the interface's language (the translation the application installed,
// see platform/language.h), or its French source where there is none.
QString Text(TText text);
// The same for a UTF-8 text of a library without Qt (a caption of the table, a system's
// reason): translated where app/librarytexts.h lists it, otherwise as it is.
QString Text(const char8_t* utf8);

// Returns the French source itself, whatever the interface's language.
inline QString SourceText(TText text) {
    return QString::fromUtf8(text.source);
}

// Text(text) as Windows-1252 bytes, for the places that keep texts as bytes (the table,
// the components' properties). Characters Windows-1252 lacks must not appear in our texts.
std::string TextBytes(TText text);

namespace texts {

// The notice line: the main window's hint and the About box's default notice.
inline constexpr TText kNotice{QT_TRANSLATE_NOOP("Kelmorin", "(c) 2026 Les Ateliers Kelmorin")};

}  // namespace texts

// Our own texts, as written in the sources, and the one way they become QStrings.
//
// The rule: every French text of the program is a UTF-8 literal (u8"...") defined once, in
// the texts header of the folder that shows it (app/texts.h, about/abouttexts.h, the help
// viewer's texts), or here when several folders show it. The char8_t type keeps them apart
// from the Windows-1252 bytes of the data, which go through platform/win1252.h instead.
#pragma once

#include <QString>
#include <string>

inline QString Text(const char8_t* utf8) {
    return QString::fromUtf8(utf8);
}

// The same text as Windows-1252 bytes, for the places that keep texts as bytes (the table,
// the components' properties). Characters Windows-1252 lacks must not appear in our texts.
std::string TextBytes(const char8_t* utf8);

namespace texts {

// The notice line: the main window's hint and the About box's default notice.
inline constexpr char8_t kNotice[] = u8"(c) 2026 Les Ateliers Kelmorin";

}  // namespace texts

#include "platform/text.h"

#include "platform/win1252.h"

std::string TextBytes(const char8_t* utf8) {
    // Our texts are written to fit the code page; one that does not is a fault to see.
    return win1252::FromUnicode(Text(utf8)).value();
}

#include "platform/text.h"

#include <QCoreApplication>

#include "platform/win1252.h"

QString Text(TText text) {
    return QCoreApplication::translate(kTextContext, text.source);
}

QString Text(const char8_t* utf8) {
    return QCoreApplication::translate(kTextContext, reinterpret_cast<const char*>(utf8));
}

std::string TextBytes(TText text) {
    // Our texts are written to fit the code page; one that does not is a fault to see.
    return win1252::FromUnicode(Text(text)).value();
}

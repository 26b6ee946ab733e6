#include "platform/systembeep.h"

#include <QApplication>
#include <utility>

namespace {

TSystemBeep::THook& Hook() {
    static TSystemBeep::THook hook;
    return hook;
}

}  // namespace

void TSystemBeep::Beep() {
    if (Hook()) {
        Hook()();
        return;
    }
    QApplication::beep();
}

void TSystemBeep::SetHook(THook hook) {
    Hook() = std::move(hook);
}

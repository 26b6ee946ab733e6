// The default system beep, behind one function so that tests can count beeps.
//
// Beep sounds QApplication::beep() unless a hook is set, in which case only the hook runs.
#pragma once

#include <functional>

class TSystemBeep {
public:
    using THook = std::function<void()>;

    static void Beep();
    // Routes every later Beep to hook; an empty hook sounds the real beep again.
    static void SetHook(THook hook);
};

// The About box's French texts, each defined once; Text() (platform/text.h) shows them. The
// notice line, shared with the main window, is texts::kNotice there.
#pragma once

#include "platform/text.h"

namespace abouttexts {

inline constexpr TText kCaption{QT_TRANSLATE_NOOP("Kelmorin", "A propos de...")};
inline constexpr TText kOk{QT_TRANSLATE_NOOP("Kelmorin", "OK")};
inline constexpr TText kPhysMem{QT_TRANSLATE_NOOP("Kelmorin", "Mémoire physique totale : ")};
inline constexpr TText kKo{QT_TRANSLATE_NOOP("Kelmorin", " Ko")};
inline constexpr TText kPhysRes{QT_TRANSLATE_NOOP("Kelmorin", "Ressources système      : ")};
inline constexpr TText kFree{QT_TRANSLATE_NOOP("Kelmorin", " libre.")};

}  // namespace abouttexts

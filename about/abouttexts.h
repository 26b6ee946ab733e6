// The About box's French texts, each defined once; Text() (platform/text.h) shows them. The
// notice line, shared with the main window, is texts::kNotice there.
#pragma once

#include "platform/text.h"

namespace abouttexts {

inline constexpr char8_t kCaption[] = u8"A propos de...";
inline constexpr char8_t kOk[] = u8"OK";
inline constexpr char8_t kPhysMem[] = u8"Mémoire physique totale : ";
inline constexpr char8_t kKo[] = u8" Ko";
inline constexpr char8_t kPhysRes[] = u8"Ressources système      : ";
inline constexpr char8_t kFree[] = u8" libre.";

}  // namespace abouttexts

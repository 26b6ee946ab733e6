// The texts that more than one quarter of the application shows, each defined once. As
// every text of ours, they are UTF-8 literals that Text() (platform/text.h) turns into what
// Qt shows; a message with a part of its own (a name, the system's reason) is a template
// whose %1, %2 are filled with QString::arg, never glued from pieces.
#pragma once

#include "app/version.h"
#include "platform/text.h"

namespace texts {

// "Kelmorin 1.0": the name and the project's version.
inline constexpr const auto& kTitle = version::kProgram;

// The title of a message that a file could not be read or written.
inline constexpr char8_t kFileErrorTitle[] = u8"Erreur de fichier";

// Start-up or the sheet command could not read the data file; %1 is the system's reason.
inline constexpr char8_t kDataReadError[] = u8"Impossible de lire le fichier Kelmorin.csv : %1";
inline constexpr char8_t kAttentionTitle[] = u8" Attention... ";
inline constexpr char8_t kCancelButton[] = u8"Annuler";

}  // namespace texts

// The texts of the view of every field of the shown destination (see app/texts.h for the
// rule).
#pragma once

#include "app/texts.h"

namespace texts {

inline constexpr TText kRowFieldColumn{QT_TRANSLATE_NOOP("Kelmorin", "Champ")};
inline constexpr TText kRowFrenchColumn{QT_TRANSLATE_NOOP("Kelmorin", "En français")};
inline constexpr TText kRowEnglishColumn{QT_TRANSLATE_NOOP("Kelmorin", "En anglais")};
inline constexpr TText kRowFieldsName{
    QT_TRANSLATE_NOOP("Kelmorin", "Tous les champs de la destination")};
// The window's title: %1 the destination.
inline constexpr TText kRowFieldsTitle{QT_TRANSLATE_NOOP("Kelmorin", "Provenance de %1")};

}  // namespace texts

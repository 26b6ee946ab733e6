// The French texts of the correction of a destination in place, and of the question asked
// before typed text is lost.
#pragma once

#include "app/texts.h"

namespace texts {

inline constexpr TText kCorrectItem{QT_TRANSLATE_NOOP("Kelmorin", "&Modifier la destination")};
inline constexpr TText kCorrectHint{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Corriger les conseils de la destination affichée, à sa place dans la table ; la table est "
    "enregistrée aussitôt.")};
inline constexpr TText kCorrectTitle{QT_TRANSLATE_NOOP("Kelmorin", "Modifier la destination")};
// %1 the destination.
inline constexpr TText kCorrectDestination{QT_TRANSLATE_NOOP("Kelmorin", "Destination : %1")};
inline constexpr TText kCorrectExplain{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Chaque valeur modifiée aura pour source « Saisie locale » à la date du jour ; les "
    "sources des autres valeurs et la note sont gardées.")};
inline constexpr TText kCorrectSave{QT_TRANSLATE_NOOP("Kelmorin", "&Enregistrer")};
// A field with a vocabulary, as a screen reader hears it: %1 its values.
inline constexpr TText kCorrectValues{QT_TRANSLATE_NOOP("Kelmorin", "Valeurs possibles : %1.")};
inline constexpr TText kCorrectFreeText{
    QT_TRANSLATE_NOOP("Kelmorin", "Texte libre pour la destination affichée.")};
// A value outside its field's vocabulary: %1 the value typed, %2 the field, %3 its values.
inline constexpr TText kCorrectRefused{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "« %1 » n'est pas une valeur du vocabulaire de %2 : rien n'est enregistré.\nValeurs "
    "possibles : %3.")};
// The same for a field left empty: %1 the field, %2 its values.
inline constexpr TText kCorrectEmpty{QT_TRANSLATE_NOOP(
    "Kelmorin", "%1 ne peut pas rester vide : rien n'est enregistré.\nValeurs possibles : %2.")};
inline constexpr TText kCorrectRefusedTitle{QT_TRANSLATE_NOOP("Kelmorin", "Valeur refusée")};
// What a screen reader hears once the row is rewritten.
inline constexpr TText kAnnounceCorrected{
    QT_TRANSLATE_NOOP("Kelmorin", "Destination modifiée et enregistrée. ")};

// Before a move, a search, quitting or closing would replace what was typed in the fields.
inline constexpr TText kAbandonTyped{
    QT_TRANSLATE_NOOP("Kelmorin", "Abandonner la saisie en cours ?")};
// Quitting with typed text and a change that no file holds: one question for both.
inline constexpr TText kQuitUnsavedTyped{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Abandonner la saisie en cours ?\n\nDes modifications de la table ne sont pas non plus "
    "enregistrées dans Kelmorin.csv : elles seront perdues en quittant.")};

}  // namespace texts

// The texts of our libraries without Qt that the program shows: the table's captions
// (country/table.cpp), the system's reasons for a failure (formats/reasons.cpp) and how a
// day is misread (country/profile.cpp). lupdate
// cannot see them there; listed here, they get their translation, and Text() finds it by
// their French. A test checks that the list follows the libraries.
#pragma once

#include "platform/text.h"

namespace texts {

inline constexpr TText kLibraryCaptions[] = {
    QT_TRANSLATE_NOOP("Kelmorin", "Fièvre jaune :"),
    QT_TRANSLATE_NOOP("Kelmorin", "D.T.Polio :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Hépatite A :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Hépatite B :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Typhoïde :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Rage :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Méningite A-C :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Enc. japonaise :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Enc. à tiques :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Choléra :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Paludisme :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Zones :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Zones de transmission"),
    QT_TRANSLATE_NOOP("Kelmorin", "Médicaments :"),
    QT_TRANSLATE_NOOP("Kelmorin", "Médicaments"),
    QT_TRANSLATE_NOOP("Kelmorin", "Destination"),
    QT_TRANSLATE_NOOP("Kelmorin", "Date de vérification"),
    QT_TRANSLATE_NOOP("Kelmorin", "Sources"),
    QT_TRANSLATE_NOOP("Kelmorin", "Note"),
    QT_TRANSLATE_NOOP("Kelmorin", "Fièvre jaune"),
    QT_TRANSLATE_NOOP("Kelmorin", "D.T.Polio"),
    QT_TRANSLATE_NOOP("Kelmorin", "Hépatite A"),
    QT_TRANSLATE_NOOP("Kelmorin", "Hépatite B"),
    QT_TRANSLATE_NOOP("Kelmorin", "Typhoïde"),
    QT_TRANSLATE_NOOP("Kelmorin", "Rage"),
    QT_TRANSLATE_NOOP("Kelmorin", "Méningite A-C"),
    QT_TRANSLATE_NOOP("Kelmorin", "Enc. japonaise"),
    QT_TRANSLATE_NOOP("Kelmorin", "Enc. à tiques"),
    QT_TRANSLATE_NOOP("Kelmorin", "Choléra"),
    QT_TRANSLATE_NOOP("Kelmorin", "Paludisme"),
    QT_TRANSLATE_NOOP("Kelmorin", "Zones"),
};

inline constexpr TText kLibraryReasons[] = {
    QT_TRANSLATE_NOOP("Kelmorin", "plus de place sur le disque"),
    QT_TRANSLATE_NOOP("Kelmorin", "quota d'espace disque dépassé"),
    QT_TRANSLATE_NOOP("Kelmorin", "permission refusée"),
    QT_TRANSLATE_NOOP("Kelmorin", "le disque est en lecture seule"),
    QT_TRANSLATE_NOOP("Kelmorin", "fichier ou dossier introuvable"),
    QT_TRANSLATE_NOOP("Kelmorin", "un élément du chemin n'est pas un dossier"),
    QT_TRANSLATE_NOOP("Kelmorin", "c'est un dossier"),
    QT_TRANSLATE_NOOP("Kelmorin", "fichier trop volumineux"),
    QT_TRANSLATE_NOOP("Kelmorin", "erreur d'entrée-sortie sur le disque"),
    QT_TRANSLATE_NOOP("Kelmorin", "trop de liens symboliques"),
    QT_TRANSLATE_NOOP("Kelmorin", "nom de fichier trop long"),
    QT_TRANSLATE_NOOP("Kelmorin", "mémoire insuffisante"),
    QT_TRANSLATE_NOOP("Kelmorin", "trop de fichiers ouverts"),
    QT_TRANSLATE_NOOP("Kelmorin", "ce n'est pas un fichier ordinaire (un tube ou un périphérique)"),
};

// How country/profile.cpp says a day it cannot read, after the day as typed.
inline constexpr TText kLibraryDayProblems[] = {
    QT_TRANSLATE_NOOP("Kelmorin", " : date attendue sous la forme AAAA-MM-JJ"),
    QT_TRANSLATE_NOOP("Kelmorin", " : ce mois n'existe pas"),
    QT_TRANSLATE_NOOP("Kelmorin", " : ce jour n'existe pas"),
};

}  // namespace texts

// The help viewer's own texts; Text() from platform/text.h turns them into what
// Qt shows. A "%1" stands for the name the sentence is about (QString::arg). The spaces
// inside the guillemets are no-break spaces.
#pragma once

#include "platform/text.h"

namespace helptexts {

// %1: the help file's name as the caller gave it.
inline constexpr TText kFileUnreadable{QT_TRANSLATE_NOOP(
    "Kelmorin", "Le fichier d'aide «\u00A0%1\u00A0» est introuvable ou illisible.")};
inline constexpr TText kNoPage{
    QT_TRANSLATE_NOOP("Kelmorin", "Le fichier d'aide «\u00A0%1\u00A0» ne contient aucune page.")};
// %1: the page's path inside the file ("/page.html").
inline constexpr TText kPageMissing{
    QT_TRANSLATE_NOOP("Kelmorin", "La page «\u00A0%1\u00A0» est absente du fichier d'aide.")};
// Followed by the help file's full path, under the sentences above.
inline constexpr TText kLocation{QT_TRANSLATE_NOOP("Kelmorin", "Emplacement : ")};

// The toolbar's buttons.
inline constexpr TText kBack{QT_TRANSLATE_NOOP("Kelmorin", "Précédent")};
inline constexpr TText kForward{QT_TRANSLATE_NOOP("Kelmorin", "Suivant")};
inline constexpr TText kHome{QT_TRANSLATE_NOOP("Kelmorin", "Accueil")};

// What a screen reader calls the window's parts.
inline constexpr TText kContentsName{QT_TRANSLATE_NOOP("Kelmorin", "Sommaire de l'aide")};
inline constexpr TText kPageName{QT_TRANSLATE_NOOP("Kelmorin", "Page de l'aide")};
inline constexpr TText kToolsName{QT_TRANSLATE_NOOP("Kelmorin", "Navigation")};

}  // namespace helptexts

// The command line: what the arguments ask for, read before any window or application
// object exists, so that --help and --version work without a display. Pure functions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QLocale>

#include "country/profile.h"
#include "platform/language.h"

struct TCommandLine {
    enum class TAction { Run, Help, Version, Sheet, Error };
    TAction action = TAction::Run;
    // For Error: what was wrong, in the parse's language (UTF-8), without the program's name.
    std::string error;
    // For Sheet: the destinations as typed, in order, and the PDF file to write.
    std::vector<std::string> names;
    std::string pdf;
    // For Sheet: who travels and when, when any of its options was given.
    std::optional<TProfile> profile;
    // For Sheet: the traveller's language (--langue fr|en), French unless asked.
    QLocale::Language sheetLanguage = QLocale::French;
    // For Sheet: where the journey starts as typed (--depuis PAYS); empty for mainland France.
    std::string origin = {};
};

// Returns what arguments (argv without the program's name) ask for. Every argument is
// checked first: an unknown option or any other argument gives Error, and so do --fiche
// without a name, --pdf without a file, one without the other. Otherwise the first of
// --help (-h) and --version decides; then --fiche NAME... --pdf FILE gives Sheet; none
// gives Run. The traveller's options (--naissance DATE, --grossesse, --allaitement,
// --immunodepression, --poids KG, --duree JOURS, --depart DATE) and --depuis PAYS go with
// --fiche, anywhere after it; an impossible date, a birth after today, a departure before
// today, a stay that is not a number of days, a weight that is not one in kg or an option
// given twice gives Error naming the option.
// --langue fr|en, with --fiche, says the sheet's language. Errors are worded in say's language.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments, const TDay& today,
                              const TTranslation& say = TTranslation());
// The same on the computer's local date.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                              const TTranslation& say = TTranslation());

// What to print, UTF-8, each ending with a newline: the help for --help, the name and
// version for --version, the lines for an Error (its message and where to find help), and
// the line for output that could not be written (the system's reason for errno error).
// The texts are in say's language.
std::string HelpText(const TTranslation& say = TTranslation());
std::string VersionText();
std::string ErrorText(const std::string& error, const TTranslation& say = TTranslation());
std::string WriteErrorText(int error, const TTranslation& say = TTranslation());

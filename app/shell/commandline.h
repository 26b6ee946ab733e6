// The command line: what the arguments ask for, read before any window or application
// object exists, so that --help and --version work without a display. Pure functions.
#pragma once

#include <string>
#include <vector>

struct TCommandLine {
    enum class TAction { Run, Help, Version, Sheet, Error };
    TAction action = TAction::Run;
    // For Error: what was wrong, in French (UTF-8), without the program's name.
    std::string error;
    // For Sheet: the destinations as typed, in order, and the PDF file to write.
    std::vector<std::string> names;
    std::string pdf;
};

// Returns what arguments (argv without the program's name) ask for. Every argument is
// checked first: an unknown option or any other argument gives Error, and so do --fiche
// without a name, --pdf without a file, one without the other. Otherwise the first of
// --help (-h) and --version decides; then --fiche NAME... --pdf FILE gives Sheet; none
// gives Run.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What to print, UTF-8, each ending with a newline: the help for --help, the name and
// version for --version, the lines for an Error (its message and where to find help), and
// the line for output that could not be written (the system's reason for errno error).
std::string HelpText();
std::string VersionText();
std::string ErrorText(const std::string& error);
std::string WriteErrorText(int error);

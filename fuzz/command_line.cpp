// Reads arbitrary bytes as a command line, one argument between zero bytes, and checks what
// the command line's header promises: what an Error, a Sheet, --help and --version carry,
// that every argument is checked before --help or --version decides, and that a Sheet reads
// back the same when written plainly.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/commandline.h"

namespace {

using TAction = TCommandLine::TAction;

bool Has(const std::vector<std::string>& arguments, const char* argument) {
    return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

std::vector<std::string> With(const char* first, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{first};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

// Whether values stand right after some argument option (a file may be named like an
// option, so not necessarily the first one).
bool Follows(const std::vector<std::string>& arguments, const char* option,
             const std::vector<std::string>& values) {
    for (std::size_t i = 0; i + values.size() < arguments.size(); ++i) {
        if (arguments[i] == option &&
            std::equal(values.begin(), values.end(), arguments.begin() + i + 1)) {
            return true;
        }
    }
    return false;
}

void ExpectTextEndsLine(const std::string& text) {
    if (text.empty() || text.back() != '\n') std::abort();
}

void ExpectSheet(const TCommandLine& line, const std::vector<std::string>& names,
                 const std::string& pdf) {
    if (line.action != TAction::Sheet || line.names != names || line.pdf != pdf) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    const char* bytes = reinterpret_cast<const char*>(data);
    for (std::size_t start = 0; start < size;) {
        std::size_t end = start;
        while (end < size && bytes[end] != '\0') ++end;
        arguments.emplace_back(bytes + start, end - start);
        start = end + 1;
    }

    const TCommandLine line = ParseCommandLine(arguments);
    if (line.action == TAction::Error) {
        if (line.error.empty() || !line.names.empty() || !line.pdf.empty()) std::abort();
        const std::string text = ErrorText(line.error);
        ExpectTextEndsLine(text);
        if (text.find(line.error) == std::string::npos) std::abort();
    } else if (!line.error.empty()) {
        std::abort();
    }

    switch (line.action) {
        case TAction::Run:
            // Any argument but the end of options asks for something or is wrong.
            if (!arguments.empty() && arguments != std::vector<std::string>{"--"}) std::abort();
            break;
        case TAction::Help:
            if (!Has(arguments, "--help") && !Has(arguments, "-h")) std::abort();
            break;
        case TAction::Version:
            if (!Has(arguments, "--version")) std::abort();
            break;
        case TAction::Sheet: {
            if (line.names.empty() || line.pdf.empty()) std::abort();
            for (const std::string& name : line.names) {
                if (name.empty() || name[0] == '-') std::abort();
            }
            // The names follow --fiche in the order given, the file follows --pdf.
            if (!Follows(arguments, "--fiche", line.names) ||
                !Follows(arguments, "--pdf", {line.pdf})) {
                std::abort();
            }
            std::vector<std::string> plain{"--fiche"};
            plain.insert(plain.end(), line.names.begin(), line.names.end());
            plain.insert(plain.end(), {"--pdf", line.pdf});
            ExpectSheet(ParseCommandLine(plain), line.names, line.pdf);
            std::vector<std::string> pdfFirst{"--pdf", line.pdf, "--fiche"};
            pdfFirst.insert(pdfFirst.end(), line.names.begin(), line.names.end());
            ExpectSheet(ParseCommandLine(pdfFirst), line.names, line.pdf);
            break;
        }
        case TAction::Error:
            break;
    }

    // Every argument is checked first: --help or --version in front decides only for a
    // line that is right, and leaves the error of one that is not as it was.
    const std::pair<const char*, TAction> deciders[] = {
        {"--help", TAction::Help}, {"-h", TAction::Help}, {"--version", TAction::Version}};
    for (const auto& [first, decides] : deciders) {
        const TCommandLine again = ParseCommandLine(With(first, arguments));
        if (line.action == TAction::Error) {
            if (again.action != TAction::Error || again.error != line.error) std::abort();
        } else if (again.action != decides) {
            std::abort();
        }
    }

    ExpectTextEndsLine(HelpText());
    ExpectTextEndsLine(VersionText());
    ExpectTextEndsLine(WriteErrorText(static_cast<int>(size % 200)));
    return 0;
}

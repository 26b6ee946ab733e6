#include "app/commandline.h"

#include <cstring>

#include "app/version.h"

namespace {

// These texts go to a terminal as UTF-8 and never through Qt, so they stay here rather
// than with the window's texts.
constexpr char8_t kUnknownOption[] = u8"option inconnue « ";
constexpr char8_t kUnexpectedArgument[] = u8"argument inattendu « ";
constexpr char8_t kQuoteEnd[] = u8" »";
constexpr char8_t kWriteError[] = u8"kelmorin : erreur d'écriture : ";
constexpr char8_t kTryHelp[] = u8"Essayez « kelmorin --help » pour plus d'informations.\n";
constexpr char8_t kHelp[] =
    u8"Utilisation : kelmorin [OPTION]\n"
    u8"Vaccinations conseillées au voyageur, pays par pays.\n"
    u8"\n"
    u8"Sans option, ouvre la fenêtre de Kelmorin dans le dossier de données de\n"
    u8"l'utilisateur, $XDG_DATA_HOME/kelmorin (par défaut ~/.local/share/kelmorin),\n"
    u8"rempli au premier lancement avec la table livrée.\n"
    u8"\n"
    u8"Options :\n"
    u8"  -h, --help     affiche cette aide et termine\n"
    u8"      --version  affiche la version et termine\n"
    u8"\n"
    u8"Code de sortie : 0 si tout va bien, 1 sans affichage pour la fenêtre ou si une\n"
    u8"écriture échoue, 2 pour une option ou un argument incorrect.\n"
    u8"Voir aussi : man kelmorin\n";

std::string Bytes(const char8_t* utf8) {
    return reinterpret_cast<const char*>(utf8);
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine result;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        TCommandLine::TAction action;
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            action = TCommandLine::TAction::Help;
        } else if (!optionsEnded && argument == "--version") {
            action = TCommandLine::TAction::Version;
        } else {
            const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
            return {
                TCommandLine::TAction::Error,
                Bytes(option ? kUnknownOption : kUnexpectedArgument) + argument + Bytes(kQuoteEnd)};
        }
        if (result.action == TCommandLine::TAction::Run) result.action = action;
    }
    return result;
}

std::string HelpText() {
    return Bytes(kHelp);
}

std::string VersionText() {
    return Bytes(version::kProgram) + '\n';
}

std::string ErrorText(const std::string& error) {
    return "kelmorin : " + error + '\n' + Bytes(kTryHelp);
}

std::string WriteErrorText(int error) {
    return Bytes(kWriteError) + std::strerror(error) + '\n';
}

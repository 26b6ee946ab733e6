#include "app/shell/commandline.h"

#include <cstring>

#include "app/version.h"

namespace {

// These texts go to a terminal as UTF-8 and never through Qt, so they stay here rather
// than with the window's texts.
constexpr char8_t kUnknownOption[] = u8"option inconnue « ";
constexpr char8_t kUnexpectedArgument[] = u8"argument inattendu « ";
constexpr char8_t kQuoteEnd[] = u8" »";
constexpr char8_t kWriteError[] = u8"kelmorin : erreur d'écriture : ";
constexpr char8_t kSheetWithoutName[] = u8"--fiche sans nom de destination";
constexpr char8_t kPdfWithoutFile[] = u8"--pdf sans nom de fichier";
constexpr char8_t kSheetWithoutPdf[] = u8"--fiche demande --pdf FICHIER";
constexpr char8_t kPdfWithoutSheet[] = u8"--pdf va avec --fiche NOM...";
constexpr char8_t kTryHelp[] = u8"Essayez « kelmorin --help » pour plus d'informations.\n";
constexpr char8_t kHelp[] =
    u8"Utilisation : kelmorin [OPTION]\n"
    u8"        ou : kelmorin --fiche NOM... --pdf FICHIER\n"
    u8"Vaccinations conseillées au voyageur, pays par pays.\n"
    u8"\n"
    u8"Sans option, ouvre la fenêtre de Kelmorin dans le dossier de données de\n"
    u8"l'utilisateur, $XDG_DATA_HOME/kelmorin (par défaut ~/.local/share/kelmorin),\n"
    u8"rempli au premier lancement avec la table livrée.\n"
    u8"\n"
    u8"Options :\n"
    u8"  -h, --help     affiche cette aide et termine\n"
    u8"      --version  affiche la version et termine\n"
    u8"      --fiche NOM...\n"
    u8"                 écrit la fiche du voyageur pour ces destinations, dans cet ordre,\n"
    u8"                 sans ouvrir de fenêtre ; les noms sont trouvés comme par la\n"
    u8"                 recherche (accents, majuscules, autres noms, codes ISO)\n"
    u8"      --pdf FICHIER\n"
    u8"                 le fichier PDF où écrire la fiche (avec --fiche)\n"
    u8"\n"
    u8"Exemple : kelmorin --fiche PEROU BRESIL --pdf fiche.pdf\n"
    u8"\n"
    u8"Code de sortie : 0 si tout va bien, 1 sans affichage pour la fenêtre, si la table\n"
    u8"ne peut pas être lue ou si une écriture échoue, 2 pour une option ou un argument\n"
    u8"incorrect ou un nom de destination introuvable (les noms proches sont proposés).\n"
    u8"Voir aussi : man kelmorin\n";

std::string Bytes(const char8_t* utf8) {
    return reinterpret_cast<const char*>(utf8);
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine result;
    const auto error = [](const std::string& what) {
        return TCommandLine{TCommandLine::TAction::Error, what, {}, {}};
    };
    bool optionsEnded = false;
    bool sheet = false;
    bool pdf = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        TCommandLine::TAction action = TCommandLine::TAction::Run;
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            action = TCommandLine::TAction::Help;
        } else if (!optionsEnded && argument == "--version") {
            action = TCommandLine::TAction::Version;
        } else if (!optionsEnded && argument == "--fiche" && !sheet) {
            // The names run to the next option; no destination's name starts with "-".
            sheet = true;
            while (i + 1 < arguments.size() && !arguments[i + 1].empty() &&
                   arguments[i + 1][0] != '-') {
                result.names.push_back(arguments[++i]);
            }
            if (result.names.empty()) return error(Bytes(kSheetWithoutName));
        } else if (!optionsEnded && argument == "--pdf" && !pdf) {
            pdf = true;
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return error(Bytes(kPdfWithoutFile));
            result.pdf = arguments[++i];
        } else {
            const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
            return error(Bytes(option ? kUnknownOption : kUnexpectedArgument) + argument +
                         Bytes(kQuoteEnd));
        }
        if (result.action == TCommandLine::TAction::Run) result.action = action;
    }
    if (sheet && !pdf) return error(Bytes(kSheetWithoutPdf));
    if (pdf && !sheet) return error(Bytes(kPdfWithoutSheet));
    if (sheet && result.action == TCommandLine::TAction::Run) {
        result.action = TCommandLine::TAction::Sheet;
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

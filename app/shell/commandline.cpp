#include "app/shell/commandline.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include <QString>

#include "app/version.h"

namespace {

// These texts go to a terminal, in the language of the user's locale; a part of their own
// (%1, %2) is an argument as typed.
constexpr TText kUnknownOption{QT_TRANSLATE_NOOP("Kelmorin", "option inconnue « %1 »")};
constexpr TText kUnexpectedArgument{QT_TRANSLATE_NOOP("Kelmorin", "argument inattendu « %1 »")};
constexpr TText kWriteError{QT_TRANSLATE_NOOP("Kelmorin", "kelmorin : erreur d'écriture : %1\n")};
constexpr TText kSheetWithoutName{QT_TRANSLATE_NOOP("Kelmorin", "--fiche sans nom de destination")};
constexpr TText kPdfWithoutFile{QT_TRANSLATE_NOOP("Kelmorin", "--pdf sans nom de fichier")};
constexpr TText kSheetWithoutPdf{QT_TRANSLATE_NOOP("Kelmorin", "--fiche demande --pdf FICHIER")};
constexpr TText kPdfWithoutSheet{QT_TRANSLATE_NOOP("Kelmorin", "--pdf va avec --fiche NOM...")};
constexpr TText kProfileWithoutSheet{QT_TRANSLATE_NOOP("Kelmorin", "%1 va avec --fiche NOM...")};
constexpr TText kGivenTwice{QT_TRANSLATE_NOOP("Kelmorin", "%1 donnée deux fois")};
constexpr TText kWithoutValue{QT_TRANSLATE_NOOP("Kelmorin", "%1 sans valeur")};
constexpr TText kBadDay{QT_TRANSLATE_NOOP("Kelmorin", "%1 : %2")};
constexpr TText kBirthAfterToday{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 : une naissance après aujourd'hui")};
constexpr TText kDepartureBeforeToday{QT_TRANSLATE_NOOP("Kelmorin", "%1 : un départ déjà passé")};
constexpr TText kNotDays{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 : « %2 » n'est pas un nombre de jours (de 1 à 3650)")};
constexpr TText kNotWeight{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 : « %2 » n'est pas un poids en kilogrammes (de 1 à 300)")};
constexpr TText kNotALanguage{
    QT_TRANSLATE_NOOP("Kelmorin", "%1 : « %2 » n'est pas une langue de la fiche (fr ou en)")};
constexpr TText kErrorLine{QT_TRANSLATE_NOOP("Kelmorin", "kelmorin : %1\n")};
constexpr TText kTryHelp{
    QT_TRANSLATE_NOOP("Kelmorin", "Essayez « kelmorin --help » pour plus d'informations.\n")};
constexpr TText kHelp{QT_TRANSLATE_NOOP(
    "Kelmorin",
    "Utilisation : kelmorin [OPTION]\n"
    "        ou : kelmorin --fiche NOM... --pdf FICHIER\n"
    "Vaccinations conseillées au voyageur, pays par pays.\n"
    "\n"
    "Sans option, ouvre la fenêtre de Kelmorin dans le dossier de données de\n"
    "l'utilisateur, $XDG_DATA_HOME/kelmorin (par défaut ~/.local/share/kelmorin),\n"
    "rempli au premier lancement avec la table livrée.\n"
    "\n"
    "Options :\n"
    "  -h, --help     affiche cette aide et termine\n"
    "      --version  affiche la version et termine\n"
    "      --fiche NOM...\n"
    "                 écrit la fiche du voyageur pour ces destinations, dans cet ordre,\n"
    "                 sans ouvrir de fenêtre ; les noms sont trouvés comme par la\n"
    "                 recherche (accents, majuscules, autres noms, codes ISO)\n"
    "      --pdf FICHIER\n"
    "                 le fichier PDF où écrire la fiche (avec --fiche)\n"
    "\n"
    "Le voyageur, avec --fiche (rien n'en est gardé ailleurs que sur la fiche) :\n"
    "      --naissance AAAA-MM-JJ   date de naissance\n"
    "      --grossesse              grossesse en cours\n"
    "      --allaitement            allaitement\n"
    "      --immunodepression       immunité affaiblie (maladie ou traitement)\n"
    "      --poids KG               poids en kilogrammes (médicaments de l'enfant)\n"
    "      --duree JOURS            durée du séjour\n"
    "      --depart AAAA-MM-JJ      date du départ : calendrier des doses\n"
    "      --depuis PAYS            pays d'où part le voyage (France métropolitaine par\n"
    "                               défaut) : il compte pour le certificat de fièvre jaune\n"
    "      --langue fr|en           langue de la fiche : français (par défaut) ou anglais\n"
    "\n"
    "Exemple : kelmorin --fiche PEROU BRESIL --pdf fiche.pdf --naissance 1956-04-02\n"
    "\n"
    "Code de sortie : 0 si tout va bien, 1 sans affichage pour la fenêtre, si la table\n"
    "ne peut pas être lue ou si une écriture échoue, 2 pour une option ou un argument\n"
    "incorrect ou un nom de destination introuvable (les noms proches sont proposés).\n"
    "Voir aussi : man kelmorin\n")};

// An argument as typed, in a message.
QString Typed(const std::string& argument) {
    return QString::fromLocal8Bit(argument);
}

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// A day as typed and why it is none, in say's language.
QString DayProblem(const std::string& value, TDayProblem problem, const TTranslation& say) {
    return Typed(value).trimmed() + say.Say(TText{DayProblemText(problem)});
}

bool IsProfileOption(const std::string& argument) {
    for (const char* option : {"--naissance", "--grossesse", "--allaitement", "--immunodepression",
                               "--poids", "--duree", "--depart", "--depuis", "--langue"}) {
        if (argument == option) return true;
    }
    return false;
}

// A stay in days: digits only, from 1 to ten years.
std::optional<int> Days(const std::string& text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int days = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        days = days * 10 + (c - '0');
    }
    if (days < 1 || days > 3650) return std::nullopt;
    return days;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments, const TTranslation& say) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ParseCommandLine(arguments, TDay{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                            say);
}

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments, const TDay& today,
                              const TTranslation& say) {
    TCommandLine result;
    const auto error = [](const QString& what) {
        return TCommandLine{TCommandLine::TAction::Error, Utf8(what), {}, {}, {}};
    };
    bool optionsEnded = false;
    std::vector<std::string> profileOptions;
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
            if (result.names.empty()) return error(say.Say(kSheetWithoutName));
        } else if (!optionsEnded && argument == "--pdf" && !pdf) {
            pdf = true;
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return error(say.Say(kPdfWithoutFile));
            result.pdf = arguments[++i];
        } else if (!optionsEnded && IsProfileOption(argument)) {
            if (std::find(profileOptions.begin(), profileOptions.end(), argument) !=
                profileOptions.end())
                return error(say.Say(kGivenTwice).arg(Typed(argument)));
            profileOptions.push_back(argument);
            if (argument == "--langue") {
                if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                    return error(say.Say(kWithoutValue).arg(Typed(argument)));
                const std::string& value = arguments[++i];
                if (value != "fr" && value != "en")
                    return error(say.Say(kNotALanguage).arg(Typed(argument), Typed(value)));
                result.sheetLanguage = value == "en" ? QLocale::English : QLocale::French;
                continue;
            }
            if (argument == "--depuis") {
                if (i + 1 >= arguments.size() || arguments[i + 1].empty() ||
                    arguments[i + 1][0] == '-')
                    return error(say.Say(kWithoutValue).arg(Typed(argument)));
                result.origin = arguments[++i];
                continue;
            }
            TProfile& profile = result.profile ? *result.profile : result.profile.emplace();
            if (argument == "--grossesse") {
                profile.pregnant = true;
            } else if (argument == "--allaitement") {
                profile.breastfeeding = true;
            } else if (argument == "--immunodepression") {
                profile.weakImmunity = true;
            } else {
                if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                    return error(say.Say(kWithoutValue).arg(Typed(argument)));
                const std::string& value = arguments[++i];
                if (argument == "--poids") {
                    const std::optional<int> weight = ParseWeight(value);
                    if (!weight)
                        return error(say.Say(kNotWeight).arg(Typed(argument), Typed(value)));
                    profile.weightKg = weight;
                } else if (argument == "--duree") {
                    const std::optional<int> days = Days(value);
                    if (!days) return error(say.Say(kNotDays).arg(Typed(argument), Typed(value)));
                    profile.stayDays = days;
                } else {
                    TDayProblem problem{};
                    const std::optional<TDay> day = ParseProfileDay(value, problem);
                    if (!day)
                        return error(
                            say.Say(kBadDay).arg(Typed(argument), DayProblem(value, problem, say)));
                    if (argument == "--naissance") {
                        if (today < *day)
                            return error(say.Say(kBirthAfterToday).arg(Typed(argument)));
                        profile.birth = day;
                    } else {
                        if (*day < today)
                            return error(say.Say(kDepartureBeforeToday).arg(Typed(argument)));
                        profile.departure = day;
                    }
                }
            }
        } else {
            const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
            return error(
                say.Say(option ? kUnknownOption : kUnexpectedArgument).arg(Typed(argument)));
        }
        if (result.action == TCommandLine::TAction::Run) result.action = action;
    }
    if (!sheet && !profileOptions.empty())
        return error(say.Say(kProfileWithoutSheet).arg(Typed(profileOptions.front())));
    if (sheet && !pdf) return error(say.Say(kSheetWithoutPdf));
    if (pdf && !sheet) return error(say.Say(kPdfWithoutSheet));
    if (sheet && result.action == TCommandLine::TAction::Run) {
        result.action = TCommandLine::TAction::Sheet;
    }
    return result;
}

std::string HelpText(const TTranslation& say) {
    return Utf8(say.Say(kHelp));
}

std::string VersionText() {
    return reinterpret_cast<const char*>(version::kProgram) + std::string("\n");
}

std::string ErrorText(const std::string& error, const TTranslation& say) {
    return Utf8(say.Say(kErrorLine).arg(QString::fromStdString(error)) + say.Say(kTryHelp));
}

std::string WriteErrorText(int error, const TTranslation& say) {
    return Utf8(say.Say(kWriteError).arg(QString::fromLocal8Bit(std::strerror(error))));
}

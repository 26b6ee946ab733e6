#include "app/shell/commandline.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

struct TCase {
    std::vector<std::string> arguments;
    TAction action;
    std::string error;
};

// Names a case by its arguments in ctest's list.
void PrintTo(const TCase& c, std::ostream* out) {
    *out << '[';
    for (const std::string& argument : c.arguments) *out << " '" << argument << "'";
    *out << " ]";
}

class CommandLineTest : public testing::TestWithParam<TCase> {};

TEST_P(CommandLineTest, Parses) {
    const TCase& expected = GetParam();
    const TCommandLine parsed = ParseCommandLine(expected.arguments);
    EXPECT_EQ(parsed.action, expected.action);
    EXPECT_EQ(parsed.error, expected.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(
        TCase{{}, TAction::Run, ""}, TCase{{"--help"}, TAction::Help, ""},
        TCase{{"-h"}, TAction::Help, ""}, TCase{{"--version"}, TAction::Version, ""},
        // The first of the two decides; repeating one changes nothing.
        TCase{{"--version", "--help"}, TAction::Version, ""},
        TCase{{"--help", "--version", "--help"}, TAction::Help, ""},
        // Every argument is checked before anything is done.
        TCase{{"--bogus"}, TAction::Error, "option inconnue « --bogus »"},
        TCase{{"--help", "--bogus"}, TAction::Error, "option inconnue « --bogus »"},
        TCase{{"--help=yes"}, TAction::Error, "option inconnue « --help=yes »"},
        TCase{{"-hv"}, TAction::Error, "option inconnue « -hv »"},
        TCase{{"-version"}, TAction::Error, "option inconnue « -version »"},
        TCase{{"Pérou"}, TAction::Error, "argument inattendu « Pérou »"},
        TCase{{"-"}, TAction::Error, "argument inattendu « - »"},
        TCase{{""}, TAction::Error, "argument inattendu «  »"},
        // After "--" nothing is an option.
        TCase{{"--"}, TAction::Run, ""},
        TCase{{"--", "--help"}, TAction::Error, "argument inattendu « --help »"},
        TCase{{"--version", "--", "x"}, TAction::Error, "argument inattendu « x »"},
        TCase{{"--fiche", "PEROU", "BRESIL", "--pdf", "f.pdf"}, TAction::Sheet, ""},
        TCase{{"--pdf", "f.pdf", "--fiche", "Côte d'Ivoire"}, TAction::Sheet, ""},
        TCase{{"--fiche", "--pdf", "f.pdf"}, TAction::Error, "--fiche sans nom de destination"},
        TCase{{"--fiche", "PEROU", "--pdf"}, TAction::Error, "--pdf sans nom de fichier"},
        TCase{{"--fiche", "PEROU"}, TAction::Error, "--fiche demande --pdf FICHIER"},
        TCase{{"--pdf", "f.pdf"}, TAction::Error, "--pdf va avec --fiche NOM..."},
        TCase{{"--fiche", "A", "--pdf", "f", "--fiche", "B"},
              TAction::Error,
              "option inconnue « --fiche »"},
        TCase{{"--fiche", "A", "--pdf", "f", "x"}, TAction::Error, "argument inattendu « x »"},
        TCase{{"--fiche", "A", "--pdf", "f", "--version"}, TAction::Version, ""},
        // The traveller, after the names or the file; a bad value names its option.
        TCase{{"--fiche", "A", "--grossesse", "--pdf", "f", "--depart", "2999-01-31"},
              TAction::Sheet,
              ""},
        TCase{{"--fiche", "A", "--pdf", "f", "--naissance", "2025-02-30"},
              TAction::Error,
              "--naissance : 2025-02-30 : ce jour n'existe pas"},
        TCase{{"--fiche", "A", "--pdf", "f", "--naissance", "02/03/2020"},
              TAction::Error,
              "--naissance : 02/03/2020 : date attendue sous la forme AAAA-MM-JJ"},
        TCase{{"--fiche", "A", "--pdf", "f", "--naissance", "2999-01-01"},
              TAction::Error,
              "--naissance : une naissance après aujourd'hui"},
        TCase{{"--fiche", "A", "--pdf", "f", "--depart", "2000-01-01"},
              TAction::Error,
              "--depart : un départ déjà passé"},
        TCase{{"--fiche", "A", "--pdf", "f", "--depart"}, TAction::Error, "--depart sans valeur"},
        TCase{{"--fiche", "A", "--pdf", "f", "--duree", "3 mois"},
              TAction::Error,
              "--duree : « 3 mois » n'est pas un nombre de jours (de 1 à 3650)"},
        TCase{{"--fiche", "A", "--pdf", "f", "--duree", "0"},
              TAction::Error,
              "--duree : « 0 » n'est pas un nombre de jours (de 1 à 3650)"},
        TCase{{"--fiche", "A", "--pdf", "f", "--poids", "12,5"},
              TAction::Error,
              "--poids : « 12,5 » n'est pas un poids en kilogrammes (de 1 à 300)"},
        TCase{{"--fiche", "A", "--pdf", "f", "--poids", "0"},
              TAction::Error,
              "--poids : « 0 » n'est pas un poids en kilogrammes (de 1 à 300)"},
        TCase{{"--fiche", "A", "--pdf", "f", "--depuis"}, TAction::Error, "--depuis sans valeur"},
        TCase{{"--fiche", "A", "--pdf", "f", "--depuis", "--grossesse"},
              TAction::Error,
              "--depuis sans valeur"},
        TCase{{"--depuis", "KENYA"}, TAction::Error, "--depuis va avec --fiche NOM..."},
        TCase{{"--fiche", "A", "--pdf", "f", "--allaitement", "--allaitement"},
              TAction::Error,
              "--allaitement donnée deux fois"},
        TCase{{"--grossesse"}, TAction::Error, "--grossesse va avec --fiche NOM..."}));

TEST(CommandLine, ProfileHoldsWhatWasGiven) {
    EXPECT_FALSE(ParseCommandLine({"--fiche", "A", "--pdf", "f"}).profile);
    const TCommandLine parsed =
        ParseCommandLine({"--fiche", "PEROU", "--naissance", "1956-04-02", "--immunodepression",
                          "--duree", "21", "--pdf", "f", "--depart", "2027-01-10"},
                         TDay{2026, 12, 16});
    ASSERT_TRUE(parsed.profile);
    EXPECT_EQ(parsed.names, std::vector<std::string>{"PEROU"});
    EXPECT_EQ(parsed.profile->birth, (TDay{1956, 4, 2}));
    EXPECT_TRUE(parsed.profile->weakImmunity);
    EXPECT_FALSE(parsed.profile->pregnant);
    EXPECT_EQ(parsed.profile->stayDays, 21);
    EXPECT_EQ(parsed.profile->departure, (TDay{2027, 1, 10}));
    EXPECT_FALSE(parsed.profile->weightKg);
    EXPECT_TRUE(parsed.origin.empty());
    // The weight belongs to the traveller; where the journey starts is the sheet's.
    const TCommandLine child = ParseCommandLine(
        {"--fiche", "KENYA", "--pdf", "f", "--poids", "18", "--depuis", "Côte d'Ivoire"});
    ASSERT_TRUE(child.profile);
    EXPECT_EQ(child.profile->weightKg, 18);
    EXPECT_EQ(child.origin, "Côte d'Ivoire");
    EXPECT_FALSE(ParseCommandLine({"--fiche", "KENYA", "--pdf", "f", "--depuis", "MALI"}).profile);
    // Leaving today is not in the past.
    EXPECT_EQ(ParseCommandLine({"--fiche", "A", "--pdf", "f", "--depart", "2026-12-16"},
                               TDay{2026, 12, 16})
                  .action,
              TAction::Sheet);
}

TEST(CommandLine, SheetKeepsTheNamesInOrder) {
    const TCommandLine parsed =
        ParseCommandLine({"--fiche", "PEROU", "Côte d'Ivoire", "usa", "--pdf", "/tmp/f.pdf"});
    EXPECT_EQ(parsed.names, (std::vector<std::string>{"PEROU", "Côte d'Ivoire", "usa"}));
    EXPECT_EQ(parsed.pdf, "/tmp/f.pdf");
}

TEST(CommandLineTexts, HelpNamesEveryOptionAndErrorsPointToIt) {
    const std::string help = HelpText();
    for (const char* option : {"-h,", "--help", "--version", "--fiche NOM...", "--pdf FICHIER",
                               "--naissance AAAA-MM-JJ", "--grossesse", "--allaitement",
                               "--immunodepression", "--poids KG", "--duree JOURS",
                               "--depart AAAA-MM-JJ", "--depuis PAYS"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(help.back(), '\n');
    EXPECT_EQ(ErrorText("option inconnue « -x »"),
              "kelmorin : option inconnue « -x »\n"
              "Essayez « kelmorin --help » pour plus d'informations.\n");
}

}  // namespace

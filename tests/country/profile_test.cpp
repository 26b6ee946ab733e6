// The rules and schedules that depend on the traveller, as read: the shipped files whole,
// a damaged line named and skipped, older headers still read, the columns by their names;
// and the traveller's days, weight and birth years. What they decide is consultation_test's.
#include "country/profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

namespace {

const TDay kToday{2026, 12, 16};

std::string Shipped(const std::string& name) {
    std::ifstream in(std::string(KELMORIN_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const TRules& ShippedRules() {
    static const TRules rules = ParseRules(Shipped(kRulesFile));
    return rules;
}
const TSchedules& ShippedSchedules() {
    static const TSchedules schedules = ParseSchedules(Shipped(kSchedulesFile));
    return schedules;
}

TEST(ProfileFiles, TheShippedFilesReadWhole) {
    EXPECT_FALSE(ShippedRules().badHeader);
    EXPECT_TRUE(ShippedRules().damagedLines.empty());
    EXPECT_EQ(ShippedRules().version, "2026-12-18");
    EXPECT_GE(ShippedRules().rules.size(), 20u);
    EXPECT_FALSE(ShippedSchedules().badHeader);
    EXPECT_TRUE(ShippedSchedules().damagedLines.empty());
    EXPECT_EQ(ShippedSchedules().version, "2026-12-18");
    // Every row names where it comes from.
    for (const TTravelRule& rule : ShippedRules().rules) {
        EXPECT_FALSE(rule.source.authority.empty() || rule.source.date.empty() ||
                     rule.source.address.empty())
            << rule.key;
    }
}

const std::string kRule =
    "FJ-X;FIEVREJ;;;;GROSSESSE;;;;;Pr\xE9"
    "caution;Texte;HCSP;Oui;2025;R\xE9"
    "f;https://x\r\n";

TEST(ProfileFiles, ADamagedRuleIsNamedAndSkipped) {
    const std::string header = std::string(kOlderRulesHeader) + "\r\n";
    const TRules read =
        ParseRules(header + "#VERSION;2027-01-02\r\n# commentaire\r\n\r\n" + kRule +
                   "A;FIEVREJ;;;;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;2010-07-30;R;u\n"  // 6: good, LF
                   "B;PALUDISME;;;;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;2010;R;u\r\n"                     // unknown vaccine
                   "C;FIEVREJ;;;;;;;;;Interdit;T;CDC;Non;2010;R;u\r\n"  // unknown consequence
                   "D;FIEVREJ;;;;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;2025-02-30;R;u\r\n"  // no such day
                   "E;FIEVREJ;;;;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;25-02;R;u\r\n"  // no date form
                   "F;FIEVREJ;;720;720;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;2010;R;u\r\n"  // empty age range
                   "G;FIEVREJ;;neuf;;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;2010;R;u\r\n"  // not a number
                   "H;FIEVREJ;;;;;40;30;;;Pr\xE9"
                   "caution;T;CDC;Non;2010;R;u\r\n"  // stay min > max
                   "I;FIEVREJ;;;;;;;;;Pr\xE9"
                   "caution;T;;Non;2010;R;u\r\n"  // no authority
                   "J;FIEVREJ;;;;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;;R;u\r\n"  // no date
                   "K;FIEVREJ;;;;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;2010;;u\r\n"  // no reference
                   "A;FIEVREJ;;;;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;2010;R;u\r\n"  // key met twice
                   "L;FIEVREJ;;;;ENCEINTE;;;;;Pr\xE9"
                   "caution;T;CDC;Non;2010;R;u\r\n"                     // unknown state
                   "M;VIVANTS;;;;;;;;;D\xE9lai;T;CDC;Non;2010;R;u\r\n"  // no interval
                   "N;FIEVREJ;;;;;;;;;Pr\xE9"
                   "caution;T;CDC;Peut-\xEAtre;2010;R;u\r\n"  // applied?
                   "O;FIEVREJ;;;;;;;;;Pr\xE9"
                   "caution;T;CDC;Non;2010;R\r\n");  // 16 fields
    EXPECT_FALSE(read.badHeader);
    EXPECT_EQ(read.version, "2027-01-02");
    ASSERT_EQ(read.rules.size(), 2u);
    EXPECT_EQ(read.rules[0].key, "FJ-X");
    EXPECT_EQ(read.rules[0].condition, TCondition::Pregnancy);
    EXPECT_TRUE(read.rules[0].source.applied);
    EXPECT_EQ(read.rules[0].line, 5);
    EXPECT_EQ(read.rules[1].source.date, "2010-07-30");
    EXPECT_EQ(read.damagedLines,
              (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
}

TEST(ProfileFiles, ADamagedDoseIsNamedAndSkipped) {
    const TSchedules read = ParseSchedules(
        std::string(kOlderSchedulesHeader) + "\r\n" +
        "J1;ENCEPHALJ;Ixiaro;Acc\xE9l\xE9r\xE9;Non;216;792;1;0;;;HCSP;Oui;2024;R;u\r\n"
        "J2;ENCEPHALJ;Ixiaro;Acc\xE9l\xE9r\xE9;Non;216;792;0;7;7;;HCSP;Oui;2024;R;u\r\n"  // dose 0
        "J3;ENCEPHALJ;Ixiaro;;Non;;;1;0;;;HCSP;Oui;2024;R;u\r\n"                          // schema
        "J4;ENCEPHALJ;Ixiaro;S;Peut-\xEAtre;;;1;0;;;HCSP;Oui;2024;R;u\r\n"                // live?
        "J5;ENCEPHALJ;Ixiaro;S;Non;792;216;1;0;;;HCSP;Oui;2024;R;u\r\n"                   // ages
        "J6;ENCEPHALJ;Ixiaro;S;Non;;;1;;;;HCSP;Oui;2024;R;u\r\n");                        // day
    ASSERT_EQ(read.doses.size(), 1u);
    EXPECT_EQ(read.doses[0].ageMaxMonths, 792);
    EXPECT_EQ(read.damagedLines, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_TRUE(ParseSchedules(std::string(kRulesHeader) + "\r\n").badHeader);
    EXPECT_TRUE(ParseRules("").badHeader);
    EXPECT_TRUE(ParseRules("\xEF\xBB\xBF" + std::string(kRulesHeader) + "\r\n" + kRule).badHeader);
}

// A file with the English columns gives each row its English words; a file from before
// them (above) is read all the same, without English.
TEST(ProfileFiles, TheEnglishColumnsAreReadBesideTheFrench) {
    const TRules rules = ParseRules(std::string(kEnglishRulesHeader) + "\r\n" +
                                    "A;FIEVREJ;;;;;;;;;Pr\xE9"
                                    "caution;Texte;Text;CDC;Non;2010;R;u\r\n"
                                    "B;FIEVREJ;;;;;;;;;Pr\xE9"
                                    "caution;Texte; ;CDC;Non;2010;R;u\r\n"  // no English
                                    + kRule);  // no TEXTE_EN field: one field short
    ASSERT_EQ(rules.rules.size(), 2u);
    EXPECT_EQ(rules.rules[0].text, "Texte");
    EXPECT_EQ(rules.rules[0].textEn, "Text");
    EXPECT_EQ(rules.rules[0].source.authority, "CDC");
    EXPECT_EQ(rules.rules[1].textEn, "");
    EXPECT_EQ(rules.damagedLines, (std::vector<int>{4}));

    const TSchedules doses = ParseSchedules(
        std::string(
            "CLE;VACCIN;PRODUIT;SCHEMA;SCHEMA_EN;VIVANT;AGE_MIN_MOIS;AGE_MAX_MOIS;DOSE;"
            "JOUR;AVANT_DEPART_J;CERTIFICAT_J;AUTORITE;APPLIQUEE;DATE;REFERENCE;ADRESSE\r\n") +
        "J1;ENCEPHALJ;Ixiaro;Acc\xE9l\xE9r\xE9;Accelerated;Non;216;792;1;0;;;HCSP;Oui;2024;R;u\r\n"
        "J2;ENCEPHALJ;Ixiaro;Acc\xE9l\xE9r\xE9;Non;216;792;2;7;7;;HCSP;Oui;2024;R;u\r\n");
    ASSERT_EQ(doses.doses.size(), 1u);
    EXPECT_EQ(doses.doses[0].schema, "Acc\xE9l\xE9r\xE9");
    EXPECT_EQ(doses.doses[0].schemaEn, "Accelerated");
    EXPECT_EQ(doses.doses[0].live, false);
    EXPECT_EQ(doses.doses[0].ageMinMonths, 216);
    EXPECT_EQ(doses.damagedLines, (std::vector<int>{3}));
    EXPECT_TRUE(ParseRules(std::string(kSchedulesHeader) + "\r\n").badHeader);
    EXPECT_TRUE(ParseSchedules(std::string(kOlderRulesHeader) + "\r\n").badHeader);
}

// What can be done when it is too late, and what kind of source a row rests on, are read
// by name; a combined vaccine names the two it protects against.
TEST(ProfileFiles, TheCatchUpAndSourceKindColumnsAreRead) {
    const auto dose = [](const std::string& key, const std::string& vaccine,
                         const std::string& tooLate, const std::string& kind) {
        return key + ";" + vaccine + ";P;Standard;Standard;Non;;;1;0;14;;" + tooLate + ";HCSP;" +
               kind + ";Oui;2025;R;u\r\n";
    };
    const TSchedules read = ParseSchedules(
        std::string(kSchedulesHeader) + "\r\n" + dose("A", "HVA", "Commencer", "Autorit\xE9") +
        dose("B", "RAGE", "Rien", "Copie") + dose("C", "HVA+HVB", "Rien", "Secondaire") +
        dose("D", "TYPHIM", "", "") +                      // an older row: starts, kind unsaid
        dose("E", "HVA", "Peut-\xEAtre", "Autorit\xE9") +  // not a choice
        dose("F", "HVA", "Rien", "Presse") +               // not a kind
        dose("G", "HVA+PALU", "Rien", "Copie"));           // malaria is not a vaccine
    ASSERT_EQ(read.doses.size(), 4u);
    EXPECT_EQ(read.damagedLines, (std::vector<int>{6, 7, 8}));
    const std::tuple<TWhenTooLate, TSourceKind, const char*> expected[] = {
        {TWhenTooLate::Start, TSourceKind::Authority, "HVA"},
        {TWhenTooLate::Nothing, TSourceKind::Copy, "RAGE"},
        {TWhenTooLate::Nothing, TSourceKind::Secondary, "HVA+HVB"},
        {TWhenTooLate::Start, TSourceKind::Unknown, "TYPHIM"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(read.doses[i].whenTooLate, std::get<0>(expected[i])) << i;
        EXPECT_EQ(read.doses[i].source.kind, std::get<1>(expected[i])) << i;
        EXPECT_EQ(read.doses[i].vaccine, std::get<2>(expected[i])) << i;
    }
}

TEST(ProfileDay, AnImpossibleDayIsRefusedWithItsReason) {
    const std::pair<const char*, TDayProblem> refused[] = {
        {"2025-02-30", TDayProblem::NoSuchDay},   {"2026-02-29", TDayProblem::NoSuchDay},
        {"2026-04-31", TDayProblem::NoSuchDay},   {"2026-13-01", TDayProblem::NoSuchMonth},
        {"2026-00-10", TDayProblem::NoSuchMonth}, {"16/12/2026", TDayProblem::NotShaped},
        {"2026-1-5", TDayProblem::NotShaped},     {"", TDayProblem::NotShaped},
    };
    for (const auto& [text, reason] : refused) {
        TDayProblem problem{};
        EXPECT_FALSE(ParseProfileDay(text, problem)) << text;
        EXPECT_EQ(problem, reason) << text;
    }
    TDayProblem problem{};
    EXPECT_EQ(ParseProfileDay(" 2024-02-29 ", problem), (TDay{2024, 2, 29}));
}

// The columns added for the weight, the year of birth and the same day between two live
// vaccines are read by name, in any order; a column nobody knows makes the file unread.
TEST(ProfileFiles, TheLaterColumnsAreReadByName) {
    const std::string header = kRulesHeader;
    const auto rule = [](const std::string& middle, const std::string& consequence) {
        // CLE;VACCIN;PRODUIT;AGE_MIN;AGE_MAX;POIDS_MIN;POIDS_MAX;NE_AVANT;ETAT;SEJ_MIN;SEJ_MAX;
        // DEPART_MAX;INTERVALLE;MEME_JOUR
        return middle + ";" + consequence + ";Texte;Text;HCSP;Autorit\xE9;Oui;2025;R;u\r\n";
    };
    const TRules read =
        ParseRules(header + "\r\n" + rule("A;PALU;AP;;;;5;;;;;;;", "Non recommand\xE9") +
                   rule("B;ROUGEOLE;;;;;;1980;;;;;;",
                        "Non n\xE9"
                        "cessaire") +
                   rule("C;VIVANTS;FIEVREJ+ROUGEOLE;;24;;;;;;;;28;Non", "D\xE9lai") +
                   rule("D;VIVANTS;;;;;;;GROSSESSE;;;;;", "Contre-indiqu\xE9") +
                   rule("E;COQUELUCHE;;;;;;;GROSSESSE;;;;;", "Recommand\xE9") +
                   rule("F;PALU;DOXY;;;30;20;;;;;;;", "Contre-indiqu\xE9") +  // weights reversed
                   rule("G;FIEVREJ;;;;;;;;;;;;Oui",
                        "Pr\xE9"
                        "caution") +  // same day, not live
                   rule("H;VIVANTS;FIEVREJ+PALU;;;;;;;;;;28;Non", "D\xE9lai") +  // not two vaccines
                   rule("I;VIVANTS;;;;;;;;;;;;Oui", "D\xE9lai") +                // no interval
                   rule("J;FIEVREJ;;;;;;;;;;;;", "Seconde dose"));
    EXPECT_EQ(read.damagedLines, (std::vector<int>{7, 8, 9, 10}));
    ASSERT_EQ(read.rules.size(), 6u);
    EXPECT_EQ(read.rules[0].weightMaxKg, 5);
    EXPECT_EQ(read.rules[0].effect, TConsequence::NotRecommended);
    EXPECT_EQ(read.rules[1].bornBefore, 1980);
    EXPECT_EQ(read.rules[1].effect, TConsequence::NotNeeded);
    EXPECT_FALSE(read.rules[2].sameDayAllowed);
    EXPECT_EQ(read.rules[2].intervalDays, 28);
    EXPECT_EQ(read.rules[3].condition, TCondition::Pregnancy);
    EXPECT_EQ(read.rules[4].effect, TConsequence::Recommended);
    EXPECT_EQ(read.rules[5].effect, TConsequence::SecondDose);

    // Another order of the same columns reads the same.
    const TRules moved = ParseRules(
        "CLE;TEXTE;VACCIN;PRODUIT;AGE_MIN_MOIS;AGE_MAX_MOIS;ETAT;SEJOUR_MIN_J;SEJOUR_MAX_J;"
        "DEPART_MAX_J;INTERVALLE_J;CONSEQUENCE;AUTORITE;APPLIQUEE;DATE;REFERENCE;ADRESSE;"
        "POIDS_MIN_KG\r\nA;Texte;PALU;MQ;;;;;;;;Non recommand\xE9;HCSP;Oui;2025;R;u;15\r\n");
    ASSERT_EQ(moved.rules.size(), 1u);
    EXPECT_EQ(moved.rules[0].weightMinKg, 15);
    EXPECT_EQ(moved.rules[0].text, "Texte");
    EXPECT_TRUE(ParseRules(header + ";POIDS\r\n").badHeader);
    EXPECT_TRUE(ParseRules(header + ";CLE\r\n").badHeader);
}

TEST(ProfileTraveller, WeightAndBirthYears) {
    EXPECT_EQ(ParseWeight(" 12 "), 12);
    for (const char* refused : {"", "0", "301", "12,5", "-3", "douze"})
        EXPECT_FALSE(ParseWeight(refused)) << refused;

    // An age in years leaves the birthday unknown: two years are possible.
    TProfile aged;
    aged.ageYears = 46;
    EXPECT_EQ(BirthYears(aged, kToday), (std::vector<int>{1979, 1980}));
    aged.ageMonths = 0;
    EXPECT_EQ(BirthYears(aged, kToday), (std::vector<int>{1980}));
    TProfile born;
    born.birth = TDay{1979, 12, 31};
    EXPECT_EQ(BirthYears(born, kToday), (std::vector<int>{1979}));
    EXPECT_TRUE(BirthYears(TProfile{}, kToday).empty());
}

// The shipped files say every rule and schedule in English too.
TEST(ProfileFiles, TheShippedFilesHaveTheirEnglish) {
    for (const TTravelRule& rule : ShippedRules().rules)
        EXPECT_FALSE(rule.textEn.empty()) << rule.key;
    for (const TScheduleDose& dose : ShippedSchedules().doses)
        EXPECT_FALSE(dose.schemaEn.empty()) << dose.key;
}

}  // namespace

// The traveller's profile against the rules and schedules: the shipped files read whole,
// a damaged line named and skipped, and what the engine says for the cases that matter
// (pregnancy, infants, older travellers, weakened immunity, a late departure, live
// vaccines too close), dated from a fixed today.
#include "country/profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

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

TProfileAdvice Evaluate(const TProfile& profile, const TItineraryNeeds& needs) {
    return EvaluateProfile(profile, needs, ShippedRules(), ShippedSchedules(), kToday);
}

std::vector<std::string> Keys(const TProfileAdvice& advice) {
    std::vector<std::string> keys;
    for (const TProfileWarning& warning : advice.warnings) keys.push_back(warning.ruleKey);
    return keys;
}

bool Has(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& text : texts) {
        if (text.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(ProfileFiles, TheShippedFilesReadWhole) {
    EXPECT_FALSE(ShippedRules().badHeader);
    EXPECT_TRUE(ShippedRules().damagedLines.empty());
    EXPECT_EQ(ShippedRules().version, "2026-12-16");
    EXPECT_GE(ShippedRules().rules.size(), 20u);
    EXPECT_FALSE(ShippedSchedules().badHeader);
    EXPECT_TRUE(ShippedSchedules().damagedLines.empty());
    EXPECT_EQ(ShippedSchedules().version, "2026-12-16");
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
                   "B;PALU;;;;;;;;;Pr\xE9"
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
    const TRules rules = ParseRules(std::string(kRulesHeader) + "\r\n" +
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
        std::string(kSchedulesHeader) + "\r\n" +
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

TProfile Aged(int years, int months = 0) {
    TProfile profile;
    profile.ageYears = years;
    profile.ageMonths = months;
    return profile;
}

TEST(ProfileRules, WarningsFollowWhoTravels) {
    TProfile pregnant = Aged(30);
    pregnant.pregnant = true;
    TProfile infant;
    infant.birth = TDay{2026, 5, 10};  // 7 months on 2026-12-16
    TProfile weak = Aged(40);
    weak.weakImmunity = true;
    TProfile shortStay = Aged(30);
    shortStay.stayDays = 10;
    struct Case {
        const char* what;
        TProfile profile;
        std::vector<std::string> vaccines;
        std::string age;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"pregnancy, yellow fever",
         pregnant,
         {"FIEVREJ"},
         "30 ans",
         {"FJ-GROSSESSE-FR", "FJ-GROSSESSE-CDC"}},
        {"pregnancy, measles check", pregnant, {"ROUGEOLE"}, "30 ans", {"ROR-GROSSESSE-FR"}},
        {"a 7-month-old, yellow fever", infant, {"FIEVREJ"}, "7 mois", {"FJ-6A9M-CDC"}},
        {"a 5-month-old, yellow fever",
         Aged(0, 5),
         {"FIEVREJ"},
         "5 mois",
         {"FJ-MOINS6M-FR", "FJ-MOINS6M-CDC"}},
        {"70, yellow fever", Aged(70), {"FIEVREJ"}, "70 ans", {"FJ-60ANS-CDC", "FJ-60ANS-OMS"}},
        {"weakened immunity, live vaccines",
         weak,
         {"FIEVREJ", "DENGUE", "CHIKUNGUNYA", "HVA"},
         "40 ans",
         // Both live vaccines are contraindicated: no interval between them to keep.
         {"FJ-IMMUNO-FR", "FJ-IMMUNO-CDC", "CHIK-IXCHIQ-FDA", "CHIK-IXCHIQ-IMMUNO-FR",
          "DENGUE-IMMUNO-FR", "DENGUE-SANS-ANTECEDENT-CA"}},
        {"a short stay, dengue",
         shortStay,
         {"DENGUE"},
         "30 ans",
         {"DENGUE-SEJOUR-FR", "DENGUE-SANS-ANTECEDENT-CA"}},
        {"70, chikungunya",
         Aged(70),
         {"CHIKUNGUNYA"},
         "70 ans",
         {"CHIK-IXCHIQ-65-FR", "CHIK-IXCHIQ-65-EMA", "CHIK-IXCHIQ-FDA"}},
        {"an adult, inactivated vaccines only", Aged(30), {"HVA", "RAGE"}, "30 ans", {}},
        {"no age given", TProfile{}, {"FIEVREJ"}, "", {}},
    };
    for (const Case& c : cases) {
        const TProfileAdvice advice = Evaluate(c.profile, {c.vaccines, false, {}});
        EXPECT_EQ(advice.age, c.age) << c.what;
        EXPECT_EQ(Keys(advice), c.keys) << c.what;
        EXPECT_TRUE(advice.schedule.empty()) << c.what << ": no departure, no schedule";
    }
}

TEST(ProfileRules, AWarningCarriesItsAuthorityAndSaysWhetherItIsApplied) {
    TProfile weak = Aged(40);
    weak.weakImmunity = true;
    const TProfileAdvice advice = Evaluate(weak, {{"FIEVREJ"}, false, {}});
    ASSERT_EQ(advice.warnings.size(), 2u);
    EXPECT_TRUE(advice.warnings[0].source.applied);
    EXPECT_EQ(advice.warnings[0].consequence, "Contre-indiqu\xE9");
    EXPECT_EQ(advice.warnings[0].source.date, "2015-10-19");
    EXPECT_FALSE(advice.warnings[1].source.applied);
    EXPECT_EQ(advice.warnings[1].source.authority, "CDC (ACIP)");
    EXPECT_EQ(advice.warnings[1].source.date, "2010-07-30");
}

TEST(ProfileRules, NoProfileGivesNothing) {
    const TProfileAdvice advice =
        EvaluateProfile(std::nullopt, {{"FIEVREJ", "DENGUE", "ENCEPHALJ"}, true, {}},
                        ShippedRules(), ShippedSchedules(), kToday);
    EXPECT_FALSE(advice.ageMonths);
    EXPECT_TRUE(advice.age.empty());
    EXPECT_TRUE(advice.warnings.empty());
    EXPECT_TRUE(advice.schedule.empty());
    EXPECT_TRUE(advice.tooLate.empty());
}

TProfile Leaving(int years, const TDay& departure) {
    TProfile profile = Aged(years);
    profile.departure = departure;
    return profile;
}

TEST(ProfileSchedule, JapaneseEncephalitisTakesTheScheduleThatStillFits) {
    struct Case {
        const char* what;
        int years;
        TDay departure;
        std::vector<TDay> doses;
        std::vector<std::string> tooLate;
    };
    const Case cases[] = {
        {"in 60 days: standard", 40, {2027, 2, 14}, {{2027, 1, 10}, {2027, 2, 7}}, {}},
        {"in 20 days at 40: accelerated", 40, {2027, 1, 5}, {{2026, 12, 22}, {2026, 12, 29}}, {}},
        {"in 20 days at 70: too late, accelerated refused",
         70,
         {2027, 1, 5},
         {{2026, 12, 16}, {2027, 1, 13}},
         {"sch\xE9ma acc\xE9l\xE9r\xE9 non autoris\xE9 apr\xE8s 65 ans", "trop tard"}},
        {"in 10 days at 70",
         70,
         {2026, 12, 26},
         {{2026, 12, 16}, {2027, 1, 13}},
         {"sch\xE9ma acc\xE9l\xE9r\xE9 non autoris\xE9 apr\xE8s 65 ans", "trop tard"}},
        {"in 10 days at 16: accelerated refused before 18",
         16,
         {2026, 12, 26},
         {{2026, 12, 16}, {2027, 1, 13}},
         {"sch\xE9ma acc\xE9l\xE9r\xE9 non autoris\xE9 avant 18 ans"}},
    };
    for (const Case& c : cases) {
        const TProfileAdvice advice =
            Evaluate(Leaving(c.years, c.departure), {{"ENCEPHALJ"}, false, {}});
        std::vector<TDay> days;
        for (const TScheduleStep& step : advice.schedule) {
            days.push_back(step.latest);
            EXPECT_EQ(step.late, !c.tooLate.empty()) << c.what;
        }
        EXPECT_EQ(days, c.doses) << c.what;
        for (const std::string& part : c.tooLate)
            EXPECT_TRUE(Has(advice.tooLate, part)) << c.what << ": " << part;
        if (c.tooLate.empty()) {
            EXPECT_TRUE(advice.tooLate.empty()) << c.what;
        }
    }
}

TEST(ProfileSchedule, TheCertificateIsValidFromTheTenthDay) {
    // Leaving in 30 days: vaccinate by day 20, certificate valid on departure day.
    TProfileAdvice advice = Evaluate(Leaving(30, {2027, 1, 15}), {{}, true, {}});
    ASSERT_EQ(advice.schedule.size(), 1u);
    EXPECT_EQ(advice.schedule[0].vaccine, "FIEVREJ");
    EXPECT_EQ(advice.schedule[0].latest, (TDay{2027, 1, 5}));
    EXPECT_EQ(advice.schedule[0].certificateValidFrom, (TDay{2027, 1, 15}));
    EXPECT_TRUE(advice.tooLate.empty());
    // Leaving in 5 days: too late for a certificate valid on arrival.
    advice = Evaluate(Leaving(30, {2026, 12, 21}), {{"FIEVREJ"}, true, {}});
    EXPECT_TRUE(
        Has(advice.tooLate,
            "certificat valable seulement \xE0 partir du 10e jour apr\xE8s la vaccination : "
            "pas avant le 26/12/2026"));
    // The same late departure without a certificate required: late, but no certificate word.
    advice = Evaluate(Leaving(30, {2026, 12, 21}), {{"FIEVREJ"}, false, {}});
    EXPECT_TRUE(Has(advice.tooLate, "trop tard"));
    EXPECT_FALSE(Has(advice.tooLate, "certificat"));
}

TEST(ProfileSchedule, LiveVaccinesGoOnOneDayOrAMonthApart) {
    // Yellow fever (10 days before) and dengue (14 days before): both on the earlier day.
    TProfileAdvice advice = Evaluate(Leaving(30, {2027, 2, 14}), {{"FIEVREJ", "DENGUE"}, true, {}});
    ASSERT_EQ(advice.schedule.size(), 3u);
    EXPECT_EQ(advice.schedule[0].latest, (TDay{2027, 1, 31}));
    EXPECT_EQ(advice.schedule[0].certificateValidFrom, (TDay{2027, 2, 10}));
    EXPECT_EQ(advice.schedule[1].latest, (TDay{2027, 1, 31}));
    EXPECT_EQ(advice.schedule[2].dose, 2);
    EXPECT_EQ(advice.schedule[2].latest, (TDay{2027, 5, 1}));
    EXPECT_TRUE(advice.schedule[2].afterDepartureAllowed);
    EXPECT_EQ(Keys(advice),
              (std::vector<std::string>{"DENGUE-SANS-ANTECEDENT-CA", "VIVANTS-INTERVALLE-CDC"}));

    // Doses set two weeks apart are too close; the same day or 28 days apart are not.
    const struct {
        TDay second;
        bool warned;
    } cases[] = {{{2027, 1, 18}, true}, {{2027, 1, 4}, false}, {{2027, 2, 1}, false}};
    for (const auto& c : cases) {
        advice = Evaluate(
            Aged(30), {{"FIEVREJ"}, false, {{"FIEVREJ", {2027, 1, 4}}, {"ROUGEOLE", c.second}}});
        const bool warned = Has(Keys(advice), "VIVANTS-INTERVALLE-CDC");
        EXPECT_EQ(warned, c.warned) << c.second.day;
        if (warned) {
            EXPECT_NE(advice.warnings.back().text.find("14 jours d'intervalle"), std::string::npos);
        }
    }
    // Chikungunya has a live and a non-live product: not taken for live.
    advice = Evaluate(Aged(30),
                      {{}, false, {{"FIEVREJ", {2027, 1, 4}}, {"CHIKUNGUNYA", {2027, 1, 18}}}});
    EXPECT_TRUE(advice.warnings.empty());
}

TEST(ProfileSchedule, NothingIsDatedForWhatAnAppliedRuleContraindicates) {
    TProfile pregnant = Leaving(30, {2027, 2, 14});
    pregnant.pregnant = true;
    TProfile weak = Leaving(30, {2027, 2, 14});
    weak.weakImmunity = true;
    struct Case {
        const char* what;
        TProfile profile;
        TItineraryNeeds needs;
        std::vector<std::string> products;
    };
    const Case cases[] = {
        // Only the CDC's precaution holds for yellow fever in pregnancy: still dated.
        {"pregnant: dengue dropped, yellow fever kept",
         pregnant,
         {{"DENGUE", "FIEVREJ"}, false, {}},
         {"Stamaril"}},
        {"weakened immunity: no yellow fever, certificate or not", weak, {{}, true, {}}, {}},
        // The contraindication is Ixchiq's: Vimkunya stays.
        {"weakened immunity: chikungunya by Vimkunya",
         weak,
         {{"CHIKUNGUNYA"}, false, {}},
         {"Vimkunya"}},
    };
    for (const Case& c : cases) {
        const TProfileAdvice advice = Evaluate(c.profile, c.needs);
        std::vector<std::string> products;
        for (const TScheduleStep& step : advice.schedule) products.push_back(step.product);
        EXPECT_EQ(products, c.products) << c.what;
        EXPECT_TRUE(advice.tooLate.empty()) << c.what;
    }
}

TEST(ProfileSchedule, ChikungunyaTakesTheFirstProductTheAgeAllows) {
    const TProfileAdvice young = Evaluate(Leaving(30, {2027, 2, 14}), {{"CHIKUNGUNYA"}, false, {}});
    ASSERT_EQ(young.schedule.size(), 1u);
    EXPECT_EQ(young.schedule[0].product, "Vimkunya");
    EXPECT_EQ(young.schedule[0].latest, (TDay{2027, 1, 31}));
    const TProfileAdvice child = Evaluate(Leaving(10, {2027, 2, 14}), {{"CHIKUNGUNYA"}, false, {}});
    EXPECT_TRUE(child.schedule.empty());
    EXPECT_EQ(Keys(child), (std::vector<std::string>{"CHIK-MOINS12A-FR", "CHIK-IXCHIQ-FDA"}));
}

TEST(ProfileFiles, EachConsequenceHasItsEnglish) {
    const std::pair<std::string, std::string> cases[] = {
        {"Contre-indiqu\xE9", "Contraindicated"},
        {"\xC0 discuter", "To be discussed"},
        {"D\xE9lai", "Interval"},
        {"contre-indiqu\xE9", ""},
        {"", ""},
    };
    for (const auto& [french, english] : cases) EXPECT_EQ(ConsequenceEn(french), english) << french;
    for (const char* consequence : kConsequences) EXPECT_NE(ConsequenceEn(consequence), "");
}

// The shipped files say every rule and schedule in English too, and the warnings and the
// dated doses carry it.
TEST(ProfileFiles, TheShippedFilesHaveTheirEnglish) {
    for (const TTravelRule& rule : ShippedRules().rules)
        EXPECT_FALSE(rule.textEn.empty()) << rule.key;
    for (const TScheduleDose& dose : ShippedSchedules().doses)
        EXPECT_FALSE(dose.schemaEn.empty()) << dose.key;

    TProfile pregnant = Aged(30);
    pregnant.pregnant = true;
    pregnant.departure = TDay{2027, 2, 14};
    const TProfileAdvice advice = Evaluate(pregnant, {{"FIEVREJ", "ENCEPHALJ"}, false, {}});
    ASSERT_FALSE(advice.warnings.empty());
    ASSERT_FALSE(advice.schedule.empty());
    for (const TProfileWarning& warning : advice.warnings) {
        EXPECT_TRUE(warning.textEn.starts_with("Yellow fever: ")) << warning.ruleKey;
    }
    for (const TScheduleStep& step : advice.schedule) {
        EXPECT_FALSE(step.schemaEn.empty()) << step.vaccine;
    }
}

}  // namespace

// What a consultation decides, on the shipped table, rules and schedules, as a table of
// clinical cases: each case beside its mirror, where one fact of the traveller or the route
// flips the answer. Today is fixed; no window, no sheet.
#include "country/consultation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "country/tablefile.h"
#include "engine/mlb2.h"

namespace {

const TDay kToday{2026, 12, 16};
const TDay kFarDeparture{2027, 2, 14};  // 60 days: every schedule fits

std::string Shipped(const std::string& name) {
    std::ifstream in(std::string(KELMORIN_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct TShipped {
    std::vector<TCountryRow> rows;
    TRules rules = ParseRules(Shipped(kRulesFile));
    TSchedules schedules = ParseSchedules(Shipped(kSchedulesFile));
    TShipped() {
        TMlb2 table;
        const TTableRead read =
            ReadTableFile(table, std::string(KELMORIN_DATA_DIR) + "/Kelmorin.csv");
        EXPECT_FALSE(read.reason);
        rows = TCountryTable::Standard().ReadRows(table);
    }
};

const TShipped& Data() {
    static const TShipped data;
    return data;
}

TDecisions DecideFor(const std::vector<std::string>& route, const std::optional<TProfile>& who,
                     const std::string& origin = kMainlandFrance, const TRules* rules = nullptr,
                     const TAlerts& alerts = {}) {
    const TShipped& data = Data();
    const TMerge merge = MergeItinerary(route, data.rows, kToday);
    return Decide({route, origin, who, kToday}, data.rows, merge, TCountryTable::Standard(), alerts,
                  rules ? *rules : data.rules, data.schedules);
}

TProfile Adult(int years) {
    TProfile who;
    who.ageYears = years;
    who.departure = kFarDeparture;
    return who;
}

TProfile Born(TDay birth) {
    TProfile who;
    who.birth = birth;
    who.departure = kFarDeparture;
    return who;
}

TProfile Months(int months) {
    TProfile who;
    who.ageYears = 0;
    who.ageMonths = months;
    who.departure = kFarDeparture;
    return who;
}

TProfile With(TProfile who, bool pregnant, bool breastfeeding = false, bool weak = false) {
    who.pregnant = pregnant;
    who.breastfeeding = breastfeeding;
    who.weakImmunity = weak;
    return who;
}

TProfile Weighing(TProfile who, int kg) {
    who.weightKg = kg;
    return who;
}

// The verdict on key, or NotConcerned when the route does not bring it.
enum class TAnswer { ToDo, Discuss, Contraindicated, NotNeeded, NotConcerned };

TAnswer Answer(const TDecisions& decisions, const std::string& key) {
    const TDecision* decision = FindDecision(decisions, key);
    if (decision == nullptr) return TAnswer::NotConcerned;
    return static_cast<TAnswer>(static_cast<int>(decision->verdict));
}

bool Dated(const TDecisions& decisions, const std::string& key) {
    const TDecision* decision = FindDecision(decisions, key);
    return decision != nullptr && !decision->doses.empty();
}

bool DecidedBy(const TDecisions& decisions, const std::string& key, const std::string& rule) {
    const TDecision* decision = FindDecision(decisions, key);
    if (decision == nullptr || decision->reasons.empty()) return false;
    const TReason& first = decision->reasons.front();
    return first.rule && first.rule->key == rule;
}

struct TCase {
    const char* name;
    std::vector<std::string> route;
    std::optional<TProfile> who;
    std::string origin;
    const char* key;
    TAnswer answer;
    bool dated;
    const char* rule;  // the rule that decides, or nullptr when the route does
};

TEST(Consultation, ClinicalCasesAndTheirMirrors) {
    using A = TAnswer;
    const TProfile pregnant = With(Adult(30), true);
    const TProfile nursing = With(Adult(30), false, true);
    const TProfile weak = With(Adult(40), false, false, true);
    const TCase cases[] = {
        // The certificate asked only of arrivals from a risk country.
        {"70 ans vers la Thaïlande",
         {"THAILANDE"},
         Adult(70),
         "FRANCE",
         "FIEVREJ",
         A::NotNeeded,
         false,
         nullptr},
        {"70 ans, Kenya puis Thaïlande",
         {"KENYA", "THAILANDE"},
         Adult(70),
         "FRANCE",
         "FIEVREJ",
         A::Discuss,
         false,
         "FJ-60ANS-CDC"},
        {"40 ans, Kenya puis Thaïlande",
         {"KENYA", "THAILANDE"},
         Adult(40),
         "FRANCE",
         "FIEVREJ",
         A::ToDo,
         true,
         nullptr},
        {"40 ans, Thaïlande puis Kenya",
         {"THAILANDE", "KENYA"},
         Adult(40),
         "FRANCE",
         "FIEVREJ",
         A::ToDo,
         true,
         nullptr},
        {"40 ans parti du Kenya vers la Thaïlande",
         {"THAILANDE"},
         Adult(40),
         "KENYA",
         "FIEVREJ",
         A::ToDo,
         true,
         nullptr},
        {"40 ans parti de France vers la Thaïlande",
         {"THAILANDE"},
         Adult(40),
         "FRANCE",
         "FIEVREJ",
         A::NotNeeded,
         false,
         nullptr},
        // Age: before 6 months never, 6 to 9 months to discuss, from 9 months dated.
        {"5 mois vers le Kenya",
         {"KENYA"},
         Months(5),
         "FRANCE",
         "FIEVREJ",
         A::Contraindicated,
         false,
         "FJ-MOINS6M-FR"},
        {"7 mois vers le Kenya",
         {"KENYA"},
         Months(7),
         "FRANCE",
         "FIEVREJ",
         A::Discuss,
         false,
         "FJ-6A9M-CDC"},
        {"10 mois vers le Kenya",
         {"KENYA"},
         Months(10),
         "FRANCE",
         "FIEVREJ",
         A::ToDo,
         true,
         nullptr},
        // Weakened immunity, pregnancy.
        {"immunodéprimé vers le Mali",
         {"MALI"},
         weak,
         "FRANCE",
         "FIEVREJ",
         A::Contraindicated,
         false,
         "FJ-IMMUNO-FR"},
        {"enceinte vers le Mali",
         {"MALI"},
         pregnant,
         "FRANCE",
         "FIEVREJ",
         A::Discuss,
         false,
         "FJ-GROSSESSE-FR"},
        {"40 ans vers le Mali", {"MALI"}, Adult(40), "FRANCE", "FIEVREJ", A::ToDo, true, nullptr},
        // Measles: the catch-up is for people born since 1980.
        {"né en 1956",
         {"PEROU"},
         Born({1956, 4, 2}),
         "FRANCE",
         "ROUGEOLE",
         A::NotNeeded,
         false,
         "ROR-NES-AVANT-1980-FR"},
        {"né en 1985", {"PEROU"}, Born({1985, 4, 2}), "FRANCE", "ROUGEOLE", A::ToDo, true, nullptr},
        {"né en 1985, immunodéprimé",
         {"PEROU"},
         With(Born({1985, 4, 2}), false, false, true),
         "FRANCE",
         "ROUGEOLE",
         A::Contraindicated,
         false,
         "ROR-IMMUNO-FR"},
        {"né en 1985, enceinte",
         {"PEROU"},
         With(Born({1985, 4, 2}), true),
         "FRANCE",
         "ROUGEOLE",
         A::Contraindicated,
         false,
         "ROR-GROSSESSE-FR"},
        {"46 ans, né en 1979 ou 1980",
         {"PEROU"},
         Adult(46),
         "FRANCE",
         "ROUGEOLE",
         A::ToDo,
         true,
         nullptr},
        // Malaria medicines: pregnancy, breastfeeding, age and weight.
        {"enceinte, doxycycline",
         {"MALI"},
         pregnant,
         "FRANCE",
         "DOXY",
         A::Contraindicated,
         false,
         "PALU-DOXY-GROSSESSE-FR"},
        {"non enceinte, doxycycline",
         {"MALI"},
         Adult(30),
         "FRANCE",
         "DOXY",
         A::ToDo,
         false,
         nullptr},
        {"enceinte, tafénoquine",
         {"MALI"},
         pregnant,
         "FRANCE",
         "TQ",
         A::Contraindicated,
         false,
         "PALU-TQ-GROSSESSE-CDC"},
        {"non enceinte, tafénoquine (test G6PD)",
         {"MALI"},
         Adult(30),
         "FRANCE",
         "TQ",
         A::Discuss,
         false,
         "PALU-TQ-G6PD-CDC"},
        {"enceinte, méfloquine", {"MALI"}, pregnant, "FRANCE", "MQ", A::ToDo, false, nullptr},
        {"enceinte, atovaquone-proguanil",
         {"MALI"},
         pregnant,
         "FRANCE",
         "AP",
         A::ToDo,
         false,
         nullptr},
        {"allaite, tafénoquine",
         {"MALI"},
         nursing,
         "FRANCE",
         "TQ",
         A::Discuss,
         false,
         "PALU-TQ-ALLAITEMENT-CDC"},
        {"allaite, atovaquone-proguanil (poids de l'enfant)",
         {"MALI"},
         nursing,
         "FRANCE",
         "AP",
         A::ToDo,
         false,
         nullptr},
        {"allaite, méfloquine", {"MALI"}, nursing, "FRANCE", "MQ", A::ToDo, false, nullptr},
        {"allaite, fièvre jaune", {"MALI"}, nursing, "FRANCE", "FIEVREJ", A::ToDo, true, nullptr},
        {"7 mois, doxycycline",
         {"KENYA"},
         Months(7),
         "FRANCE",
         "DOXY",
         A::Contraindicated,
         false,
         "PALU-DOXY-MOINS8A-FR"},
        {"enfant sans poids, atovaquone-proguanil",
         {"KENYA"},
         Adult(6),
         "FRANCE",
         "AP",
         A::Discuss,
         false,
         nullptr},
        {"enfant de 20 kg, atovaquone-proguanil",
         {"KENYA"},
         Weighing(Adult(6), 20),
         "FRANCE",
         "AP",
         A::ToDo,
         false,
         nullptr},
        {"enfant de 12 kg, méfloquine",
         {"KENYA"},
         Weighing(Adult(2), 12),
         "FRANCE",
         "MQ",
         A::Discuss,
         false,
         "PALU-MQ-MOINS15KG-FR"},
        {"enfant de 16 kg, méfloquine",
         {"KENYA"},
         Weighing(Adult(4), 16),
         "FRANCE",
         "MQ",
         A::ToDo,
         false,
         nullptr},
        // Where malaria is absent, no medicine at all.
        {"adulte vers l'Islande",
         {"ISLANDE"},
         Adult(30),
         "FRANCE",
         "DOXY",
         A::NotConcerned,
         false,
         nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TDecisions decisions = DecideFor(c.route, c.who, c.origin);
        EXPECT_EQ(Answer(decisions, c.key), c.answer);
        EXPECT_EQ(Dated(decisions, c.key), c.dated);
        if (c.rule != nullptr) {
            EXPECT_TRUE(DecidedBy(decisions, c.key, c.rule));
        }
    }
}

// A date is given only to what is to do, and never one the rules rule out.
TEST(Consultation, OnlyWhatIsToDoIsDated) {
    const TProfile who[] = {Months(5),
                            Months(7),
                            Adult(70),
                            With(Adult(30), true),
                            With(Adult(40), false, false, true),
                            Born({1956, 4, 2})};
    for (const TProfile& profile : who) {
        const TDecisions decisions = DecideFor({"KENYA", "MALI", "PEROU", "THAILANDE"}, profile);
        for (const TDecision& decision : decisions.vaccinations) {
            if (decision.verdict != TVerdict::ToDo) {
                EXPECT_TRUE(decision.doses.empty()) << decision.key;
            }
        }
    }
}

TEST(Consultation, TheCertificateFollowsTheRoute) {
    const auto kinds = [](const TDecisions& decisions) {
        std::vector<std::pair<std::string, TCertificateNeed::TKind>> found;
        for (const TCertificateNeed& need : decisions.certificates)
            found.emplace_back(need.entry + "<" + need.from, need.kind);
        return found;
    };
    using K = TCertificateNeed::TKind;
    EXPECT_EQ(kinds(DecideFor({"KENYA", "THAILANDE"}, Adult(40))),
              (std::vector<std::pair<std::string, K>>{{"THAILANDE<KENYA", K::FromRisk}}));
    EXPECT_EQ(kinds(DecideFor({"THAILANDE", "KENYA"}, Adult(40))),
              (std::vector<std::pair<std::string, K>>{{"THAILANDE<", K::NotNeeded}}));
    EXPECT_EQ(kinds(DecideFor({"MALI"}, Adult(40))),
              (std::vector<std::pair<std::string, K>>{{"MALI<", K::Required}}));
    // Yellow fever contraindicated where a stop requires the certificate: the certificate of
    // contraindication; not where nothing requires it.
    const TProfile weak = With(Adult(40), false, false, true);
    EXPECT_TRUE(FindDecision(DecideFor({"MALI"}, weak), "FIEVREJ")->contraindicationCertificate);
    EXPECT_FALSE(FindDecision(DecideFor({"KENYA"}, weak), "FIEVREJ")->contraindicationCertificate);
}

bool Cites(const TDecisions& decisions, const std::string& key, const std::string& rule) {
    const TDecision* decision = FindDecision(decisions, key);
    if (decision == nullptr) return false;
    for (const auto* list : {&decision->reasons, &decision->cautions}) {
        for (const TReason& reason : *list) {
            if (reason.rule && reason.rule->key == rule) return true;
        }
    }
    return false;
}

// The rules that only some travellers meet, each beside a traveller who does not.
TEST(Consultation, EachRuleHoldsOnlyForItsTravellers) {
    const TAlerts dengue = ParseAlerts(
        "PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE\r\n"
        "PEROU;Dengue;\xE9pid\xE9mie;2026-11-01;2027-02-01;S (2026-11-01);\r\n");
    struct TRuleCase {
        const char* name;
        std::vector<std::string> route;
        TProfile who;
        const char* key;
        const char* rule;
        bool cited;
        TAnswer answer;
    };
    const TProfile pregnant = With(Adult(30), true);
    const TRuleCase cases[] = {
        // A second yellow-fever dose to plan: vaccinated before 2, in pregnancy, or with
        // weakened immunity.
        {"10 mois", {"KENYA"}, Months(10), "FIEVREJ", "FJ-2DOSE-MOINS2A-FR", true, TAnswer::ToDo},
        {"30 mois", {"KENYA"}, Months(30), "FIEVREJ", "FJ-2DOSE-MOINS2A-FR", false, TAnswer::ToDo},
        {"enceinte",
         {"MALI"},
         pregnant,
         "FIEVREJ",
         "FJ-2DOSE-GROSSESSE-FR",
         true,
         TAnswer::Discuss},
        {"non enceinte",
         {"MALI"},
         Adult(30),
         "FIEVREJ",
         "FJ-2DOSE-GROSSESSE-FR",
         false,
         TAnswer::ToDo},
        // Dengue: only after a previous infection; contraindicated in pregnancy.
        {"dengue, 30 ans",
         {"PEROU"},
         Adult(30),
         "DENGUE",
         "DENGUE-ANTECEDENT-FR",
         true,
         TAnswer::Discuss},
        {"dengue, 4 ans",
         {"PEROU"},
         Adult(4),
         "DENGUE",
         "DENGUE-ANTECEDENT-FR",
         false,
         TAnswer::Discuss},
        {"dengue, enceinte",
         {"PEROU"},
         pregnant,
         "DENGUE",
         "DENGUE-GROSSESSE-FR",
         true,
         TAnswer::Contraindicated},
        // Malaria medicines by weight and age, and the blood test before primaquine.
        {"4 kg, atovaquone-proguanil",
         {"KENYA"},
         Weighing(Months(3), 4),
         "AP",
         "PALU-AP-MOINS5KG-FR",
         true,
         TAnswer::Discuss},
        {"6 kg, atovaquone-proguanil",
         {"KENYA"},
         Weighing(Months(5), 6),
         "AP",
         "PALU-AP-MOINS5KG-FR",
         false,
         TAnswer::ToDo},
        {"16 ans, tafénoquine",
         {"MALI"},
         Weighing(Adult(16), 60),
         "TQ",
         "PALU-TQ-MOINS18A-CDC",
         true,
         TAnswer::Discuss},
        {"30 ans, tafénoquine",
         {"MALI"},
         Adult(30),
         "TQ",
         "PALU-TQ-MOINS18A-CDC",
         false,
         TAnswer::Discuss},
    };
    for (const TRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TDecisions decisions = DecideFor(c.route, c.who, kMainlandFrance, nullptr, dengue);
        EXPECT_EQ(Cites(decisions, c.key, c.rule), c.cited);
        EXPECT_EQ(Answer(decisions, c.key), c.answer);
        EXPECT_FALSE(Dated(decisions, c.key) && c.answer != TAnswer::ToDo);
    }
}

// A precaution of the applied rule goes beside the date, never in its place.
TEST(Consultation, APrecautionIsSaidBesideTheDate) {
    const TDecisions nursing = DecideFor({"MALI"}, With(Adult(30), false, true));
    const auto cautioned = [&nursing](const char* key, const char* rule) {
        const TDecision* decision = FindDecision(nursing, key);
        return decision != nullptr &&
               std::any_of(decision->cautions.begin(), decision->cautions.end(),
                           [rule](const TReason& r) { return r.rule && r.rule->key == rule; });
    };
    EXPECT_TRUE(cautioned("FIEVREJ", "FJ-ALLAITEMENT-FR"));
    EXPECT_TRUE(cautioned("AP", "PALU-AP-ALLAITEMENT-FR"));
    EXPECT_FALSE(cautioned("AP", "PALU-TQ-ALLAITEMENT-CDC"));
    const TDecisions other = DecideFor({"MALI"}, Adult(30));
    EXPECT_TRUE(FindDecision(other, "FIEVREJ")->cautions.empty());
}

TEST(Consultation, APregnantTravellerIsToldOfTheStayAndHerVaccines) {
    const TDecisions pregnant = DecideFor({"MALI"}, With(Adult(30), true));
    ASSERT_FALSE(pregnant.malariaStay.empty());
    EXPECT_EQ(pregnant.malariaStay.front().rule->key, "PALU-GROSSESSE-FR");
    for (const char* vaccine : {"COQUELUCHE", "GRIPPE", "COVID19", "VRS"})
        EXPECT_EQ(Answer(pregnant, vaccine), TAnswer::ToDo) << vaccine;
    EXPECT_EQ(pregnant.traveller, TTravellerKind::Pregnant);

    const TDecisions other = DecideFor({"MALI"}, Adult(30));
    EXPECT_TRUE(other.malariaStay.empty());
    EXPECT_EQ(Answer(other, "COQUELUCHE"), TAnswer::NotConcerned);
    EXPECT_EQ(other.traveller, TTravellerKind::Adult);
    EXPECT_EQ(DecideFor({"MALI"}, Months(7)).traveller, TTravellerKind::Infant);
    EXPECT_EQ(DecideFor({"MALI"}, Adult(8)).traveller, TTravellerKind::Child);
}

// Another authority decides only where no applied rule speaks of the same thing; where one
// does, it is the practitioner's to read.
TEST(Consultation, AnotherAuthorityStandsInOnlyForAMissingFrenchRule) {
    const TDecisions infant = DecideFor({"KENYA"}, Months(4));
    const TDecision* yellowFever = FindDecision(infant, "FIEVREJ");
    ASSERT_NE(yellowFever, nullptr);
    EXPECT_FALSE(yellowFever->reasons.front().inPlaceOfApplied);
    bool cdcAside = false;
    for (const TTravelRule& rule : infant.otherAuthorities)
        cdcAside |= rule.key == "FJ-MOINS6M-CDC";
    EXPECT_TRUE(cdcAside);

    const TDecisions older = DecideFor({"KENYA"}, Adult(70));
    EXPECT_TRUE(FindDecision(older, "FIEVREJ")->reasons.front().inPlaceOfApplied);
}

// Two live vaccines a rule forbids on one day: the one the route needs first keeps its
// day, the other comes the interval before it, or after it, or is deferred.
TEST(Consultation, LiveVaccinesARuleKeepsApart) {
    TRules rules = Data().rules;
    TTravelRule apart;
    apart.key = "TEST-FJ-ROR";
    apart.vaccine = kLiveVaccines;
    apart.product = "FIEVREJ+ROUGEOLE";
    apart.ageMaxMonths = 24;
    apart.intervalDays = 28;
    apart.sameDayAllowed = false;
    apart.effect = TConsequence::Interval;
    apart.source = {"HCSP", "2025", "R", "u", true};
    rules.rules.push_back(apart);

    const auto days = [&rules](TDay departure, int months) {
        TProfile who = Months(months);
        who.departure = departure;
        const TDecisions decisions = DecideFor({"KENYA"}, who, kMainlandFrance, &rules);
        const TDecision* yf = FindDecision(decisions, "FIEVREJ");
        const TDecision* mmr = FindDecision(decisions, "ROUGEOLE");
        std::pair<int, int> apartDays{-1, -1};
        if (!yf->doses.empty()) apartDays.first = DaysBetween(kToday, yf->doses.front().day);
        if (!mmr->doses.empty()) apartDays.second = DaysBetween(kToday, mmr->doses.front().day);
        const bool deferred =
            !mmr->reasons.empty() && mmr->reasons.front().kind == TReasonKind::Deferred;
        return std::make_pair(apartDays, deferred);
    };
    // Far: measles 28 days before yellow fever's last day.
    EXPECT_EQ(days(kFarDeparture, 10), std::make_pair(std::make_pair(50, 22), false));
    // Nearer: yellow fever today, measles 28 days later, still before departure.
    EXPECT_EQ(days({2027, 1, 20}, 10), std::make_pair(std::make_pair(0, 28), false));
    // Too near for both: yellow fever dated, measles deferred.
    EXPECT_EQ(days({2026, 12, 30}, 10), std::make_pair(std::make_pair(4, -1), true));
    // From 2 years the rule does not hold: the same day.
    const auto [older, olderDeferred] = days(kFarDeparture, 30);
    EXPECT_EQ(older.first, older.second);
    EXPECT_FALSE(olderDeferred);
}

TEST(Consultation, TooLateIsSaidAndDatedFromToday) {
    TProfile soon = Adult(40);
    soon.departure = TDay{2026, 12, 20};
    const TDecisions decisions = DecideFor({"MALI"}, soon);
    const TDecision* yf = FindDecision(decisions, "FIEVREJ");
    ASSERT_NE(yf, nullptr);
    ASSERT_FALSE(yf->doses.empty());
    EXPECT_TRUE(yf->doses.front().late);
    EXPECT_EQ(yf->doses.front().day, kToday);
    bool certificate = false;
    for (const TReason& caution : yf->cautions)
        certificate |= caution.kind == TReasonKind::CertificateNotYetValid;
    EXPECT_TRUE(certificate);
}

// When a schedule can no longer end before departure: the next, shorter one the traveller's
// age allows; else what its authority says can still be done, a first dose now or nothing.
// Each case beside its mirror (a few days more, or the age the shorter schedule needs).
TEST(Consultation, WhenTooLateTheScheduleSaysWhatCanStillBeDone) {
    const auto dose = [](const std::string& key, const std::string& vaccine,
                         const std::string& schema, const std::string& ageMin, int number, int day,
                         const std::string& before, const std::string& tooLate) {
        return key + ";" + vaccine + ";P;" + schema + ";" + schema + ";Non;" + ageMin + ";;" +
               std::to_string(number) + ";" + std::to_string(day) + ";" + before + ";;" + tooLate +
               ";HCSP;Autorit\xE9;Oui;2025;R;u\r\n";
    };
    const TSchedules schedules =
        ParseSchedules(std::string(kSchedulesHeader) + "\r\n" +
                       dose("A1", "HVA", "Standard", "", 1, 0, "14", "Commencer") +
                       dose("A2", "HVA", "Standard", "", 2, 180, "", "Commencer") +
                       dose("B1", "HVB", "Standard", "", 1, 0, "", "Rien") +
                       dose("B2", "HVB", "Standard", "", 2, 30, "0", "Rien") +
                       dose("B3", "HVB", "Standard", "", 3, 180, "", "Rien") +
                       dose("C1", "HVB", "Rapide", "216", 1, 0, "", "Rien") +
                       dose("C2", "HVB", "Rapide", "216", 2, 7, "", "Rien") +
                       dose("C3", "HVB", "Rapide", "216", 3, 21, "0", "Rien") +
                       dose("C4", "HVB", "Rapide", "216", 4, 365, "", "Rien"));
    ASSERT_TRUE(schedules.damagedLines.empty());
    const TShipped& data = Data();
    const std::vector<std::string> route = {"MALI"};
    const TMerge merge = MergeItinerary(route, data.rows, kToday);

    struct TLate {
        int daysToDeparture, years;
        const char* vaccine;
        TVerdict verdict;
        const char* schema;  // of the doses dated, "" for none
        bool late;           // the first dose today, too late to end in time
    };
    const TLate cases[] = {
        {60, 40, "HVB", TVerdict::ToDo, "Standard", false},  // far: the standard schedule
        {25, 40, "HVB", TVerdict::ToDo, "Rapide", false},    // near: the rapid one in time
        {25, 10, "HVB", TVerdict::Discuss, "", false},       // a child: no rapid one; nothing helps
        {10, 40, "HVB", TVerdict::Discuss, "", false},       // even the rapid one ends too late
        {20, 40, "HVA", TVerdict::ToDo, "Standard", false},  // 14 days before: in time
        {10, 40, "HVA", TVerdict::ToDo, "Standard", true},   // too late, but a dose now helps
    };
    for (const TLate& c : cases) {
        TProfile who = Adult(c.years);
        who.departure = AddDays(kToday, c.daysToDeparture);
        const TDecisions decisions = Decide({route, kMainlandFrance, who, kToday}, data.rows, merge,
                                            TCountryTable::Standard(), {}, data.rules, schedules);
        const TDecision* decision = FindDecision(decisions, c.vaccine);
        const std::string label = std::string(c.vaccine) + " in " +
                                  std::to_string(c.daysToDeparture) + " days at " +
                                  std::to_string(c.years);
        ASSERT_NE(decision, nullptr) << label;
        EXPECT_EQ(decision->verdict, c.verdict) << label;
        if (*c.schema == '\0') {
            EXPECT_TRUE(decision->doses.empty()) << label;
            ASSERT_FALSE(decision->reasons.empty()) << label;
            EXPECT_EQ(decision->reasons.front().kind, TReasonKind::TooLateNothing) << label;
            continue;
        }
        ASSERT_FALSE(decision->doses.empty()) << label;
        EXPECT_EQ(decision->doses.front().schema, c.schema) << label;
        EXPECT_EQ(decision->doses.front().late, c.late) << label;
        const TDay& first = decision->doses.front().day;
        if (c.late) {
            EXPECT_EQ(first, kToday) << label;
            EXPECT_EQ(decision->cautions.front().kind, TReasonKind::TooLate) << label;
        }
        // No dose the schedule wants before departure falls after it.
        for (const TDose& step : decision->doses) {
            EXPECT_EQ(step.afterFirstDays, DaysBetween(first, step.day)) << label;
            if (!step.afterDepartureAllowed && !step.late) {
                EXPECT_FALSE(*who.departure < step.day) << label;
            }
        }
    }
}

// Without a traveller the advice is a healthy adult's, undated: a schedule for adults
// leaves the vaccine to do. With a traveller whose age is not given, the age decides the
// product and its dates: to discuss until it is given.
TEST(Consultation, AnAdultScheduleStandsWithoutATraveller) {
    const TDecisions adult = DecideFor({"MALI"}, std::nullopt);
    TProfile ageless;
    ageless.departure = kFarDeparture;
    const TDecisions unknown = DecideFor({"MALI"}, ageless);
    for (const char* vaccine : {"HVA", "HVB", "TYPHIM"}) {
        const TDecision* one = FindDecision(adult, vaccine);
        const TDecision* other = FindDecision(unknown, vaccine);
        ASSERT_NE(one, nullptr) << vaccine;
        ASSERT_NE(other, nullptr) << vaccine;
        EXPECT_EQ(one->verdict, TVerdict::ToDo) << vaccine;
        EXPECT_TRUE(one->doses.empty()) << vaccine;
        EXPECT_EQ(other->verdict, TVerdict::Discuss) << vaccine;
        EXPECT_EQ(other->reasons.front().kind, TReasonKind::AgeUnknown) << vaccine;
    }
}

// The certificate the route's stops ask is yellow fever's: a day from which another
// vaccine's certificate is valid is said, never weighed against the route. Yellow fever
// beside it, on the same route and day, is.
TEST(Consultation, OnlyYellowFeverIsWeighedAgainstTheRoutesCertificate) {
    const TSchedules schedules = ParseSchedules(
        std::string(kSchedulesHeader) + "\r\n" +
        "Y1;FIEVREJ;Stamaril;Standard;Standard;Oui;;;1;0;10;10;Commencer;ANSM;Autorit\xE9;Oui;"
        "2024;R;u\r\n"
        "A1;HVA;Havrix;Standard;Standard;Non;;;1;0;10;10;Commencer;ANSM;Autorit\xE9;Oui;2024;R;"
        "u\r\n");
    ASSERT_TRUE(schedules.damagedLines.empty());
    const TShipped& data = Data();
    const std::vector<std::string> route = {"MALI"};
    const TMerge merge = MergeItinerary(route, data.rows, kToday);
    TProfile soon = Adult(40);
    soon.departure = AddDays(kToday, 5);
    const TDecisions decisions = Decide({route, kMainlandFrance, soon, kToday}, data.rows, merge,
                                        TCountryTable::Standard(), {}, data.rules, schedules);
    const auto notYetValid = [&decisions](const char* vaccine) {
        const TDecision* decision = FindDecision(decisions, vaccine);
        EXPECT_NE(decision, nullptr) << vaccine;
        if (decision == nullptr) return false;
        EXPECT_FALSE(decision->doses.empty()) << vaccine;
        EXPECT_TRUE(!decision->doses.empty() && decision->doses.front().certificateValidFrom)
            << vaccine;
        return std::any_of(
            decision->cautions.begin(), decision->cautions.end(),
            [](const TReason& r) { return r.kind == TReasonKind::CertificateNotYetValid; });
    };
    EXPECT_TRUE(notYetValid("FIEVREJ"));
    EXPECT_FALSE(notYetValid("HVA"));
}

}  // namespace

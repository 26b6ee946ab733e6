// The traveller's profile against the shipped rules and dose schedules
// (docs/formats/rules.md): which warnings hold for this person on this itinerary, the
// age shown, and with a departure date the day each dose is due at the latest, when the
// yellow-fever certificate becomes valid, and what is already too late. Rules are data:
// each warning carries its authority, date and source, and says whether it is the
// French rule applied or another authority named beside it.
//
// Plain C++ on Windows-1252 bytes, no toolkit. Nothing here writes anything: a profile
// lives only in the caller's memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "country/table.h"

inline constexpr char kRulesFile[] = "Kelmorin-regles.csv";
inline constexpr char kSchedulesFile[] = "Kelmorin-schemas.csv";
// The headers as shipped, each with its English column; the headers without it (kOlder...),
// as a practitioner's file from before the English sheet has them, are read as well.
inline constexpr char kRulesHeader[] =
    "CLE;VACCIN;PRODUIT;AGE_MIN_MOIS;AGE_MAX_MOIS;ETAT;SEJOUR_MIN_J;SEJOUR_MAX_J;DEPART_MAX_J;"
    "INTERVALLE_J;CONSEQUENCE;TEXTE;TEXTE_EN;AUTORITE;APPLIQUEE;DATE;REFERENCE;ADRESSE";
inline constexpr char kOlderRulesHeader[] =
    "CLE;VACCIN;PRODUIT;AGE_MIN_MOIS;AGE_MAX_MOIS;ETAT;SEJOUR_MIN_J;SEJOUR_MAX_J;DEPART_MAX_J;"
    "INTERVALLE_J;CONSEQUENCE;TEXTE;AUTORITE;APPLIQUEE;DATE;REFERENCE;ADRESSE";
inline constexpr char kSchedulesHeader[] =
    "CLE;VACCIN;PRODUIT;SCHEMA;SCHEMA_EN;VIVANT;AGE_MIN_MOIS;AGE_MAX_MOIS;DOSE;JOUR;"
    "AVANT_DEPART_J;CERTIFICAT_J;AUTORITE;APPLIQUEE;DATE;REFERENCE;ADRESSE";
inline constexpr char kOlderSchedulesHeader[] =
    "CLE;VACCIN;PRODUIT;SCHEMA;VIVANT;AGE_MIN_MOIS;AGE_MAX_MOIS;DOSE;JOUR;AVANT_DEPART_J;"
    "CERTIFICAT_J;AUTORITE;APPLIQUEE;DATE;REFERENCE;ADRESSE";
// The VACCIN of a rule about any two live vaccines.
inline constexpr char kLiveVaccines[] = "VIVANTS";

// Where a rule, a schedule row or a warning comes from.
struct TRuleSource {
    std::string authority;  // AUTORITE
    std::string date;       // DATE as written: AAAA-MM-JJ, AAAA-MM or AAAA
    std::string reference;  // REFERENCE
    std::string address;    // ADRESSE
    bool applied = false;   // APPLIQUEE: the French rule, not another authority named
};

// A state of the traveller a rule may depend on.
enum class TCondition { None, Pregnancy, Breastfeeding, WeakImmunity };

// One row of the rules file. Bounds absent from the file are nullopt; ages in months,
// the lower bound included and the upper one excluded; stays and days in days, included.
struct TTravelRule {
    std::string key;      // CLE
    std::string vaccine;  // a field key of the table, DENGUE, CHIKUNGUNYA, ROUGEOLE or VIVANTS
    std::string product;  // PRODUIT: the one product the rule is about, empty for all
    std::optional<int> ageMinMonths, ageMaxMonths;
    TCondition condition = TCondition::None;
    std::optional<int> stayMinDays, stayMaxDays;
    std::optional<int> departureMaxDays;  // holds when departure is at most this many days away
    std::optional<int> intervalDays;      // for VIVANTS: the least interval but the same day
    std::string consequence;              // CONSEQUENCE, one of kConsequences
    std::string text;                     // TEXTE, French
    std::string textEn;  // TEXTE_EN, English; empty in a file without it (say the French then)
    TRuleSource source;
    int line = 0;
};

// One dose of a schedule.
struct TScheduleDose {
    std::string key;       // CLE
    std::string vaccine;   // VACCIN
    std::string product;   // PRODUIT
    std::string schema;    // SCHEMA: the doses of one vaccine sharing it form one schedule
    std::string schemaEn;  // SCHEMA_EN, how the English sheet names it; may be empty
    bool live = false;     // VIVANT
    std::optional<int> ageMinMonths, ageMaxMonths;
    int dose = 1;                            // DOSE, from 1
    int day = 0;                             // JOUR: days after the first dose, at least
    std::optional<int> beforeDepartureDays;  // AVANT_DEPART_J: due that many days before
    std::optional<int> certificateDays;      // CERTIFICAT_J: certificate valid that long after
    TRuleSource source;
    int line = 0;
};

// The consequences a rule may have, as the file writes them (Windows-1252).
extern const char* const kConsequences[5];
// The same, as the English sheet says them, in the same order.
extern const char* const kConsequencesEn[5];
// Returns the English of consequence, one of kConsequences; the empty text for any other.
std::string ConsequenceEn(std::string_view consequence);

// What reading the rules file gave; never fails, what cannot be read is named here.
struct TRules {
    std::vector<TTravelRule> rules;  // in file order
    std::string version;             // of the #VERSION line, empty without one
    std::vector<int> damagedLines;   // 1-based
    bool badHeader = false;          // nothing read
};
struct TSchedules {
    std::vector<TScheduleDose> doses;  // in file order
    std::string version;
    std::vector<int> damagedLines;
    bool badHeader = false;
};

TRules ParseRules(std::string_view bytes);
TSchedules ParseSchedules(std::string_view bytes);

// Why a typed day is none.
enum class TDayProblem { NotShaped, NoSuchMonth, NoSuchDay };

// The French words that follow the day as typed (" : ce jour n'existe pas"); callers
// translate them.
const char* DayProblemText(TDayProblem problem);

// Returns the day written AAAA-MM-JJ, blanks around it allowed, or nothing and why: the
// traveller's birth and departure days, in the window and on the command line.
std::optional<TDay> ParseProfileDay(std::string_view text, TDayProblem& problem);

// Who travels and when. The birth day wins over an age in years and months.
struct TProfile {
    std::optional<TDay> birth;
    std::optional<int> ageYears;
    std::optional<int> ageMonths;  // added to ageYears, or alone for an infant
    bool pregnant = false;
    bool breastfeeding = false;
    bool weakImmunity = false;
    std::optional<int> stayDays;
    std::optional<TDay> departure;
};

// What the itinerary asks: the advice fields whose vaccination is advised or required
// (table field keys or DENGUE, CHIKUNGUNYA, ROUGEOLE), whether a country requires the
// yellow-fever certificate, and doses already given or set for a day (to check the
// interval between live vaccines).
struct TPlannedDose {
    std::string vaccine;
    TDay day;
};
struct TItineraryNeeds {
    std::vector<std::string> vaccines;
    bool yellowFeverCertificate = false;
    std::vector<TPlannedDose> planned;
};

struct TProfileWarning {
    std::string vaccine;
    std::string consequence;  // as the rule writes it
    std::string text;         // French, Windows-1252
    TRuleSource source;
    std::string ruleKey;
    // The rule's TEXTE_EN, empty when the file has none; for the live-vaccines warning
    // prefixed with the two doses' days as text is.
    std::string textEn = {};
};

// One dose of the dated schedule.
struct TScheduleStep {
    std::string vaccine;
    std::string product;
    std::string schema;
    int dose = 1;
    TDay latest;                         // the last day it can be done; when late, the soonest
    bool afterDepartureAllowed = false;  // the schedule lets this dose follow departure
    std::optional<TDay> certificateValidFrom;
    TRuleSource source;
    bool late = false;  // cannot be finished before departure: dated from today (see tooLate)
    std::string schemaEn = {};  // the dose's SCHEMA_EN, empty when the file has none
};

struct TProfileAdvice {
    std::optional<int> ageMonths;  // nullopt when the profile gives no age
    std::string age;               // "7 mois", "70 ans", empty without an age
    std::vector<TProfileWarning> warnings;
    std::vector<TScheduleStep> schedule;
    std::vector<std::string> tooLate;    // French, Windows-1252
    std::vector<std::string> tooLateEn;  // the same in English, in the same order
};

// Returns what holds for profile on needs, today. Without a profile: nothing at all.
// Only applied schedules are dated, and none of a product an applied rule that holds says
// "Contre-indiqué" for (the warning says it instead); a warning rule holds when every condition it
// sets is known and met (a rule bound by age says nothing when the age is unknown).
TProfileAdvice EvaluateProfile(const std::optional<TProfile>& profile, const TItineraryNeeds& needs,
                               const TRules& rules, const TSchedules& schedules, const TDay& today);

// Returns advice as the English sheet says it: the age, what is too late, each warning's
// consequence and text and each dose's schedule in English where the rules give it, the
// French where they do not (a file from before the English columns).
TProfileAdvice InEnglish(TProfileAdvice advice);

// The traveller's profile and the rules and dose schedules that depend on it
// (docs/formats/rules.md), as read from their files; country/consultation.h decides with
// them. Rules are data: each carries its authority, date and source, and says whether it
// is the French rule applied or another authority named beside it.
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
    "CLE;VACCIN;PRODUIT;AGE_MIN_MOIS;AGE_MAX_MOIS;POIDS_MIN_KG;POIDS_MAX_KG;NE_AVANT;ETAT;"
    "SEJOUR_MIN_J;SEJOUR_MAX_J;DEPART_MAX_J;INTERVALLE_J;MEME_JOUR;CONSEQUENCE;TEXTE;TEXTE_EN;"
    "AUTORITE;NATURE;APPLIQUEE;DATE;REFERENCE;ADRESSE";
// The rules' header before the weight, birth-year and same-day columns; still read.
inline constexpr char kEnglishRulesHeader[] =
    "CLE;VACCIN;PRODUIT;AGE_MIN_MOIS;AGE_MAX_MOIS;ETAT;SEJOUR_MIN_J;SEJOUR_MAX_J;DEPART_MAX_J;"
    "INTERVALLE_J;CONSEQUENCE;TEXTE;TEXTE_EN;AUTORITE;APPLIQUEE;DATE;REFERENCE;ADRESSE";
inline constexpr char kOlderRulesHeader[] =
    "CLE;VACCIN;PRODUIT;AGE_MIN_MOIS;AGE_MAX_MOIS;ETAT;SEJOUR_MIN_J;SEJOUR_MAX_J;DEPART_MAX_J;"
    "INTERVALLE_J;CONSEQUENCE;TEXTE;AUTORITE;APPLIQUEE;DATE;REFERENCE;ADRESSE";
inline constexpr char kSchedulesHeader[] =
    "CLE;VACCIN;PRODUIT;SCHEMA;SCHEMA_EN;VIVANT;AGE_MIN_MOIS;AGE_MAX_MOIS;DOSE;JOUR;"
    "AVANT_DEPART_J;CERTIFICAT_J;TROP_TARD;AUTORITE;NATURE;APPLIQUEE;DATE;REFERENCE;ADRESSE";
// Both files are read by their header's names: TEXTE_EN, SCHEMA_EN, TROP_TARD, NATURE and
// the rules' weight, birth-year and same-day columns may be missing, as in these.
inline constexpr char kOlderSchedulesHeader[] =
    "CLE;VACCIN;PRODUIT;SCHEMA;VIVANT;AGE_MIN_MOIS;AGE_MAX_MOIS;DOSE;JOUR;AVANT_DEPART_J;"
    "CERTIFICAT_J;AUTORITE;APPLIQUEE;DATE;REFERENCE;ADRESSE";
// The VACCIN of a rule about any two live vaccines.
inline constexpr char kLiveVaccines[] = "VIVANTS";
// The VACCIN of a rule about malaria chemoprophylaxis: PRODUIT names the medicine (a code
// of vocabulary::kMedicines), or is empty for a rule about the malaria-risk stay itself.
inline constexpr char kMalariaRules[] = "PALU";

// The vaccinations a rule or a schedule may name beyond the table's advice fields: measles
// (every journey), the vaccines an outbreak alert brings, and those of pregnancy.
inline constexpr const char* kOtherVaccines[] = {"DENGUE", "CHIKUNGUNYA", "ROUGEOLE", "COQUELUCHE",
                                                 "GRIPPE", "COVID19",     "VRS"};

// Returns whether key is a vaccination: an advice field of the standard table other than
// malaria, or one of kOtherVaccines.
bool IsVaccination(std::string_view key);

// NATURE, what a rule's or a dose's source is (TSourceKind, country/table.h), as the files
// write it (Windows-1252), in the order of TSourceKind after Unknown.
inline constexpr std::string_view kSourceKinds[] = {"Autorit\xE9", "Copie", "Secondaire"};

// Where a rule, a schedule row or a warning comes from.
struct TRuleSource {
    std::string authority;  // AUTORITE
    std::string date;       // DATE as written: AAAA-MM-JJ, AAAA-MM or AAAA
    std::string reference;  // REFERENCE
    std::string address;    // ADRESSE
    bool applied = false;   // APPLIQUEE: the French rule, not another authority named
    TSourceKind kind = TSourceKind::Unknown;  // NATURE; Unknown in a file from before it
};

// A state of the traveller a rule may depend on.
enum class TCondition { None, Pregnancy, Breastfeeding, WeakImmunity };

// What a rule does when it holds, in the order of kConsequences.
enum class TConsequence {
    Contraindicated,  // never dated; a certificate of contraindication where one is asked
    Precaution,       // to do, the caution said beside the date
    NotRecommended,   // the authority does not advise it for this traveller
    Discuss,          // no date: the practitioner and the traveller decide
    Interval,         // VIVANTS: the days between two live vaccines
    NotNeeded,        // not for this traveller (born before the catch-up, say)
    SecondDose,       // to do, and a second dose to plan later
    Recommended,      // brings the vaccination in for this traveller (pregnancy)
};

// One row of the rules file. Bounds absent from the file are nullopt; ages in months and
// weights in kg, the lower bound included and the upper one excluded; stays and days in
// days, included.
struct TTravelRule {
    std::string key;      // CLE
    std::string vaccine;  // IsVaccination, VIVANTS or PALU
    // PRODUIT: the one product the rule is about, empty for all; for PALU a medicine's
    // code; for VIVANTS "A+B", the two vaccinations it is limited to.
    std::string product;
    std::optional<int> ageMinMonths, ageMaxMonths;
    std::optional<int> weightMinKg, weightMaxKg;
    std::optional<int> bornBefore;  // NE_AVANT: holds for people born before 1 January of it
    TCondition condition = TCondition::None;
    std::optional<int> stayMinDays, stayMaxDays;
    std::optional<int> departureMaxDays;  // holds when departure is at most this many days away
    std::optional<int> intervalDays;      // for VIVANTS: the least interval between two
    bool sameDayAllowed = true;           // for VIVANTS: MEME_JOUR
    std::string consequence;              // CONSEQUENCE, one of kConsequences
    TConsequence effect = TConsequence::Discuss;
    std::string text;    // TEXTE, French
    std::string textEn;  // TEXTE_EN, English; empty in a file without it (say the French then)
    TRuleSource source;
    int line = 0;
};

// What can still be done when even the last schedule of a vaccine can no longer end
// before departure (TROP_TARD): start it (a first dose still helps), or nothing.
enum class TWhenTooLate { Nothing, Start };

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
    // TROP_TARD; a file without it starts late schedules, as this program always did.
    TWhenTooLate whenTooLate = TWhenTooLate::Start;
    TRuleSource source;
    int line = 0;
};

// The consequences a rule may have, as the file writes them (Windows-1252), in the order
// of TConsequence.
extern const char* const kConsequences[8];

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

// The rules file is read by its header's names: the columns of kRulesHeader, where
// TEXTE_EN, POIDS_MIN_KG, POIDS_MAX_KG, NE_AVANT and MEME_JOUR may be missing (an older
// file), in any order. Any other header gives badHeader.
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

// Returns the weight typed in kg, a whole number from 1 to 300, blanks around it allowed;
// nothing for anything else.
std::optional<int> ParseWeight(std::string_view text);

// Who travels and when. The birth day wins over an age in years and months.
struct TProfile {
    std::optional<TDay> birth;
    std::optional<int> ageYears;
    std::optional<int> ageMonths;  // added to ageYears, or alone for an infant
    bool pregnant = false;
    bool breastfeeding = false;
    bool weakImmunity = false;
    std::optional<int> weightKg;
    std::optional<int> stayDays;
    std::optional<TDay> departure;
};

// Returns the traveller's age in whole months on today; nothing without a birth day or an
// age, or for a birth after today.
std::optional<int> AgeInMonths(const TProfile& profile, const TDay& today);
// Returns the years the traveller may have been born in: one with a birth day, two with an
// age in years (the birthday may be past or to come), none without either.
std::vector<int> BirthYears(const TProfile& profile, const TDay& today);

// Day arithmetic on the proleptic Gregorian calendar.
TDay AddDays(const TDay& day, int count);
int DaysBetween(const TDay& from, const TDay& to);

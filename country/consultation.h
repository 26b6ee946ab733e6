// A travel consultation and what it decides: for this traveller on this route, one
// decision per vaccination and per malaria medicine the route concerns (to do with its
// dated doses, to discuss, contraindicated, not needed), each with why. Decisions are keys,
// days and numbers, never sentences: the application words them in French or English.
//
// The route sets what is asked (the table's values, the yellow-fever certificate along the
// way, outbreak alerts); the traveller's rules (country/profile.h) then rule out, defer or
// caution. An applied (French) rule decides; another authority's rule decides only where no
// applied rule speaks of the same thing, and says it stands in for one. A date is given
// only to what is to do.
//
// Plain C++ on the table's Windows-1252 bytes, no toolkit; Decide is a pure function of its
// arguments and stores nothing about the traveller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "country/alerts.h"
#include "country/merge.h"
#include "country/profile.h"
#include "country/table.h"

// Where the journey starts when nothing else is said.
inline constexpr char kMainlandFrance[] = "FRANCE";

struct TConsultation {
    std::vector<std::string> route;        // PAYS texts, in the order of the journey
    std::string origin = kMainlandFrance;  // PAYS the journey starts from
    std::optional<TProfile> traveller;     // nothing: a healthy adult, age unknown
    TDay today;                            // the consultation day: every "today" of a sheet
};

enum class TVerdict { ToDo, Discuss, Contraindicated, NotNeeded };

// Why a decision is what it is. Each names what it rests on in the fields of TReason.
enum class TReasonKind {
    Route,                   // a stop's value asks for it (pays, value)
    RouteCaseByCase,         // a stop's value makes it depend on the stay (pays, value)
    RouteUnknownValue,       // a value outside the vocabulary: nobody checked it (pays, value)
    EveryJourney,            // measles: every journey checks it
    Outbreak,                // an outbreak alert of a stop (pays)
    CertificateRequired,     // pays asks every traveller for the yellow-fever certificate
    CertificateFromRisk,     // pays asks it of travellers arriving from a risk country: from
    CertificateMayBeAsked,   // the same, from a stop where the table cannot tell (from)
    CertificateNotNeeded,    // pays asks it only of arrivals from a risk country: none before
    Rule,                    // a rule of the traveller's (rule)
    AgeUnknown,              // the schedule or the rules need an age the profile lacks
    NoScheduleForAge,        // no schedule of the vaccine is allowed at this age
    WeightUnknown,           // a child's malaria medicine depends on weight
    TooLate,                 // the schedule cannot end before departure (day: 1st dose latest)
                             // but a dose now still helps: it starts today
    TooLateNothing,          // no schedule can end before departure and none helps started
                             // late: nothing is dated (day: the last schedule's 1st dose latest)
    Deferred,                // a live vaccine spaced from another: not before day (rule)
    CertificateNotYetValid,  // the certificate is valid only from day, after departure
};

struct TReason {
    TReasonKind kind = TReasonKind::Route;
    std::string pays = {};   // a stop, Windows-1252
    std::string value = {};  // its value in the table
    std::string field = {};  // the advice field value is of
    std::string from = {};   // the stop or place the traveller arrives from
    std::optional<TTravelRule> rule = {};
    // The rule is another authority's, applied where no French text speaks of the same.
    bool inPlaceOfApplied = false;
    // The rule is another authority's that says otherwise than the applied one: said beside
    // the decision, never deciding.
    bool otherView = false;
    std::optional<TDay> day = {};
};

// One dose to give.
struct TDose {
    std::string product;
    std::string schema, schemaEn;
    int number = 1;
    int afterFirstDays = 0;              // at least that many days after the first dose
    TDay day;                            // the last day it can be given; see late
    bool afterDepartureAllowed = false;  // the schedule lets this dose follow departure
    bool late = false;                   // the schedule cannot end in time: from today
    std::optional<TDay> certificateValidFrom;
    TRuleSource source;
};

struct TDecision {
    enum class TSubject { Vaccination, Medicine };
    TSubject subject = TSubject::Vaccination;
    std::string key;  // a vaccination (IsVaccination) or a medicine's code
    TVerdict verdict = TVerdict::ToDo;
    std::vector<TReason> reasons;     // the one that decided first, then the others
    std::vector<TReason> cautions;    // said beside a date (precautions, a second dose)
    std::vector<TDose> doses;         // only for ToDo, in date order per schedule
    std::vector<TReason> otherViews;  // other authorities that disagree with the applied rule
    // Yellow fever contraindicated where a stop requires the certificate: the traveller
    // carries a certificate of contraindication, which a border may still refuse.
    bool contraindicationCertificate = false;
};

// The yellow-fever certificate at one stop that asks it.
struct TCertificateNeed {
    enum class TKind { Required, FromRisk, MayBeAsked, NotNeeded };
    TKind kind = TKind::Required;
    std::string entry;  // the stop
    std::string from;   // the place arrived from that brings it, for FromRisk and MayBeAsked
};

enum class TTravellerKind { Unknown, Infant, Child, Pregnant, Adult };

struct TDecisions {
    std::optional<int> ageMonths;
    TTravellerKind traveller = TTravellerKind::Unknown;
    std::vector<TDecision> vaccinations;         // in the table's field order, then the others'
    std::vector<TDecision> medicines;            // in the order the stops name them
    std::vector<TCertificateNeed> certificates;  // in route order
    // Rules on a malaria-risk stay as a whole (pregnancy: postpone), that hold.
    std::vector<TReason> malariaStay;
    // Other authorities' rules that hold but say no more than an applied one (the same
    // consequence for the same travellers or fewer): for the practitioner, not printed for
    // the traveller.
    std::vector<TTravelRule> otherAuthorities;
};

// Returns the decisions for consultation over rows (MergeItinerary of its route gives
// merge), with table's vocabulary, the outbreak alerts, the traveller's rules and
// schedules. A stop or an origin no row has asks for nothing.
TDecisions Decide(const TConsultation& consultation, const std::vector<TCountryRow>& rows,
                  const TMerge& merge, const TCountryTable& table, const TAlerts& alerts,
                  const TRules& rules, const TSchedules& schedules);

// Returns whether rule is another authority's and says no more than an applied rule of
// rules: the same vaccination, product, state and consequence, for the same travellers or
// fewer. It is then for the practitioner, not for the traveller's sheet; one that says
// otherwise is a disagreement, said beside the applied rule.
bool CoveredByApplied(const TTravelRule& rule, const TRules& rules);

// Returns the medicines' codes of a PALU_MEDIC text ("AP, DOXY"), in order, trimmed, the
// empty ones left out.
std::vector<std::string> MedicineCodes(std::string_view text);

// Returns the decision about key in decisions; nullptr when the route does not concern it.
const TDecision* FindDecision(const TDecisions& decisions, std::string_view key);

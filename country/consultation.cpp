#include "country/consultation.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kMalaria = "PALU";
constexpr std::string_view kMalariaMedicines = "PALU_MEDIC";
constexpr std::string_view kMeasles = "ROUGEOLE";
constexpr std::string_view kYellowFeverCaseByCase = "Au cas par cas";
// The values that ask every traveller of a stop for the vaccination; any other value above
// its field's least strict makes it depend on the stay (rural areas, risky stays, pilgrims,
// the dry season), for the practitioner and the traveller to decide.
constexpr std::string_view kRecommended =
    "Recommand\xE9"
    "e";
constexpr std::pair<std::string_view, std::string_view> kToDoValues[] = {
    {"FIEVREJ", "Obligatoire"},        {"FIEVREJ", kRecommended},   {"DTPOLIO", "Rappel polio"},
    {"DTPOLIO", "Polio au d\xE9part"}, {"HVA", kRecommended},       {"HVB", kRecommended},
    {"TYPHIM", kRecommended},          {"ENCEPHTIQ", kRecommended},
};
bool AsksEveryone(std::string_view field, std::string_view value) {
    return std::find(std::begin(kToDoValues), std::end(kToDoValues),
                     std::pair<std::string_view, std::string_view>(field, value)) !=
           std::end(kToDoValues);
}

// A traveller is a child for the malaria medicines' doses until 18.
constexpr int kAdultMonths = 18 * 12;
constexpr int kInfantMonths = 24;

// The strength of a verdict when several speak: the safest wins.
int Strength(TVerdict verdict) {
    switch (verdict) {
        case TVerdict::ToDo:
            return 0;
        case TVerdict::Discuss:
            return 1;
        case TVerdict::NotNeeded:
            return 2;
        case TVerdict::Contraindicated:
            return 3;
    }
    return 0;
}

struct TFieldRange {
    int lowest = 0;
    int highest = 0;
};

TFieldRange RangeOf(const TAdviceField& field) {
    TFieldRange range{kUnknownRank, 0};
    for (const TAdviceValue& entry : field.vocabulary) {
        range.lowest = std::min(range.lowest, entry.rank);
        range.highest = std::max(range.highest, entry.rank);
    }
    return range;
}

bool Overlap(const std::optional<int>& minA, const std::optional<int>& maxA,
             const std::optional<int>& minB, const std::optional<int>& maxB) {
    const int lowA = minA.value_or(0), lowB = minB.value_or(0);
    const bool aBelowB = maxA && *maxA <= lowB;
    const bool bBelowA = maxB && *maxB <= lowA;
    return !aBelowB && !bBelowA;
}

// What a rule is about beyond its subject: whether to give it, a second dose later, the
// vaccines of pregnancy, or the days between two live vaccines.
int Topic(TConsequence effect) {
    switch (effect) {
        case TConsequence::SecondDose:
            return 1;
        case TConsequence::Recommended:
            return 2;
        case TConsequence::Interval:
            return 3;
        default:
            return 0;
    }
}

// Whether applied speaks of the same thing as other: the same vaccination, product, state
// of the traveller and topic, for ages and weights that meet.
bool SpeaksOfSame(const TTravelRule& applied, const TTravelRule& other) {
    if (applied.vaccine != other.vaccine || applied.product != other.product ||
        applied.condition != other.condition || Topic(applied.effect) != Topic(other.effect)) {
        return false;
    }
    return Overlap(applied.ageMinMonths, applied.ageMaxMonths, other.ageMinMonths,
                   other.ageMaxMonths) &&
           Overlap(applied.weightMinKg, applied.weightMaxKg, other.weightMinKg, other.weightMaxKg);
}

bool Within(const std::optional<int>& min, const std::optional<int>& max,
            const std::optional<int>& outerMin, const std::optional<int>& outerMax) {
    return min.value_or(0) >= outerMin.value_or(0) && (!outerMax || (max && *max <= *outerMax));
}

// Whether applied says all that other says: the same thing, the same consequence, for
// travellers other's bounds keep within applied's.
bool SaysAll(const TTravelRule& applied, const TTravelRule& other) {
    return SpeaksOfSame(applied, other) && applied.effect == other.effect &&
           Within(other.ageMinMonths, other.ageMaxMonths, applied.ageMinMonths,
                  applied.ageMaxMonths) &&
           Within(other.weightMinKg, other.weightMaxKg, applied.weightMinKg, applied.weightMaxKg);
}

bool SpokenOfByApplied(const TTravelRule& rule, const TRules& rules) {
    return std::any_of(rules.rules.begin(), rules.rules.end(), [&rule](const TTravelRule& other) {
        return other.source.applied && SpeaksOfSame(other, rule);
    });
}

// The applied schedules of vaccine, each its doses in dose order, schedules in file order.
std::vector<std::vector<const TScheduleDose*>> SchedulesOf(const TSchedules& schedules,
                                                           std::string_view vaccine) {
    std::vector<std::vector<const TScheduleDose*>> found;
    std::vector<std::string> names;
    for (const TScheduleDose& dose : schedules.doses) {
        if (dose.vaccine != vaccine || !dose.source.applied) continue;
        // Two products may each have a schedule of the same name.
        const std::string name = dose.product + '\n' + dose.schema;
        const auto at = std::find(names.begin(), names.end(), name);
        if (at == names.end()) {
            names.push_back(name);
            found.push_back({&dose});
        } else {
            found[static_cast<std::size_t>(at - names.begin())].push_back(&dose);
        }
    }
    for (auto& doses : found) {
        std::stable_sort(
            doses.begin(), doses.end(),
            [](const TScheduleDose* a, const TScheduleDose* b) { return a->dose < b->dose; });
    }
    return found;
}

// Whether every applied schedule of vaccine is a live vaccine: a vaccine with a live and a
// non-live product is not taken for live when the product is not known.
bool Live(const TSchedules& schedules, std::string_view vaccine) {
    bool any = false;
    for (const TScheduleDose& dose : schedules.doses) {
        if (dose.vaccine != vaccine || !dose.source.applied) continue;
        if (!dose.live) return false;
        any = true;
    }
    return any;
}

// The last day the first dose can be done so that every dose due before departure is.
TDay FirstDoseLatest(const std::vector<const TScheduleDose*>& doses, const TDay& departure) {
    int margin = 0;
    for (const TScheduleDose* dose : doses) {
        if (dose->beforeDepartureDays)
            margin = std::max(margin, dose->day + *dose->beforeDepartureDays);
    }
    return AddDays(departure, -margin);
}

bool InRange(const std::optional<int>& min, const std::optional<int>& max, int value) {
    return (!min || value >= *min) && (!max || value < *max);
}

class TDecider {
public:
    TDecider(const TConsultation& consultation, const std::vector<TCountryRow>& rows,
             const TMerge& merge, const TCountryTable& table, const TAlerts& alerts,
             const TRules& rules, const TSchedules& schedules)
        : c_(consultation),
          rows_(rows),
          merge_(merge),
          table_(table),
          alerts_(alerts),
          rules_(rules),
          schedules_(schedules),
          profile_(consultation.traveller.value_or(TProfile{})) {
        age_ = AgeInMonths(profile_, c_.today);
        births_ = BirthYears(profile_, c_.today);
        if (profile_.departure) daysToDeparture_ = DaysBetween(c_.today, *profile_.departure);
    }

    TDecisions Run() {
        result_.ageMonths = age_;
        result_.traveller = Kind();
        RouteVaccinations();
        YellowFever();
        Outbreaks();
        PregnancyVaccinations();
        for (TDecision& decision : result_.vaccinations) ApplyRules(decision);
        Malaria();
        for (TDecision& decision : result_.vaccinations) Schedule(decision);
        SpaceLiveVaccines();
        // Asked once per subject, the same rule may have been set aside more than once.
        std::vector<std::string> seen;
        std::erase_if(result_.otherAuthorities, [&seen](const TTravelRule& rule) {
            if (std::find(seen.begin(), seen.end(), rule.key) != seen.end()) return true;
            seen.push_back(rule.key);
            return false;
        });
        std::stable_sort(
            result_.vaccinations.begin(), result_.vaccinations.end(),
            [this](const TDecision& a, const TDecision& b) { return Order(a.key) < Order(b.key); });
        return std::move(result_);
    }

private:
    TTravellerKind Kind() const {
        if (!c_.traveller) return TTravellerKind::Unknown;
        if (profile_.pregnant) return TTravellerKind::Pregnant;
        if (!age_) return TTravellerKind::Unknown;
        if (*age_ < kInfantMonths) return TTravellerKind::Infant;
        if (*age_ < kAdultMonths) return TTravellerKind::Child;
        return TTravellerKind::Adult;
    }

    // The table's fields first, in its order, then the vaccinations it has no field for.
    int Order(std::string_view key) const {
        const int index = table_.AdviceIndex(key);
        if (index >= 0) return index;
        const auto other = std::find(std::begin(kOtherVaccines), std::end(kOtherVaccines), key);
        return table_.AdviceCount() + static_cast<int>(other - std::begin(kOtherVaccines));
    }

    const TCountryRow* RowOf(const std::string& pays) const {
        for (const TCountryRow& row : rows_) {
            if (row.pays == pays) return &row;
        }
        return nullptr;
    }

    TDecision& Vaccination(std::string_view key) {
        for (TDecision& decision : result_.vaccinations) {
            if (decision.key == key) return decision;
        }
        TDecision decision;
        decision.key = key;
        decision.verdict = TVerdict::NotNeeded;
        asked_.push_back(std::string(key));
        result_.vaccinations.push_back(std::move(decision));
        return result_.vaccinations.back();
    }

    // Raises decision to verdict, reason first among those that decide it.
    static void Raise(TDecision& decision, TVerdict verdict, TReason reason, bool fresh) {
        if (fresh || Strength(verdict) > Strength(decision.verdict)) {
            decision.verdict = verdict;
            decision.reasons.insert(decision.reasons.begin(), std::move(reason));
        } else {
            decision.reasons.push_back(std::move(reason));
        }
    }

    // The route's call, before the traveller: the most a stop asks wins.
    void Ask(std::string_view key, TVerdict verdict, TReason reason) {
        const bool known = std::find(asked_.begin(), asked_.end(), key) != asked_.end();
        TDecision& decision = Vaccination(key);
        const bool first = !known;
        // For the route, to do outweighs to discuss, which outweighs not needed.
        const auto routeStrength = [](TVerdict v) {
            return v == TVerdict::ToDo ? 2 : v == TVerdict::Discuss ? 1 : 0;
        };
        if (first || routeStrength(verdict) > routeStrength(decision.verdict)) {
            decision.verdict = verdict;
            decision.reasons.insert(decision.reasons.begin(), std::move(reason));
        } else {
            decision.reasons.push_back(std::move(reason));
        }
    }

    void RouteVaccinations() {
        for (int index = 0; index < table_.AdviceCount(); ++index) {
            const TAdviceField& field = table_.Advice()[static_cast<std::size_t>(index)];
            if (field.field == kMalaria || field.field == TCountryTable::kYellowFever) continue;
            const TFieldRange range = RangeOf(field);
            for (const TStop& stop : merge_.stops) {
                if (stop.row < 0) continue;
                const std::string& value = rows_[static_cast<std::size_t>(stop.row)].Value(index);
                if (value.empty()) continue;
                const TAdviceValue* entry = table_.Entry(index, value);
                TReason reason{TReasonKind::Route, stop.pays, value, field.field};
                if (entry == nullptr) {
                    reason.kind = TReasonKind::RouteUnknownValue;
                    Ask(field.field, TVerdict::Discuss, reason);
                } else if (entry->rank == range.lowest) {
                    continue;
                } else if (AsksEveryone(field.field, value)) {
                    Ask(field.field, TVerdict::ToDo, reason);
                } else {
                    reason.kind = TReasonKind::RouteCaseByCase;
                    Ask(field.field, TVerdict::Discuss, reason);
                }
            }
        }
        if (!merge_.rows.empty()) Ask(kMeasles, TVerdict::ToDo, {TReasonKind::EveryJourney});
    }

    // The certificate along the route: the origin, then each stop in order.
    void YellowFever() {
        const int index = table_.AdviceIndex(TCountryTable::kYellowFever);
        if (index < 0) return;
        const TFieldRange range = RangeOf(table_.Advice()[static_cast<std::size_t>(index)]);
        const std::string_view key = TCountryTable::kYellowFever;
        std::string lastRisk, lastUnsure;
        const auto note = [&](const std::string& pays, const std::string& value) {
            const TAdviceValue* entry = table_.Entry(index, value);
            if (entry == nullptr || !entry->yellowFeverRisk) return;
            if (value == kYellowFeverCaseByCase) {
                lastUnsure = pays;
            } else {
                lastRisk = pays;
            }
        };
        if (const TCountryRow* origin = RowOf(c_.origin)) note(origin->pays, origin->Value(index));
        for (const TStop& stop : merge_.stops) {
            if (stop.row < 0) continue;
            const std::string& value = rows_[static_cast<std::size_t>(stop.row)].Value(index);
            const TAdviceValue* entry = table_.Entry(index, value);
            TReason reason{TReasonKind::Route, stop.pays, value, std::string(key)};
            if (value == "Obligatoire") {
                result_.certificates.push_back({TCertificateNeed::TKind::Required, stop.pays, {}});
                reason.kind = TReasonKind::CertificateRequired;
                Ask(key, TVerdict::ToDo, reason);
            } else if (value == TCountryTable::kYellowFeverIfComingFrom) {
                if (!lastRisk.empty()) {
                    result_.certificates.push_back(
                        {TCertificateNeed::TKind::FromRisk, stop.pays, lastRisk});
                    reason.kind = TReasonKind::CertificateFromRisk;
                    reason.from = lastRisk;
                    Ask(key, TVerdict::ToDo, reason);
                } else if (!lastUnsure.empty()) {
                    result_.certificates.push_back(
                        {TCertificateNeed::TKind::MayBeAsked, stop.pays, lastUnsure});
                    reason.kind = TReasonKind::CertificateMayBeAsked;
                    reason.from = lastUnsure;
                    Ask(key, TVerdict::Discuss, reason);
                } else {
                    result_.certificates.push_back(
                        {TCertificateNeed::TKind::NotNeeded, stop.pays, {}});
                    reason.kind = TReasonKind::CertificateNotNeeded;
                    Ask(key, TVerdict::NotNeeded, reason);
                }
            } else if (entry == nullptr) {
                if (!value.empty()) {
                    reason.kind = TReasonKind::RouteUnknownValue;
                    Ask(key, TVerdict::Discuss, reason);
                }
            } else if (AsksEveryone(key, value)) {
                Ask(key, TVerdict::ToDo, reason);
            } else if (entry->rank != range.lowest) {
                reason.kind = TReasonKind::RouteCaseByCase;
                Ask(key, TVerdict::Discuss, reason);
            }
            note(stop.pays, value);
        }
    }

    void Outbreaks() {
        static constexpr std::pair<std::string_view, std::string_view> kAlertVaccines[] = {
            {"Dengue", "DENGUE"}, {"Chikungunya", "CHIKUNGUNYA"}};
        for (const TStop& stop : merge_.stops) {
            if (stop.row < 0) continue;
            for (const TAlert* alert : alerts_.Of(stop.pays)) {
                for (const auto& [disease, key] : kAlertVaccines) {
                    if (alert->disease.starts_with(disease)) {
                        Ask(key, TVerdict::Discuss, {TReasonKind::Outbreak, stop.pays});
                    }
                }
            }
        }
    }

    bool Holds(const TTravelRule& rule) const {
        if (rule.ageMinMonths || rule.ageMaxMonths) {
            if (!age_ || !InRange(rule.ageMinMonths, rule.ageMaxMonths, *age_)) return false;
        }
        if (rule.weightMinKg || rule.weightMaxKg) {
            if (!profile_.weightKg ||
                !InRange(rule.weightMinKg, rule.weightMaxKg, *profile_.weightKg)) {
                return false;
            }
        }
        if (rule.bornBefore) {
            // Known only when every year the traveller may be born in is before it.
            if (births_.empty() || std::any_of(births_.begin(), births_.end(), [&](int year) {
                    return year >= *rule.bornBefore;
                })) {
                return false;
            }
        }
        switch (rule.condition) {
            case TCondition::None:
                break;
            case TCondition::Pregnancy:
                if (!profile_.pregnant) return false;
                break;
            case TCondition::Breastfeeding:
                if (!profile_.breastfeeding) return false;
                break;
            case TCondition::WeakImmunity:
                if (!profile_.weakImmunity) return false;
                break;
        }
        if (rule.stayMinDays || rule.stayMaxDays) {
            if (!profile_.stayDays) return false;
            if (rule.stayMinDays && *profile_.stayDays < *rule.stayMinDays) return false;
            if (rule.stayMaxDays && *profile_.stayDays > *rule.stayMaxDays) return false;
        }
        if (rule.departureMaxDays &&
            (!daysToDeparture_ || *daysToDeparture_ > *rule.departureMaxDays)) {
            return false;
        }
        return true;
    }

    // The rules about subject (and product, for a medicine) that hold and decide: the
    // applied ones, and another authority's where no applied rule speaks of the same.
    // The others that hold go to the practitioner's list.
    std::vector<TReason> Deciding(std::string_view subject, bool live) {
        std::vector<TReason> deciding;
        for (const TTravelRule& rule : rules_.rules) {
            const bool own = rule.vaccine == subject;
            // A rule about live vaccines and a state of the traveller holds for each live
            // vaccine that has no applied rule of its own about that state.
            const bool forLive =
                live && rule.vaccine == kLiveVaccines && rule.condition != TCondition::None &&
                rule.effect != TConsequence::Interval &&
                std::none_of(rules_.rules.begin(), rules_.rules.end(),
                             [&](const TTravelRule& other) {
                                 return other.source.applied && other.vaccine == subject &&
                                        other.condition == rule.condition;
                             });
            if ((!own && !forLive) || !Holds(rule)) continue;
            if (rule.source.applied) {
                deciding.push_back({TReasonKind::Rule, {}, {}, {}, {}, rule});
            } else if (!SpokenOfByApplied(rule, rules_)) {
                TReason reason{TReasonKind::Rule, {}, {}, {}, {}, rule};
                reason.inPlaceOfApplied = true;
                // Another authority's precaution, where no French text was read, leaves the
                // decision to the practitioner: it never dates a dose on its own.
                if (rule.effect == TConsequence::Precaution) {
                    reason.rule->effect = TConsequence::Discuss;
                }
                deciding.push_back(std::move(reason));
            } else if (CoveredByApplied(rule, rules_)) {
                result_.otherAuthorities.push_back(rule);
            } else {
                TReason reason{TReasonKind::Rule, {}, {}, {}, {}, rule};
                reason.otherView = true;
                deciding.push_back(std::move(reason));
            }
        }
        return deciding;
    }

    void PregnancyVaccinations() {
        if (!profile_.pregnant || merge_.rows.empty()) return;
        for (const char* key : kOtherVaccines) {
            for (const TReason& reason : Deciding(key, false)) {
                if (!reason.otherView && reason.rule->effect == TConsequence::Recommended &&
                    reason.rule->condition == TCondition::Pregnancy) {
                    Ask(key, TVerdict::ToDo, reason);
                }
            }
        }
    }

    // The traveller's rules on a vaccination the route asks for.
    void ApplyRules(TDecision& decision) {
        if (decision.verdict == TVerdict::NotNeeded) return;
        const bool live = Live(schedules_, decision.key);
        for (TReason& reason : Deciding(decision.key, live)) {
            const TTravelRule& rule = *reason.rule;
            if (reason.otherView) {
                decision.otherViews.push_back(std::move(reason));
                continue;
            }
            if (!rule.product.empty()) {
                excluded_.push_back({decision.key, std::move(reason)});
                continue;
            }
            switch (rule.effect) {
                case TConsequence::Contraindicated:
                    Raise(decision, TVerdict::Contraindicated, std::move(reason), false);
                    break;
                case TConsequence::NotNeeded:
                    Raise(decision, TVerdict::NotNeeded, std::move(reason), false);
                    break;
                case TConsequence::NotRecommended:
                case TConsequence::Discuss:
                    Raise(decision, TVerdict::Discuss, std::move(reason), false);
                    break;
                case TConsequence::Precaution:
                case TConsequence::SecondDose:
                    decision.cautions.push_back(std::move(reason));
                    break;
                case TConsequence::Recommended:
                case TConsequence::Interval:
                    break;
            }
        }
        if (decision.key == TCountryTable::kYellowFever &&
            decision.verdict == TVerdict::Contraindicated && CertificateAsked()) {
            decision.contraindicationCertificate = true;
        }
    }

    // Whether a stop of the route requires the yellow-fever certificate of this traveller.
    bool CertificateAsked() const {
        return std::any_of(result_.certificates.begin(), result_.certificates.end(),
                           [](const TCertificateNeed& need) {
                               return need.kind == TCertificateNeed::TKind::Required ||
                                      need.kind == TCertificateNeed::TKind::FromRisk;
                           });
    }

    // The product-level rules that hold for vaccination: why product is not to date.
    std::vector<const TReason*> Exclusions(const std::string& vaccination,
                                           const std::string& product) const {
        std::vector<const TReason*> found;
        for (const auto& [key, reason] : excluded_) {
            if (key != vaccination || reason.rule->product != product) continue;
            const TConsequence effect = reason.rule->effect;
            if (effect == TConsequence::Contraindicated || effect == TConsequence::NotRecommended ||
                effect == TConsequence::Discuss || effect == TConsequence::NotNeeded) {
                found.push_back(&reason);
            }
        }
        return found;
    }

    // The products the traveller's rules leave, and the dated doses of what is to do. A
    // vaccination to discuss is weighed too: when its rules rule out every product, that
    // is said, and contraindicated where one of them is.
    void Schedule(TDecision& decision) {
        if (decision.verdict == TVerdict::NotNeeded ||
            decision.verdict == TVerdict::Contraindicated)
            return;
        const bool toDo = decision.verdict == TVerdict::ToDo;
        const auto candidates = SchedulesOf(schedules_, decision.key);
        if (candidates.empty()) return;
        std::vector<const std::vector<const TScheduleDose*>*> allowed;
        std::vector<const TReason*> exclusions;
        bool needAge = false, outOfAge = false;
        for (const auto& doses : candidates) {
            const TScheduleDose& first = *doses.front();
            const auto why = Exclusions(decision.key, first.product);
            if (!why.empty()) {
                exclusions.insert(exclusions.end(), why.begin(), why.end());
                continue;
            }
            // Without a traveller, the advice is for a healthy adult and nothing is dated:
            // a schedule for adults stands, whatever their exact age.
            const bool adult = !first.ageMinMonths || *first.ageMinMonths <= kAdultMonths;
            if (!c_.traveller && adult) {
                allowed.push_back(&doses);
                continue;
            }
            if (first.ageMinMonths || first.ageMaxMonths) {
                if (!age_) {
                    needAge = true;
                    continue;
                }
                if (!InRange(first.ageMinMonths, first.ageMaxMonths, *age_)) {
                    outOfAge = true;
                    continue;
                }
            }
            allowed.push_back(&doses);
        }
        // Product cautions that hold for a product still dated.
        for (const auto& [key, reason] : excluded_) {
            if (key != decision.key) continue;
            const TConsequence effect = reason.rule->effect;
            if (effect != TConsequence::Precaution && effect != TConsequence::SecondDose) continue;
            decision.cautions.push_back(reason);
        }
        if (allowed.empty()) {
            const bool contraindicated =
                std::any_of(exclusions.begin(), exclusions.end(), [](const TReason* reason) {
                    return reason->rule->effect == TConsequence::Contraindicated;
                });
            if (!exclusions.empty()) {
                const TVerdict verdict =
                    contraindicated ? TVerdict::Contraindicated : TVerdict::Discuss;
                std::vector<TReason> why;
                for (const TReason* reason : exclusions) why.push_back(*reason);
                const bool raised = Strength(verdict) > Strength(decision.verdict) || toDo;
                if (raised) decision.verdict = verdict;
                decision.reasons.insert(raised ? decision.reasons.begin() : decision.reasons.end(),
                                        why.begin(), why.end());
            } else if (toDo && needAge) {
                decision.verdict = TVerdict::Discuss;
                decision.reasons.insert(decision.reasons.begin(), TReason{TReasonKind::AgeUnknown});
            } else if (toDo && outOfAge) {
                // No schedule is allowed at this age: nothing can be dated.
                decision.verdict = TVerdict::Discuss;
                decision.reasons.insert(decision.reasons.begin(),
                                        TReason{TReasonKind::NoScheduleForAge});
            }
            return;
        }
        for (const TReason* reason : exclusions) decision.cautions.push_back(*reason);
        if (!toDo || !profile_.departure) return;
        const TDay& departure = *profile_.departure;
        const std::vector<const TScheduleDose*>* chosen = nullptr;
        for (const auto* doses : allowed) {
            if (!(FirstDoseLatest(*doses, departure) < c_.today)) {
                chosen = doses;
                break;
            }
        }
        const bool late = chosen == nullptr;
        if (late) {
            // Too late for every schedule: the first whose authority says a dose now still
            // helps is started today; where none does, nothing is dated.
            for (const auto* doses : allowed) {
                if (doses->front()->whenTooLate == TWhenTooLate::Start) {
                    chosen = doses;
                    break;
                }
            }
            TReason reason{TReasonKind::TooLate};
            reason.day = FirstDoseLatest(*allowed.back(), departure);
            if (chosen == nullptr) {
                reason.kind = TReasonKind::TooLateNothing;
                decision.verdict = TVerdict::Discuss;
                decision.reasons.insert(decision.reasons.begin(), reason);
                return;
            }
            reason.day = FirstDoseLatest(*chosen, departure);
            decision.cautions.insert(decision.cautions.begin(), reason);
        }
        const auto& doses = *chosen;
        const TDay start = late ? c_.today : FirstDoseLatest(doses, departure);
        for (const TScheduleDose* dose : doses) {
            TDose step;
            step.product = dose->product;
            step.schema = dose->schema;
            step.schemaEn = dose->schemaEn;
            step.number = dose->dose;
            step.day = AddDays(start, dose->day);
            step.afterFirstDays = dose->day;
            step.afterDepartureAllowed = !dose->beforeDepartureDays.has_value();
            step.late = late;
            step.source = dose->source;
            if (dose->certificateDays) {
                step.certificateValidFrom = AddDays(step.day, *dose->certificateDays);
                // The yellow-fever certificate is the one the route's stops ask.
                if (decision.key == "FIEVREJ" && CertificateAsked() &&
                    departure < *step.certificateValidFrom) {
                    TReason reason{TReasonKind::CertificateNotYetValid};
                    reason.day = step.certificateValidFrom;
                    decision.cautions.push_back(reason);
                }
            }
            decision.doses.push_back(std::move(step));
        }
    }

    TDecision* Find(std::string_view key) {
        for (TDecision& decision : result_.vaccinations) {
            if (decision.key == key) return &decision;
        }
        return nullptr;
    }

    static void Shift(TDecision& decision, int days) {
        for (TDose& dose : decision.doses) {
            dose.day = AddDays(dose.day, days);
            if (dose.certificateValidFrom)
                dose.certificateValidFrom = AddDays(*dose.certificateValidFrom, days);
        }
    }

    // Two live vaccines: the same day, or far enough apart; where a rule forbids the same
    // day (yellow fever and measles under 2), the one the route needs first is dated and
    // the other comes the interval before it, or after it, deferred when neither fits.
    void SpaceLiveVaccines() {
        std::vector<TDecision*> live;
        for (TDecision& decision : result_.vaccinations) {
            if (decision.verdict == TVerdict::ToDo && !decision.doses.empty() &&
                !decision.doses.front().late && Live(schedules_, decision.key)) {
                live.push_back(&decision);
            }
        }
        if (live.size() < 2) return;
        std::vector<TDecision*> sameDay = live;
        for (const TReason& reason : Deciding(kLiveVaccines, false)) {
            const TTravelRule& rule = *reason.rule;
            if (reason.otherView) continue;
            if (rule.effect != TConsequence::Interval || rule.sameDayAllowed ||
                rule.product.empty() || !rule.intervalDays) {
                continue;
            }
            const std::size_t plus = rule.product.find('+');
            TDecision* first = Find(rule.product.substr(0, plus));
            TDecision* second = Find(rule.product.substr(plus + 1));
            if (first == nullptr || second == nullptr ||
                std::find(live.begin(), live.end(), first) == live.end() ||
                std::find(live.begin(), live.end(), second) == live.end()) {
                continue;
            }
            std::erase(sameDay, second);
            const int interval = *rule.intervalDays;
            const TDay a = first->doses.front().day, b = second->doses.front().day;
            if (std::abs(DaysBetween(a, b)) >= interval) {
                second->cautions.push_back(reason);
            } else if (!(AddDays(a, -interval) < c_.today)) {
                // The second the interval before the first, which keeps its day.
                Shift(*second, DaysBetween(b, AddDays(a, -interval)));
                second->cautions.push_back(reason);
            } else if (!(b < AddDays(c_.today, interval))) {
                // The first today, the second the interval after it, still in time.
                Shift(*first, DaysBetween(a, c_.today));
                Shift(*second, DaysBetween(b, AddDays(c_.today, interval)));
                second->cautions.push_back(reason);
            } else {
                TReason deferred = reason;
                deferred.kind = TReasonKind::Deferred;
                deferred.day = AddDays(a, interval);
                second->doses.clear();
                second->reasons.insert(second->reasons.begin(), deferred);
            }
        }
        if (sameDay.size() < 2) return;
        // Live vaccines go on one day unless a month lies between them: the earliest of
        // their last days, for all of them, so that the dates stay safe.
        TDay earliest = sameDay.front()->doses.front().day;
        for (const TDecision* decision : sameDay)
            earliest = std::min(earliest, decision->doses.front().day);
        for (TDecision* decision : sameDay) {
            Shift(*decision, DaysBetween(decision->doses.front().day, earliest));
        }
    }

    void Malaria() {
        const int field = table_.AdviceIndex(kMalaria);
        if (field < 0) return;
        const TAdviceField& advice = table_.Advice()[static_cast<std::size_t>(field)];
        const TFieldRange range = RangeOf(advice);
        int medicinesDetail = -1;
        for (std::size_t d = 0; d < advice.details.size(); ++d) {
            if (advice.details[d].field == kMalariaMedicines) medicinesDetail = static_cast<int>(d);
        }
        bool concerned = false;
        for (const TStop& stop : merge_.stops) {
            if (stop.row < 0) continue;
            const TCountryRow& row = rows_[static_cast<std::size_t>(stop.row)];
            const std::string& value = row.Value(field);
            const int rank = table_.Rank(field, value);
            // Below chemoprophylaxis for some stays, no medicine is advised.
            if (value.empty() || rank <= range.lowest + 1) continue;
            concerned = true;
            const bool advised = rank == range.highest;
            TReason reason{advised ? TReasonKind::Route : TReasonKind::RouteCaseByCase, stop.pays,
                           value, std::string(kMalaria)};
            if (rank == kUnknownRank) reason.kind = TReasonKind::RouteUnknownValue;
            if (medicinesDetail < 0) continue;
            for (const std::string& code : MedicineCodes(row.Detail(field, medicinesDetail))) {
                TDecision* decision = nullptr;
                for (TDecision& known : result_.medicines) {
                    if (known.key == code) decision = &known;
                }
                const TVerdict verdict = advised ? TVerdict::ToDo : TVerdict::Discuss;
                if (decision == nullptr) {
                    TDecision fresh;
                    fresh.subject = TDecision::TSubject::Medicine;
                    fresh.key = code;
                    fresh.verdict = verdict;
                    fresh.reasons.push_back(reason);
                    result_.medicines.push_back(std::move(fresh));
                } else if (verdict == TVerdict::ToDo && decision->verdict != TVerdict::ToDo) {
                    decision->verdict = verdict;
                    decision->reasons.insert(decision->reasons.begin(), reason);
                } else {
                    decision->reasons.push_back(reason);
                }
            }
        }
        if (!concerned) return;
        const std::vector<TReason> deciding = Deciding(kMalariaRules, false);
        for (const TReason& reason : deciding) {
            if (reason.rule->product.empty() && !reason.otherView)
                result_.malariaStay.push_back(reason);
        }
        const bool child = age_ && *age_ < kAdultMonths;
        for (TDecision& decision : result_.medicines) {
            for (const TReason& reason : deciding) {
                const TTravelRule& rule = *reason.rule;
                if (rule.product != decision.key) continue;
                if (reason.otherView) {
                    decision.otherViews.push_back(reason);
                    continue;
                }
                switch (rule.effect) {
                    case TConsequence::Contraindicated:
                        Raise(decision, TVerdict::Contraindicated, reason, false);
                        break;
                    case TConsequence::NotNeeded:
                        Raise(decision, TVerdict::NotNeeded, reason, false);
                        break;
                    case TConsequence::NotRecommended:
                    case TConsequence::Discuss:
                        Raise(decision, TVerdict::Discuss, reason, false);
                        break;
                    default:
                        decision.cautions.push_back(reason);
                        break;
                }
            }
            // A child's medicine and dose follow the weight: without it, nothing to prescribe.
            if (child && !profile_.weightKg && decision.verdict != TVerdict::Contraindicated) {
                Raise(decision, TVerdict::Discuss, TReason{TReasonKind::WeightUnknown}, false);
            }
        }
    }

    const TConsultation& c_;
    const std::vector<TCountryRow>& rows_;
    const TMerge& merge_;
    const TCountryTable& table_;
    const TAlerts& alerts_;
    const TRules& rules_;
    const TSchedules& schedules_;
    const TProfile profile_;
    std::optional<int> age_;
    std::vector<int> births_;
    std::optional<int> daysToDeparture_;
    std::vector<std::string> asked_;
    std::vector<std::pair<std::string, TReason>> excluded_;
    TDecisions result_;
};

}  // namespace

TDecisions Decide(const TConsultation& consultation, const std::vector<TCountryRow>& rows,
                  const TMerge& merge, const TCountryTable& table, const TAlerts& alerts,
                  const TRules& rules, const TSchedules& schedules) {
    return TDecider(consultation, rows, merge, table, alerts, rules, schedules).Run();
}

std::vector<std::string> MedicineCodes(std::string_view text) {
    std::vector<std::string> codes;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        std::string_view code = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
        while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
        if (!code.empty()) codes.emplace_back(code);
    }
    return codes;
}

bool CoveredByApplied(const TTravelRule& rule, const TRules& rules) {
    return !rule.source.applied &&
           std::any_of(rules.rules.begin(), rules.rules.end(), [&rule](const TTravelRule& other) {
               return other.source.applied && SaysAll(other, rule);
           });
}

const TDecision* FindDecision(const TDecisions& decisions, std::string_view key) {
    for (const auto* list : {&decisions.vaccinations, &decisions.medicines}) {
        for (const TDecision& decision : *list) {
            if (decision.key == key) return &decision;
        }
    }
    return nullptr;
}

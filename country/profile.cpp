#include "country/profile.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <set>

#include "country/textlines.h"

const char* const kConsequences[5] = {"Contre-indiqu\xE9",
                                      "Pr\xE9"
                                      "caution",
                                      "Non recommand\xE9", "\xC0 discuter", "D\xE9lai"};
const char* const kConsequencesEn[5] = {"Contraindicated", "Precaution", "Not recommended",
                                        "To be discussed", "Interval"};

namespace {

using textlines::Fields;
using textlines::Trimmed;

// The advice fields of the table that are vaccines, and the vaccines it has no field for.
constexpr std::string_view kVaccines[] = {
    "FIEVREJ",   "DTPOLIO",   "HVA",     "HVB",    "TYPHIM",      "RAGE",    "MENINGOAC",
    "ENCEPHALJ", "ENCEPHTIQ", "CHOLERA", "DENGUE", "CHIKUNGUNYA", "ROUGEOLE"};

bool Joined(std::string_view line, std::string_view header) {
    std::string joined;
    for (const std::string_view field : Fields(line)) {
        if (!joined.empty()) joined += ';';
        joined += field;
    }
    return joined == header;
}

bool IsVaccine(std::string_view key) {
    return std::find(std::begin(kVaccines), std::end(kVaccines), key) != std::end(kVaccines);
}

// An empty field is nullopt; anything but digits makes the line damaged.
bool Number(std::string_view text, std::optional<int>& value) {
    value.reset();
    if (text.empty()) return true;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0) return false;
    value = number;
    return true;
}

// AAAA-MM-JJ, or AAAA-MM or AAAA where the source gives no more.
bool SourceDate(std::string_view text) {
    const auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (text.size() == 10) return ParseDay(text).has_value();
    if (text.size() == 7) {
        if (!digits(text.substr(0, 4)) || text[4] != '-' || !digits(text.substr(5))) return false;
        const int month = (text[5] - '0') * 10 + (text[6] - '0');
        return month >= 1 && month <= 12;
    }
    return text.size() == 4 && digits(text);
}

bool ReadSource(const std::vector<std::string_view>& fields, std::size_t at, TRuleSource& source) {
    const std::string_view authority = fields[at], applied = fields[at + 1], date = fields[at + 2],
                           reference = fields[at + 3], address = fields[at + 4];
    if (authority.empty() || reference.empty() || address.empty() || !SourceDate(date)) {
        return false;
    }
    if (applied != "Oui" && applied != "Non") return false;
    source = {std::string(authority), std::string(date), std::string(reference),
              std::string(address), applied == "Oui"};
    return true;
}

bool AgeBounds(const std::optional<int>& min, const std::optional<int>& max) {
    return !min || !max || *min < *max;
}

// english: the file has the column TEXTE_EN right after TEXTE.
bool ReadRule(std::string_view line, bool english, TTravelRule& rule) {
    std::vector<std::string_view> f = Fields(line);
    if (english) {
        if (f.size() != 18) return false;
        rule.textEn = f[12];
        f.erase(f.begin() + 12);
    }
    if (f.size() != 17 || f[0].empty() || f[11].empty()) return false;
    if (!IsVaccine(f[1]) && f[1] != kLiveVaccines) return false;
    rule.key = f[0];
    rule.vaccine = f[1];
    rule.product = f[2];
    if (!Number(f[3], rule.ageMinMonths) || !Number(f[4], rule.ageMaxMonths) ||
        !Number(f[6], rule.stayMinDays) || !Number(f[7], rule.stayMaxDays) ||
        !Number(f[8], rule.departureMaxDays) || !Number(f[9], rule.intervalDays)) {
        return false;
    }
    if (!AgeBounds(rule.ageMinMonths, rule.ageMaxMonths)) return false;
    if (rule.stayMinDays && rule.stayMaxDays && *rule.stayMinDays > *rule.stayMaxDays) {
        return false;
    }
    if (f[5].empty()) {
        rule.condition = TCondition::None;
    } else if (f[5] == "GROSSESSE") {
        rule.condition = TCondition::Pregnancy;
    } else if (f[5] == "ALLAITEMENT") {
        rule.condition = TCondition::Breastfeeding;
    } else if (f[5] == "IMMUNODEPRESSION") {
        rule.condition = TCondition::WeakImmunity;
    } else {
        return false;
    }
    if (std::find(std::begin(kConsequences), std::end(kConsequences), f[10]) ==
        std::end(kConsequences)) {
        return false;
    }
    // An interval belongs to the live-vaccines rule, and that rule needs one.
    if ((rule.vaccine == kLiveVaccines) != rule.intervalDays.has_value()) return false;
    rule.consequence = f[10];
    rule.text = f[11];
    return ReadSource(f, 12, rule.source);
}

// english: the file has the column SCHEMA_EN right after SCHEMA.
bool ReadDose(std::string_view line, bool english, TScheduleDose& dose) {
    std::vector<std::string_view> f = Fields(line);
    if (english) {
        if (f.size() != 17) return false;
        dose.schemaEn = f[4];
        f.erase(f.begin() + 4);
    }
    if (f.size() != 16 || f[0].empty() || !IsVaccine(f[1]) || f[3].empty()) return false;
    if (f[4] != "Oui" && f[4] != "Non") return false;
    std::optional<int> number, day;
    if (!Number(f[5], dose.ageMinMonths) || !Number(f[6], dose.ageMaxMonths) ||
        !Number(f[7], number) || !Number(f[8], day) || !Number(f[9], dose.beforeDepartureDays) ||
        !Number(f[10], dose.certificateDays) || !number || *number < 1 || !day) {
        return false;
    }
    if (!AgeBounds(dose.ageMinMonths, dose.ageMaxMonths)) return false;
    dose.key = f[0];
    dose.vaccine = f[1];
    dose.product = f[2];
    dose.schema = f[3];
    dose.live = f[4] == "Oui";
    dose.dose = *number;
    dose.day = *day;
    return ReadSource(f, 11, dose.source);
}

// Reads the lines after the header: the version line, comments, blanks, then rows.
template <typename Row, typename Read>
void ReadRows(const std::vector<std::string_view>& lines, std::vector<Row>& rows,
              std::string& version, std::vector<int>& damaged, Read read) {
    std::set<std::string> keys;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string_view content = Trimmed(lines[i]);
        if (content.starts_with("#VERSION;")) {
            version = Trimmed(content.substr(9));
            continue;
        }
        if (content.empty() || content.front() == '#') continue;
        Row row;
        // A key met twice names the second line: the first one stays.
        if (!read(lines[i], row) || !keys.insert(row.key).second) {
            damaged.push_back(number);
            continue;
        }
        row.line = number;
        rows.push_back(std::move(row));
    }
}

using Days = std::chrono::sys_days;

Days ToDays(const TDay& day) {
    return Days(std::chrono::year_month_day(std::chrono::year(day.year),
                                            std::chrono::month(static_cast<unsigned>(day.month)),
                                            std::chrono::day(static_cast<unsigned>(day.day))));
}

TDay FromDays(Days days) {
    const std::chrono::year_month_day day(days);
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day()))};
}

TDay AddDays(const TDay& day, int count) {
    return FromDays(ToDays(day) + std::chrono::days(count));
}

int DaysBetween(const TDay& from, const TDay& to) {
    return static_cast<int>((ToDays(to) - ToDays(from)).count());
}

std::string Shown(const TDay& day) {
    const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return two(day.day) + "/" + two(day.month) + "/" + std::to_string(day.year);
}

std::string AgeText(int months) {
    if (months < 24) return std::to_string(months) + " mois";
    return std::to_string(months / 12) + " ans";
}

std::string AgeTextEn(int months) {
    if (months < 24) return std::to_string(months) + " months";
    return std::to_string(months / 12) + " years";
}

std::optional<int> AgeInMonths(const TProfile& profile, const TDay& today) {
    if (profile.birth) {
        const TDay& birth = *profile.birth;
        int months = (today.year - birth.year) * 12 + (today.month - birth.month);
        if (today.day < birth.day) --months;
        if (months < 0) return std::nullopt;  // born after today: no age to show
        return months;
    }
    if (!profile.ageYears && !profile.ageMonths) return std::nullopt;
    return profile.ageYears.value_or(0) * 12 + profile.ageMonths.value_or(0);
}

bool InAge(const std::optional<int>& min, const std::optional<int>& max, int months) {
    return (!min || months >= *min) && (!max || months < *max);
}

bool Holds(const TTravelRule& rule, const TProfile& profile, const std::optional<int>& age,
           const std::optional<int>& daysToDeparture) {
    if (rule.ageMinMonths || rule.ageMaxMonths) {
        if (!age || !InAge(rule.ageMinMonths, rule.ageMaxMonths, *age)) return false;
    }
    switch (rule.condition) {
        case TCondition::None:
            break;
        case TCondition::Pregnancy:
            if (!profile.pregnant) return false;
            break;
        case TCondition::Breastfeeding:
            if (!profile.breastfeeding) return false;
            break;
        case TCondition::WeakImmunity:
            if (!profile.weakImmunity) return false;
            break;
    }
    if (rule.stayMinDays || rule.stayMaxDays) {
        if (!profile.stayDays) return false;
        if (rule.stayMinDays && *profile.stayDays < *rule.stayMinDays) return false;
        if (rule.stayMaxDays && *profile.stayDays > *rule.stayMaxDays) return false;
    }
    if (rule.departureMaxDays && (!daysToDeparture || *daysToDeparture > *rule.departureMaxDays)) {
        return false;
    }
    return true;
}

TProfileWarning WarningOf(const TTravelRule& rule, std::string vaccine) {
    return {std::move(vaccine), rule.consequence, rule.text, rule.source, rule.key, rule.textEn};
}

// The applied schedules of vaccine, each its doses in dose order, schedules in file order.
std::vector<std::vector<const TScheduleDose*>> SchedulesOf(const TSchedules& schedules,
                                                           std::string_view vaccine) {
    std::vector<std::vector<const TScheduleDose*>> found;
    std::vector<std::string> names;
    for (const TScheduleDose& dose : schedules.doses) {
        if (dose.vaccine != vaccine || !dose.source.applied) continue;
        const auto at = std::find(names.begin(), names.end(), dose.schema);
        if (at == names.end()) {
            names.push_back(dose.schema);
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

// "après 65 ans" for an upper bound of 792 months (up to the 66th birthday), "avant 18 ans".
std::string AgeLimit(const TScheduleDose& first, int age) {
    if (first.ageMaxMonths && age >= *first.ageMaxMonths) {
        const int max = *first.ageMaxMonths;
        return max % 12 == 0 ? "apr\xE8s " + std::to_string(max / 12 - 1) + " ans"
                             : "\xE0 partir de " + std::to_string(max) + " mois";
    }
    const int min = first.ageMinMonths.value_or(0);
    return min % 12 == 0 ? "avant " + std::to_string(min / 12) + " ans"
                         : "avant " + std::to_string(min) + " mois";
}

// The same in English, for the English sheet.
std::string AgeLimitEn(const TScheduleDose& first, int age) {
    if (first.ageMaxMonths && age >= *first.ageMaxMonths) {
        const int max = *first.ageMaxMonths;
        return max % 12 == 0 ? "after the age of " + std::to_string(max / 12 - 1)
                             : "from the age of " + std::to_string(max) + " months";
    }
    const int min = first.ageMinMonths.value_or(0);
    return min % 12 == 0 ? "before the age of " + std::to_string(min / 12)
                         : "before the age of " + std::to_string(min) + " months";
}

std::string Lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '\xC9')
            c = '\xE9';
    }
    return text;
}

}  // namespace

std::string ConsequenceEn(std::string_view consequence) {
    const auto at = std::find(std::begin(kConsequences), std::end(kConsequences), consequence);
    if (at == std::end(kConsequences)) return {};
    return kConsequencesEn[at - std::begin(kConsequences)];
}

TRules ParseRules(std::string_view bytes) {
    TRules result;
    const std::vector<std::string_view> lines = textlines::LineViews(bytes);
    const bool english = !lines.empty() && Joined(lines.front(), kRulesHeader);
    if (!english && (lines.empty() || !Joined(lines.front(), kOlderRulesHeader))) {
        result.badHeader = true;
        return result;
    }
    ReadRows(lines, result.rules, result.version, result.damagedLines,
             [english](std::string_view line, TTravelRule& rule) {
                 return ReadRule(line, english, rule);
             });
    return result;
}

TSchedules ParseSchedules(std::string_view bytes) {
    TSchedules result;
    const std::vector<std::string_view> lines = textlines::LineViews(bytes);
    const bool english = !lines.empty() && Joined(lines.front(), kSchedulesHeader);
    if (!english && (lines.empty() || !Joined(lines.front(), kOlderSchedulesHeader))) {
        result.badHeader = true;
        return result;
    }
    ReadRows(lines, result.doses, result.version, result.damagedLines,
             [english](std::string_view line, TScheduleDose& dose) {
                 return ReadDose(line, english, dose);
             });
    return result;
}

const char* DayProblemText(TDayProblem problem) {
    switch (problem) {
        case TDayProblem::NotShaped:
            return " : date attendue sous la forme AAAA-MM-JJ";
        case TDayProblem::NoSuchMonth:
            return " : ce mois n'existe pas";
        case TDayProblem::NoSuchDay:
            return " : ce jour n'existe pas";
    }
    return "";
}

std::optional<TDay> ParseProfileDay(std::string_view text, TDayProblem& problem) {
    text = Trimmed(text);
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                        std::all_of(text.begin(), text.end(),
                                    [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    if (!shaped) {
        problem = TDayProblem::NotShaped;
        return std::nullopt;
    }
    const std::optional<TDay> day = ParseDay(text);
    if (!day) {
        const int month = (text[5] - '0') * 10 + (text[6] - '0');
        problem = month < 1 || month > 12 ? TDayProblem::NoSuchMonth : TDayProblem::NoSuchDay;
    }
    return day;
}

TProfileAdvice EvaluateProfile(const std::optional<TProfile>& profile, const TItineraryNeeds& needs,
                               const TRules& rules, const TSchedules& schedules,
                               const TDay& today) {
    TProfileAdvice advice;
    if (!profile) return advice;
    advice.ageMonths = AgeInMonths(*profile, today);
    if (advice.ageMonths) advice.age = AgeText(*advice.ageMonths);
    std::optional<int> daysToDeparture;
    if (profile->departure) daysToDeparture = DaysBetween(today, *profile->departure);

    std::vector<std::string> vaccines;
    for (const std::string& vaccine : needs.vaccines) {
        if (std::find(vaccines.begin(), vaccines.end(), vaccine) == vaccines.end()) {
            vaccines.push_back(vaccine);
        }
    }
    if (needs.yellowFeverCertificate &&
        std::find(vaccines.begin(), vaccines.end(), "FIEVREJ") == vaccines.end()) {
        vaccines.insert(vaccines.begin(), "FIEVREJ");
    }
    const auto needed = [&vaccines](std::string_view vaccine) {
        return std::find(vaccines.begin(), vaccines.end(), vaccine) != vaccines.end();
    };

    std::vector<std::string> live;
    for (const std::string& vaccine : vaccines) {
        if (Live(schedules, vaccine)) live.push_back(vaccine);
    }
    // The applied contraindications that hold: no schedule is dated for what they concern.
    std::vector<const TTravelRule*> contraindications;
    for (const TTravelRule& rule : rules.rules) {
        if (rule.vaccine == kLiveVaccines || !needed(rule.vaccine)) continue;
        if (Holds(rule, *profile, advice.ageMonths, daysToDeparture) && rule.source.applied &&
            rule.consequence == kConsequences[0] && rule.product.empty()) {
            contraindications.push_back(&rule);
        }
    }
    // A live vaccine this traveller must not have is not one to space from another.
    std::erase_if(live, [&contraindications](const std::string& vaccine) {
        return std::any_of(
            contraindications.begin(), contraindications.end(),
            [&vaccine](const TTravelRule* rule) { return rule->vaccine == vaccine; });
    });
    contraindications.clear();
    for (const TTravelRule& rule : rules.rules) {
        if (rule.vaccine == kLiveVaccines) {
            if (!Holds(rule, *profile, advice.ageMonths, daysToDeparture)) continue;
            // Two live vaccines of the itinerary: the interval holds for this journey.
            if (live.size() >= 2) {
                std::string names;
                for (const std::string& vaccine : live)
                    names += (names.empty() ? "" : "+") + vaccine;
                advice.warnings.push_back(WarningOf(rule, names));
            }
            // Doses already set for a day, too close and not on the same day.
            for (std::size_t i = 0; i < needs.planned.size(); ++i) {
                for (std::size_t j = i + 1; j < needs.planned.size(); ++j) {
                    const TPlannedDose& a = needs.planned[i];
                    const TPlannedDose& b = needs.planned[j];
                    if (a.vaccine == b.vaccine || !Live(schedules, a.vaccine) ||
                        !Live(schedules, b.vaccine)) {
                        continue;
                    }
                    const int apart = std::abs(DaysBetween(a.day, b.day));
                    if (apart == 0 || apart >= *rule.intervalDays) continue;
                    TProfileWarning warning = WarningOf(rule, a.vaccine + "+" + b.vaccine);
                    warning.text = a.vaccine + " le " + Shown(a.day) + ", " + b.vaccine + " le " +
                                   Shown(b.day) + " : " + std::to_string(apart) +
                                   " jours d'intervalle. " + rule.text;
                    if (!rule.textEn.empty()) {
                        warning.textEn = a.vaccine + " on " + Shown(a.day) + ", " + b.vaccine +
                                         " on " + Shown(b.day) + ": " + std::to_string(apart) +
                                         " days apart. " + rule.textEn;
                    }
                    advice.warnings.push_back(std::move(warning));
                }
            }
            continue;
        }
        if (!needed(rule.vaccine)) continue;
        if (Holds(rule, *profile, advice.ageMonths, daysToDeparture)) {
            advice.warnings.push_back(WarningOf(rule, rule.vaccine));
            if (rule.source.applied && rule.consequence == kConsequences[0]) {
                contraindications.push_back(&rule);
            }
        }
    }
    const auto contraindicated = [&contraindications](const TScheduleDose& dose) {
        return std::any_of(contraindications.begin(), contraindications.end(),
                           [&dose](const TTravelRule* rule) {
                               return rule->vaccine == dose.vaccine &&
                                      (rule->product.empty() || rule->product == dose.product);
                           });
    };

    if (!profile->departure) return advice;
    const TDay& departure = *profile->departure;
    std::vector<std::size_t> liveFirstSteps;
    for (const std::string& vaccine : vaccines) {
        const auto candidates = SchedulesOf(schedules, vaccine);
        if (candidates.empty()) continue;
        const std::vector<const TScheduleDose*>* chosen = nullptr;
        const std::vector<const TScheduleDose*>* fallback = nullptr;
        std::vector<std::string> refused, refusedEn;
        for (const auto& doses : candidates) {
            const TScheduleDose& first = *doses.front();
            if (contraindicated(first)) continue;
            if (first.ageMinMonths || first.ageMaxMonths) {
                // An age limit unknown for want of an age is not taken as met.
                if (!advice.ageMonths) continue;
                if (!InAge(first.ageMinMonths, first.ageMaxMonths, *advice.ageMonths)) {
                    refused.push_back("sch\xE9ma " + Lowered(first.schema) + " non autoris\xE9 " +
                                      AgeLimit(first, *advice.ageMonths));
                    refusedEn.push_back(
                        Lowered(first.schemaEn.empty() ? first.schema : first.schemaEn) +
                        " schedule not allowed " + AgeLimitEn(first, *advice.ageMonths));
                    continue;
                }
            }
            if (!fallback) fallback = &doses;
            if (!(FirstDoseLatest(doses, departure) < today)) {
                chosen = &doses;
                break;
            }
        }
        const bool late = chosen == nullptr;
        const auto* doses = late ? fallback : chosen;
        if (late) {
            for (const std::string& why : refused) advice.tooLate.push_back(why);
            for (const std::string& why : refusedEn) advice.tooLateEn.push_back(why);
        }
        if (!doses) continue;
        const TScheduleDose& first = *doses->front();
        const TDay start = late ? today : FirstDoseLatest(*doses, departure);
        if (late) {
            advice.tooLate.push_back(first.product + " (" + first.schema +
                                     ") : trop tard pour terminer le sch\xE9ma avant le d\xE9part "
                                     "du " +
                                     Shown(departure) + " ; 1re dose au plus tard le " +
                                     Shown(FirstDoseLatest(*doses, departure)));
            advice.tooLateEn.push_back(
                first.product + " (" + (first.schemaEn.empty() ? first.schema : first.schemaEn) +
                "): too late to complete the schedule before departure on " + Shown(departure) +
                "; 1st dose on " + Shown(FirstDoseLatest(*doses, departure)) + " at the latest");
        }
        if (first.live && !late) liveFirstSteps.push_back(advice.schedule.size());
        for (const TScheduleDose* dose : *doses) {
            TScheduleStep step{vaccine,
                               dose->product,
                               dose->schema,
                               dose->dose,
                               AddDays(start, dose->day),
                               !dose->beforeDepartureDays.has_value(),
                               std::nullopt,
                               dose->source,
                               late,
                               dose->schemaEn};
            if (dose->certificateDays) {
                step.certificateValidFrom = AddDays(step.latest, *dose->certificateDays);
                if (needs.yellowFeverCertificate && departure < *step.certificateValidFrom) {
                    advice.tooLate.push_back("certificat valable seulement \xE0 partir du " +
                                             std::to_string(*dose->certificateDays) +
                                             "e jour apr\xE8s la vaccination : pas avant le " +
                                             Shown(*step.certificateValidFrom));
                    advice.tooLateEn.push_back("certificate valid only from day " +
                                               std::to_string(*dose->certificateDays) +
                                               " after vaccination: not before " +
                                               Shown(*step.certificateValidFrom));
                }
            }
            advice.schedule.push_back(std::move(step));
        }
    }
    // Live vaccines go on one day unless a month lies between them: the schedule gives the
    // earliest of their last days to all of them, so that the dates it shows stay safe.
    if (liveFirstSteps.size() >= 2) {
        TDay earliest = advice.schedule[liveFirstSteps.front()].latest;
        for (const std::size_t at : liveFirstSteps)
            earliest = std::min(earliest, advice.schedule[at].latest);
        for (const std::size_t at : liveFirstSteps) {
            TScheduleStep& step = advice.schedule[at];
            const int shift = DaysBetween(earliest, step.latest);
            for (std::size_t k = at;
                 k < advice.schedule.size() && advice.schedule[k].vaccine == step.vaccine; ++k) {
                TScheduleStep& later = advice.schedule[k];
                later.latest = AddDays(later.latest, -shift);
                if (later.certificateValidFrom) {
                    later.certificateValidFrom = AddDays(*later.certificateValidFrom, -shift);
                }
            }
        }
    }
    return advice;
}

TProfileAdvice InEnglish(TProfileAdvice advice) {
    const auto take = [](std::string& french, std::string english) {
        if (!english.empty()) french = std::move(english);
    };
    if (advice.ageMonths) advice.age = AgeTextEn(*advice.ageMonths);
    // Both lists grow together, line for line.
    if (advice.tooLateEn.size() == advice.tooLate.size()) advice.tooLate = advice.tooLateEn;
    for (TProfileWarning& warning : advice.warnings) {
        take(warning.consequence, ConsequenceEn(warning.consequence));
        take(warning.text, warning.textEn);
    }
    for (TScheduleStep& step : advice.schedule) take(step.schema, step.schemaEn);
    return advice;
}

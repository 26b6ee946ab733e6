#include "country/profile.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <set>

#include "country/textlines.h"

const char* const kConsequences[8] = {"Contre-indiqu\xE9",
                                      "Pr\xE9"
                                      "caution",
                                      "Non recommand\xE9",
                                      "\xC0 discuter",
                                      "D\xE9lai",
                                      "Non n\xE9"
                                      "cessaire",
                                      "Seconde dose",
                                      "Recommand\xE9"};

namespace {

using textlines::Fields;
using textlines::Trimmed;

bool Joined(std::string_view line, std::string_view header) {
    std::string joined;
    for (const std::string_view field : Fields(line)) {
        if (!joined.empty()) joined += ';';
        joined += field;
    }
    return joined == header;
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

// The columns of a rules file, by name: -1 for an optional one the file lacks.
struct TRuleColumns {
    int key = -1, vaccine = -1, product = -1, ageMin = -1, ageMax = -1, weightMin = -1,
        weightMax = -1, bornBefore = -1, condition = -1, stayMin = -1, stayMax = -1,
        departureMax = -1, interval = -1, sameDay = -1, consequence = -1, text = -1, textEn = -1,
        authority = -1, applied = -1, date = -1, reference = -1, address = -1;
    std::size_t count = 0;
};

std::optional<TRuleColumns> RuleColumns(std::string_view header) {
    TRuleColumns c;
    struct TName {
        std::string_view name;
        int TRuleColumns::*column;
        bool required;
    };
    static constexpr TName kNames[] = {
        {"CLE", &TRuleColumns::key, true},
        {"VACCIN", &TRuleColumns::vaccine, true},
        {"PRODUIT", &TRuleColumns::product, true},
        {"AGE_MIN_MOIS", &TRuleColumns::ageMin, true},
        {"AGE_MAX_MOIS", &TRuleColumns::ageMax, true},
        {"POIDS_MIN_KG", &TRuleColumns::weightMin, false},
        {"POIDS_MAX_KG", &TRuleColumns::weightMax, false},
        {"NE_AVANT", &TRuleColumns::bornBefore, false},
        {"ETAT", &TRuleColumns::condition, true},
        {"SEJOUR_MIN_J", &TRuleColumns::stayMin, true},
        {"SEJOUR_MAX_J", &TRuleColumns::stayMax, true},
        {"DEPART_MAX_J", &TRuleColumns::departureMax, true},
        {"INTERVALLE_J", &TRuleColumns::interval, true},
        {"MEME_JOUR", &TRuleColumns::sameDay, false},
        {"CONSEQUENCE", &TRuleColumns::consequence, true},
        {"TEXTE", &TRuleColumns::text, true},
        {"TEXTE_EN", &TRuleColumns::textEn, false},
        {"AUTORITE", &TRuleColumns::authority, true},
        {"APPLIQUEE", &TRuleColumns::applied, true},
        {"DATE", &TRuleColumns::date, true},
        {"REFERENCE", &TRuleColumns::reference, true},
        {"ADRESSE", &TRuleColumns::address, true},
    };
    const std::vector<std::string_view> names = Fields(header);
    c.count = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto known = std::find_if(std::begin(kNames), std::end(kNames),
                                        [&](const TName& n) { return n.name == names[i]; });
        // An unknown or repeated column is a file this program does not know how to read.
        if (known == std::end(kNames) || c.*(known->column) >= 0) return std::nullopt;
        c.*(known->column) = static_cast<int>(i);
    }
    for (const TName& name : kNames) {
        if (name.required && c.*(name.column) < 0) return std::nullopt;
    }
    return c;
}

bool IsRuleSubject(std::string_view vaccine) {
    return IsVaccination(vaccine) || vaccine == kLiveVaccines || vaccine == kMalariaRules;
}

bool ReadRule(std::string_view line, const TRuleColumns& c, TTravelRule& rule) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != c.count) return false;
    const auto at = [&f](int column) { return column < 0 ? std::string_view() : f[column]; };
    if (at(c.key).empty() || at(c.text).empty() || !IsRuleSubject(at(c.vaccine))) return false;
    rule.key = at(c.key);
    rule.vaccine = at(c.vaccine);
    rule.product = at(c.product);
    rule.text = at(c.text);
    rule.textEn = at(c.textEn);
    if (!Number(at(c.ageMin), rule.ageMinMonths) || !Number(at(c.ageMax), rule.ageMaxMonths) ||
        !Number(at(c.weightMin), rule.weightMinKg) || !Number(at(c.weightMax), rule.weightMaxKg) ||
        !Number(at(c.bornBefore), rule.bornBefore) || !Number(at(c.stayMin), rule.stayMinDays) ||
        !Number(at(c.stayMax), rule.stayMaxDays) ||
        !Number(at(c.departureMax), rule.departureMaxDays) ||
        !Number(at(c.interval), rule.intervalDays)) {
        return false;
    }
    if (!AgeBounds(rule.ageMinMonths, rule.ageMaxMonths) ||
        !AgeBounds(rule.weightMinKg, rule.weightMaxKg)) {
        return false;
    }
    if (rule.stayMinDays && rule.stayMaxDays && *rule.stayMinDays > *rule.stayMaxDays) {
        return false;
    }
    const std::string_view condition = at(c.condition);
    if (condition.empty()) {
        rule.condition = TCondition::None;
    } else if (condition == "GROSSESSE") {
        rule.condition = TCondition::Pregnancy;
    } else if (condition == "ALLAITEMENT") {
        rule.condition = TCondition::Breastfeeding;
    } else if (condition == "IMMUNODEPRESSION") {
        rule.condition = TCondition::WeakImmunity;
    } else {
        return false;
    }
    const auto consequence =
        std::find(std::begin(kConsequences), std::end(kConsequences), at(c.consequence));
    if (consequence == std::end(kConsequences)) return false;
    rule.consequence = at(c.consequence);
    rule.effect = static_cast<TConsequence>(consequence - std::begin(kConsequences));
    const bool live = rule.vaccine == kLiveVaccines;
    // An interval belongs to the live-vaccines rules, and one about two of them needs one;
    // one about a state of the traveller (pregnancy) concerns each live vaccine alone.
    if (!live && rule.intervalDays) return false;
    if (live && rule.condition == TCondition::None && !rule.intervalDays) return false;
    if (live && rule.effect == TConsequence::Interval && !rule.intervalDays) return false;
    if (!live && rule.effect == TConsequence::Interval) return false;
    const std::string_view sameDay = at(c.sameDay);
    if (sameDay == "Non") {
        rule.sameDayAllowed = false;
    } else if (!sameDay.empty() && sameDay != "Oui") {
        return false;
    }
    if (!live && !sameDay.empty()) return false;
    if (live && !rule.product.empty()) {
        const std::size_t plus = rule.product.find('+');
        if (plus == std::string::npos || !IsVaccination(rule.product.substr(0, plus)) ||
            !IsVaccination(rule.product.substr(plus + 1))) {
            return false;
        }
    }
    std::vector<std::string_view> source = {at(c.authority), at(c.applied), at(c.date),
                                            at(c.reference), at(c.address)};
    return ReadSource(source, 0, rule.source);
}

// english: the file has the column SCHEMA_EN right after SCHEMA.
bool ReadDose(std::string_view line, bool english, TScheduleDose& dose) {
    std::vector<std::string_view> f = Fields(line);
    if (english) {
        if (f.size() != 17) return false;
        dose.schemaEn = f[4];
        f.erase(f.begin() + 4);
    }
    if (f.size() != 16 || f[0].empty() || !IsVaccination(f[1]) || f[3].empty()) return false;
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

}  // namespace

TRules ParseRules(std::string_view bytes) {
    TRules result;
    const std::vector<std::string_view> lines = textlines::LineViews(bytes);
    const std::optional<TRuleColumns> columns =
        lines.empty() ? std::nullopt : RuleColumns(lines.front());
    if (!columns) {
        result.badHeader = true;
        return result;
    }
    ReadRows(lines, result.rules, result.version, result.damagedLines,
             [&columns](std::string_view line, TTravelRule& rule) {
                 return ReadRule(line, *columns, rule);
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

std::optional<int> ParseWeight(std::string_view text) {
    std::optional<int> weight;
    if (!Number(Trimmed(text), weight) || !weight || *weight < 1 || *weight > 300) return {};
    return weight;
}

bool IsVaccination(std::string_view key) {
    if (key == kMalariaRules) return false;
    if (TCountryTable::Standard().AdviceIndex(key) >= 0) return true;
    return std::find(std::begin(kOtherVaccines), std::end(kOtherVaccines), key) !=
           std::end(kOtherVaccines);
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

std::vector<int> BirthYears(const TProfile& profile, const TDay& today) {
    if (profile.birth) return {profile.birth->year};
    const std::optional<int> months = AgeInMonths(profile, today);
    if (!months) return {};
    // An age in whole months leaves a month of possible birth days, one in whole years a
    // year of them: the years those days fall in.
    const int latest = today.year * 12 + (today.month - 1) - *months;
    const int earliest = latest - (profile.ageMonths ? 1 : 12);
    std::vector<int> years;
    for (int year = earliest / 12; year <= latest / 12; ++year) years.push_back(year);
    return years;
}

TDay AddDays(const TDay& day, int count) {
    return FromDays(ToDays(day) + std::chrono::days(count));
}

int DaysBetween(const TDay& from, const TDay& to) {
    return static_cast<int>((ToDays(to) - ToDays(from)).count());
}

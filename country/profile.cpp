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

bool ReadSource(std::string_view authority, std::string_view kind, std::string_view applied,
                std::string_view date, std::string_view reference, std::string_view address,
                TRuleSource& source) {
    if (authority.empty() || reference.empty() || address.empty() || !SourceDate(date)) {
        return false;
    }
    if (applied != "Oui" && applied != "Non") return false;
    source = {std::string(authority), std::string(date), std::string(reference),
              std::string(address), applied == "Oui"};
    if (kind.empty()) return true;  // a file from before NATURE
    const auto known = std::find(std::begin(kSourceKinds), std::end(kSourceKinds), kind);
    if (known == std::end(kSourceKinds)) return false;
    source.kind = static_cast<TSourceKind>(known - std::begin(kSourceKinds) + 1);
    return true;
}

bool AgeBounds(const std::optional<int>& min, const std::optional<int>& max) {
    return !min || !max || *min < *max;
}

// A file's columns by name, for a table of (name, member, required): -1 for an optional
// column the file lacks. An unknown, repeated or missing required column is a file this
// program does not know how to read.
template <typename Columns>
struct TName {
    std::string_view name;
    int Columns::*column;
    bool required;
};

template <typename Columns, std::size_t N>
std::optional<Columns> ColumnsOf(std::string_view header, const TName<Columns> (&known)[N]) {
    Columns c;
    const std::vector<std::string_view> names = Fields(header);
    c.count = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto name = std::find_if(std::begin(known), std::end(known),
                                       [&](const TName<Columns>& n) { return n.name == names[i]; });
        if (name == std::end(known) || c.*(name->column) >= 0) return std::nullopt;
        c.*(name->column) = static_cast<int>(i);
    }
    for (const TName<Columns>& name : known) {
        if (name.required && c.*(name.column) < 0) return std::nullopt;
    }
    return c;
}

struct TRuleColumns {
    int key = -1, vaccine = -1, product = -1, ageMin = -1, ageMax = -1, weightMin = -1,
        weightMax = -1, bornBefore = -1, condition = -1, stayMin = -1, stayMax = -1,
        departureMax = -1, interval = -1, sameDay = -1, consequence = -1, text = -1, textEn = -1,
        authority = -1, kind = -1, applied = -1, date = -1, reference = -1, address = -1;
    std::size_t count = 0;
};

std::optional<TRuleColumns> RuleColumns(std::string_view header) {
    using C = TRuleColumns;
    static constexpr TName<C> kNames[] = {
        {"CLE", &C::key, true},
        {"VACCIN", &C::vaccine, true},
        {"PRODUIT", &C::product, true},
        {"AGE_MIN_MOIS", &C::ageMin, true},
        {"AGE_MAX_MOIS", &C::ageMax, true},
        {"POIDS_MIN_KG", &C::weightMin, false},
        {"POIDS_MAX_KG", &C::weightMax, false},
        {"NE_AVANT", &C::bornBefore, false},
        {"ETAT", &C::condition, true},
        {"SEJOUR_MIN_J", &C::stayMin, true},
        {"SEJOUR_MAX_J", &C::stayMax, true},
        {"DEPART_MAX_J", &C::departureMax, true},
        {"INTERVALLE_J", &C::interval, true},
        {"MEME_JOUR", &C::sameDay, false},
        {"CONSEQUENCE", &C::consequence, true},
        {"TEXTE", &C::text, true},
        {"TEXTE_EN", &C::textEn, false},
        {"AUTORITE", &C::authority, true},
        {"NATURE", &C::kind, false},
        {"APPLIQUEE", &C::applied, true},
        {"DATE", &C::date, true},
        {"REFERENCE", &C::reference, true},
        {"ADRESSE", &C::address, true},
    };
    return ColumnsOf(header, kNames);
}

struct TScheduleColumns {
    int key = -1, vaccine = -1, product = -1, schema = -1, schemaEn = -1, live = -1, ageMin = -1,
        ageMax = -1, dose = -1, day = -1, beforeDeparture = -1, certificate = -1, tooLate = -1,
        authority = -1, kind = -1, applied = -1, date = -1, reference = -1, address = -1;
    std::size_t count = 0;
};

std::optional<TScheduleColumns> ScheduleColumns(std::string_view header) {
    using C = TScheduleColumns;
    static constexpr TName<C> kNames[] = {
        {"CLE", &C::key, true},
        {"VACCIN", &C::vaccine, true},
        {"PRODUIT", &C::product, true},
        {"SCHEMA", &C::schema, true},
        {"SCHEMA_EN", &C::schemaEn, false},
        {"VIVANT", &C::live, true},
        {"AGE_MIN_MOIS", &C::ageMin, true},
        {"AGE_MAX_MOIS", &C::ageMax, true},
        {"DOSE", &C::dose, true},
        {"JOUR", &C::day, true},
        {"AVANT_DEPART_J", &C::beforeDeparture, true},
        {"CERTIFICAT_J", &C::certificate, true},
        {"TROP_TARD", &C::tooLate, false},
        {"AUTORITE", &C::authority, true},
        {"NATURE", &C::kind, false},
        {"APPLIQUEE", &C::applied, true},
        {"DATE", &C::date, true},
        {"REFERENCE", &C::reference, true},
        {"ADRESSE", &C::address, true},
    };
    return ColumnsOf(header, kNames);
}

bool IsRuleSubject(std::string_view vaccine) {
    return IsVaccination(vaccine) || vaccine == kLiveVaccines || vaccine == kMalariaRules;
}

// A schedule is of one vaccination, or of a combined vaccine of two ("HVA+HVB").
bool IsScheduleSubject(std::string_view vaccine) {
    const std::size_t plus = vaccine.find('+');
    if (plus == std::string_view::npos) return IsVaccination(vaccine);
    return IsVaccination(vaccine.substr(0, plus)) && IsVaccination(vaccine.substr(plus + 1));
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
    return ReadSource(at(c.authority), at(c.kind), at(c.applied), at(c.date), at(c.reference),
                      at(c.address), rule.source);
}

bool ReadDose(std::string_view line, const TScheduleColumns& c, TScheduleDose& dose) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != c.count) return false;
    const auto at = [&f](int column) { return column < 0 ? std::string_view() : f[column]; };
    if (at(c.key).empty() || !IsScheduleSubject(at(c.vaccine)) || at(c.schema).empty()) {
        return false;
    }
    const std::string_view live = at(c.live);
    if (live != "Oui" && live != "Non") return false;
    std::optional<int> number, day;
    if (!Number(at(c.ageMin), dose.ageMinMonths) || !Number(at(c.ageMax), dose.ageMaxMonths) ||
        !Number(at(c.dose), number) || !Number(at(c.day), day) ||
        !Number(at(c.beforeDeparture), dose.beforeDepartureDays) ||
        !Number(at(c.certificate), dose.certificateDays) || !number || *number < 1 || !day) {
        return false;
    }
    if (!AgeBounds(dose.ageMinMonths, dose.ageMaxMonths)) return false;
    const std::string_view tooLate = at(c.tooLate);
    if (tooLate == "Commencer") {
        dose.whenTooLate = TWhenTooLate::Start;
    } else if (tooLate == "Rien") {
        dose.whenTooLate = TWhenTooLate::Nothing;
    } else if (!tooLate.empty()) {
        return false;
    }
    dose.key = at(c.key);
    dose.vaccine = at(c.vaccine);
    dose.product = at(c.product);
    dose.schema = at(c.schema);
    dose.schemaEn = at(c.schemaEn);
    dose.live = live == "Oui";
    dose.dose = *number;
    dose.day = *day;
    return ReadSource(at(c.authority), at(c.kind), at(c.applied), at(c.date), at(c.reference),
                      at(c.address), dose.source);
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
    const std::optional<TScheduleColumns> columns =
        lines.empty() ? std::nullopt : ScheduleColumns(lines.front());
    if (!columns) {
        result.badHeader = true;
        return result;
    }
    ReadRows(lines, result.doses, result.version, result.damagedLines,
             [&columns](std::string_view line, TScheduleDose& dose) {
                 return ReadDose(line, *columns, dose);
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

#include "app/sheet/decisionwords.h"

#include <QRegularExpression>

#include <QDate>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/sheet/sheethtml.h"
#include "app/sheet/sheettexts.h"
#include "country/sources.h"
#include "country/vocabulary.h"
#include "platform/win1252.h"

namespace {

QString Bytes(const std::string& bytes) {
    return win1252::ToUnicode(bytes);
}

QString Utf8(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

}  // namespace

TDecisionWords::TDecisionWords(QLocale::Language language,
                               const std::map<std::string, std::string>& names,
                               const TCountryTable& table)
    : say_(language), names_(names), table_(table) {}

QString TDecisionWords::Place(const std::string& pays) const {
    if (English()) {
        if (const auto english = names_.find(pays); english != names_.end())
            return Bytes(english->second);
    }
    return Bytes(pays);
}

QString TDecisionWords::Day(const TDay& day) const {
    return SheetDay(QDate(day.year, day.month, day.day), say_.Language());
}

QString TDecisionWords::Age(int months) const {
    if (months < 24) return say_.Say(texts::kAgeMonths).arg(months);
    return say_.Say(texts::kAgeYears).arg(months / 12);
}

QString TDecisionWords::Verdict(TVerdict verdict) const {
    switch (verdict) {
        case TVerdict::ToDo:
            return say_.Say(texts::kDecisionToDo);
        case TVerdict::Discuss:
            return say_.Say(texts::kDecisionDiscuss);
        case TVerdict::Contraindicated:
            return say_.Say(texts::kDecisionContraindicated);
        case TVerdict::NotNeeded:
            return say_.Say(texts::kDecisionNotNeeded);
    }
    return {};
}

QString TDecisionWords::Traveller(TTravellerKind kind) const {
    switch (kind) {
        case TTravellerKind::Infant:
            return say_.Say(texts::kSheetInfant);
        case TTravellerKind::Child:
            return say_.Say(texts::kSheetChild);
        case TTravellerKind::Pregnant:
            return say_.Say(texts::kSheetPregnantTraveller);
        case TTravellerKind::Adult:
        case TTravellerKind::Unknown:
            break;
    }
    return say_.Say(texts::kSheetTraveller);
}

QString TDecisionWords::Vaccination(std::string_view key) const {
    if (const int index = table_.AdviceIndex(key); index >= 0) {
        const TAdviceField& field = table_.Advice()[static_cast<std::size_t>(index)];
        return Utf8(English() && *field.titleEn != u8'\0' ? field.titleEn : field.title);
    }
    static constexpr std::pair<std::string_view, TText> kOthers[] = {
        {"DENGUE", texts::kSheetDengue},
        {"CHIKUNGUNYA", texts::kSheetChikungunya},
        {"ROUGEOLE", texts::kSheetMeaslesName},
        {"COQUELUCHE", texts::kSheetWhoopingCough},
        {"GRIPPE", texts::kSheetInfluenza},
        {"COVID19", texts::kSheetCovid},
        {"VRS", texts::kSheetRsv},
        {"VIVANTS", texts::kSheetLiveVaccines},
    };
    for (const auto& [name, text] : kOthers) {
        if (name == key) return say_.Say(text);
    }
    for (const vocabulary::TMedicine& medicine : vocabulary::kMedicines) {
        if (key == medicine.code) return Utf8(English() ? medicine.nameEn : medicine.name);
    }
    return Bytes(std::string(key));
}

QString TDecisionWords::Subject(const TDecision& decision) const {
    if (decision.subject == TDecision::TSubject::Medicine)
        return say_.Say(texts::kDecisionMedicine).arg(Vaccination(decision.key));
    return Vaccination(decision.key);
}

QString TDecisionWords::RuleText(const TTravelRule& rule) const {
    return Bytes(English() && !rule.textEn.empty() ? rule.textEn : rule.text);
}

QString TDecisionWords::Authority(const std::string& authority) const {
    return Authority(Bytes(authority));
}

QString TDecisionWords::Authority(QString said) const {
    // The French abbreviations of the international bodies, in English.
    if (English()) {
        static const std::pair<QString, QString> kEnglish[] = {
            {QStringLiteral("OMS"), QStringLiteral("WHO")},
            {QStringLiteral("ASPC"), QStringLiteral("PHAC")},
            {QStringLiteral("RSI"), QStringLiteral("IHR")},
        };
        for (const auto& [french, english] : kEnglish) {
            // Not inside a French phrase ("d'après l'OMS"), which stays as written.
            said.replace(QRegularExpression(QStringLiteral("(?<![\'\u2019])\\b%1\\b").arg(french)),
                         english);
        }
    }
    return said;
}

QString TDecisionWords::SourceDay(const TDay& day) const {
    if (day.month == 0) return QString::number(day.year);
    if (day.day == 0)
        return say_.Say(texts::kMonths[day.month - 1]) + u' ' + QString::number(day.year);
    return Day(day);
}

QString TDecisionWords::SourceDate(const std::string& date) const {
    if (const std::optional<TDay> day = ReadSourceDate(date)) return SourceDay(*day);
    return Bytes(date);
}

QString TDecisionWords::RuleSource(const TRuleSource& source, bool inPlaceOfApplied) const {
    const TText form = source.applied     ? texts::kSheetRuleApplied
                       : inPlaceOfApplied ? texts::kSheetRuleInPlace
                                          : texts::kSheetRuleOther;
    return say_.Say(form).arg(Authority(source.authority), SourceDate(source.date),
                              Bytes(source.reference));
}

QString TDecisionWords::RuleSourceShort(const TRuleSource& source, bool inPlaceOfApplied) const {
    const TText form = source.applied     ? texts::kProfileApplied
                       : inPlaceOfApplied ? texts::kProfileInPlace
                                          : texts::kProfileOther;
    return say_.Say(form).arg(Authority(source.authority), SourceDate(source.date));
}

QString TDecisionWords::Value(std::string_view field, const std::string& value) const {
    if (const int index = table_.AdviceIndex(field); English() && index >= 0) {
        const TAdviceValue* entry = table_.Entry(index, value);
        if (entry != nullptr && *entry->valueEn != u8'\0') return Utf8(entry->valueEn);
    }
    return Bytes(value);
}

QString TDecisionWords::Consequence(TConsequence effect) const {
    return say_.Say(texts::kConsequenceWords[static_cast<std::size_t>(effect)]);
}

QString TDecisionWords::Reason(const TReason& reason) const {
    const QString day = reason.day ? Day(*reason.day) : QString();
    switch (reason.kind) {
        case TReasonKind::Route:
        case TReasonKind::RouteCaseByCase:
            return say_.Say(texts::kReasonRoute)
                .arg(Place(reason.pays), Value(reason.field, reason.value));
        case TReasonKind::RouteUnknownValue:
            return say_.Say(texts::kReasonUnknownValue)
                .arg(Place(reason.pays), Value(reason.field, reason.value));
        case TReasonKind::EveryJourney:
            return say_.Say(texts::kReasonEveryJourney);
        case TReasonKind::Outbreak:
            return say_.Say(texts::kReasonOutbreak).arg(Place(reason.pays));
        case TReasonKind::CertificateRequired:
            return say_.Say(texts::kReasonCertificateRequired).arg(Place(reason.pays));
        case TReasonKind::CertificateFromRisk:
            return say_.Say(texts::kReasonCertificateFromRisk)
                .arg(Place(reason.pays), Place(reason.from));
        case TReasonKind::CertificateMayBeAsked:
            return say_.Say(texts::kReasonCertificateMayBeAsked)
                .arg(Place(reason.pays), Place(reason.from));
        case TReasonKind::CertificateNotNeeded:
            return say_.Say(texts::kReasonCertificateNotNeeded).arg(Place(reason.pays));
        case TReasonKind::Rule:
            return reason.rule ? RuleText(*reason.rule) : QString();
        case TReasonKind::AgeUnknown:
            return say_.Say(texts::kReasonAgeUnknown);
        case TReasonKind::NoScheduleForAge:
            return say_.Say(texts::kReasonNoScheduleForAge);
        case TReasonKind::WeightUnknown:
            return say_.Say(texts::kReasonWeightUnknown);
        case TReasonKind::TooLate:
            return say_.Say(texts::kReasonTooLate).arg(day);
        case TReasonKind::TooLateNothing:
            return say_.Say(texts::kReasonTooLateNothing).arg(day);
        case TReasonKind::Deferred:
            return say_.Say(texts::kReasonDeferred)
                .arg(day, reason.rule ? RuleText(*reason.rule) : QString());
        case TReasonKind::CertificateNotYetValid:
            return say_.Say(texts::kReasonCertificateNotYetValid).arg(day);
    }
    return {};
}

QStringList TDecisionWords::Reasons(const TDecision& decision) const {
    QStringList said;
    for (const auto& part : ReasonParts(decision)) said << part.first;
    return said;
}

std::vector<std::pair<QString, bool>> TDecisionWords::ReasonParts(const TDecision& decision) const {
    // Stops sharing a value are named together: "KENYA, MALI : Recommandée".
    struct TRouteKey {
        TReasonKind kind;
        std::string field, value;
        bool operator==(const TRouteKey&) const = default;
    };
    std::vector<std::pair<TRouteKey, QStringList>> routes;
    QStringList said;
    std::vector<bool> ours;
    std::vector<int> routeAt;
    for (const TReason& reason : decision.reasons) {
        const bool route = reason.kind == TReasonKind::Route ||
                           reason.kind == TReasonKind::RouteCaseByCase ||
                           reason.kind == TReasonKind::RouteUnknownValue;
        if (!route) {
            const QString text = Reason(reason);
            // Our own sentences, not a rule's text nor one that opens with a place.
            const bool own = reason.kind != TReasonKind::Rule && reason.pays.empty();
            if (!text.isEmpty() && !said.contains(text)) {
                said << text;
                ours.push_back(own);
            }
            continue;
        }
        const TRouteKey key{reason.kind, reason.field, reason.value};
        auto group = std::find_if(routes.begin(), routes.end(),
                                  [&key](const auto& g) { return g.first == key; });
        if (group == routes.end()) {
            routes.push_back({key, {}});
            routeAt.push_back(static_cast<int>(said.size()));
            said << QString();
            ours.push_back(false);
            group = std::prev(routes.end());
        }
        const QString place = Place(reason.pays);
        if (!group->second.contains(place)) group->second << place;
    }
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const TRouteKey& key = routes[i].first;
        said[routeAt[i]] =
            say_.Say(key.kind == TReasonKind::RouteUnknownValue ? texts::kReasonUnknownValue
                                                                : texts::kReasonRoute)
                .arg(routes[i].second.join(QStringLiteral(", ")), Value(key.field, key.value));
    }
    std::vector<std::pair<QString, bool>> parts;
    for (qsizetype i = 0; i < said.size(); ++i)
        parts.emplace_back(said[i], ours[static_cast<std::size_t>(i)]);
    return parts;
}

QString TDecisionWords::Why(const TDecision& decision) const {
    const QString said = Because(decision);
    const QString subject = Subject(decision);
    if (said.startsWith(subject)) return said;
    return said.isEmpty() ? subject : subject + QStringLiteral(" \u2013 ") + said;
}

QString TDecisionWords::Because(const TDecision& decision) const {
    QString said;
    for (auto [reason, own] : ReasonParts(decision)) {
        if (said.endsWith(u'.')) {
            // After a rule's sentence, one of our own starts with a capital.
            if (own) reason[0] = reason[0].toUpper();
            said += u' ';
        } else if (!said.isEmpty()) {
            said += say_.Say(texts::kSheetListSeparator);
        }
        said += reason;
    }
    return said;
}

QStringList TDecisionWords::Cautions(const TDecision& decision) const {
    QStringList said;
    for (const TReason& reason : decision.cautions) {
        QString text = Reason(reason);
        if (reason.kind == TReasonKind::Rule && reason.rule) {
            text = Consequence(reason.rule->effect) + QStringLiteral(" \u2013 ") + text;
        }
        if (!text.isEmpty() && !said.contains(text)) said << text;
    }
    if (decision.contraindicationCertificate) said << say_.Say(texts::kContraindicationCertificate);
    return said;
}

QString TDecisionWords::Interval(int days) const {
    // Two months and more read as months: "au moins 6 mois" for 180 days errs late, never early.
    if (days >= 60) return say_.Say(texts::kSheetMonths).arg((days + 15) / 30);
    return say_.Say(texts::kSheetDays).arg(days);
}

QString TDecisionWords::Product(const TDose& dose) const {
    QString product = Bytes(dose.product);
    // The one product named by a French abbreviation has its English name.
    if (English() && dose.product == "ROR") product = QStringLiteral("MMR");
    const std::string& schema = English() && !dose.schemaEn.empty() ? dose.schemaEn : dose.schema;
    if (!schema.empty() && schema != "Standard") {
        product += (product.isEmpty() ? QString() : QStringLiteral(", ")) + Bytes(schema);
    }
    return product;
}

QString TDecisionWords::DoseWords(const TDose& dose, bool only) const {
    if (dose.number == 1) {
        if (dose.late) {
            return say_.Say(only ? texts::kSheetOnlyDoseNow : texts::kSheetFirstDoseNow)
                .arg(Day(dose.day));
        }
        return say_.Say(only ? texts::kSheetOnlyDose : texts::kSheetFirstDose).arg(Day(dose.day));
    }
    const QString number = QString::number(dose.number);
    const QString interval = Interval(dose.afterFirstDays);
    if (dose.late) return say_.Say(texts::kSheetLaterDoseLate).arg(number, interval);
    if (dose.afterDepartureAllowed)
        return say_.Say(texts::kSheetLaterDoseAfter).arg(number, interval);
    return say_.Say(texts::kSheetLaterDose).arg(number, interval, Day(dose.day));
}

QString TDecisionWords::Doses(const TDecision& decision) const {
    if (decision.doses.empty()) return {};
    QStringList said;
    const bool only = decision.doses.size() == 1;
    for (const TDose& dose : decision.doses) {
        QString words = DoseWords(dose, only);
        if (dose.number == 1 && decision.key == "FIEVREJ")
            words += say_.Say(texts::kSheetYellowFeverCentre);
        if (dose.certificateValidFrom)
            words += say_.Say(texts::kSheetCertificateValid).arg(Day(*dose.certificateValidFrom));
        said << words;
    }
    const QString product = Product(decision.doses.front());
    const QString doses = said.join(say_.Say(texts::kSheetDoseSeparator));
    return product.isEmpty() ? Subject(decision) + QStringLiteral(" : ") + doses
                             : say_.Say(texts::kSheetDoses).arg(Subject(decision), product, doses);
}

QString TDecisionWords::Certificate(const TCertificateNeed& need) const {
    switch (need.kind) {
        case TCertificateNeed::TKind::Required:
            return say_.Say(texts::kReasonCertificateRequired).arg(Place(need.entry));
        case TCertificateNeed::TKind::FromRisk:
            return say_.Say(texts::kReasonCertificateFromRisk)
                .arg(Place(need.entry), Place(need.from));
        case TCertificateNeed::TKind::MayBeAsked:
            return say_.Say(texts::kReasonCertificateMayBeAsked)
                .arg(Place(need.entry), Place(need.from));
        case TCertificateNeed::TKind::NotNeeded:
            return say_.Say(texts::kReasonCertificateNotNeeded).arg(Place(need.entry));
    }
    return {};
}

QStringList DecisionLines(const TDecisions& decisions, const TDecisionWords& words) {
    const TTranslation& say = words.Say();
    QStringList lines;
    if (decisions.ageMonths)
        lines << say.Say(texts::kSheetAge).arg(words.Age(*decisions.ageMonths));
    const auto sources = [&words](const TDecision& decision) {
        QStringList said;
        for (const auto* list : {&decision.reasons, &decision.cautions}) {
            for (const TReason& reason : *list) {
                if (!reason.rule) continue;
                const QString source =
                    words.RuleSourceShort(reason.rule->source, reason.inPlaceOfApplied);
                if (!said.contains(source)) said << source;
            }
        }
        return said.join(QString());
    };
    for (const TVerdict verdict :
         {TVerdict::ToDo, TVerdict::Discuss, TVerdict::Contraindicated, TVerdict::NotNeeded}) {
        QStringList group;
        for (const auto* list : {&decisions.vaccinations, &decisions.medicines}) {
            for (const TDecision& decision : *list) {
                if (decision.verdict != verdict) continue;
                group << QStringLiteral("- ") + words.Why(decision) + sources(decision);
                if (const QString doses = words.Doses(decision); !doses.isEmpty())
                    group << QStringLiteral("  ") + doses;
                for (const QString& caution : words.Cautions(decision))
                    group << QStringLiteral("  ") + caution;
                for (const TReason& other : decision.otherViews)
                    group << QStringLiteral("  ") + words.Consequence(other.rule->effect) +
                                 QStringLiteral(" \u2013 ") + words.RuleText(*other.rule) +
                                 words.RuleSourceShort(other.rule->source, false);
            }
        }
        if (verdict == TVerdict::Discuss) {
            for (const TReason& reason : decisions.malariaStay) {
                group << QStringLiteral("- ") + say.Say(texts::kDecisionMalariaStay) +
                             QStringLiteral(" \u2013 ") + words.Reason(reason) +
                             words.RuleSourceShort(reason.rule->source, reason.inPlaceOfApplied);
            }
        }
        if (group.isEmpty()) continue;
        lines << words.Verdict(verdict) + QStringLiteral(" :");
        lines << group;
    }
    if (!decisions.otherAuthorities.empty()) {
        lines << say.Say(texts::kProfileOtherAuthorities);
        for (const TTravelRule& rule : decisions.otherAuthorities) {
            const QString line = QStringLiteral("- ") + words.RuleText(rule) +
                                 words.RuleSourceShort(rule.source, false);
            if (!lines.contains(line)) lines << line;
        }
    }
    return lines;
}

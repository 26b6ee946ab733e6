#include "app/sheet/sheethtml.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "app/sheet/decisionwords.h"
#include "app/sheet/sheetfreetext.h"
#include "app/sheet/sheettexts.h"
#include "country/vocabulary.h"
#include "platform/language.h"
#include "platform/win1252.h"

namespace {

// The malaria field has a section of its own: it is not a vaccination.
constexpr std::string_view kMalaria = "PALU";
constexpr std::string_view kMedicines = "PALU_MEDIC";

bool HasOwnSection(const TAdviceField& field) {
    return field.field == kMalaria;
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A text of the table as the sheet shows it, escaped.
QString Bytes(const std::string& bytes) {
    return Escaped(win1252::ToUnicode(bytes));
}

QString Utf8(const char8_t* text) {
    return Escaped(QString::fromUtf8(reinterpret_cast<const char*>(text)));
}

QString Element(const char* tag, const QString& inner, const char* attributes = "") {
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(QLatin1String(tag), QLatin1String(attributes), inner);
}

TDay DayOf(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

QString TableElement(const QString& rows, const char* attributes) {
    return Element("table", rows, attributes);
}

bool Marked(const std::vector<TValueGroup>& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const TValueGroup& group) {
        return std::any_of(group.destinations.begin(), group.destinations.end(),
                           [](const TBehind& b) { return b.unconfirmed || b.stale; });
    });
}

constexpr char kBoxedTable[] =
    " width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\""
    " style=\"border-collapse: collapse; border-color: #a0a0a0\"";
// A table right under another stands a little apart, so that its head is not read as a row.
constexpr char kBoxedTableApart[] =
    " width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\""
    " style=\"border-collapse: collapse; border-color: #a0a0a0; margin-top: 4pt\"";

// The references of a row cut into lines at their separators only, escaped: a reference
// is never cut at its hyphens, so that a search in the PDF finds it.
QString SourceLines(const std::string& sources, const TFitsSourcesColumn& fits) {
    const QString separator = QStringLiteral(", ");
    QStringList lines;
    QString line;
    for (const QString& reference :
         win1252::ToUnicode(sources).split(separator, Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? reference : line + separator + reference;
        if (!line.isEmpty() && !fits(longer)) {
            lines << Escaped(line + u',');
            line = reference;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << Escaped(line);
    return lines.join(QStringLiteral("<br>"));
}

// Writes one sheet in the traveller's language: our texts through its translation, the
// table's words (titles, values, meanings, destinations) from their English columns where
// the sheet is English and they have one, otherwise as the table holds them.
class TSheetWriter {
public:
    explicit TSheetWriter(const TSheetContent& content)
        : content_(content),
          say_(content.language),
          words_(content.language, content.englishNames) {}

    QString Own(TText text) const { return Escaped(say_.Say(text)); }
    QString Own(const char8_t* text) const { return Escaped(say_.Say(text)); }

    // A day as the sheet writes it, escaped.
    QString Day(const QDate& day) const { return Escaped(SheetDay(day, say_.Language())); }
    QString Day(const TDay& day) const { return Day(QDate(day.year, day.month, day.day)); }

    // A destination as the sheet names it: its English name on an English sheet, where
    // the other names give one.
    QString Name(const std::string& pays) const { return Escaped(words_.Place(pays)); }

    // A free text of pays's row (malaria areas, note) as the sheet prints it, escaped.
    QString FreeText(const std::string& pays, const std::string& field,
                     const std::string& text) const {
        return SheetFreeText(pays, field, text, say_, content_.englishTexts);
    }

    // The marks of one destination behind a value.
    QString Marks(const TBehind& behind, const TCountryRow* row) const {
        QString marks;
        if (behind.unconfirmed) marks += Own(texts::kSheetUnconfirmed);
        if (behind.stale) {
            const bool dated = row != nullptr && ParseDay(row->maj).has_value();
            marks += Own(dated ? texts::kSheetStale : texts::kSheetNeverChecked);
        }
        return marks.isEmpty() ? marks : Element("i", marks);
    }

    QString Destinations(const TValueGroup& group, const std::vector<TCountryRow>& rows,
                         const TMerge& merge) const {
        QStringList names;
        for (const TBehind& behind : group.destinations) {
            const TCountryRow* row = nullptr;
            for (const TStop& stop : merge.stops) {
                if (stop.pays == behind.pays && stop.row >= 0) {
                    row = &rows[static_cast<std::size_t>(stop.row)];
                    break;
                }
            }
            names << Name(behind.pays) + Marks(behind, row);
        }
        return names.join(QStringLiteral(", "));
    }

    QString Value(const TCountryTable& table, int field, const TValueGroup& group) const {
        if (group.value.empty()) return Own(texts::kSheetEmptyValue);
        if (say_.English()) {
            const TAdviceValue* entry = table.Entry(field, group.value);
            if (entry != nullptr && *entry->valueEn != u8'\0') return Utf8(entry->valueEn);
        }
        return Bytes(group.value);
    }

    QString Meaning(const TCountryTable& table, int field, const TValueGroup& group) const {
        if (!group.known) return Element("i", Own(texts::kSheetUnknownValue));
        const TAdviceValue* entry = table.Entry(field, group.value);
        if (entry == nullptr) return {};
        return Utf8(say_.English() && *entry->meaningEn != u8'\0' ? entry->meaningEn
                                                                  : entry->meaning);
    }

    // An advice field as the sheet names it.
    QString Title(const TAdviceField& field) const {
        return Utf8(say_.English() && *field.titleEn != u8'\0' ? field.titleEn : field.title);
    }
    QString Title(const TCountryTable& table, int field) const {
        return Title(table.Advice()[static_cast<std::size_t>(field)]);
    }

    QString Head(const TText* captions, const char* const* widths, std::size_t count) const {
        QString head = QStringLiteral("<thead><tr>");
        for (std::size_t i = 0; i < count; ++i) head += Element("th", Own(captions[i]), widths[i]);
        return head + QStringLiteral("</tr></thead>");
    }

    QString Itinerary(const TMerge& merge) const {
        // The itinerary in order, on one line however long it is.
        QString html = Element("h2", Own(texts::kSheetItinerary));
        QStringList stops;
        for (std::size_t i = 0; i < merge.stops.size(); ++i) {
            const TStop& stop = merge.stops[i];
            QString text = QString::number(i + 1) + QStringLiteral(".&nbsp;") + Name(stop.pays);
            stops << (stop.row < 0 ? Element("i", text + Own(texts::kItineraryMissing))
                                   : Element("b", text));
        }
        html += Element("p", stops.join(Own(texts::kSheetStopSeparator)));
        for (const TStop& stop : merge.stops) {
            if (stop.row >= 0) continue;
            html += Element("p", Element("b", Own(texts::kSheetMissing).arg(Name(stop.pays))));
        }
        return html;
    }

    // Sets marked when a destination of the table is marked, and says what the marks mean.
    QString Vaccinations(const std::vector<TCountryRow>& rows, const TMerge& merge,
                         const TCountryTable& table, bool& marked) const {
        QString html = Element("h2", Own(texts::kSheetVaccinations));
        const char* widths[] = {" width=\"16%\"", " width=\"17%\"", " width=\"43%\"",
                                " width=\"24%\""};
        QString lines = Head(texts::kSheetColumns, widths, std::size(texts::kSheetColumns));
        marked = false;
        for (int field = 0; field < table.AdviceCount(); ++field) {
            if (HasOwnSection(table.Advice()[static_cast<std::size_t>(field)])) continue;
            const std::vector<TValueGroup>& groups = merge.columns[static_cast<std::size_t>(field)];
            QString cells = Element("td", Element("b", Title(table, field)));
            if (groups.empty()) {
                cells += Element("td", QStringLiteral("&mdash;")) +
                         Element("td", Own(texts::kSheetNoDestination)) + Element("td", QString());
            } else {
                const TValueGroup& merged = groups.front();
                cells += Element("td", Element("b", Value(table, field, merged)));
                cells += Element("td", Meaning(table, field, merged), " class=\"small\"");
                QString behind = Destinations(merged, rows, merge);
                if (groups.size() > 1) {
                    QStringList others;
                    for (std::size_t i = 1; i < groups.size(); ++i) {
                        others << Own(texts::kSheetValueAt)
                                      .arg(Value(table, field, groups[i]),
                                           Destinations(groups[i], rows, merge));
                    }
                    behind += QStringLiteral("<br>") +
                              Element("span",
                                      Own(texts::kSheetOtherStops) +
                                          others.join(Own(texts::kSheetListSeparator)),
                                      " class=\"small\"");
                }
                cells += Element("td", behind);
                marked |= Marked(groups);
            }
            lines += Element("tr", cells);
        }
        html += TableElement(lines, kBoxedTable);
        if (marked) html += Element("p", Own(texts::kSheetMarks), " class=\"small\"");
        return html;
    }

    // The medicines' codes, each named in words the first time the sheet has it; a code the
    // program does not know is shown as written.
    QString Medicines(const std::string& codes, std::set<std::string>& named) const {
        QStringList medicines;
        for (const std::string& text : MedicineCodes(codes)) {
            const std::string_view code = text;
            // The medicines' names come with the vocabulary, in both languages.
            const auto known =
                std::find_if(std::begin(vocabulary::kMedicines), std::end(vocabulary::kMedicines),
                             [&](const vocabulary::TMedicine& m) { return code == m.code; });
            if (known == std::end(vocabulary::kMedicines) || !named.insert(text).second) {
                medicines << Bytes(text);
            } else {
                medicines << Own(texts::kSheetMedicineNamed)
                                 .arg(Bytes(text),
                                      Utf8(say_.English() ? known->nameEn : known->name));
            }
        }
        return medicines.join(Own(texts::kSheetMedicineSeparator));
    }

    // The malaria advice over the itinerary, each level with its meaning and its destinations,
    // then the zones and medicines of each destination concerned and what every traveller
    // there should know. Nothing for a table without the field or an itinerary it has none of.
    QString Malaria(const std::vector<TCountryRow>& rows, const TMerge& merge,
                    const TCountryTable& table, bool markedAbove) const {
        const int field = table.AdviceIndex(kMalaria);
        if (field < 0 || merge.rows.empty()) return {};
        const TAdviceField& advice = table.Advice()[static_cast<std::size_t>(field)];
        const std::vector<TValueGroup>& groups = merge.columns[static_cast<std::size_t>(field)];
        QString html = Element("h2", Own(texts::kSheetMalaria));

        const char* widths[] = {" width=\"24%\"", " width=\"46%\"", " width=\"30%\""};
        QString lines =
            Head(texts::kSheetMalariaColumns, widths, std::size(texts::kSheetMalariaColumns));
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const QString value = i == 0 ? Element("b", Value(table, field, groups[i]))
                                         : Value(table, field, groups[i]);
            lines += Element(
                "tr", Element("td", value) +
                          Element("td", Meaning(table, field, groups[i]), " class=\"small\"") +
                          Element("td", Destinations(groups[i], rows, merge)));
        }
        html += TableElement(lines, kBoxedTable);
        if (Marked(groups) && !markedAbove) {
            html += Element("p", Own(texts::kSheetMarks), " class=\"small\"");
        }

        // Where there is no transmission anywhere, the advice says so and nothing more.
        std::optional<int> lowest;
        for (const TAdviceValue& entry : advice.vocabulary) {
            lowest = std::min(lowest.value_or(entry.rank), entry.rank);
        }
        if (lowest && groups.front().rank == *lowest) return html;

        const std::vector<TDestinationDetails>& concerned =
            merge.details[static_cast<std::size_t>(field)];
        bool prescribed = false;
        if (!concerned.empty() && !advice.details.empty()) {
            const QString width = QStringLiteral(" width=\"%1%\"").arg(84 / advice.details.size());
            lines = QStringLiteral("<thead><tr>") +
                    Element("th", Own(texts::kSheetMalariaDestination), " width=\"16%\"");
            for (const TDetailField& detail : advice.details) {
                lines += QStringLiteral("<th%1>%2</th>").arg(width, Own(detail.title));
            }
            lines += QStringLiteral("</tr></thead>");
            std::set<std::string> named;
            for (const TDestinationDetails& destination : concerned) {
                QString cells = Element("td", Element("b", Name(destination.pays)));
                for (std::size_t d = 0; d < destination.texts.size(); ++d) {
                    const std::string& text = destination.texts[d];
                    const bool medicines = advice.details[d].field == kMedicines;
                    prescribed |= medicines && !text.empty();
                    cells += Element("td", medicines ? Medicines(text, named)
                                                     : FreeText(destination.pays,
                                                                advice.details[d].field, text));
                }
                lines += Element("tr", cells);
            }
            html += TableElement(lines, kBoxedTableApart);
        }
        if (prescribed) html += Element("p", Own(texts::kSheetMalariaPrescription));
        html += Element("p", Own(texts::kSheetMosquitoes));
        html += Element("p", Element("b", Own(texts::kSheetFeverAfterReturn)));
        return html;
    }

    // The yellow-fever certificate where a stop asks it of travellers arriving from a risk
    // country: whether this route brings it, and from where.
    QString Rules(const TDecisions& decisions) const {
        QString html;
        for (const TCertificateNeed& need : decisions.certificates) {
            if (need.kind == TCertificateNeed::TKind::Required) continue;
            html += Element("p", Element("b", Escaped(words_.Certificate(need))));
        }
        return html.isEmpty() ? html : Element("h2", Own(texts::kSheetRules)) + html;
    }

    // The outbreak alerts of the stops found, each destination once, in itinerary order.
    QString Alerts(const TSheetContent& content, const TMerge& merge) const {
        const QDate consultation = content.consultation;
        const TDay today{consultation.year(), consultation.month(), consultation.day()};
        QString lines;
        bool toRecheck = false;
        std::vector<std::string> seen;
        for (const TStop& stop : merge.stops) {
            if (stop.row < 0 || std::find(seen.begin(), seen.end(), stop.pays) != seen.end())
                continue;
            seen.push_back(stop.pays);
            for (const TAlert* alert : content.alerts.Of(stop.pays)) {
                const bool current = alert->Current(today);
                toRecheck = toRecheck || !current;
                QString text =
                    Own(current ? texts::kSheetAlertCurrent : texts::kSheetAlertToRecheck)
                        .arg(Bytes(alert->disease), Bytes(alert->situation), Day(alert->since));
                if (!current) text = Element("i", text);
                const QString sources = alert->sources.empty() ? Own(texts::kSheetAlertNoSource)
                                                               : Bytes(alert->sources);
                lines += Element("tr", Element("td", Name(stop.pays)) + Element("td", text) +
                                           Element("td", sources, " class=\"small\""));
            }
        }
        if (lines.isEmpty()) return {};
        const char* widths[] = {" width=\"18%\"", " width=\"52%\"", " width=\"30%\""};
        QString html = Element("h2", Own(texts::kSheetAlerts));
        html += TableElement(Head(texts::kSheetAlertsColumns, widths, std::size(widths)) + lines,
                             kBoxedTable);
        if (toRecheck)
            html += Element("p", Element("i", Own(texts::kSheetAlertsHelp)), " class=\"small\"");
        return html;
    }

    // Where a rule comes from: the French rule applied, another authority applied in its
    // place, or another authority named beside it.
    QString RuleSource(const TRuleSource& source, bool inPlaceOfApplied = false) const {
        return Element("span", Escaped(words_.RuleSource(source, inPlaceOfApplied)),
                       " class=\"small\"");
    }

    // One decision: what, why, the doses on their days, what goes with them, and where
    // each rule behind it comes from.
    QString Decision(const TDecision& decision) const {
        // The subject in bold, then why; a rule's text often opens with the subject itself.
        const QString subject = words_.Subject(decision);
        const QString why = words_.Why(decision);
        QString html = Element("b", Escaped(subject)) + Escaped(why.mid(subject.size()));
        for (const QString& dose : words_.Doses(decision))
            html += QStringLiteral("<br/>") + Escaped(dose);
        for (const QString& caution : words_.Cautions(decision))
            html += QStringLiteral("<br/>") + Element("i", Escaped(caution));
        QStringList sources;
        for (const auto* list : {&decision.reasons, &decision.cautions}) {
            for (const TReason& reason : *list) {
                if (!reason.rule) continue;
                const QString source = RuleSource(reason.rule->source, reason.inPlaceOfApplied);
                if (!sources.contains(source)) sources << source;
            }
        }
        for (const TDose& dose : decision.doses) {
            const QString source = RuleSource(dose.source);
            if (!sources.contains(source)) sources << source;
        }
        for (const QString& source : sources) html += QStringLiteral("<br/>") + source;
        // Another authority that says otherwise is said beside, never in place.
        for (const TReason& other : decision.otherViews) {
            html += QStringLiteral("<br/>") +
                    Element("span",
                            Escaped(words_.Consequence(other.rule->effect)) +
                                QStringLiteral(" \u2013 ") + Escaped(words_.RuleText(*other.rule)),
                            " class=\"small\"") +
                    QStringLiteral(" ") + RuleSource(other.rule->source);
        }
        return Element("p", html);
    }

    // Who travels and when, then what the consultation decides for them, grouped: to do,
    // to discuss, contraindicated, not needed. Nothing without a profile.
    QString Traveller(const TSheetContent& content, const TDecisions& decisions) const {
        if (!content.profile) return {};
        const TProfile& profile = *content.profile;

        QStringList said;
        if (decisions.ageMonths)
            said << Own(texts::kSheetAge).arg(Escaped(words_.Age(*decisions.ageMonths)));
        if (profile.pregnant) said << Own(texts::kSheetPregnant);
        if (profile.breastfeeding) said << Own(texts::kSheetBreastfeeding);
        if (profile.weakImmunity) said << Own(texts::kSheetWeakImmunity);
        if (profile.weightKg) said << Own(texts::kSheetWeight).arg(*profile.weightKg);
        if (profile.stayDays) said << Own(texts::kSheetStay).arg(*profile.stayDays);
        if (profile.departure) said << Own(texts::kSheetDeparture).arg(Day(*profile.departure));
        if (content.origin != kMainlandFrance)
            said << Own(texts::kSheetOrigin).arg(Name(content.origin));
        QString html = Element("h2", Escaped(words_.Traveller(decisions.traveller)));
        html += Element("p", said.join(Own(texts::kSheetListSeparator)));
        html += Element("p", Own(texts::kSheetProfileNotKept), " class=\"small\"");

        bool any = false;
        for (const TVerdict verdict :
             {TVerdict::ToDo, TVerdict::Discuss, TVerdict::Contraindicated, TVerdict::NotNeeded}) {
            QString lines;
            for (const auto* list : {&decisions.vaccinations, &decisions.medicines}) {
                for (const TDecision& decision : *list) {
                    if (decision.verdict == verdict) lines += Decision(decision);
                }
            }
            if (verdict == TVerdict::Discuss) {
                for (const TReason& reason : decisions.malariaStay) {
                    lines +=
                        Element("p", Element("b", Own(texts::kDecisionMalariaStay)) +
                                         QStringLiteral(" \u2013 ") +
                                         Escaped(words_.Reason(reason)) + QStringLiteral("<br/>") +
                                         RuleSource(reason.rule->source, reason.inPlaceOfApplied));
                }
            }
            if (lines.isEmpty()) continue;
            any = true;
            html += Element("h2", Escaped(words_.Verdict(verdict))) + lines;
        }
        if (!any) html += Element("p", Own(texts::kSheetNoWarning));
        return html;
    }

    // The vaccines against an outbreak an alert of the itinerary names (dengue, chikungunya):
    // who may receive which, as the rules say, each rule with its authority and date, the
    // French ones first. Nothing without such an alert; with a profile the warnings say what
    // holds for the traveller.
    QString OutbreakVaccines(const TSheetContent& content, const TDecisions& decisions) const {
        QString html;
        for (const char* vaccine : {"DENGUE", "CHIKUNGUNYA"}) {
            const TDecision* decision = FindDecision(decisions, vaccine);
            if (decision == nullptr ||
                std::none_of(decision->reasons.begin(), decision->reasons.end(),
                             [](const TReason& r) { return r.kind == TReasonKind::Outbreak; })) {
                continue;
            }
            QString lines;
            for (const bool applied : {true, false}) {
                for (const TTravelRule& rule : content.rules.rules) {
                    if (rule.vaccine != vaccine || rule.source.applied != applied) continue;
                    // Another authority that says no more than the French rule is the
                    // practitioner's to read, not the traveller's.
                    if (CoveredByApplied(rule, content.rules)) continue;
                    lines += Element("p", Element("b", Escaped(words_.Consequence(rule.effect))) +
                                              QStringLiteral(" \u2013 ") +
                                              Escaped(words_.RuleText(rule)) +
                                              QStringLiteral("<br/>") + RuleSource(rule.source));
                }
            }
            html += Element("p", Element("b", Escaped(words_.Vaccination(vaccine))));
            html += lines.isEmpty() ? Element("p", Own(texts::kSheetOutbreakNoRules)) : lines;
        }
        if (html.isEmpty()) return {};
        return Element("h2", Own(texts::kSheetOutbreakVaccines)) +
               Element("p", Own(texts::kSheetOutbreakIntro)) + html;
    }

    QString Measles() const {
        return Element("h2", Own(texts::kSheetMeasles)) +
               Element("p", Own(texts::kSheetMeaslesCheck)) +
               Element("p", Own(texts::kSheetMeaslesSource), " class=\"small\"");
    }

    // A source's date as the sheet writes its days: "1er juillet 2024", "juillet 2024", "2021";
    // a date that does not read as written, none when it says it has none.
    QString SourceDate(const TSourceEntry& entry) const {
        static constexpr char kUndated[] =
            "non dat\xE9"
            "e";
        if (!entry.day) return entry.date == kUndated ? QString() : Bytes(entry.date);
        const TDay& day = *entry.day;
        if (day.month == 0) return QString::number(day.year);
        if (day.day == 0)
            return Own(texts::kMonths[day.month - 1]) + u' ' + QString::number(day.year);
        return Day(day);
    }

    QString OldMark(const TValueSources& sources, bool several) const {
        if (!sources.old) return {};
        TText mark = sources.newest ? texts::kOldSourceMark
                     : several      ? texts::kUndatedSourcesMark
                                    : texts::kUndatedSourceMark;
        return u' ' + Element("i", Own(mark));
    }

    // A value's own sources, and its mark.
    QString ValueSources(const TValueSources& value) const {
        QStringList sources;
        for (const TSourceEntry& entry : value.sources) {
            const QString name = entry.label != nullptr ? Own(entry.label) : Bytes(entry.ref);
            const QString date = SourceDate(entry);
            sources << (date.isEmpty() ? name : Own(texts::kSourceDated).arg(name, date));
        }
        return sources.join(Own(texts::kSourceSeparator)) + OldMark(value, false);
    }

    // The row's own entries and those no value could take, as written, cut at their separators
    // only: a reference is never cut at its hyphens, so that a search in the PDF finds it.
    QString RowSources(const TValueSources& row, const TFitsSourcesColumn& fits,
                       bool& marked) const {
        std::string written;
        int ofTheRow = 0;  // the unreadable ones date nothing
        for (const TSourceEntry& entry : row.sources) {
            written += (written.empty() ? "" : ", ") + entry.text;
            if (entry.kind == TSourceEntry::TKind::Row) ++ofTheRow;
        }
        const bool old = ofTheRow > 0 && row.old;
        marked |= old;
        return SourceLines(written, fits) + (old ? OldMark(row, ofTheRow > 1) : QString());
    }

    // Where the advice comes from: each row used, once, then each vaccination's sources, once
    // for all the destinations that share them.
    QString Sources(const TSheetContent& content, const std::vector<TCountryRow>& rows,
                    const TMerge& merge, const TCountryTable& table,
                    const TFitsSourcesColumn& fits) const {
        if (merge.rows.empty()) return {};
        const TDay day = DayOf(content.consultation);
        std::vector<TProvenance> provenances;
        bool ownSources = false;
        for (const int index : merge.rows) {
            provenances.push_back(table.Provenance(rows[static_cast<std::size_t>(index)], day));
            ownSources |= !provenances.back().row.sources.empty();
        }
        bool marked = false;

        QString html = Element("h2", Own(texts::kSheetSources));
        QString lines;
        if (ownSources) {
            const char* widths[] = {" width=\"16%\"", " width=\"14%\"", " width=\"40%\"",
                                    " width=\"30%\""};
            lines =
                Head(texts::kSheetSourcesColumns, widths, std::size(texts::kSheetSourcesColumns));
        } else {
            const char* widths[] = {" width=\"16%\"", " width=\"14%\"", " width=\"70%\""};
            lines =
                Head(texts::kSheetCheckedColumns, widths, std::size(texts::kSheetCheckedColumns));
        }
        for (std::size_t i = 0; i < merge.rows.size(); ++i) {
            const TCountryRow& row = rows[static_cast<std::size_t>(merge.rows[i])];
            QString checked;
            if (const std::optional<TDay> maj = ParseDay(row.maj)) {
                checked = Day(*maj);
            } else {
                checked = row.maj.empty() ? Own(texts::kSheetUnknownDay) : Bytes(row.maj);
            }
            if (TCountryTable::Stale(row, day)) checked = Element("b", checked);
            QString cells = Element("td", Name(row.pays)) + Element("td", checked);
            if (ownSources) {
                cells += Element("td", RowSources(provenances[i].row, fits, marked),
                                 " style=\"white-space: nowrap\"");
            }
            lines += Element(
                "tr", cells + Element("td", FreeText(row.pays, TCountryTable::kNote, row.note)));
        }
        // The second table stands a little apart, so that its head is not read as a row.
        constexpr char kTable[] =
            " class=\"small\" width=\"100%\" border=\"1\" cellspacing=\"0\""
            " cellpadding=\"2\" style=\"border-collapse: collapse; "
            "border-color: #808080\"";
        constexpr char kSecondTable[] =
            " class=\"small\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\""
            " style=\"border-collapse: collapse; border-color: #808080; margin-top: 4pt\"";
        html += TableElement(lines, kTable);

        // Destinations whose value rests on the same sources share a line, in the itinerary's
        // order: most sources cover many countries, and the sheet says each once.
        lines.clear();
        for (int field = 0; field < table.AdviceCount(); ++field) {
            std::vector<std::pair<QString, QStringList>> groups;
            for (std::size_t i = 0; i < merge.rows.size(); ++i) {
                const TValueSources& value = provenances[i].values[static_cast<std::size_t>(field)];
                if (value.sources.empty()) continue;
                marked |= value.old;
                const QString sources = ValueSources(value);
                const QString pays = Name(rows[static_cast<std::size_t>(merge.rows[i])].pays);
                const auto same =
                    std::find_if(groups.begin(), groups.end(),
                                 [&](const auto& group) { return group.first == sources; });
                if (same == groups.end()) {
                    groups.push_back({sources, {pays}});
                } else {
                    same->second << pays;
                }
            }
            for (std::size_t g = 0; g < groups.size(); ++g) {
                const QString title = g == 0 ? Title(table, field) : QString();
                lines +=
                    Element("tr", Element("td", title) + Element("td", groups[g].first) +
                                      Element("td", groups[g].second.join(QStringLiteral(", "))));
            }
        }
        if (!lines.isEmpty()) {
            const char* widths[] = {" width=\"16%\"", " width=\"54%\"", " width=\"30%\""};
            static_assert(std::size(texts::kSheetValueSourcesColumns) ==
                          std::size(texts::kSheetAdviceSourcesColumns));
            const bool vaccinationsOnly =
                std::none_of(table.Advice().begin(), table.Advice().end(), HasOwnSection);
            html += TableElement(Head(vaccinationsOnly ? texts::kSheetValueSourcesColumns
                                                       : texts::kSheetAdviceSourcesColumns,
                                      widths, std::size(texts::kSheetValueSourcesColumns)) +
                                     lines,
                                 kSecondTable);
        }
        if (marked) html += Element("p", Own(texts::kSheetOldSources), " class=\"small\"");
        html += Element("p", Own(texts::kSheetSourcesHelp), " class=\"small\"");
        return html;
    }

    // The whole sheet.
    QString Html(const std::vector<TCountryRow>& rows, const TMerge& merge,
                 const TCountryTable& table, const TFitsSourcesColumn& fits) const {
        const TSheetContent& content = content_;
        QString html = QStringLiteral(
                           "<html><head><style>"
                           "h1 { font-size: 15pt; margin-bottom: 2pt; }"
                           "h2 { font-size: 11pt; margin-top: 9pt; margin-bottom: 3pt; }"
                           "p { margin-top: 0; margin-bottom: 3pt; }"
                           "th { background-color: #e4e4e4; text-align: left; }"
                           ".small { font-size: %1pt; }"
                           "</style></head><body>")
                           .arg(kSheetSmallPoints);
        html += Element("h1", Own(texts::kSheetTitle));
        html += Element("p", Own(texts::kSheetConsultation).arg(Day(content.consultation)));
        const TDecisions decisions = SheetDecisions(content, rows, merge, table);
        html += Element("p", Element("b", Own(texts::kSheetWarning)) +
                                 Own(content.profile ? texts::kSheetWarningMoreTraveller
                                                     : texts::kSheetWarningMore));
        html += Traveller(content, decisions);
        html += Itinerary(merge);

        if (!content.notes.trimmed().isEmpty()) {
            html += Element("h2", Own(texts::kSheetNotes));
            html +=
                Element("p", Escaped(content.notes.trimmed()), " style=\"white-space: pre-wrap\"");
        }

        bool marked = false;
        html += Vaccinations(rows, merge, table, marked);
        html += Rules(decisions);
        html += Alerts(content, merge);
        html += OutbreakVaccines(content, decisions);
        html += Measles();
        html += Malaria(rows, merge, table, marked);
        html += Sources(content, rows, merge, table, fits);

        // A blank area for the practitioner's own words.
        html += Element("h2", Escaped(SheetAdviceHeading(say_.Language())));
        html += TableElement(Element("tr", Element("td", QStringLiteral("<p>&nbsp;</p>"))),
                             " width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\""
                             " style=\"border-collapse: collapse; border-color: #a0a0a0\"");
        return html + QStringLiteral("</body></html>");
    }

private:
    const TSheetContent& content_;
    TTranslation say_;
    TDecisionWords words_;
};

}  // namespace

TDecisions SheetDecisions(const TSheetContent& content, const std::vector<TCountryRow>& rows,
                          const TMerge& merge, const TCountryTable& table) {
    const TConsultation consultation{content.itinerary, content.origin, content.profile,
                                     DayOf(content.consultation)};
    return Decide(consultation, rows, merge, table, content.alerts, content.rules,
                  content.schedules);
}

QString FrenchDay(const QDate& day) {
    if (!day.isValid()) return {};
    return QString::number(day.day()) +
           (day.day() == 1 ? SourceText(texts::kSheetFirstOfMonth) : QString()) + u' ' +
           SourceText(texts::kMonths[day.month() - 1]) + u' ' + QString::number(day.year());
}

QString SheetDay(const QDate& day, QLocale::Language language) {
    if (language != QLocale::English) return FrenchDay(day);
    if (!day.isValid()) return {};
    return QLocale(QLocale::English, QLocale::UnitedKingdom)
        .toString(day, QStringLiteral("d MMMM yyyy"));
}

QString SheetAdviceHeading(QLocale::Language language) {
    return TTranslation(language).Say(texts::kSheetAdvice);
}

QString SheetHtml(const TSheetContent& content, const std::vector<TCountryRow>& rows,
                  const TMerge& merge, const TCountryTable& table, const TFitsSourcesColumn& fits) {
    return TSheetWriter(content).Html(rows, merge, table, fits);
}

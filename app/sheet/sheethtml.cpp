#include "app/sheet/sheethtml.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "app/sheet/decisionwords.h"
#include "app/sheet/freetexttexts.h"
#include "app/sheet/sheetfreetext.h"
#include "app/sheet/sheettexts.h"
#include "country/sources.h"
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

// The rank of the field's mildest value (no transmission); nothing without a vocabulary.
std::optional<int> LowestRank(const TAdviceField& field) {
    std::optional<int> lowest;
    for (const TAdviceValue& entry : field.vocabulary)
        lowest = std::min(lowest.value_or(entry.rank), entry.rank);
    return lowest;
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A line of its own starts with a capital.
QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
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
        // A value every stop shares, none of them marked, is said in a word.
        if (merge.stops.size() > 2 && group.destinations.size() == merge.stops.size() &&
            std::none_of(group.destinations.begin(), group.destinations.end(),
                         [](const TBehind& b) { return b.unconfirmed || b.stale; })) {
            return Own(texts::kSheetAllStops);
        }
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

    // The itinerary in order, on one line however long it is.
    QString Itinerary(const TMerge& merge) const {
        QStringList stops;
        for (std::size_t i = 0; i < merge.stops.size(); ++i) {
            const TStop& stop = merge.stops[i];
            QString text = QString::number(i + 1) + QStringLiteral(".&nbsp;") + Name(stop.pays);
            stops << (stop.row < 0 ? Element("i", text + Own(texts::kItineraryMissing))
                                   : Element("b", text));
        }
        QString html = Element("p", Own(texts::kSheetItinerary) + Own(texts::kSheetLabelSeparator) +
                                        stops.join(Own(texts::kSheetStopSeparator)));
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
        // The value and what it means share a column: the meanings are long, and a wide
        // column keeps them to few lines.
        const TText captions[] = {texts::kSheetColumns[0], texts::kSheetColumns[1],
                                  texts::kSheetColumns[3]};
        const char* widths[] = {" width=\"15%\"", " width=\"62%\"", " width=\"23%\""};
        QString lines = Head(captions, widths, std::size(captions));
        marked = false;
        for (int field = 0; field < table.AdviceCount(); ++field) {
            if (HasOwnSection(table.Advice()[static_cast<std::size_t>(field)])) continue;
            const std::vector<TValueGroup>& groups = merge.columns[static_cast<std::size_t>(field)];
            QString cells = Element("td", Element("b", Title(table, field)));
            if (groups.empty()) {
                cells +=
                    Element("td", QStringLiteral("&mdash; ") + Own(texts::kSheetNoDestination)) +
                    Element("td", QString());
            } else {
                const TValueGroup& merged = groups.front();
                cells += Element(
                    "td", Element("b", Value(table, field, merged)) + QStringLiteral(" &ndash; ") +
                              Element("span", Meaning(table, field, merged), " class=\"small\""));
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
        // Measles is checked on every journey, whatever the destinations.
        lines += Element("tr", Element("td", Element("b", Own(texts::kSheetMeaslesName))) +
                                   Element("td", Element("b", Own(texts::kSheetEveryJourney)) +
                                                     QStringLiteral(" &ndash; ") +
                                                     Element("span",
                                                             Own(texts::kSheetMeaslesCheck) + u' ' +
                                                                 Own(texts::kSheetMeaslesSource),
                                                             " class=\"small\"")) +
                                   Element("td", Own(texts::kSheetAllStops)));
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

        // The value and what it means share a column, as for the vaccinations.
        const TText captions[] = {texts::kSheetMalariaColumns[0], texts::kSheetMalariaColumns[2]};
        const char* widths[] = {" width=\"70%\"", " width=\"30%\""};
        QString lines = Head(captions, widths, std::size(captions));
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const QString value = i == 0 ? Element("b", Value(table, field, groups[i]))
                                         : Value(table, field, groups[i]);
            lines +=
                Element("tr", Element("td", value + QStringLiteral(" &ndash; ") +
                                                Element("span", Meaning(table, field, groups[i]),
                                                        " class=\"small\"")) +
                                  Element("td", Destinations(groups[i], rows, merge)));
        }
        html += TableElement(lines, kBoxedTable);
        if (Marked(groups) && !markedAbove) {
            html += Element("p", Own(texts::kSheetMarks), " class=\"small\"");
        }

        // Where there is no transmission anywhere, the advice says so and nothing more.
        const std::optional<int> lowest = LowestRank(advice);
        if (lowest && groups.front().rank == *lowest) return html;

        const std::vector<TDestinationDetails>& concerned =
            merge.details[static_cast<std::size_t>(field)];
        bool prescribed = false;
        if (!concerned.empty() && !advice.details.empty()) {
            // The medicines' codes are short, the areas long: the areas take two shares.
            const auto width = [&advice](const TDetailField& detail) {
                const std::size_t shares = advice.details.size() + 1;
                const std::size_t share = detail.field == kMedicines ? 1 : 2;
                return QStringLiteral(" width=\"%1%\"").arg(84 * share / shares);
            };
            lines = QStringLiteral("<thead><tr>") +
                    Element("th", Own(texts::kSheetMalariaDestination), " width=\"16%\"");
            for (const TDetailField& detail : advice.details) {
                lines += QStringLiteral("<th%1>%2</th>").arg(width(detail), Own(detail.title));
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
        // What the yellow-fever decision already says is not said twice.
        QStringList said;
        if (const TDecision* decision = FindDecision(decisions, "FIEVREJ")) {
            said = words_.Reasons(*decision);
            said << words_.Cautions(*decision);
        }
        QString html;
        for (const TCertificateNeed& need : decisions.certificates) {
            if (need.kind == TCertificateNeed::TKind::Required) continue;
            const QString text = words_.Certificate(need);
            if (said.contains(text)) continue;
            html += Element("p", Element("b", Escaped(text)));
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

    // The authorities behind a decision, short; each in full in the sources.
    QString ShortSources(const TDecision& decision) const {
        QStringList sources;
        const auto add = [&](const TRuleSource& source, bool inPlace) {
            const QString said = Escaped(words_.RuleSourceShort(source, inPlace));
            if (!sources.contains(said)) sources << said;
            cited_.push_back({source, inPlace});
        };
        for (const auto* list : {&decision.reasons, &decision.cautions}) {
            for (const TReason& reason : *list) {
                if (reason.rule) add(reason.rule->source, reason.inPlaceOfApplied);
            }
        }
        for (const TDose& dose : decision.doses) add(dose.source, false);
        return sources.isEmpty()
                   ? QString()
                   : Element("span", sources.join(QString()).trimmed(), " class=\"small\"");
    }

    // One decision in a few words: what, the doses on their days, why, what goes with them,
    // and the authorities behind it; another authority that says otherwise, beside.
    QString Decision(const TDecision& decision) const {
        // The subject in bold, then why; a rule's text often opens with the subject itself.
        const QString subject = words_.Subject(decision);
        QString html;
        const QString doses = words_.Doses(decision);
        if (!doses.isEmpty()) {
            html =
                Element("b", Escaped(subject)) + Escaped(doses.mid(subject.size())) +
                QStringLiteral("<br/>") +
                Element("span", Escaped(Capitalised(words_.Because(decision))), " class=\"small\"");
        } else {
            const QString why = words_.Why(decision);
            html = Element("b", Escaped(subject)) + Escaped(why.mid(subject.size()));
        }
        for (const QString& caution : words_.Cautions(decision))
            html += QStringLiteral("<br/>") + Element("i", Escaped(caution));
        if (const QString sources = ShortSources(decision); !sources.isEmpty())
            html += QStringLiteral(" ") + sources;
        for (const TReason& other : decision.otherViews) {
            cited_.push_back({other.rule->source, false});
            html += QStringLiteral("<br/>") +
                    Element("span",
                            Escaped(words_.Consequence(other.rule->effect)) +
                                QStringLiteral(" \u2013 ") + Escaped(words_.RuleText(*other.rule)) +
                                Escaped(words_.RuleSourceShort(other.rule->source, false)),
                            " class=\"small\"");
        }
        return Element("p", html);
    }

    // The malaria medicines left to choose from, on one line; protection against mosquitoes
    // alone where the route has malaria and no medicine is left or advised.
    QString MalariaToDo(const TDecisions& decisions, const TMerge& merge,
                        const TCountryTable& table) const {
        QStringList names;
        const TDecision* first = nullptr;
        bool any = false;
        for (const TDecision& decision : decisions.medicines) {
            any =
                any || decision.verdict == TVerdict::ToDo || decision.verdict == TVerdict::Discuss;
            if (decision.verdict != TVerdict::ToDo) continue;
            if (first == nullptr) first = &decision;
            names << Escaped(words_.Vaccination(decision.key));
        }
        if (first != nullptr) {
            QString html =
                Element("b", Own(texts::kSheetMalariaName)) +
                Own(names.size() == 1 ? texts::kSheetMalariaOne : texts::kSheetMalariaChoose)
                    .arg(names.join(QStringLiteral(", ")));
            html +=
                QStringLiteral("<br/>") +
                Element("span", Escaped(Capitalised(words_.Because(*first))), " class=\"small\"");
            for (const TDecision& decision : decisions.medicines) {
                if (decision.verdict != TVerdict::ToDo) continue;
                for (const QString& caution : words_.Cautions(decision)) {
                    html += QStringLiteral("<br/>") +
                            Element("i", Escaped(words_.Vaccination(decision.key) +
                                                 QStringLiteral(" \u2013 ") + caution));
                }
                if (const QString sources = ShortSources(decision); !sources.isEmpty())
                    html += QStringLiteral(" ") + sources;
            }
            return Element("p", html);
        }
        // Malaria on the route, and no medicine to take or to weigh: mosquitoes only.
        const int field = table.AdviceIndex(kMalaria);
        if (any || field < 0 || merge.rows.empty()) return {};
        const TAdviceField& advice = table.Advice()[static_cast<std::size_t>(field)];
        const std::optional<int> lowest = LowestRank(advice);
        const std::vector<TValueGroup>& groups = merge.columns[static_cast<std::size_t>(field)];
        if (groups.empty() || !lowest || groups.front().rank == *lowest) return {};
        return Element("p", Element("b", Own(texts::kSheetMalariaName)) +
                                Own(decisions.medicines.empty() ? texts::kSheetMosquitoesOnly
                                                                : texts::kSheetMosquitoesOnlyLeft));
    }

    // The first page: who travels and where, then what the consultation decides, grouped:
    // to do before departure (doses in date order, then malaria), contraindicated, to
    // discuss, not needed; then the certificates along the route and the alerts.
    QString Decisions(const TSheetContent& content, const TDecisions& decisions,
                      const TMerge& merge, const TCountryTable& table) const {
        QString html = Element("h2", Escaped(words_.Traveller(decisions.traveller)));
        QStringList said;
        if (content.profile) {
            const TProfile& profile = *content.profile;
            if (decisions.ageMonths)
                said << Own(texts::kSheetAge).arg(Escaped(words_.Age(*decisions.ageMonths)));
            if (profile.pregnant) said << Own(texts::kSheetPregnant);
            if (profile.breastfeeding) said << Own(texts::kSheetBreastfeeding);
            if (profile.weakImmunity) said << Own(texts::kSheetWeakImmunity);
            if (profile.weightKg) said << Own(texts::kSheetWeight).arg(*profile.weightKg);
            if (profile.stayDays) said << Own(texts::kSheetStay).arg(*profile.stayDays);
            if (profile.departure) said << Own(texts::kSheetDeparture).arg(Day(*profile.departure));
        }
        if (content.origin != kMainlandFrance)
            said << Own(texts::kSheetOrigin).arg(Name(content.origin));
        if (!said.isEmpty()) html += Element("p", said.join(Own(texts::kSheetListSeparator)));
        html += Itinerary(merge);
        if (!content.notes.trimmed().isEmpty()) {
            html += Element("p",
                            Element("b", Own(texts::kSheetNotes)) +
                                Own(texts::kSheetLabelSeparator) + Escaped(content.notes.trimmed()),
                            " style=\"white-space: pre-wrap\"");
        }
        if (content.profile) {
            html += Element("p", Own(texts::kSheetProfileNotKept), " class=\"small\"");
        } else {
            html += Element("p", Own(texts::kSheetNoProfile), " class=\"small\"");
        }

        // What is to do, the first dose due first; what has no date yet after, in the
        // table's order.
        std::vector<const TDecision*> toDo;
        for (const TDecision& decision : decisions.vaccinations) {
            if (decision.verdict == TVerdict::ToDo) toDo.push_back(&decision);
        }
        std::stable_sort(toDo.begin(), toDo.end(), [](const TDecision* a, const TDecision* b) {
            if (a->doses.empty() || b->doses.empty()) return !a->doses.empty() && b->doses.empty();
            return a->doses.front().day < b->doses.front().day;
        });
        QString lines;
        for (const TDecision* decision : toDo) lines += Decision(*decision);
        lines += MalariaToDo(decisions, merge, table);
        bool any = !lines.isEmpty();
        if (any) html += Element("h2", Escaped(words_.Verdict(TVerdict::ToDo))) + lines;

        for (const TVerdict verdict :
             {TVerdict::Contraindicated, TVerdict::Discuss, TVerdict::NotNeeded}) {
            lines.clear();
            for (const auto* list : {&decisions.vaccinations, &decisions.medicines}) {
                for (const TDecision& decision : *list) {
                    if (decision.verdict == verdict) lines += Decision(decision);
                }
            }
            if (verdict == TVerdict::Discuss) {
                for (const TReason& reason : decisions.malariaStay) {
                    cited_.push_back({reason.rule->source, reason.inPlaceOfApplied});
                    lines += Element(
                        "p", Element("b", Own(texts::kDecisionMalariaStay)) +
                                 QStringLiteral(" \u2013 ") + Escaped(words_.Reason(reason)) +
                                 Element("span",
                                         Escaped(words_.RuleSourceShort(reason.rule->source,
                                                                        reason.inPlaceOfApplied)),
                                         " class=\"small\""));
                }
            }
            if (lines.isEmpty()) continue;
            any = true;
            html += Element("h2", Escaped(words_.Verdict(verdict))) + lines;
        }
        if (!any) html += Element("p", Own(texts::kSheetNoWarning));
        return html;
    }

    // The rules and schedules the first page cites, each once, in full.
    QString CitedRules() const {
        QStringList lines;
        for (const auto& [source, inPlace] : cited_) {
            const QString line = RuleSource(source, inPlace);
            if (!lines.contains(line)) lines << line;
        }
        if (lines.isEmpty()) return {};
        return Element("p", Element("b", Own(texts::kSheetCitedRules)) + QStringLiteral("<br/>") +
                                lines.join(QStringLiteral("<br/>")));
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

    // A source's date as the sheet writes its days: "1er juillet 2024", "juillet 2024", "2021";
    // a date that does not read as written, none when it says it has none.
    QString SourceDate(const TSourceEntry& entry) const {
        static constexpr char kUndated[] =
            "non dat\xE9"
            "e";
        if (!entry.day) return entry.date == kUndated ? QString() : Bytes(entry.date);
        return Escaped(words_.SourceDay(*entry.day));
    }

    QString OldMark(const TValueSources& sources, bool several) const {
        if (!sources.old) return {};
        TText mark = sources.newest ? texts::kOldSourceMark
                     : several      ? texts::kUndatedSourcesMark
                                    : texts::kUndatedSourceMark;
        return u' ' + Element("i", Own(mark));
    }

    // A value's own sources, and its mark.
    // A source cited on several dates (a monthly summary) is named once, its dates after it.
    QString ValueSources(const TValueSources& value) const {
        std::vector<std::pair<QString, QStringList>> sources;
        for (const TSourceEntry& entry : value.sources) {
            // An English sheet takes the label's English; one without it names at least its
            // publisher in English: "OMS" is "WHO".
            QString name = Bytes(entry.ref);
            if (say_.English() && entry.labelEn != nullptr && *entry.labelEn != u8'\0')
                name = Utf8(entry.labelEn);
            else if (entry.label != nullptr)
                name = Escaped(words_.Authority(
                    QString::fromUtf8(reinterpret_cast<const char*>(entry.label))));
            if (entry.sourceKind == TSourceKind::Secondary)
                name = Own(texts::kSecondarySource).arg(name);
            auto same = std::find_if(sources.begin(), sources.end(),
                                     [&name](const auto& source) { return source.first == name; });
            if (same == sources.end()) {
                sources.push_back({name, {}});
                same = std::prev(sources.end());
            }
            if (const QString date = SourceDate(entry); !date.isEmpty()) same->second << date;
        }
        QStringList said;
        for (const auto& [name, dates] : sources) {
            said << (dates.isEmpty() ? name
                                     : Own(texts::kSourceDated).arg(name, dates.join(u", ")));
        }
        const QString secondary = OnlySecondary(value.sources)
                                      ? u' ' + Element("i", Own(texts::kSecondaryOnlyMark))
                                      : QString();
        return said.join(Own(texts::kSourceSeparator)) + OldMark(value, false) + secondary;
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

    // A row's note, escaped, with the advice fields' codes it names ("PALU_ZONES") said as
    // the sheet titles them.
    // On an English sheet, its English where one was written for this very note; else the
    // French as written, marked as such: English titles inside it would make it neither.
    QString Note(const TCountryRow& row, const TCountryTable& table) const {
        if (say_.English()) {
            // As in French: that a value rests on secondary reports alone is said beside its
            // sources.
            static const QRegularExpression kSecondaryOnly(
                QStringLiteral("To be confirmed: [^\u201C]*\u201C[^\u201D]*\u201D, only "
                               "secondary sources say so \\([^)]*\\)\\.\\s*"));
            return FreeText(row.pays, TCountryTable::kNote, row.note).remove(kSecondaryOnly);
        }
        return Titled(row.note, table);
    }

    QString Titled(const std::string& note, const TCountryTable& table) const {
        QString text = win1252::ToUnicode(note);
        // The table says in its note when a value rests on secondary reports alone; the
        // sheet says it beside that value's sources, and once is enough on paper.
        static const QRegularExpression kSecondaryOnly(
            QStringLiteral("\u00C0 confirmer : [A-Z_]+ \u00AB[^\u00BB]*\u00BB, seules des sources "
                           "secondaires le disent \\([^)]*\\)\\.\\s*"));
        text.remove(kSecondaryOnly);
        return Escaped(NoteWithTitles(text, table));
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
        QStringList checkedLines;
        if (ownSources) {
            const char* widths[] = {" width=\"16%\"", " width=\"14%\"", " width=\"40%\"",
                                    " width=\"30%\""};
            lines =
                Head(texts::kSheetSourcesColumns, widths, std::size(texts::kSheetSourcesColumns));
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
            if (!ownSources) {
                // Without sources of the rows' own, a paragraph a destination takes the
                // page's whole width.
                QString line =
                    Element("b", Name(row.pays)) + Own(texts::kSheetCheckedOn).arg(checked);
                if (!row.note.empty()) line += Own(texts::kSheetLabelSeparator) + Note(row, table);
                checkedLines << line;
                continue;
            }
            QString cells = Element("td", Name(row.pays)) + Element("td", checked);
            cells += Element("td", RowSources(provenances[i].row, fits, marked),
                             " style=\"white-space: nowrap\"");
            lines += Element("tr", cells + Element("td", Note(row, table)));
        }
        // The second table stands a little apart, so that its head is not read as a row.
        constexpr char kTable[] =
            " class=\"small\" width=\"100%\" border=\"1\" cellspacing=\"0\""
            " cellpadding=\"2\" style=\"border-collapse: collapse; "
            "border-color: #808080\"";
        html += ownSources
                    ? TableElement(lines, kTable)
                    : Element("p", checkedLines.join(QStringLiteral("<br/>")), " class=\"small\"");

        // Destinations whose value rests on the same sources share a line, in the itinerary's
        // order: most sources cover many countries, and the sheet says each once.
        QStringList advice;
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
            if (groups.empty()) continue;
            // One paragraph an advice: its sources, each group's destinations after it
            // unless one group covers the whole itinerary.
            QStringList said;
            for (const auto& [sources, destinations] : groups) {
                said << (groups.size() == 1 && destinations.size() == qsizetype(merge.rows.size())
                             ? sources
                             : Own(texts::kSheetSourcesAt)
                                   .arg(sources, destinations.join(QStringLiteral(", "))));
            }
            advice << Element("b", Title(table, field)) + Own(texts::kSheetLabelSeparator) +
                          said.join(QStringLiteral(" &middot; "));
        }
        // One paragraph for all: lines close together, as in a list.
        if (!advice.isEmpty())
            html += Element("p", advice.join(QStringLiteral("<br/>")), " class=\"small\"");
        html += Element("p",
                        (marked ? Own(texts::kSheetOldSources) + u' ' : QString()) +
                            Own(texts::kSheetSourcesHelp),
                        " class=\"small\"");
        return html;
    }

    // The whole sheet.
    QString Html(const std::vector<TCountryRow>& rows, const TMerge& merge,
                 const TCountryTable& table, const TFitsSourcesColumn& fits) const {
        const TSheetContent& content = content_;
        QString html = QStringLiteral(
                           "<html><head><style>"
                           "h1 { font-size: 15pt; margin-bottom: 2pt; }"
                           "h2 { font-size: 10.5pt; margin-top: 6pt; margin-bottom: 2pt; }"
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
        html += Decisions(content, decisions, merge, table);
        html += Rules(decisions);
        html += Alerts(content, merge);

        // Then each destination's details, and where everything comes from.
        bool marked = false;
        html += Vaccinations(rows, merge, table, marked);
        html += OutbreakVaccines(content, decisions);
        html += Malaria(rows, merge, table, marked);
        html += Sources(content, rows, merge, table, fits);
        html += CitedRules();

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
    // The rules' sources the first page cites, said in full after the table's sources.
    mutable std::vector<std::pair<TRuleSource, bool>> cited_;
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

QString NoteWithTitles(QString note, const TCountryTable& table) {
    std::vector<std::pair<QString, QString>> codes;
    const auto utf8 = [](const char8_t* text) {
        return QString::fromUtf8(reinterpret_cast<const char*>(text));
    };
    for (const TAdviceField& field : table.Advice()) {
        codes.emplace_back(
            QString::fromLatin1(field.field.data(), static_cast<qsizetype>(field.field.size())),
            utf8(field.title));
        for (const TDetailField& detail : field.details) {
            codes.emplace_back(QString::fromLatin1(detail.field.data(),
                                                   static_cast<qsizetype>(detail.field.size())),
                               utf8(detail.title));
        }
    }
    // The longest first, so that PALU_ZONES is not read as PALU.
    std::sort(codes.begin(), codes.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [code, title] : codes) {
        note.replace(QRegularExpression(QStringLiteral("(?<![A-Z_])%1(?![A-Z_])").arg(code)),
                     title);
    }
    return note;
}

QString SheetAdviceHeading(QLocale::Language language) {
    return TTranslation(language).Say(texts::kSheetAdvice);
}

QString SheetHtml(const TSheetContent& content, const std::vector<TCountryRow>& rows,
                  const TMerge& merge, const TCountryTable& table, const TFitsSourcesColumn& fits) {
    return TSheetWriter(content).Html(rows, merge, table, fits);
}

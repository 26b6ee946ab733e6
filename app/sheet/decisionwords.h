// TDecisionWords: the consultation's decisions (country/consultation.h) in one language's
// words, French or English: the sheet and the sheet window both say them through it, so
// that a decision reads the same on paper and on screen. Everything it returns is plain
// text; a caller that writes HTML escapes it.
//
// It holds its translation and a reference to the English names it is given, which must
// outlive it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "country/consultation.h"
#include "platform/language.h"

class TDecisionWords {
public:
    TDecisionWords(QLocale::Language language, const std::map<std::string, std::string>& names,
                   const TCountryTable& table = TCountryTable::Standard());

    const TTranslation& Say() const { return say_; }
    bool English() const { return say_.English(); }

    // Returns a destination as this language names it: its English name where known.
    QString Place(const std::string& pays) const;
    // Returns a day as the sheet writes it in this language.
    QString Day(const TDay& day) const;
    // Returns "7 mois", "70 ans" or their English.
    QString Age(int months) const;

    // Returns the heading of a verdict's group.
    QString Verdict(TVerdict verdict) const;
    // Returns the heading that fits the traveller.
    QString Traveller(TTravellerKind kind) const;
    // Returns the vaccination or the malaria medicine a decision is about.
    QString Subject(const TDecision& decision) const;
    // Returns the vaccination key names ("FIEVREJ", "ROUGEOLE", a medicine's code).
    QString Vaccination(std::string_view key) const;

    // Returns why, one text per reason, in order; route reasons of one value share a line.
    QStringList Reasons(const TDecision& decision) const;
    // Returns the reasons as one text: the subject first where no reason names it.
    QString Why(const TDecision& decision) const;
    // Returns the reasons as one text, without the subject.
    QString Because(const TDecision& decision) const;
    // Returns an authority as this language names it ("OMS" is "WHO" in English).
    QString Authority(const std::string& authority) const;  // Windows-1252
    QString Authority(QString authority) const;
    // Returns a source's date (AAAA-MM-JJ, AAAA-MM or AAAA) as the sheet writes days:
    // "1er juillet 2024", "juillet 2024", "2021"; one that does not read, as written.
    QString SourceDate(const std::string& date) const;
    // Returns the same for a day ReadSourceDate gave (month and day 0 where not given).
    QString SourceDay(const TDay& day) const;
    // Returns what goes beside the dates: cautions, a second dose, what is too late.
    QStringList Cautions(const TDecision& decision) const;
    // Returns the doses of what is to do as one text: the product, then each dose with its
    // last day, or its interval after the first where it may follow departure; empty
    // without doses.
    QString Doses(const TDecision& decision) const;
    // Returns "7 jours", "6 mois" or their English.
    QString Interval(int days) const;
    // Returns a value of the table's field in this language.
    QString Value(std::string_view field, const std::string& value) const;
    // Returns what a rule does, in a word or two.
    QString Consequence(TConsequence effect) const;
    // Returns one reason's words.
    QString Reason(const TReason& reason) const;

    // Returns a rule's text in this language (the French where it has no English).
    QString RuleText(const TTravelRule& rule) const;
    // Returns where a rule comes from, as the sheet's small print says it.
    QString RuleSource(const TRuleSource& source, bool inPlaceOfApplied) const;
    // Returns the same in the window's short form: " (HCSP, 2025, règle appliquée)".
    QString RuleSourceShort(const TRuleSource& source, bool inPlaceOfApplied) const;

    // Returns a stop's yellow-fever certificate need as a sentence.
    QString Certificate(const TCertificateNeed& need) const;

private:
    QString Product(const TDose& dose) const;
    QString DoseWords(const TDose& dose, bool only) const;
    // The reasons' texts, each with whether it is a sentence of ours (it may take a capital).
    std::vector<std::pair<QString, bool>> ReasonParts(const TDecision& decision) const;

    TTranslation say_;
    const std::map<std::string, std::string>& names_;
    const TCountryTable& table_;
};

// Returns the decisions as the sheet window lists them for the practitioner, one text per
// line: the age, each verdict's heading and its decisions with why, their doses, what goes
// with them and each rule's authority, then the other authorities' rules for information.
QStringList DecisionLines(const TDecisions& decisions, const TDecisionWords& words);

// The traveller's sheet as HTML, composed without a layout: with a profile, the traveller
// (age, state, weight, stay, departure) and what the consultation decides for them, each
// vaccination and malaria medicine under to do (dated), to discuss, contraindicated or not
// needed, with why and the authority; the itinerary in
// order, one
// line per vaccination with the merged value, its meaning for the traveller and the
// destinations behind it, the itinerary's rule lines, the outbreak alerts of its
// destinations (one past its review day marked to re-check), the measles check that every
// journey asks, for a table with a malaria field its
// own section (the advice, each destination's zones and medicines, what to do against
// mosquitoes and after return), the notes, the day of the consultation, the sources and
// check days of the rows used, a blank area for the practitioner's advice and the warning
// that the sheet does not replace a consultation.
//
// Pure functions of their arguments; every text from the table or the user is escaped
// where it meets the HTML. app/sheet/sheet.h lays the HTML out on A4 pages.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "country/alerts.h"
#include "country/consultation.h"
#include "country/englishtexts.h"
#include "country/merge.h"
#include "country/profile.h"
#include "country/table.h"

// What a sheet is made of.
struct TSheetContent {
    std::vector<std::string> itinerary;  // PAYS texts in the order of the journey
    QString notes;                       // the practitioner's notes on the journey
    QDate consultation;                  // the day of the consultation
    TAlerts alerts = {};                 // the outbreak alerts beside the table
    // The traveller, when the practitioner gave who travels and when: nothing of it is kept
    // beyond the sheet. Without it the sheet is for a healthy adult, as it always was.
    std::optional<TProfile> profile = {};
    std::string origin = kMainlandFrance;  // PAYS the journey starts from
    TRules rules = {};                     // Kelmorin-regles.csv
    TSchedules schedules = {};             // Kelmorin-schemas.csv
    // The traveller's language, whatever the window's: French or English.
    QLocale::Language language = QLocale::French;
    // For an English sheet: each destination's English name (PAYS to the name, both
    // Windows-1252), from the other names. A destination without one keeps its PAYS.
    std::map<std::string, std::string> englishNames = {};
    // For an English sheet: the English of the table's malaria areas and notes
    // (Kelmorin-anglais.csv). A text without one is printed in French, marked so.
    TEnglishTexts englishTexts = {};
};

// Returns what content's consultation decides over rows and their merge, on the day of the
// consultation: the sheet prints it, the sheet's window shows it.
TDecisions SheetDecisions(const TSheetContent& content, const std::vector<TCountryRow>& rows,
                          const TMerge& merge, const TCountryTable& table);

// Returns day as the sheet writes it: "1er mars 2026", "16 décembre 2026"; empty for an
// invalid day.
QString FrenchDay(const QDate& day);
// The same as a sheet in language writes it: in English "1 March 2026".
QString SheetDay(const QDate& day, QLocale::Language language);

// Returns whether a line of references fits the sources' column; the layout knows.
using TFitsSourcesColumn = std::function<bool(const QString& line)>;

// Returns the sheet of content over rows and their merge (MergeItinerary of the same
// content, rows and table), with table's captions and meanings. The references of a row
// are cut into lines at their separators only, as long as fits allows.
QString SheetHtml(const TSheetContent& content, const std::vector<TCountryRow>& rows,
                  const TMerge& merge, const TCountryTable& table, const TFitsSourcesColumn& fits);

// The sheet's font sizes, in points, which the HTML and the layout share.
inline constexpr double kSheetBodyPoints = 9;
inline constexpr double kSheetSmallPoints = 7.5;
// Returns note with the advice fields' codes it names ("PALU_ZONES") said by their French
// titles ("Zones de transmission"): no column code reaches a reader. Plain text.
QString NoteWithTitles(QString note, const TCountryTable& table);
// The heading of the practitioner's blank area in language, which the layout looks for.
QString SheetAdviceHeading(QLocale::Language language);

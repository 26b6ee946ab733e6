// TTableUpdate: offers the corrections of a newly installed table while keeping the
// practitioner's own edits (the merge is country/tablemerge.h). Files, in the working folder:
// the practitioner's Kelmorin.csv; Kelmorin-base.csv, the shipped table as last taken (a
// folder from before updates has none: the practitioner's table then stands for it);
// Kelmorin-refusee.csv, the shipped table the practitioner last declined, so that only the
// next release asks again. The shipped table is Kelmorin.csv in the folder the launcher
// names in KELMORIN_SHIPPED_DIR. No widgets; user-interface thread only.
#pragma once

#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "country/tablemerge.h"

#include "country/alerts.h"
#include "country/keyedmerge.h"

class TMlb2;

// The outbreak alerts of a new release: merged into the practitioner's Kelmorin-alertes.csv
// line by line (MergeAlertFiles), the release's file then kept as Kelmorin-alertes-base.csv
// so that only the next release changes it again. Nothing happens when no shipped alerts
// file is known, or this release's was taken already. reason says why a file could not be
// read or written; the practitioner's file is then as it was.
struct TAlertsUpdate {
    static constexpr char kBaseFile[] = "Kelmorin-alertes-base.csv";
    TAlertsMerge merge;
    std::error_code reason;
};
TAlertsUpdate UpdateAlerts(const std::string& shippedDir = {});

// The traveller's rules and dose schedules of a new release, each merged into the
// practitioner's file by its rows' keys (MergeKeyedFiles), the release's file then kept as
// the file's base, as the alerts are. merges holds what changed in the rules, then in the
// schedules; nothing when no shipped file is known or this release's was taken already.
struct TProfileFilesUpdate {
    static constexpr char kRulesBaseFile[] = "Kelmorin-regles-base.csv";
    static constexpr char kSchedulesBaseFile[] = "Kelmorin-schemas-base.csv";
    TKeyedMerge rules;
    TKeyedMerge schedules;
    std::error_code reason;
    std::string file;  // the file reason is about
};
TProfileFilesUpdate UpdateProfileFiles(const std::string& shippedDir = {});

// The English of the table's free texts of a new release: merged into the practitioner's
// Kelmorin-anglais.csv by destination, field and French text (MergeKeyedFilesBy), so that
// the practitioner's own and edited lines stay, the release's file then kept as the file's
// base, as the rules are. A folder without the file gets the release's.
struct TEnglishTextsUpdate {
    static constexpr char kBaseFile[] = "Kelmorin-anglais-base.csv";
    TKeyedMerge merge;
    std::error_code reason;
};
TEnglishTextsUpdate UpdateEnglishTexts(const std::string& shippedDir = {});

class TTableUpdate final {
public:
    static constexpr char kBaseFile[] = "Kelmorin-base.csv";
    static constexpr char kDeclinedFile[] = "Kelmorin-refusee.csv";
    static constexpr char kShippedDirVariable[] = "KELMORIN_SHIPPED_DIR";

    enum class TState {
        None,        // nothing to offer (no shipped table known, or nothing new)
        Offer,       // changes to offer
        Declined,    // changes, but this shipped table was declined
        BadShipped,  // the shipped table cannot be read or lacks a required field
        BadBase,     // the base cannot be read or lacks a required field
    };

    // Compares the shipped table with the base and mine (the table as loaded). shippedDir
    // empty: taken from the environment. When nothing changed but the base is out of date,
    // the base is brought up to date quietly.
    TState Check(TMlb2& mine, const std::string& shippedDir = {});

    const std::vector<TTableChange>& Changes() const { return changes_; }

    // Applies the changes that are not conflicts and the conflicts in taken to mine and
    // writes it to the data file, after copying the table as it was to a file named with
    // the day (Kelmorin-AAAA-MM-JJ.csv); then takes the shipped table as the new base.
    // Returns the reason the update could not be written, the table then unchanged;
    // copyName receives the dated copy's name.
    std::error_code Apply(TMlb2& mine, const std::set<int>& taken, std::string& copyName);
    // Remembers that this shipped table was declined.
    std::error_code Decline();

private:
    TTableData base_;
    TTableData mine_;
    TTableData shipped_;
    std::vector<TTableChange> changes_;
    std::string shippedFile_;
};

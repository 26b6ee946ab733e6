// Dated outbreak alerts per destination (docs/formats/alerts.md): a value of the table
// holds year after year, an outbreak for months; each alert says since when it holds and
// the day it must be checked again, after which it is shown as to re-check, never as
// current and never dropped. Plain C++ on Windows-1252 bytes, no toolkit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "country/table.h"
#include "country/tablefile.h"

struct TAlert {
    std::string pays;
    std::string disease;    // MALADIE
    std::string situation;  // SITUATION
    TDay since;             // DEPUIS
    TDay review;            // A_REVOIR_LE
    std::string sources;
    std::string note;
    int line = 0;  // in the file, 1-based

    // Whether the alert holds on today without being checked again: up to its review day.
    bool Current(const TDay& today) const { return today <= review; }
    // The same alert: every field alike, wherever it stands in the file.
    bool Same(const TAlert& other) const;
};

// What reading an alerts file gave.
struct TAlerts {
    std::vector<TAlert> alerts;     // in file order
    std::vector<int> damagedLines;  // 1-based, in file order
    bool badHeader = false;         // not read at all: the first line is not the header

    // Returns the alerts of pays, in file order.
    std::vector<const TAlert*> Of(std::string_view pays) const;
    // Returns the first alert of pays for disease; nullptr when there is none.
    const TAlert* Find(std::string_view pays, std::string_view disease) const;
    // Returns how many alerts are past their review day on today.
    int ToRecheck(const TDay& today) const;
};

inline constexpr char kAlertsFile[] = "Kelmorin-alertes.csv";
inline constexpr char kAlertsHeader[] = "PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE";

// What a new release's alerts file does to the practitioner's. An alert's key is its
// destination and its disease (PAYS;MALADIE): one alert per key. A line the practitioner
// wrote, renewed or changed (in mine, not in base) is theirs and stays, and the release's
// alert under its key is not taken: theirs is never written over. A line of the last
// release (in base and mine) stays only if this release still has it, and gives way to the
// release's line under its key. A line new in this release (in shipped, not in base) is
// added, unless the practitioner has an alert of their own under its key; an alert the
// practitioner ended comes back only when a release reports it anew (a line base did not
// have). Header and comments go line by line: shipped's, then the practitioner's own. The
// result: shipped's lines in order, then the practitioner's own, each with CR LF. Without
// a base (a folder from before alerts were updated), every line of mine counts as the
// practitioner's.
struct TAlertsMerge {
    std::string bytes;
    int added = 0;         // alerts the release brings
    int removed = 0;       // alerts of the last release it no longer has
    bool changed = false;  // bytes differ from mine
    int kept = 0;          // alerts of the release not taken: the practitioner's own stand
};
TAlertsMerge MergeAlertFiles(std::string_view base, std::string_view mine,
                             std::string_view shipped);

// Returns the alerts of bytes; never fails: what cannot be read is reported in the result.
TAlerts ParseAlerts(std::string_view bytes);
// Returns the alerts of file. A missing file gives none, silently. A file that cannot be
// read gives none and reason.
TAlerts LoadAlertsFile(const std::string& file, std::error_code& reason);

// Returns the line alert is written as, without its end.
std::string AlertFileLine(const TAlert& alert);
// Returns whether text can stand in a field of the alerts file as it is: no ";", no line
// end, no blank at either end (a field is read trimmed).
bool FitsAlertField(std::string_view text);

// The practitioner's changes, on the file's bytes: each returns the new bytes, every other
// line byte for byte as it was; nothing when it cannot be made. Added: after the last line
// (the header first into an empty file); nothing when the file has an alert under its key
// or a header that is not the alerts'. Replaced and removed: the first line that reads as
// was; nothing when no line does.
std::optional<std::string> WithAlertAdded(std::string_view bytes, const TAlert& alert);
std::optional<std::string> WithAlertReplaced(std::string_view bytes, const TAlert& was,
                                             const TAlert& now);
std::optional<std::string> WithAlertRemoved(std::string_view bytes, const TAlert& was);

// TAlertsFile: the practitioner's alerts file as a window changes it, by the table's rules:
// written whole or not at all (WriteBytesFile), never over a file nobody may write, and
// never over what another program wrote since it was read (its signature, as the table's):
// a change is then made on the file as it is now, which the window shows. The window that
// changes it holds the data folder's lock. Owns nothing but its copy; no toolkit.
class TAlertsFile final {
public:
    enum class TState {
        Saved,
        Failed,   // reason says why; the file is as it was
        Gone,     // the alert to change is no longer in the file: nothing written
        Exists,   // an alert to add has its key in the file already: nothing written
        BadFile,  // the file's first line is not the alerts' header: nothing written
    };
    struct TResult {
        TState state;
        std::error_code reason = {};
        // The file had changed on disk: the change was made on it as it is now.
        bool changedOnDisk = false;
    };

    explicit TAlertsFile(std::string file = kAlertsFile) : file_(std::move(file)) {}

    // Reads the file (a missing one is empty). Returns the reason it could not be read.
    std::error_code Load();
    const TAlerts& Alerts() const { return alerts_; }

    TResult Add(TAlert alert);
    // was: as Alerts() holds it; taken by value, since a change may read the file again.
    TResult Replace(TAlert was, TAlert now);
    TResult Remove(TAlert was);

private:
    template <class TEdit>
    TResult Change(TState cannot, TEdit edit);

    std::string file_;
    std::string bytes_;
    TFileSignature signature_;
    TAlerts alerts_;
};

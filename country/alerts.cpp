#include "country/alerts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "country/tablefile.h"
#include "country/textlines.h"

namespace {

using textlines::Fields;
using textlines::Lines;
using textlines::Trimmed;

bool ReadAlert(std::string_view line, TAlert& alert) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 7) return false;
    const std::optional<TDay> since = ParseDay(fields[3]);
    const std::optional<TDay> review = ParseDay(fields[4]);
    if (fields[0].empty() || fields[1].empty() || fields[2].empty() || !since || !review ||
        *review < *since) {
        return false;
    }
    alert = {std::string(fields[0]),
             std::string(fields[1]),
             std::string(fields[2]),
             *since,
             *review,
             std::string(fields[5]),
             std::string(fields[6]),
             0};
    return true;
}

}  // namespace

std::vector<const TAlert*> TAlerts::Of(std::string_view pays) const {
    std::vector<const TAlert*> found;
    for (const TAlert& alert : alerts) {
        if (alert.pays == pays) found.push_back(&alert);
    }
    return found;
}

TAlerts ParseAlerts(std::string_view bytes) {
    TAlerts result;
    const std::vector<std::string> lines = Lines(bytes);
    std::string header;
    if (!lines.empty()) {
        for (const std::string_view field : Fields(lines.front())) {
            if (!header.empty()) header += ';';
            header += field;
        }
    }
    // An empty file has no header either.
    if (header != kAlertsHeader) {
        result.badHeader = true;
        return result;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string_view content = Trimmed(lines[i]);
        if (content.empty() || content.front() == '#') continue;
        TAlert alert;
        if (!ReadAlert(lines[i], alert)) {
            result.damagedLines.push_back(number);
            continue;
        }
        alert.line = number;
        result.alerts.push_back(std::move(alert));
    }
    return result;
}

TAlerts LoadAlertsFile(const std::string& file, std::error_code& reason) {
    reason.clear();
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) return {};
    std::string bytes;
    if ((reason = ReadBytesFile(file, bytes))) return {};
    return ParseAlerts(bytes);
}

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether line is an alert: not the header, not blank, not a comment.
bool IsAlert(const std::string& line) {
    const std::string_view content = Trimmed(line);
    return !content.empty() && content.front() != '#' && !content.starts_with("PAYS;MALADIE");
}

// PAYS;MALADIE, trimmed as they are read.
std::string KeyOf(std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() < 2) return std::string(Trimmed(line));
    return std::string(fields[0]) + ';' + std::string(fields[1]);
}

}  // namespace

TAlertsMerge MergeAlertFiles(std::string_view base, std::string_view mine,
                             std::string_view shipped) {
    const std::vector<std::string> baseLines = Lines(base);
    const std::vector<std::string> mineLines = Lines(mine);
    const std::vector<std::string> shippedLines = Lines(shipped);
    // The keys under which the practitioner has an alert no release gave.
    std::vector<std::string> theirs;
    for (const std::string& line : mineLines) {
        if (IsAlert(line) && !Has(baseLines, line)) theirs.push_back(KeyOf(line));
    }
    TAlertsMerge merge;
    std::vector<std::string> result;
    for (const std::string& line : shippedLines) {
        if (Has(mineLines, line)) {
            result.push_back(line);
        } else if (!IsAlert(line)) {
            // A comment the practitioner took away stays away.
            if (!Has(baseLines, line)) result.push_back(line);
        } else if (Has(theirs, KeyOf(line))) {
            ++merge.kept;
        } else if (!Has(baseLines, line)) {
            ++merge.added;
            result.push_back(line);
        }
        // Otherwise the practitioner ended it.
    }
    for (const std::string& line : mineLines) {
        if (Has(result, line)) continue;
        if (Has(baseLines, line)) {
            // The last release's, which this one no longer has or has anew.
            if (IsAlert(line)) ++merge.removed;
            continue;
        }
        if (Trimmed(line).empty()) continue;
        result.push_back(line);
    }
    for (const std::string& line : result) merge.bytes += line + "\r\n";
    merge.changed = merge.bytes != mine;
    return merge;
}

std::string AlertFileLine(const TAlert& alert) {
    const auto day = [](const TDay& d) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
        return std::string(text);
    };
    return alert.pays + ';' + alert.disease + ';' + alert.situation + ';' + day(alert.since) + ';' +
           day(alert.review) + ';' + alert.sources + ';' + alert.note;
}

bool FitsAlertField(std::string_view text) {
    return text.find_first_of(";\r\n") == std::string_view::npos && Trimmed(text) == text;
}

bool TAlert::Same(const TAlert& other) const {
    return pays == other.pays && disease == other.disease && situation == other.situation &&
           since == other.since && review == other.review && sources == other.sources &&
           note == other.note;
}

const TAlert* TAlerts::Find(std::string_view pays, std::string_view disease) const {
    for (const TAlert& alert : alerts) {
        if (alert.pays == pays && alert.disease == disease) return &alert;
    }
    return nullptr;
}

int TAlerts::ToRecheck(const TDay& today) const {
    return static_cast<int>(std::count_if(alerts.begin(), alerts.end(),
                                          [&](const TAlert& a) { return !a.Current(today); }));
}

namespace {

// The offset and length of the first line of bytes that reads as was, its end included.
std::optional<std::pair<std::size_t, std::size_t>> LineOf(std::string_view bytes,
                                                          const TAlert& was) {
    std::size_t start = bytes.find('\n');  // the header is no alert
    if (start == std::string_view::npos) return std::nullopt;
    ++start;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        std::string_view line = bytes.substr(start, end - start);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        TAlert read;
        const std::string_view content = Trimmed(line);
        if (!content.empty() && content.front() != '#' && ReadAlert(line, read) && read.Same(was))
            return std::make_pair(start, end - start);
        start = end;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WithAlertAdded(std::string_view bytes, const TAlert& alert) {
    std::string result(bytes);
    if (Trimmed(bytes).empty()) {
        result = std::string(kAlertsHeader) + "\r\n";
    } else {
        const TAlerts read = ParseAlerts(bytes);
        if (read.badHeader || read.Find(alert.pays, alert.disease) != nullptr) return std::nullopt;
        if (!result.ends_with('\n')) result += "\r\n";
    }
    return result + AlertFileLine(alert) + "\r\n";
}

std::optional<std::string> WithAlertReplaced(std::string_view bytes, const TAlert& was,
                                             const TAlert& now) {
    const auto at = LineOf(bytes, was);
    if (!at) return std::nullopt;
    std::string result(bytes);
    const bool ended = result[at->first + at->second - 1] == '\n';
    result.replace(at->first, at->second, AlertFileLine(now) + (ended ? "\r\n" : ""));
    return result;
}

std::optional<std::string> WithAlertRemoved(std::string_view bytes, const TAlert& was) {
    const auto at = LineOf(bytes, was);
    if (!at) return std::nullopt;
    std::string result(bytes);
    result.erase(at->first, at->second);
    return result;
}

std::error_code TAlertsFile::Load() {
    bytes_.clear();
    alerts_ = {};
    bool readable = false;
    signature_ = SignFile(file_, &readable, &bytes_);
    if (signature_.exists && !readable) {
        std::string ignored;
        if (std::error_code reason = ReadBytesFile(file_, ignored)) return reason;
    }
    if (std::error_code reason = RegularOrAbsent(file_)) return reason;
    alerts_ = ParseAlerts(bytes_);
    // A missing or empty file is no bad one: the first alert writes its header.
    if (Trimmed(bytes_).empty()) alerts_.badHeader = false;
    return {};
}

template <class TEdit>
TAlertsFile::TResult TAlertsFile::Change(TState cannot, TEdit edit) {
    TResult result{TState::Saved};
    if (SignFile(file_) != signature_) {
        // Someone wrote the file meanwhile: the change goes on top of what they wrote.
        if (std::error_code reason = Load()) return {TState::Failed, reason, true};
        result.changedOnDisk = true;
    }
    if (alerts_.badHeader) return {TState::BadFile, {}, result.changedOnDisk};
    const std::optional<std::string> changed = edit(bytes_);
    if (!changed) return {cannot, {}, result.changedOnDisk};
    if (std::error_code reason = ProtectedFile(file_))
        return {TState::Failed, reason, result.changedOnDisk};
    if (std::error_code reason = WriteBytesFile(file_, *changed))
        return {TState::Failed, reason, result.changedOnDisk};
    bytes_ = *changed;
    signature_ = SignFile(file_);
    alerts_ = ParseAlerts(bytes_);
    return result;
}

TAlertsFile::TResult TAlertsFile::Add(TAlert alert) {
    return Change(TState::Exists,
                  [&](std::string_view bytes) { return WithAlertAdded(bytes, alert); });
}

TAlertsFile::TResult TAlertsFile::Replace(TAlert was, TAlert now) {
    return Change(TState::Gone,
                  [&](std::string_view bytes) { return WithAlertReplaced(bytes, was, now); });
}

TAlertsFile::TResult TAlertsFile::Remove(TAlert was) {
    return Change(TState::Gone,
                  [&](std::string_view bytes) { return WithAlertRemoved(bytes, was); });
}

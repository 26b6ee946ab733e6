#include "app/search/destinationsearch.h"

#include <QStringList>
#include <utility>

#include "app/search/searchtexts.h"
#include "platform/choicebox.h"
#include "platform/messagebox.h"
#include "platform/reason.h"
#include "platform/win1252.h"

TDestinationSearch::TDestinationSearch(TPaysReader pays) : pays_(std::move(pays)) {}

QString TDestinationSearch::ReadOtherNames() {
    std::error_code reason;
    TOtherNames read = LoadOtherNamesFile(kOtherNamesFile, reason);
    return TakeOtherNames(std::move(read), reason);
}

QString TDestinationSearch::TakeOtherNames(TOtherNames read, const std::error_code& reason) {
    otherNames_ = std::move(read.names);
    stale_ = true;
    return OtherNamesMessage(read, reason);
}

const TNameFinder& TDestinationSearch::Finder() {
    if (stale_) {
        finder_.Reset(pays_(), otherNames_);
        stale_ = false;
    }
    return finder_;
}

TDestinationSearch::TLookup TDestinationSearch::Lookup(std::string_view typed) {
    TLookup lookup;
    lookup.matches = Finder().Matches(typed);
    if (lookup.matches.empty()) lookup.alternatives = Finder().Alternatives(typed, kAlternatives);
    return lookup;
}

QString TDestinationSearch::Caption(const TFound& found) {
    QString caption = win1252::ToUnicode(found.pays);
    if (!found.other.empty()) {
        caption += QStringLiteral(" (") + win1252::ToUnicode(found.other) + QLatin1Char(')');
    }
    return caption;
}

QString TDestinationSearch::NotFoundText(std::string_view typed) {
    return Text(texts::kNotFound).arg(win1252::ToUnicode(std::string(typed)).trimmed());
}

QString TDestinationSearch::OtherNamesMessage(const TOtherNames& read,
                                              const std::error_code& reason) {
    if (reason) return Text(texts::kOtherNamesUnreadable).arg(SystemReason(reason));
    if (read.badHeader) return Text(texts::kOtherNamesBadHeader);
    if (read.damagedLines.empty()) return {};
    QStringList lines;
    for (const int line : read.damagedLines) lines << QString::number(line);
    return Text(texts::kOtherNamesDamaged).arg(lines.join(QStringLiteral(", ")));
}

int TDestinationSearch::ChooseAlternative(QWidget* owner, std::string_view typed,
                                          const std::vector<TFound>& alternatives, TText choose,
                                          TText button) {
    const QString text = NotFoundText(typed);
    if (alternatives.empty()) {
        TMessageBox::Show(owner, text, Text(texts::kNotFoundTitle), TMessageBox::TKind::Stop);
        return -1;
    }
    QStringList choices;
    for (const TFound& found : alternatives) choices << Caption(found);
    const int chosen =
        TChoiceBox::Choose(owner, {text + Text(choose), Text(texts::kNotFoundTitle), choices},
                           Text(button), Text(texts::kCancelButton));
    return chosen >= 0 && chosen < static_cast<int>(alternatives.size()) ? chosen : -1;
}

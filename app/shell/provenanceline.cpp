#include "app/shell/provenanceline.h"

#include <QStringList>

#include "app/sheet/sheethtml.h"
#include "app/shell/texts.h"
#include "country/sources.h"
#include "platform/win1252.h"

namespace {

// "non datée" in Windows-1252: the mark says it, the date need not.
constexpr char kUndated[] =
    "non dat\xE9"
    "e";

QString Source(const TSourceEntry& entry) {
    QString name = entry.label != nullptr ? Text(entry.label) : win1252::ToUnicode(entry.ref);
    if (entry.sourceKind == TSourceKind::Secondary) name = Text(texts::kSecondarySource).arg(name);
    if (entry.date.empty() || entry.date == kUndated) return name;
    return Text(texts::kSourceDated).arg(name, win1252::ToUnicode(entry.date));
}

QString OldMark(const TValueSources& sources, bool several) {
    if (!sources.old) return {};
    if (sources.newest) return u' ' + Text(texts::kOldSourceMark);
    return u' ' + Text(several ? texts::kUndatedSourcesMark : texts::kUndatedSourceMark);
}

}  // namespace

TProvenanceLine ProvenanceLine(const TProvenance& provenance, const TCountryTable& model,
                               const QString& separator) {
    using TMark = TProvenance::TMark;
    if (provenance.mark == TMark::Missing) return {Text(texts::kNoProvenance), true};
    QString mark;
    if (provenance.mark == TMark::ToConfirm) mark = Text(texts::kToConfirmMark);
    if (provenance.mark == TMark::Old) mark = Text(texts::kOldMark);
    // The note before the sources: it says what a reader most needs to know.
    QStringList parts;
    const auto add = [&parts](TText label, const std::string& bytes) {
        if (!bytes.empty()) parts << Text(label).arg(win1252::ToUnicode(bytes));
    };
    add(texts::kCheckedOn, provenance.checked);
    if (!provenance.note.empty()) {
        parts << Text(texts::kNoteLabel)
                     .arg(NoteWithTitles(win1252::ToUnicode(provenance.note), model));
    }
    for (std::size_t i = 0; i < provenance.values.size() && i < model.Advice().size(); ++i) {
        const TValueSources& value = provenance.values[i];
        if (value.sources.empty()) continue;
        QStringList sources;
        for (const TSourceEntry& entry : value.sources) sources << Source(entry);
        parts << Text(texts::kValueSources)
                         .arg(Text(model.Advice()[i].Name().c_str()),
                              sources.join(Text(texts::kSourceSeparator))) +
                     OldMark(value, false) +
                     (OnlySecondary(value.sources) ? u' ' + Text(texts::kSecondaryOnlyMark)
                                                   : QString());
    }
    // The row's own entries, and those no value could take, as written.
    QStringList row;
    int ofTheRow = 0;  // the unreadable ones date nothing
    for (const TSourceEntry& entry : provenance.row.sources) {
        row << win1252::ToUnicode(entry.text);
        if (entry.kind == TSourceEntry::TKind::Row) ++ofTheRow;
    }
    if (!row.isEmpty()) {
        parts << Text(texts::kSourcesLabel).arg(row.join(QStringLiteral(", "))) +
                     (ofTheRow > 0 ? OldMark(provenance.row, ofTheRow > 1) : QString());
    }
    return {mark + parts.join(separator), provenance.mark != TMark::None};
}

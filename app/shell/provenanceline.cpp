#include "app/shell/provenanceline.h"

#include <QStringList>

#include "app/shell/texts.h"
#include "platform/win1252.h"

TProvenanceLine ProvenanceLine(const TProvenance& provenance, const QString& separator) {
    using TMark = TProvenance::TMark;
    if (provenance.mark == TMark::Missing) return {Text(texts::kNoProvenance), true};
    QString mark;
    if (provenance.mark == TMark::ToConfirm) mark = Text(texts::kToConfirmMark);
    if (provenance.mark == TMark::Old) mark = Text(texts::kOldMark);
    // The note before the sources: it says what a reader most needs to know.
    QStringList parts;
    const auto add = [&parts](const char8_t* label, const std::string& bytes) {
        if (!bytes.empty()) parts << Text(label).arg(win1252::ToUnicode(bytes));
    };
    add(texts::kCheckedOn, provenance.checked);
    add(texts::kNoteLabel, provenance.note);
    add(texts::kSourcesLabel, provenance.sources);
    return {mark + parts.join(separator), provenance.mark != TMark::None};
}

// The provenance of the shown row as the main window words it: "Vérifiée le <MAJ> – Note :
// <NOTE> – Sources : <SOURCES>", led by a mark when a value is to confirm or the check is
// older than a year, or one sentence when the row says nothing of where it comes from.
#pragma once

#include <QString>

#include "country/table.h"

struct TProvenanceLine {
    QString text;
    bool marked = false;  // shown in bold dark red: a doubt the reader must see
};

// Returns the provenance's parts joined by separator.
TProvenanceLine ProvenanceLine(const TProvenance& provenance, const QString& separator);

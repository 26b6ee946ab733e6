// The country table's header lines, written out once for every test: the nine fields the
// window has always had, and the whole header of the shipped table, with the provenance
// fields after them and the advice added later after those. A test holds the table's
// model to the second.
#pragma once

namespace support {

inline constexpr char kNineFields[] =
    "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ";
inline constexpr char kNineFieldsHeader[] =
    "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ\r\n";
// The fields after the provenance, in their order: the later advice, each followed by its
// details. The window shows them, and an add gives them to a table that lacks them.
inline constexpr char kLaterFields[] = "ENCEPHTIQ;CHOLERA;PALU;PALU_ZONES;PALU_MEDIC";
// What a row without them gives the later fields: an empty value each.
inline constexpr char kLaterEmpty[] = ";;;;;";
// The fields of a table from before the later advice fields: rows of twelve values.
inline constexpr char kTwelveFieldsHeader[] =
    "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ;MAJ;SOURCES;NOTE\r\n";
inline constexpr char kHeader[] =
    "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ;MAJ;SOURCES;NOTE;ENCEPHTIQ;"
    "CHOLERA;PALU;PALU_ZONES;PALU_MEDIC\r\n";

}  // namespace support

// The country table's header lines, written out once for every test: the nine fields the
// window has always had, and the whole header of the shipped table, with the provenance
// fields after them. A test holds the table's model to the second.
#pragma once

namespace support {

inline constexpr char kNineFields[] =
    "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ";
inline constexpr char kNineFieldsHeader[] =
    "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ\r\n";
inline constexpr char kHeader[] =
    "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ;MAJ;SOURCES;NOTE\r\n";

}  // namespace support

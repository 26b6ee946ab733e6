// A table file read or written with one error value: the system's reason, whether the file
// could not be opened or created or a read or write failed after that (a full disk). Callers
// need no errno, no SystemError() and no catch of their own.
#pragma once

#include <string>
#include <system_error>

class TMlb2;

// The country table's file and its backup, relative to the working directory.
inline constexpr char kDataFile[] = "Kelmorin.csv";
inline constexpr char kBackupFile[] = "Kelmorin.bak";

// Loads file into table (format by its name). Returns the reason it could not be read;
// the table is then empty: a table read in part is not the data. Empty on success.
std::error_code LoadTableFile(TMlb2& table, const std::string& file);
// Saves table to file, replaced whole or not at all. Returns the reason it could not be
// written, the file then unchanged; empty on success.
std::error_code SaveTableFile(TMlb2& table, const std::string& file);

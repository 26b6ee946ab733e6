// TMlb2IOError: the one exception the lists, the table and its byte sources and sinks throw,
// for a read or write that failed after its file was opened, or a list or row too large for
// its 32-bit offsets (EOVERFLOW). It has a header of its own so that the lists and the
// streams can throw it without seeing the table; engine/mlb2.h includes it.
//
// Owns its text; holds no shared state, so a copy may go to another thread.
#pragma once

#include <string>
#include <system_error>

// code() holds the system's error number in the generic category; what() is for logs, in
// English with the operation and file name, and a user is shown FrenchReason(code()) from
// formats/reasons.h instead.
class TMlb2IOError : public std::system_error {
public:
    TMlb2IOError(int errorNumber, const std::string& what)
        : std::system_error(errorNumber, std::generic_category(), what) {}
};

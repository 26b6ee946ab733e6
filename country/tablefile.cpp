#include "country/tablefile.h"

#include "engine/mlb2.h"

namespace {

// A load or save that failed without a system reason (content that is no table of its
// format) is still a failure to report.
std::error_code Reason(const TMlb2& table) {
    return table.SystemError() ? table.SystemError() : std::make_error_code(std::errc::io_error);
}

}  // namespace

std::error_code LoadTableFile(TMlb2& table, const std::string& file) {
    try {
        if (table.LoadFromFile(file)) return {};
        const std::error_code reason = Reason(table);
        table.Clear();
        return reason;
    } catch (const TMlb2IOError& error) {
        table.Clear();
        return error.code();
    }
}

std::error_code SaveTableFile(TMlb2& table, const std::string& file) {
    try {
        return table.SaveToFile(file) ? std::error_code() : Reason(table);
    } catch (const TMlb2IOError& error) {
        return error.code();
    }
}

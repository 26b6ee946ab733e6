// The system's reason for a failure, as the user reads it after a colon: in the interface's
// language for the reasons a user meets (formats/reasons.h), the system's own words
// otherwise.
#pragma once

#include <QString>
#include <exception>
#include <system_error>

#include "formats/reasons.h"
#include "platform/text.h"

inline QString SystemReason(const std::error_code& error) {
    const std::string reason = FrenchReason(error);
    return Text(reinterpret_cast<const char8_t*>(reason.c_str()));
}

// An error that ended a command: a system error by its reason, without the internal words
// of what() ("write Kelmorin.csv: ..."); anything else by its own text.
inline QString ErrorReason(const std::exception& error) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return SystemReason(system->code());
    }
    return QString::fromLocal8Bit(error.what());
}

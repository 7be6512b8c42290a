// The English text the general error report shows for a message, as the recording windows
// keep it, so that the core tests read the report's full stop as a player would see it.
#pragma once

#include "files/Errors.h"

#include <string>

namespace tarvolin::testing {

inline std::string ErrorReportText(const std::string& message)
{
    if (!message.empty() && TakesFullStop(static_cast<unsigned char>(message.back()))) return message + ".";
    return message;
}

}  // namespace tarvolin::testing

// The general error report, and the guard every player action runs under.
#pragma once

#include "files/Errors.h"

#include <exception>
#include <string>

namespace tarvolin {

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // Shows the text in the general error report, as it stands.
    virtual void ReportError(const std::string& text) = 0;
};

// Runs one player action to its end or to its first error, which is reported. No exception
// leaves an action, so none ever passes through the window toolkit's frames.
template <typename Action>
void RunReportingErrors(ErrorReporter& reporter, Action&& action)
{
    try {
        action();
    } catch (const GameError& error) {
        reporter.ReportError(ErrorReportText(error.text()));
    } catch (const std::exception& error) {
        reporter.ReportError(ErrorReportText(error.what()));
    } catch (...) {
        reporter.ReportError(ErrorReportText("Unknown error"));
    }
}

}  // namespace tarvolin

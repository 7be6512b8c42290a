// The general error report, and the guard every player action runs under.
#pragma once

#include "files/Errors.h"
#include "game/Wordings.h"

#include <exception>
#include <string>

namespace tarvolin {

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // Shows the error in the general error report, in the player's language and with the
    // report's full stop (TakesFullStop) added after the translation.
    virtual void ReportError(const PlayerText& error) = 0;
};

// Runs one player action to its end or to its first error, which is reported. No exception
// leaves an action, so none ever passes through the window toolkit's frames.
template <typename Action>
void RunReportingErrors(ErrorReporter& reporter, Action&& action)
{
    try {
        action();
    } catch (const GameError& error) {
        reporter.ReportError(error.message());
    } catch (const std::exception& error) {
        reporter.ReportError(std::string(error.what()));
    } catch (...) {
        reporter.ReportError(PlayerText(GameWordings::UnknownError));
    }
}

}  // namespace tarvolin

// The two kinds of error the game raises, and the text rule of the general error report.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvolin {

// A failed file operation. The text is the one shown to the player ("File not found", ...).
class IoError : public std::runtime_error {
public:
    IoError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// Text that is not an integer text: "'abc' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The I/O error for a failed system call on `path`, from the call's errno.
IoError IoErrorFromErrno(int err, const std::string& path);

// The text the general error report shows: a full stop is added when the last
// character's code is above that of "." (so "File not found" gains one, "Done!" does not).
std::string ErrorReportText(const std::string& message);

}  // namespace tarvolin

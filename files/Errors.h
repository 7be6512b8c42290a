// The two kinds of error the game raises, and the text rule of the general error report.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvolin {

// A failed file operation. The text is the one shown to the player ("File not found", ...).
class IoError : public std::runtime_error {
public:
    explicit IoError(const std::string& text) : std::runtime_error(text) {}
};

// Text that is not an integer text: "'abc' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The I/O error for a failed system call on `path`, from the call's errno.
IoError IoErrorFromErrno(int err, const std::string& path);

// The error for a path that names something other than a regular file (a folder, a
// FIFO, a device or a socket): the game cannot read or write its text there.
IoError NotARegularFileError();

// The text the general error report shows: a full stop is added when the last
// character's code is above that of "." (so "File not found" gains one, "Done!" does not).
std::string ErrorReportText(const std::string& message);

}  // namespace tarvolin

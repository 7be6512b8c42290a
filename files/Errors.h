// The two kinds of error the game raises, and the text rule of the general error report.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvolin {

// An error the game reports. Its text is kept whole as bytes: a text quoting a file may
// hold any byte, a NUL included, at which what() would cut it short.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& text) : std::runtime_error(text), text_(text) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A failed file operation. The text is the one shown to the player ("File not found", ...).
class IoError : public GameError {
public:
    using GameError::GameError;
};

// Text that is not an integer text: "'abc' is not a valid integer value".
class ConversionError : public GameError {
public:
    using GameError::GameError;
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

// The two kinds of error the game raises, and the text rule of the general error report.
#pragma once

#include "files/PlayerText.h"

#include <stdexcept>
#include <string>

namespace tarvolin {

// The wordings of the errors the file routines raise.
struct FileErrorWordings {
    TRANSLATION_GROUP(Tarvolin)
    //: I/O error text; the report adds the full stop
    static constexpr Wording FileNotFound{PLAYER_TEXT("File not found")};
    //: I/O error text
    static constexpr Wording InvalidFilename{PLAYER_TEXT("Invalid filename")};
    //: I/O error text
    static constexpr Wording TooManyOpenFiles{PLAYER_TEXT("Too many open files")};
    //: I/O error text
    static constexpr Wording FileAccessDenied{PLAYER_TEXT("File access denied")};
    //: I/O error text; %1 the system's error number
    static constexpr Wording IoErrorNumber{PLAYER_TEXT("I/O error %1")};
    //: conversion error text; %1 the text that failed (bytes from a file)
    static constexpr Wording NotAnInteger{PLAYER_TEXT("'%1' is not a valid integer value")};
    // What a save reports when another game has held the folder for longer than a save takes.
    //: error text of a save that waited for another running game in the same folder; the report adds the full stop
    static constexpr Wording FolderBusy{PLAYER_TEXT("Another game is saving in this folder; please try again")};
};

// An error the game reports, as a wording and its arguments; the windows show it in the
// player's language. Its text is kept whole as bytes: a text quoting a file may hold any
// byte, a NUL included, at which what() would cut it short.
class GameError : public std::runtime_error {
public:
    explicit GameError(const PlayerText& message)
        : std::runtime_error(message.English()), message_(message), text_(message.English())
    {
    }
    const PlayerText& message() const { return message_; }
    // The text in English.
    const std::string& text() const { return text_; }

private:
    PlayerText message_;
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

// Whether the general error report adds a full stop after a text ending in this
// character: when its code is above that of "." (so "File not found" gains one, "Done!"
// does not, and an accented letter does).
constexpr bool TakesFullStop(char32_t last)
{
    return last > U'.';
}

}  // namespace tarvolin

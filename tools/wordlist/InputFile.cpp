// Opening and reading the maker's inputs: the one place it reads files.
#include "tools/wordlist/InputFile.h"

#include "files/Errors.h"
#include "files/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tarvolin {

InputFile::InputFile(const std::string& path) : path_(path), fd_(System().Open(path.c_str(), O_RDONLY | O_CLOEXEC))
{
    // Throwing here means the object was never built, so the destructor does not run and no
    // negative descriptor is closed.
    if (fd_ < 0) throw IoErrorFromErrno(errno, path);
    struct stat info {};
    // When Fstat fails the input counts as not seekable, and keeping its bytes in memory still
    // lets it be read again.
    seekable_ = System().Fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

InputFile::~InputFile()
{
    System().Close(fd_);
}

std::size_t InputFile::Read(char* buffer, std::size_t size)
{
    if (rewound_ && !seekable_) {
        const std::size_t count = std::min(size, kept_.size() - keptPosition_);
        std::memcpy(buffer, kept_.data() + keptPosition_, count);
        keptPosition_ += count;
        return count;
    }
    for (;;) {
        const ssize_t count = System().Read(fd_, buffer, size);
        if (count >= 0) {
            if (!seekable_) kept_.append(buffer, static_cast<std::size_t>(count));
            return static_cast<std::size_t>(count);
        }
        // A signal that interrupts the read is no failure, so the loop tries again.
        if (errno != EINTR) throw IoErrorFromErrno(errno, path_);
    }
}

void InputFile::Rewind()
{
    if (seekable_) {
        if (System().Lseek(fd_, 0, SEEK_SET) != 0) throw IoErrorFromErrno(errno, path_);
    } else {
        // Whatever was not read yet comes after what was.
        char buffer[64 * 1024];
        // The first time, this drains the descriptor into kept_ through Read; later it only runs
        // over kept_, adding nothing twice. rewound_ must be set after the loop, or Read would
        // serve kept_ alone and lose the unread rest.
        while (Read(buffer, sizeof buffer) != 0) {
        }
        rewound_ = true;
        keptPosition_ = 0;
    }
}

}  // namespace tarvolin

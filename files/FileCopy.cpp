// Copying the bytes of one open file into another.
#include "files/FileCopy.h"

#include "files/Errors.h"
#include "files/SystemCalls.h"

#include <cerrno>

namespace tarvolin {

std::uint64_t CopyFileBytes(int from, const std::string& fromPath, int to, const std::string& toPath,
                            std::uint64_t most)
{
    char buffer[64 * 1024];
    std::uint64_t copied = 0;
    while (copied <= most) {
        // One byte past `most` is enough to tell a source that holds more.
        const std::uint64_t left = most - copied;
        // With `most` 10 and a 12-byte source, this asks for 11 bytes; `copied` becomes 11, which
        // ends the loop and tells the caller there was more. Adding 1 only when `left` is below
        // the buffer size also keeps the sum from overflowing.
        const std::size_t wanted = left < sizeof buffer ? static_cast<std::size_t>(left + 1) : sizeof buffer;
        const ssize_t n = System().Read(from, buffer, wanted);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw IoErrorFromErrno(errno, fromPath);
        }
        for (ssize_t done = 0; done < n;) {
            // `copied` grows with each write, so it is also the offset of the next byte: after a
            // short write, `done` and `copied` move on together.
            const ssize_t written = System().Pwrite(to, buffer + done, static_cast<std::size_t>(n - done),
                                                     static_cast<off_t>(copied));
            if (written < 0) {
                if (errno == EINTR) continue;
                throw IoErrorFromErrno(errno, toPath);
            }
            done += written;
            copied += static_cast<std::uint64_t>(written);
        }
    }
    return copied;
}

}  // namespace tarvolin

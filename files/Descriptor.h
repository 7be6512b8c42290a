// An open file descriptor that is closed when its scope ends, on every path.
#pragma once

#include "files/Errors.h"
#include "files/SystemCalls.h"

#include <cerrno>
#include <string>
#include <utility>

namespace tarvolin {

// Closes a descriptor when the scope ends, unless it was closed on purpose first.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) System().Close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }

    int get() const { return fd_; }
    // Closes now; a failure to close is an error of the file at `path`.
    void Close(const std::string& path)
    {
        const int fd = fd_;
        fd_ = -1;
        if (System().Close(fd) != 0) throw IoErrorFromErrno(errno, path);
    }

private:
    int fd_;
};

}  // namespace tarvolin

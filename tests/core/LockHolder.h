// Another game, in a process of its own, holding the folder lock, for the tests of waiting for it.
#pragma once

#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvolin::testing {

// Another game, in a process of its own, that holds the folder lock until it is told to let go.
class LockHolder {
public:
    explicit LockHolder(const std::string& folder)
    {
        int down[2], up[2];
        if (pipe(down) != 0 || pipe(up) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            alarm(30);
            close(down[1]);
            close(up[0]);
            const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            const char held = flock(fd, LOCK_EX) == 0 ? 'L' : '!';
            (void)!write(up[1], &held, 1);
            char ignored;
            (void)!read(down[0], &ignored, 1);
            _exit(0);
        }
        close(down[0]);
        close(up[1]);
        release_ = down[1];
        char held = '?';
        (void)!read(up[0], &held, 1);
        close(up[0]);
        held_ = held == 'L';
    }
    ~LockHolder() { Release(); }
    bool held() const { return held_; }
    // Lets go of the lock: the holder ends, and with it its lock.
    void Release()
    {
        if (release_ < 0) return;
        close(release_);
        release_ = -1;
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

}  // namespace tarvolin::testing

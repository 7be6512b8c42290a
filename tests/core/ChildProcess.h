// Runs a step of a test in a child process: under limits, as an ordinary user, and
// with a time limit, so that a limit, a lost privilege or a hang stays in the child.
#pragma once

#include "files/SystemCalls.h"

#include <csignal>
#include <exception>
#include <grp.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvolin::testing {

struct ChildSettings {
    // Root ignores file permissions, so a root test runs the step as the user nobody;
    // an ordinary user's permissions already apply.
    bool asOrdinaryUser = false;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // Every descriptor the process may have is in use.
    bool noFreeDescriptors = false;
    unsigned timeoutSeconds = 20;
};

inline std::string RunInChild(const std::function<std::string()>& step, const ChildSettings& settings = {})
{
    constexpr uid_t nobody = 65534;
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return "fork failed";
    }
    if (child == 0) {
        close(fds[0]);
        alarm(settings.timeoutSeconds);
        std::string result;
        // The programs start with every signal at its default, and ignore the file-size signal
        // first thing, so that a write past a limit is an error they report.
        std::signal(SIGXFSZ, SIG_DFL);
        IgnoreFileSizeSignal();
        if (settings.asOrdinaryUser && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
             setresuid(nobody, nobody, nobody) != 0)) {
            result = "could not drop privileges";
        } else {
            if (settings.fileSizeLimit != RLIM_INFINITY) {
                const rlimit limit{settings.fileSizeLimit, settings.fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (settings.noFreeDescriptors) {
                const int next = dup(0);
                close(next);
                const rlimit limit{static_cast<rlim_t>(next), static_cast<rlim_t>(next)};
                setrlimit(RLIMIT_NOFILE, &limit);
            }
            // An escaping exception would carry the child on through the rest of the test run.
            try {
                result = step();
            } catch (const std::exception& e) {
                result = std::string("exception: ") + e.what();
            } catch (...) {
                result = "unknown exception";
            }
        }
        (void)!write(fds[1], result.data(), result.size());
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM ? "hung" : "killed by signal " + std::to_string(WTERMSIG(status));
    }
    if (!WIFEXITED(status)) return result + " (the child did not finish)";
    return result;
}

}  // namespace tarvolin::testing

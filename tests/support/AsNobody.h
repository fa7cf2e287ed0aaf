// Runs code as the user "nobody" in a forked child of a test that runs as the superuser, for
// checks of files that another user made or may change.
#pragma once

#include <cerrno>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace programtest {

constexpr uid_t kNobody = 65534;

// Runs `body` in a child process that has become "nobody" (no supplementary groups) and returns
// the child's exit status as waitpid gives it: `body` ends the child itself or returns, which
// exits with 0. A child that could not become nobody exits with 2.
inline int RunAsNobody(const std::function<void()>& body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        body();
        std::fflush(nullptr);
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// True for a child that ended with status 0.
inline bool EndedWell(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace programtest

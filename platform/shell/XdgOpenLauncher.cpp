#include "platform/shell/Shell.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string_view>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

bool HasScheme(const std::string& target)
{
    std::size_t colon = target.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(target[0]))) {
        return false;
    }
    return std::all_of(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

// A web address written without a scheme ("www.host/path") is a web page to the shell the program
// expects, while xdg-open would look for a file of that name: such a target gets "http://". No
// file of that name is looked for (one placed in the program's folder would be opened instead).
std::string QualifiedTarget(const std::string& file)
{
    if (HasScheme(file) || strncasecmp(file.c_str(), "www.", 4) != 0)
        return file;
    return "http://" + file;
}

// PATH without its empty and relative entries, which name folders relative to the working one.
std::string AbsoluteSearchPath()
{
    const char* path = std::getenv("PATH");
    std::string kept;
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        if (!entry.empty() && entry.front() == '/') {
            if (!kept.empty())
                kept += ':';
            kept += entry;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return kept;
}

// The first executable regular file `name` in the folders of `searchPath`; empty when none.
std::string FindProgram(const std::string& name, const std::string& searchPath)
{
    std::string_view rest = searchPath;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string candidate = std::string(rest.substr(0, colon)) + "/" + name;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return {};
}

// The environment handed to the opener: this one, with PATH as `searchPath`, so that what the
// opener starts in turn is found the same way.
std::vector<std::string> OpenerEnvironment(const std::string& searchPath)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (strncmp(*entry, "PATH=", 5) != 0)
            entries.emplace_back(*entry);
    }
    entries.push_back("PATH=" + searchPath);
    return entries;
}

// Collects the child's exit on a thread of its own, so the caller does not wait and no zombie stays.
void ReapInBackground(pid_t child)
{
    auto reap = [child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    };
    try {
        std::thread(reap).detach();
    } catch (const std::system_error&) {
        reap();  // no thread to be had: wait here rather than leave a zombie
    }
}

}  // namespace

std::int32_t LaunchWithXdgOpen(const ShellRequest& request)
{
    const std::string searchPath = AbsoluteSearchPath();
    std::string program = FindProgram("xdg-open", searchPath);
    if (program.empty())
        return SE_ERR_NOASSOC;
    std::string target = QualifiedTarget(request.file);
    char* arguments[] = {program.data(), target.data(), nullptr};
    std::vector<std::string> environment = OpenerEnvironment(searchPath);
    std::vector<char*> environmentPointers;
    for (std::string& entry : environment)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return SE_ERR_NOASSOC;
    // Started in the root folder, whatever folder the request names: no file of the program's
    // folder, nor the folder itself, is the opener's to find.
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    pid_t child = 0;
    int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return SE_ERR_NOASSOC;
    ReapInBackground(child);
    return SHELL_REQUEST_HANDED_OVER;
}

/*
 * Finds the per-user and machine-wide registry files from the environment and the executable's own
 * location, and hands out one Store per path. The paths are worked out again on every call, while
 * storeAt keeps a map of stores behind a mutex. So each distinct path maps to a single Store,
 * built on its first request with the FolderPolicy of whichever caller asked first.
 */
#include "platform/registry/RegistryLocations.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/registry/RegistryFiles.h"

namespace qby::registry {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable becomes an empty string, which every caller here treats as "not set".
    return value == nullptr ? std::string() : std::string(value);
}

std::string homeFolder()
{
    std::string home = environment("HOME");
    if (!home.empty()) {
        return home;
    }
    // Used only when HOME is unset or empty; an entry too large for this buffer makes getpwuid_r
    // fail, and the empty answer follows.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

std::string executablePath()
{
    std::vector<char> buffer(4096);
    // readlink does not terminate the text, and a result filling the whole buffer may be cut
    // short, so that case counts as an unknown location.
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) {
        return {};
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// Stores are kept for the rest of the run (never destroyed, so that a library closing its keys
// while the process exits still finds them).
Store* storeAt(const std::string& path, FolderPolicy policy)
{
    static std::mutex mutex;
    // Allocated and never freed, so no destructor runs at exit.
    static auto* stores = new std::map<std::string, std::unique_ptr<Store>>();
    if (path.empty()) {
        return nullptr;
    }
    std::lock_guard guard(mutex);
    // operator[] inserts a null entry for a new path; the policy given then stays with that path
    // for the run.
    auto& store = (*stores)[path];
    if (!store) {
        store = std::make_unique<Store>(path, policy);
    }
    return store.get();
}

}  // namespace

std::string userRegistryPath()
{
    std::string configHome = environment("XDG_CONFIG_HOME");
    if (configHome.empty() || configHome.front() != '/') {
        std::string home = homeFolder();
        if (home.empty()) {
            return {};
        }
        configHome = home + "/.config";
    }
    return configHome + "/quillby/registry.reg";
}

std::string machineRegistryPath()
{
    std::string configured = environment("QUILLBY_MACHINE_REGISTRY");
    if (!configured.empty()) {
        return configured;
    }
    return machineRegistryPathFor(executablePath());
}

std::string machineRegistryPathFor(const std::string& executable)
{
    if (executable.empty()) {
        return {};
    }
    // An installed program lives in <prefix>/lib/quillby; anywhere else <prefix> is the folder
    // above the executable's.
    static constexpr std::string_view installedFolder = "/lib/quillby";
    const std::string folder = folderOf(executable);
    // For /opt/q/lib/quillby/qb the folder ends with installedFolder, giving prefix /opt/q and
    // /opt/q/share/quillby/registry.reg.
    std::string prefix =
        folder.ends_with(installedFolder) ? folder.substr(0, folder.size() - installedFolder.size()) : folderOf(folder);
    // Cleared so a root prefix gives "/share/..." rather than "//share/...".
    if (prefix == "/") {
        prefix.clear();
    }
    return prefix + "/share/quillby/registry.reg";
}

bool classesGoMachineWide()
{
    return environment("QUILLBY_REGISTER_MACHINE") == "1";
}

Store* userStore()
{
    return storeAt(userRegistryPath(), FolderPolicy::CreateIfMissing);
}

Store* machineStore()
{
    return storeAt(machineRegistryPath(), FolderPolicy::MustBeWritable);
}

}  // namespace qby::registry

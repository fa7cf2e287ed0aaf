#include "platform/registry/FileTrust.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <map>
#include <mutex>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/registry/RegistryFiles.h"

namespace qby::registry {

namespace {

// Calls `lookUp(buffer, size)` (a getpw*_r or getgr*_r call) with a buffer that grows while it
// answers ERANGE; answers its result.
template <typename LookUp>
int withBuffer(std::vector<char>& buffer, LookUp&& lookUp)
{
    buffer.resize(16384);
    for (;;) {
        const int result = lookUp(buffer.data(), buffer.size());
        if (result != ERANGE || buffer.size() >= (1u << 20)) {
            return result;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The group is `owner`'s private group: the owner's primary group, of the owner's name, with no
// other member, listed or by primary group.
bool isPrivateGroupUncached(uid_t owner, gid_t group)
{
    std::vector<char> userBuffer;
    passwd user{};
    passwd* foundUser = nullptr;
    if (withBuffer(userBuffer,
                   [&](char* buffer, std::size_t size) {
                       return ::getpwuid_r(owner, &user, buffer, size, &foundUser);
                   }) != 0 ||
        foundUser == nullptr || user.pw_gid != group || user.pw_name == nullptr) {
        return false;
    }
    const std::string name = user.pw_name;
    std::vector<char> groupBuffer;
    struct group entry {};
    struct group* foundGroup = nullptr;
    if (withBuffer(groupBuffer,
                   [&](char* buffer, std::size_t size) {
                       return ::getgrgid_r(group, &entry, buffer, size, &foundGroup);
                   }) != 0 ||
        foundGroup == nullptr || entry.gr_name == nullptr || name != entry.gr_name) {
        return false;
    }
    for (char** member = entry.gr_mem; member != nullptr && *member != nullptr; ++member) {
        if (name != *member) {
            return false;
        }
    }
    bool alone = true;
    std::vector<char> otherBuffer(16384);
    passwd other{};
    passwd* found = nullptr;
    ::setpwent();
    while (::getpwent_r(&other, otherBuffer.data(), otherBuffer.size(), &found) == 0 && found != nullptr) {
        if (other.pw_gid == group && other.pw_uid != owner) {
            alone = false;
            break;
        }
    }
    ::endpwent();
    return alone;
}

// Looked up once per owner and group: the user database is read once, not at every file read.
bool isPrivateGroup(uid_t owner, gid_t group)
{
    static std::mutex mutex;
    static auto* known = new std::map<std::pair<uid_t, gid_t>, bool>();
    std::lock_guard guard(mutex);
    auto [entry, added] = known->try_emplace({owner, group}, false);
    if (added) {
        entry->second = isPrivateGroupUncached(owner, group);
    }
    return entry->second;
}

// Nobody but the running user and the superuser can write the file or folder `info` describes
// (for a folder: add, remove or rename what is in it).
bool writableOnlyByTrusted(const struct stat& info)
{
    if (info.st_uid != ::geteuid() && info.st_uid != 0) {
        return false;
    }
    const bool stickyRootFolder = S_ISDIR(info.st_mode) && info.st_uid == 0 && (info.st_mode & S_ISVTX);
    if ((info.st_mode & S_IWOTH) && !stickyRootFolder) {
        return false;
    }
    return !(info.st_mode & S_IWGRP) || stickyRootFolder || isPrivateGroup(info.st_uid, info.st_gid);
}

enum class Chain { Trusted, Untrusted, HasLinks };

// "." or ".." is one of the path's names (a name that merely begins with a dot, as ".config",
// is a folder like any other).
bool namesDotFolder(const std::string& path)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name(path.data() + start, end - start);
        if (name == "." || name == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// `folder` and every folder above it, as the path names them: HasLinks when the path is not a
// plain absolute one (a link, "." or ".." in it), for the caller to look again along the path
// the folders really have.
Chain checkFolderChain(std::string folder)
{
    if (folder.empty() || folder.front() != '/' || namesDotFolder(folder)) {
        return Chain::HasLinks;
    }
    for (;;) {
        struct stat info {};
        if (::lstat(folder.c_str(), &info) != 0) {
            return Chain::Untrusted;
        }
        if (S_ISLNK(info.st_mode)) {
            return Chain::HasLinks;
        }
        if (!S_ISDIR(info.st_mode) || !writableOnlyByTrusted(info)) {
            return Chain::Untrusted;
        }
        if (folder == "/") {
            return Chain::Trusted;
        }
        folder = folderOf(folder);
    }
}

// Where the open file really is: the kernel's name for the descriptor, else the path resolved.
std::string locationOf(int descriptor, const std::string& path)
{
    char buffer[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        return std::string(buffer, static_cast<std::size_t>(length));
    }
    return ::realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : std::string();
}

Trust trustOfError(int error)
{
    if (error == ENOENT || error == ENOTDIR) {
        return Trust::Missing;
    }
    return error == ELOOP ? Trust::NotRegular : Trust::Failed;
}

}  // namespace

TrustedFile::TrustedFile(TrustedFile&& other) noexcept
    : trust_(other.trust_), error_(other.error_), descriptor_(std::exchange(other.descriptor_, -1)),
      location_(std::move(other.location_))
{}

TrustedFile& TrustedFile::operator=(TrustedFile&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        trust_ = other.trust_;
        error_ = other.error_;
        descriptor_ = std::exchange(other.descriptor_, -1);
        location_ = std::move(other.location_);
    }
    return *this;
}

TrustedFile::~TrustedFile()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

TrustedFile TrustedFile::open(const std::string& path, bool followLinks)
{
    TrustedFile file;
    struct stat seen {};
    if ((followLinks ? ::stat(path.c_str(), &seen) : ::lstat(path.c_str(), &seen)) != 0) {
        file.error_ = errno;
        file.trust_ = trustOfError(file.error_);
        return file;
    }
    if (!S_ISREG(seen.st_mode)) {
        file.trust_ = Trust::NotRegular;
        return file;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (descriptor < 0) {
        file.error_ = errno;
        file.trust_ = trustOfError(file.error_);
        return file;
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0) {
        file.error_ = errno;
        file.trust_ = Trust::Failed;
        ::close(descriptor);
        return file;
    }
    // The look before the open only keeps FIFOs and devices from being opened; what was opened
    // is what counts. A regular file put in its place meanwhile (another process saving by
    // renaming a new file over it) is judged as it is; anything else is not looked at.
    if (!S_ISREG(opened.st_mode)) {
        file.trust_ = Trust::NotRegular;
        ::close(descriptor);
        return file;
    }
    // Along the path as given where no link is in it (the common case, and the cheaper one),
    // else along the path the kernel knows the open file by.
    std::string location = path;
    Chain chain = writableOnlyByTrusted(opened) ? checkFolderChain(folderOf(location)) : Chain::Untrusted;
    if (chain == Chain::HasLinks) {
        location = locationOf(descriptor, path);
        chain = checkFolderChain(folderOf(location));
    }
    if (chain != Chain::Trusted) {
        file.trust_ = Trust::Untrusted;
        ::close(descriptor);
        return file;
    }
    file.trust_ = Trust::Trusted;
    file.descriptor_ = descriptor;
    file.location_ = location;
    return file;
}

}  // namespace qby::registry

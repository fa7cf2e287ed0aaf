// Whether a file may be believed: a settings file, and a library that one names, are used only
// when nobody but the running user and the superuser can have written them or put them where
// they are. That is, the file
//   - is a regular file owned by the running user or by root,
//   - is writable by no one else: no write bit for others, and a group write bit only where the
//     group is its owner's private group (the owner's primary group, named after the owner, with
//     no other member; as many distributions give each user, with a umask of 002),
//   - and lies in folders that pass the same test all the way up to "/", where a folder owned by
//     root with the sticky bit set (as /tmp) passes too: in it only an entry's owner may replace
//     that entry.
// The folders are those the file really lies in, after every link in its path.
#pragma once

#include <string>

namespace qby::registry {

enum class Trust {
    Trusted,
    Missing,     // nothing at the path
    NotRegular,  // a FIFO, device, folder or (where links are not followed) a link
    Untrusted,   // a regular file that someone else could have written or put there
    Failed,      // it could not be looked at; see the errno beside it
};

// An open, checked file; closes its descriptor when destroyed.
class TrustedFile {
public:
    TrustedFile() = default;
    TrustedFile(TrustedFile&& other) noexcept;
    TrustedFile& operator=(TrustedFile&& other) noexcept;
    TrustedFile(const TrustedFile&) = delete;
    TrustedFile& operator=(const TrustedFile&) = delete;
    ~TrustedFile();

    Trust trust() const { return trust_; }
    int error() const { return error_; }
    // Open for reading while trust() is Trusted, else -1.
    int descriptor() const { return descriptor_; }
    // The file's own path, with no link in it; set while trust() is Trusted.
    const std::string& location() const { return location_; }

    // Opens the file at `path` for reading and checks it. Nothing but a regular file is opened,
    // so a FIFO or a device never blocks the caller nor feels the open. With `followLinks`
    // false, a link at the last step of the path is refused as NotRegular.
    static TrustedFile open(const std::string& path, bool followLinks);

private:
    Trust trust_ = Trust::Missing;
    int error_ = 0;
    int descriptor_ = -1;
    std::string location_;
};

}  // namespace qby::registry

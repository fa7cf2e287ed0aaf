// The registry functions: argument checks, access rights and the changes each one commits.
#include "platform/registry/Registry.h"

#include <cstring>
#include <new>

#include "platform/failures/Failures.h"
#include "platform/registry/RegistryView.h"

using namespace qby::registry;

namespace {

// These rights are high bits outside KEY_ALL_ACCESS (0xF003F), so effectiveAccess can test for
// them without clashing with the key rights.
constexpr REGSAM kMaximumAllowed = 0x02000000;
constexpr REGSAM kGenericAll = 0x10000000;
constexpr REGSAM kGenericWrite = 0x40000000;
constexpr REGSAM kGenericRead = 0x80000000;

// The generic rights map onto the key rights, as on the platform these functions come from.
REGSAM effectiveAccess(REGSAM requested)
{
    // Either bit grants every key right at once, whatever else was requested.
    if (requested & (kMaximumAllowed | kGenericAll)) {
        return KEY_ALL_ACCESS;
    }
    // The requested bits are kept as given; generic ones only add key rights. Example:
    // kGenericRead alone keeps that bit and adds KEY_READ (0x20019), which includes
    // KEY_QUERY_VALUE, so the handle may query values.
    REGSAM access = requested;
    if (requested & kGenericRead) {
        access |= KEY_READ;
    }
    if (requested & kGenericWrite) {
        access |= KEY_WRITE;
    }
    return access;
}

// A subkey as the caller wrote it: null or "" names the key itself, one trailing '\' is allowed.
std::optional<std::string> subKeyPath(const char* subKey)
{
    std::string_view path = subKey == nullptr ? std::string_view() : std::string_view(subKey);
    // Only one backslash is removed, so a second trailing one still reaches isValidKeyPath; "\"
    // alone becomes empty and names the key itself.
    if (!path.empty() && path.back() == '\\') {
        path.remove_suffix(1);
    }
    if (path.empty()) {
        // Empty rather than nullopt: callers join it onto the parent's path to mean the parent
        // itself, and RegDeleteTreeA tests it to choose clearing over removal.
        return std::string();
    }
    return isValidKeyPath(path) ? std::optional<std::string>(path) : std::nullopt;
}

std::string_view valueNameOf(const char* name)
{
    // Null and "" both become the empty name, the key's default value.
    return name == nullptr ? std::string_view() : std::string_view(name);
}

// A key that vanished under an open handle. A root never does, and a key of the merged classes
// view may exist only in the file the change does not go to.
LONG keyGone(const OpenKey& key)
{
    // For a root (empty path) or a classes-root key the result is ERROR_FILE_NOT_FOUND; every
    // other vanished key answers ERROR_KEY_DELETED.
    return key.path.empty() || key.root == Root::ClassesRoot ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
}

LONG commitAt(const Place& place, const std::function<Change(Tree&)>& change)
{
    // A place with no store answers ERROR_CANTWRITE without running the change.
    return place.store == nullptr ? ERROR_CANTWRITE : place.store->commit(change);
}

// No exception leaves a registry function; running out of memory answers an error code.
template <typename Body>
LONG guarded(Body&& body)
{
    // Every public function wraps its body here, so the lambda's return value is the function's
    // result. Any exception other than bad_alloc is reported and answered with ERROR_CANTWRITE.
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    } catch (...) {
        qby::ReportCaughtException("A registry function");
        return ERROR_CANTWRITE;
    }
}

}  // namespace

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result)
{
    return guarded([&]() -> LONG {
        // result is checked and zeroed before any other check, so every later failure leaves
        // *result at 0.
        if (result == nullptr) {
            return ERROR_INVALID_PARAMETER;
        }
        *result = 0;
        auto parent = findOpenKey(key);
        if (!parent) {
            return ERROR_INVALID_HANDLE;
        }
        auto path = subKeyPath(subKey);
        if (!path) {
            return ERROR_INVALID_PARAMETER;
        }
        // The new handle keeps the parent's root and joined path and gets its own rights; opening
        // checks none of the parent's rights.
        OpenKey target{parent->root, joinPath(parent->path, *path), effectiveAccess(access)};
        KeyLookup lookup = lookUpKey(target);
        // A failed lookup, such as an unreadable file, answers its own error before existence is
        // considered.
        if (lookup.error != ERROR_SUCCESS) {
            return lookup.error;
        }
        if (!lookup.exists) {
            return ERROR_FILE_NOT_FOUND;
        }
        *result = openHandle(std::move(target));
        // openHandle answers 0 when it could not record the handle, which is reported as out of
        // memory.
        return *result == 0 ? ERROR_NOT_ENOUGH_MEMORY : ERROR_SUCCESS;
    });
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataSize)
{
    return guarded([&]() -> LONG {
        auto open = findOpenKey(key);
        if (!open) {
            return ERROR_INVALID_HANDLE;
        }
        // reserved must be null, and a buffer without a size pointer has no length to check the
        // copy against.
        if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) {
            return ERROR_INVALID_PARAMETER;
        }
        // The right is checked before the lookup, so a denied caller learns nothing about the
        // value.
        if (!(open->access & KEY_QUERY_VALUE)) {
            return ERROR_ACCESS_DENIED;
        }
        ValueLookup lookup = lookUpValue(*open, valueNameOf(valueName));
        if (lookup.error != ERROR_SUCCESS) {
            return lookup.error;
        }
        if (!lookup.value) {
            // A missing value in an existing key answers ERROR_FILE_NOT_FOUND; when the key itself
            // is gone, keyGone picks the code.
            return lookup.keyExists ? ERROR_FILE_NOT_FOUND : keyGone(*open);
        }
        const Value& value = *lookup.value;
        if (type != nullptr) {
            *type = value.type;
        }
        // With no size pointer only the type was wanted; data is then null, as checked above.
        if (dataSize == nullptr) {
            return ERROR_SUCCESS;
        }
        const auto needed = static_cast<DWORD>(value.data.size());
        // Example: a REG_SZ "abc" stored with its NUL is 4 bytes. A buffer with *dataSize 3 gets
        // ERROR_MORE_DATA and *dataSize 4, with the buffer untouched; null data answers 4 and
        // success.
        if (data != nullptr && *dataSize < needed) {
            *dataSize = needed;
            return ERROR_MORE_DATA;
        }
        if (data != nullptr && needed > 0) {
            std::memcpy(data, value.data.data(), needed);
        }
        *dataSize = needed;
        return ERROR_SUCCESS;
    });
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD, char*, DWORD options, REGSAM access,
                     const SECURITY_ATTRIBUTES*, HKEY* result, DWORD* disposition)
{
    return guarded([&]() -> LONG {
        // Unlike opening, a null subKey is refused here, while "" still names the parent's own key
        // through subKeyPath.
        if (result == nullptr || subKey == nullptr) {
            return ERROR_INVALID_PARAMETER;
        }
        *result = 0;
        auto parent = findOpenKey(key);
        if (!parent) {
            return ERROR_INVALID_HANDLE;
        }
        auto path = subKeyPath(subKey);
        // Every key lives in a file: a volatile key (one gone at the next start) is not offered.
        if (!path || options != REG_OPTION_NON_VOLATILE) {
            return ERROR_INVALID_PARAMETER;
        }
        // The requested rights apply to the new handle only; creating a missing key checks the
        // parent's rights below.
        OpenKey target{parent->root, joinPath(parent->path, *path), effectiveAccess(access)};
        // A key deeper than a file may hold is refused as a name that is not valid.
        if (!isValidKeyPath(writePlace(target).path)) {
            return ERROR_INVALID_PARAMETER;
        }
        KeyLookup lookup = lookUpKey(target);
        if (lookup.error != ERROR_SUCCESS) {
            return lookup.error;
        }
        bool created = false;
        // Opening an existing key needs no KEY_CREATE_SUB_KEY; only making a new one does.
        if (!lookup.exists) {
            if (!(parent->access & KEY_CREATE_SUB_KEY)) {
                return ERROR_ACCESS_DENIED;
            }
            const Place parentPlace = writePlace(*parent);
            const Place place = writePlace(target);
            // A root or classes-root parent may be absent from the target file. Any other parent
            // must still exist when the change runs, or ERROR_KEY_DELETED is returned.
            const bool parentMustExist = !parent->path.empty() && parent->root != Root::ClassesRoot;
            // created is set inside the commit, so the disposition reflects what the commit
            // actually did. If another writer made the key after the lookup, the handle is
            // answered REG_OPENED_EXISTING_KEY.
            LONG committed = commitAt(place, [&](Tree& tree) -> Change {
                if (parentMustExist && tree.find(parentPlace.path) == nullptr) {
                    return {ERROR_KEY_DELETED, false};
                }
                created = tree.create(place.path);
                return {ERROR_SUCCESS, created};
            });
            if (committed != ERROR_SUCCESS) {
                return committed;
            }
        }
        *result = openHandle(std::move(target));
        if (*result == 0) {
            return ERROR_NOT_ENOUGH_MEMORY;
        }
        if (disposition != nullptr) {
            *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        }
        return ERROR_SUCCESS;
    });
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    return guarded([&]() -> LONG {
        auto open = findOpenKey(key);
        if (!open) {
            return ERROR_INVALID_HANDLE;
        }
        std::string_view name = valueNameOf(valueName);
        // Sizes above kMaxValueDataBytes are refused before the bytes are copied into the Value
        // below.
        if (!isValidValueName(name) || (data == nullptr && dataSize != 0) || dataSize > kMaxValueDataBytes) {
            return ERROR_INVALID_PARAMETER;
        }
        if (!(open->access & KEY_SET_VALUE)) {
            return ERROR_ACCESS_DENIED;
        }
        // A key of the merged classes view that exists only machine-wide is made in the user's
        // file when a value is written to it.
        if (open->root == Root::ClassesRoot && !open->path.empty()) {
            // Such a key must exist in one of the two files; otherwise it was deleted under the
            // handle.
            KeyLookup lookup = lookUpKey(*open);
            if (lookup.error != ERROR_SUCCESS || !lookup.exists) {
                return lookup.error != ERROR_SUCCESS ? lookup.error : ERROR_KEY_DELETED;
            }
        }
        // Roots and classes-root keys may be missing from the target file and are made on write. A
        // missing key of any other kind was deleted under the handle.
        const bool mayCreate = open->path.empty() || open->root == Root::ClassesRoot;
        Value value{std::string(name), type, std::vector<BYTE>(data, data + dataSize)};
        const Place place = writePlace(*open);
        return commitAt(place, [&](Tree& tree) -> Change {
            Key* stored = tree.find(place.path);
            if (stored == nullptr && !mayCreate) {
                return {ERROR_KEY_DELETED, false};
            }
            if (stored == nullptr) {
                tree.create(place.path);
                stored = tree.find(place.path);
            }
            // tree.create may not have made the key, so the second find is checked rather than
            // assumed.
            if (stored == nullptr) {
                return {ERROR_INVALID_PARAMETER, false};
            }
            // setValue's answer becomes the commit's modified flag.
            return {ERROR_SUCCESS, setValue(*stored, value)};
        });
    });
}

LONG RegCloseKey(HKEY key)
{
    // Only closeHandle's answer decides; a handle it does not accept answers ERROR_INVALID_HANDLE.
    return guarded([&]() -> LONG { return closeHandle(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; });
}

LONG RegDeleteTreeA(HKEY key, const char* subKey)
{
    return guarded([&]() -> LONG {
        auto open = findOpenKey(key);
        if (!open) {
            return ERROR_INVALID_HANDLE;
        }
        auto path = subKeyPath(subKey);
        if (!path) {
            return ERROR_INVALID_PARAMETER;
        }
        if (path->empty()) {
            // Without a subkey the key's values and subkeys go and the key itself stays.
            const Place place = writePlace(*open);
            return commitAt(place, [&](Tree& tree) -> Change {
                if (tree.find(place.path) == nullptr) {
                    // Clearing a missing root succeeds with nothing to do; for any other key,
                    // keyGone picks the code.
                    return {open->path.empty() ? ERROR_SUCCESS : keyGone(*open), false};
                }
                // The key counts as modified only if it had values or the key count changed, so
                // clearing an already empty key records no change.
                const std::size_t keysBefore = tree.size();
                const bool hadValues = !tree.find(place.path)->values.empty();
                tree.clear(place.path);
                return {ERROR_SUCCESS, hadValues || tree.size() != keysBefore};
            });
        }
        // The subtree's place uses the handle's root and rights; a missing subtree answers
        // ERROR_FILE_NOT_FOUND and modifies nothing.
        const Place place = writePlace(OpenKey{open->root, joinPath(open->path, *path), open->access});
        return commitAt(place, [&](Tree& tree) -> Change {
            bool removed = tree.removeTree(place.path);
            return {removed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND, removed};
        });
    });
}

LONG RegDeleteValueA(HKEY key, const char* valueName)
{
    return guarded([&]() -> LONG {
        auto open = findOpenKey(key);
        if (!open) {
            return ERROR_INVALID_HANDLE;
        }
        if (!(open->access & KEY_SET_VALUE)) {
            return ERROR_ACCESS_DENIED;
        }
        std::string_view name = valueNameOf(valueName);
        const Place place = writePlace(*open);
        return commitAt(place, [&](Tree& tree) -> Change {
            Key* stored = tree.find(place.path);
            if (stored == nullptr) {
                return {keyGone(*open), false};
            }
            // removeValue's answer decides both the result and whether the commit records a
            // change.
            bool removed = removeValue(*stored, name);
            return {removed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND, removed};
        });
    });
}

/*
 * Reads and writes registry string values: writing creates the key below HKEY_CLASSES_ROOT, and
 * reading opens a key below any root and copies out a REG_SZ or REG_EXPAND_SZ value without its
 * trailing nulls.
 */
#include "platform/com/ClassRegistry.h"

#include <vector>

LONG WriteClassString(std::string_view subKey, std::string_view valueName, std::string_view value)
{
    std::string keyPath(subKey), name(valueName), data(value);
    HKEY key = 0;
    LONG status = RegCreateKeyExA(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                  nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    // The size counts the terminating null, so "abc" is stored as 4 bytes.
    status = RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                            static_cast<DWORD>(data.size() + 1));
    RegCloseKey(key);
    return status;
}

std::optional<std::string> ReadClassString(std::string_view subKey, std::string_view valueName)
{
    return ReadRegistryString(HKEY_CLASSES_ROOT, subKey, valueName);
}

std::optional<std::string> ReadRegistryString(HKEY root, std::string_view subKey, std::string_view valueName)
{
    std::string keyPath(subKey), name(valueName);
    HKEY key = 0;
    if (RegOpenKeyExA(root, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // A first read goes into 1024 bytes; a larger value reports its size, which grows the buffer
    // for a single second read.
    std::vector<BYTE> buffer(1024);
    DWORD type = REG_NONE;
    DWORD size = static_cast<DWORD>(buffer.size());
    LONG status = RegQueryValueExA(key, name.c_str(), nullptr, &type, buffer.data(), &size);
    if (status == ERROR_MORE_DATA && size > buffer.size()) {
        buffer.resize(size);
        status = RegQueryValueExA(key, name.c_str(), nullptr, &type, buffer.data(), &size);
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || size > buffer.size()) {
        return std::nullopt;
    }
    std::string text(reinterpret_cast<const char*>(buffer.data()), size);
    // Stored strings end in nulls that the returned size includes; dropping them leaves only the
    // characters.
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

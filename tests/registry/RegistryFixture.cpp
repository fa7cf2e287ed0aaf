/*
 * Gives each registry test its own temporary folder and the save and load helpers the tests share.
 * SetUp creates the folder and points the user and machine registry locations at it through
 * environment variables; TearDown restores permissions and removes it. saveValue and saveString
 * create the key and set a value, while loadString and loadValue open the key and query it. Each
 * helper opens and closes its own handle, so a test sees what a fresh open finds. saveString adds
 * the NUL terminator, loadString reads into the program's 255-byte buffer, and loadValue asks for
 * the size first so it can return values of any length.
 */
#include "RegistryFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

void RegistryTest::SetUp()
{
    // The pid separates concurrent test processes and the counter separates tests within one
    // process. remove_all clears anything a previous run with the same pid left behind.
    static int counter = 0;
    base_ = fs::temp_directory_path() /
            ("quillby-registry-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(base_);
    // The machine folder is created here. The environment then sends the user file under
    // base_/config and the machine file into this folder, and clears the register-machine switch
    // so class writes go to the user unless a test sets it.
    fs::create_directories(base_ / "machine");
    ::setenv("XDG_CONFIG_HOME", (base_ / "config").c_str(), 1);
    ::setenv("QUILLBY_MACHINE_REGISTRY", machineFile().c_str(), 1);
    ::unsetenv("QUILLBY_REGISTER_MACHINE");
}

void RegistryTest::TearDown()
{
    std::error_code ignored;
    // A test may have left the machine folder read-only, which would keep remove_all from deleting
    // its contents, so owner permissions are restored first. Errors are ignored so teardown never
    // throws.
    fs::permissions(base_ / "machine", fs::perms::owner_all, ignored);
    fs::remove_all(base_, ignored);
}

// Collects the user-folder entries whose names begin with the prefix. The error_code overload
// makes a missing folder yield an empty list instead of throwing.
std::vector<std::string> RegistryTest::userFolderNames(std::string_view prefix) const
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(userFolder(), error)) {
        std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

// Reading in binary mode returns the bytes exactly. A missing file yields an empty string.
std::string RegistryTest::readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates any missing parent folders, then replaces the file's contents with the given bytes.
void RegistryTest::writeFile(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Returns the first failing status of create or set. The key is closed whether or not the set
// succeeded.
LONG saveValue(HKEY root, const std::string& path, const char* name, DWORD type, std::string_view bytes)
{
    SECURITY_ATTRIBUTES security;
    security.bInheritHandle = 1;
    HKEY key = 0;
    DWORD disposition = 0;
    LONG result = RegCreateKeyExA(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, &security, &key,
                                  &disposition);
    if (result != ERROR_SUCCESS) {
        return result;
    }
    result = RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                            static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
    return result;
}

LONG saveString(HKEY root, const std::string& path, const char* name, std::string_view text)
{
    // Appending the NUL makes the stored length text.size() + 1, the same form the program stores
    // a REG_SZ in.
    std::string withNul(text);
    withNul.push_back('\0');
    return saveValue(root, path, name, REG_SZ, withNul);
}

std::optional<std::string> loadString(HKEY root, const std::string& path, const char* name)
{
    HKEY key = 0;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // This buffer has the program's 255-byte size. A value needing more fails with ERROR_MORE_DATA
    // and yields nullopt.
    std::string buffer(255, ' ');
    DWORD size = 255;
    DWORD type = 0;
    LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
    RegCloseKey(key);
    // Refusing size 0 keeps size - 1 from wrapping around. For "KOREAN", size is 7 and substr(0,
    // 6) returns the six characters.
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0) {
        return std::nullopt;
    }
    return buffer.substr(0, size - 1);
}

std::optional<RawValue> loadValue(HKEY root, const std::string& path, const char* name)
{
    HKEY key = 0;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    RawValue value;
    DWORD size = 0;
    // A first query with a null buffer learns the size, the string is resized to it, and a second
    // query fills it. Any type is returned byte for byte.
    LONG result = RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size);
    if (result == ERROR_SUCCESS) {
        value.bytes.resize(size);
        result = RegQueryValueExA(key, name, nullptr, &value.type, reinterpret_cast<BYTE*>(value.bytes.data()), &size);
    }
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

// The settings file in its worst shapes: how long the program's first read of a setting takes
// (with the repair of a damaged file that it makes), how long saving a setting then takes, the
// same again in the next process (the next start), and the peak memory.
//
//   bench_registry [SHAPE...]   (default: every shape)
//
// Each shape runs in child processes of its own, with a configuration folder of its own, under
// a 4 GB address-space limit and a 120 s time limit; the reads and saves are the program's own
// calls (RegOpenKeyExA + RegQueryValueExA, RegCreateKeyExA + RegSetValueExA). Targets: a read
// under 0.5 s and a save under 1 s for every shape.
#include "platform/registry/Registry.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The key, under HKEY_CURRENT_USER, whose HELP value each start reads and then saves.
constexpr const char* kSettingsKey = "SOFTWARE\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS";
constexpr const char* kHeader = "Quillby Registry File 1\n";
// Checked files and the two deep shapes put this right after the header; only Checked adds the end
// line the marker refers to.
constexpr const char* kMarker =
    "; This file is checked against its last line. To edit it by hand, delete this line and the last line.\n";

std::uint32_t Crc32(const std::string& bytes)
{
    // Built once, on the first call, and reused by every later call, including those over the
    // multi-megabyte bodies of keys-1M and values-1M.
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    // Starts from all ones and inverts at the end. Each byte picks a table entry from the low 8
    // bits of the running value xored with that byte.
    std::uint32_t c = 0xFFFFFFFFu;
    for (char byte : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// A checked file: the marker line, the body, and the end line that matches them.
std::string Checked(const std::string& body)
{
    // The end line covers the header, marker, blank line and body, but not itself: its size and
    // checksum are those of exactly this text.
    std::string text = std::string(kHeader) + kMarker + "\n" + body;
    char end[48];
    // For a 100-byte text this gives "; end 100 " plus eight zero-padded hex digits. Even the
    // largest size_t fits in 48 bytes, since at most 37 are used.
    std::snprintf(end, sizeof end, "; end %zu %08x\n", text.size(), static_cast<unsigned>(Crc32(text)));
    return text + end;
}

std::string DeepSection(const std::string& first, int levels, const char* name)
{
    // One section header with `levels` components: `first`, then levels-1 copies of `name`. For
    // example, "k0", 3, "a" gives [HKEY_CURRENT_USER\k0\a\a].
    std::string line = "[HKEY_CURRENT_USER\\" + first;
    for (int level = 1; level < levels; ++level)
        (line += '\\') += name;
    return line + "]\n";
}

// A hand-written file of distinct sections 512 levels deep, just under `size` bytes.
std::string DeepLines(std::size_t size)
{
    std::string text = kHeader;
    // Each section is about a kilobyte (511 copies of "\a"), so stopping once the text reaches
    // size - 2048 leaves it just under size. The k0, k1, ... prefixes keep the sections distinct.
    // size must exceed 2048, because the subtraction is unsigned.
    for (int line = 0; text.size() < size - 2048; ++line)
        text += DeepSection(std::string("k").append(std::to_string(line)), 512, "a");
    return text;
}

// The name is matched against the command-line arguments, the description is printed, and make
// builds the whole file content in memory.
struct Shape {
    const char* name;
    const char* description;
    std::function<std::string()> make;
};

const std::vector<Shape>& Shapes()
{
    // The deep shapes have the marker but no end line. keys-1M and values-1M go through Checked,
    // so their end lines match. The rest have neither marker nor end line.
    static const std::vector<Shape> shapes = {
        {"deep-4000", "one line 4,000 levels deep, in a checked file cut before its end line",
         [] { return std::string(kHeader) + kMarker + DeepSection("ab", 4000, "ab") + "\"v\"=\"1\"\n"; }},
        {"deep-20000", "one line 20,000 levels deep, likewise",
         [] { return std::string(kHeader) + kMarker + DeepSection("a", 20000, "a") + "\"v\"=\"1\"\n"; }},
        {"deep-512-1MB", "1 MB of distinct lines 512 levels deep (the deepest a key may be), hand-written",
         [] { return DeepLines(1u << 20); }},
        {"deep-512-4MB", "4 MB of them", [] { return DeepLines(4u << 20); }},
        {"keys-1M", "1,000,000 keys in a valid checked file",
         [] {
             std::string body;
             // Each key line such as [HKEY_CURRENT_USER\k000000] plus two newlines is 29 bytes, so
             // a million need about 29 MB, which fits the 30 MiB reserve without reallocating.
             body.reserve(30u << 20);
             body += "[HKEY_CURRENT_USER]\n\n";
             char line[64];
             for (int key = 0; key < 1'000'000; ++key) {
                 // %06d keeps all million names distinct and of equal length.
                 std::snprintf(line, sizeof line, "[HKEY_CURRENT_USER\\k%06d]\n\n", key);
                 body += line;
             }
             return Checked(body);
         }},
        {"values-1M", "1,000,000 values of one key in a valid checked file",
         [] {
             std::string body = "[HKEY_CURRENT_USER]\n\n[HKEY_CURRENT_USER\\k]\n";
             body.reserve(16u << 20);
             char line[64];
             for (int value = 0; value < 1'000'000; ++value) {
                 // Each line is 14 bytes, so a million take 14 MB, within the 16 MiB reserved.
                 std::snprintf(line, sizeof line, "\"v%06d\"=\"x\"\n", value);
                 body += line;
             }
             return Checked(body + "\n");
         }},
        {"long-lines", "28 values of 1 MB of text each, one line each, hand-written",
         [] {
             std::string text = std::string(kHeader) + "[HKEY_CURRENT_USER\\k]\n";
             // 28 values of 1 MiB each make a file of about 28 MB.
             const std::string value(1u << 20, 'x');
             for (int line = 0; line < 28; ++line)
                 text += "\"v" + std::to_string(line) + "\"=\"" + value + "\"\n";
             return text;
         }},
        {"junk-200MB", "200 MB of random bytes",
         [] {
             std::string text(200u << 20, '\0');
             // A fixed seed and shift-xor steps give the same 200 MB on every run. Each byte takes
             // the low 8 bits of the state.
             std::uint64_t state = 0x9E3779B97F4A7C15u;
             for (char& byte : text) {
                 state ^= state << 13, state ^= state >> 7, state ^= state << 17;
                 byte = static_cast<char>(state);
             }
             return text;
         }},
    };
    return shapes;
}

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

LONG ReadSetting()
{
    HKEY key = 0;
    // Returns the open's code if the open fails, otherwise the query's. The key is closed only
    // after a successful open.
    LONG result = RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key);
    if (result != ERROR_SUCCESS)
        return result;
    char buffer[255];
    DWORD size = sizeof buffer;
    DWORD type = 0;
    result = RegQueryValueExA(key, "HELP", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    return result;
}

LONG SaveSetting(const char* text)
{
    HKEY key = 0;
    LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                  nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS)
        return result;
    result = RegSetValueExA(key, "HELP", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                            static_cast<DWORD>(std::strlen(text) + 1));
    RegCloseKey(key);
    return result;
}

long PeakResidentMegabytes()
{
    // VmHWM is in kB; dividing by 1024 gives whole MB, rounded down. -1 means the line was not
    // found.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10) / 1024;
    }
    return -1;
}

// One start: a read and a save, timed, in a child process; prints one line.
void RunStart(const char* label)
{
    // Flushing before fork keeps buffered output from being printed by both parent and child.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // 4 << 30 bytes, as both soft and hard limit: an allocation beyond that fails in the child
        // alone.
        rlimit memory{4ul << 30, 4ul << 30};
        setrlimit(RLIMIT_AS, &memory);
        // By default SIGALRM ends the child, and the parent reports that as "over 120 s".
        alarm(120);
        auto started = Clock::now();
        const LONG read = ReadSetting();
        const double readSeconds = Seconds(started);
        started = Clock::now();
        const LONG saved = SaveSetting("KOREAN");
        const double saveSeconds = Seconds(started);
        std::printf("  %-11s read %8.3f s (%4d)   save %8.3f s (%4d)   peak %5ld MB\n", label, readSeconds,
                    static_cast<int>(read), saveSeconds, static_cast<int>(saved), PeakResidentMegabytes());
        std::fflush(nullptr);
        // Skips the forked copy's exit handlers and static destructors; its output was flushed
        // just above.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only endings by signal are reported here, since a child that exits normally has printed its
    // own line.
    if (WIFSIGNALED(status))
        std::printf("  %-11s ended by signal %d (%s)\n", label, WTERMSIG(status),
                    WTERMSIG(status) == SIGALRM ? "over 120 s" : strsignal(WTERMSIG(status)));
}

}  // namespace

int main(int argc, char** argv)
{
    // The process id in the name keeps runs at the same time apart.
    const fs::path base = fs::temp_directory_path() / ("quillby-bench-registry-" + std::to_string(getpid()));
    std::printf(
        "read: the first read of a setting; save: a setting saved after it (codes: 0 success,"
        " 2 not found)\n");
    for (const Shape& shape : Shapes()) {
        // With no arguments every shape runs; otherwise only shapes whose name equals an argument.
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i)
            wanted = wanted || std::strcmp(argv[i], shape.name) == 0;
        if (!wanted)
            continue;
        const fs::path config = base / shape.name;
        fs::create_directories(config / "quillby");
        {
            const std::string text = shape.make();
            std::ofstream(config / "quillby" / "registry.reg", std::ios::binary)
                .write(text.data(), static_cast<std::streamsize>(text.size()));
        }  // freed before the children start, so their peak is their own
        // Set before the forks, so both starts inherit this shape's folder.
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        std::printf("%s (%.1f KB): %s\n", shape.name,
                    static_cast<double>(fs::file_size(config / "quillby" / "registry.reg")) / 1024, shape.description);
        RunStart("first start");
        // Measured between the starts, so it shows the file as the first start's read and save
        // left it.
        const auto size = fs::file_size(config / "quillby" / "registry.reg");
        std::printf("  %-11s the file is now %.1f KB\n", "", static_cast<double>(size) / 1024);
        // The second start reads the file the first one rewrote.
        RunStart("next start");
        fs::remove_all(config);
    }
    fs::remove_all(base);
    return 0;
}

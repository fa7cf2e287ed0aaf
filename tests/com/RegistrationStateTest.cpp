// What registrations leave in the registry files: regsvr killed at any step of its write leaves
// all of a library's keys or none, and a class registered for the whole machine is created whatever
// stands at the user's file.
#include "langtext/prjQBYTXT.h"
#include "platform/com/Creation.h"
#include "platform/com/EntryPoints.h"
#include "platform/registry/RegistryFiles.h"
#include "platform/registry/RegistryText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using qby::registry::ReplaceStep;

const std::string kRegsvr = std::string(QBY_BUILD_DIR) + "/regsvr";
const std::string kLangtext = std::string(QBY_BUILD_DIR) + "/langtext/liblangtext.so";
const std::string kStopAtReplaceStep = std::string(QBY_FIXTURE_DIR) + "/libqbyfixture_StopAtReplaceStep.so";

// argv or envp for posix_spawn: pointers into `texts`, then a null.
std::vector<char*> NullEnded(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

class RegistrationState : public ::testing::Test {
protected:
    void SetUp() override
    {
        base_ = fs::temp_directory_path() / ("quillby-registration-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "machine");
        const char* configHome = std::getenv("XDG_CONFIG_HOME");
        savedConfigHome_ = configHome ? configHome : "";
        ::setenv("XDG_CONFIG_HOME", (base_ / "config").c_str(), 1);
        ::setenv("QUILLBY_MACHINE_REGISTRY", (base_ / "machine" / "registry.reg").c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("XDG_CONFIG_HOME", savedConfigHome_.c_str(), 1);
        ::unsetenv("QUILLBY_MACHINE_REGISTRY");
        ::unsetenv("QUILLBY_REGISTER_MACHINE");
        std::error_code ignored;
        fs::permissions(userFile(), fs::perms::owner_all, ignored);
        fs::remove_all(base_, ignored);
    }

    fs::path userFile() const { return base_ / "config" / "quillby" / "registry.reg"; }
    fs::path base() const { return base_; }

    // The number of values registered in the user's file; nothing when the file does not parse.
    std::optional<std::size_t> RegisteredValues() const
    {
        std::ifstream in(userFile(), std::ios::binary);
        if (!in)
            return 0;
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const qby::registry::ParsedText parsed = qby::registry::parseRegistryText(text);
        if (!parsed.ok)
            return std::nullopt;
        std::size_t values = 0;
        parsed.tree.forEach([&](std::string_view path, const qby::registry::Key& key, std::size_t) {
            if (path.starts_with("HKEY_CURRENT_USER\\SOFTWARE\\Classes\\"))
                values += key.values.size();
        });
        return values;
    }

    // regsvr on Langtext, with nothing to show on the terminal. With `stopAt`, the hook of
    // fixtures/StopAtReplaceStep.cpp is preloaded into it and reports its steps on `reports`.
    static pid_t StartRegsvr(bool unregister, std::optional<int> stopAt = std::nullopt, int reports = -1)
    {
        constexpr int kReportDescriptor = 100;  // above any descriptor the pipe may have
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> arguments{kRegsvr};
        if (unregister)
            arguments.push_back("-u");
        arguments.push_back(kLangtext);
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (!stopAt || !std::string_view(*entry).starts_with("LD_PRELOAD="))
                environment.emplace_back(*entry);
        }
        if (stopAt) {
            posix_spawn_file_actions_adddup2(&actions, reports, kReportDescriptor);
            environment.push_back("LD_PRELOAD=" + kStopAtReplaceStep);
            environment.push_back("QUILLBY_TEST_STEP_REPORT=" + std::to_string(kReportDescriptor));
            environment.push_back("QUILLBY_TEST_STOP_AT_STEP=" + std::to_string(*stopAt));
        }
        const std::vector<char*> argv = NullEnded(arguments);
        const std::vector<char*> envp = NullEnded(environment);
        pid_t pid = -1;
        if (posix_spawn(&pid, kRegsvr.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    static int WaitFor(pid_t pid)
    {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    static void RunRegsvr(bool unregister)
    {
        const pid_t pid = StartRegsvr(unregister);
        ASSERT_GT(pid, 0);
        ASSERT_EQ(WaitFor(pid), 0);
    }

    // regsvr waiting at its step number `stop` of replacing a registry file (counting from 0);
    // `step` is the step it waits at, or nothing when it ended without reaching it.
    struct StoppedRegsvr {
        pid_t pid = -1;
        std::optional<ReplaceStep> step;
    };
    static StoppedRegsvr StartRegsvrStoppingAt(bool unregister, int stop)
    {
        int reports[2];
        if (::pipe2(reports, O_CLOEXEC) != 0)
            return {};
        StoppedRegsvr regsvr{StartRegsvr(unregister, stop, reports[1]), std::nullopt};
        ::close(reports[1]);
        // One byte for every step it reaches; the last one it reports is where it waits.
        for (int reached = 0; regsvr.pid > 0 && reached <= stop; ++reached) {
            unsigned char step = 0;
            ssize_t got;
            while ((got = ::read(reports[0], &step, 1)) < 0 && errno == EINTR) {
            }
            if (got != 1)
                break;
            if (reached == stop)
                regsvr.step = static_cast<ReplaceStep>(step);
        }
        ::close(reports[0]);
        return regsvr;
    }

private:
    fs::path base_;
    std::string savedConfigHome_;
};

TEST_F(RegistrationState, RegsvrKilledAtAnyMomentLeavesAllOfTheKeysOrNone)
{
    RunRegsvr(false);
    const std::optional<std::size_t> all = RegisteredValues();
    ASSERT_TRUE(all && *all > 0);

    // Removing a whole registration, then making one from nothing: regsvr is stopped and killed
    // at each step of its write in turn, until it runs to the end without reaching the next one.
    // Only the rename puts the new file in place.
    for (const bool unregister : {true, false}) {
        const std::size_t before = unregister ? *all : 0;
        const std::size_t after = unregister ? 0 : *all;
        std::set<ReplaceStep> killedAt;
        for (int stop = 0;; ++stop) {
            SCOPED_TRACE(std::string(unregister ? "unregistering" : "registering") + ", stopped at step " +
                         std::to_string(stop));
            ASSERT_LT(stop, 100) << "regsvr never ran to its end";
            StoppedRegsvr regsvr = StartRegsvrStoppingAt(unregister, stop);
            ASSERT_GT(regsvr.pid, 0);
            if (!regsvr.step) {
                ASSERT_EQ(WaitFor(regsvr.pid), 0);
                EXPECT_EQ(RegisteredValues(), after);
                break;
            }
            ::kill(regsvr.pid, SIGKILL);
            ASSERT_EQ(WaitFor(regsvr.pid), -SIGKILL);
            killedAt.insert(*regsvr.step);

            const std::optional<std::size_t> values = RegisteredValues();
            ASSERT_TRUE(values) << "the file does not parse";
            EXPECT_EQ(*values, *regsvr.step == ReplaceStep::Renamed ? after : before) << "values of " << *all;
            // The next kill starts from the same state.
            if (*values != before)
                RunRegsvr(!unregister);
            ASSERT_EQ(RegisteredValues(), before);
        }
        EXPECT_EQ(killedAt, (std::set<ReplaceStep>{ReplaceStep::TemporaryCreated, ReplaceStep::HalfWritten,
                                                   ReplaceStep::Flushed, ReplaceStep::Renamed}));
    }
}

struct Unreadable {
    const char* name;
    void (*make)(const fs::path& file, const fs::path& elsewhere);
};

void PrintTo(const Unreadable& unreadable, std::ostream* out)
{
    *out << unreadable.name;
}

class UnreadableUserFile : public RegistrationState, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableUserFile, AClassRegisteredMachineWideIsStillCreated)
{
    ::setenv("QUILLBY_REGISTER_MACHINE", "1", 1);
    void* library = dlopen(kLangtext.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    auto registerServer = reinterpret_cast<DllRegisterServerFunction>(dlsym(library, "DllRegisterServer"));
    ASSERT_NE(registerServer, nullptr);
    ASSERT_EQ(registerServer(), S_OK);
    ::unsetenv("QUILLBY_REGISTER_MACHINE");
    ASSERT_FALSE(fs::exists(userFile()));

    fs::create_directories(userFile().parent_path());
    GetParam().make(userFile(), base() / "elsewhere.reg");
    if (std::string(GetParam().name) == "NoPermission" && ::geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not hold back the superuser";
    }

    ComPtr<prjQBYTXT::_clsPRGTXT> text;
    EXPECT_EQ(CoCreateInstance(prjQBYTXT::CLSID_clsPRGTXT, prjQBYTXT::IID__clsPRGTXT, text.ReceiveVoid()), S_OK);
    EXPECT_TRUE(text);
}

INSTANTIATE_TEST_SUITE_P(
    Registry, UnreadableUserFile,
    ::testing::Values(Unreadable{"Link",
                                 [](const fs::path& file, const fs::path& elsewhere) {
                                     std::ofstream(elsewhere) << "Quillby Registry File 1\n";
                                     fs::create_symlink(elsewhere, file);
                                 }},
                      Unreadable{"Fifo", [](const fs::path& file, const fs::path&) { ::mkfifo(file.c_str(), 0600); }},
                      Unreadable{"Folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); }},
                      Unreadable{"NoPermission",
                                 [](const fs::path& file, const fs::path&) {
                                     std::ofstream(file) << "Quillby Registry File 1\n";
                                     fs::permissions(file, fs::perms::none);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The machine-wide file and the merged classes view that class registrations are read through.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

#include "RegistryFixture.h"
#include "platform/registry/RegistryLocations.h"
#include "support/AsNobody.h"

using namespace qby::registry;

namespace {

// The class-server path as seen through HKEY_CLASSES_ROOT. Registrations store it under
// SOFTWARE\\Classes, below either the machine root or the user root.
constexpr const char* kServer = "CLSID\\{3F2A0C11-5B7E-4C1D-9A60-2B7E4D1C0F01}\\InprocServer32";

// Fixture for the machine-wide file and the merged classes view.
class RegistryMachine : public RegistryTest {
protected:
    // Runs `body` as an ordinary user: as it is for anyone else, or, for the superuser, in a
    // child process that has given the test's folder to the user "nobody" and become that user.
    void asUnprivilegedUser(const std::function<void()>& body)
    {
        // Permission bits already apply to an ordinary user, so the body runs in this process.
        if (::geteuid() != 0) {
            body();
            return;
        }
        using programtest::kNobody;
        // Every entry, and then the base folder itself, is handed to "nobody" so the child can
        // change permissions and rewrite files. lchown changes symlinks themselves, not their
        // targets.
        for (const auto& entry : fs::recursive_directory_iterator(base())) {
            ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
        }
        ASSERT_EQ(::chown(base().c_str(), kNobody, kNobody), 0);
        // The child's exit code carries 1 if any check failed. stdio is flushed first because
        // _exit skips flushing, which would drop the child's failure output.
        const int status = programtest::RunAsNobody([&] {
            body();
            std::fflush(nullptr);
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        });
        // Only the child's exit status reaches this process, so every failure in the child shows
        // up here as a single expectation.
        EXPECT_TRUE(programtest::EndedWell(status))
            << "the checks as an ordinary user failed (status " << status << ")";
    }

    // A registration made machine-wide, as an installer running with write access does it.
    void registerMachineWide(const char* library, const char* threading)
    {
        // The default value holds the library path, and ThreadingModel sits beside it in the same
        // key.
        const std::string key = std::string("SOFTWARE\\Classes\\") + kServer;
        ASSERT_EQ(saveString(HKEY_LOCAL_MACHINE, key, nullptr, library), ERROR_SUCCESS);
        ASSERT_EQ(saveString(HKEY_LOCAL_MACHINE, key, "ThreadingModel", threading), ERROR_SUCCESS);
    }
};

TEST_F(RegistryMachine, ClassesAreReadFromTheUserFirstAndThenTheMachine)
{
    registerMachineWide("/usr/lib/quillby/machine.so", "Apartment");
    // Reading through the classes root finds the machine registration and creates no user file.
    EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, ""), "/usr/lib/quillby/machine.so");
    EXPECT_FALSE(fs::exists(userFile()));
    // The machine file is created readable by group and others, writable only by its owner.
    EXPECT_EQ(fs::status(machineFile()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read)
        << "every user reads the machine's registrations";

    ASSERT_EQ(
        saveString(HKEY_CURRENT_USER, std::string("SOFTWARE\\Classes\\") + kServer, nullptr, "/home/user/lib/user.so"),
        ERROR_SUCCESS);
    // The user's default value hides the machine's. A value missing from the user's key, such as
    // ThreadingModel, is taken from the machine's.
    EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, ""), "/home/user/lib/user.so");
    EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, "ThreadingModel"), "Apartment")
        << "a value the user's key lacks comes from the machine";
    EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, "Missing"), std::nullopt);

    HKEY key = 0;
    // A key present in neither file is not found.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "CLSID\\{00000000-0000-0000-0000-000000000000}", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryMachine, ClassesAreWrittenForTheUserUnlessRegisteringMachineWide)
{
    // Without the register-machine switch, a write through the classes root goes under the user's
    // SOFTWARE\\Classes and creates no machine file.
    ASSERT_EQ(saveString(HKEY_CLASSES_ROOT, kServer, nullptr, "/home/user/lib/user.so"), ERROR_SUCCESS);
    EXPECT_FALSE(fs::exists(machineFile()));
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, std::string("SOFTWARE\\Classes\\") + kServer, ""),
              "/home/user/lib/user.so");

    ::setenv("QUILLBY_REGISTER_MACHINE", "1", 1);
    // With the switch set, the write goes to the machine file only, and the user's key gains
    // nothing.
    ASSERT_EQ(saveString(HKEY_CLASSES_ROOT, kServer, "ThreadingModel", "Apartment"), ERROR_SUCCESS);
    EXPECT_EQ(loadString(HKEY_LOCAL_MACHINE, std::string("SOFTWARE\\Classes\\") + kServer, "ThreadingModel"),
              "Apartment");
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, std::string("SOFTWARE\\Classes\\") + kServer, "ThreadingModel"),
              std::nullopt);

    // Unregistering machine-wide leaves the user's registration.
    EXPECT_EQ(RegDeleteTreeA(HKEY_CLASSES_ROOT, "CLSID\\{3F2A0C11-5B7E-4C1D-9A60-2B7E4D1C0F01}"), ERROR_SUCCESS);
    // A deletion while registering machine-wide removes only the machine's tree, so the user's
    // default is still visible.
    EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, "ThreadingModel"), std::nullopt);
    EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, ""), "/home/user/lib/user.so");
    ::unsetenv("QUILLBY_REGISTER_MACHINE");
    // Without the switch, the deletion removes the user's tree, and nothing is left to read.
    EXPECT_EQ(RegDeleteTreeA(HKEY_CLASSES_ROOT, "CLSID\\{3F2A0C11-5B7E-4C1D-9A60-2B7E4D1C0F01}"), ERROR_SUCCESS);
    EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, ""), std::nullopt);
}

TEST_F(RegistryMachine, AValueWrittenThroughAMachineOnlyClassKeyGoesToTheUser)
{
    registerMachineWide("/usr/lib/quillby/machine.so", "Apartment");
    HKEY key = 0;
    // The key exists only machine-wide, yet it opens with full access through the classes root. A
    // value set through it is written for the user and hides the machine's unchanged value.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, kServer, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "ThreadingModel", 0, REG_SZ, reinterpret_cast<const BYTE*>("Both"), 5),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, "ThreadingModel"), "Both");
    EXPECT_EQ(loadString(HKEY_LOCAL_MACHINE, std::string("SOFTWARE\\Classes\\") + kServer, "ThreadingModel"),
              "Apartment");
}

TEST_F(RegistryMachine, TheMachineFileIsReadOnlyWhereItsFolderCannotBeWritten)
{
    registerMachineWide("/usr/lib/quillby/machine.so", "Apartment");
    const std::string installed = readFile(machineFile());

    // The machine file is pointed into a folder that does not exist. Machine writes, direct or
    // through the classes root, are then refused with ERROR_ACCESS_DENIED, and the folder is not
    // created.
    const fs::path elsewhere = base() / "no-such-folder" / "registry.reg";
    ::setenv("QUILLBY_MACHINE_REGISTRY", elsewhere.c_str(), 1);
    EXPECT_EQ(saveString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane", "X", "1"), ERROR_ACCESS_DENIED);
    ::setenv("QUILLBY_REGISTER_MACHINE", "1", 1);
    EXPECT_EQ(saveString(HKEY_CLASSES_ROOT, kServer, "X", "1"), ERROR_ACCESS_DENIED);
    ::unsetenv("QUILLBY_REGISTER_MACHINE");
    EXPECT_FALSE(fs::exists(elsewhere.parent_path()));

    ::setenv("QUILLBY_MACHINE_REGISTRY", machineFile().c_str(), 1);
    // Permission bits do not hold back the superuser: the rest runs as an ordinary user.
    asUnprivilegedUser([&] {
        // A folder with only read and search permission refuses machine writes, while reads
        // through the classes root still work.
        fs::permissions(machineFile().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(saveString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane", "X", "1"), ERROR_ACCESS_DENIED);
        EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, ""), "/usr/lib/quillby/machine.so");
        // A damaged machine file that cannot be kept aside stays as it is, and what parses of it
        // is read.
        fs::permissions(machineFile().parent_path(), fs::perms::owner_all);
        // Write access is restored just long enough to cut three bytes off the file, then removed.
        // The damaged file then cannot be moved aside: it stays byte for byte as written, and its
        // parsable part still yields the library path.
        writeFile(machineFile(), installed.substr(0, installed.size() - 3));
        fs::permissions(machineFile().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kServer, ""), "/usr/lib/quillby/machine.so");
        EXPECT_EQ(readFile(machineFile()), installed.substr(0, installed.size() - 3));
    });
}

TEST_F(RegistryMachine, TheFilesAreWhereTheEnvironmentAndTheInstallationSay)
{
    // SetUp's absolute XDG_CONFIG_HOME puts the user file at <config>/quillby/registry.reg.
    EXPECT_EQ(userRegistryPath(), (base() / "config" / "quillby" / "registry.reg").string());
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    ::setenv("HOME", base().c_str(), 1);
    // A relative XDG_CONFIG_HOME falls back to $HOME/.config.
    EXPECT_EQ(userRegistryPath(), (base() / ".config" / "quillby" / "registry.reg").string())
        << "a relative XDG_CONFIG_HOME is ignored";
    ::setenv("HOME", home.c_str(), 1);

    // The machine-file variable, when set, is the machine path.
    EXPECT_EQ(machineRegistryPath(), machineFile().string());
    ::unsetenv("QUILLBY_MACHINE_REGISTRY");
    // Without the variable, the path is taken from the running executable: two folders up, then
    // share/quillby/registry.reg.
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(machineRegistryPath(),
              (executable.parent_path().parent_path() / "share" / "quillby" / "registry.reg").string());
    // Each example maps an installed program's location to the share folder of its prefix;
    // "/bin/quillby" gives "/share/quillby/registry.reg".
    EXPECT_EQ(machineRegistryPathFor("/usr/lib/quillby/quillby"), "/usr/share/quillby/registry.reg")
        << "an installed program finds its prefix's file";
    EXPECT_EQ(machineRegistryPathFor("/opt/q/lib/quillby/quillby"), "/opt/q/share/quillby/registry.reg");
    EXPECT_EQ(machineRegistryPathFor("/bin/quillby"), "/share/quillby/registry.reg");
}

}  // namespace

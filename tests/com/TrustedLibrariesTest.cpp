// Which registrations a class is created from: a registry file or a library that someone other
// than the user and the superuser could have written or put in place is not believed, and a
// user's registration that cannot be used gives way to the machine-wide one.
#include "langtext/prjQBYTXT.h"
#include "platform/com/Creation.h"
#include "support/AsNobody.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr CLSID kFixtureClass = GuidLiteral("{5D2C7A90-3E14-4B8F-9C06-A1E27F4B3D58}");
const fs::path kRefusingLibrary = fs::path(QBY_FIXTURE_DIR) / "libqbyfixture_RefusingLibrary.so";
const fs::path kLangtext = fs::path(QBY_BUILD_DIR) / "langtext" / "liblangtext.so";
using programtest::kNobody;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class TrustedLibraries : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int counter = 0;
        base_ = fs::temp_directory_path() /
                ("quillby-trust-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(base_);
        fs::create_directories(base_ / "config" / "quillby");
        fs::create_directories(base_ / "machine");
        fs::create_directories(base_ / "lib");
        fs::permissions(base_, fs::perms(0755));
        const char* configHome = std::getenv("XDG_CONFIG_HOME");
        savedConfigHome_ = configHome ? configHome : "";
        ::setenv("XDG_CONFIG_HOME", (base_ / "config").c_str(), 1);
        ::setenv("QUILLBY_MACHINE_REGISTRY", machineFile().c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("XDG_CONFIG_HOME", savedConfigHome_.c_str(), 1);
        ::unsetenv("QUILLBY_MACHINE_REGISTRY");
        std::error_code ignored;
        fs::remove_all(base_, ignored);
    }

    fs::path base() const { return base_; }
    fs::path userFile() const { return base_ / "config" / "quillby" / "registry.reg"; }
    fs::path machineFile() const { return base_ / "machine" / "registry.reg"; }

    // A copy of `original` of its own name in `folder`: a library this process has not loaded.
    static fs::path CopyOf(const fs::path& original, const fs::path& folder, const std::string& name)
    {
        const fs::path copy = folder / (name + ".so");
        fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms(0755));
        return copy;
    }
    fs::path Library(const std::string& name) const { return CopyOf(kRefusingLibrary, base_ / "lib", name); }

    // A hand-written registry file registering `clsid` in `library` under `root`.
    static void Register(const fs::path& file, const char* root, const CLSID& clsid, const fs::path& library)
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << "Quillby Registry File 1\n\n[" << root << "\\SOFTWARE\\Classes\\CLSID\\" << GuidToString(clsid)
            << "\\InprocServer32]\n@=\"" << library.string() << "\"\n";
        fs::permissions(file, fs::perms(0644));
    }
    void RegisterMachineWide(const fs::path& library, const CLSID& clsid = kFixtureClass) const
    {
        Register(machineFile(), "HKEY_LOCAL_MACHINE", clsid, library);
    }
    void RegisterForTheUser(const fs::path& library, const CLSID& clsid = kFixtureClass) const
    {
        Register(userFile(), "HKEY_CURRENT_USER", clsid, library);
    }

    // CLASS_E_CLASSNOTAVAILABLE: the fixture library was loaded and asked; REGDB_E_CLASSNOTREG:
    // no registration was believed.
    static HRESULT CreateFixture()
    {
        ComPtr<IUnknown> object;
        return CoCreateInstance(kFixtureClass, IUnknown::InterfaceId, object.ReceiveVoid());
    }
    static bool Loaded(const fs::path& library)
    {
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle != nullptr)
            dlclose(handle);
        return handle != nullptr;
    }

private:
    fs::path base_;
    std::string savedConfigHome_;
};

// The superuser's own group, or an ordinary user's, is a private one where it carries the user's
// name and nobody else's.
bool HasPrivateGroup()
{
    const passwd* user = ::getpwuid(::geteuid());
    const group* own = user ? ::getgrgid(user->pw_gid) : nullptr;
    return own && std::string(own->gr_name) == user->pw_name && (own->gr_mem == nullptr || *own->gr_mem == nullptr);
}

TEST_F(TrustedLibraries, WriteBitsForOthersOnTheFileItsFoldersOrTheLibraryMakeThemUnbelieved)
{
    const fs::path other = Library("other-writable");
    RegisterMachineWide(other);
    fs::permissions(machineFile(), fs::perms(0646));
    EXPECT_EQ(CreateFixture(), REGDB_E_CLASSNOTREG) << "a registry file others may write";
    fs::permissions(machineFile(), fs::perms(0644));
    fs::permissions(machineFile().parent_path(), fs::perms(0777));
    EXPECT_EQ(CreateFixture(), REGDB_E_CLASSNOTREG) << "in a folder others may write";
    fs::permissions(machineFile().parent_path(), fs::perms(0755));
    fs::permissions(other, fs::perms(0757));
    EXPECT_EQ(CreateFixture(), REGDB_E_CLASSNOTREG) << "a library others may write";
    fs::permissions(other, fs::perms(0755));
    fs::permissions(base() / "lib", fs::perms(0777));
    EXPECT_EQ(CreateFixture(), REGDB_E_CLASSNOTREG) << "a library in a folder others may write";
    EXPECT_FALSE(Loaded(other));

    // A folder of the superuser's with the sticky bit (as /tmp): only an entry's owner may
    // replace that entry. And a group write bit for the owner's private group (umask 002).
    fs::permissions(base() / "lib", fs::perms(0755));
    if (::geteuid() == 0)
        fs::permissions(machineFile().parent_path(), fs::perms(01777));
    if (HasPrivateGroup())
        fs::permissions(other, fs::perms(0775));
    EXPECT_EQ(CreateFixture(), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_TRUE(Loaded(other));
}

// A copy of the program under a folder everyone may write, run by the superuser, reads the
// machine-wide file beside it: a user planting that file and a library of their own there must
// not get their code into the superuser's process.
TEST_F(TrustedLibraries, AFileOrLibraryPlantedByAnotherUserIsNotBelieved)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of another user are made by the superuser";
    const fs::path planted = base() / "planted";
    fs::create_directory(planted);
    ASSERT_EQ(::chown(planted.c_str(), kNobody, kNobody), 0);
    const fs::path library = planted / "planted.so";
    const fs::path file = planted / "registry.reg";
    const int status = programtest::RunAsNobody([&] {
        CopyOf(kRefusingLibrary, planted, "planted");
        Register(file, "HKEY_LOCAL_MACHINE", kFixtureClass, library);
    });
    ASSERT_TRUE(programtest::EndedWell(status)) << "nobody could not plant the files";
    ::setenv("QUILLBY_MACHINE_REGISTRY", file.c_str(), 1);

    EXPECT_EQ(CreateFixture(), REGDB_E_CLASSNOTREG) << "everything nobody's";
    ASSERT_EQ(::chown(planted.c_str(), 0, 0), 0);
    EXPECT_EQ(CreateFixture(), REGDB_E_CLASSNOTREG) << "the registry file still nobody's";
    ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
    EXPECT_EQ(CreateFixture(), REGDB_E_CLASSNOTREG) << "the library still nobody's";
    const group* nogroup = ::getgrgid(kNobody);
    if (nogroup != nullptr) {
        ASSERT_EQ(::chown(library.c_str(), 0, kNobody), 0);
        fs::permissions(library, fs::perms(0775));
        EXPECT_EQ(CreateFixture(), REGDB_E_CLASSNOTREG) << "the library writable by a group of others";
    }
    EXPECT_FALSE(Loaded(library));

    ASSERT_EQ(::chown(library.c_str(), 0, 0), 0);
    fs::permissions(library, fs::perms(0755));
    EXPECT_EQ(CreateFixture(), CLASS_E_CLASSNOTAVAILABLE) << "everything the superuser's";
}

// A build tree's registration stays in the user's file after the tree is gone, or names what
// cannot be loaded: the class is then created from the machine-wide registration, and the user's
// file is left as it is.
TEST_F(TrustedLibraries, AUserRegistrationThatCannotBeUsedGivesWayToTheMachineWideOne)
{
    auto createText = [] {
        ComPtr<prjQBYTXT::_clsPRGTXT> text;
        return CoCreateInstance(prjQBYTXT::CLSID_clsPRGTXT, prjQBYTXT::IID__clsPRGTXT, text.ReceiveVoid());
    };
    const fs::path fifo = base() / "lib" / "fifo.so";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path untrusted = CopyOf(kLangtext, base() / "lib", "langtext-copy");
    fs::permissions(untrusted, fs::perms(0757));

    RegisterMachineWide(kLangtext, prjQBYTXT::CLSID_clsPRGTXT);
    for (const fs::path& unusable : {base() / "build" / "gone.so", fifo, untrusted}) {
        RegisterForTheUser(unusable, prjQBYTXT::CLSID_clsPRGTXT);
        const std::string before = ReadAll(userFile());
        EXPECT_EQ(createText(), S_OK) << unusable;
        EXPECT_EQ(ReadAll(userFile()), before);
    }
    EXPECT_FALSE(Loaded(untrusted));

    // Without the machine-wide registration the first failure is answered.
    fs::remove(machineFile());
    RegisterForTheUser(base() / "build" / "gone.so", prjQBYTXT::CLSID_clsPRGTXT);
    EXPECT_EQ(createText(), CO_E_DLLNOTFOUND);
    RegisterForTheUser(untrusted, prjQBYTXT::CLSID_clsPRGTXT);
    EXPECT_EQ(createText(), REGDB_E_CLASSNOTREG);
}

}  // namespace

/*
 * Tests creating objects by class id from registered shared libraries. Each Creation test starts
 * from an empty HKEY_CURRENT_USER\SOFTWARE, registers the fixture class at a chosen path, and
 * checks the HRESULT that CoCreateInstance gives: for an unregistered class, a missing, relative,
 * non-library or special file, a library with no entry point, a factory that refuses the class,
 * and an interface the object lacks. Other tests check prefetching and library registration.
 */
#include "langtext/prjQBYTXT.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Creation.h"
#include "platform/com/Registration.h"
#include "platform/registry/Registry.h"
#include "platform/threads/BackgroundWork.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr CLSID kFixtureClass = GuidLiteral("{3C5E0D7A-9B41-4F06-A2C8-71D4E9B05F13}");
constexpr GUID kFixtureLibrary = GuidLiteral("{8E2A6F14-0C3B-4D97-B5E1-24F9C7A3D680}");
// Directory of the fixture libraries, set by the build.
const std::string kFixtureDir = QBY_FIXTURE_DIR;
const std::string kLangtext = std::string(QBY_BUILD_DIR) + "/langtext/liblangtext.so";

// Registers class `clsid` as living in the library at `path`.
void RegisterClassAt(const CLSID& clsid, const std::string& path)
{
    const ClassRegistration classes[] = {{clsid, "clsFIXTURE"}};
    ServerRegistration server{{kFixtureLibrary, "prjFIXTURE", "1.0", "Fixture"}, {}, classes};
    // An ASSERT failure inside a void helper returns only from the helper; the calling test goes
    // on.
    ASSERT_EQ(RegisterServer(server, path), S_OK);
}

HRESULT CreateFixture(const CLSID& clsid = kFixtureClass, const IID& iid = IUnknown::InterfaceId)
{
    ComPtr<IUnknown> object;
    HRESULT result = CoCreateInstance(clsid, iid, object.ReceiveVoid());
    // Success and a non-null object must always come together.
    EXPECT_EQ(SUCCEEDED(result), static_cast<bool>(object));
    return result;
}

class Creation : public ::testing::Test {
protected:
    // Clears the registrations of earlier tests, so each test sees only its own.
    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, "SOFTWARE"); }
};

}  // namespace

TEST_F(Creation, UnknownClassIsNotRegistered)
{
    EXPECT_EQ(CreateFixture(), REGDB_E_CLASSNOTREG);
}

TEST_F(Creation, LibraryThatDoesNotExistCannotBeLoaded)
{
    RegisterClassAt(kFixtureClass, kFixtureDir + "/libnothing-here.so");
    EXPECT_EQ(CreateFixture(), CO_E_DLLNOTFOUND);
}

TEST_F(Creation, FileThatIsNotALibraryCannotBeLoaded)
{
    // The process id in the name keeps runs that happen at the same time from using the same file.
    std::string path = kFixtureDir + "/not-a-library-" + std::to_string(getpid()) + ".so";
    std::ofstream(path) << "plain text\n";
    RegisterClassAt(kFixtureClass, path);
    EXPECT_EQ(CreateFixture(), CO_E_DLLNOTFOUND);
    std::remove(path.c_str());
}

TEST_F(Creation, RelativeLibraryPathIsNotSearchedFor)
{
    // A bare file name is refused even though a library of that name exists in the build, because
    // no search is made for it.
    RegisterClassAt(kFixtureClass, "liblangtext.so");
    EXPECT_EQ(CreateFixture(), CO_E_DLLNOTFOUND);
}

// A FIFO would block the loader, with its lock held, until someone writes to it; a device might
// feel the open. Neither is opened, neither by a prefetch on a worker nor by the creation.
TEST_F(Creation, LibraryPathNamingAFifoOrADeviceIsNotOpened)
{
    const std::string fifo = kFixtureDir + "/fifo-" + std::to_string(getpid()) + ".so";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        RegisterClassAt(kFixtureClass, path);
        PrefetchClassLibrary(kFixtureClass);
        // Waits until the prefetch on the worker has finished, so creation never runs alongside
        // it.
        qby::detail::WaitForBackgroundWork();
        EXPECT_EQ(CreateFixture(), CO_E_DLLNOTFOUND) << path;
    }
    std::remove(fifo.c_str());
}

TEST_F(Creation, LibraryWithoutDllGetClassObject)
{
    RegisterClassAt(kFixtureClass, kFixtureDir + "/libqbyfixture_NoEntryPoints.so");
    EXPECT_EQ(CreateFixture(), CO_E_ERRORINDLL);
}

TEST_F(Creation, LibraryThatRefusesTheClass)
{
    RegisterClassAt(kFixtureClass, kFixtureDir + "/libqbyfixture_RefusingLibrary.so");
    EXPECT_EQ(CreateFixture(), CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(Creation, APrefetchedLibraryIsLoadedBeforeItsClassIsCreatedAndAnswersAsBefore)
{
    const std::string path = kFixtureDir + "/libqbyfixture_RefusingLibrary.so";
    RegisterClassAt(kFixtureClass, path);
    // With RTLD_NOLOAD, dlopen returns a handle only for a library that is already loaded. Null
    // here and non-null after the prefetch shows the prefetch loaded it; dlclose releases the
    // extra reference.
    ASSERT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    PrefetchClassLibrary(kFixtureClass);
    qby::detail::WaitForBackgroundWork();
    void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(loaded, nullptr);
    if (loaded != nullptr)
        dlclose(loaded);
    EXPECT_EQ(CreateFixture(), CLASS_E_CLASSNOTAVAILABLE);

    // A class whose library is missing: nothing is loaded, and creating it says why.
    RegisterClassAt(kFixtureClass, kFixtureDir + "/libnothing-here.so");
    PrefetchClassLibrary(kFixtureClass);
    qby::detail::WaitForBackgroundWork();
    EXPECT_EQ(CreateFixture(), CO_E_DLLNOTFOUND);
}

TEST_F(Creation, ObjectWithoutTheInterfaceAskedFor)
{
    RegisterClassAt(prjQBYTXT::CLSID_clsPRGTXT, kLangtext);
    // The object exists but lacks IClassFactory, so creation gives E_NOINTERFACE, while its own
    // interface succeeds.
    EXPECT_EQ(CreateFixture(prjQBYTXT::CLSID_clsPRGTXT, IClassFactory::InterfaceId), E_NOINTERFACE);
    EXPECT_EQ(CreateFixture(prjQBYTXT::CLSID_clsPRGTXT, prjQBYTXT::IID__clsPRGTXT), S_OK);
}

TEST(Registration, LibraryPathOfAFunctionIsItsLibrarysAbsolutePath)
{
    // GuidToString lives in the platform library, so its address should resolve to that library's
    // absolute, readable path.
    std::string path = LibraryPathOf(reinterpret_cast<const void*>(&GuidToString));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_NE(path.find("libqbyplatform.so"), std::string::npos);
    EXPECT_EQ(access(path.c_str(), R_OK), 0);
}

TEST(Registration, EmptyLibraryPathIsRefused)
{
    const ClassRegistration classes[] = {{kFixtureClass, "clsFIXTURE"}};
    ServerRegistration server{{kFixtureLibrary, "prjFIXTURE", "1.0", "Fixture"}, {}, classes};
    // Registering with an empty library path must fail with SELFREG_E_CLASS.
    EXPECT_EQ(RegisterServer(server, ""), SELFREG_E_CLASS);
}

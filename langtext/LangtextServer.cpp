// The four entry points of Langtext and what it registers.
#include "langtext/LangtextServer.h"

#include "langtext/clsPRGTXT.h"
#include "platform/com/InProcessServer.h"

using namespace prjQBYTXT;

namespace {

// The one interface the server registers, under the name "_clsPRGTXT".
constexpr InterfaceRegistration kInterfaces[] = {{IID__clsPRGTXT, "_clsPRGTXT"}};
constexpr ClassRegistration kClasses[] = {
    {CLSID_clsPRGTXT, "clsPRGTXT", false, &GetClassFactory<clsPRGTXT, LangtextUsage>}};
// The server is given the same usage function that the class factory above is given.
constexpr InProcessServer kServer{
    {{LIBID_prjQBYTXT, "prjQBYTXT", kTypeLibraryVersion, "Langtext"}, kInterfaces, kClasses}, LangtextUsage};

}  // namespace

ServerUsage& LangtextUsage()
{
    // A function-local static is made on first use, so it exists before any clsPRGTXT constructor
    // calls Up, whatever order other files' statics start in.
    static ServerUsage usage;
    return usage;
}

QBY_SERVER_ENTRY_POINTS(kServer)

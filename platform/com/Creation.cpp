#include "platform/com/Creation.h"

#include "platform/com/ClassFactory.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/EntryPoints.h"

#include "platform/registry/FileTrust.h"
#include "platform/threads/BackgroundWork.h"

#include <dlfcn.h>
#include <map>
#include <mutex>
#include <optional>

namespace {

// Libraries stay loaded for the whole run: objects and factories they made may live that long.
struct LoadedLibraries {
    std::mutex lock;
    std::map<std::string, void*> byPath;  // by the path a registration names
};

LoadedLibraries& Libraries()
{
    static auto* libraries = new LoadedLibraries;  // never destroyed: objects may outlive exit order
    return *libraries;
}

// The library a registration names, loaded once: only an absolute path (a bare name would be
// searched for along the library path) to a regular file that passes the trust checks, loaded
// from where it really lies. Null, and why in `failure`, when it cannot be used.
void* LoadRegisteredLibrary(const std::string& path, HRESULT* failure)
{
    LoadedLibraries& libraries = Libraries();
    std::lock_guard guard(libraries.lock);
    auto found = libraries.byPath.find(path);
    if (found != libraries.byPath.end())
        return found->second;
    *failure = CO_E_DLLNOTFOUND;
    if (path.empty() || path.front() != '/')
        return nullptr;
    const qby::registry::TrustedFile file = qby::registry::TrustedFile::open(path, true);
    if (file.trust() == qby::registry::Trust::Untrusted)
        *failure = REGDB_E_CLASSNOTREG;
    if (file.trust() != qby::registry::Trust::Trusted)
        return nullptr;
    void* handle = dlopen(file.location().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle)
        libraries.byPath.emplace(path, handle);
    return handle;
}

// The library of class `clsid`: the user's registration first, then the machine-wide one. A
// registration whose library is missing, not a regular file, not trusted or not loadable stands
// as no registration, so that the other one is tried; `failure` tells why the first one tried
// failed when neither serves.
void* LoadClassLibrary(const CLSID& clsid, HRESULT* failure)
{
    *failure = REGDB_E_CLASSNOTREG;
    const std::string key = "SOFTWARE\\Classes\\CLSID\\" + GuidToString(clsid) + "\\InprocServer32";
    bool tried = false;
    std::optional<std::string> previous;
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        std::optional<std::string> path = ReadRegistryString(root, key, "");
        if (!path || path->empty() || path == previous)
            continue;
        previous = path;
        HRESULT why = S_OK;
        if (void* library = LoadRegisteredLibrary(*path, &why))
            return library;
        if (!tried)
            *failure = why;
        tried = true;
    }
    return nullptr;
}

}  // namespace

void PrefetchClassLibrary(const CLSID& clsid)
{
    // In a forked child (no workers) the library is simply loaded when the class is created.
    qby::detail::RunInBackground([clsid] {
        HRESULT ignored = S_OK;
        LoadClassLibrary(clsid, &ignored);
    });
}

HRESULT ClassLibraryPath(const CLSID& clsid, std::string* path)
{
    std::optional<std::string> found = ReadClassString("CLSID\\" + GuidToString(clsid) + "\\InprocServer32", "");
    if (!found || found->empty())
        return REGDB_E_CLASSNOTREG;
    *path = *found;
    return S_OK;
}

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    HRESULT failure = S_OK;
    void* library = LoadClassLibrary(clsid, &failure);
    if (!library)
        return failure;
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(library, "DllGetClassObject"));
    if (!getClassObject)
        return CO_E_ERRORINDLL;
    return getClassObject(clsid, iid, object);
}

HRESULT CoCreateInstance(const CLSID& clsid, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    ComPtr<IClassFactory> factory;
    HRESULT status = CoGetClassObject(clsid, IClassFactory::InterfaceId, factory.ReceiveVoid());
    if (FAILED(status))
        return status;
    if (!factory)
        return E_UNEXPECTED;
    return factory->CreateInstance(nullptr, iid, object);
}

/*
 * The entry points through which COM loads this module, gets a class factory and asks whether it
 * may unload. DllGetClassObject looks the class up in g_classes and returns a ClassFactory for it,
 * whose CreateInstance calls the entry's create function. The counters of objects and locks are
 * shared by the whole module, and DllCanUnloadNow agrees to unloading only when both are zero.
 */
#include "platform/office/ServerModule.h"

#include "platform/border/CallBorder.h"
#include "platform/office/ExcelObjects.h"
#include "platform/office/ServerClasses.h"
#include "platform/office/WordObjects.h"

#include <atomic>

namespace office
{

namespace
{

// Set when the process attaches; registration uses it to find this module's own path.
HMODULE g_module = nullptr;
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

// {EAA820ED-DD3E-408A-A8F6-00C69C19B9CA}
constexpr CLSID kSpreadsheetClass = {0xeaa820ed, 0xdd3e, 0x408a, {0xa8, 0xf6, 0x00, 0xc6, 0x9c, 0x19, 0xb9, 0xca}};
// {66F65E1F-21AB-417F-804F-836291EC6346}
constexpr CLSID kDocumentClass = {0x66f65e1f, 0x21ab, 0x417f, {0x80, 0x4f, 0x83, 0x62, 0x91, 0xec, 0x63, 0x46}};

// Gives each application class a plain function with the signature that ServerClass::create needs.
template <class Application>
AutomationObject* Create()
{
    return new Application();
}

// Adding an entry here is enough to have a class both created and registered, as both walk this
// table.
const ServerClass g_classes[] = {
    {kSpreadsheetClass, L"Excel.Application", L"Spreadsheet automation stand-in", &Create<ExcelApplication>},
    {kDocumentClass, L"Word.Application", L"Document automation stand-in", &Create<WordApplication>},
};

class ClassFactory final : public IClassFactory
{
public:
    // A factory counts as an object, so the module stays loaded while a client holds one.
    explicit ClassFactory(const ServerClass& serverClass) : m_class(serverClass) { ObjectCreated(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IClassFactory)
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The new count is kept in a local, because the member is gone once the object has deleted
        // itself.
        const ULONG references = --m_references;
        if (references == 0)
            delete this;
        return references;
    }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        return CallBorder(E_OUTOFMEMORY,
                          [&]() -> HRESULT
                          {
                              if (object == nullptr)
                                  return E_POINTER;
                              *object = nullptr;
                              if (outer != nullptr)
                                  return CLASS_E_NOAGGREGATION;
                              AutomationObject* created = m_class.create();
                              const HRESULT result = created->QueryInterface(iid, object);
                              // Drops the creator's reference. After a successful QueryInterface
                              // the client's own remains; after a refusal the object goes away
                              // here.
                              created->Release();
                              return result;
                          });
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        // The qualification is needed: the plain name would find this method and call it again
        // without end.
        office::LockServer(lock != FALSE);
        return S_OK;
    }

private:
    // Private, so a factory can end only through Release.
    ~ClassFactory() { ObjectDestroyed(); }

    // Refers to an entry of g_classes, which is static and so outlives every factory.
    const ServerClass& m_class;
    std::atomic<ULONG> m_references{1};
};

}  // namespace

std::span<const ServerClass> ServerClasses()
{
    return g_classes;
}

HMODULE ServerModule()
{
    return g_module;
}

void ObjectCreated()
{
    ++g_objects;
}

void ObjectDestroyed()
{
    --g_objects;
}

void LockServer(bool lock)
{
    lock ? ++g_locks : --g_locks;
}

bool ServerInUse()
{
    return g_objects != 0 || g_locks != 0;
}

}  // namespace office

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    // The module needs no notice of threads starting and ending, so those calls are switched off.
    if (reason == DLL_PROCESS_ATTACH)
    {
        office::g_module = instance;
        ::DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, LPVOID* object)
{
    return CallBorder(E_OUTOFMEMORY,
                      [&]() -> HRESULT
                      {
                          if (object == nullptr)
                              return E_POINTER;
                          *object = nullptr;
                          for (const office::ServerClass& serverClass : office::ServerClasses())
                          {
                              if (serverClass.classId != classId)
                                  continue;
                              // Starts with one reference, which the Release below gives back; if
                              // the interface is refused, that Release destroys the factory.
                              auto* factory = new office::ClassFactory(serverClass);
                              const HRESULT result = factory->QueryInterface(iid, object);
                              factory->Release();
                              return result;
                          }
                          return CLASS_E_CLASSNOTAVAILABLE;
                      });
}

STDAPI DllCanUnloadNow()
{
    // S_FALSE is the answer that keeps the module loaded.
    return office::ServerInUse() ? S_FALSE : S_OK;
}

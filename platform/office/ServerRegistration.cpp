// Self-registration of the stand-in: the two programmatic ids, their classes and this module as
// their in-process server. Where the real applications are registered, their ids are left alone.
#include "platform/border/CallBorder.h"
#include "platform/office/ServerClasses.h"
#include "platform/office/ServerModule.h"

#include <olectl.h>

#include <string>

namespace
{

// Keys are built from this prefix under HKEY_LOCAL_MACHINE, so registration is for all users and
// needs the right to write there.
const std::wstring kClasses = L"Software\\Classes\\";

// The text is 38 characters with its braces and hyphens, so the buffer holds it and the
// terminating null.
std::wstring ClassIdText(const CLSID& classId)
{
    wchar_t text[40] = {};
    ::StringFromGUID2(classId, text, static_cast<int>(std::size(text)));
    return text;
}

// Creates the key if it does not exist yet, along with any missing parents. A null name sets the
// key's default value, which is where COM looks for most of these entries.
bool SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value)
{
    HKEY handle = nullptr;
    if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size is in bytes and includes the terminating null, as REG_SZ requires.
    const LSTATUS status = ::RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

// The class the programmatic id names now; empty when it names none.
std::wstring RegisteredClass(const wchar_t* progId)
{
    wchar_t text[64] = {};
    // Also in bytes; the last character of the zeroed buffer is held back, so the text is
    // terminated in any case.
    DWORD size = sizeof(text) - sizeof(wchar_t);
    const std::wstring key = kClasses + progId + L"\\CLSID";
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return {};
    return text;
}

// False both when the id is free and when it already names our class, so registering again is
// allowed. Case is ignored because the hexadecimal digits may be written either way.
bool IsOtherClass(const office::ServerClass& serverClass)
{
    const std::wstring registered = RegisteredClass(serverClass.progId);
    return !registered.empty() && _wcsicmp(registered.c_str(), ClassIdText(serverClass.classId).c_str()) != 0;
}

std::wstring ModulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;)
    {
        // A path that does not fit is cut off and the buffer's full size returned, so only a
        // smaller length proves the path complete. Otherwise the buffer doubles, from 260 to 520
        // to 1040 characters, and the call is repeated.
        const DWORD length = ::GetModuleFileNameW(office::ServerModule(), path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size())
            return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

// Writes the id's link to the class, then the class with its link back and its server. The chain
// stops at the first value that cannot be written, and those written before it stay.
bool Register(const office::ServerClass& serverClass, const std::wstring& modulePath)
{
    const std::wstring classId = ClassIdText(serverClass.classId);
    const std::wstring progIdKey = kClasses + serverClass.progId;
    const std::wstring classKey = kClasses + L"CLSID\\" + classId;
    // the apartment of whoever creates it: the objects take one call at a time themselves
    return SetValue(progIdKey, nullptr, serverClass.description) &&
           SetValue(progIdKey + L"\\CLSID", nullptr, classId) && SetValue(classKey, nullptr, serverClass.description) &&
           SetValue(classKey + L"\\ProgID", nullptr, serverClass.progId) &&
           SetValue(classKey + L"\\InprocServer32", nullptr, modulePath) &&
           SetValue(classKey + L"\\InprocServer32", L"ThreadingModel", L"Both");
}

void Unregister(const office::ServerClass& serverClass)
{
    // Must be asked before anything is deleted, since the answer is read from the id's own key. An
    // id that now names another class is kept, while our class key is removed either way.
    if (!IsOtherClass(serverClass))
        ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, (kClasses + serverClass.progId).c_str());
    ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, (kClasses + L"CLSID\\" + ClassIdText(serverClass.classId)).c_str());
}

}  // namespace

STDAPI DllRegisterServer()
{
    return CallBorder(SELFREG_E_CLASS,
                      []() -> HRESULT
                      {
                          const std::wstring modulePath = ModulePath();
                          HRESULT result = modulePath.empty() ? SELFREG_E_CLASS : S_OK;
                          for (const office::ServerClass& serverClass : office::ServerClasses())
                          {
                              // An id held by another class is not written to, yet still makes the
                              // result a failure. The loop goes on, so one class can be registered
                              // even when the other is not.
                              if (IsOtherClass(serverClass) || !Register(serverClass, modulePath))
                                  result = SELFREG_E_CLASS;
                          }
                          return result;
                      });
}

STDAPI DllUnregisterServer()
{
    return CallBorder(SELFREG_E_CLASS,
                      []() -> HRESULT
                      {
                          // The outcome of the deletions is not examined, so keys that are already
                          // gone do not turn this into a failure.
                          for (const office::ServerClass& serverClass : office::ServerClasses())
                              Unregister(serverClass);
                          return S_OK;
                      });
}

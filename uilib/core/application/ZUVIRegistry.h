#pragma once
// The library's only way into the registry: one open key at a time, typed values, and archived
// collections and objects stored as REG_BINARY values. State savers take the object from a
// CZUVIRegistryProvider on the stack: read-only for loading, writable for saving.
//
// Stored values are user-writable, so every reader treats them as untrusted: a value of the wrong
// size or a malformed archive reads as FALSE with the output left as it was, and an archived
// object is created only when its stored class derives from the class the caller expects.

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcGeometry.h"
#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"

#include <functional>

class CArchive;
class CByteArray;
class CDWordArray;
class CObList;
class CStringArray;
class CStringList;
class CWordArray;

class CZUVIRegistry : public CObject
{
    DECLARE_DYNCREATE(CZUVIRegistry)
public:
    CZUVIRegistry();
    CZUVIRegistry(BOOL bAdmin, BOOL bReadOnly);
    ~CZUVIRegistry() override;

    // Append the names of the current key's values or sub-keys; FALSE, with nothing appended, when
    // there are none or they cannot all be read.
    virtual BOOL ReadValueNames(CStringArray& names);
    virtual BOOL KeyExists(LPCTSTR lpszPath);
    virtual BOOL ValueExists(LPCTSTR lpszName);
    virtual BOOL CreateKey(LPCTSTR lpszPath);
    virtual BOOL OpenKey(LPCTSTR lpszPath);
    virtual void CloseKey();
    virtual BOOL DeleteValue(LPCTSTR lpszName);
    virtual BOOL DeleteKeyTree(LPCTSTR lpszPath, BOOL bAdmin = FALSE);
    // Copies the key at one path below the root, with its values and sub-keys, to the other path,
    // made when it is not there; what the copy does not replace stays.
    virtual BOOL CopyKeyTree(LPCTSTR lpszFromPath, LPCTSTR lpszToPath);

    virtual BOOL WriteObjectPointer(LPCTSTR lpszName, const CObject* pObject);
    virtual BOOL WriteObject(LPCTSTR lpszName, CObject& object);
    virtual BOOL WriteObList(LPCTSTR lpszName, CObList& list);
    virtual BOOL WriteBinary(LPCTSTR lpszName, const BYTE* pData, UINT nBytes);
    virtual BOOL WritePairAsArray(LPCTSTR lpszName, const POINT& point);
    virtual BOOL WriteRect(LPCTSTR lpszName, const RECT& rect);
    virtual BOOL WriteWordArray(LPCTSTR lpszName, const CWordArray& array);
    virtual BOOL WriteByteArray(LPCTSTR lpszName, CByteArray& array);
    virtual BOOL WriteDWordArray(LPCTSTR lpszName, CDWordArray& array);
    virtual BOOL WriteStringArray(LPCTSTR lpszName, CStringArray& array);
    virtual BOOL WriteStringList(LPCTSTR lpszName, CStringList& list);
    virtual BOOL WriteString(LPCTSTR lpszName, LPCTSTR lpszText);
    virtual BOOL WritePair(LPCTSTR lpszName, const POINT& point);
    virtual BOOL WritePair(LPCTSTR lpszName, const SIZE& size);
    virtual BOOL WriteInt(LPCTSTR lpszName, int value);
    virtual BOOL WriteDWord(LPCTSTR lpszName, DWORD value);

    // The most bytes a value read whole (text, raw bytes, archives) may have; its size is asked
    // first and a larger one is not read, nor written, so that whatever is stored can be loaded.
    // No reader keeps more: the longest, a tile view's arrangement, fits hundreds of tiles in it,
    // and one of that size loads well under a second. Refusals leave ERROR_MORE_DATA as the result.
    static constexpr DWORD MaxValueBytes = CWinApp::MaxProfileValueBytes;
    // The longest value or key name read, in characters: the registry's own limit for value names.
    static constexpr DWORD MaxNameLength = 16383;

    // Re-creates a stored object; its class must be pExpectedClass or derive from it. The caller
    // owns the object; pObject is left as it was when the read fails.
    virtual BOOL ReadObjectPointer(LPCTSTR lpszName, CObject*& pObject, const CRuntimeClass* pExpectedClass);
    virtual BOOL ReadObject(LPCTSTR lpszName, CObject& object);
    // Empties the list (deleting its objects), then reads objects that are each of pElementClass or
    // derived from it; on failure the list is left empty.
    virtual BOOL ReadObList(LPCTSTR lpszName, CObList& list, const CRuntimeClass* pElementClass);
    // The raw bytes in a new[] buffer that the caller frees with delete[]; a value of 0 bytes gives
    // TRUE with no buffer.
    virtual BOOL ReadBinary(LPCTSTR lpszName, BYTE*& pData, UINT& nBytes);
    virtual BOOL ReadRect(LPCTSTR lpszName, RECT& rect);
    virtual BOOL ReadPairFromArray(LPCTSTR lpszName, POINT& point);
    virtual BOOL ReadByteArray(LPCTSTR lpszName, CByteArray& array);
    virtual BOOL ReadWordArray(LPCTSTR lpszName, CWordArray& array);
    virtual BOOL ReadDWordArray(LPCTSTR lpszName, CDWordArray& array);
    virtual BOOL ReadStringArray(LPCTSTR lpszName, CStringArray& array);
    virtual BOOL ReadStringList(LPCTSTR lpszName, CStringList& list);
    // The text up to its first NUL or the end of the stored data; emptied when there is none.
    virtual BOOL ReadString(LPCTSTR lpszName, CString& text);
    virtual BOOL ReadPair(LPCTSTR lpszName, POINT& point);
    virtual BOOL ReadPair(LPCTSTR lpszName, SIZE& size);
    virtual BOOL ReadInt(LPCTSTR lpszName, int& value);
    virtual BOOL ReadDWord(LPCTSTR lpszName, DWORD& value);
    virtual BOOL ReadKeyNames(CStringArray& names);

    // Archive-backed values: the writer or reader runs over a memory file; framework exceptions
    // (memory, archive, file) end the operation with FALSE. The reader is told the value's size.
    BOOL WriteArchived(LPCTSTR lpszName, UINT nGrowBytes, const std::function<void(CArchive&)>& write);
    BOOL ReadArchived(LPCTSTR lpszName, const std::function<BOOL(CArchive&, UINT)>& read);

    BOOL IsReadOnly() const { return m_bReadOnly; }
    BOOL IsAdmin() const { return m_bAdmin; }
    HKEY GetCurrentKey() const { return m_hKey; }
    const CString& GetKeyPath() const { return m_strPath; }
    LONG GetLastResult() const { return m_lastResult; }

private:
    friend class CZUVIRegistryProvider;
    void SetScope(BOOL bAdmin, BOOL bReadOnly);
    HKEY RootKey() const;
    REGSAM OpenRights() const;
    void ReplaceCurrentKey(HKEY hKey);

    // Reads a value of exactly nBytes into pData; any other size fails and leaves pData alone.
    BOOL ReadExact(LPCTSTR lpszName, void* pData, DWORD nBytes);
    BOOL LongestName(BOOL bKeys, DWORD& nLongest);
    BOOL ReadNames(CStringArray& names, BOOL bKeys);
    BOOL WriteValue(LPCTSTR lpszName, DWORD type, const void* pData, DWORD nBytes);

    LONG m_lastResult = ERROR_SUCCESS;
    DWORD m_lastType = REG_NONE;
    DWORD m_lastSize = 0;
    HKEY m_hKey = HKEY_CURRENT_USER;
    BOOL m_bAdmin = FALSE;
    CString m_strPath;
    BOOL m_bReadOnly = FALSE;
};

// Hands out one registry object for a scope and deletes it (closing its key) at the end.
class CZUVIRegistryProvider
{
public:
    CZUVIRegistryProvider() = default;
    ~CZUVIRegistryProvider();
    CZUVIRegistryProvider(const CZUVIRegistryProvider&) = delete;
    CZUVIRegistryProvider& operator=(const CZUVIRegistryProvider&) = delete;

    // The first call creates the object with these flags; later calls return it unchanged.
    CZUVIRegistry& GetRegistry(BOOL bAdmin, BOOL bReadOnly);

    // The class to create registry objects from; one not derived from CZUVIRegistry is ignored.
    static void SetRegistryClass(CRuntimeClass* pClass) { s_pRegistryClass = pClass; }

private:
    CZUVIRegistry* m_pRegistry = nullptr;
    static CRuntimeClass* s_pRegistryClass;
};

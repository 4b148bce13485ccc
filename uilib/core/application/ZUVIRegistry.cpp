/*
 * Stores and loads typed values in the Windows registry, below a current key that starts at the
 * root of the machine's or the user's hive. SetScope picks the hive and the access, CreateKey and
 * OpenKey move the current key, and the value methods then work on it. Plain values pass through
 * WriteValue and ReadExact or the readers that ask for the size first; objects, arrays and
 * rectangles pass through a memory archive into a binary value. The provider at the end creates
 * one registry object on first request and owns it.
 */
#include "uilib/core/application/ZUVIRegistry.h"

#include "platform/mfc/Mfc.h"

#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

IMPLEMENT_DYNCREATE(CZUVIRegistry, CObject)

CRuntimeClass* CZUVIRegistryProvider::s_pRegistryClass = nullptr;

namespace
{
constexpr UINT kArchiveBufferSize = 4096;

// The path without its one trailing backslash, if it has one.
CString KeyName(LPCTSTR lpszPath)
{
    CString path = lpszPath != nullptr ? lpszPath : L"";
    if (!path.IsEmpty() && path[path.GetLength() - 1] == L'\\')
        path.Truncate(path.GetLength() - 1);
    return path;
}

// CMemFile allocates its block with malloc, so what Detach returns has to go back through free,
// not delete.
struct FreeBlock
{
    void operator()(BYTE* p) const { std::free(p); }
};
}  // namespace

CZUVIRegistry::CZUVIRegistry() = default;

CZUVIRegistry::CZUVIRegistry(BOOL bAdmin, BOOL bReadOnly)
{
    SetScope(bAdmin, bReadOnly);
}

CZUVIRegistry::~CZUVIRegistry()
{
    CloseKey();
}

// Sets the current key straight to the hive's root without closing anything, so call it before a
// key is opened or after CloseKey.
void CZUVIRegistry::SetScope(BOOL bAdmin, BOOL bReadOnly)
{
    m_bAdmin = bAdmin;
    m_bReadOnly = bReadOnly;
    m_hKey = RootKey();
}

HKEY CZUVIRegistry::RootKey() const
{
    return m_bAdmin ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

REGSAM CZUVIRegistry::OpenRights() const
{
    return m_bReadOnly ? KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY : KEY_ALL_ACCESS;
}

// The key a successful open replaces is closed here rather than left open until the process ends.
void CZUVIRegistry::ReplaceCurrentKey(HKEY hKey)
{
    // The new key was opened relative to the old one, which is why the old is closed only after
    // the open has succeeded.
    if (m_hKey != nullptr && m_hKey != hKey && m_hKey != RootKey())
        ::RegCloseKey(m_hKey);
    m_hKey = hKey;
}

// The path is taken below the current key, not the hive: creating "A" and then "B" ends in A\B. An
// existing key is opened; a failure leaves the current key in place.
BOOL CZUVIRegistry::CreateKey(LPCTSTR lpszPath)
{
    if (m_bReadOnly)
        return FALSE;
    HKEY hKey = nullptr;
    m_lastResult = ::RegCreateKeyExW(m_hKey, KeyName(lpszPath), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                     nullptr, &hKey, nullptr);
    if (m_lastResult != ERROR_SUCCESS)
        return FALSE;
    ReplaceCurrentKey(hKey);
    return TRUE;
}

BOOL CZUVIRegistry::OpenKey(LPCTSTR lpszPath)
{
    // The path is recorded before the open is tried, so after a failure it names the key that was
    // asked for while m_hKey is still the old one.
    m_strPath = lpszPath != nullptr ? lpszPath : L"";
    HKEY hKey = nullptr;
    m_lastResult = ::RegOpenKeyExW(m_hKey, KeyName(lpszPath), 0, OpenRights(), &hKey);
    if (m_lastResult != ERROR_SUCCESS)
        return FALSE;
    ReplaceCurrentKey(hKey);
    return TRUE;
}

void CZUVIRegistry::CloseKey()
{
    if (m_hKey != nullptr && m_hKey != RootKey())
        ::RegCloseKey(m_hKey);
    m_hKey = nullptr;
}

// Opens with the same rights as OpenKey, so a key that exists but denies them counts as absent.
// The current key does not move.
BOOL CZUVIRegistry::KeyExists(LPCTSTR lpszPath)
{
    HKEY hKey = nullptr;
    m_lastResult = ::RegOpenKeyExW(m_hKey, KeyName(lpszPath), 0, OpenRights(), &hKey);
    if (m_lastResult != ERROR_SUCCESS)
        return FALSE;
    ::RegCloseKey(hKey);
    return TRUE;
}

BOOL CZUVIRegistry::ValueExists(LPCTSTR lpszName)
{
    m_lastResult = ::RegQueryValueExW(m_hKey, lpszName, nullptr, &m_lastType, nullptr, &m_lastSize);
    return m_lastResult == ERROR_SUCCESS;
}

BOOL CZUVIRegistry::DeleteValue(LPCTSTR lpszName)
{
    m_lastResult = ::RegDeleteValueW(m_hKey, lpszName);
    return m_lastResult == ERROR_SUCCESS;
}

// The path starts at the hive named by bAdmin, whatever hive and current key the object has. Since
// RegDeleteKeyW refuses a key that has subkeys, the tree is emptied from the leaves up; a failure
// on the way leaves the branches already deleted gone.
BOOL CZUVIRegistry::DeleteKeyTree(LPCTSTR lpszPath, BOOL bAdmin)
{
    if (m_bReadOnly)
        return FALSE;
    const CString path = KeyName(lpszPath);
    const HKEY root = bAdmin ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    HKEY hKey = nullptr;
    m_lastResult = ::RegOpenKeyExW(root, path, 0, KEY_ALL_ACCESS, &hKey);
    if (m_lastResult != ERROR_SUCCESS)
        return FALSE;
    // Each round asks again and takes index 0, because a deletion moves the remaining subkeys
    // down. With subkeys A and B, the first round deletes A, the second B, and the third finds
    // none and deletes the key itself.
    for (;;)
    {
        DWORD subKeys = 0, longestName = 0;
        m_lastResult = ::RegQueryInfoKeyW(hKey, nullptr, nullptr, nullptr, &subKeys, &longestName, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr);
        if (m_lastResult != ERROR_SUCCESS)
        {
            ::RegCloseKey(hKey);
            return FALSE;
        }
        if (subKeys == 0)
        {
            ::RegCloseKey(hKey);
            m_lastResult = ::RegDeleteKeyW(root, path);
            return m_lastResult == ERROR_SUCCESS;
        }
        std::vector<wchar_t> name(longestName + 1);
        DWORD nameLength = longestName + 1;
        m_lastResult = ::RegEnumKeyExW(hKey, 0, name.data(), &nameLength, nullptr, nullptr, nullptr, nullptr);
        if (m_lastResult != ERROR_SUCCESS || !DeleteKeyTree(path + L"\\" + name.data(), bAdmin))
        {
            ::RegCloseKey(hKey);
            return FALSE;
        }
    }
}

BOOL CZUVIRegistry::CopyKeyTree(LPCTSTR lpszFromPath, LPCTSTR lpszToPath)
{
    if (m_bReadOnly)
        return FALSE;
    HKEY hFrom = nullptr;
    m_lastResult = ::RegOpenKeyExW(RootKey(), KeyName(lpszFromPath), 0, KEY_READ, &hFrom);
    if (m_lastResult != ERROR_SUCCESS)
        return FALSE;
    HKEY hTo = nullptr;
    m_lastResult = ::RegCreateKeyExW(RootKey(), KeyName(lpszToPath), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_ALL_ACCESS, nullptr, &hTo, nullptr);
    if (m_lastResult == ERROR_SUCCESS)
    {
        // A null subkey copies the values and subkeys of hFrom itself. The target was created
        // before this, so a failed copy can leave it partly filled.
        m_lastResult = ::RegCopyTreeW(hFrom, nullptr, hTo);
        ::RegCloseKey(hTo);
    }
    ::RegCloseKey(hFrom);
    return m_lastResult == ERROR_SUCCESS;
}

BOOL CZUVIRegistry::LongestName(BOOL bKeys, DWORD& nLongest)
{
    nLongest = 0;
    // Just one of the two lengths is requested, for subkeys or for value names; a length over the
    // limit becomes an error, so callers never size a buffer by it.
    m_lastResult = ::RegQueryInfoKeyW(m_hKey, nullptr, nullptr, nullptr, nullptr, bKeys ? &nLongest : nullptr, nullptr,
                                      nullptr, bKeys ? nullptr : &nLongest, nullptr, nullptr, nullptr);
    if (m_lastResult == ERROR_SUCCESS && nLongest > MaxNameLength)
        m_lastResult = ERROR_MORE_DATA;
    return m_lastResult == ERROR_SUCCESS;
}

// The buffer is sized from the key's longest name; a longer one written since is looked up again.
// Any failure but the end of the list gives FALSE with nothing added: a caller never takes part of
// the names for all of them.
BOOL CZUVIRegistry::ReadNames(CStringArray& names, BOOL bKeys)
{
    DWORD nLongest = 0;
    if (!LongestName(bKeys, nLongest))
        return FALSE;
    std::vector<wchar_t> name(nLongest + 1);
    CStringArray read;
    // The index moves on only after a name is stored, so a retry with a larger buffer asks for the
    // same entry again.
    for (DWORD index = 0;;)
    {
        DWORD length = DWORD(name.size());
        m_lastResult = bKeys ? ::RegEnumKeyExW(m_hKey, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr)
                             : ::RegEnumValueW(m_hKey, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (m_lastResult == ERROR_MORE_DATA)
        {
            // A buffer of 6 for a longest name of 5 fails if a 9-character name has been written
            // since; the new query gives 9, and the buffer grows to 10. If the longest name has
            // not grown, retrying could loop for ever, so the error is put back and FALSE
            // returned.
            const DWORD nBefore = nLongest;
            if (!LongestName(bKeys, nLongest))
                return FALSE;
            if (nLongest <= nBefore)
            {
                m_lastResult = ERROR_MORE_DATA;
                return FALSE;
            }
            name.resize(nLongest + 1);
            continue;
        }
        if (m_lastResult == ERROR_NO_MORE_ITEMS)
            break;
        if (m_lastResult != ERROR_SUCCESS)
            return FALSE;
        read.Add(CString(name.data(), int(length)));
        ++index;
    }
    // Found names are added to those already in the array. A key without names gives FALSE too,
    // but with ERROR_NO_MORE_ITEMS as the last result.
    names.Append(read);
    return read.GetSize() > 0;
}

BOOL CZUVIRegistry::ReadValueNames(CStringArray& names)
{
    return ReadNames(names, FALSE);
}

BOOL CZUVIRegistry::ReadKeyNames(CStringArray& names)
{
    return ReadNames(names, TRUE);
}

// --- plain values --------------------------------------------------------------------------------

BOOL CZUVIRegistry::WriteValue(LPCTSTR lpszName, DWORD type, const void* pData, DWORD nBytes)
{
    if (m_bReadOnly)
        return FALSE;
    m_lastType = type;
    m_lastSize = nBytes;
    // What the readers would refuse is not written: the stored value stays loadable as it was.
    if (nBytes > MaxValueBytes)
    {
        m_lastResult = ERROR_MORE_DATA;
        return FALSE;
    }
    m_lastResult = ::RegSetValueExW(m_hKey, lpszName, 0, type, static_cast<const BYTE*>(pData), nBytes);
    return m_lastResult == ERROR_SUCCESS;
}

BOOL CZUVIRegistry::WriteBinary(LPCTSTR lpszName, const BYTE* pData, UINT nBytes)
{
    return WriteValue(lpszName, REG_BINARY, pData, nBytes);
}

BOOL CZUVIRegistry::WriteString(LPCTSTR lpszName, LPCTSTR lpszText)
{
    // Null is stored as an empty text. The size counts bytes and includes the NUL: "abc" is
    // written as (3 + 1) * 2 = 8 bytes.
    const CString text = lpszText != nullptr ? lpszText : L"";
    return WriteValue(lpszName, REG_SZ, text.GetString(), DWORD(text.GetLength() + 1) * sizeof(wchar_t));
}

// Stores the structure's two 32-bit members as they lie in memory, 8 bytes that ReadPair takes
// back; ReadPairFromArray expects the archived form instead.
BOOL CZUVIRegistry::WritePair(LPCTSTR lpszName, const POINT& point)
{
    return WriteValue(lpszName, REG_BINARY, &point, sizeof point);
}

BOOL CZUVIRegistry::WritePair(LPCTSTR lpszName, const SIZE& size)
{
    return WriteValue(lpszName, REG_BINARY, &size, sizeof size);
}

BOOL CZUVIRegistry::WriteInt(LPCTSTR lpszName, int value)
{
    return WriteValue(lpszName, REG_DWORD, &value, sizeof value);
}

BOOL CZUVIRegistry::WriteDWord(LPCTSTR lpszName, DWORD value)
{
    return WriteValue(lpszName, REG_DWORD, &value, sizeof value);
}

// A value shorter than asked would fill only part of the output; it fails like a longer one.
BOOL CZUVIRegistry::ReadExact(LPCTSTR lpszName, void* pData, DWORD nBytes)
{
    // Reading into a buffer of its own keeps the output untouched on failure. For 4 bytes asked, a
    // longer value fails in the query, while a 2-byte value succeeds there and is caught by the
    // size comparison, with m_lastResult still ERROR_SUCCESS.
    std::vector<BYTE> buffer(nBytes);
    m_lastSize = nBytes;
    m_lastResult = ::RegQueryValueExW(m_hKey, lpszName, nullptr, &m_lastType, buffer.data(), &m_lastSize);
    if (m_lastResult != ERROR_SUCCESS || m_lastSize != nBytes)
        return FALSE;
    std::copy(buffer.begin(), buffer.end(), static_cast<BYTE*>(pData));
    return TRUE;
}

BOOL CZUVIRegistry::ReadInt(LPCTSTR lpszName, int& value)
{
    return ReadExact(lpszName, &value, sizeof value);
}

BOOL CZUVIRegistry::ReadDWord(LPCTSTR lpszName, DWORD& value)
{
    return ReadExact(lpszName, &value, sizeof value);
}

BOOL CZUVIRegistry::ReadPair(LPCTSTR lpszName, POINT& point)
{
    return ReadExact(lpszName, &point, sizeof point);
}

BOOL CZUVIRegistry::ReadPair(LPCTSTR lpszName, SIZE& size)
{
    return ReadExact(lpszName, &size, sizeof size);
}

// On TRUE the caller owns pData and frees it with delete[]. An empty value is also TRUE, with a
// null pointer and 0 bytes, so a caller has to test the pointer.
BOOL CZUVIRegistry::ReadBinary(LPCTSTR lpszName, BYTE*& pData, UINT& nBytes)
{
    pData = nullptr;
    nBytes = 0;
    DWORD size = 0;
    m_lastResult = ::RegQueryValueExW(m_hKey, lpszName, nullptr, &m_lastType, nullptr, &size);
    m_lastSize = size;
    if (m_lastResult == ERROR_SUCCESS && size > MaxValueBytes)
        m_lastResult = ERROR_MORE_DATA;
    if (m_lastResult != ERROR_SUCCESS)
        return FALSE;
    nBytes = size;
    if (size == 0)
        return TRUE;
    std::unique_ptr<BYTE[]> buffer(new BYTE[size]);
    m_lastResult = ::RegQueryValueExW(m_hKey, lpszName, nullptr, &m_lastType, buffer.get(), &size);
    if (m_lastResult != ERROR_SUCCESS || size != nBytes)
    {
        nBytes = 0;
        return FALSE;
    }
    pData = buffer.release();
    return TRUE;
}

// The stored text need not end with a NUL: the buffer keeps a zeroed character after the data.
BOOL CZUVIRegistry::ReadString(LPCTSTR lpszName, CString& text)
{
    text.Empty();
    DWORD size = 0;
    m_lastResult = ::RegQueryValueExW(m_hKey, lpszName, nullptr, &m_lastType, nullptr, &size);
    m_lastSize = size;
    if (m_lastResult == ERROR_SUCCESS && size > MaxValueBytes)
        m_lastResult = ERROR_MORE_DATA;
    if (m_lastResult != ERROR_SUCCESS || size == 0)
        return FALSE;
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    DWORD read = size;
    m_lastResult =
        ::RegQueryValueExW(m_hKey, lpszName, nullptr, &m_lastType, reinterpret_cast<BYTE*>(buffer.data()), &read);
    if (m_lastResult != ERROR_SUCCESS || read == 0)
        return FALSE;
    // The text ends at the first NUL or at the end of the data. A stored empty string, 2 bytes, is
    // TRUE with an empty text; a value of 0 bytes was already refused.
    text = CString(buffer.data(), int(wcsnlen(buffer.data(), read / sizeof(wchar_t))));
    return TRUE;
}

// --- archived values -----------------------------------------------------------------------------

BOOL CZUVIRegistry::WriteArchived(LPCTSTR lpszName, UINT nGrowBytes, const std::function<void(CArchive&)>& write)
{
    if (m_bReadOnly)
        return FALSE;
    try
    {
        CMemFile file(nGrowBytes);
        {
            // The archive gets a scope of its own and is closed before the length is taken: until
            // then part of the data may sit in its buffer and not in the file.
            CArchive archive(&file, CArchive::store, kArchiveBufferSize);
            write(archive);
            archive.Close();
        }
        const ULONGLONG nLength = file.GetLength();
        if (nLength > MaxValueBytes)
        {
            m_lastResult = ERROR_MORE_DATA;
            return FALSE;
        }
        const UINT nBytes = UINT(nLength);
        std::unique_ptr<BYTE, FreeBlock> block(file.Detach());
        if (block == nullptr)
            return FALSE;
        return WriteBinary(lpszName, block.get(), nBytes);
    }
    catch (CException* pException)
    {
        pException->Delete();
        return FALSE;
    }
}

BOOL CZUVIRegistry::ReadArchived(LPCTSTR lpszName, const std::function<BOOL(CArchive&, UINT)>& read)
{
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    if (!ReadBinary(lpszName, pData, nBytes) || pData == nullptr)
        return FALSE;
    const std::unique_ptr<BYTE[]> bytes(pData);
    try
    {
        // The file reads directly from bytes without owning them; bytes is declared first, so it
        // is freed after the archive and the file are gone.
        CMemFile file(bytes.get(), nBytes);
        CArchive archive(&file, CArchive::load, kArchiveBufferSize);
        return read(archive, nBytes);
    }
    catch (CException* pException)
    {
        pException->Delete();
        return FALSE;
    }
}

// Writes the object's class along with its data, so ReadObjectPointer can create it. WriteObject
// writes the data alone, and ReadObject needs an existing object of the same kind.
BOOL CZUVIRegistry::WriteObjectPointer(LPCTSTR lpszName, const CObject* pObject)
{
    return WriteArchived(lpszName, 1024, [pObject](CArchive& ar) { ar << pObject; });
}

BOOL CZUVIRegistry::WriteObject(LPCTSTR lpszName, CObject& object)
{
    return WriteArchived(lpszName, 1024, [&object](CArchive& ar) { object.Serialize(ar); });
}

BOOL CZUVIRegistry::WriteObList(LPCTSTR lpszName, CObList& list)
{
    return WriteObject(lpszName, list);
}

BOOL CZUVIRegistry::WriteByteArray(LPCTSTR lpszName, CByteArray& array)
{
    return WriteObject(lpszName, array);
}

BOOL CZUVIRegistry::WriteDWordArray(LPCTSTR lpszName, CDWordArray& array)
{
    return WriteObject(lpszName, array);
}

BOOL CZUVIRegistry::WriteStringArray(LPCTSTR lpszName, CStringArray& array)
{
    return WriteObject(lpszName, array);
}

BOOL CZUVIRegistry::WriteStringList(LPCTSTR lpszName, CStringList& list)
{
    return WriteObject(lpszName, list);
}

BOOL CZUVIRegistry::WriteRect(LPCTSTR lpszName, const RECT& rect)
{
    return WriteArchived(lpszName, 1024, [&rect](CArchive& ar) { ar.Write(&rect, sizeof rect); });
}

BOOL CZUVIRegistry::WriteWordArray(LPCTSTR lpszName, const CWordArray& array)
{
    return WriteArchived(lpszName, 1024,
                         [&array](CArchive& ar)
                         {
                             // The count comes first, and ReadWordArray relies on it. Three words
                             // take 2 + 3 * 2 = 8 bytes.
                             ar.WriteCount(array.GetSize());
                             for (INT_PTR i = 0; i < array.GetSize(); ++i)
                                 ar << array[i];
                         });
}

// The coordinates go through an unsigned array, and the casts keep negative ones: -5 is stored as
// 0xFFFFFFFB and becomes -5 again in ReadPairFromArray.
BOOL CZUVIRegistry::WritePairAsArray(LPCTSTR lpszName, const POINT& point)
{
    return WriteArchived(lpszName, 32,
                         [&point](CArchive& ar)
                         {
                             CDWordArray pair;
                             pair.Add(DWORD(point.x));
                             pair.Add(DWORD(point.y));
                             pair.Serialize(ar);
                         });
}

BOOL CZUVIRegistry::ReadObjectPointer(LPCTSTR lpszName, CObject*& pObject, const CRuntimeClass* pExpectedClass)
{
    return ReadArchived(lpszName,
                        [&pObject, pExpectedClass](CArchive& ar, UINT)
                        {
                            // ReadObject throws when the stored class does not derive from the
                            // expected one, which ReadArchived turns into FALSE. The output is set
                            // only on success, and the caller then owns the object.
                            CObject* pRead = ar.ReadObject(pExpectedClass);
                            if (pRead == nullptr)
                                return FALSE;
                            pObject = pRead;
                            return TRUE;
                        });
}

BOOL CZUVIRegistry::ReadObject(LPCTSTR lpszName, CObject& object)
{
    return ReadArchived(lpszName,
                        [&object](CArchive& ar, UINT)
                        {
                            object.Serialize(ar);
                            return TRUE;
                        });
}

// Read as the list serialises itself (a count, then each object), but with the element class checked
// before each object is created.
BOOL CZUVIRegistry::ReadObList(LPCTSTR lpszName, CObList& list, const CRuntimeClass* pElementClass)
{
    auto clear = [&list]
    {
        while (!list.IsEmpty())
            delete list.RemoveHead();
    };
    clear();
    const BOOL read = ReadArchived(lpszName,
                                   [&list, pElementClass](CArchive& ar, UINT nBytes)
                                   {
                                       const DWORD_PTR count = ar.ReadCount();
                                       // Every stored object takes at least a 2-byte tag, so a
                                       // value of 100 bytes cannot hold more than 50; a larger
                                       // count is refused before anything is created.
                                       if (count > nBytes / sizeof(WORD))
                                           AfxThrowArchiveException(CArchiveException::endOfFile);
                                       // A stored null or a back-reference to an element read
                                       // before would leave the list with a hole or an element
                                       // owned twice.
                                       std::unordered_set<CObject*> elements;
                                       for (DWORD_PTR i = 0; i < count; ++i)
                                       {
                                           CObject* pElement = ar.ReadObject(pElementClass);
                                           if (pElement == nullptr || !elements.insert(pElement).second)
                                               AfxThrowArchiveException(CArchiveException::badIndex);
                                           // Each element joins the list at once, so if a later
                                           // one throws, clear finds and deletes it. A repeated
                                           // element is already in the list and is deleted once.
                                           list.AddTail(pElement);
                                       }
                                       return TRUE;
                                   });
    if (!read)
        clear();
    return read;
}

BOOL CZUVIRegistry::ReadByteArray(LPCTSTR lpszName, CByteArray& array)
{
    // Emptied first, so a missing value gives an empty array rather than the old contents; the
    // array and list readers below do the same.
    array.RemoveAll();
    return ReadObject(lpszName, array);
}

BOOL CZUVIRegistry::ReadDWordArray(LPCTSTR lpszName, CDWordArray& array)
{
    array.RemoveAll();
    return ReadObject(lpszName, array);
}

BOOL CZUVIRegistry::ReadStringArray(LPCTSTR lpszName, CStringArray& array)
{
    array.RemoveAll();
    return ReadObject(lpszName, array);
}

BOOL CZUVIRegistry::ReadStringList(LPCTSTR lpszName, CStringList& list)
{
    list.RemoveAll();
    return ReadObject(lpszName, list);
}

BOOL CZUVIRegistry::ReadRect(LPCTSTR lpszName, RECT& rect)
{
    return ReadArchived(lpszName,
                        [&rect](CArchive& ar, UINT)
                        {
                            RECT read{};
                            if (ar.Read(&read, sizeof read) != sizeof read)
                                AfxThrowArchiveException(CArchiveException::endOfFile);
                            rect = read;
                            return TRUE;
                        });
}

// The stored count cannot ask for more elements than the value holds bytes for.
BOOL CZUVIRegistry::ReadWordArray(LPCTSTR lpszName, CWordArray& array)
{
    array.RemoveAll();
    return ReadArchived(lpszName,
                        [&array](CArchive& ar, UINT nBytes)
                        {
                            const DWORD_PTR count = ar.ReadCount();
                            // A value of 8 bytes passes with a count of 3 and fails with 1000,
                            // before SetSize would allocate for it.
                            if (count > nBytes / sizeof(WORD))
                                AfxThrowArchiveException(CArchiveException::endOfFile);
                            array.SetSize(INT_PTR(count));
                            for (DWORD_PTR i = 0; i < count; ++i)
                                ar >> array[INT_PTR(i)];
                            return TRUE;
                        });
}

BOOL CZUVIRegistry::ReadPairFromArray(LPCTSTR lpszName, POINT& point)
{
    CDWordArray pair;
    if (!ReadObject(lpszName, pair) || pair.GetSize() != 2)
        return FALSE;
    point.x = LONG(pair[0]);
    point.y = LONG(pair[1]);
    return TRUE;
}

// --- provider ------------------------------------------------------------------------------------

CZUVIRegistryProvider::~CZUVIRegistryProvider()
{
    delete m_pRegistry;
}

CZUVIRegistry& CZUVIRegistryProvider::GetRegistry(BOOL bAdmin, BOOL bReadOnly)
{
    // The scope is fixed by the first call; later calls get the same object and their arguments
    // are ignored.
    if (m_pRegistry == nullptr)
    {
        // A registered class is used only if it derives from CZUVIRegistry, which makes the cast
        // below valid; if it is of another kind or cannot create objects, the plain class is used.
        CObject* pObject = s_pRegistryClass != nullptr && s_pRegistryClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIRegistry))
                               ? s_pRegistryClass->CreateObject()
                               : nullptr;
        m_pRegistry = pObject != nullptr ? static_cast<CZUVIRegistry*>(pObject) : new CZUVIRegistry;
        m_pRegistry->SetScope(bAdmin, bReadOnly);
    }
    return *m_pRegistry;
}

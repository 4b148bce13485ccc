/*
 * Replaces the accelerator tables of document templates and frames, stores them in the registry
 * and finds the shortcut text of a command. Loading, resetting and editing all end in
 * UpdateAcceleratorTable, which installs the new handle, forgets the cached copy of the old one
 * and then destroys it. Lookups go through CachedEntries, which copies a table when its handle
 * differs from the one cached. The caches are static, so they outlive the manager object and are
 * released by CleanUp. A separate group of functions turns key codes into characters with the
 * current keyboard state and layout.
 */
#include "uilib/bars/managers/ZUVIKeyboardManager.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcMultiDocTemplate.h"
#include "platform/mfc/MfcResources.h"
#include "uilib/bars/managers/ZUVIKeyHelper.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <memory>

CZUVIKeyboardManager* g_pKeyboardManager = nullptr;
// One slot for the default frame and one for other frames, so that lookups alternating between the
// two do not copy a table each time.
CZUVIKeyboardManager::LookupCache CZUVIKeyboardManager::s_defaultFrameCache;
CZUVIKeyboardManager::LookupCache CZUVIKeyboardManager::s_otherFrameCache;
BOOL CZUVIKeyboardManager::s_bAllAccelerators = FALSE;
BOOL CZUVIKeyboardManager::s_bAllowReassign = TRUE;
BOOL CZUVIKeyboardManager::s_bTranslateAllKeys = FALSE;

namespace
{
constexpr LPCTSTR kKeyboardAcceleratorsValue = L"Accelerators";
// Templates save under their resource id; 0 is kept for the table of the frame itself.
constexpr UINT kKeyboardDefaultFrameTableId = 0;
static_assert(sizeof(ACCEL) == 6, "a saved table is the platform's 6-byte records back to back");

CString KeyboardTableKey(LPCTSTR lpszSectionPath, UINT uiResId)
{
    // A template with resource id 129 gets the section path followed directly by
    // "RUZKeyboard-129"; the default frame's key ends in "-0".
    CString key;
    key.Format(L"%sRUZKeyboard-%d", lpszSectionPath, int(uiResId));
    return key;
}

CString KeyboardSectionPath(LPCTSTR lpszProfileName)
{
    return BuildRegistrySectionPath(L"ZUVIKeyboardManager", lpszProfileName);
}

CFrameWnd* KeyboardTargetFrame(CFrameWnd* pDefaultFrame)
{
    if (pDefaultFrame != nullptr)
        return pDefaultFrame;
    CWinThread* pThread = AfxGetThread();
    CWnd* pMainWnd = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
    // Null when the main window is not a frame, as in a dialog-based application; callers must
    // expect that.
    return DYNAMIC_DOWNCAST(CFrameWnd, pMainWnd);
}

std::vector<ACCEL> KeyboardCopyEntries(HACCEL hAccel)
{
    // With a null buffer the call only returns the number of entries. A null handle gives an empty
    // vector, which SaveAcceleratorTable treats as nothing to save.
    const int nCount = hAccel != nullptr ? ::CopyAcceleratorTableW(hAccel, nullptr, 0) : 0;
    std::vector<ACCEL> entries(size_t(std::max(nCount, 0)));
    if (!entries.empty())
        ::CopyAcceleratorTableW(hAccel, entries.data(), nCount);
    return entries;
}

// The saved records with their padding byte zeroed: the platform's copy leaves it undefined.
std::vector<BYTE> KeyboardEntryBytes(const std::vector<ACCEL>& entries)
{
    std::vector<BYTE> bytes;
    bytes.reserve(entries.size() * sizeof(ACCEL));
    for (const ACCEL& entry : entries)
    {
        // Words are written low byte first. Ctrl+S for command 0xE103 has the flags FCONTROL |
        // FVIRTKEY = 0x09 and the key 0x53, so its record is 09 00 53 00 03 E1.
        const BYTE record[sizeof(ACCEL)] = {
            entry.fVirt, 0, LOBYTE(entry.key), HIBYTE(entry.key), LOBYTE(entry.cmd), HIBYTE(entry.cmd)};
        bytes.insert(bytes.end(), std::begin(record), std::end(record));
    }
    return bytes;
}

// The resource the library's frames were loaded from; 0 for other frames.
UINT KeyboardDefaultResourceId(CFrameWnd* pFrame)
{
    if (auto* pLibraryFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        return pLibraryFrame->GetFrameImpl().GetDefaultResourceID();
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        return pMDIFrame->GetFrameImpl().GetDefaultResourceID();
    return 0;
}

HACCEL KeyboardLoadResourceTable(UINT uiResId)
{
    if (uiResId == 0)
        return nullptr;
    return ::LoadAcceleratorsW(AfxFindResourceHandle(MAKEINTRESOURCEW(uiResId), RT_ACCELERATOR),
                               MAKEINTRESOURCEW(uiResId));
}

// Every frame showing one of the document type's documents that used its old table takes the new.
void KeyboardReplaceInDocumentFrames(const CMultiDocTemplate& docTemplate, HACCEL hAccelOld, HACCEL hAccelNew)
{
    for (POSITION docPos = docTemplate.GetFirstDocPosition(); docPos != nullptr;)
    {
        CDocument* pDocument = docTemplate.GetNextDoc(docPos);
        for (POSITION viewPos = pDocument->GetFirstViewPosition(); viewPos != nullptr;)
        {
            CFrameWnd* pFrame = pDocument->GetNextView(viewPos)->GetParentFrame();
            // Comparing with the old handle leaves frames that use a different table alone. A
            // frame with several views is met several times, but no longer matches after the first
            // replacement.
            if (pFrame != nullptr && pFrame->m_hAccelTable == hAccelOld)
                pFrame->m_hAccelTable = hAccelNew;
        }
    }
}

// A key's characters with the current keyboard state and the UI thread's layout.
int KeyboardTypedCharacters(UINT nChar, wchar_t (&chars)[3])
{
    BYTE keyState[256] = {};
    if (!::GetKeyboardState(keyState))
        return 0;
    const HKL hLayout = ::GetKeyboardLayout(0);
    const UINT nScanCode = ::MapVirtualKeyExW(nChar, MAPVK_VK_TO_VSC, hLayout);
    // The result is the number of characters, 0 for none and negative for a dead key, so callers
    // accept only positive values. Two of the three elements are offered, which leaves the
    // caller's zeroed last one as terminator.
    return ::ToUnicodeEx(nChar, nScanCode, keyState, chars, 2, 0, hLayout);
}
}  // namespace

CZUVIKeyboardManager::CZUVIKeyboardManager()
{
    g_pKeyboardManager = this;
}

CZUVIKeyboardManager::~CZUVIKeyboardManager()
{
    if (g_pKeyboardManager == this)
        g_pKeyboardManager = nullptr;
}

BOOL CZUVIKeyboardManager::LoadState(LPCTSTR lpszProfileName, CFrameWnd* pDefaultFrame)
{
    const CString strSection = KeyboardSectionPath(lpszProfileName);
    for (CMultiDocTemplate* pTemplate : GetTemplatesWithKeys())
    {
        HACCEL hAccelTable = nullptr;
        // A missing or refused saved table is no error: the template keeps the table it has. On
        // success the new handle passes to the template.
        if (LoadAcceleratorTable(strSection, pTemplate->m_nIDResource, hAccelTable))
            UpdateAcceleratorTable(pTemplate, hAccelTable);
    }
    CFrameWnd* pFrame = KeyboardTargetFrame(pDefaultFrame);
    // A frame without a table has nothing to replace, so the saved default table is not even read.
    if (pFrame == nullptr || pFrame->m_hAccelTable == nullptr)
        return TRUE;
    HACCEL hAccelTable = nullptr;
    if (LoadAcceleratorTable(strSection, kKeyboardDefaultFrameTableId, hAccelTable))
        UpdateAcceleratorTable(nullptr, hAccelTable, pFrame);
    return TRUE;
}

BOOL CZUVIKeyboardManager::SaveState(LPCTSTR lpszProfileName, CFrameWnd* pDefaultFrame)
{
    const CString strSection = KeyboardSectionPath(lpszProfileName);
    for (const CMultiDocTemplate* pTemplate : GetTemplatesWithKeys())
        SaveAcceleratorTable(strSection, pTemplate->m_nIDResource, pTemplate->m_hAccelTable);
    CFrameWnd* pFrame = KeyboardTargetFrame(pDefaultFrame);
    if (pFrame != nullptr && pFrame->m_hAccelTable != nullptr)
        SaveAcceleratorTable(strSection, kKeyboardDefaultFrameTableId, pFrame->m_hAccelTable);
    return TRUE;
}

// Puts the resource tables back in use without touching the registry, so previously saved tables
// load again until SaveState writes over them. A template whose resource has no accelerator table
// keeps its current one.
BOOL CZUVIKeyboardManager::ResetAll()
{
    for (CMultiDocTemplate* pTemplate : GetTemplatesWithKeys())
        if (const HACCEL hAccel = KeyboardLoadResourceTable(pTemplate->m_nIDResource))
            UpdateAcceleratorTable(pTemplate, hAccel);
    CFrameWnd* pFrame = KeyboardTargetFrame(nullptr);
    // From here on the result speaks for the frame alone; the templates above have been reset even
    // when this returns FALSE.
    if (pFrame == nullptr || pFrame->m_hAccelTable == nullptr)
        return FALSE;
    // A frame that is not one of the library's has resource id 0, which loads no table and gives
    // FALSE.
    const HACCEL hAccel = KeyboardLoadResourceTable(KeyboardDefaultResourceId(pFrame));
    return hAccel != nullptr && UpdateAcceleratorTable(nullptr, hAccel, pFrame);
}

std::vector<CMultiDocTemplate*> CZUVIKeyboardManager::GetTemplatesWithKeys()
{
    std::vector<CMultiDocTemplate*> templates;
    const CWinApp* pApp = AfxGetApp();
    for (POSITION pos = pApp != nullptr ? pApp->GetFirstDocTemplatePosition() : nullptr; pos != nullptr;)
    {
        auto* pTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->GetNextDocTemplate(pos));
        // Templates without a table are left out, so loading, saving and resetting never give them
        // one.
        if (pTemplate != nullptr && pTemplate->m_hAccelTable != nullptr)
            templates.push_back(pTemplate);
    }
    return templates;
}

// The stored value is outside input: only whole 6-byte entries are taken, and a value that is not
// a whole number of them is refused rather than cut.
BOOL CZUVIKeyboardManager::LoadAcceleratorTable(LPCTSTR lpszSectionPath, UINT uiResId, HACCEL& hAccelTable)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    if (!registry.OpenKey(KeyboardTableKey(lpszSectionPath, uiResId)) ||
        !registry.ReadBinary(kKeyboardAcceleratorsValue, pData, nBytes))
        return FALSE;
    // The array read from the registry belongs to this function; the holder frees it on every
    // return below.
    const std::unique_ptr<BYTE[]> data(pData);
    // 18 bytes make three entries, while 20 bytes are refused as a whole.
    if (nBytes == 0 || nBytes % sizeof(ACCEL) != 0)
        return FALSE;
    std::vector<ACCEL> entries(nBytes / sizeof(ACCEL));
    // The vector was sized from the same byte count, so the copy fills it exactly, and the entries
    // end up properly aligned.
    std::copy_n(data.get(), nBytes, reinterpret_cast<BYTE*>(entries.data()));
    // A saved shortcut of a command the application no longer permits stays in the table, inactive.
    for (ACCEL& entry : entries)
        if (!CZUVIToolBar::IsCommandPermitted(entry.cmd))
            entry.cmd = 0;
    // The caller's handle is written only here, so the earlier failures leave it as it was. The
    // new table belongs to the caller, which passes it on to UpdateAcceleratorTable.
    hAccelTable = ::CreateAcceleratorTableW(entries.data(), int(entries.size()));
    return hAccelTable != nullptr;
}

BOOL CZUVIKeyboardManager::SaveAcceleratorTable(LPCTSTR lpszSectionPath, UINT uiResId, HACCEL hAccelTable)
{
    const std::vector<ACCEL> entries = KeyboardCopyEntries(hAccelTable);
    // A null or empty table is not written, and a value saved earlier under this key stays.
    if (entries.empty())
        return FALSE;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    if (!registry.CreateKey(KeyboardTableKey(lpszSectionPath, uiResId)))
        return FALSE;
    const std::vector<BYTE> bytes = KeyboardEntryBytes(entries);
    registry.WriteBinary(kKeyboardAcceleratorsValue, bytes.data(), UINT(bytes.size()));
    return TRUE;
}

// Takes over hAccelNew and destroys the table it replaces. With a template given, pFrame is
// ignored; without one, a null pFrame means the main window's frame.
BOOL CZUVIKeyboardManager::UpdateAcceleratorTable(CMultiDocTemplate* pTemplate, HACCEL hAccelNew, CFrameWnd* pFrame)
{
    HACCEL hAccelOld = nullptr;
    if (pTemplate != nullptr)
    {
        hAccelOld = pTemplate->m_hAccelTable;
        pTemplate->m_hAccelTable = hAccelNew;
        // Must happen before the old table is destroyed below, or open document frames would go on
        // translating keys with a dead handle.
        KeyboardReplaceInDocumentFrames(*pTemplate, hAccelOld, hAccelNew);
    }
    else
    {
        pFrame = KeyboardTargetFrame(pFrame);
        if (pFrame == nullptr)
            return FALSE;
        hAccelOld = pFrame->m_hAccelTable;
        pFrame->m_hAccelTable = hAccelNew;
    }
    // FALSE here means only that there was no old table to replace; the new one is already
    // installed.
    if (hAccelOld == nullptr)
        return FALSE;
    ForgetCachedTable(hAccelOld);
    ::DestroyAcceleratorTable(hAccelOld);
    return TRUE;
}

BOOL CZUVIKeyboardManager::UpdateAcceleratorTable(CMultiDocTemplate* pTemplate, const ACCEL* pEntries, int nCount,
                                                  CFrameWnd* pFrame)
{
    // The target is checked before a table is created, because a table that could not be installed
    // would have no owner to destroy it.
    if ((pTemplate == nullptr && KeyboardTargetFrame(pFrame) == nullptr) || pEntries == nullptr || nCount <= 0)
        return FALSE;
    // The API takes a non-const pointer but only reads the entries.
    const HACCEL hAccel = ::CreateAcceleratorTableW(const_cast<ACCEL*>(pEntries), nCount);
    return hAccel != nullptr && UpdateAcceleratorTable(pTemplate, hAccel, pFrame);
}

const std::vector<ACCEL>* CZUVIKeyboardManager::CachedEntries(CFrameWnd* pFrame, BOOL bIsDefaultFrame)
{
    const HACCEL hAccel = pFrame != nullptr ? pFrame->GetDefaultAccelerator() : nullptr;
    if (hAccel == nullptr)
        return nullptr;
    LookupCache& cache = bIsDefaultFrame ? s_defaultFrameCache : s_otherFrameCache;
    // The handle is enough to recognise a table, since the platform offers no way to change an
    // accelerator table in place; every edit produces a new handle.
    if (cache.hSource != hAccel)
    {
        cache.entries = KeyboardCopyEntries(hAccel);
        cache.hSource = hAccel;
    }
    // The pointer leads into the static slot. It is good only until the next lookup with another
    // table in that slot, ForgetCachedTable or CleanUp.
    return &cache.entries;
}

// A destroyed table's handle may be given to a new table; its copy must not answer for that one.
void CZUVIKeyboardManager::ForgetCachedTable(HACCEL hAccel)
{
    // The caller's flag picks the slot, not the table, so the same handle may be cached in both.
    for (LookupCache* pCache : {&s_defaultFrameCache, &s_otherFrameCache})
    {
        if (pCache->hSource == hAccel)
            *pCache = LookupCache();
    }
}

BOOL CZUVIKeyboardManager::FindDefaultAccelerator(UINT uiCmd, CString& str, CFrameWnd* pFrame, BOOL bIsDefaultFrame,
                                                  ACCEL* pAccel)
{
    str.Empty();
    const std::vector<ACCEL>* pEntries = CachedEntries(pFrame, bIsDefaultFrame);
    if (pEntries == nullptr)
        return FALSE;
    BOOL bFound = FALSE;
    for (const ACCEL& entry : *pEntries)
    {
        // Entries disabled by LoadAcceleratorTable have command 0, so a search for a real command
        // passes over them.
        if (entry.cmd != uiCmd)
            continue;
        // Only the first match is handed out, even when the text goes on to list several; without
        // a match *pAccel stays untouched.
        if (!bFound && pAccel != nullptr)
            *pAccel = entry;
        bFound = TRUE;
        CString text;
        CZUVIKeyHelper(&entry).Format(text);
        if (!str.IsEmpty())
            str += L"; ";
        str += text;
        // With all accelerators wanted, a command on Ctrl+C and Ctrl+F5 gives "Ctrl+C; Ctrl+F5";
        // otherwise the first entry in table order is the whole text.
        if (!s_bAllAccelerators)
            break;
    }
    return bFound;
}

// Key and flags must both match exactly. Ctrl+S stored as a virtual key has the flags 0x09, so
// asking with FCONTROL alone (0x08) does not find it. The command is not looked at, so a disabled
// entry still counts as handled.
BOOL CZUVIKeyboardManager::IsKeyHandled(WORD nKey, BYTE fVirt, CFrameWnd* pFrame, BOOL bIsDefaultFrame)
{
    const std::vector<ACCEL>* pEntries = CachedEntries(pFrame, bIsDefaultFrame);
    return pEntries != nullptr &&
           std::any_of(pEntries->begin(), pEntries->end(),
                       [nKey, fVirt](const ACCEL& entry) { return entry.key == nKey && entry.fVirt == fVirt; });
}

BOOL CZUVIKeyboardManager::IsKeyPrintable(UINT nChar)
{
    wchar_t chars[3] = {};
    // The answer depends on the modifiers held at the moment of the call, and a dead key counts as
    // not printable because its result is negative.
    return KeyboardTypedCharacters(nChar, chars) > 0;
}

UINT CZUVIKeyboardManager::TranslateCharToUpper(UINT nChar)
{
    // GetKeyState sets the high bit of a SHORT while the key is down, which makes the value
    // negative.
    const bool bAltHeld = ::GetKeyState(VK_MENU) < 0;
    const bool bKeypadDigit = nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9;
    // Keypad digit codes overlap the lower-case letters: VK_NUMPAD5 is 0x65, the code of 'e', and
    // plain upper-casing would make it 'E'. Going through the layout gives '5' instead. With Alt
    // held, the code is returned unchanged further down, unless all keys are to be translated.
    if ((bKeypadDigit && !bAltHeld) || s_bTranslateAllKeys)
    {
        wchar_t chars[3] = {};
        // A key that types nothing, and a dead key, both give 0.
        if (KeyboardTypedCharacters(nChar, chars) <= 0)
            return 0;
        return UINT(std::towupper(chars[0]));
    }
    // Virtual key codes of letters are already the capital letters, so they need no conversion.
    if ((nChar >= 'A' && nChar <= 'Z') || bAltHeld)
        return nChar;
    return UINT(std::towupper(wint_t(nChar)));
}

void CZUVIKeyboardManager::CleanUp()
{
    // Assigning empty caches also clears the stored handles, so the next lookup copies its table
    // afresh.
    s_defaultFrameCache = LookupCache();
    s_otherFrameCache = LookupCache();
}

/*
 * Saves a frame window's accelerator table as raw ACCEL entries in the registry and later puts the
 * stored table in place of the frame's current one. LoadState and SaveState pick the frame, then
 * pass its table through LoadAcceleratorTable and UpdateAcceleratorTable, or through
 * SaveAcceleratorTable. Both answer TRUE even when there was nothing to load or save.
 */
#include "uilib/bars/ZUVIKeyboardManager.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcFrame.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/core/ZUVIRegistrySectionPath.h"

#include <algorithm>
#include <vector>

CZUVIKeyboardManager* g_pKeyboardManager = nullptr;

namespace
{
constexpr LPCTSTR kKeyboardAcceleratorsValue = L"Accelerators";
constexpr UINT kKeyboardDefaultFrameTableId = 0;

CString KeyboardTableKey(LPCTSTR lpszSectionPath, UINT uiResId)
{
    CString key;
    // The section path is joined as it stands, so it must bring its own trailing separator. Id 0
    // gives a key ending in "RUZKeyboard-0".
    key.Format(L"%sRUZKeyboard-%d", lpszSectionPath, int(uiResId));
    return key;
}

CString KeyboardSectionPath(LPCTSTR lpszProfileName)
{
    return BuildRegistrySectionPath(L"ZUVIKeyboardManager", lpszProfileName);
}

// Falls back to the current thread's main window when no frame is given; the result is null if
// that window is missing or isn't a CFrameWnd.
CFrameWnd* KeyboardTargetFrame(CFrameWnd* pDefaultFrame)
{
    if (pDefaultFrame != nullptr)
        return pDefaultFrame;
    CWinThread* pThread = AfxGetThread();
    CWnd* pMainWnd = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
    return DYNAMIC_DOWNCAST(CFrameWnd, pMainWnd);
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
    CFrameWnd* pFrame = KeyboardTargetFrame(pDefaultFrame);
    if (pFrame == nullptr || pFrame->m_hAccelTable == nullptr)
        return TRUE;
    HACCEL hAccelTable = nullptr;
    // The frame takes over the new handle here, so it must not be destroyed by this method. If
    // loading fails, the frame keeps its present accelerators.
    if (LoadAcceleratorTable(KeyboardSectionPath(lpszProfileName), kKeyboardDefaultFrameTableId, hAccelTable))
        UpdateAcceleratorTable(hAccelTable, pFrame);
    return TRUE;
}

BOOL CZUVIKeyboardManager::SaveState(LPCTSTR lpszProfileName, CFrameWnd* pDefaultFrame)
{
    CFrameWnd* pFrame = KeyboardTargetFrame(pDefaultFrame);
    if (pFrame != nullptr && pFrame->m_hAccelTable != nullptr)
        SaveAcceleratorTable(KeyboardSectionPath(lpszProfileName), kKeyboardDefaultFrameTableId, pFrame->m_hAccelTable);
    return TRUE;
}

BOOL CZUVIKeyboardManager::LoadAcceleratorTable(LPCTSTR lpszSectionPath, UINT uiResId, HACCEL& hAccelTable)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    if (!registry.OpenKey(KeyboardTableKey(lpszSectionPath, uiResId)) ||
        !registry.ReadBinary(kKeyboardAcceleratorsValue, pData, nBytes))
        return FALSE;
    // Only whole entries count. With 6-byte ACCELs, a 20-byte value gives 3 entries, and the last
    // 2 bytes are ignored.
    std::vector<ACCEL> entries(nBytes / sizeof(ACCEL));
    std::copy_n(pData, entries.size() * sizeof(ACCEL), reinterpret_cast<BYTE*>(entries.data()));
    // The buffer from ReadBinary belongs to this method and can go once the entries are copied.
    delete[] pData;
    // An empty value yields no table and so FALSE, which keeps LoadState from replacing the
    // frame's accelerators with nothing.
    hAccelTable = entries.empty() ? nullptr : ::CreateAcceleratorTableW(entries.data(), int(entries.size()));
    return hAccelTable != nullptr;
}

BOOL CZUVIKeyboardManager::SaveAcceleratorTable(LPCTSTR lpszSectionPath, UINT uiResId, HACCEL hAccelTable)
{
    // With a null buffer the call returns just the number of entries, which sizes the vector for
    // the second call.
    const int nCount = ::CopyAcceleratorTableW(hAccelTable, nullptr, 0);
    if (nCount <= 0)
        return FALSE;
    std::vector<ACCEL> entries(static_cast<size_t>(nCount));
    ::CopyAcceleratorTableW(hAccelTable, entries.data(), nCount);
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    if (!registry.CreateKey(KeyboardTableKey(lpszSectionPath, uiResId)))
        return FALSE;
    registry.WriteBinary(kKeyboardAcceleratorsValue, reinterpret_cast<const BYTE*>(entries.data()),
                         UINT(entries.size() * sizeof(ACCEL)));
    return TRUE;
}

BOOL CZUVIKeyboardManager::UpdateAcceleratorTable(HACCEL hAccelNew, CFrameWnd* pFrame)
{
    pFrame = KeyboardTargetFrame(pFrame);
    if (pFrame == nullptr)
        return FALSE;
    const HACCEL hAccelOld = pFrame->m_hAccelTable;
    // The new handle is installed before the old one is destroyed, so the frame never refers to a
    // destroyed table in between.
    pFrame->m_hAccelTable = hAccelNew;
    if (hAccelOld == nullptr)
        return FALSE;
    ::DestroyAcceleratorTable(hAccelOld);
    return TRUE;
}

/*
 * Lets users add their own programs and links as commands, with icons, order and launch settings.
 * The manager owns the tools in m_tools and gives each new one an id from a fixed command range;
 * InvokeTool finds the tool by that id and hands its command to the shell. Setting a tool's
 * command also loads its icons, and a shared flag for each records whether the tool must destroy
 * it. A copied manager holds duplicates of the tools and touches neither the global pointer nor
 * the toolbars. LoadState and SaveState move the list through the registry.
 */
#include "uilib/bars/managers/ZUVIUserToolsManager.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcWnd.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <shellapi.h>

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIUserTool, CObject, 1)

CZUVIUserToolsManager* g_pUserToolsManager = nullptr;

namespace
{
constexpr LPCTSTR kUserToolsValue = L"Tools";

// Web and mail links show the link icon when the shell has none for them.
bool UserToolIsLink(CString command)
{
    command.MakeLower();
    for (const wchar_t* scheme : {L"http://", L"https://", L"ftp://", L"mailto:"})
    {
        if (command.Find(scheme) == 0)
            return true;
    }
    return false;
}

// A bare program name (no folder, no drive) is looked up on the system path as the shell would.
bool UserToolResolvePath(const CString& command, CString& path)
{
    path = command;
    // A slash, backslash or colon means the command already names a place: "C:\tool.exe" or a mail
    // link passes unchanged, while "notepad.exe" is searched for.
    if (command.FindOneOf(L"\\/:") >= 0)
        return true;
    wchar_t found[MAX_PATH + 1] = {};
    const DWORD nLength = ::SearchPathW(nullptr, command, nullptr, MAX_PATH, found, nullptr);
    // SearchPathW returns 0 when nothing is found and the size it needs when the buffer is too
    // small; both count as not found.
    if (nLength == 0 || nLength > MAX_PATH)
        return false;
    path = found;
    return true;
}

// A shared icon is passed on as it is, since no tool destroys it; an icon a tool owns is copied so
// that each tool can destroy its own.
HICON UserToolDuplicate(HICON hIcon, BOOL bShared)
{
    return hIcon == nullptr || bShared ? hIcon : ::CopyIcon(hIcon);
}
}  // namespace

CZUVIUserTool::~CZUVIUserTool()
{
    DeleteIcons();
}

void CZUVIUserTool::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_strLabel << m_strCommand << m_strArguments << m_strInitialDirectory << m_uiCmdId;
        return;
    }
    CString strCommand;
    ar >> m_strLabel >> strCommand >> m_strArguments >> m_strInitialDirectory >> m_uiCmdId;
    // Icons are not archived. Going through SetCommand instead of reading into m_strCommand loads
    // them for the new command.
    SetCommand(strCommand);
}

BOOL CZUVIUserTool::Invoke()
{
    if (m_strCommand.IsEmpty())
        return FALSE;
    CWnd* pMainWnd = AfxGetMainWnd();
    const auto result =
        reinterpret_cast<INT_PTR>(::ShellExecuteW(pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr, nullptr,
                                                  m_strCommand, m_strArguments, m_strInitialDirectory, SW_SHOWNORMAL));
    // ShellExecuteW reports success by a value above 32; anything lower is an error code.
    return result > 32;
}

void CZUVIUserTool::SetCommand(LPCTSTR lpszCmd)
{
    // An unchanged command keeps the icons already loaded, and setting an empty command on a new
    // tool loads none.
    if (m_strCommand == lpszCmd)
        return;
    m_strCommand = lpszCmd;
    // The old icons go while the shared flags still describe them; loading the new ones overwrites
    // the flags.
    DeleteIcons();
    m_hIcon = LoadSmallIcon();
    m_hIconLarge = LoadLargeIcon();
}

HICON CZUVIUserTool::LoadSmallIcon()
{
    return LoadIcon(FALSE);
}

HICON CZUVIUserTool::LoadLargeIcon()
{
    return LoadIcon(TRUE);
}

// Sets the shared flag of the icon asked for: the file's own icon is the tool's to destroy.
HICON CZUVIUserTool::LoadIcon(BOOL bLarge)
{
    m_bLargeIconAsked = bLarge;
    BOOL& bShared = bLarge ? m_bLargeIconShared : m_bIconShared;
    // Taken as shared until the shell hands over an icon, so each early return leaves a fallback
    // icon that DeleteIcons will not destroy.
    bShared = TRUE;
    CString path;
    if (!UserToolResolvePath(m_strCommand, path))
        return GetFallbackIcon();
    SHFILEINFOW info{};
    const UINT flags = SHGFI_ICON | SHGFI_SHELLICONSIZE | (bLarge ? SHGFI_LARGEICON : SHGFI_SMALLICON);
    if (::SHGetFileInfoW(path, 0, &info, sizeof info, flags) == 0 || info.hIcon == nullptr)
        return GetFallbackIcon();
    bShared = FALSE;
    return info.hIcon;
}

HICON CZUVIUserTool::GetFallbackIcon()
{
    return UserToolIsLink(m_strCommand) ? ZUVIGlobalData.GetFallbackIcon(m_bLargeIconAsked)
                                        : ZUVIGlobalData.GetAlternateFallbackIcon(m_bLargeIconAsked);
}

void CZUVIUserTool::DeleteIcons()
{
    if (m_hIcon != nullptr && !m_bIconShared)
        ::DestroyIcon(m_hIcon);
    if (m_hIconLarge != nullptr && !m_bLargeIconShared)
        ::DestroyIcon(m_hIconLarge);
    // The alpha icons are made by DrawIcon for this tool alone, so they have no shared flag and
    // are destroyed whenever present.
    for (HICON hAlpha : {m_hAlphaIcon, m_hAlphaIconLarge})
    {
        if (hAlpha != nullptr)
            ::DestroyIcon(hAlpha);
    }
    m_hIcon = m_hIconLarge = m_hAlphaIcon = m_hAlphaIconLarge = nullptr;
}

void CZUVIUserTool::CopyFrom(const CZUVIUserTool& src)
{
    // The source has to be another tool, as this one's icons are gone before the source's are
    // copied. Alpha icons are not copied; DrawIcon makes them when needed.
    DeleteIcons();
    m_uiCmdId = src.m_uiCmdId;
    m_strLabel = src.m_strLabel;
    m_strCommand = src.m_strCommand;
    m_strArguments = src.m_strArguments;
    m_strInitialDirectory = src.m_strInitialDirectory;
    m_bIconShared = src.m_bIconShared;
    m_bLargeIconShared = src.m_bLargeIconShared;
    m_hIcon = UserToolDuplicate(src.m_hIcon, src.m_bIconShared);
    m_hIconLarge = UserToolDuplicate(src.m_hIconLarge, src.m_bLargeIconShared);
}

void CZUVIUserTool::DrawIcon(CDC* pDC, const CRect& rect)
{
    const CSize sizeLarge = ZUVIGlobalUtils.MeasureIcon(m_hIconLarge);
    // The large icon is used only where it fits whole: a 32 by 32 icon in a 24 by 24 cell gives
    // way to the small one.
    const bool bLarge = m_hIconLarge != nullptr && rect.Width() >= sizeLarge.cx && rect.Height() >= sizeLarge.cy;
    HICON hIcon = bLarge ? m_hIconLarge : m_hIcon;
    if (CZUVIVisualManager::GetCurrentManager()->IsImageAutoRecolor())
    {
        HICON& hAlpha = bLarge ? m_hAlphaIconLarge : m_hAlphaIcon;
        if (hAlpha == nullptr)
            hAlpha = ZUVIGlobalUtils.CreateAlphaIcon(hIcon);
        hIcon = hAlpha != nullptr ? hAlpha : m_hIcon;
    }
    if (hIcon == nullptr)
        return;
    const CSize size = ZUVIGlobalUtils.MeasureIcon(hIcon);
    // Centred, but not left of or above the cell: in a 24-pixel cell a 16-pixel icon starts 4
    // pixels in, while a 32-pixel one would give -4 and starts at 0.
    const int x = rect.left + std::max(0, int(rect.Width() - size.cx) / 2);
    const int y = rect.top + std::max(0, int(rect.Height() - size.cy) / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
}

BOOL CZUVIUserTool::PutIconOnClipboard()
{
    const int cx = ZUVIGlobalData.smallIconSize[0];
    const int cy = ZUVIGlobalData.smallIconSize[1];
    CClientDC screen(nullptr);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&screen, cx, cy))
        return FALSE;
    {
        // The inner block ends the memory DC before the bitmap is offered to the clipboard, since
        // a bitmap must not be selected into a DC then.
        CZUVIBitmapDC memory(static_cast<HBITMAP>(bitmap.GetSafeHandle()), screen.GetSafeHdc());
        if (!memory.IsValid())
            return FALSE;
        const CRect cell(0, 0, cx, cy);
        ::FillRect(memory.Dc(), &cell, static_cast<HBRUSH>(ZUVIGlobalData.buttonFaceBrush.GetSafeHandle()));
        if (m_hIcon != nullptr)
            ::DrawIconEx(memory.Dc(), 0, 0, m_hIcon, cx, cy, 0, nullptr, DI_NORMAL);
    }
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!::OpenClipboard(pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr))
        return FALSE;
    ::EmptyClipboard();
    const bool bPlaced = ::SetClipboardData(CF_BITMAP, bitmap.GetSafeHandle()) != nullptr;
    ::CloseClipboard();
    if (bPlaced)
        bitmap.Detach();  // the clipboard owns it now
    return bPlaced;
}

BOOL CZUVIUserTool::CopyIconToClipboard()
{
    // A failed step returns FALSE and gets the first message; an MFC exception, such as CClientDC
    // throws when it gets no device context, gets the second.
    try
    {
        if (PutIconOnClipboard())
            return TRUE;
        AfxMessageBox(IDS_ZUVI_CANT_COPY_BITMAP);
    }
    catch (CException* pException)
    {
        pException->Delete();
        AfxMessageBox(IDS_ZUVI_INTERNAL_ERROR);
    }
    return FALSE;
}

CZUVIUserToolsManager::CZUVIUserToolsManager(UINT uiToolsEntryCmd, UINT uiCmdFirst, UINT uiCmdLast,
                                             CRuntimeClass* pToolClass, UINT uiArgumentsMenuId, UINT uiInitialDirMenuId)
    : m_uiToolsEntryCmd(uiToolsEntryCmd), m_uiCmdFirst(uiCmdFirst), m_uiCmdLast(uiCmdLast), m_pToolClass(pToolClass),
      m_uiArgumentsMenuId(uiArgumentsMenuId), m_uiInitialDirMenuId(uiInitialDirMenuId)
{
    g_pUserToolsManager = this;
}

CZUVIUserToolsManager::CZUVIUserToolsManager(const CZUVIUserToolsManager& src)
    : CObject(), m_uiToolsEntryCmd(src.m_uiToolsEntryCmd), m_uiCmdFirst(src.m_uiCmdFirst), m_uiCmdLast(src.m_uiCmdLast),
      m_pToolClass(src.m_pToolClass), m_strFilter(src.m_strFilter), m_strDefExt(src.m_strDefExt),
      m_uiArgumentsMenuId(src.m_uiArgumentsMenuId), m_uiInitialDirMenuId(src.m_uiInitialDirMenuId), m_bIsCopy(TRUE)
{
    // Left to the body because CreateTool needs m_pToolClass to be set.
    AppendCopiesOf(src.m_tools);
}

CZUVIUserToolsManager::~CZUVIUserToolsManager()
{
    DeleteAllTools();
    if (!m_bIsCopy && g_pUserToolsManager == this)
        g_pUserToolsManager = nullptr;
}

void CZUVIUserToolsManager::DeleteAllTools()
{
    while (!m_tools.IsEmpty())
        delete m_tools.RemoveHead();
}

CZUVIUserTool* CZUVIUserToolsManager::CreateTool() const
{
    // A caller's class that makes no user tool gives way to the plain one.
    if (CZUVIUserTool* pTool = CREATE_OBJECT_OF_KIND(CZUVIUserTool, m_pToolClass))
        return pTool;
    return new CZUVIUserTool;
}

void CZUVIUserToolsManager::AppendCopiesOf(const CObList& tools)
{
    for (POSITION pos = tools.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIUserTool* pCopy = CreateTool();
        pCopy->CopyFrom(*static_cast<const CZUVIUserTool*>(tools.GetNext(pos)));
        m_tools.AddTail(pCopy);
    }
}

void CZUVIUserToolsManager::CopyToolsFrom(const CZUVIUserToolsManager& src)
{
    // The source has to be another manager: this list is emptied before the source's is read.
    DeleteAllTools();
    AppendCopiesOf(src.m_tools);
}

CZUVIUserTool* CZUVIUserToolsManager::CreateNewTool()
{
    if (m_uiCmdLast < m_uiCmdFirst)
        return nullptr;
    // Takes the lowest free id: with 100 to 103 and tools on 100 and 102, the new one gets 101.
    // Comparing distances from the first id, not the ids, ends the loop even when the range runs
    // up to the largest UINT, where the counter wraps to 0.
    for (UINT uiCmdId = m_uiCmdFirst; uiCmdId - m_uiCmdFirst <= m_uiCmdLast - m_uiCmdFirst; ++uiCmdId)
    {
        if (FindTool(uiCmdId) != nullptr)
            continue;
        CZUVIUserTool* pTool = CreateTool();
        pTool->m_uiCmdId = uiCmdId;
        m_tools.AddTail(pTool);
        return pTool;
    }
    return nullptr;
}

CZUVIUserTool* CZUVIUserToolsManager::FindTool(UINT uiCmdId) const
{
    if (uiCmdId < m_uiCmdFirst || uiCmdId > m_uiCmdLast)
        return nullptr;
    for (POSITION pos = m_tools.GetHeadPosition(); pos != nullptr;)
    {
        auto* pTool = static_cast<CZUVIUserTool*>(m_tools.GetNext(pos));
        if (pTool->m_uiCmdId == uiCmdId)
            return pTool;
    }
    return nullptr;
}

BOOL CZUVIUserToolsManager::InvokeTool(UINT uiCmdId)
{
    CZUVIUserTool* pTool = FindTool(uiCmdId);
    return pTool != nullptr && pTool->Invoke();
}

BOOL CZUVIUserToolsManager::SwapWithNeighbour(CZUVIUserTool* pTool, BOOL bUp)
{
    POSITION pos = m_tools.Find(pTool);
    if (pos == nullptr)
        return FALSE;
    // GetPrev and GetNext move the position they are given, and it becomes null past either end,
    // so the first tool can't move up nor the last one down.
    POSITION neighbour = pos;
    if (bUp)
        m_tools.GetPrev(neighbour);
    else
        m_tools.GetNext(neighbour);
    if (neighbour == nullptr)
        return FALSE;
    // The nodes stay and the pointers in them change places, so a POSITION kept from before leads
    // to the other tool.
    m_tools.SetAt(pos, m_tools.GetAt(neighbour));
    m_tools.SetAt(neighbour, pTool);
    return TRUE;
}

BOOL CZUVIUserToolsManager::MoveToolUp(CZUVIUserTool* pTool)
{
    return SwapWithNeighbour(pTool, TRUE);
}

BOOL CZUVIUserToolsManager::MoveToolDown(CZUVIUserTool* pTool)
{
    return SwapWithNeighbour(pTool, FALSE);
}

BOOL CZUVIUserToolsManager::RemoveTool(CZUVIUserTool* pTool)
{
    POSITION pos = m_tools.Find(pTool);
    if (pos == nullptr)
        return FALSE;
    // Saved because the tool is gone by the time its buttons are looked for.
    const UINT uiCmdId = pTool->m_uiCmdId;
    m_tools.RemoveAt(pos);
    delete pTool;
    if (!m_bIsCopy)
        RemoveToolButtons(uiCmdId);
    return TRUE;
}

void CZUVIUserToolsManager::RemoveToolButtons(UINT uiCmdId)
{
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        BOOL bChanged = FALSE;
        // Backwards, because removing a button moves the later ones down: going up, the second of
        // two neighbouring matches would be skipped.
        for (int i = pToolBar->GetButtonCount() - 1; i >= 0; --i)
            if (pToolBar->GetButton(i)->m_nID == uiCmdId && pToolBar->RemoveButton(i))
                bChanged = TRUE;
        if (bChanged && pToolBar->GetSafeHwnd() != nullptr)
            pToolBar->AdjustLayout();
    }
}

CString CZUVIUserToolsManager::SectionPath(LPCTSTR lpszProfileName)
{
    return BuildRegistrySectionPath(L"RUZUserToolsManager", lpszProfileName);
}

BOOL CZUVIUserToolsManager::LoadState(LPCTSTR lpszProfileName)
{
    // The list is emptied before the registry is opened, so a profile without saved tools leaves
    // no tools rather than the earlier ones.
    DeleteAllTools();
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    return registry.OpenKey(SectionPath(lpszProfileName)) &&
           registry.ReadObList(kUserToolsValue, m_tools, RUNTIME_CLASS(CZUVIUserTool));
}

BOOL CZUVIUserToolsManager::SaveState(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return registry.CreateKey(SectionPath(lpszProfileName)) && registry.WriteObList(kUserToolsValue, m_tools);
}

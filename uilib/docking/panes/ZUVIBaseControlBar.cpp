/*
 * Gives a control bar window its common behaviour: creation, either directly or from a dialog
 * template, then visibility, painting, icons and saved state. CreateEx or CopyState sets the dock
 * site, and the dock-manager calls go through GetDockSiteFrame to reach it; without a dock site,
 * or once the main window is known to be a dialog, they find no manager to work with. Whether a
 * bar is docked or tabbed is not stored but worked out from its parent windows at each call.
 * Control messages the bar does not handle itself are sent on to its owner.
 */
#include "uilib/docking/panes/ZUVIBaseControlBar.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingCBWrapper.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/docking/panes/ZUVIAppBarWnd.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

IMPLEMENT_DYNCREATE(CZUVIBaseControlBar, CZUVIWnd)

BEGIN_MESSAGE_MAP(CZUVIBaseControlBar, CZUVIWnd)
ON_WM_SETTINGCHANGE()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIBaseControlBar::OnPrintClient)
ON_MESSAGE(WM_PRINT, &CZUVIBaseControlBar::OnPrint)
ON_MESSAGE(WM_SETICON, &CZUVIBaseControlBar::OnSetIcon)
ON_MESSAGE(WM_INITDIALOG, &CZUVIBaseControlBar::HandleInitDialog)
ON_MESSAGE(WM_HELPHITTEST, &CZUVIBaseControlBar::OnHelpHitTest)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIBaseControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CZUVIBaseControlBar::s_bMainWindowIsDialog = FALSE;

// Accepts an empty rectangle, since right may equal left and bottom may equal top, but refuses an
// inverted one or one with a coordinate beyond the limit on either side of zero.
BOOL CZUVIBaseControlBar::IsStoredRectPlausible(const CRect& rect)
{
    const auto inRange = [](LONG value) { return value >= -kStoredCoordinateLimit && value <= kStoredCoordinateLimit; };
    return inRange(rect.left) && inRange(rect.top) && inRange(rect.right) && inRange(rect.bottom) &&
           rect.right >= rect.left && rect.bottom >= rect.top;
}

namespace
{
// LoadState and SaveState share these two names; changing either one leaves the states already in
// the registry unread.
constexpr LPCTSTR kBaseBarStatePrefix = L"ZUVIBaseControlBar";
constexpr LPCTSTR kBaseBarVisibleValue = L"IsVisible";
// The one bit of the bar's leading window-style word that creation keeps.
constexpr DWORD kKeptLeadingStyleBit = 0x10000000;
}  // namespace

CZUVIBaseControlBar::CZUVIBaseControlBar()
{
    m_rectLayout.SetRectEmpty();
}

CZUVIBaseControlBar::~CZUVIBaseControlBar()
{
    DestroyIconCopies();
}

// The bar owns only the copies made by GetBarIcon, not the icons it gets through WM_GETICON.
// Writing null back into the members makes a second call harmless and tells GetBarIcon to build a
// new copy.
void CZUVIBaseControlBar::DestroyIconCopies()
{
    for (HICON* pIcon : {&m_hIconSmallCopy, &m_hIconLargeCopy})
    {
        if (*pIcon != nullptr)
            ::DestroyIcon(*pIcon);
        *pIcon = nullptr;
    }
}

// --- kind and place ---

BOOL CZUVIBaseControlBar::IsDocked() const
{
    const CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    // A floating frame makes the bar undocked only when HasBar() gives exactly 1; with any other
    // value the bar still counts as docked.
    return pMiniFrame == nullptr || pMiniFrame->HasBar() != 1;
}

// Looks at the direct parent only. A bar inside a CZUVIDockingCBWrapper gets FALSE here even when
// the wrapper stands in a tab window; GetParentTabWnd looks through the wrapper.
BOOL CZUVIBaseControlBar::IsTabbed() const
{
    return GetSafeHwnd() != nullptr && DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, GetParent()) != nullptr;
}

BOOL CZUVIBaseControlBar::CanFloat() const
{
    // A tab's own answer comes from its tab window once tab windows tell which tabs may be detached.
    return (m_dwControlBarStyle & CanFloatBit) != 0;
}

int CZUVIBaseControlBar::GetDockingMode() const
{
    // Zero means the bar has no mode of its own, and the dock manager's common mode applies.
    return m_nDockingMode != 0 ? m_nDockingMode : CZUVIDockManager::GetDockingMode();
}

// Replaces the alignment bits and keeps the rest of the style. Bits of dwAlignment outside
// AlignAny are ignored.
void CZUVIBaseControlBar::SetCurrentAlignment(DWORD dwAlignment)
{
    m_dwBarStyle = (m_dwBarStyle & ~AlignAny) | (dwAlignment & AlignAny);
}

CZUVIMiniFrameWnd* CZUVIBaseControlBar::GetParentMiniFrame() const
{
    // The walk goes through every level of parents, because tab windows and wrappers may stand
    // between the bar and its floating frame. GetParent needs a window, hence the handle test
    // first.
    for (CWnd* pWnd = GetSafeHwnd() != nullptr ? GetParent() : nullptr; pWnd != nullptr; pWnd = pWnd->GetParent())
    {
        if (auto* pMiniFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pWnd))
            return pMiniFrame;
    }
    return nullptr;
}

BOOL CZUVIBaseControlBar::IsBarVisible() const
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    // A tabbed bar counts as visible while its tab window is shown, even if the bar's own window
    // is hidden behind another tab.
    if (IsTabbed())
        return GetParent()->IsWindowVisible();
    // While a dock state is being restored, the remembered state answers instead of the window
    // style.
    if (CZUVIDockManager::s_bRestoringDockState)
        return m_bRecentVisibleState;
    // Tests the bar's own style bit rather than IsWindowVisible, so a shown bar in a hidden frame
    // still counts as visible, and SaveState stores it that way.
    return (GetStyle() & WS_VISIBLE) != 0;
}

CWnd* CZUVIBaseControlBar::GetDockSiteFrame() const
{
    if (m_pDockSite != nullptr)
        return m_pDockSite;
    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    const BOOL bDialogParent = pParent != nullptr && (pParent->IsKindOf(RUNTIME_CLASS(CDialog)) ||
                                                      pParent->IsKindOf(RUNTIME_CLASS(CZUVIAppBarWnd)));
    // A side effect of asking for the dock site: a bar without one, whose parent is the main
    // window and a dialog or application bar, marks the whole program as dialog-based. The layout
    // and dock-manager calls of all bars test this flag.
    if (bDialogParent && pParent == AfxGetMainWnd())
        s_bMainWindowIsDialog = TRUE;
    return m_pDockSite;
}

// hWndTab receives the handle that stands for this bar in the tab window: the bar's own, or the
// wrapper's. It is set even when the result is null, so callers must test the returned pointer and
// not the handle.
CZUVIBaseTabWnd* CZUVIBaseControlBar::GetParentTabWnd(HWND& hWndTab) const
{
    hWndTab = GetSafeHwnd();
    CWnd* pParent = hWndTab != nullptr ? GetParent() : nullptr;
    // A wrapper that made a docking pane out of the bar stands for it in the tab window.
    if (auto* pWrapper = DYNAMIC_DOWNCAST(CZUVIDockingCBWrapper, pParent))
    {
        hWndTab = pWrapper->GetSafeHwnd();
        pParent = pWrapper->GetParent();
    }
    return DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pParent);
}

CZUVIBaseTabbedBar* CZUVIBaseControlBar::GetParentTabbedBar() const
{
    HWND hWndTab = nullptr;
    CWnd* pTabWnd = IsTabbed() ? GetParentTabWnd(hWndTab) : nullptr;
    return pTabWnd != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pTabWnd->GetParent()) : nullptr;
}

// --- icons and fonts ---

HICON CZUVIBaseControlBar::GetBarIcon(BOOL bLarge)
{
    if (GetSafeHwnd() == nullptr)
        return nullptr;
    const HICON hIcon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, bLarge ? ICON_BIG : ICON_SMALL));
    // Without recolouring, the window's own icon is returned and no copy is made.
    if (hIcon == nullptr || !CZUVIVisualManager::GetCurrentManager()->IsImageAutoRecolor())
        return hIcon;
    // A reference to the member, so the copy made below is kept for later calls. The caller must
    // not destroy the returned icon, nor hold it across a WM_SETICON or LoadState, which both
    // destroy the copies.
    HICON& hCopy = bLarge ? m_hIconLargeCopy : m_hIconSmallCopy;
    if (hCopy == nullptr)
        hCopy = ZUVIGlobalUtils.CreateAlphaIcon(hIcon);
    return hCopy != nullptr ? hCopy : hIcon;
}

// Tries the bar's own font, then the stock dialog font for a bar in a dialog, then the library's
// regular font. Returns the font selected before, which the caller must select back into the DC.
CFont* CZUVIBaseControlBar::SelectBarFont(CDC* pDC)
{
    // GetObjectType no longer reports a font once the handle has been deleted elsewhere; the
    // handle is then forgotten and the bar falls back to a default font.
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) != OBJ_FONT)
        m_hFont = nullptr;
    if (m_hFont != nullptr)
        return pDC->SelectObject(CFont::FromHandle(m_hFont));
    if (m_bInDialog)
        return static_cast<CFont*>(pDC->SelectStockObject(DEFAULT_GUI_FONT));
    return pDC->SelectObject(&ZUVIGlobalData.regularFont);
}

// --- creation ---

BOOL CZUVIBaseControlBar::CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                                   const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle,
                                   CCreateContext* pContext)
{
    // Set before the window exists so that handlers running during creation can already read it.
    // An application bar parent is counted only at the end, when the flag is worked out again.
    m_bInDialog = pParentWnd != nullptr && pParentWnd->IsKindOf(RUNTIME_CLASS(CDialog));
    // The kept bit survives even if dwStyle lacks it, while other old bits go: 0x10002000 with a
    // dwStyle of 0x40000000 gives 0x50000000.
    m_dwBarStyle = (m_dwBarStyle & kKeptLeadingStyleBit) | dwStyle;
    m_dwControlBarStyle = dwControlBarStyle;
    if (m_uiDlgResID == 0)
    {
        if (!CWnd::CreateEx(dwStyleEx, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
            return FALSE;
    }
    else
    {
        CREATESTRUCT cs{};
        cs.lpszClass = lpszClassName;
        cs.lpszName = lpszWindowName;
        cs.style = dwStyle | WS_CHILD;
        cs.hInstance = AfxGetInstanceHandle();
        cs.hwndParent = pParentWnd->GetSafeHwnd();
        cs.hMenu = reinterpret_cast<HMENU>(UINT_PTR(nID));
        cs.lpCreateParams = pContext;
        // PreCreateWindow can only veto creation here. CreateDlg takes its style and size from the
        // template, so neither changes made to cs nor the rect argument reach the window.
        if (!PreCreateWindow(cs) || !CreateDlg(MAKEINTRESOURCE(m_uiDlgResID), pParentWnd))
            return FALSE;
        ::SetClassLongPtrW(m_hWnd, GCLP_HBRBACKGROUND, LONG_PTR(::GetSysColorBrush(COLOR_BTNFACE)));
        // CreateDlg receives no control ID, so it is assigned afterwards. BarStateKey later builds
        // the registry key from it.
        SetDlgCtrlID(int(nID));
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // The size the template gave the window, kept before any layout changes it.
        m_sizeDialog = rectWindow.Size();
    }
    // A frame parent is the dock site itself; for another parent the frame is searched from there
    // and may be null. During creation the member still holds its earlier value.
    if (pParentWnd != nullptr)
        m_pDockSite = pParentWnd->IsFrameWnd() ? pParentWnd : ZUVIFindParentFrameWnd(pParentWnd);
    m_bInDialog = pParentWnd != nullptr &&
                  (pParentWnd->IsKindOf(RUNTIME_CLASS(CDialog)) || pParentWnd->IsKindOf(RUNTIME_CLASS(CZUVIAppBarWnd)));
    return TRUE;
}

// --- showing and moving ---

void CZUVIBaseControlBar::ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    if (GetSafeHwnd() == nullptr)
        return;
    const UINT nShow = bShow ? SW_SHOWNOACTIVATE : SW_HIDE;
    if (!IsFloating() || IsTabbed())
    {
        // Dock bars and tab windows take over showing their bars once they exist; a bar standing
        // directly in its frame shows itself and lets the frame lay out again.
        ShowWindow(nShow);
        // Only a bar that is not tabbed asks for a new layout, and bDelay skips even that, so a
        // caller showing several bars can run RecalcFrameLayout once at the end.
        if (IsTabbed())
            GetParent()->Invalidate();
        else if (!bDelay)
            RecalcFrameLayout();
        return;
    }
    ShowWindow(nShow);
    if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
    {
        // The floating frame is shown or hidden together with its bar. The check message is
        // posted, not sent, so the frame handles it after this method has returned.
        pMiniFrame->ShowWindow(nShow);
        pMiniFrame->PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
    }
}

// With a null hdwp the window moves at once; otherwise the move joins the batch, and the caller
// must go on with the returned handle, as DeferWindowPos may replace it. bRepaint matters only for
// the immediate move.
HDWP CZUVIBaseControlBar::MoveBarWindow(CRect rect, BOOL bRepaint, HDWP hdwp)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // rect is in client coordinates of the floating frame or dock site, so the window rectangle is
    // converted before comparing. With that client area starting at (100, 200), a bar on screen at
    // (100, 220)-(300, 260) becomes (0, 20)-(200, 60), and a rect with these values moves nothing.
    CWnd* pCoords = IsFloating() ? static_cast<CWnd*>(GetParentMiniFrame()) : GetDockSiteFrame();
    if (pCoords == nullptr)
        pCoords = GetParent();
    if (pCoords != nullptr)
        pCoords->ScreenToClient(rectWindow);
    // The batch handle is passed back unchanged so the caller can keep adding windows to it.
    if (rectWindow == rect)
        return hdwp;
    if (hdwp != nullptr)
        return ::DeferWindowPos(hdwp, m_hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
    MoveWindow(rect, bRepaint);
    return nullptr;
}

HDWP CZUVIBaseControlBar::SetBarWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags,
                                          HDWP hdwp)
{
    if (hdwp == nullptr)
    {
        SetWindowPos(pWndInsertAfter, x, y, cx, cy, nFlags);
        return nullptr;
    }
    HDWP hdwpNew = ::DeferWindowPos(hdwp, m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
    if (hdwpNew != nullptr)
        return hdwpNew;
    SetWindowPos(pWndInsertAfter, x, y, cx, cy, nFlags);
    return hdwp;
}

// Takes over styles, alignment, visibility and layout rectangle, but no window, icon copy or font.
// The dock site is a shared pointer that neither bar owns.
void CZUVIBaseControlBar::CopyState(CZUVIBaseControlBar* pOrgBar)
{
    m_dwEnabledAlignment = pOrgBar->GetEnabledAlignment();
    m_bRecentVisibleState = pOrgBar->GetRecentVisibleState();
    m_bVisibilityRestored = pOrgBar->GetRecentDockState();
    m_pDockSite = pOrgBar->m_pDockSite;
    m_rectLayout = pOrgBar->m_rectLayout;
    m_bInDialog = pOrgBar->IsUnthemedDialogBar();
    m_dwBarStyle = pOrgBar->GetBarStyle();
    m_dwControlBarStyle = pOrgBar->GetControlBarStyle();
}

// --- routing to the dock manager ---

CZUVIDockManager* CZUVIBaseControlBar::GetDockSiteDockManager() const
{
    // Null is an ordinary answer, and the methods below test for it before they touch the manager.
    CWnd* pFrame = GetDockSiteFrame();
    if (pFrame == nullptr || s_bMainWindowIsDialog)
        return nullptr;
    return ZUVIGlobalUtils.FindDockManager(pFrame);
}

void CZUVIBaseControlBar::AddControlBarToFrame(CZUVIBaseControlBar* pBar)
{
    if (CZUVIDockManager* pDockManager = GetDockSiteDockManager())
        pDockManager->AddControlBar(pBar);
}

void CZUVIBaseControlBar::RecalcFrameLayout(BOOL bDelay)
{
    if (s_bMainWindowIsDialog)
        return;
    // A floating frame lays out its bar itself.
    if (IsFloating())
        return;
    auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetDockSiteFrame());
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr)
        return;
    // The delayed form leaves the work to the frame's idle processing, so several requests in a
    // row end in one layout pass.
    if (bDelay)
        pFrame->DelayRecalcLayout();
    else
        pFrame->RecalcLayout();
}

CZUVIBaseControlBar* CZUVIBaseControlBar::ControlBarFromPointInFrame(CPoint point, int nSensitivity, BOOL bExactBar,
                                                                     CRuntimeClass* pRTCBarType) const
{
    CZUVIDockManager* pDockManager = GetDockSiteDockManager();
    return pDockManager != nullptr ? pDockManager->ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType)
                                   : nullptr;
}

void CZUVIBaseControlBar::DockToFrameDefault(BOOL bUseDockSite)
{
    // The two frames can differ, for example when the dock site is an MDI child inside the main
    // frame. Unlike RecalcFrameLayout, this also runs for a floating bar and is never delayed.
    CWnd* pFrame = bUseDockSite ? GetDockSiteFrame() : GetTopLevelFrame();
    if (pFrame == nullptr || s_bMainWindowIsDialog)
        return;
    if (auto* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame))
        pFrameWnd->RecalcLayout();
}

BOOL CZUVIBaseControlBar::InsertControlBarInFrame(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter)
{
    CZUVIDockManager* pDockManager = GetDockSiteDockManager();
    if (pDockManager == nullptr)
        return TRUE;
    return pDockManager->AddControlBar(pBar);
}

BOOL CZUVIBaseControlBar::IsPointNearFrameEdge(CPoint point, DWORD& dwAlignment, BOOL& bOuterEdge) const
{
    if (GetDockSiteDockManager() == nullptr)
        return TRUE;
    dwAlignment = 0;
    bOuterEdge = FALSE;
    return FALSE;
}

void CZUVIBaseControlBar::RemoveControlBarFromFrame(CZUVIBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                    BOOL bAutoHide, CZUVIBaseControlBar* pBarReplacement)
{
    if (CZUVIDockManager* pDockManager = GetDockSiteDockManager())
        pDockManager->RemoveControlBar(pBar);
}

CFrameWnd* ZUVIGetTopLevelFrameOrInPlaceFrame(CWnd* pWnd)
{
    // No in-place session runs in this program: the top-level frame always answers.
    return pWnd != nullptr ? pWnd->GetTopLevelFrame() : nullptr;
}

// --- context menu ---

void CZUVIBaseControlBar::OnShowContextMenu(CWnd* pFrame, int x, int y)
{
    if (pFrame == nullptr)
        return;
    // Screen coordinates can be negative on a monitor left of or above the primary one: x = -5
    // travels as 0xFFFB, and the receiver must read each half as a signed short to get -5 back.
    const LPARAM lPoint = MAKELPARAM(WORD(short(x)), WORD(short(y)));
    // A frame that answers non-zero lets its dock manager show the bars menu at the point.
    pFrame->SendMessage(ZUVITOOLBAR_POPUPMENU, WPARAM(m_hWnd), lPoint);
}

// --- state ---

void CZUVIBaseControlBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Loading must read the same two values in the same order: alignment first, then
        // visibility.
        ar << DWORD(GetCurrentAlignment()) << BOOL(IsBarVisible() ? 1 : 0);
        return;
    }
    DWORD dwAlignment = 0;
    // The visibility is only remembered; the window is not shown or hidden here.
    ar >> dwAlignment >> m_bRecentVisibleState;
    m_dwBarStyle |= dwAlignment & AlignAny;
}

// The parts are joined without a separator, so the section path must bring its own. For control ID
// 59392 the last part is "ZUVIBaseControlBar-59392" with index -1 and "ZUVIBaseControlBar-59392a"
// with index 10, as the index is written in hexadecimal. A uiID of -1 means the window's own
// control ID, which needs an existing window.
CString CZUVIBaseControlBar::BarStateKey(LPCTSTR lpszSectionPath, LPCTSTR lpszPrefix, int nIndex, UINT uiID) const
{
    const int nID = uiID == UINT(-1) ? GetDlgCtrlID() : int(uiID);
    CString key;
    if (nIndex == -1)
        key.Format(L"%s%s-%d", lpszSectionPath, lpszPrefix, nID);
    else
        key.Format(L"%s%s-%d%x", lpszSectionPath, lpszPrefix, nID, nIndex);
    return key;
}

BOOL CZUVIBaseControlBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    const CString section = BuildRegistrySectionPath(ZUVIBaseControlBarsSection, lpszProfileName);
    // A bar with no stored key keeps its present state and reports FALSE.
    if (!registry.OpenKey(BarStateKey(section, kBaseBarStatePrefix, nIndex, uiID)))
        return FALSE;
    // Starts from the present value, so a key without the visibility value changes nothing.
    BOOL bVisible = m_bRecentVisibleState;
    if (registry.ReadInt(kBaseBarVisibleValue, bVisible))
        m_bRecentVisibleState = bVisible != 0;
    m_bVisibilityRestored = TRUE;
    // The next GetBarIcon call builds its copy again from the window's icon.
    DestroyIconCopies();
    return TRUE;
}

// Call this while the window still exists: without one, IsBarVisible answers FALSE and a shown bar
// would be stored as hidden.
BOOL CZUVIBaseControlBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    const CString section = BuildRegistrySectionPath(ZUVIBaseControlBarsSection, lpszProfileName);
    if (registry.CreateKey(BarStateKey(section, kBaseBarStatePrefix, nIndex, uiID)))
        registry.WriteInt(kBaseBarVisibleValue, IsBarVisible() ? 1 : 0);
    return TRUE;
}

// --- painting and messages ---

void CZUVIBaseControlBar::PaintBar(CDC* pDC)
{
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(pDC, this, rectClient, rectClip, FALSE);
}

void CZUVIBaseControlBar::OnPaint()
{
    // Must be constructed even when nothing is drawn: BeginPaint validates the update region, and
    // without it WM_PAINT would keep coming back.
    CPaintDC dc(this);
    if (IsWindowVisible())
        PaintBar(&dc);
}

LRESULT CZUVIBaseControlBar::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    // The background goes into the same DC before the content, otherwise it would cover what
    // PaintBar drew.
    if ((lParam & PRF_ERASEBKGND) != 0)
        SendMessage(WM_ERASEBKGND, wParam);
    if ((lParam & PRF_CLIENT) != 0)
        PaintBar(pDC);
    return 0;
}

LRESULT CZUVIBaseControlBar::OnPrint(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_NONCLIENT) != 0)
        DrawNonClient(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    // The default handling takes care of the other flags; for PRF_CLIENT it sends WM_PRINTCLIENT,
    // which arrives in OnPrintClient.
    return Default();
}

void CZUVIBaseControlBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CZUVIWnd::OnSettingChange(uFlags, lpszSection);
    ZUVIGlobalData.RefreshSystemColors();
    ZUVIGlobalData.RefreshSystemMetrics();
}

LRESULT CZUVIBaseControlBar::OnSetIcon(WPARAM, LPARAM)
{
    // The new icon is stored before the copies are dropped, so a GetBarIcon call in between cannot
    // leave a copy of the old icon behind.
    const LRESULT lResult = Default();
    DestroyIconCopies();
    return lResult;
}

LRESULT CZUVIBaseControlBar::HandleInitDialog(WPARAM, LPARAM)
{
    if (m_uiDlgResID == 0)
        return Default();
    // Does for a template bar what a dialog class would do: the template's initial control data is
    // loaded first, then UpdateData(FALSE) writes the bar's variables into the controls.
    if (!ExecuteDlgInit(MAKEINTRESOURCE(m_uiDlgResID)))
        return FALSE;
    return UpdateData(FALSE);
}

LRESULT CZUVIBaseControlBar::OnHelpHitTest(WPARAM, LPARAM lParam)
{
    // Each half is read as a signed short so that negative coordinates survive.
    const CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
    const INT_PTR nHit = OnToolHitTest(point, nullptr);
    // Tools and bars answer in separate ranges: a tool hit of 0x8003 gives 0x18003, while a point
    // on no tool in a bar with ID 0xE800 gives 0x5E800. A bar with ID 0 gives 0.
    if (nHit != -1)
        return 0x10000 + nHit;
    const int nID = GetDlgCtrlID();
    return nID != 0 ? 0x50000 + nID : 0;
}

LRESULT CZUVIBaseControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // Hidden bars are skipped to save the update work at idle time.
    if ((GetStyle() & WS_VISIBLE) == 0)
        return 0;
    CWnd* pOwner = GetOwner();
    // The owner is the update target if it is a frame, otherwise the frame found above the bar.
    // wParam tells whether commands without a handler are to be disabled.
    auto* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, pOwner);
    if (pTarget == nullptr)
        pTarget = ZUVIFindParentFrameWnd(this);
    if (pTarget != nullptr)
        OnUpdateCmdUI(pTarget, BOOL(wParam));
    return 0;
}

BOOL CZUVIBaseControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (CZUVIWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Kept in a local because a handler in the loop may destroy the bar; after that, no member may
    // be read.
    const HWND hWnd = m_hWnd;
    CWnd* pOwner = GetOwner();
    for (CWnd* pWnd = pOwner; pWnd != nullptr; pWnd = pWnd->GetParentFrame())
    {
        // The owner is asked first, then each parent frame above it, so their accelerators also
        // work while the focus is in the bar.
        if (pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (!::IsWindow(hWnd))
            return FALSE;
    }
    // A bar made from a dialog template moves the focus between its controls as a dialog does.
    const bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    // IsDialogMessage has already translated and dispatched a key it accepts, so TRUE must go back
    // to keep the message loop from doing it again.
    return bKey && m_uiDlgResID != 0 && ::IsDialogMessageW(m_hWnd, pMsg);
}

LRESULT CZUVIBaseControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The range covers the owner-draw and list box messages from WM_DRAWITEM to WM_CHARTOITEM;
    // WM_COMPAREITEM lies outside it and is tested separately.
    const bool bForwarded = (message >= WM_DRAWITEM && message <= WM_CHARTOITEM) || message == WM_COMPAREITEM ||
                            message == WM_NOTIFY || message == WM_COMMAND;
    if (!bForwarded)
        return CZUVIWnd::WindowProc(message, wParam, lParam);
    LRESULT lResult = 0;
    // The bar's own message map comes first, and a message handled there never reaches the owner.
    if (OnWndMsg(message, wParam, lParam, &lResult))
        return lResult;
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        pOwner = GetParent();
    if (pOwner != nullptr)
        lResult = pOwner->SendMessage(message, wParam, lParam);
    if (message == WM_NOTIFY)
    {
        auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        if (pHeader->code == TTN_NEEDTEXTA || pHeader->code == TTN_NEEDTEXTW)
        {
            auto* pText = reinterpret_cast<NMTTDISPINFOW*>(lParam);
            // The owner supplied no tooltip text in any of the three forms, neither buffer,
            // resource nor pointer, so the default procedure gets the request.
            if (pText->szText[0] == 0 && pText->hinst == nullptr && pText->lpszText == nullptr)
                lResult = DefWindowProc(message, wParam, lParam);
        }
    }
    return lResult;
}

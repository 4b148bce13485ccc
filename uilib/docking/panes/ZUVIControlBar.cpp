/*
 * Lets a bar stand docked in a dock bar's row, float in a mini-frame or sit in a tab window, and
 * moves it between docked and floating by mouse or by call. A press starts a drag or goes on to
 * the floating frame; mouse moves then shift the bar or an outline, and the release ends the drag
 * through FinishDrag. Docking and floating both change the parent window, and OnAfterChangeParent
 * then drops the dock bar pointers that no longer match it. Remembered places are measured from
 * the current parent, so they are taken before it changes. LoadState and SaveState carry those
 * places through the registry.
 */
#include "uilib/docking/panes/ZUVIControlBar.h"

#include "uilib/docking/layout/ZUVIDragFrameImpl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingCBWrapper.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CZUVIControlBar, CZUVIBaseControlBar)

std::vector<CZUVIControlBar*> CZUVIControlBar::s_allBars;
BOOL CZUVIControlBar::s_bHideUnavailablePaneCommands = FALSE;

BEGIN_MESSAGE_MAP(CZUVIControlBar, CZUVIBaseControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCDESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_CHAR()
ON_WM_LBUTTONDBLCLK()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{
// LoadState and SaveState both build their key from this prefix together with the index and ID, so
// changing it leaves layouts saved earlier unread.
constexpr LPCTSTR kControlBarStatePrefix = L"ZUVIControlBar";
// Button-up flags that mark the release FloatBar sends to end a mouse drag.
constexpr UINT kFloatBarButtonUp = 0xFFFF;
// A remembered side is exactly one of the four side bits; anything else is a damaged value.
bool IsOneSide(DWORD dwAlignment)
{
    // Comparing whole values instead of testing bits makes a combination such as AlignLeft |
    // AlignTop fail.
    return dwAlignment == CZUVIBaseControlBar::AlignLeft || dwAlignment == CZUVIBaseControlBar::AlignTop ||
           dwAlignment == CZUVIBaseControlBar::AlignRight || dwAlignment == CZUVIBaseControlBar::AlignBottom;
}
// Margin kept between a new floating frame and the edges of the work area.
constexpr int kFloatWorkAreaMargin = 16;
// Restoring a layout adds rows up to the remembered one: a larger index is a damaged value.
constexpr int kStoredRowLimit = 255;

// Reads a value and takes it only when it passes the check: a damaged or hostile value leaves the
// built-in one.
template <typename Value, typename Check>
bool ReadChecked(CZUVIRegistry& registry, BOOL (CZUVIRegistry::*read)(LPCTSTR, Value&), LPCTSTR lpszName, Value& value,
                 Check isSound)
{
    // The read goes into a copy, so a failed read or a rejected value cannot touch the caller's
    // variable: a stored row of 300 is refused against the limit of 255 and the old row stays.
    // Callers name Value explicitly because a CRect field has to bind as the RECT that ReadRect
    // takes.
    Value readValue = value;
    if (!(registry.*read)(lpszName, readValue) || !isSound(readValue))
        return false;
    value = readValue;
    return true;
}
}  // namespace

// CreateFloatingFrame instantiates this runtime class, so a bar that needs another kind of
// floating frame replaces the pointer before it is floated.
CZUVIControlBar::CZUVIControlBar() : m_pFloatingFrameClass(RUNTIME_CLASS(CZUVIMiniFrameWnd))
{
    m_rectFull.SetRectEmpty();
    m_rectDragStart.SetRectEmpty();
}

CZUVIControlBar::~CZUVIControlBar()
{
    // A bar deleted while its window lives gets no WM_DESTROY here.
    if (GetSafeHwnd() != nullptr)
        LeaveDockSite();
    // After an ordinary OnDestroy the entry is already gone and this finds nothing. It matters for
    // a bar deleted with a live window, whose pointer would otherwise dangle in the static list.
    s_allBars.erase(std::remove(s_allBars.begin(), s_allBars.end(), this), s_allBars.end());
    // The buffer has to come from the malloc family to match std::free; a null pointer is fine
    // here.
    std::free(m_pLayoutBuffer);
}

// The bar joins s_allBars only after the base class has accepted the creation. Returning -1 makes
// the window creation fail and leaves the list as it was.
int CZUVIControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIBaseControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    s_allBars.push_back(this);
    return 0;
}

// The dock site is left first, while the window and its parents still exist; the base handler runs
// last.
void CZUVIControlBar::OnDestroy()
{
    LeaveDockSite();
    s_allBars.erase(std::remove(s_allBars.begin(), s_allBars.end(), this), s_allBars.end());
    CZUVIBaseControlBar::OnDestroy();
}

// Takes the bar out of its parent dock bar, then out of each dock bar the manager lists, and at
// last out of the manager itself. RemoveBarFromList is therefore also called on dock bars that do
// not hold the bar, and a second time on its parent, so it has to tolerate both.
void CZUVIControlBar::LeaveDockSite()
{
    if (auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, m_pParentDockBar))
        pDockBar->RemoveBarFromList(this);
    CZUVIDockManager* pDockManager = GetDockSiteDockManager();
    if (pDockManager == nullptr)
        return;
    // A floated bar stays listed in the dock bar it left, to dock back into its row.
    const CObList& bars = pDockManager->GetBars();
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        if (auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, bars.GetNext(pos)))
            pDockBar->RemoveBarFromList(this);
    }
    pDockManager->RemoveControlBar(this);
}

// A mini-frame that still names this bar as its own would keep a pointer to a dead window. The
// base call stays last because MFC detaches the handle there and PostNcDestroy may delete the
// object.
void CZUVIControlBar::OnNcDestroy()
{
    if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame(); pMiniFrame != nullptr && pMiniFrame->GetBar() == this)
        pMiniFrame->SetBarWindow(nullptr);
    CZUVIBaseControlBar::OnNcDestroy();
}

// --- kind ---

BOOL CZUVIControlBar::IsTabbed() const
{
    // Two window chains count as tabbed: bar, wrapper, tab window; or bar, tab window, tabbed
    // control bar. A bar placed directly in a tab window that has some other parent is not tabbed.
    // Without a window the answer is FALSE.
    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIDockingCBWrapper)))
    {
        CWnd* pWrapperParent = pParent->GetParent();
        return pWrapperParent != nullptr && pWrapperParent->IsKindOf(RUNTIME_CLASS(CZUVIBaseTabWnd));
    }
    if (pParent == nullptr || !pParent->IsKindOf(RUNTIME_CLASS(CZUVIBaseTabWnd)))
        return FALSE;
    CWnd* pGrandParent = pParent->GetParent();
    return pGrandParent != nullptr && pGrandParent->IsKindOf(RUNTIME_CLASS(CZUVITabbedControlBar));
}

BOOL CZUVIControlBar::CanDockTo(const CZUVIBaseControlBar* pDockBar) const
{
    // One shared side bit is enough: the dock bar's current side must be among the sides enabled
    // for this bar.
    return pDockBar != nullptr && (pDockBar->GetCurrentAlignment() & m_dwEnabledAlignment) != 0;
}

BOOL CZUVIControlBar::CanBecomeMDITab() const
{
    // The cast gives null when the dock site is not an MDI frame, so such bars cannot become
    // documents. The frame has the last word through CanBarBecomeTabbedDocument.
    const auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetDockSiteFrame());
    return !IsAutoHideMode() && pFrame != nullptr && pFrame->CanBarBecomeTabbedDocument(this);
}

void CZUVIControlBar::GetBarCaption(CString& strCaption) const
{
    if (GetSafeHwnd() != nullptr)
        GetWindowText(strCaption);
}

// Copies the remembered places and options but neither the window nor the current parent. The dock
// bar and row pointers are copied as plain pointers, so both bars then refer to the same objects.
// pOrgBar must not be null.
void CZUVIControlBar::CopyControlBarState(CZUVIControlBar* pOrgBar)
{
    CopyState(pOrgBar);
    m_bOption1 = pOrgBar->m_bOption1;
    m_bOption2 = pOrgBar->m_bOption2;
    m_bRecentRowFlag = pOrgBar->m_bRecentRowFlag;
    // Goes through GetMinSize rather than the field, so this bar stores the minimum the original
    // actually answers with.
    pOrgBar->GetMinSize(m_sizeMin);
    m_rectRecentFloatingRect = pOrgBar->m_rectRecentFloatingRect;
    m_rectRecentDocked = pOrgBar->m_rectRecentDocked;
    m_dwRecentAlignmentToFrame = pOrgBar->m_dwRecentAlignmentToFrame;
    m_nRecentRowIndex = pOrgBar->m_nRecentRowIndex;
    m_pRecentDockBar = pOrgBar->m_pRecentDockBar;
    m_pRecentDockBarRow = pOrgBar->m_pRecentDockBarRow;
    m_rectSavedDocked = pOrgBar->m_rectSavedDocked;
    m_bRecentFloatingState = pOrgBar->m_bRecentFloatingState;
}

// --- creation ---

BOOL CZUVIControlBar::Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                             DWORD dwControlBarStyle, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, nullptr, dwStyle, rect, pParentWnd, nID, dwControlBarStyle, pContext);
}

BOOL CZUVIControlBar::CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                               const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle,
                               CCreateContext* pContext)
{
    // A null class name becomes an empty CString, so null and empty both lead to the library's
    // registered window class.
    CString strClass = lpszClassName;
    if (strClass.IsEmpty())
        strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIControlBar");
    // Set before the window exists, so that code running during creation can already read the ID.
    m_nControlID = int(nID);
    // The window is created with its caption: bars read it while they are created.
    if (!CZUVIBaseControlBar::CreateEx(dwStyleEx, strClass, lpszWindowName, dwStyle | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                                       rect, pParentWnd, nID, dwControlBarStyle, pContext))
        return FALSE;
    // The rectangle arrives in the parent's client coordinates. The two docked places are seeded
    // only while empty, which preserves places loaded or copied earlier; the floating place is
    // replaced whenever the given rectangle is not empty.
    CRect rectScreen = rect;
    if (pParentWnd != nullptr)
        pParentWnd->ClientToScreen(rectScreen);
    if (m_rectRecentDocked.IsRectEmpty())
        m_rectRecentDocked = rectScreen;
    if (m_rectSavedDocked.IsRectEmpty())
        m_rectSavedDocked = rectScreen;
    if (!rectScreen.IsRectEmpty())
        m_rectRecentFloatingRect = rectScreen;
    SetOwner(pParentWnd);
    RecalcFullRect();
    return TRUE;
}

// --- geometry ---

void CZUVIControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    // Shrinks rect in three steps: one pixel for each border bit set, then the margins, then the
    // gripper. Floating and tabbed bars skip the border pixels.
    const DWORD dwStyle = m_dwBarStyle;
    if (!IsFloating() && !IsTabbed())
    {
        if (dwStyle & BorderLeft)
            ++rect.left;
        if (dwStyle & BorderTop)
            ++rect.top;
        if (dwStyle & BorderRight)
            --rect.right;
        if (dwStyle & BorderBottom)
            --rect.bottom;
    }
    // The margins are stored as for a horizontal bar, and a vertical bar turns them. With left 1,
    // top 2, right 3 and bottom 4, a vertical bar loses 2 on the left, 1 at the top, 4 on the
    // right and 3 at the bottom.
    if (bHorz)
        rect.DeflateRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
    else
        rect.DeflateRect(m_cyTopBorder, m_cxLeftBorder, m_cyBottomBorder, m_cxRightBorder);
    // The gripper takes the top of a vertical bar and the leading edge of a horizontal one, which
    // is the right edge in a mirrored window. StyleFloating switches it off, so that bit must be
    // up to date before the inside is measured.
    if ((dwStyle & StyleGripper) == 0 || (dwStyle & StyleFloating) != 0)
        return;
    if (!bHorz)
        rect.top += GripperWidth;
    else if (GetSafeHwnd() != nullptr && (GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        rect.right -= GripperWidth;
    else
        rect.left += GripperWidth;
}

// Rebuilds m_rectFull from the window's present corner and the size CalcFixedLayout asks for. The
// window itself may be smaller when its row is short of room; GetExpandableLength relies on that
// difference. The result is in the parent's client coordinates.
void CZUVIControlBar::RecalcFullRect()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    m_rectFull = CRect(rectWindow.TopLeft(), CalcFixedLayout(FALSE, IsHorizontal()));
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(m_rectFull);
}

// The direction flag is global and changes for the whole library, while the repositioning below
// applies to this bar and only when it is docked horizontally.
void CZUVIControlBar::OnToggleCustomizeMode(BOOL bRTL)
{
    ZUVIGlobalData.isRtlLayout = bRTL;
    if (m_pParentDockBar != nullptr && IsHorizontal())
        SetBarWindowPos(nullptr, m_rectFull.left, m_rectFull.top, m_rectFull.Width(), m_rectFull.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIControlBar::RecalcNonClientArea()
{
    // Borders and gripper depend on the docked or floating state; the window measures them again.
    if (GetSafeHwnd() != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The values are meant for a horizontal bar; CalcInsideRect turns them for a vertical one. Nothing
// is measured again here, so a visible bar needs a RecalcNonClientArea afterwards.
void CZUVIControlBar::SetBorders(int nLeft, int nTop, int nRight, int nBottom, int nExtraGap)
{
    m_cxLeftBorder = nLeft;
    m_cyTopBorder = nTop;
    m_cxRightBorder = nRight;
    m_cyBottomBorder = nBottom;
    m_nExtraGap = nExtraGap;
}

void CZUVIControlBar::SetBorders(LPCRECT lpRect, int nExtraGap)
{
    SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, nExtraGap);
}

// Like RecalcFullRect, but with a size chosen by the caller instead of a measured one. The window
// is not resized, and it must exist.
void CZUVIControlBar::SetFullRectSize(int cx, int cy)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    m_rectFull = CRect(rectWindow.TopLeft(), CSize(cx, cy));
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(m_rectFull);
}

// In a mirrored parent client x grows to the left, so a shift of 10 to the right is stored as -10
// for a horizontal bar.
void CZUVIControlBar::OffsetFullRect(int dx, int dy)
{
    CWnd* pParent = GetParent();
    if (pParent != nullptr && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0 && IsHorizontal())
        dx = -dx;
    m_rectFull.OffsetRect(dx, dy);
}

// Bars at the left or right side move along x, the others along y. The same offset goes to the
// window and to m_rectFull, so their distance from each other stays the same.
void CZUVIControlBar::MoveByAlignment(DWORD dwAlignment, int nDelta)
{
    const BOOL bAcross = (dwAlignment & (AlignLeft | AlignRight)) != 0;
    const CSize offset = bAcross ? CSize(nDelta, 0) : CSize(0, nDelta);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rectWindow);
    rectWindow.OffsetRect(offset);
    // SetWindowPos takes a child's position in its parent's client coordinates, hence the
    // conversion above.
    SetWindowPos(nullptr, rectWindow.left, rectWindow.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_rectFull.OffsetRect(offset);
}

// Compares along the dock bar's own direction: x against the left edge in a horizontal dock bar, y
// against the top edge in a vertical one. With bScreen FALSE the point has to be in the dock bar's
// client coordinates. Without a dock bar the answer is TRUE.
BOOL CZUVIControlBar::IsPointBeforeBar(CPoint point, BOOL bScreen) const
{
    CWnd* pDockBar = m_pParentDockBar;
    if (pDockBar == nullptr)
        return TRUE;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (!bScreen)
        pDockBar->ScreenToClient(rectWindow);
    return m_pParentDockBar->IsHorizontal() ? point.x < rectWindow.left : point.y < rectWindow.top;
}

CRect CZUVIControlBar::GetFullRectOnScreen() const
{
    CRect rect = m_rectFull;
    if (CWnd* pParent = GetParent())
        pParent->ClientToScreen(rect);
    return rect;
}

// What is stored is the docked place, relative to the dock bar or, without one, to the dock site
// frame. Unlike SaveRecentDockInfo it leaves the remembered dock bar and row alone.
void CZUVIControlBar::SaveRecentFloatRect()
{
    CWnd* pCoords = m_pParentDockBar != nullptr ? static_cast<CWnd*>(m_pParentDockBar) : GetDockSiteFrame();
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (pCoords != nullptr)
        pCoords->ScreenToClient(rectWindow);
    m_rectRecentDocked = rectWindow;
}

// How much of the full length the window currently lacks, and so how far StretchBy may grow it:
// full 300 against a window of 220 gives 80. A window longer than the full rectangle gives 0.
int CZUVIControlBar::GetExpandableLength() const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const int nLength = IsHorizontal() ? rectWindow.Width() : rectWindow.Height();
    const int nFull = IsHorizontal() ? m_rectFull.Width() : m_rectFull.Height();
    return std::max(0, nFull - nLength);
}

int CZUVIControlBar::GetShrinkableLength() const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    return IsHorizontal() ? rectWindow.Width() - sizeMin.cx : rectWindow.Height() - sizeMin.cy;
}

// Changes the length at the right or bottom edge and returns the change really made, so a caller
// can see how much was refused. With a full length of 300 and a window of 220, a request for 100
// is cut to 80, and 80 is returned.
int CZUVIControlBar::StretchBy(int nDelta)
{
    if (nDelta > 0)
        nDelta = std::min(nDelta, GetExpandableLength());
    else if (nDelta < 0)
        nDelta = -std::min(-nDelta, GetShrinkableLength());
    if (nDelta == 0)
        return 0;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (IsHorizontal())
        rectWindow.right += nDelta;
    else
        rectWindow.bottom += nDelta;
    // OnChangeDockMode gets the new rectangle while it is still in screen coordinates; the
    // conversion for MoveWindow comes after it.
    OnChangeDockMode(rectWindow);
    if (std::abs(nDelta) >= 1)
    {
        if (CWnd* pParent = GetParent())
            pParent->ScreenToClient(rectWindow);
        MoveWindow(rectWindow, TRUE);
        OnSizeChanged(nDelta);
    }
    return nDelta;
}

// Moves the window to a screen rectangle and reports the change in size, not the size itself, both
// in size and as the result. bKeepSize takes the rectangle as given, without the minimum check.
CSize CZUVIControlBar::ClampToMinSize(CSize& size, CRect rect, BOOL bKeepSize)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    if (!bKeepSize)
    {
        // The edge that was moved gives way and the opposite one stays put. With a window from 100
        // to 300, a minimum of 80 and a rectangle from 250 to 300, the left edge has moved, so it
        // is set back to 220 and the reported width change is -120.
        if (rect.Width() < sizeMin.cx)
        {
            if (rect.left != rectWindow.left)
                rect.left = rect.right - sizeMin.cx;
            else
                rect.right = rect.left + sizeMin.cx;
        }
        if (rect.Height() < sizeMin.cy)
        {
            if (rect.top != rectWindow.top)
                rect.top = rect.bottom - sizeMin.cy;
            else
                rect.bottom = rect.top + sizeMin.cy;
        }
    }
    size = CSize(rect.Width() - rectWindow.Width(), rect.Height() - rectWindow.Height());
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rect);
    MoveWindow(rect, TRUE);
    return size;
}

// Returns the change against the present window, without moving anything. A rectangle of 100 by 50
// with a minimum of 120 by 40 becomes 120 by 50; for a window of 90 by 60 the result is 30 and
// -10.
CSize CZUVIControlBar::CalcSizeForFloating(const CRect& rect) const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    const int cx = std::max(rect.Width(), int(sizeMin.cx));
    const int cy = std::max(rect.Height(), int(sizeMin.cy));
    return CSize(cx - rectWindow.Width(), cy - rectWindow.Height());
}

// Gives the window the size CalcFixedLayout asks for and, for a bar with a dock bar, refreshes the
// full rectangle afterwards, since that is built from the window's position.
void CZUVIControlBar::UpdateLayoutFromSize(BOOL bRelayout)
{
    CWnd* pParent = GetParent();
    // A bar inside a CZUVIReBar is left alone. The class is recognised by its runtime name, which
    // MFC stores as a narrow string, hence lstrcmpA.
    if (pParent != nullptr && pParent->GetRuntimeClass()->m_lpszClassName != nullptr &&
        lstrcmpA(pParent->GetRuntimeClass()->m_lpszClassName, "CZUVIReBar") == 0)
        return;
    const CSize size = CalcFixedLayout(FALSE, IsHorizontal());
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (rectWindow.Size() != size)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_pParentDockBar == nullptr)
        return;
    RecalcFullRect();
    if (bRelayout)
    {
        if (CFrameWnd* pTop = GetTopLevelFrame())
            pTop->RecalcLayout();
    }
}

void CZUVIControlBar::RecalcLayout()
{
    if (m_pDockBarRow != nullptr)
        RecalcFullRect();
}

// --- docking ---

void CZUVIControlBar::OnDockedToBar(CZUVIBaseControlBar* pDockBar, int nMethod)
{
    // The pointer is set before SetDockSite because OnAfterChangeParent compares it with the new
    // parent. Set later, the comparison would fail there and the row pointer would be cleared as
    // well.
    m_pParentDockBar = pDockBar;
    SetDockSite(pDockBar, nMethod);
    // The style changes before RecalcNonClientArea, because CalcInsideRect reads these bits to
    // decide on border pixels and gripper.
    m_dwBarStyle = (m_dwBarStyle & ~StyleFloating) | BorderAny;
    SetCurrentAlignment(pDockBar->GetCurrentAlignment());
    RecalcNonClientArea();
}

// Notes whether the floating frame was topmost while that frame can still be asked; OnFloated
// applies the state to the next frame. The answer TRUE lets the docking go ahead, and pTarget is a
// reference, so an implementation may also choose another target.
BOOL CZUVIControlBar::OnDockHit(CZUVIBaseControlBar*& pTarget, LPCRECT, int)
{
    if (IsFloating())
    {
        if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
            m_nPinState = pMiniFrame->GetExStyle() & WS_EX_TOPMOST ? 1 : 0;
    }
    return TRUE;
}

BOOL CZUVIControlBar::DockToPoint(CZUVIBaseControlBar* pTarget)
{
    return DockByMouse(pTarget, nullptr, DockMouse);
}

// OnDockHit has to run before DockToTarget, which takes the bar out of its floating frame. The
// closing notification is sent only when the docking succeeded.
int CZUVIControlBar::DockByMouse(CZUVIBaseControlBar* pTarget, LPCRECT lpRect, int nMethod)
{
    if (!OnDockHit(pTarget, lpRect, nMethod) || !DockToTarget(pTarget, lpRect, nMethod))
        return FALSE;
    OnAfterDockFromMiniFrame(pTarget, lpRect, nMethod);
    return TRUE;
}

BOOL CZUVIControlBar::DockToTarget(CZUVIBaseControlBar* pTarget, LPCRECT lpRect, int nMethod)
{
    if (nMethod == DockToRecent)
    {
        if (m_pRecentDockBar == nullptr)
        {
            // The dock manager's default place takes the bar once it docks bars itself.
            DockToFrameDefault();
            return TRUE;
        }
        pTarget = m_pRecentDockBar;
    }
    // Both sides have to agree: the bar must allow the dock bar's side, and the dock bar must
    // accept the bar.
    if (!CanDockTo(pTarget) || !pTarget->CanAcceptBar(this))
        return FALSE;
    // Taken before the parent changes, so for a mouse drop the dock bar learns where on the screen
    // the bar was let go.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    pTarget->SetRedraw(FALSE);
    OnDockedToBar(pTarget, nMethod);
    // The dock bar takes the bar into a row: where it was dropped, or at the given place.
    if (auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, pTarget))
    {
        if (nMethod == DockMouse)
            pDockBar->DockBar(this, nMethod, &rectWindow);
        else if (nMethod == DockToRecent || nMethod == DockAtRect)
            pDockBar->DockBar(this, nMethod, lpRect);
    }
    pTarget->SetRedraw(TRUE);
    return TRUE;
}

// Moves the window to a new parent and takes it out of the mini-frame it floated in. The frame is
// looked up before SetParent, while the bar still belongs to it.
void CZUVIControlBar::SetDockSite(CWnd* pNewParent, int nMethod)
{
    CWnd* pOldParent = GetParent();
    OnBeforeChangeParent(pNewParent);
    if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
    {
        // A frame left during a mouse drag stays until the drag ends; any other emptied one goes.
        const BOOL bKeepForDrag = nMethod == DockMouse && m_hWndKeptFrame == nullptr;
        // A handle is kept instead of a pointer; FinishDrag destroys that window when the drag
        // ends. One frame at most is kept, so a second frame left in the same drag is not spared.
        if (bKeepForDrag)
            m_hWndKeptFrame = pMiniFrame->GetSafeHwnd();
        pMiniFrame->RemoveBar(this, FALSE, bKeepForDrag);
    }
    SetParent(pNewParent);
    OnAfterChangeParent(pOldParent);
}

void CZUVIControlBar::OnBeforeChangeParent(CWnd*, BOOL)
{
    // Leaving the dock bar's list belongs to the dock bar; the bar forgets the dock bar below.
}

void CZUVIControlBar::OnAfterChangeParent(CWnd*)
{
    // Recomputed first because m_rectFull is relative to the parent, which has just changed. The
    // dock bar and its row are forgotten when the new parent is not that dock bar, as happens when
    // the bar floats.
    RecalcFullRect();
    if (GetParent() != m_pParentDockBar)
    {
        m_pParentDockBar = nullptr;
        m_pDockBarRow = nullptr;
    }
}

void CZUVIControlBar::OnBeforeClose(BOOL bDelay)
{
    // With bDelay the frame layout is left to the caller, which is cheaper when several bars close
    // in turn.
    if (!bDelay)
        RecalcFrameLayout();
}

BOOL CZUVIControlBar::DockToRecentPlace(CZUVIDockManager*)
{
    // TRUE means the place was handled here by showing the bar in its remembered visibility.
    if (m_bRecentFloatingState)
    {
        ShowBar(m_bRecentVisibleState, TRUE, FALSE);
        return TRUE;
    }
    // Docking at the remembered side needs the dock manager's dock bars.
    return FALSE;
}

// Call it while the bar is still in its dock bar, since afterwards the pointers are null and the
// rectangle would be measured from another window. The rectangle is in the dock bar's client
// coordinates or, without one, in the dock site frame's.
void CZUVIControlBar::SaveRecentDockInfo()
{
    m_pRecentDockBar = m_pParentDockBar;
    m_pRecentDockBarRow = m_pDockBarRow;
    CWnd* pCoords = m_pParentDockBar != nullptr ? static_cast<CWnd*>(m_pParentDockBar) : GetDockSiteFrame();
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (pCoords != nullptr)
        pCoords->ScreenToClient(rectWindow);
    m_rectRecentDocked = rectWindow;
}

// Docks nothing; it only answers. For a docked bar TRUE means it has been pulled out of its dock
// bar, for a floating one that the cursor is close enough to a dock bar that allows it. pDockBar
// receives what was found near the cursor and may be null, even with TRUE for a docked bar.
BOOL CZUVIControlBar::DockAtCursor(int nSensitivity, CZUVIBaseControlBar*& pDockBar)
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    pDockBar = ControlBarFromPointInFrame(ptCursor, nSensitivity, FALSE, RUNTIME_CLASS(CZUVIDockBar));
    CRect rectDockBar;
    if (!IsFloating())
    {
        if (m_pParentDockBar == nullptr)
            return FALSE;
        const CRect rectFull = GetFullRectOnScreen();
        m_pParentDockBar->GetWindowRect(rectDockBar);
        CRect rectCommon;
        if (!rectCommon.IntersectRect(rectFull, rectDockBar))
            return TRUE;
        // A docked bar has to stick out along the row by more than twice the sensitivity, with the
        // cursor outside the dock bar as well. With 10 and a dock bar starting at 0, a left edge
        // at -20 still holds and -21 lets go. This slack keeps small movements from tearing the
        // bar off.
        const int nLimit = 2 * nSensitivity;
        const BOOL bSticksOut =
            m_pParentDockBar->IsHorizontal()
                ? rectFull.left < rectDockBar.left - nLimit || rectFull.right > rectDockBar.right + nLimit
                : rectFull.top < rectDockBar.top - nLimit || rectFull.bottom > rectDockBar.bottom + nLimit;
        return bSticksOut && !rectDockBar.PtInRect(ptCursor);
    }
    if (pDockBar == nullptr || !CanDockTo(pDockBar))
        return FALSE;
    pDockBar->GetWindowRect(rectDockBar);
    if (rectDockBar.PtInRect(ptCursor))
        return TRUE;
    // At least 1, so an empty window cannot cause a division by zero below.
    const double dWidth = std::max(1, rectWindow.Width());
    const double dHeight = std::max(1, rectWindow.Height());
    double dDistance = 0, dShare = 0;
    // dShare is the part of the window reaching from the cursor towards the dock bar, and it
    // scales the sensitivity. With sensitivity 20, a window from 100 to 300, the cursor at 120 and
    // the dock bar starting at 125, the share is 0.9 and 18 covers the distance of 5. With the
    // cursor at 290 and the dock bar at 310, the share is 0.05 and 1 does not cover 20. Diagonally
    // outside, only the horizontal distance counts.
    if (ptCursor.x < rectDockBar.left)
    {
        dDistance = rectDockBar.left - ptCursor.x;
        dShare = (rectWindow.right - ptCursor.x) / dWidth;
    }
    else if (ptCursor.x > rectDockBar.right)
    {
        dDistance = ptCursor.x - rectDockBar.right;
        dShare = (ptCursor.x - rectWindow.left) / dWidth;
    }
    else if (ptCursor.y < rectDockBar.top)
    {
        dDistance = rectDockBar.top - ptCursor.y;
        dShare = (rectWindow.bottom - ptCursor.y) / dHeight;
    }
    else
    {
        dDistance = ptCursor.y - rectDockBar.bottom;
        dShare = (ptCursor.y - rectWindow.top) / dHeight;
    }
    return nSensitivity * dShare >= dDistance;
}

CZUVIBaseControlBar* CZUVIControlBar::GetDropTarget(BOOL& bHandled)
{
    // With bHandled FALSE and the bar as its own target, FinishOutlineDrop leaves the bar where it
    // is.
    bHandled = FALSE;
    return this;
}

// --- floating ---

CZUVIMiniFrameWnd* CZUVIControlBar::CreateFloatingFrame(CRect rectFloat)
{
    // The new frame is owned by the top-level frame, so without one nothing can be made and the
    // result is null.
    CFrameWnd* pTopFrame = GetTopLevelFrame();
    if (pTopFrame == nullptr)
        return nullptr;
    auto* pMiniFrame = CREATE_OBJECT_OF_KIND(CZUVIMiniFrameWnd, m_pFloatingFrameClass);
    if (pMiniFrame == nullptr)
        return nullptr;
    // Set before CreateEx, because the frame registers with its dock manager while it is being
    // created.
    pMiniFrame->SetDockManager(GetDockSiteDockManager());
    // The floating frame's own creation gives it its caption buttons' home and lists it with the
    // dock manager.
    // A frame that cannot be made has ended with its window.
    if (!pMiniFrame->CreateEx(WS_EX_TOOLWINDOW, nullptr, WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rectFloat,
                              pTopFrame))
        return nullptr;
    if (CWnd* pDockSite = GetDockSiteFrame())
        pMiniFrame->SetDockSite(pDockSite);
    return pMiniFrame;
}

// FALSE means only that no floating frame could be made. A bar that is already floating, may not
// float or is refused by OnBeforeDock stays as it is and still gives TRUE.
BOOL CZUVIControlBar::FloatBar(CRect rectFloat, int nMethod, bool bShow)
{
    if ((!IsDocked() && !IsTabbed()) || !CanFloat() || (GetStyle() & WS_CHILD) == 0)
        return TRUE;
    // The old rectangle is taken now, in the dock site's coordinates, to repaint the area the bar
    // leaves behind.
    CWnd* pDockSite = GetDockSiteFrame();
    CRect rectOld;
    GetWindowRect(rectOld);
    if (pDockSite != nullptr)
        pDockSite->ScreenToClient(rectOld);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    if (!OnBeforeDock(rectFloat, nMethod))
        return TRUE;
    const CRect rectMargins(kFloatWorkAreaMargin, kFloatWorkAreaMargin, kFloatWorkAreaMargin, kFloatWorkAreaMargin);
    ZUVIGlobalUtils.AdjustRectToWorkArea(rectFloat, &rectMargins);
    CZUVIMiniFrameWnd* pMiniFrame = CreateFloatingFrame(rectFloat);
    if (pMiniFrame == nullptr)
        return FALSE;
    // Skipped for a mouse drag, where the press has already saved the place, and while a layout is
    // being restored, where it would overwrite the remembered places just loaded.
    if (nMethod != DockMouse && GetDockSiteDockManager() != nullptr && !CZUVIDockManager::s_bRestoringDockState)
        SaveRecentDockInfo();
    OnBeforeChangeParent(pMiniFrame);
    // Ends the bar's own drag while it is still in the dock bar. The marker makes OnLButtonUp keep
    // the frame held for the drag and drop no outline.
    if (nMethod == DockMouse)
        SendMessage(WM_LBUTTONUP, kFloatBarButtonUp);
    CWnd* pOldParent = GetParent();
    SetParent(pMiniFrame);
    OnAfterChangeParent(pOldParent);
    m_pParentDockBar = nullptr;
    pMiniFrame->AddBar(this);
    pMiniFrame->OnFrameMoved();
    // Puts the bar at the origin of the frame's client area, since its old position was relative
    // to the dock bar.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // In immediate mode the frame now takes over the drag, so the movement goes on without a new
    // press.
    if (nMethod == DockMouse && (GetDockingMode() & DragImmediate) != 0)
        pMiniFrame->EnterDragMode(nullptr);
    OnFloated();
    // Has to precede RecalcNonClientArea, so the bar is measured again without its gripper.
    m_dwBarStyle |= StyleFloating;
    RecalcNonClientArea();
    RecalcLayout();
    if (bShow)
        pMiniFrame->AdjustLayout();
    if (nMethod == DockMouse)
    {
        CRect rectFrame;
        pMiniFrame->GetWindowRect(rectFrame);
        // Puts the frame under the cursor at the point where the bar was grabbed. With the cursor
        // at 500, 300, a grab offset of 40, 10 and the frame at 200, 100, the frame moves by 260,
        // 190 to 460, 290. A grab point outside the frame is replaced: x by the middle, y by half
        // the caption height.
        CPoint ptOffset = rectFrame.TopLeft() + m_ptCursorOffset;
        if (ptOffset.x < rectFrame.left || ptOffset.x > rectFrame.right)
            ptOffset.x = rectFrame.CenterPoint().x;
        if (ptOffset.y < rectFrame.top || ptOffset.y > rectFrame.bottom)
            ptOffset.y = rectFrame.top + pMiniFrame->GetCaptionHeight() / 2;
        rectFrame.OffsetRect(ptCursor - ptOffset);
        pMiniFrame->SetWindowPos(nullptr, rectFrame.left, rectFrame.top, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (bShow)
    {
        pMiniFrame->ShowWindow(SW_SHOWNOACTIVATE);
        ShowWindow(SW_SHOWNOACTIVATE);
        if (pDockSite != nullptr)
            pDockSite->RedrawWindow(rectOld, nullptr,
                                    RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_NOERASE);
        if (ShowsCaptionByDefault())
            pMiniFrame->SetFocus();
    }
    return TRUE;
}

void CZUVIControlBar::OnFloated()
{
    // The side of the dock bar just left no longer applies, so a floating bar counts as aligned to
    // the top.
    SetCurrentAlignment(AlignTop);
    if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
    {
        // Brings back the topmost state that OnDockHit noted when the bar last left a frame.
        if (m_nPinState != 0)
            pMiniFrame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        pMiniFrame->SetWindowPos(nullptr, 0, 0, 0, 0,
                                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // With captions drawn by the theme, a window region left from the docked state is removed, so
    // the whole bar shows.
    if (CZUVIVisualManager::GetCurrentManager()->IsOwnerDrawCaptionActive())
        SetWindowRgn(nullptr, TRUE);
}

void CZUVIControlBar::CloseBar()
{
    // A floating frame that agrees hides itself with the bar; docked bars hide where they stand.
    ShowBar(FALSE, FALSE, FALSE);
}

// --- dragging ---

BOOL CZUVIControlBar::IsOutlineOnlyMode() const
{
    // The mask covers both bits, so when immediate and outline dragging are both set, immediate
    // wins.
    return (GetDockingMode() & (DragImmediate | DragOutline)) == DragOutline;
}

void CZUVIControlBar::EnterDragMode(BOOL bKeepOffset)
{
    // Where the mouse was when the press (or the move that floated the bar) was queued.
    const CPoint ptCursor = ZUVIGlobalUtils.GetMessagePoint();
    RecalcFullRect();
    // The grab offset is recorded even when no drag starts below, because FloatBar places the new
    // frame by it.
    if (bKeepOffset)
    {
        CPoint ptClient = ptCursor;
        ScreenToClient(&ptClient);
        m_ptCursorOffset = ptClient;
    }
    if (m_bDragging || !IsDocked())
        return;
    // With the capture, moves and the release reach the bar outside its window too. OnMouseMove
    // treats a lost capture as the end of the drag.
    SetCapture();
    m_ptDragLast = ptCursor;
    m_bDragging = true;
    m_nDragMode = 1;
    GetWindowRect(m_rectDragStart);
    if (IsOutlineOnlyMode())
    {
        // Made at the first outline drag and reused; EndDragOutline resets it but does not delete
        // it.
        if (m_pDragFrame == nullptr)
            m_pDragFrame = std::make_unique<CZUVIDragFrameImpl>();
        m_pDragFrame->Init(this);
        m_pDragFrame->m_ptLast = ptCursor;
    }
}

void CZUVIControlBar::EndDragOutline()
{
    if (m_pDragFrame == nullptr)
        return;
    m_pDragFrame->EndDrawDragFrame(TRUE);
    m_pDragFrame->ResetState();
}

// bKeepFrame is set for the release FloatBar sends: the mouse is still down then, and the frame
// held in m_hWndKeptFrame has to survive. In the other cases that frame is destroyed and
// forgotten.
void CZUVIControlBar::FinishDrag(BOOL bKeepFrame)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_bDragging = false;
    m_nDragMode = 0;
    if (!bKeepFrame && m_hWndKeptFrame != nullptr)
    {
        ::DestroyWindow(m_hWndKeptFrame);
        m_hWndKeptFrame = nullptr;
    }
}

// The consumed mark makes OnLButtonUp handle the next release itself instead of passing it to the
// floating frame. The place is saved before anything moves.
void CZUVIControlBar::StopDragging()
{
    m_bClickConsumed = true;
    SaveRecentDockInfo();
    if (m_bDragging)
        FinishDrag(FALSE);
}

void CZUVIControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    const BOOL bFloating = IsFloating();
    if (!m_bDragging && CanFloat())
    {
        if ((GetDockingMode() & DragImmediate) != 0 || bFloating)
        {
            // Saved at the press, while the bar still stands in its old place; FloatBar does not
            // save it again during a mouse drag.
            SaveRecentDockInfo();
            CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
            // When HasBar answers 1, the press goes to the frame in the frame's own coordinates,
            // so the frame is dragged rather than the bar in it.
            if (bFloating && pMiniFrame != nullptr && pMiniFrame->HasBar() == 1)
            {
                CPoint ptFrame = point;
                MapWindowPoints(pMiniFrame, &ptFrame, 1);
                pMiniFrame->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(ptFrame.x, ptFrame.y));
                m_bDragForwarded = TRUE;
            }
            else
            {
                EnterDragMode(TRUE);
                m_bDragForwarded = FALSE;
            }
        }
        else if (IsOutlineOnlyMode())
        {
            EnterDragMode(TRUE);
        }
    }
    // For a floating bar the press ends here and the base class does not see it.
    if (!bFloating)
        CZUVIBaseControlBar::OnLButtonDown(nFlags, point);
}

void CZUVIControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging && ::GetCapture() != m_hWnd)
    {
        // Another window took the mouse (a button of the bar, a menu): the drag is over.
        FinishDrag(FALSE);
    }
    if (m_bDragging)
    {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        // The step since the last move, in screen coordinates. m_ptDragLast has to follow each
        // time, or the distance would be added again.
        const CSize delta = ptCursor - m_ptDragLast;
        // Both modes follow the cursor with the drag rectangle; in immediate mode the dock bar
        // moves the bar along with it (or floats it once it left), in outline mode the rectangle
        // is the outline to drop.
        m_rectDragStart.OffsetRect(delta);
        m_ptDragLast = ptCursor;
        if (IsOutlineOnlyMode())
        {
            if (m_pDragFrame != nullptr)
                m_pDragFrame->MoveDragFrame();
            return;
        }
        m_rectFull.OffsetRect(delta);
        if (auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, m_pParentDockBar))
        {
            // This call may float the bar, which ends the drag through FloatBar, so the members
            // used above can have changed when it returns.
            pDockBar->MoveBarBy(this, delta.cx, delta.cy);
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        return;
    }
    CZUVIBaseControlBar::OnMouseMove(nFlags, point);
}

void CZUVIControlBar::FinishOutlineDrop()
{
    // Copied first, because the calls below may change the member. An outline equal to the
    // window's rectangle means the bar was not moved, and an empty one floats nothing.
    CRect rectOutline = m_rectDragStart;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    SaveRecentDockInfo();
    BOOL bHandled = FALSE;
    CZUVIBaseControlBar* pTarget = GetDropTarget(bHandled);
    if (bHandled || rectOutline == rectWindow)
        return;
    if (!rectOutline.IsRectEmpty() && pTarget != this)
        FloatBar(rectOutline, DockOutlineDrop, true);
}

void CZUVIControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bDragging)
    {
        // The outline goes first, then the drag state, so a FloatBar from FinishOutlineDrop starts
        // with the capture released and m_bDragging false.
        EndDragOutline();
        FinishDrag(nFlags == kFloatBarButtonUp);
        if (CZUVIDockManager* pDockManager = GetDockSiteDockManager())
        {
            if (CZUVISmartDockingManager* pSmart = pDockManager->GetSmartDockingManagerPermanent())
                pSmart->Stop();
        }
        // The release FloatBar sends ends the drag that floated the bar; it drops nothing.
        if (IsOutlineOnlyMode() && nFlags != kFloatBarButtonUp)
            FinishOutlineDrop();
        return;
    }
    CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    // Without a drag the release goes to the visible floating frame, which also got the press. A
    // release after StopDragging is held back once and goes to the base class instead.
    if (!m_bClickConsumed && pMiniFrame != nullptr && pMiniFrame->IsWindowVisible())
    {
        CPoint ptFrame = point;
        MapWindowPoints(pMiniFrame, &ptFrame, 1);
        pMiniFrame->SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(ptFrame.x, ptFrame.y));
        return;
    }
    m_bClickConsumed = false;
    CZUVIBaseControlBar::OnLButtonUp(nFlags, point);
}

void CZUVIControlBar::OnCancelMode()
{
    CZUVIBaseControlBar::OnCancelMode();
    // A cancelled outline drag drops nothing, since FinishOutlineDrop is not called.
    if (m_bDragging)
    {
        EndDragOutline();
        FinishDrag(FALSE);
    }
}

// Escape arrives here only while the bar has the keyboard focus, and it ends the drag by the same
// path as a system cancel.
void CZUVIControlBar::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
    {
        OnCancelMode();
        return;
    }
    CZUVIBaseControlBar::OnChar(nChar, nRepCnt, nFlags);
}

// Floats a docked or tabbed bar at its last floating place. DockToRecent rather than DockMouse
// keeps FloatBar from moving the frame under the cursor. A bar that already floats stays, as
// FloatBar returns early.
void CZUVIControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    StopDragging();
    if (CanFloat())
        FloatBar(m_rectRecentFloatingRect, DockToRecent, true);
}

// --- state ---

void CZUVIControlBar::BringPlacesUpToDate()
{
    // A docked bar refreshes its docked rectangle and side, a floating one the frame's rectangle;
    // the place for the other state is left as last remembered.
    if (!IsFloating())
    {
        // Only a floating frame can be maximized.
        m_bMaximized = FALSE;
        SaveRecentFloatRect();
        if (m_pParentDockBar != nullptr)
            m_dwRecentAlignmentToFrame = m_pParentDockBar->GetCurrentAlignment();
        return;
    }
    if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pMiniFrame->GetWindowRect(m_rectRecentFloatingRect);
}

// Without a stored key it returns FALSE and changes nothing, and the base state is not read
// either. The inner block ends the registry provider before the base class loads its own part.
BOOL CZUVIControlBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        const CString section = BuildRegistrySectionPath(L"RUZControlBars", lpszProfileName);
        if (!registry.OpenKey(BarStateKey(section, kControlBarStatePrefix, nIndex, uiID)))
            return FALSE;
        registry.ReadInt(L"ID", m_nControlID);
        // Places are checked as every other dock record's: no inverted or far-away rectangle, no row
        // past what a dock bar holds, no width past the screen.
        const auto isPlausibleRect = [](const RECT& rect) { return IsStoredRectPlausible(rect); };
        ReadChecked<RECT>(registry, &CZUVIRegistry::ReadRect, L"RectRecentFloat", m_rectRecentFloatingRect,
                          isPlausibleRect);
        // One stored rectangle feeds both docked places. When it is refused, neither changes.
        if (ReadChecked<RECT>(registry, &CZUVIRegistry::ReadRect, L"RectRecentDocked", m_rectSavedDocked,
                              isPlausibleRect))
            m_rectRecentDocked = m_rectSavedDocked;
        ReadChecked<DWORD>(registry, &CZUVIRegistry::ReadDWord, L"RecentFrameAlignment", m_dwRecentAlignmentToFrame,
                           IsOneSide);
        // Rows from -1 to 255 are taken, so 256 or -2 leaves the present row.
        ReadChecked<int>(registry, &CZUVIRegistry::ReadInt, L"RecentRowIndex", m_nRecentRowIndex,
                         [](int nRow) { return nRow >= -1 && nRow <= kStoredRowLimit; });
        registry.ReadInt(L"IsFloating", m_bRecentFloatingState);
        ReadChecked<int>(registry, &CZUVIRegistry::ReadInt, L"MRUWidth", m_nMRUWidth,
                         [](int nWidth) { return nWidth >= 0 && nWidth <= kStoredCoordinateLimit; });
        registry.ReadInt(L"PinState", m_nPinState);
        registry.ReadInt(L"IsMaximized", m_bMaximized);
    }
    return CZUVIBaseControlBar::LoadState(lpszProfileName, nIndex, uiID);
}

// Places are brought up to date only while the window exists; without it the last remembered ones
// are written. The result is the base class's and does not show whether the places were written.
BOOL CZUVIControlBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    if (GetSafeHwnd() != nullptr)
    {
        BringPlacesUpToDate();
        m_bRecentFloatingState = IsFloating();
    }
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
        const CString section = BuildRegistrySectionPath(L"RUZControlBars", lpszProfileName);
        // A failed write stops the writes that follow; the base state is saved all the same.
        if (registry.CreateKey(BarStateKey(section, kControlBarStatePrefix, nIndex, uiID)))
            WritePlaces(registry, uiID);
    }
    return CZUVIBaseControlBar::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CZUVIControlBar::WritePlaces(CZUVIRegistry& registry, UINT uiID) const
{
    // The chain stops at the first failed write, so the values after it keep what the key held
    // before. A uiID of -1 stands for the bar's own control ID.
    return registry.WriteInt(L"ID", uiID == UINT(-1) ? GetDlgCtrlID() : int(uiID)) &&
           registry.WriteRect(L"RectRecentFloat", m_rectRecentFloatingRect) &&
           registry.WriteRect(L"RectRecentDocked", m_rectRecentDocked) &&
           registry.WriteDWord(L"RecentFrameAlignment", m_dwRecentAlignmentToFrame) &&
           registry.WriteInt(L"RecentRowIndex", m_nRecentRowIndex) &&
           registry.WriteInt(L"IsFloating", m_bRecentFloatingState) && registry.WriteInt(L"MRUWidth", m_nMRUWidth) &&
           registry.WriteInt(L"PinState", m_nPinState) && registry.WriteInt(L"IsMaximized", m_bMaximized);
}

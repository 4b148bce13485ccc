/*
 * Implements a desktop bar that the Windows shell knows as an appbar: it docks to a screen edge,
 * floats, or hides itself at an edge and slides out under the mouse. Docking registers the window,
 * lets the shell adjust a proposed band, reserves it and then moves the window. A mouse drag only
 * queries positions; the reservation waits for the button to come up. Flags for dragging, sizing,
 * hiding and updating keep the move and size messages that these steps cause from docking the bar
 * again. The current side goes into each shell call, so auto-hide must be released before the side
 * changes.
 */
#include "uilib/docking/panes/ZUVIAppBarWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIAppBarWnd, CWnd, 1)

const UINT CZUVIAppBarWnd::RUVO_APPBAR_CALLBACK = ::RegisterWindowMessage(L"RUVO_APPBAR_CALLBACK");
// Held between the opening and the closing of a full-screen application; a class-wide value, not
// one per window.
HWND CZUVIAppBarWnd::s_hWndZOrderBeforeFullScreen = nullptr;

BEGIN_MESSAGE_MAP(CZUVIAppBarWnd, CWnd)
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_NCMOUSEMOVE()
ON_WM_ACTIVATE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_MOVE()
ON_WM_SIZE()
ON_MESSAGE(WM_ENTERSIZEMOVE, &CZUVIAppBarWnd::OnEnterSizeMove)
ON_MESSAGE(WM_EXITSIZEMOVE, &CZUVIAppBarWnd::OnExitSizeMove)
ON_WM_SETTINGCHANGE()
ON_WM_WINDOWPOSCHANGED()
ON_REGISTERED_MESSAGE(RUVO_APPBAR_CALLBACK, &CZUVIAppBarWnd::OnAppBarCallback)
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_NCPAINT()
ON_MESSAGE(WM_THEMECHANGED, &CZUVIAppBarWnd::OnThemeChanged)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIAppBarWnd::OnChangeVisualManager)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIAppBarWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace
{
// Every placement: no z-order change, no activation, the frame recalculated.
constexpr UINT kPlaceFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
// The registry section under which LoadState and SaveState keep their keys.
constexpr LPCTSTR kAppBarSection = L"ZUVIAppBars";

CString AppBarKey(LPCTSTR lpszProfileName, int nIndex)
{
    // Index 2 gives the section path followed by ZUVIAppBar-2, so several bars can share a
    // profile.
    CString key;
    key.Format(L"%sZUVIAppBar-%d", static_cast<LPCTSTR>(BuildRegistrySectionPath(kAppBarSection, lpszProfileName)),
               nIndex);
    return key;
}

CString DimsValueName(int nSide)
{
    // Each side has its own stored thickness: side 2 is kept as DimsDock2.
    CString name;
    name.Format(L"DimsDock%d", nSide);
    return name;
}

// The work area of the monitor nearest to the point, else the system's.
CRect AppBarWorkArea(CPoint ptScreen)
{
    // GetMonitorInfo fails unless cbSize is filled in first.
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfo(::MonitorFromPoint(ptScreen, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    CRect rect;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

HCURSOR AppBarDragCursor()
{
    // A shared system cursor, loaded once; it must not be destroyed.
    static const HCURSOR hCursor = ::LoadCursor(nullptr, IDC_SIZEALL);
    return hCursor;
}

// The band of the given thickness along one side of a rectangle.
CRect SideBand(CRect rect, int nSide, int nThickness)
{
    // The outer edge stays and the inner one moves: the right side of (0, 0, 1920, 1080) with
    // thickness 60 gives (1860, 0, 1920, 1080). A value that is no dock side returns the rectangle
    // unchanged.
    switch (nSide)
    {
    case CZUVIAppBarWnd::SideLeft:
        rect.right = rect.left + nThickness;
        break;
    case CZUVIAppBarWnd::SideTop:
        rect.bottom = rect.top + nThickness;
        break;
    case CZUVIAppBarWnd::SideRight:
        rect.left = rect.right - nThickness;
        break;
    case CZUVIAppBarWnd::SideBottom:
        rect.top = rect.bottom - nThickness;
        break;
    default:
        break;
    }
    return rect;
}
}  // namespace

CZUVIAppBarWnd::CZUVIAppBarWnd()
{
    // The starting height uses the normal text height; UpdateCaptionHeight picks the height anew
    // when the visual manager changes.
    m_nCaptionHeight = ZUVIGlobalData.textHeight + ZUVIGlobalUtils.ScaleForDpi(4);
}

CZUVIAppBarWnd::~CZUVIAppBarWnd()
{
    // Covers an object that dies while its window still exists. The base destructor would destroy
    // the window, but by then the message map of this class is no longer reached, and OnDestroy
    // with it.
    if (m_bRegistered && GetSafeHwnd() != nullptr)
        Unregister();
}

// --- the shell ---

UINT_PTR CZUVIAppBarWnd::AppBarMessage(DWORD dwMessage, RECT* pRect, LPARAM lParam) const
{
    // Built anew for each call from the present window and side. The rectangle goes both ways: the
    // shell's changes are copied back to the caller. A floating bar sends edge 0, so calls that
    // depend on the edge need a dock side in m_nSide.
    APPBARDATA data{};
    data.cbSize = sizeof(data);
    data.hWnd = GetSafeHwnd();
    data.uCallbackMessage = RUVO_APPBAR_CALLBACK;
    data.uEdge = IsDockSide(m_nSide) ? UINT(m_nSide) : 0;
    if (pRect != nullptr)
        data.rc = *pRect;
    data.lParam = lParam;
    const UINT_PTR result = ::SHAppBarMessage(dwMessage, &data);
    if (pRect != nullptr)
        *pRect = data.rc;
    return result;
}

BOOL CZUVIAppBarWnd::Register()
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    // ABM_NEW also returns FALSE for a window that is registered already, which would clear the
    // flag here. Callers therefore test m_bRegistered first.
    m_bRegistered = AppBarMessage(ABM_NEW) != 0;
    return m_bRegistered;
}

BOOL CZUVIAppBarWnd::Unregister()
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    const BOOL bRemoved = AppBarMessage(ABM_REMOVE) != 0;
    if (bRemoved)
        m_bRegistered = FALSE;
    return bRemoved;
}

BOOL CZUVIAppBarWnd::IsSideAllowed(int nSide) const
{
    // Opposite sides share one permission bit, so left cannot be allowed without right.
    switch (nSide)
    {
    case SideLeft:
    case SideRight:
        return (m_nAllowedStates & AllowLeftRight) != 0;
    case SideTop:
    case SideBottom:
        return (m_nAllowedStates & AllowTopBottom) != 0;
    case SideFloating:
        return (m_nAllowedStates & AllowFloating) != 0;
    default:
        return FALSE;
    }
}

CRect CZUVIAppBarWnd::GetScreenRect() const
{
    // The size of the primary monitor with its origin at 0, 0; QueryPosition and DragDocked count
    // on that origin.
    return CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
}

CRect CZUVIAppBarWnd::EdgeBand(int nSide, int nThickness) const
{
    return SideBand(GetScreenRect(), nSide, nThickness);
}

void CZUVIAppBarWnd::Place(const CRect& rect, UINT nExtraFlags)
{
    // SWP_FRAMECHANGED, part of kPlaceFlags, forces a new OnNcCalcSize. It is needed because the
    // border sits on a different edge for each side, even when the size stays the same.
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), kPlaceFlags | nExtraFlags);
}

void CZUVIAppBarWnd::SetDockedThickness(int nSide, int nThickness)
{
    // The side check also guards the array index. Zero, negative and oversized values are dropped
    // and the former thickness stays, which matters for values read from the registry.
    if (IsDockSide(nSide) && nThickness > 0 && nThickness <= CZUVIBaseControlBar::kStoredCoordinateLimit)
        m_nDockDims[nSide] = nThickness;
}

// Docks at a side or floats. Auto-hide that is active, or wanted but not active yet, is set up
// again at the new side; if that fails, the bar ends as a normal docked one. The result is TRUE
// even then.
BOOL CZUVIAppBarWnd::SetSide(int nSide)
{
    if (!IsSideAllowed(nSide))
        return FALSE;
    if (nSide == SideFloating)
        return Float();
    if (!m_bRegistered && !Register())
        return FALSE;
    const BOOL bActive = m_bAutoHideActive;
    const BOOL bWanted = m_bAutoHide && !m_bAutoHideActive;
    // Released while m_nSide is still the old side, because the shell keeps auto-hide bars by
    // edge.
    if (bActive)
        SetAutoHide(FALSE, FALSE, TRUE);
    // No space is reserved when auto-hide is to follow, or the other windows would first make room
    // for the full bar.
    DockToSide(nSide, TRUE, bActive || bWanted);
    // The edge may belong to another auto-hide bar. The window is in place already, so the second
    // call only makes the reservation that was left out.
    if ((bActive || bWanted) && !SetAutoHide(TRUE, TRUE, FALSE))
        DockToSide(nSide, FALSE, FALSE);
    return TRUE;
}

BOOL CZUVIAppBarWnd::Float()
{
    if ((m_nAllowedStates & AllowFloating) == 0)
        return FALSE;
    if (m_bRegistered)
    {
        // Auto-hide goes first, then the registration, and only then the side: the shell calls
        // need the old edge, and SetAutoHide does nothing for an unregistered bar.
        if (m_bAutoHideActive)
            SetAutoHide(FALSE, FALSE, TRUE);
        Unregister();
    }
    m_bPlaced = FALSE;
    m_bHidden = FALSE;
    // Set before Place, so that the recalculated frame has borders on four sides.
    m_nSide = SideFloating;
    if (GetSafeHwnd() != nullptr)
        Place(m_rectFloat);
    return TRUE;
}

BOOL CZUVIAppBarWnd::SetAutoHideOption(BOOL bOn)
{
    if ((m_nAllowedStates & AllowAutoHide) == 0)
        return FALSE;
    m_bAutoHide = bOn;
    // Switching on leaves the window where it is until the timer slides it in; switching off moves
    // it back at once. An unregistered bar only keeps the wish, which SetSide takes up when
    // docking.
    return m_bRegistered ? SetAutoHide(bOn, !bOn, FALSE) : TRUE;
}

void CZUVIAppBarWnd::SetAlwaysOnTop(BOOL bOn)
{
    if ((m_nAllowedStates & AllowAlwaysOnTop) == 0)
        return;
    m_bAlwaysOnTop = bOn;
    if (GetSafeHwnd() != nullptr)
        SetWindowPos(bOn ? &wndTopMost : &wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVIAppBarWnd::DockToSide(int nSide, BOOL bMove, BOOL bNoReservation)
{
    // Proposes the full length of the edge with the thickness last stored for that side; the shell
    // then cuts it to what is free.
    SetDockedRect(nSide, EdgeBand(nSide, m_nDockDims[nSide]), bMove, bNoReservation);
    m_bPlaced = TRUE;
}

void CZUVIAppBarWnd::QueryPosition(int nSide, CRect& rect)
{
    const CRect rectScreen = GetScreenRect();
    const BOOL bVerticalSide = nSide == SideLeft || nSide == SideRight;
    // Taken before the query, since the shell may move just one edge of the rectangle and so
    // change its thickness.
    const int nThickness = bVerticalSide ? rect.Width() : rect.Height();
    if (bVerticalSide)
    {
        rect.top = 0;
        rect.bottom = rectScreen.Height();
    }
    else
    {
        rect.left = 0;
        rect.right = rectScreen.Width();
    }
    // Must come before the query: AppBarMessage takes the edge from m_nSide.
    m_nSide = nSide;
    AppBarMessage(ABM_QUERYPOS, &rect);
    // Restores the thickness from the edge the shell left. A bottom bar of 60 on a screen 1080
    // high proposes 1020 to 1080; with a taskbar of 40 the bottom comes back as 1040, and the band
    // becomes 980 to 1040.
    rect = SideBand(rect, nSide, nThickness);
}

// The common end of every docking path: query, optional reservation, optional move, then storing
// the result. An unregistered bar or a side that is no dock side changes nothing.
void CZUVIAppBarWnd::SetDockedRect(int nSide, CRect rect, BOOL bMove, BOOL bNoReservation)
{
    if (!m_bRegistered || !IsDockSide(nSide))
        return;
    m_nSide = nSide;
    QueryPosition(nSide, rect);
    // The flag stops a nested call, made while the shell handles ABM_SETPOS, from reserving again.
    // The shell may alter the rectangle, so the move below uses the granted one.
    if (!bNoReservation && !m_bSettingPosition)
    {
        m_bSettingPosition = TRUE;
        AppBarMessage(ABM_SETPOS, &rect);
        m_bSettingPosition = FALSE;
    }
    if (bMove)
        Place(rect);
    // While auto-hide is active, a call from outside UpdatePosition stops here and does not store
    // its band as the docked rectangle and thickness.
    if (m_bAutoHideActive && !m_bUpdating)
        return;
    m_rectDocked = rect;
    const int nThickness = nSide == SideLeft || nSide == SideRight ? rect.Width() : rect.Height();
    SetDockedThickness(nSide, nThickness);
}

// Takes or gives back the auto-hide role for the edge in m_nSide. It returns FALSE when the shell
// refuses or another window holds the edge, and callers then fall back to normal docking.
BOOL CZUVIAppBarWnd::SetAutoHide(BOOL bOn, BOOL bMove, BOOL bNoReservation)
{
    if (!m_bRegistered || !IsDockSide(m_nSide))
        return FALSE;
    const HWND hAutoHideBar = reinterpret_cast<HWND>(AppBarMessage(ABM_GETAUTOHIDEBAR));
    if (!bOn)
    {
        // Only the window that the shell names for this edge may give the role back, so m_nSide
        // must be the side where it was taken.
        if (hAutoHideBar != GetSafeHwnd() || !m_bAutoHideActive ||
            AppBarMessage(ABM_SETAUTOHIDEBAR, nullptr, FALSE) == 0)
            return FALSE;
        m_bAutoHideActive = FALSE;
        m_bHidden = FALSE;
        DockToSide(m_nSide, bMove, bNoReservation);
        return TRUE;
    }
    if (m_bAutoHide && (m_nAllowedStates & AllowAutoHide) == 0)
        return FALSE;
    if ((hAutoHideBar != nullptr && hAutoHideBar != GetSafeHwnd()) ||
        AppBarMessage(ABM_SETAUTOHIDEBAR, nullptr, TRUE) == 0)
        return FALSE;
    // Set before SetDockedRect, which looks at this flag before storing the collapsed band.
    m_bAutoHideActive = TRUE;
    SetDockedRect(m_nSide, EdgeBand(m_nSide, CollapsedThickness), bMove, bNoReservation);
    // The timer keeps checking until the cursor is off the window, then slides the bar in.
    SetTimer(TimerSlideIn, AutoHideCheckPeriod, nullptr);
    return TRUE;
}

// --- sliding ---

void CZUVIAppBarWnd::SlideIn()
{
    if (!m_bRegistered || !m_bAutoHideActive)
        return;
    // Set before the slide: UpdatePosition ignores a hidden bar, so the moves of the animation do
    // not dock it again.
    m_bHidden = TRUE;
    SlideTo(SideBand(m_rectDocked, m_nSide, CollapsedThickness));
}

void CZUVIAppBarWnd::SlideOut()
{
    if (!m_bRegistered || !m_bAutoHideActive)
        return;
    SlideTo(m_rectDocked);
    // Cleared only after the slide, for the same reason: until then UpdatePosition must not react
    // to the moves.
    m_bHidden = FALSE;
    SetTimer(TimerSlideIn, AutoHideCheckPeriod, nullptr);
}

// Slides by moving the window at a constant size, then sets the exact target. The animation is
// skipped when it is switched off or when Windows does not show window contents while dragging.
void CZUVIAppBarWnd::SlideTo(const CRect& rectTarget)
{
    BOOL bFullDrag = FALSE;
    ::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bFullDrag, 0);
    if (!m_bNoAnimation && bFullDrag)
    {
        CRect rectStart;
        GetWindowRect(rectStart);
        // The sum of both edges gives the travel of the inner edge when the outer one is fixed. A
        // left bar going from 0..2 to 0..200 gets dx = 200 - 2 = 198.
        const int dx = (rectTarget.left + rectTarget.right) - (rectStart.left + rectStart.right);
        const int dy = (rectTarget.top + rectTarget.bottom) - (rectStart.top + rectStart.bottom);
        const BOOL bGrows = rectTarget.Height() > rectStart.Height() || rectTarget.Width() > rectStart.Width();
        // A growing bar takes its full size first and starts off the screen: with dx = 198 the
        // target 0..200 starts at -198..2, so the visible strip matches the collapsed bar.
        if (bGrows)
        {
            rectStart = rectTarget;
            rectStart.OffsetRect(-dx, -dy);
            Place(rectStart);
        }
        // A growing bar has to paint itself; a shrinking one uncovers what lies behind it.
        CWnd* pUpdated = bGrows ? static_cast<CWnd*>(this) : GetDesktopWindow();
        const DWORD dwStart = ::GetTickCount();
        // The position follows the elapsed time, not a step count, so a slow machine shows fewer
        // steps in the same duration. The unsigned difference stays right when the tick count
        // wraps.
        for (DWORD dwElapsed = 0; dwElapsed < SlideDuration; dwElapsed = ::GetTickCount() - dwStart)
        {
            SetWindowPos(nullptr, rectStart.left + int(dwElapsed) * dx / int(SlideDuration),
                         rectStart.top + int(dwElapsed) * dy / int(SlideDuration), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            pUpdated->UpdateWindow();
        }
    }
    // The last step rarely falls exactly on the target, and a shrinking bar has kept its full size
    // until here.
    Place(rectTarget);
}

// Called for every move and size message; brings the bar back to a full-length band at its edge
// with the thickness the window has now.
void CZUVIAppBarWnd::UpdatePosition()
{
    if (m_bInSizeMove || m_bDragging || m_bUpdating || !m_bRegistered || m_bHidden || !IsDockSide(m_nSide))
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const int nThickness = m_nSide == SideLeft || m_nSide == SideRight ? rectWindow.Width() : rectWindow.Height();
    const CRect rect = EdgeBand(m_nSide, nThickness);
    if (rect == m_rectDocked)
        return;
    // SetDockedRect moves the window, which leads back here through OnMove and OnSize; the scoped
    // flag ends that recursion. It also lets the new rectangle be stored while auto-hide is
    // active.
    const CZUVIScopedValue updating(m_bUpdating, TRUE);
    SetDockedRect(m_nSide, rect, TRUE, m_bAutoHideActive);
}

// --- state ---

BOOL CZUVIAppBarWnd::LoadState(LPCTSTR lpszProfileName, int nIndex)
{
    {
        // The inner block closes the registry objects before the window is placed. A missing key
        // returns FALSE with the state untouched.
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        if (!registry.OpenKey(AppBarKey(lpszProfileName, nIndex)))
            return FALSE;
        registry.ReadInt(L"IsAutoHide", m_bAutoHide);
        registry.ReadInt(L"IsAlwaysOnTop", m_bAlwaysOnTop);
        // Values from the registry that no placement can use leave the built-in ones in place.
        int nSide = m_nSide;
        if (registry.ReadInt(L"Side", nSide) && (IsDockSide(nSide) || nSide == SideFloating))
            m_nSide = nSide;
        for (int nDockSide = SideLeft; nDockSide <= SideBottom; ++nDockSide)
        {
            int nThickness = 0;
            if (registry.ReadInt(DimsValueName(nDockSide), nThickness))
                SetDockedThickness(nDockSide, nThickness);
        }
        CRect rectFloat;
        if (registry.ReadRect(L"RectFloat", rectFloat) && CZUVIBaseControlBar::IsStoredRectPlausible(rectFloat))
            m_rectFloat = rectFloat;
    }
    // Without a window the values are only kept. With one they are applied at once, but a side
    // that is not allowed makes SetSide do nothing, and the result is still TRUE.
    if (GetSafeHwnd() != nullptr)
    {
        if (m_nSide == SideFloating)
            Float();
        else
            SetSide(m_nSide);
    }
    return TRUE;
}

BOOL CZUVIAppBarWnd::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    // Writing stops at the first failure, and values written before it stay. What is saved is the
    // auto-hide option, not whether auto-hide is active now.
    if (!registry.CreateKey(AppBarKey(lpszProfileName, nIndex)) || !registry.WriteInt(L"IsAutoHide", m_bAutoHide) ||
        !registry.WriteInt(L"IsAlwaysOnTop", m_bAlwaysOnTop) || !registry.WriteInt(L"Side", m_nSide))
        return FALSE;
    for (int nDockSide = SideLeft; nDockSide <= SideBottom; ++nDockSide)
        if (!registry.WriteInt(DimsValueName(nDockSide), m_nDockDims[nDockSide]))
            return FALSE;
    return registry.WriteRect(L"RectFloat", m_rectFloat);
}

// --- border and caption ---

void CZUVIAppBarWnd::GetBorderSize(CRect& rect) const
{
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    // The result is four border widths, not a rectangle on the screen. A docked bar has a border
    // only on its inner edge: a left bar gets just the right width.
    rect.SetRectEmpty();
    switch (m_nSide)
    {
    case SideLeft:
        rect.right = cx;
        break;
    case SideTop:
        rect.bottom = cy;
        break;
    case SideRight:
        rect.left = cx;
        break;
    case SideBottom:
        rect.top = cy;
        break;
    case SideFloating:
        rect.SetRect(cx, cy, cx, cy);
        break;
    default:
        break;
    }
}

void CZUVIAppBarWnd::GetCaptionRect(CRect& rect) const
{
    CRect rectBorder;
    GetBorderSize(rectBorder);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // In window coordinates, between the side borders; HitTest has to shift it before comparing it
    // with a screen point.
    rect.SetRect(rectBorder.left, rectBorder.top, rectWindow.Width() - rectBorder.right,
                 rectBorder.top + m_nCaptionHeight);
}

void CZUVIAppBarWnd::GetCaptionText(CString& text) const
{
    text.Empty();
    // The caption window may have been destroyed since its handle was stored, so the handle is
    // checked before use.
    if (m_hCaptionWnd != nullptr && ::IsWindow(m_hCaptionWnd))
        CWnd::FromHandle(m_hCaptionWnd)->GetWindowText(text);
    else
        text = L"SideBar";
}

void CZUVIAppBarWnd::OnDrawBorder(CDC* pDC)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // A window DC has its origin at the top left corner of the window, so the rectangle is moved
    // to 0, 0.
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    CRect rectBorder;
    GetBorderSize(rectBorder);
    CZUVIVisualManager::GetCurrentManager()->OnDrawAppBarBorder(pDC, this, rectWindow, rectBorder);
}

void CZUVIAppBarWnd::OnDrawCaption(CDC* pDC)
{
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    CString text;
    GetCaptionText(text);
    CZUVIVisualManager::GetCurrentManager()->OnDrawAppBarCaption(pDC, this, rectCaption, text);
}

// Tests the client area, then the caption, then the borders, and leaves the rest to Windows. With
// bForMouse FALSE the caption counts as client area.
UINT CZUVIAppBarWnd::HitTest(CPoint ptScreen, BOOL bForMouse)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (!rectWindow.PtInRect(ptScreen))
        return HTNOWHERE;
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (rectClient.PtInRect(ptScreen))
        return HTCLIENT;
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (rectCaption.PtInRect(ptScreen))
        return bForMouse ? HTCAPTION : HTCLIENT;

    CRect b;
    GetBorderSize(b);
    const CPoint pt = ptScreen;
    const CRect& w = rectWindow;
    // Only a floating bar can be sized at its corners. They reach half a cursor along each edge:
    // with a cursor 32 wide, a point in the top border 10 from the left gives HTTOPLEFT, at 40 it
    // gives HTTOP.
    const BOOL bCorners = IsFloating();
    const int cx = bCorners ? ::GetSystemMetrics(SM_CXCURSOR) / 2 : 0;
    const int cy = bCorners ? ::GetSystemMetrics(SM_CYCURSOR) / 2 : 0;
    const BOOL bTop = pt.y < w.top + b.top;
    const BOOL bBottom = pt.y >= w.bottom - b.bottom;
    const BOOL bLeft = pt.x < w.left + b.left;
    const BOOL bRight = pt.x >= w.right - b.right;
    const BOOL bNearLeft = pt.x < w.left + cx;
    const BOOL bNearRight = pt.x >= w.right - cx;
    const BOOL bNearTop = pt.y < w.top + cy;
    const BOOL bNearBottom = pt.y >= w.bottom - cy;
    if (bCorners && ((bTop && bNearLeft) || (bLeft && bNearTop)))
        return HTTOPLEFT;
    // Each edge test leaves out the end that belongs to the corner tested next, so the order of
    // these tests matters.
    if (bTop && !(bCorners && bNearRight))
        return HTTOP;
    if (bCorners && ((bTop && bNearRight) || (bRight && bNearTop)))
        return HTTOPRIGHT;
    if (bRight && !(bCorners && bNearBottom))
        return HTRIGHT;
    if (bCorners && ((bBottom && bNearRight) || (bRight && bNearBottom)))
        return HTBOTTOMRIGHT;
    if (bBottom && !(bCorners && bNearLeft))
        return HTBOTTOM;
    if (bCorners && ((bBottom && bNearLeft) || (bLeft && bNearBottom)))
        return HTBOTTOMLEFT;
    if (bLeft)
        return HTLEFT;
    return UINT(DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y)));
}

void CZUVIAppBarWnd::UpdateCaptionHeight()
{
    // Changes only the stored height; the caller must have the frame recalculated before the
    // client area follows.
    const BOOL bModern = CZUVIVisualManager::GetCurrentManager()->IsModernCaptionStyle();
    m_nCaptionHeight =
        (bModern ? ZUVIGlobalData.largeTextHeight : ZUVIGlobalData.textHeight) + ZUVIGlobalUtils.ScaleForDpi(4);
}

void CZUVIAppBarWnd::OnAppBarStateChange(UINT uState)
{
    // The state is that of the taskbar, whose auto-hide and on-top settings the bar follows. Only
    // a setting that differs is applied, and the setters still check whether it is allowed.
    const BOOL bAutoHide = (uState & ABS_AUTOHIDE) != 0;
    const BOOL bOnTop = (uState & ABS_ALWAYSONTOP) != 0;
    if (bAutoHide != m_bAutoHide)
        SetAutoHideOption(bAutoHide);
    if (bOnTop != m_bAlwaysOnTop)
        SetAlwaysOnTop(bOnTop);
}

void CZUVIAppBarWnd::OnFullScreenApp(BOOL bOpening)
{
    constexpr UINT kZOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (bOpening)
    {
        // Remembers the window just above in the z-order before going to the bottom, so that
        // closing can put the bar back behind it.
        s_hWndZOrderBeforeFullScreen = ::GetWindow(GetSafeHwnd(), GW_HWNDPREV);
        SetWindowPos(&wndBottom, 0, 0, 0, 0, kZOrderOnly);
        return;
    }
    // An always-on-top bar returns to the topmost windows and needs no remembered handle.
    if (m_bAlwaysOnTop)
        SetWindowPos(&wndTopMost, 0, 0, 0, 0, kZOrderOnly);
    else if (s_hWndZOrderBeforeFullScreen != nullptr)
        ::SetWindowPos(GetSafeHwnd(), s_hWndZOrderBeforeFullScreen, 0, 0, 0, 0, kZOrderOnly);
    s_hWndZOrderBeforeFullScreen = nullptr;
}

// --- messages: life, timers and the mouse ---

void CZUVIAppBarWnd::OnDestroy()
{
    // The shell must be told while the handle is still valid, or the reserved space would stay
    // taken.
    if (m_bRegistered)
        Unregister();
    CWnd::OnDestroy();
}

void CZUVIAppBarWnd::OnTimer(UINT_PTR nIDEvent)
{
    // A drag holds off both timers without ending them.
    if (m_bDragging)
        return;
    if (nIDEvent == TimerSlideIn)
    {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // The timer goes on while the cursor is over the bar; the first check that finds it
        // outside hides the bar and ends the timer.
        if (!rectWindow.PtInRect(ptCursor))
        {
            SlideIn();
            KillTimer(TimerSlideIn);
        }
    }
    else if (nIDEvent == TimerSlideOut)
    {
        SlideOut();
        KillTimer(TimerSlideOut);
    }
}

// During a drag this chooses between floating and docking for each move; otherwise it slides a
// hidden bar out.
void CZUVIAppBarWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_bDragging)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        const CRect rectWork = AppBarWorkArea(ptScreen);
        CRect rectInner = rectWork;
        // Leaves a strip as wide as a scroll bar along the work area in which the bar docks. With
        // a strip of 17, a cursor at x = 10 docks and one in the middle floats. Ctrl keeps the bar
        // floating even at the edge.
        rectInner.DeflateRect(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
        const BOOL bMayFloat = (m_nAllowedStates & AllowFloating) != 0;
        const BOOL bMayDock = (m_nAllowedStates & (AllowLeftRight | AllowTopBottom)) != 0;
        if ((bMayFloat && rectInner.PtInRect(ptScreen)) || !bMayDock || (::GetKeyState(VK_CONTROL) & 0x8000) != 0)
            DragFloating(ptScreen);
        else
            DragDocked(ptScreen);
        return;
    }
    if (!m_bInSizeMove && m_bHidden && m_bAutoHide)
        SlideOut();
}

void CZUVIAppBarWnd::OnNcMouseMove(UINT, CPoint)
{
    // The inner border of a docked bar answers as a sizing edge, so the cursor there sends
    // non-client moves that OnMouseMove does not see.
    if (m_bHidden && m_bAutoHide)
        SlideOut();
}

void CZUVIAppBarWnd::DragFloating(CPoint ptScreen)
{
    // The point grabbed keeps its place under the cursor.
    CPoint ptGrabbed = m_ptDragStart;
    // The grabbed point is kept in client coordinates, so converting it gives its present place.
    // If that is (310, 210) and the cursor is at (320, 215), the bar moves by (10, 5).
    ClientToScreen(&ptGrabbed);
    m_rectFloat.OffsetRect(ptScreen - ptGrabbed);
    // After a docked phase the floating rectangle can lie away from the cursor. It is then put
    // with its corner one caption height up and left: height 20 and cursor (500, 400) give (480,
    // 380).
    if (!m_rectFloat.PtInRect(ptScreen))
        m_rectFloat.MoveToXY(ptScreen.x - m_nCaptionHeight, ptScreen.y - m_nCaptionHeight);
    SetWindowPos(nullptr, m_rectFloat.left, m_rectFloat.top, m_rectFloat.Width(), m_rectFloat.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Tells OnLButtonUp to end the drag with Float.
    m_bPlaced = FALSE;
    m_bHidden = FALSE;
}

// Picks the nearest allowed edge and shows the bar there. Nothing is reserved yet, so other
// windows are not rearranged while the mouse still moves.
void CZUVIAppBarWnd::DragDocked(CPoint ptScreen)
{
    const CRect rectScreen = GetScreenRect();
    const int nWidth = rectScreen.Width();
    const int nHeight = rectScreen.Height();
    const int nToSide = std::min(ptScreen.x, nWidth - ptScreen.x);
    const int nToEnd = std::min(ptScreen.y, nHeight - ptScreen.y);
    int nSide = SideTop;
    // Compares the distances relative to the screen size, cross-multiplied in 64 bits to avoid
    // fractions and overflow. On 1920 by 1080, the point (100, 300) gives 108000 < 576000 and
    // docks left; (300, 150) gives 324000 against 288000 and docks at the top.
    if (LONGLONG(nHeight) * nToSide < LONGLONG(nWidth) * nToEnd && (m_nAllowedStates & AllowLeftRight) != 0)
    {
        nSide = ptScreen.x < nWidth / 2 ? SideLeft : SideRight;
        m_rectDrag = nSide == SideLeft ? CRect(0, 0, m_nDockDims[SideLeft], nHeight)
                                       : CRect(nWidth - m_nDockDims[SideRight], 0, nWidth, nHeight);
    }
    else if ((m_nAllowedStates & AllowTopBottom) == 0)
    {
        DragFloating(ptScreen);
        return;
    }
    else
    {
        nSide = ptScreen.y < nHeight / 2 ? SideTop : SideBottom;
        m_rectDrag = nSide == SideTop ? CRect(0, 0, nWidth, m_nDockDims[SideTop])
                                      : CRect(0, nHeight - m_nDockDims[SideBottom], nWidth, nHeight);
    }
    // The shell answers position queries only for a registered window.
    if (!m_bRegistered && !Register())
        return;
    // Must run before the window moves, since the client conversion depends on its present place.
    if (!m_bPlaced)
    {
        // The first docked move: the drag goes on from here.
        m_ptDragStart = ptScreen;
        ScreenToClient(&m_ptDragStart);
    }
    m_bPlaced = TRUE;
    m_nSide = nSide;
    QueryPosition(nSide, m_rectDrag);
    SetWindowPos(nullptr, m_rectDrag.left, m_rectDrag.top, m_rectDrag.Width(), m_rectDrag.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CZUVIAppBarWnd::OnActivate(UINT nState, CWnd*, BOOL)
{
    // Default passes the message on with its own parameters, so the base handling comes before the
    // shell call.
    Default();
    if (!m_bRegistered)
        return;
    // The appbar protocol expects this on each activation change, so that the shell can keep the
    // z-order of auto-hide bars right.
    AppBarMessage(ABM_ACTIVATE);
    if (nState == WA_INACTIVE && m_bAutoHideActive)
        SetTimer(TimerSlideIn, AutoHideCheckPeriod, nullptr);
}

void CZUVIAppBarWnd::OnLButtonDown(UINT, CPoint point)
{
    // A press and release without a move then docks the bar where it already is.
    GetWindowRect(m_rectDrag);
    m_ptDragStart = point;
    m_bDragging = TRUE;
    // The side at the start is needed to undo a cancelled drag and to release auto-hide at the
    // edge where it was taken.
    if (m_bRegistered)
        m_nDragStartSide = m_nSide;
    // Otherwise the bar could slide away under the pressed button.
    if (m_bAutoHideActive)
        KillTimer(TimerSlideIn);
    SetCapture();
    ::SetCursor(AppBarDragCursor());
    Default();
}

void CZUVIAppBarWnd::OnLButtonUp(UINT, CPoint)
{
    if (!m_bDragging)
    {
        Default();
        return;
    }
    // Ends the dragging state first, so that the messages of the final placement are handled
    // normally.
    EndDrag();
    if (!m_bPlaced)
    {
        Float();
        return;
    }
    if (!m_bRegistered)
        return;
    const BOOL bActive = m_bAutoHideActive;
    const BOOL bWanted = m_bAutoHide && !m_bAutoHideActive;
    if (bActive)
    {
        // The drag has changed m_nSide already, but the shell knows the auto-hide bar by its
        // starting edge. The old side is put back for the release, and the new one is restored
        // because SetAutoHide docks at the old one.
        const int nSide = m_nSide;
        m_nSide = m_nDragStartSide;
        SetAutoHide(FALSE, FALSE, TRUE);
        m_nSide = nSide;
    }
    // Now the dragged position becomes final, with the same fallback as in SetSide if auto-hide
    // cannot be taken at the new edge.
    SetDockedRect(m_nSide, m_rectDrag, TRUE, bActive || bWanted);
    m_bPlaced = TRUE;
    if ((bActive || bWanted) && !SetAutoHide(TRUE, TRUE, FALSE))
        SetDockedRect(m_nSide, m_rectDrag, FALSE, FALSE);
}

void CZUVIAppBarWnd::EndDrag()
{
    ReleaseCapture();
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    m_bDragging = FALSE;
}

void CZUVIAppBarWnd::OnCancelMode()
{
    Default();
    if (!m_bDragging)
        return;
    // Goes back to the last stored place. m_bDragging is still set here, so UpdatePosition ignores
    // the move; EndDrag must stay last.
    if (m_bRegistered)
    {
        m_nSide = m_nDragStartSide;
        Place(m_rectDocked);
    }
    else
    {
        Place(m_rectFloat);
    }
    // Restarts the check that OnLButtonDown stopped.
    if (m_bAutoHideActive)
        SetTimer(TimerSlideIn, AutoHideCheckPeriod, nullptr);
    EndDrag();
}

// --- messages: position ---

void CZUVIAppBarWnd::OnMove(int, int)
{
    Default();
    UpdatePosition();
}

void CZUVIAppBarWnd::OnSize(UINT, int, int)
{
    Default();
    UpdatePosition();
}

LRESULT CZUVIAppBarWnd::OnEnterSizeMove(WPARAM, LPARAM)
{
    if (m_bRegistered && !m_bDragging)
    {
        // Holds UpdatePosition back during the sizing loop, so the shell is asked once at its end,
        // not at every step. The rectangle stored next is what OnExitSizeMove compares with.
        m_bInSizeMove = TRUE;
        GetWindowRect(m_rectDocked);
    }
    return Default();
}

LRESULT CZUVIAppBarWnd::OnExitSizeMove(WPARAM, LPARAM)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (m_bRegistered)
    {
        // The flag ends with every size/move, changed or not, so that later moves are followed.
        const BOOL bChanged = m_bInSizeMove && rectWindow != m_rectDocked;
        // Must be cleared before UpdatePosition, which returns at once while the flag is set.
        m_bInSizeMove = FALSE;
        if (bChanged)
            UpdatePosition();
    }
    else if (!m_bPlaced)
    {
        // Only a bar that is really floating stores its new rectangle for later.
        m_rectFloat = rectWindow;
    }
    return Default();
}

void CZUVIAppBarWnd::OnSettingChange(UINT, LPCTSTR)
{
    Default();
    // Screen metrics or the work area may have changed, so the bar is placed again at its own
    // side; a floating bar returns to its floating rectangle.
    SetSide(m_nSide);
}

void CZUVIAppBarWnd::OnWindowPosChanged(WINDOWPOS*)
{
    Default();
    // Also required by the appbar protocol, after each change of position or z-order.
    if (m_bRegistered)
        AppBarMessage(ABM_WINDOWPOSCHANGED);
}

// Receives the shell's notifications: wParam holds the code, and lParam tells opening or start
// from closing or end where the code has such a pair.
LRESULT CZUVIAppBarWnd::OnAppBarCallback(WPARAM wParam, LPARAM lParam)
{
    switch (wParam)
    {
    case ABN_STATECHANGE:
        // The notification does not carry the new state, so it is asked for.
        OnAppBarStateChange(UINT(AppBarMessage(ABM_GETSTATE)));
        break;
    case ABN_POSCHANGED:
        OnAppBarPosChanged();
        break;
    case ABN_FULLSCREENAPP:
        OnFullScreenApp(BOOL(lParam));
        break;
    case ABN_WINDOWARRANGE:
        OnWindowArrange(BOOL(lParam));
        break;
    default:
        break;
    }
    return 0;
}

// --- messages: non-client area ---

void CZUVIAppBarWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    CRect rectBorder;
    GetBorderSize(rectBorder);
    // On entry this is the whole window, on return the client area. A left bar of (0, 0, 200,
    // 1080) with a border of 4 and a caption of 20 leaves (0, 20, 196, 1080).
    RECT& rect = lpncsp->rgrc[0];
    rect.left += rectBorder.left;
    rect.top += rectBorder.top + m_nCaptionHeight;
    rect.right -= rectBorder.right;
    rect.bottom -= rectBorder.bottom;
    // Comes last, so that default handling starts from the reduced rectangle.
    Default();
}

LRESULT CZUVIAppBarWnd::OnNcHitTest(CPoint point)
{
    UINT nHit = HitTest(point, TRUE);
    // The physical state: the hit test of a press comes before the press reaches the queue.
    const int nPrimary = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    // A press on the caption has to arrive as a client click, or Windows would run its own move
    // loop and OnLButtonDown would never start the docking drag.
    if (nHit == HTCAPTION && (::GetAsyncKeyState(nPrimary) & 0x8000) != 0)
        nHit = HTCLIENT;
    if (!m_bRegistered)
        return nHit;
    // A docked bar can be sized only at the edge facing the desktop: a left bar keeps HTRIGHT, and
    // other hits, the caption included, become HTCLIENT.
    UINT nInnerEdge = HTCLIENT;
    switch (m_nSide)
    {
    case SideTop:
        nInnerEdge = HTBOTTOM;
        break;
    case SideBottom:
        nInnerEdge = HTTOP;
        break;
    case SideLeft:
        nInnerEdge = HTRIGHT;
        break;
    case SideRight:
        nInnerEdge = HTLEFT;
        break;
    default:
        break;
    }
    return nHit == nInnerEdge ? nHit : HTCLIENT;
}

void CZUVIAppBarWnd::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    // Keeps the copy below from painting over the client area.
    dc.ExcludeClipRect(rectClient);

    CDC memDC;
    CBitmap bitmap;
    // Border and caption are drawn in memory and copied in one step to avoid flicker; without the
    // bitmap they are drawn straight to the window.
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rectWindow.Width(), rectWindow.Height()))
    {
        OnDrawBorder(&dc);
        OnDrawCaption(&dc);
        return;
    }
    {
        // The inner block takes the bitmap out of the DC before either is destroyed.
        CZUVIObjectSelector selectBitmap(memDC, &bitmap);
        OnDrawBorder(&memDC);
        OnDrawCaption(&memDC);
        CRect rectClip;
        const int nRegion = dc.GetClipBox(rectClip);
        // A complex region is copied as the whole window; clipping still protects the client area.
        // An empty region needs no copy.
        if (nRegion == COMPLEXREGION)
            rectClip = rectWindow;
        if (nRegion != NULLREGION)
            dc.BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &memDC, rectClip.left,
                      rectClip.top, SRCCOPY);
    }
}

LRESULT CZUVIAppBarWnd::OnThemeChanged(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    // The cached colours must be fresh before the redraw that uses them.
    ZUVIGlobalData.RefreshSystemColors();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return result;
}

LRESULT CZUVIAppBarWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    // The new height comes first, because the frame change below runs OnNcCalcSize with it. The
    // child windows are told before the frame is repainted.
    UpdateCaptionHeight();
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SendMessageToDescendants(RUVO_CHANGEVISUALMANAGER, wParam, lParam);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    return 0;
}

LRESULT CZUVIAppBarWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Passes the idle update on to the child windows; TRUE disables commands that have no handler.
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0);
    return 0;
}

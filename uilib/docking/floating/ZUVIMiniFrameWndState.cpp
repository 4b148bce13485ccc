// The floating frame's record in the saved docking layout: writing it, reading it back (checked
// before anything is created) and taking back the bar once the dock manager re-created it.
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"

namespace mini_frame_state
{
// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so clearing it from a style takes the thin
// border away as well as the title bar.
constexpr DWORD kCaptionStyle = WS_CAPTION;
// A button bit missing from this set makes IsPlausible refuse the record, so a new caption button
// has to be added here or layouts that use it stop loading.
constexpr DWORD kKnownButtonFlags = CZUVIMiniFrameWnd::ButtonPin | CZUVIMiniFrameWnd::ButtonClose |
                                    CZUVIMiniFrameWnd::ButtonAutoHide | CZUVIMiniFrameWnd::ButtonMaximize |
                                    CZUVIMiniFrameWnd::ButtonMenu;

struct Record
{
    DWORD dwStyle = 0;
    CRect rect;
    BOOL bVisible = FALSE;
    // Zero stands for a frame that had no bar window when it was saved; FindRecentBar then finds
    // nothing.
    UINT nBarID = 0;
    DWORD dwButtons = 0;
    BOOL bPinned = FALSE;
};

void ReadRect(CArchive& ar, CRect& rect)
{
    LONG values[4] = {};
    // CArchive::Read reports a short read by its return value and does not throw, so the count is
    // compared here. The four values lie in the archive as raw LONGs, as Serialize writes them.
    if (ar.Read(values, sizeof(values)) != sizeof(values))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    rect.SetRect(values[0], values[1], values[2], values[3]);
}

// BOOL is an int: a stored 2 would pass as true in a condition and yet differ from TRUE.
BOOL IsBoolean(BOOL value)
{
    return value == FALSE || value == TRUE;
}

// A record from the registry is outside data: a child style, an inverted or far-away rectangle,
// unknown button flags or non-boolean flags mean it was damaged.
BOOL IsPlausible(const Record& record)
{
    return (record.dwStyle & WS_CHILD) == 0 && CZUVIBaseControlBar::IsStoredRectPlausible(record.rect) &&
           (record.dwButtons & ~kKnownButtonFlags) == 0 && IsBoolean(record.bVisible) && IsBoolean(record.bPinned);
}

// The fields are read in the order Serialize stores them; both sides have to change together. A
// refused record throws before the frame has taken over any value.
Record ReadRecord(CArchive& ar)
{
    Record record;
    ar >> record.dwStyle;
    ReadRect(ar, record.rect);
    ar >> record.bVisible >> record.nBarID >> record.dwButtons >> record.bPinned;
    if (!IsPlausible(record))
        AfxThrowArchiveException(CArchiveException::badIndex);
    return record;
}

// The nearest monitor is asked for, so a point beyond every screen still gives a usable area. If
// the query fails, the primary monitor's work area is used.
CRect WorkAreaAt(CPoint point)
{
    MONITORINFO info{sizeof info};
    if (::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    return rectWork;
}
}  // namespace mini_frame_state

void CZUVIMiniFrameWnd::Serialize(CArchive& ar)
{
    CWnd::Serialize(ar);
    if (ar.IsStoring())
    {
        DWORD dwStyle = GetStyle();
        if (GetSharedSetting())
            dwStyle &= ~mini_frame_state::kCaptionStyle;
        CRect rect = m_rectRestore;
        if (rect.IsRectEmpty())
            GetWindowRect(&rect);
        // A rolled-up frame is stored at its full height: with top 100 and a former height of 300,
        // the stored bottom is 400, however low the window is now.
        if (m_bRolledUp)
            rect.bottom = rect.top + m_nHeightBeforeRollUp;
        const LONG values[4] = {rect.left, rect.top, rect.right, rect.bottom};
        CWnd* pBar = GetBar();
        const UINT nBarID = pBar != nullptr && pBar->GetSafeHwnd() != nullptr ? UINT(pBar->GetDlgCtrlID()) : 0;
        ar << dwStyle;
        ar.Write(values, sizeof(values));
        ar << BOOL(IsWindowVisible()) << nBarID << m_dwCaptionButtons << m_bPinned;
        return;
    }

    const mini_frame_state::Record record = mini_frame_state::ReadRecord(ar);
    m_nRecentBarID = record.nBarID;
    m_dwCaptionButtons = record.dwButtons;
    m_bPinned = record.bPinned;
    // A frame whose window cannot be made has ended with it; the reader sees that.
    if (!Create(L"", record.dwStyle, record.rect, s_pLoadingParent))
        AfxThrowArchiveException(CArchiveException::genericException);
    // This needs the window, so it follows Create.
    BringOntoWorkArea(record.rect, record.bVisible);
    m_hDockSite = s_pLoadingParent->GetSafeHwnd();
}

// Any overlap with the work area nearest the top-left corner leaves the frame alone. Otherwise it
// moves to that area's corner and keeps its size: (5000,200)-(5300,600) beside a work area
// starting at (0,0) becomes (0,0)-(300,400).
void CZUVIMiniFrameWnd::BringOntoWorkArea(const CRect& rect, BOOL bVisible)
{
    const CRect rectWork = mini_frame_state::WorkAreaAt(rect.TopLeft());
    CRect rectCommon;
    if (rectCommon.IntersectRect(rectWork, rect))
        return;
    WINDOWPLACEMENT placement{sizeof placement};
    GetWindowPlacement(&placement);
    placement.rcNormalPosition = rectWork;
    placement.rcNormalPosition.right = rectWork.left + rect.Width();
    placement.rcNormalPosition.bottom = rectWork.top + rect.Height();
    SetWindowPlacement(&placement);
    // SetWindowPlacement also applies a show command and can make the window appear, so a frame
    // stored as hidden is hidden again.
    if (!bVisible && IsWindowVisible())
        ShowWindow(SW_HIDE);
}

BOOL CZUVIMiniFrameWnd::ReadFromArchive(CArchive& ar, CZUVIMiniFrameWnd*& pFrame)
{
    // ReadObject checks the stored class against the one asked for and accepts derived classes, so
    // the cast holds for a multi-pane frame too. FALSE means a null object was stored; read errors
    // pass through as exceptions.
    pFrame = static_cast<CZUVIMiniFrameWnd*>(ar.ReadObject(RUNTIME_CLASS(CZUVIMiniFrameWnd)));
    return pFrame != nullptr;
}

CZUVIControlBar* CZUVIMiniFrameWnd::FindRecentBar(CZUVIDockManager* pDockManager) const
{
    if (m_nRecentBarID == 0 || pDockManager == nullptr)
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVIControlBar, pDockManager->ControlBarFromID(m_nRecentBarID, TRUE));
}

void CZUVIMiniFrameWnd::RestoreFromState(CZUVIDockManager* pDockManager)
{
    CZUVIControlBar* pBar = FindRecentBar(pDockManager);
    if (pBar == nullptr || !pBar->CanFloat() || pBar->GetSafeHwnd() == nullptr)
    {
        DestroyWindow();
        return;
    }
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar); pPane != nullptr && pPane->IsAutoHideMode())
        pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, nullptr, TRUE);
    if (!pBar->IsFloating())
    {
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        pBar->FloatBar(rectBar, CZUVIControlBar::DockToDefault, false);
    }
    // Looked up after FloatBar, since floating the bar can put it into a different frame, which
    // must let go of it before this one adds it.
    if (CZUVIMiniFrameWnd* pFormer = pBar->GetParentMiniFrame(); pFormer != nullptr && pFormer != this)
        pFormer->RemoveBar(pBar, FALSE, FALSE);
    pBar->SetParent(this);
    pBar->RecalcFrameLayout();
    AddBar(pBar);
    pBar->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    CRect rectClient;
    GetClientRect(&rectClient);
    // The bar's own border and gripper take their part of the height.
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    CRect rectBarClient;
    pBar->GetClientRect(&rectBarClient);
    CSize size;
    // With a client height of 200, a bar window 60 high and a bar client 48 high, the border takes
    // 12 and the bar is stretched to 188.
    pBar->StretchToLength(size, rectClient.Height() - (rectBar.Height() - rectBarClient.Height()), TRUE);
    pBar->RecalcLayout();
    SaveBarRecentFloat();
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->ShowBar(pBar->GetRecentVisibleState(), FALSE, FALSE);
    ReplaceCaptionButtons(m_dwCaptionButtons);
}

/*
 * Shows a disabled, topmost popup that pictures dragged MDI tabs and marks the frame they could be
 * dropped on. CreateDragWindow stores the children and their tab window, takes a picture of the
 * document and creates the popup; MoveDragWindow then runs for each cursor step, placing the popup
 * and choosing the target. OnPaint and HotSpot ask the source tab window for tab rectangles anew
 * each time, so that window and the children must outlive the popup. The object deletes itself in
 * PostNcDestroy, and its destructor clears the mark on the last target.
 */
#include "uilib/frames/mdi/ZUVIMDIChildDragWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <algorithm>

HWND CZUVIMDIChildDragWnd::s_hDragWnd = nullptr;

IMPLEMENT_DYNAMIC(CZUVIMDIChildDragWnd, CWnd)

BEGIN_MESSAGE_MAP(CZUVIMDIChildDragWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace mdi_child_drag_wnd
{
// The client area that a frame's MDI client window is, when it is one of ours.
CZUVIMainClientAreaWnd* ClientAreaOf(CFrameWnd* pFrame)
{
    if (pFrame == nullptr || !pFrame->IsKindOf(RUNTIME_CLASS(CZUVIMDIFrameWnd)))
        return nullptr;
    // The permanent handle map yields only windows with a lasting C++ object, so the class test
    // and the cast below never meet a temporary wrapper.
    CWnd* pClient = CWnd::FromHandlePermanent(static_cast<CZUVIMDIFrameWnd*>(pFrame)->m_hWndMDIClient);
    return pClient != nullptr && pClient->IsKindOf(RUNTIME_CLASS(CZUVIMainClientAreaWnd))
               ? static_cast<CZUVIMainClientAreaWnd*>(pClient)
               : nullptr;
}
}  // namespace mdi_child_drag_wnd

CZUVIMDIChildDragWnd::CZUVIMDIChildDragWnd(HWND hWndClientArea) : m_hClientArea(hWndClientArea) {}

// Whatever ends the drag, the last target frame may still show its drop mark. The handle is
// checked again because that frame can have gone in the meantime.
CZUVIMDIChildDragWnd::~CZUVIMDIChildDragWnd()
{
    CWnd* pTarget = CWnd::FromHandlePermanent(m_hTargetFrame);
    if (CZUVIMainClientAreaWnd* pClientArea = mdi_child_drag_wnd::ClientAreaOf(
            pTarget != nullptr && ::IsWindow(m_hTargetFrame) ? static_cast<CFrameWnd*>(pTarget) : nullptr))
        pClientArea->ShowFrameDropTarget(FALSE);
}

// After FALSE the object is already deleted: the early exit calls PostNcDestroy itself, and MFC
// does so when CreateEx fails. The caller must not touch or delete it then, and the object must
// come from new.
BOOL CZUVIMDIChildDragWnd::CreateDragWindow(const std::vector<CWnd*>& children, CZUVITabWnd* pSourceTabWnd)
{
    m_children = children;
    m_pSourceTabWnd = pSourceTabWnd;
    if (m_children.empty() || pSourceTabWnd == nullptr)
    {
        // Ends the object as every failed creation of the window does.
        PostNcDestroy();
        return FALSE;
    }
    CWnd* pModel = pSourceTabWnd->GetActiveWnd();
    if (pModel == nullptr || pModel->GetSafeHwnd() == nullptr)
        pModel = m_children.front();
    if (ZUVIGetWorkspace() != nullptr)
        TakeSnapshot(*pModel);
    CRect rect;
    pModel->GetClientRect(rect);
    pModel->ClientToScreen(rect);
    CRect strip;
    pSourceTabWnd->GetTabWndRect(strip);
    // The popup is as large as the document plus the tab strip: a client height of 400 and a strip
    // of 24 give 424.
    rect.bottom += strip.Height();
    const LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, lpszClass, _T(""), WS_POPUP | WS_DISABLED, rect, nullptr, 0))
        return FALSE;
    s_hDragWnd = m_hWnd;
    return TRUE;
}

// A picture of the document as it stands, painted by itself into a memory bitmap.
void CZUVIMDIChildDragWnd::TakeSnapshot(CWnd& child)
{
    CRect client;
    child.GetClientRect(client);
    if (client.IsRectEmpty())
        return;
    CClientDC dcScreen(nullptr);
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(&dcScreen) ||
        !m_bmpSnapshot.CreateCompatibleBitmap(&dcScreen, client.Width(), client.Height()))
        return;
    CZUVIObjectSelector bitmap(dcMem, &m_bmpSnapshot);
    // WM_PRINT makes the child and its own child windows draw into the memory DC, so windows lying
    // over it do not show in the picture.
    child.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(dcMem.GetSafeHdc()),
                      PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
}

// Where the cursor holds the window: the middle of the first dragged tab, else near the top.
CPoint CZUVIMDIChildDragWnd::HotSpot() const
{
    CRect window;
    GetWindowRect(window);
    // Used when the first child has no tab in the source any more: half the width, and half a
    // caption height down.
    CPoint hotSpot(window.Width() / 2, ::GetSystemMetrics(SM_CYCAPTION) / 2);
    const int nTab = m_pSourceTabWnd->GetTabFromHwnd(m_children.front()->GetSafeHwnd());
    CRect tab;
    if (nTab >= 0 && m_pSourceTabWnd->GetTabRect(nTab, tab))
    {
        hotSpot.x = tab.CenterPoint().x;
        hotSpot.y = tab.Height() / 2;
        // With tabs at the bottom the offset counts from the lower edge: a window 424 high with a
        // tab 24 high gives 412.
        if (m_pSourceTabWnd->GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM)
            hotSpot.y = window.Height() - tab.Height() / 2;
    }
    return hotSpot;
}

void CZUVIMDIChildDragWnd::MoveDragWindow()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    const CPoint hotSpot = HotSpot();
    // A cursor at (500, 300) and a hot spot of (90, 12) put the corner at (410, 288). The window
    // is shown without activation, so focus stays where it was.
    SetWindowPos(&wndTopMost, ptCursor.x - hotSpot.x, ptCursor.y - hotSpot.y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FindTargetFrame(ptCursor);
    if (m_hTargetFrame == nullptr)
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

// The whole list is walked even after a hit: every other client area is told FALSE, which removes
// the mark from the frame the cursor has just left.
void CZUVIMDIChildDragWnd::FindTargetFrame(CPoint ptCursor)
{
    m_hTargetFrame = nullptr;
    const HWND hSourceFrame = ::GetParent(m_hClientArea);
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
    {
        CZUVIMainClientAreaWnd* pClientArea = mdi_child_drag_wnd::ClientAreaOf(pFrame);
        if (pClientArea == nullptr || pFrame->GetSafeHwnd() == hSourceFrame)
            continue;
        CRect rect;
        pClientArea->GetWindowRect(rect);
        // The null test lets the first match win, so at most one frame is marked when client areas
        // overlap.
        if (m_hTargetFrame == nullptr && pFrame->IsWindowVisible() && rect.PtInRect(ptCursor))
        {
            m_hTargetFrame = pFrame->GetSafeHwnd();
            pClientArea->ShowFrameDropTarget(TRUE);
        }
        else
        {
            pClientArea->ShowFrameDropTarget(FALSE);
        }
    }
}

void CZUVIMDIChildDragWnd::PostNcDestroy()
{
    // One drag window exists at a time.
    s_hDragWnd = nullptr;
    // Nothing may use a member after this.
    delete this;
}

void CZUVIMDIChildDragWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    // OnEraseBkgnd leaves the background alone, so the whole area must be filled here.
    dc.FillRect(client, &ZUVIGlobalData.windowBrush);
    CRect picture(client);
    const BOOL bTabsAtTop = m_pSourceTabWnd->GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP;
    int x = 5;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont);
    for (CWnd* pChild : m_children)
    {
        const int nTab = m_pSourceTabWnd->GetTabFromHwnd(pChild->GetSafeHwnd());
        CRect tab;
        if (nTab < 0 || !m_pSourceTabWnd->GetTabRect(nTab, tab))
            continue;
        // Moves the tab from its place in the source to the next free one here: the first starts
        // at 5, and if it is 80 wide the second starts at 85. Vertically it is pushed against the
        // top or bottom edge.
        tab.OffsetRect(x - tab.left, bTabsAtTop ? -tab.top : client.bottom - tab.bottom);
        pTheme->OnDrawTab(&dc, tab, nTab, TRUE, m_pSourceTabWnd);
        x += tab.Width();
        // The picture begins below the tallest tab, or ends above it when the tabs are at the
        // bottom.
        if (bTabsAtTop)
            picture.top = std::max(picture.top, tab.bottom);
        else
            picture.bottom = std::min(picture.bottom, tab.top);
    }
    if (m_bmpSnapshot.GetSafeHandle() != nullptr)
    {
        CDC dcMem;
        if (dcMem.CreateCompatibleDC(&dc))
        {
            CZUVIObjectSelector bitmap(dcMem, &m_bmpSnapshot);
            dc.BitBlt(picture.left, picture.top, picture.Width(), picture.Height(), &dcMem, 0, 0, SRCCOPY);
        }
    }
    // The null brush makes Rectangle draw an outline only; drawn last, it lies over tabs and
    // picture without covering them.
    CZUVIBrushSelector noFill(dc, ::GetStockObject(NULL_BRUSH));
    CZUVIPenSelector border(dc, ZUVIGlobalData.barShadowColor);
    dc.Rectangle(client);
}

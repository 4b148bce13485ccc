/*
 * Keeps a splitter window in step with a tree of docked panes. A default slider creates and
 * deletes the container manager that holds the tree, and most calls pass through to that manager
 * and then refresh the slider's visibility; a plain slider only borrows the pointer. A drag runs
 * from StartTracking through TrackTo to StopTracking, and only a committed stop reaches
 * MoveByOffset, which resizes the panes. Drag rectangles are in screen coordinates, window
 * placement in the parent's client coordinates. The object deletes itself after its window is
 * gone, so it must live on the heap.
 */
#include "uilib/docking/panes/ZUVISlider.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVISlider, CZUVIBaseControlBar)

CRuntimeClass* CZUVISlider::s_pSliderClass = RUNTIME_CLASS(CZUVISlider);
CRuntimeClass* CZUVISlider::s_pContainerManagerClass = RUNTIME_CLASS(CZUVIBarContainerManager);
int CZUVISlider::s_nDefaultSliderThickness = 6;
// In unscaled pixels: TrackTo scales it for the DPI and keeps a dragged slider this far inside
// both ends of its range.
int CZUVISlider::s_nSliderMargin = 25;
int CZUVISlider::s_nInnerMargin = 4;
int CZUVISlider::s_nNextSliderID = 1;

BEGIN_MESSAGE_MAP(CZUVISlider, CZUVIBaseControlBar)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_CAPTURECHANGED()
ON_WM_SETCURSOR()
ON_WM_PAINT()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVISlider::CZUVISlider(BOOL bDefaultSlider, CWnd* pParent)
{
    Init(bDefaultSlider, pParent);
}

// Only a default slider owns its container manager; deleting a plain slider's pointer would
// destroy a tree that is still in use.
CZUVISlider::~CZUVISlider()
{
    if (m_bDefaultSlider)
        delete m_pContainerManager;
}

CZUVISlider* CZUVISlider::CreateFromClass(BOOL bDefaultSlider, CWnd* pParent)
{
    auto* pSlider = CREATE_OBJECT_OF_KIND(CZUVISlider, s_pSliderClass);
    if (pSlider == nullptr)
        return nullptr;
    // Run-time creation uses the default constructor, which can't receive the flag and the parent,
    // so they are set here.
    pSlider->Init(bDefaultSlider, pParent);
    return pSlider;
}

// The tree pointer is cleared without deleting anything, so call this before CreateEx has given
// the slider a tree.
void CZUVISlider::Init(BOOL bDefaultSlider, CWnd* pParent)
{
    m_nID = -1;
    m_dwSliderStyle = 0;
    m_nThickness = 0;
    m_bDragging = FALSE;
    m_bDefaultSlider = bDefaultSlider;
    m_bAutoHideMode = FALSE;
    m_nDragLimitBefore = m_nDragLimitAfter = 0;
    m_nDragValue = -1;
    m_rectDragging.SetRectEmpty();
    m_rectDragBounds.SetRectEmpty();
    m_pContainerManager = nullptr;
    m_pDockSite = pParent;
}

BOOL CZUVISlider::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CZUVISlider::CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                           CCreateContext* pContext)
{
    m_nID = int(nID);
    m_dwSliderStyle = dwStyle;
    const CRect rectSlider(rect);
    // Thickness is the size across the slider: a vertical one of 6 by 400 and a horizontal one of
    // 400 by 6 both give 6.
    m_nThickness = (dwStyle & StyleVertical) != 0 ? rectSlider.Width() : rectSlider.Height();
    // The tree is made before the window, and only once; a manager set beforehand is kept.
    if (m_bDefaultSlider && m_pContainerManager == nullptr)
    {
        m_pContainerManager = CREATE_OBJECT_OF_KIND(CZUVIBarContainerManager, s_pContainerManagerClass);
        if (m_pContainerManager != nullptr)
            m_pContainerManager->Create(pParentWnd, this);
    }
    // The dock site is the frame, which need not be the direct parent, and it replaces the one
    // given to Init.
    m_pDockSite = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd) != nullptr ? pParentWnd : ZUVIFindParentFrameWnd(pParentWnd);
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVISlider");
    // A failed creation ends in PostNcDestroy, which deletes this object, so a caller must not
    // touch the slider after FALSE.
    return CWnd::CreateEx(dwStyleEx, strClass, L"", dwStyle | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rectSlider,
                          pParentWnd, nID, pContext);
}

int CZUVISlider::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CZUVIBaseControlBar::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

// --- the tree ---

CSize CZUVISlider::CalcFixedLayout(BOOL, BOOL)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CSize size = rectWindow.Size();
    if (m_pContainerManager != nullptr)
    {
        CRect rectTree;
        m_pContainerManager->GetTreeRect(rectTree);
        size += rectTree.Size();
    }
    return size;
}

// The result is the first visible pane, not a success flag: it is null too when the pane was added
// but nothing in the tree is visible.
CWnd* CZUVISlider::AddFirstBar(CZUVIDockingControlBar* pBar)
{
    if (m_pContainerManager == nullptr)
        return nullptr;
    m_pContainerManager->SetFirstBar(pBar);
    return RefreshVisibility();
}

// Visibility is refreshed even when the insertion fails; the result is the tree's own answer.
BOOL CZUVISlider::InsertBar(CZUVIDockingControlBar* pNewBar, CZUVIDockingControlBar* pExistingBar, DWORD dwAlignment)
{
    if (m_pContainerManager == nullptr)
        return FALSE;
    const BOOL bInserted = m_pContainerManager->InsertBarBeside(pNewBar, pExistingBar, dwAlignment);
    RefreshVisibility();
    return bInserted;
}

// TRUE says only that there was a tree to work on, as the manager's replacement reports nothing
// back.
BOOL CZUVISlider::ReplaceBar(CZUVIDockingControlBar* pOldBar, CZUVIDockingControlBar* pNewBar)
{
    if (m_pContainerManager == nullptr)
        return FALSE;
    m_pContainerManager->ReplaceBar(pOldBar, pNewBar);
    RefreshVisibility();
    return TRUE;
}

BOOL CZUVISlider::AddBar(CZUVIDockingControlBar* pBar, CZUVIBarContainerManager* pOther, DWORD dwAlignment)
{
    if (m_pContainerManager == nullptr)
        return FALSE;
    const BOOL bAdded = m_pContainerManager->AddTreeBeside(pBar, dwAlignment, pOther, TRUE);
    RefreshVisibility();
    return bAdded;
}

BOOL CZUVISlider::TakeOverTree(CZUVIBarContainerManager* pOther, BOOL bAfterDockBars)
{
    if (m_pContainerManager == nullptr)
        return FALSE;
    const BOOL bTaken = m_pContainerManager->TakeOverTree(pOther, bAfterDockBars);
    RefreshVisibility();
    return bTaken;
}

// Null doesn't always mean hidden: plain and auto-hide sliders return it with their window left as
// it was. Before the window exists the visible pane is still reported. Showing without activation
// leaves the focus where it is.
CWnd* CZUVISlider::RefreshVisibility()
{
    if (!m_bDefaultSlider || m_bAutoHideMode || m_pContainerManager == nullptr)
        return nullptr;
    CWnd* pVisible = m_pContainerManager->HasVisibleBar() ? m_pContainerManager->GetFirstVisibleBar() : nullptr;
    if (GetSafeHwnd() != nullptr)
        ShowWindow(pVisible != nullptr ? SW_SHOWNOACTIVATE : SW_HIDE);
    return pVisible;
}

// This only ever hides; showing again is left to RefreshVisibility and OnContainerChanged. A tree
// without panes keeps its slider while its nodes are still referenced.
void CZUVISlider::UpdateVisibility()
{
    if (m_pContainerManager == nullptr || GetSafeHwnd() == nullptr)
        return;
    const CZUVIBarContainer* pRoot = m_pContainerManager->GetRoot();
    if ((pRoot == nullptr || pRoot->HoldsNoPane()) && m_pContainerManager->CountReferences() == 0)
        ShowWindow(SW_HIDE);
}

void CZUVISlider::OnContainerChanged(CZUVIDockingControlBar* pBar, BOOL bShow)
{
    if (m_pContainerManager == nullptr || m_bAutoHideMode)
        return;
    CWnd* pVisible = m_pContainerManager->UpdateNodeSliders();
    // A show request wins even when no pane is visible yet; a hide request takes effect only when
    // none is left visible.
    if (GetSafeHwnd() != nullptr)
        ShowWindow(bShow || pVisible != nullptr ? SW_SHOWNOACTIVATE : SW_HIDE);
    BOOL bFirst = FALSE;
    CZUVIBarContainer* pNode = m_pContainerManager->FindNodeOfBar(pBar, bFirst);
    // The pane's actual window state decides this, not bShow, so a pane that is still on screen
    // never triggers the refill.
    if (pNode != nullptr && pBar->GetSafeHwnd() != nullptr && !pBar->IsWindowVisible())
        pNode->FillAfterHide(pBar, 0);
}

BOOL CZUVISlider::HasFloatableBar() const
{
    return m_pContainerManager != nullptr && m_pContainerManager->HasFloatableBar();
}

void CZUVISlider::HitTestContainer(CWnd* pDragged, CPoint ptScreen, CRect& rectPlacement, BOOL& bAttachAsTab,
                                   CZUVIDockingControlBar*& pTarget)
{
    // The outputs are cleared first, so without a tree the caller sees an empty rectangle and no
    // target instead of old values.
    rectPlacement.SetRectEmpty();
    bAttachAsTab = FALSE;
    pTarget = nullptr;
    if (m_pContainerManager != nullptr)
        ZUVIGlobalUtils.CalcDockingPlacement(*m_pContainerManager, pDragged, ptScreen, rectPlacement, bAttachAsTab,
                                             pTarget);
}

// The pane leaves the tree first and the frame second, so the test that follows sees the tree
// without it. The slider stays while the tree holds another pane or a referenced node.
void CZUVISlider::OnBarRemoved(CZUVIDockingControlBar* pBar)
{
    if (m_pContainerManager == nullptr)
        return;
    m_pContainerManager->RemoveBar(pBar);
    RemoveControlBarFromFrame(pBar, FALSE, FALSE, m_bAutoHideMode);
    if (!m_pContainerManager->GetRoot()->HoldsNoPane() || m_pContainerManager->CountReferences() > 0)
    {
        if (RefreshVisibility() == nullptr && GetSafeHwnd() != nullptr)
            ShowWindow(SW_HIDE);
        return;
    }
    // Removal can destroy the window and with it this object, so nothing may use a member after
    // this call.
    RemoveControlBarFromFrame(this, TRUE, FALSE, m_bAutoHideMode);
}

// Applies the same test as UpdateVisibility, but takes the slider out of the frame instead of
// hiding it. Callers must not rely on the slider afterwards.
void CZUVISlider::DestroyWhenEmpty()
{
    if (m_pContainerManager == nullptr)
        return;
    const CZUVIBarContainer* pRoot = m_pContainerManager->GetRoot();
    if ((pRoot == nullptr || pRoot->HoldsNoPane()) && m_pContainerManager->CountReferences() == 0)
        RemoveControlBarFromFrame(this, TRUE, FALSE, m_bAutoHideMode);
}

CZUVIDockingControlBar* CZUVISlider::FindBarByID(int nID) const
{
    return m_pContainerManager != nullptr ? m_pContainerManager->FindBarByID(nID) : nullptr;
}

void CZUVISlider::GetTreeRect(CRect& rect) const
{
    rect.SetRectEmpty();
    if (m_pContainerManager != nullptr)
        m_pContainerManager->GetTreeRect(rect);
}

CZUVIDockingControlBar* CZUVISlider::GetFirstBar() const
{
    return m_pContainerManager != nullptr ? m_pContainerManager->GetFirstBar() : nullptr;
}

void CZUVISlider::CollectVisibleBars(CObList& bars) const
{
    // The manager also reports the sliders inside the tree; they are gathered here and dropped, as
    // callers want panes only.
    CObList sliders;
    if (m_pContainerManager != nullptr)
        m_pContainerManager->CollectVisibleWindows(bars, sliders);
}

// The rectangle is empty when the dock site has no dock manager or no window.
CRect CZUVISlider::GetDockSiteOuterRect() const
{
    CRect rect;
    CZUVIDockManager* pDockManager = ZUVIGlobalUtils.FindDockManager(m_pDockSite);
    if (pDockManager == nullptr || m_pDockSite->GetSafeHwnd() == nullptr)
        return rect;
    rect = pDockManager->GetOuterRect();
    m_pDockSite->ClientToScreen(&rect);
    return rect;
}

// --- placing and moving ---

void CZUVISlider::PlaceInRect(CRect rect, HDWP& hdwp)
{
    // The strip is cut from the side facing away from the alignment. With thickness 6 and a
    // left-aligned rectangle from 0 to 200, the slider takes 194 to 200 and the tree 0 to 194. For
    // any other alignment both keep the whole rectangle.
    CRect rectSlider = rect;
    CRect rectTree = rect;
    switch (GetCurrentAlignment())
    {
    case AlignLeft:
        rectSlider.left = rect.right - m_nThickness;
        rectTree.right = rectSlider.left;
        break;
    case AlignTop:
        rectSlider.top = rect.bottom - m_nThickness;
        rectTree.bottom = rectSlider.top;
        break;
    case AlignRight:
        rectSlider.right = rect.left + m_nThickness;
        rectTree.left = rectSlider.right;
        break;
    case AlignBottom:
        rectSlider.bottom = rect.top + m_nThickness;
        rectTree.top = rectSlider.bottom;
        break;
    default:
        break;
    }
    // Child windows are positioned in the parent's client coordinates, while the rectangle arrives
    // in screen coordinates.
    if (CWnd* pParent = GetParent())
    {
        pParent->ScreenToClient(&rectSlider);
        pParent->ScreenToClient(&rectTree);
    }
    // Deferred positioning may return a different handle, so the old one must be replaced before
    // the tree uses it.
    hdwp = MoveBarWindow(rectSlider, TRUE, hdwp);
    if (m_pContainerManager != nullptr)
        m_pContainerManager->ResizeTree(rectTree, hdwp);
}

// Only the part of the offset across the slider counts: cy for a horizontal one, cx for a vertical
// one. A slider with neither style doesn't move.
void CZUVISlider::MoveByOffset(CSize offset)
{
    if (m_pContainerManager == nullptr)
        return;
    int nDelta = 0;
    if ((m_dwSliderStyle & StyleVertical) != 0)
    {
        const CWnd* pParent = GetParent();
        const BOOL bRTL = pParent != nullptr && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        nDelta = bRTL ? -offset.cx : offset.cx;
    }
    else if ((m_dwSliderStyle & StyleHorizontal) != 0)
    {
        nDelta = offset.cy;
    }
    else
    {
        return;
    }
    // The target is measured before the tree and the frame are laid out, so whatever those steps
    // do to this window, the final SetWindowPos puts it at its old place plus the distance moved.
    CRect rectTarget;
    GetWindowRect(&rectTarget);
    rectTarget.OffsetRect(IsHorizontal() ? CSize(0, nDelta) : CSize(nDelta, 0));
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rectTarget);

    // The panes move in one batch to limit repainting. The 50 is a starting capacity that the
    // system enlarges when needed.
    HDWP hdwp = ::BeginDeferWindowPos(50);
    m_pContainerManager->MoveSlider(this, nDelta, hdwp);
    // The handle becomes null when a deferred move fails, and a null batch must not be ended.
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
    RecalcFrameLayout(FALSE);
    SetWindowPos(nullptr, rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- dragging ---

void CZUVISlider::StartTracking()
{
    m_bDragging = TRUE;
    SetCapture();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    m_pDragMarker = new CZUVISDPlaceMarkerWnd(CZUVISDPlaceMarkerWnd::ShapeFilled, ZUVIGlobalData.barShadowColor, 128);
    // A marker that fails to be created is not deleted here, since it deletes itself; the drag
    // goes on without it.
    if (!m_pDragMarker->Create(rectWindow, this))
        m_pDragMarker = nullptr;
    // Starting from the slider's own rectangle means that a click without movement commits an
    // offset of zero.
    m_rectDragging = rectWindow;
    m_rectDragBounds = rectWindow;
    if (m_pContainerManager == nullptr)
        return;
    m_pContainerManager->GetSliderDragLimits(this, m_nDragLimitBefore, m_nDragLimitAfter, m_nDragValue);
    m_pContainerManager->SetSliderDragState(TRUE);
    // The limits are signed distances from the present place. A horizontal slider at 300 to 306
    // with limits -100 and 150 gets bounds from 200 to 456.
    if (IsHorizontal())
    {
        m_rectDragBounds.top = rectWindow.top + m_nDragLimitBefore;
        m_rectDragBounds.bottom = rectWindow.bottom + m_nDragLimitAfter;
    }
    else
    {
        m_rectDragBounds.left = rectWindow.left + m_nDragLimitBefore;
        m_rectDragBounds.right = rectWindow.right + m_nDragLimitAfter;
    }
}

void CZUVISlider::TrackTo(CPoint ptScreen)
{
    CRect rectAllowed = m_rectDragBounds;
    // A negative margin counts as zero, so it can't widen the range beyond the limits.
    const int nMargin = std::max(0, ZUVIGlobalUtils.ScaleForDpi(s_nSliderMargin));
    rectAllowed.DeflateRect(nMargin, nMargin);
    CRect rect = m_rectDragging;
    if (IsHorizontal())
    {
        // The slider is centred on the pointer: with thickness 6 and the pointer at 400, it spans
        // 397 to 403.
        rect.top = ptScreen.y - m_nThickness / 2;
        rect.bottom = rect.top + m_nThickness;
        // Clamping shifts the whole rectangle, which keeps its thickness. With bounds 200 to 456
        // and a margin of 25, the slider stays between 225 and 431, so its top goes no further
        // than 425. If the range is too narrow for the slider, the later test wins.
        if (rect.top < rectAllowed.top)
            rect.OffsetRect(0, rectAllowed.top - rect.top);
        if (rect.bottom > rectAllowed.bottom)
            rect.OffsetRect(0, rectAllowed.bottom - rect.bottom);
    }
    else
    {
        rect.left = ptScreen.x - m_nThickness / 2;
        rect.right = rect.left + m_nThickness;
        if (rect.left < rectAllowed.left)
            rect.OffsetRect(rectAllowed.left - rect.left, 0);
        if (rect.right > rectAllowed.right)
            rect.OffsetRect(rectAllowed.right - rect.right, 0);
    }
    m_rectDragging = rect;
    // Only the marker follows the pointer; the slider and the panes stay put until the drag is
    // committed.
    if (m_pDragMarker != nullptr)
        m_pDragMarker->SetWindowPos(&CWnd::wndTop, rect.left, rect.top, 0, 0,
                                    SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// Button release, cancel mode and lost capture all end here, and a call without a drag does
// nothing.
void CZUVISlider::StopTracking(BOOL bCommit)
{
    if (!m_bDragging)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // The distance is that from the unmoved window to the last tracked place: a top of 300 and a
    // tracked top of 397 give 97.
    const CSize offset(m_rectDragging.left - rectWindow.left, m_rectDragging.top - rectWindow.top);
    if (m_pDragMarker != nullptr)
    {
        // The marker goes before the panes move; only the pointer needs clearing, because the
        // object deletes itself with its window.
        m_pDragMarker->DestroyWindow();
        m_pDragMarker = nullptr;
    }
    if (bCommit)
        MoveByOffset(offset);
    m_rectDragging.SetRectEmpty();
    // The flag must be cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once;
    // OnCaptureChanged would otherwise call StopTracking again.
    m_bDragging = FALSE;
    ReleaseCapture();
    if (m_pContainerManager != nullptr)
        m_pContainerManager->SetSliderDragState(FALSE);
}

void CZUVISlider::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A second press during a drag must not create another marker or restart the limits.
    if (!m_bDragging)
        StartTracking();
    CZUVIBaseControlBar::OnLButtonDown(nFlags, point);
}

void CZUVISlider::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging)
    {
        // Mouse positions come in client coordinates, but the drag rectangle and its bounds are in
        // screen coordinates.
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        TrackTo(ptScreen);
    }
    CZUVIBaseControlBar::OnMouseMove(nFlags, point);
}

void CZUVISlider::OnLButtonUp(UINT nFlags, CPoint point)
{
    StopTracking(TRUE);
    CZUVIBaseControlBar::OnLButtonUp(nFlags, point);
    Invalidate();
    UpdateWindow();
}

void CZUVISlider::OnCancelMode()
{
    // A cancelled drag drops the tracked place, so the layout stays as it was.
    StopTracking(FALSE);
    CZUVIBaseControlBar::OnCancelMode();
    Invalidate();
    UpdateWindow();
}

// Another window took the mouse away: the drag cannot go on, and nothing moves.
void CZUVISlider::OnCaptureChanged(CWnd* pWnd)
{
    if (m_bDragging && pWnd != this)
        StopTracking(FALSE);
    CZUVIBaseControlBar::OnCaptureChanged(pWnd);
}

BOOL CZUVISlider::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT && (m_dwSliderStyle & (StyleHorizontal | StyleVertical)) != 0)
    {
        ::SetCursor(ZUVIGlobalUtils.LoadSplitterCursor(!IsHorizontal()));
        return TRUE;
    }
    return CZUVIBaseControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVISlider::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    // Drawing goes to a memory bitmap first, which avoids flicker.
    CZUVIMemDC memDC(dc, rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnDrawSlider(&memDC.GetDC(), this, rectClient, m_bAutoHideMode);
}

void CZUVISlider::OnDestroy()
{
    if (m_bDragging)
    {
        // Clearing the flag first keeps the capture message from running StopTracking on a window
        // that is being destroyed.
        m_bDragging = FALSE;
        ReleaseCapture();
    }
    CZUVIBaseControlBar::OnDestroy();
}

// A plain slider takes itself out of the tree that still points to it. A default slider skips
// this, as its destructor deletes the whole tree.
void CZUVISlider::PostNcDestroy()
{
    if (m_pContainerManager != nullptr && !m_bDefaultSlider)
        m_pContainerManager->RemoveSlider(this);
    CZUVIBaseControlBar::PostNcDestroy();
    delete this;
}

// --- the slider record ---

void CZUVISlider::Serialize(CArchive& ar)
{
    CZUVIBaseControlBar::Serialize(ar);
    if (ar.IsStoring())
    {
        CRect rect;
        GetWindowRect(&rect);
        // Stored relative to the parent, the rectangle can be passed straight to CreateEx when the
        // record is read.
        if (CWnd* pParent = GetParent())
            pParent->ScreenToClient(&rect);
        // The style's visible bit tells what the window shows now, as the visible field does.
        const BOOL bVisible = (GetStyle() & WS_VISIBLE) != 0;
        const DWORD dwStyle = (m_dwSliderStyle & ~WS_VISIBLE) | (bVisible ? WS_VISIBLE : 0);
        // The order and types of these fields are the record's format, so the reading branch has
        // to change together with this one.
        ar << m_nID << m_nDragValue << rect << int(bVisible ? 1 : 0) << dwStyle << m_nThickness << m_bDefaultSlider
           << m_nDragLimitBefore << m_nDragLimitAfter;
        return;
    }

    int nVisible = 0;
    // Read into a local so that the record is compared with the kind of slider Init set, and can't
    // change who owns the tree.
    BOOL bDefaultSlider = FALSE;
    ar >> m_nID >> m_nDragValue >> m_rectRecord >> nVisible >> m_dwSliderStyle >> m_nThickness >> bDefaultSlider >>
        m_nDragLimitBefore >> m_nDragLimitAfter;
    // The reader knows which kind of slider it reads: a node's slider owns no tree. Its place and
    // thickness are window coordinates, checked as a floating frame's are.
    const auto inRange = [](int nValue)
    { return nValue >= -kStoredCoordinateLimit && nValue <= kStoredCoordinateLimit; };
    // A thickness of -1, a missing direction or the wrong kind of slider ends the read with an
    // archive exception. The members already hold the read values by then, but no window exists.
    if ((m_dwSliderStyle & (StyleHorizontal | StyleVertical)) == 0 || (bDefaultSlider != FALSE) != m_bDefaultSlider ||
        !IsStoredRectPlausible(m_rectRecord) || m_nThickness < 0 || m_nThickness > kStoredCoordinateLimit ||
        !inRange(m_nDragValue) || !inRange(m_nDragLimitBefore) || !inRange(m_nDragLimitAfter))
        AfxThrowArchiveException(CArchiveException::badIndex);
    // Where the separate visible field and the style's bit disagree, the field wins.
    m_dwSliderStyle = nVisible != 0 ? (m_dwSliderStyle | WS_VISIBLE) : (m_dwSliderStyle & ~WS_VISIBLE);
    // Only the slider bits and the visibility come from the record: it decides no other window style.
    m_dwSliderStyle &= StyleHorizontal | StyleVertical | WS_VISIBLE;
}

BOOL CZUVISlider::CreateFromRecord()
{
    // Creation measures the thickness from the rectangle; the record's own wins.
    const int nThickness = m_nThickness;
    // The dock site given to Init serves as the parent here. On failure the object is already
    // deleted, so the return must come before any member is used.
    if (!CreateEx(0, m_dwSliderStyle, m_rectRecord, m_pDockSite, UINT(m_nID), nullptr))
        return FALSE;
    m_nThickness = nThickness;
    return TRUE;
}

// A default slider's tree is made in CreateEx, so when loading, the window must come first;
// otherwise nothing is read and the archive stays at the start of the tree's data.
void CZUVISlider::SerializeTree(CArchive& ar)
{
    if (m_bDefaultSlider && m_pContainerManager != nullptr)
        m_pContainerManager->Serialize(ar);
}

// --- putting a pane back ---

CZUVIDockingControlBar* CZUVISlider::CheckRecentBar(CZUVIDockingControlBar* pBar)
{
    // Null comes back for a null pane, for one that remembers no node and for a slider without a
    // tree; the layout is then untouched.
    CZUVIBarContainer* pNode = pBar != nullptr ? pBar->m_recentDockInfo.GetRecentContainer(TRUE) : nullptr;
    if (m_pContainerManager == nullptr || pNode == nullptr)
        return nullptr;
    CZUVIDockingControlBar* pPlaced = m_pContainerManager->AddBarToRecentNode(pBar, pNode);
    // The restored pane may be the first visible one, in which case a hidden default slider has to
    // reappear.
    RefreshVisibility();
    return pPlaced;
}

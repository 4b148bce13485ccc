// The container's scrolling: its two window-less scroll bars, inside its rectangle or in the
// non-client frame of a control host.
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <algorithm>

// The style and any given colours reach the bars only when enabling. Disabling leaves both bars as
// they are, clears the flag and lays the container out again.
void CZUVIVisualContainer::EnableScrollBars(BOOL bEnable, const CZUVIVisualScrollBarColorTheme* pColors, int nStyle)
{
    m_bScrollBars = bEnable;
    if (bEnable)
    {
        for (CZUVIVisualScrollBar* pBar : {&m_ScrollBarVert, &m_ScrollBarHorz})
        {
            if (pColors != nullptr)
                pBar->SetColorTheme(*pColors);
            pBar->SetStyle(nStyle);
        }
    }
    AdjustLayout();
}

// Stores the offset as given and hands it to every object, with no clamping and no redraw.
// AdjustScrollBars() clamps before it calls this, and OnScroll() marks everything dirty and
// redraws afterwards.
void CZUVIVisualContainer::SetScrollOffset(const CZUVIPoint& offset)
{
    // An object hosting a window takes even an unchanged offset as a move and is left clean.
    ForgetObjectsExtentAndMarking();
    m_ptScrollOffset = offset;
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->SetScrollOffset(m_ptScrollOffset);
}

void CZUVIVisualContainer::AdjustScrollBars(BOOL bRedraw)
{
    // During the layout of an add, what is remembered of the objects' extent is kept rather than
    // dropped here.
    if (!m_bLayingOutAnAdd)
        ForgetObjectsExtentAndMarking();
    // Read before the bars are reset below, and put back once the new totals are known.
    const double posVert = m_ScrollBarVert.GetPos();
    const double posHorz = m_ScrollBarHorz.GetPos();
    m_rectScrollCorner = CZUVIRect();
    for (CZUVIVisualScrollBar* pBar : {&m_ScrollBarVert, &m_ScrollBarHorz})
    {
        pBar->SetOwnerContainer(this);
        pBar->Reset();
    }
    m_sizeContent = CZUVISize();
    const CZUVIPoint oldOffset = m_ptScrollOffset;

    // The bars are placed within ref: the container's own rectangle, or, under a control host, the
    // whole window measured from 0,0. OnScrollBarsHover() converts the pointer to that same window
    // system.
    CZUVIRect ref = m_rect;
    CWnd* pWnd = GetOwnerWindow();
    if (m_bHostedByCtrl && pWnd != nullptr)
    {
        CRect window;
        pWnd->GetWindowRect(&window);
        ref = CZUVIRect(0., 0., window.Width(), window.Height());
    }

    CZUVIRect rectHorz;
    CZUVIRect rectVert;
    if (m_bScrollBars)
    {
        const CZUVISize extent = GetObjectsExtent();
        const double maxRight = extent.cx;
        const double maxBottom = extent.cy;
        const double cxV = ::GetSystemMetrics(SM_CXVSCROLL);
        const double cyH = ::GetSystemMetrics(SM_CYHSCROLL);
        // Each test takes off the thickness of the other bar whether or not that bar is shown, so
        // neither result depends on the other. With a right edge of 200 and a 17 wide vertical
        // bar, an extent of 183 brings up the horizontal bar and 182 does not.
        const BOOL bHorz = maxRight >= m_rect.right - cxV;
        const BOOL bVert = maxBottom >= m_rect.bottom - cyH;
        if (bHorz)
        {
            m_sizeContent.cx = maxRight;
            // For a ref of 0,0,200,100 and bars 17 thick, this gives 1,82,199,99. If the vertical
            // bar is needed too, the right end moves back to 182, and the vertical bar becomes
            // 182,1,199,82.
            rectHorz = CZUVIRect(ref.left + 1., ref.bottom - 1. - cyH, ref.right - 1., ref.bottom - 1.);
            if (bVert)
                rectHorz.right = ref.right - 1. - cxV;
        }
        if (bVert)
        {
            m_sizeContent.cy = maxBottom;
            rectVert = CZUVIRect(ref.right - 1. - cxV, ref.top + 1., ref.right - 1., ref.bottom - 1.);
            if (bHorz)
                rectVert.bottom = ref.bottom - 1. - cyH;
        }
    }
    m_ScrollBarHorz.SetTotal(m_sizeContent.cx);
    m_ScrollBarVert.SetTotal(m_sizeContent.cy);
    // An axis that needs no bar has content size 0, so its offset returns to 0. If the content
    // shrinks from 500 to 300, an offset of 400 becomes 300. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow.
    const CZUVIPoint clamped(std::clamp(m_ptScrollOffset.x, 0., std::max(0., m_sizeContent.cx)),
                             std::clamp(m_ptScrollOffset.y, 0., std::max(0., m_sizeContent.cy)));
    if (!(clamped == oldOffset))
        SetScrollOffset(clamped);
    // With the bars off nothing is redrawn here, even if bRedraw is set.
    if (!m_bScrollBars)
        return;

    m_ScrollBarHorz.SetPos(std::clamp(posHorz, 0., std::max(0., m_sizeContent.cx)));
    m_ScrollBarVert.SetPos(std::clamp(posVert, 0., std::max(0., m_sizeContent.cy)));
    m_ScrollBarHorz.SetRect(rectHorz);
    m_ScrollBarVert.SetRect(rectVert);
    // The corner stays empty unless both bars show, and OnDrawScrollBars() relies on that.
    if (m_ScrollBarHorz.IsVisible() && m_ScrollBarVert.IsVisible())
        m_rectScrollCorner =
            CZUVIRect(ref.right - 2. - m_ScrollBarVert.GetRect().Width(),
                      ref.bottom - 2. - m_ScrollBarHorz.GetRect().Height(), ref.right - 1., ref.bottom - 1.);
    MarkObjectsDirtyForScroll();
    if (bRedraw)
        Redraw();
}

// The delta is a relative step for the axis of the bar that sent it. The cache is dropped before
// Redraw() so that the objects are drawn at their new offset.
void CZUVIVisualContainer::OnScroll(CZUVIVisualScrollBar* pBar, double delta)
{
    CZUVIPoint offset = m_ptScrollOffset;
    if (pBar == &m_ScrollBarVert)
        offset.y += delta;
    else if (pBar == &m_ScrollBarHorz)
        offset.x += delta;
    SetScrollOffset(offset);
    SetDirtyAll(TRUE);
    DropCache();
    Redraw();
}

void CZUVIVisualContainer::OnScrollButtonRepeat(int button, const CZUVIPoint& pt)
{
    // The bars come first, and a hit on one of their arrows ends the call. Otherwise every object
    // with a repeat rectangle gets the event, not just the first.
    for (CZUVIVisualScrollBar* pBar : {&m_ScrollBarVert, &m_ScrollBarHorz})
    {
        if (pBar->GetPrevRect().PtInRect(pt))
        {
            pBar->Step(FALSE);
            return;
        }
        if (pBar->GetNextRect().PtInRect(pt))
        {
            pBar->Step(TRUE);
            return;
        }
    }
    for (int i = 0; i < GetCount(); ++i)
    {
        if (!m_arObjects[i]->GetRepeatRect().IsRectEmpty())
            m_arObjects[i]->OnScrollButtonRepeat(button, pt);
    }
}

// The first object with a repeat rectangle supplies the timer, otherwise the container does.
// GetScrollRepeatRect() must search in the same order with the same test, or the timer and the
// rectangle would belong to different owners.
UINT CZUVIVisualContainer::GetScrollRepeatTimerID() const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (!m_arObjects[i]->GetRepeatRect().IsRectEmpty())
            return m_arObjects[i]->GetRepeatTimerID();
    }
    return m_nRepeatTimerID;
}

CZUVIRect CZUVIVisualContainer::GetScrollRepeatRect() const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (!m_arObjects[i]->GetRepeatRect().IsRectEmpty())
            return m_arObjects[i]->GetRepeatRect();
    }
    return m_rectRepeat;
}

// The four fields are margin widths, not a position. A side without a bar keeps 1 for the frame; a
// bar 17 wide gives 19, one unit on either side of it. The bars are laid out first so that the
// widths fit the current window.
CZUVIRect CZUVIVisualContainer::GetNonClientMargins()
{
    if (!m_bHostedByCtrl || !m_bScrollBars)
        return CZUVIRect();
    AdjustScrollBars(FALSE);
    const double right = m_ScrollBarVert.IsVisible() ? m_ScrollBarVert.GetRect().Width() + 2. : 1.;
    const double bottom = m_ScrollBarHorz.IsVisible() ? m_ScrollBarHorz.GetRect().Height() + 2. : 1.;
    return CZUVIRect(1., 1., right, bottom);
}

void CZUVIVisualContainer::OnDrawScrollBars(CZUVIGraphicsManager* pGM, const CZUVIRect& rectWindow)
{
    if (!m_bHostedByCtrl || !m_bScrollBars || pGM == nullptr)
        return;
    // Filled before the bars because it reaches one unit under the end of each.
    if (!m_rectScrollCorner.IsRectEmpty())
        pGM->FillRectangle(m_rectScrollCorner, m_ScrollBarVert.GetColorTheme().m_brFace);
    m_ScrollBarVert.Draw(pGM);
    m_ScrollBarHorz.Draw(pGM);
    // The window's outermost pixels, filled rather than stroked: a stroke's pixels depend on how
    // the back-end and its binding place half-unit lines, and a frame that lands outside the
    // window leaves what the client once painted there showing beside the bars.
    CZUVIBrush brFrame = !m_brOutline.IsEmpty() && m_brOutline.GetOpacity() == 1.
                             ? m_brOutline
                             : OpaqueFrameBrush(m_brOutline, m_brFill);
    const CZUVIRect& w = rectWindow;
    for (const CZUVIRect& side :
         {CZUVIRect(w.left, w.top, w.right, w.top + 1.), CZUVIRect(w.left, w.bottom - 1., w.right, w.bottom),
          CZUVIRect(w.left, w.top, w.left + 1., w.bottom), CZUVIRect(w.right - 1., w.top, w.right, w.bottom)})
        pGM->FillRectangle(side, brFrame);
}

BOOL CZUVIVisualContainer::OnScrollBarsMouseDownInside(const CZUVIPoint& pt)
{
    // The arrow of an earlier press stays registered until the host has stopped its repeat timer;
    // a new press starts without one.
    SetRepeat(0, CZUVIRect());
    // The horizontal bar is asked only when the vertical one did not take the press.
    return m_ScrollBarVert.OnMouseDown(pt) || m_ScrollBarHorz.OnMouseDown(pt);
}

BOOL CZUVIVisualContainer::OnScrollBarsMouseDown(int button, const CZUVIPoint& pt)
{
    if (button != 0 || !m_bHostedByCtrl)
        return FALSE;
    return OnScrollBarsMouseDownInside(pt);
}

void CZUVIVisualContainer::OnScrollBarsMouseUp()
{
    // Read before OnCancel() ends the press or drag, so that a mouse-up that had nothing to do
    // with the bars causes no redraw.
    const BOOL bActive = m_ScrollBarVert.IsTracking() || m_ScrollBarVert.IsPrevPressed() ||
                         m_ScrollBarVert.IsNextPressed() || m_ScrollBarHorz.IsTracking() ||
                         m_ScrollBarHorz.IsPrevPressed() || m_ScrollBarHorz.IsNextPressed();
    m_ScrollBarVert.OnCancel();
    m_ScrollBarHorz.OnCancel();
    if (bActive)
        Redraw();
}

void CZUVIVisualContainer::OnScrollBarsHover(const CZUVIPoint& ptScreen)
{
    CWnd* pWnd = GetOwnerWindow();
    if (!m_bHostedByCtrl || !m_bScrollBars || pWnd == nullptr)
        return;
    // The bars are laid out in window coordinates of the host's window rectangle.
    CRect window;
    pWnd->GetWindowRect(&window);
    // With the window's left edge at 300, a pointer at screen x 480 is at 180 for the bars.
    const CZUVIPoint pt(ptScreen.x - window.left, ptScreen.y - window.top);
    if (!m_ScrollBarVert.OnMouseHover(pt))
        m_ScrollBarHorz.OnMouseHover(pt);
}

// Tasks pane: painting. The pane fills the strips of its top and bottom windows itself; every other
// part is drawn by the current theme.

#include "uilib/docking/taskspane/ZUVITasksPane.h"

#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace tasks_pane_paint
{
// These numbers go to the theme as the glyph to draw. The scroll button window also compares its
// own glyph with kGlyphUp to learn its direction.
constexpr int kGlyphUp = 7;
constexpr int kGlyphDown = 0;

// The result is dereferenced at once, so a current visual manager must exist before the pane is
// painted.
CZUVIVisualManager& Theme()
{
    return *CZUVIVisualManager::GetCurrentManager();
}

int WindowHeight(HWND hWnd)
{
    CRect rect;
    // A null handle or a failed query counts as height 0, which makes the strip disappear from the
    // layout in PaintPane.
    return hWnd != nullptr && ::GetWindowRect(hWnd, rect) ? rect.Height() : 0;
}
}  // namespace tasks_pane_paint

void CZUVITasksPane::OnPaint()
{
    CPaintDC dc(this);
    PaintPane(&dc);
}

void CZUVITasksPane::PaintPane(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(*pDC, rectClient);
    CDC& dc = memDC.GetDC();

    CRect rect = rectClient;
    const int nTop = tasks_pane_paint::WindowHeight(m_hwndTop);
    const int nBottom = tasks_pane_paint::WindowHeight(m_hwndBottom);
    const CRect rectTop(rect.left, rect.top, rect.right, rect.top + nTop);
    const CRect rectBottom(rect.left, rect.bottom - nBottom, rect.right, rect.bottom);
    // The content lies between the two strips. In a client area 300 high, with a top window of 20
    // and a bottom window of 30, it runs from 20 to 270.
    rect.top += nTop;
    rect.bottom -= nBottom;
    CRect rectFrame;
    if (IsToolBox() && !IsTabbed())
    {
        // The frame keeps the full rectangle, while the content shrinks by one pixel on each side
        // to leave room for it.
        rectFrame = rect;
        rect.DeflateRect(1, 1);
    }

    // The content comes first because scrolled items may reach into the strips. Filling the strips
    // afterwards covers that, and the frame goes on top of everything.
    DrawContent(&dc, rect);

    if (nTop > 0)
        dc.FillRect(rectTop, &ZUVIGlobalData.barFaceBrush);
    if (nBottom > 0)
        dc.FillRect(rectBottom, &ZUVIGlobalData.barFaceBrush);
    if (!rectFrame.IsRectEmpty())
        tasks_pane_paint::Theme().OnDrawTasksPaneFrame(&dc, rectFrame);
}

void CZUVITasksPane::DrawBackground(CDC* pDC, CRect rect)
{
    tasks_pane_paint::Theme().OnFillTasksPaneBackground(pDC, rect);
}

void CZUVITasksPane::DrawContent(CDC* pDC, CRect)
{
    CRect rectBackground = m_rectTasks;
    // The background's top moves up with the scrolled rows: at position 3 with rows 20 high it
    // starts 60 higher. It thus begins where the scrolled content begins.
    rectBackground.top -= m_nScrollPos * m_nRowHeight;
    DrawBackground(pDC, rectBackground);

    CRgn rgnClip;
    // One region serves the whole pass. DrawTask sets it to the rectangle of each task in turn,
    // which saves creating a region per task.
    rgnClip.CreateRectRgn(0, 0, 0, 0);
    for (CZUVITasksPaneGroup* pGroup : ActivePageGroups())
        DrawGroup(pDC, *pGroup, rgnClip);

    // The child windows are repainted right away instead of waiting for their own paint messages.
    // The permanent toolbar takes precedence over the tabs.
    if (m_bAlwaysShowToolBar && m_wndToolBar.GetSafeHwnd() != nullptr)
    {
        m_wndToolBar.Invalidate();
        m_wndToolBar.UpdateWindow();
    }
    else if (m_bTabPages && m_wndTabs.GetSafeHwnd() != nullptr)
        m_wndTabs.RedrawWindow();

    DrawScrollButtons(pDC);
}

void CZUVITasksPane::DrawGroup(CDC* pDC, CZUVITasksPaneGroup& group, CRgn& rgnClip)
{
    CZUVIVisualManager& theme = tasks_pane_paint::Theme();
    const BOOL bAnimating = &group == m_pAnimatedGroup && m_sizeAnim.cy > 0 && m_bAnimationEnabled;
    const BOOL bFocusedCaption = IsToolBox() && &group == m_pFocusedCaption;
    // A collapsed group still draws its tasks while its animation runs, or the area would go blank
    // at once. A group without a caption shows them regardless, as it has no caption to expand it
    // with.
    const BOOL bShowsTasks = !group.m_bIsCollapsed || !group.HasCaption() || bAnimating;
    if (bShowsTasks && !group.m_rectGroup.IsRectEmpty())
        DrawGroupArea(pDC, group.m_rectGroup, group.m_bIsSpecial);
    if (!group.m_rect.IsRectEmpty())
        theme.OnDrawTasksGroupCaption(pDC, &group, &group == m_pHotCaption, bFocusedCaption, m_bCanCollapse);
    if (bShowsTasks)
    {
        int nHorz = 0, nSpacing = 0;
        GetDefaultTaskOffsets(nHorz, nSpacing);
        if (!group.m_rectGroup.IsRectEmpty() && (nHorz > 0 || nSpacing > 0))
            theme.OnDrawTasksGroupAreaBorder(pDC, group.m_rectGroup, group.m_bIsSpecial, !group.HasCaption());
        // A task with a window of its own is skipped, since that window paints itself.
        for (const auto& pTask : group.m_lstTasks)
            if (pTask->m_bVisible && pTask->m_hwndTask == nullptr)
                DrawTask(pDC, *pTask, rgnClip);
    }
    // In a toolbox the theme gets the focus state along with the caption, so the focus rectangle
    // is drawn here just for other panes.
    if (!IsToolBox() && IsActive() && &group == m_pFocusedCaption)
        DrawGroupFocus(pDC, &group);
}

void CZUVITasksPane::DrawTask(CDC* pDC, CZUVITasksPaneTask& task, CRgn& rgnClip)
{
    // Clipping to the task's rectangle keeps long text or large images from running into
    // neighbouring tasks. The focus rectangle is drawn under the same clip.
    rgnClip.SetRectRgn(task.m_rect);
    CZUVIClipSelector clip(*pDC, &rgnClip);
    tasks_pane_paint::Theme().OnDrawTask(pDC, &task, TaskImages(task), &task == m_pHotTask, FALSE);
    if (IsActive() && &task == m_pFocusedTask)
        DrawTaskFocus(pDC, &task);
}

CImageList* CZUVITasksPane::TaskImages(const CZUVITasksPaneTask& task)
{
    if (m_lstIcons.GetSafeHandle() == nullptr)
        return nullptr;
    if (task.m_bEnabled)
        return &m_lstIcons;
    // Made once, on first use, as a grey copy of the task images.
    if (m_lstIconsDisabled.GetSafeHandle() == nullptr)
    {
        // The grey copy is kept once made and is not refreshed here, so code that replaces
        // m_lstIcons must also discard m_lstIconsDisabled. If the copy cannot be made, the normal
        // images are returned and the next call tries again.
        CZUVIToolBarImages images;
        if (images.CreateFromImageList(m_lstIcons))
        {
            images.GrayImages(1, 0);
            images.ExportToImageList(m_lstIconsDisabled);
        }
    }
    return m_lstIconsDisabled.GetSafeHandle() != nullptr ? &m_lstIconsDisabled : &m_lstIcons;
}

void CZUVITasksPane::DrawScrollButtons(CDC* pDC)
{
    if (!m_bPaneDrawsScrollButtons || !m_bUseScrollButtons)
        return;
    CZUVIVisualManager& theme = tasks_pane_paint::Theme();
    // Each button appears just when scrolling in its direction is possible. m_iScrollMode is -1
    // while scrolling up and 1 while scrolling down, which highlights the matching button.
    if (CanScrollUp())
        theme.OnDrawTasksScrollButton(pDC, m_rectScrollUp, TRUE, tasks_pane_paint::kGlyphUp, m_iScrollMode == -1);
    if (CanScrollDown())
        theme.OnDrawTasksScrollButton(pDC, m_rectScrollDown, FALSE, tasks_pane_paint::kGlyphDown, m_iScrollMode == 1);
}

void CZUVITasksPane::DrawTaskFocus(CDC* pDC, CZUVITasksPaneTask* pTask)
{
    tasks_pane_paint::Theme().OnDrawFocusRect(pDC, pTask->m_rect);
}

void CZUVITasksPane::DrawGroupFocus(CDC* pDC, CZUVITasksPaneGroup* pGroup)
{
    tasks_pane_paint::Theme().OnDrawFocusRect(pDC, pGroup->m_rect);
}

void CZUVITasksPane::DrawGroupArea(CDC* pDC, CRect rect, BOOL bSpecial)
{
    tasks_pane_paint::Theme().OnDrawTasksSeparator(pDC, nullptr, rect, bSpecial);
}

void CZUVITasksPane::DrawTaskBadge(CDC* pDC, CZUVITasksPaneTask*, CRect rect, int nNumber)
{
    tasks_pane_paint::Theme().OnDrawNumericBadge(pDC, rect, nNumber, 0xFF000000);
}

// --- the scroll button window ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CZUVITasksPaneScrollButton, CZUVIButton)

BEGIN_MESSAGE_MAP(CZUVITasksPaneScrollButton, CZUVIButton)
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CZUVITasksPaneScrollButton::DoDrawItem(CDC* pDCPaint, CRect rectClient, UINT)
{
    CZUVIMemDC memDC(*pDCPaint, rectClient);
    CDC& dc = memDC.GetDC();
    CZUVIVisualManager& theme = tasks_pane_paint::Theme();
    // The background fills the full rectangle before it is deflated, so the one-pixel margin
    // around the button matches the pane.
    theme.OnFillTasksPaneBackground(&dc, rectClient);
    rectClient.DeflateRect(1, 1);
    theme.OnDrawTasksScrollButton(&dc, rectClient, m_nGlyph == tasks_pane_paint::kGlyphUp, m_nGlyph,
                                  m_bHighlightedByPane);
}

void CZUVITasksPaneScrollButton::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIButton::OnMouseMove(nFlags, point);
    if (m_pOwnerPane == nullptr || m_pOwnerPane->GetSafeHwnd() == nullptr)
        return;
    // The button is a separate window, so the pane would miss mouse moves over it. The point is
    // converted to the pane's coordinates first: (3, 4) in a button placed at (100, 5) becomes
    // (103, 9).
    MapWindowPoints(m_pOwnerPane, &point, 1);
    m_pOwnerPane->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
}

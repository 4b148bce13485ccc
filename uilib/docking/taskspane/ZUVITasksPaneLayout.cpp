// Tasks pane: placing the strips and child windows, laying out the groups and tasks of the active
// page, scrolling by whole rows and animating a group's collapse.

#include "uilib/docking/taskspane/ZUVITasksPane.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tasks_pane_layout
{
constexpr UINT_PTR kScrollTimer = 5;
// Milliseconds between ticks while the cursor rests on a scroll button. OnTimer moves one row per
// tick, so hovering scrolls about twelve rows a second.
constexpr UINT kScrollTimerPeriod = 80;
constexpr int kSeparatorHeight = 10;
constexpr double kSecondsPerRow = 0.05;
constexpr double kMaxAnimationSeconds = 0.5;
// Moves made with these flags leave the z-order and the activation alone, so a relayout cannot
// take the focus away. Code that needs a window raised has to call SetWindowPos itself, as
// PlaceScrollButtons does.
constexpr UINT kMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE;

// Rounds up for non-negative values and a positive divisor: 25 by 10 gives 34 / 10 = 3, while 20
// by 10 gives 29 / 10 = 2. Callers must rule out a zero divisor first.
int CeilDiv(int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}

CZUVIVisualManager& Theme()
{
    return *CZUVIVisualManager::GetCurrentManager();
}

void MoveWindowTo(HWND hWnd, const CRect& rect, UINT flags)
{
    ::SetWindowPos(hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), flags);
}
}  // namespace tasks_pane_layout

void CZUVITasksPane::RebuildLayout()
{
    UpdateCaption();
    RecalcPaneLayout(TRUE, TRUE);
}

void CZUVITasksPane::GetDefaultTaskOffsets(int& nHorz, int& nSpacing) const
{
    nHorz = nSpacing = IsToolBox() ? 0 : 1;
}

// With m_bUsePaneMetrics off, neither the pane's own value nor the theme's is consulted: the inset
// is 0 in a tool box and 1 elsewhere. TaskSpacing follows the same pattern.
int CZUVITasksPane::TasksHorzOffset() const
{
    if (!m_bUsePaneMetrics)
    {
        int nHorz = 0, nSpacing = 0;
        GetDefaultTaskOffsets(nHorz, nSpacing);
        return nHorz;
    }
    return Metric(m_nTasksHorzOffset, tasks_pane_layout::Theme().m_nTasksIconVertOffset);
}

int CZUVITasksPane::TaskSpacing() const
{
    if (!m_bUsePaneMetrics)
    {
        int nHorz = 0, nSpacing = 0;
        GetDefaultTaskOffsets(nHorz, nSpacing);
        return nSpacing;
    }
    return Metric(m_nTaskSpacing, tasks_pane_layout::Theme().m_nTaskIconVertOffset);
}

void CZUVITasksPane::CreateFonts()
{
    // The old font has to go first, because a CFont that still owns a handle cannot take a new
    // one. The result is a bold copy of the pane font, or of the stock GUI font when none is set,
    // and its height feeds the row height in LayoutGroupsAndTasks.
    m_fontBold.DeleteObject();
    LOGFONTW lf{};
    HGDIOBJ hFont = m_hPaneFont != nullptr ? m_hPaneFont : ::GetStockObject(DEFAULT_GUI_FONT);
    ::GetObjectW(hFont, sizeof(lf), &lf);
    lf.lfWeight = FW_BOLD;
    m_fontBold.CreateFontIndirect(&lf);
}

CFont* CZUVITasksPane::SelectPaneFont(CDC* pDC)
{
    HGDIOBJ hFont = m_hPaneFont != nullptr ? m_hPaneFont : ::GetStockObject(DEFAULT_GUI_FONT);
    return pDC->SelectObject(CFont::FromHandle(static_cast<HFONT>(hFont)));
}

// --- the pane's strips ----------------------------------------------------------------------------

void CZUVITasksPane::RecalcPaneLayout(BOOL bLayoutContent, BOOL bRedraw)
{
    // The client area is used up from the outside in: edge windows, then toolbar or tabs, then the
    // scroll bar or scroll buttons. What remains in m_rectTasks is the area for the groups, so
    // each step relies on the one before having trimmed the rectangle.
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    GetClientRect(rect);
    PlaceEdgeWindows(rect);
    if (IsToolBox() && !IsTabbed())
        rect.DeflateRect(1, m_bPaneDrawsScrollButtons ? 1 : 0);

    // The placing steps below overwrite these rectangles. The copies let a call without bRedraw
    // invalidate just the strips that moved, at both the old and the new position.
    const CRect rectOldToolbar = m_rectToolbar;
    const CRect rectOldUp = m_rectScrollUp;
    const CRect rectOldDown = m_rectScrollDown;
    PlaceNavigationStrip(rect);
    m_rectTasks = rect;

    // Set when fitting the scroll bar has already laid out the content at its final width, which
    // saves a second pass. In scroll button mode it stays FALSE, so the content is laid out below,
    // after the buttons have shortened m_rectTasks.
    BOOL bLaidOut = FALSE;
    PlaceScrollBarAndButtons(bLaidOut);
    if (!bLaidOut && bLayoutContent)
        LayoutGroupsAndTasks(FALSE);

    if (bRedraw)
    {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }
    BOOL bInvalidated = FALSE;
    const std::pair<CRect, CRect> strips[] = {
        {rectOldToolbar, m_rectToolbar}, {rectOldUp, m_rectScrollUp}, {rectOldDown, m_rectScrollDown}};
    for (const auto& strip : strips)
        if (strip.first != strip.second)
        {
            InvalidateRect(strip.first);
            InvalidateRect(strip.second);
            bInvalidated = TRUE;
        }
    if (bInvalidated)
        UpdateWindow();
}

// The two windows keep their current height and are stretched to the pane's width, and rect
// shrinks by what they take. With a client area from 0 to 400, a top window of 30 and a bottom one
// of 20 leave 30 to 380. A null handle or a failed GetWindowRect counts as height 0 and reserves
// nothing.
void CZUVITasksPane::PlaceEdgeWindows(CRect& rect)
{
    using tasks_pane_layout::MoveWindowTo;
    auto heightOf = [](HWND hWnd)
    {
        CRect rectWindow;
        return hWnd != nullptr && ::GetWindowRect(hWnd, rectWindow) ? rectWindow.Height() : 0;
    };
    const int nTop = heightOf(m_hwndTop);
    if (nTop > 0)
    {
        MoveWindowTo(m_hwndTop, CRect(rect.left, rect.top, rect.right, rect.top + nTop), tasks_pane_layout::kMoveFlags);
        rect.top += nTop;
    }
    const int nBottom = heightOf(m_hwndBottom);
    if (nBottom > 0)
    {
        MoveWindowTo(m_hwndBottom, CRect(rect.left, rect.bottom - nBottom, rect.right, rect.bottom),
                     tasks_pane_layout::kMoveFlags);
        rect.bottom -= nBottom;
    }
}

// The toolbar and the page tabs share m_rectToolbar. If both are shown, the tabs go below the
// toolbar and the rectangle ends up describing the tabs.
void CZUVITasksPane::PlaceNavigationStrip(CRect& rect)
{
    if (m_wndToolBar.GetSafeHwnd() != nullptr)
    {
        if (IsToolBarShown())
        {
            const int nHeight = m_wndToolBar.CalcFixedLayout(FALSE, TRUE).cy;
            m_rectToolbar = CRect(rect.left, rect.top, rect.right, rect.top + nHeight);
            tasks_pane_layout::MoveWindowTo(m_wndToolBar.GetSafeHwnd(), m_rectToolbar,
                                            tasks_pane_layout::kMoveFlags | SWP_SHOWWINDOW);
            rect.top = m_rectToolbar.bottom;
        }
        else
        {
            m_rectToolbar.SetRectEmpty();
            m_wndToolBar.ShowWindow(SW_HIDE);
        }
    }
    if (m_wndTabs.GetSafeHwnd() == nullptr)
        return;
    // Tabs take up space only when there is more than one page to choose from.
    if (m_bTabPages && GetPagesCount() > 1)
    {
        m_rectToolbar = CRect(rect.left, rect.top, rect.right, rect.top + m_wndTabs.GetStripHeight());
        tasks_pane_layout::MoveWindowTo(m_wndTabs.GetSafeHwnd(), m_rectToolbar,
                                        tasks_pane_layout::kMoveFlags | SWP_SHOWWINDOW);
        rect.top = m_rectToolbar.bottom;
        return;
    }
    m_wndTabs.ShowWindow(SW_HIDE);
    // The tabs are hidden here, so the rectangle is kept only if it belongs to a visible toolbar;
    // otherwise a stale strip would remain.
    if (!m_wndToolBar.IsWindowVisible())
        m_rectToolbar.SetRectEmpty();
}

void CZUVITasksPane::PlaceScrollBarAndButtons(BOOL& bLaidOut)
{
    const int nBarWidth = ::GetSystemMetrics(SM_CXHSCROLL);
    const BOOL bWrap = m_bWrapTasks || m_bWrapLabels;
    const BOOL bBarMode = !m_bUseScrollButtons;
    // Wrapped text needs the narrower width to know whether the scroll bar is needed at all.
    m_bNarrowedForScrollBar = FALSE;
    // m_nScrollMax still holds the result of the previous pass and serves as a guess: if the bar
    // was needed then, the content is laid out at the narrow width before measuring.
    // UpdateScrollRange then confirms or refutes the guess, and the code below corrects the width
    // if it was wrong.
    if (bBarMode && bWrap && m_nScrollMax > 0)
    {
        m_rectTasks.right -= nBarWidth;
        LayoutGroupsAndTasks(FALSE);
        bLaidOut = m_bNarrowedForScrollBar = TRUE;
    }
    UpdateScrollRange();
    if (m_wndScrollVert.GetSafeHwnd() != nullptr)
        m_wndScrollVert.EnableWindow(bBarMode);

    if (bBarMode && m_nScrollMax > 0)
    {
        // The bar turned out to be needed although the content was measured at full width, so the
        // area is narrowed now and laid out again. After a correct guess the existing layout
        // stands.
        if (!m_bNarrowedForScrollBar)
        {
            m_rectTasks.right -= nBarWidth;
            LayoutGroupsAndTasks(FALSE);
            bLaidOut = TRUE;
        }
        if (m_wndScrollVert.GetSafeHwnd() != nullptr)
            m_wndScrollVert.SetWindowPos(nullptr, m_rectTasks.right, m_rectTasks.top, nBarWidth, m_rectTasks.Height(),
                                         tasks_pane_layout::kMoveFlags | SWP_SHOWWINDOW);
    }
    else
    {
        // The guess was wrong: the content fits without a bar. The width taken away above is
        // handed back, and the content must be laid out again to use it.
        if (bBarMode && m_bNarrowedForScrollBar)
        {
            m_rectTasks.right += nBarWidth;
            LayoutGroupsAndTasks(FALSE);
            bLaidOut = TRUE;
        }
        if (m_wndScrollVert.GetSafeHwnd() != nullptr)
            m_wndScrollVert.ShowWindow(SW_HIDE);
    }

    // Emptied first, so that a button that is no longer needed has no area left to hit or paint.
    // PlaceScrollButtons also takes an empty rectangle as the sign to hide the button window.
    m_rectScrollUp.SetRectEmpty();
    m_rectScrollDown.SetRectEmpty();
    if (m_bUseScrollButtons)
    {
        const int g = m_bPaneDrawsScrollButtons ? 1 : 0;
        const int h = m_nScrollButtonHeight;
        // Works on the position already clamped by UpdateScrollRange. With g = 1, h = 16 and a
        // task area from 0 to 300, the up button covers 1 to 17 and the tasks start at 17; the
        // down button covers 284 to 300 and the tasks end at 283.
        if (CanScrollUp())
        {
            m_rectScrollUp = CRect(m_rectTasks.left, m_rectTasks.top + g, m_rectTasks.right, m_rectTasks.top + g + h);
            m_rectTasks.top = m_rectScrollUp.bottom;
        }
        if (CanScrollDown())
        {
            m_rectScrollDown = CRect(m_rectTasks.left, m_rectTasks.bottom - h, m_rectTasks.right, m_rectTasks.bottom);
            m_rectTasks.bottom -= h + g;
        }
    }
    PlaceScrollButtons();
}

// Derives the range in whole rows and pulls the position back into it. The range is kept in both
// scroll modes, but nothing is updated while the scroll bar window does not exist.
void CZUVITasksPane::UpdateScrollRange()
{
    if (m_wndScrollVert.GetSafeHwnd() == nullptr)
        return;
    // The row height is set by LayoutGroupsAndTasks. Until a layout has run there is no unit to
    // count in, and dividing by it would fail, so the range is empty.
    if (m_nRowHeight == 0)
        m_nRowsPerPage = m_nScrollMax = m_nScrollPos = 0;
    else
    {
        int nAvailable = m_rectTasks.Height();
        if (m_bUseScrollButtons)
            nAvailable -= m_nScrollButtonHeight + 1;
        // One row less than fits, so a page step keeps a row of context. For an area of 300, rows
        // of 20 and content of 500, the page is 14 and the maximum 500 / 20 - 1 = 24. A standard
        // scroll bar then lets the position reach 24 - 14 + 1 = 11, which is 220 pixels and covers
        // the 200 that overflow.
        m_nRowsPerPage = nAvailable / m_nRowHeight - 1;
        // The layout answers the content's bottom from the client top; the task area's own top
        // (toolbar, top window) is not content.
        const int nNeeded = LayoutGroupsAndTasks(TRUE) - m_rectTasks.top;
        // A layout that bails out returns 0, which makes nNeeded zero or negative; that case, like
        // content that fits, clears the range and the position.
        if (nNeeded > 0 && nNeeded > nAvailable)
            m_nScrollMax = nNeeded / m_nRowHeight - 1;
        else
            m_nRowsPerPage = m_nScrollMax = m_nScrollPos = 0;
    }
    // Content may have shrunk, for instance after a group was collapsed while scrolled down, so
    // the old position can lie past the new end. The outer max also turns a negative limit into 0.
    m_nScrollPos = std::max(0, std::min(m_nScrollPos, ScrollLimit()));

    const BOOL bBarMode = !m_bUseScrollButtons;
    if (bBarMode)
    {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS};
        info.nMin = 0;
        info.nMax = m_nScrollMax;
        info.nPage = UINT(std::max(0, m_nRowsPerPage));
        info.nPos = m_nScrollPos;
        m_wndScrollVert.SetScrollInfo(&info, TRUE);
    }
    m_wndScrollVert.EnableScrollBar(bBarMode && m_nScrollMax > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void CZUVITasksPane::PlaceScrollButtons()
{
    // Pairs each button with its rectangle and with the m_iScrollMode value that means scrolling
    // its way, so one loop serves both.
    const struct
    {
        CZUVITasksPaneScrollButton& button;
        const CRect& rect;
        int nDirection;
    } buttons[] = {{m_wndScrollUp, m_rectScrollUp, -1}, {m_wndScrollDown, m_rectScrollDown, 1}};
    for (const auto& entry : buttons)
    {
        if (entry.button.GetSafeHwnd() == nullptr)
            continue;
        // When the pane paints the buttons itself, the button windows stay hidden and just the
        // rectangles are used.
        if (m_bPaneDrawsScrollButtons || !m_bUseScrollButtons || entry.rect.IsRectEmpty())
        {
            entry.button.ShowWindow(SW_HIDE);
            entry.button.m_bHighlightedByPane = FALSE;
            continue;
        }
        tasks_pane_layout::MoveWindowTo(entry.button.GetSafeHwnd(), entry.rect,
                                        tasks_pane_layout::kMoveFlags | SWP_SHOWWINDOW);
        entry.button.m_bHighlightedByPane = m_iScrollMode == entry.nDirection;
        entry.button.RedrawWindow();
    }
    // The edge windows are raised above their siblings, since hosted task windows scrolled past
    // the task area would otherwise cover them. The moves made with kMoveFlags leave the z-order
    // as it is, hence the separate call.
    for (HWND hWnd : {m_hwndTop, m_hwndBottom})
    {
        if (hWnd == nullptr || !::IsWindow(hWnd))
            continue;
        ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::SetWindowLongW(hWnd, GWL_STYLE, ::GetWindowLongW(hWnd, GWL_STYLE) | WS_CLIPSIBLINGS);
    }
}

// --- groups and tasks -------------------------------------------------------------------------------

int CZUVITasksPane::LayoutGroupsAndTasks(BOOL bCalcHeightOnly)
{
    // Measuring and placing share one walk, so the scroll range and the real layout agree. With
    // bCalcHeightOnly no group or task rectangle changes, but m_nRowHeight is refreshed in either
    // mode. In a remote session animation is switched off here, and nothing in this walk turns it
    // back on.
    if (ZUVIGlobalData.isRemoteSession)
        m_bAnimationEnabled = FALSE;
    if (GetSafeHwnd() == nullptr || m_lstTaskGroups.empty() || m_rectTasks.IsRectEmpty() || m_rectTasks.top < 0 ||
        m_rectTasks.left < 0)
        return 0;
    CZUVIVisualManager& theme = tasks_pane_layout::Theme();
    const int nVertMargin = Metric(m_nVertMargin, theme.m_nVertMargin);
    const int nHorzMargin = Metric(m_nHorzMargin, theme.m_nHorzMargin);
    const int nGroupSpacing = Metric(m_nGroupVertOffset, theme.m_nGroupVertOffset);
    CRect rectGroups = m_rectTasks;
    rectGroups.DeflateRect(nHorzMargin, nVertMargin);

    CClientDC dc(this);
    CZUVIObjectSelector font(dc, &m_fontBold);
    TEXTMETRICW tm{};
    dc.GetTextMetrics(&tm);
    // The unit of all scrolling: positions, pages and pan distances are counted in rows of this
    // height, the larger of the icon and the bold font.
    m_nRowHeight = std::max<int>(m_sizeIcon.cy, tm.tmHeight);
    if (!bCalcHeightOnly)
        m_nAnimHiddenHeight = 0;
    // Scrolling simply starts the walk higher up. With a top of 10, position 3 and rows of 16, the
    // first group begins at -38.
    int y = rectGroups.top - m_nScrollPos * m_nRowHeight;

    // The count covers the groups of all pages, not just those of the active one.
    const BOOL bSuppressCaptions =
        m_bHideSingleCaption && std::count_if(m_lstTaskGroups.begin(), m_lstTaskGroups.end(),
                                              [](const auto* pGroup) { return pGroup->m_bIsShown; }) <= 1;

    for (CZUVITasksPaneGroup* pGroup : ActivePageGroups())
    {
        CZUVITasksPaneGroup& group = *pGroup;
        const int nCaption = CaptionHeight(&dc, group, bSuppressCaptions);
        int nCaptionTop = y;
        // An icon taller than the caption sticks out above it, so the caption moves down until
        // both end at the same height. For an icon of 32 and a caption of 24, the caption runs
        // from y + 8 to y + 32. An icon too wide for the group gets no extra room.
        if (group.m_hIcon != nullptr && group.m_bIsShown && group.m_sizeIcon.cx < rectGroups.Width() - nCaption &&
            nCaption < group.m_sizeIcon.cy)
            nCaptionTop = y + group.m_sizeIcon.cy - nCaption;
        if (!bCalcHeightOnly)
            group.m_rect = group.m_bIsShown
                               ? CRect(rectGroups.left, nCaptionTop, rectGroups.right, nCaptionTop + nCaption)
                               : CRect();
        y = nCaptionTop + nCaption;
        const int nTasksTop = y;
        SelectPaneFont(&dc);

        // ToggleGroup flips m_bIsCollapsed before the animation starts, so a closing group already
        // counts as collapsed. This flag keeps its tasks in the layout until the animated height
        // reaches zero.
        const BOOL bAnimating = &group == m_pAnimatedGroup && m_bAnimationEnabled && m_sizeAnim.cy > 0;
        // A group without a caption is laid out even if it is marked as collapsed, and so is each
        // group when collapsing is turned off.
        if (!m_bCanCollapse || (!group.m_bIsCollapsed && group.m_bIsShown) || !group.HasCaption() || bAnimating)
            y = LayoutTasks(&dc, group, rectGroups, y, bCalcHeightOnly);
        else if (!bCalcHeightOnly)
            for (const auto& pTask : group.m_lstTasks)
            {
                // Text tasks of a closed group lose their rectangle, so a stale one cannot be hit.
                // In a tool box, window tasks still get a position at the point where the group is
                // folded, and PlaceHostedWindows moves them there before hiding them.
                if (pTask->m_hwndTask == nullptr)
                    pTask->m_rect.SetRectEmpty();
                else if (IsToolBox())
                    PlaceWindowTask(*pTask, rectGroups, y);
            }
        if (!bCalcHeightOnly)
            group.m_rectGroup = CRect(rectGroups.left, nTasksTop, rectGroups.right, y);
        // Ends the walk for GetGroupExpandedHeight, which wants the height of this group's tasks
        // without the caption.
        if (&group == m_pMeasuredGroup)
            return y - nTasksTop;
        y += nGroupSpacing;
    }

    // The order matters: MoveBottomGroup changes task rectangles, and PlaceHostedWindows then
    // moves the real windows to them.
    if (!bCalcHeightOnly)
    {
        MoveBottomGroup();
        PlaceHostedWindows();
    }
    // Adds back the scroll offset taken off at the start, so the result is the same at any
    // position. It also drops the gap after the last group and adds the bottom margin. With a top
    // margin of 10, 400 of content, a gap of 12, position 3 and rows of 16, y ends at 374 and the
    // result is 48 + 10 + 374 - 12 = 420.
    return m_nRowHeight * m_nScrollPos + nVertMargin + y - nGroupSpacing;
}

// Returns 0 for a caption that is absent, hidden or suppressed, which makes the tasks start right
// at the group's top.
int CZUVITasksPane::CaptionHeight(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bSuppressCaptions) const
{
    if (!group.HasCaption() || !group.m_bIsShown || bSuppressCaptions)
        return 0;
    CZUVIVisualManager& theme = tasks_pane_layout::Theme();
    int nVertOffset = Metric(m_nGroupCaptionVertOffset, theme.m_nGroupCaptionVertOffset);
    int nMinHeight = Metric(m_nGroupCaptionHeight, theme.m_nGroupCaptionHeight);
    if (IsToolBox())
    {
        nVertOffset = std::max(nVertOffset, 5);
        // -1 marks a caption height that was not set for this pane. In a tool box it is replaced
        // by 18 scaled for the DPI, and a height set explicitly is kept.
        if (m_nGroupCaptionHeight == -1)
            nMinHeight = ZUVIGlobalUtils.ScaleForDpi(18);
    }
    CZUVIObjectSelector font(*pDC, &ZUVIGlobalData.boldFont);
    const int nText = pDC->GetTextExtent(group.m_strName).cy;
    return std::max(nMinHeight, nText + nVertOffset);
}

int CZUVITasksPane::LayoutTasks(CDC* pDC, CZUVITasksPaneGroup& group, const CRect& rectGroups, int y,
                                BOOL bCalcHeightOnly)
{
    const int nTasksTop = y;
    const int nSpacing = TaskSpacing();
    const int nExtra = Metric(m_nExtraTaskSpacing, tasks_pane_layout::Theme().m_nTasksIconHorzOffset);
    const int nOffset = TasksHorzOffset();
    // Set when the next visible task needs a gap above it: at the start of the group and after a
    // visible window task. With a spacing of 1, an extra of 4 and text tasks 20 high from y = 100,
    // the first covers 105 to 125, the second 130 to 150, and the method returns 155.
    BOOL bLead = TRUE;
    for (const auto& pTask : group.m_lstTasks)
    {
        CZUVITasksPaneTask& task = *pTask;
        if (task.m_hwndTask != nullptr)
        {
            if (bLead && task.m_bVisible)
                y += nSpacing;
            if (!bCalcHeightOnly)
                PlaceWindowTask(task, rectGroups, y);
            if (task.m_bVisible)
            {
                y += task.m_nWindowHeight + nSpacing;
                bLead = TRUE;
            }
        }
        else if (task.m_bVisible)
        {
            if (bLead)
                y += nExtra + nSpacing;
            CRect column = rectGroups;
            column.DeflateRect(nOffset, 0);
            const int nHeight = TextTaskHeight(pDC, task, column);
            const BOOL bWrap = task.IsLabel() ? m_bWrapLabels : m_bWrapTasks;
            // The max keeps the right edge from falling left of column.left when the pane is
            // narrower than both insets together; the task then has zero width rather than an
            // inverted rectangle.
            if (!bCalcHeightOnly)
                task.m_rect =
                    CRect(column.left, y,
                          bWrap ? column.right : std::max(rectGroups.right - nOffset, rectGroups.left + nOffset),
                          y + nHeight);
            y += nHeight + nSpacing;
            bLead = FALSE;
        }
        else if (!bCalcHeightOnly)
            task.m_rect.SetRectEmpty();
        y += nExtra;

        // Cuts the group at the animated height. With tasks from 100, an animated height of 30 and
        // y at 155, y goes back to 130, 25 is added to the hidden height and the task ends at 129
        // at the latest. Later tasks start at or below the cut, so their height becomes zero, yet
        // the hidden total still grows. Measuring skips this, which is how GetGroupExpandedHeight
        // gets the full height during an animation.
        if (!bCalcHeightOnly && &group == m_pAnimatedGroup && m_bAnimationEnabled && y > nTasksTop + m_sizeAnim.cy)
        {
            const int nCut = nTasksTop + std::max<int>(m_sizeAnim.cy, 0);
            m_nAnimHiddenHeight += y - nCut;
            y = nCut;
            task.m_rect.bottom = std::max<int>(task.m_rect.top, std::min<int>(task.m_rect.bottom, y - 1));
        }
    }
    return y;
}

int CZUVITasksPane::TextTaskHeight(CDC* pDC, CZUVITasksPaneTask& task, const CRect& column) const
{
    const BOOL bWrap = task.IsLabel() ? m_bWrapLabels : m_bWrapTasks;
    CRect textColumn = column;
    // Text starts to the right of the icon, so wrapping has to be measured in this narrower
    // column.
    textColumn.left += m_sizeIcon.cx + Metric(m_nTasksIconHorzOffset, tasks_pane_layout::Theme().m_nTaskIconHorzOffset);
    CZUVIObjectSelector font(*pDC, &ZUVIGlobalData.underlineFont);
    int nText = 0;
    if (bWrap)
    {
        CRect rectText = textColumn;
        // DT_CALCRECT draws nothing; it keeps the column's width and sets the rectangle's bottom
        // to fit the wrapped lines.
        pDC->DrawText(task.m_strName, rectText, DT_CALCRECT | DT_WORDBREAK);
        nText = rectText.Height();
    }
    else
        nText = pDC->GetTextExtent(task.m_strName).cy;
    if (task.m_bIsSeparator)
        nText = std::max(nText, tasks_pane_layout::kSeparatorHeight);
    const int nMinHeight = Metric(m_nMinTaskHeight, tasks_pane_layout::Theme().m_nTasksHorzOffset);
    return std::max<int>(nMinHeight, std::max<int>(m_sizeIcon.cy, nText));
}

// Computes the rectangle but leaves the window where it is; PlaceHostedWindows moves it once all
// positions are final. An invisible task gets height 0.
void CZUVITasksPane::PlaceWindowTask(CZUVITasksPaneTask& task, const CRect& rectGroups, int y)
{
    const int nHeight = task.m_bVisible ? task.m_nWindowHeight : 0;
    int nTop = y, nBottom = y + nHeight, nClipped = 0;
    // Buttons painted by the pane would be covered by a child window, so the window is cut to the
    // task area. With y = -20, a height of 100 and the area starting at 17, the top becomes 18,
    // the bottom stays 80 and 38 pixels are clipped. A window wholly outside ends up with bottom
    // at or above top, which counts as empty.
    if (m_bPaneDrawsScrollButtons)
    {
        nTop = std::max<int>(y, m_rectTasks.top + 1);
        nBottom = std::min<int>(y + nHeight, m_rectTasks.bottom);
        nClipped = nTop - y;
    }
    const int nOffset = TasksHorzOffset();
    CRect rect(rectGroups.left + nOffset, nTop, rectGroups.right - nOffset, nBottom);
    // Without an alignment or a width of its own the window fills the column. Otherwise 1 puts it
    // left, 2 right and 3 in the centre, no wider than the column: 80 in a column of 200 is
    // centred by moving the left edge 60.
    if (task.m_nWindowAlign != 0 && task.m_nWindowWidth > 0)
    {
        const int w = std::min(task.m_nWindowWidth, rect.Width());
        switch (task.m_nWindowAlign)
        {
        case 1:
            rect.right = rect.left + w;
            break;
        case 2:
            rect.left = rect.right - w;
            break;
        case 3:
            rect.left += (rect.Width() - w) / 2;
            rect.right = rect.left + w;
            break;
        default:
            break;
        }
    }
    task.m_rect = rect;
    if (m_bPaneDrawsScrollButtons)
        OnWindowTaskMoved(task.m_hwndTask, rect.IsRectEmpty() ? 0 : nClipped);
}

void CZUVITasksPane::MoveBottomGroup()
{
    const std::vector<CZUVITasksPaneGroup*> groups = ActivePageGroups();
    // A non-zero maximum means the content overflows, so there is no free space to push the last
    // group into.
    if (groups.empty() || m_nScrollMax != 0)
        return;
    CZUVITasksPaneGroup& group = *groups.back();
    const BOOL bAnyVisible = std::any_of(group.m_lstTasks.begin(), group.m_lstTasks.end(),
                                         [](const auto& pTask) { return pTask->m_bVisible; });
    if (!group.m_bIsBottom || !bAnyVisible)
        return;
    const int nBottom = m_rectTasks.bottom - Metric(m_nVertMargin, tasks_pane_layout::Theme().m_nVertMargin);
    // Free space below the group. An area ending at 400 with a margin of 10 and a group ending at
    // 300 gives a shift of 90; less than 1 leaves everything in place.
    const int d = nBottom - group.m_rectGroup.bottom;
    if (d < 1)
        return;
    for (const auto& pTask : group.m_lstTasks)
        if (pTask->m_bVisible)
            pTask->m_rect.OffsetRect(0, d);
    // The caption and task areas must shift by the same amount as the tasks, or painting and hit
    // testing would no longer match them.
    group.m_rect.OffsetRect(0, d);
    group.m_rectGroup.OffsetRect(0, d);
}

void CZUVITasksPane::PlaceHostedWindows()
{
    BOOL bAnyWindow = FALSE;
    for (CZUVITasksPaneGroup* pGroup : ActivePageGroups())
    {
        const BOOL bHidden = (m_bCanCollapse && pGroup->m_bIsCollapsed && pGroup->HasCaption()) || !pGroup->m_bIsShown;
        const BOOL bAnimating = pGroup == m_pAnimatedGroup && m_bAnimationEnabled && m_sizeAnim.cy >= 1;
        for (const auto& pTask : pGroup->m_lstTasks)
        {
            // A hosted window may have been destroyed while its task still holds the handle, so
            // the handle is checked before use.
            if (pTask->m_hwndTask == nullptr || !::IsWindow(pTask->m_hwndTask))
                continue;
            bAnyWindow = TRUE;
            // Also hides windows that the animation or the scroll clipping reduced to nothing,
            // since both leave an empty rectangle.
            if ((bHidden && !bAnimating) || !pTask->m_bVisible || pTask->m_rect.IsRectEmpty())
            {
                if (IsToolBox())
                    tasks_pane_layout::MoveWindowTo(pTask->m_hwndTask, pTask->m_rect, tasks_pane_layout::kMoveFlags);
                ::ShowWindow(pTask->m_hwndTask, SW_HIDE);
                continue;
            }
            tasks_pane_layout::MoveWindowTo(pTask->m_hwndTask, pTask->m_rect,
                                            tasks_pane_layout::kMoveFlags | SWP_SHOWWINDOW);
        }
    }
    // Moved windows may now overlap the scroll buttons or the edge windows, so the buttons are
    // redrawn and the edge windows raised again.
    if (bAnyWindow)
        PlaceScrollButtons();
}

// Layout handles the windows of the active page, so those of a page being left have to be hidden
// explicitly. Their rectangles and visibility flags stay as they are.
void CZUVITasksPane::HideHostedWindows(const CZUVITasksPanePage* pPage)
{
    for (const CZUVITasksPaneGroup* pGroup : m_lstTaskGroups)
        if (pGroup->m_pPage == pPage)
            for (const auto& pTask : pGroup->m_lstTasks)
                if (pTask->m_hwndTask != nullptr && ::IsWindow(pTask->m_hwndTask))
                    ::ShowWindow(pTask->m_hwndTask, SW_HIDE);
}

int CZUVITasksPane::GetGroupExpandedHeight(CZUVITasksPaneGroup* pGroup)
{
    if (pGroup == nullptr)
        return 0;
    if (!pGroup->m_bIsCollapsed)
        return pGroup->m_rectGroup.Height();
    // The group is treated as open just while it is measured. Both values must be back on return,
    // because ToggleGroup reads m_bIsCollapsed right afterwards to choose the direction.
    const CZUVIScopedValue measured(m_pMeasuredGroup, pGroup);
    const CZUVIScopedValue expanded(pGroup->m_bIsCollapsed, FALSE);
    return LayoutGroupsAndTasks(TRUE);
}

// --- scrolling ----------------------------------------------------------------------------------------

void CZUVITasksPane::SetScrollPosition(int nPos)
{
    // Callers may pass positions outside the range, such as -1 from a line step at the top; they
    // are clamped here. An unchanged position returns early and costs no layout or repaint.
    nPos = std::max(0, std::min(nPos, ScrollLimit()));
    if (nPos == m_nScrollPos)
        return;
    // The items are about to move under the cursor, so a pressed state would no longer belong to
    // what lies beneath it.
    ClearPressedItems();
    m_nScrollPos = nPos;
    if (m_wndScrollVert.GetSafeHwnd() != nullptr)
        m_wndScrollVert.SetScrollPos(nPos, TRUE);
    RecalcPaneLayout(TRUE, TRUE);
}

// Turns the scroll code into a target row and leaves the limits to SetScrollPosition. The scroll
// bar argument is not used, so OnMouseWheel can pass null.
void CZUVITasksPane::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    int nNew = m_nScrollPos;
    switch (nSBCode)
    {
    case SB_LINEUP:
        --nNew;
        break;
    case SB_LINEDOWN:
        ++nNew;
        break;
    case SB_PAGEUP:
        nNew -= m_nRowsPerPage;
        break;
    case SB_PAGEDOWN:
        nNew += m_nRowsPerPage;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNew = int(nPos);
        break;
    case SB_TOP:
        nNew = 0;
        break;
    case SB_BOTTOM:
        nNew = m_nScrollMax;
        break;
    default:
        return;
    }
    SetScrollPosition(nNew);
}

BOOL CZUVITasksPane::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // While a popup menu is open the wheel is swallowed, so the pane does not scroll underneath
    // it.
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return TRUE;
    if (m_nScrollMax > 0 && zDelta != 0)
    {
        // At least one row per message, so small deltas from fine-grained wheels still scroll: 30
        // gives 1 row, 360 gives 3. Each row is painted before the next step, which makes the
        // movement visible.
        const int nLines = std::max(1, std::abs(int(zDelta)) / WHEEL_DELTA);
        for (int i = 0; i < nLines; ++i)
        {
            OnVScroll(zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
            RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
        return TRUE;
    }
    return CZUVIDockingControlBar::OnMouseWheel(nFlags, zDelta, pt);
}

BOOL CZUVITasksPane::HoverScrollButtons(CPoint point)
{
    if (!m_bUseScrollButtons)
        return FALSE;
    // -1 scrolls up, 1 down and 0 not at all. If the cursor has left both buttons, a running timer
    // is not stopped here; OnTimer sees the 0 on its next tick and stops it.
    m_iScrollMode = 0;
    if (m_rectScrollUp.PtInRect(point) && CanScrollUp())
    {
        m_iScrollMode = -1;
        InvalidateRect(m_rectScrollUp);
    }
    else if (m_rectScrollDown.PtInRect(point) && CanScrollDown())
    {
        m_iScrollMode = 1;
        InvalidateRect(m_rectScrollDown);
    }
    if (m_iScrollMode == 0)
        return FALSE;
    UpdateWindow();
    // Setting a timer with an ID already in use on this window replaces it, so repeated mouse
    // moves do not pile up timers.
    SetTimer(tasks_pane_layout::kScrollTimer, tasks_pane_layout::kScrollTimerPeriod, nullptr);
    return TRUE;
}

void CZUVITasksPane::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != tasks_pane_layout::kScrollTimer)
    {
        CZUVIDockingControlBar::OnTimer(nIDEvent);
        return;
    }
    // The timer runs without mouse messages, so the cursor position is asked for on each tick to
    // notice that it has left the button.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_iScrollMode == -1 && m_rectScrollUp.PtInRect(point) && CanScrollUp())
    {
        // Changes the position directly; CanScrollUp has just allowed the step, and the layout
        // that follows clamps the position again.
        --m_nScrollPos;
        RecalcPaneLayout(TRUE, TRUE);
        return;
    }
    if (m_iScrollMode == 1 && m_rectScrollDown.PtInRect(point) && CanScrollDown())
    {
        ++m_nScrollPos;
        RecalcPaneLayout(TRUE, TRUE);
        return;
    }
    // Reached when the cursor has left the button or the end of the range is hit. Mode and
    // highlight are reset, so scrolling starts again only through HoverScrollButtons.
    KillTimer(tasks_pane_layout::kScrollTimer);
    m_iScrollMode = 0;
    InvalidateRect(m_rectScrollUp);
    InvalidateRect(m_rectScrollDown);
    UpdateWindow();
    if (!m_bPaneDrawsScrollButtons)
        for (CZUVITasksPaneScrollButton* pButton : {&m_wndScrollUp, &m_wndScrollDown})
        {
            pButton->m_bHighlightedByPane = FALSE;
            if (pButton->GetSafeHwnd() != nullptr)
                pButton->RedrawWindow();
        }
}

CScrollBar* CZUVITasksPane::GetScrollBarCtrl(int nBar) const
{
    // MFC asks here which control stands for a window's scroll bar, so its scroll functions act on
    // the child control rather than on a bar of the pane itself.
    if (nBar == SB_VERT && m_wndScrollVert.GetSafeHwnd() != nullptr)
        return const_cast<CZUVIScrollBar*>(&m_wndScrollVert);
    return CZUVIDockingControlBar::GetScrollBarCtrl(nBar);
}

void CZUVITasksPane::OnUpdateScrollUp(CCmdUI* pCmdUI)
{
    if (m_bUseScrollButtons)
        pCmdUI->Enable(CanScrollUp());
}

void CZUVITasksPane::OnUpdateScrollDown(CCmdUI* pCmdUI)
{
    if (m_bUseScrollButtons)
        pCmdUI->Enable(CanScrollDown());
}

BOOL CZUVITasksPane::HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    if (m_nRowHeight == 0)
        return FALSE;
    const int nDistance = ptTo.y - ptFrom.y;
    // Rounds to the nearest row: with rows of 20, a pan of 29 moves one row, and a pan of 9 moves
    // none and is reported as not handled.
    const int nRows = int(std::lround(double(nDistance) / m_nRowHeight));
    if (nRows == 0)
        return FALSE;
    const int nOld = m_nScrollPos;
    // Dragging down gives a positive distance and must show earlier rows, so the rows are
    // subtracted.
    SetScrollPosition(m_nScrollPos - nRows);
    // The position did not change, so the content is already at its end and the distance is
    // reported as over-pan.
    if (m_nScrollPos == nOld)
        sizeOverPan.cy = nDistance;
    return TRUE;
}

void CZUVITasksPane::EnsureFocusedVisible()
{
    CRect rect;
    if (m_pFocusedTask != nullptr)
    {
        // Hosted windows can be clipped at either edge by PlaceWindowTask, so their full extent is
        // rebuilt from the edge that was not cut. Otherwise the scroll distance would cover just
        // the visible part.
        rect = m_pFocusedTask->m_rect;
        if (m_pFocusedTask->m_hwndTask != nullptr)
        {
            // A clipped window counts at its full height.
            if (rect.top > m_rectTasks.top + 1)
                rect.bottom = rect.top + m_pFocusedTask->m_nWindowHeight;
            else if (rect.bottom < m_rectTasks.bottom)
                rect.top = rect.bottom - m_pFocusedTask->m_nWindowHeight;
        }
    }
    else if (m_pFocusedCaption != nullptr)
        rect = m_pFocusedCaption->m_rect;
    else
        return;
    if (m_nRowHeight == 0)
        return;
    const int h = m_nRowHeight;
    const CRect& area = m_rectTasks;
    int nDelta = 0;
    if (rect.bottom > area.bottom && rect.top > area.top)
    {
        // Scrolls down just far enough. With rows of 20 and an area from 0 to 300, an item from
        // 290 to 330 needs 2 rows and ends up at 250 to 290.
        nDelta = tasks_pane_layout::CeilDiv(rect.bottom - area.bottom, h);
        // An item too tall for that would lose its top, so the top decides instead. An item from
        // 50 to 400 would need 5 rows and start at -50; here it gets 2 rows and starts at 10.
        if (rect.top - nDelta * h < area.top)
            nDelta = tasks_pane_layout::CeilDiv(rect.top - rect.top % h - area.top, h);
    }
    else if (rect.top < area.top && rect.bottom <= area.bottom)
    {
        // The same upwards: an item starting at -30 with rows of 20 moves by 2 rows and starts at
        // 10. The next test moves it less if its bottom would leave the area.
        nDelta = -tasks_pane_layout::CeilDiv(area.top - rect.top, h);
        if (rect.bottom - nDelta * h > area.bottom)
            nDelta = -((area.top + rect.top % h - rect.top + h - 1) / h);
    }
    // Just the lower end is checked here; UpdateScrollRange, run by the layout below, limits the
    // upper end.
    m_nScrollPos = std::max(0, m_nScrollPos + nDelta);
    RecalcPaneLayout(TRUE, TRUE);
}

// --- collapse animation -------------------------------------------------------------------------------

void CZUVITasksPane::ToggleGroup(CZUVITasksPaneGroup* pGroup, BOOL bNoAnimation)
{
    // A group in the middle of its own animation ignores further toggles. If another group is
    // animating, this one switches at once, as there is a single animation state.
    if (pGroup == nullptr || (m_pAnimatedGroup != nullptr && pGroup == m_pAnimatedGroup))
        return;
    if (!m_bAnimationEnabled || bNoAnimation || m_pAnimatedGroup != nullptr || GetSafeHwnd() == nullptr)
        pGroup->m_bIsCollapsed = !pGroup->m_bIsCollapsed;
    else
    {
        m_pAnimatedGroup = pGroup;
        // The first layout below may run before any animation step, so the visible height starts
        // at the current one: zero for a closed group, the full height for an open one.
        m_sizeAnim = pGroup->m_rectGroup.Size();
        const int nExpanded = GetGroupExpandedHeight(pGroup);
        const double from = pGroup->m_bIsCollapsed ? 0 : nExpanded;
        const double to = pGroup->m_bIsCollapsed ? nExpanded : 0;
        const double rows = m_nRowHeight != 0 ? double(nExpanded) / m_nRowHeight : 1.0;
        // Time grows with the height up to a limit: 120 pixels in rows of 20 are 6 rows and take
        // 0.3 seconds, and from 10 rows on it stays at 0.5.
        const double seconds =
            std::min(tasks_pane_layout::kMaxAnimationSeconds, tasks_pane_layout::kSecondsPerRow * rows);
        // Flipped only after the start and end heights were taken from the old state. From here on
        // the flag already holds the final state, and m_pAnimatedGroup makes the layout show the
        // steps between.
        pGroup->m_bIsCollapsed = !pGroup->m_bIsCollapsed;
        // Without an animation the group would stay marked as animated and never toggle again.
        if (!StartAnimation(from, to, seconds, 1))
            m_pAnimatedGroup = nullptr;
    }
    RecalcPaneLayout(TRUE, TRUE);
}

void CZUVITasksPane::OnAnimationValueChanged(double, double newValue)
{
    if (m_pAnimatedGroup == nullptr || m_nRowHeight == 0 || GetSafeHwnd() == nullptr)
    {
        StopAnimation(TRUE);
        return;
    }
    // The visible height that LayoutTasks cuts the group to. Each step calls LayoutGroupsAndTasks
    // directly, so the scroll range and the strips stay as they are until the animation ends.
    m_sizeAnim.cy = int(newValue);
    const int nTop = m_pAnimatedGroup->m_rect.top - 1;
    RedrawAnimatedArea(nTop);
    LayoutGroupsAndTasks(FALSE);
    // A group held at the bottom moves its caption as its height changes, so repainting starts at
    // the higher of the old and new tops.
    RedrawAnimatedArea(std::min<int>(nTop, m_pAnimatedGroup->m_rect.top - 1));
}

void CZUVITasksPane::RedrawAnimatedArea(int nTop)
{
    // Reaches down to the end of the task area, because the groups below move along with the
    // animated one.
    const CRect rect(m_rectTasks.left, nTop, m_rectTasks.right, m_rectTasks.bottom);
    RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CZUVITasksPane::OnAnimationFinished()
{
    CZUVITasksPaneGroup* pGroup = m_pAnimatedGroup;
    // Must be cleared before the layout, or LayoutTasks would still cut the group at the last
    // animated height and ToggleGroup would keep ignoring it.
    m_pAnimatedGroup = nullptr;
    if (pGroup == nullptr)
        return;
    // The last step may stop short of the end value; the group settles at its final height.
    RecalcPaneLayout(TRUE, TRUE);
    // Called after the final layout, so the handler finds the group's rectangles settled.
    OnGroupAnimationFinished(pGroup);
}

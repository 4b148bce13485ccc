// The category's layout: fitting its panels into the bar's width, then scrolling what still does not
// fit; and its drawing and mouse handling, which only read the rectangles the layout wrote.

#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <algorithm>

namespace
{
// In unscaled pixels. A distance of zero passed to ScrollHorz or ScrollVert stands for this step,
// so two such calls ask for 100 pixels.
constexpr int kDefaultScrollStep = 50;

BOOL IsOnLastLevel(const CZUVIRibbonPanel* pPanel)
{
    // Levels count from 0, so with three of them level 2 is the last. A panel without levels also
    // counts as being on its last, which ends the loops that step a panel down.
    return pPanel->GetCurrentLevel() >= pPanel->GetLevelCount() - 1;
}

// The panel's width at its current level, margins included.
int CurrentPanelWidth(const CZUVIRibbonPanel* pPanel)
{
    // The count test keeps std::clamp from getting an upper bound of -1 below its lower bound of
    // 0, which is undefined. A panel without levels is as wide as its two margins; a level width
    // of 80 with a margin of 3 gives 86.
    const int nCount = pPanel->GetLevelCount();
    const int nWidth = nCount > 0 ? pPanel->GetLevelWidth(std::clamp(pPanel->GetCurrentLevel(), 0, nCount - 1)) : 0;
    return nWidth + 2 * pPanel->GetXMargin();
}

// A panel on its last level shows as its collapsed button, unless it must never collapse.
BOOL ShowsCollapsed(const CZUVIRibbonPanel* pPanel)
{
    // A panel with a single level sits on its last level from the start, so the count must exceed
    // one before that level is taken for the collapsed button.
    return pPanel->IsAlwaysCollapse() ||
           (IsOnLastLevel(pPanel) && pPanel->GetLevelCount() > 1 && !pPanel->IsNeverCollapse());
}

// Elements that cannot be clipped (edits and the like) leave the vertical layout's visible band whole.
void HideClippedElements(CZUVIRibbonPanel* pPanel, int nTop, int nBottom)
{
    // Reads the element rectangles, so it must run after the panel's Reposition. With a band of 20
    // to 200, an element at 184 to 200 stays, while one at 190 to 206 that must not be clipped
    // gets an empty rectangle.
    for (int i = 0; i < pPanel->GetCount(); i++)
    {
        CZUVIBaseRibbonElement* pElement = pPanel->GetElement(i);
        const CRect rect = pElement->GetRect();
        if (!pElement->CanBeInQAT() && (rect.top < nTop || rect.bottom > nBottom))
            pElement->SetRect(CRect(0, 0, 0, 0));
    }
}

// Clears the panel's rectangle and hides its elements too. EnsureVisible and
// RepositionScrollButtons take an empty panel rectangle to mean that the panel is not on screen.
void RepositionEmpty(CZUVIRibbonPanel* pPanel, CDC* pDC)
{
    pPanel->Reposition(pDC, CRect(0, 0, 0, 0));
    pPanel->ShowElements(FALSE);
}
}  // namespace

// GetMinWidth, FitsInWidth and RepositionPanelsHorz must share this one value: the first two
// predict the width of the row that the third one places.
int CZUVIRibbonCategory::GetPanelSpacing()
{
    return CZUVIVisualManager::GetCurrentManager()->GetRibbonPanelMarginTop(this);
}

// Measures with the font selected into pDC, so the caller has to select the right one first.
// Panels of 60 and 66, a text line of 15 and a tab spacing of 4 give 85.
int CZUVIRibbonCategory::GetMaxHeight(CDC* pDC)
{
    int nMaxHeight = 0;
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        nMaxHeight = std::max(nMaxHeight, pPanel->GetPanelHeight(pDC));
    CRect rectText(0, 0, 1000, 1000);
    pDC->DrawText(GetDisplayName(TRUE), rectText, DT_CALCRECT | DT_SINGLELINE);
    return nMaxHeight + rectText.Height() + CZUVIVisualManager::GetCurrentManager()->GetRibbonTabsSpacing();
}

void CZUVIRibbonCategory::MeasurePanels(CDC* pDC)
{
    int nHeight = -1;
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
    {
        // Panels that already have levels keep them, so a repeated layout measures again just
        // those whose levels were dropped.
        if (pPanel->GetLevelCount() > 0)
            continue;
        // The common height needs a walk over the panels, so it is worked out once, and not at all
        // when no panel needs measuring.
        if (nHeight < 0)
            nHeight = GetMaxHeight(pDC);
        pPanel->RecalcWidths(pDC, nHeight);
        // New level widths make the last layout stale even at an unchanged category width; -1
        // matches no real width and so forces RecalcLayout to fit the panels again.
        m_nLastCategoryWidth = -1;
    }
    // Both totals derive from the panels and are dropped on each call, to be filled in again later
    // in the same layout.
    m_nMinWidth = -1;
    m_nFullHeight = -1;
}

int CZUVIRibbonCategory::GetMinWidth(CDC* pDC)
{
    const int nSpacing = GetPanelSpacing();
    int nMinWidth = 0;
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        nMinWidth += nSpacing + pPanel->GetMinWidth(pDC);
    return nMinWidth;
}

BOOL CZUVIRibbonCategory::FitsInWidth(int nWidth)
{
    const int nSpacing = GetPanelSpacing();
    int nTotal = 0;
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
    {
        // A hidden panel takes neither width nor gap, just as in RepositionPanelsHorz.
        if (pPanel->IsHidden())
            continue;
        // The gap after the last panel counts as well: widths of 100 and 120 with a spacing of 4
        // need 228, so 227 is reported as too narrow.
        nTotal += CurrentPanelWidth(pPanel) + nSpacing;
        if (nTotal > nWidth)
            return FALSE;
    }
    return TRUE;
}

// Level 0 is the starting point from which the reducing steps go down. The scroll offset goes back
// to zero with it, because a distance measured along the old panel widths means nothing for the
// new ones.
void CZUVIRibbonCategory::ResetPanelLevels()
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->SetCurrentLevel(0);
    m_nScrollOffset = 0;
}

// For a category in a menu bar, RecalcLayout runs this ahead of MeasurePanels; the order matters,
// as MeasurePanels passes over panels that still have levels.
void CZUVIRibbonCategory::ResetPanelWidths()
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->ResetLevelsOnThemeChange();
    InvalidateLayoutCaches();
}

void CZUVIRibbonCategory::CollapseAllPanels()
{
    // This just places the requests. They have to come before RepositionPanelsHorz, which gives
    // the panels their rectangles.
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->RequestCollapse();
}

// Steps the panels down as the collapse order says; FALSE (levels reset) when the order runs out
// before the panels fit.
BOOL CZUVIRibbonCategory::ApplyCollapseOrder(int nWidth)
{
    const int nCount = int(m_arCollapseOrder.size());
    // The loop has no end condition of its own, so that the fit is tested once more after the last
    // entry has been applied.
    for (int i = 0;; i++)
    {
        if (FitsInWidth(nWidth))
            return TRUE;
        // An index outside the panel list ends the order early, and so does a -1 that does not
        // directly follow a panel's index.
        if (i >= nCount || m_arCollapseOrder[size_t(i)] < 0 || m_arCollapseOrder[size_t(i)] >= GetPanelCount())
            break;
        CZUVIRibbonPanel* pPanel = m_arPanels[size_t(m_arCollapseOrder[size_t(i)])];
        // A -1 after an index sends that panel straight to its last level. With the order 2, 0,
        // -1, panel 2 goes down one level, then panel 0 drops to its last, and the extra increment
        // steps over the -1.
        if (i + 1 < nCount && m_arCollapseOrder[size_t(i + 1)] == -1)
        {
            pPanel->SetCurrentLevel(pPanel->GetLevelCount() - 1);
            i++;
        }
        else if (!IsOnLastLevel(pPanel))
            pPanel->SetCurrentLevel(pPanel->GetCurrentLevel() + 1);
    }
    // Undoes the partial steps, so that ReducePanelsToWidth starts from full-size panels and not
    // from a half-applied order.
    ResetPanelLevels();
    return FALSE;
}

// Moves down one level, each time, the panel with most levels left (the later one on a tie).
void CZUVIRibbonCategory::ReducePanelsToWidth(int nWidth)
{
    // With 3, 1 and 3 levels left, the third panel steps first, then the first, then the third
    // again, giving 2, 1 and 1. The load is thus spread and no panel is used up early.
    while (!FitsInWidth(nWidth))
    {
        CZUVIRibbonPanel* pWidest = nullptr;
        int nMostLeft = 0;
        for (CZUVIRibbonPanel* pPanel : m_arPanels)
        {
            const int nLeft = pPanel->GetLevelCount() - 1 - pPanel->GetCurrentLevel();
            // The comparison with nMostLeft accepts equality, which is what lets the later panel
            // win a tie.
            if (nLeft >= 1 && nLeft >= nMostLeft)
            {
                nMostLeft = nLeft;
                pWidest = pPanel;
            }
        }
        // No panel can shrink further, so the row stays too wide and RepositionPanelsHorz turns
        // the rest into scrolling. Without this exit the loop would not end.
        if (pWidest == nullptr)
            return;
        pWidest->SetCurrentLevel(pWidest->GetCurrentLevel() + 1);
    }
}

void CZUVIRibbonCategory::RecalcLayout(CDC* pDC)
{
    // With no area to lay out, the panels keep their old rectangles unless m_bLayoutWhenEmpty asks
    // for them to be cleared.
    if (m_rect.IsRectEmpty())
    {
        if (m_bLayoutWhenEmpty)
            for (CZUVIRibbonPanel* pPanel : m_arPanels)
                RepositionEmpty(pPanel, pDC);
        return;
    }
    if (m_pParentMenuBar != nullptr)
        ResetPanelWidths();
    MeasurePanels(pDC);
    if (m_arPanels.empty())
        return;

    if (m_bVertical)
    {
        // This also zeroes the scroll offset, on which RepositionPanelsVert relies when it
        // measures m_nFullHeight.
        ResetPanelLevels();
        RepositionPanelsVert(pDC);
        RepositionScrollButtons();
        if (m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetSafeHwnd() != nullptr)
            m_pParentRibbonBar->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }

    if (m_nMinWidth == -1)
        m_nMinWidth = GetMinWidth(pDC);

    BOOL bChanged = FALSE;
    const BOOL bBodyHidden = m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetRibbonState() != 0;
    // A menu bar shows the category on its own, so there the panels are laid out even while the
    // ribbon's body is hidden.
    if (bBodyHidden && m_pParentMenuBar == nullptr)
    {
        for (CZUVIRibbonPanel* pPanel : m_arPanels)
            RepositionEmpty(pPanel, pDC);
        // Forgetting the width makes the next layout with a visible body run in full, even if the
        // category returns at the same size.
        m_nLastCategoryWidth = -1;
        m_nMinWidth = -1;
    }
    else if (m_rect.Width() != m_nLastCategoryWidth || m_rect.top != m_nLastCategoryOffsetY)
    {
        // An unchanged width and top skip this branch, which keeps the panel levels and the user's
        // scroll offset across repeated layouts.
        m_nLastCategoryWidth = m_rect.Width();
        m_nLastCategoryOffsetY = m_rect.top;
        ResetPanelLevels();
        const int nWidth = m_rect.Width();
        // At or below the sum of the minimum widths, stepping through levels cannot help. With a
        // minimum of 300, a width of 300 collapses the panels at once, while 301 goes through the
        // levels, by the collapse order first if there is one.
        if (nWidth <= m_nMinWidth)
            CollapseAllPanels();
        else if (m_arCollapseOrder.empty() || !ApplyCollapseOrder(nWidth))
            ReducePanelsToWidth(nWidth);
        RepositionPanelsHorz(pDC);
        bChanged = TRUE;
    }

    // Must follow the panel pass, which sets the m_bOverflow flag that decides on the end button.
    RepositionScrollButtons();
    const BOOL bScrollShown = !m_ScrollLeft.GetRect().IsRectEmpty() || !m_ScrollRight.GetRect().IsRectEmpty();
    if (bChanged && bScrollShown && m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetSafeHwnd() != nullptr)
        m_pParentRibbonBar->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    OnAfterLayout();
}

void CZUVIRibbonCategory::RepositionPanelsHorz(CDC* pDC)
{
    m_bOverflow = FALSE;
    const int nSpacing = GetPanelSpacing();
    const int nTop = m_rect.top + CZUVIVisualManager::GetCurrentManager()->GetRibbonTabsSpacing();
    // Scrolling comes here without passing through RecalcLayout, so the collapse decision is made
    // again from the stored minimum width. A negative minimum means it is not known.
    const BOOL bAllCollapsed = m_nMinWidth >= 0 && m_rect.Width() <= m_nMinWidth;
    // Scrolling is nothing but a shifted start: with the left edge at 0 and an offset of 50, a
    // first panel 100 wide lies at -50 to 50.
    int x = m_rect.left - m_nScrollOffset;

    for (CZUVIRibbonPanel* pPanel : m_arPanels)
    {
        if (pPanel->IsHidden())
            RepositionEmpty(pPanel, pDC);
        else
        {
            // The request has to precede Reposition, which then lays the panel out in its
            // collapsed form.
            if (bAllCollapsed || ShowsCollapsed(pPanel))
                pPanel->RequestCollapse();
            pPanel->Reposition(pDC, CRect(x, nTop, x + CurrentPanelWidth(pPanel), m_rect.bottom));
            // The next panel starts from the rectangle the panel really took, which may differ
            // from the one it was offered. The copy also keeps these edges once the panel is
            // emptied below.
            const CRect rectPanel = pPanel->GetRect();
            x = rectPanel.right + nSpacing;
            // Only a panel cut by the far edge calls for scrolling; the gap after the last one does not.
            if (rectPanel.right > m_rect.right)
                m_bOverflow = TRUE;
            // A panel wholly outside the category is emptied after x has moved past it, so the
            // panels behind it keep their places.
            if (rectPanel.right + nSpacing <= m_rect.left || rectPanel.left >= m_rect.right)
                pPanel->Reposition(pDC, CRect(0, 0, 0, 0));
            CString strName;
            pPanel->GetDisplayName(strName);
            pPanel->GetDefaultButton().SetText(strName);
        }
        pPanel->NotifyElementsLaidOut(pDC);
    }
}

void CZUVIRibbonCategory::RepositionPanelsVert(CDC* pDC)
{
    m_bOverflow = FALSE;
    const int nScroll = m_bScrollButtonsEnabled ? ZUVIGlobalUtils.ScaleForDpi(16) : 0;
    const int nExtra = ZUVIGlobalUtils.ScaleForDpi(16);
    const int nTabSpacing = CZUVIVisualManager::GetCurrentManager()->GetRibbonTabsSpacing();
    const int nContentTop = m_rect.top + 2 * nTabSpacing;
    int y = nContentTop - m_nScrollOffset;

    for (CZUVIRibbonPanel* pPanel : m_arPanels)
    {
        // Goes down to the first level that fits the category's width; the last-level test ends
        // the loop when none does.
        while (!IsOnLastLevel(pPanel) && CurrentPanelWidth(pPanel) > m_rect.Width())
            pPanel->SetCurrentLevel(pPanel->GetCurrentLevel() + 1);
        // Panels never collapse in the vertical layout.
        if (pPanel->GetLevelCount() > 0 && IsOnLastLevel(pPanel))
            pPanel->SetCurrentLevel(0);
        pPanel->Reposition(pDC, CRect(m_rect.left, y, m_rect.right, y + pPanel->GetPanelHeight(pDC) + nExtra));
        // The start button takes its strip at the top only once the content is scrolled, while the
        // strip at the bottom is kept free whenever scroll buttons are enabled.
        HideClippedElements(pPanel, nContentTop + (m_nScrollOffset > 0 ? nScroll : 0), m_rect.bottom - nScroll);
        CRect rectPanel = pPanel->GetRect();
        // Stretches the panel to the category's right edge, and the launch button below is moved
        // along so that it ends one pixel short of that edge.
        rectPanel.right = m_rect.right;
        pPanel->SetRect(rectPanel);
        CZUVIRibbonLaunchButton& launch = pPanel->GetLaunchButton();
        CRect rectLaunch = launch.GetRect();
        if (!rectLaunch.IsRectEmpty())
            launch.SetRect(CRect(rectPanel.right - 1 - rectLaunch.Width(), rectLaunch.top, rectPanel.right - 1,
                                 rectLaunch.bottom));
        // Taken before the panel may be emptied below, so a panel scrolled out of view still takes
        // up its height and the next ones line up after it.
        y = rectPanel.bottom;
        if (rectPanel.bottom >= m_rect.bottom)
            m_bOverflow = TRUE;
        if (rectPanel.bottom <= nContentTop + 2 * nTabSpacing || rectPanel.top >= m_rect.bottom)
            pPanel->Reposition(pDC, CRect(0, 0, 0, 0));
        pPanel->NotifyElementsLaidOut(pDC);
    }
    // The first pass after MeasurePanels runs unscrolled and so measures the full height. Scroll
    // passes must keep that value, because y is then shifted up by the offset and the result would
    // be too small.
    if (m_nFullHeight == -1)
        m_nFullHeight = y - nContentTop + nScroll;
}

void CZUVIRibbonCategory::RepositionScrollButtons()
{
    m_ScrollLeft.SetParentMenu(m_pParentMenuBar);
    m_ScrollRight.SetParentMenu(m_pParentMenuBar);
    // Saved before the buttons move, to repaint the strip the end button leaves if it vanishes.
    const CRect rectOldRight = m_ScrollRight.GetRect();
    if (!m_bScrollButtonsEnabled)
    {
        m_ScrollLeft.SetRect(CRect(0, 0, 0, 0));
        m_ScrollRight.SetRect(CRect(0, 0, 0, 0));
        return;
    }
    const int nWidth = ZUVIGlobalUtils.ScaleForDpi(13);
    const int nHeight = ZUVIGlobalUtils.ScaleForDpi(16);
    CRect rectStart;
    CRect rectEnd;
    // The start button depends on the offset and the end button on m_bOverflow; a button that is
    // not needed keeps an empty rectangle, which the drawing and mouse code read as not shown.
    if (m_nScrollOffset > 0)
        rectStart = m_bVertical ? CRect(m_rect.left, m_rect.top, m_rect.right, m_rect.top + nHeight)
                                : CRect(m_rect.left, m_rect.top, m_rect.left + nWidth, m_rect.bottom);
    if (m_bOverflow)
        rectEnd = m_bVertical ? CRect(m_rect.left, m_rect.bottom - nHeight, m_rect.right, m_rect.bottom)
                              : CRect(m_rect.right - nWidth, m_rect.top, m_rect.right, m_rect.bottom);
    m_ScrollLeft.SetRect(rectStart);
    m_ScrollRight.SetRect(rectEnd);
    // Child controls of open panels are redrawn where a button now covers them; collapsed panels
    // and those off screen are passed over.
    for (const CRect& rectButton : {rectStart, rectEnd})
        if (!rectButton.IsRectEmpty())
            for (CZUVIRibbonPanel* pPanel : m_arPanels)
                if (!pPanel->GetRect().IsRectEmpty() && !pPanel->IsCollapsed())
                    pPanel->RedrawChildControls(rectButton);
    // Without this the vanished button's picture could stay on the bar. The strip is only marked
    // for the next paint, not painted at once.
    if (rectEnd.IsRectEmpty() && !rectOldRight.IsRectEmpty() && m_pParentRibbonBar != nullptr &&
        m_pParentRibbonBar->GetSafeHwnd() != nullptr)
        m_pParentRibbonBar->RedrawWindow(rectOldRight, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// --- Scrolling ---

void CZUVIRibbonCategory::RunScrollLayout(BOOL bVertical)
{
    // The client DC below needs the bar's window, so without one there is no new layout.
    if (m_pParentRibbonBar == nullptr || m_pParentRibbonBar->GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(m_pParentRibbonBar);
    // Panel sizes are measured with the font in the DC, and a fresh client DC holds the system
    // default, so the bar's font must be selected before the panels are placed.
    CZUVIFontSelector font(dc, m_pParentRibbonBar->GetFont());
    if (bVertical)
        RepositionPanelsVert(&dc);
    else
        RepositionPanelsHorz(&dc);
    RepositionScrollButtons();
    RedrawAfterScroll();
}

void CZUVIRibbonCategory::RedrawAfterScroll()
{
    // A category hosted in a menu bar is drawn in that window, so the menu bar is repainted in
    // place of the ribbon bar.
    if (m_pParentMenuBar != nullptr && m_pParentMenuBar->GetSafeHwnd() != nullptr)
        m_pParentMenuBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    else if (m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetSafeHwnd() != nullptr)
        m_pParentRibbonBar->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CZUVIRibbonCategory::ScrollHorz(BOOL bScrollLeft, int nScrollOffset)
{
    if (m_bVertical || !m_bScrollButtonsEnabled)
        return FALSE;
    const int nStep = nScrollOffset == 0 ? kDefaultScrollStep : nScrollOffset;
    const int nOldOffset = m_nScrollOffset;
    // The offset must change before RunScrollLayout, which places the panels from it.
    m_nScrollOffset += bScrollLeft ? -nStep : nStep;
    RunScrollLayout(FALSE);
    return m_nScrollOffset != nOldOffset;
}

BOOL CZUVIRibbonCategory::ScrollVert(BOOL bScrollUp, int nScrollOffset)
{
    if (!m_bVertical || !m_bScrollButtonsEnabled)
        return FALSE;
    const int nStep = nScrollOffset == 0 ? kDefaultScrollStep : nScrollOffset;
    const int nOldOffset = m_nScrollOffset;
    // With a full height of 500 and 300 visible, the offset ends at 200: from 180 a default step
    // down gives 200, and the next one changes nothing and returns FALSE. Content that fits gives
    // 0.
    const int nMaxOffset = std::max(0, m_nFullHeight - m_rect.Height());
    m_nScrollOffset = std::clamp(m_nScrollOffset + (bScrollUp ? -nStep : nStep), 0, nMaxOffset);
    RunScrollLayout(TRUE);
    return m_nScrollOffset != nOldOffset;
}

void CZUVIRibbonCategory::EnsureVisible(CZUVIBaseRibbonElement* pElement)
{
    if (m_rect.IsRectEmpty() || pElement == nullptr)
        return;
    const CRect rectElement = pElement->GetRect();
    // A placed element is brought in by exactly the missing distance: with its left edge at 5 and
    // the category's at 20, the scroll is 15 to the left.
    if (!rectElement.IsRectEmpty())
    {
        if (rectElement.left < m_rect.left)
            ScrollHorz(TRUE, m_rect.left - rectElement.left);
        else if (rectElement.right > m_rect.right)
            ScrollHorz(FALSE, rectElement.right - m_rect.right);
        return;
    }
    CZUVIRibbonPanel* pPanel = FindPanelWithElement(pElement);
    if (pPanel == nullptr)
        return;
    // The element is not laid out, so its panel is compared with the first and last panels on
    // screen to choose a direction.
    int nFirst = -1;
    int nLast = -1;
    for (int i = 0; i < GetPanelCount(); i++)
        if (!m_arPanels[size_t(i)]->GetRect().IsRectEmpty())
        {
            nFirst = nFirst < 0 ? i : nFirst;
            nLast = i;
        }
    const int nPanel = GetPanelIndex(pPanel);
    if (nPanel < nFirst)
        while (ScrollHorz(TRUE) && (pPanel->GetRect().IsRectEmpty() || pPanel->GetRect().left < m_rect.left))
            ;
    else if (nPanel > nLast)
        while (ScrollHorz(FALSE) && pPanel->GetRect().right > m_rect.right)
            ;
}

CZUVIBaseRibbonElement* CZUVIRibbonCategory::ScrollToFirstElement()
{
    // Passing the whole offset as the step brings it to exactly 0 in one layout.
    if (m_nScrollOffset > 0)
        ScrollHorz(TRUE, m_nScrollOffset);
    if (m_arPanels.empty())
        return nullptr;
    CZUVIRibbonPanel* pPanel = m_arPanels.front();
    // A collapsed panel shows its default button in place of its elements, so that button is what
    // can take the focus.
    if (pPanel->IsCollapsed())
        return &pPanel->GetDefaultButton();
    return pPanel->GetCount() > 0 ? pPanel->GetElement(0) : nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonCategory::ScrollToLastElement()
{
    // Each step lays the panels out again and updates the end button. If they reach 120 pixels
    // past the edge, three steps of 50 are needed before the button's rectangle is empty.
    while (!m_ScrollRight.GetRect().IsRectEmpty() && ScrollHorz(FALSE))
        ;
    if (m_arPanels.empty())
        return nullptr;
    CZUVIRibbonPanel* pPanel = m_arPanels.back();
    if (pPanel->IsCollapsed())
        return &pPanel->GetDefaultButton();
    return pPanel->GetCount() > 0 ? pPanel->GetElement(pPanel->GetCount() - 1) : nullptr;
}

// --- Images ---

CSize CZUVIRibbonCategory::GetImageSize(BOOL bIsLargeImage) const
{
    const CZUVIToolBarImages& images = bIsLargeImage ? m_LargeImages : m_SmallImages;
    if (images.GetCount() > 0)
        return images.GetImageSize();
    return ZUVIGlobalUtils.ScaleForDpi(bIsLargeImage ? CSize(32, 32) : CSize(16, 16));
}

// The grey strips are made on first use, as grey copies of the coloured ones.
CZUVIToolBarImages& CZUVIRibbonCategory::ImageStripFor(BOOL bIsLargeImage, BOOL bGrey)
{
    CZUVIToolBarImages& source = bIsLargeImage ? m_LargeImages : m_SmallImages;
    if (!bGrey)
        return source;
    CZUVIToolBarImages& grey = bIsLargeImage ? m_LargeImagesGrey : m_SmallImagesGrey;
    // A grey strip that already has images is used as it is, so it has to be emptied when the
    // coloured strip changes.
    if (grey.GetCount() == 0 && source.GetCount() > 0)
    {
        source.CopyTo(grey);
        grey.GrayImages(1.0, 0);
    }
    return grey;
}

BOOL CZUVIRibbonCategory::DrawElementImage(CDC* pDC, CRect rect, CZUVIBaseRibbonElement* pElement, BOOL bIsLargeImage,
                                           int nImageIndex, BOOL bCenter)
{
    const BOOL bDisabled = pElement->IsDisabled();
    CZUVIToolBarImages& strip = ImageStripFor(bIsLargeImage, GetBarOption() && bDisabled);
    // Returning before PrepareDrawImage leaves no drawing state open and tells the caller that
    // nothing was drawn.
    if (nImageIndex < 0 || nImageIndex >= strip.GetCount())
        return FALSE;

    CPoint ptImage = rect.TopLeft();
    if (bCenter)
    {
        const CSize sizeImage = GetImageSize(bIsLargeImage);
        // A 32 pixel image in a 40 pixel rectangle moves in by 4; one larger than the rectangle
        // starts at its top left corner, not outside it.
        ptImage.Offset(std::max(0L, (rect.Width() - sizeImage.cx) / 2),
                       std::max(0L, (rect.Height() - sizeImage.cy) / 2));
    }
    CZUVIImageDrawState state;
    strip.PrepareDrawImage(state);
    strip.DrawInternal(pDC, ptImage.x, ptImage.y, nImageIndex, FALSE, bDisabled, FALSE, FALSE, FALSE, 255);
    strip.EndDrawImage(state);
    return TRUE;
}

// --- Drawing and mouse ---

void CZUVIRibbonCategory::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonCategory(pDC, this, m_rect);
    {
        // Panels can reach under the scroll buttons or past the edges only while scrolling is in
        // use. The clip ends with this block, so that the buttons can be drawn over the full
        // height of the category.
        const BOOL bClip = !m_ScrollLeft.GetRect().IsRectEmpty() || !m_ScrollRight.GetRect().IsRectEmpty();
        CRect rectClip = m_rect;
        rectClip.top += CZUVIVisualManager::GetCurrentManager()->GetRibbonTabsSpacing();
        CZUVIClipSelector clip(*pDC);
        if (bClip)
            clip.Intersect(rectClip);
        for (CZUVIRibbonPanel* pPanel : m_arPanels)
            pPanel->OnDraw(pDC);
    }
    m_ScrollLeft.OnDraw(pDC);
    m_ScrollRight.OnDraw(pDC);
}

CZUVIBaseRibbonElement* CZUVIRibbonCategory::HitTest(CPoint point, BOOL bCheckPanelCaption) const
{
    // The scroll buttons lie over the panels and so must be tested first. The casts are needed
    // because a const method hands out a pointer that the caller may change.
    if (m_ScrollLeft.GetRect().PtInRect(point))
        return const_cast<CZUVIRibbonCategoryScroll*>(&m_ScrollLeft);
    if (m_ScrollRight.GetRect().PtInRect(point))
        return const_cast<CZUVIRibbonCategoryScroll*>(&m_ScrollRight);
    CZUVIRibbonPanel* pPanel = GetPanelFromPoint(point);
    return pPanel != nullptr ? pPanel->HitTest(point, bCheckPanelCaption) : nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonCategory::OnLButtonDown(CPoint point)
{
    for (CZUVIRibbonCategoryScroll* pScroll : {&m_ScrollLeft, &m_ScrollRight})
        if (pScroll->GetRect().PtInRect(point))
        {
            pScroll->OnAutoRepeat();
            // The scroll just made may have reached the end and removed the button; the null
            // return then keeps the caller from holding on to it.
            return pScroll->GetRect().PtInRect(point) ? pScroll : nullptr;
        }
    CZUVIRibbonPanel* pPanel = GetPanelFromPoint(point);
    if (pPanel == nullptr)
        return nullptr;
    m_bMouseIsPressed = TRUE;
    return pPanel->MouseButtonDown(point);
}

void CZUVIRibbonCategory::OnLButtonUp(CPoint point)
{
    m_ScrollLeft.SetHighlighted(FALSE);
    m_ScrollRight.SetHighlighted(FALSE);
    if (CZUVIRibbonPanel* pPanel = GetPanelFromPoint(point))
    {
        pPanel->MouseButtonUp(point);
        m_bMouseIsPressed = FALSE;
    }
}

CZUVIBaseRibbonElement* CZUVIRibbonCategory::OnMouseMove(CPoint point)
{
    m_ScrollLeft.OnMouseMove(point);
    m_ScrollRight.OnMouseMove(point);
    // While a scroll button is hot, the panels beneath it do not react to the mouse.
    if (m_ScrollLeft.IsHighlighted() || m_ScrollRight.IsHighlighted())
        return nullptr;
    CZUVIRibbonPanel* pHot = nullptr;
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        if (pPanel->IsHighlighted())
            pHot = pPanel;
    HighlightPanel(pHot, point);
    return nullptr;
}

CZUVIRibbonPanel* CZUVIRibbonCategory::HighlightPanel(CZUVIRibbonPanel* pHLPanel, CPoint point)
{
    CZUVIRibbonPanel* pPanel = GetPanelFromPoint(point);
    if (pPanel == pHLPanel)
    {
        // The hot panel still follows the mouse from element to element.
        if (pPanel != nullptr)
            pPanel->Highlight(TRUE, point);
        return pPanel;
    }
    // The old panel loses its highlight before the new one gains it, so two panels are not hot
    // together, even for a moment.
    if (pHLPanel != nullptr)
        pHLPanel->Highlight(FALSE, point);
    if (pPanel != nullptr)
        pPanel->Highlight(TRUE, point);
    // UpdateWindow paints the areas already marked as invalid now, so the highlight does not lag
    // behind the mouse.
    CWnd* pWnd = m_pParentMenuBar != nullptr ? static_cast<CWnd*>(m_pParentMenuBar) : m_pParentRibbonBar;
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pWnd->UpdateWindow();
    return pPanel;
}

void CZUVIRibbonCategory::ResetPanelState()
{
    m_bMouseIsPressed = FALSE;
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->ResetHotState();
}

// The tab window's painting: the strip, its tabs and the page frame, all through the theme, into a
// memory DC; only the tabs that meet the paint's clip box are drawn.

#include "uilib/frames/tabs/ZUVITabWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <optional>

// Paints the tab strip, its tabs and the frame round the page. WM_PAINT and print requests both
// build a memory DC, set m_rectCurrClip and hand over to DrawTabs, which reads that member to skip
// tabs outside it, so it must be set first. DrawTabs works from back to front: background, border,
// inactive tabs, active tab, then scroll button areas, resize handle and badges. The small tab
// helpers turn a tab pointer into its index and leave the actual drawing to the current theme.
void CZUVITabWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(dc, rectClient);
    CDC& paint = memDC.GetDC();
    paint.GetClipBox(m_rectCurrClip);
    // An empty clip box would fail the intersection test for every inactive tab, so the whole
    // client area stands in for it.
    if (m_rectCurrClip.IsRectEmpty())
        m_rectCurrClip = rectClient;
    DrawTabs(&paint);
}

void CZUVITabWnd::OnPrintClient(CDC* pDC, UINT nFlags)
{
    if ((nFlags & PRF_CLIENT) == 0)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(*pDC, rectClient);
    // A print request has no update region to honour, so the whole client area counts as needing
    // paint.
    m_rectCurrClip = rectClient;
    DrawTabs(&memDC.GetDC());
}

void CZUVITabWnd::DrawTabs(CDC* pDC)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    COLORREF clrDark = 0;
    COLORREF clrBlack = 0;
    COLORREF clrHighlight = 0;
    COLORREF clrFace = 0;
    COLORREF clrDarkShadow = 0;
    COLORREF clrLight = 0;
    // Both brushes start as null, and the code below tests pFaceBrush before using it, so a theme
    // may leave it unset.
    CBrush* pFaceBrush = nullptr;
    CBrush* pBlackBrush = nullptr;
    pTheme->GetTabFrameColors(this, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight, pFaceBrush,
                              pBlackBrush);
    CPen penDark(PS_SOLID, 1, clrDark);
    CPen penBlack(PS_SOLID, 1, clrBlack);
    CPen penHighlight(PS_SOLID, 1, clrHighlight);

    CRect rectClient;
    GetClientRect(rectClient);
    // The background and frame stop at the resize handle, which is filled separately near the end:
    // mode 1 has it on the right, mode 2 at the bottom.
    if (m_nResizeMode == 1)
        rectClient.right = m_rectResize.left;
    else if (m_nResizeMode == 2)
        rectClient.bottom = m_rectResize.top;
    // The strip grows by the indicator height on the page side. With tabs on top, an area ending
    // at 30 and an indicator of 6, it ends at 36.
    CRect rectStrip = m_rectTabsArea;
    const int nIndicator = GetIndicatorHeight();
    if (m_location == LOCATION_TOP)
        rectStrip.bottom += nIndicator;
    else
        rectStrip.top -= nIndicator;

    // The theme is asked first; only if it declines is the face brush used, and then over the
    // whole client rectangle, not just the strip. With m_bThemeFrame set, that fallback is limited
    // to styles 8, 9 and 10.
    if (!pTheme->OnFillTabStripWithTabColor(pDC, rectStrip, this) &&
        (!m_bThemeFrame || m_bStyle8 || m_bStyle9 || m_bStyle10) && pFaceBrush != nullptr)
        pDC->FillRect(rectClient, pFaceBrush);
    pTheme->OnEraseTabsArea(pDC, rectStrip, this);

    const int nBorder = GetTabBorderSize();
    if (!m_bStyle8 && !m_bStyle9 && !m_bStyle10 && nBorder > 0)
    {
        CRect rectFrame = rectClient;
        if (m_location == LOCATION_TOP)
            rectFrame.top = m_rectTabsArea.bottom;
        else
            rectFrame.bottom = m_rectTabsArea.top;
        if (IsDrawFrame() && GetTabsHeight() > 0)
            pTheme->OnDrawTabWndBorder(pDC, this, rectFrame, clrDark, &penDark);
        else
            pDC->Draw3dRect(rectFrame, clrHighlight, clrDark);
    }

    CZUVIFontSelector font(*pDC, GetTabFont());
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    // Held in an optional so the clip can be dropped before the function ends, while the font and
    // background mode stay selected. A strip under 6 pixels in either direction gets no clip.
    std::optional<CZUVIClipSelector> stripClip;
    if (m_rectTabsArea.Width() >= 6 && m_rectTabsArea.Height() >= 6)
    {
        CRect rectClip = rectStrip;
        rectClip.InflateRect(1, nBorder);
        stripClip.emplace(*pDC);
        stripClip->SelectRect(rectClip);
    }

    const std::vector<int> order = LayoutOrder();
    // Walking the layout order backwards lets earlier tabs paint over later ones where they
    // overlap. The active tab is left out here and drawn last, on top; style 9 draws it in this
    // loop instead.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        const int i = *it;
        CZUVITabInfo* pTab = m_arTabs[size_t(i)].get();
        if (!pTab->m_bVisible || (i == m_iActiveTab && !m_bStyle9) || pTab->m_rect.IsRectEmpty())
            continue;
        // Holds the index of the tab being drawn while the drawing calls run, and goes back to -1
        // after the last tab.
        m_iCurTab = i;
        const BOOL bSelected = pTab->m_bSelected && IsTabSelected(i);
        if (m_bStyle9)
        {
            DrawTabIndicator(pDC, pTab, bSelected || i == m_iActiveTab);
            continue;
        }
        CRect rectTest;
        if (!rectTest.IntersectRect(pTab->m_rect, m_rectCurrClip))
            continue;
        // In styles 4, 5 and 6or7, tabs before m_nFirstVisibleTab are skipped unless
        // m_bScrollKeepsShape is set; flat tabs are not subject to this.
        if (m_bFlat)
            DrawFlatTab(pDC, pTab, bSelected);
        else if (!((m_bStyle4 || m_bStyle5 || m_bStyle6or7) && !m_bScrollKeepsShape && i < m_nFirstVisibleTab))
            DrawTab(pDC, pTab, bSelected);
    }

    if (CZUVITabInfo* pActive = TabAt(m_iActiveTab);
        pActive != nullptr && pActive->m_bVisible && !m_bStyle9 && !pActive->m_rect.IsRectEmpty())
    {
        m_iCurTab = m_iActiveTab;
        if (m_bFlat)
        {
            // A valid font in m_hFont takes precedence over the bold one, as does a missing bold
            // font; GetObjectType confirms that the handle really is a font.
            const BOOL bCustomFont = m_hFont != nullptr && ::GetObjectType(m_hFont) == OBJ_FONT;
            CZUVIFontSelector bold(*pDC, bCustomFont || m_fntTabsBold.GetSafeHandle() == nullptr ? GetTabFont()
                                                                                                 : &m_fntTabsBold);
            DrawFlatTab(pDC, pActive, TRUE);
            // COLORREF(-1) means no colour is set: the window's active colour comes first, then
            // the tab's own, then the theme's.
            COLORREF clrLine = m_clrActiveTabBk != COLORREF(-1) ? m_clrActiveTabBk : GetTabBkColor(m_iActiveTab);
            if (clrLine == COLORREF(-1))
                clrLine = pTheme->GetActiveTabBkColor(this);
            CPen penLine(PS_SOLID, 1, clrLine);
            CZUVIPenSelector pen(*pDC, &penLine);
            // A rectangle's bottom lies outside it, so an area ending at 30 has its last row at
            // 29. The line is drawn in the active tab's background colour along the edge facing
            // the page, and stops at the splitter if there is one.
            const int y = m_location == LOCATION_TOP ? m_rectTabsArea.bottom - 1 : m_rectTabsArea.top;
            const int nLeft = std::max(pActive->m_rect.left, m_rectTabsArea.left + 1);
            const int nRight = m_rectTabSplitter.IsRectEmpty()
                                   ? pActive->m_rect.right
                                   : std::min(pActive->m_rect.right, m_rectTabSplitter.left);
            pDC->MoveTo(nLeft, y);
            pDC->LineTo(nRight, y);
        }
        else
        {
            // Among MDI tabs, only the active group shows its active tab in bold.
            const BOOL bBold = m_bBoldActiveTab && (!m_bIsMDITab || m_bActiveMDIGroup);
            CZUVIFontSelector bold(*pDC, bBold ? &ZUVIGlobalData.boldFont : GetTabFont());
            DrawTab(pDC, pActive, TRUE);
        }
    }
    m_iCurTab = -1;

    if (m_bStyle10 && TabAt(m_iActiveTab) != nullptr && m_arTabs[size_t(m_iActiveTab)]->m_bVisible)
    {
        const CZUVITabInfo& active = *m_arTabs[size_t(m_iActiveTab)];
        const int nHeight = ZUVIGlobalUtils.ScaleForDpi(6);
        CRect rectLine = active.m_rect;
        // INT_MAX means no separate position; any other value moves the bar there and keeps the
        // tab's width.
        if (m_nIndicatorPos != INT_MAX)
            rectLine.OffsetRect(m_nIndicatorPos - rectLine.left, 0);
        // Without an image or close button the bar shrinks to the label: a tab 120 wide with a
        // label of 80 loses 20 on each side.
        if (!HasTabImage(m_iActiveTab) && active.m_rectClose.IsRectEmpty())
        {
            const int nLabel = pDC->GetTextExtent(active.m_strText).cx;
            if (nLabel < rectLine.Width())
                rectLine.DeflateRect((rectLine.Width() - nLabel) / 2, 0);
        }
        if (m_location == LOCATION_TOP)
        {
            rectLine.top = m_rectTabsArea.bottom;
            rectLine.bottom = rectLine.top + nHeight;
        }
        else
        {
            rectLine.bottom = m_rectTabsArea.top;
            rectLine.top = rectLine.bottom - nHeight;
        }
        pTheme->OnFillTabArea(pDC, this, rectLine);
    }

    // The strip clip must go first, or it would also confine the scroll areas, resize handle and
    // badges drawn below.
    stripClip.reset();
    for (const CRect& rectArea : ScrollButtonAreas())
        pTheme->OnDrawTabScrollArea(pDC, this, rectArea);
    if (m_bFlat && m_nTabsHorzOffset > 0)
    {
        CZUVIPenSelector pen(*pDC, &penDark);
        pDC->MoveTo(m_rectTabsArea.left, m_rectTabsArea.top);
        pDC->LineTo(m_rectTabsArea.left, m_rectTabsArea.bottom);
    }
    if (!m_rectResize.IsRectEmpty())
        pDC->FillRect(m_rectResize, pFaceBrush != nullptr ? pFaceBrush : &ZUVIGlobalData.barFaceBrush);
    for (int i = 0; i < GetTabsNum(); ++i)
        OnDrawTabBadge(pDC, i, m_arTabs[size_t(i)]->m_rect);
}

void CZUVITabWnd::DrawTab(CDC* pDC, CZUVITabInfo* pTab, BOOL bActive)
{
    // The theme takes an index, so the pointer is looked up. The tab must belong to m_arTabs;
    // otherwise the result equals the array's size.
    const int nTab =
        int(std::find_if(m_arTabs.begin(), m_arTabs.end(), [pTab](const auto& p) { return p.get() == pTab; }) -
            m_arTabs.begin());
    CZUVIVisualManager::GetCurrentManager()->OnDrawTab(pDC, pTab->m_rect, nTab, bActive, this);
}

void CZUVITabWnd::DrawFlatTab(CDC* pDC, CZUVITabInfo* pTab, BOOL bActive)
{
    const BOOL bSelected = pTab->m_bSelected && !bActive;
    // The selector is declared before the draw call so that the colour is still in force while the
    // theme draws the tab.
    CZUVITextColorSelector text(*pDC);
    if (bSelected)
        text.Set(GetActiveTabTextColor());
    DrawTab(pDC, pTab, bActive || bSelected);
}

void CZUVITabWnd::DrawTabIndicator(CDC* pDC, CZUVITabInfo* pTab, BOOL bActive)
{
    const int nTab =
        int(std::find_if(m_arTabs.begin(), m_arTabs.end(), [pTab](const auto& p) { return p.get() == pTab; }) -
            m_arTabs.begin());
    CRect rectCell = pTab->m_rect;
    const int nSide = std::min(rectCell.Width(), rectCell.Height());
    const CPoint ptCentre = rectCell.CenterPoint();
    // The right and bottom edges are the left and top plus the full side, so an odd side loses no
    // pixel to halving. A cell of 31 by 20 at the origin gives a square from 5 to 25 across, then
    // 7 to 23 after the deflation.
    rectCell = CRect(ptCentre.x - nSide / 2, ptCentre.y - nSide / 2, ptCentre.x - nSide / 2 + nSide,
                     ptCentre.y - nSide / 2 + nSide);
    rectCell.DeflateRect(2, 2);
    CZUVIVisualManager::GetCurrentManager()->OnDrawTabIndicator(pDC, this, 0, rectCell, nTab, bActive,
                                                                nTab == m_iHighlighted);
}

// Buttons that adjoin share one area; buttons at both ends of the strip (style 4) get one each, so
// that the area never covers the tabs between them.
std::vector<CRect> CZUVITabWnd::ScrollButtonAreas() const
{
    std::vector<CRect> rects;
    for (HWND hButton : m_lstButtons)
    {
        if (!::IsWindowVisible(hButton))
            continue;
        CRect rectButton;
        ::GetWindowRect(hButton, rectButton);
        // GetWindowRect reports screen coordinates, while the painting code works in client ones.
        ScreenToClient(rectButton);
        rects.push_back(rectButton);
    }
    // The merge below compares each button only with the last area, so it relies on the order from
    // left to right.
    std::sort(rects.begin(), rects.end(), [](const CRect& a, const CRect& b) { return a.left < b.left; });
    std::vector<CRect> areas;
    for (const CRect& rect : rects)
    {
        // A gap of one pixel still counts as adjoining: after an area ending at 40, a button
        // starting at 41 joins it and one at 42 starts a new area.
        if (!areas.empty() && rect.left <= areas.back().right + 1)
            areas.back().UnionRect(areas.back(), rect);
        else
            areas.push_back(rect);
    }
    return areas;
}

// The tab window's geometry: the tab height, the strip, the buttons and the page area, every tab
// rectangle with its close button, scrolling and hit testing.

#include "uilib/frames/tabs/ZUVITabWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace tab_wnd_layout
{
// The inner margin of a label (P) and the gap beside an image (G), before DPI scaling.
constexpr int kMargin = 4;
constexpr int kGap = 4;
// Width of the resize bar of MDI tab groups.
constexpr int kResizeBarWidth = 6;
// Pixels per scroll click when no step is set.
constexpr int kDefaultScrollStep = 20;

int Margin()
{
    return ZUVIGlobalUtils.ScaleForDpi(kMargin);
}

int Gap()
{
    return ZUVIGlobalUtils.ScaleForDpi(kGap);
}

// Measures against the screen's device context, so it works before the tab window exists. The
// selector is declared after the context and is therefore destroyed while the context is still
// there.
int TextHeightOf(CFont& font)
{
    CWindowDC dc(nullptr);
    CZUVIFontSelector select(dc, &font);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    return int(tm.tmHeight);
}
}  // namespace tab_wnd_layout

// --- heights ---

int CZUVITabWnd::GetIndicatorHeight() const
{
    // Without visible tabs nothing is reserved; otherwise RecalcLayout leaves this height between
    // the strip and the page.
    if (GetVisibleTabsNum() == 0)
        return 0;
    return GetExtraHeight();
}

int CZUVITabWnd::GetExtraHeight() const
{
    if (m_bStyle8)
        return ZUVIGlobalData.textHeight;
    return m_bStyle10 ? ZUVIGlobalUtils.ScaleForDpi(6) : 0;
}

// Most styles derive the strip's height from the font, but a flat strip without a font of its own
// goes the other way: the height is fixed first and the font is made to fit it.
void CZUVITabWnd::RecalcTabsHeight()
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const int nExtra = pTheme->GetTabActiveExtraHeight(this);
    // The handle is not owned by this check's result: GetObjectType confirms that it still names a
    // font before it is treated as a custom one.
    const BOOL bCustomFont = m_hFont != nullptr && ::GetObjectType(m_hFont) == OBJ_FONT;
    if (m_bStyle9)
    {
        m_nTabsHeight = ZUVIGlobalData.textHeight + 2 * ZUVIGlobalData.textMargin;
        return;
    }
    if (m_bFlat && !bCustomFont)
    {
        const int nHalfMargin = tab_wnd_layout::Margin() / 2;
        // The strip is as high as a horizontal scroll bar plus half a margin. With a bar of 17, a
        // half margin of 2 and no extra from the theme this gives 19, which leaves 17 for the
        // text.
        m_nTabsHeight = nHalfMargin + ::GetSystemMetrics(SM_CYHSCROLL) + nExtra;
        LOGFONT lf = {};
        ZUVIGlobalData.regularFont.GetLogFont(&lf);
        lf.lfQuality = CLEARTYPE_QUALITY;
        for (;;)
        {
            // The old font has to be deleted before the CFont object can take a new one.
            m_fntTabs.DeleteObject();
            m_fntTabs.CreateFontIndirect(&lf);
            if (lf.lfHeight == 0 || tab_wnd_layout::TextHeightOf(m_fntTabs) + nHalfMargin <= m_nTabsHeight)
                break;
            // Moves one unit closer to zero each round, whichever sign the height has: -13 becomes
            // -12. At zero the loop ends, since zero asks for a default size and cannot be
            // reduced.
            lf.lfHeight += lf.lfHeight < 0 ? 1 : -1;
        }
        // The bold font is made from the height found for the regular one, so it follows the loop.
        lf.lfWeight = FW_BOLD;
        m_fntTabsBold.DeleteObject();
        m_fntTabsBold.CreateFontIndirect(&lf);
        return;
    }
    int nMargin = 0;
    const int nTextHeight = GetTextHeight(nMargin);
    const int nImageHeight = m_sizeImage.cy > 0 ? m_sizeImage.cy + 7 : 0;
    if (m_bStyle5 || m_bStyle8)
    {
        m_nTabsHeight = std::max(nImageHeight, nExtra + nTextHeight - nMargin + 6);
        return;
    }
    // The base writes m_nTabsHeight, so the theme's extra can only be added afterwards.
    CZUVIBaseTabWnd::RecalcTabsHeight();
    m_nTabsHeight += nExtra;
}

// --- the strip, the buttons and the page area ---

int CZUVITabWnd::ButtonSize() const
{
    const int nTabsHeight = GetTabsHeight();
    // Tall buttons are a third wider than the strip is high: 24 gives 32.
    if (m_bTallButtons)
        return nTabsHeight * 4 / 3;
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    int nSize = CZUVIVisualManager::GetCurrentManager()->GetButtonExtraSize().cx + 4 + sizeGlyph.cx;
    // Outside flat strips the button must leave 4 pixels of the strip's height: a glyph of 9 with
    // 6 from the theme gives 19, then 21, but a strip of 22 limits it to 18.
    if (!m_bFlat)
        nSize = std::min(nTabsHeight - 4, nSize + 2);
    return nSize;
}

// Expects m_rectTabsArea to be already reduced by nRoom, because the buttons go into the room that
// RecalcLayout has left beside it. Buttons are told apart by their place in m_lstButtons as well
// as by handle.
void CZUVITabWnd::PlaceButtons(int nButtonSize, int nRoom, BOOL bStripHidden)
{
    const int nTabsHeight = GetTabsHeight();
    const int nBorder = GetTabBorderSize();
    CRect rectClient;
    GetClientRect(rectClient);
    int x = m_bFlat ? rectClient.left + nBorder + 1 : m_rectTabsArea.right + 1;
    const int nHeight = m_bFlat ? (m_bTallButtons ? m_rectTabsArea.Height() : nButtonSize)
                                : (m_bTallButtons ? nTabsHeight - 2 : nButtonSize);
    // Centres the button in the strip: 18 in a strip of 24 starts 3 pixels down. A tall button in
    // a flat strip fills it and starts at its top.
    const int y =
        m_bFlat && m_bTallButtons ? m_rectTabsArea.top : m_rectTabsArea.top + (m_rectTabsArea.Height() - nHeight) / 2;
    const BOOL bOverlapped = (m_bStyle4 || m_bStyle5 || m_bStyle6or7) && !m_bTabsMenu;
    const BOOL bTabCloseButtons = HasTabCloseButtons();
    for (size_t i = 0; i < m_lstButtons.size(); ++i)
    {
        CWnd* pButton = CWnd::FromHandle(m_lstButtons[i]);
        const BOOL bClose = pButton->GetSafeHwnd() == m_btnClose.GetSafeHwnd();
        BOOL bHide = bStripHidden || !m_bShowButtons || nRoom == 0;
        // The strip's own close button is dropped when it is switched off or when the tabs carry
        // their own. RecalcLayout counts buttons by the same conditions, so both have to change
        // together.
        bHide = bHide || (bClose && (!m_bCloseBtn || bTabCloseButtons));
        // The menu of tabs replaces scrolling back, so the first button is not needed.
        bHide = bHide || (i == 0 && m_bTabsMenu);
        if (bHide)
        {
            // A button is put away by giving it no size; its visible state is left alone, which
            // UpdateScrollPosition changes when scroll buttons hide themselves.
            pButton->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        else if (i == 0 && bOverlapped)
        {
            // In overlapping styles the first button stands to the left of the tabs, in the gap
            // made by moving the strip's left edge in by nButtonSize.
            pButton->SetWindowPos(nullptr, m_rectTabsArea.left - nButtonSize - 1, y, nButtonSize, nHeight,
                                  SWP_NOZORDER | SWP_NOACTIVATE);
        }
        else
        {
            pButton->SetWindowPos(nullptr, x, y, nButtonSize, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
            // The 3 pixels between buttons are part of the nRoom calculation too.
            x += nButtonSize + 3;
        }
        pButton->Invalidate();
        pButton->UpdateWindow();
    }
}

// Cuts the client area up in a fixed order: resize bar, strip, buttons, page area, then the pages,
// the shared scroll bar and the tabs. Each step reads rectangles set by the ones before it, so the
// order cannot be changed freely.
void CZUVITabWnd::RecalcLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const int nIndicator = GetIndicatorHeight();
    const int nTabsHeight = GetTabsHeight();
    const int nBorder = GetTabBorderSize();
    const int nVisible = GetVisibleTabsNum();
    const BOOL bStripHidden = (m_bHideSingleTab && nVisible < 2) || (m_bHideNoTabs && nVisible == 0);

    CRect rectClient;
    GetClientRect(rectClient);
    const int nResize = ZUVIGlobalUtils.ScaleForDpi(tab_wnd_layout::kResizeBarWidth);
    m_rectResize.SetRectEmpty();
    if (m_nResizeMode == 1)
    {
        // With a client area ending at 300 and a bar setting of 6, the bar covers 295 to 300 and
        // the rest of the layout ends at 294.
        m_rectResize = CRect(rectClient.right - nResize + 1, rectClient.top, rectClient.right, rectClient.bottom);
        rectClient.right -= nResize;
    }
    else if (m_nResizeMode == 2)
    {
        m_rectResize = CRect(rectClient.left, rectClient.bottom - nResize + 1, rectClient.right, rectClient.bottom);
        rectClient.bottom -= nResize;
    }

    const int nPadding = CZUVIVisualManager::GetCurrentManager()->GetTabHorzPadding(this);
    m_rectTabsArea = rectClient;
    m_rectTabsArea.DeflateRect(nPadding, 0);

    int nButtonSize = 0;
    int nRoom = 0;
    if (m_bScroll)
    {
        nButtonSize = ButtonSize();
        int nButtons = int(m_lstButtons.size());
        // Counts only the buttons that PlaceButtons will show: the close button and, with the menu
        // of tabs, the first one may drop out.
        if (nButtons > 0 && (!m_bCloseBtn || HasTabCloseButtons()))
            --nButtons;
        if (nButtons > 0 && m_bTabsMenu)
            --nButtons;
        // Three buttons of 18 need 3 * (18 + 3) = 63 pixels. A result of 0 also tells PlaceButtons
        // to put all of them away.
        nRoom = bStripHidden || !m_bShowButtons ? 0 : nButtons * (nButtonSize + 3);
    }

    if (m_bFlat)
    {
        if (m_location == LOCATION_TOP)
        {
            m_rectTabsArea.top = rectClient.top + (nBorder > 1 ? nBorder - 1 : 0);
            m_rectTabsArea.bottom = m_rectTabsArea.top + nTabsHeight;
        }
        else
        {
            m_rectTabsArea.bottom = rectClient.bottom - (nBorder > 1 ? nBorder - 1 : 0);
            m_rectTabsArea.top = m_rectTabsArea.bottom - nTabsHeight;
        }
        m_rectTabsArea.right -= 1;
        m_rectTabsArea.left = rectClient.left + nRoom + 1;
        // If the buttons leave no width for tabs, the strip takes the whole width again.
        if (m_rectTabsArea.left >= m_rectTabsArea.right)
        {
            m_rectTabsArea.left = rectClient.left + (nBorder > 0 ? nBorder + 1 : 0);
            m_rectTabsArea.right = rectClient.right - (nBorder > 0 ? nBorder + 1 : 0);
        }
        // A window too low for strip and border gets no strip at all, and hit testing then finds
        // no tab.
        if (rectClient.Height() < nTabsHeight + nBorder)
            m_rectTabsArea.SetRectEmpty();
    }
    else
    {
        if (m_location == LOCATION_TOP)
            m_rectTabsArea.bottom = m_rectTabsArea.top + nTabsHeight;
        else
            m_rectTabsArea.top = m_rectTabsArea.bottom - nTabsHeight;
        if (m_bScroll)
        {
            m_rectTabsArea.right -= nRoom;
            if ((m_bStyle4 || m_bStyle5 || m_bStyle6or7) && !m_bTabsMenu && nRoom > 0)
                m_rectTabsArea.left += nButtonSize;
        }
    }
    if (m_bScroll)
        PlaceButtons(nButtonSize, nRoom, bStripHidden);

    m_rectWndArea = rectClient;
    // Leaves the width of a vertical scroll bar free at the right end. It is taken before
    // RecalcSharedScrollBar shortens the strip, and the splitter drag measures from it as well.
    m_nScrollBarRight = m_rectTabsArea.right - ::GetSystemMetrics(SM_CXVSCROLL);
    if (nBorder > 0)
        m_rectWndArea.DeflateRect(nBorder + 1, nBorder + 1);
    if (m_bFlat)
    {
        if (m_location == LOCATION_TOP)
            m_rectWndArea.top = m_rectTabsArea.bottom + (nBorder == 0 ? 1 : 0);
        else
            m_rectWndArea.bottom = m_rectTabsArea.top - (nBorder == 0 ? 1 : 0);
    }
    else if (m_location == LOCATION_TOP)
    {
        m_rectWndArea.top = m_rectTabsArea.bottom + nBorder + nIndicator;
    }
    else
    {
        m_rectWndArea.bottom = m_rectTabsArea.top - nBorder - nIndicator;
    }
    // In a window lower than the strip the page's top falls below its bottom; swapping them keeps
    // the height passed to the pages from being negative.
    m_rectWndArea.NormalizeRect();

    if (m_bResizePageWindows)
    {
        // Every visible tab's page gets the new size, not only the active one, so the pages behind
        // are ready when they are activated.
        for (const auto& pTab : m_arTabs)
        {
            if (pTab->m_bVisible && pTab->m_pWnd != nullptr && pTab->m_pWnd->GetSafeHwnd() != nullptr)
                pTab->m_pWnd->SetWindowPos(nullptr, m_rectWndArea.left, m_rectWndArea.top, m_rectWndArea.Width(),
                                           m_rectWndArea.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    RecalcSharedScrollBar();
    RecalcTabRects();
    // Relies on the m_bTabsHidden that the call above has just set. Once all tabs fit, the kept
    // indices are dropped and the rectangles are worked out again without them; MDI tab groups
    // keep theirs.
    if (!m_bTabsHidden && !m_arTabIndices.empty() && int(m_arTabIndices.size()) == GetTabsNum() && !m_bIsMDITab)
    {
        m_arTabIndices.clear();
        RecalcTabRects();
    }
    UpdateScrollPosition();
    // Windows that place their own page (property sheets, tasks panes) do it here.
    OnActivateTabPage(m_iActiveTab);
    Invalidate();
    UpdateWindow();
}

// --- tab rectangles ---

void CZUVITabWnd::RecalcTabRects()
{
    // Works in passes: first each tab gets the width it wants, then a strip that cannot scroll is
    // shrunk to fit, then the close buttons are placed, and style 9 is centred at the end. The
    // flag and the total are rebuilt from zero on each call.
    m_bTabsHidden = FALSE;
    m_nTabsTotalWidth = 0;
    for (auto& pTab : m_arTabs)
    {
        // All rectangles are emptied before the early returns, so a strip that shows nothing
        // leaves no old areas to be hit.
        pTab->m_rect.SetRectEmpty();
        pTab->m_rectClose.SetRectEmpty();
    }
    const int nVisible = GetVisibleTabsNum();
    if (nVisible == 0 || GetTabsHeight() == 0 || GetSafeHwnd() == nullptr)
        return;
    if (m_bHideSingleTab && nVisible <= 1)
    {
        for (auto& pTab : m_arTabs)
            SetTabToolRect(*pTab, CRect());
        return;
    }

    CClientDC dc(this);
    CZUVIFontSelector font(dc, GetTabFont());
    const int P = tab_wnd_layout::Margin();
    const int G = tab_wnd_layout::Gap();
    const int H = m_rectTabsArea.Height();
    const int T = m_nTabsHeight;
    const int N = IsNewTabEnabled() ? H - 2 * G : 0;
    // M is the close button mode that really applies: style 9 has no such buttons, and flat strips
    // turn modes 2 and 3 into 1, the active tab only.
    const int M = m_bStyle9                                                                 ? 0
                  : (m_bFlat && (m_nTabCloseButtonMode == 2 || m_nTabCloseButtonMode == 3)) ? 1
                                                                                            : m_nTabCloseButtonMode;
    const BOOL bOverlapped = m_bStyle4 || m_bStyle5 || m_bStyle6or7;
    const std::vector<int> order = LayoutOrder();
    const CFont* pBold = &ZUVIGlobalData.boldFont;
    const BOOL bCustomFont = m_hFont != nullptr && ::GetObjectType(m_hFont) == OBJ_FONT;

    auto labelWidth = [&](const CZUVITabInfo& tab, BOOL bActive)
    {
        if (tab.m_bIconOnly)
            return 0;
        CString label = tab.m_strText;
        if (m_bLabelsUpperCase)
            label.MakeUpper();
        // The label must be measured in the font it will have. Styles 4 and 5 measure all tabs in
        // bold, so their widths do not depend on which tab is active.
        const BOOL bBold = m_bBoldActiveTab && (m_bStyle4 || m_bStyle5 || bActive) && !bCustomFont && !m_bLargeFont;
        CZUVIFontSelector boldFont(dc, bBold ? const_cast<CFont*>(pBold) : GetTabFont());
        return int(dc.GetTextExtent(label).cx);
    };
    auto imageWidth = [&](int nTab) { return HasTabImage(nTab) ? m_sizeImage.cx : 0; };
    // The number of pixels by which neighbours cover each other: with T and H 24 and G 4 it is 24
    // - 8 - 1 = 15 for style 6or7 and 24 - 4 - 1 = 19 for styles 4 and 5.
    int nOverlap = 0;
    if (m_bStyle6or7)
        nOverlap = T - 2 * G - 1;
    else if (m_bStyle4 || m_bStyle5)
        nOverlap = H - G - 1;

    // Scrolling is only this shift of the start; tabs scrolled out get positions left of the
    // strip.
    int x = m_rectTabsArea.left - m_nTabsHorzOffset;
    BOOL bFirst = TRUE;
    for (size_t nPos = 0; nPos < order.size(); ++nPos)
    {
        const int i = order[nPos];
        CZUVITabInfo& tab = *m_arTabs[size_t(i)];
        SetCloseToolRect(tab, CRect());
        if (!tab.m_bVisible)
        {
            tab.m_nFullWidth = 0;
            SetTabToolRect(tab, CRect());
            continue;
        }
        const BOOL bActive = i == m_iActiveTab;
        int nWidth = 0;
        if (tab.m_bIsNewTab)
        {
            nWidth = tab.m_strText.IsEmpty() ? N : labelWidth(tab, FALSE) + 2 * G;
            if (m_bFlat)
                nWidth = std::max(nWidth, 20);
            if (m_bStyle6or7)
                nWidth += T;
            else if (m_bStyle4)
                nWidth += H + 2 * G;
            else if (m_bStyle5)
                nWidth += H + G;
        }
        else
        {
            // A label of 50 with P 4, an image of 16 and G 4 gives 50 + 8 + 16 + 4 = 78. Style 9
            // discards this sum and makes the tab a square.
            nWidth = labelWidth(tab, bActive) + 2 * P + imageWidth(i) + G;
            if (m_bStyle6or7)
                nWidth += T;
            else if (m_bStyle4)
                nWidth += H + 2 * G;
            else if (m_bStyle5)
                nWidth += H;
            else if (m_bStyle9)
                nWidth = H;
        }
        const BOOL bTrailingNewTab = tab.m_bIsNewTab && i == GetTabsNum() - 1;
        // Room for a close button is kept on the active tab in modes 1 and 2 and on each tab in
        // modes 3 and 4. With H 24 outside a flat strip the 78 above becomes 100.
        if (!bTrailingNewTab && (((M == 1 || M == 2) && bActive) || M == 3 || M == 4))
            nWidth += m_bFlat ? H + 2 : H - 2;
        // Saved before the limits apply, because the tip test and the shrinking pass need the
        // width the tab would like to have.
        tab.m_nFullWidth = nWidth;
        if (m_bScroll && m_nTabMaxWidth > 0)
            nWidth = std::min(nWidth, m_nTabMaxWidth);
        else if (m_nTabMinWidth > 0)
            nWidth = std::max(nWidth, m_nTabMinWidth);

        // Tabs are 2 pixels lower than the strip. At the top the tab is then moved down, so that
        // the free pixels lie on the outer side: 0 to 22 becomes 2 to 24.
        tab.m_rect = CRect(x, m_rectTabsArea.top, x + nWidth, m_rectTabsArea.bottom - 2);
        if (m_location == LOCATION_TOP)
            tab.m_rect.OffsetRect(0, 2);

        // With the menu of tabs a tab that does not fit is left out rather than cut, and N pixels
        // stay free for the new tab. The exception is an active tab in first place, which is cut
        // to the strip so that it still shows.
        if (m_bTabsMenu && !tab.m_bIsNewTab && tab.m_rect.right > m_rectTabsArea.right - N)
        {
            if (bActive && nPos == 0 && m_rectTabsArea.right - tab.m_rect.left >= nOverlap + 2 * P)
            {
                tab.m_rect.right = m_rectTabsArea.right;
            }
            else
            {
                tab.m_rect.SetRectEmpty();
                tab.m_nFullWidth = 0;
                m_bTabsHidden = TRUE;
            }
        }

        const BOOL bOutside = tab.m_rect.left < m_rectTabsArea.left || tab.m_rect.right > m_rectTabsArea.right;
        // A tip is wanted where asked for, and also where the label cannot be read in full because
        // the tab sticks out of the strip or was narrowed.
        const BOOL bWantTip = tab.m_bAlwaysShowToolTip || m_bToolTipByCallback || m_bStyle9 || bOutside ||
                              (m_bScroll && m_nTabMaxWidth > 0 && tab.m_rect.Width() < tab.m_nFullWidth);
        CRect rectTool = bWantTip ? tab.m_rect : CRect();
        if (bWantTip && bOverlapped && M >= 2)
            rectTool.left += tab.m_rect.Height();
        SetTabToolRect(tab, rectTool);

        // The position moves on even past a tab that was left out, so the ones after it do not
        // slide into its place.
        x += nWidth - nOverlap + 1;
        // The first tab covers no neighbour: widths of 100 and 80 with an overlap of 19 add up to
        // 101 + 62 = 163. UpdateScrollPosition gets the largest offset from this total.
        m_nTabsTotalWidth += nWidth + 1 - (bFirst ? 0 : nOverlap);
        bFirst = FALSE;
        // Flat tabs reach half a strip height into the next one, without moving its start. The
        // last tab's share is added to the total after the loop.
        if (m_bFlat)
            tab.m_rect.right += T / 2;
    }

    if (m_bScroll || x < m_rectTabsArea.right)
    {
        m_nTabsTotalWidth += T / 2;
    }
    else
    {
        // No room to scroll: every tab gets an equal share, and narrow tabs give theirs to the others.
        const int nRoomLeft = m_rectTabsArea.Width() - N;
        // A room of 300 for 4 tabs starts at 300 / 4 - 1 = 74 each.
        int nEqual = nRoomLeft / nVisible - 1;
        if (m_bStyle6or7)
            nEqual = std::max((nRoomLeft - T / 3) / nVisible, T / 2 + int(m_sizeImage.cx));
        int nSurplus = 0;
        int nCounted = 0;
        for (const auto& pTab : m_arTabs)
        {
            if (!pTab->m_bVisible)
                continue;
            // Tabs of 40, 60, 120 and 150 against a share of 74 leave 34 + 14 = 48 unused. The two
            // wide ones divide that and get 74 + 24 = 98 each.
            if (pTab->m_nFullWidth < nEqual)
                nSurplus += nEqual - pTab->m_nFullWidth;
            else
                ++nCounted;
        }
        if (nCounted > 0)
            nEqual += nSurplus / nCounted;
        int xShrunk = m_rectTabsArea.left;
        for (int i : order)
        {
            CZUVITabInfo& tab = *m_arTabs[size_t(i)];
            if (!tab.m_bVisible)
                continue;
            const int W = imageWidth(i);
            int nWidth = tab.m_bIsNewTab ? tab.m_nFullWidth : std::min(tab.m_nFullWidth, nEqual);
            // When the share does not even hold an image and its gap, the tabs split the strip
            // evenly and their wanted widths no longer count.
            if (nEqual < W + G)
                nWidth = (m_rectTabsArea.Width() + 2 * GetTabBorderSize()) / nVisible;
            if (!tab.m_bIsNewTab && (tab.m_strText.IsEmpty() || tab.m_bIconOnly))
                nWidth = W + 2 * P;
            if (m_bStyle6or7)
                nWidth += T / 2 - 1;
            tab.m_rect = CRect(xShrunk, m_rectTabsArea.top, xShrunk + nWidth, m_rectTabsArea.bottom - 2);
            if (!m_bFlat)
            {
                if (m_location == LOCATION_TOP)
                    tab.m_rect.OffsetRect(0, 2);
                const BOOL bWantTip = nWidth < tab.m_nFullWidth || tab.m_bAlwaysShowToolTip || m_bToolTipByCallback;
                SetTabToolRect(tab, bWantTip ? tab.m_rect : CRect());
            }
            xShrunk += nWidth - (m_bStyle6or7 ? T / 2 : 0) + (nSurplus > 0 ? 1 : 0);
        }
    }

    // Needs the final tab rectangles, so it follows the shrinking. In modes 2 and 3 the tab under
    // the mouse gets its button later, from UpdateTabButtons.
    if (HasTabCloseButtons())
    {
        for (int i = 0; i < GetTabsNum(); ++i)
        {
            if (m_arTabs[size_t(i)]->m_bVisible && (M == 4 || i == m_iActiveTab))
                RecalcCloseButtonRect(m_arTabs[size_t(i)].get());
        }
    }

    if (m_bStyle9 && m_nTabsTotalWidth < m_rectTabsArea.Width())
    {
        // Tabs with a total of 100 in a strip of 300 move 100 pixels to the right.
        const int nShift = (m_rectTabsArea.Width() - m_nTabsTotalWidth) / 2;
        for (auto& pTab : m_arTabs)
        {
            if (!pTab->m_bVisible)
                continue;
            pTab->m_rect.OffsetRect(nShift, 0);
            pTab->m_rect.DeflateRect(0, ZUVIGlobalData.textMargin);
            SetTabToolRect(*pTab, pTab->m_rect);
        }
    }
}

void CZUVITabWnd::RecalcCloseButtonRect(CZUVITabInfo* pTab)
{
    pTab->m_rectClose.SetRectEmpty();
    CRect rect = pTab->m_rect;
    // A tab has to be at least one and a half times as wide as high: at a height of 22 anything
    // under 33 pixels gets no button and keeps its label.
    if (rect.Width() < rect.Height() * 3 / 2 || pTab->m_bIsNewTab)
        return;
    if (m_bFlat && m_location == LOCATION_BOTTOM)
        rect.bottom += 1;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    const int nSize = sizeGlyph.cy + 6;
    const int nTab =
        int(std::find_if(m_arTabs.begin(), m_arTabs.end(), [pTab](const auto& p) { return p.get() == pTab; }) -
            m_arTabs.begin());
    const BOOL bOwnColor = pTheme->HasTabOwnColor(this, nTab);
    // Begins as a square at the tab's right end; the steps below reduce it to the glyph's size,
    // centre it and move it off the slanted edge.
    CRect rectClose(rect.right - rect.Height(), rect.top, rect.right, rect.bottom);
    if (bOwnColor)
    {
        const int nIn = std::max(3, rect.Height() / 6);
        if (m_location == LOCATION_TOP)
            rectClose.top += nIn;
        else
            rectClose.bottom -= nIn;
    }
    rectClose.DeflateRect(0, 1);
    // For a tab 22 high and a button of 15 the content height is 20, so the button moves down (20
    // - 15 + 2) / 2 = 3 pixels.
    const int nContent = bOwnColor ? nSize : rect.Height() - 2;
    rectClose.bottom = rectClose.top + nSize;
    rectClose.OffsetRect(-pTheme->GetTabExtraWidth(this), 0);
    if (nContent - nSize + 2 >= 0)
        rectClose.OffsetRect(0, (nContent - nSize + 2) / 2);
    if (m_bFlat || m_bStyle6or7)
        rectClose.OffsetRect(-m_nTabsHeight / 2, 0);
    const int nCentre = rectClose.CenterPoint().x;
    rectClose.left = nCentre - nSize / 2;
    rectClose.right = rectClose.left + nSize;
    // A button that would pass the strip's right end is dropped whole, since half of one could not
    // be clicked reliably.
    if (rectClose.right > m_rectTabsArea.right)
        rectClose.SetRectEmpty();
    pTab->m_rectClose = rectClose;
    SetCloseToolRect(*pTab, rectClose);
    if (!rectClose.IsRectEmpty())
    {
        CRect rectTool = pTab->m_rect;
        // The label's tip area stops short of the close button, so that the button can show its
        // own tip.
        rectTool.right = rectClose.left - 1;
        SetTabToolRect(*pTab, rectTool);
    }
}

// Narrows the rectangle to the part of the active tab that is free for its label, past the image
// on the left and before the close button on the right. In style 9 nothing is left, as those tabs
// show no label.
void CZUVITabWnd::AdjustTabTextRect(CRect& rect)
{
    if (m_bStyle9)
    {
        rect.SetRectEmpty();
        return;
    }
    const CZUVITabInfo* pActive = TabAt(m_iActiveTab);
    if (pActive != nullptr && HasTabImage(m_iActiveTab))
        rect.left += tab_wnd_layout::Gap() + m_sizeImage.cx;
    if (pActive != nullptr && !pActive->m_rectClose.IsRectEmpty())
        rect.right = pActive->m_rectClose.left - tab_wnd_layout::Margin();
    rect.DeflateRect(1, 2);
    // The label starts beyond the slanted left edge, whose width depends on the style.
    if (m_bFlat || m_bStyle6or7)
        rect.left += m_nTabsHeight / 2 - 2;
    else if (m_bStyle4 || m_bStyle5)
        rect.left += m_nTabsHeight;
}

// --- scrolling ---

int CZUVITabWnd::ClampScrollOffset(int nOffset) const
{
    nOffset = std::max(0, nOffset);
    // Overlapping strips have no upper limit here, since their scrolling is bounded by
    // m_nFirstVisibleTab. With a maximum of 320, an offset of 500 becomes 320 in the other styles
    // and stays 500 in these.
    if (!(m_bStyle4 || m_bStyle5 || m_bStyle6or7))
        nOffset = std::min(nOffset, m_nTabsHorzOffsetMax);
    return nOffset;
}

// The offset that scrolls an overlapping strip so that the tab shows first.
int CZUVITabWnd::OverlappedOffsetOf(int nFirst) const
{
    // Adds up the tabs before nFirst, each less the overlap: widths of 100 and 80 with H 24 and G
    // 4 give 81 + 61 = 142 for nFirst 2. The widths come from m_rect, so the tabs must have been
    // laid out, and nFirst may not exceed their number.
    const int H = m_rectTabsArea.Height();
    const int G = tab_wnd_layout::Gap();
    int nOffset = 0;
    for (int i = 0; i < nFirst; ++i)
        nOffset += m_arTabs[size_t(i)]->m_rect.Width() - (H - G - 1);
    return nOffset;
}

// Brings the offset back into range after the tabs or the window have changed, and then sets the
// state of the scroll buttons. It needs the total width from RecalcTabRects, so that has to run
// first.
void CZUVITabWnd::UpdateScrollPosition()
{
    const BOOL bOverlapped = m_bStyle4 || m_bStyle5 || m_bStyle6or7;
    if (!m_bScroll || GetTabsNum() == 0)
    {
        m_nTabsHorzOffset = m_nTabsHorzOffsetMax = 0;
        m_nFirstVisibleTab = 0;
    }
    else
    {
        // With the strip from 10 to 310 and tabs 500 wide in total, 200 pixels can be scrolled;
        // tabs that fit give 0.
        m_nTabsHorzOffsetMax = std::max(0, int(m_rectTabsArea.left + m_nTabsTotalWidth - m_rectTabsArea.right));
        int nOffset = ClampScrollOffset(m_nTabsHorzOffset);
        // Tabs removed while the strip was scrolled to its end leave the first shown tab past the last.
        if (bOverlapped && m_nFirstVisibleTab > GetTabsNum() - 1)
        {
            m_nFirstVisibleTab = GetTabsNum() - 1;
            nOffset = OverlappedOffsetOf(m_nFirstVisibleTab);
        }
        // The tabs are laid out again only if the offset had to be corrected, as the rectangles
        // already match it otherwise.
        if (nOffset != m_nTabsHorzOffset)
        {
            m_nTabsHorzOffset = nOffset;
            RecalcTabRects();
            if (GetSafeHwnd() != nullptr)
                InvalidateRect(m_rectTabsArea);
        }
    }
    if (!m_bScroll || m_btnScrollLeft.GetSafeHwnd() == nullptr)
        return;

    BOOL bLeft = bOverlapped ? m_nFirstVisibleTab > 0 : m_nTabsHorzOffset > 0;
    BOOL bRight = m_nTabsHorzOffset < m_nTabsHorzOffsetMax;
    if (bOverlapped && GetTabsNum() > 0)
    {
        const CZUVITabInfo& last = *m_arTabs.back();
        // There is no usable maximum for overlapping strips, so the last tab's real position
        // decides whether scrolling on makes sense.
        bRight = last.m_rect.right > m_rectTabsArea.right && m_nFirstVisibleTab < GetTabsNum() - 1;
    }
    // The right button opens the menu of tabs here and has to work even when nothing can be
    // scrolled.
    if (m_bTabsMenu)
        bRight = TRUE;
    m_btnScrollLeft.EnableWindow(bLeft);
    m_btnScrollRight.EnableWindow(bRight);
    if (m_btnScrollFirst.GetSafeHwnd() != nullptr)
        m_btnScrollFirst.EnableWindow(bLeft);
    if (m_btnScrollLast.GetSafeHwnd() != nullptr)
        m_btnScrollLast.EnableWindow(bRight && !m_bTabsMenu);
    if (m_bTabsMenu)
    {
        const int nGlyph = m_nTabsMenuGlyph == 1   ? CZUVIMenuGlyphSet::More
                           : m_nTabsMenuGlyph == 2 ? CZUVIMenuGlyphSet::Menu
                           : m_bTabsHidden         ? CZUVIMenuGlyphSet::Customize
                                                   : CZUVIMenuGlyphSet::ArrowDownLarge;
        m_btnScrollRight.SetGlyphs(nGlyph);
        m_btnScrollRight.Invalidate();
    }
    else if (m_bAutoHideScrollButtons)
    {
        // Both buttons appear and vanish together, so one does not jump away while the other can
        // still be used.
        const int nShow = bLeft || bRight ? SW_SHOWNOACTIVATE : SW_HIDE;
        m_btnScrollLeft.ShowWindow(nShow);
        m_btnScrollRight.ShowWindow(nShow);
    }
    for (HWND hButton : m_lstButtons)
    {
        // A button held down until the strip reaches its end is disabled while pressed;
        // WM_CANCELMODE makes it drop the press and the capture.
        if (!::IsWindowEnabled(hButton))
            ::SendMessage(hButton, WM_CANCELMODE, 0, 0);
    }
}

BOOL CZUVITabWnd::EnsureVisible(int nTab)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || GetSafeHwnd() == nullptr)
        return FALSE;
    if (m_bTabsMenu)
    {
        // With the menu of tabs there is no scrolling, so a tab that is left out or cut moves to
        // the first place, where it gets room.
        if (pTab->m_rect.right >= m_rectTabsArea.right || pTab->m_rect.IsRectEmpty())
            MoveTab(nTab, 0);
    }
    else if (m_bScroll && !m_rectTabsArea.IsRectEmpty())
    {
        if (!(m_bStyle4 || m_bStyle5 || m_bStyle6or7))
        {
            // Scrolls just far enough: a tab starting at 5 in a strip starting at 30 lowers the
            // offset by 25. A tab wider than the strip is not aligned to the right end, which
            // would push its beginning out of view.
            if (pTab->m_rect.left < m_rectTabsArea.left)
                m_nTabsHorzOffset -= m_rectTabsArea.left - pTab->m_rect.left;
            else if (pTab->m_rect.right > m_rectTabsArea.right && pTab->m_rect.Width() <= m_rectTabsArea.Width())
                m_nTabsHorzOffset += pTab->m_rect.right - m_rectTabsArea.right;
        }
        else if (pTab->m_rect.left < m_rectTabsArea.left || pTab->m_rect.right > m_rectTabsArea.right)
        {
            const int H = m_rectTabsArea.Height();
            const int G = tab_wnd_layout::Gap();
            int nFirst = nTab;
            int nWidth = pTab->m_rect.Width();
            // Walks back to the earliest tab that can come first while nTab still fits. In a strip
            // of 200 with tabs of 90, H 24 and G 4, one tab before it makes 90 + 71 = 161, and a
            // second would make 232, so the walk stops at one.
            while (nFirst > 0)
            {
                const int nPrev = m_arTabs[size_t(nFirst - 1)]->m_rect.Width() - (H - G - 1);
                if (nWidth + nPrev > m_rectTabsArea.Width())
                    break;
                nWidth += nPrev;
                --nFirst;
            }
            m_nFirstVisibleTab = nFirst;
            m_nTabsHorzOffset = OverlappedOffsetOf(nFirst);
        }
    }
    m_nTabsHorzOffset = std::max(0, m_nTabsHorzOffset);
    // The rectangles must follow the new offset before UpdateScrollPosition reads them to limit it
    // and to set the buttons.
    RecalcTabRects();
    UpdateScrollPosition();
    Invalidate();
    return TRUE;
}

// --- hit testing ---

int CZUVITabWnd::GetTabFromPoint(CPoint point) const
{
    if (!m_rectTabsArea.PtInRect(point))
        return -1;
    const std::vector<int> order = LayoutOrder();
    // In overlapping styles the active tab is tested first, because it lies on top of its
    // neighbours and would otherwise lose the shared pixels to an earlier tab.
    if ((m_bStyle4 || m_bStyle5 || m_bStyle6or7) && TabAt(m_iActiveTab) != nullptr)
    {
        const CZUVITabInfo& active = *m_arTabs[size_t(m_iActiveTab)];
        if (active.m_bVisible && active.m_rect.PtInRect(point))
        {
            const BOOL bFirst = !order.empty() && order.front() == m_iActiveTab;
            const int nHeight = active.m_rect.Height();
            const int dx = point.x - active.m_rect.left;
            const int dy = point.y - active.m_rect.top;
            // The upper left corner of the active tab's rectangle lies outside its slanted edge.
            // At a height of 22 the limit is 242: the point 10, 10 gives 200 and belongs to the
            // tab before, while 12, 12 gives 288 and hits the active one.
            const BOOL bSloped = point.x < active.m_rect.left + nHeight && dx * dx + dy * dy < nHeight * nHeight / 2;
            if (bFirst || !bSloped)
                return m_iActiveTab;
            const auto pos = std::find(order.begin(), order.end(), m_iActiveTab);
            // Starts at the tab just before the active one in layout order and skips those not
            // shown; if there is none, the active tab takes the hit.
            for (auto it = std::make_reverse_iterator(pos); it != order.rend(); ++it)
            {
                if (m_arTabs[size_t(*it)]->m_bVisible)
                    return *it;
            }
            return m_iActiveTab;
        }
    }
    // Where rectangles overlap, the tab that comes first in layout order wins.
    for (int i : order)
    {
        const CZUVITabInfo& tab = *m_arTabs[size_t(i)];
        if (tab.m_bVisible && tab.m_rect.PtInRect(point))
            return i;
    }
    return -1;
}

CWnd* CZUVITabWnd::HitTestEmptyStrip(CPoint point)
{
    // Only the height is tested, so the places beside the tabs, where m_rectTabsArea does not
    // reach, count as empty strip too.
    const BOOL bInStrip = point.y >= m_rectTabsArea.top && point.y < m_rectTabsArea.top + m_nTabsHeight;
    if (!bInStrip || GetTabFromPoint(point) >= 0 || GetSafeHwnd() == nullptr)
        return nullptr;
    return GetParent();
}

// The Scenic theme's ribbon and frame caption: the caption band with the quick-access area and the
// title, the caption's system buttons, the tab row, category and panel backgrounds.

#include "uilib/themes/ZUVIVisualManagerScenic.h"

#include "uilib/controls/ZUVIEdit.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"
#include "uilib/ribbon/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/ZUVIRibbonQuickAccessToolbar.h"
#include "uilib/ribbon/ZUVIRibbonTab.h"

#include <algorithm>
#include <vssym32.h>

namespace
{
// The caption button state of an inactive window, which the system headers do not name.
constexpr int kCaptionButtonInactive = 5;

// The visual-styles part of a caption button for its command; 0 when the command has none here.
int CaptionButtonPart(UINT nSysCommand, BOOL bSmall, BOOL bMDI)
{
    // bMDI is looked at first and wins over bSmall. Small captions have a part of their own only
    // for close; small minimize, maximize and help give 0 and are not drawn by the themed path.
    // Restore ignores bSmall.
    switch (nSysCommand)
    {
    case SC_MINIMIZE:
        return bMDI ? WP_MDIMINBUTTON : bSmall ? 0 : WP_MINBUTTON;
    case SC_MAXIMIZE:
        return bMDI || bSmall ? 0 : WP_MAXBUTTON;
    case SC_CLOSE:
        return bMDI ? WP_MDICLOSEBUTTON : bSmall ? WP_SMALLCLOSEBUTTON : WP_CLOSEBUTTON;
    case SC_RESTORE:
        return bMDI ? WP_MDIRESTOREBUTTON : WP_RESTOREBUTTON;
    case SC_CONTEXTHELP:
        return bMDI ? WP_MDIHELPBUTTON : bSmall ? 0 : WP_HELPBUTTON;
    default:
        return 0;
    }
}

// Maps a system command to the classic frame control used when no window theme is open. The answer
// for an unknown command is UINT(-1) because 0 is a real value, DFCS_CAPTIONCLOSE.
UINT CaptionFrameControl(UINT nSysCommand)
{
    switch (nSysCommand)
    {
    case SC_CLOSE:
        return DFCS_CAPTIONCLOSE;
    case SC_MINIMIZE:
        return DFCS_CAPTIONMIN;
    case SC_MAXIMIZE:
        return DFCS_CAPTIONMAX;
    case SC_RESTORE:
        return DFCS_CAPTIONRESTORE;
    case SC_CONTEXTHELP:
        return DFCS_CAPTIONHELP;
    default:
        return UINT(-1);
    }
}
}  // namespace

// --- frame caption --------------------------------------------------------------------------------

CFont* CZUVIVisualManagerScenic::GetCaptionFont()
{
    // The handle is tested as well, so a font that was never created falls through to the system
    // choices below.
    if (IsStyleInForce() && m_fontCaption.GetSafeHandle() != nullptr)
        return &m_fontCaption;
    if (ZUVIGlobalData.isWin10OrLater)
        return &ZUVIGlobalData.regularFont;
    return CZUVIVisualManager::GetCaptionFont();
}

COLORREF CZUVIVisualManagerScenic::GetCaptionTextColor(CWnd* pWnd, BOOL bActive)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager::GetCaptionTextColor(pWnd, bActive);
    return bActive ? ZUVIGlobalData.captionTextColor : ZUVIGlobalData.inactiveCaptionTextColor;
}

BOOL CZUVIVisualManagerScenic::IsRibbonCaptionPlain(CZUVIRibbonBar* pRibbonBar)
{
    // OnDrawRibbonCaption passes this answer on as the centring flag, so FALSE here keeps the
    // title left-aligned.
    if (IsStyleInForce() || ZUVIGlobalData.isWin10OrLater)
        return FALSE;
    return CZUVIVisualManager::IsRibbonCaptionPlain(pRibbonBar);
}

// Paints from back to front: the caption band, the quick-access background, the icon, then the
// title. textRect is a local copy whose left edge moves as each item takes its space, so the steps
// must keep this order.
void CZUVIVisualManagerScenic::OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect captionRect,
                                                   CRect textRect)
{
    // On Windows 10 or later a caption on glass is drawn here even without the style, provided the
    // display is rich in colour.
    const BOOL bWin10Glass =
        ZUVIGlobalData.isWin10OrLater && pRibbonBar != nullptr && pRibbonBar->IsCaptionOnGlass() && IsRichColor();
    if (pRibbonBar == nullptr || (!IsStyleInForce() && !bWin10Glass))
    {
        CZUVIWinXPVisualManager::OnDrawRibbonCaption(pDC, pRibbonBar, captionRect, textRect);
        return;
    }
    CWnd* pFrame = pRibbonBar->GetParentFrame();
    const BOOL bRtl = pFrame != nullptr && (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL bActive = GetFrameActiveState(pFrame);
    CSize border = pFrame != nullptr ? ZUVIGlobalUtils.CalcFrameBorderSize(pFrame) : CSize(0, 0);
    // A missing frame, or one that reports no border, borrows the main window's border size. If
    // there is no main window either, the border stays zero and the band is not widened.
    if (border == CSize(0, 0) && AfxGetMainWnd() != nullptr)
        border = ZUVIGlobalUtils.CalcFrameBorderSize(AfxGetMainWnd());

    // On glass no band is painted, so the background already there stays visible.
    if (!pRibbonBar->IsCaptionOnGlass())
    {
        CRect band = captionRect;
        // The band grows over the frame border at the left, top and right. The bottom stays put so
        // that it does not run into the area below the caption.
        band.InflateRect(border.cx, border.cy, border.cx, 0);
        const HTHEME hWindow = GetThemeHandle(ThemeWindow);
        if (hWindow != nullptr && m_pfnDrawThemeBackground != nullptr)
            m_pfnDrawThemeBackground(hWindow, pDC->GetSafeHdc(), WP_CAPTION, bActive ? CS_ACTIVE : CS_INACTIVE, &band,
                                     nullptr);
        else
        {
            const CZUVIGlobalData& g = ZUVIGlobalData;
            CZUVIDrawManager dm(*pDC);
            dm.FillGradient(band, bActive ? g.activeCaptionColor : g.inactiveCaptionColor,
                            bActive ? g.activeCaptionGradientColor : g.inactiveCaptionGradientColor, FALSE);
        }
    }

    CZUVIRibbonQuickAccessToolbar& quickAccess = pRibbonBar->GetQuickAccessToolbar();
    const CRect quickRect = quickAccess.GetRect();
    // An inverted rectangle has no width to draw, yet its left edge still tells where the title
    // may begin.
    if (quickRect.left > quickRect.right)
        textRect.left = quickRect.left + 1;
    // More than one element is required, so a toolbar with a single one gets no background.
    if (pRibbonBar->IsQuickAccessToolbarOnTop() && !quickRect.IsRectEmpty() && quickAccess.GetCount() > 1 &&
        HasImage(m_rndRibbonCaptionQA))
    {
        CRect back(quickRect.left - 1, quickRect.top - 1, textRect.left - 5, quickRect.bottom + 1);
        const int cyImage = m_rndRibbonCaptionQA.GetParams().m_rectImage.Height();
        // The background must be at least as tall as its image. It grows upwards and keeps its
        // bottom edge: with a 26-pixel image and a height of 22, the top moves up by 4.
        if (back.Height() < cyImage)
            back.top = back.bottom - cyImage;
        m_rndRibbonCaptionQA.Draw(pDC, back, bActive ? 0 : 1);
    }
    if (!pRibbonBar->IsQuickAccessToolbarOnTop() || pRibbonBar->IsCaptionMDITabsShown())
    {
        const CRect icon = pRibbonBar->DrawCaptionIcon(pDC, pRibbonBar->IsCaptionOnGlass());
        // The title starts at least 4 pixels after the icon, but is never moved back to the left
        // if it already starts further on.
        if (!icon.IsRectEmpty())
            textRect.left = std::max(textRect.left, icon.right + 4);
    }
    // MDI tabs in the caption take the title's place. The return comes after the icon, which is
    // still wanted in that case.
    if (pRibbonBar->IsCaptionMDITabsShown())
        return;
    CString strText;
    if (pFrame != nullptr)
        pFrame->GetWindowText(strText);
    // The font must be selected before the call, since OnDrawCaptionText measures the title with
    // whatever font the device context holds.
    CZUVIObjectSelector font(*pDC, GetCaptionFont()->GetSafeHandle());
    OnDrawCaptionText(pDC, textRect, strText, bActive, bRtl, IsRibbonCaptionPlain(pRibbonBar));
}

void CZUVIVisualManagerScenic::OnDrawCaptionSysButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bSmall,
                                                      BOOL bActive, BOOL bMDI, BOOL bEnabled)
{
    const HTHEME hWindow = GetThemeHandle(ThemeWindow);
    if (hWindow == nullptr || m_pfnDrawThemeBackground == nullptr)
    {
        const UINT nControl = CaptionFrameControl(nSysCommand);
        if (nControl == UINT(-1))
            return;
        UINT nFlags = nControl;
        // The classic control has one look for both cases, so an inactive window and a disabled
        // button share the same flag. Hot or pushed may be added to it.
        if (!bActive || !bEnabled)
            nFlags |= DFCS_INACTIVE;
        if (nState == 2)
            nFlags |= DFCS_HOT;
        else if (nState == 1)
            nFlags |= DFCS_PUSHED;
        pDC->DrawFrameControl(rect, DFC_CAPTION, nFlags);
        return;
    }
    const int nPart = CaptionButtonPart(nSysCommand, bSmall, bMDI);
    // The command has no part for this kind of caption, so nothing is drawn.
    if (nPart == 0)
        return;
    int nPartState = !bEnabled ? CBS_DISABLED : bActive ? CBS_NORMAL : kCaptionButtonInactive;
    // Help buttons go by the window's activity alone and use the disabled look where other buttons
    // use the inactive one.
    if (nSysCommand == SC_CONTEXTHELP)
        nPartState = bActive ? CBS_NORMAL : CBS_DISABLED;
    // State 2 is hot and 1 is pushed. They are applied last and replace the state chosen above.
    if (nState == 2)
        nPartState = CBS_HOT;
    else if (nState == 1)
        nPartState = CBS_PUSHED;
    m_pfnDrawThemeBackground(hWindow, pDC->GetSafeHdc(), nPart, nPartState, &rect, nullptr);
}

// Narrows the caller's rect to the space the text takes, so on return it tells where the title
// lies. Empty text or an empty rect leaves it untouched.
void CZUVIVisualManagerScenic::OnDrawCaptionText(CDC* pDC, CRect& rect, const CString& strText, BOOL bActive, BOOL bRTL,
                                                 BOOL bCentered)
{
    if (strText.IsEmpty() || rect.IsRectEmpty())
        return;
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    const int cxText = pDC->GetTextExtent(strText).cx;
    // Centred only when the text fits: a 100-pixel title in a 300-pixel area moves right by 100. A
    // longer one keeps the left edge and ends in an ellipsis.
    if (bCentered && cxText < rect.Width())
        rect.left += (rect.Width() - cxText) / 2;
    rect.right = std::min(rect.left + cxText, rect.right);
    // DT_NOPREFIX keeps an ampersand in a window title as a plain character instead of an
    // underline mark.
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | (bRTL ? DT_RTLREADING : 0);
    CZUVITextColorSelector textColor(*pDC, GetCaptionTextColor(nullptr, bActive));
    CRect textRect = rect;
    pDC->DrawText(strText, textRect, nFormat);
}

// --- tabs, categories and panels ------------------------------------------------------------------

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect)
{
    // Nothing is painted here with the style in force; the caller only gets kNoColor back.
    if (IsStyleInForce())
        return kNoColor;
    // The Windows 8 style paints nothing either, but black high contrast needs the button text
    // colour to stay readable.
    if (GetEffectiveStyle() == StyleWindows8)
        return ZUVIGlobalData.isHighContrastBlack ? ZUVIGlobalData.buttonTextColor : kNoColor;
    return CZUVIWinXPVisualManager::OnDrawRibbonTabsArea(pDC, pRibbonBar, rect);
}

// Draws through a bitmap already stretched to the target height, so that only the width is
// stretched on each paint. The cache is searched by size alone, so each renderer needs its own
// cache: sharing one could return another renderer's picture of the same size.
void CZUVIVisualManagerScenic::DrawCachedY(CDC* pDC, CZUVIControlRenderer& renderer, CZUVIBitmapCache& cache,
                                           CRect rect, int nRow)
{
    const CZUVIControlRendererParams& params = renderer.GetParams();
    // The key pairs the image's own width with the target height, so repaints at any width share
    // one entry.
    const CSize size(params.m_rectImage.Width(), rect.Height());
    int nIndex = cache.FindIndex(size);
    if (nIndex < 0)
        nIndex = cache.CacheY(size.cy, renderer);
    CZUVIBitmapCache::CBitmapCacheItem* pItem = nIndex >= 0 ? cache.Get(nIndex) : nullptr;
    // If the size can be neither found nor added, the renderer draws directly: the result then
    // costs more but is not left out.
    if (pItem == nullptr)
    {
        renderer.Draw(pDC, rect, nRow);
        return;
    }
    // m_rectInter.right is a position in the image, while DrawY is given the margin's width: a
    // 60-pixel image with its inner part ending at 55 has a right margin of 5.
    pItem->DrawY(pDC, rect, params.m_rectInter.left, size.cx - params.m_rectInter.right, nRow);
}

void CZUVIVisualManagerScenic::OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect)
{
    if (!IsStyleInForce() || pCategory == nullptr || pCategory->IsVertical())
    {
        CZUVIWinXPVisualManager::OnDrawRibbonCategory(pDC, pCategory, rect);
        return;
    }
    CZUVIControlRenderer* pRenderer = &m_rndRibbonCategoryBack;
    CZUVIBitmapCache* pCache = &m_cacheRibbon[CacheCategoryBack];
    const int nColor = pCategory->GetContextColor();
    // Context colours count from 1 and the array from 0, so colour 1 uses entry 0, and 0 means no
    // context. A context without a back image keeps the common one. Renderer and cache must change
    // together, as DrawCachedY needs a matching pair.
    if (nColor >= 1 && nColor <= kContextColors && HasImage(m_RibbonContext[nColor - 1].m_rndBack))
    {
        pRenderer = &m_RibbonContext[nColor - 1].m_rndBack;
        pCache = &m_RibbonContext[nColor - 1].m_cacheBack;
    }
    // In a menu bar, a rectangle that starts at a negative position gets a plain gradient in place
    // of the stretched image.
    if (pCategory->GetParentMenuBar() != nullptr && (rect.left < 0 || rect.top < 0))
    {
        FillVertical(pDC, rect, m_clrBarGradientLight, m_clrBarGradientDark);
        return;
    }
    if (HasImage(*pRenderer))
        DrawCachedY(pDC, *pRenderer, *pCache, rect, 0);
}

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    if (!IsStyleInForce() || pTab == nullptr)
        return CZUVIWinXPVisualManager::OnDrawRibbonCategoryTab(pDC, pTab, bActive);
    CZUVIRibbonBar* pBar = pTab->GetParentRibbonBar();
    const BOOL bMinimized = pBar != nullptr && pBar->IsMinimized();
    // While the ribbon is minimized no category lies open below, so the active tab looks selected
    // only when it is dropped down.
    const BOOL bSelected = bActive && (!bMinimized || pTab->IsDroppedDown());
    // Keyboard focus counts as hot only on a minimized ribbon, and a dropped-down tab is not shown
    // as hot.
    const BOOL bHot = (pTab->IsHighlighted() || (pTab->IsFocused() && bMinimized)) && !pTab->IsDroppedDown();

    const CRect tabRect = pTab->GetRect();
    CRect rect = tabRect;
    rect.bottom += 1;
    const int nSeparator = pBar != nullptr ? pBar->GetTabSeparatorValue() : 0;
    // The separator of the tab before this one is drawn just past that tab's right edge, so one
    // pixel is left free for it here.
    if (HasImage(m_rndRibbonCategoryTabSep) && nSeparator > 0)
        rect.left += 1;

    CZUVIControlRenderer* pRenderer = &m_rndRibbonCategoryTab;
    COLORREF clrText = m_clrRibbonCategoryText[0], clrTextHighlighted = m_clrRibbonCategoryText[1];
    CZUVIRibbonCategory* pCategory = pTab->GetParentCategory();
    const int nColor = pCategory != nullptr ? pCategory->GetContextColor() : 0;
    // Unlike the category and panel backgrounds, no image is asked for here. A context without a
    // tab image leaves the tab unpainted but still supplies its text colours.
    if (nColor >= 1 && nColor <= kContextColors)
    {
        RibbonContextCategoryStyle& context = m_RibbonContext[nColor - 1];
        pRenderer = &context.m_rndTab;
        clrText = context.m_clrText;
        clrTextHighlighted = context.m_clrTextHighlighted;
    }
    const BOOL bPressed = pTab->IsPressed();
    // Row 1 is selected or pressed, row 0 hot, and row 2 selected and hot. A selected tab under
    // the pointer gives 2, and pressing it gives 1. A tab that is none of these is not painted.
    if ((bSelected || bPressed || bHot) && HasImage(*pRenderer))
        pRenderer->Draw(pDC, rect, !bHot || bPressed ? 1 : bSelected ? 2 : 0);
    if (nSeparator > 0 && HasImage(m_rndRibbonCategoryTabSep))
    {
        const int cxSeparator = m_rndRibbonCategoryTabSep.GetParams().m_rectImage.Width();
        const CRect separator(tabRect.right, tabRect.top, tabRect.right + cxSeparator, tabRect.bottom);
        // The separator value is a percentage turned into opacity: 40 gives 40 * 255 / 100 = 102.
        // The cap keeps values above 100 from wrapping round in the BYTE.
        m_rndRibbonCategoryTabSep.Draw(pDC, separator, 0, BYTE(std::min(nSeparator * 255 / 100, 255)));
    }
    return bSelected ? clrTextHighlighted : clrText;
}

COLORREF CZUVIVisualManagerScenic::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIWinXPVisualManager::OnFillRibbonArea(pDC, rect);
    FillVertical(pDC, rect, m_clrBarGradientLight, m_clrBarGradientDark);
    // The line at the right edge follows the fill, which would otherwise cover it.
    // OnDrawRibbonPanel also uses this method for the backstage.
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    return GetRibbonAreaTextColor();
}

COLORREF CZUVIVisualManagerScenic::GetRibbonAreaTextColor()
{
    if (!IsStyleInForce())
        return CZUVIWinXPVisualManager::GetRibbonAreaTextColor();
    return m_clrRibbonPanelText;
}

// Paints no background: only the caption's text colour is chosen, by style first, then colour
// depth, then Windows version.
COLORREF CZUVIVisualManagerScenic::OnFillRibbonPanelCaptionBackground(CDC*, CZUVIRibbonPanel*, CRect)
{
    if (IsStyleInForce())
        return m_clrRibbonPanelCaptionText;
    if (!IsRichColor())
        return ZUVIGlobalData.barTextColor;
    return ZUVIGlobalData.isWin10OrLater ? RGB(90, 90, 90) : RGB(146, 146, 146);
}

int CZUVIVisualManagerScenic::GetRibbonQuickAccessToolBarOffset()
{
    return 13;
}

BOOL CZUVIVisualManagerScenic::IsRibbonKeyTipLayered()
{
    return IsStyleInForce();
}

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect)
{
    // Asked before the style test, so the Windows 8 look does not depend on IsStyleInForce. It
    // consists of a separator line at the right, one pixel short at the top.
    if (GetEffectiveStyle() == StyleWindows8 && pPanel != nullptr)
    {
        CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
        pDC->MoveTo(rect.right - 1, rect.top + 1);
        pDC->LineTo(rect.right - 1, rect.bottom - 1);
        return ZUVIGlobalData.barTextColor;
    }
    if (!IsStyleInForce() || pPanel == nullptr)
        return CZUVIVisualManagerXP::OnDrawRibbonPanel(pDC, pPanel, rect, captionRect);
    COLORREF clrText = m_clrRibbonPanelText;
    if (pPanel->IsMainPanel())
    {
        // The backstage is filled like the ribbon area and returns that area's text colour.
        if (pPanel->IsBackstage())
            return OnFillRibbonArea(pDC, rect);
        const int nBorder = GetPopupMenuBorderSize();
        // The main panel grows by the popup menu's border, so its image covers the border as well.
        rect.InflateRect(nBorder, nBorder);
        m_rndRibbonMainPanel.Draw(pDC, rect, 0);
        return clrText;
    }
    // Collapsed panels and panels in a menu get no background here, and keep the normal text
    // colour even when highlighted.
    if (pPanel->IsCollapsed() || pPanel->IsMenuMode())
        return clrText;
    const BOOL bHighlighted = pPanel->IsHighlighted();
    if (bHighlighted)
        clrText = m_clrRibbonPanelTextHighlighted;
    CZUVIControlRenderer* pRenderer = &m_rndRibbonPanelBack;
    CZUVIBitmapCache* pCache = &m_cacheRibbon[CachePanelBack];
    CZUVIRibbonCategory* pCategory = pPanel->GetParentCategory();
    const int nColor = pCategory != nullptr ? pCategory->GetContextColor() : 0;
    // Renderer and cache are switched as a pair, as for the category background.
    if (nColor >= 1 && nColor <= kContextColors && HasImage(m_RibbonContext[nColor - 1].m_rndPanel))
    {
        pRenderer = &m_RibbonContext[nColor - 1].m_rndPanel;
        pCache = &m_RibbonContext[nColor - 1].m_cachePanel;
    }
    if (HasImage(m_rndRibbonPanelBackSep) && pPanel->GetParentMenuBar() == nullptr)
    {
        const int cxSeparator = m_rndRibbonPanelBackSep.GetParams().m_rectImage.Width();
        const CRect separator(rect.right - cxSeparator, rect.top, rect.right, rect.bottom);
        m_rndRibbonPanelBackSep.Draw(pDC, separator, 0);
        // The background stops where the separator starts, so the two do not overlap: with a right
        // edge of 200 and a 2-pixel separator it ends at 198. Panels inside a menu bar have no
        // separator and keep their full width.
        rect.right = separator.left;
    }
    if (HasImage(*pRenderer))
        DrawCachedY(pDC, *pRenderer, *pCache, rect, bHighlighted ? 1 : 0);
    return clrText;
}

COLORREF CZUVIVisualManagerScenic::GetRibbonEditBackgroundColor(CZUVIEdit* pEdit, BOOL bHighlighted, BOOL bDisabled,
                                                                BOOL bFocusedOrReadOnly)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::GetRibbonEditBackgroundColor(pEdit, bHighlighted, bDisabled, bFocusedOrReadOnly);
    if (bDisabled)
        return m_clrRibbonEdit[1];
    // The window handle is tested before the style is read, because GetStyle needs a real window.
    const BOOL bReadOnly =
        pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && (pEdit->GetStyle() & ES_READONLY) != 0;
    // Entry 0 is normal, 1 disabled and 2 highlighted. A read-only edit keeps the normal colour
    // under the pointer. bFocusedOrReadOnly is used only by the base class.
    return !bHighlighted || bReadOnly ? m_clrRibbonEdit[0] : m_clrRibbonEdit[2];
}

void CZUVIVisualManagerScenic::OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawRibbonCheckedImageFrame(pDC, pElement, rect);
        return;
    }
    // The frame of a checked image shares the menu item background, row 0.
    m_rndMenuItemBack.Draw(pDC, rect, 0);
}

void CZUVIVisualManagerScenic::OnDrawRibbonKeyTip(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect,
                                                  const CString& text)
{
    if (!IsStyleInForce() || !HasImage(m_rndRibbonKeyTip))
    {
        CZUVIWinXPVisualManager::OnDrawRibbonKeyTip(pDC, pElement, rect, text);
        return;
    }
    m_rndRibbonKeyTip.Draw(pDC, rect, 0);
    const BOOL bDisabled = pElement != nullptr && pElement->IsDisabled();
    // The text is a const reference, so the capitals are made in a copy.
    CString strUpper = text;
    strUpper.MakeUpper();
    CZUVITextColorSelector textColor(*pDC, m_clrRibbonKeyTipText[bDisabled ? 1 : 0]);
    // A transparent background keeps the key tip image visible behind the letters.
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    pDC->DrawText(strUpper, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CZUVIVisualManagerScenic::OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled)
{
    const int nImage = bDisabled ? 1 : 0;
    // The count must exceed the index: a list with a single image serves enabled buttons, while
    // disabled ones go to the base class.
    if (!IsStyleInForce() || m_imgRibbonBtnDefaultImage.GetCount() <= nImage)
    {
        CZUVIWinXPVisualManager::OnDrawDefaultImage(pDC, rect, bDisabled);
        return;
    }
    m_imgRibbonBtnDefaultImage.Draw(pDC, rect, nImage, 1, 1);
}

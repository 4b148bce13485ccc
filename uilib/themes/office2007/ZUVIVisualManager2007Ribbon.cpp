// How the skinned Office 2007 look paints the ribbon's large surfaces: the caption the ribbon draws
// in place of the frame's, category tabs and their scroll buttons, the category background, context
// captions, panels with their captions and launch buttons, collapsed panels, the application button
// and its menu, panel menus and key tips.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"
#include "uilib/ribbon/panels/ZUVIRibbonLaunchButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"
#include "uilib/ribbon/backstage/ZUVIRecentFileButton.h"

#include <algorithm>

namespace
{
// The seven context colours are numbered from 1; 0 is none.
int ContextRecord(int nContextColor)
{
    // Turns a context colour number into an index for m_ctxCategory: 1 gives 0, while 0, negative
    // numbers and numbers above the limit give -1. Callers must test for a result of at least 0
    // before they index.
    return nContextColor >= 1 && nContextColor <= CZUVIVisualManager2007::kContextCategoryColors ? nContextColor - 1
                                                                                                 : -1;
}

// A popup menu that a quick access toolbar copy opened shows its category without context colours.
BOOL IsOpenedFromQATCopy(const CZUVIRibbonPanelMenuBar* pMenuBar)
{
    if (pMenuBar == nullptr)
        return FALSE;
    // DYNAMIC_DOWNCAST yields null when there is no parent or the parent is another kind of
    // window. Each link is checked, so a menu without an owner element counts as not opened from a
    // copy.
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pMenuBar->GetParent());
    return pMenu != nullptr && pMenu->GetOwnerElement() != nullptr && pMenu->GetOwnerElement()->IsQATCopy();
}

int RendererLeftSide(CZUVIControlRenderer& renderer)
{
    // Used where a border is given as a single number: the left side of the image stands for the
    // width on every side.
    return renderer.GetParams().m_rectSides.left;
}
}  // namespace

// A style need not bring every image. This test comes before drawing an optional part, before
// reading its image sizes, and where a drawn fallback has to be chosen.
BOOL CZUVIVisualManager2007::IsRendererLoaded(CZUVIControlRenderer& renderer)
{
    return renderer.GetImages().GetImageWell() != nullptr;
}

COLORREF CZUVIVisualManager2007::OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect)
{
    // With the style in force nothing is painted here; the caller only learns the text colour.
    return IsStyleInForce() ? m_clrRibbonCategoryText
                            : CZUVIVisualManager2003::OnDrawRibbonTabsArea(pDC, pRibbonBar, rect);
}

void CZUVIVisualManager2007::OnDrawRibbonMainButtonOnPanel(CDC* pDC, CZUVIRibbonMainButton* pAppButton)
{
    if (!IsStyleInForce() || pAppButton == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonMainButtonOnPanel(pDC, pAppButton);
        return;
    }
    const CZUVIRibbonMainButton& button = *pAppButton;
    // An open drop-down counts as both pressed and hot, so the button shows row 2 for as long as
    // its menu is open. Pressed without being hot falls back to row 0, and hot alone gives row 1.
    const BOOL bDropped = button.IsDroppedDown();
    const BOOL bPressed = button.IsPressed() || bDropped;
    const BOOL bHot = button.IsHighlighted() || button.IsFocused() || bDropped;
    const int nRow = bPressed ? (bHot ? 2 : 0) : (bHot ? 1 : 0);
    CRect rect = button.GetRect();
    const CZUVIRibbonBar* pBar = button.GetParentRibbonBar();
    if (pBar != nullptr && pBar->IsScenicLook())
    {
        // In the scenic look the button is drawn with a ribbon button group image and keeps its
        // own rectangle; the shift and the alignment choice below concern only the other look.
        m_rndRibbonBtnGroup_S.Draw(pDC, rect, nRow);
        return;
    }
    rect.OffsetRect(1, -1);
    const CSize image = m_rndRibbonBtnMain.GetParams().m_rectImage.Size();
    const double scale = ZUVIGlobalUtils.GetDpiScale();
    const BOOL bFits = rect.Width() >= image.cx && rect.Height() >= image.cy;
    // Alignment 1 needs an image that fits the button and suits the screen scale. A 38 by 38 image
    // in a 40 by 40 button at scale 1.0 qualifies; in a 36 by 36 button, or at scale 1.25 when the
    // image has not been scaled, the value is 3.
    const int nAlign = bFits && (scale == 1.0 || m_rndRibbonBtnMain.IsScaled()) ? 1 : 3;
    m_rndRibbonBtnMain.FillInteriorEx(pDC, rect, nAlign, nAlign, nRow);
}

void CZUVIVisualManager2007::OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                                           CZUVIRibbonLabel* pLabel)
{
    if (!IsStyleInForce() || pAppButton == nullptr || pLabel == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonApplicationButton(pDC, pAppButton, rect, pLabel);
        return;
    }
    // Only the label is drawn here, with no fill behind it. The selector is a named local so that
    // it is still alive when DrawText runs. Without DT_NOPREFIX, an ampersand in the label
    // underlines the next character.
    CZUVITextColorSelector color(*pDC, pAppButton->IsDisabled() ? m_clrRibbonCategoryTextDisabled
                                                                : m_clrRibbonCategoryTextActive);
    CString text = pLabel->GetText();
    pDC->DrawText(text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Chooses an image and its cache by context colour, then lets the kind of popup, if there is one,
// decide how the area is filled. A vertical category leaves early with a plain gradient, so
// context colours do not affect it.
void CZUVIVisualManager2007::OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect)
{
    if (!IsStyleInForce() || pCategory == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonCategory(pDC, pCategory, rect);
        return;
    }
    if (pCategory->IsVertical())
    {
        CZUVIDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
        return;
    }
    CZUVIControlRenderer* pRenderer = &m_rndRibbonCategoryBack;
    CZUVIBitmapCache* pCache = &m_cacheRibbonCategoryBack;
    CZUVIRibbonPanelMenuBar* pMenuBar = pCategory->GetParentMenuBar();
    const int nRecord = ContextRecord(pCategory->GetContextColor());
    if (nRecord >= 0 && !IsOpenedFromQATCopy(pMenuBar))
    {
        // Image and cache have to change as a pair. Drawing a context background through the
        // ordinary cache would mix the bitmaps of two different images.
        pRenderer = &m_ctxCategory[nRecord].rndBack;
        pCache = &m_ctxCategory[nRecord].cacheBack;
    }
    if (pMenuBar != nullptr)
    {
        if (pMenuBar->GetPanel() == nullptr)
        {
            // the drop-down of a minimized ribbon
            if (rect.left < 0 || rect.top < 0)
            {
                // When the drop-down's rectangle starts at a negative position, it is filled with
                // the bar gradient instead of the category image.
                CZUVIDrawManager(*pDC).FillGradient(rect, m_clrBarGradientDark, m_clrBarGradientLight, TRUE);
                return;
            }
        }
        else if (m_nType < 20)
        {
            // Below type 20 a panel's popup shows only the interior of the category image and goes
            // around the cache.
            pRenderer->FillInterior(pDC, rect, 0);
            return;
        }
        else if (IsRendererLoaded(m_rndRibbonBorder_Panel))
        {
            const CRect& sides = m_rndRibbonBorder_Panel.GetParams().m_rectSides;
            // The area grows by the panel border's own side widths, so that the edges of the
            // category image land outside the popup's contents. With sides of 3, (0, 0, 100, 80)
            // becomes (-3, -3, 103, 83).
            rect.InflateRect(sides.left, sides.top, sides.right, sides.bottom);
        }
    }
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, *pRenderer, *pCache, rect, 0, TRUE);
}

void CZUVIVisualManager2007::OnDrawRibbonPanelMenuCategory(CDC* pDC, CZUVIRibbonPanelMenuBar* pMenuBar, CRect rect)
{
    if (!IsStyleInForce() || pMenuBar == nullptr || pMenuBar->GetCategory() == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonPanelMenuCategory(pDC, pMenuBar, rect);
        return;
    }
    // Hands over to the category painting, which finds the popup again through the category's
    // parent menu bar and picks the matching branch there.
    OnDrawRibbonCategory(pDC, pMenuBar->GetCategory(), rect);
}

void CZUVIVisualManager2007::OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton)
{
    if (!IsStyleInForce() || pScrollButton == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonCategoryScroll(pDC, pScrollButton);
        return;
    }
    // The scroll buttons share the page button image; the skin helper works out the state from the
    // button itself.
    CZUVIRibbonButtonSkin::DrawCategoryScroll(pDC, m_rndRibbonBtnPage, *pScrollButton);
}

// Works out the tab's state, picks an image row and a set of colours, draws the tab with an
// optional separator, and returns the text colour. The state tests come first because both the row
// and the text colour depend on them.
COLORREF CZUVIVisualManager2007::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    if (!IsStyleInForce() || pTab == nullptr)
        return CZUVIVisualManager2003::OnDrawRibbonCategoryTab(pDC, pTab, bActive);
    const CZUVIRibbonTab& tab = *pTab;
    const CZUVIRibbonBar* pBar = tab.GetParentRibbonBar();
    const BOOL bMinimized = pBar != nullptr && pBar->IsMinimized();
    const BOOL bDropped = tab.IsDroppedDown();
    // On a minimized ribbon the current tab looks active only while its drop-down is open.
    // Keyboard focus makes a tab hot only when the ribbon is minimized, and an open drop-down
    // cancels the hot look.
    const BOOL bIsActive = bActive && (!bMinimized || bDropped);
    const BOOL bHot = (tab.IsHighlighted() || (tab.IsFocused() && bMinimized)) && !bDropped;

    // The rows are 0 for normal, 1 for hot, 3 for active and 4 for active and hot. Pressing
    // replaces that result: an active tab shows 3 even when hot, a hot inactive one shows 2, and
    // any other shows 0.
    int nRow = (bHot ? 1 : 0) + (bIsActive ? 3 : 0);
    if (tab.IsPressed())
        nRow = bIsActive ? 3 : (bHot ? 2 : 0);

    CRect rect = tab.GetRect();
    // One extra row at the bottom lets the tab overlap the area beneath it, so that no line shows
    // between them.
    rect.bottom++;
    // The separator needs type 20 or above, a loaded separator image and a ribbon bar to ask for
    // its value. If one is missing the value is 0 and both separator steps below are skipped.
    const int nSeparator = m_nType >= 20 && IsRendererLoaded(m_rndRibbonCategoryTabSep) && pBar != nullptr
                               ? pBar->GetTabSeparatorValue()
                               : 0;
    if (nSeparator > 0)
        rect.left++;

    CZUVIControlRenderer* pRenderer = &m_rndRibbonCategoryTab;
    COLORREF clrText = m_clrRibbonCategoryText;
    COLORREF clrHighlighted = m_clrRibbonCategoryTextHighlighted;
    COLORREF clrActive = m_clrRibbonCategoryTextActive;
    int nRecord = ContextRecord(tab.GetContextColor());
    // Record 1 belongs to context colour 2, since records count from 0. A focused tab takes that
    // record even if it has no context colour, and so does a context tab that is active and hot,
    // which is row 4.
    if (tab.IsFocused() || (nRecord >= 0 && nRow == 4))
        nRecord = 1;
    if (nRecord >= 0)
    {
        const ContextCategoryStyle& context = m_ctxCategory[nRecord];
        pRenderer = &m_ctxCategory[nRecord].rndTab;
        clrText = context.clrText;
        clrHighlighted = context.clrTextHighlighted;
        clrActive = context.clrTextActive;
    }
    pRenderer->Draw(pDC, rect, nRow);
    if (nSeparator > 0)
    {
        // The separator value acts as a percentage of full opacity: 50 gives 127 and 100 gives
        // 255. The limit has to be applied before the cast, since 150 would give 382, which a BYTE
        // would wrap to 126.
        const BYTE alpha = BYTE(std::min(255, nSeparator * 255 / 100));
        // The line stands in the column just past the tab's right edge. Each tab moves its left
        // edge in by one when separators are on, which frees that column in a tab that follows
        // directly.
        m_rndRibbonCategoryTabSep.Draw(pDC, CRect(rect.right, rect.top + 1, rect.right + 1, rect.bottom - 1), 0, alpha);
    }
    // Some colour sets have no active text colour. There the highlighted colour marks the active
    // tab, and an inactive hot tab keeps the normal colour so that it cannot be mistaken for the
    // active one.
    if (clrActive == kNoColor)
        return bIsActive ? clrHighlighted : clrText;
    return bIsActive ? clrActive : (bHot ? clrHighlighted : clrText);
}

COLORREF CZUVIVisualManager2007::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillRibbonArea(pDC, rect);
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
    CZUVIPenSelector pen(*pDC, &m_penToolBarBottomLine);
    // The line fills the last column inside the area, after the gradient has been laid. LineTo
    // leaves out its end point, so giving rect.bottom makes row rect.bottom - 1 the last one
    // drawn.
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    return GetRibbonAreaTextColor();
}

COLORREF CZUVIVisualManager2007::GetRibbonAreaTextColor()
{
    return IsStyleInForce() ? m_clrRibbonPanelText : CZUVIVisualManager2003::GetRibbonAreaTextColor();
}

// Paints the body of a panel and returns the text colour for its elements. The main panel, the
// scenic look and the ordinary look are handled in that order, and the first two return before the
// panel images are chosen. Several paths draw no body and only supply the colour.
COLORREF CZUVIVisualManager2007::OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect)
{
    if (!IsStyleInForce() || pPanel == nullptr)
        return CZUVIVisualManager2003::OnDrawRibbonPanel(pDC, pPanel, rect, captionRect);
    CZUVIRibbonPanel& panel = *pPanel;
    if (auto* pMainPanel = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, pPanel))
    {
        // In backstage form only the commands' frame is filled, in the ribbon area colours, and
        // the rectangle passed in is not used.
        if (panel.IsBackstage())
            return OnFillRibbonArea(pDC, pMainPanel->GetCommandsFrame());
        // The image also has to cover the popup's border around the contents.
        // GetRibbonPanelMenuBorderSize reserves the left side of this same image for a scenic main
        // panel, so the two places must keep the same measure.
        const int nInflate = panel.IsScenicLook() ? RendererLeftSide(m_rndRibbonMainPanel) : GetPopupMenuBorderSize();
        rect.InflateRect(nInflate, nInflate);
        m_rndRibbonMainPanel.Draw(pDC, rect, 0);
        return m_clrRibbonPanelText;
    }
    const BOOL bHighlighted = panel.IsHighlighted();
    COLORREF clrText = bHighlighted ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelText;
    if (panel.IsScenicLook())
    {
        const CZUVIRibbonCategory* pCategory = panel.GetParentCategory();
        // The last panel gets no separator after it, and a panel without a category is treated as
        // the last. The count is tested before GetPanel is called, as an empty category would
        // otherwise be asked for index -1.
        const BOOL bLast = pCategory == nullptr || pCategory->GetPanelCount() == 0 ||
                           pCategory->GetPanel(pCategory->GetPanelCount() - 1) == pPanel;
        // The separator is a strip two pixels wide just right of the panel, kept four rows clear
        // at the top and bottom. A collapsed panel has none.
        if (!bLast && !panel.IsCollapsed())
            OnDrawSeparatorLines(pDC, CRect(rect.right, rect.top + 4, rect.right + 2, rect.bottom - 4),
                                 &m_penBottomLineLight, &m_penSeparatorLight, FALSE);
        return clrText;
    }
    CZUVIControlRenderer* pTop = &m_rndRibbonPanelBack_T;
    CZUVIControlRenderer* pBottom = &m_rndRibbonPanelBack_B;
    CZUVIBitmapCache* pTopCache = &m_cacheRibbonPanelBack_T;
    CZUVIBitmapCache* pBottomCache = &m_cacheRibbonPanelBack_B;
    const CZUVIRibbonCategory* pCategory = panel.GetParentCategory();
    // A panel opened through a quick access toolbar copy keeps the ordinary colours, the same rule
    // that IsOpenedFromQATCopy applies to the category behind it.
    if (pCategory != nullptr && ContextRecord(pCategory->GetContextColor()) >= 0 &&
        (panel.GetParentMenuButton() == nullptr || !panel.GetParentMenuButton()->IsQATCopy()))
    {
        // Both images, both caches and the text colours change together, so a context panel does
        // not disturb the bitmaps cached for ordinary ones.
        pTop = &m_rndRibbonContextPanelBack_T;
        pBottom = &m_rndRibbonContextPanelBack_B;
        pTopCache = &m_cacheRibbonContextPanelBack_T;
        pBottomCache = &m_cacheRibbonContextPanelBack_B;
        clrText = bHighlighted ? m_clrRibbonContextPanelTextHighlighted : m_clrRibbonContextPanelText;
    }
    // A panel that is collapsed, has no caption row or has no top image gets no body, but its
    // elements still need the text colour.
    if (panel.IsCollapsed() || captionRect.Height() <= 0 || !IsRendererLoaded(*pTop))
        return clrText;
    const int nRow = bHighlighted ? 1 : 0;
    // The body is drawn in two parts that meet at the caption. For rows 0 to 90 with a caption 17
    // high, the top part ends at 73 and the bottom part runs from 73 to 90. Without a bottom image
    // the top part takes the full height.
    CRect top = rect;
    if (IsRendererLoaded(*pBottom))
        top.bottom -= captionRect.Height();
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, *pTop, *pTopCache, top, nRow, FALSE);
    if (IsRendererLoaded(*pBottom))
        CZUVIRibbonButtonSkin::DrawThroughCache(pDC, *pBottom, *pBottomCache,
                                                CRect(rect.left, top.bottom, rect.right, rect.bottom), nRow, TRUE);
    return clrText;
}

void CZUVIVisualManager2007::OnDrawRibbonPanelCaption(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect captionRect)
{
    if (!IsStyleInForce() || pPanel == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonPanelCaption(pDC, pPanel, captionRect);
        return;
    }
    if (pPanel->IsMainPanel())
        return;
    // An empty rectangle means that the panel shows no launch button. Otherwise the caption text
    // ends before the button: a caption (0, 70, 100, 90) with the button starting at 85 becomes
    // (0, 71, 83, 89), and the shift further down moves it up one row.
    const CRect launch = pPanel->GetLaunchButton().GetRect();
    if (!launch.IsRectEmpty())
    {
        captionRect.right = launch.left;
        captionRect.DeflateRect(1, 1);
        captionRect.OffsetRect(-1, 0);
    }
    else
    {
        captionRect.DeflateRect(1, 1);
        // Dropping one column from an odd width keeps the width even for centring.
        if (captionRect.Width() % 2 != 0)
            captionRect.right--;
    }
    captionRect.OffsetRect(0, -1);
    const BOOL bHighlighted = pPanel->IsHighlighted();
    COLORREF clrText = bHighlighted ? m_clrRibbonPanelCaptionTextHighlighted : m_clrRibbonPanelCaptionText;
    // In the scenic look a style can ask for the caption to use the panel's own text colours; the
    // flag has no effect in the other look.
    if (pPanel->IsScenicLook() && m_bRibbonPanelCaptionPanelText)
        clrText = bHighlighted ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelText;
    CZUVITextColorSelector color(*pDC, clrText);
    CString text = pPanel->GetName();
    // DT_NOPREFIX shows an ampersand in the panel's name as it is, and DT_END_ELLIPSIS shortens a
    // name that does not fit into the space left beside the launch button.
    pDC->DrawText(text, captionRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CZUVIVisualManager2007::OnDrawRibbonLaunchButton(CDC* pDC, CZUVIRibbonLaunchButton* pLaunchButton,
                                                      CZUVIRibbonPanel* pPanel)
{
    if (!IsStyleInForce() || pLaunchButton == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonLaunchButton(pDC, pLaunchButton, pPanel);
        return;
    }
    const CZUVIRibbonLaunchButton& button = *pLaunchButton;
    CRect rect = button.GetRect();
    // From type 20 on the button gives up its last column and last row, and the smaller rectangle
    // serves both the frame and the icon.
    if (m_nType >= 20)
    {
        rect.right--;
        rect.bottom--;
    }
    // The row depends on how many icon images there are, and the frame uses the same row as the
    // icon.
    const int nRow = CZUVIRibbonButtonSkin::LaunchRow(button, m_imgRibbonBtnLaunchIcon.GetCount());
    if (IsRendererLoaded(m_rndRibbonBtnLaunch))
        m_rndRibbonBtnLaunch.Draw(pDC, rect, nRow);
    // The icon goes over the frame. The row is checked against the count once more, so an icon
    // list with too few images leaves the icon out instead of asking for one that does not exist.
    if (m_imgRibbonBtnLaunchIcon.GetImageWell() != nullptr && nRow < m_imgRibbonBtnLaunchIcon.GetCount())
        m_imgRibbonBtnLaunchIcon.Draw(pDC, rect, nRow, 1, 1);
}

// Paints a button that stands for a whole panel. Command list items take a short route with the
// push button image; others get the normal button fill, then an icon that depends on whether the
// button is a quick access toolbar copy. The context step comes last on both routes, so that it
// lies on top.
void CZUVIVisualManager2007::OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton)
{
    if (!IsStyleInForce() || pPanelButton == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonDefaultPaneButton(pDC, pPanelButton);
        return;
    }
    CZUVIRibbonButton& button = *pPanelButton;
    const CRect rect = button.GetRect();
    if (button.IsCommandListItem())
    {
        // Highlighted is tested before pressed, so an item that is both shows row 1, and row 2
        // appears only when it is pressed without being highlighted.
        const int nRow = button.IsHighlighted() ? 1 : (button.IsPressed() ? 2 : 0);
        m_rndRibbonBtnPush.Draw(pDC, rect, nRow);
        OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
        return;
    }
    OnFillRibbonButton(pDC, pPanelButton);
    // The braces around this branch matter: without them the else below would belong to the inner
    // image test, and copies on the quick access toolbar would get no image.
    if (!button.IsQATCopy())
    {
        if (IsRendererLoaded(m_rndRibbonBtnDefaultIcon))
            m_rndRibbonBtnDefaultIcon.Draw(pDC, CZUVIRibbonButtonSkin::CollapsedPanelIconFrame(button), 0);
    }
    else if (IsRendererLoaded(m_rndRibbonBtnDefaultQAT))
        m_rndRibbonBtnDefaultQAT.Draw(pDC, rect, CZUVIRibbonButtonSkin::QuickAccessPanelRow(button));
    else if (IsRendererLoaded(m_rndRibbonBtnDefaultQATIcon))
    {
        CRect icon = rect;
        icon.DeflateRect(1, 0);
        const int nImageHeight = m_rndRibbonBtnDefaultQATIcon.GetParams().m_rectImage.Height();
        // An image taller than the button is squeezed into the button's lower half, while a
        // fitting one keeps its height; both are aligned to the bottom. With an image 24 high, a
        // button 20 high gives 10 rows and one 30 high gives 24.
        const int nHeight = icon.Height() < nImageHeight ? icon.Height() / 2 : nImageHeight;
        icon.top = icon.bottom - nHeight;
        m_rndRibbonBtnDefaultQATIcon.Draw(pDC, icon, 0);
    }
    OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
}

void CZUVIVisualManager2007::OnDrawRibbonDefaultPaneButtonIndicator(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect)
{
    // The image must be loaded, because its width is read below to place the indicator at the
    // right end of the rectangle.
    if (!IsStyleInForce() || !IsRendererLoaded(m_rndRibbonBtnDefaultIcon))
    {
        CZUVIVisualManager2003::OnDrawRibbonDefaultPaneButtonIndicator(pDC, pButton, rect);
        return;
    }
    rect.left = rect.right - m_rndRibbonBtnDefaultIcon.GetParams().m_rectImage.Width();
    m_rndRibbonBtnDefaultIcon.Draw(pDC, rect, 0);
    // The white arrow goes first and one pixel lower, so that the plain arrow drawn over it leaves
    // a light edge underneath.
    CRect shadow = rect;
    shadow.OffsetRect(0, 1);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, shadow, CZUVIMenuGlyphSet::White);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, CZUVIMenuGlyphSet::Plain);
}

COLORREF CZUVIVisualManager2007::OnFillRibbonRecentFileButton(CDC* pDC, CZUVIRecentFileButton* pRecentItem,
                                                              BOOL* pDarkText)
{
    CZUVIRibbonButton* pButton = pRecentItem;
    if (!IsStyleInForce() || pButton == nullptr)
        return CZUVIVisualManager2003::OnFillRibbonRecentFileButton(pDC, pRecentItem, pDarkText);
    // The flag is optional for the caller. It is set only when this style does the painting;
    // otherwise it is left to the 2003 class.
    if (pDarkText != nullptr)
        *pDarkText = TRUE;
    CZUVIRibbonButtonSkin::FillRecentFileButton(pDC, m_rndRibbonBtnNormal_S, *pButton);
    // kNoColor tells the caller that no particular text colour is set here.
    return kNoColor;
}

void CZUVIVisualManager2007::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CZUVIRecentFileButton* pRecentItem)
{
    // With the style in force there is no separate border step. Otherwise the item gets the normal
    // ribbon button border, through the virtual method and not the base class directly.
    if (!IsStyleInForce())
        OnDrawRibbonButtonBorder(pDC, pRecentItem);
}

COLORREF CZUVIVisualManager2007::OnFillRibbonMainPanelButton(CDC* pDC, CZUVIRibbonButton* pButton)
{
    if (!IsStyleInForce() || pButton == nullptr)
        return OnFillRibbonButton(pDC, pButton);
    const BOOL bHighlighted = pButton->IsHighlighted();
    m_rndRibbonBtnMainPanel.Draw(pDC, pButton->GetRect(), bHighlighted ? 1 : 0);
    // Highlighting is tested before the disabled state, so a disabled button under the highlight
    // gets the highlighted text colour that suits the row just drawn.
    if (bHighlighted)
        return m_clrMenuTextHighlighted;
    return pButton->IsDisabled() ? m_clrMenuTextDisabled : m_clrMenuText;
}

void CZUVIVisualManager2007::OnDrawRibbonMainPanelButtonBorder(CDC* pDC, CZUVIRibbonButton* pButton)
{
    if (!IsStyleInForce())
        OnDrawRibbonButtonBorder(pDC, pButton);
}

CSize CZUVIVisualManager2007::GetRibbonCaptionQuickAccessOffset(CSize& size, CZUVIRibbonBar* pRibbonBar)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetRibbonCaptionQuickAccessOffset(size, pRibbonBar);
    const BOOL bGlass = ZUVIGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionUsed();
    // The result goes out through the reference and as the return value. The height is 2 only when
    // desktop composition is enabled and this manager uses it; the width is 0 in both cases.
    return size = CSize(0, bGlass ? 2 : 0);
}

BOOL CZUVIVisualManager2007::IsRibbonCaptionPlain(CZUVIRibbonBar* pRibbonBar)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::IsRibbonCaptionPlain(pRibbonBar);
    // A bar that sits in the frame's caption is not plain, whatever the style says.
    // OnDrawRibbonCaption uses the answer to decide whether the title is centred.
    if (pRibbonBar != nullptr && pRibbonBar->IsFrameCaptionBar())
        return FALSE;
    return m_bCaptionTextCenter;
}

int CZUVIVisualManager2007::GetRibbonQuickAccessToolBarOffset()
{
    // Depends only on the style type and does not ask whether the style is in force.
    return m_nType == 10 ? 0 : 13;
}

int CZUVIVisualManager2007::GetRibbonQuickAccessToolBarRightMargin()
{
    if (!IsStyleInForce() || !IsRendererLoaded(m_rndRibbonCaptionQA))
        return 0;
    // The right side of the toolbar frame's image. OnDrawRibbonCaption extends the frame by the
    // same amount, so the room reserved and the room painted agree. A missing image gives 0.
    return m_rndRibbonCaptionQA.GetParams().m_rectSides.right;
}

// Paints in layers: background, quick access toolbar frame or separators, icon, then title.
// textRect is narrowed on the way, so the title has to come last. On glass the background is left
// out so that the system's glass shows through. Without a parent frame nothing is drawn.
void CZUVIVisualManager2007::OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect captionRect,
                                                 CRect textRect)
{
    if (!IsStyleInForce() || pRibbonBar == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonCaption(pDC, pRibbonBar, captionRect, textRect);
        return;
    }
    CZUVIRibbonBar& bar = *pRibbonBar;
    CWnd* pFrame = bar.GetParent();
    if (pFrame == nullptr)
        return;
    const BOOL bActive = GetFrameActiveState(pFrame);
    const BOOL bOnGlass = bar.IsCaptionOnGlass();
    const BOOL bRTL = (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(pFrame);
    // A frame that reports no border of its own borrows the main window's size, provided there is
    // a main window.
    if (border == CSize(0, 0) && AfxGetMainWnd() != nullptr)
        border = ZUVIGlobalUtils.CalcFrameBorderSize(AfxGetMainWnd());
    // The caption is enlarged over the frame's left, top and right borders but not downwards,
    // where the ribbon continues. With a border of (8, 8), (0, 0, 800, 30) becomes (-8, -8, 808,
    // 30).
    captionRect.InflateRect(border.cx, border.cy, border.cx, 0);

    CZUVIRibbonQuickAccessToolbar& qat = bar.GetQuickAccessToolbar();
    CRect qatRect = qat.GetRect();
    // The toolbar's rectangle can be inverted, with its left beyond its right; the title then
    // starts just after that left edge.
    if (qatRect.left > qatRect.right)
        textRect.left = qatRect.left + 1;
    const BOOL bBodyHidden = (bar.GetRibbonState() & CZUVIRibbonBar::StateBodyHidden) != 0;
    // The frame needs a visible ribbon body, a toolbar placed on top with some width, and more
    // than one element in it. Type 10 drops the last condition and draws the frame for a single
    // element as well.
    const BOOL bQATFrame =
        !bBodyHidden && bar.IsQuickAccessToolbarOnTop() && qatRect.Width() > 0 && (qat.GetCount() > 1 || m_nType == 10);

    const int nRow = bActive ? 0 : 1;
    if (!bOnGlass)
    {
        if (m_nType >= 20)
            m_rndMainBorderCaption.Draw(pDC, captionRect, nRow);
        else
        {
            // Below type 20 the body of the caption is a gradient and the image supplies only the
            // edges, so DrawFrame has to follow the fill.
            FillGradientCaption(pDC, captionRect, bActive);
            m_rndMainBorderCaption.DrawFrame(pDC, captionRect, nRow);
        }
    }
    // The icon is drawn when the ribbon body is hidden, in which case there is also no toolbar
    // frame, or when the caption is transparent.
    const BOOL bCaptionIcon = (bBodyHidden && !bQATFrame) || bar.IsTransparentCaption();
    CZUVIControlRenderer& qatFrame = bOnGlass ? m_rndRibbonCaptionQAGlass : m_rndRibbonCaptionQA;
    if (bQATFrame && IsRendererLoaded(qatFrame))
    {
        // The right edge comes from the toolbar's commands and not from its full rectangle, so the
        // frame closes behind the last command.
        CRect frame(qatRect.left, qatRect.top - 1, qat.GetCommandsRect().right + 1, qatRect.bottom + 1);
        if (bar.IsScenicLook())
        {
            // The scenic look has no frame, just two separators: one in the two columns before the
            // toolbar, the other from six to four pixels before the title. Both use the same rows.
            const CRect first(qatRect.left - 2, qatRect.top + 3, qatRect.left, qatRect.bottom - 5);
            const CRect second(textRect.left - 6, first.top, textRect.left - 4, first.bottom);
            OnDrawSeparatorLines(pDC, first, &m_penBottomLineLight, &m_penSeparatorLight, FALSE);
            OnDrawSeparatorLines(pDC, second, &m_penBottomLineLight, &m_penSeparatorLight, FALSE);
        }
        else
        {
            // The left edge moves out by the image's corner width less two pixels, so the rounded
            // end lies beside the buttons. A corner of 10 moves it 8 pixels to the left.
            frame.left += 2 - qatFrame.GetParams().m_rectCorners.left;
            frame.right += GetRibbonQuickAccessToolBarRightMargin();
            const int nImageHeight = qatFrame.GetParams().m_rectImage.Height();
            // A frame lower than its image would squash it, so the frame grows upwards while its
            // bottom edge stays in line with the toolbar.
            if (frame.Height() < nImageHeight)
                frame.top = frame.bottom - nImageHeight;
            if (bOnGlass)
            {
                frame.left++;
                // On glass the frame is drawn in by half the system's sizing border on the right
                // and by one pixel on the left, and its top is shifted according to the screen
                // scale.
                frame.right -= ::GetSystemMetrics(SM_CXFRAME) / 2;
                frame.top += ZUVIGlobalUtils.GetDpiScale() != 1.0 ? -2 : 1;
            }
            qatFrame.Draw(pDC, frame, nRow);
        }
    }
    if (bCaptionIcon)
    {
        const CRect icon = bar.DrawCaptionIcon(pDC, bOnGlass);
        // The title keeps four pixels away from the icon, but only if one was really drawn. Taking
        // the larger value stops the icon from pulling the title back over room already reserved
        // on the left.
        if (!icon.IsRectEmpty())
            textRect.left = std::max<LONG>(textRect.left, icon.right + 4);
    }
    // MDI tabs shown in the caption take the place of the title, so the drawing ends once
    // background, toolbar frame and icon are done.
    if (bar.IsCaptionMDITabsShown())
        return;
    CString strTitle, strDocument;
    const BOOL bPrefix = SplitFrameCaptionText(pFrame, strTitle, strDocument);
    CZUVIFontSelector font(*pDC, GetCaptionFont());
    // A starting value that GetCaptionTextColor may replace through the pointer, so it has to be
    // set before that call.
    int nGlowSize = 10;
    const COLORREF clrGlow = ZUVIGlobalData.GetCaptionTextColor(bActive, pFrame->IsZoomed(), &nGlowSize);
    const BOOL bCenter = IsRibbonCaptionPlain(pRibbonBar) && !bar.IsScenicLook();
    OnDrawFrameCaptionText(pDC, textRect, strTitle, strDocument, bPrefix, bActive, bRTL, bCenter, bOnGlass, nGlowSize,
                           clrGlow);
}

void CZUVIVisualManager2007::OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton)
{
    if (!IsStyleInForce() || pCaptionButton == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonCaptionButton(pDC, pCaptionButton);
        return;
    }
    const CZUVIRibbonCaptionButton& button = *pCaptionButton;
    const BOOL bHot = button.IsHighlighted() || button.IsFocused();
    // State 1 means pressed and hot, 2 means hot, and 0 covers the rest. Pressed without hot or
    // focus gives 0, so the button looks released while the pointer is dragged off it. These
    // numbers differ from the image rows used for tabs.
    const int nState = button.IsPressed() ? (bHot ? 1 : 0) : (bHot ? 2 : 0);
    OnDrawFrameCaptionButton(pDC, button.GetRect(), button.GetID(), nState, FALSE, button.IsActive() != 0,
                             button.GetOwnerWnd() != nullptr, TRUE);
}

COLORREF CZUVIVisualManager2007::OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnDrawRibbonButtonsGroup(pDC, pGroup, rect);
    // Only a quick access toolbar that stands below the ribbon gets a background, and only while
    // the ribbon body is visible. For another group, or a null one, the cast gives null and
    // nothing is painted.
    auto* pQAT = DYNAMIC_DOWNCAST(CZUVIRibbonQuickAccessToolbar, pGroup);
    const CZUVIRibbonBar* pBar = pQAT != nullptr ? pQAT->GetParentRibbonBar() : nullptr;
    if (pBar != nullptr && IsRendererLoaded(m_rndRibbonPanelQAT) &&
        (pBar->GetRibbonState() & CZUVIRibbonBar::StateBodyHidden) == 0 && !pBar->IsQuickAccessToolbarOnTop())
        m_rndRibbonPanelQAT.Draw(pDC, rect, 0);
    return kNoColor;
}

void CZUVIVisualManager2007::OnDrawRibbonMainPanelBorder(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawRibbonMainPanelBorder(pDC, pMainPanel, rect);
        return;
    }
    // Styles below type 20 draw no separate border for the main panel.
    if (m_nType < 20)
        return;
    // The frame's right side lies outside the given rectangle: with a side of 4, a right edge of
    // 200 becomes 204. DrawFrame paints only the edges, so the contents are not covered.
    rect.right += m_rndRibbonMainPanelBorder.GetParams().m_rectSides.right;
    m_rndRibbonMainPanelBorder.DrawFrame(pDC, rect, 0);
}

void CZUVIVisualManager2007::OnFillRibbonMainPanelCommands(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnFillRibbonMainPanelCommands(pDC, pMainPanel, rect);
        return;
    }
    pDC->FillRect(rect, &m_brMenuBkgnd);
}

void CZUVIVisualManager2007::OnFillRibbonMainPanelBottom(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnFillRibbonMainPanelBottom(pDC, pMainPanel, rect);
        return;
    }
    // Two more rows are filled below the given area. The separator down the left edge is drawn
    // after the fill and uses the lengthened rectangle, so it reaches the same depth.
    rect.bottom += 2;
    pDC->FillRect(rect, &m_brRibbonMainPanelBkgnd);
    OnDrawDefaultSeparator(pDC, CRect(rect.left, rect.top, rect.left + 2, rect.bottom), TRUE);
}

COLORREF CZUVIVisualManager2007::OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption)
{
    // A null caption gives record -1 and so reaches the 2003 class through the same test as a
    // caption without a context colour. Past that test both the pointer and the index can be used.
    const int nRecord = pContextCaption != nullptr ? ContextRecord(pContextCaption->GetContextColor()) : -1;
    if (!IsStyleInForce() || nRecord < 0)
        return CZUVIVisualManager2003::OnDrawRibbonContextCaption(pDC, pContextCaption);
    const CZUVIRibbonContextCaption& caption = *pContextCaption;
    const CRect rect = caption.GetRect();
    m_ctxCategory[nRecord].rndCaption.Draw(pDC, rect, 0);
    CZUVIRibbonBar* pBar = caption.GetParentRibbonBar();
    const int nOffset = caption.GetRightBorderPosition();
    // The separator frame spans the tab row from the caption's left edge to its right border
    // position. It is left out when that position is not positive or when the tab row has no
    // extent.
    if (nOffset > 0 && pBar != nullptr)
    {
        const CRect tabRow = pBar->GetTabRowElements().GetRect();
        // DrawFrame paints just the edges, so the tabs lying between them are not covered.
        if (!tabRow.IsRectEmpty())
            m_rndRibbonContextSeparator.DrawFrame(pDC, CRect(rect.left, tabRow.top, nOffset, tabRow.bottom), 0);
    }
    return m_ctxCategory[nRecord].clrCaptionText;
}

void CZUVIVisualManager2007::OnFillRibbonPanelMenuBar(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillRibbonPanelMenuBar(pDC, pMenuBar, rect);
        return;
    }
    if (IsRendererLoaded(m_rndRibbonBorder_QAT))
        m_rndRibbonBorder_QAT.FillInterior(pDC, rect, 0);
    else
        CZUVIDrawManager(*pDC).FillGradient(rect, m_clrBarGradientDark, m_clrBarGradientLight, TRUE);
}

// Finds the border to reserve around a popup. The order of the tests matters, because a popup can
// satisfy several and the first match wins. Where a kind of popup has its own border image and
// that image is not loaded, the border is 0.
int CZUVIVisualManager2007::GetRibbonPanelMenuBorderSize(CZUVIPopupMenuBar* pMenuBar)
{
    if (!IsStyleInForce())
        return m_nPopupMenuBorderSize;
    auto* pPanelBar = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenuBar, pMenuBar);
    if (pPanelBar == nullptr)
        return GetPopupMenuBorderSize();
    CZUVIRibbonPanel* pPanel = pPanelBar->GetPanel();
    CZUVIRibbonBar* pBar = pPanelBar->GetRibbonBar();
    // Has to stand before the menu mode test, which would give a scenic main panel the ordinary
    // popup border although OnDrawRibbonPanel enlarges it by this image's left side.
    if (pPanel != nullptr && pPanel->IsMainPanel() && pBar != nullptr && pBar->IsScenicLook())
        return RendererLeftSide(m_rndRibbonMainPanel);
    if (pPanelBar->IsMenuMode())
        return GetPopupMenuBorderSize();
    if (pPanelBar->IsOverflowRow())
        return IsRendererLoaded(m_rndRibbonBorder_QAT) ? RendererLeftSide(m_rndRibbonBorder_QAT) : 0;
    // A popup that shows a whole category has no border at all.
    if (pPanelBar->GetCategory() != nullptr)
        return 0;
    if (pPanelBar->IsFloatyBar())
        return IsRendererLoaded(m_rndRibbonBorder_Floaty) ? RendererLeftSide(m_rndRibbonBorder_Floaty) : 0;
    // Panels of type 10 skip their own border image and fall through to the ordinary popup border.
    if (pPanel != nullptr && m_nType != 10)
        return IsRendererLoaded(m_rndRibbonBorder_Panel) ? RendererLeftSide(m_rndRibbonBorder_Panel) : 0;
    return GetPopupMenuBorderSize();
}

BOOL CZUVIVisualManager2007::IsRibbonKeyTipLayered()
{
    return IsStyleInForce();
}

void CZUVIVisualManager2007::OnDrawRibbonKeyTip(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect,
                                                const CString& text)
{
    // The element is needed for its disabled state, which selects the text colour, so a null one
    // goes to the 2003 class together with a missing key tip image.
    if (!IsStyleInForce() || !IsRendererLoaded(m_rndRibbonKeyTip) || pElement == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonKeyTip(pDC, pElement, rect, text);
        return;
    }
    m_rndRibbonKeyTip.Draw(pDC, rect, 0);
    // The text comes as a const reference, so a copy is changed to capitals and the caller's
    // string stays as it was.
    CString upper = text;
    upper.MakeUpper();
    CZUVITextColorSelector color(*pDC, pElement->IsDisabled() ? m_clrRibbonKeyTipTextDisabled : m_clrRibbonKeyTipText);
    pDC->DrawText(upper, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

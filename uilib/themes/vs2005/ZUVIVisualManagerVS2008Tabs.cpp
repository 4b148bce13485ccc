// How the Visual Studio 2008 theme paints tab areas, tabs, tab buttons and auto-hide buttons: a bar
// gradient lined up across the main frame for style-5 tab windows, themed tab items for the others.

#include "uilib/themes/vs2005/ZUVIVisualManagerVS2008.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

namespace
{
// Chooses for each tab part between its own painting and the 2005 painting. The strip, the tab
// frame and idle tab buttons go through one fill whose rectangle is worked out from a frame window
// instead of the part being painted, so neighbouring parts join without a visible step. OnDrawTab
// sorts tabs into those left to 2005, those drawn by 2005 in temporary colours, and those drawn
// from the visual style. Auto-hide buttons use the same tab item of the style, mirrored or rotated
// to suit their side.
constexpr int kTabItemPart = 1;
constexpr int kTabStateNormal = 1;
constexpr int kTabStateHot = 2;
constexpr int kTabStateSelected = 3;
constexpr int kPropTextColor = 3803;
// Narrower themed tabs get no background, only their content.
constexpr int kMinThemedTabWidth = 25;

// The window whose edges the tab gradient lines up with.
CWnd* VS2008MainFrame()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    // A main window without a handle counts as none. The gradient then spans just the rectangle
    // being painted.
    return pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr ? pMainWnd : nullptr;
}
}  // namespace

BOOL CZUVIVisualManagerVS2008::IsGradientTabWnd(const CZUVIBaseTabWnd* pTabWnd)
{
    // Null gives FALSE, so callers may pass the result of a failed cast.
    return pTabWnd != nullptr && pTabWnd->IsStyle5() &&
           (!pTabWnd->IsDialogControl() || pTabWnd->IsVisualManagerStyle());
}

void CZUVIVisualManagerVS2008::FillFrameAlignedGradient(CDC* pDC, CRect rect, CWnd* pTargetWnd, CWnd* pReferenceWnd)
{
    // Without both windows the rectangle keeps its own bounds and the gradient starts at its edge.
    if (pReferenceWnd != nullptr && pTargetWnd != nullptr && pTargetWnd->GetSafeHwnd() != nullptr)
    {
        CRect reference;
        pReferenceWnd->GetWindowRect(reference);
        // From here on the frame's position is in the coordinates of the window being painted, so
        // it is often negative.
        pTargetWnd->ScreenToClient(reference);
        const RECT& workArea = ZUVIGlobalData.workArea;
        rect.left = reference.left;
        rect.top = reference.top;
        // The width comes from the work area and not the frame, so resizing the frame does not
        // shift the colours. With the frame at screen x 100, the painted client area at 300 and a
        // work area 1920 wide, left is -200 and right is 1730.
        rect.right = rect.left + (workArea.right - workArea.left) + 10;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrBarGradientLight, m_clrBarGradientDark, FALSE);
}

void CZUVIVisualManagerVS2008::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (IsRichColor() && IsGradientTabWnd(pTabWnd))
        FillFrameAlignedGradient(pDC, rect, pTabWnd, VS2008MainFrame());
    else
        CZUVIVisualManagerVS2005::OnEraseTabsArea(pDC, rect, pTabWnd);
}

void CZUVIVisualManagerVS2008::OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, BOOL bVertical, CRect edgeRect,
                                               CBrush* pFaceBrush, CPen* pPen)
{
    // Goes straight to the root manager, so the frame painting of the classes in between is not
    // used.
    if (!IsRichColor() || pTabWnd == nullptr || pTabWnd->IsStyleFlat())
    {
        CZUVIVisualManager::OnDrawTabsFrame(pDC, pTabWnd, bVertical, edgeRect, pFaceBrush, pPen);
        return;
    }
    // The aligned gradient reaches far beyond edgeRect and would paint over the tabs and their
    // content without this clip.
    CZUVIClipSelector clip(*pDC);
    clip.SelectRect(edgeRect);
    FillFrameAlignedGradient(pDC, edgeRect, pTabWnd, VS2008MainFrame());
}

void CZUVIVisualManagerVS2008::OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton)
{
    // A null button counts as not idle, so the parent lookup in the next test is never reached
    // with null.
    const BOOL bIdle = pButton != nullptr && !pButton->IsHighlighted() && !pButton->IsPushed();
    if (!IsRichColor() || !bIdle || !IsGradientTabWnd(DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pButton->GetParent())))
    {
        CZUVIVisualManagerVS2005::OnFillTabButton(pDC, rect, pButton);
        return;
    }
    CZUVIClipSelector clip(*pDC);
    clip.SelectRect(rect);
    // Coordinates are the button's own, so the button is the target. The reference is its
    // top-level frame, which for a floating window can differ from the main window used for the
    // strip.
    FillFrameAlignedGradient(pDC, rect, pButton, pButton->GetTopLevelFrame());
}

void CZUVIVisualManagerVS2008::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    CZUVIVisualManagerVS2005::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                                clrLight, pFaceBrush, pBlackBrush);
    // Replaces the value the 2005 version has just written to clrBlack, so it has to come second.
    if (IsRichColor() && pTabWnd != nullptr && !pTabWnd->IsStyleFlat())
        clrBlack = ZUVIGlobalData.barShadowColor;
}

BOOL CZUVIVisualManagerVS2008::OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor() || pTabWnd == nullptr || !pTabWnd->IsStyle5())
        return CZUVIVisualManagerVS2005::OnFillTabStripWithTabColor(pDC, rect, pTabWnd);
    const COLORREF own = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    // The fallback is the face OnDrawTab gives an active style-5 tab, so the strip and the active
    // tab match.
    pDC->FillSolidRect(rect, own != kNoColor ? own : m_clrHighlight);
    return TRUE;
}

void CZUVIVisualManagerVS2008::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    // The null test stands ahead of the calls on pTabWnd. Tabs with their own colour or a special
    // shape stay with 2005, so what follows can assume neither applies.
    const BOOL bVS2005Look =
        !IsRichColor() || pTabWnd == nullptr || (pTabWnd->IsDialogControl() && !pTabWnd->IsVisualManagerStyle()) ||
        pTabWnd->IsStyleFlat() || pTabWnd->HasSpecialTabShape() || pTabWnd->GetTabBkColor(nTabIndex) != kNoColor;
    if (bVS2005Look)
    {
        CZUVIVisualManagerVS2005::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    CZUVIBaseTabWnd& tabs = *pTabWnd;
    const BOOL bHot = tabs.GetHighlightedTab() == nTabIndex;
    // An idle style-5 tab comes in here only with the explorer-bar palette; otherwise it goes on
    // to the clipped 2005 drawing below.
    if (tabs.IsStyle5() && (bActive || bHot || m_bExplorerBarColors))
    {
        COLORREF clrFace = GetThemedSysColor(m_hThemes[ThemeWindow], COLOR_ACTIVECAPTION);
        if (bActive)
            clrFace = m_clrHighlight;
        else if (bHot)
            clrFace = m_clrHighlightDnGradientDark;
        // The colour set here also steers the 2005 code: as the tab no longer reports kNoColor,
        // that code does not put the window colours over it. The tab's own text colour is passed
        // back in unchanged.
        CTabColorsForDrawing colors(tabs, nTabIndex, clrFace, tabs.GetTabTextColor(nTabIndex));
        CZUVIVisualManagerVS2005::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    if (m_hThemes[ThemeTab] == nullptr || tabs.IsStyle4() || tabs.IsStyle5() || tabs.IsStyle6or7())
    {
        CZUVIClipSelector clip(*pDC);
        // Cuts the last two rows off whatever the 2005 drawing paints.
        clip.SelectRect(CRect(tabRect.left, tabRect.top, tabRect.right, tabRect.bottom - 2));
        CZUVIVisualManagerVS2005::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    // The visual style's tab handle is known to be open here, and DrawThemedTab relies on that.
    DrawThemedTab(pDC, tabRect, nTabIndex, bActive, tabs);
}

void CZUVIVisualManagerVS2008::DrawThemedTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive,
                                             CZUVIBaseTabWnd& tabs)
{
    const HTHEME hTab = m_hThemes[ThemeTab];
    int nState = kTabStateNormal;
    // Active is tested first, so the active tab does not turn hot under the mouse.
    if (bActive)
        nState = kTabStateSelected;
    else if (tabs.GetHighlightedTab() == nTabIndex)
        nState = kTabStateHot;

    const BOOL bBottom = tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM;
    CRect itemRect = tabRect;
    // Each item reaches two pixels into the next one, and inactive items stop a row short so that
    // the active tab stands out.
    itemRect.right += 2;
    if (!bActive)
        itemRect.bottom--;
    CRect drawRect = itemRect;
    if (bActive && bBottom)
    {
        // An active bottom tab with tabRect (0, 0, 80, 20) has itemRect (0, -1, 82, 21) and is
        // drawn in (0, -1, 82, 22). The same tab inactive is drawn in (0, 0, 82, 19).
        itemRect.InflateRect(0, 1);
        drawRect = itemRect;
        drawRect.bottom++;
    }
    // The width includes the two pixels added above, so a tab of 23 gets no background and one of
    // 24 does.
    if (itemRect.Width() > kMinThemedTabWidth && m_pfnDrawThemeBackground != nullptr)
    {
        m_pfnDrawThemeBackground(hTab, pDC->GetSafeHdc(), kTabItemPart, nState, &drawRect, nullptr);
        // The style draws its tab items for the top edge, so bottom tabs are flipped. This works
        // on pixels already in the DC and must come before the text, which would be flipped as
        // well.
        if (bBottom)
            CZUVIDrawManager(*pDC).MirrorRect(drawRect, FALSE);
    }

    // The tab's own colour comes first. Without one, an inactive tab takes the dark shadow colour,
    // and an active tab asks the style and falls back to the window text colour if that fails.
    COLORREF clrText = tabs.GetTabTextColor(nTabIndex);
    if (clrText == kNoColor && !bActive)
        clrText = ZUVIGlobalData.buttonDarkShadowColor;
    else if (clrText == kNoColor && (m_pfnGetThemeColor == nullptr ||
                                     FAILED(m_pfnGetThemeColor(hTab, kTabItemPart, nState, kPropTextColor, &clrText))))
        clrText = ZUVIGlobalData.windowTextColor;
    CZUVITextColorSelector text(*pDC, clrText);
    // The content is laid out in the original tabRect, so the enlarged background does not move
    // the text.
    OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, &tabs, clrText);
}

// Auto-hide buttons as themed tab items, turned to lie along the side they belong to.
void CZUVIVisualManagerVS2008::OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                                          CZUVIAutoHideButton* pButton)
{
    const HTHEME hTab = m_hThemes[ThemeTab];
    if (!IsRichColor() || hTab == nullptr || m_pfnDrawThemeBackground == nullptr || pButton == nullptr)
    {
        CZUVIVisualManagerVS2005::OnDrawAutoHideButtonBorder(pDC, boundsRect, borderSizes, pButton);
        return;
    }
    CZUVIDockingControlBar* pPane = pButton->GetPane();
    // A button whose pane is currently visible is drawn hot, so this state does not depend on the
    // mouse.
    const BOOL bShown = pPane != nullptr && pPane->GetSafeHwnd() != nullptr && pPane->IsWindowVisible();
    const int nState = bShown ? kTabStateHot : kTabStateNormal;
    const DWORD dwSide = pButton->GetSide();
    if ((dwSide & CZUVIBaseControlBar::AlignHorizontal) != 0)
    {
        m_pfnDrawThemeBackground(hTab, pDC->GetSafeHdc(), kTabItemPart, nState, &boundsRect, nullptr);
        // Bottom buttons use the item as the style draws it, and top ones are flipped.
        if (dwSide == CZUVIBaseControlBar::AlignTop)
            CZUVIDrawManager(*pDC).MirrorRect(boundsRect, FALSE);
        return;
    }
    // The style has no sideways tab item, so it is drawn lying down with width and height swapped:
    // a button of 20 by 80 is prepared as 80 by 20.
    const CRect lying(0, 0, boundsRect.Height(), boundsRect.Width());
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(pDC, lying.Width(), lying.Height());
    CZUVIBitmapDC memory(HBITMAP(bitmap.GetSafeHandle()), pDC->GetSafeHdc());
    // Without a usable memory DC the button gets no border at all, not the 2005 one.
    if (!memory.IsValid())
        return;
    m_pfnDrawThemeBackground(hTab, memory.Dc(), kTabItemPart, nState, &lying, nullptr);
    // The last argument selects the direction of the turn, TRUE for buttons on the left, so that
    // left and right buttons face opposite ways.
    CZUVIDrawManager(*pDC).DrawRotated(boundsRect.left, boundsRect.top, boundsRect.right, boundsRect.bottom,
                                       memory.Cdc(), dwSide == CZUVIBaseControlBar::AlignLeft);
}

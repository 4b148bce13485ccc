// How the Office 2007 theme paints docking-pane and mini-frame captions, the caption (message) bar,
// the Outlook bar's page buttons, caption and splitter, and the border of task-pane mini frames.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVITaskPaneMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"

// Both pane captions and mini-frame captions come through here, so a change shows in both. Each
// gradient needs just one palette colour and derives its partner with ScaleColor. The scaled
// colour is the second argument when active (factor 95) but the first when inactive (factor 115),
// so the two branches cannot be merged by swapping the colour alone.
void CZUVIVisualManager2007::FillCaptionGradient(CDC* pDC, const CRect& rect, BOOL bActive)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIDrawManager dm(*pDC);
    if (bActive)
        dm.FillGradient(rect, g.activeCaptionColor, CZUVIDrawManager::ScaleColor(g.activeCaptionColor, 95), TRUE);
    else
        dm.FillGradient(rect, CZUVIDrawManager::ScaleColor(g.inactiveCaptionColor, 115), g.inactiveCaptionColor, TRUE);
}

// The return value is the text colour that goes with the fill just painted. A null bar and an
// unthemed dialog bar take the 2003 look even while this style is in force. The null test must
// stand before IsUnthemedDialogBar, which is called through the pointer.
COLORREF CZUVIVisualManager2007::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect)
{
    if (!IsStyleInForce() || pBar == nullptr || pBar->IsUnthemedDialogBar())
        return CZUVIVisualManager2003::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    // The caption's gradient reaches two rows below its rectangle, over the pane's top border; the
    // bar-face frame keeps it apart from the neighbouring panes.
    const CRect& r = captionRect;
    CBrush* face = &ZUVIGlobalData.barFaceBrush;
    // The left and right strips are one pixel wide and run down to r.bottom + 2, the same depth as
    // the gradient below, so the frame and the fill end on the same row.
    pDC->FillRect(CRect(r.left, r.top, r.left + 1, r.bottom + 2), face);
    pDC->FillRect(CRect(r.left + 1, r.top, r.right - 1, r.top + 1), face);
    pDC->FillRect(CRect(r.right - 1, r.top + 1, r.right, r.bottom + 2), face);
    // The gradient takes what lies inside the frame strips. A caption of (0, 0, 100, 20) gives the
    // rectangle (1, 1, 99, 22), which covers columns 1 to 98 and rows 1 to 21, because right and
    // bottom are exclusive. Change these offsets together with those of the strips above.
    FillCaptionGradient(pDC, CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom + 2), bActive);
    return bActive ? ZUVIGlobalData.captionTextColor : ZUVIGlobalData.inactiveCaptionTextColor;
}

COLORREF CZUVIVisualManager2007::GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetCaptionBarTextColor(pCaptionBar);
    // A null bar counts as not being in message mode and so gets the ordinary caption bar text
    // colour.
    const BOOL message = pCaptionBar != nullptr && pCaptionBar->IsMessageBarMode();
    return message ? m_clrCaptionBarTextMessage : m_clrCaptionBarText;
}

void CZUVIVisualManager2007::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect)
{
    if (!IsStyleInForce())
    {
        // The fallback names the XP class, where most neighbouring methods name the 2003 one. A
        // qualified call bypasses virtual dispatch, so the class written here decides which
        // painting runs.
        CZUVIVisualManagerXP::OnDrawCaptionBarInfoArea(pDC, pCaptionBar, rect);
        return;
    }
    // kNoColor stands for "the bar has no message colour of its own"; a null bar is mapped to the
    // same value, so both end in the bar-face gradient below.
    const COLORREF own = pCaptionBar != nullptr ? pCaptionBar->GetMessageAreaColor() : kNoColor;
    CZUVIDrawManager dm(*pDC);
    if (own != kNoColor)
    {
        dm.FillGradient(rect, own, CZUVIDrawManager::ScaleColor(own, 150), TRUE);
        // The frame is a darker shade of the bar's own colour, so it follows a colour chosen by
        // the application. Draw3dRect with the same colour twice gives a flat one-pixel frame, and
        // it comes after the gradient, which would otherwise cover it.
        const COLORREF frame = CZUVIDrawManager::ScaleColor(own, 80);
        pDC->Draw3dRect(rect, frame, frame);
        return;
    }
    dm.FillGradient(rect, ZUVIGlobalData.barFaceColor, RGB(255, 255, 255), TRUE);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
}

COLORREF CZUVIVisualManager2007::OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                        BOOL bPressed, BOOL bHighlighted, BOOL bDisabled,
                                                        BOOL bHasDropDown, BOOL bCloseButton)
{
    // The XP class does the painting in either case; this method replaces only the text colour it
    // returns. A highlighted button keeps the XP colour, because that was chosen to go with the
    // highlight.
    const COLORREF text = CZUVIVisualManagerXP::OnFillCaptionBarButton(pDC, pCaptionBar, rect, bPressed, bHighlighted,
                                                                       bDisabled, bHasDropDown, bCloseButton);
    if (IsStyleInForce() && pCaptionBar != nullptr && pCaptionBar->IsMessageBarMode() && !bHighlighted)
        return bCloseButton ? m_clrMenuBarBtnText : m_clrMenuText;
    return text;
}

COLORREF CZUVIVisualManager2007::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                         COLORREF& clrText)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
    // The image rows are 0 for normal, 1 for highlighted, 2 for pressed and 3 for pressed and
    // highlighted. The gradients in the other branch tell the same four states apart and serve
    // when the style brings no button image.
    if (m_rndOutlookPageButton.GetImageCount() > 0)
        m_rndOutlookPageButton.Draw(pDC, rect, bPressed ? (bHighlighted ? 3 : 2) : (bHighlighted ? 1 : 0));
    else
    {
        CZUVIDrawManager dm(*pDC);
        if (bPressed && bHighlighted)
            dm.FillGradient(rect, m_clrHighlightDnGradientDark, m_clrHighlightDnGradientLight, TRUE);
        else if (bPressed)
            dm.FillGradient(rect, m_clrHighlightCheckedGradientLight, m_clrHighlightCheckedGradientDark, TRUE);
        else if (bHighlighted)
            dm.FillGradient(rect, m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE);
        else
            dm.FillGradient(rect, m_clrBarGradientDark, m_clrBarGradientLight, TRUE);
    }
    // The text colour goes out twice, through the reference and as the return value, so callers
    // may use either. Pressed is tested first: a button that is both pressed and highlighted gets
    // the pressed text colour.
    clrText = bPressed       ? m_clrOutlookPageTextPressed
              : bHighlighted ? m_clrOutlookPageTextHighlighted
                             : m_clrOutlookPageText;
    return clrText;
}

void CZUVIVisualManager2007::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawOutlookPageButtonBorder(pDC, rect, bHighlighted, bPressed);
        return;
    }
    // The highlight colour runs along the top and left edges and the darker line colour along the
    // bottom and right, which separates stacked buttons without using their state.
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, m_clrToolBarBottomLine);
}

void CZUVIVisualManager2007::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawOutlookBarSplitter(pDC, rect);
        return;
    }
    // An image from the style replaces the whole splitter, including the tear mark and edge lines
    // that the drawn variant adds below.
    if (m_rndOutlookSplitter.GetImageCount() > 0)
    {
        m_rndOutlookSplitter.Draw(pDC, rect, 0);
        return;
    }
    CZUVIDrawManager dm(*pDC);
    dm.FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
    CRect tear = rect;
    tear.OffsetRect(0, 1);
    m_imgToolBarTear.Draw(pDC, tear, 0, 1, 1);
    // The lines are drawn after the gradient and the tear mark so that they stay visible. The
    // lower one sits at rect.bottom - 1, the last row inside the rectangle, since bottom itself is
    // exclusive.
    dm.DrawLine(rect.left, rect.top, rect.right, rect.top, m_clrToolBarBottomLine);
    dm.DrawLine(rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, m_clrToolBarBottomLine);
}

void CZUVIVisualManager2007::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    // The base class receives clrText by reference and may write to it, so the style's own colour
    // has to be assigned after this call.
    CZUVIVisualManager2003::OnFillOutlookBarCaption(pDC, rect, clrText);
    if (IsStyleInForce())
        clrText = m_clrOutlookCaptionText;
}

COLORREF CZUVIVisualManager2007::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                        BOOL bHighlighted, BOOL bPressed, BOOL bExpanded)
{
    const COLORREF clrText =
        CZUVIVisualManager2003::OnDrawOutlookBarButton(pDC, rect, pBar, bHighlighted, bPressed, bExpanded);
    // The base class has already painted the button. Its text colour is kept for highlighted and
    // pressed buttons, and only the resting state gets a colour from this style, chosen by whether
    // the bar is expanded.
    if (!IsStyleInForce() || bHighlighted || bPressed)
        return clrText;
    return bExpanded ? m_clrOutlookCaptionText : m_clrMenuBarBtnText;
}

COLORREF CZUVIVisualManager2007::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame,
                                                        BOOL bActive)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::OnFillMiniFrameCaption(pDC, rect, pMiniFrame, bActive);
    // A floating toolbar keeps the quiet inactive look whatever its focus.
    if (pMiniFrame != nullptr && DYNAMIC_DOWNCAST(CZUVIBaseToolBar, pMiniFrame->GetBar()) != nullptr)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.inactiveCaptionBrush);
        return ZUVIGlobalData.inactiveCaptionTextColor;
    }
    FillCaptionGradient(pDC, rect, bActive);
    return bActive ? ZUVIGlobalData.captionTextColor : ZUVIGlobalData.inactiveCaptionTextColor;
}

void CZUVIVisualManager2007::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect,
                                                   CSize borderSizes)
{
    // IsKindOf accepts classes derived from the task-pane mini frame too. Other mini frames, and a
    // null one, get the XP border.
    if (!IsStyleInForce() || pMiniFrame == nullptr || !pMiniFrame->IsKindOf(RUNTIME_CLASS(CZUVITaskPaneMiniFrameWnd)))
    {
        CZUVIVisualManagerXP::OnDrawMiniFrameBorder(pDC, pMiniFrame, borderRect, borderSizes);
        return;
    }
    // The CRect here is not a position but four side widths in the order left, top, right, bottom.
    // Border sizes of (3, 4) become (3, 4, 3, 4).
    DrawTwoBandBorder(pDC, borderRect, CRect(borderSizes.cx, borderSizes.cy, borderSizes.cx, borderSizes.cy),
                      &m_brFloatToolBarBorder, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManager2007::OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect,
                                                         CSize borderSizes)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawFloatingToolbarBorder(pDC, pBar, borderRect, borderSizes);
        return;
    }
    // The same brushes and side widths as for task-pane mini frames, so the two kinds of floating
    // window match; change both calls together.
    DrawTwoBandBorder(pDC, borderRect, CRect(borderSizes.cx, borderSizes.cy, borderSizes.cx, borderSizes.cy),
                      &m_brFloatToolBarBorder, &ZUVIGlobalData.barFaceBrush);
}

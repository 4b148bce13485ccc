// How the Office 2010 theme paints the ribbon's caption: the caption skin without the gradient
// schemes, the quick access toolbar's frame, the caption text, and the context captions with their
// coloured separators.

#include "uilib/themes/office2010/ZUVIVisualManager2010.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"

#include <algorithm>

void CZUVIVisualManager2010::OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect captionRect,
                                                 CRect textRect)
{
    CWnd* pFrame = pRibbonBar != nullptr ? pRibbonBar->GetParent() : nullptr;
    if (!IsStyleInForce() || pFrame == nullptr)
    {
        CZUVIVisualManager2007::OnDrawRibbonCaption(pDC, pRibbonBar, captionRect, textRect);
        return;
    }
    CZUVIRibbonBar& bar = *pRibbonBar;
    const BOOL bActive = GetFrameActiveState(pFrame);
    const BOOL bOnGlass = bar.IsCaptionOnGlass();
    if (!bOnGlass)
    {
        const CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(pFrame);
        captionRect.InflateRect(border.cx, border.cy, border.cx, 0);
        m_rndMainBorderCaption.Draw(pDC, captionRect, bActive ? 0 : 1);
    }
    const CRect qatRect = bar.GetQuickAccessToolbar().GetRect();
    if (qatRect.left > qatRect.right)
        textRect.left = qatRect.left + 1;
    const BOOL bQATFrame = DrawRibbonCaptionQATFrame(pDC, bar, bActive);
    const BOOL bBodyHidden = (bar.GetRibbonState() & CZUVIRibbonBar::StateBodyHidden) != 0;
    if ((bBodyHidden && !bQATFrame) || bar.IsTransparentCaption())
    {
        const CRect icon = bar.DrawCaptionIcon(pDC, bOnGlass);
        if (!icon.IsRectEmpty())
            textRect.left = std::max<LONG>(textRect.left, icon.right + 4);
    }
    if (bar.IsCaptionMDITabsShown())
        return;
    CString strTitle, strDocument;
    const BOOL bPrefix = SplitFrameCaptionText(pFrame, strTitle, strDocument);
    CZUVIFontSelector font(*pDC, GetCaptionFont());
    int nGlowSize = 10;
    const COLORREF clrGlow = ZUVIGlobalData.GetCaptionTextColor(bActive, pFrame->IsZoomed(), &nGlowSize);
    const BOOL bRTL = (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    OnDrawFrameCaptionText(pDC, textRect, strTitle, strDocument, bPrefix, bActive, bRTL,
                           IsRibbonCaptionPlain(pRibbonBar), bOnGlass, nGlowSize, clrGlow);
}

// The frame behind a quick access toolbar of two or more commands on top; TRUE when it is wanted.
BOOL CZUVIVisualManager2010::DrawRibbonCaptionQATFrame(CDC* pDC, CZUVIRibbonBar& bar, BOOL bActive)
{
    CZUVIRibbonQuickAccessToolbar& qat = bar.GetQuickAccessToolbar();
    const CRect qatRect = qat.GetRect();
    const BOOL bWanted = (bar.GetRibbonState() & CZUVIRibbonBar::StateBodyHidden) == 0 &&
                         bar.IsQuickAccessToolbarOnTop() && qatRect.Width() > 0 && qat.GetCount() > 1;
    if (!bWanted)
        return FALSE;
    CRect frame(qatRect.left - 1, qatRect.top - 1, qat.GetCommandsRect().right + 1, qatRect.bottom + 1);
    const int nImageHeight = m_rndRibbonCaptionQA.GetParams().m_rectImage.Height();
    if (frame.Height() < nImageHeight)
        frame.top = frame.bottom - nImageHeight;
    CWnd* pFrame = bar.GetParent();
    if (bar.IsCaptionOnGlass() && pFrame != nullptr && pFrame->IsZoomed())
        m_rndRibbonCaptionQAGlass.Draw(pDC, frame, 0);
    m_rndRibbonCaptionQA.Draw(pDC, frame, bActive ? 0 : 1);
    return TRUE;
}

COLORREF CZUVIVisualManager2010::OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption)
{
    const COLORREF clrText = CZUVIVisualManager2007::OnDrawRibbonContextCaption(pDC, pContextCaption);
    if (!IsStyleInForce() || pContextCaption == nullptr)
        return clrText;
    const int nColor = pContextCaption->GetContextColor();
    CZUVIRibbonBar* pBar = pContextCaption->GetParentRibbonBar();
    const int nRight = pContextCaption->GetRightBorderPosition();
    if (nColor < 1 || nColor > kContextCategoryColors || nRight <= 0 || pBar == nullptr)
        return clrText;
    const CRect tabRow = pBar->GetTabRowElements().GetRect();
    if (!tabRow.IsRectEmpty())
        m_ctxCategoryExtra[nColor - 1].rndSeparator.Draw(
            pDC, CRect(pContextCaption->GetRect().left, tabRow.top, nRight, tabRow.bottom), 0);
    return clrText;
}

// Behind a tab row on glass the frame's tab skin shows along the row's bottom; drawn off glass for
// an inactive frame, the row first takes the inactive caption so that the skin sits on it.
void CZUVIVisualManager2010::OnFillRibbonBarFrameBackground(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect)
{
    if (!IsStyleInForce() || pRibbonBar == nullptr || !pRibbonBar->IsGlassActive() || !pRibbonBar->IsTabRowOnGlass())
        return;
    CWnd* pFrame = pRibbonBar->GetParent();
    if (!ThemeDraw::OnGlass() && pFrame != nullptr && !GetFrameActiveState(pFrame))
        m_rndMainBorderCaption.FillInterior(pDC, rect, 1);
    CRect frameRect = rect;
    frameRect.top = frameRect.bottom - m_rndRibbonCategoryTabFrame.GetParams().m_rectImage.Height();
    m_rndRibbonCategoryTabFrame.Draw(pDC, frameRect, 0);
}

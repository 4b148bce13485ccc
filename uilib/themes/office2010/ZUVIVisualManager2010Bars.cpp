// How the Office 2010 theme differs outside the ribbon: separators (the backstage's tiled one among
// them), menu labels, the Outlook bar, selections, property lists and a few plain colours.

#include "uilib/themes/office2010/ZUVIVisualManager2010.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/frames/outlook/ZUVIOutlookBarToolBar.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

namespace
{
COLORREF PenColor2010(CPen& pen)
{
    LOGPEN logPen{};
    return pen.GetSafeHandle() != nullptr && pen.GetLogPen(&logPen) ? logPen.lopnColor : kNoColor;
}

BOOL OnOutlookBar2010(CZUVIToolbarButton* pButton)
{
    CWnd* pParent = pButton != nullptr ? pButton->GetParentWnd() : nullptr;
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBarToolBar));
}

// A message bar's button: hot and pressed show a gradient of the bar's colour.
void FillMessageBarButton2010(CDC* pDC, const CRect& rect, COLORREF color, BOOL bPressed, BOOL bHighlighted)
{
    if (bPressed || bHighlighted)
    {
        CRgn round;
        round.CreateRoundRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1, 3, 3);
        CZUVIClipSelector clip(*pDC, &round);
        const BOOL bDown = bPressed && bHighlighted;
        CZUVIDrawManager(*pDC).FillGradient(rect, CZUVIDrawManager::ScaleColor(color, bDown ? 95 : 105),
                                            CZUVIDrawManager::ScaleColor(color, bDown ? 100 : 170), TRUE);
    }
    CZUVIPenSelector pen(*pDC, CZUVIDrawManager::ScaleColor(color, 80));
    CZUVIBrushSelector hollow(*pDC, ::GetStockObject(HOLLOW_BRUSH));
    pDC->RoundRect(rect, CPoint(5, 5));
}
}  // namespace

// --- separators -----------------------------------------------------------------------------------

void CZUVIVisualManager2010::OnDrawSeparatorGradient(CDC* pDC, CRect rect, BOOL bHorizontal)
{
    if (!IsStyleInForce() || !bHorizontal)
    {
        OnDrawDefaultSeparator(pDC, rect, bHorizontal);
        return;
    }
    const COLORREF clrFill = PenColor2010(m_penMenuSeparator2);
    if (clrFill != kNoColor)
    {
        if (ThemeDraw::OnGlass())
            CZUVIDrawManager(*pDC).DrawRect(rect, clrFill, kNoColor);
        else
        {
            CBrush brush(clrFill);
            pDC->FillRect(rect, &brush);
        }
    }
    const int y = rect.top + rect.Height() / 2;
    TileBackstageSeparator(pDC, CRect(rect.left, y - 1, rect.right, y));
}

void CZUVIVisualManager2010::TileBackstageSeparator(CDC* pDC, const CRect& band)
{
    const int width = m_imgBackstageSepHorz.GetImageSize().cx;
    if (width <= 0 || m_imgBackstageSepHorz.GetCount() == 0)
        return;
    const int whole = band.Width() / width;
    for (int i = 0; i < whole; ++i)
        m_imgBackstageSepHorz.Draw(
            pDC, CRect(band.left + i * width, band.top, band.left + (i + 1) * width, band.bottom), 0, 3, 3);
    if (whole * width < band.Width())
        m_imgBackstageSepHorz.Draw(pDC, CRect(band.left + whole * width, band.top, band.right, band.bottom), 0, 3, 3);
}

void CZUVIVisualManager2010::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    if (!IsStyleInForce() || pBar == nullptr || pBar->IsUnthemedDialogBar())
    {
        CZUVIVisualManager2007::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    if (auto* pStatusBar = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBar, pBar))
    {
        rect.InflateRect(1, 5, 1, pStatusBar->IsExtendedIntoFrame() ? 2 : 5);
        m_imgStatusBarPaneBorder.Draw(pDC, rect, 0, 3, 3);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBackstageView)))
    {
        OnDrawSeparatorGradient(pDC, rect, !bHorizontal);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBar)))
    {
        const CSize image = m_imgRibbonPanelSeparator.GetImageSize();
        if (rect.Width() < image.cx)
            rect.left = rect.right - image.cx;
        m_imgRibbonPanelSeparator.Draw(pDC, rect, 0, 1, 1);
        return;
    }
    auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar);
    const BOOL panelMenuBar = pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonPanelMenuBar));
    if (!bHorizontal && pMenuBar != nullptr && !panelMenuBar && !IsPickerBar(*pMenuBar))
    {
        DrawPopupMenuSeparator2010(pDC, pMenuBar, rect);
        return;
    }
    if (bHorizontal || panelMenuBar)
        rect.DeflateRect(0, rect.Height() / 5);
    else
        rect.DeflateRect(rect.Width() / 5, 0);
    OnDrawSeparatorLines(pDC, rect, &m_penBottomLineLight, &m_penSeparatorLight, !bHorizontal && !panelMenuBar);
}

void CZUVIVisualManager2010::DrawPopupMenuSeparator2010(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect)
{
    rect = MenuSeparatorSpan(*pMenuBar, rect, 0);
    CWnd* pParent = pMenuBar->GetParent();
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CDialog)))
        OnDrawSeparatorLines(pDC, rect, &m_penBottomLineLight, &m_penMenuSeparator2, TRUE);
    else
        OnDrawSeparatorGradient(pDC, rect, TRUE);
}

// --- bar backgrounds and buttons ----------------------------------------------------------------

COLORREF CZUVIVisualManager2010::CaptionBarOwnColor(const CZUVICaptionBar* pCaptionBar)
{
    return pCaptionBar != nullptr ? pCaptionBar->GetMessageAreaColor() : kNoColor;
}

void CZUVIVisualManager2010::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                                                 BOOL bNonClient)
{
    const COLORREF own = CaptionBarOwnColor(DYNAMIC_DOWNCAST(CZUVICaptionBar, pBar));
    if (!IsStyleInForce() || own == kNoColor)
    {
        CZUVIVisualManager2007::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(clientRect, own, CZUVIDrawManager::ScaleColor(own, 150), TRUE);
    const COLORREF frame = CZUVIDrawManager::ScaleColor(own, 80);
    pDC->Draw3dRect(clientRect, frame, frame);
}

// Outlook bar buttons show only their hot, pressed and checked looks.
void CZUVIVisualManager2010::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsStyleInForce() || !OnOutlookBar2010(pButton) || m_rndOutlookPageButton.GetImageCount() == 0)
    {
        CZUVIVisualManager2007::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    const BOOL bChecked = (pButton->m_nStyle & CZUVIToolbarButton::StateChecked) != 0;
    const BOOL bPressed = (pButton->m_nStyle & CZUVIToolbarButton::StatePressed) != 0;
    int row = bChecked ? 3 : -1;
    if (nState == 2)
        row = bChecked ? 3 : (bPressed ? 4 : 1);
    if (row < 0)
        return;
    rect.DeflateRect(0, 2);
    m_rndOutlookPageButton.Draw(pDC, rect, row);
}

// --- menus, Outlook bar, caption bars -------------------------------------------------------------

COLORREF CZUVIVisualManager2010::GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar)
{
    if (!IsStyleInForce() || CaptionBarOwnColor(pCaptionBar) == kNoColor)
        return CZUVIVisualManager2007::GetCaptionBarTextColor(pCaptionBar);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2010::OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                        BOOL bPressed, BOOL bHighlighted, BOOL bDisabled,
                                                        BOOL bHasDropDown, BOOL bCloseButton)
{
    const COLORREF own = CaptionBarOwnColor(pCaptionBar);
    if (!IsStyleInForce() || own == kNoColor || !pCaptionBar->IsMessageBarMode())
        return CZUVIVisualManager2007::OnFillCaptionBarButton(pDC, pCaptionBar, rect, bPressed, bHighlighted, bDisabled,
                                                              bHasDropDown, bCloseButton);
    // The close button of a message bar shows only its glyph until the cursor is over it.
    if (bCloseButton && !bHighlighted)
        return kNoColor;
    FillMessageBarButton2010(pDC, rect, own, bPressed, bHighlighted);
    if (bCloseButton)
        return 0;
    return bDisabled ? GetCaptionBarTextColor(pCaptionBar) : kNoColor;
}

void CZUVIVisualManager2010::OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                          BOOL bPressed, BOOL bHighlighted)
{
    if (!IsStyleInForce())
        CZUVIVisualManagerXP::OnDrawCaptionBarButtonBorder(pDC, pCaptionBar, rect, bPressed, bHighlighted);
}

COLORREF CZUVIVisualManager2010::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                         COLORREF& clrText)
{
    if (IsStyleInForce() && m_rndOutlookPageButton.GetImageCount() > 0)
        rect.right--;
    return CZUVIVisualManager2007::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
}

void CZUVIVisualManager2010::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed)
{
    if (!IsStyleInForce())
        CZUVIVisualManager2007::OnDrawOutlookPageButtonBorder(pDC, rect, bHighlighted, bPressed);
}

COLORREF CZUVIVisualManager2010::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnDrawMenuLabel(pDC, rect);
    pDC->FillRect(rect, m_brMenuGroupBackground.GetSafeHandle() != nullptr ? &m_brMenuGroupBackground : &m_brBarBkgnd);
    return m_clrMenuGroupText != kNoColor ? m_clrMenuGroupText : m_clrMenuText;
}

void CZUVIVisualManager2010::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect)
{
    if (!IsStyleInForce())
        CZUVIVisualManager2007::OnDrawCaptionBarInfoArea(pDC, pCaptionBar, rect);
}

int CZUVIVisualManager2010::GetMessageBarMargin()
{
    return 0;
}

int CZUVIVisualManager2010::GetOutlookBarSplitterHeight()
{
    return 6;
}

void CZUVIVisualManager2010::OnDrawOutlookBarFrame(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager::OnDrawOutlookBarFrame(pDC, rect);
        return;
    }
    const COLORREF face = ZUVIGlobalData.barFaceColor;
    pDC->Draw3dRect(rect, face, face);
}

// --- selections, property lists, plain colours ----------------------------------------------------

COLORREF CZUVIVisualManager2010::GetSelectionBkColor(CWnd* pControl, BOOL bSelected)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::GetSelectionBkColor(pControl, bSelected);
    return bSelected ? m_clrRibbonComboBtnHighlightedStart : m_clrToolBarGradientLight;
}

COLORREF CZUVIVisualManager2010::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    if (!IsStyleInForce() || pPropList == nullptr || !pPropList->IsVisualManagerStyle())
        return CZUVIVisualManager2003::GetPropListGroupColor(pPropList);
    return m_clrToolBarGradientDark;
}

COLORREF CZUVIVisualManager2010::GetPropListLineColor(CZUVIPropList* pPropList)
{
    if (!IsStyleInForce() || pPropList == nullptr || !pPropList->IsVisualManagerStyle())
        return CZUVIVisualManager2003::GetPropListLineColor(pPropList);
    return m_clrToolBarBtnText;
}

HBRUSH CZUVIVisualManager2010::GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::GetDialogHeaderBrush(pDialog, pclrLine);
    const HBRUSH brush = CZUVIVisualManager::GetDialogHeaderBrush(pDialog, pclrLine);
    if (pclrLine != nullptr)
        *pclrLine = ZUVIGlobalData.barShadowColor;
    return brush;
}

COLORREF CZUVIVisualManager2010::GetSpinButtonBorderColor(CZUVISpinButtonCtrl* pSpin)
{
    if (!IsStyleInForce() || m_nStyleScheme != Office2010_Black)
        return CZUVIVisualManager2007::GetSpinButtonBorderColor(pSpin);
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager2010::GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::GetTabCtrlBackgroundColor(pTabCtrl);
    return m_nStyleScheme == Office2010_Silver ? ZUVIGlobalData.barHighlightColor : m_clrToolBarGradientLight;
}

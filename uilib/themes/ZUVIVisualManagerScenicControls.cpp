// The Scenic theme's controls: check boxes and radio buttons from the ribbon skin, coloured tabs,
// tab frame colours, tooltips and the text editor's colours.

#include "uilib/themes/ZUVIVisualManagerScenic.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/frames/ZUVIBaseTabWnd.h"

namespace
{
// Rows of a check box or radio strip: four per state (normal, hot, hot and pressed, disabled).
int CheckRow(int nState, BOOL bHighlighted, BOOL bEnabled, BOOL bPressed)
{
    // Disabled wins over everything, and pressed counts only while the pointer is over the
    // control: pressed without highlight gives the normal look. A checked box that is hot and
    // pressed gives 1 * 4 + 2 = row 6.
    const int nLook = !bEnabled ? 3 : bPressed && bHighlighted ? 2 : bHighlighted ? 1 : 0;
    return nState * 4 + nLook;
}

// Tabs drawn in the library's plain look: dialog tabs that do not follow the theme.
BOOL IsPlainDialogTabs(const CZUVIBaseTabWnd& tabs)
{
    return tabs.IsDialogControl() && !tabs.IsVisualManagerStyle();
}
}  // namespace

BOOL CZUVIVisualManagerScenic::DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled,
                                            BOOL bPressed)
{
    if (!IsStyleInForce() || m_rndRibbonBtnCheck.GetImageCount() == 0)
        return CZUVIWinXPVisualManager::DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed);
    // In glyph mode a checked box is drawn as the empty box of state 0 with a vector mark on top.
    // Other states keep their own rows, so state 2 still starts at row 8.
    const BOOL bGlyphMode = m_nVectorCheckMark != 0;
    const BOOL bAddMark = bGlyphMode && nState == 1;
    const int nRow = CheckRow(bAddMark ? 0 : nState, bHighlighted, bEnabled, bPressed);
    // A strip may hold fewer states than asked for. The base class then gets the original nState,
    // not the one replaced for the glyph.
    if (nRow >= m_rndRibbonBtnCheck.GetImageCount())
        return CZUVIWinXPVisualManager::DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed);
    const int nMode = bGlyphMode ? 3 : 1;
    m_rndRibbonBtnCheck.FillInteriorEx(pDC, rect, nMode, nMode, nRow);
    if (bAddMark)
    {
        CRect mark = rect;
        // A third is cut from each side, so a 13-pixel box loses 4 on either side and leaves a
        // 5-pixel mark.
        mark.DeflateRect(rect.Width() / 3, rect.Height() / 3);
        CZUVIDrawManager dm(*pDC);
        // Adding 0.5 before the cast rounds the line width to the nearest whole pixel: 1.6 becomes
        // 2, where a bare cast would give 1.
        dm.DrawCheckMark(mark, bEnabled ? ZUVIGlobalData.windowTextColor : ZUVIGlobalData.grayTextColor,
                         int(m_dblCheckMarkLineWidth + 0.5));
    }
    return TRUE;
}

BOOL CZUVIVisualManagerScenic::DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                               BOOL bPressed)
{
    // The row is needed for the range test below. An empty strip has a count of 0, so any row from
    // 0 up falls back and no separate test for a missing image is needed.
    const int nRow = CheckRow(bChecked ? 1 : 0, bHighlighted, bEnabled, bPressed);
    if (!IsStyleInForce() || nRow >= m_rndRibbonBtnRadio.GetImageCount())
        return CZUVIWinXPVisualManager::DrawRadioButton(pDC, rect, bHighlighted, bChecked, bEnabled, bPressed);
    m_rndRibbonBtnRadio.FillInteriorEx(pDC, rect, 1, 1, nRow);
    return TRUE;
}

CSize CZUVIVisualManagerScenic::GetCheckRadioDefaultSize()
{
    if (!IsStyleInForce() || m_rndRibbonBtnCheck.GetImageCount() == 0)
        return CZUVIWinXPVisualManager::GetCheckRadioDefaultSize();
    // One pixel is added on each side of the image, so a 13 by 13 image asks for 15 by 15.
    return m_rndRibbonBtnCheck.GetParams().m_rectImage.Size() + CSize(2, 2);
}

void CZUVIVisualManagerScenic::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled)
{
    // An open button theme is enough to come here without the style, because DrawCheckBox then
    // hands the work on to the Windows XP manager.
    if (IsStyleInForce() || GetThemeHandle(ThemeButton) != nullptr)
    {
        // DrawCheckBox takes highlighted before the state and enabled before pressed, unlike this
        // method. The flags are all BOOL, so the compiler would not notice a swap.
        DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed);
        return;
    }
    CZUVIVisualManager::OnDrawCheckBoxEx(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

void CZUVIVisualManagerScenic::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                                 BOOL bEnabled)
{
    if (IsStyleInForce() || GetThemeHandle(ThemeButton) != nullptr)
    {
        // The order changes here too: highlighted goes before checked, and enabled before pressed.
        DrawRadioButton(pDC, rect, bHighlighted, bOn, bEnabled, bPressed);
        return;
    }
    CZUVIVisualManager::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

// --- tabs -----------------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                                         CZUVIBaseTabWnd* pTabWnd)
{
    const COLORREF color = pTabWnd != nullptr ? pTabWnd->GetTabBkColor(nTabIndex) : kNoColor;
    // The null test must stay first, since the later terms use the tab window. A tab without a
    // colour of its own, a flat style or a special shape keeps the XP fill, as do dialog tabs that
    // ignore the theme.
    if (pTabWnd == nullptr || pTabWnd->IsStyleFlat() || !IsRichColor() || IsPlainDialogTabs(*pTabWnd) ||
        color == kNoColor || pTabWnd->HasSpecialTabShape())
    {
        CZUVIVisualManagerXP::OnFillTab(pDC, fillRect, pBrush, nTabIndex, bActive, pTabWnd);
        return;
    }
    // An active tab in the window colour is filled flat, so it has no gradient against a page of
    // that colour.
    if (bActive && color == ZUVIGlobalData.windowColor)
    {
        pDC->FillRect(fillRect, &ZUVIGlobalData.windowBrush);
        return;
    }
    const COLORREF clrLight = CZUVIDrawManager::ScaleColor(color, 120);
    const BOOL bTop = pTabWnd->GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP;
    CZUVIDrawManager dm(*pDC);
    // The first colour lies at the bottom: the lighter end is at the top for tabs at the top.
    dm.FillGradient(fillRect, bTop ? color : clrLight, bTop ? clrLight : color, TRUE);
}

void CZUVIVisualManagerScenic::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    // The base class fills every output first; only the face colour and its brush are replaced
    // below, and the rest keep the base values.
    CZUVIWinXPVisualManager::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                               clrLight, pFaceBrush, pBlackBrush);
    if (IsStyleInForce() && pTabWnd != nullptr && !IsPlainDialogTabs(*pTabWnd) &&
        m_brBarFace.GetSafeHandle() != nullptr)
    {
        clrFace = ZUVIGlobalData.barFaceColor;
        // The caller receives a pointer to this manager's own brush, so it must not delete it or
        // keep it beyond the manager's life.
        pFaceBrush = &m_brBarFace;
    }
}

// --- tooltips and the text editor -----------------------------------------------------------------

BOOL CZUVIVisualManagerScenic::GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip)
{
    // Loaded parameters win over the checks below, whatever the display or style.
    if (m_bToolTipParams)
    {
        params = m_ToolTipParams;
        return TRUE;
    }
    if (!IsRichColor() || m_bStyleLoaded)
        return CZUVIWinXPVisualManager::GetToolTipParams(params, nullptr);
    // Reached only on a rich-colour display with no style loaded. Just these fields are written;
    // the others keep what the caller put in params.
    params.m_bDrawIcon = params.m_bDrawDescription = params.m_bRoundedCorners = params.m_bBoldLabel = TRUE;
    params.m_bDrawSeparator = FALSE;
    params.m_clrFill = RGB(255, 255, 255);
    params.m_clrFillGradient = m_clrHighlight;
    params.m_clrText = ZUVIGlobalData.barTextColor;
    params.m_clrBorder = ZUVIGlobalData.barDarkShadowColor;
    return TRUE;
}

COLORREF CZUVIVisualManagerScenic::GetTextEditorBkColor(CZUVITextEditCtrl*)
{
    // Outside the style the answer is kNoColor, not a base class colour.
    return IsStyleInForce() ? ZUVIGlobalData.barLightColor : kNoColor;
}

void CZUVIVisualManagerScenic::OnFillTextEditorOutlineMargin(CDC* pDC, CZUVITextEditCtrl*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
}

BOOL CZUVIVisualManagerScenic::GetRibbonDefaultCaptionOption()
{
    return TRUE;
}

// --- Outlook bar and caption bar ------------------------------------------------------------------

void CZUVIVisualManagerScenic::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnFillOutlookBarCaption(pDC, rect, clrText);
        return;
    }
    // White at one end and the dark bar gradient colour at the other. The text colour goes back
    // through clrText, so it must be set on this path as the base class is not called.
    FillVertical(pDC, rect, RGB(255, 255, 255), m_clrBarGradientDark);
    clrText = ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerScenic::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                          BOOL bPressed)
{
    // The base class always paints the button; only the text colour it returns is replaced, and
    // only on a rich-colour display.
    const COLORREF clrText = CZUVIWinXPVisualManager::OnDrawOutlookBarButton(pDC, rect, pBar, bPressed);
    return IsRichColor() ? ZUVIGlobalData.barTextColor : clrText;
}

COLORREF CZUVIVisualManagerScenic::GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar)
{
    if (!IsStyleInForce())
        return CZUVIWinXPVisualManager::GetCaptionBarTextColor(pCaptionBar);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerScenic::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect)
{
    // With the style in force nothing is painted, so the info area shows the caption bar's
    // background already there.
    if (!IsStyleInForce())
        CZUVIVisualManagerXP::OnDrawCaptionBarInfoArea(pDC, pCaptionBar, rect);
}

// How the Office XP theme paints the tasks pane's scroll buttons, the planner's today caption and the
// grid's select-all marker, header image frame and caption.

#include "uilib/themes/ZUVIVisualManagerXP.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/docking/ZUVITasksPane.h"
#include "uilib/grid/ZUVIGridColors.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"

// Paints tasks pane, planner and grid parts in flat highlight colours, using brushes and colours
// that are already set up when a call arrives. The three grid methods that paint or set colours go
// to CZUVIVisualManager while IsRichColor is false, and the planner caption goes there in high
// contrast or for a day other than today. Both kinds of task separator pass through
// XPDrawTasksLine, so they share one pen. The group area border draws nothing.
void CZUVIVisualManagerXP::OnDrawTasksGroupAreaBorder(CDC*, CRect, BOOL, BOOL) {}

void CZUVIVisualManagerXP::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL, int nGlyph, BOOL bHighlighted)
{
    // The plain state draws just a glyph, so the background is wiped first; without this a
    // highlight from an earlier paint would stay behind it.
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    if (!bHighlighted)
    {
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::Plain);
        return;
    }
    pDC->FillRect(rect, &m_brHighlight);
    pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    // The glyph variant is picked from the highlight colour, so the arrow stays readable when that
    // colour is dark or light.
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::GetVariantForColor(m_clrHighlight, FALSE));
}

COLORREF CZUVIVisualManagerXP::OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                    BOOL bSelected, BOOL bNoLine, BOOL bFourth)
{
    if (!bToday || ZUVIGlobalData.IsHighContrastMode())
        return CZUVIVisualManager::OnFillPlannerCaption(pDC, pView, rect, bToday, bSelected, bNoLine, bFourth);
    // The one-pixel inset comes before both fills. A caption from (0,0) to (100,20) becomes (1,1)
    // to (99,19), so the border line lies at y = 18 and is 98 pixels wide.
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &m_brHighlight);
    pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, m_clrHighlightBorder);
    return ZUVIGlobalData.buttonTextColor;
}

// Only the lower right triangle of the marker's rectangle is painted.
void CZUVIVisualManagerXP::OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin,
                                                       BOOL bSelectAll)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawGridSelectAllMarkerEx(pGrid, pDC, rect, nMargin, bSelectAll);
        return;
    }
    const POINT corners[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn triangle;
    triangle.CreatePolygonRgn(corners, 3, WINDING);
    // Both fills below receive the whole rectangle, and this clip alone cuts them to the triangle.
    // The region is declared before the selector, so it is destroyed after it.
    CZUVIClipSelector clip(*pDC, &triangle);
    if (bSelectAll)
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
    else
        pDC->FillSolidRect(rect, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManagerXP::OnDrawGridHeaderImageFrame(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawGridHeaderImageFrame(pGrid, pDC, rect, bPressed);
        return;
    }
    if (!bPressed)
        return;
    rect.DeflateRect(1, 1);
    FillAndFrameHighlight(pDC, rect, &m_brHighlight);
}

HBRUSH CZUVIVisualManagerXP::GetGridCaptionBrush(CZUVIGridCtrl*)
{
    // The caller borrows the handle and must not delete it, since the theme's brush still owns it.
    // It is null while that brush has not been created.
    return static_cast<HBRUSH>(m_brBarBkgnd.GetSafeHandle());
}

namespace
{
void XPDrawTasksLine(CDC* pDC, int x1, int y, int x2)
{
    CZUVIPenSelector pen(*pDC, &ZUVIGlobalData.barShadowPen);
    pDC->MoveTo(x1, y);
    // LineTo leaves out its end point: with a one-pixel pen, x1 = 10 and x2 = 20 paint pixels 10
    // to 19, which suits a rectangle's exclusive right edge.
    pDC->LineTo(x2, y);
}
}  // namespace

void CZUVIVisualManagerXP::OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask*, CRect rect, BOOL)
{
    XPDrawTasksLine(pDC, rect.left, rect.top, rect.right);
}

// The base task with two differences: separators in the bar shadow colour, and hot links without a
// colour of their own in the theme's hot text colour.
void CZUVIVisualManagerXP::OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                                      BOOL bSelected)
{
    if (pTask == nullptr)
        return;
    if (pTask->m_bIsSeparator)
    {
        XPDrawTasksLine(pDC, pTask->m_rect.left, pTask->m_rect.CenterPoint().y, pTask->m_rect.right);
        return;
    }
    // The theme's colour is lent to the task for the base call and taken back afterwards. If it
    // stayed, the next call would take it for the task's own colour and keep it after the theme's
    // colour changed.
    const COLORREF ownHot = pTask->m_clrTextHot;
    if (ownHot == kNoColor)
        pTask->m_clrTextHot = m_clrTaskHotText;
    CZUVIVisualManager::OnDrawTask(pDC, pTask, pImageList, bHighlighted, bSelected);
    pTask->m_clrTextHot = ownHot;
}

BOOL CZUVIVisualManagerXP::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    if (!IsRichColor())
        return CZUVIVisualManager::OnSetGridColorTheme(pGrid, colors);
    const COLORREF text = ZUVIGlobalData.barTextColor;
    // Fields not assigned here stay as the caller passed them in; of the four colour sets, the
    // selection alone gets a border.
    colors.m_EvenColors.m_clrBackground = m_clrBarBkgnd;
    colors.m_EvenColors.m_clrText = text;
    colors.m_OddColors.m_clrBackground = m_clrMenuBkgnd;
    colors.m_OddColors.m_clrText = text;
    colors.m_GroupColors.m_clrBackground = GetGridHeaderBackgroundColor(pGrid);
    colors.m_GroupColors.m_clrText = text;
    colors.m_SelColors.m_clrBackground = m_clrHighlight;
    colors.m_SelColors.m_clrText = TextOnHighlight();
    colors.m_SelColors.m_clrBorder = m_clrHighlightBorder;
    return TRUE;
}

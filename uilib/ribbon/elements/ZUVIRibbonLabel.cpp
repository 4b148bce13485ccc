/*
 * Sizes and paints a text label in two looks: a bold menu caption row, or ribbon text on one or
 * several lines. The menu look, decided by IsMenuLook, overrides the multi-line flag in both
 * measuring and drawing. GetIntermediateSize picks the margins and has OnCalcTextSize fill
 * m_sizeTextRight; OnDraw later relies on both, so measuring has to come before painting. The
 * theme draws the background, and the label puts its text on top.
 */
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonLabel, CZUVIRibbonButton)

namespace
{
// DT_VCENTER takes effect only together with DT_SINGLELINE, so the multi-line format leaves it out
// and OnDraw centres the block itself.
constexpr UINT FormatSingleLine = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
constexpr UINT FormatMultiLine = DT_NOPREFIX | DT_WORDBREAK;
// Candidate column widths of a multi-line label.
constexpr int MultiLineWidthStep = 10;
constexpr int MultiLineWidthMax = 190;
}  // namespace

CZUVIRibbonLabel::CZUVIRibbonLabel(LPCTSTR lpszText, BOOL bIsMultiLine)
    : CZUVIRibbonButton(0, lpszText), m_bIsMultiLine(bIsMultiLine)
{
}

// The margins stored here are read again by OnDraw. With a ribbon text of 40 x 13 and no extra
// height, the result is 40 + 2 * 2 = 44 wide and 13 + 2 * 4 = 21 high.
CSize CZUVIRibbonLabel::GetIntermediateSize(CDC* pDC)
{
    if (IsMenuLook())
    {
        m_nHorzMargin = 3;
        m_nVertMargin = 3;
    }
    else
    {
        m_nHorzMargin = 2;
        m_nVertMargin = 4;
    }
    OnCalcTextSize(pDC);
    return CSize(m_sizeTextRight.cx + 2 * m_nHorzMargin, m_sizeTextRight.cy + 2 * m_nVertMargin + m_sizeExtra.cy);
}

CSize CZUVIRibbonLabel::GetReferenceImageSize() const
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    if (pCategory != nullptr && pCategory->GetLargeImages().GetCount() > 0)
        return pCategory->GetImageSize(TRUE);
    return ZUVIGlobalUtils.ScaleForDpi(CSize(32, 32));
}

// Tries widths of 10, 20 and so on up to 190 and keeps the first at which the text is at most two
// reference images high and no taller than wide. With a 32-pixel reference, a 60 x 64 block passes
// the height limit of 64 but is narrower than high, so the search goes on. If no width fits, the
// measurement for 190 stays.
void CZUVIRibbonLabel::CalcMultiLineTextSize(CDC* pDC)
{
    const CSize sizeReference = GetReferenceImageSize();
    if (sizeReference.cx == 0 && sizeReference.cy == 0)
        return;
    CRect rectText;
    for (int nWidth = MultiLineWidthStep; nWidth <= MultiLineWidthMax; nWidth += MultiLineWidthStep)
    {
        // The rectangle is reset on each pass because DT_CALCRECT overwrites it with the measured
        // size.
        rectText.SetRect(0, 0, nWidth, 10000);
        pDC->DrawText(m_strText, rectText, DT_CALCRECT | DT_WORDBREAK);
        if (rectText.Height() <= 2 * sizeReference.cy && rectText.Width() >= rectText.Height())
            break;
    }
    m_sizeTextRight = rectText.Size();
}

void CZUVIRibbonLabel::OnCalcTextSize(CDC* pDC)
{
    if (m_bIsMultiLine && !IsMenuLook())
    {
        CalcMultiLineTextSize(pDC);
        return;
    }
    // The bold font must be in the DC before the base class measures, since OnDraw paints menu
    // captions with that same font.
    CZUVIObjectSelector font(*pDC);
    if (IsMenuLook())
        font.Select(&ZUVIGlobalData.boldFont);
    CZUVIRibbonButton::OnCalcTextSize(pDC);
}

void CZUVIRibbonLabel::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    // DYNAMIC_DOWNCAST takes a non-const pointer, hence the const_cast; the source is only read. A
    // source of another class gives null, and just the base part is copied.
    const CZUVIRibbonLabel* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonLabel, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSrc == nullptr)
        return;
    m_bIsMenuLabel = pSrc->m_bIsMenuLabel;
    m_bIsMultiLine = pSrc->m_bIsMultiLine;
}

void CZUVIRibbonLabel::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CRect rectText = m_rect;
    rectText.DeflateRect(m_nHorzMargin, 0);
    CZUVIObjectSelector font(*pDC);
    CZUVITextColorSelector color(*pDC);
    UINT nFormat = FormatSingleLine;
    if (IsMenuLook())
    {
        rectText.right -= 2;
        // The theme paints the caption background and returns the text colour to use on it.
        color.Set(pTheme->OnDrawMenuLabel(pDC, m_rect));
        font.Select(&ZUVIGlobalData.boldFont);
    }
    else
    {
        pTheme->OnDrawRibbonLabel(pDC, this);
        if (IsOnStatusBar())
            color.Set(pTheme->GetRibbonEditLabelColor(this));
        if (m_bIsMultiLine)
        {
            nFormat = FormatMultiLine;
            // Centres the text block vertically: 60 pixels of height and 40 of text take 10 off
            // the top and the bottom. The lower bound of 0 matters for text taller than the label,
            // as a negative deflation would enlarge the rectangle.
            rectText.DeflateRect(0, std::max(0, int(rectText.Height() - m_sizeTextRight.cy) / 2));
        }
    }
    DrawMenuItemText(pDC, m_strText, rectText, nFormat);
}

BOOL CZUVIRibbonLabel::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    if (!CZUVIRibbonButton::FillAccData(pHost, data))
        return FALSE;
    // The base class fills the record as for a button, so the role, state and default action are
    // replaced to present plain text.
    data.role = ROLE_SYSTEM_STATICTEXT;
    data.state = 0;
    data.defaultAction.Empty();
    return TRUE;
}

/*
 * Sizes and draws a ribbon button as a mark with text beside it; the mark is a check box or a
 * switch and can stand on either side. GetMarkSize feeds both the size calculation and
 * GetMarkRect, so the space asked for matches the mark drawn. OnDraw either leaves the work to the
 * button class, for most menu looks, or draws mark, text and focus in turn, placing the text from
 * the mark's rectangle. List entries take a separate path through OnDrawOnList.
 */
#include "uilib/ribbon/buttons/ZUVIRibbonCheckBox.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonCheckBox, CZUVIRibbonButton)

namespace
{
// Margins of a check box, whatever SetMargins asked for.
constexpr int CheckBoxHorzMargin = 2;
constexpr int CheckBoxVertMargin = 3;
constexpr UINT FormatBoxLeft = DT_SINGLELINE | DT_VCENTER;
constexpr UINT FormatBoxRight = DT_SINGLELINE | DT_VCENTER | DT_RIGHT;
}  // namespace

CZUVIRibbonCheckBox::CZUVIRibbonCheckBox() = default;

CZUVIRibbonCheckBox::CZUVIRibbonCheckBox(UINT nID, LPCTSTR lpszText, int nStyle, BOOL bBoxOnLeft)
    : CZUVIRibbonButton(nID, lpszText, -1, -1, FALSE), m_nStyle(nStyle), m_bBoxOnLeft(bBoxOnLeft)
{
}

CSize CZUVIRibbonCheckBox::GetMarkSize() const
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    return m_nStyle == StyleSwitch ? pTheme->GetSwitchSize() : pTheme->GetCheckRadioDefaultSize();
}

// Overwrites the margin members on each call and relies on m_sizeTextRight being measured already.
// A 13 x 13 mark with 60 x 15 text gives a width of 13 + 60 + 10 + 2 = 85 and a height of 15 + 2 *
// 3 = 21, before m_sizeExtra.
CSize CZUVIRibbonCheckBox::GetIntermediateSize(CDC*)
{
    m_nHorzMargin = CheckBoxHorzMargin;
    m_nVertMargin = CheckBoxVertMargin;
    const CSize sizeMark = GetMarkSize();
    const CSize sizeText = m_sizeTextRight;
    return CSize(sizeMark.cx + sizeText.cx + 10 + m_nHorzMargin + m_sizeExtra.cx,
                 std::max(sizeMark.cy, sizeText.cy) + 2 * m_nVertMargin + m_sizeExtra.cy);
}

void CZUVIRibbonCheckBox::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    // A plain button copied as a check box keeps the default look.
    const CZUVIRibbonCheckBox* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonCheckBox, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSrc == nullptr)
        return;
    m_nStyle = pSrc->m_nStyle;
    m_bBoxOnLeft = pSrc->m_bBoxOnLeft;
}

// The mark sits one pixel inside the margin and is centred vertically. For an element of 100 x 22
// at the origin and a 13 x 13 mark, the left box spans 3 to 16 and the right one 84 to 97; both
// run from (3 + 19) / 2 - 6 = 5 down to 18.
CRect CZUVIRibbonCheckBox::GetMarkRect() const
{
    const CSize sizeMark = GetMarkSize();
    CRect rectMark = m_rect;
    rectMark.DeflateRect(CheckBoxHorzMargin, CheckBoxVertMargin);
    if (m_bBoxOnLeft)
    {
        rectMark.left++;
        rectMark.right = rectMark.left + sizeMark.cx;
    }
    else
    {
        rectMark.right--;
        rectMark.left = rectMark.right - sizeMark.cx;
    }
    rectMark.top = (rectMark.top + rectMark.bottom) / 2 - sizeMark.cy / 2;
    rectMark.bottom = rectMark.top + sizeMark.cy;
    return rectMark;
}

COLORREF CZUVIRibbonCheckBox::GetDisabledColor() const
{
    if (!IsDisabled())
        return COLORREF(-1);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    return IsQATCopy() ? pTheme->GetRibbonButtonTextColor(TRUE) : pTheme->GetRibbonGalleryTextColor(TRUE);
}

// bColorSelected tells that OnDraw already has a disabled colour, which keeps the status bar label
// colour from replacing it. The order of the tests matters, as the first that applies wins;
// COLORREF(-1) means that none did.
COLORREF CZUVIRibbonCheckBox::GetTextColorForState(BOOL bColorSelected) const
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (IsOnStatusBar() && !bColorSelected)
        return pTheme->GetRibbonEditLabelColor(const_cast<CZUVIRibbonCheckBox*>(this));
    if (IsDisabled() && CZUVIToolBarImages::IsDrawOnGlass())
        return IsQATCopy() ? pTheme->GetRibbonButtonTextColor(TRUE) : pTheme->GetDisabledTextColor();
    if (!IsDisabled() && IsQATCopy() && ZUVIGlobalData.IsHighContrastMode())
        return ZUVIGlobalData.barTextColor;
    return COLORREF(-1);
}

// Shifts the frame 2 pixels towards the mark, whichever side that is on.
void CZUVIRibbonCheckBox::DrawFocus(CDC* pDC, CRect rectText) const
{
    rectText.OffsetRect(m_bBoxOnLeft ? -2 : 2, 0);
    rectText.DeflateRect(0, 2);
    if (CZUVIToolBarImages::IsDrawOnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawFocusRect(rectText, RGB(127, 127, 127));
    }
    else
    {
        pDC->DrawFocusRect(rectText);
    }
}

void CZUVIRibbonCheckBox::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    const BOOL bPlainCommandListItem = IsCommandListItem() && GetMenuStyle() == 0;
    // Quick access copies, large mode and command list items with menu style 0 are drawn below
    // even when they have the menu look.
    if (IsMenuItemLook() && !IsQATCopy() && !IsLargeMode() && !bPlainCommandListItem)
    {
        CZUVIRibbonButton::OnDraw(pDC);
        return;
    }
    const CRect rectMark = GetMarkRect();
    OnDrawMark(pDC, rectMark);

    const COLORREF clrDisabled = GetDisabledColor();
    CZUVITextColorSelector color(*pDC, clrDisabled);
    CRect rectText = m_rect;
    if (m_bBoxOnLeft)
        rectText.left = rectMark.right + MarkTextGap;
    else
        rectText.right = rectMark.left - MarkTextGap;
    const COLORREF clrText = GetTextColorForState(clrDisabled != COLORREF(-1));
    DrawMenuItemText(pDC, m_strText, rectText, m_bBoxOnLeft ? FormatBoxLeft : FormatBoxRight, clrText);
    if (IsFocused())
        DrawFocus(pDC, rectText);
}

// An IsChecked value of 2 shows as on, since the theme is given only on or off.
void CZUVIRibbonCheckBox::DrawSwitch(CDC* pDC, CRect rect)
{
    // A pressed switch looks pressed whether or not it is hot; the theme shows pressed as hot.
    CZUVIVisualManager::GetCurrentManager()->OnDrawSwitch(pDC, rect, IsChecked() != 0, IsMarkHot() || IsPressed(),
                                                          !IsDisabled());
}

void CZUVIRibbonCheckBox::OnDrawMark(CDC* pDC, CRect rect)
{
    const BOOL bHot = IsMarkHot();
    const BOOL bPressedHot = IsPressed() && bHot;
    if (m_nStyle == StyleSwitch)
    {
        DrawSwitch(pDC, rect);
        return;
    }
    if (m_nStyle != StyleCheckBox)
        return;
    int nState = 0;
    // The value 2 must be tested before the plain non-zero test, which would turn it into 1. An
    // unchecked box that is pressed while hot is already drawn as checked.
    if (IsChecked() == 2)
        nState = 2;
    else if (IsChecked() || bPressedHot)
        nState = 1;
    CZUVIVisualManager::GetCurrentManager()->OnDrawCheckBoxEx(pDC, rect, nState, bHot, bPressedHot, !IsDisabled());
}

void CZUVIRibbonCheckBox::OnDrawMarkOnList(CDC* pDC, CRect rect, BOOL, BOOL)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonCheckBoxOnList(pDC, nullptr, rect);
}

void CZUVIRibbonCheckBox::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                                       BOOL bHighlighted)
{
    // List entries are always drawn enabled.
    const BOOL bDisabled = IsDisabled();
    SetDisabled(FALSE);
    CRect rectMark = rect;
    const int nHeight = rect.Height();
    // The mark is a square centred in the text offset. With an offset of 30 and a height of 20 it
    // spans 15 - 10 = 5 to 25 across. With an offset of 16 it fills that width and is centred
    // vertically, from 10 - 8 = 2 to 18.
    if (nTextOffset > nHeight)
    {
        rectMark.left = (rect.left + (rect.left + nTextOffset)) / 2 - nHeight / 2;
        rectMark.right = rectMark.left + nHeight;
    }
    else
    {
        rectMark.right = rect.left + nTextOffset;
        rectMark.top = (rect.top + rect.bottom) / 2 - nTextOffset / 2;
        rectMark.bottom = rectMark.top + nTextOffset;
    }
    OnDrawMarkOnList(pDC, rectMark, bIsSelected, bHighlighted);
    CRect rectText = rect;
    rectText.left += nTextOffset;
    rectText.DeflateRect(3, 0);
    DrawMenuItemText(pDC, strText, rectText, GetListTextFormat());
    // Puts back the state saved at the top; a return added before this point would leave the
    // element enabled.
    SetDisabled(bDisabled);
}

BOOL CZUVIRibbonCheckBox::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    if (!CZUVIRibbonButton::FillAccData(pHost, data))
        return FALSE;
    data.role = ROLE_SYSTEM_CHECKBUTTON;
    // Names what a click would do, so a value of 2 also gives Uncheck.
    data.defaultAction = IsChecked() ? _T("Uncheck") : _T("Check");
    return TRUE;
}

// How the Office 2013 family paints combo boxes, edits, list boxes and text editors: thin borders
// in the control border colour, drop buttons lit with the highlight tints, and items filled with the
// highlight, pressed or control colours. Office 2016's dark styles separate their drop buttons.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/controls/lists/ZUVIListCtrl.h"
#include "uilib/controls/lists/ZUVITreeCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

namespace
{
// Draws a flat frame one pixel thick along the inside of rect. Draw3dRect takes one colour for the
// top and left edges and another for the bottom and right; passing the same colour twice removes
// the raised look.
void FrameOfficeControl(CDC* pDC, const CRect& rect, COLORREF color)
{
    pDC->Draw3dRect(rect, color, color);
}
}  // namespace

// --- Office 2013 ---

void CZUVIVisualManager2013::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped,
                                                   BOOL bHighlighted, CZUVIToolbarButton* pButton)
{
    // A disabled button goes to the base class together with the case of too few colours, so the
    // code below deals with enabled buttons alone.
    if (!IsRichColor() || bDisabled)
    {
        CZUVIVisualManagerVS2012::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    // Dropped beats highlighted because its test comes last: with both flags set the fill ends as
    // m_clrHighlightDn, with bHighlighted alone it is m_clrHighlight, and with neither it is
    // m_clrComboItemArea.
    COLORREF fill = bHighlighted ? m_clrHighlight : m_clrComboItemArea;
    if (bDropped)
        fill = m_clrHighlightDn;
    pDC->FillSolidRect(rect, fill);
    // The arrow's variant is asked for the colour just painted, so fill must have its final value
    // before this call or the glyph may not suit its background.
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, CZUVIMenuGlyphSet::GetVariantForColor(fill, TRUE));
}

void CZUVIVisualManager2013::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                               CZUVIToolbarButton* pButton)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnDrawComboBorder(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    // rect is a copy, so shrinking it does not reach the caller. A combo at (0, 0, 100, 20) is
    // framed at (1, 1, 99, 19), one pixel further in than OnDrawEditBorder would frame the same
    // rectangle.
    rect.DeflateRect(1, 1);
    FrameOfficeControl(pDC, rect, bDisabled ? m_clrControlBorderDisabled : m_clrControlBorder);
}

// The frame is drawn whatever bHasBorder says; that flag and pEditBox matter only when the call is
// passed to the base class.
void CZUVIVisualManager2013::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHasBorder,
                                              CZUVIToolbarEditBoxButton* pEditBox)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnDrawEditBorder(pDC, rect, bDisabled, bHasBorder, pEditBox);
        return;
    }
    FrameOfficeControl(pDC, rect, bDisabled ? m_clrControlBorderDisabled : m_clrControlBorder);
}

// Paints the whole client rectangle and returns the text colour that goes with that background, so
// the fill and the returned colour must be changed together.
COLORREF CZUVIVisualManager2013::OnFillListBox(CDC* pDC, CZUVIListBox* pListBox, CRect clientRect)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnFillListBox(pDC, pListBox, clientRect);
    pDC->FillRect(clientRect, &m_brControlBack);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2013::OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect,
                                                    BOOL bHighlighted, BOOL bSelected)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bHighlighted, bSelected);
    // A row that is both highlighted and selected is painted as selected, since the second test
    // overwrites the first. The tints are used the other way round from the drop button:
    // m_brHighlightDn marks the highlighted row and m_brHighlight the selected one.
    CBrush* pFill = bHighlighted ? &m_brHighlightDn : &m_brControlBack;
    if (bSelected)
        pFill = &m_brHighlight;
    pDC->FillRect(rect, pFill);
    return ZUVIGlobalData.barTextColor;
}

// --- Office 2016 ---

// The dark styles' drop button stands apart from the text by a line while it is lit.
void CZUVIVisualManager2016::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped,
                                                   BOOL bHighlighted, CZUVIToolbarButton* pButton)
{
    // This path is for enabled buttons in the dark styles. A disabled one goes to the 2013 method,
    // which hands it on to its own base class in turn.
    if (!IsRichColor() || !IsDarkTheme() || bDisabled)
    {
        CZUVIVisualManager2013::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    COLORREF fill = bHighlighted ? m_clrHighlight : m_clrComboItemArea;
    if (bDropped)
        fill = m_clrHighlightDn;
    pDC->FillSolidRect(rect, fill);
    // The line is one pixel wide on the left edge: for a button at left 80 it covers x = 80 only.
    // It has to follow the fill, which would otherwise paint over it.
    if (bDropped || bHighlighted)
        pDC->FillSolidRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom), m_clrControlBorder);
    // The dark styles use one fixed glyph variant for all three fills, where the 2013 method picks
    // the variant from the fill colour.
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, kNormalGlyph);
}

// Without focus the selection takes the control's background colour rather than a highlight tint.
COLORREF CZUVIVisualManager2016::GetSelectionBkColor(CWnd* pControl, BOOL bFocused)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetSelectionBkColor(pControl, bFocused);
    return bFocused ? m_clrHighlight : m_clrControlBack;
}

// Tests the same condition as GetSelectionBkColor, so text and background of a selection come from
// the same class. Changing the test in one of them alone could pair the text of one style with the
// background of another.
COLORREF CZUVIVisualManager2016::GetSelectionTextColor(CWnd* pControl, BOOL bFocused)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetSelectionTextColor(pControl, bFocused);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2016::GetTextEditorSelectionBkColor(CZUVITextEditCtrl* pEditor, BOOL bFocused)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetTextEditorSelectionBkColor(pEditor, bFocused);
    // Focus decides first. Without it the dark styles use the light bar colour and the other
    // coloured styles the shadow colour, so an editor's inactive selection differs from the one
    // GetSelectionBkColor gives.
    if (bFocused)
        return m_clrHighlight;
    return IsDarkTheme() ? ZUVIGlobalData.barLightColor : ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManager2016::GetTextEditorSelectionTextColor(CZUVITextEditCtrl* pEditor, BOOL bFocused)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetTextEditorSelectionTextColor(pEditor, bFocused);
    return ZUVIGlobalData.barTextColor;
}

HBRUSH CZUVIVisualManager2016::GetTextEditorBkBrush(CZUVITextEditCtrl* pEditor)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetTextEditorBkBrush(pEditor);
    // The handle still belongs to m_brControlBack: the caller may paint with it but must not
    // delete it, and it is valid only as long as that brush object keeps it.
    return HBRUSH(m_brControlBack.GetSafeHandle());
}

COLORREF CZUVIVisualManager2016::GetTextEditorTextColor(CZUVITextEditCtrl* pEditor)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetTextEditorTextColor(pEditor);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2016::GetTextEditorAltTextColor(CZUVITextEditCtrl* pEditor)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetTextEditorAltTextColor(pEditor);
    // DarkGray alone sets the alternative text apart with the shadow colour; in the other coloured
    // styles it equals the normal colour returned by GetTextEditorTextColor.
    return m_Style == DarkGray ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2016::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                      BOOL bHighlighted, CWnd* pControl)
{
    if (!IsColoredStyle())
    {
        CZUVIVisualManager2013::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pControl);
        return;
    }
    // Pressed beats highlighted, again because it is tested last. The disabled state is not
    // considered here; the fill below replaces pFill for it.
    CBrush* pFill = bHighlighted ? &m_brHighlight : &m_brControlBack;
    if (bPressed)
        pFill = &m_brHighlightDn;
    // A null control counts as having a border, so a disabled button without a control still gets
    // its background filled.
    const BOOL bBorderless = pControl != nullptr && (pControl->GetStyle() & WS_BORDER) == 0;
    // The fill is skipped in one case only, a disabled button on a control without WS_BORDER,
    // where what is already on the DC shows around the arrow. A disabled button on a bordered
    // control is filled with the plain control background even if bPressed or bHighlighted is set.
    if (!bDisabled || !bBorderless)
        pDC->FillRect(rect, bDisabled ? &m_brControlBack : pFill);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, bDisabled ? kDisabledGlyph : kNormalGlyph);
}

// --- tooltips ---

BOOL CZUVIVisualManager2013::GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetToolTipParams(params, pToolTip);
    // The parameters are written field by field into the caller's structure, so a field not named
    // here keeps the value it came in with.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    params.m_bDrawIcon = params.m_bDrawDescription = params.m_bBoldLabel = TRUE;
    params.m_bRoundedCorners = params.m_bDrawSeparator = FALSE;
    params.m_nPaddingX = params.m_nPaddingY = 4;
    params.m_clrFill = g.barHighlightColor;
    // kNoColor as the gradient colour leaves a plain fill in the highlight colour.
    params.m_clrFillGradient = kNoColor;
    params.m_clrText = g.barTextColor;
    params.m_clrBorder = g.barDarkShadowColor;
    return TRUE;
}

BOOL CZUVIVisualManager2016::GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip)
{
    // The 2013 method runs first because it writes the text, fill and border colours that are
    // replaced below. Its answer is returned unchanged on both paths.
    const BOOL answer = CZUVIVisualManager2013::GetToolTipParams(params, pToolTip);
    if (!IsColoredStyle())
        return answer;
    params.m_clrText = ZUVIGlobalData.barTextColor;
    if (m_Style == DarkGray)
    {
        params.m_clrFill = m_clrMenuBkgnd;
        params.m_clrFillGradient = kNoColor;
        params.m_clrBorder = RGB(171, 171, 171);
    }
    return answer;
}

// --- list and tree controls ---

COLORREF CZUVIVisualManager2013::GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetListControlItemBkColor(pListCtrl, bFocused, bDisabled);
    // Disabled is tested before focus, so a disabled selected item is light even in a focused
    // list.
    if (bDisabled)
        return ZUVIGlobalData.barLightColor;
    return bFocused ? m_clrAccentHilite : ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManager2013::GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetListControlItemTextColor(pListCtrl, bFocused, bDisabled);
    return SelectedItemTextColor(pListCtrl, bFocused);
}

// Picks the text colour for a selected item in a list or tree. With focus it contrasts with
// m_clrAccentHilite, the colour GetListControlItemBkColor returns for an enabled focused item, so
// the two must keep using the same member.
COLORREF CZUVIVisualManager2013::SelectedItemTextColor(CWnd* pControl, BOOL bFocused)
{
    if (bFocused)
        return CZUVIDrawManager::GetContrastColor(m_clrAccentHilite);
    // A missing control, or one whose window does not exist, has no parent to ask, so the bar text
    // colour stands in.
    if (pControl == nullptr || pControl->GetSafeHwnd() == nullptr)
        return ZUVIGlobalData.barTextColor;
    // DYNAMIC_DOWNCAST yields null when the parent is not a CDialog, so GetDialogTextColor has to
    // accept null for controls placed directly in other windows.
    return GetDialogTextColor(DYNAMIC_DOWNCAST(CDialog, pControl->GetParent()));
}

COLORREF CZUVIVisualManager2013::GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                       BOOL bDisabled)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetTreeControlBkColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    if (!bSelected)
        return m_clrControlBack;
    // A selected tree item shares the list's selection colours. There is no list to pass, so
    // GetListControlItemBkColor must go on working with a null control.
    return GetListControlItemBkColor(nullptr, bFocused, bDisabled);
}

COLORREF CZUVIVisualManager2013::GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                         BOOL bDisabled)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetTreeControlTextColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    if (!bSelected)
        return ZUVIGlobalData.barTextColor;
    return SelectedItemTextColor(pTreeCtrl, bFocused);
}

COLORREF CZUVIVisualManager2016::GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    // Disabled items keep the 2013 colours. GetListControlItemTextColor makes the same test, which
    // keeps an item's text and background from the same class.
    if (!IsColoredStyle() || bDisabled)
        return CZUVIVisualManager2013::GetListControlItemBkColor(pListCtrl, bFocused, bDisabled);
    if (bFocused)
        return m_clrHighlight;
    // Without focus each style has its own grey step: Colorful the light bar colour, Black the
    // shadow colour, and the remaining coloured styles the dark end of the toolbar gradient.
    if (m_Style == Colorful)
        return ZUVIGlobalData.barLightColor;
    return m_Style == Black ? ZUVIGlobalData.barShadowColor : m_clrToolBarGradientDark;
}

COLORREF CZUVIVisualManager2016::GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    if (!IsColoredStyle() || bDisabled)
        return CZUVIVisualManager2013::GetListControlItemTextColor(pListCtrl, bFocused, bDisabled);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2016::GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                       BOOL bDisabled)
{
    if (!IsColoredStyle() || !bSelected)
        return CZUVIVisualManager2013::GetTreeControlBkColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    // bDisabled is passed on and not tested here: the list method sends a disabled item to the
    // 2013 colours itself.
    return GetListControlItemBkColor(nullptr, bFocused, bDisabled);
}

COLORREF CZUVIVisualManager2016::GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                         BOOL bDisabled)
{
    // Disabled is tested here, unlike in GetTreeControlBkColor, because this method returns its
    // colour directly and has no later call that would sort out disabled items.
    if (!IsColoredStyle() || !bSelected || bDisabled)
        return CZUVIVisualManager2013::GetTreeControlTextColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    return ZUVIGlobalData.barTextColor;
}

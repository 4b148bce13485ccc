// How the Visual Studio 2010 theme paints combo boxes, edits and push buttons, control borders and
// separators, framed and expanding boxes, and the property list's command area.

#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

#include <algorithm>

void CZUVIVisualManagerVS2010::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                                 CZUVIToolbarButton* pButton)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2008::OnDrawComboBorder(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    // The frame lies one pixel inside the given rectangle, unlike the one OnDrawEditBorder draws,
    // which uses the rectangle as passed.
    rect.DeflateRect(1, 1);
    // An open list counts as hot, so the border keeps its highlight colour while the list is
    // dropped, even when the mouse is elsewhere.
    DrawFrame(pDC, rect, ControlBorderColor(bDisabled, bDropped || bHighlighted));
}

void CZUVIVisualManagerVS2010::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped,
                                                     BOOL bHighlighted, CZUVIToolbarButton* pButton)
{
    auto* pCombo = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, pButton);
    // Dropped and highlighted buttons, and combos that report IsControlCombo, get the VS2008
    // button. What remains is the idle state, where just the arrow is drawn and the background
    // under it is kept. A null or other button leaves pCombo null and skips the last test.
    if (!IsRichColor() || bDropped || bHighlighted || (pCombo != nullptr && pCombo->IsControlCombo()))
    {
        CZUVIVisualManagerVS2008::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManagerVS2010::OnFillComboBoxItemArea(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bDisabled)
{
    // The fallback here is the root visual manager, not the VS2008 one used by most methods around
    // it.
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnFillComboBoxItemArea(pDC, rect, bHighlighted, bDisabled);
        return;
    }
    // The highlight flag has no effect on the fill in this look; being disabled is what changes
    // the colour.
    const COLORREF fill = bDisabled ? m_clrEditBackDisabled : m_clrComboItemArea;
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, fill, kNoColor);
    else
        pDC->FillSolidRect(rect, fill);
}

// The flat band ends in a single line rather than the raised two-line edge.
void CZUVIVisualManagerVS2010::OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet* pSheet, CRect rect,
                                                         int& nSeparator)
{
    CZUVIVisualManagerVS2008::OnFillPropSheetHeaderArea(pDC, pSheet, rect, nSeparator);
    // Set after the base call, so that it replaces whatever separator the base chose. Doing it
    // first would let the base overwrite it.
    nSeparator = PropSheetLowerLineSeparator;
}

void CZUVIVisualManagerVS2010::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHighlighted,
                                                CZUVIToolbarEditBoxButton* pEditBox)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2008::OnDrawEditBorder(pDC, rect, bDisabled, bHighlighted, pEditBox);
        return;
    }
    DrawFrame(pDC, rect, ControlBorderColor(bDisabled, bHighlighted));
}

COLORREF CZUVIVisualManagerVS2010::ControlBorderColor(BOOL bDisabled, BOOL bHot) const
{
    // Disabled wins over hot, so a disabled combo or edit under the mouse keeps the disabled
    // border. Both controls take their colour from here and so stay alike.
    if (bDisabled)
        return m_clrControlBorderDisabled;
    return bHot ? m_clrHighlightBorder : m_clrControlBorder;
}

void CZUVIVisualManagerVS2010::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass)
{
    // When the system offers a theme for combo boxes, the base draws the border even in rich
    // colour. The code below serves the case without that theme.
    if (!IsRichColor() || GetThemeHandle(ThemeComboBox) != nullptr)
    {
        CZUVIVisualManagerVS2008::OnDrawControlBorder(pDC, rect, pWnd, bGlass);
        return;
    }
    if (bGlass)
    {
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, m_clrSeparator);
        return;
    }
    // Two nested one-pixel rings: for (0, 0, 100, 20) the separator colour runs along that
    // rectangle and the window colour along (1, 1, 99, 19), which leaves a gap in the window
    // colour between border and content.
    pDC->Draw3dRect(rect, m_clrSeparator, m_clrSeparator);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.windowColor, ZUVIGlobalData.windowColor);
}

// A checked button shows the checked look only while nothing else (focus, hot, pressed) is shown.
CZUVIVisualManagerVS2010::XButtonFace CZUVIVisualManagerVS2010::PushButtonFace(CZUVIButton* pButton)
{
    // The states are tested in order of priority: disabled, checked and otherwise idle, pressed,
    // hot or focused, default, plain. The returned brush pointer is borrowed from the manager or
    // the global data, so the caller must not delete it.
    const BOOL bWindow = ::IsWindow(pButton->GetSafeHwnd());
    if (bWindow && !pButton->IsWindowEnabled())
        return {&ZUVIGlobalData.barFaceBrush, ZUVIGlobalData.barShadowColor};
    // The window test is needed here: when no window of the thread has the focus, GetFocus returns
    // null and would equal the null handle of a button without a window.
    const BOOL bFocused = bWindow && ::GetFocus() == pButton->GetSafeHwnd();
    const BOOL bPressed = pButton->IsPressed();
    const BOOL bHot = pButton->IsHighlighted();
    // The check state is asked for by message, which needs a window. A checked button that is also
    // focused falls through to the hot look below.
    if (bWindow && pButton->SendMessage(BM_GETCHECK) == BST_CHECKED && !bFocused && !bPressed && !bHot)
        return {&m_brHighlightChecked, m_clrSeparator};
    if (bPressed)
        return {&m_brHighlightDn, m_clrHighlightBorder};
    if (bHot || bFocused)
        return {&m_brHighlight, m_clrHighlightBorder};
    // The default button has the same fill as a plain one and stands out by its frame colour
    // alone.
    if (bWindow && pButton->IsDefaultButton())
        return {&ZUVIGlobalData.barFaceBrush, m_clrHighlightBorder};
    return {&ZUVIGlobalData.barFaceBrush, ZUVIGlobalData.barShadowColor};
}

BOOL CZUVIVisualManagerVS2010::OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText)
{
    // Without the dialog background brush this theme's resources are not complete enough for the
    // look, so the VS2008 version paints the button and its result is passed on.
    if (!IsRichColor() || pButton == nullptr || pButton->m_bDontSkin || m_brDialogBack.GetSafeHandle() == nullptr)
        return CZUVIVisualManagerVS2008::OnDrawPushButton(pDC, rect, pButton, clrText);
    // The rounded rectangle does not cover the four corners, so the parent's background is painted
    // first. Without it the corners would keep old pixels.
    if (::IsWindow(pButton->GetSafeHwnd()))
        ZUVIGlobalData.PaintParentBackground(pButton, pDC);

    // RoundRect fills with the selected brush and outlines with the selected pen in one call, so
    // both have to be selected before it. The text colour is the same for all states, including
    // disabled.
    const XButtonFace face = PushButtonFace(pButton);
    CZUVIBrushSelector brush(*pDC, face.pFill);
    CZUVIPenSelector pen(*pDC, face.clrFrame);
    pDC->RoundRect(rect, CPoint(5, 5));
    clrText = ZUVIGlobalData.barTextColor;
    return TRUE;
}

// A group on glass paints over its parent's background through a memory context: the base draws it.
int CZUVIVisualManagerVS2010::OnDrawGroup(CDC* pDC, CZUVIGroup* pGroup, CRect rect, const CString& text)
{
    if (!IsRichColor() || pGroup == nullptr || pGroup->IsOnGlass())
        return CZUVIVisualManagerVS2008::OnDrawGroup(pDC, pGroup, rect, text);
    // DrawGroupBox hands the frame rectangle to this callback, which draws just the rounded
    // outline. The null brush leaves the group's interior as it was.
    return DrawGroupBox(pDC, *pGroup, rect, text,
                        [&](const CRect& frame)
                        {
                            const CZUVIPenSelector pen(*pDC, &m_penSeparator);
                            const CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
                            pDC->RoundRect(frame, CPoint(6, 6));
                        });
}

void CZUVIVisualManagerVS2010::OnDrawControlSeparator(CDC* pDC, CWnd*, CRect rect, BOOL bHorizontal)
{
    // Below rich colour nothing is drawn, and the base is not called either.
    if (!IsRichColor())
        return;
    pDC->FillRect(rect, &m_brDialogBack);
    // The line runs through the middle of the area: a horizontal separator in (0, 0, 100, 10) goes
    // from (0, 5) to (100, 5). The background is filled first, as it would cover the line.
    const CPoint center = rect.CenterPoint();
    if (bHorizontal)
        ThemeDraw::DrawLine(pDC, CPoint(rect.left, center.y), CPoint(rect.right, center.y), m_clrSeparator);
    else
        ThemeDraw::DrawLine(pDC, CPoint(center.x, rect.top), CPoint(center.x, rect.bottom), m_clrSeparator);
}

void CZUVIVisualManagerVS2010::OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2008::OnDrawFramedBox(pWnd, pDC, rect);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrMenuBkgnd, m_clrHeader, TRUE);
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    // Draws the right and bottom edges. LineTo leaves out its end point, so the last call aims one
    // pixel past the left edge: for (0, 0, 50, 20) it goes to x = -1 and the pixel at x = 0 is
    // painted.
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.left - 1, rect.bottom - 1);
}

void CZUVIVisualManagerVS2010::OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    // A null list takes the new look; a list that is present has to opt in through its visual
    // manager style.
    if (!IsRichColor() || (pPropList != nullptr && !pPropList->IsVisualManagerStyle()))
    {
        CZUVIVisualManagerVS2008::OnFillPropListCommandsArea(pDC, pPropList, rect);
        return;
    }
    pDC->FillRect(rect, &m_brToolBarGradientLight);
}

void CZUVIVisualManagerVS2010::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawExpandingBox(pDC, rect, bOpened, clrValue);
        return;
    }
    // The two standard text colours are swapped for their dark shadow partners and other values
    // are used as given. If both text colours are equal, the bar's partner is taken, as it is
    // tested first.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    COLORREF color = clrValue;
    if (clrValue == g.barTextColor)
        color = g.barDarkShadowColor;
    else if (clrValue == g.buttonTextColor)
        color = g.buttonDarkShadowColor;

    // Takes the largest centred square and insets it by one pixel. A rectangle (0, 0, 20, 12) has
    // side 12 and centre (10, 6), which gives (4, 0, 16, 12) and then (5, 1, 15, 11).
    const int nSide = std::min(rect.Width(), rect.Height());
    CRect box(rect.CenterPoint().x - nSide / 2, rect.CenterPoint().y - nSide / 2, 0, 0);
    box.right = box.left + nSide;
    box.bottom = box.top + nSide;
    box.DeflateRect(1, 1);
    if (bOpened)
        DrawExpandedBox(pDC, box, color);
    else
        DrawCollapsedBox(pDC, box, color);
}

// A filled right triangle in the lower right half of the box.
void CZUVIVisualManagerVS2010::DrawExpandedBox(CDC* pDC, CRect box, COLORREF color)
{
    // Right and bottom become usable corner coordinates instead of exclusive limits. The box (5,
    // 1, 15, 11) gives the corners (5, 10), (14, 10) and (14, 1).
    box.right--;
    box.bottom--;
    if (!pDC->RectVisible(box))
        return;
    const POINT corners[] = {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}};
    CRgn triangle;
    triangle.CreatePolygonRgn(corners, 3, WINDING);
    // The whole box is filled, but clipping to the triangle lets just that part through. The
    // region is declared before the selector, so it outlives the clipping that depends on it.
    CZUVIClipSelector clip(*pDC, &triangle, RGN_AND);
    pDC->FillSolidRect(box, color);
}

// A triangle outline pointing right, or left in a right-to-left layout.
void CZUVIVisualManagerVS2010::DrawCollapsedBox(CDC* pDC, CRect box, COLORREF color)
{
    // An even height is cut by one pixel, and the width is then derived from the result. The box
    // (5, 1, 15, 11) becomes nine high, 9 * 5 / 7 = 6 wide, and moves right by 9 / 7 = 1, giving
    // (6, 1, 12, 10).
    const int nHeight = box.Height();
    if (nHeight % 2 == 0)
        box.bottom--;
    box.right = box.left + box.Height() * 5 / 7;
    box.OffsetRect(box.Height() / 7, 0);
    const BOOL bRtl = ZUVIGlobalData.isRtlLayout;
    // An even width is cut on the side of the tip, so the base stays where it is. The width 6 from
    // the example becomes 5 by moving right from 12 to 11, or left from 6 to 7 in a right-to-left
    // layout.
    if (box.Width() % 2 == 0)
    {
        if (bRtl)
            box.left++;
        else
            box.right--;
    }
    const int middle = (box.top + box.bottom) / 2;
    const int base = bRtl ? box.right : box.left;
    const int tip = bRtl ? box.left : box.right;
    CZUVIDrawManager dm(*pDC);
    // Three lines close the outline. In the left-to-right example they join (6, 1), (11, 5) and
    // (6, 10).
    dm.DrawLine(base, box.top, tip, middle, color);
    dm.DrawLine(tip, middle, base, box.bottom, color);
    dm.DrawLine(base, box.bottom, base, box.top, color);
}

// The face of a property list button by its state, framed; the colour it was filled with.
COLORREF CZUVIVisualManagerVS2010::FillPropListButton(CDC* pDC, const CRect& rect, BOOL bPressed, BOOL bHighlighted)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (!bPressed && !bHighlighted)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        DrawFrame(pDC, rect, g.barShadowColor);
        return g.barFaceColor;
    }
    // Pressed wins over highlighted. Passing no button sends the fill through the VS2005 version
    // of the highlight.
    OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    DrawFrame(pDC, rect, g.barDarkShadowColor);
    // This is the nominal colour of the state, from which the callers choose a readable arrow or
    // text colour. It has to match the brush used above.
    return bPressed ? m_clrHighlightDn : m_clrHighlight;
}

void CZUVIVisualManagerVS2010::OnDrawPropListComboButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList, BOOL bBarLook,
                                                         BOOL bEnabled, BOOL bPressed, BOOL bHighlighted)
{
    if (!IsRichColor() || !bBarLook)
    {
        CZUVIVisualManagerVS2008::OnDrawPropListComboButton(pDC, rect, pPropList, bBarLook, bEnabled, bPressed,
                                                            bHighlighted);
        return;
    }
    rect.DeflateRect(1, 0);
    // A disabled button gets a grey arrow and no face, so the background already there shows
    // through.
    int nVariant = CZUVIMenuGlyphSet::Gray;
    // The face is painted inside this argument, so this line has to run before the arrow is drawn,
    // or the fill would cover it.
    if (bEnabled)
        nVariant = CZUVIMenuGlyphSet::GetVariantForColor(FillPropListButton(pDC, rect, bPressed, bHighlighted), TRUE);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, nVariant);
}

COLORREF CZUVIVisualManagerVS2010::OnDrawPropListBrowseButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList,
                                                              BOOL bBarLook, BOOL bEnabled, BOOL bPressed,
                                                              BOOL bHighlighted)
{
    if (!IsRichColor() || !bBarLook)
        return CZUVIVisualManagerVS2008::OnDrawPropListBrowseButton(pDC, rect, pPropList, bBarLook, bEnabled, bPressed,
                                                                    bHighlighted);
    // Nothing is painted for a disabled button; the caller just gets the grey text colour.
    if (!bEnabled)
        return ZUVIGlobalData.grayTextColor;
    rect.DeflateRect(1, 0);
    const COLORREF clrFill = FillPropListButton(pDC, rect, bPressed, bHighlighted);
    // White is used when the theme is light but this button's fill is dark, as the bar's text
    // colour would then be hard to read.
    return !IsDarkTheme() && CZUVIDrawManager::IsDarkColor(clrFill) ? RGB(255, 255, 255) : ZUVIGlobalData.barTextColor;
}

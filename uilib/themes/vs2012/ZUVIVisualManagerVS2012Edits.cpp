// Edit-like controls, lists, headers, property lists and the text editor of the Visual Studio 2012
// family: the control back colour of the palette, accent-filled selections and a two-pixel border that
// takes the focus colour.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/lists/ZUVICheckListBox.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"
#include "uilib/controls/edits/ZUVIIPAddressCtrl.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <memory>

namespace
{
// Picks the colours and paints the frames, fills and glyphs for edits, combo boxes, lists, trees,
// headers, property lists and the text editor. Most methods first test IsRich(), often together
// with m_Style, and hand the call to an older manager class when the flat look does not apply.
// Past that test they read the manager's palette members and the shared ZUVIGlobalData, so both
// must be set up before painting. Many fill methods paint a rectangle and return the text colour
// that goes with it, or kNoColor when they choose none. The one member assigned here is the
// outline button's picture.
constexpr COLORREF kDefaultTextColor = 0xFF000000;
constexpr int kOutlineButtonWidth = 12;
constexpr int kOutlineButtonHeight = 14;

// ::GetFocus reports only a window of the calling thread's queue, so focus in another application
// counts as none. IsChild is needed because the focus may sit on an inner window, such as the edit
// inside a combo box, and not on pWnd itself.
BOOL HasFocusWithin(CWnd* pWnd)
{
    const HWND hFocus = ::GetFocus();
    return hFocus != nullptr && (hFocus == pWnd->GetSafeHwnd() || ::IsChild(pWnd->GetSafeHwnd(), hFocus));
}

BOOL IsEditLike(CWnd* pWnd)
{
    return pWnd->IsKindOf(RUNTIME_CLASS(CZUVIEdit)) || pWnd->IsKindOf(RUNTIME_CLASS(CZUVIComboBox)) ||
           pWnd->IsKindOf(RUNTIME_CLASS(CZUVIIPAddressCtrl));
}

// The class test comes first so that CB_GETDROPPEDSTATE goes only to combo boxes. The message is
// sent, not posted, so the answer is the state at the moment of painting.
BOOL IsDroppedCombo(CWnd* pWnd)
{
    return pWnd->IsKindOf(RUNTIME_CLASS(CZUVIComboBox)) && pWnd->SendMessage(CB_GETDROPPEDSTATE) != 0;
}

// Plain GDI drawing leaves the alpha byte at zero, which shows as transparent on a glass surface.
// The alpha case therefore goes through the draw manager, with kNoColor as the fill so that only
// the outline is coloured.
void Frame(CDC* pDC, CRect rect, COLORREF color, BOOL bAlpha)
{
    if (bAlpha)
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, color);
    else
        pDC->Draw3dRect(rect, color, color);
}
}  // namespace

// Disabled controls and pressed buttons get kDefaultTextColor, whose high byte 0xFF sets it apart
// from any RGB() value. A null pControl falls through both tests, since DYNAMIC_DOWNCAST of null
// yields null, and ends at the plain grey.
COLORREF CZUVIVisualManagerVS2012::GetControlTextColor(CWnd* pControl)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetControlTextColor(pControl);
    if (pControl != nullptr && ::IsWindow(pControl->GetSafeHwnd()) && !pControl->IsWindowEnabled())
        return kDefaultTextColor;
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIButton, pControl);
    if (pButton != nullptr && pButton->IsPressed())
        return kDefaultTextColor;
    return IsDarkTheme() ? RGB(144, 144, 144) : RGB(90, 90, 90);
}

COLORREF CZUVIVisualManagerVS2012::GetDisabledTextColor()
{
    return IsRich() ? m_clrTextDisabled : CZUVIVisualManagerVS2010::GetDisabledTextColor();
}

COLORREF CZUVIVisualManagerVS2012::GetLightGrayTextColor()
{
    return IsRich() ? m_clrLightGrayText : CZUVIVisualManagerVS2010::GetLightGrayTextColor();
}

// Outside the rich look this names the XP class, not VS2010 as the neighbouring getters do. A
// qualified call is not dispatched virtually, so the lookup starts at exactly that level.
COLORREF CZUVIVisualManagerVS2012::GetWindowBkColor()
{
    return IsRich() ? m_clrControlBack : CZUVIVisualManagerXP::GetWindowBkColor();
}

COLORREF CZUVIVisualManagerVS2012::GetWindowTextColor()
{
    return IsRich() ? ZUVIGlobalData.barTextColor : CZUVIVisualManagerVS2010::GetWindowTextColor();
}

// Read-only and disabled edits take the dialog's background, so they blend into their parent. The
// downcast yields null when the parent is not a CDialog, so GetDialogBackgroundBrush has to accept
// null. The control back handle stays owned by its member brush, and the caller must not delete
// it.
HBRUSH CZUVIVisualManagerVS2012::GetEditBackgroundBrush(CZUVIEdit* pEdit)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetEditBackgroundBrush(pEdit);
    if (pEdit != nullptr && ::IsWindow(pEdit->GetSafeHwnd()) &&
        ((pEdit->GetStyle() & ES_READONLY) != 0 || !pEdit->IsWindowEnabled()))
        return GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, pEdit->GetParent()));
    return static_cast<HBRUSH>(m_brControlBack.GetSafeHandle());
}

COLORREF CZUVIVisualManagerVS2012::GetEditTextColor(CZUVIEdit* pEdit)
{
    return IsRich() ? ZUVIGlobalData.barTextColor : CZUVIVisualManagerVS2010::GetEditTextColor(pEdit);
}

COLORREF CZUVIVisualManagerVS2012::GetListControlTextColor(CZUVIListCtrl* pListCtrl)
{
    return IsRich() ? ZUVIGlobalData.barTextColor : CZUVIVisualManagerVS2010::GetListControlTextColor(pListCtrl);
}

COLORREF CZUVIVisualManagerVS2012::GetComboBoxTextColor(CZUVIToolbarButton* pButton, BOOL bDisabled)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetComboBoxTextColor(pButton, bDisabled);
    return bDisabled ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.barTextColor;
}

// Draws two nested frames. For a rect of (0, 0, 100, 20) the outer one follows that edge and the
// inner one follows (1, 1, 99, 19). The rect is a copy, so deflating it does not reach the caller.
void CZUVIVisualManagerVS2012::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawControlBorder(pDC, rect, pWnd, bGlass);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const COLORREF clrInner = IsDarkTheme() ? g.barLightColor : g.barHighlightColor;
    COLORREF clrOuter = m_clrSeparator;
    if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()) && IsEditLike(pWnd))
    {
        // An open list or the focus wins over the disabled colour, which is reached only by an
        // edit-like control that has neither. Other windows keep the separator colour whatever
        // their state.
        if (IsDroppedCombo(pWnd) || HasFocusWithin(pWnd))
            clrOuter = m_clrFocusedBorder;
        else if (!pWnd->IsWindowEnabled())
            clrOuter = m_clrTextDisabled;
    }
    Frame(pDC, rect, clrOuter, bGlass);
    rect.DeflateRect(1, 1);
    Frame(pDC, rect, clrInner, bGlass);
}

COLORREF CZUVIVisualManagerVS2012::OnFillListBox(CDC* pDC, CZUVIListBox* pListBox, CRect clientRect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnFillListBox(pDC, pListBox, clientRect);
    pDC->FillRect(clientRect, &m_brControlBack);
    return ZUVIGlobalData.barTextColor;
}

// Answers FALSE for a null list, a list that is not a check list box, or one without a window.
// Each test guards the next, so IsItemEnabled is asked only of a live check list box.
BOOL CZUVIVisualManagerVS2012::IsDisabledCheckListItem(CZUVIListBox* pListBox, int nIndex)
{
    return pListBox != nullptr && pListBox->IsKindOf(RUNTIME_CLASS(CZUVICheckListBox)) &&
           pListBox->GetSafeHwnd() != nullptr && !pListBox->IsItemEnabled(nIndex);
}

// The states are tested in the order disabled, selected, focused, so an entry that is both
// selected and focused gets the accent and not the highlight brush. An enabled entry in neither
// state is not painted at all, and what lies beneath it stays visible.
COLORREF CZUVIVisualManagerVS2012::OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect,
                                                     BOOL bFocused, BOOL bSelected)
{
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerVS2010::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bFocused, bSelected);
    if (IsDisabledCheckListItem(pListBox, nIndex))
    {
        // A disabled entry never takes the accent, even while it is the selected one.
        if (bSelected || bFocused)
            CZUVIDrawManager(*pDC).DrawRect(rect, ZUVIGlobalData.barFaceColor, m_clrHighlight);
        return kNoColor;
    }
    if (bSelected)
    {
        pDC->FillRect(rect, &m_brAccent);
        return GetAccentTextColor();
    }
    if (bFocused)
        pDC->FillRect(rect, &m_brHighlight);
    return kNoColor;
}

// A command list runs from the window's left edge; the selected entry is the accent's.
COLORREF CZUVIVisualManagerVS2012::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnFillCommandsListBackground(pDC, rect, bSelected);
    // The rect is a copy, so widening it affects only the painting here: an entry passed as (8,
    // 40, 200, 62) is filled as (0, 40, 200, 62).
    rect.left = 0;
    if (!bSelected)
    {
        pDC->FillRect(rect, &m_brControlBack);
        return ZUVIGlobalData.barTextColor;
    }
    if (IsBluePalette())
    {
        pDC->FillSolidRect(rect, m_clrHighlightDn);
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
        return ZUVIGlobalData.barTextColor;
    }
    const COLORREF clrText = GetAccentTextColor();
    pDC->FillRect(rect, &m_brAccent);
    pDC->Draw3dRect(rect, clrText, clrText);
    return clrText;
}

COLORREF CZUVIVisualManagerVS2012::GetMDIClientBackgroundColor(CWnd* pMDIClient)
{
    return CZUVIVisualManager::GetMDIClientBackgroundColor(pMDIClient);
}

COLORREF CZUVIVisualManagerVS2012::OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect,
                                                      BOOL bHighlighted, BOOL bSelected)
{
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerVS2010::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bHighlighted, bSelected);
    if (bSelected)
    {
        pDC->FillRect(rect, &m_brAccent);
        if (bHighlighted)
            pDC->Draw3dRect(rect, RGB(255, 255, 255), RGB(255, 255, 255));
        return GetAccentTextColor();
    }
    if (bHighlighted)
    {
        pDC->Draw3dRect(rect, RGB(255, 255, 255), RGB(255, 255, 255));
        return kNoColor;
    }
    pDC->FillRect(rect, &m_brControlBack);
    return ZUVIGlobalData.barTextColor;
}

// Pairs with GetSelectionTextColor. Both fall back under the same condition and to the same XP
// level, so a background from one class is not combined with a text colour from another; change
// the two conditions together.
COLORREF CZUVIVisualManagerVS2012::GetSelectionBkColor(CWnd* pControl, BOOL bSelected)
{
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerXP::GetSelectionBkColor(pControl, bSelected);
    return bSelected ? m_clrAccentHilite : m_clrControlBack;
}

COLORREF CZUVIVisualManagerVS2012::GetSelectionTextColor(CWnd* pControl, BOOL bSelected)
{
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerXP::GetSelectionTextColor(pControl, bSelected);
    if (!bSelected)
        return ZUVIGlobalData.barTextColor;
    // The hilite counts as light only when all three channels exceed 128. RGB(28, 151, 234) fails
    // on red and gets the near-white text, while RGB(200, 220, 240) passes and gets the near-black
    // one. A channel of exactly 128 counts as dark.
    const BOOL bLightHilite =
        GetRValue(m_clrAccentHilite) > 128 && GetGValue(m_clrAccentHilite) > 128 && GetBValue(m_clrAccentHilite) > 128;
    return bLightHilite ? RGB(30, 30, 30) : RGB(241, 241, 241);
}

void CZUVIVisualManagerVS2012::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped,
                                                     BOOL bHighlighted, CZUVIToolbarButton* pButton)
{
    if (!IsRich() || ThemeDraw::OnGlass() || m_Style == Blue)
    {
        CZUVIVisualManagerVS2010::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (bDisabled)
    {
        pDC->FillSolidRect(rect, g.barFaceColor);
        CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, CZUVIMenuGlyphSet::Silver);
        return;
    }
    // The downcast gives null for a null pButton or another button class, and both then get the
    // toolbar look. The disabled case has already returned, so the two helpers deal only with
    // normal, highlighted and dropped buttons.
    auto* pCombo = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, pButton);
    if (pCombo != nullptr && pCombo->IsControlCombo())
        DrawDialogComboDropButton(pDC, rect, bDropped, bHighlighted);
    else
        DrawToolbarComboDropButton(pDC, rect, bDropped, bHighlighted);
}

// The fill brush and the reference colour are switched as a pair, because the arrow's variant is
// derived from the reference colour. If only one changed, the arrow could be chosen for a
// background that is not there. Dropped wins over highlighted.
void CZUVIVisualManagerVS2012::DrawDialogComboDropButton(CDC* pDC, CRect rect, BOOL bDropped, BOOL bHighlighted)
{
    CBrush* pFill = &ZUVIGlobalData.barFaceBrush;
    COLORREF clrReference = ZUVIGlobalData.barFaceColor;
    if (bDropped)
    {
        pFill = &m_brHighlightDn;
        clrReference = m_clrHighlightDn;
    }
    else if (bHighlighted)
    {
        pFill = &m_brAccentHilite;
        clrReference = m_clrAccentHilite;
    }
    pDC->FillRect(rect, pFill);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            CZUVIMenuGlyphSet::GetVariantForColor(clrReference, TRUE));
    if (bDropped || bHighlighted)
        pDC->Draw3dRect(rect, m_clrFocusedBorder, m_clrFocusedBorder);
}

void CZUVIVisualManagerVS2012::DrawToolbarComboDropButton(CDC* pDC, CRect rect, BOOL bDropped, BOOL bHighlighted)
{
    // Outside the dark theme an active button grows by one pixel at the top, right and bottom
    // while its left edge stays: (80, 2, 92, 20) becomes (80, 1, 93, 21). The fill, the line and
    // the arrow all use the grown rect.
    if ((bDropped || bHighlighted) && !IsDarkTheme())
        rect.InflateRect(0, 1, 1, 1);
    int nVariant = CZUVIMenuGlyphSet::Gray;
    if (bDropped)
    {
        pDC->FillRect(rect, &m_brHighlightDn);
        nVariant = m_bIsAccentLight ? CZUVIMenuGlyphSet::Plain : CZUVIMenuGlyphSet::White;
    }
    else if (bHighlighted)
    {
        pDC->FillSolidRect(rect, m_clrComboButtonBack);
        // The one-pixel line at the left edge must follow the fill, which would otherwise cover
        // it.
        const COLORREF clrLine = m_bIsAccentLight ? m_clrHighlightDn : m_clrAccent;
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), clrLine);
        nVariant = CZUVIMenuGlyphSet::Black;
    }
    else
        pDC->FillSolidRect(rect, m_clrComboItemArea);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, nVariant);
}

COLORREF CZUVIVisualManagerVS2012::GetListControlBkColor(CZUVIListCtrl* pListCtrl)
{
    if (!IsRich() || m_Style != Dark)
        return CZUVIVisualManagerVS2010::GetListControlBkColor(pListCtrl);
    return ZUVIGlobalData.barLightColor;
}

// In the rich look bDisabled has no effect here; it only reaches the base class.
// GetListControlItemTextColor splits on bFocused in the same way, so background and text have to
// be changed together.
COLORREF CZUVIVisualManagerVS2012::GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerVS2010::GetListControlItemBkColor(pListCtrl, bFocused, bDisabled);
    return bFocused ? m_clrAccent : UnfocusedSelectionColor();
}

COLORREF CZUVIVisualManagerVS2012::GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerVS2010::GetListControlItemTextColor(pListCtrl, bFocused, bDisabled);
    return bFocused ? Contrast(m_clrAccent) : ZUVIGlobalData.barTextColor;
}

// The rich, non-blue path does not read pTreeCtrl. OnSetGridColorTheme passes null with all flags
// FALSE to get the plain background, so any use of the pointer added here has to allow for null.
COLORREF CZUVIVisualManagerVS2012::GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                         BOOL bDisabled)
{
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerVS2010::GetTreeControlBkColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    if (!bSelected)
        return m_clrControlBack;
    return bFocused ? m_clrAccent : UnfocusedSelectionColor();
}

COLORREF CZUVIVisualManagerVS2012::GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                           BOOL bDisabled)
{
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerVS2010::GetTreeControlTextColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    return bSelected && bFocused ? GetAccentTextColor() : ZUVIGlobalData.barTextColor;
}

// Shared by lists and trees so that a selection without focus looks alike in both.
// OnFillPropListSelectedItem makes the same choice with its own expression, so a change here needs
// one there to keep the property list in line.
COLORREF CZUVIVisualManagerVS2012::UnfocusedSelectionColor()
{
    return IsDarkTheme() ? ZUVIGlobalData.barLightColor : ZUVIGlobalData.barShadowColor;
}

// A null header counts as themed here; only an existing header with the manager style switched off
// falls back to the base class.
COLORREF CZUVIVisualManagerVS2012::GetHeaderCtrlTextColor(CZUVIHeaderCtrl* pHeader, BOOL bPressed, BOOL bHighlighted)
{
    if (!IsRich() || (pHeader != nullptr && !pHeader->IsVisualManagerStyle()))
        return CZUVIVisualManagerVS2010::GetHeaderCtrlTextColor(pHeader, bPressed, bHighlighted);
    return bPressed ? m_clrPressedText : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                                      BOOL bHighlighted)
{
    if (!IsRich() || pHeader == nullptr || !pHeader->IsVisualManagerStyle())
    {
        CZUVIVisualManagerVS2010::OnDrawHeaderCtrlBorder(pHeader, pDC, rect, bPressed, bHighlighted);
        return;
    }
    pDC->FillRect(rect, bPressed ? &m_brHighlightDn : bHighlighted ? &m_brHighlight : &m_brDialogBack);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManagerVS2012::OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect,
                                                         BOOL bAscending)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawHeaderCtrlSortArrow(pHeader, pDC, rect, bAscending);
        return;
    }
    CZUVIMenuGlyphSet::Draw(pDC, bAscending ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge, rect,
                            GlyphNormal);
}

// The handle stays owned by m_brControlBack, so the caller must not delete it.
HBRUSH CZUVIVisualManagerVS2012::GetListControlBkBrush(CZUVIListCtrl* pListCtrl)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetListControlBkBrush(pListCtrl);
    return static_cast<HBRUSH>(m_brControlBack.GetSafeHandle());
}

// --- property list ---

namespace
{
// A null list counts as not themed, which sends the methods below to the base class.
BOOL IsThemedPropList(const CZUVIPropList* pPropList)
{
    return pPropList != nullptr && pPropList->IsVisualManagerStyle();
}
}  // namespace

// clrBackground is an output and has to name the same colour as the brush used for the fill. On
// the fallback path, setting it is left to the base class.
COLORREF CZUVIVisualManagerVS2012::OnFillPropListDescriptionArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect,
                                                                 COLORREF& clrBackground)
{
    if (!IsRich() || !IsThemedPropList(pPropList) || m_Style == Blue)
        return CZUVIVisualManagerVS2010::OnFillPropListDescriptionArea(pDC, pPropList, rect, clrBackground);
    pDC->FillRect(rect, &m_brControlBack);
    clrBackground = m_clrControlBack;
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    if (!IsRich() || !IsThemedPropList(pPropList))
    {
        CZUVIVisualManagerVS2010::OnFillPropListCommandsArea(pDC, pPropList, rect);
        return;
    }
    pDC->FillRect(rect, const_cast<CBrush*>(&ZUVIGlobalData.barFaceBrush));
}

// Focus and style choose the fill, then the enabled state chooses the text for that fill. A null
// pProp counts as enabled and gets the normal text.
COLORREF CZUVIVisualManagerVS2012::OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList,
                                                              CRect rect, BOOL bFocused)
{
    if (!IsRich() || !IsThemedPropList(pPropList))
        return CZUVIVisualManagerVS2010::OnFillPropListSelectedItem(pDC, pProp, pPropList, rect, bFocused);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bEnabled = pProp == nullptr || pProp->IsEnabled();
    if (!bFocused)
    {
        CBrush fill(IsDarkTheme() ? g.barLightColor : g.barShadowColor);
        pDC->FillRect(rect, &fill);
        return bEnabled ? g.barTextColor : IsDarkTheme() ? g.barDarkShadowColor : g.grayTextColor;
    }
    if (m_Style == Blue)
    {
        pDC->FillRect(rect, &m_brHighlight);
        return bEnabled ? g.barTextColor : m_clrTextDisabled;
    }
    pDC->FillRect(rect, &m_brAccentHilite);
    // Uses the same threshold as GetSelectionTextColor, so enabled text matches other selections.
    // With a hilite of RGB(28, 151, 234) the red channel fails, giving grey level 241 for enabled
    // and 192 for disabled text; a light hilite gives 30 and 82.
    const BOOL bLightHilite =
        GetRValue(m_clrAccentHilite) > 128 && GetGValue(m_clrAccentHilite) > 128 && GetBValue(m_clrAccentHilite) > 128;
    if (bEnabled)
        return bLightHilite ? RGB(30, 30, 30) : RGB(241, 241, 241);
    return bLightHilite ? RGB(82, 82, 82) : RGB(192, 192, 192);
}

COLORREF CZUVIVisualManagerVS2012::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    if (!IsRich() || !IsThemedPropList(pPropList))
        return CZUVIVisualManagerVS2005::GetPropListGroupColor(pPropList);
    return m_clrDialogBack;
}

COLORREF CZUVIVisualManagerVS2012::GetPropListLineColor(CZUVIPropList* pPropList)
{
    if (!IsRich() || !IsThemedPropList(pPropList))
        return CZUVIVisualManagerVS2010::GetPropListLineColor(pPropList);
    return IsDarkPalette() ? ZUVIGlobalData.barTextColor : RGB(30, 30, 30);
}

COLORREF CZUVIVisualManagerVS2012::GetPropListDisabledTextColor(CZUVIPropList* pPropList)
{
    if (!IsRich() || !IsThemedPropList(pPropList))
        return CZUVIVisualManagerVS2010::GetPropListDisabledTextColor(pPropList);
    return ZUVIGlobalData.barDarkShadowColor;
}

COLORREF CZUVIVisualManagerVS2012::GetPropListCommandTextColor(CZUVIPropList* pPropList)
{
    if (!IsRich() || !IsThemedPropList(pPropList))
        return CZUVIVisualManagerVS2010::GetPropListCommandTextColor(pPropList);
    return m_clrAccentText;
}

COLORREF CZUVIVisualManagerVS2012::OnFillPropListExpandBoxArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    if (!IsRich() || !IsThemedPropList(pPropList))
        return CZUVIVisualManagerVS2010::OnFillPropListExpandBoxArea(pDC, pPropList, rect);
    pDC->FillRect(rect, &m_brDialogBack);
    return IsDarkTheme() ? m_clrControlBorder : m_clrMenuBorder;
}

// The rich look has one appearance for both areas, so a change to OnFillPropListExpandBoxArea
// shows here as well.
COLORREF CZUVIVisualManagerVS2012::OnFillPropListExpandBoxAreaAlt(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    if (!IsRich() || !IsThemedPropList(pPropList))
        return CZUVIVisualManagerVS2010::OnFillPropListExpandBoxAreaAlt(pDC, pPropList, rect);
    return OnFillPropListExpandBoxArea(pDC, pPropList, rect);
}

// --- text editor ---

COLORREF CZUVIVisualManagerVS2012::GetTextEditorBkColor(CZUVITextEditCtrl*)
{
    if (!IsRich())
        return kNoColor;
    return IsDarkPalette() ? m_clrControlBack : ZUVIGlobalData.barFaceColor;
}

// The caller must delete neither result: system colour brushes belong to Windows, and the others
// belong to the manager's members. The choice follows IsDarkPalette, as in GetTextEditorBkColor,
// so colour and brush switch together.
HBRUSH CZUVIVisualManagerVS2012::GetTextEditorBkBrush(CZUVITextEditCtrl* pEditor)
{
    if (!IsRich())
        return ::GetSysColorBrush(COLOR_WINDOW);
    return static_cast<HBRUSH>((IsDarkPalette() ? m_brControlBack : m_brEditBack).GetSafeHandle());
}

COLORREF CZUVIVisualManagerVS2012::GetTextEditorTextColor(CZUVITextEditCtrl*)
{
    if (!IsRich())
        return ::GetSysColor(COLOR_WINDOWTEXT);
    return IsDarkTheme() ? RGB(200, 200, 200) : ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2012::GetTextEditorAltBkColor(CZUVITextEditCtrl*)
{
    return IsRich() ? m_clrControlBack : kNoColor;
}

// The Blue style gets no alternative text colour, although GetTextEditorAltBkColor does give it a
// background.
COLORREF CZUVIVisualManagerVS2012::GetTextEditorAltTextColor(CZUVITextEditCtrl*)
{
    return IsRich() && m_Style != Blue ? m_clrAccentText : kNoColor;
}

COLORREF CZUVIVisualManagerVS2012::GetTextEditorLineColor(CZUVITextEditCtrl*)
{
    return IsRich() ? ZUVIGlobalData.barDarkShadowColor : RGB(128, 128, 128);
}

// The button is one recoloured picture, read once and kept until the theme goes.
void CZUVIVisualManagerVS2012::OnDrawTextEditorOutlineButton(CDC* pDC, CRect rect, CZUVIGridRow* pNode)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawTextEditorOutlineButton(pDC, rect, pNode);
        return;
    }
    // The picture is prepared in a local pointer and moved into the member only after recolouring.
    // A failed load therefore leaves the member null: nothing is drawn, and the next call tries
    // again.
    if (m_pOutlineButtonImage == nullptr)
    {
        CZUVILocalResource libraryResources;
        auto image = std::make_unique<CZUVISVGImage>();
        if (!image->LoadFromResourceID(IDR_ZUVI_TEXT_OUTLINE_BUTTON))
            return;
        // The bar colours are written into the picture here, so a later change of them does not
        // reach the kept copy until the member is cleared.
        image->ReplaceColor(RGB(255, 255, 255), ZUVIGlobalData.barTextColor);
        image->ReplaceColor(RGB(0, 0, 0), ZUVIGlobalData.barLightColor);
        m_pOutlineButtonImage = std::move(image);
    }
    // The box is the DPI-scaled size, cut down to fit the rect. Unscaled in a 20 by 20 rect it is
    // 12 by 14, placed (20 - 12) / 2 = 4 from the left and (20 - 14) / 2 = 3 from the top. A rect
    // only 10 wide limits the box to 10 and the offset becomes 0.
    const CSize box(std::min(rect.Width(), ZUVIGlobalUtils.ScaleForDpi(kOutlineButtonWidth)),
                    std::min(rect.Height(), ZUVIGlobalUtils.ScaleForDpi(kOutlineButtonHeight)));
    const CPoint topLeft(rect.left + (rect.Width() - box.cx) / 2, rect.top + (rect.Height() - box.cy) / 2);
    m_pOutlineButtonImage->DrawCached(pDC, CRect(topLeft, box));
}

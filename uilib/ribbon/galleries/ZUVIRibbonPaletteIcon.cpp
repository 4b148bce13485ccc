/*
 * Implements one cell of a gallery: an item, or one of the row-up, row-down and more buttons
 * beside the grid. The icon holds little state of its own and asks its gallery for sizes, texts,
 * pictures and the effect of a click, always through Owner(), which can be null. Popups work on
 * copies, so a click or a check box change made on a copy is passed back to the icon it was copied
 * from. After a click on an item the gallery updates its selection first, and only then is the
 * command sent, directly or through the popup's menu bar.
 */
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteIcon.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonPaletteIcon, CZUVIRibbonButton)

namespace ribbon_palette_icon
{
// Glyphs of the menu glyph set on the scroll icons.
constexpr int GlyphRowUp = 7;
constexpr int GlyphRowDown = 0;
constexpr int GlyphMore = 29;
// The interval requested for a held row-up or row-down icon, about ten rows a second.
constexpr int RepeatPeriodMs = 100;
}  // namespace ribbon_palette_icon

// Item and image index start out equal. The owner may be null, in which case the icon gets no
// category here and the methods fall back to empty results.
CZUVIRibbonPaletteIcon::CZUVIRibbonPaletteIcon(CZUVIRibbonPaletteButton* pOwner, int nIndex)
    : m_nIndex(nIndex), m_nImageIndex(nIndex), m_pOwner(pOwner)
{
    if (pOwner != nullptr)
        SetParentCategory(pOwner->GetParentCategory());
}

// Use this rather than m_pOwner and test the result. For an icon that is not a copy it returns the
// stored pointer as it is.
CZUVIRibbonPaletteButton* CZUVIRibbonPaletteIcon::Owner() const
{
    // A copy whose source icon went may no longer reach the gallery either.
    return m_bIsCopy && GetOriginal() == nullptr ? nullptr : m_pOwner;
}

// An empty rectangle means "no check box". Drawing, the space key and click handling all rely on
// that, as no point lies inside an empty rectangle.
CRect CZUVIRibbonPaletteIcon::GetCheckBoxRect() const
{
    return Owner() != nullptr && !IsScrollIcon() ? Owner()->GetCheckBoxRect(m_rect) : CRect();
}

CString CZUVIRibbonPaletteIcon::GetToolTipText() const
{
    return Owner() != nullptr ? Owner()->GetIconToolTip(this) : CString();
}

CString CZUVIRibbonPaletteIcon::GetDescription() const
{
    return Owner() != nullptr ? Owner()->GetIconDescription(this) : CString();
}

CString CZUVIRibbonPaletteIcon::GetLabel() const
{
    return Owner() != nullptr ? Owner()->GetIconLabel(this) : CString();
}

CWnd* CZUVIRibbonPaletteIcon::GetAccHostWnd()
{
    if (Owner() != nullptr)
        return static_cast<CZUVIBaseRibbonElement*>(Owner())->GetAccHostWnd();
    return CZUVIRibbonButton::GetAccHostWnd();
}

// Without DPI scaling a 32 by 32 item becomes 40 by 40, as 4 pixels go on each side. In list mode
// a 100 by 32 text with margins of 4 and 2 then widens it to 40 + 100 + 8 = 148, while the height
// stays at max(40, 36) = 40. Without a device context the text cannot be measured and is left out.
CSize CZUVIRibbonPaletteIcon::GetRegularSize(CDC* pDC)
{
    if (Owner() == nullptr)
        return CSize(0, 0);
    CSize size = Owner()->GetItemSize();
    if (!Owner()->IsSmallIconMode())
        size += CSize(2 * ZUVIGlobalUtils.ScaleForDpi(4), 2 * ZUVIGlobalUtils.ScaleForDpi(4));
    if (Owner()->IsListMode() && pDC != nullptr)
    {
        const CSize sizeText = Owner()->GetIconTextSize(pDC, this);
        size.cx += sizeText.cx + 2 * m_nHorzMargin;
        size.cy = std::max(size.cy, sizeText.cy + 2 * m_nVertMargin);
    }
    return size;
}

void CZUVIRibbonPaletteIcon::OnAfterChangeRect(CDC* pDC)
{
    CZUVIRibbonButton::OnAfterChangeRect(pDC);
}

// The more button does not repeat, since pressing it opens the popup. nDelay is left untouched
// when the result is FALSE.
BOOL CZUVIRibbonPaletteIcon::IsAutoRepeatMode(int& nDelay) const
{
    if (!IsScrollUpIcon() && !IsScrollDownIcon())
        return FALSE;
    nDelay = ribbon_palette_icon::RepeatPeriodMs;
    return TRUE;
}

// Each repeat goes straight to the gallery's click handler, without the OnIconClickAllowed test
// that OnClick makes. A disabled icon scrolls nothing but still returns TRUE.
BOOL CZUVIRibbonPaletteIcon::OnAutoRepeat()
{
    if (!IsDisabled() && Owner() != nullptr)
        Owner()->OnClickIcon(this);
    return TRUE;
}

void CZUVIRibbonPaletteIcon::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, const_cast<CZUVIBaseRibbonElement*>(&src));
    // A source of another class has only its base part copied, and this icon does not become a
    // copy.
    if (pSrc == nullptr)
        return;
    m_nIndex = pSrc->m_nIndex;
    m_nImageIndex = pSrc->m_nImageIndex;
    // The copy refers to the same gallery as its source and does not own it. Once m_bIsCopy is
    // set, Owner() gives that gallery only while GetOriginal() is not null.
    m_pOwner = pSrc->m_pOwner;
    m_bIsCopy = TRUE;
    SetChecked(pSrc->IsChecked());
    // Two separate states: SetChecked marks the chosen item, m_bCheckState is the tick in the
    // item's check box.
    m_bCheckState = pSrc->m_bCheckState;
}

// An icon has no command of its own to offer here, so it answers with the gallery's; 0 when the
// gallery cannot be reached.
UINT CZUVIRibbonPaletteIcon::GetQATCommandID() const
{
    return Owner() != nullptr ? Owner()->GetID() : 0;
}

BOOL CZUVIRibbonPaletteIcon::IsPaletteIcon() const
{
    return Owner() == nullptr || !Owner()->IsPlainIcons();
}

void CZUVIRibbonPaletteIcon::SetCheck(BOOL bCheck, BOOL bRedraw)
{
    // The tick is also written to the source icon, so that it outlives a popup's copy. Only this
    // icon is redrawn, and the gallery is not notified from here; OnClick does that itself.
    m_bCheckState = bCheck;
    if (auto* pOriginal = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, GetOriginal()))
        pOriginal->m_bCheckState = bCheck;
    if (bRedraw)
        Redraw();
}

BOOL CZUVIRibbonPaletteIcon::IsInPopup() const
{
    return GetParentMenuBar() != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Input

void CZUVIRibbonPaletteIcon::OnLButtonDown(CPoint point)
{
    // The more button acts on the press; the other icons take the base class's normal press
    // handling.
    if (!IsMoreIcon() || Owner() == nullptr)
    {
        CZUVIRibbonButton::OnLButtonDown(point);
        return;
    }
    // The button is put back to its normal look and redrawn before the popup opens, so it does not
    // stay drawn as pressed.
    SetPressed(FALSE);
    SetHighlighted(FALSE);
    Redraw();
    Owner()->OnShowPopupMenu();
}

void CZUVIRibbonPaletteIcon::OnHighlight(BOOL bHighlight)
{
    if (Owner() == nullptr || IsScrollIcon())
        return;
    if (bHighlight)
    {
        Owner()->NotifyHighlightListItem(m_nIndex);
        return;
    }
    // Moving straight onto another item reports that item, not "none" in between.
    CWnd* pHost = GetParentMenuBar() != nullptr ? static_cast<CWnd*>(GetParentMenuBar()) : GetParentWnd();
    // The cursor position comes in screen coordinates and the icon's rectangle is in the host's
    // client coordinates, so a host window is needed to compare them. Without one the test is
    // skipped and -1 is reported.
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
    {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        pHost->ScreenToClient(&ptCursor);
        // With the cursor still inside this icon, the loss of highlight is not reported.
        if (GetRect().PtInRect(ptCursor))
            return;
    }
    Owner()->NotifyHighlightListItem(-1);
}

BOOL CZUVIRibbonPaletteIcon::OnKeyDown(UINT nChar)
{
    // Space toggles the check box of an item that has one; for other keys, or without a box, FALSE
    // tells the caller that the key was not used.
    if (nChar != VK_SPACE || GetCheckBoxRect().IsRectEmpty())
        return FALSE;
    SetCheck(!m_bCheckState, TRUE);
    return TRUE;
}

void CZUVIRibbonPaletteIcon::OnClick(CPoint point)
{
    if (Owner() == nullptr || !Owner()->OnIconClickAllowed(this, point))
        return;
    auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, GetOriginal());
    // The gallery is handed its own icon rather than the popup's copy. Hit tests stay on this
    // icon, because the point belongs to its rectangle.
    CZUVIRibbonPaletteIcon* pTarget = pSource != nullptr ? pSource : this;
    // A click on the check box only changes the tick; it neither selects the item nor sends a
    // command.
    if (GetCheckBoxRect().PtInRect(point))
    {
        SetCheck(!m_bCheckState, TRUE);
        Owner()->OnIconCheckChanged(pTarget);
        return;
    }
    Owner()->OnClickIcon(pTarget);
    if (IsScrollIcon())
        return;
    CZUVIRibbonPanelMenuBar* pMenuBar = GetParentMenuBar();
    // Outside a popup the gallery sends the command itself. A menu bar whose window is gone counts
    // as no popup.
    if (pMenuBar == nullptr || pMenuBar->GetSafeHwnd() == nullptr)
    {
        Owner()->NotifyCommand(FALSE);
        return;
    }
    // Must precede OnClickElement, which receives the gallery and not the icon: the flag has to be
    // set before the click is processed.
    if (Owner()->GetItemID() != 0)
        Owner()->SetUseItemId(TRUE);
    Owner()->SetFocused(FALSE);
    Owner()->OnSetFocus(FALSE);
    pMenuBar->OnClickElement(Owner());
}

// ---------------------------------------------------------------------------------------------
// Drawing

void CZUVIRibbonPaletteIcon::DrawScrollIcon(CDC* pDC)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->OnDrawRibbonPaletteIconButton(pDC, this);
    int nGlyph = ribbon_palette_icon::GlyphRowDown;
    CRect rectGlyph = m_rect;
    if (IsScrollUpIcon())
    {
        nGlyph = ribbon_palette_icon::GlyphRowUp;
    }
    else if (IsMoreIcon())
    {
        nGlyph = ribbon_palette_icon::GlyphMore;
        // The more glyph is kept near the top of a tall button: one 15 wide and 30 high gets a
        // glyph area only 17 high.
        if (rectGlyph.Height() > rectGlyph.Width() + 2)
            rectGlyph.bottom = rectGlyph.top + rectGlyph.Width() + 2;
    }
    pTheme->OnDrawRibbonPaletteIcon(pDC, this, nGlyph, rectGlyph);
}

void CZUVIRibbonPaletteIcon::DrawItem(CDC* pDC)
{
    // Relies on OnDraw having tested Owner(). An owner-drawn gallery without the default button
    // style gets no background or border, and clrText stays at COLORREF(-1).
    const BOOL bButtonLook = !Owner()->IsOwnerDraw() || Owner()->m_bDefaultButtonStyle;
    COLORREF clrText = COLORREF(-1);
    if (bButtonLook)
    {
        // A disabled item shows no selection.
        const BOOL bChecked = IsChecked();
        if (IsDisabled())
            SetChecked(FALSE);
        clrText = OnFillBackground(pDC);
        // Restored before the picture is drawn, so that OnDrawPaletteIcon and the border see the
        // real state.
        SetChecked(bChecked);
    }
    Owner()->OnDrawPaletteIcon(pDC, m_rect, m_nImageIndex, this, clrText);
    if (!GetCheckBoxRect().IsRectEmpty())
        CZUVIVisualManager::GetCurrentManager()->OnDrawCheckBox(pDC, GetCheckBoxRect(), FALSE, m_bCheckState,
                                                                !Owner()->IsDisabled());
    if (bButtonLook)
        OnDrawBorder(pDC);
}

void CZUVIRibbonPaletteIcon::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty() || Owner() == nullptr)
        return;
    if (IsScrollIcon())
    {
        DrawScrollIcon(pDC);
        return;
    }
    // A disabled gallery shows no items, while its scroll icons, handled above, are still drawn.
    if (Owner()->IsDisabled())
        return;
    DrawItem(pDC);
}

// ---------------------------------------------------------------------------------------------
// Accessibility

BOOL CZUVIRibbonPaletteIcon::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    // The base class fills the record first; the branches below then overwrite the fields that
    // differ for each kind of icon.
    if (!CZUVIRibbonButton::FillAccData(pHost, data))
        return FALSE;
    const UINT nInvisible = m_rect.IsRectEmpty() ? STATE_SYSTEM_INVISIBLE : 0;
    if (IsMoreIcon())
    {
        data.name = Owner() != nullptr ? Owner()->GetText() : CString();
        data.description = GetToolTipText();
        data.role = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
        const BOOL bOpen = GetPopupMenu() != nullptr;
        // The state is replaced here, whereas the row buttons below keep the base state and only
        // add to it.
        data.state = STATE_SYSTEM_HASPOPUP | (bOpen ? STATE_SYSTEM_PRESSED : 0) | nInvisible;
        data.defaultAction = bOpen ? _T("Close") : _T("Open");
        return TRUE;
    }
    if (IsScrollIcon())
    {
        data.name.LoadString(IsScrollUpIcon() ? IDS_ZUVI_RIBBON_GALLERY_ROW_UP : IDS_ZUVI_RIBBON_GALLERY_ROW_DOWN);
        data.description = GetToolTipText();
        data.state |= nInvisible;
        return TRUE;
    }
    data.name = GetToolTipText();
    data.role = ROLE_SYSTEM_LISTITEM;
    data.defaultAction = _T("DoubleClick");
    data.state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | nInvisible;
    if (IsHighlighted())
        data.state |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    // Assistive tools get one checked flag for both cases: the chosen item and a ticked check box.
    if (IsChecked() || m_bCheckState)
        data.state |= STATE_SYSTEM_CHECKED;
    return TRUE;
}

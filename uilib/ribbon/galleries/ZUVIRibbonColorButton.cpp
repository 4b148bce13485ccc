/*
 * Implements a ribbon button that holds a current colour and drops a palette of colour boxes, with
 * optional automatic and other-colours items. Each opening rebuilds the palette with the fixed
 * colours first and the document's colours after them; GetColorByIndex turns a box's index in that
 * joined sequence back into a colour. A choice is applied to the original element when the button
 * is a copy, and SetColor spreads it to the colour buttons with the same command id on the bar.
 * COLORREF(-1) means automatic as the current colour, but no colour as the answer to an index.
 */
#include "uilib/ribbon/galleries/ZUVIRibbonColorButton.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/pickers/ZUVIColorDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/graphics/types/ZUVIColor.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonColorMenuButton, CZUVIRibbonButton)
IMPLEMENT_DYNCREATE(CZUVIRibbonColorButton, CZUVIRibbonPaletteButton)

namespace ribbon_color_button
{
constexpr int kBoxSize = 22;
constexpr int kIconsInMenuRow = 5;
// The frame round the colour bar while automatic is chosen, when asked for.
constexpr COLORREF kAutomaticBorder = RGB(0xC5, 0xC5, 0xC5);
constexpr int kBoxGap = 2;

// Every ampersand goes, so a label such as "&More" gives the tooltip "More". The string is taken
// by value, which leaves the caller's label with its mnemonic.
CString WithoutAmpersands(CString text)
{
    text.Remove(L'&');
    return text;
}

// The icon is loaded once and shared by all items, at the DPI scale of the first successful call.
// A failed load leaves the handle null, so the next call tries again.
HICON OtherColorsIcon()
{
    static HICON s_hIcon = nullptr;
    if (s_hIcon == nullptr)
    {
        CZUVILocalResource localResource;
        const int nSize = ZUVIGlobalUtils.ScaleForDpi(16);
        s_hIcon = HICON(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_ZUVI_COLOR_BUTTON), IMAGE_ICON, nSize,
                                     nSize, LR_DEFAULTCOLOR));
    }
    return s_hIcon;
}
}  // namespace ribbon_color_button

using namespace ribbon_color_button;

// --- the automatic and other-colours items ----------------------------------------------------------

CZUVIRibbonColorMenuButton::CZUVIRibbonColorMenuButton(int nKind, CZUVIRibbonColorButton* pColorButton,
                                                       LPCTSTR lpszText, LPCTSTR lpszToolTip, BOOL bIsChecked)
    : CZUVIRibbonButton(0, lpszText), m_pColorButton(pColorButton), m_nKind(nKind)
{
    SetToolTipText(lpszToolTip);
    SetChecked(bIsChecked);
}

// The copy points at the same colour button as its source, since drawing the automatic box goes
// through that button.
void CZUVIRibbonColorMenuButton::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    // The const_cast only serves the downcast; nothing is written through the result.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonColorMenuButton, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSrc == nullptr)
        return;
    SetChecked(pSrc->IsChecked());
    m_pColorButton = pSrc->m_pColorButton;
    m_nKind = pSrc->m_nKind;
}

void CZUVIRibbonColorMenuButton::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // The image column is as wide as a menu image with the theme's margin on both sides: a margin
    // of 3 and an image of 16 give 2 * 3 + 16 + 2 = 24 pixels. The text starts to the right of it.
    const int nColumn = 2 * pTheme->GetMenuImageMargin() + CZUVIToolBar::GetScaledMenuImageSize().cx + 2;
    CRect rectColumn = m_rect;
    rectColumn.right = rectColumn.left + nColumn;
    OnFillBackground(pDC);

    CRect rectText = m_rect;
    rectText.left = rectColumn.right + ZUVIGlobalUtils.ScaleForDpi(3);
    rectText.DeflateRect(m_nHorzMargin, 0);
    DrawMenuItemText(pDC, m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);

    if (m_nKind == KindOther)
    {
        const int nSize = ZUVIGlobalUtils.ScaleForDpi(16);
        const CPoint ptIcon(rectColumn.CenterPoint().x - nSize / 2, rectColumn.CenterPoint().y - nSize / 2);
        ::DrawIconEx(pDC->GetSafeHdc(), ptIcon.x, ptIcon.y, OtherColorsIcon(), nSize, nSize, 0, nullptr, DI_NORMAL);
        return;
    }
    if (m_nKind == KindAutomatic && m_pColorButton != nullptr)
    {
        // The box is the largest square that fits the column after a 2-pixel inset, centred in it:
        // a column of 24 by 22 shrinks to 20 by 18 and gives a side of 18.
        CRect rectBox = rectColumn;
        rectBox.DeflateRect(2, 2);
        const int nSide = std::min(rectBox.Width(), rectBox.Height());
        rectBox = CRect(CPoint(rectBox.CenterPoint().x - nSide / 2, rectBox.CenterPoint().y - nSide / 2),
                        CSize(nSide, nSide));
        // The null icon is what selects the automatic colour in OnDrawPaletteIcon; the index -1 is
        // not looked up then.
        m_pColorButton->OnDrawPaletteIcon(pDC, rectBox, -1, nullptr, COLORREF(-1));
    }
}

// --- the colour button -------------------------------------------------------------------------------

CZUVIRibbonColorButton::CZUVIRibbonColorButton()
{
    CommonColorInit();
}

CZUVIRibbonColorButton::CZUVIRibbonColorButton(UINT nID, LPCTSTR lpszText, BOOL bSimpleButtonLook, int nSmallImageIndex,
                                               int nLargeImageIndex, COLORREF color)
    : CZUVIRibbonPaletteButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex, CSize(kBoxSize, kBoxSize), 0, FALSE),
      m_Color(color), m_bSimpleButtonLook(bSimpleButtonLook)
{
    CommonColorInit();
}

// Shared by both constructors and run after the base class is built. The base constructor was
// given the unscaled box size, so the scaled size is set here, and m_sizeOwnerIcon has to follow
// m_sizeBox.
void CZUVIRibbonColorButton::CommonColorInit()
{
    // The main part runs the command with the current colour; the arrow drops the palette.
    m_bIsDefaultCommand = TRUE;
    SetButtonMode(TRUE);
    SetMenuIconsInRow(kIconsInMenuRow);
    m_bIsOwnerDraw = TRUE;
    m_bDefaultButtonStyle = FALSE;
    m_sizeBox = ZUVIGlobalUtils.ScaleForDpi(CSize(kBoxSize, kBoxSize));
    m_sizeOwnerIcon = m_sizeBox;
    CZUVIColorBar::InitColors(nullptr, m_Colors);
}

// Changes the state and the display but sends no command; callers that need one send it
// afterwards. An unchanged colour ends the call at once, with no redraw, no spreading and no close
// message.
void CZUVIRibbonColorButton::SetColor(COLORREF color)
{
    if (m_Color == color)
        return;
    m_Color = color;
    // An element placed after the bar was built knows its bar through its category only.
    CZUVIRibbonBar* pRibbon = GetParentRibbonBar();
    if (pRibbon == nullptr && GetParentCategory() != nullptr)
        pRibbon = GetParentCategory()->GetParentRibbonBar();
    if (pRibbon != nullptr)
    {
        std::vector<CZUVIBaseRibbonElement*> elements;
        pRibbon->GetElementsByID(m_nID, elements);
        for (CZUVIBaseRibbonElement* pElement : elements)
        {
            auto* pOther = DYNAMIC_DOWNCAST(CZUVIRibbonColorButton, pElement);
            // The other buttons are written directly. Calling SetColor on them would search the
            // bar again for each one and could close menus of their own.
            if (pOther != nullptr && pOther != this && pOther->m_Color != color)
            {
                pOther->m_Color = color;
                pOther->Redraw();
            }
        }
    }
    // Outside a menu a redraw is enough. Inside one, the close is posted rather than sent, so this
    // call and its callers can finish before the message is handled.
    CZUVIRibbonPanelMenuBar* pMenuBar = GetParentMenuBar();
    if (pMenuBar == nullptr || pMenuBar->GetSafeHwnd() == nullptr)
    {
        Redraw();
        return;
    }
    // A floaty stays open over the document while colours are tried.
    if (!pMenuBar->IsFloatyBar())
        pMenuBar->GetParentOwner()->PostMessage(WM_CLOSE);
}

void CZUVIRibbonColorButton::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable,
                                                   LPCTSTR lpszToolTip, BOOL bOnTop, BOOL bDrawBorder)
{
    // The label must be stored before the tooltip, which falls back to it when none is given. The
    // menu item itself is only made at the next opening, so a call while the palette is open does
    // not alter what is shown.
    m_strAutomaticButtonLabel = lpszLabel != nullptr ? lpszLabel : L"";
    m_strAutomaticButtonToolTip =
        WithoutAmpersands(lpszToolTip != nullptr ? CString(lpszToolTip) : m_strAutomaticButtonLabel);
    m_ColorAutomatic = colorAutomatic;
    m_bHasAutomaticButton = bEnable;
    m_bAutomaticButtonOnTop = bOnTop;
    m_bAutomaticButtonBorder = bDrawBorder;
}

void CZUVIRibbonColorButton::EnableOtherButton(LPCTSTR lpszLabel, LPCTSTR lpszToolTip)
{
    // Only a null label turns the item off; an empty string keeps it, with no text.
    m_bHasOtherButton = lpszLabel != nullptr;
    m_strOtherButtonLabel = lpszLabel != nullptr ? lpszLabel : L"";
    m_strOtherButtonToolTip = WithoutAmpersands(lpszToolTip != nullptr ? CString(lpszToolTip) : m_strOtherButtonLabel);
}

// A null list means that the frame is asked at each opening, provided the label is not empty. Any
// other list, even an empty one, is copied here and the frame is not asked.
void CZUVIRibbonColorButton::SetDocumentColors(LPCTSTR lpszLabel, const CList<COLORREF, COLORREF>* pColors)
{
    m_strDocumentColorsLabel = lpszLabel != nullptr ? lpszLabel : L"";
    m_bQueryDocumentColors = pColors == nullptr;
    m_DocumentColors.RemoveAll();
    if (pColors == nullptr)
        return;
    for (POSITION pos = pColors->GetHeadPosition(); pos != nullptr;)
        m_DocumentColors.Add(pColors->GetNext(pos));
}

// A palette of the caller's own also switches to 16-pixel boxes; null refills the colours and
// leaves the box size alone. The groups follow at the next opening, when they are built from
// m_Colors.
void CZUVIRibbonColorButton::SetPalette(CPalette* pPalette)
{
    if (pPalette != nullptr)
        SetColorBoxSize(CSize(16, 16));
    CZUVIColorBar::InitColors(pPalette, m_Colors);
}

void CZUVIRibbonColorButton::SetColorBoxSize(CSize size)
{
    m_sizeBox = ZUVIGlobalUtils.ScaleForDpi(size);
    m_sizeOwnerIcon = m_sizeBox;
}

// Fixed colours come first, then the document's. With 60 fixed and 3 document colours, index 59 is
// the last fixed one, 60 to 62 are the document's, and 63 or a negative index gives COLORREF(-1).
COLORREF CZUVIRibbonColorButton::GetColorByIndex(int nIndex) const
{
    if (nIndex < 0)
        return COLORREF(-1);
    if (nIndex < m_Colors.GetSize())
        return m_Colors[nIndex];
    nIndex -= int(m_Colors.GetSize());
    return nIndex < m_DocumentColors.GetSize() ? m_DocumentColors[nIndex] : COLORREF(-1);
}

// --- the drop-down -----------------------------------------------------------------------------------

void CZUVIRibbonColorButton::OnShowPopupMenu()
{
    if (IsDisabled())
        return;
    m_ColorHighlighted = COLORREF(-1);
    // Items and groups of the previous opening must go first, or they would pile up. The groups
    // are then added in the order GetColorByIndex counts in; swapping them would make boxes show
    // and select the wrong colours.
    RemoveColorMenuItems();
    Clear();
    AddGroup(L"", int(m_Colors.GetSize()));
    if (m_bQueryDocumentColors && !m_strDocumentColorsLabel.IsEmpty())
        QueryDocumentColors();
    const int nDocColors = int(m_DocumentColors.GetSize());
    if (nDocColors > 0)
        AddGroup(m_strDocumentColorsLabel, nDocColors);
    AddColorMenuItems();
    m_sizeOwnerIcon = m_sizeBox;
    CZUVIRibbonPaletteButton::OnShowPopupMenu();
    // The document's colours belong to this opening only. Their icons stay until the next opening
    // clears the palette: the popup's boxes are copies that click through to them.
    if (nDocColors > 0)
    {
        // Name, length and icon count are taken back together to stay in step: 3 document colours
        // lower the count by 3. m_DocumentColors stays filled, because a click on one of those
        // boxes is still resolved through it.
        m_arGroupNames.pop_back();
        m_arGroupLen.pop_back();
        m_nIcons -= nDocColors;
    }
}

void CZUVIRibbonColorButton::RemoveColorMenuItems()
{
    // Runs backwards so that a removal does not shift the items still to be checked. Sub-items of
    // other classes stay.
    for (int i = int(GetSubItems().size()) - 1; i >= 0; --i)
        if (DYNAMIC_DOWNCAST(CZUVIRibbonColorMenuButton, GetSubItems()[i]) != nullptr)
            RemoveSubItem(i);
}

void CZUVIRibbonColorButton::QueryDocumentColors()
{
    // Emptied before the frame is looked for, so colours from an earlier opening do not survive
    // when there is no frame to ask; the group is then left out.
    m_DocumentColors.RemoveAll();
    CWnd* pParent = GetParentWnd();
    CFrameWnd* pFrame = pParent != nullptr && pParent->GetSafeHwnd() != nullptr ? pParent->GetTopLevelFrame() : nullptr;
    if (pFrame == nullptr)
        return;
    CList<COLORREF, COLORREF> lstColors(10);
    // SendMessage returns only after the frame has handled the message, so the list is filled
    // before the loop reads it. It lives on this stack frame, and its address must not be kept by
    // the handler.
    pFrame->SendMessage(ZUVITOOLBAR__GETDOCUMENTCOLORS, m_nID, reinterpret_cast<LPARAM>(&lstColors));
    for (POSITION pos = lstColors.GetHeadPosition(); pos != nullptr;)
        m_DocumentColors.Add(lstColors.GetNext(pos));
}

void CZUVIRibbonColorButton::AddColorMenuItems()
{
    if (m_bHasOtherButton)
        AddSubItem(new CZUVIRibbonColorMenuButton(CZUVIRibbonColorMenuButton::KindOther, this, m_strOtherButtonLabel,
                                                  m_strOtherButtonToolTip, FALSE),
                   -1, FALSE);
    // The check mark is decided here, from the colour at the time of opening; the items are
    // rebuilt each time, so it need not be updated later.
    if (m_bHasAutomaticButton)
        AddSubItem(new CZUVIRibbonColorMenuButton(CZUVIRibbonColorMenuButton::KindAutomatic, this,
                                                  m_strAutomaticButtonLabel, m_strAutomaticButtonToolTip,
                                                  m_Color == COLORREF(-1)),
                   m_bAutomaticButtonOnTop ? 0 : -1, m_bAutomaticButtonOnTop);
}

LRESULT CZUVIRibbonColorButton::NotifyHighlightListItem(int nIndex)
{
    // Stored before the base class runs, so that code reached from there finds the new colour. An
    // index of no box, such as -1, resets it to COLORREF(-1).
    m_ColorHighlighted = GetColorByIndex(nIndex);
    return CZUVIRibbonPaletteButton::NotifyHighlightListItem(nIndex);
}

void CZUVIRibbonColorButton::OnClickIcon(CZUVIRibbonPaletteIcon* pIcon)
{
    const COLORREF color = pIcon != nullptr ? GetColorByIndex(pIcon->GetIndex()) : COLORREF(-1);
    // COLORREF(-1) must not get through here: SetColor would take a missing box as the choice of
    // automatic. The base class handles the click afterwards, when the new colour is already in
    // place.
    if (color != COLORREF(-1))
        CommandSource()->SetColor(color);
    CZUVIRibbonPaletteButton::OnClickIcon(pIcon);
}

// The button in the ribbon when this is a copy in a menu or the quick access toolbar.
CZUVIRibbonColorButton* CZUVIRibbonColorButton::CommandSource()
{
    // The downcast gives null both when there is no original and when it is of another class; the
    // button then acts for itself.
    auto* pOriginal = DYNAMIC_DOWNCAST(CZUVIRibbonColorButton, GetOriginal());
    return pOriginal != nullptr ? pOriginal : this;
}

// TRUE is returned only for the other-colours item, whose popup is closed here. For the automatic
// item the colour is set and the command sent before FALSE is returned; for foreign items nothing
// is done.
BOOL CZUVIRibbonColorButton::OnClickPaletteSubItem(CZUVIRibbonButton* pButton, CZUVIRibbonPanelMenuBar* pMenuBar)
{
    auto* pItem = DYNAMIC_DOWNCAST(CZUVIRibbonColorMenuButton, pButton);
    if (pItem == nullptr)
        return FALSE;
    if (pItem->GetKind() == CZUVIRibbonColorMenuButton::KindOther)
    {
        // The drop-down goes before the dialog comes: its popup, not the frame that owns the popup.
        if (pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != nullptr)
            pMenuBar->GetParentOwner()->SendMessage(WM_CLOSE);
        ChooseOtherColor();
        return TRUE;
    }
    if (pItem->GetKind() == CZUVIRibbonColorMenuButton::KindAutomatic)
    {
        CommandSource()->SetColor(COLORREF(-1));
        CommandSource()->NotifyCommand(TRUE);
    }
    return FALSE;
}

// The dialog starts from the automatic colour while automatic is chosen, since COLORREF(-1) is no
// colour to show. Cancelling changes nothing and sends no command. After OK the colour is set
// before the command goes out, so its handler reads the new value, and the command is sent even if
// the same colour was picked.
void CZUVIRibbonColorButton::ChooseOtherColor()
{
    CZUVIRibbonColorButton* pSource = CommandSource();
    CWnd* pParent = pSource->GetParentRibbonBar() != nullptr ? pSource->GetParentRibbonBar() : pSource->GetParentWnd();
    CZUVIColorDialog dlg(pSource->m_Color == COLORREF(-1) ? pSource->m_ColorAutomatic : pSource->m_Color, 0, pParent);
    if (dlg.DoModal() != IDOK)
        return;
    pSource->SetColor(dlg.GetColor());
    pSource->NotifyCommand(TRUE);
}

CString CZUVIRibbonColorButton::GetIconToolTip(const CZUVIRibbonPaletteIcon* pIcon) const
{
    const COLORREF color = pIcon != nullptr ? GetColorByIndex(pIcon->GetIndex()) : COLORREF(-1);
    if (color == COLORREF(-1))
        return CZUVIRibbonPaletteButton::GetIconToolTip(pIcon);
    return ZUVIGlobalUtils.ColorToText(color);
}

// --- drawing -----------------------------------------------------------------------------------------

void CZUVIRibbonColorButton::DrawColorBox(CDC* pDC, CRect rect, COLORREF color, BOOL bTopEdge, BOOL bBottomEdge,
                                          BOOL bHighlighted, BOOL bChecked)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonColorPaletteBox(pDC, this, GetParentWnd(), color, rect,
                                                                         bTopEdge, bBottomEdge, bHighlighted, bChecked);
}

// Without an icon: the automatic item's box.
void CZUVIRibbonColorButton::OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CZUVIRibbonPaletteIcon* pIcon,
                                               COLORREF)
{
    const BOOL bAutomatic = pIcon == nullptr;
    const COLORREF color = bAutomatic ? m_ColorAutomatic : GetColorByIndex(nIconIndex);
    // The automatic box is checked while m_Color is COLORREF(-1), a colour box when it equals
    // m_Color. A colour that occurs among both the fixed and the document colours is therefore
    // checked twice.
    const BOOL bChecked = bAutomatic ? m_Color == COLORREF(-1) : color == m_Color;
    const BOOL bHighlighted = pIcon != nullptr && pIcon->IsHighlighted();
    // The gap is taken off each side and is not scaled: an icon of 22 pixels leaves a box of 18.
    rectIcon.DeflateRect(kBoxGap, kBoxGap);
    DrawColorBox(pDC, rectIcon, color, TRUE, TRUE, bHighlighted, bChecked);
}

BOOL CZUVIRibbonColorButton::DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage)
{
    if (m_bSimpleButtonLook)
        return CZUVIRibbonPaletteButton::DrawImage(pDC, type, rectImage);
    // The image moves up by one pixel and the colour bar is painted afterwards, over its lower
    // edge.
    CRect rectShifted = rectImage;
    rectShifted.OffsetRect(0, -1);
    CZUVIRibbonPaletteButton::DrawImage(pDC, type, rectShifted);

    const BOOL bSmall = type == RibbonImageSmall;
    CRect rectBar = rectImage;
    // At 100 percent scale the bar is 5 - 1 = 4 pixels high on a small image and 5 on a large one:
    // a small image with its bottom at 16 has the bar from 12 to 16.
    rectBar.top = rectBar.bottom - ZUVIGlobalUtils.ScaleForDpi(bSmall ? 5 : 6) + 1;
    if (bSmall && m_rect.Width() % 2 == 0)
        rectBar.OffsetRect(1, 0);
    // The disabled state comes first, so a disabled button shows the shadow colour whatever is
    // chosen. COLORREF(-1) is replaced before its components are taken apart below.
    const COLORREF color = IsDisabled()              ? ZUVIGlobalData.barShadowColor
                           : m_Color == COLORREF(-1) ? m_ColorAutomatic
                                                     : m_Color;
    pDC->FillSolidRect(rectBar, PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)));
    if (m_bAutomaticButtonBorder && m_Color == COLORREF(-1))
        pDC->Draw3dRect(rectBar, kAutomaticBorder, kAutomaticBorder);
    return TRUE;
}

void CZUVIRibbonColorButton::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonPaletteButton::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonColorButton, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSrc == nullptr)
        return;
    // Assigned directly, not through SetColor, as making a copy must not change other buttons or
    // close a menu.
    m_Color = pSrc->m_Color;
    m_ColorAutomatic = pSrc->m_ColorAutomatic;
    m_Colors.Copy(pSrc->m_Colors);
    // Colours the application set stay with every copy; queried ones are asked for again.
    if (!pSrc->m_bQueryDocumentColors)
        m_DocumentColors.Copy(pSrc->m_DocumentColors);
    m_bQueryDocumentColors = pSrc->m_bQueryDocumentColors;
    m_bHasAutomaticButton = pSrc->m_bHasAutomaticButton;
    m_bAutomaticButtonOnTop = pSrc->m_bAutomaticButtonOnTop;
    m_bAutomaticButtonBorder = pSrc->m_bAutomaticButtonBorder;
    m_bHasOtherButton = pSrc->m_bHasOtherButton;
    m_strAutomaticButtonLabel = pSrc->m_strAutomaticButtonLabel;
    m_strAutomaticButtonToolTip = pSrc->m_strAutomaticButtonToolTip;
    m_strOtherButtonLabel = pSrc->m_strOtherButtonLabel;
    m_strOtherButtonToolTip = pSrc->m_strOtherButtonToolTip;
    m_strDocumentColorsLabel = pSrc->m_strDocumentColorsLabel;
    m_bSimpleButtonLook = pSrc->m_bSimpleButtonLook;
    m_sizeBox = pSrc->m_sizeBox;
}

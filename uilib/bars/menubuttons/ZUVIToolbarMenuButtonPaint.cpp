// Measuring and painting the menu button: on a bar with its drop-down arrow, and as a menu item.
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

namespace toolbar_menu_button_paint
{
// Marks a heading inside a menu. CalcSize measures it in bold and DrawMenuItem paints it as a
// label, so both places must test for the same id.
constexpr UINT LabelId = UINT(-2);

BOOL IsSystemCommand(UINT uiID)
{
    // The upper bound is exclusive: SC_CLOSE (0xF060) is inside, while 0, -1 and the label id are
    // outside.
    return uiID >= 0xF000 && uiID < 0xF1F0;
}

CSize MenuGlyphSize()
{
    CSize size;
    CZUVIMenuGlyphSet::GetSize(&size);
    return size;
}

int Scaled(int n)
{
    return ZUVIGlobalUtils.ScaleForDpi(n);
}

// The glyph a system command shows when it has no image of its own; -1 for other commands.
int SystemCommandGlyph(UINT uiID)
{
    switch (uiID)
    {
    case SC_CLOSE:
        return CZUVIMenuGlyphSet::Close;
    case SC_MINIMIZE:
        return CZUVIMenuGlyphSet::Minimize;
    case SC_MAXIMIZE:
        return CZUVIMenuGlyphSet::Maximize;
    case SC_RESTORE:
        return CZUVIMenuGlyphSet::Restore;
    default:
        return -1;
    }
}

// A menu item without an image of its own shows the one its surroundings keep for its command: the
// ribbon popup the menu opened from, the window that asked for the menu (a breadcrumb lends its
// items' images), then the library frame (its ribbon's image of the command).
BOOL DrawLentImage(CDC* pDC, const CZUVIToolbarButton& item, CWnd* pParentBar, const CRect& rectImage)
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pParentBar);
    CZUVIPopupMenu* pMenu = pBar != nullptr ? pBar->GetParentMenu() : nullptr;
    // Separators and sub-menu items have no command by which an image could be found, and a button
    // outside a popup has no menu to ask. The caller then falls back to a check mark or a system
    // glyph.
    if (pMenu == nullptr || item.m_nID == 0 || item.m_nID == UINT(-1))
        return FALSE;
    if (CZUVIRibbonPanelMenuBar* pRibbonBar = pMenu->GetParentRibbonMenuBar())
    {
        auto* pRibbonMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pRibbonBar->GetParent());
        // A lender that draws nothing does not end the search; the next one is asked. Only the
        // frame's answer is final.
        if (pRibbonMenu != nullptr && pRibbonMenu->DrawMenuItemImage(pDC, &item, rectImage))
            return TRUE;
    }
    if (auto* pCrumb = DYNAMIC_DOWNCAST(CZUVIBreadcrumb, pMenu->GetMessageTargetWnd());
        pCrumb != nullptr && pCrumb->OnDrawMenuImage(pDC, &item, rectImage))
        return TRUE;
    CFrameWnd* pFrame = pMenu->GetTopLevelFrame();
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        return pMDIFrame->OnDrawMenuImage(pDC, &item, rectImage);
    if (auto* pSDIFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        return pSDIFrame->OnDrawMenuImage(pDC, &item, rectImage);
    return FALSE;
}

// Single mnemonic markers go; a doubled one stays doubled, which the text drawing shows as one.
CString WithoutMnemonics(const CString& strText)
{
    // "&Save && E&xit" becomes "Save && Exit", and a single marker at the very end is dropped.
    CString strResult;
    for (int i = 0; i < strText.GetLength(); i++)
    {
        if (strText[i] != L'&')
            strResult += strText[i];
        else if (i + 1 < strText.GetLength() && strText[i + 1] == L'&')
        {
            strResult += L"&&";
            // The second marker of a pair is skipped so that it is not read as the start of
            // another: "&&&x" gives "&&x".
            i++;
        }
    }
    return strResult;
}
}  // namespace toolbar_menu_button_paint

// The extra length CalcSize adds along the bar for the arrow. In menu mode it depends only on the
// font and not on whether the item has a sub-menu, so the items of a menu reserve the same amount.
int CZUVIToolbarMenuButton::ArrowRoom(BOOL bHorz) const
{
    using namespace toolbar_menu_button_paint;
    int nRoom = 0;
    if (m_bMenuMode)
    {
        // A null window gives a screen DC, so measuring works before the bar has a window. The old
        // font is selected back before the DC is released at the end of the block.
        CClientDC dc(nullptr);
        TEXTMETRICW tm = {};
        CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.regularFont);
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOldFont);
        nRoom = (bHorz ? tm.tmMaxCharWidth : tm.tmHeight) + ZUVIGlobalData.verticalTextMargin;
    }
    else if (m_bDrawDownArrow)
    {
        const CSize sizeGlyph = MenuGlyphSize();
        nRoom = bHorz ? sizeGlyph.cx : sizeGlyph.cy;
        if (CZUVIToolBar::IsLargeIcons())
            nRoom *= 2;
    }
    else
        return 0;
    // With a glyph 9 wide and a scaled 3 that stays 3, a horizontal bar button gets 9 + 1 - 3 = 7,
    // and 18 + 1 - 3 = 16 with large icons.
    return nRoom + 1 - Scaled(3);
}

void CZUVIToolbarMenuButton::AppendLiveShortcut()
{
    // System commands keep the shortcut text they came with, as does every item when there is no
    // keyboard manager.
    if (g_pKeyboardManager == nullptr || toolbar_menu_button_paint::IsSystemCommand(m_nID))
        return;
    // The old shortcut is cut off first, so repeated measuring does not pile up copies and a
    // changed key replaces the old one: "Open\tCtrl+O" becomes "Open" and then gets the current
    // key. If the lookup finds none, the text stays without a shortcut.
    const int nTab = m_strText.Find(L'\t');
    if (nTab >= 0)
        m_strText = m_strText.Left(nTab);
    CString strShortcut;
    if (LookupShortcut(strShortcut))
        m_strText += L"\t" + strShortcut;
}

int CZUVIToolbarMenuButton::GetMenuTextOffset(int nImageWidth)
{
    // DrawMenuItem places the label with this. A margin of 2, an image column of 16 and a scaled 3
    // of 3 give 4 + 16 + 2 + 3 = 25.
    return 2 * CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin() + nImageWidth + 2 +
           toolbar_menu_button_paint::Scaled(3);
}

SIZE CZUVIToolbarMenuButton::CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    using namespace toolbar_menu_button_paint;
    // The direction is stored even for a hidden button, which then takes up no room at all.
    m_bHorzAtCalc = bHorz;
    if (!m_bVisible)
        return CSize(0, 0);
    const int nArrowRoom = ArrowRoom(bHorz);
    // This must come before the base class measures the button, or the width would be that of the
    // previous shortcut text.
    if (m_bMenuMode)
        AppendLiveShortcut();

    // A label is painted in bold, so it has to be measured in bold too; the regular font would
    // make it too narrow.
    CFont* pOldFont = m_nID == LabelId ? pDC->SelectObject(&ZUVIGlobalData.boldFont) : nullptr;
    CSize size = CZUVIToolbarButton::CalcSize(pDC, sizeDefault, bHorz);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);

    // Rows of a popup share the bar's height, whatever the item itself measured. It is set before
    // the arrow's room is added, which in a vertical layout still goes on top.
    if (auto* pPopupBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, m_pWndParent))
        size.cy = pPopupBar->GetRowHeight();
    if (bHorz)
        size.cx += nArrowRoom;
    else
        size.cy += nArrowRoom;

    if (m_bMenuMode)
    {
        size.cx += sizeDefault.cx + 2 * Scaled(3);
        if (!CZUVIToolBar::IsCustomizeMode() && HasCommandIcon())
            size.cx += std::max(size.cy, GetCommandIconSize().cx);
    }
    else
    {
        // DrawBarButton takes this margin off both ends of the content, so it is counted twice
        // here.
        const int nMargin = 2 * CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin();
        if (bHorz)
            size.cx += nMargin;
        else
            size.cy += nMargin;
    }
    return size;
}

void CZUVIToolbarMenuButton::ClearArrowRects()
{
    // OnClick tests the mouse against these rectangles, so each paint empties them first. A button
    // that no longer draws an arrow or a split part then leaves no old area behind.
    m_rectArrow.SetRectEmpty();
    m_rectSplit.SetRectEmpty();
}

void CZUVIToolbarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                    BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    if (m_bMenuMode)
    {
        DrawMenuItem(pDC, rect, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons);
        return;
    }
    DrawBarButton(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder, bGrayDisabledButtons);
}

// Paints in layers: the background of the whole button, the base class's image and text in the
// part left of or above the arrow, the arrow, and last the borders. The style bits are changed
// along the way to steer the look of the middle layers.
void CZUVIToolbarMenuButton::DrawBarButton(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                           BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                           BOOL bGrayDisabledButtons)
{
    using namespace toolbar_menu_button_paint;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    ClearArrowRects();
    // This happens before the style is saved, so unlike the later changes it outlasts the
    // painting: a palette button does not stay checked.
    if (m_bMenuPaletteMode)
        m_nStyle &= ~StateChecked;
    FillAndFrame(pDC, rect, bHighlight || IsMenuOpen(), FALSE);

    CSize sizeArrow = MenuGlyphSize();
    if (CZUVIToolBar::IsLargeIcons())
        sizeArrow = CSize(sizeArrow.cx * 2, sizeArrow.cy * 2);
    const CSize sizeExtra = m_bExtraSize ? pTheme->GetButtonExtraSize() : CSize(0, 0);
    CRect rectWork = rect;
    // An extra size of 4 by 4 takes 4 / 2 + 1 = 3 pixels off every side.
    if (m_bExtraSize)
        rectWork.DeflateRect(sizeExtra.cx / 2 + 1, sizeExtra.cy / 2 + 1);
    CRect rectContent = rectWork;
    const int nMargin = pTheme->GetMenuImageMargin();
    if (bHorz)
        rectContent.DeflateRect(nMargin, 0);
    else
        rectContent.DeflateRect(0, nMargin);

    if (m_bDrawDownArrow)
    {
        m_rectArrow = rectWork;
        if (bHorz)
        {
            // The arrow takes a quarter of the button but not less than its glyph needs. With no
            // extra size and a 9 pixel glyph, an 80 pixel button gives it 20, and a 24 pixel one
            // gives it 9 instead of 6.
            rectContent.right -= std::max(int(rectWork.Width() / 4), int(sizeExtra.cx + sizeArrow.cx));
            m_rectArrow.left = rectContent.right + 1 - (m_bExtraSize ? sizeExtra.cx / 2 - 1 : 0);
        }
        else
        {
            rectContent.bottom -= std::max(int(rectWork.Height() / 4), int(sizeArrow.cy + 1));
            m_rectArrow.top = rectContent.bottom;
        }
    }

    const BOOL bRealCommand = HasRealCommand();
    const BOOL bFlat = pTheme->m_bMenuFlatLook != 0;
    // The style changes up to the restore below are only for painting. When the menu was opened
    // from the arrow, the command part must not look pressed; when the button as a whole opened
    // it, it must.
    const UINT nSavedStyle = m_nStyle;
    if (bFlat)
        m_nStyle &= ~(StatePressed | StateChecked);
    else if (m_bClickedOnMenu && bRealCommand)
        m_nStyle &= ~StatePressed;
    else if (IsMenuOpen())
        m_nStyle |= StatePressed;

    const BOOL bSavedNoFill = m_bNoFill;
    // The background is already painted over the full rectangle, so the base class is kept from
    // filling its smaller part again.
    m_bNoFill = TRUE;
    CZUVIToolbarButton::OnDraw(pDC, rectContent, pImages, bHorz, bCustomizeMode, bHighlight, FALSE,
                               bGrayDisabledButtons);
    m_bNoFill = bSavedNoFill;

    if (m_bDrawDownArrow)
    {
        // The arrow moves with the pressed look, so this reads the style as adjusted above, before
        // it is restored.
        const BOOL bShift = !bFlat && (m_nStyle & (StatePressed | StateChecked)) != 0;
        // The arrow gets a border of its own only when it does something different from the rest
        // of the button, and not once the arrow itself was clicked.
        if (bRealCommand && (bHighlight || IsMenuOpen() || (m_nStyle & (StatePressed | StateChecked)) != 0) &&
            !m_bClickedOnMenu && !bCustomizeMode)
            pTheme->OnDrawMenuButtonBorder(pDC, this, m_rectArrow, bHighlight ? 2 : 1);
        // In customize mode, grey stands for a button that cannot be stored, whatever the
        // command's current state.
        const BOOL bDisabled = bCustomizeMode ? !CanBeStored() : (m_nStyle & StateDisabled) != 0;
        DrawBarArrow(pDC, m_rectArrow, bHorz, bDisabled, bShift);
    }
    // The border decisions below need the button's real state, so the style is put back first.
    m_nStyle = nSavedStyle;

    if (bCustomizeMode || !bDrawBorder)
        return;
    if ((m_nStyle & (StatePressed | StateChecked)) != 0 || IsMenuOpen())
    {
        // With the menu open from the arrow, the command part gets its own border, one pixel wider
        // to the right so that it reaches the arrow's area; the whole button is framed after it.
        if (m_bClickedOnMenu && bRealCommand && !m_bMenuOnly && !bFlat)
        {
            CRect rectMain = rectContent;
            rectMain.right += 1;
            pTheme->OnDrawButtonBorder(pDC, this, rectMain, 2);
        }
        pTheme->OnDrawButtonBorder(pDC, this, rect, 1);
    }
    else if (bHighlight && (m_nStyle & (StateChecked | StateDisabled | StateIndeterminate)) == 0)
        pTheme->OnDrawButtonBorder(pDC, this, rect, 2);
}

void CZUVIToolbarMenuButton::DrawBarArrow(CDC* pDC, const CRect& rectArrow, BOOL bHorz, BOOL bDisabled, BOOL bShift)
{
    CRect rectGlyph = rectArrow;
    if (bShift)
        rectGlyph.OffsetRect(1, 1);
    // The glyph variant follows the theme's text colour so that arrow and text match; a disabled
    // button overrides it with grey.
    int nVariant = CZUVIMenuGlyphSet::GetVariantForColor(
        CZUVIVisualManager::GetCurrentManager()->GetMenuItemTextColor(this, FALSE, bDisabled), FALSE);
    if (bDisabled)
        nVariant = CZUVIMenuGlyphSet::Gray;
    CSize sizeGlyph = toolbar_menu_button_paint::MenuGlyphSize();
    // The doubling must match the one in ArrowRoom and DrawBarButton, or the glyph would not fit
    // the room kept for it.
    if (CZUVIToolBar::IsLargeIcons())
        sizeGlyph = CSize(sizeGlyph.cx * 2, sizeGlyph.cy * 2);
    CZUVIMenuGlyphSet::Draw(pDC, bHorz ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowRight, rectGlyph,
                            nVariant, sizeGlyph);
}

void CZUVIToolbarMenuButton::DrawMenuItem(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bCustomizeMode,
                                          BOOL bHighlight, BOOL bGrayDisabledButtons)
{
    using namespace toolbar_menu_button_paint;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    ClearArrowRects();
    // Fonts, colours and background mode are changed freely below and undone together by
    // RestoreDC. Every way out of the method has to restore, including the early return for
    // labels.
    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);

    if (m_nID == LabelId)
    {
        pTheme->OnDrawMenuLabel(pDC, rect);
        pDC->SelectObject(&ZUVIGlobalData.boldFont);
        CRect rectText = rect;
        rectText.DeflateRect(Scaled(3), 0, Scaled(3), 2);
        pDC->DrawText(m_strText, &rectText, DT_SINGLELINE | DT_VCENTER);
        pDC->RestoreDC(nSavedDC);
        return;
    }

    const BOOL bDisabled = bCustomizeMode ? !CanBeStored() : (m_nStyle & StateDisabled) != 0;
    // An item stays highlighted while its sub-menu is open, even when the mouse is elsewhere,
    // unless SetOpenHighlight has turned that off.
    if (IsMenuOpen() && !m_bOpenHighlight)
        bHighlight = TRUE;
    const BOOL bChecked = (m_nStyle & StateChecked) != 0;

    const int nMargin = pTheme->GetMenuImageMargin();
    CRect rectImage = rect;
    rectImage.left += nMargin;
    rectImage.right = rectImage.left + GetImageRect().Width();

    if (bHighlight)
    {
        COLORREF clrText = pTheme->GetHighlightedMenuItemTextColor(this);
        CRect rectHighlight = rect;
        // A checked item is highlighted from its image on, another one only beyond the image
        // column. With that column at 2 to 18 and a margin of 2, the highlight starts at 2 or at
        // 20.
        rectHighlight.left = bChecked ? rectImage.left : rectImage.right + nMargin;
        rectHighlight.right -= 1;
        pTheme->OnHighlightMenuItem(pDC, this, rectHighlight, clrText);
        pDC->SetTextColor(clrText);
    }
    else
        pDC->SetTextColor(pTheme->GetMenuItemTextColor(this, FALSE, bDisabled));

    BOOL bImageDrawn = FALSE;
    if (bChecked && !pTheme->IsCheckedMenuImageRaised())
        FillAndFrame(pDC, rectImage, bHighlight, TRUE);
    if (pImages != nullptr && GetActiveImage() >= 0 && m_bUserButton == FALSE)
    {
        const CSize sizeStrip = pImages->GetImageSize();
        // The image is centred in its column: 16 pixels in a column 20 wide starting at 2 begin at
        // x 4.
        const CPoint ptImage(rectImage.left + (rectImage.Width() - sizeStrip.cx) / 2,
                             rectImage.top + (rectImage.Height() - sizeStrip.cy) / 2);
        pImages->DrawInternal(pDC, ptImage.x, ptImage.y, GetActiveImage(), FALSE, bDisabled && bGrayDisabledButtons,
                              FALSE);
        bImageDrawn = TRUE;
    }
    // The item's own image comes first; the surroundings are asked only when it has none that may
    // be used.
    if (!bImageDrawn)
        bImageDrawn = DrawLentImage(pDC, *this, m_pWndParent, rectImage);
    if (bChecked)
    {
        // A checked item with an image shows its state by the border alone. The check or radio
        // mark is drawn only where the image column would otherwise be empty.
        pTheme->OnDrawMenuImageRectBorder(pDC, this, rectImage, bHighlight ? 2 : 1);
        if (!bImageDrawn)
            pTheme->OnDrawMenuCheck(pDC, this, rectImage, bHighlight, m_bIsRadio);
    }
    else if (const int nGlyph = SystemCommandGlyph(m_nID); !bImageDrawn && nGlyph >= 0)
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rectImage,
                                CZUVIMenuGlyphSet::GetVariantForColor(pDC->GetTextColor(), FALSE));

    // The text holds label and shortcut separated by a tab, as AppendLiveShortcut leaves it. They
    // are split so that one can be drawn from the left and the other from the right.
    CString strLabel = m_strText;
    CString strAccel;
    if (const int nTab = strLabel.Find(L'\t'); nTab >= 0)
    {
        strAccel = strLabel.Mid(nTab + 1);
        strLabel = strLabel.Left(nTab);
    }
    const BOOL bSubMenuArrow = m_nID == UINT(-1) || m_bDrawDownArrow || m_bMenuOnly;
    const int nGlyphWidth = MenuGlyphSize().cx;
    CRect rectText = rect;
    rectText.left = rect.left + GetMenuTextOffset(rectImage.Width());
    rectText.right -= m_nRightReserve;
    if (!ShowsMnemonics(bCustomizeMode))
        strLabel = WithoutMnemonics(strLabel);
    if (m_bDefault && !m_bMenuOnly)
        pDC->SelectObject(&ZUVIGlobalData.boldFont);
    else
        pDC->SelectObject(&ZUVIGlobalData.regularFont);
    if (!m_bWholeText)
    {
        // Each round cuts one more character from the full label, not from the shortened one, so
        // the dots do not pile up: "Options" becomes "Option...", then "Optio...". At worst only
        // the dots remain.
        const CString strFull = strLabel;
        for (int n = strFull.GetLength(); n > 0 && pDC->GetTextExtent(strLabel).cx > rectText.Width(); n--)
            strLabel = strFull.Left(n - 1) + L"...";
    }
    pDC->DrawText(strLabel, &rectText, DT_SINGLELINE | DT_VCENTER);
    if (!strAccel.IsEmpty())
    {
        CRect rectAccel = rectText;
        // The shortcut ends before the arrow's place. With a 9 pixel glyph and a scaled 3 of 3 it
        // stops 12 pixels from the text's right edge, or 21 when there is an arrow.
        rectAccel.right -= Scaled(3) + nGlyphWidth + (bSubMenuArrow ? nGlyphWidth : 0);
        pDC->DrawText(strAccel, &rectAccel, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
    if (bSubMenuArrow)
    {
        CRect rectArrow = rect;
        rectArrow.left = rectArrow.right - nGlyphWidth - Scaled(3);
        if (IsSplitButton())
        {
            // Kept for OnClick, which compares the click with this area; it is filled in only by
            // painting.
            m_rectSplit = rectArrow;
            pTheme->OnDrawMenuItemSplitLine(pDC, this, m_rectSplit, bHighlight);
        }
        int nGlyph = CZUVIMenuGlyphSet::ArrowRight;
        // The left arrow on a mirrored bar agrees with PlacePopup, which opens sub-menus to the
        // left there. A button set to show a down arrow keeps it in either layout.
        if (m_bShowAtRightSide)
            nGlyph = CZUVIMenuGlyphSet::ArrowDown;
        else if (m_pWndParent != nullptr && ::IsWindow(m_pWndParent->GetSafeHwnd()) &&
                 (m_pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
            nGlyph = CZUVIMenuGlyphSet::ArrowLeft;
        // Taking the colour from the DC makes the arrow follow the highlighted, normal or disabled
        // text colour chosen above.
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rectArrow,
                                CZUVIMenuGlyphSet::GetVariantForColor(pDC->GetTextColor(), FALSE));
    }
    pDC->RestoreDC(nSavedDC);
}

int CZUVIToolbarMenuButton::DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    const int nWidth = CZUVIToolbarButton::DrawInCustomizeList(pDC, rect, bSelected);
    if (m_nID == 0 || !m_listCommands.IsEmpty() || IsSplitButton())
    {
        CRect rectArrow = rect;
        // The arrow's box is a square at the right end: a row 18 high gives it 18 pixels. The
        // returned width is the base class's and does not include it.
        rectArrow.left = rectArrow.right - rectArrow.Height();
        CZUVIVisualManager::GetCurrentManager()->OnDrawMenuArrow(pDC, rectArrow, bSelected);
    }
    return nWidth;
}

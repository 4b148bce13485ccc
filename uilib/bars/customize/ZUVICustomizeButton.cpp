/*
 * Measures and draws the chevron button of a toolbar and builds the popup behind it, which lists
 * the bar's hidden buttons and then the customize entries. The popup gets copies or newly made
 * items, while the originals stay in m_lstInvisibleButtons. When an item is chosen,
 * InvokeHiddenButton turns its position in the popup back into a position in that list and runs
 * the original button. This works because AddHiddenItems goes through the list in order and runs
 * before AddCustomizeItems. OnChangeParent has to supply a toolbar first, since without one no
 * popup is created.
 */
#include "uilib/bars/customize/ZUVICustomizeButton.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <vector>

// Supplies the runtime class that DYNAMIC_DOWNCAST checks in CopyFrom, as well as creation by
// class and archiving.
IMPLEMENT_SERIAL(CCustomizeButton, CZUVIToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace customize_button
{
// The glyphs drawn on a horizontal and on a vertical bar.
struct ChevronGlyphs
{
    // Drawn when a customize command is set.
    int nCustomize;
    // Drawn when the bar has hidden buttons.
    int nMoreButtons;
};

ChevronGlyphs GlyphsFor(BOOL bHorz)
{
    return bHorz ? ChevronGlyphs{CZUVIMenuGlyphSet::ArrowDown, CZUVIMenuGlyphSet::MoreButtons}
                 : ChevronGlyphs{CZUVIMenuGlyphSet::ArrowLeft, CZUVIMenuGlyphSet::PageDown};
}

// Light glyphs on a dark text colour's background: every component of the text colour is light.
BOOL UsesLightGlyphs(COLORREF clrText, BOOL bOnGlass)
{
    constexpr int kLight = 193;
    // All three components must reach the limit: RGB(200, 200, 200) gets light glyphs, RGB(255,
    // 255, 0) does not because of its blue. On glass the plain glyphs are used whatever the text
    // colour.
    return !bOnGlass && GetRValue(clrText) >= kLight && GetGValue(clrText) >= kLight && GetBValue(clrText) >= kLight;
}

// The popup takes the item it is given.
int InsertItem(CZUVIPopupMenu* pPopup, CZUVIToolbarButton* pItem)
{
    // A negative index means the popup did not take the item, which is then deleted here. Either
    // way the caller has given the item up and should reach it only through the returned index.
    const int nIndex = pPopup->InsertItemAt(pItem);
    if (nIndex < 0)
        delete pItem;
    return nIndex;
}

// A copy of a button of the bar: the bar keeps its own.
CZUVIToolbarButton* CopyOf(const CZUVIToolbarButton& button)
{
    // Creating through the runtime class keeps the derived type of the button. The result is null
    // for a class that can't be created dynamically, and callers have to check for that.
    auto* pCopy = static_cast<CZUVIToolbarButton*>(button.GetRuntimeClass()->CreateObject());
    if (pCopy != nullptr)
        pCopy->CopyFrom(button);
    return pCopy;
}

// The visible bars of the bar's dock row that show a chevron, in row order; the bar alone when it
// is in no row.
std::vector<CZUVIToolBar*> BarsOfRow(CZUVIToolBar& bar)
{
    const CZUVIDockBarRow* pRow = bar.GetDockBarRow();
    if (pRow == nullptr)
        return {&bar};
    std::vector<CZUVIToolBar*> bars;
    for (POSITION pos = pRow->GetBars().GetHeadPosition(); pos != nullptr;)
    {
        // The cast gives null for a bar in the row that is not a toolbar, and such bars are
        // skipped. The result can be empty when no bar of the row qualifies.
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIToolBar, pRow->GetBars().GetNext(pos));
        if (pBar != nullptr && pBar->IsBarVisible() && pBar->GetChevronButton() != nullptr)
            bars.push_back(pBar);
    }
    return bars;
}

CString LoadLibraryString(UINT nID)
{
    // Has to be alive while LoadString runs, hence the declaration ahead of it. If the string
    // can't be loaded the result is empty.
    CZUVILocalResource localResource;
    CString strText;
    strText.LoadString(nID);
    return strText;
}
}  // namespace customize_button

// A command id of 0 means there is no customize command: DrawGlyphs then leaves out its glyph and
// AddCustomizeItems adds nothing.
CCustomizeButton::CCustomizeButton(UINT uiCustomizeCmdId, const CString& strCustomizeText)
    : m_uiCustomizeCmdId(uiCustomizeCmdId), m_strCustomizeText(strCustomizeText)
{
}

void CCustomizeButton::SetCustomizeCommand(UINT uiCmdId, const CString& strText)
{
    m_uiCustomizeCmdId = uiCmdId;
    m_strCustomizeText = strText;
}

void CCustomizeButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarMenuButton::CopyFrom(src);
    // The const_cast only satisfies the macro; the source is not changed. A source of another
    // class contributes just what the base class copies.
    const auto* pSource = DYNAMIC_DOWNCAST(CCustomizeButton, const_cast<CZUVIToolbarButton*>(&src));
    if (pSource == nullptr)
        return;
    m_uiCustomizeCmdId = pSource->m_uiCustomizeCmdId;
    m_strCustomizeText = pSource->m_strCustomizeText;
    // The parent toolbar and the hidden list are not among the fields copied here; the toolbar
    // pointer comes from OnChangeParent.
    m_bIsEmpty = pSource->m_bIsEmpty;
    m_bExtraSizeValid = pSource->m_bExtraSizeValid;
    m_bMenuRightAlign = pSource->m_bMenuRightAlign;
}

void CCustomizeButton::OnChangeParent(CWnd* pWndParent)
{
    CZUVIToolbarMenuButton::OnChangeParent(pWndParent);
    // Null when the new parent is not a toolbar, which is why the other methods test the pointer
    // before they use it.
    m_pWndParentToolbar = DYNAMIC_DOWNCAST(CZUVIToolBar, pWndParent);
    m_bText = FALSE;
    // A new parent makes the button count as filled again, so CalcSize no longer returns a zero
    // size on account of this flag.
    m_bIsEmpty = FALSE;
}

// Shared by CalcSize and DrawGlyphs, so that the space reserved and the space drawn in come from
// the same numbers. The margin is returned through the parameter and is not included in the size.
CSize CCustomizeButton::MeasureGlyphArea(int& nMargin) const
{
    nMargin = CZUVIVisualManager::GetCurrentManager()->GetCustomizeButtonMenuSize();
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    if (CZUVIToolBar::IsLargeIcons())
        sizeGlyph = CSize(sizeGlyph.cx * 2, sizeGlyph.cy * 2);
    return sizeGlyph;
}

SIZE CCustomizeButton::CalcSize(CDC*, const CSize& sizeDefault, BOOL bHorz)
{
    // Stored before the early returns, so the orientation is up to date even when the button takes
    // no room.
    m_bHorz = bHorz;
    if (m_bIsEmpty)
        return CSize(0, 0);
    if (m_strText.IsEmpty())
        m_strText = customize_button::LoadLibraryString(IDS_ZUVI_TOOLBAR_OPTIONS);
    // On a floating bar the chevron takes no room at all.
    if (m_pWndParentToolbar != nullptr && m_pWndParentToolbar->IsFloating())
        return CSize(0, 0);
    int nMargin = 0;
    const CSize sizeGlyph = MeasureGlyphArea(nMargin);
    // Only the extent along the bar depends on the glyph; across the bar the default size is kept.
    // A glyph 9 wide with a margin of 2 gives a button 13 wide on a horizontal bar.
    if (bHorz)
        return CSize(sizeGlyph.cx + 2 * nMargin, sizeDefault.cy);
    return CSize(sizeDefault.cx, sizeGlyph.cy + 2 * nMargin);
}

void CCustomizeButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL bHorz, BOOL, BOOL bHighlight, BOOL,
                              BOOL)
{
    // As an item in a menu the button draws nothing.
    if (m_bMenuMode)
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bOpen = IsMenuOpen();
    // While its popup is open the button looks highlighted even if the mouse is elsewhere.
    const BOOL bHighlighted = bHighlight || bOpen;
    const COLORREF clrText = pTheme->GetToolbarButtonTextColor(this, bHighlighted ? FaceHighlighted : FaceNormal);
    const int nVariant =
        customize_button::UsesLightGlyphs(clrText, IsOnGlass()) ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain;
    // Set before FillAndFrame and tested after it, so drawing code reached from that call can
    // clear the flag and keep the standard glyphs from being drawn on top.
    m_bDrawOwnGlyphs = TRUE;
    FillAndFrame(pDC, rect, bHighlighted, FALSE);
    if (m_bDrawOwnGlyphs)
        DrawGlyphs(pDC, rect, bHorz, nVariant);

    // A button in one of these states gets no highlight border.
    constexpr UINT kStates =
        CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StateDisabled | CZUVIToolbarButton::StateIndeterminate;
    // The pressed border goes first: a button that is pressed, checked or open gets it even when
    // it is highlighted too.
    if ((m_nStyle & (CZUVIToolbarButton::StatePressed | CZUVIToolbarButton::StateChecked)) != 0 || bOpen)
        pTheme->OnDrawButtonBorder(pDC, this, rect, FacePressed);
    else if (bHighlight && (m_nStyle & kStates) == 0)
        pTheme->OnDrawButtonBorder(pDC, this, rect, FaceHighlighted);
}

void CCustomizeButton::DrawGlyphs(CDC* pDC, const CRect& rect, BOOL bHorz, int nVariant) const
{
    int nMargin = 0;
    const CSize sizeGlyph = MeasureGlyphArea(nMargin);
    const customize_button::ChevronGlyphs glyphs = customize_button::GlyphsFor(bHorz);
    // The depth of the band each glyph gets at its end of the button. With a 9 x 9 glyph and a
    // margin of 2 it is 13: on a horizontal bar with a button from 0 to 30, the customize glyph
    // gets 17 to 30 and the other one 0 to 13, less one pixel at each end.
    const int nArea = 2 * nMargin + (bHorz ? sizeGlyph.cy : sizeGlyph.cx);
    if (m_uiCustomizeCmdId != 0)
    {
        CRect rectGlyph = rect;
        if (bHorz)
            rectGlyph.top = rect.bottom - nArea;
        else
            rectGlyph.left = rect.right - nArea;
        CZUVIMenuGlyphSet::Draw(pDC, glyphs.nCustomize, rectGlyph, nVariant, sizeGlyph);
    }
    // Independent of the customize glyph, so both, one or none can appear. They sit at opposite
    // ends: bottom and top on a horizontal bar, right and left on a vertical one.
    if (!m_lstInvisibleButtons.IsEmpty())
    {
        CRect rectGlyph = rect;
        if (bHorz)
        {
            rectGlyph.bottom = rect.top + nArea;
            rectGlyph.DeflateRect(0, 1);
        }
        else
        {
            rectGlyph.right = rect.left + nArea;
            rectGlyph.DeflateRect(1, 0);
        }
        CZUVIMenuGlyphSet::Draw(pDC, glyphs.nMoreButtons, rectGlyph, nVariant, sizeGlyph);
    }
}

void CCustomizeButton::OnCancelMode()
{
    CZUVIToolbarMenuButton::OnCancelMode();
    // Redraws through the toolbar, and only when there is an extra size and the toolbar still has
    // a window.
    if (GetExtraSize() != CSize(0, 0) && m_pWndParentToolbar != nullptr &&
        m_pWndParentToolbar->GetSafeHwnd() != nullptr)
        m_pWndParentToolbar->RedrawChevron();
}

BOOL CCustomizeButton::IsFrameRightToLeft() const
{
    const CWnd* pFrame = m_pWndParentToolbar != nullptr ? m_pWndParentToolbar->GetTopLevelFrame() : nullptr;
    // Without a toolbar or a top-level frame the layout counts as left to right.
    return pFrame != nullptr && (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

CZUVIPopupMenu* CCustomizeButton::CreatePopupMenuObject()
{
    // No popup opens while the toolbars are being customized, nor without a toolbar, which the
    // steps below use without testing it again.
    if (CZUVIToolBar::IsCustomizeMode() || m_pWndParentToolbar == nullptr)
        return nullptr;
    CZUVIPopupMenu* pPopup = CZUVIToolbarMenuButton::CreatePopupMenuObject();
    if (pPopup == nullptr)
        return nullptr;
    // Right alignment is dropped when the frame has a mirrored layout.
    pPopup->SetRightAlign(m_bMenuRightAlign && !IsFrameRightToLeft());
    // The hidden items must come first, because InvokeHiddenButton relies on their positions. The
    // item count then tells whether the customize entries need a separator ahead of them.
    AddHiddenItems(pPopup);
    AddCustomizeItems(pPopup, pPopup->GetItemCount() > 0);
    CWnd* pOwner = m_pWndParentToolbar->GetOwner();
    // Commands go to the toolbar's owner, or to its parent window when it has no owner.
    pPopup->SetMessageTarget(pOwner != nullptr ? pOwner : m_pWndParentToolbar->GetParent());
    return pPopup;
}

void CCustomizeButton::AddHiddenItems(CZUVIPopupMenu* pPopup) const
{
    // Separators at either end of the hidden list stand for nothing in the popup.
    POSITION posFirst = m_lstInvisibleButtons.GetHeadPosition();
    // With the list separator, A, separator, B, separator, posFirst ends on A and posLast on B, so
    // the popup shows A, separator, B.
    while (posFirst != nullptr &&
           static_cast<const CZUVIToolbarButton*>(m_lstInvisibleButtons.GetAt(posFirst))->IsSeparator())
        m_lstInvisibleButtons.GetNext(posFirst);
    POSITION posLast = m_lstInvisibleButtons.GetTailPosition();
    while (posLast != nullptr &&
           static_cast<const CZUVIToolbarButton*>(m_lstInvisibleButtons.GetAt(posLast))->IsSeparator())
        m_lstInvisibleButtons.GetPrev(posLast);
    // Reached when the list is empty or holds nothing but separators.
    if (posFirst == nullptr || posLast == nullptr)
        return;

    for (POSITION pos = posFirst; pos != nullptr;)
    {
        // GetNext moves pos on, so the current position is kept for the test against posLast at
        // the end of the loop.
        const POSITION posCurrent = pos;
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_lstInvisibleButtons.GetNext(pos));
        int nItem = -1;
        if (pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton)))
        {
            // Menu buttons are copied whole, so that the item keeps its class and what CopyFrom
            // carries over, not just its id and text. If the copy fails, nItem stays at -1.
            if (CZUVIToolbarButton* pCopy = customize_button::CopyOf(*pButton))
                nItem = customize_button::InsertItem(pPopup, pCopy);
        }
        else if (pButton->m_nID == 0 || pButton->IsSeparator())
        {
            pPopup->InsertSeparatorAt();
        }
        else
        {
            CString strText = pButton->m_strText;
            // A combo box is listed under the name of its command even when it has a text of its
            // own.
            if (strText.IsEmpty() || pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarComboBoxButton)))
                strText = CZUVIToolbarButton::LoadCommandName(pButton->m_nID);
            nItem = customize_button::InsertItem(pPopup, new CZUVIToolbarMenuButton(pButton->m_nID, nullptr,
                                                                                    pButton->GetActiveImage(), strText,
                                                                                    pButton->m_bUserButton));
        }
        // A copy brings the text setting it had on the bar, so the caption is switched on here for
        // copies and new items alike.
        if (CZUVIToolbarButton* pItem = pPopup->GetItemAt(nItem))
            pItem->m_bText = TRUE;
        if (posCurrent == posLast)
            break;
    }
}

void CCustomizeButton::AddCustomizeItems(CZUVIPopupMenu* pPopup, BOOL bAfterHidden) const
{
    if (m_uiCustomizeCmdId == 0)
        return;
    // The separator only divides two groups; with no hidden items the popup starts directly with
    // the customize entries.
    if (bAfterHidden)
        pPopup->InsertSeparatorAt();
    // Without quick customizing a single plain command is enough, and the entries below are left
    // out.
    if (!m_pWndParentToolbar->IsQuickCustomize())
    {
        customize_button::InsertItem(pPopup,
                                     new CZUVIToolbarMenuButton(m_uiCustomizeCmdId, nullptr, -1, m_strCustomizeText));
        return;
    }
    if (m_pWndParentToolbar->CanHandleSiblings())
    {
        CZUVICustomizeMenuButton::SetCurrentToolbar(m_pWndParentToolbar);
        // The text names the change on offer, not the present state: bars that share one row get
        // the entry for two rows.
        const UINT nText =
            m_pWndParentToolbar->IsOneRowWithSibling() ? IDS_ZUVI_BUTTONS_ON_TWO_ROWS : IDS_ZUVI_BUTTONS_ON_ONE_ROW;
        auto* pRows = new CZUVICustomizeMenuButton(CZUVICustomizeMenuButton::NoCommand, nullptr, -1,
                                                   customize_button::LoadLibraryString(nText));
        // The item has no command id of its own, so this call is what marks it as the entry for
        // the rows.
        pRows->SetSiblingRows();
        customize_button::InsertItem(pPopup, pRows);
    }
    // Null when the menu could not be created; the popup then goes without this entry.
    if (CZUVIToolbarMenuButton* pAddRemove = BuildAddRemoveMenu())
        customize_button::InsertItem(pPopup, pAddRemove);
}

// The sub-menu with one entry per bar of this bar's dock row (this bar alone when it is in no row)
// whose buttons the user may switch on and off, then the customize command. Each entry's popup
// holds the bar's control id, by which the frame finds the bar when it fills the popup.
CZUVIToolbarMenuButton* CCustomizeButton::BuildAddRemoveMenu() const
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return nullptr;
    for (CZUVIToolBar* pBar : customize_button::BarsOfRow(*m_pWndParentToolbar))
    {
        CMenu barMenu;
        // A bar whose popup can't be created is left out, and the remaining bars are still listed.
        if (!barMenu.CreatePopupMenu())
            continue;
        CString strID;
        // The id travels as decimal text in the only item of the popup: control id 1001 becomes
        // the text 1001.
        strID.Format(L"%d", pBar->GetDlgCtrlID());
        barMenu.AppendMenu(MF_STRING, CZUVICustomizeMenuButton::NoCommand, strID);
        CString strCaption;
        pBar->GetWindowText(strCaption);
        strCaption.Trim();
        if (strCaption.IsEmpty())
            strCaption = customize_button::LoadLibraryString(IDS_ZUVI_TOOLBAR_UNTITLED);
        // The outer menu owns the sub-menu from here on. Without Detach the destructor of barMenu
        // would destroy it at the end of this pass.
        menu.AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(barMenu.Detach()), strCaption);
    }
    menu.AppendMenu(MF_STRING, m_uiCustomizeCmdId, m_strCustomizeText);
    // The id -1 stands for no command, as in InvokeHiddenButton. The local menu is destroyed when
    // this method returns, so its handle is valid for the constructor call but not afterwards.
    auto* pAddRemove = new CZUVIToolbarMenuButton(UINT(-1), menu.GetSafeHmenu(), -1,
                                                  customize_button::LoadLibraryString(IDS_ZUVI_ADD_REMOVE_BUTTONS));
    return pAddRemove;
}

// TRUE means the choice has been dealt with, FALSE that the caller should treat the item like an
// ordinary menu item.
BOOL CCustomizeButton::InvokeHiddenButton(CZUVIPopupMenuBar* pMenuBar, const CZUVIToolbarButton* pItem)
{
    if (m_pWndParentToolbar == nullptr || pMenuBar == nullptr)
        return TRUE;
    // Positions in the popup follow the hidden list. With the list separator, A, B, item A is at 0
    // in the popup and becomes 1 below, its index in the list.
    int nPosition = pMenuBar->FindButtonIndex(pItem);
    if (nPosition < 0)
        return FALSE;
    // The popup skipped a separator that starts the hidden list.
    if (!m_lstInvisibleButtons.IsEmpty() &&
        static_cast<const CZUVIToolbarButton*>(m_lstInvisibleButtons.GetHead())->IsSeparator())
        ++nPosition;
    // The items after the hidden buttons (the customize command) run as any menu item.
    const POSITION pos = m_lstInvisibleButtons.FindIndex(nPosition);
    if (pos == nullptr)
        return FALSE;
    auto* pButton = static_cast<CZUVIToolbarButton*>(m_lstInvisibleButtons.GetAt(pos));
    const UINT nID = pButton->m_nID;
    // The toolbar gets the first chance to handle the choice. Ids 0 and -1 carry no command, so
    // for them the work ends here.
    if (m_pWndParentToolbar->OnMenuItemChosen(pButton) || nID == 0 || nID == UINT(-1))
        return TRUE;
    // Counted before the command runs, whichever of the ways below carries it out.
    CZUVIToolBar::CountCommandUse(nID);
    const BOOL bRunByTool = g_pUserToolsManager != nullptr && g_pUserToolsManager->InvokeTool(nID);
    // OnClickUp is called even when a user tool has already run. The command message goes out only
    // if neither of them took the command.
    if (!pButton->OnClickUp() && !bRunByTool)
    {
        CWnd* pOwner = m_pWndParentToolbar->GetOwner();
        if (pOwner == nullptr)
            pOwner = m_pWndParentToolbar->GetParent();
        // Posted, so the command runs from the message loop after this call has returned and not
        // in the middle of the menu handling.
        if (pOwner != nullptr)
            pOwner->PostMessage(WM_COMMAND, nID);
    }
    return TRUE;
}

// The ribbon's context menus: the right-click menu (adding to and removing from the quick access
// toolbar, its place, customize, minimize, the application's own items), the same menu as the
// toolbar's customize button drops it down, and the Cut/Copy/Paste/Select All menu of its edits.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteIcon.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

namespace ribbon_bar_menus
{
// A string that cannot be loaded comes back as empty text.
CString LoadText(UINT nID)
{
    CZUVILocalResource localResource;
    CString text;
    text.LoadString(nID);
    return text;
}

// The short text of a framework command prompt: the part after its first "\n".
CString CommandShortText(UINT nID)
{
    // For "Erase it\nErase" the break is at 8, so Mid(9) gives "Erase". A prompt without a break
    // gives empty text, not the whole prompt.
    const CString prompt = LoadText(nID);
    const int nAt = prompt.Find(L'\n');
    return nAt < 0 ? CString() : prompt.Mid(nAt + 1);
}

void AppendItem(CMenu& menu, UINT nID, const CString& text, BOOL bDisabled = FALSE, BOOL bChecked = FALSE)
{
    menu.AppendMenu(MF_STRING | (bDisabled ? MF_GRAYED : 0) | (bChecked ? MF_CHECKED : 0), nID, text);
}

BOOL BothMouseButtonsDown()
{
    // The high bit tells that a button is down at this moment; the mask drops the other bits.
    return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && (::GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
}
}  // namespace ribbon_bar_menus

// Sorts out where a menu request came from and passes on those that deserve a ribbon menu. x and y
// are screen coordinates, or both -1 when the request came from the keyboard.
void CZUVIRibbonBar::OnShowContextMenu(CWnd* pFrame, int x, int y)
{
    // The one-line caption of a collapsed auto-hide ribbon offers no menu.
    if (m_bAutoHideMode && m_pPopupHost == nullptr)
        return;
    // Inside a dialog the base class handles the request; ShowContextMenu would refuse it anyway.
    if (m_bInDialogBar || m_bInDialog)
    {
        CZUVIControlBar::OnShowContextMenu(pFrame, x, y);
        return;
    }
    if (x == -1 && y == -1)
    {
        // The menu key: the menu of the focused element, at its top-left corner.
        if (CZUVIBaseRibbonElement* pFocused = GetFocused())
        {
            // The element's rectangle is in client coordinates, while ShowContextMenu takes screen
            // coordinates.
            CPoint point = pFocused->GetRect().TopLeft();
            ClientToScreen(&point);
            ShowContextMenu(this, point.x, point.y, pFocused);
            if (CFrameWnd* pTop = GetTopLevelFrame())
                pTop->SetFocus();
        }
        // Without a focused element a keyboard request ends here, since (-1, -1) is no position to
        // hit test.
        return;
    }
    LeaveKeyTipMode(TRUE);
    // Only this copy is converted for the hit test; x and y stay in screen coordinates for the
    // menu.
    CPoint point(x, y);
    ScreenToClient(&point);
    CZUVIBaseRibbonElement* pHit = HitTest(point, TRUE, TRUE);
    // Caption buttons and context captions have no ribbon menu, nor has the bare caption (the
    // frame's system menu belongs there).
    if (pHit != nullptr && (pHit->IsCaptionButton() || pHit->IsKindOf(RUNTIME_CLASS(CZUVIRibbonContextCaption))))
        return;
    // A point over no element but outside the caption still gets a menu, with a null pHit and
    // therefore no add or remove item.
    if (pHit == nullptr && m_rectCaption.PtInRect(point))
        return;
    ShowContextMenu(this, x, y, pHit);
}

BOOL CZUVIRibbonBar::ShowQATCustomizeMenu(CWnd* pWnd, int x, int y, CZUVIBaseRibbonElement* pHit)
{
    // The flag has to stay set until the chosen command has run: it selects the menu's content and
    // also how RunContextMenuCommand reads an unknown choice. The former value is put back, not
    // FALSE, so a nested call does not end the outer one's mode.
    const BOOL bWasCustomizeForm = m_bQATCustomizeForm;
    m_bQATCustomizeForm = TRUE;
    const BOOL bHandled = ShowContextMenu(pWnd, x, y, pHit);
    m_bQATCustomizeForm = bWasCustomizeForm;
    return bHandled;
}

// The QAT form lists the default commands, checked while they stand on the toolbar.
void CZUVIRibbonBar::FillQATDefaultItems(CMenu& menu)
{
    using namespace ribbon_bar_menus;
    // A disabled item that serves as the heading of the list.
    AppendItem(menu, UINT(MenuQATLabel), LoadText(IDS_ZUVI_RIBBON_QAT_CUSTOMIZE), TRUE);
    const CZUVIRibbonQATDefaults& defaults = m_QAT.GetDefaults();
    for (int i = 0; i < defaults.GetCount(); i++)
    {
        const UINT uiCmd = defaults.GetCommand(i);
        CZUVIBaseRibbonElement* pElement = FindByID(uiCmd, FALSE, TRUE);
        // Defaults with no element on this ribbon, or with a hidden one, are left out of the list.
        if (pElement == nullptr || pElement->IsHidden())
            continue;
        CString text = pElement->GetText();
        if (text.IsEmpty())
        {
            // An element without text of its own is listed under its tooltip, which is read after
            // its command texts have been loaded.
            pElement->LoadCommandTexts();
            text = pElement->GetToolTipText();
        }
        const BOOL bOnQAT = m_QAT.HasCommand(uiCmd);
        // The item's ID is the negated command, which RunQATCommand negates back: command 100 is
        // listed as -100 and found again as 100. A command on the toolbar whose element is not
        // visible in menus shows checked but grayed, so it cannot be taken off here.
        AppendItem(menu, UINT(-int(uiCmd)), text, bOnQAT && !pElement->IsVisibleInMenu(), bOnQAT);
    }
}

// The add or remove item for the element clicked; FALSE when the element gets no menu at all. The
// add item of a gallery icon is the whole menu.
BOOL CZUVIRibbonBar::FillElementItems(CMenu& menu, CZUVIBaseRibbonElement* pHit, BOOL& bComplete)
{
    using namespace ribbon_bar_menus;
    bComplete = FALSE;
    // TRUE with nothing added is no failure: the general ribbon items still follow. A toolbar with
    // a count of zero offers neither adding nor removing.
    if (pHit == nullptr || m_QAT.GetCount() == 0)
        return TRUE;
    if (pHit->IsQATCopy())
    {
        // The customize button itself and elements not visible in menus get no remove item.
        if (!CZUVIRibbonQuickAccessToolbar::IsCustomizeButton(pHit) && pHit->IsVisibleInMenu())
            AppendItem(menu, UINT(MenuRemoveFromQAT), LoadText(IDS_ZUVI_RIBBON_QAT_REMOVE));
        return TRUE;
    }
    if (!pHit->CanBeAddedToQAT())
        return TRUE;
    BOOL bCanAdd = TRUE;
    UINT uiText = IDS_ZUVI_RIBBON_QAT_ADD;
    if (pHit->IsPaletteIcon())
    {
        const CZUVIRibbonPaletteButton* pGallery = static_cast<CZUVIRibbonPaletteIcon*>(pHit)->GetOwner();
        // The hook gets the menu while it is still empty, so items added there come before the add
        // item. If it refuses, no menu is shown at all.
        if (pGallery == nullptr || pGallery->IsCommandListItem() || !OnBeforeShowPaletteContextMenu(pHit, &menu))
            return FALSE;
        // For an icon it is the gallery that must be allowed on the toolbar, because ElementToAdd
        // later puts the gallery there.
        bCanAdd = pGallery->CanBeAddedToQAT();
        uiText = IDS_ZUVI_RIBBON_QAT_ADD_GALLERY;
        if (menu.GetMenuItemCount() > 0)
            menu.AppendMenu(MF_SEPARATOR);
        bComplete = TRUE;
    }
    // The item is grayed, not left out, when the command already stands on the toolbar, which
    // keeps it from being added twice.
    AppendItem(menu, UINT(MenuAddToQAT), LoadText(uiText), !bCanAdd || m_QAT.HasCommand(pHit->GetQATCommandID()));
    return TRUE;
}

void CZUVIRibbonBar::FillRibbonItems(CMenu& menu)
{
    using namespace ribbon_bar_menus;
    // The separator is needed only when element items or QAT defaults were put in before.
    if (menu.GetMenuItemCount() > 0)
        menu.AppendMenu(MF_SEPARATOR);
    if (m_QAT.GetCount() > 0)
    {
        const BOOL bForm = m_bQATCustomizeForm;
        // The QAT form uses other wording for the same commands, so the IDs do not depend on the
        // form.
        AppendItem(menu, UINT(MenuCustomizeQAT),
                   LoadText(bForm ? IDS_ZUVI_RIBBON_QAT_MORE_COMMANDS : IDS_ZUVI_RIBBON_QAT_CUSTOMIZE_DLG));
        // The toolbar's place can be changed only while the bar replaces the frame caption. Just
        // the move away from the present place is offered.
        if (m_bReplaceFrameCaption)
        {
            if (IsQuickAccessToolbarOnTop())
                AppendItem(menu, UINT(MenuQATBelow),
                           LoadText(bForm ? IDS_ZUVI_RIBBON_QAT_BELOW : IDS_ZUVI_RIBBON_QAT_SHOW_BELOW));
            else
                AppendItem(menu, UINT(MenuQATAbove),
                           LoadText(bForm ? IDS_ZUVI_RIBBON_QAT_ABOVE : IDS_ZUVI_RIBBON_QAT_SHOW_ABOVE));
        }
        menu.AppendMenu(MF_SEPARATOR);
    }
    if (m_bCustomizationEnabled && !m_bQATCustomizeForm)
        AppendItem(menu, UINT(MenuCustomizeRibbon), LoadText(IDS_ZUVI_RIBBON_CUSTOMIZE_DLG));
    // Minimizing is offered only in a frame and outside auto-hide mode. With no category visible
    // it is left out too, unless print preview is on.
    if (IsInFrame() && !m_bAutoHideMode && (!m_bNoCategoryVisible || m_bPrintPreviewMode))
    {
        const BOOL bMinimized = m_dwState == StateMinimized;
        // Both states share one text. The check mark shows the state, and the ID carries the
        // action that would change it.
        AppendItem(menu, UINT(bMinimized ? MenuRestore : MenuMinimize), LoadText(IDS_ZUVI_RIBBON_MINIMIZE), FALSE,
                   bMinimized);
    }
}

// Builds the menu, tracks it and runs the choice before returning. TRUE means that a command was
// handled by the ribbon; a cancelled menu, a refused one and a choice passed on to the application
// all give FALSE.
BOOL CZUVIRibbonBar::ShowContextMenu(CWnd* pWnd, int x, int y, CZUVIBaseRibbonElement* pHit)
{
    using namespace ribbon_bar_menus;
    // Repeated here because this method is also reached without OnShowContextMenu, as from
    // ShowQATCustomizeMenu.
    LeaveKeyTipMode(TRUE);
    if (m_bAutoRepeatRunning)
    {
        // A running auto-repeat is stopped first, or its timer would go on firing while the menu
        // is up.
        KillTimer(1);
        m_bAutoRepeatRunning = FALSE;
    }
    if (BothMouseButtonsDown() || g_pContextMenuManager == nullptr || m_bInDialogBar || m_bInDialog || pWnd == nullptr)
        return FALSE;
    // The highlight shows which element the menu belongs to; it is taken off once tracking
    // returns.
    if (pHit != nullptr && !pHit->IsHighlighted())
    {
        pHit->SetHighlighted(TRUE);
        pHit->Redraw();
    }
    // Null unless pWnd sits directly in a ribbon popup. The later steps use this to tell a click
    // in a popup from one on the bar.
    CZUVIPopupMenu* pPopupParent = DYNAMIC_DOWNCAST(CZUVIPopupMenu, pWnd->GetParent());

    CMenu menu;
    menu.CreatePopupMenu();
    BOOL bComplete = FALSE;
    if (m_bQATCustomizeForm)
        FillQATDefaultItems(menu);
    else if (!FillElementItems(menu, pHit, bComplete))
        return FALSE;
    if (!bComplete)
        FillRibbonItems(menu);

    // Called after the ribbon's own items are in, so the hook sees the whole menu and can still
    // change it before it is shown.
    OnBeforeShowContextMenu(&menu);
    // The handle is kept because messages are dispatched while the menu is up and the window may
    // be destroyed meanwhile. After tracking it is tested through this copy, before pHit is
    // touched again.
    const HWND hWnd = pWnd->GetSafeHwnd();
    // A ribbon popup the click came from stays open while its menu is up.
    if (pPopupParent != nullptr)
        g_pContextMenuManager->SetKeepOpenMenus(TRUE);
    const int nChoice = int(g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, pWnd));
    if (pPopupParent != nullptr)
        g_pContextMenuManager->SetKeepOpenMenus(FALSE);
    if (!::IsWindow(hWnd))
        return FALSE;
    if (pHit != nullptr)
    {
        pHit->SetHighlighted(FALSE);
        pHit->ClosePopupMenu();
        pHit->SetDroppedDown(FALSE);
        pHit->Redraw();
    }
    if (nChoice == 0)
    {
        // Nothing was chosen, so the popup that was clicked becomes the active one again, provided
        // it still has a window.
        if (pPopupParent != nullptr && pPopupParent->GetSafeHwnd() != nullptr)
            CZUVIPopupMenu::m_pActivePopupMenu = pPopupParent;
        return FALSE;
    }
    return RunContextMenuCommand(nChoice, pHit, pPopupParent);
}

// The element whose command goes on the toolbar: a copy stands for the element it was made from,
// a gallery icon for its gallery.
CZUVIBaseRibbonElement* CZUVIRibbonBar::ElementToAdd(CZUVIBaseRibbonElement* pHit) const
{
    CZUVIBaseRibbonElement* pElement = pHit;
    // The source is looked up before the gallery test because the element found may itself be a
    // gallery icon. If no source is found, the clicked element stands for itself.
    if (pHit->GetOriginal() != nullptr || pHit->GetParentMenuBar() != nullptr)
    {
        if (CZUVIBaseRibbonElement* pSource = FindByID(pHit->GetID(), FALSE, TRUE))
            pElement = pSource;
    }
    if (pElement->IsPaletteIcon())
    {
        if (CZUVIRibbonPaletteButton* pGallery = static_cast<CZUVIRibbonPaletteIcon*>(pElement)->GetOwner())
            pElement = pGallery;
    }
    return pElement;
}

// Runs a QAT command of the menu; TRUE when the bar must be laid out again.
BOOL CZUVIRibbonBar::RunQATCommand(int nChoice, CZUVIBaseRibbonElement*& pHit)
{
    // The menu's fixed commands come first; any other value is taken as a negated default command.
    // pHit is a reference so that it can be cleared when its element goes away.
    switch (nChoice)
    {
    case MenuAddToQAT:
        // A refused addition gives FALSE, which spares the new layout.
        return pHit != nullptr && ElementToAdd(pHit)->AddToQAT(&m_QAT);
    case MenuRemoveFromQAT:
        if (pHit == nullptr)
            return FALSE;
        // The hot and pressed pointers must let go of the copy before Remove deletes it, or they
        // would be left dangling.
        ForgetElement(pHit);
        // The copy clicked is deleted with its place on the toolbar.
        m_QAT.Remove(pHit);
        pHit = nullptr;
        return TRUE;
    case MenuQATBelow:
    case MenuQATAbove:
        // Only the wish is stored; the toolbar moves when RelayoutAfterQATChange lays out the bar.
        m_bQATOnTop = nChoice == MenuQATAbove;
        return TRUE;
    default:
        break;
    }
    // Undoes the negation from FillQATDefaultItems: -100 becomes command 100. The command is then
    // toggled, removed if it is on the toolbar and added if not.
    CZUVIBaseRibbonElement* pElement = FindByID(UINT(-nChoice), FALSE, TRUE);
    if (pElement == nullptr)
        return FALSE;
    if (m_QAT.HasCommand(pElement->GetID()))
        m_QAT.Remove(pElement);
    else
        m_QAT.Add(pElement);
    return TRUE;
}

void CZUVIRibbonBar::ForgetElement(const CZUVIBaseRibbonElement* pElement)
{
    // A null pElement does no harm: it could match only a pointer that is null already.
    if (m_pHotElement == pElement)
        m_pHotElement = nullptr;
    if (m_pPressedElement == pElement)
        m_pPressedElement = nullptr;
}

// The bar and its frame take the toolbar's new contents or place.
void CZUVIRibbonBar::RelayoutAfterQATChange(BOOL bQATMoved, int nQATHeightBefore)
{
    RecalcLayout();
    CFrameWnd* pFrame = GetParentFrame();
    // A bar shown in a popup host has its command states updated and the host redrawn; the frame's
    // layout is left alone.
    if (m_pPopupHost != nullptr)
    {
        SendMessage(WM_IDLEUPDATECMDUI, 1);
        m_pPopupHost->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        return;
    }
    if (pFrame == nullptr)
        return;
    pFrame->RecalcLayout();
    UINT nFlags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN;
    // The frame's non-client area is redrawn only if the toolbar changed place or height, say from
    // 22 to 26 pixels. Adding a button at equal height does not need it.
    if (bQATMoved || m_QAT.GetRect().Height() != nQATHeightBefore)
        nFlags |= RDW_FRAME;
    pFrame->RedrawWindow(nullptr, nullptr, nFlags);
}

// Runs the choice that ShowContextMenu tracked. FALSE is returned only for an item posted to the
// application; the ribbon's own commands give TRUE even when they changed nothing.
BOOL CZUVIRibbonBar::RunContextMenuCommand(int nChoice, CZUVIBaseRibbonElement* pHit, CZUVIPopupMenu* pPopupParent)
{
    CFrameWnd* pFrame = GetTopLevelFrame();
    // The window is tested at the time of the call, because it may have gone while the menu was
    // up.
    auto closePopupParent = [pPopupParent]
    {
        if (pPopupParent != nullptr && ::IsWindow(pPopupParent->GetSafeHwnd()))
            pPopupParent->SendMessage(WM_CLOSE);
    };
    // Measured before the command runs, since afterwards the old height could no longer be
    // compared.
    const int nQATHeightBefore = m_QAT.GetRect().Height();
    BOOL bRelayout = FALSE;
    switch (nChoice)
    {
    case MenuCustomizeQAT:
    case MenuCustomizeRibbon:
        // The element may belong to the popup closed next, so the bar drops its pointers to it
        // first.
        ForgetElement(pHit);
        closePopupParent();
        // The frame may run its own dialog; without an answer the bar runs its sheet.
        if (pFrame == nullptr || pFrame->SendMessage(RUVO_ON_RIBBON_CUSTOMIZE, nChoice == MenuCustomizeRibbon ? 1 : 0,
                                                     reinterpret_cast<LPARAM>(this)) == 0)
            OnCustomize(nChoice == MenuCustomizeRibbon);
        return TRUE;
    case MenuMinimize:
    case MenuRestore:
        // Without an active category there is no body to show or hide, and the frame is not told
        // either. Otherwise it hears of the change after the bar has been redrawn.
        if (m_pActiveCategory != nullptr)
        {
            m_pActiveCategory->ShowRibbonBody(nChoice == MenuRestore);
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            if (pFrame != nullptr)
                pFrame->SendMessage(RUVO_ON_TOGGLE_RIBBON_MINIMIZE_STATE, nChoice == MenuMinimize ? 1 : 0, 0);
        }
        break;
    case MenuAddToQAT:
    case MenuRemoveFromQAT:
    case MenuQATBelow:
    case MenuQATAbove:
        bRelayout = RunQATCommand(nChoice, pHit);
        break;
    default:
        // In the QAT form each choice that is not a fixed command is treated as a default command
        // to toggle, so none is posted to the application.
        if (m_bQATCustomizeForm)
        {
            bRelayout = RunQATCommand(nChoice, pHit);
            break;
        }
        // An item the application added.
        closePopupParent();
        // Posted, not sent, so the command runs after the menu code has returned.
        if (pFrame != nullptr)
            pFrame->PostMessage(WM_COMMAND, WPARAM(nChoice));
        return FALSE;
    }
    // In a popup host the parent popup stays open, so that RelayoutAfterQATChange can show the
    // changed toolbar in it.
    if (m_pPopupHost == nullptr)
        closePopupParent();
    if (bRelayout)
        RelayoutAfterQATChange(nChoice == MenuQATBelow || nChoice == MenuQATAbove, nQATHeightBefore);
    return TRUE;
}

// Adds nothing by itself, which leaves the menu as the ribbon built it.
void CZUVIRibbonBar::OnBeforeShowContextMenu(CMenu*) {}

BOOL CZUVIRibbonBar::OnBeforeShowPaletteContextMenu(CZUVIBaseRibbonElement* pPalette, CMenu* pMenu)
{
    CFrameWnd* pFrame = GetTopLevelFrame();
    // With no frame to ask, or in a dialog, the gallery menu is allowed.
    if (m_bInDialog || pFrame == nullptr)
        return TRUE;
    const WPARAM hMenu = pMenu != nullptr ? reinterpret_cast<WPARAM>(pMenu->GetSafeHmenu()) : 0;
    // The frame gets the menu handle and may add items through it. An answer of 0 lets the menu
    // appear; any other value makes FillElementItems give it up.
    return pFrame->SendMessage(RUVO_ON_BEFORE_SHOW_PALETTE_CONTEXTMENU, hMenu, reinterpret_cast<LPARAM>(pPalette)) == 0;
}

// Shows the menu for an edit and carries out the choice with messages to its window. x and y are
// screen coordinates.
void CZUVIRibbonBar::ShowEditContextMenu(CEdit* pEdit, int x, int y)
{
    using namespace ribbon_bar_menus;
    if (g_pContextMenuManager == nullptr || pEdit == nullptr || pEdit->GetSafeHwnd() == nullptr)
        return;
    const BOOL bReadOnly = (pEdit->GetStyle() & ES_READONLY) != 0;
    int nStart = 0;
    int nEnd = 0;
    pEdit->GetSel(nStart, nEnd);
    // A bare caret has equal ends, such as 3 and 3, and counts as no selection.
    const BOOL bNoSelection = nStart >= nEnd;

    CMenu menu;
    menu.CreatePopupMenu();
    // Cutting needs a selection and a writable edit, while copying below needs only the selection.
    AppendItem(menu, UINT(MenuEditCut), CommandShortText(0xE123), bReadOnly || bNoSelection);
    AppendItem(menu, UINT(MenuEditCopy), CommandShortText(0xE122), bNoSelection);
    // Paste depends on the clipboard as it is when the menu is built, and only on text being
    // there.
    AppendItem(menu, UINT(MenuEditPaste), CommandShortText(0xE125),
               bReadOnly || !::IsClipboardFormatAvailable(CF_UNICODETEXT));
    menu.AppendMenu(MF_SEPARATOR);
    // Selecting all is grayed for an empty edit but stays available in a read-only one.
    AppendItem(menu, UINT(MenuEditSelectAll), CommandShortText(0xE12A), pEdit->GetWindowTextLength() == 0);

    // The edit may be destroyed while its menu is up, so the steps after tracking use this handle
    // and not pEdit.
    const HWND hEdit = pEdit->GetSafeHwnd();
    const int nChoice = [&]
    {
        // The lambda bounds the life of this object, so the flag is set only while the menu is
        // tracked and is back before the choice runs.
        const CZUVIScopedValue tracking(m_bTrackingEditMenu, TRUE);
        return int(g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, this));
    }();
    if (!::IsWindow(hEdit))
        return;
    switch (nChoice)
    {
    // Cut and paste change the text and are posted, so they run after this method returns. Copy
    // and select all are sent and are done at once.
    case MenuEditCut:
        ::PostMessageW(hEdit, WM_CUT, 0, 0);
        break;
    case MenuEditCopy:
        ::SendMessageW(hEdit, WM_COPY, 0, 0);
        break;
    case MenuEditPaste:
        ::PostMessageW(hEdit, WM_PASTE, 0, 0);
        break;
    // The range 0 to -1 stands for the whole text, so its length is not needed.
    case MenuEditSelectAll:
        ::SendMessageW(hEdit, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

// --- images lent to classic menus ---

CZUVIBaseRibbonElement* CZUVIRibbonBar::DrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, int nImageType,
                                                      const CRect& rectImage) const
{
    // An ID of 0 or -1 names no command, so there is no element to look for.
    if (pDC == nullptr || pButton == nullptr || pButton->m_nID == 0 || pButton->m_nID == UINT(-1))
        return nullptr;
    CZUVIBaseRibbonElement* pElement = FindByID(pButton->m_nID, FALSE);
    if (pElement == nullptr)
        return nullptr;
    // The element draws in the menu item's state and gets its own back.
    const BOOL bWasDisabled = pElement->IsDisabled();
    pElement->SetDisabled((pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0);
    pElement->DrawImage(pDC, CZUVIBaseRibbonElement::RibbonImageType(nImageType), rectImage);
    pElement->SetDisabled(bWasDisabled);
    // A null result tells the caller that no element lent its image; otherwise the element that
    // was asked to draw is returned.
    return pElement;
}

CSize CZUVIRibbonBar::GetMenuImageSize(const CZUVIToolbarButton* pButton) const
{
    // A button with an image of its own, index 0 included, borrows none. The empty size is also
    // the answer when no element has the command.
    if (pButton == nullptr || pButton->GetImage() >= 0)
        return CSize(0, 0);
    const CZUVIBaseRibbonElement* pElement = FindByID(pButton->m_nID, FALSE);
    return pElement != nullptr ? pElement->GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall) : CSize(0, 0);
}

// The ribbon's context menus: the right-click menu (customize, minimize, the application's own
// items) and the Cut/Copy/Paste/Select All menu of its edits.

#include "uilib/ribbon/ZUVIRibbonBar.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/ZUVIContextMenuManager.h"
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/core/ZUVILocalResource.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"

namespace ribbon_bar_menus
{
// The local resource object is created before the load and lives until the return, so the string
// is looked up while it is in effect. A failed load leaves the text empty.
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
    // A prompt such as "Remove the selection\nCut" yields "Cut"; a prompt without a line break
    // yields an empty text, not the whole prompt.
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
    // The 0x8000 bit says the button is down at this moment; the other bits of the answer are
    // ignored.
    return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && (::GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
}
}  // namespace ribbon_bar_menus

void CZUVIRibbonBar::FillRibbonItems(CMenu& menu)
{
    using namespace ribbon_bar_menus;
    if (m_bCustomizationEnabled)
        AppendItem(menu, UINT(MenuCustomizeRibbon), LoadText(IDS_ZUVI_RIBBON_CUSTOMIZE_DLG));
    // In print preview the item is offered even when no category is visible.
    if (IsInFrame() && !m_bAutoHideMode && (!m_bNoCategoryVisible || m_bPrintPreviewMode))
    {
        const BOOL bMinimized = m_dwState == StateMinimized;
        // One item serves both directions under the same text: unchecked it carries MenuMinimize,
        // checked it carries MenuRestore.
        AppendItem(menu, UINT(bMinimized ? MenuRestore : MenuMinimize), LoadText(IDS_ZUVI_RIBBON_MINIMIZE), FALSE,
                   bMinimized);
    }
}

// TRUE only when the ribbon itself carried out the choice. A refused or dismissed menu, a window
// destroyed meanwhile and an application item all give FALSE.
BOOL CZUVIRibbonBar::ShowContextMenu(CWnd* pWnd, int x, int y, CZUVIBaseRibbonElement* pHit)
{
    using namespace ribbon_bar_menus;
    LeaveKeyTipMode(TRUE);
    // Auto-repeat is stopped before the checks below, so it ends even when no menu is shown.
    if (m_bAutoRepeatRunning)
    {
        KillTimer(1);
        m_bAutoRepeatRunning = FALSE;
    }
    if (BothMouseButtonsDown() || g_pContextMenuManager == nullptr || m_bInDialogBar || m_bInDialog || pWnd == nullptr)
        return FALSE;
    if (pHit != nullptr && !pHit->IsHighlighted())
    {
        pHit->SetHighlighted(TRUE);
        pHit->Redraw();
    }
    CZUVIPopupMenu* pPopupParent = DYNAMIC_DOWNCAST(CZUVIPopupMenu, pWnd->GetParent());

    CMenu menu;
    menu.CreatePopupMenu();
    FillRibbonItems(menu);

    // The hook runs once the ribbon's own items are in, so it sees them and can still change the
    // menu before it is tracked.
    OnBeforeShowContextMenu(&menu);
    // The window may be destroyed while the menu is up. Its handle is kept so that this can be
    // tested without touching pWnd, and the hit element is left alone when the window is gone.
    const HWND hWnd = pWnd->GetSafeHwnd();
    const int nChoice = int(g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, pWnd));
    if (!::IsWindow(hWnd))
        return FALSE;
    if (pHit != nullptr)
    {
        pHit->SetHighlighted(FALSE);
        pHit->ClosePopupMenu();
        pHit->Redraw();
    }
    return nChoice != 0 && RunContextMenuCommand(nChoice, pHit, pPopupParent);
}

// Carries out a non-zero choice from ShowContextMenu. The popup that held the clicked window is
// closed in each case, but at a different point relative to the notice to the frame.
BOOL CZUVIRibbonBar::RunContextMenuCommand(int nChoice, CZUVIBaseRibbonElement* pHit, CZUVIPopupMenu* pPopupParent)
{
    CFrameWnd* pFrame = GetTopLevelFrame();
    // Sent rather than posted, so the popup has handled the close before the next step runs.
    auto closePopupParent = [pPopupParent]
    {
        if (pPopupParent != nullptr && pPopupParent->GetSafeHwnd() != nullptr)
            pPopupParent->SendMessage(WM_CLOSE);
    };
    // Drops the bar's hot and pressed pointers to the element, so that neither refers to it while
    // the frame handles the customize request.
    auto forgetHit = [this, pHit]
    {
        if (m_pHotElement == pHit)
            m_pHotElement = nullptr;
        if (m_pPressedElement == pHit)
            m_pPressedElement = nullptr;
    };
    switch (nChoice)
    {
    case MenuCustomizeRibbon:
        forgetHit();
        closePopupParent();
        if (pFrame != nullptr)
            pFrame->SendMessage(RUVO_ON_RIBBON_CUSTOMIZE, 1, reinterpret_cast<LPARAM>(this));
        return TRUE;
    case MenuMinimize:
    case MenuRestore:
        // Without an active category the state stays as it is and the frame hears nothing, yet the
        // choice still counts as handled. Otherwise the bar is repainted at once, before the frame
        // is told: 1 for minimized, 0 for restored.
        if (m_pActiveCategory != nullptr)
        {
            m_pActiveCategory->ShowRibbonBody(nChoice == MenuRestore);
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            if (pFrame != nullptr)
                pFrame->SendMessage(RUVO_ON_TOGGLE_RIBBON_MINIMIZE_STATE, nChoice == MenuMinimize ? 1 : 0, 0);
        }
        break;
    default:
        // An item the application added.
        closePopupParent();
        // Posted, so the command runs from the message loop after this call has unwound and the
        // popup has been told to close. The FALSE below therefore does not mean that the command
        // was refused.
        if (pFrame != nullptr)
            pFrame->PostMessage(WM_COMMAND, WPARAM(nChoice));
        return FALSE;
    }
    closePopupParent();
    return TRUE;
}

void CZUVIRibbonBar::OnBeforeShowContextMenu(CMenu*) {}

// The frame permits the menu by answering 0; any other answer forbids it. In a dialog, or without
// a frame, nobody is asked and the menu is allowed.
BOOL CZUVIRibbonBar::OnBeforeShowPaletteContextMenu(CZUVIBaseRibbonElement* pPalette, CMenu* pMenu)
{
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (m_bInDialog || pFrame == nullptr)
        return TRUE;
    const WPARAM hMenu = pMenu != nullptr ? reinterpret_cast<WPARAM>(pMenu->GetSafeHmenu()) : 0;
    return pFrame->SendMessage(RUVO_ON_BEFORE_SHOW_PALETTE_CONTEXTMENU, hMenu, reinterpret_cast<LPARAM>(pPalette)) == 0;
}

void CZUVIRibbonBar::ShowEditContextMenu(CEdit* pEdit, int x, int y)
{
    using namespace ribbon_bar_menus;
    if (g_pContextMenuManager == nullptr || pEdit == nullptr || pEdit->GetSafeHwnd() == nullptr)
        return;
    const BOOL bReadOnly = (pEdit->GetStyle() & ES_READONLY) != 0;
    int nStart = 0;
    int nEnd = 0;
    pEdit->GetSel(nStart, nEnd);
    // Equal ends mean a bare caret. Cut and Copy both need a selection, but only Cut and Paste are
    // greyed for a read-only edit, since Copy leaves the text alone.
    const BOOL bNoSelection = nStart >= nEnd;

    CMenu menu;
    menu.CreatePopupMenu();
    AppendItem(menu, UINT(MenuEditCut), CommandShortText(0xE123), bReadOnly || bNoSelection);
    AppendItem(menu, UINT(MenuEditCopy), CommandShortText(0xE122), bNoSelection);
    AppendItem(menu, UINT(MenuEditPaste), CommandShortText(0xE125),
               bReadOnly || !::IsClipboardFormatAvailable(CF_UNICODETEXT));
    menu.AppendMenu(MF_SEPARATOR);
    AppendItem(menu, UINT(MenuEditSelectAll), CommandShortText(0xE12A), pEdit->GetWindowTextLength() == 0);

    const HWND hEdit = pEdit->GetSafeHwnd();
    // The flag is up only while the menu is tracked. It is lowered before the window check, so the
    // early return cannot leave it set.
    m_bTrackingEditMenu = TRUE;
    const int nChoice = int(g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, this));
    m_bTrackingEditMenu = FALSE;
    if (!::IsWindow(hEdit))
        return;
    // Cut and Paste are posted and change the text after this method has returned; Copy and Select
    // All are sent and finish before it does. A dismissed menu falls to the default.
    switch (nChoice)
    {
    case MenuEditCut:
        ::PostMessageW(hEdit, WM_CUT, 0, 0);
        break;
    case MenuEditCopy:
        ::SendMessageW(hEdit, WM_COPY, 0, 0);
        break;
    case MenuEditPaste:
        ::PostMessageW(hEdit, WM_PASTE, 0, 0);
        break;
    case MenuEditSelectAll:
        ::SendMessageW(hEdit, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

// The entries a popup menu adds to the items of its menu: the application's recent files in place
// of their placeholder, and the user tools in place of theirs.
#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include "platform/mfc/MfcApp.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"

namespace popup_menu_items
{
// MFC's ID_FILE_MRU_FILE1. The file at index i gets this value plus i, so the third one is 0xE112.
constexpr UINT kFirstRecentFileCommand = 0xE110;
constexpr int kMaxDirectory = MAX_PATH;

CZUVIToolbarButton* NewSeparator()
{
    auto* pButton = new CZUVIToolbarButton;
    pButton->m_nStyle = CZUVIToolbarButton::StyleSeparator;
    return pButton;
}

// A null button counts as no separator, so callers may ask about the neighbour of an item at
// either end.
BOOL IsSeparatorAt(const CZUVIPopupMenuBar* pBar, int nIndex)
{
    const CZUVIToolbarButton* pButton = pBar->GetButton(nIndex);
    return pButton != nullptr && pButton->IsSeparator();
}

// Returns the position of the first match or -1. When a text is given, it must match as well as
// the command.
int FindCommand(const CZUVIPopupMenuBar* pBar, UINT uiCmd, LPCTSTR lpszText = nullptr)
{
    const CObList& buttons = pBar->GetAllButtons();
    int i = 0;
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr; i++)
    {
        const auto* pButton = static_cast<const CZUVIToolbarButton*>(buttons.GetNext(pos));
        if (pButton->m_nID == uiCmd && (lpszText == nullptr || pButton->m_strText == lpszText))
            return i;
    }
    return -1;
}

// A menu item the bar shows with the command's image.
BOOL InsertCommand(CZUVIPopupMenuBar* pBar, int nPos, UINT uiCmd, const CString& strText)
{
    // The bar takes the button only if the insertion succeeds; otherwise it is deleted here and
    // the caller must not advance its position.
    auto* pButton = new CZUVIToolbarMenuButton(uiCmd, nullptr, GetCommandManager()->GetImageIndex(uiCmd), strText);
    pButton->m_bText = TRUE;
    if (pBar->InsertButton(pButton, nPos) >= 0)
        return TRUE;
    delete pButton;
    return FALSE;
}

void InsertSeparator(CZUVIPopupMenuBar* pBar, int nPos)
{
    CZUVIToolbarButton* pSeparator = NewSeparator();
    if (pBar->InsertButton(pSeparator, nPos) < 0)
        delete pSeparator;
}
}  // namespace popup_menu_items

void CZUVIPopupMenu::InsertRecentFiles()
{
    using namespace popup_menu_items;
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    // The text is compared too, because the first real file has the same command as the
    // placeholder.
    const int nPlaceholder = FindCommand(pBar, kFirstRecentFileCommand, L"Recent File");
    if (nPlaceholder < 0)
        return;
    pBar->RemoveButton(nPlaceholder);

    CWinApp* pApp = AfxGetApp();
    CRecentFileList* pList = pApp != nullptr ? pApp->m_pRecentFileList : nullptr;
    // Zero-filled, so the length below is 0 if the call writes nothing.
    wchar_t szDirectory[kMaxDirectory + 1] = {};
    ::GetCurrentDirectoryW(kMaxDirectory, szDirectory);
    const int nDirectory = int(::wcslen(szDirectory));
    int nAdded = 0;
    for (int i = 0; pList != nullptr && i < pList->GetSize(); i++)
    {
        CString strName;
        // Empty slots of the list are skipped. Number and command follow i, not nAdded, so an
        // entry keeps the command of its slot.
        if (!pList->GetDisplayName(strName, i, szDirectory, nDirectory, TRUE))
            continue;
        // A name's own ampersands would turn into mnemonics.
        strName.Replace(L"&", L"&&");
        CString strText;
        // This ampersand is added after the doubling above and so remains the mnemonic: index 0
        // gives "&1 name".
        strText.Format(L"&%d %s", i + 1, strName.GetString());
        if (InsertCommand(pBar, nPlaceholder + nAdded, kFirstRecentFileCommand + UINT(i), strText))
            nAdded++;
    }
    // With no file to show, the separators on both sides of the placeholder have become
    // neighbours, and one must go.
    if (nAdded == 0 && IsSeparatorAt(pBar, nPlaceholder - 1) && IsSeparatorAt(pBar, nPlaceholder))
        pBar->RemoveButton(nPlaceholder);
}

// g_pUserToolsManager must be set before this is called.
void CZUVIPopupMenu::InsertUserTools()
{
    using namespace popup_menu_items;
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    int nPos = FindCommand(pBar, g_pUserToolsManager->GetToolsEntryCmd());
    if (nPos >= 0)
    {
        pBar->RemoveButton(nPos);
        const CObList& tools = g_pUserToolsManager->GetUserTools();
        // Advancing nPos makes the tools go in behind the new separator.
        if (!tools.IsEmpty() && nPos > 0 && !IsSeparatorAt(pBar, nPos - 1))
            InsertSeparator(pBar, nPos++);
        for (POSITION pos = tools.GetHeadPosition(); pos != nullptr;)
        {
            const auto* pTool = static_cast<const CZUVIUserTool*>(tools.GetNext(pos));
            if (InsertCommand(pBar, nPos, pTool->m_uiCmdId, pTool->m_strLabel))
                nPos++;
        }
        // nPos now stands just past the last tool, so it names the item that follows the group.
        if (!tools.IsEmpty() && nPos < pBar->GetButtonCount() && !IsSeparatorAt(pBar, nPos))
            InsertSeparator(pBar, nPos);
    }
    // Runs even if no placeholder was found. Going backwards, a removal shifts only positions
    // already checked: in A, S, S, S, B the separators at 3 and 2 go and the one at 1 stays.
    for (int i = pBar->GetButtonCount() - 1; i > 0; i--)
        if (IsSeparatorAt(pBar, i) && IsSeparatorAt(pBar, i - 1))
            pBar->RemoveButton(i);
}

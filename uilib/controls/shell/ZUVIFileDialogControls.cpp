/*
 * Fits the general shell controls into a file dialog, whose file pane is their common partner. The
 * navigation bar and the view-style button look the pane up each time they need it and cope with
 * finding none, while the list holds a reference from construction. Folder changes that reach the
 * splitter are handed on to its parent. For filtering, the list stores the patterns first and then
 * refreshes, and OnIncludeItem judges each item against what is stored at that moment.
 */
#include "uilib/controls/shell/ZUVIFileDialogControls.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/shell/ZUVIFilePane.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "resources/uilib/uilib_res.h"

// --- navigation bar ---

IMPLEMENT_DYNCREATE(CZUVIFileDialogExplorerToolBar, CZUVIExplorerToolBar)

CZUVIFilePane* CZUVIFileDialogExplorerToolBar::GetPane() const
{
    // The owner wins over the parent. The cast gives null when that window is not a file pane, so
    // every caller has to test the result.
    CWnd* pOwner = GetOwner() != nullptr ? GetOwner() : GetParent();
    return DYNAMIC_DOWNCAST(CZUVIFilePane, pOwner);
}

// The pane answers for the bar's commands; it stands in for the frame the bar usually has.
void CZUVIFileDialogExplorerToolBar::OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHndler)
{
    if (CZUVIFilePane* pPane = GetPane())
        CZUVIExplorerToolBar::OnUpdateCmdUI(reinterpret_cast<CFrameWnd*>(static_cast<CCmdTarget*>(pPane)),
                                            bDisableIfNoHndler);
}

void CZUVIFileDialogExplorerToolBar::OnAfterFillBackground(CDC* pDC)
{
    // The base call comes first, so the dialog background then covers whatever it painted in the
    // client area.
    CZUVIExplorerToolBar::OnAfterFillBackground(pDC);
    CRect client;
    GetClientRect(client);
    ::FillRect(pDC->GetSafeHdc(), client,
               CZUVIVisualManager::GetCurrentManager()->GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, GetPane())));
}

// Derives the colour from the dialog background brush as a contrast to it. Without a brush, or
// when its data can't be read, the answer is kNoColor.
COLORREF CZUVIFileDialogExplorerToolBar::GetTransparentColor() const
{
    LOGBRUSH brush{};
    const HBRUSH hBrush = CZUVIVisualManager::GetCurrentManager()->GetDialogBackgroundBrush(nullptr);
    if (hBrush == nullptr || ::GetObjectW(hBrush, sizeof brush, &brush) == 0)
        return kNoColor;
    return CZUVIDrawManager::GetContrastColor(brush.lbColor, COLORREF(-1));
}

// Supplies display text only: nothing here binds a key, so a changed key binding has to be
// repeated in this table. Ids outside the table go to the base class.
BOOL CZUVIFileDialogExplorerToolBar::LookupButtonShortcut(CZUVIToolbarButton* pButton, CString& strShortcut)
{
    static const struct
    {
        UINT nID;
        LPCWSTR lpszKeys;
    } shortcuts[] = {{ID_ZUVI_FILEDIALOG_REFRESH, L"F5"},
                     {ID_ZUVI_FILEDIALOG_UP, L"Alt + Up Arrow"},
                     {ID_ZUVI_FILEDIALOG_BACK, L"Alt + Left Arrow"},
                     {ID_ZUVI_FILEDIALOG_FORWARD, L"Alt + Right Arrow"},
                     {ID_ZUVI_FILEDIALOG_NEWFOLDER, L"Ctrl + Shift + N"},
                     {ID_ZUVI_FILEDIALOG_VIEW, L"F7"}};
    for (const auto& shortcut : shortcuts)
        if (pButton->m_nID == shortcut.nID)
        {
            strShortcut = shortcut.lpszKeys;
            return TRUE;
        }
    return CZUVIExplorerToolBar::LookupButtonShortcut(pButton, strShortcut);
}

BOOL CZUVIFileDialogExplorerToolBar::QueryOwnerFrame(CZUVIToolbarButton* pButton, CString& strText)
{
    CZUVIFilePane* pPane = GetPane();
    if (pPane == nullptr)
        return FALSE;
    CZUVILocalResource libraryResources;
    // The pane is handed the command name as starting text, and its return value decides whether
    // there is a tip.
    strText = CZUVIToolbarButton::LoadCommandName(pButton->m_nID);
    return pPane->GetToolTipText(pButton->m_nID, strText);
}

void CZUVIFileDialogExplorerToolBar::RestoreFocus()
{
    if (CZUVIFilePane* pPane = GetPane())
        pPane->SetFocus();
}

// --- view-style button ---

IMPLEMENT_DYNCREATE(CZUVIFileDialogViewStyleMenuButton, CZUVIToolbarMenuButton)

void CZUVIFileDialogViewStyleMenuButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL bHorz,
                                                BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                                BOOL bGrayDisabledButtons)
{
    // The strip passed in by the caller is ignored; this button draws from its own, loaded anew on
    // each draw.
    CZUVIToolBarImages images;
    {
        CZUVILocalResource libraryResources;
        images.SetImageSize(SIZE{16, 16});
        images.Load(IDB_ZUVI_FILEDIALOG_VIEWS);
    }
    // Black glyphs would vanish on a dark button face, so they turn white. This happens before
    // scaling, while the strip still has its original pixels.
    if (CZUVIDrawManager::IsDarkColor(ZUVIGlobalData.buttonFaceColor))
        images.MapColor(RGB(0, 0, 0), RGB(255, 255, 255));
    ZUVIGlobalUtils.ScaleToolBarImagesForDpi(images);
    CZUVIToolbarMenuButton::OnDraw(pDC, rect, &images, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
}

// The radio marks of the menu show the current mode at once.
BOOL CZUVIFileDialogViewStyleMenuButton::OpenMenu(CWnd* pWnd)
{
    // The view mode doubles as the image index, so the order of the modes and of the images in the
    // strip must agree. It is set before the menu opens; without a pane the old image stays.
    if (CZUVIFilePane* pPane = DYNAMIC_DOWNCAST(CZUVIFilePane, GetMessageWnd()))
        m_iImage = pPane->GetViewMode();
    if (!CZUVIToolbarMenuButton::OpenMenu(pWnd))
        return FALSE;
    if (CZUVIPopupMenu* pMenu = GetPopupMenu())
        pMenu->RecalcLayout();
    return TRUE;
}

// --- breadcrumb ---

IMPLEMENT_DYNAMIC(CZUVIFileDialogShellBreadcrumb, CZUVIShellBreadcrumb)

CZUVIFileDialogShellBreadcrumb::CZUVIFileDialogShellBreadcrumb()
{
    m_bPassOwnWindow = TRUE;
}

BOOL CZUVIFileDialogShellBreadcrumb::IsItemExcluded(IShellFolder* pParentFolder, LPCITEMIDLIST pidlRel)
{
    // The tree and the list use the same test; change all three together, or a folder hidden in
    // one will show in another.
    return CZUVIShellManager::IsSpecialShellFolder(pParentFolder, &pidlRel);
}

// --- splitter ---

IMPLEMENT_DYNCREATE(CZUVIFileDialogSplitterWnd, CZUVISplitterWnd)

BEGIN_MESSAGE_MAP(CZUVIFileDialogSplitterWnd, CZUVISplitterWnd)
ON_REGISTERED_MESSAGE(ZUVIM_CHANGE_CURRENT_FOLDER, &CZUVIFileDialogSplitterWnd::OnChangeCurrentFolder)
END_MESSAGE_MAP()

LRESULT CZUVIFileDialogSplitterWnd::OnChangeCurrentFolder(WPARAM wParam, LPARAM lParam)
{
    CWnd* pParent = GetParent();
    // SendMessage waits, so the sender gets the parent's own result, or 0 when there is no parent.
    return pParent != nullptr ? pParent->SendMessage(ZUVIM_CHANGE_CURRENT_FOLDER, wParam, lParam) : 0;
}

// --- tree ---

IMPLEMENT_DYNAMIC(CZUVIFileDialogShellTree, CZUVIShellTree)

CZUVIFileDialogShellTree::CZUVIFileDialogShellTree()
{
    m_bPassOwnWindow = TRUE;
}

BOOL CZUVIFileDialogShellTree::OnFilterItem(IShellFolder* pParentFolder, LPCITEMIDLIST pidlRel)
{
    return CZUVIShellManager::IsSpecialShellFolder(pParentFolder, &pidlRel);
}

// --- list ---

IMPLEMENT_DYNAMIC(CZUVIFileDialogShellList, CZUVIShellList)

CZUVIFileDialogShellList::CZUVIFileDialogShellList(CZUVIFilePane& pane) : m_pane(pane)
{
    m_bPassOwnWindow = TRUE;
}

// Replaces the whole pattern list; null or empty text clears it. "*.cpp; *.h;" gives "*.cpp" and
// "*.h", since pieces are trimmed and blank ones dropped. A typed pattern is left alone and still
// takes precedence.
void CZUVIFileDialogShellList::SetFilter(LPCTSTR lpszPatterns, BOOL bRefresh)
{
    m_patterns.clear();
    CString strPatterns = lpszPatterns;
    int nStart = 0;
    // Tokenize sets nStart to -1 only when no piece is left, so the last piece is still handled.
    for (CString strPiece = strPatterns.Tokenize(L";", nStart); nStart >= 0;
         strPiece = strPatterns.Tokenize(L";", nStart))
    {
        strPiece.Trim();
        if (!strPiece.IsEmpty())
            m_patterns.push_back(strPiece);
    }
    if (!bRefresh || GetSafeHwnd() == nullptr)
        return;
    SetRedraw(FALSE);
    Refresh();
    SetRedraw(TRUE);
    // Turning redraw back on doesn't repaint what was held back, hence the explicit invalidation.
    Invalidate();
}

// Keeps the text whole, without the splitting and trimming of SetFilter. Empty text brings the
// stored patterns back into force.
void CZUVIFileDialogShellList::SetTypedPattern(LPCTSTR lpszPattern, BOOL bRefresh)
{
    m_strTypedPattern = lpszPattern;
    if (bRefresh && GetSafeHwnd() != nullptr)
        Refresh();
}

ULONG CZUVIFileDialogShellList::GetItemAttributesAt(int nItem) const
{
    LPZUVI_SHELLITEMINFO pInfo = ItemInfo(nItem);
    // 0 also stands for an item without information, so callers can't tell it from one with no
    // attributes.
    return pInfo != nullptr ? pInfo->ulAttributes : 0;
}

// A refresh under an open label editor would take the edited item away.
HRESULT CZUVIFileDialogShellList::Refresh()
{
    // S_FALSE still counts as success. Patterns set meanwhile stay stored and apply at the next
    // refresh that goes through.
    if (GetSafeHwnd() != nullptr && GetEditControl() != nullptr)
        return S_FALSE;
    return CZUVIShellList::Refresh();
}

void CZUVIFileDialogShellList::OpenItem(int nItem)
{
    // Opening a file confirms the dialog instead of launching the file. Folders and negative
    // indexes take the base class route.
    if (nItem >= 0 && !m_pane.IsFolderItem(nItem))
    {
        m_pane.RequestOK();
        return;
    }
    CZUVIShellList::OpenItem(nItem);
}

BOOL CZUVIFileDialogShellList::MatchesPatterns(const CString& strName) const
{
    // A typed pattern replaces the stored ones rather than adding to them: with "*.txt" typed over
    // "*.cpp", a.txt matches and a.cpp does not. With neither set the result is FALSE, so
    // OnIncludeItem deals with that case before calling.
    if (!m_strTypedPattern.IsEmpty())
        return ZUVIGlobalData.PathMatchSpec(strName, m_strTypedPattern);
    for (const CString& strPattern : m_patterns)
        if (ZUVIGlobalData.PathMatchSpec(strName, strPattern))
            return TRUE;
    return FALSE;
}

// The order of the tests matters: special folders are dropped before ordinary folders are
// accepted, and patterns are tried last.
BOOL CZUVIFileDialogShellList::OnIncludeItem(LPZUVI_SHELLITEMINFO pItemInfo)
{
    if (!m_pane.IsInitialised() || m_pidlCurFQ == nullptr)
        return TRUE;
    LPCITEMIDLIST pidlRel = pItemInfo->pidlRel;
    if (CZUVIShellManager::IsSpecialShellFolder(pItemInfo->pParentFolder, &pidlRel))
        return FALSE;
    // Folders pass whatever the pattern, otherwise "*.txt" would hide the folders the user needs
    // to browse through.
    if ((g_pShellManager->GetItemAttributes(pItemInfo->pidlFQ) & SFGAO_FOLDER) != 0)
        return TRUE;
    if (m_patterns.empty() && m_strTypedPattern.IsEmpty())
        return TRUE;
    const CString strPath = CZUVIShellManager::GetPath(pItemInfo->pidlFQ);
    // An item without a file system path has no file name to match, so it stays visible.
    if (strPath.IsEmpty())
        return TRUE;
    return MatchesPatterns(::PathFindFileNameW(strPath));
}

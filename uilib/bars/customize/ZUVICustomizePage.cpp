/*
 * Fills two lists, categories and commands, and starts a drag from the command list. Choosing a
 * category rebuilds the command list from that category's object list; choosing a command updates
 * the description. Both lists keep raw pointers as item data: object lists for categories, toolbar
 * buttons for commands. The command list draws through those buttons and asks them to prepare the
 * drag data, so they have to outlive the list's contents. A drag begins once the mouse has moved
 * past the threshold with the left button down and is still over the selected item.
 */
#include "uilib/bars/customize/ZUVICustomizePage.h"

#include "platform/mfc/MfcOleData.h"
#include "platform/mfc/MfcOleDataSourcePtr.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// CButtonsTextList

BEGIN_MESSAGE_MAP(CButtonsTextList, CListBox)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CButtonsTextList::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    const CSize sizeMenuImage = CZUVIToolBar::GetScaledMenuImageSize();
    m_nCellWidth = sizeMenuImage.cx + 6;
    // The row fits the image plus 6 pixels or the text, whichever is taller: an image of 16 and a
    // text height of 18 give 22.
    m_nCellHeight = std::max(int(sizeMenuImage.cy) + 6, ZUVIGlobalData.textHeight);
    // Items were measured before the list was subclassed; every item takes the cell height.
    for (int i = -1; i < GetCount(); i++)
        SetItemHeight(std::max(i, 0), UINT(m_nCellHeight));
}

void CButtonsTextList::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
    // The same height that PreSubclassWindow sets, so items measured later match the earlier ones.
    lpMIS->itemHeight = UINT(m_nCellHeight);
}

void CButtonsTextList::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    // An owner-drawn list with no items may still be asked to draw its focus; the item id is then
    // -1.
    if (int(lpDIS->itemID) < 0)
        return;
    auto* pEntry = reinterpret_cast<CZUVIToolbarButton*>(lpDIS->itemData);
    if (pEntry == nullptr)
        return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect rect = lpDIS->rcItem;

    // The entry shows the list's string (its label where the list needs one) while it draws.
    CString strItem;
    GetText(int(lpDIS->itemID), strItem);
    // The button is the catalogue's own object, also used for the drag and the description, so its
    // text has to be put back after drawing.
    const CString strOwnText = pEntry->m_strText;
    pEntry->m_strText = strItem;
    CZUVIVisualManager::GetCurrentManager()->OnFillCommandsListBackground(pDC, rect, FALSE);
    // The highlight needs the focus as well as the selection; a selected item in an unfocused list
    // is drawn as unselected.
    const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0 && (lpDIS->itemState & ODS_FOCUS) != 0;
    pEntry->DrawInCustomizeList(pDC, rect, bSelected);
    pEntry->m_strText = strOwnText;
}

BOOL CButtonsTextList::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnFillCommandsListBackground(pDC, rectClient, FALSE);
    // TRUE tells Windows that the background is done, so the default brush does not paint over the
    // theme's fill.
    return TRUE;
}

// An empty selection gives -1, and GetItemRect may fail; both count as not on the item.
BOOL CButtonsTextList::IsOnSelectedItem(CPoint point) const
{
    const int nSel = GetCurSel();
    CRect rectItem;
    return nSel >= 0 && GetItemRect(nSel, rectItem) != LB_ERR && rectItem.PtInRect(point);
}

void CButtonsTextList::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The base class goes first because it moves the selection to the clicked item, which the test
    // below relies on.
    CListBox::OnLButtonDown(nFlags, point);
    if (!IsOnSelectedItem(point))
        return;
    // The list box captured the mouse for its own selection tracking; the drag needs it back.
    SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
    m_ptDragStart = point;
}

void CButtonsTextList::OnMouseMove(UINT nFlags, CPoint point)
{
    // (-1, -1) means that no drag is pending. Ordinary moves go to the list box; those of a
    // pending drag are kept from it.
    if ((nFlags & MK_LBUTTON) == 0 || m_ptDragStart == CPoint(-1, -1))
    {
        CListBox::OnMouseMove(nFlags, point);
        return;
    }
    if (!ZUVIGlobalUtils.IsBeyondDragThreshold(m_ptDragStart, point))
        return;
    // Cleared before the drag starts, so one press leads to one drag at most. If the pointer has
    // reached another item by now, the drag is dropped.
    m_ptDragStart = CPoint(-1, -1);
    if (IsOnSelectedItem(point))
        StartDrag(GetCurSel());
}

void CButtonsTextList::StartDrag(int nItem)
{
    auto* pEntry = reinterpret_cast<CZUVIToolbarButton*>(GetItemData(nItem));
    if (pEntry == nullptr)
        return;
    CRect rectItem;
    GetItemRect(nItem, rectItem);
    // DoDragDrop compares this rectangle with the cursor position on the screen, so it has to be
    // in screen coordinates.
    ClientToScreen(rectItem);

    const COleDataSourcePtr pSource(new COleDataSource);
    // The lambda ends the scoped flag before the cursor is set and the drag loop runs; the flag
    // covers PrepareDrag alone.
    const BOOL bPrepared = [&]
    {
        const CZUVIScopedValue fromCollection(pEntry->m_bDragFromCollection, TRUE);
        return pEntry->PrepareDrag(*pSource);
    }();
    if (!bPrepared)
        return;
    if (HCURSOR hCursor = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(16133)))
        ::SetCursor(hCursor);
    // Does not return until the drag has ended, by a drop or by being cancelled.
    pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, rectItem);
}

// ---------------------------------------------------------------------------------------------
// CZUVICustomizePage

IMPLEMENT_DYNAMIC(CZUVICustomizePage, CZUVIPropertyPage)

BEGIN_MESSAGE_MAP(CZUVICustomizePage, CZUVIPropertyPage)
ON_LBN_SELCHANGE(IDC_ZUVI_CATEGORY_LIST, &CZUVICustomizePage::OnSelChangeCategory)
ON_LBN_SELCHANGE(IDC_ZUVI_COMMAND_LIST, &CZUVICustomizePage::OnSelChangeCommand)
END_MESSAGE_MAP()

CZUVICustomizePage::CZUVICustomizePage() : CZUVIPropertyPage(IDD_ZUVI_CUSTOMIZE_COMMANDS) {}

void CZUVICustomizePage::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPropertyPage::DoDataExchange(pDX);
    // The first exchange subclasses both lists, which runs CButtonsTextList::PreSubclassWindow.
    // Later exchanges carry just the description text.
    DDX_Control(pDX, IDC_ZUVI_CATEGORY_LIST, m_wndCategory);
    DDX_Control(pDX, IDC_ZUVI_COMMAND_LIST, m_wndTools);
    DDX_Text(pDX, IDC_ZUVI_COMMAND_DESCRIPTION, m_strDescription);
}

BOOL CZUVICustomizePage::OnInitDialog()
{
    CZUVIPropertyPage::OnInitDialog();
    if (auto* pSheet = DYNAMIC_DOWNCAST(CZUVIToolbarCustomize, GetParent()))
        pSheet->ListCategoriesInListBox(m_wndCategory, TRUE);
    m_wndCategory.SetCurSel(0);
    // SetCurSel sends no selection notification, so the handler is called directly to fill the
    // command list.
    OnSelChangeCategory();
    return TRUE;
}

CString CZUVICustomizePage::ItemText(const CZUVIToolbarButton& entry, const CObList& category, BOOL bAllCommands) const
{
    if (entry.m_strTextCustom.IsEmpty())
        return entry.m_strText;
    // The longer custom text is used where the plain label would be ambiguous: in the list of all
    // commands, or when another entry of the category has the same label. Two entries labelled
    // "Options" then show their custom texts.
    if (bAllCommands || CZUVIToolbarCustomize::CountButtonsWithText(entry.m_strText, &category) > 1)
        return entry.m_strTextCustom;
    return entry.m_strText;
}

void CZUVICustomizePage::InsertCommand(const CString& strText, CZUVIToolbarButton* pEntry, BOOL bSorted)
{
    // InsertString appends at -1, which serves both the unsorted case and a string greater than
    // all present ones. With "Cut" and "Paste" in the list, "Copy" goes to 0; an equal string goes
    // after the existing one.
    int nPos = -1;
    if (bSorted)
    {
        // Character-code order, as the list's strings compare.
        CString strItem;
        for (int i = 0; i < m_wndTools.GetCount() && nPos < 0; i++)
        {
            m_wndTools.GetText(i, strItem);
            if (strItem.Compare(strText) > 0)
                nPos = i;
        }
    }
    const int nItem = m_wndTools.InsertString(nPos, strText);
    m_wndTools.SetItemData(nItem, DWORD_PTR(pEntry));
}

void CZUVICustomizePage::OnSelChangeCategory()
{
    UpdateData();
    const int nCategory = m_wndCategory.GetCurSel();
    if (nCategory < 0)
        return;
    CWaitCursor wait;
    m_wndTools.SetRedraw(FALSE);
    m_wndTools.ResetContent();
    m_strDescription.Empty();
    // The list was just emptied, so the old selection must not linger if the new category has no
    // commands.
    m_pSelButton = nullptr;

    CString strCategory;
    m_wndCategory.GetText(nCategory, strCategory);
    const BOOL bAllCommands = strCategory == m_strAllCommands;
    const auto* pCategory = reinterpret_cast<const CObList*>(m_wndCategory.GetItemData(nCategory));
    for (POSITION pos = pCategory != nullptr ? pCategory->GetHeadPosition() : nullptr; pos != nullptr;)
    {
        auto* pEntry = static_cast<CZUVIToolbarButton*>(pCategory->GetNext(pos));
        // An entry counts as a user button when its command has no image in the command manager;
        // an id of -1 never does.
        pEntry->m_bUserButton = pEntry->m_nID != UINT(-1) && GetCommandManager()->GetImageIndex(pEntry->m_nID) < 0;
        InsertCommand(ItemText(*pEntry, *pCategory, bAllCommands), pEntry, bAllCommands);
    }
    if (m_wndTools.GetCount() > 0)
    {
        m_wndTools.SetCurSel(0);
        OnSelChangeCommand();
    }
    else
    {
        // OnSelChangeCommand writes the description to the dialog on the other branch; an empty
        // category has to clear it here.
        UpdateData(FALSE);
    }
    m_wndTools.SetRedraw(TRUE);
    // Nothing was painted while redraw was off, so the whole list is repainted now.
    m_wndTools.Invalidate();
}

void CZUVICustomizePage::OnSelChangeCommand()
{
    const int nItem = m_wndTools.GetCurSel();
    m_pSelButton = nItem < 0 ? nullptr : reinterpret_cast<CZUVIToolbarButton*>(m_wndTools.GetItemData(nItem));
    m_strDescription.Empty();
    if (m_pSelButton != nullptr)
    {
        // Id 0 has no command string to look up, so the entry's own text serves as the
        // description. For other ids the frame supplies it, and without a frame it stays empty.
        if (m_pSelButton->m_nID == 0)
        {
            m_strDescription = m_pSelButton->m_strText;
        }
        else if (auto* pSheet = DYNAMIC_DOWNCAST(CZUVIToolbarCustomize, GetParent()))
        {
            CFrameWnd* pFrame = pSheet->GetParentFrame();
            if (pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr)
                pFrame->GetMessageString(m_pSelButton->m_nID, m_strDescription);
        }
    }
    UpdateData(FALSE);
}

/*
 * Keeps the choices of a ribbon edit as parallel texts and item data, a set of folded keys for
 * quick duplicate checks and one selected index. DropDownList opens a list filled from these or,
 * in calculator mode, a calculator; a chosen row comes back through OnSelectItem, and SelectItem
 * passes it on to combo boxes with the same command ID on the ribbon bar. Both popups hold a
 * reference to their combo box and report their end from PostNcDestroy, so the stored pointers are
 * dropped in time. Layout splits the rectangle into label, box and drop-down part, and an edit
 * window is created only when the combo box has an edit box.
 */
#include "uilib/ribbon/edits/ZUVIRibbonComboBox.h"

#include "uilib/bars/menus/ZUVIDropDownList.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"

#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

IMPLEMENT_DYNCREATE(CZUVIRibbonComboBox, CZUVIRibbonEdit)

namespace ribbon_combo_box
{
// The list of one ribbon combo box: it hands the chosen item to the combo box and tells it when it
// goes.
class CZUVIRibbonComboDropList : public CZUVIDropDownList
{
public:
    CZUVIRibbonComboDropList(CZUVIRibbonComboBox& combo, CWnd* pEditCtrl) : CZUVIDropDownList(pEditCtrl), m_combo(combo)
    {
    }

protected:
    void OnChooseItem(UINT nCommandId) override { m_combo.OnSelectItem(IndexFromCommandId(nCommandId)); }
    BOOL OnDrawItem(CDC* pDC, int nIndex, CRect rect, BOOL bSelected) override
    {
        return m_combo.OnDrawDropListItem(pDC, nIndex, rect, bSelected);
    }
    void OnHighlightItem(int nIndex) override { m_combo.NotifyHighlightListItem(nIndex); }
    // The combo box gets the list's own width with a height of 0 and may answer with a wider or
    // narrower one; an answer whose width is 0 or less keeps the default.
    int GetItemWidth(CDC* pDC, int nIndex) override
    {
        const int nDefault = CZUVIDropDownList::GetItemWidth(pDC, nIndex);
        const CSize size = m_combo.GetDropListItemSize(pDC, nIndex, CSize(nDefault, 0));
        return size.cx > 0 ? int(size.cx) : nDefault;
    }
    // The combo box is told first, because m_combo is a member of this object and the base class
    // call may end the object's life.
    void PostNcDestroy() override
    {
        m_combo.OnDropDownListClosed();
        CZUVIDropDownList::PostNcDestroy();
    }

private:
    CZUVIRibbonComboBox& m_combo;
};

// The calculator of one ribbon combo box, which it tells when it goes.
class CZUVIRibbonComboCalculator : public CZUVICalculatorPopup
{
public:
    CZUVIRibbonComboCalculator(double dblValue, CZUVIRibbonComboBox& combo)
        : CZUVICalculatorPopup(dblValue, 0, &combo), m_combo(combo)
    {
    }

protected:
    // As in the list, the report comes before the base class call, while m_combo can still be
    // read.
    void PostNcDestroy() override
    {
        m_combo.OnCalculatorClosed();
        CZUVICalculatorPopup::PostNcDestroy();
    }

private:
    CZUVIRibbonComboBox& m_combo;
};

// The calculator glyph among the edit buttons' glyphs.
constexpr int kCalculatorGlyph = 2;

// The text as CompareNoCase sees it: up to its first null, each character lowered alone, so that
// two texts fold alike exactly when it finds them equal.
std::wstring FoldedKey(const CString& strText)
{
    std::wstring key;
    for (LPCTSTR psz = strText.GetString(); *psz != 0; ++psz)
        key.push_back(wchar_t(std::towlower(*psz)));
    return key;
}

int ScaledHeight(int nHeight)
{
    return int(std::lround(nHeight * ZUVIGlobalData.GetUiScale()));
}
}  // namespace ribbon_combo_box

using namespace ribbon_combo_box;

// The default constructor leaves m_bHasEditBox FALSE, while the other constructor's default
// argument is TRUE.
CZUVIRibbonComboBox::CZUVIRibbonComboBox()
{
    CommonInit();
}

// A width of -1 stands for 108. The width is stored unscaled; OnAfterChangeRect applies the UI
// scale.
CZUVIRibbonComboBox::CZUVIRibbonComboBox(UINT nID, BOOL bHasEditBox, int nWidth, LPCTSTR lpszLabel, int nImage,
                                         int nSortOrder)
    : CZUVIRibbonEdit(nID, nWidth == -1 ? 108 : nWidth, lpszLabel, nImage), m_bHasEditBox(bHasEditBox),
      m_nSortOrder(nSortOrder)
{
    CommonInit();
}

// Runs after the CZUVIRibbonEdit constructor, so it adds to the margins set there. The list height
// is scaled once, here: 150 at a scale of 1.5 is stored as 225, whereas SetDropDownHeight stores
// its argument as given.
void CZUVIRibbonComboBox::CommonInit()
{
    m_nDropDownHeight = ScaledHeight(150);
    m_bHasDropDown = TRUE;
    m_nMenuArrowMargin = 3;
}

// The popups refer to this object and call back into it while they are destroyed, so they must go
// here, while the members are still alive. Those calls also clear the pointers to them.
CZUVIRibbonComboBox::~CZUVIRibbonComboBox()
{
    if (CZUVIDropDownList* pList = GetDropDownList())
        pList->DestroyWindow();
    if (m_pCalculatorPopup != nullptr)
        m_pCalculatorPopup->DestroyWindow();
}

// ---- items ----

LPCTSTR CZUVIRibbonComboBox::GetItem(int nIndex) const
{
    // With nothing selected, -1 turns into an m_nCurSel of -1 and the range check yields null. The
    // pointer returned points into the stored string, so it holds only until the items change.
    if (nIndex == -1)
        nIndex = m_nCurSel;
    return nIndex >= 0 && nIndex < GetCount() ? LPCTSTR(m_items[size_t(nIndex)]) : nullptr;
}

// Takes -1 as GetItem does. A result of 0 is ambiguous: it means either no such item or an item
// added with data 0.
DWORD_PTR CZUVIRibbonComboBox::GetItemData(int nIndex) const
{
    if (nIndex == -1)
        nIndex = m_nCurSel;
    return nIndex >= 0 && nIndex < int(m_data.size()) ? m_data[size_t(nIndex)] : 0;
}

int CZUVIRibbonComboBox::FindItemExact(const CString& strText) const
{
    for (int i = 0; i < GetCount(); i++)
    {
        if (m_items[size_t(i)].CompareNoCase(strText) == 0)
            return i;
    }
    return -1;
}

// Gives the same answer as FindItemExact only as long as m_itemKeys follows m_items, so code that
// changes one must change the other.
BOOL CZUVIRibbonComboBox::HasItem(const CString& strText) const
{
    return m_itemKeys.count(FoldedKey(strText)) != 0;
}

int CZUVIRibbonComboBox::CompareItems(const CString& strItem1, const CString& strItem2) const
{
    return strItem1.CompareNoCase(strItem2);
}

// The one place that adds an item, so that texts, data and keys stay in step. The index must lie
// in 0..GetCount(), which the callers ensure; GetCount() itself appends.
int CZUVIRibbonComboBox::InsertAt(int nIndex, LPCTSTR lpszItem, DWORD_PTR dwData)
{
    m_items.insert(m_items.begin() + nIndex, CString(lpszItem));
    m_data.insert(m_data.begin() + nIndex, dwData);
    m_itemKeys.insert(FoldedKey(lpszItem));
    return nIndex;
}

// Adds the text unless an equal one, ignoring case, is there already; the data given with a
// duplicate is dropped. The result is the last index of the list after the call, not the place
// where a sorted item went: adding "b" to an ascending "a", "c" puts it at 1 and returns 2.
int CZUVIRibbonComboBox::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData)
{
    const CString strItem(lpszItem);
    if (HasItem(strItem))
        return GetCount() - 1;
    const int nCount = GetCount();
    if (m_nSortOrder == SortAscending)
    {
        // Ascending: the new item goes before the first one that compares greater, so items that a
        // CompareItems override calls equal keep the order in which they were added. When none is
        // greater, control falls through to the append at the end.
        for (int i = 0; i < nCount; i++)
        {
            if (CompareItems(m_items[size_t(i)], strItem) > 0)
            {
                InsertAt(i, lpszItem, dwData);
                return nCount;
            }
        }
    }
    else if (m_nSortOrder == SortDescending)
    {
        // Descending: the walk from the end finds the last item greater than the new one and
        // inserts right after it. With "d", "b" and a new "c", "b" is not greater but "d" at 0 is,
        // so nAt becomes 1. With no greater item it stays 0, the front.
        int nAt = 0;
        for (int i = nCount - 1; i >= 0; i--)
        {
            if (CompareItems(m_items[size_t(i)], strItem) > 0)
            {
                nAt = i + 1;
                break;
            }
        }
        InsertAt(nAt, lpszItem, dwData);
        return nCount;
    }
    InsertAt(nCount, lpszItem, dwData);
    return nCount;
}

// An index outside the present items is handed to AddItem, which applies the sort order; a valid
// index is taken as it is, without regard to the sort order. As in AddItem, duplicates are skipped
// and the last index is returned.
int CZUVIRibbonComboBox::InsertItem(int nIndex, LPCTSTR lpszItem, DWORD_PTR dwData)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return AddItem(lpszItem, dwData);
    if (!HasItem(lpszItem))
        InsertAt(nIndex, lpszItem, dwData);
    return GetCount() - 1;
}

// Any negative index clears both selection and text; an index past the end changes nothing and
// returns FALSE. This only sets the state: running the command is left to OnSelectItem.
BOOL CZUVIRibbonComboBox::SelectItem(int nIndex)
{
    if (nIndex >= GetCount())
        return FALSE;
    m_nCurSel = std::max(nIndex, -1);
    m_strEdit = m_nCurSel >= 0 ? m_items[size_t(m_nCurSel)] : CString();
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
        m_pWndEdit->SetWindowText(m_strEdit);

    // IDs 0 and -1 do not identify a command, so such elements are not matched with others.
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, GetParentWnd());
    if (!IsSynchronising() && pBar != nullptr && GetID() != 0 && GetID() != UINT(-1))
    {
        std::vector<CZUVIBaseRibbonElement*> sameCommand;
        pBar->GetElementsByID(GetID(), sameCommand);
        for (CZUVIBaseRibbonElement* pElement : sameCommand)
        {
            auto* pOther = DYNAMIC_DOWNCAST(CZUVIRibbonComboBox, pElement);
            if (pOther == nullptr || pOther == this)
                continue;
            // The flag keeps the other combo box from starting a round of its own, which would
            // come back here without end. The index is applied to that box's own items, so a box
            // with fewer items may refuse it.
            pOther->SetSynchronising(TRUE);
            pOther->SelectItem(nIndex);
            pOther->SetSynchronising(FALSE);
        }
    }
    Redraw();
    return TRUE;
}

void CZUVIRibbonComboBox::RemoveAllItems()
{
    // Called before the containers are emptied, since a subclass needs m_data to find what it has
    // to delete.
    ClearData();
    m_items.clear();
    m_data.clear();
    m_itemKeys.clear();
    m_strEdit.Empty();
    m_nCurSel = -1;
    Redraw();
}

void CZUVIRibbonComboBox::EnableAutoComplete(BOOL bEnable)
{
    if (m_bHasEditBox)
        m_bAutoComplete = bEnable;
}

// Finds the first item that begins with the prefix, ignoring case: "ar" finds "Arial" and returns
// its text in the item's own spelling. An empty prefix matches the first item. When nothing
// matches, strFullText is left as it was.
int CZUVIRibbonComboBox::FindItem(const CString& strPrefix, CString& strFullText) const
{
    CString strUpper = strPrefix;
    strUpper.MakeUpper();
    for (int i = 0; i < GetCount(); i++)
    {
        CString strItem = m_items[size_t(i)];
        strItem.MakeUpper();
        if (strItem.Left(strUpper.GetLength()) == strUpper)
        {
            strFullText = m_items[size_t(i)];
            return i;
        }
    }
    return -1;
}

// Follows typed text: the selection becomes the item equal to m_strEdit, ignoring case, or -1, and
// an open list shows the same row.
BOOL CZUVIRibbonComboBox::OnEditChange()
{
    m_nCurSel = FindItemExact(m_strEdit);
    if (CZUVIDropDownList* pList = GetDropDownList())
        pList->SetCurSel(m_nCurSel);
    return FALSE;
}

// ---- the list ----

CZUVIDropDownList* CZUVIRibbonComboBox::GetDropDownList() const
{
    // The cast also gives null when the open popup is of another kind, so callers need no separate
    // check.
    return dynamic_cast<CZUVIDropDownList*>(GetPopupMenu());
}

void CZUVIRibbonComboBox::OnDropDownListClosed()
{
    SetDroppedDown(nullptr);
}

void CZUVIRibbonComboBox::OnCalculatorClosed()
{
    m_pCalculatorPopup = nullptr;
    SetDroppedDown(nullptr);
    Redraw();
}

CZUVICalculatorPopup* CZUVIRibbonComboBox::GetCalculatorPopup() const
{
    return m_pCalculatorPopup;
}

// ---- calculator mode ----

void CZUVIRibbonComboBox::EnableCalculator(BOOL bEnable, const CStringList* plstAdditionalCommands,
                                           const CList<UINT, UINT>* plstExtendedCommands, LPCTSTR lpszDisplayFormat)
{
    // Without an edit box the call does nothing. A null list or format keeps the one stored
    // earlier, and the additional commands are replaced only while enabling.
    if (!m_bHasEditBox)
        return;
    m_bCalculatorMode = bEnable;
    if (bEnable && plstAdditionalCommands != nullptr)
    {
        m_lstCalculatorAdditional.RemoveAll();
        m_lstCalculatorAdditional.AddTail(plstAdditionalCommands);
    }
    if (plstExtendedCommands != nullptr)
    {
        m_lstCalculatorExtended.RemoveAll();
        m_lstCalculatorExtended.AddTail(plstExtendedCommands);
    }
    if (lpszDisplayFormat != nullptr)
        m_strCalculatorFormat = lpszDisplayFormat;
    if (bEnable && m_imagesCalculator.GetCount() == 0)
        LoadCalculatorGlyphs();
}

void CZUVIRibbonComboBox::LoadCalculatorGlyphs()
{
    CZUVILocalResource localResource;
    m_imagesCalculator.Clear();
    // The transparent colour and the cell size are set before loading, so that they hold when the
    // bitmap strip is taken in; the scaling to the display comes after it and only if the load
    // succeeded.
    m_imagesCalculator.SetTransparentColor(RGB(255, 0, 255));
    m_imagesCalculator.SetImageSize(CSize(16, 15));
    const BOOL bRich = ZUVIGlobalData.allowAlphaImageSets && ZUVIGlobalData.bitsPerPixel > 15;
    if (m_imagesCalculator.Load(bRich ? IDB_ZUVI_EDIT_BUTTONS_RICH : IDB_ZUVI_EDIT_BUTTONS))
        ZUVIGlobalUtils.ScaleToolBarImagesForDpi(m_imagesCalculator);
}

// Layout and size both ask here, so the drop-down part fits the calculator glyph at its scaled
// size. If the glyphs could not be loaded, the ordinary arrow width is used, matching what OnDraw
// then paints.
int CZUVIRibbonComboBox::GetDropDownWidth() const
{
    if (m_bCalculatorMode && m_imagesCalculator.GetCount() > 0)
        return m_imagesCalculator.GetImageSize().cx;
    return CZUVIRibbonEdit::GetDropDownWidth();
}

void CZUVIRibbonComboBox::ToggleCalculator()
{
    if (m_pCalculatorPopup != nullptr)
    {
        // Sent, not posted: the popup handles the message before this call returns.
        m_pCalculatorPopup->SendMessage(WM_CLOSE);
        return;
    }
    // A comma stands for the decimal point as well.
    CString strText = m_strEdit;
    // Each comma becomes a point, so "1,5" starts the calculator at 1.5 and "1,250" at 1.25, not
    // 1250. Scanning stops at the first character that does not fit, so "12 cm" gives 12; text
    // with no leading number gives 0.
    strText.Replace(L",", L".");
    double dblValue = 0.0;
    if (strText.IsEmpty() || swscanf(strText, L"%lf", &dblValue) != 1)
        dblValue = 0.0;
    auto* pPopup = new CZUVIRibbonComboCalculator(dblValue, *this);
    CZUVICalculator* pCalculator = pPopup->GetCalculator();
    if (!m_lstCalculatorAdditional.IsEmpty())
        pCalculator->SetAdditionalCommands(m_lstCalculatorAdditional);
    if (!m_lstCalculatorExtended.IsEmpty())
        pCalculator->SetExtendedCommands(m_lstCalculatorExtended);
    if (!m_strCalculatorFormat.IsEmpty())
        pCalculator->SetDisplayFormat(m_strCalculatorFormat);

    // The command rectangle is in the host's client coordinates and the popup needs screen ones.
    // The edit window's rectangle is in screen coordinates already, so only the other branch
    // converts.
    CRect rectEdit = GetCommandRect();
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
        m_pWndEdit->GetWindowRect(rectEdit);
    else if (CWnd* pHost = GetParentWnd())
        pHost->ClientToScreen(&rectEdit);
    // Both pointers are stored before Create. A popup that fails reports its end during that call,
    // and storing them afterwards would put back a pointer to a deleted object.
    m_pCalculatorPopup = pPopup;
    SetDroppedDown(pPopup);
    // A popup whose window never came up is gone already.
    if (!pPopup->Create(GetParentWnd(), rectEdit.left - m_nHorzMargin, rectEdit.bottom + m_nVertMargin, nullptr, TRUE,
                        FALSE))
    {
        m_pCalculatorPopup = nullptr;
        SetDroppedDown(nullptr);
        return;
    }
    pCalculator->SetFocus();
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    pPopup->RefreshShadow(rectPopup);
}

void CZUVIRibbonComboBox::DropDownList()
{
    // A disabled combo box does not open, nor does one whose edit window exists but is hidden.
    if (IsDisabled() ||
        (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr && !m_pWndEdit->IsWindowVisible()))
        return;
    CZUVIPopupMenu* pActive = CZUVIPopupMenu::GetCurrentMenu();
    CWnd* pHost = GetParentWnd();
    // If a popup menu is open that is not the parent of this element's host, this click only
    // closes it; the list opens on the next one. A popup that holds the element stays open.
    if (pActive != nullptr && pHost != nullptr && pHost->GetSafeHwnd() != nullptr && pHost->GetParent() != pActive)
    {
        pActive->SendMessage(WM_CLOSE);
        return;
    }
    OnShowPopupMenu();
    if (m_bCalculatorMode)
    {
        ToggleCalculator();
        return;
    }
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return;

    auto* pList = new CZUVIRibbonComboDropList(*this, m_pWndEdit);
    // With text in the edit box, the selected row is worked out afresh from that text. The loop
    // compares with case, so "arial" opens the list with no row selected although "Arial" is in
    // it. Empty text, or a box without an edit window, keeps the present selection.
    if (m_bHasEditBox && !m_strEdit.IsEmpty())
        m_nCurSel = -1;
    for (int i = 0; i < GetCount(); i++)
    {
        pList->AddString(m_items[size_t(i)]);
        if (m_bHasEditBox && m_items[size_t(i)] == m_strEdit)
            m_nCurSel = i;
    }
    pList->SetCurSel(m_nCurSel);
    pList->m_nMaxHeight = m_nDropDownHeight;

    // Before the first layout, or for an element laid out without a box, the command rectangle is
    // empty, and the list hangs from the whole element instead.
    CRect rectAnchor = GetCommandRect().IsRectEmpty() ? GetRect() : GetCommandRect();
    pHost->ClientToScreen(&rectAnchor);
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
    {
        m_pWndEdit->SetFocus();
        m_pWndEdit->SetSel(0, -1);
    }
    if (m_bResizeDropDownList)
        pList->AllowHeightResize(2 * ZUVIGlobalData.textHeight);
    const BOOL bRTL = (pHost->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CWnd* pOwner = pHost->GetOwner() != nullptr ? pHost->GetOwner() : pHost->GetParent();
    // Stored before Track for the same reason as the calculator: a list that fails clears the
    // pointer through OnDropDownListClosed, and nothing may set it again after that.
    SetDroppedDown(pList);
    // A list whose window cannot be made is gone already, having told the combo box as it went.
    pList->Track(bRTL ? rectAnchor.right : rectAnchor.left, rectAnchor.bottom, pOwner);
}

// The text is set before the command runs, so that a handler reads the new value. Only then is the
// popup closed or the focus moved.
void CZUVIRibbonComboBox::OnSelectItem(int nIndex)
{
    SelectItem(nIndex);
    NotifyCommand(FALSE);
    CWnd* pHost = GetParentWnd();
    if (GetParentMenuBar() != nullptr && pHost != nullptr)
    {
        if (CFrameWnd* pPopup = ZUVIFindParentFrameWnd(pHost))
        {
            // Posted, so that this call and the list's handler that made it can return before the
            // popup holding this element goes.
            pPopup->PostMessage(WM_CLOSE);
            return;
        }
    }
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
    {
        if (CFrameWnd* pFrame = m_pWndEdit->GetParentFrame())
        {
            // Cleared before SetFocus, which takes the focus from the edit window within the call;
            // the command has already run above.
            m_bNotifyOnFocusLoss = FALSE;
            pFrame->SetFocus();
        }
    }
    Redraw();
}

// ---- layout and painting ----

CSize CZUVIRibbonComboBox::GetIntermediateSize(CDC* pDC)
{
    CSize size = CZUVIRibbonEdit::GetIntermediateSize(pDC);
    // Room for the drop-down part beside the box: with a margin of 3 and an arrow 16 wide this
    // adds 2 * 3 + 16 + 1 = 23.
    size.cx += 2 * m_nMenuArrowMargin + GetDropDownWidth() + 1;
    return size;
}

void CZUVIRibbonComboBox::OnAfterChangeRect(CDC* pDC)
{
    // Calls the button's version and passes over CZUVIRibbonEdit's, which would place the edit
    // window across the drop-down part.
    CZUVIRibbonButton::OnAfterChangeRect(pDC);
    const CRect rect = GetRect();
    if (rect.IsRectEmpty())
    {
        OnShow(FALSE);
        return;
    }
    const CRect rectPrevCommand = GetCommandRect();
    SetLocationInGroup(1);

    CRect rectMenu = rect;
    // For a rectangle from 0 to 200, a margin of 3 and a drop-down width of 16, the menu part
    // starts at 178 and the box ends there. A box width of 108 then moves the box's left edge to
    // 178 - 108 - 1 = 69 if the label leaves more room than that.
    rectMenu.left = rectMenu.right - (2 * m_nMenuArrowMargin + GetDropDownWidth());
    CRect rectCommand = rect;
    rectCommand.left += m_nLabelWidth;
    rectCommand.right = rectMenu.left;
    const int w = int(std::lround(m_nWidth * ZUVIGlobalData.GetUiScale()));
    if (w + 1 < rectCommand.Width())
        rectCommand.left = rectCommand.right - w - 1;
    rectMenu.DeflateRect(1, 1);
    SetMenuRect(rectMenu);
    SetCommandRect(rectCommand);
    if (!m_bHasEditBox)
        return;
    CWnd* pHost = GetParentWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr || !EnsureEditCtrl(pHost))
        return;
    PlaceEditWindow(rectPrevCommand);
}

void CZUVIRibbonComboBox::PlaceEditWindow(const CRect& rectPrevCommand)
{
    const CRect rectCommand = GetCommandRect();
    // An unchanged box with a visible window needs no move, which spares the window a repaint at
    // each layout.
    if (rectCommand == rectPrevCommand && m_pWndEdit->IsWindowVisible())
        return;
    CRect r = rectCommand;
    r.left += m_nHorzMargin;
    r.top += m_nVertMargin;
    r.bottom -= m_nVertMargin;
    r.DeflateRect(0, GetPreferredSize().cy / 2);
    // Keeps a square at the right end free, where OnDraw paints the search image and the clear
    // button is placed.
    if (m_bSearchMode)
        r.right -= GetRect().Height();
    m_pWndEdit->SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
    PlaceClearButton(GetRect().Height() - 2);
}

void CZUVIRibbonComboBox::DrawComboText(CDC* pDC, const CRect& rectCommand)
{
    // The prompt shows only while there is no text and the popup is closed. This path serves a
    // combo box without an edit window.
    const BOOL bPrompt = m_strEdit.IsEmpty() && !m_strSearchPrompt.IsEmpty() && !IsDroppedDown();
    CRect rect = rectCommand;
    rect.DeflateRect(m_nHorzMargin, m_nVertMargin);
    // The theme's combo text colour; its light-grey state is the prompt's.
    COLORREF clrText =
        CZUVIVisualManager::GetCurrentManager()->GetRibbonComboDropButtonColor(this, IsDisabled(), bPrompt);
    if (clrText == kNoColor)
        clrText = ZUVIGlobalData.windowTextColor;
    DrawMenuItemText(pDC, bPrompt ? m_strSearchPrompt : m_strEdit, rect, DT_SINGLELINE | DT_VCENTER | AlignFormat(),
                     clrText);
}

void CZUVIRibbonComboBox::OnDraw(CDC* pDC)
{
    const CRect rectSaved = GetRect();
    if (rectSaved.IsRectEmpty())
        return;
    OnDrawLabelAndImage(pDC);
    const BOOL bHotSaved = IsHotFlag();
    const BOOL bDisabled = IsDisabled();
    SetHighlighted(!bDisabled && (bHotSaved || IsFocused()));

    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const CRect rectCommand = GetCommandRect();
    const CRect rectMenu = GetMenuRect();
    // The theme paints whatever GetRect returns, so the element poses as its box alone while fill
    // and border are drawn. The rectangle is put back before the arrow, and the highlight at the
    // end; a return added in between would leave the element changed.
    SetRect(rectCommand);
    pTheme->OnFillRibbonButton(pDC, this);
    if (m_pWndEdit == nullptr)
        DrawComboText(pDC, rectCommand);
    if (m_bSearchMode && m_strEdit.IsEmpty() && m_imageSearch.GetCount() > 0)
    {
        const int nSide = rectSaved.Height();
        // rectMenu was deflated by 1, so its left edge less 1 is the end of the box, and the
        // square covers just the part that PlaceEditWindow kept free.
        const CRect square(rectMenu.left - 1 - nSide, rectSaved.top, rectMenu.left - 1, rectSaved.bottom);
        m_imageSearch.Draw(pDC, square, 0, 1, 1, RECT{0, 0, 0, 0}, BYTE(bDisabled ? 127 : 255));
    }
    pTheme->OnDrawRibbonButtonBorder(pDC, this);
    SetRect(rectSaved);

    const BOOL bEditFocused =
        m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr && CWnd::GetFocus() == m_pWndEdit;
    // The arrow looks hot when the pointer is on it or the focus is in the box. Hovering over the
    // rest counts only without an edit box, where a click anywhere opens the list.
    const BOOL bHotArrow =
        (IsMenuPartHighlighted() || IsFocused() || bEditFocused || (bHotSaved && !m_bHasEditBox)) && !bDisabled;
    if (m_bCalculatorMode && m_imagesCalculator.GetCount() > kCalculatorGlyph)
        m_imagesCalculator.Draw(pDC, rectMenu, kCalculatorGlyph, 1, 1, RECT{0, 0, 0, 0}, BYTE(bDisabled ? 127 : 255));
    else
        pTheme->OnDrawRibbonComboDropButton(pDC, this, rectMenu, bDisabled, IsDroppedDown(), bHotArrow);
    SetHighlighted(bHotSaved);
}

void CZUVIRibbonComboBox::OnLButtonDown(CPoint point)
{
    // Goes straight to the base element, so the button's own click handling does not run.
    CZUVIBaseRibbonElement::OnLButtonDown(point);
    if ((GetMenuRect().PtInRect(point) || !m_bHasEditBox) && !IsDroppedDown())
        DropDownList();
}

BOOL CZUVIRibbonComboBox::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    CZUVIRibbonEdit::FillAccData(pHost, data);
    data.role = ROLE_SYSTEM_COMBOBOX;
    // These assignments replace the state from the base class, so a disabled box reports
    // unavailable and not read-only as well; invisibility is added to whatever was set.
    if (!m_bHasEditBox)
        data.state = STATE_SYSTEM_READONLY;
    if (IsDisabled())
        data.state = STATE_SYSTEM_UNAVAILABLE;
    if (GetRect().IsRectEmpty())
        data.state |= STATE_SYSTEM_INVISIBLE;
    return TRUE;
}

// The copy gets no window from the source: its own is destroyed and made again at the next layout.
// Item data is copied as plain values, so where these are pointers, both combo boxes refer to the
// same objects.
void CZUVIRibbonComboBox::CopyFrom(const CZUVIBaseRibbonElement& s)
{
    CZUVIRibbonEdit::CopyFrom(s);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonComboBox, const_cast<CZUVIBaseRibbonElement*>(&s));
    if (pSrc == nullptr)
        return;
    m_bHasEditBox = pSrc->m_bHasEditBox;
    DestroyCtrl();
    m_items = pSrc->m_items;
    m_data = pSrc->m_data;
    m_itemKeys = pSrc->m_itemKeys;
    m_nCurSel = pSrc->m_nCurSel;
    m_nDropDownHeight = pSrc->m_nDropDownHeight;
    m_bResizeDropDownList = pSrc->m_bResizeDropDownList;
    m_nSortOrder = pSrc->m_nSortOrder;
    m_bCalculatorMode = pSrc->m_bCalculatorMode;
    m_lstCalculatorAdditional.RemoveAll();
    m_lstCalculatorAdditional.AddTail(&pSrc->m_lstCalculatorAdditional);
    m_lstCalculatorExtended.RemoveAll();
    m_lstCalculatorExtended.AddTail(&pSrc->m_lstCalculatorExtended);
    m_strCalculatorFormat = pSrc->m_strCalculatorFormat;
    if (m_bCalculatorMode)
        LoadCalculatorGlyphs();
}

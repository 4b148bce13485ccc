/*
 * Puts a combo box on a toolbar: the combo window stays hidden, OnDraw paints its closed face, and
 * an editable button lays a separate edit window over the text part. Texts and data live in two
 * parallel lists, with a set of the texts for duplicate tests. They outlast the windows, which
 * OnChangeParent rebuilds for a new parent, and are copied into or out of the combo as needed. The
 * edit hands navigation keys to the combo and reports typing to OnControlNotify, which also takes
 * the combo's notifications, updates text and selection, and passes them to the same command's
 * other buttons.
 */
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

// The archive records the class under this name, so renaming it would make saved bars unreadable.
IMPLEMENT_SERIAL(CZUVIToolbarComboBoxButton, CZUVIToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace toolbar_combo_box_button
{
constexpr DWORD kChildVisibleScroll = 0x50200000;
constexpr DWORD kOwnerDrawnList = 0x210;  // owner-draw fixed with strings
constexpr DWORD kEditStyle = 0x50001080;  // child, visible, want-return, automatic horizontal scroll
constexpr int kContextMenuVersion = 0x60410;
constexpr int kPromptMajorVersion = 20;

int DataVersion()
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    // Without a workspace the version is -1, which fails both tests below, so the optional fields
    // are then neither written nor read.
    return pWorkspace != nullptr ? pWorkspace->GetDataVersion() : -1;
}

// Fields that newer data carries are read and written under the same condition, so that a saved bar
// always reads back.
BOOL HasContextMenuId()
{
    return DataVersion() >= kContextMenuVersion;
}

BOOL HasPrompt()
{
    // The shift comes before the comparison, so the high word is what counts: 0x150000 gives 21
    // and passes, 0x14FFFF gives 20 and does not.
    return DataVersion() >> 16 > kPromptMajorVersion;
}

// A text as FindItem compares it: up to its first null, a missing text as an empty one.
std::wstring ItemTextKey(LPCTSTR lpszText)
{
    return lpszText != nullptr ? std::wstring(lpszText) : std::wstring();
}
}  // namespace toolbar_combo_box_button

namespace tcb = toolbar_combo_box_button;

CZUVIToolbarComboBoxButton::CZUVIToolbarComboBoxButton()
{
    Initialize();
}

CZUVIToolbarComboBoxButton::CZUVIToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CZUVIToolbarButton(uiID, iImage)
{
    // Runs first because it sets the default style and width that the arguments then replace. A
    // width of 0 keeps the scaled default; another value is taken in pixels as given.
    Initialize();
    m_dwStyle = dwStyle | tcb::kChildVisibleScroll;
    if (iWidth != 0)
        m_iWidth = iWidth;
}

CZUVIToolbarComboBoxButton::~CZUVIToolbarComboBoxButton()
{
    DestroyWindows();
}

void CZUVIToolbarComboBoxButton::Initialize()
{
    m_dwStyle = DefaultComboStyle;
    m_iWidth = ZUVIGlobalUtils.ScaleForDpi(150);
    m_iSelIndex = -1;
    m_strEdit.Empty();
    m_rectCombo.SetRectEmpty();
    m_rectButton.SetRectEmpty();
    m_nDropDownHeight = 150;
    m_bIsHotEdit = FALSE;
    m_uiMenuResID = 0;
    m_strPrompt.Empty();
    // The colour -1 stands for the theme's light grey text.
    m_clrPrompt = COLORREF(-1);
    m_pFont = nullptr;
    // -1 means no height of its own: AdjustRect then takes the global text height.
    m_nItemHeight = -1;
}

void CZUVIToolbarComboBoxButton::DestroyWindows()
{
    // The edit goes first, since its focus handling still calls into the button and the combo
    // while it closes.
    m_pWndEdit.End();
    m_pWndCombo.End();
}

// --- items ----------------------------------------------------------------------------------------

int CZUVIToolbarComboBoxButton::FindItem(LPCTSTR lpszText) const
{
    // Walks the list and returns the index of the first match, or -1; the comparison is
    // case-sensitive. For a plain yes or no HasItem avoids the walk.
    int i = 0;
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != nullptr; ++i)
        if (m_lstItems.GetNext(pos) == lpszText)
            return i;
    return -1;
}

BOOL CZUVIToolbarComboBoxButton::HasItem(LPCTSTR lpszText) const
{
    // The set answers without walking the list, which holds as long as whoever changes m_lstItems
    // changes m_itemTexts too.
    return m_itemTexts.count(tcb::ItemTextKey(lpszText)) != 0;
}

void CZUVIToolbarComboBoxButton::IndexItemTexts()
{
    m_itemTexts.clear();
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != nullptr;)
        m_itemTexts.insert(tcb::ItemTextKey(m_lstItems.GetNext(pos)));
}

void CZUVIToolbarComboBoxButton::RemoveAllItemLists()
{
    m_lstItems.RemoveAll();
    m_lstItemData.RemoveAll();
    m_itemTexts.clear();
}

int CZUVIToolbarComboBoxButton::CompareItems(const CString& strFirst, const CString& strSecond) const
{
    // An ordinal comparison, so "Z" sorts before "a". AddSortedItem takes its order from here.
    const int n = wcscmp(strFirst, strSecond);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

void CZUVIToolbarComboBoxButton::SetEditText(const CString& strText)
{
    m_strEdit = strText;
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
    {
        CString strShown;
        m_pWndEdit->GetWindowText(strShown);
        // SetWindowText raises EN_CHANGE, which comes back as CBN_EDITCHANGE and sets the text of
        // the command's other buttons, which would then do the same in turn. Leaving an equal text
        // alone ends that round, and keeps the caret where the user is typing.
        if (strShown != strText)
            m_pWndEdit->SetWindowText(strText);
    }
}

INT_PTR CZUVIToolbarComboBoxButton::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData)
{
    if (m_strEdit.IsEmpty())
        SetEditText(lpszItem);
    // A listed text is not added twice. Text and data are appended together, so that an index
    // means the same item in both lists.
    if (!HasItem(lpszItem))
    {
        m_lstItems.AddTail(lpszItem);
        m_lstItemData.AddTail(dwData);
        m_itemTexts.insert(tcb::ItemTextKey(lpszItem));
    }
    if (m_pWndCombo != nullptr)
    {
        int iIndex = m_pWndCombo->FindStringExact(-1, lpszItem);
        if (iIndex == CB_ERR)
            iIndex = m_pWndCombo->AddString(lpszItem);
        m_pWndCombo->SetCurSel(iIndex);
        m_pWndCombo->SetItemData(iIndex, dwData);
        m_pWndCombo->SetEditSel(-1, 0);
    }
    return m_lstItems.GetCount() - 1;
}

INT_PTR CZUVIToolbarComboBoxButton::AddSortedItem(LPCTSTR lpszItem, DWORD_PTR dwData)
{
    if (m_strEdit.IsEmpty())
        SetEditText(lpszItem);
    if (HasItem(lpszItem))
        return m_lstItems.GetCount() - 1;
    m_itemTexts.insert(tcb::ItemTextKey(lpszItem));
    int iIndex = 0;
    POSITION posData = m_lstItemData.GetHeadPosition();
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != nullptr; ++iIndex)
    {
        const POSITION posItem = pos;
        const POSITION posItemData = posData;
        // Inserts before the first item that sorts later: "b" into "a", "c" goes to index 1. The
        // data list is walked in step, so the value lands at the same index.
        if (CompareItems(lpszItem, m_lstItems.GetNext(pos)) < 0)
        {
            m_lstItems.InsertBefore(posItem, lpszItem);
            m_lstItemData.InsertBefore(posItemData, dwData);
            // InsertString puts the text at the given index even in a sorting combo, so window and
            // list keep the same order.
            if (m_pWndCombo != nullptr)
                m_pWndCombo->SetItemData(m_pWndCombo->InsertString(iIndex, lpszItem), dwData);
            return iIndex;
        }
        m_lstItemData.GetNext(posData);
    }
    m_lstItems.AddTail(lpszItem);
    m_lstItemData.AddTail(dwData);
    if (m_pWndCombo != nullptr)
        m_pWndCombo->SetItemData(m_pWndCombo->AddString(lpszItem), dwData);
    return iIndex;
}

LPCTSTR CZUVIToolbarComboBoxButton::GetItemText(int iIndex) const
{
    // -1 asks for the current selection, which the window knows if there is one and m_iSelIndex
    // otherwise. The result points into the list's own string and is good until that item is
    // changed or removed; null means no such item.
    if (iIndex == -1)
        iIndex = m_pWndCombo != nullptr ? m_pWndCombo->GetCurSel() : m_iSelIndex;
    const POSITION pos = iIndex >= 0 ? m_lstItems.FindIndex(iIndex) : nullptr;
    return pos != nullptr ? LPCTSTR(m_lstItems.GetAt(pos)) : nullptr;
}

DWORD_PTR CZUVIToolbarComboBoxButton::GetItemData(int iIndex) const
{
    if (iIndex == -1)
        iIndex = m_pWndCombo != nullptr ? m_pWndCombo->GetCurSel() : m_iSelIndex;
    if (iIndex < 0)
        return 0;
    // With a window its item data is what counts, and the list is a fallback for a button without
    // one. An index out of range gives 0, which cannot be told from a stored 0.
    if (m_pWndCombo != nullptr)
        return iIndex < m_pWndCombo->GetCount() ? m_pWndCombo->GetItemData(iIndex) : 0;
    const POSITION pos = m_lstItemData.FindIndex(iIndex);
    return pos != nullptr ? m_lstItemData.GetAt(pos) : 0;
}

BOOL CZUVIToolbarComboBoxButton::SelectItem(int iIndex, BOOL bNotify)
{
    if (iIndex >= m_lstItems.GetCount())
        return FALSE;
    m_iSelIndex = std::max(iIndex, -1);
    if (m_pWndCombo == nullptr)
    {
        if (m_iSelIndex >= 0)
            m_strEdit = GetItemText(m_iSelIndex);
        return TRUE;
    }
    SetEditText(m_iSelIndex >= 0 ? GetItemText(m_iSelIndex) : L"");
    if (m_pWndCombo->GetCurSel() == m_iSelIndex)
        return TRUE;
    // SetCurSel returns CB_ERR for -1 although it clears the selection as asked, so that case is
    // not a failure.
    if (m_pWndCombo->SetCurSel(m_iSelIndex) == CB_ERR && m_iSelIndex != -1)
        return FALSE;
    // CBN_SELENDOK is handled as if the user had picked the item, which also carries the choice to
    // the other buttons; they are called with bNotify FALSE, so it stops there.
    if (bNotify)
        OnControlNotify(CBN_SELENDOK);
    return TRUE;
}

void CZUVIToolbarComboBoxButton::FillComboFromLists()
{
    POSITION posData = m_lstItemData.GetHeadPosition();
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != nullptr;)
    {
        const int iIndex = m_pWndCombo->AddString(m_lstItems.GetNext(pos));
        m_pWndCombo->SetItemData(iIndex, posData != nullptr ? m_lstItemData.GetNext(posData) : 0);
    }
    m_pWndCombo->SetCurSel(m_iSelIndex);
}

void CZUVIToolbarComboBoxButton::TakeListsFromCombo()
{
    // The lists are replaced by the window's items. This needs a combo, so callers test for one
    // first. The set is rebuilt at the end, since the loop fills the lists directly.
    RemoveAllItemLists();
    for (int i = 0; i < m_pWndCombo->GetCount(); ++i)
    {
        CString strItem;
        m_pWndCombo->GetLBText(i, strItem);
        m_lstItems.AddTail(strItem);
        m_lstItemData.AddTail(m_pWndCombo->GetItemData(i));
    }
    IndexItemTexts();
}

// --- archive and copy -----------------------------------------------------------------------------

void CZUVIToolbarComboBoxButton::Serialize(CArchive& ar)
{
    CZUVIToolbarButton::Serialize(ar);
    if (ar.IsStoring())
    {
        // Items may have been changed in the window itself, so the lists are refreshed from it
        // before they are written.
        if (m_pWndCombo != nullptr)
            TakeListsFromCombo();
        ar << m_iWidth << UINT(m_dwStyle) << m_iSelIndex << m_strEdit << m_nDropDownHeight;
        if (tcb::HasContextMenuId())
            ar << m_uiMenuResID;
        m_lstItems.Serialize(ar);
        // No count is written, since the reader expects one value per text. Values are cut to 32
        // bits, so a 64-bit pointer does not survive saving.
        for (POSITION pos = m_lstItemData.GetHeadPosition(); pos != nullptr;)
            ar << DWORD(m_lstItemData.GetNext(pos));
        if (tcb::HasPrompt())
            ar << m_strPrompt << UINT(m_clrPrompt);
        return;
    }
    UINT uiStyle = 0;
    int iSelIndex = -1;
    // The order must match the storing branch. The selection goes into a local, because SelectItem
    // refuses an index until the items are there.
    ar >> m_iWidth >> uiStyle >> iSelIndex >> m_strEdit >> m_nDropDownHeight;
    m_dwStyle = uiStyle;
    m_rect.right = m_rect.left + m_iWidth;
    if (tcb::HasContextMenuId())
        ar >> m_uiMenuResID;
    // Read apart first: a load that throws midway leaves the texts and their set as they were.
    CStringList items;
    items.Serialize(ar);
    RemoveAllItemLists();
    m_lstItems.AddTail(&items);
    IndexItemTexts();
    // One value per text: the count is the texts', so it is bounded by the bytes they took.
    for (INT_PTR i = 0; i < m_lstItems.GetCount(); ++i)
    {
        DWORD dwData = 0;
        ar >> dwData;
        m_lstItemData.AddTail(dwData);
    }
    if (tcb::HasPrompt())
    {
        UINT uiColor = 0;
        ar >> m_strPrompt >> uiColor;
        m_clrPrompt = uiColor;
    }
    // Both hooks run with texts and data complete, and before the selection is made.
    OnItemTextsCopied();
    OnItemDataCopied();
    SelectItem(iSelIndex, TRUE);
}

void CZUVIToolbarComboBoxButton::CopyFrom(const CZUVIToolbarButton& s)
{
    CZUVIToolbarButton::CopyFrom(s);
    // A source of another class gives its base part and nothing more. The cast removes const for
    // the MFC macro; the source is not changed.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, const_cast<CZUVIToolbarButton*>(&s));
    if (pSrc == nullptr)
        return;
    RemoveAllItemLists();
    m_lstItems.AddTail(const_cast<CStringList*>(&pSrc->m_lstItems));
    m_itemTexts = pSrc->m_itemTexts;
    OnItemTextsCopied();
    for (POSITION pos = pSrc->m_lstItemData.GetHeadPosition(); pos != nullptr;)
        m_lstItemData.AddTail(pSrc->m_lstItemData.GetNext(pos));
    OnItemDataCopied();
    m_dwStyle = pSrc->m_dwStyle;
    m_iWidth = pSrc->m_iWidth;
    m_iSelIndex = pSrc->m_iSelIndex;
    m_nDropDownHeight = pSrc->m_nDropDownHeight;
    m_uiMenuResID = pSrc->m_uiMenuResID;
    std::copy(std::begin(pSrc->m_dwDerivedWords), std::end(pSrc->m_dwDerivedWords), std::begin(m_dwDerivedWords));
    m_strPrompt = pSrc->m_strPrompt;
    m_clrPrompt = pSrc->m_clrPrompt;
    // The pointer is shared and the destructor does not delete it, so the font must outlive both
    // buttons.
    m_pFont = pSrc->m_pFont;
    m_nItemHeight = pSrc->m_nItemHeight;
}

BOOL CZUVIToolbarComboBoxButton::CopyToMenuButton(CZUVIToolbarMenuButton& menuButton) const
{
    menuButton.m_strText = LoadCommandName(m_nID);
    return TRUE;
}

// Calls visit for the other combo box buttons of the same command. Buttons of other classes are
// left out, and so is this one, which has already taken the change.
template <class Visit>
void CZUVIToolbarComboBoxButton::ForOtherCommandButtons(Visit visit)
{
    CObList buttons;
    CZUVIToolBar::FindCommandButtons(m_nID, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, buttons.GetNext(pos));
        if (pOther != nullptr && pOther != this)
            visit(*pOther);
    }
}

void CZUVIToolbarComboBoxButton::SyncWithCommandButtons()
{
    CopyFromCommandButton(RUNTIME_CLASS(CZUVIToolbarComboBoxButton));
}

// --- windows --------------------------------------------------------------------------------------

void CZUVIToolbarComboBoxButton::OnChangeParent(CWnd* pWndParent)
{
    CZUVIToolbarButton::OnChangeParent(pWndParent);
    // A combo already on this parent is kept, and its state with it. Otherwise both windows are
    // built anew, since they are children of the old parent.
    if (m_pWndCombo != nullptr && pWndParent != nullptr && m_pWndCombo->GetParent() == pWndParent)
        return;
    DestroyWindows();
    if (pWndParent == nullptr || pWndParent->GetSafeHwnd() == nullptr)
        return;
    // A disabled child lets mouse input through to its parent, so in customize mode the bar itself
    // gets the clicks.
    const BOOL bDisabled = CZUVIToolBar::IsCustomizeMode() || (m_nStyle & StateDisabled) != 0;
    CRect rect = m_rect;
    rect.DeflateRect(2, 0);
    // For a combo box the height given includes the dropped list, not just the closed box.
    rect.bottom = rect.top + m_nDropDownHeight;
    m_pWndCombo.Take(CreateCombo(pWndParent, rect));
    if (m_pWndCombo == nullptr)
        return;
    m_pWndCombo->SetOwner(pWndParent->GetOwner());
    m_pWndCombo->EnableWindow(!bDisabled);
    if (IsEditable())
    {
        const DWORD dwEditStyle = tcb::kEditStyle | (m_dwStyle & WS_TABSTOP);
        // If creation fails, the button goes on with the combo alone, which is one reason why
        // m_pWndEdit is tested before use.
        m_pWndEdit.Take(CreateEdit(pWndParent, rect, dwEditStyle));
        if (m_pWndEdit != nullptr)
        {
            m_pWndEdit->SetFont(m_pFont != nullptr ? m_pFont : &ZUVIGlobalData.regularFont);
            m_pWndEdit->SetOwner(pWndParent->GetOwner());
            m_pWndEdit->EnableWindow(!bDisabled);
        }
    }
    AdjustRect();
    m_pWndCombo->SetFont(m_pFont != nullptr ? m_pFont : &ZUVIGlobalData.regularFont);
    // A combo that comes with items of its own supplies the lists; an empty one is filled from
    // them.
    if (m_pWndCombo->GetCount() == 0)
        FillComboFromLists();
    else
    {
        TakeListsFromCombo();
        m_iSelIndex = m_pWndCombo->GetCurSel();
    }
    if (m_iSelIndex >= 0 && m_iSelIndex < m_lstItems.GetCount())
    {
        SetEditText(GetItemText(m_iSelIndex));
        m_pWndCombo->SetWindowText(m_strEdit);
    }
}

CZUVIComboBox* CZUVIToolbarComboBoxButton::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    auto* pCombo = new CZUVIComboBox;
    if (!pCombo->Create(m_dwStyle | tcb::kOwnerDrawnList, rect, pWndParent, m_nID))
    {
        delete pCombo;
        return nullptr;
    }
    pCombo->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    return pCombo;
}

CZUVIComboEdit* CZUVIToolbarComboBoxButton::CreateEdit(CWnd* pWndParent, const CRect& rect, DWORD dwEditStyle)
{
    // The edit calls back into this button and must not outlive it, so the destructor has to
    // destroy the windows.
    auto* pEdit = new CZUVIComboEdit(*this);
    if (!pEdit->Create(dwEditStyle, rect, pWndParent, m_nID))
    {
        delete pEdit;
        return nullptr;
    }
    if (!m_strPrompt.IsEmpty())
        pEdit->SetPrompt(m_strPrompt, m_clrPrompt);
    return pEdit;
}

CEdit* CZUVIToolbarComboBoxButton::GetEditCtrl()
{
    return m_pWndEdit;
}

HWND CZUVIToolbarComboBoxButton::GetHwnd()
{
    return m_pWndCombo != nullptr ? m_pWndCombo->GetSafeHwnd() : nullptr;
}

void CZUVIToolbarComboBoxButton::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt)
{
    m_strPrompt = lpszPrompt;
    m_clrPrompt = clrPrompt;
    if (m_pWndEdit != nullptr)
        m_pWndEdit->SetPrompt(m_strPrompt, m_clrPrompt);
}

void CZUVIToolbarComboBoxButton::AdjustRect()
{
    if (m_pWndCombo == nullptr || m_rect.IsRectEmpty() || !m_bHorz)
    {
        // Empty rectangles mark a button that shows no combo; RedrawComboRect then invalidates the
        // whole button.
        m_rectCombo.SetRectEmpty();
        m_rectButton.SetRectEmpty();
        return;
    }
    m_pWndCombo->SetWindowPos(nullptr, m_rect.left + 1, m_rect.top, m_rect.Width() - 2, m_nDropDownHeight,
                              SWP_NOZORDER | SWP_NOACTIVATE);
    m_pWndCombo->SetEditSel(-1, 0);
    // Windows sets the closed height itself, whatever height was asked for, so the real rectangle
    // is read back and turned into the parent's coordinates.
    m_pWndCombo->GetWindowRect(m_rectCombo);
    m_pWndCombo->GetParent()->ScreenToClient(m_rectCombo);
    if (m_pWndEdit != nullptr)
    {
        const int nItemHeight = m_nItemHeight != -1 ? m_nItemHeight : ZUVIGlobalData.textHeight;
        const int nButtonHeight = CZUVIToolBar::GetButtonSize().cy;
        // With an edit the face is at least as high as a bar button: an item height of 16 and a
        // button height of 22 give max(20, 22) = 22.
        m_rectCombo.bottom = m_rectCombo.top + std::max(nItemHeight + 4, nButtonHeight);
    }
    const int nGlyphWidth = ::GetSystemMetrics(SM_CXMENUCHECK);
    m_rectButton = m_rectCombo;
    // Two check-mark widths at the right end form the drop button. In a combo 150 by 22 with a
    // mark of 15 it spans 120 to 150, inset to 122 to 148; the edit then starts at 4 and is 150 -
    // 26 - 8 = 116 wide, ending at 120.
    m_rectButton.left = m_rectButton.right - 2 * nGlyphWidth;
    m_rectButton.DeflateRect(2, 2);
    // The button takes over the combo's real place, width first; the height follows unless a label
    // below needs the rest of m_rect.
    m_rect.left = m_rectCombo.left - 1;
    m_rect.right = m_rectCombo.right + 1;
    if (!m_bTextBelow || m_strText.IsEmpty())
    {
        m_rect.top = m_rectCombo.top;
        m_rect.bottom = m_rectCombo.bottom;
    }
    if (m_pWndEdit != nullptr)
        m_pWndEdit->SetWindowPos(nullptr, m_rectCombo.left + 4, m_rectCombo.top + 3,
                                 m_rectCombo.Width() - m_rectButton.Width() - 8, m_rectCombo.Height() - 6,
                                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIToolbarComboBoxButton::OnMove()
{
    AdjustRect();
}

void CZUVIToolbarComboBoxButton::OnResize(int iSize)
{
    m_iWidth = iSize;
    m_rect.right = m_rect.left + iSize;
    AdjustRect();
}

void CZUVIToolbarComboBoxButton::OnShow(BOOL bShow)
{
    // Even when shown, the combo window itself stays hidden, since OnDraw paints the closed face;
    // the edit appears without taking the focus.
    if (bShow && m_bHorz)
    {
        AdjustRect();
        if (m_pWndCombo != nullptr)
            m_pWndCombo->ShowWindow(SW_HIDE);
        if (m_pWndEdit != nullptr)
            m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
        return;
    }
    if (m_pWndCombo != nullptr)
        m_pWndCombo->ShowWindow(SW_HIDE);
    if (m_pWndEdit != nullptr)
        m_pWndEdit->ShowWindow(SW_HIDE);
}

void CZUVIToolbarComboBoxButton::SetStyle(UINT nStyle)
{
    CZUVIToolbarButton::SetStyle(nStyle);
    const BOOL bEnable = !IsDisabledNow();
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pWndCombo), static_cast<CWnd*>(m_pWndEdit)})
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        {
            pWnd->EnableWindow(bEnable);
            pWnd->Invalidate();
        }
}

void CZUVIToolbarComboBoxButton::EnableWindow(BOOL bEnable)
{
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pWndCombo), static_cast<CWnd*>(m_pWndEdit)})
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
            pWnd->EnableWindow(bEnable);
}

BOOL CZUVIToolbarComboBoxButton::IsWindowVisible()
{
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pWndCombo), static_cast<CWnd*>(m_pWndEdit)})
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && (pWnd->GetStyle() & WS_VISIBLE) != 0)
            return TRUE;
    return FALSE;
}

BOOL CZUVIToolbarComboBoxButton::IsOwnerOf(HWND hWnd)
{
    if (hWnd == nullptr)
        return FALSE;
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pWndCombo), static_cast<CWnd*>(m_pWndEdit)})
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr &&
            (pWnd->GetSafeHwnd() == hWnd || ::IsChild(pWnd->GetSafeHwnd(), hWnd)))
            return TRUE;
    return FALSE;
}

BOOL CZUVIToolbarComboBoxButton::HasFocus() const
{
    // An open list counts as focus wherever the focus really is.
    if (m_pWndCombo != nullptr && m_pWndCombo->GetDroppedState())
        return TRUE;
    HWND hWndFocus = ::GetFocus();
    return const_cast<CZUVIToolbarComboBoxButton*>(this)->IsOwnerOf(hWndFocus);
}

void CZUVIToolbarComboBoxButton::SetOnGlass(BOOL bOnGlass)
{
    CZUVIToolbarButton::SetOnGlass(bOnGlass);
    if (m_pWndEdit != nullptr)
        m_pWndEdit->SetOnGlass(bOnGlass);
}

void CZUVIToolbarComboBoxButton::OnFontChanged()
{
    CFont* pFont = m_pFont != nullptr ? m_pFont : &ZUVIGlobalData.regularFont;
    if (m_pWndEdit != nullptr)
        m_pWndEdit->SetFont(pFont);
    if (m_pWndCombo != nullptr)
        m_pWndCombo->SetFont(pFont);
}

HBRUSH CZUVIToolbarComboBoxButton::OnCtlColor(CDC* pDC, UINT)
{
    COLORREF clrText = 0, clrBackground = 0;
    HBRUSH hBrush = CZUVIVisualManager::GetCurrentManager()->GetToolbarEditColors(this, clrText, clrBackground);
    pDC->SetTextColor(clrText);
    pDC->SetBkColor(clrBackground);
    return hBrush;
}

void CZUVIToolbarComboBoxButton::OnCancelMode()
{
    if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr)
        return;
    // Closed before HasFocus is asked, which would report an open list as focus even if the focus
    // is elsewhere.
    if (m_pWndCombo->GetDroppedState())
        m_pWndCombo->ShowDropDown(FALSE);
    if (HasFocus() && m_pWndParent != nullptr)
        if (CWnd* pFrame = m_pWndParent->GetParentFrame())
            pFrame->SetFocus();
}

void CZUVIToolbarComboBoxButton::SetHot(BOOL bHot)
{
    // The edit calls this on every mouse move, so an unchanged value must not redraw.
    if (m_bIsHotEdit == bHot)
        return;
    m_bIsHotEdit = bHot;
    RedrawComboRect();
}

void CZUVIToolbarComboBoxButton::RedrawComboRect()
{
    if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr)
        m_pWndParent->InvalidateRect(m_rectCombo.IsRectEmpty() ? m_rect : m_rectCombo);
}

// --- measuring and painting -----------------------------------------------------------------------

SIZE CZUVIToolbarComboBoxButton::CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    m_bHorz = bHorz;
    m_sizeText = CSize(0, 0);
    // On a vertical bar there is no combo: the windows are hidden and the button is measured, and
    // later drawn, like an ordinary one.
    if (!IsVisible() || !bHorz)
    {
        for (CWnd* pWnd : {static_cast<CWnd*>(m_pWndCombo), static_cast<CWnd*>(m_pWndEdit)})
            if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
                pWnd->ShowWindow(SW_HIDE);
        return IsVisible() ? CZUVIToolbarButton::CalcSize(pDC, sizeDefault, bHorz) : CSize(0, 0);
    }
    if (m_pWndCombo != nullptr && m_pWndCombo->GetSafeHwnd() != nullptr)
        m_pWndCombo->ShowWindow(SW_HIDE);  // the flat look paints the closed combo itself
    if (m_bTextBelow && !m_strText.IsEmpty())
        m_sizeText = MeasureBelowText(pDC, m_iWidth, sizeDefault.cy);
    int nHeight = sizeDefault.cy;
    if (m_pWndCombo != nullptr && m_pWndCombo->GetSafeHwnd() != nullptr)
    {
        CRect rectCombo;
        m_pWndCombo->GetWindowRect(rectCombo);
        nHeight = rectCombo.Height();
    }
    if (!m_bHiddenByLayout && m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
    {
        m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
        // With m_nItemHeight at -1 and a default of 22 this is max(22, 1), so the default wins; an
        // item height of 24 gives 26.
        nHeight = std::max<int>(sizeDefault.cy, m_nItemHeight + 2);
    }
    return CSize(m_iWidth, nHeight + m_sizeText.cy);
}

void CZUVIToolbarComboBoxButton::DrawComboText(CDC* pDC, BOOL bDisabled)
{
    CRect rectText = m_rectCombo;
    rectText.DeflateRect(2, 2);
    rectText.right = m_rectButton.left;
    const BOOL bPrompt = m_strEdit.IsEmpty();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    COLORREF clrText = pTheme->GetComboBoxTextColor(this, bDisabled);
    if (bPrompt)
        clrText = m_clrPrompt != COLORREF(-1) ? m_clrPrompt : pTheme->GetLightGrayTextColor();
    CZUVIFontSelector font(*pDC, m_pFont != nullptr ? m_pFont : &ZUVIGlobalData.regularFont, clrText, TRUE);
    rectText.left += 2;
    pDC->DrawText(bPrompt ? m_strPrompt : m_strEdit, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CZUVIToolbarComboBoxButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                        BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                        BOOL bGrayDisabledButtons)
{
    if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr || !bHorz)
    {
        CZUVIToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
        return;
    }
    m_bHorz = bHorz;
    const BOOL bDisabled = bCustomizeMode ? !CanBeStored() : (m_nStyle & StateDisabled) != 0;
    const BOOL bHot = m_bIsHotEdit || bHighlight;
    const BOOL bDropped = m_pWndCombo->GetDroppedState();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->OnDrawComboBorder(pDC, m_rectCombo, bDisabled, bDropped, bHot, this);
    CRect rectArea = m_rectCombo;
    rectArea.DeflateRect(2, 2);
    pTheme->OnFillComboBoxItemArea(pDC, rectArea, bHot, bDisabled);
    CRect rectDrop = m_rectButton;
    if (ZUVIGlobalData.IsHighContrastMode())
        rectDrop.DeflateRect(1, 1);
    pTheme->OnDrawComboDropButton(pDC, rectDrop, bDisabled, bDropped, bHot, this);
    // An editable button leaves its text to the edit window lying over the area.
    if (!IsEditable())
        DrawComboText(pDC, bDisabled);
    if (m_bTextBelow && !m_strText.IsEmpty())
    {
        // The label has the strip between the combo's bottom and the button's, which CalcSize
        // added and AdjustRect left in m_rect.
        CRect rectText(m_rect.left, m_rectCombo.bottom, m_rect.right, m_rect.bottom);
        const int nState =
            bHighlight ? FaceHighlighted : ((m_nStyle & StatePressedLook) != 0 ? FacePressed : FaceNormal);
        DrawButtonText(pDC, GetDisplayText(), rectText, TRUE, DT_WORDBREAK | DT_CENTER,
                       pTheme->GetToolbarButtonTextColor(this, nState), nState);
    }
}

// --- input ----------------------------------------------------------------------------------------

BOOL CZUVIToolbarComboBoxButton::OnClick(CWnd*, BOOL)
{
    if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr || !m_bHorz)
        return FALSE;
    if (m_pWndEdit != nullptr)
        m_pWndEdit->SetFocus();
    else
        m_pWndCombo->SetFocus();
    m_pWndCombo->ShowDropDown(TRUE);
    RedrawComboRect();
    return TRUE;
}

BOOL CZUVIToolbarComboBoxButton::OnControlNotify(UINT nNotifyCode)
{
    // 0 is the code HandleKey puts into the Enter command; it is accepted with nothing to update.
    if (nNotifyCode == 0)
        return TRUE;
    RedrawComboRect();
    if (m_pWndCombo == nullptr)
        return FALSE;
    switch (nNotifyCode)
    {
    case CBN_SELCHANGE:
        // This is browsing, not choice: the edit shows the item while m_iSelIndex waits for
        // CBN_SELENDOK. Writing to the edit raises CBN_EDITCHANGE, which updates m_strEdit.
        if (m_pWndEdit != nullptr && m_pWndCombo->GetCurSel() >= 0)
        {
            CString strItem;
            m_pWndCombo->GetLBText(m_pWndCombo->GetCurSel(), strItem);
            m_pWndEdit->SetWindowText(strItem);
        }
        return TRUE;
    case CBN_SETFOCUS:
        // The edit's WM_SETFOCUS reports CBN_SETFOCUS back here, but focusing a window that
        // already has the focus sends nothing more, so the round ends.
        if (m_pWndEdit != nullptr)
            m_pWndEdit->SetFocus();
        return TRUE;
    case CBN_KILLFOCUS:
    case CBN_EDITUPDATE:
        return TRUE;
    case CBN_EDITCHANGE:
    {
        CString strTyped;
        if (m_pWndEdit != nullptr)
            m_pWndEdit->GetWindowText(strTyped);
        // An exact match is tried first, then the first item that begins with the typed text: with
        // "Arial" and "Tahoma", "Ta" has no exact match and selects "Tahoma".
        int iIndex = m_pWndCombo->FindStringExact(m_pWndCombo->GetCurSel(), strTyped);
        if (iIndex == CB_ERR)
            iIndex = m_pWndCombo->FindString(-1, strTyped);
        if (iIndex != CB_ERR)
            m_pWndCombo->SetCurSel(iIndex);
        // Selecting an item replaced the combo's text, so the typed text is put back. m_iSelIndex
        // is left as it was.
        m_pWndCombo->SetWindowText(strTyped);
        m_strEdit = strTyped;
        ForOtherCommandButtons([&](CZUVIToolbarComboBoxButton& other) { other.SetEditText(strTyped); });
        return TRUE;
    }
    case CBN_SELENDOK:
    {
        m_iSelIndex = m_pWndCombo->GetCurSel();
        if (m_iSelIndex < 0)
            return FALSE;
        SetEditText(GetItemText(m_iSelIndex));
        // The other buttons get the index, not the text, so they must hold the same items in the
        // same order; one with too few items refuses it. FALSE keeps them from passing it on
        // again.
        const int iIndex = m_iSelIndex;
        ForOtherCommandButtons(
            [&](CZUVIToolbarComboBoxButton& other)
            {
                other.SelectItem(iIndex, FALSE);
                other.RedrawComboRect();
            });
        if (m_pWndEdit != nullptr)
            m_pWndEdit->SetFocus();
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL CZUVIToolbarComboBoxButton::FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data)
{
    CZUVIToolbarButton::FillAccessibleData(pParent, data);
    constexpr int kRoleDropDownList = 47, kRoleComboBox = 46;
    // The low two bits of the style hold the combo type, and CBS_DROPDOWNLIST has both set, so
    // they are compared as a whole.
    data.role = (m_dwStyle & 0x3) == CBS_DROPDOWNLIST ? kRoleDropDownList : kRoleComboBox;
    data.state = 0x100000 | (HasFocus() ? 0x4 : 0);
    data.defaultAction = L"Open";
    data.value = m_strEdit;
    return TRUE;
}

int CZUVIToolbarComboBoxButton::DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    const int nWidth = CZUVIToolbarButton::DrawInCustomizeList(pDC, rect, bSelected);
    const CRect rectBox = ZUVIDrawCustomizeListBox(pDC, rect, nWidth, 20);
    CRect rectDrop = rectBox;
    rectDrop.left = std::max<int>(rectBox.left, rectBox.right - rectBox.Height());
    rectDrop.DeflateRect(1, 1);
    CZUVIVisualManager::GetCurrentManager()->OnDrawComboDropButton(pDC, rectDrop, FALSE, FALSE, FALSE, this);
    return nWidth;
}

BOOL CZUVIToolbarComboBoxButton::SetupToolTip(CWnd* pWndParent, int nIndex, CZUVIToolTipCtrl* pToolTip,
                                              CString& strTipText)
{
    if (pToolTip == nullptr || !CZUVIToolBar::s_bShowTooltips || !m_bHorz)
        return FALSE;
    // The edit covers the text part and gets the mouse messages there, so the tip must hang on the
    // edit.
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
        return pToolTip->AddTool(m_pWndEdit, strTipText);
    if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr || pWndParent == nullptr)
        return FALSE;
    // The flat combo's window stays hidden: the tool is the button's place on the bar.
    return pToolTip->AddTool(pWndParent, strTipText, m_rect, nIndex + 1);
}

// --- the edit over the combo ----------------------------------------------------------------------

BOOL CZUVIComboEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // EN_CHANGE comes for typing and for SetWindowText alike, so text set by code takes the same
    // path.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
        m_combo.OnControlNotify(CBN_EDITCHANGE);
    return CZUVIEdit::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CZUVIComboEdit::HandleKey(UINT nChar)
{
    CZUVIComboBox* pCombo = m_combo.GetComboBox();
    // Keys with Alt or Ctrl stay with the edit's default handling. TRUE from this method means the
    // key is used up.
    if (pCombo == nullptr || (::GetKeyState(VK_MENU) & 0x8000) != 0 || (::GetKeyState(VK_CONTROL) & 0x8000) != 0)
        return FALSE;
    const BOOL bDropped = pCombo->GetDroppedState();
    switch (nChar)
    {
    case VK_RETURN:
        if (bDropped)
        {
            pCombo->SendMessage(WM_KEYDOWN, nChar, 0);
            return TRUE;
        }
        // The typed text becomes the button's, and the command goes to the bar's owner.
        m_combo.OnControlNotify(CBN_EDITCHANGE);
        if (CWnd* pOwner = pCombo->GetOwner())
            pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(m_combo.m_nID, 0), LPARAM(pCombo->GetSafeHwnd()));
        return TRUE;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
        // While the list is closed these keys stay with the edit, where Home and End move the
        // caret.
        if (!bDropped)
            return FALSE;
        pCombo->SendMessage(WM_KEYDOWN, nChar, 0);
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        if (bDropped)
            pCombo->SendMessage(WM_KEYDOWN, nChar, 0);
        else
            pCombo->ShowDropDown(TRUE);
        return TRUE;
    case VK_TAB:
        pCombo->ShowDropDown(FALSE);
        if (CWnd* pParent = GetParent())
            if (CWnd* pNext = pParent->GetNextDlgTabItem(this))
                pNext->SetFocus();
        return TRUE;
    case VK_ESCAPE:
        pCombo->ShowDropDown(FALSE);
        if (CWnd* pFrame = GetTopLevelFrame())
            pFrame->SetFocus();
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CZUVIComboEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
        if (HandleKey(UINT(wParam)))
            return 0;
        break;
    case WM_CHAR:
        if (wParam == VK_RETURN || wParam == VK_TAB || wParam == VK_ESCAPE)
            return 0;  // handled on the key press; the edit would beep
        break;
    case WM_MOUSEMOVE:
        m_combo.SetHot(TRUE);
        if (!m_bTracked)
        {
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
            // Tracking is one-shot and must be renewed after each WM_MOUSELEAVE. Storing the
            // result lets a failed call be tried again on the next move.
            m_bTracked = ::TrackMouseEvent(&track);
        }
        break;
    case WM_MOUSELEAVE:
        m_bTracked = FALSE;
        // A focused edit stays hot when the mouse leaves; WM_KILLFOCUS ends that.
        if (::GetFocus() != GetSafeHwnd())
            m_combo.SetHot(FALSE);
        break;
    case WM_SETFOCUS:
        m_combo.SetHot(TRUE);
        m_combo.OnControlNotify(CBN_SETFOCUS);
        break;
    case WM_KILLFOCUS:
        m_combo.SetHot(FALSE);
        if (m_combo.GetComboBox() != nullptr)
            m_combo.OnControlNotify(CBN_KILLFOCUS);
        break;
    case WM_CONTEXTMENU:
        if (m_combo.GetContextMenuID() != 0 && GetParent() != nullptr)
        {
            // The casts keep the sign: coordinates are negative on a monitor left of or above the
            // main one, and -1, -1 comes from the keyboard.
            ZUVIShowToolbarEditContextMenu(*this, m_combo.GetContextMenuID(),
                                           CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        // The wheel scrolls the open list although the edit has the focus. With the list closed
        // the message goes to the edit.
        if (m_combo.GetComboBox() != nullptr && m_combo.GetComboBox()->GetDroppedState())
            return m_combo.GetComboBox()->SendMessage(message, wParam, lParam);
        break;
    default:
        break;
    }
    return CZUVIEdit::WindowProc(message, wParam, lParam);
}

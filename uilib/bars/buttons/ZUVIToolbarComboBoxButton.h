#pragma once
// A command bar item that hosts a combo box on a horizontal toolbar. The button keeps the items,
// the selection and the shown text itself, so that they survive while no window exists and are
// pushed into a new window whenever the button gets a parent; buttons of the same command on every
// toolbar are kept in step. The real combo stays hidden and serves only its drop-down list: the
// theme paints the closed combo and an editable one gets a CZUVIComboEdit over its text area.

#include "platform/mfc/MfcCollections.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"

#include <string>
#include <unordered_set>

class CZUVIComboBox;
class CZUVIComboEdit;

class CZUVIToolbarComboBoxButton : public CZUVIToolbarButton
{
    DECLARE_SERIAL(CZUVIToolbarComboBoxButton)
public:
    // Child, visible, vertical scroll bar, no integral height, drop-down list.
    static constexpr DWORD DefaultComboStyle = 0x50200403;

    CZUVIToolbarComboBoxButton();
    // A width of 0 takes the default width.
    CZUVIToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWNLIST, int iWidth = 0);
    ~CZUVIToolbarComboBoxButton() override;

    // The combo's list is open.
    BOOL IsDroppedDown() const { return m_bDroppedDown; }
    void SetDroppedDown(BOOL bSet) { m_bDroppedDown = bSet; }
    // The button stands for a ribbon combo box, whose drop button some themes draw in the ribbon's look.
    BOOL IsRibbonCombo() const { return m_bRibbonCombo; }
    void SetRibbonCombo(BOOL bSet) { m_bRibbonCombo = bSet; }
    // The button stands for a stand-alone combo box control, not a command bar item.
    BOOL IsControlCombo() const { return m_bControlCombo; }
    void SetControlCombo(BOOL bSet) { m_bControlCombo = bSet; }
    // The drop button looks like a push button rather than a combo's button.
    BOOL IsPushLook() const { return m_bPushLook; }
    void SetPushLook(BOOL bSet) { m_bPushLook = bSet; }
    // A ribbon combo whose resting drop button takes the ribbon's alternative face.
    BOOL IsRibbonAlternativeNormal() const { return m_bRibbonAlternativeNormal; }
    void SetRibbonAlternativeNormal(BOOL bSet) { m_bRibbonAlternativeNormal = bSet; }

    void Initialize();

    // --- overrides ---
    void Serialize(CArchive& ar) override;
    void CopyFrom(const CZUVIToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    void OnChangeParent(CWnd* pWndParent) override;
    BOOL CopyToMenuButton(CZUVIToolbarMenuButton& menuButton) const override;
    void OnMove() override;
    void OnResize(int iSize) override;
    HWND GetHwnd() override;
    BOOL IsResizable() const override { return TRUE; }
    BOOL OnControlNotify(UINT nNotifyCode) override;
    void SyncWithCommandButtons() override;
    HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor) override;
    void OnCancelMode() override;
    void OnFontChanged() override;
    void OnShow(BOOL bShow) override;
    void SetStyle(UINT nStyle) override;
    void EnableWindow(BOOL bEnable = TRUE) override;
    BOOL IsWindowVisible() override;
    BOOL IsOwnerOf(HWND hWnd) override;
    BOOL HasFocus() const override;
    BOOL FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data) override;
    void SetOnGlass(BOOL bOnGlass) override;
    int DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    BOOL SetupToolTip(CWnd* pWndParent, int nIndex, CZUVIToolTipCtrl* pToolTip, CString& strTipText) override;

    // --- new virtual operations ---
    virtual INT_PTR AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    virtual INT_PTR AddSortedItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    virtual CZUVIComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect);
    virtual CZUVIComboEdit* CreateEdit(CWnd* pWndParent, const CRect& rect, DWORD dwEditStyle);
    virtual CEdit* GetEditCtrl();
    virtual void OnItemDataCopied() {}
    virtual void OnItemTextsCopied() {}
    virtual int CompareItems(const CString& strFirst, const CString& strSecond) const;
    virtual CString GetAuxText() const { return m_strPrompt; }

    // --- items ---
    int FindItem(LPCTSTR lpszText) const;
    INT_PTR GetCount() const { return m_lstItems.GetCount(); }
    // Index -1: the current selection.
    LPCTSTR GetItemText(int iIndex = -1) const;
    DWORD_PTR GetItemData(int iIndex = -1) const;
    BOOL SelectItem(int iIndex, BOOL bNotify = TRUE);
    int GetCurSel() const { return m_iSelIndex; }
    const CString& GetText() const { return m_strEdit; }
    void SetHot(BOOL bHot);
    void AdjustRect();
    CZUVIComboBox* GetComboBox() const { return m_pWndCombo; }
    DWORD GetComboStyle() const { return m_dwStyle; }
    int GetWidth() const { return m_iWidth; }
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt = COLORREF(-1));
    void SetContextMenuID(UINT uiID) { m_uiMenuResID = uiID; }
    UINT GetContextMenuID() const { return m_uiMenuResID; }
    COLORREF GetPromptColor() const { return m_clrPrompt; }

protected:
    BOOL IsEditable() const { return (m_dwStyle & 0x3) == CBS_DROPDOWN; }
    void DestroyWindows();
    void FillComboFromLists();
    void TakeListsFromCombo();
    // Empties the texts, their data and the set of texts together, so that the set never goes stale.
    void RemoveAllItemLists();
    // Whether FindItem would find the text, without walking the items.
    BOOL HasItem(LPCTSTR lpszText) const;
    // Learns the texts anew after m_lstItems was filled as a whole.
    void IndexItemTexts();
    void SetEditText(const CString& strText);
    // Every other combo-box button of the command.
    template <class Visit>
    void ForOtherCommandButtons(Visit visit);
    void RedrawComboRect();
    void DrawComboText(CDC* pDC, BOOL bDisabled);

    DWORD m_dwStyle = DefaultComboStyle;
    // Made by the overridable CreateCombo and CreateEdit, whose classes may delete them with their
    // windows (the toolbar's window going first).
    CWndEndOwner<CZUVIComboBox> m_pWndCombo;
    CWndEndOwner<CZUVIComboEdit> m_pWndEdit;
    CStringList m_lstItems;
    CList<DWORD_PTR, DWORD_PTR> m_lstItemData;
    // The texts of m_lstItems, so that adding an item among many is not a walk over all of them.
    std::unordered_set<std::wstring> m_itemTexts;
    int m_iWidth = 0;
    int m_iSelIndex = -1;
    CString m_strEdit;
    CRect m_rectCombo;
    CRect m_rectButton;
    int m_nDropDownHeight = 150;
    BOOL m_bIsHotEdit = FALSE;
    UINT m_uiMenuResID = 0;
    DWORD m_dwDerivedWords[3] = {};
    CString m_strPrompt;
    COLORREF m_clrPrompt = COLORREF(-1);
    CFont* m_pFont = nullptr;
    int m_nItemHeight = -1;

private:
    BOOL m_bDroppedDown = FALSE;
    BOOL m_bRibbonCombo = FALSE;
    BOOL m_bControlCombo = FALSE;
    BOOL m_bPushLook = FALSE;
    BOOL m_bRibbonAlternativeNormal = FALSE;
};

// The edit placed over an editable toolbar combo's text area.
class CZUVIComboEdit : public CZUVIEdit
{
public:
    explicit CZUVIComboEdit(CZUVIToolbarComboBoxButton& combo) : m_combo(combo) {}

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // TRUE when the key was handled here.
    BOOL HandleKey(UINT nChar);

    CZUVIToolbarComboBoxButton& m_combo;
    BOOL m_bTracked = FALSE;
};

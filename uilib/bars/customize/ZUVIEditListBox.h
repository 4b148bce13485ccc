/*
 * Combines a caption strip of image buttons with an item view that is edited in place. The base
 * class holds what does not depend on the view: the caption text, the buttons with their key
 * words, and the notification hooks. It declares the item operations as pure virtual, so a view
 * class has to supply storage, selection and editing. The concrete class does so with a list view
 * and an embedded edit control, which SetOwner ties back to its list. The list view is held by
 * pointer and may not exist yet, so code that needs its handle must be ready for null.
 */
#pragma once
// An ordered list of named items edited in place: a caption strip with a title and small image
// buttons (New, Delete, Move Item Up, Move Item Down, or the owner's) above a one-column list view.
// Derived lists give the items meaning through the virtual hooks. The control is usually
// subclassed onto a static placeholder of a dialog.

#include "platform/mfc/MfcControls.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/lists/ZUVIListCtrl.h"

#include <memory>

class CZUVIEditListBase;
class CZUVIEditListBox;

class CZUVIEditListEdit : public CZUVIEdit
{
public:
    // Keeps a plain pointer, so the owner has to outlive this edit or be replaced by another call.
    void SetOwner(CZUVIEditListBase* pOwner, BOOL bIsEditing)
    {
        m_pOwner = pOwner;
        m_bIsEditing = bIsEditing;
    }
    BOOL IsEditing() const { return m_bIsEditing; }

protected:
    void OnBrowse() override;

    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    DECLARE_MESSAGE_MAP()

    BOOL m_bIsEditing = FALSE;
    CZUVIEditListBase* m_pOwner = nullptr;
};

// Cannot be created itself: a derived class must implement every pure virtual item operation as
// well as GetListHwnd, CreateList and AdjustLayout.
class CZUVIEditListBase : public CStatic
{
    DECLARE_DYNAMIC(CZUVIEditListBase)

public:
    // Standard buttons.
    enum : UINT
    {
        // One bit each, so they combine with a bitwise or: New and Delete together are 0x03, all
        // four 0x0F.
        ButtonNew = 0x01,
        ButtonDelete = 0x02,
        ButtonUp = 0x04,
        ButtonDown = 0x08
    };
    // Owner ids of the standard buttons.
    enum : int
    {
        // Not interchangeable with the flags above: Delete is bit 0x02 in a button set, but -12 as
        // an id.
        IdNew = -11,
        IdDelete = -12,
        IdUp = -13,
        IdDown = -14
    };

    CZUVIEditListBase();
    ~CZUVIEditListBase() override;

    BOOL SetStandardButtons(UINT uiBtns = ButtonNew | ButtonDelete | ButtonUp | ButtonDown);
    BOOL AddCaptionButton(UINT uiImageId, LPCTSTR lpszTooltip = nullptr, WORD wKeyAccelerator = 0, BYTE fVirt = 0,
                          UINT uiButtonID = 0, LPCTSTR lpszWindowText = nullptr);
    int GetButtonId(int iButton) const;
    int GetButtonCount() const { return int(m_lstButtons.GetCount()); }
    CZUVIButton* GetButton(int iButton) const;
    void LayoutCaption();
    // Only records the choice; no editor that is already open is touched here.
    void EnableBrowseButton(BOOL bEnable = TRUE) { m_bBrowseButton = bEnable; }
    BOOL IsBrowseButton() const { return m_bBrowseButton; }
    void SetGrayDisabledButtons(BOOL bOn = TRUE) { m_bGrayDisabledButtons = bOn; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

    // --- items ---
    virtual int AddItem(const CString& strText, DWORD_PTR dwData = 0, int iIndex = -1) = 0;
    virtual BOOL RemoveItem(int iIndex) = 0;
    virtual int GetCount() const = 0;
    // Empty rather than pure virtual, so a view class that does not override it keeps its items.
    virtual void RemoveAllItems() {}
    virtual int GetSelItem() const = 0;
    virtual BOOL SelectItem(int iItem) = 0;
    virtual CString GetItemText(int iIndex) const = 0;
    virtual BOOL SetItemText(int iIndex, const CString& strText) = 0;
    virtual DWORD_PTR GetItemData(int iIndex) const = 0;
    virtual void SetItemData(int iIndex, DWORD_PTR dwData) = 0;
    virtual BOOL EditItem(int iIndex) = 0;

    // --- hooks ---
    virtual void OnClickButton(int iButton);
    virtual int OnKey(WORD wKey, BYTE fFlags, UINT nChar);
    virtual void OnEndEditLabel(LPCTSTR lpszLabel);
    // Image indices count from zero, so the default of -1 names no image.
    virtual int GetImageIndex(int /*iIndex*/) const { return -1; }
    virtual void OnSelectionChanged() {}
    virtual BOOL OnBeforeRemoveItem(int /*iItem*/) { return TRUE; }
    // This hook and the rename and move hooks below have empty defaults, so an override need not
    // call the base.
    virtual void OnAfterAddItem(int /*iItem*/) {}
    virtual void OnAfterRenameItem(int /*iItem*/) {}
    virtual void OnAfterMoveItemUp(int /*iItem*/) {}
    virtual void OnAfterMoveItemDown(int /*iItem*/) {}
    virtual void OnItemBrowse() {}
    virtual void AddNewItem();
    virtual HWND GetListHwnd() const = 0;
    virtual void CreateList() = 0;
    virtual void AdjustLayout() = 0;
    virtual void DrawCaption(CDC* pDC);

protected:
    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The key word of every button: accelerator flags in bits 16-23, the key in bits 0-15.
    int FindButtonByKey(WORD wKey, BYTE fFlags) const;
    void MoveSelected(BOOL bUp);
    void Init();
    CFont* GetCaptionFont();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateUnderline(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CList<CZUVIButton*, CZUVIButton*> m_lstButtons;
    // With flags 0x09 (FCONTROL and FVIRTKEY) and VK_DELETE, 0x2E, the word is 0x0009002E.
    CList<DWORD, DWORD> m_lstKeyAccell;
    CMap<int, int, UINT, UINT> m_mapButtonIDs;
    CSize m_sizeButton;
    CRect m_rectCaption;
    UINT m_uiStandardBtns = 0;
    BOOL m_bNewItem = FALSE;
    CFont m_font;
    BOOL m_bBrowseButton = FALSE;
    BOOL m_bGrayDisabledButtons = FALSE;
    CString m_strCaption;
    BOOL m_bDefaultCaption = TRUE;
    // This field and the next have no initialiser, unlike their neighbours, so a constructor has
    // to set both.
    BOOL m_bVisualManagerStyle;
    BOOL m_bShowMnemonics;
};

class CZUVIEditListBox : public CZUVIEditListBase
{
    DECLARE_DYNAMIC(CZUVIEditListBox)

public:
    CZUVIEditListBox();
    ~CZUVIEditListBox() override;

    int AddItem(const CString& strText, DWORD_PTR dwData = 0, int iIndex = -1) override;
    BOOL RemoveItem(int iIndex) override;
    int GetCount() const override;
    void RemoveAllItems() override;
    int GetSelItem() const override;
    BOOL SelectItem(int iItem) override;
    CString GetItemText(int iIndex) const override;
    BOOL SetItemText(int iIndex, const CString& strText) override;
    DWORD_PTR GetItemData(int iIndex) const override;
    void SetItemData(int iIndex, DWORD_PTR dwData) override;
    BOOL EditItem(int iIndex) override;
    // Null until the list view object exists and has a window.
    HWND GetListHwnd() const override { return m_pWndList != nullptr ? m_pWndList->GetSafeHwnd() : nullptr; }
    void CreateList() override;
    void AdjustLayout() override;
    // The control keeps ownership; callers must not delete the result, and must expect null before
    // the list view is created.
    CZUVIListCtrl* GetListCtrl() const { return m_pWndList.get(); }
    CZUVIEditListEdit& GetInPlaceEdit() { return m_wndEdit; }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnListKeyDown(WORD wKey);
    void EnableCaptionButtons(BOOL bEnable);
    // A second click on the selected, focused label opens its editor.
    BOOL OnListMouse(const MSG* pMsg);

    std::unique_ptr<CZUVIListCtrl> m_pWndList;
    // Starts outside the client area, whose coordinates begin at 0.
    CPoint m_ptClick{-1, -1};
    // Declared after the list view, so it is destroyed before it: members go in reverse order.
    CZUVIEditListEdit m_wndEdit;
};

#pragma once
// The grid's filter drop-down: a library popup menu whose items (from a menu, possibly none) sit
// above the value list dialog, and the grid's kind of it, which edits one column's filter record.

#include "platform/mfc/Mfc.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/grid/filter/ZUVIGridFilter.h"
#include "uilib/grid/filter/ZUVIGridFilterPopupMenuBar.h"

#include <memory>
#include <optional>

class CZUVIGridCtrl;
class CZUVIGridFilterListDlg;

class CZUVIBaseFilterPopupMenu : public CZUVIPopupMenu
{
public:
    CZUVIBaseFilterPopupMenu(UINT nCommand, const CStringList& lstValues);
    ~CZUVIBaseFilterPopupMenu() override;

    // Opens at a screen point for the owner, which receives the chosen commands; the popup takes
    // the menu handle and becomes the current library popup menu.
    BOOL Create(CWnd* pOwner, int x, int y, HMENU hMenu);
    CZUVIGridFilterListDlg& GetDialog() { return *m_pDialog; }
    CWnd* GetOwnerWnd() const { return m_pOwner; }
    CZUVIPopupMenuBar* GetMenuBar() override { return &m_wndFilterBar; }

    // The keyboard between the items and the dialog.
    void SelectFirstItem() { SelectItemByKey(VK_HOME); }
    void SelectLastItem() { SelectItemByKey(VK_END); }
    void FocusDialog();

    virtual BOOL IsSelectAll() const = 0;
    virtual void SetSelectAll(BOOL bAll) = 0;
    // A fill of the list is about to ask for every value: what it asks must be read afresh from here.
    virtual void BeginValueChecks() {}
    virtual BOOL IsValueChecked(const CString& strValue) const = 0;
    virtual void AddValue(const CString& strValue) = 0;
    // Posts the command to the target when it has a window.
    virtual void SendCommand(CWnd* pTarget, UINT nCommand);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void UpdateItemArea() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SelectItemByKey(UINT nKey);
    void ReserveDialogArea();
    void FollowUserResize();
    void PlaceDialog();

    CZUVIGridFilterPopupMenuBar m_wndFilterBar;
    std::unique_ptr<CZUVIGridFilterListDlg> m_pDialog;
    CWnd* m_pOwner = nullptr;
    int m_nDialogWidth = 0;
    // The menu size the dialog was last fitted to: a user's resize changes the dialog as much.
    CSize m_sizeFitted{0, 0};
};

class CZUVIGridFilterPopupMenu : public CZUVIBaseFilterPopupMenu
{
public:
    CZUVIGridFilterPopupMenu(UINT nCommand, const CStringList& lstValues, ZUVI_GRID_COLUMN_FILTER& filter,
                             CZUVIGridCtrl* pGrid);

    BOOL IsSelectAll() const override;
    void SetSelectAll(BOOL bAll) override;
    void BeginValueChecks() override;
    BOOL IsValueChecked(const CString& strValue) const override;
    void AddValue(const CString& strValue) override;
    void SendCommand(CWnd* pTarget, UINT nCommand) override;
    CZUVIGridCtrl* GetGrid() const { return m_pGrid; }

private:
    ZUVI_GRID_COLUMN_FILTER& m_filter;
    CZUVIGridCtrl* m_pGrid;
    // The record's values as the last fill began; dropped when the record changes through the popup.
    std::optional<CZUVIGridValueSet> m_checkedValues;
};

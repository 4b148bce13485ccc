#pragma once
// The grid's filter drop-down: a library popup menu that hosts the value list dialog, and the
// grid's kind of it, which edits one column's filter record.

#include "platform/mfc/Mfc.h"
#include "uilib/bars/ZUVIPopupMenu.h"

#include <memory>

class CZUVIGridCtrl;
class CZUVIGridFilterListDlg;
struct ZUVI_GRID_COLUMN_FILTER;

class CZUVIBaseFilterPopupMenu : public CZUVIPopupMenu
{
public:
    CZUVIBaseFilterPopupMenu(UINT nCommand, const CStringList& lstValues);
    ~CZUVIBaseFilterPopupMenu() override;

    // Opens at a screen point for the owner; the popup is the current library popup menu.
    BOOL Create(CWnd* pOwner, int x, int y);
    CZUVIGridFilterListDlg& GetDialog() { return *m_pDialog; }
    CWnd* GetOwnerWnd() const { return m_pOwner; }

    virtual BOOL IsSelectAll() const = 0;
    virtual void SetSelectAll(BOOL bAll) = 0;
    virtual BOOL IsValueChecked(const CString& strValue) const = 0;
    virtual void AddValue(const CString& strValue) = 0;
    // Posts the command to the target when it has a window.
    virtual void SendCommand(CWnd* pTarget, UINT nCommand);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CZUVIGridFilterListDlg> m_pDialog;
    CWnd* m_pOwner = nullptr;
};

class CZUVIGridFilterPopupMenu : public CZUVIBaseFilterPopupMenu
{
public:
    CZUVIGridFilterPopupMenu(UINT nCommand, const CStringList& lstValues, ZUVI_GRID_COLUMN_FILTER& filter,
                             CZUVIGridCtrl* pGrid);

    BOOL IsSelectAll() const override;
    void SetSelectAll(BOOL bAll) override;
    BOOL IsValueChecked(const CString& strValue) const override;
    void AddValue(const CString& strValue) override;
    void SendCommand(CWnd* pTarget, UINT nCommand) override;
    CZUVIGridCtrl* GetGrid() const { return m_pGrid; }

private:
    ZUVI_GRID_COLUMN_FILTER& m_filter;
    CZUVIGridCtrl* m_pGrid;
};

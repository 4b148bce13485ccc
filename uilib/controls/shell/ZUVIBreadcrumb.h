#pragma once
// The breadcrumb (address-bar) control: the path from a root item to the selected item as a row of
// clickable items. The engine does the work; this window class routes the window's messages to it,
// wraps its messages, turns its notices into overridable hooks and adds paths as text and typing a
// path in place.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "uilib/controls/shell/ZUVIBreadcrumbImpl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <memory>

class CZUVIEdit;
class CZUVIToolbarButton;

class CZUVIBreadcrumb : public CEdit
{
    DECLARE_DYNAMIC(CZUVIBreadcrumb)
    friend class CZUVIBreadcrumbImpl;

public:
    // Items are known by handle: the address of the item's record.
    using ItemHandle = const void*;

    CZUVIBreadcrumb();
    ~CZUVIBreadcrumb() override;

    virtual BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_BORDER,
                        DWORD dwExStyle = 0);
    virtual BOOL SelectPathItem(LPCTSTR lpszPath, TCHAR cDelimiter = L'\\');
    virtual CString GetItemPath(HBREADCRUMBITEM hItem, TCHAR cDelimiter = L'\\') const;

    // Drawn in the current theme's colours rather than the system's.
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    // The background colour, -1 for the theme's.
    COLORREF GetBackgroundColor() const;
    COLORREF SetBackgroundColor(COLORREF clrValue);

    CString GetItemText(ItemHandle hItem) const;
    BOOL SetItemText(ItemHandle hItem, const CString& text);

    HBREADCRUMBITEM InsertItem(HBREADCRUMBITEM hParent, LPCTSTR lpszText, int nImage = -1, LPARAM lParam = 0,
                               BOOL bDynamic = FALSE);
    HBREADCRUMBITEM GetRootItem() const;
    HBREADCRUMBITEM GetSelectedItem() const;
    HBREADCRUMBITEM SelectItem(HBREADCRUMBITEM hItem);
    BOOL DeleteItem(HBREADCRUMBITEM hItem);
    int GetSubItemsCount(HBREADCRUMBITEM hItem) const;
    HBREADCRUMBITEM GetSubItem(HBREADCRUMBITEM hItem, int nIndex) const;
    HBREADCRUMBITEM GetItemParent(HBREADCRUMBITEM hItem) const;
    LPARAM GetItemData(HBREADCRUMBITEM hItem) const;
    BOOL GetItemDynamic(HBREADCRUMBITEM hItem) const;
    HIMAGELIST GetImageList() const;
    // The size of the items' images; (0, 0) without an image list.
    CSize GetImageSize() const;
    CString GetSelectedPath(TCHAR cDelimiter = L'\\') const;
    HBREADCRUMBITEM FindChildItem(HBREADCRUMBITEM hParent, LPCTSTR lpszText) const;
    BOOL RefreshItem(HBREADCRUMBITEM hItem);
    BOOL SelectRelativePath(LPCTSTR lpszRelativePath);
    BOOL IsEditing() const { return m_pInplaceEdit != nullptr; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The control itself is a toolbar whose value is the selected item's text.
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;

    // Draws the image of the item behind a command of the open menu (command id = its position
    // plus one) centred in the rectangle; FALSE without images or for a command of no item. The
    // menu's items ask it for their images.
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, const CRect& rectImage);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void OnInitRoot() {}
    virtual BOOL OnKeyDown(UINT, UINT) { return FALSE; }
    virtual void OnReturnKey() {}
    virtual void OnLeftClick(int, int, int, HBREADCRUMBITEM) {}
    virtual void OnRightClick(int, int, int, HBREADCRUMBITEM) {}
    virtual void OnSelectionChanged(HBREADCRUMBITEM) {}
    virtual void OnRequestChildren(HBREADCRUMBITEM) {}
    virtual void BeginEditPath();
    virtual CZUVIEdit* CreateInplaceEdit(const CRect& rect, CWnd* pParent, UINT nID);
    virtual void DeleteInplaceEdit(CZUVIEdit* pEdit);
    virtual BOOL IsInputValid(const CString& strText) { return !strText.IsEmpty(); }
    // May complete the typed path in place (a relative one against the selected item's path).
    virtual BOOL ValidatePath(CString&) { return TRUE; }

    void EndEditPath();
    // The typed text when valid: editing ends and the path is selected; otherwise editing goes on.
    void AcceptTypedPath();

    BOOL m_bVisualManagerStyle;
    std::unique_ptr<CZUVIBreadcrumbImpl> m_pImpl;
    CZUVIEdit* m_pInplaceEdit = nullptr;
    BOOL m_bOnGlass = FALSE;
    HFONT m_hDialogFont = nullptr;
    BOOL m_bCreating = FALSE;
};

#pragma once
// A dialog dropped down like a menu from the control that opened it (an edit's browse button, a
// menu button, a ribbon button): a library popup menu whose items give way to the dialog of a
// run-time class, made from a template that it turns into a child of the menu. The menu places,
// shadows and resizes itself as any menu does; the dialog fills the room below its empty bar, and
// grows and shrinks with the menu. The menu owns the dialog object; the dialog owns its back-pointer
// to the opener.

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include <memory>

class CZUVIClosePopupDialogImpl;
class CZUVIDialog;
class CZUVIEdit;
class CZUVIMenuButton;
class CZUVIRibbonButton;

// The bar of a dialog popup holds no items: it only keeps the menu as wide as the dialog.
class CZUVIDlgPopupMenuBar : public CZUVIPopupMenuBar
{
public:
    CSize CalcContentSize(BOOL bVertical = FALSE) override;
    CSize GetEmptyMenuSize() const override { return CSize(0, 0); }

    void SetDialogWidth(int nWidth) { m_nDialogWidth = nWidth; }

private:
    int m_nDialogWidth = 0;
};

class CZUVIDlgPopupMenu : public CZUVIPopupMenu
{
    DECLARE_DYNAMIC(CZUVIDlgPopupMenu)
public:
    // The class must be creatable and derive from CZUVIDialog.
    CZUVIDlgPopupMenu(CZUVIEdit* pEdit, CRuntimeClass* pDialogClass, UINT nTemplateId);
    CZUVIDlgPopupMenu(CZUVIMenuButton* pButton, CRuntimeClass* pDialogClass, UINT nTemplateId);
    CZUVIDlgPopupMenu(CZUVIRibbonButton* pButton, CRuntimeClass* pDialogClass, UINT nTemplateId);
    ~CZUVIDlgPopupMenu() override;

    // Closes the library popup menu that is open, as a dialog popup does before it opens. FALSE when
    // that took the opener with it (it may live inside that menu): the opener is then not touched.
    static BOOL CloseCurrentMenuFor(CWnd* pOpener);

    // Opens as a menu and gives the dialog the focus, so that it takes typing at once. On failure
    // the object is gone, as with every popup menu.
    BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE) override;

    // Made at once, with its back-pointer, so that the opener can prepare it before the popup
    // opens; null for a class that is not a creatable library dialog.
    CZUVIDialog* GetDialog() const { return m_pDialog.Get(); }
    // Resizable menus grow and shrink the dialog with them; set before Create.
    void SetResizable(BOOL bResizable) { AllowResize(bResizable ? 1 : 0, bResizable ? 1 : 0); }
    // The menu's right edge, not its left, stands at the point given to Create.
    void SetRightAligned(BOOL bRightAligned) { SetRightAlign(bRightAligned); }

    CZUVIPopupMenuBar* GetMenuBar() override { return &m_wndDlgMenuBar; }
    CWnd* GetParentButtonRect(CRect& rect) const override;
    BOOL IsFocusInside() const override;

protected:
    CZUVIDlgPopupMenu(CZUVIEdit* pEdit, std::unique_ptr<CZUVIClosePopupDialogImpl> pBackPointer,
                      CRuntimeClass* pDialogClass, UINT nTemplateId);
    // The empty bar hides; the dialog fills the menu but for its border, shadow and gripper.
    void UpdateItemArea() override;
    BOOL CreateDialogWindow();
    void FitToDialog();
    CZUVIClosePopupDialogImpl* GetBackPointer() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // The edit whose browse button opened the menu hears when the menu loses the activation, so that
    // the press that took it does not open the menu again; null for other openers.
    CZUVIEdit* m_pEdit;
    CZUVIDlgPopupMenuBar m_wndDlgMenuBar;
    // The dialog's class, the application's choice, may delete it with its window.
    CWndEndOwner<CZUVIDialog> m_pDialog;
    UINT m_nTemplateId;
};

#pragma once
// The way back from a dialog shown as a popup to the control that opened it: the dialog closes the
// popup through it on OK or Cancel, tells the control when the popup window is gone, and reads and
// writes the control's text. The opening control creates it; the dialog owns it from then on. The
// control must outlive it (a control that goes away first closes its popup).

#include "platform/mfc/Mfc.h"

class CZUVIEdit;
class CZUVIMenuButton;
class CZUVIRibbonButton;

class CZUVIClosePopupDialogImpl
{
public:
    virtual ~CZUVIClosePopupDialogImpl() = default;

    // A null text leaves the control's text as it is.
    virtual void ClosePopup(LPCTSTR lpszText, BOOL bOK, BOOL bContinueEditing) = 0;
    virtual void OnPopupDestroyed() = 0;
    // The control's rectangle in its own client coordinates, and the control; null without a window.
    virtual CWnd* GetParentRect(RECT* pRect) = 0;
    virtual void GetParentText(CString& text) = 0;
    virtual void SetParentText(const CString& text) = 0;
};

// The back-pointer to a window control: its window text and rectangle.
class CZUVIParentWndPtr : public CZUVIClosePopupDialogImpl
{
public:
    void ClosePopup(LPCTSTR lpszText, BOOL bOK, BOOL bContinueEditing) override;
    CWnd* GetParentRect(RECT* pRect) override;
    void GetParentText(CString& text) override;
    void SetParentText(const CString& text) override;

protected:
    explicit CZUVIParentWndPtr(CWnd* pControl) : m_pControl(pControl) {}
    BOOL HasControlWindow() const { return m_pControl != nullptr && ::IsWindow(m_pControl->GetSafeHwnd()); }
    void RedrawControl();
    // Closes the popup's frame and gives the control its closed look.
    virtual void CloseControlPopup() = 0;

    CWnd* m_pControl;
};

// The back-pointer to an edit whose browse action opened the dialog.
class CZUVIParentEditPtr : public CZUVIParentWndPtr
{
public:
    explicit CZUVIParentEditPtr(CZUVIEdit* pEdit);

    void OnPopupDestroyed() override;

protected:
    void CloseControlPopup() override;
};

// The back-pointer to a menu button that dropped the dialog down in place of a menu.
class CZUVIParentMenuButtonPtr : public CZUVIParentWndPtr
{
public:
    explicit CZUVIParentMenuButtonPtr(CZUVIMenuButton* pButton);

    void OnPopupDestroyed() override;

protected:
    void CloseControlPopup() override;
};

// The back-pointer to a ribbon button: an element without a window of its own, placed in the window
// that hosts it.
class CZUVIParentRibbonButtonPtr : public CZUVIClosePopupDialogImpl
{
public:
    explicit CZUVIParentRibbonButtonPtr(CZUVIRibbonButton* pButton) : m_pButton(pButton) {}

    void ClosePopup(LPCTSTR lpszText, BOOL bOK, BOOL bContinueEditing) override;
    void OnPopupDestroyed() override;
    CWnd* GetParentRect(RECT* pRect) override;
    void GetParentText(CString& text) override;
    void SetParentText(const CString& text) override;

private:
    CZUVIRibbonButton* m_pButton;
};

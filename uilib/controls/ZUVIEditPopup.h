#pragma once
// A popup that an edit's browse button drops down (the calculator, a dialog): a borderless top-level
// window under the edit whose content is one child window. It closes when another window is
// activated and tells the edit when it goes; the window deletes itself.

#include "uilib/bars/ZUVIPopupMenu.h"

class CZUVIEdit;

class CZUVIEditPopup : public CZUVIPopupMenu
{
    DECLARE_DYNAMIC(CZUVIEditPopup)
public:
    explicit CZUVIEditPopup(CZUVIEdit* pEdit);

    // Opens at the screen point (its top-right corner there when right-aligned) and activates it. A
    // locked popup cannot be resized, whatever the resizable option says; the menu handle and the
    // own-message flag have no use here. On failure the object is gone: a popup lives on the heap
    // and ends with its window.
    BOOL Create(CWnd* pParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);

    void SetResizable(BOOL bResizable) { m_bResizable = bResizable; }
    void SetRightAligned(BOOL bRightAligned) { m_bRightAligned = bRightAligned; }

protected:
    // Creates the content as a child of the popup and answers it; null fails the popup.
    virtual CWnd* CreateContent() = 0;

    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CZUVIEdit* m_pEdit;
    CWnd* m_pContent = nullptr;
    BOOL m_bResizable = FALSE;
    BOOL m_bRightAligned = FALSE;
};

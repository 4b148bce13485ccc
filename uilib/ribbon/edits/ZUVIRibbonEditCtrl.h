#pragma once
// The rich-edit window of a ribbon edit. It keeps the element's value in step with what is typed,
// commits it on Enter and focus loss, puts it back on Escape, and completes it from the element's
// items while typing.

#include "platform/mfc/MfcCommonControls.h"

class CZUVIRibbonEdit;

class CZUVIRibbonEditCtrl : public CRichEditCtrl
{
    DECLARE_DYNAMIC(CZUVIRibbonEditCtrl)
public:
    explicit CZUVIRibbonEditCtrl(CZUVIRibbonEdit& edit);

    CZUVIRibbonEdit& GetOwnerRibbonEdit() { return m_edit; }
    BOOL IsHighlighted() const { return m_bIsHighlighted; }
    void SetHighlighted(BOOL bSet) { m_bIsHighlighted = bSet; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The focus loss: commits the text; the new focus window decides how.
    void OnKillFocus(CWnd* pNewWnd);

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnPaint();
    afx_msg BOOL OnChange();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

private:
    // The popup window that shows the element; null on the bar itself.
    CWnd* HostPopup() const;
    BOOL ProcessKey(MSG* pMsg);
    // The element's own open popup, else the library's current popup menu.
    CWnd* OpenPopup() const;
    BOOL ForwardToPopup(UINT nChar, LPARAM lParam);
    BOOL ClosePopup();
    BOOL OnEnter();
    BOOL OnEscape();
    BOOL AutoComplete(UINT nChar);
    void OnMouseMoveOver();
    void PaintPrompt(CDC& dc);

    CZUVIRibbonEdit& m_edit;
    BOOL m_bTracked = FALSE;
    BOOL m_bIsHighlighted = FALSE;
    CString m_strOldText;
};

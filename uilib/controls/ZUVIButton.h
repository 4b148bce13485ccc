#pragma once
// The library's owner-drawn button. So far only the state the themes read while they paint a push
// button: the mouse state, the check state and the default-button flag.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"

class CZUVIButton : public CButton
{
    DECLARE_DYNCREATE(CZUVIButton)
public:
    // With bConsiderFocus, a default button gives way while another push button has the focus.
    virtual BOOL IsDefaultButton(BOOL bConsiderFocus = TRUE);
    // Fills the face in the button's own colour, or in the button face without one.
    virtual void OnFillBackground(CDC* pDC, const CRect& rect);

    // Pushed with the cursor over the button.
    BOOL IsPressed() const { return m_bPushed && m_bHighlighted; }
    BOOL IsPushed() const { return m_bPushed; }
    BOOL IsHighlighted() const { return m_bHighlighted; }
    BOOL IsChecked() const { return m_bChecked; }
    BOOL IsCheckBox() const { return m_bCheckButton; }
    BOOL IsRadioButton() const { return m_bRadioButton; }
    COLORREF GetFaceColor() const { return m_clrFace; }

    void SetPushed(BOOL bPushed) { m_bPushed = bPushed; }
    void SetHighlighted(BOOL bHighlighted) { m_bHighlighted = bHighlighted; }
    void SetChecked(BOOL bChecked) { m_bChecked = bChecked; }
    void SetDefaultButton(BOOL bDefault) { m_bDefaultButton = bDefault; }
    void SetFaceColor(COLORREF clrFace) { m_clrFace = clrFace; }

protected:
    BOOL m_bPushed = FALSE;
    BOOL m_bHighlighted = FALSE;
    BOOL m_bChecked = FALSE;
    BOOL m_bCheckButton = FALSE;
    BOOL m_bRadioButton = FALSE;
    BOOL m_bDefaultButton = FALSE;
    COLORREF m_clrFace = COLORREF(-1);
};

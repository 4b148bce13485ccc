#pragma once
// The library's themed edit. It can show a built-in button at its right (browse, calculator, clear)
// whose pressed and hot state the theme paints.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"

class CZUVIEdit : public CEdit
{
    DECLARE_DYNCREATE(CZUVIEdit)
public:
    CZUVIEdit() = default;

    // On a dialog's glass area the edit draws through 32-bit bitmaps that keep alpha.
    BOOL IsOnGlass() const { return m_bOnGlass; }
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }
    BOOL IsButtonPressed() const { return m_bIsButtonPressed; }
    BOOL IsButtonHighlighted() const { return m_bIsButtonHighlighted; }
    void SetButtonState(BOOL bPressed, BOOL bHighlighted)
    {
        m_bIsButtonPressed = bPressed;
        m_bIsButtonHighlighted = bHighlighted;
    }

protected:
    BOOL m_bOnGlass = FALSE;
    BOOL m_bIsButtonPressed = FALSE;
    BOOL m_bIsButtonHighlighted = FALSE;
};

#pragma once
// One item of a command bar: a toolbar button, a menu-bar item or a popup menu item. A plain object
// (no window) that its bar owns; the theme reads its state bits to paint it.

#include "platform/mfc/Mfc.h"

class CZUVIToolbarButton : public CObject
{
    DECLARE_DYNCREATE(CZUVIToolbarButton)
public:
    // Bits of the style word.
    static constexpr UINT StyleSeparator = 0x1;
    static constexpr UINT StateChecked = 0x10000;
    static constexpr UINT StatePressed = 0x20000;
    static constexpr UINT StateDisabled = 0x40000;
    static constexpr UINT StateIndeterminate = 0x100000;

    CZUVIToolbarButton() = default;
    CZUVIToolbarButton(UINT nID, UINT nStyle) : m_nID(nID), m_nStyle(nStyle) {}

    virtual void SetStyle(UINT nStyle) { m_nStyle = nStyle; }
    // The bar that now holds the button.
    virtual void OnChangeParent(CWnd* pWndParent) { m_pWndParent = pWndParent; }
    // Reserved framework commands and temporary buttons stay out of saved bars and cannot be
    // edited while the user customizes the bars.
    virtual BOOL CanBeStored() const;

    CWnd* GetParentWnd() const { return m_pWndParent; }

    UINT m_nID = 0;
    UINT m_nStyle = 0;
    BOOL m_bTemporary = FALSE;

protected:
    CWnd* m_pWndParent = nullptr;
};

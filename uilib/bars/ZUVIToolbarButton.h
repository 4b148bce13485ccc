#pragma once
// One item of a command bar: a toolbar button, a menu-bar item or a popup menu item. A plain object
// (no window) that its bar owns; the theme reads its state bits to paint it.

#include "platform/mfc/Mfc.h"

class CZUVIToolBarImages;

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
    // Paints the button's image from the strip (prepared for drawing by the caller) in the button's
    // state, centred in the rectangle.
    virtual void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE);

    CWnd* GetParentWnd() const { return m_pWndParent; }
    CRect Rect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    BOOL IsSeparator() const { return (m_nStyle & StyleSeparator) != 0; }
    BOOL IsHiddenByLayout() const { return m_bHiddenByLayout; }
    void SetHiddenByLayout(BOOL bHidden) { m_bHiddenByLayout = bHidden; }
    // The index into the user image set for a user-image button, else into the standard set.
    int GetActiveImage() const { return m_bUserButton ? m_iUserImage : m_iImage; }

    BOOL m_bUserButton = FALSE;
    UINT m_nID = 0;
    UINT m_nStyle = 0;
    BOOL m_bText = FALSE;
    BOOL m_bImage = TRUE;
    BOOL m_bTemporary = FALSE;
    int m_iImage = -1;
    int m_iUserImage = -1;

protected:
    CWnd* m_pWndParent = nullptr;
    CRect m_rect;
    BOOL m_bHiddenByLayout = FALSE;
    BOOL m_bHorz = TRUE;
};

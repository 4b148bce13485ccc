#pragma once
// The windowless base of every item a ribbon shows. It holds the element's rectangle, text and the
// state flags that the theme reads to paint it; the ribbon's layout and input set them.

#include "uilib/core/ZUVIBaseAccessibleObject.h"

class CZUVIRibbonBar;
class CZUVIRibbonCategory;

class CZUVIBaseRibbonElement : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVIBaseRibbonElement)
public:
    // Which of an element's images is meant.
    enum RibbonImageType
    {
        RibbonImageLarge = 0,
        RibbonImageSmall = 1,
    };

    CZUVIBaseRibbonElement() = default;

    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    UINT GetID() const { return m_nID; }
    void SetID(UINT nID) { m_nID = nID; }
    // The window that hosts the element; null when none.
    CWnd* GetParentWnd() const;

    // An element without images measures (0, 0) and draws nothing.
    virtual CSize GetImageSize(RibbonImageType type) const;
    virtual BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage);

    // The tip's title; none while the element's popup is open.
    virtual CString GetToolTipText() const;
    void SetToolTipText(const CString& text) { m_strToolTip = text; }

    // A large image with its text at the right instead of below (popup and application-menu layouts).
    BOOL IsTextRightOfImage() const { return m_bTextRightOfImage; }
    void SetTextRightOfImage(BOOL bSet) { m_bTextRightOfImage = bSet; }
    // Size mode: small image and text.
    BOOL IsIntermediateMode() const { return m_bIntermediateMode; }
    void SetIntermediateMode(BOOL bSet) { m_bIntermediateMode = bSet; }

    virtual BOOL IsHighlighted() const { return m_bIsHighlighted; }
    virtual BOOL IsFocused() const { return m_bIsFocused; }
    virtual BOOL IsPressed() const { return m_bIsPressed; }
    virtual BOOL IsDisabled() const { return m_bIsDisabled; }
    virtual BOOL IsChecked() const { return m_bIsChecked; }
    virtual BOOL IsDroppedDown() const { return m_bIsDroppedDown; }
    void SetHighlighted(BOOL bSet) { m_bIsHighlighted = bSet; }
    void SetFocused(BOOL bSet) { m_bIsFocused = bSet; }
    void SetPressed(BOOL bSet) { m_bIsPressed = bSet; }
    void SetDisabled(BOOL bSet) { m_bIsDisabled = bSet; }
    void SetChecked(BOOL bSet) { m_bIsChecked = bSet; }
    void SetDroppedDown(BOOL bSet) { m_bIsDroppedDown = bSet; }

    // Where the element is shown: in the application menu, in a panel shown as a menu, as a palette icon.
    virtual BOOL IsInMainPanel() const { return m_bInMainPanel; }
    virtual BOOL IsInMenuModePanel() const { return m_bInMenuModePanel; }
    virtual BOOL IsPaletteIcon() const { return m_bPaletteIcon; }
    void SetInMainPanel(BOOL bSet) { m_bInMainPanel = bSet; }
    void SetInMenuModePanel(BOOL bSet) { m_bInMenuModePanel = bSet; }
    void SetPaletteIcon(BOOL bSet) { m_bPaletteIcon = bSet; }

    // The item that a click on the element runs; null when none.
    virtual CZUVIBaseRibbonElement* GetDefaultSubItem() const { return m_pDefaultSubItem; }
    void SetDefaultSubItem(CZUVIBaseRibbonElement* pItem) { m_pDefaultSubItem = pItem; }

    // The element shows its text in the window-text colour under high contrast.
    BOOL HasOwnTextColor() const { return m_bOwnTextColor; }
    void SetOwnTextColor(BOOL bSet) { m_bOwnTextColor = bSet; }

    CZUVIRibbonCategory* GetParentCategory() const { return m_pParentCategory; }
    void SetParentCategory(CZUVIRibbonCategory* pCategory) { m_pParentCategory = pCategory; }
    CZUVIRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }
    void SetParentRibbonBar(CZUVIRibbonBar* pBar) { m_pRibbonBar = pBar; }

    // Draws a text in the element's menu-item look; answers the text's width.
    int DrawMenuItemText(CDC* pDC, CRect rect, const CString& text, UINT nFormat) const;

private:
    CRect m_rect;
    CString m_strText;
    CString m_strToolTip;
    UINT m_nID = 0;
    BOOL m_bTextRightOfImage = FALSE;
    BOOL m_bIntermediateMode = FALSE;
    BOOL m_bIsHighlighted = FALSE;
    BOOL m_bIsFocused = FALSE;
    BOOL m_bIsPressed = FALSE;
    BOOL m_bIsDisabled = FALSE;
    BOOL m_bIsChecked = FALSE;
    BOOL m_bIsDroppedDown = FALSE;
    BOOL m_bInMainPanel = FALSE;
    BOOL m_bInMenuModePanel = FALSE;
    BOOL m_bPaletteIcon = FALSE;
    BOOL m_bOwnTextColor = FALSE;
    CZUVIBaseRibbonElement* m_pDefaultSubItem = nullptr;
    CZUVIRibbonCategory* m_pParentCategory = nullptr;
    CZUVIRibbonBar* m_pRibbonBar = nullptr;
};

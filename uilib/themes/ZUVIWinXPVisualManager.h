#pragma once
// The look of the system's own visual styles. Every drawing override asks for the visual-style handle
// of one system class; while that handle is open it draws the class's part, and while it is closed
// (styles off, classic desktop, the class missing) it draws as the Office XP theme does. The colour
// refresh also pours the style's toolbar and button colours into the library's global colours, so
// controls that read those take the style's colours too.

#include "uilib/themes/ZUVIVisualManagerXP.h"

class CZUVIWinXPVisualManager : public CZUVIVisualManagerXP
{
    DECLARE_DYNCREATE(CZUVIWinXPVisualManager)

public:
    explicit CZUVIWinXPVisualManager(BOOL bTemporary = FALSE);
    ~CZUVIWinXPVisualManager() override;

    BOOL IsWinXPThemeAvailable() override;
    void OnUpdateSystemColors() override;
    BOOL DrawComboDropButtonThemed(CDC* pDC, CRect rect) override;
    BOOL DrawComboBorderThemed(CDC* pDC, CRect rect) override;

    // --- bars, menus and toolbar buttons ---
    void OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect) override;
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    BOOL IsShadowHighlightedImage() override;
    COLORREF GetMenuBkColor() override;
    CSize GetButtonExtraSize() override;
    int GetSubMenuOffset() override;
    BOOL IsPopupMenuParentRedrawn() override;

    // Popup-menu bars fill with the system's menu colour whatever the style.
    virtual BOOL OnFillMenuBackground(CDC* pDC, CRect rect);

    // Menus keep the Office XP drawing while set.
    BOOL m_bOfficeXPStyleMenus = FALSE;
    // The style's normal explorer-bar group colours; kNoColor while the style has none.
    COLORREF m_clrExplorerGroupBack = kNoColor;
    COLORREF m_clrExplorerGroupText = kNoColor;

    // Tab windows keep the Office XP drawing until the theme switch selects this theme.
    static BOOL m_bThemedTabs;
    static BOOL m_bThemedDialogBackground;

private:
    void ReadStyleColors();
    // Writes one colour of the style into its target; a failed read leaves the target as it was.
    void ReadStyleColor(ThemeClass themeClass, int nPart, int nProperty, COLORREF& target);
};

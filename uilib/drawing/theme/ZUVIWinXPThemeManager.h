#pragma once
// The binding to the system's visual-styles library: its entry points are looked up by name so the
// library also runs where UxTheme is missing, and one theme handle per system class is kept open.
// Every drawing operation answers FALSE when its handle is missing so that callers fall back to
// the classic look.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"

#include <windows.h>
#include <uxtheme.h>

class CZUVIButton;
class CZUVIStatusBar;
class CZUVIBaseControlBar;

class CZUVIWinXPThemeManager : public CObject
{
    DECLARE_DYNAMIC(CZUVIWinXPThemeManager)

public:
    // The system theme classes, in the order of the handle fields.
    enum ThemeClass
    {
        ThemeWindow,
        ThemeToolBar,
        ThemeRebar,
        ThemeButton,
        ThemeStatus,
        ThemeComboBox,
        ThemeProgress,
        ThemeHeader,
        ThemeScrollBar,
        ThemeExplorerBar,
        ThemeTreeView,
        ThemeStartPanel,
        ThemeTaskBand,
        ThemeTaskBar,
        ThemeTaskDialog,
        ThemeTextStyle,
        ThemeSpin,
        ThemeTab,
        ThemeToolTip,
        ThemeTrackBar,
        ThemeMenu,
        ThemeNavigation,
        ThemeClassCount
    };

    CZUVIWinXPThemeManager();
    ~CZUVIWinXPThemeManager() override;
    CZUVIWinXPThemeManager(const CZUVIWinXPThemeManager&) = delete;
    CZUVIWinXPThemeManager& operator=(const CZUVIWinXPThemeManager&) = delete;

    virtual BOOL DrawWindowThemeImage(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHot, BOOL bActive);
    virtual BOOL DrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, UINT uiState);
    virtual BOOL DrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rectProgress, int nTotal, int nPos,
                                       COLORREF clrBar, COLORREF clrProgressBarDest, COLORREF clrProgressText,
                                       BOOL bShowText);
    virtual BOOL DrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted);
    virtual BOOL DrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted);
    virtual void FillRebarPane(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rectClient);
    virtual BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled, BOOL bPressed);
    virtual BOOL DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled, BOOL bPressed);
    virtual BOOL DrawProgressBar(CDC* pDC, CRect rect, CRect rectProgress, BOOL bInfinite, BOOL bVertical);
    virtual int GetStandardWindowsTheme();

    void RefreshThemeHandles();
    void CloseThemeHandles();

    HTHEME GetThemeHandle(ThemeClass themeClass) const { return m_hThemes[themeClass]; }
    BOOL IsUxThemeLoaded() const { return m_hUxTheme != nullptr; }

    // With the vector check mark set, check boxes draw their mark as a line instead of the themed glyph.
    int m_nVectorCheckMark = 0;
    double m_dblCheckMarkLineWidth = 1.0;

protected:
    // TRUE when the style drew the part.
    BOOL DrawThemePart(ThemeClass themeClass, CDC* pDC, int nPart, int nState, const CRect& rect);
    // The theme's name test, kept apart so that it can be checked without the system's theme files.
    static int ClassifyStandardTheme(LPCWSTR lpszThemeFile, LPCWSTR lpszColorScheme, BOOL bAccentReadable);

    friend class CZUVIWinXPThemeManagerTestAccess;

    HTHEME m_hThemes[ThemeClassCount] = {};
    HMODULE m_hUxTheme = nullptr;

    HTHEME(WINAPI* m_pfnOpenThemeData)(HWND, LPCWSTR) = nullptr;
    HRESULT(WINAPI* m_pfnCloseThemeData)(HTHEME) = nullptr;
    HRESULT(WINAPI* m_pfnDrawThemeBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*) = nullptr;
    HRESULT(WINAPI* m_pfnGetThemeColor)(HTHEME, int, int, int, COLORREF*) = nullptr;
    COLORREF(WINAPI* m_pfnGetThemeSysColor)(HTHEME, int) = nullptr;
    HRESULT(WINAPI* m_pfnGetCurrentThemeName)(LPWSTR, int, LPWSTR, int, LPWSTR, int) = nullptr;
    HTHEME(WINAPI* m_pfnGetWindowTheme)(HWND) = nullptr;
    HRESULT(WINAPI* m_pfnGetThemePartSize)(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*) = nullptr;
};

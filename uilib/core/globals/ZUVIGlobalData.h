#pragma once
// The one process-wide object that every library class reads for facts about the running system:
// Windows version, colour depth, system colours with brushes and pens made from them, the
// high-contrast state, the library fonts and text metrics, the DPI scale, cursor and icon caches,
// and the system functions that only newer Windows versions have, bound at run time. A wrapper of
// such a function answers a fixed fallback when the function is missing, so callers never test a
// pointer themselves. UI thread only; nothing here is locked.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcWnd.h"

#include <windows.h>
#include <shlwapi.h>  // its PathMatchSpec macro must rename the member the same way everywhere
#include <shobjidl.h>
#include <uxtheme.h>

class CZUVIGlobalData
{
public:
    CZUVIGlobalData();
    ~CZUVIGlobalData();
    CZUVIGlobalData(const CZUVIGlobalData&) = delete;
    CZUVIGlobalData& operator=(const CZUVIGlobalData&) = delete;

    // --- colours and brushes ---
    void RefreshSystemColors();
    // The cached copy of the system colours this object keeps; the live value for any other index.
    COLORREF GetSysColor(int nIndex) const;
    BOOL IsHighContrastMode() const { return isHighContrastBlack || isHighContrastWhite; }

    // --- fonts, DPI scale and metrics ---
    void RebuildFonts();
    // The library's scale factor: the DPI scale while DPI scaling is on, else 1.0.
    double GetUiScale() const { return dpiScalingEnabled ? dpiScale : 1.0; }
    void UpdateTextMetrics();
    BOOL RefreshSystemMetrics();
    void DetectAutoHideTaskbars();
    BOOL SetDpiAware();
    DWORD GetComCtlVersion();
    BOOL QueryNonClientMetrics(NONCLIENTMETRICSW& metrics);
    UINT GetRebarBandInfoSize();

    // --- window classes, cursor and icon caches, parent background ---
    // The name "<prefix>:<instance>:<style>:<cursor>:<brush>" of a class registered on first use;
    // a failed registration throws the framework's resource exception.
    CString RegisterLibraryWindowClass(LPCTSTR lpszPrefix);
    HCURSOR LoadHandCursor();
    HICON GetFallbackIcon(BOOL bLarge);
    HICON GetAlternateFallbackIcon(BOOL bLarge);
    // The cross, wait, I-beam or up-arrow cursor drawn at icon size from the library's SVG images;
    // null for any other id and while those images cannot be loaded.
    HCURSOR LoadScaledCursor(LPCTSTR lpszCursorId);
    // The library's own look of the IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION and IDI_ASTERISK icons
    // at icon size, owned here; null for other ids and while those images cannot be loaded.
    HICON GetStdMessageIcon(LPCTSTR lpszIconId);
    // Asks the parent to paint the background under a child control; TRUE when something did.
    BOOL PaintParentBackground(CWnd* pWnd, CDC* pDC, LPCRECT lpClipRect = nullptr);

    // --- bound system functions ---
    void BindUxTheme();
    void BindUser32();
    void BindDwmApi();
    void BindShlwapi();
    void EnableAccessibilitySupport(BOOL bEnable = TRUE);

    BOOL DwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMargins);
    LRESULT DwmDefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Kept from the first question until the composition-change message says it may differ.
    BOOL DwmIsCompositionEnabled();
    void ForgetComposition() { compositionAnswer = -1; }
    BOOL DwmSetWindowAttribute(HWND hWnd, DWORD dwAttribute, LPCVOID pvAttribute, DWORD cbAttribute);
    BOOL SetNcRenderingPolicy(HWND hWnd, BOOL bEnable);
    BOOL DwmSetIconicThumbnail(HWND hWnd, HBITMAP hBitmap, DWORD dwFlags);
    BOOL DwmSetIconicLivePreviewBitmap(HWND hWnd, HBITMAP hBitmap, POINT* pptClient, DWORD dwFlags);
    BOOL DwmInvalidateIconicBitmaps(HWND hWnd);
    BOOL DwmGetColorizationColor(DWORD* pColor, BOOL* pOpaque);
    BOOL SetLayeredWindowAttributes(HWND hWnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags);
    void UpdateLayeredWindow(HWND hWnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc, POINT* pptSrc,
                             COLORREF crKey, BLENDFUNCTION* pblend, DWORD dwFlags);
    BOOL NotifyWinEvent(DWORD event, HWND hWnd, LONG idObject, LONG idChild);
    void ChangeWindowMessageFilter(UINT message, DWORD dwFlag);
    BOOL GetComboBoxInfo(HWND hWnd, COMBOBOXINFO* pInfo);
    BOOL PrintWindow(HWND hWnd, HDC hDC, UINT nFlags);
    BOOL SetWindowTheme(CWnd* pWnd, LPCWSTR pszSubAppName, LPCWSTR pszSubIdList);
    HBITMAP GetThemeBitmap(HTHEME hTheme, int iPartId, int iStateId, int iPropId, ULONG dwFlags);
    IStream* SHCreateMemStream(const BYTE* pInit, UINT cbInit);
    BOOL PathMatchSpec(LPCWSTR pszFile, LPCWSTR pszSpec);
    BOOL DrawTextOnGlass(HTHEME hTheme, CDC* pDC, int iPartId, int iStateId, const CString& text, CRect rect,
                         DWORD dwFormat, int nGlowSize = 0, COLORREF clrText = COLORREF(-1));
    BOOL DrawIconOnGlass(HTHEME hTheme, CDC* pDC, HICON hIcon, CRect rect);
    BOOL IsBufferedPaintAvailable() const { return pfnBeginBufferedPaint != nullptr && pfnEndBufferedPaint != nullptr; }

    // --- composition and accent colour ---
    BOOL IsAccentColorOnTitleBars();
    COLORREF ReadColorizationColor();
    void LoadAccentColors();
    void ResetAccentColors();
    COLORREF GetCaptionAccentColor(BOOL bActive, BOOL bMaximized);
    COLORREF GetCaptionTextColor(BOOL bActive, BOOL bMaximized, int* pGlowSize = nullptr);
    void HandleSettingChange(LPCTSTR lpszSection);

    // --- taskbar list, COM, resume and clean-up ---
    ITaskbarList3* GetTaskbarList();
    BOOL TaskbarRegisterTab(HWND hWndTab, HWND hWndMDI);
    BOOL TaskbarUnregisterTab(HWND hWndTab);
    BOOL TaskbarSetTabOrder(HWND hWndTab, HWND hWndInsertBefore);
    BOOL TaskbarSetTabActive(HWND hWndTab, HWND hWndMDI, DWORD dwReserved);
    BOOL TaskbarSetThumbnailClip(HWND hWnd, RECT* pClip);
    BOOL TaskbarSetTabProperties(HWND hWndTab, STPFLAG flags);
    void ReleaseTaskbarList();
    BOOL EnsureComInitialized();
    BOOL ReloadSystemBindings();
    // Runs at exit and again from the destructor; the second run finds nothing left to release.
    void CleanUp();
    // Window classes of the library's own windows
    // Registers (once) a class named by the prefix with double clicks, the arrow cursor and the
    // 3-D face background; answers the class name.
    LPCTSTR RegisterWindowClass(LPCTSTR lpszClassNamePrefix);

    // --- fields, read directly by the library's classes ---
    int isChineseUiLocale = 0;
    HBRUSH buttonHighlightSysBrush = nullptr;
    HBRUSH buttonShadowSysBrush = nullptr;
    HBRUSH windowSysBrush = nullptr;
    COLORREF buttonFaceColor = 0;
    COLORREF buttonShadowColor = 0;
    COLORREF buttonHighlightColor = 0;
    COLORREF buttonTextColor = 0;
    COLORREF windowFrameColor = 0;
    COLORREF buttonDarkShadowColor = 0;
    COLORREF buttonLightColor = 0;
    COLORREF grayTextColor = 0;
    COLORREF lightGrayTextColor = 0;
    COLORREF highlightColor = 0;
    COLORREF highlightTextColor = 0;
    COLORREF hotLightColor = 0;
    COLORREF hotLightHoverColor = 0;
    COLORREF barWindowColor = 0;
    COLORREF barFaceColor = 0;
    COLORREF barShadowColor = 0;
    COLORREF barHighlightColor = 0;
    COLORREF barDarkShadowColor = 0;
    COLORREF barLightColor = 0;
    COLORREF barTextColor = 0;
    COLORREF windowColor = 0;
    COLORREF windowTextColor = 0;
    COLORREF captionTextColor = 0;
    COLORREF menuTextColor = 0;
    COLORREF activeCaptionColor = 0;
    COLORREF inactiveCaptionColor = 0;
    COLORREF activeCaptionGradientColor = 0;
    COLORREF inactiveCaptionGradientColor = 0;
    COLORREF inactiveCaptionTextColor = 0;
    COLORREF activeBorderColor = 0;
    COLORREF inactiveBorderColor = 0;

    CBrush buttonFaceBrush;
    CBrush highlightBrush;
    CBrush lightBrush;
    CBrush darkShadowBrush;
    CBrush activeCaptionBrush;
    CBrush inactiveCaptionBrush;
    CBrush windowBrush;
    CBrush barFaceBrush;
    CPen highlightPen;
    CPen barFacePen;
    CPen barShadowPen;

    HCURSOR splitterCursors[2] = {};
    HCURSOR handCursor = nullptr;
    HCURSOR moveCursor = nullptr;
    HCURSOR tabGroupCursors[2] = {};
    HCURSOR calendarCursor = nullptr;
    HCURSOR chartCursor = nullptr;
    HICON alternateFallbackIcons[2] = {};
    HICON fallbackIcons[2] = {};
    HICON colorButtonIcon = nullptr;
    HICON applicationIcon = nullptr;
    HCURSOR scaledStandardCursors[4] = {};
    HICON stdMessageIcons[4] = {};
    int smallIconSize[2] = {};
    int largeIconSize[2] = {};

    CFont regularFont;
    CFont largeFont;
    CFont bigLightFont;
    CFont tooltipFont;
    CFont boldFont;
    CFont guiBoldFont;
    CFont underlineFont;
    CFont guiUnderlineFont;
    CFont verticalFont;
    CFont verticalFont90;
    CFont smallFont;
    CFont mediumLargeFont;
    CFont mediumLargeBoldFont;
    CFont markerFont;
    CFont symbolFont;
    // The stock GUI font's description, refreshed with the fonts above: hosted controls without a
    // text format of their own take it.
    LOGFONTW defaultGuiLogFont{};

    int isWinNT4 = 0;
    int isWin9x = 0;
    int isWin2000OrLater = 0;
    int isWinXPOrLater = 0;
    int isVistaOrLater = 0;
    int isWin7OrLater = 0;
    int isWin8OrLater = 0;
    int isWin10OrLater = 0;
    int bitsPerPixel = 0;
    int isRemoteSession = 0;
    int hasLayeredWindows = 0;
    int dockingOptions[3] = {14, 4, 50};  // read by the docking code
    int tooltipMaxWidth = -1;
    int isHighContrastBlack = 0;
    int isHighContrastWhite = 0;
    int allowAlphaImageSets = 1;      // with more than 15 bits per pixel: the built-in images with alpha
    int themeCommandsRegistered = 0;  // set by the application when it registers its theme commands
    int newWindowOption = 0;          // default of an option of new library windows
    int useDialogFont = 0;            // the global utilities take the dialog font
    RECT workArea{};
    int menuAnimation = 0;
    int animationsEnabled = 1;  // the library's animation switch
    int menuFade = 0;
    int isRtlLayout = 0;
    int disableTabletPressAndHold = 1;  // library windows ask the pen not to turn press-and-hold into a right click
    int accessibilityEnabled = 0;
    int controlsFollowTheme = 0;  // copied by every new themed control; dialogs switch theirs on by message
    int refreshingMetrics = 0;
    int showKeyboardCues = 0;
    int keyboardCues = 0;
    int ribbonOptions[2] = {1, 1};  // the second: ribbon elements trim the texts they are given
    int isModernWindows = 0;
    int themedScrollBarMask = 0;
    int frameOptions[4] = {1, 0, 0, 1};  // read by frames, dialogs and floating frames
    int comInitModel = -1;

    int textHeight = 0;
    int verticalTextHeight = 0;
    int largeTextHeight = 0;
    int largeTextWidth = 0;
    int textMargin = 0;
    int verticalTextMargin = 0;
    int textWidth = 0;
    int verticalTextWidth = 0;
    double dpiScale = 1.0;
    int dpiScalingEnabled = 1;

    HMODULE uxThemeModule = nullptr;
    HMODULE user32Module = nullptr;
    HMODULE dwmApiModule = nullptr;
    HMODULE shlwapiModule = nullptr;

    BOOL(WINAPI* pfnSetLayeredWindowAttributes)(HWND, COLORREF, BYTE, DWORD) = nullptr;
    BOOL(WINAPI* pfnUpdateLayeredWindow)
    (HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD) = nullptr;
    void(WINAPI* pfnNotifyWinEvent)(DWORD, HWND, LONG, LONG) = nullptr;
    HRESULT(WINAPI* pfnDrawThemeParentBackground)(HWND, HDC, const RECT*) = nullptr;
    HRESULT(WINAPI* pfnDrawThemeTextEx)(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, LPRECT, const DTTOPTS*) = nullptr;
    HRESULT(WINAPI* pfnDrawThemeIcon)(HTHEME, HDC, int, int, LPCRECT, HIMAGELIST, int) = nullptr;
    HPAINTBUFFER(WINAPI* pfnBeginBufferedPaint)(HDC, const RECT*, BP_BUFFERFORMAT, BP_PAINTPARAMS*, HDC*) = nullptr;
    HRESULT(WINAPI* pfnBufferedPaintSetAlpha)(HPAINTBUFFER, const RECT*, BYTE) = nullptr;
    HRESULT(WINAPI* pfnEndBufferedPaint)(HPAINTBUFFER, BOOL) = nullptr;
    HRESULT(WINAPI* pfnDwmExtendFrameIntoClientArea)(HWND, const MARGINS*) = nullptr;
    BOOL(WINAPI* pfnDwmDefWindowProc)(HWND, UINT, WPARAM, LPARAM, LRESULT*) = nullptr;
    HRESULT(WINAPI* pfnDwmIsCompositionEnabled)(BOOL*) = nullptr;
    HRESULT(WINAPI* pfnDwmGetWindowAttribute)(HWND, DWORD, PVOID, DWORD) = nullptr;
    HRESULT(WINAPI* pfnDwmSetWindowAttribute)(HWND, DWORD, LPCVOID, DWORD) = nullptr;
    HRESULT(WINAPI* pfnDwmSetIconicThumbnail)(HWND, HBITMAP, DWORD) = nullptr;
    HRESULT(WINAPI* pfnDwmSetIconicLivePreviewBitmap)(HWND, HBITMAP, POINT*, DWORD) = nullptr;
    HRESULT(WINAPI* pfnDwmInvalidateIconicBitmaps)(HWND) = nullptr;
    HRESULT(WINAPI* pfnDwmGetColorizationColor)(DWORD*, BOOL*) = nullptr;
    BOOL(WINAPI* pfnChangeWindowMessageFilter)(UINT, DWORD) = nullptr;
    HRESULT(WINAPI* pfnSetWindowTheme)(HWND, LPCWSTR, LPCWSTR) = nullptr;
    HRESULT(WINAPI* pfnGetThemeBitmap)(HTHEME, int, int, int, ULONG, HBITMAP*) = nullptr;
    BOOL(WINAPI* pfnGetComboBoxInfo)(HWND, COMBOBOXINFO*) = nullptr;
    BOOL(WINAPI* pfnPrintWindow)(HWND, HDC, UINT) = nullptr;
    IStream*(WINAPI* pfnSHCreateMemStream)(const BYTE*, UINT) = nullptr;
    BOOL(WINAPI* pfnPathMatchSpecA)(LPCSTR, LPCSTR) = nullptr;
    BOOL(WINAPI* pfnPathMatchSpecW)(LPCWSTR, LPCWSTR) = nullptr;

    DWORD comCtlVersion = DWORD(-1);
    int autoHideTaskbarEdges = 0;
    int autoHideTaskbarsChecked = 0;
    ITaskbarList3* taskbarList = nullptr;
    int comInitialized = 0;
    COLORREF accentTextColor = COLORREF(-1);
    COLORREF accentColor = COLORREF(-1);
    int accentLoaded = 0;

private:
    void ReadVersion();
    void ReadHighContrast();
    void ReadSystemColors();
    void RebuildBrushesAndPens();
    void RebuildLightBrush();
    void ReadIsChineseUiLocale();
    void FreeBoundModules();
    void LoadScaledCursorImages();

    int compositionAnswer = -1;  // -1 until asked
};

// The library's one global data object.
extern CZUVIGlobalData ZUVIGlobalData;

// Face names of the library fonts, built before the global data that uses them.
extern const CString ZUVIFaceSegoeUI;
extern const CString ZUVIFaceTahoma;
extern const CString ZUVIFaceMSSansSerif;
extern const CString ZUVIFaceSegoeUILight;
extern const CString ZUVIFaceMarlett;
extern const CString ZUVIFaceWingdings;
extern const CString ZUVIFaceArial;

BOOL ZUVIExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMargins);
// Command ids of the framework's own ranges (recent files, windows, system commands, reserved).
BOOL ZUVIIsStandardCommandId(UINT nID);
// The nearest frame window above a window (a floating mini frame leads to its owner); with
// bStopAtTopLevel a top-level window on the way ends the search with null.
CFrameWnd* ZUVIFindParentFrameWnd(const CWnd* pWnd, BOOL bStopAtTopLevel = FALSE);
// The command id the library application keeps for the library; 0 in any other application.
UINT ZUVIGetAppReservedCommandId();
BOOL ZUVIFontFaceMatches(LPCTSTR lpszFace);
void ZUVICleanUpLibrary();

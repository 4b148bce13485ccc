/*
 * Caches the system's colours, brushes, pens, fonts, icon sizes, work area and user interface
 * settings in one process-wide object. The constructor reads the Windows version first, because
 * the later steps branch on it; after that, colours come before the brushes and pens made from
 * them, and fonts before the text sizes measured with them. The rebuild methods delete the old GDI
 * objects and create new ones in the same members, so they can be run again, as SetDpiAware does
 * once the process sees the real screen resolution. Handles taken from those members earlier are
 * invalid after a rebuild.
 */
#include "uilib/core/globals/ZUVIGlobalData.h"

#include "platform/border/CallBorder.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Built in this order before the global data: its constructor rebuilds the fonts, which uses the
// face names and may send the scale message.
CZUVIGlobalUtils ZUVIGlobalUtils;
CZUVIGestureManager ZUVIGestureManager;
// The system returns the same id for the same string throughout a session, so separate modules
// that register this name agree on the message.
UINT RUVO_ONSETRIBBONIMAGESCALE = ::RegisterWindowMessageW(L"RUVO_ONSETRIBBONIMAGESCALE");
UINT RUVO_ONERASECHILDCONTROLBACKGROUND = ::RegisterWindowMessageW(L"RUVO_ONERASECHILDCONTROLBACKGROUND");
const CString ZUVIFaceTahoma(L"Tahoma");
const CString ZUVIFaceSegoeUI(L"Segoe UI");
const CString ZUVIFaceMSSansSerif(L"MS Sans Serif");
const CString ZUVIFaceArial(L"Arial");
const CString ZUVIFaceMarlett(L"Marlett");
const CString ZUVIFaceSegoeUILight(L"Segoe UI Light");
const CString ZUVIFaceWingdings(L"Wingdings");

CZUVIGlobalData ZUVIGlobalData;

namespace
{
// A screen device context for the length of a scope.
class ScreenDC
{
public:
    ScreenDC() : m_hdc(::GetDC(nullptr)) {}
    ~ScreenDC() { ::ReleaseDC(nullptr, m_hdc); }
    // A copy would release the same device context a second time.
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    operator HDC() const { return m_hdc; }

private:
    HDC m_hdc;
};

// (|regular| + add) × multiplier / divisor in double precision, truncated toward zero, with the
// regular height's sign.
LONG ScaledHeight(LONG regular, double add, double multiplier, double divisor = 1)
{
    // With a regular height of -12, adding 2 gives -14, and adding 1 before taking two thirds
    // gives 8.67, truncated to -8.
    const double magnitude = (std::abs(regular) + add) * multiplier / divisor;
    return LONG(regular < 0 ? -magnitude : magnitude);
}

void CreateFont(CFont& font, const LOGFONTW& logFont)
{
    // Expects an empty font object, which is why RebuildFonts deletes all its fonts before
    // creating the first.
    font.CreateFontIndirect(&logFont);
}

struct FaceSearch
{
    // The face is the input and found the output; the structure travels through the enumeration's
    // LPARAM.
    LPCTSTR face;
    BOOL found;
};

int CALLBACK FindFace(const LOGFONTW* logFont, const TEXTMETRICW*, DWORD, LPARAM lParam)
{
    return CallBorder(0,
                      [&]
                      {
                          auto search = reinterpret_cast<FaceSearch*>(lParam);
                          // The comparison ignores case. Returning 1 asks for the next family, and
                          // 0 ends the enumeration at the first match.
                          if (::lstrcmpiW(logFont->lfFaceName, search->face) != 0)
                              return 1;
                          search->found = TRUE;
                          return 0;
                      });
}

BOOL CALLBACK WidenWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    return CallBorder(FALSE,
                      [&]
                      {
                          MONITORINFO info{sizeof info};
                          if (::GetMonitorInfoW(monitor, &info))
                          {
                              auto area = reinterpret_cast<RECT*>(data);
                              // Grows the rectangle to enclose this monitor's work area:
                              // (0,0,1920,1040) joined with a left-hand monitor at
                              // (-1280,0,0,1024) becomes (-1280,0,1920,1040). The result is a
                              // bounding box, so it may cover spots that no monitor shows. A
                              // monitor whose data can't be read is passed over.
                              area->left = std::min(area->left, info.rcWork.left);
                              area->top = std::min(area->top, info.rcWork.top);
                              area->right = std::max(area->right, info.rcWork.right);
                              area->bottom = std::max(area->bottom, info.rcWork.bottom);
                          }
                          return TRUE;
                      });
}
}  // namespace

CZUVIGlobalData::CZUVIGlobalData()
{
    // Must stay first: the flags set here decide the remote session query, the locale test, the
    // high contrast test and the menu settings.
    ReadVersion();
    isRemoteSession = isWin2000OrLater ? ::GetSystemMetrics(SM_REMOTESESSION) : 0;
    isModernWindows = !(isWin9x || isWinNT4);
    themedScrollBarMask = isVistaOrLater ? 0xFFFF : 0;

    RefreshSystemColors();
    BindUxTheme();
    BindUser32();
    BindDwmApi();
    BindShlwapi();

    // RebuildFonts reads this flag to choose the font face, so it has to be set before.
    ReadIsChineseUiLocale();
    RebuildFonts();
    RefreshSystemMetrics();
    EnableAccessibilitySupport(TRUE);
}

CZUVIGlobalData::~CZUVIGlobalData()
{
    CleanUp();
}

void CZUVIGlobalData::ReadVersion()
{
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExW(&version);
#pragma GCC diagnostic pop
    const DWORD platform = version.dwPlatformId, major = version.dwMajorVersion, minor = version.dwMinorVersion;
    isWinNT4 = platform == VER_PLATFORM_WIN32_NT && major < 5;
    isWin9x = platform == VER_PLATFORM_WIN32_WINDOWS;
    // Accepts major version 5 and up, and 4.x with a nonzero minor such as 4.10, but not 4.0 or
    // any NT 4.
    hasLayeredWindows = (major > 4 || (major == 4 && minor != 0)) && !isWinNT4;
    isWin2000OrLater = major >= 5 && platform == VER_PLATFORM_WIN32_NT;
    isWinXPOrLater = major > 5 || (major == 5 && minor >= 1);
    isVistaOrLater = major >= 6;
    isWin7OrLater = major > 6 || (major == 6 && minor >= 1);
    isWin8OrLater = major > 6 || (major == 6 && minor >= 2);

    // Without a manifest GetVersionEx stops at 6.2; only the kernel's own answer shows Windows 10.
    if (!isWin8OrLater)
        return;
    // The library is already loaded in every process, so this only adds a reference, which
    // FreeLibrary gives back.
    if (HMODULE ntdll = ::LoadLibraryW(L"ntdll.DLL"))
    {
        using RtlGetVersionProc = LONG(WINAPI*)(OSVERSIONINFOW*);
        auto rtlGetVersion = reinterpret_cast<RtlGetVersionProc>(::GetProcAddress(ntdll, "RtlGetVersion"));
        OSVERSIONINFOW real{};
        real.dwOSVersionInfoSize = sizeof real;
        // RtlGetVersion reports success as 0. If it is absent or fails, the Windows 10 flag keeps
        // the value it had.
        if (rtlGetVersion != nullptr && rtlGetVersion(&real) == 0)
            isWin10OrLater = real.dwMajorVersion >= 10;
        ::FreeLibrary(ntdll);
    }
}

void CZUVIGlobalData::ReadIsChineseUiLocale()
{
    const LCID locale = ::GetSystemDefaultLCID();
    // When this is set, RebuildFonts keeps the menu font's own face and height. The test uses the
    // system's default locale, not the user's, and fails on systems before Vista.
    isChineseUiLocale =
        isVistaOrLater && (locale == 1028 || locale == 2052 || locale == 3076 || locale == 4100 || locale == 5124);
}

// --- colours ---------------------------------------------------------------------------------------

namespace
{
int Luminance(COLORREF clr)
{
    // The weights add up to 1000, so the result stays within 0 to 255: white gives 255 and pure
    // blue 29.
    return (GetRValue(clr) * 299 + GetGValue(clr) * 587 + GetBValue(clr) * 114) / 1000;
}

// Some colour schemes (Wine's among them) leave the hot-tracking colour a pale grey, paler than
// disabled text and too near the window's colour to read: links take the classic blue there.
COLORREF ReadableLinkColor(COLORREF clrHotLight, COLORREF clrWindow)
{
    // On a white window (255), a hot-track colour of RGB(0,102,204) has luminance 83 and is kept,
    // while a grey of 200 is only 55 away and is replaced by blue.
    return std::abs(Luminance(clrHotLight) - Luminance(clrWindow)) >= 96 ? clrHotLight : RGB(0, 0, 255);
}
}  // namespace

void CZUVIGlobalData::RefreshSystemColors()
{
    // The order matters: the high contrast flags and the colour depth feed ReadSystemColors, and
    // the brushes and pens are made from the colours it stores.
    ReadHighContrast();
    {
        ScreenDC screen;
        bitsPerPixel = ::GetDeviceCaps(screen, BITSPIXEL);
    }
    ReadSystemColors();
    RebuildBrushesAndPens();
    RebuildLightBrush();
}

void CZUVIGlobalData::ReadHighContrast()
{
    if (isWin10OrLater)
    {
        // Both flags are cleared first because the query below sets at most one of them, and none
        // when high contrast is off.
        isHighContrastBlack = isHighContrastWhite = 0;
        HIGHCONTRASTW highContrast{sizeof highContrast};
        if (::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0))
        {
            if (highContrast.dwFlags & HCF_HIGHCONTRASTON)
            {
                // The window colour alone sorts a high contrast theme into the black or white
                // kind, so customised themes land in one of the two as well.
                if (CZUVIDrawManager::IsLightColor(::GetSysColor(COLOR_WINDOW)))
                    isHighContrastWhite = 1;
                else
                    isHighContrastBlack = 1;
            }
            return;
        }
    }
    // Reached on systems before Windows 10, or when the query fails. The scheme is recognised by
    // its colours: white light edges on a black face, or black dark shadows on a white face.
    isHighContrastBlack = ::GetSysColor(COLOR_3DLIGHT) == RGB(255, 255, 255) && ::GetSysColor(COLOR_BTNFACE) == 0;
    isHighContrastWhite = ::GetSysColor(COLOR_3DDKSHADOW) == 0 && ::GetSysColor(COLOR_BTNFACE) == RGB(255, 255, 255);
}

void CZUVIGlobalData::ReadSystemColors()
{
    // Bar and button colours get the same values here but live in separate fields; GetSysColor
    // below answers from the button fields. Each refresh puts the bar colours back to the
    // system's.
    barFaceColor = buttonFaceColor = ::GetSysColor(COLOR_BTNFACE);
    barShadowColor = buttonShadowColor = ::GetSysColor(COLOR_BTNSHADOW);
    barDarkShadowColor = buttonDarkShadowColor = ::GetSysColor(COLOR_3DDKSHADOW);
    barLightColor = buttonLightColor = ::GetSysColor(COLOR_3DLIGHT);
    barHighlightColor = buttonHighlightColor = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    barTextColor = buttonTextColor = ::GetSysColor(COLOR_BTNTEXT);
    barWindowColor = windowColor = ::GetSysColor(COLOR_WINDOW);
    windowFrameColor = ::GetSysColor(COLOR_WINDOWFRAME);
    grayTextColor = ::GetSysColor(COLOR_GRAYTEXT);
    highlightColor = ::GetSysColor(COLOR_HIGHLIGHT);
    highlightTextColor = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    windowTextColor = ::GetSysColor(COLOR_WINDOWTEXT);
    captionTextColor = ::GetSysColor(COLOR_CAPTIONTEXT);
    menuTextColor = ::GetSysColor(COLOR_MENUTEXT);
    activeCaptionColor = ::GetSysColor(COLOR_ACTIVECAPTION);
    inactiveCaptionColor = ::GetSysColor(COLOR_INACTIVECAPTION);
    inactiveCaptionTextColor = ::GetSysColor(COLOR_INACTIVECAPTIONTEXT);
    activeBorderColor = ::GetSysColor(COLOR_ACTIVEBORDER);
    inactiveBorderColor = ::GetSysColor(COLOR_INACTIVEBORDER);

    // At 256 colours or fewer, a computed shade may have no match in the palette, so the system's
    // grey text colour is used.
    lightGrayTextColor =
        bitsPerPixel > 8 ? CZUVIDrawManager::ColorMakeLighter(windowTextColor, .45, FALSE) : grayTextColor;

    const bool oldWindows = isWin9x || isWinNT4;
    // Windows 95 and NT 4 have no gradient caption colours; repeating the plain colour makes the
    // gradient come out flat.
    activeCaptionGradientColor = oldWindows ? activeCaptionColor : ::GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    inactiveCaptionGradientColor = oldWindows ? inactiveCaptionColor : ::GetSysColor(COLOR_GRADIENTINACTIVECAPTION);

    if (isHighContrastBlack)
        hotLightColor = hotLightHoverColor = windowTextColor;
    else if (isWin2000OrLater)
    {
        hotLightColor = ReadableLinkColor(::GetSysColor(COLOR_HOTLIGHT), windowColor);
        double hue, saturation, lightness;
        CZUVIDrawManager::RGBToHSL(hotLightColor, &hue, &saturation, &lightness);
        // The hover colour keeps the link's hue but has lightness and saturation cut to 84
        // percent, so a lightness of .5 becomes .42.
        hotLightHoverColor = CZUVIDrawManager::HSLToRGB(hue, lightness * .84, saturation * .84);
    }
    else
    {
        hotLightColor = RGB(0, 0, 255);
        hotLightHoverColor = RGB(255, 0, 255);
    }

    // These brushes belong to the system and must not be deleted, unlike the brush members that
    // RebuildBrushesAndPens makes.
    buttonShadowSysBrush = ::GetSysColorBrush(COLOR_BTNSHADOW);
    buttonHighlightSysBrush = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    windowSysBrush = ::GetSysColorBrush(COLOR_WINDOW);
}

void CZUVIGlobalData::RebuildBrushesAndPens()
{
    const std::pair<CBrush*, COLORREF> brushes[] = {{&buttonFaceBrush, buttonFaceColor},
                                                    {&barFaceBrush, barFaceColor},
                                                    {&activeCaptionBrush, activeCaptionColor},
                                                    {&inactiveCaptionBrush, inactiveCaptionColor},
                                                    {&highlightBrush, highlightColor},
                                                    {&darkShadowBrush, buttonDarkShadowColor},
                                                    {&windowBrush, windowColor}};
    for (const auto& [brush, color] : brushes)
    {
        // The old brush has to go before the member can take a new one; otherwise a refresh would
        // leak the handle or fail to attach the new one.
        brush->DeleteObject();
        brush->CreateSolidBrush(color);
    }
    const std::pair<CPen*, COLORREF> pens[] = {
        {&highlightPen, highlightColor}, {&barFacePen, barFaceColor}, {&barShadowPen, barShadowColor}};
    for (const auto& [pen, color] : pens)
    {
        pen->DeleteObject();
        pen->CreatePen(PS_SOLID, 1, color);
    }
}

// The face of checked buttons: half-way between face and highlight, or on 256 colours and fewer a
// checkerboard of the two.
void CZUVIGlobalData::RebuildLightBrush()
{
    lightBrush.DeleteObject();
    if (bitsPerPixel > 8)
    {
        // The difference is a signed int, so this also works when the highlight is darker than the
        // face. A face of 240 and a highlight of 255 give 247.
        auto halfway = [](int face, int highlight) { return BYTE(face + (highlight - face) / 2); };
        lightBrush.CreateSolidBrush(RGB(halfway(GetRValue(buttonFaceColor), GetRValue(buttonHighlightColor)),
                                        halfway(GetGValue(buttonFaceColor), GetGValue(buttonHighlightColor)),
                                        halfway(GetBValue(buttonFaceColor), GetBValue(buttonHighlightColor))));
        return;
    }
    // A packed bitmap: CreateDIBPatternBrushPt expects the header, the colour table and the pixel
    // rows directly behind one another. Each row has 8 pixels of one bit but fills a whole DWORD,
    // because bitmap rows are padded to four bytes.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
        DWORD rows[8];
    } pattern{};
    pattern.header = {sizeof(BITMAPINFOHEADER), 8, 8, 1, 1, BI_RGB};
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // RGBQUAD stores blue first, the reverse of COLORREF, so the channels are taken apart one by
    // one.
    pattern.colors[0] = {GetBValue(buttonFaceColor), GetGValue(buttonFaceColor), GetRValue(buttonFaceColor), 0};
    pattern.colors[1] = {GetBValue(highlight), GetGValue(highlight), GetRValue(highlight), 0};
    for (int row = 0; row < 8; ++row)  // bottom-up: the top row (7) is 0xAA
        pattern.rows[row] = row % 2 == 1 ? 0xAA : 0x55;
    // The brush object takes over the handle, and the delete at the top of the next rebuild frees
    // it.
    lightBrush.Attach(::CreateDIBPatternBrushPt(&pattern, DIB_RGB_COLORS));
}

COLORREF CZUVIGlobalData::GetSysColor(int nIndex) const
{
    switch (nIndex)
    {
    case COLOR_ACTIVECAPTION:
        return activeCaptionColor;
    case COLOR_INACTIVECAPTION:
        return inactiveCaptionColor;
    case COLOR_WINDOW:
        return windowColor;
    case COLOR_WINDOWFRAME:
        return windowFrameColor;
    case COLOR_MENUTEXT:
        return menuTextColor;
    case COLOR_WINDOWTEXT:
        return windowTextColor;
    case COLOR_CAPTIONTEXT:
        return captionTextColor;
    case COLOR_ACTIVEBORDER:
        return activeBorderColor;
    case COLOR_INACTIVEBORDER:
        return inactiveBorderColor;
    case COLOR_HIGHLIGHT:
        return highlightColor;
    case COLOR_HIGHLIGHTTEXT:
        return highlightTextColor;
    case COLOR_BTNFACE:
        return buttonFaceColor;
    case COLOR_BTNSHADOW:
        return buttonShadowColor;
    case COLOR_GRAYTEXT:
        return grayTextColor;
    case COLOR_BTNTEXT:
        return buttonTextColor;
    case COLOR_INACTIVECAPTIONTEXT:
        return inactiveCaptionTextColor;
    case COLOR_BTNHIGHLIGHT:
        return buttonHighlightColor;
    case COLOR_3DDKSHADOW:
        return buttonDarkShadowColor;
    case COLOR_3DLIGHT:
        return buttonLightColor;
    default:
        // Indexes without a cached field are read live. COLOR_HOTLIGHT is one of them, so it
        // returns the system's raw value and not the adjusted hotLightColor; the cached ones
        // change only with RefreshSystemColors.
        return ::GetSysColor(nIndex);
    }
}

// --- fonts and metrics -----------------------------------------------------------------------------

BOOL ZUVIFontFaceMatches(LPCTSTR lpszFace)
{
    ScreenDC screen;
    FaceSearch search{lpszFace, FALSE};
    ::EnumFontFamiliesW(screen, nullptr, FindFace, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CZUVIGlobalData::RebuildFonts()
{
    ScreenDC screen;
    // 96 dots per inch count as scale 1, so 120 give 1.25. Slight deviations, such as 100 dots
    // (1.04), are snapped back to 1.
    dpiScale = double(float(::GetDeviceCaps(screen, LOGPIXELSX)) / 96.0f);
    if (dpiScale > 1.0 && dpiScale < 1.1)
        dpiScale = 1.0;

    // The message carries the address of dpiScale, and SendMessage returns only after the window
    // has handled it, so a handler can change the scale in place. With no main window yet, the
    // step is skipped.
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
        pMainWnd->SendMessage(RUVO_ONSETRIBBONIMAGESCALE, 0, reinterpret_cast<LPARAM>(&dpiScale));

    // Every font created below must be in this list, since CreateFont needs an empty object.
    CFont* fonts[] = {&regularFont, &largeFont,       &bigLightFont,        &tooltipFont,  &boldFont,
                      &guiBoldFont, &underlineFont,   &guiUnderlineFont,    &verticalFont, &verticalFont90,
                      &smallFont,   &mediumLargeFont, &mediumLargeBoldFont, &markerFont,   &symbolFont};
    for (CFont* font : fonts)
        font->DeleteObject();

    NONCLIENTMETRICSW metrics;
    QueryNonClientMetrics(metrics);
    const LOGFONTW& menu = metrics.lfMenuFont;
    LOGFONTW logFont{};
    logFont.lfCharSet = BYTE(::GetTextCharsetInfo(screen, nullptr, 0));
    logFont.lfWeight = menu.lfWeight;
    logFont.lfHeight = menu.lfHeight;
    logFont.lfItalic = menu.lfItalic;

    // SYMBOL_CHARSET is 2, so ANSI (0), default (1) and symbol menu fonts get the library's choice
    // of face. Higher character sets, such as the East Asian ones, keep the menu font's face,
    // which can show their script.
    if (!isChineseUiLocale && menu.lfCharSet <= SYMBOL_CHARSET)
    {
        const LONG magnitude = std::abs(logFont.lfHeight);
        // One unit smaller than the menu font but at least 11: -16 becomes -15, while -12 and -9
        // both become -11. The sign is kept because negative heights measure the character and
        // positive ones the whole cell.
        const LONG adjusted = magnitude > 12 ? magnitude - 1 : 11;
        logFont.lfHeight = logFont.lfHeight < 0 ? -adjusted : adjusted;
        if (ZUVIFontFaceMatches(ZUVIFaceSegoeUI))
        {
            lstrcpynW(logFont.lfFaceName, ZUVIFaceSegoeUI, LF_FACESIZE);
            logFont.lfQuality = CLEARTYPE_QUALITY;
        }
        else
            lstrcpynW(logFont.lfFaceName, ZUVIFontFaceMatches(ZUVIFaceTahoma) ? ZUVIFaceTahoma : ZUVIFaceMSSansSerif,
                      LF_FACESIZE);
    }
    else
    {
        lstrcpynW(logFont.lfFaceName, menu.lfFaceName, LF_FACESIZE);
        logFont.lfHeight = menu.lfHeight;
    }

    // The base for the sizes that follow. For -12 the small font gets -8, the large one -14, the
    // big light one -42 and the medium-large ones -15.
    const LONG regularHeight = logFont.lfHeight;
    CreateFont(regularFont, logFont);
    logFont.lfHeight = ScaledHeight(regularHeight, 1, 2, 3);
    CreateFont(smallFont, logFont);
    logFont.lfHeight = ScaledHeight(regularHeight, 2, 1);
    CreateFont(largeFont, logFont);
    logFont.lfHeight = ScaledHeight(regularHeight, 2, 3);
    // Works on a copy so that the light face doesn't carry over into the fonts made after it.
    // Without that face installed, the big font uses the regular one.
    LOGFONTW light = logFont;
    if (ZUVIFontFaceMatches(ZUVIFaceSegoeUILight))
        lstrcpynW(light.lfFaceName, ZUVIFaceSegoeUILight, LF_FACESIZE);
    CreateFont(bigLightFont, light);

    logFont.lfHeight = regularHeight < 0 ? -(std::abs(regularHeight) * 5 / 4) : regularHeight * 5 / 4;
    CreateFont(mediumLargeFont, logFont);
    logFont.lfWeight = FW_BOLD;
    CreateFont(mediumLargeBoldFont, logFont);
    // The same record serves the next fonts, so the bold weight and the enlarged height are undone
    // here.
    logFont.lfWeight = menu.lfWeight;
    logFont.lfHeight = regularHeight;

    QueryNonClientMetrics(metrics);
    LOGFONTW tooltip = logFont;
    // Only weight and italics come from the status font; face and height stay those of the regular
    // font.
    tooltip.lfWeight = metrics.lfStatusFont.lfWeight;
    tooltip.lfItalic = metrics.lfStatusFont.lfItalic;
    CreateFont(tooltipFont, tooltip);

    logFont.lfWeight = menu.lfWeight;
    logFont.lfItalic = menu.lfItalic;
    logFont.lfUnderline = TRUE;
    CreateFont(underlineFont, logFont);
    logFont.lfUnderline = FALSE;
    logFont.lfWeight = FW_BOLD;
    CreateFont(boldFont, logFont);

    const BYTE charSet = logFont.lfCharSet;
    logFont.lfCharSet = SYMBOL_CHARSET;
    logFont.lfWeight = 0;
    // The glyph fonts follow the menu check mark's height instead of the text size; a check height
    // of 15 gives 14, and being positive it sets the cell height.
    logFont.lfHeight = ::GetSystemMetrics(SM_CYMENUCHECK) - 1;
    lstrcpynW(logFont.lfFaceName, ZUVIFaceMarlett, LF_FACESIZE);
    CreateFont(markerFont, logFont);
    lstrcpynW(logFont.lfFaceName, ZUVIFaceWingdings, LF_FACESIZE);
    CreateFont(symbolFont, logFont);
    logFont.lfCharSet = charSet;

    LOGFONTW gui{};
    // If the stock font can't be read, the vertical and GUI fonts stay empty after the deletion
    // above.
    if (HGDIOBJ stock = ::GetStockObject(DEFAULT_GUI_FONT); stock != nullptr && ::GetObjectW(stock, sizeof gui, &gui))
    {
        defaultGuiLogFont = gui;
        LOGFONTW vertical = gui;
        vertical.lfHeight = menu.lfHeight;
        vertical.lfWeight = menu.lfWeight;
        vertical.lfItalic = menu.lfItalic;
        vertical.lfOrientation = 900;
        // Escapement counts tenths of a degree counterclockwise: 2700 makes the text run downward,
        // and the 900 set for the second font makes it run upward.
        vertical.lfEscapement = 2700;
        lstrcpynW(vertical.lfFaceName, ZUVIFaceArial, LF_FACESIZE);
        CreateFont(verticalFont, vertical);
        vertical.lfEscapement = 900;
        CreateFont(verticalFont90, vertical);

        gui.lfUnderline = TRUE;
        CreateFont(guiUnderlineFont, gui);
        gui.lfUnderline = FALSE;
        gui.lfWeight = FW_BOLD;
        CreateFont(guiBoldFont, gui);
    }

    UpdateTextMetrics();
    // Toolbars with a live window are told last, when the new fonts and text sizes are both in
    // place.
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (pToolBar->GetSafeHwnd() != nullptr)
            pToolBar->UpdateButtonFonts();
    }
}

void CZUVIGlobalData::UpdateTextMetrics()
{
    ScreenDC screen;
    // Declared after the screen context, so it is destroyed before that context is released.
    CZUVIObjectSelector selected(*CDC::FromHandle(screen));
    auto measure = [&screen, &selected](CFont& font)
    {
        // A font that wasn't created measures as zero, which leaves just the margin of 2 as its
        // height and width.
        TEXTMETRICW metrics{};
        if (font.GetSafeHandle() != nullptr)
        {
            selected.Select(&font);
            ::GetTextMetricsW(screen, &metrics);
        }
        return metrics;
    };
    const TEXTMETRICW regular = measure(regularFont);
    // A font 14 high gets margin 2 and a text height of 16; one 15 high gets margin 5 and 20.
    textMargin = regular.tmHeight < 15 ? 2 : 5;
    textHeight = regular.tmHeight + textMargin;
    textWidth = regular.tmMaxCharWidth + textMargin;

    const TEXTMETRICW vertical = measure(verticalFont);
    verticalTextMargin = vertical.tmHeight < 15 ? 2 : 5;
    verticalTextHeight = vertical.tmHeight + verticalTextMargin;
    verticalTextWidth = vertical.tmMaxCharWidth + verticalTextMargin;

    const TEXTMETRICW large = measure(largeFont);
    // Uses the regular font's margin, not one worked out from the large font.
    largeTextHeight = large.tmHeight + textMargin;
    largeTextWidth = large.tmMaxCharWidth + textMargin;
}

BOOL CZUVIGlobalData::RefreshSystemMetrics()
{
    refreshingMetrics = 1;
    // Only clears the checked mark; the taskbars themselves are probed in DetectAutoHideTaskbars,
    // which isn't called from here.
    autoHideTaskbarsChecked = 0;
    smallIconSize[0] = ::GetSystemMetrics(SM_CXSMICON);
    smallIconSize[1] = ::GetSystemMetrics(SM_CYSMICON);
    largeIconSize[0] = ::GetSystemMetrics(SM_CXICON);
    largeIconSize[1] = ::GetSystemMetrics(SM_CYICON);

    // Starting from the empty rectangle at the origin keeps the origin inside.
    workArea = RECT{};
    if (!::EnumDisplayMonitors(nullptr, nullptr, WidenWorkArea, reinterpret_cast<LPARAM>(&workArea)))
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);

    applicationIcon = ::LoadIconW(nullptr, IDI_APPLICATION);

    // Both stay off in a remote session. Fading is asked for only when menu animation is on, so
    // menuFade is never set alone.
    menuAnimation = menuFade = 0;
    if (!isRemoteSession && isWin2000OrLater)
    {
        BOOL animation = FALSE;
        ::SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &animation, 0);
        menuAnimation = animation;
        if (menuAnimation)
        {
            BOOL fade = FALSE;
            ::SystemParametersInfoW(SPI_GETMENUFADE, 0, &fade, 0);
            menuFade = fade;
        }
    }

    // Cues count as shown when the query is skipped or fails.
    BOOL cues = TRUE;
    if (!isWin9x)
        ::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cues, 0);
    showKeyboardCues = keyboardCues = cues;
    refreshingMetrics = 0;
    return keyboardCues;
}

void CZUVIGlobalData::DetectAutoHideTaskbars()
{
    autoHideTaskbarEdges = 0;
    if (isWin9x || isWinNT4)
        return;
    // Each edge has its own bit, so hidden taskbars at the left and the bottom together give 9.
    const std::pair<UINT, int> edges[] = {{ABE_BOTTOM, 8}, {ABE_TOP, 4}, {ABE_LEFT, 1}, {ABE_RIGHT, 2}};
    for (const auto& [edge, bit] : edges)
    {
        APPBARDATA data{sizeof data};
        data.uEdge = edge;
        if (::SHAppBarMessage(ABM_GETAUTOHIDEBAR, &data) != 0)
            autoHideTaskbarEdges |= bit;
    }
}

BOOL CZUVIGlobalData::SetDpiAware()
{
    if (user32Module == nullptr)
        return FALSE;
    using SetContextProc = BOOL(WINAPI*)(HANDLE);
    using IsValidContextProc = BOOL(WINAPI*)(HANDLE);
    // These functions are looked up by name because older systems don't export them, and a direct
    // import would keep the program from starting there.
    auto setContext = reinterpret_cast<SetContextProc>(::GetProcAddress(user32Module, "SetProcessDpiAwarenessContext"));
    auto isValidContext =
        reinterpret_cast<IsValidContextProc>(::GetProcAddress(user32Module, "IsValidDpiAwarenessContext"));
    const HANDLE systemAware = reinterpret_cast<HANDLE>(-2);

    BOOL result = FALSE;
    if (setContext != nullptr && isValidContext != nullptr && isValidContext(systemAware))
        result = setContext(systemAware);
    // Falls back from the newest interface to older ones, each tried only if the one before was
    // missing or refused.
    if (!result)
    {
        if (HMODULE shcore = ::LoadLibraryW(L"Shcore.dll"))
        {
            using SetAwarenessProc = HRESULT(WINAPI*)(int);
            if (auto setAwareness =
                    reinterpret_cast<SetAwarenessProc>(::GetProcAddress(shcore, "SetProcessDpiAwareness")))
                result = SUCCEEDED(setAwareness(1));
            ::FreeLibrary(shcore);
        }
    }
    if (!result)
    {
        using SetAwareProc = BOOL(WINAPI*)();
        if (auto setAware = reinterpret_cast<SetAwareProc>(::GetProcAddress(user32Module, "SetProcessDPIAware")))
            result = setAware();
    }
    // An unaware process is shown a virtual 96-dot screen, so fonts and sizes read before this
    // point are out of date and are read again.
    if (result)
    {
        RefreshSystemColors();
        RebuildFonts();
        RefreshSystemMetrics();
    }
    return result;
}

DWORD CZUVIGlobalData::GetComCtlVersion()
{
    // -1 means not asked yet. The first answer is kept for good, even if COMCTL32 is loaded only
    // afterwards.
    if (comCtlVersion != DWORD(-1))
        return comCtlVersion;
    // Version 4.0 stands in when the library isn't loaded or can't report its version.
    comCtlVersion = 0x40000;
    if (HMODULE comctl = ::GetModuleHandleW(L"COMCTL32"))
    {
        using DllGetVersionProc = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
        auto getVersion = reinterpret_cast<DllGetVersionProc>(::GetProcAddress(comctl, "DllGetVersion"));
        DLLVERSIONINFO info{sizeof info};
        // The major version goes into the high word, so versions compare as plain numbers: 6.0 is
        // 0x60000 and 6.10 is 0x6000A.
        if (getVersion != nullptr && SUCCEEDED(getVersion(&info)))
            comCtlVersion = MAKELONG(info.dwMinorVersion, info.dwMajorVersion);
    }
    return comCtlVersion;
}

BOOL CZUVIGlobalData::QueryNonClientMetrics(NONCLIENTMETRICSW& metrics)
{
    metrics = NONCLIENTMETRICSW{};
    // The structure gained a four-byte field with Vista, and the system rejects a size it doesn't
    // know. Versions below 6.1 therefore get the shorter size.
    metrics.cbSize = GetComCtlVersion() < 0x60001 ? 500 : 504;
    return ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
}

UINT CZUVIGlobalData::GetRebarBandInfoSize()
{
    // Splits at the same version as QueryNonClientMetrics, because the band structure also grew
    // and an older library accepts only the shorter size.
    return GetComCtlVersion() < 0x60001 ? 80 : 100;
}

// The library's global data on Wine: version, colours, brushes, fonts and metrics read from the
// system, the bound functions' fallbacks (Wine reports composition off and answers some calls with
// stubs), the accent colour from the registry, and a clean-up that may run twice.
#include "uilib/core/globals/ZUVIGlobalData.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "platform/mfc/MfcApp.h"
#include "tests/support/SystemColors.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
CZUVIGlobalData& Data()
{
    return ZUVIGlobalData;
}

COLORREF BrushColor(const CBrush& brush)
{
    LOGBRUSH logBrush{};
    brush.GetLogBrush(&logBrush);
    return logBrush.lbColor;
}

LOGFONTW FontOf(const CFont& font)
{
    LOGFONTW logFont{};
    ::GetObjectW(font.GetSafeHandle(), sizeof logFont, &logFont);
    return logFont;
}

TEST(GlobalData, IsBuiltBeforeMainWithItsMessagesAndFaces)
{
    EXPECT_EQ(RUVO_ONSETRIBBONIMAGESCALE, ::RegisterWindowMessageW(L"RUVO_ONSETRIBBONIMAGESCALE"));
    EXPECT_EQ(RUVO_ONERASECHILDCONTROLBACKGROUND, ::RegisterWindowMessageW(L"RUVO_ONERASECHILDCONTROLBACKGROUND"));
    EXPECT_STREQ(ZUVIFaceSegoeUILight, L"Segoe UI Light");
    EXPECT_NE(Data().regularFont.GetSafeHandle(), nullptr);
}

// The prefix reports Windows 10; GetVersionEx alone stops at 6.2, so only the kernel's answer
// can set the Windows 10 flag.
TEST(GlobalData, VersionFlagsSeeWindows10)
{
    EXPECT_TRUE(Data().isWin8OrLater);
    EXPECT_TRUE(Data().isWin10OrLater);
    EXPECT_TRUE(Data().isWin2000OrLater);
    EXPECT_FALSE(Data().isWin9x || Data().isWinNT4);
    EXPECT_TRUE(Data().isModernWindows);
    EXPECT_EQ(Data().themedScrollBarMask, 0xFFFF);
    EXPECT_TRUE(Data().hasLayeredWindows);
    EXPECT_EQ(Data().bitsPerPixel, 32);
}

TEST(GlobalData, ColorsAndBrushesFollowTheSystem)
{
    SystemColors colors{{COLOR_BTNFACE, RGB(192, 192, 192)},
                        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
                        {COLOR_HIGHLIGHT, RGB(10, 20, 30)}};
    EXPECT_EQ(Data().buttonFaceColor, RGB(192, 192, 192));
    EXPECT_EQ(Data().barFaceColor, RGB(192, 192, 192));
    EXPECT_EQ(BrushColor(Data().buttonFaceBrush), RGB(192, 192, 192));
    EXPECT_EQ(BrushColor(Data().highlightBrush), RGB(10, 20, 30));
    EXPECT_EQ(BrushColor(Data().lightBrush), RGB(223, 223, 223));  // 192 + (255 - 192) / 2
    EXPECT_EQ(Data().GetSysColor(COLOR_HIGHLIGHT), RGB(10, 20, 30));
    EXPECT_EQ(Data().GetSysColor(COLOR_MENU), ::GetSysColor(COLOR_MENU));

    // Themes overwrite the bar copies; the cached system colour is what GetSysColor answers.
    Data().barFaceColor = RGB(1, 2, 3);
    EXPECT_EQ(Data().GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    Data().RefreshSystemColors();
    EXPECT_EQ(Data().barFaceColor, RGB(192, 192, 192));
}

TEST(GlobalData, LightBrushHalvesTowardZero)
{
    SystemColors colors{{COLOR_BTNFACE, RGB(100, 100, 100)}, {COLOR_BTNHIGHLIGHT, RGB(51, 200, 100)}};
    EXPECT_EQ(BrushColor(Data().lightBrush), RGB(76, 150, 100));  // 100 - 49 / 2 truncates to 76
}

// With high contrast off, a white button face is no high-contrast scheme; the links keep the
// system's link colour and a darker hover colour.
TEST(GlobalData, HighContrastComesFromTheSystemSettingOnWindows10)
{
    SystemColors colors{{COLOR_BTNFACE, RGB(255, 255, 255)},
                        {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
                        {COLOR_WINDOW, RGB(255, 255, 255)},
                        {COLOR_HOTLIGHT, RGB(0, 102, 204)}};
    EXPECT_FALSE(Data().IsHighContrastMode());
    EXPECT_EQ(Data().hotLightColor, RGB(0, 102, 204));
    double hue, saturation, lightness;
    CZUVIDrawManager::RGBToHSL(Data().hotLightColor, &hue, &saturation, &lightness);
    EXPECT_EQ(Data().hotLightHoverColor, CZUVIDrawManager::HSLToRGB(hue, lightness * .84, saturation * .84));
}

// Some colour schemes (Wine's among them) leave the hot-tracking colour a pale grey, too near the
// window's colour to read: links then take the classic blue, and their hover colour follows it.
TEST(GlobalData, LinksTakeTheClassicBlueWhereTheSystemHotLightWouldNotRead)
{
    const struct
    {
        COLORREF window, hotLight, link;
    } cases[] = {
        {RGB(255, 255, 255), RGB(224, 224, 224), RGB(0, 0, 255)},
        {RGB(255, 255, 255), RGB(0, 102, 204), RGB(0, 102, 204)},
        {RGB(32, 32, 32), RGB(224, 224, 224), RGB(224, 224, 224)},  // light on a dark window reads
    };
    for (const auto& c : cases)
    {
        SystemColors colors{{COLOR_WINDOW, c.window}, {COLOR_HOTLIGHT, c.hotLight}};
        EXPECT_EQ(Data().hotLightColor, c.link) << std::hex << c.hotLight;
        double hue, saturation, lightness;
        CZUVIDrawManager::RGBToHSL(c.link, &hue, &saturation, &lightness);
        EXPECT_EQ(Data().hotLightHoverColor, CZUVIDrawManager::HSLToRGB(hue, lightness * .84, saturation * .84));
    }
}

TEST(GlobalData, FontsDeriveFromTheMenuFont)
{
    const LOGFONTW regular = FontOf(Data().regularFont);
    const LONG magnitude = std::abs(regular.lfHeight);
    const LONG sign = regular.lfHeight < 0 ? -1 : 1;
    EXPECT_STREQ(regular.lfFaceName, ZUVIFontFaceMatches(L"Segoe UI") ? L"Segoe UI" : L"Tahoma");
    EXPECT_GE(magnitude, 11);
    EXPECT_EQ(FontOf(Data().largeFont).lfHeight, sign * (magnitude + 2));
    EXPECT_EQ(FontOf(Data().bigLightFont).lfHeight, sign * (magnitude + 2) * 3);
    EXPECT_EQ(FontOf(Data().smallFont).lfHeight, sign * ((magnitude + 1) * 2 / 3));
    EXPECT_EQ(FontOf(Data().mediumLargeFont).lfHeight, sign * (magnitude * 5 / 4));
    EXPECT_EQ(FontOf(Data().mediumLargeBoldFont).lfWeight, FW_BOLD);
    EXPECT_EQ(FontOf(Data().boldFont).lfWeight, FW_BOLD);
    EXPECT_EQ(FontOf(Data().boldFont).lfHeight, regular.lfHeight);
    EXPECT_TRUE(FontOf(Data().underlineFont).lfUnderline);
    EXPECT_TRUE(FontOf(Data().guiUnderlineFont).lfUnderline);
    EXPECT_EQ(FontOf(Data().guiBoldFont).lfWeight, FW_BOLD);

    const LOGFONTW marker = FontOf(Data().markerFont);
    EXPECT_STREQ(marker.lfFaceName, L"Marlett");
    EXPECT_EQ(marker.lfCharSet, SYMBOL_CHARSET);
    EXPECT_EQ(marker.lfHeight, ::GetSystemMetrics(SM_CYMENUCHECK) - 1);
    EXPECT_STREQ(FontOf(Data().symbolFont).lfFaceName, L"Wingdings");
    EXPECT_EQ(FontOf(Data().verticalFont).lfEscapement, 2700);
    EXPECT_EQ(FontOf(Data().verticalFont90).lfEscapement, 900);
    EXPECT_STREQ(FontOf(Data().verticalFont).lfFaceName, L"Arial");

    HDC screen = ::GetDC(nullptr);
    HGDIOBJ previous = ::SelectObject(screen, Data().regularFont.GetSafeHandle());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(screen, &metrics);
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    const int margin = metrics.tmHeight < 15 ? 2 : 5;
    EXPECT_EQ(Data().textMargin, margin);
    EXPECT_EQ(Data().textHeight, metrics.tmHeight + margin);
}

TEST(GlobalData, MetricsOfTheScreen)
{
    EXPECT_DOUBLE_EQ(Data().dpiScale, 1.0);  // the test display runs at 96 DPI
    EXPECT_EQ(Data().smallIconSize[0], ::GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(Data().largeIconSize[1], ::GetSystemMetrics(SM_CYICON));
    RECT primary{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary, 0);
    EXPECT_TRUE(::EqualRect(&Data().workArea, &primary));
    EXPECT_EQ(Data().applicationIcon, ::LoadIconW(nullptr, IDI_APPLICATION));
    EXPECT_FALSE(Data().refreshingMetrics);
    EXPECT_EQ(Data().GetRebarBandInfoSize(), Data().GetComCtlVersion() < 0x60001 ? 80u : 100u);
}

// Wine reports composition on (as Windows 8 and later always do) while the prefix has no visual
// style, so there is no theme to draw glass text with: whichever way DrawTextOnGlass takes, the
// text must appear, and it answers TRUE only when it drew through the theme.
TEST(GlobalData, GlassTextAppearsWhicheverWayItIsDrawn)
{
    HWND window = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const HTHEME theme = ::OpenThemeData(window, L"WINDOW");
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 64, -16, 1, 32, BI_RGB};
    void* bits = nullptr;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 64, 16, RGB(255, 255, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    const BOOL themed = Data().DrawTextOnGlass(theme, &dc, 0, 0, L"WWW", CRect(0, 0, 64, 16), DT_LEFT | DT_TOP);
    EXPECT_EQ(themed, theme != nullptr && Data().DwmIsCompositionEnabled());
    bool drawn = false;
    for (int x = 0; x < 64 && !drawn; ++x)
        for (int y = 0; y < 16 && !drawn; ++y)
            drawn = (dc.GetPixel(x, y) & 0xFFFFFF) != RGB(255, 255, 255);
    dc.SelectObject(previous);
    EXPECT_TRUE(drawn);
    if (theme != nullptr)
        ::CloseThemeData(theme);
    ::DestroyWindow(window);
}

// Every wrapper answers its fallback while its module is gone; a resume binds them again. The
// clean-up runs twice (at exit and in the destructor) and the second run finds nothing to release.
TEST(GlobalData, WrappersAnswerFallbacksAndCleanUpRunsTwice)
{
    ASSERT_TRUE(Data().EnsureComInitialized());
    Data().CleanUp();
    Data().CleanUp();
    EXPECT_EQ(Data().uxThemeModule, nullptr);
    EXPECT_FALSE(Data().comInitialized);
    EXPECT_EQ(Data().regularFont.GetSafeHandle(), nullptr);
    EXPECT_NE(Data().shlwapiModule, nullptr);  // shlwapi stays loaded

    HWND desktop = ::GetDesktopWindow();
    EXPECT_EQ(Data().DwmDefWindowProc(desktop, WM_NCHITTEST, 0, 0), -1);
    EXPECT_FALSE(Data().DwmIsCompositionEnabled());
    EXPECT_FALSE(Data().DwmExtendFrameIntoClientArea(desktop, nullptr));
    EXPECT_FALSE(Data().SetNcRenderingPolicy(desktop, TRUE));
    EXPECT_FALSE(Data().DwmGetColorizationColor(nullptr, nullptr));
    EXPECT_FALSE(Data().SetLayeredWindowAttributes(desktop, 0, 255, LWA_ALPHA));
    EXPECT_FALSE(Data().NotifyWinEvent(EVENT_OBJECT_FOCUS, desktop, OBJID_CLIENT, 0));
    EXPECT_FALSE(Data().GetComboBoxInfo(desktop, nullptr));
    EXPECT_FALSE(Data().PrintWindow(desktop, nullptr, 0));
    EXPECT_FALSE(Data().SetWindowTheme(nullptr, L"Explorer", nullptr));
    EXPECT_EQ(Data().GetThemeBitmap(reinterpret_cast<HTHEME>(1), 0, 0, 0, 0), nullptr);
    EXPECT_FALSE(Data().IsBufferedPaintAvailable());

    auto pathMatch = Data().pfnPathMatchSpecW;
    Data().pfnPathMatchSpecW = nullptr;
    EXPECT_TRUE(Data().PathMatchSpec(L"report.txt", L"*.exe"));  // without shlwapi everything matches
    Data().pfnPathMatchSpecW = pathMatch;
    EXPECT_FALSE(Data().PathMatchSpec(L"report.txt", L"*.exe"));

    EXPECT_TRUE(Data().ReloadSystemBindings());
    EXPECT_NE(Data().pfnPrintWindow, nullptr);
    EXPECT_NE(Data().pfnNotifyWinEvent, nullptr);
    EXPECT_TRUE(Data().IsBufferedPaintAvailable());
    Data().RebuildFonts();
    Data().RefreshSystemColors();
    EXPECT_NE(Data().regularFont.GetSafeHandle(), nullptr);
}

// The taskbar list exists only for a thread with an application object; without the list every
// taskbar call answers FALSE.
TEST(GlobalData, TaskbarListNeedsAnApplication)
{
    ASSERT_EQ(AfxGetApp(), nullptr);
    EXPECT_EQ(Data().GetTaskbarList(), nullptr);
    EXPECT_FALSE(Data().TaskbarRegisterTab(::GetDesktopWindow(), ::GetDesktopWindow()));
    EXPECT_FALSE(Data().TaskbarSetTabProperties(::GetDesktopWindow(), STPF_NONE));
    {
        CWinApp app(L"TaskbarTest");
        ASSERT_NE(Data().GetTaskbarList(), nullptr);
        EXPECT_EQ(Data().GetTaskbarList(), Data().GetTaskbarList());
        Data().ReleaseTaskbarList();
        EXPECT_EQ(Data().taskbarList, nullptr);
    }
}

class AccentColorTest : public testing::Test
{
protected:
    static constexpr const wchar_t* kDwm = L"Software\\Microsoft\\Windows\\DWM";
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kDwm); }
    void TearDown() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kDwm);
        Data().ResetAccentColors();
    }
    static void Store(LPCWSTR name, DWORD value)
    {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kDwm, name, REG_DWORD, &value, sizeof value);
    }
};

TEST_F(AccentColorTest, AVeryLightAccentIsDarkened)
{
    Store(L"ColorPrevalence", 1);
    Store(L"ColorizationColor", 0xFFF0F0F0);
    Data().ResetAccentColors();
    EXPECT_EQ(Data().GetCaptionAccentColor(TRUE, FALSE),
              CZUVIDrawManager::ColorMakeDarker(RGB(240, 240, 240), .3, TRUE));
    int glow = 0;
    EXPECT_EQ(Data().GetCaptionTextColor(TRUE, FALSE, &glow), Data().accentTextColor);
    EXPECT_EQ(glow, 10);
    EXPECT_EQ(Data().GetCaptionAccentColor(FALSE, FALSE), COLORREF(-1));
    EXPECT_EQ(Data().GetCaptionTextColor(FALSE, FALSE), Data().grayTextColor);
}

TEST_F(AccentColorTest, ADarkAccentIsUsedAsStoredWithWhiteText)
{
    Store(L"ColorPrevalence", 1);
    Store(L"ColorizationColor", 0xFF0078D7);
    Data().ResetAccentColors();
    EXPECT_EQ(Data().GetCaptionAccentColor(TRUE, FALSE), RGB(0, 120, 215));
    EXPECT_EQ(Data().GetCaptionTextColor(TRUE, FALSE), RGB(255, 255, 255));

    // A colour-set change in any letter case empties the cache; other sections leave it.
    Store(L"ColorizationColor", 0xFFE0E0E0);
    Data().HandleSettingChange(L"Policy");
    EXPECT_EQ(Data().GetCaptionAccentColor(TRUE, FALSE), RGB(0, 120, 215));
    Data().HandleSettingChange(L"immersivecolorset");
    EXPECT_FALSE(Data().accentLoaded);
    EXPECT_EQ(Data().GetCaptionTextColor(TRUE, FALSE), RGB(10, 10, 10));
}

TEST_F(AccentColorTest, WithoutAccentOnTitleBarsThereIsNoAccent)
{
    Store(L"ColorizationColor", 0xFF0078D7);
    Data().ResetAccentColors();
    EXPECT_FALSE(Data().IsAccentColorOnTitleBars());
    EXPECT_EQ(Data().GetCaptionAccentColor(TRUE, FALSE), COLORREF(-1));
    Data().HandleSettingChange(nullptr);
    EXPECT_TRUE(Data().accentLoaded);
}
}  // namespace

namespace
{
// An application's own static object, built after the library's: the application object of the
// program reads the global data from its constructor.
struct ApplicationStatic
{
    ApplicationStatic() : sawFonts(ZUVIGlobalData.regularFont.GetSafeHandle() != nullptr) {}
    bool sawFonts;
};
const ApplicationStatic g_applicationStatic;

TEST(GlobalData, IsBuiltBeforeTheApplicationsStatics)
{
    EXPECT_TRUE(g_applicationStatic.sawFonts);
}
}  // namespace

// New fonts reach every toolbar whose window still exists, and no other.
TEST(GlobalData, RebuiltFontsReachLiveToolbars)
{
    struct CountingToolBar : CZUVIToolBar
    {
        int fontUpdates = 0;
        void UpdateButtonFonts() override { ++fontUpdates; }
    };
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"Parent", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CountingToolBar live;
    ASSERT_TRUE(live.Create(&parent));
    CountingToolBar closed;
    ASSERT_TRUE(closed.Create(&parent));
    closed.DestroyWindow();

    Data().RebuildFonts();
    EXPECT_EQ(live.fontUpdates, 1);
    EXPECT_EQ(closed.fontUpdates, 0);
    live.DestroyWindow();
    parent.DestroyWindow();
}

// A theme that counts its deletions, to see which themes the library's clean-up deletes.
class CZUVICountedTestTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(CZUVICountedTestTheme)
public:
    ~CZUVICountedTestTheme() override { ++s_deletions; }
    static inline int s_deletions = 0;
};
IMPLEMENT_DYNCREATE(CZUVICountedTestTheme, CZUVIVisualManager)

// The library's clean-up at exit also stops the menu glyphs and deletes the theme it created, but
// never a theme the application made itself.
TEST(GlobalData, LibraryCleanUpEndsGlyphsAndTheLibrarysTheme)
{
    auto restore = []
    {
        CZUVIMenuGlyphSet::CleanUp(FALSE);
        Data().ReloadSystemBindings();
        Data().RebuildFonts();
        Data().RefreshSystemColors();
    };
    CZUVIVisualManager::DestroyInstance();
    CZUVICountedTestTheme::s_deletions = 0;

    auto* pOwnTheme = new CZUVICountedTestTheme;  // made by the application: it stays current
    ASSERT_EQ(CZUVIVisualManager::GetCurrentManager(), pOwnTheme);
    ZUVICleanUpLibrary();
    EXPECT_EQ(CZUVICountedTestTheme::s_deletions, 0);
    EXPECT_EQ(CZUVIVisualManager::GetCurrentManager(), pOwnTheme);
    CSize glyphSize;
    EXPECT_EQ(*CZUVIMenuGlyphSet::GetSize(&glyphSize), CSize(0, 0));
    CZUVIVisualManager::DestroyInstance();
    restore();

    CZUVICountedTestTheme::s_deletions = 0;
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVICountedTestTheme));
    CZUVIVisualManager::GetCurrentManager();  // made by the library on first use
    ZUVICleanUpLibrary();
    EXPECT_EQ(CZUVICountedTestTheme::s_deletions, 1);
    CZUVIVisualManager::SetDefaultManager(nullptr);
    restore();
}

// The visual-styles theme: its data, its theme id, and its two looks. Without the style's handles it
// must answer as the Office XP theme does; with Wine's light style on (the test prefix has it, and
// CMakeLists.txt runs the WithStyles tests again with it forced on) the style's colours rule.

#include "tests/uilib/themes/WinXPTestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <vssym32.h>

namespace
{
using Theme = CZUVIWinXPVisualManager;
using winxptest::WinXPPaperTest;

// Reads the tasks-pane margins and offsets straight after construction and compares them with
// their values scaled for the current DPI, so the test does not depend on one screen resolution.
// It then creates a second theme through the runtime class.
TEST(WinXPTheme, TheConstructorRestoresTheRoomyTasksPaneAndTheClassData)
{
    // In place before the theme is constructed, so that its constructor sees known system colours.
    xptest::ScopedScheme classic(xptest::kClassic);
    Theme theme(TRUE);
    const CZUVIGlobalUtils& utils = ZUVIGlobalUtils;
    EXPECT_EQ(theme.m_nVertMargin, utils.ScaleForDpi(12));
    EXPECT_EQ(theme.m_nHorzMargin, utils.ScaleForDpi(12));
    EXPECT_EQ(theme.m_nGroupVertOffset, utils.ScaleForDpi(15));
    EXPECT_EQ(theme.m_nGroupCaptionHeight, utils.ScaleForDpi(25));
    EXPECT_EQ(theme.m_nGroupCaptionHorzOffset, utils.ScaleForDpi(13));
    EXPECT_EQ(theme.m_nGroupCaptionVertOffset, utils.ScaleForDpi(7));
    EXPECT_EQ(theme.m_nTasksIconVertOffset, utils.ScaleForDpi(12));
    EXPECT_EQ(theme.m_nTaskIconHorzOffset, utils.ScaleForDpi(5));
    EXPECT_EQ(theme.m_nTaskIconVertOffset, utils.ScaleForDpi(4));
    EXPECT_FALSE(theme.m_bOfficeXPStyleMenus);
    EXPECT_TRUE(Theme::m_bThemedDialogBackground);
    // CreateObject returns a heap object that the caller owns, so the smart pointer takes it and
    // deletes it through the CObject base. The null check has to stop the test before IsKindOf is
    // called on it.
    std::unique_ptr<CObject> created(RUNTIME_CLASS(CZUVIWinXPVisualManager)->CreateObject());
    ASSERT_TRUE(created != nullptr);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CZUVIVisualManagerXP)));
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CZUVIWinXPVisualManager)));
}

// Switches the application from one theme id to another and watches the static tab flag, which
// only the native theme's id is to turn on here.
TEST(WinXPTheme, ThemeIdZeroThemesTheTabs)
{
    // Defined inside the test so that the application object lives no longer than this test.
    class CTestApp : public CZUVIWinApp
    {
    public:
        CTestApp() : CZUVIWinApp(L"WinXPThemeTest") {}
    } app;
    // Starting from FALSE makes both checks meaningful: the Office XP theme must not raise the
    // flag, and the native theme must. The former value comes back at the end, as later tests
    // share the flag.
    CZUVIScopedValue<BOOL> themedTabs(Theme::m_bThemedTabs, FALSE);
    app.SetVisualTheme(CZUVIWinApp::ThemeOfficeXP);
    EXPECT_FALSE(Theme::m_bThemedTabs) << "another theme leaves the tabs in the Office XP look";
    app.SetVisualTheme(CZUVIWinApp::ThemeWindowsNative);
    EXPECT_TRUE(Theme::m_bThemedTabs);
    // The default manager is shared by the whole process, so the base theme is set again before
    // the application object goes away.
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
}

// Two lifetimes are measured. Refreshing a living theme must release the objects it replaces, and
// constructing and destroying a temporary one must release what it made.
TEST(WinXPTheme, RefreshingTheColoursLeavesNoGdiObjectsBehind)
{
    xptest::ScopedScheme classic(xptest::kClassic);
    Theme theme(TRUE);
    EXPECT_EQ(GdiObjectsLeftBehind([&] { theme.OnUpdateSystemColors(); }), 0);
    EXPECT_EQ(GdiObjectsLeftBehind([] { Theme temporary(TRUE); }), 0);
}

// Checks the two opposite corners inside the rectangle and the first point outside. Right and
// bottom are exclusive, so for (10, 10, 30, 20) the last filled pixel is (29, 19).
TEST_F(WinXPPaperTest, TheMenuBackgroundIsTheSystemMenuColourWithOrWithoutStyles)
{
    Theme theme(TRUE);
    EXPECT_TRUE(theme.OnFillMenuBackground(&sheet.Cdc(), CRect(10, 10, 30, 20)));
    EXPECT_EQ(SampleColor(sheet, 10, 10), ::GetSysColor(COLOR_MENU));
    EXPECT_EQ(SampleColor(sheet, 29, 19), ::GetSysColor(COLOR_MENU));
    EXPECT_EQ(SampleColor(sheet, 30, 20), kThemePaperColor) << "nothing outside the rectangle";
}

// Compares colours, refused parts and drawn pixels of a theme without handles with a live Office
// XP theme.
TEST_F(WinXPPaperTest, WithoutStylesItAnswersAsTheOfficeXPTheme)
{
    CZUVIVisualManagerXP xp(TRUE);
    Theme theme(TRUE);
    // Whether the prefix has a style or not, a theme whose handles are closed has none.
    theme.CloseThemeHandles();
    EXPECT_FALSE(theme.IsWinXPThemeAvailable());
    EXPECT_EQ(theme.m_clrBarBkgnd, xp.m_clrBarBkgnd) << "the flat colours come from the system colours";
    EXPECT_EQ(theme.m_clrMenuBkgnd, xp.m_clrMenuBkgnd);
    EXPECT_EQ(theme.m_clrHighlight, xp.m_clrHighlight);
    EXPECT_EQ(theme.m_clrHighlightDn, xp.m_clrHighlightDn);

    // Without a handle these helpers return FALSE and leave the sheet alone, so the caller can
    // still draw the fallback on an untouched background.
    EXPECT_FALSE(theme.DrawComboDropButtonThemed(&sheet.Cdc(), CRect(0, 0, 16, 20)));
    EXPECT_FALSE(theme.DrawComboBorderThemed(&sheet.Cdc(), CRect(0, 0, 60, 20)));
    EXPECT_EQ(CountColor(sheet, kThemePaperColor), kWidth * kHeight) << "a refused part paints nothing";

    const CRect button(20, 5, 36, 25);
    xp.OnDrawComboDropButton(&xpSheet.Cdc(), button, FALSE, FALSE, TRUE, nullptr);
    theme.OnDrawComboDropButton(&sheet.Cdc(), button, FALSE, FALSE, TRUE, nullptr);
    EXPECT_EQ(Differences(), 0);

    // The sheets are not cleared after the combo button. That does no harm, as both carry the same
    // picture and the new rectangle, 2 to 18, lies left of the old one, 20 to 36.
    CZUVIToolbarButton checked;
    checked.m_nStyle = CZUVIToolbarButton::StateChecked;
    xp.OnFillButtonInterior(&xpSheet.Cdc(), &checked, CRect(2, 2, 18, 18), 2);
    theme.OnFillButtonInterior(&sheet.Cdc(), &checked, CRect(2, 2, 18, 18), 2);
    xp.OnDrawButtonBorder(&xpSheet.Cdc(), &checked, CRect(2, 2, 18, 18), 2);
    theme.OnDrawButtonBorder(&sheet.Cdc(), &checked, CRect(2, 2, 18, 18), 2);
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(theme.GetButtonExtraSize(), CSize(0, 0));
}

// Constructs a theme with styles on and checks that the shared bar colour now comes from the
// style's toolbar button.
TEST_F(WinXPPaperTest, WithStylesTheGlobalColoursAreTheStyles)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    // These scoped values must stand before the theme, whose construction can change the global
    // colours. They are destroyed after it and put the former colours back for the tests that
    // follow.
    CZUVIScopedValue<COLORREF> barText(ZUVIGlobalData.barTextColor, 0);
    CZUVIScopedValue<COLORREF> barLight(ZUVIGlobalData.barLightColor, 0);
    CZUVIScopedValue<COLORREF> barHighlight(ZUVIGlobalData.barHighlightColor, 0);
    CZUVIScopedValue<COLORREF> barDarkShadow(ZUVIGlobalData.barDarkShadowColor, 0);
    CZUVIScopedValue<COLORREF> buttonText(ZUVIGlobalData.buttonTextColor, 0);
    CZUVIScopedValue<COLORREF> buttonFace(ZUVIGlobalData.buttonFaceColor, 0);
    CZUVIScopedValue<COLORREF> buttonLight(ZUVIGlobalData.buttonLightColor, 0);
    CZUVIScopedValue<COLORREF> buttonHighlight(ZUVIGlobalData.buttonHighlightColor, 0);
    CZUVIScopedValue<COLORREF> buttonShadow(ZUVIGlobalData.buttonShadowColor, 0);
    CZUVIScopedValue<COLORREF> buttonDarkShadow(ZUVIGlobalData.buttonDarkShadowColor, 0);
    Theme theme(TRUE);
    EXPECT_TRUE(theme.IsWinXPThemeAvailable());
    EXPECT_FALSE(theme.m_bFadeInactiveImage);

    HTHEME toolbar = theme.GetThemeHandle(Theme::ThemeToolBar);
    ASSERT_NE(toolbar, nullptr);
    using GetThemeColorProc = HRESULT(WINAPI*)(HTHEME, int, int, int, COLORREF*);
    // Looked up at run time, so the test needs no import of its own. GetModuleHandleW does not
    // load a library; it only finds uxtheme.dll if the process already has it, and the assertion
    // stops the test before a null pointer could be called.
    const auto getThemeColor =
        reinterpret_cast<GetThemeColorProc>(::GetProcAddress(::GetModuleHandleW(L"uxtheme.dll"), "GetThemeColor"));
    ASSERT_NE(getThemeColor, nullptr);
    COLORREF fill = 0;
    // A style may lack a fill colour for this part, so both outcomes are covered: the colour read,
    // or the classic scheme's bar colour left as it was.
    if (getThemeColor(toolbar, TP_BUTTON, 0, TMT_FILLCOLOR, &fill) == S_OK)
        EXPECT_EQ(ZUVIGlobalData.barFaceColor, fill);
    else
        EXPECT_EQ(ZUVIGlobalData.barFaceColor, xptest::kClassic.barFace) << "a failed read keeps the colour";

    EXPECT_TRUE(theme.DrawComboDropButtonThemed(&sheet.Cdc(), CRect(0, 0, 16, 20)));
    // The button covers 16 by 20, or 320 pixels, and more than half of them, 160, must have
    // changed.
    EXPECT_LT(CountColor(sheet, kThemePaperColor), kWidth * kHeight - 16 * 20 / 2) << "the style drew the part";
}

// One toolbar button: the style bits it carries, the state the caller passes, and the style's
// state expected from the two together.
struct ToolbarStateCase
{
    const char* name;
    UINT style;
    int state;  // 0 normal, 1 pressed, 2 hot
    int themeState;
};

// The rows fix the order of precedence. Disabled wins over checked and hot, pressed wins over hot,
// and checked with hot has a state of its own.
const ToolbarStateCase kToolbarStateCases[] = {
    {"hot", 0, 2, TS_HOT},
    {"normal", 0, 0, TS_NORMAL},
    {"pressed and hot", CZUVIToolbarButton::StatePressed, 2, TS_PRESSED},
    {"checked", CZUVIToolbarButton::StateChecked, 0, TS_CHECKED},
    {"checked and hot", CZUVIToolbarButton::StateChecked, 2, TS_HOTCHECKED},
    {"checked and disabled", CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StateDisabled, 2, TS_DISABLED},
};

// The theme fills a button on one sheet, and the style's own function draws the expected state on
// the other with the same rectangle. The fill must therefore cover the rectangle exactly, without
// an inset.
TEST_F(WinXPPaperTest, WithStylesAToolbarButtonIsTheStylesButtonInItsState)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    using DrawProc = HRESULT(WINAPI*)(HTHEME, HDC, int, int, const RECT*, const RECT*);
    const auto drawThemeBackground =
        reinterpret_cast<DrawProc>(::GetProcAddress(::GetModuleHandleW(L"uxtheme.dll"), "DrawThemeBackground"));
    ASSERT_NE(drawThemeBackground, nullptr);
    const CRect rect(4, 4, 40, 30);
    for (const ToolbarStateCase& c : kToolbarStateCases)
    {
        SCOPED_TRACE(c.name);
        xpSheet.Fill(kThemePaper);
        sheet.Fill(kThemePaper);
        CZUVIToolbarButton button;
        // The bits are set directly on a button that belongs to no toolbar, so no parent has a say
        // in how it is filled.
        button.m_nStyle = c.style;
        theme.OnFillButtonInterior(&sheet.Cdc(), &button, rect, c.state);
        drawThemeBackground(theme.GetThemeHandle(Theme::ThemeToolBar), xpSheet.Dc(), TP_BUTTON, c.themeState, &rect,
                            nullptr);
        EXPECT_EQ(Differences(), 0);
    }
}
}  // namespace

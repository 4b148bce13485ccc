// A themed dialog drawing its own frame gives up WS_BORDER, so its style alone no longer shows a
// caption: under the Office 2016 and Visual Studio 2012 themes its caption and title must still be
// painted.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace dialogcaption
{
using office2016test::ScopedOfficeSettings;

// Pixels of the caption band that stand out from its background: the title's strokes.
int CaptionStrokes(CWnd& dialog)
{
    // A window DC has its origin at the window's top left corner and covers the frame, so the
    // pixel positions below are window coordinates, not client ones.
    CRect window, client;
    dialog.GetWindowRect(window);
    dialog.GetClientRect(client);
    dialog.ClientToScreen(client);
    CWindowDC dc(&dialog);
    // The band ends one row above the client area, and four rows are skipped for the frame. With
    // the client area starting 30 pixels below the window's top, rows 4 to 28 are read.
    const int top = 4, bottom = client.top - window.top - 1;
    const COLORREF background = dc.GetPixel(window.Width() - 8, (top + bottom) / 2);
    int strokes = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 4; x < window.Width() / 2; ++x)
        {
            const COLORREF pixel = dc.GetPixel(x, y);
            const int distance = std::abs(GetRValue(pixel) - GetRValue(background)) +
                                 std::abs(GetGValue(pixel) - GetGValue(background)) +
                                 std::abs(GetBValue(pixel) - GetBValue(background));
            // The three channel differences add up to a value from 0 to 765. A pixel 40 off in
            // each channel scores 120 and is not counted, one 60 off in each scores 180 and is.
            strokes += distance > 150 ? 1 : 0;
        }
    return strokes;
}

TEST(DialogCaption, AThemedDialogShowsItsTitleThoughItsFrameDroppedTheBorderStyle)
{
    ScopedOfficeSettings settings;
    const struct
    {
        const char* what;
        CRuntimeClass* theme;
        void (*setStyle)();
    } themes[] = {
        {"Office 2016 Colorful", RUNTIME_CLASS(CZUVIVisualManager2016),
         [] { CZUVIVisualManager2016::SetStyle(CZUVIVisualManager2016::Colorful); }},
        {"VS2012 light", RUNTIME_CLASS(CZUVIVisualManagerVS2012),
         [] { CZUVIVisualManagerVS2012::SetStyle(CZUVIVisualManagerVS2012::Light); }},
    };
    for (const auto& t : themes)
    {
        t.setStyle();
        CZUVIVisualManager::SetDefaultManager(t.theme);
        DialogTemplateBuilder dialogTemplate(WS_POPUP | WS_CAPTION, 200, 60);
        CZUVIDialog dialog;
        dialog.EnableVisualManagerStyle(TRUE, TRUE);
        ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate.Get())) << t.what;
        dialog.SetWindowText(L"WWWW MMMM WWWW");
        dialog.SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        dialog.ShowWindow(SW_SHOWNORMAL);
        dialog.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        // The condition is never true, so this pumps messages for the whole 200 ms and lets late
        // frame painting finish before pixels are read.
        PumpUntil([] { return false; }, 200);
        EXPECT_EQ(dialog.GetStyle() & WS_BORDER, 0u) << t.what << ": the frame is the library's";
        EXPECT_GT(CaptionStrokes(dialog), 40) << t.what;
        dialog.DestroyWindow();
    }
    CZUVIVisualManager::SetDefaultManager(nullptr);
}
}  // namespace dialogcaption

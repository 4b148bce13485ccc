// A light box covers the main frame with its shadow, disables the frame's windows while it is open
// and gives them back when it ends: by a real click on the shadow, a key, another light box, or its
// window going away under a modal loop.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "tests/support/CreationRefusal.h"
#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"
#include "uilib/controls/dialogs/ZUVILightBoxShadow.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <gtest/gtest.h>

namespace
{
class DialogLightBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CZUVIFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 470)));
        m_frame = m_pFrame->GetSafeHwnd();
        m_app.m_pMainWnd = m_pFrame;
        m_frameChild = ::CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 24,
                                       m_pFrame->GetSafeHwnd(), nullptr, nullptr, nullptr);
        BringToFront(m_pFrame->GetSafeHwnd());
    }
    void TearDown() override
    {
        m_app.m_pMainWnd = nullptr;
        if (::IsWindow(m_frame))
            ::DestroyWindow(m_frame);
    }

    static CZUVILightBoxOptions Immediate()
    {
        CZUVILightBoxOptions options;
        options.openDuration = 0;
        options.closeDuration = 0;
        return options;
    }

    // A point on the shadow well away from a centred dialog.
    CPoint ShadowCorner() const
    {
        CRect client;
        m_pFrame->GetClientRect(client);
        CPoint point(client.right - 8, client.bottom - 8);
        m_pFrame->ClientToScreen(&point);
        return point;
    }

    // Open: the frame shows the light box and its own windows are disabled.
    void ExpectOpen(CZUVILightBoxDialog* pDialog) const
    {
        EXPECT_EQ(CZUVILightBoxDialog::GetFrameLightBox(m_pFrame), pDialog);
        ASSERT_NE(pDialog->GetShadow(), nullptr);
        EXPECT_TRUE(pDialog->GetShadow()->IsWindowVisible());
        EXPECT_FALSE(::IsWindowEnabled(m_frameChild));
        CRect shadow, dialog;
        pDialog->GetShadow()->GetWindowRect(shadow);
        pDialog->GetWindowRect(dialog);
        CRect inside;
        EXPECT_TRUE(inside.IntersectRect(shadow, dialog));
        EXPECT_EQ(inside, dialog);
    }

    // Closed: the frame has its windows back and no light box.
    void ExpectClosed() const
    {
        EXPECT_EQ(CZUVILightBoxDialog::GetFrameLightBox(m_pFrame), nullptr);
        EXPECT_TRUE(::IsWindowEnabled(m_frameChild));
    }

    CWinApp m_app{L"DialogLightBox"};
    CZUVIFrameWnd* m_pFrame = nullptr;
    HWND m_frame = nullptr;
    HWND m_frameChild = nullptr;
};

// A light box whose closing loop can be run around an animation of any length.
class ClosingLightBox : public CZUVILightBoxDialog
{
public:
    using CZUVILightBoxDialog::CZUVILightBoxDialog;
    using CZUVILightBoxDialog::RunCloseLoop;
};

// What a timer does inside a modal light box's loop, and whether it ran.
struct ModalStep
{
    std::function<void()> action;
    BOOL done = FALSE;
};
ModalStep* g_pModalStep = nullptr;

void CALLBACK RunModalStep(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    if (g_pModalStep != nullptr && !g_pModalStep->done)
    {
        g_pModalStep->done = TRUE;
        g_pModalStep->action();
    }
}

// Gives up the guarded modal loop when it does not end by itself, so that a failure shows instead
// of a hang.
BOOL g_watchdogFired = FALSE;
CZUVILightBoxDialog* g_pGuarded = nullptr;
void CALLBACK ModalWatchdog(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    g_watchdogFired = TRUE;
    if (g_pGuarded != nullptr)
        g_pGuarded->EndModalLoop(-1);
}

// Runs the light box modally with a step inside its loop and the watchdog around it.
INT_PTR RunGuardedModal(CZUVILightBoxDialog& dialog, ModalStep& step)
{
    g_pModalStep = &step;
    g_pGuarded = &dialog;
    g_watchdogFired = FALSE;
    ::SetTimer(nullptr, 0, 100, RunModalStep);
    const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 5000, ModalWatchdog);
    const INT_PTR result = dialog.DoModal();
    ::KillTimer(nullptr, watchdog);
    g_pModalStep = nullptr;
    g_pGuarded = nullptr;
    return result;
}
}  // namespace

TEST_F(DialogLightBox, AClickOnTheShadowCancelsAndGivesTheFrameBack)
{
    const CZUVILightBoxOptions options = Immediate();
    auto* pDialog = new CZUVILightBoxDialog(0, nullptr, &options);  // modeless: deletes itself
    ASSERT_TRUE(pDialog->Create());
    ExpectOpen(pDialog);
    const HWND hWnd = pDialog->GetSafeHwnd();

    ClickAt(ShadowCorner());
    EXPECT_TRUE(PumpUntil([hWnd] { return !::IsWindow(hWnd); }));
    ExpectClosed();
}

// A modeless light box whose shadow or own window cannot be made, early or late, ends by itself with
// its shadow: the frame is given back, nothing stays on the heap and the next light box opens.
TEST_F(DialogLightBox, ALightBoxThatCannotBeMadeEndsAndGivesTheFrameBack)
{
    struct Case
    {
        const char* what;
        bool (*matches)(const CREATESTRUCTW& cs);
    };
    const Case cases[] = {
        {"shadow", [](const CREATESTRUCTW& cs) { return (cs.dwExStyle & WS_EX_LAYERED) != 0; }},
        {"dialog", [](const CREATESTRUCTW& cs) { return IS_INTRESOURCE(cs.lpszClass) && cs.hwndParent != nullptr; }},
    };
    const CZUVILightBoxOptions options = Immediate();
    for (const Case& c : cases)
        for (const bool bAfterLibrary : {false, true})
        {
            const size_t nHeapBytes = HeapBytesInUse();
            {
                CreationRefusal refusal(c.matches, bAfterLibrary);
                EXPECT_FALSE((new CZUVILightBoxDialog(0, nullptr, &options))->Create()) << c.what << bAfterLibrary;
                EXPECT_TRUE(refusal.Refused()) << c.what << bAfterLibrary;
            }
            PumpFor(20);
            ExpectClosed();
            EXPECT_LT(HeapBytesInUse(), nHeapBytes + 256) << c.what << bAfterLibrary;
        }
    auto* pDialog = new CZUVILightBoxDialog(0, nullptr, &options);
    ASSERT_TRUE(pDialog->Create());
    ExpectOpen(pDialog);
    pDialog->DestroyWindow();
    ExpectClosed();
}

TEST_F(DialogLightBox, WithoutOutsideClosingAClickOnlyFocusesTheDialog)
{
    CZUVILightBoxOptions options = Immediate();
    options.closeOnOutsideClick = FALSE;
    auto* pDialog = new CZUVILightBoxDialog(0, nullptr, &options);
    ASSERT_TRUE(pDialog->Create());
    ClickAt(ShadowCorner());
    PumpFor(200);
    ASSERT_TRUE(::IsWindow(pDialog->GetSafeHwnd()));
    ExpectOpen(pDialog);
    EXPECT_EQ(::GetFocus(), pDialog->GetSafeHwnd());

    // Escape is the dialog's cancel.
    const HWND hWnd = pDialog->GetSafeHwnd();
    SendKeys({VK_ESCAPE});
    EXPECT_TRUE(PumpUntil([hWnd] { return !::IsWindow(hWnd); }));
    ExpectClosed();
}

TEST_F(DialogLightBox, ACaptionedTemplateGetsACaptionLineWhoseCloseButtonCancels)
{
    const CZUVILightBoxOptions options = Immediate();
    auto* pDialog = new CZUVILightBoxDialog(IDD_ZUVI_REPLACE_DIALOG, nullptr, &options);
    ASSERT_TRUE(pDialog->Create());
    ExpectOpen(pDialog);
    // The system's caption and frame are gone; the light box draws its own caption line.
    EXPECT_EQ(pDialog->GetStyle() & (WS_CAPTION | WS_SYSMENU), 0u);
    EXPECT_NE(pDialog->GetExStyle() & WS_EX_TOOLWINDOW, 0u);
    CRect window, client;
    pDialog->GetWindowRect(window);
    pDialog->GetClientRect(client);
    pDialog->ClientToScreen(client);
    EXPECT_EQ(client.top - window.top, pDialog->GetCaptionHeight() + 1);

    // The caption cannot drag the light box; its right end is the close button.
    const int captionY = window.top + pDialog->GetCaptionHeight() / 2;
    EXPECT_EQ(pDialog->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.left + 20, captionY)), HTCLIENT);
    const CPoint close(window.right - pDialog->GetCaptionHeight() / 2, captionY);
    EXPECT_EQ(pDialog->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)), 19);

    const HWND hWnd = pDialog->GetSafeHwnd();
    ::SetCursorPos(close.x, close.y);
    PumpFor(100);
    ClickAt(close);
    EXPECT_TRUE(PumpUntil([hWnd] { return !::IsWindow(hWnd); }));
    ExpectClosed();
}

TEST_F(DialogLightBox, ASecondModelessLightBoxReplacesTheFirst)
{
    const CZUVILightBoxOptions options = Immediate();
    auto* pFirst = new CZUVILightBoxDialog(0, nullptr, &options);
    ASSERT_TRUE(pFirst->Create());
    const HWND first = pFirst->GetSafeHwnd();
    auto* pSecond = new CZUVILightBoxDialog(0, nullptr, &options);
    ASSERT_TRUE(pSecond->Create());
    EXPECT_FALSE(::IsWindow(first));
    PumpFor(50);
    ExpectOpen(pSecond);
    pSecond->DestroyWindow();
    ExpectClosed();
}

TEST_F(DialogLightBox, AModalLightBoxEndsWhenItsWindowGoesAway)
{
    const CZUVILightBoxOptions options = Immediate();
    CZUVILightBoxDialog dialog(0, nullptr, &options);
    ModalStep step;
    step.action = [&]
    {
        ExpectOpen(&dialog);
        // A modal light box refuses a newcomer, which ends by itself.
        EXPECT_FALSE((new CZUVILightBoxDialog(0, nullptr, &options))->Create());
        EXPECT_EQ(CZUVILightBoxDialog::GetFrameLightBox(m_pFrame), &dialog);
        ::DestroyWindow(dialog.GetSafeHwnd());
    };
    EXPECT_EQ(RunGuardedModal(dialog, step), IDCANCEL);
    EXPECT_TRUE(step.done);
    EXPECT_FALSE(g_watchdogFired);
    ExpectClosed();
}

TEST_F(DialogLightBox, AModalLightBoxReturnsItsResult)
{
    const CZUVILightBoxOptions options = Immediate();
    CZUVILightBoxDialog dialog(0, nullptr, &options);
    ModalStep step;
    step.action = [&] { dialog.EndDialog(IDOK); };
    EXPECT_EQ(RunGuardedModal(dialog, step), IDOK);
    EXPECT_FALSE(g_watchdogFired);
    ExpectClosed();
}

TEST_F(DialogLightBox, NoMainFrameNoLightBox)
{
    m_app.m_pMainWnd = nullptr;
    const CZUVILightBoxOptions options = Immediate();
    CZUVILightBoxDialog dialog(0, nullptr, &options);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(::IsWindowEnabled(m_frameChild));
}

TEST(DialogLightBoxPlacement, TheDialogIsCentredOrDockedInTheRoom)
{
    const CRect room(0, 0, 400, 300);
    const struct
    {
        int alignment;
        CSize size;
        CRect expected;
    } cases[] = {
        {CZUVILightBoxOptions::AlignCenter, CSize(200, 100), CRect(100, 100, 300, 200)},
        {CZUVILightBoxOptions::AlignCenter, CSize(600, 500), CRect(0, 0, 400, 300)},  // larger: clipped to the room
        {CZUVILightBoxOptions::AlignLeft, CSize(120, 50), CRect(0, 0, 120, 300)},
        {CZUVILightBoxOptions::AlignRight, CSize(120, 50), CRect(280, 0, 400, 300)},
        {CZUVILightBoxOptions::AlignTop, CSize(50, 80), CRect(0, 0, 400, 80)},
        {CZUVILightBoxOptions::AlignBottom, CSize(50, 80), CRect(0, 220, 400, 300)},
    };
    for (const auto& c : cases)
    {
        CZUVILightBoxOptions options;
        options.alignment = c.alignment;
        CZUVILightBoxDialog dialog(0, nullptr, &options);
        CRect rect;
        dialog.GetDialogRect(rect, room, c.size);
        EXPECT_EQ(rect, c.expected) << c.alignment;
    }
}

TEST_F(DialogLightBox, TheClosingLoopEndsAtItsDeadlineOrWithItsWindow)
{
    const CZUVILightBoxOptions options = Immediate();
    auto* pDialog = new ClosingLightBox(0, nullptr, &options);
    ASSERT_TRUE(pDialog->Create());
    const HWND hWnd = pDialog->GetSafeHwnd();

    // An animation that would run for a minute is cut at the deadline.
    ASSERT_TRUE(pDialog->StartAnimation(1.0, 0.0, 60.0, 0));
    DWORD start = ::GetTickCount();
    pDialog->RunCloseLoop(300);
    EXPECT_LT(::GetTickCount() - start, 2000u);
    EXPECT_TRUE(pDialog->IsAnimationDone());

    // The window going away (the modeless light box deleting itself with it) ends the loop at once,
    // long before the deadline.
    ASSERT_TRUE(pDialog->StartAnimation(1.0, 0.0, 60.0, 0));
    ModalStep step;
    step.action = [hWnd] { ::DestroyWindow(hWnd); };
    g_pModalStep = &step;
    ::SetTimer(nullptr, 0, 100, RunModalStep);
    start = ::GetTickCount();
    pDialog->RunCloseLoop(30000);
    g_pModalStep = nullptr;
    EXPECT_TRUE(step.done);
    EXPECT_LT(::GetTickCount() - start, 5000u);
    EXPECT_FALSE(::IsWindow(hWnd));
    ExpectClosed();
}

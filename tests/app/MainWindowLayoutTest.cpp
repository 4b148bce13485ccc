// The main window as a user meets it after a verification run: resized by dragging its border,
// maximised and restored from its caption and its system menu, the monitor panel hidden and shown;
// after each, the address grid is drawn whole, as a fresh painting draws it, and no part of it lies
// under the panel.

#include "app/engine/DnsClient.h"
#include "app/ui/Dlg_MailList_Local.h"
#include "app/ui/Dlg_Monitor.h"
#include "resources/Dapplin_res.h"
#include "tests/app/StartedApp.h"
#include "tests/engine/peers/DnsPeer.h"
#include "tests/engine/peers/SmtpPeer.h"
#include "tests/support/ScreenContrast.h"
#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace
{

constexpr int kAutoScrollCheckId = 1041;
constexpr int kOverInfoItem = 11011;

// --- a verification run against stand-ins on loopback ---------------------------------------------

constexpr char kExchange[] = "127.0.0.31";
constexpr char kDomain[] = "layout.test";
const std::string kUnknownUserReply =
    "550 5.1.1 <user@layout.test>: Recipient address rejected: User unknown in virtual mailbox table";

// Every third address is accepted, the others are refused with a reply longer than the Log column.
SmtpScript LayoutExchange(int count)
{
    SmtpScript script;
    script.defaultRecipientReply = {kUnknownUserReply + "\r\n"};
    for (int i = 0; i < count; i += 3)
        script.recipientReplies["user" + std::to_string(i) + "@" + kDomain] = {"250 2.1.5 Ok\r\n"};
    return script;
}

// The domain's one exchange answers on port 25; the list's workers ask this DNS server while it lives.
class CStandInRun
{
public:
    explicit CStandInRun(int count) : m_exchange(kExchange, LayoutExchange(count))
    {
        DnsScript mx;
        mx.mx = {{10, kExchange}};
        m_dns.SetScript(kDomain, mx);
        g_pMainList->Pool().SetDnsServers("127.0.0.1", "127.0.0.1");
    }
    ~CStandInRun()
    {
        std::string primary;
        std::string secondary;
        GetSystemDnsServers(primary, secondary);
        g_pMainList->Pool().SetDnsServers(primary, secondary);
    }
    CStandInRun(const CStandInRun&) = delete;
    CStandInRun& operator=(const CStandInRun&) = delete;

    bool Listening() const { return m_dns.Listening() && m_exchange.Listening(); }

private:
    CDnsPeer m_dns;
    CSmtpPeer m_exchange;
};

// --- real input ------------------------------------------------------------------------------------

void SendMouse(DWORD flags, CPoint screen = CPoint(0, 0))
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if ((flags & MOUSEEVENTF_ABSOLUTE) != 0)
    {
        input.mi.dx = ::MulDiv(screen.x, 65536, ::GetSystemMetrics(SM_CXSCREEN)) + 1;
        input.mi.dy = ::MulDiv(screen.y, 65536, ::GetSystemMetrics(SM_CYSCREEN)) + 1;
    }
    ::SendInput(1, &input, sizeof input);
}

void MoveMouse(CPoint screen)
{
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen);
    PumpFor(60);
}

// A press at a point after a pause long enough that it never makes a double click with the last.
void PressAt(CPoint screen)
{
    PumpFor(::GetDoubleClickTime() + 20);
    MoveMouse(screen + CSize(1, 1));
    MoveMouse(screen);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
}

void Click(CPoint screen)
{
    PressAt(screen);
    PumpFor(60);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(300);
}

void DoubleClick(CPoint screen)
{
    PressAt(screen);
    SendMouse(MOUSEEVENTF_LEFTUP);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(300);
}

// A press, a move in steps and a release made by a hand on its own thread, as a person drags: this
// thread sits in the frame's sizing loop meanwhile.
void Drag(CPoint from, CPoint to)
{
    PumpFor(::GetDoubleClickTime() + 20);
    std::atomic<bool> done{false};
    std::thread hand(
        [&]
        {
            SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, from);
            ::Sleep(100);
            SendMouse(MOUSEEVENTF_LEFTDOWN);
            ::Sleep(150);
            constexpr int kSteps = 10;
            for (int i = 1; i <= kSteps; ++i)
            {
                SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                          CPoint(from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps));
                ::Sleep(40);
            }
            ::Sleep(150);
            SendMouse(MOUSEEVENTF_LEFTUP);
            ::Sleep(150);
            done = true;
        });
    PumpUntil([&] { return done.load(); }, 10000);
    hand.join();
    PumpFor(300);
}

// Alt+Space opens the frame's system menu and the key picks one of its commands, all queued
// before the menu's own loop starts. Escape ends a loop the key did not end, so that a test fails
// where it would wait for ever.
void CALLBACK EscapeFromTheSystemMenu(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    SendKeys({VK_ESCAPE, VK_ESCAPE});
}

void SystemMenuCommand(WORD key)
{
    PumpFor(::GetDoubleClickTime() + 20);
    std::vector<INPUT> inputs;
    for (const auto& [vk, flags] : {std::pair<WORD, DWORD>{VK_MENU, 0},
                                    {VK_SPACE, 0},
                                    {VK_SPACE, KEYEVENTF_KEYUP},
                                    {VK_MENU, KEYEVENTF_KEYUP},
                                    {key, 0},
                                    {key, KEYEVENTF_KEYUP}})
    {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    }
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 4000, &EscapeFromTheSystemMenu);
    ::SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    PumpFor(500);
    ::KillTimer(nullptr, guard);
}

// --- what the screen shows -------------------------------------------------------------------------

CRect ScreenRect(HWND window)
{
    CRect rect;
    ::GetWindowRect(window, &rect);
    return rect;
}

CRect ScreenRect(CWnd& host, CRect rect)
{
    host.ClientToScreen(&rect);
    return rect;
}

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Pixels that stand out from the area's most frequent colour: the text and lines drawn on it.
int InkPixels(const CRect& rect)
{
    const std::vector<COLORREF> pixels = screencontrast::ScreenRectPixels(rect);
    std::map<COLORREF, int> counts;
    for (COLORREF pixel : pixels)
        ++counts[pixel];
    const COLORREF background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    return int(std::count_if(pixels.begin(), pixels.end(), [&](COLORREF p) { return !Near(p, background, 60); }));
}

// The screen over a window against the same window painted afresh: a part that the last layout
// left unpainted, or painted over, shows as a difference.
::testing::AssertionResult DrawnAsPaintedAfresh(HWND window)
{
    CRect rect = ScreenRect(window);
    CRect visible;
    visible.IntersectRect(rect, ScreenRect(g_pMainFrame->GetSafeHwnd()));
    PumpFor(400);
    const std::vector<COLORREF> shown = screencontrast::ScreenRectPixels(visible);
    g_pMainFrame->RedrawWindow(nullptr, nullptr,
                               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpFor(400);
    const std::vector<COLORREF> fresh = screencontrast::ScreenRectPixels(visible);
    int differing = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        differing += Near(shown[i], fresh[i], 24) ? 0 : 1;
    // A hot cell or a caret may differ; an unpainted header or row differs by thousands.
    if (differing * 200 <= int(shown.size()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " of " << shown.size()
                                         << " pixels differ from a fresh painting";
}

// --- the window's parts ----------------------------------------------------------------------------

CZUVIDockingControlBar& MonitorPane()
{
    return *DYNAMIC_DOWNCAST(CZUVIDockingControlBar, g_pMonitorDialog->GetParent());
}

CZUVIGridCtrl& Grid()
{
    return g_pMainList->Grid();
}

CRect FrameClientOnScreen()
{
    CRect client;
    g_pMainFrame->GetClientRect(&client);
    g_pMainFrame->ClientToScreen(&client);
    return client;
}

CPoint ElementCentre(UINT id)
{
    CZUVIRibbonBar& ribbon = *g_pMainFrame->GetRibbonBar();
    CZUVIBaseRibbonElement* pElement = ribbon.FindByID(id, FALSE);
    return pElement != nullptr ? ScreenRect(ribbon, pElement->GetRect()).CenterPoint() : CPoint();
}

CPoint MonitorCloseButtonCentre()
{
    CZUVIDockingControlBar& pane = MonitorPane();
    const CZUVICaptionButton* pClose = pane.FindCaptionButton(CZUVICaptionButton::HitClose);
    return pClose->GetRect().CenterPoint() + ScreenRect(pane.GetSafeHwnd()).TopLeft();
}

// A point of the frame's right border where the frame answers as its sizing edge.
CPoint RightSizingEdge()
{
    const CRect window = ScreenRect(g_pMainFrame->GetSafeHwnd());
    for (int x = window.right - 1; x > window.right - 12; --x)
    {
        const CPoint point(x, window.CenterPoint().y);
        if (g_pMainFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTRIGHT)
            return point;
    }
    return CPoint(window.right - 2, window.CenterPoint().y);
}

// A point of the ribbon's caption clear of the title and the caption buttons.
CPoint CaptionPoint()
{
    CZUVIRibbonBar& ribbon = *g_pMainFrame->GetRibbonBar();
    const CRect caption = ribbon.GetCaptionRect();
    return ScreenRect(ribbon, CRect(CPoint(caption.left + caption.Width() / 4, caption.CenterPoint().y), CSize(1, 1)))
        .TopLeft();
}

CPoint MaximizeButtonCentre()
{
    CZUVIRibbonBar& ribbon = *g_pMainFrame->GetRibbonBar();
    return ScreenRect(ribbon, ribbon.GetCaptionButton(1).GetRect()).CenterPoint();
}

// --- what must hold after every change -------------------------------------------------------------

// The grid fills the view up to the panel, or up to the frame's right edge without it, and no part
// of the list dialog lies under the panel.
void ExpectLaidOutBesideThePanel()
{
    const CRect client = FrameClientOnScreen();
    const CRect list = ScreenRect(g_pMainList->GetSafeHwnd());
    const CRect grid = ScreenRect(Grid().GetSafeHwnd());
    CZUVIDockingControlBar& pane = MonitorPane();
    if (pane.IsWindowVisible())
    {
        const CRect panel = ScreenRect(pane.GetSafeHwnd());
        EXPECT_EQ(panel.right, client.right) << "the panel keeps to the frame's right edge";
        CRect overlap;
        EXPECT_FALSE(overlap.IntersectRect(list, panel)) << "the list under the panel by " << overlap.Width();
        EXPECT_GT(grid.right, panel.left - 20) << "the grid reaches the panel";
    }
    else
    {
        EXPECT_GT(grid.right, client.right - 20) << "the grid takes the panel's room";
    }
    EXPECT_LE(grid.right, client.right);
    EXPECT_LE(grid.bottom, client.bottom);
    CRect header = ScreenRect(Grid(), Grid().GetHeaderRect());
    EXPECT_GT(header.Height(), 10) << "the grid shows its header";
    header.DeflateRect(2, 2);
    EXPECT_GT(InkPixels(header), 20) << "the header's captions are drawn";
}

void ExpectDrawn()
{
    EXPECT_TRUE(DrawnAsPaintedAfresh(g_pMainList->GetSafeHwnd()));
    // Rows left blank by both paintings would pass the comparison: their text must be there.
    if (Grid().GetVisibleRowCount(FALSE) >= 3)
    {
        const CRect header = Grid().GetHeaderRect();
        CRect rows(header.left, header.bottom, header.right, header.bottom + 3 * Grid().GetRowHeight());
        rows.DeflateRect(2, 2);
        EXPECT_GT(InkPixels(ScreenRect(Grid(), rows)), 150) << "the first three rows' text is drawn";
    }
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(g_pMainList->GetSafeHwnd(), kAutoScrollCheckId)));
}

#define EXPECT_GRID_WHOLE_BESIDE_THE_PANEL(what)                                                                       \
    do                                                                                                                 \
    {                                                                                                                  \
        SCOPED_TRACE(what);                                                                                            \
        ExpectLaidOutBesideThePanel();                                                                                 \
        ExpectDrawn();                                                                                                 \
    } while (false)

class MainWindowLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MainFrame();
        if (g_pMainFrame->IsZoomed())
            g_pMainFrame->ShowWindow(SW_RESTORE);
        if (!MonitorPane().IsWindowVisible())
            g_pMainFrame->SendMessage(WM_COMMAND, ID_MONITOR_PANEL);
        g_pMainList->ClearAll();
        BringToFront(g_pMainFrame->GetSafeHwnd());
        PumpFor(200);
    }
    void TearDown() override
    {
        if (g_pMainFrame->IsZoomed())
            g_pMainFrame->ShowWindow(SW_RESTORE);
        g_pMainFrame->SetWindowPos(nullptr, m_startRect.left, m_startRect.top, m_startRect.Width(),
                                   m_startRect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        if (!MonitorPane().IsWindowVisible())
            g_pMainFrame->SendMessage(WM_COMMAND, ID_MONITOR_PANEL);
        g_pMainList->ClearAll();
        PumpFor(200);
    }

    static CFoundAddresses Addresses(int count)
    {
        CFoundAddresses addresses;
        for (int i = 0; i < count; ++i)
            addresses.Add("user" + std::to_string(i) + "@" + kDomain);
        return addresses;
    }

    static void ShowRows(CFoundAddresses addresses)
    {
        g_pMainList->ReplaceList(std::move(addresses));
        while (g_AddList.Size() > 0)
            g_pMainList->DrainAddList();
    }

    // Rows with verdicts, as a user has them after a run: verified against the stand-ins up to the
    // completion dialog, which is closed as a user closes it.
    static void VerifyRows(CFoundAddresses addresses)
    {
        const int count = int(addresses.Count());
        CStandInRun standIns(count);
        ASSERT_TRUE(standIns.Listening());
        ShowRows(std::move(addresses));
        bool completed = false;
        WhenWindowWithItemShows(kOverInfoItem,
                                [&](HWND over)
                                {
                                    completed = true;
                                    ::PostMessageW(over, WM_COMMAND, IDCANCEL, 0);
                                });
        ASSERT_TRUE(g_pMainList->StartRun());
        g_pMainFrame->SetRunStarted();
        const bool ended = PumpUntil([&] { return completed; }, 30000);
        WhenWindowWithItemShows(kOverInfoItem, nullptr);
        ASSERT_TRUE(ended) << "the run came to its end";
        BringToFront(g_pMainFrame->GetSafeHwnd());
        PumpFor(300);
        const UsageCounters counters = g_pMainList->Pool().Counters();
        ASSERT_EQ(counters.valid + counters.invalid, count) << "every row has its verdict";
        ASSERT_GT(counters.valid, 0);
        ASSERT_GT(counters.invalid, 0);
    }

    CRect m_startRect = ScreenRect(MainFrame().GetSafeHwnd());
};

}  // namespace

TEST_F(MainWindowLayout, ResizingByDraggingTheBorderKeepsTheGridDrawnAndBesideThePanel)
{
    ASSERT_NO_FATAL_FAILURE(VerifyRows(Addresses(40)));
    EXPECT_GRID_WHOLE_BESIDE_THE_PANEL("as started");
    for (const int dx : {-160, 120})
    {
        const CRect before = ScreenRect(g_pMainFrame->GetSafeHwnd());
        const CPoint edge = RightSizingEdge();
        Drag(edge, edge + CSize(dx, 0));
        ASSERT_TRUE(PumpUntil([&] { return ScreenRect(g_pMainFrame->GetSafeHwnd()).Width() != before.Width(); }))
            << "the drag resized the frame";
        EXPECT_GRID_WHOLE_BESIDE_THE_PANEL("after a drag by " + std::to_string(dx));
    }
}

TEST_F(MainWindowLayout, MaximisingAndRestoringFromTheCaptionOrTheSystemMenuKeepsTheGridDrawnBesideThePanel)
{
    ASSERT_NO_FATAL_FAILURE(VerifyRows(Addresses(40)));
    const struct
    {
        const char* way;
        std::function<void()> toggle;
    } ways[] = {
        {"a double click on the caption", [] { DoubleClick(CaptionPoint()); }},
        {"the caption's maximise button", [] { Click(MaximizeButtonCentre()); }},
        {"the system menu", [] { SystemMenuCommand(g_pMainFrame->IsZoomed() ? 'R' : 'X'); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.way);
        way.toggle();
        ASSERT_TRUE(PumpUntil([] { return g_pMainFrame->IsZoomed() != FALSE; })) << "maximised";
        EXPECT_GRID_WHOLE_BESIDE_THE_PANEL("maximised");
        way.toggle();
        ASSERT_TRUE(PumpUntil([] { return !g_pMainFrame->IsZoomed(); })) << "restored";
        EXPECT_GRID_WHOLE_BESIDE_THE_PANEL("restored");
    }
}

TEST_F(MainWindowLayout, HidingAndShowingThePanelGivesTheGridItsRoomAndKeepsItDrawn)
{
    ASSERT_NO_FATAL_FAILURE(VerifyRows(Addresses(40)));
    const struct
    {
        const char* way;
        std::function<CPoint()> hide;
    } ways[] = {
        {"the ribbon's check box", [] { return ElementCentre(ID_MONITOR_PANEL); }},
        {"the panel's close button", [] { return MonitorCloseButtonCentre(); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.way);
        Click(way.hide());
        ASSERT_TRUE(PumpUntil([] { return !MonitorPane().IsWindowVisible(); })) << "the panel hid";
        EXPECT_GRID_WHOLE_BESIDE_THE_PANEL("panel hidden");
        Click(ElementCentre(ID_MONITOR_PANEL));
        ASSERT_TRUE(PumpUntil([] { return MonitorPane().IsWindowVisible() != FALSE; })) << "the panel came back";
        EXPECT_GRID_WHOLE_BESIDE_THE_PANEL("panel shown again");
    }
}

// A long list: the grid's vertical scroll bar shows beside the panel, and rows scrolled in by the
// wheel are drawn with the rest.
TEST_F(MainWindowLayout, AHundredThousandRowsShowTheScrollBarBesideThePanel)
{
    ShowRows(Addresses(100000));
    ASSERT_EQ(Grid().GetVisibleRowCount(FALSE), 100000);
    PumpFor(300);
    CScrollBar* pBar = Grid().GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->IsWindowVisible());
    const CRect bar = ScreenRect(pBar->GetSafeHwnd());
    EXPECT_GT(bar.Height(), 100);
    CRect overlap;
    EXPECT_FALSE(overlap.IntersectRect(bar, ScreenRect(MonitorPane().GetSafeHwnd()))) << "not under the panel";
    EXPECT_LE(bar.right, FrameClientOnScreen().right);
    EXPECT_GT(InkPixels(bar), 20) << "the bar is drawn";

    MoveMouse(ScreenRect(Grid(), Grid().GetListRect()).CenterPoint());
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = DWORD(-3 * WHEEL_DELTA);
    ::SendInput(1, &wheel, sizeof wheel);
    PumpFor(300);
    EXPECT_GRID_WHOLE_BESIDE_THE_PANEL("scrolled by the wheel");
}

// The grid's scroll bar takes the style's colours: in Black it is as dark as the grid, not white.
TEST_F(MainWindowLayout, InBlackTheGridsScrollBarIsDarkLikeTheGrid)
{
    const int theme = TheApp().GetVisualTheme();
    g_pMainFrame->SendMessage(WM_COMMAND, ID_STYLE_BLACK);
    ShowRows(Addresses(200));
    ::SetCursorPos(0, 0);
    PumpFor(300);
    CScrollBar* pBar = Grid().GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(pBar, nullptr);
    const COLORREF face = screencontrast::LookOfText(ScreenRect(pBar->GetSafeHwnd())).background;
    TheApp().SetVisualTheme(theme);
    EXPECT_LT(screencontrast::RelativeLuminance(face), 0.2) << std::hex << face;
}

// A text longer than its cell is cut there; resting the pointer on it shows the whole text: an address
// in the Email column, a server's reply in the Log column.
TEST_F(MainWindowLayout, ACutCellShowsWholeInATooltipWhenThePointerRestsOnIt)
{
    const std::string longAddress =
        std::string("the.longest.of.all.the.addresses.on.this.list.and.then.some@") + kDomain;
    CFoundAddresses addresses = Addresses(3);
    addresses.Add(longAddress);
    ASSERT_NO_FATAL_FAILURE(VerifyRows(std::move(addresses)));
    const struct
    {
        const char* column;
        int row;
        int item;
        std::string text;
    } cells[] = {
        {"Email", 3, 0, longAddress},
        {"Log", 1, 2, kUnknownUserReply},
    };
    for (const auto& c : cells)
    {
        SCOPED_TRACE(c.column);
        CZUVIGridItem* pCell = Grid().GetRow(c.row)->GetItem(c.item);
        ASSERT_EQ(CString(pCell->GetLabel()), CString(c.text.c_str())) << "the row's text";
        const CRect cell = ScreenRect(Grid(), pCell->GetRect());
        ASSERT_LT(cell.right, ScreenRect(MonitorPane().GetSafeHwnd()).left) << "the cell shows beside the panel";
        MoveMouse(ScreenRect(g_pMainList->GetSafeHwnd()).TopLeft() + CSize(5, 5));
        MoveMouse(cell.CenterPoint() + CSize(0, 1));
        MoveMouse(cell.CenterPoint());
        CZUVIInplaceToolTipCtrl* pTip = nullptr;
        const bool shown = PumpUntil(
            [&]
            {
                for (HWND popup = ::GetWindow(::GetDesktopWindow(), GW_CHILD); popup != nullptr;
                     popup = ::GetWindow(popup, GW_HWNDNEXT))
                {
                    auto* pFound = DYNAMIC_DOWNCAST(CZUVIInplaceToolTipCtrl, CWnd::FromHandlePermanent(popup));
                    if (pFound != nullptr && pFound->IsWindowVisible())
                        pTip = pFound;
                }
                return pTip != nullptr;
            },
            3000);
        ASSERT_TRUE(shown) << "a tooltip over the cut text";
        EXPECT_EQ(CString(pTip->GetText()), CString(c.text.c_str()));
        EXPECT_NEAR(ScreenRect(pTip->GetSafeHwnd()).top, cell.top, 3) << "laid over the cell";
        EXPECT_GT(ScreenRect(pTip->GetSafeHwnd()).right, cell.right) << "wider than the cell";
        MoveMouse(ScreenRect(g_pMainList->GetSafeHwnd()).TopLeft() + CSize(5, 5));
        EXPECT_TRUE(PumpUntil([&] { return !pTip->IsWindowVisible(); }));
    }
}

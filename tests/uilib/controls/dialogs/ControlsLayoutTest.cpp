// The anchor layout of a resizable dialog: anchored controls move and grow by their percentages of
// the dialog's size change, whether the program or the user's drag resizes it.
#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

#include <gtest/gtest.h>

#include <thread>

namespace ControlsLayoutTest
{
constexpr WORD kFirstId = 300, kComboId = 310, kListComboId = 311;

// Anchors are kept as doubles and truncated, so a position and a size may each land one pixel short
// of the exact figure (and differently on x87 and SSE2).
::testing::AssertionResult RectNear(const CRect& actual, const CRect& expected)
{
    // Position and size are compared separately, not edge by edge, so the errors may add up on the
    // far side: for an expected {10, 10, 60, 40}, an actual {9, 10, 58, 40} passes with left and
    // width each one short, although right is off by two.
    const bool within = std::abs(actual.left - expected.left) <= 1 && std::abs(actual.top - expected.top) <= 1 &&
                        std::abs(actual.Width() - expected.Width()) <= 1 &&
                        std::abs(actual.Height() - expected.Height()) <= 1;
    if (within)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                         << actual.bottom << "} instead of {" << expected.left << ", " << expected.top
                                         << ", " << expected.right << ", " << expected.bottom << "}";
}

// Each test gets a fresh dialog with four push buttons and two combo boxes. A test places a child,
// anchors it through the dialog's layout, resizes the dialog and compares the child's new
// rectangle in client coordinates.
class ControlsLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The template asks for a fixed modal frame, not a sizing one. Switching the layout on is
        // what makes the dialog resizable, as the test of the minimum size checks.
        DialogTemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 200, 120);
        // Creates the buttons 300 to 303, one for each row of the percentage test; adding a row
        // there needs another button here.
        for (WORD id = kFirstId; id < kFirstId + 4; ++id)
            builder.Item(L"BUTTON", L"b", id, BS_PUSHBUTTON, 0, 0, 10, 10);
        builder.Item(L"COMBOBOX", L"", kComboId, CBS_DROPDOWN, 0, 0, 10, 10);
        builder.Item(L"COMBOBOX", L"", kListComboId, CBS_DROPDOWNLIST, 0, 0, 10, 10);
        // The layout is enabled before the window exists, while anchors can only be added
        // afterwards because they name child windows.
        m_dialog.EnableLayout(TRUE);
        ASSERT_TRUE(m_dialog.CreateIndirect(builder.Get()));
        m_dialog.SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dialog.ShowWindow(SW_SHOW);
        PumpFor(50);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    // The rectangle starts at (0, 0), so its right and bottom are also the client's width and
    // height.
    CRect ClientSize() const
    {
        CRect client;
        m_dialog.GetClientRect(client);
        return client;
    }
    // Tests that need a known start call this before AddAnchor, so that the expected figures count
    // from the placed rectangle.
    void PlaceChild(UINT id, const CRect& rect) { m_dialog.GetDlgItem(id)->MoveWindow(rect); }
    CRect ChildRect(UINT id) const
    {
        CRect rect;
        m_dialog.GetDlgItem(id)->GetWindowRect(rect);
        m_dialog.ScreenToClient(rect);
        return rect;
    }
    // Grows the window by the given amounts; its client area grows by as much.
    void GrowBy(int cx, int cy)
    {
        CRect window;
        m_dialog.GetWindowRect(window);
        // The size passed is that of the whole window, which is why the current outer size is the
        // base. Negative amounts shrink the dialog, but not below its minimum tracking size.
        m_dialog.SetWindowPos(nullptr, 0, 0, window.Width() + cx, window.Height() + cy, SWP_NOMOVE | SWP_NOZORDER);
        PumpFor(30);
    }

    CZUVIDialog m_dialog;
};

TEST_F(ControlsLayout, AnchoredControlsFollowThePercentagesOfTheSizeChange)
{
    struct Case
    {
        int moveType, sizeType;
        CSize movePercent, sizePercent;
        CRect expected;  // from {10, 10, 60, 40} after the dialog grows by 100 x 60
    };
    // The change is multiplied by each percentage. In the second row 50% of 100 x 60 moves the
    // control by 50 and 30, to {60, 40, 110, 70}. In the third row the size gains the same
    // amounts, so 50 x 30 becomes 100 x 60. In the last row the control moves down 60 and its
    // height grows from 30 to 90, giving {10, 70, 60, 160}.
    const Case cases[] = {
        {CZUVIControlsLayout::Horz, CZUVIControlsLayout::None, {100, 100}, {100, 100}, {110, 10, 160, 40}},
        {CZUVIControlsLayout::Both, CZUVIControlsLayout::None, {50, 50}, {100, 100}, {60, 40, 110, 70}},
        {CZUVIControlsLayout::None, CZUVIControlsLayout::Both, {100, 100}, {50, 50}, {10, 10, 110, 70}},
        // A zero percentage removes that direction: this one only moves down.
        {CZUVIControlsLayout::Both, CZUVIControlsLayout::Vert, {0, 100}, {100, 100}, {10, 70, 60, 160}},
    };
    const CRect start(10, 10, 60, 40);
    for (UINT i = 0; i < std::size(cases); ++i)
    {
        // All the buttons start from the same rectangle and may overlap, since only their
        // positions are read.
        PlaceChild(kFirstId + i, start);
        ASSERT_TRUE(m_dialog.GetLayout()->AddAnchor(kFirstId + i, cases[i].moveType, cases[i].sizeType,
                                                    cases[i].movePercent, cases[i].sizePercent));
    }
    GrowBy(100, 60);
    for (UINT i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(RectNear(ChildRect(kFirstId + i), cases[i].expected)) << "case " << i;

    // Back to the first size puts every control back where it was.
    GrowBy(-100, -60);
    for (UINT i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(RectNear(ChildRect(kFirstId + i), start)) << "case " << i;
}

TEST_F(ControlsLayout, TheUsersDragOfTheFrameCornerMovesAnchoredControls)
{
    const CRect client = ClientSize();
    // The button sits 10 pixels inside the bottom right corner, wherever the font and system
    // metrics put that corner.
    const CRect start(client.right - 60, client.bottom - 30, client.right - 10, client.bottom - 10);
    PlaceChild(kFirstId, start);
    // The percentages are left out; the expected offset below is the whole size change, so the
    // defaults must act as 100%.
    ASSERT_TRUE(m_dialog.GetLayout()->AddAnchor(kFirstId, CZUVIControlsLayout::Both, CZUVIControlsLayout::None));
    BringToFront(m_dialog.GetSafeHwnd());

    CRect window;
    m_dialog.GetWindowRect(window);
    // The window's right and bottom edges are exclusive, so two pixels back is still on the frame,
    // within the corner that sizes both ways.
    const POINT corner{window.right - 2, window.bottom - 2};
    ::SetCursorPos(corner.x, corner.y);
    PumpFor(50);
    // The drag runs on its own thread: the system's sizing loop runs inside the dispatch of the
    // button press and returns only once it reads the release.
    std::thread drag(
        [corner]
        {
            auto send = [](DWORD flags)
            {
                // The event carries no coordinates and so acts where the cursor already is;
                // SetCursorPos does the actual moving. The pause after each event lets the sizing
                // loop read it before the next one.
                INPUT input{};
                input.type = INPUT_MOUSE;
                input.mi.dwFlags = flags;
                ::SendInput(1, &input, sizeof input);
                ::Sleep(60);
            };
            send(MOUSEEVENTF_LEFTDOWN);
            // The four steps pull the corner 80 pixels right and 40 down in total.
            for (int step = 1; step <= 4; ++step)
            {
                ::SetCursorPos(corner.x + step * 20, corner.y + step * 10);
                send(MOUSEEVENTF_MOVE);
            }
            send(MOUSEEVENTF_LEFTUP);
        });
    // This thread must keep pumping while the other one sends: the window belongs to it, so
    // joining first would leave the button press undelivered. The six events with their pauses of
    // 60 ms take about 360 ms, well inside the 800.
    PumpFor(800);
    drag.join();

    const CRect grown = ClientSize();
    // If the drag had missed the frame, the expected rectangle would equal the start and the last
    // check would pass without testing anything.
    ASSERT_GT(grown.Width(), client.Width()) << "the frame was not dragged";
    CRect expected = start;
    // The offset is the growth that really happened, not the 80 x 40 of the cursor, so the check
    // does not depend on how the system turned the drag into a size.
    expected.OffsetRect(grown.Width() - client.Width(), grown.Height() - client.Height());
    EXPECT_TRUE(RectNear(ChildRect(kFirstId), expected));
}

// The grip drawn in the client area's corner is a handle: dragging it sizes the dialog.
TEST(ControlsLayoutGrip, DraggingTheSizeGripResizesTheDialog)
{
    DialogTemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 200, 120);
    builder.Item(L"BUTTON", L"b", kFirstId, BS_PUSHBUTTON, 0, 0, 10, 10);
    CZUVIDialog dialog;
    // The third argument turns the size grip on; the null class leaves the choice of layout to the
    // dialog.
    dialog.EnableLayout(TRUE, nullptr, TRUE);
    ASSERT_TRUE(dialog.CreateIndirect(builder.Get()));
    dialog.SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog.ShowWindow(SW_SHOW);
    BringToFront(dialog.GetSafeHwnd());
    PumpFor(50);
    CRect client;
    dialog.GetClientRect(client);
    // Three pixels inside the client corner, so the point lies on the grip and not on the window's
    // frame.
    CPoint grip(client.right - 3, client.bottom - 3);
    dialog.ClientToScreen(&grip);
    // The hit test takes screen coordinates. Answering HTBOTTOMRIGHT for a client point is what
    // makes the system start its own sizing loop when the button goes down there.
    ASSERT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)), LRESULT(HTBOTTOMRIGHT));

    ::SetCursorPos(grip.x, grip.y);
    PumpFor(50);
    std::thread drag(
        [grip]
        {
            auto send = [](DWORD flags)
            {
                INPUT input{};
                input.type = INPUT_MOUSE;
                input.mi.dwFlags = flags;
                ::SendInput(1, &input, sizeof input);
                ::Sleep(60);
            };
            send(MOUSEEVENTF_LEFTDOWN);
            for (int step = 1; step <= 4; ++step)
            {
                ::SetCursorPos(grip.x + step * 20, grip.y + step * 10);
                send(MOUSEEVENTF_MOVE);
            }
            send(MOUSEEVENTF_LEFTUP);
        });
    // As with the frame drag, this thread pumps while the other sends the input, and joins only
    // afterwards.
    PumpFor(800);
    drag.join();
    CRect grown;
    dialog.GetClientRect(grown);
    EXPECT_GT(grown.Width(), client.Width());
    EXPECT_GT(grown.Height(), client.Height());
    dialog.DestroyWindow();
}

TEST_F(ControlsLayout, TheDialogNeverShrinksBelowItsFirstSizeAndAnchorsStopThere)
{
    PlaceChild(kFirstId, CRect(100, 50, 150, 70));
    ASSERT_TRUE(m_dialog.GetLayout()->AddAnchor(kFirstId, CZUVIControlsLayout::Both, CZUVIControlsLayout::None));
    const CRect client = ClientSize();
    // Asks for less than the size the dialog was created with; the request is held at that first
    // size, so the effective change is zero.
    GrowBy(-80, -40);
    EXPECT_EQ(ClientSize(), client) << "the minimum tracking size was not kept";
    // The comparison is exact here: with no size change there is nothing to multiply and round.
    EXPECT_EQ(ChildRect(kFirstId), CRect(100, 50, 150, 70));
    EXPECT_TRUE(m_dialog.GetStyle() & WS_THICKFRAME);
}

TEST_F(ControlsLayout, RefusedAnchorsChangeNothing)
{
    CZUVIControlsLayout* pLayout = m_dialog.GetLayout();
    EXPECT_TRUE(pLayout->AddAnchor(kFirstId, CZUVIControlsLayout::Horz, CZUVIControlsLayout::None));
    // A control takes one anchor only, and a second one is refused rather than replacing the
    // first. The next two calls are refused because 999 names no child and the desktop window is
    // not a child of this dialog.
    EXPECT_FALSE(pLayout->AddAnchor(kFirstId, CZUVIControlsLayout::Both, CZUVIControlsLayout::Both));
    EXPECT_FALSE(pLayout->AddAnchor(UINT(999), CZUVIControlsLayout::Both, CZUVIControlsLayout::None));
    EXPECT_FALSE(pLayout->AddAnchor(::GetDesktopWindow(), CZUVIControlsLayout::Both, CZUVIControlsLayout::None));
    EXPECT_EQ(static_cast<CZUVIStaticLayout*>(pLayout)->GetItemCount(), 1);

    // The original anchor stays: only a horizontal move.
    const CRect before = ChildRect(kFirstId);
    GrowBy(40, 40);
    CRect expected = before;
    // Had the refused second anchor taken effect, the button would also have moved down by 40 and
    // changed its size.
    expected.OffsetRect(40, 0);
    EXPECT_TRUE(RectNear(ChildRect(kFirstId), expected));
}

TEST_F(ControlsLayout, DropDownCombosKeepTheirHeight)
{
    CZUVIControlsLayout* pLayout = m_dialog.GetLayout();
    ASSERT_TRUE(pLayout->AddAnchor(kComboId, CZUVIControlsLayout::None, CZUVIControlsLayout::Both));
    ASSERT_TRUE(pLayout->AddAnchor(kListComboId, CZUVIControlsLayout::None, CZUVIControlsLayout::Both));
    const CRect combo = ChildRect(kComboId);
    const CRect listCombo = ChildRect(kListComboId);
    CRect droppedBefore;
    // This message gives the rectangle of the opened list even while it is closed, which is the
    // only place where the height given to a drop-down list can be seen.
    m_dialog.GetDlgItem(kListComboId)->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&droppedBefore));
    GrowBy(50, 50);
    EXPECT_EQ(ChildRect(kComboId).Width(), combo.Width() + 50);
    EXPECT_EQ(ChildRect(kComboId).Height(), combo.Height());
    EXPECT_EQ(ChildRect(kListComboId).Width(), listCombo.Width() + 50);
    // A drop-down list's window is its closed part; the height it was given is the open list's.
    CRect dropped;
    m_dialog.GetDlgItem(kListComboId)->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&dropped));
    // The 50 pixels of added height went to the open list, while the closed part only became
    // wider.
    EXPECT_EQ(dropped.Height(), droppedBefore.Height() + 50);
}

TEST(ControlsLayoutClass, ALayoutClassThatIsNoLayoutIsRefused)
{
    CZUVIDialog dialog;
    // CZUVIDialog has a runtime class but does not derive from a layout, so no layout is created.
    // The refusal is not final: the plain call below still installs the default one.
    dialog.EnableLayout(TRUE, RUNTIME_CLASS(CZUVIDialog));
    EXPECT_EQ(dialog.GetLayout(), nullptr);
    dialog.EnableLayout(TRUE);
    ASSERT_NE(dialog.GetLayout(), nullptr);
    EXPECT_TRUE(dialog.GetLayout()->IsKindOf(RUNTIME_CLASS(CZUVIStaticLayout)));
}
}  // namespace ControlsLayoutTest

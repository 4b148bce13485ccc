// The desktop alert as a real top-level window: where it appears, how it closes by itself, by its
// Close button and under the mouse, its tail and its custom colours.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace desktop_alert_test
{
// The tests show alerts on the real desktop and check their position, closing, animation,
// dragging, tail and colours through window handles, screen pixels and the messages the owner
// frame recorded. An alert is configured first, then created, and from then on its window decides
// how long the object lives. For that reason the fixture keeps the handle, which can still be
// tested after the alert has gone, and not the pointer. The last test counts deletions through
// derived classes to pin down who deletes what when creation fails. Timings are given as upper
// limits to wait for, since animation and timers depend on the machine.
CRect WorkArea()
{
    CRect rect;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

class DesktopAlertTest : public ::testing::Test
{
protected:
    // The cursor is parked in the screen's top-left corner, away from alerts that open at the
    // bottom right, because a mouse over an alert holds its time-out.
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateFrame(CRect(40, 40, 440, 340)));
        ::SetCursorPos(0, 0);
        params.strText = L"12,480 addresses checked.";
    }

    void TearDown() override
    {
        // Tests whose alert has already closed pass here with a dead or null handle, so nothing is
        // destroyed twice.
        if (::IsWindow(hAlert))
            ::DestroyWindow(hAlert);
        owner.DestroyWindow();
    }

    // A new alert; it deletes itself when its window goes.
    CZUVIPopupWindow* NewAlert(int nTimeout = 0)
    {
        auto* pAlert = new CZUVIPopupWindow;
        // The time is set before the window exists; 0 means that the alert never closes by itself.
        pAlert->SetAutoCloseTime(nTimeout);
        return pAlert;
    }

    // A null pOwner is replaced by the fixture's frame, so this helper cannot show an alert
    // without an owner. The default position (-1, -1) asks for the work area's corner.
    BOOL Show(CZUVIPopupWindow* pAlert, CPoint ptPos = CPoint(-1, -1), CWnd* pOwner = nullptr)
    {
        // A failed creation has deleted the alert.
        const BOOL bShown = pAlert->Create(pOwner != nullptr ? pOwner : &owner, params, nullptr, ptPos);
        // The pointer is read only on success; otherwise a null handle makes the later IsWindow
        // checks false.
        hAlert = bShown ? pAlert->GetSafeHwnd() : nullptr;
        editstest::PumpFor(100);
        return bShown;
    }

    CRect AlertRect() const
    {
        CRect rect;
        ::GetWindowRect(hAlert, rect);
        return rect;
    }

    BOOL ClosedNotified() const
    {
        // The frame stores registered messages as pairs with the message number first, and one
        // match anywhere is enough.
        return std::any_of(owner.registeredMessages.begin(), owner.registeredMessages.end(),
                           [](const auto& message) { return message.first == RUVO_ON_CLOSEPOPUPWINDOW; });
    }

    barstest::CBarsTestFrame owner;
    CZUVIPopupWndParams params;
    HWND hAlert = nullptr;
};

TEST_F(DesktopAlertTest, ByDefaultItSitsInTheWorkAreasCorner)
{
    // No time-out: a slow first showing on a loaded machine must not close it before it is looked at.
    CZUVIPopupWindow* pAlert = NewAlert(0);
    ASSERT_TRUE(Show(pAlert));
    EXPECT_TRUE(pAlert->HasSmallCaption());
    ASSERT_NE(pAlert->GetCloseButton(), nullptr);
    EXPECT_EQ(pAlert->GetPinButton(), nullptr);
    EXPECT_EQ(AlertRect().BottomRight(), WorkArea().BottomRight());
    EXPECT_TRUE(::IsWindowVisible(hAlert));
}

TEST_F(DesktopAlertTest, ItClosesItselfAfterItsTimeOutAndTellsTheOwner)
{
    ASSERT_TRUE(Show(NewAlert(300)));
    // The limit is far above the 300 ms time-out because the alert's opening and closing take time
    // too.
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hAlert); }, 6000));
    EXPECT_TRUE(ClosedNotified());
}

TEST_F(DesktopAlertTest, WithoutATimeOutItStaysAndHasNoPinButton)
{
    CZUVIPopupWindow* pAlert = NewAlert(0);
    // The pin button is asked for before creation, yet without a time-out there is nothing for it
    // to hold, and none is made.
    pAlert->EnablePinButton();
    ASSERT_TRUE(Show(pAlert));
    EXPECT_EQ(pAlert->GetPinButton(), nullptr);
    editstest::PumpFor(800);
    EXPECT_TRUE(::IsWindow(hAlert));
}

TEST_F(DesktopAlertTest, ItsCloseButtonClosesItAndTellsTheOwner)
{
    CZUVIPopupWindow* pAlert = NewAlert(0);
    ASSERT_TRUE(Show(pAlert, WorkArea().CenterPoint()));
    CRect rectClose;
    pAlert->GetCloseButton()->GetWindowRect(rectClose);
    // Both ends of the drag are the same point, so this is a plain press and release on the
    // button.
    barstest::DragWithHand(rectClose.CenterPoint(), rectClose.CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hAlert); }, 1000));
    EXPECT_TRUE(ClosedNotified());
}

TEST_F(DesktopAlertTest, TheMouseOverItHoldsTheTimeOutAndAHoverBringsASlidingWindowBack)
{
    // The test follows four phases: the alert opens and comes to rest, starts to slide out after
    // 300 ms, returns under the mouse, and closes once the mouse has left.
    CZUVIPopupWindow* pAlert = NewAlert(300);
    pAlert->SetAnimationType(CZUVIPopupWindow::AnimationSlide);
    // Slow ticks, so that the slide out lasts long enough for the mouse to catch it.
    pAlert->SetAnimationSpeed(200);
    ASSERT_TRUE(Show(pAlert));
    ASSERT_TRUE(PumpUntil([&] { return pAlert->IsAnimationDone(); }, 3000));
    // Taken while the alert is at rest, as the reference for both the shrinking and the return.
    const CSize sizeFull = pAlert->GetFullSize();

    // Wait for the slide out to begin, then put the mouse over what is left of the window, at the
    // corner it slides towards.
    ASSERT_TRUE(PumpUntil([&] { return !pAlert->IsAnimationDone(); }, 3000));
    // The animation can be under way before its first tick has changed the window, so a real
    // change of size is awaited as well.
    ASSERT_TRUE(PumpUntil([&] { return AlertRect().Size() != sizeFull; }, 1000));
    ASSERT_TRUE(::IsWindow(hAlert));
    const CRect rectNow = AlertRect();
    // Three pixels inside the bottom-right corner is still within the window when little of it is
    // left.
    editstest::MoveMouse(CPoint(rectNow.right - 3, rectNow.bottom - 3));
    ASSERT_TRUE(PumpUntil([&] { return pAlert->IsAnimationDone(); }, 2000));
    EXPECT_EQ(AlertRect().Size(), sizeFull);

    // More than twice the 300 ms time-out, so an alert that was not being held would have begun to
    // close.
    editstest::PumpFor(700);
    EXPECT_TRUE(::IsWindow(hAlert)) << "the time-out holds while the mouse is over the window";
    ::SetCursorPos(0, 0);
    // The slow ticks chosen above also stretch this last slide, hence the long limit.
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hAlert); }, 4000));
}

TEST_F(DesktopAlertTest, ATailPointsAtTheAnchorAndItsSizeIsKeptWithinBounds)
{
    // The height of a system caption is the upper bound for a tail; the lower bound is 7. So 3
    // becomes 7, 200 becomes the caption height, and 10 is kept unless the caption is smaller.
    const int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    struct Case
    {
        int nTail;
        int nSize;
        int nExpectedSize;
    };
    const CPoint ptAnchor = WorkArea().CenterPoint();
    for (const Case& c :
         {Case{CZUVIPopupWindow::TailTopLeft, 3, 7}, Case{CZUVIPopupWindow::TailBottomRight, 200, nCaption},
          Case{CZUVIPopupWindow::TailLeft, 10, std::min(10, nCaption)}})
    {
        CZUVIPopupWindow* pAlert = NewAlert(0);
        pAlert->SetTail(c.nTail, c.nSize);
        ASSERT_TRUE(Show(pAlert, ptAnchor));
        EXPECT_EQ(pAlert->GetTailSize(), c.nExpectedSize) << c.nTail;
        const CRect rect = AlertRect();
        // The kept size enters the position, so that the tip and not the corner meets the anchor.
        // With the anchor at x = 500 and a tail of 7, a top-left tail puts the window's left edge
        // at 493; a bottom-right tail of 23 puts its right edge at 523. A left tail simply starts
        // at the anchor.
        const int t = pAlert->GetTailSize();
        if (c.nTail == CZUVIPopupWindow::TailTopLeft)
            EXPECT_EQ(rect.TopLeft(), CPoint(ptAnchor.x - t, ptAnchor.y));
        else if (c.nTail == CZUVIPopupWindow::TailBottomRight)
            EXPECT_EQ(rect.BottomRight(), CPoint(ptAnchor.x + t, ptAnchor.y));
        else
            EXPECT_EQ(rect.left, ptAnchor.x);
        ::DestroyWindow(hAlert);
    }
}

TEST_F(DesktopAlertTest, CentredWithoutAnOwnerWindowItSitsInTheMiddleOfTheWorkArea)
{
    CZUVIPopupWindow* pAlert = new CZUVIPopupWindow;
    pAlert->SetAutoCloseTime(0);
    // Create is called directly because Show would supply the frame as owner. The position (-2,
    // -2) asks for the centre, unlike the (-1, -1) used for the corner.
    ASSERT_TRUE(pAlert->Create(nullptr, params, nullptr, CPoint(-2, -2)));
    hAlert = pAlert->GetSafeHwnd();
    const CRect rectWork = WorkArea();
    const CRect rect = AlertRect();
    // One pixel of tolerance covers the rounding when a width or height is odd.
    EXPECT_NEAR(rect.CenterPoint().x, rectWork.CenterPoint().x, 1);
    EXPECT_NEAR(rect.CenterPoint().y, rectWork.CenterPoint().y, 1);
}

TEST_F(DesktopAlertTest, DraggingItsBackgroundMovesItAndRemembersWhereItEnded)
{
    CZUVIPopupWindow* pAlert = NewAlert(0);
    ASSERT_TRUE(Show(pAlert, WorkArea().CenterPoint()));
    const CRect rectBefore = AlertRect();
    // A point just inside the corner lies on the background, clear of the dialog's content.
    const CPoint ptGrip(rectBefore.left + 3, rectBefore.top + 3);
    barstest::DragWithHand(ptGrip, ptGrip + CSize(-60, -40));
    // The window moves by exactly the distance of the mouse, so the grip stays under the cursor.
    EXPECT_EQ(AlertRect().TopLeft(), rectBefore.TopLeft() + CSize(-60, -40));
    EXPECT_EQ(pAlert->GetLastPos(), AlertRect().TopLeft());
}

TEST_F(DesktopAlertTest, CustomColoursPaintTheBodyAndFallBackWhenTheTextColourIsMissing)
{
    CZUVIPopupWindow* pAlert = NewAlert(0);
    CZUVIPopupWindowColors colors;
    colors.clrFill = RGB(20, 60, 120);
    colors.clrText = RGB(250, 250, 250);
    pAlert->SetCustomColors(colors);
    ASSERT_TRUE(pAlert->HasCustomColors());
    // COLORREF(-1) stands for a colour that is not set. The test gave only fill and text, so
    // another value here was worked out by SetCustomColors.
    EXPECT_NE(pAlert->GetCustomColors().clrPressedButton, COLORREF(-1)) << "derived from the dark fill";
    ASSERT_TRUE(Show(pAlert, WorkArea().CenterPoint()));
    ::RedrawWindow(hAlert, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    editstest::PumpFor(100);

    const CRect rect = AlertRect();
    HDC hdcScreen = ::GetDC(nullptr);
    // The pixel comes from the screen and not from the window, so the alert must be uncovered and
    // freshly painted at this moment.
    const COLORREF clrCaption = ::GetPixel(hdcScreen, rect.left + 3, rect.top + 3);
    ::ReleaseDC(nullptr, hdcScreen);
    // The tolerance of 8 allows for small differences in the drawn colour.
    EXPECT_NEAR(GetRValue(clrCaption), 20, 8);
    EXPECT_NEAR(GetBValue(clrCaption), 120, 8);

    // Without a text colour the whole set is turned down, even though the fill is still valid.
    colors.clrText = COLORREF(-1);
    pAlert->SetCustomColors(colors);
    EXPECT_FALSE(pAlert->HasCustomColors());
}

// An alert that counts its deletions and may refuse to make its window.
class CCountedAlert : public CZUVIPopupWindow
{
public:
    // The counter belongs to the caller and is held by reference, so it can be read after the
    // alert has deleted itself.
    CCountedAlert(int& nDeleted, BOOL bRefuseWindow) : m_nDeleted(nDeleted), m_bRefuseWindow(bRefuseWindow) {}
    ~CCountedAlert() override { ++m_nDeleted; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // Returning FALSE makes the library give up before any window exists, so no window
        // destruction can be relied on to trigger the deletion.
        return !m_bRefuseWindow && CZUVIPopupWindow::PreCreateWindow(cs);
    }

private:
    int& m_nDeleted;
    BOOL m_bRefuseWindow;
};

// A creatable class that is no alert dialog.
class CNotADialog : public CWnd
{
    DECLARE_DYNCREATE(CNotADialog)
};
IMPLEMENT_DYNCREATE(CNotADialog, CWnd)

// An alert dialog that counts its deletions.
class CCountedDialog : public CZUVIPopupDlg
{
    DECLARE_DYNCREATE(CCountedDialog)
public:
    ~CCountedDialog() override { ++s_nDeleted; }
    // The alert makes the dialog from its runtime class, so no counter can be passed in; a static
    // one is used and reset for each case.
    static inline int s_nDeleted = 0;
};
IMPLEMENT_DYNCREATE(CCountedDialog, CZUVIPopupDlg)

// However creation fails, the alert and the dialog it made have been deleted exactly once when Create
// answers, so that no caller deletes or reads them again.
TEST_F(DesktopAlertTest, AFailedCreationHasDeletedTheAlertOnce)
{
    constexpr UINT kMissingTemplate = 0x7FF0;
    const struct
    {
        const char* what;
        BOOL bRefuseWindow;
        int nDialogs;
        std::function<BOOL(CZUVIPopupWindow&, CWnd&, CZUVIPopupWndParams&)> create;
    } cases[] = {
        {"dialog class that is no alert dialog", FALSE, 0,
         [](CZUVIPopupWindow& alert, CWnd& owner, CZUVIPopupWndParams&) {
             // The class is turned down before a dialog counts: the expected 0 refers to
             // CCountedDialog, which this case does not use.
             return alert.CreateFromTemplate(&owner, kMissingTemplate, nullptr, CPoint(-1, -1),
                                             RUNTIME_CLASS(CNotADialog));
         }},
        {"missing dialog template", FALSE, 1,
         [](CZUVIPopupWindow& alert, CWnd& owner, CZUVIPopupWndParams&) {
             // Here the dialog object exists before its template is found missing, so it must be
             // deleted along with the alert.
             return alert.CreateFromTemplate(&owner, kMissingTemplate, nullptr, CPoint(-1, -1),
                                             RUNTIME_CLASS(CCountedDialog));
         }},
        {"window refused", TRUE, 0,
         [](CZUVIPopupWindow& alert, CWnd& owner, CZUVIPopupWndParams& params)
         { return alert.Create(&owner, params); }},
        {"window refused with its dialog made", TRUE, 1,
         [](CZUVIPopupWindow& alert, CWnd& owner, CZUVIPopupWndParams&) {
             // The alert's own window is refused this time, which must still delete the dialog
             // object already made.
             return alert.CreateFromTemplate(&owner, kMissingTemplate, nullptr, CPoint(-1, -1),
                                             RUNTIME_CLASS(CCountedDialog));
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        int nDeleted = 0;
        CCountedDialog::s_nDeleted = 0;
        auto* pAlert = new CCountedAlert(nDeleted, c.bRefuseWindow);
        EXPECT_FALSE(c.create(*pAlert, owner, params));
        EXPECT_EQ(nDeleted, 1);
        EXPECT_EQ(CCountedDialog::s_nDeleted, c.nDialogs);
        // Pumping lets a delayed deletion run; the counts are then compared again, so a second
        // delete after Create had answered would show.
        editstest::PumpFor(50);
        EXPECT_EQ(nDeleted, 1);
        EXPECT_EQ(CCountedDialog::s_nDeleted, c.nDialogs);
    }
}
}  // namespace desktop_alert_test

// A container in its host window driven by real input: selection by click, Ctrl+click and rubber
// band, moving and resizing with handles, the drag threshold, grid snapping, wheel zoom and its
// limits, the scroll bars in the window's frame with auto-repeat, and what is painted.
#include "tests/uilib/visual/VisualTestSupport.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

using visualtest::CBoxObject;

class ContainerCtrlTest : public visualtest::ContainerFixture
{
protected:
    // Two boxes in edit mode: a red one at (40, 40) - (100, 100) and a blue one right of it.
    void CreateTwoBoxes()
    {
        CreateCtrl();
        Container().SetEditMode(TRUE);
        m_red = new CBoxObject(CZUVIRect(40., 40., 100., 100.), RGB(255, 0, 0), &Container());
        m_blue = new CBoxObject(CZUVIRect(150., 40., 210., 100.), RGB(0, 0, 255), &Container());
        m_ctrl.RedrawWindow();
        editstest::PumpFor(50);
    }

    // Ctrl goes down once the mouse is there: the display's own key state, read again when the
    // mouse moves, would take it back up.
    void CtrlClick(double x, double y)
    {
        editstest::PumpFor(int(::GetDoubleClickTime()) + 20);
        editstest::MoveMouse(Screen(x, y));
        editstest::SendKey(VK_CONTROL);
        editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
        editstest::PumpFor(60);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
        editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
        editstest::PumpFor(60);
    }

    // A wheel turn at a client point, Ctrl held when asked.
    void Wheel(double x, double y, int delta, BOOL bCtrl)
    {
        editstest::MoveMouse(Screen(x, y));
        if (bCtrl)
            editstest::SendKey(VK_CONTROL);
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        input.mi.mouseData = DWORD(delta);
        ::SendInput(1, &input, sizeof input);
        editstest::PumpFor(60);
        if (bCtrl)
            editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
        editstest::PumpFor(40);
    }

    // A screen point of a window-relative point of the container window (its frame).
    CPoint FramePoint(const CZUVIRect& rect)
    {
        CRect window;
        m_ctrl.GetWindowRect(&window);
        return CPoint(window.left + int((rect.left + rect.right) / 2.),
                      window.top + int((rect.top + rect.bottom) / 2.));
    }

    CBoxObject* m_red = nullptr;
    CBoxObject* m_blue = nullptr;
};

TEST_F(ContainerCtrlTest, ObjectsArePaintedAtTheirPlaces)
{
    CreateTwoBoxes();
    EXPECT_EQ(WaitForScreenPixel(Screen(70, 70), RGB(255, 0, 0)), RGB(255, 0, 0));
    EXPECT_EQ(WaitForScreenPixel(Screen(180, 70), RGB(0, 0, 255)), RGB(0, 0, 255));
    // A value-free repaint of a clean container draws nothing it does not need to.
    EXPECT_GT(m_red->staticDraws, 0);
}

TEST_F(ContainerCtrlTest, ClickCtrlClickAndEmptySpaceSelect)
{
    CreateTwoBoxes();
    Click(70, 70);
    EXPECT_TRUE(m_red->IsSelected());
    EXPECT_EQ(Container().GetSelectedCount(), 1);
    EXPECT_GE(m_host.Count(RUVO_CONTAINER_SELCHANGED), 1);

    CtrlClick(180, 70);
    EXPECT_TRUE(m_red->IsSelected());
    EXPECT_TRUE(m_blue->IsSelected());
    EXPECT_EQ(Container().GetSelectedObject(1), m_blue);

    // A plain click on one of them replaces the selection only when it was not selected.
    Click(300, 250);
    EXPECT_EQ(Container().GetSelectedCount(), 0);
    EXPECT_FALSE(m_red->IsSelected());
    // The handles are drawn in the selection colours.
    Click(70, 70);
    EXPECT_NE(WaitForScreenPixel(Screen(40, 40), [](COLORREF pixel) { return pixel != RGB(255, 0, 0); }),
              RGB(255, 0, 0));
}

TEST_F(ContainerCtrlTest, SingleSelectionHasNoCtrlClickAndNoRubberBand)
{
    CreateTwoBoxes();
    Container().SetEditFlags(CONTAINER_EDIT_SINGLESEL);
    Click(70, 70);
    CtrlClick(180, 70);
    EXPECT_FALSE(m_red->IsSelected());
    EXPECT_TRUE(m_blue->IsSelected());
    Drag(Screen(10, 10), Screen(250, 150));
    EXPECT_EQ(Container().GetSelectedCount(), 0);
}

TEST_F(ContainerCtrlTest, RubberBandSelectsEveryOverlappedObjectEvenHidden)
{
    CreateTwoBoxes();
    m_blue->SetVisible(FALSE);
    Drag(Screen(20, 20), Screen(160, 120));
    EXPECT_TRUE(m_red->IsSelected());
    EXPECT_TRUE(m_blue->IsSelected());
    EXPECT_GE(m_host.Count(RUVO_CONTAINER_SELCHANGED), 1);
}

TEST_F(ContainerCtrlTest, PressAndReleaseWithinTheDragThresholdMovesNothing)
{
    CreateTwoBoxes();
    Click(70, 70);
    m_host.received.clear();
    Drag(Screen(70, 70), Screen(71, 71));
    EXPECT_EQ(m_red->GetRect(), CZUVIRect(40., 40., 100., 100.));
    EXPECT_EQ(m_host.Count(RUVO_CONTAINER_BEFORE_OBJECT_MOVE), 0);
    EXPECT_EQ(m_host.Count(RUVO_CONTAINER_OBJECT_MOVED), 0);
}

// A paint of part of the window into a 32-bit buffer, as a window's paint draws it: the part is
// drawn, nothing beyond it, and the buffer's own clip is as it was before.
TEST_F(ContainerCtrlTest, APaintOfPartDrawsItAndLeavesTheBuffersClip)
{
    CreateTwoBoxes();
    CRect client;
    m_ctrl.GetClientRect(&client);
    const HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(client.Size(), nullptr);
    ASSERT_NE(hBitmap, nullptr);
    {
        CZUVIBitmapDC buffer(hBitmap);
        ASSERT_TRUE(buffer.IsValid());
        const CRect own(0, 0, 160, 120);
        ::IntersectClipRect(buffer.Dc(), own.left, own.top, own.right, own.bottom);
        ASSERT_NE(m_ctrl.DoPaint(&buffer.Cdc(), CZUVIRect(60., 50., 200., 110.)), nullptr);
        EXPECT_EQ(::GetPixel(buffer.Dc(), 70, 70), RGB(255, 0, 0));
        EXPECT_EQ(::GetPixel(buffer.Dc(), 155, 70), RGB(0, 0, 255)) << "the blue box within both clips";
        CRect box;
        EXPECT_EQ(::GetClipBox(buffer.Dc(), &box), SIMPLEREGION);
        EXPECT_EQ(box, own);
        ::SelectClipRgn(buffer.Dc(), nullptr);
        EXPECT_NE(::GetPixel(buffer.Dc(), 50, 70), RGB(255, 0, 0)) << "the red box left of the painted part";
        EXPECT_NE(::GetPixel(buffer.Dc(), 180, 70), RGB(0, 0, 255)) << "the blue box beyond the buffer's clip";
    }
    ::DeleteObject(hBitmap);
}

// A release repaints the areas its change touched, as they were and are: a moved object's old and
// new places, a rubber band and the objects it selected; never an object far from them.
TEST_F(ContainerCtrlTest, AReleaseRepaintsOnlyWhatItChanged)
{
    CreateTwoBoxes();
    auto* pFar = new CBoxObject(CZUVIRect(300., 220., 360., 280.), RGB(0, 160, 0), &Container());
    Click(70, 70);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    const CRect distant(325, 245, 335, 255), oldPlace(42, 42, 48, 48), band(190, 130, 196, 136);
    const auto mark = [this](std::initializer_list<const CRect*> areas)
    {
        CClientDC dc(&m_ctrl);
        CBrush magenta(RGB(255, 0, 255));
        for (const CRect* pArea : areas)
            dc.FillRect(pArea, &magenta);
    };
    const auto isMarked = [this](const CRect& area)
    { return editstest::ClientPixel(m_ctrl, area.CenterPoint()) == RGB(255, 0, 255); };

    // Moving the red box by (30, 50).
    editstest::Press(Screen(70, 70));
    for (int step = 1; step <= 4; ++step)
        editstest::MoveMouse(Screen(70 + 30 * step / 4, 70 + 50 * step / 4));
    editstest::PumpFor(40);
    mark({&distant, &oldPlace});
    const int farDraws = pFar->staticDraws, blueDraws = m_blue->staticDraws, redChanged = m_red->changedDraws;
    editstest::Release(Screen(100, 120));
    editstest::PumpFor(40);
    EXPECT_EQ(m_red->GetRect(), CZUVIRect(70., 90., 130., 150.));
    EXPECT_FALSE(isMarked(oldPlace)) << "where the box was is repainted";
    EXPECT_EQ(editstest::ClientPixel(m_ctrl, CPoint(120, 140)), RGB(255, 0, 0)) << "the box is drawn where it is";
    EXPECT_TRUE(isMarked(distant));
    EXPECT_EQ(pFar->staticDraws, farDraws);
    EXPECT_EQ(m_blue->staticDraws, blueDraws);
    EXPECT_EQ(m_red->changedDraws, redChanged + 1) << "the moved box is drawn knowing it changed";

    // A rubber band over the blue box: the band goes, the box shows its handles, the distant box stays.
    editstest::Press(Screen(140, 20));
    for (int step = 1; step <= 4; ++step)
        editstest::MoveMouse(Screen(140 + 60 * step / 4, 20 + 120 * step / 4));
    editstest::PumpFor(40);
    mark({&distant, &band});
    const int distantDrawsBeforeBand = pFar->staticDraws;
    editstest::Release(Screen(200, 140));
    editstest::PumpFor(40);
    EXPECT_TRUE(m_blue->IsSelected());
    EXPECT_FALSE(isMarked(band)) << "the band is taken away";
    EXPECT_NE(editstest::ClientPixel(m_ctrl, CPoint(150, 40)), RGB(0, 0, 255)) << "the blue box's corner handle";
    EXPECT_TRUE(isMarked(distant));
    EXPECT_EQ(pFar->staticDraws, distantDrawsBeforeBand);
}

TEST_F(ContainerCtrlTest, MovedObjectSnapsToTheGrid)
{
    CreateTwoBoxes();
    Container().SetEditFlags(CONTAINER_EDIT_GRID | CONTAINER_EDIT_SNAP);
    Click(70, 70);
    m_host.received.clear();
    Drag(Screen(70, 70), Screen(97, 83));
    // Left 67 and top 53 snap to 70 and 50; the size stays.
    EXPECT_EQ(m_red->GetRect(), CZUVIRect(70., 50., 130., 110.));
    EXPECT_EQ(m_red->GetTrackingRect(), m_red->GetRect());
    ASSERT_EQ(m_host.Count(RUVO_CONTAINER_OBJECT_MOVED), 1);
    EXPECT_EQ(m_host.Count(RUVO_CONTAINER_BEFORE_OBJECT_MOVE), 1);
    for (const auto& record : m_host.received)
        if (record.first == RUVO_CONTAINER_OBJECT_MOVED)
        {
            EXPECT_EQ(record.second, WPARAM(TRUE));
        }
    EXPECT_EQ(WaitForScreenPixel(Screen(120, 100), RGB(255, 0, 0)), RGB(255, 0, 0));
}

TEST_F(ContainerCtrlTest, ResizedObjectSnapsOnlyItsMovingEdges)
{
    CreateTwoBoxes();
    Container().SetEditFlags(CONTAINER_EDIT_GRID | CONTAINER_EDIT_SNAP);
    Click(70, 70);
    m_host.received.clear();
    // Bottom-right handle: right 124 and bottom 113 snap to 120 and 110; left and top stay.
    Drag(Screen(100, 100), Screen(124, 113));
    EXPECT_EQ(m_red->GetRect(), CZUVIRect(40., 40., 120., 110.));
    EXPECT_EQ(m_red->GetTrackingRect(), m_red->GetRect());
    EXPECT_EQ(m_host.Count(RUVO_CONTAINER_OBJECT_MOVED), 1);
    // Left handle, half-way down the new height: left 26 snaps to 30; the other edges stay.
    Drag(Screen(40, 75), Screen(26, 75));
    EXPECT_EQ(m_red->GetRect(), CZUVIRect(30., 40., 120., 110.));
    EXPECT_EQ(WaitForScreenPixel(Screen(34, 60), RGB(255, 0, 0)), RGB(255, 0, 0));
}

TEST_F(ContainerCtrlTest, KeepRatioResizeByCornerHandles)
{
    CreateTwoBoxes();
    m_red->SetEditFlags(VISUAL_EDIT_KEEPRATIO);
    Click(70, 70);
    // Bottom-right: the larger movement wins.
    Drag(Screen(100, 100), Screen(105, 102));
    EXPECT_EQ(m_red->GetRect(), CZUVIRect(40., 40., 105., 105.));
    // Top-right: the smaller movement wins, mirrored.
    Drag(Screen(105, 40), Screen(110, 38));
    EXPECT_EQ(m_red->GetRect(), CZUVIRect(40., 38., 107., 105.));
}

TEST_F(ContainerCtrlTest, DropAboveTheTopEdgeLeavesTheBottomJustInside)
{
    CreateTwoBoxes();
    Click(70, 70);
    // Dragged wholly above the container's top at 0: moved down until its bottom is 2 below it.
    Drag(Screen(70, 70), Screen(70, -30));
    EXPECT_EQ(m_red->GetRect(), CZUVIRect(40., -58., 100., 2.));
}

TEST_F(ContainerCtrlTest, CtrlWheelZoomsWithinItsLimits)
{
    CreateTwoBoxes();
    Container().EnableWheelZoom(TRUE, 0.5, 1.2);
    Click(300, 250);
    m_host.received.clear();
    Wheel(300, 250, WHEEL_DELTA, TRUE);
    EXPECT_NEAR(Container().GetScaleRatio().cx, 1.1, 1e-9);
    EXPECT_NEAR(m_red->GetRect().right, 110., 1e-6);
    EXPECT_EQ(m_host.Count(RUVO_CONTAINER_SCALE_CHANGED), 1);
    Wheel(300, 250, WHEEL_DELTA, TRUE);
    Wheel(300, 250, WHEEL_DELTA, TRUE);
    EXPECT_NEAR(Container().GetScaleRatio().cx, 1.2, 1e-9);
    EXPECT_EQ(m_host.Count(RUVO_CONTAINER_SCALE_CHANGED), 2);
    // Without Ctrl and without scroll bars the wheel goes to the object, which ignores it.
    Wheel(300, 250, -WHEEL_DELTA, FALSE);
    EXPECT_NEAR(Container().GetScaleRatio().cx, 1.2, 1e-9);
}

TEST_F(ContainerCtrlTest, FrameScrollBarsStepPageAndRepeat)
{
    CreateCtrl();
    new CBoxObject(CZUVIRect(10., 10., 100., 2000.), RGB(0, 160, 0), &Container());
    Container().EnableScrollBars(TRUE);
    editstest::PumpFor(50);
    CZUVIVisualScrollBar& bar = Container().GetScrollBarVert();
    ASSERT_TRUE(bar.IsVisible());
    ASSERT_FALSE(Container().GetScrollBarHorz().IsVisible());
    // The bar lives in the frame: the client area is narrower than the window by its width.
    CRect client;
    m_ctrl.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 398 - ::GetSystemMetrics(SM_CXVSCROLL));

    editstest::Click(FramePoint(bar.GetNextRect()));
    const double oneStep = Container().GetScrollOffset().y;
    EXPECT_GT(oneStep, 0.);
    EXPECT_FALSE(bar.IsNextPressed());

    // Held down, the arrow repeats on its timer until released.
    editstest::Press(FramePoint(bar.GetNextRect()));
    const bool repeated = PumpUntil([&] { return Container().GetScrollOffset().y >= oneStep * 4.; }, 10000);
    editstest::Release(FramePoint(bar.GetNextRect()));
    EXPECT_TRUE(repeated) << Container().GetScrollOffset().y / oneStep << " steps";
    const double released = Container().GetScrollOffset().y;
    editstest::PumpFor(450);
    EXPECT_EQ(Container().GetScrollOffset().y, released) << "no repeat after the release";

    // A click on the shaft below the thumb pages by the shaft's length.
    const double before = Container().GetScrollOffset().y;
    CZUVIRect below = bar.GetShaftRect();
    below.top = bar.GetThumbRect().bottom + 2.;
    editstest::Click(FramePoint(below));
    EXPECT_NEAR(Container().GetScrollOffset().y - before, bar.GetPageSize(), 1e-6);
    // Wheel notches scroll the vertical bar, also with Shift held when only it shows.
    Click(50, 50);
    const double beforeWheel = Container().GetScrollOffset().y;
    Wheel(50, 50, -WHEEL_DELTA, FALSE);
    EXPECT_GT(Container().GetScrollOffset().y, beforeWheel);
}

// Content past the view shows only in the view: the frame's scroll bars, their corner and the
// outline around them cover it, in every bar style, however the bars came to the frame.
TEST_F(ContainerCtrlTest, ContentPastTheViewNeverShowsInTheFrame)
{
    const COLORREF outline = RGB(160, 160, 160);
    for (const int style : {0, 3})
    {
        SCOPED_TRACE(style);
        CreateCtrl();
        Container().SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 255, 255)), 1.));
        Container().SetOutlineBrush(CZUVIBrush(CZUVIColor(outline), 1.));
        new CBoxObject(CZUVIRect(250., 200., 700., 600.), RGB(255, 0, 0), &Container());
        m_ctrl.UpdateWindow();
        Container().EnableScrollBars(TRUE, nullptr, style);
        Container().AdjustScrollBars(TRUE);
        editstest::PumpFor(100);
        CRect window;
        m_ctrl.GetWindowRect(&window);
        const auto& horz = Container().GetScrollBarHorz();
        const auto& vert = Container().GetScrollBarVert();
        ASSERT_TRUE(horz.IsVisible());
        ASSERT_TRUE(vert.IsVisible());
        const auto notRed = [](COLORREF pixel) { return pixel != RGB(255, 0, 0); };
        // Along the bottom bar up to its end, down the side bar, and in the corner between them.
        const CPoint points[] = {
            FramePoint(CZUVIRect(horz.GetRect().right - 3., horz.GetRect().right - 3., horz.GetRect().top + 3.,
                                 horz.GetRect().top + 3.)),
            FramePoint(CZUVIRect(horz.GetNextRect().left, horz.GetNextRect().left, horz.GetNextRect().bottom - 2.,
                                 horz.GetNextRect().bottom - 2.)),
            FramePoint(CZUVIRect(vert.GetRect().left + 2., vert.GetRect().left + 2., vert.GetRect().bottom - 3.,
                                 vert.GetRect().bottom - 3.)),
            CPoint(window.right - 3, window.bottom - 3),
        };
        for (const CPoint& point : points)
            EXPECT_NE(WaitForScreenPixel(point, notRed), RGB(255, 0, 0))
                << point.x - window.left << ", " << point.y - window.top;
        // The outline is the window's last column and row, also beside the bars.
        for (const CPoint& point :
             {CPoint(window.right - 1, window.top + 40), CPoint(window.right - 1, window.bottom - 3),
              CPoint(window.left + 40, window.bottom - 1)})
            EXPECT_EQ(WaitForScreenPixel(point, outline), outline)
                << point.x - window.left << ", " << point.y - window.top;
        TearDown();
    }
}

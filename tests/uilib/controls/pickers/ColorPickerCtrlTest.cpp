// The colour picker control as a real window driven by real mouse and keys: the hue-saturation
// field follows drags and holds an axis while Shift or Ctrl is down, the arrow keys clamp at the
// ends and then stay quiet, hexagon pickers take the cell clicked and ignore the gaps, and the
// honeycomb's geometry is built once.
#include "uilib/controls/pickers/ZUVIColorPickerCtrl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"

using namespace editstest;

namespace color_picker_test
{
constexpr UINT kPickerId = 300;

class ColorPickerCtrlTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        CClientDC dc(&m_host);
        ASSERT_TRUE(m_palette.CreateHalftonePalette(&dc));
    }
    void TearDown() override
    {
        m_picker.DestroyWindow();
        HostedTest::TearDown();
    }

    void Create(CZUVIColorPickerCtrl::COLORTYPE type, const CRect& rect)
    {
        ASSERT_TRUE(m_picker.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, &m_host, kPickerId));
        m_picker.SetType(type);
        m_picker.SetPalette(&m_palette);
        BringToFront(m_host.GetSafeHwnd());
        PumpFor(50);
    }

    CPoint PickerToScreen(CPoint point)
    {
        m_picker.ClientToScreen(&point);
        return point;
    }

    // Without a modifier a real drag; with one a press at the end point, the key going down just
    // before the button: moving the pointer lets Wine take the modifiers from the display, which
    // never saw the injected key.
    void DragWith(WORD wModifier, CPoint from, CPoint to)
    {
        if (wModifier == 0)
        {
            Drag(PickerToScreen(from), PickerToScreen(to));
            return;
        }
        PumpFor(DWORD(::GetDoubleClickTime() + 20));
        MoveMouse(PickerToScreen(to));
        SendKey(wModifier);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        PumpFor(60);
        SendKey(wModifier);
        SendMouse(MOUSEEVENTF_LEFTUP);
        SendKey(wModifier, KEYEVENTF_KEYUP);
        PumpFor(60);
    }

    size_t Clicks() const
    {
        size_t n = 0;
        for (const auto& command : m_host.commands)
            n += command.nId == kPickerId && command.nCode == BN_CLICKED ? 1 : 0;
        return n;
    }

    CPalette m_palette;
    CZUVIColorPickerCtrl m_picker;
};

}  // namespace color_picker_test

using namespace color_picker_test;

TEST_F(ColorPickerCtrlTest, FieldFollowsTheMouseAndShiftOrCtrlHoldsAnAxis)
{
    Create(CZUVIColorPickerCtrl::PICKER, CRect(20, 20, 220, 120));
    const double hueBefore = 0.1;
    const double satBefore = 0.3;
    const struct
    {
        WORD wModifier;
        bool bHueMoves;
        bool bSatMoves;
    } cases[] = {{0, true, true}, {VK_SHIFT, true, false}, {VK_CONTROL, false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.wModifier);
        m_picker.SetHLS(hueBefore, 0.5, satBefore);
        m_host.commands.clear();
        DragWith(c.wModifier, CPoint(60, 60), CPoint(150, 20));
        double hue = 0, lum = 0, sat = 0;
        m_picker.GetHLS(&hue, &lum, &sat);
        EXPECT_NEAR(hue, c.bHueMoves ? 150. / 200 : hueBefore, 0.01);
        EXPECT_NEAR(sat, c.bSatMoves ? 1. - 20. / 100 : satBefore, 0.02);
        EXPECT_EQ(m_picker.GetColor(), CZUVIDrawManager::HSLToRGB(hue, lum, sat));
        EXPECT_GT(Clicks(), 0u);
    }
}

TEST_F(ColorPickerCtrlTest, ArrowKeysClampTheLightnessAndThenChangeAndTellNothing)
{
    Create(CZUVIColorPickerCtrl::LUMINANCE, CRect(20, 20, 60, 180));
    m_picker.SetHLS(0.6, 0.97, 1.);
    m_picker.SetFocus();
    SendKeys({VK_UP});
    double hue = 0, lum = 0, sat = 0;
    m_picker.GetHLS(&hue, &lum, &sat);
    EXPECT_EQ(lum, 1.);
    EXPECT_EQ(Clicks(), 1u);
    SendKeys({VK_UP, VK_UP});
    EXPECT_EQ(Clicks(), 1u);

    m_picker.SetHLS(-1, 0.02, -1);
    SendKeys({VK_DOWN, VK_DOWN});
    m_picker.GetHLS(&hue, &lum, &sat);
    EXPECT_EQ(lum, 0.);
    EXPECT_EQ(m_picker.GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(Clicks(), 2u);
}

TEST_F(ColorPickerCtrlTest, HexagonClickTakesTheCellAndAGapChangesNothing)
{
    Create(CZUVIColorPickerCtrl::HEX, CRect(20, 20, 200, 180));
    ASSERT_EQ(m_picker.GetCells().GetSize(), 127);
    const CZUVICellObj* pCell = m_picker.GetCells()[9];
    ClickAt(PickerToScreen(CPoint(pCell->m_x, pCell->m_y)));
    EXPECT_EQ(m_picker.GetColor(), pCell->m_Color);
    EXPECT_EQ(m_picker.GetSelectedCell(), pCell);
    EXPECT_EQ(ClientPixel(m_picker, CPoint(pCell->m_x, pCell->m_y + 2)), pCell->m_Color);
    EXPECT_EQ(Clicks(), 1u);

    // A corner of the square is outside every hexagon.
    ClickAt(PickerToScreen(CPoint(2, 2)));
    EXPECT_EQ(m_picker.GetColor(), pCell->m_Color);
    EXPECT_EQ(Clicks(), 1u);

    // The geometry stays as first painted.
    const CPoint centre(m_picker.GetCells()[0]->m_x, m_picker.GetCells()[0]->m_y);
    m_picker.SetWindowPos(nullptr, 0, 0, 100, 80, SWP_NOMOVE | SWP_NOZORDER);
    PumpFor(50);
    EXPECT_EQ(CPoint(m_picker.GetCells()[0]->m_x, m_picker.GetCells()[0]->m_y), centre);
}

TEST_F(ColorPickerCtrlTest, HoneycombColoursRunFromWhiteThroughSaturatedRingsAndGreyRowHasSeventeenCells)
{
    Create(CZUVIColorPickerCtrl::HEX, CRect(20, 20, 200, 180));
    const auto& cells = m_picker.GetCells();
    ASSERT_EQ(cells.GetSize(), 127);
    EXPECT_EQ(cells[0]->m_Color, RGB(255, 255, 255));
    // The first cell of ring 1 lies on the positive x axis: hue 0, red, light (6/7 + 0.1), snapped.
    EXPECT_EQ(cells[1]->m_y, cells[0]->m_y);
    EXPECT_GT(cells[1]->m_x, cells[0]->m_x);
    EXPECT_EQ(GetRValue(cells[1]->m_Color), 255);
    EXPECT_EQ(GetGValue(cells[1]->m_Color), GetBValue(cells[1]->m_Color));
    // Unknown colours leave the honeycomb without a selection, and its arrows do nothing.
    m_picker.SetColor(RGB(1, 2, 3));
    EXPECT_EQ(m_picker.GetSelectedCell(), nullptr);
    m_picker.SetFocus();
    SendKeys({VK_RIGHT});
    EXPECT_EQ(Clicks(), 0u);
    m_picker.DestroyWindow();

    CZUVIColorPickerCtrl greyRow;
    ASSERT_TRUE(greyRow.Create(L"", WS_CHILD | WS_VISIBLE, CRect(20, 20, 300, 60), &m_host, kPickerId));
    greyRow.SetType(CZUVIColorPickerCtrl::HEX_GREYSCALE);
    greyRow.SetPalette(&m_palette);
    PumpFor(50);
    const auto& greys = greyRow.GetCells();
    ASSERT_EQ(greys.GetSize(), 17);
    EXPECT_EQ(greys[0]->m_Color, RGB(255, 255, 255));
    EXPECT_EQ(greys[16]->m_Color, RGB(0, 0, 0));
    // Greys near 255 and 0 are far enough from both ends not to snap.
    EXPECT_EQ(greys[1]->m_Color, RGB(240, 240, 240));
    EXPECT_EQ(greys[15]->m_Color, RGB(30, 30, 30));
}

// The toolbar as a real child window of a library frame: its button list, the toolbar resources it
// loads into the shared or its own image sets, its layout in rows and its painting.
#include "tests/uilib/bars/BarsTestResources.h"
#include "tests/uilib/bars/BarsTestSupport.h"

#include <algorithm>
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

namespace tool_bar_test
{
using barstest::CBarsTestFrame;

// Lets a test give the bar a chevron (the last button) and read its layout state.
class CTestToolBar : public CZUVIToolBar
{
public:
    CZUVIToolbarButton* AddChevron()
    {
        auto* pChevron = new CZUVIToolbarButton(0xE000, -1, L"chevron", FALSE, TRUE);
        m_Buttons.AddTail(pChevron);
        m_pCustomizeBtn = pChevron;
        return pChevron;
    }
};

// The application-wide sizes, image sets and default images go back to their start after each test.
class ToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CBarsTestFrame;
        ASSERT_TRUE(m_pFrame->CreateFrame(CRect(60, 60, 560, 360)));
    }

    void TearDown() override
    {
        for (CZUVIToolBar* pBar : {&m_bar, &m_second})
        {
            if (pBar->GetSafeHwnd() != nullptr)
                pBar->DestroyWindow();
        }
        if (m_pFrame->GetSafeHwnd() != nullptr)
            m_pFrame->DestroyWindow();
        for (int role = 0; role < CZUVIToolBar::ImageRoleCount; ++role)
            CZUVIToolBar::GetSharedImages(CZUVIToolBar::ImageRole(role)).Clear();
        CZUVIToolBar::ResetDefaultImages();
        CZUVIToolBar::SetDefaultSizes(CSize(23, 22), CSize(16, 15));
        CZUVIToolBar::SwitchLargeIcons(FALSE);
        CZUVIToolBar::SetAutoDisabledImages(FALSE);
        CZUVIToolBar::SetNonPermittedCommands({});
    }

    // A bar docked at the top of the frame with the test toolbar resource.
    void CreateBar(CTestToolBar& bar, UINT nResource = IDR_BARS_TEST_TOOLBAR, BOOL bLocked = FALSE, UINT nID = 0xE800)
    {
        ASSERT_TRUE(bar.Create(m_pFrame, CZUVIToolBar::DefaultBarStyle, nID));
        ASSERT_TRUE(bar.LoadToolBar(nResource, bLocked));
        m_pFrame->AddControlBar(&bar);
        bar.AdjustLayout();
        m_pFrame->RecalcLayout();
    }

    static std::vector<UINT> Commands(const CZUVIToolBar& bar)
    {
        std::vector<UINT> ids;
        for (int i = 0; i < bar.GetButtonCount(); ++i)
            ids.push_back(bar.GetButtonCommand(i));
        return ids;
    }

    CBarsTestFrame* m_pFrame = nullptr;
    // The bars' windows go before the frame's, their objects with the fixture.
    CTestToolBar m_bar;
    CTestToolBar m_second;
};

TEST_F(ToolBarTest, LoadsTheToolbarResourceIntoButtonsAndTheSharedImages)
{
    CTestToolBar& bar = m_bar;
    CreateBar(bar);
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{101, 102, 0, 103, 104}));
    EXPECT_TRUE(bar.GetButtonStyle(2) & CZUVIToolbarButton::StyleSeparator);
    EXPECT_EQ(bar.GetResourceID(), UINT(IDR_BARS_TEST_TOOLBAR));
    EXPECT_EQ(bar.GetOrigButtons().GetCount(), 5);
    EXPECT_EQ(bar.GetOrigResetButtons().GetCount(), 5);

    // 16 x 15 images give 22 x 21 buttons; the application takes those sizes.
    EXPECT_EQ(CZUVIToolBar::GetDefaultButtonSize(), CSize(22, 21));
    EXPECT_EQ(CZUVIToolBar::GetDefaultImageSize(), CSize(16, 15));
    EXPECT_EQ(CZUVIToolBar::GetImages().GetCount(), 4);
    EXPECT_EQ(bar.GetFirstImageIndex(), 0);
    const std::pair<UINT, int> images[] = {{101, 0}, {102, 1}, {103, 2}, {104, 3}};
    for (const auto& [nID, iImage] : images)
    {
        EXPECT_EQ(CZUVIToolBar::GetDefaultImage(nID), iImage) << nID;
        EXPECT_EQ(bar.GetButton(bar.FindCommandIndex(nID))->GetImage(), iImage) << nID;
    }

    // A second bar appends its images after the first bar's and indexes its own range.
    CTestToolBar& second = m_second;
    CreateBar(second, IDR_BARS_TEST_TOOLBAR_SECOND, FALSE, 0xE801);
    EXPECT_EQ(CZUVIToolBar::GetImages().GetCount(), 6);
    EXPECT_EQ(second.GetFirstImageIndex(), 4);
    EXPECT_EQ(CZUVIToolBar::GetDefaultImage(201), 4);
    EXPECT_EQ(second.GetButton(1)->GetImage(), 5);
}

TEST_F(ToolBarTest, LockedBarKeepsItsImagesAndSizesToItself)
{
    CTestToolBar& bar = m_bar;
    CreateBar(bar, IDR_BARS_TEST_TOOLBAR, TRUE);
    EXPECT_TRUE(bar.IsLocked());
    EXPECT_EQ(bar.GetLockedImages().GetCount(), 4);
    EXPECT_EQ(bar.GetLockedButtonSize(), CSize(22, 21));
    EXPECT_EQ(CZUVIToolBar::GetImages().GetCount(), 0);
    EXPECT_EQ(CZUVIToolBar::GetDefaultButtonSize(), CSize(23, 22));
    EXPECT_EQ(CZUVIToolBar::GetDefaultImage(101), -1);
    EXPECT_EQ(bar.GetButton(0)->GetImage(), 0);
}

TEST_F(ToolBarTest, RefusesAToolbarResourceThatClaimsMoreItemsThanItHolds)
{
    CTestToolBar& bar = m_bar;
    ASSERT_TRUE(bar.Create(m_pFrame));
    EXPECT_FALSE(bar.LoadToolBar(IDR_BARS_TEST_TOOLBAR_SHORT));
    EXPECT_FALSE(bar.LoadToolBar(0x7777));
    EXPECT_EQ(bar.GetButtonCount(), 0);
    EXPECT_FALSE(bar.HasDefaultButtons());
    EXPECT_EQ(CZUVIToolBar::GetImages().GetCount(), 0);
}

TEST_F(ToolBarTest, EditsTheButtonListAroundTheChevron)
{
    CTestToolBar& bar = m_bar;
    CreateBar(bar);
    bar.AddChevron();

    // Appending goes in front of the chevron, which stays last and cannot be removed.
    EXPECT_EQ(bar.InsertButtonCopy(CZUVIToolbarButton(105, -1, nullptr, FALSE, TRUE)), 5);
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{101, 102, 0, 103, 104, 105, 0xE000}));
    EXPECT_FALSE(bar.RemoveButton(6));
    EXPECT_EQ(bar.InsertButtonCopy(CZUVIToolbarButton(106, -1, nullptr, FALSE, TRUE), 8), -1);
    EXPECT_EQ(bar.InsertSeparator(0), -1);

    // Removing the buttons after the separator leaves no separator at the end; removing a button
    // between two separators leaves one separator.
    EXPECT_TRUE(bar.RemoveButton(5));
    EXPECT_TRUE(bar.RemoveButton(4));
    EXPECT_TRUE(bar.RemoveButton(3));
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{101, 102, 0xE000}));
    EXPECT_EQ(bar.InsertSeparator(1), 1);
    EXPECT_EQ(bar.InsertSeparator(3), 3);
    EXPECT_EQ(bar.InsertButtonCopy(CZUVIToolbarButton(107, -1, nullptr, FALSE, TRUE), 3), 3);
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{101, 0, 102, 107, 0, 0xE000}));
    EXPECT_TRUE(bar.RemoveButton(2));
    EXPECT_TRUE(bar.RemoveButton(2));
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{101, 0xE000}));

    CZUVIToolBar::SetNonPermittedCommands({108});
    auto* pRefused = new CZUVIToolbarButton(108, -1, nullptr, FALSE, TRUE);
    EXPECT_EQ(bar.InsertButton(pRefused), -1);  // the caller keeps a refused button
    delete pRefused;
}

TEST_F(ToolBarTest, FindsACommandFromAnyStartAndReplacesEachOfItsButtons)
{
    CTestToolBar& bar = m_bar;
    CreateBar(bar);
    bar.InsertButtonCopy(CZUVIToolbarButton(102, -1, nullptr, FALSE, TRUE));
    ASSERT_EQ(Commands(bar), (std::vector<UINT>{101, 102, 0, 103, 104, 102}));
    const struct
    {
        UINT nID;
        int nStart;
        int nExpected;
    } cases[] = {
        {102, 0, 1},   {102, 1, 1},  {102, 2, 5}, {102, 5, 5}, {102, 6, -1},
        {102, 40, -1}, {102, -4, 1}, {0, 0, 2},   {104, 3, 4}, {999, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bar.FindCommandIndex(c.nID, c.nStart), c.nExpected) << c.nID << " from " << c.nStart;

    EXPECT_EQ(bar.ReplaceButton(102, CZUVIToolbarButton(110, -1, nullptr, FALSE, TRUE), TRUE), 2);
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{101, 110, 0, 103, 104, 110}));
}

TEST_F(ToolBarTest, ABarDeletedWithItsWindowStillOpenLeavesTheListOfToolbars)
{
    auto* pBar = new CTestToolBar;
    ASSERT_TRUE(pBar->Create(m_pFrame, CZUVIToolBar::DefaultBarStyle, 0xE801));
    const HWND hBar = pBar->GetSafeHwnd();
    const auto& toolbars = CZUVIToolBar::GetToolbarList();
    ASSERT_NE(std::find(toolbars.begin(), toolbars.end(), pBar), toolbars.end());

    delete pBar;
    EXPECT_FALSE(::IsWindow(hBar));
    EXPECT_EQ(std::find(toolbars.begin(), toolbars.end(), pBar), toolbars.end());
}

TEST_F(ToolBarTest, LaysOutADockedRowAtTheTopOfTheFrame)
{
    CTestToolBar& bar = m_bar;
    CreateBar(bar);
    CRect rectBar, rectFrame;
    bar.GetWindowRect(rectBar);
    m_pFrame->ScreenToClient(rectBar);
    m_pFrame->GetClientRect(rectFrame);
    // A 21-pixel row inside the bar's 2-pixel top and bottom borders and its bottom border line.
    EXPECT_EQ(rectBar, CRect(0, 0, rectFrame.right, 21 + 2 + 2 + 1));

    // One row from x = 1: 22-pixel buttons with an 8-pixel separator between the second and third.
    const std::vector<CRect> expected = {CRect(1, 0, 23, 21), CRect(23, 0, 45, 21), CRect(45, 0, 53, 21),
                                         CRect(53, 0, 75, 21), CRect(75, 0, 97, 21)};
    for (int i = 0; i < 5; ++i)
    {
        CRect rect;
        bar.GetButtonRect(i, rect);
        EXPECT_EQ(rect, expected[size_t(i)]) << i;
    }
    EXPECT_EQ(bar.HitTestButton(CPoint(30, 10)), 1);
    EXPECT_EQ(bar.HitTestButton(CPoint(48, 10)), -1);  // the separator
    EXPECT_EQ(bar.HitTestButton(CPoint(120, 10)), -1);
}

TEST_F(ToolBarTest, AFloatingBarsFrameMenuOffersNoSizingAndClosesOnlyABarThatMayBeClosed)
{
    ASSERT_TRUE(m_pFrame->EnableDocking(CZUVIBaseControlBar::AlignAny));
    struct Case
    {
        CTestToolBar* pBar;
        UINT nID;
        DWORD dwStyle;
        UINT nCloseState;
    } cases[] = {{&m_bar, 0xE800, CZUVIBaseControlBar::CanFloatBit | CZUVIBaseControlBar::CanCloseBit, 0},
                 {&m_second, 0xE801, CZUVIBaseControlBar::CanFloatBit, MF_GRAYED}};
    int nTop = 300;
    for (const Case& c : cases)
    {
        CreateBar(*c.pBar, IDR_BARS_TEST_TOOLBAR, FALSE, c.nID);
        c.pBar->SetControlBarStyle(c.dwStyle);
        c.pBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
        ASSERT_TRUE(c.pBar->FloatBar(CRect(300, nTop, 460, nTop + 40), CZUVIControlBar::DockByCommand, true));
        nTop += 60;
        CZUVIMiniFrameWnd* pFloating = c.pBar->GetParentMiniFrame();
        ASSERT_NE(pFloating, nullptr);
        // The library's floating frame has no system menu of its own; a derived frame may have one.
        pFloating->ModifyStyle(0, WS_SYSMENU);
        CRect rectBar;
        c.pBar->GetClientRect(rectBar);
        c.pBar->SetWindowPos(nullptr, 0, 0, rectBar.Width() + 8, rectBar.Height(),
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CMenu* pMenu = pFloating->GetSystemMenu(FALSE);
        ASSERT_NE(pMenu, nullptr);
        for (UINT nCommand : {UINT(SC_RESTORE), UINT(SC_MINIMIZE), UINT(SC_MAXIMIZE)})
            EXPECT_EQ(pMenu->GetMenuState(nCommand, MF_BYCOMMAND), UINT(-1)) << std::hex << nCommand;
        const UINT nClose = pMenu->GetMenuState(SC_CLOSE, MF_BYCOMMAND);
        ASSERT_NE(nClose, UINT(-1));
        EXPECT_EQ(nClose & (MF_GRAYED | MF_DISABLED), c.nCloseState) << std::hex << c.nID;
    }
}

TEST_F(ToolBarTest, WrapsIntoRowsAndFitsTheNarrowestWidthForThem)
{
    CTestToolBar& bar = m_bar;
    CreateBar(bar);
    CWindowDC dc(nullptr);
    struct Case
    {
        int nWidth;
        int nRows;
    };
    // Buttons of 22 and a separator of 8 (96 in all); a separator never starts a row, and a button
    // wider than the width still takes a row of its own.
    for (const Case& c : {Case{200, 1}, Case{96, 1}, Case{95, 2}, Case{44, 2}, Case{43, 4}, Case{0, 4}})
        EXPECT_EQ(bar.WrapButtons(c.nWidth, CZUVIToolBar::UnlimitedLength, &dc), c.nRows) << c.nWidth;

    // 60 pixels give two rows; fitted, the bar takes the narrowest width that still gives two (44,
    // from a start offset of 1; the separator that ends the first row takes no room).
    bar.FitButtonsToLength(60, FALSE);
    EXPECT_EQ(bar.CalcContentSize(FALSE), CSize(45, 21 + 5 + 21));
    bar.FitButtonsToLength(200, FALSE);
    EXPECT_EQ(bar.CalcContentSize(FALSE), CSize(97, 21));

    bar.RemoveAllButtons();
    EXPECT_EQ(bar.CalcContentSize(FALSE), CSize(22, 21));  // an empty bar measures one button
}

TEST_F(ToolBarTest, PaintsEachButtonsImageAndGreysDisabledOnes)
{
    CZUVIToolBar::SetAutoDisabledImages(TRUE);
    CTestToolBar& bar = m_bar;
    CreateBar(bar);
    bar.SetButtonStyle(3, CZUVIToolbarButton::StateDisabled);
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(100);

    auto isNear = [](COLORREF clr, COLORREF expected)
    {
        return std::abs(GetRValue(clr) - GetRValue(expected)) < 40 &&
               std::abs(GetGValue(clr) - GetGValue(expected)) < 40 &&
               std::abs(GetBValue(clr) - GetBValue(expected)) < 40;
    };
    auto centre = [&bar](int nIndex)
    {
        CRect rect;
        bar.GetButtonRect(nIndex, rect);
        return rect.CenterPoint();
    };
    EXPECT_PRED2(isNear, editstest::ClientPixel(bar, centre(0)), RGB(255, 0, 0));
    EXPECT_PRED2(isNear, editstest::ClientPixel(bar, centre(1)), RGB(0, 192, 0));
    EXPECT_PRED2(isNear, editstest::ClientPixel(bar, centre(4)), RGB(255, 192, 0));
    const COLORREF clrDisabled = editstest::ClientPixel(bar, centre(3));
    EXPECT_FALSE(isNear(clrDisabled, RGB(0, 0, 255)));
    EXPECT_LT(std::abs(GetRValue(clrDisabled) - GetBValue(clrDisabled)), 40) << "greyed";
}

// The frame is painted only where the update region of WM_NCPAINT says, and never over the client.
TEST_F(ToolBarTest, PaintsItsFrameOnlyInsideTheUpdateRegion)
{
    CTestToolBar& bar = m_bar;
    CreateBar(bar);
    PumpFor(100);
    CRect rectWindow;
    bar.GetWindowRect(rectWindow);
    CRect rectClient;
    bar.GetClientRect(rectClient);
    bar.ClientToScreen(rectClient);
    ASSERT_LT(rectClient.bottom, rectWindow.bottom) << "the bar keeps a bottom border";

    const COLORREF clrMarker = RGB(255, 0, 255);
    const auto paintMarker = [&]
    {
        CWindowDC dc(&bar);
        dc.FillSolidRect(0, 0, rectWindow.Width(), rectWindow.Height(), clrMarker);
    };
    const auto framePixel = [&](int x)
    {
        CWindowDC dc(&bar);
        return dc.GetPixel(x, rectWindow.Height() - 1);
    };
    const auto clientPixel = [&]
    {
        CWindowDC dc(&bar);
        return dc.GetPixel(rectWindow.Width() / 2, rectClient.top - rectWindow.top + 1);
    };
    const int xLeft = rectWindow.Width() / 4;
    const int xRight = rectWindow.Width() * 3 / 4;

    paintMarker();
    CRgn leftHalf;
    leftHalf.CreateRectRgn(rectWindow.left, rectWindow.top, rectWindow.CenterPoint().x, rectWindow.bottom);
    bar.SendMessage(WM_NCPAINT, WPARAM(leftHalf.GetSafeHandle()));
    EXPECT_NE(framePixel(xLeft), clrMarker);
    EXPECT_EQ(framePixel(xRight), clrMarker);
    EXPECT_EQ(clientPixel(), clrMarker);

    paintMarker();
    bar.SendMessage(WM_NCPAINT, 1);
    EXPECT_NE(framePixel(xLeft), clrMarker);
    EXPECT_NE(framePixel(xRight), clrMarker);
    EXPECT_EQ(clientPixel(), clrMarker);
}

TEST_F(ToolBarTest, LargeIconsDoubleTheSizesOfBarsThatAllowThem)
{
    CTestToolBar& bar = m_bar;
    CreateBar(bar);
    CTestToolBar& smallBar = m_second;
    CreateBar(smallBar, IDR_BARS_TEST_TOOLBAR_SECOND, FALSE, 0xE801);
    smallBar.SetLargeIconsAllowed(FALSE);

    CZUVIToolBar::SwitchLargeIcons(TRUE);
    EXPECT_EQ(CZUVIToolBar::GetButtonSize(), CSize(44, 42));
    EXPECT_EQ(bar.GetButtonSizeInEffect(), CSize(44, 42));
    EXPECT_EQ(bar.GetCurrentImageSize(), CSize(32, 30));
    EXPECT_EQ(smallBar.GetButtonSizeInEffect(), CSize(22, 21));
    // Without large bitmaps the bar draws from the normal set.
    EXPECT_EQ(bar.SelectImageSet(CZUVIToolBar::ImagesNormal, CZUVIToolBar::ImagesLarge), &CZUVIToolBar::GetImages());
    CRect rect;
    bar.GetButtonRect(0, rect);
    EXPECT_EQ(rect.Size(), CSize(44, 42));

    // Sizes given from outside are multiplied without running past the largest side.
    CZUVIToolBar::SetDefaultSizes(CSize(30000, 30000), CSize(20000, 0x7FFFFFFF));
    EXPECT_EQ(CZUVIToolBar::GetButtonSize(), CSize(32767, 32767));
    EXPECT_EQ(CZUVIToolBar::GetImageSize(), CSize(32767, 32767));
}
}  // namespace tool_bar_test

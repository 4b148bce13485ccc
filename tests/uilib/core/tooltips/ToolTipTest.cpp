// Library tooltips on real windows under Xvfb: creation through the manager by type, delays, a
// tracked tip that the library sizes, places and paints, and the images of toolbar buttons and
// ribbon elements that a tip shows.
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "tests/support/ScreenPixels.h"

#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcWnd.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

#include <functional>
#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

namespace
{
// Together with the owner's handle this identifies the tool, so showing and hiding must use the
// same pair.
constexpr UINT_PTR kToolId = 7;

class ToolTipTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_owner.CreateEx(WS_EX_NOACTIVATE, L"STATIC", L"owner", WS_POPUP, CRect(100, 100, 400, 300), nullptr, 0));
    }
    void TearDown() override
    {
        // Comes before the owner's window goes. Some tests never fill m_pTip, and derived fixtures
        // have already deleted their tip, so the pointer can be null here.
        CZUVITooltipManager::DeleteToolTip(m_pTip);
        m_owner.DestroyWindow();
    }

    // A tracking tool, so the tip shows at a known point without a real mouse.
    void ShowTrackedTip(const wchar_t* text, CPoint point)
    {
        TOOLINFOW info{};
        info.cbSize = sizeof info;
        info.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        info.hwnd = m_owner.GetSafeHwnd();
        info.uId = kToolId;
        info.lpszText = const_cast<wchar_t*>(text);
        // The tool has to exist before it can be tracked. A leftover tool with the same id would
        // get in the way, which is why HideTrackedTip deletes it.
        ASSERT_TRUE(m_pTip->SendMessage(TTM_ADDTOOLW, 0, LPARAM(&info)));
        // Set before activation, so that the tip appears at the wanted point and does not jump
        // there afterwards.
        m_pTip->SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(point.x, point.y));
        m_pTip->SendMessage(TTM_TRACKACTIVATE, TRUE, LPARAM(&info));
        PumpMessages();
    }

    void HideTrackedTip()
    {
        // The handle and the id are enough to find the tool again; text and flags are not needed
        // for hiding or deleting it.
        TOOLINFOW info{};
        info.cbSize = sizeof info;
        info.hwnd = m_owner.GetSafeHwnd();
        info.uId = kToolId;
        m_pTip->SendMessage(TTM_TRACKACTIVATE, FALSE, LPARAM(&info));
        // Removing the tool lets the next ShowTrackedTip add the same id with a new text.
        m_pTip->SendMessage(TTM_DELTOOLW, 0, LPARAM(&info));
        PumpMessages();
    }

    static void PumpMessages()
    {
        MSG msg;
        // Five rounds with 10 ms of sleep give about 50 ms, so messages and timers that come due
        // after the queue first runs empty are handled too.
        for (int round = 0; round < 5; ++round)
        {
            // PeekMessage returns at once on an empty queue, where GetMessage would block the
            // test.
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            ::Sleep(10);
        }
    }

    CWnd m_owner;
    // CreateToolTip takes this by reference: it stores the new tip here and ends one that is
    // already stored.
    CToolTipCtrl* m_pTip = nullptr;
};

TEST_F(ToolTipTest, OnlySingleTypeBitsCreateATip)
{
    // Zero has no bit and 3 has two. 0x4000 is a single bit but is refused as well, while 0x2000
    // below is accepted.
    for (UINT type : {0u, 3u, 0x4000u})
    {
        SCOPED_TRACE(type);
        EXPECT_FALSE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, type));
        EXPECT_EQ(m_pTip, nullptr);
    }
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2000));
    EXPECT_NE(m_pTip->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(m_pTip->GetStyle() & TTS_ALWAYSTIP);
}

TEST_F(ToolTipTest, ManagerGivesRegisteredTypesTheThemedClassOnly)
{
    // CreateToolTip is static, yet it finds the classes and parameters registered through this
    // object.
    CZUVITooltipManager manager;
    CZUVIToolTipParams params;
    params.m_nMaxDescrWidth = 321;
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl), &params);

    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));
    // The downcast gives null for any other class, which makes it the test for which class the
    // manager created.
    auto* pThemed = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pTip);
    ASSERT_NE(pThemed, nullptr);
    EXPECT_EQ(pThemed->GetParams().m_nMaxDescrWidth, 321);
    EXPECT_FALSE(pThemed->GetStyle() & WS_BORDER);

    // Replaces the tip in m_pTip, so pThemed must not be used from here on. Type 0x4 has no
    // registered class and gets a plain tip.
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x4));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pTip), nullptr);
}

TEST_F(ToolTipTest, UpdateReachesOwnersUntilTheyDeleteTheirTip)
{
    struct CCountingOwner : public CWnd
    {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // A registered message has a number known only at run time, so it is compared here and
            // could not be a case label.
            if (message == RUVO_UPDATETOOLTIPS)
                lastTypes = UINT(wParam);
            return CWnd::WindowProc(message, wParam, lParam);
        }
        UINT lastTypes = 0;
    } owner;
    ASSERT_TRUE(owner.CreateEx(WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CZUVITooltipManager manager;
    CToolTipCtrl* pTip = nullptr;
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(pTip, &owner, 0x40));
    // The result is checked with no message pump in between, so the message has to reach the owner
    // before this call returns.
    manager.UpdateTooltips(0x40);
    EXPECT_EQ(owner.lastTypes, 0x40u);

    CZUVITooltipManager::DeleteToolTip(pTip);
    EXPECT_EQ(pTip, nullptr);
    // Cleared so that a message still sent after the deletion would show up as 0x40.
    owner.lastTypes = 0;
    manager.UpdateTooltips(0x40);
    EXPECT_EQ(owner.lastTypes, 0u);
    owner.DestroyWindow();
}

// Kept outside the tip classes because the counts are read after the tips are gone. The test sets
// them to zero before each case.
struct TipCount
{
    static inline int nMade = 0;
    static inline int nEnded = 0;
};

// Tip classes an application may register, whose ends are counted and whose memory is watched; one
// kind deletes itself with its window.
class CCountedTip : public CZUVIToolTipCtrl
{
    DECLARE_DYNCREATE(CCountedTip)
public:
    // Dynamic creation from the runtime class needs a constructor without arguments.
    CCountedTip() { ++TipCount::nMade; }
    ~CCountedTip() override { ++TipCount::nEnded; }
    // The derived class inherits this pair, so the memory of both kinds of tip goes through the
    // watch.
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
};
IMPLEMENT_DYNCREATE(CCountedTip, CZUVIToolTipCtrl)

class CSelfDeletingTip : public CCountedTip
{
    DECLARE_DYNCREATE(CSelfDeletingTip)
protected:
    void PostNcDestroy() override
    {
        CCountedTip::PostNcDestroy();
        // Has to be the last statement: after it the object is gone, and no member may be touched.
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CSelfDeletingTip, CCountedTip)

// A tip of a registered class ends once, whether its class deletes itself with its window or not:
// when its window cannot be made, early or late in its creation, when a new tip replaces it and
// when it is deleted.
TEST_F(ToolTipTest, ATipOfARegisteredClassEndsOnce)
{
    // Set up ahead of every tip in the test, and asked at the very end, when all of them have
    // ended.
    FreedMemoryWatch freed;
    CZUVITooltipManager manager;
    // Picks out windows whose parent is the test's owner, so that the refusal does not hit
    // unrelated windows created meanwhile.
    const auto isTip = [hOwner = m_owner.GetSafeHwnd()](const CREATESTRUCTW& cs) { return cs.hwndParent == hOwner; };
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CCountedTip), RUNTIME_CLASS(CSelfDeletingTip)})
    {
        manager.SetTooltipParams(0x2, pClass, nullptr);
        CToolTipCtrl* pTip = nullptr;
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(testing::Message() << pClass->m_lpszClassName << " refused " << bAfterLibrary);
            TipCount::nMade = TipCount::nEnded = 0;
            {
                // Lives in its own block so that it is gone before the creations further down,
                // which have to succeed.
                CreationRefusal refusal(isTip, bAfterLibrary);
                EXPECT_FALSE(CZUVITooltipManager::CreateToolTip(pTip, &m_owner, 0x2));
                EXPECT_TRUE(refusal.Refused());
            }
            EXPECT_EQ(pTip, nullptr);
            // One made and one ended shows both that the refused tip is not left behind and that
            // it is not deleted twice. The second matters for the class that may already have
            // deleted itself.
            EXPECT_EQ(TipCount::nMade, 1);
            EXPECT_EQ(TipCount::nEnded, 1);
        }
        SCOPED_TRACE(pClass->m_lpszClassName);
        // The counts run as follows: the first creation gives 1 made, 0 ended; the second gives 2
        // made, 1 ended; the deletion brings the ended ones to 2.
        TipCount::nMade = TipCount::nEnded = 0;
        ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(pTip, &m_owner, 0x2));
        ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(pTip, &m_owner, 0x2));
        EXPECT_EQ(TipCount::nEnded, 1) << "the replaced tip";
        CZUVITooltipManager::DeleteToolTip(pTip);
        EXPECT_EQ(pTip, nullptr);
        EXPECT_EQ(TipCount::nMade, 2);
        EXPECT_EQ(TipCount::nEnded, 2);
    }
    EXPECT_EQ(freed.Touches(), 0);
}

TEST_F(ToolTipTest, ClearedDelaysRestoreTheSystemDelaysOnce)
{
    CZUVITooltipManager manager;
    manager.SetTooltipParams(0x1, RUNTIME_CLASS(CZUVIToolTipCtrl));
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x1));
    auto* pThemed = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pTip);
    // Read before any delay is set, as this type was registered without parameters. It is the
    // value that has to come back.
    const int systemInitial = pThemed->GetDelayTime(TTDT_INITIAL);
    CZUVIToolTipParams params;
    params.m_nDelayInitial = 1234;
    pThemed->SetParams(&params);
    EXPECT_EQ(pThemed->GetDelayTime(TTDT_INITIAL), 1234);
    // Null parameters clear the 1234 set above, and the tip has to return to the delay it had
    // before, not keep the last one.
    pThemed->SetParams(nullptr);
    EXPECT_EQ(pThemed->GetDelayTime(TTDT_INITIAL), systemInitial);
}

TEST_F(ToolTipTest, TextWithABalloonTypeSplitsLabelAndDescription)
{
    CZUVITooltipManager manager;
    CZUVIToolTipParams params;
    params.m_bBalloonTooltip = TRUE;
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl), &params);
    // The same class without the balloon flag, to compare how the two types divide the texts.
    manager.SetTooltipParams(0x4, RUNTIME_CLASS(CZUVIToolTipCtrl));
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));
    EXPECT_TRUE(m_pTip->GetStyle() & TTS_BALLOON);

    TOOLINFOW info{};
    // For a balloon type the tip's own text is the description, with its tab kept. The description
    // stored in the tip has the tab turned into four spaces.
    CZUVITooltipManager::SetTooltipText(&info, m_pTip, 0x2, L"Open", L"Opens a list\tof addresses");
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_STREQ(info.lpszText, L"Opens a list\tof addresses");
    EXPECT_STREQ(DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pTip)->GetDescription(), L"Opens a list    of addresses");
    ::free(info.lpszText);

    // Without the balloon flag the tip's text is the label. Each successful call hands over a new
    // buffer that the caller releases with free, so the previous one is released first.
    CZUVITooltipManager::SetTooltipText(&info, m_pTip, 0x4, L"Open", L"Described");
    EXPECT_STREQ(info.lpszText, L"Open");
    ::free(info.lpszText);

    // Set to null because the old pointer was just freed. 0x6 is 0x2 and 0x4 together, not a
    // single type, so the call has to leave the null in place.
    info.lpszText = nullptr;
    CZUVITooltipManager::SetTooltipText(&info, m_pTip, 0x6, L"Open");
    EXPECT_EQ(info.lpszText, nullptr);
}

// Reaches the placement-region step, whose refusal a live tip cannot be brought to.
class CPlacementRegionTip : public CZUVIToolTipCtrl
{
public:
    using CZUVIToolTipCtrl::SetPlacementRegion;
};

TEST_F(ToolTipTest, PlacementRegionBecomesTheWindowsOrIsDeleted)
{
    // Has no window, so setting the region has to fail.
    CPlacementRegionTip withoutWindow;
    // Handed over for good whatever the outcome: on failure the tip deletes the region, on success
    // the window owns it. The test therefore deletes neither of its two regions.
    HRGN refused = ::CreateRectRgn(0, 0, 10, 10);
    EXPECT_FALSE(withoutWindow.SetPlacementRegion(refused));
    EXPECT_EQ(::GetObjectType(refused), 0u) << "a refused region is not left behind";

    CPlacementRegionTip tip;
    ASSERT_TRUE(tip.Create(&m_owner, TTS_ALWAYSTIP));
    HRGN accepted = ::CreateRectRgn(0, 0, 10, 10);
    EXPECT_TRUE(tip.SetPlacementRegion(accepted));
    CRgn current;
    // GetWindowRgn copies into an existing region, so an empty one has to be created first.
    current.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(tip.GetWindowRgn(current), SIMPLEREGION);
    CRect box;
    current.GetRgnBox(box);
    EXPECT_EQ(box, CRect(0, 0, 10, 10));
    // This tip is a local and not in m_pTip, so TearDown does not destroy its window.
    tip.DestroyWindow();
}

TEST_F(ToolTipTest, ThemedTipAppearsSizedForItsLabelAndPaintsTheFill)
{
    CZUVITooltipManager manager;
    CZUVIToolTipParams params;
    params.m_clrFill = RGB(255, 255, 0);
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl), &params);
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));

    ShowTrackedTip(L"Open\tCtrl+O", CPoint(200, 200));
    ASSERT_TRUE(m_pTip->IsWindowVisible());
    CString text;
    // The window text keeps the tab; the four spaces appear only in what is measured and painted.
    m_pTip->GetWindowText(text);
    EXPECT_STREQ(text, L"Open\tCtrl+O");

    CClientDC dc(m_pTip);
    // The label has to be measured in the font the tip uses, or the expected size would not match.
    CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.tooltipFont);
    const CSize label = dc.GetTextExtent(CString(L"Open    Ctrl+O"));
    dc.SelectObject(pOldFont);
    CRect rect;
    m_pTip->GetWindowRect(rect);
    // Margins are 6 at each side and 4 above and below: a label of 90 x 14 gives a tip of 102 x
    // 22.
    EXPECT_EQ(rect.Width(), label.cx + 2 * 6);
    EXPECT_EQ(rect.Height(), label.cy + 2 * 4);
    EXPECT_TRUE(m_pTip->GetExStyle() & WS_EX_TOPMOST);

    m_pTip->UpdateWindow();
    // Two pixels in from the left and the bottom lies within the margins of 6 and 4, so the fill
    // shows there and no text can cover it.
    const POINT corner{rect.left + 2, rect.bottom - 2};
    EXPECT_EQ(WaitForScreenPixel(corner, RGB(255, 255, 0)), RGB(255, 255, 0));
}

TEST_F(ToolTipTest, DescriptionWrapsUnderTheLabel)
{
    CZUVITooltipManager manager;
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl));
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));
    TOOLINFOW info{};
    // The description is stored in the tip itself; info receives the label, which then serves as
    // the tracked tool's text.
    CZUVITooltipManager::SetTooltipText(&info, m_pTip, 0x2, L"Start",
                                        L"Verifies every address of the list against the mail exchanger of its domain");
    ShowTrackedTip(info.lpszText, CPoint(200, 200));
    ::free(info.lpszText);
    ASSERT_TRUE(m_pTip->IsWindowVisible());

    CClientDC dc(m_pTip);
    CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.tooltipFont);
    const CSize line = dc.GetTextExtent(CString(L"Start"));
    dc.SelectObject(pOldFont);
    CRect rect;
    m_pTip->GetWindowRect(rect);
    // Wrapped at the maximum description width: at most that wide, and two lines or more under the label.
    EXPECT_LE(rect.Width(), 200 + 2 * 6);
    EXPECT_GE(rect.Height(), 3 * line.cy + 4 * 4);
}

TEST_F(ToolTipTest, TipThatWouldLeaveTheWorkAreaGoesAboveTheCursor)
{
    CRect work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ::SetCursorPos(300, work.bottom - 5);
    CZUVITooltipManager manager;
    manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl));
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_owner, 0x2));
    // The same point as the cursor, 5 above the bottom of the work area, where no line of text
    // fits below it.
    ShowTrackedTip(L"Near the bottom", CPoint(300, work.bottom - 5));
    ASSERT_TRUE(m_pTip->IsWindowVisible());
    CRect rect;
    m_pTip->GetWindowRect(rect);
    // The tip ends one pixel above the cursor: with a work area down to 600 the cursor is at 595
    // and the tip's bottom at 594.
    EXPECT_EQ(rect.bottom, work.bottom - 5 - 1);
}

// A strip of solid images, one colour each.
void FillStrip(CZUVIToolBarImages& images, CSize sizeImage, const std::vector<COLORREF>& colors)
{
    images.Clear();
    images.SetImageSize(sizeImage);
    HDC screen = ::GetDC(nullptr);
    // Made from the screen DC, because a bitmap compatible with a fresh memory DC would be
    // monochrome. Two images of 16 x 15 make a strip of 32 x 15.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, sizeImage.cx * int(colors.size()), sizeImage.cy);
    HDC memory = ::CreateCompatibleDC(screen);
    HGDIOBJ previous = ::SelectObject(memory, bitmap);
    CDC dc;
    dc.Attach(memory);
    for (size_t i = 0; i < colors.size(); ++i)
        dc.FillSolidRect(CRect(CPoint(int(i) * sizeImage.cx, 0), sizeImage), colors[i]);
    // Gives the handle back before DeleteDC; otherwise the CDC destructor would delete the same DC
    // again. The bitmap is then deselected before AddImage, as it can be selected into only one DC
    // at a time.
    dc.Detach();
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    images.AddImage(bitmap);
    ::DeleteObject(bitmap);
}

// Puts a bar on the owner with a button at x 0 to 23, a separator to 31, a checked and disabled
// button to 54 and a button hidden by the layout to 77. The rest, up to 100, is empty.
class ToolbarToolTipTest : public ToolTipTest
{
protected:
    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kBlue = RGB(0, 0, 255);
    static constexpr COLORREF kGreen = RGB(0, 255, 0);
    static constexpr COLORREF kYellow = RGB(255, 255, 0);
    static constexpr COLORREF kFill = RGB(255, 255, 255);
    static constexpr UINT kCheckedDisabled = CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StateDisabled;

    void SetUp() override
    {
        ToolTipTest::SetUp();
        ASSERT_TRUE(m_toolBar.Create(&m_owner));
        m_toolBar.SetWindowPos(nullptr, 0, 0, 100, 24, SWP_NOZORDER);
        AddButton(1, 0, CRect(0, 0, 23, 22));
        AddButton(0, 0, CRect(23, 0, 31, 22), CZUVIToolbarButton::StyleSeparator);
        AddButton(2, 1, CRect(31, 0, 54, 22), kCheckedDisabled);
        // Has image 0 like the first button, so a tip that ignored the hidden state would show
        // red.
        AddButton(3, 0, CRect(54, 0, 77, 22))->SetHiddenByLayout(TRUE);
        m_manager.SetTooltipParams(0x2, RUNTIME_CLASS(CZUVIToolTipCtrl), &m_params);
        ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_toolBar, 0x2));
        // The strips are shared by all bars and not owned by this one, which is why TearDown
        // clears them for the next test.
        FillStrip(CZUVIToolBar::GetImages(), CSize(16, 15), {kRed, kBlue});
    }
    void TearDown() override
    {
        // The tip was created for the bar, so it goes before the bar's window. The pointer is null
        // afterwards, and the base TearDown can run its own deletion.
        CZUVITooltipManager::DeleteToolTip(m_pTip);
        m_toolBar.DestroyWindow();
        CZUVIToolBar::GetImages().Clear();
        CZUVIToolBar::GetLargeImages().Clear();
        ToolTipTest::TearDown();
    }

    CZUVIToolbarButton* AddButton(UINT nID, int nImage, const CRect& rect, UINT nStyle = 0)
    {
        auto* pButton = new CZUVIToolbarButton;
        pButton->m_nID = nID;
        pButton->m_nStyle = nStyle;
        pButton->m_iImage = nImage;
        pButton->SetRect(rect);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_GE(m_toolBar.InsertButton(pButton), 0);
        return pButton;
    }

    // Shows the tip with the mouse over a client point of the bar; the tip's window rectangle.
    CRect ShowOver(CPoint pointClient)
    {
        m_toolBar.ClientToScreen(&pointClient);
        ::SetCursorPos(pointClient.x, pointClient.y);
        // The tip's point is the same on every call, so the cursor position alone decides which
        // button's image it shows. At y 300 the tip stays clear of the bar at the top of the
        // owner.
        ShowTrackedTip(L"Open", CPoint(200, 300));
        CRect rect;
        m_pTip->GetWindowRect(rect);
        return rect;
    }

    // The middle of the image cell at the tip's top-left margins.
    static POINT ImagePixel(const CRect& rectTip, CSize sizeImage)
    {
        // For a tip at (200, 300) and an image of 16 x 15 this is (214, 311).
        return POINT{rectTip.left + 6 + sizeImage.cx / 2, rectTip.top + 4 + sizeImage.cy / 2};
    }

    CZUVITooltipManager m_manager;
    // Built by the initializer, so the fill colour is in place when SetUp registers the
    // parameters. White differs from each strip colour used here.
    CZUVIToolTipParams m_params = []
    {
        CZUVIToolTipParams params;
        params.m_clrFill = kFill;
        return params;
    }();
    CZUVIToolBar m_toolBar;
};

TEST_F(ToolbarToolTipTest, TipShowsTheImageOfTheHoveredButtonOnly)
{
    CClientDC dc(&m_toolBar);
    CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.tooltipFont);
    const int labelWidth = dc.GetTextExtent(CString(L"Open")).cx;
    dc.SelectObject(pOldFont);

    struct Case
    {
        CPoint point;
        COLORREF image;  // kFill: no image (a separator, a button the layout hid, no button)
    } cases[] = {{{10, 10}, kRed}, {{40, 10}, kBlue}, {{26, 10}, kFill}, {{60, 10}, kFill}, {{90, 10}, kFill}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x);
        const CRect rect = ShowOver(c.point);
        ASSERT_TRUE(m_pTip->IsWindowVisible());
        // An image adds its width of 16 and a gap of 6. A label 28 wide gives 28 + 22 + 12 = 62
        // with an image and 40 without.
        const int imagePart = c.image == kFill ? 0 : 16 + 6;
        EXPECT_EQ(rect.Width(), labelWidth + imagePart + 2 * 6);
        m_pTip->RedrawWindow();
        if (c.image != kFill)
        {
            EXPECT_EQ(WaitForScreenPixel(ImagePixel(rect, CSize(16, 15)), c.image), c.image);
        }
        HideTrackedTip();
    }
    // Button 2 is checked and disabled, yet the tip showed its image in plain blue. Its style must
    // be unchanged after the tip has drawn it.
    EXPECT_EQ(m_toolBar.GetButton(2)->m_nStyle, kCheckedDisabled) << "the button's own look comes back";
}

// Which strip a button's image comes from: a locked bar's own (large first), the user images for a
// user-image button, else the shared strips (large first).
TEST_F(ToolbarToolTipTest, ImageComesFromTheStripTheBarDrawsTheButtonFrom)
{
    // The bar is given a pointer to this local, so the set is released at the end of the test
    // before the local goes away.
    CZUVIToolBarImages userImages;
    FillStrip(userImages, CSize(16, 15), {kGreen});
    // The cases run in order and build on each other: each arrange changes only part of the state
    // the one before it left. Reordering them or running one alone changes what is tested.
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        COLORREF image;
        CSize size;
    } cases[] = {
        {"locked, large and small",
         [&]
         {
             m_toolBar.SetLocked(TRUE);
             FillStrip(m_toolBar.GetLockedImages(), CSize(16, 15), {kGreen});
             FillStrip(m_toolBar.GetLockedLargeImages(), CSize(32, 30), {kYellow});
         },
         kYellow, CSize(32, 30)},
        {"locked, small only", [&] { m_toolBar.GetLockedLargeImages().Clear(); }, kGreen, CSize(16, 15)},
        {"shared large",
         [&]
         {
             // Unlocking puts the locked strips out of use. The shared small strip is still red
             // from SetUp, so yellow shows that the large one is preferred.
             m_toolBar.SetLocked(FALSE);
             FillStrip(CZUVIToolBar::GetLargeImages(), CSize(32, 30), {kYellow});
         },
         kYellow, CSize(32, 30)},
        {"user image",
         [&]
         {
             CZUVIToolbarButton* pButton = m_toolBar.GetButton(0);
             // The shared large strip is still filled, so green shows that a user button does not
             // take its image from there.
             pButton->m_bUserButton = TRUE;
             pButton->m_iUserImage = 0;
             ASSERT_TRUE(CZUVIToolBar::SetUserImageSet(&userImages));
         },
         kGreen, CSize(16, 15)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.arrange();
        const CRect rect = ShowOver(CPoint(10, 10));
        ASSERT_TRUE(m_pTip->IsWindowVisible());
        // Only a lower bound, as the label may be taller than a small image.
        EXPECT_GE(rect.Height(), c.size.cy + 2 * 4);
        m_pTip->RedrawWindow();
        EXPECT_EQ(WaitForScreenPixel(ImagePixel(rect, c.size), c.image), c.image);
        // Two rows below where an image 15 high would end, at (left + 14, top + 21). A large image
        // of 32 x 30 covers that point only if it is drawn at its full size.
        const POINT belowSmall{rect.left + 6 + 8, rect.top + 4 + 15 + 2};
        if (c.size.cy > 15)
        {
            EXPECT_EQ(ReadScreenPixel(belowSmall), c.image) << "drawn at the strip's size";
        }
        HideTrackedTip();
    }
    CZUVIToolBar::ReleaseUserImageSet();
}

// A ribbon button with a 32 x 32 large and 16 x 16 small image, painted green.
class CGreenRibbonButton : public CZUVIRibbonButton
{
public:
    CSize GetImageSize(RibbonImageType type) const override
    {
        return type == RibbonImageLarge ? CSize(32, 32) : CSize(16, 16);
    }
    // Fills whatever rectangle it is given, so the green area on the screen shows the size the tip
    // chose for the image.
    BOOL DrawImage(CDC* pDC, RibbonImageType, CRect rectImage) override
    {
        pDC->FillSolidRect(rectImage, RGB(0, 255, 0));
        return TRUE;
    }
};

class RibbonToolTipTest : public ToolTipTest
{
protected:
    void SetUp() override
    {
        ToolTipTest::SetUp();
        ASSERT_TRUE(m_bar.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 20, 300, 120), &m_owner, 1));
        CZUVIToolTipParams params;
        params.m_clrFill = RGB(255, 255, 255);
        m_manager.SetTooltipParams(0x200, RUNTIME_CLASS(CZUVIToolTipCtrl), &params);
        ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(m_pTip, &m_bar, 0x200));
        // The same object as m_pTip, seen as the themed class. It is not owned here and is invalid
        // once the tip is deleted.
        m_pThemed = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pTip);
        m_button.SetID(100);
        m_button.SetToolTipText(L"Paste");
        m_button.SetParentRibbonBar(&m_bar);
        // Gives the bar the text that the tests fetch with GetToolTipHelpLine and pass on to the
        // tip.
        m_bar.EnableToolTipHelpLine(TRUE, L"Press F1 for more help");
        ::SetCursorPos(200, 200);
    }
    void TearDown() override
    {
        CZUVITooltipManager::DeleteToolTip(m_pTip);
        m_bar.DestroyWindow();
        ToolTipTest::TearDown();
    }

    CRect ShowForButton(CPoint point)
    {
        ShowTrackedTip(L"Paste", point);
        CRect rect;
        m_pTip->GetWindowRect(rect);
        return rect;
    }

    CZUVITooltipManager m_manager;
    CZUVIRibbonBar m_bar;
    CGreenRibbonButton m_button;
    CZUVIToolTipCtrl* m_pThemed = nullptr;
};

TEST_F(RibbonToolTipTest, ElementTipShowsItsLargeImageAndAHelpLineOnlyForACommand)
{
    CClientDC dc(&m_bar);
    CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.tooltipFont);
    const CSize help = dc.GetTextExtent(CString(L"Press F1 for more help"));
    dc.SelectObject(pOldFont);

    // Id 100 is a command and gets the help line; -1 is none and must not, although the same text
    // is passed. The second tip is exactly 32 + 8 = 40 high, the first higher by at least the help
    // text and 4.
    for (UINT nID : {100u, UINT(-1)})
    {
        SCOPED_TRACE(nID);
        m_button.SetID(nID);
        // Set again on every pass, because hiding the tip makes it forget its element.
        m_pThemed->SetRibbonElement(&m_button, m_bar.GetToolTipHelpLine());
        const CRect rect = ShowForButton(CPoint(200, 200));
        ASSERT_TRUE(m_pTip->IsWindowVisible());
        // The help line's measured height is at least its text's (it is centred in the measuring box).
        if (nID == 100)
            EXPECT_GE(rect.Height(), 32 + help.cy + 4 + 2 * 4);
        else
            EXPECT_EQ(rect.Height(), 32 + 2 * 4);
        // With a help text 120 wide the tip is at least 120 + 32 + 6 + 12 = 170 wide; without one
        // at least 50.
        EXPECT_GE(rect.Width(), (nID == 100 ? help.cx : 0) + 32 + 6 + 2 * 6);
        m_pTip->RedrawWindow();
        // The centre of the 32 x 32 image, which a 16 x 16 image at the same corner would not
        // reach.
        const POINT image{rect.left + 6 + 16, rect.top + 4 + 16};
        EXPECT_EQ(WaitForScreenPixel(image, RGB(0, 255, 0)), RGB(0, 255, 0));
        HideTrackedTip();
    }
}

TEST_F(RibbonToolTipTest, PoppingTheTipTellsTheRibbonAndForgetsTheElement)
{
    m_pThemed->SetRibbonElement(&m_button, m_bar.GetToolTipHelpLine());
    m_bar.UpdateToolTipHelpLineCommand(&m_button);
    // Makes sure that the command is set first, so the 0 expected below can only come from the tip
    // popping.
    ASSERT_EQ(m_bar.GetToolTipHelpLineCommand(), 100u);
    ShowForButton(CPoint(200, 200));
    ASSERT_TRUE(m_pTip->IsWindowVisible());

    HideTrackedTip();
    EXPECT_EQ(m_bar.GetToolTipHelpLineCommand(), 0u);
    // Shown again without setting the element. With the image still there the height would be at
    // least 40.
    const CRect rect = ShowForButton(CPoint(200, 200));
    EXPECT_LT(rect.Height(), 32) << "no image and no help line once the tip popped";
}

TEST_F(RibbonToolTipTest, PlacedTipThatWouldLeaveTheWorkAreaGoesRightAboveTheRibbon)
{
    CRect work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ::SetCursorPos(150, work.bottom - 5);
    // An empty help line leaves just the image and the label, neither of which fits in the 5
    // pixels below the point.
    m_pThemed->SetRibbonElement(&m_button, CString());
    m_pThemed->SetLocation(CPoint(150, work.bottom - 5));
    const CRect rect = ShowForButton(CPoint(150, work.bottom - 5));
    ASSERT_TRUE(m_pTip->IsWindowVisible());
    CRect bar;
    m_bar.GetWindowRect(bar);
    // Unlike the plain tip, which ends one pixel above the cursor, this one ends at the ribbon's
    // top edge: y 120, with the owner at 100 and the bar 20 below its top.
    EXPECT_EQ(rect.bottom, bar.top);
}
}  // namespace

// The colour popup as a control opens it below one of its cells: real clicks and keys choose a
// colour and tell the owner, Escape and another window's activation close it without a choice, the
// current-colour cell shows only a colour the palette lacks; and the one-pixel border that
// calendar and grid reserve in their non-client area.
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/pickers/ZUVIColorMenuButton.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/graphics/types/ZUVIColor.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"

#include <climits>
#include <iterator>
#include <memory>

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/support/AccessibleArguments.h"

using namespace editstest;

namespace color_bar_test
{
const COLORREF kPalette[] = {RGB(255, 0, 0),   RGB(0, 160, 0),   RGB(0, 0, 255),  RGB(255, 255, 0),
                             RGB(255, 0, 255), RGB(0, 255, 255), RGB(128, 64, 0), RGB(64, 0, 128)};
constexpr int kColumns = 4;
// Button order: the automatic button, the eight cells, a separator, the other button and the
// current-colour cell.
constexpr int kAutomaticIndex = 0;
constexpr int kFirstCellIndex = 1;
constexpr int kCurrentCellIndex = 11;

class RecordingOwner : public CZUVIColorBarOwner
{
public:
    void UpdateColor(COLORREF color) override { chosen.push_back(color); }
    void CloseColorPopup() override { ++nClosed; }

    std::vector<COLORREF> chosen;
    int nClosed = 0;
};

class ColorBarTest : public HostedTest
{
protected:
    void TearDown() override
    {
        if (::IsWindow(m_hPopup))
            ::DestroyWindow(m_hPopup);
        HostedTest::TearDown();
    }

    // Without a command the bar tells the recording owner; with one it sends the command.
    CZUVIColorBar* Open(COLORREF color, UINT nCommandID = UINT(-1), std::vector<COLORREF> docColors = {})
    {
        CArray<COLORREF, COLORREF> colors;
        for (COLORREF clr : kPalette)
            colors.Add(clr);
        CList<COLORREF, COLORREF> lstDocColors;
        for (COLORREF clr : docColors)
            lstDocColors.AddTail(clr);
        auto* pPopup = new CColorPopup(colors, color, nullptr, nullptr, L"Document", lstDocColors, kColumns,
                                       RGB(0, 0, 0), nCommandID);
        CZUVIColorBar* pBar = pPopup->GetMenuBar();
        if (nCommandID == UINT(-1))
            pBar->SetOwnerGrid(&m_owner);
        pBar->EnableAutomaticButton(L"Automatic", RGB(0, 0, 0));
        pBar->EnableOtherButton(L"More Colors...");
        // The pointer stays off the popup, so that only the keys move the hot cell.
        ::SetCursorPos(5, 1000);
        const CPoint at = HostToScreen(CPoint(20, 20));
        if (!pPopup->Create(&m_host, at.x, at.y))
            return nullptr;
        m_hPopup = pPopup->GetSafeHwnd();
        PumpFor(100);
        return pBar;
    }

    CPoint ButtonCentre(CZUVIColorBar* pBar, int nIndex)
    {
        CPoint point = pBar->GetButton(nIndex)->Rect().CenterPoint();
        pBar->ClientToScreen(&point);
        return point;
    }

    bool WaitForClosing()
    {
        return PumpUntil([this] { return !::IsWindow(m_hPopup); });
    }

    RecordingOwner m_owner;
    HWND m_hPopup = nullptr;
};

// A window whose client area is what the default non-client handling leaves, or one pixel less
// on every side with the shared border handler.
class CBorderedWnd : public CZUVIWnd
{
public:
    BOOL m_bOnePixelBorder = FALSE;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_NCCALCSIZE && m_bOnePixelBorder)
        {
            OnNcCalcSizeOnePixelBorder(BOOL(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
            *pResult = 0;
            return TRUE;
        }
        return CZUVIWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

CSize ClientSizeOf(DWORD dwStyle, BOOL bOnePixelBorder, CWnd* pParent)
{
    CBorderedWnd wnd;
    wnd.m_bOnePixelBorder = bOnePixelBorder;
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIBorderTest");
    wnd.CreateEx(0, strClass, L"", WS_CHILD | WS_VISIBLE | dwStyle, 10, 10, 100, 60, pParent->GetSafeHwnd(), 0);
    CRect client;
    wnd.GetClientRect(client);
    wnd.DestroyWindow();
    return client.Size();
}

struct ShownTooltipSearch
{
    HWND hTool;
    TOOLINFOW* pInfo;
    HWND hTip;
};

BOOL CALLBACK FindShownTooltip(HWND hWnd, LPARAM lParam)
{
    auto& search = *reinterpret_cast<ShownTooltipSearch*>(lParam);
    wchar_t szClass[64] = {};
    ::GetClassNameW(hWnd, szClass, 64);
    *search.pInfo = TOOLINFOW{};
    search.pInfo->cbSize = sizeof(TOOLINFOW);
    if (_wcsicmp(szClass, TOOLTIPS_CLASSW) != 0 || !::IsWindowVisible(hWnd) ||
        !::SendMessageW(hWnd, TTM_GETCURRENTTOOLW, 0, LPARAM(search.pInfo)) || search.pInfo->hwnd != search.hTool)
        return TRUE;
    search.hTip = hWnd;
    return FALSE;
}

// The shown tooltip of the thread whose current tool is one of the window's, with that tool; null
// while none is.
HWND ShownTooltipOf(HWND hTool, TOOLINFOW& info)
{
    ShownTooltipSearch search{hTool, &info, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindShownTooltip, LPARAM(&search));
    return search.hTip;
}

}  // namespace color_bar_test

using namespace color_bar_test;

TEST_F(ColorBarTest, ClickChoosesAColourTellsTheOwnerAndCloses)
{
    const struct
    {
        int nIndex;
        COLORREF expected;
    } cases[] = {{kFirstCellIndex + 5, kPalette[5]}, {kAutomaticIndex, COLORREF(-1)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nIndex);
        m_owner = RecordingOwner();
        CZUVIColorBar* pBar = Open(kPalette[0]);
        ASSERT_NE(pBar, nullptr);
        if (c.expected != COLORREF(-1))
        {
            EXPECT_EQ(ClientPixel(*pBar, pBar->GetButton(c.nIndex)->Rect().CenterPoint()), c.expected);
        }
        ClickAt(ButtonCentre(pBar, c.nIndex));
        ASSERT_TRUE(WaitForClosing());
        EXPECT_EQ(m_owner.chosen, std::vector<COLORREF>{c.expected});
        EXPECT_EQ(m_owner.nClosed, 1);
    }
}

TEST_F(ColorBarTest, ArrowKeysMoveTheHotCellAndEnterChoosesIt)
{
    CZUVIColorBar* pBar = Open(kPalette[0]);
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(::GetFocus(), pBar->GetSafeHwnd());
    // The first arrow wakes the automatic button; then along the first row and down to the second.
    SendKeys({VK_RIGHT, VK_RIGHT, VK_RIGHT});
    EXPECT_EQ(pBar->GetHotButton(), kFirstCellIndex + 1);
    SendKeys({VK_DOWN});
    EXPECT_EQ(pBar->GetHotButton(), kFirstCellIndex + 1 + kColumns);
    SendKeys({VK_LEFT, VK_UP, VK_UP});
    EXPECT_EQ(pBar->GetHotButton(), kAutomaticIndex);
    SendKeys({VK_DOWN, VK_DOWN});
    const int nHot = pBar->GetHotButton();
    ASSERT_GE(nHot, kFirstCellIndex + kColumns);
    ASSERT_LT(nHot, kFirstCellIndex + 2 * kColumns);
    SendKeys({VK_RETURN});
    ASSERT_TRUE(WaitForClosing());
    EXPECT_EQ(m_owner.chosen, std::vector<COLORREF>{kPalette[nHot - kFirstCellIndex]});
    EXPECT_EQ(m_owner.nClosed, 1);
}

TEST_F(ColorBarTest, EscapeASystemKeyAClickOutsideAndAnotherActiveWindowCloseWithoutAChoice)
{
    enum class Closing
    {
        Escape,
        SystemKey,
        ClickOutside,
        Activation
    };
    for (const Closing closing : {Closing::Escape, Closing::SystemKey, Closing::ClickOutside, Closing::Activation})
    {
        SCOPED_TRACE(int(closing));
        m_owner = RecordingOwner();
        ASSERT_NE(Open(kPalette[0]), nullptr);
        if (closing == Closing::Escape)
            SendKeys({VK_ESCAPE});
        else if (closing == Closing::SystemKey)
            SendKeys({VK_MENU});
        else if (closing == Closing::ClickOutside)
            ClickAt(HostToScreen(CPoint(380, 180)));
        else
            BringToFront(m_host.GetSafeHwnd());
        ASSERT_TRUE(WaitForClosing());
        EXPECT_TRUE(m_owner.chosen.empty());
        EXPECT_EQ(m_owner.nClosed, 1);
    }
}

TEST_F(ColorBarTest, CurrentColourCellShowsOnlyAColourThePaletteLacks)
{
    const COLORREF clrOwn = RGB(1, 2, 3);
    CZUVIColorBar* pBar = Open(clrOwn);
    ASSERT_NE(pBar, nullptr);
    const CRect current = pBar->GetButton(kCurrentCellIndex)->Rect();
    ASSERT_FALSE(current.IsRectEmpty());
    EXPECT_EQ(ClientPixel(*pBar, current.CenterPoint()), clrOwn);

    pBar->SetColor(kPalette[2]);
    EXPECT_TRUE(pBar->GetButton(kCurrentCellIndex)->Rect().IsRectEmpty());
    EXPECT_EQ(pBar->GetHotButton(), kFirstCellIndex + 2);

    pBar->SetColor(COLORREF(-1));
    EXPECT_TRUE(pBar->GetButton(kCurrentCellIndex)->Rect().IsRectEmpty());
    EXPECT_EQ(pBar->GetHotButton(), kAutomaticIndex);
}

TEST_F(ColorBarTest, ClickWithoutAnOwnerSendsTheCommandAndRemembersTheColourPerCommand)
{
    const UINT nFirst = 32801;
    const UINT nSecond = 32802;
    CZUVIColorBar* pBar = Open(kPalette[0], nFirst);
    ASSERT_NE(pBar, nullptr);
    ClickAt(ButtonCentre(pBar, kFirstCellIndex + 3));
    ASSERT_TRUE(WaitForClosing());

    pBar = Open(kPalette[0], nSecond);
    ASSERT_NE(pBar, nullptr);
    ClickAt(ButtonCentre(pBar, kFirstCellIndex + 6));
    ASSERT_TRUE(WaitForClosing());

    EXPECT_EQ(m_host.menuCommands, (std::vector<UINT>{nFirst, nSecond}));
    EXPECT_EQ(CZUVIColorMenuButton::GetColorByCmdID(nFirst), kPalette[3]);
    EXPECT_EQ(CZUVIColorMenuButton::GetColorByCmdID(nSecond), kPalette[6]);
    EXPECT_TRUE(m_owner.chosen.empty());
}

// The document section follows the palette: a caption line and one cell per document colour. A
// document cell is marked only when no palette cell holds the selected colour.
TEST_F(ColorBarTest, DocumentColoursFollowThePaletteAndAreMarkedOnlyWhenThePaletteLacksTheColour)
{
    const COLORREF clrDocOnly = RGB(10, 20, 30);
    const std::vector<COLORREF> docColors = {kPalette[1], clrDocOnly};
    // Cells, separator, caption, then the document cells.
    const int nCaption = kFirstCellIndex + 8 + 1;
    const struct
    {
        COLORREF selected;
        int nMarked;
    } cases[] = {{kPalette[1], kFirstCellIndex + 1}, {clrDocOnly, nCaption + 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nMarked);
        m_owner = RecordingOwner();
        CZUVIColorBar* pBar = Open(c.selected, UINT(-1), docColors);
        ASSERT_NE(pBar, nullptr);
        ASSERT_EQ(pBar->GetButtonCount(), nCaption + 3 + 3);
        auto* pCaption = DYNAMIC_DOWNCAST(CZUVIToolBarColorButton, pBar->GetButton(nCaption));
        ASSERT_NE(pCaption, nullptr);
        EXPECT_TRUE(pCaption->m_bIsLabel);
        EXPECT_GT(pCaption->Rect().top, pBar->GetButton(kFirstCellIndex + 7)->Rect().bottom);
        for (int i = kFirstCellIndex; i <= nCaption + 2; ++i)
        {
            const auto* pButton = static_cast<CZUVIToolBarColorButton*>(pBar->GetButton(i));
            if (!pButton->IsSeparator())
            {
                EXPECT_EQ(pButton->m_bHighlight, i == c.nMarked) << i;
            }
        }
        const CRect docCell = pBar->GetButton(nCaption + 2)->Rect();
        EXPECT_EQ(ClientPixel(*pBar, docCell.CenterPoint()), clrDocOnly);
        ClickAt(ButtonCentre(pBar, nCaption + 2));
        ASSERT_TRUE(WaitForClosing());
        EXPECT_EQ(m_owner.chosen, std::vector<COLORREF>{clrDocOnly});
    }
}

TEST_F(ColorBarTest, OnePixelBorderShrinksTheClientOnlyOfBorderedWindows)
{
    const CSize plainBordered = ClientSizeOf(WS_BORDER, FALSE, &m_host);
    EXPECT_EQ(ClientSizeOf(WS_BORDER, TRUE, &m_host), plainBordered - CSize(2, 2));
    EXPECT_EQ(ClientSizeOf(0, TRUE, &m_host), ClientSizeOf(0, FALSE, &m_host));
    EXPECT_EQ(ClientSizeOf(0, FALSE, &m_host), CSize(100, 60));
}

// The pointer leaving clears the hot cell and puts the idle text back: in an owner's popup that
// no longer holds the mouse, and in a bar of its own that does not have the keyboard.
TEST_F(ColorBarTest, LeavingTheBarClearsItsHotCell)
{
    CArray<COLORREF, COLORREF> colors;
    for (COLORREF clr : kPalette)
        colors.Add(clr);
    CZUVIColorBar standAlone(CZUVIColorBar(colors, kPalette[0], nullptr, nullptr, kColumns, RGB(0, 0, 0), 0), 0x8124);
    ASSERT_TRUE(standAlone.CreateControl(&m_host, WS_CHILD | WS_VISIBLE, 203));
    standAlone.SetWindowPos(nullptr, 10, 10, 200, 120, SWP_NOZORDER | SWP_NOACTIVATE);

    for (const bool bOwnersPopup : {true, false})
    {
        SCOPED_TRACE(bOwnersPopup ? "owner's popup" : "bar of its own");
        CZUVIColorBar* pBar = &standAlone;
        if (bOwnersPopup)
        {
            pBar = Open(kPalette[0]);
            ASSERT_NE(pBar, nullptr);
            // As after the other-colours dialog: the popup no longer holds the mouse.
            ::ReleaseCapture();
        }
        else
        {
            m_host.SetFocus();
        }
        const int nCell = kFirstCellIndex + 2;
        MoveMouse(ButtonCentre(pBar, nCell));
        ASSERT_TRUE(PumpUntil([&] { return pBar->GetHotButton() == nCell; }));
        m_host.statusMessages.clear();
        MoveMouse(HostToScreen(CPoint(380, 180)));
        EXPECT_TRUE(PumpUntil([&] { return pBar->GetHotButton() == -1; }));
        EXPECT_TRUE(PumpUntil(
            [&] { return !m_host.statusMessages.empty() && m_host.statusMessages.back() == AFX_IDS_IDLEMESSAGE; }));
        if (bOwnersPopup)
            ::DestroyWindow(m_hPopup);
    }
    standAlone.DestroyWindow();
}

// While a menu tracks the mouse through its hook, the pointer leaving an owner's popup leaves the
// hot cell to the menu.
TEST_F(ColorBarTest, AnOwnersPopupKeepsItsHotCellWhileAMenuTracksTheMouse)
{
    CZUVIColorBar* pBar = Open(kPalette[0]);
    ASSERT_NE(pBar, nullptr);
    ::ReleaseCapture();
    CZUVIToolBar::SetMenuHotTrackingHook(TRUE);
    const int nCell = kFirstCellIndex + 2;
    MoveMouse(ButtonCentre(pBar, nCell));
    ASSERT_TRUE(PumpUntil([&] { return pBar->GetHotButton() == nCell; }));
    // Off every window of the program, where the menu's hook hears nothing.
    MoveMouse(CPoint(5, 1000));
    PumpFor(300);
    EXPECT_EQ(pBar->GetHotButton(), nCell);
    CZUVIToolBar::SetMenuHotTrackingHook(FALSE);
}

// While toolbars are customized no colour popup opens and a bar ignores the mouse, unless it is
// set to stay active then.
TEST_F(ColorBarTest, CustomizationOpensNoPopupAndLeavesTheMouseToABarActiveInIt)
{
    constexpr UINT kCommand = 0x8125;
    CArray<COLORREF, COLORREF> colors;
    for (COLORREF clr : kPalette)
        colors.Add(clr);
    CZUVIColorBar bar(CZUVIColorBar(colors, kPalette[0], nullptr, nullptr, kColumns, RGB(0, 0, 0), 0), kCommand);
    ASSERT_TRUE(bar.CreateControl(&m_host, WS_CHILD | WS_VISIBLE, 204));
    bar.SetWindowPos(nullptr, 10, 10, 200, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    CZUVIToolBar::SetCustomizeMode(TRUE);
    // No palette opens meanwhile; the popup that could not open is gone with its window.
    EXPECT_EQ(Open(kPalette[0]), nullptr);
    Click(ButtonCentre(&bar, 3));
    PumpFor(100);
    EXPECT_TRUE(m_host.menuCommands.empty());
    EXPECT_EQ(bar.GetColor(), kPalette[0]);
    EXPECT_EQ(bar.GetHotButton(), -1);

    bar.SetActiveInCustomization(TRUE);
    Click(ButtonCentre(&bar, 3));
    EXPECT_TRUE(PumpUntil([&] { return !m_host.menuCommands.empty(); }));
    EXPECT_EQ(bar.GetColor(), kPalette[3]);
    CZUVIToolBar::SetCustomizeMode(FALSE);
    bar.DestroyWindow();
}

// A bar of its own keeps a toolbar's borders and gripper round its cells; a popup's bar has no frame.
TEST_F(ColorBarTest, OnlyABarOfItsOwnHasAToolbarFrame)
{
    CArray<COLORREF, COLORREF> colors;
    for (COLORREF clr : kPalette)
        colors.Add(clr);
    CZUVIColorBar bar(CZUVIColorBar(colors, kPalette[0], nullptr, nullptr, kColumns, RGB(0, 0, 0), 0), 0x8126);
    ASSERT_TRUE(bar.CreateControl(
        &m_host, WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::BorderAny | CZUVIBaseControlBar::StyleGripper, 205));
    bar.SetWindowPos(nullptr, 10, 10, 200, 120, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    CRect client;
    bar.GetClientRect(client);
    EXPECT_LT(client.Width(), 200);
    EXPECT_LT(client.Height(), 120);
    bar.DestroyWindow();

    CZUVIColorBar* pBar = Open(kPalette[0]);
    ASSERT_NE(pBar, nullptr);
    CRect window;
    pBar->GetWindowRect(window);
    pBar->GetClientRect(client);
    EXPECT_EQ(client.Size(), window.Size());
}

// Over a right-to-left window the popup is laid out right to left, and a click still chooses the
// cell under the pointer.
TEST_F(ColorBarTest, APopupOverARightToLeftWindowIsMirrored)
{
    m_host.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    CZUVIColorBar* pBar = Open(kPalette[0]);
    m_host.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    ASSERT_NE(pBar, nullptr);
    EXPECT_NE(::GetWindowLongW(m_hPopup, GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
    const CPoint second = ButtonCentre(pBar, kFirstCellIndex + 1);
    EXPECT_GT(ButtonCentre(pBar, kFirstCellIndex).x, second.x);
    ClickAt(second);
    ASSERT_TRUE(WaitForClosing());
    EXPECT_EQ(m_owner.chosen, std::vector<COLORREF>{kPalette[1]});
}

// A stand-alone bar (as one torn off a popup) stores its configuration, not its colour: read into a
// bar of another make-up, it takes the palette, labels and counts and keeps the colour it had.
TEST_F(ColorBarTest, AStoredBarComesBackWithItsPaletteLabelsAndCountsButItsOwnColour)
{
    CArray<COLORREF, COLORREF> colors;
    for (COLORREF clr : kPalette)
        colors.Add(clr);
    CZUVIColorBar popupBar(colors, kPalette[0], L"Automatic", L"More...", 2, RGB(0, 0, 0), 0);
    CZUVIColorBar stored(popupBar, 32810);
    ASSERT_TRUE(stored.CreateControl(&m_host, WS_CHILD | WS_VISIBLE, 201));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stored.Serialize(ar);
    }

    CArray<COLORREF, COLORREF> other;
    other.Add(RGB(9, 9, 9));
    CZUVIColorBar plainPopup(other, RGB(1, 1, 1), nullptr, nullptr, 0, COLORREF(-1), 0);
    CZUVIColorBar loaded(plainPopup, 1);
    ASSERT_TRUE(loaded.CreateControl(&m_host, WS_CHILD | WS_VISIBLE, 202));
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(loaded.GetCommandID(), 32810u);
    EXPECT_EQ(loaded.GetColor(), RGB(1, 1, 1));
    EXPECT_EQ(loaded.GetColorGridSize(FALSE), CSize(2, 4));
    ASSERT_EQ(loaded.GetButtonCount(), stored.GetButtonCount());
    for (int i = 0; i < loaded.GetButtonCount(); ++i)
    {
        const auto* pStored = DYNAMIC_DOWNCAST(CZUVIToolBarColorButton, stored.GetButton(i));
        const auto* pLoaded = DYNAMIC_DOWNCAST(CZUVIToolBarColorButton, loaded.GetButton(i));
        ASSERT_EQ(pStored == nullptr, pLoaded == nullptr) << i;
        if (pStored != nullptr)
        {
            EXPECT_EQ(pLoaded->m_strText, pStored->m_strText) << i;
            if (!pStored->m_bIsCurrent)
            {
                EXPECT_EQ(pLoaded->m_Color, pStored->m_Color) << i;
            }
        }
    }

    // A damaged archive (a colour count no palette has) leaves the bar as it was.
    CMemFile damaged;
    {
        CArchive ar(&damaged, CArchive::store);
        CZUVIPopupMenuBar lockedBase;
        lockedBase.SetLocked(TRUE);
        lockedBase.Serialize(ar);
        ar << 2 << 0 << 0 << COLORREF(0) << CString(L"A") << CString(L"O") << CString() << TRUE << UINT(5) << FALSE
           << 100000;
    }
    damaged.SeekToBegin();
    {
        CArchive ar(&damaged, CArchive::load);
        bool bRefused = false;
        try
        {
            loaded.Serialize(ar);
        }
        catch (CArchiveException* pException)
        {
            bRefused = true;
            pException->Delete();
        }
        EXPECT_TRUE(bRefused);
    }
    EXPECT_EQ(loaded.GetCommandID(), 32810u);
    EXPECT_EQ(loaded.GetColorGridSize(FALSE), CSize(2, 4));
    stored.DestroyWindow();
    loaded.DestroyWindow();
}

// Columns and docked rows or columns beyond the palette's largest size would overflow the grid's
// size in pixels: an archive holding one is refused and the bar keeps its grid.
TEST_F(ColorBarTest, AnArchiveWithMoreColumnsOrRowsThanAPaletteHasCellsIsRefused)
{
    CArray<COLORREF, COLORREF> colors;
    for (COLORREF clr : kPalette)
        colors.Add(clr);
    CZUVIColorBar popupBar(colors, kPalette[0], nullptr, nullptr, 2, COLORREF(-1), 0);
    CZUVIColorBar bar(popupBar, 32811);
    ASSERT_TRUE(bar.CreateControl(&m_host, WS_CHILD | WS_VISIBLE, 203));
    const CSize gridBefore = bar.GetColorGridSize(FALSE);
    struct Case
    {
        int nColumns, nHorzDockRows, nVertDockColumns;
    };
    const Case cases[] = {{INT_MAX, 0, 0}, {257, 0, 0}, {0, INT_MAX, 0}, {0, 0, INT_MAX}, {0, 300, 300}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nColumns << " " << c.nHorzDockRows << " " << c.nVertDockColumns);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            CZUVIPopupMenuBar lockedBase;
            lockedBase.SetLocked(TRUE);
            lockedBase.Serialize(ar);
            ar << c.nColumns << c.nHorzDockRows << c.nVertDockColumns << COLORREF(0) << CString() << CString()
               << CString() << TRUE << UINT(5) << FALSE << 1 << RGB(1, 2, 3);
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        bool bRefused = false;
        try
        {
            bar.Serialize(ar);
        }
        catch (CArchiveException* pException)
        {
            bRefused = true;
            pException->Delete();
        }
        EXPECT_TRUE(bRefused);
        EXPECT_EQ(bar.GetColorGridSize(FALSE), gridBefore);
        EXPECT_EQ(bar.GetCommandID(), 32811u);
    }
    bar.DestroyWindow();
}

// A colour menu button as saved toolbar state brings it back, counts set as the test asks.
class CountedColorMenuButton : public CZUVIColorMenuButton
{
public:
    CountedColorMenuButton(int nColors, int nColumns, int nHorzDockRows, int nVertDockColumns)
        : CZUVIColorMenuButton(32812, L"Colour")
    {
        m_Colors.SetSize(nColors);
        for (int i = 0; i < nColors; ++i)
            m_Colors[i] = kPalette[i % std::size(kPalette)];
        m_nColumns = nColumns;
        m_nHorzDockRows = nHorzDockRows;
        m_nVertDockColumns = nVertDockColumns;
    }
};

// A colour menu button's saved state reaches its popup's colour bar: counts that the bar's own
// archive refuses are refused with the button too, and an ordinary button keeps its grid.
TEST_F(ColorBarTest, AColourMenuButtonsArchiveIsRefusedForCountsItsColourBarRefuses)
{
    struct Case
    {
        int nColors, nColumns, nHorzDockRows, nVertDockColumns;
        bool bRead;
    };
    const Case cases[] = {{8, 4, 2, 3, true},        {256, 16, 16, 16, true},   {257, 4, 2, 3, false},
                          {0x10000, 4, 2, 3, false}, {8, INT_MAX, 2, 3, false}, {8, 4, INT_MAX, 3, false},
                          {8, 4, 2, INT_MAX, false}, {8, 257, 300, 300, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nColors << " " << c.nColumns << " " << c.nHorzDockRows << " "
                                        << c.nVertDockColumns);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            CountedColorMenuButton(c.nColors, c.nColumns, c.nHorzDockRows, c.nVertDockColumns).Serialize(ar);
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CZUVIColorMenuButton loaded;
        bool bRead = true;
        try
        {
            loaded.Serialize(ar);
        }
        catch (CArchiveException* pException)
        {
            bRead = false;
            pException->Delete();
        }
        EXPECT_EQ(bRead, c.bRead);
        if (bRead && c.bRead)
        {
            std::unique_ptr<CZUVIPopupMenu> pPopup(loaded.CreatePopupMenuObject());
            auto* pBar = DYNAMIC_DOWNCAST(CZUVIColorBar, pPopup->GetMenuBar());
            ASSERT_NE(pBar, nullptr);
            EXPECT_EQ(pBar->GetColorGridSize(FALSE), CSize(c.nColumns, c.nColors / c.nColumns));
        }
    }
}

// Cells name their colour in the tooltip; text buttons give their text without the mnemonic mark.
TEST_F(ColorBarTest, TooltipsNameTheCellsColour)
{
    CZUVIColorBar* pBar = Open(kPalette[0]);
    ASSERT_NE(pBar, nullptr);
    const auto tipAt = [&](int nIndex)
    {
        TOOLINFO info{};
        info.cbSize = sizeof info;
        CString strText;
        if (pBar->OnToolHitTest(pBar->GetButton(nIndex)->Rect().CenterPoint(), &info) == -1)
            return strText;
        strText = info.lpszText;
        ::free(info.lpszText);
        return strText;
    };
    CString strRed, strBlue;
    ASSERT_TRUE(CZUVIColor::GetColorName(kPalette[0], strRed));
    ASSERT_TRUE(CZUVIColor::GetColorName(kPalette[2], strBlue));
    EXPECT_EQ(tipAt(kFirstCellIndex), strRed);
    EXPECT_EQ(tipAt(kFirstCellIndex + 2), strBlue);
    EXPECT_EQ(tipAt(kAutomaticIndex), CString(L"Automatic"));
}

// The pointer resting on a cell brings up the bar's tooltip for that cell, naming its colour; moved
// to another cell, the tooltip names that one.
TEST_F(ColorBarTest, HoveringACellShowsItsColoursNameInTheTooltip)
{
    CZUVIColorBar* pBar = Open(kPalette[0]);
    ASSERT_NE(pBar, nullptr);
    for (int nCell : {2, 5})
    {
        SCOPED_TRACE(nCell);
        CString strName;
        ASSERT_TRUE(CZUVIColor::GetColorName(kPalette[nCell], strName));
        MoveMouse(ButtonCentre(pBar, kFirstCellIndex + nCell));
        TOOLINFOW info{};
        HWND hTip = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                hTip = ShownTooltipOf(pBar->GetSafeHwnd(), info);
                return hTip != nullptr && info.uId == UINT_PTR(kFirstCellIndex + nCell + 1);
            },
            3000));
        wchar_t szText[80] = {};
        info.lpszText = szText;
        ::SendMessageW(hTip, TTM_GETTEXTW, WPARAM(std::size(szText)), LPARAM(&info));
        EXPECT_EQ(CString(szText), strName);
    }
}

// A hot cell shows the bar's command in the status bar; Enter puts the idle text back as it chooses.
TEST_F(ColorBarTest, AHotCellShowsTheCommandsStatusTextAndEnterTheIdleText)
{
    constexpr UINT kCommand = 0x8123;
    CZUVIColorBar* pBar = Open(kPalette[0], kCommand);
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(::GetFocus(), pBar->GetSafeHwnd());
    m_host.statusMessages.clear();
    SendKeys({VK_RIGHT});
    ASSERT_FALSE(m_host.statusMessages.empty());
    EXPECT_EQ(m_host.statusMessages.back(), WPARAM(kCommand));
    SendKeys({VK_RETURN});
    ASSERT_TRUE(WaitForClosing());
    EXPECT_EQ(m_host.statusMessages.back(), WPARAM(AFX_IDS_IDLEMESSAGE));
}

// A screen reader hears the bar by its window text ("ColorPicker" without one), a cell by its
// colour's name and a button by its text; children count visible buttons from 1.
TEST_F(ColorBarTest, AccessibleNamesAreTheBarsTextAndEachCellsColour)
{
    using acctest::Child;
    using acctest::Take;
    CZUVIColorBar* pBar = Open(kPalette[0]);
    ASSERT_NE(pBar, nullptr);
    const auto nameOf = [&](VARIANT child, HRESULT hrExpected)
    {
        BSTR name = nullptr;
        EXPECT_EQ(pBar->get_accName(child, &name), hrExpected) << child.lVal;
        return Take(name);
    };
    pBar->SetWindowText(L"");
    EXPECT_EQ(nameOf(Child(CHILDID_SELF), S_OK), CString(L"ColorPicker"));
    pBar->SetWindowText(L"Fill");
    EXPECT_EQ(nameOf(Child(CHILDID_SELF), S_OK), CString(L"Fill"));

    CString strRed, strBlue;
    ASSERT_TRUE(CZUVIColor::GetColorName(kPalette[0], strRed));
    ASSERT_TRUE(CZUVIColor::GetColorName(kPalette[2], strBlue));
    EXPECT_EQ(nameOf(Child(kAutomaticIndex + 1), S_OK), CString(L"Automatic"));
    EXPECT_EQ(nameOf(Child(kFirstCellIndex + 1), S_OK), strRed);
    EXPECT_EQ(nameOf(Child(kFirstCellIndex + 3), S_OK), strBlue);
    EXPECT_EQ(nameOf(Child(1, VT_BSTR), S_FALSE), CString());
}

// The margins frame the cells: wider margins make a wider bar and move the first cell in.
TEST_F(ColorBarTest, MarginsFrameTheCells)
{
    CZUVIColorBar* pBar = Open(kPalette[0]);
    ASSERT_NE(pBar, nullptr);
    const CSize before = pBar->CalcContentSize(FALSE);
    const CRect firstBefore = pBar->GetButton(kFirstCellIndex)->Rect();
    pBar->SetHorzMargin(10);
    pBar->SetVertMargin(7);
    EXPECT_EQ(pBar->CalcContentSize(FALSE) - before, CSize(2 * (10 - 4), 2 * (7 - 4)));
    const CPoint firstAfter = pBar->GetButton(kFirstCellIndex)->Rect().TopLeft();
    EXPECT_EQ(firstAfter.x - firstBefore.left, 10 - 4);
    EXPECT_GT(firstAfter.y, firstBefore.top);
}

// In a dialog the bar fills the rectangle it is given: columns that suit its shape, square cells
// as large as fit, the content centred in its client area; a clicked cell is the bar's colour and
// the dialog's command.
TEST_F(ColorBarTest, APaletteBarFillsItsRectangleWithSquareCentredCells)
{
    constexpr UINT kBarId = 77;
    const CRect rect(10, 10, 210, 110);
    CZUVIColorBar bar;
    ASSERT_TRUE(bar.CreateControlWithPalette(&m_host, rect, kBarId));
    // 20 colours in 200 by 100 pixels less the margins: 6 columns would need 96 pixels of height.
    EXPECT_EQ(bar.GetColorGridSize(FALSE), CSize(7, 3));
    CRect rectWindow;
    bar.GetWindowRect(rectWindow);
    m_host.ScreenToClient(rectWindow);
    EXPECT_EQ(rectWindow, rect);
    const CSize cell = bar.GetCellSize();
    EXPECT_EQ(cell.cx, cell.cy);
    CRect cells;
    for (int i = 0; i < bar.GetButtonCount(); ++i)
        cells.UnionRect(cells, bar.GetButton(i)->Rect());
    EXPECT_EQ(cells.Size(), CSize(7 * cell.cx, 3 * cell.cy));
    // Inside the toolbar frame of a bar of its own.
    CRect client;
    bar.GetClientRect(client);
    EXPECT_LE(std::abs(cells.left - (client.Width() - cells.right)), 1);
    EXPECT_LE(std::abs(cells.top - (client.Height() - cells.bottom)), 1);
    // As large as fit less the pixel that keeps them off the edges: two more would overflow.
    EXPECT_TRUE((cell.cx + 2) * 7 + 8 > client.Width() || (cell.cy + 2) * 3 + 8 > client.Height());

    CArray<COLORREF, COLORREF> defaults;
    CZUVIColorBar::InitColors(nullptr, defaults);
    const CPoint point = ButtonCentre(&bar, 9);
    Click(point);
    EXPECT_TRUE(PumpUntil([&] { return !m_host.menuCommands.empty(); }));
    EXPECT_EQ(m_host.menuCommands, std::vector<UINT>{kBarId});
    EXPECT_EQ(bar.GetColor(), defaults[9]);
    bar.DestroyWindow();
}

// On an 8-bit display the cells are drawn through a palette of the bar's first 100 colours; on
// deeper displays the bar keeps no palette.
TEST_F(ColorBarTest, AnEightBitDisplayDrawsThroughAPaletteOfAtMostAHundredColours)
{
    constexpr int kColours = 120;
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + kColours * sizeof(PALETTEENTRY));
    auto* pLogPalette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLogPalette->palVersion = 0x300;
    pLogPalette->palNumEntries = kColours;
    for (int i = 0; i < kColours; ++i)
        pLogPalette->palPalEntry[i] = {BYTE(i * 2), BYTE(255 - i), BYTE(i), 0};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(pLogPalette));
    CZUVIColorBar bar;
    ASSERT_TRUE(bar.CreateControlWithPalette(&m_host, CRect(10, 10, 330, 190), 78, 12, &palette));

    const int nBitsPerPixel = ZUVIGlobalData.bitsPerPixel;
    ZUVIGlobalData.bitsPerPixel = 8;
    bar.RedrawWindow();
    ASSERT_NE(bar.GetBarPalette().GetSafeHandle(), nullptr);
    EXPECT_EQ(bar.GetBarPalette().GetEntryCount(), 100);
    ZUVIGlobalData.bitsPerPixel = nBitsPerPixel;
    bar.RedrawWindow();
    EXPECT_EQ(bar.GetBarPalette().GetSafeHandle(), nullptr);
    bar.DestroyWindow();
}

namespace color_bar_test
{
constexpr COLORREF kBoxBorder = RGB(0, 200, 0);
constexpr COLORREF kControlBorder = RGB(0, 0, 200);

// Draws the two borders a bar may ask for in colours of their own.
class BorderTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(BorderTheme)
public:
    void OnDrawBoxBorder(CDC* pDC, CRect rect, CWnd*, BOOL) override { pDC->Draw3dRect(rect, kBoxBorder, kBoxBorder); }
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd*, BOOL) override
    {
        pDC->Draw3dRect(rect, kControlBorder, kControlBorder);
    }
};
IMPLEMENT_DYNCREATE(BorderTheme, CZUVIVisualManager)

// The bar's client area as it prints itself (as a popup's opening animation takes it).
std::vector<COLORREF> PrintedPixels(CWnd& wnd, const std::vector<CPoint>& points)
{
    CRect client;
    wnd.GetClientRect(client);
    CClientDC screen(&wnd);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(client, RGB(255, 255, 255));
    wnd.SendMessage(WM_PRINTCLIENT, WPARAM(dc.GetSafeHdc()), PRF_CLIENT | PRF_ERASEBKGND);
    std::vector<COLORREF> pixels;
    for (CPoint point : points)
        pixels.push_back(dc.GetPixel(point));
    dc.SelectObject(pOld);
    return pixels;
}
}  // namespace color_bar_test

// With its border on the bar frames its client area in the theme's box border, or in the control
// border once it has its dialog's themed look; the picture it prints of itself, as a popup's opening
// animation takes it, is the one it paints, cells and border alike.
TEST_F(ColorBarTest, TheBorderIsTheThemesBoxOrControlBorderOnScreenAndInPrint)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(BorderTheme));
    const struct
    {
        const char* what;
        BOOL bBorder;
        BOOL bThemedLook;
        COLORREF clrCorner;
    } cases[] = {
        {"no border", FALSE, FALSE, COLORREF(-1)},
        {"box border", TRUE, FALSE, kBoxBorder},
        {"control border", TRUE, TRUE, kControlBorder},
    };
    for (const auto& c : cases)
    {
        CZUVIColorBar bar;
        ASSERT_TRUE(bar.CreateControlWithPalette(&m_host, CRect(10, 10, 210, 110), 79)) << c.what;
        bar.SendMessage(RUVO_ONSETCONTROLVMMODE, c.bThemedLook);
        bar.EnableBorder(c.bBorder);
        bar.RedrawWindow();
        PumpFor(50);
        CRect client;
        bar.GetClientRect(client);
        const CPoint corner(0, 0);
        const CPoint edge(client.right - 1, client.CenterPoint().y);
        const CPoint cell = bar.GetButton(3)->Rect().CenterPoint();
        const auto* pCell = static_cast<CZUVIToolBarColorButton*>(bar.GetButton(3));
        const std::vector<COLORREF> printed = PrintedPixels(bar, {corner, edge, cell});
        if (c.clrCorner != COLORREF(-1))
        {
            EXPECT_EQ(ClientPixel(bar, corner), c.clrCorner) << c.what;
            EXPECT_EQ(ClientPixel(bar, edge), c.clrCorner) << c.what;
            EXPECT_EQ(printed[0], c.clrCorner) << c.what;
            EXPECT_EQ(printed[1], c.clrCorner) << c.what;
        }
        else
        {
            EXPECT_NE(ClientPixel(bar, corner), kBoxBorder) << c.what;
            EXPECT_NE(printed[0], kBoxBorder) << c.what;
        }
        EXPECT_EQ(ClientPixel(bar, cell), pCell->m_Color) << c.what;
        EXPECT_EQ(printed[2], pCell->m_Color) << c.what;
        bar.DestroyWindow();
    }
    CZUVIVisualManager::SetDefaultManager(nullptr);
}

namespace color_bar_test
{
// An owner whose popup drops from a cell of a window.
class CellOwner : public RecordingOwner
{
public:
    CWnd* GetPopupButtonRect(CRect& rect) override
    {
        rect = rectCell;
        return pWnd;
    }

    CWnd* pWnd = nullptr;
    CRect rectCell;
};
}  // namespace color_bar_test

// A popup opened on an owner's behalf is a menu: with no room below the owner's cell it opens
// above the cell instead of over it, and a choice still reaches the owner.
TEST_F(ColorBarTest, APopupWithoutRoomBelowItsOwnersCellOpensAboveIt)
{
    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    m_host.SetWindowPos(nullptr, 100, rectWork.bottom - 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CellOwner owner;
    owner.pWnd = &m_host;
    owner.rectCell = CRect(20, 10, 120, 30);
    CRect rectCell = owner.rectCell;
    m_host.ClientToScreen(rectCell);

    CArray<COLORREF, COLORREF> colors;
    for (COLORREF clr : kPalette)
        colors.Add(clr);
    auto* pPopup = new CColorPopup(colors, kPalette[0], nullptr, nullptr, kColumns, RGB(0, 0, 0), 0);
    CZUVIColorBar* pBar = pPopup->GetMenuBar();
    pBar->SetOwnerGrid(&owner);
    ASSERT_TRUE(pPopup->Create(&m_host, rectCell.left + 1, rectCell.bottom + 1));
    m_hPopup = pPopup->GetSafeHwnd();
    PumpFor(150);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    EXPECT_LT(rectPopup.top, rectCell.top);
    EXPECT_GE(rectPopup.top, rectWork.top);
    CRect rectBar;
    pBar->GetWindowRect(rectBar);
    EXPECT_LE(rectBar.bottom, rectCell.top);
    EXPECT_TRUE(::IsWindowVisible(pBar->GetSafeHwnd()));

    ClickAt(ButtonCentre(pBar, 2));
    ASSERT_TRUE(WaitForClosing());
    EXPECT_EQ(owner.chosen, std::vector<COLORREF>{kPalette[2]});
}

namespace color_bar_test
{
constexpr COLORREF kPressedText = RGB(255, 0, 0);
constexpr COLORREF kRegularText = RGB(0, 0, 255);

// Tells the text states apart by colour.
class TextStateTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(TextStateTheme)
public:
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton*, int nState) override
    {
        return nState == 1 ? kPressedText : kRegularText;
    }
};
IMPLEMENT_DYNCREATE(TextStateTheme, CZUVIVisualManager)
}  // namespace color_bar_test

// A high contrast scheme writes the text of the marked automatic button in the theme's pressed
// text colour; the other button, and every button without the scheme, in the regular one.
TEST_F(ColorBarTest, HighContrastWritesAMarkedButtonsTextInThePressedColour)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(TextStateTheme));
    const int nHighContrastBefore = ZUVIGlobalData.isHighContrastBlack;
    for (const BOOL bHighContrast : {TRUE, FALSE})
    {
        SCOPED_TRACE(bHighContrast);
        CZUVIColorBar* pBar = Open(COLORREF(-1));
        ASSERT_NE(pBar, nullptr);
        // The popup's opening reads the system's scheme.
        ZUVIGlobalData.isHighContrastBlack = bHighContrast;
        pBar->RedrawWindow();
        const CRect automatic = pBar->GetButton(kAutomaticIndex)->Rect();
        const CRect other = pBar->GetButton(kCurrentCellIndex - 1)->Rect();
        const COLORREF clrAutomatic = bHighContrast ? kPressedText : kRegularText;
        const COLORREF clrNot = bHighContrast ? kRegularText : kPressedText;
        EXPECT_GT(CountTintedPixels(*pBar, automatic, clrAutomatic), 0);
        EXPECT_EQ(CountTintedPixels(*pBar, automatic, clrNot), 0);
        EXPECT_GT(CountTintedPixels(*pBar, other, kRegularText), 0);
        EXPECT_EQ(CountTintedPixels(*pBar, other, kPressedText), 0);
        ::DestroyWindow(m_hPopup);
    }
    ZUVIGlobalData.isHighContrastBlack = nHighContrastBefore;
    CZUVIVisualManager::SetDefaultManager(nullptr);
}

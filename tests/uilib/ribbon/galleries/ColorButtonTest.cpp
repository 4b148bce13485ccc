// The ribbon colour button: its colours by index (the palette's, then the document's, and none past
// them), and its drop-down in a real ribbon driven by real clicks: a colour box, the automatic item
// and the other-colours item choose the colour of every button of the command and run it.

#include <gtest/gtest.h>

#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "tests/uilib/drawing/TestDib.h"
#include "uilib/controls/pickers/ZUVIColorDialog.h"
#include "uilib/ribbon/galleries/ZUVIRibbonColorButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteIcon.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

namespace ribbon_color_button_test
{
// Tests how a ribbon colour button numbers its colours and how a choice in its drop-down spreads.
// The first test needs only the button object. The others place two buttons of one command in
// different ribbon categories, open the first button's drop-down, click an element in it and
// compare both buttons' colours and the frame's command count. Open records the menu's window
// handle and ClickInPopup waits for that handle to die, so each click in the popup must follow an
// Open.
constexpr UINT kCmdColor = 0xE140;
// Size of the default palette, and so the index of the first document colour: 0 to 19 are the
// palette's, 20 and 21 the two document colours below.
constexpr int kDefaultColors = 20;
const COLORREF kDocColors[] = {RGB(12, 34, 56), RGB(200, 100, 50)};

void SetDocColors(CZUVIRibbonColorButton& button)
{
    CList<COLORREF, COLORREF> colors;
    for (COLORREF color : kDocColors)
        colors.AddTail(color);
    button.SetDocumentColors(L"Document", &colors);
}

TEST(RibbonColorButton, ColoursByIndexRunFromThePaletteThroughTheDocumentsAndEndThere)
{
    CZUVIRibbonColorButton button(kCmdColor, L"Colour");
    SetDocColors(button);
    // COLORREF(-1) has all bits set, which RGB() cannot produce because it leaves the top byte
    // zero. It can therefore stand for "no such colour" without clashing with a real one.
    EXPECT_EQ(button.GetColorByIndex(-1), COLORREF(-1));
    EXPECT_EQ(button.GetColorByIndex(0), RGB(0, 0, 0));
    EXPECT_EQ(button.GetColorByIndex(kDefaultColors), kDocColors[0]);
    EXPECT_EQ(button.GetColorByIndex(kDefaultColors + 1), kDocColors[1]);
    EXPECT_EQ(button.GetColorByIndex(kDefaultColors + 2), COLORREF(-1));
}

constexpr COLORREF kAutomatic = RGB(10, 20, 30);
constexpr COLORREF kFrameGrey = RGB(0xC5, 0xC5, 0xC5);
constexpr COLORREF kFromDialog = RGB(17, 130, 201);

// Fixture with a button on the Home category and a twin of the same command on View. Only the
// first is clicked; the twin shows that the colour belongs to the command rather than to one
// button.
class RibbonColorButtonInRibbon : public ribbontest::RibbonFrameTest
{
protected:
    void SetUp() override
    {
        RibbonFrameTest::SetUp();
        m_pButton = NewColorButton();
        m_pTwin = NewColorButton();
        frame.Home()->AddPanel(L"Colour", nullptr)->Add(m_pButton);
        frame.View()->AddPanel(L"Colour", nullptr)->Add(m_pTwin);
        frame.handled.push_back(kCmdColor);
        // The menu rectangle that Open clicks on exists only after the layout, so the bar is laid
        // out once both panels have been filled.
        Bar().RecalcLayout();
        Bar().RedrawWindow();
        framestest::Settle(frame, 150);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body at once, possibly with the drop-down still open. It
        // is closed here before the base class takes the frame down.
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        PumpFor(50);
        RibbonFrameTest::TearDown();
    }

    static CZUVIRibbonColorButton* NewColorButton()
    {
        auto* pButton = new CZUVIRibbonColorButton(kCmdColor, L"Colour", FALSE, 0);
        pButton->EnableAutomaticButton(L"Automatic", kAutomatic, TRUE, nullptr, TRUE, TRUE);
        pButton->EnableOtherButton(L"More Colours...");
        return pButton;
    }

    // Opens the drop-down with a real click on the button's arrow; answers its panel.
    CZUVIRibbonPanel* Open()
    {
        // An empty rectangle would send the click to a meaningless place, so the failure is
        // reported here instead of as a menu that never opens.
        if (m_pButton->GetMenuRect().IsRectEmpty())
        {
            ADD_FAILURE() << "the button was not laid out";
            return nullptr;
        }
        ribbontest::ClickElement(Bar(), m_pButton->GetMenuRect());
        PumpUntil([&] { return m_pButton->GetPopupMenu() != nullptr; }, 2000);
        auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, m_pButton->GetPopupMenu());
        // The raw handle is kept because it can still be tested with IsWindow after the menu's C++
        // object has gone.
        m_hMenu = pMenu != nullptr ? pMenu->GetSafeHwnd() : nullptr;
        PumpFor(100);
        return pMenu != nullptr ? pMenu->GetRibbonMenuBar().GetPanel() : nullptr;
    }

    // Finds a colour box by the index it carries, not by its place in the panel, since the panel
    // also holds menu items and other elements that the downcast turns into null. The index is the
    // one GetColorByIndex takes. The result belongs to the drop-down now open, so look it up again
    // after each Open.
    CZUVIBaseRibbonElement* Box(CZUVIRibbonPanel* pPanel, int nIndex)
    {
        for (int i = 0; i < pPanel->GetCount(); i++)
        {
            auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pPanel->GetElement(i));
            if (pIcon != nullptr && pIcon->GetIndex() == nIndex)
                return pIcon;
        }
        return nullptr;
    }

    // Finds the automatic or the other-colours item by its kind; null when the drop-down has none.
    CZUVIBaseRibbonElement* Item(CZUVIRibbonPanel* pPanel, int nKind)
    {
        for (int i = 0; i < pPanel->GetCount(); i++)
        {
            auto* pItem = DYNAMIC_DOWNCAST(CZUVIRibbonColorMenuButton, pPanel->GetElement(i));
            if (pItem != nullptr && pItem->GetKind() == nKind)
                return pItem;
        }
        return nullptr;
    }

    // A real click on an element of the open drop-down; answers once the drop-down closed.
    bool ClickInPopup(CZUVIRibbonPanel* pPanel, CZUVIBaseRibbonElement* pElement)
    {
        CWnd* pMenuBar = pPanel->GetParentMenuBar();
        // The pointer first rests three pixels beside the target, so that the element has seen the
        // mouse and the move to the click point is a real change of position.
        editstest::MoveMouse(ribbontest::ElementScreenPoint(*pMenuBar, pElement->GetRect()) + CPoint(3, 0));
        PumpFor(100);
        editstest::Click(ribbontest::ElementScreenPoint(*pMenuBar, pElement->GetRect()));
        // The wait watches the window handle alone; neither the panel nor the element is touched
        // after the click, as both may have gone with the menu.
        const bool bClosed = PumpUntil([&] { return !::IsWindow(m_hMenu); }, 3000);
        PumpFor(100);
        return bClosed;
    }

    // Grey frame pixels of the button's colour bar as the ribbon draws it.
    int FramePixels()
    {
        // The button draws at its own ribbon coordinates, so the bitmap has to be large enough to
        // hold that part of the ribbon. White is not the grey being counted.
        DibDC dib(1200, 200);
        dib.Cdc().FillSolidRect(CRect(0, 0, 1200, 200), RGB(255, 255, 255));
        // The old font is selected back before the DC goes away, because a GDI object should not
        // stay selected in a DC that is being deleted.
        CFont* pOld = dib.Cdc().SelectObject(&ZUVIGlobalData.regularFont);
        m_pButton->OnDraw(&dib.Cdc());
        dib.Cdc().SelectObject(pOld);
        const CRect rect = m_pButton->GetRect();
        int nGrey = 0;
        // The loop bounds are cut to the bitmap, so a button reaching past 1200 by 200 is counted
        // in part instead of reading pixels outside. The grey has three equal bytes, so the order
        // of the channels in a pixel does not matter.
        for (int y = std::max(0, int(rect.top)); y < std::min(200, int(rect.bottom)); y++)
            for (int x = std::max(0, int(rect.left)); x < std::min(1200, int(rect.right)); x++)
                nGrey += dib.Pixel(x, y) == 0xC5C5C5 ? 1 : 0;
        return nGrey;
    }

    CZUVIRibbonColorButton* m_pButton = nullptr;
    CZUVIRibbonColorButton* m_pTwin = nullptr;
    HWND m_hMenu = nullptr;
};

TEST_F(RibbonColorButtonInRibbon, AClickedBoxBecomesTheColourOfEveryButtonOfTheCommand)
{
    CZUVIRibbonPanel* pPanel = Open();
    ASSERT_NE(nullptr, pPanel);
    CZUVIBaseRibbonElement* pBox = Box(pPanel, 7);
    ASSERT_NE(nullptr, pBox);
    ASSERT_TRUE(ClickInPopup(pPanel, pBox)) << "the drop-down closes";
    EXPECT_EQ(m_pButton->GetColorByIndex(7), m_pButton->GetColor());
    EXPECT_EQ(m_pButton->GetColorByIndex(7), m_pTwin->GetColor()) << "the same command's other button";
    // Two buttons changed colour, but the command ran once.
    EXPECT_EQ(1, ribbontest::CountCommand(frame, kCmdColor));
    EXPECT_EQ(0, FramePixels()) << "no frame round a chosen colour";

    // Opening again after a choice still works: the boxes are the palette's own, not stale ones.
    pPanel = Open();
    ASSERT_NE(nullptr, pPanel);
    ASSERT_NE(nullptr, pBox = Box(pPanel, 2));
    ASSERT_TRUE(ClickInPopup(pPanel, pBox));
    EXPECT_EQ(m_pButton->GetColorByIndex(2), m_pButton->GetColor());
    EXPECT_EQ(2, ribbontest::CountCommand(frame, kCmdColor));
}

TEST_F(RibbonColorButtonInRibbon, DocumentColoursCanBeChosenAndLeaveWithTheDropDown)
{
    CList<COLORREF, COLORREF> colors;
    colors.AddTail(kDocColors[0]);
    colors.AddTail(kDocColors[1]);
    m_pButton->SetDocumentColors(L"Document", &colors);
    CZUVIRibbonPanel* pPanel = Open();
    ASSERT_NE(nullptr, pPanel);
    // Index 21 is the second document colour: 21 - 20 = 1, which is kDocColors[1].
    CZUVIBaseRibbonElement* pBox = Box(pPanel, kDefaultColors + 1);
    ASSERT_NE(nullptr, pBox);
    ASSERT_TRUE(ClickInPopup(pPanel, pBox));
    EXPECT_EQ(kDocColors[1], m_pButton->GetColor());
    EXPECT_EQ(1, ribbontest::CountCommand(frame, kCmdColor));
}

TEST_F(RibbonColorButtonInRibbon, TheAutomaticItemChoosesAutomaticAndTheBarGetsItsGreyFrame)
{
    // Starting from a chosen red makes the step to automatic a visible change and gives a count of
    // 0 to compare the frame with.
    m_pButton->SetColor(RGB(200, 0, 0));
    EXPECT_EQ(0, FramePixels());
    CZUVIRibbonPanel* pPanel = Open();
    ASSERT_NE(nullptr, pPanel);
    CZUVIBaseRibbonElement* pAutomatic = Item(pPanel, CZUVIRibbonColorMenuButton::KindAutomatic);
    ASSERT_NE(nullptr, pAutomatic);
    ASSERT_TRUE(ClickInPopup(pPanel, pAutomatic));
    // The automatic choice is stored as COLORREF(-1), not as the colour shown for it, so callers
    // reading GetColor must translate it themselves.
    EXPECT_EQ(COLORREF(-1), m_pButton->GetColor());
    EXPECT_EQ(COLORREF(-1), m_pTwin->GetColor());
    EXPECT_EQ(1, ribbontest::CountCommand(frame, kCmdColor));
    EXPECT_GT(FramePixels(), 8) << "automatic with the border on";
}

// Ends the colour dialog with a colour of its own once it is up.
void CALLBACK AnswerColorDialog(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // Until the dialog is the active window the handle has no permanent MFC object of that class,
    // the cast gives null, and the timer tries again 100 ms later. The timer is stopped before the
    // dialog is ended, so it answers only once.
    auto* pDialog = dynamic_cast<CZUVIColorDialog*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
    if (pDialog == nullptr)
        return;
    ::KillTimer(nullptr, idEvent);
    pDialog->SetNewColor(kFromDialog);
    pDialog->EndDialog(IDOK);
}

TEST_F(RibbonColorButtonInRibbon, TheOtherItemTakesTheDialogsColour)
{
    CZUVIRibbonPanel* pPanel = Open();
    ASSERT_NE(nullptr, pPanel);
    CZUVIBaseRibbonElement* pOther = Item(pPanel, CZUVIRibbonColorMenuButton::KindOther);
    ASSERT_NE(nullptr, pOther);
    // The timer must run before the click: the dialog is modal, so its own message loop holds up
    // the test inside ClickInPopup, and only a timer dispatched by that loop can answer it.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, AnswerColorDialog);
    // The result is kept until the timer has been stopped, so that a failed assertion cannot leave
    // it running into later tests. Stopping it twice does no harm.
    const bool bClosed = ClickInPopup(pPanel, pOther);
    ::KillTimer(nullptr, timer);
    ASSERT_TRUE(bClosed);
    EXPECT_EQ(kFromDialog, m_pButton->GetColor());
    EXPECT_EQ(kFromDialog, m_pTwin->GetColor());
    // The command is waited for because it may reach the frame after the drop-down has closed.
    EXPECT_TRUE(PumpUntil([&] { return ribbontest::CountCommand(frame, kCmdColor) == 1; }));
    EXPECT_TRUE(::IsWindowVisible(frame.GetSafeHwnd())) << "the frame owning the drop-down stays";
}

}  // namespace ribbon_color_button_test

// The undo button: its drop-down selects the actions from the top to the row under the mouse, the
// label counts them, and the command reports the count (or -1 from the command part).

#include "tests/uilib/ribbon/RibbonElementHost.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/buttons/ZUVIRibbonUndoButton.h"

namespace undo_button_test
{
using namespace ribbonelementhost;

// Tests the undo button's label text on its own, then its popup in a real ribbon with real mouse
// input. Open shows the popup and remembers its window handle, Row finds an action or the label in
// it, and RowPoint turns that into a screen point for the mouse. The frame's command callback
// copies the selected count into m_nCountAtCommand, so the tests see the value an application
// would read while handling the command.
constexpr UINT kCmdUndo = 0xE12B;

TEST(UndoLabel, TextFollowsTheCount)
{
    CZUVIRibbonUndoButton undo(kCmdUndo, L"Undo");
    EXPECT_EQ(CString(L"Cancel"), undo.GetLabelText(0));
    // Zero and negative counts both give the cancel text.
    EXPECT_EQ(CString(L"Cancel"), undo.GetLabelText(-1));
    EXPECT_EQ(CString(L"Undo 1 Action"), undo.GetLabelText(1));
    EXPECT_EQ(CString(L"Undo 3 Actions"), undo.GetLabelText(3));
    CZUVIRibbonUndoButton custom(kCmdUndo, L"Undo", -1, -1, L"None", L"One step", L"%d steps");
    EXPECT_EQ(CString(L"None"), custom.GetLabelText(0));
    // The last text is a format that receives the count, so 4 becomes "4 steps".
    EXPECT_EQ(CString(L"4 steps"), custom.GetLabelText(4));
    EXPECT_TRUE(undo.HasMenu()) << "the list opens even when it is empty";
}

class UndoInRibbon : public ElementHostTest
{
protected:
    void SetUp() override
    {
        ElementHostTest::SetUp();
        for (const wchar_t* action : {L"Typing", L"Bold", L"Delete", L"Paste", L"Indent"})
            m_undo.AddUndoAction(action);
        m_host.Place(m_undo, CPoint(10, 10), Mode::Intermediate);
        Handle({kCmdUndo});
        m_frame.onCommand = [this](UINT) { m_nCountAtCommand = m_undo.GetActionNumber(); };
    }
    void TearDown() override
    {
        // A test that stopped early may leave its popup open; it is closed, and its messages are
        // pumped, before the base fixture takes the frame away.
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        PumpFor(50);
        ElementHostTest::TearDown();
    }

    static CPoint ScreenCentre(CWnd& wnd, const CRect& rect)
    {
        CPoint point = rect.CenterPoint();
        wnd.ClientToScreen(&point);
        return point;
    }

    int Count(UINT nID) const { return int(std::count(m_frame.commands.begin(), m_frame.commands.end(), nID)); }

    CZUVIRibbonPanelMenu* Open()
    {
        m_undo.OnShowPopupMenu();
        PumpFor(150);
        auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, m_undo.GetPopupMenu());
        // The handle is kept because the menu object must not be touched once its window is gone,
        // while IsWindow can still be asked about a handle.
        m_hMenu = pMenu != nullptr ? pMenu->GetSafeHwnd() : nullptr;
        return pMenu;
    }

    // The popup's row of an action, or its label (command id 0).
    CZUVIBaseRibbonElement* Row(CZUVIRibbonPanelMenu* pMenu, int nAction)
    {
        CZUVIRibbonPanel* pPanel = pMenu->GetRibbonMenuBar().GetPanel();
        for (int i = 0; i < pPanel->GetCount(); i++)
        {
            CZUVIBaseRibbonElement* pElement = pPanel->GetElement(i);
            auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pElement);
            // A negative action asks for the label. Otherwise the palette icon's index must match,
            // counted from 0 at the top.
            if (nAction < 0 ? pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonUndoLabel))
                            : (pIcon != nullptr && pIcon->GetIndex() == nAction))
                return pElement;
        }
        return nullptr;
    }

    CPoint RowPoint(CZUVIRibbonPanelMenu* pMenu, int nAction)
    {
        // The row must exist, because its rectangle is read at once.
        return ScreenCentre(pMenu->GetRibbonMenuBar(), Row(pMenu, nAction)->GetRect());
    }

    CZUVIRibbonUndoButton m_undo{kCmdUndo, L"Undo"};
    HWND m_hMenu = nullptr;
    // Neither -1 nor a possible count, so a command that never arrived cannot look like a result.
    int m_nCountAtCommand = -100;
};

TEST_F(UndoInRibbon, HoverSelectsARunAndAClickReportsItsLength)
{
    CZUVIRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    ASSERT_NE(nullptr, Row(pMenu, 2));
    ASSERT_NE(nullptr, Row(pMenu, -1));
    // Nothing is selected until the mouse reaches a row.
    EXPECT_EQ(-1, m_undo.GetActionNumber());

    // Enters the list beside the centre of another row first, so that the next move is a real
    // movement inside the popup.
    editstest::MoveMouse(RowPoint(pMenu, 0) + CPoint(15, 0));
    PumpFor(100);
    editstest::MoveMouse(RowPoint(pMenu, 2));
    PumpFor(150);
    // Index 2 is the third row, and the run from the top down to it holds 3 actions.
    EXPECT_EQ(3, m_undo.GetActionNumber());
    EXPECT_EQ(CString(L"Undo 3 Actions"), Row(pMenu, -1)->GetText());

    // Going back up shortens the run again.
    editstest::MoveMouse(RowPoint(pMenu, 0));
    PumpFor(150);
    EXPECT_EQ(CString(L"Undo 1 Action"), Row(pMenu, -1)->GetText());
    editstest::MoveMouse(RowPoint(pMenu, 3));
    PumpFor(150);

    editstest::Click(RowPoint(pMenu, 3));
    PumpUntil([&] { return !::IsWindow(m_hMenu); }, 2000);
    PumpFor(100);
    EXPECT_EQ(1, Count(kCmdUndo));
    // The click on index 3 reports 4, read while the command was running.
    EXPECT_EQ(4, m_nCountAtCommand);
}

TEST_F(UndoInRibbon, CancelClosesWithoutACommand)
{
    CZUVIRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    editstest::MoveMouse(RowPoint(pMenu, -1) + CPoint(10, 0));
    PumpFor(100);
    editstest::Click(RowPoint(pMenu, -1));
    PumpUntil([&] { return !::IsWindow(m_hMenu); }, 2000);
    PumpFor(100);
    EXPECT_FALSE(::IsWindow(m_hMenu));
    EXPECT_EQ(0, Count(kCmdUndo));
}

TEST_F(UndoInRibbon, CommandPartReportsMinusOne)
{
    // A count left from before makes the check meaningful: the command part must replace 4 with
    // -1.
    m_undo.SetActionNumber(4);
    const CRect rectCommand = m_undo.GetCommandRect();
    ASSERT_FALSE(rectCommand.IsRectEmpty());
    // ClickElement takes a point relative to the element, so the element's corner is subtracted.
    ClickElement(m_undo, rectCommand.CenterPoint() - m_undo.GetRect().TopLeft());
    PumpFor(100);
    EXPECT_EQ(1, Count(kCmdUndo));
    EXPECT_EQ(-1, m_nCountAtCommand);
}
}  // namespace undo_button_test

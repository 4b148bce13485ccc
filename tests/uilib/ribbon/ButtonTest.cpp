// Ribbon buttons under real clicks: large and small buttons run their commands at the frame, a
// disabled one runs nothing, a split button's command part runs the command while its arrow part
// drops the menu down, and command ids of the upper half of the 16-bit range arrive unchanged.
#include "RibbonElementHost.h"

#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/ZUVIRibbonSeparator.h"

#include <memory>

namespace button_test
{
using ribbonelementhost::ElementHostTest;
using ribbonelementhost::Mode;
using ribbonelementhost::NewImageButton;

class RibbonButtonInput : public ElementHostTest
{
};

TEST_F(RibbonButtonInput, LargeAndSmallButtonsRunTheirCommandsButADisabledOneDoesNot)
{
    // The disabled button's id is in the handled list as well, so its absence from the recorded
    // commands comes from the button and not from a missing id.
    Handle({41001, 41002, 41003});
    std::unique_ptr<CZUVIRibbonButton> large(NewImageButton(41001, L"Paste"));
    std::unique_ptr<CZUVIRibbonButton> small(NewImageButton(41002, L"Cut"));
    std::unique_ptr<CZUVIRibbonButton> disabled(NewImageButton(41003, L"Copy"));
    // The host's HitTest takes the first placed element whose rectangle holds the point, so the
    // buttons must not overlap: the large one starts at x 4, the other two at x 80.
    m_host.Place(*large, CPoint(4, 4), Mode::Regular);
    m_host.Place(*small, CPoint(80, 4), Mode::Compact);
    m_host.Place(*disabled, CPoint(80, 40), Mode::Intermediate);
    // The state lasts until the click because the host bar overrides OnUpdateCmdUI with an empty
    // body, which keeps the frame's idle update from changing it.
    disabled->SetDisabled(TRUE);
    ASSERT_TRUE(large->IsLargeMode());
    ASSERT_FALSE(small->IsLargeMode());

    ClickElement(*large, CPoint(large->GetRect().Width() / 2, 10));
    ClickElement(*small, CPoint(5, 5));
    ClickElement(*disabled, CPoint(5, 5));

    EXPECT_EQ((std::vector<UINT>{41001, 41002}), m_frame.commands);
    // The bar clears the pressed state on button-up, but the highlight goes only when SetHot moves
    // to another element, here through the later clicks.
    EXPECT_FALSE(large->IsPressed() || large->IsHighlighted()) << "a click clears the states it ran through";
}

TEST_F(RibbonButtonInput, SplitButtonRunsItsCommandFromTheCommandPartAndDropsFromTheArrow)
{
    Handle({41010, 41011, 41012});
    std::unique_ptr<CZUVIRibbonButton> split(NewImageButton(41010, L"Paste"));
    split->AddSubItem(new CZUVIRibbonButton(41011, L"Paste Special"));
    split->AddSubItem(new CZUVIRibbonButton(41012, L"Paste Link"));
    split->SetDefaultCommand(TRUE);
    m_host.Place(*split, CPoint(10, 10), Mode::Intermediate);
    framestest::Settle(m_frame);
    const CRect menuPart = split->GetMenuRect();
    const CRect commandPart = split->GetCommandRect();
    ASSERT_FALSE(menuPart.IsRectEmpty()) << "painting splits the button";
    EXPECT_EQ(split->GetRect().right, menuPart.right);
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // The arrow's size is asked from the glyph set, so the check follows whatever glyph is in use:
    // one 5 pixels wide would give 2 + 5 + 1 = 8.
    EXPECT_EQ(2 + glyph.cx + 1, menuPart.Width()) << "part gap + arrow + 1 at the right";
    EXPECT_EQ(menuPart.left, commandPart.right);

    // Part rectangles are in the bar's coordinates while ClickElement adds its offset to the
    // button's top-left corner, so the origin (10, 10) is taken off first: a centre at (30, 21)
    // becomes the offset (20, 11).
    const CPoint origin = split->GetRect().TopLeft();
    ClickElement(*split, commandPart.CenterPoint() - origin);
    EXPECT_EQ((std::vector<UINT>{41010}), m_frame.commands);
    EXPECT_FALSE(split->IsDroppedDown());

    // Emptied so that WasSent below can only be answered by a message from the arrow click.
    m_frame.registeredMessages.clear();
    ClickElement(*split, menuPart.CenterPoint() - origin);
    EXPECT_TRUE(PumpUntil([&] { return split->IsDroppedDown() == TRUE; }));
    EXPECT_TRUE(m_frame.WasSent(RUVO_ON_BEFORE_SHOW_RIBBON_ITEM_MENU));
    // The command list was not cleared before the arrow click, so the single 41010 is still the
    // one from the command part.
    EXPECT_EQ((std::vector<UINT>{41010}), m_frame.commands) << "the arrow runs no command";
    CZUVIPopupMenu* pPopup = split->GetPopupMenu();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(2, pPopup->GetItemCount());

    // Choosing the second line runs that item's command; the closed popup leaves the button undropped.
    CRect popupRect;
    pPopup->GetWindowRect(popupRect);
    // Two lines share the popup's height: at 48 pixels each takes 24, and a point 12 above the
    // bottom falls in the middle of the second.
    const int nItemHeight = popupRect.Height() / 2;
    barstest::DragWithHand(CPoint(popupRect.left + 30, popupRect.bottom - nItemHeight / 2),
                           CPoint(popupRect.left + 30, popupRect.bottom - nItemHeight / 2));
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.commands.empty() && m_frame.commands.back() == 41012; }));
    EXPECT_TRUE(PumpUntil([&] { return split->IsDroppedDown() == FALSE; }));
    EXPECT_EQ(nullptr, split->GetPopupMenu());
}

TEST_F(RibbonButtonInput, DoubleClickOnTheArrowPartRunsNothing)
{
    Handle({41020});
    std::unique_ptr<CZUVIRibbonButton> split(NewImageButton(41020, L"Paste"));
    split->AddSubItem(new CZUVIRibbonButton(41021, L"Paste Special"));
    split->SetDefaultCommand(TRUE);
    m_host.Place(*split, CPoint(10, 10), Mode::Compact);
    framestest::Settle(m_frame);
    ASSERT_FALSE(split->GetMenuRect().IsRectEmpty());
    // The handler is called directly, past the host bar's mouse handling, so the highlight that
    // SetHot would have given is set by hand. For the same reason the points below stay in bar
    // coordinates.
    split->SetHighlighted(TRUE);
    split->OnLButtonDblClk(split->GetMenuRect().CenterPoint());
    EXPECT_TRUE(m_frame.commands.empty());
    split->OnLButtonDblClk(split->GetCommandRect().CenterPoint());
    EXPECT_EQ((std::vector<UINT>{41020}), m_frame.commands);
}

TEST_F(RibbonButtonInput, PureMenuButtonWithNothingToShowIsHiddenAndNeverDrops)
{
    CZUVIRibbonButton menu(0, L"More");
    menu.AddSubItem(new CZUVIRibbonSeparator);
    auto* pHiddenItem = new CZUVIRibbonButton(41030, L"Gone");
    // A mask of 0 shares no bit with any application mode, so the item is hidden; together with
    // the separator it leaves nothing to show.
    pHiddenItem->SetApplicationModes(0);
    menu.AddSubItem(pHiddenItem);
    menu.SetDefaultCommand(FALSE);
    m_host.Place(menu, CPoint(10, 10), Mode::Intermediate);
    EXPECT_TRUE(menu.IsHidden());
    EXPECT_EQ(CRect(10, 10, 10, 10), menu.GetRect()) << "a hidden element measures nothing";
    // Called directly because an empty rectangle contains no point that a click could hit.
    menu.OnShowPopupMenu();
    EXPECT_FALSE(menu.IsDroppedDown());

    pHiddenItem->SetApplicationModes(0xFFFFFFFF);
    EXPECT_FALSE(menu.IsHidden()) << "one visible item makes the menu worth showing";
}

// WM_COMMAND carries the id in its low word with the notification in the high word; ids from
// 0x8000 up must arrive as the same unsigned id and with a zero notification word.
TEST_F(RibbonButtonInput, UpperRangeCommandIdsArriveUnchanged)
{
    // 0x7FFF is the last id with the sign bit of a 16-bit value clear, 0x8000 the first with it
    // set. Sign extension would turn 0x8000 into 0xFFFF8000, a wrong id with 0xFFFF in the
    // notification word.
    const UINT ids[] = {0x7FFF, 0x8000, 0xC350, 0xFEFF};
    for (const UINT nID : ids)
        Handle({nID});
    for (const BOOL bPost : {FALSE, TRUE})
    {
        m_frame.commands.clear();
        m_frame.commandParams.clear();
        for (const UINT nID : ids)
        {
            CZUVIRibbonButton button(nID, L"Command");
            button.SetParentRibbonBar(&m_host);
            EXPECT_TRUE(button.NotifyCommand(bPost)) << std::hex << nID;
            // A posted command is still queued when NotifyCommand returns; pumping here delivers
            // it before the button goes out of scope and before the next id is sent.
            PumpFor(20);
        }
        EXPECT_EQ(std::vector<UINT>(std::begin(ids), std::end(ids)), m_frame.commands) << "posted " << bPost;
        for (size_t i = 0; i < m_frame.commandParams.size(); i++)
        {
            EXPECT_EQ(WPARAM(ids[i]), m_frame.commandParams[i]) << std::hex << ids[i];
            EXPECT_EQ(0, HIWORD(m_frame.commandParams[i]));
        }
    }
}

// The real click path for one of them too.
TEST_F(RibbonButtonInput, ClickOnAButtonWithAnUpperRangeIdRunsThatId)
{
    Handle({0xC351});
    std::unique_ptr<CZUVIRibbonButton> button(NewImageButton(0xC351, L"Upper"));
    m_host.Place(*button, CPoint(10, 10), Mode::Compact);
    ClickElement(*button, CPoint(4, 4));
    EXPECT_EQ((std::vector<UINT>{0xC351}), m_frame.commands);
}
}  // namespace button_test

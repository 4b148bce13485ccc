// Ribbon buttons under real clicks: large and small buttons run their commands at the frame, a
// disabled one runs nothing, a split button's command part runs the command while its arrow part
// drops the menu down, and command ids of the upper half of the 16-bit range arrive unchanged.
#include "tests/uilib/ribbon/RibbonElementHost.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"

#include <memory>

namespace button_test
{
using ribbonelementhost::ElementHostTest;
using ribbonelementhost::Mode;
using ribbonelementhost::NewImageButton;

// Puts ribbon buttons on a host window inside a test frame, drives them by mouse, key tip,
// accessibility call or direct handler call, and checks the commands the frame recorded, the
// drop-down state or the pixels on the screen. A test usually names the ids the frame handles,
// places the buttons in a display mode and lets the frame settle before it acts, because layout
// and painting decide where the parts of a button lie. Commands and popups may arrive through the
// message queue, so many checks pump messages first. The recorded lists keep growing until a test
// clears them.
class RibbonButtonInput : public ElementHostTest
{
};

TEST_F(RibbonButtonInput, LargeAndSmallButtonsRunTheirCommandsButADisabledOneDoesNot)
{
    Handle({41001, 41002, 41003});
    std::unique_ptr<CZUVIRibbonButton> large(NewImageButton(41001, L"Paste"));
    std::unique_ptr<CZUVIRibbonButton> small(NewImageButton(41002, L"Cut"));
    std::unique_ptr<CZUVIRibbonButton> disabled(NewImageButton(41003, L"Copy"));
    m_host.Place(*large, CPoint(4, 4), Mode::Regular);
    m_host.Place(*small, CPoint(80, 4), Mode::Compact);
    m_host.Place(*disabled, CPoint(80, 40), Mode::Intermediate);
    disabled->SetDisabled(TRUE);
    ASSERT_TRUE(large->IsLargeMode());
    ASSERT_FALSE(small->IsLargeMode());

    ClickElement(*large, CPoint(large->GetRect().Width() / 2, 10));
    ClickElement(*small, CPoint(5, 5));
    ClickElement(*disabled, CPoint(5, 5));

    // The frame handles 41003 too, so its absence comes from the disabled state and not from a
    // missing handler.
    EXPECT_EQ((std::vector<UINT>{41001, 41002}), m_frame.commands);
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
    // The rectangles of the two parts are set when the button is painted, so GetMenuRect is read
    // only after this wait.
    framestest::Settle(m_frame);
    const CRect menuPart = split->GetMenuRect();
    const CRect commandPart = split->GetCommandRect();
    ASSERT_FALSE(menuPart.IsRectEmpty()) << "painting splits the button";
    EXPECT_EQ(split->GetRect().right, menuPart.right);
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // For an arrow 9 pixels wide the part is 2 + 9 + 1 = 12 wide.
    EXPECT_EQ(2 + glyph.cx + 1, menuPart.Width()) << "part gap + arrow + 1 at the right";
    EXPECT_EQ(menuPart.left, commandPart.right);

    // The part rectangles are in host coordinates while ClickElement takes an offset from the
    // element's corner. With the button at (10, 10), a part centred at (60, 21) is clicked at (50,
    // 11).
    const CPoint origin = split->GetRect().TopLeft();
    ClickElement(*split, commandPart.CenterPoint() - origin);
    EXPECT_EQ((std::vector<UINT>{41010}), m_frame.commands);
    EXPECT_FALSE(split->IsDroppedDown());

    m_frame.registeredMessages.clear();
    ClickElement(*split, menuPart.CenterPoint() - origin);
    EXPECT_TRUE(PumpUntil([&] { return split->IsDroppedDown() == TRUE; }));
    EXPECT_TRUE(m_frame.WasSent(RUVO_ON_BEFORE_SHOW_RIBBON_ITEM_MENU));
    EXPECT_EQ((std::vector<UINT>{41010}), m_frame.commands) << "the arrow runs no command";
    auto* pPopup = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, split->GetPopupMenu());
    ASSERT_NE(nullptr, pPopup) << "a ribbon popup of the sub-items";
    ASSERT_NE(nullptr, pPopup->GetRibbonMenuBar().GetPanel());
    EXPECT_EQ(2, pPopup->GetRibbonMenuBar().GetPanel()->GetCount());

    // Choosing the second line runs that item's command; the closed popup leaves the button undropped.
    CRect popupRect;
    pPopup->GetWindowRect(popupRect);
    // Two lines share the popup's height, so half of it is one line. For a height of 48 the click
    // lands 12 pixels above the bottom, the middle of the second line.
    const int nItemHeight = popupRect.Height() / 2;
    barstest::DragWithHand(CPoint(popupRect.left + 30, popupRect.bottom - nItemHeight / 2),
                           CPoint(popupRect.left + 30, popupRect.bottom - nItemHeight / 2));
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.commands.empty() && m_frame.commands.back() == 41012; }));
    EXPECT_TRUE(PumpUntil([&] { return split->IsDroppedDown() == FALSE; }));
    EXPECT_EQ(nullptr, split->GetPopupMenu());
}

// Brightness of one screen pixel from 0 to 255. The weights add up to 1000, so white gives 255 and
// pure green 255 * 587 / 1000 = 149. A point off the screen yields CLR_INVALID, which reads as 255
// here.
int ScreenLuminance(CPoint point)
{
    HDC screen = ::GetDC(nullptr);
    const COLORREF clr = ::GetPixel(screen, point.x, point.y);
    ::ReleaseDC(nullptr, screen);
    return (GetRValue(clr) * 299 + GetGValue(clr) * 587 + GetBValue(clr) * 114) / 1000;
}

// A ribbon drop-down casts a soft shadow: what lies beside its right edge is darkened, not blacked
// out, even where the screen cannot blend translucent windows.
TEST_F(RibbonButtonInput, ADropDownsShadowDarkensWhatLiesBehindIt)
{
    Handle({41020, 41021, 41022});
    std::unique_ptr<CZUVIRibbonButton> button(NewImageButton(41020, L"Styles"));
    button->AddSubItem(new CZUVIRibbonButton(41021, L"First style"));
    button->AddSubItem(new CZUVIRibbonButton(41022, L"Second style"));
    button->SetDefaultCommand(TRUE);
    m_host.Place(*button, CPoint(10, 10), Mode::Intermediate);
    framestest::Settle(m_frame);
    ClickElement(*button, button->GetMenuRect().CenterPoint() - button->GetRect().TopLeft());
    ASSERT_TRUE(PumpUntil([&] { return button->IsDroppedDown() == TRUE; }));
    // IsDroppedDown says nothing about painting, so the popup and its shadow get more time to
    // reach the screen before pixels are read.
    PumpFor(300);
    CRect popupRect;
    button->GetPopupMenu()->GetWindowRect(popupRect);
    const int y = popupRect.CenterPoint().y;
    // Taken 30 pixels out, clear of the shadow, and at the same height as the shadow sample, so
    // the two differ only by the shadow as long as the background there is even.
    const int nBehind = ScreenLuminance(CPoint(popupRect.right + 30, y));
    const int nShadow = ScreenLuminance(CPoint(popupRect.right + 1, y));
    EXPECT_LT(nShadow, nBehind) << "a shadow is cast";
    // With 240 behind, the shadow must read from 81 to 239.
    EXPECT_GT(nShadow, nBehind / 3) << "the shadow lets what is behind it show";
    button->ClosePopupMenu();
    PumpFor(100);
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
    // The handlers are called directly, without the mouse moves that would highlight the button,
    // so the state is set by hand. They take host coordinates, not an offset as ClickElement does.
    split->SetHighlighted(TRUE);
    split->OnLButtonDblClk(split->GetMenuRect().CenterPoint());
    EXPECT_TRUE(m_frame.commands.empty());
    split->OnLButtonDblClk(split->GetCommandRect().CenterPoint());
    EXPECT_EQ((std::vector<UINT>{41020}), m_frame.commands);
}

TEST_F(RibbonButtonInput, PureMenuButtonWithNothingToShowIsHiddenAndNeverDrops)
{
    // Id 0 and no default command leave the button with only its menu.
    CZUVIRibbonButton menu(0, L"More");
    menu.AddSubItem(new CZUVIRibbonSeparator);
    auto* pHiddenItem = new CZUVIRibbonButton(41030, L"Gone");
    // A mask of 0 matches no application mode, so the item is hidden; with only a separator beside
    // it, the menu has nothing to choose.
    pHiddenItem->SetApplicationModes(0);
    menu.AddSubItem(pHiddenItem);
    menu.SetDefaultCommand(FALSE);
    m_host.Place(menu, CPoint(10, 10), Mode::Intermediate);
    EXPECT_TRUE(menu.IsHidden());
    EXPECT_EQ(CRect(10, 10, 10, 10), menu.GetRect()) << "a hidden element measures nothing";
    menu.OnShowPopupMenu();
    EXPECT_FALSE(menu.IsDroppedDown());

    // IsHidden follows the sub-items at the time of the call, so no new layout is needed after
    // this change.
    pHiddenItem->SetApplicationModes(0xFFFFFFFF);
    EXPECT_FALSE(menu.IsHidden()) << "one visible item makes the menu worth showing";
}

// WM_COMMAND carries the id in its low word with the notification in the high word; ids from
// 0x8000 up must arrive as the same unsigned id and with a zero notification word.
TEST_F(RibbonButtonInput, UpperRangeCommandIdsArriveUnchanged)
{
    // The ids sit around bit 15. Treated as signed, 0xC350 would widen to 0xFFFFC350 and put
    // 0xFFFF into the notification word.
    const UINT ids[] = {0x7FFF, 0x8000, 0xC350, 0xFEFF};
    for (const UINT nID : ids)
        Handle({nID});
    // Sent and posted commands take separate paths to the frame, and both must keep the id.
    for (const BOOL bPost : {FALSE, TRUE})
    {
        m_frame.commands.clear();
        m_frame.commandParams.clear();
        for (const UINT nID : ids)
        {
            CZUVIRibbonButton button(nID, L"Command");
            button.SetParentRibbonBar(&m_host);
            EXPECT_TRUE(button.NotifyCommand(bPost)) << std::hex << nID;
            // Lets a posted command arrive before the next one, and before this pass's button is
            // destroyed.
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

namespace button_test
{
TEST_F(RibbonButtonInput, KeyTipsClickPlainButtonsAndDropMenus)
{
    Handle({41040, 41041, 41042});
    std::unique_ptr<CZUVIRibbonButton> plain(NewImageButton(41040, L"Print\nP"));
    std::unique_ptr<CZUVIRibbonButton> disabled(NewImageButton(41041, L"Save\nS"));
    std::unique_ptr<CZUVIRibbonButton> split(NewImageButton(41042, L"Paste\nV"));
    // V is the element's own key and M the menu's; OnKey's argument says which was typed, TRUE for
    // the menu key.
    split->SetKeys(L"V", L"M");
    split->AddSubItem(new CZUVIRibbonButton(41043, L"Paste Special"));
    m_host.Place(*plain, CPoint(4, 4), Mode::Compact);
    m_host.Place(*disabled, CPoint(40, 4), Mode::Compact);
    m_host.Place(*split, CPoint(80, 4), Mode::Compact);
    disabled->SetDisabled(TRUE);

    EXPECT_TRUE(plain->OnKey(FALSE));
    // FALSE stands for nothing done here, but a key that has just opened a menu also answers
    // FALSE, so the return value is read along with the commands and the drop-down state.
    EXPECT_FALSE(disabled->OnKey(FALSE));
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }));
    EXPECT_EQ((std::vector<UINT>{41040}), m_frame.commands);

    // The element's own key runs the command; the menu key drops the menu and lets the popup go on.
    EXPECT_TRUE(split->OnKey(FALSE));
    PumpFor(30);
    EXPECT_EQ(41042u, m_frame.commands.back());
    EXPECT_FALSE(split->OnKey(TRUE));
    EXPECT_TRUE(split->IsDroppedDown());
    EXPECT_TRUE(split->OnKey(TRUE)) << "already open";
    split->ClosePopupMenu();
    EXPECT_FALSE(split->IsDroppedDown());

    // Without menu keys, the element's key opens the menu too.
    split->SetKeys(L"V", nullptr);
    m_frame.commands.clear();
    EXPECT_FALSE(split->OnKey(FALSE));
    EXPECT_TRUE(split->IsDroppedDown());
    EXPECT_TRUE(m_frame.commands.empty());
    split->ClosePopupMenu();
}

TEST_F(RibbonButtonInput, AccessibilityDescribesTheButtonAndRunsItsDefaultAction)
{
    Handle({41050});
    std::unique_ptr<CZUVIRibbonButton> plain(NewImageButton(41050, L"&Print\nP"));
    std::unique_ptr<CZUVIRibbonButton> menu(NewImageButton(0, L"More"));
    menu->SetDefaultCommand(FALSE);
    menu->AddSubItem(new CZUVIRibbonButton(41051, L"Item"));
    const CRect rect = m_host.Place(*plain, CPoint(4, 4), Mode::Intermediate);
    m_host.Place(*menu, CPoint(4, 40), Mode::Intermediate);

    CZUVIAccessibilityRecord data;
    ASSERT_TRUE(plain->FillAccData(&m_host, data));
    // The mnemonic mark and the key after the line break are left out of the name; the key comes
    // back in the shortcut text.
    EXPECT_EQ(CString(L"Print"), data.name);
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, data.role);
    EXPECT_EQ(CString(L"Press"), data.defaultAction);
    // Compared whole, so an extra state bit would fail; the menu's state below is only tested for
    // single bits.
    EXPECT_EQ(UINT(STATE_SYSTEM_FOCUSABLE), data.state);
    EXPECT_EQ(CString(L"Alt, P"), data.keyboardShortcut);

    ASSERT_TRUE(menu->FillAccData(&m_host, data));
    EXPECT_EQ(ROLE_SYSTEM_BUTTONDROPDOWN, data.role);
    EXPECT_EQ(CString(L"Open"), data.defaultAction);
    EXPECT_NE(0u, data.state & STATE_SYSTEM_HASPOPUP);

    IAccessible* pAcc = plain->GetAccessible();
    VARIANT self;
    // CHILDID_SELF in a VT_I4 addresses the element itself and not one of its children.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    long x = 0, y = 0, cx = 0, cy = 0;
    // accLocation answers in screen coordinates with a width and height, not a right and bottom
    // edge.
    ASSERT_EQ(S_OK, pAcc->accLocation(&x, &y, &cx, &cy, self));
    CRect screen = rect;
    m_host.ClientToScreen(screen);
    EXPECT_EQ(screen, CRect(CPoint(x, y), CSize(cx, cy)));
    VARIANT wrong;
    // A child id has to be a VT_I4, so this one names no element and is answered with S_FALSE,
    // while a null out pointer is an argument error.
    wrong.vt = VT_BSTR;
    wrong.bstrVal = nullptr;
    EXPECT_EQ(S_FALSE, pAcc->accLocation(&x, &y, &cx, &cy, wrong));
    EXPECT_EQ(E_INVALIDARG, pAcc->accLocation(nullptr, &y, &cx, &cy, self));

    EXPECT_EQ(S_OK, pAcc->accDoDefaultAction(self));
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }));
    EXPECT_EQ((std::vector<UINT>{41050}), m_frame.commands);

    // A pure menu button has no command to run: its default action opens the menu.
    EXPECT_EQ(S_OK, menu->GetAccessible()->accDoDefaultAction(self));
    EXPECT_TRUE(menu->IsDroppedDown());
    // The record is a snapshot; it is filled again to see the open menu's state.
    ASSERT_TRUE(menu->FillAccData(&m_host, data));
    EXPECT_EQ(CString(L"Close"), data.defaultAction);
    EXPECT_NE(0u, data.state & STATE_SYSTEM_PRESSED);
    menu->ClosePopupMenu();
}
}  // namespace button_test

namespace button_test
{
// The large mode shows the large image centred at the top; the small modes show the small image at
// the left, centred vertically; a disabled button greys its image.
TEST_F(RibbonButtonInput, EachModePaintsItsOwnImage)
{
    std::unique_ptr<CZUVIRibbonButton> large(NewImageButton(41060, L"Large"));
    std::unique_ptr<CZUVIRibbonButton> small(NewImageButton(41061, L"Small"));
    std::unique_ptr<CZUVIRibbonButton> disabled(NewImageButton(41062, L"Greyed"));
    const CRect rectLarge = m_host.Place(*large, CPoint(4, 4), Mode::Regular);
    const CRect rectSmall = m_host.Place(*small, CPoint(100, 4), Mode::Intermediate);
    const CRect rectDisabled = m_host.Place(*disabled, CPoint(100, 40), Mode::Compact);
    disabled->SetDisabled(TRUE);
    // Repaints after the state change; without it the screen could still show the enabled image.
    m_host.Invalidate();
    // The checks read screen pixels, so another window over the frame would spoil them.
    BringToFront(m_frame.GetSafeHwnd());
    framestest::Settle(m_frame, 150);

    const auto pixel = [this](CPoint point)
    {
        m_host.ClientToScreen(&point);
        return framestest::ScreenPixel(point);
    };
    const COLORREF red = RGB(200, 40, 40);
    const COLORREF blue = RGB(40, 40, 200);
    // A top margin of 2 and half of a 32-pixel image reach its middle; 2 + 40 in the next check
    // lies 8 pixels below its end at 34.
    EXPECT_TRUE(framestest::ColorNear(red, pixel(CPoint(rectLarge.CenterPoint().x, rectLarge.top + 2 + 16))));
    EXPECT_FALSE(framestest::ColorNear(red, pixel(CPoint(rectLarge.CenterPoint().x, rectLarge.top + 2 + 40))))
        << "the text area under the image";
    // A left margin of 3 and half of a 16-pixel image.
    EXPECT_TRUE(framestest::ColorNear(blue, pixel(CPoint(rectSmall.left + 3 + 8, rectSmall.CenterPoint().y))));
    EXPECT_FALSE(framestest::ColorNear(red, pixel(CPoint(rectSmall.left + 3 + 8, rectSmall.CenterPoint().y))));
    // Only the absence of the full blue is checked; the exact grey is left open.
    EXPECT_FALSE(framestest::ColorNear(blue, pixel(CPoint(rectDisabled.left + 3 + 8, rectDisabled.CenterPoint().y))))
        << "drawn greyed";
}
}  // namespace button_test

namespace button_test
{
// A sub-item of a drop-down draws as a menu line: its small image in the menu's image column, the
// line highlighted in the theme's menu colours while the mouse is over it.
TEST_F(RibbonButtonInput, MenuLookButtonDrawsAsAMenuLine)
{
    std::unique_ptr<CZUVIRibbonButton> line(NewImageButton(41070, L"Menu line"));
    line->SetMenuItemLook(TRUE);
    const CRect rect = m_host.Place(*line, CPoint(10, 10), Mode::Intermediate);
    ASSERT_FALSE(line->IsLargeMode());
    const auto pixel = [this](CPoint point)
    {
        m_host.ClientToScreen(&point);
        return framestest::ScreenPixel(point);
    };
    // Near the right edge, past the text, where the pixel shows the line's background alone.
    const CPoint textArea(rect.right - 6, rect.CenterPoint().y);
    BringToFront(m_frame.GetSafeHwnd());
    framestest::Settle(m_frame, 100);
    // Taken before the highlight because the theme decides both colours; the check asks only for a
    // change.
    const COLORREF plain = pixel(textArea);

    line->SetHighlighted(TRUE);
    line->Redraw();
    framestest::Settle(m_frame, 100);
    EXPECT_NE(plain, pixel(textArea)) << "highlighted as a menu item";
    // The place of the image column is not assumed: the scan crosses the left 30 pixels at
    // mid-height and stops at the first blue.
    bool bBlueSeen = false;
    for (int x = rect.left; x < rect.left + 30 && !bBlueSeen; x++)
        bBlueSeen = framestest::ColorNear(RGB(40, 40, 200), pixel(CPoint(x, rect.CenterPoint().y)));
    EXPECT_TRUE(bBlueSeen) << "the small image in the image column";
}
}  // namespace button_test

namespace button_test
{
// The application's buttons name images by index in their category's strips.
TEST_F(RibbonButtonInput, ImageIndexesDrawFromTheCategoryStrips)
{
    CZUVIToolBarImages& smallStrip = m_host.Category().GetSmallImages();
    CZUVIToolBarImages& largeStrip = m_host.Category().GetLargeImages();
    smallStrip.SetImageSize(CSize(16, 16));
    largeStrip.SetImageSize(CSize(32, 32));
    const COLORREF green = RGB(30, 180, 30);
    const COLORREF purple = RGB(160, 30, 160);
    // Yellow takes index 0 and green index 1, so a button that drew the wrong index would show
    // yellow.
    for (HICON hIcon : {ribbonelementhost::SolidIcon(16, RGB(250, 250, 0)), ribbonelementhost::SolidIcon(16, green)})
    {
        smallStrip.AddIcon(hIcon);
        ::DestroyIcon(hIcon);
    }
    HICON hLarge = ribbonelementhost::SolidIcon(32, purple);
    largeStrip.AddIcon(hLarge);
    ::DestroyIcon(hLarge);

    // The last two arguments are the small and the large index: 1 picks green from the small
    // strip, 0 picks purple from the large one.
    CZUVIRibbonButton large(41080, L"Strip", 1, 0);
    CZUVIRibbonButton small(41081, L"Strip", 1, 0);
    // The strips hold two small images and one large, so 5 and 3 are both past the end.
    CZUVIRibbonButton outside(41082, L"Outside", 5, 3);
    const CRect rectLarge = m_host.Place(large, CPoint(4, 4), Mode::Regular);
    const CRect rectSmall = m_host.Place(small, CPoint(100, 4), Mode::Compact);
    m_host.Place(outside, CPoint(100, 40), Mode::Intermediate);
    EXPECT_EQ(CSize(32, 32), large.GetImageSize(CZUVIBaseRibbonElement::RibbonImageLarge));
    EXPECT_EQ(CSize(0, 0), outside.GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall)) << "index past the strip";
    EXPECT_FALSE(outside.HasLargeMode());
    BringToFront(m_frame.GetSafeHwnd());
    framestest::Settle(m_frame, 150);

    const auto pixel = [this](CPoint point)
    {
        m_host.ClientToScreen(&point);
        return framestest::ScreenPixel(point);
    };
    EXPECT_TRUE(framestest::ColorNear(purple, pixel(CPoint(rectLarge.CenterPoint().x, rectLarge.top + 2 + 16))));
    EXPECT_TRUE(framestest::ColorNear(green, pixel(CPoint(rectSmall.left + 3 + 8, rectSmall.CenterPoint().y))))
        << "the second small image";
}
}  // namespace button_test

namespace button_test
{
// Pressing one element of a panel ends the drop-down that another one of the category has open.
TEST_F(RibbonButtonInput, PressingAnotherElementClosesAnOpenDropDown)
{
    CZUVIRibbonPanel* pPanel = m_host.Category().AddPanel(L"Clipboard");
    ASSERT_NE(nullptr, pPanel);
    CZUVIRibbonButton* pMenu = NewImageButton(0, L"More");
    pMenu->SetDefaultCommand(FALSE);
    pMenu->AddSubItem(new CZUVIRibbonButton(41090, L"Item"));
    CZUVIRibbonButton* pOther = NewImageButton(41091, L"Other");
    ASSERT_TRUE(pPanel->Add(pMenu));
    ASSERT_TRUE(pPanel->Add(pOther));
    m_host.Place(*pMenu, CPoint(4, 4), Mode::Intermediate);
    m_host.Place(*pOther, CPoint(4, 40), Mode::Intermediate);
    ASSERT_EQ(pPanel, pOther->GetParentPanel());

    pMenu->OnShowPopupMenu();
    ASSERT_TRUE(pMenu->IsDroppedDown());
    // Only the press is sent, with no release, so it is the press itself that closes the other
    // menu.
    pOther->OnLButtonDown(pOther->GetRect().CenterPoint());
    EXPECT_FALSE(pMenu->IsDroppedDown());
    EXPECT_EQ(nullptr, pMenu->GetPopupMenu());
}
}  // namespace button_test

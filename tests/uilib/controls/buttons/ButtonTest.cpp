// The library's button as a real window driven by real input: its face painted by the theme in
// each mouse state, and check boxes, three-state boxes and radio groups changing by click and Space.
#include "uilib/controls/buttons/ZUVIButton.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <algorithm>
#include <cstddef>
#include <new>

using namespace editstest;

namespace buttontest
{
constexpr UINT kPushId = 200, kCheckId = 201, kTriStateId = 202, kRadioFirstId = 203, kRadioSecondId = 204;
constexpr COLORREF kDarkFace = RGB(0, 0, 160);

class ButtonTest : public HostedTest
{
protected:
    void Create(CZUVIButton& button, DWORD dwStyle, const CRect& rect, UINT nId, LPCTSTR lpszText = L"Button")
    {
        ASSERT_TRUE(button.Create(lpszText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwStyle, rect, &m_host, nId));
        button.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
        button.RedrawWindow();
        PumpFor(30);
    }
    int Clicks(UINT nId) const
    {
        int n = 0;
        for (const auto& command : m_host.commands)
            n += command.nId == nId && command.nCode == BN_CLICKED;
        return n;
    }
};

TEST_F(ButtonTest, PushButtonFaceAndFrameFollowTheMouseThroughTheTheme)
{
    CZUVIButton button;
    button.SetFaceColor(kDarkFace, FALSE, FALSE);
    button.m_nFlatStyle = CZUVIButton::BUTTONSTYLE_SEMIFLAT;  // tracks the hot state without the button down
    Create(button, BS_PUSHBUTTON, CRect(20, 20, 140, 60), kPushId, L"");
    EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
    const CZUVIGlobalData& g = ZUVIGlobalData;

    // Outside every state the theme's raised frame and the own face colour.
    MoveMouse(HostToScreen(CPoint(300, 150)));
    button.RedrawWindow();
    PumpFor(30);
    EXPECT_EQ(WindowPixel(button, 0, 0), g.barLightColor);
    EXPECT_EQ(WindowPixel(button, 10, 10), kDarkFace);

    // Hot: a dark face is lightened.
    MoveMouse(ClientCentre(button));
    EXPECT_TRUE(button.IsHighlighted());
    EXPECT_EQ(WindowPixel(button, 10, 10), CZUVIDrawManager::ColorMakeLighter(kDarkFace, .3));

    // Pressed: the theme's sunken frame, the face as it is.
    Press(ClientCentre(button));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(WindowPixel(button, 0, 0), g.barDarkShadowColor);
    EXPECT_EQ(WindowPixel(button, 10, 10), kDarkFace);
    Release(ClientCentre(button));
    EXPECT_FALSE(button.IsPushed());
    EXPECT_EQ(Clicks(kPushId), 1);

    // Pressed and dragged off: no longer pressed, no click on release.
    Press(ClientCentre(button));
    MoveMouse(HostToScreen(CPoint(300, 150)));
    EXPECT_FALSE(button.IsPressed());
    Release(HostToScreen(CPoint(300, 150)));
    EXPECT_EQ(Clicks(kPushId), 1);
}

TEST_F(ButtonTest, CheckBoxTogglesByClickAndSpaceAndRepaintsItsGlyph)
{
    CZUVIButton check;
    Create(check, BS_AUTOCHECKBOX, CRect(20, 20, 160, 44), kCheckId, L"Check");
    ASSERT_TRUE(check.IsCheckBox());
    const CRect rectGlyph(0, 0, 12, 24);  // left of the focus frame around the text
    const CPoint ptAway = HostToScreen(CPoint(300, 150));
    MoveMouse(ptAway);
    const std::vector<COLORREF> unchecked = WindowPixels(check, rectGlyph);

    Click(ClientCentre(check));
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    MoveMouse(ptAway);
    EXPECT_NE(WindowPixels(check, rectGlyph), unchecked);
    EXPECT_EQ(Clicks(kCheckId), 1);

    ASSERT_EQ(::GetFocus(), check.GetSafeHwnd());
    Key(VK_SPACE);
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(WindowPixels(check, rectGlyph), unchecked);
    EXPECT_EQ(Clicks(kCheckId), 2);
}

TEST_F(ButtonTest, ThreeStateBoxCyclesAndReportsIndeterminate)
{
    CZUVIButton box;
    Create(box, BS_AUTO3STATE, CRect(20, 20, 160, 44), kTriStateId, L"Three");
    const int expected[] = {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED, BST_CHECKED};
    for (int state : expected)
    {
        Click(ClientCentre(box));
        EXPECT_EQ(box.GetCheck(), state);
    }
    box.SetCheck(BST_INDETERMINATE);
    EXPECT_TRUE(box.IsIndeterminate());
    Key(VK_SPACE);
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
}

TEST_F(ButtonTest, RadioClickChecksItAndUnchecksItsGroupAndArrowsMoveAlong)
{
    CZUVIButton first, second;
    Create(first, BS_AUTORADIOBUTTON | WS_GROUP, CRect(20, 20, 160, 44), kRadioFirstId, L"First");
    Create(second, BS_AUTORADIOBUTTON, CRect(20, 50, 160, 74), kRadioSecondId, L"Second");
    first.SetCheck(BST_CHECKED);

    Click(ClientCentre(second));
    EXPECT_EQ(second.GetCheck(), BST_CHECKED);
    EXPECT_EQ(first.GetCheck(), BST_UNCHECKED);

    // Clicking the checked one keeps it checked.
    Click(ClientCentre(second));
    EXPECT_EQ(second.GetCheck(), BST_CHECKED);

    Key(VK_UP);
    EXPECT_EQ(first.GetCheck(), BST_CHECKED);
    EXPECT_EQ(second.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(::GetFocus(), first.GetSafeHwnd());
}

TEST_F(ButtonTest, DisabledButtonIgnoresClicks)
{
    CZUVIButton check;
    Create(check, BS_AUTOCHECKBOX, CRect(20, 20, 160, 44), kCheckId, L"Check");
    check.EnableWindow(FALSE);
    Click(ClientCentre(check));
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Clicks(kCheckId), 0);
}
TEST_F(ButtonTest, AccessibilityReportsTheKindAndTheCheckState)
{
    CZUVIButton push, check, box, radio;
    Create(push, BS_PUSHBUTTON, CRect(20, 20, 160, 44), kPushId, L"Push");
    Create(check, BS_AUTOCHECKBOX, CRect(20, 50, 160, 74), kCheckId, L"Check");
    Create(box, BS_AUTO3STATE, CRect(20, 80, 160, 104), kTriStateId, L"Three");
    Create(radio, BS_AUTORADIOBUTTON | WS_GROUP, CRect(20, 110, 160, 134), kRadioFirstId, L"Radio");
    check.SetCheck(BST_CHECKED);
    box.SetCheck(BST_INDETERMINATE);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const struct
    {
        CZUVIButton* button;
        long role;
        long checkedBits;
    } cases[] = {
        {&push, 0, 0},  // a push button keeps the platform's answer
        {&check, ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_CHECKED},
        {&box, ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_MIXED},
        {&radio, ROLE_SYSTEM_RADIOBUTTON, 0},
    };
    for (const auto& c : cases)
    {
        VARIANT role{}, state{};
        ASSERT_EQ(c.button->get_accRole(self, &role), S_OK);
        if (c.role != 0)
        {
            EXPECT_EQ(role.lVal, c.role);
        }
        ASSERT_EQ(c.button->get_accState(self, &state), S_OK);
        EXPECT_EQ(state.lVal & (STATE_SYSTEM_CHECKED | STATE_SYSTEM_MIXED), c.checkedBits) << c.role;
    }
}

TEST_F(ButtonTest, EnterLeavesThePushButtonAloneWhileAnotherPopupMenuIsOpen)
{
    CZUVIButton push;
    Create(push, BS_PUSHBUTTON, CRect(20, 20, 160, 44), kPushId, L"Push");
    push.SetFocus();
    auto* pMenu = new CZUVIPopupMenu;
    ASSERT_TRUE(
        pMenu->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 4, 4), nullptr, 0));
    CZUVIPopupMenu::m_pActivePopupMenu = pMenu;
    Key(VK_RETURN);
    EXPECT_EQ(Clicks(kPushId), 0);

    CZUVIPopupMenu::m_pActivePopupMenu = nullptr;
    pMenu->DestroyWindow();
    push.SetFocus();
    Key(VK_RETURN);
    EXPECT_EQ(Clicks(kPushId), 1);
}
// A parent whose click handler destroys the button and deletes its object. The storage of the deleted
// button at once holds a stand-in, as a reused heap block would: a live window handle, a capture flag
// that the button's own code would clear and a default handling that records its use. The button must
// touch nothing of itself after the notification, whether it notifies on the press or the release.
class CDeletedOnClickButton : public CZUVIButton
{
public:
    static void* operator new(size_t nSize);
    // The storage stays for the stand-in.
    static void operator delete(void*) {}
};

class CStandIn : public CZUVIButton
{
public:
    explicit CStandIn(HWND hWnd)
    {
        m_hWnd = hWnd;
        m_bCaptured = TRUE;
    }
    ~CStandIn() override { m_hWnd = nullptr; }
    BOOL WasTouched() const { return !m_bCaptured || m_bDefaultUsed; }

protected:
    LRESULT DefWindowProc(UINT, WPARAM, LPARAM) override
    {
        m_bDefaultUsed = TRUE;
        return 0;
    }

private:
    BOOL m_bDefaultUsed = FALSE;
};

alignas(std::max_align_t) unsigned char g_buttonStorage[std::max(sizeof(CDeletedOnClickButton), sizeof(CStandIn))];

void* CDeletedOnClickButton::operator new(size_t nSize)
{
    return nSize <= sizeof g_buttonStorage ? g_buttonStorage : throw std::bad_alloc();
}

class CDeletingHost : public CHostWnd
{
public:
    CDeletedOnClickButton* pButton = nullptr;
    CStandIn* pStandIn = nullptr;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && pButton != nullptr)
        {
            pButton->DestroyWindow();
            delete pButton;
            pButton = nullptr;
            pStandIn = new (g_buttonStorage) CStandIn(GetSafeHwnd());
        }
        return CHostWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

TEST(ButtonDeletedByItsClickTest, TheButtonTouchesNothingOfItselfAfterTheParentDeletedIt)
{
    for (const BOOL bOnButtonDown : {FALSE, TRUE})
    {
        SCOPED_TRACE(bOnButtonDown ? "notified on the press" : "notified on the release");
        CDeletingHost host;
        ASSERT_TRUE(host.CreateHost(CRect(100, 100, 500, 300), RGB(0xF0, 0xE0, 0xD0)));
        host.pButton = new CDeletedOnClickButton;
        host.pButton->m_bResponseOnButtonDown = bOnButtonDown;
        ASSERT_TRUE(host.pButton->Create(L"Close", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 140, 60), &host,
                                         kPushId));
        PumpFor(30);
        Click(ClientCentre(*host.pButton));
        ASSERT_NE(host.pStandIn, nullptr) << "the click reached the parent";
        EXPECT_FALSE(host.pStandIn->WasTouched());
        host.pStandIn->~CStandIn();
        host.DestroyWindow();
        Pump();
    }
}
}  // namespace buttontest

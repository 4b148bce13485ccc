// The edit's popups, opened by its button with the real mouse and keyboard: the calculator starts
// from the edit's number and writes its result back; a dialog drops down, sets the edit's text and
// closes through its back-pointer; a second use of the button closes either.
#include "uilib/controls/edits/ZUVIEdit.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/PickTextDialog.h"
#include "tests/support/CreationRefusal.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <memory>

using namespace editstest;

namespace edit_browse_popup_test
{
constexpr UINT kEditId = 140;

// A popup with its calculator, keys and images holds over ten kilobytes and a tooltip object about a
// hundred bytes; a try refused at the tooltip leaves under ninety bytes of the window manager's own.
constexpr size_t kHeapSlackPerTry = 128;

BOOL CALLBACK CountWindow(HWND hWnd, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    ::EnumChildWindows(hWnd, CountWindow, lParam);
    return TRUE;
}

int ThreadWindowCount()
{
    int nCount = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountWindow, LPARAM(&nCount));
    return nCount;
}

// Records the calculator's additional commands that reach the edit, with the value at that moment.
class CCommandRecordingEdit : public CZUVIEdit
{
public:
    std::vector<UINT> commands;
    double valueSeen = 0.0;

protected:
    void OnCalculatorUserCommand(CZUVICalculator* pCalculator, UINT uiCmd) override
    {
        commands.push_back(uiCmd);
        valueSeen = pCalculator->GetValue();
    }
};

class EditBrowsePopupTest : public HostedTest
{
protected:
    void TearDown() override
    {
        m_edit.DestroyWindow();
        HostedTest::TearDown();
    }

    void CreateEdit(LPCTSTR lpszText)
    {
        ASSERT_TRUE(m_edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", lpszText, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                    CRect(20, 20, 220, 44), &m_host, kEditId));
        PumpFor(50);
    }
    CPoint ButtonCentre()
    {
        CPoint pt = m_edit.GetButtonRect().CenterPoint();
        m_edit.ClientToScreen(&pt);
        return pt;
    }
    CString EditText()
    {
        CString strText;
        m_edit.GetWindowText(strText);
        return strText;
    }
    int Changes() const
    {
        int n = 0;
        for (const auto& command : m_host.commands)
            n += command.nId == kEditId && command.nCode == EN_CHANGE;
        return n;
    }
    CRect PopupRect(CWnd* pContent)
    {
        CRect rect;
        pContent->GetParent()->GetWindowRect(rect);
        return rect;
    }

    CCommandRecordingEdit m_edit;
};

TEST_F(EditBrowsePopupTest, TheCalculatorStartsFromTheTextAndTypedResultGoesBack)
{
    CreateEdit(L"12,5");
    m_edit.EnableCalculatorButton();
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
    CZUVICalculator* pCalculator = m_edit.GetCalculatorPopup()->GetCalculator();
    EXPECT_DOUBLE_EQ(pCalculator->GetValue(), 12.5);
    EXPECT_EQ(::GetFocus(), pCalculator->GetSafeHwnd());
    CRect rectEdit;
    m_edit.GetWindowRect(rectEdit);
    EXPECT_EQ(PopupRect(pCalculator).TopLeft(), CPoint(rectEdit.left, rectEdit.bottom));

    Type(L"*2");
    Key(VK_RETURN);
    EXPECT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
    EXPECT_EQ(EditText(), CString(L"25"));
    EXPECT_TRUE(m_edit.GetModify());
    EXPECT_EQ(Changes(), 1);
    EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
}

// The calculator drops down as the open popup menu and holds the mouse: the key under the pointer
// lights up with its status text, leaving puts the idle text back, and a press outside closes the
// popup, changing nothing and giving the edit the focus again.
TEST_F(EditBrowsePopupTest, TheCalculatorIsTheOpenMenuAndAPressOutsideItClosesIt)
{
    CreateEdit(L"7");
    m_edit.EnableCalculatorButton();
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
    CZUVICalculatorPopup* pPopup = m_edit.GetCalculatorPopup();
    CZUVICalculator* pCalculator = pPopup->GetCalculator();
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pPopup);
    EXPECT_EQ(pPopup->GetMenuBar(), pCalculator);
    EXPECT_EQ(::GetCapture(), pCalculator->GetSafeHwnd());

    m_host.statusMessages.clear();
    CPoint ptKey = pCalculator->GetKeyRect(CZUVICalculator::CommandDigit, 5).CenterPoint();
    pCalculator->ClientToScreen(&ptKey);
    MoveMouse(ptKey);
    ASSERT_TRUE(PumpUntil([this] { return !m_host.statusMessages.empty(); }));
    EXPECT_NE(m_host.statusMessages.back(), WPARAM(AFX_IDS_IDLEMESSAGE));
    const CPoint ptOutside = HostToScreen(CPoint(380, 30));
    MoveMouse(ptOutside);
    ASSERT_TRUE(PumpUntil([this] { return m_host.statusMessages.back() == AFX_IDS_IDLEMESSAGE; }));

    Click(ptOutside);
    EXPECT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    EXPECT_EQ(EditText(), CString(L"7"));
    EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
}

// In the popup the key under the real pointer lights up; the mouse leaving puts it out, unless the
// bar is still tracking because a menu's mouse hook follows the pointer.
TEST_F(EditBrowsePopupTest, ThePopupCalculatorsKeyLightsUpAndGoesOutWhenTheMouseLeavesUnlessStillTracked)
{
    CreateEdit(L"7");
    m_edit.EnableCalculatorButton();
    for (const BOOL bHooked : {FALSE, TRUE})
    {
        SCOPED_TRACE(bHooked ? "hook installed" : "no hook");
        Click(ButtonCentre());
        ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
        CZUVICalculator* pCalculator = m_edit.GetCalculatorPopup()->GetCalculator();
        const CRect rectKey = pCalculator->GetKeyRect(CZUVICalculator::CommandDigit, 5);
        const CPoint ptFace(rectKey.left + 2, rectKey.top + 2);
        pCalculator->UpdateWindow();
        const COLORREF clrCold = ClientPixel(*pCalculator, ptFace);
        // Another point each round, so that the pointer really moves.
        CPoint ptKey = rectKey.CenterPoint() + CSize(bHooked, bHooked);
        pCalculator->ClientToScreen(&ptKey);
        MoveMouse(ptKey);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                pCalculator->UpdateWindow();
                return ClientPixel(*pCalculator, ptFace) != clrCold;
            }));

        CZUVIToolBar::SetMenuHotTrackingHook(bHooked);
        pCalculator->SendMessage(WM_MOUSELEAVE);
        pCalculator->UpdateWindow();
        EXPECT_EQ(ClientPixel(*pCalculator, ptFace) != clrCold, bool(bHooked));
        CZUVIToolBar::SetMenuHotTrackingHook(FALSE);

        Key(VK_ESCAPE);
        ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
    }
}

TEST_F(EditBrowsePopupTest, TheCalculatorClosesByButtonAltDownOrEscapeAndRefusesToDivideByZero)
{
    CreateEdit(L"not a number");
    CStringList extra;
    extra.AddTail(L"+/-");
    m_edit.EnableCalculatorButton(&extra, nullptr, L"%.2f");
    m_edit.SetFocus();
    AltKey(VK_DOWN);
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
    CZUVICalculator* pCalculator = m_edit.GetCalculatorPopup()->GetCalculator();
    EXPECT_EQ(pCalculator->GetDisplayText(), CString(L"0"));

    // Dividing by zero shows an error and hands nothing back.
    Type(L"7/0");
    Key(VK_RETURN);
    EXPECT_EQ(pCalculator->GetDisplayText(), CString(L"Error"));
    ASSERT_NE(m_edit.GetCalculatorPopup(), nullptr);
    Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
    EXPECT_EQ(EditText(), CString(L"not a number"));

    // A second click on the button closes the calculator and opens nothing.
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
    Click(ButtonCentre());
    PumpFor(200);
    EXPECT_EQ(m_edit.GetCalculatorPopup(), nullptr);

    // Closing the edit's window closes its calculator with it.
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
    const HWND popup = m_edit.GetCalculatorPopup()->GetSafeHwnd();
    m_edit.DestroyWindow();
    EXPECT_FALSE(::IsWindow(popup));
    EXPECT_EQ(Changes(), 0);
}

TEST_F(EditBrowsePopupTest, APopupDialogSetsTheTextOnConfirmAndLeavesItOnCancel)
{
    CreateEdit(L"before");
    m_edit.EnablePopupDialog(RUNTIME_CLASS(PickTextDialog), PickTextDialog::kTemplateId);
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetPopupDialog() != nullptr; }));
    auto* pDialog = DYNAMIC_DOWNCAST(PickTextDialog, m_edit.GetPopupDialog());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_NE(pDialog->GetStyle() & WS_CHILD, 0u);
    CRect rectEdit;
    m_edit.GetWindowRect(rectEdit);
    EXPECT_EQ(PopupRect(pDialog).TopLeft(), CPoint(rectEdit.left - 1, rectEdit.bottom));

    // The dialog has the keyboard: typed text and Enter confirm it.
    Type(L"picked");
    Key(VK_RETURN);
    EXPECT_TRUE(PumpUntil([this] { return m_edit.GetPopupDialog() == nullptr; }));
    EXPECT_EQ(EditText(), CString(L"picked"));

    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetPopupDialog() != nullptr; }));
    Type(L"other");
    Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([this] { return m_edit.GetPopupDialog() == nullptr; }));
    EXPECT_EQ(EditText(), CString(L"picked"));

    // The button closes an open dialog again.
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetPopupDialog() != nullptr; }));
    Click(ButtonCentre());
    PumpFor(200);
    EXPECT_EQ(m_edit.GetPopupDialog(), nullptr);
}

// The calculator's own keys of the edit's owner reach the edit, after the pending sum is worked out.
TEST_F(EditBrowsePopupTest, TheCalculatorsAdditionalCommandsReachTheEdit)
{
    CreateEdit(L"2");
    CStringList own;
    own.AddTail(L"Ta&x");
    own.AddTail(L"&Vat");
    m_edit.EnableCalculatorButton(&own);
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
    Type(L"+3V");
    ASSERT_EQ(m_edit.commands.size(), 1u);
    EXPECT_EQ(m_edit.commands.front(), UINT(CZUVICalculator::CommandFirstUser + 1));
    EXPECT_DOUBLE_EQ(m_edit.valueSeen, 5.0);
    // The command leaves the popup open and the edit's text alone.
    EXPECT_NE(m_edit.GetCalculatorPopup(), nullptr);
    EXPECT_EQ(EditText(), CString(L"2"));
    Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
}
// Torn off, the calculator becomes a bar of the frame that goes on from the popup's number and memory.
TEST_F(EditBrowsePopupTest, ATornOffCalculatorGoesOnFromThePopupsState)
{
    // Hidden, the frame takes no activation from the popup.
    auto* pFrame = new CZUVIFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 320)));
    const HWND hFrame = pFrame->GetSafeHwnd();
    CreateEdit(L"12");
    m_edit.EnableCalculatorButton();
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
    // Ctrl+P adds the 12 to the memory.
    SendKey(VK_CONTROL);
    SendKey('P');
    SendKey('P', KEYEVENTF_KEYUP);
    SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpFor(60);
    Type(L"3");

    // The bar is the caller's, as a frame's list of torn-off bars keeps it.
    std::unique_ptr<CZUVIToolBar> pBar(m_edit.GetCalculatorPopup()->CreateTearOffBar(pFrame, 0xE900, L"Calculator"));
    auto* pCalculator = DYNAMIC_DOWNCAST(CZUVICalculator, pBar.get());
    ASSERT_NE(pCalculator, nullptr);
    EXPECT_EQ(pCalculator->GetParent(), pFrame);
    EXPECT_EQ(pCalculator->GetDlgCtrlID(), 0xE900);
    CString strTitle;
    pCalculator->GetWindowText(strTitle);
    EXPECT_EQ(strTitle, CString(L"Calculator"));
    EXPECT_EQ(pCalculator->GetDisplayText(), CString(L"3"));
    EXPECT_TRUE(pCalculator->IsMemoryShown());
    EXPECT_GT(pCalculator->GetButtonCount(), 26);

    Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
    ::DestroyWindow(hFrame);
}

// A calculator that cannot be torn off answers null and leaves nothing: the bar made for it is
// gone, and the popup goes on.
TEST_F(EditBrowsePopupTest, ATearOffWhoseBarCannotBeMadeLeavesNothingBehind)
{
    auto* pFrame = new CZUVIFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 320)));
    const HWND hFrame = pFrame->GetSafeHwnd();
    CreateEdit(L"12");
    m_edit.EnableCalculatorButton();
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
    CZUVICalculatorPopup* pPopup = m_edit.GetCalculatorPopup();

    const int nWindows = ThreadWindowCount();
    const size_t nToolbars = CZUVIToolBar::GetToolbarList().size();
    const size_t nHeapBytes = HeapBytesInUse();
    for (const bool bAfterLibrary : {false, true})
    {
        CreationRefusal refusal([hFrame](const CREATESTRUCTW& cs) { return cs.hwndParent == hFrame; }, bAfterLibrary);
        EXPECT_EQ(pPopup->CreateTearOffBar(pFrame, 0xE900, L"Calculator"), nullptr) << bAfterLibrary;
        EXPECT_TRUE(refusal.Refused());
    }
    EXPECT_EQ(ThreadWindowCount(), nWindows);
    EXPECT_EQ(CZUVIToolBar::GetToolbarList().size(), nToolbars);
    EXPECT_LT(HeapBytesInUse(), nHeapBytes + 2 * kHeapSlackPerTry);

    Type(L"3");
    EXPECT_EQ(pPopup->GetCalculator()->GetDisplayText(), CString(L"3"));
    Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
    ::DestroyWindow(hFrame);
}

// A popup whose window cannot be made, at any stage of its creation, leaves nothing behind: no window,
// no toolbar in the library's list, no GDI object and no heap block, and the next one opens.
struct RefusedStage
{
    const char* name;
    bool afterLibrary;
    bool (*matches)(const CREATESTRUCTW& cs);
};

bool IsCalculatorPopup(const CREATESTRUCTW& cs)
{
    return (cs.style & WS_CHILD) == 0 && (cs.dwExStyle & WS_EX_TOOLWINDOW) != 0 && cs.hwndParent != nullptr &&
           DYNAMIC_DOWNCAST(CZUVIEdit, CWnd::FromHandlePermanent(::GetDlgItem(cs.hwndParent, kEditId))) != nullptr;
}

bool IsCalculatorBar(const CREATESTRUCTW& cs)
{
    return (cs.style & WS_CHILD) != 0 &&
           DYNAMIC_DOWNCAST(CZUVICalculatorPopup, CWnd::FromHandlePermanent(cs.hwndParent)) != nullptr;
}

bool IsCalculatorTooltip(const CREATESTRUCTW& cs)
{
    return !IS_INTRESOURCE(cs.lpszClass) && _wcsicmp(cs.lpszClass, TOOLTIPS_CLASSW) == 0 &&
           DYNAMIC_DOWNCAST(CZUVICalculator, CWnd::FromHandlePermanent(cs.hwndParent)) != nullptr;
}

class CalculatorRefused : public EditBrowsePopupTest, public ::testing::WithParamInterface<RefusedStage>
{
};

TEST_P(CalculatorRefused, AFailedOpenLeavesNothingBehind)
{
    CreateEdit(L"3");
    m_edit.EnableCalculatorButton();
    const auto openAndClose = [this]
    {
        Click(ButtonCentre());
        ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
        Key(VK_ESCAPE);
        ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
        PumpFor(50);
    };
    // Once opened, what is made once per process (classes, images, caches) is there.
    openAndClose();

    const int nWindows = ThreadWindowCount();
    const size_t nToolbars = CZUVIToolBar::GetToolbarList().size();
    const DWORD nGdiObjects = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    const size_t nHeapBytes = HeapBytesInUse();
    constexpr int kAttempts = 4;
    for (int i = 0; i < kAttempts; ++i)
    {
        CreationRefusal refusal(GetParam().matches, GetParam().afterLibrary);
        Click(ButtonCentre());
        PumpFor(50);
        ASSERT_TRUE(refusal.Refused());
        if (m_edit.GetCalculatorPopup() != nullptr)
        {
            // A refused tooltip leaves a working calculator without tips.
            Key(VK_ESCAPE);
            ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
        }
        EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    }
    PumpFor(50);
    EXPECT_EQ(ThreadWindowCount(), nWindows);
    EXPECT_EQ(CZUVIToolBar::GetToolbarList().size(), nToolbars);
    EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), nGdiObjects);
    // A popup with its calculator, keys and images is tens of kilobytes; a few hundred bytes a try
    // are the message queue's and the window manager's own.
    EXPECT_LT(HeapBytesInUse(), nHeapBytes + kAttempts * kHeapSlackPerTry);

    openAndClose();
}

// A frame that refuses to show popup menus, as an application may while it is busy.
class CRefusingFrame : public CZUVIFrameWnd
{
public:
    BOOL m_bRefuse = FALSE;

protected:
    BOOL OnShowPopupMenu(CZUVIPopupMenu* pMenuPopup) override
    {
        return !m_bRefuse && CZUVIFrameWnd::OnShowPopupMenu(pMenuPopup);
    }
};

// Refused once its calculator exists, the popup takes the calculator's tooltip and its place in the
// library's list of toolbars with it.
TEST_F(EditBrowsePopupTest, ACalculatorPopupRefusedByTheFrameLeavesNothingBehind)
{
    auto* pFrame = new CRefusingFrame;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 320)));
    const HWND hFrame = pFrame->GetSafeHwnd();
    BringToFront(hFrame);
    ASSERT_TRUE(m_edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"3", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                CRect(20, 20, 220, 44), pFrame, kEditId));
    m_edit.EnableCalculatorButton();
    PumpFor(50);
    Click(ButtonCentre());
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() != nullptr; }));
    Key(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([this] { return m_edit.GetCalculatorPopup() == nullptr; }));
    PumpFor(50);

    pFrame->m_bRefuse = TRUE;
    Click(ButtonCentre());
    PumpFor(50);
    const int nWindows = ThreadWindowCount();
    const size_t nToolbars = CZUVIToolBar::GetToolbarList().size();
    const DWORD nGdiObjects = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    const size_t nHeapBytes = HeapBytesInUse();
    constexpr int kAttempts = 4;
    for (int i = 0; i < kAttempts; ++i)
    {
        Click(ButtonCentre());
        PumpFor(50);
        EXPECT_EQ(m_edit.GetCalculatorPopup(), nullptr);
        EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    }
    PumpFor(50);
    EXPECT_EQ(ThreadWindowCount(), nWindows);
    EXPECT_EQ(CZUVIToolBar::GetToolbarList().size(), nToolbars);
    EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), nGdiObjects);
    EXPECT_LT(HeapBytesInUse(), nHeapBytes + kAttempts * kHeapSlackPerTry);
    m_edit.DestroyWindow();
    ::DestroyWindow(hFrame);
}

INSTANTIATE_TEST_SUITE_P(Stages, CalculatorRefused,
                         ::testing::Values(RefusedStage{"PopupEarly", false, IsCalculatorPopup},
                                           RefusedStage{"PopupLate", true, IsCalculatorPopup},
                                           RefusedStage{"BarEarly", false, IsCalculatorBar},
                                           RefusedStage{"BarLate", true, IsCalculatorBar},
                                           RefusedStage{"TooltipLate", true, IsCalculatorTooltip}),
                         [](const ::testing::TestParamInfo<RefusedStage>& info) { return info.param.name; });
}  // namespace edit_browse_popup_test

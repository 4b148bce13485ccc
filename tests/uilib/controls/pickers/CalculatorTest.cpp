// The calculator on its own in a window, driven by the real keyboard and mouse: a table of key
// sequences with their displays, errors that only "C" and "CE" leave, memory, extra named keys and
// the caller's own keys.
#include "uilib/controls/pickers/ZUVICalculator.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

using namespace editstest;

namespace calculator_test
{
// Records the caller's own commands and the value they saw.
class RecordingCalculator : public CZUVICalculator
{
public:
    std::vector<UINT> commands;
    double valueSeen = 0.0;

protected:
    void OnUserCommand(UINT uiCmd) override
    {
        commands.push_back(uiCmd);
        valueSeen = m_dblValue;
    }
};

// Characters are typed; a few stand for the pad's virtual keys: '=' Return, 'C' Escape, 'E' Delete,
// '<' Backspace, '~' F9, and 'L', 'P', 'M' for Ctrl+L, Ctrl+P and Ctrl+R.
void Enter(const wchar_t* lpszKeys)
{
    for (const wchar_t* p = lpszKeys; *p != 0; ++p)
    {
        switch (*p)
        {
        case L'=':
            Key(VK_RETURN);
            break;
        case L'C':
            Key(VK_ESCAPE);
            break;
        case L'E':
            Key(VK_DELETE);
            break;
        case L'<':
            Key(VK_BACK);
            break;
        case L'~':
            Key(VK_F9);
            break;
        case L'L':
            CtrlKey('L');
            break;
        case L'P':
            CtrlKey('P');
            break;
        case L'M':
            CtrlKey('R');
            break;
        default:
            const wchar_t sz[2] = {*p, 0};
            Type(sz);
        }
    }
}

constexpr UINT kCalculatorId = 1234;
constexpr COLORREF kGreenKeys = RGB(0, 160, 0);

// Every key's ink is green.
class GreenKeysTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(GreenKeysTheme)
public:
    COLORREF GetCalculatorButtonTextColor(BOOL, int) override { return kGreenKeys; }
};
IMPLEMENT_DYNCREATE(GreenKeysTheme, CZUVIVisualManager)

constexpr COLORREF kMarkedFace = RGB(0, 200, 0);
constexpr COLORREF kMarkedBorder = RGB(0, 200, 200);

// Fills every key face and draws control borders in colours of its own.
class MarkedFacesTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(MarkedFacesTheme)
public:
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton*, int, int) override
    {
        pDC->FillSolidRect(rect, kMarkedFace);
        return FALSE;
    }
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd*, BOOL) override
    {
        pDC->Draw3dRect(rect, kMarkedBorder, kMarkedBorder);
    }
};
IMPLEMENT_DYNCREATE(MarkedFacesTheme, CZUVIVisualManager)

// The width of what is drawn in the tint inside the rectangle (client coordinates of a window
// without a frame); 0 when nothing is.
int TintedWidth(CWnd& wnd, const CRect& rect, COLORREF clrTint)
{
    int nLeft = INT_MAX;
    int nRight = INT_MIN;
    for (int x = rect.left; x < rect.right; ++x)
        if (CountTintedPixels(wnd, CRect(x, rect.top, x + 1, rect.bottom), clrTint) > 0)
        {
            nLeft = std::min(nLeft, x);
            nRight = std::max(nRight, x);
        }
    return nLeft > nRight ? 0 : nRight - nLeft + 1;
}

class CalculatorTest : public HostedTest
{
protected:
    void TearDown() override
    {
        m_calculator.DestroyWindow();
        HostedTest::TearDown();
    }
    void CreateCalculator()
    {
        // Room for every key, so that clicks land on them.
        const CSize size = m_calculator.CalcContentSize();
        m_host.SetWindowPos(nullptr, 0, 0, size.cx + 100, size.cy + 100, SWP_NOMOVE | SWP_NOZORDER);
        ASSERT_TRUE(m_calculator.CreateControl(&m_host, CRect(CPoint(10, 10), size), kCalculatorId));
        BringToFront(m_host.GetSafeHwnd());
        m_calculator.SetFocus();
        PumpFor(50);
    }
    void ClickKey(UINT uiCommand, int nDigit = -1)
    {
        CPoint pt = m_calculator.GetKeyRect(uiCommand, nDigit).CenterPoint();
        m_calculator.ClientToScreen(&pt);
        Click(pt);
    }

    RecordingCalculator m_calculator;
};

TEST_F(CalculatorTest, KeySequencesShowTheirResults)
{
    struct Case
    {
        const wchar_t* keys;
        const wchar_t* display;
    };
    const Case cases[] = {
        {L"5-3=", L"2"},
        {L"5-3==", L"-1"},  // "=" again repeats the last operand
        {L"8/2==", L"2"},
        {L"5-3=10=", L"7"},  // a number typed after "=" is the first operand of the repeat
        {L"5-3=10==", L"4"},
        {L"8/2=~=", L"-2"},
        {L"5-3=7+1=", L"8"},  // a new operation starts afresh
        {L"5-3=+1=", L"3"},
        {L"L5-3=PCML", L"2"},  // "M+" after "=" adds the result shown (memory cleared around it)
        {L"2+3*4=", L"20"},    // operations apply in the order typed
        {L"1..5", L"1.5"},
        {L"7<", L"0"},
        {L"123<", L"12"},
        {L"0.1+0.2=", L"0.3"},
        {L"9@", L"3"},
        {L"4r", L"0.25"},
        {L"50+10%", L"5"},
        {L"6~", L"-6"},
        {L"6P"
         L"C"
         L"M",
         L"6"},               // memory survives "C"
        {L"12+5E4=", L"16"},  // "CE" drops only the entry
        {L"7/0=", L"Error"},
        {L"7/0=9+", L"Error"},  // only "C" and "CE" leave the error
        {L"7/0=C4", L"4"},
        {L"7/0=E4", L"4"},
        {L"1~@", L"Error"},
        {L"0r", L"Error"},
        // 10^22 squared and multiplied on until it overflows: infinity is an error, not a number.
        {L"10000000000000000000000*===============", L"Error"},
    };
    CreateCalculator();
    for (const Case& c : cases)
    {
        Enter(L"C");
        Enter(c.keys);
        EXPECT_EQ(m_calculator.GetDisplayText(), CString(c.display)) << CString(c.keys).GetString();
    }
}

TEST_F(CalculatorTest, LargeValuesUseTheExponentFormAndMemoryShowsItsMark)
{
    CreateCalculator();
    Enter(L"100000000000000000000000=");
    EXPECT_DOUBLE_EQ(m_calculator.GetValue(), 1e23);
    EXPECT_NE(m_calculator.GetDisplayText().Find(L"e+"), -1) << m_calculator.GetDisplayText().GetString();
    EXPECT_FALSE(m_calculator.IsMemoryShown());
    Enter(L"P");
    EXPECT_TRUE(m_calculator.IsMemoryShown());
    Enter(L"L");
    EXPECT_FALSE(m_calculator.IsMemoryShown());
    EXPECT_FALSE(m_calculator.IsError());
}

TEST_F(CalculatorTest, NamedAndOwnKeysAreClickedAndTyped)
{
    CList<UINT, UINT> extended;
    for (UINT id : {CZUVICalculator::CommandLn, CZUVICalculator::CommandSquare, CZUVICalculator::CommandPi})
        extended.AddTail(id);
    CStringList own;
    own.AddTail(L"Ta&x");
    m_calculator.SetExtendedCommands(extended);
    m_calculator.SetAdditionalCommands(own);
    CreateCalculator();
    EXPECT_EQ(m_calculator.GetRows(), 6);
    EXPECT_EQ(CZUVICalculator::GetCommandByName(L"ln"), UINT(CZUVICalculator::CommandLn));

    ClickKey(CZUVICalculator::CommandDigit, 3);
    ClickKey(CZUVICalculator::CommandSquare);
    EXPECT_EQ(m_calculator.GetDisplayText(), CString(L"9"));
    ClickKey(CZUVICalculator::CommandPi);
    EXPECT_EQ(m_calculator.GetDisplayText(), CString(L"3.1415926535897931"));

    for (const wchar_t* keys : {L"0", L"1~"})
    {
        Enter(L"C");
        Enter(keys);
        ClickKey(CZUVICalculator::CommandLn);
        EXPECT_EQ(m_calculator.GetDisplayText(), CString(L"Error")) << keys;
    }

    // The pending sum is worked out before the caller's command sees the value.
    Enter(L"C2+3X");
    ASSERT_EQ(m_calculator.commands.size(), 1u);
    EXPECT_EQ(m_calculator.commands.front(), UINT(CZUVICalculator::CommandFirstUser));
    EXPECT_DOUBLE_EQ(m_calculator.valueSeen, 5.0);
    EXPECT_EQ(m_calculator.GetDisplayText(), CString(L"5"));
}

// A calculator read back from its record builds its keys again and lays them out where they were: a
// click on one still presses it.
TEST_F(CalculatorTest, ALoadedCalculatorHasItsKeysLaidOutAgain)
{
    CreateCalculator();
    const int nKeys = m_calculator.GetButtonCount();
    const CRect rectSeven = m_calculator.GetKeyRect(CZUVICalculator::CommandDigit, 7);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        m_calculator.Serialize(ar);
    }
    m_calculator.RemoveAllButtons();
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        m_calculator.Serialize(ar);
    }
    EXPECT_EQ(m_calculator.GetButtonCount(), nKeys);
    EXPECT_EQ(m_calculator.GetKeyRect(CZUVICalculator::CommandDigit, 7), rectSeven);
    ClickKey(CZUVICalculator::CommandDigit, 7);
    EXPECT_EQ(m_calculator.GetDisplayText(), CString(L"7"));
}

// The keys show their pictures in the theme's colours for digits and operations; a theme change
// recolours the pictures.
TEST_F(CalculatorTest, KeysShowPicturesInTheThemesColoursAndFollowAThemeChange)
{
    CreateCalculator();
    ASSERT_TRUE(m_calculator.HasKeyImages());
    m_calculator.UpdateWindow();
    const CRect rectSeven = m_calculator.GetKeyRect(CZUVICalculator::CommandDigit, 7);
    const CRect rectSqrt = m_calculator.GetKeyRect(CZUVICalculator::CommandSqrt);
    EXPECT_GT(CountTintedPixels(m_calculator, rectSeven, RGB(0, 0, 255)), 0);
    EXPECT_EQ(CountTintedPixels(m_calculator, rectSeven, RGB(255, 0, 0)), 0);
    // The root key shows its sign, not its much wider name.
    CClientDC dc(&m_calculator);
    CZUVIObjectSelector font(dc, ZUVIGlobalData.regularFont.GetSafeHandle());
    const int nSqrtWidth = TintedWidth(m_calculator, rectSqrt, RGB(255, 0, 0));
    EXPECT_GT(nSqrtWidth, 0);
    EXPECT_LT(nSqrtWidth, dc.GetTextExtent(L"Sqrt").cx * 2 / 3);

    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(GreenKeysTheme));
    m_calculator.SendMessage(RUVO_CHANGEVISUALMANAGER);
    m_calculator.UpdateWindow();
    EXPECT_GT(CountTintedPixels(m_calculator, rectSeven, kGreenKeys), 0);
    EXPECT_EQ(CountTintedPixels(m_calculator, rectSeven, RGB(0, 0, 255)), 0);
    EXPECT_GT(CountTintedPixels(m_calculator, rectSqrt, kGreenKeys), 0);
    CZUVIVisualManager::SetDefaultManager(nullptr);
}

// A calculator in a dialog that has not switched to the themed look keeps the base theme's keys;
// switching the look over gives it the current theme's. The border is the theme's control border.
TEST_F(CalculatorTest, AnUnthemedDialogCalculatorDrawsAsTheBaseThemeAndTheBorderIsTheThemes)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(MarkedFacesTheme));
    CreateCalculator();
    const CRect rectSeven = m_calculator.GetKeyRect(CZUVICalculator::CommandDigit, 7);
    const int nFace = rectSeven.Width() * rectSeven.Height();
    auto repaint = [this]
    { m_calculator.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN); };
    repaint();
    EXPECT_GT(CountTintedPixels(m_calculator, rectSeven, kMarkedFace), nFace / 2);
    EXPECT_NE(ClientPixel(m_calculator, CPoint(0, 0)), kMarkedBorder);

    m_calculator.SetInDialog(TRUE);
    m_calculator.SendMessage(RUVO_ONSETCONTROLVMMODE, FALSE);
    repaint();
    EXPECT_EQ(CountTintedPixels(m_calculator, rectSeven, kMarkedFace), 0);
    EXPECT_GT(CountTintedPixels(m_calculator, rectSeven, RGB(0, 0, 255)), 0);

    m_calculator.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    m_calculator.EnableBorder();
    repaint();
    EXPECT_GT(CountTintedPixels(m_calculator, rectSeven, kMarkedFace), nFace / 2);
    CRect rectClient;
    m_calculator.GetClientRect(rectClient);
    EXPECT_EQ(ClientPixel(m_calculator, CPoint(0, 0)), kMarkedBorder);
    EXPECT_EQ(ClientPixel(m_calculator, CPoint(rectClient.right - 1, rectClient.bottom / 2)), kMarkedBorder);
    CZUVIVisualManager::SetDefaultManager(nullptr);
}

// The key under the pointer lights up and the status bar shows the calculator's command; leaving
// a calculator without the focus puts both back.
TEST_F(CalculatorTest, TheKeyUnderThePointerLightsUpAndTheStatusTextFollows)
{
    CreateCalculator();
    m_host.SetFocus();
    m_calculator.UpdateWindow();
    const CRect rectKey = m_calculator.GetKeyRect(CZUVICalculator::CommandDigit, 5);
    const CPoint ptFace(rectKey.left + 2, rectKey.top + 2);
    const COLORREF clrCold = ClientPixel(m_calculator, ptFace);
    m_host.statusMessages.clear();

    CPoint ptKey = rectKey.CenterPoint();
    m_calculator.ClientToScreen(&ptKey);
    MoveMouse(ptKey);
    ASSERT_TRUE(PumpUntil([this] { return !m_host.statusMessages.empty(); }));
    EXPECT_EQ(m_host.statusMessages.back(), WPARAM(kCalculatorId));
    m_calculator.UpdateWindow();
    EXPECT_NE(ClientPixel(m_calculator, ptFace), clrCold);

    CRect rectCalculator;
    m_calculator.GetWindowRect(rectCalculator);
    MoveMouse(CPoint(rectCalculator.right + 40, rectCalculator.top + 5));
    ASSERT_TRUE(PumpUntil([this] { return m_host.statusMessages.back() == AFX_IDS_IDLEMESSAGE; }));
    m_calculator.UpdateWindow();
    EXPECT_EQ(ClientPixel(m_calculator, ptFace), clrCold);
}

// Outside a popup the bar's own leaving rule holds: a calculator that has the focus keeps its key
// lit for the keyboard when the mouse leaves.
TEST_F(CalculatorTest, AFocusedCalculatorKeepsItsKeyLitWhenTheMouseLeaves)
{
    CreateCalculator();
    m_calculator.SetFocus();
    m_calculator.UpdateWindow();
    const CRect rectKey = m_calculator.GetKeyRect(CZUVICalculator::CommandDigit, 5);
    const CPoint ptFace(rectKey.left + 2, rectKey.top + 2);
    const COLORREF clrCold = ClientPixel(m_calculator, ptFace);
    CPoint ptKey = rectKey.CenterPoint();
    m_calculator.ClientToScreen(&ptKey);
    MoveMouse(ptKey);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            m_calculator.UpdateWindow();
            return ClientPixel(m_calculator, ptFace) != clrCold;
        }));
    CRect rectCalculator;
    m_calculator.GetWindowRect(rectCalculator);
    MoveMouse(CPoint(rectCalculator.right + 40, rectCalculator.top + 5));
    PumpFor(300);
    m_calculator.UpdateWindow();
    EXPECT_NE(ClientPixel(m_calculator, ptFace), clrCold);
}

TEST(CalculatorPowInt, RaisesByRepeatedSquaring)
{
    EXPECT_DOUBLE_EQ(PowInt(10.0, 22), 1e22);
    EXPECT_DOUBLE_EQ(PowInt(2.0, -3), 0.125);
    EXPECT_DOUBLE_EQ(PowInt(-3.0, 3), -27.0);
    EXPECT_DOUBLE_EQ(PowInt(5.0, 0), 1.0);
}
}  // namespace calculator_test

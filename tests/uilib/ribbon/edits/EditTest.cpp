// The ribbon edit: its box width and height, and a real rich-edit window in a ribbon panel that takes
// typing, Enter, Escape, spin clicks and the search box's clear button.

#include "tests/uilib/ribbon/RibbonElementHost.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/ribbon/buttons/ZUVIClearButton.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/ribbon/edits/ZUVIRibbonSpinButtonCtrl.h"

namespace edit_test
{
constexpr UINT kCmdEdit = 0x8601;
constexpr UINT kCmdSpin = 0x8602;
constexpr UINT kCmdSearch = 0x8603;

// Sets the library's UI scale for one test.
class ScopedUiScale
{
public:
    // The old scale and the old switch are saved in the initializer list, before the body
    // overwrites them. Both are needed: the switch is turned on so that the scale takes effect
    // whatever the process started with.
    explicit ScopedUiScale(double dScale) : m_dOld(ZUVIGlobalData.dpiScale), m_nOld(ZUVIGlobalData.dpiScalingEnabled)
    {
        ZUVIGlobalData.dpiScale = dScale;
        ZUVIGlobalData.dpiScalingEnabled = 1;
    }
    // Runs on each way out of the scope, a failed ASSERT included, so a scale of 1.5 cannot leak
    // into later tests that expect unscaled sizes.
    ~ScopedUiScale()
    {
        ZUVIGlobalData.dpiScale = m_dOld;
        ZUVIGlobalData.dpiScalingEnabled = m_nOld;
    }

private:
    double m_dOld;
    int m_nOld;
};

// Reads the text from the window itself, so that a test can compare it with what the element
// reports through GetEditText.
CString WindowText(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return text;
}

// Sends real key strokes to whatever window has the focus, so the edit must be focused first.
// VkKeyScan gives the key in the low byte and the shift state in the high byte; the mask keeps the
// key only, so the texts here are lower-case letters and digits. The pump at the end lets the
// strokes arrive before the caller looks at the result.
void TypeText(const CString& text)
{
    std::vector<WORD> keys;
    for (int i = 0; i < text.GetLength(); i++)
        keys.push_back(WORD(::VkKeyScan(text[i]) & 0xFF));
    SendKeys(keys);
    PumpFor(100);
}
}  // namespace edit_test

using namespace edit_test;

// Each case builds an edit of width 100. A scale of 1.5 gives 150 unless the width is fixed; a cap
// of 60 cuts 100 to 60; caps of 0 and -1 both mean no cap.
TEST(RibbonEditSize, BoxWidthScalesUnlessFixedAndIsCapped)
{
    const struct
    {
        double dScale;
        BOOL bFixed;
        int nMaxWidth;
        int nExpected;
    } cases[] = {
        {1.5, FALSE, -1, 150}, {1.5, TRUE, -1, 100}, {1.0, FALSE, 60, 60}, {1.0, FALSE, 0, 100}, {1.0, FALSE, -1, 100},
    };
    for (const auto& c : cases)
    {
        // Declared before the edit, so the scale is in force while the edit is built and measured
        // and is put back after the edit is gone, at the end of each round.
        ScopedUiScale scale(c.dScale);
        CZUVIRibbonEdit edit(kCmdEdit, 100);
        edit.SetFixedWidth(c.bFixed);
        edit.SetMaxWidth(c.nMaxWidth);
        EXPECT_EQ(c.nExpected, edit.GetBoxWidth()) << c.dScale << " fixed " << c.bFixed << " cap " << c.nMaxWidth;
    }
}

TEST(RibbonEditSize, HeightFollowsTheEvenTextHeightAndTheMargins)
{
    CClientDC dc(nullptr);
    CFont font;
    font.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    CFont* pOld = dc.SelectObject(&font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    // An odd text height is rounded up to even: 13 becomes 14, while 14 stays 14. With 14 the
    // expected height below is 14 + 6 - 1 = 19.
    const int nTextHeight = tm.tmHeight + tm.tmHeight % 2;

    CZUVIRibbonEdit edit(kCmdEdit, 100);
    const CSize size = edit.GetIntermediateSize(&dc);
    EXPECT_EQ(100, size.cx) << "no label, no image";
    EXPECT_EQ(nTextHeight + 2 * 3 - 1, size.cy) << "outside a category the vertical margin stays 3";

    CZUVIRibbonEdit labelled(kCmdEdit, 100, L"Name");
    // A label adds its text width and 2 pixels on each side, measured with the font that is
    // selected in the DC at this moment.
    const int nLabel = dc.GetTextExtent(L"Name").cx + 2 * 2;
    EXPECT_EQ(100 + nLabel, labelled.GetIntermediateSize(&dc).cx);
    EXPECT_EQ(100, labelled.GetCompactSize(&dc).cx) << "the compact form shows the box only";
    labelled.SetQATCopy(TRUE);
    EXPECT_EQ(100, labelled.GetIntermediateSize(&dc).cx) << "a QAT copy shows no label";
    // The font is destroyed before the DC because it was declared after it, and GDI does not
    // delete a font that is still selected, so the old one goes back first.
    dc.SelectObject(pOld);
}

TEST(RibbonEditOnList, TextBoxShowsAnIBeamAndLeavesTheContextAsItFoundIt)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(160, 24, 1, 32, nullptr);
    CZUVIObjectSelector selectBitmap(dc, &bitmap);
    // The bitmap was created without initial bits, so it is painted white to make the black pixel
    // tested below a result of the drawing.
    dc.FillSolidRect(0, 0, 160, 24, RGB(255, 255, 255));
    CZUVIRibbonEdit edit(kCmdEdit, 100, L"Name");
    // Disabled on purpose: OnDrawOnList draws the edit as enabled, and the test checks afterwards
    // that it restored the flag.
    edit.SetDisabled(TRUE);
    const CRect rect(0, 0, 160, 24);
    {
        // The inner block ends the life of the checker right after the draw, before the test
        // itself reads pixels from the DC.
        DcStateCheckAtEnd check(dc.GetSafeHdc());
        edit.OnDrawOnList(&dc, L"Name", 4, rect, FALSE, FALSE);
    }
    // The I-beam's stem runs down the middle of the box at the right end, twice the row high wide.
    const int x = rect.right - rect.Height();
    // With a rectangle of 160 by 24 the box covers x from 112 to 160, so the stem is looked for at
    // x = 136, y = 12.
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(x, rect.CenterPoint().y));
    EXPECT_TRUE(edit.IsDisabled()) << "drawn as enabled, the state comes back";
    // This is the second draw, so objects that the first one may have created once and kept do not
    // count as left behind.
    EXPECT_EQ(0, GdiObjectsLeftBehind([&] { edit.OnDrawOnList(&dc, L"Name", 4, rect, FALSE, FALSE); }));
}

// ---- on a bar, with real input ----

class RibbonEditOnBar : public ribbonelementhost::ElementHostTest
{
protected:
    // The edits are configured before they join the panel, and the panel exists before they are
    // placed. The spin edit starts at 9 in a range of 1 to 10, one step below the top, so a single
    // click reaches the limit.
    void SetUp() override
    {
        ElementHostTest::SetUp();
        Handle({kCmdEdit, kCmdSpin, kCmdSearch});
        m_pEdit = new CZUVIRibbonEdit(kCmdEdit, 80, L"Name");
        m_pSpin = new CZUVIRibbonEdit(kCmdSpin, 50);
        m_pSpin->EnableSpinButtons(1, 10);
        m_pSpin->SetEditText(L"9");
        m_pSearch = new CZUVIRibbonEdit(kCmdSearch, 90);
        m_pSearch->EnableSearchMode(TRUE, L"Search");
        m_pPanel = m_host.AddCategory(L"Home", 0, 0)->AddPanel(L"Edits");
        int y = 10;
        for (CZUVIRibbonEdit* pEdit : {m_pEdit, m_pSpin, m_pSearch})
        {
            m_pPanel->Add(pEdit);
            // Each edit goes 8 pixels below the bottom of the one before, so the boxes do not
            // overlap and a click hits just one of them.
            y = m_host.Place(*pEdit, CPoint(10, y), ribbonelementhost::Mode::Intermediate).bottom + 8;
        }
        // Takes the text at the moment the command arrives, which shows whether the box already
        // held the new value when the command ran.
        m_frame.onCommand = [this](UINT nID)
        {
            if (nID == kCmdSpin)
                m_values.push_back(m_pSpin->GetEditText());
        };
        PumpFor(50);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the edit
        // window without checking it again.
        ASSERT_NE(nullptr, m_pEdit->GetEditCtrl());
        ASSERT_NE(nullptr, m_pEdit->GetEditCtrl()->GetSafeHwnd());
    }

    // Focuses the box with a real click, so the frame has to be in front. The outcome of the wait
    // is not passed on; a test that depends on it asks IsEditFocused itself.
    void FocusEdit(CZUVIRibbonEdit& edit)
    {
        BringToFront(m_frame.GetSafeHwnd());
        ClickWindow(edit.GetEditCtrl()->GetSafeHwnd());
        PumpUntil([&] { return edit.IsEditFocused(); });
    }

    int Commands(UINT nID) const { return int(std::count(m_frame.commands.begin(), m_frame.commands.end(), nID)); }

    // Plain pointers for access only: the fixture creates the edits and hands them to the panel,
    // and deletes none of them.
    CZUVIRibbonPanel* m_pPanel = nullptr;
    CZUVIRibbonEdit* m_pEdit = nullptr;
    CZUVIRibbonEdit* m_pSpin = nullptr;
    CZUVIRibbonEdit* m_pSearch = nullptr;
    // The spin edit's text each time its command reached the frame.
    std::vector<CString> m_values;
};

TEST_F(RibbonEditOnBar, EditWindowIsARichEditOverTheBox)
{
    CZUVIRibbonEditCtrl* pCtrl = m_pEdit->GetEditCtrl();
    TCHAR szClass[64] = {};
    ::GetClassName(pCtrl->GetSafeHwnd(), szClass, 64);
    EXPECT_STREQ(L"RichEdit20W", szClass);
    EXPECT_TRUE(pCtrl->IsWindowVisible());
    CRect rectWnd;
    pCtrl->GetWindowRect(rectWnd);
    // GetWindowRect answers in screen coordinates while the element's rectangle is in those of the
    // bar, so one has to be converted before they are compared.
    m_host.ScreenToClient(rectWnd);
    EXPECT_TRUE(CRect().IntersectRect(rectWnd, m_pEdit->GetRect()));
    EXPECT_LE(m_pEdit->GetRect().right - 80, rectWnd.left) << "the box stands right of the label";
}

TEST_F(RibbonEditOnBar, TypedTextAndEnterReachTheFrameOnce)
{
    FocusEdit(*m_pEdit);
    ASSERT_TRUE(m_pEdit->IsEditFocused());
    TypeText(L"42");
    SendKeys({VK_RETURN});
    // Long enough for the focus change after Enter to be handled too, so a second command caused
    // by it would show up in the count.
    PumpFor(150);
    EXPECT_EQ(CString(L"42"), m_pEdit->GetEditText());
    EXPECT_EQ(1, Commands(kCmdEdit)) << "Enter runs it; the focus loss that follows does not";
    EXPECT_FALSE(m_pEdit->IsEditFocused()) << "Enter hands the focus to the frame";
}

TEST_F(RibbonEditOnBar, EscapePutsBackTheTextOfWhenTheFocusCame)
{
    m_pEdit->SetEditText(L"old");
    FocusEdit(*m_pEdit);
    TypeText(L"new");
    // The text is "new" and not a mix with "old", so typing after the focus has come replaces the
    // whole text.
    EXPECT_EQ(CString(L"new"), m_pEdit->GetEditText());
    SendKeys({VK_ESCAPE});
    PumpFor(150);
    EXPECT_EQ(CString(L"old"), m_pEdit->GetEditText());
    // The element's text and the window's text are checked one by one, since Escape has to put
    // back both.
    EXPECT_EQ(CString(L"old"), WindowText(m_pEdit->GetEditCtrl()));
}

TEST_F(RibbonEditOnBar, SpinClicksStepWithinTheRangeAndRunTheCommandEachTime)
{
    CZUVIRibbonSpinButtonCtrl* pSpin = m_pSpin->GetSpinCtrl();
    ASSERT_NE(nullptr, pSpin);
    CRect rect;
    pSpin->GetWindowRect(rect);
    // A quarter of the height from the top lies well inside the upper button: in a control 20 high
    // that is 5 pixels down, away from the border between the two halves.
    const CPoint up(rect.CenterPoint().x, rect.top + rect.Height() / 4);
    BringToFront(m_frame.GetSafeHwnd());
    ClickAt(up);
    PumpUntil([&] { return !m_values.empty(); });
    EXPECT_EQ(CString(L"10"), m_pSpin->GetEditText());
    ASSERT_FALSE(m_values.empty());
    EXPECT_EQ(CString(L"10"), m_values.back()) << "the command runs with the new value in the box";

    // Waits longer than the double-click time, so that the next click at the same point counts as
    // a new single click.
    PumpFor(::GetDoubleClickTime() + 100);
    ClickAt(up);
    PumpFor(200);
    EXPECT_EQ(CString(L"10"), m_pSpin->GetEditText()) << "the top of the range holds";

    // Counted after the click at the limit, so the check below demands a command from the downward
    // click whatever the held one did.
    const size_t nBefore = m_values.size();
    const CPoint down(rect.CenterPoint().x, rect.bottom - rect.Height() / 4);
    ClickAt(down);
    PumpFor(200);
    EXPECT_EQ(CString(L"9"), m_pSpin->GetEditText());
    ASSERT_GT(m_values.size(), nBefore);
    EXPECT_EQ(CString(L"9"), m_values.back());
}

TEST_F(RibbonEditOnBar, TypedValueIsCommittedBeforeTheSpinChangesIt)
{
    FocusEdit(*m_pSpin);
    // Two strokes empty the box whether the single 9 is selected or the caret stands behind it; a
    // stroke too many finds nothing to delete.
    SendKeys({VK_BACK, VK_BACK});
    TypeText(L"3");
    CRect rect;
    m_pSpin->GetSpinCtrl()->GetWindowRect(rect);
    ClickAt(CPoint(rect.CenterPoint().x, rect.top + rect.Height() / 4));
    PumpFor(200);
    // 3 plus one step is 4. Had the spin stepped from the 9 that was there before the typing, the
    // box would show 10.
    EXPECT_EQ(CString(L"4"), m_pSpin->GetEditText());
    ASSERT_GE(m_values.size(), 2u);
    EXPECT_EQ(CString(L"3"), m_values.front()) << "the typed value went first";
    EXPECT_EQ(CString(L"4"), m_values.back());
}

TEST_F(RibbonEditOnBar, ClearButtonShowsWithTextAndEmptiesTheBox)
{
    CZUVIClearButton* pClear = m_pSearch->GetClearButton();
    ASSERT_NE(nullptr, pClear);
    EXPECT_FALSE(pClear->IsWindowVisible()) << "an empty search box shows its magnifier instead";
    FocusEdit(*m_pSearch);
    TypeText(L"x");
    // No wait is needed here because TypeText has already pumped the messages that show the
    // button.
    EXPECT_TRUE(pClear->IsWindowVisible());

    ClickWindow(pClear->GetSafeHwnd());
    PumpFor(150);
    EXPECT_TRUE(m_pSearch->GetEditText().IsEmpty());
    EXPECT_FALSE(pClear->IsWindowVisible());
    EXPECT_EQ(m_pSearch->GetEditCtrl()->GetSafeHwnd(), ::GetFocus()) << "the focus stays in the box";
}

TEST_F(RibbonEditOnBar, EditsOfOneCommandShowOneText)
{
    auto* pTwin = new CZUVIRibbonEdit(kCmdEdit, 60);
    m_pPanel->Add(pTwin);
    // The fixture's edits are placed on the bar, the twin is not, so the test gives it its bar by
    // hand. The bar is what the two edits have in common besides the command.
    pTwin->SetParentRibbonBar(&m_host);
    m_pEdit->SetEditText(L"shared");
    EXPECT_EQ(CString(L"shared"), pTwin->GetEditText());
    // The other direction: the twin changes, and both the first edit and its live window have to
    // follow.
    pTwin->SetEditText(L"back");
    EXPECT_EQ(CString(L"back"), m_pEdit->GetEditText());
    EXPECT_EQ(CString(L"back"), WindowText(m_pEdit->GetEditCtrl()));
}

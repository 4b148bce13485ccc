// Ribbon check boxes and radio buttons: the marks they ask the theme for in each state, their size,
// copies, accessibility, and a real click in a ribbon bar.

#include "tests/uilib/ribbon/RibbonElementHost.h"
#include "tests/uilib/controls/DialogTestSupport.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/buttons/ZUVIRibbonCheckBox.h"
#include "uilib/ribbon/buttons/ZUVIRibbonRadioButton.h"

#include <gtest/gtest.h>

namespace check_box_test
{

// Checks ribbon check boxes and radio buttons without looking at pixels: a recording theme
// replaces the default one and stores each request for a mark instead of painting it. The first
// fixture installs that theme, draws elements into a memory bitmap and compares the recorded kind,
// rectangle and flags. The records sit in one static list shared by the tests, so it is emptied in
// SetUp and again before each DrawMark. The second fixture puts a check box into a real host
// window and follows a click through to the frame's command list.
constexpr UINT kCmdRuler = 0x8501;

// Records the marks the elements ask for.
class MarkRecordingTheme : public CZUVIVisualManager
{
    // The manager is given a runtime class, not an object, so the theme must be creatable from its
    // class.
    DECLARE_DYNCREATE(MarkRecordingTheme)
public:
    struct Mark
    {
        CString kind;
        CRect rect;
        // No case expects -1, so a mark that was not recorded cannot pass for state 0, 1 or 2.
        int nState = -1;
        BOOL bHot = FALSE;
        BOOL bPressed = FALSE;
        BOOL bEnabled = FALSE;
    };
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override
    {
        s_marks.push_back({L"check", rect, nState, bHighlighted, bPressed, bEnabled});
    }
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override
    {
        // The on flag goes into nState as 0 or 1, which lets one expected value serve check boxes,
        // radio buttons and switches.
        s_marks.push_back({L"radio", rect, bOn, bHighlighted, bPressed, bEnabled});
    }
    void OnDrawSwitch(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bEnabled) override
    {
        // A switch request carries no pressed flag. FALSE fills the field, and the state test
        // skips that comparison for switches.
        s_marks.push_back({L"switch", rect, bOn, bHighlighted, FALSE, bEnabled});
    }
    // Static because the tests hold no pointer to the theme object that is made from the runtime
    // class. The list outlives a test, so it has to be cleared between them.
    static inline std::vector<Mark> s_marks;
};
IMPLEMENT_DYNCREATE(MarkRecordingTheme, CZUVIVisualManager)

class CheckBoxElement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(MarkRecordingTheme));
        MarkRecordingTheme::s_marks.clear();
        // The DC comes from GetDC, so TearDown must detach it and hand it to ReleaseDC; left
        // attached, it would be deleted by the CDC destructor instead.
        m_screen.Attach(::GetDC(nullptr));
        ASSERT_TRUE(m_dc.CreateCompatibleDC(&m_screen));
        // The bitmap is made to match the screen DC. A new memory DC holds a one-by-one monochrome
        // bitmap, and a bitmap compatible with it would be monochrome too.
        ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(&m_screen, 300, 60));
        m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
    }
    void TearDown() override
    {
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back in
        // before the members are destroyed.
        m_dc.SelectObject(m_pOldBitmap);
        ::ReleaseDC(nullptr, m_screen.Detach());
        // Takes the recording theme out again, so that later tests do not go on drawing with it.
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }
    // Draws the element in a fixed rectangle and answers the one mark it asked for.
    MarkRecordingTheme::Mark DrawMark(CZUVIRibbonCheckBox& box)
    {
        MarkRecordingTheme::s_marks.clear();
        box.SetRect(CRect(10, 10, 210, 40));
        box.OnDraw(&m_dc);
        EXPECT_EQ(1u, MarkRecordingTheme::s_marks.size());
        // EXPECT_EQ does not leave the function, so an empty list still gets here and back() must
        // not be called on it. The blank mark then fails the caller's comparisons through its
        // state of -1.
        return MarkRecordingTheme::s_marks.empty() ? MarkRecordingTheme::Mark{} : MarkRecordingTheme::s_marks.back();
    }

    CDC m_screen;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
};

TEST_F(CheckBoxElement, MarksFollowCheckPressAndHotStates)
{
    // The fields from name to bFocused describe the element; those from kind on are the mark
    // expected from it. bHot2 and bPressed2 are the flags the theme should receive, which differ
    // from the input when, for example, focus alone gives a hot look.
    struct Case
    {
        const char* name;
        int nStyle;
        BOOL bRadio;
        int nCheck;
        BOOL bPressed, bHot, bDisabled, bFocused;
        const wchar_t* kind;
        int nState;
        BOOL bHot2, bPressed2, bEnabled;
    };
    // A press shows the coming state only with the mouse over the element: pressed and hot turns
    // check 0 into state 1, pressed alone leaves 0. A disabled element gets no hot look even with
    // the focus. A switch has just on and off, so check 2 becomes 1.
    const Case cases[] = {
        {"unchecked", 0, FALSE, 0, FALSE, FALSE, FALSE, FALSE, L"check", 0, FALSE, FALSE, TRUE},
        {"checked", 0, FALSE, 1, FALSE, FALSE, FALSE, FALSE, L"check", 1, FALSE, FALSE, TRUE},
        {"indeterminate", 0, FALSE, 2, FALSE, FALSE, FALSE, FALSE, L"check", 2, FALSE, FALSE, TRUE},
        {"pressed under the mouse shows checked", 0, FALSE, 0, TRUE, TRUE, FALSE, FALSE, L"check", 1, TRUE, TRUE, TRUE},
        {"pressed away from the mouse stays unchecked", 0, FALSE, 0, TRUE, FALSE, FALSE, FALSE, L"check", 0, FALSE,
         FALSE, TRUE},
        {"disabled focused gets no hot look", 0, FALSE, 0, FALSE, FALSE, TRUE, TRUE, L"check", 0, FALSE, FALSE, FALSE},
        {"focused counts as hot", 0, FALSE, 0, FALSE, FALSE, FALSE, TRUE, L"check", 0, TRUE, FALSE, TRUE},
        {"indeterminate switch is on", 1, FALSE, 2, FALSE, FALSE, FALSE, FALSE, L"switch", 1, FALSE, FALSE, TRUE},
        {"radio checked", 0, TRUE, 1, FALSE, FALSE, FALSE, FALSE, L"radio", 1, FALSE, FALSE, TRUE},
        {"radio pressed under the mouse", 0, TRUE, 0, TRUE, TRUE, FALSE, FALSE, L"radio", 1, TRUE, TRUE, TRUE},
        {"radio of another style still draws a radio", 2, TRUE, 0, FALSE, FALSE, FALSE, FALSE, L"radio", 0, FALSE,
         FALSE, TRUE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CZUVIRibbonRadioButton radio(kCmdRuler, L"Ruler");
        CZUVIRibbonCheckBox check(kCmdRuler, L"Ruler", c.nStyle);
        // Both elements are built for each case and the reference picks one, so the steps below
        // are the same for both kinds.
        CZUVIRibbonCheckBox& box = c.bRadio ? static_cast<CZUVIRibbonCheckBox&>(radio) : check;
        if (c.bRadio && c.nStyle != 0)
        {
            // The radio button is constructed without a style, so another style reaches it by
            // copying from a check box that has it.
            CZUVIRibbonCheckBox styled(kCmdRuler, L"Ruler", c.nStyle);
            radio.CopyFrom(styled);
        }
        box.SetChecked(c.nCheck);
        box.SetPressed(c.bPressed);
        box.SetHighlighted(c.bHot);
        box.SetDisabled(c.bDisabled);
        box.SetFocused(c.bFocused);
        const MarkRecordingTheme::Mark mark = DrawMark(box);
        EXPECT_EQ(CString(c.kind), mark.kind);
        EXPECT_EQ(c.nState, mark.nState);
        EXPECT_EQ(c.bHot2, mark.bHot);
        if (mark.kind != L"switch")
        {
            EXPECT_EQ(c.bPressed2, mark.bPressed);
        }
        EXPECT_EQ(c.bEnabled, mark.bEnabled);
    }
}

TEST_F(CheckBoxElement, OtherStylesAndEmptyRectanglesDrawNoMark)
{
    // Style 2 is neither the box of style 0 nor the switch of style 1, so a check box draws no
    // mark, although a radio button with that style still does. DrawMark is not used here because
    // it expects exactly one mark.
    CZUVIRibbonCheckBox textOnly(kCmdRuler, L"Ruler", 2);
    textOnly.SetRect(CRect(10, 10, 210, 40));
    textOnly.OnDraw(&m_dc);
    EXPECT_TRUE(MarkRecordingTheme::s_marks.empty());

    // No rectangle is set, so the element is drawn while its rectangle is still empty.
    CZUVIRibbonCheckBox hidden(kCmdRuler, L"Ruler");
    hidden.OnDraw(&m_dc);
    EXPECT_TRUE(MarkRecordingTheme::s_marks.empty());
}

TEST_F(CheckBoxElement, MarkStandsAtTheChosenSideCentredVertically)
{
    const CSize sizeMark = CZUVIVisualManager::GetCurrentManager()->GetCheckRadioDefaultSize();
    CZUVIRibbonCheckBox left(kCmdRuler, L"Ruler");
    const CRect rectLeft = DrawMark(left).rect;
    // The element starts at x 10, and the mark stands 2 plus 1 pixels inside it, at 13.
    EXPECT_EQ(10 + 2 + 1, rectLeft.left);
    EXPECT_EQ(sizeMark, rectLeft.Size());
    // The element runs from y 10 to 40, so its middle is 25. A mark 13 high would start at 25 - 6
    // = 19.
    EXPECT_EQ(25 - sizeMark.cy / 2, rectLeft.top);

    CZUVIRibbonCheckBox right(kCmdRuler, L"Ruler", 0, FALSE);
    const CRect rectRight = DrawMark(right).rect;
    // With the box on the right the same inset counts from the other edge: 210 - 3 = 207.
    EXPECT_EQ(210 - 2 - 1, rectRight.right);
    EXPECT_EQ(sizeMark, rectRight.Size());
}

TEST_F(CheckBoxElement, SizeIgnoresMarginsAndAddsTheExtraSize)
{
    CZUVIRibbonCheckBox box(kCmdRuler, L"Show the ruler");
    // The text is measured before a size is asked for, because the size is built from it.
    box.OnCalcTextSize(&m_dc);
    const CSize sizeMark = CZUVIVisualManager::GetCurrentManager()->GetCheckRadioDefaultSize();
    const CSize sizeText = m_dc.GetTextExtent(L"Show the ruler");
    const CSize size = box.GetIntermediateSize(&m_dc);
    // Mark and text stand side by side, so their widths add up, while the height follows the
    // taller one. A mark of 13 by 13 with a text of 80 by 16 gives 105 by 22.
    EXPECT_EQ(sizeMark.cx + sizeText.cx + 12, size.cx);
    EXPECT_EQ(std::max(sizeMark.cy, sizeText.cy) + 6, size.cy);

    box.SetMargins(CSize(20, 20));
    EXPECT_EQ(size, box.GetIntermediateSize(&m_dc)) << "the margins are forced back on every size request";
    EXPECT_EQ(size, box.GetRegularSize(&m_dc));
    EXPECT_EQ(size, box.GetCompactSize(&m_dc));

    box.SetPreferredSize(CSize(5, 7));
    // The preferred size is added to the computed size; it does not replace it and is no minimum.
    EXPECT_EQ(size + CSize(5, 7), box.GetIntermediateSize(&m_dc));
}

TEST_F(CheckBoxElement, CopiesKeepStyleAndSidePlainButtonsGiveDefaults)
{
    CZUVIRibbonCheckBox source(kCmdRuler, L"Ruler", 1, FALSE);
    CZUVIRibbonCheckBox copy;
    copy.CopyFrom(source);
    EXPECT_EQ(1, copy.GetStyle());
    EXPECT_FALSE(copy.IsBoxOnLeft());

    CZUVIRibbonButton plain(kCmdRuler, L"Ruler", 0);
    CZUVIRibbonCheckBox qatCopy;
    // A plain button has no check box style or side to copy, so the result has style 0 and its box
    // on the left.
    qatCopy.CopyFrom(plain);
    EXPECT_EQ(0, qatCopy.GetStyle());
    EXPECT_TRUE(qatCopy.IsBoxOnLeft());

    // The third argument of a radio button is the side. For a check box the third is the style and
    // the fourth the side.
    CZUVIRibbonRadioButton radio(kCmdRuler, L"Ruler", FALSE);
    EXPECT_FALSE(radio.IsBoxOnLeft());
    EXPECT_EQ(0, radio.GetStyle());
}

// A check box in a ribbon bar of a real frame: a real click runs its command; the element leaves its
// state to the application, whose update shows it.
class CheckBoxInRibbon : public ribbonelementhost::ElementHostTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the host and the frame used below belong to it.
        ElementHostTest::SetUp();
        m_host.Place(m_box, CPoint(20, 20), ribbonelementhost::Mode::Intermediate);
        Handle({kCmdRuler});
    }
    CZUVIRibbonCheckBox m_box{kCmdRuler, L"Ruler"};
};

TEST_F(CheckBoxInRibbon, ClickRunsTheCommandWithoutTogglingItself)
{
    ASSERT_FALSE(m_box.GetRect().IsRectEmpty());
    // The point counts from the element's top left corner: 6 pixels in, at half height.
    ClickElement(m_box, CPoint(6, m_box.GetRect().Height() / 2));
    EXPECT_EQ(1, int(std::count(m_frame.commands.begin(), m_frame.commands.end(), kCmdRuler)));
    EXPECT_FALSE(m_box.IsChecked()) << "the element never toggles itself";

    CZUVIAccessibilityRecord data;
    ASSERT_TRUE(m_box.FillAccData(&m_host, data));
    EXPECT_EQ(ROLE_SYSTEM_CHECKBUTTON, data.role);
    EXPECT_EQ(CString(L"Check"), data.defaultAction);
    // The default action names what a click would do next, so it changes from Check to Uncheck
    // once the application sets the state.
    m_box.SetChecked(TRUE);
    ASSERT_TRUE(m_box.FillAccData(&m_host, data));
    EXPECT_EQ(CString(L"Uncheck"), data.defaultAction);

    CZUVIRibbonRadioButton radio(kCmdRuler, L"Ruler");
    // This button was not placed by the host, so it gets its bar and a rectangle by hand before
    // its accessibility data is asked for.
    radio.SetParentRibbonBar(&m_host);
    radio.SetRect(m_box.GetRect());
    ASSERT_TRUE(radio.FillAccData(&m_host, data));
    EXPECT_EQ(ROLE_SYSTEM_RADIOBUTTON, data.role);
}
}  // namespace check_box_test

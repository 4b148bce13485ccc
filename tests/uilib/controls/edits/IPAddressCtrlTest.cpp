// The themed IP address control over the platform's: its fields become themed edits that take digits
// from the keyboard and move on, and in theme mode it paints its background, dots and border.
#include "uilib/controls/edits/ZUVIIPAddressCtrl.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/edits/ZUVIEdit.h"

using namespace editstest;

namespace
{
// The three dot, background and border colours differ from one another, so a matching pixel tells
// which part was painted.
constexpr UINT kAddressId = 202;
constexpr COLORREF kAddressDots = RGB(200, 0, 0);
constexpr COLORREF kAddressBackground = RGB(230, 250, 255);
constexpr COLORREF kAddressBorder = RGB(0, 120, 0);
constexpr COLORREF kAddressBorderFocused = RGB(0, 0, 160);
}  // namespace

class IPAddressCtrlTest : public HostedTest
{
protected:
    // The address window is a child of the host window, so it is destroyed first, while the host
    // and the fixture's base are still up.
    void TearDown() override
    {
        m_address.DestroyWindow();
        HostedTest::TearDown();
    }

    // Creates the platform's own control and then takes it over by subclassing, so the themed
    // class meets a window whose fields already exist. The colours are set before SubclassWindow,
    // so they are in place from the first message the class handles.
    void CreateAddress(const CZUVIEditColors& colors = CZUVIEditColors())
    {
        const HWND hwnd = ::CreateWindowExW(0, WC_IPADDRESSW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 200, 24,
                                            m_host.GetSafeHwnd(), HMENU(UINT_PTR(kAddressId)), nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        m_address.SetColors(colors);
        ASSERT_TRUE(m_address.SubclassWindow(hwnd));
        PumpFor(50);
    }

    // Returns the control's child windows from left to right, so that index 0 is the first number
    // of the address.
    std::vector<HWND> Fields()
    {
        std::vector<HWND> fields;
        // GetWindow walks the siblings in Z order, which need not be the order on screen; the sort
        // by left edge below settles it.
        for (HWND child = ::GetWindow(m_address.GetSafeHwnd(), GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT))
            fields.push_back(child);
        std::sort(fields.begin(), fields.end(),
                  [](HWND a, HWND b)
                  {
                      RECT ra, rb;
                      ::GetWindowRect(a, &ra);
                      ::GetWindowRect(b, &rb);
                      return ra.left < rb.left;
                  });
        return fields;
    }

    // The gap between two fields, in the control's window coordinates.
    CRect Gap(HWND left, HWND right)
    {
        // All three rectangles are in screen coordinates. With the left field ending at 60, the
        // right one starting at 70 and the control at 20, the gap runs from 40 to 50. Its top and
        // bottom come from the left field alone, so the fields must stand in one row.
        CRect rectLeft, rectRight, rectControl;
        ::GetWindowRect(left, &rectLeft);
        ::GetWindowRect(right, &rectRight);
        m_address.GetWindowRect(rectControl);
        CRect gap(rectLeft.right, rectLeft.top, rectRight.left, rectLeft.bottom);
        gap.OffsetRect(-rectControl.TopLeft());
        return gap;
    }

    CZUVIIPAddressCtrl m_address;
};

TEST_F(IPAddressCtrlTest, EveryFieldBecomesAThemedEdit)
{
    CreateAddress();
    EXPECT_EQ(m_address.GetFieldCount(), 4);
    for (HWND field : Fields())
    {
        // FromHandlePermanent yields null for a window with no lasting CWnd attached, so a
        // temporary wrapper cannot satisfy this check.
        CWnd* pField = CWnd::FromHandlePermanent(field);
        ASSERT_NE(pField, nullptr);
        EXPECT_TRUE(pField->IsKindOf(RUNTIME_CLASS(CZUVIEdit)));
    }

    // The mode message goes to the control only; the loop after it shows that the control hands
    // the mode on to its fields.
    m_address.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    EXPECT_TRUE(m_address.IsVisualManagerStyle());
    for (HWND field : Fields())
        EXPECT_TRUE(static_cast<CZUVIEdit*>(CWnd::FromHandlePermanent(field))->IsVisualManagerStyle());
}

TEST_F(IPAddressCtrlTest, FieldsTakeDigitsMoveOnClampAndNotify)
{
    CreateAddress();
    const std::vector<HWND> fields = Fields();
    ASSERT_EQ(fields.size(), 4u);
    CRect rectFirst;
    ::GetWindowRect(fields[0], &rectFirst);
    Click(rectFirst.CenterPoint());
    ASSERT_EQ(::GetFocus(), fields[0]);

    // Three digits fill a field and move the focus on: 192 goes to field 0, 168 to field 1, and
    // the focus waits in field 2.
    Type(L"192168");
    EXPECT_EQ(::GetFocus(), fields[2]);
    // One digit does not fill the field, so here the dot moves the focus on.
    Type(L"7.");
    EXPECT_EQ(::GetFocus(), fields[3]);
    // The letter is dropped and 300 lies above the largest byte, so the field reads 255 once Tab
    // has left it.
    Type(L"300x");
    Key(VK_TAB);
    PumpFor(50);

    BYTE b0 = 0, b1 = 0, b2 = 0, b3 = 0;
    // The result is the number of fields that are not blank, so 4 means that all have a value.
    EXPECT_EQ(m_address.GetAddress(b0, b1, b2, b3), 4);
    EXPECT_EQ(b0, 192);
    EXPECT_EQ(b1, 168);
    EXPECT_EQ(b2, 7);
    EXPECT_EQ(b3, 255);

    // The first notification already carries 192 and not 1, so a field reports its finished number
    // rather than its first digit.
    ASSERT_FALSE(m_host.fieldChanges.empty());
    EXPECT_EQ(m_host.fieldChanges.front().hdr.idFrom, kAddressId);
    EXPECT_EQ(m_host.fieldChanges.front().iField, 0);
    EXPECT_EQ(m_host.fieldChanges.front().iValue, 192);
}

TEST_F(IPAddressCtrlTest, ThemeModePaintsTheBackgroundAndADotInEveryGap)
{
    CZUVIEditColors colors;
    colors.clrText = kAddressDots;
    colors.clrBackground = kAddressBackground;
    CreateAddress(colors);
    m_address.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    // RDW_ALLCHILDREN repaints the fields and RDW_FRAME the border along with the control, so no
    // pixel from before the mode change is counted.
    m_address.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    PumpFor(50);

    const std::vector<HWND> fields = Fields();
    ASSERT_EQ(fields.size(), 4u);
    for (size_t i = 1; i < fields.size(); ++i)
    {
        const CRect gap = Gap(fields[i - 1], fields[i]);
        ASSERT_GT(gap.Width(), 0);
        EXPECT_GT(CountTintedPixels(m_address, gap, kAddressDots), 0) << "gap " << i;
        // Background pixels must remain beside the dot, so a gap filled wholly with the dot's
        // colour fails.
        EXPECT_GT(CountWindowPixels(m_address, gap, kAddressBackground), 0) << "gap " << i;
    }

    // The fields move with a new width; the dots follow at the next paint.
    m_address.SetWindowPos(nullptr, 0, 0, 300, 24, SWP_NOMOVE | SWP_NOZORDER);
    m_address.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    PumpFor(50);
    const std::vector<HWND> moved = Fields();
    // Gap reads the rectangles again, so the dot is looked for where the fields stand now, not at
    // its old place.
    EXPECT_GT(CountTintedPixels(m_address, Gap(moved[2], moved[3]), kAddressDots), 0);
}

TEST_F(IPAddressCtrlTest, BorderColourFollowsTheFocusAcrossFields)
{
    CZUVIEditColors colors;
    colors.clrBorder = kAddressBorder;
    colors.clrBorderFocused = kAddressBorderFocused;
    CreateAddress(colors);
    m_address.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    // The focus is put on the host first, so that the border starts from a known unfocused state.
    m_host.SetFocus();
    m_address.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    PumpFor(50);
    // Pixel 0, 0 in window coordinates is the outer corner, which belongs to the border and not to
    // the client area.
    EXPECT_EQ(WindowPixel(m_address, 0, 0), kAddressBorder);

    const std::vector<HWND> fields = Fields();
    ::SetFocus(fields[0]);
    PumpFor(50);
    EXPECT_EQ(WindowPixel(m_address, 0, 0), kAddressBorderFocused);
    ::SetFocus(fields[3]);
    PumpFor(50);
    // Moving from one field to another keeps the focus inside the control, so the border must not
    // fall back to its unfocused colour.
    EXPECT_EQ(WindowPixel(m_address, 0, 0), kAddressBorderFocused);
    m_host.SetFocus();
    PumpFor(50);
    EXPECT_EQ(WindowPixel(m_address, 0, 0), kAddressBorder);
}

TEST_F(IPAddressCtrlTest, WithoutThemeOrBorderColourThePlatformPaints)
{
    // Default colours and no mode message: both conditions for themed painting are absent.
    CreateAddress();
    m_address.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    PumpFor(50);
    const std::vector<HWND> fields = Fields();
    // The platform's dots are in its window text colour, never in a themed colour we set nowhere.
    EXPECT_GT(CountWindowPixels(m_address, Gap(fields[0], fields[1]), ::GetSysColor(COLOR_WINDOWTEXT)), 0);
}

// Information icons beside a dialog's controls: registered by id before the window exists, placed
// beside their control, drawn with the background, and clickable with a real click.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <gtest/gtest.h>

namespace
{
// Checks a dialog's information icons on a real window, with screen pixels and clicks, and checks
// the placement and image choice directly through static functions of CZUVIDlgImpl. The fixture
// tests register their tips first and then call Open, so the tips wait by control id until the
// controls exist. An icon's rectangle is filled in only when the dialog draws, which is why the
// tests pump messages until it is no longer empty before measuring or clicking. A click that
// notifies comes back as a registered message, which InfoTipDialog records in m_clicked.
constexpr WORD kTipEditId = 200, kPlainEditId = 201, kMissingId = 202;

class InfoTipDialog : public CZUVIDialog
{
public:
    std::vector<HWND> m_clicked;

protected:
    // The message carries the window handle of the tip's control in lParam, so the tests compare
    // the record with Child(id).
    afx_msg LRESULT OnClickInfoTip(WPARAM, LPARAM lParam)
    {
        m_clicked.push_back(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InfoTipDialog, CZUVIDialog)
ON_REGISTERED_MESSAGE(RUVO_ONCLICKINFOTIP, &InfoTipDialog::OnClickInfoTip)
END_MESSAGE_MAP()

class DialogInfoTips : public ::testing::Test
{
protected:
    void TearDown() override { m_dialog.DestroyWindow(); }

    BOOL Open()
    {
        m_template.Item(L"Edit", L"", kTipEditId, WS_BORDER, 8, 8, 80, 14)
            .Item(L"Edit", L"", kPlainEditId, WS_BORDER, 8, 30, 80, 14);
        if (!m_dialog.CreateIndirect(m_template.Get()))
            return FALSE;
        // SWP_NOSIZE makes the zero width and height ignored, so the size from the template stays.
        m_dialog.SetWindowPos(nullptr, 80, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dialog.ShowWindow(SW_SHOWNORMAL);
        m_dialog.UpdateWindow();
        BringToFront(m_dialog.GetSafeHwnd());
        return TRUE;
    }

    HWND Child(WORD id) const { return ::GetDlgItem(m_dialog.GetSafeHwnd(), id); }
    // Null when the control has no tip. IconCentreOnScreen dereferences the result, so it may only
    // be used for a registered tip.
    const CZUVIControlInfoTip* Tip(WORD id) { return m_dialog.GetDlgImpl().FindInfoTip(Child(id)); }

    CPoint IconCentreOnScreen(WORD id)
    {
        // rectIcon is in client coordinates, while ClickAt needs a screen point.
        CPoint centre = Tip(id)->rectIcon.CenterPoint();
        m_dialog.ClientToScreen(&centre);
        return centre;
    }

    DialogTemplateBuilder m_template{WS_POPUP | WS_CAPTION, 150, 60};
    InfoTipDialog m_dialog;
};
}  // namespace

TEST(DialogInfoTipPlacement, TheIconSitsRightOfItsControlByAlignment)
{
    // With s = 16 the gap is 16 / 3 = 5, so the icon starts at x = 115. Centred on the 24 high
    // control it gives (115, 14, 131, 30), at the bottom (115, 18, 131, 34), and at the top with
    // offset (3, -2) it gives (118, 8, 134, 24).
    const int s = ZUVIGlobalUtils.ScaleForDpi(16);
    const CRect control(10, 10, 110, 34);
    const struct
    {
        int alignment;
        POINT offset;
        CRect expected;
    } cases[] = {
        {DT_VCENTER, {0, 0}, CRect(110 + s / 3, 10 + (24 - s) / 2, 110 + s / 3 + s, 10 + (24 - s) / 2 + s)},
        {DT_BOTTOM, {0, 0}, CRect(110 + s / 3, 34 - s, 110 + s / 3 + s, 34)},
        {DT_TOP, {3, -2}, CRect(113 + s / 3, 8, 113 + s / 3 + s, 8 + s)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CZUVIDlgImpl::CalcInfoTipRect(control, c.alignment, c.offset), c.expected) << c.alignment;
}

TEST_F(DialogInfoTips, PendingTipsReachTheirControlsAndAClickOnAClickableIconNotifies)
{
    // The part before the line break becomes the text and the rest the description.
    m_dialog.SetControlInfoTip(kTipEditId, L"Tip\nMore about it", DT_VCENTER, FALSE, CZUVIControlInfoTip::kCustomImage,
                               TRUE);
    // A leading line break leaves the text empty but still makes a tip, unlike a wholly empty
    // string, which removes it.
    m_dialog.SetControlInfoTip(kPlainEditId, L"\nOnly a description", DT_TOP, FALSE, CZUVIControlInfoTip::kCustomImage,
                               FALSE);
    // The template has no control with this id; opening must succeed all the same.
    m_dialog.SetControlInfoTip(kMissingId, L"Nobody", DT_TOP);
    ASSERT_TRUE(Open());

    ASSERT_NE(Tip(kTipEditId), nullptr);
    EXPECT_EQ(Tip(kTipEditId)->text, CString(L"Tip"));
    EXPECT_EQ(Tip(kTipEditId)->description, CString(L"More about it"));
    ASSERT_NE(Tip(kPlainEditId), nullptr);
    EXPECT_TRUE(Tip(kPlainEditId)->text.IsEmpty());

    // Drawn with the background: the icon has its rectangle beside the control and shows on screen.
    EXPECT_TRUE(PumpUntil([this] { return !Tip(kTipEditId)->rectIcon.IsRectEmpty(); }));
    CRect control;
    ::GetWindowRect(Child(kTipEditId), control);
    m_dialog.ScreenToClient(control);
    EXPECT_EQ(Tip(kTipEditId)->rectIcon, CZUVIDlgImpl::CalcInfoTipRect(control, DT_VCENTER, CPoint(0, 0)));
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    HDC screen = ::GetDC(nullptr);
    CRect icon = Tip(kTipEditId)->rectIcon;
    m_dialog.ClientToScreen(icon);
    int marked = 0;
    // Reads the screen itself, so the dialog has to be uncovered, which is why Open brings it to
    // the front.
    for (int y = icon.top; y < icon.bottom; ++y)
        for (int x = icon.left; x < icon.right; ++x)
            marked += ::GetPixel(screen, x, y) != face;
    ::ReleaseDC(nullptr, screen);
    EXPECT_GT(marked, icon.Width() * icon.Height() / 4);

    // This tip was registered as not clickable. Clicking it first proves it adds nothing, and the
    // comparison after the second click also fails on a duplicate notification.
    ClickAt(IconCentreOnScreen(kPlainEditId));
    EXPECT_TRUE(m_dialog.m_clicked.empty());
    ClickAt(IconCentreOnScreen(kTipEditId));
    EXPECT_EQ(m_dialog.m_clicked, std::vector<HWND>{Child(kTipEditId)});

    // An empty text takes the icon away.
    m_dialog.SetControlInfoTip(kTipEditId, L"");
    EXPECT_EQ(Tip(kTipEditId), nullptr);
}

TEST(DialogInfoTipImages, TheFallbackBitmapFollowsTheScreenAndEachLoadsAtItsSize)
{
    const struct
    {
        double scale;
        BOOL rich;
        UINT id;
        int size;
    } cases[] = {
        {1.0, TRUE, IDB_ZUVI_INFOTIP_16, 16},  {1.1, TRUE, IDB_ZUVI_INFOTIP_16, 16},
        {1.25, TRUE, IDB_ZUVI_INFOTIP_20, 20}, {1.5, TRUE, IDB_ZUVI_INFOTIP_24, 24},
        {2.0, TRUE, IDB_ZUVI_INFOTIP_32, 32},  {2.0, FALSE, IDB_ZUVI_INFOTIP_LOWCOLOR, 16},
    };
    for (const auto& c : cases)
    {
        // Starts at 0 so that the size check passes only if the call writes it.
        int size = 0;
        EXPECT_EQ(CZUVIDlgImpl::InfoTipFallbackImage(c.scale, c.rich, size), c.id) << c.scale;
        EXPECT_EQ(size, c.size) << c.scale;
        CZUVIToolBarImages images;
        images.SetImageSize(CSize(c.size, c.size));
        images.SetTransparentColor(RGB(255, 0, 255));
        ASSERT_TRUE(images.Load(c.id)) << c.id;
        // The image size was set before loading, so a count of 1 shows that the bitmap holds a
        // single image of that size.
        EXPECT_EQ(images.GetCount(), 1) << c.id;
        EXPECT_EQ(CSize(images.GetImageSize()), CSize(c.size, c.size)) << c.id;
    }

    // The SVG icon list comes first: its images at the icon size for the screen.
    CZUVIToolBarImages images;
    EXPECT_EQ(CZUVIDlgImpl::LoadInfoTipImages(images), ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16)));
    EXPECT_EQ(images.GetCount(), 8);
}

TEST_F(DialogInfoTips, TheInformationIconIsDrawnBesideAVisibleControlOnly)
{
    m_dialog.SetControlInfoTip(kTipEditId, L"Addresses\nOne per line", DT_VCENTER, FALSE, 0);
    // Registered as clickable, so that a missing notification later can only come from the control
    // being hidden.
    m_dialog.SetControlInfoTip(kPlainEditId, L"Hidden", DT_VCENTER, FALSE, 0, TRUE);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(PumpUntil([this] { return !Tip(kPlainEditId)->rectIcon.IsRectEmpty(); }));
    // Taken while the control is still visible, for the hit test after it is hidden.
    const CPoint ptHiddenIcon = Tip(kPlainEditId)->rectIcon.CenterPoint();
    ::ShowWindow(Child(kPlainEditId), SW_HIDE);
    // The icons are drawn with the background, so it must be erased again to lose the hidden
    // control's icon; RDW_UPDATENOW does this before the call returns.
    m_dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_TRUE(PumpUntil([this] { return !Tip(kTipEditId)->rectIcon.IsRectEmpty(); }));

    // The list's information image: a blue disc where the background was plain.
    const auto bluePixels = [this](const CRect& rectClient)
    {
        CRect rect = rectClient;
        m_dialog.ClientToScreen(rect);
        HDC screen = ::GetDC(nullptr);
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
            {
                const COLORREF clr = ::GetPixel(screen, x, y);
                // Grey never counts, because its blue equals its red: 240 > 240 + 60 is false.
                // RGB(0, 120, 215) counts, as 215 > 60.
                n += GetBValue(clr) > GetRValue(clr) + 60;
            }
        ::ReleaseDC(nullptr, screen);
        return n;
    };
    const CRect icon = Tip(kTipEditId)->rectIcon;
    EXPECT_TRUE(PumpUntil([&] { return bluePixels(icon) > icon.Width() * icon.Height() / 3; }));
    CRect hiddenControl;
    ::GetWindowRect(Child(kPlainEditId), hiddenControl);
    m_dialog.ScreenToClient(hiddenControl);
    // A hidden window keeps its rectangle, so the place where the icon would be can still be
    // worked out and must show no blue.
    EXPECT_EQ(bluePixels(CZUVIDlgImpl::CalcInfoTipRect(hiddenControl, DT_VCENTER, CPoint(0, 0))), 0);

    // Where the hidden control's icon was there is no tip to show or click.
    CString text, description;
    BOOL bClickable = FALSE;
    // The hit test takes a client point and returns the tip's control, or null where no tip is
    // showing.
    EXPECT_EQ(m_dialog.GetDlgImpl().HitTestInfoTip(ptHiddenIcon, text, description, bClickable), nullptr);
    EXPECT_EQ(m_dialog.GetDlgImpl().HitTestInfoTip(icon.CenterPoint(), text, description, bClickable),
              Child(kTipEditId));
    ClickAt(IconCentreOnScreen(kPlainEditId));
    EXPECT_TRUE(m_dialog.m_clicked.empty());
}

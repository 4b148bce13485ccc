// Information icons beside a dialog's controls: registered by id before the window exists, placed
// beside their control, drawn with the background, and clickable with a real click.

#include "DialogTestSupport.h"
#include "uilib/controls/ZUVIDialog.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIRegisteredMessages.h"

#include <gtest/gtest.h>

namespace
{
// The template has no control with kMissingId; a tip is registered for it all the same.
constexpr WORD kTipEditId = 200, kPlainEditId = 201, kMissingId = 202;

// Keeps the window handle that comes with each notification, which names the control whose icon
// was clicked.
class InfoTipDialog : public CZUVIDialog
{
public:
    std::vector<HWND> m_clicked;

protected:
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

    // Builds and shows the dialog. Tips meant to wait for their controls must be registered before
    // this call. Call it once per test, since a second call would add both edits to the template
    // again.
    BOOL Open()
    {
        m_template.Item(L"Edit", L"", kTipEditId, WS_BORDER, 8, 8, 80, 14)
            .Item(L"Edit", L"", kPlainEditId, WS_BORDER, 8, 30, 80, 14);
        if (!m_dialog.CreateIndirect(m_template.Get()))
            return FALSE;
        m_dialog.SetWindowPos(nullptr, 80, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dialog.ShowWindow(SW_SHOWNORMAL);
        m_dialog.UpdateWindow();
        BringToFront(m_dialog.GetSafeHwnd());
        return TRUE;
    }

    HWND Child(WORD id) const { return ::GetDlgItem(m_dialog.GetSafeHwnd(), id); }
    // The lookup goes by window handle, so it needs the dialog to be open. It gives null for a
    // control without a tip.
    const CZUVIControlInfoTip* Tip(WORD id) { return m_dialog.GetDlgImpl().FindInfoTip(Child(id)); }

    // The icon's rectangle is in the dialog's client coordinates. The tip must exist and have been
    // drawn, or there is no rectangle to aim at.
    CPoint IconCentreOnScreen(WORD id)
    {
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
    // The icon's side follows the screen's DPI, so the expected rectangles are written in terms of
    // it.
    const int s = ZUVIGlobalUtils.ScaleForDpi(16);
    const CRect control(10, 10, 110, 34);
    // With s = 16 the gap is 16 / 3 = 5, so the icon starts at x = 115. Centred on the 24 pixel
    // high control its top is 10 + (24 - 16) / 2 = 14; at the bottom it is 34 - 16 = 18. The
    // offset (3, -2) moves the top case to (118, 8).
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
    // The text before the first line break becomes the title and the rest the description. The
    // last argument decides whether a click on the icon is reported.
    m_dialog.SetControlInfoTip(kTipEditId, L"Tip\nMore about it", DT_VCENTER, FALSE, CZUVIControlInfoTip::kCustomImage,
                               TRUE);
    // A leading line break leaves the title empty, but the description alone is enough to keep the
    // tip.
    m_dialog.SetControlInfoTip(kPlainEditId, L"\nOnly a description", DT_TOP, FALSE, CZUVIControlInfoTip::kCustomImage,
                               FALSE);
    // A tip for an id without a control must not stop the dialog from opening.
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
    // Icon rectangles are in client coordinates, so the control's rectangle is converted before
    // the two are compared.
    m_dialog.ScreenToClient(control);
    EXPECT_EQ(Tip(kTipEditId)->rectIcon, CZUVIDlgImpl::CalcInfoTipRect(control, DT_VCENTER, CPoint(0, 0)));
    // A pixel counts as drawn when it differs from the dialog's face colour. It is read from the
    // screen itself, so the icon's rectangle is converted to screen coordinates first.
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    HDC screen = ::GetDC(nullptr);
    CRect icon = Tip(kTipEditId)->rectIcon;
    m_dialog.ClientToScreen(icon);
    int marked = 0;
    for (int y = icon.top; y < icon.bottom; ++y)
        for (int x = icon.left; x < icon.right; ++x)
            marked += ::GetPixel(screen, x, y) != face;
    ::ReleaseDC(nullptr, screen);
    // More than a quarter of the area must differ: for a 16 by 16 icon, more than 64 of its 256
    // pixels.
    EXPECT_GT(marked, icon.Width() * icon.Height() / 4);

    // The icon that isn't clickable comes first, while the list is still empty. The list must then
    // hold exactly one entry after the second click.
    ClickAt(IconCentreOnScreen(kPlainEditId));
    EXPECT_TRUE(m_dialog.m_clicked.empty());
    ClickAt(IconCentreOnScreen(kTipEditId));
    EXPECT_EQ(m_dialog.m_clicked, std::vector<HWND>{Child(kTipEditId)});

    // An empty text takes the icon away.
    m_dialog.SetControlInfoTip(kTipEditId, L"");
    EXPECT_EQ(Tip(kTipEditId), nullptr);
}

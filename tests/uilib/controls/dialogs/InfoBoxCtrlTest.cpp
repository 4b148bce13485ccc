// The info box: its layout around the text, its colours through the theme on the screen, the
// expand glyph of a cut text, and a link that is only reported to the owner when it is used.
#include "uilib/controls/dialogs/ZUVIInfoBoxCtrl.h"

#include "tests/uilib/controls/EditsTestSupport.h"

using namespace editstest;

namespace
{
// The host records this id in linkClicks, and the link test compares against it.
constexpr UINT kInfoBoxId = 401;
// The expected colours are spelled out instead of being read from ZUVIGlobalData, so a changed
// theme value makes the pixel checks fail.
constexpr COLORREF kInfoBoxThemeBackground = RGB(252, 247, 182);
constexpr COLORREF kInfoBoxThemeBorder = RGB(220, 220, 220);
constexpr COLORREF kInfoBoxOrange = RGB(255, 140, 0);
constexpr COLORREF kInfoBoxPaper = RGB(255, 255, 255);

// A white 32-bit sheet to draw a renderer on.
class CInfoBoxSheet
{
public:
    explicit CInfoBoxSheet(CSize size) : m_size(size)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size.cx;
        // A negative height makes the sheet top-down, with its first row in memory at the top.
        info.bmiHeader.biHeight = -size.cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        m_hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        m_dc.CreateCompatibleDC(nullptr);
        // The bitmap that came with the DC is kept for the destructor: a bitmap still selected
        // into a DC cannot be deleted, so ours has to be swapped out first.
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hBitmap);
        m_dc.FillSolidRect(0, 0, size.cx, size.cy, kInfoBoxPaper);
    }
    ~CInfoBoxSheet()
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    CDC& DC() { return m_dc; }
    COLORREF Pixel(int x, int y) { return m_dc.GetPixel(x, y); }

private:
    CSize m_size;
    CDC m_dc;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
};
}  // namespace

class InfoBoxCtrlTest : public HostedTest
{
protected:
    void TearDown() override
    {
        // The box is a child of m_host, so it goes before the base class takes the host down.
        // Tests that draw through a renderer alone have no window here.
        m_box.DestroyWindow();
        HostedTest::TearDown();
    }

    // The default rectangle gives a client area of 300 x 100. The return type has to stay void,
    // because ASSERT_TRUE returns without a value.
    void CreateBox(const wchar_t* lpszText, CRect rect = CRect(20, 20, 320, 120), DWORD dwStyle = SS_LEFT)
    {
        ASSERT_TRUE(m_box.Create(lpszText, WS_CHILD | WS_VISIBLE | dwStyle, rect, &m_host, kInfoBoxId));
        m_box.SetFont(&ZUVIGlobalData.regularFont);
        Repaint();
    }
    void Repaint()
    {
        m_box.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        PumpFor(50);
    }
    CRect Box()
    {
        CRect rectBox;
        CClientDC dc(&m_box);
        // DoDraw fills rectBox with the box's place in client coordinates, so tests can aim at a
        // box whose size depends on the font.
        m_box.DoDraw(rectBox, &dc, TRUE);
        return rectBox;
    }
    CPoint ToScreen(CPoint pt)
    {
        m_box.ClientToScreen(&pt);
        return pt;
    }

    CZUVIInfoBoxCtrl m_box;
};

TEST_F(InfoBoxCtrlTest, DefaultBoxIsTheTextWithTenPixelMarginsCentred)
{
    const wchar_t* lpszText = L"The list holds 20 addresses\nNone of them was checked";
    CZUVIInfoBoxRenderer renderer;
    renderer.SetFont(static_cast<HFONT>(ZUVIGlobalData.regularFont.GetSafeHandle()));
    CInfoBoxSheet sheet(CSize(400, 200));
    // 380 is the sheet's width of 400 less a margin of 10 on each side, so this measurement wraps
    // where the renderer should.
    CRect rectText(0, 0, 380, 0);
    {
        HGDIOBJ hOld = ::SelectObject(sheet.DC().GetSafeHdc(), ZUVIGlobalData.regularFont.GetSafeHandle());
        // DT_CALCRECT measures without drawing and narrows the rectangle to the text's own width.
        sheet.DC().DrawText(lpszText, rectText, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        ::SelectObject(sheet.DC().GetSafeHdc(), hOld);
    }
    CRect rectBox;
    // A text of 170 x 32, for example, has to give a box of 190 x 52 with its corner at (105, 74).
    renderer.Draw(rectBox, &sheet.DC(), CRect(0, 0, 400, 200), lpszText, L"", nullptr, TRUE, FALSE);
    EXPECT_EQ(rectBox.Size(), rectText.Size() + CSize(20, 20));
    EXPECT_EQ(rectBox.left, (400 - rectBox.Width()) / 2);
    EXPECT_EQ(rectBox.top, (200 - rectBox.Height()) / 2);

    // Drawn: the theme's yellow inside and its grey frame on the edge, the paper outside.
    renderer.Draw(rectBox, &sheet.DC(), CRect(0, 0, 400, 200), lpszText, L"", nullptr, FALSE, FALSE);
    // Three pixels in is past the frame but still inside the ten-pixel margin, so no letter can
    // cover the point.
    EXPECT_EQ(sheet.Pixel(rectBox.left + 3, rectBox.top + 3), kInfoBoxThemeBackground);
    EXPECT_EQ(sheet.Pixel(rectBox.left, rectBox.CenterPoint().y), kInfoBoxThemeBorder);
    EXPECT_EQ(sheet.Pixel(rectBox.right - 1, rectBox.CenterPoint().y), kInfoBoxThemeBorder);
    EXPECT_EQ(sheet.Pixel(rectBox.left - 2, rectBox.CenterPoint().y), kInfoBoxPaper);
}

TEST_F(InfoBoxCtrlTest, ApplicationsOrangeFrameStretchedOverTheControl)
{
    CreateBox(L"All addresses were checked.");
    m_box.m_clrBorder = kInfoBoxOrange;
    m_box.m_bStretchWidth = TRUE;
    m_box.m_bStretchHeight = TRUE;
    Repaint();
    // The members are plain fields, so the new look shows after Repaint. The box then equals the
    // client area, whose last pixel is (299, 99).
    EXPECT_EQ(Box(), CRect(0, 0, 300, 100));
    EXPECT_EQ(WindowPixel(m_box, 0, 0), kInfoBoxOrange);
    EXPECT_EQ(WindowPixel(m_box, 299, 99), kInfoBoxOrange);
    EXPECT_EQ(WindowPixel(m_box, 150, 95), kInfoBoxThemeBackground);
}

TEST_F(InfoBoxCtrlTest, NoBackgroundTakesTheStaticsColoursAndShowsTheParent)
{
    CreateBox(L"Checked");
    // COLORREF(-1) stands for no background: the frame stays, in the theme's bar shadow colour,
    // and the host's face colour shows inside it.
    m_box.m_clrBackground = COLORREF(-1);
    Repaint();
    const CRect box = Box();
    EXPECT_EQ(WindowPixel(m_box, box.left, box.CenterPoint().y), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(WindowPixel(m_box, box.left + 3, box.top + 3), kFace);
}

TEST_F(InfoBoxCtrlTest, CutTextEndsWithTheExpandGlyphAndOffersItselfAsTooltip)
{
    CreateBox(L"A long explanation that cannot fit into the small box that was given to it here",
              CRect(20, 20, 140, 60));
    EXPECT_TRUE(m_box.IsTruncated());
    const CRect glyph = m_box.GetExpandGlyphRect();
    ASSERT_FALSE(glyph.IsRectEmpty());
    EXPECT_TRUE(CRect(0, 0, 120, 40).PtInRect(glyph.TopLeft()));
    EXPECT_LE(glyph.right, 120);
    // Without SS_NOTIFY a static is transparent to hit tests, and the mouse would not reach the
    // box to raise its tooltip.
    EXPECT_NE(m_box.GetStyle() & SS_NOTIFY, 0u);

    // The test plays the tooltip's part and asks for the text directly, which spares it hovering
    // and waiting.
    NMTTDISPINFOW info{};
    info.hdr.code = TTN_NEEDTEXTW;
    info.hdr.idFrom = 1;
    info.hdr.hwndFrom = ::FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
    // Tooltips are top-level windows, so the loop goes through those of that class and takes the
    // one the box owns as the sender.
    for (HWND tip = info.hdr.hwndFrom; tip != nullptr; tip = ::FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr))
        if (::GetWindow(tip, GW_OWNER) == m_box.GetSafeHwnd())
            info.hdr.hwndFrom = tip;
    m_box.SendMessage(WM_NOTIFY, 1, LPARAM(&info));
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_STREQ(info.lpszText, L"A long explanation that cannot fit into the small box that was given to it here");

    // Truncation has to be worked out afresh for a new text, and the glyph has to go with it.
    m_box.SetWindowText(L"Short");
    Repaint();
    EXPECT_FALSE(m_box.IsTruncated());
    EXPECT_TRUE(m_box.GetExpandGlyphRect().IsRectEmpty());
}

TEST_F(InfoBoxCtrlTest, RoundedBoxWithoutBackgroundCastsNoShadow)
{
    struct Case
    {
        BOOL bRounded;
        COLORREF clrBackground;
        BOOL bShadow;
    };
    const Case cases[] = {
        {FALSE, CZUVIInfoBoxRenderer::ColorUnset, TRUE},
        {TRUE, COLORREF(-1), FALSE},
    };
    for (const Case& c : cases)
    {
        CZUVIInfoBoxRenderer renderer;
        // Both cases ask for a shadow; the second must not get one, although the flag is set.
        renderer.m_bDropShadow = TRUE;
        renderer.m_bRoundedCorners = c.bRounded;
        renderer.m_clrBackground = c.clrBackground;
        CInfoBoxSheet sheet(CSize(300, 120));
        CRect rectBox;
        renderer.Draw(rectBox, &sheet.DC(), CRect(0, 0, 300, 120), L"Shadowed", L"", nullptr, FALSE, FALSE);
        // The result includes the shadow: its last column, half way down, is shaded or still paper.
        const COLORREF clr = sheet.Pixel(rectBox.right - 2, rectBox.CenterPoint().y);
        EXPECT_EQ(clr != kInfoBoxPaper, c.bShadow) << c.bRounded;
    }
}

TEST_F(InfoBoxCtrlTest, LinkClickIsOnlyReportedToTheOwner)
{
    CreateBox(L"Some addresses could not be checked.");
    m_box.m_strLinkText = L"Show the log";
    Repaint();
    const CRect link = m_box.GetLinkRect();
    ASSERT_FALSE(link.IsRectEmpty());

    // The point lies inside the link's rectangle, in client coordinates until ToScreen converts
    // it.
    Click(ToScreen(CPoint(link.left + 3, link.CenterPoint().y)));
    ASSERT_EQ(m_host.linkClicks.size(), 1u);
    EXPECT_EQ(m_host.linkClicks[0], kInfoBoxId);

    // The same column, but three pixels below the control's top edge, is off the link, so the
    // count stays at 1.
    Click(ToScreen(CPoint(link.left + 3, 3)));
    EXPECT_EQ(m_host.linkClicks.size(), 1u);

    // With the focus on the box, Enter and Space each add one report to the running count.
    m_box.SetFocus();
    PumpFor(50);
    Key(VK_RETURN);
    EXPECT_EQ(m_host.linkClicks.size(), 2u);
    Key(VK_SPACE);
    EXPECT_EQ(m_host.linkClicks.size(), 3u);
}

// The themed static as a real window: its text in its own or the theme's colour over the parent's
// background, mnemonic marks by the underline state, tabs, images scaled into it, and sizing.
#include "uilib/controls/basic/ZUVIStatic.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

using namespace editstest;

namespace
{
// Strong red, which the theme's text and the host's face must not produce: the first test counts
// no such pixels before the colour is set.
constexpr COLORREF kStaticOwnText = RGB(220, 0, 0);
constexpr COLORREF kStaticImage = RGB(0, 0x80, 0xC0);

// A solid 32 x 32 image with full alpha.
HBITMAP SolidStaticImage(COLORREF clr, int nSide)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = nSide;
    info.bmiHeader.biHeight = -nSide;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    // A COLORREF keeps red in its lowest byte, while a 32-bit DIB pixel keeps blue there, so the
    // channels are swapped. RGB(0, 0x80, 0xC0) becomes 0xFF0080C0.
    const DWORD dwPixel = 0xFF000000 | (GetRValue(clr) << 16) | (GetGValue(clr) << 8) | GetBValue(clr);
    std::fill_n(static_cast<DWORD*>(pBits), nSide * nSide, dwPixel);
    return hBitmap;
}

// The client area as the control prints it onto white.
std::vector<DWORD> PrintStaticClient(CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(rect);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = rect.Width();
    // A negative height stores the rows from the top down.
    info.bmiHeader.biHeight = -rect.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
    ::PatBlt(hdc, 0, 0, rect.Width(), rect.Height(), WHITENESS);
    wnd.SendMessage(WM_PRINT, WPARAM(hdc), PRF_CLIENT);
    ::GdiFlush();
    // The pixels are copied out after the flush, since GDI may still hold batched drawing, and
    // before the bitmap is deleted, since that frees the memory behind pBits.
    std::vector<DWORD> pixels(static_cast<DWORD*>(pBits), static_cast<DWORD*>(pBits) + rect.Width() * rect.Height());
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    ::DeleteObject(hBitmap);
    return pixels;
}
}  // namespace

class StaticTest : public HostedTest
{
protected:
    // The static goes before the base class tears down its part. A test that has already destroyed
    // it does no harm here, as MFC's DestroyWindow just returns FALSE without a window.
    void TearDown() override
    {
        m_static.DestroyWindow();
        HostedTest::TearDown();
    }

    void CreateStatic(const wchar_t* lpszText, DWORD dwStyle = SS_LEFT, CRect rect = CRect(20, 20, 220, 60))
    {
        ASSERT_TRUE(m_static.Create(lpszText, WS_CHILD | WS_VISIBLE | dwStyle, rect, &m_host, 301));
        m_static.SetFont(&ZUVIGlobalData.regularFont);
    }

    void Repaint()
    {
        // RDW_UPDATENOW paints before the call returns, and RDW_FRAME includes the nonclient area.
        // The pumping afterwards handles messages still waiting.
        m_static.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
        PumpFor(50);
    }

    CRect Client()
    {
        CRect rect;
        m_static.GetClientRect(rect);
        return rect;
    }

    CZUVIStatic m_static;
};

TEST_F(StaticTest, OwnColourTextOverTheParentsBackground)
{
    CreateStatic(L"Verified addresses");
    Repaint();
    // The count of zero is the baseline: red pixels found later can come only from the colour set
    // below.
    EXPECT_EQ(CountTintedPixels(m_static, Client(), kStaticOwnText), 0);

    m_static.SetTextColor(kStaticOwnText);
    Repaint();
    EXPECT_GT(CountTintedPixels(m_static, Client(), kStaticOwnText), 20);
    // Where there is no text, the host's face shows through.
    EXPECT_EQ(WindowPixel(m_static, 195, 35), kFace);
}

TEST_F(StaticTest, DisabledStaticTakesTheThemesDisabledColourOverItsOwn)
{
    CreateStatic(L"Verified addresses");
    m_static.SetTextColor(kStaticOwnText);
    m_static.EnableWindow(FALSE);
    Repaint();
    // Both halves matter: the static's own red must be gone, and the theme's disabled colour must
    // be there, so text that vanished altogether would fail too.
    EXPECT_EQ(CountTintedPixels(m_static, Client(), kStaticOwnText), 0);
    EXPECT_GT(CountWindowPixels(m_static, Client(), CZUVIVisualManager::GetCurrentManager()->GetDisabledTextColor()),
              0);
}

TEST_F(StaticTest, MnemonicMarksFollowTheUnderlineState)
{
    CreateStatic(L"&File");
    m_static.SetTextColor(kStaticOwnText);
    m_static.SendMessage(RUVO_ONCHANGEUNDERLINE, FALSE, FALSE);
    // Despite its name this holds the text printed with the marks switched off, which is why it
    // must equal the print of the text without an ampersand.
    const std::vector<DWORD> marked = PrintStaticClient(m_static);
    m_static.SetWindowText(L"File");
    const std::vector<DWORD> plain = PrintStaticClient(m_static);
    EXPECT_EQ(marked, plain);

    m_static.SendMessage(RUVO_ONCHANGEUNDERLINE, TRUE, FALSE);
    m_static.SetWindowText(L"&File");
    EXPECT_NE(PrintStaticClient(m_static), plain);

    // Without prefix processing the ampersand is text.
    m_static.SendMessage(RUVO_ONCHANGEUNDERLINE, FALSE, FALSE);
    // The marks are off again, so a difference from the plain print can't be an underline and must
    // come from the ampersand itself.
    m_static.ModifyStyle(0, SS_NOPREFIX);
    const std::vector<DWORD> literal = PrintStaticClient(m_static);
    EXPECT_NE(literal, plain);
    EXPECT_NE(literal, marked);
}

TEST_F(StaticTest, SizeToContentExpandsTabsAndWrapsAtTheCurrentWidth)
{
    CreateStatic(L"ab");
    m_static.SizeToContent(CZUVIStatic::SizeToContentSingleLine);
    const int nPlain = Client().Width();
    m_static.SetWindowText(L"a\tb");
    m_static.SizeToContent(CZUVIStatic::SizeToContentSingleLine);
    // The tab has to widen the text by more than 10 pixels over "ab", so dropping it or giving it
    // hardly any room fails.
    EXPECT_GT(Client().Width(), nPlain + 10);

    // Two lines high: the text wraps at the width it has.
    m_static.SetWindowPos(nullptr, 0, 0, 120, 40, SWP_NOMOVE | SWP_NOZORDER);
    m_static.SetWindowText(L"Every address of the list is checked in three steps");
    m_static.SizeToContent(CZUVIStatic::SizeToContentAuto);
    EXPECT_LE(Client().Width(), 120);
    // The height must come close to two text lines, with 6 pixels of slack, so a single clipped
    // line isn't enough.
    EXPECT_GT(Client().Height(), 2 * ZUVIGlobalData.textHeight - 6);
}

TEST_F(StaticTest, ImagesScaleDownCentredAndOtherwiseKeepTheirSize)
{
    // One square static of side nSide, with a client point that must show the image and one that
    // must show the host's face. A negative x in ptFace means there is no face to check.
    struct Case
    {
        int nSide;
        DWORD dwStyle;
        CPoint ptImage;
        CPoint ptFace;
    };
    // The image is 32 x 32. At side 16 it shrinks to fill the static, so no face is left. At side
    // 40 it stays at the top left, covering 0 to 31, so (36, 36) is face. Centred, it starts at
    // (40 - 32) / 2 = 4, so (2, 2) is face.
    const Case cases[] = {
        {16, 0, CPoint(8, 8), CPoint(-1, -1)},
        {40, 0, CPoint(4, 4), CPoint(36, 36)},
        {40, SS_CENTERIMAGE, CPoint(20, 20), CPoint(2, 2)},
    };
    for (const Case& c : cases)
    {
        CreateStatic(L"", c.dwStyle, CRect(CPoint(20, 20), CSize(c.nSide, c.nSide)));
        ASSERT_TRUE(m_static.GetImages().AttachBitmap(SolidStaticImage(kStaticImage, 32), SIZE{32, 32}));
        Repaint();
        EXPECT_EQ(WindowPixel(m_static, c.ptImage.x, c.ptImage.y), kStaticImage) << c.nSide;
        if (c.ptFace.x >= 0)
        {
            EXPECT_EQ(WindowPixel(m_static, c.ptFace.x, c.ptFace.y), kFace) << c.nSide;
        }
        m_static.SizeToContent();
        // The size comes from the image itself, not from its scaled form: the static of 16 grows
        // to 32 and those of 40 shrink to it.
        EXPECT_EQ(Client().Size(), CSize(32, 32));
        // The same object serves each case, so its window and its image must go before the next
        // one is created.
        m_static.DestroyWindow();
        m_static.GetImages().Clear();
    }
}

TEST_F(StaticTest, EtchedLinePrintsAsATwoPixelGroove)
{
    CreateStatic(L"", SS_ETCHEDHORZ, CRect(20, 20, 220, 22));
    CRect rect;
    m_static.GetWindowRect(rect);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = rect.Width();
    // Four rows from the top down, two more than the static is high, so y 0 and 1 are the groove's
    // rows.
    info.bmiHeader.biHeight = -4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    // The groove belongs to the nonclient area, so only that part is requested.
    EXPECT_EQ(m_static.SendMessage(WM_PRINT, WPARAM(dc.GetSafeHdc()), PRF_NONCLIENT), 0);
    // The dark row lies above the light one, which makes the line look sunken. Column 50 is well
    // inside the width of 200.
    EXPECT_EQ(dc.GetPixel(50, 0), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(dc.GetPixel(50, 1), ZUVIGlobalData.barHighlightColor);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

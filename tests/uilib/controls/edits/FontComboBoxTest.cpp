// The stand-alone font combo box lists the system's own fonts (as the platform enumerates them) at
// creation, each item carrying its font's description, selects a font by typing, and can draw each
// name in its own typeface.
#include "uilib/controls/edits/ZUVIFontComboBox.h"
#include "uilib/controls/edits/ZUVIToolbarFontCombo.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/ribbon/edits/ZUVIRibbonFontComboBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/FontTestSupport.h"

#include <algorithm>
#include <map>
#include <set>

using namespace editstest;

namespace font_combo_box_test
{
constexpr UINT kFontComboId = 501;

class FontComboBoxTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        ASSERT_TRUE(m_box.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST |
                                     CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                 CRect(10, 10, 250, 300), &m_host, kFontComboId));
        PumpFor(50);
    }
    void TearDown() override
    {
        m_box.DestroyWindow();
        HostedTest::TearDown();
    }

    CString ItemText(int nIndex)
    {
        CString strText;
        m_box.GetLBText(nIndex, strText);
        return strText;
    }

    CZUVIFontComboBox m_box;
};

}  // namespace font_combo_box_test

using namespace font_combo_box_test;

// Every face the screen reports is listed once for each script it covers; a name listed in several
// scripts carries its script, one listed once does not.
TEST_F(FontComboBoxTest, ListsEveryScreenFontOncePerScriptWithItsDescription)
{
    const fonttest::Faces expected = fonttest::ScreenFaces(DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE);
    ASSERT_FALSE(expected.empty());
    std::map<CString, int> scriptsOf;
    for (int i = 0; i < m_box.GetCount(); ++i)
    {
        const auto* pDesc = reinterpret_cast<const CZUVIFontDesc*>(m_box.GetItemData(i));
        ASSERT_NE(pDesc, nullptr) << i;
        ++scriptsOf[pDesc->m_strName];
    }
    fonttest::Faces listed;
    for (int i = 0; i < m_box.GetCount(); ++i)
    {
        const auto* pDesc = reinterpret_cast<const CZUVIFontDesc*>(m_box.GetItemData(i));
        EXPECT_TRUE(listed.insert({pDesc->m_strName, pDesc->m_strScript}).second)
            << "listed twice: " << CStringA(pDesc->GetFullName()).GetString();
        EXPECT_EQ(ItemText(i), scriptsOf[pDesc->m_strName] > 1 ? pDesc->GetFullName() : pDesc->m_strName) << i;
    }
    EXPECT_GT(m_box.GetCount(), int(scriptsOf.size()));
    for (const auto& face : expected)
        EXPECT_EQ(listed.count(face), 1u) << CStringA(face.first + L" / " + face.second).GetString();
}

TEST_F(FontComboBoxTest, TypingALetterSelectsTheFirstFontThatBeginsWithIt)
{
    ASSERT_GT(m_box.GetCount(), 2);
    // A font in the middle that is the first of its letter.
    int nTarget = -1;
    for (int i = m_box.GetCount() / 2; i < m_box.GetCount() && nTarget < 0; ++i)
    {
        const wchar_t chFirst = wchar_t(::towupper(ItemText(i)[0]));
        if (chFirst >= L'A' && chFirst <= L'Z' && ::towupper(ItemText(i - 1)[0]) != chFirst)
            nTarget = i;
    }
    ASSERT_GE(nTarget, 0);
    BringToFront(m_host.GetSafeHwnd());
    m_box.SetFocus();
    SendKeys({WORD(::towupper(ItemText(nTarget)[0]))});
    PumpFor(100);
    EXPECT_EQ(m_box.GetCurSel(), nTarget);
    ASSERT_NE(m_box.GetSelFont(), nullptr);
    EXPECT_EQ(m_box.GetSelFont()->m_strName,
              reinterpret_cast<const CZUVIFontDesc*>(m_box.GetItemData(nTarget))->m_strName);
}

namespace font_list_test
{
// Reads enumerated fonts into a list of its own, as the screen and the printer report them.
class FontListReader : public CZUVIToolbarFontCombo
{
public:
    FontListReader(FontList& fonts, BYTE nPitchAndFamily)
        : CZUVIToolbarFontCombo(&fonts, DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE, DEFAULT_CHARSET,
                                nPitchAndFamily)
    {
    }

    struct Report
    {
        const wchar_t* name;
        const wchar_t* script;
        BYTE charSet;
        BYTE pitchAndFamily;
        DWORD type;
        DWORD ntmFlags;
        BOOL fromPrinter;
    };

    // 1 when the list took the font; the enumeration is told to go on either way.
    int Enumerated(const Report& report)
    {
        ENUMLOGFONTEXW font{};
        ::wcsncpy(font.elfLogFont.lfFaceName, report.name, LF_FACESIZE - 1);
        ::wcsncpy(font.elfScript, report.script, LF_FACESIZE - 1);
        font.elfLogFont.lfCharSet = report.charSet;
        font.elfLogFont.lfPitchAndFamily = report.pitchAndFamily;
        NEWTEXTMETRICEXW metric{};
        metric.ntmTm.ntmFlags = report.ntmFlags;
        const auto* pMetric = reinterpret_cast<const TEXTMETRIC*>(&metric);
        const size_t nBefore = Fonts().size();
        const int nGoOn = report.fromPrinter ? OnEnumPrinterFont(&font.elfLogFont, pMetric, report.type, LPARAM(this))
                                             : OnEnumScreenFont(&font.elfLogFont, pMetric, report.type, LPARAM(this));
        EXPECT_EQ(nGoOn, 1) << report.name;
        return int(Fonts().size() - nBefore);
    }

    // The texts a button over the list as it now stands shows.
    std::vector<CString> ItemTexts()
    {
        const int nBefore = int(GetCount());
        FillItems();
        std::vector<CString> texts;
        for (int i = nBefore; i < int(GetCount()); ++i)
            texts.push_back(GetItemText(i));
        return texts;
    }
};

// Outline kinds make a screen font TrueType; a printer's font keeps its reported type; Macintosh
// faces, faces outside the pitch filter and a face repeated in the same script are left out; the
// list stays sorted by name and script, and a name listed in several scripts shows its script.
TEST(ToolbarFontList, EnumeratedFontsAreKeptByKindFilterAndNameInOrder)
{
    using Report = FontListReader::Report;
    CZUVIToolbarFontCombo::FontList fonts;
    FontListReader reader(fonts, VARIABLE_PITCH);
    fonts.clear();
    struct Case
    {
        Report report;
        int added;
        int type;
        int flags;
        int image;
    };
    const Case cases[] = {
        {{L"Zeta", L"Western", ANSI_CHARSET, VARIABLE_PITCH, TRUETYPE_FONTTYPE, 0, FALSE}, 1, 4, 0, 1},
        {{L"Beta Type1", L"Western", ANSI_CHARSET, VARIABLE_PITCH, 0, NTM_TYPE1, FALSE}, 1, 4, 0x40000, 4},
        {{L"Alpha Open", L"Greek", GREEK_CHARSET, VARIABLE_PITCH, 0, NTM_PS_OPENTYPE | NTM_TT_OPENTYPE, FALSE},
         1,
         4,
         0x30000,
         2},
        {{L"Gamma Device", L"", ANSI_CHARSET, VARIABLE_PITCH, DEVICE_FONTTYPE, NTM_TYPE1, TRUE}, 1, 2, 0, 0},
        {{L"Mac Face", L"Mac", MAC_CHARSET, VARIABLE_PITCH, TRUETYPE_FONTTYPE, 0, FALSE}, 0},
        {{L"Fixed Face", L"Western", ANSI_CHARSET, FIXED_PITCH, TRUETYPE_FONTTYPE, 0, FALSE}, 0},
        {{L"Zeta", L"Cyrillic", RUSSIAN_CHARSET, VARIABLE_PITCH, TRUETYPE_FONTTYPE, 0, FALSE}, 1, 4, 0, 1},
        {{L"Zeta", L"Western", ANSI_CHARSET, VARIABLE_PITCH, TRUETYPE_FONTTYPE, 0, TRUE}, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(reader.Enumerated(c.report), c.added) << c.report.name;
        if (c.added == 0)
            continue;
        const auto it =
            std::find_if(fonts.begin(), fonts.end(),
                         [&](const auto& pDesc)
                         { return pDesc->m_strName == c.report.name && pDesc->m_strScript == c.report.script; });
        ASSERT_NE(it, fonts.end()) << c.report.name;
        EXPECT_EQ((*it)->m_nType, c.type) << c.report.name;
        EXPECT_EQ((*it)->m_nFlags, c.flags) << c.report.name;
        EXPECT_EQ((*it)->GetImageIndex(), c.image) << c.report.name;
    }
    std::vector<CString> names;
    for (const auto& pDesc : fonts)
        names.push_back(pDesc->GetFullName());
    EXPECT_EQ(names, (std::vector<CString>{L"Alpha Open (Greek)", L"Beta Type1 (Western)", L"Gamma Device",
                                           L"Zeta (Cyrillic)", L"Zeta (Western)"}));
    EXPECT_EQ(reader.ItemTexts(), (std::vector<CString>{L"Alpha Open", L"Beta Type1", L"Gamma Device",
                                                        L"Zeta (Cyrillic)", L"Zeta (Western)"}));
}
}  // namespace font_list_test

namespace own_face_test
{
LOGFONT LogFontOf(CFont& font)
{
    LOGFONT lf{};
    font.GetLogFont(&lf);
    return lf;
}

// Rows between the first and the last that hold a pixel unlike the top-left one.
int InkHeight(CDC& dc, const CRect& rect)
{
    const COLORREF clrBack = dc.GetPixel(rect.left, rect.top);
    int nTop = -1;
    int nBottom = -1;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (dc.GetPixel(x, y) != clrBack)
            {
                nTop = nTop < 0 ? y : nTop;
                nBottom = y;
                break;
            }
    return nTop < 0 ? 0 : nBottom - nTop + 1;
}
}  // namespace own_face_test

using namespace own_face_test;

// The item's face is made from the box's font (the library's regular font when the box has none):
// four units taller, in the item's character set unless that is the default one, never for symbol
// faces, and only while the library asks for it.
TEST_F(FontComboBoxTest, ItemFontTakesTheFaceFromTheItemAndTheRestFromTheBox)
{
    const CZUVIFontDesc greek(L"Greek Face", L"Greek", GREEK_CHARSET, 0, TRUETYPE_FONTTYPE, 0);
    const CZUVIFontDesc plain(CString(L'W', 45), L"", DEFAULT_CHARSET, 0, TRUETYPE_FONTTYPE, 0);
    const CZUVIFontDesc symbol(L"Symbol Face", L"Symbol", SYMBOL_CHARSET, 0, TRUETYPE_FONTTYPE, 0);
    CFont font;
    {
        const CZUVIScopedValue off(CZUVIRibbonFontComboBox::m_bDrawUsingFont, FALSE);
        EXPECT_FALSE(m_box.CreateItemFont(font, greek));
    }
    const CZUVIScopedValue on(CZUVIRibbonFontComboBox::m_bDrawUsingFont, TRUE);
    m_box.SendMessage(WM_SETFONT, 0);
    LOGFONT lfRegular{};
    ZUVIGlobalData.regularFont.GetLogFont(&lfRegular);
    ASSERT_TRUE(m_box.CreateItemFont(font, plain));
    LOGFONT lf = LogFontOf(font);
    EXPECT_EQ(lf.lfHeight, lfRegular.lfHeight < 0 ? lfRegular.lfHeight - 4 : lfRegular.lfHeight + 4);
    EXPECT_EQ(lf.lfCharSet, lfRegular.lfCharSet);
    EXPECT_EQ(CString(lf.lfFaceName), CString(L'W', LF_FACESIZE - 1));
    font.DeleteObject();

    CFont boxFont;
    ASSERT_TRUE(boxFont.CreateFont(-20, 0, 0, 0, FW_BOLD, TRUE, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Tahoma"));
    m_box.SetFont(&boxFont, FALSE);
    ASSERT_TRUE(m_box.CreateItemFont(font, greek));
    lf = LogFontOf(font);
    EXPECT_EQ(lf.lfHeight, -24);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_EQ(lf.lfCharSet, GREEK_CHARSET);
    EXPECT_EQ(CString(lf.lfFaceName), CString(L"Greek Face"));
    font.DeleteObject();

    EXPECT_FALSE(m_box.CreateItemFont(font, symbol));
    EXPECT_EQ(font.GetSafeHandle(), nullptr);
    m_box.SendMessage(WM_SETFONT, 0);
}

// With the switch on, a box made then has items four pixels taller, draws a name larger in its own
// face, and leaves the device context's font and the process's GDI objects as it found them.
TEST_F(FontComboBoxTest, NamesInTheirOwnFaceAreDrawnTallerWithoutLeaking)
{
    const auto nPlainHeight = m_box.SendMessage(CB_GETITEMHEIGHT, 0);
    CZUVIFontComboBox ownFaces;
    {
        const CZUVIScopedValue on(CZUVIRibbonFontComboBox::m_bDrawUsingFont, TRUE);
        ASSERT_TRUE(
            ownFaces.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                            CRect(260, 10, 500, 300), &m_host, kFontComboId + 1));
    }
    EXPECT_EQ(ownFaces.SendMessage(CB_GETITEMHEIGHT, 0), nPlainHeight + 4);

    // The regular font's own face, so that only the size tells the two drawings apart.
    LOGFONT lfRegular{};
    ZUVIGlobalData.regularFont.GetLogFont(&lfRegular);
    int nItem = CB_ERR;
    for (int i = 0; i < m_box.GetCount() && nItem == CB_ERR; ++i)
        if (reinterpret_cast<const CZUVIFontDesc*>(m_box.GetItemData(i))->m_strName == lfRegular.lfFaceName)
            nItem = i;
    ASSERT_NE(nItem, CB_ERR) << CStringA(lfRegular.lfFaceName).GetString();
    m_box.SendMessage(WM_SETFONT, WPARAM(ZUVIGlobalData.regularFont.GetSafeHandle()));

    CClientDC screen(nullptr);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    const CRect rect(0, 0, 240, 40);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, rect.Width(), rect.Height()));
    CZUVIObjectSelector selectBitmap(dc, &bitmap);
    const HGDIOBJ hFontBefore = dc.GetCurrentFont()->GetSafeHandle();
    const auto drawnHeight = [&](BOOL bOwnFace)
    {
        const CZUVIScopedValue turn(CZUVIRibbonFontComboBox::m_bDrawUsingFont, bOwnFace);
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.itemID = UINT(nItem);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = m_box.GetSafeHwnd();
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = rect;
        dis.itemData = m_box.GetItemData(nItem);
        m_box.DrawItem(&dis);
        // Right of the type glyph, so that only the name is measured.
        return InkHeight(dc, CRect(rect.left + ZUVIGlobalUtils.ScaleForDpi(24), rect.top, rect.right, rect.bottom));
    };
    const int nPlainInk = drawnHeight(FALSE);
    const int nOwnInk = drawnHeight(TRUE);
    EXPECT_GT(nPlainInk, 0);
    EXPECT_GE(nOwnInk, nPlainInk + 2);

    const DWORD nObjectsBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 20; ++i)
        drawnHeight(TRUE);
    EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), nObjectsBefore);
    EXPECT_EQ(dc.GetCurrentFont()->GetSafeHandle(), hFontBefore);
    ownFaces.DestroyWindow();
}

// Every name starts right of the glyph column, a raster font's (which has no glyph) as well.
TEST_F(FontComboBoxTest, NamesLineUpRightOfTheGlyphColumnWithOrWithoutAGlyph)
{
    CClientDC screen(nullptr);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    const CRect rect(0, 0, 240, 24);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, rect.Width(), rect.Height()));
    CZUVIObjectSelector selectBitmap(dc, &bitmap);
    const int nColumn = ZUVIGlobalUtils.ScaleForDpi(16 + 4);
    for (const int nType : {RASTER_FONTTYPE, TRUETYPE_FONTTYPE})
    {
        SCOPED_TRACE(nType);
        const int nItem = m_box.AddString(L"WWWW");
        ASSERT_GE(nItem, 0);
        m_box.SetItemData(nItem, DWORD_PTR(new CZUVIFontDesc(L"WWWW", L"", ANSI_CHARSET, 0, nType, 0)));
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.itemID = UINT(nItem);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = m_box.GetSafeHwnd();
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = rect;
        dis.itemData = m_box.GetItemData(nItem);
        m_box.DrawItem(&dis);
        // A raster font's row is looked at from its left edge, a TrueType one's right of its glyph.
        const COLORREF clrBack = dc.GetPixel(rect.right - 1, rect.top);
        int nTextLeft = -1;
        for (int x = nType == RASTER_FONTTYPE ? 0 : ZUVIGlobalUtils.ScaleForDpi(16); x < rect.right && nTextLeft < 0;
             ++x)
            for (int y = rect.top; y < rect.bottom; ++y)
                if (dc.GetPixel(x, y) != clrBack)
                {
                    nTextLeft = x;
                    break;
                }
        EXPECT_GE(nTextLeft, nColumn);
        EXPECT_LE(nTextLeft, nColumn + 2);
        delete reinterpret_cast<CZUVIFontDesc*>(m_box.GetItemData(nItem));
        m_box.DeleteString(UINT(nItem));
    }
}

TEST_F(FontComboBoxTest, AnItemMarkedAsASeparatorGetsItsLine)
{
    m_box.SendMessage(RUVO_ONSETCONTROLVMMODE, FALSE);
    CClientDC screen(nullptr);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    const CRect rect(0, 0, 240, 24);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, rect.Width(), rect.Height()));
    CZUVIObjectSelector selectBitmap(dc, &bitmap);
    const int nItem = m_box.AddString(L"WWWW");
    ASSERT_GE(nItem, 0);
    m_box.SetItemData(nItem, DWORD_PTR(new CZUVIFontDesc(L"WWWW", L"", ANSI_CHARSET, 0, TRUETYPE_FONTTYPE, 0)));
    const auto lineDrawn = [&]
    {
        dc.FillSolidRect(rect, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.itemID = UINT(nItem);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = m_box.GetSafeHwnd();
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = rect;
        dis.itemData = m_box.GetItemData(nItem);
        m_box.DrawItem(&dis);
        return dc.GetPixel(rect.right - 3, rect.top) == ZUVIGlobalData.buttonShadowColor;
    };
    EXPECT_FALSE(lineDrawn());
    m_box.GetItemRecord(nItem)->m_bSeparator = TRUE;
    EXPECT_TRUE(lineDrawn());
    delete reinterpret_cast<CZUVIFontDesc*>(m_box.GetItemData(nItem));
    m_box.DeleteString(UINT(nItem));
}

// The stand-alone font combo box lists the system's own fonts (as the platform enumerates them) at
// creation, each item carrying its font's description, and selects a font by typing.
#include "uilib/controls/ZUVIFontComboBox.h"
#include "uilib/controls/ZUVIToolbarFontCombo.h"
#include "uilib/ribbon/ZUVIRibbonFontComboBox.h"

#include "DialogTestSupport.h"
#include "EditsTestSupport.h"
#include "FontTestSupport.h"

#include <algorithm>
#include <set>

using namespace editstest;

namespace font_combo_box_test
{
constexpr UINT kFontComboId = 501;

// The box is a child of the fixture's host, so the host is created first and destroyed last.
class FontComboBoxTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        // CBS_HASSTRINGS makes the owner-drawn box keep its item texts. Without it GetLBText would
        // return the item data instead of a string.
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

TEST_F(FontComboBoxTest, ListsEveryScreenFontOnceWithItsDescription)
{
    // One family can be reported once per script; the set of names folds those reports into one
    // entry. A font whose reported type has none of the three bits is not expected.
    const std::set<CString> expected = fonttest::ScreenFaceNames(DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE);
    // With an empty set the last loop would pass without checking anything.
    ASSERT_FALSE(expected.empty());
    std::set<CString> listed;
    for (int i = 0; i < m_box.GetCount(); ++i)
    {
        const auto* pDesc = reinterpret_cast<const CZUVIFontDesc*>(m_box.GetItemData(i));
        ASSERT_NE(pDesc, nullptr) << i;
        EXPECT_TRUE(ItemText(i) == pDesc->m_strName || ItemText(i) == pDesc->GetFullName()) << i;
        // Repeats are judged by the face name in the description, not by the item text, so two
        // items of one face fail even if their texts differ.
        EXPECT_TRUE(listed.insert(pDesc->m_strName).second)
            << "listed twice: " << CStringA(pDesc->m_strName).GetString();
        if (i > 0)
        {
            // Comparing each item with its neighbour is enough to prove the order of the whole
            // list.
            EXPECT_LE(ItemText(i - 1).Compare(ItemText(i)), 0) << i;
        }
    }
    for (const CString& strName : expected)
        EXPECT_EQ(listed.count(strName), 1u) << CStringA(strName).GetString();
}

TEST_F(FontComboBoxTest, TypingALetterSelectsTheFirstFontThatBeginsWithIt)
{
    // With at least three items the search below starts at index 1 or higher, so reading item i -
    // 1 stays within the list.
    ASSERT_GT(m_box.GetCount(), 2);
    // A font in the middle that is the first of its letter.
    int nTarget = -1;
    // Stops at the first match. With Arial, Calibri, Cambria, Georgia it starts at index 2, passes
    // over Cambria because Calibri shares its letter, and picks Georgia at 3.
    for (int i = m_box.GetCount() / 2; i < m_box.GetCount() && nTarget < 0; ++i)
    {
        const wchar_t chFirst = wchar_t(::towupper(ItemText(i)[0]));
        // Only A to Z qualify, because the capital letter is used below as the key to press.
        if (chFirst >= L'A' && chFirst <= L'Z' && ::towupper(ItemText(i - 1)[0]) != chFirst)
            nTarget = i;
    }
    ASSERT_GE(nTarget, 0);
    BringToFront(m_host.GetSafeHwnd());
    m_box.SetFocus();
    // The virtual key codes of A to Z equal the codes of the capital letters, so the font's first
    // letter converts directly into a key.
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

    // One font as an enumeration callback would receive it: type is the callback's font type
    // argument, and ntmFlags travels in the text metrics.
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
        // The callback gets a pointer to the LOGFONT at the start of this structure, so the script
        // behind it can be reached by a cast. Zeroed memory and copies of at most LF_FACESIZE - 1
        // characters keep both strings terminated.
        ENUMLOGFONTEXW font{};
        ::wcsncpy(font.elfLogFont.lfFaceName, report.name, LF_FACESIZE - 1);
        ::wcsncpy(font.elfScript, report.script, LF_FACESIZE - 1);
        font.elfLogFont.lfCharSet = report.charSet;
        font.elfLogFont.lfPitchAndFamily = report.pitchAndFamily;
        // The flags lie beyond the fields of a plain TEXTMETRIC, so the full extended structure
        // has to stand behind the pointer.
        NEWTEXTMETRICEXW metric{};
        metric.ntmTm.ntmFlags = report.ntmFlags;
        const auto* pMetric = reinterpret_cast<const TEXTMETRIC*>(&metric);
        const size_t nBefore = Fonts().size();
        const int nGoOn = report.fromPrinter ? OnEnumPrinterFont(&font.elfLogFont, pMetric, report.type, LPARAM(this))
                                             : OnEnumScreenFont(&font.elfLogFont, pMetric, report.type, LPARAM(this));
        // A return of 0 would end a real enumeration early and lose the fonts after this one.
        EXPECT_EQ(nGoOn, 1) << report.name;
        return int(Fonts().size() - nBefore);
    }
};

// Outline kinds make a screen font TrueType; a printer's font keeps its reported type; Macintosh
// faces, faces outside the pitch filter and repeated names are left out; the list stays sorted.
TEST(ToolbarFontList, EnumeratedFontsAreKeptByKindFilterAndNameInOrder)
{
    using Report = FontListReader::Report;
    CZUVIToolbarFontCombo::FontList fonts;
    FontListReader reader(fonts, VARIABLE_PITCH);
    // Drops whatever construction may have put in the list, so that the final comparison sees only
    // the fonts reported below.
    fonts.clear();
    struct Case
    {
        Report report;
        int added;
        int type;
        int flags;
        int image;
    };
    // Row order matters: the second Zeta is refused only because the first is already listed,
    // though its script differs. Beta Type1 arrives with type 0 and is expected as 4, which is
    // TRUETYPE_FONTTYPE, while the printer's Gamma Device keeps 2 and gets no flags. The expected
    // flags are not the NTM_ bits passed in. Refused rows leave their last three fields zero, and
    // these are not read.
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
        {{L"Zeta", L"Cyrillic", RUSSIAN_CHARSET, VARIABLE_PITCH, TRUETYPE_FONTTYPE, 0, FALSE}, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(reader.Enumerated(c.report), c.added) << c.report.name;
        // A refused font has no entry to inspect, and looking up the second Zeta would find the
        // first one.
        if (c.added == 0)
            continue;
        // Looked up by name, since a sorted list does not keep the order of the cases.
        const auto it = std::find_if(fonts.begin(), fonts.end(),
                                     [&](const auto& pDesc) { return pDesc->m_strName == c.report.name; });
        ASSERT_NE(it, fonts.end()) << c.report.name;
        EXPECT_EQ((*it)->m_nType, c.type) << c.report.name;
        EXPECT_EQ((*it)->m_nFlags, c.flags) << c.report.name;
        EXPECT_EQ((*it)->GetImageIndex(), c.image) << c.report.name;
    }
    std::vector<CString> names;
    for (const auto& pDesc : fonts)
        names.push_back(pDesc->m_strName);
    // The fonts arrived as Zeta, Beta Type1, Alpha Open, Gamma Device, so this order cannot come
    // from appending alone.
    EXPECT_EQ(names, (std::vector<CString>{L"Alpha Open", L"Beta Type1", L"Gamma Device", L"Zeta"}));
}
}  // namespace font_list_test

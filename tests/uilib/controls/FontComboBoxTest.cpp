// The stand-alone font combo box lists the system's own fonts (as the platform enumerates them) at
// creation, each item carrying its font's description, and selects a font by typing.
#include "uilib/controls/ZUVIFontComboBox.h"
#include "uilib/ribbon/ZUVIRibbonFontComboBox.h"

#include "DialogTestSupport.h"
#include "EditsTestSupport.h"
#include "FontTestSupport.h"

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

TEST_F(FontComboBoxTest, ListsEveryScreenFontOnceWithItsDescription)
{
    const std::set<CString> expected = fonttest::ScreenFaceNames(DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE);
    ASSERT_FALSE(expected.empty());
    std::set<CString> listed;
    for (int i = 0; i < m_box.GetCount(); ++i)
    {
        const auto* pDesc = reinterpret_cast<const CZUVIFontDesc*>(m_box.GetItemData(i));
        ASSERT_NE(pDesc, nullptr) << i;
        EXPECT_TRUE(ItemText(i) == pDesc->m_strName || ItemText(i) == pDesc->GetFullName()) << i;
        EXPECT_TRUE(listed.insert(pDesc->m_strName).second)
            << "listed twice: " << CStringA(pDesc->m_strName).GetString();
        if (i > 0)
            EXPECT_LE(ItemText(i - 1).Compare(ItemText(i)), 0) << i;
    }
    for (const CString& strName : expected)
        EXPECT_EQ(listed.count(strName), 1u) << CStringA(strName).GetString();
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

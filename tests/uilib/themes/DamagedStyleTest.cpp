// Style documents that reach the readers damaged: a skin image cut off half-way leaves the skin it
// names empty and the rest of the document read, and a damaged Carbon document leaves its sources
// empty without a crash, so that the drawing falls back where a skin is missing.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"

#include <gtest/gtest.h>

namespace damagedstyle
{
using office2007test::LoadDocument;
using office2007test::Office2007StyleTest;

// The test's own strips: "T7_" whole, "T9_" cut off half-way.
CString Version(LPCTSTR lpszPrefix)
{
    CString text;
    text.Format(L"<VERSION><NUMBER>2007</NUMBER><TYPE>20</TYPE><ID_PREFIX>%s</ID_PREFIX></VERSION>", lpszPrefix);
    return text;
}

const CString kBars = L"<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE></BUTTON><GRIPPER><SIZE>12, 12</SIZE></GRIPPER>"
                      L"<TextNormal>1, 2, 3</TextNormal></TOOLBAR></BARS>";

TEST_F(Office2007StyleTest, ACutOffImageLeavesItsSkinEmptyAndTheRestRead)
{
    ASSERT_TRUE(LoadDocument(theme, Version(L"T7_") + kBars));
    ASSERT_GT(theme.m_rndToolBarBtn.GetImageCount(), 0) << "the whole strip loads";

    ASSERT_TRUE(LoadDocument(theme, Version(L"T9_") + kBars));
    EXPECT_EQ(theme.m_rndToolBarBtn.GetImages().GetImageWell(), nullptr);
    EXPECT_EQ(theme.m_imgToolBarGripper.GetCount(), 0);
    EXPECT_EQ(theme.m_clrToolBarBtnText, RGB(1, 2, 3)) << "the document's values still count";

    // without the skin a hot toolbar button gets no face rather than a broken one
    DibDC drawn(24, 24);
    drawn.Fill(kThemePaper);
    CZUVIToolbarButton button(100, -1, L"B");
    theme.OnFillButtonInterior(&drawn.Cdc(), &button, CRect(0, 0, 24, 24), 2);
    EXPECT_EQ(CountColor(drawn, kThemePaperColor), 24 * 24);
}

class CarbonDamagedTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CZUVIVisualManager2007::SetStyle(CZUVIVisualManager2007::VS2007_LunaBlue);
        CZUVIVisualManager2007::ReleaseStyleModule();
        ZUVIGlobalData.RefreshSystemColors();
    }

    xptest::ScopedScheme scheme{xptest::kClassic};
    CZUVIVisualManagerCarbon theme{TRUE};
};

TEST_F(CarbonDamagedTest, DamagedDocumentsAndImagesLeaveTheSourcesEmpty)
{
    const struct
    {
        const char* name;
        CString text;
    } cases[] = {
        {"truncated section", Version(L"T7_") + L"<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE></BUTT</TOOLBAR></BARS>"},
        {"unbalanced section", Version(L"T7_") + L"<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE></TOOLBAR></BARS>"},
        {"button wider than its image",
         Version(L"T7_") + L"<BARS><TOOLBAR><BUTTON><RECT>0, 0, 40, 12</RECT></BUTTON></TOOLBAR></BARS>"},
        {"cut-off image", Version(L"T9_") + kBars},
        {"no end at all", Version(L"T7_") + L"<BARS><TOOLBAR><BUTTON><SIZE>12"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        theme.ResetStyleResources();
        theme.ReadCarbonStyle(c.text);
        EXPECT_EQ(theme.m_ctrlToolBarBtnSrc.GetImages().GetImageWell(), nullptr);
    }
    // a whole document with a whole image is read
    theme.ResetStyleResources();
    EXPECT_TRUE(theme.ReadCarbonStyle(Version(L"T7_") + kBars));
    EXPECT_GT(theme.m_ctrlToolBarBtnSrc.GetImageCount(), 0);
}
}  // namespace damagedstyle

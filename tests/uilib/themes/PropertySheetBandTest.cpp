// The band at the top of a wizard sheet erased by a real sheet under a theme: the theme fills it and
// chooses the line under it, which the sheet then draws: the raised two-line edge by default, a
// single line one pixel lower under the Visual Studio 2010 look.

#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"

#include <gtest/gtest.h>

namespace propertysheetband
{
class TemplatePage : public CZUVIPropertyPage
{
public:
    TemplatePage()
    {
        m_psp.dwFlags |= PSP_DLGINDIRECT;
        m_psp.pResource = m_template.Get();
    }

private:
    DialogTemplateBuilder m_template{WS_CHILD | DS_CONTROL, 180, 100};
};

class PropertySheetBandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sheet.SetLook(CZUVIPropertySheet::LookWizardBand, 100, FALSE, TRUE);
        m_sheet.EnableVisualManagerStyle();
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.Create(nullptr, WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE));
        ASSERT_GT(m_sheet.GetBandHeight(), 4);
    }
    void TearDown() override
    {
        m_sheet.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
    }
    // The sheet's background erased into a sheet of paper under the theme; the colours at the
    // middle of the band's last row and of the row below it.
    std::pair<COLORREF, COLORREF> BandEdge(CRuntimeClass* pThemeClass)
    {
        CZUVIVisualManager::SetDefaultManager(pThemeClass);
        CRect client;
        m_sheet.GetClientRect(client);
        DibDC dib(client.Width(), client.Height());
        dib.Fill(kThemePaper);
        m_sheet.SendMessage(WM_ERASEBKGND, WPARAM(dib.Dc()));
        const int x = client.Width() / 2;
        const int bottom = m_sheet.GetBandHeight();
        return {SampleColor(dib, x, bottom - 1), SampleColor(dib, x, bottom)};
    }

    xptest::ScopedScheme m_scheme{xptest::kClassic};
    TemplatePage m_page;
    CZUVIPropertySheet m_sheet;
};

TEST_F(PropertySheetBandTest, TheThemeChoosesTheLineUnderTheBand)
{
    const COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
    const auto raised = BandEdge(RUNTIME_CLASS(CZUVIVisualManager));
    EXPECT_EQ(raised.first, shadow);
    EXPECT_EQ(raised.second, ::GetSysColor(COLOR_3DHIGHLIGHT));

    const auto single = BandEdge(RUNTIME_CLASS(CZUVIVisualManagerVS2010));
    EXPECT_EQ(single.first, ZUVIGlobalData.barFaceColor) << "the band's own fill runs to its last row";
    EXPECT_EQ(single.second, shadow);
}
}  // namespace propertysheetband

// The library's property pages inside its sheet: the sheet's buttons reach them, they paint through
// the theme, and they make room for the sheet's page header.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/PropertySheetTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/controls/propsheets/ZUVIPropSheetBtn.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include <gtest/gtest.h>

namespace property_sheet_page_test
{
using namespace property_sheet_test;

constexpr UINT kApplyId = 0x3021;

class SheetPages : public SheetFixture
{
protected:
    CRect ChildRect(HWND hWnd, int nId) const
    {
        CRect rect;
        ::GetWindowRect(::GetDlgItem(hWnd, nId), rect);
        return rect;
    }
};

struct ButtonCase
{
    const char* name;
    UINT id;
    int apply;
    int reset;
    bool closes;
};

class SheetButtons : public SheetPages, public ::testing::WithParamInterface<ButtonCase>
{
};

TEST_P(SheetButtons, ReachThePagesThroughRealClicks)
{
    m_sheet.SetLook(CZUVIPropertySheet::LookList, 100);
    m_sheet.EnableVisualManagerStyle();
    ASSERT_TRUE(Show());
    m_pages[0]->SetModified(TRUE);

    // The buttons stand in a row at the bottom right, with a margin of 5 pixels.
    CRect client;
    m_sheet.GetClientRect(client);
    CRect rectCancel = ChildRect(m_sheet.GetSafeHwnd(), IDCANCEL);
    CRect rectApply = ChildRect(m_sheet.GetSafeHwnd(), kApplyId);
    m_sheet.ScreenToClient(rectCancel);
    m_sheet.ScreenToClient(rectApply);
    EXPECT_EQ(rectCancel.bottom, client.bottom - 5);
    EXPECT_EQ(rectApply.right, client.right - 5);
    EXPECT_TRUE(
        CWnd::FromHandlePermanent(::GetDlgItem(m_sheet.GetSafeHwnd(), IDOK))->IsKindOf(RUNTIME_CLASS(CZUVIButton)));

    ClickAt(ChildRect(m_sheet.GetSafeHwnd(), GetParam().id).CenterPoint());
    PumpFor(100);
    EXPECT_EQ(m_pages[0]->m_apply, GetParam().apply);
    EXPECT_EQ(m_pages[0]->m_reset, GetParam().reset);
    // A modeless sheet that was accepted or cancelled has no current page any more.
    EXPECT_EQ(m_sheet.SendMessage(PSM_GETCURRENTPAGEHWND) == 0, GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SheetButtons,
                         ::testing::Values(ButtonCase{"Apply", kApplyId, 1, 0, false},
                                           ButtonCase{"OK", IDOK, 1, 0, true},
                                           ButtonCase{"Cancel", IDCANCEL, 0, 1, true}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

class SheetPagePainting : public SheetPages, public ::testing::WithParamInterface<BOOL>
{
};

TEST_P(SheetPagePainting, ThemedPagesPaintThroughTheThemeAndPlainOnesDoNot)
{
    const BOOL bThemed = GetParam();
    m_sheet.EnableVisualManagerStyle(bThemed);
    ASSERT_TRUE(Show());
    m_sheet.SetActivePage(1);
    RecordingPage& page = *m_pages[1];
    page.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect client;
    page.GetClientRect(client);
    CPoint point(client.right - 6, client.bottom - 6);
    page.ClientToScreen(&point);
    if (bThemed)
    {
        EXPECT_EQ(WaitForScreenPixel(point, kThemeDialogColor), kThemeDialogColor);
        EXPECT_GT(SheetTheme::s_pageFills, 0);
    }
    else
    {
        EXPECT_NE(WaitForScreenPixel(point, kThemeDialogColor, 300), kThemeDialogColor);
        EXPECT_EQ(SheetTheme::s_pageFills, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, SheetPagePainting, ::testing::Values(TRUE, FALSE));

TEST_F(SheetPages, ControlsMoveBelowAHeaderOnceAndGroupBoxesLetThemShowThrough)
{
    struct HeaderCase
    {
        int header;
        int moved;
    };
    int editTop[2] = {};
    const HeaderCase cases[] = {{0, 0}, {1, 0}, {30, 30}};
    for (const HeaderCase& test : cases)
    {
        SCOPED_TRACE(test.header);
        CZUVIPropertySheet sheet(L"Header");
        RecordingPage page(L"Page");
        sheet.SetLook(CZUVIPropertySheet::LookList, 100);
        sheet.SetHeaderHeight(test.header);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
        sheet.SetActivePage(0);
        PumpFor(50);
        CRect rectEdit;
        page.GetDlgItem(kEditId)->GetWindowRect(rectEdit);
        page.ScreenToClient(rectEdit);
        if (test.header == 0)
            editTop[0] = rectEdit.top;
        EXPECT_EQ(rectEdit.top, editTop[0] + test.moved);
        EXPECT_EQ(page.GetHeaderRect().Height(), test.header);
        // In a look with the navigation at the left the header reaches the sheet's right edge.
        if (test.header > 0)
        {
            CRect rectSheet;
            sheet.GetWindowRect(rectSheet);
            page.ScreenToClient(rectSheet);
            EXPECT_LT(rectSheet.right - page.GetHeaderRect().right, 10);
        }
        EXPECT_NE(page.GetDlgItem(kGroupId)->GetExStyle() & WS_EX_TRANSPARENT, 0u);
        sheet.DestroyWindow();
    }
}

TEST_F(SheetPages, AResizableSheetGrowsItsNavigationAndPageAndKeepsTheButtonsInTheCorner)
{
    m_sheet.SetLook(CZUVIPropertySheet::LookList, 100);
    m_sheet.EnableVisualManagerStyle();
    m_sheet.EnableLayout(TRUE, nullptr, FALSE);
    ASSERT_TRUE(Show());
    auto rectOf = [&](HWND hWnd)
    {
        CRect rect;
        ::GetWindowRect(hWnd, rect);
        m_sheet.ScreenToClient(rect);
        return rect;
    };
    const CRect listBefore = rectOf(m_sheet.GetNavigationList().GetSafeHwnd());
    const CRect pageBefore = rectOf(m_pages[0]->GetSafeHwnd());
    CRect clientBefore, window;
    m_sheet.GetClientRect(clientBefore);
    m_sheet.GetWindowRect(window);
    m_sheet.SetWindowPos(nullptr, 0, 0, window.Width() + 40, window.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
    PumpFor(50);

    CRect client;
    m_sheet.GetClientRect(client);
    const CSize grown(client.Width() - clientBefore.Width(), client.Height() - clientBefore.Height());
    ASSERT_GE(grown.cx, 40);
    EXPECT_EQ(rectOf(m_sheet.GetNavigationList().GetSafeHwnd()).Height(), listBefore.Height() + grown.cy);
    const CRect pageAfter = rectOf(m_pages[0]->GetSafeHwnd());
    EXPECT_EQ(pageAfter.Width(), pageBefore.Width() + grown.cx);
    EXPECT_EQ(pageAfter.Height(), pageBefore.Height() + grown.cy);
    const CRect cancel = rectOf(::GetDlgItem(m_sheet.GetSafeHwnd(), IDCANCEL));
    EXPECT_EQ(cancel.bottom, client.bottom - 5);
    EXPECT_EQ(rectOf(::GetDlgItem(m_sheet.GetSafeHwnd(), kApplyId)).right, client.right - 5);
}

// In every look the active page follows each pixel a resizable sheet grows or shrinks by, and stays
// that size when its own tab or item is chosen again or the sheet gets the same size again.
struct SheetLook
{
    int look;
    int navigationWidth;
};

class SheetResizing : public SheetPages, public ::testing::WithParamInterface<SheetLook>
{
};

TEST_P(SheetResizing, TheActivePageFollowsTheSheetAndKeepsItsSize)
{
    m_sheet.SetLook(GetParam().look, GetParam().navigationWidth);
    m_sheet.EnableVisualManagerStyle();
    m_sheet.EnableLayout(TRUE, nullptr, FALSE);
    ASSERT_TRUE(Show());
    const auto pageSize = [&]
    {
        CRect rect;
        m_pages[size_t(m_sheet.GetActiveIndex())]->GetWindowRect(rect);
        return rect.Size();
    };
    const auto resizeBy = [&](int dx, int dy)
    {
        CRect window;
        m_sheet.GetWindowRect(window);
        m_sheet.SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy, SWP_NOMOVE | SWP_NOZORDER);
        PumpFor(50);
    };
    const auto clientSize = [&]
    {
        CRect client;
        m_sheet.GetClientRect(client);
        return client.Size();
    };
    const CSize before = pageSize();
    const CSize clientBefore = clientSize();
    resizeBy(40, 30);
    const CSize grown = clientSize() - clientBefore;
    ASSERT_GE(grown.cx, 40);
    EXPECT_EQ(pageSize(), before + grown);
    // Choosing the shown page again, through the sheet and through the library's tabs.
    m_sheet.SetActivePage(0);
    if (m_sheet.GetNavigationTab().GetSafeHwnd() != nullptr)
        m_sheet.GetNavigationTab().SetActiveTab(0);
    PumpFor(50);
    EXPECT_EQ(pageSize(), before + grown);
    m_sheet.SetActivePage(1);
    PumpFor(50);
    EXPECT_EQ(pageSize(), before + grown) << "another page takes the same size";
    resizeBy(-40, -30);
    resizeBy(0, 0);
    EXPECT_EQ(pageSize(), before + (clientSize() - clientBefore));
}

// A navigation of no width leaves the pages where the platform's hidden tab row puts them.
INSTANTIATE_TEST_SUITE_P(
    Looks, SheetResizing,
    ::testing::Values(SheetLook{CZUVIPropertySheet::LookTabs, 0}, SheetLook{CZUVIPropertySheet::LookTabsOverlapped, 0},
                      SheetLook{CZUVIPropertySheet::LookTabsUnderline, 0}, SheetLook{CZUVIPropertySheet::LookList, 100},
                      SheetLook{CZUVIPropertySheet::LookTree, 100}, SheetLook{CZUVIPropertySheet::LookTree, 0}));

// A page that anchors its edit to the bottom-right corner when it starts, as resizable pages do.
class CornerAnchoredPage : public RecordingPage
{
public:
    using RecordingPage::RecordingPage;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL bResult = RecordingPage::OnInitDialog();
        if (CZUVIControlsLayout* pLayout = GetDlgImpl().GetLayout())
            pLayout->AddAnchor(kEditId, CZUVIControlsLayout::Both, CZUVIControlsLayout::None);
        return bResult;
    }
};

// The page's layout area leaves the sheet's page header out: an edit anchored to the corner keeps
// its distance to the page's corner when the page is placed taller by the header, and follows every
// pixel the sheet grows by, also beside a navigation list.
TEST_F(SheetPages, ControlsAnchoredInAPageUnderAHeaderFollowThePageCorner)
{
    struct LookCase
    {
        int look;
        int header;
        BOOL themed;
    };
    const LookCase cases[] = {{CZUVIPropertySheet::LookList, 30, TRUE},
                              {CZUVIPropertySheet::LookTree, 0, TRUE},
                              {CZUVIPropertySheet::LookTabs, 30, FALSE}};
    for (const LookCase& test : cases)
    {
        SCOPED_TRACE(test.look);
        CZUVIPropertySheet sheet(L"Anchors");
        CornerAnchoredPage page(L"Page");
        sheet.SetLook(test.look, 100);
        sheet.SetHeaderHeight(test.header);
        sheet.EnableVisualManagerStyle(test.themed);
        sheet.EnableLayout(TRUE, nullptr, FALSE);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
        PumpFor(50);
        // The edit's distance to the page's corner in the template: the header room moves both.
        CRect rectEditDlu(10, 10, 90, 22), rectPageDlu(0, 0, 180, 100);
        page.MapDialogRect(rectEditDlu);
        page.MapDialogRect(rectPageDlu);
        const CSize fromCorner(rectPageDlu.right - rectEditDlu.left, rectPageDlu.bottom - rectEditDlu.top);
        auto editFromCorner = [&]
        {
            CRect rectEdit, rectPage;
            page.GetDlgItem(kEditId)->GetWindowRect(rectEdit);
            page.ScreenToClient(rectEdit);
            page.GetClientRect(rectPage);
            return CSize(rectPage.right - rectEdit.left, rectPage.bottom - rectEdit.top);
        };
        CRect placed;
        page.GetClientRect(placed);
        ASSERT_GE(placed.Width(), rectPageDlu.right);
        ASSERT_GE(placed.Height(), rectPageDlu.bottom + test.header);
        EXPECT_EQ(editFromCorner(), fromCorner);

        CRect window;
        sheet.GetWindowRect(window);
        sheet.SetWindowPos(nullptr, 0, 0, window.Width() + 40, window.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
        PumpFor(50);
        CRect grown;
        page.GetClientRect(grown);
        ASSERT_GT(grown.Width(), placed.Width());
        ASSERT_GT(grown.Height(), placed.Height());
        EXPECT_EQ(editFromCorner(), fromCorner);
        sheet.DestroyWindow();
    }
}

TEST_F(SheetPages, TheWizardBandHoldsASquareBackButtonOfTheTextHeight)
{
    m_sheet.SetLook(CZUVIPropertySheet::LookWizardBand);
    m_sheet.EnableVisualManagerStyle();
    ASSERT_TRUE(Show());
    const int text = ZUVIGlobalData.textHeight > 0 ? ZUVIGlobalData.textHeight : 16;
    EXPECT_EQ(m_sheet.GetBandHeight(), text * 3 / 2);
    CZUVIPropSheetBtn* pBack = m_sheet.GetBackButton();
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->GetSafeHwnd(), ::GetDlgItem(m_sheet.GetSafeHwnd(), ID_WIZBACK));
    CRect rect;
    pBack->GetWindowRect(rect);
    m_sheet.ScreenToClient(rect);
    EXPECT_EQ(rect, CRect(CPoint(text / 4, (m_sheet.GetBandHeight() - text) / 2), CSize(text, text)));
    EXPECT_TRUE(m_pages[0]->IsWhiteBackground());
    // The page sits below the band.
    CRect rectPage;
    m_pages[0]->GetWindowRect(rectPage);
    m_sheet.ScreenToClient(rectPage);
    EXPECT_GE(rectPage.top, m_sheet.GetBandHeight());
}

TEST_F(SheetPages, WizardButtonsTakeADoubleClickAsOneCommandAndTheBackButtonNamesItself)
{
    m_sheet.SetLook(CZUVIPropertySheet::LookWizardBand);
    m_sheet.EnableVisualManagerStyle();
    ASSERT_TRUE(Show());
    PumpFor(50);
    ASSERT_NE(m_sheet.GetBackButton(), nullptr);
    EXPECT_EQ(m_sheet.GetBackButton()->GetTooltip(), CString(L"Back"));

    CRect rect;
    ::GetWindowRect(::GetDlgItem(m_sheet.GetSafeHwnd(), ID_WIZNEXT), rect);
    editstest::DoubleClickQueued(rect.CenterPoint());
    PumpFor(300);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
}

TEST_F(SheetPages, LabelsOfAPageUnderTheWizardBandStandOnWhite)
{
    const struct
    {
        int look;
        bool white;
    } cases[] = {{CZUVIPropertySheet::LookWizardBand, true}, {CZUVIPropertySheet::LookWizard, false}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.look);
        CZUVIPropertySheet sheet(L"Wizard");
        RecordingPage page(L"Page");
        sheet.SetLook(test.look);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
        PumpFor(50);
        // Text labels are transparent anyway; an icon label needs a real background.
        CStatic label;
        ASSERT_TRUE(label.Create(L"", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(5, 5, 37, 37), &page));
        CClientDC dc(&label);
        const auto hBrush =
            HBRUSH(page.SendMessage(WM_CTLCOLORSTATIC, WPARAM(dc.GetSafeHdc()), LPARAM(label.GetSafeHwnd())));
        EXPECT_EQ(hBrush == ::GetStockObject(WHITE_BRUSH), test.white);
        label.DestroyWindow();
        sheet.DestroyWindow();
    }
}

// The fill of a Back cell of the 256-colour strip (disabled, normal, highlighted, pressed) and how
// near a pixel must come to it.
constexpr COLORREF kBack8BitFills[] = {RGB(0xf0, 0xf0, 0xf0), RGB(0xfe, 0xfe, 0xfe), RGB(0x3b, 0x82, 0xd8),
                                       RGB(0x24, 0x58, 0x9c)};

bool NearColour(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= 6 && std::abs(GetGValue(a) - GetGValue(b)) <= 6 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 6;
}

// The Back button's choice of strip reads the display depth; the test sets it and puts it back.
class SheetBackImages : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        m_nBitsPerPixel = ZUVIGlobalData.bitsPerPixel;
    }
    void TearDown() override
    {
        SheetFixture::TearDown();
        ZUVIGlobalData.bitsPerPixel = m_nBitsPerPixel;
    }

    // A point inside the fill of the Back button's circle, on the screen.
    CPoint BackFillPoint()
    {
        CPoint point(12, 4);
        m_sheet.GetBackButton()->ClientToScreen(&point);
        return point;
    }

    int m_nBitsPerPixel = 0;
};

TEST_F(SheetBackImages, OnA256ColourDisplayTheBackButtonDrawsItsStateFromTheLowColourStrip)
{
    m_sheet.SetLook(CZUVIPropertySheet::LookWizardBand, 100, FALSE, FALSE);
    m_sheet.EnableVisualManagerStyle();
    ASSERT_TRUE(Show());
    CZUVIPropSheetBtn* pBack = m_sheet.GetBackButton();
    ASSERT_NE(pBack, nullptr);
    // Theming reads the depth again from the screen, so it is set once the sheet stands.
    ZUVIGlobalData.bitsPerPixel = 8;
    pBack->Invalidate();
    CRect rect;
    pBack->GetClientRect(rect);
    EXPECT_EQ(rect.Size(), CSize(25, 25));
    EXPECT_EQ(m_sheet.GetBackImagesForDisplay().GetCount(), 12);
    editstest::MoveMouse(CPoint(0, 0));
    auto waitFill = [&](int nCell)
    {
        const COLORREF expected = kBack8BitFills[nCell];
        return WaitForScreenPixel(BackFillPoint(), [&](COLORREF pixel) { return NearColour(pixel, expected); });
    };
    EXPECT_PRED2(NearColour, waitFill(1), kBack8BitFills[1]);

    // Highlighted with the focus, pressed while the button is held, disabled by the wizard.
    pBack->SetFocus();
    EXPECT_PRED2(NearColour, waitFill(2), kBack8BitFills[2]);
    CRect rectScreen;
    pBack->GetWindowRect(rectScreen);
    editstest::Press(rectScreen.CenterPoint());
    EXPECT_PRED2(NearColour, waitFill(3), kBack8BitFills[3]);
    editstest::MoveMouse(CPoint(0, 0));
    editstest::Release(CPoint(0, 0));
    m_sheet.SetWizardButtons(PSWIZB_NEXT);
    EXPECT_PRED2(NearColour, waitFill(0), kBack8BitFills[0]);
}

TEST_F(SheetBackImages, OnARichColourDisplayTheThemeImagesAreUsed)
{
    ZUVIGlobalData.bitsPerPixel = 32;
    m_sheet.SetLook(CZUVIPropertySheet::LookWizardBand, 100, FALSE, FALSE);
    m_sheet.EnableVisualManagerStyle();
    ASSERT_TRUE(Show());
    ASSERT_NE(m_sheet.GetBackButton(), nullptr);
    EXPECT_NE(m_sheet.GetBackImagesForDisplay().GetCount(), 12);
    editstest::MoveMouse(CPoint(0, 0));
    PumpFor(100);
    EXPECT_FALSE(NearColour(ReadScreenPixel(BackFillPoint()), kBack8BitFills[1]));
}
}  // namespace property_sheet_page_test

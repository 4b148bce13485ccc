// A ribbon and a status bar built from a description resource: the bar holds what the description
// lists, unknown kinds are left out and the rest is built all the same.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/ribbon/buttons/ZUVIRibbonCheckBox.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBarPane.h"
#include "uilib/ribbon/model/ZUVIRibbonConstructor.h"
#include "uilib/ribbon/model/ZUVIRibbonInfoLoader.h"

namespace ribbon_constructor_test
{
// The tests here build ribbon and status bars from a CZUVIRibbonInfo and compare what the finished
// bar reports with what the description lists. The fixture reads the bar of a described frame. The
// model tests need no frame: they fill the info by hand or through a loader, then pass it to
// CZUVIRibbonConstructor, which fills a bar declared in the test. Loading must come before
// building, since the constructor works from the info alone. Expected ids, texts and counts repeat
// the description resource, so a change there needs a change here.
constexpr LPCTSTR kDescription = L"RIBBON_CONSTRUCTOR_TEST";

class RibbonConstructorTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // the bar without checking the frame first.
    void SetUp() override { ASSERT_TRUE(m_frame.CreateDescribedFrame()); }
    void TearDown() override
    {
        // TearDown runs even after SetUp has failed, when there may be no window to destroy.
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    CZUVIRibbonBar& Bar() { return m_frame.Ribbon(); }

    ribbontest::CDescribedRibbonFrame m_frame;
};

// Returns the ids in panel order, so one comparison checks count, membership and order together.
// The panel must not hold null elements, as each one is dereferenced.
std::vector<UINT> ElementIds(const CZUVIRibbonPanel& panel)
{
    std::vector<UINT> ids;
    for (int i = 0; i < panel.GetCount(); i++)
        ids.push_back(panel.GetElement(i)->GetID());
    return ids;
}

TEST_F(RibbonConstructorTest, BarHoldsTheDescribedCategoriesPanelsAndElements)
{
    CZUVIRibbonBar& bar = Bar();
    EXPECT_EQ(12, bar.GetVersionStamp());
    // Counts are asserted rather than expected wherever indexing follows: categories 0 to 2 are
    // dereferenced below, and a short bar has to end the test here.
    ASSERT_EQ(3, bar.GetCategoryCount());
    CZUVIRibbonCategory* pHome = bar.GetCategory(0);
    EXPECT_EQ(CString(L"Home"), pHome->GetName());
    EXPECT_EQ(CString(L"Export"), bar.GetCategory(1)->GetName());
    EXPECT_EQ(CString(L"Filter"), bar.GetCategory(2)->GetName());
    // The context id 7 links the two checks: the category carries the number, and the bar turns
    // that number into the name Results.
    EXPECT_EQ(7u, bar.GetCategory(2)->GetContextID());
    CString context;
    EXPECT_TRUE(bar.GetContextName(7, context));
    EXPECT_EQ(CString(L"Results"), context);

    ASSERT_EQ(2, pHome->GetPanelCount());
    CZUVIRibbonPanel* pClipboard = pHome->GetPanel(0);
    EXPECT_EQ(CString(L"Clipboard"), pClipboard->GetName());
    EXPECT_TRUE(pClipboard->IsNeverCollapse());
    // The unknown kind between Paste and Cut is left out; the rest is built.
    EXPECT_EQ((std::vector<UINT>{100, 102}), ElementIds(*pClipboard));
    // This order also fixes the indexes used below: element 1 is id 104, the check box, and
    // element 2 is id 105, the edit.
    EXPECT_EQ((std::vector<UINT>{103, 104, 105}), ElementIds(*pHome->GetPanel(1)));
    EXPECT_EQ(1, pHome->GetHiddenCount());
    // The comparison depends on order, so {0, 1} would fail although it names the same panels.
    EXPECT_EQ((std::vector<int>{1, 0}), pHome->GetCollapseOrder());

    // DYNAMIC_DOWNCAST gives null for an object of another class, so the assertion checks the kind
    // that was built as well as guarding the calls below.
    auto* pPaste = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pClipboard->GetElement(0));
    ASSERT_NE(nullptr, pPaste);
    EXPECT_EQ(CString(L"Paste"), pPaste->GetText());
    EXPECT_EQ(CString(L"V"), pPaste->GetKeys());
    // The two indexes differ on purpose of the check: had the builder swapped them, both lines
    // would fail.
    EXPECT_EQ(2, pPaste->GetImageIndex(FALSE));
    EXPECT_EQ(1, pPaste->GetImageIndex(TRUE));
    ASSERT_EQ(2, pPaste->GetSubItemCount());
    EXPECT_EQ(101u, pPaste->GetSubItems()[1]->GetID());
    // A window-menu command among the sub-items makes the button list the open windows.
    EXPECT_TRUE(pPaste->IsWindowList());

    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CZUVIRibbonCheckBox, pHome->GetPanel(1)->GetElement(1)));
    auto* pRetries = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pHome->GetPanel(1)->GetElement(2));
    ASSERT_NE(nullptr, pRetries);
    // Spin buttons without a value start at their minimum.
    EXPECT_EQ(CString(L"3"), pRetries->GetEditText());
}

TEST_F(RibbonConstructorTest, ApplicationButtonMenuQuickAccessDefaultsAndTabRow)
{
    CZUVIRibbonBar& bar = Bar();
    CZUVIRibbonMainButton* pMain = bar.GetMainButton();
    ASSERT_NE(nullptr, pMain);
    EXPECT_EQ(CString(L"File"), pMain->GetText());
    EXPECT_EQ(CString(L"Start"), pMain->GetScenicText());

    ASSERT_NE(nullptr, bar.GetMainCategory());
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, bar.GetMainCategory()->GetPanel(0));
    ASSERT_NE(nullptr, pMenu);
    // The bottom row of the menu is counted on its own, while the id searches below go through the
    // whole main category.
    EXPECT_EQ(1, pMenu->GetBottomCount());
    EXPECT_NE(nullptr, bar.GetMainCategory()->FindByID(300, FALSE));
    EXPECT_NE(nullptr, bar.GetMainCategory()->FindByID(301, FALSE));
    // The application button opens a menu panel in this description, so no backstage category may
    // exist beside it.
    EXPECT_EQ(nullptr, bar.GetBackstageCategory());

    CZUVIRibbonQATDefaults& defaults = bar.GetQuickAccessToolbar().GetDefaults();
    ASSERT_EQ(2, defaults.GetCount());
    EXPECT_EQ(100u, defaults.GetCommand(0));
    EXPECT_EQ(103u, defaults.GetCommand(1));
    // Being a default and being shown are separate: 100 and 103 are both defaults, but 103 is not
    // visible, so the list of shown commands below holds 100 alone.
    EXPECT_FALSE(defaults.IsVisible(1));
    std::vector<UINT> shown;
    bar.GetQuickAccessCommands(shown);
    EXPECT_EQ((std::vector<UINT>{100}), shown);
    EXPECT_FALSE(bar.IsQuickAccessToolbarOnTop());

    EXPECT_NE(nullptr, bar.GetTabRowElements().FindByID(400));
    EXPECT_FALSE(bar.IsPrintPreviewEnabled());
}

TEST(RibbonConstructorModel, UnknownKindsYieldNothingAndEverySkipLeavesTheRest)
{
    CZUVIRibbonInfo info;
    using CInfo = CZUVIBaseRibbonInfo;
    auto* pCategory = new CInfo::XCategory;
    pCategory->m_strName = L"Only";
    auto* pPanel = new CInfo::XPanel;
    // The unknown element stands before the button, so the button is built only if the builder
    // carries on past an element it cannot make.
    pPanel->m_arElements.Add(new CInfo::XElement(L"Mystery"));
    auto* pButton = CInfo::CreateElementFromName(L"Button");
    pButton->m_ID.m_Value = 42;
    pPanel->m_arElements.Add(pButton);
    pCategory->m_arPanels.Add(pPanel);
    info.GetRibbonBar().m_arCategories.Add(pCategory);
    // An empty QAT list leaves the place of the toolbar as it was, whatever it says.
    info.GetRibbonBar().m_QAT.m_bOnTop = FALSE;

    CZUVIRibbonConstructor constructor(info);
    EXPECT_EQ(nullptr, constructor.CreateElement(CInfo::XElement(L"Mystery")));
    // Kind names are matched with case: "Button" yields the element with id 42 further down, while
    // "button" yields nothing.
    EXPECT_EQ(nullptr, constructor.CreateElement(CInfo::XElement(L"button")));

    CZUVIRibbonBar bar;
    // The bar starts with the opposite of the description's FALSE. If the builder copied the
    // setting despite the empty list, the last check would see FALSE.
    bar.SetQuickAccessToolbarOnTop(TRUE);
    constructor.ConstructRibbonBar(bar);
    ASSERT_EQ(1, bar.GetCategoryCount());
    ASSERT_EQ(1, bar.GetCategory(0)->GetPanelCount());
    EXPECT_EQ((std::vector<UINT>{42}), ElementIds(*bar.GetCategory(0)->GetPanel(0)));
    // A description that names no application button leaves the bar without one, so callers have
    // to expect null here.
    EXPECT_EQ(nullptr, bar.GetMainButton());
    EXPECT_TRUE(bar.IsQuickAccessToolbarOnTop());
}

TEST(RibbonConstructorModel, TheBarTakesItsPrintPreviewBackstageAndPageCaptionSwitches)
{
    for (const BOOL on : {FALSE, TRUE})
    {
        CZUVIRibbonInfo info;
        info.GetRibbonBar().m_bPrintPreview = on;
        info.GetRibbonBar().m_bBackstageMode = on;
        info.GetRibbonBar().m_bBackstagePageCaptions = on;
        CZUVIRibbonBar bar;
        // The bar first gets the opposite value. Otherwise a builder that never touched the switch
        // could still pass in the round where the wanted value equals the bar's initial one.
        bar.SetBackstagePageCaptions(!on);
        CZUVIRibbonConstructor(info).ConstructRibbonBar(bar);
        // The streamed value tells in a failure message which round of the loop went wrong.
        EXPECT_EQ(on, bar.IsPrintPreviewEnabled()) << on;
        EXPECT_EQ(on, bar.IsUseBackstage()) << on;
        EXPECT_EQ(on, bar.IsBackstagePageCaptions()) << on;
    }
}

TEST(RibbonConstructorModel, BuildingAgainStartsTheCollapsedPanelIdsAfresh)
{
    CZUVIRibbonInfo info;
    CZUVIRibbonInfoLoader loader(info);
    ASSERT_TRUE(loader.LoadFromResource(kDescription));
    // One constructor object serves both bars, so a counter carried over from the first build
    // would show up in the second.
    CZUVIRibbonConstructor constructor(info);
    CZUVIRibbonBar first;
    constructor.ConstructRibbonBar(first);
    CZUVIRibbonBar second;
    constructor.ConstructRibbonBar(second);
    // Without the fresh start the second ribbon's ids would continue below the first one's.
    EXPECT_EQ(first.GetCategory(0)->GetPanel(0)->GetDefaultButton().GetID(),
              second.GetCategory(0)->GetPanel(0)->GetDefaultButton().GetID());
}

TEST(RibbonConstructorModel, TabRowButtonTakesItsIconFromTheBarImages)
{
    CZUVIRibbonInfo info;
    using CInfo = CZUVIBaseRibbonInfo;
    CZUVIToolBarImages& images = info.GetRibbonBar().m_Images.m_Image;
    // The image size is set before the strip is added, because the count follows from it: 96
    // pixels of width cut into pieces of 16 give 6 images.
    images.SetImageSize(CSize(16, 16));
    CBitmap strip;
    {
        // A null window gives the DC of the screen, so the bitmap gets the screen's colour format.
        // The inner block releases the DC as soon as the bitmap exists.
        CWindowDC screen(nullptr);
        strip.CreateCompatibleBitmap(&screen, 16 * 6, 16);
    }
    images.AddImage(static_cast<HBITMAP>(strip.GetSafeHandle()));
    ASSERT_EQ(6, images.GetCount());
    // The factory hands back a base element, and the small image index belongs to the button type,
    // hence the cast. It holds only because the name asked for is "Button".
    auto* pButton = static_cast<CInfo::XElementButton*>(CInfo::CreateElementFromName(L"Button"));
    pButton->m_ID.m_Value = 77;
    // With 6 images the valid indexes run from 0 to 5, so this picks the last one.
    pButton->m_nSmallImageIndex = 5;
    info.GetRibbonBar().m_TabElements.m_arButtons.Add(pButton);

    CZUVIRibbonBar bar;
    CZUVIRibbonConstructor(info).ConstructRibbonBar(bar);
    auto* pBuilt = DYNAMIC_DOWNCAST(CZUVIRibbonButton, bar.GetTabRowElements().FindByID(77));
    ASSERT_NE(nullptr, pBuilt);
    // The built button keeps no index into a strip but holds an icon of its own, so -1 together
    // with a non-null icon is the expected pair.
    EXPECT_EQ(-1, pBuilt->GetImageIndex(FALSE));
    EXPECT_NE(nullptr, pBuilt->GetIcon(FALSE));
}

TEST(RibbonConstructorStatusBar, StatusBarHasTheDescribedPanes)
{
    CZUVIRibbonInfo info;
    // The status bar has to be asked for with this flag, as a loader made with its default flags
    // leaves that section unread.
    CZUVIRibbonInfoLoader loader(info, CZUVIRibbonInfo::e_UseStatus);
    ASSERT_TRUE(loader.LoadFromResource(kDescription));
    CZUVIRibbonStatusBar bar;
    CZUVIRibbonConstructor(info).ConstructStatusBar(bar);

    // The unknown kind is left out; the separator keeps no label.
    ASSERT_EQ(3, bar.GetCount());
    auto* pReady = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBarPane, bar.GetElement(0));
    ASSERT_NE(nullptr, pReady);
    EXPECT_EQ(CString(L"Ready"), pReady->GetText());
    // The label is kept by the bar and looked up by element. It is separate from the text the pane
    // shows: Status is the label, Ready the text.
    EXPECT_EQ(CString(L"Status"), bar.GetLabel(pReady));
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CZUVIRibbonSeparator, bar.GetElement(1)));
    EXPECT_EQ(501u, bar.GetElement(2)->GetID());
    EXPECT_EQ(CString(L"Count"), bar.GetLabel(bar.GetElement(2)));
    // A hidden element is still built and still counts among the three.
    EXPECT_FALSE(bar.GetElement(2)->IsVisible());

    // Extended elements have their own list and indexes, so the slider is not part of the count of
    // three above.
    ASSERT_EQ(1, bar.GetExCount());
    auto* pZoom = DYNAMIC_DOWNCAST(CZUVIRibbonSlider, bar.GetExElement(0));
    ASSERT_NE(nullptr, pZoom);
    EXPECT_TRUE(bar.IsExtendedElement(pZoom));
    EXPECT_EQ(10, pZoom->GetRangeMin());
    EXPECT_EQ(100, pZoom->GetPos());
}
}  // namespace ribbon_constructor_test

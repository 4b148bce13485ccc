// The quick access toolbar holds copies of ribbon elements chosen by command id, numbers them for
// key tips, moves those that do not fit behind its customize button, and never uses a copy whose
// source element left the ribbon.

#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"

namespace quick_access_toolbar_test
{
using namespace ribbontest;

constexpr UINT kFirstCommand = 0x8600;
constexpr int kCommandCount = 20;
constexpr UINT kMissingCommand = 0x8777;

class QuickAccessToolbar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateRibbonFrame());
        // Twenty more commands on a category of their own, for numbering and overflow.
        pMore = frame.Ribbon().AddCategory(L"&More", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        pMorePanel = pMore->AddPanel(L"Twenty");
        for (int i = 0; i < kCommandCount; i++)
        {
            CString text;
            text.Format(L"Command %d", i);
            pMorePanel->Add(new CZUVIRibbonButton(kFirstCommand + UINT(i), text, i % 4));
        }
    }
    void TearDown() override
    {
        qat.RemoveAll();
        frame.DestroyWindow();
    }

    void SetCommands(const std::vector<UINT>& commands)
    {
        qat.SetCommands(&frame.Ribbon(), commands, L"Customize Quick Access Toolbar");
    }

    std::vector<UINT> Commands() const
    {
        std::vector<UINT> commands;
        qat.GetCommands(commands);
        return commands;
    }

    static std::vector<UINT> FirstCommands(int nCount)
    {
        std::vector<UINT> commands;
        for (int i = 0; i < nCount; i++)
            commands.push_back(kFirstCommand + UINT(i));
        return commands;
    }

    // Lays the toolbar out in a strip of the given width, as the bar does.
    void LayOut(int nWidth)
    {
        CClientDC dc(&frame.Ribbon());
        CZUVIFontSelector font(dc, frame.Ribbon().GetFont());
        const CSize size = qat.GetRegularSize(&dc);
        qat.SetRect(CRect(CPoint(10, 2), CSize(nWidth, size.cy)));
        qat.OnAfterChangeRect(&dc);
    }

    CRibbonTestFrame frame;
    CZUVIRibbonCategory* pMore = nullptr;
    CZUVIRibbonPanel* pMorePanel = nullptr;
    CZUVIRibbonQuickAccessToolbar qat;
};

TEST_F(QuickAccessToolbar, SetCommandsKeepsFoundIdsAndSeparatorsAndFirstListBecomesTheDefaults)
{
    SetCommands({kCmdCut, 0, kCmdCopy, kMissingCommand});
    EXPECT_EQ((std::vector<UINT>{kCmdCut, 0, kCmdCopy}), Commands()) << "an id without element is dropped";
    ASSERT_EQ(4, qat.GetCount());
    EXPECT_TRUE(CZUVIRibbonQuickAccessToolbar::IsCustomizeButton(qat.GetButton(3)));
    EXPECT_TRUE(qat.GetButton(0)->IsQATCopy());
    EXPECT_EQ(frame.Ribbon().FindByID(kCmdCut), qat.GetButton(0)->GetOriginal());

    std::vector<UINT> defaults;
    qat.GetDefaultCommands(defaults);
    EXPECT_EQ((std::vector<UINT>{kCmdCut, kCmdCopy}), defaults);

    // A later list replaces the commands but not the defaults.
    SetCommands({kCmdBold});
    EXPECT_EQ((std::vector<UINT>{kCmdBold}), Commands());
    qat.GetDefaultCommands(defaults);
    EXPECT_EQ((std::vector<UINT>{kCmdCut, kCmdCopy}), defaults);

    // The saved list comes back through the current customize button.
    CZUVIRibbonQuickAccessCustomizeButton* pButton = qat.GetCustomizeButton();
    qat.ReplaceCommandList({kCmdItalic, kCmdPaste});
    EXPECT_EQ((std::vector<UINT>{kCmdItalic, kCmdPaste}), Commands());
    EXPECT_EQ(pButton, qat.GetCustomizeButton());
}

TEST_F(QuickAccessToolbar, TwentyCommandsAreNumberedForKeyTips)
{
    SetCommands(FirstCommands(kCommandCount));
    const std::vector<CString> expected = {L"1",  L"2",  L"3",  L"4",  L"5",  L"6",  L"7",  L"8",  L"9",  L"09",
                                           L"08", L"07", L"06", L"05", L"04", L"03", L"02", L"01", L"0a", L"0b"};
    ASSERT_EQ(kCommandCount + 1, qat.GetCount());
    for (int i = 0; i < kCommandCount; i++)
        EXPECT_EQ(expected[size_t(i)], qat.GetButton(i)->GetKeys()) << i;
    EXPECT_TRUE(qat.GetCustomizeButton()->GetKeys().IsEmpty());
}

TEST_F(QuickAccessToolbar, AddPutsTheCopyBeforeTheCustomizeButtonAndRemoveTakesItOut)
{
    SetCommands({kCmdCut});
    CZUVIBaseRibbonElement* pCopy = frame.Ribbon().FindByID(kCmdCopy);
    CZUVIBaseRibbonElement* pBold = frame.Ribbon().FindByID(kCmdBold);
    CZUVIBaseRibbonElement* pItalic = frame.Ribbon().FindByID(kCmdItalic);
    qat.Add(pCopy, -1);
    qat.Add(pBold, 99);
    qat.Add(pItalic, 0);
    EXPECT_EQ((std::vector<UINT>{kCmdItalic, kCmdCut, kCmdCopy, kCmdBold}), Commands());
    EXPECT_TRUE(CZUVIRibbonQuickAccessToolbar::IsCustomizeButton(qat.GetButton(qat.GetCount() - 1)));
    EXPECT_EQ(CString(L"1"), qat.GetButton(0)->GetKeys()) << "keys follow the new order";
    EXPECT_EQ(CString(L"4"), qat.GetButton(3)->GetKeys());

    qat.Remove(pCopy);
    EXPECT_EQ((std::vector<UINT>{kCmdItalic, kCmdCut, kCmdBold}), Commands());
    EXPECT_EQ(CString(L"3"), qat.GetButton(2)->GetKeys());
    qat.Remove(frame.Ribbon().FindByID(kCmdZoom));
    EXPECT_EQ(3u, Commands().size()) << "a command not on the toolbar changes nothing";
}

// Replacing the commands of a toolbar whose last item is no customize button changes nothing: its
// items stay where their owner can reach and delete them.
TEST_F(QuickAccessToolbar, ReplacingCommandsWithoutACustomizeButtonKeepsEveryItem)
{
    auto* pButton = new CZUVIRibbonButton(kCmdBold, L"Bold", 2);
    qat.AddButton(pButton);
    qat.ReplaceCommandList({kCmdCut, kCmdCopy});
    ASSERT_EQ(1, qat.GetCount());
    EXPECT_EQ(pButton, qat.GetButton(0));
}

TEST_F(QuickAccessToolbar, CommandsThatDoNotFitMoveBehindTheCustomizeButton)
{
    SetCommands(FirstCommands(6));
    LayOut(1000);
    CZUVIRibbonQuickAccessCustomizeButton& button = *qat.GetCustomizeButton();
    EXPECT_FALSE(button.HasHiddenItems());
    EXPECT_EQ(CString(L"Customize Quick Access Toolbar"), button.GetToolTipText());
    for (int i = 0; i < 6; i++)
        EXPECT_FALSE(qat.GetButton(i)->GetRect().IsRectEmpty()) << i;
    EXPECT_LE(qat.GetCommandsRect().right, button.GetRect().left);

    const int nItem = qat.GetButton(0)->GetRect().Width();
    LayOut(3 * nItem + button.GetRect().Width() + 4);
    std::vector<CZUVIBaseRibbonElement*> expected;
    for (int i = 0; i < 6; i++)
        if (qat.GetButton(i)->GetRect().IsRectEmpty())
            expected.push_back(qat.GetButton(i));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(qat.GetButton(5), expected.back()) << "the last commands give way";
    expected.push_back(&button);
    EXPECT_EQ(expected, button.GetHiddenItems()) << "in their order, followed by the customize button";
    EXPECT_EQ(CString(L"More Buttons"), button.GetToolTipText());
    EXPECT_FALSE(button.GetRect().IsRectEmpty());
}

// A copy keeps pointing at its source's parents; once the source is gone it is linked to the element
// that now carries its command, or dropped.
TEST_F(QuickAccessToolbar, CopyWhoseSourceLeftTheRibbonIsRelinkedOrDropped)
{
    // A second element with the Cut command, on another category.
    CZUVIRibbonButton* pSecondCut = new CZUVIRibbonButton(kCmdCut, L"Cut again", 0);
    frame.View()->GetPanel(0)->Add(pSecondCut);
    SetCommands({kCmdCut, kFirstCommand + 3, kCmdCopy});
    LayOut(1000);
    const CRect rectDropped = qat.GetButton(1)->GetRect();

    CZUVIRibbonPanel* pClipboard = frame.Home()->GetPanel(0);
    ASSERT_TRUE(pClipboard->Remove(pClipboard->GetIndex(frame.Ribbon().FindByID(kCmdCut)), TRUE));
    ASSERT_TRUE(pMorePanel->Remove(3, TRUE));

    LayOut(1000);
    EXPECT_EQ((std::vector<UINT>{kCmdCut, kCmdCopy}), Commands());
    EXPECT_EQ(pSecondCut, qat.GetButton(0)->GetOriginal()) << "the command lives on elsewhere";
    CZUVIBaseRibbonElement* pHit = qat.HitTest(rectDropped.CenterPoint());
    EXPECT_TRUE(pHit == nullptr || pHit->GetID() != kFirstCommand + 3);

    // Removed without a layout in between: a hit test repairs first.
    ASSERT_TRUE(frame.View()->GetPanel(0)->Remove(frame.View()->GetPanel(0)->GetIndex(pSecondCut), TRUE));
    pHit = qat.HitTest(qat.GetButton(0)->GetRect().CenterPoint());
    EXPECT_TRUE(pHit == nullptr || pHit->GetID() != kCmdCut);
    EXPECT_EQ((std::vector<UINT>{kCmdCopy}), Commands());
    EXPECT_EQ(CString(L"1"), qat.GetButton(0)->GetKeys());
}

TEST_F(QuickAccessToolbar, RemovingACategoryTakesItsCopiesAway)
{
    SetCommands({kCmdCut, kFirstCommand, kFirstCommand + 1, kCmdZoom});
    EXPECT_EQ(2, qat.RemoveCategoryItems(pMore));
    EXPECT_EQ((std::vector<UINT>{kCmdCut, kCmdZoom}), Commands());
    EXPECT_EQ(CString(L"2"), qat.GetButton(1)->GetKeys());
    EXPECT_EQ(0, qat.RemoveCategoryItems(pMore));
}
// Commands handed over through the bar's queue reach its own toolbar only after the queue ran, and
// the toolbar's place changes at once.
TEST_F(QuickAccessToolbar, PostedCommandsArriveFromTheBarsQueue)
{
    CZUVIRibbonBar& bar = frame.Ribbon();
    bar.SetQuickAccessCommands({kCmdCut});
    bar.PostQuickAccessCommands({kCmdBold, kCmdItalic}, FALSE);
    EXPECT_FALSE(bar.IsQuickAccessToolbarOnTop());
    std::vector<UINT> commands;
    bar.GetQuickAccessCommands(commands);
    EXPECT_EQ((std::vector<UINT>{kCmdCut}), commands);
    editstest::Pump();
    bar.GetQuickAccessCommands(commands);
    EXPECT_EQ((std::vector<UINT>{kCmdBold, kCmdItalic}), commands);
    // The toolbar now runs along the bar's bottom.
    framestest::Settle(frame);
    CRect rectBar;
    bar.GetClientRect(rectBar);
    EXPECT_EQ(bar.GetQuickAccessToolbar().GetRect().bottom, rectBar.bottom);
}
}  // namespace quick_access_toolbar_test

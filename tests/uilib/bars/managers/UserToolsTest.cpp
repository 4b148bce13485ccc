// User tools: command ids from the range, order, working copies, their icons, the registry list and
// damaged lists refused. Nothing is launched but a command that does not exist.
#include "tests/uilib/bars/BarManagersTestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIRegistry.h"

namespace user_tools_test
{
using barmanagerstest::BarManagersTest;
using barmanagerstest::kProfile;

// Lists the ids in list order, not sorted, so one comparison checks both which ids are in use and
// where each tool stands.
std::vector<UINT> ToolIds(const CZUVIUserToolsManager& manager)
{
    std::vector<UINT> ids;
    // GetNext returns the element at pos and moves pos on, to null after the last one, so the loop
    // has no step of its own and an empty list gives an empty vector.
    for (POSITION pos = manager.GetUserTools().GetHeadPosition(); pos != nullptr;)
        ids.push_back(static_cast<CZUVIUserTool*>(manager.GetUserTools().GetNext(pos))->m_uiCmdId);
    return ids;
}

TEST(UserTools, ToolsTakeTheLowestFreeIdAndKeepTheirOrder)
{
    // The range is 100 to 102 with both ends included, so three tools fit and the fourth call
    // gives null.
    CZUVIUserToolsManager manager(99, 100, 102);
    EXPECT_EQ(g_pUserToolsManager, &manager);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(manager.CreateNewTool(), nullptr);
    EXPECT_EQ(manager.CreateNewTool(), nullptr);  // the range is used up
    CZUVIUserTool* pMiddle = manager.FindTool(101);
    ASSERT_NE(pMiddle, nullptr);
    EXPECT_EQ(manager.FindTool(103), nullptr);
    EXPECT_TRUE(manager.RemoveTool(pMiddle));
    // With 101 removed, 100 and 102 are still taken, so 101 is the lowest free id. The new tool
    // still goes to the tail, which gives 100, 102, 101: an id says nothing about a tool's
    // position.
    CZUVIUserTool* pNew = manager.CreateNewTool();
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->m_uiCmdId, 101u);
    EXPECT_EQ(ToolIds(manager), (std::vector<UINT>{100, 102, 101}));

    // One step up swaps the tool with 102. Below, the first tool cannot go up and the last cannot
    // go down, and both refusals leave the order as it was, so moving 100 down then gives 101,
    // 100, 102.
    EXPECT_TRUE(manager.MoveToolUp(pNew));
    EXPECT_EQ(ToolIds(manager), (std::vector<UINT>{100, 101, 102}));
    EXPECT_FALSE(manager.MoveToolUp(manager.FindTool(100)));
    EXPECT_FALSE(manager.MoveToolDown(manager.FindTool(102)));
    EXPECT_TRUE(manager.MoveToolDown(manager.FindTool(100)));
    EXPECT_EQ(ToolIds(manager), (std::vector<UINT>{101, 100, 102}));

    CZUVIUserToolsManager empty(0, 200, 199);  // last below first
    EXPECT_EQ(empty.CreateNewTool(), nullptr);
}

// A creatable class that is no user tool.
class CNotATool : public CObject
{
    // Dynamic creation works for this class, so the manager has to turn it down for its kind and
    // cannot count on the creation failing.
    DECLARE_DYNCREATE(CNotATool)
};
IMPLEMENT_DYNCREATE(CNotATool, CObject)

// A tool class that makes no user tool gives plain user tools, never an object of another kind.
TEST(UserTools, AToolClassOfAnotherKindGivesPlainTools)
{
    CZUVIUserToolsManager manager(99, 100, 110, RUNTIME_CLASS(CNotATool));
    CZUVIUserTool* pTool = manager.CreateNewTool();
    ASSERT_NE(pTool, nullptr);
    EXPECT_TRUE(pTool->IsKindOf(RUNTIME_CLASS(CZUVIUserTool)));
    // IsKindOf would also accept a derived class; comparing the runtime classes shows that the
    // tool is exactly the plain one.
    EXPECT_EQ(pTool->GetRuntimeClass(), RUNTIME_CLASS(CZUVIUserTool));
}

TEST(UserTools, AWorkingCopyOwnsCopiesAndNeverBecomesTheApplicationsManager)
{
    CZUVIUserToolsManager manager(99, 100, 110);
    manager.SetFilter(L"Programs|*.exe||");
    CZUVIUserTool* pTool = manager.CreateNewTool();
    pTool->m_strLabel = L"Editor";
    pTool->SetCommand(L"notepad.exe");
    pTool->m_strArguments = L"$(FilePath)";
    {
        // The copy lives in a block of its own so that its destruction is tested too: the global
        // pointer must name the first manager both while the copy exists and after it has gone.
        CZUVIUserToolsManager copy(manager);
        EXPECT_TRUE(copy.IsCopy());
        EXPECT_EQ(g_pUserToolsManager, &manager);
        EXPECT_STREQ(copy.GetFilter(), L"Programs|*.exe||");
        CZUVIUserTool* pCopy = copy.FindTool(100);
        ASSERT_NE(pCopy, nullptr);
        EXPECT_NE(pCopy, pTool);
        EXPECT_STREQ(pCopy->m_strLabel, L"Editor");
        EXPECT_STREQ(pCopy->m_strArguments, L"$(FilePath)");  // kept as typed
        // Checked for null first, because a missing icon would also differ from the original's and
        // let the next check pass.
        EXPECT_NE(pCopy->GetSmallIcon(), nullptr);
        EXPECT_NE(pCopy->GetSmallIcon(), pTool->GetSmallIcon());  // an owned icon is duplicated
        pCopy->m_strLabel = L"Changed";
        // The new tool takes 101 and is removed at once, so the copy goes back to the manager with
        // tool 100 alone.
        EXPECT_TRUE(copy.RemoveTool(copy.CreateNewTool()));
        manager.CopyToolsFrom(copy);
    }
    EXPECT_EQ(g_pUserToolsManager, &manager);
    // Looked up again by id, as pTool need not outlive the replacing of the manager's tools.
    ASSERT_NE(manager.FindTool(100), nullptr);
    EXPECT_STREQ(manager.FindTool(100)->m_strLabel, L"Changed");
}

// A bare program name is found on the system path and shows the file's own icon; links and
// commands that cannot be found show the library's icons, shared.
TEST(UserTools, IconsComeFromTheFileOrTheLibrary)
{
    CZUVIUserTool tool;
    tool.SetCommand(L"notepad.exe");
    // FALSE asks for the small icon and TRUE for the large one. These handles are shared by the
    // library, so a tool that falls back to one can be recognised by comparing handles.
    const HICON hProgramIcon = ZUVIGlobalData.GetAlternateFallbackIcon(FALSE);
    const HICON hLinkIcon = ZUVIGlobalData.GetFallbackIcon(FALSE);
    ASSERT_NE(hProgramIcon, nullptr);
    ASSERT_NE(hLinkIcon, nullptr);
    EXPECT_NE(tool.GetSmallIcon(), nullptr);
    EXPECT_NE(tool.GetSmallIcon(), hProgramIcon);

    // The capitals check that a link is recognised whatever its case. The same tool is used
    // throughout, so each new command must also replace the icon found for the one before.
    tool.SetCommand(L"HTTP://EXAMPLE.COM/");
    EXPECT_EQ(tool.GetSmallIcon(), hLinkIcon);
    EXPECT_EQ(tool.GetLargeIcon(), ZUVIGlobalData.GetFallbackIcon(TRUE));
    tool.SetCommand(L"no-such-program-here.exe");
    EXPECT_EQ(tool.GetSmallIcon(), hProgramIcon);
    EXPECT_FALSE(tool.Invoke());
    tool.SetCommand(L"");
    EXPECT_FALSE(tool.Invoke());
    tool.DeleteIcons();
    // GetIconInfo fails for a destroyed icon, which makes it the test of a live handle. It also
    // creates two bitmaps that the caller has to delete.
    ICONINFO info{};
    EXPECT_TRUE(::GetIconInfo(hProgramIcon, &info));  // shared icons are not destroyed
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

TEST(UserTools, TheIconIsDrawnCentredAndCopiedAsABitmap)
{
    CZUVIUserTool tool;
    // A command that cannot be found gives the library's own icon, so the drawing does not depend
    // on the programs installed.
    tool.SetCommand(L"no-such-program-here.exe");
    CClientDC screen(nullptr);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    // Made from the screen's context because a new memory context holds a monochrome bitmap, and a
    // bitmap compatible with that would lose the colours compared below.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 48, 48));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 48, 48, RGB(255, 0, 255));
    tool.DrawIcon(&dc, CRect(0, 0, 48, 48));  // room for the large icon, 8 pixels around it
    int nPainted = 0;
    for (int y = 0; y < 48; ++y)
    {
        for (int x = 0; x < 48; ++x)
        {
            // The large icon is 32 pixels wide, so (48 - 32) / 2 = 8 is the first pixel inside and
            // 40 the first one outside.
            const bool bInside = x >= 8 && x < 40 && y >= 8 && y < 40;
            const bool bPainted = dc.GetPixel(x, y) != RGB(255, 0, 255);
            EXPECT_TRUE(bInside || !bPainted) << x << "," << y;
            nPainted += bPainted ? 1 : 0;
        }
    }
    // The icon covers 1024 pixels, but its transparent ones keep the fill colour, so only a modest
    // minimum is asked for.
    EXPECT_GT(nPainted, 100);
    // The bitmap is destroyed before the context, being declared after it, and GDI does not delete
    // a bitmap that is still selected.
    dc.SelectObject(pOld);

    ASSERT_TRUE(tool.CopyIconToClipboard());
    ASSERT_TRUE(::OpenClipboard(nullptr));
    // The clipboard owns this handle, so the test must not delete it.
    EXPECT_NE(::GetClipboardData(CF_BITMAP), nullptr);
    ::CloseClipboard();
}

// Gives the registry test a suite name of its own, since googletest does not allow TEST and TEST_F
// in the same suite.
class UserToolsState : public BarManagersTest
{
};

TEST_F(UserToolsState, TheToolListRoundTripsAndDamagedListsLoadEmpty)
{
    CZUVIUserToolsManager manager(99, 100, 110);
    // A list never saved and a saved list without tools both leave the manager empty; only the
    // result tells them apart.
    EXPECT_FALSE(manager.LoadState(kProfile));  // nothing saved
    EXPECT_TRUE(manager.SaveState(kProfile));
    EXPECT_TRUE(manager.LoadState(kProfile));  // a saved list of no tools
    EXPECT_TRUE(manager.GetUserTools().IsEmpty());

    for (const wchar_t* label : {L"One", L"Two"})
    {
        CZUVIUserTool* pTool = manager.CreateNewTool();
        pTool->m_strLabel = label;
        pTool->SetCommand(L"https://example.com/");
        // Quotes and percent signs must come back as typed, neither escaped nor expanded.
        pTool->m_strArguments = L"a \"b\" %PATH%";
        pTool->m_strInitialDirectory = L"C:\\";
    }
    ASSERT_TRUE(manager.SaveState(kProfile));
    // A second manager does the loading, so what it holds can only have come from the registry.
    CZUVIUserToolsManager loaded(99, 100, 110);
    ASSERT_TRUE(loaded.LoadState(kProfile));
    ASSERT_EQ(ToolIds(loaded), (std::vector<UINT>{100, 101}));
    const CZUVIUserTool* pSecond = loaded.FindTool(101);
    EXPECT_STREQ(pSecond->m_strLabel, L"Two");
    EXPECT_STREQ(pSecond->GetCommand(), L"https://example.com/");
    EXPECT_STREQ(pSecond->m_strArguments, L"a \"b\" %PATH%");
    EXPECT_STREQ(pSecond->m_strInitialDirectory, L"C:\\");
    EXPECT_EQ(pSecond->GetSmallIcon(), ZUVIGlobalData.GetFallbackIcon(FALSE));

    // A list holding another kind of object is refused before anything of it is created.
    {
        // CObList does not delete its elements, so an object on the stack can be listed. The list
        // is written to the same entry the manager loads from and replaces the good one.
        CCmdUsageCount other;
        CObList list;
        list.AddTail(&other);
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
        ASSERT_TRUE(registry.CreateKey(kProfile));
        ASSERT_TRUE(registry.WriteObList(L"Tools", list));
    }
    EXPECT_FALSE(loaded.LoadState(kProfile));
    // The two tools loaded earlier must go as well; a refused list does not leave the old one in
    // place.
    EXPECT_TRUE(loaded.GetUserTools().IsEmpty());
    // Saves a good list again so that the missing bytes are the only damage.
    ASSERT_TRUE(manager.SaveState(kProfile));
    std::vector<BYTE> truncated = barmanagerstest::ReadValue(L"", L"Tools");
    // The size is unsigned, so the value must hold at least 3 bytes or the subtraction would wrap.
    truncated.resize(truncated.size() - 3);
    barmanagerstest::WriteValue(L"", L"Tools", truncated);
    EXPECT_FALSE(loaded.LoadState(kProfile));
    EXPECT_TRUE(loaded.GetUserTools().IsEmpty());
}
}  // namespace user_tools_test

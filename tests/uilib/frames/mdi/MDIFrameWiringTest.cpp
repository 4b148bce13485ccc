// The library MDI frame drives its client area itself: tabs follow the children, the frame's
// presentation switches reach the client, children torn off to a detached frame leave this
// frame's tabs, and the frame's state save and load carry the tab groups.

#include "tests/uilib/frames/MDIClientAreaTestSupport.h"

namespace mdi_frame_wiring_test
{
constexpr LPCTSTR kProfile = L"MDIFrameWiringTest";

class MDIFrameWiringTest : public mdiclienttest::MDIClientAreaFixture
{
protected:
    static CString TabLabel(const CZUVITabWnd& tabs, int nTab)
    {
        CString label;
        tabs.GetTabLabel(nTab, label);
        return label;
    }

    framestest::CFramesTestApp m_app{kProfile};
};

// Children made after the tabs are on show as tabs without anyone telling the client; a new title
// reaches the tab, and the client keeps clear of the tab strip.
TEST_F(MDIFrameWiringTest, TabsFollowTheChildrenOfTheFrame)
{
    frame.EnableMDITabs(TRUE, MDITabSettings());
    EXPECT_TRUE(Client().AreMDITabs());
    CZUVIMDIChildWnd* pFirst = frame.OpenDocumentChild(L"first.csv");
    CZUVIMDIChildWnd* pSecond = frame.OpenDocumentChild(L"second.csv");
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    PumpFor(50);
    CZUVITabWnd& tabs = Client().GetMDITabs();
    ASSERT_EQ(tabs.GetTabsNum(), 2);
    EXPECT_EQ(TabLabel(tabs, tabs.GetTabFromHwnd(pSecond->GetSafeHwnd())), L"second.csv");
    EXPECT_EQ(TabLabel(tabs, tabs.GetTabFromHwnd(pFirst->GetSafeHwnd())), L"first.csv");

    pFirst->SetWindowText(L"renamed.csv");
    EXPECT_EQ(TabLabel(tabs, tabs.GetTabFromHwnd(pFirst->GetSafeHwnd())), L"renamed.csv");

    frame.RecalcLayout();
    const CRect rectClient = ScreenRect(Client());
    CRect rectInPage;
    rectInPage.IntersectRect(rectClient, PageRect(tabs));
    EXPECT_TRUE(tabs.IsWindowVisible());
    EXPECT_FALSE(rectClient.IsRectEmpty());
    EXPECT_EQ(rectInPage, rectClient) << "the client stays in the tab window's page, off the tab strip";
}

// The frame's switches between classic children, one tab row and tab groups reach the client.
TEST_F(MDIFrameWiringTest, TabGroupsSwitchOnAndOffThroughTheFrame)
{
    frame.OpenDocumentChild(L"a.csv");
    frame.OpenDocumentChild(L"b.csv");
    PumpFor(50);
    MDITabSettings settings;
    settings.m_nCloseButtonMode = 1;
    frame.EnableMDITabbedGroups(TRUE, settings);
    EXPECT_TRUE(frame.IsMDITabbedGroup());
    EXPECT_TRUE(Client().IsMDITabbedGroup());
    EXPECT_EQ(frame.GetMDITabSettings().m_nCloseButtonMode, 1);
    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    EXPECT_EQ(Client().GetTabGroups().front()->GetTabsNum(), 2);

    frame.EnableMDITabbedGroups(FALSE, settings);
    EXPECT_FALSE(Client().IsMDITabbedGroup());
    for (const CZUVITabWnd* pGroup : Client().GetTabGroups())
        EXPECT_FALSE(pGroup->IsWindowVisible());

    frame.EnableMDITabs(TRUE, settings);
    EXPECT_TRUE(Client().AreMDITabs());
    EXPECT_EQ(Client().GetMDITabs().GetTabsNum(), 2);
}

// A child torn off to a detached frame has its tab there and none left here.
TEST_F(MDIFrameWiringTest, ChildrenMovedToADetachedFrameLeaveTheirTabsHere)
{
    CZUVIMDIChildWnd* pStay = frame.OpenDocumentChild(L"stay.csv");
    CZUVIMDIChildWnd* pMoved = frame.OpenDocumentChild(L"moved.csv");
    frame.EnableDetachedFrames(TRUE);
    frame.EnableMDITabbedGroups(TRUE, MDITabSettings());
    CZUVIMDIFrameWnd* pDetached = frame.CreateDetachedFrame(pMoved, CRect(100, 100, 500, 400));
    ASSERT_NE(pDetached, nullptr);
    PumpFor(50);

    EXPECT_EQ(Client().FindTabGroupOfChild(pMoved->GetSafeHwnd()), nullptr);
    ASSERT_NE(Client().FindTabGroupOfChild(pStay->GetSafeHwnd()), nullptr);
    EXPECT_EQ(Client().GetTabGroups().front()->GetTabsNum(), 1);
    EXPECT_NE(pDetached->GetClientArea().FindTabGroupOfChild(pMoved->GetSafeHwnd()), nullptr);

    const HWND hDetached = pDetached->GetSafeHwnd();
    frame.EnableMDITabbedGroups(FALSE, MDITabSettings());
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hDetached); }));
}

// The frame's own state save and load bring the groups and their documents back.
TEST_F(MDIFrameWiringTest, TabGroupsRoundTripThroughTheFrameState)
{
    SplitIntoVerticalGroups({AddDocumentChild(L"a.txt"), AddDocumentChild(L"b.txt")});
    ASSERT_EQ(Client().GetTabGroups().size(), 2u);
    ASSERT_TRUE(frame.SaveMDIState(nullptr));

    Client().CloseAllMDIChildren(nullptr);
    PumpFor(50);
    ASSERT_TRUE(Client().GetTabGroups().empty());

    ASSERT_TRUE(frame.LoadMDIState(nullptr));
    PumpFor(50);
    EXPECT_EQ(frame.createdDocuments, (std::vector<CString>{L"a.txt", L"b.txt"}));
    ASSERT_EQ(Client().GetTabGroups().size(), 2u);
    EXPECT_EQ(TabLabel(*Client().GetTabGroups()[0], 0), L"a.txt");
    EXPECT_EQ(TabLabel(*Client().GetTabGroups()[1], 0), L"b.txt");
}

// The open detached frames, as the frame list has them.
int DetachedFrameCount()
{
    int nCount = 0;
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
        if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame);
            pMDIFrame != nullptr && pMDIFrame->IsDetached() && ::IsWindow(pMDIFrame->GetSafeHwnd()))
            ++nCount;
    return nCount;
}

// A detached frame the user closed after one save is not saved again, and the next start does not
// bring it back.
TEST_F(MDIFrameWiringTest, ADetachedFrameClosedSinceTheLastSaveStaysClosed)
{
    frame.OpenDocumentChild(L"stay.csv");
    CZUVIMDIChildWnd* pMoved = frame.OpenDocumentChild(L"moved.csv");
    frame.EnableDetachedFrames(TRUE);
    frame.EnableMDITabbedGroups(TRUE, MDITabSettings());
    CZUVIMDIFrameWnd* pDetached = frame.CreateDetachedFrame(pMoved, CRect(100, 100, 500, 400));
    ASSERT_NE(pDetached, nullptr);
    PumpFor(50);
    ASSERT_TRUE(frame.SaveMDIState(nullptr));
    const CString detachedKey = m_app.RootKey() + L"\\MDIClientArea\\MDIClientArea-1";
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, detachedKey, 0, KEY_READ, &hKey), ERROR_SUCCESS);
    ::RegCloseKey(hKey);

    const HWND hDetached = pDetached->GetSafeHwnd();
    pDetached->SendMessage(WM_CLOSE);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hDetached); }));
    ASSERT_EQ(DetachedFrameCount(), 0);
    ASSERT_TRUE(frame.SaveMDIState(nullptr));
    EXPECT_NE(::RegOpenKeyExW(HKEY_CURRENT_USER, detachedKey, 0, KEY_READ, &hKey), ERROR_SUCCESS);

    Client().CloseAllMDIChildren(nullptr);
    PumpFor(50);
    ASSERT_TRUE(frame.LoadMDIState(nullptr));
    PumpFor(100);
    EXPECT_EQ(DetachedFrameCount(), 0);
}
}  // namespace mdi_frame_wiring_test

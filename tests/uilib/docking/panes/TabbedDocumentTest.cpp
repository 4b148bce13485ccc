// A docking pane of an MDI frame shown as a tabbed document: chosen from the pane's own menu or
// dropped on the central tabbed-document marker with the real mouse, the pane moves into an MDI
// child that shows as a tab, and the same menu item puts it back where it was docked.

#include "tests/uilib/docking/DockingTestSupport.h"

#include <functional>

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVISDCentralGroup.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"
#include "uilib/docking/layout/ZUVISmartDockingMarker.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

namespace tabbed_document_test
{
using Bar = CZUVIBaseControlBar;

class CDocumentsFrame : public CZUVIMDIFrameWnd
{
public:
    BOOL CreateFrame(const CRect& rect)
    {
        if (!Create(nullptr, L"Tabbed documents", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, rect))
            return FALSE;
        EnableDocking(Bar::AlignAny);
        EnableMDITabs(TRUE, MDITabSettings());
        return TRUE;
    }
    CZUVITabWnd& Tabs() { return m_wndClientArea.GetMDITabs(); }
    // Tests keep the frame in their fixture: the window's end must not delete it.
    void PostNcDestroy() override {}
};

// A pane whose menu records the state of its Tabbed Document item before it shows.
class CMenuPane : public CZUVIDockingControlBar
{
public:
    BOOL OnBeforePaneMenu(CMenu* pMenu) override
    {
        tabbedDocumentState = ::GetMenuState(pMenu->GetSafeHmenu(), PaneMenuTabbedDocument, MF_BYCOMMAND);
        return TRUE;
    }

    UINT tabbedDocumentState = UINT(-1);
};

// Floating, Docking, Tabbed Document, Auto Hide, Hide: unavailable items are greyed, not removed.
constexpr int kTabbedDocumentItem = 2;

// Runs once from a timer while the pane menu tracks the mouse.
std::function<void()> g_handAction;
void CALLBACK RunHandAction(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    if (g_handAction)
        g_handAction();
}

class TabbedDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nPreviousMode = CZUVIDockManager::GetDockingMode();
        m_bPreviousHiding = CZUVIControlBar::s_bHideUnavailablePaneCommands;
        CZUVIControlBar::s_bHideUnavailablePaneCommands = FALSE;
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 840, 640)));
        ASSERT_TRUE(dockingtest::CreateCaptionedPane(m_pane, m_frame, CRect(0, 0, 200, 300), 601, 0xF, L"Output"));
        ASSERT_TRUE(m_pane.DockToFrameSide(Bar::AlignLeft, nullptr));
        m_frame.RecalcLayout();
        BringToFront(m_frame.GetSafeHwnd());
        PumpFor(50);
        m_pane.GetWindowRect(&m_rectDocked);
    }

    void TearDown() override
    {
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
        CZUVIDockManager::SetDockingMode(m_nPreviousMode);
        CZUVIControlBar::s_bHideUnavailablePaneCommands = m_bPreviousHiding;
        if (m_pane.GetSafeHwnd() != nullptr)
            m_pane.DestroyWindow();
        m_frame.DestroyWindow();
        PumpFor(50);
    }

    // A right click on the pane opens its menu, which offers Tabbed Document, checked or not; a click
    // on that item chooses it.
    void ChooseTabbedDocument(BOOL bChecked)
    {
        g_handAction = []
        {
            CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
            ASSERT_NE(pMenu, nullptr);
            editstest::Click(barstest::ButtonPoint(*pMenu->GetMenuBar(), kTabbedDocumentItem));
        };
        ::SetTimer(nullptr, 0, 250, RunHandAction);
        CRect rectPane;
        m_pane.GetWindowRect(&rectPane);
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, rectPane.CenterPoint());
        editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
        editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
        EXPECT_TRUE(PumpUntil([&] { return m_pane.IsMDITabbed() != bChecked; }, 4000));
        g_handAction = nullptr;
        EXPECT_EQ(m_pane.tabbedDocumentState & (MF_GRAYED | MF_DISABLED), 0u);
        EXPECT_EQ((m_pane.tabbedDocumentState & MF_CHECKED) != 0, bChecked != FALSE);
    }

    CZUVIMDIChildWnd* HostingChild() { return DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, m_pane.GetParent()); }

    BOOL IsListed() { return m_frame.GetDockManager()->GetBars().Find(&m_pane) != nullptr; }

    // The pane stands in an MDI child that shows as the tab labelled with the pane's caption.
    void ExpectShownAsDocument()
    {
        CZUVIMDIChildWnd* pChild = HostingChild();
        ASSERT_NE(pChild, nullptr);
        EXPECT_EQ(pChild->GetHostedPane(), &m_pane);
        EXPECT_TRUE(m_pane.IsMDITabbed());
        EXPECT_TRUE(m_pane.IsWindowVisible());
        EXPECT_EQ(m_pane.GetCaptionHeight(), 0);
        EXPECT_FALSE(IsListed());
        const int nTab = m_frame.Tabs().GetTabFromHwnd(pChild->GetSafeHwnd());
        ASSERT_GE(nTab, 0);
        CString strLabel;
        m_frame.Tabs().GetTabLabel(nTab, strLabel);
        EXPECT_EQ(strLabel, L"Output");
        const std::vector<HWND>& documents = m_frame.GetDockManager()->GetMDITabPanes();
        EXPECT_EQ(std::count(documents.begin(), documents.end(), m_pane.GetSafeHwnd()), 1);
    }

    // The pane is docked at the left again, in the rectangle it had there, and its document went.
    void ExpectDockedBack(HWND hChild)
    {
        EXPECT_FALSE(::IsWindow(hChild));
        EXPECT_EQ(m_pane.GetParent(), &m_frame);
        EXPECT_FALSE(m_pane.IsMDITabbed());
        EXPECT_TRUE(IsListed());
        EXPECT_EQ(m_pane.GetCurrentAlignment(), Bar::AlignLeft);
        EXPECT_TRUE(m_pane.IsWindowVisible());
        EXPECT_GT(m_pane.GetCaptionHeight(), 0);
        CRect rectPane;
        m_pane.GetWindowRect(&rectPane);
        EXPECT_EQ(rectPane, m_rectDocked);
        EXPECT_TRUE(m_frame.GetDockManager()->GetMDITabPanes().empty());
    }

    // The pane menu tracks in the application's message loop.
    CWinApp m_app{L"TabbedDocument"};
    CDocumentsFrame m_frame;
    CMenuPane m_pane;
    CRect m_rectDocked;
    int m_nPreviousMode = 0;
    BOOL m_bPreviousHiding = FALSE;
};

TEST_F(TabbedDocument, ThePaneMenuMakesThePaneADocumentAndTakesItBackToItsPlace)
{
    CZUVIContextMenuManager manager;
    ChooseTabbedDocument(FALSE);
    PumpFor(100);
    ExpectShownAsDocument();
    const HWND hChild = HostingChild()->GetSafeHwnd();

    // The same item, checked now, gives the pane back to docking.
    ChooseTabbedDocument(TRUE);
    PumpFor(100);
    ExpectDockedBack(hChild);
}

TEST_F(TabbedDocument, HidingADocumentPaneClosesItsDocumentAndShowingOpensANewOne)
{
    ASSERT_NE(m_frame.CreateChildFromBar(&m_pane), nullptr);
    const HWND hFirst = HostingChild()->GetSafeHwnd();
    m_pane.ShowBar(FALSE, FALSE, FALSE);
    PumpFor(50);
    EXPECT_FALSE(::IsWindow(hFirst));
    EXPECT_FALSE(m_pane.IsWindowVisible());
    EXPECT_TRUE(m_pane.IsMDITabbed());

    m_pane.ShowBar(TRUE, FALSE, TRUE);
    PumpFor(50);
    ExpectShownAsDocument();

    // A pane that goes takes its document with it.
    const HWND hSecond = HostingChild()->GetSafeHwnd();
    m_pane.DestroyWindow();
    PumpFor(50);
    EXPECT_FALSE(::IsWindow(hSecond));
    EXPECT_TRUE(m_frame.GetDockManager()->GetMDITabPanes().empty());
}

// Without MDI tabs the pane's document window has a caption; restored, a right click on it offers the
// pane's own menu.
TEST_F(TabbedDocument, TheCaptionOfARestoredDocumentOffersThePaneMenu)
{
    CZUVIContextMenuManager manager;
    m_frame.EnableMDITabs(FALSE, MDITabSettings());
    ASSERT_NE(m_frame.CreateChildFromBar(&m_pane), nullptr);
    CZUVIMDIChildWnd* pChild = HostingChild();
    ASSERT_NE(pChild, nullptr);
    m_frame.MDIRestore(pChild);
    PumpFor(50);
    ASSERT_FALSE(pChild->IsZoomed());

    CWnd* pMenuOwner = nullptr;
    g_handAction = [&]
    {
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
        {
            pMenuOwner = pMenu->GetMessageTargetWnd();
            pMenu->SendMessage(WM_CLOSE);
        }
    };
    ::SetTimer(nullptr, 0, 250, RunHandAction);
    CRect rectChild;
    pChild->GetWindowRect(rectChild);
    pChild->SendMessage(WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(rectChild.left + 40, rectChild.top + 8));
    g_handAction = nullptr;
    EXPECT_EQ(pMenuOwner, &m_pane);
    EXPECT_NE(m_pane.tabbedDocumentState, UINT(-1)) << "the pane built its menu";
}

TEST_F(TabbedDocument, ARefusingFrameLetsNoPaneBecomeADocument)
{
    EXPECT_TRUE(m_pane.CanBecomeMDITab());
    m_frame.ForbidTabbedDocuments(TRUE);
    EXPECT_FALSE(m_pane.CanBecomeMDITab());
}

TEST_F(TabbedDocument, AReleaseOnTheCentralDocumentMarkerMakesTheDraggedPaneADocument)
{
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart);
    CRect rectClient;
    m_frame.GetClientArea().GetWindowRect(&rectClient);
    const CPoint ptFrom = dockingtest::PaneCaptionPoint(m_pane);
    editstest::Press(ptFrom);
    dockingtest::MoveInSteps(ptFrom, rectClient.CenterPoint());
    ASSERT_NE(m_pane.GetParentMiniFrame(), nullptr);
    CZUVISmartDockingManager* pMarkers = m_frame.GetDockManager()->GetSmartDockingManagerPermanent();
    ASSERT_NE(pMarkers, nullptr);
    ASSERT_TRUE(pMarkers->IsActive());
    CZUVISDCentralGroup* pGroup = pMarkers->GetCentralGroup();
    ASSERT_NE(pGroup, nullptr);
    EXPECT_TRUE(pGroup->IsCentreMarkerEnabled());
    CRect rectCentre;
    static_cast<CZUVISDCentralGroupMarker*>(pMarkers->GetMarker(CZUVISmartDockingMarker::IdCentre))
        ->GetRegion()
        .GetRgnBox(rectCentre);
    CRect rectGroup;
    pGroup->GetWindow().GetWindowRect(&rectGroup);
    const CPoint ptCentre = rectCentre.CenterPoint() + rectGroup.TopLeft();
    dockingtest::MoveInSteps(rectClient.CenterPoint(), ptCentre);
    EXPECT_EQ(pMarkers->GetHighlightedMarker(), CZUVISmartDockingMarker::IdCentre);
    editstest::Release(ptCentre);
    PumpFor(150);

    ExpectShownAsDocument();
    EXPECT_FALSE(pMarkers->IsActive());
    EXPECT_EQ(m_frame.GetDockManager()->GetMiniFrames().GetCount(), 0);

    const HWND hChild = HostingChild()->GetSafeHwnd();
    ASSERT_TRUE(m_frame.ReattachBarFromChild(HostingChild()));
    PumpFor(100);
    ExpectDockedBack(hChild);
}
// A tabbed pane asked for all its visible tabs makes each one a document, and hides once none is left.
TEST_F(TabbedDocument, EveryVisibleTabOfATabbedPaneBecomesADocument)
{
    CMenuPane errors;
    ASSERT_TRUE(dockingtest::CreateCaptionedPane(errors, m_frame, CRect(0, 0, 200, 300), 602, 0xF, L"Errors"));
    ASSERT_NE(errors.AttachAsTab(&m_pane, 3, TRUE), nullptr);
    m_frame.RecalcLayout();
    PumpFor(50);
    CZUVIBaseTabbedBar* pTabbed = m_pane.GetParentTabbedBar();
    ASSERT_NE(pTabbed, nullptr);
    ASSERT_EQ(errors.GetParentTabbedBar(), pTabbed);

    m_pane.OnMDITabStateChanged(FALSE);
    PumpFor(100);

    for (CMenuPane* pPane : {&m_pane, &errors})
    {
        auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pPane->GetParent());
        ASSERT_NE(pChild, nullptr);
        EXPECT_EQ(pChild->GetHostedPane(), pPane);
        EXPECT_TRUE(pPane->IsMDITabbed());
        EXPECT_GE(m_frame.Tabs().GetTabFromHwnd(pChild->GetSafeHwnd()), 0);
    }
    EXPECT_FALSE(::IsWindow(pTabbed->GetSafeHwnd()) && pTabbed->IsWindowVisible());
    errors.DestroyWindow();
}
}  // namespace tabbed_document_test

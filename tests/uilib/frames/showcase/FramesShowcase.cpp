// An MDI frame for a person to look at: four address lists open as tabs in two tab groups, an
// Outlook-style navigation pane docked on the left, a message bar across the top and a desktop alert
// in the corner of the screen. Run it with scripts/screenshot.sh.
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "tests/uilib/frames/showcase/ShowcaseLists.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <memory>
#include <vector>

namespace
{
constexpr UINT kCaptionBarId = 0xE807;
constexpr UINT kOutlookBarId = 0xE810;
constexpr UINT kRetryCommand = 32800;
// Both side bits lie within the 0xF000 that CreateFrame passes to EnableDocking, so the frame
// accepts bars on these sides.
constexpr DWORD kAlignLeft = 0x1000;
constexpr DWORD kAlignTop = 0x2000;

// A page of the navigation pane: a list of what the page holds.
class CNavigationPage : public CListBox
{
public:
    BOOL CreatePage(CWnd& parent, UINT nID, LPCTSTR lpszName, const std::vector<LPCTSTR>& lines)
    {
        // Without LBS_NOINTEGRALHEIGHT the list would shrink to a whole number of lines and leave
        // a gap below it in the pane.
        if (!Create(WS_CHILD | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 10, 10), &parent, nID))
            return FALSE;
        // A list box does not draw its window text. The name is stored there because AddTab is
        // given no label of its own.
        SetWindowText(lpszName);
        // A stock font belongs to the system, so nobody has to delete it.
        SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        for (LPCTSTR lpszLine : lines)
            AddString(lpszLine);
        return TRUE;
    }
};

// CreateFrame builds the window first, since the bars and lists need it as their parent, and then
// adds the message bar, the navigation pane and the lists in turn. The first step that fails ends
// the chain and makes the whole call return FALSE. ShowAlert is separate and is called once the
// frame is on screen.
class CShowcaseFrame : public CZUVIMDIFrameWnd
{
public:
    BOOL CreateFrame()
    {
        if (!Create(nullptr, L"Dapplin - frames", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                    CRect(10, 10, 1010, 710)))
            return FALSE;
        EnableDocking(0xF000);
        return CreateMessageBar() && CreateNavigationPane() && OpenLists();
    }

    void ShowAlert()
    {
        CZUVIPopupWndParams params;
        params.hIcon = ::LoadIcon(nullptr, IDI_INFORMATION);
        params.strText = L"12,480 addresses checked: 11,902 can receive mail.";
        params.strURL = L"Show the results";
        params.nURLCmdID = 32801;
        auto* pAlert = new CZUVIPopupWindow;
        pAlert->SetAutoCloseTime(0);
        pAlert->SetSmallCaption(FALSE);
        pAlert->EnablePinButton();
        if (!pAlert->Create(this, params))
            return;
        // The caption can be set only once the window exists, so it follows Create, and the redraw
        // then paints the alert with it.
        pAlert->SetWindowText(L"Check finished");
        pAlert->RedrawWindow();
    }

private:
    BOOL CreateMessageBar()
    {
        if (!m_wndMessageBar.Create(WS_CHILD | WS_VISIBLE | kAlignTop, this, kCaptionBarId, -1, TRUE))
            return FALSE;
        m_wndMessageBar.SetIcon(::LoadIcon(nullptr, IDI_WARNING));
        m_wndMessageBar.SetText(L"38 addresses timed out on their mail server. \aShow them\a or check them again.");
        m_wndMessageBar.SetButton(L"Check again", kRetryCommand, CZUVICaptionBar::AlignRight);
        m_wndMessageBar.SetButtonToolTip(L"Check the timed-out addresses again");
        m_wndMessageBar.EnableDocking(kAlignTop);
        DockControlBar(&m_wndMessageBar);
        return TRUE;
    }

    BOOL CreateNavigationPane()
    {
        m_wndNavigation.SetNavigationMode(TRUE);
        if (!m_wndNavigation.Create(L"Lists", this, CRect(0, 0, 220, 500), kOutlookBarId, WS_CHILD | WS_VISIBLE, 0))
            return FALSE;
        const struct
        {
            LPCTSTR lpszName;
            std::vector<LPCTSTR> lines;
        } pages[] = {
            {L"Lists", {L"customers.csv", L"newsletter-2026.csv", L"bounces.txt", L"leads.csv"}},
            {L"Results", {L"Valid: 11,902", L"Invalid: 431", L"Unknown: 109", L"Timed out: 38"}},
            {L"Servers", {L"mx1.example.com", L"mx2.example.com", L"mail.example.org"}},
        };
        // The three pages get the IDs 600, 601 and 602, one for each pass of the loop.
        UINT nID = 600;
        for (const auto& page : pages)
        {
            // The page is stored before its window is made, so the frame owns it even if creation
            // fails. The size is therefore already 1 for the first page, and the third argument of
            // AddTab is TRUE for that page alone.
            m_pages.push_back(std::make_unique<CNavigationPage>());
            if (!m_pages.back()->CreatePage(*this, nID++, page.lpszName, page.lines) ||
                !m_wndNavigation.AddTab(m_pages.back().get(), TRUE, m_pages.size() == 1, TRUE))
                return FALSE;
        }
        const CRect rectDocked(0, 0, 220, 500);
        return m_wndNavigation.DockToFrameSide(kAlignLeft, &rectDocked);
    }

    BOOL OpenLists()
    {
        if (!showcase_lists::OpenLists(this, m_children))
            return FALSE;
        MDITabSettings settings;
        settings.m_nCloseButtonMode = 1;
        settings.m_bAutoColor = TRUE;
        EnableMDITabbedGroups(TRUE, settings);
        RecalcLayout();
        // The last two lists move to a second group beside the first.
        const std::vector<CZUVITabWnd*>& groups = m_wndClientArea.GetTabGroups();
        // The code below uses the first group, so an empty list has to end the function here.
        if (groups.empty())
            return FALSE;
        CRect rectGroup;
        groups.front()->GetWindowRect(rectGroup);
        // Moving the left edge to the middle leaves the right half for the new group: a group from
        // 0 to 780 gives it 390 to 780.
        rectGroup.left += rectGroup.Width() / 2;
        CZUVITabWnd* pSecond = m_wndClientArea.SplitTabGroup(groups.front(), rectGroup, TRUE);
        if (pSecond == nullptr)
            return FALSE;
        // The groups and the tab count are read again on each pass because a move changes them.
        // With four lists, the first pass moves index 3 and the second index 2, leaving two tabs
        // in the first group.
        for (int i = 0; i < 2; i++)
            m_wndClientArea.MoveTabToGroup(m_wndClientArea.GetTabGroups().front(), pSecond,
                                           m_wndClientArea.GetTabGroups().front()->GetTabsNum() - 1);
        return TRUE;
    }

    CZUVICaptionBar m_wndMessageBar;
    CZUVIOutlookBar m_wndNavigation;
    // The pane receives plain pointers to these pages. Holding each page through unique_ptr keeps
    // its address the same when the vector grows.
    std::vector<std::unique_ptr<CNavigationPage>> m_pages;
    std::vector<showcase_lists::CListChild*> m_children;
};

class CShowcaseApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        auto* pFrame = new CShowcaseFrame;
        // The frame is set as main window before it is built, so if CreateFrame fails and FALSE is
        // returned, MFC destroys whatever window was made and the program ends.
        m_pMainWnd = pFrame;
        if (!pFrame->CreateFrame())
            return FALSE;
        pFrame->ShowWindow(SW_SHOW);
        pFrame->UpdateWindow();
        pFrame->ShowAlert();
        return TRUE;
    }
};

// MFC needs this one global application object to be constructed before its WinMain runs, which
// then calls InitInstance.
CShowcaseApp theApp;
}  // namespace

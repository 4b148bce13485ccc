// A frame for a person to look at docking: panes docked on the left, the right and the bottom, a
// tabbed group at the bottom, a pane auto-hidden on the left strip, a floating frame holding two
// panes, and a floating pane dragged by the real mouse into the frame while the smart-docking
// markers show where it could land. Run it with scripts/screenshot.sh.
#include "tests/support/ShowcaseApp.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <vector>

namespace
{
using Bar = CZUVIBaseControlBar;

constexpr UINT_PTR kStepTimer = 1;
constexpr int kDragSteps = 12;

void SendMouse(DWORD dwFlags, CPoint pt = CPoint(0, 0))
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    if ((dwFlags & MOUSEEVENTF_ABSOLUTE) != 0)
    {
        input.mi.dx = ::MulDiv(pt.x, 65536, ::GetSystemMetrics(SM_CXSCREEN)) + 1;
        input.mi.dy = ::MulDiv(pt.y, 65536, ::GetSystemMetrics(SM_CYSCREEN)) + 1;
    }
    ::SendInput(1, &input, sizeof input);
}

// A pane with a list of addresses in it, so that the panes look like something.
class CListPane : public CZUVIDockingControlBar
{
public:
    explicit CListPane(std::vector<LPCTSTR> lines) : m_lines(std::move(lines)) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE)
        {
            const LRESULT result = CZUVIDockingControlBar::WindowProc(message, wParam, lParam);
            // No command id: the pane's idle command update disables a child whose id has no handler.
            m_list.Create(WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 10, 10), this, 0);
            m_list.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
            for (LPCTSTR lpszLine : m_lines)
                m_list.AddString(lpszLine);
            return result;
        }
        if (message == WM_SIZE && m_list.GetSafeHwnd() != nullptr)
            m_list.SetWindowPos(nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE);
        return CZUVIDockingControlBar::WindowProc(message, wParam, lParam);
    }

private:
    std::vector<LPCTSTR> m_lines;
    CListBox m_list;
};

class CShowcaseFrame : public CZUVIFrameWnd
{
public:
    BOOL CreateFrame()
    {
        CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart, 3);
        if (!Create(nullptr, L"Dapplin - docking", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                    CRect(10, 10, 900, 640)))
            return FALSE;
        EnableDocking(Bar::AlignAny);
        EnableAutoHideBars(Bar::AlignAny);
        const struct
        {
            CListPane& pane;
            LPCTSTR lpszCaption;
            DWORD dwSide;
        } docked[] = {
            {m_lists, L"Lists", Bar::AlignLeft},     {m_properties, L"Properties", Bar::AlignRight},
            {m_output, L"Output", Bar::AlignBottom}, {m_log, L"Log", Bar::AlignBottom},
            {m_servers, L"Servers", Bar::AlignLeft},
        };
        UINT nID = 101;
        for (const auto& place : docked)
        {
            if (!CreatePane(place.pane, place.lpszCaption, nID++, place.dwSide))
                return FALSE;
        }
        m_log.AttachAsTab(&m_output, 1, FALSE);
        m_servers.SetAutoHideMode(TRUE, Bar::AlignLeft, nullptr, FALSE);
        CreateWatchFrame();
        CreateFindPane();
        RecalcLayout();
        SetTimer(kStepTimer, 300, nullptr);
        return TRUE;
    }

protected:
    void PostNcDestroy() override {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == kStepTimer)
        {
            NextStep();
            return 0;
        }
        return CZUVIFrameWnd::WindowProc(message, wParam, lParam);
    }

private:
    BOOL CreatePane(CZUVIDockingControlBar& pane, LPCTSTR lpszCaption, UINT nID, DWORD dwSide, CWnd* pParent = nullptr)
    {
        if (!pane.CreateEx(0, lpszCaption, pParent != nullptr ? pParent : this, CRect(0, 0, 200, 160), TRUE, nID,
                           WS_CHILD | WS_VISIBLE | dwSide, 0x20, 0xF))
            return FALSE;
        pane.EnableDocking(Bar::AlignAny);
        return pParent != nullptr || pane.DockToFrameSide(dwSide, nullptr);
    }

    // Two panes floating together, side by side.
    void CreateWatchFrame()
    {
        auto* pMulti = new CZUVIMultiMiniFrameWnd;
        if (!pMulti->CreateEx(WS_EX_TOOLWINDOW, L"", WS_POPUP | WS_VISIBLE, CRect(520, 380, 880, 560), this))
            return;
        pMulti->SetDockSite(this);
        if (!CreatePane(m_watch1, L"Watch 1", 106, Bar::AlignLeft, pMulti) ||
            !CreatePane(m_watch2, L"Watch 2", 107, Bar::AlignLeft, pMulti))
            return;
        pMulti->AddBar(&m_watch1);
        pMulti->GetContainerManager().InsertBarBeside(&m_watch2, &m_watch1, Bar::AlignRight);
        pMulti->RecalcLayout();
    }

    void CreateFindPane()
    {
        if (CreatePane(m_find, L"Find Results", 108, Bar::AlignLeft))
            m_find.FloatBar(CRect(560, 120, 800, 300), 0, true);
    }

    // The frame came to the front after its floating frames were made.
    void RaiseFloatingFrames()
    {
        for (CListPane* pPane : {&m_watch1, &m_find})
        {
            if (CZUVIMiniFrameWnd* pFloating = pPane->GetParentMiniFrame())
                pFloating->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }

    // The caption of the floating Find pane: where the drag takes hold.
    CPoint FindCaption() const
    {
        CZUVIMiniFrameWnd* pFloating = m_find.GetParentMiniFrame();
        if (pFloating == nullptr)
            return CPoint(680, 128);
        CRect rectCaption;
        pFloating->GetCaptionRect(rectCaption);
        CRect rectWindow;
        pFloating->GetWindowRect(rectWindow);
        rectCaption.OffsetRect(rectWindow.TopLeft());
        return CPoint(rectCaption.left + 40, rectCaption.CenterPoint().y);
    }

    // Above the middle of what the panes leave free: the drag ends there, between the side markers,
    // with the dragged frame clear of the other floating frame.
    CPoint DragEnd()
    {
        CRect rect = GetDockManager()->GetInnerRect();
        ClientToScreen(rect);
        return CPoint(rect.CenterPoint().x, rect.top + rect.Height() / 4);
    }

    // Press on the Find pane's caption, then move toward the left pane in steps and keep the
    // button down: the markers stay up for the screenshot.
    void NextStep()
    {
        const int nStep = m_nStep++;
        if (nStep == 0)
        {
            RaiseFloatingFrames();
            m_ptStart = FindCaption();
            SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, m_ptStart);
            return;
        }
        if (nStep == 1)
        {
            SendMouse(MOUSEEVENTF_LEFTDOWN);
            return;
        }
        if (nStep - 1 <= kDragSteps)
        {
            const CPoint ptEnd = DragEnd();
            const int i = nStep - 1;
            const CPoint pt(m_ptStart.x + (ptEnd.x - m_ptStart.x) * i / kDragSteps,
                            m_ptStart.y + (ptEnd.y - m_ptStart.y) * i / kDragSteps);
            SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt);
            return;
        }
        KillTimer(kStepTimer);
    }

    CListPane m_lists{{L"customers.csv", L"newsletter-2026.csv", L"suppliers.txt", L"bounced.csv"}};
    CListPane m_properties{{L"Addresses: 12 480", L"Checked: 9 312", L"Valid: 8 977", L"Timeout: 5 s"}};
    CListPane m_output{{L"Checking newsletter-2026.csv ...", L"mx.example.com answered 250", L"3 addresses bounced"}};
    CListPane m_log{{L"09:41 run started", L"09:42 4 servers greylisted"}};
    CListPane m_servers{{L"mx1.example.com", L"mx2.example.org"}};
    CListPane m_watch1{{L"info@example.com", L"sales@example.org"}};
    CListPane m_watch2{{L"Valid", L"Unknown"}};
    CListPane m_find{{L"3 matches for \"example\""}};
    CPoint m_ptStart;
    int m_nStep = 0;
};

CShowcaseAppOf<CShowcaseFrame, ICC_WIN95_CLASSES | ICC_BAR_CLASSES> theApp;
}  // namespace

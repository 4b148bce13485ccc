// A frame for a person to look at the command bars: a menu bar whose File menu is open on its
// "Recent Lists" sub-menu, a standard toolbar and a find toolbar with a combo box and an edit box
// (both docked at the bottom, clear of the menu), and the customization sheet beside the frame. The menu is opened by real clicks once everything is
// shown. Run it with scripts/screenshot.sh.
#include "tests/support/ShowcaseApp.h"
#include "tests/uilib/bars/showcase/ShowcaseResources.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

namespace
{
constexpr UINT kFindImage = 6;  // the last image of the standard bar's bitmap
constexpr UINT_PTR kStepTimer = 1;
// Child, visible, gripper, docked at the bottom with a top border: the open menu hides none of it.
constexpr DWORD kBottomBarStyle = 0x50408208;

// A real click at a screen point.
void ClickAt(CPoint pt)
{
    ::SetCursorPos(pt.x, pt.y);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

// The screen centre of the button with a text on a bar; (-1, -1) when there is none.
CPoint ButtonCenter(CZUVIToolBar* pBar, LPCTSTR lpszText)
{
    for (int i = 0; pBar != nullptr && i < pBar->GetButtonCount(); ++i)
    {
        if (pBar->GetButton(i)->m_strText != lpszText)
            continue;
        CPoint pt = pBar->GetButton(i)->Rect().CenterPoint();
        pBar->ClientToScreen(&pt);
        return pt;
    }
    return CPoint(-1, -1);
}

class CShowcaseFrame : public CZUVIFrameWnd
{
public:
    BOOL CreateFrame()
    {
        if (!Create(nullptr, L"Dapplin - command bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                    CRect(10, 10, 640, 470)))
            return FALSE;
        ::SetMenu(GetSafeHwnd(), ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_SHOWCASE_MENU)));
        if (!m_menuBar.Create(this) || !CreateStandardBar() || !CreateFindBar())
            return FALSE;
        for (CZUVIToolBar* pBar : {static_cast<CZUVIToolBar*>(&m_menuBar), &m_standardBar, &m_findBar})
            AddControlBar(pBar);
        RecalcLayout();
        SetTimer(kStepTimer, 400, nullptr);
        return TRUE;
    }

    // Every command of the showcase has a handler; Stop waits for a running check.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID < ID_LIST_NEW || nID > ID_HELP_ABOUT)
            return CZUVIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != nullptr)
            static_cast<CCmdUI*>(pExtra)->Enable(nID != ID_CHECK_STOP);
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
    BOOL CreateStandardBar()
    {
        if (!m_standardBar.Create(this, kBottomBarStyle, 0xE800) || !m_standardBar.LoadToolBar(IDR_SHOWCASE_STANDARD))
            return FALSE;
        m_standardBar.SetWindowText(L"Standard");
        return TRUE;
    }

    BOOL CreateFindBar()
    {
        if (!m_findBar.Create(this, kBottomBarStyle, 0xE801))
            return FALSE;
        m_findBar.SetWindowText(L"Find");
        auto* pStatus = new CZUVIToolbarComboBoxButton(ID_FIND_STATUS, -1, CBS_DROPDOWNLIST, 120);
        for (LPCTSTR lpszStatus : {L"All addresses", L"Valid", L"Invalid", L"Unknown"})
            pStatus->AddItem(lpszStatus);
        pStatus->SelectItem(1, FALSE);
        m_findBar.InsertButton(pStatus);
        auto* pText = new CZUVIToolbarEditBoxButton(ID_FIND_TEXT, -1, ES_AUTOHSCROLL, 150);
        pText->SetContents(L"example.com");
        m_findBar.InsertButton(pText);
        m_findBar.InsertButton(new CZUVIToolbarButton(ID_FIND_NEXT, kFindImage));
        m_findBar.AdjustLayout();
        return TRUE;
    }

    // The sheet first (it puts the bars in customize mode), then File, then its sub-menu.
    void NextStep()
    {
        switch (m_nStep++)
        {
        case 0:
            OpenSheet();
            break;
        case 1:
            ClickAt(ButtonCenter(&m_menuBar, L"&File"));
            break;
        case 2:
            if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
                ClickAt(ButtonCenter(pMenu->GetMenuBar(), L"&Recent Lists"));
            break;
        default:
            KillTimer(kStepTimer);
        }
    }

    // The sheet owns itself: its window deletes it, and one that could not be made is gone already.
    void OpenSheet()
    {
        auto* pSheet = new CZUVIToolbarCustomize(this, TRUE);
        if (!pSheet->CreateSheetWindow())
            return;
        pSheet->SetWindowPos(nullptr, 660, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    CZUVIMenuBar m_menuBar;
    CZUVIToolBar m_standardBar;
    CZUVIToolBar m_findBar;
    int m_nStep = 0;
};

CShowcaseAppOf<CShowcaseFrame, ICC_WIN95_CLASSES | ICC_BAR_CLASSES> theApp;
}  // namespace

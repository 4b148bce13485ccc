/*
 * Puts page navigation into the caption of a floating tasks pane. Replacing the buttons always
 * adds back, forward and the pages menu, and each non-client paint first updates their state from
 * the pane's page count and history. A click reaches ShowCaptionMenu, which turns the hit code
 * into a call on the pane. While the pages menu is open, m_bMenuOpen keeps presses and releases
 * away from the base class. If the frame holds no tasks pane, the three buttons stay hidden.
 */
#include "uilib/docking/floating/ZUVITaskPaneMiniFrameWnd.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

IMPLEMENT_SERIAL(CZUVITaskPaneMiniFrameWnd, CZUVIMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CZUVITaskPaneMiniFrameWnd, CZUVIMiniFrameWnd)
ON_WM_NCPAINT()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVITaskPaneMiniFrameWnd::OnNeedTipText)
END_MESSAGE_MAP()

namespace task_pane_mini_frame
{
constexpr int kBorder = 3;
constexpr DWORD kPageButtonFlags = 0x70;
}  // namespace task_pane_mini_frame

CZUVITasksPane* CZUVITaskPaneMiniFrameWnd::GetTasksPane() const
{
    return DYNAMIC_DOWNCAST(CZUVITasksPane, GetBar());
}

void CZUVITaskPaneMiniFrameWnd::ReplaceCaptionButtons(DWORD dwFlags)
{
    // Everything is rebuilt from an empty list, and the order of the additions is the order in the
    // list that layout and tooltips use.
    RemoveAllCaptionButtons();
    // The maximize flag is cleared before the flags are stored below, so m_dwCaptionButtons does
    // not claim a button that was refused.
    if (m_bHoldsToolbar || !CanBeMaximized())
        dwFlags &= ~ButtonMaximize;
    const auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    if ((dwFlags & ButtonClose) != 0 && pBar != nullptr && pBar->CanBeClosed())
        AddCaptionButton(HitClose);
    if ((dwFlags & ButtonMaximize) != 0)
        AddCaptionButton(HitMaximize);
    if ((dwFlags & ButtonPin) != 0)
        AddCaptionButton(HitPin);
    if ((dwFlags & ButtonAutoHide) != 0)
        AddCaptionButton(HitAutoHide);
    for (const UINT nHit : {HitBack, HitForward, HitPages})
        AddCaptionButton(nHit);
    m_dwCaptionButtons = dwFlags | task_pane_mini_frame::kPageButtonFlags;
    UpdateTooltips(FALSE);
    ArrangeCaptionButtons();
    // Buttons can be set before the window is created; only an existing window has a caption to
    // repaint.
    if (m_hWnd != nullptr)
        SendMessage(WM_NCPAINT);
}

void CZUVITaskPaneMiniFrameWnd::AddCaptionButton(UINT nHit)
{
    // A hit code has at most one button, so adding it again does nothing. This holds for the codes
    // passed on to the base class too.
    if (FindCaptionButton(nHit) != nullptr)
        return;
    switch (nHit)
    {
    case HitBack:
    case HitForward:
        m_captionButtons.push_back(new CZUVICaptionButton(nHit, 1));
        break;
    case HitPages:
    {
        auto* pMenu = new CZUVICaptionMenuButton(HitPages);
        pMenu->m_bOSMenu = FALSE;
        m_captionButtons.push_back(pMenu);
        break;
    }
    default:
        CZUVIMiniFrameWnd::AddCaptionButton(nHit);
        break;
    }
}

void CZUVITaskPaneMiniFrameWnd::CalcBorderSize(CRect& rectBorder) const
{
    const int n = task_pane_mini_frame::kBorder;
    rectBorder.SetRect(n, n, n, n);
}

void CZUVITaskPaneMiniFrameWnd::DrawCaptionButtons(CDC* pDC)
{
    for (CZUVICaptionButton* pButton : m_captionButtons)
        if (!pButton->m_bHidden)
            pButton->OnDraw(pDC, m_bActive, FALSE, TRUE, !pButton->m_bEnabled);
}

void CZUVITaskPaneMiniFrameWnd::ShowCaptionMenu(UINT nHit)
{
    CZUVITasksPane* pPane = GetTasksPane();
    if (pPane != nullptr)
        switch (nHit)
        {
        case HitBack:
            pPane->GoBack();
            break;
        case HitForward:
            pPane->GoForward();
            break;
        case HitPages:
            if (auto* pButton = DYNAMIC_DOWNCAST(CZUVICaptionMenuButton, FindCaptionButton(HitPages)))
            {
                // The flag covers just the time the menu is up. The press and release handlers
                // test it, so mouse input arriving meanwhile does not start another caption button
                // action.
                const CZUVIScopedValue menuOpen(m_bMenuOpen, TRUE);
                pPane->ShowPagesMenu(pButton, this);
            }
            break;
        default:
            break;
        }
    CZUVIMiniFrameWnd::ShowCaptionMenu(nHit);
}

void CZUVITaskPaneMiniFrameWnd::OnPressCaptionButton(CPoint ptScreen)
{
    if (!m_bMenuOpen)
        CZUVIMiniFrameWnd::OnPressCaptionButton(ptScreen);
}

void CZUVITaskPaneMiniFrameWnd::OnReleaseCaptionButton()
{
    if (!m_bMenuOpen)
        CZUVIMiniFrameWnd::OnReleaseCaptionButton();
}

void CZUVITaskPaneMiniFrameWnd::UpdatePageButtons()
{
    const CZUVITasksPane* pPane = GetTasksPane();
    const BOOL bMultiPage = pPane != nullptr && pPane->GetPagesCount() > 1;
    // A pane that shows its own toolbar or page tabs already offers navigation, so the caption
    // buttons would only repeat it.
    const BOOL bElsewhere = pPane != nullptr && (pPane->IsToolBarAlwaysShown() || pPane->IsTabPages());
    BOOL bChanged = FALSE;
    for (CZUVICaptionButton* pButton : m_captionButtons)
    {
        const UINT nHit = pButton->GetHit();
        // Relies on the three page codes being consecutive, 23 to 25. Other buttons keep their
        // state.
        if (nHit < HitBack || nHit > HitPages)
            continue;
        const BOOL bHidden = !bMultiPage || bElsewhere;
        bChanged = bChanged || pButton->m_bHidden != bHidden;
        pButton->m_bHidden = bHidden;
        if (nHit == HitBack)
            pButton->m_bEnabled = pPane != nullptr && pPane->GetHistoryPos() > 0;
        else if (nHit == HitForward)
            pButton->m_bEnabled = pPane != nullptr && pPane->GetHistoryPos() < int(pPane->GetHistory().size()) - 1;
    }
    // Only a change in what is hidden moves the buttons; enabling or disabling one leaves the
    // positions alone.
    if (bChanged)
        ArrangeCaptionButtons();
}

void CZUVITaskPaneMiniFrameWnd::OnNcPaint()
{
    // Must precede the painting, so that the caption is drawn with the current page state.
    UpdatePageButtons();
    CZUVIMiniFrameWnd::OnNcPaint();
}

BOOL CZUVITaskPaneMiniFrameWnd::GetCaptionButtonTip(UINT nHit, CString& strText)
{
    switch (nHit)
    {
    case HitBack:
        return strText.LoadString(CZUVITasksPane::CmdBack);
    case HitForward:
        return strText.LoadString(CZUVITasksPane::CmdForward);
    case HitPages:
        return strText.LoadString(IDS_ZUVI_TASKS_OTHER_PANE);
    default:
        return FALSE;
    }
}

BOOL CZUVITaskPaneMiniFrameWnd::OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult)
{
    // Static because the tooltip control reads the text through a bare pointer after this handler
    // has returned; a local string would be gone by then.
    static CString s_strTip;
    // Tool ids count from 1 and the button list from 0, so tool 3 belongs to m_captionButtons[2].
    // Id 0 and ids past the end go to the base class.
    const size_t nTool = size_t(pNMH->idFrom);
    if (m_pToolTip != nullptr && pNMH->hwndFrom == m_pToolTip->GetSafeHwnd() && nTool >= 1 &&
        nTool <= m_captionButtons.size() && GetCaptionButtonTip(m_captionButtons[nTool - 1]->GetHit(), s_strTip))
    {
        reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(s_strTip.GetString());
        return TRUE;
    }
    return CZUVIMiniFrameWnd::OnNeedTipText(id, pNMH, pResult);
}

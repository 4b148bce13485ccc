/*
 * Keeps the auto-hide strips of one frame side in one row, which is made when the first strip is
 * docked and takes its thickness from that strip. DockBar lists the strip and has the frame laid
 * out again, after which RepositionBars places the strips. Unpinning runs the other way: the panes
 * behind a group's buttons are collected first, then told one by one to leave auto-hide mode,
 * which can destroy the strips on the way. The inherited bar list tells which strips are still
 * alive.
 */
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"

#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <vector>

IMPLEMENT_DYNCREATE(CZUVIAutoHideDockBar, CZUVIDockBar)

int CZUVIAutoHideDockBar::s_nRowSpacing = 2;
int CZUVIAutoHideDockBar::s_nExtraStartOffset = 0;

BEGIN_MESSAGE_MAP(CZUVIAutoHideDockBar, CZUVIDockBar)
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CZUVIAutoHideDockBar::CanAcceptBar(const CZUVIBaseControlBar* pBar) const
{
    return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideToolBar));
}

void CZUVIAutoHideDockBar::DockBar(CZUVIControlBar* pStrip, int, LPCRECT lpRect)
{
    // Docking a strip that is already listed changes nothing, so it cannot enter the row twice.
    if (pStrip == nullptr || m_lstControlBars.Find(pStrip) != nullptr)
        return;
    // The strip's current window size counts, so it needs its first button before it is docked: a
    // strip 22 thick with a spacing of 2 gives a row of 24. The value is used only when the row is
    // made below.
    const int nThickness = s_nRowSpacing + Thickness(pStrip->CalcFixedLayout(FALSE, IsHorizontal()));
    CZUVIDockBarRow* pRow = GetRow(0);
    if (pRow == nullptr)
    {
        pRow = AddRow(-1, nThickness);
        if (pRow == nullptr)
            return;
        // On the right and bottom the gap comes first, so that the strips touch the frame edge.
        const DWORD dwSide = GetCurrentAlignment();
        pRow->SetExtraThickness(s_nRowSpacing, dwSide == AlignRight || dwSide == AlignBottom);
    }
    const CRect rectPlace = lpRect != nullptr ? CRect(*lpRect) : CRect();
    pRow->AddBar(pStrip, DockAtRect, &rectPlace, TRUE);
    ShowWindow(SW_SHOWNOACTIVATE);
    m_lstControlBars.AddTail(pStrip);
    RecalcFrameLayout();
    CRect rectClient;
    GetClientRect(rectClient);
    RepositionBars(rectClient);
}

void CZUVIAutoHideDockBar::RepositionBars(const CRect&)
{
    CZUVIDockBarRow* pRow = GetRow(0);
    if (pRow == nullptr)
        return;
    pRow->ArrangeStrips(m_nOffsetLeft + s_nExtraStartOffset, CZUVIDockBarRow::s_nBarSpacing);
    if (CZUVIVisualManager::GetCurrentManager()->GetAutoHideButtonStyle() == 0)
        return;
    // Overlapping strips paint over each other's frames.
    for (POSITION pos = pRow->GetBars().GetHeadPosition(); pos != nullptr;)
        static_cast<CWnd*>(pRow->GetBars().GetNext(pos))->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void CZUVIAutoHideDockBar::UnpinGroup(CZUVIAutoHideToolBar* pStrip)
{
    if (pStrip == nullptr)
    {
        UnpinAllGroups();
        return;
    }
    CObList group;
    // A strip that is in no row leaves the group empty, and then only its own panes are restored.
    if (const CZUVIDockBarRow* pRow = pStrip->GetDockBarRow())
        pRow->CollectStripGroup(pStrip, group);
    if (group.IsEmpty())
    {
        pStrip->RestoreGroupPanes(nullptr);
        return;
    }
    // Restoring destroys strips as they empty: the strips' panes are taken first.
    std::vector<CZUVIAutoHideToolBar*> strips;
    for (POSITION pos = group.GetHeadPosition(); pos != nullptr;)
        strips.push_back(static_cast<CZUVIAutoHideToolBar*>(group.GetNext(pos)));
    std::vector<CZUVIDockingControlBar*> followers;
    // The first strip is left out because it restores its own panes below. With p1 on the first
    // strip and p2 and p3 on the second, p1 comes back untabbed, then p2 and p3 as tabs of p1.
    for (size_t i = 1; i < strips.size(); ++i)
    {
        for (int nButton = 0; nButton < strips[i]->GetButtonCount(); ++nButton)
            followers.push_back(strips[i]->GetPaneOfButton(nButton));
    }
    // Read before the restore, which may destroy the first strip.
    CZUVIDockingControlBar* pFirstPane = strips.front()->GetFirstPane();
    strips.front()->RestoreGroupPanes(nullptr);
    for (CZUVIDockingControlBar* pPane : followers)
    {
        if (pPane != nullptr)
            pPane->RestoreFromAutoHide(pFirstPane);
    }
}

void CZUVIAutoHideDockBar::UnpinAllGroups()
{
    CObList strips;
    // Works on a copy, because unpinning takes strips out of the member list during the loop.
    strips.AddTail(&m_lstControlBars);
    for (POSITION pos = strips.GetHeadPosition(); pos != nullptr;)
    {
        auto* pStrip = static_cast<CZUVIAutoHideToolBar*>(strips.GetNext(pos));
        // Strips of an earlier group are gone by now.
        if (m_lstControlBars.Find(pStrip) != nullptr && pStrip->GetBarOption(CZUVIAutoHideToolBar::OptionGroupStart))
            UnpinGroup(pStrip);
    }
}

void CZUVIAutoHideDockBar::OnPaint()
{
    CPaintDC dc(this);
    CZUVIMemDC memDC(dc, this);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(&memDC.GetDC(), this, rectClient, rectClient, FALSE);
}

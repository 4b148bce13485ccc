// The grid's side of the column chooser: showing, refilling and hiding it.

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/filter/ZUVIGridColumnChooser.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

namespace grid_ctrl_column_chooser
{
// These place a chooser that has no stored rectangle against the grid window's right edge, in
// screen coordinates. With the grid's right at 800 and its top at 200, the chooser spans 700 to
// 800 across and 250 to 350 down.
constexpr int kDefaultWidth = 100;
constexpr int kDefaultTop = 50;
constexpr int kDefaultBottom = 150;
}  // namespace grid_ctrl_column_chooser

// The window is created on the first show and only hidden afterwards, so later calls reuse it.
// bThemed is ignored when hiding.
void CZUVIGridCtrl::ShowColumnsChooser(BOOL bShow, BOOL bThemed)
{
    using namespace grid_ctrl_column_chooser;
    if (!bShow)
    {
        if (m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() != nullptr)
            m_pColumnChooser->ShowWindow(SW_HIDE);
        m_bColumnChooserVisible = FALSE;
        return;
    }
    if (m_pColumnChooser == nullptr)
    {
        CRect rect = m_rectColumnChooser;
        if (rect.IsRectEmpty())
        {
            CRect rectGrid;
            GetWindowRect(rectGrid);
            rect = CRect(rectGrid.right - kDefaultWidth, rectGrid.top + kDefaultTop, rectGrid.right,
                         rectGrid.top + kDefaultBottom);
        }
        auto* pChooser = new CZUVIGridColumnChooser(m_Columns);
        pChooser->SetThemed(m_bColumnChooserThemed);
        // A frame that fails to create deletes itself.
        if (!pChooser->Create(this, rect, this))
            return;
        // Stored only after Create succeeded, so a failed creation leaves the member null and the
        // next show tries again.
        m_pColumnChooser = pChooser;
    }
    if (bThemed != m_pColumnChooser->IsThemed())
    {
        // The theme is also remembered in the grid, so that a chooser created after
        // DestroyColumnChooser starts with it.
        m_bColumnChooserThemed = bThemed;
        m_pColumnChooser->SetThemed(bThemed);
        if (m_pColumnChooser->IsWindowVisible())
            m_pColumnChooser->RedrawWindow(nullptr, nullptr,
                                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    // Shown above its owner, without taking the activation from it.
    ::SetWindowPos(m_pColumnChooser->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_bColumnChooserVisible = TRUE;
}

void CZUVIGridCtrl::UpdateColumnChooser()
{
    if (m_pColumnChooser == nullptr || m_pColumnChooser->GetSafeHwnd() == nullptr)
        return;
    m_pColumnChooser->UpdateList();
}

BOOL CZUVIGridCtrl::IsColumnChooserVisible() const
{
    // Asks the window itself and not m_bColumnChooserVisible, which holds only what
    // ShowColumnsChooser last set.
    return m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() != nullptr &&
           m_pColumnChooser->IsWindowVisible();
}

void CZUVIGridCtrl::OnHideColumnChooser()
{
    NotifyOwner(RUVO_GRID_ON_HIDE_COLUMNCHOOSER, 0, 0);
}

void CZUVIGridCtrl::DestroyColumnChooser()
{
    DestroyDragWindows();
    if (m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() != nullptr)
        m_pColumnChooser->DestroyWindow();
    // Cleared without a delete, because a frame window frees itself once its window is destroyed.
    // The null makes the next show build a new one.
    m_pColumnChooser = nullptr;
}

// What the navigator lists and where: the frame's panes in one column, the MDI children in up to
// four, and scroll arrows on items at the ends of a list that does not fit.

#include "uilib/frames/mdi/ZUVIWindowsNavigator.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <algorithm>

namespace windows_navigator_layout
{
// Unscaled; GetItemHeight converts it for the current DPI.
constexpr int kItemPadding = 6;
constexpr int kMaxColumns = 4;
}  // namespace windows_navigator_layout

// Must run before ChooseInitialSelection, which leaves the selection alone once a pane has been
// chosen here. The list keeps raw pointers, and m_pSelected points at one of the same objects
// rather than at a copy.
void CZUVIWindowsNavigator::CollectToolWindows()
{
    CZUVIDockManager* pDockManager = m_pFrameImpl != nullptr ? m_pFrameImpl->GetDockManager() : nullptr;
    if (pDockManager == nullptr)
        return;
    CObList lstBars;
    pDockManager->CollectControlBars(lstBars, TRUE, nullptr, TRUE);
    // Read once before the loop, so that each pane is compared with the same window. It is null
    // when no window of this thread has the focus, and then no pane is selected.
    const HWND hwndFocus = ::GetFocus();
    for (POSITION pos = lstBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, lstBars.GetNext(pos));
        // An auto-hidden pane is out of sight but still at hand.
        if (pPane == nullptr || pPane->GetSafeHwnd() == nullptr ||
            !(pPane->IsBarVisible() || pPane->IsAutoHideMode()) ||
            pPane->IsKindOf(RUNTIME_CLASS(CZUVITabbedControlBar)) || !pPane->HasCaptionButtons())
            continue;
        CString strLabel, strTooltip;
        HICON hIcon = nullptr;
        UINT nFlags = 0;
        pPane->GetTabInfo(strLabel, strTooltip, hIcon, nFlags);
        auto* pObject = new CZUVIWindowsNavigatorObject(CZUVIWindowsNavigatorObject::ToolWindow, strLabel, hIcon, FALSE,
                                                        pPane->GetSafeHwnd(), CString());
        m_lstTools.push_back(pObject);
        // The focus is often in a control inside the pane, so descendants count as well as the
        // pane's own window.
        if (hwndFocus != nullptr && (hwndFocus == pPane->GetSafeHwnd() || ::IsChild(pPane->GetSafeHwnd(), hwndFocus)))
        {
            m_pSelected = pObject;
            m_bPaneHadFocus = TRUE;
        }
    }
}

void CZUVIWindowsNavigator::CollectFiles()
{
    for (CFrameWnd* pFrameWnd : CZUVIFrameImpl::GetFrameList())
    {
        auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrameWnd);
        if (pFrame == nullptr || !::IsWindow(pFrame->m_hWndMDIClient))
            continue;
        // GetWindow walks from the top of the z-order down, so each frame's front child comes
        // first among its files. ChooseInitialSelection depends on this order. With several
        // frames, their files follow one another frame by frame.
        for (HWND hwnd = ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD); hwnd != nullptr;
             hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        {
            // The permanent map gives null for a window that has no lasting MFC object, so such a
            // child is skipped without creating a temporary wrapper.
            auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, CWnd::FromHandlePermanent(hwnd));
            if (pChild == nullptr || !pChild->IsWindowVisible() || !pChild->CanShowInWindowList())
                continue;
            CString strName, strPath;
            HICON hIcon = nullptr;
            int nFlag = 0;
            pChild->GetDisplayInfo(strName, strPath, hIcon, nFlag);
            m_lstFiles.push_back(new CZUVIWindowsNavigatorObject(CZUVIWindowsNavigatorObject::File, strName, hIcon,
                                                                 FALSE, hwnd, strPath));
        }
    }
}

// The second file in z-order going forwards, the second from the end going backwards, so that a
// plain Ctrl+Tab and release switches to the window used before.
void CZUVIWindowsNavigator::ChooseInitialSelection(HWND hwndActiveChild)
{
    // A pane that had the focus keeps the selection. With no files there is nothing to choose, and
    // m_pSelected stays null.
    if (m_pSelected != nullptr || m_lstFiles.empty())
        return;
    const int nCount = int(m_lstFiles.size());
    if (nCount == 1)
    {
        m_pSelected = m_lstFiles.front();
        return;
    }
    // At least two files are left here, so both starting indexes are in range. With files 0 and 1
    // and file 0 active, going backwards starts at 2 - 2 = 0, finds the active child and moves to
    // 1. Going forwards takes 1 directly.
    int nIndex = m_bBackward ? nCount - 2 : 1;
    if (m_lstFiles[size_t(nIndex)]->m_hWnd == hwndActiveChild)
        nIndex = m_bBackward ? nCount - 1 : 0;
    m_pSelected = m_lstFiles[size_t(nIndex)];
    m_bPaneHadFocus = FALSE;
}

// Adds file columns, a column width and a third of it lower each time, while the files do not fit.
void CZUVIWindowsNavigator::FitColumns()
{
    const int w = GetColumnWidth();
    for (;;)
    {
        // The column limit ends the loop even when the files still overflow; the rest are then
        // reached by scrolling.
        int nUsed = 0;
        const BOOL bOverflow = LayoutFiles(nUsed);
        if (!bOverflow || m_nColumns >= windows_navigator_layout::kMaxColumns)
            break;
        GrowAreas(w, w / 3);
        ++m_nColumns;
    }
    // The tool area may have grown taller in the loop, so its items need new places too.
    LayoutTools();
    int nUsed = 0;
    LayoutFiles(nUsed);
    // Growing also adds height, which can make the new column needless. With w 150, rows of 20 and
    // an area 100 high, six files overflow a column of five; after one growth the area is 150 high
    // and holds seven, so the second column's 150 is given back. The added height stays.
    if (nUsed < m_nColumns)
    {
        const int nUnused = m_nColumns - nUsed;
        m_nExtraWidth -= w * nUnused;
        m_rectFileArea.right -= w * nUnused;
        m_wndFileArea.MoveWindow(m_rectFileArea);
        m_nColumns = nUsed;
    }
}

// Keeps the stored rectangles, the area windows and the running totals of added width and height
// in step. The layout methods work from the rectangles, so moving a window without its rectangle
// would separate the items from their area.
void CZUVIWindowsNavigator::GrowAreas(int cx, int cy)
{
    m_rectFileArea.right += cx;
    m_nExtraWidth += cx;
    m_rectFileArea.bottom += cy;
    m_rectToolArea.bottom += cy;
    m_nExtraHeight += cy;
    m_wndFileArea.MoveWindow(m_rectFileArea);
    m_wndToolArea.MoveWindow(m_rectToolArea);
    // GetWindowRect answers in screen coordinates, while MoveWindow on a child expects the
    // parent's client coordinates.
    CRect rectDescription;
    m_wndDescription.GetWindowRect(rectDescription);
    ScreenToClient(rectDescription);
    rectDescription.OffsetRect(0, cy);
    rectDescription.right += cx;
    m_wndDescription.MoveWindow(rectDescription);
}

// Tall enough for the small system icon or a line of text, whichever is higher, plus the scaled
// padding.
int CZUVIWindowsNavigator::GetItemHeight() const
{
    return ZUVIGlobalUtils.ScaleForDpi(windows_navigator_layout::kItemPadding) +
           std::max(::GetSystemMetrics(SM_CYSMICON), ZUVIGlobalData.textHeight);
}

// Places the items again for the current scroll positions; the areas and the number of columns
// stay as FitColumns left them.
void CZUVIWindowsNavigator::RecalcLayout()
{
    LayoutTools();
    int nUsed = 0;
    LayoutFiles(nUsed);
}

void CZUVIWindowsNavigator::LayoutTools()
{
    const int h = GetItemHeight();
    int y = m_rectToolArea.top;
    for (int i = 0; i < int(m_lstTools.size()); ++i)
    {
        CZUVIWindowsNavigatorObject* pObject = m_lstTools[size_t(i)];
        pObject->m_nArrow = 0;
        pObject->m_rect.SetRectEmpty();
        if (i < m_nFirstTool - 1)
            continue;
        // The item just before the first one takes the top row as the upward arrow. With
        // m_nFirstTool at 3, items 0 and 1 get no place, item 2 carries the arrow and item 3 comes
        // below it.
        if (i == m_nFirstTool - 1)
            pObject->m_nArrow = -1;
        if (y + h > m_rectToolArea.bottom)
        {
            if (i - 1 >= 1)
                m_lstTools[size_t(i - 1)]->m_nArrow = 1;
            break;
        }
        pObject->m_rect.SetRect(m_rectToolArea.left, y, m_rectToolArea.right, y + h);
        y += h;
    }
}

// Fills columns from top to bottom, then left to right. Returns TRUE when files remain after the
// last column, and reports how many columns were entered: at least 1, even for an empty list.
BOOL CZUVIWindowsNavigator::LayoutFiles(int& nColumnsUsed)
{
    const int h = GetItemHeight();
    const int w = GetColumnWidth();
    int nColumn = 0;
    int y = m_rectFileArea.top;
    BOOL bOverflow = FALSE;
    for (int i = 0; i < int(m_lstFiles.size()); ++i)
    {
        CZUVIWindowsNavigatorObject* pObject = m_lstFiles[size_t(i)];
        pObject->m_nArrow = 0;
        pObject->m_rect.SetRectEmpty();
        // The loop runs on after an overflow so that the remaining items also lose their old
        // rectangles and arrows, and ItemFromPoint cannot find them.
        if (bOverflow || i < m_nFirstFile - 1)
            continue;
        if (i == m_nFirstFile - 1)
            pObject->m_nArrow = -1;
        if (y + h > m_rectFileArea.bottom)
        {
            if (nColumn + 1 < m_nColumns)
            {
                ++nColumn;
                y = m_rectFileArea.top;
            }
            else
            {
                // The last placed item becomes the downward arrow. With two columns of five rows,
                // files 0 to 9 have places, file 10 overflows and file 9 gets the arrow.
                if (i - 1 >= 1)
                    m_lstFiles[size_t(i - 1)]->m_nArrow = 1;
                bOverflow = TRUE;
                continue;
            }
        }
        const int x = m_rectFileArea.left + nColumn * w;
        pObject->m_rect.SetRect(x, y, x + w, y + h);
        y += h;
    }
    nColumnsUsed = nColumn + 1;
    return bOverflow;
}

// Takes a point in the same client coordinates as the areas. PtInRect leaves out the right and
// bottom edges, so a point on the border between two rows belongs to the lower one, and an empty
// rectangle is not hit.
CZUVIWindowsNavigatorObject* CZUVIWindowsNavigator::ItemFromPoint(CPoint point) const
{
    for (const ObjectList* pList : {&m_lstTools, &m_lstFiles})
    {
        for (CZUVIWindowsNavigatorObject* pObject : *pList)
        {
            if (pObject->m_rect.PtInRect(point))
                return pObject;
        }
    }
    return nullptr;
}

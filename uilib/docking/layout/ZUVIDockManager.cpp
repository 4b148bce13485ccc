/*
 * Keeps the registries of one frame's bars, auto-hide entries and floating frames, and answers the
 * searches, docking requests and broadcasts that run over them. Side dock bars sit in the same
 * list as other bars, so docking a toolbar-like bar, finding a side and relaying out rows all
 * begin by picking the dock bars out of that list. List order matters: it decides which dock bar
 * is found or tried first. The frame must be set before sides are enabled, because it becomes the
 * parent of the new dock bars. Changes to the sides and full relayouts end in RecalcDockingLayout.
 */
#include "uilib/docking/layout/ZUVIDockManager.h"

#include "platform/mfc/MfcFrame.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVIReBar.h"
#include "uilib/docking/panes/ZUVISlider.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIDockManager, CObject)

int CZUVIDockManager::s_nDockingMode = CZUVIDockManager::DockingModeOutline;
int CZUVIDockManager::s_nSmartDockingStyle = 0;
CZUVISmartDockingParams CZUVIDockManager::s_smartDockingParams;
BOOL CZUVIDockManager::s_bRestoringDockState = FALSE;
int CZUVIDockManager::s_nDockSensitivity = 15;
BOOL CZUVIDockManager::s_bDockAtAnySide = FALSE;
BOOL CZUVIDockManager::s_bTabbedPaneLayout = FALSE;
int CZUVIDockManager::s_nEdgeDockPercent = 0;
int CZUVIDockManager::s_nDockBarHoverDelay = 200;
int CZUVIDockManager::s_nPaneHoverDelay = 220;
BOOL CZUVIDockManager::s_bLayoutSuspended = FALSE;
BOOL CZUVIDockManager::s_bSavingState = FALSE;
CRuntimeClass* CZUVIDockManager::s_pAutoHideStripClass = RUNTIME_CLASS(CZUVIAutoHideToolBar);
// Windows returns the same message number for the same string throughout a session, so a receiver
// can register this text itself and compare against the result.
const UINT CZUVIDockManager::s_uiOnMoveDockBarMessage = ::RegisterWindowMessageW(L"RUVO_ON_MOVE_DOCK_BAR");

namespace dock_manager
{
CZUVIBaseControlBar* AsBar(CObject* pObject)
{
    // Gives null both for a null entry and for an object of another kind, so list entries and
    // lookup results can be passed in unchecked and tested once afterwards.
    return DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pObject);
}

// The frame side, with the border towards the inside, of a dock bar id; 0 for an unknown id.
DWORD FrameSideOfDockBarID(UINT nDockBarID)
{
    switch (nDockBarID)
    {
    case 0xE81B:
        return CZUVIBaseControlBar::AlignTop | CZUVIBaseControlBar::BorderBottom;
    case 0xE81E:
        return CZUVIBaseControlBar::AlignBottom | CZUVIBaseControlBar::BorderTop;
    case 0xE81C:
        return CZUVIBaseControlBar::AlignLeft | CZUVIBaseControlBar::BorderRight;
    case 0xE81D:
        return CZUVIBaseControlBar::AlignRight | CZUVIBaseControlBar::BorderLeft;
    default:
        // No side bit is set here, so DockControlBar's test against the enabled alignment fails
        // and a pane sent to an unknown id stays where it is.
        return 0;
    }
}

// The order in which sides get their dock bars, and so their place in the bar list.
constexpr DWORD kSideOrder[] = {CZUVIBaseControlBar::AlignTop, CZUVIBaseControlBar::AlignBottom,
                                CZUVIBaseControlBar::AlignLeft, CZUVIBaseControlBar::AlignRight};

// A null class lets everything through. Otherwise the runtime class must be identical, so an
// object of a derived class is rejected where IsKindOf would accept it.
BOOL PassesExactClass(const CObject* pObject, const CRuntimeClass* pClass)
{
    return pClass == nullptr || pObject->GetRuntimeClass() == pClass;
}
}  // namespace dock_manager

using namespace dock_manager;

// The lists hold plain pointers and do not delete the bars or frames in them. The smart docking
// manager is the one object owned here, through its unique_ptr.
CZUVIDockManager::~CZUVIDockManager() = default;

// An auto-hide entry may be a slider, which answers with its first bar, or a docking pane itself.
// Anything else gives null, so callers check the result before using it.
CZUVIDockingControlBar* CZUVIDockManager::AutoHidePaneOf(CObject* pEntry) const
{
    if (auto* pSlider = DYNAMIC_DOWNCAST(CZUVISlider, pEntry))
        return pSlider->GetFirstBar();
    return DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pEntry);
}

void CZUVIDockManager::SetDockingMode(int nMode, int nSmartDockingStyle)
{
    // This is an equality test, not a bit test: 0x80 is stored as 0x80 | 1 = 0x81 together with
    // the style, while any other value is stored as given and leaves the previous smart docking
    // style in place.
    if (nMode == DockingModeSmart)
    {
        s_nDockingMode = DockingModeSmart | DockingModeImmediate;
        s_nSmartDockingStyle = nSmartDockingStyle;
        return;
    }
    s_nDockingMode = nMode;
}

BOOL CZUVIDockManager::SetDockSiteFrame(CFrameWnd* pFrame)
{
    m_pFrame = pFrame;
    return TRUE;
}

// The helper is bound to the frame known at the first call. Set the dock site before that, since a
// later SetDockSiteFrame does not rebind an existing helper.
CZUVISmartDockingManager* CZUVIDockManager::GetSmartDockingManager()
{
    if (m_pSmartDockingManager == nullptr)
    {
        m_pSmartDockingManager = std::make_unique<CZUVISmartDockingManager>();
        m_pSmartDockingManager->Create(m_pFrame);
    }
    return m_pSmartDockingManager.get();
}

BOOL CZUVIDockManager::IsSmartDockingActive() const
{
    // Only asks an existing helper, so a query never creates one as GetSmartDockingManager would.
    return m_pSmartDockingManager != nullptr && m_pSmartDockingManager->IsActive();
}

BOOL CZUVIDockManager::AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail, BOOL bAutoHide, BOOL bAfterDockBars)
{
    CObList& list = bAutoHide ? m_lstAutoHideSliders : m_lstControlBars;
    // Duplicates are looked for by pointer and only in the list chosen by bAutoHide.
    if (pBar == nullptr || list.Find(pBar) != nullptr)
        return FALSE;
    if (bTail)
        list.AddTail(pBar);
    else if (bAfterDockBars)
    {
        // The position advances only after the body has run, so pos still denotes the entry just
        // tested and InsertBefore lands directly in front of it. With entries A, B, C where B is
        // the first that can be attached, the result is A, new, B, C. If no entry qualifies, the
        // bar goes to the tail.
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr; list.GetNext(pos))
        {
            if (static_cast<CZUVIBaseControlBar*>(list.GetAt(pos))->CanBeAttached())
            {
                list.InsertBefore(pos, pBar);
                return TRUE;
            }
        }
        list.AddTail(pBar);
    }
    else
        list.AddHead(pBar);
    pBar->SetDockSiteWnd(m_pFrame);
    return TRUE;
}

BOOL CZUVIDockManager::InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pExisting, BOOL bAfter)
{
    if (pBar == nullptr || m_lstControlBars.Find(pBar) != nullptr)
        return FALSE;
    // The reference bar has to be in the list already; without it there is no place to insert at,
    // and the call fails without changing anything.
    POSITION pos = m_lstControlBars.Find(pExisting);
    if (pos == nullptr)
        return FALSE;
    if (bAfter)
        m_lstControlBars.InsertAfter(pos, pBar);
    else
        m_lstControlBars.InsertBefore(pos, pBar);
    return TRUE;
}

void CZUVIDockManager::RemoveControlBar(CZUVIBaseControlBar* pBar, BOOL bDestroy, BOOL bRecalcLayout, BOOL bAutoHide,
                                        CZUVIBaseControlBar* pReplacement)
{
    CObList& list = bAutoHide ? m_lstAutoHideSliders : m_lstControlBars;
    POSITION pos = list.Find(pBar);
    // With the old bar not listed, a replacement is still registered, at the tail. The destroy and
    // layout requests are then ignored.
    if (pos == nullptr)
    {
        if (pReplacement != nullptr)
            list.AddTail(pReplacement);
        return;
    }
    // Inserting the replacement before removing the old entry, while pos is still valid, gives it
    // the same place in the order that layout and searches follow.
    if (pReplacement != nullptr)
        list.InsertAfter(pos, pReplacement);
    list.RemoveAt(pos);
    // The bar may also be waiting in the loaded layout. Dropping it there keeps that list from
    // holding a pointer to a bar that is going away.
    if (POSITION posLoaded = m_lstLoadedBars.Find(pBar))
        m_lstLoadedBars.RemoveAt(posLoaded);
    // Destruction comes after the bar has left the lists, so code that runs while the window
    // closes no longer finds it there. pBar is not touched after this point, as destroying a
    // window may delete its object.
    if (bDestroy && pBar->GetSafeHwnd() != nullptr)
        pBar->DestroyWindow();
    if (bRecalcLayout)
        RecalcDockingLayout();
}

BOOL CZUVIDockManager::RegisterMiniFrame(CZUVIMiniFrameWnd* pFrame)
{
    if (pFrame == nullptr || m_lstMiniFrames.Find(pFrame) != nullptr)
        return FALSE;
    m_lstMiniFrames.AddTail(pFrame);
    return TRUE;
}

// Only takes the frame out of the list; its window and object are left alone. FALSE means it was
// not registered.
BOOL CZUVIDockManager::UnregisterMiniFrame(CZUVIMiniFrameWnd* pFrame)
{
    POSITION pos = m_lstMiniFrames.Find(pFrame);
    if (pos == nullptr)
        return FALSE;
    m_lstMiniFrames.RemoveAt(pos);
    return TRUE;
}

// Searches from the inside out: auto-hidden panes, then each listed bar followed by what it
// contains, and only on request the floating frames. The first match wins, so if an id is used
// twice, the docked bar hides the floating one. Bars without a window are passed over, since their
// control id cannot be read.
CZUVIBaseControlBar* CZUVIDockManager::ControlBarFromID(UINT nID, BOOL bIncludeFloating)
{
    for (POSITION pos = m_lstAutoHideSliders.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIBaseControlBar* pBar = AutoHidePaneOf(m_lstAutoHideSliders.GetNext(pos));
        if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr && UINT(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIBaseControlBar* pBar = AsBar(m_lstControlBars.GetNext(pos));
        if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
            continue;
        if (UINT(pBar->GetDlgCtrlID()) == nID)
            return pBar;
        CZUVIBaseControlBar* pInside = nullptr;
        if (auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pBar))
            pInside = AsBar(pTabbed->FindTabBarById(nID));
        else if (auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, pBar))
            pInside = pDockBar->FindBarById(nID);
        else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIReBar)))
            pInside = AsBar(pBar->GetDlgItem(int(nID)));
        if (pInside != nullptr)
            return pInside;
    }
    if (!bIncludeFloating)
        return nullptr;
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
        CZUVIBaseControlBar* pBar = AsBar(pFrame->GetBar());
        if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr && UINT(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    // Last resort after this manager's own frames: a static lookup that is not tied to
    // m_lstMiniFrames.
    return CZUVIMiniFrameWnd::FindFloatingBarByID(nID);
}

CZUVIDockBar* CZUVIDockManager::DockBarForSide(DWORD dwAlignment, BOOL bFromHead) const
{
    // Strips border and other style bits so that the comparison below is between bare sides; the
    // argument may therefore be a full bar style.
    const DWORD dwSide = dwAlignment & CZUVIBaseControlBar::AlignAny;
    // Direction matters when a side has two bars. EnableAutoHideSides makes sure the plain dock
    // bar exists before it appends the auto-hide one, so a search from the head meets the plain
    // bar first and one from the tail the auto-hide bar.
    for (POSITION pos = bFromHead ? m_lstControlBars.GetHeadPosition() : m_lstControlBars.GetTailPosition();
         pos != nullptr;)
    {
        auto* pDockBar =
            DYNAMIC_DOWNCAST(CZUVIDockBar, bFromHead ? m_lstControlBars.GetNext(pos) : m_lstControlBars.GetPrev(pos));
        if (pDockBar != nullptr && pDockBar->GetCurrentAlignment() == dwSide)
            return pDockBar;
    }
    return nullptr;
}

CZUVIDockBar* CZUVIDockManager::DockBarHoldingBar(const CZUVIBaseControlBar* pBar) const
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return nullptr;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, m_lstControlBars.GetNext(pos));
        // The id only narrows the search. Comparing pointers as well keeps a different bar with
        // the same id from being taken for this one.
        if (pDockBar != nullptr && pDockBar->FindBarById(UINT(pBar->GetDlgCtrlID())) == pBar)
            return pDockBar;
    }
    return nullptr;
}

// Appends to lstBars without clearing it, so the caller passes an empty list or accepts a merged
// one. Contents come before their container: a dock bar's bars, a tabbed bar's panes and a rebar's
// bands are added ahead of the entry itself, each subject to the class filter.
void CZUVIDockManager::CollectControlBars(CObList& lstBars, BOOL bIncludeAutoHide, CRuntimeClass* pClass,
                                          BOOL bIncludeTabs) const
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        CObject* pEntry = m_lstControlBars.GetNext(pos);
        if (auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, pEntry))
        {
            const CObList& docked = pDockBar->GetDockedBars();
            for (POSITION posDocked = docked.GetHeadPosition(); posDocked != nullptr;)
            {
                CObject* pDocked = docked.GetNext(posDocked);
                if (PassesExactClass(pDocked, pClass))
                    lstBars.AddTail(pDocked);
            }
        }
        else if (auto* pTabbed = DYNAMIC_DOWNCAST(CZUVITabbedControlBar, pEntry); pTabbed != nullptr && bIncludeTabs)
            pTabbed->GetTabbedPanes(lstBars, pClass);
        if (m_bBarsMenuRebarBands && pEntry->IsKindOf(RUNTIME_CLASS(CZUVIReBar)))
        {
            for (CWnd* pChild = static_cast<CWnd*>(pEntry)->GetWindow(GW_CHILD); pChild != nullptr;
                 pChild = pChild->GetNextWindow())
            {
                // Asking for permanent objects only means that a child window without a lasting
                // C++ object gives null and is skipped, so no temporary wrapper can end up in the
                // result.
                if (auto* pBand = AsBar(CWnd::FromHandlePermanent(pChild->GetSafeHwnd())))
                {
                    if (PassesExactClass(pBand, pClass))
                        lstBars.AddTail(pBand);
                }
            }
        }
        if (PassesExactClass(pEntry, pClass))
            lstBars.AddTail(pEntry);
    }
    for (POSITION pos = bIncludeAutoHide ? m_lstAutoHideSliders.GetHeadPosition() : nullptr; pos != nullptr;)
    {
        CZUVIBaseControlBar* pPane = AutoHidePaneOf(m_lstAutoHideSliders.GetNext(pos));
        if (pPane != nullptr && PassesExactClass(pPane, pClass))
            lstBars.AddTail(pPane);
    }
    CZUVIMiniFrameWnd::GetFloatingBars(lstBars, pClass, bIncludeTabs);
}

BOOL CZUVIDockManager::SendMessageToBars(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto sendToBarAndChildren = [=](CZUVIBaseControlBar* pBar)
    {
        if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
            return;
        pBar->SendMessage(message, wParam, 0);
        // The two TRUE flags make the message go down through all levels, but only to windows that
        // have a permanent C++ object.
        pBar->SendMessageToDescendants(message, wParam, lParam, TRUE, TRUE);
    };
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
        sendToBarAndChildren(AsBar(m_lstControlBars.GetNext(pos)));
    for (POSITION pos = m_lstAutoHideSliders.GetHeadPosition(); pos != nullptr;)
        sendToBarAndChildren(AutoHidePaneOf(m_lstAutoHideSliders.GetNext(pos)));
    return TRUE;
}

BOOL CZUVIDockManager::SendMessageToMiniFrames(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
        if (pFrame->GetSafeHwnd() != nullptr)
            pFrame->SendMessage(message, wParam, lParam);
    }
    return TRUE;
}

void CZUVIDockManager::RedrawFloatingFrames()
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
        if (pFrame->GetSafeHwnd() != nullptr && pFrame->IsWindowVisible())
            pFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Rebuilds the list so that its head is the topmost frame. The owner is read from the first frame;
// if that has no window or no owner, the order is left as it was.
void CZUVIDockManager::SortMiniFramesByZOrder()
{
    if (m_lstMiniFrames.IsEmpty())
        return;
    auto* pFirst = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetHead());
    HWND hOwner = pFirst->GetSafeHwnd() != nullptr ? ::GetWindow(pFirst->GetSafeHwnd(), GW_OWNER) : nullptr;
    if (hOwner == nullptr)
        return;
    CObList sorted;
    // The owner is a top-level window, so its first sibling starts a walk through the top-level
    // windows from top to bottom. Frames are appended as their handles turn up, so if the stacking
    // is C, A, B, the list becomes C, A, B whatever it was before.
    for (HWND hWnd = ::GetWindow(hOwner, GW_HWNDFIRST); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
        {
            auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
            if (pFrame->GetSafeHwnd() == hWnd)
                sorted.AddTail(pFrame);
        }
    }
    m_lstMiniFrames.RemoveAll();
    m_lstMiniFrames.AddTail(&sorted);
}

// Stores the window handle rather than the object, so the pane needs its window before it is
// added. Repeated adds are not filtered out, and RemoveMDITabPane erases one entry per call.
void CZUVIDockManager::AddMDITabPane(CZUVIDockingControlBar* pPane)
{
    if (pPane != nullptr)
        m_lstMDITabPanes.push_back(pPane->GetSafeHwnd());
}

void CZUVIDockManager::RemoveMDITabPane(CZUVIDockingControlBar* pPane)
{
    const auto found = std::find(m_lstMDITabPanes.begin(), m_lstMDITabPanes.end(), pPane->GetSafeHwnd());
    if (found != m_lstMDITabPanes.end())
        m_lstMDITabPanes.erase(found);
}

BOOL CZUVIDockManager::EnableDockingSides(DWORD dwSides)
{
    for (DWORD dwSide : kSideOrder)
    {
        // Sides already enabled are skipped, so repeated calls are harmless: asking for top and
        // left when top exists creates only the left bar.
        if ((dwSides & dwSide) == 0 || (m_dwEnabledDockingSides & dwSide) != 0)
            continue;
        if (!CreateSideBar(RUNTIME_CLASS(CZUVIDockBar), dwSide))
            return FALSE;
        // Marked only after the bar exists, so a side that failed can be tried again by a later
        // call.
        m_dwEnabledDockingSides |= dwSide;
    }
    RecalcDockingLayout();
    return TRUE;
}

BOOL CZUVIDockManager::EnableAutoHideSides(DWORD dwSides, int nOption)
{
    m_nAutoHideOption = nOption;
    for (DWORD dwSide : kSideOrder)
    {
        if ((dwSides & dwSide) == 0 || (m_dwEnabledAutoHideSides & dwSide) != 0)
            continue;
        // An auto-hide bar needs a plain dock bar on the same side. One that is missing is created
        // here first, which also fixes their relative order in the bar list; the nested call runs
        // a layout pass of its own.
        if ((m_dwEnabledDockingSides & dwSide) == 0 && !EnableDockingSides(dwSide))
            return FALSE;
        if (!CreateSideBar(RUNTIME_CLASS(CZUVIAutoHideDockBar), dwSide))
            return FALSE;
        m_dwEnabledAutoHideSides |= dwSide;
    }
    RecalcDockingLayout();
    return TRUE;
}

// The class must derive from CZUVIDockBar and support dynamic creation, otherwise the cast gives
// null and nothing is listed. The bar starts with an empty rectangle and gets its real size from
// the layout pass that the callers run afterwards.
BOOL CZUVIDockManager::CreateSideBar(CRuntimeClass* pClass, DWORD dwSide)
{
    auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, pClass->CreateObject());
    if (pDockBar == nullptr)
        return FALSE;
    // A dock bar whose window cannot be made has deleted itself.
    if (!pDockBar->Create(dwSide | WS_CHILD, CRect(0, 0, 0, 0), m_pFrame))
        return FALSE;
    m_lstControlBars.AddTail(pDockBar);
    return TRUE;
}

void CZUVIDockManager::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    if (m_lstControlBars.IsEmpty() || pBar == nullptr)
        return;
    pBar->OnBeforeClose(TRUE);
    // A bar that can neither be resized nor float is simply added to the bar list; the dock bar id
    // and the rectangle play no part for it.
    if (!pBar->CanBeResized() && !pBar->CanFloat())
    {
        AddControlBar(pBar);
        return;
    }
    if (pBar->DocksInPaneLayout())
    {
        // With id 0 the pane keeps its current alignment, and the enabled sides are not consulted.
        // With an id, the side it stands for must be among those the pane has enabled, or nothing
        // happens.
        DWORD dwSides = pBar->GetCurrentAlignment();
        if (nDockBarID != 0)
        {
            dwSides = FrameSideOfDockBarID(nDockBarID);
            if ((pBar->GetEnabledAlignment() & dwSides) == 0)
                return;
        }
        pBar->DockToFrameSide(dwSides, lpRect);
        return;
    }
    DockIntoDockBar(pBar, nDockBarID, lpRect);
}

// Tries the dock bars in list order. Each must match the id (0 matches any), be acceptable to the
// bar and accept the bar in turn. If the docking itself then fails, the search moves on to the
// next one, and when none takes the bar it stays as it was.
void CZUVIDockManager::DockIntoDockBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, m_lstControlBars.GetNext(pos));
        if (pDockBar == nullptr || (nDockBarID != 0 && pDockBar->GetDockAlignment() != nDockBarID) ||
            !pBar->CanDockTo(pDockBar) || !pDockBar->CanAcceptBar(pBar))
            continue;
        if (pBar->DockByMouse(pDockBar, lpRect, CZUVIDockBar::DockAtRect))
        {
            pBar->Invalidate();
            return;
        }
    }
}

void CZUVIDockManager::RecalcAllLayouts(BOOL)
{
    // Besides the three switches that hold layout back, m_bInRecalcAll stops recursion: adjusting
    // a bar can lead back here, and the nested call then returns at once.
    if (s_bLayoutSuspended || m_bInRecalcAll || m_bLayoutBlocked || !m_bLayoutEnabled)
        return;
    m_bInRecalcAll = TRUE;
    // In this mode hidden bars are not adjusted and the floating frames are left out altogether;
    // the docking layout still runs.
    const BOOL bOleContainer = IsOleContainerMode();
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_lstControlBars.GetNext(pos));
        if (pBar->GetSafeHwnd() != nullptr && (!bOleContainer || pBar->IsWindowVisible()))
            pBar->AdjustLayout();
    }
    for (POSITION pos = bOleContainer ? nullptr : m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
        if (pFrame->GetSafeHwnd() != nullptr)
            pFrame->AdjustLayout();
    }
    // Runs last, so that the frame's area is divided after the bars have adjusted themselves.
    RecalcDockingLayout();
    m_bInRecalcAll = FALSE;
}

// Rows inside each dock bar are arranged first, then the frame is laid out around them. Unlike
// RecalcAllLayouts, this has no guards of its own and leaves floating frames alone.
void CZUVIDockManager::RelayoutDockBars()
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        if (auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, m_lstControlBars.GetNext(pos)))
            pDockBar->RelayoutRows();
    }
    RecalcDockingLayout();
}

void CZUVIDockManager::RefreshBarFrames()
{
    // SWP_FRAMECHANGED makes Windows recalculate the non-client area even though size, position
    // and stacking stay the same. The zero coordinates passed below are ignored because of the
    // NOMOVE and NOSIZE flags.
    constexpr UINT kFrameChanged = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CWnd*>(m_lstControlBars.GetNext(pos));
        if (pBar->GetSafeHwnd() != nullptr)
            pBar->SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChanged);
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CWnd*>(m_lstMiniFrames.GetNext(pos));
        if (pFrame->GetSafeHwnd() != nullptr)
            pFrame->SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChanged);
    }
}

/*
 * Runs the markers and the place marker through a drag. Create builds the windows, Start picks the
 * sides the dragged pane may dock to and shows their markers, and Stop hides everything again;
 * Destroy releases what Create made. In between, OnPosChange records the marker under the cursor
 * in m_nHighlightedMarker, and ShowPlaceAt shows a place only while one is recorded. m_bCreated
 * and m_bStarted guard this order: drag calls such as OnPosChange and ShowMarkers return silently
 * outside Start and Stop.
 */
#include "uilib/docking/layout/ZUVISmartDockingManager.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/layout/ZUVISDCentralGroup.h"
#include "uilib/docking/layout/ZUVISmartDockingParams.h"

namespace smart_docking_manager
{
constexpr COLORREF kPlaceColor = RGB(47, 103, 190);
// Constant alpha of the place marker, 100 of 255 or about 39 percent opaque. Being below 255, it
// also makes the marker's constructor adjust the fill colour.
constexpr BYTE kPlaceTransparency = 100;

// Read once, when the manager is constructed; a later change of the parameters does not recolour
// an existing place marker.
COLORREF PlaceColor()
{
    return CZUVISmartDockingParams::Get().m_bPlaceColorFromGlobals ? ZUVIGlobalData.activeCaptionColor : kPlaceColor;
}

// An object of the class when it derives from the base, else of the base itself.
template <class T>
T* CreateFromClass(CRuntimeClass* pClass, CRuntimeClass* pBaseClass)
{
    if (pClass != nullptr && pClass->IsDerivedFrom(pBaseClass))
    {
        // The cast is valid only because IsDerivedFrom was checked first. CreateObject gives null
        // for a class without dynamic creation, and the base class is then used.
        if (CObject* pObject = pClass->CreateObject())
            return static_cast<T*>(pObject);
    }
    return new T;
}
}  // namespace smart_docking_manager
using namespace smart_docking_manager;

IMPLEMENT_DYNCREATE(CZUVISmartDockingManager, CObject)

CZUVISmartDockingManager::CZUVISmartDockingManager()
    : m_wndPlaceMarker(CZUVISDPlaceMarkerWnd::ShapeFilled, PlaceColor(), kPlaceTransparency)
{
}

CZUVISmartDockingManager::~CZUVISmartDockingManager()
{
    // In a destructor the virtual call reaches this class's Destroy, not an override in a derived
    // class, so a derived class must release its own additions itself.
    Destroy();
}

void CZUVISmartDockingManager::Create(CWnd* pDockSite, CRuntimeClass* pMarkerClass, CRuntimeClass* pCentralGroupClass)
{
    // Makes a second Create start from nothing instead of leaking the first set of markers.
    Destroy();
    // Made first, so that the markers stand above the place they point at.
    m_wndPlaceMarker.Create(CRect(0, 0, 0, 0), pDockSite, FALSE);
    m_pCentralGroup = CreateFromClass<CZUVISDCentralGroup>(pCentralGroupClass, RUNTIME_CLASS(CZUVISDCentralGroup));
    // The index doubles as the marker id, which fixes the marker's side and image.
    for (int i = 0; i < SideMarkerCount; ++i)
    {
        m_pSideMarkers[i] =
            CreateFromClass<CZUVISmartDockingMarker>(pMarkerClass, RUNTIME_CLASS(CZUVISmartDockingMarker));
        m_pSideMarkers[i]->Create(i, pDockSite);
    }
    m_pCentralGroup->Create(pDockSite);
    // Borrowed pointers: the central group hands them out, and this class never deletes them.
    for (int i = 0; i < CentralMarkerCount; ++i)
        m_pCentralMarkers[i] = m_pCentralGroup->GetMarker(CZUVISmartDockingMarker::IdCentralLeft + i);
    m_pDockSite = pDockSite;
    m_bCreated = TRUE;
}

void CZUVISmartDockingManager::Destroy()
{
    if (!m_bCreated)
        return;
    // Must come first, since it still uses the markers and the central group that are deleted
    // below.
    Stop();
    for (CZUVISmartDockingMarker*& pMarker : m_pSideMarkers)
    {
        delete pMarker;
        pMarker = nullptr;
    }
    // Cleared before the group goes, so that GetMarker cannot return a pointer into a deleted
    // group.
    for (CZUVISDCentralGroupMarker*& pMarker : m_pCentralMarkers)
        pMarker = nullptr;
    if (m_pCentralGroup != nullptr)
    {
        m_pCentralGroup->Destroy();
        delete m_pCentralGroup;
        m_pCentralGroup = nullptr;
    }
    // Created again with the markers by the next Create.
    if (m_wndPlaceMarker.GetSafeHwnd() != nullptr)
        m_wndPlaceMarker.DestroyWindow();
    m_bCreated = FALSE;
}

CZUVISmartDockingMarker* CZUVISmartDockingManager::GetMarker(int nID) const
{
    if (nID >= 0 && nID < SideMarkerCount)
        return m_pSideMarkers[nID];
    // Id 6 gives index 2, the third central marker. MarkerNone (-1) gives -5 and id 9 gives 5,
    // both out of range, so the answer is null.
    const int nCentral = nID - CZUVISmartDockingMarker::IdCentralLeft;
    return nCentral >= 0 && nCentral < CentralMarkerCount ? m_pCentralMarkers[nCentral] : nullptr;
}

void CZUVISmartDockingManager::PlaceSideMarkers(BOOL bShow)
{
    for (CZUVISmartDockingMarker* pMarker : m_pSideMarkers)
    {
        if (pMarker == nullptr)
            continue;
        // Every side marker is moved, but only the enabled ones change visibility. With an enabled
        // mask of 0x5000, only left (0x1000) and right (0x4000) are shown.
        pMarker->PlaceAt(m_rectOuter);
        if ((CZUVISmartDockingMarker::AlignmentOf(pMarker->GetID()) & m_dwEnabledAlignment) != 0)
            pMarker->Show(bShow);
    }
}

void CZUVISmartDockingManager::SetOuterRect(CRect rect)
{
    if (m_pDockSite != nullptr && m_pDockSite->GetSafeHwnd() != nullptr)
        m_pDockSite->ClientToScreen(rect);
    // Kept in screen coordinates even before a drag starts, because Start places the side markers
    // from it.
    m_rectOuter = rect;
    if (!m_bStarted)
        return;
    // Only the sides the pane may dock to: a marker shown is a side the drop takes.
    PlaceSideMarkers(TRUE);
    if (m_pCentralGroup != nullptr)
        m_pCentralGroup->MoveToCentre(m_rectOuter, CZUVISDCentralGroup::CentreUnchanged);
}

void CZUVISmartDockingManager::Start(CWnd* pDraggedFrame)
{
    if (!m_bCreated || m_bStarted)
        return;
    m_hDraggedFrame = pDraggedFrame != nullptr ? pDraggedFrame->GetSafeHwnd() : nullptr;
    m_wndPlaceMarker.SetSecondWindow(pDraggedFrame);
    ClearHighlight();
    // Any side is allowed unless the dragged window is a mini frame with a single pane, which then
    // brings its own limits. A null frame also ends up here, as DYNAMIC_DOWNCAST gives null for
    // it.
    m_dwEnabledAlignment = CZUVIBaseControlBar::AlignAny;
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pDraggedFrame))
    {
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pFrame->GetSingleBar());
            pPane != nullptr && pPane->IsPaneKind())
            m_dwEnabledAlignment = pPane->GetEnabledAlignment();
    }
    // Needs m_dwEnabledAlignment to be final, because it decides which sides appear.
    PlaceSideMarkers(TRUE);
    m_bMarkersShown = TRUE;
    m_bCentralGroupShown = FALSE;
    m_bStarted = TRUE;
}

void CZUVISmartDockingManager::Stop()
{
    if (!m_bStarted)
        return;
    // Resets the highlighted marker to MarkerNone, so a caller that needs the drop target must
    // read it before calling Stop.
    ClearHighlight();
    m_wndPlaceMarker.Hide();
    for (CZUVISmartDockingMarker* pMarker : m_pSideMarkers)
    {
        if (pMarker != nullptr)
            pMarker->Show(FALSE);
    }
    if (m_pCentralGroup != nullptr)
        m_pCentralGroup->Show(FALSE);
    m_bStarted = FALSE;
}

void CZUVISmartDockingManager::ShowMarkers(BOOL bShow)
{
    if (!m_bStarted || bShow == m_bMarkersShown)
        return;
    m_bMarkersShown = bShow;
    // m_bCentralGroupShown is left as it is, so that showing the markers again brings the group
    // back only if it was wanted.
    if (m_bCentralGroupShown && m_pCentralGroup != nullptr)
        m_pCentralGroup->Show(bShow);
    for (CZUVISmartDockingMarker* pMarker : m_pSideMarkers)
    {
        if (pMarker != nullptr && (CZUVISmartDockingMarker::AlignmentOf(pMarker->GetID()) & m_dwEnabledAlignment) != 0)
            pMarker->Show(bShow);
    }
    const int nMode = m_wndPlaceMarker.GetMode();
    // A tabbed place does not depend on a marker, so it stays when the markers are hidden; a
    // filled one goes with them.
    if (!bShow && nMode != CZUVISDPlaceMarkerWnd::ShapeTab && nMode != CZUVISDPlaceMarkerWnd::ShapeTabOutline)
        m_wndPlaceMarker.Hide();
}

// Handles the four directional markers only. The centre has no alignment bit and is switched
// through the centre state given to MoveToCentre. The group must exist; both callers here check
// that.
void CZUVISmartDockingManager::EnableCentralMarkers(DWORD dwAlignment)
{
    for (int nID = CZUVISmartDockingMarker::IdCentralLeft; nID <= CZUVISmartDockingMarker::IdCentralBottom; ++nID)
        m_pCentralGroup->EnableMarker(nID, (dwAlignment & CZUVISmartDockingMarker::AlignmentOf(nID)) != 0);
}

void CZUVISmartDockingManager::ShowCentralGroup(BOOL bShow, DWORD dwAlignment)
{
    if (m_bStarted && m_pCentralGroup != nullptr && m_bMarkersShown && bShow != m_bCentralGroupShown)
    {
        EnableCentralMarkers(dwAlignment);
        m_pCentralGroup->Show(bShow);
    }
    // Recorded even when nothing was shown. If the markers are hidden just now, ShowMarkers(TRUE)
    // shows the group later from this flag.
    m_bCentralGroupShown = bShow;
}

void CZUVISmartDockingManager::MoveCentralGroup(CRect rect, int nCentreState, DWORD dwAlignment)
{
    // With the centre off and no side allowed, the group would have nothing to offer, so it stays
    // where it is.
    if ((nCentreState == 0 && dwAlignment == 0) || !m_bStarted || m_pCentralGroup == nullptr)
        return;
    CWnd& wndGroup = m_pCentralGroup->GetWindow();
    if (wndGroup.GetSafeHwnd() != nullptr)
    {
        CRect rectGroup;
        wndGroup.GetWindowRect(rectGroup);
        if (rectGroup == rect)
            return;
    }
    EnableCentralMarkers(dwAlignment);
    // The highlight belonged to the old position; the next OnPosChange finds the marker anew.
    if (m_pCentralGroup->MoveToCentre(rect, nCentreState))
        ClearHighlight();
}

void CZUVISmartDockingManager::ClearHighlight()
{
    m_nHighlightedMarker = MarkerNone;
    for (int nID = 0; nID <= MarkerCentre; ++nID)
    {
        if (CZUVISmartDockingMarker* pMarker = GetMarker(nID))
            pMarker->Highlight(FALSE);
    }
}

void CZUVISmartDockingManager::OnPosChange(CPoint ptScreen)
{
    if (!m_bStarted)
        return;
    m_nHighlightedMarker = MarkerNone;
    const BOOL bCentre = m_pCentralGroup != nullptr && m_pCentralGroup->IsCentreMarkerEnabled();
    // Counts down so that central ids are tested before side ids. If the point lies on both marker
    // 4 and marker 0, 4 takes the hit and 0 is switched off. The loop runs on after a hit, to
    // clear the highlight of the remaining markers.
    for (int nID = bCentre ? MarkerCentre : MarkerCentre - 1; nID >= 0; --nID)
    {
        CZUVISmartDockingMarker* pMarker = GetMarker(nID);
        if (pMarker == nullptr)
            continue;
        const BOOL bHit = m_nHighlightedMarker == MarkerNone && pMarker->HitTest(ptScreen);
        if (bHit)
            m_nHighlightedMarker = nID;
        pMarker->Highlight(bHit);
    }
    if (!bCentre)
    {
        // The loop skipped the disabled centre, which may still be lit from an earlier position.
        if (CZUVISmartDockingMarker* pCentre = GetMarker(MarkerCentre))
            pCentre->Highlight(FALSE);
    }
}

void CZUVISmartDockingManager::ShowPlaceAt(CRect rect)
{
    if (m_bStarted && m_bMarkersShown && m_nHighlightedMarker != MarkerNone)
        m_wndPlaceMarker.ShowAt(rect, CZUVISDPlaceMarkerWnd::ShapeFilled);
}

void CZUVISmartDockingManager::ShowTabbedPlaceAt(CRect rect)
{
    // Unlike ShowPlaceAt, this needs neither visible markers nor a highlighted one.
    if (m_bStarted)
        m_wndPlaceMarker.ShowAt(rect, CZUVISDPlaceMarkerWnd::ShapeTab);
}

void CZUVISmartDockingManager::HidePlace()
{
    if (m_bStarted)
        m_wndPlaceMarker.Hide();
}

void CZUVISmartDockingManager::CancelDrag()
{
    // Sent rather than posted, so the frame has handled it on return. The manager changes none of
    // its own state here.
    if (m_bStarted && m_hDraggedFrame != nullptr && ::IsWindow(m_hDraggedFrame))
        ::SendMessage(m_hDraggedFrame, WM_CANCELMODE, 0, 0);
}

#pragma once
// The marker set that guides a floating pane dragged with smart docking, one per dock manager: four
// side markers near the edges of the dock site, the central group over the docked pane under the
// cursor, and the translucent place marker that shows where the pane would land. The dock manager
// and the dragged floating frame drive it on every mouse move; it answers which marker is under
// the cursor.

#include "platform/mfc/Mfc.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"

class CZUVISmartDockingMarker;
class CZUVISDCentralGroup;
class CZUVISDCentralGroupMarker;

class CZUVISmartDockingManager : public CObject
{
    DECLARE_DYNCREATE(CZUVISmartDockingManager)

public:
    // Highlighted marker ids: 0 to 3 the outer left, right, top and bottom markers, 4 to 7 the
    // inner ones in the same order, 8 the centre.
    static constexpr int MarkerNone = -1;
    static constexpr int MarkerCentre = 8;
    static constexpr int SideMarkerCount = 4;
    static constexpr int CentralMarkerCount = 5;

    CZUVISmartDockingManager();
    ~CZUVISmartDockingManager() override;
    CZUVISmartDockingManager(const CZUVISmartDockingManager&) = delete;
    CZUVISmartDockingManager& operator=(const CZUVISmartDockingManager&) = delete;

    // Markers and the central group come from the classes given (the library's when null).
    virtual void Create(CWnd* pDockSite, CRuntimeClass* pMarkerClass = nullptr,
                        CRuntimeClass* pCentralGroupClass = nullptr);
    virtual void Destroy();
    // Centres the group on a pane's rectangle (screen); nCentreState 0 off, 1 on, -1 unchanged.
    virtual void MoveCentralGroup(CRect rect, int nCentreState, DWORD dwAlignment);
    virtual void ShowCentralGroup(BOOL bShow, DWORD dwAlignment);

    void Start(CWnd* pDraggedFrame);
    void Stop();
    // The dock site's docking area, in its client coordinates.
    void SetOuterRect(CRect rect);
    void ShowMarkers(BOOL bShow);
    // Highlights the marker under the point (screen); central markers win over side markers.
    void OnPosChange(CPoint ptScreen);
    void ShowPlaceAt(CRect rect);
    void ShowTabbedPlaceAt(CRect rect);
    void HidePlace();
    void CancelDrag();
    BOOL IsActive() const { return m_bCreated && m_bStarted; }

    int GetHighlightedMarker() const { return m_nHighlightedMarker; }
    // The marker under the cursor, as the marker tracking finds it while the drag moves.
    void SetHighlightedMarker(int nMarker) { m_nHighlightedMarker = nMarker; }

    BOOL IsCreated() const { return m_bCreated; }
    BOOL AreMarkersShown() const { return m_bMarkersShown; }
    BOOL IsCentralGroupShown() const { return m_bCentralGroupShown; }
    DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    // Ids 0 to 8; null before Create.
    CZUVISmartDockingMarker* GetMarker(int nID) const;
    CZUVISDCentralGroup* GetCentralGroup() const { return m_pCentralGroup; }
    CZUVISDPlaceMarkerWnd& GetPlaceMarker() { return m_wndPlaceMarker; }

protected:
    void ClearHighlight();
    void EnableCentralMarkers(DWORD dwAlignment);
    void PlaceSideMarkers(BOOL bShow);

    BOOL m_bStarted = FALSE;
    BOOL m_bCreated = FALSE;
    BOOL m_bMarkersShown = FALSE;
    BOOL m_bCentralGroupShown = FALSE;
    int m_nHighlightedMarker = MarkerNone;
    CWnd* m_pDockSite = nullptr;
    // A handle: the frame may go before the drag ends.
    HWND m_hDraggedFrame = nullptr;
    DWORD m_dwEnabledAlignment = 0xF000;
    CRect m_rectOuter;
    CZUVISDPlaceMarkerWnd m_wndPlaceMarker;
    CZUVISmartDockingMarker* m_pSideMarkers[SideMarkerCount] = {};
    CZUVISDCentralGroupMarker* m_pCentralMarkers[CentralMarkerCount] = {};
    CZUVISDCentralGroup* m_pCentralGroup = nullptr;
};

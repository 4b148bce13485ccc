#pragma once
// The marker set that guides a pane dragged with smart docking: one per dock manager. So far it
// keeps whether it was created and started and which marker the cursor highlights.

#include "platform/mfc/Mfc.h"

class CZUVISmartDockingManager : public CObject
{
    DECLARE_DYNCREATE(CZUVISmartDockingManager)

public:
    // Highlighted marker ids: 0 to 3 the outer left, right, top and bottom markers, 4 to 7 the
    // inner ones in the same order, 8 the centre.
    static constexpr int MarkerNone = -1;
    static constexpr int MarkerCentre = 8;

    CZUVISmartDockingManager() = default;

    void Create(CWnd* pDockSite);
    void Start(CWnd* pDraggedFrame);
    void Stop();
    BOOL IsActive() const { return m_bCreated && m_bStarted; }

    int GetHighlightedMarker() const { return m_nHighlightedMarker; }
    // The marker under the cursor, as the marker tracking finds it while the drag moves.
    void SetHighlightedMarker(int nMarker) { m_nHighlightedMarker = nMarker; }

protected:
    BOOL m_bStarted = FALSE;
    BOOL m_bCreated = FALSE;
    int m_nHighlightedMarker = MarkerNone;
};

/*
 * Tracks the marker session: Start has effect only after Create, and Stop clears the highlight but
 * keeps the created state for another Start.
 */
#include "uilib/docking/ZUVISmartDockingManager.h"

IMPLEMENT_DYNCREATE(CZUVISmartDockingManager, CObject)

void CZUVISmartDockingManager::Create(CWnd* pDockSite)
{
    m_bCreated = TRUE;
}

void CZUVISmartDockingManager::Start(CWnd* pDraggedFrame)
{
    m_bStarted = m_bCreated;
}

void CZUVISmartDockingManager::Stop()
{
    m_bStarted = FALSE;
    m_nHighlightedMarker = MarkerNone;
}

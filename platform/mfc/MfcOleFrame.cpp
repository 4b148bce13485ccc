/*
 * Wraps a container's frame window in a subclassing object while an OLE item is active in place,
 * and unwraps it on deactivation: the in-place frame deletes the wrapper, whose destructor
 * releases the window.
 */
#include "platform/mfc/MfcOleFrame.h"

IMPLEMENT_DYNAMIC(COleCntrFrameWnd, CFrameWnd)
IMPLEMENT_DYNAMIC(COleServerDoc, CDocument)
IMPLEMENT_DYNCREATE(COleIPFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(COleDocIPFrameWnd, COleIPFrameWnd)

COleCntrFrameWnd::~COleCntrFrameWnd()
{
    if (m_hWnd != nullptr)
        UnsubclassWindow();
}

void COleServerDoc::OnResizeBorder(LPCRECT, LPOLEINPLACEUIWINDOW, BOOL) {}

COleIPFrameWnd::~COleIPFrameWnd()
{
    DeactivateInContainer();
}

BOOL COleIPFrameWnd::ActivateInContainer(HWND hWndContainerFrame)
{
    if (m_pMainFrame != nullptr || !::IsWindow(hWndContainerFrame))
        return FALSE;
    m_pMainFrame = new COleCntrFrameWnd(this);
    if (!m_pMainFrame->SubclassWindow(hWndContainerFrame))
    {
        // A leftover pointer would make the guard above refuse later activations, so it is cleared
        // with the wrapper.
        delete m_pMainFrame;
        m_pMainFrame = nullptr;
        return FALSE;
    }
    return OnCreateControlBars(m_pMainFrame, m_pDocFrame);
}

void COleIPFrameWnd::DeactivateInContainer()
{
    delete m_pMainFrame;
    m_pMainFrame = nullptr;
}

BOOL COleIPFrameWnd::OnCreateControlBars(CFrameWnd*, CFrameWnd*)
{
    return TRUE;
}

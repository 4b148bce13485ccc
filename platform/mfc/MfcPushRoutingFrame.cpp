#include "platform/mfc/MfcPushRoutingFrame.h"

namespace mfc_routing_frame
{
// A plain pointer per thread: pushes nest on the stack, so nothing outlives the thread's calls.
thread_local CFrameWnd* t_pRoutingFrame = nullptr;
}  // namespace mfc_routing_frame

CPushRoutingFrame::CPushRoutingFrame(CFrameWnd* pFrame) : m_pPrevious(mfc_routing_frame::t_pRoutingFrame)
{
    mfc_routing_frame::t_pRoutingFrame = pFrame;
}

CPushRoutingFrame::~CPushRoutingFrame()
{
    mfc_routing_frame::t_pRoutingFrame = m_pPrevious;
}

CFrameWnd* CPushRoutingFrame::GetRoutingFrame()
{
    return mfc_routing_frame::t_pRoutingFrame;
}

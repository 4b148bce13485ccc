// The questions that bars, floating frames and panes put to the library frame they belong to: each
// frame class answers through a slot of its own, so the asking goes by the frame's class.

#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleDocIPFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWnd.h"

namespace
{
// The answer of the first library frame class the window is, in the order MDI frame, SDI frame,
// in-place frame, in-place document frame; the default for any other window.
template <class Ask>
BOOL AskLibraryFrame(CWnd* pFrame, BOOL bDefault, Ask ask)
{
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        return ask(*pMDIFrame);
    if (auto* pSDIFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        return ask(*pSDIFrame);
    if (auto* pIPFrame = DYNAMIC_DOWNCAST(CZUVIOleIPFrameWnd, pFrame))
        return ask(*pIPFrame);
    if (auto* pDocIPFrame = DYNAMIC_DOWNCAST(CZUVIOleDocIPFrameWnd, pFrame))
        return ask(*pDocIPFrame);
    return bDefault;
}
}  // namespace

BOOL CZUVIFrameImpl::DispatchShowCustomizeMenu(CZUVIPopupMenu& menu, CZUVIToolBar& bar)
{
    return AskLibraryFrame(m_pFrame, FALSE, [&](auto& frame) { return frame.OnShowCustomizeMenu(&menu, &bar); });
}

BOOL CZUVIFrameImpl::AllowsMiniFrameMaximize(CWnd* pFrame, CZUVIMiniFrameWnd& miniFrame)
{
    return AskLibraryFrame(pFrame, TRUE, [&](auto& frame) { return frame.AllowMiniFrameMaximize(&miniFrame); });
}

BOOL CZUVIFrameImpl::AllowsPaneClose(CWnd* pFrame, CZUVIDockingControlBar& pane)
{
    return AskLibraryFrame(pFrame, TRUE, [&](auto& frame) { return frame.AllowPaneClose(&pane); });
}

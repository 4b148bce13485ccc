// The non-client and caption messages that the SDI and MDI frames handle alike: each goes to the
// frame implementation, and the platform's own handling runs where the implementation leaves it.

#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include "platform/mfc/MfcFrame.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

namespace frame_impl_messages
{
constexpr UINT kUndocumentedNcDrawA = 0xAE;
constexpr UINT kUndocumentedNcDrawB = 0xAF;

// Caption-button handlers work in screen coordinates, while button-up and button-down messages
// pack client ones, so the point is converted here.
CPoint ScreenPoint(CWnd* pWnd, LPARAM lParam)
{
    // The casts through short keep the sign. With the mouse captured, a point left of the client
    // area is negative: a low word of 0xFFFB must read as -5, not 65531.
    CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
    pWnd->ClientToScreen(&point);
    return point;
}
}  // namespace frame_impl_messages

// TRUE means the message is finished and lResult is its result; FALSE leaves it to the caller.
BOOL CZUVIFrameImpl::OnFrameMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    using namespace frame_impl_messages;
    // Nothing runs until platform() is called, so a case can put the default handling before,
    // after or in place of its own step.
    auto platform = [&] { return m_pFrame->DefWindowProc(message, wParam, lParam); };
    lResult = 0;
    switch (message)
    {
    case WM_NCCALCSIZE:
        if (!OnNcCalcSize(BOOL(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)))
            lResult = platform();
        return TRUE;
    case WM_NCHITTEST:
    {
        // This message already carries screen coordinates, so ScreenPoint is not used.
        const UINT nHit = OnNcHitTest(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
        lResult = nHit != 0 ? LRESULT(nHit) : platform();
        return TRUE;
    }
    case WM_NCPAINT:
        if (!OnNcPaint())
            lResult = platform();
        return TRUE;
    // TrackCaptionButtons captures the mouse while a caption button is hot, so a press on that
    // button arrives as this client message, not as a non-client one.
    case WM_LBUTTONDOWN:
        OnNcLButtonDown(ScreenPoint(m_pFrame, lParam));
        lResult = platform();
        return TRUE;
    case WM_LBUTTONUP:
        OnNcLButtonUp(ScreenPoint(m_pFrame, lParam));
        lResult = platform();
        return TRUE;
    case WM_MOUSEMOVE:
        OnMouseMove(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
        lResult = platform();
        return TRUE;
    case WM_STYLECHANGING:
    {
        const BOOL bChanged = OnStyleChanging(int(wParam), reinterpret_cast<STYLESTRUCT*>(lParam));
        lResult = platform();
        // Posted, not sent, so the theme is applied again only after the style change has gone
        // through.
        if (bChanged)
            m_pFrame->PostMessage(RUVO_CHANGEVISUALMANAGER);
        return TRUE;
    }
    case WM_STYLECHANGED:
        OnStyleChanged(int(wParam), reinterpret_cast<STYLESTRUCT*>(lParam));
        lResult = platform();
        return TRUE;
    case WM_SYSCOMMAND:
        OnSysCommand(UINT(wParam));
        lResult = platform();
        // The system keeps the low four bits of the command for itself, so they are masked off
        // before comparing.
        if ((wParam & 0xFFF0) == SC_RESTORE)
            BringLightBoxToTop();
        return TRUE;
    case WM_NCLBUTTONDOWN:
        // The default handling of a caption press can run the whole move loop before it returns;
        // the light box is raised after that.
        lResult = platform();
        BringLightBoxToTop();
        return TRUE;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
        BringLightBoxToTop();
        lResult = platform();
        return TRUE;
    case WM_SETTEXT:
        // The new text must be stored before OnSetText repaints the caption with it.
        lResult = platform();
        OnSetText();
        return TRUE;
    case WM_GETMINMAXINFO:
        if (IsFullScreen())
        {
            m_fullScreen.OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
            return TRUE;
        }
        lResult = platform();
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return TRUE;
    case WM_WINDOWPOSCHANGING:
        // On TRUE, OnWindowPosChanging has already run the default handling itself.
        if (!OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)))
            lResult = platform();
        return TRUE;
    case kUndocumentedNcDrawA:
    case kUndocumentedNcDrawB:
        // While the frame paints its own non-client area, these stay away from the default
        // procedure, which could draw over the skinned caption.
        lResult = IsNcDrawnByFrame() ? 0 : platform();
        return TRUE;
    default:
        return FALSE;
    }
}

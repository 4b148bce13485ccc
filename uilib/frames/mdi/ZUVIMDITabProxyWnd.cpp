/*
 * Gives an MDI child its own taskbar entry through a window kept off screen, and supplies the
 * pictures the desktop window manager asks for. A thumbnail or live preview request first asks the
 * child for a bitmap and otherwise goes to RenderPreview, which draws the child's preview window
 * into one CPreviewSurface, scales it into a second and hands over the bitmap. The message handler
 * passes that bitmap to the window manager and deletes it. Activation, system commands and closing
 * are passed back to the child or its frame. The handlers share m_pChild and test it for null
 * first.
 */
#include "uilib/frames/mdi/ZUVIMDITabProxyWnd.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CZUVIMDITabProxyWnd, CWnd)
ON_MESSAGE(WM_DWMSENDICONICTHUMBNAIL, &CZUVIMDITabProxyWnd::OnSendIconicThumbnail)
ON_MESSAGE(WM_DWMSENDICONICLIVEPREVIEWBITMAP, &CZUVIMDITabProxyWnd::OnSendIconicLivePreview)
ON_WM_ACTIVATE()
ON_WM_MOUSEACTIVATE()
ON_WM_SYSCOMMAND()
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace mdi_tab_proxy
{
// A 32-bit top-down bitmap selected into its own memory device context; the bitmap can be taken.
class CPreviewSurface
{
public:
    // The negative height makes the rows run top-down. m_hOld is set only when both the bitmap and
    // the device context exist and the selection worked, so IsValid needs to test nothing else.
    CPreviewSurface(CSize size) : m_size(size)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = size.cx;
        info.bmiHeader.biHeight = -size.cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pBits), nullptr, 0);
        m_hDC = ::CreateCompatibleDC(nullptr);
        if (m_hBitmap != nullptr && m_hDC != nullptr)
            m_hOld = ::SelectObject(m_hDC, m_hBitmap);
    }
    ~CPreviewSurface()
    {
        // The old bitmap goes back first, since GDI does not delete a bitmap that is still
        // selected into a device context.
        if (m_hOld != nullptr)
            ::SelectObject(m_hDC, m_hOld);
        if (m_hDC != nullptr)
            ::DeleteDC(m_hDC);
        if (m_hBitmap != nullptr)
            ::DeleteObject(m_hBitmap);
    }
    // A copy would delete the same GDI handles twice.
    CPreviewSurface(const CPreviewSurface&) = delete;
    CPreviewSurface& operator=(const CPreviewSurface&) = delete;

    BOOL IsValid() const { return m_hOld != nullptr; }
    HDC GetDC() const { return m_hDC; }
    CSize GetSize() const { return m_size; }
    // Every pixel becomes opaque: GDI drawing leaves the alpha byte at 0.
    void MakeOpaque()
    {
        ::GdiFlush();
        // Rows of 32-bit pixels have no padding, so the bitmap is one run of width times height
        // values. For example 0x00336699 becomes 0xFF336699. Pending GDI drawing has to be flushed
        // before the pixels are touched directly.
        for (LONG i = 0; i < LONG(m_size.cx) * m_size.cy; ++i)
            m_pBits[i] |= 0xFF000000u;
    }
    // Call only on a valid surface. The bitmap is deselected so that others can use it, and
    // m_hBitmap is cleared so that the destructor leaves it alone; the caller must delete it.
    HBITMAP Detach()
    {
        ::SelectObject(m_hDC, m_hOld);
        m_hOld = nullptr;
        HBITMAP hBitmap = m_hBitmap;
        m_hBitmap = nullptr;
        return hBitmap;
    }

private:
    CSize m_size;
    HBITMAP m_hBitmap = nullptr;
    // Points into the bitmap's own memory, so it is valid only as long as the bitmap and is not
    // freed separately.
    DWORD* m_pBits = nullptr;
    HDC m_hDC = nullptr;
    HGDIOBJ m_hOld = nullptr;
};
}  // namespace mdi_tab_proxy

using mdi_tab_proxy::CPreviewSurface;

BOOL CZUVIMDITabProxyWnd::CreateProxy()
{
    // Needs a child and refuses a second window for the same proxy.
    if (m_pChild == nullptr || GetSafeHwnd() != nullptr)
        return FALSE;
    CString strTitle;
    m_pChild->GetWindowText(strTitle);
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVI_TASKBAR_TAB");
    // Off screen, 10 by 10 pixels: the taskbar needs a top-level window, nobody needs to see it.
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, strClass, strTitle, kStyle, -32000, -32000, 10, 10, nullptr,
                    nullptr);
}

// Fits the window into cx by cy with its proportions kept, by taking the smaller of the two
// scales. With sizes above the minimum, 800 by 400 in 200 by 200 gives scales 0.25 and 0.5, so the
// result is 200 by 100. A small window is enlarged in the same way. The lower limits also rule out
// a division by zero.
CSize CZUVIMDITabProxyWnd::CalcPreviewSize(CSize sizeWindow, int cx, int cy)
{
    sizeWindow.cx = std::max(sizeWindow.cx, LONG(MinPreviewSize));
    sizeWindow.cy = std::max(sizeWindow.cy, LONG(MinPreviewSize));
    cx = std::max(cx, MinPreviewSize);
    cy = std::max(cy, MinPreviewSize);
    const double dScale = std::min(double(cx) / sizeWindow.cx, double(cy) / sizeWindow.cy);
    return CSize(int(sizeWindow.cx * dScale), int(sizeWindow.cy * dScale));
}

// Returns a bitmap the caller must delete, or nullptr when there is no preview window or a surface
// cannot be made.
HBITMAP CZUVIMDITabProxyWnd::RenderPreview(int cx, int cy, BOOL bThumbnail)
{
    CWnd* pWnd = m_pChild != nullptr ? m_pChild->GetTaskbarPreviewWindow() : nullptr;
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    CRect rectWindow;
    pWnd->GetWindowRect(rectWindow);
    const CSize sizeWindow(std::max(rectWindow.Width(), MinPreviewSize), std::max(rectWindow.Height(), MinPreviewSize));
    const CSize sizeTarget = CalcPreviewSize(sizeWindow, cx, cy);

    CPreviewSurface target(sizeTarget);
    CPreviewSurface window(sizeWindow);
    if (!target.IsValid() || !window.IsValid())
        return nullptr;
    const CRect rect(CPoint(0, 0), sizeWindow);
    ::FillRect(window.GetDC(), rect, ZUVIGlobalData.windowBrush);

    // The window may draw itself: a non-zero answer means it has done so, and 0 leaves the drawing
    // to DrawWindowInto. The request lives on the stack, which is fine because SendMessage waits
    // for the answer.
    ZUVI_TASKBAR_PREVIEW_REQUEST request{bThumbnail ? 1 : 0, rect, 0, sizeTarget.cx, sizeTarget.cy};
    if (pWnd->SendMessage(RUVO_ON_PREPARE_TASKBAR_PREVIEW, reinterpret_cast<WPARAM>(window.GetDC()),
                          reinterpret_cast<LPARAM>(&request)) == 0)
        DrawWindowInto(pWnd, window.GetDC());

    // A window that has already drawn at the target size is copied one to one, since scaling it
    // again would shrink the picture twice.
    if (request.nDrawnAtTargetSize != 0)
        ::BitBlt(target.GetDC(), 0, 0, sizeTarget.cx, sizeTarget.cy, window.GetDC(), 0, 0, SRCCOPY);
    else
    {
        // HALFTONE averages pixels and is used only when both sides shrink. GDI asks for the brush
        // origin to be set after choosing that mode.
        const BOOL bShrink = sizeTarget.cx < sizeWindow.cx && sizeTarget.cy < sizeWindow.cy;
        const int nOldMode = ::SetStretchBltMode(target.GetDC(), bShrink ? HALFTONE : COLORONCOLOR);
        ::SetBrushOrgEx(target.GetDC(), 0, 0, nullptr);
        ::StretchBlt(target.GetDC(), 0, 0, sizeTarget.cx, sizeTarget.cy, window.GetDC(), 0, 0, sizeWindow.cx,
                     sizeWindow.cy, SRCCOPY);
        ::SetStretchBltMode(target.GetDC(), nOldMode);
    }
    // After the copy: stretching does not keep the alpha byte.
    target.MakeOpaque();
    return target.Detach();
}

// A view without child windows draws itself; everything else prints itself with its children.
void CZUVIMDITabProxyWnd::DrawWindowInto(CWnd* pWnd, HDC hDC)
{
    auto* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    if (pView != nullptr && pView->GetWindow(GW_CHILD) == nullptr)
    {
        CDC* pDC = CDC::FromHandle(hDC);
        // OnPrepareDC and OnDraw may change the mapping mode or selected objects, so the device
        // context is restored for the copy that follows.
        const int nSaved = pDC->SaveDC();
        pView->OnPrepareDC(pDC);
        pView->OnDraw(pDC);
        pDC->RestoreDC(nSaved);
        return;
    }
    pWnd->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(hDC),
                      PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
}

LRESULT CZUVIMDITabProxyWnd::OnSendIconicThumbnail(WPARAM wParam, LPARAM lParam)
{
    if (m_pChild != nullptr)
    {
        // The message packs the largest width in the high word and the largest height in the low
        // word: 0x00C80078 means 200 by 120.
        const int cx = HIWORD(lParam);
        const int cy = LOWORD(lParam);
        HBITMAP hBitmap = m_pChild->GetTaskbarThumbnail(cx, cy);
        if (hBitmap == nullptr)
            hBitmap = RenderPreview(cx, cy, TRUE);
        if (hBitmap != nullptr)
        {
            // The window manager does not take over the bitmap, so it is deleted here whether it
            // came from the child or from RenderPreview.
            ZUVIGlobalData.DwmSetIconicThumbnail(m_hWnd, hBitmap, 0);
            ::DeleteObject(hBitmap);
        }
    }
    return DefWindowProc(WM_DWMSENDICONICTHUMBNAIL, wParam, lParam);
}

// Where the preview window stands in the frame's window: its place in the client plus the
// frame's menu, border and caption.
CPoint CZUVIMDITabProxyWnd::LivePreviewOffset(CWnd* pWnd) const
{
    // The caller must have checked m_pChild and its frame, as OnSendIconicLivePreview does.
    CMDIFrameWnd* pFrame = m_pChild->GetMDIFrame();
    CRect rect;
    pWnd->GetWindowRect(rect);
    pFrame->ScreenToClient(rect);
    CPoint ptOffset = rect.TopLeft();
    // Client coordinates start below the caption, border and menu, so these are added. For a frame
    // that is not maximized, a window at (0, 30) with menu 20, border 8 by 8 and caption 23 gives
    // (8, 81).
    if (pFrame->GetMenu() != nullptr)
        ptOffset.y += ::GetSystemMetrics(SM_CYMENU);
    if (!pFrame->IsZoomed())
    {
        const CSize sizeBorder = ZUVIGlobalUtils.CalcFrameBorderSize(pFrame);
        ptOffset += CPoint(sizeBorder.cx, sizeBorder.cy);
    }
    ptOffset.y += ::GetSystemMetrics(SM_CYCAPTION);
    return ptOffset;
}

LRESULT CZUVIMDITabProxyWnd::OnSendIconicLivePreview(WPARAM, LPARAM)
{
    CMDIFrameWnd* pFrame = m_pChild != nullptr ? m_pChild->GetMDIFrame() : nullptr;
    if (pFrame == nullptr)
        return 0;
    // A minimized frame counts as not active, even if this child is its active one.
    const BOOL bActive = !pFrame->IsIconic() && pFrame->MDIGetActive() == m_pChild;
    CPoint ptOffset;
    HBITMAP hBitmap = m_pChild->GetTaskbarLivePreview(bActive, ptOffset);
    if (hBitmap == nullptr)
    {
        CWnd* pWnd = m_pChild->GetTaskbarPreviewWindow();
        if (pWnd == nullptr)
            return 0;
        CRect rect;
        pWnd->GetWindowRect(rect);
        ptOffset = LivePreviewOffset(pWnd);
        // The target size is the window's own size, so the live preview is normally not scaled.
        hBitmap = RenderPreview(rect.Width(), rect.Height(), FALSE);
    }
    if (hBitmap != nullptr)
    {
        ZUVIGlobalData.DwmSetIconicLivePreviewBitmap(m_hWnd, hBitmap, &ptOffset, 0);
        ::DeleteObject(hBitmap);
    }
    CZUVIPopupMenu::CloseMenu(CZUVIPopupMenu::GetCurrentMenu(), FALSE);
    return 0;
}

void CZUVIMDITabProxyWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    if (m_pChild != nullptr)
        m_pChild->OnTaskbarTabActivate(nState, pWndOther, bMinimized);
}

int CZUVIMDITabProxyWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    return m_pChild != nullptr ? m_pChild->OnTaskbarTabMouseActivate(pDesktopWnd, nHitTest, message) : 0;
}

// System commands of the taskbar entry act on the MDI frame; a minimize leaves the active child
// as it is.
void CZUVIMDITabProxyWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits of the command for itself, so they are masked out. Close
    // goes to the default handling, which sends WM_CLOSE to this window and so reaches OnClose,
    // closing the child and not the whole frame.
    if ((nID & 0xFFF0) == SC_CLOSE || m_pChild == nullptr)
    {
        CWnd::OnSysCommand(nID, lParam);
        return;
    }
    // The child is activated before the frame gets the command, so that a restore or maximize
    // shows this child.
    if ((nID & 0xFFF0) != SC_MINIMIZE)
        m_pChild->ActivateFromTaskbar();
    if (CMDIFrameWnd* pFrame = m_pChild->GetMDIFrame())
        pFrame->SendMessage(WM_SYSCOMMAND, nID, lParam);
}

// The base class is not called, as it would destroy this window straight away; what happens is
// left to the child.
void CZUVIMDITabProxyWnd::OnClose()
{
    if (m_pChild != nullptr)
        m_pChild->CloseFromTaskbar();
}

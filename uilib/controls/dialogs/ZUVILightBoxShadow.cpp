/*
 * Puts a coloured translucent popup over the main frame's client area behind a light box and locks
 * the frame while it is there. CreateShadow finds the frame, creates the window, registers the
 * dialog with the frame, and only then disables children and hides floating frames. Both sets of
 * handles are kept, so that destroying the window undoes just what this object changed. Painting
 * reads the dialog's options, its animation value and the rectangle given through SetDialogRect.
 * The object is deleted when its window is destroyed.
 */
#include "uilib/controls/dialogs/ZUVILightBoxShadow.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcFrame.h"
#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIShadowRenderer.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

IMPLEMENT_DYNAMIC(CZUVILightBoxShadow, CZUVIWnd)

BEGIN_MESSAGE_MAP(CZUVILightBoxShadow, CZUVIWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_WM_LBUTTONDOWN()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kShadowExtraStyle = 0x1900;

// Null when the application's main window is not a CFrameWnd or its window no longer exists;
// CreateShadow then fails.
CFrameWnd* LightBoxMainFrame()
{
    auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
    return pFrame != nullptr && ::IsWindow(pFrame->GetSafeHwnd()) ? pFrame : nullptr;
}

BOOL LightBoxIsLibraryFrame(CWnd* pFrame)
{
    return pFrame->IsKindOf(RUNTIME_CLASS(CZUVIFrameWnd)) || pFrame->IsKindOf(RUNTIME_CLASS(CZUVIMDIFrameWnd));
}
}  // namespace

BOOL CZUVILightBoxShadow::CreateShadow(CZUVILightBoxDialog* pDialog)
{
    // Every failure ends the object, as a failed CreateEx does.
    m_pDialog = pDialog;
    m_pFrame = LightBoxMainFrame();
    if (m_pFrame == nullptr || !LightBoxIsLibraryFrame(m_pFrame))
    {
        PostNcDestroy();
        return FALSE;
    }
    const LPCTSTR className = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(nullptr, IDC_ARROW));
    // The frame is the owner of this popup, not its parent, which keeps the shadow above the
    // frame. It starts empty and hidden; RepositionShadow sizes it before it is shown.
    if (!CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, className, L"", WS_POPUP | kShadowExtraStyle, CRect(), m_pFrame, 0))
        return FALSE;
    SetOpacity(pDialog->GetOptions().shadowOpacity);
    // The light box already open goes first, so that it gives back what it disabled before this one
    // takes its own share.
    if (!CZUVILightBoxDialog::RegisterWithFrame(m_pFrame, pDialog))
    {
        // This ends in PostNcDestroy, which deletes the object, so no member may be used after it.
        // Nothing has been disabled or hidden yet.
        DestroyWindow();
        return FALSE;
    }
    DisableChildren(m_pFrame->GetSafeHwnd());
    HideFloatingWindows();
    RepositionShadow();
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CZUVILightBoxShadow::SetOpacity(BYTE alpha)
{
    // Alpha stays at 1 or more because Windows lets mouse clicks fall through a layered window
    // whose alpha is 0, and OnLButtonDown would then miss them.
    ZUVIGlobalData.SetLayeredWindowAttributes(GetSafeHwnd(), 0, std::max<BYTE>(alpha, 1), LWA_ALPHA);
}

void CZUVILightBoxShadow::DisableChildren(HWND hWndParent)
{
    for (HWND hChild = ::GetWindow(hWndParent, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        // Windows that are already disabled are left out of the list, otherwise OnNcDestroy would
        // enable something the application had disabled itself.
        if (hChild == GetSafeHwnd() || !::IsWindowEnabled(hChild) || !::IsWindowVisible(hChild))
            continue;
        ::EnableWindow(hChild, FALSE);
        m_disabledWindows.push_back(hChild);
    }
}

void CZUVILightBoxShadow::HideFloatingWindows()
{
    const HWND hFrame = m_pFrame->GetSafeHwnd();
    for (HWND hWnd = ::GetTopWindow(nullptr); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        if (::GetWindow(hWnd, GW_OWNER) != hFrame || !::IsWindowVisible(hWnd) || hWnd == GetSafeHwnd())
            continue;
        // The permanent map gives null for a window without a lasting CWnd in this thread, so such
        // windows stay visible.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CZUVIMiniFrameWnd)))
            continue;
        m_hiddenFloatingWindows.push_back(hWnd);
    }
    // Hiding waits until the walk is over, because it can change the window order the loop above
    // follows.
    for (HWND hWnd : m_hiddenFloatingWindows)
        ::ShowWindow(hWnd, SW_HIDE);
}

void CZUVILightBoxShadow::RepositionShadow()
{
    if (m_pFrame == nullptr || !::IsWindow(m_pFrame->GetSafeHwnd()) || m_pFrame->IsIconic())
        return;
    CRect rect;
    m_pFrame->GetClientRect(rect);
    m_pFrame->ClientToScreen(rect);
    SetWindowPos(nullptr, rect.left, rect.top, std::max<int>(0, rect.Width()), std::max<int>(0, rect.Height()),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CZUVILightBoxShadow::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area through a memory DC, so erasing first would only add
    // flicker.
    return TRUE;
}

void CZUVILightBoxShadow::OnPaint()
{
    CPaintDC paintDC(this);
    CRect client;
    GetClientRect(client);
    CZUVIMemDC memDC(paintDC, this);
    CDC& dc = memDC.GetDC();
    const COLORREF color = m_pDialog != nullptr ? m_pDialog->GetOptions().shadowColor : RGB(50, 50, 50);
    dc.FillSolidRect(client, color);
    if (m_pDialog == nullptr || !m_pDialog->GetOptions().dialogDropShadow)
        return;
    int depth = ZUVIGlobalUtils.ScaleForDpi(8);
    // The soft shadow grows with the animation: a depth of 8 at value 0.5 becomes 4, while at 0.25
    // it becomes 2 and nothing is drawn.
    if (!m_pDialog->IsAnimationDone())
        depth = int(depth * m_pDialog->m_currentValue);
    if (depth <= 2)
        return;
    CZUVIShadowRenderer renderer;
    const COLORREF shadow = CZUVIDrawManager::ColorMakeDarker(color, .3);
    const int transparency = CZUVIDrawManager::IsLightColor(color) ? 20 : 50;
    if (!renderer.Create(depth, shadow, transparency, 100, TRUE, 1.0, 0.25))
        return;
    CRect rect = m_rectDialog;
    // For a docked dialog the frame moves away from the docking edge, so the shadow shows on the
    // side facing the free room. A centred one with depth 8 grows by 4 at the left and top and by
    // 8 at the right and bottom.
    switch (m_pDialog->GetOptions().alignment)
    {
    case CZUVILightBoxOptions::AlignLeft:
        rect.OffsetRect(depth, 0);
        break;
    case CZUVILightBoxOptions::AlignRight:
        rect.OffsetRect(-depth, 0);
        break;
    case CZUVILightBoxOptions::AlignTop:
        rect.OffsetRect(0, depth);
        break;
    case CZUVILightBoxOptions::AlignBottom:
        rect.OffsetRect(0, -depth);
        break;
    default:
        rect.InflateRect(depth / 2, depth / 2, depth, depth);
        break;
    }
    renderer.DrawFrame(&dc, rect);
}

int CZUVILightBoxShadow::OnMouseActivate(CWnd*, UINT, UINT)
{
    // The click is still delivered to OnLButtonDown; only the activation is refused.
    return MA_NOACTIVATE;
}

void CZUVILightBoxShadow::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonDown(nFlags, point);
    if (m_pDialog == nullptr || CZUVILightBoxDialog::GetFrameLightBox(m_pFrame) != m_pDialog)
    {
        // Posted rather than done at once, since closing deletes this object while its handler is
        // still running.
        PostMessage(WM_CLOSE);
        return;
    }
    // Here a click does not cancel; it only brings the focus back to the dialog, unless the dialog
    // or one of its children already has it.
    if (!m_pDialog->IsAnimationDone() || !m_pDialog->GetOptions().closeOnOutsideClick)
    {
        const HWND hFocus = ::GetFocus();
        if (hFocus != m_pDialog->GetSafeHwnd() && !::IsChild(m_pDialog->GetSafeHwnd(), hFocus))
            m_pDialog->SetFocus();
        return;
    }
    m_pDialog->OnCancel();
}

void CZUVILightBoxShadow::RestoreFrame()
{
    // When registration was refused, the frame names another light box, whose entry must stay.
    if (m_pDialog == nullptr || CZUVILightBoxDialog::GetFrameLightBox(m_pFrame) != m_pDialog)
        return;
    m_pDialog->OnShadowDestroyed();
    // Without restoring, the frame keeps its light box entry and the floating windows stay hidden,
    // but OnNcDestroy still enables the children.
    if (!m_pDialog->ShouldRestoreFrame())
        return;
    CZUVILightBoxDialog::ClearFrameLightBox(m_pFrame, m_pDialog);
    for (HWND hWnd : m_hiddenFloatingWindows)
    {
        // A floating frame may have been destroyed or have lost its bars while hidden, so it is
        // looked up again and shown only if it still holds one.
        auto* pMiniFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, CWnd::FromHandlePermanent(hWnd));
        if (::IsWindow(hWnd) && pMiniFrame != nullptr && pMiniFrame->HasBar() > 0)
            ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    }
}

void CZUVILightBoxShadow::OnNcDestroy()
{
    RestoreFrame();
    for (HWND hWnd : m_disabledWindows)
    {
        if (::IsWindow(hWnd))
            ::EnableWindow(hWnd, TRUE);
    }
    m_disabledWindows.clear();
    // Must come last: the base handler calls PostNcDestroy, which deletes this object and its
    // lists.
    CZUVIWnd::OnNcDestroy();
}

void CZUVILightBoxShadow::PostNcDestroy()
{
    delete this;
}

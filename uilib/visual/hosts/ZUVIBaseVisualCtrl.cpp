/*
 * Hosts one visual in a window, turning paint, size, focus, key, gesture and print messages into
 * calls such as OnDrawVisual, SetVisualRect and OnKeyDown. One graphics manager, m_pGM, is made on
 * first need and shared by client, frame, layered and printed drawing; each binds it to a device
 * context and draws between a successful BeginDraw and EndDraw. Client painting and WM_PRINTCLIENT
 * meet in DoPaint. InitVisual does the setup, either from WM_CREATE or when an existing window is
 * subclassed. Printing temporarily resizes the same visual to the page, then restores it.
 */
#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"

#include "platform/mfc/MfcDocView.h"
#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"
#include "uilib/core/windows/ZUVIFloatStatus.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <tpcshrd.h>

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_DYNAMIC(CZUVIBaseVisualCtrl, CStatic)

namespace visualhost
{
// Set while a host window paints: WM_PRINTCLIENT sent from inside a paint is not answered again.
BOOL s_bPainting = FALSE;

constexpr UINT kToolTipType = 64;
constexpr UINT_PTR kClientTool = 1;

CZUVIGraphicsManager* CreateDefaultManager(const CZUVIGraphicsManagerParams* pParams = nullptr)
{
    return CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kDefault, TRUE, pParams);
}

CZUVIRect ToVisualRect(const CRect& rect)
{
    return CZUVIRect(rect.left, rect.top, rect.right, rect.bottom);
}

// The whole pixels the rectangle touches.
CRect PixelsCovering(const CZUVIRect& rect)
{
    // Rounds outwards on all sides, so partly covered pixels count: 10.2 to 20.1 becomes 10 to 21.
    return CRect(int(std::floor(rect.left)), int(std::floor(rect.top)), int(std::ceil(rect.right)),
                 int(std::ceil(rect.bottom)));
}
}  // namespace visualhost
using namespace visualhost;

BEGIN_MESSAGE_MAP(CZUVIBaseVisualCtrl, CStatic)
ON_WM_NCCREATE()
ON_WM_CREATE()
ON_MESSAGE(WM_FLOATSTATUS, &CZUVIBaseVisualCtrl::OnFloatStatus)
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIBaseVisualCtrl::OnPrintClient)
ON_MESSAGE(WM_PRINT, &CZUVIBaseVisualCtrl::OnPrint)
ON_WM_SIZE()
ON_WM_SETCURSOR()
ON_WM_ENABLE()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_MESSAGE(WM_KEYDOWN, &CZUVIBaseVisualCtrl::OnKeyMessage)
ON_MESSAGE(WM_KEYUP, &CZUVIBaseVisualCtrl::OnKeyMessage)
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_NCPAINT()
ON_WM_NCLBUTTONDOWN()
ON_WM_NCLBUTTONUP()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIBaseVisualCtrl::OnNeedToolTipText)
ON_MESSAGE(WM_GESTURE, &CZUVIBaseVisualCtrl::OnGestureMessage)
ON_MESSAGE(WM_TABLET_QUERYSYSTEMGESTURESTATUS, &CZUVIBaseVisualCtrl::OnTabletQuerySystemGestureStatus)
ON_MESSAGE(WM_GETOBJECT, &CZUVIBaseVisualCtrl::OnGetObject)
ON_REGISTERED_MESSAGE(RUVO_POSTREDRAW, &CZUVIBaseVisualCtrl::OnPostRedraw)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIBaseVisualCtrl::OnUpdateToolTips)
END_MESSAGE_MAP()

CZUVIBaseVisualCtrl::~CZUVIBaseVisualCtrl()
{
    // The window owns its manager; the two methods that replace it delete the old one first in the
    // same way.
    delete m_pGM;
    m_pGM = nullptr;
}

BOOL CZUVIBaseVisualCtrl::CreateCustomControl(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle,
                                              CCreateContext* pContext)
{
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIVisualCtrl");
    // The clip styles are added whatever the caller passes, so this window does not paint over its
    // siblings or child windows.
    return CWnd::Create(strClass, L"", dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd, nID, pContext);
}

// Creates the default manager on the first call. The result can still be null if creation fails,
// so the callers here test it before drawing.
CZUVIGraphicsManager* CZUVIBaseVisualCtrl::GetGraphicsManager()
{
    if (m_pGM == nullptr)
        m_pGM = CreateDefaultManager();
    return m_pGM;
}

void CZUVIBaseVisualCtrl::RecreateGraphicsManager(int kind, const CZUVIGraphicsManagerParams* pParams)
{
    // Pointers obtained earlier from GetGraphicsManager are dead from here on, so this must not
    // run while a pass is being drawn. DoPrint calls it before and after its drawing.
    delete m_pGM;
    m_pGM = CZUVIGraphicsManager::CreateInstance(kind, TRUE, pParams);
}

void CZUVIBaseVisualCtrl::SetGraphicsManagerClass(CRuntimeClass* pClass)
{
    delete m_pGM;
    m_pGM = nullptr;
    // A null or unrelated class leaves no manager at all, and the next GetGraphicsManager call
    // then makes the default one.
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIGraphicsManager)))
        return;
    m_pGM = CREATE_OBJECT_OF_KIND(CZUVIGraphicsManager, pClass);
}

// --- creation and destruction --------------------------------------------------------------------

BOOL CZUVIBaseVisualCtrl::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!CStatic::OnNcCreate(lpCreateStruct))
        return FALSE;
    if (m_bIsPopup)
        ZUVIFloatStatus::SyncActivationOnCreate(*this, GetTopLevelParent());
    return TRUE;
}

LRESULT CZUVIBaseVisualCtrl::OnFloatStatus(WPARAM wParam, LPARAM)
{
    return m_bIsPopup ? ZUVIFloatStatus::OnFloatStatus(*this, UINT(wParam)) : Default();
}

int CZUVIBaseVisualCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A floating popup brings its command states up to date before it shows anything.
    if (m_bIsPopup)
        SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    InitVisual(TRUE);
    OnAfterCreate();
    return 0;
}

void CZUVIBaseVisualCtrl::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // A static control sends click notifications to its parent only when it has this style.
    ModifyStyle(0, SS_NOTIFY);
    // A window being created runs these steps from WM_CREATE, once.
    if (AfxIsWindowCreationInProgress())
        return;
    // A popup that comes this way gets its rectangle and gesture settings, but is not attached and
    // gets no tooltip control here.
    InitVisual(!m_bIsPopup);
    OnAfterCreate();
}

void CZUVIBaseVisualCtrl::PostNcDestroy()
{
    CStatic::PostNcDestroy();
    // A popup frees itself once its window is gone, so it has to be allocated with new, and
    // nothing may touch the object after this line.
    if (m_bIsPopup)
        delete this;
}

void CZUVIBaseVisualCtrl::InitVisual(BOOL bAttach)
{
    if (bAttach)
    {
        AttachVisual();
        CreateToolTipCtrl();
    }
    CZUVIRect rect;
    GetVisualRect(rect);
    // A rectangle the visual already has is kept; an empty one takes the whole client area.
    if (rect.IsRectEmpty())
    {
        CRect client;
        GetClientRect(&client);
        // The flag is raised just for this one call and falls back at the end of the block, which
        // lets SetVisualRect's code tell first sizing from a later resize.
        const CZUVIScopedValue initialSizing(m_bInitialSizing, TRUE);
        SetVisualRect(ToVisualRect(client), FALSE);
    }
    ApplyGestureConfig();
}

void CZUVIBaseVisualCtrl::ApplyGestureConfig()
{
    CZUVIGestureConfig config;
    if (OnGetGestureConfig(config))
        ZUVIGestureManager.SetWindowGestureConfig(GetSafeHwnd(), config, FALSE);
}

void CZUVIBaseVisualCtrl::OnDestroy()
{
    // The hook runs first, while the window and its tooltip still exist; the tooltip goes before
    // the base class finishes the destruction.
    OnBeforeDestroy();
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    HideInfoTip();
    CStatic::OnDestroy();
}

void CZUVIBaseVisualCtrl::CreateToolTipCtrl()
{
    if (!m_bEnableToolTips || GetSafeHwnd() == nullptr)
        return;
    if (!CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kToolTipType) || m_pToolTip == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // One tool covers the whole client area and asks for its text when needed, through the
    // TTN_NEEDTEXTW entry of the message map. Its rectangle does not follow the window by itself:
    // OnSize updates it under the same tool id.
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &client, kClientTool);
}

// --- painting ------------------------------------------------------------------------------------

BOOL CZUVIBaseVisualCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the erase as done without painting. DoPaint fills the background into the same
    // buffer as the visual, which avoids flicker.
    return TRUE;
}

void CZUVIBaseVisualCtrl::OnFillBackground(CDC* pDC, const CRect& rect)
{
    pDC->FillRect(&rect, &ZUVIGlobalData.buttonFaceBrush);
    ZUVIGlobalData.PaintParentBackground(this, pDC);
}

void CZUVIBaseVisualCtrl::OnPaint()
{
    // Has to be constructed before any return, because it validates the update region. Without it
    // Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    CZUVIGraphicsManager* pGM = GetGraphicsManager();
    if (pGM == nullptr)
        return;
    // A paint for the frame alone (the scroll bars' corner) leaves nothing of the client to draw; an
    // empty clip would otherwise mean the whole window.
    CRect box;
    const int region = dc.GetClipBox(&box);
    if (region == NULLREGION || box.IsRectEmpty())
        return;
    const BOOL bOwnScaling = pGM->GetType() == CZUVIGraphicsManager::kD2D;
    // Direct2D scales its own drawing, so its buffer stays at 1 and DoPaint passes it the scale.
    // The other managers get the scaled buffer instead. A scale of zero or less counts as 1.
    CZUVIMemDC memDC(dc, this, 0, bOwnScaling || m_dblScale <= 0. ? 1.0 : m_dblScale);
    // Drawn at scale 1 over one rectangle, the buffer then holds every pixel of it.
    const BOOL bWhole = region == SIMPLEREGION && (bOwnScaling || m_dblScale <= 0. || m_dblScale == 1.);
    const CZUVIScopedValue wholeArea(m_rectWholePaintArea, bWhole ? ToVisualRect(box) : CZUVIRect());
    // An empty rectangle tells DoPaint not to clip. A dirty visual may have changed outside the
    // invalid box, so it is drawn whole.
    DoPaint(&memDC.GetDC(), IsVisualDirty() ? CZUVIRect() : ToVisualRect(box));
}

// One full pass: background, bind, scale, clip, begin, draw, end. On success it returns the
// manager still bound to pDC; on failure null. Each exit has to clear s_bPainting, or later
// WM_PRINTCLIENT messages would go to the default handler.
CZUVIGraphicsManager* CZUVIBaseVisualCtrl::DoPaint(CDC* pDC, const CZUVIRect& rectClip)
{
    s_bPainting = TRUE;
    CRect client;
    GetClientRect(&client);
    OnFillBackground(pDC, client);
    CZUVIGraphicsManager* pGM = GetGraphicsManager();
    if (pGM == nullptr)
    {
        s_bPainting = FALSE;
        return nullptr;
    }
    CZUVIRect visual;
    GetVisualRect(visual);
    // A visual without area cannot be bound or drawn usefully, so it takes the client rectangle
    // and is read back.
    if (visual.Width() == 0. || visual.Height() == 0.)
    {
        SetVisualRect(ToVisualRect(client), FALSE);
        GetVisualRect(visual);
    }
    pGM->BindDC(pDC, CRect(visual));
    if (m_dblScale > 0. && pGM->GetType() == CZUVIGraphicsManager::kD2D)
        pGM->SetScale(m_dblScale);
    const BOOL bClip = !rectClip.IsRectEmpty();
    // The context cuts the pass to the painted area before it begins: a manager that takes or
    // checks its surface's pixels as a pass begins (GDI+ over a 32-bit buffer) takes only those.
    CZUVIClipSelector paintClip(*pDC);
    if (bClip)
        paintClip.Intersect(PixelsCovering(rectClip));
    if (!pGM->BeginDraw())
    {
        s_bPainting = FALSE;
        return nullptr;
    }
    // The manager's own clip is set inside the pass and released before it ends; the selector
    // above limits the device context itself.
    if (bClip)
        pGM->SetClipRect(rectClip);
    OnDrawVisual(pGM, bClip ? rectClip : visual);
    if (bClip)
        pGM->ReleaseClipArea();
    SetVisualDirty(FALSE);
    pGM->EndDraw();
    s_bPainting = FALSE;
    return pGM;
}

LRESULT CZUVIBaseVisualCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // The empty rectangle asks for the entire visual, since the target context holds nothing drawn
    // earlier.
    if (!s_bPainting && (lParam & PRF_CLIENT))
    {
        DoPaint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), CZUVIRect());
        return 0;
    }
    return Default();
}

// Draws the frame here and leaves the rest to the default handler, which sends WM_PRINTCLIENT for
// the client area.
LRESULT CZUVIBaseVisualCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_NONCLIENT) && GetGraphicsManager() != nullptr)
    {
        CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        CRect window;
        GetWindowRect(&window);
        CRect client;
        GetClientRect(&client);
        ClientToScreen(&client);
        // Frame drawing counts from the window's corner, not the screen's. With the window at
        // (100, 50) and the client area at (108, 80), the part to leave out starts at (8, 30).
        client.OffsetRect(-window.TopLeft());
        pDC->ExcludeClipRect(&client);
        window.OffsetRect(-window.TopLeft());
        m_pGM->BindDC(pDC, window);
        if (m_pGM->BeginDraw())
        {
            OnDrawNonClient(m_pGM, ToVisualRect(window));
            m_pGM->EndDraw();
        }
        m_pGM->BindDC(nullptr, CRect());
        // Lifts the exclusion of the client area, otherwise the default handler's client drawing
        // would be cut away.
        pDC->SelectClipRgn(nullptr);
    }
    return Default();
}

// Draws the visual into a 32-bit bitmap and hands it to the system as the window's new content,
// with per-pixel transparency.
void CZUVIBaseVisualCtrl::UpdateLayeredContent()
{
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(client.Size(), nullptr);
    if (hBitmap == nullptr)
        return;
    CClientDC windowDC(this);
    CDC memDC;
    memDC.CreateCompatibleDC(&windowDC);
    HGDIOBJ hOld = ::SelectObject(memDC.GetSafeHdc(), hBitmap);
    if (m_pGM == nullptr)
    {
        // AC_SRC_ALPHA expects colours already multiplied by their alpha, so a manager created
        // here is asked for that. One that exists already is used as it is.
        CZUVIGraphicsManagerParams params;
        params.bPremultipliedAlpha = TRUE;
        m_pGM = CreateDefaultManager(&params);
    }
    if (m_pGM != nullptr)
    {
        m_pGM->BindDC(&memDC, client);
        if (m_pGM->BeginDraw())
        {
            CZUVIRect visual;
            GetVisualRect(visual);
            OnDrawVisual(m_pGM, visual);
            SetVisualDirty(FALSE);
            m_pGM->EndDraw();
        }
        // The manager outlives this call while the memory context does not, so the link is cut
        // first.
        m_pGM->BindDC(nullptr, CRect());
    }
    POINT source{0, 0};
    SIZE size = client.Size();
    // A temporary opacity of 255 means none is set: 128 there wins over m_nOpacity, while with 255
    // there and 200 in m_nOpacity the window shows at 200.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, m_nTempOpacity != 255 ? m_nTempOpacity : m_nOpacity, AC_SRC_ALPHA};
    // The null position leaves the window where it is; the size follows the bitmap.
    ZUVIGlobalData.UpdateLayeredWindow(GetSafeHwnd(), nullptr, nullptr, &size, memDC.GetSafeHdc(), &source, 0, &blend,
                                       ULW_ALPHA);
    ::SelectObject(memDC.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

void CZUVIBaseVisualCtrl::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    // The visual fills the client area from its corner, so a resize replaces whatever rectangle it
    // had.
    SetVisualRect(CZUVIRect(0., 0., cx, cy), TRUE);
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->SetToolRect(this, kClientTool, CRect(0, 0, cx, cy));
    // The content of a layered window drawn through UpdateLayeredWindow is not refreshed by
    // WM_PAINT, so it has to be supplied again at the new size.
    if (GetExStyle() & WS_EX_LAYERED)
        UpdateLayeredContent();
}

// --- non-client frame ----------------------------------------------------------------------------

void CZUVIBaseVisualCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CZUVIRect margins;
    GetNonClientMargins(margins);
    // When bCalcValidRects is FALSE the message carries a single RECT. The first rgrc entry lies
    // at the same address, so one piece of code serves both forms.
    RECT& rect = lpncsp->rgrc[0];
    // The margins are cut to whole pixels, 2.7 counting as 2, and taken off before the base class
    // sees the rectangle.
    rect.left += int(margins.left);
    rect.top += int(margins.top);
    rect.right -= int(margins.right);
    rect.bottom -= int(margins.bottom);
    CStatic::OnNcCalcSize(bCalcValidRects, lpncsp);
}

LRESULT CZUVIBaseVisualCtrl::OnNcHitTest(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // Everything outside the client area counts as border, so clicks there arrive as the
    // non-client button messages handled below.
    return client.PtInRect(point) ? HTCLIENT : HTBORDER;
}

void CZUVIBaseVisualCtrl::OnNcPaint()
{
    CZUVIGraphicsManager* pGM = GetGraphicsManager();
    if (pGM == nullptr)
        return;
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    client.OffsetRect(-window.TopLeft());
    // Keeps the frame's drawing off the client area, which OnPaint fills separately.
    dc.ExcludeClipRect(&client);
    window.OffsetRect(-window.TopLeft());
    // Direct2D is bound to the window's rectangle; the other managers are bound to the context
    // without one.
    if (pGM->GetType() == CZUVIGraphicsManager::kD2D)
        pGM->BindDC(&dc, window);
    else
        pGM->BindDCEx(&dc, FALSE);
    if (pGM->BeginDraw())
    {
        OnDrawNonClient(pGM, ToVisualRect(window));
        pGM->EndDraw();
    }
    // The window context ends with this method, so the shared manager must let go of it before
    // then.
    pGM->BindDC(nullptr, CRect());
}

// Gives the coordinates OnDrawNonClient draws in, with the window's outer corner as zero, so frame
// hits can be compared with frame parts.
CZUVIPoint CZUVIBaseVisualCtrl::WindowRelative(CPoint ptScreen) const
{
    CRect window;
    GetWindowRect(&window);
    return CZUVIPoint(ptScreen.x - window.left, ptScreen.y - window.top);
}

void CZUVIBaseVisualCtrl::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    // When the frame's parts take the click, the base class is left out and the mouse is captured;
    // otherwise the default handling runs and nothing is captured.
    if (!OnNcMouseDown(0, WindowRelative(point)))
    {
        CStatic::OnNcLButtonDown(nHitTest, point);
        return;
    }
    CaptureFor(TRUE);
}

void CZUVIBaseVisualCtrl::OnNcLButtonUp(UINT nHitTest, CPoint point)
{
    // The capture and the repeat timer are ended whether or not a part used the release, so
    // neither outlasts the button.
    OnNcMouseUp(0, WindowRelative(point));
    ReleaseCaptureHeld();
    StopScrollRepeat();
}

// --- capture and auto-repeat ---------------------------------------------------------------------

void CZUVIBaseVisualCtrl::CaptureFor(BOOL bHandled)
{
    if (!bHandled)
        return;
    SetCapture();
    m_bCaptured = TRUE;
    StartScrollRepeat();
}

void CZUVIBaseVisualCtrl::ReleaseCaptureHeld()
{
    // Ends just a capture taken through CaptureFor.
    if (!m_bCaptured)
        return;
    // Cleared before the release, because ReleaseCapture sends WM_CAPTURECHANGED at once and code
    // running then should find the flag already down.
    m_bCaptured = FALSE;
    // Another window may have taken the capture since; that one is left alone.
    if (GetCapture() == this)
        ::ReleaseCapture();
}

BOOL CZUVIBaseVisualCtrl::IsPointOutside(const CPoint& ptScreen)
{
    CRect window;
    GetWindowRect(&window);
    return !window.PtInRect(ptScreen);
}

void CZUVIBaseVisualCtrl::StartScrollRepeat()
{
    CZUVIRect rect;
    GetScrollRepeatRect(rect);
    // An empty repeat rectangle means that nothing repeats, and no timer starts. Otherwise it
    // ticks every 200 milliseconds until StopScrollRepeat.
    if (!rect.IsRectEmpty())
        SetTimer(GetScrollRepeatTimerID(), 200);
}

void CZUVIBaseVisualCtrl::StopScrollRepeat()
{
    CZUVIRect rect;
    GetScrollRepeatRect(rect);
    if (!rect.IsRectEmpty())
        KillTimer(GetScrollRepeatTimerID());
}

// --- plain messages ------------------------------------------------------------------------------

CZUVIPoint CZUVIBaseVisualCtrl::CursorClientPoint() const
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    return CZUVIPoint(point.x, point.y);
}

BOOL CZUVIBaseVisualCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The visual is asked first, with the cursor in client coordinates; the static control's own
    // choice applies when it declines.
    if (OnSetCursor(CursorClientPoint()))
        return TRUE;
    return CStatic::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVIBaseVisualCtrl::OnEnable(BOOL bEnable)
{
    EnableVisual(bEnable);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

UINT CZUVIBaseVisualCtrl::OnGetDlgCode()
{
    // Zero stands for no setting of its own.
    return m_nDlgCode != 0 ? m_nDlgCode : CStatic::OnGetDlgCode();
}

void CZUVIBaseVisualCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CStatic::OnSetFocus(pOldWnd);
    // Set before the redraw, which paints at once and so already shows the new focus state.
    // OnKillFocus keeps the same order.
    m_bHasFocus = TRUE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVIBaseVisualCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CStatic::OnKillFocus(pNewWnd);
    m_bHasFocus = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

LRESULT CZUVIBaseVisualCtrl::OnKeyMessage(WPARAM wParam, LPARAM lParam)
{
    // Both key messages are mapped to this handler, so the message being processed tells a press
    // from a release.
    const UINT message = GetCurrentMessage()->message;
    const UINT key = UINT(wParam);
    // The low word of lParam is the repeat count and the high word holds the flags, the same split
    // MFC makes for its key handlers.
    const UINT repeat = LOWORD(lParam);
    const UINT flags = HIWORD(lParam);
    const BOOL bHandled = message == WM_KEYDOWN ? OnKeyDown(key, repeat, flags) : OnKeyUp(key, repeat, flags);
    return bHandled ? 0 : Default();
}

LRESULT CZUVIBaseVisualCtrl::OnPostRedraw(WPARAM wParam, LPARAM)
{
    // Zero asks for a repaint without touching the dirty flag; it does not clear it. A nonzero
    // value is stored, and OnPaint then draws the whole visual.
    if (wParam != 0)
        SetVisualDirty(BOOL(wParam));
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return 0;
}

LRESULT CZUVIBaseVisualCtrl::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if (!(wParam & 1))
        return 0;
    if (!CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kToolTipType) || m_pToolTip == nullptr)
        return 0;
    CRect client;
    GetClientRect(&client);
    // Sets up the same tool and id as CreateToolTipCtrl, for the client area as it is now, so
    // OnSize goes on finding it.
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &client, kClientTool);
    return 0;
}

LRESULT CZUVIBaseVisualCtrl::OnTabletQuerySystemGestureStatus(WPARAM, LPARAM)
{
    return ZUVIGlobalData.disableTabletPressAndHold ? TABLET_DISABLE_PRESSANDHOLD : 0;
}

LRESULT CZUVIBaseVisualCtrl::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    // Object ids are negative 32-bit numbers, and on 64-bit systems lParam may carry one without
    // its sign extended; the cast to LONG makes the comparison hold. Requests for other objects
    // get 0, meaning none is offered.
    if (!ZUVIGlobalData.accessibilityEnabled || LONG(lParam) != OBJID_CLIENT)
        return 0;
    CZUVIBaseAccessibleObject* pVisual = GetVisualObject();
    if (pVisual == nullptr)
        return 0;
    return ::LresultFromObject(__uuidof(IAccessible), wParam, pVisual->GetAccessible());
}

// --- gestures ------------------------------------------------------------------------------------

LRESULT CZUVIBaseVisualCtrl::OnGestureMessage(WPARAM wParam, LPARAM lParam)
{
    // A nonzero result passes the message on to default handling; zero ends it here.
    return ProcessGestureMessage(GetSafeHwnd(), wParam, lParam) ? Default() : 0;
}

BOOL CZUVIBaseVisualCtrl::HandleZoomGesture(const CPoint& ptCenter, double dblZoomFactor)
{
    return OnGestureZoom(CZUVIPoint(ptCenter.x, ptCenter.y), dblZoomFactor);
}

BOOL CZUVIBaseVisualCtrl::HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    // The over-pan goes both ways: the caller's value is passed in, and whatever OnGesturePan
    // leaves there is cut to whole pixels on the way back.
    CZUVISize overPan(sizeOverPan.cx, sizeOverPan.cy);
    const BOOL bHandled = OnGesturePan(CZUVIPoint(ptFrom.x, ptFrom.y), CZUVIPoint(ptTo.x, ptTo.y), overPan);
    sizeOverPan = CSize(int(overPan.cx), int(overPan.cy));
    return bHandled;
}

BOOL CZUVIBaseVisualCtrl::HandleRotateGesture(const CPoint& ptCenter, double dblAngle)
{
    return OnGestureRotate(CZUVIPoint(ptCenter.x, ptCenter.y), dblAngle);
}

BOOL CZUVIBaseVisualCtrl::HandleTwoFingerTapGesture(const CPoint& ptCenter)
{
    return OnGestureTwoFingerTap(CZUVIPoint(ptCenter.x, ptCenter.y));
}

BOOL CZUVIBaseVisualCtrl::HandlePressAndTapGesture(const CPoint& ptPress, DWORD dwDelta)
{
    return OnGesturePressAndTap(CZUVIPoint(ptPress.x, ptPress.y), long(dwDelta));
}

// --- printing: the whole visual scaled to fit one page with its aspect ratio kept, drawn (or
// stretched from a bitmap) while the window does not redraw; what the page changed is given back.

namespace visualprint
{
constexpr UINT kAppTitleString = 0xE000;

// A document the window opened itself on the printer the user chose; it is ended when the job
// goes. The page is started and ended too: a document without one prints nothing.
class OwnPrintJob
{
public:
    OwnPrintJob() = default;
    OwnPrintJob(const OwnPrintJob&) = delete;
    OwnPrintJob& operator=(const OwnPrintJob&) = delete;
    // Ends things in the reverse order of Open. A job that was never opened has no context and
    // does nothing, which is the case when DoPrint's caller supplied its own.
    ~OwnPrintJob()
    {
        if (m_bStarted)
        {
            m_dc.EndPage();
            m_dc.EndDoc();
        }
        if (m_dc.GetSafeHdc() != nullptr)
            m_dc.DeleteDC();
    }

    // FALSE when the dialog was cancelled or the document could not be started.
    BOOL Open(CWnd* pOwner)
    {
        m_info.m_pd.hwndOwner = pOwner->GetSafeHwnd();
        // PD_RETURNDC makes the dialog deliver the printer context. Selection and page range are
        // switched off because the job is a single page.
        m_info.m_pd.Flags =
            PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;
        if (!::PrintDlgW(&m_info.m_pd) || m_info.m_pd.hDC == nullptr)
            return FALSE;
        m_dc.Attach(m_info.m_pd.hDC);
        m_dc.m_bPrinting = TRUE;
        CString title;
        title.LoadString(kAppTitleString);
        DOCINFOW doc{};
        doc.cbSize = sizeof doc;
        doc.lpszDocName = title;
        // On failure m_bStarted stays FALSE, so the destructor just deletes the context and ends
        // no page or document.
        if (m_dc.StartDoc(&doc) <= 0)
        {
            m_dc.AbortDoc();
            return FALSE;
        }
        m_bStarted = TRUE;
        m_dc.StartPage();
        // The page is the printable area in device pixels, counted from its own corner. DoPrint
        // fits the visual into this rectangle.
        m_info.m_rectDraw.SetRect(0, 0, m_dc.GetDeviceCaps(HORZRES), m_dc.GetDeviceCaps(VERTRES));
        return TRUE;
    }

    CDC* GetDC() { return &m_dc; }
    CPrintInfo* GetInfo() { return &m_info; }

private:
    CPrintInfo m_info;
    CDC m_dc;
    BOOL m_bStarted = FALSE;
};

// HALFTONE for the copy onto the page; the previous mode comes back at the end of the scope.
class HalftoneScope
{
public:
    // Windows requires the brush origin to be set again after HALFTONE is selected, or patterns
    // may come out misaligned.
    explicit HalftoneScope(CDC& dc) : m_dc(dc), m_previous(::SetStretchBltMode(dc.GetSafeHdc(), HALFTONE))
    {
        ::SetBrushOrgEx(dc.GetSafeHdc(), 0, 0, nullptr);
    }
    ~HalftoneScope() { ::SetStretchBltMode(m_dc.GetSafeHdc(), m_previous); }
    HalftoneScope(const HalftoneScope&) = delete;
    HalftoneScope& operator=(const HalftoneScope&) = delete;

private:
    CDC& m_dc;
    int m_previous;
};

// What printing changes on the visual, taken before and given back after.
struct PrintedVisualState
{
    CZUVIRect rect;
    CZUVISize ratio;
    CZUVIPoint scrollOffset;
    double posVert = 0.;
    double posHorz = 0.;
    // Scaled to the page and back, a rectangle would not come back to the same doubles.
    std::vector<CZUVIRect> objectRects;
};

void FillWhite(CDC& dc, const CRect& rect)
{
    dc.FillSolidRect(&rect, RGB(255, 255, 255));
}
CSize PrintSourceSize(CZUVIBaseAccessibleObject* pVisual)
{
    if (auto* pContainer = DYNAMIC_DOWNCAST(CZUVIVisualContainer, pVisual))
    {
        const CZUVIRect& rect = pContainer->GetRect();
        const CZUVISize& content = pContainer->GetContentSize();
        // The page shows the whole content, scrolled-off parts included, with 10 units to spare. A
        // container of 300 by 200 with content of 500 by 150 gives 510 by 200.
        return CSize(int(std::max(rect.Width(), content.cx + 10.)), int(std::max(rect.Height(), content.cy + 10.)));
    }
    // The unchecked cast relies on DoPrint, which lets through just containers and visual objects.
    const CZUVIRect& rect = static_cast<CZUVIBaseVisualObject*>(pVisual)->GetRect();
    return CSize(int(rect.Width()), int(rect.Height()));
}

// Prints a picture of the visual without changing its rectangle or scale. The bitmap received
// belongs to this function and is deleted on all paths.
BOOL PrintAsBitmap(CZUVIGraphicsManager* pGM, CZUVIBaseAccessibleObject* pVisual, CDC& dc, CPoint ptPage,
                   const CSize& output)
{
    HBITMAP hBitmap = nullptr;
    if (auto* pContainer = DYNAMIC_DOWNCAST(CZUVIVisualContainer, pVisual))
        hBitmap = pContainer->GetBitmap(pGM, TRUE);
    else
        hBitmap = static_cast<CZUVIBaseVisualObject*>(pVisual)->GetBitmap(pGM);
    BITMAP info{};
    if (hBitmap == nullptr || ::GetObject(hBitmap, sizeof info, &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
    {
        if (hBitmap != nullptr)
            ::DeleteObject(hBitmap);
        return FALSE;
    }
    // Worked out from the bitmap's real size, which need not match the source size DoPrint used. A
    // bitmap of 400 by 200 in an output of 800 by 300 gets the smaller factor, 1.5, and prints at
    // 600 by 300.
    const double factor =
        std::min(double(output.cy) / std::abs(info.bmHeight), double(output.cx) / std::abs(info.bmWidth));
    BOOL bDrawn = FALSE;
    if (factor > 0.)
    {
        CDC memDC;
        memDC.CreateCompatibleDC(&dc);
        // The old bitmap has to be selected back before the delete, because GDI does not delete a
        // bitmap that a context still holds.
        HGDIOBJ hOld = ::SelectObject(memDC.GetSafeHdc(), hBitmap);
        HalftoneScope halftone(dc);
        bDrawn = dc.StretchBlt(ptPage.x, ptPage.y, int(info.bmWidth * factor), int(std::abs(info.bmHeight) * factor),
                               &memDC, 0, 0, info.bmWidth, std::abs(info.bmHeight), SRCCOPY);
        ::SelectObject(memDC.GetSafeHdc(), hOld);
    }
    ::DeleteObject(hBitmap);
    return bDrawn;
}

// Undoes PrintDrawn's changes. Redrawing is enabled last, so none of the states in between reaches
// the screen.
void RestoreAfterPrint(CZUVIBaseAccessibleObject* pVisual, const PrintedVisualState& state)
{
    if (auto* pContainer = DYNAMIC_DOWNCAST(CZUVIVisualContainer, pVisual))
    {
        pContainer->SetPrinting(FALSE);
        pContainer->SetScaleRatio(state.ratio);
        pContainer->SetRect(state.rect, TRUE, FALSE);
        // Also bounded by the number of saved rectangles, so a child added meanwhile does not read
        // past them.
        for (int i = 0; i < pContainer->GetCount() && i < int(state.objectRects.size()); ++i)
        {
            CZUVIBaseVisualObject* pChild = pContainer->GetAt(i);
            // The children are set after the container, whose own SetRect may have moved them; the
            // scaling flag is up just while the saved rectangle is stored.
            pChild->SetScaling(TRUE);
            pChild->SetRect(state.objectRects[size_t(i)]);
            pChild->SetScaling(FALSE);
        }
        pContainer->SetScrollOffset(pContainer->HasLayout() ? CZUVIPoint() : state.scrollOffset);
        if (pContainer->IsScrollBarsEnabled())
        {
            pContainer->GetScrollBarVert().SetPos(state.posVert);
            pContainer->GetScrollBarHorz().SetPos(state.posHorz);
            pContainer->AdjustScrollBars(FALSE);
        }
        pContainer->SetDirtyAll(TRUE);
        pContainer->EnableRedraw(TRUE);
        return;
    }
    auto* pObject = static_cast<CZUVIBaseVisualObject*>(pVisual);
    pObject->SetPrinting(FALSE);
    pObject->SetScaleRatio(state.ratio);
    pObject->SetRect(state.rect);
    pObject->SetDirty(TRUE);
    pObject->EnableRedraw(TRUE);
}
// Lays the visual out at page size, draws it once and restores it. The failing paths run on to the
// same restore at the end, so an early return here would leave the visual enlarged and not
// redrawing.
void PrintDrawn(CZUVIGraphicsManager* pGM, CZUVIBaseAccessibleObject* pVisual, CDC& dc, CPrintInfo& info,
                const CSize& output, double scale)
{
    const CPoint ptPage = info.m_rectDraw.TopLeft();
    auto* pContainer = DYNAMIC_DOWNCAST(CZUVIVisualContainer, pVisual);
    auto* pObject = DYNAMIC_DOWNCAST(CZUVIBaseVisualObject, pVisual);
    PrintedVisualState state;
    if (pContainer != nullptr)
    {
        // Read before SetPrinting and the resizing below can alter any of it.
        state = {pContainer->GetRect(), pContainer->GetScaleRatio(), pContainer->GetScrollOffset(),
                 pContainer->GetScrollBarVert().GetPos(), pContainer->GetScrollBarHorz().GetPos()};
        for (int i = 0; i < pContainer->GetCount(); ++i)
            state.objectRects.push_back(pContainer->GetAt(i)->GetRect());
        pContainer->SetPrinting(TRUE);
        pContainer->EnableRedraw(FALSE);
    }
    else
    {
        state = {pObject->GetRect(), pObject->GetScaleRatio()};
        pObject->SetPrinting(TRUE);
        pObject->EnableRedraw(FALSE);
    }

    // The back-ends that cannot draw onto a printer draw into a bitmap that is copied onto it.
    const BOOL bThroughBitmap = pGM->GetType() != CZUVIGraphicsManager::kD2D;
    // If the bitmap cannot be created, drawing falls back to the printer context itself, as it
    // does for Direct2D.
    HBITMAP hBitmap = bThroughBitmap ? CZUVIDrawManager::CreateBitmap32(output, nullptr) : nullptr;
    CDC memDC;
    HGDIOBJ hOld = nullptr;
    if (hBitmap != nullptr)
    {
        memDC.CreateCompatibleDC(&dc);
        hOld = ::SelectObject(memDC.GetSafeHdc(), hBitmap);
    }
    CDC& target = hBitmap != nullptr ? memDC : dc;
    // The bitmap starts at zero while the page may start elsewhere, so the page's corner is
    // applied either here or in the final copy, not in both.
    const CRect area = hBitmap != nullptr ? CRect(CPoint(0, 0), output) : CRect(ptPage, output);
    FillWhite(target, area);
    // Direct2D takes the page from the print info and draws it into a buffer of its own.
    auto* pD2D = hBitmap == nullptr ? DYNAMIC_DOWNCAST(CZUVIGraphicsManagerD2D, pGM) : nullptr;
    if (pD2D != nullptr)
    {
        // Has to come before the bind, which is where the page is taken from it.
        pD2D->SetPrintInfo(&info);
        pD2D->BindDCEx(&target, TRUE);
    }
    else
        pGM->BindDC(&target, area);
    // Without a drawing surface the page carries a short message instead of staying blank.
    if (pGM->IsBindFailed())
    {
        FillWhite(target, area);
        target.TextOut(area.left, area.top, CString(L"Out of memory"));
    }
    else if (pGM->BeginDraw())
    {
        const CZUVIRect rectOutput(0., 0., output.cx, output.cy);
        if (pContainer != nullptr)
        {
            // Multiplied into the ratio the visual already has: 1.5 on screen with a page scale of
            // 2 gives 3. Fonts and line widths that follow the ratio then grow with the page.
            pContainer->SetScaleRatio(CZUVISize(state.ratio.cx * scale, state.ratio.cy * scale));
            // Printing starts at the content's own corner, however far the window is scrolled.
            pContainer->SetScrollOffset(CZUVIPoint());
            pContainer->SetRect(rectOutput, TRUE, FALSE);
            pContainer->SetDirtyAll(TRUE);
            pGM->Clear(CZUVIColor(RGB(255, 255, 255)));
            pContainer->OnDraw(pGM, rectOutput);
            // Hosted child windows are drawn by a call of their own, after the container's objects
            // and so on top of them.
            pContainer->DrawHostedWindows(pGM);
        }
        else
        {
            pObject->SetRect(rectOutput);
            pObject->SetScaleRatio(CZUVISize(state.ratio.cx * scale, state.ratio.cy * scale));
            pGM->Clear(CZUVIColor(RGB(255, 255, 255)));
            // Both flags are given because the page needs the complete object in a single pass.
            pObject->OnDraw(pGM, rectOutput, VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC);
        }
        pGM->EndDraw();
    }
    pGM->BindDC(nullptr, CRect());
    // The print info belongs to the caller, so the manager must not keep pointing at it.
    if (pD2D != nullptr)
        pD2D->SetPrintInfo(nullptr);

    if (hBitmap != nullptr)
    {
        // GDI drawing does not maintain the alpha bytes of a 32-bit bitmap, so they are all set to
        // opaque before the copy.
        SetAlphaInBits(CRect(CPoint(0, 0), output), hBitmap, 255);
        HalftoneScope halftone(dc);
        dc.BitBlt(ptPage.x, ptPage.y, output.cx, output.cy, &memDC, 0, 0, SRCCOPY);
        ::SelectObject(memDC.GetSafeHdc(), hOld);
        ::DeleteObject(hBitmap);
    }
    RestoreAfterPrint(pVisual, state);
}

}  // namespace visualprint
using namespace visualprint;

// Prints onto the caller's page or, when either argument is missing, onto a job opened here. It
// returns FALSE if there is nothing printable, the dialog is cancelled or the bitmap copy fails.
BOOL CZUVIBaseVisualCtrl::DoPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CZUVIBaseAccessibleObject* pVisual = GetVisualObject();
    // Guards the unchecked casts in the helpers above, which treat anything that is not a
    // container as a visual object.
    const BOOL bVisual = pVisual != nullptr && (pVisual->IsKindOf(RUNTIME_CLASS(CZUVIVisualContainer)) ||
                                                pVisual->IsKindOf(RUNTIME_CLASS(CZUVIBaseVisualObject)));
    if (!bVisual || GetGraphicsManager() == nullptr)
        return FALSE;
    // Declared at this level so that the page and document end when the method returns, after all
    // drawing is done.
    OwnPrintJob job;
    if (pDC == nullptr || pInfo == nullptr)
    {
        if (!job.Open(this))
            return FALSE;
        pDC = job.GetDC();
        pInfo = job.GetInfo();
    }

    // A replaced manager comes back as the same kind.
    const int savedKind = m_pGM->GetType();
    const BOOL bReplaced = m_bPrintWithGDI && savedKind != CZUVIGraphicsManager::kGDI;
    if (bReplaced)
        RecreateGraphicsManager(CZUVIGraphicsManager::kGDI);

    const CRect page = pInfo->m_rectDraw;
    const CSize source = PrintSourceSize(pVisual);
    // The smaller ratio keeps the proportions and fits both ways. A 400 by 300 visual on a page of
    // 4800 by 6600 gets 12, not 22, and prints at 4800 by 3600. An empty source gives 0, so
    // nothing is drawn.
    const double scale = source.cx > 0 && source.cy > 0
                             ? std::min(double(page.Height()) / source.cy, double(page.Width()) / source.cx)
                             : 0.;
    // Rounding cannot push the output past the page, and a page rectangle with negative extent
    // counts as zero.
    const CSize output(std::clamp(int(source.cx * scale), 0, std::max(0, page.Width())),
                       std::clamp(int(source.cy * scale), 0, std::max(0, page.Height())));

    BOOL bResult = TRUE;
    if (m_bPrintAsBitmap)
        bResult = PrintAsBitmap(m_pGM, pVisual, *pDC, page.TopLeft(), output);
    else
    {
        // Stops the window from repainting while the visual has the page's size. The bitmap way
        // does not resize it and so leaves this out.
        SetRedraw(FALSE);
        if (output.cx > 0 && output.cy > 0)
            PrintDrawn(m_pGM, pVisual, *pDC, *pInfo, output, scale);
    }
    // The old kind has to be back before the redraw below, which paints the window through m_pGM
    // again.
    if (bReplaced && m_pGM != nullptr && m_pGM->GetType() != savedKind)
        RecreateGraphicsManager(savedKind);
    if (!m_bPrintAsBitmap)
    {
        SetRedraw(TRUE);
        // Moves and resizes nothing; SWP_FRAMECHANGED makes Windows work out the frame again now
        // that redrawing is on.
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    return bResult;
}

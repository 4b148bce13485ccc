/*
 * Runs a light box: a dialog laid over a frame window on top of a shadow window, either modeless
 * or in its own modal loop. Opening makes the shadow, creates the dialog from a template, swaps
 * its system caption for a self-painted one and measures it; UpdateLayout then fits it into the
 * shadow's client area, and animation steps go through the same layout with a changed size or
 * offset. Caption, border and close button lie in the non-client area, and the button is tracked
 * in screen coordinates through mouse capture. OnOK and OnCancel play the closing animation in a
 * nested message loop, so the window may be gone when they go on. A modeless object deletes itself
 * with its window; a modal one stays with its caller.
 */
#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/dialogs/ZUVILightBoxShadow.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"

#include <climits>

IMPLEMENT_DYNAMIC(CZUVILightBoxDialog, CZUVIDialog)

BEGIN_MESSAGE_MAP(CZUVILightBoxDialog, CZUVIDialog)
ON_WM_NCCREATE()
ON_WM_NCDESTROY()
ON_WM_NCACTIVATE()
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_NCPAINT()
ON_WM_NCMOUSEMOVE()
ON_WM_NCLBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_MESSAGE(WM_SETTEXT, &CZUVILightBoxDialog::OnSetText)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_REGISTERED_MESSAGE(RUVO_SCROLLONCHANGEFOCUS, &CZUVILightBoxDialog::OnScrollOnChangeFocus)
END_MESSAGE_MAP()

namespace
{
// Hit code OnNcHitTest gives for the close button. As it is not HTCLIENT, the mouse there arrives
// as non-client messages, which OnNcMouseMove and OnNcLButtonDown handle.
constexpr UINT kLightBoxCloseHit = 19;
// The mini-frame style bit that keeps the frame's active look while the light box has the focus.
constexpr DWORD kSyncActiveStyle = 0x100;
// WM_FLOATSTATUS flags used in OnNcCreate: the first two tell this window which look to take, the
// third asks a popup a question whose non-zero answer counts as active.
constexpr WPARAM kFloatActivate = 0x10;
constexpr WPARAM kFloatDeactivate = 0x20;
constexpr WPARAM kFloatSyncActive = 0x100;
constexpr UINT kKeepMiniActiveFlag = 0x0200;

// Light boxes live on library frames only; the frame keeps which one it shows.
CZUVIFrameImpl* FrameImplOf(CWnd* pFrame)
{
    // The two frame classes are tried in turn, as each holds its own implementation object. A null
    // pointer or a window of another class fails both casts and gives null.
    if (auto* pSdi = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        return &pSdi->GetFrameImpl();
    if (auto* pMdi = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        return &pMdi->GetFrameImpl();
    return nullptr;
}
}  // namespace

// The window argument is ignored: the parent is the frame the shadow reports. The options are
// copied, so the caller's structure need not outlive this call. No window exists until Create or
// DoModal.
CZUVILightBoxDialog::CZUVILightBoxDialog(UINT nTemplateID, CWnd*, const CZUVILightBoxOptions* pOptions)
    : m_nTemplateID(nTemplateID)
{
    if (pOptions != nullptr)
        m_options = *pOptions;
}

CZUVILightBoxDialog::~CZUVILightBoxDialog()
{
    StopAnimation(FALSE);
    // A light box whose window never came (its creation refused) still has its shadow up.
    ReleaseShadow();
}

// --- the frame's one light box ----------------------------------------------------------------------

CZUVILightBoxDialog* CZUVILightBoxDialog::GetFrameLightBox(CWnd* pFrame)
{
    const CZUVIFrameImpl* pImpl = FrameImplOf(pFrame);
    return pImpl != nullptr ? pImpl->GetLightBoxDialog() : nullptr;
}

// FALSE means either that the window is no library frame or that the frame did not accept the
// dialog.
BOOL CZUVILightBoxDialog::RegisterWithFrame(CWnd* pFrame, CZUVILightBoxDialog* pDialog)
{
    CZUVIFrameImpl* pImpl = FrameImplOf(pFrame);
    return pImpl != nullptr && pImpl->SetLightBoxDialog(pDialog);
}

void CZUVILightBoxDialog::ClearFrameLightBox(CWnd* pFrame, const CZUVILightBoxDialog* pDialog)
{
    if (CZUVIFrameImpl* pImpl = FrameImplOf(pFrame))
        pImpl->ForgetLightBoxDialog(pDialog);
}

// Tells whether a screen point lies on a ribbon element other than a caption button. The ribbon
// must be visible and stand in for the frame's caption; any other window, null included, gives
// FALSE.
BOOL CZUVILightBoxDialog::IsPointOnRibbonElement(CWnd* pWnd, CPoint ptScreen)
{
    auto* pRibbon = DYNAMIC_DOWNCAST(CZUVIRibbonBar, pWnd);
    if (pRibbon == nullptr || pRibbon->GetSafeHwnd() == nullptr || !pRibbon->IsWindowVisible() ||
        !pRibbon->IsReplaceFrameCaption())
        return FALSE;
    CRect rectRibbon;
    pRibbon->GetWindowRect(rectRibbon);
    if (!rectRibbon.PtInRect(ptScreen))
        return FALSE;
    // HitTest takes client coordinates while the rectangle test above needed screen ones, so a
    // converted copy is used.
    CPoint point = ptScreen;
    pRibbon->ScreenToClient(&point);
    const CZUVIBaseRibbonElement* pHit = pRibbon->HitTest(point, FALSE, FALSE);
    return pHit != nullptr && !pHit->IsKindOf(RUNTIME_CLASS(CZUVIRibbonCaptionButton));
}

// Closes a light box from outside without its closing animation. TRUE means it is closed or had no
// window; FALSE means a modal one refused. The result matters for a modal box alone. After TRUE
// the pointer to a modeless box is dead, since the object deletes itself with its window.
BOOL CZUVILightBoxDialog::CloseLightBox(CZUVILightBoxDialog* pDialog, int nResult, BOOL bRestoreFrame)
{
    if (pDialog == nullptr || !::IsWindow(pDialog->GetSafeHwnd()))
        return TRUE;
    const BOOL bOldRestore = pDialog->m_bRestoreFrame;
    if (pDialog->m_bModal)
    {
        // The animation is switched off just for this call, so OnCancel does not enter the nested
        // close loop; the option is put back whatever the outcome.
        const int nOldAnimation = pDialog->m_options.closeAnimation;
        pDialog->m_options.closeAnimation = CZUVILightBoxOptions::AnimationNone;
        pDialog->m_bRestoreFrame = bRestoreFrame;
        // The dialog's own cancel handling may refuse; when it agrees, its loop ends with the result.
        pDialog->OnCancel();
        // AnimateClosing sets this flag once closing goes ahead. An override that does not reach
        // it, or an animation still running, leaves it unset and counts as a refusal.
        const BOOL bClosed = pDialog->m_bClosed;
        pDialog->m_options.closeAnimation = nOldAnimation;
        if (!bClosed)
        {
            pDialog->m_bRestoreFrame = bOldRestore;
            return FALSE;
        }
        // Stored after OnCancel, because ending the dialog there has already written its own
        // result; DoModal picks up this later value.
        pDialog->m_nModalResult = nResult;
        if (pDialog->m_pShadow != nullptr)
            pDialog->m_pShadow->DestroyWindow();
        return TRUE;
    }
    // Set before the window goes, because a modeless object no longer exists once DestroyWindow
    // returns.
    pDialog->m_bRestoreFrame = bRestoreFrame;
    pDialog->DestroyWindow();
    return TRUE;
}

// --- opening ----------------------------------------------------------------------------------------

BOOL CZUVILightBoxDialog::Create()
{
    // The object must come from new. After FALSE it may already have deleted itself, so the caller
    // must not touch it.
    return Open(FALSE);
}

// Opens the box, runs the loop and destroys the window if it is still there. The object outlives
// its window here, so members can be read after the loop. A failed opening and a stored result of
// -1 both come back as IDCANCEL.
INT_PTR CZUVILightBoxDialog::DoModal()
{
    if (!Open(TRUE))
        return IDCANCEL;
    RunModalLoop(0);
    const int nResult = m_nModalResult;
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    return nResult == -1 ? IDCANCEL : nResult;
}

BOOL CZUVILightBoxDialog::ContinueModal()
{
    // A light box whose window went away (destroyed by its owner or the frame) ends its loop.
    return CZUVIDialog::ContinueModal() && ::IsWindow(GetSafeHwnd());
}

BOOL CZUVILightBoxDialog::Open(BOOL bModal)
{
    // A shadow that cannot be made has ended by itself; a modeless light box belongs to its window
    // from new on, and ends as well.
    m_bModal = bModal;
    // The shadow comes first: it supplies the frame that becomes the dialog's parent, and
    // OnNcCreate reads that frame while the window is still being made.
    m_pShadow = new CZUVILightBoxShadow;
    if (!m_pShadow->CreateShadow(this))
    {
        m_pShadow = nullptr;
        // No window will ever trigger this call, so it is made by hand. It deletes a modeless
        // object, hence nothing after it may use a member.
        PostNcDestroy();
        return FALSE;
    }
    // A modeless light box whose window cannot be made has deleted itself, its shadow with it.
    const CWndEndWatch watch(this);
    if (!CreateFromTemplate())
    {
        // The watch sits on the stack and can be asked even when this object is gone; reading a
        // member first would touch freed memory.
        if (!watch.Ended())
            ReleaseShadow();
        return FALSE;
    }
    // The order counts: the title is read while the caption style is still set, the size is
    // measured after that style is removed, and the animation starts before the first layout so
    // that the box does not appear at full size first.
    TakeCaption();
    TurnIntoToolWindow();
    MeasureNaturalSize();
    const BOOL bAnimating = StartOpeningAnimation();
    UpdateLayout(FALSE);
    ShowWindow(SW_SHOWNOACTIVATE);
    // UpdateLayout worked out the button from the window's place before moving it, so without an
    // animation it is worked out again at the final place.
    if (!bAnimating)
        UpdateCloseButtonRect();
    return TRUE;
}

BOOL CZUVILightBoxDialog::CreateFromTemplate()
{
    if (m_nTemplateID != 0)
        return CZUVIDialog::Create(m_nTemplateID, m_pShadow->GetFrame());
    // Template 0 stands for the library's own message box template. The local object has to stay
    // alive until Create returns, as the template is looked up inside that call.
    CZUVILocalResource localResource;
    return CZUVIDialog::Create(IDD_ZUVI_MESSAGE_BOX, m_pShadow->GetFrame());
}

void CZUVILightBoxDialog::TakeCaption()
{
    // WS_CAPTION consists of two bits, 0xC00000, so the whole mask is compared; a window with just
    // WS_BORDER, 0x800000, does not pass. An empty title means everywhere below that there is no
    // caption strip.
    if ((GetStyle() & WS_CAPTION) == WS_CAPTION && m_nTemplateID != 0 && m_options.captionStyle != 0)
        GetWindowText(m_strTitle);
}

void CZUVILightBoxDialog::TurnIntoToolWindow()
{
    // No SWP flag is passed here; the next call asks for SWP_FRAMECHANGED, so the non-client area
    // is recalculated after both style changes.
    ModifyStyle(WS_CAPTION | WS_THICKFRAME | DS_MODALFRAME, kSyncActiveStyle);
    ModifyStyleEx(WS_EX_DLGMODALFRAME, WS_EX_TOOLWINDOW, SWP_FRAMECHANGED);
}

// Settles the size the box wants when nothing limits it: client area, scroll bar thickness and
// caption strip. UpdateLayout uses it whenever no animated size is set.
void CZUVILightBoxDialog::MeasureNaturalSize()
{
    CRect client;
    GetClientRect(client);
    // OnSize may have recorded a size already, and that one is kept. For template 0 the client
    // area is not taken here.
    if (m_nTemplateID != 0 && m_sizeNatural == CSize(0, 0))
        m_sizeNatural = client.Size();
    if ((GetStyle() & WS_VSCROLL) != 0)
    {
        SetScrollRange(SB_VERT, 0, 0, FALSE);
        // The client area leaves the bar out, so its thickness is added to keep the content's full
        // width.
        m_sizeNatural.cx += ::GetSystemMetrics(SM_CXVSCROLL);
    }
    if ((GetStyle() & WS_HSCROLL) != 0)
    {
        SetScrollRange(SB_HORZ, 0, 0, FALSE);
        m_sizeNatural.cy += ::GetSystemMetrics(SM_CYHSCROLL);
    }
    if (m_strTitle.IsEmpty())
        m_nCaptionHeight = 1;
    else
    {
        m_nCaptionHeight = GetCaptionHeight();
        m_sizeNatural.cy += m_nCaptionHeight;
        // Must be read before WS_SYSMENU is removed below. If the menu has no Close item,
        // GetMenuState returns -1 with all bits set, so the test fails and there is no button,
        // just as for a greyed item.
        CMenu* pSysMenu = GetSystemMenu(FALSE);
        m_bHasCloseButton = pSysMenu != nullptr && (::GetMenuState(pSysMenu->GetSafeHmenu(), SC_CLOSE, MF_BYCOMMAND) &
                                                    (MF_GRAYED | MF_DISABLED)) == 0;
    }
    ModifyStyle(WS_SYSMENU, 0, SWP_FRAMECHANGED);
}

// Turns the automatic kind into a real one: a centred box slides, a box docked to an edge grows
// out of it. Other kinds pass unchanged.
int CZUVILightBoxDialog::ResolveAnimation(int nKind) const
{
    if (nKind != CZUVILightBoxOptions::AnimationAuto)
        return nKind;
    return m_options.alignment == CZUVILightBoxOptions::AlignCenter ? CZUVILightBoxOptions::AnimationSlide
                                                                    : CZUVILightBoxOptions::AnimationGrow;
}

// FALSE means that no animation runs and the box shows at its full size at once.
BOOL CZUVILightBoxDialog::StartOpeningAnimation()
{
    if (!IsAnimationManagerAvailable() || m_options.openDuration <= 0 ||
        m_options.openAnimation == CZUVILightBoxOptions::AnimationNone)
        return FALSE;
    m_nAnimation = ResolveAnimation(m_options.openAnimation);
    // Zero is a real size for UpdateLayout, so a growing box starts from nothing; a negative width
    // would mean that no animated size is set.
    if (m_nAnimation == CZUVILightBoxOptions::AnimationGrow)
        m_sizeAnimated = CSize(0, 0);
    m_bOpening = TRUE;
    return StartAnimation(0.0, 1.0, m_options.openDuration, m_options.openCurve);
}

int CZUVILightBoxDialog::GetCaptionHeight() const
{
    // The same style test picks the font in OnNcPaint, and both must agree or the text will not
    // fit. A text height of 15 gives a strip of 19 pixels at 96 DPI.
    const int textHeight = m_options.captionStyle == 4 ? ZUVIGlobalData.largeTextHeight : ZUVIGlobalData.textHeight;
    return textHeight + ZUVIGlobalUtils.ScaleForDpi(4);
}

// --- layout -----------------------------------------------------------------------------------------

void CZUVILightBoxDialog::GetDialogRect(RECT* pRect, const RECT& room, const SIZE& size) const
{
    const CRect r = room;
    // Over a skinned frame a docked box reaches 2 pixels past the room on outer edges.
    const int b = CZUVIVisualManager::GetCurrentManager()->IsFrameSkinned() ? 2 : 0;
    CRect rect = r;
    switch (m_options.alignment)
    {
    case CZUVILightBoxOptions::AlignLeft:
        rect.left -= b;
        rect.bottom += b;
        // The outer edge stays put and the slide moves the inner one. In a room from 0 to 800 with
        // a skinned frame, a width of 300 gives -2 to 298; with a slide of -40 the inner edge
        // stands at 258, so the box is narrower rather than shifted.
        rect.right = std::min<LONG>(r.right, r.left + m_ptSlide.x + size.cx - b);
        break;
    case CZUVILightBoxOptions::AlignRight:
        rect.right += b;
        rect.bottom += b;
        rect.left = std::max<LONG>(r.left, r.right + m_ptSlide.x + b - size.cx);
        break;
    case CZUVILightBoxOptions::AlignTop:
        rect.left -= b;
        rect.right += b;
        rect.bottom = std::min<LONG>(r.bottom, r.top + m_ptSlide.y + size.cy);
        break;
    case CZUVILightBoxOptions::AlignBottom:
        rect.left -= b;
        rect.right += b;
        rect.bottom += b;
        rect.top = std::max<LONG>(r.top, r.bottom + m_ptSlide.y - size.cy);
        break;
    default:
        // Centred and cut to the room: a width of 300 in a room of 800 gives 250 to 550, while a
        // width of 1000 gives 0 to 800. The slide is applied after the cut, so it moves the whole
        // box without changing its size.
        rect.left = std::max<LONG>(r.left, (r.left + r.right) / 2 - size.cx / 2);
        rect.right = std::min<LONG>(r.right, rect.left + size.cx);
        rect.top = std::max<LONG>(r.top, (r.top + r.bottom) / 2 - size.cy / 2);
        rect.bottom = std::min<LONG>(r.bottom, rect.top + size.cy);
        rect.OffsetRect(m_ptSlide);
        break;
    }
    *pRect = rect;
}

void CZUVILightBoxDialog::UpdateLayout(BOOL bRedrawShadow)
{
    // Animation steps can arrive while either window is missing, and then there is nothing to
    // place.
    if (m_pShadow == nullptr || !::IsWindow(m_pShadow->GetSafeHwnd()) || !::IsWindow(GetSafeHwnd()))
        return;
    // The shadow follows its frame first, since its client area is the room measured next.
    m_pShadow->RepositionShadow();
    CRect room;
    m_pShadow->GetClientRect(room);
    const CSize size = m_sizeAnimated.cx >= 0 ? m_sizeAnimated : m_sizeNatural;
    CRect rect;
    GetDialogRect(rect, room, size);
    // The shadow wants its own client coordinates, so it gets the rectangle before the conversion
    // to screen coordinates that SetWindowPos needs.
    m_pShadow->SetDialogRect(rect);
    m_pShadow->ClientToScreen(rect);
    m_sizeVisible = rect.Size();

    if (!IsAnimationDone())
        m_pShadow->RedrawWindow();
    else
    {
        // Scroll bars are left alone during an animation and compare the wanted size with the size
        // that the room really allowed.
        if ((GetStyle() & WS_HSCROLL) != 0)
            UpdateScrollBar(SB_HORZ, m_sizeNatural.cx, m_sizeVisible.cx);
        if ((GetStyle() & WS_VSCROLL) != 0)
            UpdateScrollBar(SB_VERT, m_sizeNatural.cy, m_sizeVisible.cy);
    }
    if (IsAnimationDone() || m_options.alignment == CZUVILightBoxOptions::AlignCenter)
        UpdateCloseButtonRect();
    CRect before;
    GetClientRect(before);
    SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    CRect after;
    GetClientRect(after);
    // The frame is repainted along with the client area just when the client width changed;
    // otherwise the caption and border are left as they are.
    RedrawWindow(nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | (before.Width() != after.Width() ? RDW_FRAME : 0));
    if (bRedrawShadow)
        m_pShadow->RedrawWindow();
}

void CZUVILightBoxDialog::UpdateScrollBar(int nBar, int nNatural, int nVisible)
{
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(nBar, &info);
    const int nOldPos = info.nPos;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (nNatural > nVisible)
    {
        info.nMin = 0;
        info.nMax = nNatural;
        info.nPage = UINT(nVisible);
        // If the visible part grew, the old position may lie too far down and the content has to
        // follow. With 500 natural, 300 visible and an old position of 250, the new one is 200 and
        // the content moves down by 50. If everything fits, the position drops to 0.
        info.nPos = std::clamp(nOldPos, 0, nNatural - nVisible);
    }
    else
        info.nMin = info.nMax = info.nPage = info.nPos = 0;
    SetScrollInfo(nBar, &info, TRUE);
    const int delta = nOldPos - info.nPos;
    if (delta != 0)
        ScrollWindow(nBar == SB_HORZ ? delta : 0, nBar == SB_VERT ? delta : 0);
}

// Keeps the button as a square at the caption's end, on the left for a right-to-left layout. A
// caption from 100 to 500 that is 19 high puts it at 481 to 500. The rectangle is in screen
// coordinates, so it goes stale when the window moves; empty means no button.
void CZUVILightBoxDialog::UpdateCloseButtonRect()
{
    m_rectClose.SetRectEmpty();
    if (!m_bHasCloseButton || !::IsWindow(GetSafeHwnd()))
        return;
    const CRect caption = CaptionRectOnScreen();
    const int side = caption.Height();
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        m_rectClose.SetRect(caption.left, caption.top, caption.left + side, caption.bottom);
    else
        m_rectClose.SetRect(caption.right - side, caption.top, caption.right, caption.bottom);
}

// Screen coordinates of the strip that OnNcCalcSize takes off the client area. Without a title it
// is empty, so no point hits it.
CRect CZUVILightBoxDialog::CaptionRectOnScreen() const
{
    if (m_strTitle.IsEmpty())
        return CRect();
    CRect window;
    GetWindowRect(window);
    return CRect(window.left, window.top, window.right, window.top + m_nCaptionHeight);
}

BOOL CZUVILightBoxDialog::IsOnCloseButton(CPoint ptScreen) const
{
    return !m_rectClose.IsRectEmpty() && m_rectClose.PtInRect(ptScreen);
}

// --- animation and closing --------------------------------------------------------------------------

void CZUVILightBoxDialog::OnAnimationValueChanged(double, double newValue)
{
    if (m_pShadow != nullptr)
    {
        // The shadow gets ahead of the box: it is at full strength after two thirds of the way.
        // With an opacity of 120, a value of 0.5 gives 90. The result is kept at 1 or more.
        const double alpha = std::min(double(m_options.shadowOpacity), 1.5 * newValue * m_options.shadowOpacity);
        m_pShadow->SetOpacity(BYTE(std::max(1.0, alpha)));
    }
    if (m_nAnimation == CZUVILightBoxOptions::AnimationGrow)
        m_sizeAnimated = CSize(int(m_sizeNatural.cx * newValue + .5), int(m_sizeNatural.cy * newValue + .5));
    else if (m_nAnimation == CZUVILightBoxOptions::AnimationSlide)
    {
        // The offset shrinks as the value rises: 0.25 leaves 30 of the 40 pixels at 96 DPI. When
        // closing, the value runs from 1 to 0 and the same formulas play backwards.
        const int distance = int(ZUVIGlobalUtils.ScaleForDpi(40) * (1 - newValue));
        switch (m_options.alignment)
        {
        case CZUVILightBoxOptions::AlignLeft:
            m_ptSlide = CPoint(-distance, 0);
            break;
        case CZUVILightBoxOptions::AlignTop:
            m_ptSlide = CPoint(0, -distance);
            break;
        case CZUVILightBoxOptions::AlignBottom:
            m_ptSlide = CPoint(0, distance);
            break;
        // Centred boxes share this case with right-docked ones and come in from the right.
        default:
            m_ptSlide = CPoint(distance, 0);
            break;
        }
    }
    UpdateLayout(FALSE);
}

void CZUVILightBoxDialog::OnAnimationFinished()
{
    // A negative size and no offset send later layouts back to the natural size. After a closing
    // animation the method stops here, because another layout would bring the box back at full
    // size.
    m_sizeAnimated = CSize(-1, -1);
    m_ptSlide = CPoint(0, 0);
    if (!m_bOpening)
        return;
    m_bOpening = FALSE;
    UpdateLayout(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVILightBoxDialog::AnimateClose()
{
    // Returning without an animation is normal: the caller then closes at once.
    if (!IsAnimationDone() || !IsAnimationManagerAvailable() || m_options.closeDuration <= 0 ||
        m_options.closeAnimation == CZUVILightBoxOptions::AnimationNone)
        return;
    m_nAnimation = ResolveAnimation(m_options.closeAnimation);
    if (m_nAnimation == CZUVILightBoxOptions::AnimationGrow)
        m_sizeAnimated = m_sizeNatural;
    // Cleared so that OnAnimationFinished does not lay the box out again at the end.
    m_bOpening = FALSE;
    if (!StartAnimation(1.0, 0.0, m_options.closeDuration, m_options.closeCurve))
        return;
    // The duration is in seconds: 0.3 becomes 300 milliseconds plus the grace time. The call
    // blocks while messages are handled, and this object may be deleted when it returns.
    RunCloseLoop(DWORD(m_options.closeDuration * 1000) + kCloseLoopGraceMs);
}

void CZUVILightBoxDialog::RunCloseLoop(DWORD dwDeadlineMs)
{
    // The loop ends with the animation, with the window, or at the deadline: an animation that
    // never reports its end must not hold the program.
    const HWND hWnd = GetSafeHwnd();
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is
    // 32 milliseconds.
    const DWORD start = ::GetTickCount();
    // The window is tested first, through a local handle, because the object behind
    // IsAnimationDone may have gone with it.
    while (::IsWindow(hWnd) && !IsAnimationDone() && ::GetTickCount() - start < dwDeadlineMs)
    {
        MSG msg;
        // With an empty queue the loop waits at most 10 milliseconds, so the deadline is checked
        // even if no message arrives.
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        // The quit message was taken off the queue here, so it is posted again for the outer loop
        // to end on.
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(int(msg.wParam));
            break;
        }
        // Messages take the normal filter route, which lets PreTranslateMessage below swallow
        // mouse and keyboard input meant for the box while it closes.
        CWinThread* pThread = AfxGetThread();
        if (!(pThread != nullptr ? pThread->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(nullptr, &msg)))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    // A modeless light box whose window went meanwhile has deleted itself.
    if (::IsWindow(hWnd) && !IsAnimationDone())
        StopAnimation(TRUE);
}

// TRUE tells OnOK and OnCancel to go on closing. FALSE means an animation is already running, so a
// second click is ignored, or the window went during the loop and no member may be used any more.
BOOL CZUVILightBoxDialog::AnimateClosing()
{
    if (!IsAnimationDone())
        return FALSE;
    const HWND hWnd = GetSafeHwnd();
    AnimateClose();
    if (!::IsWindow(hWnd))
        return FALSE;  // closed meanwhile; a modeless light box is gone with its window
    m_bClosed = TRUE;
    return TRUE;
}

void CZUVILightBoxDialog::OnOK()
{
    if (!AnimateClosing())
        return;
    CZUVIDialog::OnOK();
}

void CZUVILightBoxDialog::OnCancel()
{
    if (!AnimateClosing())
        return;
    // Ending the modal loop leaves the window for DoModal to destroy. The other branch deletes the
    // object along with its window, so nothing may follow it.
    if (m_bModal)
        CZUVIDialog::OnCancel();
    else
        DestroyWindow();
}

// --- window life ------------------------------------------------------------------------------------

BOOL CZUVILightBoxDialog::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    lpCreateStruct->style |= kSyncActiveStyle;
    if (!CZUVIDialog::OnNcCreate(lpCreateStruct))
        return FALSE;
    // Open has already stored the shadow, so the frame is known even this early in creation.
    CWnd* pFrame = m_pShadow != nullptr ? m_pShadow->GetFrame() : nullptr;
    const HWND hTop = pFrame != nullptr ? ::GetAncestor(pFrame->GetSafeHwnd(), GA_ROOT) : nullptr;
    // The box starts with the active look if the frame's top window is in the foreground, or if
    // that window's last active popup answers that it keeps its own look in step.
    BOOL bActive = hTop != nullptr && ::GetForegroundWindow() == hTop;
    if (!bActive && hTop != nullptr)
    {
        const HWND hPopup = ::GetLastActivePopup(hTop);
        bActive = hPopup != nullptr && ::SendMessageW(hPopup, WM_FLOATSTATUS, kFloatSyncActive, 0) != 0;
    }
    SendMessage(WM_FLOATSTATUS, bActive ? kFloatActivate : kFloatDeactivate);
    return TRUE;
}

BOOL CZUVILightBoxDialog::OnNcActivate(BOOL)
{
    // The base class is not called, so the system does not paint its own title bar. With the flag
    // set, the FALSE answer keeps Windows from going on with a deactivation.
    return (m_nFlags & kKeepMiniActiveFlag) == 0;
}

void CZUVILightBoxDialog::ReleaseShadow()
{
    // The frame is read first, as it cannot be asked for once the shadow is destroyed. Clearing
    // the pointer below makes a repeated call harmless, such as the one from the destructor.
    CWnd* pFrame = m_pShadow != nullptr ? m_pShadow->GetFrame() : nullptr;
    if (m_pShadow != nullptr && ::IsWindow(m_pShadow->GetSafeHwnd()))
        m_pShadow->DestroyWindow();
    m_pShadow = nullptr;
    // Gone without giving the frame back (the shadow skipped it): the frame must not keep it.
    if (pFrame != nullptr)
        ClearFrameLightBox(pFrame, this);
}

void CZUVILightBoxDialog::OnNcDestroy()
{
    ReleaseShadow();
    // A modal loop waiting for input learns at once that its window went.
    if (m_bModal)
        ::PostMessageW(nullptr, WM_NULL, 0, 0);
    // Has to come last: the base class leads to PostNcDestroy, which deletes a modeless object.
    CZUVIDialog::OnNcDestroy();
}

void CZUVILightBoxDialog::PostNcDestroy()
{
    CZUVIDialog::PostNcDestroy();
    if (!m_bModal)
        delete this;
}

// --- non-client area --------------------------------------------------------------------------------

void CZUVILightBoxDialog::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CZUVIDialog::OnNcCalcSize(bCalcValidRects, lpncsp);
    // Depending on bCalcValidRects the system passes a full structure or a single rectangle, so
    // only the first one may be touched.
    RECT& rect = lpncsp->rgrc[0];
    // Takes the caption strip off the client area, then one pixel on the sides where DrawBorder
    // paints. A centred window of 300 by 200 with a caption of 19 and no other frame keeps a
    // client area of 298 by 179.
    rect.top += m_strTitle.IsEmpty() ? 0 : m_nCaptionHeight;
    if (m_options.borderColor == COLORREF(-1))
        return;
    switch (m_options.alignment)
    {
    case CZUVILightBoxOptions::AlignLeft:
        rect.right -= 1;
        break;
    case CZUVILightBoxOptions::AlignRight:
        rect.left += 1;
        break;
    case CZUVILightBoxOptions::AlignTop:
        rect.bottom -= 1;
        break;
    case CZUVILightBoxOptions::AlignBottom:
        rect.top += 1;
        break;
    default:
        ::InflateRect(&rect, -1, -1);
        break;
    }
}

LRESULT CZUVILightBoxDialog::OnNcHitTest(CPoint point)
{
    // Tested before the caption, since the button lies inside the caption strip.
    if (IsOnCloseButton(point))
        return kLightBoxCloseHit;
    // Counting the strip as client area means a press there reaches OnLButtonDown and does not
    // start a window drag; the caption code is turned into HTNOWHERE below for the same effect.
    if (CaptionRectOnScreen().PtInRect(point))
        return HTCLIENT;
    const LRESULT nHit = CZUVIDialog::OnNcHitTest(point);
    return nHit == HTCAPTION ? HTNOWHERE : nHit;
}

void CZUVILightBoxDialog::DrawBorder(CDC& dc, const CRect& rectWindow)
{
    COLORREF color = m_options.borderColor;
    // This value asks for the theme's colour, while COLORREF(-1) means no border and is filtered
    // out by the caller.
    if (color == 0xFF000000)
    {
        if (ZUVIGlobalData.IsHighContrastMode())
            color = ZUVIGlobalData.buttonTextColor;
        else
            color = IsVisualManagerStyle() ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.buttonShadowColor;
    }
    CRect side = rectWindow;
    switch (m_options.alignment)
    {
    case CZUVILightBoxOptions::AlignLeft:
        // A docked box has one line, on the side facing into the room. On a window 300 wide docked
        // left, it covers the pixels from 299 to 300.
        side.left = side.right - 1;
        break;
    case CZUVILightBoxOptions::AlignRight:
        side.right = side.left + 1;
        break;
    case CZUVILightBoxOptions::AlignTop:
        side.top = side.bottom - 1;
        break;
    case CZUVILightBoxOptions::AlignBottom:
        side.bottom = side.top + 1;
        break;
    default:
    {
        CBrush brush(color);
        dc.FrameRect(rectWindow, &brush);
        return;
    }
    }
    dc.FillSolidRect(side, color);
}

void CZUVILightBoxDialog::OnNcPaint()
{
    CZUVIDialog::OnNcPaint();
    CWindowDC dc(this);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // A window DC has its origin at the window's corner, so the rectangle is shifted to start at
    // 0,0.
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    if (m_options.borderColor != COLORREF(-1))
        DrawBorder(dc, rectWindow);
    if (m_strTitle.IsEmpty())
        return;
    CRect caption(rectWindow.left, rectWindow.top, rectWindow.right, rectWindow.top + m_nCaptionHeight);
    // Leaves the left, top and right lines of the centred box's border uncovered by the caption
    // fill.
    if (m_options.borderColor != COLORREF(-1) && m_options.alignment == CZUVILightBoxOptions::AlignCenter)
        caption.DeflateRect(1, 1, 1, 0);
    if (!IsVisualManagerStyle() || !CZUVIVisualManager::GetCurrentManager()->OnFillDialog(&dc, this, caption))
        dc.FillRect(caption, &ZUVIGlobalData.buttonFaceBrush);
    COLORREF clrText = m_options.captionTextColor;
    if (clrText == 0xFF000000)
        clrText = IsVisualManagerStyle() ? CZUVIVisualManager::GetCurrentManager()->GetBackstagePageTextColor()
                                         : ZUVIGlobalData.buttonTextColor;
    CFont* pFont = m_options.captionStyle == 4 ? &ZUVIGlobalData.largeFont : &ZUVIGlobalData.regularFont;
    CRect rectClose = m_rectClose;
    if (!rectClose.IsRectEmpty())
    {
        CRect window;
        GetWindowRect(window);
        // The stored rectangle is in screen coordinates: with the window at 100, a button at 481
        // to 500 is drawn at 381 to 400.
        rectClose.OffsetRect(-window.TopLeft());
    }
    OnDrawCaption(&dc, caption, rectClose, pFont, clrText);
}

void CZUVILightBoxDialog::OnDrawCaption(CDC* pDC, CRect rectCaption, CRect rectClose, CFont* pFont, COLORREF clrText)
{
    CRect rectText = rectCaption;
    // Without a button the width is 0 and the text gets the whole strip. Longer titles end in an
    // ellipsis, and an ampersand is shown as it stands.
    rectText.right -= rectClose.Width();
    rectText.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(8), 0);
    {
        CZUVIFontSelector font(*pDC, pFont, clrText, TRUE);
        pDC->DrawText(m_strTitle, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if (!rectClose.IsRectEmpty())
        OnDrawCloseButton(pDC, rectClose, m_bCloseHot, m_bClosePressed);
}

void CZUVILightBoxDialog::OnDrawCloseButton(CDC* pDC, CRect rect, BOOL bHot, BOOL bPressed)
{
    const BOOL bAnimating = !IsAnimationDone();
    if (IsVisualManagerStyle())
    {
        CZUVIVisualManager::GetCurrentManager()->OnDrawLightBoxCloseButton(pDC, this, rect, bHot && !bAnimating,
                                                                           bPressed && !bAnimating);
        return;
    }
    // Without the theme the plain look is used whatever theme is current.
    CZUVIVisualManager plain(TRUE);
    plain.CZUVIVisualManager::OnDrawLightBoxCloseButton(pDC, this, rect, bHot && !bAnimating, bPressed && !bAnimating);
}

// --- close button and focus -------------------------------------------------------------------------

void CZUVILightBoxDialog::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    CZUVIDialog::OnNcMouseMove(nHitTest, point);
    if (!IsAnimationDone() || m_bCloseTracking || m_bCloseHot || !IsOnCloseButton(point))
        return;
    m_bCloseHot = TRUE;
    // With the capture set, further moves arrive as client messages, so OnMouseMove notices when
    // the pointer leaves the button.
    SetCapture();
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVILightBoxDialog::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (!IsAnimationDone())
        return;
    if (!IsOnCloseButton(point))
    {
        CZUVIDialog::OnNcLButtonDown(nHitTest, point);
        return;
    }
    PressCloseButton();
}

// Starts a press. Tracking stays set while the mouse button is down; the pressed flag says whether
// the pointer is over the button at that moment. The box closes on release, in OnLButtonUp.
void CZUVILightBoxDialog::PressCloseButton()
{
    SetFocus();
    m_bClosePressed = TRUE;
    m_bCloseTracking = TRUE;
    SetCapture();
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVILightBoxDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIDialog::OnMouseMove(nFlags, point);
    if (!IsAnimationDone() || (!m_bCloseTracking && !m_bCloseHot))
        return;
    ClientToScreen(&point);
    const BOOL bOn = IsOnCloseButton(point);
    // While the mouse button is held, sliding off lifts the close button and sliding back presses
    // it again; the capture is kept until release.
    if (m_bCloseTracking)
    {
        if (bOn != m_bClosePressed)
        {
            m_bClosePressed = bOn;
            RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        }
        return;
    }
    if (!bOn)
    {
        m_bCloseHot = FALSE;
        ::ReleaseCapture();
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void CZUVILightBoxDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    // While the hot close button holds the capture, its press arrives as a client message.
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (IsAnimationDone() && m_bCloseHot && IsOnCloseButton(ptScreen))
    {
        PressCloseButton();
        return;
    }
    // A click on the bare surface brings the focus into the box, unless one of its controls
    // already has it.
    const HWND hFocus = ::GetFocus();
    if (hFocus != GetSafeHwnd() && !::IsChild(GetSafeHwnd(), hFocus))
        SetFocus();
    CZUVIDialog::OnLButtonDown(nFlags, point);
}

void CZUVILightBoxDialog::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZUVIDialog::OnLButtonUp(nFlags, point);
    if (!m_bCloseTracking || !IsAnimationDone())
        return;
    ClientToScreen(&point);
    // State and capture are cleared before OnCancel, which may delete the object; nothing after
    // that call may use a member.
    m_bCloseTracking = m_bClosePressed = m_bCloseHot = FALSE;
    ::ReleaseCapture();
    if (IsOnCloseButton(point))
        OnCancel();
    else
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVILightBoxDialog::OnCancelMode()
{
    CZUVIDialog::OnCancelMode();
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    m_bCloseTracking = m_bClosePressed = m_bCloseHot = FALSE;
}

LRESULT CZUVILightBoxDialog::OnSetText(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CZUVIDialog::OnSetText(wParam, lParam);
    // The text replaces the title just where a caption already exists, since no strip was reserved
    // for a box opened without one.
    if (m_options.captionStyle != 0 && !m_strTitle.IsEmpty())
    {
        GetWindowText(m_strTitle);
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return result;
}

void CZUVILightBoxDialog::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialog::OnSize(nType, cx, cy);
    // Records the first non-zero size. Later sizes come from layouts that may cut or animate the
    // box and must not change what it wants.
    if (m_sizeNatural == CSize(0, 0))
        m_sizeNatural = CSize(cx, cy);
}

// --- scrolling --------------------------------------------------------------------------------------

void CZUVILightBoxDialog::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A non-null pointer means a scroll bar control inside the dialog, not the window's own bar.
    if (pScrollBar != nullptr)
    {
        CZUVIDialog::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // OnScroll takes both directions in one number: horizontal in the low byte, vertical in the
    // high byte, with 0xFF for no movement. A line to the right becomes 0xFF01, giving a dx of 10
    // pixels at 96 DPI and a dy of 0.
    OnScroll(MAKEWORD(nSBCode, 0xFF), int(nPos));
}

void CZUVILightBoxDialog::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr)
    {
        CZUVIDialog::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    OnScroll(MAKEWORD(0xFF, nSBCode), int(nPos));
}

// With bDoScroll FALSE nothing moves, and the result just tells whether there is room to scroll
// that way.
BOOL CZUVILightBoxDialog::OnScroll(UINT nScrollCode, int nPos, BOOL bDoScroll)
{
    const int line = ZUVIGlobalUtils.ScaleForDpi(10);
    const auto delta = [&](UINT code, int nBar, int page) -> int
    {
        const int current = GetScrollPos(nBar);
        switch (code)
        {
        case SB_LINEUP:
            return -line;
        case SB_LINEDOWN:
            return line;
        case SB_PAGEUP:
            return -page;
        case SB_PAGEDOWN:
            return page;
        case SB_THUMBTRACK:
            return nPos - current;
        case SB_TOP:
            return -current;
        case SB_BOTTOM:
            // Far more than the content, so ScrollBy cuts it to the limit; half of INT_MAX leaves
            // room to add the current position without overflow.
            return INT_MAX / 2;
        // Covers 0xFF and the codes that end a scroll, where the content has already followed the
        // thumb.
        default:
            return 0;
        }
    };
    const int dx = delta(LOBYTE(nScrollCode), SB_HORZ, m_sizeVisible.cx);
    const UINT vertical = HIBYTE(nScrollCode);
    const int dy = vertical > SB_BOTTOM ? 0 : delta(vertical, SB_VERT, m_sizeVisible.cy);
    const BOOL bScrolled = ScrollBy(dx, dy, bDoScroll);
    if (bScrolled && bDoScroll)
        UpdateWindow();
    return bScrolled;
}

BOOL CZUVILightBoxDialog::ScrollBy(int dx, int dy, BOOL bDoScroll)
{
    // A direction without a scroll bar does not move.
    if ((GetStyle() & WS_HSCROLL) == 0)
        dx = 0;
    if ((GetStyle() & WS_VSCROLL) == 0)
        dy = 0;
    const int x = GetScrollPos(SB_HORZ);
    const int y = GetScrollPos(SB_VERT);
    // The inner maximum keeps the clamp's upper bound from falling below 0. At position 190 with a
    // limit of 200, a dx of 30 ends at 200, and the content moves left by 10.
    const int newX = dx != 0 ? std::clamp(x + dx, 0, std::max(0, GetScrollLimit(SB_HORZ))) : x;
    const int newY = dy != 0 ? std::clamp(y + dy, 0, std::max(0, GetScrollLimit(SB_VERT))) : y;
    if (newX == x && newY == y)
        return FALSE;
    if (!bDoScroll)
        return TRUE;
    ScrollWindow(x - newX, y - newY);
    if (newX != x)
        SetScrollPos(SB_HORZ, newX);
    if (newY != y)
        SetScrollPos(SB_VERT, newY);
    return TRUE;
}

BOOL CZUVILightBoxDialog::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // TRUE swallows the wheel while a menu is open or an animation runs.
    if (CZUVIPopupMenu::GetCurrentMenu() != nullptr || !IsAnimationDone())
        return TRUE;
    // The wheel scrolls vertically if that bar exists, and sideways otherwise.
    const int nBar = (GetStyle() & WS_VSCROLL) != 0 ? SB_VERT : SB_HORZ;
    if ((nFlags & (MK_SHIFT | MK_CONTROL)) != 0 || (GetStyle() & (WS_VSCROLL | WS_HSCROLL)) == 0)
        return CZUVIDialog::OnMouseWheel(nFlags, zDelta, pt);
    // The preset of 3 lines stands if the system setting cannot be read.
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int step = ZUVIGlobalUtils.ScaleForDpi(10) * std::max(1, int(lines));
    // The sign of zDelta alone sets the direction; with 3 lines a message moves the content 30
    // pixels at 96 DPI.
    const int dy = zDelta < 0 ? step : -step;
    return ScrollBy(nBar == SB_HORZ ? dy : 0, nBar == SB_VERT ? dy : 0);
}

LRESULT CZUVILightBoxDialog::OnScrollOnChangeFocus(WPARAM, LPARAM)
{
    const CSize delta = m_Impl.GetScrollToFocusDelta();
    if (delta != CSize(0, 0))
        ScrollBy(delta.cx, delta.cy);
    return 0;
}

BOOL CZUVILightBoxDialog::PreTranslateMessage(MSG* pMsg)
{
    // Non-client mouse messages have numbers outside both ranges, which is why the close button's
    // handlers test the animation themselves.
    const BOOL bMouse = pMsg->message >= WM_MOUSEMOVE && pMsg->message < 0x20F;
    const BOOL bKey = pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_UNICHAR;
    if (!IsAnimationDone() && (bMouse || bKey))
        return TRUE;
    if (m_bScrollToFocusOnTab && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB)
    {
        // The focus is noted before the Tab key moves it in the base class call below. The message
        // is posted rather than sent, so the scrolling happens after the focus has changed.
        m_Impl.SetLastFocusedChild(::GetFocus());
        PostMessage(RUVO_SCROLLONCHANGEFOCUS);
    }
    return CZUVIDialog::PreTranslateMessage(pMsg);
}

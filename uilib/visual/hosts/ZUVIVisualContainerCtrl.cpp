/*
 * Forwards the calls of a host window to one visual container, which does the drawing, hit testing
 * and scrolling. The container comes from GetVisualContainer, which makes it on the first request,
 * so the methods go through that call and check for null. Calls with a client point usually go
 * through ContainerAt and are dropped outside the container's rectangle; moves and releases skip
 * that test while the window holds the capture. Calls about the scroll bars skip it too, because
 * the bars lie in the window's frame. The destructor cuts the container's link to the window
 * before letting it go.
 */
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

IMPLEMENT_DYNCREATE(CZUVIVisualContainerCtrl, CZUVIBaseVisualCtrl)

BEGIN_MESSAGE_MAP(CZUVIVisualContainerCtrl, CZUVIBaseVisualCtrl)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIVisualContainerCtrl::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace containerctrl
{
// The notification code a hosted child window sends to have the container hear of it.
constexpr int kChildNotifyCode = -101;
}  // namespace containerctrl
using namespace containerctrl;

// Looks at the field rather than calling GetVisualContainer, so a container that nobody asked for
// is not made just to be released.
CZUVIVisualContainerCtrl::~CZUVIVisualContainerCtrl()
{
    // Accessibility clients may still hold the container: the release deletes it once they let go,
    // and until then neither it nor its objects may reach this window.
    if (m_pContainer != nullptr)
    {
        // Must precede the release, which may delete the container at once.
        m_pContainer->SetOwner(nullptr, FALSE);
        m_pContainer->ExternalRelease();
    }
    m_pContainer = nullptr;
}

// Makes the container on the first call and returns the same one afterwards. The other methods get
// it here, so whichever runs first creates it.
CZUVIVisualContainer* CZUVIVisualContainerCtrl::GetVisualContainer()
{
    if (m_pContainer != nullptr)
        return m_pContainer;
    if (m_pContainerClass == nullptr)
    {
        m_pContainer = new CZUVIVisualContainer();
        return m_pContainer;
    }
    // A class of another kind leaves the field null, so each later call ends here again with null;
    // the callers' null checks cover this case.
    if (!m_pContainerClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIVisualContainer)))
        return nullptr;
    m_pContainer = CREATE_OBJECT_OF_KIND(CZUVIVisualContainer, m_pContainerClass);
    return m_pContainer;
}

// The hit test for calls that carry a client point. Null means either that there is no container
// or that the point is outside it, and callers treat both as not handled.
CZUVIVisualContainer* CZUVIVisualContainerCtrl::ContainerAt(const CZUVIPoint& pt)
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    return pContainer != nullptr && pContainer->GetRect().PtInRect(pt) ? pContainer : nullptr;
}

CZUVIBaseAccessibleObject* CZUVIVisualContainerCtrl::GetVisualObject()
{
    return GetVisualContainer();
}

void CZUVIVisualContainerCtrl::AttachVisual()
{
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
    {
        // Gives the container its way to this window; the destructor takes it back with a null
        // owner.
        pContainer->SetOwner(this, FALSE);
        pContainer->SetHostedByCtrl(TRUE);
    }
}

void CZUVIVisualContainerCtrl::OnAfterCreate()
{
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnAfterCreate();
}

// Windows that objects keep end through the container while this window still has them.
void CZUVIVisualContainerCtrl::OnBeforeDestroy()
{
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnBeforeDestroy();
}

void CZUVIVisualContainerCtrl::EnableVisual(BOOL bEnable)
{
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->EnableObjects(bEnable);
}

void CZUVIVisualContainerCtrl::GetVisualRect(CZUVIRect& rect)
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    // Without a container the caller gets a default rectangle instead of keeping its old value.
    rect = pContainer != nullptr ? pContainer->GetRect() : CZUVIRect();
}

void CZUVIVisualContainerCtrl::SetVisualRect(const CZUVIRect& rect, BOOL bRedraw)
{
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->SetRect(rect, TRUE, bRedraw);
}

BOOL CZUVIVisualContainerCtrl::IsVisualDirty()
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    // While the container is painting its changed areas it counts as clean here, whatever state
    // its objects are in.
    return pContainer != nullptr && !pContainer->IsPaintingChangedAreas() && pContainer->IsAnyObjectDirty();
}

void CZUVIVisualContainerCtrl::SetVisualDirty(BOOL bDirty)
{
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->SetDirtyAll(bDirty);
}

void CZUVIVisualContainerCtrl::OnDrawVisual(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip)
{
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnDraw(pGM, rectClip);
}

BOOL CZUVIVisualContainerCtrl::OnMouseDown(int button, const CZUVIPoint& pt)
{
    // FALSE for a press outside the rectangle makes RouteMouseDown skip the capture and let the
    // message be dispatched.
    CZUVIVisualContainer* pContainer = ContainerAt(pt);
    return pContainer != nullptr && pContainer->OnMouseDown(button, pt);
}

void CZUVIVisualContainerCtrl::OnMouseUp(int button, const CZUVIPoint& pt)
{
    // A drag may end outside. With a container from 0 to 200 and a press at 150, a release at 260
    // is still delivered while captured, so the pressed object can finish; without the capture it
    // is dropped.
    CZUVIVisualContainer* pContainer = m_bCaptured ? GetVisualContainer() : ContainerAt(pt);
    if (pContainer != nullptr)
        pContainer->OnMouseUp(button, pt);
}

BOOL CZUVIVisualContainerCtrl::OnMouseDblClick(int button, const CZUVIPoint& pt)
{
    CZUVIVisualContainer* pContainer = ContainerAt(pt);
    return pContainer != nullptr && pContainer->OnMouseDblClick(button, pt);
}

void CZUVIVisualContainerCtrl::OnMouseMove(const CZUVIPoint& pt)
{
    // Same rule as for the release: during a captured drag the container follows the mouse beyond
    // its rectangle.
    CZUVIVisualContainer* pContainer = m_bCaptured ? GetVisualContainer() : ContainerAt(pt);
    if (pContainer != nullptr)
        pContainer->OnMouseMove(pt);
}

void CZUVIVisualContainerCtrl::OnNcMouseMove(const CZUVIPoint& ptScreen)
{
    // The point is in screen coordinates and lies over the frame, so the client rectangle test of
    // ContainerAt would not apply.
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnScrollBarsHover(ptScreen);
}

void CZUVIVisualContainerCtrl::OnMouseLeave()
{
    // Leaving has no point to test, so the container is told in any case and can drop its hover
    // state.
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnMouseLeave();
}

BOOL CZUVIVisualContainerCtrl::OnMouseWheel(const CZUVIPoint& pt, short delta)
{
    CZUVIVisualContainer* pContainer = ContainerAt(pt);
    return pContainer != nullptr && pContainer->OnMouseWheel(pt, delta);
}

void CZUVIVisualContainerCtrl::OnCancelMode()
{
    // Reached from the host's WM_CANCELMODE handling when a press was under way.
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnCancelMode();
}

BOOL CZUVIVisualContainerCtrl::OnSetCursor(const CZUVIPoint& pt)
{
    CZUVIVisualContainer* pContainer = ContainerAt(pt);
    return pContainer != nullptr && pContainer->OnSetCursor(pt);
}

UINT CZUVIVisualContainerCtrl::GetScrollRepeatTimerID()
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    // The host compares this id with that of each WM_TIMER it gets; 0 is the answer without a
    // container.
    return pContainer != nullptr ? pContainer->GetScrollRepeatTimerID() : 0;
}

void CZUVIVisualContainerCtrl::GetScrollRepeatRect(CZUVIRect& rect)
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    // The host repeats the scroll only while the cursor is inside this rectangle, which may be
    // window-relative for bars in the frame.
    rect = pContainer != nullptr ? pContainer->GetScrollRepeatRect() : CZUVIRect();
}

void CZUVIVisualContainerCtrl::OnScrollRepeat(UINT id, const CZUVIPoint& pt)
{
    // The container is passed 0 instead of the id, which the host has already matched against the
    // container's own timer.
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnScrollButtonRepeat(0, pt);
}

BOOL CZUVIVisualContainerCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    // Keys have no position, so they reach the container wherever the mouse is. FALSE lets the
    // host pass the key on.
    return pContainer != nullptr && pContainer->OnKeyDown(key, repeat, flags);
}

BOOL CZUVIVisualContainerCtrl::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    return pContainer != nullptr && pContainer->OnKeyUp(key, repeat, flags);
}

BOOL CZUVIVisualContainerCtrl::WantsReturnKey()
{
    // Asked before Return is taken away from normal dispatch; FALSE leaves the key to the dialog.
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    return pContainer != nullptr && pContainer->WantsReturnKey();
}

BOOL CZUVIVisualContainerCtrl::OnGestureZoom(const CZUVIPoint& center, double factor)
{
    CZUVIVisualContainer* pContainer = ContainerAt(center);
    return pContainer != nullptr && pContainer->OnGestureZoom(center, factor);
}

BOOL CZUVIVisualContainerCtrl::OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan)
{
    // The start of the pan decides, so a pan that begins inside stays with the container after
    // moving out. If it begins outside, overPan is left untouched.
    CZUVIVisualContainer* pContainer = ContainerAt(from);
    return pContainer != nullptr && pContainer->OnGesturePan(from, to, overPan);
}

BOOL CZUVIVisualContainerCtrl::OnGestureRotate(const CZUVIPoint& center, double angle)
{
    CZUVIVisualContainer* pContainer = ContainerAt(center);
    return pContainer != nullptr && pContainer->OnGestureRotate(center, angle);
}

BOOL CZUVIVisualContainerCtrl::OnGestureTwoFingerTap(const CZUVIPoint& pt)
{
    CZUVIVisualContainer* pContainer = ContainerAt(pt);
    return pContainer != nullptr && pContainer->OnGestureTwoFingerTap(pt);
}

BOOL CZUVIVisualContainerCtrl::OnGesturePressAndTap(const CZUVIPoint& pt, long delta)
{
    CZUVIVisualContainer* pContainer = ContainerAt(pt);
    return pContainer != nullptr && pContainer->OnGesturePressAndTap(pt, delta);
}

BOOL CZUVIVisualContainerCtrl::OnGetGestureConfig(CZUVIGestureConfig& config)
{
    // No point is tested here, so the container's configuration is the answer for the whole
    // window.
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    return pContainer != nullptr && pContainer->OnGetGestureConfig(config);
}

BOOL CZUVIVisualContainerCtrl::OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description)
{
    // Outside the container both strings stay as the caller passed them. UpdateToolTip passes
    // empty ones and so sees that the tip has ended.
    CZUVIVisualContainer* pContainer = ContainerAt(pt);
    return pContainer != nullptr && pContainer->OnGetToolTip(pt, text, description);
}

COLORREF CZUVIVisualContainerCtrl::GetColorAtPoint(const CZUVIPoint& pt, int kind)
{
    CZUVIVisualContainer* pContainer = ContainerAt(pt);
    // COLORREF(-1) tells the caller that there is no colour at this point.
    return pContainer != nullptr ? pContainer->GetColorAtPoint(pt, kind) : COLORREF(-1);
}

void CZUVIVisualContainerCtrl::GetNonClientMargins(CZUVIRect& margins)
{
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
    {
        // With the scroll bars off, or without a container, the caller's margins stand unchanged,
        // so no room is taken from the frame.
        if (pContainer->IsScrollBarsEnabled())
            margins = pContainer->GetNonClientMargins();
    }
}

void CZUVIVisualContainerCtrl::OnDrawNonClient(CZUVIGraphicsManager* pGM, const CZUVIRect& rectWindow)
{
    // Draws into the frame that GetNonClientMargins has reserved; the container's content is drawn
    // separately by OnDrawVisual.
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnDrawScrollBars(pGM, rectWindow);
}

BOOL CZUVIVisualContainerCtrl::OnNcMouseDown(int button, const CZUVIPoint& pt)
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    // Goes to the container without a rectangle test: the bars are outside the client area, and
    // the container finds the part that was hit.
    return pContainer != nullptr && pContainer->OnScrollBarsMouseDown(button, pt);
}

void CZUVIVisualContainerCtrl::OnNcMouseUp(int button, const CZUVIPoint& pt)
{
    // Neither button nor point is needed to end a press on the bars, so a release ends it wherever
    // it happens.
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnScrollBarsMouseUp();
}

BOOL CZUVIVisualContainerCtrl::CopyToClipboard()
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    // FALSE copies the visible part only; CopyContentToClipboard passes TRUE for the whole
    // content.
    return pContainer != nullptr && pContainer->CopyToClipboard(GetGraphicsManager(), FALSE);
}

BOOL CZUVIVisualContainerCtrl::ExportToImage(LPCTSTR lpszPath)
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    // FALSE limits the image to the visible part, as in CopyToClipboard.
    return pContainer != nullptr && pContainer->ExportToFile(lpszPath, GetGraphicsManager(), FALSE);
}

BOOL CZUVIVisualContainerCtrl::CopyContentToClipboard()
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    return pContainer != nullptr && pContainer->CopyToClipboard(GetGraphicsManager(), TRUE);
}

BOOL CZUVIVisualContainerCtrl::ExportContentToImage(LPCTSTR lpszPath)
{
    CZUVIVisualContainer* pContainer = GetVisualContainer();
    return pContainer != nullptr && pContainer->ExportToFile(lpszPath, GetGraphicsManager(), TRUE);
}

LRESULT CZUVIVisualContainerCtrl::OnChangeVisualManager(WPARAM, LPARAM)
{
    // Passes the registered message on so that the container can adapt its objects to the new
    // visual manager.
    if (CZUVIVisualContainer* pContainer = GetVisualContainer())
        pContainer->OnVisualManagerChanged();
    return 0;
}

// Takes one private notification code out of the stream and leaves the others to the base class.
BOOL CZUVIVisualContainerCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // The code field of NMHDR is unsigned, so it is cast before the comparison: 0xFFFFFF9B reads
    // as -101.
    if (pHeader != nullptr && int(pHeader->code) == kChildNotifyCode)
    {
        if (CZUVIVisualContainer* pContainer = GetVisualContainer())
            pContainer->OnChildNotify(pHeader, pHeader->idFrom);
        *pResult = 0;
        // Counts as handled even when there is no container to hear of it.
        return TRUE;
    }
    return CZUVIBaseVisualCtrl::OnNotify(wParam, lParam, pResult);
}

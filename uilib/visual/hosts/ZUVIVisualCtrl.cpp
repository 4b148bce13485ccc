/*
 * Hosts a single visual object directly in a window and forwards the window's drawing, input,
 * gesture and tooltip calls to it. SetVisual hands the object over: the host keeps it, ties it to
 * the window and releases it when it is replaced or the host is destroyed. Without an object the
 * forwarding methods do nothing or return a neutral value. Calls with a point go through VisualAt
 * and need a hit inside the object's rectangle; moves and releases use TrackingVisual, which drops
 * that condition while the mouse is captured.
 */
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include "uilib/visual/objects/ZUVIBaseVisualObject.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

IMPLEMENT_DYNCREATE(CZUVIVisualCtrl, CZUVIBaseVisualCtrl)

CZUVIVisualCtrl::~CZUVIVisualCtrl()
{
    // The object goes with its host unless an accessibility client still holds a reference.
    ReleaseVisual();
}

void CZUVIVisualCtrl::ReleaseVisual()
{
    // Accessibility clients may still hold the object: the release deletes it once they let go.
    if (m_pVisual != nullptr)
    {
        // The owner is cut first: the release may delete the object, and one that lives on must
        // not reach this window.
        m_pVisual->SetOwner(nullptr);
        m_pVisual->ExternalRelease();
    }
    m_pVisual = nullptr;
}

// Windows the object keeps end while this window still has them.
void CZUVIVisualCtrl::OnBeforeDestroy()
{
    if (m_pVisual != nullptr)
        m_pVisual->OnBeforeDestroy();
}

// Replaces the hosted object; null just removes the current one. The host releases the object
// later, so the caller must not delete it.
void CZUVIVisualCtrl::SetVisual(CZUVIBaseVisualObject* pVisual)
{
    // Setting the same object again must stop here, because the release below could delete the
    // very object about to be stored.
    if (pVisual == m_pVisual)
        return;
    ReleaseVisual();
    m_pVisual = pVisual;
    // Before the window exists the object is only stored; attaching, sizing and painting need a
    // window.
    if (GetSafeHwnd() == nullptr)
        return;
    AttachVisual();
    // An object without a size fills the client area; one that already has a rectangle keeps it.
    if (pVisual != nullptr && pVisual->GetRect().IsRectEmpty())
    {
        CRect client;
        GetClientRect(&client);
        pVisual->SetRect(CZUVIRect(client.left, client.top, client.right, client.bottom));
    }
    // Paints at once, also after null, so the old object's picture does not stay on the screen.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Null covers both a missing object and a point outside its rectangle, so callers need one check.
CZUVIBaseVisualObject* CZUVIVisualCtrl::VisualAt(const CZUVIPoint& pt) const
{
    return m_pVisual != nullptr && m_pVisual->GetRect().PtInRect(pt) ? m_pVisual : nullptr;
}

CZUVIBaseVisualObject* CZUVIVisualCtrl::TrackingVisual(const CZUVIPoint& pt) const
{
    // With the capture held the object gets the mouse wherever it is: for a rectangle ending at
    // 100, a move to 130 is still delivered. The result can be null even then.
    return m_bCaptured ? m_pVisual : VisualAt(pt);
}

CZUVIBaseAccessibleObject* CZUVIVisualCtrl::GetVisualObject()
{
    return m_pVisual;
}

void CZUVIVisualCtrl::AttachVisual()
{
    // The counterpart of the null owner set in ReleaseVisual.
    if (m_pVisual != nullptr)
        m_pVisual->SetOwner(this, FALSE);
}

void CZUVIVisualCtrl::EnableVisual(BOOL bEnable)
{
    if (m_pVisual != nullptr)
        m_pVisual->SetEnabled(bEnable);
}

void CZUVIVisualCtrl::GetVisualRect(CZUVIRect& rect)
{
    rect = m_pVisual != nullptr ? m_pVisual->GetRect() : CZUVIRect();
}

void CZUVIVisualCtrl::SetVisualRect(const CZUVIRect& rect, BOOL bRedraw)
{
    if (m_pVisual != nullptr)
        m_pVisual->SetRect(rect, bRedraw);
}

BOOL CZUVIVisualCtrl::IsVisualDirty()
{
    return m_pVisual != nullptr && m_pVisual->IsDirty();
}

void CZUVIVisualCtrl::SetVisualDirty(BOOL bDirty)
{
    if (m_pVisual != nullptr)
        m_pVisual->SetDirty(bDirty);
}

void CZUVIVisualCtrl::OnDrawVisual(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip)
{
    // Both drawing passes are asked for in one call, so the static and the dynamic parts are
    // painted together.
    if (m_pVisual != nullptr)
        m_pVisual->OnDraw(pGM, rectClip, VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC);
}

BOOL CZUVIVisualCtrl::CopyToClipboard()
{
    CZUVIGraphicsManager* pGM = GetGraphicsManager();
    // The object renders its bitmap through the graphics manager, so both must exist.
    if (m_pVisual == nullptr || pGM == nullptr)
        return FALSE;
    HBITMAP hBitmap = m_pVisual->GetBitmap(pGM);
    // The bitmap belongs to this method: it is deleted below whether or not the copy succeeded.
    const BOOL bCopied = CZUVIVisualContainer::CopyBitmapToClipboard(hBitmap);
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    return bCopied;
}

BOOL CZUVIVisualCtrl::ExportToImage(LPCTSTR lpszPath)
{
    CZUVIGraphicsManager* pGM = GetGraphicsManager();
    if (m_pVisual == nullptr || pGM == nullptr)
        return FALSE;
    HBITMAP hBitmap = m_pVisual->GetBitmap(pGM);
    // Same ownership as in CopyToClipboard: the bitmap is freed after saving, even when the file
    // could not be written.
    const BOOL bSaved = CZUVIVisualContainer::SaveBitmapToFile(hBitmap, lpszPath);
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    return bSaved;
}

BOOL CZUVIVisualCtrl::OnMouseDown(int button, const CZUVIPoint& pt)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(pt);
    // FALSE, from a miss or from the object itself, keeps the host from taking the capture.
    return pVisual != nullptr && pVisual->OnMouseDown(button, pt);
}

void CZUVIVisualCtrl::OnMouseUp(int button, const CZUVIPoint& pt)
{
    // A release after a drag reaches the object even outside its rectangle, so a pressed state can
    // end.
    if (CZUVIBaseVisualObject* pVisual = TrackingVisual(pt))
        pVisual->OnMouseUp(button, pt);
}

BOOL CZUVIVisualCtrl::OnMouseDblClick(int button, const CZUVIPoint& pt)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(pt);
    return pVisual != nullptr && pVisual->OnMouseDblClick(button, pt);
}

void CZUVIVisualCtrl::OnMouseMove(const CZUVIPoint& pt)
{
    if (CZUVIBaseVisualObject* pVisual = TrackingVisual(pt))
        pVisual->OnMouseMove(pt);
}

void CZUVIVisualCtrl::OnMouseLeave()
{
    // Sent without a hit test, since the mouse is no longer over the window.
    if (m_pVisual != nullptr)
        m_pVisual->OnMouseLeave();
}

BOOL CZUVIVisualCtrl::OnMouseWheel(const CZUVIPoint& pt, short delta)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(pt);
    return pVisual != nullptr && pVisual->OnMouseWheel(pt, delta);
}

void CZUVIVisualCtrl::OnCancelMode()
{
    if (m_pVisual != nullptr)
        m_pVisual->OnCancelMode();
}

BOOL CZUVIVisualCtrl::OnSetCursor(const CZUVIPoint& pt)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(pt);
    return pVisual != nullptr && pVisual->OnSetCursor(pt);
}

UINT CZUVIVisualCtrl::GetScrollRepeatTimerID()
{
    // 0 means that there is no object; the host matches timer messages against this value.
    return m_pVisual != nullptr ? m_pVisual->GetRepeatTimerID() : 0;
}

void CZUVIVisualCtrl::GetScrollRepeatRect(CZUVIRect& rect)
{
    rect = m_pVisual != nullptr ? m_pVisual->GetRepeatRect() : CZUVIRect();
}

void CZUVIVisualCtrl::OnScrollRepeat(UINT, const CZUVIPoint& pt)
{
    // The timer id is not passed on; the host has already checked that it is the object's own.
    if (m_pVisual != nullptr)
        m_pVisual->OnScrollButtonRepeat(0, pt);
}

BOOL CZUVIVisualCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Keys go to the object regardless of the mouse position; FALSE leaves the key to the host.
    return m_pVisual != nullptr && m_pVisual->OnKeyDown(key, repeat, flags);
}

BOOL CZUVIVisualCtrl::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    return m_pVisual != nullptr && m_pVisual->OnKeyUp(key, repeat, flags);
}

BOOL CZUVIVisualCtrl::OnGestureZoom(const CZUVIPoint& center, double factor)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(center);
    return pVisual != nullptr && pVisual->OnGestureZoom(center, factor);
}

BOOL CZUVIVisualCtrl::OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan)
{
    // Judged by where the pan began, so it stays with the object after leaving its rectangle.
    CZUVIBaseVisualObject* pVisual = VisualAt(from);
    return pVisual != nullptr && pVisual->OnGesturePan(from, to, overPan);
}

BOOL CZUVIVisualCtrl::OnGestureRotate(const CZUVIPoint& center, double angle)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(center);
    return pVisual != nullptr && pVisual->OnGestureRotate(center, angle);
}

BOOL CZUVIVisualCtrl::OnGestureTwoFingerTap(const CZUVIPoint& pt)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(pt);
    return pVisual != nullptr && pVisual->OnGestureTwoFingerTap(pt);
}

BOOL CZUVIVisualCtrl::OnGesturePressAndTap(const CZUVIPoint& pt, long delta)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(pt);
    return pVisual != nullptr && pVisual->OnGesturePressAndTap(pt, delta);
}

BOOL CZUVIVisualCtrl::OnGetGestureConfig(CZUVIGestureConfig& config)
{
    // Asked for the window as a whole, with no point to test; FALSE means that the object supplies
    // no configuration.
    return m_pVisual != nullptr && m_pVisual->OnGetGestureConfig(config);
}

BOOL CZUVIVisualCtrl::OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(pt);
    // On a miss the strings are left as they came in, which the host's tooltip code reads as no
    // tip if they were empty.
    return pVisual != nullptr && pVisual->OnGetToolTip(pt, text, description);
}

COLORREF CZUVIVisualCtrl::GetColorAtPoint(const CZUVIPoint& pt, int kind)
{
    CZUVIBaseVisualObject* pVisual = VisualAt(pt);
    // COLORREF(-1) marks a point without an object; the info tip uses this colour where no setting
    // is given.
    return pVisual != nullptr ? pVisual->GetColorAtPoint(pt, kind) : COLORREF(-1);
}

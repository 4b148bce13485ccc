/*
 * Keeps a drawable object's rectangle, selection, scale and data values consistent, and turns
 * changes to them into container notices and repaints. The setters store the new state first, then
 * mark the object dirty or tell the container that its hit area differs, and repaint when asked
 * to. Redraw and RedrawRect go through RedrawOwner to the owner window, and do nothing while there
 * is no window handle. Selecting fills one map of resize handles through SetTrackingRect; HitTest
 * and DrawTracker read it, and OnSetCursor picks the cursor from HitTest's code. The rectangle and
 * handles stay in content coordinates, and the scroll offset is applied only when they are tested
 * or drawn.
 */
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"

#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"
#include "uilib/visual/objects/ZUVIVisualDataObject.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"
#include "uilib/visual/objects/ZUVIVisualCursors.h"

#include <cmath>
#include <memory>

IMPLEMENT_DYNAMIC(CZUVIBaseVisualObject, CZUVIBaseAccessibleObject)

namespace visualobject
{
// Each handle: its hit code, its centre as fractions of the rectangle, and the edges whose flags
// leave it out.
struct HandlePlace
{
    UINT code;
    double fx;
    double fy;
    // A corner carries the flags of both its edges and either one removes it: VISUAL_EDIT_NOLEFT
    // alone drops HTTOPLEFT, HTBOTTOMLEFT and HTLEFT.
    UINT excludedBy;
};

constexpr HandlePlace kHandles[] = {
    {HTTOPLEFT, 0., 0., VISUAL_EDIT_NOLEFT | VISUAL_EDIT_NOTOP},
    {HTBOTTOMRIGHT, 1., 1., VISUAL_EDIT_NORIGHT | VISUAL_EDIT_NOBOTTOM},
    {HTTOPRIGHT, 1., 0., VISUAL_EDIT_NORIGHT | VISUAL_EDIT_NOTOP},
    {HTBOTTOMLEFT, 0., 1., VISUAL_EDIT_NOLEFT | VISUAL_EDIT_NOBOTTOM},
    {HTLEFT, 0., .5, VISUAL_EDIT_NOLEFT},
    {HTRIGHT, 1., .5, VISUAL_EDIT_NORIGHT},
    {HTTOP, .5, 0., VISUAL_EDIT_NOTOP},
    {HTBOTTOM, .5, 1., VISUAL_EDIT_NOBOTTOM},
};

bool IsCornerHandleCode(UINT code)
{
    return code == HTTOPLEFT || code == HTTOPRIGHT || code == HTBOTTOMLEFT || code == HTBOTTOMRIGHT;
}
}  // namespace visualobject
using namespace visualobject;

// Add runs before any derived constructor, so a virtual function it calls on this object reaches
// the version of this class, not the derived one.
CZUVIBaseVisualObject::CZUVIBaseVisualObject(CZUVIVisualContainer* pContainer)
{
    if (pContainer != nullptr)
        pContainer->Add(this, TRUE);
}

// The destructor frees the data objects but does not tell the container, so whoever deletes an
// object must also see to the container's pointer to it.
CZUVIBaseVisualObject::~CZUVIBaseVisualObject()
{
    SetDestroying();
    RemoveAllData();
}

CWnd* CZUVIBaseVisualObject::SetOwner(CWnd* pWnd, BOOL bRedraw)
{
    CWnd* pOld = m_pWndOwner;
    // Set before the comparison, so passing the same owner again still marks the object dirty.
    SetDirty(TRUE, FALSE);
    if (pWnd == pOld)
        return pOld;
    const BOOL bCanRedraw = bRedraw && pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr;
    m_pWndOwner = pWnd;
    if (bCanRedraw)
        Redraw();
    return pOld;
}

void CZUVIBaseVisualObject::SetRect(const CZUVIRect& rect, BOOL bRedraw)
{
    const CZUVIRect old = m_rect;
    if (!(rect == m_rect))
    {
        // rect may refer to m_rectOriginal itself, as RestoreOriginalRect passes it, so it must be
        // copied here before the lines below unset that member.
        m_rect = rect;
        NotifyHitAreaChanged();
        // A new rectangle set at a scale other than 1:1, and not by the scaling itself, makes the
        // remembered 1:1 rectangle out of date, so it is forgotten.
        if (!m_bIsScaling && !(m_sizeScaleRatio == CZUVISize(1., 1.)))
            m_rectOriginal = UnsetRect();
        OnRectChanged(old);
        SetDirty(TRUE, FALSE);
    }
    // Selecting again moves the tracking rectangle and its handles to the current rectangle, also
    // when the rectangle has not changed.
    if (m_bIsSelected)
        SetSelected(TRUE);
    if (!bRedraw)
        return;
    if (!old.IsRectEmpty())
        RedrawRect(old);
    Redraw();
}

BOOL CZUVIBaseVisualObject::RestoreOriginalRect()
{
    if (m_rectOriginal == UnsetRect())
        return FALSE;
    SetRect(m_rectOriginal, FALSE);
    return TRUE;
}

// Returns FALSE only when there is no data object at the index. With an animation time and a value
// range other than 0 the value is animated; otherwise it is set at once. As GetValueRange gives 0
// here, a derived class must override it for its values to animate.
BOOL CZUVIBaseVisualObject::SetValue(double value, int index, UINT animationTime, BOOL bRedraw)
{
    CZUVIVisualDataObject* pData = GetData(index);
    if (pData == nullptr)
        return FALSE;
    const double range = GetValueRange(index);
    SetDirty(TRUE, FALSE);
    if (animationTime != 0 && range != 0.)
    {
        const double old = pData->GetValue();
        pData->SetValue(value);
        // The duration grows with the length of the range, not with the distance to travel: a time
        // of 100 over a range of 100 gives 100 * 0.0001 * 100 = 1 second, even for a step from 40
        // to 41.
        const double seconds = double(animationTime) * 0.0001 * range;
        // Once an animation has started, bRedraw is not looked at; if it cannot start, the value
        // is set directly below.
        if (pData->StartAnimation(old, value, seconds, m_nAnimationType))
            return TRUE;
    }
    pData->SetValue(value);
    if (bRedraw)
        Redraw();
    return TRUE;
}

void CZUVIBaseVisualObject::SetDirty(BOOL bDirty, BOOL bRedraw)
{
    m_bIsDirty = bDirty;
    if (bDirty && bRedraw)
        Redraw();
}

BOOL CZUVIBaseVisualObject::SetSelected(BOOL bSelect)
{
    // Deselecting needs edit mode as well, so an object has to be deselected before its container
    // leaves that mode, or the flag and the handles stay.
    if (!IsEditMode())
        return FALSE;
    NotifyHitAreaChanged();
    if (bSelect)
    {
        SetTrackingRect(m_rect);
        m_bIsSelected = TRUE;
        return TRUE;
    }
    m_rectTrack = CZUVIRect();
    m_bIsSelected = FALSE;
    m_mapTrackHandles.RemoveAll();
    return TRUE;
}

void CZUVIBaseVisualObject::SetTrackingRect(const CZUVIRect& rect)
{
    const CZUVISize min = GetMinSize();
    m_mapTrackHandles.RemoveAll();
    NotifyHitAreaChanged();
    // The limit holds only when both minimum sides are other than 0. The lengths are compared
    // without sign, since a rectangle dragged past its opposite edge is inverted.
    if (min.cx != 0. && min.cy != 0. &&
        (min.cx > std::fabs(rect.right - rect.left) || min.cy > std::fabs(rect.bottom - rect.top)))
        return;
    m_rectTrack = rect;
    if (m_nEditFlags & VISUAL_EDIT_NORESIZE)
        return;
    for (const HandlePlace& handle : kHandles)
    {
        if (m_nEditFlags & handle.excludedBy)
            continue;
        // For the rectangle (10, 20, 110, 60), HTRIGHT with fractions 1 and .5 is centred on (110,
        // 40), and GetHandleRect makes it (106, 36, 114, 44).
        const double x = rect.left + (rect.right - rect.left) * handle.fx;
        const double y = rect.top + (rect.bottom - rect.top) * handle.fy;
        m_mapTrackHandles.SetAt(handle.code, GetHandleRect(x, y));
    }
}

// Owner window, container, name and scroll offset remain the target's own. The target starts out
// dirty, and neither selected nor hovered.
void CZUVIBaseVisualObject::CopyFrom(const CZUVIBaseVisualObject& src)
{
    // Without this check, copying an object onto itself would delete its data objects before they
    // are read.
    if (&src == this)
        return;
    m_bIsDirty = TRUE;
    m_bIsSelected = FALSE;
    m_bIsHovered = FALSE;
    m_bIsScaling = FALSE;
    m_nID = src.m_nID;
    m_bIsInteractive = src.m_bIsInteractive;
    m_nAnimationType = src.m_nAnimationType;
    m_bIsVisible = src.m_bIsVisible;
    m_rect = src.m_rect;
    m_bIsAutoDestroy = src.m_bIsAutoDestroy;
    m_bCacheImage = src.m_bCacheImage;
    m_nEditFlags = src.m_nEditFlags;
    m_sizeScaleRatio = src.m_sizeScaleRatio;
    m_rectOriginal = src.m_rectOriginal;
    m_nColorTheme = src.m_nColorTheme;
    NotifyHitAreaChanged();
    RemoveAllData();
    // Each data object is duplicated because both visuals delete their own; AddData makes this
    // object the parent of the copy.
    for (INT_PTR i = 0; i < src.m_arData.GetSize(); ++i)
        AddData(src.m_arData[i]->CreateCopy());
}

void CZUVIBaseVisualObject::SetScrollOffset(const CZUVIPoint& offset)
{
    if (offset == m_ptScrollOffset)
        return;
    m_ptScrollOffset = offset;
    NotifyHitAreaChanged();
}

// Only the container is told; the caller repaints if the change is to show at once.
void CZUVIBaseVisualObject::SetVisible(BOOL bVisible)
{
    if (bVisible == m_bIsVisible)
        return;
    m_bIsVisible = bVisible;
    NotifyHitAreaChanged();
}

void CZUVIBaseVisualObject::SetInteractive(BOOL bInteractive)
{
    m_bIsInteractive = bInteractive;
    NotifyMayCapture();
}

// The container hears only of the start of hovering, and also when the object was hovered already.
void CZUVIBaseVisualObject::SetHovered(BOOL bHovered)
{
    m_bIsHovered = bHovered;
    if (bHovered && m_pParentContainer != nullptr)
        m_pParentContainer->OnObjectHovered(this);
}

void CZUVIBaseVisualObject::NotifyHitAreaChanged() const
{
    if (m_pParentContainer != nullptr)
        m_pParentContainer->OnObjectHitAreaChanged(this);
}

void CZUVIBaseVisualObject::NotifyMayCapture()
{
    if (m_pParentContainer != nullptr)
        m_pParentContainer->OnObjectMayCapture(this);
}

CWnd* CZUVIBaseVisualObject::GetOwnerWindow() const
{
    return m_pWndOwner != nullptr && m_pWndOwner->GetSafeHwnd() != nullptr ? m_pWndOwner : nullptr;
}

// A popup is followed to its owner window; a child window has none, so its parent is taken.
// FromHandle may return a temporary CWnd, so the result must not be stored.
CWnd* CZUVIBaseVisualObject::GetNotifyParent(CWnd* pOwner)
{
    HWND hNext = ::GetWindow(pOwner->GetSafeHwnd(), GW_OWNER);
    if (hNext == nullptr)
        hNext = ::GetParent(pOwner->GetSafeHwnd());
    return hNext != nullptr ? CWnd::FromHandle(hNext) : nullptr;
}

CZUVIRect CZUVIBaseVisualObject::GetWindowRect() const
{
    return visualrects::Shifted(m_rect, m_ptScrollOffset);
}

void CZUVIBaseVisualObject::RedrawOwner(const CRect* pRect) const
{
    CWnd* pWnd = GetOwnerWindow();
    if (pWnd == nullptr)
        return;
    auto* pHost = DYNAMIC_DOWNCAST(CZUVIBaseVisualCtrl, pWnd);
    // A layered window is refreshed as a whole, so pRect plays no part here.
    if (pHost != nullptr && (pWnd->GetExStyle() & WS_EX_LAYERED))
    {
        pHost->UpdateLayeredContent();
        return;
    }
    // RDW_UPDATENOW paints before the call returns, so the object's state must be complete before
    // a repaint is asked for.
    pWnd->RedrawWindow(pRect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

void CZUVIBaseVisualObject::Redraw()
{
    if (!m_bIsRedrawEnabled)
        return;
    CZUVIRect rect = GetWindowRect();
    // Widened by 2 on each side to take in outlines drawn across the edge.
    rect = CZUVIRect(rect.left - 2., rect.top - 2., rect.right + 2., rect.bottom + 2.);
    const CRect area = rect;
    RedrawOwner(&area);
}

void CZUVIBaseVisualObject::RedrawRect(const CZUVIRect& rect)
{
    if (rect.IsRectEmpty())
        return;
    const CRect area = rect;
    RedrawOwner(&area);
}

void CZUVIBaseVisualObject::InvalidateRect(const CZUVIRect& rect)
{
    CWnd* pWnd = GetOwnerWindow();
    if (pWnd == nullptr || rect.IsRectEmpty())
        return;
    const CRect area = rect;
    // Only marks the area; it is painted with the window's next paint message, where RedrawRect
    // paints at once.
    pWnd->InvalidateRect(&area, TRUE);
}

void CZUVIBaseVisualObject::PostRedraw(WPARAM param)
{
    CWnd* pWnd = GetOwnerWindow();
    if (pWnd != nullptr && !m_rect.IsRectEmpty())
        pWnd->PostMessage(RUVO_POSTREDRAW, param, 0);
}

void CZUVIBaseVisualObject::UpdateOwnerWindow()
{
    if (CWnd* pWnd = GetOwnerWindow())
        pWnd->UpdateWindow();
}

// FALSE leaves the cursor to the caller: outside the object, and over a body that cannot be moved.
BOOL CZUVIBaseVisualObject::OnSetCursor(const CZUVIPoint& pt)
{
    LPCTSTR cursor = nullptr;
    switch (HitTest(pt))
    {
    case HTCAPTION:
        cursor = IDC_SIZEALL;
        break;
    case HTLEFT:
    case HTRIGHT:
        cursor = IDC_SIZEWE;
        break;
    case HTTOP:
    case HTBOTTOM:
        cursor = IDC_SIZENS;
        break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        cursor = IDC_SIZENWSE;
        break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        cursor = IDC_SIZENESW;
        break;
    default:
        return FALSE;
    }
    visualcursors::SetStandardCursor(cursor);
    return TRUE;
}

// Visibility is not considered, so a caller that wants to skip hidden objects checks it first.
int CZUVIBaseVisualObject::HitTest(const CZUVIPoint& pt) const
{
    // Handles come before the body because they overlap it: a press on a corner has to resize, not
    // move. CMap keeps no set order, so where handles of a very small object overlap, either code
    // may be returned.
    if (m_bIsSelected)
    {
        POSITION pos = m_mapTrackHandles.GetStartPosition();
        while (pos != nullptr)
        {
            UINT code = 0;
            CZUVIRect handle;
            m_mapTrackHandles.GetNextAssoc(pos, code, handle);
            if (visualrects::Shifted(handle, m_ptScrollOffset).PtInRect(pt))
                return int(code);
        }
    }
    // Normalized before the margin is added, since on an inverted rectangle the margin would
    // shrink the area. A margin of 5 turns (10, 10, 50, 50) into (5, 5, 55, 55).
    CZUVIRect rect = visualrects::Shifted(visualrects::Normalized(m_rect), m_ptScrollOffset);
    const double margin = GetHitTestMargin();
    if (margin > 0.)
        rect = CZUVIRect(rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin);
    if (!rect.PtInRect(pt))
        return HTNOWHERE;
    // HTCAPTION, which stands for a body that can be dragged, needs edit mode and no
    // VISUAL_EDIT_NOMOVE.
    return !IsEditMode() || (m_nEditFlags & VISUAL_EDIT_NOMOVE) ? HTCLIENT : HTCAPTION;
}

// Draws m_rectTrack, which may differ from m_rect when SetTrackingRect is called on its own.
// Corner handles are drawn round and edge handles square.
void CZUVIBaseVisualObject::DrawTracker(CZUVIGraphicsManager* pGM, CZUVIBrush& brOutline, CZUVIBrush& brFill)
{
    if (m_rectTrack.IsRectEmpty())
        return;
    pGM->DrawRectangle(visualrects::Shifted(m_rectTrack, m_ptScrollOffset), brOutline, 1.);
    POSITION pos = m_mapTrackHandles.GetStartPosition();
    while (pos != nullptr)
    {
        UINT code = 0;
        CZUVIRect handle;
        m_mapTrackHandles.GetNextAssoc(pos, code, handle);
        handle = visualrects::Shifted(handle, m_ptScrollOffset);
        if (IsCornerHandleCode(code))
        {
            const CZUVIEllipse ellipse(CZUVIPoint((handle.left + handle.right) / 2., (handle.top + handle.bottom) / 2.),
                                       handle.Width() / 2., handle.Height() / 2.);
            pGM->FillEllipse(ellipse, brFill);
            pGM->DrawEllipse(ellipse, brOutline, 1.);
        }
        else
        {
            pGM->FillRectangle(handle, brFill);
            pGM->DrawRectangle(handle, brOutline, 1.);
        }
    }
}

// The base leaves m_rect as it is; a derived class responds in OnScaleRatioChanged, which gets the
// old ratio and finds the new one already stored.
void CZUVIBaseVisualObject::SetScaleRatio(const CZUVISize& ratio)
{
    if (ratio == m_sizeScaleRatio)
        return;
    const CZUVISize old = m_sizeScaleRatio;
    m_sizeScaleRatio = ratio;
    OnScaleRatioChanged(old);
}

HBITMAP CZUVIBaseVisualObject::GetBitmap(CZUVIGraphicsManager* pGM)
{
    // Fractions are cut off, so an object less than one pixel wide or high gives no bitmap.
    const CSize size(int(m_rect.Width()), int(m_rect.Height()));
    if (pGM == nullptr || size.cx <= 0 || size.cy <= 0 || size.cx > kMaxBitmapSide || size.cy > kMaxBitmapSide)
        return nullptr;
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
    if (hBitmap == nullptr)
        return nullptr;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    const CRect area(CPoint(0, 0), size);
    pGM->BindDC(&dc, area);
    if (pGM->BeginDraw())
    {
        const CZUVIRect saved = m_rect;
        const BOOL savedCache = m_bCacheImage;
        const BOOL savedDirty = m_bIsDirty;
        // Moves the object to the bitmap's origin: (50, 20, 150, 80) is drawn as (0, 0, 100, 60).
        // The member is assigned directly because SetRect would notify the container and call
        // OnRectChanged for a passing change.
        m_rect = CZUVIRect(0., 0., m_rect.Width(), m_rect.Height());
        m_bIsDirty = TRUE;
        m_bCacheImage = FALSE;
        CZUVIBrush white(CZUVIColor(RGB(255, 255, 255)), 1.);
        pGM->FillRectangle(m_rect, white);
        OnDraw(pGM, m_rect, VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC);
        pGM->EndDraw();
        m_rect = saved;
        m_bCacheImage = savedCache;
        m_bIsDirty = savedDirty;
    }
    // The graphics manager must let go of dc, which ends with this function.
    pGM->BindDC(nullptr, CRect());
    ::SelectObject(dc.GetSafeHdc(), hOld);
    // Makes the whole picture opaque, whatever alpha the drawing left in the bits.
    SetAlphaInBits(area, hBitmap, 255);
    return hBitmap;
}

void CZUVIBaseVisualObject::UpdateGestureConfig()
{
    CWnd* pWnd = GetOwnerWindow();
    CZUVIGestureConfig config;
    if (pWnd != nullptr && OnGetGestureConfig(config))
        ZUVIGestureManager.SetWindowGestureConfig(pWnd->GetSafeHwnd(), config, FALSE);
}

int CZUVIBaseVisualObject::AddData(CZUVIVisualDataObject* pData)
{
    // Holds the object until the array has it, so it is deleted if Add throws; release comes only
    // after that.
    std::unique_ptr<CZUVIVisualDataObject> pOwned(pData);
    if (pOwned == nullptr)
        return -1;
    pOwned->SetParentVisual(this);
    const int index = int(m_arData.Add(pOwned.get()));
    pOwned.release();
    return index;
}

// Pointers obtained from GetData are invalid after this.
void CZUVIBaseVisualObject::RemoveAllData()
{
    for (INT_PTR i = 0; i < m_arData.GetSize(); ++i)
        delete m_arData[i];
    m_arData.RemoveAll();
}

CZUVIVisualDataObject* CZUVIBaseVisualObject::GetData(int index) const
{
    return index >= 0 && index < m_arData.GetSize() ? m_arData[index] : nullptr;
}

// A missing data object also reads as 0; GetData tells the two apart.
double CZUVIBaseVisualObject::GetValue(int index) const
{
    const CZUVIVisualDataObject* pData = GetData(index);
    return pData != nullptr ? pData->GetValue() : 0.;
}

BOOL CZUVIBaseVisualObject::IsEditMode() const
{
    return m_pParentContainer != nullptr && m_pParentContainer->IsEditMode();
}

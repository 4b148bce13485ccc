// Dragging pointers with the mouse, the keyboard, clicks, the notifications that tell the owner
// window about them, and the accessibility answers of a gauge.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"

#include <cmath>

namespace
{
// Presses and releases this close to where a drag on the pointer began change nothing.
constexpr double kDragThreshold = 4.;

// Marks the absence of a point in two roles: a notification with no mouse position, and an
// m_ptDragStart that puts no threshold on the drag.
const CZUVIPoint kNoPoint(-1., -1., 0.);

double Distance(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool IsNoPoint(const CZUVIPoint& pt)
{
    // Exact comparison is enough because the marker is assigned as it stands, never computed.
    return pt.x == kNoPoint.x && pt.y == kNoPoint.y;
}

// The low 16 bits of a coordinate; keyboard points (-1) give 0xFFFF, what no double reaches
// through an integer without a defined conversion gives 0.
WORD LowWord(double coordinate)
{
    // Written as a negated "less than" so that NaN, which fails every comparison, also ends up at
    // 0.
    if (!(std::fabs(coordinate) < 9.0e18))
        return 0;
    // Goes through a signed 64-bit integer so negative coordinates wrap instead of being
    // undefined: 70000.7 becomes 70000 and then 4464, its low 16 bits.
    return WORD(static_cast<unsigned long long>(static_cast<long long>(coordinate)) & 0xFFFFu);
}
}  // namespace

// Offers the message to the owner window first and, if that answers 0, to the owner's notify
// parent. Both get the same record, so the second window sees any edit the first one made. The
// value parameter changes only when one of them answers non-zero.
BOOL CZUVIGaugeImpl::SendTrackNotification(UINT message, const CZUVIPoint& pt, double& value)
{
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return FALSE;
    CZUVIGaugeTrackingData data;
    data.m_nMessage = message;
    data.m_point = pt;
    data.m_dblValue = value;
    // Scale and pointer come from the tracking state, so callers must send before they call
    // ResetTracking; with no drag under way both are -1.
    data.m_nScale = m_nTrackingScale;
    data.m_pGauge = this;
    data.m_nPointer = m_nTrackedPointer;
    const BOOL isCancel = message == RUVO_ON_GAUGE_CANCEL_TRACK;
    // A cancel carries no record, so its handlers must expect a zero lParam. For the others the
    // stack address is good because SendMessage returns only after the handler has finished.
    const LPARAM lParam = isCancel ? 0 : reinterpret_cast<LPARAM>(&data);
    LRESULT result = pOwner->SendMessage(message, WPARAM(m_nID), lParam);
    if (result == 0)
    {
        CWnd* pNext = GetNotifyParent(pOwner);
        if (pNext != nullptr && pNext->GetSafeHwnd() != nullptr)
            result = pNext->SendMessage(message, WPARAM(m_nID), lParam);
    }
    if (result == 0)
        return FALSE;
    if (!isCancel)
        value = data.m_dblValue;
    return TRUE;
}

LPARAM CZUVIGaugeImpl::PackClickPoint(const CZUVIPoint& pt)
{
    // x goes in the low word and y in the high word: (10, 20) gives 20 * 65536 + 10 = 1310730.
    return LPARAM(MAKELONG(LowWord(pt.x), LowWord(pt.y)));
}

void CZUVIGaugeImpl::FireClickEvent(const CZUVIPoint& pt)
{
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return;
    if (m_bIsInteractive && ZUVIGlobalData.accessibilityEnabled)
    {
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_STATECHANGE, pOwner->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, pOwner->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
    }
    const LPARAM lParam = PackClickPoint(pt);
    // Posted, not sent, so the point has to travel inside lParam; a pointer to a local would be
    // dead by the time the message is read. With no answer to wait for, the notify parent is
    // posted to as well, whatever the owner does.
    pOwner->PostMessage(RUVO_ON_GAUGE_CLICK, WPARAM(m_nID), lParam);
    CWnd* pNext = GetNotifyParent(pOwner);
    if (pNext != nullptr && pNext->GetSafeHwnd() != nullptr)
        pNext->PostMessage(RUVO_ON_GAUGE_CLICK, WPARAM(m_nID), lParam);
}

void CZUVIGaugeImpl::NotifyValueChanged()
{
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner != nullptr && ZUVIGlobalData.accessibilityEnabled)
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, pOwner->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
}

// Makes IsCaptured false and turns later moves and releases into no-ops. m_ptDragStart stays as it
// is, since the next press overwrites it first.
void CZUVIGaugeImpl::ResetTracking()
{
    m_nTrackingScale = -1;
    m_nTrackedPointer = -1;
}

// --- mouse ---------------------------------------------------------------------------------------

BOOL CZUVIGaugeImpl::OnMouseDown(int button, const CZUVIPoint& pt)
{
    m_ptDragStart = kNoPoint;
    if (button != 0 || !m_bIsInteractive)
        return FALSE;
    // Mouse dragging works on scale 0 only. The index is set before the hit test, which takes it
    // as its argument.
    m_nTrackingScale = 0;
    NotifyMayCapture();
    BOOL onPointer = FALSE;
    m_nTrackedPointer = HitTestPointer(pt, m_nTrackingScale, onPointer);
    double value = 0.;
    // The press must lie inside the scale, unlike later moves. A kind that does not override
    // ValueFromPoint fails here, so its pointers cannot be dragged.
    if (GetPointer(m_nTrackedPointer) == nullptr || !ValueFromPoint(pt, value, m_nTrackingScale, TRUE))
    {
        ResetTracking();
        return FALSE;
    }
    // A non-zero answer leaves the pointer where it is, but tracking stays on and the following
    // moves still drag it.
    if (SendTrackNotification(RUVO_ON_GAUGE_START_TRACK, pt, value))
        return TRUE;
    if (onPointer)
    {
        // Grabbing the pointer's own shape must not make it jump, so only the start is remembered
        // and movement under 4 units is ignored. A press elsewhere moves the pointer there at once
        // and leaves no threshold.
        m_ptDragStart = pt;
        return TRUE;
    }
    SetValue(value, m_nTrackedPointer, 0, TRUE);
    NotifyValueChanged();
    return TRUE;
}

void CZUVIGaugeImpl::OnMouseMove(const CZUVIPoint& pt)
{
    if (!m_bIsInteractive || m_nTrackingScale == -1 || m_nTrackedPointer == -1)
        return;
    if (!IsNoPoint(m_ptDragStart) && Distance(pt, m_ptDragStart) < kDragThreshold)
        return;
    double value = 0.;
    if (!ValueFromPoint(pt, value, m_nTrackingScale, FALSE))
        return;
    // The point may be outside the scale during a drag, so the value is clamped before the owner
    // sees it.
    value = ClampToScale(value, m_nTrackingScale);
    SendTrackNotification(RUVO_ON_GAUGE_TRACK, pt, value);
    SetValue(value, m_nTrackedPointer, 0, TRUE);
    NotifyValueChanged();
}

void CZUVIGaugeImpl::OnMouseUp(int button, const CZUVIPoint& pt)
{
    const BOOL isArmed = m_nTrackingScale != -1 && m_nTrackedPointer != -1;
    if (button != 0)
    {
        // Another button released in the middle of a drag cancels it; the pointer keeps the last
        // value it was given.
        if (isArmed)
            OnCancelMode();
        return;
    }
    if (!m_bIsInteractive || !isArmed)
        return;
    // A press and release on the pointer without real movement ends tracking with no value change
    // and no finish notification.
    if (!IsNoPoint(m_ptDragStart) && Distance(pt, m_ptDragStart) < kDragThreshold)
    {
        ResetTracking();
        return;
    }
    double value = 0.;
    if (!ValueFromPoint(pt, value, m_nTrackingScale, FALSE))
    {
        ResetTracking();
        return;
    }
    value = ClampToScale(value, m_nTrackingScale);
    SendTrackNotification(RUVO_ON_GAUGE_FINISH_TRACK, pt, value);
    // The index is saved because ResetTracking clears it, and tracking ends first so that the
    // gauge no longer reports capture while SetValue redraws.
    const int pointer = m_nTrackedPointer;
    ResetTracking();
    SetValue(value, pointer, 0, TRUE);
    NotifyValueChanged();
}

void CZUVIGaugeImpl::OnCancelMode()
{
    double unused = 0.;
    SendTrackNotification(RUVO_ON_GAUGE_CANCEL_TRACK, kNoPoint, unused);
    ResetTracking();
}

// --- keyboard ------------------------------------------------------------------------------------

BOOL CZUVIGaugeImpl::OnKeyDown(UINT key, UINT, UINT)
{
    const CZUVIGaugeScaleObject* pScale = GetScale(0);
    if (!m_bIsInteractive || pScale == nullptr || GetPointer(0) == nullptr)
        return FALSE;
    const double old = GetValue(0);
    // Start may be greater than finish, so the limits are sorted for the arrow keys. Home and End
    // still go to the scale's own start and finish.
    const double low = pScale->m_dblStart < pScale->m_dblFinish ? pScale->m_dblStart : pScale->m_dblFinish;
    const double high = pScale->m_dblStart < pScale->m_dblFinish ? pScale->m_dblFinish : pScale->m_dblStart;
    double value = old;
    switch (key)
    {
    case VK_END:
        value = pScale->m_dblFinish;
        break;
    case VK_HOME:
        value = pScale->m_dblStart;
        break;
    case VK_LEFT:
    case VK_SUBTRACT:
        value = old - pScale->GetStep() < low ? low : old - pScale->GetStep();
        break;
    case VK_RIGHT:
    case VK_ADD:
        // Stops at the limit: on a 0 to 100 scale with step 5, 98 would become 103 and is set to
        // 100.
        value = old + pScale->GetStep() > high ? high : old + pScale->GetStep();
        break;
    default:
        return FALSE;
    }
    // A key that moves nothing, such as Right at the upper limit, is reported as not handled and
    // sends nothing.
    if (value == old)
        return FALSE;
    // Each key press is a complete change, so only the finish message is sent, with no start or
    // track before it.
    SendTrackNotification(RUVO_ON_GAUGE_FINISH_TRACK, kNoPoint, value);
    SetValue(value, 0, 0, TRUE);
    NotifyValueChanged();
    return TRUE;
}

// --- accessibility -------------------------------------------------------------------------------

namespace
{
HRESULT AccText(const CString& text, BSTR* pszText)
{
    *pszText = ::SysAllocStringLen(text.GetString(), UINT(text.GetLength()));
    return *pszText != nullptr ? S_OK : E_OUTOFMEMORY;
}

bool IsSelfChild(const VARIANT& varChild)
{
    return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
}
}  // namespace

HRESULT CZUVIGaugeImpl::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    if (!IsSelfChild(varChild))
        return S_FALSE;
    // The object's name wins, then the tooltip text, then a fixed fallback, so the name is not
    // empty.
    if (!m_strName.IsEmpty())
        return AccText(m_strName, pszName);
    return AccText(m_strToolTip.IsEmpty() ? CString(L"GaugeCtrl") : m_strToolTip, pszName);
}

HRESULT CZUVIGaugeImpl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr)
        return E_INVALIDARG;
    if (!IsSelfChild(varChild))
        return S_FALSE;
    // One pointer or none is left to the base class; several are joined in one string, for example
    // "Value1=20.000000 Value2=50.000000 ", numbered from 1 and with a trailing space.
    if (GetDataCount() <= 1)
        return CZUVIBaseVisualObject::get_accValue(varChild, pszValue);
    CString value;
    for (int i = 0; i < GetDataCount(); ++i)
    {
        CString one;
        one.Format(L"Value%d=%f ", i + 1, GetValue(i));
        value += one;
    }
    return AccText(value, pszValue);
}

HRESULT CZUVIGaugeImpl::get_accSelection(VARIANT* pvarChildren)
{
    if (pvarChildren == nullptr)
        return E_INVALIDARG;
    ::VariantInit(pvarChildren);
    // An empty variant with S_OK says that nothing is selected.
    pvarChildren->vt = VT_EMPTY;
    return S_OK;
}

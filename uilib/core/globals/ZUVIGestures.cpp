/*
 * Turns WM_GESTURE messages into calls of one virtual handler per gesture kind, and keeps the want
 * and block flags that a window hands to the system. The system functions are looked up at run
 * time and every call through them tests the pointer first, so a missing one becomes a no-op or
 * FALSE. Decoding is relative: a message is compared with the point and argument kept from the one
 * before, which a begin message sets and an end message clears.
 */
#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIProcBinding.h"

namespace
{
const wchar_t kLegacyProperty[] = L"BCBPGestureLegacy";
}  // namespace

// --- configuration -----------------------------------------------------------------------------------

CZUVIGestureConfig::CZUVIGestureConfig() : m_configs(new GESTURECONFIG[kCount])
{
    const DWORD ids[kCount] = {GID_ZOOM, GID_PAN, GID_ROTATE, GID_TWOFINGERTAP, GID_PRESSANDTAP};
    // Pan starts with no wish because its flags are separate kinds that SetPanOptions fills in
    // below; the other gestures have a single on bit, 1.
    for (UINT i = 0; i < kCount; ++i)
        m_configs[i] = {ids[i], ids[i] == GID_PAN ? 0u : 1u, 0};
    SetRotateEnabled(FALSE);
    SetPanOptions(TRUE, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA);
}

BOOL CZUVIGestureConfig::ModifyGesture(DWORD dwID, DWORD dwWant, DWORD dwBlock)
{
    for (UINT i = 0; i < kCount; ++i)
    {
        GESTURECONFIG& config = m_configs[i];
        if (config.dwID != dwID)
            continue;
        // Both masks are merged first and then cleared against each other, so a new wish lifts an
        // old block and the reverse. A flag passed in both arguments ends up in neither field.
        config.dwWant |= dwWant;
        config.dwBlock |= dwBlock;
        config.dwWant &= ~dwBlock;
        config.dwBlock &= ~dwWant;
        return TRUE;
    }
    return FALSE;
}

void CZUVIGestureConfig::SetPanOptions(BOOL bEnable, DWORD dwFlags)
{
    const DWORD panKinds = GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY |
                           GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA;
    if (!bEnable)
    {
        ModifyGesture(GID_PAN, 0, panKinds);
        return;
    }
    if (dwFlags & GC_PAN)
        dwFlags = panKinds;
    // Pan kinds that are not asked for are blocked, not just left out: the constructor's vertical,
    // gutter and inertia flags put the horizontal kind into the block mask.
    ModifyGesture(GID_PAN, dwFlags & panKinds, ~dwFlags & panKinds);
}

// --- manager -----------------------------------------------------------------------------------------

CZUVIGestureManager::CZUVIGestureManager()
{
    BindGestureFunctions();
    BindPanningFeedbackFunctions();
}

void CZUVIGestureManager::BindGestureFunctions()
{
    user32Module = ::LoadLibraryW(L"USER32.DLL");
    ZUVIBindProc(user32Module, pfnGetGestureInfo, "GetGestureInfo");
    ZUVIBindProc(user32Module, pfnCloseGestureInfoHandle, "CloseGestureInfoHandle");
    ZUVIBindProc(user32Module, pfnSetGestureConfig, "SetGestureConfig");
    ZUVIBindProc(user32Module, pfnGetGestureConfig, "GetGestureConfig");
}

void CZUVIGestureManager::BindPanningFeedbackFunctions()
{
    uxThemeModule = ::LoadLibraryW(L"UxTheme.dll");
    ZUVIBindProc(uxThemeModule, pfnBeginPanningFeedback, "BeginPanningFeedback");
    ZUVIBindProc(uxThemeModule, pfnEndPanningFeedback, "EndPanningFeedback");
    ZUVIBindProc(uxThemeModule, pfnUpdatePanningFeedback, "UpdatePanningFeedback");
}

BOOL CZUVIGestureManager::GetGestureInfo(HGESTUREINFO hGestureInfo, GESTUREINFO* pGestureInfo)
{
    return pfnGetGestureInfo != nullptr && pfnGetGestureInfo(hGestureInfo, pGestureInfo);
}

void CZUVIGestureManager::CloseGestureInfoHandle(HGESTUREINFO hGestureInfo)
{
    if (pfnCloseGestureInfoHandle != nullptr)
        pfnCloseGestureInfoHandle(hGestureInfo);
}

void CZUVIGestureManager::BeginPanningFeedback(HWND hWnd)
{
    if (pfnBeginPanningFeedback != nullptr)
        pfnBeginPanningFeedback(hWnd);
}

void CZUVIGestureManager::EndPanningFeedback(HWND hWnd, BOOL bAnimateBack)
{
    if (pfnEndPanningFeedback != nullptr)
        pfnEndPanningFeedback(hWnd, bAnimateBack);
}

void CZUVIGestureManager::UpdatePanningFeedback(HWND hWnd, LONG lTotalOverpanOffsetX, LONG lTotalOverpanOffsetY,
                                                BOOL fInInertia)
{
    if (pfnUpdatePanningFeedback != nullptr)
        pfnUpdatePanningFeedback(hWnd, lTotalOverpanOffsetX, lTotalOverpanOffsetY, fInInertia);
}

BOOL CZUVIGestureManager::SetWindowGestureConfig(HWND hWnd, const CZUVIGestureConfig& config, BOOL bLegacy)
{
    if (pfnSetGestureConfig == nullptr ||
        !pfnSetGestureConfig(hWnd, 0, config.GetCount(), const_cast<GESTURECONFIG*>(config.GetConfigs()),
                             sizeof(GESTURECONFIG)))
        return FALSE;
    ::SetPropW(hWnd, kLegacyProperty, reinterpret_cast<HANDLE>(INT_PTR(bLegacy ? 1 : 0)));
    // The property is written only once the system has accepted the configuration. A stored 0
    // reads back as null, just like a missing property, so IsLegacyGestureWindow is FALSE for
    // both.
    return TRUE;
}

BOOL CZUVIGestureManager::IsLegacyGestureWindow(HWND hWnd)
{
    return ::GetPropW(hWnd, kLegacyProperty) != nullptr;
}

// --- decoding --------------------------------------------------------------------------------------------

CZUVIGestureBase::~CZUVIGestureBase() = default;

BOOL CZUVIGestureBase::ProcessGestureMessage(HWND hWnd, WPARAM, LPARAM lParam)
{
    // Legacy windows leave before the gesture handle is touched, so default handling receives it
    // unopened and still owns it.
    if (ZUVIGestureManager.IsLegacyGestureWindow(hWnd))
        return TRUE;
    if (m_pGestureInfo == nullptr)
        m_pGestureInfo = std::make_unique<GESTUREINFO>();
    GESTUREINFO& info = *m_pGestureInfo;
    info = GESTUREINFO{};
    // The system checks cbSize, so it has to be set again each time the reused buffer is cleared.
    info.cbSize = sizeof(GESTUREINFO);
    const auto handle = reinterpret_cast<HGESTUREINFO>(lParam);
    if (!ZUVIGestureManager.GetGestureInfo(handle, &info))
    {
        info = GESTUREINFO{};
        return TRUE;
    }

    // Gesture locations arrive in screen coordinates, while the handlers work in client
    // coordinates.
    CPoint point(info.ptsLocation.x, info.ptsLocation.y);
    ::ScreenToClient(hWnd, &point);
    switch (info.dwID)
    {
    case GID_BEGIN:
        m_ptLast = point;
        // The begin argument becomes the base that the first zoom message is divided by.
        m_lastArguments = info.ullArguments;
        ZUVIGestureManager.CloseGestureInfoHandle(handle);
        HandleGestureBegin();
        return TRUE;
    case GID_END:
        m_ptLast = CPoint(-1, -1);
        m_lastArguments = 0;
        info = GESTUREINFO{};
        HandleGestureEnd();
        return TRUE;
    default:
        break;
    }
    const BOOL handled = DispatchGesture(hWnd, info, point);
    // Stored only after the dispatch, because the handlers need the previous point and argument.
    // It is stored for unhandled messages too, so the next step is measured from this message.
    m_ptLast = point;
    m_lastArguments = info.ullArguments;
    // An unhandled message goes on to default handling, which closes the handle itself; closing is
    // our duty only when the message ends here.
    if (!handled)
        return TRUE;
    ZUVIGestureManager.CloseGestureInfoHandle(handle);
    return FALSE;
}

BOOL CZUVIGestureBase::DispatchGesture(HWND hWnd, const GESTUREINFO& info, const CPoint& point)
{
    switch (info.dwID)
    {
    case GID_ZOOM:
        // The first zoom of a sequence divides by the argument its begin message stored.
        if (m_lastArguments == 0)
            return FALSE;
        // The factor is the change since the previous message, not since the gesture began: finger
        // distances of 200 and then 250 give 1.25.
        return HandleZoomGesture(point, double(LONG(DWORD(info.ullArguments))) / double(LONG(DWORD(m_lastArguments))));
    case GID_PAN:
    {
        if (info.dwFlags & GF_BEGIN)
            ZUVIGestureManager.BeginPanningFeedback(hWnd);
        else if (info.dwFlags & GF_END)
            ZUVIGestureManager.EndPanningFeedback(hWnd, TRUE);
        // Stays zero unless the handler reports a pull past the edge, and then no feedback update
        // is sent.
        CSize overPan(0, 0);
        const BOOL handled = HandlePanGesture(m_ptLast, point, overPan);
        if (overPan.cx != 0 || overPan.cy != 0)
            ZUVIGestureManager.UpdatePanningFeedback(hWnd, overPan.cx, overPan.cy, info.dwFlags & GF_INERTIA);
        return handled;
    }
    case GID_ROTATE:
    {
        // The opening message only supplies a base: the caller stores its argument, and the next
        // message is measured against that.
        if (info.dwFlags & GF_BEGIN)
            return FALSE;
        const WORD difference = WORD(WORD(m_lastArguments) - WORD(info.ullArguments));
        return HandleRotateGesture(point, difference / 65535.0 * 4.0 * 3.14159265 - 6.2831853);
    }
    case GID_TWOFINGERTAP:
        return HandleTwoFingerTapGesture(point);
    case GID_PRESSANDTAP:
        return HandlePressAndTapGesture(point, DWORD(info.ullArguments));
    default:
        return FALSE;
    }
}

#pragma once
// Touch gestures: a window's gesture wishes (CZUVIGestureConfig), the process-wide binding of the
// system's gesture and panning-feedback functions (CZUVIGestureManager, every wrapper a no-op
// where the system lacks them), and the mix-in that decodes WM_GESTURE into one virtual operation
// per gesture kind (CZUVIGestureBase).

#include "platform/mfc/Mfc.h"

#include <memory>

class CZUVIGestureConfig : public CObject
{
public:
    // Zoom, pan (vertical, gutter, inertia), two-finger tap and press-and-tap wanted; rotate blocked.
    CZUVIGestureConfig();

    BOOL ModifyGesture(DWORD dwID, DWORD dwWant, DWORD dwBlock);
    BOOL SetZoomEnabled(BOOL bEnable) { return SetEnabled(GID_ZOOM, bEnable); }
    BOOL SetRotateEnabled(BOOL bEnable) { return SetEnabled(GID_ROTATE, bEnable); }
    BOOL SetTwoFingerTapEnabled(BOOL bEnable) { return SetEnabled(GID_TWOFINGERTAP, bEnable); }
    BOOL SetPressAndTapEnabled(BOOL bEnable) { return SetEnabled(GID_PRESSANDTAP, bEnable); }
    // Flags with GC_PAN (1) stand for every pan kind.
    void SetPanOptions(BOOL bEnable, DWORD dwFlags);

    const GESTURECONFIG* GetConfigs() const { return m_configs.get(); }
    UINT GetCount() const { return kCount; }

private:
    BOOL SetEnabled(DWORD dwID, BOOL bEnable) { return ModifyGesture(dwID, bEnable ? 1 : 0, bEnable ? 0 : 1); }

    static constexpr UINT kCount = 5;
    std::unique_ptr<GESTURECONFIG[]> m_configs;
};

class CZUVIGestureManager
{
public:
    CZUVIGestureManager();
    CZUVIGestureManager(const CZUVIGestureManager&) = delete;
    CZUVIGestureManager& operator=(const CZUVIGestureManager&) = delete;

    void BindGestureFunctions();
    void BindPanningFeedbackFunctions();

    BOOL GetGestureInfo(HGESTUREINFO hGestureInfo, GESTUREINFO* pGestureInfo);
    void CloseGestureInfoHandle(HGESTUREINFO hGestureInfo);
    void BeginPanningFeedback(HWND hWnd);
    void EndPanningFeedback(HWND hWnd, BOOL bAnimateBack);
    void UpdatePanningFeedback(HWND hWnd, LONG lTotalOverpanOffsetX, LONG lTotalOverpanOffsetY, BOOL fInInertia);
    BOOL SetWindowGestureConfig(HWND hWnd, const CZUVIGestureConfig& config, BOOL bLegacy = FALSE);
    BOOL IsLegacyGestureWindow(HWND hWnd);

    HMODULE user32Module = nullptr;
    HMODULE uxThemeModule = nullptr;
    BOOL(WINAPI* pfnGetGestureInfo)(HGESTUREINFO, PGESTUREINFO) = nullptr;
    BOOL(WINAPI* pfnCloseGestureInfoHandle)(HGESTUREINFO) = nullptr;
    BOOL(WINAPI* pfnSetGestureConfig)(HWND, DWORD, UINT, PGESTURECONFIG, UINT) = nullptr;
    BOOL(WINAPI* pfnGetGestureConfig)(HWND, DWORD, DWORD, PUINT, PGESTURECONFIG, UINT) = nullptr;
    BOOL(WINAPI* pfnBeginPanningFeedback)(HWND) = nullptr;
    BOOL(WINAPI* pfnEndPanningFeedback)(HWND, BOOL) = nullptr;
    BOOL(WINAPI* pfnUpdatePanningFeedback)(HWND, LONG, LONG, BOOL) = nullptr;
};

extern CZUVIGestureManager ZUVIGestureManager;

class CZUVIGestureBase
{
public:
    CZUVIGestureBase() = default;
    virtual ~CZUVIGestureBase();
    CZUVIGestureBase(const CZUVIGestureBase&) = delete;
    CZUVIGestureBase& operator=(const CZUVIGestureBase&) = delete;

    virtual void HandleGestureBegin() {}
    virtual void HandleGestureEnd() {}
    virtual BOOL HandleZoomGesture(const CPoint& ptCenter, double dblZoomFactor) { return FALSE; }
    // The handler sets sizeOverPan to how far the content was pulled beyond its edge.
    virtual BOOL HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) { return FALSE; }
    virtual BOOL HandleRotateGesture(const CPoint& ptCenter, double dblAngle) { return FALSE; }
    virtual BOOL HandleTwoFingerTapGesture(const CPoint& ptCenter) { return FALSE; }
    virtual BOOL HandlePressAndTapGesture(const CPoint& ptPress, DWORD dwDelta) { return FALSE; }

    // TRUE: let default handling process the message; FALSE: handled, the result is 0.
    BOOL ProcessGestureMessage(HWND hWnd, WPARAM wParam, LPARAM lParam);

private:
    BOOL DispatchGesture(HWND hWnd, const GESTUREINFO& info, const CPoint& point);

    std::unique_ptr<GESTUREINFO> m_pGestureInfo;
    CPoint m_ptLast{-1, -1};
    ULONGLONG m_lastArguments = 0;
};

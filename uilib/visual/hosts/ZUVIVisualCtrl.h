#pragma once
// The window that hosts one visual object (a gauge, a tile view, a chart): every operation of the
// host window goes to the object, points inside the object's rectangle only (or anywhere while the
// window holds the capture). The window owns the object.

#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"

class CZUVIBaseVisualObject;

class CZUVIVisualCtrl : public CZUVIBaseVisualCtrl
{
    DECLARE_DYNCREATE(CZUVIVisualCtrl)

public:
    CZUVIVisualCtrl() = default;
    ~CZUVIVisualCtrl() override;

    // The window takes the object (a previous one is released) and becomes its owner when it
    // exists; the object must not belong to a container.
    void SetVisual(CZUVIBaseVisualObject* pVisual);
    CZUVIBaseVisualObject* GetVisual() const { return m_pVisual; }

    void AttachVisual() override;
    void OnBeforeDestroy() override;
    void EnableVisual(BOOL bEnable) override;
    void GetVisualRect(CZUVIRect& rect) override;
    void SetVisualRect(const CZUVIRect& rect, BOOL bRedraw) override;
    BOOL IsVisualDirty() override;
    void SetVisualDirty(BOOL bDirty) override;
    void OnDrawVisual(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip) override;
    BOOL CopyToClipboard() override;
    BOOL ExportToImage(LPCTSTR lpszPath) override;
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    BOOL OnMouseDblClick(int button, const CZUVIPoint& pt) override;
    void OnMouseMove(const CZUVIPoint& pt) override;
    void OnNcMouseMove(const CZUVIPoint& ptScreen) override {}
    void OnMouseLeave() override;
    BOOL OnMouseWheel(const CZUVIPoint& pt, short delta) override;
    void OnCancelMode() override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    UINT GetScrollRepeatTimerID() override;
    void GetScrollRepeatRect(CZUVIRect& rect) override;
    void OnScrollRepeat(UINT id, const CZUVIPoint& pt) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    BOOL WantsReturnKey() override { return FALSE; }
    BOOL OnGestureZoom(const CZUVIPoint& center, double factor) override;
    BOOL OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan) override;
    BOOL OnGestureRotate(const CZUVIPoint& center, double angle) override;
    BOOL OnGestureTwoFingerTap(const CZUVIPoint& pt) override;
    BOOL OnGesturePressAndTap(const CZUVIPoint& pt, long delta) override;
    BOOL OnGetGestureConfig(CZUVIGestureConfig& config) override;
    BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description) override;
    COLORREF GetColorAtPoint(const CZUVIPoint& pt, int kind) override;
    CZUVIBaseAccessibleObject* GetVisualObject() override;

protected:
    // The object when the point lies in its rectangle.
    CZUVIBaseVisualObject* VisualAt(const CZUVIPoint& pt) const;
    // While captured, also outside the rectangle.
    CZUVIBaseVisualObject* TrackingVisual(const CZUVIPoint& pt) const;
    void ReleaseVisual();

    CZUVIBaseVisualObject* m_pVisual = nullptr;
};

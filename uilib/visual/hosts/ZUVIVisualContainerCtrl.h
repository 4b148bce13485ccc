#pragma once
// The window that hosts one visual container: every operation of the host window goes to the
// container, points inside the container's rectangle only (or anywhere while the window holds the
// capture); the container's scroll bars live in the window's non-client frame.

#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"

class CZUVIVisualContainer;

class CZUVIVisualContainerCtrl : public CZUVIBaseVisualCtrl
{
    DECLARE_DYNCREATE(CZUVIVisualContainerCtrl)

public:
    // A null class makes a plain CZUVIVisualContainer.
    explicit CZUVIVisualContainerCtrl(CRuntimeClass* pContainerClass = nullptr) : m_pContainerClass(pContainerClass) {}
    ~CZUVIVisualContainerCtrl() override;

    // Made on the first request; null when the class is not a container.
    virtual CZUVIVisualContainer* GetVisualContainer();
    // The whole content at scroll position 0 instead of the visible part.
    virtual BOOL CopyContentToClipboard();
    virtual BOOL ExportContentToImage(LPCTSTR lpszPath);

    void AttachVisual() override;
    void OnAfterCreate() override;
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
    void OnNcMouseMove(const CZUVIPoint& ptScreen) override;
    void OnMouseLeave() override;
    BOOL OnMouseWheel(const CZUVIPoint& pt, short delta) override;
    void OnCancelMode() override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    UINT GetScrollRepeatTimerID() override;
    void GetScrollRepeatRect(CZUVIRect& rect) override;
    void OnScrollRepeat(UINT id, const CZUVIPoint& pt) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    BOOL WantsReturnKey() override;
    BOOL OnGestureZoom(const CZUVIPoint& center, double factor) override;
    BOOL OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan) override;
    BOOL OnGestureRotate(const CZUVIPoint& center, double angle) override;
    BOOL OnGestureTwoFingerTap(const CZUVIPoint& pt) override;
    BOOL OnGesturePressAndTap(const CZUVIPoint& pt, long delta) override;
    BOOL OnGetGestureConfig(CZUVIGestureConfig& config) override;
    BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description) override;
    COLORREF GetColorAtPoint(const CZUVIPoint& pt, int kind) override;
    void GetNonClientMargins(CZUVIRect& margins) override;
    void OnDrawNonClient(CZUVIGraphicsManager* pGM, const CZUVIRect& rectWindow) override;
    BOOL OnNcMouseDown(int button, const CZUVIPoint& pt) override;
    void OnNcMouseUp(int button, const CZUVIPoint& pt) override;
    CZUVIBaseAccessibleObject* GetVisualObject() override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The container when the point lies in its rectangle.
    CZUVIVisualContainer* ContainerAt(const CZUVIPoint& pt);

    CRuntimeClass* m_pContainerClass = nullptr;
    CZUVIVisualContainer* m_pContainer = nullptr;
};

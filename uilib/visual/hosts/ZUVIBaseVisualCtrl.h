#pragma once
// The window that shows a visual (an object or a container): keeps a graphics manager,
// double-buffers its painting, turns window messages into calls on the visual with points in
// client coordinates, captures the mouse for a handled press, repeats held scroll arrows on a
// timer, shows the visual's tips (in a tooltip control or in an info-tip popup with a callout) and
// gives the non-client frame to the container's scroll bars. A popup host floats over its owner,
// closes when the application is deactivated and deletes itself with its window.

#include "platform/mfc/MfcControls.h"
#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/types/ZUVISize.h"

class CPrintInfo;
class CToolTipCtrl;
class CZUVIBaseAccessibleObject;
class CZUVIGraphicsManager;
class CZUVIGraphicsManagerParams;
class CZUVIPopupWindow;

class CZUVIBaseVisualCtrl : public CStatic, public CZUVIGestureBase
{
    DECLARE_DYNAMIC(CZUVIBaseVisualCtrl)

public:
    CZUVIBaseVisualCtrl() = default;
    ~CZUVIBaseVisualCtrl() override;

    virtual BOOL CreateCustomControl(const RECT& rect, CWnd* pParentWnd, UINT nID,
                                     DWORD dwStyle = WS_CHILD | WS_VISIBLE, CCreateContext* pContext = nullptr);
    virtual void AttachVisual() = 0;
    virtual void OnAfterCreate() {}
    virtual void OnBeforeDestroy() {}
    virtual void EnableVisual(BOOL bEnable) {}
    virtual void GetVisualRect(CZUVIRect& rect) = 0;
    virtual void SetVisualRect(const CZUVIRect& rect, BOOL bRedraw) = 0;
    virtual BOOL IsVisualDirty() = 0;
    virtual void SetVisualDirty(BOOL bDirty) = 0;
    virtual void OnDrawVisual(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip) = 0;
    virtual BOOL CopyToClipboard() = 0;
    virtual BOOL ExportToImage(LPCTSTR lpszPath) = 0;
    virtual BOOL OnMouseDown(int button, const CZUVIPoint& pt) = 0;
    virtual void OnMouseUp(int button, const CZUVIPoint& pt) = 0;
    virtual BOOL OnMouseDblClick(int button, const CZUVIPoint& pt) = 0;
    virtual void OnMouseMove(const CZUVIPoint& pt) = 0;
    virtual void OnNcMouseMove(const CZUVIPoint& ptScreen) = 0;
    virtual void OnMouseLeave() = 0;
    virtual BOOL OnMouseWheel(const CZUVIPoint& pt, short delta) = 0;
    virtual void OnCancelMode() = 0;
    virtual BOOL OnSetCursor(const CZUVIPoint& pt) = 0;
    virtual UINT GetScrollRepeatTimerID() = 0;
    virtual void GetScrollRepeatRect(CZUVIRect& rect) = 0;
    virtual BOOL IsPointOutside(const CPoint& ptScreen);
    virtual void StartScrollRepeat();
    virtual void StopScrollRepeat();
    virtual void OnScrollRepeat(UINT id, const CZUVIPoint& pt) = 0;
    virtual BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) = 0;
    virtual BOOL OnKeyUp(UINT key, UINT repeat, UINT flags) = 0;
    virtual BOOL WantsReturnKey() = 0;
    virtual BOOL OnGestureZoom(const CZUVIPoint& center, double factor) = 0;
    virtual BOOL OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan) = 0;
    virtual BOOL OnGestureRotate(const CZUVIPoint& center, double angle) = 0;
    virtual BOOL OnGestureTwoFingerTap(const CZUVIPoint& pt) = 0;
    virtual BOOL OnGesturePressAndTap(const CZUVIPoint& pt, long delta) = 0;
    virtual BOOL OnGetGestureConfig(CZUVIGestureConfig& config) = 0;
    virtual BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description) = 0;
    virtual COLORREF GetColorAtPoint(const CZUVIPoint& pt, int kind) { return COLORREF(-1); }
    // Paints the whole visual into a layered window's bitmap.
    virtual void UpdateLayeredContent();
    virtual void OnFillBackground(CDC* pDC, const CRect& rect);
    // Null when nothing could be drawn.
    virtual CZUVIGraphicsManager* DoPaint(CDC* pDC, const CZUVIRect& rectClip);
    // The whole visual on one page: onto the printer DC and the drawing rectangle of the print
    // info, or, with both null, in a document of its own on a printer the user chooses.
    virtual BOOL DoPrint(CDC* pDC = nullptr, CPrintInfo* pInfo = nullptr);
    virtual void GetNonClientMargins(CZUVIRect& margins) {}
    virtual void OnDrawNonClient(CZUVIGraphicsManager* pGM, const CZUVIRect& rectWindow) {}
    // Button 0; points relative to the window rectangle.
    virtual BOOL OnNcMouseDown(int button, const CZUVIPoint& pt) { return FALSE; }
    virtual void OnNcMouseUp(int button, const CZUVIPoint& pt) {}
    virtual CZUVIBaseAccessibleObject* GetVisualObject() = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Replaces the graphics manager by one of that kind (fallback on) or run-time class.
    void RecreateGraphicsManager(int kind, const CZUVIGraphicsManagerParams* pParams = nullptr);
    void SetGraphicsManagerClass(CRuntimeClass* pClass);
    CZUVIGraphicsManager* GetGraphicsManager();
    void CreateToolTipCtrl();
    // Destroys the info-tip popup when there is one.
    void HideInfoTip();

    // Settings of the window's owner.
    void SetScale(double scale) { m_dblScale = scale; }
    void EnableToolTips(BOOL bEnable) { m_bEnableToolTips = bEnable; }
    void SetUpdateToolTip(BOOL bUpdate) { m_bUpdateToolTip = bUpdate; }
    void SetDlgCode(UINT code) { m_nDlgCode = code; }
    void SetOpacity(BYTE opacity) { m_nOpacity = opacity; }
    void SetTempOpacity(BYTE opacity) { m_nTempOpacity = opacity; }
    void SetPrintAsBitmap(BOOL bAsBitmap) { m_bPrintAsBitmap = bAsBitmap; }
    void SetPrintWithGDI(BOOL bWithGDI) { m_bPrintWithGDI = bWithGDI; }
    // A popup host is created by CreateEx with WS_POPUP on the heap: its window deletes it. Flag
    // bit 0 keeps it open while the application is inactive.
    void SetPopup(BOOL bPopup, DWORD dwFlags = 0)
    {
        m_bIsPopup = bPopup;
        m_dwPopupFlags = dwFlags;
    }
    BOOL IsPopup() const { return m_bIsPopup; }
    // Tips in the info-tip popup instead of the tooltip control. Colours of -1 are the visual's
    // own at the cursor; a callout side of 0 means no callout.
    void SetInfoTipMode(BOOL bInfoTipMode) { m_bInfoTipMode = bInfoTipMode; }
    void SetInfoTipLook(BOOL bRoundCorners, BOOL bShadow, BYTE alpha)
    {
        m_bInfoTipRoundCorners = bRoundCorners;
        m_bInfoTipShadow = bShadow;
        m_nInfoTipAlpha = alpha;
    }
    void SetInfoTipMargins(int x, int y)
    {
        m_nInfoTipMarginX = x;
        m_nInfoTipMarginY = y;
    }
    void SetInfoTipColors(COLORREF clr1, COLORREF clr2, COLORREF clr3)
    {
        m_clrInfoTip1 = clr1;
        m_clrInfoTip2 = clr2;
        m_clrInfoTip3 = clr3;
    }
    void SetInfoTipCallout(int side, int size = 10)
    {
        m_nInfoTipCalloutSide = side;
        m_nInfoTipCalloutSize = size;
    }
    // The shown info tip, or null.
    CZUVIPopupWindow* GetInfoTip();
    BOOL IsCaptured() const { return m_bCaptured; }
    BOOL HasFocus() const { return m_bHasFocus; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    const CString& GetLastToolTip() const { return m_strLastToolTip; }
    // The area the window's paint under way draws every pixel of (its update region, when that is
    // one rectangle); empty outside a paint or otherwise.
    const CZUVIRect& GetWholePaintArea() const { return m_rectWholePaintArea; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    BOOL HandleZoomGesture(const CPoint& ptCenter, double dblZoomFactor) override;
    BOOL HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;
    BOOL HandleRotateGesture(const CPoint& ptCenter, double dblAngle) override;
    BOOL HandleTwoFingerTapGesture(const CPoint& ptCenter) override;
    BOOL HandlePressAndTapGesture(const CPoint& ptPress, DWORD dwDelta) override;

    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnKeyMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
    afx_msg LRESULT OnGestureMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabletQuerySystemGestureStatus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPostRedraw(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    // The client point of the cursor.
    CZUVIPoint CursorClientPoint() const;
    // The steps that follow creation and subclassing alike; a subclassed popup is not attached
    // and gets no tooltip control.
    void InitVisual(BOOL bAttach);
    void ApplyGestureConfig();
    void UpdateToolTip(const CZUVIPoint& pt);
    void UpdateInfoTip(const CZUVIPoint& pt, const CString& text, const CString& description);
    void ShowInfoTip(const CZUVIPoint& pt, const CString& text);
    // Keeps the shown info tip beside the cursor and inside the work area.
    void FollowInfoTip();
    void CaptureFor(BOOL bHandled);
    void ReleaseCaptureHeld();
    // The point of a non-client mouse message relative to the window rectangle.
    CZUVIPoint WindowRelative(CPoint ptScreen) const;
    BOOL RouteMouseDown(MSG* pMsg, int button);

    CZUVIGraphicsManager* m_pGM = nullptr;
    double m_dblScale = 0.;
    BOOL m_bCaptured = FALSE;
    BOOL m_bTracked = FALSE;
    BOOL m_bEnableToolTips = FALSE;
    CToolTipCtrl* m_pToolTip = nullptr;
    CZUVIPopupWindow* m_pInfoTip = nullptr;
    // The popup deletes itself with its window (also when the frame that owns it goes first): it
    // is used only while this handle still maps to it.
    HWND m_hInfoTip = nullptr;
    BOOL m_bToolTipCleared = FALSE;
    BOOL m_bUpdateToolTip = FALSE;
    CString m_strLastToolTip;
    CString m_strLastDescription;
    BOOL m_bHasFocus = FALSE;
    UINT m_nDlgCode = 0;
    BOOL m_bIsPopup = FALSE;
    BYTE m_nOpacity = 255;
    DWORD m_dwPopupFlags = 0;
    BYTE m_nTempOpacity = 255;
    BOOL m_bPrintAsBitmap = FALSE;
    CZUVIRect m_rectWholePaintArea;
    BOOL m_bPrintWithGDI = FALSE;
    BOOL m_bInitialSizing = FALSE;
    BOOL m_bInfoTipMode = FALSE;
    BOOL m_bInfoTipRoundCorners = TRUE;
    BOOL m_bInfoTipShadow = TRUE;
    BYTE m_nInfoTipAlpha = 240;
    int m_nInfoTipMarginX = 5;
    int m_nInfoTipMarginY = 2;
    COLORREF m_clrInfoTip1 = COLORREF(-1);
    COLORREF m_clrInfoTip2 = COLORREF(-1);
    COLORREF m_clrInfoTip3 = COLORREF(-1);
    int m_nInfoTipCalloutSize = 10;
    int m_nInfoTipCalloutSide = 0;
};

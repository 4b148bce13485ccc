#pragma once
// The desktop alert: a top-level tool window shown near a screen corner, an owner window or an anchor
// point, hosting a small dialog, that closes itself after a time-out. It animates in and out, can be
// dragged and pinned, and paints through the theme or through custom colours.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/buttons/ZUVIButton.h"

class CZUVIPopupDlg;
class CZUVIShadowWnd;
struct CZUVIPopupWndParams;

// The six custom colours of an alert; -1 means the theme's.
struct CZUVIPopupWindowColors
{
    COLORREF clrFill = COLORREF(-1);
    COLORREF clrText = COLORREF(-1);
    COLORREF clrBorder = COLORREF(-1);
    COLORREF clrLink = COLORREF(-1);
    COLORREF clrHoverLink = COLORREF(-1);
    COLORREF clrPressedButton = COLORREF(-1);
};

class CZUVIPopupWndButton;

class CZUVIPopupWindow : public CWnd
{
    DECLARE_DYNAMIC(CZUVIPopupWindow)

public:
    // Where the tail sits: none, on the left or right edge, or along the top or bottom edge.
    enum TailPosition
    {
        TailNone,
        TailLeft,
        TailRight,
        TailTopLeft,
        TailTopCenter,
        TailTopRight,
        TailBottomLeft,
        TailBottomCenter,
        TailBottomRight
    };
    enum AnimationType
    {
        AnimationNone = 0,
        AnimationUnfold = 1,
        AnimationSlide = 2,
        AnimationFade = 3,
        AnimationSystem = 999
    };
    // Timers: the time-out, the animation tick and the hover poll.
    enum Timer
    {
        TimerClose = 1,
        TimerAnimation = 2,
        TimerHover = 3
    };
    // Positions that are not anchor points.
    static constexpr int PositionCorner = -1;
    static constexpr int PositionCentered = -2;

    CZUVIPopupWindow();
    ~CZUVIPopupWindow() override;

    // The window owns the object from the call on: it deletes itself when its window goes, and a
    // creation that fails has deleted it already. Callers allocate it with new and never touch it
    // after a FALSE answer.
    virtual BOOL Create(CWnd* pWndOwner, CZUVIPopupWndParams& params, HMENU hMenu = nullptr,
                        CPoint ptPos = CPoint(-1, -1), void* pDlgData = nullptr);
    virtual BOOL CreateFromTemplate(CWnd* pWndOwner, UINT uiDlgResID, HMENU hMenu = nullptr,
                                    CPoint ptPos = CPoint(-1, -1), CRuntimeClass* pRTIDlgBar = nullptr,
                                    void* pDlgData = nullptr);
    virtual CSize GetDialogSize();
    virtual BOOL OnBeforeShow(CPoint& ptPos) { return TRUE; }
    virtual void OnDraw(CDC* pDC);
    virtual BOOL OnDrawButtonBorder(CDC* pDC, CZUVIPopupWndButton* pButton, CRect rect);
    virtual BOOL OnFillButton(CDC* pDC, CZUVIPopupWndButton* pButton, CRect rect);
    virtual BOOL OnFillDialog(CDC* pDC, CZUVIPopupDlg* pDialog, CRect rect);
    virtual COLORREF GetTextColor(CZUVIPopupDlg* pDialog, BOOL bIsCaption, BOOL bIsHot);
    virtual COLORREF GetLinkColor(CZUVIPopupDlg* pDialog, BOOL bIsHover);
    virtual int GetCaptionHeight();
    // A click of the message's link button; TRUE when the window handled it.
    virtual BOOL ProcessCommand(HWND) { return FALSE; }
    virtual BOOL CanClose() { return TRUE; }

    // Updates the text and anchor of a shown message alert; FALSE when the dialog has no size.
    BOOL UpdateMessage(const CString& strText, CPoint ptAnchor);
    // Where the window goes for its tail to point at the anchor from the given distance.
    CPoint PointTailAt(CPoint ptAnchor, int nDistance) const;
    // The Close, Pin and Options buttons, wherever they sit, send their commands to the window.
    BOOL IsOwnButton(HWND hwnd) const;
    // Starts moving the window with the mouse (from a press on the window or its dialog).
    void StartWindowMove();

    int GetTailPosition() const { return m_nTailPosition; }
    int GetTailSize() const { return m_nTailSize; }
    // A caption rectangle taken out over the tail when the tail sits on the caption's side.
    void ExtendOverTail(CRect& rect) const
    {
        if (m_nTailPosition == TailLeft)
            rect.left -= m_nTailSize;
        else if (m_nTailPosition >= TailTopLeft && m_nTailPosition <= TailTopRight)
            rect.top -= m_nTailSize;
    }
    void SetTail(int nPosition, int nSize = 0, int nDistance = 0)
    {
        m_nTailPosition = nPosition;
        if (nSize > 0)
            m_nTailSize = nSize;
        m_nTailDistance = nDistance;
    }
    void SetCustomColors(const CZUVIPopupWindowColors& colors);
    BOOL HasCustomColors() const { return m_bCustomColors; }
    const CZUVIPopupWindowColors& GetCustomColors() const { return m_Colors; }

    // A thin caption strip without title and icon, with an optional dotted gripper.
    BOOL HasSmallCaption() const { return m_bSmallCaption; }
    BOOL HasSmallCaptionGripper() const { return m_bSmallCaptionGripper; }
    void SetSmallCaption(BOOL bSmallCaption, BOOL bGripper = TRUE)
    {
        m_bSmallCaption = bSmallCaption;
        m_bSmallCaptionGripper = bGripper;
    }
    void SetLargeCaptionFont(BOOL bLarge) { m_bLargeCaptionFont = bLarge; }
    BOOL HasCloseButton() const { return m_bHasCloseButton; }
    void EnableCloseButton(BOOL bEnable = TRUE) { m_bHasCloseButton = bEnable; }
    void EnablePinButton(BOOL bEnable = TRUE) { m_bHasPinButton = bEnable; }
    int GetAutoCloseTime() const { return m_nAutoCloseTime; }
    void SetAutoCloseTime(int nMilliseconds) { m_nAutoCloseTime = nMilliseconds; }
    BYTE GetTransparency() const { return m_nTransparency; }
    void SetTransparency(BYTE nTransparency) { m_nTransparency = nTransparency; }
    int GetCornerRadius() const { return m_nCornerRadius; }
    void SetCornerRadius(int nRadius) { m_nCornerRadius = nRadius; }
    void SetTopMost(BOOL bTopMost) { m_bTopMost = bTopMost; }
    int GetAnimationType() const { return m_nAnimationType; }
    void SetAnimationType(int nType) { m_nAnimationType = nType; }
    void SetAnimationSpeed(int nInterval) { m_nAnimationInterval = nInterval; }
    void EnableShadow(BOOL bEnable = TRUE) { m_bShadow = bEnable; }
    BOOL IsPinned() const { return m_bPinned; }
    BOOL IsHovered() const { return m_bIsHovered; }
    BOOL IsAnimationDone() const { return m_bAnimationDone; }
    CSize GetAnimatedSize() const { return CSize(m_nCurrentWidth, m_nCurrentHeight); }
    CSize GetFullSize() const { return m_sizeFinal; }
    CPoint GetLastPos() const { return m_ptLastPos; }
    CZUVIPopupDlg* GetDialog() const { return m_pWndDlg; }
    CWnd* GetOwnerWindow() const { return m_pWndOwner; }
    CZUVIPopupWndButton* GetCloseButton() const { return m_pBtnClose; }
    CZUVIPopupWndButton* GetPinButton() const { return m_pBtnPin; }
    CZUVIPopupWndButton* GetMenuButton() const { return m_pBtnMenu; }

protected:
    BOOL CommonCreate(CPoint ptPos, CZUVIPopupWndParams* pParams);
    BOOL CreateDialogWindow(CZUVIPopupWndParams* pParams, CSize& sizeDialog);
    void CreateButtons(int nTop, CSize sizeButton, BOOL bInCaption, int nDialogWidth);
    CSize GetButtonSize() const;
    int GetButtonCount() const;
    CRect GetWorkArea(CPoint ptPos) const;
    CPoint PlaceAtPosition(CPoint ptPos, const CRect& rectWork) const;
    CPoint ApplyTailRule(CPoint ptAnchor) const;
    int GetTopTailOffset() const;
    void GetTailPoints(POINT points[3], BOOL bOutline) const;
    CRect GetBodyRect() const;
    void UpdateWindowRegion();
    void RoundDialogCorners();
    void PlaceShadow(BOOL bShow);
    void ShowOptionsMenu();
    void ApplyHoverTransparency();
    void DrawCaptionTitle(CDC* pDC, CRect rectCaption, COLORREF clrText);
    BOOL IsDialogHovered() const;

    // Animation.
    void StartAnimation(BOOL bShow);
    void ShowWithoutAnimation();
    void ShowButtons(BOOL bShow);
    void OnAnimationTick();
    void FinishAnimation();
    void DrawAnimation(CDC* pDC);
    BOOL CaptureSnapshots();
    void ReleaseSnapshots();
    BOOL CanUseLayers() const;

    void PostNcDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    void EndWindowMove();

    BOOL m_bCustomColors = FALSE;
    int m_nTailPosition = TailNone;
    int m_nTailSize;
    int m_nTailDistance = 0;
    CZUVIPopupWindowColors m_Colors;
    CWnd* m_pWndOwner = nullptr;
    BOOL m_bIsHovered = FALSE;
    UINT m_uiDlgResID = 0;
    CZUVIPopupDlg* m_pWndDlg = nullptr;
    BOOL m_bHasCloseButton = TRUE;
    BOOL m_bHasPinButton = FALSE;
    HMENU m_hMenu = nullptr;
    int m_nAutoCloseTime = 3000;
    BOOL m_bSmallCaption = TRUE;
    BOOL m_bSmallCaptionGripper = TRUE;
    BOOL m_bLargeCaptionFont = FALSE;
    BYTE m_nTransparency = 255;
    int m_nCornerRadius = 0;
    BOOL m_bPinned = FALSE;
    BOOL m_bTopMost = TRUE;
    CZUVIPopupWndButton* m_pBtnClose = nullptr;
    CZUVIPopupWndButton* m_pBtnPin = nullptr;
    CZUVIPopupWndButton* m_pBtnMenu = nullptr;
    int m_nBtnMarginVert;
    int m_nBtnMarginHorz;
    CPoint m_ptLastPos = CPoint(-1, -1);
    BOOL m_bMoving = FALSE;
    CPoint m_ptStartMove = CPoint(-1, -1);
    int m_nGlyphVariant = 0;

    int m_nAnimationType = AnimationNone;
    int m_nAnimationInterval = 30;
    BOOL m_bAnimationDone = FALSE;
    int m_nCurrentWidth = 0;
    int m_nCurrentHeight = 0;
    CSize m_sizeFinal;
    BOOL m_bAnchorLeft = FALSE;
    BOOL m_bAnchorTop = FALSE;
    BOOL m_bVerticalSlide = FALSE;
    int m_nFadePercent = 0;
    int m_nFadeStep = 0;
    int m_nStepX = 0;
    int m_nStepY = 0;
    BOOL m_bClosing = FALSE;
    HBITMAP m_hBmpScreenSrc = nullptr;
    HBITMAP m_hBmpScreenDst = nullptr;
    HBITMAP m_hBmpScreenTmp = nullptr;
    COLORREF* m_pBitsScreenSrc = nullptr;
    COLORREF* m_pBitsScreenDst = nullptr;
    COLORREF* m_pBitsScreenTmp = nullptr;
    BOOL m_bShadow = FALSE;
    CZUVIShadowWnd* m_pWndShadow = nullptr;
};

// A Close, Pin or Options button of an alert: it lets its alert's custom colours draw, else the theme.
class CZUVIPopupWndButton : public CZUVIButton
{
    DECLARE_DYNAMIC(CZUVIPopupWndButton)

public:
    CZUVIPopupWndButton() = default;
    CZUVIPopupWndButton(CZUVIPopupWindow* pParent, BOOL bIsCaptionButton)
        : m_pParent(pParent), m_bIsCaptionButton(bIsCaptionButton)
    {
    }

    BOOL IsCaptionButton() const { return m_bIsCaptionButton; }

protected:
    void OnFillBackground(CDC* pDC, const CRect& rectClient) override;
    void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override;
    void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
    CZUVIPopupWindow* FindPopupWindow();

    CZUVIPopupWindow* m_pParent = nullptr;
    BOOL m_bIsCaptionButton = FALSE;
    BOOL m_bFlat = TRUE;
};

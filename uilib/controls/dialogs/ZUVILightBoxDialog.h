#pragma once
// A dialog shown inside the application's main frame instead of as a window of its own: a
// translucent shadow covers the frame's client area (its other windows disabled meanwhile), and
// the dialog sits on it, centred or docked to an edge, with an optional caption line and close
// button drawn by the dialog itself, scroll bars when it does not fit, and an opening and closing
// animation. The frame shows at most one light box at a time.

#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"
#include "uilib/drawing/painting/ZUVIAnimationManager.h"

class CZUVILightBoxShadow;

struct CZUVILightBoxOptions
{
    enum Alignment
    {
        AlignCenter,
        AlignLeft,
        AlignRight,
        AlignTop,
        AlignBottom
    };
    enum Animation
    {
        AnimationNone,
        AnimationAuto,
        AnimationGrow,
        AnimationSlide
    };

    int captionStyle = 1;  // 0 none; 1 automatic; 2, 3, 4 the caption font
    COLORREF captionTextColor = 0xFF000000;
    COLORREF borderColor = 0xFF000000;  // -1 no border
    COLORREF shadowColor = RGB(50, 50, 50);
    BYTE shadowOpacity = 100;
    BOOL dialogDropShadow = TRUE;
    int alignment = AlignCenter;
    BOOL closeOnOutsideClick = TRUE;
    int openAnimation = AnimationAuto;
    int openCurve = 1;
    double openDuration = 0.2;
    int closeAnimation = AnimationAuto;
    int closeCurve = 1;
    double closeDuration = 0.2;
};

class CZUVILightBoxDialog : public TZUVIInternalScrollBarWrapperWnd<CZUVIDialog>, public CZUVIAnimationManager
{
    DECLARE_DYNAMIC(CZUVILightBoxDialog)

public:
    // The parent is not used: a light box always lives on the main frame.
    explicit CZUVILightBoxDialog(UINT nTemplateID = 0, CWnd* pParent = nullptr,
                                 const CZUVILightBoxOptions* pOptions = nullptr);
    ~CZUVILightBoxDialog() override;

    // Opens the light box without a modal loop; a modeless light box deletes itself when closed.
    virtual BOOL Create();
    // IDCANCEL when the light box could not be opened.
    INT_PTR DoModal() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL ContinueModal() override;
    BOOL IsLightBoxMode() const override { return TRUE; }

    virtual void UpdateLayout(BOOL bRedrawShadow);
    virtual void GetDialogRect(RECT* pRect, const RECT& room, const SIZE& size) const;
    virtual int GetCaptionHeight() const;
    virtual void OnDrawCaption(CDC* pDC, CRect rectCaption, CRect rectClose, CFont* pFont, COLORREF clrText);
    virtual void OnDrawCloseButton(CDC* pDC, CRect rect, BOOL bHot, BOOL bPressed);
    virtual BOOL OnScroll(UINT nScrollCode, int nPos, BOOL bDoScroll = TRUE);
    virtual BOOL ScrollBy(int dx, int dy, BOOL bDoScroll = TRUE);
    virtual void AnimateClose();
    // Closes with the animation; FALSE when the closing must stop there (the opening still runs, or
    // the window went meanwhile).
    BOOL AnimateClosing();
    BOOL IsAnimationDone() const { return !m_isRunning; }

    // Ends a light box for its frame: a modal one ends its loop with the result; FALSE when it
    // refused to close.
    static BOOL CloseLightBox(CZUVILightBoxDialog* pDialog, int nResult, BOOL bRestoreFrame);
    // The light box open on a frame, or null.
    static CZUVILightBoxDialog* GetFrameLightBox(CWnd* pFrame);
    // TRUE when the window is a visible ribbon that replaces the frame's caption and the point lies
    // on one of its elements other than a caption button: a click there ends the light box.
    static BOOL IsPointOnRibbonElement(CWnd* pWnd, CPoint ptScreen);

    const CZUVILightBoxOptions& GetOptions() const { return m_options; }
    CZUVILightBoxShadow* GetShadow() const { return m_pShadow; }
    BOOL IsModal() const { return m_bModal; }
    CSize GetNaturalSize() const { return m_sizeNatural; }
    CSize GetVisibleSize() const { return m_sizeVisible; }
    BOOL ShouldRestoreFrame() const { return m_bRestoreFrame; }
    void OnShadowDestroyed() { m_pShadow = nullptr; }

    // The longest a closing animation may hold its loop, beyond its own duration.
    static constexpr DWORD kCloseLoopGraceMs = 1000;

protected:
    friend class CZUVILightBoxShadow;

    // The frame keeps one light box; a modal one refuses a newcomer, a modeless one gives way.
    static BOOL RegisterWithFrame(CWnd* pFrame, CZUVILightBoxDialog* pDialog);
    static void ClearFrameLightBox(CWnd* pFrame, const CZUVILightBoxDialog* pDialog);

    BOOL Open(BOOL bModal);
    BOOL CreateFromTemplate();
    // Takes the shadow down and makes sure the frame no longer names this light box.
    void ReleaseShadow();
    void TurnIntoToolWindow();
    void MeasureNaturalSize();
    void TakeCaption();
    BOOL StartOpeningAnimation();
    int ResolveAnimation(int nKind) const;
    void UpdateScrollBar(int nBar, int nNatural, int nVisible);
    void UpdateCloseButtonRect();
    void DrawBorder(CDC& dc, const CRect& rectWindow);
    CRect CaptionRectOnScreen() const;
    BOOL IsOnCloseButton(CPoint ptScreen) const;
    void PressCloseButton();
    void RunCloseLoop(DWORD dwDeadlineMs);
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;
    void PostNcDestroy() override;

    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcDestroy();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnScrollOnChangeFocus(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CZUVILightBoxShadow* m_pShadow = nullptr;
    UINT m_nTemplateID = 0;
    CSize m_sizeNatural{0, 0};
    CPoint m_ptSlide{0, 0};
    CSize m_sizeAnimated{-1, -1};
    CSize m_sizeVisible{0, 0};
    CZUVILightBoxOptions m_options;
    BOOL m_bModal = FALSE;
    CString m_strTitle;
    int m_nCaptionHeight = 0;
    BOOL m_bHasCloseButton = FALSE;
    CRect m_rectClose;
    BOOL m_bClosePressed = FALSE;
    BOOL m_bCloseHot = FALSE;
    BOOL m_bCloseTracking = FALSE;
    int m_nAnimation = CZUVILightBoxOptions::AnimationNone;
    BOOL m_bRestoreFrame = TRUE;
    BOOL m_bOpening = FALSE;
    BOOL m_bClosed = FALSE;
};

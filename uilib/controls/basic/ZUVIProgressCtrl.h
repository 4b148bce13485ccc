#pragma once
// The platform's progress bar painted by the library: the frame and the filled part come from the
// theme, a rising position glides to its new value, a light shine sweeps over the filled part, and
// the marquee shows the theme's moving chunk, five flying dots or a gradient band. Every movement
// runs on the window's timers or the animation manager, never in a loop of its own.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"
#include "uilib/drawing/painting/ZUVIAnimationManager.h"

class CZUVIProgressCtrl;

// One dot of the dots marquee: it slows into its place, waits, and speeds away to the far edge.
class CZUVIProgressMarqueeObject : public CZUVIAnimationManager
{
public:
    void Start(CZUVIProgressCtrl* pOwner, int nIndex, int nFrom, int nTo, int nEnd);
    void Stop();
    // -1 while the dot is not shown.
    int GetPos() const { return m_nPos; }

protected:
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;
    void OnAnimationStep() override;

private:
    CZUVIProgressCtrl* m_pOwner = nullptr;
    int m_nIndex = 0;
    int m_nPos = -1;
    int m_nEnd = -1;
    BOOL m_bSecondPhasePending = FALSE;
};

class CZUVIProgressCtrl : public CProgressCtrl
{
    DECLARE_DYNCREATE(CZUVIProgressCtrl)
public:
    CZUVIProgressCtrl();
    ~CZUVIProgressCtrl() override = default;

    enum MarqueeLook
    {
        MarqueeChunk = 0,
        MarqueeDots = 1,
        MarqueeBand = 2,
    };
    static constexpr int kDotCount = 5;

    // -1 takes the theme's colour.
    COLORREF GetBarColor() const { return m_clrBar; }
    void SetBarColor(COLORREF clrBar) { m_clrBar = clrBar; }
    // -1 derives the band's light colour from the bar colour.
    COLORREF GetBandLightColor() const { return m_clrBandLight; }
    void SetBandLightColor(COLORREF clr) { m_clrBandLight = clr; }
    int GetMarqueeLook() const { return m_nMarqueeLook; }
    void SetMarqueeLook(int nLook) { m_nMarqueeLook = nLook; }
    BOOL IsMarqueeRunning() const { return m_bMarqueeRunning; }
    int GetMarqueeCounter() const { return m_nMarqueeCounter; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }
    // Painted in the library's colours rather than the system's.
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void SetVisualManagerStyle(BOOL bStyle) { m_bVisualManagerStyle = bStyle; }
    BOOL IsThemeFlag() const { return m_bThemeFlag; }
    void SetThemeFlag(BOOL bFlag) { m_bThemeFlag = bFlag; }
    BOOL IsGlide() const { return m_bGlide; }
    void SetGlide(BOOL bGlide) { m_bGlide = bGlide; }
    BOOL IsShine() const { return m_bShine; }
    void SetShine(BOOL bShine) { m_bShine = bShine; }
    // The leading edge of the drawn bar while it glides (0 when it does not).
    int GetGlideStep() const { return m_nGlideStep; }
    int GetGlidePos() const { return m_nGlidePos; }
    const CZUVIProgressMarqueeObject& GetDot(int nIndex) const { return m_dots[nIndex]; }

    // Called on every animation tick of a dot.
    virtual void OnMarqueeStep() {}
    virtual void DoPaint(CDC* pDC);

    // Whether the library paints the control rather than the platform.
    BOOL IsOwnPainted() const;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetPos(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMarquee(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL IsVertical() const { return (GetStyle() & PBS_VERTICAL) != 0; }
    BOOL IsMarquee() const { return (GetStyle() & PBS_MARQUEE) != 0; }
    // The edge of the filled part that moves: right, or top when vertical.
    int LeadingEdge(const CRect& rect) const { return IsVertical() ? rect.top : rect.right; }
    CRect FilledRect(int nMin, int nMax, int nPos) const;
    void StartGlide(const CRect& rectOld, const CRect& rectNew);
    void StartShine(const CRect& rectNew);
    void StepGlide();
    void StepShine();
    void StartDots();
    void StopDots();
    void PaintBackground(CDC* pDC);
    void PaintDots(CDC* pDC, const CRect& rectClient);
    void PaintBand(CDC* pDC, const CRect& rectClient);
    void PaintShine(CDC* pDC, const CRect& rectFilled);
    COLORREF BandBaseColor();

    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle;
    int m_nMarqueeLook = MarqueeChunk;
    BOOL m_bMarqueeRunning = FALSE;
    COLORREF m_clrBar = COLORREF(-1);
    COLORREF m_clrBandLight = COLORREF(-1);
    BOOL m_bThemeFlag = TRUE;
    BOOL m_bGlide = TRUE;
    BOOL m_bShine = TRUE;
    int m_nMarqueeCounter = 0;
    CZUVIProgressMarqueeObject m_dots[kDotCount];
    int m_nGlidePos = 0;
    int m_nGlideTarget = 0;
    int m_nGlideStep = 0;
    int m_nShinePos = 0;
    int m_nShineStart = 0;
    int m_nShineEnd = 0;
    int m_nShineStep = 0;
    int m_nShinePass = 0;
    CBitmap m_bmpShine;
    BOOL m_bShineVertical = FALSE;
};

// A premultiplied 32-bit strip of length x 1 (1 x length when vertical) whose alpha rises and falls
// as a sine wave of the intensity; null for length 0.
HBITMAP CreateProgressShineBitmap(int nLength, BOOL bVertical, COLORREF clr, double dIntensity);

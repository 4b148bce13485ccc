#pragma once
// An animated change between pages of one owner window: the pages taking part are captured once
// into snapshots, the first page is hidden, and for the duration the owner's paint code draws
// frames of a slide, zoom or fade through DrawTransition. The frames come from the animation
// base. A transition ends when the animation does, at its deadline at the latest, and at once
// when the owner window goes; the owner shows the new page in OnPageTransitionFinished.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"
#include "uilib/drawing/painting/ZUVIAnimationManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <vector>

class CZUVIPageTransitionManager : public CZUVIAnimationManager
{
public:
    enum
    {
        EffectNone = 0,
        EffectHorizontalScroll = 1,  // slides across every page of the list
        EffectHorizontalSlide = 2,   // slides straight from the first to the last page
        EffectZoom = 3,
        EffectFade = 4,
        EffectVerticalScroll = 5,
        EffectVerticalSlide = 6,
        EffectSlideInFade = 7  // the target page slides in while it fades in
    };

    CZUVIPageTransitionManager() = default;
    ~CZUVIPageTransitionManager() override;

    BOOL StartPageTransition(HWND hwndOwner, HWND hwndPageFrom, HWND hwndPageTo, BOOL bBackward = FALSE,
                             CSize szOffset = CSize(0, 0), CSize szPage = CSize(0, 0));
    // The pages are windows at the same place in the owner; a page size of 0 takes the first
    // page's. TRUE when a transition started.
    BOOL StartTransition(HWND hwndOwner, const std::vector<HWND>& pages, BOOL bBackward = FALSE,
                         CSize szOffset = CSize(0, 0), CSize szPage = CSize(0, 0));
    // The current frame, in the owner's client coordinates (at the origin when offscreen).
    void DrawTransition(CDC* pDC, BOOL bIsOffscreen = FALSE);
    void StopTransition(BOOL bNotify = TRUE);
    BOOL IsTransitionRunning() const { return !m_rectPageTransition.IsRectEmpty(); }
    const CRect& GetTransitionRect() const { return m_rectPageTransition; }
    int GetTransitionValue() const { return m_nValue; }
    int GetTransitionRange() const { return m_nRange; }
    int GetSnapshotCount() const { return m_ImagesSnapshot.GetCount(); }

    int m_nPageTransitionEffect = EffectNone;
    int m_nPageTransitionTime = 300;  // milliseconds
    int m_nAnimationType = 0;
    double m_arAcceleration[4] = {0.3, 0.7, 0, 0};
    BOOL m_bIntroAnimation = FALSE;
    COLORREF m_clrFillFrame = COLORREF(-1);  // fills each snapshot before its page prints itself
    BOOL m_bKeepSourceImage = FALSE;         // the owner's own painting stays under the moving page
    BOOL m_bSingleImage = FALSE;             // allows one page with m_bKeepSourceImage

protected:
    virtual void OnPageTransitionFinished() {}

    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;

private:
    BOOL IsPageListAccepted(size_t nPages);
    CRect GetPageArea(HWND hwndOwner, HWND hwndFirstPage, CSize szPage) const;
    void SuspendRedraw(BOOL bSuspend) const;
    BOOL CaptureSnapshots(const std::vector<HWND>& pages, CSize szSnapshot, BOOL bBackward);
    void PrintPage(HWND hwndPage, HBITMAP hbmp, CSize szSnapshot);
    BOOL StartEffectAnimation(BOOL bBackward);
    BOOL IsPastDeadline() const;
    void DrawFade(CDC* pDC, const CRect& rect);
    void DrawZoom(CDC* pDC, const CRect& rect);
    void DrawSlides(CDC* pDC, const CRect& rect);
    void ClearTransition();

    CZUVIToolBarImages m_ImagesSnapshot;
    CRect m_rectPageTransition;
    int m_nValue = 0;
    int m_nRange = 0;
    int m_nSourceImage = 0;
    int m_nTargetImage = 0;
    HWND m_hwndOwner = nullptr;
    DWORD m_dwStart = 0;
    BOOL m_bFinishing = FALSE;
};

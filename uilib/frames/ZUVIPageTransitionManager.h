#pragma once
// An animated change between pages of one host window: the pages taking part are captured once,
// then slid across the host's page area frame by frame while the host paints them through
// DrawTransition. The frames come from the animation manager's timer. A transition ends when the
// animation does, at its deadline at the latest, and at once when the host window goes.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"
#include "uilib/drawing/ZUVIAnimationManager.h"

#include <vector>

class CZUVIPageTransitionManager : public CZUVIAnimationManager
{
public:
    // 0 no animation; 3 slides the pages vertically; any other effect slides them horizontally.
    enum
    {
        EffectNone = 0,
        EffectVerticalSlide = 3
    };

    CZUVIPageTransitionManager() = default;
    ~CZUVIPageTransitionManager() override;

    // Slides from the first page to the last one (from the last to the first when reversed). The
    // pages are visible or hidden windows at the same place in the host. FALSE when nothing started.
    BOOL StartTransition(HWND hwndHost, const std::vector<HWND>& pages, BOOL bReverse);
    // The current frame, in the host's client coordinates.
    void DrawTransition(CDC* pDC);
    // Ends a running transition at once; the owner hears that it finished.
    void StopTransition();
    BOOL IsTransitionRunning() const { return !m_rectPageTransition.IsRectEmpty(); }
    const CRect& GetTransitionRect() const { return m_rectPageTransition; }

    int m_nPageTransitionEffect = EffectNone;
    int m_nPageTransitionTime = 300;  // milliseconds
    int m_nAnimationType = 1;
    double m_arAcceleration[4] = {0.3, 0.7, 0, 0};
    BOOL m_bIntroAnimation = FALSE;

protected:
    virtual void OnPageTransitionFinished() {}

    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;

private:
    BOOL CapturePages(const std::vector<HWND>& pages);
    BOOL IsPastDeadline() const;
    void FinishTransition();

    CRect m_rectPageTransition;
    HWND m_hwndHost = nullptr;
    CBitmap m_bmpStrip;  // the pages side by side (or one above the other)
    int m_nPages = 0;
    BOOL m_bReverse = FALSE;
    double m_dblProgress = 0;
    DWORD m_dwStart = 0;
    BOOL m_bFinishing = FALSE;
};

#pragma once
// The base of gauge elements that show something rather than measure a value: a background fill
// and outline with their own colour themes, an opacity, the drawing pass the element belongs to,
// clicks on interactive elements, and two animations run by pointer 0's animation manager:
// flashing (an alternate look every other period) and scrolling content that does not fit.

#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"

// Animation modes of a static element.
constexpr int GAUGE_ANIMATION_NONE = 0;
constexpr int GAUGE_ANIMATION_FLASH = 1;
constexpr int GAUGE_ANIMATION_SCROLL = 2;

// Scroll flags.
constexpr UINT GAUGE_SCROLL_REPEAT = 0x1;
constexpr UINT GAUGE_SCROLL_PAUSE_ON_HOVER = 0x2;

class CZUVIStaticGaugeImpl : public CZUVIGaugeImpl
{
    DECLARE_DYNAMIC(CZUVIStaticGaugeImpl)

public:
    explicit CZUVIStaticGaugeImpl(CZUVIVisualContainer* pContainer = nullptr);

    virtual void SetOpacity(double opacity, BOOL bRedraw = FALSE);
    // The natural size of the content; scrolling runs over what exceeds the rectangle.
    virtual CZUVISize GetContentSize(CZUVIGraphicsManager* pGM) { return CZUVISize(); }

    CWnd* SetOwner(CWnd* pWnd, BOOL bRedraw = FALSE) override;
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    void OnMouseMove(const CZUVIPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    void OnCancelMode() override;
    void OnAnimationStep(CZUVIVisualDataObject* pData) override;
    void OnAnimationFinished(CZUVIVisualDataObject* pData) override;

    void SetFillBrush(const CZUVIBrush& brush);
    void SetOutlineBrush(const CZUVIBrush& brush);
    const CZUVIBrush& GetFillBrush() const { return m_colors.m_brFill; }
    const CZUVIBrush& GetOutlineBrush() const { return m_colors.m_brOutline; }
    // The background themes replaced; none is current until one is selected.
    void SetBackColorThemes(const std::vector<CZUVIGaugeColors>& themes)
    {
        m_themes.Assign(themes);
        m_nColorTheme = -1;
    }
    const std::vector<CZUVIGaugeColors>& GetBackColorThemes() const { return m_themes.GetEntries(); }
    void SetDrawFlags(int flags, BOOL bRedraw = FALSE);
    int GetDrawFlags() const { return m_nDrawFlags; }
    double GetOpacity() const { return m_dblOpacity; }

    // A period of 0 does nothing; a count of 0 flashes until stopped.
    void StartFlashAnimation(UINT periodMs, int count = 0);
    void StopFlashAnimation();
    // FALSE when the owner is no visual control window, the content fits or nothing would move.
    BOOL StartScrollAnimation(double duration, double delay = 0., BOOL bHorizontal = TRUE, UINT flags = 0,
                              int animationType = 1, const double* parameters = nullptr);
    void StopScrollAnimation(BOOL bResetOffset = TRUE);

    int GetAnimationMode() const { return m_nAnimationMode; }
    BOOL IsFlashPhase() const { return m_bFlashPhase; }
    BOOL IsPressed() const { return m_bIsPressed; }
    double GetContentScrollOffset() const { return m_dblScrollOffset; }
    BOOL IsScrollHorizontal() const { return m_bScrollHorizontal; }
    UINT GetFlashPeriod() const { return m_nFlashPeriod; }
    int GetFlashCount() const { return m_nFlashCount; }

protected:
    // Whether a drawing pass with these flags is this element's.
    BOOL IsDrawPass(DWORD passFlags) const { return (passFlags & DWORD(m_nDrawFlags)) != 0; }
    BOOL CanDraw(DWORD passFlags) const;
    CZUVIGaugeDataObject* AnimationPart() const { return GetPointer(0); }
    BOOL StartScrollRun(BOOL bResume);
    void PostScrollFinished();

    int m_nAnimationMode = GAUGE_ANIMATION_NONE;
    UINT m_nFlashPeriod = 0;
    int m_nFlashCount = 0;
    BOOL m_bFlashPhase = FALSE;
    BOOL m_bIsPressed = FALSE;
    double m_dblOpacity = 1.;
    CZUVIGaugeColors m_colors;
    BOOL m_bScrollHorizontal = TRUE;
    UINT m_nScrollFlags = 0;
    double m_dblScrollOffset = 0.;
    double m_dblScrollDuration = 0.;
    double m_dblScrollDelay = 0.;
    BOOL m_bScrollRepeating = FALSE;
    BOOL m_bScrollStoppedByRequest = FALSE;
    BOOL m_bScrollPausedByHover = FALSE;
    int m_nScrollAnimationType = 1;
    double m_scrollParameters[4] = {.3, .7, 0., 0.};
    int m_nDrawFlags = VISUAL_DRAW_STATIC;
    CZUVIGaugeThemeList<CZUVIGaugeColors> m_themes;
};

// A filled rectangle or rounded rectangle with an outline, usually placed behind other elements.
class CZUVIStaticFrameImpl : public CZUVIStaticGaugeImpl
{
    DECLARE_DYNCREATE(CZUVIStaticFrameImpl)

public:
    explicit CZUVIStaticFrameImpl(CZUVIVisualContainer* pContainer = nullptr);

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    CZUVISize GetDefaultSize(CZUVIGraphicsManager*, const CZUVIBaseVisualObject*) override
    {
        return CZUVISize(100., 100.);
    }
    void CopyFrom(const CZUVIBaseVisualObject& src) override;

    void SetStrokeStyle(const CZUVIStrokeStyle& style, BOOL bRedraw = FALSE);
    const CZUVIStrokeStyle& GetStrokeStyle() const { return m_strokeStyle; }
    void SetFrameWidth(double width, BOOL bRedraw = FALSE);
    double GetFrameWidth() const { return m_dblFrameWidth; }
    void SetCornerRadius(double radius, BOOL bRedraw = FALSE);
    double GetCornerRadius() const { return m_dblCornerRadius; }

protected:
    CZUVIStrokeStyle m_strokeStyle;
    double m_dblFrameWidth = 1.;
    double m_dblCornerRadius = 0.;
};

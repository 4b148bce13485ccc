#pragma once
// A ring that fills as a value moves from its start to its finish: a solid or gradient ring, or a
// ring of dots, radial lines or arc segments, with a percentage in the middle and a caption under
// it; or, in marquee mode, an endless spin. Built on the round gauge: scale 0 is a closed circle
// from twelve o'clock, level bar 0 holds the value and the ring's thickness, and two text gauges
// are the value text and the label. The window that hosts one indicator gives it its focus.

#include "uilib/drawing/painting/ZUVIAnimationManager.h"
#include "uilib/visual/gauges/circular/ZUVICircularGaugeImpl.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include <memory>
#include <vector>

constexpr int PROGRESS_SHAPE_RING = 0;
constexpr int PROGRESS_SHAPE_DOTS = 1;
constexpr int PROGRESS_SHAPE_LINES = 2;
constexpr int PROGRESS_SHAPE_ARCS = 3;
constexpr int PROGRESS_SHAPE_GRADIENT = 4;
constexpr int PROGRESS_SHAPE_MARQUEE_DOTS = 5;

class CZUVICircularProgressIndicatorOptions
{
public:
    bool operator==(const CZUVICircularProgressIndicatorOptions&) const = default;

    int m_bMarquee = 0;
    // 0 automatic, below 1 a share of a quarter of the side, else pixels.
    double m_dblWidth = 0.;
    int m_nShapeType = PROGRESS_SHAPE_RING;
    int m_bFadeColor = 1;
    int m_bFadeSize = 0;
    int m_bClockwise = 1;
    CString m_strValueFormat = L"%1.0f%%";
    CString m_strTrailingSign;
    double m_dblTrailingSignRatio = .5;
    int m_bTrailingSignBaseline = 1;
};

class CZUVICircularProgressIndicatorColors
{
public:
    // The colours the current visual manager gives a round gauge.
    CZUVICircularProgressIndicatorColors();
    explicit CZUVICircularProgressIndicatorColors(const CZUVICircularGaugeColors& gauge);

    CZUVIBrush m_brFill;
    CZUVIBrush m_brFrameOutline;
    CZUVIBrush m_brValue;
    CZUVIBrush m_brTrailingSign;
    CZUVIBrush m_brLabel;
    CZUVIBrush m_brProgressFill;
    CZUVIBrush m_brProgressOutline;
    CZUVIBrush m_brProgressFillGradient;
    CZUVIBrush m_brProgressOutlineGradient;
    CZUVIBrush m_brProgressFillNonComplete;
    CZUVIBrush m_brProgressOutlineNonComplete;
};

class CZUVICircularProgressIndicatorImpl;

// One dot of the marquee of dots: it runs round the circle on an animation of its own.
class CZUVICircularProgressMarqueeObject : public CZUVIAnimationManager
{
public:
    explicit CZUVICircularProgressMarqueeObject(CZUVICircularProgressIndicatorImpl* pOwner) : m_pOwner(pOwner) {}

    double m_dblAngle = 0.;

protected:
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;

    CZUVICircularProgressIndicatorImpl* m_pOwner;
};

class CZUVICircularProgressIndicatorImpl : public CZUVICircularGaugeImpl
{
    DECLARE_DYNCREATE(CZUVICircularProgressIndicatorImpl)

public:
    explicit CZUVICircularProgressIndicatorImpl(CZUVIVisualContainer* pContainer = nullptr);
    ~CZUVICircularProgressIndicatorImpl() override;

    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE) override;
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    int GetColorThemeCount() const override { return m_themes.GetCount(); }
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    CZUVISize GetMinSize() const override { return CZUVISize(10., 10.); }
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    void OnMouseMove(const CZUVIPoint& pt) override {}
    void OnCancelMode() override;
    BOOL QueryCustomFlag() const override { return m_bIsInteractive; }
    void OnCustomRefresh() override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnVisualManagerChanged() override;
    void OnAnimationStep(CZUVIVisualDataObject* pData) override;
    void OnAnimationFinished(CZUVIVisualDataObject* pData) override;
    int AdjustSubGauges(CZUVIGraphicsManager* pGM) override;
    BOOL CreateLevelBarShape(const CZUVIPoint& centre, double radius, BOOL bValuePart, CZUVIComplexGeometry& shape,
                             double width, double offset, int scale, double value) override;
    void DrawLevelBar(CZUVIGraphicsManager* pGM, CZUVIComplexGeometry& shape, CZUVIBrush& brFill, CZUVIBrush& brOutline,
                      double lineWidth, BOOL bNoOutline) override;

    virtual CString FormatValueText(double value) const;

    void SetOptions(const CZUVICircularProgressIndicatorOptions& options);
    const CZUVICircularProgressIndicatorOptions& GetOptions() const { return m_options; }
    // Kept within the range; refused (0) in marquee mode. The previous value.
    double SetValue(double value, UINT animationTime = 0);
    double GetValue() const;
    void SetRange(double start, double finish);
    void GetRange(double& start, double& finish) const;
    double SetStep(double step);
    // 0 is automatic: one unit toward the finish when resolved.
    double GetStep(BOOL bResolve = FALSE) const;
    void SetLabel(const CString& label);
    const CString& GetLabel() const { return m_strLabel; }
    void SetColors(const CZUVICircularProgressIndicatorColors& colors);
    const CZUVICircularProgressIndicatorColors& GetProgressColors() const { return m_progressColors; }
    // The indicator's own themes replaced; none is current until one is selected.
    void SetProgressColorThemes(const std::vector<CZUVICircularProgressIndicatorColors>& themes)
    {
        m_themes.Assign(themes);
        m_nColorTheme = -1;
    }
    const std::vector<CZUVICircularProgressIndicatorColors>& GetProgressColorThemes() const
    {
        return m_themes.GetEntries();
    }
    void SetColorsByTheme(int themeId);
    void StartMarquee(BOOL bStart = TRUE, double speed = 0.);
    BOOL IsMarqueeRunning() const { return m_bMarqueeRunning; }
    double GetMarqueePhase() const { return m_dblMarqueePhase; }
    int GetMarqueeDotCount() const { return int(m_arDots.size()); }
    BOOL IsSmall() const { return m_bSmall; }
    BOOL IsPressed() const { return m_bPressed; }
    // Hosted by a progress indicator window that has the keyboard focus.
    BOOL IsHostFocused() const;
    const CZUVIBrush& GetFocusBrush() const { return m_brFocus; }
    // Called by a dot whose round ended.
    void OnDotFinished();

protected:
    void RecalcRingWidth();
    void RestartDots();
    void StartDot(int index);
    BOOL IsInCircle(const CZUVIPoint& pt) const;
    void DrawProgress(CZUVIGraphicsManager* pGM, CZUVIComplexGeometry& shape);
    // Whether the solid ring's rest lies whole under an opaque progress and so belongs to the
    // static part: without an outline of its own it looks the same as the rest beside the progress.
    bool IsRestStatic() const;
    void DrawStaticRest(CZUVIGraphicsManager* pGM);
    // The centre of a ring of the given half thickness inside the rectangle, and its middle radius.
    CZUVIPoint RingCentre(double half, double& radius) const;
    void DrawSegments(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double radius, double half, double angle,
                      double ratio, bool drawNonComplete);
    // The ring between two radii from one angle round to another; empty or whole at the ends.
    void BuildRingSector(CZUVIComplexGeometry& sector, const CZUVIPoint& centre, double inner, double outer,
                         double start, double sweep, bool complete) const;
    // The closed band between two radii from one angle to another, its arcs as short chords.
    void BuildBand(CZUVIComplexGeometry& band, const CZUVIPoint& centre, double inner, double outer, double from,
                   double to) const;
    void AddArcChords(CZUVIComplexGeometry& shape, const CZUVIPoint& centre, double radius, double from,
                      double to) const;
    CZUVIPoint PointAt(const CZUVIPoint& centre, double distance, double angle) const;
    void DrawFocus(CZUVIGraphicsManager* pGM);

    double m_dblMarqueePhase = 0.;
    BOOL m_bMarqueeRunning = FALSE;
    CString m_strLabel;
    CZUVICircularProgressIndicatorOptions m_options;
    CZUVICircularProgressIndicatorColors m_progressColors;
    BOOL m_bPressed = FALSE;
    CZUVIBrush m_brFocus;
    CZUVIBrush m_brPressed;
    // The ring's fill as last drawn, kept while it stays the same so that the back-end keeps the
    // brush it made for it.
    CZUVIBrush m_brRingFill;
    // Likewise each segment's fill and outline, two brushes per segment.
    std::vector<CZUVIBrush> m_arSegmentBrushes;
    BOOL m_bSmall = FALSE;
    double m_dblStep = 0.;
    std::vector<std::unique_ptr<CZUVICircularProgressMarqueeObject>> m_arDots;
    double m_dblDotDurationFactor = 1.5;
    int m_nFinishedDots = 0;
    CZUVIGaugeThemeList<CZUVICircularProgressIndicatorColors> m_themes;
};

// The window that hosts one circular progress indicator. While it has the keyboard focus an
// interactive indicator shows a dashed focus circle and answers that it is focused.
class CZUVICircularProgressIndicatorCtrl : public CZUVIVisualCtrl
{
    DECLARE_DYNCREATE(CZUVICircularProgressIndicatorCtrl)

public:
    CZUVICircularProgressIndicatorCtrl();

    CZUVICircularProgressIndicatorImpl* GetIndicator() const;
};

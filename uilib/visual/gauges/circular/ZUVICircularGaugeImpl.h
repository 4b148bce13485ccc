#pragma once
// The round gauge: scales on arcs around one centre, needles and markers, coloured ranges and
// level bars as arc bands, a frame, a centre cap and sub-gauges placed inside the circle. The static
// part is cached as a picture until the gauge becomes dirty; value changes repaint only pointers.

#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/gauges/circular/ZUVICircularGaugeParts.h"
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"

#include <vector>

// Where AddSubGauge puts a sub-gauge inside the circle.
constexpr int SUBGAUGE_POS_CUSTOM = 0;
constexpr int SUBGAUGE_POS_TOP = 1;
constexpr int SUBGAUGE_POS_BOTTOM = 2;
constexpr int SUBGAUGE_POS_LEFT = 3;
constexpr int SUBGAUGE_POS_RIGHT = 4;

class CZUVICircularGaugeImpl : public CZUVIGaugeImpl
{
    DECLARE_DYNCREATE(CZUVICircularGaugeImpl)

public:
    // How many levels of sub-gauges a gauge may hold beneath it.
    static constexpr int MaxSubGaugeDepth = 8;

    explicit CZUVICircularGaugeImpl(CZUVIVisualContainer* pContainer = nullptr);
    ~CZUVICircularGaugeImpl() override;

    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    CWnd* SetOwner(CWnd* pWnd, BOOL bRedraw = FALSE) override;
    void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE) override;
    BOOL SetValue(double value, int index = 0, UINT animationTime = 0, BOOL bRedraw = FALSE) override;
    void SetDirty(BOOL bDirty = TRUE, BOOL bRedraw = FALSE) override;
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    CZUVISize GetMinSize() const override { return CZUVISize(150., 150.); }
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    void SetScrollOffset(const CZUVIPoint& offset) override;
    void OnVisualManagerChanged() override;
    void SetRange(double start, double finish, int scale = 0) override;
    CZUVISize GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject* pParent) override;
    int AdjustSubGauges(CZUVIGraphicsManager* pGM) override;
    int GetColorThemeCount() const override { return int(m_arColorThemes.size()); }
    BOOL ValueFromPoint(const CZUVIPoint& pt, double& value, int scale, BOOL mustBeInside) const override;
    int HitTestPointer(const CZUVIPoint& pt, int scale, BOOL& onPointer) const override;

    virtual void DrawScale(CZUVIGraphicsManager* pGM, int scale, const CZUVIPoint& centre, double radius);
    virtual void DrawPointer(CZUVIGraphicsManager* pGM, const CZUVIPointsArray& points,
                             const CZUVIPointsArray& shadowPoints, int pointer);
    virtual void DrawCap(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void DrawTickMark(CZUVIGraphicsManager* pGM, const CZUVIPoint& outer, const CZUVIPoint& inner, int style,
                              BOOL bMajor, double value, double angle, int scale, CZUVIBrush& brFill,
                              CZUVIBrush& brOutline);
    virtual void DrawLevelBar(CZUVIGraphicsManager* pGM, CZUVIComplexGeometry& shape, CZUVIBrush& brFill,
                              CZUVIBrush& brOutline, double lineWidth, BOOL bNoOutline);
    virtual BOOL SetClosedRange(double start, double finish, double startAngle, BOOL bDrawLastTickMark = TRUE,
                                BOOL bAnimationThroughStart = TRUE, int scale = 0);
    // The pointer's polygon (or circle: centre, radii) for the radius; untouched when there is none.
    virtual void CreatePointerPoints(double radius, CZUVIPointsArray& points, int pointer, BOOL bShadow) const;
    virtual BOOL CreateLevelBarShape(const CZUVIPoint& centre, double radius, BOOL bValuePart,
                                     CZUVIComplexGeometry& shape, double width, double offset, int scale, double value);
    virtual double GetMaxLabelSize(CZUVIGraphicsManager* pGM, int scale);

    int AddScale();
    CZUVICircularGaugeScale* GetCircularScale(int scale) const;
    void SetTicksAreaAngles(double startAngle, double finishAngle, int scale = 0);
    double GetTicksAreaStart(int scale = 0) const;
    double GetTicksAreaFinish(int scale = 0) const;
    void SetRotateLabels(BOOL bSet, int scale = 0);
    void SetEquidistantLabels(BOOL bSet, int scale = 0);
    BOOL IsRotateLabels(int scale = 0) const;
    BOOL IsEquidistantLabels(int scale = 0) const;
    BOOL IsClosedScale(int scale = 0) const;
    BOOL IsDrawLastTickMark(int scale = 0) const;
    BOOL IsAnimationThroughStart(int scale = 0) const;

    int AddPointer(const CZUVICircularGaugePointer& settings, int scale = 0, BOOL bRedraw = FALSE);
    BOOL ModifyPointer(int pointer, const CZUVICircularGaugePointer& settings, BOOL bRedraw = FALSE);
    BOOL RemovePointer(int pointer, BOOL bRedraw = FALSE);

    // FALSE when refused: the gauge is a sub-gauge already, would contain itself, or the levels of
    // sub-gauges below the top gauge would go deeper than MaxSubGaugeDepth; the caller still owns a
    // refused gauge.
    BOOL AddSubGauge(CZUVIGaugeImpl* pGauge, int position, const CZUVISize& size,
                     const CZUVIPoint& offset = CZUVIPoint(), BOOL bAutoDestroy = TRUE);
    // Deletes the auto-destroying sub-gauges and lets the others go.
    virtual void RemoveAllSubGauges();
    const std::vector<CZUVIGaugeImpl*>& GetSubGauges() const { return m_arSubGauges; }

    const CZUVITextFormat& GetTextFormat() const { return m_textFormat; }
    void SetTextFormat(const CZUVITextFormat& format);
    double GetCapSize() const { return m_dblCapSize; }
    void SetCapSize(double size);
    BOOL IsShapeArea() const { return m_bShapeArea; }
    void SetShapeArea(BOOL bSet);
    const CZUVICircularGaugeColors& GetColors() const { return m_colors; }
    void SetColors(const CZUVICircularGaugeColors& colors);
    // The themes replaced and the parts' theme lists kept as long; none is current until one is
    // selected.
    void SetColorThemes(const std::vector<CZUVICircularGaugeColors>& themes);
    const std::vector<CZUVICircularGaugeColors>& GetColorThemes() const { return m_arColorThemes; }

    BOOL ValueFromAngle(double angle, double& value, int scale = 0) const;
    BOOL AngleFromValue(double value, double& angle, int scale = 0) const;
    // The coloured-range band (and the scale band) of a scale between two values.
    BOOL CreateRangeShape(const CZUVIPoint& centre, double radius, CZUVIComplexGeometry& shape, double start,
                          double finish, double startWidth, double finishWidth, double offset, int scale) const;
    // The frame that follows the ticks' sector; the inner one lies inside the frame's width.
    BOOL CreateShapeFrame(const CZUVIPoint& centre, double radius, CZUVIComplexGeometry& shape, BOOL bInner) const;

    // The largest square centred in a rectangle.
    static CZUVIRect GaugeSquare(const CZUVIRect& rect);

protected:
    void OnSubGaugeEnd(CZUVIGaugeImpl* pSub) override;
    // The rectangle moved by minus the scroll offset.
    CZUVIRect ScrolledRect() const;
    void PlaceSubGauge(CZUVIGraphicsManager* pGM, CZUVIGaugeImpl* pSub);
    // Tick walk shared by drawing and measuring: index, value, whether major and whether last.
    template <class TVisit>
    void WalkTicks(const CZUVICircularGaugeScale& scale, TVisit visit) const;
    // Sub-gauges are drawn too when asked, moved by minus the picture's origin while they are.
    void DrawStaticPart(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double radius, BOOL bSubGauges,
                        const CZUVIPoint& imageOrigin);
    void DrawFace(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double radius);
    void DrawDynamicPart(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double pointerRadius);
    // Builds (or reads from the cache) and draws one major tick's label.
    void DrawTickLabel(CZUVIGraphicsManager* pGM, CZUVICircularGaugeScale& scale, int scaleIndex,
                       CZUVITextFormat& format, double value, double angle, const CZUVIPoint& centre,
                       const CZUVIPoint& anchor, BOOL bBuild, BOOL bSkip, double maxLabel);
    // The layout square of OnDraw for the rectangle as it stands: centre and radius.
    void GetLayout(CZUVIPoint& centre, double& radius) const;
    void ResetShapes();
    // Colour-theme calls passed on to the sub-gauges and every part.
    template <class TCall>
    void ForEachThemedPart(TCall call);

    BOOL m_bShapeArea = FALSE;
    BOOL m_bLabelsOutside = FALSE;
    BOOL m_bTicksOutside = FALSE;
    double m_dblCapSize = 15.;
    double m_dblTicksBand = 0.;
    double m_dblScaleRadius = 0.;
    CZUVIImage m_imageStatic;
    CZUVICircularGaugeColors m_colors;
    CZUVITextFormat m_textFormat;
    int m_nLabelCounter = 0;
    CZUVIComplexGeometry m_shapeFrameOuter;
    CZUVIComplexGeometry m_shapeFrameInner;
    // The needle's outline is one closed stroke; bevelled corners end its tip where its sides end.
    CZUVIStrokeStyle m_strokeNeedle{0, 0, 0, 1};
    std::vector<CZUVIGaugeImpl*> m_arSubGauges;
    BOOL m_bSettingValue = FALSE;
    std::vector<CZUVICircularGaugeColors> m_arColorThemes;
};

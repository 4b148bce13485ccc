#pragma once
// The bar gauge: scales along one straight axis (values grow to the right or upwards) with ticks
// and labels beside it, coloured ranges as bands or wedges, level bars filling along it and
// pointers sliding on it. The static part is cached as a picture until the gauge becomes dirty;
// value changes repaint only pointers and level-bar fills.

#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"
#include "uilib/visual/gauges/linear/ZUVILinearGaugePointer.h"

class CZUVILinearGaugeImpl : public CZUVIGaugeImpl
{
    DECLARE_DYNCREATE(CZUVILinearGaugeImpl)

public:
    explicit CZUVILinearGaugeImpl(CZUVIVisualContainer* pContainer = nullptr);

    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    BOOL SetValue(double value, int index = 0, UINT animationTime = 0, BOOL bRedraw = FALSE) override;
    void SetDirty(BOOL bDirty = TRUE, BOOL bRedraw = FALSE) override;
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    void OnVisualManagerChanged() override;
    CZUVISize GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject* pParent) override;
    int GetColorThemeCount() const override { return m_themes.GetCount(); }
    BOOL ValueFromPoint(const CZUVIPoint& pt, double& value, int scale, BOOL mustBeInside) const override;
    // The flags argument is not read.
    int HitTestPointer(const CZUVIPoint& pt, int flags, BOOL& onPointer) const override;

    virtual void DrawScale(CZUVIGraphicsManager* pGM, int scale);
    virtual void DrawPointer(CZUVIGraphicsManager* pGM, const CZUVIPointsArray& points,
                             const CZUVIPointsArray& shadowPoints, int pointer);
    virtual void DrawTickMark(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to, int style,
                              BOOL bMajor, double value, int scale, CZUVIBrush& brFill, CZUVIBrush& brOutline);

    int AddScale();
    int AddPointer(const CZUVILinearGaugePointer& settings, int scale = 0, BOOL bRedraw = FALSE);
    void SetVerticalOrientation(BOOL bVertical);
    BOOL IsVerticalOrientation() const { return m_bIsVertical; }
    const CZUVITextFormat& GetTextFormat() const { return m_textFormat; }
    void SetTextFormat(const CZUVITextFormat& format);
    const CZUVILinearGaugeColors& GetColors() const { return m_colors; }
    void SetColors(int scheme);
    void SetColors(const CZUVILinearGaugeColors& colors);
    // The themes replaced and the parts' theme lists kept as long; none is current until one is
    // selected.
    void SetColorThemes(const std::vector<CZUVILinearGaugeColors>& themes);
    const std::vector<CZUVILinearGaugeColors>& GetColorThemes() const { return m_themes.GetEntries(); }

    // The point of a value on the scale line; FALSE outside the scale or on an empty one.
    BOOL ValueToPoint(double value, CZUVIPoint& point, int scale, BOOL bWithScrollOffset) const;
    // The pointer's outline; untouched when it cannot be placed.
    void CreatePointerPoints(CZUVIPointsArray& points, int pointer, BOOL bShadow) const;
    // A band (rect) when both widths agree, else a wedge (polygon, rect left empty).
    BOOL CreateRangeShape(CZUVIRect& rect, CZUVIPointsArray& polygon, double start, double finish, double startWidth,
                          double finishWidth, double offset, int scale) const;
    // The track of a level bar over the whole scale.
    BOOL CreateLevelBarShape(CZUVIComplexGeometry& shape, double width, double offset, int scale, int style) const;

    // Values are compared and stepped after multiplying by this power of ten.
    static double PrecisionFactor(double step);

protected:
    // The ends of the axis and the inset of the scale line across it, in the given rectangle.
    struct AxisLayout
    {
        double start = 0.;
        double end = 0.;
        double across = 0.;
    };
    AxisLayout GetAxisLayout(const CZUVIRect& rect, const CZUVIGaugeScaleObject& scale) const;
    CZUVIRect ScrolledRect() const;
    // Tick walk shared by drawing and measuring: index, raw value, whether major.
    template <class TVisit>
    void WalkTicks(const CZUVIGaugeScaleObject& scale, TVisit visit) const;
    void MeasureLabels(CZUVIGraphicsManager* pGM);
    void ComputeMargins();
    void DrawFrame(CZUVIGraphicsManager* pGM);
    void DrawStaticPart(CZUVIGraphicsManager* pGM);
    void DrawDynamicPart(CZUVIGraphicsManager* pGM);
    void DrawTickLabel(CZUVIGraphicsManager* pGM, int scale, double value, const CZUVIPoint& to, double gap);
    template <class TCall>
    void ForEachThemedPart(TCall call);

    BOOL m_bIsVertical = FALSE;
    CZUVIImage m_imageStatic;
    CZUVILinearGaugeColors m_colors;
    CZUVITextFormat m_textFormat;
    BOOL m_bSettingValue = FALSE;
    CZUVISize m_sizeMaxLabel;
    double m_dblMaxRangeSize = 0.;
    double m_dblStartMargin = 0.;
    double m_dblEndMargin = 0.;
    CZUVIGaugeThemeList<CZUVILinearGaugeColors> m_themes;
};

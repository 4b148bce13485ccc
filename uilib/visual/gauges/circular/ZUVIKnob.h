#pragma once
// A rotary knob: a small round body with one marker, the scale's ticks and labels around it, turned
// with the mouse or a rotate gesture. Labels may come from cells of an image strip instead of text.

#include "uilib/visual/gauges/circular/ZUVICircularGaugeImpl.h"

// Knob marker styles.
constexpr int KNOB_POINTER_DOT = 0;
constexpr int KNOB_POINTER_BAR = 1;
constexpr int KNOB_POINTER_NEEDLE = 2;

class CZUVIKnobPointer : public CZUVIGaugeDataObject
{
    DECLARE_DYNCREATE(CZUVIKnobPointer)

public:
    CZUVIKnobPointer() = default;
    CZUVIKnobPointer(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, int style = KNOB_POINTER_DOT,
                     double offsetFromCenter = 0., double width = 0.);

    void CopyFrom(const CZUVIVisualDataObject& src) override;
    BOOL IsEllipse() const override { return m_nStyle == KNOB_POINTER_DOT; }

    // Where a bar starts, as a fraction of the radius.
    double m_dblOffsetFromCenter = 0.;
    // Unscaled; 0 takes the style's default.
    double m_dblWidth = 0.;
    int m_nStyle = KNOB_POINTER_DOT;
};

class CZUVIKnob : public CZUVICircularGaugeImpl
{
    DECLARE_DYNCREATE(CZUVIKnob)

public:
    explicit CZUVIKnob(CZUVIVisualContainer* pContainer = nullptr);

    CZUVISize GetMinSize() const override { return CZUVISize(20., 20.); }
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL OnGetGestureConfig(CZUVIGestureConfig& config) override;
    BOOL OnGestureRotate(const CZUVIPoint& center, double angle) override;
    void OnVisualManagerChanged() override;
    CZUVISize GetTickMarkTextSize(CZUVIGraphicsManager* pGM, const CString& text, CZUVITextFormat& textFormat) override;
    void OnDrawTickMarkTextLabel(CZUVIGraphicsManager* pGM, CZUVITextFormat& textFormat, const CZUVIRect& rect,
                                 const CString& text, double value, int scale, CZUVIBrush& brText) override;
    void CreatePointerPoints(double radius, CZUVIPointsArray& points, int pointer, BOOL bShadow) const override;

    void SetKnobPointer(const CZUVIKnobPointer& settings, BOOL bRedraw = FALSE);
    // The round gauge's built-in look with the knob's own pointer and face.
    void SetTheme(int themeId);
    // The cell height from the image's own height.
    void GetImageCellSize(CZUVIGraphicsManager* pGM);
    // Labels from a strip of cells side by side; a cell width of 0 draws text labels.
    void SetLabelImage(const CZUVIImage& image, double cellWidth, double cellHeight = 0.,
                       const CZUVISize& margin = CZUVISize());

    CZUVIImage m_LabelImage;
    double m_dblLabelCellWidth = 0.;
    double m_dblLabelCellHeight = 0.;
    double m_dblLabelMarginX = 0.;
    double m_dblLabelMarginY = 0.;
    BOOL m_bScaleImageForDpi = FALSE;
};

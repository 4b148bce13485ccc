#pragma once
// The parts a gauge is assembled from: scales, coloured ranges and level bars. Lengths are in units
// before the gauge's scale ratio; where a part is drawn is the gauge kind's business. Each keeps a
// back pointer to its gauge, set when the gauge adopts it.

#include "platform/mfc/MfcObject.h"
#include "uilib/drawing/painting/ZUVIAnimationManager.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/visual/gauges/base/ZUVIGaugeThemedPart.h"

class CZUVIGaugeImpl;

// The owning gauge of a part: the source of its edit mode and current theme.
class CZUVIGaugePartOwner
{
public:
    CZUVIGaugeImpl* GetGauge() const { return m_pGauge; }
    void SetGauge(CZUVIGaugeImpl* pGauge) { m_pGauge = pGauge; }
    BOOL IsEditMode() const;

protected:
    BOOL GetGaugeColorTheme(int& index) const;

    CZUVIGaugeImpl* m_pGauge = nullptr;
};

class CZUVIGaugeScaleObject : public CObject,
                              public CZUVIGaugePartOwner,
                              public CZUVIGaugeThemedPart<CZUVIGaugeScaleColors>
{
    DECLARE_DYNCREATE(CZUVIGaugeScaleObject)

public:
    CZUVIGaugeScaleObject() = default;
    CZUVIGaugeScaleObject(const CZUVIGaugeScaleObject& src) : CObject() { CopyFrom(src); }
    CZUVIGaugeScaleObject& operator=(const CZUVIGaugeScaleObject&) = delete;

    // A new part of this one's own class with its settings, owned by the caller.
    virtual CZUVIGaugeScaleObject* CreateCopy() const;
    virtual void CopyFrom(const CZUVIGaugeScaleObject& src);
    virtual void ResetShape() { m_shape.Clear(); }

    const CString& GetLabelFormat() const { return m_strLabelFormat; }
    // A format that is not one plain floating conversion falls back to the default one; an empty
    // one stays and shows no labels.
    void SetLabelFormat(const CString& format);
    double GetStep() const { return m_dblStep; }
    void SetStep(double step) { m_dblStep = step < 0. ? -step : step; }
    CZUVIComplexGeometry& GetShape() { return m_shape; }

    double m_dblStart = 0.;
    double m_dblFinish = 100.;
    double m_dblOffsetFromFrame = 5.;
    double m_dblMinorTickMarkSize = 5.;
    double m_dblMajorTickMarkSize = 10.;
    double m_dblMajorTickMarkStep = 2.;
    int m_nMinorTickMarkStyle = 0;
    int m_nMajorTickMarkStyle = 0;
    int m_nMinorTickMarkPosition = 0;

protected:
    BOOL IsPartEditMode() const override { return IsEditMode(); }
    BOOL GetOwnerColorTheme(int& index) const override { return GetGaugeColorTheme(index); }

    double m_dblStep = 5.;
    CString m_strLabelFormat = L"%.0f";
    CZUVIComplexGeometry m_shape;
};

class CZUVIGaugeColoredRangeObject : public CObject,
                                     public CZUVIGaugePartOwner,
                                     public CZUVIGaugeThemedPart<CZUVIGaugeRangeColors>
{
    DECLARE_DYNCREATE(CZUVIGaugeColoredRangeObject)

public:
    CZUVIGaugeColoredRangeObject() = default;
    CZUVIGaugeColoredRangeObject(const CZUVIGaugeColoredRangeObject& src) : CObject() { CopyFrom(src); }
    CZUVIGaugeColoredRangeObject& operator=(const CZUVIGaugeColoredRangeObject&) = delete;
    CZUVIGaugeColoredRangeObject(double start, double finish, const CZUVIBrush& brFill, const CZUVIBrush& brOutline,
                                 int scale, double startWidth, double finishWidth, double offsetFromFrame,
                                 const CZUVIBrush& brText, const CZUVIBrush& brTickMarkOutline,
                                 const CZUVIBrush& brTickMark);

    virtual CZUVIGaugeColoredRangeObject* CreateCopy() const;
    virtual void CopyFrom(const CZUVIGaugeColoredRangeObject& src);
    virtual void ResetShape() { m_shape.Clear(); }

    // Ends included, in either order.
    BOOL Contains(double value) const;
    CZUVIComplexGeometry& GetShape() { return m_shape; }

    int m_nScale = 0;
    double m_dblStart = 0.;
    double m_dblFinish = 0.;
    double m_dblStartWidth = 0.;
    double m_dblFinishWidth = 0.;
    double m_dblOffsetFromFrame = 0.;

protected:
    BOOL IsPartEditMode() const override { return IsEditMode(); }
    BOOL GetOwnerColorTheme(int& index) const override { return GetGaugeColorTheme(index); }

    CZUVIComplexGeometry m_shape;
};

// Level bar styles.
constexpr int GAUGE_LEVELBAR_PLAIN = 0;
constexpr int GAUGE_LEVELBAR_ROUNDED = 1;
constexpr int GAUGE_LEVELBAR_ROUND_START = 2;

class CZUVIGaugeLevelBarObject : public CObject,
                                 public CZUVIAnimationManager,
                                 public CZUVIGaugePartOwner,
                                 public CZUVIGaugeThemedPart<CZUVIGaugeLevelBarColors>
{
    DECLARE_DYNCREATE(CZUVIGaugeLevelBarObject)

public:
    CZUVIGaugeLevelBarObject() = default;
    CZUVIGaugeLevelBarObject(const CZUVIGaugeLevelBarObject& src) : CObject(), CZUVIAnimationManager()
    {
        CopyFrom(src);
    }
    CZUVIGaugeLevelBarObject& operator=(const CZUVIGaugeLevelBarObject&) = delete;
    CZUVIGaugeLevelBarObject(const CZUVIBrush& brFill, const CZUVIBrush& brValue, const CZUVIBrush& brOutline,
                             int scale, double width, double offsetFromFrame, int style);

    virtual CZUVIGaugeLevelBarObject* CreateCopy() const;
    virtual void CopyFrom(const CZUVIGaugeLevelBarObject& src);
    virtual void ResetShape() { m_shape.Clear(); }

    double GetValue() const { return m_dblValue; }
    // Stores the value at once; with a duration in seconds the drawn value moves there.
    void SetValue(double value, double duration);
    // What the kinds draw: the animation's value while it runs.
    double GetDisplayValue() const { return m_isRunning ? m_currentValue : m_dblValue; }
    BOOL IsAnimating() const { return m_isRunning; }
    CZUVIComplexGeometry& GetShape() { return m_shape; }

    int m_nScale = 0;
    double m_dblWidth = 0.;
    double m_dblOffsetFromFrame = 0.;
    int m_nStyle = GAUGE_LEVELBAR_PLAIN;

protected:
    BOOL IsPartEditMode() const override { return IsEditMode(); }
    BOOL GetOwnerColorTheme(int& index) const override { return GetGaugeColorTheme(index); }
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    // The drawn value returns to the stored one.
    void OnAnimationFinished() override;

    double m_dblValue = 0.;
    CZUVIComplexGeometry m_shape;
};

#pragma once
// One animatable value of a visual object: the base of every data series of gauges, charts and
// diagrams. An animation of the value repaints the owning object at every step.

#include "platform/mfc/MfcObject.h"
#include "uilib/drawing/painting/ZUVIAnimationManager.h"

class CZUVIBaseVisualObject;

class CZUVIVisualDataObject : public CObject, public CZUVIAnimationManager
{
    DECLARE_DYNCREATE(CZUVIVisualDataObject)

public:
    CZUVIVisualDataObject() = default;
    CZUVIVisualDataObject(CZUVIBaseVisualObject* pParentVisual, double value)
        : m_dblValue(value), m_pParentVisual(pParentVisual)
    {
    }

    // A new data object of the same kind with the same owner and value, owned by the caller.
    virtual CZUVIVisualDataObject* CreateCopy() const;
    virtual void CopyFrom(const CZUVIVisualDataObject& src);

    double GetValue() const { return m_dblValue; }
    void SetValue(double value) { m_dblValue = value; }
    CZUVIBaseVisualObject* GetParentVisual() const { return m_pParentVisual; }
    void SetParentVisual(CZUVIBaseVisualObject* pParent) { m_pParentVisual = pParent; }

protected:
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;

    double m_dblValue = 0.;
    CZUVIBaseVisualObject* m_pParentVisual = nullptr;
};

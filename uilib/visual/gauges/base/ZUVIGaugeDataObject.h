#pragma once
// A gauge pointer: a value on one of the gauge's scales with a fill and an outline, themed with
// the gauge. The kinds derive their own pointers from it.

#include "uilib/visual/gauges/base/ZUVIGaugeThemedPart.h"
#include "uilib/visual/objects/ZUVIVisualDataObject.h"

class CZUVIGaugeDataObject : public CZUVIVisualDataObject, public CZUVIGaugeThemedPart<CZUVIGaugeColors>
{
    DECLARE_DYNCREATE(CZUVIGaugeDataObject)

public:
    CZUVIGaugeDataObject() = default;

    // Of the pointer's own kind, owned by the caller.
    CZUVIVisualDataObject* CreateCopy() const override;
    void CopyFrom(const CZUVIVisualDataObject& src) override;
    // Kinds whose pointers cache a shape drop it here.
    virtual void ResetShape() {}
    // Whether the kind's shape is a circle given as centre and radii rather than a polygon.
    virtual BOOL IsEllipse() const { return FALSE; }

    // What the kinds draw: the animation's value while it runs.
    double GetDisplayValue() const { return m_isRunning ? m_currentValue : m_dblValue; }
    BOOL IsAnimating() const { return m_isRunning; }
    void StopValueAnimation() { StopAnimation(FALSE); }
    // Ticks of a running blink (timer) animation so far.
    int GetAnimationTicks() const { return m_toggleCount; }

    int m_nScale = 0;

protected:
    BOOL IsPartEditMode() const override;
    BOOL GetOwnerColorTheme(int& index) const override;
};

/*
 * Copies a data value with its owner and passes animation progress on to that owner, which is told
 * of the step or the end first and repainted after.
 */
#include "uilib/visual/objects/ZUVIVisualDataObject.h"

#include "uilib/visual/objects/ZUVIBaseVisualObject.h"

IMPLEMENT_DYNCREATE(CZUVIVisualDataObject, CObject)

CZUVIVisualDataObject* CZUVIVisualDataObject::CreateCopy() const
{
    return new CZUVIVisualDataObject(m_pParentVisual, m_dblValue);
}

void CZUVIVisualDataObject::CopyFrom(const CZUVIVisualDataObject& src)
{
    if (&src == this)
        return;
    m_pParentVisual = src.m_pParentVisual;
    m_dblValue = src.m_dblValue;
}

void CZUVIVisualDataObject::OnAnimationValueChanged(double oldValue, double newValue)
{
    // The moving value is kept apart from m_dblValue, which still holds the value that was set.
    m_currentValue = newValue;
    if (m_pParentVisual == nullptr)
        return;
    m_pParentVisual->OnAnimationStep(this);
    m_pParentVisual->Redraw();
}

void CZUVIVisualDataObject::OnAnimationFinished()
{
    if (m_pParentVisual == nullptr)
        return;
    m_pParentVisual->OnAnimationFinished(this);
    m_pParentVisual->Redraw();
}

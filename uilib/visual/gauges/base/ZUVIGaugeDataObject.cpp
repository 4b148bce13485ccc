/*
 * Copies gauge pointers and answers their questions about edit mode and colour theme from the
 * parent visual. CreateCopy makes an object of the same runtime class, then CopyFrom fills it.
 */
#include "uilib/visual/gauges/base/ZUVIGaugeDataObject.h"

#include "uilib/visual/objects/ZUVIBaseVisualObject.h"

IMPLEMENT_DYNCREATE(CZUVIGaugeDataObject, CZUVIVisualDataObject)

CZUVIVisualDataObject* CZUVIGaugeDataObject::CreateCopy() const
{
    auto* pCopy = CREATE_OBJECT_OF_KIND(CZUVIVisualDataObject, GetRuntimeClass());
    if (pCopy != nullptr)
        pCopy->CopyFrom(*this);
    return pCopy;
}

// The scale and colours travel with the value, so that a copied gauge keeps its pointers' looks.
void CZUVIGaugeDataObject::CopyFrom(const CZUVIVisualDataObject& src)
{
    if (&src == this)
        return;
    CZUVIVisualDataObject::CopyFrom(src);
    // A source that is no gauge pointer gives only its base data; the scale and themes here stay
    // unchanged.
    if (const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIGaugeDataObject, const_cast<CZUVIVisualDataObject*>(&src)))
    {
        m_nScale = pSrc->m_nScale;
        CopyThemesFrom(*pSrc);
    }
}

BOOL CZUVIGaugeDataObject::IsPartEditMode() const
{
    return m_pParentVisual != nullptr && m_pParentVisual->IsEditMode();
}

BOOL CZUVIGaugeDataObject::GetOwnerColorTheme(int& index) const
{
    // Without a parent, index is left untouched.
    if (m_pParentVisual == nullptr)
        return FALSE;
    index = m_pParentVisual->GetColorTheme();
    return TRUE;
}

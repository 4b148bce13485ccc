#include "uilib/bars/ZUVIToolbarButton.h"

#include "uilib/core/ZUVIGlobalData.h"

IMPLEMENT_DYNCREATE(CZUVIToolbarButton, CObject)

BOOL CZUVIToolbarButton::CanBeStored() const
{
    return !ZUVIIsStandardCommandId(m_nID) && !m_bTemporary;
}

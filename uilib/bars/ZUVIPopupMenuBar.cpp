#include "uilib/bars/ZUVIPopupMenuBar.h"

#include "uilib/drawing/ZUVIVisualManager.h"

IMPLEMENT_SERIAL(CZUVIPopupMenuBar, CZUVIToolBar, VERSIONABLE_SCHEMA | 1)

int CZUVIPopupMenuBar::GetImageColumnWidth() const
{
    if (m_bDisableImageColumn)
        return 0;
    return GetCurrentMenuImageSize().cx + 2 * CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin() + 2;
}

CSize CZUVIPopupMenuBar::GetCurrentMenuImageSize() const
{
    return CZUVIToolBar::GetImageSize();
}

/*
 * Resolves the marker style in force and hands out the built-in image set that belongs to it. The
 * alpha decision builds on the resolved style, so a change in the docking manager or the theme
 * takes effect at the next query.
 */
#include "uilib/docking/layout/ZUVISmartDockingParams.h"

#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "resources/uilib/uilib_res.h"

CZUVISmartDockingParams& CZUVISmartDockingParams::Get()
{
    return CZUVIDockManager::GetSmartDockingParams();
}

int CZUVISmartDockingParams::GetMarkerStyle() const
{
    // Custom images win over both style sources; the resulting 0 also makes GetDefaultImages
    // return null.
    if (m_bCustomImages)
        return 0;
    if (const int nStyle = CZUVIDockManager::GetSmartDockingStyle(); nStyle != 0)
        return nStyle;
    return CZUVIVisualManager::GetCurrentManager()->GetSmartDockingStyle();
}

BOOL CZUVISmartDockingParams::UsesAlphaImages() const
{
    // With custom images the style is 0, so only the switch m_bAlphaImages can turn alpha on.
    const int nStyle = GetMarkerStyle();
    return m_bAlphaImages || (nStyle >= 2 && nStyle <= 4);
}

const CZUVISmartDockingParams::DefaultImages* CZUVISmartDockingParams::GetDefaultImages(int nStyle)
{
    static const DefaultImages styles[] = {
        {{IDB_ZUVI_SD_LEFT, IDB_ZUVI_SD_RIGHT, IDB_ZUVI_SD_TOP, IDB_ZUVI_SD_BOTTOM, IDB_ZUVI_SD_CENTER},
         {},
         0,
         CSize(88, 88),
         9,
         0},
        {{IDB_ZUVI_SD2_LEFT, IDB_ZUVI_SD2_RIGHT, IDB_ZUVI_SD2_TOP, IDB_ZUVI_SD2_BOTTOM, IDB_ZUVI_SD2_CENTER},
         {IDB_ZUVI_SD2_LEFT_HOT, IDB_ZUVI_SD2_RIGHT_HOT, IDB_ZUVI_SD2_TOP_HOT, IDB_ZUVI_SD2_BOTTOM_HOT,
          IDB_ZUVI_SD2_CENTER_HOT},
         IDB_ZUVI_SD2_GROUP,
         CSize(110, 110),
         5,
         0},
        {{IDB_ZUVI_SD3_LEFT, IDB_ZUVI_SD3_RIGHT, IDB_ZUVI_SD3_TOP, IDB_ZUVI_SD3_BOTTOM, IDB_ZUVI_SD3_CENTER},
         {},
         IDB_ZUVI_SD3_GROUP,
         CSize(114, 114),
         5,
         0},
        {{IDB_ZUVI_SD4_LEFT, IDB_ZUVI_SD4_RIGHT, IDB_ZUVI_SD4_TOP, IDB_ZUVI_SD4_BOTTOM, IDB_ZUVI_SD4_CENTER},
         {},
         IDB_ZUVI_SD4_GROUP,
         CSize(114, 114),
         5,
         3},
    };
    // Styles count from 1, the table from 0: style 2 gives styles[1], the 110 by 110 group. The
    // table is static, so the pointer stays valid.
    return nStyle >= 1 && nStyle <= 4 ? &styles[nStyle - 1] : nullptr;
}

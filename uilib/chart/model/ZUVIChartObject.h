#pragma once
// What a chart may carry besides its series: objects drawn in a layer under or over the series,
// hit tested and asked for tooltips; and effects prepared and drawn just before the series. The
// chart owns both; the kinds are the application's, so these bases draw nothing.

#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"
#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/graphics/types/ZUVIPoint.h"
#include "uilib/graphics/types/ZUVIRect.h"

class CZUVIGraphicsManager;

class CZUVIChartObject : public CObject
{
    DECLARE_DYNAMIC(CZUVIChartObject)

public:
    CZUVIChartObject() = default;
    ~CZUVIChartObject() override = default;

    // Whether the point lies on the object; the base answers by its rect.
    virtual BOOL HitTest(const CZUVIPoint& pt) const;
    virtual BOOL IsVisible() const { return m_bVisible; }
    // Drawn clipped to the object's rect.
    virtual void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea) {}
    // FALSE: the object shows no tooltip.
    virtual BOOL OnGetToolTip(CString& text, CString& description) { return FALSE; }
    // A thumbnail shows the object's text at two thirds of its size.
    void SetThumbnailMode(const CObject* pOwner) { m_format.SetThumbnailOwner(pOwner); }

    int m_nId = -1;
    // Drawn over the series (and hit tested first), else under them.
    BOOL m_bForeground = FALSE;
    BOOL m_bVisible = TRUE;
    CZUVIRect m_rect;
    ZUVIChartFormatLabel m_format;
};

class CZUVIChartBaseEffect : public CObject
{
    DECLARE_DYNAMIC(CZUVIChartBaseEffect)

public:
    CZUVIChartBaseEffect() = default;
    ~CZUVIChartBaseEffect() override = default;

    // Lays the effect out for the coming series pass.
    virtual void OnPrepare(CZUVIGraphicsManager* pGM) {}
    virtual void OnDraw(CZUVIGraphicsManager* pGM) {}
};

/*
 * Creates the indicator as the window's visual. GetIndicator casts it back unchecked, so the
 * visual must remain a CZUVICircularProgressIndicatorImpl for it to work.
 */
#include "uilib/visual/gauges/ZUVICircularProgressIndicatorCtrl.h"

#include "uilib/visual/gauges/ZUVICircularProgressIndicatorImpl.h"

IMPLEMENT_DYNCREATE(CZUVICircularProgressIndicatorCtrl, CZUVIVisualCtrl)

CZUVICircularProgressIndicatorCtrl::CZUVICircularProgressIndicatorCtrl()
{
    SetVisual(new CZUVICircularProgressIndicatorImpl);
}

CZUVICircularProgressIndicatorImpl* CZUVICircularProgressIndicatorCtrl::GetIndicator() const
{
    return static_cast<CZUVICircularProgressIndicatorImpl*>(GetVisual());
}

/*
 * Creates the hosted switch with its focus frame on. GetSwitch's unchecked cast needs the visual
 * to stay a CZUVISwitchImpl.
 */
#include "uilib/visual/gauges/ZUVISwitchCtrl.h"

#include "uilib/visual/gauges/ZUVISwitchImpl.h"

IMPLEMENT_DYNCREATE(CZUVISwitchCtrl, CZUVIVisualCtrl)

CZUVISwitchCtrl::CZUVISwitchCtrl()
{
    auto* pSwitch = new CZUVISwitchImpl;
    pSwitch->m_bFocusFrame = TRUE;
    SetVisual(pSwitch);
}

CZUVISwitchImpl* CZUVISwitchCtrl::GetSwitch() const
{
    return static_cast<CZUVISwitchImpl*>(GetVisual());
}

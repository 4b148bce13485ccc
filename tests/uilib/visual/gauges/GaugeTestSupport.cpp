/*
 * Supplies the MFC runtime-class code that lets CBarGauge be created dynamically.
 */
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"

namespace gaugetest
{
IMPLEMENT_DYNCREATE(CBarGauge, CZUVIGaugeImpl)
}  // namespace gaugetest

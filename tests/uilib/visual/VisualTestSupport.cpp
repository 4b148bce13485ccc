/*
 * Defines the run-time class members that CBoxObject declares in the header.
 */
#include "tests/uilib/visual/VisualTestSupport.h"

namespace visualtest
{
IMPLEMENT_DYNCREATE(CBoxObject, CZUVIBaseVisualObject)
}  // namespace visualtest

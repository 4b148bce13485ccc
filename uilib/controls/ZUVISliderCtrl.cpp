/*
 * Reports a selection in fill-to-position mode or, once a window exists, for the
 * TBS_ENABLESELRANGE style.
 */
#include "uilib/controls/ZUVISliderCtrl.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CZUVISliderCtrl, CSliderCtrl)

BOOL CZUVISliderCtrl::HasSelection() const
{
    return m_bFillToPosition || (GetSafeHwnd() != nullptr && (GetStyle() & TBS_ENABLESELRANGE) != 0);
}

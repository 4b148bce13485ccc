/*
 * Samples the caption style before base initialisation; WS_CAPTION combines two bits, and both
 * must be set.
 */
#include "uilib/controls/ZUVIPropertySheet.h"

IMPLEMENT_DYNAMIC(CZUVIPropertySheet, CPropertySheet)

BOOL CZUVIPropertySheet::OnInitDialog()
{
    m_bHadCaption = (GetStyle() & WS_CAPTION) == WS_CAPTION;
    return CPropertySheet::OnInitDialog();
}

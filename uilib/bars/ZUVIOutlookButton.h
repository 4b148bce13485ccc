#pragma once
// A large button of an Outlook-style bar page: its image above its label.

#include "uilib/bars/ZUVIToolbarButton.h"

class CZUVIOutlookButton : public CZUVIToolbarButton
{
    DECLARE_DYNCREATE(CZUVIOutlookButton)

public:
    CZUVIOutlookButton() = default;
    CZUVIOutlookButton(UINT nID, UINT nStyle)
    {
        m_nID = nID;
        m_nStyle = nStyle;
    }

    CString m_strText;
};

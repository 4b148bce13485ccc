#pragma once
// The library's property page. So far it knows whether its controls take the theme's look.

#include "platform/mfc/Mfc.h"

class CZUVIPropertyPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CZUVIPropertyPage)

public:
    explicit CZUVIPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0) : CPropertyPage(nIDTemplate, nIDCaption) {}

    virtual BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void EnableVisualManagerStyle(BOOL bEnable) { m_bVisualManagerStyle = bEnable; }

protected:
    BOOL m_bVisualManagerStyle = FALSE;
};

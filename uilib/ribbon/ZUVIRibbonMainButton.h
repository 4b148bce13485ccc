#pragma once
// The application button at the left end of the tab row; it opens the application menu.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonMainButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonMainButton)
public:
    CZUVIRibbonMainButton() = default;

    // The button's text in the scenic look ("File").
    const CString& GetScenicText() const { return m_strScenicText; }
    void SetScenicText(LPCTSTR lpszText) { m_strScenicText = lpszText != nullptr ? lpszText : L""; }

private:
    CString m_strScenicText;
};

#pragma once
// The customize button of an Outlook navigation window's bottom toolbar: its menu lists the page
// buttons that did not fit, then "Show More Buttons", "Show Fewer Buttons" (not in compact mode)
// and "Navigation Pane Options...", whose commands go to the navigation window.

#include "uilib/bars/customize/ZUVICustomizeButton.h"

class CZUVIOutlookCustomizeButton : public CCustomizeButton
{
    DECLARE_SERIAL(CZUVIOutlookCustomizeButton)

public:
    CZUVIOutlookCustomizeButton() = default;

    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CZUVIPopupMenu* CreatePopupMenuObject() override;
};

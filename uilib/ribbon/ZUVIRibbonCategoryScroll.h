#pragma once
// One of the two buttons at the ends of a category (or of the tab row) that scroll content which
// does not fit.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonCategoryScroll : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonCategoryScroll)
public:
    CZUVIRibbonCategoryScroll() = default;

    // Scrolls towards the start (left, or up for a vertical button).
    BOOL IsLeftScroll() const { return m_bIsLeft; }
    void SetLeftScroll(BOOL bSet) { m_bIsLeft = bSet; }
    BOOL IsVertical() const { return m_bIsVertical; }
    void SetVertical(BOOL bSet) { m_bIsVertical = bSet; }

private:
    BOOL m_bIsLeft = FALSE;
    BOOL m_bIsVertical = FALSE;
};

#pragma once
// One of the two buttons at the ends of a category that scroll panels which do not fit; held down,
// it scrolls again every 100 ms through the bar's auto-repeat.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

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

    // The bar's default repeat delay (100 ms) stays.
    BOOL IsAutoRepeatMode(int&) const override { return TRUE; }
    BOOL OnAutoRepeat() override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    void OnMouseMove(CPoint point) override;
    void OnClick(CPoint point) override;

private:
    BOOL m_bIsLeft = FALSE;
    BOOL m_bIsVertical = FALSE;
};

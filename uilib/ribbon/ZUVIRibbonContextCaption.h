#pragma once
// The coloured caption above the tabs of a context category group.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonContextCaption : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonContextCaption)
public:
    CZUVIRibbonContextCaption() = default;

    int GetContextColor() const { return m_nContextColor; }
    void SetContextColor(int nColor) { m_nContextColor = nColor; }
    // The x of the caption's right border; 0 when it draws none.
    int GetRightBorderPosition() const { return m_nRightBorder; }
    void SetRightBorderPosition(int nX) { m_nRightBorder = nX; }

private:
    int m_nContextColor = 0;
    int m_nRightBorder = 0;
};

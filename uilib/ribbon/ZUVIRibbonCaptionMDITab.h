#pragma once
// A tab of an MDI document shown in the ribbon's caption.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonCaptionMDITab : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonCaptionMDITab)
public:
    CZUVIRibbonCaptionMDITab() = default;

    // The border is drawn round the whole rectangle rather than as open tab edges.
    BOOL IsWholeRectDrawn() const { return m_bWholeRect; }
    void SetWholeRectDrawn(BOOL bSet) { m_bWholeRect = bSet; }
    // A tab that is not highlighted still wants its border, or its right-edge separator.
    BOOL IsBorderWanted() const { return m_bBorderWanted; }
    void SetBorderWanted(BOOL bSet) { m_bBorderWanted = bSet; }
    BOOL IsSeparatorWanted() const { return m_bSeparatorWanted; }
    void SetSeparatorWanted(BOOL bSet) { m_bSeparatorWanted = bSet; }

private:
    BOOL m_bWholeRect = FALSE;
    BOOL m_bBorderWanted = FALSE;
    BOOL m_bSeparatorWanted = FALSE;
};

#pragma once
// The Back button in the top band of the library's wizard: it subclasses the platform's Back button
// and paints itself whole, as an arrow glyph or one of the theme's navigation images.

#include "uilib/controls/buttons/ZUVIButton.h"

class CZUVIPropSheetBtn : public CZUVIButton
{
    DECLARE_DYNAMIC(CZUVIPropSheetBtn)

public:
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }

protected:
    int GlyphVariant(BOOL bHot, BOOL bPressed, BOOL bDisabled) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void DrawWhole(CDC& dc);

    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};

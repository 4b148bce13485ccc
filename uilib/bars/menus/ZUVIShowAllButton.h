#pragma once
// The last item of a personalised popup menu: clicking it, choosing it by keyboard or resting on
// it expands the menu to all its commands.

#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

class CZUVIShowAllButton : public CZUVIToolbarMenuButton
{
    DECLARE_DYNCREATE(CZUVIShowAllButton)

public:
    CZUVIShowAllButton() = default;

    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    BOOL OpenMenu(CWnd* pWnd = nullptr) override;
    BOOL OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI) override;
};

#pragma once
// One of the minimize, restore and close buttons of the maximised MDI child at the right end of
// the menu bar. The menu bar sends its system command to the active child; never stored.

#include "uilib/bars/buttons/ZUVIToolbarButton.h"

class CZUVIToolbarMenuButtonsButton : public CZUVIToolbarButton
{
    DECLARE_DYNCREATE(CZUVIToolbarMenuButtonsButton)

public:
    CZUVIToolbarMenuButtonsButton() = default;
    explicit CZUVIToolbarMenuButtonsButton(UINT uiCmdId) : m_uiSystemCommand(uiCmdId) {}

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CZUVIToolbarButton& src) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    BOOL CanBeDragged() const override { return FALSE; }
    BOOL DrawsThemeBorder() const override { return FALSE; }

    UINT GetSystemCommand() const { return m_uiSystemCommand; }

protected:
    UINT m_uiSystemCommand = 0;
};

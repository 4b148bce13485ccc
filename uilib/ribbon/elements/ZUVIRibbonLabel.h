#pragma once
// A static text in a panel, on the status bar or as a bold caption row inside menus.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonLabel : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonLabel)
public:
    CZUVIRibbonLabel() = default;
    explicit CZUVIRibbonLabel(LPCTSTR lpszText, BOOL bIsMultiLine = FALSE);

    BOOL IsMenuLabel() const { return m_bIsMenuLabel; }
    void SetMenuLabel(BOOL bSet = TRUE) { m_bIsMenuLabel = bSet; }
    BOOL IsMultiLine() const { return m_bIsMultiLine; }

    BOOL IsTabStop() const override { return FALSE; }
    CSize GetIntermediateSize(CDC* pDC) override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    void OnCalcTextSize(CDC* pDC) override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

private:
    // Drawn as a menu caption row: flagged so, or shown in a panel laid out as a menu.
    BOOL IsMenuLook() const { return m_bIsMenuLabel || IsInMenuModePanel(); }
    CSize GetReferenceImageSize() const;
    void CalcMultiLineTextSize(CDC* pDC);

    BOOL m_bIsMenuLabel = FALSE;
    BOOL m_bIsMultiLine = FALSE;
};

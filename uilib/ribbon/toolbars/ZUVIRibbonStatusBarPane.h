#pragma once
// A text-and-icon pane of the ribbon status bar (or of a panel). A static pane never looks hot,
// pressed or disabled and is no tab stop; a template text fixes the pane's width, and a text wider
// than the template shows in full as the pane's tooltip.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonStatusBarPane : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonStatusBarPane)
public:
    // Text alignment within the pane.
    enum Alignment
    {
        AlignLeft = 0,
        AlignRight = 2,
        AlignCenter = 6,
    };

    CZUVIRibbonStatusBarPane();
    CZUVIRibbonStatusBarPane(UINT nCmdID, LPCTSTR lpszText, BOOL bIsStatic = TRUE, HICON hIcon = nullptr,
                             LPCTSTR lpszAlmostLargeText = nullptr, BOOL bAlphaBlendIcon = FALSE);

    // The template text whose width the pane keeps (null: none).
    void SetAlmostLargeText(LPCTSTR lpszText);
    const CString& GetAlmostLargeText() const { return m_strAlmostLargeText; }
    BOOL IsStatic() const { return m_bIsStatic; }
    int GetTextAlign() const { return m_nTextAlign; }
    void SetTextAlign(int nAlign) { m_nTextAlign = nAlign; }
    // The template is narrower than the text: the text shows as tooltip.
    BOOL IsTextTruncated() const { return m_bIsTextTruncated; }
    // A pane in the status bar's extended (right) area.
    BOOL IsExtended() const { return m_bIsExtended; }
    void SetExtended(BOOL bSet) { m_bIsExtended = bSet; }

    CString GetToolTipText() const override;
    CSize GetIntermediateSize(CDC* pDC) override;
    BOOL IsTabStop() const override { return !m_bIsStatic; }
    void OnCalcTextSize(CDC* pDC) override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    int DrawMenuItemText(CDC* pDC, const CString& text, CRect rect, UINT nFormat,
                         COLORREF clrText = COLORREF(-1)) const override;
    COLORREF OnFillBackground(CDC* pDC) override;
    int GetTextMargin() const override { return m_nHorzMargin / 2; }
    // Panes keep their own margins whatever is asked.
    void SetMargins(CSize size) override;

private:
    BOOL m_bIsStatic = TRUE;
    CString m_strAlmostLargeText;
    int m_nTextAlign = AlignLeft;
    BOOL m_bIsTextTruncated = FALSE;
    BOOL m_bIsExtended = FALSE;
};

#pragma once
// A large button of an Outlook-style bar page: its image above its label, the label wrapped to the
// page's width.

#include "uilib/bars/buttons/ZUVIToolbarButton.h"

class CZUVIOutlookBarPane;

class CZUVIOutlookButton : public CZUVIToolbarButton
{
    DECLARE_SERIAL(CZUVIOutlookButton)

public:
    CZUVIOutlookButton() = default;
    CZUVIOutlookButton(UINT nID, UINT nStyle)
    {
        m_nID = nID;
        m_nStyle = nStyle;
    }

    // Only onto another Outlook bar page.
    BOOL CanBeDroppedOn(CWnd* pToolbar) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnChangeParent(CWnd* pWndParent) override;
    // The page keeps its own images: only the index is stored.
    void SetImage(int iImage) override { m_iImage = iImage; }

    BOOL IsWholeTextShown() const { return m_bIsWholeText; }

    CZUVIOutlookBarPane* m_pPane = nullptr;
    CSize m_sizeImage{0, 0};
    BOOL m_bIsWholeText = TRUE;

protected:
    UINT LabelFormat() const;
    void DrawImageArea(CDC* pDC, CRect rectImage, CZUVIToolBarImages* pImages, BOOL bCustomizeMode, BOOL bHighlight);
    void DrawLabel(CDC* pDC, CRect rectText, BOOL bHorz, BOOL bHighlight);
};

#pragma once
// The ribbon's colour button: a default-command button with a colour bar under its image whose
// drop-down is a palette of colour boxes, with the document's colours below them and optional
// "automatic" and "other colours" items. A colour chosen is every button's of the command.

#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcList.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"

class CZUVIRibbonColorButton;

// The automatic or the other-colours item of a colour button's drop-down.
class CZUVIRibbonColorMenuButton : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonColorMenuButton)

public:
    enum Kind
    {
        KindNone = 0,
        KindAutomatic = 1,
        KindOther = 2
    };

    CZUVIRibbonColorMenuButton() = default;
    CZUVIRibbonColorMenuButton(int nKind, CZUVIRibbonColorButton* pColorButton, LPCTSTR lpszText, LPCTSTR lpszToolTip,
                               BOOL bIsChecked);

    int GetKind() const { return m_nKind; }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;

protected:
    CZUVIRibbonColorButton* m_pColorButton = nullptr;
    int m_nKind = KindNone;
};

class CZUVIRibbonColorButton : public CZUVIRibbonPaletteButton
{
    DECLARE_DYNCREATE(CZUVIRibbonColorButton)

public:
    CZUVIRibbonColorButton();
    // bSimpleButtonLook: drawn as a plain button, without the colour bar under the image.
    CZUVIRibbonColorButton(UINT nID, LPCTSTR lpszText, BOOL bSimpleButtonLook = FALSE, int nSmallImageIndex = -1,
                           int nLargeImageIndex = -1, COLORREF color = COLORREF(-1));

    // -1: automatic.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_Color; }
    // The colour of the box under the mouse while the drop-down is open; -1 for none.
    COLORREF GetHighlightedColor() const { return m_ColorHighlighted; }
    COLORREF GetAutomaticColor() const { return m_ColorAutomatic; }
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE,
                               LPCTSTR lpszToolTip = nullptr, BOOL bOnTop = TRUE, BOOL bDrawBorder = FALSE);
    void EnableOtherButton(LPCTSTR lpszLabel, LPCTSTR lpszToolTip = nullptr);
    // The caption of the document's colours; without a list they are asked of the application at
    // every opening, with one they are the list's.
    void SetDocumentColors(LPCTSTR lpszLabel, const CList<COLORREF, COLORREF>* pColors = nullptr);
    void SetPalette(CPalette* pPalette);
    void SetColorBoxSize(CSize size);
    // Main colours first, then the document's; -1 past the end.
    COLORREF GetColorByIndex(int nIndex) const;
    int GetDocumentColorCount() const { return int(m_DocumentColors.GetSize()); }
    // The box of a colour as the drop-down and the automatic item draw it.
    void DrawColorBox(CDC* pDC, CRect rect, COLORREF color, BOOL bTopEdge, BOOL bBottomEdge, BOOL bHighlighted,
                      BOOL bChecked);

    BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override;
    BOOL HasMenu() const override { return TRUE; }
    void OnShowPopupMenu() override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    LRESULT NotifyHighlightListItem(int nIndex) override;
    void OnClickIcon(CZUVIRibbonPaletteIcon* pIcon) override;
    BOOL OnClickPaletteSubItem(CZUVIRibbonButton* pButton, CZUVIRibbonPanelMenuBar* pMenuBar) override;
    CString GetIconToolTip(const CZUVIRibbonPaletteIcon* pIcon) const override;
    void OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CZUVIRibbonPaletteIcon* pIcon,
                           COLORREF clrText) override;

protected:
    void CommonColorInit();
    void RemoveColorMenuItems();
    void QueryDocumentColors();
    void AddColorMenuItems();
    void ChooseOtherColor();
    CZUVIRibbonColorButton* CommandSource();

    COLORREF m_Color = COLORREF(-1);
    COLORREF m_ColorHighlighted = COLORREF(-1);
    COLORREF m_ColorAutomatic = 0;
    CArray<COLORREF, COLORREF> m_Colors;
    CArray<COLORREF, COLORREF> m_DocumentColors;
    BOOL m_bQueryDocumentColors = TRUE;
    BOOL m_bHasAutomaticButton = FALSE;
    BOOL m_bAutomaticButtonOnTop = TRUE;
    BOOL m_bAutomaticButtonBorder = FALSE;
    BOOL m_bHasOtherButton = FALSE;
    CString m_strAutomaticButtonLabel;
    CString m_strAutomaticButtonToolTip;
    CString m_strOtherButtonLabel;
    CString m_strOtherButtonToolTip;
    CString m_strDocumentColorsLabel;
    BOOL m_bSimpleButtonLook = FALSE;
    CSize m_sizeBox;
};

#pragma once
// The themed tooltip: a system tooltip control whose pop-up the library sizes and paints, with an
// optional image, a label, a word-wrapped description and a help line, coloured by the theme.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcGdi.h"
#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"

class CZUVIToolBar;
class CZUVIToolBarImages;
class CZUVIToolbarButton;

class CZUVIToolTipCtrl : public CToolTipCtrl
{
    DECLARE_DYNCREATE(CZUVIToolTipCtrl)

public:
    CZUVIToolTipCtrl() = default;
    explicit CZUVIToolTipCtrl(const CZUVIToolTipParams* pParams);
    ~CZUVIToolTipCtrl() override = default;

    virtual void SetDescriptionText(const CString& strDescription);
    virtual CSize MeasureImage();
    virtual void PaintBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrBorder);
    virtual CString GetLabelText();
    virtual void PaintBorder(CDC* pDC, CRect rect, COLORREF clrBorder);
    virtual BOOL PaintImage(CDC* pDC, CRect rect);
    virtual CSize PaintLabel(CDC* pDC, CRect rect, BOOL bMeasureOnly);
    virtual CSize PaintDescription(CDC* pDC, CRect rect, BOOL bMeasureOnly);
    virtual void PaintSeparatorLine(CDC* pDC, int x1, int x2, int y);
    virtual CSize PaintTitleLine(CDC* pDC, CRect rect, BOOL bMeasureOnly);

    void SetParams(const CZUVIToolTipParams* pParams);
    const CZUVIToolTipParams& GetParams() const { return m_params; }
    void ApplyDelayTimes();
    void SetLocation(CPoint point) { m_ptLocation = point; }
    // The ribbon element the next tip is shown for, with the help line under it; the line is kept
    // only for an element with a command.
    void SetRibbonElement(CZUVIBaseRibbonElement* pElement, const CString& strHelpLine);
    // Remembers the owner toolbar's button under the mouse and the strip it is drawn from.
    void FindHotToolbarButton();
    int GetFixedWidth() const;
    const CString& GetDescription() const { return m_strDescription; }

    int m_nFixedWidthRegular = 0;
    int m_nFixedWidthWithImage = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnShowTip(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPopTip(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    // Gives the window the region it keeps while it is placed; a region the window refuses is
    // deleted, since only an accepted one becomes the system's.
    BOOL SetPlacementRegion(HRGN hRgn);

private:
    BOOL ShowsDescription() const { return m_params.m_bDrawDescription && !m_strDescription.IsEmpty(); }
    CSize MeasureTip(CSize sizeImage);
    BOOL PlaceTip(CSize sizeWindow, CPoint ptCursor);
    void ApplyThemeParams();
    void PaintHelpLine(CDC& dc, const CRect& rectClient, int y, COLORREF clrBorder);
    CZUVIToolBarImages* FindHotButtonImages() const;
    void PaintHotButtonImage(CDC* pDC, const CRect& rect, CZUVIToolBarImages& images);
    int TopAboveCursorOrElement(int nHeight, CPoint ptCursor) const;

    CZUVIToolBar* m_pToolBar = nullptr;
    CZUVIToolBarImages* m_pToolBarImages = nullptr;
    CZUVIToolbarButton* m_pHotButton = nullptr;
    CZUVIBaseRibbonElement* m_pRibbonElement = nullptr;

    CString m_strHelpLine;
    CZUVIBaseRibbonElement::RibbonImageType m_nRibbonImageType = CZUVIBaseRibbonElement::RibbonImageLarge;
    CString m_strDescription;
    CSize m_sizeImage;
    CSize m_sizeCornerRadius;
    int m_nHorzMargin = 0;
    int m_nVertMargin = 0;
    CPoint m_ptLocation{-1, -1};
    BOOL m_bResetDelayTime = FALSE;
    BOOL m_bParentDrawsImage = FALSE;
    CZUVIToolTipParams m_params;
};

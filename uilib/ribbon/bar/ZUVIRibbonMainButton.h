#pragma once
// The application button at the left end of the tab row. A press opens the application menu built
// from the bar's main category, or the backstage view built from its backstage category; in the
// scenic look it is a flat tab showing its scenic text or picture instead of the round picture.

#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonMainPanel;

class CZUVIRibbonMainButton : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonMainButton)
public:
    CZUVIRibbonMainButton();

    // The whole bitmap becomes the button's one picture; null clears it.
    void SetImage(HBITMAP hBitmap);
    void SetScenicImage(HBITMAP hBitmap);
    const CString& GetScenicText() const { return m_strScenicText; }
    void SetScenicText(LPCTSTR lpszText) { m_strScenicText = lpszText != nullptr ? lpszText : L""; }
    CZUVIToolBarImages& GetMainImages() { return m_images; }
    CZUVIToolBarImages& GetScenicImages() { return m_imagesScenic; }

    // Opens the application menu or the backstage view; TRUE when one opened.
    virtual BOOL ShowMainPanel();

    BOOL IsApplicationButton() const override { return TRUE; }
    BOOL IsImageVisible() const override { return FALSE; }
    BOOL IsInPanel() const override { return FALSE; }
    BOOL CanBeAddedToQAT() const override { return FALSE; }
    int AddToListBox(CListBox*, BOOL) override { return -1; }
    CZUVIGridRow* AddToTree(CZUVIGridCtrl*, CZUVIGridRow*) override { return nullptr; }
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CSize GetImageSize(RibbonImageType type) const override;
    BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override;
    void OnCalcTextSize(CDC* pDC) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonDblClk(CPoint point) override;
    void OnAccDefaultAction() override;

private:
    // The category whose first panel opens: the bar's main or backstage category, by the bar's
    // backstage option; none while the bar keeps neither.
    CZUVIRibbonCategory* CategoryToShow() const;
    BOOL HasMenuCategory() const;
    static void LoadSingleImage(CZUVIToolBarImages& images, HBITMAP hBitmap);
    BOOL IsScenic() const;
    void PrepareMainPanel(CZUVIRibbonMainPanel* pPanel, BOOL bBackstage);
    BOOL OpenBackstageView(CZUVIRibbonMainPanel* pPanel);
    BOOL OpenApplicationMenu(CZUVIRibbonMainPanel* pPanel, const CRect& rectScreen);
    void DrawScenicText(CDC* pDC, CRect rect);
    void DrawPicture(CDC* pDC, CRect rect);
    CRect PlaceScenicPicture(CDC* pDC, const CZUVIToolBarImages& images, const CRect& rect, double dScale,
                             int& nHorzAlign, int& nVertAlign);

    CZUVIToolBarImages m_images;
    CZUVIToolBarImages m_imagesScenic;
    CString m_strScenicText;
    CSize m_sizeScenicText;
    COLORREF m_clrImagesFace = COLORREF(-1);
};

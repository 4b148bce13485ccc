#pragma once
// The arrow the bar shows in its caption band while the backstage view is open; a click on it
// closes the view.

#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonBackstageCloseButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonBackstageCloseButton)
public:
    // The bar's image list; not owned.
    explicit CZUVIRibbonBackstageCloseButton(CZUVIToolBarImages* pImages = nullptr);

    void SetImages(CZUVIToolBarImages* pImages) { m_pImages = pImages; }
    // The part of the caption band that the backstage view's own band covers.
    CRect GetSplitRect() const { return m_rectSplit; }
    void SetSplitRect(const CRect& rect) { m_rectSplit = rect; }

    BOOL IsBackstageClose() const override { return TRUE; }
    BOOL CanBeAddedToQAT() const override { return FALSE; }
    int AddToListBox(CListBox*, BOOL) override { return -1; }
    CZUVIGridRow* AddToTree(CZUVIGridCtrl*, CZUVIGridRow*) override { return nullptr; }
    void OnDraw(CDC* pDC) override;
    void OnClick(CPoint point) override;

private:
    CZUVIToolBarImages& GreyImages();
    void DrawImage(CDC* pDC, CZUVIToolBarImages& images, const CRect& rectClip);

    CZUVIToolBarImages* m_pImages;
    CZUVIToolBarImages m_imagesGrey;
    CRect m_rectSplit;
};

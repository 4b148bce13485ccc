#pragma once
// The filter bar's button over the row header: one click empties every filter text. It looks like
// an edit's browse button with a cross on it.

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIFilterClearButton : public CZUVIButton
{
public:
    CZUVIFilterClearButton() = default;

    void DoDrawItem(CDC* pDCPaint, CRect rectClient, UINT itemState) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    void LoadImages();

    // The cross as loaded, and a copy in light grey for dark faces.
    CZUVIToolBarImages m_images;
    CZUVIToolBarImages m_imagesLight;
};

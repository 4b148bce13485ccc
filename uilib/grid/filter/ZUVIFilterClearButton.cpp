/*
 * Draws a button with a browse button's face and a cross image on it. Creating the window loads
 * the cross and the tooltip text, and makes a second image set with the cross recoloured for dark
 * faces. On each paint the visual manager draws the face and gives back its text colour, which
 * decides between the two sets. If the images fail to load, the button still works but shows no
 * cross.
 */
#include "uilib/grid/filter/ZUVIFilterClearButton.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace filter_clear_button
{
constexpr int kBrowseStateNormal = 0;
constexpr int kBrowseStatePressed = 1;
constexpr int kBrowseStateHot = 2;
// The cross's colour, and what it becomes on a dark face.
constexpr COLORREF kCrossColor = RGB(82, 11, 153);
constexpr COLORREF kCrossOnDarkColor = RGB(192, 192, 192);
// Below this colour depth the bitmap stands in for the PNG.
constexpr int kRichImageBits = 16;
}  // namespace filter_clear_button

using namespace filter_clear_button;

BEGIN_MESSAGE_MAP(CZUVIFilterClearButton, CZUVIButton)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CZUVIFilterClearButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    LoadImages();
    CZUVILocalResource localResource;
    CString tooltip;
    tooltip.LoadString(IDS_ZUVI_GRID_CLEAR_FILTERS);
    SetTooltip(tooltip);
    return 0;
}

void CZUVIFilterClearButton::LoadImages()
{
    CZUVILocalResource localResource;
    const BOOL bRich = ZUVIGlobalData.bitsPerPixel >= kRichImageBits;
    if (!m_images.Load(bRich ? IDB_ZUVI_EDIT_CLEAR_RICH : IDB_ZUVI_EDIT_CLEAR))
        return;
    m_images.SetSingleImage(TRUE);
    ZUVIGlobalUtils.ScaleToolBarImagesForDpi(m_images);
    // Copied after the scaling, so both sets have the same size, and before the recolouring, so
    // m_images keeps the original colour.
    m_images.CopyTo(m_imagesLight);
    m_imagesLight.MapColor(kCrossColor, kCrossOnDarkColor);
}

void CZUVIFilterClearButton::DoDrawItem(CDC* pDCPaint, CRect rectClient, UINT)
{
    const int nState = IsPressed() ? kBrowseStatePressed : IsHighlighted() ? kBrowseStateHot : kBrowseStateNormal;
    COLORREF clrText = ZUVIGlobalData.buttonTextColor;
    // FALSE from the manager ends the drawing, and no cross is laid over its result.
    if (!CZUVIVisualManager::GetCurrentManager()->OnDrawBrowseButton(pDCPaint, rectClient, nullptr, nState, clrText))
        return;
    // Light text implies a dark face: white text picks the light cross, black text the original.
    // Without a light copy the original serves for both.
    const BOOL bLight = CZUVIDrawManager::IsLightColor(clrText) && m_imagesLight.GetCount() > 0;
    CZUVIToolBarImages& images = bLight ? m_imagesLight : m_images;
    if (images.GetCount() > 0)
        images.Draw(pDCPaint, rectClient, 0, 1, 1);
}

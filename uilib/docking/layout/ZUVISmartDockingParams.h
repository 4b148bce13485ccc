#pragma once
// The look of the smart-docking markers, one set for the whole process: the central group's size,
// the colours and the marker images (0 ids mean the library's own images of the marker style).

#include "platform/mfc/Mfc.h"

class CZUVISmartDockingParams : public CObject
{
public:
    // Image slots of the five marker images.
    enum ImageSlot
    {
        SlotLeft,
        SlotRight,
        SlotTop,
        SlotBottom,
        SlotCentre,
        SlotCount
    };

    CZUVISmartDockingParams() = default;

    // The one instance every marker reads.
    static CZUVISmartDockingParams& Get();

    // 0 with custom images; else the style given with the docking mode; else the theme's.
    int GetMarkerStyle() const;
    // Styles 2 to 4 (or the alpha images switch) draw with per-pixel alpha on layered windows.
    BOOL UsesAlphaImages() const;

    // The library's own images of a marker style; null for style 0 and unknown styles.
    struct DefaultImages
    {
        UINT normal[SlotCount];
        UINT highlighted[SlotCount];  // zeros: none
        UINT centralGroup;            // 0: none
        CSize sizeCentralGroup;
        int nCentralGroupMargin;
        int nInset;
    };
    static const DefaultImages* GetDefaultImages(int nStyle);

    CSize m_sizeCentralGroup{93, 93};
    int m_nCentralGroupMargin = 5;
    COLORREF m_clrTransparent = RGB(255, 0, 255);
    COLORREF m_clrImageFrom = COLORREF(-1);
    COLORREF m_clrImageTo = COLORREF(-1);
    BOOL m_bCustomImages = FALSE;
    UINT m_uiNormalImages[SlotCount] = {};
    UINT m_uiHighlightedImages[SlotCount] = {};
    UINT m_uiCentralGroupImage = 0;
    COLORREF m_clrCentralBase = COLORREF(-1);
    COLORREF m_clrCentralBorder = COLORREF(-1);
    BOOL m_bPlaceColorFromGlobals = FALSE;
    BOOL m_bAlphaImages = FALSE;
};

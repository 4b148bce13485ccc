// The library button's images: eight sets (normal, hot, disabled and pressed, unchecked and checked)
// filled from resources, bitmaps or icons, a glyph of the menu glyph set, and the arrow or shield of
// command links.

#include "uilib/controls/buttons/ZUVIButton.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/images/ZUVIPngImage.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"

namespace
{
// Light grey counts as see-through for bitmaps of 9 to 31 bits per pixel, and for a bitmap of
// whatever depth when the caller asks for grey transparency.
constexpr COLORREF kButtonGrayTransparent = RGB(192, 192, 192);
constexpr int kCommandLinkShieldImage = 2;
constexpr int kCommandLinkArrowImage = 1;

// The structure starts zeroed, so a handle that GetObject cannot read gives 0 x 0 and 0 bits per
// pixel rather than stray values.
SIZE ButtonBitmapSize(HBITMAP hBitmap, int* pBitsPerPixel = nullptr)
{
    BITMAP bm{};
    ::GetObjectW(hBitmap, sizeof bm, &bm);
    if (pBitsPerPixel != nullptr)
        *pBitsPerPixel = bm.bmBitsPixel;
    return SIZE{bm.bmWidth, bm.bmHeight};
}

// One 16 x 16 strip of the library's images for the screen, black recoloured unless told otherwise.
void LoadCommandLinkStrip(CZUVIToolBarImages& strip, UINT nId, COLORREF clrBlack)
{
    CZUVILocalResource libraryResources;
    strip.SetImageSize(SIZE{16, 16});
    if (!strip.Load(nId))
        return;
    // The recolouring has to come before the resize: smoothing blends the edges, and blended
    // pixels would no longer match pure black.
    if (clrBlack != COLORREF(-1))
        strip.MapColor(RGB(0, 0, 0), clrBlack);
    if (const double scale = ZUVIGlobalUtils.GetDpiScale(); scale != 1.0)
        strip.SmoothResize(scale);
}
}  // namespace

// Tries the formats in turn. Only an SVG can be rendered at screen size, so pbScaled reports TRUE
// for that case alone; a PNG or bitmap comes back at its own size and is left for the caller to
// scale.
HBITMAP CZUVIButton::LoadButtonImageResource(UINT nId, BOOL bScale, BOOL* pbScaled)
{
    if (pbScaled != nullptr)
        *pbScaled = FALSE;
    if (nId == 0)
        return nullptr;
    CZUVISVGImage svg;
    if (svg.LoadFromResourceID(nId))
    {
        CSize size(int(svg.GetWidth()), int(svg.GetHeight()));
        // The SVG's size is cut to whole pixels, so a width of 0.5 becomes 0 and the id is then
        // tried as a PNG and as a bitmap.
        if (size.cx > 0 && size.cy > 0)
        {
            if (bScale)
                size = ZUVIGlobalUtils.ScaleForDpi(size);
            if (pbScaled != nullptr)
                *pbScaled = bScale;
            return svg.ExportToBitmap(size);
        }
    }
    CZUVIPngImage png;
    // Detach takes the handle away from the local image, whose destructor would otherwise delete
    // the bitmap being returned.
    if (png.LoadFromResource(nId))
        return static_cast<HBITMAP>(png.Detach());
    const HINSTANCE hModule = AfxFindResourceHandle(MAKEINTRESOURCE(nId), RT_BITMAP);
    // A DIB section keeps the resource's own colour depth instead of the display's, and
    // AddImageToSet chooses the transparency from that depth.
    HBITMAP hBitmap =
        static_cast<HBITMAP>(::LoadImageW(hModule, MAKEINTRESOURCEW(nId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (hBitmap != nullptr)
        CZUVIToolBarImages::MapTo3DColors(hBitmap);
    return hBitmap;
}

void CZUVIButton::SetImage(UINT nNormalId, UINT nHotId, UINT nDisabledId, UINT nPressedId)
{
    SetImageIds(nNormalId, nHotId, FALSE, nDisabledId, nPressedId);
}

void CZUVIButton::SetImageIds(UINT nNormalId, UINT nHotId, BOOL bChecked, UINT nDisabledId, UINT nPressedId)
{
    const int first = bChecked ? ImageChecked : 0;
    // The four sets are emptied here because a zero id returns before SetImageBitmaps, which
    // otherwise does it.
    for (int i = 0; i < ImageChecked; ++i)
        m_Images[first + i].Clear();
    if (nNormalId == 0)
        return;
    // ScaleImageSet reads the member, not a parameter, so the flag is saved here, switched off
    // around the SetImageBitmaps call when the normal image is already at screen size, and put
    // back afterwards for images added later.
    const BOOL bScale = m_bImagesScaled;
    BOOL bScaled = FALSE;
    HBITMAP hNormal = LoadButtonImageResource(nNormalId, bScale, &bScaled);
    HBITMAP hHot = LoadButtonImageResource(nHotId, bScale);
    HBITMAP hDisabled = LoadButtonImageResource(nDisabledId, bScale);
    HBITMAP hPressed = LoadButtonImageResource(nPressedId, bScale);
    // An SVG already rendered for the screen is not scaled a second time.
    if (bScaled)
        m_bImagesScaled = FALSE;
    SetImageBitmaps(hNormal, TRUE, hHot, FALSE, bChecked, hDisabled, hPressed);
    m_bImagesScaled = bScale;
}

// Returns the index that the state offsets are added to: 0 for unchecked and 4 for checked, so the
// checked hot set is 4 + 1 = 5.
int CZUVIButton::ClearImageSets(BOOL bChecked, BOOL bHasNormal)
{
    const int first = bChecked ? ImageChecked : 0;
    for (int i = 0; i < ImageChecked; ++i)
        m_Images[first + i].Clear();
    // This flag stops LoadCommandLinkImages from replacing the caller's images with the arrow or
    // shield.
    m_bHasCustomImages = bHasNormal && m_bCommandLink;
    return first;
}

CZUVIToolBarImages& CZUVIButton::PrepareImageSet(int nSet, SIZE size, COLORREF clrTransparent)
{
    CZUVIToolBarImages& images = m_Images[nSet];
    images.SetImageSize(size);
    // The remainder is 0 for sets 0 and 4, so both the unchecked and the checked normal image set
    // the button's image size, and the one added last wins.
    if (nSet % ImageChecked == ImageNormal)
        m_sizeImage = size;
    if (images.GetTransparentColor() != clrTransparent)
    {
        images.SetTransparentColor(clrTransparent);
        images.ResetDerivedImages();
    }
    return images;
}

// Runs after each added image and does nothing until ScaleImages has been called. At a scale of
// 1.5 a 16-pixel image becomes 24 pixels wide, so the size PrepareImageSet stored is read again
// from the set.
void CZUVIButton::ScaleImageSet(int nSet)
{
    if (!m_bImagesScaled || ZUVIGlobalUtils.GetDpiScale() == 1.0)
        return;
    CZUVIToolBarImages& images = m_Images[nSet];
    images.SmoothResize(ZUVIGlobalUtils.GetDpiScale());
    if (nSet % ImageChecked == ImageNormal)
        m_sizeImage = images.GetImageSize();
}

// The depth decides the transparency: a 24-bit bitmap drops light grey, an 8-bit one drops the
// button face colour, and a 32-bit one uses its alpha with no transparent colour. If alpha sets
// are switched off globally, 32-bit bitmaps use the button face colour too.
void CZUVIButton::AddImageToSet(int nSet, HBITMAP hBitmap, BOOL bGrayTransparency)
{
    int nBits = 0;
    const SIZE size = ButtonBitmapSize(hBitmap, &nBits);
    COLORREF clrTransparent = ZUVIGlobalData.buttonFaceColor;
    const BOOL bAlpha = nBits == 32 && !bGrayTransparency && ZUVIGlobalData.allowAlphaImageSets;
    if ((nBits > 8 && nBits < 32) || bGrayTransparency)
        clrTransparent = kButtonGrayTransparent;
    else if (bAlpha)
        clrTransparent = COLORREF(-1);
    PrepareImageSet(nSet, size, clrTransparent).AddImage(hBitmap, TRUE, FALSE, bAlpha);
    ScaleImageSet(nSet);
}

void CZUVIButton::AddIconToSet(int nSet, HICON hIcon, BOOL bAlpha)
{
    ICONINFO info{};
    if (!::GetIconInfo(hIcon, &info))
        return;
    // GetIconInfo creates new bitmaps that belong to this method. They serve only to measure the
    // icon and are deleted before it is added.
    const SIZE size = ButtonBitmapSize(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr)
        ::DeleteObject(info.hbmMask);
    const COLORREF clrTransparent = bAlpha ? COLORREF(-1) : ZUVIGlobalData.buttonFaceColor;
    PrepareImageSet(nSet, size, clrTransparent).AddIcon(hIcon, bAlpha);
    ScaleImageSet(nSet);
}

void CZUVIButton::SetImageBitmaps(HBITMAP hNormal, BOOL bDeleteAfterUse, HBITMAP hHot, BOOL bGrayTransparency,
                                  BOOL bChecked, HBITMAP hDisabled, HBITMAP hPressed)
{
    const int first = ClearImageSets(bChecked, hNormal != nullptr);
    // Without a normal bitmap the call only empties the sets.
    if (hNormal == nullptr)
        return;
    // The order must match ImageNormal to ImagePressed, since the array index is added to the
    // first set: a checked pressed bitmap goes to 4 + 3 = 7.
    const HBITMAP bitmaps[ImageChecked] = {hNormal, hHot, hDisabled, hPressed};
    for (int i = 0; i < ImageChecked; ++i)
    {
        if (bitmaps[i] == nullptr)
            continue;
        AddImageToSet(first + i, bitmaps[i], bGrayTransparency);
        // Each handle is deleted as soon as it has been added, so with bDeleteAfterUse one bitmap
        // must not be passed for two states.
        if (bDeleteAfterUse)
            ::DeleteObject(bitmaps[i]);
    }
}

void CZUVIButton::SetImageIcons(HICON hNormal, BOOL bDestroyAfterUse, HICON hHot, BOOL bChecked, HICON hDisabled,
                                BOOL bAlpha, HICON hPressed)
{
    const int first = ClearImageSets(bChecked, hNormal != nullptr);
    if (hNormal == nullptr)
        return;
    const HICON icons[ImageChecked] = {hNormal, hHot, hDisabled, hPressed};
    for (int i = 0; i < ImageChecked; ++i)
    {
        if (icons[i] == nullptr)
            continue;
        AddIconToSet(first + i, icons[i], bAlpha);
        if (bDestroyAfterUse)
            ::DestroyIcon(icons[i]);
    }
}

void CZUVIButton::SetStdImage(int nGlyph, int nVariant, int nDisabledGlyph, int nDisabledVariant, int nHotVariant,
                              int nPressedVariant)
{
    // CleanUp has to run first, because it resets the glyph ids and the image size that are
    // assigned below.
    CleanUp();
    CSize size;
    m_sizeImage = *CZUVIMenuGlyphSet::GetSize(&size);
    m_nStdImageId = nGlyph;
    m_nStdVariant = nVariant;
    m_nStdImageDisabledId = nDisabledGlyph;
    m_nStdDisabledVariant = nDisabledVariant;
    m_nStdHotVariant = nHotVariant;
    m_nStdPressedVariant = nPressedVariant;
}

void CZUVIButton::CleanUp()
{
    // With -1 OnDrawImage goes back to the image sets.
    m_nStdImageId = m_nStdImageDisabledId = -1;
    m_sizeImage = CSize(0, 0);
    for (CZUVIToolBarImages& images : m_Images)
        images.Clear();
}

void CZUVIButton::ScaleImages()
{
    if (m_bImagesScaled)
        return;
    // Set before the early return, so that a button without images yet still has later ones scaled
    // by ScaleImageSet.
    m_bImagesScaled = TRUE;
    const double scale = ZUVIGlobalUtils.GetDpiScale();
    if (scale == 1.0 || m_Images[ImageNormal].GetCount() == 0)
        return;
    for (CZUVIToolBarImages& images : m_Images)
    {
        if (images.GetCount() > 0)
            images.SmoothResize(scale);
    }
    m_sizeImage = m_Images[ImageNormal].GetImageSize();
}

void CZUVIButton::LoadCommandLinkImages()
{
    if (!m_bCommandLink || m_bHasCustomImages)
        return;
    for (CZUVIToolBarImages& images : m_Images)
        images.Clear();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // The strip is already at screen size, so its image is added without ScaleImageSet. It is
    // loaded afresh for each state because each recolours the black differently.
    const auto addImage = [this](int nSet, UINT nId, int nImage, COLORREF clrBlack)
    {
        CZUVIToolBarImages strip;
        LoadCommandLinkStrip(strip, nId, clrBlack);
        m_Images[nSet].AddImageFromStrip(strip, nImage);
    };
    // The shield keeps its own colours and fills only the normal set, which ChooseImageSet also
    // falls back to for hot and pushed.
    if (m_bShield)
        addImage(ImageNormal, IDR_ZUVI_ICON_LIST, kCommandLinkShieldImage, COLORREF(-1));
    else
    {
        const UINT nId = IDB_ZUVI_NAVIGATION_GLYPHS;
        // The arrow takes the theme's text colour at load time, so a change of that colour shows
        // only after the images are loaded again.
        addImage(ImageNormal, nId, kCommandLinkArrowImage, pTheme->GetButtonTextColor(this, FALSE, FALSE));
        addImage(ImagePressed, nId, kCommandLinkArrowImage, pTheme->GetButtonTextColor(this, TRUE, TRUE));
        addImage(ImageHot, nId, kCommandLinkArrowImage, pTheme->GetButtonTextColor(this, TRUE, FALSE));
    }
    m_sizeImage = m_Images[ImageNormal].GetCount() > 0 ? CSize(m_Images[ImageNormal].GetImageSize()) : CSize(0, 0);
}

LRESULT CZUVIButton::OnSetImage(WPARAM wParam, LPARAM lParam)
{
    // The sender keeps ownership of its bitmap or icon, hence FALSE for deletion. A null handle
    // empties the unchecked sets.
    if (wParam == IMAGE_BITMAP)
        SetImageBitmaps(reinterpret_cast<HBITMAP>(lParam), FALSE, nullptr, TRUE);
    else if (wParam == IMAGE_ICON)
        SetImageIcons(reinterpret_cast<HICON>(lParam), FALSE);
    return 0;
}

LRESULT CZUVIButton::OnGetImage(WPARAM wParam, LPARAM)
{
    if (wParam == IMAGE_BITMAP)
        return LRESULT(m_Images[ImageNormal].GetImageWell());
    if (wParam == IMAGE_ICON)
        return LRESULT(m_Images[ImageNormal].ExtractIcon(0));
    return 0;
}

// Never returns null, but the set may be empty, so the caller must check its count. A checked
// button with images only in sets 0 and 4 gets set 4 even while pushed; without checked images it
// uses the unchecked sets.
CZUVIToolBarImages* CZUVIButton::ChooseImageSet(UINT uiState, BOOL& bGreyed)
{
    bGreyed = FALSE;
    const auto pick = [this](int first) -> CZUVIToolBarImages*
    {
        if (m_bPushed && m_Images[first + ImagePressed].GetCount() > 0)
            return &m_Images[first + ImagePressed];
        if (m_bHighlighted && m_Images[first + ImageHot].GetCount() > 0)
            return &m_Images[first + ImageHot];
        return &m_Images[first + ImageNormal];
    };
    const BOOL bDisabled = (uiState & ODS_DISABLED) != 0 && m_bGrayDisabled;
    if (bDisabled)
    {
        const int nSet = (m_bChecked ? ImageChecked : 0) + ImageDisabled;
        if (m_Images[nSet].GetCount() > 0)
            return &m_Images[nSet];
        // No disabled image exists for this check state, so the search goes on and the image found
        // is drawn greyed.
        bGreyed = TRUE;
    }
    if (m_bChecked)
    {
        CZUVIToolBarImages* pChecked = pick(ImageChecked);
        if (pChecked->GetCount() > 0)
            return pChecked;
    }
    return pick(0);
}

void CZUVIButton::DrawStdImage(CDC* pDC, const CRect& rectImage, UINT uiState)
{
    int nGlyph = m_nStdImageId;
    int nVariant = m_nStdVariant;
    // Glyph and variant are replaced independently. After SetStdImage(5, 2) the disabled variant
    // is 0 by default, so the disabled button draws glyph 5 in variant 0; passing -1 would keep
    // variant 2.
    if ((uiState & ODS_DISABLED) != 0 && m_bGrayDisabled)
    {
        if (m_nStdImageDisabledId != -1)
            nGlyph = m_nStdImageDisabledId;
        if (m_nStdDisabledVariant != -1)
            nVariant = m_nStdDisabledVariant;
    }
    else if (IsPressed() && (m_nStdPressedVariant != -1 || m_nStdHotVariant != -1))
        nVariant = m_nStdPressedVariant != -1 ? m_nStdPressedVariant : m_nStdHotVariant;
    else if (m_bHighlighted && m_nStdHotVariant != -1)
        nVariant = m_nStdHotVariant;
    CZUVIMenuGlyphSet::DrawAt(pDC, nGlyph, rectImage.TopLeft(), nVariant);
}

void CZUVIButton::OnDrawImage(CDC* pDC, CRect rectImage, UINT uiState)
{
    // A standard glyph takes precedence over the image sets.
    if (m_nStdImageId >= 0)
    {
        DrawStdImage(pDC, rectImage, uiState);
        return;
    }
    BOOL bGreyed = FALSE;
    CZUVIToolBarImages* pImages = ChooseImageSet(uiState, bGreyed);
    if (pImages->GetCount() == 0)
        return;
    CZUVIImageDrawState state;
    if (!pImages->PrepareDrawImage(state))
        return;
    // Only the top-left corner of the rectangle is used, so the image is drawn at its own size.
    // EndDrawImage must follow each successful PrepareDrawImage.
    pImages->DrawInternal(pDC, rectImage.left, rectImage.top, 0, FALSE, bGreyed);
    pImages->EndDrawImage(state);
}

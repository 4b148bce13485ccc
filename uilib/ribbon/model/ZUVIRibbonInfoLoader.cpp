/*
 * Turns ribbon description text into a filled CZUVIRibbonInfo, images included. The base loader
 * parses the text first. LoadFromBuffer then walks the image records and passes each to
 * LoadImageScaled, which empties the store, lets LoadImage fetch the strip and enlarges it when
 * the UI scale is above 1. Only a failed parse makes the load fail, because the results of the
 * image calls are not looked at.
 */
#include "uilib/ribbon/model/ZUVIRibbonInfoLoader.h"

#include "uilib/core/globals/ZUVIGlobalData.h"

CZUVIRibbonInfoLoader::CZUVIRibbonInfoLoader(CZUVIRibbonInfo& info, DWORD dwFlags)
    : CZUVIBaseInfoLoader(info, L"ZUVI_RIBBON_XML", dwFlags)
{
}

BOOL CZUVIRibbonInfoLoader::LoadFromBuffer(LPCTSTR lpszBuffer)
{
    if (!CZUVIBaseInfoLoader::LoadFromBuffer(lpszBuffer))
        return FALSE;

    CZUVIRibbonInfo& info = GetRibbonInfo();
    CZUVIRibbonInfo::XElementButtonMain* pMain = info.GetRibbonBar().m_btnMain;
    CArray<CZUVIBaseInfo::XImage*, CZUVIBaseInfo::XImage*> images;
    info.GetArrayImages(images);
    for (INT_PTR i = 0; i < images.GetSize(); i++)
    {
        CZUVIBaseInfo::XImage* pImage = images[i];
        const bool bMainImage = pMain != nullptr && pImage == &pMain->m_Image;
        const bool bScenicImage = pMain != nullptr && pImage == &pMain->m_ImageScenic;
        // The two images of the main button are recognised by address, so a description without a
        // main button has no single images.
        const BOOL bSingle = bMainImage || bScenicImage;
        LoadImageScaled(*pImage, bSingle);

        CZUVIToolBarImages& store = pImage->m_Image;
        // When every image in the store came from SVG, the store can simply be given the wanted
        // size.
        if (bSingle && store.GetImageWell() != nullptr && store.GetCount() > 0 &&
            store.GetCount() == store.GetSVGCount())
            store.SetImageSize(bMainImage ? info.GetMainButtonImageSize() : info.GetImageSize(FALSE));
    }
    return TRUE;
}

BOOL CZUVIRibbonInfoLoader::LoadImage(CZUVIBaseInfo::XImage& image, CZUVIToolBarImages& images, BOOL bSingle)
{
    const CZUVIBaseInfo::XID& id = image.m_ID;
    if (id.IsEmpty())
        return TRUE;
    if (id.m_Value != 0)
        images.Load(id.m_Value, GetInstance());
    // The name is a second try, used when the numeric id is 0 or brought no image.
    if (images.GetImageWell() == nullptr && !id.m_Name.IsEmpty())
        images.LoadEx(id.m_Name, GetInstance());
    if (images.GetImageWell() == nullptr)
        return FALSE;
    if (bSingle && (images.GetCount() < 1 || images.GetCount() != images.GetSVGCount()))
        images.SetSingleImage(FALSE);
    return TRUE;
}

BOOL CZUVIRibbonInfoLoader::LoadImageScaled(CZUVIBaseInfo::XImage& image, BOOL bSingle)
{
    CZUVIToolBarImages& images = image.m_Image;
    images.Clear();
    if (image.m_ID.IsEmpty())
        return TRUE;
    const double dblScale = ZUVIGlobalData.GetUiScale();
    LoadImage(image, images, bSingle);
    if (!image.m_bDontScale && images.GetImageWell() != nullptr && dblScale > 1.0)
    {
        if (images.GetBitsPerPixel() < 32)
            images.ConvertTo32Bits();
        images.SmoothResize(dblScale);
    }
    return images.GetImageWell() != nullptr;
}

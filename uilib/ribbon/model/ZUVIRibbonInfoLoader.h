#pragma once
// Reads a ribbon description and loads every image strip it names, sized for the screen.

#include "uilib/core/xml/ZUVIBaseInfoLoader.h"
#include "uilib/ribbon/model/ZUVIRibbonInfo.h"

class CZUVIRibbonInfoLoader : public CZUVIBaseInfoLoader
{
public:
    explicit CZUVIRibbonInfoLoader(CZUVIRibbonInfo& info, DWORD dwFlags = CZUVIRibbonInfo::e_UseRibbon);

    // The description's images are loaded only when the description itself was read; an image
    // that cannot be found leaves its store empty.
    BOOL LoadFromBuffer(LPCTSTR lpszBuffer) override;

protected:
    // A single image takes the whole strip as one image unless it came from an SVG list.
    virtual BOOL LoadImage(CZUVIBaseInfo::XImage& image, CZUVIToolBarImages& images, BOOL bSingle);
    virtual BOOL LoadImageScaled(CZUVIBaseInfo::XImage& image, BOOL bSingle);

private:
    CZUVIRibbonInfo& GetRibbonInfo() const { return static_cast<CZUVIRibbonInfo&>(GetInfo()); }
};

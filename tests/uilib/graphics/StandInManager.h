#pragma once
// A graphics manager whose releases only detach: resources can be "realised" with made-up handles
// (as a back-end attaches its objects) and their release protocol followed without GDI objects.
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

class StandInManager : public CZUVIGraphicsManagerGDI
{
public:
    // Released here, while the stand-in releases still answer.
    ~StandInManager() override { ReleaseEveryResource(); }

    void DestroyGeometry(CZUVIGeometry& geometry) override { geometry.Attach(nullptr, nullptr); }
    void DestroyTextFormat(CZUVITextFormat& textFormat) override { textFormat.Attach(nullptr, nullptr); }
    void DestroyBrush(CZUVIBrush& brush) override { brush.Attach(nullptr, nullptr); }
    void DestroyImage(CZUVIImage& image) override { image.Attach(nullptr, nullptr); }
    void DestroyStrokeStyle(CZUVIStrokeStyle& style) override { style.Attach(nullptr, nullptr); }
};

#pragma once
// An image of the drawing layer, described by value: a resource (by id and type), a file, an icon
// or a bitmap handle, with the colour changes a back-end applies when it loads it and the size it
// is drawn at.

#include "platform/mfc/MfcString.h"
#include "uilib/graphics/types/ZUVIColor.h"
#include "uilib/graphics/resources/ZUVIGraphicsResource.h"
#include "uilib/graphics/types/ZUVISize.h"

class CZUVIImage : public CZUVIGraphicsResource
{
    DECLARE_DYNAMIC(CZUVIImage)

public:
    CZUVIImage() = default;
    explicit CZUVIImage(UINT resourceId, LPCTSTR resourceType = nullptr, BOOL scale = FALSE);
    explicit CZUVIImage(HBITMAP bitmap, BOOL ignoreAlpha = FALSE);
    CZUVIImage(const CZUVIImage& other) { CopyFrom(other); }
    CZUVIImage& operator=(const CZUVIImage& other);
    ~CZUVIImage() override { Destroy(TRUE); }

    void Destroy(BOOL bDetach) override;
    // The description; a realised image is released and the copy starts unrealised.
    void CopyFrom(const CZUVIImage& other);
    // Neither the icon's size, the 3-D colour mapping flag nor the scale flag takes part: they only
    // steer how one back-end loads the image.
    bool operator==(const CZUVIImage& other) const;
    virtual BOOL IsEmpty() const
    {
        return m_uiResID == 0 && m_hIcon == nullptr && m_hBitmap == nullptr && m_strPath.IsEmpty();
    }
    void Clear() { *this = CZUVIImage(); }

    // A null type lets the back-ends look among "SVG", "PNG" and bitmaps; an integer type is kept
    // in its "#n" form.
    void SetResource(UINT resourceId, LPCTSTR resourceType = nullptr);
    UINT GetResourceID() const { return m_uiResID; }
    LPCTSTR GetResourceType() const { return m_strResourceType.IsEmpty() ? nullptr : LPCTSTR(m_strResourceType); }
    // A path ending in ".svg" is read as an SVG document.
    void SetPath(const CString& path) { m_strPath = path; }
    const CString& GetPath() const { return m_strPath; }
    // The back-end sizes its image strip to the icon and passes the alpha flag on when adding it.
    void SetIcon(HICON icon, int width = 0, int height = 0, BOOL alpha = FALSE);
    HICON GetIcon() const { return m_hIcon; }
    int GetIconWidth() const { return m_nIconWidth; }
    int GetIconHeight() const { return m_nIconHeight; }
    BOOL IsIconAlpha() const { return m_bIconAlpha; }
    HBITMAP GetBitmap() const { return m_hBitmap; }
    // A 32-bit bitmap is taken without its alpha channel, else as premultiplied alpha.
    BOOL IsIgnoreAlpha() const { return m_bIgnoreAlpha; }

    // The colour effect: 1 none; below 1 darker by that fraction, 1..2 lighter by the excess over
    // 1, 2..3 pale. None of them releases a realised image.
    void MakeDarker(double ratio);
    void MakeLighter(double ratio);
    void MakePale(double value);
    double GetColorEffect() const { return m_dblColorEffect; }
    void ClearColorEffects();
    // A colour effect or a tint that a back-end applies when it loads the image.
    BOOL HasColorAdjustments() const { return m_dblColorEffect != 1. || !m_clrTint.IsEmpty(); }

    BOOL IsMapTo3DColors() const { return m_bMapTo3DColors; }
    void SetMapTo3DColors(BOOL map) { m_bMapTo3DColors = map; }
    // An empty colour means no tint.
    const CZUVIColor& GetTintColor() const { return m_clrTint; }
    void SetTintColor(const CZUVIColor& color) { m_clrTint = color; }
    // 0 x 0 means the image's own size. The size asked, through BoundedSize: every back-end makes a
    // bitmap of the requested size.
    CZUVISize GetRequestedSize() const { return BoundedSize(m_szAsked); }
    void SetSize(const CZUVISize& size);
    // Whether the size asked was cut: a reader of outside data says so.
    BOOL IsSizeCut() const { return !(GetRequestedSize() == m_szAsked); }
    // The largest side and area a requested size may have: a 32-bit bitmap of 16 megapixels is
    // 64 MB, which the 32-bit program can still find room for (a back-end may hold two copies while
    // it converts), and GDI refuses sides above 16384.
    static constexpr double kMaxRequestedSide = 16384.;
    static constexpr double kMaxRequestedPixels = 4096. * 4096.;
    // A side that is not a finite positive number becomes 0 (the image's own); a side above the
    // limit is cut to it, and a size above the area is scaled down to it, keeping its shape.
    static CZUVISize BoundedSize(const CZUVISize& size);
    // The pixel size as the given manager (else the realising one) loads it; 0 x 0 without either.
    CZUVISize GetSize(CZUVIGraphicsManager* pGM = nullptr);
    // Set: the back-ends scale the image by the library's global image scale.
    BOOL IsAutoScale() const { return m_bAutoScale; }

private:
    UINT m_uiResID = 0;
    CString m_strResourceType;
    CString m_strPath;
    HICON m_hIcon = nullptr;
    int m_nIconWidth = 0;
    int m_nIconHeight = 0;
    BOOL m_bIconAlpha = FALSE;
    HBITMAP m_hBitmap = nullptr;
    BOOL m_bIgnoreAlpha = FALSE;
    double m_dblColorEffect = 1.;
    BOOL m_bMapTo3DColors = FALSE;
    CZUVIColor m_clrTint;
    // As asked, which may be no size a bitmap can have: read only through GetRequestedSize.
    CZUVISize m_szAsked;
    BOOL m_bAutoScale = FALSE;
};

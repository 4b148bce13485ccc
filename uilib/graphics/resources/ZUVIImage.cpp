/*
 * Holds what a back-end loads an image from, and decides which changes throw the realised image
 * away. A new resource, icon or bounded size releases it, while colour changes only set fields
 * that the next load reads. The realised objects belong to the manager, so releasing them and
 * measuring the image both go through it.
 */
#include "uilib/graphics/resources/ZUVIImage.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CZUVIImage, CZUVIGraphicsResource)

CZUVIImage::CZUVIImage(UINT resourceId, LPCTSTR resourceType, BOOL scale) : m_bAutoScale(scale)
{
    SetResource(resourceId, resourceType);
}

CZUVIImage::CZUVIImage(HBITMAP bitmap, BOOL ignoreAlpha) : m_hBitmap(bitmap), m_bIgnoreAlpha(ignoreAlpha) {}

CZUVIImage& CZUVIImage::operator=(const CZUVIImage& other)
{
    // CopyFrom starts by releasing the realisation, which a self-assignment would lose for
    // nothing.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void CZUVIImage::Destroy(BOOL bDetach)
{
    if (CZUVIGraphicsManager* manager = BeginRelease(bDetach); manager != nullptr)
        manager->DestroyImage(*this);
}

void CZUVIImage::CopyFrom(const CZUVIImage& other)
{
    // Icon and bitmap are copied as handles, so afterwards both images name the same objects.
    Destroy(TRUE);
    m_uiResID = other.m_uiResID;
    m_strResourceType = other.m_strResourceType;
    m_strPath = other.m_strPath;
    m_hIcon = other.m_hIcon;
    m_nIconWidth = other.m_nIconWidth;
    m_nIconHeight = other.m_nIconHeight;
    m_bIconAlpha = other.m_bIconAlpha;
    m_hBitmap = other.m_hBitmap;
    m_bIgnoreAlpha = other.m_bIgnoreAlpha;
    m_dblColorEffect = other.m_dblColorEffect;
    m_bMapTo3DColors = other.m_bMapTo3DColors;
    m_clrTint = other.m_clrTint;
    m_szAsked = other.m_szAsked;
    m_bAutoScale = other.m_bAutoScale;
}

bool CZUVIImage::operator==(const CZUVIImage& other) const
{
    // Sizes are compared after bounding, so two requests cut to the same size count as equal.
    return m_uiResID == other.m_uiResID && m_strResourceType == other.m_strResourceType &&
           m_strPath == other.m_strPath && m_hIcon == other.m_hIcon && m_bIconAlpha == other.m_bIconAlpha &&
           m_hBitmap == other.m_hBitmap && m_bIgnoreAlpha == other.m_bIgnoreAlpha &&
           m_dblColorEffect == other.m_dblColorEffect && m_clrTint == other.m_clrTint &&
           GetRequestedSize() == other.GetRequestedSize();
}

void CZUVIImage::SetResource(UINT resourceId, LPCTSTR resourceType)
{
    Destroy(FALSE);
    m_uiResID = resourceId;
    // An integer type is no pointer to text and must be caught before the string copy: RT_RCDATA,
    // which is 10, becomes "#10".
    if (resourceType == nullptr)
        m_strResourceType.Empty();
    else if (IS_INTRESOURCE(resourceType))
        m_strResourceType.Format(L"#%u", UINT(reinterpret_cast<ULONG_PTR>(resourceType)));
    else
        m_strResourceType = resourceType;
}

void CZUVIImage::SetIcon(HICON icon, int width, int height, BOOL alpha)
{
    Destroy(FALSE);
    m_hIcon = icon;
    m_nIconWidth = width;
    m_nIconHeight = height;
    m_bIconAlpha = alpha;
}

CZUVISize CZUVIImage::BoundedSize(const CZUVISize& size)
{
    const auto side = [](double value)
    { return std::isfinite(value) && value > 0. ? std::min(value, kMaxRequestedSide) : 0.; };
    CZUVISize bounded(side(size.cx), side(size.cy));
    const double pixels = bounded.cx * bounded.cy;
    // For example 16384 x 4096 is four times the area allowed, so the scale is 0.5 and the result
    // 8192 x 2048. Rounding down keeps the product within the limit, and as neither side exceeds
    // 16384, neither can shrink to 0 here.
    if (pixels > kMaxRequestedPixels)
    {
        const double scale = std::sqrt(kMaxRequestedPixels / pixels);
        bounded = CZUVISize(std::floor(bounded.cx * scale), std::floor(bounded.cy * scale));
    }
    return bounded;
}

void CZUVIImage::SetSize(const CZUVISize& size)
{
    // A realised image is kept while the bitmap it asks for stays the same.
    if (!(BoundedSize(size) == GetRequestedSize()))
        Destroy(FALSE);
    // Stored uncut, so that IsSizeCut can still tell the request from what is used.
    m_szAsked = size;
}

void CZUVIImage::MakeDarker(double ratio)
{
    // The ratio is stored as it is, so 1 leaves the image unchanged and 0 is the strongest effect.
    m_dblColorEffect = std::clamp(ratio, 0., 1.);
}

void CZUVIImage::MakeLighter(double ratio)
{
    // A ratio of 0.25 is stored as 1.25. All three effects share this one field, so the last call
    // replaces the others.
    m_dblColorEffect = std::clamp(1. + ratio, 1., 2.);
}

void CZUVIImage::MakePale(double value)
{
    m_dblColorEffect = std::clamp(2. + value, 2., 3.);
}

void CZUVIImage::ClearColorEffects()
{
    m_dblColorEffect = 1.;
    m_clrTint = CZUVIColor();
}

CZUVISize CZUVIImage::GetSize(CZUVIGraphicsManager* pGM)
{
    CZUVIGraphicsManager* manager = pGM != nullptr ? pGM : GetGraphicsManager();
    return manager != nullptr ? manager->GetImageSize(*this) : CZUVISize();
}

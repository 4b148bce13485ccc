/*
 * Records where an image comes from and which colour change it wants, without loading anything.
 */
#include "uilib/graphics/ZUVIImage.h"

#include <algorithm>

bool CZUVIImage::operator==(const CZUVIImage& other) const
{
    return m_uiResID == other.m_uiResID && m_strResourceType == other.m_strResourceType &&
           m_strPath == other.m_strPath && m_dblColorEffect == other.m_dblColorEffect && m_clrTint == other.m_clrTint &&
           m_szRequested == other.m_szRequested;
}

void CZUVIImage::SetResource(UINT resourceId, LPCTSTR resourceType)
{
    m_uiResID = resourceId;
    if (resourceType == nullptr)
        m_strResourceType.Empty();
    else if (IS_INTRESOURCE(resourceType))
        m_strResourceType.Format(L"#%u", UINT(reinterpret_cast<ULONG_PTR>(resourceType)));
    else
        m_strResourceType = resourceType;
}

void CZUVIImage::MakeDarker(double ratio)
{
    // The three effects share one number, so a later call replaces an earlier one rather than
    // adding to it.
    m_dblColorEffect = std::clamp(ratio, 0., 1.);
}

void CZUVIImage::MakeLighter(double ratio)
{
    // A ratio of 0.2 is stored as 1.2.
    m_dblColorEffect = std::clamp(1. + ratio, 1., 2.);
}

void CZUVIImage::MakePale(double value)
{
    // A value of 0.97 is stored as 2.97.
    m_dblColorEffect = std::clamp(2. + value, 2., 3.);
}

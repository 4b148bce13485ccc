/*
 * Holds how a line is stroked and keeps the realised style in step with it. The single-value
 * setters go through Change, which does nothing for an equal value and otherwise calls Destroy
 * before storing; SetDashes calls Destroy without comparing. Setting the dash cap or the dash
 * style ends in AdjustDashCap, so the cap read back may differ from the one passed in.
 */
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

IMPLEMENT_DYNAMIC(CZUVIStrokeStyle, CZUVISharedResource)

namespace
{
// The width the dash-cap rule assumes for a style made or changed without a line at hand.
constexpr double kThinLine = 1.;
}  // namespace

CZUVIStrokeStyle::CZUVIStrokeStyle(int startCap, int endCap, int dashCap, int lineJoin, float miterLimit, int dashStyle,
                                   float dashOffset)
    : m_nStartCap(startCap), m_nEndCap(endCap), m_nDashCap(dashCap), m_nLineJoin(lineJoin), m_fMiterLimit(miterLimit),
      m_nDashStyle(dashStyle), m_fDashOffset(dashOffset)
{
    AdjustDashCap(kThinLine);
}

void CZUVIStrokeStyle::Release(CZUVIGraphicsManager& manager)
{
    manager.DestroyStrokeStyle(*this);
}

void CZUVIStrokeStyle::CopyFrom(const CZUVIStrokeStyle& other)
{
    if (this == &other || *this == other)
        return;
    Destroy(TRUE);
    m_nStartCap = other.m_nStartCap;
    m_nEndCap = other.m_nEndCap;
    m_nDashCap = other.m_nDashCap;
    m_nLineJoin = other.m_nLineJoin;
    m_fMiterLimit = other.m_fMiterLimit;
    m_nDashStyle = other.m_nDashStyle;
    m_fDashOffset = other.m_fDashOffset;
    m_arDashes.Copy(other.m_arDashes);
}

bool CZUVIStrokeStyle::operator==(const CZUVIStrokeStyle& other) const
{
    return m_nStartCap == other.m_nStartCap && m_nEndCap == other.m_nEndCap && m_nDashCap == other.m_nDashCap &&
           m_nLineJoin == other.m_nLineJoin && m_fMiterLimit == other.m_fMiterLimit &&
           m_nDashStyle == other.m_nDashStyle && m_fDashOffset == other.m_fDashOffset;
}

template <class T>
void CZUVIStrokeStyle::Change(T& field, T value)
{
    if (field == value)
        return;
    Destroy(TRUE);
    field = value;
}

void CZUVIStrokeStyle::SetStartCap(int cap)
{
    Change(m_nStartCap, cap);
}

void CZUVIStrokeStyle::SetEndCap(int cap)
{
    Change(m_nEndCap, cap);
}

void CZUVIStrokeStyle::SetDashCap(int cap)
{
    Change(m_nDashCap, cap);
    // Style 2 (dot) with cap 0 comes out as cap 1 here, because the assumed width of 1 is below
    // the 2.5 limit.
    AdjustDashCap(kThinLine);
}

void CZUVIStrokeStyle::SetMiterLimit(float limit)
{
    Change(m_fMiterLimit, limit);
}

void CZUVIStrokeStyle::SetDashOffset(float offset)
{
    Change(m_fDashOffset, offset);
}

void CZUVIStrokeStyle::SetDashStyle(int style, float offset)
{
    Change(m_nDashStyle, style);
    Change(m_fDashOffset, offset);
    // The style must be stored by now, since the adjustment tests it.
    AdjustDashCap(kThinLine);
}

void CZUVIStrokeStyle::SetDashes(const CArray<float, float>& dashes)
{
    // Equality says nothing about dash lengths, so the old style goes without a test.
    Destroy(TRUE);
    m_arDashes.Copy(dashes);
    m_nDashStyle = kDashStyleCustom;
}

void CZUVIStrokeStyle::AdjustDashCap(double lineWidth)
{
    // Works one way only: a cap made square stays square when the style later leaves dots.
    if (lineWidth <= 2.5 && m_nDashStyle == kDashStyleDot && m_nDashCap == kCapFlat)
        m_nDashCap = kCapSquare;
}

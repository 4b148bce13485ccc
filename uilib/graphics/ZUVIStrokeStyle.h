#pragma once
// How lines are stroked: caps, joins and dashes, as Direct2D's stroke properties number them.
// The default is flat caps, a miter join with limit 10 and a solid line.

#include <windows.h>

class CZUVIStrokeStyle
{
public:
    CZUVIStrokeStyle(int startCap = 0, int endCap = 0, int dashCap = 0, int lineJoin = 0, float miterLimit = 10.f,
                     int dashStyle = 0, float dashOffset = 0.f)
        : m_nStartCap(startCap), m_nEndCap(endCap), m_nDashCap(dashCap), m_nLineJoin(lineJoin),
          m_fMiterLimit(miterLimit), m_nDashStyle(dashStyle), m_fDashOffset(dashOffset)
    {
        AdjustDashCap(1.);
    }
    bool operator==(const CZUVIStrokeStyle&) const = default;
    BOOL IsDefault() const { return *this == CZUVIStrokeStyle(); }

    // Thin dotted lines with flat dash caps would vanish; they get square caps.
    void AdjustDashCap(double lineWidth)
    {
        if (lineWidth <= 2.5 && m_nDashStyle == kDashStyleDot && m_nDashCap == kCapFlat)
            m_nDashCap = kCapSquare;
    }

    int GetStartCap() const { return m_nStartCap; }
    int GetEndCap() const { return m_nEndCap; }
    int GetDashCap() const { return m_nDashCap; }
    int GetLineJoin() const { return m_nLineJoin; }
    float GetMiterLimit() const { return m_fMiterLimit; }
    int GetDashStyle() const { return m_nDashStyle; }
    float GetDashOffset() const { return m_fDashOffset; }

private:
    static constexpr int kCapFlat = 0;
    static constexpr int kCapSquare = 1;
    static constexpr int kDashStyleDot = 2;

    int m_nStartCap;
    int m_nEndCap;
    int m_nDashCap;
    int m_nLineJoin;
    float m_fMiterLimit;
    int m_nDashStyle;
    float m_fDashOffset;
};

#pragma once
// How lines are stroked: caps, joins and dashes, as Direct2D's stroke properties number them.
// The default is flat caps, a miter join with limit 10 and a solid line.

#include "platform/mfc/MfcArray.h"
#include "uilib/graphics/resources/ZUVIGraphicsResource.h"

class CZUVIStrokeStyle : public CZUVISharedResource
{
    DECLARE_DYNAMIC(CZUVIStrokeStyle)

public:
    // Caps: 0 flat, 1 square, 2 round, 3 triangle. Joins: 0 miter, 1 bevel, 2 round, 3 miter or
    // bevel. Dash styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 custom.
    CZUVIStrokeStyle(int startCap = 0, int endCap = 0, int dashCap = 0, int lineJoin = 0, float miterLimit = 10.f,
                     int dashStyle = 0, float dashOffset = 0.f);
    CZUVIStrokeStyle(const CZUVIStrokeStyle& other) { CopyFrom(other); }
    CZUVIStrokeStyle& operator=(const CZUVIStrokeStyle& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~CZUVIStrokeStyle() override { Destroy(TRUE); }

    // Nothing when equal, and equality leaves out the custom dashes.
    void CopyFrom(const CZUVIStrokeStyle& other);
    bool operator==(const CZUVIStrokeStyle& other) const;
    BOOL IsDefault() const { return *this == CZUVIStrokeStyle(); }

    void SetStartCap(int cap);
    void SetEndCap(int cap);
    void SetDashCap(int cap);
    void SetDashOffset(float offset);
    void SetMiterLimit(float limit);
    void SetDashStyle(int style, float offset = 0.f);
    // Dash and gap lengths in line widths; makes the style custom.
    void SetDashes(const CArray<float, float>& dashes);
    // Thin dotted lines with flat dash caps would vanish; they get square caps.
    void AdjustDashCap(double lineWidth);

    int GetStartCap() const { return m_nStartCap; }
    int GetEndCap() const { return m_nEndCap; }
    int GetDashCap() const { return m_nDashCap; }
    int GetLineJoin() const { return m_nLineJoin; }
    float GetMiterLimit() const { return m_fMiterLimit; }
    int GetDashStyle() const { return m_nDashStyle; }
    float GetDashOffset() const { return m_fDashOffset; }
    const CArray<float, float>& GetDashes() const { return m_arDashes; }

    static constexpr int kCapFlat = 0;
    static constexpr int kCapSquare = 1;
    static constexpr int kCapRound = 2;
    static constexpr int kJoinMiter = 0;
    static constexpr int kJoinRound = 2;
    static constexpr int kJoinMiterOrBevel = 3;
    static constexpr int kDashStyleSolid = 0;
    static constexpr int kDashStyleDot = 2;
    static constexpr int kDashStyleCustom = 5;

protected:
    void Release(CZUVIGraphicsManager& manager) override;

private:
    // Stores a changed value and releases the realised style.
    template <class T>
    void Change(T& field, T value);

    int m_nStartCap;
    int m_nEndCap;
    int m_nDashCap;
    int m_nLineJoin;
    float m_fMiterLimit;
    int m_nDashStyle;
    float m_fDashOffset;
    CArray<float, float> m_arDashes;
};

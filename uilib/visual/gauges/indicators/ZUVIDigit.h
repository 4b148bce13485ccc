#pragma once
// Seven-segment digits in five sizes. Two families of shapes: whole-pixel ones for GDI, drawn
// unscaled where they fit so that segments land on pixels, and half-unit bevelled ones for the
// antialiased back-ends. A cell picks the largest size that fits it; the box is centred in it.

#include "platform/mfc/MfcArray.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/graphics/types/ZUVISize.h"

#include <memory>
#include <vector>

class CZUVIGraphicsManager;

class CZUVIDigit
{
public:
    static constexpr int kSegments = 7;
    static constexpr int kSizes = 5;

    struct XSegment
    {
        CZUVIPointsArray m_Points;
        CZUVIPointsArray m_ScaledPoints;
    };

    struct XDigit
    {
        XDigit() = default;
        XDigit(const XDigit& other) { *this = other; }
        XDigit& operator=(const XDigit& other);
        // The prepared bounds; with the point, reaching to the point box's right.
        CZUVIRect GetBounds(bool withPoint) const;
        void SetScale(double scale);

        XSegment m_Segments[kSegments];
        double m_dblPointLeft = 0.;
        double m_dblPointRight = 0.;
        double m_dblPointTop = 0.;
        double m_dblPointBottom = 0.;
        CZUVIRect m_rectBounds;
        double m_dblScale = 0.;
    };

    CZUVIDigit();
    CZUVIDigit(const CZUVIDigit&) = delete;
    CZUVIDigit& operator=(const CZUVIDigit&) = delete;
    virtual ~CZUVIDigit();
    // Both families anew, the antialiased one slanted by the angle in degrees.
    virtual void BuildSegments(double slant) = 0;

    // Selects the size and scale for the cell and returns the digit's box centred in it.
    CZUVIRect GetDigitRect(CZUVIGraphicsManager* pGM, const CZUVIRect& cell, bool withPoint);
    // The lit segments of a character, in a box from GetDigitRect; with an unlit opacity above 0
    // the other segments too, faintly, at the brush's opacity times that factor.
    void DrawDigit(CZUVIGraphicsManager* pGM, CZUVIBrush& brush, wchar_t ch, const CZUVIRect& box,
                   double unlitOpacity = 0.);
    void DrawDecimalPoint(CZUVIGraphicsManager* pGM, CZUVIBrush& brush, const CZUVIRect& box);
    // Between these two DrawDigit gathers the lit segments of every digit it is given, and
    // FlushBatch fills them with one call per brush look (equal brushes at equal opacity): a row of
    // digits costs the back-ends one fill instead of one per digit.
    void BeginBatch();
    void FlushBatch(CZUVIGraphicsManager* pGM);
    // The default cell: the smallest antialiased size, enlarged.
    CZUVISize GetCellSize(CZUVIGraphicsManager* pGM, bool withPoint) const;

    // Which segments a character lights, one "1" or "0" per segment index; all "0" for others.
    static const char* GetMask(wchar_t ch);
    int GetSelectedSize() const { return m_nSize; }
    const XDigit& GetDigit(CZUVIGraphicsManager* pGM, int size) const;

protected:
    // Slants, bounds and moves the points of one size so that its bounds start at x 0.
    static void Prepare(XDigit& digit, double slant);
    CArray<XDigit, const XDigit&>& Family(CZUVIGraphicsManager* pGM);

    // Segments gathered for one brush look while a batch is open.
    struct XBatch;

    CArray<XDigit, const XDigit&> m_arDigitsAA;
    CArray<XDigit, const XDigit&> m_arDigitsGDI;
    int m_nSize = 4;
    bool m_bBatching = false;
    std::vector<std::unique_ptr<XBatch>> m_arBatches;
};

class CZUVIDigit8 : public CZUVIDigit
{
public:
    CZUVIDigit8() = default;
    void BuildSegments(double slant) override;
};

/*
 * Paints clock faces pixel by pixel into one wide strip in memory and cuts that strip into an
 * image list. The strip runs through the day in five-minute steps, so a time's place in it is hour
 * * 12 + minute / 5. Drawing or asking for the size builds the faces on first use through
 * Initialize, after which their size is fixed.
 */
#include "uilib/planner/control/ZUVIPlannerClockIcons.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

IMPLEMENT_DYNCREATE(CZUVIPlannerClockIcons, CObject)

namespace clock_icons
{
struct Rgb
{
    double r, g, b;
};

// Premultiplied colour of one pixel while a face is painted.
struct Pixel
{
    double r = 0, g = 0, b = 0, a = 0;

    void Over(const Rgb& colour, double dCoverage)
    {
        // Callers pass a signed distance to an edge plus a half, which may lie outside 0..1.
        // Clamped, it means full paint, a soft edge or no paint.
        dCoverage = std::clamp(dCoverage, 0.0, 1.0);
        r = colour.r * dCoverage + r * (1 - dCoverage);
        g = colour.g * dCoverage + g * (1 - dCoverage);
        b = colour.b * dCoverage + b * (1 - dCoverage);
        a = dCoverage + a * (1 - dCoverage);
    }
};

// Distance from a point to the segment from the centre along the angle (clockwise from twelve).
double DistanceToHand(double x, double y, double cx, double cy, double dAngle, double dLength)
{
    // y grows downwards, so angle 0 gives (0, -1), twelve o'clock, and a quarter turn gives (1,
    // 0), three o'clock.
    const double dx = std::sin(dAngle);
    const double dy = -std::cos(dAngle);
    // The foot of the perpendicular is held between centre and tip, so the hand ends there instead
    // of running on as a line.
    const double t = std::clamp((x - cx) * dx + (y - cy) * dy, 0.0, dLength);
    return std::hypot(x - (cx + dx * t), y - (cy + dy * t));
}

// One face into the strip: its circle, rim and the two hands of hour:minute.
void PaintFace(std::vector<DWORD>& strip, int nStripWidth, int nLeft, int nSide, int nHour, int nMinute)
{
    const bool bAfternoon = nHour >= 12;
    const Rgb face = bAfternoon ? Rgb{72, 84, 104} : Rgb{255, 255, 255};
    const Rgb rim = bAfternoon ? Rgb{40, 46, 58} : Rgb{110, 110, 110};
    const Rgb hands = bAfternoon ? Rgb{255, 255, 255} : Rgb{32, 32, 32};
    const double dCentre = nSide / 2.0;
    const double dRadius = nSide / 2.0 - 0.25;
    const double dScale = nSide / double(CZUVIPlannerClockIcons::kFaceSide);
    const double dTwoPi = 2 * std::numbers::pi;
    // The hour hand moves on with the minutes: 15:30 gives (3 + 0.5) / 12 of a turn, 105 degrees.
    const double dHourAngle = ((nHour % 12) + nMinute / 60.0) / 12.0 * dTwoPi;
    const double dMinuteAngle = nMinute / 60.0 * dTwoPi;
    for (int y = 0; y < nSide; ++y)
        for (int x = 0; x < nSide; ++x)
        {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double d = std::hypot(px - dCentre, py - dCentre);
            Pixel pixel;
            // Coverage falls from 1 to 0 over one pixel around the edge. The face goes over the
            // rim disc with a slightly smaller radius, which leaves the rim as a ring; the hands
            // come last to lie on top.
            pixel.Over(rim, dRadius + 0.5 - d);
            pixel.Over(face, dRadius - 0.7 * dScale + 0.5 - d);
            pixel.Over(hands, 0.8 * dScale + 0.5 - DistanceToHand(px, py, dCentre, dCentre, dHourAngle, 3.6 * dScale));
            pixel.Over(hands,
                       0.55 * dScale + 0.5 - DistanceToHand(px, py, dCentre, dCentre, dMinuteAngle, 5.6 * dScale));
            // colours are kept premultiplied, as the image list blends them
            const auto channel = [&](double v) { return DWORD(std::lround(v * pixel.a)) & 0xFF; };
            strip[size_t(y) * size_t(nStripWidth) + size_t(nLeft + x)] = (DWORD(std::lround(pixel.a * 255)) << 24) |
                                                                         (channel(pixel.r) << 16) |
                                                                         (channel(pixel.g) << 8) | channel(pixel.b);
        }
}
}  // namespace clock_icons

BOOL CZUVIPlannerClockIcons::Initialize()
{
    if (m_bInitialized)
        return TRUE;
    const bool bScaled = m_bAutoScale && ZUVIGlobalData.GetUiScale() != 1.0;
    const int nSide = bScaled ? ZUVIGlobalUtils.ScaleForDpi(kFaceSide) : kFaceSide;
    const int nWidth = nSide * kFaceCount;
    std::vector<DWORD> strip(size_t(nWidth) * size_t(nSide), 0);
    // The order of painting sets the image index that DrawIcon computes.
    for (int nHour = 0; nHour < 24; ++nHour)
        for (int nStep = 0; nStep < 12; ++nStep)
            clock_icons::PaintFace(strip, nWidth, (nHour * 12 + nStep) * nSide, nSide, nHour, nStep * 5);

    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = nWidth;
    // A negative height makes the bitmap top-down, matching the strip's first row. Rows of 32-bit
    // pixels need no padding, so one plain copy fills it.
    bmi.bmiHeader.biHeight = -nSide;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    const HBITMAP hStrip = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hStrip == nullptr)
        return FALSE;
    std::copy(strip.begin(), strip.end(), static_cast<DWORD*>(pBits));
    // ImageList_Add cuts the strip by the image width and returns the index of the first new
    // image, which is 0 in an empty list.
    const BOOL bCreated = m_ImageList.Create(nSide, nSide, ILC_COLOR32, kFaceCount, 0) &&
                          ImageList_Add(m_ImageList.GetSafeHandle(), hStrip, nullptr) == 0;
    ::DeleteObject(hStrip);
    if (!bCreated)
    {
        // The half-made list is dropped and the flag stays FALSE, so the next call tries again.
        m_ImageList.DeleteImageList();
        return FALSE;
    }
    m_sizeIcon = CSize(nSide, nSide);
    m_bInitialized = TRUE;
    return TRUE;
}

CSize CZUVIPlannerClockIcons::GetIconSize()
{
    Initialize();
    return m_sizeIcon;
}

void CZUVIPlannerClockIcons::DrawIcon(CDC* pDC, const CPoint& pt, int nHour, int nMinute)
{
    if (!Initialize() || pDC == nullptr || pDC->GetSafeHdc() == nullptr)
        return;
    if (nHour < 0 || nHour > 23 || nMinute < 0 || nMinute > 59)
        return;
    // Minutes round down to the face before: 13:37 gives 13 * 12 + 7 = 163, the face of 13:35.
    m_ImageList.Draw(pDC, nHour * 12 + nMinute / 5, pt, ILD_NORMAL);
}

void CZUVIPlannerClockIcons::DrawIcon(CDC* pDC, const CPoint& pt, const COleDateTime& time)
{
    DrawIcon(pDC, pt, time.GetHour(), time.GetMinute());
}

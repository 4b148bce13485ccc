#include "platform/mfc/MfcPreview.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

namespace
{
// A ratio brought within the range of GDI extents, keeping its sign.
void Reduce(std::int64_t& numerator, std::int64_t& denominator)
{
    const std::int64_t divisor = std::gcd(std::llabs(numerator), std::llabs(denominator));
    if (divisor > 1)
    {
        numerator /= divisor;
        denominator /= divisor;
    }
    while (std::llabs(numerator) > 0x3FFFFFFF || std::llabs(denominator) > 0x3FFFFFFF)
    {
        numerator /= 2;
        denominator /= 2;
    }
    if (denominator == 0)
        denominator = 1;
    if (numerator == 0)
        numerator = 1;
}
}  // namespace

void CPreviewDC::SetAttribDC(HDC hDC)
{
    CDC::SetAttribDC(hDC);
    MirrorMappingMode();
}

void CPreviewDC::SetOutputDC(HDC hDC)
{
    CDC::SetOutputDC(hDC);
    MirrorMappingMode();
}

void CPreviewDC::SetScaleRatio(int nNumerator, int nDenominator)
{
    m_nScaleNum = nNumerator > 0 ? nNumerator : 1;
    m_nScaleDen = nDenominator > 0 ? nDenominator : 1;
    MirrorMappingMode();
}

void CPreviewDC::SetTopLeftOffset(CSize sizeTopLeft)
{
    m_sizeTopLeft = sizeTopLeft;
    MirrorMappingMode();
}

// Output pixels per printer pixel as a numerator, the denominators returned through the arguments.
CSize CPreviewDC::ScreenPerPrinter(int& nDenominatorX, int& nDenominatorY) const
{
    const int nPrinterX = std::max(1, ::GetDeviceCaps(m_hAttribDC, LOGPIXELSX));
    const int nPrinterY = std::max(1, ::GetDeviceCaps(m_hAttribDC, LOGPIXELSY));
    nDenominatorX = nPrinterX * m_nScaleDen;
    nDenominatorY = nPrinterY * m_nScaleDen;
    return CSize(::GetDeviceCaps(m_hDC, LOGPIXELSX) * m_nScaleNum, ::GetDeviceCaps(m_hDC, LOGPIXELSY) * m_nScaleNum);
}

void CPreviewDC::PrinterDPtoScreenDP(LPPOINT lpPoint) const
{
    if (m_hDC == nullptr || m_hAttribDC == nullptr || m_hDC == m_hAttribDC)
        return;
    int nDenX = 1, nDenY = 1;
    const CSize num = ScreenPerPrinter(nDenX, nDenY);
    lpPoint->x = ::MulDiv(lpPoint->x, num.cx, nDenX) + m_sizeTopLeft.cx;
    lpPoint->y = ::MulDiv(lpPoint->y, num.cy, nDenY) + m_sizeTopLeft.cy;
}

void CPreviewDC::MirrorMappingMode()
{
    if (m_hDC == nullptr || m_hAttribDC == nullptr || m_hDC == m_hAttribDC)
        return;
    int nDenX = 1, nDenY = 1;
    const CSize num = ScreenPerPrinter(nDenX, nDenY);
    SIZE vpExt{}, winExt{};
    POINT vpOrg{}, winOrg{};
    ::GetViewportExtEx(m_hAttribDC, &vpExt);
    ::GetWindowExtEx(m_hAttribDC, &winExt);
    ::GetViewportOrgEx(m_hAttribDC, &vpOrg);
    ::GetWindowOrgEx(m_hAttribDC, &winOrg);
    std::int64_t xNum = std::int64_t(vpExt.cx) * num.cx, xDen = std::int64_t(winExt.cx) * nDenX;
    std::int64_t yNum = std::int64_t(vpExt.cy) * num.cy, yDen = std::int64_t(winExt.cy) * nDenY;
    Reduce(xNum, xDen);
    Reduce(yNum, yDen);
    ::SetMapMode(m_hDC, MM_ANISOTROPIC);
    ::SetWindowExtEx(m_hDC, int(xDen), int(yDen), nullptr);
    ::SetViewportExtEx(m_hDC, int(xNum), int(yNum), nullptr);
    ::SetWindowOrgEx(m_hDC, winOrg.x, winOrg.y, nullptr);
    POINT origin = vpOrg;
    PrinterDPtoScreenDP(&origin);
    ::SetViewportOrgEx(m_hDC, origin.x, origin.y, nullptr);
}

void CPreviewDC::ClipToPage()
{
    if (m_hDC == nullptr || m_hAttribDC == nullptr)
        return;
    POINT corners[2] = {{0, 0}, {::GetDeviceCaps(m_hAttribDC, HORZRES), ::GetDeviceCaps(m_hAttribDC, VERTRES)}};
    PrinterDPtoScreenDP(&corners[0]);
    PrinterDPtoScreenDP(&corners[1]);
    HRGN hrgn = ::CreateRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    ::ExtSelectClipRgn(m_hDC, hrgn, RGN_AND);
    ::DeleteObject(hrgn);
}

// The mapping calls go to the printer; the output follows.
int CPreviewDC::SetMapMode(int nMapMode)
{
    const int nPrevious = ::SetMapMode(m_hAttribDC, nMapMode);
    MirrorMappingMode();
    return nPrevious;
}

CPoint CPreviewDC::SetViewportOrg(int x, int y)
{
    POINT previous{};
    ::SetViewportOrgEx(m_hAttribDC, x, y, &previous);
    MirrorMappingMode();
    return previous;
}

CPoint CPreviewDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT previous{};
    ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &previous);
    MirrorMappingMode();
    return previous;
}

CSize CPreviewDC::SetViewportExt(int cx, int cy)
{
    SIZE previous{};
    ::SetViewportExtEx(m_hAttribDC, cx, cy, &previous);
    MirrorMappingMode();
    return previous;
}

CSize CPreviewDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE previous{};
    ::ScaleViewportExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &previous);
    MirrorMappingMode();
    return previous;
}

CSize CPreviewDC::SetWindowExt(int cx, int cy)
{
    SIZE previous{};
    ::SetWindowExtEx(m_hAttribDC, cx, cy, &previous);
    MirrorMappingMode();
    return previous;
}

CSize CPreviewDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE previous{};
    ::ScaleWindowExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &previous);
    MirrorMappingMode();
    return previous;
}

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

#pragma once
// Print preview: a device context that answers as the printer (its attribute DC) while it draws on
// a screen DC (its output DC), so that a view prints in printer units onto the screen at a scale.

#include "platform/mfc/MfcGdi.h"

class CPreviewDC : public CDC
{
    DECLARE_DYNAMIC(CPreviewDC)
public:
    CPreviewDC() = default;

    void SetAttribDC(HDC hDC) override;
    void SetOutputDC(HDC hDC) override;

    // Output size against the printed page at the screen's resolution (1:1 is the page's 100 %
    // screen size).
    void SetScaleRatio(int nNumerator, int nDenominator);
    // Where the printer's device origin lands on the output, in output pixels.
    void SetTopLeftOffset(CSize sizeTopLeft);
    // Clips the output to the printer's printable area.
    void ClipToPage();
    // A printer device point in output device units.
    void PrinterDPtoScreenDP(LPPOINT lpPoint) const;

    int SetMapMode(int nMapMode) override;
    CPoint SetViewportOrg(int x, int y) override;
    CPoint OffsetViewportOrg(int nWidth, int nHeight) override;
    CSize SetViewportExt(int cx, int cy) override;
    CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) override;
    CSize SetWindowExt(int cx, int cy) override;
    CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) override;

protected:
    // The output follows the printer's mapping, scaled from printer pixels to output pixels.
    void MirrorMappingMode();
    CSize ScreenPerPrinter(int& nDenominatorX, int& nDenominatorY) const;

    int m_nScaleNum = 1;
    int m_nScaleDen = 1;
    CSize m_sizeTopLeft{0, 0};
};

#include "platform/mfc/MfcDocView.h"

// The framework's print preview view: shows the pages of another view's print job in place of that
// view. Other code recognises a preview by this class.
class CPreviewView : public CScrollView
{
    DECLARE_DYNCREATE(CPreviewView)
public:
    CPreviewView() = default;

protected:
    void OnDraw(CDC*) override {}
};

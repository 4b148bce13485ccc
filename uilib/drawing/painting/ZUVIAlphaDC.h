#pragma once
// A memory device context over a rectangle of a target context: whatever is drawn into it with
// ordinary GDI calls is composited onto the target, with an opacity, when it goes out of scope.
// GDI clears the alpha byte of every pixel it touches, which is how drawn pixels are told apart.

#include "platform/mfc/Mfc.h"

class CZUVIAlphaDC : public CDC
{
public:
    CZUVIAlphaDC(CDC& target, const RECT& rect, double opacity = 1.0);
    ~CZUVIAlphaDC() override;

    // Everything in the rectangle becomes opaque, drawn or not (the caller fills it).
    void SetOpaque(BOOL opaque = TRUE) { m_opaque = opaque; }

    // Text goes to the memory context alone, not to an attribute context.
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount) override;
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                    LPINT lpDxWidths) override;
    CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions,
                        int nTabOrigin) override;
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) override;
    int DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams) override;
    BOOL GrayString(CBrush* pBrush, BOOL(CALLBACK* lpfnOutput)(HDC, LPARAM, int), LPARAM lpData, int nCount, int x,
                    int y, int nWidth, int nHeight) override;
    int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData) override;

private:
    HDC m_target;
    RECT m_rect;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previousBitmap = nullptr;
    BYTE m_opacity;
    BOOL m_opaque = FALSE;
    DWORD* m_pixels = nullptr;
    int m_pixelCount = 0;
};

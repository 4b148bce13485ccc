#pragma once
// The library's process-wide helpers: screen geometry, DPI scaling, icons, text and input. One
// instance, built before the global data; UI thread only.

#include "platform/mfc/Mfc.h"

class CWnd;

class CZUVIGlobalUtils
{
public:
    CZUVIGlobalUtils() = default;
    virtual ~CZUVIGlobalUtils() = default;
    CZUVIGlobalUtils(const CZUVIGlobalUtils&) = delete;
    CZUVIGlobalUtils& operator=(const CZUVIGlobalUtils&) = delete;

    // --- screen and frame geometry ---
    // Shifts the rectangle (never resizes it) so that at least the margins' part of it stays on the
    // work area of the nearest monitor.
    void AdjustRectToWorkArea(CRect& rect, const CRect* pMargins = nullptr);
    void AlignSizeInRect(CRect& rect, const CRect& bounds, CSize size, int nHorzMode, int nVertMode);
    void RotateRect(CRect& rect, int nAngle);
    void CalcProgressBarRect(CRect& rect, const CRect& bounds, int nMin, int nMax, int nPos, BOOL bVertical,
                             BOOL bMarquee);
    BOOL IsBeyondDragThreshold(CPoint first, CPoint second);
    CSize CalcFrameBorderSize(DWORD dwStyle);

    // --- DPI scaling ---
    double GetDpiScale() const;
    int ScaleForDpi(int value) const;
    CSize ScaleForDpi(CSize size) const;
    CRect ScaleForDpi(const CRect& rect) const;
    float ScaleForDpi(float value) const;
    double ScaleForDpi(double value) const;
    HCURSOR LoadSplitterCursor(BOOL bHorizontal);

    // --- icons ---
    CSize MeasureIcon(HICON hIcon);
    // WM_GETICON small, then big shrunk to the small size (bDestroy is then set: the caller
    // destroys it), the class icons, and unless bNoDefault or for dialogs the application icon.
    HICON GetWindowIconHandle(CWnd* pWnd, BOOL& bDestroy, BOOL bNoDefault = FALSE);

    // --- text ---
    // "&&" stays one ampersand (or two), every other "&" goes.
    void StripMnemonicMarks(CString& label, BOOL bSingleAmpersand = TRUE);
    CString ColorToText(COLORREF color);
    void AppendQuotedItem(CString& list, LPCTSTR lpszItem, BOOL bAtFront, TCHAR separator, TCHAR quote);
    CString GetNextQuotedItem(const CString& source, LPCTSTR lpszSeparators, int& nPosition, TCHAR quote);
    BOOL TextToCurrency(CY& value, LPCTSTR lpszText);
    BOOL TextToDecimal(DECIMAL& value, LPCTSTR lpszText);
    BOOL CurrencyToText(const CY& value, CString& text);
    BOOL DecimalToText(const DECIMAL& value, CString& text);

    // --- input ---
    int ClampWheelDelta(int nDelta, BOOL bInNotches);
    float ClampWheelDelta(float delta, BOOL bInNotches);
    void NotifyReleasedCapture(CWnd* pControl);

    BOOL isDialogMainWindow = FALSE;
    BOOL placeAtCursor = FALSE;
    BOOL ownerFallback = FALSE;
    BOOL stripMnemonics = TRUE;
    BOOL relayoutMaximized = FALSE;
};

extern CZUVIGlobalUtils ZUVIGlobalUtils;

#include "uilib/core/ZUVIGlobalUtils.h"

#include "platform/mfc/MfcWnd.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVILibraryNames.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/resources/uilib_res.h"

#include <commctrl.h>
#include <oleauto.h>

#include <algorithm>

namespace
{
int DragExtent(int metric)
{
    return std::max(::GetSystemMetrics(metric), 2);
}

// An empty text counts as "0".
bool ConvertText(LPCTSTR lpszText, VARTYPE type, VARIANT& result)
{
    VARIANT text;
    ::VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = ::SysAllocString(lpszText != nullptr && *lpszText != 0 ? lpszText : L"0");
    ::VariantInit(&result);
    const HRESULT converted = ::VariantChangeType(&result, &text, 0, type);
    ::VariantClear(&text);
    return SUCCEEDED(converted);
}

BOOL VariantToText(VARIANT& variant, CString& text)
{
    if (FAILED(::VariantChangeType(&variant, &variant, 0, VT_BSTR)))
        return FALSE;
    text = CString(variant.bstrVal, int(::SysStringLen(variant.bstrVal)));
    ::VariantClear(&variant);
    return TRUE;
}
}  // namespace

// --- geometry ----------------------------------------------------------------------------------------

void CZUVIGlobalUtils::AdjustRectToWorkArea(CRect& rect, const CRect* pMargins)
{
    const CRect margins = pMargins != nullptr ? *pMargins : CRect();
    CPoint reference = rect.TopLeft();
    if (placeAtCursor)
        ::GetCursorPos(&reference);
    CRect work;
    MONITORINFO info{sizeof info};
    if (::GetMonitorInfoW(::MonitorFromPoint(reference, MONITOR_DEFAULTTONEAREST), &info))
        work = info.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);

    if (rect.right <= work.left + margins.left)
        rect.OffsetRect(work.left + margins.left - rect.right, 0);
    if (rect.left >= work.right - margins.right)
        rect.OffsetRect(work.right - margins.right - rect.left, 0);
    if (rect.top >= work.bottom - margins.bottom)
        rect.OffsetRect(0, work.bottom - margins.bottom - rect.top);
    if (rect.bottom < work.top + margins.top)
        rect.OffsetRect(0, work.top + margins.top - rect.bottom);
}

void CZUVIGlobalUtils::AlignSizeInRect(CRect& rect, const CRect& bounds, CSize size, int nHorzMode, int nVertMode)
{
    rect = bounds;
    if (nHorzMode == 6)
        rect.left = (bounds.left + bounds.right) / 2 - int(size.cx * 0.5 + 0.5);
    else if (nHorzMode == 2)
        rect.left = bounds.right - size.cx;
    rect.right = rect.left + size.cx;
    if (nVertMode == 6)
        rect.top = (bounds.top + bounds.bottom) / 2 - int(size.cy * 0.5 + 0.5);
    else if (nVertMode == 8)
        rect.top = bounds.bottom - size.cy;
    rect.bottom = rect.top + size.cy;
}

void CZUVIGlobalUtils::RotateRect(CRect& rect, int nAngle)
{
    const CRect old = rect;
    if (nAngle == 90)
        rect.SetRect(old.bottom, old.left, old.top, old.right);
    else if (nAngle == 180)
        rect.SetRect(old.left, old.bottom, old.right, old.top);
    else if (nAngle == -90 || nAngle == 270)
        rect.SetRect(old.top, old.right, old.bottom, old.left);
}

void CZUVIGlobalUtils::CalcProgressBarRect(CRect& rect, const CRect& bounds, int nMin, int nMax, int nPos,
                                           BOOL bVertical, BOOL bMarquee)
{
    rect.SetRectEmpty();
    if (nMax <= nMin || bounds.Width() <= 0 || bounds.Height() <= 0)
        return;
    rect = bounds;
    const int range = nMax - nMin;
    if (!bMarquee)
    {
        const int length = (nPos - nMin) * (bVertical ? bounds.Height() : bounds.Width()) / range;
        if (bVertical)
            rect.top = std::max<LONG>(bounds.top, bounds.bottom - length);
        else
            rect.right = std::min<LONG>(bounds.right, bounds.left + length);
        return;
    }
    // The marquee runs on the position itself, not on its distance from the minimum.
    if (bVertical)
    {
        const int chunk = std::min<LONG>(bounds.Height() / 3, bounds.Width() * 3);
        CRect inflated = bounds;
        inflated.InflateRect(0, chunk);
        const int bottom = inflated.bottom - inflated.Height() * nPos / range;
        rect.top = std::max<LONG>(bounds.top, bottom - chunk);
        rect.bottom = std::min<LONG>(bounds.bottom, bottom);
    }
    else
    {
        const int chunk = std::min<LONG>(bounds.Width() / 6, bounds.Height() * 3);
        CRect inflated = bounds;
        inflated.InflateRect(chunk, 0);
        const int left = inflated.left + inflated.Width() * nPos / range;
        rect.left = std::max<LONG>(bounds.left, left);
        rect.right = std::min<LONG>(bounds.right, left + chunk);
    }
}

BOOL CZUVIGlobalUtils::IsBeyondDragThreshold(CPoint first, CPoint second)
{
    return std::abs(second.x - first.x) > DragExtent(SM_CXDRAG) || std::abs(second.y - first.y) > DragExtent(SM_CYDRAG);
}

CSize CZUVIGlobalUtils::CalcFrameBorderSize(DWORD dwStyle)
{
    if (dwStyle & WS_THICKFRAME)
    {
        if (dwStyle & (WS_CHILD | WS_MINIMIZE))
            return CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
        CSize size(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
        if (!(dwStyle & WS_CAPTION))
            size -= CSize(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
        if (size.cx != 0 && size.cy != 0)
            size += CSize(::GetSystemMetrics(SM_CXPADDEDBORDER), ::GetSystemMetrics(SM_CXPADDEDBORDER));
        return size;
    }
    if (dwStyle & (WS_CAPTION | WS_BORDER | DS_MODALFRAME))
        return CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
    return CSize(0, 0);
}

// --- DPI scaling -------------------------------------------------------------------------------------

double CZUVIGlobalUtils::GetDpiScale() const
{
    return ZUVIGlobalData.dpiScalingEnabled ? ZUVIGlobalData.dpiScale : 1.0;
}

int CZUVIGlobalUtils::ScaleForDpi(int value) const
{
    const double scale = GetDpiScale();
    return scale == 1.0 ? value : int(value * scale + 0.5);
}

CSize CZUVIGlobalUtils::ScaleForDpi(CSize size) const
{
    return CSize(ScaleForDpi(int(size.cx)), ScaleForDpi(int(size.cy)));
}

CRect CZUVIGlobalUtils::ScaleForDpi(const CRect& rect) const
{
    return CRect(ScaleForDpi(int(rect.left)), ScaleForDpi(int(rect.top)), ScaleForDpi(int(rect.right)),
                 ScaleForDpi(int(rect.bottom)));
}

float CZUVIGlobalUtils::ScaleForDpi(float value) const
{
    const double scale = GetDpiScale();
    return scale == 1.0 ? value : float(value * scale);
}

double CZUVIGlobalUtils::ScaleForDpi(double value) const
{
    const double scale = GetDpiScale();
    return scale == 1.0 ? value : value * scale;
}

// The library's cursor first, then the framework's, then the system's; kept for the process.
HCURSOR CZUVIGlobalUtils::LoadSplitterCursor(BOOL bHorizontal)
{
    HCURSOR& cursor = ZUVIGlobalData.splitterCursors[bHorizontal ? 0 : 1];
    if (cursor != nullptr)
        return cursor;
    const int size = ScaleForDpi(32);
    const UINT library = bHorizontal ? IDC_ZUVI_SPLITTER_HORZ : IDC_ZUVI_SPLITTER_VERT;
    cursor = static_cast<HCURSOR>(::LoadImageW(AfxFindResourceHandle(MAKEINTRESOURCE(library), RT_GROUP_CURSOR),
                                               MAKEINTRESOURCE(library), IMAGE_CURSOR, size, size, 0));
    if (cursor == nullptr)
    {
        const UINT framework = bHorizontal ? 30980 : 30981;
        cursor = ::LoadCursorW(AfxFindResourceHandle(MAKEINTRESOURCE(framework), RT_GROUP_CURSOR),
                               MAKEINTRESOURCE(framework));
    }
    if (cursor == nullptr)
        cursor = ::LoadCursorW(nullptr, bHorizontal ? IDC_SIZEWE : IDC_SIZENS);
    return cursor;
}

// --- icons -------------------------------------------------------------------------------------------

CSize CZUVIGlobalUtils::MeasureIcon(HICON hIcon)
{
    ICONINFO info{};
    if (hIcon == nullptr || !::GetIconInfo(hIcon, &info))
        return CSize(0, 0);
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return CSize(bitmap.bmWidth, bitmap.bmHeight);
}

HICON CZUVIGlobalUtils::GetWindowIconHandle(CWnd* pWnd, BOOL& bDestroy, BOOL bNoDefault)
{
    bDestroy = FALSE;
    const HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    if (hWnd == nullptr)
        return nullptr;
    if (auto icon = reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, ICON_SMALL, 0)))
        return icon;
    if (auto big = reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, ICON_BIG, 0)))
    {
        const int* size = ZUVIGlobalData.smallIconSize;
        HIMAGELIST images = ImageList_Create(size[0], size[1], ILC_COLOR32 | ILC_MASK, 1, 0);
        ImageList_AddIcon(images, big);
        HICON small = ImageList_GetIcon(images, 0, ILD_NORMAL);
        ImageList_Destroy(images);
        bDestroy = small != nullptr;
        return small;
    }
    for (int index : {GCL_HICONSM, GCL_HICON})
        if (auto icon = reinterpret_cast<HICON>(::GetClassLongPtrW(hWnd, index)))
            return icon;
    wchar_t className[8] = {};
    ::GetClassNameW(hWnd, className, 8);
    const bool isDialog = lstrcmpW(className, L"#32770") == 0;
    return bNoDefault || isDialog ? nullptr : ZUVIGlobalData.applicationIcon;
}

// --- text --------------------------------------------------------------------------------------------

void CZUVIGlobalUtils::StripMnemonicMarks(CString& label, BOOL bSingleAmpersand)
{
    if (!stripMnemonics)
        return;
    label.Replace(L"&&", ZUVIAcceleratorPlaceholder);
    label.Remove(L'&');
    label.Replace(ZUVIAcceleratorPlaceholder, bSingleAmpersand ? L"&" : L"&&");
}

CString CZUVIGlobalUtils::ColorToText(COLORREF color)
{
    CString name;
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
    {
        CString answer = name;
        if (pMainWnd->SendMessage(RUVO_GETCOLORTOOLTIP, WPARAM(color), LPARAM(&answer)) != 0)
            return answer;
    }
    if (name.IsEmpty())
        name.Format(L"Hex={%02X,%02X,%02X}", GetRValue(color), GetGValue(color), GetBValue(color));
    return name;
}

void CZUVIGlobalUtils::AppendQuotedItem(CString& list, LPCTSTR lpszItem, BOOL bAtFront, TCHAR separator, TCHAR quote)
{
    CString item = lpszItem != nullptr ? lpszItem : L"";
    if (item.IsEmpty() || item.Find(separator) >= 0 || item.Find(quote) >= 0)
    {
        item.Replace(CString(quote), CString(quote, 2));
        item = quote + item + quote;
    }
    if (list.IsEmpty())
        list = item;
    else if (bAtFront)
        list = item + separator + list;
    else
        list = list + separator + item;
}

// Items come back without their enclosing quotes, as AppendQuotedItem would take them.
CString CZUVIGlobalUtils::GetNextQuotedItem(const CString& source, LPCTSTR lpszSeparators, int& nPosition, TCHAR quote)
{
    const int length = source.GetLength();
    if (nPosition >= length)
        return CString();
    if (lpszSeparators == nullptr || *lpszSeparators == 0)
        return source.Mid(nPosition);
    auto isSeparator = [lpszSeparators](wchar_t c) { return c != 0 && wcschr(lpszSeparators, c) != nullptr; };

    if (source[nPosition] != quote)
    {
        int end = nPosition;
        while (end < length && !isSeparator(source[end]))
            ++end;
        const CString item = source.Mid(nPosition, end - nPosition);
        nPosition = std::min(end + 1, length);
        return item;
    }
    CString item;
    int i = nPosition + 1;
    while (i < length)
    {
        if (source[i] == quote)
        {
            if (i + 1 == length || isSeparator(source[i + 1]))
                break;
            if (source[i + 1] == quote)
                item += quote;
            i += 2;
            continue;
        }
        item += source[i++];
    }
    nPosition = std::min(i + 2, length);  // past the closing quote and its separator
    return item;
}

BOOL CZUVIGlobalUtils::TextToCurrency(CY& value, LPCTSTR lpszText)
{
    VARIANT result;
    if (!ConvertText(lpszText, VT_CY, result))
        return FALSE;
    value = result.cyVal;
    return TRUE;
}

BOOL CZUVIGlobalUtils::TextToDecimal(DECIMAL& value, LPCTSTR lpszText)
{
    VARIANT result;
    if (!ConvertText(lpszText, VT_DECIMAL, result))
        return FALSE;
    value = result.decVal;
    value.wReserved = 0;  // the variant's type shares these bytes
    return TRUE;
}

BOOL CZUVIGlobalUtils::CurrencyToText(const CY& value, CString& text)
{
    VARIANT variant;
    ::VariantInit(&variant);
    variant.vt = VT_CY;
    variant.cyVal = value;
    return VariantToText(variant, text);
}

BOOL CZUVIGlobalUtils::DecimalToText(const DECIMAL& value, CString& text)
{
    VARIANT variant;
    ::VariantInit(&variant);
    variant.decVal = value;
    variant.vt = VT_DECIMAL;
    return VariantToText(variant, text);
}

// --- input -------------------------------------------------------------------------------------------

int CZUVIGlobalUtils::ClampWheelDelta(int nDelta, BOOL bInNotches)
{
    const int clamped = nDelta < 0 ? std::min(nDelta, -WHEEL_DELTA) : std::max(nDelta, WHEEL_DELTA);
    return bInNotches ? clamped / WHEEL_DELTA : clamped;
}

float CZUVIGlobalUtils::ClampWheelDelta(float delta, BOOL bInNotches)
{
    const float clamped = delta < 0 ? std::min(delta, -float(WHEEL_DELTA)) : std::max(delta, float(WHEEL_DELTA));
    return bInNotches ? clamped / WHEEL_DELTA : clamped;
}

void CZUVIGlobalUtils::NotifyReleasedCapture(CWnd* pControl)
{
    const HWND control = pControl != nullptr ? pControl->GetSafeHwnd() : nullptr;
    if (control == nullptr)
        return;
    NMHDR header{control, UINT_PTR(::GetDlgCtrlID(control)), UINT(NM_RELEASEDCAPTURE)};
    ::SendMessageW(::GetParent(control), WM_NOTIFY, header.idFrom, LPARAM(&header));
}

/*
 * Supplies the geometry, DPI, icon, text and input helpers of an MFC control library, mostly as
 * short methods that query Win32 and hand back a value. Platform flags, the DPI scale, the
 * fallback icon and the cached splitter cursors come from ZUVIGlobalData, so what these methods
 * return depends on that object being filled in first. The object's own flags steer single
 * methods: placeAtCursor picks the monitor and stripMnemonics switches label cleaning on. Larger
 * jobs build on smaller ones: pixel scaling goes through GetDpiScale, the gray icon through
 * MeasureIcon, and edit auto-completion through two file-local routes tried in turn. Where a
 * method hands out a new GDI object or icon, the caller owns it.
 */
#include "uilib/core/ZUVIGlobalUtils.h"

#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcWnd.h"
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/controls/ZUVICalendar.h"
#include "uilib/controls/ZUVIDialog.h"
#include "uilib/controls/ZUVIPropertySheet.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVILibraryNames.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/drawing/ZUVIBitmapPixels.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIToolBarImages.h"
#include "uilib/frames/ZUVIMDIChildWnd.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/resources/uilib_res.h"

#include <commctrl.h>
#include <oleauto.h>
#include <richedit.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <memory>

namespace
{
// The floor of 2 keeps a tiny system metric from turning every jitter of the mouse into a drag.
int UtilsDragExtent(int metric)
{
    return std::max(::GetSystemMetrics(metric), 2);
}

// An empty text counts as "0".
bool UtilsConvertText(LPCTSTR lpszText, VARTYPE type, VARIANT& result)
{
    VARIANT text;
    ::VariantInit(&text);
    text.vt = VT_BSTR;
    // The BSTR belongs to the variant from here on, so the one VariantClear after the conversion
    // frees it whether or not the conversion worked.
    text.bstrVal = ::SysAllocString(lpszText != nullptr && *lpszText != 0 ? lpszText : L"0");
    ::VariantInit(&result);
    const HRESULT converted = ::VariantChangeType(&result, &text, 0, type);
    ::VariantClear(&text);
    return SUCCEEDED(converted);
}

// Converts the variant in place, so the caller's variant is used up: on success it ends cleared,
// and its string lives on only in the copy. On failure the text keeps its old value.
BOOL UtilsVariantToText(VARIANT& variant, CString& text)
{
    if (FAILED(::VariantChangeType(&variant, &variant, 0, VT_BSTR)))
        return FALSE;
    // The length comes from the BSTR itself, which also keeps this right for a null BSTR, whose
    // length is 0.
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
    // The cursor only decides which monitor's work area applies; the rectangle itself is not moved
    // to the cursor.
    if (placeAtCursor)
        ::GetCursorPos(&reference);
    CRect work;
    MONITORINFO info{sizeof info};
    if (::GetMonitorInfoW(::MonitorFromPoint(reference, MONITOR_DEFAULTTONEAREST), &info))
        work = info.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);

    // Each test moves the rectangle only if it lies beyond the margin line, and then just up to
    // it. With a work area starting at 0, a left margin of 10 and a right edge at 5, the shift is
    // 10 - 5 = 5, which leaves 10 pixels in view. A rectangle that merely sticks out partly stays
    // where it is.
    if (rect.right <= work.left + margins.left)
        rect.OffsetRect(work.left + margins.left - rect.right, 0);
    if (rect.left >= work.right - margins.right)
        rect.OffsetRect(work.right - margins.right - rect.left, 0);
    if (rect.top >= work.bottom - margins.bottom)
        rect.OffsetRect(0, work.bottom - margins.bottom - rect.top);
    if (rect.bottom < work.top + margins.top)
        rect.OffsetRect(0, work.top + margins.top - rect.bottom);
}

// Mode 6 centres on either axis, 2 aligns to the right and 8 to the bottom; other values keep the
// left or top edge of the bounds. The size is never cut, so one larger than the bounds reaches
// past them.
void CZUVIGlobalUtils::AlignSizeInRect(CRect& rect, const CRect& bounds, CSize size, int nHorzMode, int nVertMode)
{
    rect = bounds;
    // Half the size is rounded up: in bounds from 0 to 100 a width of 25 starts at 50 - 13 = 37
    // and ends at 62.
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

// Moves the edges to new places instead of computing a normalized rectangle, so width or height
// can turn negative: (0, 0, 30, 10) at 90 degrees becomes left 10, top 0, right 0, bottom 30.
// Angles other than 90, 180, -90 and 270 change nothing.
void CZUVIGlobalUtils::RotateRect(CRect& rect, int nAngle)
{
    // The copy is needed because SetRect overwrites edges that are also its sources.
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
    // An empty range would divide by zero below; it yields an empty rectangle, as do bounds
    // without area.
    if (nMax <= nMin || bounds.Width() <= 0 || bounds.Height() <= 0)
        return;
    rect = bounds;
    const int range = nMax - nMin;
    if (!bMarquee)
    {
        // Multiplying before dividing keeps the fraction: position 50 in 0 to 200 over 100 pixels
        // gives 50 * 100 / 200 = 25. A vertical bar grows upwards from the bottom, a horizontal
        // one from the left, and both stop at the far edge when the position exceeds the maximum.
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
        // The track is widened by one chunk at each end so that the block slides in and out
        // instead of popping up. For 300 by 20 pixels the chunk is min(50, 60) = 50 and the track
        // runs from -50 to 350; at position 50 of a range of 100 the block covers 150 to 200, and
        // at 0 it is still out of view.
        const int chunk = std::min<LONG>(bounds.Width() / 6, bounds.Height() * 3);
        CRect inflated = bounds;
        inflated.InflateRect(chunk, 0);
        const int left = inflated.left + inflated.Width() * nPos / range;
        rect.left = std::max<LONG>(bounds.left, left);
        rect.right = std::min<LONG>(bounds.right, left + chunk);
    }
}

// One axis is enough, and the distance must exceed the metric: with a drag metric of 4, a move of
// 4 pixels is no drag yet and 5 is.
BOOL CZUVIGlobalUtils::IsBeyondDragThreshold(CPoint first, CPoint second)
{
    return std::abs(second.x - first.x) > UtilsDragExtent(SM_CXDRAG) ||
           std::abs(second.y - first.y) > UtilsDragExtent(SM_CYDRAG);
}

CSize CZUVIGlobalUtils::CalcFrameBorderSize(DWORD dwStyle)
{
    // The sizing frame has to be tested first, because a sizable window usually has caption or
    // border bits too and would otherwise get the fixed frame's size.
    if (dwStyle & WS_THICKFRAME)
    {
        if (dwStyle & (WS_CHILD | WS_MINIMIZE))
            return CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
        CSize size(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
        // WS_CAPTION is made of two bits, one of them WS_BORDER, so this holds only for a window
        // that has neither a border nor a dialog frame.
        if (!(dwStyle & WS_CAPTION))
            size -= CSize(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
        // The system has a single padding metric, which therefore serves both directions.
        if (size.cx != 0 && size.cy != 0)
            size += CSize(::GetSystemMetrics(SM_CXPADDEDBORDER), ::GetSystemMetrics(SM_CXPADDEDBORDER));
        return size;
    }
    if (dwStyle & (WS_CAPTION | WS_BORDER | DS_MODALFRAME))
        return CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
    return CSize(0, 0);
}

CSize CZUVIGlobalUtils::CalcFrameBorderSize(CWnd* pWnd)
{
    if (pWnd == nullptr)
        return CSize(0, 0);
    DWORD style = pWnd->GetStyle();
    // Theming may have taken the caption style away; the frame still is a captioned one.
    const auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pWnd);
    const auto* pSheet = DYNAMIC_DOWNCAST(CZUVIPropertySheet, pWnd);
    if ((pDialog != nullptr && pDialog->HadCaption()) || (pSheet != nullptr && pSheet->HadCaption()))
        style |= WS_CAPTION;
    // An MDI child carries WS_CHILD, which would send it to the fixed-frame branch of the style
    // overload; without the bit it is measured as a sizable frame.
    if (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd)))
        style &= ~WS_CHILD;
    return CalcFrameBorderSize(style);
}

CSize CZUVIGlobalUtils::MeasureCaptionButton(CWnd* pFrame, UINT nSysCommand)
{
    NONCLIENTMETRICSW metrics{};
    ZUVIGlobalData.QueryNonClientMetrics(metrics);
    CSize size(metrics.iCaptionWidth, metrics.iCaptionHeight);
    const HWND hWnd = pFrame != nullptr ? pFrame->GetSafeHwnd() : nullptr;
    // Without a window to ask, or on a system that lacks the title bar message, the general
    // caption metrics are the answer.
    if (!ZUVIGlobalData.isVistaOrLater || hWnd == nullptr)
        return size;
    TITLEBARINFOEX info{};
    info.cbSize = sizeof info;
    ::SendMessageW(hWnd, WM_GETTITLEBARINFOEX, 0, LPARAM(&info));
    // These are the title bar's slots for minimize, maximize and close. A command other than the
    // first two, SC_RESTORE included, is measured by the close button.
    const int entry = nSysCommand == SC_MINIMIZE ? 2 : nSysCommand == SC_MAXIMIZE ? 3 : 5;
    const CRect button(info.rgrect[entry]);
    // An empty rectangle means the window has no such button or did not fill in the answer, so the
    // general metrics stay.
    if (!button.IsRectEmpty())
        size = button.Size();
    return size;
}

// The shadow is a window class style, so switching it affects other windows of the same class too,
// though only this window is shown anew here.
void CZUVIGlobalUtils::SetWindowDropShadow(CWnd* pFrame, BOOL bOn)
{
    const HWND hWnd = pFrame != nullptr ? pFrame->GetSafeHwnd() : nullptr;
    if (!ZUVIGlobalData.isVistaOrLater || !::IsWindow(hWnd))
        return;
    const ULONG_PTR classStyle = ::GetClassLongPtrW(hWnd, GCL_STYLE);
    // Leaving when the state already matches spares the window the flicker of being hidden and
    // shown.
    if (((classStyle & CS_DROPSHADOW) != 0) == (bOn != FALSE))
        return;
    ::SetClassLongPtrW(hWnd, GCL_STYLE, bOn ? classStyle | CS_DROPSHADOW : classStyle & ~ULONG_PTR(CS_DROPSHADOW));
    // A hidden window needs no more, since its next showing picks the new style up.
    if (!::IsWindowVisible(hWnd))
        return;
    // The system applies the class shadow only when the window is shown again.
    const int show = ::IsZoomed(hWnd) ? SW_MAXIMIZE : ::IsIconic(hWnd) ? SW_SHOWMINIMIZED : SW_SHOW;
    ::ShowWindow(hWnd, SW_HIDE);
    ::ShowWindow(hWnd, show);
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Hiding a window can let another one come to the front, so the main window is raised again.
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && pMainWnd->GetSafeHwnd() == hWnd)
        ::BringWindowToTop(hWnd);
}

// The walk starts at the parent, so the menu window itself does not count as being inside the
// menu. For a popup window GetParent gives the owner, which lets windows owned by the menu's
// content count as well.
BOOL CZUVIGlobalUtils::IsInActivePopupMenu(CWnd* pWnd)
{
    const CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr || pWnd == nullptr)
        return FALSE;
    for (HWND ancestor = ::GetParent(pWnd->GetSafeHwnd()); ancestor != nullptr; ancestor = ::GetParent(ancestor))
        if (ancestor == pMenu->GetSafeHwnd())
            return TRUE;
    return FALSE;
}

// --- DPI scaling -------------------------------------------------------------------------------------

double CZUVIGlobalUtils::GetDpiScale() const
{
    return ZUVIGlobalData.dpiScalingEnabled ? ZUVIGlobalData.dpiScale : 1.0;
}

// Rounds by adding one half and cutting: at a scale of 1.5, 5 becomes 7.5 + 0.5 = 8. The cut goes
// towards zero, so at 1.25 a value of -3 becomes -3.75 + 0.5 = -3.25 and then -3.
int CZUVIGlobalUtils::ScaleForDpi(int value) const
{
    const double scale = GetDpiScale();
    return scale == 1.0 ? value : int(value * scale + 0.5);
}

CSize CZUVIGlobalUtils::ScaleForDpi(CSize size) const
{
    return CSize(ScaleForDpi(int(size.cx)), ScaleForDpi(int(size.cy)));
}

// The edges are scaled one by one, so rectangles that touch still touch afterwards. The width can
// differ by a pixel from a scaled width: at 1.5 the edges 1 and 2 become 2 and 3, which is 1 wide,
// while a width of 1 scales to 2.
CRect CZUVIGlobalUtils::ScaleForDpi(const CRect& rect) const
{
    return CRect(ScaleForDpi(int(rect.left)), ScaleForDpi(int(rect.top)), ScaleForDpi(int(rect.right)),
                 ScaleForDpi(int(rect.bottom)));
}

// The floating-point overloads keep the fraction and leave rounding to the caller.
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
    // A reference to the shared slot, so whichever load below succeeds is stored for later calls.
    // The size is thereby fixed by the scale in force at the first successful load.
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
    // The system shapes show what bHorizontal means here: the splitter is dragged left and right,
    // not that its bar lies flat.
    if (cursor == nullptr)
        cursor = ::LoadCursorW(nullptr, bHorizontal ? IDC_SIZEWE : IDC_SIZENS);
    return cursor;
}

SIZE CZUVIGlobalUtils::ScaleToolBarImagesForDpi(CZUVIToolBarImages& images)
{
    // Only images still at scale 1.0 are resized, so repeated calls do not enlarge them again. The
    // size returned is the one in force after that.
    const double scale = GetDpiScale();
    if (images.GetScale() == 1.0 && scale != 1.0)
        images.SmoothResize(scale);
    return images.GetImageSize();
}

// --- icons -------------------------------------------------------------------------------------------

CSize CZUVIGlobalUtils::MeasureIcon(HICON hIcon)
{
    // GetIconInfo makes new bitmaps for the caller, so both are deleted here after the colour one
    // has been measured. A null or invalid icon gives 0 by 0.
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
    // Cleared before anything else, so an early return never asks the caller to destroy an icon
    // that belongs to the window or its class.
    bDestroy = FALSE;
    const HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    if (hWnd == nullptr)
        return nullptr;
    if (auto icon = reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, ICON_SMALL, 0)))
        return icon;
    if (auto big = reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, ICON_BIG, 0)))
    {
        // The image list serves as a resizer: it is created at the small icon size, and the icon
        // taken out again is a new one, independent of the list, which can then be destroyed.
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
    // Eight characters hold the dialog class name and its terminator. A longer class name is cut
    // to seven characters and so cannot match by accident.
    wchar_t className[8] = {};
    ::GetClassNameW(hWnd, className, 8);
    const bool isDialog = lstrcmpW(className, L"#32770") == 0;
    return bNoDefault || isDialog ? nullptr : ZUVIGlobalData.applicationIcon;
}

// Builds a new icon by way of a one-image strip: icon to 32-bit bitmap, bitmap into the strip,
// gray the strip, then a copy of its bitmap back into an icon. A null result means some step
// failed; otherwise the caller destroys the icon.
HICON CZUVIGlobalUtils::CreateGrayIcon(HICON hIcon)
{
    const CSize size = MeasureIcon(hIcon);
    HBITMAP image = IconToBitmap32(hIcon);
    if (image == nullptr)
        return nullptr;
    CZUVIToolBarImages strip;
    // The strip's cell must match the icon before the image is added, so that the icon makes up
    // one image.
    strip.SetImageSize(size);
    const int added = strip.AddImage(image, TRUE, FALSE, FALSE);
    ::DeleteObject(image);
    if (added < 0)
        return nullptr;
    strip.GrayImages(1.0);

    // Icons take straight alpha; the strip keeps it premultiplied.
    HBITMAP color = CZUVIToolBarImages::CopyBitmap(strip.GetImageWell());
    // Working on a copy leaves the strip's own bitmap premultiplied and gives this method a bitmap
    // it may delete.
    if (color == nullptr)
        return nullptr;
    CZUVIToolBarImages::UnpremultiplyBitmap(color);
    HBITMAP mask = ::CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, color};
    // CreateIconIndirect copies both bitmaps, so they are deleted right after it, also when it
    // fails.
    HICON gray = mask != nullptr ? ::CreateIconIndirect(&info) : nullptr;
    ::DeleteObject(color);
    if (mask != nullptr)
        ::DeleteObject(mask);
    return gray;
}

namespace
{
// Opaque alpha for GDI's output, which leaves it 0. On Windows 8 and later a printed top-level
// window leaves its invisible frame opaque black; that part becomes white.
void SnapshotMakeOpaque(DWORD* pixels, CSize size, const CRect& client, bool whitenFrame)
{
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
        {
            DWORD& pixel = pixels[size_t(y) * size_t(size.cx) + size_t(x)];
            // The raw value has to be tested before alpha is forced in: black drawn by GDI with
            // alpha 0 stays black, and only black that is already opaque and outside the client
            // area turns white.
            if (whitenFrame && pixel == 0xFF000000 && !client.PtInRect(CPoint(x, y)))
                pixel = 0xFFFFFFFF;
            else
                pixel |= 0xFF000000;
        }
}

// Goes through screen coordinates: with the window at (100, 100) and its client area at (108, 131)
// on the screen, the result starts at (8, 31), which matches pixel positions in the snapshot.
CRect SnapshotClientInWindow(HWND hWnd)
{
    CRect window;
    CRect client;
    ::GetWindowRect(hWnd, &window);
    ::GetClientRect(hWnd, &client);
    ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    client.OffsetRect(-window.left, -window.top);
    return client;
}
}  // namespace

// Draws the whole window, frame included, into a new 32-bit bitmap that the caller's CBitmap then
// owns. A null window means the main window. The old bitmap is dropped first, so after FALSE the
// CBitmap is empty.
BOOL CZUVIGlobalUtils::CreateWindowSnapshot(CBitmap& bitmap, CWnd* pWnd)
{
    bitmap.DeleteObject();
    if (pWnd == nullptr)
        pWnd = AfxGetMainWnd();
    const HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    if (hWnd == nullptr)
        return FALSE;
    CRect window;
    ::GetWindowRect(hWnd, &window);
    const CSize size = window.Size();
    void* bits = nullptr;
    // The negative height asks for rows from the top down, so that row 0 of the bits is the
    // window's top row, as the client rectangle used later assumes.
    HBITMAP dib = CZUVIDrawManager::CreateBitmap32(CSize(size.cx, -size.cy), &bits);
    HDC memory = ::CreateCompatibleDC(nullptr);
    if (dib == nullptr || bits == nullptr || memory == nullptr)
    {
        if (dib != nullptr)
            ::DeleteObject(dib);
        if (memory != nullptr)
            ::DeleteDC(memory);
        return FALSE;
    }
    const HGDIOBJ old = ::SelectObject(memory, dib);
    const RECT all{0, 0, size.cx, size.cy};
    ::FillRect(memory, &all, static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle()));

    const UINT printFlags = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN;
    bool printed = false;
    // A child is asked to print itself; PrintWindow is tried for a top-level window, with WM_PRINT
    // as the fallback. Which way it went matters below, since only PrintWindow output gets its
    // frame whitened.
    if (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)
        ::SendMessageW(hWnd, WM_PRINT, WPARAM(memory), printFlags);
    else if (ZUVIGlobalData.PrintWindow(hWnd, memory, PW_RENDERFULLCONTENT))
        printed = true;
    else
        ::SendMessageW(hWnd, WM_PRINT, WPARAM(memory), printFlags);
    ::GdiFlush();
    // GDI batches its drawing, so the bits may be touched directly only after the flush above.
    SnapshotMakeOpaque(static_cast<DWORD*>(bits), size, SnapshotClientInWindow(hWnd),
                       printed && ZUVIGlobalData.isWin8OrLater);

    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    // The bitmap was selected out of the memory DC first; while selected there it could not be
    // used in another DC.
    bitmap.Attach(dib);
    return TRUE;
}

// --- text --------------------------------------------------------------------------------------------

void CZUVIGlobalUtils::StripMnemonicMarks(CString& label, BOOL bSingleAmpersand)
{
    if (!stripMnemonics)
        return;
    // The pairs are parked under a placeholder so that removing single marks cannot eat them:
    // "Save && E&xit" ends as "Save & Exit", or as "Save && Exit" when bSingleAmpersand is FALSE.
    label.Replace(L"&&", ZUVIAcceleratorPlaceholder);
    label.Remove(L'&');
    label.Replace(ZUVIAcceleratorPlaceholder, bSingleAmpersand ? L"&" : L"&&");
}

CString CZUVIGlobalUtils::ColorToText(COLORREF color)
{
    const auto named = colorNames.find(color);
    CString name = named != colorNames.end() ? named->second : CString();
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
    {
        // The main window may rewrite the text, but works on a copy: unless it answers with a
        // nonzero value, its changes are dropped and the known name or the hex form is used, such
        // as Hex={FF,80,00} for RGB(255, 128, 0).
        CString answer = name;
        if (pMainWnd->SendMessage(RUVO_GETCOLORTOOLTIP, WPARAM(color), LPARAM(&answer)) != 0)
            return answer;
    }
    if (name.IsEmpty())
        name.Format(L"Hex={%02X,%02X,%02X}", GetRValue(color), GetGValue(color), GetBValue(color));
    return name;
}

// Draws the whole text normally, then paints the highlighted part over it. The result is the
// height from the first drawing, with or without a highlight. Only single-line text is
// highlighted, since the part's position is worked out from text widths on one line.
int CZUVIGlobalUtils::DrawTextWithHighlight(CDC* pDC, const CString& text, CRect rect, UINT nFormat, int nStart,
                                             int nLength, COLORREF clrHighlightBack, COLORREF clrHighlightText)
{
    const int height = pDC->DrawText(text, rect, nFormat);
    const int textLength = text.GetLength();
    if (!(nFormat & DT_SINGLELINE) || nStart < 0 || nLength <= 0 || clrHighlightBack == COLORREF(-1) ||
        textLength == 0)
        return height;
    // A start past the end falls back to the last character: for 5 characters, start 8 and length
    // 3 become start 4 and length 1.
    nStart = std::min(nStart, textLength - 1);
    nLength = std::min(nLength, textLength - nStart);

    const int textWidth = pDC->GetTextExtent(text).cx;
    int left = rect.left;
    // Repeats the alignment DrawText used for the whole text, so that the overlay lands exactly on
    // the characters beneath it.
    if (nFormat & DT_RIGHT)
        left = rect.right - textWidth;
    else if (nFormat & DT_CENTER)
        left = rect.left + (rect.Width() - textWidth) / 2;
    left += pDC->GetTextExtent(text.Left(nStart)).cx;
    const CString part = text.Mid(nStart, nLength);
    CRect highlight(left, rect.top, std::min<LONG>(rect.right, left + pDC->GetTextExtent(part).cx), rect.bottom);

    pDC->FillSolidRect(highlight, clrHighlightBack);
    // Both branches yield the colour in force before the overlay, so the restore below is right
    // even when no highlight text colour was given.
    const COLORREF oldColor =
        clrHighlightText != COLORREF(-1) ? pDC->SetTextColor(clrHighlightText) : pDC->GetTextColor();
    pDC->DrawText(part, highlight, nFormat);
    pDC->SetTextColor(oldColor);
    return height;
}

// Quotes an item only when it needs it: when it is empty, or contains the separator or the quote.
// Inner quotes are doubled, so a"b becomes "a""b". Quoting the empty item keeps it visible in the
// list instead of leaving nothing behind.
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
    // An empty item is returned here too, so a caller must tell the end of the list by nPosition
    // reaching the length, not by an empty result.
    if (nPosition >= length)
        return CString();
    // Without separators the whole rest is one item, and nPosition is left where it was.
    if (lpszSeparators == nullptr || *lpszSeparators == 0)
        return source.Mid(nPosition);
    // wcschr also finds the terminating zero, so a zero character in the source must be ruled out
    // first.
    auto isSeparator = [lpszSeparators](wchar_t c) { return c != 0 && wcschr(lpszSeparators, c) != nullptr; };

    if (source[nPosition] != quote)
    {
        int end = nPosition;
        while (end < length && !isSeparator(source[end]))
            ++end;
        const CString item = source.Mid(nPosition, end - nPosition);
        // Steps over the separator: in a,b the first item ends at 1 and the next call starts at 2.
        // The limit keeps the position from passing the end.
        nPosition = std::min(end + 1, length);
        return item;
    }
    CString item;
    int i = nPosition + 1;
    while (i < length)
    {
        if (source[i] == quote)
        {
            // A quote closes the item only at the end of the text or before a separator. In
            // "a""b",c the pair at 2 and 3 gives one quote, the quote at 5 closes, and the next
            // item starts at 7.
            if (i + 1 == length || isSeparator(source[i + 1]))
                break;
            // A doubled quote stands for one; a stray one stays with the character after it.
            if (source[i + 1] != quote)
                item += quote;
            item += source[i + 1];
            i += 2;
            continue;
        }
        item += source[i++];
    }
    nPosition = std::min(i + 2, length);  // past the closing quote and its separator
    return item;
}

// As in TextToDecimal, the value is written only after a successful conversion; null or empty text
// gives zero.
BOOL CZUVIGlobalUtils::TextToCurrency(CY& value, LPCTSTR lpszText)
{
    VARIANT result;
    if (!UtilsConvertText(lpszText, VT_CY, result))
        return FALSE;
    value = result.cyVal;
    return TRUE;
}

BOOL CZUVIGlobalUtils::TextToDecimal(DECIMAL& value, LPCTSTR lpszText)
{
    VARIANT result;
    if (!UtilsConvertText(lpszText, VT_DECIMAL, result))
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
    return UtilsVariantToText(variant, text);
}

BOOL CZUVIGlobalUtils::DecimalToText(const DECIMAL& value, CString& text)
{
    VARIANT variant;
    ::VariantInit(&variant);
    variant.decVal = value;
    // The type must be set after the value: a DECIMAL covers the whole variant, so copying it
    // overwrites the type field.
    variant.vt = VT_DECIMAL;
    return UtilsVariantToText(variant, text);
}

void CZUVIGlobalUtils::AppendAllFilesFilter(CString& filter)
{
    constexpr UINT allFilesStringId = 61442;
    CString name;
    if (!name.LoadString(allFilesStringId))
        name = L"All Files (*.*)";  // the framework text, when its resources are not linked in
    filter += name;
    // The dialog reads the filter as pairs of zero-terminated strings. The zeros are appended as
    // single characters, because a string literal would be taken only up to its first zero.
    filter += L'\0';
    filter += L"*.*";
    filter += L'\0';
}

// Appends one document template's name and patterns: the extensions .txt;.log become *.txt;*.log.
// A template that lacks a name or an extension adds nothing and does not count.
void CZUVIGlobalUtils::AppendFilterSuffix(CString& filter, OPENFILENAME& ofn, CDocTemplate* pTemplate,
                                          CString* pDefaultExt)
{
    CString extensions;
    CString name;
    if (pTemplate == nullptr || !pTemplate->GetDocString(extensions, CDocTemplate::filterExt) ||
        !pTemplate->GetDocString(name, CDocTemplate::filterName) || extensions.IsEmpty() || name.IsEmpty())
        return;
    filter += name;
    filter += L'\0';
    int position = 0;
    bool first = true;
    for (CString extension = extensions.Tokenize(L";", position); !extension.IsEmpty();
         extension = extensions.Tokenize(L";", position), first = false)
    {
        // Only a still empty default extension is filled, so the first template that supplies one
        // wins and its filter is preselected. nMaxCustFilter serves as the number of filters added
        // so far, and the filter index counts from 1, hence the + 1.
        if (first && pDefaultExt != nullptr && pDefaultExt->IsEmpty())
        {
            *pDefaultExt = extension.Left(1) == L"." ? extension.Mid(1) : extension;
            ofn.nFilterIndex = ofn.nMaxCustFilter + 1;
        }
        filter += L"*" + extension + L";";
    }
    // The semicolon after the last pattern is turned into the terminator that closes the pattern
    // string.
    filter.SetAt(filter.GetLength() - 1, L'\0');
    ++ofn.nMaxCustFilter;
}

// --- input -------------------------------------------------------------------------------------------

int CZUVIGlobalUtils::ClampWheelDelta(int nDelta, BOOL bInNotches)
{
    // Raises small movements to a full notch and leaves larger ones alone: 30 becomes 120, -30
    // becomes -120, and 0 counts as 120. In notches the division drops the remainder, so 250 gives
    // 2.
    const int clamped = nDelta < 0 ? std::min(nDelta, -WHEEL_DELTA) : std::max(nDelta, WHEEL_DELTA);
    return bInNotches ? clamped / WHEEL_DELTA : clamped;
}

float CZUVIGlobalUtils::ClampWheelDelta(float delta, BOOL bInNotches)
{
    const float clamped = delta < 0 ? std::min(delta, -float(WHEEL_DELTA)) : std::max(delta, float(WHEEL_DELTA));
    // Unlike the integer overload this keeps parts of a notch: 180 gives 1.5.
    return bInNotches ? clamped / WHEEL_DELTA : clamped;
}

void CZUVIGlobalUtils::NotifyReleasedCapture(CWnd* pControl)
{
    const HWND control = pControl != nullptr ? pControl->GetSafeHwnd() : nullptr;
    if (control == nullptr)
        return;
    // The header can live on the stack because SendMessage returns only after the parent has
    // handled it.
    NMHDR header{control, UINT_PTR(::GetDlgCtrlID(control)), UINT(NM_RELEASEDCAPTURE)};
    ::SendMessageW(::GetParent(control), WM_NOTIFY, header.idFrom, LPARAM(&header));
}

namespace
{
// Picks out the focus windows that should get the wheel wherever the cursor is: a combo box whose
// list is open, and a calendar that reports it was made by its own create call.
bool WheelGoesToFocus(HWND focus)
{
    if (focus == nullptr)
        return false;
    wchar_t className[16] = {};
    ::GetClassNameW(focus, className, 16);
    if ((lstrcmpiW(className, L"COMBOBOX") == 0 || lstrcmpiW(className, L"ComboBoxEx32") == 0) &&
        ::SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0) != 0)
        return true;
    const auto* pCalendar = DYNAMIC_DOWNCAST(CZUVICalendar, CWnd::FromHandlePermanent(focus));
    return pCalendar != nullptr && pCalendar->IsCreatedByOwnCreate();
}

bool UtilsKeyIsDown(int virtualKey)
{
    // The high bit tells whether the key is down now; the other bits must not be read as that.
    return (::GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}
}  // namespace

// TRUE means the wheel message has already been delivered to a window; FALSE leaves it to the
// caller. The focus exceptions come before the window under the cursor.
BOOL CZUVIGlobalUtils::RouteMouseWheel(WPARAM wParam, LPARAM lParam)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    const HWND underCursor = ::WindowFromPoint(cursor);
    if (underCursor == nullptr)
        return FALSE;
    const HWND focus = ::GetFocus();
    if (WheelGoesToFocus(focus))
    {
        ::SendMessageW(focus, WM_MOUSEWHEEL, wParam, lParam);
        return TRUE;
    }
    // The ribbon scrolls its tabs with the wheel itself.
    const CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(underCursor));
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBar)))
        return FALSE;
    ::SendMessageW(underCursor, WM_MOUSEWHEEL, wParam, lParam);
    return TRUE;
}

// TRUE tells the caller that the key is used up. Selecting, copying and moving come before the
// bEditable test, so they also work in read-only text. bChanged becomes TRUE once a paste, cut,
// delete or undo has been sent, whether or not the control then altered its text.
BOOL CZUVIGlobalUtils::HandleEditShortcutKey(CWnd* pEdit, UINT nVirtKey, BOOL bEditable, BOOL& bChanged)
{
    bChanged = FALSE;
    if (pEdit == nullptr || pEdit->GetSafeHwnd() == nullptr)
        return FALSE;
    const bool ctrl = UtilsKeyIsDown(VK_CONTROL) && !UtilsKeyIsDown(VK_RMENU);  // AltGr reports Ctrl too
    const bool shift = UtilsKeyIsDown(VK_SHIFT);
    auto* pRichEdit = DYNAMIC_DOWNCAST(CRichEditCtrl, pEdit);
    const LRESULT dialogCode = pEdit->SendMessage(WM_GETDLGCODE);

    if (ctrl && nVirtKey == 'A')
    {
        if (pRichEdit != nullptr)
            pRichEdit->SetSel(0, -1);
        else if (dialogCode & DLGC_HASSETSEL)
            pEdit->SendMessage(EM_SETSEL, 0, -1);
        return TRUE;
    }
    if (ctrl && (nVirtKey == 'C' || nVirtKey == VK_INSERT))
    {
        pEdit->SendMessage(WM_COPY);
        return TRUE;
    }
    const bool multiLine = (pEdit->GetStyle() & ES_MULTILINE) != 0;
    const bool navigation = nVirtKey == VK_LEFT || nVirtKey == VK_RIGHT || nVirtKey == VK_HOME || nVirtKey == VK_END ||
                            (multiLine && (nVirtKey == VK_UP || nVirtKey == VK_DOWN));
    // Plain arrow, Home and End keys are passed on only if the control asks for arrows; with Ctrl
    // or Shift they go to it regardless.
    if (navigation && (ctrl || shift || (dialogCode & DLGC_WANTARROWS)))
    {
        pEdit->SendMessage(WM_KEYDOWN, nVirtKey);
        return TRUE;
    }
    // In read-only text the remaining keys count as handled while Ctrl or Shift is down, without
    // anything being sent; plain keys go back to the caller.
    if (!bEditable)
        return ctrl || shift;

    UINT message = 0;
    WPARAM wParam = 0;
    if ((ctrl && nVirtKey == 'V') || (shift && nVirtKey == VK_INSERT))
        message = WM_PASTE;
    else if ((ctrl && nVirtKey == 'X') || (shift && nVirtKey == VK_DELETE))
        message = WM_CUT;
    else if (nVirtKey == VK_DELETE)
    {
        message = WM_KEYDOWN;
        wParam = VK_DELETE;
    }
    else if (ctrl && nVirtKey == 'Z')
        message = pRichEdit != nullptr ? EM_UNDO : WM_UNDO;
    else if (ctrl && nVirtKey == 'Y' && pRichEdit != nullptr)
    {
        pEdit->SendMessage(EM_REDO);
        return TRUE;
    }
    if (message == 0)
        return FALSE;
    pEdit->SendMessage(message, wParam);
    bChanged = TRUE;
    return TRUE;
}

namespace
{
struct UtilsComRelease
{
    // A unique_ptr skips its deleter for null, so no null test is needed here.
    void operator()(IUnknown* pUnknown) const { pUnknown->Release(); }
};
template <class Interface>
using UtilsComOwner = std::unique_ptr<Interface, UtilsComRelease>;

// A failed creation leaves the pointer null, so callers test the owner instead of a result code.
// COM has to be initialized on the calling thread.
template <class Interface>
UtilsComOwner<Interface> UtilsCreateShellObject(REFCLSID clsid, REFIID iid)
{
    Interface* pObject = nullptr;
    ::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, reinterpret_cast<void**>(&pObject));
    return UtilsComOwner<Interface>(pObject);
}

// The shell's auto-complete object over its file-system list, rooted at the folder.
bool AttachShellAutoComplete(HWND edit, bool foldersOnly, LPCWSTR folder)
{
    auto autoComplete = UtilsCreateShellObject<IAutoComplete2>(CLSID_AutoComplete, IID_IAutoComplete2);
    auto list = UtilsCreateShellObject<IACList2>(CLSID_ACListISF, IID_IACList2);
    if (!autoComplete || !list)
        return false;
    if (FAILED(list->SetOptions(ACLO_CURRENTDIR | (foldersOnly ? ACLO_FILESYSDIRS : 0))))
        return false;
    ICurrentWorkingDirectory* pDirectory = nullptr;
    // QueryInterface hands out a reference of its own, which the owner below takes over and
    // releases on every path.
    if (FAILED(list->QueryInterface(IID_ICurrentWorkingDirectory, reinterpret_cast<void**>(&pDirectory))))
        return false;
    const UtilsComOwner<ICurrentWorkingDirectory> directory(pDirectory);
    // The && chain fixes the order: the list gets its folder before it is attached to the edit,
    // and options are set only on an attached object. The first failure ends the chain and gives
    // false.
    return SUCCEEDED(directory->SetDirectory(folder)) &&
           SUCCEEDED(autoComplete->Init(edit, list.get(), nullptr, nullptr)) &&
           SUCCEEDED(autoComplete->SetOptions(ACO_AUTOSUGGEST | ACO_USETAB));
}

bool CallShAutoComplete(HWND edit, bool foldersOnly)
{
    HMODULE shlwapi = ::LoadLibraryW(L"shlwapi.dll");
    if (shlwapi == nullptr)
        return false;
    using AutoCompleteProc = HRESULT(WINAPI*)(HWND, DWORD);
    // The function is looked up at run time, so a system without it gives false instead of failing
    // to start the program. The library is freed only after the call.
    const auto proc = reinterpret_cast<AutoCompleteProc>(::GetProcAddress(shlwapi, "SHAutoComplete"));
    const DWORD flags =
        SHACF_AUTOSUGGEST_FORCE_ON | SHACF_USETAB | (foldersOnly ? SHACF_FILESYS_DIRS : SHACF_FILESYS_ONLY);
    const bool done = proc != nullptr && SUCCEEDED(proc(edit, flags));
    ::FreeLibrary(shlwapi);
    return done;
}
}  // namespace

BOOL CZUVIGlobalUtils::SetupEditAutoComplete(CWnd* pEdit, BOOL bFoldersOnly, LPCTSTR lpszCurrentFolder)
{
    const HWND edit = pEdit != nullptr ? pEdit->GetSafeHwnd() : nullptr;
    if (edit == nullptr || ZUVIGlobalData.isWin9x || ZUVIGlobalData.isWinNT4)
        return FALSE;
    // The shell object is tried only when there is a folder to root it at; if any step of it
    // fails, the simpler call below still gives completion, without that folder.
    if (lpszCurrentFolder != nullptr && *lpszCurrentFolder != 0 &&
        AttachShellAutoComplete(edit, bFoldersOnly, lpszCurrentFolder))
        return TRUE;
    return CallShAutoComplete(edit, bFoldersOnly);
}

// Replaces a handle that is not a live font by the font of a parent dialog or property sheet,
// looking one or two levels up. The font still belongs to that dialog, so the caller must not
// delete it. A valid handle is left alone and gives FALSE.
BOOL CZUVIGlobalUtils::TakeParentDialogFont(CWnd* pWnd, HFONT& hFont, BOOL bTwoLevels)
{
    if (!ZUVIGlobalData.useDialogFont || ::GetObjectType(hFont) == OBJ_FONT || pWnd == nullptr)
        return FALSE;
    const HFONT original = hFont;
    // Cleared before the search, so a stale handle does not survive when no dialog is found. That
    // counts as a change and returns TRUE, whereas a handle that was null and stays null returns
    // FALSE.
    hFont = nullptr;
    HWND parent = ::GetParent(pWnd->GetSafeHwnd());
    for (int level = 0; level < (bTwoLevels ? 2 : 1) && parent != nullptr; ++level, parent = ::GetParent(parent))
    {
        const CWnd* pParent = CWnd::FromHandlePermanent(parent);
        if (pParent != nullptr &&
            (pParent->IsKindOf(RUNTIME_CLASS(CZUVIDialog)) || pParent->IsKindOf(RUNTIME_CLASS(CZUVIPropertySheet))))
        {
            hFont = reinterpret_cast<HFONT>(::SendMessageW(parent, WM_GETFONT, 0, 0));
            break;
        }
    }
    return hFont != original;
}

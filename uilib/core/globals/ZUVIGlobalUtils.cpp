/*
 * Window geometry, DPI scaling, icon conversion and window snapshots, worked out from system
 * metrics and the shared ZUVIGlobalData. The geometry helpers write their answer into a rectangle
 * passed by reference. The ScaleForDpi overloads take their factor from GetDpiScale, so turning
 * scaling off in the global data makes them hand back their input. The icon makers start from
 * MeasureIcon and report failure as a null handle. A snapshot runs from CaptureWindow through
 * CreateWindowSnapshot and SnapshotPrint to SnapshotMakeOpaque, which all work on the same DIB, by
 * handle or by its pixel pointer.
 */
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcWnd.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/images/ZUVIBitmapPixels.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "resources/uilib/uilib_res.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>

namespace
{
// The floor of 2 pixels also covers a metric that comes back as 0, so a jitter of one or two
// pixels does not count as a drag.
int UtilsDragExtent(int metric)
{
    return std::max(::GetSystemMetrics(metric), 2);
}
}  // namespace

// --- geometry ----------------------------------------------------------------------------------------

void CZUVIGlobalUtils::AdjustRectToWorkArea(CRect& rect, const CRect* pMargins)
{
    // Null margins count as zeros; a rectangle lying wholly outside is then brought just up to the
    // work area's edge.
    const CRect margins = pMargins != nullptr ? *pMargins : CRect();
    CPoint reference = rect.TopLeft();
    // The cursor only chooses the monitor here; the rectangle itself is not moved to it. If the
    // position can't be read, the top left corner still decides.
    if (placeAtCursor)
        ::GetCursorPos(&reference);
    CRect work;
    MONITORINFO info{sizeof info};
    // Without monitor information the work area of the primary monitor stands in.
    if (::GetMonitorInfoW(::MonitorFromPoint(reference, MONITOR_DEFAULTTONEAREST), &info))
        work = info.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);

    // With a work area starting at 0 and a left margin of 20, a right edge at -30 is shifted by 50
    // to 20, which leaves 20 pixels in view.
    if (rect.right <= work.left + margins.left)
        rect.OffsetRect(work.left + margins.left - rect.right, 0);
    if (rect.left >= work.right - margins.right)
        rect.OffsetRect(work.right - margins.right - rect.left, 0);
    // The bottom limit is tested against the top edge, so a tall rectangle may still hang out
    // below as long as its top margin's part stays reachable.
    if (rect.top >= work.bottom - margins.bottom)
        rect.OffsetRect(0, work.bottom - margins.bottom - rect.top);
    if (rect.bottom < work.top + margins.top)
        rect.OffsetRect(0, work.top + margins.top - rect.bottom);
}

// Mode 6 centres on either axis, 2 aligns to the right and 8 to the bottom; other values keep the
// left or top edge of the bounds. The size is kept exactly, so one larger than the bounds sticks
// out of them.
void CZUVIGlobalUtils::AlignSizeInRect(CRect& rect, const CRect& bounds, CSize size, int nHorzMode, int nVertMode)
{
    rect = bounds;
    // The half size is rounded up for odd sizes: a width of 31 in bounds from 0 to 100 gives 50 -
    // 16 = 34, so the result spans 34 to 65.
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

// The edges change places without being normalized: (1, 2, 10, 20) turned by 90 becomes (20, 1, 2,
// 10), whose width is negative. Angles other than 90, 180, 270 and -90 leave the rectangle as it
// was.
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
    // Emptying the result first means that rect and bounds must not be the same object. The test
    // that follows also keeps the range positive for the divisions further down.
    rect.SetRectEmpty();
    if (nMax <= nMin || bounds.Width() <= 0 || bounds.Height() <= 0)
        return;
    rect = bounds;
    const int range = nMax - nMin;
    if (!bMarquee)
    {
        // Multiplying before dividing keeps the precision of the integer arithmetic: position 50
        // in 0 to 200 over a width of 400 gives 50 * 400 / 200 = 100 pixels.
        const int length = (nPos - nMin) * (bVertical ? bounds.Height() : bounds.Width()) / range;
        // A vertical bar grows upwards from the bottom edge, a horizontal one from the left. A
        // position beyond the maximum is cut off at the bounds.
        if (bVertical)
            rect.top = std::max<LONG>(bounds.top, bounds.bottom - length);
        else
            rect.right = std::min<LONG>(bounds.right, bounds.left + length);
        return;
    }
    // The marquee runs on the position itself, not on its distance from the minimum.
    if (bVertical)
    {
        // The moving block is a third of the height, but no longer than three times the bar's
        // width, so it stays short in a thin, tall bar.
        const int chunk = std::min<LONG>(bounds.Height() / 3, bounds.Width() * 3);
        CRect inflated = bounds;
        // Adding one block length at both ends lets the block slide in and out gradually instead
        // of appearing at full size.
        inflated.InflateRect(0, chunk);
        // For bounds from 0 to 300 with width 10 the block is 30 and the track 360 long; position
        // 50 of a range of 100 puts the bottom at 330 - 180 = 150 and the top at 120.
        const int bottom = inflated.bottom - inflated.Height() * nPos / range;
        rect.top = std::max<LONG>(bounds.top, bottom - chunk);
        rect.bottom = std::min<LONG>(bounds.bottom, bottom);
    }
    else
    {
        // Horizontally the block is a sixth of the width, again limited to three times the bar's
        // thickness: 300 by 10 gives min(50, 30) = 30.
        const int chunk = std::min<LONG>(bounds.Width() / 6, bounds.Height() * 3);
        CRect inflated = bounds;
        inflated.InflateRect(chunk, 0);
        const int left = inflated.left + inflated.Width() * nPos / range;
        // Cutting both ends to the bounds shows a partial block near the edges. In the 300 by 10
        // bar, position 0 puts the block at -30 to 0, so nothing is visible yet.
        rect.left = std::max<LONG>(bounds.left, left);
        rect.right = std::min<LONG>(bounds.right, left + chunk);
    }
}

BOOL CZUVIGlobalUtils::IsBeyondDragThreshold(CPoint first, CPoint second)
{
    // Either axis is enough, and the distance must exceed the extent: with a metric of 4, a move
    // of 4 pixels is no drag and one of 5 is.
    return std::abs(second.x - first.x) > UtilsDragExtent(SM_CXDRAG) ||
           std::abs(second.y - first.y) > UtilsDragExtent(SM_CYDRAG);
}

CSize CZUVIGlobalUtils::CalcFrameBorderSize(DWORD dwStyle)
{
    if (dwStyle & WS_THICKFRAME)
    {
        // A resizable child or a minimized window gets the thinner dialog frame. The CWnd overload
        // clears WS_CHILD for MDI children so that they do not end up here.
        if (dwStyle & (WS_CHILD | WS_MINIMIZE))
            return CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
        CSize size(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
        // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, and either of them passes as
        // a caption in this test.
        if (!(dwStyle & WS_CAPTION))
            size -= CSize(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
        // The padding metric exists only as a horizontal value and serves both axes. With a frame
        // of 4, a border of 1 and a padding of 4, a captioned window gets 8 and one without a
        // caption 4 - 1 + 4 = 7.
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
    // The changes below are made to this copy of the style; the window keeps its own.
    DWORD style = pWnd->GetStyle();
    // Theming may have taken the caption style away; the frame still is a captioned one.
    const auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pWnd);
    const auto* pSheet = DYNAMIC_DOWNCAST(CZUVIPropertySheet, pWnd);
    if ((pDialog != nullptr && pDialog->HadCaption()) || (pSheet != nullptr && pSheet->HadCaption()))
        style |= WS_CAPTION;
    // Without this a resizable MDI child would be measured with the dialog frame, as an ordinary
    // child is.
    if (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd)))
        style &= ~WS_CHILD;
    return CalcFrameBorderSize(style);
}

CSize CZUVIGlobalUtils::MeasureCaptionButton(CWnd* pFrame, UINT nSysCommand)
{
    NONCLIENTMETRICSW metrics{};
    ZUVIGlobalData.QueryNonClientMetrics(metrics);
    // The caption metrics are the answer for a missing window, an older system or a button that
    // the title bar does not report.
    CSize size(metrics.iCaptionWidth, metrics.iCaptionHeight);
    const HWND hWnd = pFrame != nullptr ? pFrame->GetSafeHwnd() : nullptr;
    if (!ZUVIGlobalData.isVistaOrLater || hWnd == nullptr)
        return size;
    TITLEBARINFOEX info{};
    info.cbSize = sizeof info;
    ::SendMessageW(hWnd, WM_GETTITLEBARINFOEX, 0, LPARAM(&info));
    // The title bar information keeps its rectangles in a fixed order: 2 is minimize, 3 maximize
    // and 5 close.
    const int entry = nSysCommand == SC_MINIMIZE ? 2 : nSysCommand == SC_MAXIMIZE ? 3 : 5;
    const CRect button(info.rgrect[entry]);
    // The structure starts out zeroed, so an unanswered message leaves an empty rectangle and the
    // metrics stay in force.
    if (!button.IsRectEmpty())
        size = button.Size();
    return size;
}

void CZUVIGlobalUtils::SetWindowDropShadow(CWnd* pFrame, BOOL bOn)
{
    const HWND hWnd = pFrame != nullptr ? pFrame->GetSafeHwnd() : nullptr;
    if (!ZUVIGlobalData.isVistaOrLater || !::IsWindow(hWnd))
        return;
    // The shadow is a class style, so the change reaches other windows of the same window class
    // too.
    const ULONG_PTR classStyle = ::GetClassLongPtrW(hWnd, GCL_STYLE);
    // Leaving early when nothing changes spares the window the hide and show below, which would
    // flicker.
    if (((classStyle & CS_DROPSHADOW) != 0) == (bOn != FALSE))
        return;
    ::SetClassLongPtrW(hWnd, GCL_STYLE, bOn ? classStyle | CS_DROPSHADOW : classStyle & ~ULONG_PTR(CS_DROPSHADOW));
    // A hidden window needs no more, because it picks the shadow up when it is next shown.
    if (!::IsWindowVisible(hWnd))
        return;
    // The system applies the class shadow only when the window is shown again.
    const int show = ::IsZoomed(hWnd) ? SW_MAXIMIZE : ::IsIconic(hWnd) ? SW_SHOWMINIMIZED : SW_SHOW;
    ::ShowWindow(hWnd, SW_HIDE);
    ::ShowWindow(hWnd, show);
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Hiding the active window can bring another one forward, so the main window is put back on
    // top.
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && pMainWnd->GetSafeHwnd() == hWnd)
        ::BringWindowToTop(hWnd);
}

BOOL CZUVIGlobalUtils::IsInActivePopupMenu(CWnd* pWnd)
{
    const CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr || pWnd == nullptr)
        return FALSE;
    // GetParent returns the owner for a popup window, so the walk also passes from an owned popup
    // on to the window that owns it.
    for (HWND ancestor = ::GetParent(pWnd->GetSafeHwnd()); ancestor != nullptr; ancestor = ::GetParent(ancestor))
        if (ancestor == pMenu->GetSafeHwnd())
            return TRUE;
    return FALSE;
}

// --- DPI scaling -------------------------------------------------------------------------------------

double CZUVIGlobalUtils::GetDpiScale() const
{
    // Both the flag and the factor are read on each call, so a change of either takes effect at
    // once.
    return ZUVIGlobalData.dpiScalingEnabled ? ZUVIGlobalData.dpiScale : 1.0;
}

int CZUVIGlobalUtils::ScaleForDpi(int value) const
{
    const double scale = GetDpiScale();
    // Adding 0.5 before the cut rounds positive values to the nearest: at 1.5, 5 becomes 8. The
    // cut goes towards zero, so -5 becomes -7.
    return scale == 1.0 ? value : int(value * scale + 0.5);
}

CSize CZUVIGlobalUtils::ScaleForDpi(CSize size) const
{
    return CSize(ScaleForDpi(int(size.cx)), ScaleForDpi(int(size.cy)));
}

CRect CZUVIGlobalUtils::ScaleForDpi(const CRect& rect) const
{
    // The edges are rounded separately, so the width can differ from a scaled width: at 1.5, edges
    // 1 and 4 become 2 and 6, a width of 4, while a width of 3 scales to 5.
    return CRect(ScaleForDpi(int(rect.left)), ScaleForDpi(int(rect.top)), ScaleForDpi(int(rect.right)),
                 ScaleForDpi(int(rect.bottom)));
}

float CZUVIGlobalUtils::ScaleForDpi(float value) const
{
    const double scale = GetDpiScale();
    // Floating-point values stay unrounded, unlike the integer overloads.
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
    // A reference to the cache slot, so the assignments below fill the cache. Callers share the
    // handle and must not destroy it.
    HCURSOR& cursor = ZUVIGlobalData.splitterCursors[bHorizontal ? 0 : 1];
    if (cursor != nullptr)
        return cursor;
    // The size is fixed by the DPI scale at the first load; a later change of scale does not
    // reload the cursor.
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

SIZE CZUVIGlobalUtils::ScaleToolBarImagesForDpi(CZUVIToolBarImages& images)
{
    const double scale = GetDpiScale();
    // A strip whose own scale is no longer 1 is left alone, so repeated calls do not enlarge it
    // again and again.
    if (images.GetScale() == 1.0 && scale != 1.0)
        images.SmoothResize(scale);
    return images.GetImageSize();
}

// --- icons -------------------------------------------------------------------------------------------

CSize CZUVIGlobalUtils::MeasureIcon(HICON hIcon)
{
    ICONINFO info{};
    if (hIcon == nullptr || !::GetIconInfo(hIcon, &info))
        return CSize(0, 0);
    // GetIconInfo hands out copies of both bitmaps, which have to be deleted here. An icon without
    // a colour bitmap leaves this structure zeroed and measures 0 x 0.
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return CSize(bitmap.bmWidth, bitmap.bmHeight);
}

HICON CZUVIGlobalUtils::GetWindowIconHandle(CWnd* pWnd, BOOL& bDestroy, BOOL bNoDefault)
{
    // This stays FALSE for icons that belong to the window, its class or the application; the
    // caller must not destroy those.
    bDestroy = FALSE;
    const HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    if (hWnd == nullptr)
        return nullptr;
    if (auto icon = reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, ICON_SMALL, 0)))
        return icon;
    if (auto big = reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, ICON_BIG, 0)))
    {
        const int* size = ZUVIGlobalData.smallIconSize;
        // Adding the big icon to a list of small images draws it at the small size, and
        // ImageList_GetIcon then makes a new icon from that, which is why the caller owns it.
        HIMAGELIST images = ImageList_Create(size[0], size[1], ILC_COLOR32 | ILC_MASK, 1, 0);
        ImageList_AddIcon(images, big);
        HICON small = ImageList_GetIcon(images, 0, ILD_NORMAL);
        ImageList_Destroy(images);
        // When the shrinking fails, null is returned without a look at the class icons.
        bDestroy = small != nullptr;
        return small;
    }
    for (int index : {GCLP_HICONSM, GCLP_HICON})
        if (auto icon = reinterpret_cast<HICON>(::GetClassLongPtrW(hWnd, index)))
            return icon;
    // Seven characters and the terminator are enough: a longer name is cut to seven and so cannot
    // equal the six-character dialog class name.
    wchar_t className[8] = {};
    ::GetClassNameW(hWnd, className, 8);
    const bool isDialog = lstrcmpW(className, L"#32770") == 0;
    return bNoDefault || isDialog ? nullptr : ZUVIGlobalData.applicationIcon;
}

HICON CZUVIGlobalUtils::CreateAlphaIcon(HICON hIcon)
{
    const CSize size = MeasureIcon(hIcon);
    // An icon that can't be measured, null included, ends here before an image list of no size is
    // asked for.
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    const HIMAGELIST hImages = ::ImageList_Create(size.cx, size.cy, ILC_COLOR32 | ILC_MASK, 1, 0);
    if (hImages == nullptr)
        return nullptr;
    // ImageList_GetIcon creates an icon of its own, so it outlives the list destroyed next.
    HICON hAlpha = ::ImageList_AddIcon(hImages, hIcon) >= 0 ? ::ImageList_GetIcon(hImages, 0, ILD_NORMAL) : nullptr;
    ::ImageList_Destroy(hImages);
    return hAlpha;
}

HICON CZUVIGlobalUtils::CreateGrayIcon(HICON hIcon)
{
    const CSize size = MeasureIcon(hIcon);
    HBITMAP image = IconToBitmap32(hIcon);
    if (image == nullptr)
        return nullptr;
    CZUVIToolBarImages strip;
    strip.SetImageSize(size);
    const int added = strip.AddImage(image, TRUE, FALSE, FALSE);
    ::DeleteObject(image);
    if (added < 0)
        return nullptr;
    strip.GrayImages(1.0);

    // Icons take straight alpha; the strip keeps it premultiplied.
    HBITMAP color = CZUVIToolBarImages::CopyBitmap(strip.GetImageWell());
    if (color == nullptr)
        return nullptr;
    // The conversion changes the pixels in place, so it is applied to the copy and not to the
    // strip's own bitmap.
    CZUVIToolBarImages::UnpremultiplyBitmap(color);
    HBITMAP mask = ::CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, color};
    // CreateIconIndirect copies both bitmaps, so they are deleted below whether or not the icon
    // was made.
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
            // Rows of 32-bit pixels have no padding, so the width alone is the step from one row
            // to the next.
            DWORD& pixel = pixels[size_t(y) * size_t(size.cx) + size_t(x)];
            // Only black that is already opaque and lies outside the client area turns white.
            // Black with alpha 0, as GDI draws it, becomes opaque black.
            if (whitenFrame && pixel == 0xFF000000 && !client.PtInRect(CPoint(x, y)))
                pixel = 0xFFFFFFFF;
            else
                pixel |= 0xFF000000;
        }
}

CRect SnapshotClientInWindow(HWND hWnd)
{
    CRect window;
    CRect client;
    ::GetWindowRect(hWnd, &window);
    ::GetClientRect(hWnd, &client);
    ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // From screen to bitmap coordinates: a window at (100, 100) whose client area starts at (108,
    // 131) gives a client origin of (8, 31).
    client.OffsetRect(-window.left, -window.top);
    return client;
}

// The window, printed with its children into the 32-bit top-down DIB over the window colour.
bool SnapshotPrint(HWND hWnd, HBITMAP dib, DWORD* bits, CSize size)
{
    CZUVIBitmapDC memory(dib);
    if (!memory.IsValid())
        return false;
    const RECT all{0, 0, size.cx, size.cy};
    ::FillRect(memory.Dc(), &all, static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle()));

    const UINT printFlags = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN;
    // Set only when PrintWindow made the image, since the whitening of the frame is meant for its
    // output alone.
    bool printed = false;
    // A child is asked to draw itself with WM_PRINT; a top-level window goes through PrintWindow
    // first and falls back to the message.
    if (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)
        ::SendMessageW(hWnd, WM_PRINT, WPARAM(memory.Dc()), printFlags);
    else if (ZUVIGlobalData.PrintWindow(hWnd, memory.Dc(), PW_RENDERFULLCONTENT))
        printed = true;
    else
        ::SendMessageW(hWnd, WM_PRINT, WPARAM(memory.Dc()), printFlags);
    ::GdiFlush();
    // From here the pixels are changed directly in memory, so GDI's queued drawing has to be
    // flushed before.
    SnapshotMakeOpaque(bits, size, SnapshotClientInWindow(hWnd), printed && ZUVIGlobalData.isWin8OrLater);
    return true;
}
}  // namespace

BOOL CZUVIGlobalUtils::CreateWindowSnapshot(CBitmap& bitmap, CWnd* pWnd)
{
    // Releasing the old bitmap first leaves the object empty for Attach, and empty too when the
    // function fails.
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
    // The negative height asks for a top-down DIB, so the first row in memory is the window's top
    // row, as SnapshotMakeOpaque expects.
    HBITMAP dib = CZUVIDrawManager::CreateBitmap32(CSize(size.cx, -size.cy), &bits);
    if (dib == nullptr || bits == nullptr || !SnapshotPrint(hWnd, dib, static_cast<DWORD*>(bits), size))
    {
        if (dib != nullptr)
            ::DeleteObject(dib);
        return FALSE;
    }
    // Ownership of the DIB passes to the bitmap object here; until then the failure branch has to
    // delete it.
    bitmap.Attach(dib);
    return TRUE;
}

BOOL CZUVIGlobalUtils::CaptureWindow(CBitmap& bmp, CWnd* pWnd)
{
    // Tested here because CreateWindowSnapshot would take a null window to mean the main window.
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
    {
        bmp.DeleteObject();
        return FALSE;
    }
    return CreateWindowSnapshot(bmp, pWnd);
}

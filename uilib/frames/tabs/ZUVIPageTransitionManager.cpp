/*
 * Runs an animated change between pages by drawing stored images of them instead of the windows
 * themselves. StartTransition checks the request, measures the area, captures the pages and starts
 * the animation; each value the animation base then reports is kept in m_nValue and the owner's
 * area is repainted at once, so that its paint code comes back through DrawTransition. The drawing
 * methods read m_nValue against m_nRange, whose unit depends on the effect. A non-empty
 * m_rectPageTransition is the mark of a running transition, so it is set before the capture and
 * emptied by ClearTransition on every way out.
 */
#include "uilib/frames/tabs/ZUVIPageTransitionManager.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Time a transition may take beyond its duration before it is ended regardless.
constexpr DWORD kDeadlineSlackMilliseconds = 1000;
// Stretch alignment of a snapshot drawn into a rectangle.
constexpr int kStretch = 3;

BOOL IsLayoutRTL(HWND hwnd)
{
    return (::GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}
}  // namespace

CZUVIPageTransitionManager::~CZUVIPageTransitionManager()
{
    // Virtual calls from a destructor stay in this class, so a derived class's
    // OnPageTransitionFinished is not reached from here. A derived class that needs the call has
    // to stop the transition in its own destructor.
    StopTransition(TRUE);
    m_ImagesSnapshot.Clear();
}

BOOL CZUVIPageTransitionManager::StartPageTransition(HWND hwndOwner, HWND hwndPageFrom, HWND hwndPageTo, BOOL bBackward,
                                                     CSize szOffset, CSize szPage)
{
    // The list is kept in strip order, not in order of time: going backward the target page stands
    // first and the source page last, and the animation runs from the end of the strip to its
    // start.
    std::vector<HWND> pages{hwndPageFrom, hwndPageTo};
    if (bBackward)
        std::swap(pages[0], pages[1]);
    return StartTransition(hwndOwner, pages, bBackward, szOffset, szPage);
}

BOOL CZUVIPageTransitionManager::StartTransition(HWND hwndOwner, const std::vector<HWND>& pages, BOOL bBackward,
                                                 CSize szOffset, CSize szPage)
{
    StopTransition(FALSE);
    if (!::IsWindow(hwndOwner) || m_nPageTransitionTime <= 0 || m_nPageTransitionEffect == EffectNone ||
        !IsPageListAccepted(pages.size()))
    {
        // The flag counts for one transition: a refused start drops it here, a finished one in
        // OnAnimationFinished, so the owner sets it again before each start.
        m_bKeepSourceImage = FALSE;
        return FALSE;
    }
    const CRect rectArea = GetPageArea(hwndOwner, pages.front(), szPage);
    if (IsLayoutRTL(hwndOwner))
        szOffset.cx = 0;
    // The offset is cut from the right and bottom, since images are placed from the area's top
    // left corner. An area of 400 x 300 with an offset of (0, 20) gives snapshots of 400 x 280.
    const CSize szSnapshot(rectArea.Width() - szOffset.cx, rectArea.Height() - szOffset.cy);
    if (rectArea.IsRectEmpty() || szSnapshot.cx <= 0 || szSnapshot.cy <= 0)
    {
        m_bKeepSourceImage = FALSE;
        return FALSE;
    }
    m_hwndOwner = hwndOwner;
    // From here on IsTransitionRunning is TRUE, so a later failure has to go through
    // StopTransition. Paint calls during the capture draw nothing, because m_nRange is still 0.
    m_rectPageTransition = rectArea;
    m_dwStart = ::GetTickCount();
    m_nSourceImage = bBackward ? 1 : 0;
    m_nTargetImage = bBackward ? 0 : 1;

    SuspendRedraw(TRUE);
    const BOOL bCaptured = CaptureSnapshots(pages, szSnapshot, bBackward);
    if (bCaptured)
        ::ShowWindow(pages.front(), SW_HIDE);
    // Must come before StopTransition, which sets m_hwndOwner to null: the owner's redraw could
    // then no longer be switched on again.
    SuspendRedraw(FALSE);
    if (!bCaptured)
    {
        StopTransition(FALSE);
        return FALSE;
    }
    return StartEffectAnimation(bBackward);
}

// Also ensures that the list is not empty, which the later pages.front() calls depend on. A kept
// source needs exactly one page and m_bSingleImage, otherwise there must be two or more.
BOOL CZUVIPageTransitionManager::IsPageListAccepted(size_t nPages)
{
    if (m_bKeepSourceImage)
        return nPages == 1 && m_bSingleImage;
    return nPages >= 2;
}

CRect CZUVIPageTransitionManager::GetPageArea(HWND hwndOwner, HWND hwndFirstPage, CSize szPage) const
{
    CRect rect;
    ::GetWindowRect(hwndFirstPage, rect);
    if (szPage.cx != 0)
        rect.right = rect.left + szPage.cx;
    if (szPage.cy != 0)
        rect.bottom = rect.top + szPage.cy;
    ::MapWindowPoints(nullptr, hwndOwner, reinterpret_cast<POINT*>(&rect), 2);
    // Mapping into a right-to-left owner mirrors the x axis. The empty test and the widths taken
    // from this rectangle need left to be no greater than right.
    rect.NormalizeRect();
    return rect;
}

// The main window is locked as a whole; other owners only stop drawing themselves.
void CZUVIPageTransitionManager::SuspendRedraw(BOOL bSuspend) const
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() == m_hwndOwner)
        ::LockWindowUpdate(bSuspend ? m_hwndOwner : nullptr);
    else
        ::SendMessage(m_hwndOwner, WM_SETREDRAW, !bSuspend, 0);
}

BOOL CZUVIPageTransitionManager::CaptureSnapshots(const std::vector<HWND>& pages, CSize szSnapshot, BOOL bBackward)
{
    m_ImagesSnapshot.Clear();
    m_ImagesSnapshot.SetImageSize(szSnapshot);
    HBITMAP hbmp = CZUVIDrawManager::CreateBitmap32(szSnapshot, nullptr);
    if (hbmp == nullptr)
        return FALSE;
    // An image without a page takes index 0, so that the single page gets index 1 and the slide
    // range becomes one full page. DrawSlides leaves this image out. The slide-in effect has one
    // image at index 0 and needs no such placeholder.
    if (m_bKeepSourceImage && m_nPageTransitionEffect != EffectSlideInFade)
        m_ImagesSnapshot.AddImage(hbmp, TRUE, FALSE, FALSE);

    std::vector<HWND> printed;
    if (m_nPageTransitionEffect == EffectSlideInFade)
        printed.push_back(bBackward ? pages.front() : pages.back());
    else if (m_nPageTransitionEffect == EffectHorizontalScroll || m_nPageTransitionEffect == EffectVerticalScroll)
        printed = pages;
    else
    {
        printed.push_back(pages.front());
        // A single page is front and back at once and must not be added twice.
        if (pages.size() > 1)
            printed.push_back(pages.back());
    }
    BOOL bAdded = TRUE;
    for (HWND hwndPage : printed)
    {
        PrintPage(hwndPage, hbmp, szSnapshot);
        // After one failed add the later ones are skipped and the whole capture counts as failed.
        bAdded = bAdded && m_ImagesSnapshot.AddImage(hbmp, TRUE, FALSE, FALSE) >= 0;
    }
    if (IsLayoutRTL(m_hwndOwner))
        m_ImagesSnapshot.Mirror();
    ::DeleteObject(hbmp);
    return bAdded;
}

void CZUVIPageTransitionManager::PrintPage(HWND hwndPage, HBITMAP hbmp, CSize szSnapshot)
{
    CZUVIBitmapDC dcSnapshot(hbmp);
    if (!dcSnapshot.IsValid())
        return;
    // The same bitmap serves one page after another, so the fill also covers what the previous
    // page left where this one does not paint. WM_PRINT is sent without PRF_CHECKVISIBLE, so a
    // page that is still hidden prints as well.
    if (m_clrFillFrame != COLORREF(-1))
        dcSnapshot.Cdc().FillSolidRect(CRect(CPoint(0, 0), szSnapshot), m_clrFillFrame);
    ::SendMessage(hwndPage, WM_PRINT, WPARAM(dcSnapshot.Dc()),
                  PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
}

BOOL CZUVIPageTransitionManager::StartEffectAnimation(BOOL bBackward)
{
    const CSize szArea = m_rectPageTransition.Size();
    const CSize szSnapshot = m_ImagesSnapshot.GetImageSize();
    const int nSnapshots = m_ImagesSnapshot.GetCount();
    double from = 0;
    double to = 0;
    switch (m_nPageTransitionEffect)
    {
    case EffectZoom:
        m_nRange = std::min(szArea.cx, szArea.cy);
        to = m_nRange;
        break;
    case EffectFade:
        m_nRange = 255;
        to = m_nRange;
        break;
    case EffectSlideInFade:
        // The image starts a tenth of the width away and moves to 0. For a width of 400, forward
        // runs from -40 to 0, which DrawSlides turns into 40 pixels to the right at the start. A
        // width below 10 gives a range of 0 and no animation.
        m_nRange = szArea.cx / 10;
        from = bBackward ? m_nRange : -m_nRange;
        break;
    default:
    {
        const BOOL bVertical =
            m_nPageTransitionEffect == EffectVerticalScroll || m_nPageTransitionEffect == EffectVerticalSlide;
        // The way is one snapshot less than the strip holds. Four pages 300 wide scroll over 900
        // pixels, while the slide effects captured only the two end pages and move 300.
        m_nRange = (nSnapshots - 1) * (bVertical ? szSnapshot.cy : szSnapshot.cx);
        from = bBackward ? m_nRange : 0;
        to = bBackward ? 0 : m_nRange;
        break;
    }
    }
    // Without any way to go the owner is told at once, so that it shows the new page it hid.
    if (m_nRange <= 0 || !StartAnimation(from, to, m_nPageTransitionTime / 1000.0, m_nAnimationType, m_arAcceleration))
    {
        StopTransition(TRUE);
        return FALSE;
    }
    m_nValue = int(from);
    ::RedrawWindow(m_hwndOwner, m_rectPageTransition, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return TRUE;
}

void CZUVIPageTransitionManager::DrawTransition(CDC* pDC, BOOL bIsOffscreen)
{
    // The test of m_nRange also protects the divisions by it in DrawZoom and DrawSlides.
    if (pDC == nullptr || !IsTransitionRunning() || m_nRange == 0)
        return;
    const CRect rect = bIsOffscreen ? CRect(CPoint(0, 0), m_rectPageTransition.Size()) : m_rectPageTransition;
    CZUVIClipSelector clip(*pDC);
    // Sliding images reach beyond the area and would otherwise paint over the rest of the owner.
    clip.Intersect(rect);
    switch (m_nPageTransitionEffect)
    {
    case EffectFade:
        DrawFade(pDC, rect);
        break;
    case EffectZoom:
        DrawZoom(pDC, rect);
        break;
    default:
        DrawSlides(pDC, rect);
        break;
    }
}

void CZUVIPageTransitionManager::DrawFade(CDC* pDC, const CRect& rect)
{
    // Without the clamp a value outside the range would wrap in the BYTE casts, 260 becoming 4. At
    // 64 the source is drawn with 191 and the target with 64.
    const int nAlpha = std::clamp(m_nValue, 0, 255);
    if (!m_bKeepSourceImage)
        m_ImagesSnapshot.Draw(pDC, rect, m_nSourceImage, kStretch, kStretch, RECT{}, BYTE(255 - nAlpha), TRUE);
    m_ImagesSnapshot.Draw(pDC, rect, m_nTargetImage, kStretch, kStretch, RECT{}, BYTE(nAlpha), TRUE);
}

void CZUVIPageTransitionManager::DrawZoom(CDC* pDC, const CRect& rect)
{
    if (!m_bKeepSourceImage)
        m_ImagesSnapshot.Draw(pDC, rect, m_nSourceImage, kStretch, kStretch, RECT{}, 255, TRUE);
    // The range is the shorter side, but both sides scale by the same fraction. In an area of 400
    // x 300 the range is 300, and a value of 150 gives 200 x 150 placed at (100, 75).
    const CSize szZoomed(m_nValue * rect.Width() / m_nRange, m_nValue * rect.Height() / m_nRange);
    const CPoint center = rect.CenterPoint();
    const CRect rectZoomed(CPoint(center.x - szZoomed.cx / 2, center.y - szZoomed.cy / 2), szZoomed);
    m_ImagesSnapshot.Draw(pDC, rectZoomed, m_nTargetImage, kStretch, kStretch, RECT{}, 255, TRUE);
}

void CZUVIPageTransitionManager::DrawSlides(CDC* pDC, const CRect& rect)
{
    const BOOL bSlideIn = m_nPageTransitionEffect == EffectSlideInFade;
    const BOOL bVertical =
        m_nPageTransitionEffect == EffectVerticalScroll || m_nPageTransitionEffect == EffectVerticalSlide;
    const CSize szSnapshot = m_ImagesSnapshot.GetImageSize();
    const int nFirst = m_bKeepSourceImage && !bSlideIn ? 1 : 0;
    for (int i = nFirst; i < m_ImagesSnapshot.GetCount(); ++i)
    {
        // The images form a strip that moves by m_nValue. With snapshots 300 wide and a value of
        // 100, image 0 lies at -100 and image 1 at 200.
        CRect rectImage(rect.TopLeft(), szSnapshot);
        if (bVertical)
            rectImage.OffsetRect(0, i * szSnapshot.cy - m_nValue);
        else
            rectImage.OffsetRect(i * szSnapshot.cx - m_nValue, 0);
        CRect rectShown;
        if (!rectShown.IntersectRect(rectImage, rect))
            continue;
        // Opacity grows as the distance shrinks: with a range of 40, a value of -40 gives alpha 0,
        // -20 gives 128 and 0 gives 255.
        const int nFaded = std::abs(m_nValue * 255 / m_nRange);
        const BYTE alpha = bSlideIn ? BYTE(std::max(0, 255 - nFaded)) : BYTE(255);
        ::Sleep(1);
        m_ImagesSnapshot.Draw(pDC, rectImage, i, kStretch, kStretch, RECT{}, alpha, TRUE);
    }
}

BOOL CZUVIPageTransitionManager::IsPastDeadline() const
{
    // The unsigned difference stays right when the tick count wraps around. A duration of 300 ms
    // ends after 1300 ms at the latest value change that finds it exceeded.
    return ::GetTickCount() - m_dwStart > DWORD(m_nPageTransitionTime) + kDeadlineSlackMilliseconds;
}

void CZUVIPageTransitionManager::OnAnimationValueChanged(double, double newValue)
{
    if (!IsTransitionRunning())
        return;
    if (!::IsWindow(m_hwndOwner) || IsPastDeadline())
    {
        StopTransition(TRUE);
        return;
    }
    m_nValue = int(newValue);
    ::RedrawWindow(m_hwndOwner, m_rectPageTransition, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVIPageTransitionManager::OnAnimationFinished()
{
    if (!IsTransitionRunning() || m_bFinishing)
        return;
    // While this is set, a StopTransition called from the owner's handler neither notifies again
    // nor clears. The rectangle and snapshots stay valid until the handler returns and are cleared
    // below.
    const CZUVIScopedValue finishing(m_bFinishing, TRUE);
    if (::IsWindow(m_hwndOwner))
        OnPageTransitionFinished();
    ClearTransition();
    m_bKeepSourceImage = FALSE;
}

void CZUVIPageTransitionManager::StopTransition(BOOL bNotify)
{
    if (!IsTransitionRunning())
        return;
    StopAnimation(bNotify && !m_bFinishing);
    if (!m_bFinishing)
        ClearTransition();
}

// Emptying the rectangle is what makes IsTransitionRunning FALSE. The effect, time and other
// public settings are kept for the next start.
void CZUVIPageTransitionManager::ClearTransition()
{
    m_nValue = 0;
    m_nRange = 0;
    m_rectPageTransition.SetRectEmpty();
    m_ImagesSnapshot.Clear();
    m_hwndOwner = nullptr;
}

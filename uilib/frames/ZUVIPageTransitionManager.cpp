/*
 * Slides between pages by printing each page once into a single strip bitmap and then copying a
 * page-sized part of it, at a moving offset, whenever the host paints. A non-empty
 * m_rectPageTransition is what marks a transition as running, so StartTransition sets it before
 * the capture and each way out empties it. Animation ticks store the progress and force a repaint,
 * during which the host is expected to call DrawTransition. A normal end, a stop and the deadline
 * all go through FinishTransition.
 */
#include "uilib/frames/ZUVIPageTransitionManager.h"

namespace
{
// Time a transition may take beyond its duration before it is ended regardless.
constexpr DWORD kDeadlineSlackMilliseconds = 1000;
}  // namespace

CZUVIPageTransitionManager::~CZUVIPageTransitionManager()
{
    // Virtual calls made from a destructor resolve to this class, so an override of
    // OnPageTransitionFinished can no longer be reached from here.
    StopAnimation(FALSE);
}

BOOL CZUVIPageTransitionManager::StartTransition(HWND hwndHost, const std::vector<HWND>& pages, BOOL bReverse)
{
    if (IsTransitionRunning() || m_nPageTransitionEffect == EffectNone || pages.size() < 2 || !::IsWindow(hwndHost))
        return FALSE;
    CRect rectPage;
    ::GetWindowRect(pages.front(), rectPage);
    ::MapWindowPoints(nullptr, hwndHost, reinterpret_cast<POINT*>(&rectPage), 2);
    if (rectPage.IsRectEmpty())
        return FALSE;
    m_hwndHost = hwndHost;
    m_rectPageTransition = rectPage;
    m_nPages = int(pages.size());
    m_bReverse = bReverse;
    m_dblProgress = 0;
    m_dwStart = ::GetTickCount();
    // The duration is passed in seconds: 300 ms becomes 0.3. On failure the rectangle is emptied
    // again, so the manager counts as idle, and OnPageTransitionFinished is not called.
    if (!CapturePages(pages) ||
        !StartAnimation(0, 1, m_nPageTransitionTime / 1000.0, m_nAnimationType, m_arAcceleration))
    {
        m_rectPageTransition.SetRectEmpty();
        m_bmpStrip.DeleteObject();
        return FALSE;
    }
    return TRUE;
}

BOOL CZUVIPageTransitionManager::CapturePages(const std::vector<HWND>& pages)
{
    const CSize size = m_rectPageTransition.Size();
    const BOOL bVertical = m_nPageTransitionEffect == EffectVerticalSlide;
    // Three pages of 200 x 100 need a strip of 600 x 100, or 200 x 300 when sliding vertically.
    const CSize sizeStrip = bVertical ? CSize(size.cx, size.cy * m_nPages) : CSize(size.cx * m_nPages, size.cy);
    CClientDC dcHost(CWnd::FromHandle(m_hwndHost));
    m_bmpStrip.DeleteObject();
    if (!m_bmpStrip.CreateCompatibleBitmap(&dcHost, sizeStrip.cx, sizeStrip.cy))
        return FALSE;
    CDC dcStrip;
    dcStrip.CreateCompatibleDC(&dcHost);
    CBitmap* pOld = dcStrip.SelectObject(&m_bmpStrip);
    for (int i = 0; i < m_nPages; ++i)
    {
        const CPoint origin = bVertical ? CPoint(0, size.cy * i) : CPoint(size.cx * i, 0);
        // Each page prints from its own (0, 0); the moved origin puts that into the page's slot of
        // the strip.
        const CPoint oldOrigin = dcStrip.SetViewportOrg(origin);
        dcStrip.FillSolidRect(CRect(CPoint(0, 0), size), ::GetSysColor(COLOR_BTNFACE));
        ::SendMessage(pages[size_t(i)], WM_PRINT, WPARAM(dcStrip.GetSafeHdc()),
                      PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN | PRF_NONCLIENT);
        dcStrip.SetViewportOrg(oldOrigin);
    }
    dcStrip.SelectObject(pOld);
    return TRUE;
}

void CZUVIPageTransitionManager::DrawTransition(CDC* pDC)
{
    if (!IsTransitionRunning() || m_bmpStrip.GetSafeHandle() == nullptr)
        return;
    const CSize size = m_rectPageTransition.Size();
    const BOOL bVertical = m_nPageTransitionEffect == EffectVerticalSlide;
    // Counts how many pages the view has moved. With three pages 200 wide and progress 0.25 that
    // is 0.5 pages, a shift of 100; reversed it is 1.5 pages, a shift of 300.
    const double pages = m_bReverse ? (m_nPages - 1) * (1 - m_dblProgress) : (m_nPages - 1) * m_dblProgress;
    const int nShift = int(pages * (bVertical ? size.cy : size.cx) + 0.5);
    CDC dcStrip;
    dcStrip.CreateCompatibleDC(pDC);
    CBitmap* pOld = dcStrip.SelectObject(&m_bmpStrip);
    pDC->BitBlt(m_rectPageTransition.left, m_rectPageTransition.top, size.cx, size.cy, &dcStrip, bVertical ? 0 : nShift,
                bVertical ? nShift : 0, SRCCOPY);
    dcStrip.SelectObject(pOld);
}

BOOL CZUVIPageTransitionManager::IsPastDeadline() const
{
    // Unsigned subtraction keeps the elapsed time right when the tick counter wraps to zero. A 300
    // ms transition is cut off after more than 1300 ms.
    return ::GetTickCount() - m_dwStart > DWORD(m_nPageTransitionTime) + kDeadlineSlackMilliseconds;
}

void CZUVIPageTransitionManager::OnAnimationValueChanged(double, double newValue)
{
    if (!IsTransitionRunning())
        return;
    if (!::IsWindow(m_hwndHost) || IsPastDeadline())
    {
        StopTransition();
        return;
    }
    m_dblProgress = newValue;
    ::RedrawWindow(m_hwndHost, m_rectPageTransition, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

void CZUVIPageTransitionManager::OnAnimationFinished()
{
    FinishTransition();
}

void CZUVIPageTransitionManager::StopTransition()
{
    if (!IsTransitionRunning())
        return;
    StopAnimation(FALSE);
    FinishTransition();
}

void CZUVIPageTransitionManager::FinishTransition()
{
    if (!IsTransitionRunning() || m_bFinishing)
        return;
    m_bFinishing = TRUE;
    // Cleared before the callback, so the owner already sees IsTransitionRunning return FALSE
    // there. A host window that is gone gets no callback.
    m_rectPageTransition.SetRectEmpty();
    m_bmpStrip.DeleteObject();
    m_nPages = 0;
    if (::IsWindow(m_hwndHost))
        OnPageTransitionFinished();
    m_hwndHost = nullptr;
    m_bFinishing = FALSE;
}

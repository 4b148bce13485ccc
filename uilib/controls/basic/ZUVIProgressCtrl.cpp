/*
 * Keeps the bar's drawn state apart from the position the platform stores, and moves that state in
 * small timer steps. OnSetPos measures the filled part for the old and the new position before the
 * platform takes the new one, and sets up a glide and a shine from them. OnTimer advances the
 * movement whose timer fired and repaints at once; DoPaint then reads the step fields, where zero
 * means that movement is at rest. A marquee runs either on a timer counter or on animated dots,
 * and the last dot posts PBM_SETMARQUEE to begin the next cycle.
 */
#include "uilib/controls/basic/ZUVIProgressCtrl.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIProgressCtrl, CProgressCtrl)

BEGIN_MESSAGE_MAP(CZUVIProgressCtrl, CProgressCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIProgressCtrl::OnPrintClient)
ON_MESSAGE(PBM_SETPOS, &CZUVIProgressCtrl::OnSetPos)
ON_MESSAGE(PBM_SETMARQUEE, &CZUVIProgressCtrl::OnSetMarquee)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIProgressCtrl::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIProgressCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

namespace
{
constexpr UINT_PTR kMarqueeTimer = 1001;
constexpr UINT_PTR kGlideTimer = 1002;
constexpr UINT_PTR kShineTimer = 1003;
constexpr UINT kGlidePeriod = 42;
constexpr UINT kShinePeriod = 60;
constexpr int kDefaultMarqueePeriod = 30;
// The counter takes the values 0 to 100 inclusive and is handed to the painters as a position in a
// range of 0 to 100.
constexpr int kMarqueeCounterEnd = 100;
// Glide and shine divide their distance by this in whole pixels, so a distance under 10 pixels
// gives step 0 and no movement at all.
constexpr int kStepsPerMove = 10;
// A shine is painted on one sweep in three. Counting from 2 leaves the first sweep unseen, shows
// the second as number 3, then hides two more.
constexpr int kShineEvery = 3;
constexpr int kFirstShinePass = 2;
constexpr double kDotSeconds = 1.2;
// Dot 4 sets off 4 * 0.4 = 1.6 s after dot 0, flies 1.2 s, waits 1.25 s and flies 1.2 s again, so
// a full cycle takes about 5.25 s.
constexpr double kDotDelaySeconds = 0.4;
constexpr double kDotPauseSeconds = 1.25;
constexpr int kAccelerateDecelerate = 1;

CZUVIVisualManager* ProgressTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

void RepaintNow(CWnd* pWnd)
{
    // RDW_UPDATENOW paints before the call returns; a plain invalidate would wait until the queue
    // is empty and make the steps uneven.
    pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
}  // namespace

// The caller owns the returned bitmap. Null also comes back when the section cannot be created, so
// the result must be tested before use.
HBITMAP CreateProgressShineBitmap(int nLength, BOOL bVertical, COLORREF clr, double dIntensity)
{
    if (nLength <= 0)
        return nullptr;
    // Above 1 a channel would pass 255 and spill into its neighbour when the pixel is packed.
    dIntensity = std::clamp(dIntensity, 0.0, 1.0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bVertical ? 1 : nLength;
    // The negative height makes the strip top-down. A row one 32-bit pixel wide needs no padding,
    // so one running index fills both the horizontal and the vertical strip.
    info.bmiHeader.biHeight = bVertical ? -nLength : 1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hBitmap == nullptr)
        return nullptr;
    auto* pPixels = static_cast<DWORD*>(pBits);
    constexpr double kPi = 3.14159265358979323846;
    for (int c = 0; c < nLength; ++c)
    {
        // The factor is 0 at the start, half the intensity at a quarter of the length and the full
        // intensity in the middle. With intensity 0.3 and white, the quarter point gives 0.15 *
        // 255 = 38 for alpha and for each colour channel, as premultiplied blending needs.
        const double a = dIntensity * 0.5 * (std::sin(2 * kPi * c / nLength - kPi / 2) + 1);
        const auto channel = [a](int value) { return DWORD(std::lround(value * a)); };
        pPixels[c] = (DWORD(std::lround(255 * a)) << 24) | (channel(GetRValue(clr)) << 16) |
                     (channel(GetGValue(clr)) << 8) | channel(GetBValue(clr));
    }
    return hBitmap;
}

// --- dots -------------------------------------------------------------------------------------------

void CZUVIProgressMarqueeObject::Start(CZUVIProgressCtrl* pOwner, int nIndex, int nFrom, int nTo, int nEnd)
{
    m_pOwner = pOwner;
    m_nIndex = nIndex;
    m_nEnd = nEnd;
    // Set before the animation starts, because OnAnimationFinished uses it to tell arrival in the
    // middle from departure at the far edge.
    m_bSecondPhasePending = TRUE;
    const double slowInto[] = {0.0, 1.0, 0.0, 0.0};
    // The delay grows with the index, so the dots enter one after another along the same path.
    StartAnimation(nFrom, nTo, kDotSeconds, kAccelerateDecelerate, slowInto, nIndex * kDotDelaySeconds);
}

void CZUVIProgressMarqueeObject::Stop()
{
    StopAnimation(FALSE);
    m_bSecondPhasePending = FALSE;
    // PaintDots skips positions of 0 or less, so a stopped dot disappears with the next repaint.
    m_nPos = -1;
}

void CZUVIProgressMarqueeObject::OnAnimationValueChanged(double, double newValue)
{
    // The fraction is dropped. The window test below matters because the animation can tick while
    // the owner has no window.
    m_nPos = int(newValue);
    if (m_pOwner != nullptr && ::IsWindow(m_pOwner->GetSafeHwnd()))
        RepaintNow(m_pOwner);
}

void CZUVIProgressMarqueeObject::OnAnimationFinished()
{
    // This runs twice per cycle: the first call launches the flight to the far edge from wherever
    // the dot stands, the second ends the cycle. The flag is cleared before the second start, or
    // the dot would repeat that flight endlessly.
    if (m_bSecondPhasePending)
    {
        m_bSecondPhasePending = FALSE;
        const double speedAway[] = {1.0, 0.0, 0.0, 0.0};
        StartAnimation(m_nPos, m_nEnd, kDotSeconds, kAccelerateDecelerate, speedAway, kDotPauseSeconds);
        return;
    }
    // The last dot has left: the next cycle starts once this callback has returned.
    if (m_nIndex == CZUVIProgressCtrl::kDotCount - 1 && m_pOwner != nullptr && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->PostMessage(PBM_SETMARQUEE, TRUE, 0);
}

void CZUVIProgressMarqueeObject::OnAnimationStep()
{
    if (m_pOwner != nullptr)
        m_pOwner->OnMarqueeStep();
}

// --- control ----------------------------------------------------------------------------------------

CZUVIProgressCtrl::CZUVIProgressCtrl() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

BOOL CZUVIProgressCtrl::IsOwnPainted() const
{
    // The dots and band looks have no platform counterpart, so they are painted here even with the
    // theme style off. Erasing, painting and printing all ask this method and so agree on who
    // draws.
    return m_bVisualManagerStyle || (IsMarquee() && m_nMarqueeLook != MarqueeChunk);
}

CRect CZUVIProgressCtrl::FilledRect(int nMin, int nMax, int nPos) const
{
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rect;
    // Uses the same calculation as DoPaint, so the edges a glide starts from and heads for match
    // the edges that get painted.
    ZUVIGlobalUtils.CalcProgressBarRect(rect, rectClient, nMin, nMax, nPos, IsVertical(), IsMarquee());
    return rect;
}

LRESULT CZUVIProgressCtrl::OnSetPos(WPARAM wParam, LPARAM)
{
    // Must be read before Default() stores the new position, or old and new would be equal and
    // nothing would move.
    const int nOld = GetPos();
    const int nNew = int(wParam);
    // A glide under way ends with each new position, even an equal one. With step 0 the next paint
    // shows the true edge, or the new glide set up below.
    KillTimer(kGlideTimer);
    m_nGlideStep = 0;
    if (IsWindowVisible() && !IsMarquee() && nNew != nOld)
    {
        // A shine stopped half-way must not stay painted where it stopped.
        KillTimer(kShineTimer);
        m_nShineStep = 0;
        int nMin = 0;
        int nMax = 0;
        GetRange(nMin, nMax);
        const CRect rectOld = FilledRect(nMin, nMax, nOld);
        const CRect rectNew = FilledRect(nMin, nMax, nNew);
        // Only a rise within the range glides; a fall jumps. Unequal positions can still map to
        // the same pixels, which the rectangle test filters out.
        if (m_bGlide && nNew >= nMin && nNew <= nMax && rectOld != rectNew && nNew > nOld)
            StartGlide(rectOld, rectNew);
        // The bounds are strict, so a bar that is empty or full gets no shine. Unlike the glide, a
        // falling position starts one too.
        if (m_bShine && nNew > nMin && nNew < nMax)
            StartShine(rectNew);
    }
    return Default();
}

void CZUVIProgressCtrl::StartGlide(const CRect& rectOld, const CRect& rectNew)
{
    // The glide begins at the old edge, so a paint right after the platform takes the new position
    // still shows the old length.
    m_nGlidePos = LeadingEdge(rectOld);
    m_nGlideTarget = LeadingEdge(rectNew);
    // From edge 0 to 25 the step is 2, and the glide arrives on the 13th tick at 26. When
    // vertical, the top edge moves up and the step is negative.
    m_nGlideStep = (m_nGlideTarget - m_nGlidePos) / kStepsPerMove;
    if (m_nGlideStep != 0)
        SetTimer(kGlideTimer, kGlidePeriod, nullptr);
}

void CZUVIProgressCtrl::StartShine(const CRect& rectNew)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // The sweep starts at the end the bar grows from: the bottom when vertical, the left
    // otherwise.
    m_nShinePos = m_nShineStart = IsVertical() ? rectClient.bottom : rectClient.left;
    m_nShineEnd = LeadingEdge(rectNew);
    // For a filled part of 200 pixels the step is 20, so a sweep takes 10 ticks of 60 ms. Below 10
    // pixels no timer starts.
    m_nShineStep = (m_nShineEnd - m_nShineStart) / kStepsPerMove;
    if (m_nShineStep != 0)
    {
        m_nShinePass = kFirstShinePass;
        SetTimer(kShineTimer, kShinePeriod, nullptr);
    }
}

void CZUVIProgressCtrl::OnTimer(UINT_PTR nIDEvent)
{
    Default();
    switch (nIDEvent)
    {
    case kMarqueeTimer:
        // The counter wraps to 0 after 100, so the marquee starts over without a pause.
        m_nMarqueeCounter = m_nMarqueeCounter >= kMarqueeCounterEnd ? 0 : m_nMarqueeCounter + 1;
        break;
    case kGlideTimer:
        StepGlide();
        break;
    case kShineTimer:
        StepShine();
        break;
    default:
        // Timers that are not this control's have been passed to the platform above and cause no
        // repaint here.
        return;
    }
    RepaintNow(this);
}

void CZUVIProgressCtrl::StepGlide()
{
    if (m_nGlideStep == 0 || !m_bGlide)
    {
        KillTimer(kGlideTimer);
        return;
    }
    m_nGlidePos += m_nGlideStep;
    // Tested with <= or >= because the rounded step can jump past the target. Clearing the step
    // makes DoPaint use the calculated edge, which removes any overshoot.
    const BOOL bArrived = IsVertical() ? m_nGlidePos <= m_nGlideTarget : m_nGlidePos >= m_nGlideTarget;
    if (bArrived)
    {
        m_nGlideStep = 0;
        KillTimer(kGlideTimer);
    }
}

void CZUVIProgressCtrl::StepShine()
{
    if (m_nShineStep == 0 || !m_bShine)
    {
        KillTimer(kShineTimer);
        return;
    }
    m_nShinePos += m_nShineStep;
    const BOOL bPastEnd = IsVertical() ? m_nShinePos <= m_nShineEnd : m_nShinePos >= m_nShineEnd;
    if (bPastEnd)
    {
        // The timer keeps running between sweeps; only the pass number decides whether the next
        // one is painted.
        m_nShinePos = m_nShineStart;
        ++m_nShinePass;
    }
}

LRESULT CZUVIProgressCtrl::OnSetMarquee(WPARAM wParam, LPARAM lParam)
{
    const BOOL bStart = BOOL(wParam);
    m_bMarqueeRunning = bStart;
    // Start and stop act on the look set at that moment. Stop the marquee before changing the
    // look, or the stop reaches the other mechanism and the first keeps running. The last dot's
    // posted message also arrives here and restarts the dots.
    if (m_nMarqueeLook == MarqueeDots)
    {
        if (bStart)
            StartDots();
        else
            StopDots();
    }
    else if (bStart)
        SetTimer(kMarqueeTimer, lParam == 0 ? kDefaultMarqueePeriod : UINT(lParam), nullptr);
    else
        KillTimer(kMarqueeTimer);
    const LRESULT lResult = Default();
    // After a stop no timer tick follows, so the resting state has to be painted here.
    if (!bStart)
        RepaintNow(this);
    return lResult;
}

void CZUVIProgressCtrl::StartDots()
{
    CRect rectClient;
    GetClientRect(rectClient);
    const int d = ZUVIGlobalUtils.ScaleForDpi(5);
    // With d = 5 and a width of 200 the dots start at -2, stop at 120, 110, 100, 90 and 80, and
    // leave at 200. The first dot stops farthest out, so later ones never have to pass it, and the
    // group is centred.
    const int nStart = (IsVertical() ? rectClient.top : rectClient.left) - d / 2;
    const int nCentre = IsVertical() ? rectClient.CenterPoint().y : rectClient.CenterPoint().x;
    const int nEnd = IsVertical() ? rectClient.bottom : rectClient.right;
    for (int i = 0; i < kDotCount; ++i)
        m_dots[i].Start(this, i, nStart, nCentre + 4 * d - 2 * d * i, nEnd);
}

void CZUVIProgressCtrl::StopDots()
{
    for (CZUVIProgressMarqueeObject& dot : m_dots)
        dot.Stop();
}

void CZUVIProgressCtrl::OnDestroy()
{
    // The dots hold a pointer to this control, so their animations end before the window goes.
    StopDots();
    CProgressCtrl::OnDestroy();
}

LRESULT CZUVIProgressCtrl::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    Invalidate();
    return 0;
}

LRESULT CZUVIProgressCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    Invalidate();
    return 0;
}

// --- painting ---------------------------------------------------------------------------------------

void CZUVIProgressCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}

// Empty like OnNcCalcSize, which leaves the proposed rectangle as it is: the client area covers
// the whole window, and border styles take no room. The border is drawn in DoPaint instead.
void CZUVIProgressCtrl::OnNcPaint() {}

BOOL CZUVIProgressCtrl::OnEraseBkgnd(CDC*)
{
    // DoPaint fills the background itself, so a separate erase would only flicker.
    return IsOwnPainted() ? TRUE : BOOL(Default());
}

void CZUVIProgressCtrl::OnPaint()
{
    if (!IsOwnPainted())
    {
        // Handed over before a CPaintDC exists, since BeginPaint validates the update region and
        // the platform would find nothing left to paint.
        Default();
        return;
    }
    CPaintDC dc(this);
    CZUVIMemDC memDC(dc, this);
    DoPaint(&memDC.GetDC());
}

LRESULT CZUVIProgressCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnPainted())
        return Default();
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if ((lParam & PRF_CLIENT) != 0 && pDC != nullptr)
    {
        CRect rectClient;
        GetClientRect(rectClient);
        CZUVIMemDC memDC(*pDC, rectClient);
        DoPaint(&memDC.GetDC());
    }
    return 0;
}

void CZUVIProgressCtrl::PaintBackground(CDC* pDC)
{
    // The theme is asked first; the parent's background is used only when it reports that it
    // painted nothing.
    if (!ProgressTheme()->OnFillParentBarBackground(this, pDC))
        ZUVIGlobalData.PaintParentBackground(this, pDC);
}

void CZUVIProgressCtrl::DoPaint(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    PaintBackground(pDC);

    int nMin = 0;
    int nMax = kMarqueeCounterEnd;
    int nPos = m_nMarqueeCounter;
    if (!IsMarquee())
    {
        GetRange(nMin, nMax);
        nPos = GetPos();
    }
    // Stays in scope until the method returns, so it spans everything drawn after the background.
    CZUVIDrawOnGlass onGlass(m_bOnGlass);

    if (IsMarquee() && m_nMarqueeLook == MarqueeDots)
    {
        PaintDots(pDC, rectClient);
        return;
    }
    // In high contrast, or while the marquee is stopped, the band look falls through to the
    // theme's drawing below.
    if (IsMarquee() && m_nMarqueeLook == MarqueeBand && !ZUVIGlobalData.IsHighContrastMode() && m_bMarqueeRunning)
    {
        PaintBand(pDC, rectClient);
        return;
    }
    CRect rectFilled;
    ZUVIGlobalUtils.CalcProgressBarRect(rectFilled, rectClient, nMin, nMax, nPos, IsVertical(), IsMarquee());
    // While gliding, the moving edge replaces the calculated one; the other three sides stay.
    if (m_nGlideStep != 0)
        (IsVertical() ? rectFilled.top : rectFilled.right) = m_nGlidePos;
    ProgressTheme()->OnDrawProgressBarBorder(pDC, this, rectClient, rectFilled, IsVertical());
    if (m_bShine && m_nShineStep != 0 && m_nShinePass % kShineEvery == 0)
        PaintShine(pDC, rectFilled);
}

void CZUVIProgressCtrl::PaintDots(CDC* pDC, const CRect& rectClient)
{
    const int d = ZUVIGlobalUtils.ScaleForDpi(5);
    for (const CZUVIProgressMarqueeObject& dot : m_dots)
    {
        if (dot.GetPos() <= 0)
            continue;
        CRect rectDot;
        if (IsVertical())
        {
            // Positions count from the bottom when vertical, so the dots rise. With height 200,
            // position 120 and d = 5 the box spans 75 to 80.
            const int nTop = rectClient.bottom - dot.GetPos() - d;
            rectDot.SetRect(0, nTop, d, nTop + d);
            rectDot.OffsetRect(rectClient.CenterPoint().x - d / 2, 0);
        }
        else
        {
            rectDot.SetRect(dot.GetPos(), 0, dot.GetPos() + d, d);
            rectDot.OffsetRect(0, rectClient.CenterPoint().y - d / 2);
        }
        rectDot.DeflateRect(1, 1);
        ProgressTheme()->OnFillProgressBar(pDC, this, rectDot);
    }
}

COLORREF CZUVIProgressCtrl::BandBaseColor()
{
    // The colour set on the control wins, then the theme's; with the theme style off the band is
    // plain green.
    if (m_clrBar != COLORREF(-1))
        return m_clrBar;
    return m_bVisualManagerStyle ? ProgressTheme()->GetProgressBarFillColor(this) : RGB(0, 128, 0);
}

void CZUVIProgressCtrl::PaintBand(CDC* pDC, const CRect& rectClient)
{
    const COLORREF clrBase = BandBaseColor();
    COLORREF clrLight = m_clrBandLight;
    // A very light base leaves no room for a lighter band, so the band is made darker there to
    // stay visible.
    if (clrLight == COLORREF(-1))
        clrLight = CZUVIDrawManager::IsVeryLightColor(clrBase) ? CZUVIDrawManager::ColorMakeDarker(clrBase, 0.5)
                                                               : CZUVIDrawManager::SetColorLightness(clrBase, 0.97);
    pDC->FillSolidRect(rectClient, clrBase);
    const int nLength = IsVertical() ? rectClient.Height() : rectClient.Width();
    // For a length of 200 the offset is -200 at counter 0, 0 at 50 and 200 at 100, so the band
    // enters and leaves completely. Multiplying first keeps the steps fine.
    const int nOffset = 2 * nLength * m_nMarqueeCounter / kMarqueeCounterEnd - nLength;
    CRect rectBand = rectClient;
    if (IsVertical())
    {
        rectBand.bottom = rectClient.bottom - nOffset;
        rectBand.top = rectBand.bottom - nLength;
    }
    else
    {
        rectBand.left = rectClient.left + nOffset;
        rectBand.right = rectBand.left + nLength;
    }
    CZUVIDrawManager dm(*pDC);
    // Both ends have the base colour and so merge into the solid fill without a visible edge.
    dm.FillGradient2(rectBand, clrBase, clrLight, clrLight, clrBase, IsVertical(), 50);
}

void CZUVIProgressCtrl::PaintShine(CDC* pDC, const CRect& rectFilled)
{
    const int nWidth = ZUVIGlobalUtils.ScaleForDpi(100);
    // The strip is kept between paints and rebuilt only when the orientation changes. If creation
    // fails the handle stays null, nothing is drawn and the next paint tries again.
    if (m_bmpShine.GetSafeHandle() != nullptr && m_bShineVertical != IsVertical())
        m_bmpShine.DeleteObject();
    if (m_bmpShine.GetSafeHandle() == nullptr)
    {
        m_bmpShine.Attach(CreateProgressShineBitmap(nWidth, IsVertical(), RGB(255, 255, 255), 0.3));
        m_bShineVertical = IsVertical();
    }
    if (m_bmpShine.GetSafeHandle() == nullptr || rectFilled.IsRectEmpty())
        return;

    const int nFilledLength = IsVertical() ? rectFilled.Height() : rectFilled.Width();
    // A short bar gets a squeezed shine: with a width of 100 and 60 filled pixels the whole strip
    // is drawn 60 long.
    const int nLength = std::min(nWidth, nFilledLength);
    CRect rectShine = rectFilled;
    if (IsVertical())
    {
        rectShine.top = m_nShinePos - nLength / 2;
        rectShine.bottom = rectShine.top + nLength;
    }
    else
    {
        rectShine.left = m_nShinePos - nLength / 2;
        rectShine.right = rectShine.left + nLength;
    }

    CDC dcShine;
    if (!dcShine.CreateCompatibleDC(pDC))
        return;
    CZUVIObjectSelector bitmap(dcShine, m_bmpShine.GetSafeHandle());
    CZUVIClipSelector clip(*pDC);
    // The shine is centred on its position, so half of it lies outside the bar at either end of a
    // sweep and must be cut off.
    clip.Intersect(rectFilled);
    // The constant alpha of 255 leaves the strip's own alpha in charge. The one-pixel strip is
    // stretched across the thickness of the bar.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::GdiAlphaBlend(pDC->GetSafeHdc(), rectShine.left, rectShine.top, rectShine.Width(), rectShine.Height(),
                    dcShine.GetSafeHdc(), 0, 0, IsVertical() ? 1 : nWidth, IsVertical() ? nWidth : 1, blend);
}

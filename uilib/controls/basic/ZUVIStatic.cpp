/*
 * Paints labels, icons, images and etched separator lines for a static control, or hands the work
 * back to the platform control. OnPaint decides whether the control has a look of its own; if so,
 * OnDraw picks image, icon or label and draws it over the parent's background in a memory DC.
 * Etched lines go through the non-client paint instead, and OnPrint makes similar choices for a DC
 * that the caller supplies. Registered messages set the mode flags that these choices read. The
 * font handle is borrowed, so drawing and measuring check it again before use.
 */
#include "uilib/controls/basic/ZUVIStatic.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIStatic, CStatic)

BEGIN_MESSAGE_MAP(CZUVIStatic, CStatic)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_ENABLE()
ON_WM_NCPAINT()
ON_WM_DESTROY()
ON_MESSAGE(WM_SETTEXT, &CZUVIStatic::OnSetText)
ON_MESSAGE(WM_SETFONT, &CZUVIStatic::OnSetFont)
ON_MESSAGE(WM_PRINT, &CZUVIStatic::OnPrint)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIStatic::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIStatic::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROBACKSTAGEMMODE, &CZUVIStatic::OnSetControlBackstageMode)
ON_REGISTERED_MESSAGE(RUVO_ONCHANGEUNDERLINE, &CZUVIStatic::OnChangeUnderline)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kStaticRepaintNow = RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE;
constexpr UINT kStaticSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kStaticGlowSize = 6;

CZUVIVisualManager* StaticTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

// Halftone stretching for the lifetime of the object.
class CStretchModeScope
{
public:
    // SetStretchBltMode returns the mode it replaces, which the destructor puts back, so the DC
    // must outlive this object.
    CStretchModeScope(CDC& dc, int nMode) : m_dc(dc), m_nPrevious(dc.SetStretchBltMode(nMode)) {}
    ~CStretchModeScope() { m_dc.SetStretchBltMode(m_nPrevious); }
    CStretchModeScope(const CStretchModeScope&) = delete;
    CStretchModeScope& operator=(const CStretchModeScope&) = delete;

private:
    CDC& m_dc;
    int m_nPrevious;
};

CRect PlaceStaticImage(const CRect& rectClient, CSize size, BOOL bCentre)
{
    CRect rect(rectClient.TopLeft(), size);
    if (bCentre)
        rect.OffsetRect((rectClient.Width() - size.cx) / 2, (rectClient.Height() - size.cy) / 2);
    return rect;
}
}  // namespace

CZUVIStatic::CZUVIStatic()
    : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme), m_bShowUnderlines(ZUVIGlobalData.keyboardCues)
{
}

void CZUVIStatic::PreSubclassWindow()
{
    // GetObjectType gives 0 for a null handle, so a missing font and a handle that is no longer a
    // font are both replaced by the font the window reports.
    if (::GetObjectType(m_hFont) != OBJ_FONT)
        m_hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    ZUVIGlobalUtils.TakeParentDialogFont(this, m_hFont);
    CStatic::PreSubclassWindow();
}

// COLORREF(-1) stands for no colour set. One of these conditions is enough, but OnPaint still
// limits its own painting to text and icon kinds unless the control is on glass.
BOOL CZUVIStatic::HasCustomLook()
{
    return m_bVisualManagerStyle || m_bOnGlass || m_clrText != COLORREF(-1) || m_Images.GetCount() > 0;
}

COLORREF CZUVIStatic::GetTextColor()
{
    COLORREF clr = m_clrText;
    if (clr == COLORREF(-1))
    {
        clr = m_bBackstageMode ? StaticTheme()->GetBackstageTextColor()
                               : StaticTheme()->GetDialogTextColor(DYNAMIC_DOWNCAST(CDialog, GetParent()));
    }
    // The disabled colour is applied last, so it replaces even a colour set with SetTextColor.
    if (!IsWindowEnabled())
        clr = StaticTheme()->GetDisabledTextColor();
    return clr;
}

// bHorizontal is written for the two etched kinds even when the answer is FALSE, and keeps the
// caller's value for other kinds. TRUE means that the caller has to draw the line through the
// theme.
BOOL CZUVIStatic::IsThemedSeparator(BOOL& bHorizontal)
{
    const UINT nKind = Kind();
    if (nKind != SS_ETCHEDHORZ && nKind != SS_ETCHEDVERT)
        return FALSE;
    bHorizontal = nKind == SS_ETCHEDHORZ;
    return StaticTheme()->IsControlSeparatorDrawnByTheme();
}

// The font belongs to someone else and may be deleted while its handle is still stored here, so a
// handle that is no longer a font is dropped before a DC can select it. The caller must not delete
// the result.
HFONT CZUVIStatic::ValidFont()
{
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) != OBJ_FONT)
        m_hFont = nullptr;
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// Adds to the caller's nFormat, so call it before those flags are used. DrawLabel and
// SizeToContent share it, which keeps the measured text the same as the drawn one.
CString CZUVIStatic::DisplayText(UINT& nFormat)
{
    CString strText;
    GetWindowText(strText);
    if (!m_bShowUnderlines && (GetStyle() & SS_NOPREFIX) == 0)
    {
        // Marks already taken out must not be read again: "&&" is now a plain "&".
        ZUVIGlobalUtils.StripMnemonicMarks(strText);
        nFormat |= DT_NOPREFIX;
    }
    if (strText.Find(L'\t') >= 0)
        nFormat |= DT_EXPANDTABS | DT_TABSTOP;
    return strText;
}

// --- drawing ---------------------------------------------------------------------------------------

void CZUVIStatic::OnDraw(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    if (m_Images.GetCount() > 0)
        DrawImage(pDC, rectClient);
    else if (Kind() == SS_ICON)
        DrawIcon(pDC, rectClient);
    else
        DrawLabel(pDC, rectClient);
}

// The image is never enlarged: the scale is the least of 1 and the two side ratios. A 100 by 50
// image in a 50 by 40 area has ratios 0.5 and 0.8, so it is drawn 50 by 25, centred 7 pixels down.
// At full size SS_CENTERIMAGE decides the placing.
void CZUVIStatic::DrawImage(CDC* pDC, const CRect& rectClient)
{
    const CSize sizeImage = m_Images.GetImageSize();
    // Both sizes are divisors below.
    if (sizeImage.cx <= 0 || sizeImage.cy <= 0)
        return;
    const double dScale =
        std::min({1.0, double(rectClient.Width()) / sizeImage.cx, double(rectClient.Height()) / sizeImage.cy});
    if (dScale >= 1.0)
    {
        const CRect rect = PlaceStaticImage(rectClient, sizeImage, (GetStyle() & SS_CENTERIMAGE) != 0);
        m_Images.Draw(pDC, rect, 0, 0, 0);
        return;
    }
    const CSize sizeScaled(int(sizeImage.cx * dScale), int(sizeImage.cy * dScale));
    if (sizeScaled.cx <= 1 || sizeScaled.cy <= 1)
        return;
    CStretchModeScope stretch(*pDC, HALFTONE);
    constexpr int kStretch = 3;
    m_Images.Draw(pDC, PlaceStaticImage(rectClient, sizeScaled, TRUE), 0, kStretch, kStretch);
}

// Without SS_REALSIZEIMAGE the icon is stretched over the client area; with it the measured size
// is used, at the top left or centred.
void CZUVIStatic::DrawIcon(CDC* pDC, const CRect& rectClient)
{
    const HICON hIcon = GetIcon();
    if (hIcon == nullptr)
        return;
    CRect rect = rectClient;
    if ((GetStyle() & SS_REALSIZEIMAGE) != 0)
        rect = PlaceStaticImage(rectClient, ZUVIGlobalUtils.MeasureIcon(hIcon), (GetStyle() & SS_CENTERIMAGE) != 0);
    if (m_bOnGlass)
        StaticTheme()->OnDrawIconOnGlass(pDC, hIcon, rect);
    else
        ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top, hIcon, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

void CZUVIStatic::DrawLabel(CDC* pDC, const CRect& rectClient)
{
    const DWORD dwStyle = GetStyle();
    const UINT nKind = Kind();
    UINT nFormat = 0;
    if (nKind == SS_CENTER)
        nFormat |= DT_CENTER;
    else if (nKind == SS_RIGHT)
        nFormat |= DT_RIGHT;
    if ((dwStyle & SS_NOPREFIX) != 0)
        nFormat |= DT_NOPREFIX;
    // DT_VCENTER takes effect only with DT_SINGLELINE, so a vertically centred label stays on one
    // line even if DT_WORDBREAK is added below.
    if ((dwStyle & SS_CENTERIMAGE) != 0)
        nFormat |= DT_VCENTER | DT_SINGLELINE;
    // An ellipsis style replaces word wrapping; SS_LEFTNOWORDWRAP without one gets neither.
    switch (dwStyle & SS_ELLIPSISMASK)
    {
    case SS_ENDELLIPSIS:
        nFormat |= DT_END_ELLIPSIS;
        break;
    case SS_PATHELLIPSIS:
        nFormat |= DT_PATH_ELLIPSIS;
        break;
    case SS_WORDELLIPSIS:
        nFormat |= DT_WORD_ELLIPSIS;
        break;
    default:
        if (nKind != SS_LEFTNOWORDWRAP)
            nFormat |= DT_WORDBREAK;
        break;
    }

    const COLORREF clrText = GetTextColor();
    // This may add DT_NOPREFIX and the tab flags, so it has to run before either drawing path uses
    // nFormat.
    const CString strText = DisplayText(nFormat);
    CZUVIObjectSelector font(*pDC, ValidFont());
    CRect rect = rectClient;
    if (m_bOnGlass)
    {
        const COLORREF clrGlass = IsWindowEnabled() ? m_clrText : ZUVIGlobalData.grayTextColor;
        StaticTheme()->OnDrawTextOnGlass(pDC, strText, rect, nFormat, kStaticGlowSize, clrGlass);
        return;
    }
    CZUVITextColorSelector color(*pDC, clrText);
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    pDC->DrawText(strText, rect, nFormat);
}

void CZUVIStatic::OnPaint()
{
    const BOOL bOwnPaint = (HasCustomLook() && (IsTextKind() || Kind() == SS_ICON)) || m_bOnGlass;
    if (!bOwnPaint)
    {
        // The platform has to paint before a CPaintDC exists: BeginPaint validates the update
        // region, and Default would then find nothing left to paint.
        Default();
        return;
    }
    CPaintDC dcPaint(this);
    CZUVIMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    ZUVIGlobalData.PaintParentBackground(this, &dc);
    OnDraw(&dc);
}

BOOL CZUVIStatic::OnEraseBkgnd(CDC* pDC)
{
    if (m_bOnGlass)
        return TRUE;
    return CStatic::OnEraseBkgnd(pDC);
}

void CZUVIStatic::OnNcPaint()
{
    BOOL bHorizontal = TRUE;
    if (!IsThemedSeparator(bHorizontal))
    {
        Default();
        return;
    }
    CWindowDC dc(this);
    CRect rect;
    GetWindowRect(rect);
    // A window DC has its origin at the window's own corner, so the screen rectangle is moved to
    // 0, 0 with its size kept.
    rect.OffsetRect(-rect.left, -rect.top);
    StaticTheme()->OnDrawControlSeparator(&dc, this, rect, bHorizontal);
}

LRESULT CZUVIStatic::PrintEtchedLine(CDC* pDC)
{
    CRect rect;
    GetWindowRect(rect);
    rect.OffsetRect(-rect.left, -rect.top);
    BOOL bHorizontal = TRUE;
    if (IsThemedSeparator(bHorizontal))
    {
        StaticTheme()->OnDrawControlSeparator(pDC, this, rect, bHorizontal);
        return 0;
    }
    // Without the theme the line is a frame two pixels thick, shadow on the top and left and
    // highlight on the bottom and right, which reads as a groove.
    if (Kind() == SS_ETCHEDHORZ)
        rect.bottom = rect.top + 2;
    else
        rect.right = rect.left + 2;
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    return 0;
}

LRESULT CZUVIStatic::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const UINT nKind = Kind();
    // Kinds from SS_ICON up to 0xF are left to the platform unless the control has images. The
    // etched kinds, 0x10 and 0x11, go on to the branches below.
    if (m_Images.GetCount() == 0 && nKind >= SS_ICON && nKind <= 0xF)
        return Default();

    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    m_bPrinting = TRUE;
    LRESULT lResult = 0;
    BOOL bHorizontal = TRUE;
    if ((lParam & PRF_NONCLIENT) != 0 && (nKind == SS_ETCHEDHORZ || nKind == SS_ETCHEDVERT))
        lResult = PrintEtchedLine(pDC);
    else if ((m_bBackstageMode && !IsThemedSeparator(bHorizontal)) || (HasCustomLook() && (lParam & PRF_CLIENT) != 0))
    {
        // A backstage page draws its statics itself or not at all.
        if ((lParam & PRF_CLIENT) != 0)
            OnDraw(pDC);
    }
    else
    {
        lResult = Default();
    }
    m_bPrinting = FALSE;
    return lResult;
}

void CZUVIStatic::SizeToContent(int nMode)
{
    if (m_Images.GetCount() > 0)
    {
        const CSize size = m_Images.GetImageSize();
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kStaticSizeOnly);
        return;
    }
    if (!IsTextKind() || GetWindowTextLength() == 0)
        return;

    CClientDC dc(this);
    CZUVIObjectSelector font(dc, ValidFont());
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    CRect rectClient;
    GetClientRect(rectClient);
    // In automatic mode a control less than two text lines high counts as single line: with 16
    // pixel lines, a height of 31 gives one line and 32 may wrap.
    const BOOL bSingleLine =
        nMode == SizeToContentSingleLine || (nMode == SizeToContentAuto && rectClient.Height() < 2 * tm.tmHeight);

    UINT nFormat = DT_CALCRECT;
    if (!bSingleLine && (GetStyle() & SS_ELLIPSISMASK) == 0 && Kind() != SS_LEFTNOWORDWRAP)
        nFormat |= DT_WORDBREAK;
    const CString strText = DisplayText(nFormat);
    // The huge width puts no limit on a single line, and DT_CALCRECT then narrows the rectangle to
    // the text. Otherwise the present width is the limit and the height follows from it.
    CRect rect(0, 0, bSingleLine ? 0x7FFFFFFF : rectClient.Width(), 0);
    dc.DrawText(strText, rect, nFormat);
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), kStaticSizeOnly);
}

// --- messages --------------------------------------------------------------------------------------

void CZUVIStatic::RedrawParentUnder()
{
    // The label is drawn transparently, so a change has to start from the parent: its area under
    // the control is erased and redrawn, and RDW_ALLCHILDREN makes the control repaint on top.
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    CRect rect;
    GetWindowRect(rect);
    pParent->ScreenToClient(rect);
    pParent->RedrawWindow(rect, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
}

LRESULT CZUVIStatic::OnSetText(WPARAM, LPARAM)
{
    LRESULT lResult = 0;
    if (m_bBackstageMode && !ZUVIGlobalData.IsHighContrastMode())
    {
        // The platform paints the new text at once; without the redraw it would flash in its look.
        SetRedraw(FALSE);
        lResult = Default();
        SetRedraw(TRUE);
        RedrawWindow(nullptr, nullptr, kStaticRepaintNow);
    }
    else
    {
        lResult = Default();
    }
    RedrawParentUnder();
    return lResult;
}

LRESULT CZUVIStatic::OnSetFont(WPARAM wParam, LPARAM)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    return Default();
}

void CZUVIStatic::OnEnable(BOOL bEnable)
{
    CStatic::OnEnable(bEnable);
    RedrawParentUnder();
}

void CZUVIStatic::OnDestroy()
{
    // The handle is forgotten, not deleted, because the control does not own it.
    m_hFont = nullptr;
    CStatic::OnDestroy();
}

LRESULT CZUVIStatic::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    return 0;
}

LRESULT CZUVIStatic::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    return 0;
}

LRESULT CZUVIStatic::OnSetControlBackstageMode(WPARAM, LPARAM)
{
    // wParam is not looked at: the message switches the mode on and cannot switch it off.
    m_bBackstageMode = TRUE;
    return 0;
}

LRESULT CZUVIStatic::OnChangeUnderline(WPARAM wParam, LPARAM lParam)
{
    const BOOL bShow = wParam != 0;
    if (bShow == m_bShowUnderlines)
        return 0;
    m_bShowUnderlines = bShow;
    if (lParam != 0)
        RedrawWindow(nullptr, nullptr, kStaticRepaintNow);
    return 0;
}

// How the skinned Office 2007 look paints the non-client area of the library's frames, MDI children,
// dialogs and property sheets: a rounded window region, the caption from the style's caption image
// (or the symmetric gradient of the gradient-caption scheme), caption buttons from per-button glyph
// strips, the title and the document name in two colours, and nine-part border images.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"
#include "uilib/themes/skins/ZUVINcWindow.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

#include <algorithm>

namespace
{
// The value goes to CreateRoundRectRgn as the width and height of the corner ellipse, so it is a
// diameter and the visible radius is about half of it.
constexpr int kWindowCorner = 9;
constexpr int kMenuCorner = 3;
constexpr int kCaptionButtonPressed = 1;
// These states aren't row numbers: the button backgrounds have hot in row 0 and pressed in row 1,
// the glyph strips hot in row 1 and pressed in row 2.
constexpr int kCaptionButtonHot = 2;
// The caption's title and document parts are joined by a three-character separator kept with the title.
constexpr int kTitleSeparatorLength = 3;

BOOL IsRibbonCaptionShown(CZUVIRibbonBar* pRibbonBar)
{
    return pRibbonBar != nullptr && pRibbonBar->GetSafeHwnd() != nullptr && pRibbonBar->IsWindowVisible() &&
           pRibbonBar->IsReplaceFrameCaption();
}

// An empty rect is skipped, which the caller relies on when the first part of an overlong caption
// leaves no room for the second. On glass, color is not used and the glow settings are passed on
// instead.
void DrawCaptionTextPart(CDC* pDC, CRect rect, const CString& text, UINT nFormat, COLORREF color, BOOL bOnGlass,
                         int nGlowSize, COLORREF clrGlow, CZUVIVisualManager& theme)
{
    if (rect.IsRectEmpty() || text.IsEmpty())
        return;
    if (bOnGlass)
    {
        theme.OnDrawTextOnGlass(pDC, text, rect, nFormat, nGlowSize, clrGlow);
        return;
    }
    pDC->SetTextColor(color);
    pDC->DrawText(text, rect, nFormat);
}
}  // namespace

BOOL CZUVIVisualManager2007::IsLibraryDialog(const CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr &&
           (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CZUVIPropertySheet)));
}

// bMaximized is needed beside dwStyle because OnNcPaint strips WS_MAXIMIZE from the style it
// passes on for maximized windows that aren't dialogs; without it their button would show the
// maximize glyph instead of restore. An unknown hit gives 0, for which OnDrawFrameCaptionButton
// draws no glyph.
UINT CZUVIVisualManager2007::CaptionButtonCommand(const CZUVIFrameCaptionButton& button, BOOL bMaximized, DWORD dwStyle)
{
    switch (button.GetHit())
    {
    case CZUVICaptionButton::HitClose:
        return SC_CLOSE;
    case CZUVICaptionButton::HitFrameMaximize:
        return bMaximized || (dwStyle & WS_MAXIMIZE) != 0 ? SC_RESTORE : SC_MAXIMIZE;
    case CZUVICaptionButton::HitFrameMinimize:
        return (dwStyle & WS_MINIMIZE) != 0 ? SC_RESTORE : SC_MINIMIZE;
    case CZUVICaptionButton::HitFrameExtra:
        return SC_CONTEXTHELP;
    default:
        return 0;
    }
}

// Scales the glyph, shrinks it evenly if it is too large, and centres it. A 16 by 16 glyph at
// scale 2 becomes 32 by 32; in a 24 by 40 rect the ratio is min(24/32, 40/32) = 0.75, so it ends
// as 24 by 24, 8 pixels below the top.
CRect CZUVIVisualManager2007::ScaledGlyphRect(const CRect& rect, CSize glyph, double scale)
{
    CSize size(int(glyph.cx * scale), int(glyph.cy * scale));
    if (size.cx > rect.Width() || size.cy > rect.Height())
    {
        const double ratio =
            std::min(double(rect.Width()) / std::max(1L, size.cx), double(rect.Height()) / std::max(1L, size.cy));
        size = CSize(int(size.cx * ratio), int(size.cy * ratio));
    }
    const CPoint topLeft(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    return CRect(topLeft, size);
}

BOOL CZUVIVisualManager2007::IsFrameSkinned()
{
    return IsStyleInForce() && !ZUVIGlobalData.DwmIsCompositionEnabled();
}

BOOL CZUVIVisualManager2007::OnSetWindowRegion(CWnd* pWnd, int nWidth, int nHeight)
{
    if (!IsRichColor())
        return CZUVIVisualManager2003::OnSetWindowRegion(pWnd, nWidth, nHeight);
    const BOOL bMenu = pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenu));
    return SetSkinnedWindowRegion(pWnd, nWidth, nHeight, bMenu ? kMenuCorner : kWindowCorner);
}

// Returns TRUE once it has set or cleared the region and FALSE when it left the window as it was.
// Windows are rounded by default; a dialog or property sheet depends on its caption style, or on
// HadCaption when its library dialog switch is off.
BOOL CZUVIVisualManager2007::SetSkinnedWindowRegion(CWnd* pWnd, int nWidth, int nHeight, int nCorner)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr || !IsStyleInForce() ||
        (ZUVIGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionUsed()))
        return FALSE;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBar)))
        return FALSE;
    if (pWnd->IsZoomed())
    {
        pWnd->SetWindowRgn(nullptr, TRUE);
        return TRUE;
    }
    BOOL bRounded = TRUE;
    if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pWnd))
        bRounded = pDialog->IsLibraryDialogSwitchOn() ? (pWnd->GetStyle() & WS_CAPTION) != 0 : pDialog->HadCaption();
    else if (auto* pSheet = DYNAMIC_DOWNCAST(CZUVIPropertySheet, pWnd))
        bRounded = pSheet->IsLibraryDialogSwitchOn() ? (pWnd->GetStyle() & WS_CAPTION) != 0 : pSheet->HadCaption();

    CRgn region;
    if (!bRounded)
    {
        if (!region.CreateRectRgn(0, 0, nWidth + 1, nHeight + 1))
            return FALSE;
    }
    else
    {
        // CreateRoundRectRgn leaves out the right and bottom edge, so 1 is added to each size to
        // keep the last column and row of the window.
        if (!region.CreateRoundRectRgn(0, 0, nWidth + 1, nHeight + 1, nCorner, nCorner))
            return FALSE;
        const CZUVINcWindow window = CZUVINcWindow::Describe(pWnd);
        if (window.bMDIChild || window.bDialog)
        {
            // only the top corners are round
            CRgn lower;
            // For a 300 by 200 window with corner 9, the rectangle from (0, 9) to (300, 200) is
            // joined in, which fills up the two lower corners. If it can't be created, the window
            // keeps four round corners.
            if (lower.CreateRectRgn(0, nCorner, nWidth, nHeight))
                region.CombineRgn(&region, &lower, RGN_OR);
        }
    }
    // the window owns the region from here on
    pWnd->SetWindowRgn(static_cast<HRGN>(region.Detach()), TRUE);
    return TRUE;
}

CSize CZUVIVisualManager2007::GetNcSysButtonSize(CSize& size)
{
    // the caller passes the system's size of the set it lays out
    const BOOL bSmall = size.cx == ::GetSystemMetrics(SM_CXSMSIZE) && size.cx != ::GetSystemMetrics(SM_CXSIZE);
    // Set 1 is used just where the incoming width is the small one and differs from the normal
    // one; where the system has the same width for both, set 0 is taken. A set without a size
    // leaves the caller's value unchanged.
    const CSize styled = m_szSysBtnConst[bSmall ? 1 : 0];
    if (styled.cx <= 0 || styled.cy <= 0)
        return size;
    return size = ZUVIGlobalUtils.ScaleForDpi(styled);
}

BOOL CZUVIVisualManager2007::OnFillDialog(CDC* pDC, CDialog* pDialog, CRect rect)
{
    if (!IsStyleInForce() || m_brDlgBackground.GetSafeHandle() == nullptr)
        return CZUVIVisualManager2003::OnFillDialog(pDC, pDialog, rect);
    ::FillRect(pDC->GetSafeHdc(), rect, GetDialogBackgroundBrush(pDialog));
    return TRUE;
}

// The test is on the brush alone, not on the style. The theme keeps ownership of its brush, so a
// caller must not delete the handle; pDialog may be null, since the painting code passes the
// result of a downcast.
HBRUSH CZUVIVisualManager2007::GetDialogBackgroundBrush(CDialog* pDialog)
{
    if (m_brDlgBackground.GetSafeHandle() != nullptr)
        return static_cast<HBRUSH>(m_brDlgBackground.GetSafeHandle());
    return CZUVIVisualManager2003::GetDialogBackgroundBrush(pDialog);
}

void CZUVIVisualManager2007::OnDrawDialogSizeGrip(CDC* pDC, CDialog* pDialog, CRect rect)
{
    auto* pLibraryDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pDialog);
    if (IsStyleInForce() && pLibraryDialog != nullptr && pLibraryDialog->IsVisualManagerStyle())
        OnDrawStatusBarSizeBox(pDC, nullptr, rect);
    else
        CZUVIVisualManager2003::OnDrawStatusBarSizeBox(pDC, nullptr, rect);
}

HBRUSH CZUVIVisualManager2007::GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::GetDialogHeaderBrush(pDialog, pclrLine);
    return CZUVIVisualManager2003::GetDialogHeaderBrush(pDialog, pclrLine);
}

COLORREF CZUVIVisualManager2007::GetDialogHighlightColor(CWnd* pWnd)
{
    return IsStyleInForce() ? ZUVIGlobalData.barTextColor : CZUVIVisualManager2003::GetDialogHighlightColor(pWnd);
}

CFont* CZUVIVisualManager2007::GetCaptionFont()
{
    return IsStyleInForce() ? &m_fntCaption : CZUVIVisualManager2003::GetCaptionFont();
}

COLORREF CZUVIVisualManager2007::GetCaptionTextColor(CWnd* pWnd, BOOL bActive)
{
    return IsStyleInForce() ? GetFrameCaptionTextColor(bActive, TRUE)
                            : CZUVIVisualManager2003::GetCaptionTextColor(pWnd, bActive);
}

COLORREF CZUVIVisualManager2007::GetFrameCaptionTextColor(BOOL bActive, BOOL bTitle)
{
    if (bTitle)
        return bActive ? m_clrCaptionActiveTitleText : m_clrCaptionInactiveTitleText;
    return bActive ? m_clrCaptionActiveText : m_clrCaptionInactiveText;
}

BOOL CZUVIVisualManager2007::IsRibbonInFrameCaption(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    // Without composition the answer is TRUE whether or not the window has a ribbon. With
    // composition in use it takes a visible ribbon that replaces the caption, on Windows 10 or
    // later.
    if (!ZUVIGlobalData.DwmIsCompositionEnabled() || !IsDwmCompositionUsed())
        return TRUE;
    CZUVIRibbonBar* pRibbonBar = GetFrameRibbonBar(pWnd);
    return IsRibbonCaptionShown(pRibbonBar) && ZUVIGlobalData.isWin10OrLater;
}

// --- caption ----------------------------------------------------------------------------------

void CZUVIVisualManager2007::FillGradientCaption(CDC* pDC, CRect rect, BOOL bActive)
{
    // The gradient keeps clear of the caption image's sides, because the callers then lay an image
    // frame on top with DrawFrame.
    const CRect& sides = m_rndMainBorderCaption.GetParams().m_rectSides;
    rect.DeflateRect(sides.left, sides.top, sides.right, sides.bottom);
    const COLORREF clrStart = bActive ? m_clrCaptionActiveStart : m_clrCaptionInactiveStart;
    const COLORREF clrFinish = bActive ? m_clrCaptionActiveFinish : m_clrCaptionInactiveFinish;
    CZUVIDrawManager(*pDC).FillGradient2(rect, clrStart, clrFinish, clrFinish, clrStart, FALSE, 50);
}

// Returns TRUE when the document comes first. With the frame title "App", the prefixed text "Doc1
// - App" has 10 characters and a title part of min(10, 3 + 3) = 6, so it splits into "Doc1" and "
// - App"; without the prefix, "App - Doc1" splits into "App - " and "Doc1".
BOOL CZUVIVisualManager2007::SplitFrameCaptionText(CWnd* pWnd, CString& strTitle, CString& strDocument)
{
    CString text;
    pWnd->GetWindowText(text);
    strTitle = text;
    strDocument.Empty();
    auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pWnd);
    const DWORD dwStyle = pWnd->GetStyle();
    if (pFrame == nullptr || (dwStyle & FWS_ADDTOTITLE) == 0)
        return FALSE;
    const BOOL bPrefix = (dwStyle & FWS_PREFIXTITLE) != 0;
    const CString frameTitle = pFrame->GetTitle();
    if (frameTitle.IsEmpty())
    {
        strDocument = text;
        return bPrefix;
    }
    if (text.GetLength() < frameTitle.GetLength())
        return bPrefix;
    // The bound matters when the text is the frame title alone: three letters give 3 rather than
    // 6, and the document part stays empty.
    const int nTitleLength = std::min(text.GetLength(), frameTitle.GetLength() + kTitleSeparatorLength);
    if (bPrefix)
    {
        if (text.Right(frameTitle.GetLength()) == frameTitle)
        {
            strTitle = text.Right(nTitleLength);
            strDocument = text.Left(text.GetLength() - nTitleLength);
        }
    }
    else if (text.Find(frameTitle) >= 0)
    {
        strTitle = text.Left(nTitleLength);
        strDocument = text.Mid(nTitleLength);
    }
    return bPrefix;
}

void CZUVIVisualManager2007::OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nCommand, int nState, BOOL bSmall,
                                                      BOOL bActive, BOOL bRibbonStyle, BOOL bEnabled)
{
    const double scale = ZUVIGlobalUtils.GetDpiScale();
    int nSet = bSmall ? 1 : 0;
    if (!bSmall)
    {
        const CRect& corners = m_rndSysBtnBack[0].GetParams().m_rectCorners;
        const CZUVIToolBarImages& restore = m_imgSysBtnRestore[0];
        // glyphs read for the screen's scale are that large already
        const double stretch = scale / restore.GetScale();
        const CSize glyph = restore.GetImageSize();
        // The restore glyph stands for the whole set. A 30 pixel wide button with corners of 4 has
        // 22 pixels left, so a 16 pixel glyph stretched by 1.5 to 24 doesn't fit and the small set
        // is used.
        if (rect.Width() - corners.left - corners.right < int(glyph.cx * stretch) ||
            rect.Height() - corners.top - corners.bottom < int(glyph.cy * stretch))
            nSet = 1;
    }
    CZUVIToolBarImages* pGlyphs = nullptr;
    switch (nCommand)
    {
    case SC_CLOSE:
        pGlyphs = &m_imgSysBtnClose[nSet];
        break;
    case SC_MINIMIZE:
        pGlyphs = &m_imgSysBtnMinimize[nSet];
        break;
    case SC_MAXIMIZE:
        pGlyphs = &m_imgSysBtnMaximize[nSet];
        break;
    case SC_RESTORE:
        pGlyphs = &m_imgSysBtnRestore[nSet];
        break;
    case SC_CONTEXTHELP:
        pGlyphs = &m_imgSysBtnHelp[nSet];
        break;
    default:
        break;
    }

    // Glyph rows are 0 for normal, 1 for hot, 2 for pressed and 3 for an inactive window or a
    // disabled button. A hot or pressed state below overrides row 3.
    int nGlyphRow = bActive && bEnabled ? 0 : 3;
    if (nState != 0)
    {
        CZUVIControlRenderer* pBack = &m_rndSysBtnBack[nSet];
        if (m_nType >= 20 && bRibbonStyle)
            pBack = &m_rndRibbonBtnNormal_S;
        else if (nCommand == SC_CLOSE && IsRendererLoaded(m_rndSysBtnBackClose[nSet]))
            pBack = &m_rndSysBtnBackClose[nSet];
        pBack->Draw(pDC, rect, nState == kCaptionButtonHot ? 0 : 1);
        nGlyphRow = nState == kCaptionButtonHot ? 1 : 2;
    }
    // An unknown command, or a strip with too few rows, leaves the background alone: a three-row
    // strip gives an inactive button no glyph.
    if (pGlyphs == nullptr || pGlyphs->GetCount() <= nGlyphRow)
        return;
    // each strip holds one glyph, its states stacked as rows; one read for the screen's scale is
    // drawn as it is
    if (scale == 1.0 || pGlyphs->GetScale() == scale)
    {
        pGlyphs->Draw(pDC, rect, nGlyphRow, 1, 1);
        return;
    }
    const CRect target = ScaledGlyphRect(rect, pGlyphs->GetImageSize(), scale);
    pGlyphs->Draw(pDC, target, nGlyphRow, 3, 3);
}

// Title and document are measured separately and drawn side by side as first and second part, so
// each gets its own colour. The caption font must already be selected in the DC, since both the
// measuring and the drawing use it.
void CZUVIVisualManager2007::OnDrawFrameCaptionText(CDC* pDC, CRect rect, const CString& strTitle,
                                                    const CString& strDocument, BOOL bPrefix, BOOL bActive, BOOL bRTL,
                                                    BOOL bCenter, BOOL bOnGlass, int nGlowSize, COLORREF clrGlow)
{
    if ((strTitle.IsEmpty() && strDocument.IsEmpty()) || rect.Width() <= 0)
        return;
    CZUVIBkModeSelector transparent(*pDC, TRANSPARENT);
    CZUVITextColorSelector restoreColor(*pDC);
    // DT_NOPREFIX keeps an ampersand in a document name as a character instead of turning it into
    // an underline.
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | (bRTL ? DT_RTLREADING : 0);

    if (strDocument.IsEmpty())
    {
        const int nExtent = pDC->GetTextExtent(strTitle).cx;
        if (bCenter && nExtent < rect.Width())
            rect.left += (rect.Width() - nExtent) / 2;
        rect.right = std::min<LONG>(rect.left + nExtent, rect.right);
        DrawCaptionTextPart(pDC, rect, strTitle, nFormat, GetFrameCaptionTextColor(bActive, TRUE), bOnGlass, nGlowSize,
                            clrGlow, *this);
        return;
    }

    const CString& strFirst = bPrefix ? strDocument : strTitle;
    const CString& strSecond = bPrefix ? strTitle : strDocument;
    const COLORREF clrFirst = GetFrameCaptionTextColor(bActive, !bPrefix);
    const COLORREF clrSecond = GetFrameCaptionTextColor(bActive, bPrefix);
    const int nFirst = pDC->GetTextExtent(strFirst).cx;
    const int nSecond = pDC->GetTextExtent(strSecond).cx;
    const int nTotal = nFirst + nSecond;
    const int nLeftBeforeCentring = rect.left;
    if (bCenter && nTotal < rect.Width())
        rect.left += (rect.Width() - nTotal) / 2;
    rect.right = std::min<LONG>(rect.left + nTotal, rect.right);
    const int nAvailable = rect.Width();

    CRect firstRect = rect;
    // Right to left, the first part keeps its full width at the right edge and the second is cut.
    // With widths 60 and 100 in 120 pixels, the offset is 100 + 120 - 160 = 60: the first takes 60
    // to 120 and the second 0 to 60. The bound of 0 covers a first part wider than the whole rect.
    if (bRTL)
        firstRect.left += nTotal <= nAvailable ? nSecond : std::max(0, nSecond + nAvailable - nTotal);
    DrawCaptionTextPart(pDC, firstRect, strFirst, nFormat, clrFirst, bOnGlass, nGlowSize, clrGlow, *this);

    CRect secondRect = rect;
    // If the first part is wider than the rect, this moves left past right, and
    // DrawCaptionTextPart skips the second part.
    if (!bRTL)
        secondRect.left += nFirst;
    else if (nTotal <= nAvailable)
        secondRect = CRect(firstRect.left - nSecond, rect.top, firstRect.left, rect.bottom);
    else
        secondRect = CRect(nLeftBeforeCentring, rect.top, rect.right - nFirst, rect.bottom);
    DrawCaptionTextPart(pDC, secondRect, strSecond, nFormat, clrSecond, bOnGlass, nGlowSize, clrGlow, *this);
}

// Image rows come in pairs, active then inactive: 0 and 1 for a caption, 2 and 3 for a window
// without a caption bar, 4 and 5 for a library dialog without one. An image with fewer rows falls
// back to a lower pair, so an inactive captionless dialog gets row 5, 3 or 1.
void CZUVIVisualManager2007::DrawAppCaption(CDC& dc, CRect rect, BOOL bActive, BOOL bNoCaptionBar, BOOL bMaximized,
                                            CSize border)
{
    CZUVIControlRenderer& renderer = m_rndMainBorderAppCaption;
    const int nRows = renderer.GetImageCount();
    int nRow = nRows > 2 && bNoCaptionBar ? 2 : 0;
    const BOOL bCaptionlessDialog = nRows > 4 && bNoCaptionBar && IsLibraryDialog(m_pNcPaintWnd);
    if (bCaptionlessDialog)
        nRow = 4;
    if (!bActive)
        nRow++;
    if (m_nType >= 20 || bCaptionlessDialog)
    {
        // OnNcPaint grows a maximized dialog's caption by the border at the left, top and right.
        // With a border of 4 and a bottom at 27, the rect runs from -4 to 27; moved to 0 it ends
        // at 31, and taking off 4 brings the bottom back to 27.
        if (bMaximized)
        {
            rect.OffsetRect(-rect.TopLeft());
            rect.bottom -= border.cy;
        }
        if (!bCaptionlessDialog)
        {
            renderer.Draw(&dc, rect, nRow);
            return;
        }
        // the thin top edge only: no corners, no bottom side
        const CRect corners = renderer.GetParams().m_rectCorners;
        const CRect sides = renderer.GetParams().m_rectSides;
        // The renderer is a member used for other captions too, so its corners and sides are
        // copied first and put back after drawing; otherwise the next caption would be drawn with
        // one-pixel edges.
        renderer.SetGeometry(CRect(1, 1, 1, 0), CRect(1, 1, 1, 0));
        renderer.DrawFrame(&dc, rect, nRow);
        renderer.SetGeometry(corners, sides);
        return;
    }
    FillGradientCaption(&dc, rect, bActive);
    renderer.DrawFrame(&dc, rect, nRow);
}

void CZUVIVisualManager2007::OnDrawFrameCaption(CDC* pDC, CRect captionRect, DWORD dwStyle, DWORD dwExStyle,
                                                const CString& strTitle, const CString& strDocument, HICON hIcon,
                                                BOOL bPrefix, BOOL bActive, BOOL bCenter,
                                                const CaptionButtonList& captionButtons)
{
    const BOOL bToolWindow = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
    const int nCaptionHeight = ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION);
    const CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(dwStyle);
    const BOOL bRTL = (dwExStyle & WS_EX_LAYOUTRTL) != 0;
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    if (captionRect.IsRectEmpty())
        return;

    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(pDC, captionRect.Width(), captionRect.Height());
    CZUVIBitmapDC memory(static_cast<HBITMAP>(bitmap.GetSafeHandle()), pDC->GetSafeHdc());
    if (!memory.IsValid())
        return;
    CDC& dc = memory.Cdc();
    // The origin is moved so that the bitmap takes the same coordinates as the window, also for a
    // maximized dialog whose caption starts at negative values. The final BitBlt reads from those
    // coordinates too.
    CZUVIWindowOrgSelector origin(dc, captionRect.TopLeft());

    // With a border of 4 and a caption height of 23, a full caption rect of 27 leaves 23 and
    // counts as a bar, while a rect of just the border leaves 0 and doesn't.
    const BOOL bNoCaptionBar = captionRect.Height() - border.cy < nCaptionHeight;
    DrawAppCaption(dc, captionRect, bActive, bNoCaptionBar, bMaximized, border);

    if (bNoCaptionBar)
    {
        // The condition must match the one in DrawAppCaption, which in this case drew just the
        // thin top edge. The fill starts one pixel in at the left, top and right so that this edge
        // stays visible.
        if (m_rndMainBorderAppCaption.GetImageCount() > 4 && IsLibraryDialog(m_pNcPaintWnd))
        {
            const CRect below(captionRect.left + 1, captionRect.top + 1, captionRect.right - 1, captionRect.bottom);
            ::FillRect(dc.GetSafeHdc(), below, GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, m_pNcPaintWnd)));
        }
    }
    else
    {
        CRect area(captionRect.left + border.cx, captionRect.bottom - nCaptionHeight - 1, captionRect.right - border.cx,
                   captionRect.bottom);
        int nTextLeft = area.left + 2 + (bMaximized ? border.cx : 0);
        if (hIcon != nullptr && !bToolWindow)
        {
            const CSize icon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
            const int nTop = area.top + std::max<int>(0, (nCaptionHeight - icon.cy) / 2);
            ::DrawIconEx(dc.GetSafeHdc(), nTextLeft, nTop, hIcon, icon.cx, icon.cy, 0, nullptr, DI_NORMAL);
            nTextLeft += icon.cx + (bMaximized ? border.cx : 4);
        }
        for (const auto& pButton : captionButtons)
        {
            if (pButton->m_bHidden)
                continue;
            CRect buttonRect = pButton->GetRect();
            if (bMaximized)
                buttonRect.OffsetRect(border.cx, border.cy);
            const int nState = pButton->IsHighlighted() && pButton->IsPressed() ? kCaptionButtonPressed
                               : pButton->IsHighlighted()                       ? kCaptionButtonHot
                                                                                : 0;
            OnDrawFrameCaptionButton(&dc, buttonRect, CaptionButtonCommand(*pButton, m_bNcMaximized, dwStyle), nState,
                                     FALSE, bActive, FALSE, pButton->m_bEnabled);
            // Each visible button can only move the limit further left, so the text ends before
            // the leftmost button whatever the order of the list.
            area.right = std::min<LONG>(area.right, buttonRect.left);
        }
        if ((!strTitle.IsEmpty() || !strDocument.IsEmpty()) && nTextLeft < area.right)
        {
            CZUVIFontSelector font(dc, GetCaptionFont());
            OnDrawFrameCaptionText(&dc, CRect(nTextLeft, area.top, area.right - 1, area.bottom), strTitle, strDocument,
                                   bPrefix, bActive, bRTL, bCenter, FALSE, 0, kNoColor);
        }
    }
    pDC->BitBlt(captionRect.left, captionRect.top, captionRect.Width(), captionRect.Height(), &dc, captionRect.left,
                captionRect.top, SRCCOPY);
}

// --- non-client paint -------------------------------------------------------------------------

void CZUVIVisualManager2007::DrawNcBorders(CDC& dc, CWnd* pWnd, CRect windowRect, BOOL bActive, BOOL bDialog,
                                           CSize border)
{
    const CZUVINcWindow window = CZUVINcWindow::Describe(pWnd);
    CZUVIControlRenderer* pBorder = &m_rndMainBorder;
    if (window.bMDIChild)
        pBorder = &m_rndMDIChildBorder;
    else if (bDialog)
    {
        pBorder = &m_rndDialogBorder;
        // Without a dialog border image, the inside is filled with the dialog background and then
        // excluded from the clip, so the MDI child border shows only in the outer pixel at the
        // left, right and bottom.
        if (!IsRendererLoaded(m_rndDialogBorder))
        {
            CRect inner = windowRect;
            inner.DeflateRect(1, 0, 1, 1);
            ::FillRect(dc.GetSafeHdc(), inner, GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, pWnd)));
            dc.ExcludeClipRect(inner);
            pBorder = &m_rndMDIChildBorder;
        }
    }
    pBorder->DrawFrame(&dc, windowRect, bActive ? 0 : 1);
    if (!bDialog)
        DrawNcStatusBar(dc, pWnd, windowRect, bActive, border);
}

// Carries the status bar's background on into the frame border so that both look like one piece.
// OnNcPaint has excluded the client area from the clip, so although the strip spans the bar's full
// height, only the part on the border is painted.
void CZUVIVisualManager2007::DrawNcStatusBar(CDC& dc, CWnd* pWnd, const CRect& windowRect, BOOL bActive, CSize border)
{
    CWnd* pBar = CWnd::FromHandlePermanent(::GetDlgItem(pWnd->GetSafeHwnd(), AFX_IDW_STATUS_BAR));
    if (pBar == nullptr || !pBar->IsWindowVisible())
        return;
    auto* pRibbonStatusBar = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBar, pBar);
    if (pRibbonStatusBar == nullptr && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIStatusBar)))
        return;
    CRect gripRect;
    const BOOL bGrip = pRibbonStatusBar != nullptr && pRibbonStatusBar->GetSizeGripRect(gripRect);
    const BOOL bExtended = pRibbonStatusBar != nullptr && pRibbonStatusBar->IsExtendedIntoFrame();
    CRect barRect;
    pBar->GetClientRect(barRect);
    const int nRow = bActive ? 0 : 1;
    // The height of a bar extended into the frame already includes the border. With the window's
    // bottom at 600, a bar of 22 and a border of 4, the strip starts at 574, or at 578 for an
    // extended bar.
    CRect strip(windowRect.left, windowRect.bottom - barRect.Height() - (bExtended ? 0 : border.cy), windowRect.right,
                windowRect.bottom);
    m_rndStatusBarBack.Draw(&dc, strip, nRow);
    if (!bGrip)
        return;
    // The offset turns the grip's position in the bar into one in the window. In a window 608 wide
    // with a border of 4, a grip from 585 to 600 gives 585 + (608 - 600 - 4) = 589; the corner
    // width is then taken off so that the image's left corner lies before the grip.
    const int nLeft = gripRect.left + (windowRect.right - gripRect.right - border.cx) -
                      m_rndStatusBarBackExt.GetParams().m_rectCorners.left;
    m_rndStatusBarBackExt.Draw(&dc, CRect(nLeft, strip.top, windowRect.right, windowRect.bottom), nRow);
}

// Shuts out the client area, then paints the caption, then the borders; the caption is excluded
// from the clip before the borders so that they can't run over it. An empty redrawRect means no
// further limit on the painting.
BOOL CZUVIVisualManager2007::OnNcPaint(CWnd* pWnd, CZUVICaptionButton* pCaptionButton, CRect redrawRect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnNcPaint(pWnd, pCaptionButton, redrawRect);
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;

    CWindowDC dc(pWnd);
    if (dc.GetSafeHdc() == nullptr)
        return CZUVIVisualManager2003::OnNcPaint(pWnd, pCaptionButton, redrawRect);
    CZUVIClipSelector clip(dc);
    if (!redrawRect.IsRectEmpty())
        clip.SelectRect(redrawRect);

    CRect windowRect, clientRect;
    pWnd->GetWindowRect(windowRect);
    pWnd->GetClientRect(clientRect);
    pWnd->ClientToScreen(clientRect);
    // The client rect must be moved first, as it needs the window's screen position, which the
    // next line turns into 0. A window at (100, 50) with its client area at (104, 77) gets a
    // client rect starting at (4, 27).
    clientRect.OffsetRect(-windowRect.TopLeft());
    windowRect.OffsetRect(-windowRect.TopLeft());
    clip.Exclude(clientRect);

    const BOOL bActive = GetFrameActiveState(pWnd);
    const CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(pWnd);
    const CZUVINcWindow window = CZUVINcWindow::Describe(pWnd);
    const DWORD dwStyle = pWnd->GetStyle();
    const BOOL bMinimized = pWnd->IsIconic();
    CRect captionRect = windowRect;
    if (!bMinimized)
        captionRect.bottom = captionRect.top + border.cy;
    m_bNcMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    // frames, MDI children and their kin keep their borders when maximized; dialogs get the caption only
    const BOOL bMaximized = m_bNcMaximized && window.bDialog;

    if ((dwStyle & (WS_HSCROLL | WS_VSCROLL)) != 0)
        pWnd->SendMessage(RUVO_REDRAW_SCROLLBAR, WPARAM(-1), LPARAM(dc.GetSafeHdc()));

    if (IsRibbonCaptionShown(window.pRibbonBar))
    {
        if (bMaximized)
            return TRUE;
        captionRect.bottom += window.pRibbonBar->GetCaptionHeight();
        const int nRow = bActive ? 0 : 1;
        if (m_nType >= 20)
            m_rndMainBorderCaption.Draw(&dc, captionRect, nRow);
        else
        {
            FillGradientCaption(&dc, captionRect, bActive);
            m_rndMainBorderCaption.DrawFrame(&dc, captionRect, nRow);
        }
    }
    else
    {
        const DWORD dwExStyle = pWnd->GetExStyle();
        const BOOL bToolWindow = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
        if (bMinimized)
            captionRect.bottom--;
        else
            captionRect.bottom += ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION);
        BOOL bDestroyIcon = FALSE;
        HICON hIcon = ZUVIGlobalUtils.GetWindowIconHandle(pWnd, bDestroyIcon);
        CString strTitle, strDocument;
        const BOOL bPrefix = SplitFrameCaptionText(pWnd, strTitle, strDocument);
        // A client area that starts within the border means there is no caption bar, so the
        // caption shrinks to the border strip; OnDrawFrameCaption recognizes this case by the
        // height.
        if (!bMinimized && clientRect.top <= border.cy)
            captionRect.bottom = captionRect.top + border.cy;
        if (bMaximized)
            captionRect.InflateRect(border.cx, border.cy, border.cx, 0);
        static const CaptionButtonList kNoButtons;
        // OnDrawFrameCaption has no window parameter, so it and DrawAppCaption find the dialog
        // through this member. It is cleared right after the call, and for null IsLibraryDialog
        // answers FALSE.
        m_pNcPaintWnd = pWnd;
        OnDrawFrameCaption(&dc, captionRect, bMaximized ? dwStyle : dwStyle & ~WS_MAXIMIZE, dwExStyle, strTitle,
                           strDocument, hIcon, bPrefix, bActive, m_bCaptionTextCenter,
                           window.pButtons != nullptr ? *window.pButtons : kNoButtons);
        m_pNcPaintWnd = nullptr;
        // GetWindowIconHandle reports through its second argument whether the icon has to be
        // destroyed here, which must wait until the caption is drawn.
        if (bDestroyIcon && hIcon != nullptr)
            ::DestroyIcon(hIcon);
        if (bMaximized)
            return TRUE;
    }

    windowRect.top = captionRect.bottom;
    clip.Exclude(captionRect);
    DrawNcBorders(dc, pWnd, windowRect, bActive, window.bDialog, border);
    return TRUE;
}

// The themed edit's painting: its frame and browse button in the non-client area, the prompt over an
// empty text, the background, and the glyph sets the button draws.
#include "uilib/controls/edits/ZUVIEdit.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace
{
// The magnifier and clear glyphs are drawn in this blue, which the recolouring replaces.
constexpr COLORREF kSearchGlyphColor = RGB(82, 111, 153);
// DrawButtonImage indexes this with m_nBrowseMode, so the entries must follow the values of the
// browse modes, and a new mode needs its own entry. -1 means that the standard set has no picture
// for the mode.
constexpr int kEditStandardGlyph[] = {-1, 0, 2, 1, 0, -1, 3};
// These values go to the visual manager's OnDrawBrowseButton as plain integers, so they must agree
// with what it takes as its states.
constexpr int kBrowseStateNormal = 0;
constexpr int kBrowseStatePressed = 1;
constexpr int kBrowseStateHot = 2;

CZUVIVisualManager* EditTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

// The library's images with alpha, for displays of more than 15 bits per pixel.
BOOL EditRichImages()
{
    return ZUVIGlobalData.allowAlphaImageSets && ZUVIGlobalData.bitsPerPixel > 15;
}

COLORREF EditBrushColor(HBRUSH hBrush)
{
    // Starts zeroed, so a brush that cannot be read counts as black.
    LOGBRUSH lb{};
    ::GetObjectW(hBrush, sizeof lb, &lb);
    return lb.lbColor;
}

// An image centred in a rectangle (never left or above it), in the set's enabled or disabled look.
void DrawEditGlyphCentred(CZUVIToolBarImages& images, CDC* pDC, const CRect& rect, int nIndex, BOOL bDisabled,
                          int nShift)
{
    const CSize size = images.GetImageSize();
    // An image 16 wide in a rectangle 20 wide starts 2 pixels in; in one 10 wide the difference is
    // negative and it starts at the left edge. nShift then moves it right and down for a pressed
    // button.
    const int x = rect.left + std::max(0, int(rect.Width() - size.cx) / 2) + nShift;
    const int y = rect.top + std::max(0, int(rect.Height() - size.cy) / 2) + nShift;
    CZUVIImageDrawState state;
    // EndDrawImage is due only after a successful PrepareDrawImage, so a failure leaves before
    // both the drawing and the clean-up.
    if (!images.PrepareDrawImage(state))
        return;
    images.DrawInternal(pDC, x, y, nIndex, FALSE, bDisabled);
    images.EndDrawImage(state);
}

CRect EditWindowRectAtOrigin(CWnd* pWnd)
{
    // A window DC has its origin at the window's top left corner, so the frame is drawn in a
    // rectangle that starts at 0, 0.
    CRect rect;
    pWnd->GetWindowRect(rect);
    rect.OffsetRect(-rect.left, -rect.top);
    return rect;
}
}  // namespace

// --- frame -----------------------------------------------------------------------------------------

COLORREF CZUVIEdit::BorderColor(BOOL bFocused) const
{
    // Without a focus colour of its own, a focused edit keeps the normal border colour. That may
    // be -1 too, which leaves the border to the theme.
    return bFocused && m_colors.clrBorderFocused != COLORREF(-1) ? m_colors.clrBorderFocused : m_colors.clrBorder;
}

BOOL CZUVIEdit::HasBorder() const
{
    return (GetExStyle() & WS_EX_CLIENTEDGE) != 0 || (GetStyle() & WS_BORDER) != 0;
}

BOOL CZUVIEdit::DrawsOwnBorder() const
{
    // OnNcPaint and OnPrint both ask this, so the screen and a printed image get the same kind of
    // frame.
    return HasBorder() &&
           (m_bVisualManagerStyle || m_bOnGlass || BorderColor(::GetFocus() == GetSafeHwnd()) != COLORREF(-1));
}

void CZUVIEdit::DrawBorder(CDC* pDC)
{
    CRect rect = EditWindowRectAtOrigin(this);
    // Leaves the two rightmost pixels of the window outside the frame, except with right-to-left
    // reading.
    if (m_bNarrowRightEdge && (GetExStyle() & WS_EX_RTLREADING) == 0)
        rect.right -= 2;
    const COLORREF clrBorder = BorderColor(::GetFocus() == GetSafeHwnd());
    const COLORREF clrBackground =
        m_colors.clrBackground != COLORREF(-1) ? m_colors.clrBackground : ZUVIGlobalData.windowColor;
    CZUVIDrawManager dm(*pDC);
    if (clrBorder == COLORREF(-1))
        EditTheme()->OnDrawControlBorder(pDC, rect, this, m_bOnGlass);
    else
    {
        // One pixel in the border colour, and inside it one pixel in the background colour. The
        // rectangle is then restored, because the rings below are measured from the outer edge.
        dm.DrawRect(rect, kNoColor, clrBorder);
        rect.DeflateRect(1, 1);
        dm.DrawRect(rect, kNoColor, clrBackground);
        rect.InflateRect(1, 1);
    }
    // Both borders take two pixels; a frame that is wider (a plain border with a client edge) has
    // its inner rings in the background, or they would show whatever was last painted there. Scroll
    // bars stand inside the frame: an edit with them keeps the platform's frame there.
    if ((GetStyle() & (WS_VSCROLL | WS_HSCROLL)) != 0)
        return;
    constexpr int kDrawnBorder = 2;
    // The smaller of the two border sizes is the limit: a border of 2 draws no ring, and a border
    // of 3 draws one at inset 2.
    for (int nInset = kDrawnBorder; nInset < std::min(m_sizeBorder.cx, m_sizeBorder.cy); ++nInset)
    {
        CRect ring = rect;
        ring.DeflateRect(nInset, nInset);
        dm.DrawRect(ring, kNoColor, clrBackground);
    }
}

void CZUVIEdit::OnNcPaint()
{
    const BOOL bScrollBars = (GetStyle() & (WS_VSCROLL | WS_HSCROLL)) != 0;
    const BOOL bCustomBorder = BorderColor(::GetFocus() == GetSafeHwnd()) != COLORREF(-1);
    // The platform has to draw the scroll bars, and the whole frame when nothing here replaces it.
    // Otherwise its painting is skipped, so that the standard frame does not appear before the
    // custom one.
    if (bScrollBars || (!m_bVisualManagerStyle && !m_bOnGlass && !bCustomBorder))
        CEdit::OnNcPaint();

    CWindowDC dc(this);
    if (DrawsOwnBorder())
        DrawBorder(&dc);
    // Also called without a button when there is space above or below the text, because
    // DrawBrowseButton fills these strips before it looks at the mode.
    if (m_nBrowseMode != BrowseMode_None || m_nTopSpace > 0 || m_nBottomSpace > 0)
        DrawBrowseButton(&dc, FALSE);
}

LRESULT CZUVIEdit::OnPrint(WPARAM wParam, LPARAM lParam)
{
    // The default print draws the standard frame: our own goes over it, as on the screen. The client
    // is printed here where the window shows it: not every platform's print moves it inside a frame
    // wider than one pixel, and a client printed over the frame leaves paper at its far sides.
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    // Only the client was asked for, so there is no frame to draw over and no offset to correct.
    if ((lParam & PRF_NONCLIENT) == 0)
        return Default();
    if ((lParam & PRF_CHECKVISIBLE) != 0 && !IsWindowVisible())
        return 0;
    // The state of the DC is saved because the default print may leave its origin or clipping
    // changed, and the drawing below relies on window coordinates.
    const int saved = pDC->SaveDC();
    // The client, erase and children flags are taken out, so this call prints only the non-client
    // part; the client follows separately.
    const LRESULT result = DefWindowProc(WM_PRINT, wParam, lParam & ~(PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN));
    pDC->RestoreDC(saved);
    if ((lParam & PRF_CLIENT) != 0)
        PrintClientInFrame(pDC, lParam & (PRF_CLIENT | PRF_ERASEBKGND));
    // Border and button come last, so they lie over the default frame and the client.
    if (DrawsOwnBorder())
        DrawBorder(pDC);
    if (m_nBrowseMode != BrowseMode_None || m_nVertAlign != 0)
        DrawBrowseButton(pDC, TRUE);
    return result;
}

void CZUVIEdit::PrintClientInFrame(CDC* pDC, LPARAM flags)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    // Finds where the client starts inside the window. With the window at 100, 100 and the client
    // at 103, 102 on the screen, the origin moves by 3, 2 and the edit can print itself from 0, 0.
    CPoint ptClient = rectClient.TopLeft();
    ClientToScreen(&ptClient);
    const int saved = pDC->SaveDC();
    pDC->OffsetViewportOrg(ptClient.x - rectWindow.left, ptClient.y - rectWindow.top);
    // Comes after the shift, since the client rectangle is measured from the new origin. It keeps
    // the client's output off the frame.
    pDC->IntersectClipRect(rectClient);
    SendMessage(WM_PRINTCLIENT, WPARAM(pDC->GetSafeHdc()), flags);
    pDC->RestoreDC(saved);
}

// --- browse button ---------------------------------------------------------------------------------

void CZUVIEdit::DrawBrowseButton(CDC* pDC, BOOL bPrinting)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // Window coordinates from here on.
    const CPoint ptOrigin = rectWindow.TopLeft();
    rectClient.OffsetRect(-ptOrigin);
    const int nWidth = rectWindow.Width();
    const int nHeight = rectWindow.Height();

    // These strips lie inside the border but outside the client area, so the edit's own painting
    // does not reach them.
    if (m_nTopSpace > 0)
        OnFillBackground(
            pDC, CRect(m_sizeBorder.cx, m_sizeBorder.cy, nWidth - m_sizeBorder.cx, m_sizeBorder.cy + m_nTopSpace));
    if (m_nBottomSpace > 0)
        OnFillBackground(pDC, CRect(m_sizeBorder.cx, nHeight - m_sizeBorder.cy - m_nBottomSpace,
                                    nWidth - m_sizeBorder.cx, nHeight - m_sizeBorder.cy));
    // Without a button the two hit rectangles keep their earlier values.
    if (m_nBrowseMode == BrowseMode_None)
        return;

    // The button stands directly right of the client area and also spans the strips above and
    // below. A client from 2 to 80 with a button width of 18 puts it from 80 to 98.
    CRect rect(rectClient.right, rectClient.top - m_nTopSpace, rectClient.right + m_nBrowseButtonWidth,
               rectClient.bottom + m_nBottomSpace);
    if ((GetStyle() & ES_MULTILINE) != 0)
    {
        // A multi-line edit can be tall, so its button is at most as high as it is wide and stays
        // at the top. A vertical scroll bar stands between the client and the button, which
        // therefore moves right by its width.
        rect.bottom = std::min(rect.bottom, rect.top + m_nBrowseButtonWidth);
        if ((GetStyle() & WS_VSCROLL) != 0)
            rect.OffsetRect(::GetSystemMetrics(SM_CXVSCROLL), 0);
    }
    {
        CZUVIClipSelector clip(*pDC);
        if (!bPrinting)
            clip.SelectRect(rect);
        // An open popup dialog keeps the button pressed after the mouse has been released.
        OnDrawBrowseButton(pDC, rect, m_bIsButtonPressed || GetPopupDialog() != nullptr, m_bIsButtonHighlighted);
    }

    // Mouse tests use client coordinates, so the rectangle is stored relative to the client: with
    // the client at 2, a button at 80 is kept at 78. Painting is thus what brings the click area
    // up to date after the layout changed.
    rect.OffsetRect(-rectClient.left, -rectClient.top);
    m_rectBtn = rect;
    m_rectClick = m_rectBtn;
    if (m_bWholeControlClickable)
    {
        // The whole window in client coordinates; with a 2 pixel border it begins at -2, -2, so
        // presses on the frame count as well.
        m_rectClick = CRect(0, 0, nWidth, nHeight);
        m_rectClick.OffsetRect(-rectClient.left, -rectClient.top);
    }
}

void CZUVIEdit::OnDrawBrowseButton(CDC* pDC, CRect rect, BOOL bIsButtonPressed, BOOL bIsButtonHot)
{
    const BOOL bEnabled = IsEnabledLook();
    // An empty search box shows the magnifier as a plain sign: it gets neither a pressed nor a hot
    // look. Once there is text, the clear glyph further down takes its place.
    if (m_bSearchMode && m_ImageSearch.GetCount() > 0 && m_bTextIsEmpty)
    {
        OnFillBrowseButton(pDC, rect);
        DrawEditGlyphCentred(m_ImageSearch, pDC, rect, 0, !bEnabled, 0);
        return;
    }

    COLORREF clrText = m_bVisualManagerStyle ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonTextColor;
    // The high contrast schemes keep the normal text colour even when the control is disabled.
    if (!bEnabled && !ZUVIGlobalData.isHighContrastWhite && !ZUVIGlobalData.isHighContrastBlack)
        clrText = ZUVIGlobalData.grayTextColor;

    const BOOL bThemedGlyphs = m_bThemedGlyphs && (m_bSearchMode || m_ImageThemed.GetCount() > 0);
    // Themed glyphs and the reveal button stand on a plain fill that matches the edit. In high
    // contrast mode the visual manager draws a real button face instead.
    if ((bThemedGlyphs || m_nBrowseMode == BrowseMode_PasswordReveal) && !ZUVIGlobalData.IsHighContrastMode())
    {
        OnFillBrowseButton(pDC, rect);
    }
    else
    {
        const int nState = bIsButtonPressed ? kBrowseStatePressed : bIsButtonHot ? kBrowseStateHot : kBrowseStateNormal;
        // FALSE from the visual manager ends the drawing here, with no image or label added.
        if (!EditTheme()->OnDrawBrowseButton(pDC, rect, this, nState, clrText))
            return;
    }

    if (m_bSearchMode && !m_bTextIsEmpty)
    {
        DrawSearchClearGlyph(pDC, rect, bIsButtonPressed, bIsButtonHot);
    }
    else if (m_nBrowseMode == BrowseMode_PopupDialog)
    {
        CZUVIToolbarComboBoxButton button;
        // Outside the visual manager style the themed drop button is tried first, and the
        // manager's own drawing is the fallback. In that style only the manager draws.
        if (m_bVisualManagerStyle || !EditTheme()->DrawComboDropButtonThemed(pDC, rect))
            EditTheme()->OnDrawComboDropButton(pDC, rect, !bEnabled, bIsButtonPressed, bIsButtonHot, &button);
    }
    else
    {
        DrawButtonImage(pDC, rect, bIsButtonPressed, bIsButtonHot);
        // The label stands in only when no browse images are loaded at all; a mode without a
        // picture in a loaded set shows no text.
        if (m_ImageBrowse.GetCount() == 0)
            DrawButtonLabel(pDC, rect, bIsButtonPressed, clrText);
    }
}

void CZUVIEdit::DrawSearchClearGlyph(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot)
{
    // The glyphs are loaded on first use, so a search box that stays empty does not load them.
    if (m_ImageClear.GetCount() == 0)
        LoadSearchImages(FALSE);
    const int nShift = bPressed && EditTheme()->IsPressedButtonContentShifted() ? 1 : 0;
    // The sets for the normal and hot state exist only for themed glyphs; otherwise one set serves
    // both.
    CZUVIToolBarImages& images = !m_bThemedGlyphs ? m_ImageClear : bHot ? m_ImageClearHot : m_ImageClearNormal;
    if (images.GetCount() > 0)
        DrawEditGlyphCentred(images, pDC, rect, 0, !IsEnabledLook(), nShift);
}

void CZUVIEdit::DrawButtonImage(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot)
{
    // Loading may fail and leave the set empty; nothing is drawn then, and the next painting tries
    // again.
    if (m_bThemedGlyphs && m_ImageThemed.GetCount() == 0)
        LoadThemedGlyphs(FALSE);
    // The themed sets have no pressed picture, so a pressed button uses the hot one.
    CZUVIToolBarImages& images = !m_bThemedGlyphs     ? m_ImageBrowse
                                 : (bHot || bPressed) ? m_ImageThemedHot
                                                      : m_ImageThemed;
    if (images.GetCount() == 0)
        return;
    // The standard set holds one picture per kind of button and needs the table; a set given by
    // the caller is used from its first image.
    const int nIndex = m_bDefaultImage ? kEditStandardGlyph[m_nBrowseMode] : 0;
    if (nIndex < 0)
        return;
    // Glass is composed by alpha, which a 32 bit image can carry.
    if (m_bOnGlass)
        images.ConvertTo32Bits();
    const int nShift = bPressed && EditTheme()->IsPressedButtonContentShifted() ? 1 : 0;
    DrawEditGlyphCentred(images, pDC, rect, nIndex, !IsEnabledLook(), nShift);
}

void CZUVIEdit::DrawButtonLabel(CDC* pDC, CRect rect, BOOL bPressed, COLORREF clrText)
{
    if (m_strLabel.IsEmpty())
        return;
    // Together these steps take space off the bottom only: a button from 0 to 20 gives a text
    // rectangle from 0 to 16, so the centred label sits 2 pixels above the middle. A pressed
    // button moves it by one pixel each way.
    rect.DeflateRect(1, 2);
    rect.OffsetRect(0, -2);
    if (bPressed)
        rect.OffsetRect(1, 1);
    constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    CZUVIObjectSelector font(*pDC, ::GetStockObject(DEFAULT_GUI_FONT));
    CZUVITextColorSelector color(*pDC, clrText);
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    if (m_bOnGlass)
        EditTheme()->OnDrawTextOnGlass(pDC, m_strLabel, rect, kFormat, 0, clrText);
    else
        pDC->DrawText(m_strLabel, rect, kFormat);
}

void CZUVIEdit::OnFillBrowseButton(CDC* pDC, CRect rect)
{
    // The pressed fill belongs to themed glyphs only. It is left out where the button has no
    // pressed look: an empty search box, a disabled or read-only look, and the reveal button.
    const BOOL bPressedLook = m_bThemedGlyphs && m_bIsButtonPressed && IsEnabledLook() &&
                              !(m_bSearchMode && m_bTextIsEmpty) && m_nBrowseMode != BrowseMode_PasswordReveal;
    if (m_bOnGlass)
    {
        CZUVIDrawManager dm(*pDC);
        const COLORREF clrFill = bPressedLook      ? ZUVIGlobalData.buttonShadowColor
                                 : IsEnabledLook() ? ZUVIGlobalData.windowColor
                                                   : ZUVIGlobalData.buttonFaceColor;
        dm.DrawRect(rect, clrFill, kNoColor);
    }
    else if (m_brBackground.GetSafeHandle() != nullptr)
    {
        pDC->FillRect(rect, bPressedLook ? &m_brBackgroundShaded : &m_brBackground);
    }
    else if (m_bVisualManagerStyle)
    {
        const HBRUSH hBrush = EditTheme()->GetEditBackgroundBrush(this);
        if (!bPressedLook)
        {
            ::FillRect(pDC->GetSafeHdc(), rect, hBrush);
            return;
        }
        // The pressed colour is derived from the theme's edit background: a dark one is made
        // lighter and a light one darker, so the change shows on both.
        const COLORREF clr = EditBrushColor(hBrush);
        pDC->FillSolidRect(rect, CZUVIDrawManager::IsDarkColor(clr) ? CZUVIDrawManager::ColorMakeLighter(clr, .5)
                                                                    : CZUVIDrawManager::ColorMakeDarker(clr));
    }
    else if (bPressedLook)
    {
        // Without the visual manager style a pressed button takes the caption gradient colour,
        // since there is no edit brush to shade.
        pDC->FillSolidRect(rect, EditTheme()->GetActiveCaptionGradientColor(TRUE));
    }
    else
    {
        pDC->FillRect(rect, IsEnabledLook() ? &ZUVIGlobalData.windowBrush : &ZUVIGlobalData.buttonFaceBrush);
    }
}

void CZUVIEdit::OnFillBackground(CDC* pDC, CRect rect)
{
    if (rect.IsRectEmpty())
        return;
    // The same precedence as for the button: own brush, theme, system colours. The strips and the
    // text area therefore match.
    if (m_brBackground.GetSafeHandle() != nullptr)
    {
        pDC->FillRect(rect, &m_brBackground);
    }
    else if (m_bVisualManagerStyle)
    {
        ::FillRect(pDC->GetSafeHdc(), rect, EditTheme()->GetEditBackgroundBrush(this));
    }
    else
    {
        // A read-only or disabled edit takes the button face colour, as the platform's own edit
        // does.
        const BOOL bWritable = IsWindowEnabled() && (GetStyle() & ES_READONLY) == 0;
        pDC->FillRect(rect, bWritable ? &ZUVIGlobalData.windowBrush : &ZUVIGlobalData.buttonFaceBrush);
    }
}

// --- client area -----------------------------------------------------------------------------------

void CZUVIEdit::OnPaint()
{
    // Cleared on each painting; DoPaintClient sets it again when the text it draws is too wide.
    m_bPromptTruncated = FALSE;
    // Ordinary text off glass needs nothing special, so the platform paints it. The other cases
    // are drawn into a memory DC first, which avoids flicker between the background and the
    // prompt.
    if (!m_bOnGlass && !IsPromptShown() && !IsRevealing())
    {
        CEdit::OnPaint();
        return;
    }
    CPaintDC dcPaint(this);
    CZUVIMemDC memDC(dcPaint, this);
    DoPaintClient(&memDC.GetDC(), IsPromptShown());
}

LRESULT CZUVIEdit::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // DoPaintClient itself sends this message to have the edit draw its content. The
    // m_bPrintingClient flag passes that inner call on to the default handling; without it the two
    // would call each other without end.
    if ((lParam & PRF_CLIENT) != 0 && !m_bPrintingClient && (m_bOnGlass || IsPromptShown()))
    {
        DoPaintClient(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), IsPromptShown());
        return 0;
    }
    return Default();
}

void CZUVIEdit::DoPaintClient(CDC* pDC, BOOL bIsPromptShown)
{
    const BOOL bRevealing = IsRevealing();
    // With neither prompt nor revealed text, which from the callers happens on glass, the edit
    // prints its usual content into the given DC.
    if (!bIsPromptShown && !bRevealing)
    {
        m_bPrintingClient = TRUE;
        SendMessage(WM_PRINTCLIENT, WPARAM(pDC->GetSafeHdc()), PRF_CLIENT);
        m_bPrintingClient = FALSE;
        return;
    }

    CRect rect;
    GetClientRect(rect);
    CString strText;
    GetWindowText(strText);
    // An empty edit prints its own client first, and the prompt goes over it. A multi-line one is
    // also asked to erase its background. With text present only the background is filled, because
    // the edit's own output would show through under the revealed characters.
    if (strText.IsEmpty())
    {
        m_bPrintingClient = TRUE;
        if ((GetStyle() & ES_MULTILINE) != 0)
            SendMessage(WM_PRINT, WPARAM(pDC->GetSafeHdc()), PRF_CLIENT | PRF_ERASEBKGND);
        SendMessage(WM_PRINTCLIENT, WPARAM(pDC->GetSafeHdc()), PRF_CLIENT);
        m_bPrintingClient = FALSE;
    }
    else
    {
        OnFillBackground(pDC, rect);
    }

    // An error message takes precedence over the prompt, in colour as well as in text. A colour of
    // -1 falls through to the prompt colour of m_colors, and from there to the theme's or the
    // system's light gray.
    COLORREF clrText = m_strErrorMessage.IsEmpty() ? m_clrPrompt : m_clrErrorText;
    if (clrText == COLORREF(-1))
        clrText = m_colors.clrPrompt;
    if (clrText == COLORREF(-1))
        clrText = m_bVisualManagerStyle ? EditTheme()->GetLightGrayTextColor() : ZUVIGlobalData.lightGrayTextColor;

    // The low word holds the left margin. With a margin of 3, a border and a scaled gap of 2, the
    // text starts 3 + 1 + 2 = 6 pixels from the client's left edge.
    rect.left += LOWORD(SendMessage(EM_GETMARGINS));
    if (HasBorder())
        rect.DeflateRect(1, 1);
    rect.left += ZUVIGlobalUtils.ScaleForDpi(2);

    const DWORD dwStyle = GetStyle();
    // A multi-line prompt wraps at words, a single line is centred vertically and ends in an
    // ellipsis when cut. DT_NOPREFIX keeps an ampersand visible in either.
    UINT nFormat = (dwStyle & ES_MULTILINE) != 0 ? DT_WORDBREAK | DT_NOPREFIX
                                                 : DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if ((GetExStyle() & WS_EX_RIGHT) != 0 || (dwStyle & ES_RIGHT) != 0)
        nFormat |= DT_RIGHT;
    else if ((dwStyle & ES_CENTER) != 0)
        nFormat |= DT_CENTER;

    CString strShown = m_strErrorMessage.IsEmpty() ? m_strPrompt : m_strErrorMessage;
    // The edit's real text takes the place of the prompt or error message.
    if (bRevealing)
    {
        strShown = strText;
        if (m_bVisualManagerStyle || m_colors.clrText != COLORREF(-1))
            clrText = m_colors.clrText != COLORREF(-1) ? m_colors.clrText : EditTheme()->GetEditTextColor(this);
    }

    // The edit's own font must be selected before the width is measured below, or the truncation
    // test would use the metrics of another font.
    CZUVIObjectSelector font(*pDC, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    CZUVITextColorSelector color(*pDC, clrText);
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    // A text that is too wide is offered in full through the tool tip, which gets the area the
    // text was drawn in.
    if (pDC->GetTextExtent(strShown).cx > rect.Width())
    {
        m_bPromptTruncated = TRUE;
        UpdatePromptToolTip(rect);
    }
    if (m_bOnGlass)
        EditTheme()->OnDrawTextOnGlass(pDC, strShown, rect, nFormat, 0, clrText);
    else
        pDC->DrawText(strShown, rect, nFormat);
}

HBRUSH CZUVIEdit::CtlColor(CDC* pDC, UINT)
{
    // A null brush tells MFC that the control did not choose its colours, so the parent can still
    // do so.
    if (!m_bVisualManagerStyle && m_colors.clrText == COLORREF(-1) && m_colors.clrBackground == COLORREF(-1))
        return nullptr;
    const HBRUSH hBrush = m_brBackground.GetSafeHandle() != nullptr
                              ? static_cast<HBRUSH>(m_brBackground.GetSafeHandle())
                              : EditTheme()->GetEditBackgroundBrush(this);
    // The text cells are painted in this colour, so it must equal the brush's, or patches would
    // show behind the characters.
    pDC->SetBkColor(EditBrushColor(hBrush));
    // A custom text colour applies only to an enabled, writable edit; the disabled and read-only
    // states keep the colours that mark them.
    if (!IsWindowEnabled())
        pDC->SetTextColor(EditTheme()->GetEditTextColor(this));
    else if ((GetStyle() & ES_READONLY) != 0)
        pDC->SetTextColor(ZUVIGlobalData.barTextColor);
    else
        pDC->SetTextColor(m_colors.clrText != COLORREF(-1) ? m_colors.clrText : EditTheme()->GetEditTextColor(this));
    return hBrush;
}

// --- glyphs ----------------------------------------------------------------------------------------

BOOL CZUVIEdit::LoadSingleGlyph(CZUVIToolBarImages& images, UINT nRichId, UINT nPlainId)
{
    CZUVILocalResource localResource;
    // Set before Load, like the other settings the image set needs while it reads the bitmap.
    images.SetTransparentColor(ZUVIGlobalData.buttonFaceColor);
    if (!images.Load(EditRichImages() ? nRichId : nPlainId))
        return FALSE;
    // The bitmap holds one picture, so it is taken whole and not cut into cells; only then is it
    // scaled for the display.
    images.SetSingleImage();
    ZUVIGlobalUtils.ScaleToolBarImagesForDpi(images);
    return TRUE;
}

void CZUVIEdit::LoadDefaultBrowseImages()
{
    // The themed sets go too, since they take their image size from the browse images.
    m_ImageBrowse.Clear();
    m_ImageThemed.Clear();
    m_ImageThemedHot.Clear();
    m_sizeImage = CSize(16, 15);
    {
        CZUVILocalResource localResource;
        m_ImageBrowse.SetImageSize(m_sizeImage);
        m_ImageBrowse.SetTransparentColor(RGB(255, 0, 255));
        // m_sizeImage follows the outcome: the scaled size after loading, or 0 by 0 so that no
        // room is counted for a missing picture.
        if (m_ImageBrowse.Load(EditRichImages() ? IDB_ZUVI_EDIT_BUTTONS_RICH : IDB_ZUVI_EDIT_BUTTONS))
            m_sizeImage = ZUVIGlobalUtils.ScaleToolBarImagesForDpi(m_ImageBrowse);
        else
            m_sizeImage = CSize(0, 0);
    }
    // Must come after the browse images are loaded: it returns early when they are empty and
    // copies their size. TRUE replaces glyphs that were made for other colours.
    LoadThemedGlyphs(TRUE);
    m_bDefaultImage = TRUE;
}

// Fills in all three colours on each path, so a caller may ignore the result. TRUE means that the
// theme's edit background is dark and the glyphs have to be inverted; black in the bitmap then
// becomes white, which is why clrReplaced changes along with the result.
BOOL CZUVIEdit::GetSearchButtonColors(COLORREF& clrNormal, COLORREF& clrHot, COLORREF& clrReplaced)
{
    clrNormal = ZUVIGlobalData.lightGrayTextColor;
    // This default for the hot state is used as it stands only outside the visual manager style,
    // as GetEditPromptColors may replace it.
    clrHot = CZUVIDrawManager::ColorMakeDarker(clrNormal, .2);
    clrReplaced = RGB(0, 0, 0);
    if (!m_bVisualManagerStyle)
        return FALSE;
    EditTheme()->GetEditPromptColors(clrNormal, clrHot, this);
    if (!CZUVIDrawManager::IsDarkColor(EditBrushColor(EditTheme()->GetEditBackgroundBrush(this))))
        return FALSE;
    clrReplaced = RGB(255, 255, 255);
    return TRUE;
}

void CZUVIEdit::LoadThemedGlyphs(BOOL bForce)
{
    if (m_ImageThemed.GetCount() > 0)
    {
        // Glyphs already present are kept unless a reload is forced. If themed glyphs were
        // switched off meanwhile, the sets are emptied and the next test leaves them so.
        if (!bForce && m_bThemedGlyphs)
            return;
        m_ImageThemed.Clear();
        m_ImageThemedHot.Clear();
    }
    if (!m_bThemedGlyphs || m_ImageBrowse.GetCount() == 0)
        return;
    {
        CZUVILocalResource localResource;
        if (!m_ImageThemed.Load(IDB_ZUVI_EDIT_BUTTONS_THEMED))
            return;
    }
    ZUVIGlobalUtils.ScaleToolBarImagesForDpi(m_ImageThemed);
    // The themed glyphs are cut to the same cells as the browse images, because DrawButtonImage
    // uses one index for either set.
    m_ImageThemed.SetImageSize(m_ImageBrowse.GetImageSize());
    COLORREF clrNormal, clrHot, clrReplaced;
    // The order matters: invert first, so that the glyph has the colour in clrReplaced, then copy,
    // then recolour each set. A copy made after the first MapColor would no longer contain that
    // colour, and the hot set would look like the normal one.
    if (GetSearchButtonColors(clrNormal, clrHot, clrReplaced))
        m_ImageThemed.InvertImages();
    m_ImageThemed.CopyTo(m_ImageThemedHot);
    m_ImageThemed.MapColor(clrReplaced, clrNormal);
    m_ImageThemedHot.MapColor(clrReplaced, clrHot);
}

void CZUVIEdit::LoadSearchImages(BOOL bForce)
{
    if (m_ImageClear.GetCount() > 0)
    {
        if (!bForce)
            return;
        m_ImageClear.Clear();
        m_ImageClearNormal.Clear();
        m_ImageClearHot.Clear();
    }
    if (!LoadSingleGlyph(m_ImageClear, IDB_ZUVI_EDIT_CLEAR_RICH, IDB_ZUVI_EDIT_CLEAR))
        return;
    // Both copies are taken while the glyph still has its original blue, which each MapColor below
    // looks for.
    m_ImageClear.CopyTo(m_ImageClearNormal);
    m_ImageClear.CopyTo(m_ImageClearHot);
    // A light bar text colour points to a dark theme, where the original blue would be hard to
    // see; otherwise the plain set keeps its colour.
    if (m_bVisualManagerStyle && CZUVIDrawManager::IsLightColor(ZUVIGlobalData.barTextColor))
        m_ImageClear.MapColor(kSearchGlyphColor, EditTheme()->GetLightGrayTextColor());
    COLORREF clrNormal, clrHot, clrReplaced;
    // Only the normal and hot colours matter here: the glyph is recoloured from its known blue, so
    // no inversion is needed.
    GetSearchButtonColors(clrNormal, clrHot, clrReplaced);
    m_ImageClearNormal.MapColor(kSearchGlyphColor, clrNormal);
    m_ImageClearHot.MapColor(kSearchGlyphColor, clrHot);
}

// How the library's button lays out and paints its parts; every face, glyph and colour comes from
// the current theme.

#include "uilib/controls/buttons/ZUVIButton.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <cmath>

namespace
{
constexpr DWORD kButtonMultiLine = 0x2000;
constexpr DWORD kButtonBottom = 0x800;
constexpr DWORD kButtonTop = 0x400;
constexpr COLORREF kGlassFocus = RGB(0x7F, 0x7F, 0x7F);

// The theme that paints a button: the current one when the button follows it, else the base look.
CZUVIVisualManager* ButtonTheme(BOOL bFollowTheme)
{
    // Built on first use and then shared by the buttons that don't follow the current theme. The
    // reverse case asks for the current manager on each call, so a theme switch shows at the next
    // paint.
    static CZUVIVisualManager s_baseTheme(TRUE);
    return bFollowTheme ? CZUVIVisualManager::GetCurrentManager() : &s_baseTheme;
}

// Vertical placement of a block of the given height by the multi-line position bits.
int PlaceButtonBlock(DWORD dwStyle, const CRect& rect, int nHeight)
{
    // Both bits are needed in the mask: when top and bottom are set together, pos equals neither
    // constant and the block is centred. Without the multi-line bit the position bits are ignored.
    // For a rect from 0 to 40 and a block 16 high, bottom gives 24, top gives 0 and centre gives
    // 12.
    const DWORD pos = dwStyle & (kButtonBottom | kButtonTop);
    if ((dwStyle & kButtonMultiLine) != 0 && pos == kButtonBottom)
        return rect.bottom - nHeight;
    if ((dwStyle & kButtonMultiLine) != 0 && pos == kButtonTop)
        return rect.top;
    return rect.top + (rect.Height() - nHeight) / 2;
}

BOOL ButtonDisplayHasColours()
{
    // Palette displays of 256 colours or fewer report 8 or less, and DrawThemedPushFace then
    // leaves out the button's own face colour.
    return ZUVIGlobalData.bitsPerPixel > 8;
}

// The caption font of command links and buttons with a note: the regular font two pixels taller.
void CreateButtonCaptionFont(CFont& font)
{
    LOGFONTW lf{};
    ZUVIGlobalData.regularFont.GetLogFont(&lf);
    // The sign has to be respected: a negative lfHeight is a character height and a positive one a
    // cell height, so -12 becomes -14 while 12 becomes 14.
    lf.lfHeight += lf.lfHeight < 0 ? -2 : 2;
    font.CreateFontIndirect(&lf);
}

// Centres a size in a band; a negative offset becomes 0 where that direction is clamped.
int CentreInBand(int nBand, int nSize, BOOL bClamped)
{
    // A band of 20 and a size of 30 give -5: unclamped, the item overhangs both ends evenly;
    // clamped, it starts at 0 and overhangs the far end alone.
    const int offset = (nBand - nSize) / 2;
    return offset < 0 && bClamped ? 0 : offset;
}
}  // namespace

void CZUVIButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    DoDrawItem(pDC, lpDIS->rcItem, lpDIS->itemState);
}

void CZUVIButton::OnPaint()
{
    // These kinds are painted by PaintInto. The rest go to the system's button procedure, which
    // for an owner-drawn button asks for the drawing through WM_DRAWITEM, the message whose data
    // DrawItem takes.
    const BOOL paintsItself = m_b3State || (m_bRadioButton && !m_bAutoCheck) || m_bCommandLink;
    if (!paintsItself)
    {
        Default();
        return;
    }
    CPaintDC dc(this);
    PaintInto(dc);
}

LRESULT CZUVIButton::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0 || !(m_b3State || m_bCommandLink))
        return Default();
    // The caller supplies the target DC in wParam, so no CPaintDC is made here; one would paint to
    // the screen and validate the window instead.
    PaintInto(*CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void CZUVIButton::PaintInto(CDC& dc)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // There is no DRAWITEMSTRUCT on this route, so the item state is rebuilt from the window
    // itself. Only focus and disabled are set; the pressed look comes from IsPressed, not from
    // these bits.
    UINT state = ::GetFocus() == m_hWnd ? ODS_FOCUS : 0;
    if (!IsWindowEnabled())
        state |= ODS_DISABLED;
    DoDrawItem(&dc, rectClient, state);
}

void CZUVIButton::DrawParentBackground(CDC* pDC, CRect rect)
{
    // An empty rect stands for the whole client area. The rect limits the fallback fill below, not
    // what the parent paints.
    if (rect.IsRectEmpty())
        GetClientRect(rect);
    CWnd* pParent = GetParent();
    BOOL drawn = FALSE;
    if (pParent != nullptr)
    {
        // The parent paints its own background into our DC, shifted to our place in it.
        CPoint ptOrigin(0, 0);
        // For a button at (30, 40) in its parent this yields (30, 40). Moving the window origin by
        // that much makes the parent's point (30, 40) land on the button's (0, 0), so patterns and
        // gradients line up.
        MapWindowPoints(pParent, &ptOrigin, 1);
        const CPoint ptPrev = pDC->OffsetWindowOrg(ptOrigin.x, ptOrigin.y);
        drawn = BOOL(pParent->SendMessage(WM_ERASEBKGND, WPARAM(pDC->GetSafeHdc())));
        // The old origin must come back before anything else is drawn, or the button's own parts
        // would be shifted too.
        pDC->SetWindowOrg(ptPrev);
    }
    // Reached when there is no parent, or when it answered 0 to WM_ERASEBKGND, meaning it erased
    // nothing.
    if (!drawn)
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
}

// Paints back to front: face or parent background, then border, then content, then focus. Each
// step that draws an edge or a glyph also narrows rect, so OnDraw receives just the room left for
// text and image.
void CZUVIButton::DoDrawItem(CDC* pDCPaint, CRect rectClient, UINT itemState)
{
    CZUVIMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    CRect rect = rectClient;
    const BOOL pressed = IsPressed();
    // A pressed command link takes the other branch and gets a face and border like a push button.
    if (m_bCommandLink && !pressed)
    {
        DrawParentBackground(pDC, CRect());
        if (m_bHighlighted)
            pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
        else if (IsDefaultButton())
        {
            const COLORREF clr = ButtonTheme(m_bVisualManagerStyle)->GetButtonTextColor(this, TRUE, FALSE);
            pDC->Draw3dRect(rect, clr, clr);
        }
        rect.DeflateRect(2, 2);
    }
    else
    {
        // COLORREF(-1) means no colour. Clearing it here keeps a text colour from an earlier paint
        // from reaching TextColor, which prefers m_clrText whenever it is set.
        m_clrText = COLORREF(-1);
        // The order of tests matters: a transparent button skips both the glyph and the themed
        // face, and the plain fill and border run when the theme declines to draw the face.
        if (IsCheckOrRadio() && !m_bTransparent)
            rect = DrawCheckGlyph(pDC, rect);
        else if (m_bTransparent || !m_bVisualManagerStyle || !DrawThemedPushFace(pDC, rect))
        {
            OnFillBackground(pDC, rect);
            OnDrawBorder(pDC, rect, itemState);
        }
    }
    OnDraw(pDC, rect, itemState);
    // The focus step gets the full client rect, not the narrowed one, because OnDrawFocusRect
    // works out its own insets.
    if ((itemState & ODS_FOCUS) != 0 && (itemState & ODS_NOFOCUSRECT) == 0 && m_bDrawFocus)
        OnDrawFocusRect(pDC, rectClient);
}

// Returns the glyph size and, through nGap, the space between glyph and caption. Drawing, focus
// rect and SizeToContent all ask here, so their layouts agree.
CSize CZUVIButton::CheckGlyphSize(int& nGap)
{
    if (m_bExpandButton)
    {
        nGap = ZUVIGlobalUtils.ScaleForDpi(4);
        return ButtonTheme(m_bVisualManagerStyle)->GetExpandButtonSize();
    }
    CSize size = ButtonTheme(m_bVisualManagerStyle)->GetCheckRadioDefaultSize();
    nGap = ZUVIGlobalUtils.ScaleForDpi(2);
    LOGFONTW lfOwn{}, lfGui{};
    // Each GetObjectW must succeed and the stock font's height must not be 0, since it is the
    // divisor below; otherwise the unscaled size stands.
    if (m_hFont != nullptr && ::GetObjectW(m_hFont, sizeof lfOwn, &lfOwn) != 0 &&
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof lfGui, &lfGui) != 0 && lfGui.lfHeight != 0)
    {
        // Glyphs grow along with large fonts. Heights of -24 and -11 give a ratio of about 2.18,
        // so a 13 pixel glyph becomes 28 - 2 = 26 and a gap of 2 becomes 4. Up to a ratio of 1.5
        // nothing changes.
        const double ratio = std::fabs(double(lfOwn.lfHeight) / double(lfGui.lfHeight));
        if (ratio > 1.5)
        {
            size = CSize(int(size.cx * ratio) - 2, int(size.cy * ratio) - 2);
            nGap = int(nGap * ratio + 0.5);
        }
    }
    return size;
}

// Draws the check box, radio circle or expand mark over the parent's background and returns the
// part of rect left for the caption.
CRect CZUVIButton::DrawCheckGlyph(CDC* pDC, CRect rect)
{
    DrawParentBackground(pDC, rect);
    int nGap = 0;
    const CSize size = CheckGlyphSize(nGap);
    // The 0 is a placeholder for the top; the next line sets it by the same rule that OnDraw uses
    // for wrapped text, so glyph and text block move together.
    CRect rectGlyph(CPoint(m_bCheckOnRight ? rect.right - size.cx : rect.left, 0), size);
    rectGlyph.MoveToY(PlaceButtonBlock(GetStyle(), rect, size.cy));
    const BOOL enabled = IsWindowEnabled();
    const BOOL hot = m_bHighlighted && enabled;
    const BOOL pressedHot = m_bPushed && m_bHighlighted;
    CZUVIVisualManager* pTheme = ButtonTheme(m_bVisualManagerStyle);
    {
        CZUVIDrawOnGlass glass(m_bOnGlass);
        if (m_bCheckButton && m_bExpandButton)
            pTheme->OnDrawExpandButton(pDC, rectGlyph, m_bChecked, hot, pressedHot, enabled);
        else if (m_bCheckButton)
        {
            // 2 is indeterminate, 1 checked, 0 unchecked. The indeterminate flag counts only on a
            // three-state button and then wins over m_bChecked.
            const int nState = m_b3State && m_bIndeterminate ? 2 : m_bChecked ? 1 : 0;
            // With the theme off, the platform's themed check box is tried first, and the base
            // look draws if that fails. The class-qualified call bypasses any override in a
            // derived theme. Note that hot and state swap places between the two calls.
            if (m_bVisualManagerStyle ||
                !pTheme->CZUVIWinXPThemeManager::DrawCheckBox(pDC, rectGlyph, hot, nState, enabled, pressedHot))
                pTheme->OnDrawCheckBoxEx(pDC, rectGlyph, nState, hot, pressedHot, enabled);
        }
        else
        {
            // A radio button already looks selected while it is held down under the pointer,
            // before m_bChecked changes.
            const BOOL on = m_bChecked || pressedHot;
            if (m_bVisualManagerStyle ||
                !pTheme->CZUVIWinXPThemeManager::DrawRadioButton(pDC, rectGlyph, hot, on, enabled, pressedHot))
                pTheme->OnDrawRadioButton(pDC, rectGlyph, on, hot, pressedHot, enabled);
        }
    }
    // With a rect from 0 to 100, a glyph of 13 and a gap of 2, the caption gets 2 to 85 when the
    // glyph is on the right and 15 to 100 when it is on the left.
    if (m_bCheckOnRight)
    {
        rect.right = rectGlyph.left - nGap;
        rect.left += nGap;
    }
    else
        rect.left = rectGlyph.right + nGap;
    return rect;
}

BOOL CZUVIButton::DrawThemedPushFace(CDC* pDC, CRect& rect)
{
    // FALSE sends DoDrawItem to the plain fill and border. On success the theme's face is down,
    // and the button's own colour, if set, goes over it.
    if (!CZUVIVisualManager::GetCurrentManager()->OnDrawPushButton(pDC, rect, this, m_clrText))
        return FALSE;
    if (m_clrFace != COLORREF(-1) && ButtonDisplayHasColours())
    {
        const BOOL active = m_bHighlighted || m_bPushed || m_bChecked || ::GetFocus() == m_hWnd;
        CZUVIDrawManager dm(*pDC);
        if (m_bFaceHighlightMode)
        {
            CRect rectTint = rect;
            // The tint keeps clear of the themed edge: two pixels in when the button is active,
            // one on glass, none otherwise.
            rectTint.DeflateRect(active ? 2 : m_bOnGlass ? 1 : 0, active ? 2 : m_bOnGlass ? 1 : 0);
            dm.HighlightRect(rectTint, active ? 20 : 50, kNoColor, 0, m_clrFace);
        }
        else
        {
            COLORREF clrFill = m_clrFace;
            // A hovered, checked or focused button shifts its face colour so the state can be
            // seen. Very light colours are darkened, because lightening them would hardly show. A
            // pushed button keeps the plain colour.
            if (active && !m_bPushed)
                clrFill = CZUVIDrawManager::IsVeryLightColor(m_clrFace)
                              ? CZUVIDrawManager::ColorMakeDarker(m_clrFace, .1)
                              : CZUVIDrawManager::ColorMakeLighter(m_clrFace, .3);
            CRect rectFill = rect;
            rectFill.DeflateRect(1, 1);
            dm.DrawRect(rectFill, clrFill, kNoColor);
        }
    }
    // The same inset OnDrawBorder leaves, so the content sits in the same place whichever of the
    // two drew the face.
    rect.DeflateRect(2, 2);
    return TRUE;
}

void CZUVIButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    if (m_bTransparent)
        DrawParentBackground(pDC, rect);
    else if (m_clrFace == COLORREF(-1))
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    else
        pDC->FillSolidRect(rect, m_clrFace);
    // The checked highlight is left out while the button is pressed, when the sunken border shows
    // the state.
    if (m_bChecked && m_bHighlightChecked && !IsPressed())
    {
        CZUVIDrawManager dm(*pDC);
        dm.HighlightRect(rect);
    }
}

// Each path takes two pixels off every side, whether or not an edge was drawn, so the content
// doesn't jump between states. A pressed button may add the push offset: (0, 0, 80, 24) becomes
// (2, 2, 78, 22), and with an offset of (1, 1) its left and top become 3.
void CZUVIButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (m_nFlatStyle == BUTTONSTYLE_NOBORDERS)
    {
        rectClient.DeflateRect(2, 2);
        return;
    }
    // The themed border is tried only when the platform theme is in use; FALSE in either case
    // leaves the edges to the code below.
    const BOOL drawn = UsesPlatformTheme() &&
                       CZUVIVisualManager::GetCurrentManager()->DrawPushButtonThemed(pDC, rectClient, this, uiState);
    if (IsPressed() || (uiState & ODS_SELECTED) != 0 || m_bChecked)
    {
        if (!drawn)
        {
            // Dark on the top and left, light on the bottom and right makes the face look sunken.
            // The raised border further down uses the reverse order.
            pDC->Draw3dRect(rectClient, g.barDarkShadowColor, g.barHighlightColor);
            rectClient.DeflateRect(1, 1);
            if (m_nFlatStyle != BUTTONSTYLE_FLAT)
                pDC->Draw3dRect(rectClient, g.barShadowColor, g.barLightColor);
            rectClient.DeflateRect(1, 1);
        }
        else
            rectClient.DeflateRect(2, 2);
        // A themed face shows the press by itself, so its content stays put, except in high
        // contrast mode, where the shift is applied as well.
        if (!drawn || g.IsHighContrastMode())
        {
            rectClient.left += m_sizePushOffset.cx;
            rectClient.top += m_sizePushOffset.cy;
        }
        return;
    }
    // A flat button at rest has no edge but still gives up the two pixels that its hover edge will
    // need.
    if (drawn || (m_nFlatStyle == BUTTONSTYLE_FLAT && !m_bHighlighted))
    {
        rectClient.DeflateRect(2, 2);
        return;
    }
    pDC->Draw3dRect(rectClient, g.barHighlightColor, g.barDarkShadowColor);
    rectClient.DeflateRect(1, 1);
    // The inner edge gives the full relief: permanent for the 3D style, on hover for the semi-flat
    // one. Otherwise the outer edge stands alone.
    if (m_nFlatStyle == BUTTONSTYLE_3D || (m_nFlatStyle == BUTTONSTYLE_SEMIFLAT && m_bHighlighted))
        pDC->Draw3dRect(rectClient, g.barLightColor, g.barShadowColor);
    rectClient.DeflateRect(1, 1);
}

int CZUVIButton::GetVertMargin()
{
    return ZUVIGlobalUtils.ScaleForDpi(5);
}

int CZUVIButton::GetImageHorzMargin()
{
    return ZUVIGlobalUtils.ScaleForDpi(10);
}

// Selects the button's font, or the default GUI font if it has none, and returns the font that was
// selected before. The caller has to select that one back when done.
CFont* CZUVIButton::SelectFont(CDC* pDC)
{
    // A handle that no longer names a font, for example because its owner deleted it, is dropped
    // before UpdateFont runs, so it can't be selected into the DC.
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) != OBJ_FONT)
    {
        m_hFont = nullptr;
        UpdateFont();
    }
    const HGDIOBJ hFont = m_hFont != nullptr ? HGDIOBJ(m_hFont) : ::GetStockObject(DEFAULT_GUI_FONT);
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(pDC->GetSafeHdc(), hFont)));
}

CString CZUVIButton::DisplayText()
{
    CString strText;
    if (m_bDrawText)
        GetWindowText(strText);
    // A note without a caption gets a single space: the caption line then still has a height for
    // the note to sit under, and PlaceImageAndText doesn't treat the image as standing alone.
    if (m_bDrawText && strText.IsEmpty() && !m_strNote.IsEmpty())
        strText = L" ";
    if (!m_bShowUnderlines)
        ZUVIGlobalUtils.StripMnemonicMarks(strText);
    return strText;
}

// Returns the DrawText flags and also narrows rectText by the margins, so it has to run after the
// image is placed and before the text is measured.
UINT CZUVIButton::TextFormat(const CString& strText, CRect& rectText)
{
    const UINT alignBits = m_nAlignStyle == ALIGN_RIGHT ? DT_RIGHT : m_nAlignStyle == ALIGN_CENTER ? DT_CENTER : 0;
    UINT format = 0;
    if (IsCheckOrRadio() && !IsMultiLine())
        format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | alignBits;
    else if (IsMultiLine() && m_strNote.IsEmpty())
    {
        format = DT_WORDBREAK | DT_END_ELLIPSIS | alignBits;
        if (!IsCheckOrRadio())
            rectText.DeflateRect(GetVertMargin() / 2, GetVertMargin() / 2);
    }
    else if (strText.Find(L'\n') >= 0 && m_strNote.IsEmpty())
    {
        // DT_SINGLELINE would ignore the line breaks in the text. Without DT_WORDBREAK the lines
        // end just where the caption breaks them.
        format = DT_END_ELLIPSIS | alignBits;
        rectText.DeflateRect(0, GetVertMargin() / 2);
    }
    else
        format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | alignBits;
    // Check and radio captions already have their gap from DrawCheckGlyph; other buttons keep
    // edge-aligned text off the border, by 5 pixels when the margin is 10.
    if (!IsCheckOrRadio())
    {
        if (m_nAlignStyle == ALIGN_RIGHT)
            rectText.right -= GetImageHorzMargin() / 2;
        else if (m_nAlignStyle == ALIGN_LEFT)
            rectText.left += GetImageHorzMargin() / 2;
    }
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        format |= DT_RTLREADING;
    return format;
}

// Later tests override earlier ones: system or dialog colour, m_clrRegular, m_clrHover under the
// pointer, m_clrText, and last the theme's colour for command links. A disabled button that is
// grayed returns before all of them.
COLORREF CZUVIButton::TextColor(UINT uiState)
{
    const BOOL disabled = (uiState & ODS_DISABLED) != 0 && m_bGrayDisabled;
    if (disabled)
        return m_bVisualManagerStyle ? CZUVIVisualManager::GetCurrentManager()->GetDisabledTextColor()
                                     : ::GetSysColor(COLOR_GRAYTEXT);
    COLORREF clr = ZUVIGlobalData.buttonTextColor;
    if (IsCheckOrRadio() && m_bVisualManagerStyle)
        clr = CZUVIVisualManager::GetCurrentManager()->GetDialogTextColor(DYNAMIC_DOWNCAST(CDialog, GetParent()));
    if (m_clrRegular != COLORREF(-1))
        clr = m_clrRegular;
    if (m_bHighlighted && m_clrHover != COLORREF(-1))
        clr = m_clrHover;
    // This stores the colour in the member as well, where CZUVIMenuButton::OnDrawArrow reads it
    // later in the same paint to match its arrow to the caption.
    if (!m_bHighlighted && m_clrRegular != COLORREF(-1))
        m_clrText = m_clrRegular;
    if (m_clrText != COLORREF(-1))
        clr = m_bHighlighted && m_clrHover != COLORREF(-1) ? m_clrHover : m_clrText;
    if (m_bCommandLink)
        clr = CZUVIVisualManager::GetCurrentManager()->GetButtonTextColor(this, m_bHighlighted, m_bPushed);
    return clr;
}

// Splits rect into a text part and a band for the image, then centres the image in that band. With
// no image the text keeps the whole rect and rectImage comes back empty, which tells OnDraw to
// skip it.
void CZUVIButton::PlaceImageAndText(const CRect& rect, const CString& strText, CRect& rectImage, CRect& rectText)
{
    rectImage = rectText = rect;
    if (m_sizeImage.cx == 0)
    {
        rectImage.SetRectEmpty();
        return;
    }
    const int h = GetImageHorzMargin();
    const int v = GetVertMargin();
    // Without text the image takes the middle of the whole button.
    CRect rectBand = rect;
    const BOOL imageAlone = strText.IsEmpty() && !m_bCommandLink;
    if (imageAlone)
        rectText.SetRectEmpty();
    else if (m_bTopImage)
    {
        // With a margin of 5, an image 16 high and a rect from 0 to 60, the band is 0 to 21, the
        // image starts at 2 and the text gets 21 to 55.
        rectBand.bottom = rect.top + v + m_sizeImage.cy;
        rectText.top = rectBand.bottom;
        rectText.bottom = rect.bottom - v;
    }
    else if (m_bRightImage)
    {
        // With a margin of 10, an image 16 wide and a rect from 0 to 100, the text ends at 79 and
        // the band is 79 to 95, leaving 5 at the edge.
        rectText.right -= m_sizeImage.cx + h / 2;
        rectBand.left = rectText.right;
        rectBand.right = rect.right - h / 2;
    }
    else
    {
        rectText.left = rect.left + h / 2 + m_sizeImage.cx;
        rectBand.left = rect.left + h / 2;
        rectBand.right = rectText.left;
        if (m_bCommandLink && !strText.IsEmpty())
        {
            // The arrow stands beside the caption's first line.
            rectBand.top = rect.top + v;
            rectBand.bottom = rectBand.top + v + m_sizeImage.cy;
        }
    }
    rectImage = CRect(CPoint(rectBand.left + CentreInBand(rectBand.Width(), m_sizeImage.cx, IsHorzOverflowClamped()),
                             rectBand.top + CentreInBand(rectBand.Height(), m_sizeImage.cy, IsVertOverflowClamped())),
                      m_sizeImage);
}

void CZUVIButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState)
{
    const CString strText = DisplayText();
    CRect rectImage, rectText;
    PlaceImageAndText(rect, strText, rectImage, rectText);
    const UINT format = TextFormat(strText, rectText);
    CFont* pOldFont = SelectFont(pDC);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    // DT_VCENTER works for single lines only, so the wrapped height is measured first and the rect
    // is then moved by hand.
    if (IsMultiLine() && m_strNote.IsEmpty())
    {
        // Wrapped text is placed as a block, like the check glyph.
        CRect rectCalc = rectText;
        pDC->DrawText(strText, rectCalc, format | DT_CALCRECT);
        rectText.top = PlaceButtonBlock(GetStyle(), rectText, rectCalc.Height());
        rectText.bottom = rectText.top + rectCalc.Height();
    }
    const COLORREF clrText = TextColor(uiState);
    const BOOL disabled = (uiState & ODS_DISABLED) != 0 && m_bGrayDisabled;
    // Disabled text is embossed: a light copy one pixel down and right goes first, and the real
    // text is drawn over it.
    if (disabled && !m_bOnGlass && m_strNote.IsEmpty() &&
        CZUVIVisualManager::GetCurrentManager()->IsButtonFocusRectShown())
    {
        CRect rectShadow = rectText;
        rectShadow.OffsetRect(1, 1);
        pDC->SetTextColor(ZUVIGlobalData.barHighlightColor);
        OnDrawText(pDC, rectShadow, strText, format, uiState);
    }
    pDC->SetTextColor(clrText);
    // Must come after SelectFont, since the text is measured with the font selected in the DC.
    if (m_bRecheckAutoTooltip)
        UpdateAutoTooltip(pDC, strText, rectText, format);
    OnDrawText(pDC, rectText, strText, format, uiState);
    if (!rectImage.IsRectEmpty())
        OnDrawImage(pDC, rectImage, uiState);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(pOldFont);
    // The badge goes on last, over text and image, and zero or a negative number shows none.
    if (m_nBadgeNumber > 0 && !IsCheckOrRadio())
    {
        const CSize sizeBadge = ButtonTheme(m_bVisualManagerStyle)->GetStdGlyphSizeForRect(rect.Size());
        CRect rectBadge;
        ZUVIGlobalUtils.AlignSizeInRect(rectBadge, rect, sizeBadge, 2, 0);
        OnDrawBadge(pDC, rectBadge, m_nBadgeNumber, m_clrBadge);
    }
}

void CZUVIButton::OnDrawBadge(CDC* pDC, CRect rect, int nNumber, COLORREF clrBadge)
{
    ButtonTheme(m_bVisualManagerStyle)->OnDrawNumericBadge(pDC, rect, nNumber, clrBadge);
}

void CZUVIButton::UpdateAutoTooltip(CDC* pDC, const CString& strText, const CRect& rectText, UINT uiFormat)
{
    // Clearing the flag first means the text is measured once, not at each paint, until something
    // sets the flag again.
    m_bRecheckAutoTooltip = FALSE;
    // Wrapped text is never counted as clipped here; a single line is when it is wider than its
    // rect.
    const BOOL clipped = (uiFormat & DT_SINGLELINE) != 0 && pDC->GetTextExtent(strText).cx > rectText.Width();
    SetTooltip(clipped ? strText.GetString() : nullptr);
}

void CZUVIButton::OnDrawText(CDC* pDC, const CRect& rect, const CString& strText, UINT uiDTFlags, UINT)
{
    const COLORREF clrGlass = IsWindowEnabled() ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.grayTextColor;
    const auto drawText = [&](const CString& text, CRect rectText, UINT format)
    {
        if (m_bOnGlass)
            CZUVIVisualManager::GetCurrentManager()->OnDrawTextOnGlass(pDC, text, rectText, format, 6, clrGlass);
        else
            pDC->DrawText(text, rectText, format);
    };
    if (m_strNote.IsEmpty() && !m_bCommandLink)
    {
        drawText(strText, rect, uiDTFlags);
        return;
    }
    CFont fontCaption;
    CreateButtonCaptionFont(fontCaption);
    int nCaptionHeight = 0;
    {
        CZUVIObjectSelector font(*pDC, &fontCaption);
        // The caption has to start at the top of the rect, because the note is placed below it by
        // the caption's height.
        UINT format = uiDTFlags & ~DT_VCENTER;
        if (m_bCommandLink && !strText.IsEmpty())
        {
            // Command link captions may wrap, so their height comes from a DT_CALCRECT pass over
            // the same width and not from the extent of one line.
            format = (format & ~DT_SINGLELINE) | DT_WORDBREAK;
            CRect rectCalc = rect;
            pDC->DrawText(strText, rectCalc, format | DT_CALCRECT);
            nCaptionHeight = rectCalc.Height();
        }
        else
            nCaptionHeight = pDC->GetTextExtent(strText).cy;
        drawText(strText, rect, format);
    }
    if (m_strNote.IsEmpty())
        return;
    CRect rectNote = rect;
    // A caption 20 high and a margin of 5 put the note 25 below the top of the rect.
    rectNote.top += GetVertMargin() + nCaptionHeight;
    rectNote.right -= ZUVIGlobalUtils.ScaleForDpi(2);
    rectNote.bottom -= ZUVIGlobalUtils.ScaleForDpi(4);
    const UINT noteFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_WORDBREAK;
    const BOOL ownColours = m_clrFace != COLORREF(-1) || m_clrRegular != COLORREF(-1) || m_clrHover != COLORREF(-1);
    CZUVITextColorSelector color(*pDC);
    // The note gets the theme's control colour only if the button has no colour of its own;
    // otherwise it is drawn in the caption's colour, still set in the DC.
    if (!m_bOnGlass && !m_bCommandLink && !ownColours && m_bVisualManagerStyle)
        color.Set(CZUVIVisualManager::GetCurrentManager()->GetControlTextColor(this));
    drawText(m_strNote, rectNote, noteFormat);
}

void CZUVIButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient)
{
    CRect rect = rectClient;
    if (IsCheckOrRadio())
    {
        CString strText;
        GetWindowText(strText);
        ZUVIGlobalUtils.StripMnemonicMarks(strText);
        CFont* pOldFont = SelectFont(pDC);
        const CSize extent = pDC->GetTextExtent(strText);
        pDC->SelectObject(pOldFont);
        int nGap = 0;
        const CSize glyph = CheckGlyphSize(nGap);
        CRect rectText(CPoint(0, 0), extent);
        // These are the same edges DrawCheckGlyph leaves for the caption. From 0 to 100 with a
        // glyph of 13 on the left and a gap of 2, the area is 15 to 100, and a centred text 40
        // wide starts at 37.
        const int left = m_bCheckOnRight ? rect.left + nGap : rect.left + glyph.cx + nGap;
        const int right = m_bCheckOnRight ? rect.right - glyph.cx - nGap : rect.right;
        const int x = m_nAlignStyle == ALIGN_RIGHT    ? right - extent.cx
                      : m_nAlignStyle == ALIGN_CENTER ? left + (right - left - extent.cx) / 2
                                                      : left;
        rectText.MoveToXY(x, rect.top + (rect.Height() - extent.cy) / 2);
        rectText.InflateRect(2, 1);
        // The inflated frame is held inside the client area vertically, as a tall font could push
        // it past the edges.
        rectText.top = std::max(rectText.top, rect.top);
        rectText.bottom = std::min(rectText.bottom, rect.bottom);
        CZUVIDrawManager dm(*pDC);
        dm.DrawFocusRect(rectText,
                         m_bVisualManagerStyle ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonTextColor);
        return;
    }
    // No focus rect is drawn here for a bordered push button in a theme with an opaque button
    // background.
    if (m_bVisualManagerStyle && !CZUVIVisualManager::GetCurrentManager()->IsButtonTransparentBackground() &&
        !m_bCommandLink && m_nFlatStyle != BUTTONSTYLE_NOBORDERS)
        return;
    rect.DeflateRect(1, 1);
    if (m_bOnGlass)
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawFocusRect(rect, kGlassFocus);
        return;
    }
    if (!UsesPlatformTheme())
    {
        rect.DeflateRect(1, 1);
        const COLORREF clrFrame = m_clrFace != COLORREF(-1) ? m_clrFace : ZUVIGlobalData.buttonFaceColor;
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
    }
    // The system's focus rect depends on the DC's text and background colours. Fixing them to
    // black and white gives the same dots whatever colour the caption left behind.
    const COLORREF oldBk = pDC->SetBkColor(RGB(255, 255, 255));
    const COLORREF oldText = pDC->SetTextColor(RGB(0, 0, 0));
    pDC->DrawFocusRect(rect);
    pDC->SetBkColor(oldBk);
    pDC->SetTextColor(oldText);
}

// Mirrors the layout of OnDrawText: same caption font, same margin, note below. A caption of 120
// by 20 over a note of 150 by 30 with a margin of 5 gives 150 by 55.
CSize CZUVIButton::MeasureNoteText(CDC* pDC, const CString& strText, int nWidth)
{
    CFont fontCaption;
    CreateButtonCaptionFont(fontCaption);
    CSize caption;
    {
        CZUVIObjectSelector font(*pDC, &fontCaption);
        caption = pDC->GetTextExtent(strText);
    }
    CRect rectNote(0, 0, nWidth, 0);
    pDC->DrawText(m_strNote, rectNote, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return CSize(std::max(caption.cx, LONG(rectNote.Width())), caption.cy + GetVertMargin() + rectNote.Height());
}

CSize CZUVIButton::SizeToContent(BOOL bCalcOnly)
{
    CClientDC dc(this);
    CFont* pOldFont = SelectFont(&dc);
    const CString strText = DisplayText();
    CRect rectClient;
    GetClientRect(rectClient);
    CSize text;
    if (!m_strNote.IsEmpty())
        text = MeasureNoteText(&dc, strText, rectClient.Width());
    else if (strText.Find(L'\n') >= 0)
    {
        CRect rectCalc = rectClient;
        dc.DrawText(strText, rectCalc, DT_CALCRECT);
        text = rectCalc.Size();
    }
    else
        text = dc.GetTextExtent(strText);
    dc.SelectObject(pOldFont);
    const int h = GetImageHorzMargin();
    const int v = GetVertMargin();
    CSize size;
    // With margins of 10 and 5, a 16 by 16 image and a 50 by 14 text, the image on top gives 70 by
    // 45 and side by side gives 86 by 26. The extra margin is added only if there is text.
    if (m_bTopImage)
        size = CSize(std::max(m_sizeImage.cx, text.cx) + h + (text.cx > 0 ? h : 0),
                     m_sizeImage.cy + 2 * v + text.cy + (text.cy > 0 ? v : 0));
    else
        size = CSize(h + m_sizeImage.cx + text.cx + (text.cx > 0 ? h : 0), std::max(m_sizeImage.cy, text.cy) + 2 * v);
    if (IsCheckOrRadio())
    {
        int nGap = 0;
        const CSize glyph = CheckGlyphSize(nGap);
        size.cx += h + glyph.cx;
        size.cy = std::max(size.cy, glyph.cy);
    }
    if (!bCalcOnly)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}

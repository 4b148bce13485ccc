// How the library's button lays out and paints its parts; every face, glyph and colour comes from
// the current theme.

#include "uilib/controls/ZUVIButton.h"

#include "uilib/controls/ZUVIDrawOnGlass.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIMemDC.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIVisualManager.h"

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
    // Built on first use and then shared by every button that does not follow the current theme.
    static CZUVIVisualManager s_baseTheme(TRUE);
    return bFollowTheme ? CZUVIVisualManager::GetCurrentManager() : &s_baseTheme;
}

// Vertical placement of a block of the given height by the multi-line position bits.
int PlaceButtonBlock(DWORD dwStyle, const CRect& rect, int nHeight)
{
    // Only one bit on its own moves the block. With both or neither, or without the multi-line
    // bit, it is centred: a block 13 high in a rectangle 30 high starts (30 - 13) / 2 = 8 below
    // the top.
    const DWORD pos = dwStyle & (kButtonBottom | kButtonTop);
    if ((dwStyle & kButtonMultiLine) != 0 && pos == kButtonBottom)
        return rect.bottom - nHeight;
    if ((dwStyle & kButtonMultiLine) != 0 && pos == kButtonTop)
        return rect.top;
    return rect.top + (rect.Height() - nHeight) / 2;
}

// At 8 bits per pixel or fewer, DrawThemedPushFace leaves out the button's own colour.
BOOL ButtonDisplayHasColours()
{
    return ZUVIGlobalData.bitsPerPixel > 8;
}
}  // namespace

void CZUVIButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    DoDrawItem(pDC, lpDIS->rcItem, lpDIS->itemState);
}

// Three-state buttons, radio buttons without auto-check and command links are painted here. The
// rest go to the system's window procedure, which sends an owner-drawn button back through
// DrawItem.
void CZUVIButton::OnPaint()
{
    const BOOL paintsItself = m_b3State || (m_bRadioButton && !m_bAutoCheck) || m_bCommandLink;
    if (!paintsItself)
    {
        Default();
        return;
    }
    // Constructed only on this branch: BeginPaint validates the update region, so Default() would
    // find nothing left to paint after it.
    CPaintDC dc(this);
    PaintInto(dc);
}

// Paints into a DC supplied by the sender, which keeps ownership of it.
LRESULT CZUVIButton::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0 || !(m_b3State || m_bCommandLink))
        return Default();
    PaintInto(*CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

// Rebuilds the part of the item state that a WM_DRAWITEM message would have brought, namely focus
// and disabled. Pressed, checked and hover are read from the members instead.
void CZUVIButton::PaintInto(CDC& dc)
{
    CRect rectClient;
    GetClientRect(rectClient);
    UINT state = ::GetFocus() == m_hWnd ? ODS_FOCUS : 0;
    if (!IsWindowEnabled())
        state |= ODS_DISABLED;
    DoDrawItem(&dc, rectClient, state);
}

// An empty rectangle stands for the whole client area. It bounds only the fallback fill; the
// parent is asked to paint without it.
void CZUVIButton::DrawParentBackground(CDC* pDC, CRect rect)
{
    if (rect.IsRectEmpty())
        GetClientRect(rect);
    CWnd* pParent = GetParent();
    BOOL drawn = FALSE;
    if (pParent != nullptr)
    {
        // The parent paints its own background into our DC, shifted to our place in it.
        CPoint ptOrigin(0, 0);
        MapWindowPoints(pParent, &ptOrigin, 1);
        // For a button at (40, 25) in its parent the origin becomes (40, 25), so what the parent
        // paints there lands on our (0, 0). The old origin has to be put back, or the button's own
        // drawing would be shifted too.
        const CPoint ptPrev = pDC->OffsetWindowOrg(ptOrigin.x, ptOrigin.y);
        drawn = BOOL(pParent->SendMessage(WM_ERASEBKGND, WPARAM(pDC->GetSafeHdc())));
        pDC->SetWindowOrg(ptPrev);
    }
    // Reached without a parent, or when the parent answers 0 to WM_ERASEBKGND.
    if (!drawn)
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
}

// Paints in layers into a buffer: background or face first, then the text, then the focus frame.
// Each face step shrinks rect to the space left for the text, while rectClient keeps the full size
// for the focus frame. A pressed command link takes the same path as an ordinary button.
void CZUVIButton::DoDrawItem(CDC* pDCPaint, CRect rectClient, UINT itemState)
{
    CZUVIMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    CRect rect = rectClient;
    const BOOL pressed = IsPressed();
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
        // -1 means no colour chosen. DrawThemedPushFace may set one and TextColor may store one,
        // so without this reset a colour from the previous paint would reach the text.
        m_clrText = COLORREF(-1);
        if (IsCheckOrRadio() && !m_bTransparent)
            rect = DrawCheckGlyph(pDC, rect);
        else if (m_bTransparent || !m_bVisualManagerStyle || !DrawThemedPushFace(pDC, rect))
        {
            OnFillBackground(pDC, rect);
            OnDrawBorder(pDC, rect, itemState);
        }
    }
    OnDraw(pDC, rect, itemState);
    if ((itemState & ODS_FOCUS) != 0 && (itemState & ODS_NOFOCUSRECT) == 0 && m_bDrawFocus)
        OnDrawFocusRect(pDC, rectClient);
}

// Lets the glyph grow with a large font. DrawCheckGlyph, OnDrawFocusRect and SizeToContent all ask
// here, so that the drawn glyph, the focus frame and the computed size agree.
CSize CZUVIButton::CheckGlyphSize(int& nGap)
{
    CSize size = ButtonTheme(m_bVisualManagerStyle)->GetCheckRadioDefaultSize();
    nGap = ZUVIGlobalUtils.ScaleForDpi(2);
    LOGFONTW lfOwn{}, lfGui{};
    if (m_hFont != nullptr && ::GetObjectW(m_hFont, sizeof lfOwn, &lfOwn) != 0 &&
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof lfGui, &lfGui) != 0 && lfGui.lfHeight != 0)
    {
        // Font heights may be negative, hence fabs. Heights of -33 and -11 give a ratio of 3: a 13
        // by 13 glyph becomes 37 by 37 (39 - 2) and a gap of 2 becomes 6. Ratios up to 1.5 change
        // nothing.
        const double ratio = std::fabs(double(lfOwn.lfHeight) / double(lfGui.lfHeight));
        if (ratio > 1.5)
        {
            size = CSize(int(size.cx * ratio) - 2, int(size.cy * ratio) - 2);
            nGap = int(nGap * ratio + 0.5);
        }
    }
    return size;
}

// Draws the check box or radio glyph over the parent's background and returns the rectangle that
// remains for the text.
CRect CZUVIButton::DrawCheckGlyph(CDC* pDC, CRect rect)
{
    DrawParentBackground(pDC, rect);
    int nGap = 0;
    const CSize size = CheckGlyphSize(nGap);
    CRect rectGlyph(CPoint(m_bCheckOnRight ? rect.right - size.cx : rect.left, 0), size);
    rectGlyph.MoveToY(PlaceButtonBlock(GetStyle(), rect, size.cy));
    const BOOL enabled = IsWindowEnabled();
    const BOOL hot = m_bHighlighted && enabled;
    const BOOL pressedHot = m_bPushed && m_bHighlighted;
    CZUVIVisualManager* pTheme = ButtonTheme(m_bVisualManagerStyle);
    {
        // The braces end this object's life once the glyph is drawn.
        CZUVIDrawOnGlass glass(m_bOnGlass);
        if (m_bCheckButton)
        {
            // Indeterminate wins over checked, but only on a three-state button.
            const int nState = m_b3State && m_bIndeterminate ? 2 : m_bChecked ? 1 : 0;
            // The qualified name calls the platform-theme version directly, bypassing virtual
            // dispatch. It is tried only for a button that does not follow the theme; if it
            // returns FALSE, the base look draws the box. The radio branch works the same way.
            if (m_bVisualManagerStyle ||
                !pTheme->CZUVIWinXPThemeManager::DrawCheckBox(pDC, rectGlyph, hot, nState, enabled, pressedHot))
                pTheme->OnDrawCheckBoxEx(pDC, rectGlyph, nState, hot, pressedHot, enabled);
        }
        else
        {
            // A radio button already shows its dot while it is held down with the cursor over it.
            const BOOL on = m_bChecked || pressedHot;
            if (m_bVisualManagerStyle ||
                !pTheme->CZUVIWinXPThemeManager::DrawRadioButton(pDC, rectGlyph, hot, on, enabled, pressedHot))
                pTheme->OnDrawRadioButton(pDC, rectGlyph, on, hot, pressedHot, enabled);
        }
    }
    // With a rectangle from 0 to 100, a glyph 13 wide and a gap of 2, the text gets 15 to 100 when
    // the glyph is on the left, and 2 to 85 when it is on the right.
    if (m_bCheckOnRight)
    {
        rect.right = rectGlyph.left - nGap;
        rect.left += nGap;
    }
    else
        rect.left = rectGlyph.right + nGap;
    return rect;
}

// Returns FALSE before changing the rectangle itself when the theme does not draw the face. The
// theme receives m_clrText and can set the text colour that TextColor reads later.
BOOL CZUVIButton::DrawThemedPushFace(CDC* pDC, CRect& rect)
{
    if (!CZUVIVisualManager::GetCurrentManager()->OnDrawPushButton(pDC, rect, this, m_clrText))
        return FALSE;
    if (m_clrFace != COLORREF(-1) && ButtonDisplayHasColours())
    {
        const BOOL active = m_bHighlighted || m_bPushed || m_bChecked || ::GetFocus() == m_hWnd;
        CZUVIDrawManager dm(*pDC);
        if (m_bFaceHighlightMode)
        {
            CRect rectTint = rect;
            // Leaves a rim of the theme's face untinted: 2 pixels when active, 1 when idle on
            // glass, none otherwise.
            rectTint.DeflateRect(active ? 2 : m_bOnGlass ? 1 : 0, active ? 2 : m_bOnGlass ? 1 : 0);
            dm.HighlightRect(rectTint, active ? 20 : 50, kNoColor, 0, m_clrFace);
        }
        else
        {
            COLORREF clrFill = m_clrFace;
            // Hover, check or focus shifts the colour so that it stands out: a very light one gets
            // darker, others lighter. A pushed button keeps the plain colour.
            if (active && !m_bPushed)
                clrFill = CZUVIDrawManager::IsVeryLightColor(m_clrFace)
                              ? CZUVIDrawManager::ColorMakeDarker(m_clrFace, .1)
                              : CZUVIDrawManager::ColorMakeLighter(m_clrFace, .3);
            CRect rectFill = rect;
            rectFill.DeflateRect(1, 1);
            dm.DrawRect(rectFill, clrFill, kNoColor);
        }
    }
    // The same inset as OnDrawBorder takes, so the text area does not depend on who drew the face.
    rect.DeflateRect(2, 2);
    return TRUE;
}

// Transparency takes precedence over the button's own colour.
void CZUVIButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    if (m_bTransparent)
        DrawParentBackground(pDC, rect);
    else if (m_clrFace == COLORREF(-1))
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    else
        pDC->FillSolidRect(rect, m_clrFace);
    // Dropped while the button is pressed.
    if (m_bChecked && m_bHighlightChecked && !IsPressed())
    {
        CZUVIDrawManager dm(*pDC);
        dm.HighlightRect(rect);
    }
}

// Every path takes 2 pixels off each side of rectClient, drawn frame or not, so the text keeps its
// place when the look changes between flat and raised. Only the push offset moves it.
void CZUVIButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (m_nFlatStyle == BUTTONSTYLE_NOBORDERS)
    {
        rectClient.DeflateRect(2, 2);
        return;
    }
    const BOOL drawn = UsesPlatformTheme() &&
                       CZUVIVisualManager::GetCurrentManager()->DrawPushButtonThemed(pDC, rectClient, this, uiState);
    if (IsPressed() || (uiState & ODS_SELECTED) != 0 || m_bChecked)
    {
        if (!drawn)
        {
            pDC->Draw3dRect(rectClient, g.barDarkShadowColor, g.barHighlightColor);
            rectClient.DeflateRect(1, 1);
            if (m_nFlatStyle != BUTTONSTYLE_FLAT)
                pDC->Draw3dRect(rectClient, g.barShadowColor, g.barLightColor);
            rectClient.DeflateRect(1, 1);
        }
        else
            rectClient.DeflateRect(2, 2);
        // Shifts the text to make the press visible. A platform-themed face goes without the shift
        // except in high contrast.
        if (!drawn || g.IsHighContrastMode())
        {
            rectClient.left += m_sizePushOffset.cx;
            rectClient.top += m_sizePushOffset.cy;
        }
        return;
    }
    // A flat button shows no frame until the cursor is over it, but still gives up the frame's
    // space.
    if (drawn || (m_nFlatStyle == BUTTONSTYLE_FLAT && !m_bHighlighted))
    {
        rectClient.DeflateRect(2, 2);
        return;
    }
    // Light edges at the top left and dark ones at the bottom right look raised; the pressed
    // branch above swaps them. The inner line is added for the 3D style, and for the semi-flat one
    // under the cursor.
    pDC->Draw3dRect(rectClient, g.barHighlightColor, g.barDarkShadowColor);
    rectClient.DeflateRect(1, 1);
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

// Returns the font that was selected before; the caller must select it back into the DC.
CFont* CZUVIButton::SelectFont(CDC* pDC)
{
    // The handle may outlive its font, so one that no longer names a font is dropped and
    // UpdateFont is called. Should it still be null afterwards, the stock GUI font is used.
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
    if (!m_bShowUnderlines)
        ZUVIGlobalUtils.StripMnemonicMarks(strText);
    return strText;
}

// Besides giving the DrawText flags, narrows rectText for push buttons. With margins of 5 and 10,
// a left-aligned multi-line text loses 5 / 2 = 2 on each side and another 10 / 2 = 5 on the left,
// so it starts at 7. Check and radio buttons already got their gap from DrawCheckGlyph.
UINT CZUVIButton::TextFormat(CRect& rectText)
{
    const UINT alignBits = m_nAlignStyle == ALIGN_RIGHT ? DT_RIGHT : m_nAlignStyle == ALIGN_CENTER ? DT_CENTER : 0;
    UINT format = 0;
    if (IsCheckOrRadio() && !IsMultiLine())
        format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | alignBits;
    else if (IsMultiLine())
    {
        format = DT_WORDBREAK | DT_END_ELLIPSIS | alignBits;
        if (!IsCheckOrRadio())
            rectText.DeflateRect(GetVertMargin() / 2, GetVertMargin() / 2);
    }
    else
        format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | alignBits;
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

// Later choices override earlier ones: the default, the regular colour, the hover colour, the
// theme's m_clrText, and finally the command-link colour. A greyed, disabled button returns before
// any of them.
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
    // Without hover the regular colour also replaces what the theme put in m_clrText. Under the
    // cursor the theme's colour stays and beats the regular one, unless a hover colour is set.
    if (!m_bHighlighted && m_clrRegular != COLORREF(-1))
        m_clrText = m_clrRegular;
    if (m_clrText != COLORREF(-1))
        clr = m_bHighlighted && m_clrHover != COLORREF(-1) ? m_clrHover : m_clrText;
    if (m_bCommandLink)
        clr = CZUVIVisualManager::GetCurrentManager()->GetButtonTextColor(this, m_bHighlighted, m_bPushed);
    return clr;
}

void CZUVIButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState)
{
    const CString strText = DisplayText();
    CRect rectText = rect;
    const UINT format = TextFormat(rectText);
    CFont* pOldFont = SelectFont(pDC);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrText = TextColor(uiState);
    const BOOL disabled = (uiState & ODS_DISABLED) != 0 && m_bGrayDisabled;
    // A light copy one pixel down and to the right goes first and the text is drawn over it, which
    // makes disabled text look engraved.
    if (disabled && !m_bOnGlass && CZUVIVisualManager::GetCurrentManager()->IsButtonFocusRectShown())
    {
        CRect rectShadow = rectText;
        rectShadow.OffsetRect(1, 1);
        pDC->SetTextColor(ZUVIGlobalData.barHighlightColor);
        OnDrawText(pDC, rectShadow, strText, format, uiState);
    }
    pDC->SetTextColor(clrText);
    OnDrawText(pDC, rectText, strText, format, uiState);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(pOldFont);
}

void CZUVIButton::OnDrawText(CDC* pDC, const CRect& rect, const CString& strText, UINT uiDTFlags, UINT)
{
    if (!m_bOnGlass)
    {
        CRect rectText = rect;
        pDC->DrawText(strText, rectText, uiDTFlags);
        return;
    }
    // Glass text gets its colour passed in, chosen by the window's enabled state, so the one
    // OnDraw selected into the DC plays no part.
    const COLORREF clr = IsWindowEnabled() ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.grayTextColor;
    CZUVIVisualManager::GetCurrentManager()->OnDrawTextOnGlass(pDC, strText, rect, uiDTFlags, 6, clr);
}

void CZUVIButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient)
{
    CRect rect = rectClient;
    // The frame of a check or radio button hugs its text, so the text's position is worked out
    // again from the same glyph size, gap and alignment.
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
        const int left = m_bCheckOnRight ? rect.left + nGap : rect.left + glyph.cx + nGap;
        const int right = m_bCheckOnRight ? rect.right - glyph.cx - nGap : rect.right;
        // Centred text 40 wide in a rectangle from 0 to 100, with a 13 wide glyph on the left and
        // a gap of 2: left is 15, x is 15 + (85 - 40) / 2 = 37, and the inflated frame runs from
        // 35 to 79.
        const int x = m_nAlignStyle == ALIGN_RIGHT    ? right - extent.cx
                      : m_nAlignStyle == ALIGN_CENTER ? left + (right - left - extent.cx) / 2
                                                      : left;
        rectText.MoveToXY(x, rect.top + (rect.Height() - extent.cy) / 2);
        rectText.InflateRect(2, 1);
        rectText.top = std::max(rectText.top, rect.top);
        rectText.bottom = std::min(rectText.bottom, rect.bottom);
        CZUVIDrawManager dm(*pDC);
        dm.DrawFocusRect(rectText,
                         m_bVisualManagerStyle ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonTextColor);
        return;
    }
    // A button that follows the theme gets a frame here only if the theme wants a transparent
    // background, or if it is a command link or borderless.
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
    // The system's focus rectangle depends on the DC's text and background colours, so both are
    // fixed for the call and restored after it.
    const COLORREF oldBk = pDC->SetBkColor(RGB(255, 255, 255));
    const COLORREF oldText = pDC->SetTextColor(RGB(0, 0, 0));
    pDC->DrawFocusRect(rect);
    pDC->SetBkColor(oldBk);
    pDC->SetTextColor(oldText);
}

CSize CZUVIButton::SizeToContent(BOOL bCalcOnly)
{
    CClientDC dc(this);
    CFont* pOldFont = SelectFont(&dc);
    const CSize extent = dc.GetTextExtent(DisplayText());
    dc.SelectObject(pOldFont);
    const int h = GetImageHorzMargin();
    const int v = GetVertMargin();
    // Text of 60 by 13 with margins of 10 and 5 gives 10 + 60 + 10 = 80 by 23. A 13 wide glyph
    // adds 10 + 13, making 103. Empty text drops the right margin.
    CSize size(h + extent.cx + (extent.cx > 0 ? h : 0), extent.cy + 2 * v);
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

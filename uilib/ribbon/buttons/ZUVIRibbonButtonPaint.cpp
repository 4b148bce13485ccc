/*
 * Paints a ribbon button as a menu line, as a small or large button, or as a row in a list. OnDraw
 * also lays out the split button: it stores m_rectCommand, m_rectMenu and m_bSplitAcross, and the
 * mouse methods use the two rectangles later. The visual manager is handed the button itself, so
 * state flags are changed for the length of a paint to get the wanted look and then put back. Text
 * is drawn before the arrow, because the text helpers may move the arrow or draw it themselves.
 */
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

#include <algorithm>

namespace ribbon_button_paint
{
// Glyph numbers for OnDrawRibbonDropDownArrow. The two menu glyphs differ by layout direction; the
// large one is used for large buttons on scaled screens.
constexpr int kGlyphDown = 0;
constexpr int kGlyphLargeDown = 13;
constexpr int kGlyphMenuRight = 14;
constexpr int kGlyphMenuLeft = 17;
constexpr UINT kTextLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// Each of the two lines is drawn by its own call, so the format is single-line and DrawTwoLineText
// does the breaking.
constexpr UINT kTwoLineText = DT_CENTER | DT_SINGLELINE;

CZUVIVisualManager* Theme()
{
    // Asked for at each use and not stored, so a change of visual manager shows in the next
    // drawing call.
    return CZUVIVisualManager::GetCurrentManager();
}

BOOL IsScaledScreen()
{
    return ZUVIGlobalData.GetUiScale() > 1.0;
}

int TextHeight(CDC* pDC)
{
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    return tm.tmHeight;
}

// Keeps the state flags a paint changes for itself and gives them back when the paint ends.
class CPaintStateKeeper
{
public:
    // The qualified call skips virtual dispatch, so the base class's own state is saved and not
    // the answer of an override.
    explicit CPaintStateKeeper(CZUVIRibbonButton& button)
        : m_button(button), m_bHighlighted(button.IsHighlighted()), m_bDisabled(button.IsDisabled()),
          m_bDropped(button.CZUVIBaseRibbonElement::IsDroppedDown())
    {
    }
    ~CPaintStateKeeper()
    {
        m_button.SetHighlighted(m_bHighlighted);
        m_button.SetDisabled(m_bDisabled);
        m_button.SetDroppedDown(m_bDropped);
    }
    // A copy would write the saved state back a second time, perhaps after the button had changed
    // again.
    CPaintStateKeeper(const CPaintStateKeeper&) = delete;
    CPaintStateKeeper& operator=(const CPaintStateKeeper&) = delete;

private:
    // Only a reference: the keeper must end before the button does, as a local in OnDraw does.
    CZUVIRibbonButton& m_button;
    BOOL m_bHighlighted;
    BOOL m_bDisabled;
    BOOL m_bDropped;
};
}  // namespace ribbon_button_paint

COLORREF CZUVIRibbonButton::OnFillBackground(CDC* pDC)
{
    return ribbon_button_paint::Theme()->OnFillRibbonButton(pDC, this);
}

void CZUVIRibbonButton::OnDrawBorder(CDC* pDC)
{
    const BOOL bDisabled = IsDisabled();
    // A disabled button with a menu gets the border of an enabled one; the flag is cleared just
    // for this call.
    if (bDisabled && HasMenu())
        SetDisabled(FALSE);
    ribbon_button_paint::Theme()->OnDrawRibbonButtonBorder(pDC, this);
    SetDisabled(bDisabled);
}

void CZUVIRibbonButton::OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow)
{
    // The arrow points to where OnShowPopupMenu opens the popup: down for an ordinary button,
    // sideways for a line in a menu, and to the left in a right-to-left window.
    int nGlyph = ribbon_button_paint::kGlyphDown;
    if (IsInMenuModePanel())
    {
        CWnd* pHost = GetParentWnd();
        const BOOL bRTL =
            pHost != nullptr && pHost->GetSafeHwnd() != nullptr && (pHost->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        nGlyph = bRTL ? ribbon_button_paint::kGlyphMenuLeft : ribbon_button_paint::kGlyphMenuRight;
    }
    ribbon_button_paint::Theme()->OnDrawRibbonDropDownArrow(pDC, this, nGlyph, rectMenuArrow);
}

BOOL CZUVIRibbonButton::IsTextDrawn() const
{
    // In these modes the button shows its image alone, and OnDraw then centres a large image
    // vertically.
    return !IsQATCopy() && !IsToolbarMode() && !IsCompactMode() && !IsApplicationButton();
}

BOOL CZUVIRibbonButton::IsDrawnAsMenuItem() const
{
    // A menu look is not enough: large buttons, toolbar copies and command list items with menu
    // style 0 still go through the full paint.
    return IsMenuItemLook() && !IsQATCopy() && !m_bLargeMode && !(IsCommandListItem() && GetMenuStyle() == 0);
}

// Menu lines look like the toolbar framework's menu items; the button lends its image and arrow.
void CZUVIRibbonButton::DrawAsMenuItem(CDC* pDC)
{
    // A temporary item that exists for this one paint; it takes over the ID, text and state, and
    // draws the line without an image.
    CZUVIToolbarMenuButton item(m_nID, nullptr, -1, m_strText);
    item.m_nStyle =
        (IsChecked() ? CZUVIToolbarButton::StateChecked : 0) | (IsDisabled() ? CZUVIToolbarButton::StateDisabled : 0);
    // A disabled line lights up only with the focus, so keyboard users can see where they are,
    // while the mouse leaves it plain.
    const BOOL bHighlight = IsDisabled() ? IsFocused() : IsHighlighted() || IsFocused();
    item.DrawMenuItem(pDC, m_rect, nullptr, FALSE, bHighlight, TRUE);
    const CSize sizeImage = GetImageSize(RibbonImageSmall);
    if (sizeImage != CSize(0, 0))
    {
        // Centres the image in the menu's image column: a 16-pixel image in a 24-pixel column
        // starts (24 - 16) / 2 = 4 pixels after the margin.
        const CSize sizeColumn = CZUVIToolBar::GetScaledMenuImageSize();
        const int nLeft =
            m_rect.left + ribbon_button_paint::Theme()->GetMenuImageMargin() + (sizeColumn.cx - sizeImage.cx) / 2;
        DrawImage(pDC, RibbonImageSmall, CRect(CPoint(nLeft, m_rect.CenterPoint().y - sizeImage.cy / 2), sizeImage));
    }
    if (HasMenu())
    {
        CRect rectArrow = m_rect;
        rectArrow.left = rectArrow.right - GetArrowWidth() - m_nMenuArrowMargin;
        OnDrawMenuArrow(pDC, rectArrow);
    }
}

void CZUVIRibbonButton::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    // This path does not touch m_rectCommand and m_rectMenu, so they keep their earlier values.
    if (IsDrawnAsMenuItem())
    {
        DrawAsMenuItem(pDC);
        return;
    }
    // Must be created before the first flag is changed below; its destructor puts the flags back
    // when OnDraw ends.
    ribbon_button_paint::CPaintStateKeeper keeper(*this);
    const BOOL bMenu = HasMenu() || HasRightPopup();

    // 1. The state this paint shows.
    if (IsDisabled() && bMenu)
    {
        // A button with a command of its own stays disabled and loses its highlight. One that only
        // opens a menu is painted as enabled.
        if (m_bIsDefaultCommand || !HasNoCommand())
            SetHighlighted(FALSE);
        else
            SetDisabled(FALSE);
    }
    if (m_bNoDroppedLook)
        SetDroppedDown(FALSE);
    // The keeper does not cover these two flags. They are put back by hand at the end, so a return
    // added in between would leave them changed.
    const BOOL bHotSaved = m_bIsCommandHot, bMenuHotSaved = m_bIsMenuHot;
    if (IsFocused())
    {
        // Focus belongs to the button as a whole, so both parts are shown hot.
        SetHighlighted(TRUE);
        m_bIsCommandHot = m_bIsMenuHot = TRUE;
    }

    // 2. The arrow and the two parts of a split button.
    CRect rectArrow;
    // Cleared at each paint, so a button that is no longer split keeps no old hit areas.
    m_rectMenu = m_rectCommand = CRect();
    m_bSplitAcross = FALSE;
    if (bMenu)
    {
        rectArrow = m_rect;
        // With a right edge of 100, a margin of 3 and an arrow 5 wide, the arrow starts at 92 and
        // the menu part at 91. The command part ends at 91 as well, and as PtInRect leaves out the
        // right edge, no point belongs to both.
        rectArrow.left = m_rect.right - m_nMenuArrowMargin - GetArrowWidth();
        if (m_strText.IsEmpty() && !IsQATCopy())
            rectArrow.left -= 2;
        rectArrow.bottom -= m_nMenuArrowMargin;
        if (m_bIsDefaultCommand)
        {
            m_rectMenu = m_rect;
            m_rectMenu.left = m_rect.right - (m_nMenuArrowMargin + GetArrowWidth() + 1);
            m_rectCommand = m_rect;
            m_rectCommand.right = m_rectMenu.left;
        }
    }

    // 3. Text, and the room a large image leaves for the arrow.
    const BOOL bDrawText = IsTextDrawn();
    const CSize sizeLarge = GetImageSize(RibbonImageLarge);
    if (m_bLargeMode && sizeLarge != CSize(0, 0) && !rectArrow.IsRectEmpty())
        rectArrow.OffsetRect(-GetArrowWidth() / 2, 0);

    // 4. The image rectangle.
    CRect rectImage = m_rect;
    rectImage.DeflateRect(m_nHorzMargin, m_nVertMargin);
    CSize sizeImage = m_bLargeMode ? sizeLarge : GetImageSize(RibbonImageSmall);
    // Some modes need an image even when the command has none, so the space of a 16 by 16 image,
    // scaled for the screen, is kept.
    const BOOL bPlaceholder = sizeImage == CSize(0, 0) && (IsQATCopy() || IsToolbarMode() || IsCommandListItem());
    if (bPlaceholder)
        sizeImage = ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16));
    if (IsApplicationButton())
    {
        rectImage = CRect(CPoint(m_rect.CenterPoint().x - sizeImage.cx / 2, m_rect.CenterPoint().y - sizeImage.cy / 2),
                          sizeImage);
    }
    else if (!m_bLargeMode || IsTextRightOfImage())
    {
        // Image at the left, centred in height: in a button 24 high, a 16-pixel image covers 12 -
        // 8 = 4 to 20.
        rectImage.left = m_rect.left + m_nHorzMargin + m_sizeExtra.cx / 2;
        rectImage.top = m_rect.CenterPoint().y - sizeImage.cy / 2;
        rectImage.right = rectImage.left + sizeImage.cx;
        rectImage.bottom = rectImage.top + sizeImage.cy;
    }
    else
    {
        rectImage.left = m_rect.CenterPoint().x - sizeImage.cx / 2;
        // With text below, the image goes to the top; without text it is centred in the button.
        rectImage.top = bDrawText ? m_rect.top + m_nVertMargin + 1 : m_rect.CenterPoint().y - sizeImage.cy / 2;
        rectImage.right = rectImage.left + sizeImage.cx;
        rectImage.bottom = rectImage.top + sizeImage.cy;
    }

    // 5. A large split button splits across, under its image.
    if (m_bLargeMode && !IsTextRightOfImage() && m_bIsDefaultCommand && bMenu)
    {
        // Replaces the side-by-side parts from step 2. If the image ends at 36, the command part
        // reaches to 39 and the menu part takes the rest below.
        m_bSplitAcross = TRUE;
        m_rectCommand = m_rect;
        m_rectCommand.bottom = rectImage.bottom + 3;
        m_rectMenu = m_rect;
        m_rectMenu.top = m_rectCommand.bottom;
    }

    // 6. The background.
    COLORREF clrText = COLORREF(-1);
    // The manager receives the button itself, so the state flags and the split must be settled
    // before this call. A result of -1 means that it names no text colour.
    if (!IsApplicationButton())
        clrText = OnFillBackground(pDC);

    // 7. The image.
    if (IsInMenuModePanel() && IsChecked() && sizeImage != CSize(0, 0))
    {
        CRect rectFrame = rectImage;
        rectFrame.InflateRect(2, 2);
        ribbon_button_paint::Theme()->OnDrawRibbonCheckedImageFrame(pDC, this, rectFrame);
    }
    if (bPlaceholder)
    {
        // A command list item leaves the space blank, so its text still lines up with items that
        // have an image.
        if (!IsCommandListItem())
            ribbon_button_paint::Theme()->OnDrawDefaultImage(pDC, rectImage, IsDisabled());
    }
    else if (sizeImage != CSize(0, 0))
        DrawImage(pDC, m_bLargeMode ? RibbonImageLarge : RibbonImageSmall, rectImage);

    // 8. The text.
    if (bDrawText && !m_strText.IsEmpty())
    {
        COLORREF clrButtonText = clrText;
        // Used only when the manager gave no colour; otherwise its choice stands, for disabled
        // buttons too.
        if (IsDisabled() && (m_bIsDefaultCommand || !HasNoCommand()) && clrButtonText == COLORREF(-1))
            clrButtonText = ribbon_button_paint::Theme()->GetRibbonGalleryTextColor(TRUE);
        CZUVITextColorSelector textColor(*pDC);
        if (clrButtonText != COLORREF(-1))
            textColor.Set(clrButtonText);
        if (m_bLargeMode && !IsTextRightOfImage())
        {
            CRect rectText = m_rect;
            // A 32-pixel image in a button with its top at 0 puts the text at 38, or at 40 for a
            // default panel button.
            rectText.top = m_rect.top + sizeLarge.cy + 6 + (IsDefaultPanelButton() ? 2 : 0);
            DrawTwoLineText(pDC, rectText, bMenu);
            // DrawTwoLineText has drawn the arrow already; an empty rectangle keeps step 9 from
            // drawing a second one.
            rectArrow.SetRectEmpty();
        }
        else
        {
            CRect rectText = m_rect;
            // A set offset starts the text at a fixed place whatever the image width: offset 20
            // and margin 4 give 20 + 3 * 4 = 32 from the left edge. Without it the text follows
            // the image.
            if (GetTextOffset() > 0)
                rectText.left = m_rect.left + GetTextOffset() + 3 * m_nHorzMargin;
            else
                rectText.left = rectImage.right;
            if (sizeImage != CSize(0, 0))
                rectText.left += GetTextMargin();
            rectText.right = rectArrow.IsRectEmpty() ? m_rect.right : rectArrow.left;
            if (IsTabRowElement())
                rectText.OffsetRect(0, 2);
            // The arrow rectangle goes in by reference and may come back changed, so step 9 has to
            // come after the text.
            DrawButtonText(pDC, rectText, clrButtonText, rectArrow);
        }
    }

    // 9. Arrow and border.
    if (!IsApplicationButton())
    {
        if (!rectArrow.IsRectEmpty())
            OnDrawMenuArrow(pDC, rectArrow);
        OnDrawBorder(pDC);
    }
    m_bIsCommandHot = bHotSaved;
    m_bIsMenuHot = bMenuHotSaved;
}

void CZUVIRibbonButton::DrawButtonText(CDC* pDC, CRect rectText, COLORREF, CRect& rectArrow)
{
    CString text = m_strText;
    // The marks are removed here, so no "&" reaches the drawing call and no access key is
    // underlined.
    if (IsInMainPanel())
        ZUVIGlobalUtils.StripMnemonicMarks(text);
    if (IsAlwaysShowDescription() && !m_strDescription.IsEmpty())
    {
        const int nTextHeight = ribbon_button_paint::TextHeight(pDC);
        CRect rectLabel = rectText;
        // The label takes one text line at the top and the description wraps below it. The
        // description runs to the button's right margin, not just to the arrow.
        rectLabel.top = m_rect.top + m_nVertMargin;
        rectLabel.bottom = rectLabel.top + nTextHeight;
        DrawMenuItemText(pDC, text, rectLabel, DT_SINGLELINE | DT_END_ELLIPSIS);
        CRect rectDescription = rectText;
        rectDescription.top = rectLabel.bottom;
        rectDescription.right = m_rect.right - m_nHorzMargin;
        pDC->DrawText(m_strDescription, rectDescription, DT_WORDBREAK | DT_END_ELLIPSIS);
        return;
    }
    const int nHeight = DrawMenuItemText(pDC, text, rectText, ribbon_button_paint::kTextLine);
    // When the drawn height equals the measured m_sizeTextRight height, the arrow moves to a strip
    // at the bottom. With a bottom edge of 60, a margin of 3 and an arrow 5 high, the strip covers
    // 49 to 54.
    if (m_bLargeMode && HasMenu() && nHeight == m_sizeTextRight.cy)
    {
        CSize sizeGlyph(GetArrowWidth(), GetArrowWidth());
        rectArrow = m_rect;
        rectArrow.DeflateRect(m_nMenuArrowMargin, 2 * m_nMenuArrowMargin);
        rectArrow.right -= 2;
        rectArrow.top = rectArrow.bottom - sizeGlyph.cy;
    }
}

void CZUVIRibbonButton::DrawTwoLineText(CDC* pDC, CRect rectText, BOOL bDrawArrow)
{
    const BOOL bPanelButton = IsDefaultPanelButton();
    // Panel button texts are drawn with any "&" as a plain character; other buttons treat it as an
    // access key mark.
    const UINT nFormat = ribbon_button_paint::kTwoLineText | (bPanelButton ? DT_NOPREFIX : 0);
    const int nTextHeight = ribbon_button_paint::TextHeight(pDC);
    const int nArrow = GetArrowWidth();
    const int nGlyph =
        ribbon_button_paint::IsScaledScreen() ? ribbon_button_paint::kGlyphLargeDown : ribbon_button_paint::kGlyphDown;
    // A default panel button gets its arrow even if the caller asked for none.
    bDrawArrow = bDrawArrow || bPanelButton;
    // A negative position means that the text has no break: it fills one line and the arrow stands
    // alone, centred where the second line would be.
    if (m_nBreakPosition < 0)
    {
        DrawMenuItemText(pDC, m_strText, rectText, nFormat);
        if (bDrawArrow)
        {
            const int nLeft = rectText.CenterPoint().x - nArrow / 2 - 1;
            const int nTop = rectText.top + nTextHeight + 2;
            ribbon_button_paint::Theme()->OnDrawRibbonDropDownArrow(pDC, this, nGlyph,
                                                                    CRect(nLeft, nTop, nLeft + nArrow, nTop + nArrow));
        }
        return;
    }
    const CString line1 = m_strText.Left(m_nBreakPosition);
    // The character at the break is dropped: "Paste Special" with position 5 gives "Paste" and
    // "Special".
    const CString line2 = m_strText.Mid(m_nBreakPosition + 1);
    DrawMenuItemText(pDC, line1, rectText, nFormat);
    // On scaled screens the second line moves up 4 pixels, closer to the first.
    rectText.top += nTextHeight - (ribbon_button_paint::IsScaledScreen() ? 4 : 0);
    // Narrowing the rectangle moves the centred text left by half an arrow, which makes room for
    // the arrow behind it.
    if (bDrawArrow)
        rectText.right -= nArrow;
    DrawMenuItemText(pDC, line2, rectText, nFormat);
    if (!bDrawArrow)
        return;
    // Measured as it appears on screen: GetTextExtent would count an "&" that is not drawn. Panel
    // buttons do draw it, so theirs stays in.
    CString shown = line2;
    if (!bPanelButton)
        ZUVIGlobalUtils.StripMnemonicMarks(shown);
    const int nLine2Width = pDC->GetTextExtent(shown).cx;
    int nLeft = rectText.CenterPoint().x + nLine2Width / 2 + ZUVIGlobalUtils.ScaleForDpi(1);
    // A long second line must not push the arrow out: it ends at least 2 pixels before the
    // button's right edge.
    nLeft = std::min(nLeft, int(m_rect.right) - 2 - nArrow);
    const int nTop = rectText.top + ZUVIGlobalUtils.ScaleForDpi(2);
    ribbon_button_paint::Theme()->OnDrawRibbonDropDownArrow(pDC, this, nGlyph,
                                                            CRect(nLeft, nTop, nLeft + nArrow, nTop + nArrow));
}

void CZUVIRibbonButton::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL, BOOL)
{
    // List rows are drawn as enabled with a plain image, whatever the button's state. Both flags
    // are put back by hand at the end, so a return added in between would leave them changed.
    const BOOL bDisabled = IsDisabled();
    const BOOL bPlain = IsPlainImage();
    SetDisabled(FALSE);
    SetPlainImage(TRUE);
    CRect rectImage = rect;
    // The first nTextOffset pixels of the row are the image column.
    rectImage.right = rectImage.left + nTextOffset;
    rectImage.DeflateRect(1, 1);
    const CSize sizeSmall = GetImageSize(RibbonImageSmall);
    if (sizeSmall != CSize(0, 0))
    {
        CRect rectSmall(CPoint(rectImage.left, rectImage.CenterPoint().y - sizeSmall.cy / 2), sizeSmall);
        DrawImage(pDC, RibbonImageSmall, rectSmall);
    }
    else if (IsDefaultImageOnList())
        ribbon_button_paint::Theme()->OnDrawDefaultImage(pDC, rectImage, FALSE);
    CRect rectText = rect;
    if (HasMenu() || HasRightPopup())
    {
        CRect rectArrow = rect;
        // The arrow gets a square as wide as the row is high: a row 20 high that ends at 200 has
        // its arrow from 180, and the text stops 3 pixels before that.
        rectArrow.left = rect.right - rect.Height();
        const int nGlyph = ribbon_button_paint::IsScaledScreen() ? ribbon_button_paint::kGlyphMenuRight : 1;
        ribbon_button_paint::Theme()->OnDrawRibbonDropDownArrow(pDC, this, nGlyph, rectArrow);
        rectText.right = rectArrow.left;
    }
    rectText.left += nTextOffset + 3;
    rectText.right -= 3;
    pDC->DrawText(strText, rectText, GetListTextFormat());
    SetDisabled(bDisabled);
    SetPlainImage(bPlain);
}

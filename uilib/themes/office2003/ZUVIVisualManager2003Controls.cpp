// How the Office 2003 theme paints combo and browse buttons, the calculator's keys and display and the
// small state buttons: idle faces in the toolbar gradient, hot and pressed ones in the warm fills.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/controls/edits/ZUVIOutlineNode.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

#include <vssym32.h>

namespace
{
// These two values are matched against nState in OnDrawBrowseButton and OnDrawCalculatorButton.
// Neither routine rejects other values: a state that is neither pressed nor hot falls through to
// the idle look.
constexpr int kOffice2003Pressed = 1;
constexpr int kOffice2003Hot = 2;
// This one is compared with the command id, not with nState, so it can be combined with either
// state above. OnDrawCalculatorButton uses it to give one key its own idle fill and its own active
// frame.
constexpr int kOffice2003ResultKey = 14;

// The downcast gives null for a null pointer and for a button of another class, so both come out
// as FALSE and get the unframed look.
BOOL Office2003AsksForFramedDropButton(CZUVIToolbarButton* pButton)
{
    auto* pCombo = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, pButton);
    return pCombo != nullptr && pCombo->IsControlCombo();
}

// The pointer is tested before GetParentWnd is called, so a null button simply counts as not being
// in such a bar. A parent that is not a control bar gives the same answer.
BOOL Office2003IsInUnthemedBar(CZUVIToolbarButton* pButton)
{
    auto* pBar = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pButton->GetParentWnd()) : nullptr;
    return pBar != nullptr && pBar->IsUnthemedDialogBar();
}
}  // namespace

// The dark colour goes in first and the light one second. Callers that pick a text or frame colour
// to go with this face use the dark end, so swapping the two here would affect them too.
void CZUVIVisualManager2003::FillToolBarGradient(CDC* pDC, const CRect& rect)
{
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
}

// Disabled wins over dropped, and dropped wins over highlighted, so an open button under the mouse
// keeps the pressed fill. The arrow is drawn last because each fill covers the whole rectangle.
void CZUVIVisualManager2003::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped,
                                                   BOOL bHighlighted, CZUVIToolbarButton* pButton)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    const BOOL bFramed = Office2003AsksForFramedDropButton(pButton);
    if (bDisabled)
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    else if (bDropped || bHighlighted)
    {
        OnFillHighlightedArea(pDC, rect, bDropped ? &m_brHighlightDn : &m_brHighlight, nullptr);
        // A control combo gets a full frame around the active button. Any other button gets just a
        // line down the left edge, which sets the arrow part off from what lies to its left.
        if (bFramed)
            DrawFrame(pDC, rect, m_clrHighlightBorder);
        else
            ThemeDraw::DrawLine(pDC, rect.TopLeft(), CPoint(rect.left, rect.bottom), m_clrHighlightBorder);
    }
    else
    {
        FillToolBarGradient(pDC, rect);
        // The framing is the reverse of the active case: when idle, it is the unframed kind that
        // gets an outline, in the window colour, and the control combo is left with the bare
        // gradient.
        if (!bFramed)
            DrawFrame(pDC, rect, ZUVIGlobalData.windowColor);
    }
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManager2003::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                               CZUVIToolbarButton* pButton)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawComboBorder(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    // An idle combo has no border except on glass. That makes the separator colour below reachable
    // in one case only: idle and on glass.
    if (!bDisabled && !bDropped && !bHighlighted && !ThemeDraw::OnGlass())
        return;
    // The rectangle is a by-value copy, so shrinking it moves the border one pixel inwards without
    // touching the caller's.
    rect.DeflateRect(1, 1);
    const COLORREF color = bDisabled                  ? ZUVIGlobalData.buttonShadowColor
                           : bHighlighted || bDropped ? m_clrHighlightBorder
                                                      : m_clrSeparator;
    DrawFrame(pDC, rect, color);
}

// Tries three looks in turn: the system push button, a flat face for glass, and the theme's own
// gradient or warm fill. clrText is written by the last two; the push button branch leaves the
// caller's value as it came in.
BOOL CZUVIVisualManager2003::OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText)
{
    if (!IsRichColor())
        return CZUVIVisualManagerXP::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    if (pEdit != nullptr && pEdit->IsVisualManagerStyle() && m_hThemes[ThemeButton] != nullptr)
    {
        int nPartState = nState == kOffice2003Hot ? PBS_HOT : nState == kOffice2003Pressed ? PBS_PRESSED : PBS_NORMAL;
        // Disabled is tested last so that it overrides a hot or pressed state. The window check
        // comes first because an edit object may exist without a window, and IsWindowEnabled needs
        // one.
        if (::IsWindow(pEdit->GetSafeHwnd()) && !pEdit->IsWindowEnabled())
            nPartState = PBS_DISABLED;
        // The window colour goes underneath first, so it shows wherever the themed button part
        // leaves pixels transparent, such as around rounded corners.
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
        DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, nPartState, rect);
        return TRUE;
    }
    CRect frameRect = rect;
    // Grows the top, right and bottom by one pixel but not the left. A button at (100, 10, 117,
    // 30) gets the frame (100, 9, 118, 31), so three of its edges fall just outside the fill and
    // the left edge covers the fill's first column.
    frameRect.InflateRect(0, 1, 1, 1);
    if (pEdit != nullptr && pEdit->IsOnGlass())
    {
        COLORREF fill = m_clrToolBarGradientDark;
        COLORREF border = m_clrToolBarGradientDark;
        // Pressed and hot change the fill and keep the dark toolbar border. Idle does the
        // opposite: it keeps the dark fill and changes the border.
        if (nState == kOffice2003Pressed)
            fill = m_clrHighlightDnGradientDark;
        else if (nState == kOffice2003Hot)
            fill = m_clrHighlightGradientDark;
        else
            border = ZUVIGlobalData.barHighlightColor;
        CZUVIDrawManager(*pDC).DrawRect(frameRect, fill, border);
        // Computed after the state has chosen the fill, so the text contrasts with the colour
        // really painted.
        clrText = CZUVIDrawManager::GetContrastColor(fill);
        return TRUE;
    }
    if (nState == kOffice2003Pressed || nState == kOffice2003Hot)
    {
        const BOOL bPressed = nState == kOffice2003Pressed;
        OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
        pDC->Draw3dRect(frameRect, m_clrHighlightBorder, m_clrHighlightBorder);
        clrText = CZUVIDrawManager::GetContrastColor(bPressed ? m_clrHighlightDn : m_clrHighlight);
        return TRUE;
    }
    FillToolBarGradient(pDC, rect);
    // The face runs between two colours but the text can have only one, so the contrast is taken
    // against the dark end.
    clrText = CZUVIDrawManager::GetContrastColor(m_clrToolBarGradientDark);
    return TRUE;
}

// The order of the tests sets the priority: pressed, hot, the result key, then the kind of bar. A
// hot key therefore gets the warm fill even in an unthemed dialog bar, and the result key keeps
// its checked fill there.
BOOL CZUVIVisualManager2003::OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState,
                                                    int nCommandId)
{
    if (!IsRichColor())
        return CZUVIVisualManagerXP::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommandId);
    if (nState == kOffice2003Pressed)
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
    else if (nState == kOffice2003Hot)
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    else if (nCommandId == kOffice2003ResultKey)
        OnFillHighlightedArea(pDC, rect, &m_brHighlightChecked, nullptr);
    else if (Office2003IsInUnthemedBar(pButton))
    {
        CZUVIDrawManager(*pDC).FillGradient(rect, ZUVIGlobalData.buttonFaceColor, ZUVIGlobalData.buttonHighlightColor,
                                            TRUE);
        // This branch draws its own frame in the system shadow colour and returns, because the
        // shared frame code below would paint over it in a toolbar colour.
        pDC->Draw3dRect(rect, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonShadowColor);
        return TRUE;
    }
    else
        FillToolBarGradient(pDC, rect);
    // Only the result key changes its frame with the state. An ordinary hot key has a warm fill
    // inside the dark toolbar frame, and so has the result key while idle.
    const BOOL bActiveResultKey =
        nCommandId == kOffice2003ResultKey && (nState == kOffice2003Pressed || nState == kOffice2003Hot);
    const COLORREF frame = bActiveResultKey ? m_clrHighlightBorder : m_clrToolBarGradientDark;
    pDC->Draw3dRect(rect, frame, frame);
    return TRUE;
}

BOOL CZUVIVisualManager2003::OnDrawCalculatorDisplay(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
        return CZUVIVisualManagerXP::OnDrawCalculatorDisplay(pDC, rect);
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    // The frame has to follow the fill, which covers the full rectangle including its edge pixels.
    pDC->Draw3dRect(rect, m_clrToolBarGradientDark, m_clrToolBarGradientDark);
    return TRUE;
}

// High contrast and a null button go to the base manager, skipping the XP layer that other methods
// here fall back on. The flags are read only after that test, so the pointer is valid by then.
BOOL CZUVIVisualManager2003::OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    if (ZUVIGlobalData.IsHighContrastMode() || pButton == nullptr)
        return CZUVIVisualManager::OnFillStateButton(pDC, rect, pButton);
    const BOOL bHot = pButton->m_bHighlighted;
    const BOOL bPressed = pButton->m_bPressed;
    // An idle button gets no paint at all, yet the answer is still TRUE. OnDrawStateButtonBorder
    // skips the same case, so fill and border appear together.
    if (!bHot && !bPressed)
        return TRUE;
    // A button that is not hot must be pressed to get here. Pressed alone gives the plain bar
    // face, pressed with hot or selected gives the checked brush, and hot alone gives the
    // highlight brush.
    if (!bHot && !pButton->m_bSelected)
        pDC->FillSolidRect(rect, ZUVIGlobalData.barFaceColor);
    else
        OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightChecked : &m_brHighlight, nullptr);
    return TRUE;
}

BOOL CZUVIVisualManager2003::OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    if (pButton == nullptr || (!pButton->m_bHighlighted && !pButton->m_bPressed))
        return TRUE;
    // Uses the same split as OnFillStateButton: a warm fill gets the highlight border, and the
    // plain face of a pressed, unselected button gets the bar shadow. Change the two conditions
    // together.
    const BOOL bHighlightFrame = pButton->m_bHighlighted || pButton->m_bSelected;
    const COLORREF frame = bHighlightFrame ? m_clrHighlightBorder : ZUVIGlobalData.barShadowColor;
    pDC->Draw3dRect(rect, frame, frame);
    return TRUE;
}

COLORREF CZUVIVisualManager2003::GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed)
{
    if (ZUVIGlobalData.IsHighContrastMode() && bPressed)
        return ZUVIGlobalData.highlightTextColor;
    return CZUVIVisualManagerXP::GetButtonTextColor(pButton, bHot, bPressed);
}

// --- parts drawn through the visual styles, as the Windows XP look draws them ---

void CZUVIVisualManager2003::OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal,
                                                     int nPosition, COLORREF clrBar, COLORREF clrGradientEnd,
                                                     COLORREF clrText, BOOL bShowText)
{
    DrawStyledStatusBarProgress(pDC, pStatusBar, rect, nTotal, nPosition, clrBar, clrGradientEnd, clrText, bShowText);
}

void CZUVIVisualManager2003::OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect,
                                                     CRect innerRect, BOOL bVertical)
{
    DrawStyledProgressBarBorder(pDC, pProgress, rect, innerRect, bVertical);
}

void CZUVIVisualManager2003::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue)
{
    DrawStyledExpandingBox(pDC, rect, bOpened, clrValue);
}

void CZUVIVisualManager2003::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                              BOOL bEnabled)
{
    DrawStyledCheckBox(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

void CZUVIVisualManager2003::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                               BOOL bEnabled)
{
    DrawStyledRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

void CZUVIVisualManager2003::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass)
{
    DrawStyledControlBorder(pDC, rect, pWnd, bGlass);
}

BOOL CZUVIVisualManager2003::DrawComboDropButtonThemed(CDC* pDC, CRect rect)
{
    // The three flags are fixed, so this entry point has one look whatever state the button is in.
    // The helper's result is passed back to the caller.
    return DrawComboDropButton(pDC, rect, FALSE, FALSE, FALSE);
}

BOOL CZUVIVisualManager2003::DrawComboBorderThemed(CDC* pDC, CRect rect)
{
    return DrawComboBorder(pDC, rect, FALSE, FALSE, FALSE);
}

void CZUVIVisualManager2003::OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect)
{
    DrawStyledFramedBox(pWnd, pDC, rect);
}

void CZUVIVisualManager2003::OnFillColorBar(CWnd* pWnd, CDC* pDC, CRect rect, COLORREF clrValue, double dblLightPart)
{
    DrawStyledColorBar(pWnd, pDC, rect, clrValue, dblLightPart);
}

void CZUVIVisualManager2003::OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect,
                                                     CRect filledRect, BOOL bInfinite)
{
    DrawStyledRibbonProgressBar(pDC, pProgress, rect, filledRect, bInfinite);
}

// The outline node's own button in its themed look.
void CZUVIVisualManager2003::OnDrawTextEditorOutlineButton(CDC* pDC, CRect rect, CZUVIGridRow* pNode)
{
    if (!IsRichColor())
        CZUVIVisualManagerXP::OnDrawTextEditorOutlineButton(pDC, rect, pNode);
    else
        CZUVIOutlineBaseNode::DrawOutlineButton(pDC, rect, TRUE);
}

// Paints the frame through the caller's drawFrame, leaving a gap for the caption, then the caption
// itself. drawFrame runs even without text, so it must hold a callable. The result is 0 without
// text, otherwise what OnDrawCaption returns.
int CZUVIVisualManager2003::DrawGroupBox(CDC* pDC, CZUVIGroup& group, CRect rect, const CString& text,
                                         const std::function<void(const CRect& frame)>& drawFrame)
{
    CSize textSize = group.GetCaptionTextSize(pDC, text);
    // Without a measured caption the height of a letter stands in, so the indent does not drop to
    // zero and the frame's top edge is still lowered.
    if (textSize == CSize(0, 0))
        textSize.cy = pDC->GetTextExtent(CString(L"A")).cy;
    const int indent = textSize.cy / 2;
    CRect frame = rect;
    frame.top += indent;
    // With text of 60 by 16 in a box 200 wide, the indent is 8 and the width is min(60, 176) = 60,
    // so the caption runs from left + 8 to left + 76. In a box 20 wide, 20 - 24 is negative and
    // the outer max makes it 0.
    const int captionWidth = std::max(0, std::min(int(textSize.cx), rect.Width() - 3 * indent));
    const CSize image = group.GetCheckSize(this);
    CRect caption(rect.left + indent, rect.top, rect.left + captionWidth + 2 * indent,
                  rect.top + std::max(textSize.cy, image.cy));
    // Widens the gap for the check box as well: with an indent of 8 and an image 13 wide, the
    // right side moves by 4 + 13 = 17.
    if (image.cx > 0)
        caption.right += indent / 2 + image.cx;
    {
        // The selector lives only in this block. The caption is drawn afterwards into the very
        // area excluded here, so it must not be painted while this clip is in force.
        CZUVIClipSelector clip(*pDC);
        if (!text.IsEmpty())
            clip.Exclude(caption);
        drawFrame(frame);
    }
    return text.IsEmpty() ? 0 : group.OnDrawCaption(pDC, caption, image, indent);
}

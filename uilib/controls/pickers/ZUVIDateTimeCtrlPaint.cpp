// How the date-time control paints: its background, check box, parts, separators and drop-down
// button, each through the current theme, and its one-pixel border.
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"

#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace datetime_paint
{
// Shared by the plain parts, the highlighted part and the no-value text, so a part's text keeps
// its place when the highlight moves on or off it.
constexpr UINT kPartTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
}  // namespace datetime_paint

using namespace datetime_paint;

// FillBackground comes first because it may replace clrText, which DrawParts then uses. The button
// follows the parts, and the spin window is redrawn after the rest.
void CZUVIDateTimeCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect = lpDrawItemStruct->rcItem;
    const BOOL bEnabled = (lpDrawItemStruct->itemState & ODS_DISABLED) == 0;
    // Read-only counts as text only here: neither the check box nor the drop-down button is drawn.
    const BOOL bTextOnly = m_bTextOnly || m_bReadOnly;

    COLORREF clrText = ZUVIGlobalData.windowTextColor;
    FillBackground(dc, rect, bEnabled, clrText);
    CZUVIBkModeSelector bkMode(dc, TRANSPARENT);
    CZUVIObjectSelector font(dc, GetDrawFont());

    if (!bTextOnly && m_bHasCheckBox)
        DrawCheckBox(dc, bEnabled);
    // The no-value text stands in for the parts only when the control has a check box, it is
    // cleared and a text was set. Otherwise an unchecked control still shows its date, in grey.
    if (m_bHasCheckBox && !m_bChecked && !m_strNoValueText.IsEmpty())
        DrawNoValueText(dc);
    else
        DrawParts(dc, bEnabled, clrText);
    if (!bTextOnly)
        DrawDropButton(dc, bEnabled);
    if (m_spin.GetSafeHwnd() != nullptr)
        m_spin.RedrawWindow();
}

// The first source that applies wins: the control's own colour, then the theme, then the global
// brushes. Only the theme branch changes clrText, and only the last one looks at bEnabled.
void CZUVIDateTimeCtrl::FillBackground(CDC& dc, const CRect& rect, BOOL bEnabled, COLORREF& clrText)
{
    if (m_clrBackground != COLORREF(-1))
    {
        dc.FillSolidRect(rect, m_clrBackground);
        return;
    }
    if (m_bVisualManagerStyle)
    {
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        // A temporary edit without a window, passed to the theme's edit queries so that the
        // control takes on an edit's colours.
        CZUVIEdit edit;
        const HBRUSH hBrush = pTheme->GetEditBackgroundBrush(&edit);
        ::FillRect(dc.GetSafeHdc(), rect,
                   hBrush != nullptr ? hBrush : static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle()));
        clrText = pTheme->GetEditTextColor(&edit);
        return;
    }
    dc.FillRect(rect, bEnabled ? &ZUVIGlobalData.windowBrush : &ZUVIGlobalData.buttonFaceBrush);
}

void CZUVIDateTimeCtrl::DrawCheckBox(CDC& dc, BOOL bEnabled)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // Hot means either that the keyboard is on the check box part of an editable control or that
    // m_bCheckBoxHot is set.
    const BOOL bHot = (m_bFocused && !m_bReadOnly && m_nCurrentPartType == PartCheckBox) || m_bCheckBoxHot;
    // The qualified call in the other branch bypasses virtual dispatch, so without the theme style
    // the base manager draws the box even when a derived theme is current.
    if (m_bVisualManagerStyle)
        pTheme->OnDrawCheckBox(&dc, m_rectCheckBox, bHot, m_bChecked, bEnabled);
    else
        pTheme->CZUVIVisualManager::OnDrawCheckBoxEx(&dc, m_rectCheckBox, m_bChecked ? 1 : 0, bHot, FALSE, bEnabled);
}

void CZUVIDateTimeCtrl::DrawNoValueText(CDC& dc)
{
    const int nFirst = FirstPartAfterCheckBox();
    // Without a part after the check box there is no rectangle to index below.
    if (nFirst >= m_nPartCount)
        return;
    CRect rectText(m_partRects[nFirst].left, m_rectPartsArea.top, m_partRects[m_nPartCount - 1].right,
                   m_rectPartsArea.bottom);
    // DT_CALCRECT overwrites its rectangle, so the measuring works on a copy.
    CRect rectNeeded = rectText;
    dc.DrawText(m_strNoValueText, rectNeeded, DT_CALCRECT | DT_SINGLELINE);
    // In 100 pixels a text of 80 is centred, while one of 120 starts at the left and ends in an
    // ellipsis, so its beginning stays readable.
    const UINT nFormat = rectNeeded.Width() <= rectText.Width()
                             ? kPartTextFormat
                             : DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    CZUVITextColorSelector color(dc, ZUVIGlobalData.grayTextColor);
    dc.DrawText(m_strNoValueText, rectText, nFormat);
}

void CZUVIDateTimeCtrl::DrawParts(CDC& dc, BOOL bEnabled, COLORREF clrText)
{
    // The control's own text colour beats the one from FillBackground, and grey beats both when
    // the control is disabled or unchecked.
    COLORREF clrNormal = m_clrText != COLORREF(-1) ? m_clrText : clrText;
    if (!bEnabled || !m_bChecked)
        clrNormal = ZUVIGlobalData.grayTextColor;
    for (int i = FirstPartAfterCheckBox(); i < m_nPartCount; ++i)
    {
        CRect rectPart = m_partRects[i];
        // With the button's left edge at 90, a part from 70 to 100 is cut to end at 90 and a part
        // starting at 95 is skipped.
        if (!m_rectDropButton.IsRectEmpty())
        {
            if (rectPart.left >= m_rectDropButton.left)
                continue;
            rectPart.right = std::min(rectPart.right, m_rectDropButton.left);
        }
        const CString text = FormatPart(m_partTypes[i], m_date);
        // Index and type must both match the current part, so nothing is highlighted while the
        // check box is current.
        if (m_bChecked && m_bFocused && !m_bReadOnly && i == m_nCurrentPartIndex &&
            m_nCurrentPartType == m_partTypes[i])
            DrawHighlightedPart(dc, rectPart, text);
        else
        {
            CZUVITextColorSelector color(dc, clrNormal);
            dc.DrawText(text, rectPart, kPartTextFormat);
        }
        // The separator goes between this part's right edge, after any cut, and the next part's
        // left edge; the last part has none.
        if (i + 1 < m_nPartCount)
        {
            CRect rectGap(rectPart.right, rectPart.top, m_partRects[i + 1].left, rectPart.bottom);
            CZUVITextColorSelector color(dc, clrNormal);
            dc.DrawText(SeparatorAfter(i), rectGap, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    }
}

void CZUVIDateTimeCtrl::DrawHighlightedPart(CDC& dc, const CRect& rectPart, const CString& text)
{
    COLORREF clrFill = ZUVIGlobalData.highlightColor;
    COLORREF clrText = ZUVIGlobalData.highlightTextColor;
    if (m_bVisualManagerStyle)
    {
        CZUVICalendarColors colors;
        CZUVIVisualManager::GetCurrentManager()->GetCalendarColors(nullptr, colors);
        // Each theme colour is replaced separately: one left at -1 keeps the system highlight
        // colour.
        if (colors.m_clrSelected != COLORREF(-1))
            clrFill = colors.m_clrSelected;
        if (colors.m_clrSelectedText != COLORREF(-1))
            clrText = colors.m_clrSelectedText;
    }
    CRect rectText = rectPart;
    dc.DrawText(text, rectText, DT_CALCRECT | DT_SINGLELINE);
    const CSize size = rectText.Size();
    // The fill hugs the text, not the part: a text 20 wide in a part from 10 to 50 is filled from
    // 10 + (40 - 20) / 2 = 20 to 40.
    rectText.left = rectPart.left + (rectPart.Width() - size.cx) / 2;
    rectText.top = m_rectPartsArea.top + (m_rectPartsArea.Height() - size.cy) / 2 - 1;
    rectText.right = rectText.left + size.cx;
    rectText.bottom = rectText.top + size.cy;
    dc.FillSolidRect(rectText, clrFill);
    CZUVITextColorSelector color(dc, clrText);
    CRect rectDraw = rectPart;
    dc.DrawText(text, rectDraw, kPartTextFormat);
}

void CZUVIDateTimeCtrl::DrawDropButton(CDC& dc, BOOL bEnabled)
{
    if (!IsDropButtonShown())
        return;
    // An unchecked control has no date to drop down for, so its button is drawn disabled and never
    // pressed or hot.
    const BOOL bDisabled = !bEnabled || !m_bChecked;
    const BOOL bPressed = m_bDropButtonPressed && !bDisabled;
    const BOOL bHot = m_bDropButtonHot && !bDisabled;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (m_bVisualManagerStyle && !ZUVIGlobalData.IsHighContrastMode())
        pTheme->OnDrawDateTimeDropButton(&dc, m_rectDropButton, bDisabled, bPressed, bHot, this);
    else
        pTheme->CZUVIVisualManager::OnDrawDateTimeDropButton(&dc, m_rectDropButton, bDisabled, bPressed, bHot, this);
}

// --- border ---------------------------------------------------------------------------------------------------

void CZUVIDateTimeCtrl::OnNcPaint()
{
    if (!CZUVICalendar::DrawFrameBorder(this, m_bVisualManagerStyle))
        Default();
}

LRESULT CZUVIDateTimeCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_NONCLIENT) != 0 && (GetStyle() & WS_BORDER) != 0)
    {
        CRect rect;
        GetWindowRect(rect);
        // Moves the window's rectangle to the origin, where the print context starts:
        // (300,200)-(420,224) becomes (0,0)-(120,24).
        rect.OffsetRect(-rect.TopLeft());
        DrawBorder(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rect);
    }
    return Default();
}

void CZUVIDateTimeCtrl::DrawBorder(CDC* pDC, const CRect& rect)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // Both calls are virtual, so the current theme draws the border in either style; only the kind
    // of border differs.
    if (m_bVisualManagerStyle)
        pTheme->OnDrawControlBorder(pDC, rect, this, FALSE);
    else
        pTheme->OnDrawBoxBorder(pDC, rect, this, FALSE);
}

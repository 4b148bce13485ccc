// The visual-styles theme's edit and control borders, browse and date-time buttons, progress bars,
// the property list's commands area and the tile view's colours.

#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

#include <vssym32.h>

namespace
{
// The state argument of the browse button.
constexpr int kBrowsePressed = 1;
constexpr int kBrowseHot = 2;
// A date-time drop button this high or lower is too small for the combo box's own part.
constexpr int kSmallDropButton = 13;
// The combo box parts whose colours frame edits and fill tiles.
constexpr int kComboEditBorderPart = 5;
constexpr int kComboFillPart = 2;
constexpr int kComboBorderPart = 4;
}  // namespace

void CZUVIWinXPVisualManager::OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect,
                                                      CRect innerRect, BOOL bVertical)
{
    DrawStyledProgressBarBorder(pDC, pProgress, rect, innerRect, bVertical);
}

void CZUVIWinXPVisualManager::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHasBorder,
                                               CZUVIToolbarEditBoxButton* pEditBox)
{
    // The styled paths below use neither bDisabled nor the edit box; these matter only to the base
    // class.
    if (!HasStyle(ThemeComboBox))
    {
        CZUVIVisualManagerXP::OnDrawEditBorder(pDC, rect, bDisabled, bHasBorder, pEditBox);
        return;
    }
    // Flat edit boxes show a frame only while the pointer is over them.
    if (CZUVIToolbarEditBoxButton::m_bFlatLook)
    {
        // Without bHasBorder nothing is drawn, and the return below keeps the flat case from
        // reaching the framed look.
        if (bHasBorder)
            DrawStyledFrame(pDC, rect, ZUVIGlobalData.buttonHighlightColor, ThemeDraw::OnGlass());
        return;
    }
    COLORREF border = 0;
    // Having the combo box class does not guarantee this colour, so a failed read falls back to
    // the base border. bHasBorder is not consulted on the styled side.
    if (ReadStyleColor(ThemeComboBox, kComboEditBorderPart, 0, TMT_BORDERCOLOR, border))
        DrawStyledFrame(pDC, rect, border, ThemeDraw::OnGlass());
    else
        CZUVIVisualManagerXP::OnDrawEditBorder(pDC, rect, bDisabled, bHasBorder, pEditBox);
}

void CZUVIWinXPVisualManager::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass)
{
    DrawStyledControlBorder(pDC, rect, pWnd, bGlass);
}

BOOL CZUVIWinXPVisualManager::OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText)
{
    if (!HasStyle(ThemeButton))
        return CZUVIVisualManagerXP::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    // One pixel more above and below: a 20-pixel button is erased and drawn 22 high.
    rect.InflateRect(0, 1);
    // The background is painted first because a push-button part can leave its corners
    // see-through. On glass the fill goes through the draw manager, as a plain GDI fill sets no
    // proper alpha there.
    if (pEdit != nullptr && pEdit->IsOnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, ZUVIGlobalData.barWindowColor, kNoColor);
    else
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    int nThemeState = PBS_NORMAL;
    // Other state values show as normal. clrText is left as the caller set it on this path.
    if (nState == kBrowsePressed)
        nThemeState = PBS_PRESSED;
    else if (nState == kBrowseHot)
        nThemeState = PBS_HOT;
    DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, nThemeState, rect);
    return TRUE;
}

void CZUVIWinXPVisualManager::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                       BOOL bHighlighted, CWnd* pControl)
{
    // The height is tested before the rect is shrunk below: a 14-pixel button passes, and its part
    // is then drawn 12 pixels high.
    if (!HasStyle(ThemeComboBox) || rect.Height() <= kSmallDropButton)
    {
        CZUVIVisualManagerXP::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pControl);
        return;
    }
    int nState = CBXS_NORMAL;
    // The first match wins, so disabled hides pressed, and pressed hides hot.
    if (bDisabled)
        nState = CBXS_DISABLED;
    else if (bPressed)
        nState = CBXS_PRESSED;
    else if (bHighlighted)
        nState = CBXS_HOT;
    // The button sits inside the control's frame.
    rect.DeflateRect(1, 1, 0, 1);
    DrawThemePart(ThemeComboBox, pDC, CP_DROPDOWNBUTTON, nState, rect);
}

void CZUVIWinXPVisualManager::OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    // A missing list counts as themed; otherwise the list must follow the visual manager or use
    // control bar colours.
    const BOOL themedList =
        pPropList == nullptr || pPropList->IsVisualManagerStyle() || pPropList->IsControlBarColors();
    if (!HasStyle(ThemeRebar) || !themedList)
    {
        CZUVIVisualManager::OnFillPropListCommandsArea(pDC, pPropList, rect);
        return;
    }
    // The area continues the rebar background of the frame that holds the list.
    CRgn clip;
    // The rebar part is drawn over a much larger rect than the area, so drawing has to be clipped
    // to the area first. The region is declared before the selector and so outlives it.
    clip.CreateRectRgnIndirect(rect);
    CZUVIClipSelector clipSelector(*pDC, &clip);
    // A list that is null or has no window gives no frame, and the part is then drawn into the
    // area itself. A frame found here also proves that pPropList is not null for the calls below.
    CWnd* pFrame = pPropList != nullptr && pPropList->GetSafeHwnd() != nullptr ? pPropList->GetParentFrame() : nullptr;
    CRect rebar = rect;
    if (pFrame != nullptr)
    {
        CRect frameRect;
        pFrame->GetWindowRect(frameRect);
        // Both frame rects must end in the list's client coordinates: the window rect comes from
        // screen coordinates, the client rect from the frame's own.
        pPropList->ScreenToClient(frameRect);
        CRect client;
        pFrame->GetClientRect(client);
        pFrame->MapWindowPoints(pPropList, client);
        // The left edge stays that of the area; the other three come from the frame. If the
        // frame's client area starts 80 pixels above the list, top becomes -80 and the clip shows
        // only the piece of background that falls on the area.
        rebar.right = frameRect.right;
        rebar.bottom = frameRect.bottom;
        rebar.top = client.top;
    }
    DrawThemePart(ThemeRebar, pDC, 0, 0, rebar);
}

void CZUVIWinXPVisualManager::GetWinUITilesColors(CZUVIWinUITilesColors& colors)
{
    // Fills the whole set first, so the early return leaves complete colours and the lines below
    // only replace some of them.
    CZUVIVisualManager::GetWinUITilesColors(colors);
    if (!HasStyle(ThemeToolBar) || ZUVIGlobalData.bitsPerPixel <= 8)
        return;
    const auto styleColor = [this](ThemeClass themeClass, int nPart, int nState, int nProperty)
    {
        // Stays kNoColor if the style has no such entry, and that value is then what gets wrapped.
        // The 1. makes the colour opaque.
        COLORREF color = kNoColor;
        ReadStyleColor(themeClass, nPart, nState, nProperty, color);
        return CZUVIColor(color, 1.);
    };
    colors.m_brFill.SetColor(styleColor(ThemeComboBox, kComboFillPart, 0, TMT_FILLCOLOR));
    colors.m_brFrame.SetColor(styleColor(ThemeComboBox, kComboBorderPart, 0, TMT_BORDERCOLOR));
    colors.m_brTile.SetColor(styleColor(ThemeToolBar, TP_BUTTON, TS_NORMAL, TMT_FILLCOLORHINT));
    // The border colours come from three places: global data, this manager's own highlight members
    // and, for the focused one, the style's checked toolbar button.
    colors.m_clrBorder = CZUVIColor(ZUVIGlobalData.barShadowColor, 1.);
    colors.m_clrBorderHot = CZUVIColor(m_clrHighlightBorder, 1.);
    colors.m_clrBorderFocused = styleColor(ThemeToolBar, TP_BUTTON, TS_CHECKED, TMT_BORDERCOLORHINT);
    colors.m_brTileHighlighted.SetColor(CZUVIColor(m_clrHighlight, 1.));
    colors.m_clrTileText = styleColor(ThemeToolBar, TP_BUTTON, TS_NORMAL, TMT_TEXTCOLOR);
    colors.m_clrCaptionText = CZUVIColor(GetBackstagePageTextColor(), 1.);
}

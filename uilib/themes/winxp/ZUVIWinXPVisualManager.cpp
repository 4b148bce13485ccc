// The visual-styles theme: its data, its colour refresh from the active style and the operations
// that need no drawing of their own.

#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <vssym32.h>

// Runtime creation calls the constructor without arguments, so a theme made this way counts as
// non-temporary and also refreshes the library's global system colours.
IMPLEMENT_DYNCREATE(CZUVIWinXPVisualManager, CZUVIVisualManagerXP)

BOOL CZUVIWinXPVisualManager::m_bThemedTabs = FALSE;
// Both switches are static, so a change reaches every theme object at once and outlives the object
// that was active when it was made.
BOOL CZUVIWinXPVisualManager::m_bThemedDialogBackground = TRUE;

namespace
{
// The menu glyphs drawn in the hot-light colour.
constexpr int kHotLightGlyphVariant = 5;
}  // namespace

CZUVIWinXPVisualManager::CZUVIWinXPVisualManager(BOOL bTemporary) : CZUVIVisualManagerXP(bTemporary)
{
    // A starting value: the colour refresh that ends this constructor sets the flag again, to
    // FALSE while the window class has a handle and to TRUE otherwise.
    m_bFadeInactiveImage = FALSE;
    // The tasks pane keeps the roomy layout of the base look that the Office XP theme narrows.
    m_nVertMargin = m_nHorzMargin = ZUVIGlobalUtils.ScaleForDpi(12);
    m_nGroupVertOffset = ZUVIGlobalUtils.ScaleForDpi(15);
    m_nGroupCaptionHeight = ZUVIGlobalUtils.ScaleForDpi(25);
    m_nGroupCaptionHorzOffset = ZUVIGlobalUtils.ScaleForDpi(13);
    m_nGroupCaptionVertOffset = ZUVIGlobalUtils.ScaleForDpi(7);
    m_nTasksIconVertOffset = ZUVIGlobalUtils.ScaleForDpi(12);
    m_nTaskIconHorzOffset = ZUVIGlobalUtils.ScaleForDpi(5);
    m_nTaskIconVertOffset = ZUVIGlobalUtils.ScaleForDpi(4);
    m_bActiveCaptions = TRUE;
    // The system colours have to be in the globals before the next call lays the style's toolbar
    // and button colours over them. A temporary theme skips this step but still runs the next one.
    if (!bTemporary)
        ZUVIGlobalData.RefreshSystemColors();
    // The qualified name says what holds during construction anyway: no override of a further
    // derived class can run here, so such a class must refresh its own colours in its own
    // constructor.
    CZUVIWinXPVisualManager::OnUpdateSystemColors();
}

CZUVIWinXPVisualManager::~CZUVIWinXPVisualManager()
{
    // The glyph set is reached through a static call and can outlast this theme, so the variant
    // that was given the hot-light colour is handed kNoColor instead.
    if (AfxGetResourceHandle() != nullptr)
        CZUVIMenuGlyphSet::Recolor(kHotLightGlyphVariant, kNoColor);
}

BOOL CZUVIWinXPVisualManager::IsWinXPThemeAvailable()
{
    return GetThemeHandle(ThemeWindow) != nullptr;
}

void CZUVIWinXPVisualManager::OnUpdateSystemColors()
{
    CZUVIVisualManagerXP::OnUpdateSystemColors();
    m_bFadeInactiveImage = TRUE;
    // Handles of the style that was active before the change would answer with its colours.
    RefreshThemeHandles();
    if (AfxGetResourceHandle() != nullptr)
        CZUVIMenuGlyphSet::Recolor(kHotLightGlyphVariant, ZUVIGlobalData.hotLightColor);
    if (GetThemeHandle(ThemeWindow) != nullptr)
        m_bFadeInactiveImage = FALSE;
    // Cleared before the read because the read may not happen: without the colour function the
    // values of the previous style would otherwise stay in place.
    m_clrExplorerGroupBack = kNoColor;
    m_clrExplorerGroupText = kNoColor;
    if (m_pfnGetThemeColor != nullptr)
        ReadStyleColors();
}

void CZUVIWinXPVisualManager::ReadStyleColors()
{
    CZUVIGlobalData& global = ZUVIGlobalData;
    ReadStyleColor(ThemeToolBar, TP_BUTTON, 0, TMT_TEXTCOLOR, global.barTextColor);
    ReadStyleColor(ThemeToolBar, TP_BUTTON, 0, TMT_FILLCOLOR, global.barFaceColor);
    ReadStyleColor(ThemeToolBar, TP_BUTTON, 0, TMT_LIGHT3D, global.barLightColor);
    ReadStyleColor(ThemeToolBar, TP_BUTTON, 0, TMT_EDGEHIGHLIGHTCOLOR, global.barHighlightColor);
    ReadStyleColor(ThemeToolBar, TP_BUTTON, 0, TMT_EDGESHADOWCOLOR, global.barShadowColor);
    ReadStyleColor(ThemeToolBar, TP_BUTTON, 0, TMT_EDGEDKSHADOWCOLOR, global.barDarkShadowColor);
    ReadStyleColor(ThemeButton, BP_PUSHBUTTON, 0, TMT_TEXTCOLOR, global.buttonTextColor);
    ReadStyleColor(ThemeButton, BP_PUSHBUTTON, 0, TMT_FILLCOLOR, global.buttonFaceColor);
    ReadStyleColor(ThemeButton, BP_PUSHBUTTON, 0, TMT_EDGELIGHTCOLOR, global.buttonLightColor);
    ReadStyleColor(ThemeButton, BP_PUSHBUTTON, 0, TMT_EDGEHIGHLIGHTCOLOR, global.buttonHighlightColor);
    ReadStyleColor(ThemeButton, BP_PUSHBUTTON, 0, TMT_EDGESHADOWCOLOR, global.buttonShadowColor);
    ReadStyleColor(ThemeButton, BP_PUSHBUTTON, 0, TMT_EDGEDKSHADOWCOLOR, global.buttonDarkShadowColor);
    // The group colours go into this theme's own fields, while the toolbar and button colours
    // above overwrite globals that other code shares.
    ReadStyleColor(ThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, 0, TMT_FILLCOLOR, m_clrExplorerGroupBack);
    ReadStyleColor(ThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, 0, TMT_TEXTCOLOR, m_clrExplorerGroupText);
}

BOOL CZUVIWinXPVisualManager::DrawComboDropButtonThemed(CDC* pDC, CRect rect)
{
    return DrawComboDropButton(pDC, rect, FALSE, FALSE, FALSE);
}

void CZUVIWinXPVisualManager::FillRebarPane(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rectClient)
{
    // The qualified call goes straight to the theme manager's fill and steps over the Office XP
    // one. FillStyledBar ends here for bars that need no special case.
    CZUVIWinXPThemeManager::FillRebarPane(pDC, pBar, rectClient);
}

BOOL CZUVIWinXPVisualManager::DrawComboBorderThemed(CDC* pDC, CRect rect)
{
    return DrawComboBorder(pDC, rect, FALSE, FALSE, FALSE);
}

BOOL CZUVIWinXPVisualManager::OnFillMenuBackground(CDC* pDC, CRect rect)
{
    // The brush belongs to the system and must not be deleted. The result is that of FillRect,
    // nonzero on success.
    return ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_MENU));
}

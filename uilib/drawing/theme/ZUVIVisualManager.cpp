/*
 * Holds one process-wide theme object, creates it when first asked for, and tells the windows when
 * it is replaced. SetDefaultManager records only a class and deletes the old object; the next
 * GetCurrentManager call builds the new one. The frames and toolbars are then notified before
 * everything is repainted. UpdateBaseColors copies colours from ZUVIGlobalData into members, so
 * the global data has to be refreshed before it runs. An object built as temporary leaves the
 * current pointer and the shared settings alone in its constructor and destructor.
 */
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "platform/mfc/MfcDialog.h"
#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/docking/panes/ZUVIAppBarWnd.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIVisualManager, CZUVIWinXPThemeManager)

CZUVIVisualManager* CZUVIVisualManager::s_pCurrent = nullptr;
// Null means that no theme was chosen, and GetCurrentManager then creates this base class itself.
CRuntimeClass* CZUVIVisualManager::s_pRegisteredClass = nullptr;
int CZUVIVisualManager::s_bOwnerDrawCaption = 1;
// Chooses the path in RedrawMDIChildren: the whole MDI client area, or each child window by
// itself.
int CZUVIVisualManager::s_bRedrawFramesWhole = 1;
const COLORREF CZUVIVisualManager::s_clrDefaultBadge = RGB(237, 32, 36);
const CSize CZUVIVisualManager::s_sizeSmallGlyph(12, 12);
const CSize CZUVIVisualManager::s_sizeLargeGlyph(18, 18);

namespace
{
// RDW_FRAME adds the non-client area, so captions and borders take the new look too; the bars'
// flags below leave it out.
constexpr UINT kThemeRedrawFrame = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
constexpr UINT kThemeRedrawBar = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;

BOOL ThemeIsLiveWindow(CWnd* pWnd)
{
    return pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd());
}
}  // namespace

CZUVIVisualManager::CZUVIVisualManager(BOOL bTemporary)
    : m_bTemporary(bTemporary), m_nVertMargin(ZUVIGlobalUtils.ScaleForDpi(12)),
      m_nHorzMargin(ZUVIGlobalUtils.ScaleForDpi(12)), m_nGroupVertOffset(ZUVIGlobalUtils.ScaleForDpi(15)),
      m_nGroupCaptionHeight(ZUVIGlobalUtils.ScaleForDpi(25)),
      m_nGroupCaptionHorzOffset(ZUVIGlobalUtils.ScaleForDpi(13)),
      m_nGroupCaptionVertOffset(ZUVIGlobalUtils.ScaleForDpi(7)),
      m_nTasksIconVertOffset(ZUVIGlobalUtils.ScaleForDpi(12)), m_nTaskIconHorzOffset(ZUVIGlobalUtils.ScaleForDpi(5)),
      m_nTaskIconVertOffset(ZUVIGlobalUtils.ScaleForDpi(4))
{
    m_mapActiveFrames.InitHashTable(17);
    if (!bTemporary)
    {
        // The first lasting object becomes the current one; a later one does not displace it here.
        if (s_pCurrent == nullptr)
            s_pCurrent = this;
        // The pane and auto-hide settings of the plain look; later themes switch them as they need.
        CZUVIDockingControlBar::m_bShowWindowPositionMenuButton = FALSE;
        CZUVIAutoHideButton::s_bIconsOnEveryButton = TRUE;
        // Must come before UpdateBaseColors, which reads the refreshed values.
        ZUVIGlobalData.RefreshSystemColors();
    }
    // The base colours only: a derived theme refreshes its own after its constructor has run.
    UpdateBaseColors();
}

CZUVIVisualManager::~CZUVIVisualManager()
{
    if (!m_bTemporary)
        s_pCurrent = nullptr;
}

CZUVIVisualManager* CZUVIVisualManager::GetCurrentManager()
{
    if (s_pCurrent != nullptr)
        return s_pCurrent;
    CZUVIVisualManager* pTheme = nullptr;
    if (s_pRegisteredClass != nullptr)
        pTheme = static_cast<CZUVIVisualManager*>(s_pRegisteredClass->CreateObject());
    // Reached with no registered class, and also when CreateObject fails and returns null.
    if (pTheme == nullptr)
        pTheme = new CZUVIVisualManager(FALSE);
    // Set before the colour update, so that a GetCurrentManager call made during it finds this
    // object instead of creating a second.
    s_pCurrent = pTheme;
    // Marks the object as created here, which lets DestroyInstance(TRUE) delete it.
    pTheme->m_bAutoDelete = TRUE;
    // The constructor filled in only the base colours; now that the object is complete, a derived
    // theme can load its own.
    pTheme->OnUpdateSystemColors();
    return s_pCurrent;
}

// Null goes back to the base look. The current object is deleted whatever its m_bAutoDelete says,
// so it must have come from new, and pointers to it must not be kept across this call.
void CZUVIVisualManager::SetDefaultManager(CRuntimeClass* pThemeClass)
{
    // An unrelated class is turned down before anything changes, since GetCurrentManager casts the
    // created object without a check.
    if (pThemeClass != nullptr && !pThemeClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIVisualManager)))
        return;
    // Stored before the notifications below, so that the first of them to ask for the current
    // manager gets one of the new class.
    s_pRegisteredClass = pThemeClass;
    delete s_pCurrent;
    // The destructor clears the pointer only for an object that is not temporary; this covers the
    // other case.
    s_pCurrent = nullptr;
    ZUVIGlobalData.RefreshSystemColors();
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeOutline, 0);
    CZUVITabbedControlBar::ResetTabs();
    AdjustFrames();
    AdjustToolbars();
    CWnd* pMainWnd = AfxGetMainWnd();
    // A dialog or property sheet is no CFrameWnd, so AdjustFrames cannot have reached it and it
    // gets the message here.
    if (ThemeIsLiveWindow(pMainWnd) &&
        (pMainWnd->IsKindOf(RUNTIME_CLASS(CDialog)) || pMainWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet)) ||
         pMainWnd->IsKindOf(RUNTIME_CLASS(CZUVIAppBarWnd))))
        pMainWnd->SendMessage(RUVO_CHANGEVISUALMANAGER, 0, 0);
    RedrawAll();
    if (g_pTooltipManager != nullptr)
        g_pTooltipManager->UpdateTooltips(0xFFFF);
}

// With bAutoDeleteOnly, an object not marked by GetCurrentManager is spared. The registered class
// stays, so a later GetCurrentManager call builds the theme again.
void CZUVIVisualManager::DestroyInstance(BOOL bAutoDeleteOnly)
{
    if (s_pCurrent == nullptr || (bAutoDeleteOnly && !s_pCurrent->m_bAutoDelete))
        return;
    delete s_pCurrent;
    s_pCurrent = nullptr;
}

void CZUVIVisualManager::AdjustFrames()
{
    // A copy: a frame may close itself while it takes the new theme.
    const std::vector<CFrameWnd*> frames = CZUVIFrameImpl::GetFrameList();
    for (CFrameWnd* pFrame : frames)
    {
        if (ThemeIsLiveWindow(pFrame))
            pFrame->SendMessage(RUVO_CHANGEVISUALMANAGER, 0, 0);
    }
}

void CZUVIVisualManager::AdjustToolbars()
{
    // A copy: a toolbar may re-create itself while it takes the new theme.
    const std::vector<CZUVIToolBar*> toolbars = CZUVIToolBar::GetToolbarList();
    for (CZUVIToolBar* pToolBar : toolbars)
    {
        if (ThemeIsLiveWindow(pToolBar))
            pToolBar->UpdateThemeHelper();
    }
}

void CZUVIVisualManager::RedrawAll()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    BOOL mainRedrawn = FALSE;
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
    {
        if (!ThemeIsLiveWindow(pFrame))
            continue;
        pFrame->RedrawWindow(nullptr, nullptr, kThemeRedrawFrame);
        mainRedrawn = mainRedrawn || pFrame == pMainWnd;
    }
    // Covers a main window that is not in the frame list, such as a dialog, without painting a
    // listed one twice.
    if (!mainRedrawn && ThemeIsLiveWindow(pMainWnd))
        pMainWnd->RedrawWindow(nullptr, nullptr, kThemeRedrawFrame);
    for (CZUVIControlBar* pBar : CZUVIControlBar::GetAllBars())
    {
        if (ThemeIsLiveWindow(pBar))
            pBar->RedrawWindow(nullptr, nullptr, kThemeRedrawBar);
    }
    CZUVIMiniFrameWnd::RedrawAll();
}

void CZUVIVisualManager::RedrawMDIChildren(CMDIFrameWnd* pFrame)
{
    if (pFrame == nullptr || !::IsWindow(pFrame->m_hWndMDIClient))
        return;
    // Without RDW_UPDATENOW this only marks the area; the painting follows with the next paint
    // messages.
    if (s_bRedrawFramesWhole)
    {
        ::RedrawWindow(pFrame->m_hWndMDIClient, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        return;
    }
    for (HWND hChild = ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        // Maximized and hidden children are passed over. The others repaint their own frame and
        // client area at once, but not their child windows.
        if ((::GetWindowLongW(hChild, GWL_EXSTYLE) & WS_EX_MDICHILD) && !::IsZoomed(hChild) &&
            ::IsWindowVisible(hChild))
            ::RedrawWindow(hChild, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_FRAME);
    }
}

// Pressed wins over hot: it starts from the hot colour and moves one step further the same way,
// lighter on a dark base and darker on a light one. A black base gives 0x1A1A1A when hot, and that
// colour lightened by .1 when pressed.
COLORREF CZUVIVisualManager::GetAccentCaptionColor(BOOL bActive, BOOL bPressed, BOOL bHot)
{
    COLORREF base = ZUVIGlobalData.GetCaptionAccentColor(bActive, FALSE);
    if (base == kNoColor)
        base = RGB(255, 255, 255);
    if (!bHot && !bPressed)
        return base;
    const BOOL dark = CZUVIDrawManager::IsDarkColor(base);
    // Black has its own value because scaling zero components would leave them at zero and the hot
    // state would not show.
    const COLORREF emphasis = base == 0 ? RGB(0x1A, 0x1A, 0x1A) : CZUVIDrawManager::ScaleColor(base, dark ? 124 : 90);
    if (!bPressed)
        return emphasis;
    return dark ? CZUVIDrawManager::ColorMakeLighter(emphasis, .1) : CZUVIDrawManager::ColorMakeDarker(emphasis, .1);
}

// bFlag tells whether clrBackground is really a background: for a dark colour TRUE picks the white
// glyphs, while FALSE treats it as a text colour and picks the plain ones.
void CZUVIVisualManager::DrawMenuGlyphForBackground(CDC* pDC, int nGlyph, CRect rect, COLORREF clrBackground,
                                                    BOOL bFlag, CSize size)
{
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::GetVariantForColor(clrBackground, bFlag), size);
}

void CZUVIVisualManager::SetLook2000(BOOL bLook2000)
{
    // While the option is not shown the setting is forced to 1, whatever was passed, and nothing
    // is redrawn.
    if (!IsCustomizeDialogOptionShown())
    {
        m_bLook2000 = 1;
        return;
    }
    if (m_bLook2000 == bLook2000)
        return;
    m_bLook2000 = bLook2000;
    if (CWnd* pMainWnd = AfxGetMainWnd(); ThemeIsLiveWindow(pMainWnd))
        pMainWnd->RedrawWindow(nullptr, nullptr,
                               RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME);
    RedrawAll();
}

BOOL CZUVIVisualManager::IsWinXPThemeAvailable()
{
    return FALSE;
}

void CZUVIVisualManager::OnUpdateSystemColors()
{
    m_pZoomButtonImages.reset();
    UpdateBaseColors();
}

// Can run repeatedly: each GDI object is released before it is made again, and on the first run,
// from the constructor, there is nothing to release.
void CZUVIVisualManager::UpdateBaseColors()
{
    m_clrPlannerWork = 0xFFFF;
    m_clrPlannerCell = 0x808080;
    m_clrEditorSelectionBk = m_clrEditorSelectionFocusedBk = m_clrHighlightChecked = m_clrHighlightBorder =
        ZUVIGlobalData.highlightColor;
    m_clrEditorSelectionText = m_clrEditorSelectionFocusedText = ZUVIGlobalData.highlightTextColor;
    // Only the unfocused selection pair is adjusted; the focused pair keeps the exact system
    // colours. Palette displays and high contrast skip this, so both pairs stay equal there. The
    // factor of 1.1 is capped, so 0.95 becomes 1.0 and not 1.045.
    if (ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode())
    {
        double hue = 0, saturation = 0, lightness = 0;
        CZUVIDrawManager::RGBToHSL(ZUVIGlobalData.highlightColor, &hue, &saturation, &lightness);
        m_clrEditorSelectionBk =
            CZUVIDrawManager::HSLToRGB(hue, std::min(1.0, lightness * 1.1), std::min(1.0, saturation * 1.1));
        m_clrEditorSelectionText = CZUVIDrawManager::ScaleColor(ZUVIGlobalData.highlightTextColor, 110);
    }
    // The brush object must be empty before CreateSolidBrush attaches a new handle, or the old one
    // would leak.
    m_brBarShadow.DeleteObject();
    m_brBarShadow.CreateSolidBrush(ZUVIGlobalData.barShadowColor);
    m_clrSliderTick = ZUVIGlobalData.barShadowColor;
    m_clrCaptionBarText = ZUVIGlobalData.barTextColor;
    m_mapActiveFrames.RemoveAll();
    m_pSwitchOn.reset();
    m_pSwitchOff.reset();
    m_fontRibbonCaption.DeleteObject();
}

// The ribbon bar's settings, its minimized and auto-hide display modes, and the system messages
// that are not part of layout, input or painting; the element search that reaches the open floaty.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCommandsComboBox.h"
#include "uilib/ribbon/bar/ZUVIRibbonFloaty.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"

namespace ribbon_bar_settings
{
void LoadSymbols(CZUVIToolBarImages& images, UINT uiResID, int nSize)
{
    // Clears first, so a zero resource ID leaves an empty list instead of the former images. The
    // size is set before loading because it decides how the bitmap is cut into images.
    images.Clear();
    images.SetImageSize(CSize(nSize, nSize));
    if (uiResID != 0)
        images.Load(uiResID);
}
}  // namespace ribbon_bar_settings

using namespace ribbon_bar_settings;

void CZUVIRibbonBar::EnablePrintPreview(BOOL bEnable)
{
    m_bPrintPreviewEnabled = bEnable;
    // Enabling builds nothing; the category is made when the preview is first entered. Disabling
    // removes one that was already built.
    if (bEnable || m_pPrintPreviewCategory == nullptr)
        return;
    const int nIndex = GetCategoryIndex(m_pPrintPreviewCategory);
    // Cleared before the removal, because RemoveCategory ends the category's life in the list and
    // the pointer would dangle.
    m_pPrintPreviewCategory = nullptr;
    if (nIndex >= 0)
        RemoveCategory(nIndex);
}

void CZUVIRibbonBar::EnableCustomization(BOOL bEnable, const CZUVIRibbonCustomizationOptions* pOptions)
{
    m_bCustomizationEnabled = bEnable;
    // Without options only the flag changes, and images loaded earlier stay.
    if (pOptions == nullptr)
        return;
    LoadSymbols(m_imagesCustomization, pOptions->uiSmallImagesResID, 16);
    LoadSymbols(m_imagesCustomizationLarge, pOptions->uiLargeImagesResID, 32);
}

void CZUVIRibbonBar::SetTabRowOnDark(int nOnDark)
{
    // Only stores the value and asks for no repaint, unlike SetCaptionTabsColorMode. A caller who
    // needs the change on screen at once has to redraw the bar.
    m_nTabRowOnDark = nOnDark;
}

void CZUVIRibbonBar::SetQATOnDark(int nOnDark)
{
    m_nQATOnDark = nOnDark;
}

void CZUVIRibbonBar::SetCaptionTabsColorMode(int nMode)
{
    m_nCaptionTabsColorMode = nMode;
    // RDW_FRAME is included because the caption tabs may border on the non-client area. Before the
    // window exists, storing the value is enough.
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CZUVIRibbonBar::ToggleMinimize()
{
    // Minimizing has no meaning outside a frame, and auto-hide or a too small frame already
    // decides whether the body shows.
    if (!IsInFrame() || m_bAutoHideMode || IsFrameTooSmall())
        return;
    if (m_pActiveCategory != nullptr)
    {
        // Asks for the body when the ribbon is minimized now and for hiding it otherwise, so one
        // call serves both directions.
        m_pActiveCategory->ShowRibbonBody(m_dwState == StateMinimized);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    // The state is read after the change above, so the frame is told the present state and not the
    // former one. The message is sent even with no active category.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(RUVO_ON_TOGGLE_RIBBON_MINIMIZE_STATE, m_dwState & StateMinimized, 0);
}

void CZUVIRibbonBar::SetAutoHideMode(BOOL bOn)
{
    // Auto-hide can't be switched on while glass is active; switching it off is always let
    // through.
    if (bOn && m_bGlassActive)
        return;
    // Has to come before the flag is set, because ToggleMinimize returns at once in auto-hide mode
    // and the ribbon would stay minimized.
    if (bOn && IsMinimized())
        ToggleMinimize();
    m_bAutoHideMode = bOn;
    if (GetSafeHwnd() == nullptr)
        return;
    if (bOn)
    {
        if (CWnd* pFrame = GetParent())
        {
            pFrame->SetFocus();
            // The mode needs a maximized frame: LeaveAutoHideWhenRestored ends it as soon as the
            // frame is neither zoomed nor iconic.
            if (!pFrame->IsZoomed())
                pFrame->ShowWindow(SW_MAXIMIZE);
        }
    }
    else
        ShowAutoHidePopup(FALSE);
    RecalcAll(TRUE);
}

void CZUVIRibbonBar::SetPopupHost(CZUVIRibbonPanelMenuBar* pHost)
{
    // Setting the same host again would needlessly close menus and reset the panels.
    if (pHost == m_pPopupHost)
        return;
    // An open drop-down and the active state belong to the old host, so both end before the
    // pointer changes.
    if (CZUVIBaseRibbonElement* pDropped = GetDroppedDown())
        pDropped->SetDroppedDown(FALSE);
    Deactivate();
    m_pPopupHost = pHost;
    const BOOL bHosted = pHost != nullptr;
    for (const auto& pCategory : m_categories)
    {
        // Categories, panels and tab-row elements all need the new parent, or null to return to
        // the bar. Missing one would leave it tied to a popup that has closed.
        pCategory->SetParentMenuBar(pHost);
        for (int i = 0; i < pCategory->GetPanelCount(); i++)
        {
            CZUVIRibbonPanel* pPanel = pCategory->GetPanel(i);
            pPanel->NotifyHostChanged();
            pPanel->SetElementsHostedInPopup(bHosted);
            pPanel->SetParentMenuBar(pHost);
        }
    }
    m_tabRowElements.OnAddToQAT();
    m_tabRowElements.SetOnQAT(bHosted);
    m_tabRowElements.SetParentMenu(pHost);
    // Back on the bar, the layout is posted so that it runs after the closing popup has finished
    // with the current message.
    if (!bHosted && GetSafeHwnd() != nullptr)
        PostMessage(RUVO_POSTRECALCLAYOUT, 1, 0);
}

BOOL CZUVIRibbonBar::IsAutoHideCollapsed() const
{
    // An open popup host or backstage view counts as not collapsed, so OnDraw then paints the full
    // ribbon instead of the strip.
    return m_bAutoHideMode && m_pPopupHost == nullptr && !m_bBackstageMode;
}

// Only the caption shows: the frame is too small for more, or the ribbon waits collapsed for its popup.
BOOL CZUVIRibbonBar::IsBodyHidden() const
{
    return IsFrameTooSmall() || IsAutoHideCollapsed();
}

// Only the one-line caption is left, and the auto-hide button covers it.
CSize CZUVIRibbonBar::CalcAutoHideCollapsedSize()
{
    // With a menu size of 20 and the 10 of wide spacing, the strip is 30 high. If the frame keeps
    // its own caption, the height is 0.
    m_nCaptionHeight = m_bReplaceFrameCaption ? ::GetSystemMetrics(SM_CYMENUSIZE) + int(m_sizeSpacing.cy) : 0;
    m_nBarHeight = m_nCaptionHeight;
    return CSize(32767, m_nBarHeight);
}

CRect CZUVIRibbonBar::GetHostClientRect() const
{
    CRect rect;
    // While the popup hosts the ribbon, layout and drawing must use the popup's client area. A
    // host without a window falls back to the bar.
    if (m_pPopupHost != nullptr && m_pPopupHost->GetSafeHwnd() != nullptr)
        m_pPopupHost->GetClientRect(rect);
    else
        GetClientRect(rect);
    return rect;
}

BOOL CZUVIRibbonBar::ShowAutoHidePopup(BOOL bShow)
{
    // A host counts as shown only once it has a window, so a pointer alone neither blocks opening
    // nor allows closing.
    const BOOL bHostShown = m_pPopupHost != nullptr && m_pPopupHost->GetSafeHwnd() != nullptr;
    if (!bShow)
    {
        CWnd* pMenu = bHostShown ? m_pPopupHost->GetParent() : nullptr;
        // The result tells whether something was done: hiding without a shown popup returns FALSE,
        // so callers can ask for it at any time.
        if (pMenu == nullptr)
            return FALSE;
        // The drop-down is closed first, since its owner lives inside the popup that is about to
        // go.
        if (CZUVIBaseRibbonElement* pDropped = GetDroppedDown())
            pDropped->ClosePopupMenu();
        pMenu->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (bHostShown || GetSafeHwnd() == nullptr)
        return FALSE;
    // The popup lies exactly over the bar, where a shadow would only smear the frame.
    const BOOL bShadows = CZUVIPopupMenu::s_bMenuShadows;
    // The shadow switch is shared by all popup menus, so it is off only during Create and put back
    // right after it, also when Create fails.
    CZUVIPopupMenu::s_bMenuShadows = FALSE;
    auto* pMenu = new CZUVIRibbonPanelMenu(this);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const BOOL bRightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // In a right-to-left layout the menu is anchored at the bar's right edge instead of the left.
    const BOOL bCreated =
        pMenu->Create(this, bRightToLeft ? rectWindow.right : rectWindow.left, rectWindow.top, nullptr);
    CZUVIPopupMenu::s_bMenuShadows = bShadows;
    // Creation may have set the host before it failed, so the ribbon is handed back to the bar.
    if (!bCreated)
        SetPopupHost(nullptr);
    return bCreated;
}

void CZUVIRibbonBar::LeaveAutoHideWhenRestored()
{
    CWnd* pFrame = GetParent();
    // A minimized frame is left alone, because it may come back maximized and should then still
    // have auto-hide.
    if (m_bAutoHideMode && pFrame != nullptr && !pFrame->IsZoomed() && !pFrame->IsIconic())
        SetAutoHideMode(FALSE);
}

BOOL CZUVIRibbonBar::OnDisplayModePress(CPoint point)
{
    // TRUE means the press is used up by opening the popup. Otherwise the press goes on to normal
    // handling, after an open category popup has made way for another tab.
    if (IsAutoHideCollapsed() && m_autoHideButton.GetRect().PtInRect(point))
    {
        ShowAutoHidePopup(TRUE);
        return TRUE;
    }
    CloseCategoryPopupForTab(point);
    return FALSE;
}

// A press on another tab while the minimized ribbon pops a category switches the popup: the open
// one closes first, so that the press reaches the tab instead of only closing the popup.
void CZUVIRibbonBar::CloseCategoryPopupForTab(CPoint point)
{
    if (!IsMinimized() || m_pActiveCategory == nullptr || m_pActiveCategory->GetTab().GetPopupMenu() == nullptr)
        return;
    auto* pTab = DYNAMIC_DOWNCAST(CZUVIRibbonTab, HitTest(point));
    // A press on the active tab itself closes nothing here, which leaves that tab to handle its
    // own popup.
    if (pTab != nullptr && pTab != &m_pActiveCategory->GetTab())
        m_pActiveCategory->GetTab().ClosePopupMenu();
}

void CZUVIRibbonBar::OnSizing(UINT nSide, LPRECT lpRect)
{
    // An open menu was placed for the old size and would hang in the wrong spot while the frame is
    // dragged.
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu(); pMenu != nullptr && pMenu->GetSafeHwnd() != nullptr)
        pMenu->SendMessage(WM_CLOSE);
    CZUVIControlBar::OnSizing(nSide, lpRect);
}

void CZUVIRibbonBar::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CZUVIControlBar::OnShowWindow(bShow, nStatus);
    if (bShow)
        return;
    // Only hiding gets this far. A hidden bar may get no further mouse messages that would reset
    // these pointers, so they would be stale when it shows again.
    m_pHotElement = nullptr;
    m_pPressedElement = nullptr;
    if (m_bGlassActive)
        ClearFrameGlass();
}

void CZUVIRibbonBar::ClearFrameGlass()
{
    if (CWnd* pParent = GetParent())
    {
        // Zero margins withdraw the glass from the client area. m_bGlassActive isn't changed here,
        // so it is left to the layout.
        const MARGINS margins{};
        ZUVIGlobalData.DwmExtendFrameIntoClientArea(pParent->GetSafeHwnd(), &margins);
    }
}

void CZUVIRibbonBar::OnToggleCustomizeMode(BOOL bRTL)
{
    CZUVIControlBar::OnToggleCustomizeMode(bRTL);
    // The images are reset before RecalcAll, so the new layout measures the fresh ones. The main
    // button, command search and caption tabs are optional.
    if (m_pMainButton != nullptr)
        m_pMainButton->ResetImages();
    m_QAT.ResetImages();
    m_tabRowElements.ResetImages();
    if (m_pCommandSearch != nullptr)
        m_pCommandSearch->ResetImages();
    if (m_pCaptionMDITabs != nullptr)
        m_pCaptionMDITabs->ResetImages();
    for (CZUVIRibbonCategory* pCategory : GetSpecialCategories())
        pCategory->ResetImages();
    for (const auto& pCategory : m_categories)
        pCategory->ResetImages();
    RecalcAll(TRUE);
}

void CZUVIRibbonBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CZUVIControlBar::OnSettingChange(uFlags, lpszSection);
    // Only a changed icon font, non-client metrics or work area can alter the ribbon's sizes;
    // other settings need no costly full layout.
    if (uFlags != SPI_SETICONTITLELOGFONT && uFlags != SPI_SETNONCLIENTMETRICS && uFlags != SPI_SETWORKAREA)
        return;
    RecalcAll(TRUE);
}

// The library's colours and the theme's follow the system; leaving high contrast gives the
// frame its themed layout back, entering it takes the glass away.
void CZUVIRibbonBar::OnSysColorChange()
{
    // Must be read before RefreshSystemColors, or the old and new states could be the same and the
    // switch would go unnoticed.
    const BOOL bWasHighContrast = ZUVIGlobalData.IsHighContrastMode();
    CZUVIControlBar::OnSysColorChange();
    ZUVIGlobalData.RefreshSystemColors();
    Theme()->OnUpdateSystemColors();
    const BOOL bHighContrast = ZUVIGlobalData.IsHighContrastMode();
    if (bWasHighContrast && !bHighContrast)
    {
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout();
    }
    else if (!bWasHighContrast && bHighContrast)
        ClearFrameGlass();
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

LRESULT CZUVIRibbonBar::OnPrint(WPARAM wParam, LPARAM lParam)
{
    // Without PRF_CLIENT the client area isn't wanted, so the default handling answers.
    if ((lParam & PRF_CLIENT) == 0)
        return Default();
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    CRect rectClient;
    GetClientRect(rectClient);
    pDC->FillRect(rectClient, &ZUVIGlobalData.barFaceBrush);
    // The printed copy has no glass behind it.
    const BOOL bGlass = m_bGlassActive;
    // OnDraw would otherwise leave out the background under the caption and fill it with black.
    // The flag is put back afterwards, so normal painting isn't affected.
    m_bGlassActive = FALSE;
    OnDraw(pDC);
    m_bGlassActive = bGlass;
    return 0;
}

void CZUVIRibbonBar::GetElementsByID(UINT uiCmdID, std::vector<CZUVIBaseRibbonElement*>& elements,
                                     BOOL bIncludeFloaty) const
{
    // The bar's own elements come first, then those of the floaty's panel in the same list. The
    // floaty is searched only on request and while its window exists.
    GetElementsByID(uiCmdID, elements);
    CZUVIRibbonFloaty* pFloaty = CZUVIRibbonFloaty::GetCurrent();
    if (!bIncludeFloaty || pFloaty == nullptr || !::IsWindow(pFloaty->GetSafeHwnd()))
        return;
    if (CZUVIRibbonPanel* pPanel = pFloaty->GetRibbonMenuBar().GetPanel())
        pPanel->GetElementsByID(uiCmdID, elements);
}

void CZUVIRibbonBar::SetBackstageBandOffset(int nOffset)
{
    if (nOffset == m_nBackstageBandOffset)
        return;
    m_nBackstageBandOffset = nOffset;
    if (GetSafeHwnd() == nullptr)
        return;
    // Only the band is redrawn, across the caption's width, which keeps repeated offset changes
    // cheap.
    const CRect rectBand(m_rectCaption.left, m_rectBackstageBand.top, m_rectCaption.right, m_rectBackstageBand.bottom);
    CWnd* pHost =
        m_pPopupHost != nullptr && m_pPopupHost->GetSafeHwnd() != nullptr ? static_cast<CWnd*>(m_pPopupHost) : this;
    // The band is painted by the popup while it hosts the ribbon, so that window has to be redrawn
    // instead of the bar.
    pHost->RedrawWindow(rectBand, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CWnd* pFrame = GetParent();
    // Without composition the frame's border is painted by the program itself, so it has to be
    // redrawn along with the band.
    if (pFrame != nullptr && !CZUVIVisualManager::GetCurrentManager()->IsDwmCompositionUsed())
        pFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVIRibbonBar::SetBackstageOptions(int nValue, int nValue2)
{
    m_nBackstageOption = nValue;
    m_nBackstageOption2 = nValue2;
    // Both values are kept even without a backstage category. If there is one, the second value
    // goes on to the elements of its first panel.
    if (m_pBackstageCategory == nullptr || m_pBackstageCategory->GetPanelCount() == 0)
        return;
    CZUVIRibbonPanel* pPanel = m_pBackstageCategory->GetPanel(0);
    for (int i = 0; i < pPanel->GetCount(); ++i)
        pPanel->GetElement(i)->SetLayoutOption(nValue2);
}

void CZUVIRibbonBar::SetBackstageFrameValue(int nValue)
{
    if (nValue == m_nBackstageFrameValue)
        return;
    m_nBackstageFrameValue = nValue;
    // Before the bar has a window there is no frame to redraw, and the stored value is enough.
    CWnd* pFrame = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    if (pFrame != nullptr && !CZUVIVisualManager::GetCurrentManager()->IsDwmCompositionUsed())
        pFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

// A pinned document chosen in the application menu opens once the menu has gone.
LRESULT CZUVIRibbonBar::OnOpenPinnedFile(WPARAM, LPARAM)
{
    const CString strPath = m_strPinnedFilePath;
    // The member is emptied before the document opens, so a second message arriving meanwhile
    // finds no path and does nothing.
    m_strPinnedFilePath.Empty();
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && !strPath.IsEmpty())
        pApp->OpenDocumentFile(strPath);
    return 0;
}

// The tooltip settings changed: the ribbon's tooltip is made again, and edit boxes register their
// windows with the new one.
LRESULT CZUVIRibbonBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // The parameter is a bit mask of tooltip types, and changes that don't include the ribbon's
    // type are ignored.
    if ((wParam & ToolTipType) == 0)
        return 0;
    CreateToolTip();
    // The new tooltip window knows no areas yet, so they are registered again before the child
    // controls are updated.
    UpdateToolTipRects();
    for (const auto& pCategory : m_categories)
        pCategory->UpdateChildCtrls();
    m_QAT.UpdateChildCtrl();
    m_tabRowElements.UpdateChildCtrl();
    if (m_pCommandSearch != nullptr)
        m_pCommandSearch->UpdateChildCtrl();
    return 0;
}

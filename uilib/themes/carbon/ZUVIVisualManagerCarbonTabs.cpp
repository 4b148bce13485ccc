// Carbon's tab windows keep the flat Office 2003 look instead of the Office 2007 skins: faces from
// the bar-face brush, and text colours from the Carbon TABS section.

#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"

#include "platform/mfc/MfcDialog.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

// Paints tab windows and answers colour and size queries for them and for tab controls. The
// painting overrides name CZUVIVisualManager2003 outright, so the call goes past
// CZUVIVisualManager2007 and nothing that class does for them runs. The text colour, close button
// margin and tab control queries first ask IsStyleInForce and, when it says no, return kNoColor or
// hand the question to the 2007 class. Colours come from this manager's members or from
// ZUVIGlobalData, read at the time of the call.
void CZUVIVisualManagerCarbon::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    CZUVIVisualManager2003::OnEraseTabsArea(pDC, rect, pTabWnd);
}

void CZUVIVisualManagerCarbon::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    CZUVIVisualManager2003::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
}

void CZUVIVisualManagerCarbon::OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                                         CZUVIBaseTabWnd* pTabWnd)
{
    CZUVIVisualManager2003::OnFillTab(pDC, fillRect, pBrush, nTabIndex, bActive, pTabWnd);
}

void CZUVIVisualManagerCarbon::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState)
{
    CZUVIVisualManager2003::OnDrawTabButtonBorder(pDC, rect, pButton, nState);
}

BOOL CZUVIVisualManagerCarbon::OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    return CZUVIVisualManager2003::OnFillTabStripWithTabColor(pDC, rect, pTabWnd);
}

// Tab buttons of the special shapes sit on their parent's face.
void CZUVIVisualManagerCarbon::OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton)
{
    // A null button, or one whose parent is not a CZUVIBaseTabWnd, leaves this null, since
    // DYNAMIC_DOWNCAST gives null on a class mismatch. The test below then returns early, so the
    // last line can use pTabWnd without another check.
    auto* pTabWnd = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pButton->GetParent()) : nullptr;
    if (pTabWnd == nullptr || !pTabWnd->HasSpecialTabShape())
    {
        CZUVIVisualManager2003::OnFillTabButton(pDC, rect, pButton);
        return;
    }
    // The dialog argument is null when the tab window's parent is not a CDialog.
    OnFillDialog(pDC, DYNAMIC_DOWNCAST(CDialog, pTabWnd->GetParent()), rect);
}

void CZUVIVisualManagerCarbon::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    // The base call has to come first, because both brush pointers are replaced after it, while
    // the six colours stay as it set them. The brush belongs to this manager, so callers must not
    // delete it.
    CZUVIVisualManager2007::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                              clrLight, pFaceBrush, pBlackBrush);
    // The load made this brush from the bar face before the links ran.
    pFaceBrush = pBlackBrush = &m_brTabBack;
}

BOOL CZUVIVisualManagerCarbon::IsHighlightHotTabs()
{
    return FALSE;
}

// The first rule that matches wins, so the order of the tests matters: a text colour set on the
// tab itself beats the theme colours, and kNoColor means that no rule applied.
COLORREF CZUVIVisualManagerCarbon::GetTabTextColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex, BOOL bActive)
{
    if (!IsStyleInForce() || pTabWnd == nullptr)
        return kNoColor;
    const COLORREF own = pTabWnd->GetTabTextColor(nTabIndex);
    if (own != kNoColor)
        return own;
    const BOOL bOwnBackground = pTabWnd->GetTabBkColor(nTabIndex) != kNoColor;
    const BOOL bActiveTab = nTabIndex == pTabWnd->GetActiveTab();
    if (pTabWnd->IsStyle4() && bActiveTab && !bOwnBackground)
        return m_clrTabTextActive;
    const BOOL bShaped = pTabWnd->HasSpecialTabShape();
    if (!bActive && !bOwnBackground &&
        (bShaped || pTabWnd->IsStyle4() || pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7()))
        return bShaped ? m_clrSeparator : m_clrTabTextInactive;
    // A shaped tab gets this far only if bActive is set or it has its own background. A quiet one
    // with its own background, which is not the window's active tab, gets m_clrSeparator.
    if (bShaped)
        return bActive || bActiveTab ? m_clrTabTextInactive : m_clrSeparator;
    // A quiet flat tab lies on the dark tab face, where the default black text would not show; the
    // active one keeps the page's light face and its text.
    if (pTabWnd->IsStyleFlat() && !bActive && !bOwnBackground)
        return m_clrTabFlatTextInactive;
    return kNoColor;
}

int CZUVIVisualManagerCarbon::GetTabExtraWidth(CZUVIBaseTabWnd*)
{
    return 0;
}

int CZUVIVisualManagerCarbon::GetTabCloseButtonMargin(CZUVIBaseTabWnd* pTabWnd, int nTabIndex)
{
    return IsStyleInForce() ? 3 : CZUVIVisualManager2007::GetTabCloseButtonMargin(pTabWnd, nTabIndex);
}

COLORREF CZUVIVisualManagerCarbon::GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl)
{
    return IsStyleInForce() ? ZUVIGlobalData.barFaceColor : CZUVIVisualManager2007::GetTabCtrlBackgroundColor(pTabCtrl);
}

COLORREF CZUVIVisualManagerCarbon::GetTabCtrlTextColor(CZUVITabCtrl* pTabCtrl, BOOL bSelected, BOOL bHot, BOOL bPressed,
                                                       BOOL bSeparator)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::GetTabCtrlTextColor(pTabCtrl, bSelected, bHot, bPressed, bSeparator);
    // Tested ahead of the button and pressed cases, so an unselected hot tab gets this colour even
    // while pressed.
    if (bHot && !bSelected)
        return m_clrRibbonPanelBtnText;
    // The handle is checked before GetStyle, which reads the style from the live window.
    const BOOL bButtons =
        pTabCtrl != nullptr && pTabCtrl->GetSafeHwnd() != nullptr && (pTabCtrl->GetStyle() & TCS_BUTTONS) != 0;
    if (bButtons)
        return bSeparator ? ZUVIGlobalData.barTextColor : m_clrRibbonPanelBtnText;
    if (bSelected || bPressed || bSeparator)
        return ZUVIGlobalData.barTextColor;
    return CZUVIVisualManager2007::GetTabCtrlTextColor(pTabCtrl, bSelected, bHot, bPressed, bSeparator);
}

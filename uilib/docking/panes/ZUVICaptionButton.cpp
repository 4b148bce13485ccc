/*
 * Gives caption, scroll and menu buttons their size, place and glyph, and leaves the painting to
 * the current visual manager. The hit code selects the glyph, and the size is built from the glyph
 * sheet, the shared margins and the theme's extra. The menu button also runs a popup menu and
 * keeps the chosen command in m_nMenuResult.
 */
#include "uilib/docking/panes/ZUVICaptionButton.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVICaptionButton, CObject)
IMPLEMENT_DYNAMIC(CZUVIDockingBarScrollButton, CZUVICaptionButton)
IMPLEMENT_DYNAMIC(CZUVICaptionMenuButton, CZUVICaptionButton)

int CZUVICaptionButton::m_nButtonMargin = 4;
int CZUVICaptionButton::m_nButtonMarginVert = 4;

CZUVICaptionButton::CZUVICaptionButton(UINT nHit, int nSecondValue) : m_nHit(nHit), m_nSecondValue(nSecondValue)
{
    // The margins are static, so each construction sets them for all buttons. Scaling starts from
    // the constant 4 rather than the current value, so repeated construction does not make them
    // grow.
    m_nButtonMargin = ZUVIGlobalUtils.ScaleForDpi(4);
    m_nButtonMarginVert = ZUVIGlobalUtils.ScaleForDpi(4);
}

CSize CZUVICaptionButton::GetSize()
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    const CSize extra = CZUVIVisualManager::GetCurrentManager()->GetCaptionButtonExtraSize();
    // The margin counts once per side: a 9 by 9 glyph with margins of 4 and no theme extra gives
    // 17 by 17.
    return CSize(glyph.cx + 2 * m_nButtonMargin + extra.cx, glyph.cy + 2 * m_nButtonMarginVert + extra.cy);
}

CRect CZUVICaptionButton::GetRect() const
{
    // A hidden button keeps its origin but gets an empty rectangle, so no point falls inside it.
    const CSize size = m_bHidden ? CSize(0, 0) : GetSize();
    return CRect(m_ptOrigin, size);
}

void CZUVICaptionButton::OnDraw(CDC* pDC, BOOL bActive, BOOL, BOOL bMaximized, BOOL bDisabled)
{
    if (m_bHidden)
        return;
    CZUVIVisualManager::GetCurrentManager()->OnDrawCaptionButton(pDC, this, bActive, FALSE, bMaximized,
                                                                 bDisabled || !m_bEnabled, -1);
}

BOOL CZUVICaptionButton::GetCustomToolTip(CString&) const
{
    return FALSE;
}

int CZUVICaptionButton::GetGlyphIndex(BOOL bFlagA, BOOL bFlagB) const
{
    using G = CZUVIMenuGlyphSet;
    switch (m_nHit)
    {
    case HitMaximize:
        // For this code bFlagA chooses between sideways and vertical arrows, and bFlagB picks the
        // direction.
        if (bFlagA)
            return bFlagB ? G::ArrowLeft : G::ArrowRight;
        return bFlagB ? G::ArrowDownLarge : G::ArrowUp;
    case HitPin:
        return bFlagB ? G::Pin : G::Pinned;
    case HitClose:
    case HitFloatingClose:
        return G::Close;
    case HitBack:
        return G::BlockArrowLeft;
    case HitForward:
        return G::BlockArrowRight;
    case HitMenu:
        return G::ArrowDownLarge;
    case HitFrameMaximize:
        return G::Maximize;
    case HitFrameMinimize:
        return G::Restore;  // cell 4 of the sheet
    default:
        return -1;
    }
}

void CZUVIDockingBarScrollButton::OnDraw(CDC* pDC, BOOL, BOOL, BOOL, BOOL)
{
    if (m_bHidden || m_rect.IsRectEmpty())
        return;
    CZUVIVisualManager::GetCurrentManager()->OnDrawDockingBarScrollButton(pDC, this);
}

int CZUVIDockingBarScrollButton::GetGlyphIndex(BOOL, BOOL) const
{
    using G = CZUVIMenuGlyphSet;
    switch (m_nHit)
    {
    case HitScrollUp:
        return G::ArrowUpLarge;
    case HitScrollDown:
        return G::ArrowDownLarge;
    case HitScrollLeft:
        return G::ArrowLeftLarge;
    case HitScrollRight:
        return G::ArrowRightLarge;
    default:
        return -1;
    }
}

void CZUVICaptionMenuButton::OnDraw(CDC* pDC, BOOL bActive, BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled)
{
    if (m_bHidden)
        return;
    CZUVIVisualManager::GetCurrentManager()->OnDrawCaptionButton(pDC, this, bActive, bHorizontal, bMaximized, bDisabled,
                                                                 -1);
}

void CZUVICaptionMenuButton::RepaintInOwner(CWnd* pWndOwner) const
{
    CRect rect = GetRect();
    // InvalidateRect reaches only the client area; a caption drawn outside it needs the WM_NCPAINT
    // as well.
    pWndOwner->InvalidateRect(rect, TRUE);
    pWndOwner->SendMessage(WM_NCPAINT);
}

void CZUVICaptionMenuButton::ShowMenu(HMENU hMenu, CWnd* pWndOwner)
{
    CRect rectOwner;
    pWndOwner->GetWindowRect(&rectOwner);
    // The menu opens at the button's lower right corner: an owner at 100,50, an origin of 180,4
    // and a size of 17 by 17 give 297,71.
    const CPoint ptMenu = rectOwner.TopLeft() + m_ptOrigin + GetSize();

    // Set and painted before tracking starts, because TrackPopupMenu returns only after the menu
    // has closed.
    m_bMenuIsActive = TRUE;
    m_bPushed = TRUE;
    RepaintInOwner(pWndOwner);

    if (m_bOSMenu || g_pContextMenuManager == nullptr)
    {
        // TPM_RETURNCMD returns the chosen command, or 0 when none was picked, and TPM_NONOTIFY
        // sends the owner no notifications, so the choice has to be read from m_nMenuResult.
        m_nMenuResult = int(::TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_NONOTIFY, ptMenu.x, ptMenu.y, 0,
                                             pWndOwner->GetSafeHwnd(), nullptr));
    }
    else
        m_nMenuResult = int(g_pContextMenuManager->TrackPopupMenu(hMenu, ptMenu.x, ptMenu.y, pWndOwner));

    m_bMenuIsActive = FALSE;
    m_bPushed = FALSE;
    RepaintInOwner(pWndOwner);
}

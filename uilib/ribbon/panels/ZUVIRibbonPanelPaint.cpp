// The panel's face and mouse handling: painting through the theme, hit testing, hot tracking,
// presses, and dropping a collapsed panel as a popup.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

namespace ribbon_panel_paint
{
// An empty rectangle stands for something not laid out and never meets the clip. Rectangles that
// only touch don't meet either: 0..10 against a clip of 10..20 has an empty intersection.
BOOL MeetsClip(const CRect& rect, const CRect& rectClip)
{
    CRect rectCommon;
    return !rect.IsRectEmpty() && rectCommon.IntersectRect(rect, rectClip);
}
}  // namespace ribbon_panel_paint

using namespace ribbon_panel_paint;

// Paints from back to front: face and caption, launch button, then the content. Each part is
// tested against the clip box, so a small invalidation repaints only what it touches. Past the
// first test there is no early return, so the caller's text colour is put back at the end.
void CZUVIRibbonPanel::OnDraw(CDC* pDC)
{
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    if (!MeetsClip(m_rect, rectClip))
        return;

    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const COLORREF clrSaved = pDC->GetTextColor();
    COLORREF clrText = ZUVIGlobalData.barTextColor;
    // Without a parent category, or when showing a gallery, the theme draws no face and the text
    // colour stays the global bar colour.
    if (m_pParentCategory != nullptr && m_pPaletteButton == nullptr)
    {
        clrText = pTheme->OnDrawRibbonPanel(pDC, this, m_rect, m_rectCaption);
        if (!IsCollapsed() && MeetsClip(m_rectCaption, rectClip))
            pTheme->OnDrawRibbonPanelCaption(pDC, this, m_rectCaption);
    }

    if (MeetsClip(m_btnLaunch.GetRect(), rectClip))
        m_btnLaunch.OnDraw(pDC);
    // Set after the launch button, so a colour selected while drawing that button doesn't reach
    // the content.
    pDC->SetTextColor(clrText);

    if (IsCollapsed())
    {
        if (MeetsClip(m_btnCollapsed.GetRect(), rectClip))
            m_btnCollapsed.OnDraw(pDC);
    }
    else if (m_pPaletteButton != nullptr)
    {
        OnDrawGalleryPopup(pDC);
    }
    else
    {
        if (m_bMenuLook && m_pParentMenuBar != nullptr)
            FillMenuBackground(pDC);
        DrawElements(pDC, rectClip, clrText);
    }
    pDC->SetTextColor(clrSaved);
}

// Expects m_pParentMenuBar to be set; OnDraw tests it before calling. The flag belongs to the bar,
// so its old value must be put back after the fill.
void CZUVIRibbonPanel::FillMenuBackground(CDC* pDC)
{
    // The fill reserves the menu image column, whatever the bar says for its own items.
    const BOOL bNoImageColumn = m_pParentMenuBar->IsImageColumnDisabled();
    m_pParentMenuBar->SetImageColumnDisabled(FALSE);
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(pDC, m_pParentMenuBar, m_rect, m_rect, FALSE);
    m_pParentMenuBar->SetImageColumnDisabled(bNoImageColumn);
}

// The strip to the right of a bordered group is framed only when a later element lies on the same
// row, so it is kept pending instead of being drawn with the group. A group ending at x = 100 with
// a margin of 4 leaves a pending strip of 100..104.
void CZUVIRibbonPanel::DrawElements(CDC* pDC, const CRect& rectClip, COLORREF clrText)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bFramesGroups = pTheme->IsRibbonElementGroupDrawn();
    CRect rectPendingFrame;
    int nFrameRow = -1;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        // Stands before the clip test, because the strip may need painting even when the element
        // after it does not.
        if (!rectPendingFrame.IsRectEmpty() && pElem->GetLayoutRow() == nFrameRow)
            pTheme->OnDrawRibbonElementGroupFrame(pDC, rectPendingFrame);
        if (!MeetsClip(pElem->GetRect(), rectClip))
            continue;

        pDC->SetTextColor(clrText);
        DrawElement(pDC, pElem);

        auto* pGroup = DYNAMIC_DOWNCAST(CZUVIRibbonButtonsGroup, pElem);
        if (bFramesGroups && pGroup != nullptr && pGroup->DrawsGroupBorder())
        {
            const CRect rectGroup = pGroup->GetRect();
            rectPendingFrame.SetRect(rectGroup.right, rectGroup.top,
                                     rectGroup.right + pTheme->GetRibbonButtonsGroupHorzMargin(), rectGroup.bottom);
            nFrameRow = pGroup->GetLayoutRow();
        }
        else
        {
            rectPendingFrame.SetRectEmpty();
            nFrameRow = -1;
        }
    }
}

// The highlight and plain-image flags are changed for this one drawing only and then restored.
void CZUVIRibbonPanel::DrawElement(CDC* pDC, CZUVIBaseRibbonElement* pElem)
{
    const BOOL bHighlighted = pElem->IsHighlighted();
    const BOOL bPlainImage = pElem->IsPlainImage();
    // An open drop-down of a menu keeps its line marked while the mouse is elsewhere.
    if (m_bMenuMode && pElem->IsDroppedDown() && m_pHighlighted == nullptr)
        pElem->SetHighlighted(TRUE);
    if (m_bToolbarPopup || m_bSingleWidth)
        pElem->SetPlainImage(TRUE);
    pElem->OnDraw(pDC);
    // A highlight flag left on would make Highlight() pass over this element later, since it takes
    // up only a hit that is not highlighted yet.
    pElem->SetHighlighted(bHighlighted);
    pElem->SetPlainImage(bPlainImage);
}

void CZUVIRibbonPanel::RedrawElement(CZUVIBaseRibbonElement* pElem)
{
    if (pElem == nullptr || pElem->GetRect().IsRectEmpty())
        return;
    CWnd* pHost = GetAccHostWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return;
    pHost->InvalidateRect(pElem->GetRect(), TRUE);
    // Paints at once instead of waiting for the next WM_PAINT, so a press or hot change shows
    // before any further work.
    pHost->UpdateWindow();
}

void CZUVIRibbonPanel::RedrawPanel()
{
    CWnd* pHost = GetAccHostWnd();
    if (m_pParentCategory == nullptr || pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return;
    pHost->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Hit testing

CZUVIBaseRibbonElement* CZUVIRibbonPanel::HitTest(CPoint point, BOOL bCheckCaption)
{
    // The order decides overlaps: collapsed button, launch button, elements in list order, and the
    // caption last.
    if (!m_btnCollapsed.GetRect().IsRectEmpty() && m_btnCollapsed.GetRect().PtInRect(point))
        return &m_btnCollapsed;
    if (!m_btnLaunch.GetRect().IsRectEmpty() && m_btnLaunch.GetRect().PtInRect(point))
        return &m_btnLaunch;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        const CRect rectElem = pElem->GetRect();
        // The element's own answer is final, even if it is null; later elements are not tried.
        if (!rectElem.IsRectEmpty() && rectElem.PtInRect(point))
            return pElem->HitTest(point);
        // The default sub-item is tested by its own rectangle, as the point may be in it while
        // outside its parent.
        CZUVIBaseRibbonElement* pSubItem = pElem->GetDefaultSubItem();
        if (pSubItem != nullptr && !pSubItem->GetRect().IsRectEmpty() && pSubItem->GetRect().PtInRect(point))
            return pSubItem->HitTest(point);
    }
    // The caption is reported as the collapsed button, whether or not the panel is collapsed.
    // Highlight() passes FALSE, so resting on the caption makes nothing hot.
    if (bCheckCaption && m_rectCaption.PtInRect(point))
        return &m_btnCollapsed;
    return nullptr;
}

// Looks at the outer rectangles of the listed elements only: the launch button, the collapsed
// button and sub-items give -1.
int CZUVIRibbonPanel::HitTestIndex(CPoint point) const
{
    for (int i = 0; i < GetCount(); i++)
    {
        const CRect rectElem = m_arElements[size_t(i)]->GetRect();
        if (!rectElem.IsRectEmpty() && rectElem.PtInRect(point))
            return i;
    }
    return -1;
}

// Hot tracking

void CZUVIRibbonPanel::Highlight(BOOL bHighlight, CPoint point)
{
    const BOOL bChanged = m_bHot != bHighlight;
    // When the whole panel is going to be repainted at the end, the single redraws of the old and
    // new hot elements are skipped.
    const BOOL bRedrawPanel =
        bChanged && (m_bToolbarPopup || CZUVIVisualManager::GetCurrentManager()->IsRibbonPanelLaunchButtonShown());
    // Leaving the panel ends the press, so a later return tracks elements as usual.
    if (!bHighlight)
        m_bMouseDown = FALSE;
    m_bHot = bHighlight;

    CZUVIBaseRibbonElement* pHit = bHighlight ? HitTest(point, FALSE) : nullptr;
    // While the button is down on one element, the others do not track the mouse.
    if (pHit != nullptr && (!m_bMouseDown || pHit->IsPressed() || m_bMenuMode))
        pHit->OnMouseMove(point);

    const BOOL bHotChanged = pHit != m_pHighlighted;
    BOOL bHadFocus = FALSE;
    if (bHotChanged)
    {
        if (pHit != nullptr)
            HideToolTips();
        if (m_pHighlighted != nullptr)
        {
            m_pHighlighted->SetHighlighted(FALSE);
            m_pHighlighted->OnHighlight(FALSE);
            // In menu mode the focus travels with the highlight: it is taken from the old element
            // here and handed to the new one below.
            if (m_bMenuMode && m_pHighlighted->IsFocused())
            {
                bHadFocus = TRUE;
                m_pHighlighted->SetFocused(FALSE);
                m_pHighlighted->OnSetFocus(FALSE);
            }
            if (!bRedrawPanel)
                m_pHighlighted->Redraw();
            m_pHighlighted = nullptr;
        }
    }

    // Outside menu mode, dragging from pressed A onto B clears A's highlight but doesn't light B,
    // leaving no hot element. Moving back lights A again, as it is still marked pressed.
    const BOOL bBlockedByPress = !m_bMenuMode && m_bMouseDown && pHit != nullptr && !pHit->IsPressed();
    if (pHit != nullptr && !bBlockedByPress && !pHit->IsHighlighted())
    {
        pHit->SetHighlighted(TRUE);
        pHit->OnHighlight(TRUE);
        if (bHadFocus)
        {
            pHit->SetFocused(TRUE);
            pHit->OnSetFocus(TRUE);
        }
        m_pHighlighted = pHit;
        if (!bRedrawPanel)
            pHit->Redraw();
    }

    if (bRedrawPanel)
        RedrawPanel();
}

void CZUVIRibbonPanel::HideToolTips()
{
    CZUVIRibbonBar* pBar = GetRibbonBar();
    CToolTipCtrl* pToolTip = pBar != nullptr ? pBar->GetToolTip() : nullptr;
    if (pToolTip != nullptr && pToolTip->GetSafeHwnd() != nullptr)
        pToolTip->SendMessage(TTM_POP);
}

// Mouse buttons

CZUVIBaseRibbonElement* CZUVIRibbonPanel::MouseButtonDown(CPoint point)
{
    // Set even when nothing is hot: after a press on empty space, dragging over elements outside
    // menu mode lights none of them. The pressed element is m_pHighlighted, not a new hit test, so
    // Highlight() has to run for this point first.
    m_bMouseDown = TRUE;
    CZUVIBaseRibbonElement* pHot = m_pHighlighted;
    if (pHot == nullptr)
        return nullptr;

    // A drop-down shows pressed only where its command part takes the press.
    BOOL bPress = TRUE;
    if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pHot))
    {
        // With a command part of 0..40, a press at x = 50 is on the drop-down part: the button
        // isn't drawn pressed but still gets OnLButtonDown. An empty command part never shows
        // pressed.
        if (pButton->HasMenu() || pButton->HasRightPopup())
        {
            const CRect rectCommand = pButton->GetCommandRect();
            bPress = !rectCommand.IsRectEmpty() && rectCommand.PtInRect(point);
        }
    }
    if (bPress)
    {
        pHot->SetPressed(TRUE);
        pHot->Redraw();
    }

    // The handle is copied beforehand because the click may destroy the popup bar, which owns its
    // panel. Afterwards only the local copy is tested, and null tells the caller that there is no
    // element left to use.
    const HWND hPopupBar = m_pParentMenuBar != nullptr ? m_pParentMenuBar->GetSafeHwnd() : nullptr;
    pHot->OnLButtonDown(point);
    if (hPopupBar != nullptr && !::IsWindow(hPopupBar))
        return nullptr;
    return pHot;
}

void CZUVIRibbonPanel::MouseButtonUp(CPoint point)
{
    m_bMouseDown = FALSE;
    CZUVIBaseRibbonElement* pHot = m_pHighlighted;
    if (pHot == nullptr)
        return;

    CWnd* pHost = GetAccHostWnd();
    const HWND hHost = pHost != nullptr ? pHost->GetSafeHwnd() : nullptr;
    pHot->OnLButtonUp(point);
    // IsWindow must come before IsPressed: if the click destroyed the host, the element may be
    // gone too and must not be touched.
    if (hHost == nullptr || !::IsWindow(hHost) || !pHot->IsPressed())
        return;
    pHot->SetPressed(FALSE);
    pHot->Redraw();
    // Handling the release can move the highlight, and the new hot element then needs its own
    // repaint.
    if (m_pHighlighted != nullptr && m_pHighlighted != pHot)
        m_pHighlighted->Redraw();
}

// Drops hot, pressed and focused state together without needing a mouse position; unlike
// Highlight(), it clears the focus in every mode.
void CZUVIRibbonPanel::ResetHotState()
{
    m_bMouseDown = FALSE;
    if (m_pHighlighted != nullptr)
    {
        m_pHighlighted->SetHighlighted(FALSE);
        m_pHighlighted->OnHighlight(FALSE);
        m_pHighlighted->SetPressed(FALSE);
        m_pHighlighted->SetFocused(FALSE);
        m_pHighlighted->OnSetFocus(FALSE);
        m_pHighlighted->Redraw();
        m_pHighlighted = nullptr;
    }
    if (m_bHot)
    {
        m_bHot = FALSE;
        RedrawPanel();
    }
}

// Dropping the panel

CZUVIRibbonPanelMenu* CZUVIRibbonPanel::ShowPopup(CZUVIRibbonDefaultPanelButton* pButton)
{
    // Null means the panel's own collapsed button; another button, such as a quick access copy,
    // can be passed to drop the same panel.
    if (pButton == nullptr)
        pButton = &m_btnCollapsed;
    CWnd* pHost = pButton->GetAccHostWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return nullptr;

    // Done before the button's rectangle is read below, since bringing it into view may move it.
    if (m_pParentCategory != nullptr && !pButton->IsQATCopy())
        m_pParentCategory->EnsureVisible(pButton);
    // No level widths means the panel was never measured; that has to happen before the menu is
    // built from it.
    if (m_arLevelWidths.empty())
        MeasureForPopup(pHost);

    // The popup shows a copy of the panel below the collapsed button.
    auto* pMenu = new CZUVIRibbonPanelMenu(this);
    pMenu->SetParentRibbonElement(pButton);
    CRect rect = pButton->GetRect();
    // A button at (10, 5, 60, 85) in a client area starting at screen (100, 200) opens its popup
    // at (110, 285).
    pHost->ClientToScreen(rect);
    if (!pMenu->Create(pHost, rect.left, rect.bottom, nullptr))
        return nullptr;
    // Recorded only after the window was created, so a failed attempt doesn't leave the button
    // marked as dropped down.
    pButton->SetDroppedDown(pMenu);
    return pMenu;
}

void CZUVIRibbonPanel::MeasureForPopup(CWnd* pHost)
{
    CClientDC dc(pHost);
    CFont* pFont = CFont::FromHandle(reinterpret_cast<HFONT>(pHost->SendMessage(WM_GETFONT)));
    // Widths depend on the font, so the host's is selected before measuring. Declared after the
    // DC, the selector is destroyed first, while the DC is still valid.
    CZUVIFontSelector font(dc, pFont);
    const int nHeight = m_pParentCategory != nullptr ? m_pParentCategory->GetMaxHeight(&dc) : 0;
    RecalcWidths(&dc, nHeight);
}

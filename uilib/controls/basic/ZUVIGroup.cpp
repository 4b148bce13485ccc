/*
 * Draws and runs a group box whose caption can carry a check box or radio button and can enable
 * the controls the frame touches. OnPaint leads through OnPaintGroup and OnDraw to the theme's
 * group drawing, while OnDrawCaption records the caption's place in m_rectCaption. Hit testing,
 * mouse tracking and caption repaints rely on that rectangle, so they have no effect of their own
 * until a caption has been drawn. A click or the space bar ends in Toggle, which changes the state
 * through SetCheck and then notifies the parent.
 */
#include "uilib/controls/basic/ZUVIGroup.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIGroup, CButton)

namespace
{
// Deferred repaint of the caption area, posted so that focus and press changes settle first.
constexpr UINT kRepaintCaptionMessage = WM_USER + 1001;
}  // namespace

BEGIN_MESSAGE_MAP(CZUVIGroup, CButton)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_NCHITTEST()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_CANCELMODE()
ON_WM_ENABLE()
ON_WM_DESTROY()
ON_MESSAGE(WM_SETTEXT, &CZUVIGroup::OnSetText)
ON_MESSAGE(WM_SETFONT, &CZUVIGroup::OnSetFont)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIGroup::OnPrintClient)
ON_MESSAGE(WM_UPDATEUISTATE, &CZUVIGroup::OnUpdateUIState)
ON_MESSAGE(kRepaintCaptionMessage, &CZUVIGroup::OnRepaintCaption)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIGroup::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIGroup::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_ONCHANGEUNDERLINE, &CZUVIGroup::OnChangeUnderline)
END_MESSAGE_MAP()

// --- drawing ------------------------------------------------------------------------------------

CSize CZUVIGroup::GetCheckSize(CZUVIVisualManager* pTheme)
{
    if (m_nCaptionKind == CaptionPlain || pTheme == nullptr)
        return CSize(0, 0);
    return pTheme->GetCheckRadioDefaultSize();
}

CSize CZUVIGroup::GetCaptionTextSize(CDC* pDC, const CString& text)
{
    CString caption = text;
    // The marks take no room on screen, so measuring them would make the caption too wide.
    ZUVIGlobalUtils.StripMnemonicMarks(caption);
    return pDC->GetTextExtent(caption);
}

COLORREF CZUVIGroup::CaptionTextColor()
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bDisabled = !IsWindowEnabled();
    if (m_bVisualManagerStyle)
    {
        // The disabled colour wins over a custom m_clrText, here and in the unthemed branch below;
        // -1 means that no custom colour is set.
        if (bDisabled)
            return pTheme->GetDisabledTextColor();
        return m_clrText != COLORREF(-1) ? m_clrText : pTheme->GetDialogTextColor(dynamic_cast<CDialog*>(GetParent()));
    }
    if (bDisabled)
        return ::GetSysColor(COLOR_GRAYTEXT);
    // The qualified call takes the base manager's colour even if the current theme overrides it,
    // as OnDraw does for the frame of an unthemed group.
    return m_clrText != COLORREF(-1)
               ? m_clrText
               : pTheme->CZUVIVisualManager::GetDialogTextColor(dynamic_cast<CDialog*>(GetParent()));
}

void CZUVIGroup::OnDraw(CDC* pDC, CRect rect)
{
    CString caption;
    GetWindowText(caption);
    if (!m_bShowUnderlines)
        ZUVIGlobalUtils.StripMnemonicMarks(caption);
    // GetObjectType returns 0 for a null handle or one already deleted, so the stock font steps in
    // then.
    HFONT hFont = ::GetObjectType(m_hFont) == OBJ_FONT ? m_hFont : HFONT(::GetStockObject(DEFAULT_GUI_FONT));
    CZUVIFontSelector font(*pDC, CFont::FromHandle(hFont), CaptionTextColor(), TRUE);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (m_bVisualManagerStyle)
        pTheme->OnDrawGroup(pDC, this, rect, caption);
    else
        pTheme->CZUVIVisualManager::OnDrawGroup(pDC, this, rect, caption);
}

int CZUVIGroup::OnDrawCaption(CDC* pDC, CRect rect, CSize sizeCheck, int nGap)
{
    // Stored even when the caption text turns out empty, so that a lone check mark can still be
    // clicked.
    m_rectCaption = rect;
    CRect rectText = rect;
    if (sizeCheck.cx > 0)
    {
        // With a gap of 8 and a check 13 wide, the check starts 4 pixels from the left and the
        // text at 4 + 13 + 2 = 19.
        const CRect rectCheck(CPoint(rect.left + nGap / 2, rect.top), sizeCheck);
        // Dragging off the caption with the button down shows the check released, matching
        // OnLButtonUp, which then ignores the click.
        OnDrawCheck(pDC, rectCheck, m_bHot, m_bPressed && m_bHot);
        rectText.left = rectCheck.right + nGap / 4;
    }
    CString caption;
    if (GetSafeHwnd() != nullptr)
        GetWindowText(caption);
    if (caption.IsEmpty())
        return 0;
    const BOOL bFocus = HasCheckCaption() && ::GetFocus() == m_hWnd && (GetStyle() & WS_TABSTOP) != 0;
    return OnDrawCaptionText(pDC, rectText, caption, bFocus);
}

void CZUVIGroup::OnDrawCheck(CDC* pDC, CRect rect, BOOL bHot, BOOL bPressed)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bEnabled = IsWindowEnabled();
    // An unthemed group shows the system's own check mark where the system draws one.
    const BOOL bSystem = !m_bVisualManagerStyle;
    if (m_nCaptionKind == CaptionCheckBox)
    {
        // Themed groups go straight to the theme's drawing. Unthemed ones try the system's check
        // mark first and fall back to the same drawing when that returns false.
        if (!bSystem || !pTheme->CZUVIWinXPThemeManager::DrawCheckBox(pDC, rect, bHot, m_nChecked, bEnabled, bPressed))
            pTheme->OnDrawCheckBoxEx(pDC, rect, m_nChecked, bHot, bPressed, bEnabled);
    }
    else if (m_nCaptionKind == CaptionRadio)
    {
        // A radio button already looks selected while it is held down, before m_nChecked changes.
        const BOOL bSelected = m_nChecked != 0 || bPressed;
        if (!bSystem ||
            !pTheme->CZUVIWinXPThemeManager::DrawRadioButton(pDC, rect, bHot, bSelected, bEnabled, bPressed))
            pTheme->OnDrawRadioButton(pDC, rect, bSelected, bHot, bPressed, bEnabled);
    }
}

int CZUVIGroup::OnDrawCaptionText(CDC* pDC, CRect rect, const CString& text, BOOL bFocus)
{
    CString caption = text;
    if (!m_bShowUnderlines)
        ZUVIGlobalUtils.StripMnemonicMarks(caption);
    // DT_VCENTER works only together with DT_SINGLELINE. Without DT_NOPREFIX, DrawText turns the
    // marks into underlines, so they are stripped above when underlines are off.
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    if (m_bOnGlass)
    {
        const int height = CZUVIVisualManager::GetCurrentManager()->OnDrawTextOnGlass(pDC, caption, rect, format, 10,
                                                                                      ZUVIGlobalData.windowTextColor);
        if (bFocus)
        {
            CZUVIDrawManager dm(*pDC);
            dm.DrawFocusRect(rect, RGB(0x7F, 0x7F, 0x7F));
        }
        return height;
    }
    const int height = pDC->DrawText(caption, rect, format);
    if (bFocus)
    {
        // DrawFocusRect combines its pattern with the text and background colours; white on black
        // gives the usual dotted frame whatever the caption's colour.
        CZUVITextColorSelector text(*pDC, RGB(255, 255, 255));
        const COLORREF oldBack = pDC->SetBkColor(RGB(0, 0, 0));
        pDC->DrawFocusRect(rect);
        pDC->SetBkColor(oldBack);
    }
    return height;
}

void CZUVIGroup::OnPaintGroup(CDC* pDC)
{
    CRect client;
    GetClientRect(client);
    if (!m_bOnGlass)
    {
        if (!m_bDrawByParent)
            OnDraw(pDC, client);
        return;
    }
    CZUVIDrawOnGlass glass(TRUE);
    CZUVIMemDC memDC(*pDC, this);
    // The buffer starts without the parent's picture, so the background goes in first. This
    // happens even when the parent draws the group itself.
    ZUVIGlobalData.PaintParentBackground(this, &memDC.GetDC());
    if (!m_bDrawByParent)
        OnDraw(&memDC.GetDC(), client);
}

void CZUVIGroup::OnPaint()
{
    // A group with nothing of its own to show is left to the system. This must be settled before
    // CPaintDC is made, because BeginPaint validates the update region and the default painting
    // would find nothing to do.
    if (!m_bVisualManagerStyle && !m_bOnGlass && m_clrText == COLORREF(-1) && !HasCheckCaption())
    {
        Default();
        return;
    }
    CPaintDC dc(this);
    OnPaintGroup(&dc);
}

BOOL CZUVIGroup::OnEraseBkgnd(CDC*)
{
    // Claims the erase without painting, so what lies behind the frame stays. RepaintCaption
    // therefore has the parent redraw the area under the caption first.
    return TRUE;
}

LRESULT CZUVIGroup::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0 || (!m_bVisualManagerStyle && !m_bOnGlass))
        return Default();
    if (m_bDrawByParent)
        return 0;
    OnPaintGroup(CDC::FromHandle(HDC(wParam)));
    return 0;
}

// --- check state --------------------------------------------------------------------------------

void CZUVIGroup::SetCheck(int nCheck, BOOL bRedraw)
{
    // An unchanged state stops here, with no repaint and no effect on siblings.
    if (!HasCheckCaption() || nCheck == m_nChecked)
        return;
    m_nChecked = nCheck;
    // Before the window exists only the value is kept; PreSubclassWindow later disables the
    // controls if it is 0.
    if (GetSafeHwnd() == nullptr)
        return;
    if (bRedraw)
        RepaintCaption();
    if (m_bEnablesControls)
        EnableGroupControls(m_nChecked == 1);
    // Only a radio button being switched on clears the others. They are set to 0 and so do not
    // reach this call themselves, which ends the recursion.
    if (m_nCaptionKind == CaptionRadio && m_nChecked != 0)
        UncheckRadioSiblings();
}

void CZUVIGroup::UncheckRadioSiblings()
{
    // Group number 0 means that the radio button stands alone.
    if (m_nRadioGroup == 0 || GetParent() == nullptr)
        return;
    for (HWND hWnd = ::GetWindow(GetParent()->GetSafeHwnd(), GW_CHILD); hWnd != nullptr;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        // FromHandlePermanent yields only windows that already have a C++ object, so plain
        // controls come back null and are passed over.
        auto* pOther = DYNAMIC_DOWNCAST(CZUVIGroup, CWnd::FromHandlePermanent(hWnd));
        if (pOther != nullptr && pOther != this && pOther->m_nCaptionKind == CaptionRadio &&
            pOther->m_nRadioGroup == m_nRadioGroup)
            pOther->SetCheck(0, TRUE);
    }
}

void CZUVIGroup::EnableGroupControls(BOOL bEnable)
{
    if (GetParent() == nullptr)
        return;
    CRect rectGroup;
    // Screen coordinates, the same as for each sibling below, so the two can be compared directly.
    GetWindowRect(rectGroup);
    for (HWND hWnd = ::GetWindow(GetParent()->GetSafeHwnd(), GW_CHILD); hWnd != nullptr;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        CRect rect;
        ::GetWindowRect(hWnd, rect);
        // Touching counts: a control that only meets the frame's edge still belongs to the group.
        rect.InflateRect(0, 0, 1, 1);
        // A control whose right edge is 100 beside a frame starting at 100 shares no pixel with
        // it; widened to 101 it overlaps by one. Only the right and bottom edges grow, so a
        // control starting exactly at the frame's right edge stays out.
        CRect common;
        if (hWnd != m_hWnd && common.IntersectRect(rect, rectGroup))
            ::EnableWindow(hWnd, bEnable);
    }
}

void CZUVIGroup::Toggle()
{
    // A check box goes from 0 to 1 and back; a radio button can only be switched on.
    SetCheck(m_nCaptionKind == CaptionCheckBox ? 1 - m_nChecked : 1, TRUE);
    // Sent after the state has changed, so a handler reads the new value. The notification code 0
    // is BN_CLICKED.
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), LPARAM(m_hWnd));
}

void CZUVIGroup::PreSubclassWindow()
{
    ZUVIGlobalUtils.TakeParentDialogFont(this, m_hFont);
    m_bShowUnderlines = ZUVIGlobalData.showKeyboardCues;
    CButton::PreSubclassWindow();
    // Reaches only siblings that exist by now. A checked group leaves their state as it is.
    if (m_bEnablesControls && m_nChecked == 0)
        EnableGroupControls(FALSE);
}

// --- repaint ------------------------------------------------------------------------------------

void CZUVIGroup::RepaintCaption()
{
    if (m_rectCaption.IsRectEmpty())
        return;
    if (CWnd* pParent = GetParent())
    {
        CRect rect = m_rectCaption;
        MapWindowPoints(pParent, rect);
        // Updates at once, so the background is in place before the group draws its caption over
        // it.
        pParent->RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    RedrawWindow(m_rectCaption, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVIGroup::RepaintOnParent()
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    CRect rect;
    GetWindowRect(rect);
    pParent->ScreenToClient(rect);
    // Without RDW_UPDATENOW the area is only marked, and several changes in a row can share one
    // repaint.
    pParent->RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CZUVIGroup::OnRepaintCaption(WPARAM, LPARAM)
{
    RepaintCaption();
    return 0;
}

// --- mouse and keyboard -------------------------------------------------------------------------

LRESULT CZUVIGroup::OnNcHitTest(CPoint point)
{
    if (HasCheckCaption())
    {
        ScreenToClient(&point);
        // A group box is normally transparent to the mouse; HTCLIENT over the caption is what lets
        // the mouse handlers below receive input.
        if (m_rectCaption.PtInRect(point))
            return HTCLIENT;
    }
    return LRESULT(Default());
}

void CZUVIGroup::OnMouseMove(UINT nFlags, CPoint point)
{
    if (HasCheckCaption())
    {
        const BOOL bHot = m_rectCaption.PtInRect(point);
        if (bHot != m_bHot)
        {
            m_bHot = bHot;
            // The capture keeps mouse moves coming after the pointer leaves the caption, which is
            // how the hot state gets cleared.
            if (bHot && !m_bCaptured)
            {
                SetCapture();
                m_bCaptured = TRUE;
            }
            else if (!bHot && (nFlags & MK_LBUTTON) == 0 && m_bCaptured)
            {
                m_bCaptured = FALSE;
                ::ReleaseCapture();
            }
            RepaintCaption();
        }
    }
    CButton::OnMouseMove(nFlags, point);
}

void CZUVIGroup::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The capture was taken when the pointer entered the caption. The base handler is skipped for
    // such a press, so the system button does not track it too.
    if (HasCheckCaption() && m_bCaptured)
    {
        m_bPressed = m_rectCaption.PtInRect(point);
        RepaintCaption();
        // Repaints a second time once the messages already in the queue have been handled.
        PostMessage(kRepaintCaptionMessage);
        return;
    }
    CButton::OnLButtonDown(nFlags, point);
}

void CZUVIGroup::EndTracking()
{
    if (m_bCaptured)
        ::ReleaseCapture();
    m_bHot = m_bPressed = m_bCaptured = FALSE;
    RepaintCaption();
}

void CZUVIGroup::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!HasCheckCaption() || !m_bCaptured)
    {
        CButton::OnLButtonUp(nFlags, point);
        return;
    }
    // Worked out before EndTracking, which clears both flags. A radio button that is already on
    // gives no click.
    const BOOL bClick = m_bHot && m_bPressed && (m_nCaptionKind == CaptionCheckBox || m_nChecked == 0);
    EndTracking();
    PostMessage(kRepaintCaptionMessage);
    CButton::OnLButtonUp(nFlags, point);
    // Runs last, when the capture is released and the base handler is done, because the parent's
    // command handler runs inside it.
    if (bClick)
        Toggle();
}

void CZUVIGroup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_SPACE || !HasCheckCaption())
    {
        CButton::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // The same rule as for the mouse: the space bar does not switch a radio button off or report
    // it again.
    if (m_nCaptionKind == CaptionCheckBox || m_nChecked == 0)
        Toggle();
    PostMessage(kRepaintCaptionMessage);
}

void CZUVIGroup::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
    RepaintCaption();
    PostMessage(kRepaintCaptionMessage);
}

void CZUVIGroup::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    RepaintCaption();
    PostMessage(kRepaintCaptionMessage);
}

void CZUVIGroup::OnCancelMode()
{
    CButton::OnCancelMode();
    // A cancelled mode drops the press without toggling.
    if (m_bCaptured)
        EndTracking();
}

// --- state messages -----------------------------------------------------------------------------

void CZUVIGroup::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    RepaintOnParent();
}

LRESULT CZUVIGroup::OnSetText(WPARAM, LPARAM)
{
    // The new text must be stored first, since the repaint reads it from the window.
    const LRESULT result = Default();
    RepaintOnParent();
    return result;
}

LRESULT CZUVIGroup::OnSetFont(WPARAM wParam, LPARAM)
{
    // Only the handle is kept, so the font must live as long as the group uses it; OnDraw falls
    // back if it does not.
    m_hFont = HFONT(wParam);
    return Default();
}

void CZUVIGroup::OnDestroy()
{
    m_hFont = nullptr;
    CButton::OnDestroy();
}

LRESULT CZUVIGroup::OnUpdateUIState(WPARAM, LPARAM)
{
    // Swallows the system's cue changes. Underlines follow OnChangeUnderline and the global
    // setting read in PreSubclassWindow.
    return 0;
}

LRESULT CZUVIGroup::OnSetControlAero(WPARAM wParam, LPARAM)
{
    // Only stored, as is the theme mode below; the new look appears at the next repaint.
    m_bOnGlass = BOOL(wParam);
    return 0;
}

LRESULT CZUVIGroup::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    return 0;
}

LRESULT CZUVIGroup::OnChangeUnderline(WPARAM wParam, LPARAM lParam)
{
    const BOOL bShow = BOOL(wParam);
    if (bShow == m_bShowUnderlines)
        return 0;
    m_bShowUnderlines = bShow;
    // A sender that repaints anyway passes 0 in lParam and avoids this extra repaint.
    if (lParam != 0)
        RepaintCaption();
    return 0;
}

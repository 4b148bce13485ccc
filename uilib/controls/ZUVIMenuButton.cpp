/*
 * Runs a button whose click opens a menu and turns the chosen command into a BN_CLICKED for the
 * parent. Mouse and keyboard handlers meet in OnShowMenu, which marks the button active while
 * TrackMenu waits for a choice and resets it afterwards. m_bClickOnMenu tells the button-up
 * handler whether the press belonged to the menu or to the base button, and m_bMenuIsActive keeps
 * a second menu from opening over the first. The area computed by ArrowRect serves both the
 * drawing and the split button's hit test.
 */
#include "uilib/controls/ZUVIMenuButton.h"

#include "uilib/bars/ZUVIContextMenuManager.h"
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"

IMPLEMENT_DYNCREATE(CZUVIMenuButton, CZUVIButton)

namespace
{
constexpr int kGlyphArrowDown = 13;
constexpr int kGlyphArrowRight = 14;

int ArrowGlyphWidth()
{
    CSize size;
    CZUVIMenuGlyphSet::GetSize(&size);
    return size.cx;
}
}  // namespace

BEGIN_MESSAGE_MAP(CZUVIMenuButton, CZUVIButton)
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_GETDLGCODE()
ON_WM_LBUTTONUP()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

// --- layout and drawing ------------------------------------------------------------------------------

CRect CZUVIMenuButton::ArrowRect(const CRect& rectClient) const
{
    CRect rect = rectClient;
    // With a glyph 9 wide, a scaled padding of 8 and a right edge at 100, the arrow area starts at
    // 83.
    rect.left = rect.right - (ArrowGlyphWidth() + ZUVIGlobalUtils.ScaleForDpi(8));
    return rect;
}

CSize CZUVIMenuButton::SizeToContent(BOOL bCalcOnly)
{
    // The base only measures here, so that the window is resized once, with the arrow's width
    // included.
    CSize size = CZUVIButton::SizeToContent(TRUE);
    size.cx += ArrowGlyphWidth();
    if (!bCalcOnly)
        SetWindowPos(nullptr, -1, -1, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}

void CZUVIMenuButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState)
{
    const CRect rectArrow = ArrowRect(rect);
    CRect rectContent = rect;
    rectContent.right = rectArrow.left;
    CZUVIButton::OnDraw(pDC, rectContent, uiState);
    OnDrawArrow(pDC, rectArrow, uiState);
    if (m_bDefaultClick)
        DrawSplitSeparator(pDC, rectArrow);
}

void CZUVIMenuButton::OnDrawArrow(CDC* pDC, const CRect& rectArrow, UINT uiState)
{
    int nVariant = CZUVIMenuGlyphSet::Gray;
    if ((uiState & ODS_DISABLED) == 0)
    {
        const COLORREF clrText = m_clrText != COLORREF(-1) ? m_clrText : ZUVIGlobalData.buttonTextColor;
        nVariant = CZUVIMenuGlyphSet::GetVariantForColor(clrText, FALSE);
    }
    CZUVIMenuGlyphSet::Draw(pDC, m_bRightArrow ? kGlyphArrowRight : kGlyphArrowDown, rectArrow, nVariant);
}

void CZUVIMenuButton::DrawSplitSeparator(CDC* pDC, const CRect& rectArrow)
{
    const int x = rectArrow.left;
    const int yTop = rectArrow.top + 2;
    const int yBottom = rectArrow.bottom - 2;
    if (m_bOnGlass)
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawLine(x, yTop, x, yBottom, ZUVIGlobalData.barShadowColor);
        return;
    }
    // The rectangle is two pixels wide, so its left column takes the shadow colour and its right
    // one the highlight, which looks like an engraved groove.
    pDC->Draw3dRect(CRect(x, yTop, x + 2, yBottom), ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

// --- the menu ----------------------------------------------------------------------------------------

CPoint CZUVIMenuButton::DropDownPoint() const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    return CPoint(m_bRightArrow ? rectWindow.right : rectWindow.left,
                  m_bRightArrow ? rectWindow.top : rectWindow.bottom);
}

UINT CZUVIMenuButton::TrackMenu(CPoint point)
{
    // TPM_RETURNCMD makes the call return the chosen id, or 0 for none, and TPM_NONOTIFY keeps the
    // menu from notifying the button itself, which leaves the report to OnShowMenu.
    if (m_bOSMenu || g_pContextMenuManager == nullptr)
        return ::TrackPopupMenu(m_hMenu, TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0,
                                GetSafeHwnd(), nullptr);
    const UINT nResult = g_pContextMenuManager->TrackPopupMenu(m_hMenu, point.x, point.y, this);
    SetFocus();
    return nResult;
}

void CZUVIMenuButton::OnShowMenu()
{
    if (m_hMenu == nullptr || m_bMenuIsActive)
        return;
    if (m_bStayPressed)
        m_bPushed = TRUE;
    m_bMenuIsActive = TRUE;
    Invalidate();
    // The handle is kept in a local because the window can be destroyed while the menu is up or
    // while the parent handles the click; it is tested after both.
    const HWND hWnd = GetSafeHwnd();
    m_nMenuResult = int(TrackMenu(DropDownPoint()));
    // A command chosen in the menu may have closed the button's window.
    if (!::IsWindow(hWnd))
        return;
    // The result is already stored, so the parent's handler can read the command from
    // m_nMenuResult. The active flag is still set, so the handler cannot reopen the menu from
    // here.
    if (m_nMenuResult != 0 && GetParent() != nullptr)
        GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED),
                                 reinterpret_cast<LPARAM>(GetSafeHwnd()));
    if (!::IsWindow(hWnd))
        return;
    m_bPushed = FALSE;
    m_bHighlighted = FALSE;
    m_bMenuIsActive = FALSE;
    RedrawWindow();
    if (GetCapture() == this)
        ReleaseCapture();
}

void CZUVIMenuButton::OpenMenuFromKeyboard()
{
    m_bClickOnMenu = TRUE;
    OnShowMenu();
}

// --- input -------------------------------------------------------------------------------------------

BOOL CZUVIMenuButton::PreTranslateMessage(MSG* pMsg)
{
    // While a library popup is active, Enter is left to the base class instead of opening the menu
    // again.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && CZUVIPopupMenu::m_pActivePopupMenu == nullptr)
    {
        OpenMenuFromKeyboard();
        return TRUE;
    }
    return CZUVIButton::PreTranslateMessage(pMsg);
}

void CZUVIMenuButton::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_SPACE || nChar == VK_DOWN)
    {
        OpenMenuFromKeyboard();
        return;
    }
    Default();
}

UINT CZUVIMenuButton::OnGetDlgCode()
{
    // Without this the dialog manager would use the arrow keys to move the focus, and Down would
    // not reach OnKeyDown.
    return DLGC_WANTARROWS;
}

void CZUVIMenuButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bMenuIsActive)
    {
        Default();
        return;
    }
    m_bClickOnMenu = TRUE;
    if (m_bDefaultClick)
    {
        CRect rectClient;
        GetClientRect(rectClient);
        if (!ArrowRect(rectClient).PtInRect(point))
        {
            m_bClickOnMenu = FALSE;
            // An ordinary click in split mode clears the last command, so a handler can tell it
            // from a menu choice.
            m_nMenuResult = 0;
            CZUVIButton::OnLButtonDown(nFlags, point);
            return;
        }
    }
    SetFocus();
    OnShowMenu();
}

void CZUVIMenuButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bStayPressed && m_bMenuIsActive && m_bPushed)
    {
        m_bPushed = FALSE;
        Default();
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    // The release after a press that opened the menu is kept from the base class, so it does not
    // count as an ordinary click as well.
    if (!m_bClickOnMenu)
        CZUVIButton::OnLButtonUp(nFlags, point);
}

void CZUVIMenuButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!m_bMenuIsActive)
        CZUVIButton::OnLButtonDblClk(nFlags, point);
    if (GetCapture() == this)
        ReleaseCapture();
}

void CZUVIMenuButton::OnKillFocus(CWnd* pNewWnd)
{
    if (m_bStayPressed && m_bMenuIsActive && m_bPushed)
    {
        Default();
        if (GetCapture() == this)
            ReleaseCapture();
        m_bPushed = FALSE;
        m_bHighlighted = FALSE;
        return;
    }
    CZUVIButton::OnKillFocus(pNewWnd);
}

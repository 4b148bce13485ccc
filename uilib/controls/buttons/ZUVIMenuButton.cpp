/*
 * Extends the push button with an arrow and something to drop down: a menu handle or, when a
 * dialog template id is set, a modeless popup dialog. Mouse and keyboard input meet in OnShowMenu,
 * which picks one of the two. The menu path blocks until a choice is made and then reports it to
 * the parent as a click, while the dialog path returns at once and stays active until
 * ClosePopupMenu runs. m_bMenuIsActive and m_bPushed carry the state between these paths and the
 * mouse and focus handlers.
 */
#include "uilib/controls/buttons/ZUVIMenuButton.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/dialogs/ZUVIDlgPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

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
ON_WM_DESTROY()
END_MESSAGE_MAP()

// --- layout and drawing ------------------------------------------------------------------------------

CRect CZUVIMenuButton::ArrowRect(const CRect& rectClient) const
{
    CRect rect = rectClient;
    // OnDraw and the hit test in OnLButtonDown both use this rect, so the clickable part matches
    // the drawn one. A glyph 9 wide and a padding of 8 in a rect ending at 100 make it start at
    // 83.
    rect.left = rect.right - (ArrowGlyphWidth() + ZUVIGlobalUtils.ScaleForDpi(8));
    return rect;
}

CSize CZUVIMenuButton::SizeToContent(BOOL bCalcOnly)
{
    // The base class is asked only to calculate, so the window is resized once, with the arrow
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
    // Drawn after the base class, whose TextColor may have just updated m_clrText, the colour the
    // arrow is matched to.
    OnDrawArrow(pDC, rectArrow, uiState);
    if (m_bDefaultClick)
        DrawSplitSeparator(pDC, rectArrow);
}

void CZUVIMenuButton::DrawStdImage(CDC* pDC, const CRect& rectImage, UINT uiState)
{
    if (m_bDefaultClick)
        CZUVIButton::DrawStdImage(pDC, rectImage, uiState);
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
    // The rect is two pixels wide, so its left edge in shadow and its right edge in highlight lie
    // side by side as an etched line.
    pDC->Draw3dRect(CRect(x, yTop, x + 2, yBottom), ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

// --- the menu ----------------------------------------------------------------------------------------

// A right-to-left window mirrors the popup dialog's side, not the menu's.
CPoint CZUVIMenuButton::DropDownPoint(BOOL bMirrored) const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The result is in screen coordinates. A window from (100, 50) to (180, 74) opens downward at
    // (100, 74), and with a right arrow at (180, 50); mirroring swaps the left and right edges.
    BOOL bRightEdge = m_bRightArrow || m_bPopupDlgRightAligned;
    if (bMirrored)
        bRightEdge = !bRightEdge;
    return CPoint(bRightEdge ? rectWindow.right : rectWindow.left, m_bRightArrow ? rectWindow.top : rectWindow.bottom);
}

UINT CZUVIMenuButton::TrackMenu(CPoint point)
{
    // TPM_RETURNCMD makes the call return the chosen command, or 0 if none, and TPM_NONOTIFY keeps
    // the menu from sending messages to the button. ShowMenuHandle does the reporting.
    if (m_bOSMenu || g_pContextMenuManager == nullptr)
        return ::TrackPopupMenu(m_hMenu, TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0,
                                GetSafeHwnd(), nullptr);
    const UINT nResult = g_pContextMenuManager->TrackPopupMenu(m_hMenu, point.x, point.y, this);
    SetFocus();
    return nResult;
}

void CZUVIMenuButton::OnShowMenu()
{
    if (m_nPopupDlgTemplateId != 0)
        ShowPopupDialog();
    else
        ShowMenuHandle();
}

void CZUVIMenuButton::ShowMenuHandle()
{
    if (m_hMenu == nullptr || m_bMenuIsActive)
        return;
    if (m_bStayPressed)
        m_bPushed = TRUE;
    // Set before tracking starts, because messages are still handled while the menu is open and
    // the input handlers check this flag.
    m_bMenuIsActive = TRUE;
    Invalidate();
    // Kept in a local because the members can't be read once the window and its object are gone.
    const HWND hWnd = GetSafeHwnd();
    m_nMenuResult = int(TrackMenu(DropDownPoint(FALSE)));
    // A command chosen in the menu may have closed the button's window.
    if (!::IsWindow(hWnd))
        return;
    // The parent sees an ordinary click; m_nMenuResult holds the chosen command meanwhile.
    if (m_nMenuResult != 0 && GetParent() != nullptr)
        GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED),
                                 reinterpret_cast<LPARAM>(GetSafeHwnd()));
    // The parent's handler may have destroyed the button too, so the check is repeated before any
    // member is touched.
    if (!::IsWindow(hWnd))
        return;
    m_bPushed = FALSE;
    m_bHighlighted = FALSE;
    m_bMenuIsActive = FALSE;
    RedrawWindow();
    if (GetCapture() == this)
        ReleaseCapture();
}

// The popup is modeless: the button stays active until the dialog closes through its back-pointer.
void CZUVIMenuButton::ShowPopupDialog()
{
    // A second request while the dialog is open closes it, so the button works as a toggle.
    if (GetPopupDialog() != nullptr)
    {
        ClosePopupMenu();
        return;
    }
    if (!CZUVIDlgPopupMenu::CloseCurrentMenuFor(this))
        return;
    auto* pPopup = new CZUVIDlgPopupMenu(this, m_pPopupDlgClass, m_nPopupDlgTemplateId);
    pPopup->SetResizable(m_bPopupDlgResizable);
    pPopup->SetRightAligned(m_bPopupDlgRightAligned);
    m_pPopupDlg = pPopup->GetDialog();
    OnPrepareMenu(pPopup);
    if (m_bStayPressed)
        m_bPushed = TRUE;
    m_bMenuIsActive = TRUE;
    const CPoint point = DropDownPoint((GetExStyle() & WS_EX_LAYOUTRTL) != 0);
    // A popup that fails is gone with its dialog.
    if (!pPopup->Create(this, point.x, point.y, nullptr))
    {
        // Cleared first so that ClosePopupMenu doesn't look at the deleted dialog and just resets
        // the button's state.
        m_pPopupDlg = nullptr;
        ClosePopupMenu();
    }
}

CZUVIDialog* CZUVIMenuButton::GetPopupDialog() const
{
    // The pointer may be set before the dialog has a window, as during ShowPopupDialog, so it
    // counts only once the window exists.
    return m_pPopupDlg != nullptr && ::IsWindow(m_pPopupDlg->GetSafeHwnd()) ? m_pPopupDlg : nullptr;
}

void CZUVIMenuButton::ClosePopupMenu()
{
    if (CZUVIDialog* pDialog = GetPopupDialog())
    {
        // Posted rather than sent, so the frame closes after the current handler has returned,
        // which matters if the call came from the dialog itself.
        if (CWnd* pFrame = pDialog->GetParent())
            pFrame->PostMessage(WM_CLOSE);
    }
    m_pPopupDlg = nullptr;
    m_bPushed = FALSE;
    m_bHighlighted = FALSE;
    m_bMenuIsActive = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIMenuButton::OpenMenuFromKeyboard()
{
    m_bClickOnMenu = TRUE;
    OnShowMenu();
}

// --- input -------------------------------------------------------------------------------------------

BOOL CZUVIMenuButton::PreTranslateMessage(MSG* pMsg)
{
    // Caught here before dialog handling can turn Return into a press of the default button. While
    // a popup menu is active the key is left alone.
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
    // Without this a dialog would use the arrow keys to move the focus, and VK_DOWN wouldn't reach
    // OnKeyDown.
    return DLGC_WANTARROWS;
}

void CZUVIMenuButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press while a popup dialog is open has closed it by taking the activation: it goes no
    // further, as a press that closes a menu does.
    if (m_bMenuIsActive)
        return;
    m_bClickOnMenu = TRUE;
    if (m_bDefaultClick)
    {
        CRect rectClient;
        GetClientRect(rectClient);
        // In split mode a press left of the arrow is a plain click. Setting m_nMenuResult to 0
        // lets the parent tell it from a menu choice.
        if (!ArrowRect(rectClient).PtInRect(point))
        {
            m_bClickOnMenu = FALSE;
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
    // Releasing the mouse while the menu is open ends the pressed look without going through the
    // base class's release handling.
    if (m_bStayPressed && m_bMenuIsActive && m_bPushed)
    {
        m_bPushed = FALSE;
        Default();
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    // A press that opened the menu doesn't reach the base class, so its release is held back as
    // well.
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
    // Opening the menu can itself take the focus; the pressed and hover looks are dropped here and
    // the base handler is skipped.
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

// The dialog's back-pointer holds this button: the popup must not outlive it.
void CZUVIMenuButton::OnDestroy()
{
    if (CZUVIDialog* pDialog = GetPopupDialog())
    {
        // Cleared before the frame is destroyed, so nothing that runs during the teardown finds
        // the dialog through GetPopupDialog. Destruction is immediate here, as a posted close
        // would arrive after the button is gone.
        m_pPopupDlg = nullptr;
        pDialog->GetParent()->DestroyWindow();
    }
    CZUVIButton::OnDestroy();
}

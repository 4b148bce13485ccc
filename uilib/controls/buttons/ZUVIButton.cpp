/*
 * Runs push buttons, check boxes, radio buttons and command links whose state lives in the
 * object's fields instead of the platform control. The kind is read from the style before the
 * window's type bits are changed; afterwards the check, note and font messages are answered here.
 * Mouse messages drive the pressed, highlighted and captured flags, and a release or a key toggles
 * the state before the parent hears of the click. That notification can destroy the button, so
 * code after it has to check the window first. Focus changes also repaint the default button among
 * the siblings.
 */
#include "uilib/controls/buttons/ZUVIButton.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"

IMPLEMENT_DYNCREATE(CZUVIButton, CButton)

BEGIN_MESSAGE_MAP(CZUVIButton, CButton)
ON_WM_ERASEBKGND()
ON_WM_CANCELMODE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETCURSOR()
ON_WM_ENABLE()
ON_WM_KILLFOCUS()
ON_WM_SETFOCUS()
ON_WM_TIMER()
ON_WM_GETDLGCODE()
ON_WM_PAINT()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_MESSAGE(BM_SETIMAGE, &CZUVIButton::OnSetImage)
ON_MESSAGE(BM_GETIMAGE, &CZUVIButton::OnGetImage)
ON_MESSAGE(BCM_SETNOTE, &CZUVIButton::OnSetNote)
ON_MESSAGE(BCM_GETNOTE, &CZUVIButton::OnGetNote)
ON_MESSAGE(BCM_GETNOTELENGTH, &CZUVIButton::OnGetNoteLength)
ON_MESSAGE(BCM_SETSHIELD, &CZUVIButton::OnSetShield)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIButton::OnUpdateToolTips)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIButton::OnPrintClient)
ON_MESSAGE(WM_SETFONT, &CZUVIButton::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVIButton::OnGetFont)
ON_MESSAGE(BM_GETCHECK, &CZUVIButton::OnGetCheck)
ON_MESSAGE(BM_SETCHECK, &CZUVIButton::OnSetCheck)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIButton::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIButton::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROBACKSTAGEMMODE, &CZUVIButton::OnSetControlBackstageMode)
ON_REGISTERED_MESSAGE(RUVO_ONCHANGEUNDERLINE, &CZUVIButton::OnChangeUnderline)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIButton::OnChangeVisualManager)
END_MESSAGE_MAP()

BOOL CZUVIButton::s_bThemedControls = FALSE;
BOOL CZUVIButton::s_bThemedControlsDecided = FALSE;

namespace
{
constexpr UINT_PTR kButtonRepeatTimer = 1;
constexpr DWORD kButtonTypeAndMultiLine = 0x200F;
constexpr DWORD kButtonTypeBits = 0xF;
constexpr UINT kButtonTooltipType = 0x40;

// ButtonKindOfType fills these by position, so the order here must match its braces. One kind can
// set several: BS_AUTO3STATE sets checkBox, auto_ and threeState.
struct ButtonKindFlags
{
    BOOL defaultButton, checkBox, auto_, radio, threeState, commandLink;
};

// The platform's button kinds by their type bits; other values are plain push buttons.
ButtonKindFlags ButtonKindOfType(DWORD type)
{
    switch (type)
    {
    case BS_DEFPUSHBUTTON:
        return {TRUE, FALSE, FALSE, FALSE, FALSE, FALSE};
    case BS_CHECKBOX:
        return {FALSE, TRUE, FALSE, FALSE, FALSE, FALSE};
    case BS_AUTOCHECKBOX:
        return {FALSE, TRUE, TRUE, FALSE, FALSE, FALSE};
    case BS_RADIOBUTTON:
        return {FALSE, FALSE, FALSE, TRUE, FALSE, FALSE};
    case BS_3STATE:
        return {FALSE, TRUE, FALSE, FALSE, TRUE, FALSE};
    case BS_AUTO3STATE:
        return {FALSE, TRUE, TRUE, FALSE, TRUE, FALSE};
    case BS_AUTORADIOBUTTON:
        return {FALSE, FALSE, TRUE, TRUE, FALSE, FALSE};
    case BS_COMMANDLINK:
        return {FALSE, FALSE, FALSE, FALSE, FALSE, TRUE};
    case BS_DEFCOMMANDLINK:
        return {TRUE, FALSE, FALSE, FALSE, FALSE, TRUE};
    default:
        return {};
    }
}

CZUVIButton* AsLibraryButton(HWND hWnd)
{
    // FromHandlePermanent finds objects already attached to a handle and creates no temporary one,
    // so a foreign window or a null handle gives null, which callers have to test.
    return DYNAMIC_DOWNCAST(CZUVIButton, CWnd::FromHandlePermanent(hWnd));
}
}  // namespace

CZUVIButton::CZUVIButton(BOOL bAccessibility)
    : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme), m_bShowUnderlines(ZUVIGlobalData.keyboardCues)
{
    if (bAccessibility)
        EnableActiveAccessibility();
}

CZUVIButton::~CZUVIButton()
{
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    CleanUp();
}

// Derives the kind fields from the type bits. It has to run while those bits still name the kind:
// both callers change them right afterwards, and a second call would read something else.
void CZUVIButton::ApplyButtonStyle(DWORD dwStyle)
{
    const ButtonKindFlags kind = ButtonKindOfType(dwStyle & kButtonTypeBits);
    m_bDefaultButton = kind.defaultButton;
    m_bCheckButton = kind.checkBox;
    m_bAutoCheck = kind.auto_;
    m_bRadioButton = kind.radio;
    m_b3State = kind.threeState;
    m_bCommandLink = kind.commandLink;
    if (m_bCommandLink)
    {
        m_nAlignStyle = ALIGN_LEFT;
        ReadNoteFromWindow();
        LoadCommandLinkImages();
    }
    if ((m_bCheckButton || m_bRadioButton) && (dwStyle & BS_PUSHLIKE) == 0)
    {
        m_bCheckOnRight = (dwStyle & BS_LEFTTEXT) != 0;
        // BS_CENTER is BS_LEFT and BS_RIGHT together and so serves as the mask: 0x200 gives right,
        // 0x300 centre, and 0x100 or nothing left.
        const DWORD align = dwStyle & BS_CENTER;
        m_nAlignStyle = align == BS_RIGHT ? ALIGN_RIGHT : align == BS_CENTER ? ALIGN_CENTER : ALIGN_LEFT;
    }
    // The answer is shared by the whole process and worked out once, with the first button. The
    // null module means the executable's own resources; a flag that is already TRUE is kept
    // without a search.
    if (!s_bThemedControlsDecided)
    {
        s_bThemedControlsDecided = TRUE;
        s_bThemedControls = s_bThemedControls || ::FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST) != nullptr;
    }
}

void CZUVIButton::ReadNoteFromWindow()
{
    // In PreCreateWindow there is no window yet, so the note stays as it is. For an existing
    // control this runs before subclassing, while the platform button still answers the two
    // messages.
    if (m_hWnd == nullptr)
        return;
    const int nLength = int(::SendMessageW(m_hWnd, BCM_GETNOTELENGTH, 0, 0));
    if (nLength < 1)
        return;
    // The size passed along counts the terminating zero: a note of 4 characters asks for 5.
    DWORD cch = DWORD(nLength + 1);
    std::vector<wchar_t> buffer(cch, L'\0');
    if (::SendMessageW(m_hWnd, BCM_GETNOTE, WPARAM(&cch), LPARAM(buffer.data())))
        m_strNote = buffer.data();
}

BOOL CZUVIButton::PreCreateWindow(CREATESTRUCT& cs)
{
    // MFC calls PreSubclassWindow during creation too. This flag tells it that the kind has been
    // read already and that there is no earlier check state to copy.
    m_bCreatedThroughClass = TRUE;
    ApplyButtonStyle(cs.style);
    if (m_bCommandLink)
        cs.style &= ~kButtonTypeAndMultiLine;
    cs.style = (cs.style | BS_OWNERDRAW) & ~DWORD(BS_DEFPUSHBUTTON);
    return CButton::PreCreateWindow(cs);
}

void CZUVIButton::PreSubclassWindow()
{
    // The font comes from the first source that has one: the field, the parent dialog, then the
    // window's own answer to WM_GETFONT.
    if (m_hFont == nullptr && ZUVIGlobalUtils.TakeParentDialogFont(this, m_hFont))
        UpdateFont();
    if (m_hFont == nullptr)
        m_hFont = reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    const DWORD dwStyle = GetStyle();
    if (!m_bCreatedThroughClass)
        ApplyButtonStyle(dwStyle);
    DWORD dwNew = dwStyle;
    // BS_COMMANDLINK is 0xE, and adding the owner-draw bits, 0xB, to it would give 0xF, another
    // kind. Cleared first, the type becomes 0xB.
    if (m_bCommandLink)
        dwNew &= ~kButtonTypeAndMultiLine;
    dwNew = (dwNew & ~DWORD(BS_DEFPUSHBUTTON)) | BS_OWNERDRAW;
    if (!m_bCreatedThroughClass)
    {
        // Not yet subclassed: the platform button still answers.
        const LRESULT check = ::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0);
        // The state has to be copied now, since BM_GETCHECK is answered from these fields once the
        // subclassing is done. Indeterminate is stored as checked too.
        m_bChecked = check != BST_UNCHECKED;
        m_bIndeterminate = m_b3State && check == BST_INDETERMINATE;
    }
    // The platform button repaints itself on BM_SETSTYLE; the kind is ours from here on.
    ::SendMessageW(m_hWnd, BM_SETSTYLE, dwNew & 0xFFFF, FALSE);
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, LONG_PTR(dwNew));
    CButton::PreSubclassWindow();
}

BOOL CZUVIButton::IsCheckOrRadio() const
{
    return (m_bCheckButton || m_bRadioButton) && (GetStyle() & BS_PUSHLIKE) == 0;
}

BOOL CZUVIButton::UsesPlatformTheme() const
{
    return s_bThemedControls && !m_bDontUseWinXPTheme;
}

BOOL CZUVIButton::IsDefaultButton(BOOL bConsiderFocus)
{
    // The default look gives way while another library push button has the focus, because Enter
    // then presses that one. Check boxes, radio buttons and foreign controls leave it in place.
    // Without bConsiderFocus, or without a window, the stored flag is the answer.
    if (!m_bDefaultButton || !bConsiderFocus || GetSafeHwnd() == nullptr)
        return m_bDefaultButton;
    CZUVIButton* pFocused = AsLibraryButton(::GetFocus());
    const BOOL otherPushButton =
        pFocused != nullptr && pFocused != this && !pFocused->IsCheckBox() && !pFocused->IsRadioButton();
    return !otherPushButton;
}

void CZUVIButton::SetFaceColor(COLORREF clrFace, BOOL bRedraw, BOOL bHighlightMode)
{
    m_clrFace = clrFace;
    m_bFaceHighlightMode = bHighlightMode;
    if (bRedraw && GetSafeHwnd() != nullptr)
        RepaintNow();
}

void CZUVIButton::SetDrawText(BOOL bDraw, BOOL bRedraw)
{
    m_bDrawText = bDraw;
    if (bRedraw && GetSafeHwnd() != nullptr)
        RepaintNow();
}

void CZUVIButton::SetMouseCursorHand()
{
    m_hCursor = ZUVIGlobalData.LoadHandCursor();
}

void CZUVIButton::RepaintNow()
{
    Invalidate();
    UpdateWindow();
}

// Returns FALSE when the parent's handler destroyed the window. The object may be gone as well, so
// the caller must then return without touching a member; for the same reason the handle is copied
// before the message is sent.
BOOL CZUVIButton::NotifyParentClick()
{
    const HWND hWnd = m_hWnd;
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), LPARAM(hWnd));
    return ::IsWindow(hWnd);
}

BOOL CZUVIButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Cancelling, disabling and losing the focus all end here, so that none of them leaves the mouse
// captured or the button pressed. m_bHover is not reset; callers that need it do so themselves.
void CZUVIButton::EndPress()
{
    if (m_bCaptured)
    {
        ::ReleaseCapture();
        m_bCaptured = FALSE;
    }
    m_bPushed = m_bPressTracking = m_bHighlighted = FALSE;
}

void CZUVIButton::OnCancelMode()
{
    CButton::OnCancelMode();
    EndPress();
    m_bHover = FALSE;
    RepaintNow();
    if (m_nAutoRepeatTimeDelay >= 0)
        KillTimer(kButtonRepeatTimer);
}

void CZUVIButton::OnMouseMove(UINT nFlags, CPoint point)
{
    m_bHover = FALSE;
    const BOOL leftDown = (nFlags & MK_LBUTTON) != 0;
    // A BUTTONSTYLE_3D button outside the platform theme is tracked only while the left mouse
    // button is held.
    if (leftDown || m_nFlatStyle != BUTTONSTYLE_3D || UsesPlatformTheme())
    {
        CRect rectClient;
        GetClientRect(rectClient);
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        BOOL changed = FALSE;
        // With the mouse captured, moves arrive from outside as well, so the rectangle is tested.
        // The second test ends the hover when another window lies over the button at that point.
        if (rectClient.PtInRect(point) && ::WindowFromPoint(ptScreen) == m_hWnd)
        {
            m_bHover = TRUE;
            changed = !m_bHighlighted;
            m_bHighlighted = TRUE;
            if (leftDown && m_bPressTracking && !m_bPushed)
                changed = m_bPushed = TRUE;
            if (!m_bCaptured)
            {
                SetCapture();
                m_bCaptured = changed = TRUE;
            }
        }
        else
        {
            // Leaving with the mouse button held clears the pressed flag alone: m_bPressTracking
            // and the capture stay, so dragging back in presses the button again. Leaving with it
            // up ends the highlight and gives the mouse back.
            BOOL& state = leftDown ? m_bPushed : m_bHighlighted;
            changed = state;
            state = FALSE;
            if (!leftDown && m_bCaptured)
            {
                ::ReleaseCapture();
                m_bCaptured = FALSE;
                changed = TRUE;
            }
        }
        if (changed)
            RepaintNow();
    }
    CButton::OnMouseMove(nFlags, point);
}

void CZUVIButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (m_bResponseOnButtonDown)
    {
        // In this mode the parent is told on the press. If it destroyed the window, the base
        // handler must not run.
        if (!NotifyParentClick())
            return;
    }
    else
    {
        m_bPushed = m_bPressTracking = m_bHighlighted = TRUE;
        if (!m_bCaptured)
        {
            SetCapture();
            m_bCaptured = TRUE;
        }
        RepaintNow();
        // One interval serves for the first repeat and the later ones; a delay of 0 or less sets
        // no timer.
        if (m_nAutoRepeatTimeDelay > 0)
            SetTimer(kButtonRepeatTimer, UINT(m_nAutoRepeatTimeDelay), nullptr);
    }
    CButton::OnLButtonDown(nFlags, point);
}

void CZUVIButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Dragging off the button has cleared m_bPushed, so a release outside is no click. The result
    // is taken before the flags are reset, and an automatic button toggles before BN_CLICKED goes
    // out, so that the parent reads the new state.
    const BOOL clicked = m_bPushed && m_bPressTracking && m_bHighlighted;
    m_bPushed = m_bPressTracking = m_bHighlighted = FALSE;
    if (clicked && m_bAutoCheck)
        ToggleByUser();
    if (m_bWasDblClk)
    {
        // The flag is cleared before the parent is told, because no member may be written once the
        // button has been destroyed.
        m_bWasDblClk = FALSE;
        if (!NotifyParentClick())
            return;
    }
    RepaintNow();
    // The platform's handling sends BN_CLICKED: the handle, not the object, tells whether the button
    // outlived it.
    const HWND hWnd = m_hWnd;
    CButton::OnLButtonUp(nFlags, point);
    if (!::IsWindow(hWnd))
        return;
    if (m_bCaptured)
    {
        ::ReleaseCapture();
        m_bCaptured = FALSE;
    }
    if (m_nAutoRepeatTimeDelay > 0)
        KillTimer(kButtonRepeatTimer);
    RefreshTooltip();
}

void CZUVIButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    m_bPushed = m_bPressTracking = m_bHighlighted = TRUE;
    RepaintNow();
    CButton::OnLButtonDblClk(nFlags, point);
    if (m_bDblClkAsClick)
        m_bWasDblClk = TRUE;
}

void CZUVIButton::ToggleByUser()
{
    if (m_b3State)
    {
        // unchecked -> checked -> indeterminate -> unchecked
        const BOOL wasChecked = m_bChecked && !m_bIndeterminate;
        // Indeterminate keeps m_bChecked set. From checked, wasChecked is TRUE and both fields
        // become TRUE; from indeterminate it is FALSE and both become FALSE.
        m_bIndeterminate = wasChecked;
        m_bChecked = !m_bChecked || wasChecked;
    }
    else if (m_bCheckButton)
        m_bChecked = !m_bChecked;
    else if (m_bRadioButton && !m_bChecked)
    {
        // A click on a radio button that is already checked does not get here, so it can neither
        // uncheck itself nor disturb the group.
        m_bChecked = TRUE;
        UncheckRadioGroup();
    }
}

BOOL CZUVIButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_hCursor != nullptr)
    {
        CRect rectClient;
        GetClientRect(rectClient);
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (rectClient.PtInRect(point))
        {
            ::SetCursor(m_hCursor);
            return TRUE;
        }
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVIButton::OnEnable(BOOL bEnable)
{
    // A button disabled in the middle of a press would otherwise keep the mouse captured.
    if (!bEnable)
        EndPress();
    RepaintNow();
    CButton::OnEnable(bEnable);
}

void CZUVIButton::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
    // On a CZUVIPropertyPage, gaining the focus repaints neither this button nor the default one.
    if (DYNAMIC_DOWNCAST(CZUVIPropertyPage, GetParent()) != nullptr)
        return;
    // The default button's look depends on where the focus is, see IsDefaultButton, but it gets no
    // message when the focus moves between other controls.
    if (!m_bDefaultButton)
        RedrawDefaultSibling();
    RepaintNow();
}

void CZUVIButton::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    EndPress();
    m_bHover = FALSE;
    RepaintNow();
    CZUVIButton* pNext = pNewWnd != nullptr ? AsLibraryButton(pNewWnd->GetSafeHwnd()) : nullptr;
    const BOOL nextIsSpecial =
        pNext != nullptr && (pNext->m_bDefaultButton || pNext->m_bCheckButton || pNext->m_bRadioButton);
    // When a push button loses the focus to, say, an edit box, the default button has to take its
    // default look back. A default button, check box or radio button that gains the focus is left
    // to its own OnSetFocus.
    if (!m_bDefaultButton && !m_bCheckButton && !m_bRadioButton && !nextIsSpecial)
        RedrawDefaultSibling();
}

void CZUVIButton::RedrawDefaultSibling()
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    // Looks through the parent's direct children and stops at the first default button, so a
    // second one would not be repainted.
    for (HWND hChild = ::GetWindow(pParent->GetSafeHwnd(), GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        CZUVIButton* pButton = AsLibraryButton(hChild);
        if (pButton != nullptr && pButton->m_bDefaultButton)
        {
            pButton->RepaintNow();
            return;
        }
    }
}

void CZUVIButton::OnTimer(UINT_PTR nIDEvent)
{
    // The timer runs on while the pointer is dragged off the button, but m_bPushed is FALSE then,
    // so the clicks pause and resume on return. If a click destroyed the window, the base must not
    // be called.
    if (nIDEvent == kButtonRepeatTimer && m_bPushed && m_bHighlighted && !NotifyParentClick())
        return;
    CButton::OnTimer(nIDEvent);
}

UINT CZUVIButton::OnGetDlgCode()
{
    UINT code = CButton::OnGetDlgCode();
    // This tells the dialog manager that the control is a radio button. The field decides, as the
    // window's type bits no longer name the kind.
    if (m_bRadioButton)
        code |= DLGC_RADIOBUTTON;
    return code;
}

BOOL CZUVIButton::PreTranslateMessage(MSG* pMsg)
{
    const BOOL mouseMessage =
        pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP;
    if (mouseMessage && m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()))
    {
        m_pToolTip->RelayEvent(pMsg);
        if (!m_strDescription.IsEmpty())
            if (auto* pTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip))
                pTip->SetDescriptionText(m_strDescription);
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd)
    {
        // With the focus here, Enter presses this button and not the dialog's default one. Check
        // boxes and radio buttons let the key pass.
        if (pMsg->wParam == VK_RETURN && !m_bCheckButton && !m_bRadioButton && !IsForeignPopupMenuOpen())
        {
            NotifyParentClick();
            return TRUE;
        }
        if (m_bAutoCheck && GetParent() != nullptr)
        {
            if (pMsg->wParam == VK_SPACE && m_bCheckButton)
            {
                // State and picture change before the notification, so the parent finds the new
                // state. Nothing but the return follows it, because the parent may destroy the
                // button.
                ToggleByUser();
                RepaintNow();
                NotifyParentClick();
                return TRUE;
            }
            const BOOL backward = pMsg->wParam == VK_LEFT || pMsg->wParam == VK_UP;
            const BOOL forward = pMsg->wParam == VK_RIGHT || pMsg->wParam == VK_DOWN;
            if (m_bRadioButton && (backward || forward))
            {
                MoveToNextRadio(forward);
                return TRUE;
            }
        }
    }
    return CButton::PreTranslateMessage(pMsg);
}

BOOL CZUVIButton::IsForeignPopupMenuOpen()
{
    // An open popup menu blocks the key handling unless the button belongs to it, which means that
    // the menu is the parent of the button's parent. With a menu open, a button without a parent
    // counts as outside.
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr)
        return FALSE;
    CWnd* pParent = GetParent();
    return pParent == nullptr || pParent->GetParent() != pMenu;
}

void CZUVIButton::MoveToNextRadio(BOOL bForward)
{
    CWnd* pParent = GetParent();
    if (!m_bRadioButton || pParent == nullptr || IsForeignPopupMenuOpen())
        return;
    HWND hItem = m_hWnd;
    for (;;)
    {
        // The last argument asks for the previous item, hence the negation. The search goes round
        // the group, so meeting this button again means that no other usable radio button exists.
        hItem = ::GetNextDlgGroupItem(pParent->GetSafeHwnd(), hItem, !bForward);
        if (hItem == nullptr || hItem == m_hWnd)
            return;
        CZUVIButton* pRadio = AsLibraryButton(hItem);
        if (pRadio != nullptr && pRadio->m_bRadioButton && ::IsWindowVisible(hItem) && ::IsWindowEnabled(hItem))
        {
            if (!pRadio->m_bChecked)
            {
                // BM_SETCHECK makes the new button clear the rest of the group through OnSetCheck,
                // and the parent gets the click after that. If the radio button found is checked
                // already, the focus stays and no click is sent.
                pRadio->SendMessage(BM_SETCHECK, BST_CHECKED);
                pRadio->SetFocus();
                pParent->SendMessage(WM_COMMAND, MAKEWPARAM(pRadio->GetDlgCtrlID(), BN_CLICKED), LPARAM(hItem));
            }
            return;
        }
    }
}

void CZUVIButton::UncheckRadioGroup()
{
    CWnd* pParent = GetParent();
    // A hidden or disabled radio button changes nothing in its group, even when it has just been
    // checked.
    if (pParent == nullptr || !IsWindowEnabled() || !IsWindowVisible())
        return;
    BOOL removedTabStop = FALSE;
    for (HWND hItem = ::GetNextDlgGroupItem(pParent->GetSafeHwnd(), m_hWnd, FALSE); hItem != nullptr && hItem != m_hWnd;
         hItem = ::GetNextDlgGroupItem(pParent->GetSafeHwnd(), hItem, FALSE))
    {
        CZUVIButton* pRadio = AsLibraryButton(hItem);
        if (pRadio == nullptr || !pRadio->m_bRadioButton)
            continue;
        if ((pRadio->GetStyle() & WS_TABSTOP) != 0)
        {
            // The tab stop follows the choice: the others lose it and this button gains it below,
            // so Tab enters the group at the checked button. If none of the others had one, this
            // button's style is left alone.
            pRadio->ModifyStyle(WS_TABSTOP, 0);
            removedTabStop = TRUE;
        }
        if (pRadio->m_bChecked)
        {
            pRadio->m_bChecked = FALSE;
            pRadio->RepaintNow();
        }
    }
    if (removedTabStop)
        ModifyStyle(0, WS_TABSTOP);
}

LRESULT CZUVIButton::OnGetCheck(WPARAM, LPARAM)
{
    // Tested first because an indeterminate box has m_bChecked set as well.
    if (m_b3State && m_bIndeterminate)
        return BST_INDETERMINATE;
    return (m_bCheckButton || m_bRadioButton) && m_bChecked ? BST_CHECKED : BST_UNCHECKED;
}

LRESULT CZUVIButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    if (m_b3State)
    {
        m_bChecked = wParam != BST_UNCHECKED;
        m_bIndeterminate = wParam == BST_INDETERMINATE;
        RepaintNow();
        return 0;
    }
    // Any nonzero value means checked here, so BST_INDETERMINATE, which is 2, checks a two-state
    // box. An unchanged state ends on the next line, with no repaint and no pass through the
    // group.
    const BOOL checked = wParam != BST_UNCHECKED;
    if ((!m_bCheckButton && !m_bRadioButton) || checked == m_bChecked)
        return 0;
    m_bChecked = checked;
    if (m_bRadioButton && checked)
        UncheckRadioGroup();
    RepaintNow();
    return 0;
}

LRESULT CZUVIButton::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // The handle is stored, not copied or owned, and the message is not passed on to the platform
    // control, so WM_GETFONT has to be answered from this field too.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    UpdateFont();
    if (lParam != 0)
        RepaintNow();
    return 0;
}

LRESULT CZUVIButton::OnGetFont(WPARAM, LPARAM)
{
    return LRESULT(m_hFont);
}

LRESULT CZUVIButton::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    return 0;
}

LRESULT CZUVIButton::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    return 0;
}

LRESULT CZUVIButton::OnSetControlBackstageMode(WPARAM, LPARAM)
{
    // wParam is not looked at: the message can switch the mode on but not off.
    m_bBackstageMode = TRUE;
    return 0;
}

LRESULT CZUVIButton::OnChangeUnderline(WPARAM wParam, LPARAM lParam)
{
    const BOOL show = BOOL(wParam);
    if (show != m_bShowUnderlines)
    {
        m_bShowUnderlines = show;
        if (lParam != 0)
            RepaintNow();
    }
    return 0;
}

LRESULT CZUVIButton::OnChangeVisualManager(WPARAM, LPARAM)
{
    // While a shield is set, a change of theme keeps the images already loaded.
    if (!m_bShield)
        LoadCommandLinkImages();
    RepaintNow();
    return 0;
}

void CZUVIButton::SetBadgeNumber(int nNumber, COLORREF clrBadge, BOOL bRedraw)
{
    m_nBadgeNumber = nNumber;
    m_clrBadge = clrBadge;
    if (bRedraw && GetSafeHwnd() != nullptr)
        RepaintNow();
}

void CZUVIButton::OnDestroy()
{
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    CButton::OnDestroy();
    m_hFont = nullptr;
    UpdateFont();
}

void CZUVIButton::OnSize(UINT nType, int cx, int cy)
{
    // This only marks the automatic tooltip for another check at the new size; with the feature
    // off the mark is cleared.
    m_bRecheckAutoTooltip = m_bAutoTooltip;
    CButton::OnSize(nType, cx, cy);
}

// --- command links ---------------------------------------------------------------------------------

LRESULT CZUVIButton::OnSetNote(WPARAM, LPARAM lParam)
{
    if (!m_bCommandLink)
        return FALSE;
    const auto* pszNote = reinterpret_cast<LPCWSTR>(lParam);
    // The text is copied, and a null pointer clears the note.
    m_strNote = pszNote != nullptr ? pszNote : L"";
    return TRUE;
}

LRESULT CZUVIButton::OnGetNote(WPARAM wParam, LPARAM lParam)
{
    auto* pcch = reinterpret_cast<DWORD*>(wParam);
    auto* pszBuffer = reinterpret_cast<LPWSTR>(lParam);
    if (!m_bCommandLink || pcch == nullptr || pszBuffer == nullptr)
        return FALSE;
    const DWORD nLength = DWORD(m_strNote.GetLength());
    // The caller's size counts the terminating zero, so the length must be strictly smaller. A
    // note of 4 characters fits a size of 5; with a size of 4 the caller gets 3 characters, FALSE,
    // and 5 written back.
    if (nLength < *pcch)
    {
        wcscpy(pszBuffer, m_strNote);
        return TRUE;
    }
    // Too small: as much as fits, and the size that would have.
    if (*pcch > 0)
    {
        wcsncpy(pszBuffer, m_strNote, *pcch - 1);
        pszBuffer[*pcch - 1] = L'\0';
    }
    *pcch = nLength + 1;
    return FALSE;
}

LRESULT CZUVIButton::OnGetNoteLength(WPARAM, LPARAM)
{
    return m_bCommandLink ? m_strNote.GetLength() : 0;
}

LRESULT CZUVIButton::OnSetShield(WPARAM, LPARAM lParam)
{
    if (!m_bCommandLink)
        return FALSE;
    m_bHasCustomImages = FALSE;
    m_bShield = BOOL(lParam);
    // Both flags are set before the load so that it runs with the new state.
    LoadCommandLinkImages();
    RepaintNow();
    return TRUE;
}

// --- tooltip -----------------------------------------------------------------------------------------

void CZUVIButton::SetTooltip(LPCTSTR lpszToolTipText, LPCTSTR lpszDescription)
{
    // The old description goes with the old text, so a call without a description leaves none
    // behind.
    m_strDescription.Empty();
    if (lpszToolTipText == nullptr || *lpszToolTipText == 0)
    {
        if (m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()))
            m_pToolTip->Activate(FALSE);
        m_strToolTip.Empty();
        return;
    }
    m_strToolTip = lpszToolTipText;
    if (lpszDescription != nullptr)
        m_strDescription = lpszDescription;
    // Without a window the texts are just stored; there is nothing yet to attach a tooltip to.
    if (GetSafeHwnd() == nullptr)
        return;
    // A living tooltip window is updated in place. Otherwise a new one is tried, and as that can
    // fail, the pointer is tested again below.
    if (m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()))
        m_pToolTip->UpdateTipText(m_strToolTip, this);
    else
        SetTooltipWindowText();
    if (m_pToolTip == nullptr || !::IsWindow(m_pToolTip->GetSafeHwnd()))
        return;
    if (auto* pTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip))
        pTip->SetDescriptionText(m_strDescription);
    m_pToolTip->Activate(TRUE);
}

// A new tooltip window with the button as its one tool.
void CZUVIButton::SetTooltipWindowText()
{
    if (!CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kButtonTooltipType) || m_pToolTip == nullptr)
        return;
    m_pToolTip->AddTool(this, m_strToolTip);
}

void CZUVIButton::RefreshTooltip()
{
    if (m_pToolTip == nullptr || !::IsWindow(m_pToolTip->GetSafeHwnd()))
        return;
    m_pToolTip->Pop();
    // The copies are needed: SetTooltip empties m_strDescription before it reads its arguments, so
    // passing the member itself would lose the description.
    const CString strText = m_strToolTip;
    const CString strDescription = m_strDescription;
    SetTooltip(strText, strDescription);
}

LRESULT CZUVIButton::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // wParam holds tooltip kinds as bits, and this button reacts if 0x40 is among them. A button
    // without a text needs no tooltip window.
    if ((wParam & kButtonTooltipType) == 0 || m_strToolTip.IsEmpty())
        return 0;
    SetTooltipWindowText();
    if (m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()))
        if (auto* pTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip))
            pTip->SetDescriptionText(m_strDescription);
    return 0;
}

// --- accessibility ---------------------------------------------------------------------------------

HRESULT CZUVIButton::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    const BOOL self = varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
    // Push buttons, and any child other than the button itself, get the base class's role.
    if (!self || pvarRole == nullptr || (!m_bRadioButton && !m_bCheckButton))
        return CButton::get_accRole(varChild, pvarRole);
    pvarRole->vt = VT_I4;
    pvarRole->lVal = m_bRadioButton ? ROLE_SYSTEM_RADIOBUTTON : ROLE_SYSTEM_CHECKBUTTON;
    return S_OK;
}

HRESULT CZUVIButton::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    const HRESULT hr = CButton::get_accState(varChild, pvarState);
    const BOOL self = varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
    if (FAILED(hr) || !self || pvarState == nullptr || pvarState->vt != VT_I4)
        return hr;
    // The base's check bits are removed because the state is kept in these fields. At most one bit
    // is then set, mixed before checked, since an indeterminate box has m_bChecked set as well.
    pvarState->lVal &= ~(STATE_SYSTEM_CHECKED | STATE_SYSTEM_MIXED);
    if (m_b3State && m_bIndeterminate)
        pvarState->lVal |= STATE_SYSTEM_MIXED;
    else if (m_bChecked)
        pvarState->lVal |= STATE_SYSTEM_CHECKED;
    return hr;
}

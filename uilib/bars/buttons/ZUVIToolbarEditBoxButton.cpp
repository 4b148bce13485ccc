/*
 * Puts a live edit control on a horizontal toolbar and keeps its text, width, prompt and menu id
 * in the button, so that they outlast the window. A change of parent saves the text, drops the old
 * edit and fills a new one from the saved text. Layout decides whether the edit is shown; without
 * a visible edit the button paints as a plain one. A change notification copies the text to the
 * other edit-box buttons of the same command, with two flags telling typed changes from
 * programmatic ones. The hosted control reports hover and focus back to the button and handles
 * Tab, Escape and the context menu itself.
 */
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

// The schema number is not what steers loading here: Serialize picks the optional fields by the
// workspace's data version.
IMPLEMENT_SERIAL(CZUVIToolbarEditBoxButton, CZUVIToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace toolbar_edit_box_button
{
// The lowest data versions that carry each field. Changing one of them shifts the field layout for
// data already saved with versions in between.
constexpr int kContextMenuVersion = 0x60410;
constexpr int kCalculatorVersion = 0x60720;
// Data of this version carries neither the context menu id nor the calculator flag.
constexpr int kVersionWithoutExtras = 0x70000;
// The prompt needs a major version strictly above this one: 0x14FFFF >> 16 is 20 and has no
// prompt, 0x150000 >> 16 is 21 and has one.
constexpr int kPromptMajorVersion = 20;
// EN_UPDATE comes before the edit repaints, but its text is already the new one, so GetWindowText
// can be used in the handler.
constexpr UINT kEditChange = EN_UPDATE;

// Without a workspace the result is -1, which fails both HasField and HasPrompt, so only the basic
// fields are stored or read.
int DataVersion()
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetDataVersion() : -1;
}

// Newer fields are read and written under the same condition, so that a saved bar always reads back.
BOOL HasField(int nVersion)
{
    // For example, 0x60500 has the context menu id but not the calculator flag, 0x70000 has
    // neither, and 0x70001 has both.
    const int nData = DataVersion();
    return nData >= nVersion && nData != kVersionWithoutExtras;
}

BOOL HasPrompt()
{
    return DataVersion() >> 16 > kPromptMajorVersion;
}
}  // namespace toolbar_edit_box_button

namespace teb = toolbar_edit_box_button;

CZUVIToolbarEditBoxButton::CZUVIToolbarEditBoxButton()
{
    Initialize();
}

CZUVIToolbarEditBoxButton::CZUVIToolbarEditBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CZUVIToolbarButton(uiID, iImage)
{
    // Must come before the assignments below, since Initialize resets the style and the width to
    // their defaults.
    Initialize();
    m_dwStyle = dwStyle | WS_CHILD | WS_VISIBLE;
    // A given width is taken in pixels as it stands; only the default one is scaled for the
    // screen's DPI.
    if (iWidth != 0)
        m_iWidth = iWidth;
}

CZUVIToolbarEditBoxButton::~CZUVIToolbarEditBoxButton() = default;

void CZUVIToolbarEditBoxButton::Initialize()
{
    m_dwStyle = DefaultEditStyle;
    m_strContents.Empty();
    m_bChangingText = FALSE;
    m_iWidth = ZUVIGlobalUtils.ScaleForDpi(150);
    m_bIsHotEdit = FALSE;
    m_uiMenuResID = 0;
    m_bCalculatorMode = FALSE;
    m_strPrompt.Empty();
    m_clrPrompt = COLORREF(-1);
    // The value goes to the edit's SetVerticalAlignment in CreateEdit; -1 would leave the edit's
    // own alignment untouched.
    m_nVertAlign = 6;
    m_bPassThrough = FALSE;
}

// --- archive and copy -----------------------------------------------------------------------------

void CZUVIToolbarEditBoxButton::Serialize(CArchive& ar)
{
    CZUVIToolbarButton::Serialize(ar);
    if (ar.IsStoring())
    {
        // Without a window the contents the button keeps are the current ones: saving must not
        // drop them.
        if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
            m_pWndEdit->GetWindowText(m_strContents);
        // The order here must match the reading below field by field, because the archive holds no
        // names or tags for them.
        ar << m_iWidth << UINT(m_dwStyle) << m_strContents;
        if (teb::HasField(teb::kContextMenuVersion))
            ar << m_uiMenuResID;
        if (teb::HasField(teb::kCalculatorVersion))
            ar << m_bCalculatorMode;
        if (teb::HasPrompt())
            ar << m_strPrompt << UINT(m_clrPrompt);
        return;
    }
    // The style and the prompt colour are archived as UINT, so they are read through UINT locals
    // and then assigned.
    UINT uiStyle = 0;
    ar >> m_iWidth >> uiStyle >> m_strContents;
    m_dwStyle = uiStyle;
    // The stored width replaces the one the rectangle was laid out with, so its right edge is
    // moved to agree.
    m_rect.right = m_rect.left + m_iWidth;
    if (teb::HasField(teb::kContextMenuVersion))
        ar >> m_uiMenuResID;
    if (teb::HasField(teb::kCalculatorVersion))
        ar >> m_bCalculatorMode;
    if (teb::HasPrompt())
    {
        UINT uiColor = 0;
        ar >> m_strPrompt >> uiColor;
        m_clrPrompt = uiColor;
    }
}

void CZUVIToolbarEditBoxButton::CopyFrom(const CZUVIToolbarButton& s)
{
    CZUVIToolbarButton::CopyFrom(s);
    // A source of another class gives null, and then only the base part has been copied. The cast
    // drops const merely to suit the macro; the source is not modified.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIToolbarEditBoxButton, const_cast<CZUVIToolbarButton*>(&s));
    if (pSrc == nullptr)
        return;
    // Only settings and text are taken over. The window, the hot state and the two change flags
    // belong to each button and stay as they are.
    m_dwStyle = pSrc->m_dwStyle;
    m_iWidth = pSrc->m_iWidth;
    m_strContents = pSrc->m_strContents;
    m_uiMenuResID = pSrc->m_uiMenuResID;
    m_bCalculatorMode = pSrc->m_bCalculatorMode;
    m_strPrompt = pSrc->m_strPrompt;
    m_clrPrompt = pSrc->m_clrPrompt;
    m_nVertAlign = pSrc->m_nVertAlign;
}

void CZUVIToolbarEditBoxButton::SyncWithCommandButtons()
{
    CopyFromCommandButton(RUNTIME_CLASS(CZUVIToolbarEditBoxButton));
}

// --- window ---------------------------------------------------------------------------------------

void CZUVIToolbarEditBoxButton::OnChangeParent(CWnd* pWndParent)
{
    // Moves the edit to a new parent by replacing it: the text is saved into m_strContents, the
    // old edit is let go, and a new one is created if the parent has a window. With a null parent
    // the button stays windowless and keeps the text for the next call.
    CZUVIToolbarButton::OnChangeParent(pWndParent);
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
    {
        // The same parent keeps its edit, so the caret, the selection and the typed text are not
        // disturbed.
        if (pWndParent != nullptr && m_pWndEdit->GetParent() == pWndParent)
            return;
        // Has to happen before End, after which the typed text could no longer be read from the
        // window.
        m_pWndEdit->GetWindowText(m_strContents);
    }
    m_pWndEdit.End();
    if (pWndParent == nullptr || pWndParent->GetSafeHwnd() == nullptr)
        return;
    // A provisional place only; OnMove below computes the final position and height.
    CRect rect = m_rect;
    rect.DeflateRect(3, 1);
    rect.bottom = rect.top + ZUVIGlobalData.textHeight;
    m_pWndEdit.Take(CreateEdit(pWndParent, rect));
    if (m_pWndEdit == nullptr)
        return;
    OnMove();
    m_pWndEdit->SetFont(&ZUVIGlobalData.regularFont);
    // Text that the edit already holds after creation wins over the saved contents; otherwise the
    // saved contents are pushed into it.
    CString strOwn;
    m_pWndEdit->GetWindowText(strOwn);
    if (!strOwn.IsEmpty())
    {
        m_strContents = strOwn;
        return;
    }
    // Setting the text raises a change notification. With the flag up, OnControlNotify returns
    // FALSE for it, so filling a new window does not count as a typed change.
    m_bChangingText = TRUE;
    m_pWndEdit->SetWindowText(m_strContents);
    m_bChangingText = FALSE;
}

CZUVIToolbarEditCtrl* CZUVIToolbarEditBoxButton::CreateEdit(CWnd* pWndParent, const CRect& rect)
{
    auto* pEdit = new CZUVIToolbarEditCtrl(*this);
    if (m_nVertAlign != -1)
        pEdit->SetVerticalAlignment(m_nVertAlign);
    // On failure the object is deleted and null returned; OnChangeParent then leaves the button
    // without a window, with its contents still kept.
    if (!pEdit->Create(m_dwStyle, rect, pWndParent, m_nID))
    {
        delete pEdit;
        return nullptr;
    }
    if (m_bCalculatorMode)
        pEdit->EnableCalculatorButton();
    if (!m_strPrompt.IsEmpty())
        pEdit->SetPrompt(m_strPrompt, m_clrPrompt);
    return pEdit;
}

void CZUVIToolbarEditBoxButton::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt)
{
    // Kept in the button as well as sent to the window, since CreateEdit hands the prompt to edits
    // made later. An empty prompt is passed on to a live edit, which CreateEdit would skip.
    m_strPrompt = lpszPrompt;
    m_clrPrompt = clrPrompt;
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
        m_pWndEdit->SetPrompt(m_strPrompt, m_clrPrompt);
}

HWND CZUVIToolbarEditBoxButton::GetHwnd()
{
    return m_pWndEdit != nullptr ? m_pWndEdit->GetSafeHwnd() : nullptr;
}

void CZUVIToolbarEditBoxButton::OnMove()
{
    // Tests the edit's own WS_VISIBLE style, which does not depend on whether the toolbar is
    // shown. A hidden edit is not moved, so callers must show it first and then call this.
    if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr || (m_pWndEdit->GetStyle() & WS_VISIBLE) == 0)
        return;
    // From a scale of 1.1 up the text height is used as it is; below that, or with scaling off,
    // two pixels are added.
    const BOOL bScaled = ZUVIGlobalData.dpiScalingEnabled && ZUVIGlobalData.dpiScale >= 1.1;
    const int nHeight = ZUVIGlobalData.textHeight + (bScaled ? 0 : 2);
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(2);
    // A label below pins the edit near the top. Otherwise it is centred: in a 24-pixel button with
    // an 18-pixel edit it starts 3 pixels down. In a 14-pixel button the offset would be -2, and
    // the maximum holds it at the button's top.
    const int nTop = m_bTextBelow && !m_strText.IsEmpty()
                         ? m_rect.top + nMargin
                         : std::max<int>(m_rect.top, m_rect.top + (m_rect.Height() - nHeight) / 2);
    m_pWndEdit->SetWindowPos(nullptr, m_rect.left + 3, nTop, m_rect.Width() - 6, nHeight,
                             SWP_NOZORDER | SWP_NOACTIVATE);
    m_pWndEdit->SetMargins(nMargin, nMargin);
    // Puts the caret after the last character and scrolls it into view. Any selection is lost, so
    // each move or resize of the button collapses it.
    const int nLength = m_pWndEdit->GetWindowTextLength();
    m_pWndEdit->SetSel(nLength, nLength);
    m_pWndEdit->SendMessage(EM_SCROLLCARET);
}

void CZUVIToolbarEditBoxButton::OnResize(int iSize)
{
    m_iWidth = iSize;
    m_rect.right = m_rect.left + iSize;
    OnMove();
}

void CZUVIToolbarEditBoxButton::ShowEdit(BOOL bShow)
{
    // SW_SHOWNOACTIVATE shows the edit without activating it, so a layout pass does not take the
    // activation from another window. OnShowEdit is called even when there is no window.
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
        m_pWndEdit->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    OnShowEdit(bShow);
}

void CZUVIToolbarEditBoxButton::OnShow(BOOL bShow)
{
    // The order matters: OnMove ignores an edit that is still hidden.
    ShowEdit(bShow);
    if (bShow)
        OnMove();
}

void CZUVIToolbarEditBoxButton::SetStyle(UINT nStyle)
{
    // The base takes the style first, and the edit is then enabled or disabled by the resulting
    // state.
    CZUVIToolbarButton::SetStyle(nStyle);
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
        m_pWndEdit->EnableWindow(!IsDisabledNow());
}

BOOL CZUVIToolbarEditBoxButton::DrawsThemeBorder() const
{
    // True when no visible edit covers the button; OnDraw then leaves the whole painting to the
    // base class.
    return m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr || (m_pWndEdit->GetStyle() & WS_VISIBLE) == 0;
}

void CZUVIToolbarEditBoxButton::OnFontChanged()
{
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr)
        m_pWndEdit->SetFont(&ZUVIGlobalData.regularFont);
}

HBRUSH CZUVIToolbarEditBoxButton::OnCtlColor(CDC* pDC, UINT)
{
    // The theme supplies both colours and the brush. The colours are set on the device context
    // because the edit draws its text with them, while the brush fills the background.
    COLORREF clrText = 0, clrBackground = 0;
    HBRUSH hBrush = CZUVIVisualManager::GetCurrentManager()->GetToolbarEditColors(this, clrText, clrBackground);
    pDC->SetTextColor(clrText);
    pDC->SetBkColor(clrBackground);
    return hBrush;
}

void CZUVIToolbarEditBoxButton::SetHot(BOOL bHot)
{
    // Mouse moves call this over and over; leaving early when nothing changes avoids a repaint for
    // each of them.
    if (m_bIsHotEdit == bHot)
        return;
    m_bIsHotEdit = bHot;
    if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr)
        m_pWndParent->InvalidateRect(GetInvalidateRect());
}

// --- text changes ---------------------------------------------------------------------------------

void CZUVIToolbarEditBoxButton::SetContents(const CString& strContents, BOOL bSync)
{
    // Equal text ends the call, and this is also what stops the mutual updates between buttons of
    // one command from running on without end.
    if (strContents == m_strContents)
        return;
    // Stored before the window is touched, so a nested notification already finds this button up
    // to date.
    m_strContents = strContents;
    if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr)
        return;
    // SetWindowText can lead back into OnControlNotify before it returns. The flags are put back
    // to their earlier values rather than cleared, so that an outer change still in progress keeps
    // its own.
    const BOOL bChanging = m_bChangingText, bPassThrough = m_bPassThrough;
    m_bChangingText = TRUE;
    // Without synchronising, OnControlNotify returns TRUE at once and never reaches the loop over
    // the copies.
    m_bPassThrough = !bSync;
    m_pWndEdit->SetWindowText(strContents);
    m_bChangingText = bChanging;
    m_bPassThrough = bPassThrough;
}

// A typed change reaches the owner once and updates the copies silently; a change the application
// makes without synchronising reaches the owner and leaves the copies alone.
BOOL CZUVIToolbarEditBoxButton::OnControlNotify(UINT nNotifyCode)
{
    if (nNotifyCode != teb::kEditChange)
        return FALSE;
    if (m_bPassThrough)
        return TRUE;
    if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr)
        return FALSE;
    // Say "ab" is typed in A while B shows "a". A stores "ab" and calls B.SetContents, which
    // stores it and sets B's window. B's own notification then calls A.SetContents, which returns
    // because the text is equal, and B returns FALSE because its m_bChangingText is set.
    m_pWndEdit->GetWindowText(m_strContents);
    CObList buttons;
    CZUVIToolBar::FindCommandButtons(m_nID, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVIToolbarEditBoxButton, buttons.GetNext(pos));
        if (pOther != nullptr && pOther != this)
            pOther->SetContents(m_strContents, TRUE);
    }
    // TRUE for a typed change; FALSE while SetContents or OnChangeParent is setting the text.
    return !m_bChangingText;
}

BOOL CZUVIToolbarEditBoxButton::OnClick(CWnd*, BOOL)
{
    // Does nothing with the click itself; it only reports whether a visible edit is there.
    return m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr && (m_pWndEdit->GetStyle() & WS_VISIBLE) != 0;
}

// --- measuring and painting -----------------------------------------------------------------------

SIZE CZUVIToolbarEditBoxButton::CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    // Measuring also shows or hides the edit, so the window follows the layout. A hidden button
    // takes no room at all.
    if (!IsVisible())
    {
        ShowEdit(FALSE);
        return CSize(0, 0);
    }
    m_bHorz = bHorz;
    if (!bHorz)
    {
        // A vertical bar has no place for an edit, so the window is hidden and the button is
        // measured like a plain one.
        ShowEdit(FALSE);
        m_sizeText = CSize(0, 0);
        return CZUVIToolbarButton::CalcSize(pDC, sizeDefault, bHorz);
    }
    // An edit that the layout has hidden must not reappear just because the button is measured
    // again.
    if (!m_bHiddenByLayout)
        ShowEdit(TRUE);
    // The label adds to the height but not to the width: a width of 150, a default height of 22
    // and a label 13 high give 150 by 35.
    m_sizeText = m_bTextBelow && !m_strText.IsEmpty() ? MeasureBelowText(pDC, m_iWidth, sizeDefault.cy) : CSize(0, 0);
    return CSize(m_iWidth, sizeDefault.cy + m_sizeText.cy);
}

CRect CZUVIToolbarEditBoxButton::GetEditBorderRect() const
{
    // The result is in the toolbar's client coordinates, one pixel larger than the edit on each
    // side, so that the border lies around the window and not under it. Without an edit it is
    // empty.
    if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr || m_pWndParent == nullptr)
        return CRect();
    CRect rect;
    m_pWndEdit->GetWindowRect(rect);
    m_pWndParent->ScreenToClient(rect);
    rect.InflateRect(1, 1);
    return rect;
}

CRect CZUVIToolbarEditBoxButton::GetInvalidateRect() const
{
    // Without a label on a horizontal bar the button's own rectangle is enough.
    if (!m_bTextBelow || m_strText.IsEmpty() || !m_bHorz)
        return m_rect;
    // The label under the edit may be wider than the button.
    CRect rect = m_rect;
    rect.left = std::min<int>(rect.left, rect.CenterPoint().x - m_sizeText.cx / 2);
    rect.right = std::max<int>(rect.right, rect.CenterPoint().x + m_sizeText.cx / 2 + 1);
    rect.bottom += m_sizeText.cy;
    return rect;
}

void CZUVIToolbarEditBoxButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                       BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                       BOOL bGrayDisabledButtons)
{
    if (DrawsThemeBorder())
    {
        CZUVIToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
        return;
    }
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const CRect rectBorder = GetEditBorderRect();
    // The edit paints its own inside, so only the frame is drawn here. It looks hot either from
    // the edit's own mouse and focus tracking or from the toolbar's highlight.
    pTheme->OnDrawEditBorder(pDC, rectBorder, IsDisabledNow(), m_bIsHotEdit || bHighlight, this);
    if (!bHorz || m_strText.IsEmpty() || !m_bTextBelow)
        return;
    // Highlight takes precedence over the pressed look when both apply.
    const int nState = bHighlight ? FaceHighlighted : ((m_nStyle & StatePressedLook) != 0 ? FacePressed : FaceNormal);
    CRect rectText(rect.left, rectBorder.bottom + 1, rect.right, rect.bottom);
    DrawButtonText(pDC, GetDisplayText(), rectText, TRUE, DT_WORDBREAK | DT_CENTER,
                   pTheme->GetToolbarButtonTextColor(this, nState), nState);
}

BOOL CZUVIToolbarEditBoxButton::SetupToolTip(CWnd*, int, CZUVIToolTipCtrl* pToolTip, CString& strTipText)
{
    // The tip is attached to the edit's window rather than to a part of the toolbar, because that
    // window receives the mouse there. FALSE means no tool was added.
    if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr || pToolTip == nullptr)
        return FALSE;
    return pToolTip->AddTool(m_pWndEdit, strTipText);
}

BOOL CZUVIToolbarEditBoxButton::FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data)
{
    // The base fills the record first; the assignments below then replace what differs for an
    // edit.
    CZUVIToolbarButton::FillAccessibleData(pParent, data);
    constexpr int kRoleEditableText = 42;
    data.role = kRoleEditableText;
    data.state = 0x100000 | (HasFocus() ? 0x4 : 0);
    data.defaultAction = L"Edit";
    data.value = m_strText;
    return TRUE;
}

CRect ZUVIDrawCustomizeListBox(CDC* pDC, const CRect& rectRow, int nUsedWidth, int nMinWidth)
{
    CRect rectBox = rectRow;
    // The box starts 10 pixels after the used part but keeps at least nMinWidth. In a row from 0
    // to 200 with a minimum of 8, a used width of 60 gives a left edge of 70, while 195 gives 192
    // instead of 205.
    rectBox.left = std::min<int>(rectRow.left + nUsedWidth + 10, rectRow.right - nMinWidth);
    if (ZUVIGlobalData.IsHighContrastMode())
        pDC->FillRect(rectBox, &ZUVIGlobalData.windowBrush);
    else
        pDC->FillSolidRect(rectBox, ZUVIGlobalData.windowColor);
    pDC->Draw3dRect(rectBox, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonShadowColor);
    return rectBox;
}

int CZUVIToolbarEditBoxButton::DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    // The base draws the row and returns the width it used, which places the sample box after it.
    // That width is returned unchanged, without the box.
    const int nWidth = CZUVIToolbarButton::DrawInCustomizeList(pDC, rect, bSelected);
    CRect rectRow = rect;
    rectRow.DeflateRect(2, 2);
    ZUVIDrawCustomizeListBox(pDC, rectRow, nWidth, 8);
    return nWidth;
}

// --- the hosted edit ------------------------------------------------------------------------------

void ZUVIShowToolbarEditContextMenu(CWnd& edit, UINT uiMenuResID, CPoint ptScreen)
{
    // The manager shows the menu when there is one; otherwise the first submenu of the resource is
    // tracked directly. Either way the edit's parent is the menu's owner, not the edit.
    if (g_pContextMenuManager != nullptr)
    {
        g_pContextMenuManager->ShowPopupMenu(uiMenuResID, ptScreen.x, ptScreen.y, edit.GetParent());
        return;
    }
    HMENU hMenu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiMenuResID));
    if (hMenu == nullptr)
        return;
    // TrackPopupMenu returns only after the menu has closed, so the menu can be destroyed right
    // after it. DestroyMenu takes the submenu with it.
    if (HMENU hPopup = ::GetSubMenu(hMenu, 0))
        ::TrackPopupMenu(hPopup, TPM_CENTERALIGN | TPM_LEFTBUTTON, ptScreen.x, ptScreen.y, 0,
                         edit.GetParent()->GetSafeHwnd(), nullptr);
    ::DestroyMenu(hMenu);
}

BOOL CZUVIToolbarEditCtrl::HandleKey(UINT nChar)
{
    // Tab and Escape count as handled even if there is no window to move the focus to, so the edit
    // never sees them as key presses.
    switch (nChar)
    {
    case VK_TAB:
        if (CWnd* pParent = GetParent())
            if (CWnd* pNext = pParent->GetNextDlgTabItem(this))
                pNext->SetFocus();
        return TRUE;
    case VK_ESCAPE:
        if (CWnd* pFrame = GetTopLevelFrame())
            pFrame->SetFocus();
        return TRUE;
    default:
        break;
    }
    BOOL bChanged = FALSE;
    // Shortcuts are tried only while the edit really has the focus, and the helper is told whether
    // the text may be changed. Keys it does not handle go on to the edit.
    return ::GetFocus() == GetSafeHwnd() &&
           ZUVIGlobalUtils.HandleEditShortcutKey(this, nChar, (GetStyle() & ES_READONLY) == 0, bChanged);
}

LRESULT CZUVIToolbarEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
        if (HandleKey(UINT(wParam)))
            return 0;
        break;
    case WM_CHAR:
        if (wParam == VK_TAB || wParam == VK_ESCAPE)
            return 0;  // handled on the key press; the edit would beep
        break;
    case WM_MOUSEMOVE:
        m_buttonEdit.SetHot(TRUE);
        // TrackMouseEvent reports a single leave and then stops, so it is requested once per visit
        // and m_bTracked is cleared on WM_MOUSELEAVE. If the request fails, the next move tries
        // again.
        if (!m_bTracked)
        {
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
            m_bTracked = ::TrackMouseEvent(&track);
        }
        break;
    case WM_MOUSELEAVE:
        m_bTracked = FALSE;
        // An edit with the focus stays hot after the mouse has left; WM_KILLFOCUS clears the state
        // later.
        if (::GetFocus() != GetSafeHwnd())
            m_buttonEdit.SetHot(FALSE);
        break;
    case WM_SETFOCUS:
        m_buttonEdit.SetHot(TRUE);
        break;
    case WM_CONTEXTMENU:
        if (m_buttonEdit.GetContextMenuID() != 0 && GetParent() != nullptr)
        {
            // The casts to short keep the sign of screen coordinates, which are negative on a
            // monitor left of or above the primary one: 0xFF9C becomes -100 instead of 65436.
            ZUVIShowToolbarEditContextMenu(*this, m_buttonEdit.GetContextMenuID(),
                                           CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
            return 0;
        }
        break;
    case WM_KILLFOCUS:
        m_buttonEdit.SetHot(FALSE);
        break;
    default:
        break;
    }
    return CZUVIEdit::WindowProc(message, wParam, lParam);
}

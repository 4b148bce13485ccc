// The ribbon bar's keyboard: Alt and F10, key tips and the focus mark that the arrows, Tab, Enter
// and Space move between the visible elements.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/bar/ZUVIRibbonKeyTip.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

namespace ribbon_bar_keyboard
{
// Turns key messages into two linked modes: typed key tips and a focus mark that moves between
// elements. m_nKeyTipLevel joins them: -1 means no key tips, 0 the top level and 1 the contents of
// a scope. The system key handlers start a timer or move the window focus, and gaining or losing
// that focus shows or removes the tips. Other keys pass through PreTranslateKeyDown, which tries
// the focused element, then navigation, then the typed characters. Navigation collects the visible
// elements, lets a search helper pick a target by position or list order, and moves the mark
// there.
BOOL IsKeyDown(int nKey)
{
    return (::GetKeyState(nKey) & 0x8000) != 0;
}

BOOL IsPopupMenuOpen()
{
    return CZUVIPopupMenu::GetCurrentMenu() != nullptr;
}

BOOL Contains(const std::vector<CZUVIBaseRibbonElement*>& elements, const CZUVIBaseRibbonElement* pElement)
{
    return std::find(elements.begin(), elements.end(), pElement) != elements.end();
}

// An element without room in the current layout keeps an empty rectangle, so Tab must pass over it
// although it still counts as a tab stop.
BOOL IsTabStopShown(const CZUVIBaseRibbonElement* pElement)
{
    return pElement->IsTabStop() && !pElement->GetRect().IsRectEmpty();
}

// The first tab stop whose rectangle meets the probe.
CZUVIBaseRibbonElement* TabStopIn(const CRect& rectProbe, const std::vector<CZUVIBaseRibbonElement*>& elements)
{
    for (CZUVIBaseRibbonElement* pElement : elements)
    {
        CRect rectMeet;
        if (pElement->IsTabStop() && rectMeet.IntersectRect(pElement->GetRect(), rectProbe))
            return pElement;
    }
    return nullptr;
}

// Slides a probe 5 pixels wide sideways from the current element until it meets another tab stop.
// A null result with nScroll set asks the caller to scroll: 1 and -1 mean one step right or left,
// -2 means jump to the first element and 2 to the last.
CZUVIBaseRibbonElement* FindHorizontal(BOOL bRight, const std::vector<CZUVIBaseRibbonElement*>& elements,
                                       const CRect& rectArea, CZUVIBaseRibbonElement* pCurrent, BOOL bLeftScroll,
                                       BOOL bRightScroll, int& nScroll)
{
    // An element with a child window gets no horizontal target, and nScroll stays 0, so no
    // scrolling follows either.
    if (pCurrent->GetChildWnd() != nullptr)
        return nullptr;
    const CRect rectCurrent = pCurrent->GetRect();
    int nTop = rectCurrent.top;
    int nBottom = rectCurrent.bottom;
    // For a scrollable element the probe keeps only the middle third of the height, so neighbours
    // that overlap it just at the top or bottom edge are not hit. A height of 66 leaves a band of
    // 22.
    if (pCurrent->IsScrollable())
    {
        nTop += rectCurrent.Height() / 3;
        nBottom -= rectCurrent.Height() / 3;
    }
    constexpr int kStep = 5;
    // Both starts keep the probe clear of the current rectangle: to the right it begins one pixel
    // past the edge, to the left it covers left - 6 up to, but not including, left - 1.
    int x = bRight ? rectCurrent.right + 1 : rectCurrent.left - 6;
    BOOL bWrapped = FALSE;
    for (;;)
    {
        if (x < rectArea.left || x > rectArea.right)
        {
            // With a scroll button showing, the edge of the area is not the end of the category,
            // so scrolling replaces wrapping. Going right with just the left button shown means
            // the end is reached, which gives -2 and a return to the first element.
            if (bLeftScroll || bRightScroll)
            {
                nScroll = bRight ? (bRightScroll ? 1 : -2) : (bLeftScroll ? -1 : 2);
                return nullptr;
            }
            // Wrapping happens once. Leaving the area a second time, or meeting the current
            // rectangle again after the wrap, means the whole band was searched, and this is what
            // ends the endless loop.
            if (bWrapped)
                return nullptr;
            bWrapped = TRUE;
            x = bRight ? rectArea.left : rectArea.right - kStep;
        }
        const CRect rectProbe(x, nTop, x + kStep, nBottom);
        CRect rectMeet;
        if (bWrapped && rectMeet.IntersectRect(rectProbe, rectCurrent))
            return nullptr;
        if (CZUVIBaseRibbonElement* pFound = TabStopIn(rectProbe, elements); pFound != nullptr && pFound != pCurrent)
            return pFound;
        x += bRight ? kStep : -kStep;
    }
}

// Scans columns of points away from the current element, beginning at its centre and spreading 5
// pixels to both sides per pass. A target nearly in line therefore wins over a closer one further
// aside. With a centre of 120 the columns are 120, then 115 and 125, then 110 and 130.
CZUVIBaseRibbonElement* FindVertical(BOOL bDown, const std::vector<CZUVIBaseRibbonElement*>& elements,
                                     const CRect& rectArea, CZUVIBaseRibbonElement* pCurrent)
{
    const CRect rectCurrent = pCurrent->GetRect();
    constexpr int kStep = 5;
    int xLeft = rectCurrent.CenterPoint().x;
    int xRight = xLeft;
    // The search goes on while either column is still inside the area, so an element near one edge
    // can still reach targets far towards the other.
    while (xLeft >= rectArea.left || xRight <= rectArea.right)
    {
        for (int y = bDown ? rectCurrent.bottom + 1 : rectCurrent.top - 1;
             bDown ? y <= rectArea.bottom : y >= rectArea.top; y += bDown ? kStep : -kStep)
        {
            for (const int x : {xLeft, xRight})
            {
                CZUVIBaseRibbonElement* pFound = CZUVIRibbonBar::ElementAtPoint(x, y, elements);
                // ElementAtPoint returns the first element at the point, tab stop or not. An
                // unsuitable hit does not stop the column; the scan goes on behind it.
                if (pFound != nullptr && pFound != pCurrent && pFound->IsTabStop())
                    return pFound;
            }
        }
        xLeft -= kStep;
        xRight += kStep;
    }
    return nullptr;
}

// Walks the list in its own order, not by position. The current element must be in the list, which
// FindNextElement checks beforehand; otherwise nCurrent would equal nCount and the walk would
// start outside.
CZUVIBaseRibbonElement* FindByTab(BOOL bForward, const std::vector<CZUVIBaseRibbonElement*>& elements,
                                  CZUVIBaseRibbonElement* pCurrent, BOOL bLeftScroll, BOOL bRightScroll, int& nScroll,
                                  BOOL bWrap)
{
    const int nCount = int(elements.size());
    const int nCurrent = int(std::find(elements.begin(), elements.end(), pCurrent) - elements.begin());
    const BOOL bFromTab = pCurrent->IsKindOf(RUNTIME_CLASS(CZUVIRibbonTab));
    int nIndex = nCurrent;
    for (int nStep = 0; nStep < nCount; ++nStep)
    {
        nIndex += bForward ? 1 : -1;
        if (nIndex < 0 || nIndex >= nCount)
        {
            // Scroll requests come before bWrap, so a category with a scroll button showing
            // scrolls or jumps even where wrapping is off.
            if (bLeftScroll || bRightScroll)
            {
                nScroll = bForward ? (bRightScroll ? 1 : -2) : (bLeftScroll ? -1 : 2);
                return nullptr;
            }
            if (!bWrap)
                return nullptr;
            nIndex = bForward ? 0 : nCount - 1;
        }
        if (nIndex == nCurrent)
            return nullptr;
        CZUVIBaseRibbonElement* pElement = elements[size_t(nIndex)];
        // From a tab, Tab skips the other tabs and leaves the tab row at once; Left and Right are
        // the keys that walk from tab to tab.
        if (bFromTab && pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonTab)))
            continue;
        if (IsTabStopShown(pElement))
            return pElement;
    }
    return nullptr;
}
}  // namespace ribbon_bar_keyboard

// Numbers below 10 become a digit and larger ones a letter, since 10 + 55 is 'A' and 35 + 55 is
// 'Z'. With prefix Y, 7 gives Y7 and 12 gives YC. Numbers above 35 would run past the letters.
CString CZUVIRibbonBar::MakeKeyTipKeys(LPCTSTR lpszPrefix, int nNumber)
{
    CString keys;
    if (nNumber < 10)
        keys.Format(L"%s%d", lpszPrefix, nNumber);
    else
        keys.Format(L"%s%c", lpszPrefix, TCHAR(nNumber + 55));
    return keys;
}

void CZUVIRibbonBar::EnableKeyTips(BOOL bEnable, int nDelay)
{
    m_bKeyTipsEnabled = bEnable;
    m_nKeyTipDelay = nDelay;
}

CWnd* CZUVIRibbonBar::KeyTipOwner() const
{
    return m_bInDialog ? GetOwner() : GetParentFrame();
}

// With bChildren the focus may also sit in a child window of the bar. Without it, only the bar's
// own window counts, which leaves keys typed in such a child to that child.
BOOL CZUVIRibbonBar::HasFocusInBar(BOOL bChildren) const
{
    const HWND hFocus = ::GetFocus();
    return hFocus != nullptr && (hFocus == m_hWnd || (bChildren && ::IsChild(m_hWnd, hFocus)));
}

// Starts the delayed key tips on Alt and switches the focus on F10. TRUE reports the key as
// handled; Alt itself is passed on with FALSE even when the timer starts.
BOOL CZUVIRibbonBar::OnSysKeyDown(CFrameWnd* pFrameWnd, WPARAM wParam, LPARAM lParam)
{
    const UINT nKey = UINT(wParam);
    const BOOL bAltOrF10 = nKey == VK_MENU || nKey == VK_F10;
    if (GetSafeHwnd() == nullptr || !IsWindowVisible())
        return FALSE;
    if (!m_bKeyTipsEnabled)
        return nKey == VK_F10;
    if (!bAltOrF10)
    {
        // Another key pressed during the delay means a combination such as Alt with a letter, so
        // the pending key tips are called off before they flash up.
        if (m_bKeyTipTimerPending)
        {
            KillTimer(KeyTipTimer);
            m_bKeyTipTimerPending = FALSE;
        }
        return FALSE;
    }
    using namespace ribbon_bar_keyboard;
    if (IsPopupMenuOpen() || IsFrameTooSmall() || (nKey == VK_F10 && (IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT))))
        return m_bTrackingEditMenu;
    if (nKey == VK_F10)
    {
        if (!HasFocusInBar(FALSE))
            SetFocus();
        else if ((lParam & 0x40000000) == 0 && pFrameWnd != nullptr)
            pFrameWnd->SetFocus();
        return TRUE;
    }
    // Holding Alt repeats this message. The pending flag keeps the repeats from restarting the
    // timer, which would otherwise put off the key tips for as long as the key is held.
    if (m_nKeyTipLevel < 0 && !m_bKeyTipTimerPending)
    {
        m_bKeyTipTimerPending = TRUE;
        SetTimer(KeyTipTimer, UINT(m_nKeyTipDelay), nullptr);
    }
    return FALSE;
}

// A window timer keeps firing until it is killed, so it is stopped here to act just once.
void CZUVIRibbonBar::OnKeyTipTimer()
{
    m_bKeyTipTimerPending = FALSE;
    KillTimer(KeyTipTimer);
    ShowKeyTips(nullptr, FALSE);
}

BOOL CZUVIRibbonBar::OnSysKeyUp(CFrameWnd* pFrameWnd, WPARAM wParam, LPARAM)
{
    const UINT nKey = UINT(wParam);
    const BOOL bAltOrF10 = nKey == VK_MENU || nKey == VK_F10;
    if (GetSafeHwnd() == nullptr || !IsWindowVisible())
        return FALSE;
    if (bAltOrF10 && m_bTrackingEditMenu && ribbon_bar_keyboard::IsPopupMenuOpen())
    {
        CZUVIPopupMenu::GetCurrentMenu()->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (!m_bKeyTipsEnabled)
        return bAltOrF10;
    // Alt released before the delay ran out: the timer is dropped, and a short tap brings up the
    // key tips through the focus change below instead, by way of OnSetFocus.
    if (m_bKeyTipTimerPending)
    {
        KillTimer(KeyTipTimer);
        m_bKeyTipTimerPending = FALSE;
    }
    if (nKey != VK_MENU)
        return FALSE;
    CWnd* pFocusTarget = m_pPopupHost != nullptr ? static_cast<CWnd*>(m_pPopupHost) : this;
    // Alt works as a switch. The first release moves the focus to the bar or its popup host; a
    // release with the focus already there hands it back to the frame, unless a popup menu is
    // open.
    if (::GetFocus() != pFocusTarget->GetSafeHwnd())
        pFocusTarget->SetFocus();
    else if (!ribbon_bar_keyboard::IsPopupMenuOpen() && pFrameWnd != nullptr)
        pFrameWnd->SetFocus();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

void CZUVIRibbonBar::RedrawKeyTipHost()
{
    CWnd* pHost = m_pPopupHost != nullptr ? static_cast<CWnd*>(m_pPopupHost) : this;
    if (pHost->GetSafeHwnd() != nullptr)
        pHost->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The list owns its key tips, so each window is destroyed before its object is deleted. Pointers
// copied from m_keyTips dangle after this call. The typed keys, level and scope are left for the
// caller to reset.
void CZUVIRibbonBar::DestroyKeyTips()
{
    for (CZUVIRibbonKeyTip* pKeyTip : m_keyTips)
    {
        if (pKeyTip->GetSafeHwnd() != nullptr)
            pKeyTip->DestroyWindow();
        delete pKeyTip;
    }
    m_keyTips.clear();
}

// Drops the tips and the typed characters but keeps level, scope and focus mark; LeaveKeyTipMode
// is the call that ends the mode itself.
void CZUVIRibbonBar::RemoveKeyTips()
{
    DestroyKeyTips();
    m_strTypedKeys.Empty();
}

// The application menu or the backstage view opened from the auto-hide popup takes the key tips.
void CZUVIRibbonBar::ShowKeyTipsAfterPopup()
{
    // Cleared first, so one request leads to one attempt even when neither the view nor the menu
    // is found.
    m_bKeyTipsAfterPopup = FALSE;
    if (CZUVIRibbonBackstageView* pView = FindBackstageView())
    {
        ShowKeyTips(pView->GetPanel(), FALSE);
        return;
    }
    auto* pMenu =
        m_pMainButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, m_pMainButton->GetPopupMenu()) : nullptr;
    if (pMenu == nullptr || pMenu->GetSafeHwnd() == nullptr)
        return;
    pMenu->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
    ShowKeyTips(pMenu->GetRibbonMenuBar().GetPanel(), TRUE);
}

void CZUVIRibbonBar::HideKeyTips()
{
    for (CZUVIRibbonKeyTip* pKeyTip : m_keyTips)
        pKeyTip->Hide();
}

void CZUVIRibbonBar::AddScopeKeyTips(CObject* pScope)
{
    std::vector<CZUVIBaseRibbonElement*> elements;
    if (auto* pCategory = DYNAMIC_DOWNCAST(CZUVIRibbonCategory, pScope))
    {
        // A minimized bar, or one in a frame that is too small, has no category body on show, so
        // its elements get no key tips unless the category is hosted in a menu bar of its own.
        if ((!IsMinimized() && !IsFrameTooSmall()) || pCategory->GetParentMenuBar() != nullptr)
        {
            const CZUVIScopedValue collecting(m_bCollectingForKeyboard, TRUE);
            pCategory->GetVisibleElements(elements);
        }
    }
    else if (auto* pPanel = DYNAMIC_DOWNCAST(CZUVIRibbonPanel, pScope))
    {
        pPanel->GetElements(elements);
        if (!pPanel->IsMainPanel())
        {
            // Esc from a panel goes back to its category, unless the panel was opened from the QAT.
            CZUVIRibbonCategory* pCandidate = pPanel->GetParentCategory();
            if (pPanel->GetParentMenuBar() != nullptr)
            {
                CZUVIBaseRibbonElement* pOpener = pPanel->GetParentMenuButton();
                if (pOpener != nullptr && pOpener->IsQATCopy())
                    pCandidate = nullptr;
                else if (pOpener != nullptr && pOpener->GetParentCategory() != nullptr)
                    pCandidate = pOpener->GetParentCategory();
            }
            // A category with an empty rectangle is not on screen and cannot take the key tips
            // back. The parent then stays null, and Esc leads to the top level.
            if (pCandidate != nullptr && !pCandidate->GetRect().IsRectEmpty())
                m_pKeyTipParent = pCandidate;
        }
    }
    else if (auto* pElement = DYNAMIC_DOWNCAST(CZUVIBaseRibbonElement, pScope))
        pElement->GetElements(elements);
    for (CZUVIBaseRibbonElement* pElement : elements)
        pElement->AddKeyTips(m_keyTips);
    m_nKeyTipLevel = 1;
}

void CZUVIRibbonBar::AddTopLevelKeyTips()
{
    // While the application menu is open nothing is added, and the level keeps its previous value.
    if (m_pMainButton != nullptr && m_pMainButton->IsDroppedDown())
        return;
    if (m_pMainButton != nullptr)
        m_keyTips.push_back(new CZUVIRibbonKeyTip(m_pMainButton, FALSE));
    m_nKeyTipLevel = 0;
    for (const auto& pCategory : m_categories)
    {
        if (pCategory->IsVisible() && !pCategory->IsHidden())
            m_keyTips.push_back(new CZUVIRibbonKeyTip(&pCategory->GetTab(), FALSE));
    }
    m_tabRowElements.AddKeyTips(m_keyTips);

    CZUVIBaseRibbonElement* pMark = nullptr;
    // The focus mark starts on the active tab so that the arrows have a place to begin. A
    // minimized bar, or one without an active category, starts on the application button.
    if (m_pActiveCategory != nullptr && !IsMinimized())
        pMark = &m_pActiveCategory->GetTab();
    else
        pMark = m_pMainButton;
    if (pMark != nullptr)
        pMark->SetFocused(TRUE);
}

// Rebuilds the key tips for a scope, where null stands for the top level: application button, tabs
// and tab-row elements. Old tips and typed characters go first, so an early return further down
// leaves no stale tips behind.
void CZUVIRibbonBar::ShowKeyTips(CObject* pScope, BOOL bTakeFocus)
{
    if (!m_bKeyTipsEnabled || IsFrameTooSmall() || GetSafeHwnd() == nullptr)
        return;
    // Taking the focus runs OnSetFocus at once, which may itself show top-level tips. That is why
    // the old tips are destroyed after this step and not before it.
    if (bTakeFocus)
        SetFocus();
    DestroyKeyTips();
    m_strTypedKeys.Empty();
    m_pKeyTipParent = nullptr;
    m_pKeyTipScope = pScope;
    // Without a popup host the focus must be in the owner window or one of its children; otherwise
    // tips would appear over a window the user is not working in.
    if (m_pPopupHost == nullptr)
    {
        CWnd* pOwner = KeyTipOwner();
        const HWND hFocus = ::GetFocus();
        if (pOwner == nullptr || pOwner->GetSafeHwnd() == nullptr || hFocus == nullptr ||
            (hFocus != pOwner->GetSafeHwnd() && !::IsChild(pOwner->GetSafeHwnd(), hFocus)))
            return;
    }
    if (pScope != nullptr)
        AddScopeKeyTips(pScope);
    else
        AddTopLevelKeyTips();
    UpdateKeyTipsVisibility(FALSE);
    RedrawKeyTipHost();
}

// Ends the mode. The focus mark is cleared even when no tips were shown; the rest runs only if
// they were, so a second call does little.
void CZUVIRibbonBar::LeaveKeyTipMode(BOOL bFocusFrame)
{
    const BOOL bWasShown = m_nKeyTipLevel >= 0;
    DestroyKeyTips();
    m_strTypedKeys.Empty();
    if (CZUVIBaseRibbonElement* pFocused = GetFocused())
    {
        pFocused->SetFocused(FALSE);
        pFocused->OnSetFocus(FALSE);
        pFocused->Redraw();
    }
    if (!bWasShown)
        return;
    // The level is reset before the focus moves to the owner. OnKillFocus runs during that
    // SetFocus and, seeing -1, does not tear the tips down a second time.
    m_nKeyTipLevel = -1;
    m_pKeyTipScope = nullptr;
    m_pKeyTipParent = nullptr;
    if (bFocusFrame)
    {
        if (CWnd* pOwner = KeyTipOwner(); pOwner != nullptr && pOwner->GetSafeHwnd() != nullptr)
            pOwner->SetFocus();
    }
    RedrawKeyTipHost();
}

void CZUVIRibbonBar::UpdateKeyTipsVisibility(BOOL bRecreate)
{
    if (m_bInDialog)
        return;
    for (CZUVIRibbonKeyTip* pKeyTip : m_keyTips)
    {
        // Tips that begin with the typed characters stay. After F has been typed, FA and FB remain
        // and H is hidden; with nothing typed, each tip matches.
        if (m_strTypedKeys.IsEmpty() || pKeyTip->GetKeys().Left(m_strTypedKeys.GetLength()) == m_strTypedKeys)
            pKeyTip->Show(bRecreate);
        else
            pKeyTip->Hide();
    }
    // Showing the tips may cover an open tooltip, so it is lifted back to the top without moving,
    // resizing or activating it.
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr && m_pToolTip->IsWindowVisible())
        m_pToolTip->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Turns a virtual key into the upper-case character that key tips are compared with. The codes for
// A to Z already equal their letters and pass unchanged, as does any key while Alt is down.
BOOL CZUVIRibbonBar::TranslateKeyTipKey(UINT& nKey)
{
    if ((nKey >= 'A' && nKey <= 'Z') || ribbon_bar_keyboard::IsKeyDown(VK_MENU))
        return TRUE;
    // Number pad codes collide with letters: VK_NUMPAD5 is 0x65, the character 'e', and
    // upper-casing it would give E. The keyboard layout is asked for the real character, and
    // anything but exactly one character is refused.
    if (nKey >= VK_NUMPAD0 && nKey <= VK_NUMPAD9)
    {
        BYTE keyState[256]{};
        if (!::GetKeyboardState(keyState))
            return FALSE;
        WCHAR typed[4]{};
        const HKL hLayout = ::GetKeyboardLayout(0);
        if (::ToUnicodeEx(nKey, ::MapVirtualKeyExW(nKey, MAPVK_VK_TO_VSC, hLayout), keyState, typed, 3, 0, hLayout) !=
            1)
            return FALSE;
        nKey = UINT(UINT_PTR(::CharUpperW(reinterpret_cast<LPWSTR>(UINT_PTR(typed[0])))));
        return TRUE;
    }
    nKey = UINT(UINT_PTR(::CharUpperW(reinterpret_cast<LPWSTR>(UINT_PTR(nKey)))));
    return TRUE;
}

BOOL CZUVIRibbonBar::ProcessKeyTipChar(UINT nChar)
{
    // Read as characters, these two codes would be '(' and '$', so they are kept away from the
    // comparison.
    if (nChar == VK_DOWN || nChar == VK_HOME)
        return FALSE;
    if (!TranslateKeyTipKey(nChar))
        return FALSE;
    const int nTyped = m_strTypedKeys.GetLength();
    const CString typed = m_strTypedKeys + TCHAR(nChar);
    // A copy: running an element may rebuild the key tips.
    const std::vector<CZUVIRibbonKeyTip*> keyTips = m_keyTips;
    for (CZUVIRibbonKeyTip* pKeyTip : keyTips)
    {
        const CString keys = pKeyTip->GetKeys();
        // A quick test on the next position only. With F typed and A pressed, both FA and HA pass
        // it, and the full comparisons below then reject HA. The first tip in the list that
        // matches wholly or as a beginning decides.
        if (keys.GetLength() <= nTyped || keys[nTyped] != TCHAR(nChar))
            continue;
        if (keys == typed)
        {
            if (!HasFocusInBar(FALSE))
                SetFocus();
            // Running the element may destroy the bar, so the handle is kept in a local and
            // checked before a member is touched again. Returning right afterwards also avoids the
            // rest of the copied list, whose tips may be deleted by then.
            const HWND hBar = m_hWnd;
            BOOL bDone = FALSE;
            {
                CZUVIDisableMenuAnimation noAnimation;
                bDone = pKeyTip->GetElement()->OnKey(pKeyTip->IsMenuKeyTip());
            }
            if (bDone && ::IsWindow(hBar))
                LeaveKeyTipMode(TRUE);
            return TRUE;
        }
        if (keys.Left(typed.GetLength()) == typed)
        {
            m_strTypedKeys = typed;
            UpdateKeyTipsVisibility(FALSE);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CZUVIRibbonBar::ProcessKeyTipKey(UINT nChar)
{
    if (IsFrameTooSmall())
        return FALSE;
    if ((nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9) || nChar == VK_SPACE || nChar == VK_INSERT)
    {
        if (m_nKeyTipLevel >= 0)
            LeaveKeyTipMode(FALSE);
        return FALSE;
    }
    // A key that yields no character, such as an arrow or a function key, is refused without
    // ending the key tip mode.
    if (::MapVirtualKeyExW(nChar, MAPVK_VK_TO_CHAR, ::GetKeyboardLayout(0)) == 0)
        return FALSE;
    // The tips must exist before the character can be matched, so the top level is built first. If
    // nothing matches, the mode ends and the key goes on to the caller.
    if (m_nKeyTipLevel < 0)
        ShowKeyTips(nullptr, FALSE);
    if (ProcessKeyTipChar(nChar))
        return TRUE;
    LeaveKeyTipMode(FALSE);
    return FALSE;
}

BOOL CZUVIRibbonBar::PreTranslateKeyDown(UINT nKey)
{
    const BOOL bFocused = HasFocusInBar(FALSE);
    if (bFocused)
    {
        if (CZUVIBaseRibbonElement* pFocused = GetFocused(); pFocused != nullptr && pFocused->OnKeyDown(nKey))
            return TRUE;
    }
    switch (nKey)
    {
    case VK_ESCAPE:
        // Esc goes up one level at a time: from a scope to its parent, or to the top level when
        // the parent is null, and from the top level out of the mode.
        if (m_nKeyTipLevel == 1)
            ShowKeyTips(m_pKeyTipParent, TRUE);
        else if (!ribbon_bar_keyboard::IsPopupMenuOpen())
            LeaveKeyTipMode(TRUE);
        return FALSE;
    case VK_SPACE:
        // With key tips showing, Space ends the mode and gives the focus away, so the focus test
        // below then normally stops it. Without them it activates the marked element.
        if (m_nKeyTipLevel >= 0 && !ribbon_bar_keyboard::IsPopupMenuOpen() && bFocused)
            LeaveKeyTipMode(TRUE);
        [[fallthrough]];
    case VK_TAB:
    case VK_RETURN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Tab may also come from a child window of the bar. The other keys need the focus on the
        // bar itself, so an edit field keeps its arrows, Enter and Space.
        if (!HasFocusInBar(nKey == VK_TAB))
            return FALSE;
        return OnKeyboardNavigation(nKey) || ProcessKeyTipChar(nKey);
    default:
        return ProcessKeyTipChar(nKey);
    }
}

// Either side may be null, to only clear or only set the mark. The old mark goes first because
// GetFocused returns the first marked element it finds.
void CZUVIRibbonBar::MoveFocusMark(CZUVIBaseRibbonElement* pFrom, CZUVIBaseRibbonElement* pTo)
{
    if (pFrom != nullptr)
    {
        pFrom->SetHighlighted(FALSE);
        pFrom->SetFocused(FALSE);
        pFrom->OnSetFocus(FALSE);
        pFrom->Redraw();
    }
    if (pTo != nullptr)
    {
        pTo->SetFocused(TRUE);
        pTo->OnSetFocus(TRUE);
        pTo->Redraw();
    }
}

BOOL CZUVIRibbonBar::OnKeyboardNavigation(UINT nKey)
{
    if (nKey == VK_ESCAPE)
        return FALSE;
    if (CZUVIBaseRibbonElement* pDropped = GetDroppedDown())
    {
        // An open popup keeps the keys for itself. The exception is Tab on an element with an edit
        // part, which closes the popup and moves on.
        if (nKey != VK_TAB || !pDropped->HasEditPart())
            return FALSE;
        pDropped->ClosePopupMenu();
    }
    CZUVIBaseRibbonElement* pFocused = GetFocused();
    if (pFocused == nullptr)
        return FALSE;
    // Navigation ends the key tips but, unlike LeaveKeyTipMode, keeps the focus mark, which is the
    // starting point of the move.
    DestroyKeyTips();
    m_strTypedKeys.Empty();
    m_nKeyTipLevel = -1;
    m_pKeyTipScope = nullptr;
    m_pKeyTipParent = nullptr;

    if (pFocused == m_pMainButton)
    {
        if (nKey == VK_RETURN || nKey == VK_SPACE || nKey == VK_DOWN)
            pFocused->OnKey(FALSE);
        else if (nKey == VK_RIGHT && m_pActiveCategory != nullptr)
            MoveFocusMark(pFocused, &m_pActiveCategory->GetTab());
        return TRUE;
    }
    if (nKey == VK_RETURN || nKey == VK_SPACE)
    {
        pFocused->OnKey(FALSE);
        return TRUE;
    }
    const BOOL bOnTab = pFocused->IsKindOf(RUNTIME_CLASS(CZUVIRibbonTab));
    if (nKey == VK_DOWN && bOnTab && m_pActiveCategory != nullptr && !IsMinimized())
    {
        CZUVIBaseRibbonElement* pFirst = m_pActiveCategory->ScrollToFirstElement();
        if (pFirst != nullptr)
        {
            MoveFocusMark(pFocused, pFirst);
            NotifyAccFocus(pFirst);
        }
        return TRUE;
    }

    std::vector<CZUVIBaseRibbonElement*> elements;
    {
        const CZUVIScopedValue collecting(m_bCollectingForKeyboard, TRUE);
        GetVisibleElements(elements);
    }
    CRect rectArea;
    GetClientRect(rectArea);
    // A scroll button has a rectangle only while it is laid out, so an empty one means there is
    // nothing to scroll to on that side.
    const BOOL bLeftScroll =
        m_pActiveCategory != nullptr && !m_pActiveCategory->GetScrollLeft().GetRect().IsRectEmpty();
    const BOOL bRightScroll =
        m_pActiveCategory != nullptr && !m_pActiveCategory->GetScrollRight().GetRect().IsRectEmpty();
    int nScroll = 0;
    CZUVIBaseRibbonElement* pTarget =
        FindNextElement(nKey, elements, rectArea, pFocused, bLeftScroll, bRightScroll, nScroll, !m_bInDialog);
    if (nScroll != 0 && m_pActiveCategory != nullptr)
    {
        if (nScroll == 1 || nScroll == -1)
        {
            m_pActiveCategory->ScrollHorz(nScroll == -1);
            // After a single scroll step the mark stays where it is; the next key press searches
            // again among the shifted elements.
            pTarget = pFocused;
        }
        else
            pTarget =
                nScroll == 2 ? m_pActiveCategory->ScrollToLastElement() : m_pActiveCategory->ScrollToFirstElement();
    }
    if (pTarget != nullptr)
    {
        const int nChild = NotifyAccFocus(pTarget);
        if (nChild > 0)
            m_nLastAccessibleChild = nChild;
    }
    if (pTarget == pFocused)
        return TRUE;
    // No target was found. In a dialog the key is reported as unused so that it can go on;
    // elsewhere it is swallowed.
    if (pTarget == nullptr)
        return !m_bInDialog;

    // Up out of a panel goes to the tab row rather than into another panel.
    const CZUVIRibbonPanel* pFromPanel = pFocused->GetParentPanel();
    if (nKey == VK_UP && pFromPanel != nullptr && m_pActiveCategory != nullptr &&
        !pTarget->IsKindOf(RUNTIME_CLASS(CZUVIRibbonTab)) && pTarget->GetParentPanel() != pFromPanel)
        pTarget = &m_pActiveCategory->GetTab();

    if (pTarget->IsKindOf(RUNTIME_CLASS(CZUVIRibbonTab)) && !IsMinimized())
    {
        MoveFocusMark(pFocused, nullptr);
        CZUVIRibbonCategory* pTargetCategory = pTarget->GetParentCategory();
        // Left and Right between tabs also switch the category. On other ways into the tab row the
        // active tab gets the mark, whichever tab the search had hit.
        if (bOnTab && (nKey == VK_LEFT || nKey == VK_RIGHT) && pTargetCategory != nullptr)
        {
            SetActiveCategory(pTargetCategory, FALSE);
            MoveFocusMark(nullptr, pTarget);
        }
        else if (m_pActiveCategory != nullptr)
            MoveFocusMark(nullptr, &m_pActiveCategory->GetTab());
        else
            pTarget->Redraw();
        return TRUE;
    }
    MoveFocusMark(pFocused, pTarget);
    return TRUE;
}

CZUVIBaseRibbonElement* CZUVIRibbonBar::ElementAtPoint(int x, int y,
                                                       const std::vector<CZUVIBaseRibbonElement*>& elements)
{
    for (CZUVIBaseRibbonElement* pElement : elements)
    {
        if (pElement->GetRect().PtInRect(CPoint(x, y)))
            return pElement;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonBar::FindNextElement(UINT nKey, const std::vector<CZUVIBaseRibbonElement*>& elements,
                                                        CRect rectArea, CZUVIBaseRibbonElement* pCurrent,
                                                        BOOL bLeftScroll, BOOL bRightScroll, int& nScroll, BOOL bWrap)
{
    using namespace ribbon_bar_keyboard;
    nScroll = 0;
    // The search helpers rely on the current element being in the list, so a stale or hidden one
    // ends the search here.
    if (pCurrent == nullptr || !Contains(elements, pCurrent))
        return nullptr;
    switch (nKey)
    {
    case VK_LEFT:
    case VK_RIGHT:
        return FindHorizontal(nKey == VK_RIGHT, elements, rectArea, pCurrent, bLeftScroll, bRightScroll, nScroll);
    case VK_UP:
    case VK_DOWN:
        return FindVertical(nKey == VK_DOWN, elements, rectArea, pCurrent);
    case VK_TAB:
        return FindByTab(!IsKeyDown(VK_SHIFT), elements, pCurrent, bLeftScroll, bRightScroll, nScroll, bWrap);
    default:
        return nullptr;
    }
}

CZUVIBaseRibbonElement* CZUVIRibbonBar::GetFocused()
{
    if (m_pMainButton != nullptr && m_pMainButton->IsFocused())
        return m_pMainButton;
    if (CZUVIBaseRibbonElement* pFocused = m_tabRowElements.GetFocused())
        return pFocused;
    if (m_pActiveCategory != nullptr)
    {
        if (m_pActiveCategory->GetTab().IsFocused())
            return &m_pActiveCategory->GetTab();
        if (!IsMinimized())
        {
            if (CZUVIBaseRibbonElement* pFocused = m_pActiveCategory->GetFocused())
                return pFocused;
        }
    }
    // On a minimized bar the mark can move to a tab without activating its category, so the
    // remaining tabs are searched as well.
    for (const auto& pCategory : m_categories)
    {
        if (pCategory->GetTab().IsFocused())
            return &pCategory->GetTab();
    }
    return nullptr;
}

UINT CZUVIRibbonBar::GetFocusedHelpId()
{
    const CZUVIBaseRibbonElement* pFocused = GetFocused();
    const UINT nID = pFocused != nullptr ? pFocused->GetID() : 0;
    return nID != UINT(-1) ? nID : 0;
}

CZUVIBaseRibbonElement* CZUVIRibbonBar::GetDroppedDown()
{
    if (m_pMainButton != nullptr && m_pMainButton->IsDroppedDown())
        return m_pMainButton;
    if (CZUVIBaseRibbonElement* pDropped = m_tabRowElements.GetDroppedDown())
        return pDropped;
    if (m_pActiveCategory == nullptr)
        return nullptr;
    // The body of a minimized bar is not laid out in the bar, so the active tab is asked for the
    // open popup instead of the category.
    if (IsMinimized())
        return m_pActiveCategory->GetTab().GetDroppedDown();
    return m_pActiveCategory->GetDroppedDown();
}

void CZUVIRibbonBar::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIControlBar::OnSetFocus(pOldWnd);
    // The suppress flag works for one focus change: it skips the key tips this time and is cleared
    // whether or not it was needed.
    if (m_nKeyTipLevel == -1 && !m_bSuppressFocusKeyTips)
        ShowKeyTips(nullptr, FALSE);
    m_bSuppressFocusKeyTips = FALSE;
}

void CZUVIRibbonBar::OnKillFocus(CWnd* pNewWnd)
{
    CZUVIControlBar::OnKillFocus(pNewWnd);
    if (m_nKeyTipLevel >= 0)
    {
        DestroyKeyTips();
        m_nKeyTipLevel = -1;
        m_pKeyTipScope = nullptr;
        m_pKeyTipParent = nullptr;
        m_strTypedKeys.Empty();
        RedrawKeyTipHost();
    }
    // Focus moving into a child window of the bar keeps the mark. So does an element whose popup
    // is open, because the popup may be what took the focus.
    if (pNewWnd != nullptr && ::IsChild(m_hWnd, pNewWnd->GetSafeHwnd()))
        return;
    CZUVIBaseRibbonElement* pFocused = GetFocused();
    if (pFocused != nullptr && !pFocused->IsDroppedDown())
    {
        pFocused->SetFocused(FALSE);
        pFocused->OnSetFocus(FALSE);
        pFocused->Redraw();
    }
}

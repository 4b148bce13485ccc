/*
 * Runs the switcher from opening to activation. Initialisation gathers the panes and MDI children,
 * settles the first selection, captures the mouse and starts a timer that polls Ctrl and Alt. From
 * then on mouse messages are handled before dispatch, the timer watches for a modifier change, and
 * both end in ActivateItem or ClosePopup. SelectItem updates the caption and description but does
 * not repaint the lists, which is left to the code that moves the selection. The two vectors own
 * the listed objects, so m_pSelected is a borrowed pointer that stays valid until the destructor.
 */
#include "uilib/frames/mdi/ZUVIWindowsNavigator.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

IMPLEMENT_DYNCREATE(CZUVIWindowsNavigator, CZUVIPopupDlg)

namespace windows_navigator
{
constexpr UINT_PTR kModifierTimer = 1;
constexpr UINT kModifierTimerMilliseconds = 10;
constexpr int kItemMargin = 5;
constexpr int kArrowUpGlyph = CZUVIMenuGlyphSet::ArrowUpLarge;
constexpr int kArrowDownGlyph = CZUVIMenuGlyphSet::ArrowDownLarge;

// Compares the average channel with 128: mid-grey (128, 128, 128) sums to exactly 384 and does not
// count as light.
BOOL IsLightColor(COLORREF color)
{
    return GetRValue(color) + GetGValue(color) + GetBValue(color) > 3 * 128;
}
}  // namespace windows_navigator

// Passing TRUE for bOwnIcon hands the icon over to this object. m_rect starts empty, so the item
// counts as not shown until a layout places it.
CZUVIWindowsNavigatorObject::CZUVIWindowsNavigatorObject(int nType, const CString& strName, HICON hIcon, BOOL bOwnIcon,
                                                         HWND hWnd, const CString& strDescription)
    : m_nType(nType), m_strName(strName), m_hIcon(hIcon), m_bOwnIcon(bOwnIcon), m_hWnd(hWnd),
      m_strDescription(strDescription)
{
}

CZUVIWindowsNavigatorObject::~CZUVIWindowsNavigatorObject()
{
    // A borrowed icon still belongs to its window or class and must survive the navigator.
    if (m_bOwnIcon && m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
}

BEGIN_MESSAGE_MAP(CZUVIWindowsNavigator, CZUVIPopupDlg)
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIWindowsNavigator::CZUVIWindowsNavigator() = default;

CZUVIWindowsNavigator::~CZUVIWindowsNavigator()
{
    for (auto* pObject : m_lstTools)
        delete pObject;
    for (auto* pObject : m_lstFiles)
        delete pObject;
}

void CZUVIWindowsNavigator::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPopupDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_NAVIGATOR_DESCRIPTION, m_wndDescription);
    DDX_Control(pDX, IDC_ZUVI_NAVIGATOR_FILES_AREA, m_wndFileArea);
    DDX_Control(pDX, IDC_ZUVI_NAVIGATOR_TOOLS_AREA, m_wndToolArea);
}

BOOL CZUVIWindowsNavigator::OnInitDialog()
{
    CZUVIPopupDlg::OnInitDialog();
    m_wndDescription.SetFont(&ZUVIGlobalData.regularFont);
    m_wndDescription.SetWindowText(L"");
    m_wndDescription.ModifyStyle(SS_ELLIPSISMASK, SS_PATHELLIPSIS);
    for (UINT nLabel : {IDC_ZUVI_NAVIGATOR_TOOLS_LABEL, IDC_ZUVI_NAVIGATOR_FILES_LABEL})
    {
        if (CWnd* pLabel = GetDlgItem(int(nLabel)))
            pLabel->SetFont(&ZUVIGlobalData.boldFont);
    }
    // The two placeholder controls supply the list bounds. They are kept in client coordinates,
    // the same space as the item rectangles and the hit tests.
    m_wndToolArea.GetWindowRect(m_rectToolArea);
    ScreenToClient(m_rectToolArea);
    m_wndFileArea.GetWindowRect(m_rectFileArea);
    ScreenToClient(m_rectFileArea);

    // The frame whose panes are listed comes as the dialog's data, with the direction it opened in.
    m_pFrameImpl = static_cast<CZUVIFrameImpl*>(GetDialogData());
    m_bBackward = m_pFrameImpl != nullptr && m_pFrameImpl->IsNavigatingBackward();
    HWND hwndActiveChild = nullptr;
    // The MDI frame is reached as the owner of the popup that hosts this dialog. If any link is
    // absent, hwndActiveChild stays null.
    if (auto* pOwner = DYNAMIC_DOWNCAST(CMDIFrameWnd, GetParent() != nullptr ? GetParent()->GetOwner() : nullptr))
    {
        if (CMDIChildWnd* pActive = pOwner->MDIGetActive())
            hwndActiveChild = pActive->GetSafeHwnd();
    }
    // This baseline must be read before the timer starts, since OnTimer compares against it. Shift
    // is left out because it only reverses the direction of movement.
    m_nInitialModifiers = GetModifiers(FALSE);
    CollectToolWindows();
    CollectFiles();
    // With nothing to list, the popup closes before any capture or timer is set up.
    if (IsEmpty())
    {
        ClosePopup();
        return TRUE;
    }
    ChooseInitialSelection(hwndActiveChild);
    FitColumns();
    if (m_pSelected != nullptr)
        SelectItem(m_pSelected);
    // Capture brings clicks outside the popup here as well, which is how PreTranslateMessage can
    // close on them.
    SetCapture();
    SetTimer(windows_navigator::kModifierTimer, windows_navigator::kModifierTimerMilliseconds, nullptr);
    return TRUE;
}

// Repeats the cleanup of ClosePopup for a window destroyed by another route. Capture is released
// only if this window still holds it, so another window's capture is not broken.
void CZUVIWindowsNavigator::OnDestroy()
{
    KillTimer(windows_navigator::kModifierTimer);
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    CZUVIPopupDlg::OnDestroy();
}

void CZUVIWindowsNavigator::ClosePopup()
{
    KillTimer(windows_navigator::kModifierTimer);
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    ClosePopupWindow();
}

// A null pObject clears the selection and leaves the caption and description as they were.
void CZUVIWindowsNavigator::SelectItem(CZUVIWindowsNavigatorObject* pObject)
{
    m_pSelected = pObject;
    if (pObject == nullptr)
        return;
    // A file path is shortened in the middle so that the file name stays readable; a pane's
    // description is cut at its end.
    const DWORD dwEllipsis = pObject->IsToolWindow() ? SS_ENDELLIPSIS : SS_PATHELLIPSIS;
    if ((m_wndDescription.GetStyle() & SS_ELLIPSISMASK) != dwEllipsis)
        m_wndDescription.ModifyStyle(SS_ELLIPSISMASK, dwEllipsis);
    CString strDescription;
    m_wndDescription.GetWindowText(strDescription);
    if (strDescription != pObject->m_strDescription)
        m_wndDescription.SetWindowText(pObject->m_strDescription);
    if (CWnd* pPopup = GetParent())
    {
        pPopup->SetWindowText(pObject->m_strName);
        // WM_SETICON does not take ownership of the handle, so the item still destroys it when
        // m_bOwnIcon is set.
        pPopup->SendMessage(WM_SETICON, ICON_SMALL, LPARAM(pObject->m_hIcon));
        // Only the frame needs repainting for the new caption, so the dialog inside is left out.
        pPopup->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
    }
}

void CZUVIWindowsNavigator::ActivateItem(CZUVIWindowsNavigatorObject* pObject)
{
    // Showing and focusing windows below sends messages that can lead back here; the flag lets the
    // first activation alone go through.
    if (m_bActivated)
        return;
    m_bActivated = TRUE;
    KillTimer(windows_navigator::kModifierTimer);
    // A window that went while the navigator was open is not activated.
    if (pObject != nullptr && ::IsWindow(pObject->m_hWnd))
    {
        if (pObject->IsToolWindow())
        {
            // FromHandlePermanent returns only existing MFC objects. A temporary wrapper would be
            // a plain CWnd and fail the downcast.
            if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, CWnd::FromHandlePermanent(pObject->m_hWnd)))
            {
                pPane->ShowBar(TRUE, FALSE, TRUE);
                pPane->SetFocus();
            }
        }
        else if (auto* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(pObject->m_hWnd)))
        {
            // The child may belong to another MDI frame than the one that opened the navigator, so
            // its own frame is restored and activated first.
            if (CMDIFrameWnd* pFrame = pChild->GetMDIFrame())
            {
                if (pFrame->IsIconic())
                    pFrame->ShowWindow(SW_RESTORE);
                pFrame->SetActiveWindow();
                if (pChild->IsIconic())
                    pChild->ShowWindow(SW_RESTORE);
                ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIACTIVATE, WPARAM(pChild->GetSafeHwnd()), 0);
                // Activating a child that is already active need not move the focus out of a pane,
                // so it is set explicitly.
                if (m_bPaneHadFocus && pFrame->MDIGetActive() == pChild)
                    pChild->SetFocus();
            }
        }
    }
    ClosePopup();
}

// Any change of Ctrl or Alt counts, not just a release: if the navigator opened with Ctrl held,
// pressing Alt as well also activates the selection.
void CZUVIWindowsNavigator::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != windows_navigator::kModifierTimer)
    {
        CZUVIPopupDlg::OnTimer(nIDEvent);
        return;
    }
    // Releasing Ctrl (or Alt) after Ctrl+Tab switches to the chosen window.
    if ((GetModifiers(FALSE) & (FCONTROL | FALT)) != (m_nInitialModifiers & (FCONTROL | FALT)))
        ActivateItem(m_pSelected);
}

BOOL CZUVIWindowsNavigator::PreTranslateMessage(MSG* pMsg)
{
    // Queued key messages are swallowed here. OnKeyDown still runs for keys sent straight to the
    // window, because sent messages do not pass through PreTranslateMessage.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return TRUE;
    if (pMsg->message < WM_MOUSEFIRST || pMsg->message > WM_MOUSELAST)
        return CZUVIPopupDlg::PreTranslateMessage(pMsg);

    // The casts to short keep the sign of points left of or above the window, which capture makes
    // possible: 0xFFF6 becomes -10, not 65526.
    CPoint point(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
    ::MapWindowPoints(pMsg->hwnd, GetSafeHwnd(), &point, 1);
    CZUVIWindowsNavigatorObject* pItem = ItemFromPoint(point);
    switch (pMsg->message)
    {
    // Windows sends no WM_SETCURSOR while the mouse is captured, so the cursor is set on each
    // move.
    case WM_MOUSEMOVE:
        ::SetCursor(pItem != nullptr ? ZUVIGlobalData.LoadHandCursor() : ::LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    case WM_LBUTTONDOWN:
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        // The test uses the whole popup, caption included, so a click on the caption does not
        // close it.
        CRect rectPopup;
        (GetParent() != nullptr ? GetParent() : this)->GetWindowRect(rectPopup);
        if (!rectPopup.PtInRect(ptScreen))
            ClosePopup();
        else if (pItem != nullptr && pItem->m_nArrow != 0)
            ScrollList(pItem);
        else if (pItem != nullptr)
            MoveSelection(pItem);
        return TRUE;
    }
    case WM_LBUTTONUP:
        // The press has already selected the item, so releasing over a different one activates
        // nothing. The arrow test is needed because scrolling can leave the selected item standing
        // as an arrow.
        if (pItem != nullptr && pItem == m_pSelected && pItem->m_nArrow == 0)
            ActivateItem(pItem);
        return TRUE;
    default:
        return TRUE;
    }
}

void CZUVIWindowsNavigator::OnDrawContent(CDC* pDC)
{
    CZUVIPopupDlg::OnDrawContent(pDC);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const COLORREF clrText = pTheme->GetPopupWindowTextColor(DYNAMIC_DOWNCAST(CZUVIPopupWindow, GetParent()));
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.regularFont, clrText, TRUE);
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(windows_navigator::kItemMargin);
    const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    for (const ObjectList* pList : {&m_lstTools, &m_lstFiles})
    {
        for (CZUVIWindowsNavigatorObject* pObject : *pList)
        {
            // Items scrolled out of view have an empty rectangle.
            if (!pObject->IsShown())
                continue;
            const CRect rect = pObject->m_rect;
            // An arrow replaces the item's icon and name, and is drawn without a highlight even if
            // that item is selected.
            if (pObject->m_nArrow != 0)
            {
                // Light text implies a dark background, which calls for the white glyphs.
                const int nVariant =
                    windows_navigator::IsLightColor(clrText) ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain;
                CZUVIMenuGlyphSet::Draw(
                    pDC, pObject->m_nArrow < 0 ? windows_navigator::kArrowUpGlyph : windows_navigator::kArrowDownGlyph,
                    rect, nVariant);
                continue;
            }
            COLORREF clrItem = clrText;
            if (pObject == m_pSelected)
            {
                // The theme's menu drawing expects a button, so a temporary one is passed to get
                // the look of a highlighted menu item.
                CZUVIToolbarMenuButton button;
                pTheme->OnHighlightMenuItem(pDC, &button, rect, clrItem);
                clrItem = pTheme->GetMenuItemTextColor(&button, TRUE, FALSE);
            }
            if (pObject->m_hIcon != nullptr)
                ::DrawIconEx(pDC->GetSafeHdc(), rect.left + nMargin, rect.top + (rect.Height() - sizeIcon.cy) / 2,
                             pObject->m_hIcon, sizeIcon.cx, sizeIcon.cy, 0, nullptr, DI_NORMAL);
            CRect rectText = rect;
            // The icon's space is reserved even without an icon, so names line up: a margin of 5
            // and a 16-pixel icon start the text 26 pixels in.
            rectText.left += 2 * nMargin + sizeIcon.cx;
            rectText.right -= nMargin;
            CZUVITextColorSelector color(*pDC, clrItem);
            // DT_NOPREFIX shows an ampersand in a name as it is instead of underlining the next
            // letter.
            pDC->DrawText(pObject->m_strName, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        }
    }
}

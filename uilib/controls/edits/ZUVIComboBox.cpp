/*
 * Keeps a system combo box and the library's additions in step. Creation and subclassing both lead
 * to AttachChildren, which takes over the box's edit and list once the style and settings call for
 * it; settings that change this later repeat the step, and a child already attached is not taken
 * twice. WindowProc moves the item records along with the system's list. Focus, mouse and
 * notification handlers record the drop and hot state and then repaint; RepaintAll paints before
 * it returns, so the state has to be set first.
 */
#include "uilib/controls/edits/ZUVIComboBox.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

namespace combo_box
{
// Posted to itself: repaint the parent under the control (and the control itself with wParam 1).
constexpr UINT kRepaintParentArea = WM_USER + 1001;
constexpr UINT kRepaintAllFlags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME;
}  // namespace combo_box

IMPLEMENT_DYNCREATE(CZUVIComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CZUVIComboBox, CComboBox)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIComboBox::OnPrintClient)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_CANCELMODE()
ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &CZUVIComboBox::OnDropDown)
ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, &CZUVIComboBox::OnCloseUp)
ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CZUVIComboBox::OnSelChange)
ON_CONTROL_REFLECT_EX(CBN_EDITUPDATE, &CZUVIComboBox::OnEditUpdate)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIComboBox::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIComboBox::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIComboBox::OnChangeVisualManager)
ON_MESSAGE(combo_box::kRepaintParentArea, &CZUVIComboBox::OnRepaintParentArea)
END_MESSAGE_MAP()

int CZUVIComboBoxCompletion::CompleteText(const CString& strTyped, CString& strCompleted)
{
    // More than a lookup: a match also becomes the box's selection. The item index comes back,
    // negative when nothing matches.
    return m_comboBox.FindAndSelect(strTyped, strCompleted);
}

CZUVIComboBox::CZUVIComboBox()
    : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme), m_nTextMargin(ZUVIGlobalUtils.ScaleForDpi(2))
{
}

CZUVIComboBox::~CZUVIComboBox() = default;

// --- the embedded edit and list --------------------------------------------------------------------

void CZUVIComboBox::SubclassEditCtrl()
{
    // The low two style bits hold the type: 1 simple, 2 drop-down, 3 drop-down list. Type 3 gets
    // past this test but has no Edit child, so the loop below ends without a match.
    if (GetSafeHwnd() == nullptr || m_wndEdit.GetSafeHwnd() != nullptr || (GetStyle() & 3) == 0)
        return;
    // A plain box keeps the system's edit. The setters for theme, glass, prompt and error message
    // store their value and call this again, so the edit is taken over when first needed.
    if (!m_bVisualManagerStyle && !m_bOnGlass && m_strPrompt.IsEmpty() && m_strErrorMessage.IsEmpty())
        return;
    for (HWND hChild = ::GetWindow(GetSafeHwnd(), GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        wchar_t szClass[256] = {};
        // A child that already belongs to an MFC object, such as the completion window, must not
        // be subclassed a second time.
        if (CWnd::FromHandlePermanent(hChild) != nullptr || ::GetClassNameW(hChild, szClass, 255) == 0 ||
            _wcsicmp(szClass, L"Edit") != 0)
            continue;
        m_wndEdit.SubclassWindow(hChild);
        // The new edit missed whatever was set before it was attached, so glass, theme mode and
        // completion are handed over now.
        m_wndEdit.SetOnGlass(m_bOnGlass);
        m_wndEdit.SendMessage(RUVO_ONSETCONTROLVMMODE, m_bVisualManagerStyle);
        HandCompletionToEdit();
        return;
    }
}

// The edit asks a window for completions; a hidden child of the box answers with FindAndSelect.
void CZUVIComboBox::HandCompletionToEdit()
{
    // Called when the edit is attached and when completion is enabled, so the two can come in
    // either order.
    if (!m_bAutoComplete || (GetStyle() & 3) != CBS_DROPDOWN || m_wndEdit.GetSafeHwnd() == nullptr)
        return;
    if (m_completion.GetSafeHwnd() == nullptr &&
        !m_completion.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 0, 0), this, 0))
        return;
    m_wndEdit.SetCompletionSource(&m_completion);
}

void CZUVIComboBox::SubclassListBox()
{
    // Placed before the early returns, so the item height is refreshed even when the list stays
    // the system's.
    RecalcItemHeight();
    if (GetSafeHwnd() == nullptr || !HasThemedScrollBars() || m_wndList.GetSafeHwnd() != nullptr)
        return;
    // The list of a drop-down box is no child of the box but a window of the desktop, so walking
    // the children as for the edit would miss it.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!ZUVIGlobalData.GetComboBoxInfo(GetSafeHwnd(), &info) || info.hwndList == nullptr)
        return;
    // Comes before subclassing, so that the list already knows its box when its first messages
    // arrive.
    m_wndList.SetComboBox(this);
    m_wndList.SubclassWindow(info.hwndList);
    ApplyItemHeight();
    // Posted rather than sent, so the repaint runs after the current creation or mode change has
    // finished.
    if ((GetStyle() & 3) == CBS_SIMPLE)
        PostMessage(combo_box::kRepaintParentArea, 0);
}

void CZUVIComboBox::HandPromptToEdit()
{
    if (!m_strPrompt.IsEmpty() && m_wndEdit.GetSafeHwnd() != nullptr)
        m_wndEdit.SetPrompt(m_strPrompt, m_clrPrompt, FALSE);
}

void CZUVIComboBox::AttachChildren()
{
    // The edit comes first: the prompt can only be handed to an edit that is attached.
    SubclassEditCtrl();
    HandPromptToEdit();
    SubclassListBox();
    if (IsMirrored())
        PostMessage(combo_box::kRepaintParentArea, 1);
}

int CZUVIComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    // PreSubclassWindow has run before WM_CREATE, when the system had not yet made the edit and
    // the list, so the children are attached again here.
    AttachChildren();
    return 0;
}

void CZUVIComboBox::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    // This is the only attachment for an existing window, such as one from a dialog template,
    // which gets no WM_CREATE any more.
    AttachChildren();
}

// --- settings --------------------------------------------------------------------------------------

void CZUVIComboBox::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt)
{
    // Stored before SubclassEditCtrl, which tests this string to decide whether a plain box needs
    // the library's edit.
    m_strPrompt = lpszPrompt != nullptr ? lpszPrompt : L"";
    m_clrPrompt = clrPrompt;
    SubclassEditCtrl();
    HandPromptToEdit();
    if (GetSafeHwnd() != nullptr)
        RepaintAll();
}

void CZUVIComboBox::SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrMessage, BOOL bRedraw)
{
    const CString strMessage = lpszMessage != nullptr ? lpszMessage : L"";
    // Compared before the members are overwritten; setting the same message and colour again does
    // not repaint the box.
    const BOOL bChanged = strMessage != m_strErrorMessage || clrMessage != m_clrErrorText;
    m_strErrorMessage = strMessage;
    m_clrErrorText = clrMessage;
    SubclassEditCtrl();
    if (m_wndEdit.GetSafeHwnd() != nullptr)
        m_wndEdit.SetErrorMessage(m_strErrorMessage, m_clrErrorText, bRedraw);
    if (bRedraw && bChanged && GetSafeHwnd() != nullptr)
        RepaintAll();
}

void CZUVIComboBox::ClearErrorMessage()
{
    // The test keeps an ordinary selection change or keystroke from causing a full repaint when no
    // message is shown.
    if (!m_strErrorMessage.IsEmpty())
        SetErrorMessage(nullptr, m_clrErrorText, TRUE);
}

void CZUVIComboBox::EnableAutoComplete(BOOL bEnable)
{
    // Remembered even without an edit; SubclassEditCtrl hands the completion over once there is
    // one.
    m_bAutoComplete = bEnable;
    if (bEnable)
        HandCompletionToEdit();
    else if (m_wndEdit.GetSafeHwnd() != nullptr)
        m_wndEdit.SetCompletionSource(nullptr);
}

void CZUVIComboBox::SetImageList(HIMAGELIST hImageList, int nImageMargin)
{
    m_hImageList = hImageList;
    int cx = 0, cy = 0;
    // Without a list the image size goes on as 0 x 0.
    if (hImageList != nullptr)
        ::ImageList_GetIconSize(hImageList, &cx, &cy);
    SetImageSize(CSize(cx, cy), nImageMargin);
}

void CZUVIComboBox::SetImageSize(CSize sizeImage, int nImageMargin)
{
    m_sizeImage = sizeImage;
    m_nImageMargin = nImageMargin;
    RecalcItemHeight();
    ApplyItemHeight();
}

void CZUVIComboBox::SetItemSpacing(int nSpacing)
{
    m_nItemSpacing = nSpacing;
    RecalcItemHeight();
    ApplyItemHeight();
}

void CZUVIComboBox::RepaintAll()
{
    RedrawWindow(nullptr, nullptr, combo_box::kRepaintAllFlags);
}

// --- items -----------------------------------------------------------------------------------------

int CZUVIComboBox::FindAndSelect(const CString& strPrefix, CString& strFull)
{
    // The search starts at the first item and ignores case: "be" finds "Berlin".
    const int nFound = FindString(-1, strPrefix);
    strFull.Empty();
    if (nFound < 0)
        return nFound;
    // Selecting by code raises no CBN_SELCHANGE, so the parent is not notified and an error
    // message stays.
    SetCurSel(nFound);
    GetLBText(nFound, strFull);
    return nFound;
}

CZUVIComboBoxItemData* CZUVIComboBox::GetItemRecord(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    // The vector may be shorter than the list and grows only as far as needed: item 5 of ten makes
    // six slots, of which only the last gets a record. Each record has its own allocation, so
    // growing or shifting the vector leaves pointers to it valid until its item is deleted or the
    // list is reset.
    if (size_t(nIndex) >= m_itemRecords.size())
        m_itemRecords.resize(size_t(nIndex) + 1);
    if (m_itemRecords[size_t(nIndex)] == nullptr)
        m_itemRecords[size_t(nIndex)] = std::make_unique<CZUVIComboBoxItemData>();
    return m_itemRecords[size_t(nIndex)].get();
}

CZUVIComboBoxItemData CZUVIComboBox::GetItemRecordOrDefault(int nIndex) const
{
    // Creates nothing and returns a copy, so changes to the result do not reach the item.
    if (nIndex < 0 || size_t(nIndex) >= m_itemRecords.size() || m_itemRecords[size_t(nIndex)] == nullptr)
        return {};
    return *m_itemRecords[size_t(nIndex)];
}

void CZUVIComboBox::FreeItemData()
{
    m_itemRecords.clear();
}

LRESULT CZUVIComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The records follow the list as the system inserts and deletes its items.
    if (message == CB_DELETESTRING && wParam < m_itemRecords.size())
        m_itemRecords.erase(m_itemRecords.begin() + ptrdiff_t(wParam));
    const LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
    switch (message)
    {
    // A sorted box adds in the middle of the list: the records after the new item move with it.
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
        // A negative result means the insertion failed. With three records, a new item at 1 pushes
        // the last two up and one at 3 appends an empty slot; one at 7 needs nothing, because
        // missing slots read as no record.
        if (lResult >= 0 && size_t(lResult) <= m_itemRecords.size())
            m_itemRecords.insert(m_itemRecords.begin() + ptrdiff_t(lResult), nullptr);
        break;
    case CB_RESETCONTENT:
        FreeItemData();
        break;
    case WM_SETTEXT:
    case CB_SETCURSEL:
        // Neither message raises a selection notification, so a themed box repaints its field
        // here.
        if (m_bVisualManagerStyle && GetSafeHwnd() != nullptr)
            RepaintAll();
        break;
    case WM_SETFONT:
        // Measured after the base call, when the new font is in place.
        RecalcItemHeight();
        if (m_wndList.GetSafeHwnd() != nullptr)
            ApplyItemHeight();
        break;
    default:
        break;
    }
    return lResult;
}

void CZUVIComboBox::OnDestroy()
{
    // The C++ object can outlive its window, so the records go together with the items they
    // describe.
    FreeItemData();
    CComboBox::OnDestroy();
}

// --- hot tracking of the drop button ---------------------------------------------------------------

void CZUVIComboBox::OnMouseMove(UINT nFlags, CPoint point)
{
    // No hot tracking while the list is open or the left button is held, since the capture may
    // then serve the system's own mouse handling.
    if (!m_bIsDroppedDown && (nFlags & MK_LBUTTON) == 0)
    {
        const BOOL bOverButton = m_rectBtn.PtInRect(point);
        // Acts only on entering or leaving the button; moves within it cost no repaint.
        if (bOverButton != m_bIsButtonHighlighted)
        {
            // The capture tells us when the mouse leaves the button, even out of the window.
            if (bOverButton)
                SetCapture();
            else if (m_bIsButtonCaptured)
                ::ReleaseCapture();
            m_bIsButtonCaptured = bOverButton;
            m_bIsButtonHighlighted = bOverButton;
            RedrawWindow(m_rectBtn, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
    Default();
}

void CZUVIComboBox::ReleaseHotTracking()
{
    // Guarded by the flag, so that a capture not taken for hot tracking is left alone.
    if (m_bIsButtonCaptured)
    {
        // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED before it returns.
        m_bIsButtonCaptured = FALSE;
        ::ReleaseCapture();
    }
    m_bIsButtonHighlighted = FALSE;
}

void CZUVIComboBox::OnLButtonDown(UINT, CPoint)
{
    // Runs before Default, so the system handles the click with no hot-tracking capture in its
    // way.
    ReleaseHotTracking();
    Default();
}

void CZUVIComboBox::OnCancelMode()
{
    ReleaseHotTracking();
    Default();
}

BOOL CZUVIComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CONTEXTMENU && m_bIsDroppedDown)
        return TRUE;
    return CComboBox::PreTranslateMessage(pMsg);
}

// --- focus, notifications and switches -------------------------------------------------------------

BOOL CZUVIComboBox::IsPromptShown() const
{
    // A prompt counts only while the field is empty; an error message counts whatever the text is.
    return (!m_strPrompt.IsEmpty() && GetWindowTextLength() == 0) || !m_strErrorMessage.IsEmpty();
}

void CZUVIComboBox::OnSetFocus(CWnd*)
{
    // The system handles the focus first, so the repaint below shows the new state.
    Default();
    if (IsPromptShown())
        m_bIsButtonHighlighted = TRUE;
    RepaintAll();
}

void CZUVIComboBox::OnKillFocus(CWnd*)
{
    Default();
    // Handling the focus loss can run the parent's code, which may destroy this window.
    if (GetSafeHwnd() == nullptr || !::IsWindow(GetSafeHwnd()))
        return;
    const BOOL bPromptShown = IsPromptShown();
    if (bPromptShown)
        m_bIsButtonHighlighted = FALSE;
    if (m_bVisualManagerStyle || bPromptShown)
        RepaintAll();
}

BOOL CZUVIComboBox::OnDropDown()
{
    ReleaseHotTracking();
    m_bIsDroppedDown = TRUE;
    RepaintAll();
    // FALSE from a reflected handler lets the parent receive the notification too; the other three
    // handlers do the same.
    return FALSE;
}

BOOL CZUVIComboBox::OnCloseUp()
{
    m_bIsDroppedDown = FALSE;
    m_bIsButtonHighlighted = FALSE;
    RepaintAll();
    return FALSE;
}

BOOL CZUVIComboBox::OnSelChange()
{
    ClearErrorMessage();
    if (m_bVisualManagerStyle)
        RepaintAll();
    return FALSE;
}

BOOL CZUVIComboBox::OnEditUpdate()
{
    ClearErrorMessage();
    return FALSE;
}

LRESULT CZUVIComboBox::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    m_wndEdit.SetOnGlass(m_bOnGlass);
    // Attaches the edit if glass is the first reason for it; an edit attached here is given the
    // flag again.
    SubclassEditCtrl();
    return 0;
}

LRESULT CZUVIComboBox::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // Stored before the two calls, because SubclassEditCtrl reads it.
    m_bVisualManagerStyle = BOOL(wParam);
    SubclassEditCtrl();
    SubclassListBox();
    return 0;
}

LRESULT CZUVIComboBox::OnChangeVisualManager(WPARAM, LPARAM)
{
    if (m_wndEdit.GetSafeHwnd() != nullptr)
        m_wndEdit.SendMessage(RUVO_CHANGEVISUALMANAGER);
    if (m_wndList.GetSafeHwnd() != nullptr)
        m_wndList.SendMessage(RUVO_CHANGEVISUALMANAGER);
    return 0;
}

// A mirrored box (or a simple one that just took its list) leaves stale pixels on its parent.
LRESULT CZUVIComboBox::OnRepaintParentArea(WPARAM wParam, LPARAM)
{
    constexpr UINT kFlags = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
    if (CWnd* pParent = GetParent())
    {
        // Screen coordinates turned into the parent's: a box at (300, 200) over a client area
        // starting at (250, 150) begins at (50, 50).
        CRect rect;
        GetWindowRect(rect);
        pParent->ScreenToClient(rect);
        pParent->RedrawWindow(rect, nullptr, kFlags);
    }
    // The box follows its parent, whose erased background may have covered it.
    if (wParam != 0)
        RedrawWindow(nullptr, nullptr, kFlags);
    return 0;
}

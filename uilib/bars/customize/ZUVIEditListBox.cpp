/*
 * Runs an editable list under a caption bar with small buttons. The base class draws the caption,
 * lays out the buttons and turns clicks and keys into commands, which it carries out through
 * virtual item methods; CZUVIEditListBox implements those on a report list view. Clicks arrive in
 * OnCommand, keys through the list's notifications or PreTranslateMessage, and both meet in
 * OnClickButton. The button list, the key list and the id map share one index order. Adding an
 * item inserts an empty row and opens its label editor, and OnEndEditLabel then keeps or removes
 * the row.
 */
#include "uilib/bars/customize/ZUVIEditListBox.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIKeyHelper.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace
{
// The list has child id 1, so AddCaptionButton numbers the buttons from 2.
constexpr UINT kListId = 1;

struct StandardButton
{
    // The bit that asks for this button in the argument of SetStandardButtons.
    UINT uiMask;
    // Stored in the id map under the button's index; OnClickButton switches on it.
    int nId;
    UINT uiTooltip;
    // Used above 15 bits per pixel; uiImage serves the rest.
    UINT uiRichImage;
    UINT uiImage;
    WORD wKey;
    BYTE fVirt;
    LPCTSTR lpszWindowText;
};

// The order here is the order of creation, and the caption is filled from the right, so New ends
// up rightmost when all four are added to an empty caption. Up and Down need Alt because the plain
// arrow keys move the selection in the list.
const StandardButton kStandardButtons[] = {
    {CZUVIEditListBase::ButtonNew, CZUVIEditListBase::IdNew, IDS_ZUVI_EDITLIST_NEW, IDB_ZUVI_EDITLIST_NEW,
     IDB_ZUVI_EDITLIST_NEW_LOWCOLOR, VK_INSERT, FVIRTKEY, L"New"},
    {CZUVIEditListBase::ButtonDelete, CZUVIEditListBase::IdDelete, IDS_ZUVI_EDITLIST_DELETE, IDB_ZUVI_EDITLIST_DELETE,
     IDB_ZUVI_EDITLIST_DELETE_LOWCOLOR, VK_DELETE, FVIRTKEY, L"Delete"},
    {CZUVIEditListBase::ButtonUp, CZUVIEditListBase::IdUp, IDS_ZUVI_EDITLIST_UP, IDB_ZUVI_EDITLIST_UP,
     IDB_ZUVI_EDITLIST_UP_LOWCOLOR, VK_UP, FVIRTKEY | FALT, L"Up"},
    {CZUVIEditListBase::ButtonDown, CZUVIEditListBase::IdDown, IDS_ZUVI_EDITLIST_DOWN, IDB_ZUVI_EDITLIST_DOWN,
     IDB_ZUVI_EDITLIST_DOWN_LOWCOLOR, VK_DOWN, FVIRTKEY | FALT, L"Down"},
};

// GetKeyState is negative while a key is held. The flags have the ACCEL layout, so they compare
// directly with the stored button keys.
BYTE CurrentModifierFlags()
{
    BYTE fFlags = 0;
    if (::GetKeyState(VK_CONTROL) < 0)
        fFlags |= FCONTROL;
    if (::GetKeyState(VK_SHIFT) < 0)
        fFlags |= FSHIFT;
    if (::GetKeyState(VK_MENU) < 0)
        fFlags |= FALT;
    return fFlags;
}

BOOL IsHighColorDisplay()
{
    return ZUVIGlobalData.bitsPerPixel > 15;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// CZUVIEditListEdit

BEGIN_MESSAGE_MAP(CZUVIEditListEdit, CZUVIEdit)
ON_WM_WINDOWPOSCHANGING()
ON_WM_NCCALCSIZE()
END_MESSAGE_MAP()

void CZUVIEditListEdit::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // The list view keeps resizing its label editor to the label; the width set on editing stays.
    if (m_bIsEditing)
        lpwndpos->flags |= SWP_NOSIZE;
    // The size flag has to be set before this call, so the base class already sees a move without
    // a resize.
    CZUVIEdit::OnWindowPosChanging(lpwndpos);
}

void CZUVIEditListEdit::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // While a label is edited without a browse button, CZUVIEdit's own frame calculation is
    // bypassed and the plain window default applies.
    if (m_bIsEditing && GetBrowseMode() == BrowseMode_None)
    {
        CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
        return;
    }
    CZUVIEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CZUVIEditListEdit::OnBrowse()
{
    if (m_pOwner == nullptr)
        return;
    // OnItemBrowse may end the edit and destroy this window. The handle is saved beforehand and
    // tested afterwards, so the focus goes back just to a window that still exists.
    const HWND hWnd = GetSafeHwnd();
    m_pOwner->OnItemBrowse();
    if (::IsWindow(hWnd))
        ::SetFocus(hWnd);
}

// ---------------------------------------------------------------------------------------------
// CZUVIEditListBase

IMPLEMENT_DYNAMIC(CZUVIEditListBase, CStatic)

BEGIN_MESSAGE_MAP(CZUVIEditListBase, CStatic)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_WM_ENABLE()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIEditListBase::OnPrintClient)
ON_MESSAGE(WM_SETFONT, &CZUVIEditListBase::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVIEditListBase::OnGetFont)
ON_MESSAGE(WM_SETTEXT, &CZUVIEditListBase::OnSetText)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIEditListBase::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIEditListBase::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_ONCHANGEUNDERLINE, &CZUVIEditListBase::OnUpdateUnderline)
END_MESSAGE_MAP()

CZUVIEditListBase::CZUVIEditListBase()
    : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme), m_bShowMnemonics(ZUVIGlobalData.showKeyboardCues)
{
}

// The list owns its buttons: AddCaptionButton releases each one from its unique_ptr into it.
CZUVIEditListBase::~CZUVIEditListBase()
{
    while (!m_lstButtons.IsEmpty())
        delete m_lstButtons.RemoveHead();
}

int CZUVIEditListBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    Init();
    return 0;
}

void CZUVIEditListBase::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // A placeholder from a dialog template already exists: its list comes now.
    if (GetSafeHwnd() != nullptr && GetListHwnd() == nullptr)
        Init();
}

// Reached from OnCreate and from PreSubclassWindow; CreateList returns at once when a list exists,
// so a second run creates no second list. Clipping the children keeps the caption painting off the
// buttons, and SS_NOTIFY lets the static window receive mouse input.
void CZUVIEditListBase::Init()
{
    ModifyStyle(0, SS_NOTIFY | WS_CLIPCHILDREN);
    CreateList();
    LayoutCaption();
}

BOOL CZUVIEditListBase::SetStandardButtons(UINT uiBtns)
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    CString strTooltip;
    for (const StandardButton& button : kStandardButtons)
    {
        if ((uiBtns & button.uiMask) == 0)
            continue;
        {
            // The block ends localResource right after the string is loaded, before
            // AddCaptionButton runs.
            CZUVILocalResource localResource;
            strTooltip.LoadString(button.uiTooltip);
        }
        const UINT uiImage = IsHighColorDisplay() ? button.uiRichImage : button.uiImage;
        if (!AddCaptionButton(uiImage, strTooltip, button.wKey, button.fVirt, UINT(button.nId), button.lpszWindowText))
            return FALSE;
    }
    // Recorded after all requested buttons exist. OnClickButton ignores clicks while this mask is
    // 0, and a double click on empty space checks it for New.
    m_uiStandardBtns |= uiBtns;
    return TRUE;
}

BOOL CZUVIEditListBase::AddCaptionButton(UINT uiImageId, LPCTSTR lpszTooltip, WORD wKeyAccelerator, BYTE fVirt,
                                         UINT uiButtonID, LPCTSTR lpszWindowText)
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    // Held by the unique_ptr until the button is fully set up, so a failed Create frees it on
    // return.
    auto pButton = std::make_unique<CZUVIButton>();
    const UINT nChildId = UINT(m_lstButtons.GetCount() + 2);
    if (!pButton->Create(lpszWindowText != nullptr ? lpszWindowText : L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                         CRect(0, 0, 0, 0), this, nChildId))
        return FALSE;
    pButton->m_nFlatStyle = CZUVIButton::BUTTONSTYLE_FLAT;
    pButton->m_bDrawFocus = FALSE;
    pButton->SetDrawText(FALSE, FALSE);
    pButton->m_bGrayDisabled = m_bGrayDisabledButtons;
    pButton->SendMessage(RUVO_ONSETCONTROLVMMODE, WPARAM(m_bVisualManagerStyle));
    pButton->SetImage(uiImageId);

    CString strTooltip = lpszTooltip != nullptr ? lpszTooltip : L"";
    if (wKeyAccelerator != 0)
    {
        // FVIRTKEY is forced here, in the stored key and in FindButtonByKey, so the three agree
        // whatever the caller passed.
        ACCEL accel{BYTE(fVirt | FVIRTKEY), wKeyAccelerator, 0};
        CString strKey;
        CZUVIKeyHelper(&accel).Format(strKey);
        strTooltip += L" (" + strKey + L")";
    }
    pButton->SetTooltip(strTooltip);
    pButton->SizeToContent();

    // The first button's size becomes the size of all buttons, since LayoutCaption uses this one
    // value for each.
    if (m_lstButtons.IsEmpty())
    {
        CRect rectButton;
        pButton->GetWindowRect(rectButton);
        m_sizeButton = rectButton.Size();
    }
    // The flags go above the 16-bit key: Alt+Up is 0x11 and 0x26, stored as 0x110026. A button
    // without a key stores 0 to keep the two lists aligned; a lookup always carries FVIRTKEY and
    // so never matches it.
    m_lstKeyAccell.AddTail(wKeyAccelerator == 0 ? 0 : (DWORD(BYTE(fVirt | FVIRTKEY)) << 16) | wKeyAccelerator);
    // The count before AddTail is the new button's index, so this line has to stay ahead of the
    // next one.
    if (uiButtonID != 0)
        m_mapButtonIDs.SetAt(int(m_lstButtons.GetCount()), uiButtonID);
    m_lstButtons.AddTail(pButton.release());
    LayoutCaption();
    return TRUE;
}

// 0 stands for a button that was added without an id, as AddCaptionButton stores no zero ids.
int CZUVIEditListBase::GetButtonId(int iButton) const
{
    UINT uiId = 0;
    return m_mapButtonIDs.Lookup(iButton, uiId) ? int(uiId) : 0;
}

CZUVIButton* CZUVIEditListBase::GetButton(int iButton) const
{
    POSITION pos = m_lstButtons.FindIndex(iButton);
    return pos != nullptr ? m_lstButtons.GetAt(pos) : nullptr;
}

// Falls back to the parent's font until WM_SETFONT supplies one. The result can be null, and
// callers check for that.
CFont* CZUVIEditListBase::GetCaptionFont()
{
    if (m_font.GetSafeHandle() != nullptr)
        return &m_font;
    return GetParent() != nullptr ? GetParent()->GetFont() : nullptr;
}

void CZUVIEditListBase::LayoutCaption()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);

    int nFontHeight = 0;
    if (CFont* pFont = GetCaptionFont())
    {
        LOGFONT lf{};
        pFont->GetLogFont(&lf);
        // lfHeight is negative when it gives the character height, hence the absolute value. A
        // height of -12 gives 12 * 4 / 3 = 16, which leaves some room around the text.
        nFontHeight = std::abs(lf.lfHeight) * 4 / 3;
    }
    m_rectCaption = rectClient;
    m_rectCaption.bottom = m_rectCaption.top + std::max(int(m_sizeButton.cy), nFontHeight);

    // Buttons are placed from right to left. In a caption 200 wide with buttons of 24, the first
    // starts at 175 and the second at 151.
    int x = m_rectCaption.right - 1;
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIButton* pButton = m_lstButtons.GetNext(pos);
        x -= m_sizeButton.cx;
        pButton->MoveWindow(x, m_rectCaption.top + 1, m_sizeButton.cx, m_rectCaption.Height() - 2);
    }
    if (CWnd* pList = CWnd::FromHandle(GetListHwnd()))
    {
        // The list takes what is left below the caption. In a window lower than the caption its
        // height is held at 0 instead of turning negative.
        pList->MoveWindow(rectClient.left, m_rectCaption.bottom, rectClient.Width(),
                          std::max(0, int(rectClient.bottom - m_rectCaption.bottom)));
    }
    // Comes after the list has its new size, because the column width is computed from the list's
    // client area.
    AdjustLayout();
}

void CZUVIEditListBase::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    LayoutCaption();
}

void CZUVIEditListBase::OnPaint()
{
    CPaintDC dc(this);
    DrawCaption(&dc);
}

// Lets a caller paint the caption into its own device context, through the same code as OnPaint.
LRESULT CZUVIEditListBase::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) != 0)
        DrawCaption(CDC::FromHandle(HDC(wParam)));
    return 0;
}

void CZUVIEditListBase::DrawCaption(CDC* pDC)
{
    COLORREF clrText = ZUVIGlobalData.buttonTextColor;
    if (m_bVisualManagerStyle)
    {
        // The theme draws the background and also chooses the text colour; the other branch keeps
        // the system button text colour.
        clrText = CZUVIVisualManager::GetCurrentManager()->OnDrawEditListCaption(pDC, nullptr, m_rectCaption);
    }
    else
    {
        pDC->FillRect(m_rectCaption, &ZUVIGlobalData.buttonFaceBrush);
        pDC->Draw3dRect(m_rectCaption, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
    }
    // Overrides the theme's colour too, so it has to follow the background step.
    if (!IsWindowEnabled())
        clrText = ZUVIGlobalData.grayTextColor;

    CRect rectText = m_rectCaption;
    rectText.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(5), 0);
    CString strText = m_strCaption;
    // Until WM_SETTEXT supplies a caption, the text comes from the window itself.
    if (m_bDefaultCaption)
        GetWindowText(strText);
    // With the cues hidden the ampersands are removed and DT_NOPREFIX is set, so "&Items" shows as
    // "Items" without an underline.
    if (!m_bShowMnemonics)
        strText.Remove(L'&');

    CFont* pFont = GetCaptionFont();
    CFont* pOldFont = pFont != nullptr ? pDC->SelectObject(pFont) : nullptr;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(strText, rectText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | (m_bShowMnemonics ? 0 : DT_NOPREFIX));
    // The context may belong to the sender of WM_PRINTCLIENT, so colour, mode and font are put
    // back.
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

void CZUVIEditListBase::OnSetFocus(CWnd* pOldWnd)
{
    CStatic::OnSetFocus(pOldWnd);
    // The frame window has no use for the focus itself, so it hands it to the list.
    if (HWND hList = GetListHwnd())
        ::SetFocus(hList);
}

void CZUVIEditListBase::OnEnable(BOOL bEnable)
{
    CStatic::OnEnable(bEnable);
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIButton* pButton = m_lstButtons.GetNext(pos);
        // A disabled control always greys its images; once enabled again, the buttons return to
        // the m_bGrayDisabledButtons setting.
        pButton->m_bGrayDisabled = !bEnable || m_bGrayDisabledButtons;
        pButton->EnableWindow(bEnable);
    }
    if (HWND hList = GetListHwnd())
        ::EnableWindow(hList, bEnable);
    RedrawWindow();
}

LRESULT CZUVIEditListBase::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // The control keeps a copy made from the LOGFONT, so the sender still owns its font. A null
    // handle leaves m_font empty, and the caption then uses the parent's font.
    m_font.DeleteObject();
    LOGFONT lf{};
    if (wParam != 0 && ::GetObjectW(HFONT(wParam), sizeof(lf), &lf) != 0)
        m_font.CreateFontIndirect(&lf);
    // The caption height depends on the font, so the layout is redone even when no redraw was
    // asked for.
    LayoutCaption();
    if (lParam != 0)
        RedrawWindow();
    return 0;
}

LRESULT CZUVIEditListBase::OnGetFont(WPARAM, LPARAM)
{
    return LRESULT(m_font.GetSafeHandle());
}

LRESULT CZUVIEditListBase::OnSetText(WPARAM, LPARAM lParam)
{
    const auto* lpszText = reinterpret_cast<LPCTSTR>(lParam);
    // A null text goes back to the window's own text, which DrawCaption reads on each paint.
    m_bDefaultCaption = lpszText == nullptr;
    m_strCaption = lpszText != nullptr ? lpszText : L"";
    const LRESULT lResult = Default();
    RedrawWindow();
    return lResult;
}

LRESULT CZUVIEditListBase::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // Buttons and lists created later read this member, so it is stored as well as passed on to
    // the present children.
    m_bVisualManagerStyle = BOOL(wParam);
    if (HWND hList = GetListHwnd())
    {
        ::SendMessageW(hList, RUVO_ONSETCONTROLVMMODE, wParam, 0);
        ::RedrawWindow(hList, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
    }
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIButton* pButton = m_lstButtons.GetNext(pos);
        pButton->SendMessage(RUVO_ONSETCONTROLVMMODE, wParam);
        pButton->RedrawWindow();
    }
    RedrawWindow();
    return 0;
}

LRESULT CZUVIEditListBase::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    // Walks the direct children, which are the list and the caption buttons.
    for (HWND hChild = ::GetWindow(GetSafeHwnd(), GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ::SendMessageW(hChild, RUVO_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}

LRESULT CZUVIEditListBase::OnUpdateUnderline(WPARAM wParam, LPARAM lParam)
{
    m_bShowMnemonics = BOOL(wParam);
    if (lParam != 0)
        RedrawWindow();
    return 0;
}

BOOL CZUVIEditListBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hButton = HWND(lParam);
    int iButton = 0;
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != nullptr; iButton++)
    {
        // Commands from menus and accelerators have no control handle; the null test keeps them
        // from matching a button without a window.
        if (m_lstButtons.GetNext(pos)->GetSafeHwnd() == hButton && hButton != nullptr)
        {
            if (HWND hList = GetListHwnd())
                ::SetFocus(hList);
            // The focus is already back on the list here, so the command does not run with the
            // focus on the button.
            OnClickButton(iButton);
            return TRUE;
        }
    }
    return CStatic::OnCommand(wParam, lParam);
}

// Gives the position of the first button with this key, or -1. The flags must match exactly, so
// Ctrl+Delete does not trigger a button registered for plain Delete.
int CZUVIEditListBase::FindButtonByKey(WORD wKey, BYTE fFlags) const
{
    const DWORD dwKey = (DWORD(BYTE(fFlags | FVIRTKEY)) << 16) | wKey;
    int iButton = 0;
    for (POSITION pos = m_lstKeyAccell.GetHeadPosition(); pos != nullptr; iButton++)
    {
        if (m_lstKeyAccell.GetNext(pos) == dwKey)
            return iButton;
    }
    return -1;
}

void CZUVIEditListBase::OnClickButton(int iButton)
{
    if (m_uiStandardBtns == 0)
        return;
    switch (GetButtonId(iButton))
    {
    case IdNew:
        AddNewItem();
        break;
    case IdDelete:
    {
        const int iSel = GetSelItem();
        // OnBeforeRemoveItem can refuse the removal by returning FALSE.
        if (iSel >= 0 && OnBeforeRemoveItem(iSel))
            RemoveItem(iSel);
        break;
    }
    case IdUp:
    case IdDown:
        MoveSelected(GetButtonId(iButton) == IdUp);
        break;
    default:
        break;
    }
}

// Moves an item by removing it and adding it again one place away. With A, B, C, D and C selected,
// moving down removes index 2 and inserts at 3, giving A, B, D, C; moving up inserts at 1, giving
// A, C, B, D. The first item cannot go up nor the last one down.
void CZUVIEditListBase::MoveSelected(BOOL bUp)
{
    const int iSel = GetSelItem();
    if (iSel < 0 || (bUp && iSel == 0) || (!bUp && iSel == GetCount() - 1))
        return;
    const HWND hList = GetListHwnd();
    ::SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    // Text and data have to be read before the removal. They are all that is carried over to the
    // new row.
    const CString strText = GetItemText(iSel);
    const DWORD_PTR dwData = GetItemData(iSel);
    RemoveItem(iSel);
    const int iNew = AddItem(strText, dwData, bUp ? iSel - 1 : iSel + 1);
    // RemoveItem has moved the selection to a neighbour, so the moved item is selected again;
    // repeated moves then act on the same item.
    SelectItem(iNew);
    ::SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(hList, nullptr, TRUE);
    if (bUp)
        OnAfterMoveItemUp(iNew);
    else
        OnAfterMoveItemDown(iNew);
}

// Starts editing on Space or F2 without modifiers and returns 0 for a key it has used; other keys
// return their character.
int CZUVIEditListBase::OnKey(WORD wKey, BYTE fFlags, UINT nChar)
{
    if (fFlags == 0 && GetSelItem() >= 0 && (nChar == L' ' || wKey == VK_F2))
    {
        EditItem(GetSelItem());
        return 0;
    }
    return int(nChar);
}

void CZUVIEditListBase::OnEndEditLabel(LPCTSTR lpszLabel)
{
    const int iItem = GetSelItem();
    if (iItem >= 0)
    {
        // A null label means that the edit was cancelled and is treated like an empty one: a new
        // row is removed, an existing row keeps its text.
        const CString strLabel = lpszLabel != nullptr ? lpszLabel : L"";
        if (strLabel.IsEmpty())
        {
            if (m_bNewItem)
                RemoveItem(iItem);
        }
        else
        {
            // The text is in place before the hooks run, so they can read it with GetItemText.
            SetItemText(iItem, strLabel);
            if (m_bNewItem)
                OnAfterAddItem(iItem);
            else
                OnAfterRenameItem(iItem);
        }
    }
    m_bNewItem = FALSE;
}

void CZUVIEditListBase::AddNewItem()
{
    const int iItem = AddItem(L"");
    if (iItem < 0)
        return;
    // Set before the editor opens, because OnEndEditLabel uses it to tell a new row from a renamed
    // one.
    m_bNewItem = TRUE;
    EditItem(iItem);
}

// ---------------------------------------------------------------------------------------------
// CZUVIEditListBox

IMPLEMENT_DYNAMIC(CZUVIEditListBox, CZUVIEditListBase)

CZUVIEditListBox::CZUVIEditListBox() = default;
CZUVIEditListBox::~CZUVIEditListBox() = default;

void CZUVIEditListBox::CreateList()
{
    if (m_pWndList != nullptr)
        return;
    m_pWndList = std::make_unique<CZUVIListCtrl>();
    CRect rectClient;
    GetClientRect(rectClient);
    if (!m_pWndList->CreateEx(WS_EX_CLIENTEDGE,
                              WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS |
                                  LVS_NOCOLUMNHEADER,
                              rectClient, this, kListId))
    {
        // A null pointer marks the missing list; the item methods test for it, so a failed
        // creation leaves them harmless.
        m_pWndList.reset();
        return;
    }
    m_pWndList->SendMessage(RUVO_ONSETCONTROLVMMODE, WPARAM(m_bVisualManagerStyle));
    m_pWndList->SetExtendedStyle(m_pWndList->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // A report view shows no items without a column. This one has no header, and AdjustLayout sets
    // its width.
    m_pWndList->InsertColumn(0, L"");
}

void CZUVIEditListBox::AdjustLayout()
{
    if (m_pWndList == nullptr)
        return;
    CRect rectList;
    m_pWndList->GetClientRect(rectList);
    // Room for the vertical scroll bar is left free from the start, so its appearance does not
    // make the column too wide. A client width of 200, edges of 2 and a bar of 17 give 200 - 4 -
    // 17 = 179.
    m_pWndList->SetColumnWidth(0,
                               rectList.Width() - 2 * ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXVSCROLL));
}

int CZUVIEditListBox::AddItem(const CString& strText, DWORD_PTR dwData, int iIndex)
{
    if (m_pWndList == nullptr)
        return -1;
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    // A negative index appends.
    item.iItem = iIndex < 0 ? GetCount() : iIndex;
    item.pszText = const_cast<LPWSTR>(LPCWSTR(strText));
    // The image is not stored; the list asks for it through LVN_GETDISPINFO, answered in OnNotify
    // by GetImageIndex.
    item.iImage = I_IMAGECALLBACK;
    const int iItem = m_pWndList->InsertItem(&item);
    if (iItem < 0)
        return -1;
    m_pWndList->SetItemData(iItem, dwData);
    // An item that lands at the top is selected, so the first item of an empty list becomes the
    // selection.
    if (iItem == 0)
        SelectItem(0);
    return iItem;
}

// TRUE means that the selection moved to a neighbour, not merely that the item is gone: removing
// an unselected item or the last remaining one returns FALSE.
BOOL CZUVIEditListBox::RemoveItem(int iIndex)
{
    if (m_pWndList == nullptr)
        return FALSE;
    // Has to be read before the deletion, after which the item and its selection no longer exist.
    const BOOL bWasSelected = GetSelItem() == iIndex;
    if (!m_pWndList->DeleteItem(iIndex))
        return FALSE;
    if (!bWasSelected || GetCount() == 0)
        return FALSE;
    // The item that moved up into the gap is selected, or the new last one. Removing index 3 of
    // four items leaves three and selects min(3, 2) = 2.
    SelectItem(std::min(iIndex, GetCount() - 1));
    return TRUE;
}

int CZUVIEditListBox::GetCount() const
{
    // -1 without a list, unlike the 0 of an empty one.
    return m_pWndList != nullptr ? m_pWndList->GetItemCount() : -1;
}

void CZUVIEditListBox::RemoveAllItems()
{
    if (m_pWndList != nullptr)
        m_pWndList->DeleteAllItems();
}

int CZUVIEditListBox::GetSelItem() const
{
    return m_pWndList != nullptr ? m_pWndList->GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CZUVIEditListBox::SelectItem(int iItem)
{
    if (m_pWndList == nullptr)
        return FALSE;
    // The list has the single-selection style, so selecting one item deselects the previous one.
    m_pWndList->SetItemState(iItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return m_pWndList->EnsureVisible(iItem, FALSE);
}

CString CZUVIEditListBox::GetItemText(int iIndex) const
{
    return m_pWndList != nullptr ? m_pWndList->GetItemText(iIndex, 0) : CString();
}

BOOL CZUVIEditListBox::SetItemText(int iIndex, const CString& strText)
{
    return m_pWndList != nullptr && m_pWndList->SetItemText(iIndex, 0, strText);
}

DWORD_PTR CZUVIEditListBox::GetItemData(int iIndex) const
{
    return m_pWndList != nullptr ? m_pWndList->GetItemData(iIndex) : 0;
}

void CZUVIEditListBox::SetItemData(int iIndex, DWORD_PTR dwData)
{
    if (m_pWndList != nullptr)
        m_pWndList->SetItemData(iIndex, dwData);
}

void CZUVIEditListBox::EnableCaptionButtons(BOOL bEnable)
{
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != nullptr;)
        m_lstButtons.GetNext(pos)->EnableWindow(bEnable);
}

BOOL CZUVIEditListBox::EditItem(int iIndex)
{
    if (m_pWndList == nullptr)
        return FALSE;
    // The list creates a label editor for each edit, so m_wndEdit lets go of any window it still
    // holds before it takes the next one.
    if (m_wndEdit.GetSafeHwnd() != nullptr)
        m_wndEdit.UnsubclassWindow();
    m_wndEdit.SetOwner(this, FALSE);

    // The list view must have the focus before EditLabel, or the edit does not start.
    m_pWndList->SetFocus();
    CEdit* pEdit = m_pWndList->EditLabel(iIndex);
    if (pEdit == nullptr)
        return FALSE;
    m_wndEdit.SubclassWindow(pEdit->GetSafeHwnd());
    if (m_bBrowseButton)
        m_wndEdit.EnableBrowseButton();
    m_wndEdit.SendMessage(RUVO_ONSETCONTROLVMMODE, WPARAM(m_bVisualManagerStyle));

    CRect rectLabel;
    m_pWndList->GetItemRect(iIndex, rectLabel, LVIR_LABEL);
    CRect rectEdit;
    m_wndEdit.GetWindowRect(rectEdit);
    // The editor is widened to the label column before SetOwner is called with TRUE, because
    // OnWindowPosChanging refuses size changes while m_bIsEditing is set.
    m_wndEdit.SetWindowPos(nullptr, 0, 0, rectLabel.Width() - 1, rectEdit.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndEdit.SetOwner(this, TRUE);
    // New, Delete and the moves would change rows under the open editor. LVN_ENDLABELEDIT enables
    // the buttons again.
    EnableCaptionButtons(FALSE);
    return TRUE;
}

void CZUVIEditListBox::OnListKeyDown(WORD wKey)
{
    const BYTE fFlags = CurrentModifierFlags();
    // Button keys take precedence; OnKey sees just what no button has claimed.
    const int iButton = FindButtonByKey(wKey, fFlags);
    if (iButton >= 0)
    {
        OnClickButton(iButton);
        return;
    }
    OnKey(wKey, fFlags, ::MapVirtualKeyW(wKey, MAPVK_VK_TO_CHAR));
}

BOOL CZUVIEditListBox::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // Child windows of the control can also send notifications, so both the id and the handle have
    // to match the list.
    if (pHeader->idFrom != kListId || m_pWndList == nullptr || pHeader->hwndFrom != m_pWndList->GetSafeHwnd())
        return CZUVIEditListBase::OnNotify(wParam, lParam, pResult);

    switch (pHeader->code)
    {
    case NM_DBLCLK:
        // A double click edits the selected item. With nothing selected it adds a row, provided
        // the New button was requested.
        if (GetSelItem() >= 0)
            EditItem(GetSelItem());
        else if ((m_uiStandardBtns & ButtonNew) != 0)
            AddNewItem();
        return TRUE;
    case LVN_ENDLABELEDITW:
    {
        const auto* pDispInfo = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
        m_wndEdit.SetOwner(this, FALSE);
        // OnEndEditLabel writes the text itself. The result of 0 below tells the list view not to
        // apply the label, so an emptied label does not replace the old text.
        OnEndEditLabel(pDispInfo->item.pszText);
        EnableCaptionButtons(TRUE);
        *pResult = 0;
        return TRUE;
    }
    case LVN_GETDISPINFOW:
    {
        auto* pDispInfo = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        if ((pDispInfo->item.mask & LVIF_IMAGE) != 0)
            pDispInfo->item.iImage = GetImageIndex(pDispInfo->item.iItem);
        return TRUE;
    }
    case LVN_ITEMCHANGED:
    {
        const auto* pListView = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The XOR keeps the bits that changed, so a pure focus change is ignored. Moving the
        // selection from one item to another reports twice, once for the item that loses it and
        // once for the one that gains it.
        if (((pListView->uNewState ^ pListView->uOldState) & LVIS_SELECTED) != 0)
            OnSelectionChanged();
        return TRUE;
    }
    case LVN_KEYDOWN:
        OnListKeyDown(reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey);
        return TRUE;
    default:
        return CZUVIEditListBase::OnNotify(wParam, lParam, pResult);
    }
}

BOOL CZUVIEditListBox::PreTranslateMessage(MSG* pMsg)
{
    if (m_pWndList != nullptr && pMsg->hwnd == m_pWndList->GetSafeHwnd())
    {
        if (OnListMouse(pMsg))
            return TRUE;
        // The list view reports no Alt combinations; the caption buttons' Alt keys are taken here.
        if (pMsg->message == WM_SYSKEYDOWN)
        {
            const int iButton = FindButtonByKey(WORD(pMsg->wParam), CurrentModifierFlags());
            if (iButton >= 0)
            {
                OnClickButton(iButton);
                return TRUE;
            }
        }
    }
    return CZUVIEditListBase::PreTranslateMessage(pMsg);
}

// Starts editing on a click on the label of an item that was already selected and focused. TRUE
// means that the message was used and the list view does not get it.
BOOL CZUVIEditListBox::OnListMouse(const MSG* pMsg)
{
    // The casts to short keep the sign: with the mouse captured, points left of or above the list
    // are negative.
    const CPoint point(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
    if (pMsg->message == WM_LBUTTONDOWN)
    {
        LVHITTESTINFO hit{};
        hit.pt = point;
        const int iItem = m_pWndList->HitTest(&hit);
        const BOOL bSelectedAndFocused =
            iItem >= 0 && (hit.flags & LVHT_ONITEMLABEL) != 0 &&
            m_pWndList->GetItemState(iItem, LVIS_SELECTED | LVIS_FOCUSED) == (LVIS_SELECTED | LVIS_FOCUSED);
        // A click that first selects the item, gives the list the focus or falls in an open edit
        // goes to the list view as usual.
        if (!bSelectedAndFocused || m_pWndList->GetEditControl() != nullptr ||
            ::GetFocus() != m_pWndList->GetSafeHwnd())
            return FALSE;
        // Capture brings the release here even when the pointer has left the list.
        m_pWndList->SetCapture();
        m_ptClick = point;
        return TRUE;
    }
    if (pMsg->message == WM_LBUTTONUP && m_ptClick != CPoint(-1, -1))
    {
        const CPoint ptClick = m_ptClick;
        // Cleared before the capture is released and the edit starts, so one press is answered by
        // one release.
        m_ptClick = CPoint(-1, -1);
        ::ReleaseCapture();
        LVHITTESTINFO hit{};
        hit.pt = point;
        const int iItem = m_pWndList->HitTest(&hit);
        // A release beyond the drag threshold or off any item starts no edit, but is still
        // consumed because its press was.
        if (iItem >= 0 && !ZUVIGlobalUtils.IsBeyondDragThreshold(ptClick, point))
            EditItem(iItem);
        return TRUE;
    }
    return FALSE;
}

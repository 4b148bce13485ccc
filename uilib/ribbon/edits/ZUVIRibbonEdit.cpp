/*
 * Lets a ribbon element own a text value and, where it is laid out, a real edit window with
 * optional spin and clear buttons. The value lives in m_strEdit; the windows are made on demand in
 * EnsureEditCtrl, filled from it, and may be destroyed and made again at any layout without losing
 * it. Sizing must come first, since ComputeSize leaves the text height, label width and vertical
 * margin that placing and painting read. SetEditText is the way in for new text: it updates the
 * window, repaints and passes the text to edits with the same command ID. Without a window, OnDraw
 * paints the text itself.
 */
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/buttons/ZUVIClearButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/ribbon/edits/ZUVIRibbonSpinButtonCtrl.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIRibbonEdit, CZUVIRibbonButton)

namespace ribbon_edit
{
// Images of 32 bits need a display of at least 16 bits per pixel.
constexpr int kRichImageBits = 16;
// WS_VISIBLE is left out on purpose: the window is created with an empty rectangle and shown only
// once it has been placed.
constexpr DWORD kEditStyle = WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | ES_WANTRETURN;

// Destroys the window, if there is one, then the object, and clears the caller's pointer, so a
// second call does nothing. It fits only classes that do not delete themselves when their window
// goes.
template <class T>
void DestroyChild(T*& pWnd)
{
    if (pWnd == nullptr)
        return;
    if (pWnd->GetSafeHwnd() != nullptr)
        pWnd->DestroyWindow();
    delete pWnd;
    pWnd = nullptr;
}

// An object can exist without a window, after a failed Create or once the window is destroyed, so
// both are tested before a message is sent.
BOOL HasWindow(const CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr;
}
}  // namespace ribbon_edit

using namespace ribbon_edit;

CZUVIRibbonEdit::CZUVIRibbonEdit()
{
    CommonInit();
}

// Both widths start out equal; SetWidth changes one at a time, and GetBoxWidth picks between them
// by toolbar mode.
CZUVIRibbonEdit::CZUVIRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel, int nImage)
    : m_nWidth(nWidth), m_nWidthToolbar(nWidth)
{
    CommonInit();
    SetID(nID);
    SetImageIndex(nImage, FALSE);
    SetText(lpszLabel != nullptr ? lpszLabel : _T(""));
}

void CZUVIRibbonEdit::CommonInit()
{
    m_nHorzMargin = 2;
    m_nVertMargin = 3;
    SetStyleFlag(1);
}

CZUVIRibbonEdit::~CZUVIRibbonEdit()
{
    DestroyCtrl();
}

// Drops the child windows but keeps m_strEdit, from which EnsureEditCtrl fills a new window. The
// remembered text colour is reset too, because it belonged to the window that is gone.
void CZUVIRibbonEdit::DestroyCtrl()
{
    m_pWndEdit.End();
    DestroyChild(m_pWndSpin);
    DestroyChild(m_pBtnClear);
    m_clrAppliedText = COLORREF(-1);
}

// The windows go, and the next layout makes new ones under the host the element has by then.
void CZUVIRibbonEdit::OnAddToQAT()
{
    DestroyCtrl();
}

// ---- configuration ----

void CZUVIRibbonEdit::EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt)
{
    m_bSearchMode = bEnable;
    // Switching off removes the clear button but keeps the loaded image, which is not painted
    // while the mode is off and need not be loaded again later.
    if (!bEnable)
    {
        DestroyChild(m_pBtnClear);
        return;
    }
    SetSearchPrompt(lpszPrompt);
    if (m_imageSearch.GetCount() == 0)
        LoadSearchImage();
}

void CZUVIRibbonEdit::LoadSearchImage()
{
    CZUVILocalResource localResource;
    const BOOL bRich = ZUVIGlobalData.bitsPerPixel >= kRichImageBits;
    // After a failed load the image count is expected to stay 0; painting tests it, so the search
    // box then simply has no image.
    if (!m_imageSearch.Load(bRich ? IDB_ZUVI_EDIT_SEARCH_RICH : IDB_ZUVI_EDIT_SEARCH))
        return;
    m_imageSearch.SetSingleImage(TRUE);
    ZUVIGlobalUtils.ScaleToolBarImagesForDpi(m_imageSearch);
}

// Stores the range for CreateSpinButton, which sends it to a control made later; a control that
// exists already gets the new range at once.
void CZUVIRibbonEdit::EnableSpinButtons(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
    m_bHasSpinButtons = TRUE;
    if (HasWindow(m_pWndSpin))
        m_pWndSpin->SendMessage(UDM_SETRANGE32, WPARAM(nMin), LPARAM(nMax));
}

// The conditional picks which of the two members is assigned. Nothing is laid out here, so the new
// width shows after the next layout.
void CZUVIRibbonEdit::SetWidth(int nWidth, BOOL bToolbarMode)
{
    (bToolbarMode ? m_nWidthToolbar : m_nWidth) = nWidth;
}

// Scales up only, never down, and not for fixed widths or entries of a command list. The maximum
// is applied after scaling and so counts in final pixels: 108 at a scale of 1.5 gives 162, which a
// maximum of 120 cuts to 120. A maximum below 1 means no limit.
int CZUVIRibbonEdit::GetBoxWidth() const
{
    int nWidth = IsToolbarMode() ? m_nWidthToolbar : m_nWidth;
    const double dScale = ZUVIGlobalData.GetUiScale();
    if (!m_bFixedWidth && !IsCommandListItem() && dScale > 1.0)
        nWidth = int(std::lround(nWidth * dScale));
    if (m_nMaxWidth >= 1)
        nWidth = std::min(nWidth, m_nMaxWidth);
    return nWidth;
}

// ---- the value ----

void CZUVIRibbonEdit::SetEditText(LPCTSTR lpszText)
{
    // Null counts as empty text.
    const CString strText = lpszText != nullptr ? lpszText : _T("");
    // Equal text leaves the window alone, so text the user has just typed is not written back over
    // the caret. The others are still brought in line below, since they may hold something else.
    if (strText != m_strEdit)
    {
        m_strEdit = strText;
        if (HasWindow(m_pWndEdit))
            m_pWndEdit->SetWindowText(strText);
        Redraw();
    }
    if (!IsSynchronising())
        SyncEditsWithSameID(strText);
}

// Reaches edits of derived classes as well, combo boxes included. Elements outside a ribbon bar,
// or with an ID of 0 or -1, have no partners.
void CZUVIRibbonEdit::SyncEditsWithSameID(LPCTSTR lpszText)
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, GetParentWnd());
    if (pBar == nullptr || GetID() == 0 || GetID() == UINT(-1))
        return;
    std::vector<CZUVIBaseRibbonElement*> sameCommand;
    pBar->GetElementsByID(GetID(), sameCommand);
    for (CZUVIBaseRibbonElement* pElement : sameCommand)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement);
        if (pOther == nullptr || pOther == this)
            continue;
        // While the flag is up, the other edit's SetEditText does not call this method in turn;
        // without it two edits would call each other without end.
        pOther->SetSynchronising(TRUE);
        pOther->SetEditText(lpszText);
        pOther->SetSynchronising(FALSE);
    }
}

// Takes over what the user typed. The text is stored and passed on before the command runs, so a
// handler that asks for it gets the new value.
void CZUVIRibbonEdit::CommitWindowText()
{
    if (!HasWindow(m_pWndEdit))
        return;
    CString strText;
    m_pWndEdit->GetWindowText(strText);
    SetEditText(strText);
    NotifyCommand(FALSE);
}

// ---- sizes ----

CSize CZUVIRibbonEdit::ComputeSize(CDC* pDC, BOOL bWithLabelText)
{
    // Besides returning the size, this sets m_nTextHeight, m_nVertMargin and m_nLabelWidth for
    // later layout and painting. Both size methods come through here, so the last call decides
    // whether the label width includes the text.
    int nWidth = GetBoxWidth();
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);
    // Rounds an odd text height up to an even one, such as 15 to 16, so that it can be halved
    // without a remainder.
    m_nTextHeight = tm.tmHeight + (tm.tmHeight % 2);

    if (CZUVIRibbonCategory* pCategory = GetParentCategory())
    {
        const int nImageHeight = pCategory->GetImageSize(FALSE).cy;
        // Makes the box about as high as a small image with 6 to spare: image 16 and text 16 give
        // a margin of (16 + 6 - 16) / 2 = 3 and a height of 22. Tall text still keeps a margin of
        // 2.
        m_nVertMargin = std::max(2, (nImageHeight + 6 - m_nTextHeight) / 2);
    }
    int nHeight = m_nTextHeight + 2 * m_nVertMargin;
    m_nLabelWidth = 0;

    // The label takes room only outside the quick access toolbar and toolbar mode. With a
    // horizontal margin of 2, an image 16 wide and a text 40 wide give 20 + 44 = 64, which is
    // added to the box width.
    if (!IsQATCopy() && !IsToolbarMode())
    {
        const CSize sizeImage = GetImageSize(RibbonImageSmall);
        if (sizeImage.cx > 0)
        {
            m_nLabelWidth += sizeImage.cx + 2 * m_nHorzMargin;
            nHeight = std::max(nHeight, int(sizeImage.cy));
        }
        const int nTextWidth = bWithLabelText && !GetText().IsEmpty() ? int(pDC->GetTextExtent(GetText()).cx) : 0;
        if (nTextWidth > 0)
        {
            m_nLabelWidth += nTextWidth + 2 * m_nHorzMargin;
            nHeight = std::max(nHeight, m_nTextHeight);
        }
        nWidth += m_nLabelWidth;
    }
    return CSize(nWidth, GetPreferredSize().cy + nHeight - 1);
}

CSize CZUVIRibbonEdit::GetIntermediateSize(CDC* pDC)
{
    return ComputeSize(pDC, TRUE);
}

CSize CZUVIRibbonEdit::GetCompactSize(CDC* pDC)
{
    return ComputeSize(pDC, FALSE);
}

// ---- the child windows ----

void CZUVIRibbonEdit::OnAfterChangeRect(CDC* pDC)
{
    CZUVIRibbonButton::OnAfterChangeRect(pDC);
    RepositionEditCtrl();
}

void CZUVIRibbonEdit::ResetImages()
{
    // With these emptied, RepositionEditCtrl no longer finds the box unchanged and places the
    // window anew, even if the element's rectangle is the same.
    m_rectCommand.SetRectEmpty();
    m_rectMenu.SetRectEmpty();
    CWnd* pHost = GetParentWnd();
    if (GetRect().IsRectEmpty() || !HasWindow(m_pWndEdit) || !m_pWndEdit->IsWindowVisible() || !HasWindow(pHost))
        return;
    CClientDC dc(pHost);
    OnAfterChangeRect(&dc);
}

// Creates the edit window on first need and returns TRUE at once when there is one. Callers must
// stop on FALSE, since m_pWndEdit is then null.
BOOL CZUVIRibbonEdit::EnsureEditCtrl(CWnd* pHost)
{
    if (m_pWndEdit != nullptr)
        return TRUE;
    static const DWORD kAlign[] = {ES_LEFT, ES_CENTER, ES_RIGHT};
    // An alignment outside 0..2 falls back to left, which also keeps the index within the table.
    const DWORD dwAlign = m_nAlign >= 0 && m_nAlign < 3 ? kAlign[m_nAlign] : ES_LEFT;
    m_pWndEdit.Take(CreateEdit(pHost, dwAlign | kEditStyle));
    if (m_pWndEdit == nullptr)
        return FALSE;
    if (IsDisabled())
        m_pWndEdit->EnableWindow(FALSE);
    // A rich edit control accepts a change of text mode only while it is empty, so this must come
    // before SetWindowText.
    m_pWndEdit->SendMessage(EM_SETTEXTMODE, TM_PLAINTEXT);
    // A rich edit control does not report changes unless asked to. The flag is added to the
    // present mask so that other notifications stay on.
    const LRESULT mask = m_pWndEdit->SendMessage(EM_GETEVENTMASK);
    m_pWndEdit->SendMessage(EM_SETEVENTMASK, 0, mask | ENM_CHANGE);
    m_pWndEdit->SendMessage(WM_SETFONT, WPARAM(pHost->SendMessage(WM_GETFONT)), TRUE);
    m_pWndEdit->SetWindowText(m_strEdit);
    return TRUE;
}

void CZUVIRibbonEdit::RepositionEditCtrl()
{
    const CRect rect = GetRect();
    if (rect.IsRectEmpty())
    {
        OnShow(FALSE);
        return;
    }
    CWnd* pHost = GetParentWnd();
    if (!HasWindow(pHost))
        return;
    // The old rectangle is read before it is overwritten; it tells below whether the window has to
    // move.
    const CRect rectPrevBox = GetCommandRect();
    SetLocationInGroup(1);
    SetCommandRect(rect);
    if (!EnsureEditCtrl(pHost))
        return;
    if (rectPrevBox == rect && m_pWndEdit->IsWindowVisible())
        return;

    CRect r = rect;
    const int nExtra = GetPreferredSize().cy / 2;
    r.DeflateRect(0, nExtra);
    // The box is aligned to the right and the label keeps what is left of it. A justified element
    // without a label gives the box its full width. OnDraw uses the same formula, so frame and
    // window agree.
    r.left = r.right - (IsJustified() && m_nLabelWidth == 0 ? rect.Width() : GetBoxWidth());
    if (m_bHasSpinButtons)
    {
        r.left += m_nHorzMargin;
        r.top += m_nVertMargin;
        // The right side keeps only 2 pixels, not the full margin, because the spin buttons sit
        // there.
        r.right -= 2;
        r.bottom -= m_nVertMargin;
    }
    else
        r.DeflateRect(m_nHorzMargin, m_nVertMargin);
    // Leaves a square as wide as the element is high: at the right for the search image or clear
    // button, at the left for the command search image.
    if (m_bSearchMode)
        r.right -= rect.Height();
    else if (IsCommandSearchBox())
        r.left += rect.Height();
    if (m_nTextHeight > 0)
    {
        // Centres the line of text by trimming above and below: a height of 24 with text of 16
        // trims 4 on each side. If the text is higher than the box, nothing is trimmed.
        const int d = std::max(0, int((r.Height() - m_nTextHeight) * 0.5 + 0.5));
        r.DeflateRect(0, d);
    }
    m_pWndEdit->SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);

    if (HasWindow(m_pWndSpin))
    {
        m_pWndSpin->SetOnGlass(IsQATCopy());
        // An up-down control lines itself up with its buddy when the buddy is set, so this is sent
        // again each time the edit window has moved. It has to follow SetWindowPos.
        m_pWndSpin->SendMessage(UDM_SETBUDDY, WPARAM(m_pWndEdit->GetSafeHwnd()));
        m_pWndSpin->ShowWindow(SW_SHOWNOACTIVATE);
    }
    PlaceClearButton(rect.Height() - 3);
}

// Puts the clear button at the right end, or left of the drop-down part if there is one. With a
// right edge of 200, a height of 22 and a side of 19 it runs from 180 to 199, inside the border.
// It is hidden while the text is empty, when the search image is painted in that spot.
void CZUVIRibbonEdit::PlaceClearButton(int nSide)
{
    if (!m_bSearchMode || !HasWindow(m_pBtnClear))
        return;
    const CRect rect = GetRect();
    const int x = (m_bHasDropDown ? GetMenuRect().left - 1 : rect.right) - rect.Height() + 2;
    m_pBtnClear->SetWindowPos(nullptr, x, rect.top + 1, nSide, nSide, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pBtnClear->ShowWindow(m_strEdit.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
}

// Returns the new edit window, or null with nothing left behind if it cannot be created. The spin
// and clear buttons are extras: if one fails, the edit is still returned and its pointer stays
// null.
CZUVIRibbonEditCtrl* CZUVIRibbonEdit::CreateEdit(CWnd* pWndParent, DWORD dwEditStyle)
{
    if (m_bReadOnly)
        dwEditStyle |= ES_READONLY;
    // The child windows are created with empty rectangles; RepositionEditCtrl gives them their
    // places.
    auto* pWndEdit = new CZUVIRibbonEditCtrl(*this);
    if (!pWndEdit->Create(dwEditStyle, CRect(), pWndParent, GetID()))
    {
        delete pWndEdit;
        return nullptr;
    }
    if (m_bHasSpinButtons)
        CreateSpinButton(pWndEdit, pWndParent);
    if (m_bSearchMode && m_pBtnClear == nullptr)
    {
        m_pBtnClear = new CZUVIClearButton(*this);
        if (!m_pBtnClear->Create(_T(""), WS_CHILD, CRect(), pWndParent, UINT(-1)))
            DestroyChild(m_pBtnClear);
    }
    // A limit of 0 or less leaves the control's own limit in force.
    if (m_nLimit > 0)
        pWndEdit->SendMessage(EM_EXLIMITTEXT, 0, m_nLimit);
    return pWndEdit;
}

// The edit window comes as a parameter because m_pWndEdit does not hold it yet: CreateEdit is
// still running and EnsureEditCtrl takes the result afterwards. m_pWndSpin is set only once the
// window exists.
BOOL CZUVIRibbonEdit::CreateSpinButton(CZUVIRibbonEditCtrl* pWndEdit, CWnd* pWndParent)
{
    if (!m_bHasSpinButtons)
        return FALSE;
    auto* pSpin = new CZUVIRibbonSpinButtonCtrl(*this);
    if (!pSpin->Create(WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_SETBUDDYINT, CRect(), pWndParent,
                       GetID()))
    {
        delete pSpin;
        return FALSE;
    }
    m_pWndSpin = pSpin;
    pSpin->SendMessage(UDM_SETBUDDY, WPARAM(pWndEdit->GetSafeHwnd()));
    pSpin->SendMessage(UDM_SETRANGE32, WPARAM(m_nMin), LPARAM(m_nMax));
    // Draws its buttons itself through the theme, hot and pressed halves tracked.
    pSpin->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    return TRUE;
}

// The clear button follows the text as well: showing the element does not bring it up while there
// is nothing to clear.
void CZUVIRibbonEdit::OnShow(BOOL bShow)
{
    const int nShow = bShow ? SW_SHOWNOACTIVATE : SW_HIDE;
    if (HasWindow(m_pWndEdit))
        m_pWndEdit->ShowWindow(nShow);
    if (HasWindow(m_pWndSpin))
        m_pWndSpin->ShowWindow(nShow);
    if (HasWindow(m_pBtnClear))
        m_pBtnClear->ShowWindow(bShow && !m_strEdit.IsEmpty() ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CZUVIRibbonEdit::OnEnable(BOOL bEnable)
{
    // The casts give the three pointers one common type, which the list in braces needs; null
    // entries are skipped by HasWindow.
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pWndEdit), static_cast<CWnd*>(m_pWndSpin), static_cast<CWnd*>(m_pBtnClear)})
    {
        if (HasWindow(pWnd))
            pWnd->EnableWindow(bEnable);
    }
}

void CZUVIRibbonEdit::OnFontChanged()
{
    CZUVIRibbonButton::OnFontChanged();
    CWnd* pHost = GetParentWnd();
    // The edit window does not inherit its host's font, so the host's current one is sent to it,
    // as at creation.
    if (HasWindow(m_pWndEdit) && HasWindow(pHost))
        m_pWndEdit->SendMessage(WM_SETFONT, WPARAM(pHost->SendMessage(WM_GETFONT)), TRUE);
    m_clrAppliedText = COLORREF(-1);
}

CWnd* CZUVIRibbonEdit::GetChildWnd() const
{
    return m_pWndEdit;
}

// The child windows paint themselves, so those that are visible are redrawn along with the
// element, and at once because of RDW_UPDATENOW.
void CZUVIRibbonEdit::Redraw()
{
    CZUVIRibbonButton::Redraw();
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pWndEdit), static_cast<CWnd*>(m_pWndSpin), static_cast<CWnd*>(m_pBtnClear)})
    {
        if (HasWindow(pWnd) && pWnd->IsWindowVisible())
            pWnd->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

// ---- state ----

BOOL CZUVIRibbonEdit::IsHighlighted() const
{
    // An edit being typed in keeps its highlighted look after the pointer has left it.
    return CZUVIRibbonButton::IsHighlighted() || m_bEditFocused;
}

void CZUVIRibbonEdit::OnHighlight(BOOL bHighlight)
{
    if (!HasWindow(m_pWndEdit) || !m_pWndEdit->IsWindowVisible())
        return;
    m_pWndEdit->SetHighlighted(bHighlight);
    m_pWndEdit->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIRibbonEdit::OnLButtonDown(CPoint point)
{
    // Only the base element's handling runs; the button's is passed over.
    CZUVIBaseRibbonElement::OnLButtonDown(point);
}

void CZUVIRibbonEdit::OnSetFocus(BOOL bSet)
{
    if (!HasWindow(m_pWndEdit) || !m_pWndEdit->IsWindowVisible())
        return;
    // Taking the focus selects the whole text, so that typing replaces it. Giving it up hands the
    // focus to the ribbon bar or, when the host is not one, to the host's parent; in that second
    // case the flag and the selection are cleared here.
    if (bSet)
    {
        m_pWndEdit->SetFocus();
        m_pWndEdit->SetSel(0, -1);
    }
    else if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, GetParentWnd()))
        pBar->SetFocus();
    else if (CWnd* pHost = GetParentWnd())
    {
        if (CWnd* pPopup = pHost->GetParent())
            pPopup->SetFocus();
        m_bEditFocused = FALSE;
        m_pWndEdit->SetSel(0, 0);
        Redraw();
    }
    m_pWndEdit->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// TRUE means that the edit had the focus and gave it up because of this click. A click within the
// element, or one while the element itself counts as focused, is left alone.
BOOL CZUVIRibbonEdit::OnClickOutside(CPoint point)
{
    if (GetRect().PtInRect(point) || !m_bEditFocused || IsFocused())
        return FALSE;
    OnSetFocus(FALSE);
    return TRUE;
}

// FALSE means the key was not handled. An element without a rectangle has no box to enter, so it
// acts as a plain button; otherwise the menu key opens the drop-down and another key moves the
// focus into the edit window.
BOOL CZUVIRibbonEdit::OnKey(BOOL bIsMenuKey)
{
    if (IsDisabled())
        return FALSE;
    if (GetRect().IsRectEmpty())
        return CZUVIRibbonButton::OnKey(bIsMenuKey);
    if (bIsMenuKey)
    {
        DropDownList();
        return TRUE;
    }
    if (HasWindow(m_pWndEdit))
    {
        m_pWndEdit->SetFocus();
        if (!m_strEdit.IsEmpty())
            m_pWndEdit->SetSel(0, -1);
    }
    return TRUE;
}

BOOL CZUVIRibbonEdit::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    CZUVIRibbonButton::FillAccData(pHost, data);
    data.value = m_strEdit;
    // While the drop-down part is highlighted, it is described instead of the text box, as a push
    // button without states; focus and invisibility are added afterwards in either case.
    if (IsMenuPartHighlighted())
    {
        data.role = ROLE_SYSTEM_PUSHBUTTON;
        data.state = 0;
    }
    else
        data.role = ROLE_SYSTEM_TEXT;
    if (IsFocused())
        data.state |= STATE_SYSTEM_FOCUSED;
    if (GetRect().IsRectEmpty())
        data.state |= STATE_SYSTEM_INVISIBLE;
    return TRUE;
}

// Copies settings and text, not windows. If the source is not an edit, only the button's part is
// taken over.
void CZUVIRibbonEdit::CopyFrom(const CZUVIBaseRibbonElement& s)
{
    CZUVIRibbonButton::CopyFrom(s);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, const_cast<CZUVIBaseRibbonElement*>(&s));
    if (pSrc == nullptr)
        return;
    m_strEdit = pSrc->m_strEdit;
    // Alignment, read-only state, text limit and spin buttons are applied when the window is
    // created, so the old one must go for the copied values to take effect.
    DestroyCtrl();
    m_nWidth = pSrc->m_nWidth;
    m_nWidthToolbar = pSrc->m_nWidthToolbar;
    m_bHasSpinButtons = pSrc->m_bHasSpinButtons;
    m_bHasDropDown = pSrc->m_bHasDropDown;
    m_nMin = pSrc->m_nMin;
    m_nMax = pSrc->m_nMax;
    m_nAlign = pSrc->m_nAlign;
    m_nLabelWidth = pSrc->m_nLabelWidth;
    m_bSearchMode = pSrc->m_bSearchMode;
    m_strSearchPrompt = pSrc->m_strSearchPrompt;
    m_imageSearch.Clear();
    const_cast<CZUVIToolBarImages&>(pSrc->m_imageSearch).CopyTo(m_imageSearch);
    m_bFixedWidth = pSrc->m_bFixedWidth;
    m_bAutoComplete = pSrc->m_bAutoComplete;
    m_nLimit = pSrc->m_nLimit;
    m_bReadOnly = pSrc->m_bReadOnly;
}

// ---- painting ----

UINT CZUVIRibbonEdit::AlignFormat() const
{
    if (IsCommandListItem())
        return 0;
    return m_nAlign == 1 ? DT_CENTER : m_nAlign == 2 ? DT_RIGHT : 0;
}

void CZUVIRibbonEdit::DrawBoxText(CDC* pDC, CRect rect, const CString& text)
{
    rect.DeflateRect(m_nHorzMargin, m_nVertMargin);
    // DT_NOPREFIX draws an ampersand in the value as it is, not as an underline mark.
    DrawMenuItemText(pDC, text, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | AlignFormat(), COLORREF(-1));
}

void CZUVIRibbonEdit::OnDraw(CDC* pDC)
{
    // The rectangle, highlight and command rectangle are changed for the theme, which reads them
    // from the element, and restored at the end. Code added in between must not return early.
    const CRect rectSaved = GetRect();
    if (rectSaved.IsRectEmpty())
        return;
    OnDrawLabelAndImage(pDC);

    const BOOL bHotSaved = IsHotFlag();
    SetHighlighted(!IsDisabled() && (bHotSaved || IsFocused()));
    CRect rect = rectSaved;
    if (IsQATCopy() || IsCaptionElement())
        rect.bottom--;
    SetRect(rect);
    CRect box = rect;
    box.left = box.right - (IsJustified() && m_nLabelWidth == 0 ? rect.Width() : GetBoxWidth());
    const CRect rectBoxSaved = GetCommandRect();
    SetCommandRect(box);

    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->OnFillRibbonButton(pDC, this);
    // An existing edit window shows the text itself; painting it here as well would draw it twice.
    if (m_pWndEdit == nullptr)
        DrawBoxText(pDC, box, m_strEdit);
    if (m_bSearchMode && m_strEdit.IsEmpty() && m_imageSearch.GetCount() > 0)
    {
        CRect square = rect;
        square.left = square.right - rect.Height();
        m_imageSearch.Draw(pDC, square, 0, 1, 1, RECT{0, 0, 0, 0}, BYTE(IsDisabled() ? 127 : 255));
    }
    if (IsCommandSearchBox())
        DrawCommandSearchImage(pDC, rect);
    pTheme->OnDrawRibbonButtonBorder(pDC, this);

    SetCommandRect(rectBoxSaved);
    SetRect(rectSaved);
    SetHighlighted(bHotSaved);
}

// Paints a sample of the edit for a list row: image, text and a small box at the right. The
// element's state and rectangles are borrowed for this and put back, so its real layout is
// untouched.
void CZUVIRibbonEdit::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL, BOOL)
{
    // A customization list shows every entry as enabled.
    const BOOL bDisabled = IsDisabled();
    SetDisabled(FALSE);
    const CSize sizeImage = GetImageSize(RibbonImageSmall);
    if (sizeImage.cx > 0)
    {
        CRect rectImage = rect;
        rectImage.DeflateRect(1, 0);
        rectImage.top = rect.CenterPoint().y - sizeImage.cy / 2;
        rectImage.bottom = rectImage.top + sizeImage.cy;
        rectImage.right = rectImage.left + sizeImage.cx;
        DrawImage(pDC, RibbonImageSmall, rectImage);
    }
    CRect rectBox = rect;
    // The sample box is twice as wide as the row is high: a row 20 high that ends at 200 gives 160
    // to 200, deflated to 161 to 199, and the text stops at 161.
    rectBox.left = rectBox.right - 2 * rect.Height();
    rectBox.DeflateRect(1, 1);
    CRect rectText(rect.left + nTextOffset, rect.top, rectBox.left, rect.bottom);
    rectText.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(3), 0);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    const CRect rectSaved = GetRect();
    const CRect rectCommandSaved = GetCommandRect();
    CRect rectCommand = rectBox;
    rectCommand.right -= ZUVIGlobalUtils.ScaleForDpi(15);
    SetRect(rectBox);
    SetCommandRect(rectCommand);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->OnFillRibbonButton(pDC, this);
    pTheme->OnDrawRibbonButtonBorder(pDC, this);
    CRect rectStrip(rectCommand.right, rectBox.top, rectBox.right, rectBox.bottom);
    if (m_bHasDropDown)
    {
        rectStrip.DeflateRect(1, 1);
        pTheme->OnDrawRibbonComboDropButton(pDC, this, rectStrip, FALSE, FALSE, FALSE);
    }
    else
        DrawIBeam(pDC, rectBox);
    SetCommandRect(rectCommandSaved);
    SetRect(rectSaved);
    SetDisabled(bDisabled);
}

// Draws the text cursor mark that tells a plain edit from a combo box in the list. nHalf is 3 and
// LineTo leaves out its end point, so the + 1 makes both cross strokes 7 pixels wide, centred on
// x.
void CZUVIRibbonEdit::DrawIBeam(CDC* pDC, CRect rect)
{
    rect.DeflateRect(3, 3);
    const int x = rect.CenterPoint().x;
    CZUVIPenSelector pen(*pDC, ::GetStockObject(BLACK_PEN));
    const int nHalf = 7 / 2;
    pDC->MoveTo(x - nHalf, rect.top);
    pDC->LineTo(x + nHalf + 1, rect.top);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom);
    pDC->MoveTo(x - nHalf, rect.bottom - 1);
    pDC->LineTo(x + nHalf + 1, rect.bottom - 1);
}

void CZUVIRibbonEdit::DrawCommandSearchImage(CDC* pDC, const CRect& rect)
{
    COLORREF clrPrompt = ZUVIGlobalData.grayTextColor;
    COLORREF clrLink = clrPrompt;
    CZUVIVisualManager::GetCurrentManager()->GetEditPromptColors(clrPrompt, clrLink, nullptr);
    // Reloaded only when the theme's prompt colour changed since the last recolouring.
    if (m_imageCommandSearch.GetCount() == 0 || clrPrompt != m_clrCommandSearchImage)
    {
        // The image is loaded again, not recoloured in place, because mapping replaces its black
        // pixels and leaves none for a second mapping. The colour is remembered only after
        // success, so a failed load is tried again at the next painting.
        m_imageCommandSearch.Clear();
        CZUVILocalResource localResource;
        if (!m_imageCommandSearch.Load(IDB_ZUVI_RIBBON_COMMAND_SEARCH))
            return;
        m_imageCommandSearch.SetSingleImage(TRUE);
        m_imageCommandSearch.MapColor(RGB(0, 0, 0), clrPrompt);
        ZUVIGlobalUtils.ScaleToolBarImagesForDpi(m_imageCommandSearch);
        m_clrCommandSearchImage = clrPrompt;
    }
    // The square at the left that RepositionEditCtrl keeps free of the edit window.
    const CRect square(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    m_imageCommandSearch.Draw(pDC, square, 0, 1, 1);
}

void CZUVIRibbonEdit::OnDrawLabelAndImage(CDC* pDC)
{
    if (IsQATCopy() || IsToolbarMode())
        return;
    const CRect rect = GetRect();
    const CSize sizeImage = GetImageSize(RibbonImageSmall);
    int x = rect.left;
    if (sizeImage.cx > 0)
    {
        const CRect rectImage(CPoint(rect.left + m_nHorzMargin, rect.CenterPoint().y - sizeImage.cy / 2), sizeImage);
        DrawImage(pDC, RibbonImageSmall, rectImage);
        x = rectImage.right;
    }
    // The text is left out in compact mode, where ComputeSize reserved room for the image alone.
    if (GetText().IsEmpty() || IsCompactMode())
        return;
    CRect rectLabel(x + m_nHorzMargin, rect.top, rect.right, rect.bottom);
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (!IsCommandListItem() && m_nAlign != 0)
    {
        // A centred or right-aligned label must end where the box begins, so the box and any
        // drop-down part are taken off first.
        rectLabel.right -= GetBoxWidth() + (m_bHasDropDown ? GetDropDownWidth() : 0);
        nFormat |= m_nAlign == 1 ? DT_CENTER : DT_RIGHT;
        if (sizeImage.cx == 0)
            rectLabel.left -= m_nAlign == 1 ? m_nHorzMargin / 2 : m_nHorzMargin;
    }
    const COLORREF clrText = IsDisabled() ? ZUVIGlobalData.grayTextColor : COLORREF(-1);
    DrawMenuItemText(pDC, GetText(), rectLabel, nFormat, clrText);
}

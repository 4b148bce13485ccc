// The combo box's painting: background, selection text or prompt, drop button and frame through the
// current theme, and its owner-drawn items with their images, indents and separators.
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace combo_box_paint
{
// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in an
// item's text visible instead of turning it into an underline.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

CZUVIVisualManager* Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

int ContentMargin()
{
    return ZUVIGlobalUtils.ScaleForDpi(4);
}

UINT TextFormat(DWORD dwExStyle)
{
    // Only WS_EX_RIGHT aligns the text to the right. A box that has just WS_EX_LEFTSCROLLBAR is
    // mirrored for its button and margins but keeps left-aligned text.
    return kTextFormat | ((dwExStyle & WS_EX_RIGHT) != 0 ? DT_RIGHT : 0);
}
}  // namespace combo_box_paint

void CZUVIComboBox::OnPaint()
{
    if (ZUVIGlobalData.isWin9x)
    {
        Default();
        return;
    }
    // This runs before the choice below because it also hands the prompt or error to the edit
    // child, which is needed even when the system paints the box.
    const BOOL bPromptOnly = PreparePrompt();
    if (!m_bVisualManagerStyle && !m_bOnGlass && !bPromptOnly)
    {
        Default();
        return;
    }
    // The paint DC may be made only after Default has been ruled out: BeginPaint empties the
    // update region, and the default painting would then find nothing to draw.
    CPaintDC dc(this);
    OnDraw(&dc, bPromptOnly);
}

// TRUE means that the box itself must draw the prompt or error in place of its selection, which
// happens only without an edit child. With one, the text is passed to the child and the answer is
// FALSE. An error wins over the prompt and shows even when the box has text; the prompt needs an
// empty box.
BOOL CZUVIComboBox::PreparePrompt()
{
    if (m_strPrompt.IsEmpty() && m_strErrorMessage.IsEmpty())
        return FALSE;
    const BOOL bNoText = GetWindowTextLength() == 0;
    if (m_wndEdit.GetSafeHwnd() == nullptr)
        return !m_strErrorMessage.IsEmpty() || (bNoText && !m_strPrompt.IsEmpty());
    if (!m_strErrorMessage.IsEmpty())
        m_wndEdit.SetErrorMessage(m_strErrorMessage, m_clrErrorText, TRUE);
    else
        m_wndEdit.SetPrompt(bNoText ? m_strPrompt : CString(), m_clrPrompt, TRUE);
    return FALSE;
}

BOOL CZUVIComboBox::OnEraseBkgnd(CDC*)
{
    // In theme mode OnDraw fills the background itself, so erasing first would only add flicker.
    return m_bVisualManagerStyle ? TRUE : BOOL(Default());
}

// The control draws its own frame in the client area.
void CZUVIComboBox::OnNcPaint()
{
    if (ZUVIGlobalData.isWin9x)
        Default();
}

LRESULT CZUVIComboBox::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0)
        return 0;
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    // OnDraw sends WM_PRINTCLIENT to this same box to get the field painted. The flag marks that
    // nested call, which must end in Default or DrawItem; going to OnDraw again would recurse
    // without end.
    if (m_bIsPrintingClient)
    {
        if (!IsOwnerDrawn())
            return Default();
        PrintOwnerDrawnField(pDC);
        return 0;
    }
    // The low two bits hold the box's type as a number, 1 for simple, 2 for dropdown and 3 for
    // drop list, so they are compared as a whole. A plain bit test for CBS_SIMPLE would also match
    // a drop list.
    if ((GetStyle() & 3) != CBS_SIMPLE)
    {
        const BOOL bPromptOnly = PreparePrompt();
        if (m_bVisualManagerStyle || bPromptOnly)
        {
            OnDraw(pDC, bPromptOnly);
            return 0;
        }
    }
    return Default();
}

// --- the whole control -----------------------------------------------------------------------------

void CZUVIComboBox::OnDraw(CDC* pDC, BOOL bDrawPromptOnly)
{
    const BOOL bSimple = (GetStyle() & 3) == CBS_SIMPLE;
    CZUVIMemDC memDC(*pDC, this, m_bOnGlass ? 255 : 0);
    CDC& dc = memDC.GetDC();
    CRect rectClient;
    GetClientRect(rectClient);

    // A separate copy, because FillBackground may move its bottom edge for a simple box while the
    // text and button keep to the client area.
    CRect rectFrame = rectClient;
    FillBackground(&dc, rectFrame);
    BOOL bPlainFrame = TRUE;
    if (bDrawPromptOnly)
        DrawPromptText(&dc, rectClient);
    else
    {
        // An ordinary box is printed by the system only if DrawSelectionText reports that nothing
        // was drawn. An owner-drawn box skips that step, so its field is printed unless the box is
        // simple.
        if (!IsOwnerDrawn())
            bPlainFrame = DrawSelectionText(&dc, rectClient);
        if (!bSimple && bPlainFrame)
        {
            // The system (or DrawItem, for owner-drawn boxes) paints the field into our buffer.
            m_bIsPrintingClient = TRUE;
            // The message must be sent, not posted, so that it is handled while the flag is set.
            // Without PRF_CLIENT OnPrintClient would return at once and leave the field empty.
            SendMessage(WM_PRINTCLIENT, WPARAM(dc.GetSafeHdc()), PRF_CLIENT);
            m_bIsPrintingClient = FALSE;
        }
    }
    // A clip region left on the DC by the item drawing would cut off the button and frame, which
    // lie outside the field.
    if (IsOwnerDrawn())
        dc.SelectClipRgn(nullptr);
    if (!bSimple)
        DrawDropButton(&dc, rectClient);
    DrawFrame(&dc, rectFrame, bPlainFrame);

    // The inner line comes after all content, so it is drawn without a fill and covers no more
    // than a one-pixel ring inside the frame.
    rectClient.DeflateRect(1, 1);
    CZUVIDrawManager(dc).DrawRect(rectClient, COLORREF(-1),
                                  m_bVisualManagerStyle ? ZUVIGlobalData.barHighlightColor
                                                        : ZUVIGlobalData.windowColor);
}

// A simple box's frame runs down to the bottom of its list; rectFrame is grown to it.
void CZUVIComboBox::FillBackground(CDC* pDC, CRect& rectFrame)
{
    if ((GetStyle() & 3) != CBS_SIMPLE)
    {
        CZUVIDrawManager(*pDC).DrawRect(
            rectFrame, m_bVisualManagerStyle ? ZUVIGlobalData.barHighlightColor : ZUVIGlobalData.windowColor,
            COLORREF(-1));
        return;
    }
    const HBRUSH hBrush = combo_box_paint::Theme()->GetEditBackgroundBrush(&m_wndEdit);
    COMBOBOXINFO info{};
    // GetComboBoxInfo needs the structure's size filled in before the call.
    info.cbSize = sizeof info;
    if (ZUVIGlobalData.GetComboBoxInfo(GetSafeHwnd(), &info) && ::IsWindow(info.hwndList))
    {
        ZUVIGlobalData.PaintParentBackground(this, pDC);
        CRect rectList;
        ::GetWindowRect(info.hwndList, rectList);
        // GetWindowRect gives screen coordinates, while the frame is drawn in client ones. The
        // changed bottom goes back to OnDraw through the reference, so fill and frame end on the
        // same line; if the list cannot be found, the client height stays.
        ScreenToClient(rectList);
        rectFrame.bottom = rectList.bottom;
    }
    ::FillRect(pDC->GetSafeHdc(), rectFrame, hBrush);
}

void CZUVIComboBox::DrawPromptText(CDC* pDC, const CRect& rectClient)
{
    COLORREF clrText = m_strErrorMessage.IsEmpty() ? m_clrPrompt : m_clrErrorText;
    // A colour of -1 means none was set for the prompt or error, and light gray from the theme or
    // the global data takes its place.
    if (clrText == COLORREF(-1))
        clrText = m_bVisualManagerStyle ? combo_box_paint::Theme()->GetLightGrayTextColor()
                                        : ZUVIGlobalData.lightGrayTextColor;
    CZUVIFontSelector font(*pDC, GetFont(), COLORREF(-1), TRUE);

    CRect rect = rectClient;
    if (IsMirrored())
        rect.right -= combo_box_paint::ContentMargin();
    else
        rect.left += combo_box_paint::ContentMargin();
    if ((GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0)
        rect.DeflateRect(1, 1);
    DrawItemText(pDC, m_strErrorMessage.IsEmpty() ? m_strPrompt : m_strErrorMessage, rect,
                 combo_box_paint::TextFormat(GetExStyle()), clrText);
}

// TRUE when the frame stays plain: the theme neither drew the text nor is in charge of the look.
BOOL CZUVIComboBox::DrawSelectionText(CDC* pDC, const CRect& rectClient)
{
    // The theme gets the first chance to draw the text. FALSE tells OnDraw that the field is done,
    // so it neither asks the system to print it nor draws the plain frame.
    if (combo_box_paint::Theme()->OnDrawComboBoxText(pDC, this))
        return FALSE;
    if (!m_bVisualManagerStyle)
        return TRUE;
    CString strText;
    GetWindowText(strText);
    const BOOL bFocused = ::GetFocus() == GetSafeHwnd();
    // The theme call also paints the background, so it is made for a disabled box too, and only
    // the returned text colour is replaced afterwards.
    COLORREF clrText =
        combo_box_paint::Theme()->OnFillComboBoxItem(pDC, this, GetCurSel(), rectClient, bFocused, bFocused);
    if (!IsWindowEnabled())
        clrText = combo_box_paint::Theme()->GetDisabledTextColor();

    CZUVIFontSelector font(*pDC, GetFont(), COLORREF(-1), TRUE);
    CRect rect = rectClient;
    // In a client area 200 wide, with a scroll bar of 17 and a margin of 4, the text runs from 4
    // to 183, or from 17 to 196 when mirrored.
    const int nScrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    if (IsMirrored())
    {
        rect.left += nScrollWidth;
        rect.right -= combo_box_paint::ContentMargin();
    }
    else
    {
        rect.left += combo_box_paint::ContentMargin();
        rect.right -= nScrollWidth;
    }
    DrawItemText(pDC, strText, rect, combo_box_paint::TextFormat(GetExStyle()), clrText);
    return FALSE;
}

void CZUVIComboBox::DrawDropButton(CDC* pDC, const CRect& rectClient)
{
    // For a client area of 200 by 24, a scroll bar of 17 and a margin of 4, the strip runs from
    // 179 to 200. Deflating it by 2 leaves a button from 181 to 198, 20 high.
    const int nWidth = ::GetSystemMetrics(SM_CXVSCROLL) + combo_box_paint::ContentMargin();
    m_rectBtn = rectClient;
    if (IsMirrored())
        m_rectBtn.right = m_rectBtn.left + nWidth;
    else
        m_rectBtn.left = m_rectBtn.right - nWidth;
    m_rectBtn.DeflateRect(2, 2);

    CZUVIDrawOnGlass onGlass(m_bOnGlass);
    // The temporary button exists only to tell the theme that it is drawing for a control and not
    // for a toolbar item.
    CZUVIToolbarComboBoxButton button;
    button.SetControlCombo(TRUE);
    combo_box_paint::Theme()->OnDrawComboDropButton(pDC, m_rectBtn, !IsWindowEnabled(), m_bIsDroppedDown,
                                                    m_bIsButtonHighlighted, &button);
}

void CZUVIComboBox::DrawFrame(CDC* pDC, const CRect& rectFrame, BOOL bPlainFrame)
{
    if (bPlainFrame)
        CZUVIDrawManager(*pDC).DrawRect(rectFrame, COLORREF(-1), ZUVIGlobalData.barShadowColor);
    else
        combo_box_paint::Theme()->OnDrawControlBorder(pDC, rectFrame, this, m_bOnGlass);
}

void CZUVIComboBox::DrawItemText(CDC* pDC, const CString& strText, CRect rect, UINT nFormat, COLORREF clrText)
{
    // Plain GDI text writes no alpha values, which glass needs, so the theme draws the text there.
    if (m_bOnGlass)
    {
        combo_box_paint::Theme()->OnDrawTextOnGlass(pDC, strText, rect, nFormat, 0, clrText);
        return;
    }
    CZUVITextColorSelector color(*pDC, clrText);
    pDC->DrawText(strText, rect, nFormat);
}

// --- the owner-drawn selection field and items -----------------------------------------------------

void CZUVIComboBox::PrintOwnerDrawnField(CDC* pDC)
{
    // Without a selection this is -1. It travels through the unsigned itemID and is cast back in
    // DrawItem, which then paints the background and stops.
    const int nSelection = GetCurSel();
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = UINT(GetDlgCtrlID());
    dis.itemID = UINT(nSelection);
    dis.itemAction = ODA_DRAWENTIRE;
    // This state marks the selection field; DrawItem uses it to decide whether the glass
    // background applies.
    dis.itemState = ODS_COMBOBOXEDIT;
    if (::GetFocus() == GetSafeHwnd())
        dis.itemState |= ODS_SELECTED;
    if (!IsWindowEnabled())
        dis.itemState |= ODS_DISABLED;
    dis.hwndItem = GetSafeHwnd();
    dis.hDC = pDC->GetSafeHdc();
    if (nSelection >= 0)
        dis.itemData = GetItemData(nSelection);

    CRect rect;
    GetClientRect(rect);
    // With a client width of 200 and a scroll bar of 17 the field ends at 181, which is where
    // DrawDropButton starts the button when its margin is 4.
    rect.DeflateRect(2, 2);
    if ((GetStyle() & 3) != CBS_SIMPLE)
    {
        if (IsMirrored())
            rect.left += ::GetSystemMetrics(SM_CXVSCROLL);
        else
            rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    }
    dis.rcItem = rect;
    // DrawItem selects no font of its own, so the box's font has to be on the DC before the call.
    CZUVIObjectSelector font(*pDC);
    font.Select(GetFont());
    DrawItem(&dis);
}

// Paints the item's background and returns the text colour that goes with it, so the two always
// match. A disabled box gets its background in the usual way, but gray text whatever the branch
// chose.
COLORREF CZUVIComboBox::OnFillItem(CDC* pDC, int nIndex, CRect rect, BOOL bHighlighted, BOOL bSelected)
{
    COLORREF clrText = COLORREF(-1);
    if (m_bOnGlass)
    {
        CZUVIDrawManager(*pDC).DrawRect(rect, ZUVIGlobalData.windowColor, COLORREF(-1));
        clrText = ZUVIGlobalData.windowTextColor;
    }
    else if (m_bVisualManagerStyle)
        clrText = combo_box_paint::Theme()->OnFillComboBoxItem(pDC, this, nIndex, rect, bHighlighted, bSelected);
    else
    {
        pDC->FillRect(rect, bSelected ? &ZUVIGlobalData.highlightBrush : &ZUVIGlobalData.windowBrush);
        clrText = bSelected ? ZUVIGlobalData.highlightTextColor : ZUVIGlobalData.windowTextColor;
    }
    return IsWindowEnabled() ? clrText : ZUVIGlobalData.grayTextColor;
}

void CZUVIComboBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    // The text colour and background mode set below must be put back on every way out, including
    // the early return for an empty selection.
    CZUVIDCStateSaver saved(*pDC);
    const BOOL bSelected = IsItemDrawnSelected(*lpDIS);
    const int nItem = int(lpDIS->itemID);

    // Only the selection field gets the glass background; the list is an ordinary window.
    const BOOL bOnGlass = m_bOnGlass;
    // OnFillItem reads the member and takes no parameter for glass, so the flag is changed just
    // around that call and restored at once.
    m_bOnGlass = bOnGlass && (lpDIS->itemState & ODS_COMBOBOXEDIT) != 0;
    const COLORREF clrText = OnFillItem(pDC, nItem, lpDIS->rcItem, FALSE, bSelected);
    m_bOnGlass = bOnGlass;
    if (clrText != COLORREF(-1))
        pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);
    if (nItem < 0)
        return;

    const CZUVIComboBoxItemData record = GetItemRecordOrDefault(nItem);
    const BOOL bRight = (GetExStyle() & WS_EX_RIGHT) != 0;
    CRect rectText = lpDIS->rcItem;
    // Indents belong to the list; when the field is being printed the text starts at its edge.
    if (!m_bIsPrintingClient)
    {
        if (bRight)
            rectText.right -= record.m_nIndent;
        else
            rectText.left += record.m_nIndent;
    }
    // DrawItemImage also moves the text's edge past the image, so it has to run before the text is
    // placed.
    if (GetImageSize() != CSize(0, 0))
        DrawItemImage(pDC, *lpDIS, record, rectText);

    CString strText;
    GetLBText(nItem, strText);
    rectText.DeflateRect(m_nTextMargin, 0);
    // The DC's colour is passed rather than clrText, because clrText may be -1, in which case the
    // DC kept its own.
    DrawItemText(pDC, strText, rectText, combo_box_paint::TextFormat(GetExStyle()), pDC->GetTextColor());

    DrawMarkedSeparator(pDC, *lpDIS);
}

BOOL CZUVIComboBox::IsItemDrawnSelected(const DRAWITEMSTRUCT& dis) const
{
    // While the list is open the printed field is drawn as selected even if the box does not have
    // the focus.
    return (dis.itemState & ODS_SELECTED) != 0 || (m_bIsPrintingClient && m_bIsDroppedDown);
}

void CZUVIComboBox::DrawMarkedSeparator(CDC* pDC, const DRAWITEMSTRUCT& dis)
{
    const int nItem = int(dis.itemID);
    // In theme mode the line is drawn only for items of the dropped list, which sets
    // m_bDrawingListItem around its call, and so not in the selection field.
    if (nItem >= 0 && GetItemRecordOrDefault(nItem).m_bSeparator && (!m_bVisualManagerStyle || m_bDrawingListItem))
        DrawItemSeparator(pDC, dis.rcItem);
}

void CZUVIComboBox::DrawItemImage(CDC* pDC, const DRAWITEMSTRUCT& dis, const CZUVIComboBoxItemData& record,
                                  CRect& rectText)
{
    const CSize sizeImage = GetImageSize();
    const CRect& rectItem = dis.rcItem;
    const BOOL bRight = (GetExStyle() & WS_EX_RIGHT) != 0;
    // An image 16 high in an item of 20 starts 2 below the top. One of 24 would give -2, and the
    // maximum keeps it at the top.
    const int y = rectItem.top + std::max(0, int(rectItem.Height() - sizeImage.cy) / 2);
    const int x = bRight ? rectText.right - m_nTextMargin - sizeImage.cx : rectText.left + m_nTextMargin;
    if (record.m_nImage >= 0)
    {
        if (m_hImageList != nullptr)
            ::ImageList_Draw(m_hImageList, record.m_nImage, pDC->GetSafeHdc(), x, y, ILD_TRANSPARENT);
        else
            m_Images.Draw(pDC, CRect(CPoint(x, y), sizeImage), record.m_nImage, 0, 0, RECT{0, 0, 0, 0},
                          (dis.itemState & ODS_DISABLED) != 0 ? 127 : 255);
    }
    // The space is taken even when the item has no image, so that all texts line up. With the edge
    // at 0, a margin of 3, an image 16 wide and a gap of 2, the text area starts at 21.
    const int nGap = ZUVIGlobalUtils.ScaleForDpi(2);
    if (bRight)
        rectText.right = x - nGap;
    else
        rectText.left = x + sizeImage.cx + nGap;
}

void CZUVIComboBox::DrawItemSeparator(CDC* pDC, const CRect& rectItem)
{
    CZUVIPenSelector pen(*pDC,
                         m_bVisualManagerStyle ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.buttonShadowColor);
    // The line lies on the top edge of the marked item and so divides it from the item above.
    pDC->MoveTo(rectItem.left, rectItem.top);
    pDC->LineTo(rectItem.right, rectItem.top);
}

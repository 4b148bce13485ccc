/*
 * Paints a column header through the current visual manager and keeps the sort marks and the hot
 * item that the painting needs. OnPaint and OnPrintClient both end in OnDraw, which fills the
 * background, lets OnDrawItem draw one item after another and finishes with the area to their
 * right. Within an item, the arrow, check box, image and bitmap each cut their share off one
 * rectangle passed by reference, and the text gets what is left, so their order matters. The mouse
 * handlers only update state and repaint, then hand the message on to the platform.
 */
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIHeaderCtrl, CHeaderCtrl)

namespace
{
CZUVIVisualManager* HeaderTheme()
{
    // Fetched anew at each use, so a change of the current manager shows at the next paint.
    return CZUVIVisualManager::GetCurrentManager();
}

int TextMargin()
{
    return ZUVIGlobalUtils.ScaleForDpi(4);
}

int EdgeMargin()
{
    return ZUVIGlobalUtils.ScaleForDpi(2);
}
}  // namespace

BEGIN_MESSAGE_MAP(CZUVIHeaderCtrl, CHeaderCtrl)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_MOUSELEAVE()
ON_MESSAGE(WM_SETFONT, &CZUVIHeaderCtrl::OnSetFont)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIHeaderCtrl::OnSetControlVMMode)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIHeaderCtrl::OnPrintClient)
END_MESSAGE_MAP()

CZUVIHeaderCtrl::CZUVIHeaderCtrl() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

// --- sort state --------------------------------------------------------------------------------------

void CZUVIHeaderCtrl::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd)
{
    // Adding needs both bAdd and multiple sorting; with either one missing, the old marks go
    // first.
    if (nColumn < 0 || !(bAdd && m_bMultipleSort))
        m_sortStates.clear();
    // Only sorted columns have an entry, so GetColumnState reports 0 for a column that is missing
    // from the map.
    if (nColumn >= 0)
        m_sortStates[nColumn] = bAscending ? 1 : -1;
    if (GetSafeHwnd() != nullptr)
        RedrawWindow();
}

int CZUVIHeaderCtrl::GetColumnState(int nColumn) const
{
    const auto found = m_sortStates.find(nColumn);
    return found == m_sortStates.end() ? 0 : found->second;
}

// --- creation and font -------------------------------------------------------------------------------

int CZUVIHeaderCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CHeaderCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    FindDialogParent();
    return 0;
}

void CZUVIHeaderCtrl::PreSubclassWindow()
{
    // Attaching to an existing window brings no WM_CREATE, so the search for a dialog is made here
    // as well as in OnCreate.
    CHeaderCtrl::PreSubclassWindow();
    FindDialogParent();
    HFONT hFont = m_hFont;
    // The local copy replaces m_hFont only when the call reports success.
    if (ZUVIGlobalUtils.TakeParentDialogFont(this, hFont, TRUE))
        m_hFont = hFont;
}

void CZUVIHeaderCtrl::FindDialogParent()
{
    // Looks through all ancestors, not just the direct parent, because a header usually sits
    // inside a list control. The flag is only ever set here, never cleared.
    for (CWnd* pParent = GetParent(); pParent != nullptr; pParent = pParent->GetParent())
        if (pParent->IsKindOf(RUNTIME_CLASS(CDialog)))
        {
            m_bIsDlgControl = TRUE;
            return;
        }
}

void CZUVIHeaderCtrl::OnDestroy()
{
    // The font belongs to whoever set it, so the handle is dropped and not deleted.
    m_hFont = nullptr;
    CHeaderCtrl::OnDestroy();
}

LRESULT CZUVIHeaderCtrl::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (LOWORD(lParam) != 0)
        RedrawWindow();
    return Default();
}

CFont* CZUVIHeaderCtrl::SelectFont(CDC* pDC)
{
    // A font set by WM_SETFONT wins, then the stock GUI font in a dialog, then the library's
    // regular font. The caller must select the returned font back into the device context.
    if (m_hFont != nullptr)
        return pDC->SelectObject(CFont::FromHandle(m_hFont));
    if (m_bIsDlgControl)
        return static_cast<CFont*>(pDC->SelectStockObject(DEFAULT_GUI_FONT));
    return pDC->SelectObject(&ZUVIGlobalData.regularFont);
}

LRESULT CZUVIHeaderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    return 0;
}

// --- painting ----------------------------------------------------------------------------------------

BOOL CZUVIHeaderCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, since OnDraw fills the whole client area itself; erasing
    // first would only flicker.
    return TRUE;
}

void CZUVIHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CZUVIHeaderCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // While OnDraw asks the platform for its own painting, this message must reach the default
    // handler; without the flag OnDraw would call itself without end.
    if (m_bSelfPrint || (lParam & PRF_CLIENT) == 0)
        return Default();
    OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void CZUVIHeaderCtrl::OnFillBackground(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    HeaderTheme()->OnFillHeaderCtrlBackground(this, pDC, rectClient);
}

void CZUVIHeaderCtrl::OnDraw(CDC* pDCPaint)
{
    // Everything is drawn into the memory device context, which the platform's own painting below
    // also receives.
    CZUVIMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    CRect rectClient;
    GetClientRect(rectClient);
    OnFillBackground(pDC);

    const DWORD dwStyle = GetStyle();
    if ((dwStyle & (HDS_FILTERBAR | HDS_CHECKBOXES)) != 0)
    {
        // The platform paints its filter fields and boxes first.
        m_bSelfPrint = TRUE;
        SendMessage(WM_PRINTCLIENT, WPARAM(pDC->GetSafeHdc()), PRF_CLIENT);
        m_bSelfPrint = FALSE;
    }

    CFont* pOldFont = SelectFont(pDC);
    const COLORREF clrOldText = pDC->SetTextColor(ZUVIGlobalData.buttonTextColor);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);

    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    int xItemsRight = rectClient.left;
    const int nCount = GetItemCount();
    for (int i = 0; i < nCount; ++i)
    {
        HDHITTESTINFO hit = {};
        hit.pt = ptCursor;
        HitTest(&hit);
        // An item looks pressed only while the button is down and the cursor is on its face, so
        // dragging off it releases the look.
        const BOOL bPressed = m_bIsMousePressed && hit.iItem == i && (hit.flags & HHT_ONHEADER) != 0;
        CRect rectItem;
        GetItemRect(i, rectItem);
        // With a filter bar the item's rectangle also covers the filter field, so only the upper
        // half is drawn here: an item 40 pixels high gets a 20 pixel face.
        if ((dwStyle & HDS_FILTERBAR) != 0)
            rectItem.bottom = rectItem.top + rectItem.Height() / 2;
        // Columns can be reordered, so the item with the highest index need not be the rightmost;
        // the maximum finds the true end.
        xItemsRight = std::max<int>(xItemsRight, rectItem.right);
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(rectItem);
        OnDrawItem(pDC, i, rectItem, bPressed, i == m_nHighlightedItem);
    }
    // With a client area 300 pixels wide and items ending at 240, the rest runs from 240 to 301,
    // one pixel past the edge. Without items it is the whole client area.
    CRect rectRest = rectClient;
    if (nCount > 0)
        rectRest.left = xItemsRight;
    rectRest.right++;
    OnDrawItem(pDC, -1, rectRest, FALSE, FALSE);

    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextColor(clrOldText);
    pDC->SelectObject(pOldFont);
}

void CZUVIHeaderCtrl::OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted)
{
    // The face is drawn before the rectangle is narrowed, so it covers the full item. The
    // rectangle is a copy, and the caller's stays as it was.
    HeaderTheme()->OnDrawHeaderCtrlBorder(this, pDC, rect, bIsPressed, bIsHighlighted);
    if (iItem < 0)
        return;
    if ((GetStyle() & HDS_NOSIZING) != 0)
        rect.DeflateRect(EdgeMargin(), 0);
    DrawSortArrow(pDC, iItem, rect, bIsPressed);

    wchar_t szText[256] = {};
    HDITEMW item = {};
    item.mask = HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE;
    // The buffer is zeroed and one character longer than the limit given, so the text stays
    // terminated; a longer caption is cut off.
    item.pszText = szText;
    item.cchTextMax = 255;
    if (!SendMessage(HDM_GETITEMW, WPARAM(iItem), reinterpret_cast<LPARAM>(&item)))
        return;
    DrawCheckBox(pDC, item, rect);

    const CString strText = (item.fmt & HDF_STRING) != 0 ? CString(szText) : CString();
    const int nTextWidth = strText.IsEmpty() ? 0 : pDC->GetTextExtent(strText).cx;
    DrawImage(pDC, item, rect, nTextWidth);
    DrawBitmap(pDC, item, rect, nTextWidth);
    DrawText(pDC, strText, item.fmt, rect, bIsPressed, bIsHighlighted);
}

CRect CZUVIHeaderCtrl::SortArrowRect(const CRect& rectItem)
{
    CRect rect = rectItem;
    // An item 100 wide and 24 high gives a square 14 pixels wide, from 81 to 95 across and from 5
    // to 19 down.
    rect.DeflateRect(5, 5);
    rect.left = rect.right - rect.Height();
    return rect;
}

// The arrow takes the right end of the item; the text ends one pixel left of it.
void CZUVIHeaderCtrl::DrawSortArrow(CDC* pDC, int iItem, CRect& rect, BOOL bIsPressed)
{
    const int nState = GetColumnState(iItem);
    if (nState == 0)
        return;
    CRect rectArrow = SortArrowRect(rect);
    if (bIsPressed)
    {
        rectArrow.right++;
        rectArrow.bottom++;
    }
    rect.right = rectArrow.left - 1;
    // Makes the arrow flatter than the square: 14 pixels of width give an inset of 1 at top and
    // bottom, 15 pixels for a pressed item give 2.
    const int nInset = int(rectArrow.Width() * 0.134);
    rectArrow.DeflateRect(0, nInset);
    if (rectArrow.IsRectEmpty())
        return;
    // OnDrawSortArrow has no parameter for the direction, so the member carries it and must be set
    // just before the call.
    m_bAscending = nState > 0;
    OnDrawSortArrow(pDC, rectArrow);
}

void CZUVIHeaderCtrl::OnDrawSortArrow(CDC* pDC, CRect rectArrow)
{
    HeaderTheme()->OnDrawHeaderCtrlSortArrow(this, pDC, rectArrow, m_bAscending);
}

void CZUVIHeaderCtrl::DrawCheckBox(CDC* pDC, const HDITEMW& item, CRect& rect)
{
    if ((GetStyle() & HDS_CHECKBOXES) == 0 || (item.fmt & HDF_CHECKBOX) == 0)
        return;
    const CSize size = HeaderTheme()->GetCheckRadioDefaultSize();
    CRect rectCheck(CPoint(rect.left + EdgeMargin(), rect.top + (rect.Height() - size.cy) / 2), size);
    const int nState = (item.fmt & HDF_CHECKED) != 0 ? 1 : 0;
    // The theme's own check box first; the library's drawing when the theme leaves it.
    if (!HeaderTheme()->DrawCheckBox(pDC, rectCheck, FALSE, nState, TRUE, FALSE))
        HeaderTheme()->OnDrawCheckBoxEx(pDC, rectCheck, nState, FALSE, FALSE, TRUE);
    // The image, bitmap and text that follow start to the right of the box.
    rect.left = rectCheck.right;
}

void CZUVIHeaderCtrl::AlignContentRect(CRect& rect, int nFormat, int nContentWidth, int nMargin)
{
    // The spare width is what remains after content and both margins. With width 100, margin 4 and
    // content 40 it is 52: centred content keeps 26 to 74, right-aligned starts at 52 and
    // left-aligned ends at 48. Content that does not fit leaves the rectangle unchanged.
    const int nSpare = rect.Width() - 2 * nMargin - nContentWidth;
    if (nSpare <= 0)
        return;
    if ((nFormat & HDF_JUSTIFYMASK) == HDF_CENTER)
        rect.DeflateRect(nSpare / 2, 0);
    else if ((nFormat & HDF_JUSTIFYMASK) == HDF_RIGHT)
        rect.left += nSpare;
    else
        rect.right -= nSpare;
}

void CZUVIHeaderCtrl::DrawImage(CDC* pDC, const HDITEMW& item, CRect& rect, int nTextWidth)
{
    const HIMAGELIST hImages = reinterpret_cast<HIMAGELIST>(SendMessage(HDM_GETIMAGELIST));
    if ((item.fmt & HDF_IMAGE) == 0 || item.iImage < 0 || hImages == nullptr)
        return;
    int cx = 0;
    int cy = 0;
    ::ImageList_GetIconSize(hImages, &cx, &cy);
    // The text width is counted in, so image and text are aligned together as one block.
    AlignContentRect(rect, item.fmt, cx + nTextWidth, TextMargin());
    ::ImageList_Draw(hImages, item.iImage, pDC->GetSafeHdc(), rect.left + 1, rect.top + (rect.Height() - cy) / 2,
                     ILD_NORMAL);
    rect.left += cx + 1;
}

void CZUVIHeaderCtrl::DrawBitmap(CDC* pDC, const HDITEMW& item, CRect& rect, int nTextWidth)
{
    if ((item.fmt & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT)) == 0 || item.hbm == nullptr)
        return;
    BITMAP bitmap = {};
    ::GetObjectW(item.hbm, sizeof(bitmap), &bitmap);
    AlignContentRect(rect, item.fmt, bitmap.bmWidth + nTextWidth, TextMargin());
    const int y = rect.top + (rect.Height() - bitmap.bmHeight) / 2;
    int x = rect.left;
    // A bitmap on the right takes its width off the right end, otherwise off the left; the text
    // gets the remainder either way.
    if ((item.fmt & HDF_BITMAP_ON_RIGHT) != 0)
    {
        x = rect.right - bitmap.bmWidth;
        rect.right = x;
    }
    else
        rect.left += bitmap.bmWidth;
    ::DrawStateW(pDC->GetSafeHdc(), nullptr, nullptr, reinterpret_cast<LPARAM>(item.hbm), 0, x, y, bitmap.bmWidth,
                 bitmap.bmHeight, DST_BITMAP | DSS_NORMAL);
}

void CZUVIHeaderCtrl::DrawText(CDC* pDC, const CString& strText, int nFormat, CRect rect, BOOL bIsPressed,
                               BOOL bIsHighlighted)
{
    if (strText.IsEmpty())
        return;
    const COLORREF clrText = HeaderTheme()->GetHeaderCtrlTextColor(this, bIsPressed, bIsHighlighted);
    // The theme answers -1 to keep the colour that OnDraw has set.
    const COLORREF clrOld = clrText != COLORREF(-1) ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
    rect.DeflateRect(TextMargin(), 0);
    // An ampersand in a caption is drawn as it is, and text that is too long ends in an ellipsis.
    UINT uiFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    if ((nFormat & HDF_JUSTIFYMASK) == HDF_CENTER)
        uiFlags |= DT_CENTER;
    else if ((nFormat & HDF_JUSTIFYMASK) == HDF_RIGHT)
        uiFlags |= DT_RIGHT;
    pDC->DrawText(strText, rect, uiFlags);
    pDC->SetTextColor(clrOld);
}

// --- mouse -------------------------------------------------------------------------------------------

void CZUVIHeaderCtrl::SetHotItem(int nItem)
{
    // Mouse moves come in quick succession, so the header is repainted only when the hot item
    // really changes.
    if (nItem == m_nHighlightedItem)
        return;
    m_nHighlightedItem = nItem;
    RedrawWindow();
}

void CZUVIHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // The hot item stays frozen while the left button is down, as during sizing or dragging.
    if ((nFlags & MK_LBUTTON) == 0)
    {
        HDHITTESTINFO hit = {};
        hit.pt = point;
        const int nItem = HitTest(&hit);
        if (!m_bTracked)
        {
            // A request for WM_MOUSELEAVE serves once only; the flag avoids repeating it on each
            // move, and OnMouseLeave clears it so that the next entry asks again.
            m_bTracked = TRUE;
            TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, GetSafeHwnd(), 0};
            ::TrackMouseEvent(&track);
        }
        // A divider between items is not part of an item's face and clears the hot item.
        SetHotItem((hit.flags & HHT_ONHEADER) != 0 ? nItem : -1);
    }
    Default();
}

void CZUVIHeaderCtrl::OnMouseLeave()
{
    m_bTracked = FALSE;
    SetHotItem(-1);
    Default();
}

void CZUVIHeaderCtrl::OnCancelMode()
{
    CHeaderCtrl::OnCancelMode();
    SetHotItem(-1);
}

void CZUVIHeaderCtrl::OnLButtonDown(UINT, CPoint)
{
    // Changed before the platform handles the click, so painting during that handling already sees
    // the new state.
    m_bIsMousePressed = TRUE;
    Default();
}

void CZUVIHeaderCtrl::OnLButtonUp(UINT, CPoint)
{
    m_bIsMousePressed = FALSE;
    Default();
}

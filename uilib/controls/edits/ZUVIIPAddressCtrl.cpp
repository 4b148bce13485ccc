/*
 * Wraps the field edits of an IP address control in themed edit objects and paints the area around
 * them. PreSubclassWindow collects the edits in m_lstEdits, which owns them; m_lstEditsByPosition
 * holds the same pointers from left to right and is built on demand by OnDraw. Painting and client
 * printing meet in OnDraw, while frame painting and printing meet in DrawBorder. A colour of -1 in
 * m_colors means that none was set, so a theme or library colour, or default handling, takes over.
 */
#include "uilib/controls/edits/ZUVIIPAddressCtrl.h"

#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIIPAddressCtrl, CIPAddressCtrl)

BEGIN_MESSAGE_MAP(CZUVIIPAddressCtrl, CIPAddressCtrl)
ON_WM_DESTROY()
ON_WM_NCPAINT()
ON_WM_PAINT()
ON_WM_SIZE()
ON_MESSAGE(WM_PRINT, &CZUVIIPAddressCtrl::OnPrint)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIIPAddressCtrl::OnPrintClient)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIIPAddressCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

CZUVIIPAddressCtrl::~CZUVIIPAddressCtrl()
{
    DeleteFieldEdits();
}

void CZUVIIPAddressCtrl::PreSubclassWindow()
{
    CIPAddressCtrl::PreSubclassWindow();
    // Keeps a repeated call from wrapping the same fields twice.
    if (!m_lstEdits.IsEmpty())
        return;
    for (HWND hChild = ::GetWindow(GetSafeHwnd(), GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        wchar_t szClass[256] = {};
        ::GetClassNameW(hChild, szClass, 255);
        // Only children whose class name is exactly "Edit" are wrapped; other children are passed
        // over.
        if (::lstrcmpW(szClass, L"Edit") != 0)
            continue;
        auto* pEdit = new CZUVIEdit;
        // Colours and alignment are copied in at this point, so later changes to m_colors or
        // m_nVertAlign do not reach the edits by themselves.
        pEdit->SetColors(m_colors, FALSE);
        pEdit->SetVerticalAlignment(m_nVertAlign);
        m_lstEdits.AddTail(pEdit);
        pEdit->SubclassWindow(hChild);
        ::SendMessageW(hChild, RUVO_ONSETCONTROLVMMODE, m_bVisualManagerStyle, 0);
    }
}

void CZUVIIPAddressCtrl::DeleteFieldEdits()
{
    while (!m_lstEdits.IsEmpty())
        delete m_lstEdits.RemoveHead();
    // These are the pointers just deleted, so the list is only emptied; leaving them would let
    // OnDraw use freed edits.
    m_lstEditsByPosition.RemoveAll();
}

void CZUVIIPAddressCtrl::OnDestroy()
{
    DeleteFieldEdits();
    CIPAddressCtrl::OnDestroy();
}

LRESULT CZUVIIPAddressCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    // Goes to all descendants, including windows without a permanent MFC object, so the fields
    // switch mode together with the control.
    SendMessageToDescendants(RUVO_ONSETCONTROLVMMODE, wParam, 0, TRUE, FALSE);
    return 0;
}

void CZUVIIPAddressCtrl::OnSize(UINT nType, int cx, int cy)
{
    // Fields may have moved, so the order is dropped and the next OnDraw sorts again. Other code
    // that moves, shows or hides a field must empty this list too.
    m_lstEditsByPosition.RemoveAll();
    CIPAddressCtrl::OnSize(nType, cx, cy);
}

// --- client area -----------------------------------------------------------------------------------

void CZUVIIPAddressCtrl::OnPaint()
{
    if (!m_bVisualManagerStyle || m_lstEdits.IsEmpty())
    {
        // Taken before any CPaintDC exists: creating one validates the update region, and the
        // platform control would then have nothing left to paint.
        Default();
        return;
    }
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CZUVIIPAddressCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0)
        return Default();
    OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

// Insertion sort on the left edge, in screen coordinates. Lefts of 90, 10, 50 give 90, then 10 90,
// then 10 50 90. Equal edges keep their m_lstEdits order, because only a strictly greater left
// stops the search.
void CZUVIIPAddressCtrl::SortFieldsByPosition()
{
    for (POSITION pos = m_lstEdits.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIEdit* pEdit = m_lstEdits.GetNext(pos);
        if (pEdit->GetSafeHwnd() == nullptr)
            return;
        // IsWindowVisible also requires visible parents, so a hidden control yields an empty list
        // and OnDraw simply tries again next time.
        if (!pEdit->IsWindowVisible())
            continue;
        CRect rect;
        pEdit->GetWindowRect(rect);
        POSITION posBefore = m_lstEditsByPosition.GetHeadPosition();
        while (posBefore != nullptr)
        {
            // GetNext moves posBefore past the entry it returns, so the entry's own position is
            // kept for inserting in front of it.
            POSITION posCurrent = posBefore;
            CRect rectListed;
            m_lstEditsByPosition.GetNext(posBefore)->GetWindowRect(rectListed);
            if (rectListed.left > rect.left)
            {
                posBefore = posCurrent;
                break;
            }
        }
        if (posBefore != nullptr)
            m_lstEditsByPosition.InsertBefore(posBefore, pEdit);
        else
            m_lstEditsByPosition.AddTail(pEdit);
    }
}

void CZUVIIPAddressCtrl::OnDraw(CDC* pDC)
{
    if (m_lstEditsByPosition.IsEmpty())
        SortFieldsByPosition();
    if (m_lstEditsByPosition.IsEmpty())
        return;
    // The leftmost field stands for the whole control: its font, and its theme colours where none
    // are set, are used for the background and dots.
    CZUVIEdit* pReference = m_lstEditsByPosition.GetHead();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();

    CRect rectClient;
    GetClientRect(rectClient);
    if (m_colors.clrBackground != COLORREF(-1))
        pDC->FillSolidRect(rectClient, m_colors.clrBackground);
    else
        ::FillRect(pDC->GetSafeHdc(), rectClient, pTheme->GetEditBackgroundBrush(pReference));

    const COLORREF clrText = m_colors.clrText != COLORREF(-1) ? m_colors.clrText : pTheme->GetEditTextColor(pReference);
    const HFONT hFont = reinterpret_cast<HFONT>(pReference->SendMessage(WM_GETFONT));
    CFont* pFont = hFont != nullptr ? CFont::FromHandle(hFont) : nullptr;
    CZUVIFontSelector font(*pDC, pFont, clrText, TRUE);
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);

    CRect rectPrevious;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_lstEditsByPosition.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIEdit* pEdit = m_lstEditsByPosition.GetNext(pos);
        if (pEdit->GetSafeHwnd() == nullptr)
            continue;
        CRect rect;
        pEdit->GetWindowRect(rect);
        ScreenToClient(rect);
        // A dot belongs to the gap before a field, so the first gets none and four visible fields
        // get three dots.
        if (!bFirst)
        {
            CRect rectDot(rectPrevious.right, 0, rect.left, 0);
            if (m_nVertAlign == TA_CENTER)
            {
                // For a previous field from 2 to 18 and an ascent of 12, the dot's box runs from 3
                // to 15.
                rectDot.top = (rectPrevious.top + rectPrevious.bottom) / 2 - tm.tmAscent / 2 - 1;
                rectDot.bottom = rectDot.top + tm.tmAscent;
            }
            else if (m_nVertAlign == TA_BOTTOM)
            {
                // With a bottom of 18, a descent of 3 and an ascent of 12, the box runs from 2 to
                // 14.
                rectDot.bottom = rectPrevious.bottom - tm.tmDescent - 1;
                rectDot.top = rectDot.bottom - tm.tmAscent;
            }
            else
            {
                // Also the branch for the default alignment of 0. A top of 2, no external leading
                // and an internal leading of 3 put the box's top at 4.
                rectDot.top = rectPrevious.top + tm.tmExternalLeading + tm.tmInternalLeading - 1;
                rectDot.bottom = rectDot.top + tm.tmAscent;
            }
            pDC->DrawText(L".", rectDot, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
        }
        rectPrevious = rect;
        bFirst = FALSE;
    }
}

// --- frame -----------------------------------------------------------------------------------------

COLORREF CZUVIIPAddressCtrl::BorderColor() const
{
    const HWND hFocus = ::GetFocus();
    // IsChild is false for the control itself, so only focus in a child such as a field edit
    // selects the focused colour. Without one, clrBorder is returned, which may itself be -1.
    const BOOL bFocusInside = hFocus != nullptr && ::IsChild(GetSafeHwnd(), hFocus);
    return bFocusInside && m_colors.clrBorderFocused != COLORREF(-1) ? m_colors.clrBorderFocused : m_colors.clrBorder;
}

void CZUVIIPAddressCtrl::DrawBorder(CDC* pDC, COLORREF clrBorder, BOOL bInnerAfterTheme)
{
    CRect rect;
    GetWindowRect(rect);
    // A window DC has its origin at the window's corner, so a window at (300,200)-(420,222)
    // becomes (0,0)-(120,22), and the inner frame below (1,1)-(119,21).
    rect.OffsetRect(-rect.left, -rect.top);
    CZUVIDrawManager dm(*pDC);
    if (clrBorder == COLORREF(-1))
    {
        CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(pDC, rect, this, FALSE);
        // The inner one-pixel frame in the background colour always follows an explicit border
        // colour; after a theme border only OnPrint asks for it.
        if (!bInnerAfterTheme)
            return;
    }
    else
    {
        dm.DrawRect(rect, kNoColor, clrBorder);
    }
    rect.DeflateRect(1, 1);
    dm.DrawRect(rect, kNoColor,
                m_colors.clrBackground != COLORREF(-1) ? m_colors.clrBackground : ZUVIGlobalData.windowColor);
}

void CZUVIIPAddressCtrl::OnNcPaint()
{
    const COLORREF clrBorder = BorderColor();
    // An explicit border colour is honoured even outside theme mode; with neither, the platform
    // draws the frame.
    if (!m_bVisualManagerStyle && clrBorder == COLORREF(-1))
    {
        Default();
        return;
    }
    CWindowDC dc(this);
    DrawBorder(&dc, clrBorder, FALSE);
}

LRESULT CZUVIIPAddressCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const COLORREF clrBorder = BorderColor();
    if ((lParam & PRF_NONCLIENT) != 0 && (m_bVisualManagerStyle || clrBorder != COLORREF(-1)))
        DrawBorder(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), clrBorder, TRUE);
    // Runs in every case, since the border is only part of the request; default WM_PRINT handling
    // passes the client part on as WM_PRINTCLIENT.
    return Default();
}

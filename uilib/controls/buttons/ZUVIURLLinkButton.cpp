/*
 * Draws a button as link text and turns a click into opening an address. OnDraw picks font and
 * colour from the hover and focus state, and OnClicked either leaves the click to the parent or
 * joins prefix and address, has IsOpenableTarget check the result and passes it to the shell.
 * PreTranslateMessage leads the Enter key into the same OnClicked, so mouse and keyboard share one
 * check. UpdateFont keeps an underlined copy of the button's font; drawing and measuring fall back
 * to the library's shared underlined font while there is none.
 */
#include "uilib/controls/buttons/ZUVIURLLinkButton.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVITextLetters.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <shellapi.h>

IMPLEMENT_DYNCREATE(CZUVIURLLinkButton, CZUVIButton)

BEGIN_MESSAGE_MAP(CZUVIURLLinkButton, CZUVIButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CZUVIURLLinkButton::OnClicked)
END_MESSAGE_MAP()

CZUVIURLLinkButton::CZUVIURLLinkButton() : CZUVIButton(TRUE)
{
    m_nFlatStyle = BUTTONSTYLE_NOBORDERS;
    m_bTransparent = TRUE;
    m_sizePushOffset = CSize(0, 0);
    SetMouseCursorHand();
}

BOOL CZUVIURLLinkButton::IsOpenableTarget(const CString& strTarget)
{
    static const wchar_t* const kSchemes[] = {L"http://", L"https://", L"mailto:"};
    for (const wchar_t* lpszScheme : kSchemes)
    {
        const int nLength = int(wcslen(lpszScheme));
        if (strTarget.GetLength() > nLength && strTarget.Left(nLength).CompareNoCase(lpszScheme) == 0)
            return TRUE;
    }
    return FALSE;
}

void CZUVIURLLinkButton::UpdateFont()
{
    // The old font goes first because CreateFontIndirect needs an object without a handle. If
    // m_hFont gives no font data, the member stays empty and the shared font serves.
    m_fontUnderline.DeleteObject();
    LOGFONTW lf{};
    if (m_hFont == nullptr || ::GetObjectW(m_hFont, sizeof lf, &lf) == 0)
        return;
    lf.lfUnderline = TRUE;
    m_fontUnderline.CreateFontIndirect(&lf);
}

void CZUVIURLLinkButton::OnDraw(CDC* pDC, const CRect& rect, UINT)
{
    // Focus adds the underline only while m_bDrawFocus is off.
    const BOOL underline = m_bAlwaysUnderlineText || m_bHover || (::GetFocus() == m_hWnd && !m_bDrawFocus);
    CString strText;
    GetWindowText(strText);
    CFont* pOldFont = nullptr;
    if (!underline)
        pOldFont = SelectFont(pDC);
    else
        pOldFont = pDC->SelectObject(m_fontUnderline.GetSafeHandle() != nullptr ? &m_fontUnderline
                                                                                : &ZUVIGlobalData.underlineFont);
    COLORREF clr = m_bHover ? m_clrHoverLink : m_clrLink;
    // Each colour falls back on its own, so a link with just a hover colour set still takes the
    // theme's colour when it is not hovered.
    if (clr == COLORREF(-1))
        clr = CZUVIVisualManager::GetCurrentManager()->GetButtonTextColorDefault(this, m_bHover);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    UINT format = DT_WORDBREAK;
    if (!m_bMultilineText)
        format = DT_SINGLELINE | (m_nAlignStyle == ALIGN_RIGHT    ? DT_RIGHT
                                  : m_nAlignStyle == ALIGN_CENTER ? DT_CENTER
                                                                  : 0);
    CRect rectText = rect;
    CZUVIClipSelector clip(*pDC);
    if (underline && !m_bMultilineText && !m_bOnGlass)
    {
        // The underline ends with the last letter, measured in the plain font.
        CFont* pUnderlined = SelectFont(pDC);
        const CRect letters = TextLetters::LettersRect(*pDC, strText, rectText, format);
        // SelectFont returned the underlined font it replaced; it has to be back in place before
        // the text is drawn.
        pDC->SelectObject(pUnderlined);
        clip.Intersect(letters);
    }
    if (m_bOnGlass)
        CZUVIVisualManager::GetCurrentManager()->OnDrawTextOnGlass(pDC, strText, rectText, format, 6, clr);
    else
    {
        const COLORREF oldText = pDC->SetTextColor(clr);
        pDC->DrawText(strText, rectText, format);
        pDC->SetTextColor(oldText);
    }
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(pOldFont);
}

void CZUVIURLLinkButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient)
{
    if (m_bOnGlass)
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawFocusRect(rectClient, RGB(0x7F, 0x7F, 0x7F));
        return;
    }
    pDC->DrawFocusRect(rectClient);
}

// As a reflected handler, TRUE ends the notification here and FALSE lets the parent receive
// BN_CLICKED too.
BOOL CZUVIURLLinkButton::OnClicked()
{
    if (!IsWindowEnabled())
        return TRUE;
    if (m_bDefaultClickProcess)
    {
        m_bHover = FALSE;
        RepaintNow();
        return FALSE;
    }
    {
        CWaitCursor wait;
        CString strTarget = m_strURL;
        if (strTarget.IsEmpty())
            GetWindowText(strTarget);
        const CString strOpen = m_strPrefix + strTarget;
        if (IsOpenableTarget(strOpen))
            ::ShellExecuteW(nullptr, nullptr, strOpen, nullptr, nullptr, SW_SHOWNORMAL);
    }
    m_bHover = FALSE;
    RepaintNow();
    return TRUE;
}

BOOL CZUVIURLLinkButton::PreTranslateMessage(MSG* pMsg)
{
    if (!m_bDefaultClickProcess && pMsg->hwnd == m_hWnd)
    {
        const BOOL space = pMsg->wParam == VK_SPACE;
        const BOOL enter = pMsg->wParam == VK_RETURN;
        // Key presses are swallowed and Enter acts on release, so holding it down opens the
        // address once. Space does nothing in this mode.
        if (pMsg->message == WM_KEYDOWN && (space || enter))
            return TRUE;
        if (pMsg->message == WM_KEYUP && space)
            return TRUE;
        if (pMsg->message == WM_KEYUP && enter)
        {
            OnClicked();
            return TRUE;
        }
    }
    return CZUVIButton::PreTranslateMessage(pMsg);
}

CSize CZUVIURLLinkButton::SizeToContent(BOOL bVCenter, BOOL bHCenter)
{
    // A link with an image lays out as a button does.
    if (m_sizeImage.cx > 0)
        return CZUVIButton::SizeToContent();
    CClientDC dc(this);
    CFont* pOldFont =
        dc.SelectObject(m_fontUnderline.GetSafeHandle() != nullptr ? &m_fontUnderline : &ZUVIGlobalData.underlineFont);
    CString strText;
    GetWindowText(strText);
    CRect rectText;
    GetClientRect(rectText);
    dc.DrawText(strText, rectText, DT_SINGLELINE | DT_CALCRECT);
    dc.SelectObject(pOldFont);
    // Adds 3 pixels on every side: text of 80 x 16 gives a button of 86 x 22.
    rectText.InflateRect(3, 3);
    const CSize size = rectText.Size();
    if (!bVCenter && !bHCenter)
    {
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return size;
    }
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rectWindow);
    // Half the spare room becomes the shift: a window 200 wide and a link 86 wide give 57. A
    // window of 60 gives -13, so the link grows evenly to both sides.
    const int dx = bHCenter ? (rectWindow.Width() - size.cx) / 2 : 0;
    const int dy = bVCenter ? (rectWindow.Height() - size.cy) / 2 : 0;
    SetWindowPos(nullptr, rectWindow.left + dx, rectWindow.top + dy, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}

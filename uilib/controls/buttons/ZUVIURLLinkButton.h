#pragma once
// A hyperlink drawn as text: a borderless, transparent library button in the link colour, underlined
// while hovered (or always), with the hand cursor. A click opens its web or mail address with the
// shell, or is left to the parent when the owner handles it.

#include "uilib/controls/buttons/ZUVIButton.h"

class CZUVIURLLinkButton : public CZUVIButton
{
    DECLARE_DYNCREATE(CZUVIURLLinkButton)
public:
    CZUVIURLLinkButton();
    ~CZUVIURLLinkButton() override = default;

    virtual CSize SizeToContent(BOOL bVCenter, BOOL bHCenter);

    // None empties the address; the caption is opened then.
    void SetURL(LPCTSTR lpszURL) { m_strURL = lpszURL != nullptr ? lpszURL : L""; }
    void SetURLPrefix(LPCTSTR lpszPrefix) { m_strPrefix = lpszPrefix != nullptr ? lpszPrefix : L""; }
    // -1 takes the theme's link colour.
    void SetColors(COLORREF clrLink, COLORREF clrHover)
    {
        m_clrLink = clrLink;
        m_clrHoverLink = clrHover;
    }
    // Only web and mail addresses are handed to the shell: anything else could start a program.
    static BOOL IsOpenableTarget(const CString& strTarget);

    BOOL m_bMultilineText = FALSE;
    BOOL m_bAlwaysUnderlineText = TRUE;
    BOOL m_bDefaultClickProcess = FALSE;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDrawFocusRect(CDC* pDC, const CRect& rectClient) override;
    void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
    void UpdateFont() override;

protected:
    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()

    CString m_strURL;
    CString m_strPrefix;
    COLORREF m_clrLink = COLORREF(-1);
    COLORREF m_clrHoverLink = COLORREF(-1);
    CFont m_fontUnderline;
};

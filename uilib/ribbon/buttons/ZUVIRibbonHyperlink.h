#pragma once
// An underlined link text that opens its target through the shell. Only web and mail targets are
// opened: a link is text from a description or the application and must not start programs or open
// local files.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonHyperlink : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonHyperlink)
public:
    CZUVIRibbonHyperlink() = default;
    CZUVIRibbonHyperlink(UINT nID, LPCTSTR lpszText, LPCTSTR lpszLink);

    const CString& GetLink() const { return m_strLink; }
    void SetLink(LPCTSTR lpszLink) { m_strLink = lpszLink; }
    // Opens the link through the shell; FALSE for an empty or refused link or when the shell fails.
    BOOL OpenLink();
    // TRUE for an http, https or mailto target.
    static BOOL IsOpenableLink(const CString& link);

    CString GetToolTipText() const override { return m_strLink; }
    CSize GetRegularSize(CDC* pDC) override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    HCURSOR GetHoverCursor() const override;
    void OnAccDefaultAction() override { OpenLink(); }
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

protected:
    // Gives the element the library's fallback icon when it has none (its look on the QAT).
    void EnsureIcon();
    BOOL IsShownOnQAT() const { return IsQATCopy() || IsOnQAT(); }

private:
    CString m_strLink;
};

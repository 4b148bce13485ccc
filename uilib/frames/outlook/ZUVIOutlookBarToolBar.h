#pragma once
// The bottom toolbar of an Outlook navigation window: one small button per visible page whose large
// button did not fit (every visible page in compact mode). Choosing a button activates its page.
// The user cannot customize it; its owner and command target is the navigation window.

#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include <map>

class CZUVIOutlookWnd;

class CZUVIOutlookBarToolBar : public CZUVIToolBar
{
    DECLARE_DYNAMIC(CZUVIOutlookBarToolBar)

public:
    explicit CZUVIOutlookBarToolBar(CZUVIOutlookWnd* pParentBar = nullptr);

    // The button size for an image size; 0 by 0 counts as 16 by 16.
    static CSize ButtonSizeFor(CSize sizeImage, BOOL bCompact);
    // Makes the buttons anew from the navigation window's pages.
    void Rebuild();
    // The page of a toolbar button; -1 when the button stands for no page.
    int PageFromButton(int nButton) const;
    // Activates the page of a button; FALSE when the button stands for no page.
    BOOL ChoosePageButton(int nButton);

    void RepositionButtons() override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL AllowsCustomizeMenu() const override { return FALSE; }
    void OnCustomizeModeChanged(BOOL bCustomize) override;

protected:
    BOOL OnSendCommand(const CZUVIToolbarButton* pButton, BOOL bControlNotify, UINT nCode, WPARAM wParam,
                       LPARAM lParam) override;
    HICON PageIcon(int nTab) const;

    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    CZUVIOutlookWnd* m_pParentBar;
    std::map<int, int> m_pageOfButton;
};

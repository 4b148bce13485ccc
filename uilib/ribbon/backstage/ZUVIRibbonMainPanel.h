#pragma once
// The application menu's panel: a command column at the left, a pane beside it (usually the recent
// files) and a bottom row of right-aligned buttons under both. It also draws the application button
// over the menu where the two overlap. The backstage panel derives from it.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

class CZUVIRibbonMainButton;
class CZUVIRibbonSearchBox;

class CZUVIRibbonMainPanel : public CZUVIRibbonPanel
{
    DECLARE_DYNCREATE(CZUVIRibbonMainPanel)
public:
    CZUVIRibbonMainPanel();

    // The bottom row, filled from the right in the order added.
    void AddToBottom(CZUVIBaseRibbonElement* pElement);
    // The recent-files list as the right pane, at least nWidth pixels (at 96 dots per inch) wide.
    void AddRecentFilesList(LPCTSTR lpszLabel, int nWidth = 300, BOOL bShowPins = TRUE);
    void AddToRight(CZUVIBaseRibbonElement* pElement, int nWidth = 300);

    // The search box at the left of the bottom row; the command column is then at least nWidth
    // wide. With bCheckCommandState, disabled commands are left out of the results. Disabling
    // removes the box. Answers whether the box is in search mode.
    BOOL SetSearchBox(BOOL bEnable, LPCTSTR lpszPrompt, LPCTSTR lpszKeys = nullptr, int nWidth = 0,
                      BOOL bCheckCommandState = FALSE);
    CZUVIRibbonSearchBox* GetSearchBox() const { return m_pSearchBox; }
    // Replaces the command column by the ribbon commands that contain the text (two characters or
    // more); a shorter text brings the commands back.
    void ShowSearchResults(LPCTSTR lpszText);
    // Up and Down move through the results, Enter runs the selected one; FALSE for other keys or
    // without results.
    BOOL OnSearchResultsKey(UINT nChar);
    int GetSearchResultCount() const { return m_nSearchResultCount; }
    BOOL AreSearchResultsShown() const { return m_bSearchResultsShown; }

    // The command column, to the right pane's right edge when a pane is shown.
    CRect GetCommandsFrame() const;
    void SetCommandsFrame(const CRect& rect) { m_rectCommands = rect; }
    int GetTopOffset() const { return m_nTopOffset; }
    void SetTopOffset(int nOffset) { m_nTopOffset = nOffset; }
    CZUVIRibbonMainButton* GetMainButton() const { return m_pMainButton; }
    void SetMainButton(CZUVIRibbonMainButton* pButton) { m_pMainButton = pButton; }
    CZUVIBaseRibbonElement* GetRightPane() const { return m_pRightPane; }
    int GetBottomCount() const { return m_nBottomCount; }
    int GetContentHeight() const { return m_nContentHeight; }

    void CopyFrom(const CZUVIRibbonPanel& src) override;
    BOOL IsMainPanel() const override { return TRUE; }
    BOOL GetSideRect(CRect& rect) const override;
    void RecalcWidths(CDC* pDC, int nHeight) override;
    BOOL Add(CZUVIBaseRibbonElement* pElement) override;
    BOOL HasFixedWidth() const override { return TRUE; }
    void OnDraw(CDC* pDC) override;
    void Reposition(CDC* pDC, const CRect& rect) override;
    void OnDrawMenuBorder(CDC* pDC, CZUVIRibbonPanelMenuBar* pMenuBar) override;
    CZUVIBaseRibbonElement* MouseButtonDown(CPoint point) override;
    // The elements of the command column.
    virtual int GetCommandsCount() const;
    // The right pane's bottom grows by this much.
    virtual int GetSidePaneExtraHeight() const { return 0; }

protected:
    CRect m_rectCommands;
    int m_nTopOffset = 0;

private:
    static BOOL IsFlagged(const CZUVIBaseRibbonElement* pElement);
    static BOOL IsFlaggedPlain(const CZUVIBaseRibbonElement* pElement);
    void LayoutCommands(CDC* pDC, const CRect& rect, int nScrollX, int& y);
    int MeasureBottomBlock(CDC* pDC);
    void AlignCommands(int nFirst, int nEnd, int nColumnWidth);
    void PlaceSearchBox(CDC* pDC, int nBottom, int& nRowHeight, int& nLeftLimit);
    void RemoveSearchResults();
    BOOL AddSearchResult(CZUVIBaseRibbonElement* pElement, CFrameWnd* pTarget);
    void LayoutRightPane(CDC* pDC);
    int LayoutBottomRow(CDC* pDC, const CRect& rect, int y);
    // The application button's rectangle in the menu bar's client coordinates; empty when none.
    CRect MainButtonRectIn(CWnd* pMenuWnd) const;
    void DrawMainButton(CDC* pDC, CWnd* pMenuWnd);
    void FillBackstagePage(CDC* pDC);
    void FillMenuAreas(CDC* pDC);

    int m_nBottomCount = 0;
    CZUVIRibbonMainButton* m_pMainButton = nullptr;
    CZUVIBaseRibbonElement* m_pRightPane = nullptr;
    int m_nRightPaneWidth = 0;
    int m_nContentHeight = 0;
    CZUVIRibbonSearchBox* m_pSearchBox = nullptr;  // in the element array, which owns it
    int m_nMinCommandWidth = 0;
    BOOL m_bCheckCommandState = FALSE;
    int m_nSearchResultCount = 0;
    BOOL m_bSearchResultsShown = FALSE;
    // Set while only the results are laid out: the panel and its column keep their places.
    BOOL m_bSearchLayout = FALSE;
};

// A button of the application menu's bottom row, filled and bordered by the theme's application-menu look.
class CZUVIRibbonMainPanelButton : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonMainPanelButton)
public:
    CZUVIRibbonMainPanelButton() = default;
    CZUVIRibbonMainPanelButton(UINT nID, LPCTSTR lpszText, int nImageIndex);

    COLORREF OnFillBackground(CDC* pDC) override;
    void OnDrawBorder(CDC* pDC) override;

private:
    BOOL IsInMainPanelMenu() const;
};

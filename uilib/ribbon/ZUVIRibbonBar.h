#pragma once
// The ribbon: a bar docked at the top of a frame with the application button, the tab row and the
// panels of the active category; it can draw the frame's caption too.

#include "uilib/docking/ZUVIControlBar.h"

#include <memory>
#include <vector>

class CZUVIBaseRibbonElement;
class CZUVIRibbonMainButton;
class CZUVIRibbonMinimizeButton;
class CZUVIRibbonCategory;
class CZUVIRibbonCommandsComboBox;

class CZUVIRibbonBar : public CZUVIControlBar
{
    DECLARE_DYNAMIC(CZUVIRibbonBar)
public:
    static constexpr DWORD StateMinimized = 0x1;

    // A bar that replaces the caption draws the frame's title, icon and caption buttons itself.
    explicit CZUVIRibbonBar(BOOL bReplaceFrameCaption = TRUE);
    ~CZUVIRibbonBar() override;

    BOOL IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }
    // A frame takes a bar that answers TRUE as its ribbon.
    virtual BOOL IsMainRibbon() const { return TRUE; }

    BOOL IsScenicLook() const { return m_bScenicLook; }
    // Marks the look as chosen explicitly; a change lays the bar out again when asked.
    void SetScenicLook(BOOL bSet, BOOL bRecalc = TRUE);
    BOOL IsScenicLookSet() const { return m_bScenicLookSet; }
    // The tab row's minimize button; nothing changes outside a frame (a ribbon in a dialog).
    void EnableMinimizeButton(BOOL bEnable, BOOL bRecalc = TRUE);
    BOOL HasMinimizeButton() const { return m_pMinimizeButton != nullptr; }
    BOOL IsInFrame() const;
    // The application button; not owned.
    CZUVIRibbonMainButton* GetMainButton() const { return m_pMainButton; }
    void SetMainButton(CZUVIRibbonMainButton* pButton) { m_pMainButton = pButton; }
    // Lays out the frame that holds the bar, or the bar alone.
    void RecalcLayout();
    DWORD GetRibbonState() const { return m_dwState; }
    void SetRibbonState(DWORD dwState) { m_dwState = dwState; }
    BOOL IsMinimized() const { return (m_dwState & StateMinimized) != 0; }
    // How strongly the tab row separates its tabs; 0 draws no separators.
    int GetTabSeparatorValue() const { return m_nTabSeparator; }
    void SetTabSeparatorValue(int nValue) { m_nTabSeparator = nValue; }
    // The caption is drawn by the bar on the frame's glass.
    BOOL IsCaptionOnGlass() const { return m_bCaptionOnGlass; }
    void SetCaptionOnGlass(BOOL bSet) { m_bCaptionOnGlass = bSet; }
    // The frame caption the bar draws: its icon, MDI document tabs, text placement and font.
    HICON GetCaptionIcon() const { return m_hCaptionIcon; }
    CRect GetCaptionIconRect() const { return m_rectCaptionIcon; }
    void SetCaptionIcon(HICON hIcon, const CRect& rect)
    {
        m_hCaptionIcon = hIcon;
        m_rectCaptionIcon = rect;
    }
    BOOL IsCaptionMDITabsShown() const { return m_bCaptionMDITabs; }
    void SetCaptionMDITabsShown(BOOL bSet) { m_bCaptionMDITabs = bSet; }
    // The bar's own caption drawing leaves no room for the caption text.
    BOOL IsCaptionHidden() const { return m_bCaptionHidden; }
    void SetCaptionHidden(BOOL bSet) { m_bCaptionHidden = bSet; }
    BOOL IsCaptionCentered() const { return m_bCaptionCentered; }
    void SetCaptionCentered(BOOL bSet) { m_bCaptionCentered = bSet; }
    BOOL UsesSystemCaptionFont() const { return m_bSystemCaptionFont; }
    void SetSystemCaptionFont(BOOL bSet) { m_bSystemCaptionFont = bSet; }
    // Where the active category's panels are shown.
    CRect GetActiveCategoryRect() const { return m_rectActiveCategory; }
    void SetActiveCategoryRect(const CRect& rect) { m_rectActiveCategory = rect; }

    // A help line under the tips of buttons, for the listed commands (none listed: every command).
    void EnableToolTipHelpLine(BOOL bEnable, const CString& strText, const std::vector<UINT>& commands = {});
    const CString& GetToolTipHelpLine() const { return m_strToolTipHelpLine; }
    // Remembers the command whose tip shows the help line; null (no element shows a tip) forgets it.
    void UpdateToolTipHelpLineCommand(const CZUVIBaseRibbonElement* pElement);
    UINT GetToolTipHelpLineCommand() const { return m_nToolTipHelpLineCommand; }

    // Ribbon dialog bar
    // Creates the bar's window as a child of the parent.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                UINT nID = 0xE805);
    // Adds a category named as given, at the position or at the end (-1); the bar owns it. Its
    // image lists come from the two bitmap resources at the given image sizes.
    CZUVIRibbonCategory* AddCategory(LPCTSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                     CSize sizeSmallImage = CSize(16, 16), CSize sizeLargeImage = CSize(32, 32),
                                     int nInsertAt = -1, CRuntimeClass* pRTI = nullptr);
    int GetCategoryCount() const { return int(m_categories.size()); }
    CZUVIRibbonCategory* GetCategory(int nIndex) const;
    // Application button and backstage
    // Whether the frame lets the backstage view or the application menu open.
    BOOL CanShowBackstageView();
    BOOL CanShowMainPanel();
    // Opens the document later, from the bar's own message (the recent files' pinned entries).
    void OpenPinnedFile(LPCTSTR lpszPath);
    const CString& GetPinnedFilePath() const { return m_strPinnedFilePath; }

    // Command search
    // Adds (or removes) the command search box at the right end of the tab row; adding keeps an
    // existing box, removing a missing one does nothing.
    void EnableCommandSearch(BOOL bEnable, LPCTSTR lpszPrompt, int nWidth = -1, LPCTSTR lpszKeys = nullptr,
                             LPCTSTR lpszToolTip = nullptr, LPCTSTR lpszDescription = nullptr, BOOL bRecalc = TRUE);
    CZUVIRibbonCommandsComboBox* GetCommandSearchBox() const { return m_pCommandSearch.get(); }
    int GetSearchMaxResults() const { return m_nSearchMaxResults; }
    // Collects the elements matching the words into the results; TRUE once the list is full.
    virtual BOOL FindSearchMatches(const std::vector<CString>& words, std::vector<CZUVIBaseRibbonElement*>& results,
                                   int nMaxResults, BOOL bLastPass, BOOL bFirstPass);
    // Whether a search may list the element.
    virtual BOOL AcceptSearchResult(CZUVIBaseRibbonElement* pElement) { return TRUE; }

private:
    BOOL HasToolTipHelpLine(UINT nCommand) const;

    BOOL m_bReplaceFrameCaption;
    BOOL m_bToolTipHelpLineEnabled = FALSE;
    CString m_strToolTipHelpLine;
    std::vector<UINT> m_toolTipHelpLineCommands;
    UINT m_nToolTipHelpLineCommand = 0;
    BOOL m_bScenicLook = FALSE;
    BOOL m_bScenicLookSet = FALSE;
    std::unique_ptr<CZUVIRibbonMinimizeButton> m_pMinimizeButton;
    CZUVIRibbonMainButton* m_pMainButton = nullptr;
    DWORD m_dwState = 0;
    int m_nTabSeparator = 0;
    BOOL m_bCaptionOnGlass = FALSE;
    CRect m_rectActiveCategory;
    HICON m_hCaptionIcon = nullptr;  // not owned
    CRect m_rectCaptionIcon;
    BOOL m_bCaptionMDITabs = FALSE;
    BOOL m_bCaptionHidden = FALSE;
    BOOL m_bCaptionCentered = FALSE;
    BOOL m_bSystemCaptionFont = TRUE;
    // Ribbon dialog bar
    std::vector<std::unique_ptr<CZUVIRibbonCategory>> m_categories;
    // Application button and backstage
    CString m_strPinnedFilePath;
    // Command search
    std::unique_ptr<CZUVIRibbonCommandsComboBox> m_pCommandSearch;
    BOOL m_bSearchSkipDisabled = FALSE;
    int m_nSearchMaxResults = 5;
    BOOL m_bSearchHiddenCategories = TRUE;
};

#pragma once
// A row of small elements (buttons, separators, edits) laid out side by side as one element, so that
// a panel, a status bar or the tab row treats the row as a unit. The group owns its items and can give
// them images from strips of its own. The tabs group keeps the category tabs of the tab row without
// owning them and stands for them towards accessibility clients.

#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"

#include <vector>

class CZUVIRibbonButtonsGroup : public CZUVIBaseRibbonElement
{
    DECLARE_DYNCREATE(CZUVIRibbonButtonsGroup)
public:
    CZUVIRibbonButtonsGroup() = default;
    ~CZUVIRibbonButtonsGroup() override;

    // Items (the group owns what it is given); a negative index appends.
    void AddButton(CZUVIBaseRibbonElement* pElem, int nIndex = -1);
    BOOL RemoveButton(int nIndex);
    void RemoveAll();
    int GetCount() const { return int(m_items.size()); }
    CZUVIBaseRibbonElement* GetButton(int nIndex) const;
    const std::vector<CZUVIBaseRibbonElement*>& GetButtons() const { return m_items; }
    int GetButtonIndex(const CZUVIBaseRibbonElement* pElem) const;

    // Images for items that take theirs from the group.
    CZUVIToolBarImages& GetImages() { return m_images; }
    CZUVIToolBarImages& GetHotImages() { return m_hotImages; }
    CZUVIToolBarImages& GetDisabledImages() { return m_disabledImages; }
    CSize GetStripImageSize() const;

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    void SetPreferredSize(CSize size) override;
    CSize GetRegularSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    void OnShow(BOOL bShow) override;
    CZUVIBaseRibbonElement* HitTest(CPoint point) override;
    void SetParentRibbonBar(CZUVIRibbonBar* pBar) override;
    BOOL HasSubItems() const override { return !m_items.empty(); }
    BOOL IsCustomizable() const override { return TRUE; }
    void SetApplicationModes(DWORD dwModes, BOOL bRecursive = FALSE) override;
    void SetParentCategory(CZUVIRibbonCategory* pCategory) override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void SetParentMenu(CZUVIRibbonPanelMenuBar* pMenuBar) override;
    void SetOriginal(CZUVIBaseRibbonElement* pOriginal) override;
    int AddToListBox(CListBox* pList, BOOL bDeep) override;
    CZUVIGridRow* AddToTree(CZUVIGridCtrl* pGrid, CZUVIGridRow* pParentRow) override;
    void OnDraw(CDC* pDC) override;
    void OnCalcTextSize(CDC* pDC) override;
    void OnThemeChanged() override;
    void OnFontChanged() override;
    BOOL CanStretchVertically() const override { return FALSE; }
    BOOL IsStandalone() const override { return FALSE; }
    CZUVIBaseRibbonElement* Find(const CZUVIBaseRibbonElement* pElement) override;
    CZUVIBaseRibbonElement* FindByID(UINT nID) override;
    CZUVIBaseRibbonElement* FindByIDNonCustom(UINT nID) override;
    CZUVIBaseRibbonElement* FindByData(DWORD_PTR dwData) override;
    CZUVIBaseRibbonElement* FindByOriginal(const CZUVIBaseRibbonElement* pOriginal) override;
    void OnAddToQAT() override;
    void SetOnQAT(BOOL bSet = TRUE) override;
    CZUVIBaseRibbonElement* GetPressed() override;
    CZUVIBaseRibbonElement* GetDroppedDown() override;
    CZUVIBaseRibbonElement* GetHighlighted() override;
    CZUVIBaseRibbonElement* GetFocused() override;
    void AddKeyTips(std::vector<CZUVIRibbonKeyTip*>& keyTips) override;
    void GetElementsByID(UINT nID, std::vector<CZUVIBaseRibbonElement*>& elements) override;
    void GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements) override;
    void GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements,
                           DWORD dwFlags = 0) override;
    BOOL MatchesSearch(CZUVIRibbonSearchRequest& request) override;
    void UpdateChildCtrl() override;
    void ResetImages() override;
    CZUVIBaseRibbonElement* GetFirstTabStop() override;
    CZUVIBaseRibbonElement* GetLastTabStop() override;
    void CollectIDs(std::vector<UINT>& ids) override;
    void SetInMainPanel(BOOL bSet = TRUE) override;
    BOOL CanBeInQAT() const override;
    void OnUpdateCmdUI(CZUVIRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    BOOL ReplaceByID(UINT nID, CZUVIBaseRibbonElement* pElement) override;
    BOOL DrawsGroupBorder() const override;
    void OnChangeVisualManager() override;
    void SetCustom(BOOL bSet = TRUE) override;

    // Draws an item's image from the group's strips.
    virtual void DrawItemImage(CDC* pDC, const CRect& rect, CZUVIBaseRibbonElement* pItem, int nImageIndex);
    virtual BOOL IsQuickAccessToolbar() const { return FALSE; }
    // Items with an image show only the image.
    virtual BOOL IsImageOnly() const { return TRUE; }

protected:
    BOOL IsOnRibbonStatusBar() const;
    BOOL IsInPopupMenuBar() const;
    BOOL IsQATBelowRibbon() const;
    void MakeGrayImages();
    void DrawItem(CDC* pDC, CZUVIBaseRibbonElement* pItem);

    std::vector<CZUVIBaseRibbonElement*> m_items;
    CZUVIToolBarImages m_images;
    CZUVIToolBarImages m_hotImages;
    CZUVIToolBarImages m_disabledImages;
    BOOL m_bGrayImagesMade = FALSE;
};

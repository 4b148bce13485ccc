#pragma once
// An owner-drawn list of ribbon commands: each entry is a ribbon element drawing itself with its
// image and text. The list may keep a separator element of its own to offer a separator entry.

#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"

#include <memory>
#include <vector>

class CZUVIBaseRibbonElement;
class CZUVIRibbonBar;
class CZUVIRibbonCategory;

class CZUVIRibbonCommandsListBox : public CZUVIListBox
{
public:
    CZUVIRibbonCommandsListBox(CZUVIRibbonBar* pRibbonBar, BOOL bIncludeSeparator = TRUE, int nDrawMode = 0,
                               BOOL bRefuseDuplicateMenuCommands = FALSE);
    ~CZUVIRibbonCommandsListBox() override;

    // FALSE when an entry with the same non-zero command id is listed already.
    BOOL AddCommand(CZUVIBaseRibbonElement* pElement, BOOL bSelect = TRUE);
    void FillFromElements(const std::vector<CZUVIBaseRibbonElement*>& elements, BOOL bDeep = FALSE,
                          BOOL bIgnoreSeparators = TRUE, BOOL bSkipDefaultPanelButtons = TRUE);
    void FillFromCategory(CZUVIRibbonCategory* pCategory, BOOL bSkipDefaultPanelButtons = TRUE);
    // Id 0 stands for the list's own separator; ids the bar does not have are skipped.
    void FillFromCommandIds(const std::vector<UINT>& ids, BOOL bDeep = FALSE, BOOL bSkipDefaultPanelButtons = TRUE);
    int FindCommand(UINT uiID) const;
    CZUVIBaseRibbonElement* GetSelectedElement() const;
    CZUVIBaseRibbonElement* GetElementAt(int nIndex) const;
    // The command ids in list order, separators as 0.
    void GetCommandIds(std::vector<UINT>& ids) const;

    CZUVIRibbonSeparator* GetSeparator() const { return m_pSeparator.get(); }
    int GetImageColumnWidth() const { return m_nImageWidth; }
    BOOL IsRefusingDuplicateMenuCommands() const { return m_bRefuseDuplicateMenuCommands; }
    void SetTextOnly(BOOL bTextOnly) { m_bTextOnly = bTextOnly; }
    void SetQATOnly(BOOL bQATOnly) { m_bQATOnly = bQATOnly; }
    void SetCustomizableOnly(BOOL bCustomizableOnly) { m_bCustomizableOnly = bCustomizableOnly; }

    int CalcItemHeight() override;
    void OnDrawItem(CDC* pDC, CRect rect, int nIndex) override;

protected:
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsSkipped(const CZUVIBaseRibbonElement* pElement, BOOL bDeep, BOOL bIgnoreSeparators,
                   BOOL bSkipDefaultPanelButtons) const;
    void RebuildToolTips();

    CZUVIRibbonBar* m_pRibbonBar;
    int m_nImageWidth = 0;
    std::unique_ptr<CZUVIRibbonSeparator> m_pSeparator;
    int m_nDrawMode;
    BOOL m_bRefuseDuplicateMenuCommands;
    BOOL m_bTextOnly = FALSE;
    BOOL m_bQATOnly = FALSE;
    BOOL m_bCustomizableOnly = FALSE;
};

#pragma once
// A split button whose drop-down lists the actions that can be undone. Moving down the list selects
// every action from the top to the row under the mouse; a label below says how many; a click runs
// the button's command and the application reads the count.

#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"

// The label under the action list.
class CZUVIRibbonUndoLabel : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonUndoLabel)
public:
    CZUVIRibbonUndoLabel();
    explicit CZUVIRibbonUndoLabel(LPCTSTR lpszText);

    BOOL IsTabStop() const override { return FALSE; }
    void OnDraw(CDC* pDC) override;
};

class CZUVIRibbonUndoButton : public CZUVIRibbonPaletteButton
{
    DECLARE_DYNCREATE(CZUVIRibbonUndoButton)
public:
    CZUVIRibbonUndoButton();
    CZUVIRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                          LPCTSTR lpszCancel = nullptr, LPCTSTR lpszUndoOne = nullptr,
                          LPCTSTR lpszUndoFormat = nullptr);

    // The action list, filled and emptied by the application.
    void AddUndoAction(LPCTSTR lpszLabel);
    void CleanUpUndoList();
    int GetActionCount() const { return int(m_arLabels.size()); }
    // How many actions the user chose; -1 when the command part was clicked.
    int GetActionNumber() const { return m_nActionNumber; }
    void SetActionNumber(int nActionNumber);
    // The label's text for a count.
    CString GetLabelText(int nCount) const;

    BOOL HasMenu() const override { return TRUE; }
    void OnShowPopupMenu() override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    LRESULT NotifyHighlightListItem(int nIndex) override;
    void OnClick(CPoint point) override;
    void SetListMode(BOOL bListMode, int nValue = 0) override;
    CSize GetIconSize() const override { return m_sizeMaxText; }
    BOOL OnClickPaletteSubItem(CZUVIRibbonButton* pButton, CZUVIRibbonPanelMenuBar* pMenuBar) override;
    void OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CZUVIRibbonPaletteIcon* pIcon,
                           COLORREF clrText) override;

private:
    void CommonUndoInit();
    void MeasureActions();
    CZUVIRibbonUndoLabel* FindPopupLabel() const;

    CString m_strCancel;
    CString m_strUndoOne;
    CString m_strUndoFmt;
    int m_nActionNumber = -1;
    std::vector<CString> m_arLabels;
    CSize m_sizeMaxText;
};

#pragma once
// The quick access toolbar: copies of ribbon elements chosen by command id, shown in the caption or
// below the ribbon, followed by a customize button that also lists the items that did not fit.
// Its command list is what the bar saves and restores.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"

#include <vector>

// The default command set: ids and whether each is placed on the toolbar by default.
class CZUVIRibbonQATDefaults
{
public:
    void Add(UINT uiCmd, BOOL bIsVisible = TRUE);
    void RemoveAll();
    void CopyFrom(const CZUVIRibbonQATDefaults& src);
    int GetCount() const { return int(m_arCommands.size()); }
    UINT GetCommand(int nIndex) const { return m_arCommands[size_t(nIndex)]; }
    BOOL IsVisible(int nIndex) const { return m_arVisibleState[size_t(nIndex)]; }

private:
    std::vector<UINT> m_arCommands;
    std::vector<BOOL> m_arVisibleState;
};

class CZUVIRibbonQuickAccessCustomizeButton : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonQuickAccessCustomizeButton)
public:
    CZUVIRibbonQuickAccessCustomizeButton();

    // The items that did not fit, then the button itself when the toolbar is not in a popup.
    const std::vector<CZUVIBaseRibbonElement*>& GetHiddenItems() const { return m_arHidden; }
    std::vector<CZUVIBaseRibbonElement*>& HiddenItems() { return m_arHidden; }
    BOOL HasHiddenItems() const { return !m_arHidden.empty(); }

    CString GetToolTipText() const override;
    CSize GetCompactSize(CDC* pDC) override;
    CSize GetRegularSize(CDC* pDC) override { return GetCompactSize(pDC); }
    CSize GetImageSize(RibbonImageType type) const override;
    BOOL HasMenu() const override { return TRUE; }
    void OnShowPopupMenu() override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    void OnLButtonDown(CPoint point) override;

private:
    void ShowOverflowPopup(CZUVIRibbonBar* pBar, CPoint anchor);
    void ShowCustomizeMenu(CZUVIRibbonBar* pBar, CWnd* pHost, CPoint anchor);

    std::vector<CZUVIBaseRibbonElement*> m_arHidden;
    CString m_strMoreButtons;
};

class CZUVIRibbonQuickAccessToolbar : public CZUVIRibbonButtonsGroup
{
    DECLARE_DYNCREATE(CZUVIRibbonQuickAccessToolbar)
public:
    CZUVIRibbonQuickAccessToolbar() = default;

    // Setting the commands: 0 stands for a separator; ids no element answers are dropped.
    void SetCommands(CZUVIRibbonBar* pRibbonBar, const std::vector<UINT>& commands, LPCTSTR lpszToolTip);
    void ReplaceCommands(CZUVIRibbonBar* pRibbonBar, const std::vector<UINT>& commands,
                         CZUVIRibbonQuickAccessCustomizeButton* pCustButton = nullptr);
    void ReplaceCommandList(const std::vector<UINT>& commands);
    void GetCommands(std::vector<UINT>& commands) const;
    void GetDefaultCommands(std::vector<UINT>& commands) const;
    CZUVIRibbonQATDefaults& GetDefaults() { return m_DefaultState; }
    static BOOL IsCustomizeButton(const CZUVIBaseRibbonElement* pElement);
    // Whether a copy of the command stands on the toolbar.
    BOOL HasCommand(UINT uiCmd) const;
    CZUVIRibbonQuickAccessCustomizeButton* GetCustomizeButton() const;
    int GetCommandsWidth() const;
    CRect GetCommandsRect() const { return m_rectCommands; }

    // Changing the commands
    void Add(CZUVIBaseRibbonElement* pElem, int nIndex = -1);
    void Remove(CZUVIBaseRibbonElement* pElem);
    int RemoveCategoryItems(const CZUVIRibbonCategory* pCategory);
    // Copies whose source element left the ribbon are linked to the element now carrying their
    // command, or dropped when none does; answers how many were dropped.
    int RepairCopies();

    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    BOOL PrepareAccChildData(int nChildId) override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CSize GetRegularSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    CZUVIBaseRibbonElement* HitTest(CPoint point) override;
    BOOL IsQuickAccessToolbar() const override { return TRUE; }

private:
    BOOL IsInCaption() const;
    void AssignKeyTips();
    void RebuildHiddenItems();
    void AdjustCustomizeButton(CDC* pDC);
    CZUVIBaseRibbonElement* MakeCopy(CZUVIBaseRibbonElement* pSource) const;
    BOOL IsSourceAlive(const CZUVIBaseRibbonElement* pItem) const;
    // The element of the bar (not a toolbar copy) that now carries the command, or null.
    CZUVIBaseRibbonElement* FindSource(UINT uiCmd) const;

    CZUVIRibbonQATDefaults m_DefaultState;
    CRect m_rectCommands;
};

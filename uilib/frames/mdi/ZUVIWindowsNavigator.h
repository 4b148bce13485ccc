#pragma once
// The Ctrl+Tab switcher of an MDI frame: a dialog inside a popup window over the frame that lists
// the frame's docking panes and the MDI children of every MDI frame, shows the selected item's
// name and icon in the popup's caption and its path at the bottom, moves the selection with keys
// and the mouse, and activates the chosen window when Ctrl is released (or on Enter or a click).
// Any other key, or a click outside, closes it without switching.

#include "uilib/controls/basic/ZUVIStatic.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"

#include <vector>

class CZUVIFrameImpl;

// One listed window.
class CZUVIWindowsNavigatorObject : public CObject
{
public:
    enum
    {
        File = 0,
        ToolWindow = 1
    };

    CZUVIWindowsNavigatorObject(int nType, const CString& strName, HICON hIcon, BOOL bOwnIcon, HWND hWnd,
                                const CString& strDescription);
    ~CZUVIWindowsNavigatorObject() override;
    CZUVIWindowsNavigatorObject(const CZUVIWindowsNavigatorObject&) = delete;
    CZUVIWindowsNavigatorObject& operator=(const CZUVIWindowsNavigatorObject&) = delete;

    BOOL IsToolWindow() const { return m_nType == ToolWindow; }
    BOOL IsShown() const { return !m_rect.IsRectEmpty(); }

    int m_nType;
    CString m_strName;
    HICON m_hIcon;
    BOOL m_bOwnIcon;
    HWND m_hWnd;
    CString m_strDescription;
    CRect m_rect;
    int m_nArrow = 0;  // -1 shown as its list's scroll-up arrow, 1 as the scroll-down arrow
};

class CZUVIWindowsNavigator : public CZUVIPopupDlg
{
    DECLARE_DYNCREATE(CZUVIWindowsNavigator)
public:
    using ObjectList = std::vector<CZUVIWindowsNavigatorObject*>;

    CZUVIWindowsNavigator();
    ~CZUVIWindowsNavigator() override;

    void SelectItem(CZUVIWindowsNavigatorObject* pObject);
    void ActivateItem(CZUVIWindowsNavigatorObject* pObject);

    CZUVIWindowsNavigatorObject* GetSelection() const { return m_pSelected; }
    const ObjectList& GetToolWindows() const { return m_lstTools; }
    const ObjectList& GetFiles() const { return m_lstFiles; }
    int GetColumns() const { return m_nColumns; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDrawContent(CDC* pDC) override;
    CSize GetExtraSize() const override { return CSize(m_nExtraWidth, m_nExtraHeight); }
    BOOL IsEmpty() const override { return m_lstTools.empty() && m_lstFiles.empty(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // --- lists and layout (ZUVIWindowsNavigatorLayout.cpp) ---
    void CollectToolWindows();
    void CollectFiles();
    void ChooseInitialSelection(HWND hwndActiveChild);
    void FitColumns();
    void RecalcLayout();
    void LayoutTools();
    // Lays out the files in the columns there are; TRUE when some did not fit.
    BOOL LayoutFiles(int& nColumnsUsed);
    int GetItemHeight() const;
    int GetColumnWidth() const { return m_rectToolArea.Width(); }
    CZUVIWindowsNavigatorObject* ItemFromPoint(CPoint point) const;
    void GrowAreas(int cx, int cy);

    // --- keys and moves (ZUVIWindowsNavigatorKeys.cpp) ---
    int GetModifiers(BOOL bWithShift) const;
    CZUVIWindowsNavigatorObject* FindMoveTarget(UINT nChar, BOOL bNextMove, BOOL bPrevMove, BOOL& bHandled);
    CZUVIWindowsNavigatorObject* FindSideways(BOOL bRight) const;
    CZUVIWindowsNavigatorObject* FindUpDown(BOOL bDown) const;
    void MoveSelection(CZUVIWindowsNavigatorObject* pNew);
    void ScrollList(CZUVIWindowsNavigatorObject* pArrow);
    void ClosePopup();
    const ObjectList& ListOf(const CZUVIWindowsNavigatorObject* pObject) const;
    int& FirstIndexOf(const CZUVIWindowsNavigatorObject* pObject);

    CZUVIStatic m_wndDescription;
    CStatic m_wndFileArea;
    CStatic m_wndToolArea;
    ObjectList m_lstTools;
    ObjectList m_lstFiles;
    int m_nColumns = 1;
    int m_nFirstTool = 0;
    int m_nFirstFile = 0;
    CZUVIWindowsNavigatorObject* m_pSelected = nullptr;
    int m_nExtraWidth = 0;
    int m_nExtraHeight = 0;
    BOOL m_bPaneHadFocus = FALSE;
    int m_nInitialModifiers = 0;
    UINT m_nNextKey = VK_TAB;
    int m_nNextModifiers = FCONTROL;
    UINT m_nPrevKey = VK_TAB;
    int m_nPrevModifiers = FCONTROL | FSHIFT;

private:
    CZUVIFrameImpl* m_pFrameImpl = nullptr;
    BOOL m_bBackward = FALSE;
    CRect m_rectToolArea;
    CRect m_rectFileArea;
    BOOL m_bActivated = FALSE;
};

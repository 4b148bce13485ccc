#pragma once
// A pane of task groups: each group has a caption that may collapse it and a list of tasks (command
// links, labels and separators). The pane keeps the layout settings that override the theme's metrics
// (-1 takes the theme's) and owns its groups and tasks.

#include "uilib/core/ZUVIBaseAccessibleObject.h"
#include "uilib/docking/ZUVIDockingControlBar.h"

#include <memory>
#include <vector>

class CZUVITasksPane;
class CZUVITasksPaneGroup;

class CZUVITasksPaneTask : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVITasksPaneTask)
public:
    CZUVITasksPaneTask(CZUVITasksPaneGroup* pGroup, const CString& strName, int nIcon, UINT uiCommandID);

    BOOL IsLabel() const { return m_uiCommandID == 0; }

    CZUVITasksPaneGroup* m_pGroup;
    CString m_strName;
    int m_nIcon;
    UINT m_uiCommandID;  // 0 makes the task a static label
    CRect m_rect;
    BOOL m_bEnabled = TRUE;
    BOOL m_bIsSeparator = FALSE;
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrTextHot = COLORREF(-1);
    BOOL m_bIsBold = FALSE;
};

class CZUVITasksPaneGroup : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVITasksPaneGroup)
public:
    CZUVITasksPaneGroup(CZUVITasksPane* pPane, const CString& strName, BOOL bIsSpecial = FALSE);

    CZUVITasksPaneTask* AddTask(const CString& strName, int nIcon = -1, UINT uiCommandID = 0);
    CZUVITasksPaneTask* AddSeparator();

    CZUVITasksPane* m_pPane;
    CString m_strName;
    std::vector<std::unique_ptr<CZUVITasksPaneTask>> m_lstTasks;
    BOOL m_bIsSpecial;
    CRect m_rect;  // the caption
    BOOL m_bIsCollapsed = FALSE;
    HICON m_hIcon = nullptr;
    CSize m_sizeIcon{0, 0};
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrTextHot = COLORREF(-1);
};

class CZUVITasksPane : public CZUVIDockingControlBar
{
    DECLARE_DYNCREATE(CZUVITasksPane)
public:
    CZUVITasksPane() = default;

    CZUVITasksPaneGroup* AddGroup(const CString& strName, BOOL bIsSpecial = FALSE);

    // Wrapping of long texts, for command tasks and for labels.
    void SetWrapTasks(BOOL bWrap) { m_bWrapTasks = bWrap; }
    void SetWrapLabels(BOOL bWrap) { m_bWrapLabels = bWrap; }
    BOOL IsWrapTasksEnabled() const { return m_bWrapTasks; }
    BOOL IsWrapLabelsEnabled() const { return m_bWrapLabels; }

    void SetGroupCaptionHorzOffset(int nOffset) { m_nGroupCaptionHorzOffset = nOffset; }
    void SetGroupCaptionVertOffset(int nOffset) { m_nGroupCaptionVertOffset = nOffset; }
    void SetTasksIconHorzOffset(int nOffset) { m_nTasksIconHorzOffset = nOffset; }
    int GetGroupCaptionHorzOffset() const { return m_nGroupCaptionHorzOffset; }
    int GetGroupCaptionVertOffset() const { return m_nGroupCaptionVertOffset; }
    int GetTasksIconHorzOffset() const { return m_nTasksIconHorzOffset; }

private:
    std::vector<std::unique_ptr<CZUVITasksPaneGroup>> m_lstTaskGroups;
    int m_nGroupCaptionHorzOffset = -1;
    int m_nGroupCaptionVertOffset = -1;
    int m_nTasksIconHorzOffset = -1;
    BOOL m_bWrapTasks = FALSE;
    BOOL m_bWrapLabels = FALSE;
};

/*
 * Builds the tree of groups and tasks: the pane owns its groups, each group owns its tasks, and
 * both hold a plain pointer back to their owner. Callers get plain pointers from the add methods
 * and must not delete them.
 */
#include "uilib/docking/ZUVITasksPane.h"

IMPLEMENT_DYNAMIC(CZUVITasksPaneTask, CZUVIBaseAccessibleObject)
IMPLEMENT_DYNAMIC(CZUVITasksPaneGroup, CZUVIBaseAccessibleObject)
IMPLEMENT_DYNCREATE(CZUVITasksPane, CZUVIDockingControlBar)

CZUVITasksPaneTask::CZUVITasksPaneTask(CZUVITasksPaneGroup* pGroup, const CString& strName, int nIcon, UINT uiCommandID)
    : m_pGroup(pGroup), m_strName(strName), m_nIcon(nIcon), m_uiCommandID(uiCommandID)
{
}

CZUVITasksPaneGroup::CZUVITasksPaneGroup(CZUVITasksPane* pPane, const CString& strName, BOOL bIsSpecial)
    : m_pPane(pPane), m_strName(strName), m_bIsSpecial(bIsSpecial)
{
}

CZUVITasksPaneTask* CZUVITasksPaneGroup::AddTask(const CString& strName, int nIcon, UINT uiCommandID)
{
    m_lstTasks.push_back(std::make_unique<CZUVITasksPaneTask>(this, strName, nIcon, uiCommandID));
    // The pointer stays valid when the list grows, because the vector moves only the unique_ptr
    // and not the task.
    return m_lstTasks.back().get();
}

CZUVITasksPaneTask* CZUVITasksPaneGroup::AddSeparator()
{
    // A separator is a nameless task with command 0, so IsLabel is true for it too; test
    // m_bIsSeparator first.
    CZUVITasksPaneTask* pTask = AddTask(CString());
    pTask->m_bIsSeparator = TRUE;
    return pTask;
}

CZUVITasksPaneGroup* CZUVITasksPane::AddGroup(const CString& strName, BOOL bIsSpecial)
{
    m_lstTaskGroups.push_back(std::make_unique<CZUVITasksPaneGroup>(this, strName, bIsSpecial));
    return m_lstTaskGroups.back().get();
}

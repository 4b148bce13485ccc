#include "uilib/docking/ZUVITasksPane.h"

IMPLEMENT_DYNAMIC(CZUVITask, CZUVIBaseAccessibleObject)
IMPLEMENT_DYNAMIC(CZUVITasksGroup, CZUVIBaseAccessibleObject)
IMPLEMENT_DYNCREATE(CZUVITasksPane, CZUVIDockingControlBar)

CZUVITask::CZUVITask(CZUVITasksGroup* pGroup, const CString& strName, int nIcon, UINT uiCommandID)
    : m_pGroup(pGroup), m_strName(strName), m_nIcon(nIcon), m_uiCommandID(uiCommandID)
{
}

CZUVITasksGroup::CZUVITasksGroup(CZUVITasksPane* pPane, const CString& strName, BOOL bIsSpecial)
    : m_pPane(pPane), m_strName(strName), m_bIsSpecial(bIsSpecial)
{
}

CZUVITask* CZUVITasksGroup::AddTask(const CString& strName, int nIcon, UINT uiCommandID)
{
    m_lstTasks.push_back(std::make_unique<CZUVITask>(this, strName, nIcon, uiCommandID));
    return m_lstTasks.back().get();
}

CZUVITask* CZUVITasksGroup::AddSeparator()
{
    CZUVITask* pTask = AddTask(CString());
    pTask->m_bIsSeparator = TRUE;
    return pTask;
}

CZUVITasksGroup* CZUVITasksPane::AddGroup(const CString& strName, BOOL bIsSpecial)
{
    m_lstTaskGroups.push_back(std::make_unique<CZUVITasksGroup>(this, strName, bIsSpecial));
    return m_lstTaskGroups.back().get();
}

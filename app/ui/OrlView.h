#pragma once
// The main window's view: a themed, empty form that the main list dialog fills.

#include "app/ui/Dlg_MailList_Local.h"
#include "platform/mfc/Mfc.h"
#include "uilib/frames/frame/ZUVIFormView.h"

class COrlView : public CZUVIFormView
{
    DECLARE_DYNCREATE(COrlView)

public:
    COrlView();
    ~COrlView() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CDlg_MailList_Local m_dlgMailList;
};

// Set while the view exists; theme switches re-colour the grids only then.
extern COrlView* g_pOrlView;

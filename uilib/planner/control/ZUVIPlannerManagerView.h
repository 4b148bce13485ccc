#pragma once
// A document view whose whole client area is one planner: it makes the planner with its window,
// keeps it the view's size, routes the clipboard commands and the view's print jobs to it, and
// turns each of the planner's notifications into an overridable operation, so that an application
// derives from the view and overrides only what it needs.

#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

class CZUVIPlannerManagerView : public CView
{
    DECLARE_DYNCREATE(CZUVIPlannerManagerView)

public:
    CZUVIPlannerManagerView() = default;
    ~CZUVIPlannerManagerView() override;

    // The planner made from the planner class, or the embedded one.
    CZUVIPlannerManagerCtrl* GetPlanner() const;
    // Read when the window is made: a class derived from the planner replaces the embedded one.
    void SetPlannerClass(CRuntimeClass* pClass) { m_pPlannerClass = pClass; }

    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    virtual int HitTest(const CPoint& point) const;
    virtual void OnAddAppointment(CZUVIAppointment*) {}
    // -1 refuses the addition.
    virtual LRESULT OnAddAppointmentNotify(CZUVIAppointment* pApp);
    // -1 refuses the update.
    virtual LRESULT OnBeforeUpdateAppointment(CZUVIAppointment*) { return 0; }
    virtual void OnUpdateAppointment(CZUVIAppointment*) {}
    virtual void OnUpdateAllAppointments() {}
    // -1 keeps the appointment; 1 for an occurrence removes its whole series.
    virtual LRESULT OnRemoveAppointment(CZUVIAppointment*) { return 0; }
    virtual void OnRemoveAllAppointments() {}
    // FALSE keeps the selection as it is.
    virtual BOOL OnBeforeSelectAppointment(CZUVIAppointment*, BOOL) { return TRUE; }
    virtual void OnSelectAppointment(CZUVIAppointment*, BOOL) {}
    virtual void OnDropAppointments() {}
    virtual void OnDragAppointments(DROPEFFECT) {}
    // FALSE refuses the operation.
    virtual BOOL OnBeginChangeOperation(int) { return TRUE; }
    virtual void OnEndChangeOperation(int, BOOL) {}
    virtual void OnPlannerLButtonDblClk(UINT, CPoint) {}
    virtual void OnPlannerKeyDown(UINT, UINT, UINT) {}
    virtual void OnSelectTimeInterval(COleDateTime, COleDateTime) {}
    // TRUE: handled, the planner does nothing more.
    virtual BOOL OnPlannerIconUpDownClick(BOOL) { return FALSE; }
    virtual BOOL OnPlannerDayCaptionClick() { return FALSE; }
    virtual BOOL OnPlannerWeekCaptionClick() { return FALSE; }
    virtual void OnPlannerTypeChanged(int, int) {}
    virtual void OnPlannerDateChanged() {}
    virtual void OnPlannerResourceIDChanged() {}
    virtual BOOL OnGetCustomColors(UINT, const COleDateTime&, const COleDateTime&, ZUVI_PLANNER_CUSTOM_COLORS&)
    {
        return FALSE;
    }

protected:
    BOOL HasPlannerWindow() const;
    // The planner made from the planner class ends while the view still has it as its child: gone
    // with the view's window, one whose class deletes itself could not be told from one to delete.
    void EndCreatedPlanner();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEditCopy();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnEditCut();
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnTimeChange();
    afx_msg LRESULT OnAddAppointmentMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBeforeUpdateAppointmentMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateAppointmentMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdatedAllAppointmentsMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRemoveAppointmentMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRemoveAllAppointmentsMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBeforeSelectAppointmentMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectAppointmentMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTypeChangedMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDateChangedMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResourceIDChangedMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLButtonDblClkMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnKeyDownMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIconUpDownClickMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDayCaptionClickMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWeekCaptionClickMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropAppointmentsMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragAppointmentsMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBeginChangeOperationMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndChangeOperationMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVIPlannerManagerCtrl m_wndPlanner;
    CZUVIPlannerManagerCtrl* m_pWndPlanner = nullptr;
    CRuntimeClass* m_pPlannerClass = nullptr;
};

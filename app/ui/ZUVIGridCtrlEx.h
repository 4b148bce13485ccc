// The application's grid: a readable system font, row numbers, themed colours, Ctrl+C copying the
// selection and an overridable Delete key.
#pragma once

#include "uilib/grid/control/ZUVIGridCtrl.h"

class CZUVIGridCtrlEx : public CZUVIGridCtrl
{
public:
    CZUVIGridCtrlEx() = default;
    ~CZUVIGridCtrlEx() override = default;

    void OnHeaderCheckBoxClick(int nColumn) override;
    // Agrees when there is a selection to copy; tells the user otherwise.
    BOOL CanCopySelection();

protected:
    virtual void OnDeleteKey() {}

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
};

// The application's grid: a readable system font, row numbers, themed colours, a copy guard
// against huge selections and an overridable Delete key.
#pragma once

#include "uilib/grid/control/ZUVIGridCtrl.h"

class CZUVIGridCtrlEx : public CZUVIGridCtrl
{
public:
    CZUVIGridCtrlEx() = default;
    ~CZUVIGridCtrlEx() override = default;

    void OnHeaderCheckBoxClick(int nColumn) override;
    // Agrees when the first selected range is small enough to copy; tells the user otherwise.
    BOOL CanCopySelection();

protected:
    virtual void OnDeleteKey() {}

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
};

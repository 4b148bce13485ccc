#pragma once
// The platform's IP address control with the library's theme: its four field edits become themed
// edits, and in theme mode it paints the background, the dots between the fields and its border.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"
#include "uilib/controls/edits/ZUVIEditColors.h"

class CZUVIEdit;

class CZUVIIPAddressCtrl : public CIPAddressCtrl
{
    DECLARE_DYNCREATE(CZUVIIPAddressCtrl)
public:
    CZUVIIPAddressCtrl() = default;
    ~CZUVIIPAddressCtrl() override;

    // Both are handed to the field edits when the control is subclassed, so set them before.
    void SetColors(const CZUVIEditColors& colors) { m_colors = colors; }
    void SetVerticalAlignment(int nAlignment) { m_nVertAlign = nAlignment; }

    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    INT_PTR GetFieldCount() const { return m_lstEdits.GetCount(); }

    void PreSubclassWindow() override;
    virtual void OnDraw(CDC* pDC);

protected:
    afx_msg void OnDestroy();
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void SortFieldsByPosition();
    COLORREF BorderColor() const;
    void DrawBorder(CDC* pDC, COLORREF clrBorder, BOOL bInnerAfterTheme);
    void DeleteFieldEdits();

    BOOL m_bVisualManagerStyle = FALSE;
    CList<CZUVIEdit*, CZUVIEdit*> m_lstEdits{10};
    CList<CZUVIEdit*, CZUVIEdit*> m_lstEditsByPosition{10};
    CZUVIEditColors m_colors;
    int m_nVertAlign = 0;
};

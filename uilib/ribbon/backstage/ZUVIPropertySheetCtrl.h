#pragma once
// The library's property sheet as a child control of another window: it fills the area it is given,
// keeps its pages sized to it, tries its owner's accelerators first and may delete itself with its
// window.

#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/windows/ZUVIWnd.h"

class CZUVIPropertySheetCtrl : public CZUVIPropertySheet, public CZUVICtrlPlaceHolderHelper
{
    DECLARE_DYNAMIC(CZUVIPropertySheetCtrl)
public:
    CZUVIPropertySheetCtrl() : CZUVIPropertySheetCtrl(L"") {}
    explicit CZUVIPropertySheetCtrl(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // A modeless child sheet with the style (plus WS_CLIPSIBLINGS) at the rectangle, after the window
    // given in the Z order.
    virtual BOOL CreateInPlace(CWnd* pParent, CWnd* pWndAfter, DWORD dwStyle, const CRect& rect);
    // The sheet at its natural size, with the style (plus WS_CLIPSIBLINGS).
    BOOL CreateAsChild(CWnd* pParent, DWORD dwStyle);

    // The owner's shortcuts, tried before the sheet's own keyboard handling.
    void SetAccelerators(HACCEL hAccel) { m_hAccel = hAccel; }
    void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL TranslateOwnerAccelerator(MSG* pMsg) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PostNcDestroy() override;
    CWnd* DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID lpParam) override;

    void LayoutPages();
    void MeasureMargins(CWnd* pTab);

    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    // Tab control client size less a page's size; -1 until measured.
    int m_nHorzMargin = -1;
    int m_nVertMargin = -1;
    HACCEL m_hAccel = nullptr;
    BOOL m_bAutoDelete = TRUE;
    BOOL m_bChild = FALSE;
};

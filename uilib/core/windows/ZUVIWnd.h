#pragma once
// The base window of the library's controls and bars. It answers accessibility clients for itself
// and, through PrepareAccChildData, for the windowless parts it draws (buttons, tabs, cells), and
// keeps the state the library's dialogs push into their children: the theme-look flag, the glass
// flag and the font.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcWnd.h"
#include "uilib/core/accessibility/ZUVIAccessibilityRecord.h"
#include "uilib/core/globals/ZUVIGestures.h"

class CZUVIWnd : public CWnd, public CZUVIGestureBase
{
    DECLARE_DYNCREATE(CZUVIWnd)
public:
    CZUVIWnd();

    AFX_IACCESSIBLE_METHODS(AFX_DECLARE_ACCESSIBLE_OVERRIDE)

    // Fills the record for a child (or, from the hit test, for the point packed x low, y high).
    virtual BOOL PrepareAccChildData(int nChildId) { return TRUE; }
    virtual BOOL WantsAccessibility() { return TRUE; }
    virtual void NotifyAccFocus(int nIndex) {}
    // Told when the window is switched to or from right-to-left layout.
    virtual void OnToggleCustomizeMode(BOOL bRTL) {}

    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    // Takes the theme-look flag of the library dialog, property page or dialog bar that hosts this
    // window; any other window leaves the flag as it is.
    void InheritDialogOption(CWnd* pDialog);
    BOOL IsOnGlass() const { return m_bOnGlass; }

protected:
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGesture(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabletQuerySystemGestureStatus(WPARAM wParam, LPARAM lParam);
    // WM_NCCALCSIZE of controls that draw a one-pixel frame inside the standard border: with
    // WS_BORDER the client area shrinks by one more pixel on every side.
    void OnNcCalcSizeOnePixelBorder(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    DECLARE_MESSAGE_MAP()

    CZUVIAccessibilityRecord m_AccData;
    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bOnGlass = FALSE;
    HFONT m_hFont = nullptr;

private:
    // Prepares the record for a numeric child above 0; FALSE for anything else.
    BOOL PrepareChild(const VARIANT& varChild);
};

// Mixed into controls that can take the place of a placeholder control of a dialog template.
class CZUVICtrlPlaceHolderHelper
{
public:
    virtual ~CZUVICtrlPlaceHolderHelper() = default;

    // Creates the control in the placeholder's rectangle and Z-order place (a new id of 0 keeps the
    // placeholder's id); the placeholder is then destroyed, or hidden and disabled.
    BOOL ReplacePlaceHolder(CWnd* pDialog, UINT nPlaceHolderID, UINT nNewID, DWORD dwStyle, BOOL bDestroy,
                            LPVOID lpParam = nullptr);

protected:
    // Creates the control as a child of the parent; the created window, or null on failure.
    virtual CWnd* DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID lpParam) = 0;
};

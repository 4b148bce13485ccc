#pragma once
// The calculator that an edit drops down: a display over a pad of keys, driven by clicks and the
// keyboard, that writes its result into the edit. It keeps to what the edit needs: the four
// operations, the sign, clearing, extra keys for a few named functions, and a display format.

#include "uilib/controls/ZUVIEditPopup.h"

#include <vector>

class CZUVICalculator : public CWnd
{
    DECLARE_DYNAMIC(CZUVICalculator)
public:
    CZUVICalculator(double dblValue, CZUVIEdit* pEdit);

    BOOL Create(CWnd* pParent);

    // Extra keys by name: "sqrt", "1/x", "%" and "+/-" work on the shown value; other names do nothing.
    void SetAdditionalCommands(const CStringList& lstCommands);
    // Command ids of further keys, kept for derived calculators that draw and answer them.
    void SetExtendedCommands(const CList<UINT, UINT>& lstCommands);
    // A printf format for one double, such as "%.2f"; empty means the shortest exact form.
    void SetDisplayFormat(LPCTSTR lpszFormat);

    double GetValue() const { return m_dblValue; }
    const CString& GetDisplayText() const { return m_strDisplay; }
    const CList<UINT, UINT>& GetExtendedCommands() const { return m_lstExtendedCommands; }
    // A key by its label, as a click on it does: digits, ".", "+", "-", "*", "/", "=", "C", "<".
    void PressKey(const CString& strKey);

    // Command names, as descriptions store extended commands: empty for an unknown id, 0 for an
    // unknown name (names compare without regard to case).
    static CString GetCommandName(UINT nCommand);
    static UINT GetCommandByName(LPCTSTR lpszName);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

    void RebuildKeys();
    void ShowValue(double dblValue);
    void ApplyPendingOperation();
    void ApplyFunction(const CString& strName);
    // The result goes into the edit and the popup closes.
    void HandBackResult();
    void ClosePopup();
    CSize KeySize() const;

    struct Key
    {
        CString label;
        CRect rect;
    };
    std::vector<Key> m_keys;
    CZUVIEdit* m_pEdit;
    double m_dblValue;
    double m_dblAccumulator = 0.0;
    wchar_t m_chPendingOperation = 0;
    BOOL m_bNewEntry = TRUE;
    BOOL m_bError = FALSE;
    CString m_strDisplay;
    CString m_strFormat;
    CStringList m_lstAdditionalCommands;
    CList<UINT, UINT> m_lstExtendedCommands;
};

// The popup that holds the calculator; its menu bar is the calculator.
class CZUVICalculatorPopup : public CZUVIEditPopup
{
    DECLARE_DYNAMIC(CZUVICalculatorPopup)
public:
    CZUVICalculatorPopup(double dblValue, int nReserved, CZUVIEdit* pEdit);

    CZUVICalculator* GetCalculator() { return &m_wndCalculator; }

protected:
    CWnd* CreateContent() override;

    CZUVICalculator m_wndCalculator;
};

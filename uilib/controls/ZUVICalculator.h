#pragma once
// The pocket calculator that an edit drops down: a display over a pad of keys, driven by clicks and
// the keyboard. "=" writes the result into the owner edit and closes the popup; values that are
// not numbers (division by zero, roots of negatives, overflow) put it into an error state that only
// "C" and "CE" leave.

#include "uilib/controls/ZUVIEditPopup.h"

#include <vector>

class CZUVIRibbonEdit;

// A double raised to an integer power by repeated squaring; negative exponents give the reciprocal.
double PowInt(double dblBase, int nExponent);

class CZUVICalculator : public CWnd
{
    DECLARE_DYNAMIC(CZUVICalculator)
public:
    enum Command : UINT
    {
        CommandDigit = 0,
        CommandClearEntry = 1,
        CommandClear = 2,
        CommandMemoryClear = 3,
        CommandMemoryRecall = 4,
        CommandMemoryAdd = 5,
        CommandAdd = 6,
        CommandSubtract = 7,
        CommandMultiply = 8,
        CommandDivide = 9,
        CommandSign = 10,
        CommandPoint = 11,
        CommandSqrt = 12,
        CommandPercent = 13,
        CommandResult = 14,
        CommandReciprocal = 15,
        CommandBackspace = 16,
        CommandSin = 50,
        CommandCos = 51,
        CommandTan = 52,
        CommandSquare = 53,
        CommandCube = 54,
        CommandExp = 55,
        CommandPower10 = 56,
        CommandLn = 57,
        CommandLog = 58,
        CommandPi = 59,
        CommandFirstUser = 100,
    };

    CZUVICalculator();
    CZUVICalculator(double dblValue, UINT uiCmdID, CZUVIEdit* pEdit);
    // Dropped from a ribbon edit: "=" sets its text, and its own keys go to its calculator hook.
    CZUVICalculator(double dblValue, UINT uiCmdID, CZUVIRibbonEdit* pRibbonEdit);

    BOOL Create(CWnd* pParent);

    void SetValue(double dblValue);
    // Keys that run the caller's commands (ids 100, 101, ...); "&x" in a text makes X its key.
    void SetAdditionalCommands(const CStringList& lstCommands);
    // Keys for further named commands, such as Sin or Pi.
    void SetExtendedCommands(const CList<UINT, UINT>& lstCommands);
    // A printf format for one double; trailing zeros of its fraction are dropped.
    void SetDisplayFormat(LPCTSTR lpszFormat);

    double GetValue() const { return m_dblValue; }
    BOOL IsError() const { return m_bError; }
    BOOL IsMemoryShown() const { return m_dblMemory != 0.0; }
    // What the display shows: "Error" in the error state, else the number.
    CString GetDisplayText() const { return m_bError ? CString(L"Error") : m_strDisplay; }
    const CList<UINT, UINT>& GetExtendedCommands() const { return m_lstExtendedCommands; }
    int GetRows() const { return m_nRows; }
    CRect GetDisplayRect() const { return m_rectDisplay; }
    // The key area of a command (a digit's with CommandDigit); empty when there is none.
    CRect GetKeyRect(UINT uiCommand, int nDigit = -1) const;

    // Command names, as descriptions store extended commands: empty for an unknown id, 0 for an
    // unknown name (names compare without regard to case).
    static CString GetCommandName(UINT nCommand);
    static UINT GetCommandByName(LPCTSTR lpszName);

    // A typed key: nKind 0 for a character, 1 for a virtual key; FALSE when no key answers it.
    virtual BOOL ProcessKey(UINT nKey, int nKind);
    virtual void PushDigit(short nDigit);
    // The size the keys need.
    CSize CalcContentSize();

protected:
    struct Key
    {
        CString text;
        UINT command = CommandDigit;
        short digit = -1;
        UINT key = 0;
        UINT keySecond = 0;
        int kind = 0;
        BOOL ctrl = FALSE;
        BOOL additional = FALSE;
        CRect rect;
    };

    // Commands of the caller's own keys when no owner takes them.
    virtual void OnUserCommand(UINT uiCmd);
    virtual void RebuildButtons();
    void RepositionButtons();
    void PressKey(const Key& key);
    // Returns FALSE when the key's work ends without the common reformatting.
    BOOL RunCommand(UINT uiCommand);
    BOOL RunFunction(UINT uiCommand);
    BOOL ApplyResult();
    void ApplyPendingOperation();
    void FormatValue();
    void UpdateDisplay();
    void ParseText();
    void SetError() { m_bError = TRUE; }
    void HandBackResult();
    void HandBackToRibbonEdit();
    // The calculator lives in a popup of an edit or of a ribbon edit.
    BOOL HasOwner() const { return m_pEdit != nullptr || m_pRibbonEdit != nullptr; }
    void ClosePopup();
    int Margin() const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

    double m_dblValue = 0.0;
    // The first operand of the pending operation; after "=" the operand that "=" repeats.
    double m_dblOperand = 0.0;
    double m_dblMemory = 0.0;
    CString m_strDisplay;
    UINT m_uiPendingOperation = 0;
    UINT m_uiCmdID = 0;
    CZUVIEdit* m_pEdit = nullptr;
    CZUVIRibbonEdit* m_pRibbonEdit = nullptr;
    BOOL m_bNewNumber = TRUE;
    BOOL m_bError = FALSE;
    BOOL m_bAfterEquals = FALSE;
    int m_nRows = 5;
    int m_nColumns = 5;
    CRect m_rectDisplay;
    CStringList m_lstAdditionalCommands;
    CList<UINT, UINT> m_lstExtendedCommands;
    CString m_strDisplayFormat = L"%.16lf";
    std::vector<Key> m_keys;
};

// The popup that holds the calculator.
class CZUVICalculatorPopup : public CZUVIEditPopup
{
    DECLARE_DYNAMIC(CZUVICalculatorPopup)
public:
    CZUVICalculatorPopup(double dblValue, UINT uiCmdID, CZUVIEdit* pEdit);
    CZUVICalculatorPopup(double dblValue, UINT uiCmdID, CZUVIRibbonEdit* pRibbonEdit);

    CZUVICalculator* GetCalculator() { return &m_wndCalculator; }

protected:
    CWnd* CreateContent() override;

    CZUVICalculator m_wndCalculator;
};

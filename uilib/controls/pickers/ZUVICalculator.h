#pragma once
// The pocket calculator: a keypad bar whose buttons are a display and the keys, driven by clicks and
// the keyboard. It drops down from a themed edit or a ribbon edit, where "=" writes the result into
// the edit and closes the popup, or stands in a dialog. Values that are not numbers (division by
// zero, roots of negatives, overflow) put it into an error state that only "C" and "CE" leave.

#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVICalculator;
class CZUVIEdit;
class CZUVIRibbonEdit;

// A double raised to an integer power by repeated squaring; negative exponents give the reciprocal.
double PowInt(double dblBase, int nExponent);

// One key: a digit, a named command or one of the caller's commands, with the keys that press it.
class CCalculatorButton : public CZUVIToolbarButton
{
    DECLARE_DYNAMIC(CCalculatorButton)
public:
    // nKind 0: the key is a character of WM_CHAR; 1: a virtual key of WM_KEYDOWN.
    CCalculatorButton(LPCTSTR lpszText, UINT uiCommand, short nDigit, UINT nKey, UINT nKeySecond, int nKind, BOOL bCtrl,
                      BOOL bAdditional);

    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnChangeParent(CWnd* pWndParent) override;

    // Whether a typed key presses it (Ctrl must be down for keys that require it).
    BOOL Answers(UINT nKey, int nKind, BOOL bCtrlDown) const;
    // The key's picture in the calculator's key images; -1 for text only.
    int ImageIndex() const;

    short m_nDigit;
    UINT m_uiCommand;
    UINT m_nKey;
    UINT m_nKeySecond;
    CZUVICalculator* m_pCalculator = nullptr;
    int m_nKind;
    BOOL m_bCtrl;
    BOOL m_bAdditional;
};

// The display row: the number, and "M" while the memory holds a value.
class CCalculatorDisplay : public CZUVIToolbarButton
{
    DECLARE_DYNAMIC(CCalculatorDisplay)
public:
    CCalculatorDisplay();

    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnChangeParent(CWnd* pWndParent) override;

    BOOL m_bMemory = FALSE;
    CZUVICalculator* m_pCalculator = nullptr;
};

class CZUVICalculator : public CZUVIPopupMenuBar, public CZUVICtrlPlaceHolderHelper
{
    DECLARE_SERIAL(CZUVICalculator)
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

    // The calculator as a control of a dialog: it fills the rectangle and reports to the parent.
    virtual BOOL CreateControl(CWnd* pParent, const CRect& rect, UINT nID);
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = DefaultBarStyle, UINT nID = 0xE800) override;

    void SetValue(double dblValue);
    // Keys that run the caller's commands (ids 100, 101, ...); "&x" in a text makes X its key.
    void SetAdditionalCommands(const CStringList& lstCommands);
    // Keys for further named commands, such as Sin or Pi.
    void SetExtendedCommands(const CList<UINT, UINT>& lstCommands);
    // A printf format for one double; trailing zeros of its fraction are dropped.
    void SetDisplayFormat(LPCTSTR lpszFormat);
    // A frame in the theme's control border round the keys.
    void EnableBorder(BOOL bEnable = TRUE);
    BOOL HasBorder() const { return m_bBorder; }

    double GetValue() const { return m_dblValue; }
    BOOL IsError() const { return m_bError; }
    BOOL IsMemoryShown() const { return m_dblMemory != 0.0; }
    // What the display shows: "Error" in the error state, else the number.
    CString GetDisplayText() const { return m_bError ? CString(L"Error") : m_strDisplay; }
    const CList<UINT, UINT>& GetExtendedCommands() const { return m_lstExtendedCommands; }
    int GetRows() const { return m_nRows; }
    CRect GetDisplayRect() const { return m_rectDisplay; }
    // The key of a command (a digit's with CommandDigit); null when there is none.
    CCalculatorButton* FindKey(UINT uiCommand, int nDigit = -1) const;
    CRect GetKeyRect(UINT uiCommand, int nDigit = -1) const;
    BOOL HasKeyImages() const { return m_Images.GetCount() > 0; }
    UINT GetCommandID() const { return m_uiCmdID; }

    // Command names, as descriptions store extended commands: empty for an unknown id, 0 for an
    // unknown name (names compare without regard to case).
    static CString GetCommandName(UINT nCommand);
    static UINT GetCommandByName(LPCTSTR lpszName);

    // The base's record; a loaded calculator builds its keys again.
    void Serialize(CArchive& ar) override;
    // Typed keys press the calculator's keys; in a popup, a press outside it, the context menu key
    // or a system key closes the popup.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CSize CalcContentSize(BOOL bVertical = FALSE) override;
    void RepositionButtons() override;
    // A key was clicked.
    BOOL OnMenuItemChosen(CZUVIToolbarButton* pButton) override;
    // The status bar shows the calculator's command while a key is hot, the idle text for -1.
    void ShowCommandMessage(UINT nID) override;
    BOOL HasImageColumn() const override { return FALSE; }
    // Its keys never show labels of their own, and it is no toolbar that the user shows or hides.
    BOOL AllowsTextLabels() const override { return FALSE; }
    BOOL AllowsShowOnList() const override { return FALSE; }
    void PaintBar(CDC* pDC) override;

    // Commands of the caller's own keys when no owner takes them.
    virtual void OnUserCommand(UINT uiCmd);
    virtual void OnDrawButton(CDC* pDC, CCalculatorButton* pButton, CRect rect, BOOL bHighlighted);
    virtual void OnDrawDisplay(CDC* pDC, CCalculatorDisplay* pDisplay, CRect rect);
    virtual void RebuildButtons();
    virtual void PushDigit(short nDigit);
    // A typed key: nKind 0 for a character, 1 for a virtual key; FALSE when no key answers it.
    virtual BOOL ProcessKey(UINT nKey, int nKind);

protected:
    CWnd* DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID lpParam) override;

    void AddKey(LPCTSTR lpszText, UINT uiCommand, short nDigit, UINT nKey, UINT nKeySecond, int nKind, BOOL bCtrl,
                BOOL bAdditional);
    void PressKey(const CCalculatorButton& key);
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
    BOOL ClosesPopup(const MSG& msg);
    CCalculatorDisplay* Display() const;
    int KeyIndexAt(CPoint point);
    void SetHotKey(int nIndex);
    void LoadKeyImages();
    // The three recoloured copies of the key images follow the theme's text colours.
    void UpdateKeyImageColors();
    CZUVIToolBarImages* ImagesFor(const CCalculatorButton& key);
    // A calculator in a dialog without the themed look draws as the base theme does.
    BOOL DrawKeyFace(CDC* pDC, CRect rect, CCalculatorButton* pButton, int nState);
    COLORREF KeyTextColor(BOOL bAdditional, UINT uiCommand);
    void DrawDisplayFace(CDC* pDC, CRect rect);
    COLORREF DisplayTextColor();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetThemedLook(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bBorder = FALSE;
    double m_dblValue = 0.0;
    // The first operand of the pending operation; after "=" the operand that "=" repeats.
    double m_dblOperand = 0.0;
    double m_dblMemory = 0.0;
    CString m_strDisplay;
    UINT m_uiPendingOperation = 0;
    UINT m_uiCmdID = 0;
    CZUVIEdit* m_pEdit = nullptr;
    CZUVIRibbonEdit* m_pRibbonEdit = nullptr;
    int m_nVertMargin = 3;
    int m_nHorzMargin = 3;
    CRect m_rectDisplay;
    BOOL m_bNewNumber = TRUE;
    BOOL m_bError = FALSE;
    BOOL m_bAfterEquals = FALSE;
    int m_nRows = 5;
    int m_nColumns = 5;
    CStringList m_lstAdditionalCommands;
    CList<UINT, UINT> m_lstExtendedCommands{10};
    CString m_strDisplayFormat = L"%.16lf";
    // The key pictures, black on clear, and their copies in the theme's colours for digits,
    // operations and the caller's commands.
    CZUVIToolBarImages m_Images;
    CZUVIToolBarImages m_ImagesDigits;
    CZUVIToolBarImages m_ImagesOperations;
    CZUVIToolBarImages m_ImagesAdditional;

    friend class CZUVICalculatorPopup;
};

// The popup menu that holds the calculator. The calculator captures the mouse: a press outside it
// closes the popup, and the popup ends with its window.
class CZUVICalculatorPopup : public CZUVIPopupMenu
{
    DECLARE_DYNAMIC(CZUVICalculatorPopup)
public:
    CZUVICalculatorPopup(double dblValue, UINT uiCmdID, CZUVIEdit* pEdit);
    CZUVICalculatorPopup(double dblValue, UINT uiCmdID, CZUVIRibbonEdit* pRibbonEdit);

    CZUVICalculator* GetCalculator() { return &m_wndCalculator; }
    CZUVIPopupMenuBar* GetMenuBar() override { return &m_wndCalculator; }
    // A calculator of its own in the frame that goes on from this one's state; null (and nothing
    // left behind) when its window cannot be made.
    CZUVIToolBar* CreateTearOffBar(CFrameWnd* pFrame, UINT uiBarId, LPCTSTR lpszName) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    CZUVICalculator m_wndCalculator;
};

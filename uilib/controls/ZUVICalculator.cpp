/*
 * Runs a pocket calculator in a window, alone or as a popup that serves an edit. The pad table and
 * the caller's extra commands become one key list; a click, a character or a key press is matched
 * against it and run as a command on the value, the operand and the pending operation. While a
 * number is typed the display text leads and the value is parsed from it; after a finished command
 * the text is formatted from the value. With an owning edit, "=" hands the text over and closes
 * the popup.
 */
#include "uilib/controls/ZUVICalculator.h"

#include "uilib/controls/ZUVIEdit.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIMemDC.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIVisualManager.h"
#include "uilib/ribbon/ZUVIRibbonEdit.h"
#include "uilib/ribbon/ZUVIRibbonEditCtrl.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CZUVICalculator, CWnd)
IMPLEMENT_DYNAMIC(CZUVICalculatorPopup, CZUVIEditPopup)

BEGIN_MESSAGE_MAP(CZUVICalculator, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace calculator_keys
{
// Characters and virtual keys need separate kinds because their codes overlap: VK_DELETE has the
// same value as the character '.'.
constexpr int kCharKey = 0;
constexpr int kVirtualKey = 1;
constexpr int kMinKeySize = 25;

// digit is -1 on keys that are not digits. keySecond is another code for the same key, such as the
// comma for the decimal point, and 0 where there is none.
struct KeyDefinition
{
    UINT command;
    short digit;
    UINT key;
    UINT keySecond;
    int kind;
    BOOL ctrl;
};

// The pad: "<-" beside the display, then five rows of five.
const KeyDefinition kPad[] = {
    {CZUVICalculator::CommandBackspace, -1, VK_BACK, 0, kVirtualKey, FALSE},
    {CZUVICalculator::CommandMemoryClear, -1, 0x4C, 0x6C, kVirtualKey, TRUE},
    {CZUVICalculator::CommandMemoryRecall, -1, 0x52, 0x72, kVirtualKey, TRUE},
    {CZUVICalculator::CommandMemoryAdd, -1, 0x50, 0x70, kVirtualKey, TRUE},
    {CZUVICalculator::CommandClear, -1, VK_ESCAPE, 0, kVirtualKey, FALSE},
    {CZUVICalculator::CommandClearEntry, -1, VK_DELETE, 0, kVirtualKey, FALSE},
    {CZUVICalculator::CommandDigit, 7, L'7', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDigit, 8, L'8', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDigit, 9, L'9', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDivide, -1, L'/', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandMultiply, -1, L'*', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDigit, 4, L'4', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDigit, 5, L'5', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDigit, 6, L'6', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandSign, -1, VK_F9, 0, kVirtualKey, FALSE},
    {CZUVICalculator::CommandSubtract, -1, L'-', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDigit, 1, L'1', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDigit, 2, L'2', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDigit, 3, L'3', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandSqrt, -1, L'@', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandAdd, -1, L'+', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandDigit, 0, L'0', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandPoint, -1, L'.', L',', kCharKey, FALSE},
    {CZUVICalculator::CommandPercent, -1, L'%', 0, kCharKey, FALSE},
    {CZUVICalculator::CommandReciprocal, -1, L'R', L'r', kCharKey, FALSE},
    {CZUVICalculator::CommandResult, -1, VK_RETURN, 0, kVirtualKey, FALSE},
};

// Relies on the ids of the four operations being adjacent; a command placed between them would be
// taken for an operation.
BOOL IsOperation(UINT uiCommand)
{
    return uiCommand >= CZUVICalculator::CommandAdd && uiCommand <= CZUVICalculator::CommandDivide;
}
}  // namespace calculator_keys

// Multiplies together the repeated squares picked by the exponent's bits: 10 is binary 1010, so
// the result is the 2nd power times the 8th. Exponent 0 gives 1, and -3 gives 1 over the cube.
// Negating as unsigned also works for the smallest int.
double PowInt(double dblBase, int nExponent)
{
    unsigned int nBits = nExponent < 0 ? 0u - unsigned(nExponent) : unsigned(nExponent);
    double dblResult = 1.0;
    for (double dblSquare = dblBase; nBits != 0; nBits >>= 1, dblSquare *= dblSquare)
        if ((nBits & 1) != 0)
            dblResult *= dblSquare;
    return nExponent < 0 ? 1.0 / dblResult : dblResult;
}

CZUVICalculator::CZUVICalculator()
{
    FormatValue();
}

CZUVICalculator::CZUVICalculator(double dblValue, UINT uiCmdID, CZUVIEdit* pEdit)
    : m_dblValue(dblValue), m_uiCmdID(uiCmdID), m_pEdit(pEdit)
{
    FormatValue();
}

CZUVICalculator::CZUVICalculator(double dblValue, UINT uiCmdID, CZUVIRibbonEdit* pRibbonEdit)
    : m_dblValue(dblValue), m_uiCmdID(uiCmdID), m_pRibbonEdit(pRibbonEdit)
{
    FormatValue();
}

BOOL CZUVICalculator::Create(CWnd* pParent)
{
    // Has to come before CalcContentSize, which measures the labels and uses the row count set
    // here. The keys get their rectangles later, when the new window receives WM_SIZE.
    RebuildButtons();
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVICalculator");
    return CWnd::Create(strClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(CPoint(0, 0), CalcContentSize()),
                        pParent, 1);
}

// --- keys ------------------------------------------------------------------------------------------------------

void CZUVICalculator::RebuildButtons()
{
    using namespace calculator_keys;
    // The order of the list is the order on the pad: the fixed keys, then the extended commands,
    // then the caller's own. "<-" must stay first because RepositionButtons places the front key
    // beside the display.
    m_keys.clear();
    for (const KeyDefinition& definition : kPad)
    {
        Key key;
        key.command = definition.command;
        key.digit = definition.digit;
        key.text =
            definition.digit >= 0 ? CString(wchar_t(L'0' + definition.digit)) : GetCommandName(definition.command);
        key.key = definition.key;
        key.keySecond = definition.keySecond;
        key.kind = definition.kind;
        key.ctrl = definition.ctrl;
        m_keys.push_back(key);
    }
    for (POSITION pos = m_lstExtendedCommands.GetHeadPosition(); pos != nullptr;)
    {
        Key key;
        key.command = m_lstExtendedCommands.GetNext(pos);
        key.text = GetCommandName(key.command);
        m_keys.push_back(key);
    }
    // The caller's commands are numbered from CommandFirstUser in list order, so the third label
    // gets CommandFirstUser + 2. Changing the order changes the ids the handlers receive.
    UINT uiUser = CommandFirstUser;
    for (POSITION pos = m_lstAdditionalCommands.GetHeadPosition(); pos != nullptr;)
    {
        Key key;
        key.command = uiUser++;
        key.text = m_lstAdditionalCommands.GetNext(pos);
        key.additional = TRUE;
        const int nAmpersand = key.text.Find(L'&');
        // The letter after the ampersand becomes the key code in upper case: "&Tax" gives T. An
        // ampersand at the very end is ignored.
        if (nAmpersand >= 0 && nAmpersand + 1 < key.text.GetLength())
            key.key = UINT(::towupper(key.text[nAmpersand + 1]));
        m_keys.push_back(key);
    }
    // The display counts as one of the buttons.
    const int nButtons = int(m_keys.size()) + 1;
    // Six extra commands make 32 keys, or 33 with the display. At five columns 33 / 5 = 6.6 rounds
    // to 7, the rows needed for the 31 keys below the display.
    m_nRows = m_lstExtendedCommands.IsEmpty() && m_lstAdditionalCommands.IsEmpty()
                  ? 5
                  : int(std::lround(double(nButtons) / m_nColumns));
    RepositionButtons();
}

// The strings are copied into the member list. Before the window exists nothing is rebuilt, since
// Create does that itself.
void CZUVICalculator::SetAdditionalCommands(const CStringList& lstCommands)
{
    m_lstAdditionalCommands.RemoveAll();
    m_lstAdditionalCommands.AddTail(&lstCommands);
    if (GetSafeHwnd() != nullptr)
        RebuildButtons();
}

void CZUVICalculator::SetExtendedCommands(const CList<UINT, UINT>& lstCommands)
{
    m_lstExtendedCommands.RemoveAll();
    m_lstExtendedCommands.AddTail(&lstCommands);
    if (GetSafeHwnd() != nullptr)
        RebuildButtons();
}

// All digits share one command, so the digit is compared for them alone. A command that is not on
// the pad gives an empty rectangle.
CRect CZUVICalculator::GetKeyRect(UINT uiCommand, int nDigit) const
{
    for (const Key& key : m_keys)
        if (key.command == uiCommand && (uiCommand != CommandDigit || key.digit == nDigit))
            return key.rect;
    return CRect();
}

// --- layout ----------------------------------------------------------------------------------------------------

int CZUVICalculator::Margin() const
{
    CRect rectClient;
    GetClientRect(rectClient);
    return rectClient.Width() < 150 || rectClient.Height() < 150 ? 1 : 3;
}

// Does nothing until both the window and the keys exist. Keys never get narrower or lower than the
// minimum, so in a very small window they extend past the client area.
void CZUVICalculator::RepositionButtons()
{
    if (GetSafeHwnd() == nullptr || m_keys.empty())
        return;
    CClientDC dc(this);
    CZUVIObjectSelector font(dc, ZUVIGlobalData.regularFont.GetSafeHandle());
    const int nMargin = Margin();
    CRect rectClient;
    GetClientRect(rectClient);
    rectClient.DeflateRect(nMargin, nMargin);
    const int nColumnWidth = std::max(calculator_keys::kMinKeySize, rectClient.Width() / m_nColumns);
    // CalcContentSize uses the same formula for this row; the two must change together.
    const int nFirstRowHeight = dc.GetTextExtent(L"0").cy + 4 * nMargin + 2;

    // "<-" (the first key) shares the display's row, in the last column.
    const int nLastColumn = rectClient.left + (m_nColumns - 1) * nColumnWidth;
    CRect rectBack(nLastColumn, rectClient.top, nLastColumn + nColumnWidth, rectClient.top + nFirstRowHeight);
    rectBack.DeflateRect(nMargin, nMargin);
    m_keys.front().rect = rectBack;
    m_rectDisplay.SetRect(rectClient.left, rectClient.top, nLastColumn, rectClient.top + nFirstRowHeight);
    m_rectDisplay.DeflateRect(nMargin, nMargin);
    m_rectDisplay.right = rectBack.left - 2 * nMargin;

    const int nTop = rectClient.top + nFirstRowHeight;
    // The inner max keeps a row count of 0 from dividing by zero.
    const int nRowHeight = std::max(calculator_keys::kMinKeySize, int(rectClient.bottom - nTop) / std::max(1, m_nRows));
    for (size_t i = 1; i < m_keys.size(); ++i)
    {
        // Counted without "<-". At five columns the key at position 7 has index 6, which puts it
        // in column 6 % 5 = 1 of row 6 / 5 = 1, both counted from 0.
        const int nIndex = int(i) - 1;
        CRect rect(
            CPoint(rectClient.left + nIndex % m_nColumns * nColumnWidth, nTop + nIndex / m_nColumns * nRowHeight),
            CSize(nColumnWidth, nRowHeight));
        rect.DeflateRect(nMargin, nMargin);
        m_keys[i].rect = rect;
    }
    Invalidate();
}

// Runs before the window exists, so it measures on the desktop's DC and uses a fixed margin
// instead of Margin(), which needs a client area. The largest label sets the size of all keys.
// With short labels a key is 25 + 6 = 31 wide, and five columns take 155 + 6 = 161.
CSize CZUVICalculator::CalcContentSize()
{
    const int nMargin = 3;
    CClientDC dc(CWnd::GetDesktopWindow());
    CZUVIObjectSelector font(dc, ZUVIGlobalData.regularFont.GetSafeHandle());
    int nKeyWidth = 2 * nMargin + calculator_keys::kMinKeySize;
    int nKeyHeight = 2 * nMargin + calculator_keys::kMinKeySize;
    for (const Key& key : m_keys)
    {
        const CSize text = dc.GetTextExtent(key.text);
        nKeyWidth = std::max(nKeyWidth, int(text.cx) + 2 * nMargin + 8);
        nKeyHeight = std::max(nKeyHeight, int(text.cy) + 2 * nMargin + 8);
    }
    const int nFirstRowHeight = dc.GetTextExtent(L"0").cy + 4 * nMargin + 2;
    return CSize(nKeyWidth * m_nColumns + 2 * nMargin, nKeyHeight * m_nRows + nFirstRowHeight + 6 * nMargin);
}

void CZUVICalculator::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RepositionButtons();
}

// --- the value -------------------------------------------------------------------------------------------------

void CZUVICalculator::SetValue(double dblValue)
{
    m_dblValue = dblValue;
    FormatValue();
}

// Null or empty text selects the default format. The format is applied to one double, so it must
// hold exactly one conversion for that type.
void CZUVICalculator::SetDisplayFormat(LPCTSTR lpszFormat)
{
    m_strDisplayFormat = lpszFormat != nullptr && *lpszFormat != 0 ? lpszFormat : L"%.16lf";
    FormatValue();
}

void CZUVICalculator::FormatValue()
{
    // The number itself tells infinity and not-a-number apart, whatever the runtime prints for them.
    if (!std::isfinite(m_dblValue))
        SetError();
    // Larger magnitudes are shown with an exponent, and the chosen display format is not used for
    // them.
    if (std::fabs(m_dblValue) > PowInt(10.0, 22))
        m_strDisplay.Format(L"%le", m_dblValue);
    else
    {
        m_strDisplay.Format(m_strDisplayFormat, m_dblValue);
        // Only a fraction loses its trailing zeros: "100" must stay a hundred.
        if (m_strDisplay.Find(L'.') >= 0 && m_strDisplay.FindOneOf(L"eE") < 0)
        {
            // Zeros go before the point: "3.0000000000000000" becomes "3." and then "3", while
            // "0.5000000000000000" stops at "0.5".
            m_strDisplay.TrimRight(L'0');
            m_strDisplay.TrimRight(L'.');
        }
    }
    UpdateDisplay();
}

void CZUVICalculator::UpdateDisplay()
{
    // The constructors format the value before there is a window to repaint.
    if (GetSafeHwnd() != nullptr)
        InvalidateRect(m_rectDisplay);
}

// Makes the value follow the typed text. "12." reads as 12, and text without a number, such as a
// lone "-", counts as 0.
void CZUVICalculator::ParseText()
{
    if (swscanf(m_strDisplay, L"%lf", &m_dblValue) != 1)
        m_dblValue = 0.0;
}

// Appends to the text and parses it again, which keeps a typed fraction exactly as entered. Digits
// are ignored in the error state.
void CZUVICalculator::PushDigit(short nDigit)
{
    if (m_bError)
        return;
    if (m_bNewNumber)
    {
        m_dblValue = 0.0;
        m_strDisplay = L"0";
        m_bNewNumber = FALSE;
    }
    // A lone zero is replaced, so 0 then 7 shows "7" and not "07". After a point the text is "0."
    // and the zero stays.
    if (m_strDisplay == L"0")
        m_strDisplay.Empty();
    m_strDisplay += wchar_t(L'0' + nDigit);
    ParseText();
    UpdateDisplay();
}

// Combines the operand and the value and leaves the result in the value. With no operation pending
// the value stays as it is.
void CZUVICalculator::ApplyPendingOperation()
{
    // After "=" the repeated operation takes the operand as its second argument.
    switch (m_uiPendingOperation)
    {
    case CommandAdd:
        m_dblValue = m_dblOperand + m_dblValue;
        break;
    case CommandMultiply:
        m_dblValue = m_dblOperand * m_dblValue;
        break;
    case CommandSubtract:
        m_dblValue = m_bAfterEquals ? m_dblValue - m_dblOperand : m_dblOperand - m_dblValue;
        break;
    case CommandDivide:
        // The divisor is the value at first, but the stored operand once "=" is repeated, so the
        // zero test picks the same one as the division.
        if ((m_bAfterEquals ? m_dblOperand : m_dblValue) == 0.0)
            SetError();
        else
            m_dblValue = m_bAfterEquals ? m_dblValue / m_dblOperand : m_dblOperand / m_dblValue;
        break;
    default:
        break;
    }
}

// --- keys pressed ----------------------------------------------------------------------------------------------

void CZUVICalculator::PressKey(const Key& key)
{
    if (key.command == CommandDigit)
    {
        if (!m_bError)
            m_bAfterEquals = FALSE;
        PushDigit(key.digit);
        return;
    }
    // TRUE means the command has finished a value: the next digit starts a new number and the text
    // is formatted afresh. FALSE means the command has already dealt with the display, or did
    // nothing.
    if (RunCommand(key.command))
    {
        m_bNewNumber = TRUE;
        FormatValue();
    }
}

BOOL CZUVICalculator::RunCommand(UINT uiCommand)
{
    // An error blocks everything except the two clearing commands, which lift it.
    if (m_bError && uiCommand != CommandClear && uiCommand != CommandClearEntry)
        return FALSE;
    if (uiCommand != CommandResult)
        m_bAfterEquals = FALSE;
    if (calculator_keys::IsOperation(uiCommand))
    {
        // A second operation in a row only replaces the first: 5 + * 3 = gives 15. After a typed
        // number the pending one is worked out first, strictly from left to right, so 2 + 3 * 4 =
        // gives 20.
        if (!m_bNewNumber)
        {
            ApplyPendingOperation();
            FormatValue();
        }
        m_dblOperand = m_dblValue;
        m_uiPendingOperation = uiCommand;
        m_bNewNumber = TRUE;
        return FALSE;
    }
    switch (uiCommand)
    {
    // Clear also forgets the operand and the pending operation, then goes on to reset the entry
    // and the error, which is all that clear-entry does.
    case CommandClear:
        m_dblOperand = 0.0;
        m_uiPendingOperation = 0;
        [[fallthrough]];
    case CommandClearEntry:
        m_dblValue = 0.0;
        m_strDisplay = L"0";
        m_bError = FALSE;
        m_bAfterEquals = FALSE;
        return TRUE;
    case CommandMemoryClear:
        m_dblMemory = 0.0;
        // The memory mark is painted inside the display rectangle, so that area has to be
        // repainted although the number is unchanged.
        UpdateDisplay();
        return FALSE;
    case CommandMemoryRecall:
        m_dblValue = m_dblMemory;
        FormatValue();
        return FALSE;
    // The pending operation is worked out first: 2 + 3 M+ adds 5 to the memory.
    case CommandMemoryAdd:
        ApplyPendingOperation();
        m_dblMemory += m_dblValue;
        return TRUE;
    case CommandSign:
        m_dblValue = -m_dblValue;
        return TRUE;
    // A point that opens a number supplies its own zero, and a second point is ignored.
    // FormatValue is avoided here, since it would trim the trailing point again.
    case CommandPoint:
        if (m_bNewNumber)
        {
            m_strDisplay = L"0.";
            m_dblValue = 0.0;
            m_bNewNumber = FALSE;
        }
        if (m_strDisplay.Find(L'.') < 0)
            m_strDisplay += L'.';
        UpdateDisplay();
        return FALSE;
    case CommandResult:
        return ApplyResult();
    // Only a number being typed can be shortened, not a result. Removing the last character leaves
    // "0", never empty text.
    case CommandBackspace:
        if (m_bNewNumber)
            return FALSE;
        if (m_strDisplay.GetLength() < 2)
            m_strDisplay = L"0";
        else
            m_strDisplay.Delete(m_strDisplay.GetLength() - 1);
        ParseText();
        UpdateDisplay();
        return FALSE;
    default:
        break;
    }
    // The caller's handler finds the pending operation already worked out and the value formatted.
    // It is the edit if there is one, else the ribbon edit, else the calculator's own
    // OnUserCommand.
    if (uiCommand >= CommandFirstUser)
    {
        ApplyPendingOperation();
        FormatValue();
        if (m_pEdit != nullptr)
            m_pEdit->OnCalculatorUserCommand(this, uiCommand);
        else if (m_pRibbonEdit != nullptr)
            m_pRibbonEdit->OnCalculatorUserCommand(this, uiCommand);
        else
            OnUserCommand(uiCommand);
        return TRUE;
    }
    return RunFunction(uiCommand);
}

// Functions of the shown value alone, apart from percent, which also needs the operand. FALSE
// means the command is unknown and nothing has changed.
BOOL CZUVICalculator::RunFunction(UINT uiCommand)
{
    const double x = m_dblValue;
    switch (uiCommand)
    {
    case CommandSqrt:
        if (x < 0.0)
            SetError();
        else
            m_dblValue = std::sqrt(x);
        break;
    case CommandPercent:
        // Takes a percentage of the operand: 200 + 10 % turns the value into 20, and "=" then
        // gives 220.
        m_dblValue = m_dblOperand * x / 100.0;
        break;
    case CommandReciprocal:
        if (x == 0.0)
            SetError();
        else
            m_dblValue = 1.0 / x;
        break;
    case CommandSin:
        // The trigonometric functions take the value in radians.
        m_dblValue = std::sin(x);
        break;
    case CommandCos:
        m_dblValue = std::cos(x);
        break;
    case CommandTan:
        m_dblValue = std::tan(x);
        break;
    case CommandSquare:
        m_dblValue = PowInt(x, 2);
        break;
    case CommandCube:
        m_dblValue = PowInt(x, 3);
        break;
    case CommandExp:
        m_dblValue = std::exp(x);
        break;
    case CommandPower10:
        m_dblValue = std::pow(10.0, x);
        break;
    case CommandLn:
    case CommandLog:
        // Zero is caught here. A negative value yields not-a-number from the library, and
        // FormatValue then sets the error.
        if (x == 0.0)
            SetError();
        else
            m_dblValue = uiCommand == CommandLn ? std::log(x) : std::log10(x);
        break;
    case CommandPi:
        m_dblValue = 3.141592653589793;
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

BOOL CZUVICalculator::ApplyResult()
{
    // Kept because the operation overwrites the value, and a repeated "=" needs the second
    // argument. For 10 - 3 = the result is 7 and the operand becomes 3; the next "=" gives 7 - 3 =
    // 4.
    const double dblBefore = m_dblValue;
    ApplyPendingOperation();
    if (!m_bNewNumber)
        m_dblOperand = dblBefore;
    m_bNewNumber = TRUE;
    m_bAfterEquals = TRUE;
    FormatValue();
    // A calculator without an owner stays open with its result, and so does one in the error
    // state, which hands nothing over.
    if (!HasOwner() || m_bError)
        return FALSE;
    if (m_pRibbonEdit != nullptr)
        HandBackToRibbonEdit();
    else
        HandBackResult();
    return FALSE;
}

void CZUVICalculator::OnUserCommand(UINT) {}

void CZUVICalculator::HandBackResult()
{
    // The edit's window may be gone by now; the popup is closed in either case.
    if (::IsWindow(m_pEdit->GetSafeHwnd()))
    {
        CString strOld;
        m_pEdit->GetWindowText(strOld);
        // Unchanged text is not written back, so the edit is neither marked as modified nor made
        // to send a change notification.
        if (strOld != m_strDisplay)
        {
            // The edit's own change notification tells the owner.
            m_pEdit->SetWindowText(m_strDisplay);
            m_pEdit->SetModify(TRUE);
        }
    }
    ClosePopup();
}

// The ribbon edit takes the text and tells the application as if the value had been typed.
void CZUVICalculator::HandBackToRibbonEdit()
{
    if (m_pRibbonEdit->GetEditText() != m_strDisplay)
    {
        m_pRibbonEdit->SetEditText(m_strDisplay);
        m_pRibbonEdit->NotifyCommand(TRUE);
    }
    ClosePopup();
}

void CZUVICalculator::ClosePopup()
{
    // Posted rather than sent, so the popup, which holds this calculator as a member, closes only
    // after the running handler has returned. The focus moves back to the owning edit meanwhile,
    // provided its window still exists.
    GetParent()->PostMessage(WM_CLOSE);
    if (m_pEdit != nullptr && ::IsWindow(m_pEdit->GetSafeHwnd()))
        m_pEdit->SetFocus();
    else if (m_pRibbonEdit != nullptr && m_pRibbonEdit->GetEditCtrl() != nullptr &&
             ::IsWindow(m_pRibbonEdit->GetEditCtrl()->GetSafeHwnd()))
        m_pRibbonEdit->GetEditCtrl()->SetFocus();
}

// --- input -----------------------------------------------------------------------------------------------------

BOOL CZUVICalculator::ProcessKey(UINT nKey, int nKind)
{
    // With an owner Escape closes the popup and hands nothing back. It must be tested before the
    // key list, where the same key means clear.
    if (HasOwner() && nKind == calculator_keys::kVirtualKey && nKey == VK_ESCAPE)
    {
        ClosePopup();
        return TRUE;
    }
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    for (const Key& key : m_keys)
    {
        // Ctrl is demanded only by keys marked for it; the others match with or without it. The
        // first match wins, and keys without a code are passed over.
        if (key.kind != nKind || key.key == 0 || (key.key != nKey && key.keySecond != nKey) || (key.ctrl && !bCtrl))
            continue;
        PressKey(key);
        return TRUE;
    }
    return FALSE;
}

void CZUVICalculator::OnLButtonDown(UINT, CPoint point)
{
    // Takes the focus so that typing reaches the calculator after a click.
    SetFocus();
    for (const Key& key : m_keys)
    {
        if (key.rect.PtInRect(point))
        {
            PressKey(key);
            return;
        }
    }
}

// Digits and signs arrive here already translated by the keyboard layout, while keys such as Enter
// and Delete are handled in OnKeyDown. Enter also produces a character, but no character key on
// the pad uses it.
void CZUVICalculator::OnChar(UINT nChar, UINT, UINT)
{
    ProcessKey(nChar, calculator_keys::kCharKey);
}

void CZUVICalculator::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!ProcessKey(nChar, calculator_keys::kVirtualKey))
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Alt combinations and F10 arrive as system keys; an owned popup closes on them instead of passing
// them on.
void CZUVICalculator::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (HasOwner())
        ClosePopup();
    else
        CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

// Inside a dialog, Enter, Escape and the arrow keys would otherwise be consumed by the dialog's
// own keyboard handling.
UINT CZUVICalculator::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
}

// --- drawing ---------------------------------------------------------------------------------------------------

BOOL CZUVICalculator::OnEraseBkgnd(CDC*)
{
    // Reports the background as done, because OnPaint fills the whole client area through a
    // buffer; erasing here would only cause flicker.
    return TRUE;
}

void CZUVICalculator::OnPaint()
{
    CPaintDC dcPaint(this);
    CZUVIMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CRect rectClient;
    GetClientRect(rectClient);
    dc.FillRect(rectClient, &ZUVIGlobalData.buttonFaceBrush);
    CZUVIObjectSelector font(dc, ZUVIGlobalData.regularFont.GetSafeHandle());
    CZUVIBkModeSelector bkMode(dc, TRANSPARENT);

    pTheme->OnDrawCalculatorDisplay(&dc, m_rectDisplay);
    const COLORREF clrDisplay = pTheme->GetCalculatorDisplayTextColor();
    // A theme colour of -1 means it has no preference, so the window text colour is used.
    CZUVITextColorSelector displayColor(dc, clrDisplay != COLORREF(-1) ? clrDisplay : ZUVIGlobalData.windowTextColor);
    CRect rectText = m_rectDisplay;
    rectText.DeflateRect(4, 2);
    dc.DrawText(GetDisplayText(), rectText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (IsMemoryShown())
        dc.DrawText(L"M", rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

    for (const Key& key : m_keys)
    {
        // When the theme returns FALSE the key's label is not drawn.
        if (!pTheme->OnDrawCalculatorButton(&dc, key.rect, nullptr, 0, int(key.command)))
            continue;
        CZUVITextColorSelector keyColor(dc, pTheme->GetCalculatorButtonTextColor(key.additional, int(key.command)));
        CRect rectKey = key.rect;
        dc.DrawText(key.text, rectKey, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

// --- popup -----------------------------------------------------------------------------------------------------

CZUVICalculatorPopup::CZUVICalculatorPopup(double dblValue, UINT uiCmdID, CZUVIEdit* pEdit)
    : CZUVIEditPopup(pEdit), m_wndCalculator(dblValue, uiCmdID, pEdit)
{
}

// The base class works with a CZUVIEdit, which a ribbon edit is not, so it gets null and only the
// calculator knows the owner.
CZUVICalculatorPopup::CZUVICalculatorPopup(double dblValue, UINT uiCmdID, CZUVIRibbonEdit* pRibbonEdit)
    : CZUVIEditPopup(nullptr), m_wndCalculator(dblValue, uiCmdID, pRibbonEdit)
{
}

// Null reports that the calculator's window could not be created.
CWnd* CZUVICalculatorPopup::CreateContent()
{
    return m_wndCalculator.Create(this) ? &m_wndCalculator : nullptr;
}

namespace calculator_command_names
{
struct CommandName
{
    UINT id;
    LPCTSTR name;
};

// The ids must equal the command constants in the class, since keys take their labels from here.
// Digits are not listed because RebuildButtons makes their labels itself.
const CommandName kNames[] = {{1, L"CE"},   {2, L"C"},    {3, L"MC"},   {4, L"MR"},   {5, L"M+"},    {6, L"+"},
                              {7, L"-"},    {8, L"*"},    {9, L"/"},    {10, L"+/-"}, {11, L"."},    {12, L"Sqrt"},
                              {13, L"%"},   {14, L"="},   {15, L"1/x"}, {16, L"<-"},  {50, L"Sin"},  {51, L"Cos"},
                              {52, L"Tan"}, {53, L"X^2"}, {54, L"X^3"}, {55, L"Exp"}, {56, L"10^x"}, {57, L"Ln"},
                              {58, L"Log"}, {59, L"Pi"}};
}  // namespace calculator_command_names

// An id outside the table gives an empty string.
CString CZUVICalculator::GetCommandName(UINT nCommand)
{
    for (const auto& entry : calculator_command_names::kNames)
        if (entry.id == nCommand)
            return entry.name;
    return CString();
}

// Ignores case, so "sqrt" finds 12. Null and unknown names give 0, an id that no entry uses.
UINT CZUVICalculator::GetCommandByName(LPCTSTR lpszName)
{
    for (const auto& entry : calculator_command_names::kNames)
        if (lpszName != nullptr && _wcsicmp(entry.name, lpszName) == 0)
            return entry.id;
    return 0;
}

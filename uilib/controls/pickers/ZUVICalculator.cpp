/*
 * Runs a pocket-style calculator as a pad of toolbar keys, either as a bar of its own or in a
 * popup that hands its result to an edit. Clicks and typed keys both end in PressKey, which adds
 * digits to the display text and passes other commands to RunCommand. An operation waits with its
 * first operand until the next operator or "=", and m_bNewNumber and m_bAfterEquals decide how the
 * following key is read. Buttons exist only once the window does, with the display at index 0 and
 * "<-" at index 1, and the layout relies on that order.
 */
#include "uilib/controls/pickers/ZUVICalculator.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_DYNAMIC(CCalculatorButton, CZUVIToolbarButton)
IMPLEMENT_DYNAMIC(CCalculatorDisplay, CZUVIToolbarButton)
IMPLEMENT_SERIAL(CZUVICalculator, CZUVIPopupMenuBar, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_DYNAMIC(CZUVICalculatorPopup, CZUVIPopupMenu)

BEGIN_MESSAGE_MAP(CZUVICalculator, CZUVIPopupMenuBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_NCPAINT()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVICalculator::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVICalculator::OnSetThemedLook)
END_MESSAGE_MAP()

namespace calculator_keys
{
// The two kinds keep characters and virtual keys apart, since their codes overlap: VK_DELETE has
// the same value as L'.', so without the kind a typed point could clear the entry.
constexpr int kCharKey = 0;
constexpr int kVirtualKey = 1;
constexpr int kMinKeySize = 25;
const CSize kImageSize(25, 20);
// Bar style bits: tooltips, and status texts while the pointer moves over the keys.
constexpr DWORD kBarTooltips = 0x10;
constexpr DWORD kBarFlyBy = 0x20;
constexpr int kStatePressed = 1;
constexpr int kStateHighlighted = 2;

// One key of the pad. A digit of -1 marks a command key, keySecond is another code that triggers
// the same key, and ctrl asks for the Ctrl key to be held.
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

// Relies on the four operations having consecutive ids, from CommandAdd to CommandDivide.
BOOL IsOperation(UINT uiCommand)
{
    return uiCommand >= CZUVICalculator::CommandAdd && uiCommand <= CZUVICalculator::CommandDivide;
}

// Keys that only change the value shown: after "=" that value stays the first operand of the
// repeated operation (5 - 3 = gives 2; typing 10 then = gives 10 - 3).
BOOL KeepsRepeatedOperation(UINT uiCommand)
{
    switch (uiCommand)
    {
    case CZUVICalculator::CommandDigit:
    case CZUVICalculator::CommandMemoryClear:
    case CZUVICalculator::CommandMemoryRecall:
    case CZUVICalculator::CommandSign:
    case CZUVICalculator::CommandPoint:
    case CZUVICalculator::CommandSqrt:
    case CZUVICalculator::CommandPercent:
    case CZUVICalculator::CommandReciprocal:
    case CZUVICalculator::CommandBackspace:
        return TRUE;
    default:
        return uiCommand >= CZUVICalculator::CommandSin && uiCommand <= CZUVICalculator::CommandPi;
    }
}
}  // namespace calculator_keys

// Raises by repeated squaring: for an exponent of 5 (binary 101) the result takes the base and its
// fourth power and skips the square. The exponent is negated as unsigned, so even the smallest int
// does not overflow. An exponent of 0 gives 1.
double PowInt(double dblBase, int nExponent)
{
    unsigned int nBits = nExponent < 0 ? 0u - unsigned(nExponent) : unsigned(nExponent);
    double dblResult = 1.0;
    for (double dblSquare = dblBase; nBits != 0; nBits >>= 1, dblSquare *= dblSquare)
        if ((nBits & 1) != 0)
            dblResult *= dblSquare;
    return nExponent < 0 ? 1.0 / dblResult : dblResult;
}

// --- keys and display --------------------------------------------------------------------------------------------

CCalculatorButton::CCalculatorButton(LPCTSTR lpszText, UINT uiCommand, short nDigit, UINT nKey, UINT nKeySecond,
                                     int nKind, BOOL bCtrl, BOOL bAdditional)
    : m_nDigit(nDigit), m_uiCommand(uiCommand), m_nKey(nKey), m_nKeySecond(nKeySecond), m_nKind(nKind), m_bCtrl(bCtrl),
      m_bAdditional(bAdditional)
{
    m_strText = lpszText;
    m_bText = TRUE;
    m_bImage = FALSE;
}

// A key code of 0 means the key has no shortcut, as with the extended commands. Ctrl is only a
// demand of the keys that ask for it; the others answer whether it is down or not.
BOOL CCalculatorButton::Answers(UINT nKey, int nKind, BOOL bCtrlDown) const
{
    return m_nKind == nKind && m_nKey != 0 && (m_nKey == nKey || m_nKeySecond == nKey) && (!m_bCtrl || bCtrlDown);
}

// The picture strip holds the digits at 0 to 9, then the pad's commands, then the functions. With
// the ids in kNames, CE (1) is picture 10, "<-" (16) is 25, Sin (50) is 26 and Pi (59) is 35.
// Added commands have no picture, and -1 makes the drawing fall back to the text.
int CCalculatorButton::ImageIndex() const
{
    if (m_bAdditional)
        return -1;
    if (m_uiCommand == CZUVICalculator::CommandDigit)
        return m_nDigit;
    if (m_uiCommand >= CZUVICalculator::CommandClearEntry && m_uiCommand <= CZUVICalculator::CommandBackspace)
        return int(m_uiCommand) + 9;
    if (m_uiCommand >= CZUVICalculator::CommandSin && m_uiCommand <= CZUVICalculator::CommandPi)
        return int(m_uiCommand) - 24;
    return -1;
}

// The downcast leaves the pointer null when the key sits in any other kind of window, and OnDraw
// then draws nothing.
void CCalculatorButton::OnChangeParent(CWnd* pWndParent)
{
    CZUVIToolbarButton::OnChangeParent(pWndParent);
    m_pCalculator = DYNAMIC_DOWNCAST(CZUVICalculator, pWndParent);
}

void CCalculatorButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL, BOOL, BOOL bHighlight, BOOL,
                               BOOL)
{
    if (m_pCalculator != nullptr)
        m_pCalculator->OnDrawButton(pDC, this, rect, bHighlight);
}

CCalculatorDisplay::CCalculatorDisplay()
{
    m_strText = L"0";
    m_bText = TRUE;
    m_bImage = FALSE;
}

void CCalculatorDisplay::OnChangeParent(CWnd* pWndParent)
{
    CZUVIToolbarButton::OnChangeParent(pWndParent);
    m_pCalculator = DYNAMIC_DOWNCAST(CZUVICalculator, pWndParent);
}

void CCalculatorDisplay::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL, BOOL, BOOL, BOOL, BOOL)
{
    if (m_pCalculator != nullptr)
        m_pCalculator->OnDrawDisplay(pDC, this, rect);
}

// --- creation ----------------------------------------------------------------------------------------------------

CZUVICalculator::CZUVICalculator()
{
    // Its keys are its own: nothing of them is customized or takes the application's images.
    SetLocked(TRUE);
    FormatValue();
}

CZUVICalculator::CZUVICalculator(double dblValue, UINT uiCmdID, CZUVIEdit* pEdit)
    : m_dblValue(dblValue), m_uiCmdID(uiCmdID), m_pEdit(pEdit)
{
    SetLocked(TRUE);
    FormatValue();
}

CZUVICalculator::CZUVICalculator(double dblValue, UINT uiCmdID, CZUVIRibbonEdit* pRibbonEdit)
    : m_dblValue(dblValue), m_uiCmdID(uiCmdID), m_pRibbonEdit(pRibbonEdit)
{
    SetLocked(TRUE);
    FormatValue();
}

// The old display rectangle is cleared because it belongs to a former window; RepositionButtons
// sets it again once the keys exist.
BOOL CZUVICalculator::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    m_rectDisplay.SetRectEmpty();
    return CZUVIPopupMenuBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CZUVICalculator::CreateControl(CWnd* pParent, const CRect& rect, UINT nID)
{
    if (!Create(pParent, WS_CHILD | WS_VISIBLE | AlignTop, nID))
        return FALSE;
    // The bar gets neither borders nor a gripper, as it stands in a dialog or view like an
    // ordinary control.
    SetBarStyle(GetBarStyle() & ~(BorderAny | StyleGripper));
    SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    SetOwner(pParent);
    m_uiCmdID = nID;
    InheritDialogOption(pParent);
    // OnCreate has already coloured the pictures, but before the parent's dialog option was known,
    // so they are coloured again here.
    UpdateKeyImageColors();
    return TRUE;
}

CWnd* CZUVICalculator::DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID)
{
    if (!CreateControl(pParent, rect, nID))
        return nullptr;
    ModifyStyle(0, dwStyle);
    return this;
}

int CZUVICalculator::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The order matters: the coloured copies are made from the loaded pictures, and the keys are
    // built last, when the window is there to measure and lay them out.
    LoadKeyImages();
    UpdateKeyImageColors();
    RebuildButtons();
    // In a popup every press comes here: one outside the keys closes the popup.
    if (HasOwner())
        SetCapture();
    return 0;
}

void CZUVICalculator::LoadKeyImages()
{
    CZUVILocalResource localResource;
    m_Images.Clear();
    m_Images.SetImageSize(calculator_keys::kImageSize);
    if (!m_Images.Load(IDB_ZUVI_CALCULATOR_KEYS))
        return;
    // The pictures are scaled once here, so the copies made from them later already have the right
    // size.
    const double dblScale = ZUVIGlobalUtils.GetDpiScale();
    if (dblScale != 1.0)
        m_Images.SmoothResize(dblScale);
}

// Makes three copies of the pictures, for digits, operations and added commands, each with black
// replaced by the theme's text colour for that group. The copies always start from m_Images, which
// stays black; a copy already coloured would have no black left to replace at the next theme
// change.
void CZUVICalculator::UpdateKeyImageColors()
{
    if (!HasKeyImages())
        return;
    const struct
    {
        CZUVIToolBarImages& images;
        COLORREF color;
    } copies[] = {{m_ImagesDigits, KeyTextColor(FALSE, CommandDigit)},
                  {m_ImagesOperations, KeyTextColor(FALSE, CommandAdd)},
                  {m_ImagesAdditional, KeyTextColor(TRUE, CommandFirstUser)}};
    for (const auto& copy : copies)
    {
        copy.images.Clear();
        m_Images.CopyTo(copy.images);
        copy.images.MapStripTo3DColors(RGB(0, 0, 0), copy.color);
    }
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

LRESULT CZUVICalculator::OnChangeVisualManager(WPARAM, LPARAM)
{
    UpdateKeyImageColors();
    return 0;
}

// The key pictures take the colours of the look the dialog switched to.
LRESULT CZUVICalculator::OnSetThemedLook(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = OnSetControlVMMode(wParam, lParam);
    UpdateKeyImageColors();
    return lResult;
}

// Once the base has loaded, the keys are built anew from the command lists this object holds,
// replacing whatever buttons were there. The value and the memory are not written here.
void CZUVICalculator::Serialize(CArchive& ar)
{
    CZUVIPopupMenuBar::Serialize(ar);
    if (ar.IsLoading())
        RebuildButtons();
}

// --- keys ------------------------------------------------------------------------------------------------------

void CZUVICalculator::AddKey(LPCTSTR lpszText, UINT uiCommand, short nDigit, UINT nKey, UINT nKeySecond, int nKind,
                             BOOL bCtrl, BOOL bAdditional)
{
    InsertButton(new CCalculatorButton(lpszText, uiCommand, nDigit, nKey, nKeySecond, nKind, bCtrl, bAdditional));
}

// Throws all buttons away and builds them again from the pad and the two command lists, so
// pointers to keys do not outlive a call. Without a window it does nothing; the lists are kept,
// and OnCreate calls it later.
void CZUVICalculator::RebuildButtons()
{
    using namespace calculator_keys;
    if (GetSafeHwnd() == nullptr)
        return;
    RemoveAllButtons();
    // The display has to go in first and "<-", the first entry of kPad, second: Display and
    // RepositionButtons find them by index.
    InsertButton(new CCalculatorDisplay);
    for (const KeyDefinition& definition : kPad)
    {
        const CString strText =
            definition.digit >= 0 ? CString(wchar_t(L'0' + definition.digit)) : GetCommandName(definition.command);
        AddKey(strText, definition.command, definition.digit, definition.key, definition.keySecond, definition.kind,
               definition.ctrl, FALSE);
    }
    for (POSITION pos = m_lstExtendedCommands.GetHeadPosition(); pos != nullptr;)
    {
        const UINT uiCommand = m_lstExtendedCommands.GetNext(pos);
        AddKey(GetCommandName(uiCommand), uiCommand, -1, 0, 0, kCharKey, FALSE, FALSE);
    }
    // Added commands are numbered in list order: the first text gets CommandFirstUser, the second
    // the id after it. Reordering the list therefore changes what each id means to the handler.
    UINT uiUser = CommandFirstUser;
    for (POSITION pos = m_lstAdditionalCommands.GetHeadPosition(); pos != nullptr;)
    {
        const CString strText = m_lstAdditionalCommands.GetNext(pos);
        // The character after the ampersand becomes the key's shortcut. An ampersand at the very
        // end names nothing and leaves the code at 0, which Answers never matches.
        const int nAmpersand = strText.Find(L'&');
        const UINT nKey =
            nAmpersand >= 0 && nAmpersand + 1 < strText.GetLength() ? UINT(::towupper(strText[nAmpersand + 1])) : 0;
        AddKey(strText, uiUser++, -1, nKey, 0, kCharKey, FALSE, TRUE);
    }
    // The count includes the display and "<-", which are not in the grid, and rounding makes up
    // for them. With five columns, one extra key gives 28 / 5 = 5.6, so 6 rows for 26 grid keys;
    // five extra keys give 32 / 5 = 6.4, still 6 rows for 30.
    m_nRows = m_lstExtendedCommands.IsEmpty() && m_lstAdditionalCommands.IsEmpty()
                  ? 5
                  : int(std::lround(double(GetButtonCount()) / m_nColumns));
    UpdateDisplay();
    RepositionButtons();
    Invalidate();
}

// The list is copied, but after the old one is emptied, so the argument must not be the
// calculator's own list. The cast is needed because MFC's AddTail takes a non-const list and only
// reads it.
void CZUVICalculator::SetAdditionalCommands(const CStringList& lstCommands)
{
    m_lstAdditionalCommands.RemoveAll();
    m_lstAdditionalCommands.AddTail(const_cast<CStringList*>(&lstCommands));
    RebuildButtons();
}

void CZUVICalculator::SetExtendedCommands(const CList<UINT, UINT>& lstCommands)
{
    m_lstExtendedCommands.RemoveAll();
    m_lstExtendedCommands.AddTail(const_cast<CList<UINT, UINT>*>(&lstCommands));
    RebuildButtons();
}

CCalculatorDisplay* CZUVICalculator::Display() const
{
    return DYNAMIC_DOWNCAST(CCalculatorDisplay, GetButton(0));
}

// The digit counts only for CommandDigit, since all ten digit keys share that id; for other
// commands nDigit is ignored.
CCalculatorButton* CZUVICalculator::FindKey(UINT uiCommand, int nDigit) const
{
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        auto* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, GetButton(i));
        if (pKey != nullptr && pKey->m_uiCommand == uiCommand &&
            (uiCommand != CommandDigit || pKey->m_nDigit == nDigit))
            return pKey;
    }
    return nullptr;
}

CRect CZUVICalculator::GetKeyRect(UINT uiCommand, int nDigit) const
{
    const CCalculatorButton* pKey = FindKey(uiCommand, nDigit);
    return pKey != nullptr ? pKey->Rect() : CRect();
}

// --- layout ----------------------------------------------------------------------------------------------------

void CZUVICalculator::RepositionButtons()
{
    if (GetSafeHwnd() == nullptr || GetButtonCount() < 2)
        return;
    CClientDC dc(this);
    CZUVIObjectSelector font(dc, ZUVIGlobalData.regularFont.GetSafeHandle());
    CRect rectClient;
    GetClientRect(rectClient);
    m_nVertMargin = m_nHorzMargin = rectClient.Width() < 150 || rectClient.Height() < 150 ? 1 : 3;
    rectClient.DeflateRect(m_nHorzMargin, m_nVertMargin);
    // Keys never get narrower than kMinKeySize, so in a very small window they run past the edge
    // instead of shrinking away. With a client width of 200, a margin of 3 and five columns, each
    // column is 194 / 5 = 38 wide.
    const int nColumnWidth = std::max(calculator_keys::kMinKeySize, rectClient.Width() / m_nColumns);
    const int nFirstRowHeight = dc.GetTextExtent(L"0").cy + 4 * m_nVertMargin + 2;

    // "<-" (the first key) shares the display's row, in the last column.
    const int nLastColumn = rectClient.left + (m_nColumns - 1) * nColumnWidth;
    CRect rectBack(nLastColumn, rectClient.top, nLastColumn + nColumnWidth, rectClient.top + nFirstRowHeight);
    rectBack.DeflateRect(m_nHorzMargin, m_nVertMargin);
    GetButton(1)->SetRect(rectBack);
    m_rectDisplay.SetRect(rectClient.left, rectClient.top, nLastColumn, rectClient.top + nFirstRowHeight);
    m_rectDisplay.DeflateRect(m_nHorzMargin, m_nVertMargin);
    // The display ends at the left of "<-" with a gap of two margins, so the two never touch.
    m_rectDisplay.right = rectBack.left - 2 * m_nHorzMargin;
    GetButton(0)->SetRect(m_rectDisplay);

    const int nTop = rectClient.top + nFirstRowHeight;
    const int nRowHeight = std::max(calculator_keys::kMinKeySize, int(rectClient.bottom - nTop) / std::max(1, m_nRows));
    // The grid starts at button 2. With five columns, button 8 has grid index 6 and lands in the
    // second row, second column.
    for (int i = 2; i < GetButtonCount(); ++i)
    {
        const int nIndex = i - 2;
        CRect rect(
            CPoint(rectClient.left + nIndex % m_nColumns * nColumnWidth, nTop + nIndex / m_nColumns * nRowHeight),
            CSize(nColumnWidth, nRowHeight));
        rect.DeflateRect(m_nHorzMargin, m_nVertMargin);
        GetButton(i)->SetRect(rect);
    }
    // The tips are tied to the key rectangles and would otherwise stay at the old places.
    RebuildTooltips();
}

// Finds the size that shows every key's text, from the widest and tallest text. It measures on the
// desktop's device context, so the calculator needs no window of its own. With no text wider than
// 17, keys are 2 * 3 + 25 = 31 wide, and five columns need 5 * 31 + 6 = 161.
CSize CZUVICalculator::CalcContentSize(BOOL)
{
    const int nMargin = 3;
    CClientDC dc(CWnd::GetDesktopWindow());
    CZUVIObjectSelector font(dc, ZUVIGlobalData.regularFont.GetSafeHandle());
    int nKeyWidth = 2 * nMargin + calculator_keys::kMinKeySize;
    int nKeyHeight = 2 * nMargin + calculator_keys::kMinKeySize;
    // The display at index 0 is left out, so a long number does not widen the keys.
    for (int i = 1; i < GetButtonCount(); ++i)
    {
        const CSize text = dc.GetTextExtent(GetButton(i)->m_strText);
        nKeyWidth = std::max(nKeyWidth, int(text.cx) + 2 * nMargin + 8);
        nKeyHeight = std::max(nKeyHeight, int(text.cy) + 2 * nMargin + 8);
    }
    const int nFirstRowHeight = dc.GetTextExtent(L"0").cy + 4 * nMargin + 2;
    return CSize(nKeyWidth * m_nColumns + 2 * nMargin, nKeyHeight * m_nRows + nFirstRowHeight + 6 * nMargin);
}

void CZUVICalculator::OnSize(UINT nType, int cx, int cy)
{
    CZUVIPopupMenuBar::OnSize(nType, cx, cy);
    RepositionButtons();
    Invalidate();
}

void CZUVICalculator::OnNcPaint()
{
    // A popup menu's bar leaves its frame alone; the calculator paints its own as a toolbar does.
    CZUVIToolBar::OnNcPaint();
}

// --- the value -------------------------------------------------------------------------------------------------

void CZUVICalculator::SetValue(double dblValue)
{
    m_dblValue = dblValue;
    FormatValue();
}

// The format is given one double and nothing else, so it must hold exactly one matching
// placeholder. Null or an empty text selects 16 decimals.
void CZUVICalculator::SetDisplayFormat(LPCTSTR lpszFormat)
{
    m_strDisplayFormat = lpszFormat != nullptr && *lpszFormat != 0 ? lpszFormat : L"%.16lf";
    FormatValue();
}

// Turns m_dblValue into the display text. Commands that change the value need this afterwards,
// while typing goes the other way, through ParseText.
void CZUVICalculator::FormatValue()
{
    // The number itself tells infinity and not-a-number apart, whatever the runtime prints for them.
    if (!std::isfinite(m_dblValue))
        SetError();
    // Above 10^22 the fixed form would be a very long row of digits, so the exponent form is used.
    if (std::fabs(m_dblValue) > PowInt(10.0, 22))
        m_strDisplay.Format(L"%le", m_dblValue);
    else
    {
        m_strDisplay.Format(m_strDisplayFormat, m_dblValue);
        // Only a fraction loses its trailing zeros: "100" must stay a hundred.
        if (m_strDisplay.Find(L'.') >= 0 && m_strDisplay.FindOneOf(L"eE") < 0)
        {
            // The zeros go before the point: "2.5000" becomes "2.5", and "3.0000" becomes "3." and
            // then "3".
            m_strDisplay.TrimRight(L'0');
            m_strDisplay.TrimRight(L'.');
        }
    }
    UpdateDisplay();
}

void CZUVICalculator::UpdateDisplay()
{
    // There is no display button until the window is created, so the constructors can format the
    // value without drawing anything.
    CCalculatorDisplay* pDisplay = Display();
    if (pDisplay == nullptr)
        return;
    pDisplay->m_strText = GetDisplayText();
    pDisplay->m_bMemory = IsMemoryShown();
    InvalidateRect(m_rectDisplay);
}

// While a number is typed, the text leads and the value follows. A trailing point does no harm, as
// "12." reads as 12, and a text without a number gives 0.
void CZUVICalculator::ParseText()
{
    if (swscanf(m_strDisplay, L"%lf", &m_dblValue) != 1)
        m_dblValue = 0.0;
}

void CZUVICalculator::PushDigit(short nDigit)
{
    if (m_bError)
        return;
    // The first digit after a result or an operator replaces the text instead of adding to it.
    if (m_bNewNumber)
    {
        m_dblValue = 0.0;
        m_strDisplay = L"0";
        m_bNewNumber = FALSE;
    }
    // A lone zero gives way to the digit, so 0 and 7 show "7" and not "07", while "0." keeps its
    // zero.
    if (m_strDisplay == L"0")
        m_strDisplay.Empty();
    m_strDisplay += wchar_t(L'0' + nDigit);
    ParseText();
    UpdateDisplay();
}

// Combines the stored operand with the value shown and leaves the result in m_dblValue; it neither
// formats it nor clears the operation. The order of the arguments turns round after "=": in 8 / 2
// the operand is 8, but for the repeat it is 2 and the value 4, giving 4 / 2 = 2. With no
// operation pending the value stays as it is.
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
        // Tests whichever number is the divisor in the current order.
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

void CZUVICalculator::PressKey(const CCalculatorButton& key)
{
    if (key.m_uiCommand == CommandDigit)
    {
        PushDigit(key.m_nDigit);
        return;
    }
    if (RunCommand(key.m_uiCommand))
    {
        m_bNewNumber = TRUE;
        FormatValue();
    }
}

// Carries out everything except digits. The result tells PressKey whether to format the value and
// begin a new number; commands that edit the entry or finish their own work return FALSE.
BOOL CZUVICalculator::RunCommand(UINT uiCommand)
{
    // In the error state only C and CE get through, as both reset it.
    if (m_bError && uiCommand != CommandClear && uiCommand != CommandClearEntry)
        return FALSE;
    // "=" has completed the pending operation; only another "=" repeats it.
    const BOOL bCompleted = m_bAfterEquals;
    // bCompleted has saved the flag before it is cleared, because the branches below still need to
    // know that "=" came before.
    if (uiCommand != CommandResult && !calculator_keys::KeepsRepeatedOperation(uiCommand))
        m_bAfterEquals = FALSE;
    if (calculator_keys::IsOperation(uiCommand))
    {
        // A chain is worked out from left to right: at the second + of 5 + 3 + the value becomes 8
        // and then the new operand. An operator pressed right after another has no second number
        // yet, so 5 + * just changes the operation to multiply. After "=" the result must not be
        // combined again.
        if (!m_bNewNumber && !bCompleted)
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
    case CommandClear:
        m_dblOperand = 0.0;
        m_uiPendingOperation = 0;
        // C also forgets the operand and operation, while CE drops only the entry: 5 + 3 CE 4 =
        // gives 9. Neither touches the memory.
        [[fallthrough]];
    case CommandClearEntry:
        m_dblValue = 0.0;
        m_strDisplay = L"0";
        m_bError = FALSE;
        m_bAfterEquals = FALSE;
        return TRUE;
    case CommandMemoryClear:
        m_dblMemory = 0.0;
        // Only the memory mark can change; the number being typed goes on.
        UpdateDisplay();
        return FALSE;
    case CommandMemoryRecall:
        m_dblValue = m_dblMemory;
        FormatValue();
        return FALSE;
    case CommandMemoryAdd:
        if (!bCompleted)
            ApplyPendingOperation();
        m_dblMemory += m_dblValue;
        return TRUE;
    case CommandSign:
        m_dblValue = -m_dblValue;
        return TRUE;
    case CommandPoint:
        // A point that starts a number needs a leading zero, and clearing m_bNewNumber lets the
        // next digit follow it.
        if (m_bNewNumber)
        {
            m_strDisplay = L"0.";
            m_dblValue = 0.0;
            m_bNewNumber = FALSE;
        }
        // A second point is ignored, so 1.2 followed by a point stays 1.2.
        if (m_strDisplay.Find(L'.') < 0)
            m_strDisplay += L'.';
        UpdateDisplay();
        return FALSE;
    case CommandResult:
        return ApplyResult();
    case CommandBackspace:
        // Only a number being typed can be shortened, not a result. The last remaining character
        // turns into "0", so the display never goes empty.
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
    if (uiCommand >= CommandFirstUser)
    {
        // The pending operation is finished and shown first, so the handler finds the complete
        // value, unless "=" has already done it.
        if (!bCompleted)
            ApplyPendingOperation();
        FormatValue();
        // The command goes to one receiver only: the owning edit, else the ribbon edit, else the
        // virtual OnUserCommand. A value the handler stores is formatted afterwards, because TRUE
        // is returned.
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

// Replaces the value by a function of itself, without touching the pending operation. An unknown
// command returns FALSE and leaves the number being typed alone.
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
        // Takes the percentage of the first operand: after 200 + 10, this gives 20, and "=" then
        // makes 220. With an operand of 0 the result is 0.
        m_dblValue = m_dblOperand * x / 100.0;
        break;
    case CommandReciprocal:
        if (x == 0.0)
            SetError();
        else
            m_dblValue = 1.0 / x;
        break;
    case CommandSin:
        // The angle is in radians, as in the C library.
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
        // Results too large for a double become infinity, which FormatValue turns into the error
        // state.
        m_dblValue = std::exp(x);
        break;
    case CommandPower10:
        m_dblValue = std::pow(10.0, x);
        break;
    case CommandLn:
    case CommandLog:
        // Only zero is caught here. A negative number gives not-a-number, and FormatValue then
        // sets the error.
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
    // The first "=" keeps the second operand for repeats; later ones keep repeating it, also on a
    // number typed in between.
    const double dblBefore = m_dblValue;
    // Read before the flag is set below, since it tells the first "=" from a repeat.
    const BOOL bRepeat = m_bAfterEquals;
    ApplyPendingOperation();
    // For 5 + 3 = the result is 8 and the operand becomes 3, so another "=" gives 11. If no second
    // number was typed, the operand stays: 5 + = gives 10, then 15.
    if (!m_bNewNumber && !bRepeat)
        m_dblOperand = dblBefore;
    m_bNewNumber = TRUE;
    m_bAfterEquals = TRUE;
    FormatValue();
    // On an error the popup stays open, so nothing unusable is put into the edit and the user can
    // clear it.
    if (!HasOwner() || m_bError)
        return FALSE;
    if (m_pRibbonEdit != nullptr)
        HandBackToRibbonEdit();
    else
        HandBackResult();
    // The value is already formatted and m_bNewNumber set, so PressKey has nothing left to do.
    return FALSE;
}

void CZUVICalculator::OnUserCommand(UINT) {}

void CZUVICalculator::HandBackResult()
{
    if (::IsWindow(m_pEdit->GetSafeHwnd()))
    {
        CString strOld;
        m_pEdit->GetWindowText(strOld);
        // An unchanged text is not written back, so just opening the calculator and pressing "="
        // does not mark the edit as modified.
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

// The close is posted, not sent, so the key or mouse handler that asked for it can finish before
// the window is destroyed.
void CZUVICalculator::ClosePopup()
{
    GetParent()->PostMessage(WM_CLOSE);
}

// The owner forgets the popup and takes the focus back.
void CZUVICalculator::OnDestroy()
{
    // The owner may be going down as well, so its window is tested before it gets the focus. This
    // runs before the base class, while the parent popup can still be reached.
    if (m_pEdit != nullptr && ::IsWindow(m_pEdit->GetSafeHwnd()))
    {
        m_pEdit->OnPopupClosed(GetParent());
        m_pEdit->SetFocus();
    }
    else if (m_pRibbonEdit != nullptr && m_pRibbonEdit->GetEditCtrl() != nullptr &&
             ::IsWindow(m_pRibbonEdit->GetEditCtrl()->GetSafeHwnd()))
        m_pRibbonEdit->GetEditCtrl()->SetFocus();
    CZUVIPopupMenuBar::OnDestroy();
}

// --- input -----------------------------------------------------------------------------------------------------

BOOL CZUVICalculator::OnMenuItemChosen(CZUVIToolbarButton* pButton)
{
    auto* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, pButton);
    if (pKey == nullptr)
        return FALSE;
    PressKey(*pKey);
    return TRUE;
}

// Tells whether a message ends the popup: a press outside the client area, a context menu request
// or a system key. The message carries a screen point, so it is converted first.
BOOL CZUVICalculator::ClosesPopup(const MSG& msg)
{
    switch (msg.message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    {
        CRect rectClient;
        GetClientRect(rectClient);
        CPoint point(msg.pt);
        ScreenToClient(&point);
        return !rectClient.PtInRect(point);
    }
    case WM_CONTEXTMENU:
    case WM_SYSKEYDOWN:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CZUVICalculator::PreTranslateMessage(MSG* pMsg)
{
    if (HasOwner() && ClosesPopup(*pMsg))
    {
        ClosePopup();
        return TRUE;
    }
    // Only messages for the calculator's own window count. A digit finds no match as WM_KEYDOWN
    // and gets its chance as WM_CHAR, while a handled key-down such as Backspace is swallowed here
    // and produces no character.
    if (pMsg->hwnd == m_hWnd && (pMsg->message == WM_CHAR || pMsg->message == WM_KEYDOWN) &&
        ProcessKey(UINT(pMsg->wParam),
                   pMsg->message == WM_CHAR ? calculator_keys::kCharKey : calculator_keys::kVirtualKey))
        return TRUE;
    return CZUVIPopupMenuBar::PreTranslateMessage(pMsg);
}

BOOL CZUVICalculator::ProcessKey(UINT nKey, int nKind)
{
    // In a popup Escape closes it, before the pad could take the same key for C; a calculator
    // without an owner clears instead.
    if (HasOwner() && nKind == calculator_keys::kVirtualKey && nKey == VK_ESCAPE)
    {
        ClosePopup();
        return TRUE;
    }
    // The high bit of the key state means the key is down, which makes the short negative.
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        auto* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, GetButton(i));
        if (pKey != nullptr && pKey->Answers(nKey, nKind, bCtrl))
        {
            PressKey(*pKey);
            return TRUE;
        }
    }
    return FALSE;
}

// The key under the point, -1 for the display or no key.
int CZUVICalculator::KeyIndexAt(CPoint point)
{
    const int nIndex = HitTestButton(point);
    return DYNAMIC_DOWNCAST(CCalculatorButton, GetButton(nIndex)) != nullptr ? nIndex : -1;
}

void CZUVICalculator::SetHotKey(int nIndex)
{
    if (nIndex == m_iHot)
        return;
    const int nOld = m_iHot;
    // The index changes before the repaints, so the old key is drawn plain and the new one
    // highlighted.
    m_iHot = nIndex;
    RepaintItem(nOld);
    RepaintItem(nIndex);
    // Every key shows the same text, that of the command the calculator stands for; leaving the
    // keys brings back the idle message.
    ShowCommandMessage(nIndex >= 0 ? m_uiCmdID : UINT(-1));
}

void CZUVICalculator::ShowCommandMessage(UINT nID)
{
    CWnd* pTarget = GetOwner();
    if (pTarget != nullptr)
        pTarget->SendMessage(WM_SETMESSAGESTRING, nID == UINT(-1) ? AFX_IDS_IDLEMESSAGE : nID);
}

void CZUVICalculator::OnMouseMove(UINT, CPoint point)
{
    if (!m_bTracked)
    {
        // Windows reports one leave for each request, so tracking is asked for again on the first
        // move after it has ended. If the request fails, the next move tries again.
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTracked = ::TrackMouseEvent(&track);
    }
    SetHotKey(KeyIndexAt(point));
}

void CZUVICalculator::OnMouseLeave()
{
    // The bar's own rules first: a focused bar keeps its highlight, and while a menu hook tracks the
    // mouse the bar is still tracking.
    CZUVIPopupMenuBar::OnMouseLeave();
    if (HasOwner() && !m_bTracked)
        SetHotKey(-1);
}

void CZUVICalculator::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    m_iButtonCapture = KeyIndexAt(point);
    if (CZUVIToolbarButton* pKey = GetButton(m_iButtonCapture))
    {
        pKey->m_nStyle |= CZUVIToolbarButton::StatePressed;
        RepaintItem(m_iButtonCapture);
    }
}

void CZUVICalculator::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Windows sends the second of two quick clicks as a double click instead of a button-down.
    // Without this, clicking 5 twice quickly would enter it once.
    OnLButtonDown(nFlags, point);
}

// A key is pressed when the button goes up over the key it went down on.
void CZUVICalculator::OnLButtonUp(UINT, CPoint point)
{
    const int nPressed = m_iButtonCapture;
    m_iButtonCapture = -1;
    CZUVIToolbarButton* pKey = GetButton(nPressed);
    if (pKey == nullptr)
        return;
    // The pressed look goes even when the button is released elsewhere, which is how the user
    // backs out of a click.
    pKey->m_nStyle &= ~CZUVIToolbarButton::StatePressed;
    RepaintItem(nPressed);
    if (KeyIndexAt(point) == nPressed)
        OnMenuItemChosen(pKey);
}

// --- drawing ---------------------------------------------------------------------------------------------------

CZUVIToolBarImages* CZUVICalculator::ImagesFor(const CCalculatorButton& key)
{
    if (key.m_bAdditional)
        return &m_ImagesAdditional;
    // The point is part of typing a number, so it takes the digits' colour rather than that of the
    // operations.
    return key.m_uiCommand != CommandDigit && key.m_uiCommand != CommandPoint ? &m_ImagesOperations : &m_ImagesDigits;
}

void CZUVICalculator::OnDrawButton(CDC* pDC, CCalculatorButton* pButton, CRect rect, BOOL bHighlighted)
{
    // The pressed look wins over the highlight, as the pointer is usually over the key being
    // pressed.
    const int nState = (pButton->m_nStyle & CZUVIToolbarButton::StatePressedLook) != 0 ? calculator_keys::kStatePressed
                       : bHighlighted ? calculator_keys::kStateHighlighted
                                      : 0;
    // FALSE from the theme means nothing more is to be drawn on the key.
    if (!DrawKeyFace(pDC, rect, pButton, nState))
        return;
    const int nImage = pButton->ImageIndex();
    CZUVIToolBarImages* pImages = ImagesFor(*pButton);
    // The recoloured pictures need more than 256 colours and would not follow a high contrast
    // scheme, so in those cases the text is drawn instead.
    if (nImage >= 0 && nImage < pImages->GetCount() && ZUVIGlobalData.bitsPerPixel > 8 &&
        !ZUVIGlobalData.IsHighContrastMode())
    {
        // An even height keeps the picture centred without a half pixel to round.
        rect.bottom -= rect.Height() % 2;
        pImages->Draw(pDC, rect, nImage, 1, 1);
        return;
    }
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.regularFont,
                           KeyTextColor(pButton->m_bAdditional, pButton->m_uiCommand), TRUE);
    pDC->DrawText(pButton->m_strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CZUVICalculator::OnDrawDisplay(CDC* pDC, CCalculatorDisplay* pDisplay, CRect rect)
{
    DrawDisplayFace(pDC, rect);
    const COLORREF clrDisplay = DisplayTextColor();
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.regularFont,
                           clrDisplay != COLORREF(-1) ? clrDisplay : ZUVIGlobalData.windowTextColor, TRUE);
    rect.DeflateRect(4, 2);
    pDC->DrawText(pDisplay->m_strText, rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (pDisplay->m_bMemory)
        pDC->DrawText(L"M", rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CZUVICalculator::PaintBar(CDC* pDC)
{
    CZUVIPopupMenuBar::PaintBar(pDC);
    // The border is drawn inside the client area after the bar itself, so the bar's background
    // cannot cover it.
    if (!m_bBorder)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(pDC, rectClient, this, FALSE);
}

void CZUVICalculator::EnableBorder(BOOL bEnable)
{
    m_bBorder = bEnable;
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

BOOL CZUVICalculator::DrawKeyFace(CDC* pDC, CRect rect, CCalculatorButton* pButton, int nState)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const int nCommand = int(pButton->m_uiCommand);
    // Naming the base class in the call switches off the virtual dispatch: in a dialog without the
    // themed look, the keys get the plain base drawing whatever theme is active. The three methods
    // below choose in the same way.
    return IsUnthemedDialogBar()
               ? pTheme->CZUVIVisualManager::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommand)
               : pTheme->OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommand);
}

COLORREF CZUVICalculator::KeyTextColor(BOOL bAdditional, UINT uiCommand)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    return IsUnthemedDialogBar() ? pTheme->CZUVIVisualManager::GetCalculatorButtonTextColor(bAdditional, int(uiCommand))
                                 : pTheme->GetCalculatorButtonTextColor(bAdditional, int(uiCommand));
}

void CZUVICalculator::DrawDisplayFace(CDC* pDC, CRect rect)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (IsUnthemedDialogBar())
        pTheme->CZUVIVisualManager::OnDrawCalculatorDisplay(pDC, rect);
    else
        pTheme->OnDrawCalculatorDisplay(pDC, rect);
}

COLORREF CZUVICalculator::DisplayTextColor()
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    return IsUnthemedDialogBar() ? pTheme->CZUVIVisualManager::GetCalculatorDisplayTextColor()
                                 : pTheme->GetCalculatorDisplayTextColor();
}

// --- popup -----------------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVICalculatorPopup, CZUVIPopupMenu)
ON_WM_CREATE()
END_MESSAGE_MAP()

CZUVICalculatorPopup::CZUVICalculatorPopup(double dblValue, UINT uiCmdID, CZUVIEdit* pEdit)
    : m_wndCalculator(dblValue, uiCmdID, pEdit)
{
}

CZUVICalculatorPopup::CZUVICalculatorPopup(double dblValue, UINT uiCmdID, CZUVIRibbonEdit* pRibbonEdit)
    : m_wndCalculator(dblValue, uiCmdID, pRibbonEdit)
{
}

// The menu's creation makes the calculator its bar, registers the popup as the open menu and sizes
// it to the keys.
int CZUVICalculatorPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIPopupMenu::OnCreate(lpCreateStruct) == -1)
        return -1;
    using namespace calculator_keys;
    // The styles are set only after the base has created the bar. Tips and status texts are
    // switched on, borders and gripper off, since the popup has a frame of its own.
    m_wndCalculator.SetBarStyle((m_wndCalculator.GetBarStyle() | kBarTooltips | kBarFlyBy) &
                                ~(CZUVIToolBar::BorderAny | CZUVIToolBar::StyleGripper));
    return 0;
}

CZUVIToolBar* CZUVICalculatorPopup::CreateTearOffBar(CFrameWnd* pFrame, UINT uiBarId, LPCTSTR lpszName)
{
    using namespace calculator_keys;
    const CZUVICalculator& source = m_wndCalculator;
    // The caller owns the bar (a frame keeps it in its list of torn-off bars).
    auto pBar = std::make_unique<CZUVICalculator>();
    pBar->m_uiCmdID = source.m_uiCmdID;
    pBar->m_dblValue = source.m_dblValue;
    // The command lists are copied before Create, because OnCreate builds the keys from them;
    // copied later, they would need another rebuild.
    pBar->m_lstExtendedCommands.AddTail(const_cast<CList<UINT, UINT>*>(&source.m_lstExtendedCommands));
    pBar->m_lstAdditionalCommands.AddTail(const_cast<CStringList*>(&source.m_lstAdditionalCommands));
    pBar->m_dblOperand = source.m_dblOperand;
    pBar->m_dblMemory = source.m_dblMemory;
    pBar->m_strDisplay = source.m_strDisplay;
    // When creation fails, the unique_ptr deletes the bar on return; on success release passes it
    // to the caller.
    if (!pBar->Create(pFrame, CZUVIToolBar::DefaultBarStyle, uiBarId))
        return nullptr;
    pBar->SetWindowText(lpszName);
    pBar->SetBarStyle(pBar->GetBarStyle() | kBarTooltips | kBarFlyBy);
    pBar->EnableDocking(0);
    return pBar.release();
}

namespace calculator_command_names
{
struct CommandName
{
    UINT id;
    LPCTSTR name;
};

// The names serve as key texts and as the words GetCommandByName looks up. The ids must agree with
// the Command constants, since RebuildButtons looks the names up by those.
const CommandName kNames[] = {{1, L"CE"},   {2, L"C"},    {3, L"MC"},   {4, L"MR"},   {5, L"M+"},    {6, L"+"},
                              {7, L"-"},    {8, L"*"},    {9, L"/"},    {10, L"+/-"}, {11, L"."},    {12, L"Sqrt"},
                              {13, L"%"},   {14, L"="},   {15, L"1/x"}, {16, L"<-"},  {50, L"Sin"},  {51, L"Cos"},
                              {52, L"Tan"}, {53, L"X^2"}, {54, L"X^3"}, {55, L"Exp"}, {56, L"10^x"}, {57, L"Ln"},
                              {58, L"Log"}, {59, L"Pi"}};
}  // namespace calculator_command_names

// An id outside the table, such as that of an added command, gives an empty text.
CString CZUVICalculator::GetCommandName(UINT nCommand)
{
    for (const auto& entry : calculator_command_names::kNames)
        if (entry.id == nCommand)
            return entry.name;
    return CString();
}

// Compares without regard to case, so "sqrt" finds Sqrt. Null or an unknown name gives 0, which no
// entry uses as its id.
UINT CZUVICalculator::GetCommandByName(LPCTSTR lpszName)
{
    for (const auto& entry : calculator_command_names::kNames)
        if (lpszName != nullptr && _wcsicmp(entry.name, lpszName) == 0)
            return entry.id;
    return 0;
}

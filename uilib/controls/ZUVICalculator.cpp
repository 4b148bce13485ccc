#include "uilib/controls/ZUVICalculator.h"

#include "uilib/controls/ZUVIEdit.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIMemDC.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CZUVICalculator, CWnd)
IMPLEMENT_DYNAMIC(CZUVICalculatorPopup, CZUVIEditPopup)

BEGIN_MESSAGE_MAP(CZUVICalculator, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace
{
constexpr int kCalculatorColumns = 4;
// The pad row by row; extra keys follow the last one.
const wchar_t* const kCalculatorKeys[] = {L"C", L"<", L"/", L"*", L"7", L"8", L"9", L"-", L"4",
                                          L"5", L"6", L"+", L"1", L"2", L"3", L"=", L"0", L"."};

BOOL CalculatorIsOperation(const CString& strKey)
{
    return strKey == L"+" || strKey == L"-" || strKey == L"*" || strKey == L"/";
}
}  // namespace

CZUVICalculator::CZUVICalculator(double dblValue, CZUVIEdit* pEdit) : m_pEdit(pEdit), m_dblValue(dblValue)
{
    RebuildKeys();
    ShowValue(dblValue);
}

BOOL CZUVICalculator::Create(CWnd* pParent)
{
    const CSize key = KeySize();
    const int rows = (int(m_keys.size()) + kCalculatorColumns - 1) / kCalculatorColumns;
    const CRect rect(0, 0, key.cx * kCalculatorColumns, key.cy * (rows + 1));
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVICalculator");
    return CWnd::Create(strClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pParent, 1);
}

CSize CZUVICalculator::KeySize() const
{
    return ZUVIGlobalUtils.ScaleForDpi(CSize(36, 26));
}

void CZUVICalculator::RebuildKeys()
{
    m_keys.clear();
    for (const wchar_t* label : kCalculatorKeys)
        m_keys.push_back({label, CRect()});
    for (POSITION pos = m_lstAdditionalCommands.GetHeadPosition(); pos != nullptr;)
        m_keys.push_back({m_lstAdditionalCommands.GetNext(pos), CRect()});
    const CSize key = KeySize();
    for (size_t i = 0; i < m_keys.size(); ++i)
    {
        const int column = int(i) % kCalculatorColumns;
        const int row = int(i) / kCalculatorColumns + 1;  // the display takes the first row
        m_keys[i].rect = CRect(CPoint(column * key.cx, row * key.cy), key);
    }
    if (GetSafeHwnd() != nullptr)
    {
        const int rows = (int(m_keys.size()) + kCalculatorColumns - 1) / kCalculatorColumns;
        CWnd* pPopup = GetParent();
        CRect rectWindow(0, 0, key.cx * kCalculatorColumns, key.cy * (rows + 1));
        ::AdjustWindowRectEx(rectWindow, pPopup->GetStyle(), FALSE, pPopup->GetExStyle());
        pPopup->SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height(),
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Invalidate();
    }
}

void CZUVICalculator::SetAdditionalCommands(const CStringList& lstCommands)
{
    m_lstAdditionalCommands.RemoveAll();
    m_lstAdditionalCommands.AddTail(&lstCommands);
    RebuildKeys();
}

void CZUVICalculator::SetExtendedCommands(const CList<UINT, UINT>& lstCommands)
{
    m_lstExtendedCommands.RemoveAll();
    m_lstExtendedCommands.AddTail(&lstCommands);
    RebuildKeys();
}

void CZUVICalculator::SetDisplayFormat(LPCTSTR lpszFormat)
{
    m_strFormat = lpszFormat != nullptr ? lpszFormat : L"";
    ShowValue(m_dblValue);
}

void CZUVICalculator::ShowValue(double dblValue)
{
    m_dblValue = dblValue;
    m_bError = !std::isfinite(dblValue);
    if (m_bError)
        m_strDisplay = L"E";
    else if (!m_strFormat.IsEmpty())
        m_strDisplay.Format(m_strFormat, dblValue);
    else
        m_strDisplay.Format(L"%.15g", dblValue);
    m_bNewEntry = TRUE;
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVICalculator::ApplyPendingOperation()
{
    double result = m_dblValue;
    switch (m_chPendingOperation)
    {
    case L'+':
        result = m_dblAccumulator + m_dblValue;
        break;
    case L'-':
        result = m_dblAccumulator - m_dblValue;
        break;
    case L'*':
        result = m_dblAccumulator * m_dblValue;
        break;
    case L'/':
        // Division by zero shows an error instead of a number.
        result = m_dblValue == 0.0 ? NAN : m_dblAccumulator / m_dblValue;
        break;
    default:
        break;
    }
    m_chPendingOperation = 0;
    m_dblAccumulator = result;
    ShowValue(result);
}

void CZUVICalculator::ApplyFunction(const CString& strName)
{
    double value = m_dblValue;
    if (strName.CompareNoCase(L"sqrt") == 0)
        value = value < 0 ? NAN : std::sqrt(value);
    else if (strName == L"1/x")
        value = value == 0.0 ? NAN : 1.0 / value;
    else if (strName == L"%")
        value = m_dblAccumulator * value / 100.0;
    else if (strName == L"+/-")
        value = -value;
    else
        return;
    ShowValue(value);
}

void CZUVICalculator::PressKey(const CString& strKey)
{
    if (strKey == L"C")
    {
        m_chPendingOperation = 0;
        m_dblAccumulator = 0.0;
        ShowValue(0.0);
        return;
    }
    if (m_bError)
        return;
    if (strKey.GetLength() == 1 && ((strKey[0] >= L'0' && strKey[0] <= L'9') || strKey[0] == L'.'))
    {
        if (m_bNewEntry)
            m_strDisplay = strKey == L"." ? L"0" : L"";
        if (strKey != L"." || m_strDisplay.Find(L'.') < 0)
            m_strDisplay += strKey;
        m_bNewEntry = FALSE;
        m_dblValue = _wtof(m_strDisplay);
    }
    else if (strKey == L"<")
    {
        if (!m_bNewEntry && !m_strDisplay.IsEmpty())
            m_strDisplay.Delete(m_strDisplay.GetLength() - 1);
        m_dblValue = _wtof(m_strDisplay);
    }
    else if (CalculatorIsOperation(strKey))
    {
        if (!m_bNewEntry || m_chPendingOperation == 0)
            ApplyPendingOperation();
        m_chPendingOperation = strKey[0];
    }
    else if (strKey == L"=")
    {
        ApplyPendingOperation();
        if (!m_bError)
            HandBackResult();
        return;
    }
    else
        ApplyFunction(strKey);
    Invalidate();
}

void CZUVICalculator::HandBackResult()
{
    if (m_pEdit != nullptr && ::IsWindow(m_pEdit->GetSafeHwnd()))
    {
        CString strOld;
        m_pEdit->GetWindowText(strOld);
        if (strOld != m_strDisplay)
        {
            // The edit's own change notification tells the owner.
            m_pEdit->SetWindowText(m_strDisplay);
            m_pEdit->SetModify(TRUE);
        }
    }
    ClosePopup();
}

void CZUVICalculator::ClosePopup()
{
    GetParent()->PostMessage(WM_CLOSE);
    if (m_pEdit != nullptr && ::IsWindow(m_pEdit->GetSafeHwnd()))
        m_pEdit->SetFocus();
}

BOOL CZUVICalculator::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CZUVICalculator::OnPaint()
{
    CPaintDC dcPaint(this);
    CZUVIMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    CRect rectClient;
    GetClientRect(rectClient);
    dc.FillRect(rectClient, &ZUVIGlobalData.buttonFaceBrush);
    CZUVIObjectSelector font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    CZUVIBkModeSelector bkMode(dc, TRANSPARENT);
    CZUVITextColorSelector color(dc, ZUVIGlobalData.buttonTextColor);

    CRect rectDisplay(0, 0, rectClient.Width(), KeySize().cy);
    rectDisplay.DeflateRect(2, 2);
    dc.FillSolidRect(rectDisplay, ::GetSysColor(COLOR_WINDOW));
    dc.Draw3dRect(rectDisplay, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    CRect rectText = rectDisplay;
    rectText.DeflateRect(4, 0);
    {
        CZUVITextColorSelector windowText(dc, ::GetSysColor(COLOR_WINDOWTEXT));
        dc.DrawText(m_strDisplay, rectText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    for (const Key& key : m_keys)
    {
        CRect rectKey = key.rect;
        rectKey.DeflateRect(1, 1);
        dc.Draw3dRect(rectKey, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
        dc.DrawText(key.label, rectKey, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void CZUVICalculator::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    for (const Key& key : m_keys)
    {
        if (key.rect.PtInRect(point))
        {
            PressKey(key.label);
            return;
        }
    }
}

void CZUVICalculator::OnChar(UINT nChar, UINT, UINT)
{
    if ((nChar >= L'0' && nChar <= L'9') || nChar == L'.' || CalculatorIsOperation(CString(wchar_t(nChar))) ||
        nChar == L'=')
        PressKey(CString(wchar_t(nChar)));
    else if (nChar == L',')
        PressKey(L".");
    else if (nChar == L'\r')
        PressKey(L"=");
    else if (nChar == L'\b')
        PressKey(L"<");
}

void CZUVICalculator::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
        ClosePopup();
    else if (nChar == VK_DELETE)
        PressKey(L"C");
    else
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CZUVICalculator::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Alt+Down or Alt+Up closes, as the edit's own Alt+Down would.
    if (nChar == VK_DOWN || nChar == VK_UP)
        ClosePopup();
    else
        CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

UINT CZUVICalculator::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
}

CZUVICalculatorPopup::CZUVICalculatorPopup(double dblValue, int, CZUVIEdit* pEdit)
    : CZUVIEditPopup(pEdit), m_wndCalculator(dblValue, pEdit)
{
}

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

const CommandName kNames[] = {{1, L"CE"},   {2, L"C"},    {3, L"MC"},   {4, L"MR"},   {5, L"M+"},    {6, L"+"},
                              {7, L"-"},    {8, L"*"},    {9, L"/"},    {10, L"+/-"}, {11, L"."},    {12, L"Sqrt"},
                              {13, L"%"},   {14, L"="},   {15, L"1/x"}, {16, L"<-"},  {50, L"Sin"},  {51, L"Cos"},
                              {52, L"Tan"}, {53, L"X^2"}, {54, L"X^3"}, {55, L"Exp"}, {56, L"10^x"}, {57, L"Ln"},
                              {58, L"Log"}, {59, L"Pi"}};
}  // namespace calculator_command_names

CString CZUVICalculator::GetCommandName(UINT nCommand)
{
    for (const auto& entry : calculator_command_names::kNames)
        if (entry.id == nCommand)
            return entry.name;
    return CString();
}

UINT CZUVICalculator::GetCommandByName(LPCTSTR lpszName)
{
    for (const auto& entry : calculator_command_names::kNames)
        if (lpszName != nullptr && _wcsicmp(entry.name, lpszName) == 0)
            return entry.id;
    return 0;
}

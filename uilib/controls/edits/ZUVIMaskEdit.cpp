/*
 * Keeps the edit's text in a fixed shape in m_strValue and makes the window show it. A text that
 * is set, pasted or left behind by a system edit goes through SetValue, which stores it whole or
 * not at all; ShowValue writes the stored value back where the window may differ. While m_bBusy is
 * set, the text messages go straight to the system control, otherwise they are answered from
 * m_strValue. Caret and selection handling uses GetGroupBounds to find the editable positions
 * between literals.
 */
#include "uilib/controls/edits/ZUVIMaskEdit.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

#include <cwctype>

IMPLEMENT_DYNAMIC(CZUVIMaskEdit, CZUVIEdit)

BEGIN_MESSAGE_MAP(CZUVIMaskEdit, CZUVIEdit)
ON_WM_CREATE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_LBUTTONUP()
ON_CONTROL_REFLECT_EX(EN_SETFOCUS, &CZUVIMaskEdit::OnSetFocusReflect)
ON_MESSAGE(WM_SETTEXT, &CZUVIMaskEdit::OnSetText)
ON_MESSAGE(WM_GETTEXT, &CZUVIMaskEdit::OnGetText)
ON_MESSAGE(WM_GETTEXTLENGTH, &CZUVIMaskEdit::OnGetTextLength)
ON_MESSAGE(WM_PASTE, &CZUVIMaskEdit::OnPaste)
ON_MESSAGE(WM_CUT, &CZUVIMaskEdit::OnCutOrClear)
ON_MESSAGE(WM_CLEAR, &CZUVIMaskEdit::OnCutOrClear)
END_MESSAGE_MAP()

// --- the shape -------------------------------------------------------------------------------------

BOOL CZUVIMaskEdit::IsMaskedChar(TCHAR chChar, TCHAR chMaskChar) const
{
    const wint_t ch = chChar;
    const bool bSpace = std::iswspace(ch) != 0;
    // Lower-case mask letters accept what their capitals do and also white space, so 'D' takes "7"
    // while 'd' takes "7" or a blank.
    switch (chMaskChar)
    {
    case L'D':
        return std::iswdigit(ch) != 0;
    case L'd':
        return std::iswdigit(ch) != 0 || bSpace;
    case L'C':
        return std::iswalpha(ch) != 0;
    case L'c':
        return std::iswalpha(ch) != 0 || bSpace;
    case L'A':
        return std::iswalnum(ch) != 0;
    case L'a':
        return std::iswalnum(ch) != 0 || bSpace;
    case L'*':
        return std::iswprint(ch) != 0;
    case L'+':
        return ch == L'+' || ch == L'-' || bSpace;
    default:
        return FALSE;
    }
}

BOOL CZUVIMaskEdit::IsValidChar(TCHAR chChar, int nPos) const
{
    const BOOL bListed = m_strValid.IsEmpty() || m_strValid.Find(chChar) >= 0;
    if (!m_bMasked)
        return bListed;
    if (!IsEditablePos(nPos) || nPos >= m_strMask.GetLength())
        return FALSE;
    return IsMaskedChar(chChar, m_strMask[nPos]) && bListed;
}

BOOL CZUVIMaskEdit::IsEditablePos(int nPos) const
{
    return nPos >= 0 && nPos < m_strInputTemplate.GetLength() && m_strInputTemplate[nPos] == L'_';
}

// Replaces the shape and resets the value to the bare template. The length test comes before any
// member changes, so a refused pair leaves the old shape and value intact. Nothing is written to
// the window here.
BOOL CZUVIMaskEdit::SetMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chPlaceholder, LPCTSTR lpszValid)
{
    const CString strMask = lpszMask != nullptr ? lpszMask : L"";
    const CString strTemplate = lpszInputTemplate != nullptr ? lpszInputTemplate : L"";
    if (!strMask.IsEmpty() && strMask.GetLength() != strTemplate.GetLength())
        return FALSE;
    m_strMask = strMask;
    m_strInputTemplate = strTemplate;
    m_chPlaceholder = chPlaceholder;
    SetValidChars(lpszValid);
    m_strValue = m_strInputTemplate;
    m_bMasked = !m_strMask.IsEmpty();
    return TRUE;
}

void CZUVIMaskEdit::SetValidChars(LPCTSTR lpszValid)
{
    m_strValid = lpszValid != nullptr ? lpszValid : L"";
}

// The new text is built in strNew and stored at the end, so a FALSE result leaves the previous
// value as it was. Shorter text is accepted and the rest stays placeholders: with template
// "__/__", mask "DD DD" and placeholder '_', the text "12/3" becomes "12/3_", and so does "123"
// without literals.
BOOL CZUVIMaskEdit::SetValue(LPCTSTR lpszText, BOOL bWithLiterals)
{
    const CString strText = lpszText != nullptr ? lpszText : L"";
    if (m_bMasked)
    {
        const int nLimit = bWithLiterals ? m_strMask.GetLength() : GetMaskedChars(TRUE).GetLength();
        if (strText.GetLength() > nLimit)
            return FALSE;
    }
    for (int i = 0; !m_strValid.IsEmpty() && i < strText.GetLength(); ++i)
    {
        const bool bLiteral = HasTemplate() && !IsEditablePos(i);
        const bool bPasses =
            bLiteral || (HasTemplate() && strText[i] == m_chPlaceholder) || m_strValid.Find(strText[i]) >= 0;
        if (!bPasses)
            return FALSE;
    }
    if (!m_bMasked)
    {
        m_strValue = strText;
        return TRUE;
    }
    CString strNew = m_strInputTemplate;
    strNew.Replace(L'_', m_chPlaceholder);
    int nText = 0;
    for (int nPos = 0; nPos < m_strInputTemplate.GetLength() && nText < strText.GetLength(); ++nPos)
    {
        if (IsEditablePos(nPos))
        {
            const TCHAR ch = strText[nText++];
            if (ch != m_chPlaceholder && !IsMaskedChar(ch, m_strMask[nPos]))
                return FALSE;
            strNew.SetAt(nPos, ch);
        }
        else if (bWithLiterals && strText[nText++] != m_strInputTemplate[nPos])
            return FALSE;
    }
    m_strValue = strNew;
    return TRUE;
}

CString CZUVIMaskEdit::GetMaskedChars(BOOL bWithPlaceholders) const
{
    if (!m_bMasked)
        return m_strValue;
    CString strChars;
    for (int nPos = 0; nPos < m_strValue.GetLength(); ++nPos)
        if (IsEditablePos(nPos) && (bWithPlaceholders || m_strValue[nPos] != m_chPlaceholder))
            strChars += m_strValue[nPos];
    return strChars;
}

// Finds an editable position from nPos in the given direction, then widens it both ways up to the
// neighbouring literals. In "__/__", position 2 gives 3 to 5 going forward and 0 to 2 going
// backward; position 5, after the text, has a group only going backward. Without a template the
// whole value is one group, whatever nPos is.
void CZUVIMaskEdit::GetGroupBounds(int& nStart, int& nEnd, int nPos, BOOL bForward) const
{
    if (!HasTemplate())
    {
        nStart = 0;
        nEnd = m_strValue.GetLength();
        return;
    }
    const int nLength = m_strInputTemplate.GetLength();
    int p = std::max(0, nPos);
    if (bForward)
        while (p < nLength && !IsEditablePos(p))
            ++p;
    else
    {
        p = std::min(p, nLength - 1);
        while (p >= 0 && !IsEditablePos(p))
            --p;
    }
    if (p < 0 || p >= nLength)
    {
        nStart = -1;
        nEnd = 0;
        return;
    }
    nStart = p;
    while (nStart > 0 && IsEditablePos(nStart - 1))
        --nStart;
    nEnd = p;
    while (nEnd < nLength && IsEditablePos(nEnd))
        ++nEnd;
}

// A run is the part of a group that shares one mask character, within which characters can shift
// and still fit. With mask "DDCC" and a group of 0 to 4, position 0 gives 2.
int CZUVIMaskEdit::RunEnd(int nPos, int nGroupEnd) const
{
    if (!m_bMasked)
        return nGroupEnd;
    int nEnd = nPos + 1;
    while (nEnd < nGroupEnd && m_strMask[nEnd] == m_strMask[nPos])
        ++nEnd;
    return nEnd;
}

BOOL CZUVIMaskEdit::IsPromptShown()
{
    if (!m_bHasPrompt || ::GetFocus() == GetSafeHwnd())
        return FALSE;
    return GetMaskedChars(FALSE).IsEmpty();
}

// --- the control's text ----------------------------------------------------------------------------

void CZUVIMaskEdit::ReplaceRange(int nStart, int nEnd, const CString& strText)
{
    const CZUVIScopedValue busy(m_bBusy, TRUE);
    SetSel(nStart, nEnd);
    ReplaceSel(strText, TRUE);
    // The value is edited at the same positions as the window, so the two stay equal. With a mask,
    // callers pass text as long as the range it replaces, which keeps the literals in place.
    m_strValue = m_strValue.Left(nStart) + strText + m_strValue.Mid(nEnd);
    SendMessage(EM_SCROLLCARET);
}

void CZUVIMaskEdit::ShowValue()
{
    const CZUVIScopedValue busy(m_bBusy, TRUE);
    SetWindowText(m_strValue);
}

CString CZUVIMaskEdit::DisplayedText()
{
    const CZUVIScopedValue busy(m_bBusy, TRUE);
    CString strText;
    GetWindowText(strText);
    return strText;
}

// The system handles the current message; a text that lost its shape is put back.
void CZUVIMaskEdit::DefaultWithRestore()
{
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    {
        // The flag must be cleared again before ValidateWindowText, which returns at once while it
        // is set; hence the inner block.
        const CZUVIScopedValue busy(m_bBusy, TRUE);
        Default();
    }
    ValidateWindowText(nStart, nEnd);
}

void CZUVIMaskEdit::ValidateWindowText(int nSelStart, int nSelEnd)
{
    if (m_bBusy)
        return;
    const CZUVIScopedValue busy(m_bBusy, TRUE);
    if (SetValue(DisplayedText(), TRUE))
        return;
    Refuse();
    ShowValue();
    SetSel(nSelStart, nSelEnd);
}

CString CZUVIMaskEdit::AnswerText() const
{
    return m_bGetMaskedCharsOnly ? GetMaskedChars(TRUE) : m_strValue;
}

LRESULT CZUVIMaskEdit::OnSetText(WPARAM, LPARAM lParam)
{
    if (m_bBusy || m_bSettingText)
        return Default();
    const CZUVIScopedValue setting(m_bSettingText, TRUE);
    const auto* lpszText = reinterpret_cast<LPCTSTR>(lParam);
    if (!SetValue(lpszText, !m_bSetMaskedCharsOnly))
        return FALSE;
    // A text stored unchanged can go on as the current message. One that was completed, such as
    // "12" stored as "12/__", is written by ShowValue instead.
    if (m_strValue == (lpszText != nullptr ? lpszText : L""))
        return Default();
    ShowValue();
    return TRUE;
}

LRESULT CZUVIMaskEdit::OnGetText(WPARAM wParam, LPARAM lParam)
{
    if (m_bBusy)
        return Default();
    const CString strText = AnswerText();
    auto* lpszBuffer = reinterpret_cast<LPTSTR>(lParam);
    if (wParam == 0 || lpszBuffer == nullptr)
        return 0;
    // wParam counts the terminating null, so one place is kept for it: a buffer of 4 gets "123"
    // from "123_", and the result is 3.
    const int nCopied = std::min(strText.GetLength(), int(wParam) - 1);
    wmemcpy(lpszBuffer, strText.GetString(), nCopied);
    lpszBuffer[nCopied] = 0;
    return nCopied;
}

LRESULT CZUVIMaskEdit::OnGetTextLength(WPARAM, LPARAM)
{
    // Has to measure the same text that OnGetText copies, because GetWindowText sizes its buffer
    // by this answer.
    return m_bBusy ? Default() : AnswerText().GetLength();
}

int CZUVIMaskEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A mask may have been set before the window existed, so the value is written as soon as there
    // is a window to show it.
    ShowValue();
    return 0;
}

// --- focus and mouse -------------------------------------------------------------------------------

void CZUVIMaskEdit::SelectFirstGroup()
{
    int nStart = 0, nEnd = 0;
    GetGroupBounds(nStart, nEnd, 0, TRUE);
    // With no group the bounds are -1 and 0, and a start of -1 would mean "no selection" to the
    // system; the caret goes to 0 instead.
    SetSel(std::max(nStart, 0), nEnd);
}

BOOL CZUVIMaskEdit::OnSetFocusReflect()
{
    if (m_bMasked)
        SelectFirstGroup();
    else
        SetSel(0, -1);
    // FALSE lets the parent window receive EN_SETFOCUS as well.
    return FALSE;
}

// Pulls a mouse selection into a single group: the one at or after its start or, past the last
// group, the one before. In "__/__" a drag over 1 to 4 ends as 1 to 2, and a click at 2 moves the
// caret to 3.
void CZUVIMaskEdit::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZUVIEdit::OnLButtonUp(nFlags, point);
    if (!m_bMasked)
        return;
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    int nGroupStart = 0, nGroupEnd = 0;
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, TRUE);
    if (nGroupStart < 0)
        GetGroupBounds(nGroupStart, nGroupEnd, nStart, FALSE);
    if (nGroupStart < 0)
        return;
    nStart = std::clamp(nStart, nGroupStart, nGroupEnd);
    SetSel(nStart, std::clamp(nEnd, nStart, nGroupEnd));
}

// --- clipboard -------------------------------------------------------------------------------------

LRESULT CZUVIMaskEdit::OnPaste(WPARAM, LPARAM)
{
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    const CZUVIScopedValue busy(m_bBusy, TRUE);
    Default();
    int nCaretStart = 0, nCaret = 0;
    GetSel(nCaretStart, nCaret);
    // The system pastes first, so its own handling of the clipboard text is included; what lies
    // between the old selection start and the new caret is the pasted text. m_strValue still holds
    // the text from before.
    const CString strPasted = DisplayedText().Mid(nStart, std::max(0, nCaret - nStart));

    CString strBase = m_strValue;
    int nBaseStart = nStart;
    if (m_bSetMaskedCharsOnly && m_bMasked)
    {
        strBase = GetMaskedChars(TRUE);
        nBaseStart = 0;
        // Turns a position in the full text into one in the text without literals: in "__/__",
        // position 3 has two editable positions before it and becomes 2.
        for (int nPos = 0; nPos < nStart; ++nPos)
            nBaseStart += IsEditablePos(nPos) ? 1 : 0;
    }
    const int nTailFrom = m_bMasked ? nBaseStart + (nEnd - nStart) : nBaseStart + strPasted.GetLength();
    const CString strNew = strBase.Left(nBaseStart) + strPasted + strBase.Mid(nTailFrom);
    const BOOL bAccepted = SetValue(strNew, !m_bSetMaskedCharsOnly);
    if (!bAccepted)
        Refuse();
    // The window holds the system's paste by now, so it is rewritten from the value whether the
    // text was accepted or refused.
    ShowValue();
    if (!bAccepted)
    {
        SetSel(nStart, nEnd);
        return 0;
    }
    int nGroupStart = nStart, nGroupEnd = 0;
    if (m_bMasked)
        GetGroupBounds(nGroupStart, nGroupEnd, nStart + strPasted.GetLength(), TRUE);
    nGroupStart = nGroupStart < 0 ? m_strValue.GetLength() : nGroupStart;
    SetSel(nGroupStart, nGroupStart);
    return 0;
}

LRESULT CZUVIMaskEdit::OnCutOrClear(WPARAM, LPARAM)
{
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    const CZUVIScopedValue busy(m_bBusy, TRUE);
    Default();
    // The remaining text is checked as text with literals. Clearing "34" from "12/34" leaves
    // "12/", stored as "12/__"; clearing "12" leaves "/34", which the first digit position
    // refuses, and the old text returns.
    if (!SetValue(DisplayedText(), TRUE))
        Refuse();
    ShowValue();
    int nCaret = nStart, nGroupEnd = 0;
    if (m_bMasked)
        GetGroupBounds(nCaret, nGroupEnd, nStart, TRUE);
    nCaret = nCaret < 0 ? nStart : nCaret;
    SetSel(nCaret, nCaret);
    return 0;
}

// The masked edit's keyboard: typed characters, deletion and moves between groups.
#include "uilib/controls/edits/ZUVIMaskEdit.h"

#include <algorithm>
#include <cwctype>

namespace MaskEditInput
{
bool IsKeyDown(int nVirtKey)
{
    return (::GetKeyState(nVirtKey) & 0x8000) != 0;
}
}  // namespace MaskEditInput

using MaskEditInput::IsKeyDown;

// --- characters ------------------------------------------------------------------------------------

void CZUVIMaskEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsReadOnly())
    {
        CZUVIEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (std::iswprint(wint_t(nChar)) && !IsKeyDown(VK_CONTROL))
    {
        EnterChar(TCHAR(nChar));
        return;
    }
    // OnKeyDown has already handled Backspace, and its character message would otherwise reach the
    // system edit and delete again.
    if (m_bMasked && (nChar == L'.' || nChar == VK_BACK))
        return;
    // Control characters, and printable ones typed with Ctrl held, are left to the system edit,
    // and a result that breaks the shape is undone.
    DefaultWithRestore();
}

void CZUVIMaskEdit::EnterChar(TCHAR chChar)
{
    // Case is changed before the checks, so that the mask and the list of valid characters see the
    // character that will be entered.
    if ((GetStyle() & ES_UPPERCASE) != 0)
        chChar = TCHAR(std::towupper(chChar));
    else if ((GetStyle() & ES_LOWERCASE) != 0)
        chChar = TCHAR(std::towlower(chChar));

    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    int nGroupStart = 0, nGroupEnd = 0;
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, TRUE);
    if (nGroupStart < 0)
    {
        Refuse();
        return;
    }
    // A selection that ends before the group becomes a caret at its start; one that reaches
    // outside the group is replaced by the whole group. In "__/__" a caret at 2 moves to 3, and a
    // selection of 1 to 4 becomes 0 to 2.
    if (nEnd < nGroupStart)
        nStart = nEnd = nGroupStart;
    else if (nStart < nGroupStart || nEnd > nGroupEnd)
    {
        nStart = nGroupStart;
        nEnd = nGroupEnd;
    }
    if (nStart == nEnd)
        EnterIntoCaret(chChar, nStart, nGroupEnd);
    else
        EnterOverSelection(chChar, nStart, nEnd, nGroupEnd);
}

void CZUVIMaskEdit::EnterIntoCaret(TCHAR chChar, int nPos, int nGroupEnd)
{
    // Without a mask no character is tied to its position, so the system inserts the new one
    // itself.
    if (!m_bMasked)
    {
        if (IsValidChar(chChar, nPos))
            DefaultWithRestore();
        else
            Refuse();
        return;
    }
    if (nPos == nGroupEnd)
    {
        int nNextStart = 0;
        GetGroupBounds(nNextStart, nGroupEnd, nGroupEnd, TRUE);
        if (nPos >= m_strValue.GetLength() - 1 || nNextStart < 0)
        {
            Refuse();
            return;
        }
        nPos = nNextStart;
    }
    if (!IsValidChar(chChar, nPos))
    {
        Refuse();
        return;
    }
    // Typing overwrites one position, so the text keeps its length and the literals stay where
    // they are.
    ReplaceRange(nPos, nPos + 1, CString(chChar));
    int nCaret = nPos + 1;
    // A filled group passes the caret on over the literals: after position 1 of "__/__" it goes to
    // 3. After the last group it stays at the end.
    if (nCaret == nGroupEnd)
    {
        int nNextStart = 0, nNextEnd = 0;
        GetGroupBounds(nNextStart, nNextEnd, nGroupEnd, TRUE);
        if (nNextStart >= 0)
            nCaret = nNextStart;
    }
    SetSel(nCaret, nCaret);
}

void CZUVIMaskEdit::EnterOverSelection(TCHAR chChar, int nStart, int nEnd, int nGroupEnd)
{
    if (!IsValidChar(chChar, nStart))
    {
        Refuse();
        return;
    }
    if (!HasTemplate())
    {
        DefaultWithRestore();
        return;
    }
    const int nRunEnd = RunEnd(nStart, nGroupEnd);
    // Characters after the selection shift left, which works only among positions with the same
    // mask character. A selection beyond that run is cut down to it, and the user has to type
    // again.
    if (nEnd > nRunEnd)
    {
        Refuse();
        SetSel(nStart, nRunEnd);
        return;
    }
    const CString strKept = m_strValue.Mid(nEnd, nRunEnd - nEnd);
    // With "1234" and mask "DDDD", typing 9 over 0 to 2 keeps "34" and adds one placeholder,
    // giving "934_" with the caret at 1.
    const CString strRun = CString(chChar) + strKept + Placeholders(nRunEnd - nStart - 1 - strKept.GetLength());
    ReplaceRange(nStart, nRunEnd, strRun);
    SetSel(nStart + 1, nStart + 1);
}

// --- deletion --------------------------------------------------------------------------------------

void CZUVIMaskEdit::DeleteChars(BOOL bBackspace)
{
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    if (m_bMasked && nStart == 0 && nEnd == m_strValue.GetLength())
    {
        // An empty text passes SetValue with either literal setting and yields the bare shape with
        // placeholders, so the result needs no check.
        SetValue(L"", !m_bSetMaskedCharsOnly);
        ShowValue();
        SelectFirstGroup();
        int nFirst = 0, nDummy = 0;
        GetSel(nFirst, nDummy);
        SetSel(nFirst, nFirst);
        return;
    }
    int nGroupStart = 0, nGroupEnd = 0;
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, TRUE);
    if (nGroupStart < 0 || nStart < nGroupStart || nEnd > nGroupEnd)
    {
        Refuse();
        if (nGroupStart >= 0)
            SetSel(nGroupStart, nGroupEnd);
        return;
    }
    if (nStart == nEnd)
    {
        DeleteAtCaret(bBackspace, nStart, nGroupStart, nGroupEnd);
        return;
    }
    const int nRunEnd = RunEnd(nStart, nGroupEnd);
    if (nEnd > nRunEnd)
    {
        Refuse();
        SetSel(nStart, nRunEnd);
        return;
    }
    // The rest of the run closes up and the freed positions at its end get placeholders: "1234"
    // with 0 to 2 deleted becomes "34__".
    ReplaceRange(nStart, nRunEnd, m_strValue.Mid(nEnd, nRunEnd - nEnd) + Placeholders(nEnd - nStart));
    SetSel(nStart, nStart);
}

void CZUVIMaskEdit::DeleteAtCaret(BOOL bBackspace, int nPos, int nGroupStart, int nGroupEnd)
{
    // At a group's start Backspace deletes nothing and just moves to the end of the previous
    // group. The test for 0 is needed because GetGroupBounds raises a position of -1 to 0 and
    // would find this same group.
    if (bBackspace && nPos == nGroupStart)
    {
        int nPrevStart = -1, nPrevEnd = 0;
        if (nGroupStart > 0)
            GetGroupBounds(nPrevStart, nPrevEnd, nGroupStart - 1, FALSE);
        if (nPrevStart < 0)
            Refuse();
        else
            SetSel(nPrevEnd, nPrevEnd);
        return;
    }
    if (!bBackspace && nPos == nGroupEnd)
    {
        Refuse();
        return;
    }
    // Backspace removes the character before the caret, Delete the one after it; in both cases the
    // caret ends where that character was.
    const int nRemoved = bBackspace ? nPos - 1 : nPos;
    if (!RemoveFromRun(nRemoved, nGroupEnd))
    {
        Refuse();
        return;
    }
    SetSel(nRemoved, nRemoved);
}

// The rest of the run moves one left over the removed position; a placeholder fills its end.
BOOL CZUVIMaskEdit::RemoveFromRun(int nPos, int nGroupEnd)
{
    const int nRunEnd = RunEnd(nPos, nGroupEnd);
    // The characters that shift are checked before ReplaceRange, so a refusal leaves window and
    // value untouched.
    for (int p = nPos + 1; m_bMasked && p < nRunEnd; ++p)
        if (m_strValue[p] != m_chPlaceholder && !IsMaskedChar(m_strValue[p], m_strMask[p - 1]))
            return FALSE;
    ReplaceRange(nPos, nRunEnd, m_strValue.Mid(nPos + 1, nRunEnd - nPos - 1) + Placeholders(1));
    return TRUE;
}

// --- keys ------------------------------------------------------------------------------------------

void CZUVIMaskEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int nFirstGroup = 0, nDummy = 0;
    GetGroupBounds(nFirstGroup, nDummy, 0, TRUE);
    // A template without editable positions leaves no place for the caret, so the key is refused
    // whatever it is.
    if (HasTemplate() && nFirstGroup < 0)
    {
        Refuse();
        return;
    }
    const BOOL bShift = IsKeyDown(VK_SHIFT);
    const BOOL bCtrl = IsKeyDown(VK_CONTROL);
    // Shift+Delete is the system's cut and goes on to the base class, as do both deleting keys in
    // a read-only edit.
    if (HasTemplate() && !IsReadOnly() && (nChar == VK_BACK || (nChar == VK_DELETE && !bShift)))
    {
        DeleteChars(nChar == VK_BACK);
        return;
    }
    // Plain Insert is dropped; with Ctrl or Shift it is the system's copy or paste and goes on.
    if (nChar == VK_INSERT && !bCtrl && !bShift && m_bMasked && !IsReadOnly())
        return;
    if (HasTemplate() && MoveCaretByKey(nChar))
        return;
    CZUVIEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

// TRUE means the key is used up and must not reach the system edit, which would move the caret
// again without regard to groups.
BOOL CZUVIMaskEdit::MoveCaretByKey(UINT nChar)
{
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    switch (nChar)
    {
    case VK_HOME:
        MoveHome(nStart, nEnd);
        return TRUE;
    case VK_END:
        MoveEnd(nStart, nEnd);
        return TRUE;
    case VK_LEFT:
    case VK_UP:
        MoveLeft(nStart, nEnd);
        return TRUE;
    case VK_RIGHT:
    case VK_DOWN:
        MoveRight(nStart, nEnd);
        return TRUE;
    default:
        return FALSE;
    }
}

void CZUVIMaskEdit::MoveHome(int nStart, int nEnd)
{
    int nGroupStart = 0, nGroupEnd = 0;
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, FALSE);
    if (nGroupStart < 0)
        GetGroupBounds(nGroupStart, nGroupEnd, 0, TRUE);
    // SetSel takes the anchor first and the moving end second, so giving the larger position first
    // keeps the caret at the left.
    if (IsKeyDown(VK_SHIFT))
        SetSel(std::min(nEnd, nGroupEnd), nGroupStart);
    else
        SetSel(nGroupStart, nGroupStart);
}

void CZUVIMaskEdit::MoveEnd(int nStart, int nEnd)
{
    int nGroupStart = 0, nGroupEnd = 0;
    GetGroupBounds(nGroupStart, nGroupEnd, nEnd, TRUE);
    if (nGroupStart < 0)
        GetGroupBounds(nGroupStart, nGroupEnd, m_strValue.GetLength(), FALSE);
    // A selection that began before the group is cut to the group's start, so it does not span
    // literals.
    if (IsKeyDown(VK_SHIFT))
        SetSel(std::max(nGroupStart, nStart), nGroupEnd);
    else
        SetSel(nGroupEnd, nGroupEnd);
}

void CZUVIMaskEdit::MoveLeft(int nStart, int nEnd)
{
    int nGroupStart = 0, nGroupEnd = 0;
    GetGroupBounds(nGroupStart, nGroupEnd, nStart, FALSE);
    if (nGroupStart < 0)
        GetGroupBounds(nGroupStart, nGroupEnd, 0, TRUE);
    if (IsKeyDown(VK_SHIFT))
    {
        // With a mask, extending stops at the group's start, which keeps the selection within what
        // typing and deleting work on.
        const int nNewStart = m_bMasked ? std::max(nStart - 1, nGroupStart) : std::max(nStart - 1, 0);
        SetSel(nEnd, nNewStart);
        return;
    }
    int nPrevStart = -1, nPrevEnd = 0;
    if (nGroupStart > 0)
        GetGroupBounds(nPrevStart, nPrevEnd, nGroupStart - 1, FALSE);
    if (IsKeyDown(VK_CONTROL))
    {
        // The whole group before the selection start.
        int nSelStart = -1, nSelEnd = 0;
        // Counts from the selection start: in "__/__" a caret at 4 first selects its own group, 3
        // to 5, and the next press selects 0 to 2.
        if (nStart > 0)
            GetGroupBounds(nSelStart, nSelEnd, nStart - 1, FALSE);
        SelectGroupOrRefuse(nSelStart, nSelEnd, nStart, nEnd);
        return;
    }
    if (nStart == nEnd && nStart == nGroupStart)
    {
        if (nPrevStart < 0)
            Refuse();
        else
            SetSel(nPrevEnd, nPrevEnd);
        return;
    }
    // A selection collapses here too, to one before its start but not outside the group: 3 to 5 in
    // "__/__" collapses to 3.
    const int nCaret = std::clamp(nStart - 1, nGroupStart, nGroupEnd);
    SetSel(nCaret, nCaret);
}

void CZUVIMaskEdit::MoveRight(int nStart, int nEnd)
{
    int nGroupStart = 0, nGroupEnd = 0;
    GetGroupBounds(nGroupStart, nGroupEnd, nEnd, TRUE);
    if (nGroupStart < 0)
        GetGroupBounds(nGroupStart, nGroupEnd, nEnd, FALSE);
    if (IsKeyDown(VK_SHIFT))
    {
        SetSel(nStart, std::min(nEnd + 1, nGroupEnd));
        return;
    }
    int nNextStart = -1, nNextEnd = 0;
    GetGroupBounds(nNextStart, nNextEnd, nGroupEnd, TRUE);
    if (nNextStart == nGroupStart)
        nNextStart = -1;
    if (IsKeyDown(VK_CONTROL))
    {
        // The whole group after the selection end.
        int nSelStart = -1, nSelEnd = 0;
        // From a caret at 0 in "__/__", repeated presses select 0 to 2, then 3 to 5, and are then
        // refused.
        GetGroupBounds(nSelStart, nSelEnd, nEnd, TRUE);
        SelectGroupOrRefuse(nSelStart, nSelEnd, nStart, nEnd);
        return;
    }
    if (nStart == nEnd && nEnd == nGroupEnd)
    {
        if (nNextStart < 0)
            Refuse();
        else
            SetSel(nNextStart, nNextStart);
        return;
    }
    const int nCaret = std::clamp(nEnd + 1, nGroupStart, nGroupEnd);
    SetSel(nCaret, nCaret);
}

void CZUVIMaskEdit::SelectGroupOrRefuse(int nGroupStart, int nGroupEnd, int nStart, int nEnd)
{
    if (nGroupStart < 0 || (nGroupStart == nStart && nGroupEnd == nEnd))
        Refuse();
    else
        SetSel(nGroupStart, nGroupEnd);
}

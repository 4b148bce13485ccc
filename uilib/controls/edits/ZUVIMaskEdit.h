#pragma once
// A themed edit that only takes text of a fixed shape: a mask gives the characters each position
// accepts, an input template marks the positions the user fills ("_") and the literals between them.
// The control keeps the full text (literals and placeholders included) as its value, lets the system
// edit display it, and intercepts keys, characters and text messages so the text keeps that shape.

#include "uilib/controls/edits/ZUVIEdit.h"

class CZUVIMaskEdit : public CZUVIEdit
{
    DECLARE_DYNAMIC(CZUVIMaskEdit)

public:
    CZUVIMaskEdit() = default;

    virtual BOOL IsMaskedChar(TCHAR chChar, TCHAR chMaskChar) const;
    virtual BOOL IsValidChar(TCHAR chChar, int nPos) const;
    BOOL IsPromptShown() override;

    // A mask needs a template of its own length (every key and value walks both together); a mask
    // and template that do not pair are refused and the edit keeps its shape. Without a mask, any
    // template is taken.
    BOOL SetMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chPlaceholder, LPCTSTR lpszValid = nullptr);
    void SetValidChars(LPCTSTR lpszValid);
    // Validates and stores a new value; the text holds the literals when bWithLiterals is set.
    BOOL SetValue(LPCTSTR lpszText, BOOL bWithLiterals = TRUE);
    const CString& GetValue() const { return m_strValue; }
    CString GetMaskedChars(BOOL bWithPlaceholders) const;
    // The group (run of editable positions) at or after nPos going forward, at or before it going
    // backward; end is one past its last position. No such group: -1 and 0.
    void GetGroupBounds(int& nStart, int& nEnd, int nPos = 0, BOOL bForward = TRUE) const;

    BOOL m_bGetMaskedCharsOnly = TRUE;
    BOOL m_bSetMaskedCharsOnly = FALSE;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetFocusReflect();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCutOrClear(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL HasTemplate() const { return !m_strInputTemplate.IsEmpty(); }
    BOOL IsEditablePos(int nPos) const;
    BOOL IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    int RunEnd(int nPos, int nGroupEnd) const;
    CString Placeholders(int nCount) const { return CString(m_chPlaceholder, nCount); }
    // What the system control holds, read past this control's own answer to text messages.
    CString DisplayedText();

    void EnterChar(TCHAR chChar);
    void EnterIntoCaret(TCHAR chChar, int nPos, int nGroupEnd);
    void EnterOverSelection(TCHAR chChar, int nStart, int nEnd, int nGroupEnd);
    void DeleteChars(BOOL bBackspace);
    void DeleteAtCaret(BOOL bBackspace, int nPos, int nGroupStart, int nGroupEnd);
    BOOL RemoveFromRun(int nPos, int nGroupEnd);
    BOOL MoveCaretByKey(UINT nChar);
    void MoveLeft(int nStart, int nEnd);
    void MoveRight(int nStart, int nEnd);
    void MoveHome(int nStart, int nEnd);
    void MoveEnd(int nStart, int nEnd);
    void SelectGroupOrRefuse(int nGroupStart, int nGroupEnd, int nStart, int nEnd);
    // Refused input beeps and changes nothing.
    static void Refuse() { ::MessageBeep(UINT(-1)); }

    // Writes text over positions [nStart, nEnd) in the control (undoable) and in the value.
    void ReplaceRange(int nStart, int nEnd, const CString& strText);
    void ShowValue();
    void DefaultWithRestore();
    void ValidateWindowText(int nSelStart, int nSelEnd);
    void SelectFirstGroup();
    CString AnswerText() const;

    CString m_strValue;
    CString m_strMask;
    CString m_strInputTemplate;
    TCHAR m_chPlaceholder = L'_';
    CString m_strValid;
    BOOL m_bMasked = FALSE;
    // Set while the edit changes its own text, so that the text messages it causes reach the system
    // control.
    BOOL m_bBusy = FALSE;
    BOOL m_bSettingText = FALSE;
};

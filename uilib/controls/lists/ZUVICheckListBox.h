#pragma once
// The library's list box with a check box or radio button on every item that the user toggles by
// mouse or Space: the platform's check-box styles, exclusive radio groups, toggles applied to the
// whole selection, and CLBN_CHKCHANGE to the parent after every change by the user.

#include "uilib/controls/lists/ZUVIListBox.h"

#ifndef CLBN_CHKCHANGE
#define CLBN_CHKCHANGE 40
#endif

class CZUVICheckListBox : public CZUVIListBox
{
    DECLARE_DYNAMIC(CZUVICheckListBox)
public:
    CZUVICheckListBox();

    // BS_CHECKBOX and BS_3STATE leave the checks to the program; BS_AUTO3STATE cycles three states.
    void SetCheckStyle(UINT nStyle) { m_nCheckStyle = nStyle; }
    UINT GetCheckStyle() const { return m_nCheckStyle; }
    int GetCheckCount() const;
    // Every selected, enabled item gets the state.
    void SetCheckForSelection(int nCheck);

    int GetCheck(int nIndex) const override;
    BOOL IsCheckEnabled(int nIndex) const override;
    BOOL IsRadioItem(int nIndex) const override;
    // A radio item unchecks the radio items next to it first.
    virtual void SetCheck(int nIndex, int nCheck, BOOL bRedraw = TRUE);

    // Items answer as check boxes or radio buttons; their default action toggles like a click.
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    BOOL IsUserToggleable(int nIndex) const;
    int NextCheck(int nIndex, BOOL bCycleRadio = FALSE) const;
    void NotifyCheckChange();
    // The item of an accessibility child that is an ordinary item; -1 otherwise.
    int CheckItemFromAccChild(const VARIANT& varChild) const;

    UINT m_nCheckStyle = BS_AUTOCHECKBOX;
};

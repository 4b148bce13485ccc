#pragma once
// A single-line text box element: optionally a label (small image and text) at its left, the box at
// its right, spin buttons inside the box and, in search mode, a magnifier and a clear button. The
// box is a real rich-edit child window kept over the element; until it exists the element paints its
// text itself. The value reaches the frame as the element's command on Enter, on leaving the box and
// on every spin step; edits that share a command id on one bar show one text.

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVICalculator;
class CZUVIRibbonEditCtrl;
class CZUVIRibbonSpinButtonCtrl;
class CZUVIClearButton;

class CZUVIRibbonEdit : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonEdit)
    friend class CZUVIRibbonEditCtrl;

public:
    CZUVIRibbonEdit();
    CZUVIRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel = nullptr, int nImage = -1);
    ~CZUVIRibbonEdit() override;

    // The box, right of the label (the button's command part).
    CRect GetEditRect() const { return GetCommandRect(); }
    void SetEditRect(const CRect& rect) { SetCommandRect(rect); }

    void EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt);
    BOOL IsSearchMode() const { return m_bSearchMode; }
    void SetSearchPrompt(LPCTSTR lpszPrompt) { m_strSearchPrompt = lpszPrompt != nullptr ? lpszPrompt : _T(""); }
    const CString& GetSearchPrompt() const { return m_strSearchPrompt; }
    void EnableSpinButtons(int nMin, int nMax);
    // 0 left, 1 centre, 2 right; takes effect when the edit window is made.
    void SetTextAlign(int nAlign) { m_nAlign = nAlign; }
    int GetTextAlign() const { return m_nAlign; }
    void SetWidth(int nWidth, BOOL bToolbarMode = FALSE);
    int GetWidth(BOOL bToolbarMode = FALSE) const { return bToolbarMode ? m_nWidthToolbar : m_nWidth; }
    // A cap on the box width; below 1 means none.
    void SetMaxWidth(int nWidth) { m_nMaxWidth = nWidth; }
    void SetFixedWidth(BOOL bSet) { m_bFixedWidth = bSet; }
    void SetTextLimit(int nLimit) { m_nLimit = nLimit; }
    void SetReadOnly(BOOL bSet) { m_bReadOnly = bSet; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    BOOL IsAutoComplete() const { return m_bAutoComplete; }
    int GetLabelWidth() const { return m_nLabelWidth; }
    // The box width after DPI scaling and the cap.
    int GetBoxWidth() const;

    CZUVIRibbonEditCtrl* GetEditCtrl() const { return m_pWndEdit; }
    CZUVIRibbonSpinButtonCtrl* GetSpinCtrl() const { return m_pWndSpin; }
    CZUVIClearButton* GetClearButton() const { return m_pBtnClear; }

    CString GetEditText() const override { return m_strEdit; }
    void SetEditText(LPCTSTR lpszText) override;

    // Element and button slots
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    BOOL IsHighlighted() const override;
    // The stored hot flag, without the focus of the edit window.
    BOOL IsHotFlag() const { return CZUVIRibbonButton::IsHighlighted(); }
    CSize GetCompactSize(CDC* pDC) override;
    CSize GetIntermediateSize(CDC* pDC) override;
    BOOL HasLargeMode() const override { return FALSE; }
    BOOL HasCompactMode() const override { return TRUE; }
    void OnAfterChangeRect(CDC* pDC) override;
    // The edit window is placed again, for a bar whose layout changed direction.
    void ResetImages() override;
    void OnShow(BOOL bShow) override;
    BOOL IsCustomizable() const override { return FALSE; }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    void OnFontChanged() override;
    CWnd* GetChildWnd() const override;
    BOOL CanStretchVertically() const override { return FALSE; }
    void Redraw() override;
    void OnAddToQAT() override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    BOOL MatchesSearch(CZUVIRibbonSearchRequest& request) override { return FALSE; }
    BOOL CanBeInQAT() const override { return FALSE; }
    BOOL CanShowInMenuLook() const override { return FALSE; }
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override {}
    void OnHighlight(BOOL bHighlight) override;
    void OnSetFocus(BOOL bSet) override;
    void OnEnable(BOOL bEnable) override;
    BOOL IsEditFocused() const override { return m_bEditFocused; }
    BOOL DrawsGroupBorder() const override { return FALSE; }
    BOOL CanBeStretchedInMenu() const override { return FALSE; }

    // The edit's own slots
    virtual BOOL OnClickOutside(CPoint point);
    virtual BOOL HasSpinButtons() const { return m_bHasSpinButtons; }
    virtual void OnDrawLabelAndImage(CDC* pDC);
    virtual CZUVIRibbonEditCtrl* CreateEdit(CWnd* pWndParent, DWORD dwEditStyle);
    virtual void DropDownList() {}
    // Typing; TRUE when the change was handled.
    virtual BOOL OnEditChange() { return FALSE; }
    // One of the application's own keys of a calculator dropped from this edit was pressed.
    virtual void OnCalculatorUserCommand(CZUVICalculator* pCalculator, UINT uiCmd) {}
    virtual BOOL IsCommandSearchBox() const { return FALSE; }
    // The item that the prefix begins, for auto-completion; -1 when none.
    virtual int FindItem(const CString& strPrefix, CString& strFullText) const { return -1; }
    virtual void OnSpinDelta(NMUPDOWN* pUpDown) {}
    virtual BOOL CreateSpinButton(CZUVIRibbonEditCtrl* pWndEdit, CWnd* pWndParent);

    // The child-window teardown: the edit, spin and clear windows go.
    void DestroyCtrl();
    // The edit window's text becomes the value and runs the command (Enter, spin steps).
    void CommitWindowText();

protected:
    void RepositionEditCtrl();
    // Creates the edit window on the first layout; FALSE when it could not be made.
    BOOL EnsureEditCtrl(CWnd* pHost);
    void PlaceClearButton(int nSide);
    void SyncEditsWithSameID(LPCTSTR lpszText);
    void CommonInit();
    CSize ComputeSize(CDC* pDC, BOOL bWithLabelText);
    void DrawBoxText(CDC* pDC, CRect rect, const CString& text);
    UINT AlignFormat() const;
    void LoadSearchImage();
    void DrawCommandSearchImage(CDC* pDC, const CRect& rect);
    // The customization list's mark of a text box: an I-beam 7 pixels wide.
    void DrawIBeam(CDC* pDC, CRect rect);

    BOOL m_bEditFocused = FALSE;
    CString m_strEdit;
    // Made by the overridable CreateEdit, whose class may delete it with its window (the bar's window
    // going first).
    CWndEndOwner<CZUVIRibbonEditCtrl> m_pWndEdit;
    CZUVIRibbonSpinButtonCtrl* m_pWndSpin = nullptr;
    CZUVIClearButton* m_pBtnClear = nullptr;
    int m_nWidth = 0;
    int m_nWidthToolbar = 0;
    BOOL m_bHasDropDown = FALSE;
    BOOL m_bHasSpinButtons = FALSE;
    int m_nMin = INT_MAX;
    int m_nMax = INT_MAX;
    int m_nAlign = 0;
    int m_nLabelWidth = 0;
    BOOL m_bNotifyOnFocusLoss = TRUE;
    BOOL m_bSearchMode = FALSE;
    CString m_strSearchPrompt;
    CZUVIToolBarImages m_imageSearch;
    CZUVIToolBarImages m_imageCommandSearch;
    COLORREF m_clrCommandSearchImage = COLORREF(-1);
    BOOL m_bFixedWidth = FALSE;
    BOOL m_bAutoComplete = FALSE;
    COLORREF m_clrAppliedText = COLORREF(-1);
    int m_nMaxWidth = -1;
    int m_nLimit = 0;
    BOOL m_bReadOnly = FALSE;
    int m_nTextHeight = 0;
};

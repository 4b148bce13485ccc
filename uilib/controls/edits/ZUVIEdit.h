#pragma once
// The library's themed edit: the platform edit with a button inside its right border (browse,
// calculator, file, folder, popup dialog or password reveal), a prompt and an error message shown
// over an empty text, a search-box mode, custom colours and borders, vertical placement of a single
// line, and glass drawing. The theme paints its border, button face and background.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "uilib/controls/edits/ZUVIEditColors.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <shlobj.h>

class CToolTipCtrl;
class CZUVICalculator;
class CZUVICalculatorPopup;
class CZUVIPopupMenu;
class CZUVIEditCompletionSource;
class CZUVIEditDropDownList;

class CZUVIEdit : public TZUVIInternalScrollBarWrapperWnd<CEdit>
{
    DECLARE_DYNCREATE(CZUVIEdit)
public:
    enum BrowseMode
    {
        BrowseMode_None = 0,
        BrowseMode_Default = 1,
        BrowseMode_Calculator = 2,
        BrowseMode_File = 3,
        BrowseMode_Folder = 4,
        BrowseMode_PopupDialog = 5,
        BrowseMode_PasswordReveal = 6,
    };

    CZUVIEdit();
    ~CZUVIEdit() override;

    // --- configuration: every change of the layout ends with RecalcLayout ---
    void EnableBrowseButton(BOOL bEnable = TRUE, LPCTSTR lpszLabel = L"...");
    // Lists and format given are handed to the calculator each time it opens.
    void EnableCalculatorButton(const CStringList* plstAdditionalCommands = nullptr,
                                const CList<UINT, UINT>* plstExtendedCommands = nullptr,
                                LPCTSTR lpszDisplayFormat = nullptr);
    // A dialog of the class (a creatable library dialog) made from the template drops down under the
    // edit; it sets the edit's text and closes itself through its back-pointer.
    void EnablePopupDialog(CRuntimeClass* pDialogClass, UINT nTemplateId, BOOL bResizable = FALSE,
                           BOOL bRightAligned = FALSE);
    void EnableFileBrowseButton(LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFilter = nullptr,
                                LPCTSTR lpszInitialFolder = nullptr,
                                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, BOOL bLibraryDialog = FALSE);
    void EnableFolderBrowseButton(LPCTSTR lpszTitle = nullptr, UINT nFlags = BIF_RETURNONLYFSDIRS,
                                  BOOL bLibraryDialog = FALSE);
    void EnablePasswordRevealButton(BOOL bPasswordEdit = TRUE);
    void EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt, COLORREF clrPrompt = COLORREF(-1), BOOL bRedraw = TRUE);
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt = COLORREF(-1), BOOL bRedraw = TRUE);
    void SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrMessage = COLORREF(-1), BOOL bRedraw = TRUE);
    void SetColors(const CZUVIEditColors& colors, BOOL bRedraw = TRUE);
    void SetVerticalAlignment(int nAlignment);
    void EnableThemedGlyphs(BOOL bEnable);
    // The caller's own image (a PNG or bitmap resource of one image) in place of the mode's glyph.
    BOOL SetBrowseButtonImage(UINT nResourceId);
    void SetButtonToolTip(LPCTSTR lpszText, LPCTSTR lpszDescription = nullptr);
    void SetWholeControlClickable(BOOL bClickable) { m_bWholeControlClickable = bClickable; }
    void SetReadOnlyDisablesButton(BOOL bDisables) { m_bReadOnlyDisablesButton = bDisables; }
    void SetNarrowRightEdge(BOOL bNarrow);
    BOOL IsNarrowRightEdge() const { return m_bNarrowRightEdge; }

    // --- state ---
    int GetBrowseMode() const { return m_nBrowseMode; }
    BOOL IsSearchMode() const { return m_bSearchMode; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    // Themed bars for a multi-line edit (or one without a window yet) that follows the theme.
    BOOL IsThemedScrollBarsEnabled() override
    {
        return (ZUVIGlobalData.themedScrollBarMask & 0x10) != 0 && m_bVisualManagerStyle &&
               (GetSafeHwnd() == nullptr || (GetStyle() & ES_MULTILINE) != 0);
    }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }
    BOOL IsButtonPressed() const { return m_bIsButtonPressed; }
    BOOL IsButtonHighlighted() const { return m_bIsButtonHighlighted; }
    void SetButtonState(BOOL bPressed, BOOL bHighlighted)
    {
        m_bIsButtonPressed = bPressed;
        m_bIsButtonHighlighted = bHighlighted;
    }
    int GetButtonWidth() const { return m_nBrowseButtonWidth; }
    // Client coordinates; the button lies right of the client area.
    const CRect& GetButtonRect() const { return m_rectBtn; }
    CSize GetVerticalSpaces() const { return CSize(m_nTopSpace, m_nBottomSpace); }
    const CZUVIEditColors& GetColors() const { return m_colors; }
    const CString& GetPrompt() const { return m_strPrompt; }
    const CString& GetErrorMessage() const { return m_strErrorMessage; }
    BOOL IsPromptTruncated() const { return m_bPromptTruncated; }

    // --- popups of the browse button: null when closed ---
    CZUVICalculatorPopup* GetCalculatorPopup() const;
    CWnd* GetPopupDialog() const;
    // The popups tell the edit when they are deactivated and when their window goes.
    void OnPopupDeactivated();
    void OnPopupClosed(CWnd* pPopup);
    void OnPopupDialogDestroyed();

    // --- auto-complete list: the owner fills it in answer to "RUVO_EDIT_ON_FILL_AUTOCOMPLETE_LIST" ---
    void ShowAutoCompleteList(const CStringList& list);
    void CloseAutoCompleteList();
    // The open list, or null when it is closed (it may close itself).
    CZUVIEditDropDownList* GetAutoCompleteList() const;
    // Completes the typed text in place; not owned, null for none.
    void SetCompletionSource(CZUVIEditCompletionSource* pSource) { m_pCompletionSource = pSource; }
    // The list's choice becomes the text without asking for a new list.
    void SetTextFromAutoComplete(LPCTSTR lpszText);

    // --- overridable steps, in the order derived edits rely on ---
    virtual void OnBrowse();
    virtual void OnDrawBrowseButton(CDC* pDC, CRect rect, BOOL bIsButtonPressed, BOOL bIsButtonHot);
    virtual void RecalcLayout();
    virtual void NotifyOwner();
    virtual BOOL ClosePopup();
    virtual void OnBeforeShowPopupDialog(CWnd*) {}
    virtual BOOL IsValidCalculatorChar(UINT nChar);
    // A key of the calculator's additional commands (ids 100 and up) was pressed in its popup.
    virtual void OnCalculatorUserCommand(CZUVICalculator* /*pCalculator*/, UINT /*uiCmd*/) {}
    virtual BOOL ShowBalloonTip(const CString& strText);
    virtual BOOL IsPromptShown();
    virtual void DoPaintClient(CDC* pDC, BOOL bIsPromptShown);
    virtual void DrawBrowseButton(CDC* pDC, BOOL bPrinting);
    virtual void OnFillBrowseButton(CDC* pDC, CRect rect);
    virtual BOOL OnFillAutoCompleteList(const CString& strText, CStringList& list);
    virtual BOOL IsEnabledLook();
    virtual void OnFillBackground(CDC* pDC, CRect rect);

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnChange();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeferredFrameChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void LoadDefaultBrowseImages();
    void LoadThemedGlyphs(BOOL bForce);
    void LoadSearchImages(BOOL bForce);
    static BOOL LoadSingleGlyph(CZUVIToolBarImages& images, UINT nRichId, UINT nPlainId);
    BOOL GetSearchButtonColors(COLORREF& clrNormal, COLORREF& clrHot, COLORREF& clrReplaced);

    COLORREF BorderColor(BOOL bFocused) const;
    void DrawBorder(CDC* pDC);
    // The client printed at its place inside the frame, the flags those of WM_PRINTCLIENT.
    void PrintClientInFrame(CDC* pDC, LPARAM flags);
    BOOL HasBorder() const;
    BOOL DrawsOwnBorder() const;
    void UpdateTextEmpty();
    void RedrawFrame(UINT nFlags = RDW_FRAME | RDW_INVALIDATE);
    BOOL IsRevealing() const;
    void ReleaseButton();
    CWnd* OwnerOrParent() const;
    void UpdatePromptToolTip(const CRect& rect);
    void RepaintParentFrameOrSelf();
    void DrawButtonImage(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot);
    void DrawButtonLabel(CDC* pDC, CRect rect, BOOL bPressed, COLORREF clrText);
    void DrawSearchClearGlyph(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot);
    void BrowseForFile();
    void BrowseForFolder();
    void ClearSearchText();
    BOOL ChooseFile(const CString& strFolder, const CString& strFileName, CString& strPath);
    void ApplyBrowseResult(const CString& strResult);
    void OpenPopupDialog(const CRect& rectWindow);
    void ToggleCalculator(const CRect& rectWindow);
    void ClosePopups();
    void UpdateAutoCompleteList();
    void CompleteInline();

    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bOnGlass = FALSE;
    CZUVIEditColors m_colors;
    int m_nVertAlign = 0;
    CBrush m_brBackground;
    CBrush m_brBackgroundShaded;
    CRect m_rectBtn;
    CSize m_sizeBorder{-1, -1};
    BOOL m_bIsButtonPressed = FALSE;
    BOOL m_bIsButtonHighlighted = FALSE;
    BOOL m_bIsButtonCaptured = FALSE;
    int m_nBrowseMode = BrowseMode_None;
    CZUVIToolBarImages m_ImageBrowse;
    CZUVIToolBarImages m_ImageThemed;
    CZUVIToolBarImages m_ImageThemedHot;
    BOOL m_bLibraryFolderDialog = FALSE;
    CString m_strFolderBrowseTitle;
    UINT m_nFolderBrowseFlags = BIF_RETURNONLYFSDIRS;
    BOOL m_bLibraryFileDialog = FALSE;
    CString m_strDefFileExt;
    CString m_strFileFilter;
    CString m_strInitialFolder;
    DWORD m_dwFileDialogFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    BOOL m_bDefaultImage = TRUE;
    CSize m_sizeImage{0, 0};
    CString m_strLabel;
    int m_nBrowseButtonWidth;
    BOOL m_bSearchMode = FALSE;
    BOOL m_bHasPrompt = FALSE;
    CString m_strPrompt;
    COLORREF m_clrPrompt = COLORREF(-1);
    CString m_strErrorMessage;
    COLORREF m_clrErrorText = COLORREF(-1);
    CZUVIToolBarImages m_ImageSearch;
    CZUVIToolBarImages m_ImageClear;
    CZUVIToolBarImages m_ImageClearNormal;
    CZUVIToolBarImages m_ImageClearHot;
    BOOL m_bTextIsEmpty = TRUE;
    CToolTipCtrl* m_pToolTip = nullptr;
    BOOL m_bPromptTruncated = FALSE;
    CString m_strButtonToolTip;
    CString m_strButtonToolTipDescription;
    BOOL m_bPrintingClient = FALSE;
    BOOL m_bReadOnlyDisablesButton = FALSE;
    BOOL m_bLayoutPending = FALSE;
    BOOL m_bThemedGlyphs = FALSE;
    BOOL m_bWholeControlClickable = FALSE;
    CRect m_rectClick;
    BOOL m_bNarrowRightEdge = FALSE;
    BOOL m_bPasswordEdit = FALSE;
    TCHAR m_chPassword = L'*';
    int m_nTopSpace = 0;
    int m_nBottomSpace = 0;
    BOOL m_bContextMenuOpen = FALSE;
    // The list deletes itself when its window goes: it is alive only while its handle still maps to it.
    CZUVIEditDropDownList* m_pDropDownPopup = nullptr;
    HWND m_hwndDropDownPopup = nullptr;
    BOOL m_bInAutoCompleteUpdate = FALSE;
    CZUVIEditCompletionSource* m_pCompletionSource = nullptr;
    // A printable key went down since the last change: only typing is completed, never deleting.
    BOOL m_bPrintableKeyTyped = FALSE;
    // The calculator popup while it is open; not owned.
    CZUVICalculatorPopup* m_pCalcPopup = nullptr;
    CStringList m_lstCalcAdditional;
    CList<UINT, UINT> m_lstCalcExtended;
    CString m_strCalcDisplayFormat;
    CRuntimeClass* m_pPopupDlgClass = nullptr;
    UINT m_nPopupDlgTemplateId = 0;
    // The dialog of the open popup and its popup window; not owned.
    CWnd* m_pPopupDlg = nullptr;
    CZUVIPopupMenu* m_pDlgPopup = nullptr;
    BOOL m_bPopupDlgResizable = FALSE;
    BOOL m_bPopupDlgRightAligned = FALSE;
    // A press on the button took the activation from an open popup, which closes by itself: the
    // release of that press is the click that closes it, and opens nothing.
    BOOL m_bPopupClosedByButtonPress = FALSE;
};

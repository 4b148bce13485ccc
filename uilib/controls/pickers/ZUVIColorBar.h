#pragma once
// The colour palette bar: colour cells in rows, with an optional automatic button above them and an
// optional other-colours button below; and the popup that hosts one below a cell of the control
// that opened it. The bar tells that control the chosen colour and its own closing through
// CZUVIColorBarOwner; a bar without an owner sends its command to its owner window instead.

#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcList.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"

// What a control that opens a colour popup on its own behalf offers the popup's bar.
class CZUVIColorBarOwner
{
public:
    virtual ~CZUVIColorBarOwner() = default;
    // The user chose a colour (-1: automatic); the bar closes its popup afterwards.
    virtual void UpdateColor(COLORREF color) = 0;
    // The bar's window is going away: the owner forgets the popup and takes the focus back.
    virtual void CloseColorPopup() = 0;
    // Lets the owner draw a cell's colour box itself; FALSE leaves it to the bar.
    virtual BOOL OnDrawPaletteIcon(CDC* pDC, CRect rect, COLORREF color, BOOL bAutomatic, BOOL bHighlighted,
                                   BOOL bInPopup);
    // The part of the owner (in its client coordinates) that the popup drops from, and the owner's
    // window; null when there is none. The popup opens above it when there is no room below.
    virtual CWnd* GetPopupButtonRect(CRect& /*rect*/) { return nullptr; }
};

class CZUVIColorBar;
class CZUVIColorMenuButton;

// One cell of a colour bar, or its automatic or other-colours button.
class CZUVIToolBarColorButton : public CZUVIToolbarButton
{
    DECLARE_DYNAMIC(CZUVIToolBarColorButton)

public:
    CZUVIToolBarColorButton(COLORREF color, BOOL bIsAutomatic, BOOL bIsOther, LPCTSTR lpszText, BOOL bHighlight,
                            BOOL bIsDocument = FALSE, BOOL bIsCurrent = FALSE);
    // The caption line of the document section.
    CZUVIToolBarColorButton(LPCTSTR lpszText, BOOL bIsDocument);

    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnChangeParent(CWnd* pWndParent) override;
    // The button's text; a cell's is its colour's name.
    BOOL OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI) override;
    CString GetTooltipText() const;
    // A cell is named after its colour; the buttons, labels and the current-colour cell by their text.
    BOOL FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data) override;

    COLORREF m_Color;
    BOOL m_bHighlight;
    BOOL m_bIsAutomatic;
    BOOL m_bIsOther;
    BOOL m_bIsLabel = FALSE;
    // The document section's caption and cells.
    BOOL m_bIsDocument = FALSE;
    // The cell after the other button that shows the selected colour when no cell holds it.
    BOOL m_bIsCurrent;
    CString m_strText;

protected:
    void DrawFace(CDC* pDC, const CRect& rect, BOOL bHot);
    void DrawColorBox(CDC* pDC, const CRect& rect, COLORREF color);
    BOOL IsColorBoxDrawnByHook(CDC* pDC, const CRect& rect, COLORREF color) const;
    void DrawLabel(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHot);
    BOOL IsDisabledInBar() const;

    CZUVIColorBar* m_pParentBar = nullptr;
};

// Asks a command target whether the bar's command is enabled without touching any window.
class CZUVIColorCCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }

    BOOL m_bEnabled = TRUE;
};

class CZUVIColorBar : public CZUVIPopupMenuBar
{
    DECLARE_SERIAL(CZUVIColorBar)

public:
    // The bar inside a popup: a palette, the selected colour (-1: automatic), the labels of the
    // automatic and other buttons (null: none), the columns (0 or less: about square), the colour
    // the automatic button shows and the command sent on a choice when the bar has no owner.
    CZUVIColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor,
                  LPCTSTR lpszOtherColor, int nColumns, COLORREF colorAutomatic, UINT nCommandID);
    // The same with a document section: its caption (null: none) and the colours the document uses.
    CZUVIColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor,
                  LPCTSTR lpszOtherColor, LPCTSTR lpszDocColors, const CList<COLORREF, COLORREF>& lstDocColors,
                  int nColumns, COLORREF colorAutomatic, UINT nCommandID);

    // A stand-alone bar configured like the template (a torn-off popup's bar), for the command.
    CZUVIColorBar(const CZUVIColorBar& src, UINT nCommandID);
    // A stand-alone bar; its colours come with its creation.
    CZUVIColorBar();

    // A bar without colours yet takes the palette's (the system's default palette's without one)
    // and the counts: its columns, and the rows docked horizontally and the columns docked
    // vertically (0 or less: the columns count applies).
    virtual BOOL CreateControl(CWnd* pParentWnd, DWORD dwStyle, UINT nID, CPalette* pPalette = nullptr,
                               int nColumns = 0, int nRowsDockHorz = 0, int nColDockVert = 0);

    // A bar that fills the rectangle of a dialog with square cells, centred, and reports its
    // choices to the dialog under the id. Columns below 1: as many as suit the rectangle.
    virtual BOOL CreateControlWithPalette(CWnd* pParentWnd, const CRect& rect, UINT nID, int nColumns = -1,
                                          CPalette* pPalette = nullptr);
    // Grows or shrinks the cells until the content fills the client area; bSquare makes them
    // square, bCenter centres the content.
    void FitCellsToClient(BOOL bSquare, BOOL bCenter);
    CSize GetCellSize() const { return m_nBoxSize; }
    // The palette the cells are drawn through on 8-bit displays; no palette elsewhere.
    const CPalette& GetBarPalette() const { return m_Palette; }

    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
    // bAltColorDlg: the library's colour dialog rather than the platform's.
    void EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_ColorSelected; }
    void SetOwnerGrid(CZUVIColorBarOwner* pOwner) { m_pOwner = pOwner; }
    CZUVIColorBarOwner* GetOwnerGrid() const { return m_pOwner; }
    // The font of the labels and the least cell size; set before the bar's window is made.
    void SetFont(CFont* pFont) { m_pFont = pFont; }
    CFont* GetFont() const { return m_pFont; }

    // Columns and rows of the palette cells; a docked bar follows its docked counts.
    CSize GetColorGridSize(BOOL bVertical) const;
    int GetExtraHeight(int nColumns) const;
    CSize CalcContentSize(BOOL bVertical = FALSE) override;
    void SetHorzMargin(int nMargin);
    void SetVertMargin(int nMargin);
    // A border round the client area, drawn by the theme: a control's border when the bar has the
    // themed look of its dialog, else a box border.
    void EnableBorder(BOOL bEnable = TRUE);
    BOOL HasBorder() const { return m_bBorder; }
    // Stores the configuration (counts, labels, flags, command, palette), not the selected colour.
    void Serialize(CArchive& ar) override;
    // Throws the archive's bad-index error for counts read from an archive that no palette has:
    // larger ones would overflow the grid's size in pixels.
    static void CheckArchivedCounts(int nColors, int nColumns, int nHorzDockRows, int nVertDockColumns);
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // The status text of the bar's command while a cell is hot; the idle text for -1.
    void ShowCommandMessage(UINT nID) override;
    // In an owner's popup, a system key, the context menu, Escape or a press outside close it.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The bar is its window text, or "ColorPicker" without one; each visible button answers its name.
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    // Cells show no text labels and no image column, and the palette is no toolbar that the user
    // shows or hides.
    BOOL AllowsTextLabels() const override { return FALSE; }
    BOOL HasImageColumn() const override { return FALSE; }
    BOOL AllowsShowOnList() const override { return FALSE; }
    // The bar's cells follow whether its command is enabled.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL IsCommandEnabled() const { return m_bIsEnabled; }

protected:
    void ApplyEnabledState();

public:
    int GetHotButton() const { return m_nHotButton; }

    // Lets a derived bar draw a cell's colour box itself; FALSE leaves it to the control that opened
    // the popup, then to the default drawing.
    virtual BOOL OnDrawPaletteIcon(CDC* pDC, CRect rect, COLORREF color, BOOL bAutomatic, BOOL bHighlighted,
                                   BOOL bInPopup);
    virtual BOOL OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes);
    // The palette's colours, or the 20 of the system's default palette without one.
    static void InitColors(CPalette* pPalette, CArray<COLORREF, COLORREF>& colors);
    // The platform's colour dialog owned by pOwner; TRUE with the colour on OK.
    static BOOL OpenStandardColorDialog(CWnd* pOwner, COLORREF colorDefault, COLORREF& colorRes);
    UINT GetCommandID() const { return m_nCommandID; }
    // The colour menu button whose popup holds the bar, if any.
    CZUVIColorMenuButton* ParentColorMenuButton() const;
    virtual void Rebuild();
    // While toolbars are customized the bar answers the mouse only when set so (the image editor,
    // which runs during customization, does).
    void SetActiveInCustomization(BOOL bActive) { m_bActiveInCustomization = bActive; }

protected:
    // The columns for a rectangle: those that leave the cells of the palette's colours too low for
    // it, plus one; 0 (about square) when none does.
    int ChooseColumns(const CRect& rect, CPalette* pPalette) const;
    // Steps one cell side by a pixel until the measured content side reaches the target.
    void FitCellSide(LONG& nSide, int nTarget, BOOL bWidth);
    // On 8-bit displays: the palette of the first 100 colours, selected into the DC and realised.
    void BuildBarPalette();
    HPALETTE SelectBarPalette(CDC& dc);
    void RepositionButtons();
    void SetHotButton(int nIndex);
    // A click or Enter on a button: FALSE when it chose nothing.
    BOOL OnMenuItemChosen(CZUVIToolbarButton* pButton);
    BOOL ChooseOtherColor(const CRect& rectButton, COLORREF& color);
    void DeliverColor(COLORREF color);
    void FocusTopLevelFrame();
    CWnd* CommandTarget(CZUVIColorMenuButton* pMenuButton) const;
    void ClosePopup();
    BOOL ClosesPopupOn(const MSG& msg) const;
    int FindNextButton(int nFrom, int nKey) const;
    void SetTextRowHeightFromCells();
    BOOL HasDocSection() const;
    // Docked bars show the document section only when asked to; popups and floating bars always.
    BOOL IsDocSectionShown() const;
    BOOL IgnoresMouse() const;
    void PaintBar(CDC* pDC) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    DECLARE_MESSAGE_MAP()

    int m_nNumColumns = 0;
    int m_nHorzDockRows = 0;
    int m_nVertDockColumns = 0;
    // A toolbar of its own (docked or floating) rather than the bar of a popup.
    BOOL m_bDockedBar = FALSE;
    CArray<COLORREF, COLORREF> m_colors;
    CPalette m_Palette;
    CSize m_nBoxSize;
    int m_nRowHeight = 0;
    COLORREF m_ColorSelected = COLORREF(-1);
    COLORREF m_ColorAutomatic = COLORREF(-1);
    CString m_strAutoColor;
    CString m_strOtherColor;
    UINT m_nCommandID = 0;
    BOOL m_bStdColorDlg = FALSE;
    BOOL m_bIsEnabled = TRUE;
    CZUVIColorBarOwner* m_pOwner = nullptr;
    CFont* m_pFont = nullptr;
    // Centre the content inside a window larger than it.
    int m_nHorzOffset = 0;
    int m_nVertOffset = 0;
    int m_nVertMargin = 4;
    int m_nHorzMargin = 4;
    BOOL m_bBorder = FALSE;
    int m_nHotButton = -1;
    // Set while the other-colours dialog is up: the popup stays although it loses activation.
    BOOL m_bModalDialog = FALSE;
    CString m_strDocColors;
    CList<COLORREF, COLORREF> m_lstDocColors{10};
    // Bars in popups always show the document section.
    BOOL m_bShowDocColorsWhenDocked = TRUE;
    BOOL m_bActiveInCustomization = FALSE;

    friend class CColorPopup;
    friend class CZUVIColorMenuButton;
};

// The popup window of a colour bar. It deletes itself when its window is gone; it closes on a
// choice, on Escape, on a click outside it and when another window becomes active.
class CColorPopup : public CZUVIPopupMenu
{
    DECLARE_DYNAMIC(CColorPopup)

public:
    CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor, LPCTSTR lpszOtherColor,
                int nColumns, COLORREF colorAutomatic, UINT nCommandID);
    CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor, LPCTSTR lpszOtherColor,
                LPCTSTR lpszDocColors, const CList<COLORREF, COLORREF>& lstDocColors, int nColumns,
                COLORREF colorAutomatic, UINT nCommandID);

    // Opens the popup as a menu with its top-left corner at the screen point (above the owner's
    // cell when there is no room below), owned by the parent window, and gives the bar the focus.
    BOOL Create(CWnd* pWndParent, int x, int y);
    CZUVIColorBar* GetMenuBar() override { return &m_wndColorBar; }
    CZUVIColorBarOwner* GetBarOwnerItem() const override { return m_wndColorBar.GetOwnerGrid(); }
    // Opened by a colour menu button: a colour bar of the frame, made by that button like this
    // one; null otherwise or when its window cannot be made.
    CZUVIToolBar* CreateTearOffBar(CFrameWnd* pFrame, UINT uiBarId, LPCTSTR lpszName) override;
    CWnd* GetParentButtonRect(CRect& rect) const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CZUVIColorBar m_wndColorBar;
};

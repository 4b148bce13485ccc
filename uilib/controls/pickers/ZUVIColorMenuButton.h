#pragma once
// A toolbar or menu button whose popup is a colour bar. The colour it shows is shared by every
// colour button and colour bar of its command, and remembered per command for the whole process.

#include "platform/mfc/MfcArray.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

#include <map>

class CZUVIColorBar;

class CZUVIColorMenuButton : public CZUVIToolbarMenuButton
{
    DECLARE_SERIAL(CZUVIColorMenuButton)

public:
    CZUVIColorMenuButton() = default;
    CZUVIColorMenuButton(UINT uiCmdID, LPCTSTR lpszText);

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CZUVIToolbarButton& src) override;
    CZUVIPopupMenu* CreatePopupMenuObject() override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnChangeParent(CWnd* pWndParent) override;
    int DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    BOOL CanOpenWithoutMenu() const override { return TRUE; }
    // Keeps the popup while its other-colours dialog is up: the dialog's opening cancels the modes
    // of the bar that holds the button.
    void OnCancelMode() override;
    BOOL HasCommandIcon() const override { return FALSE; }

    // Stores the colour for the button's command; with bNotify every other colour button and
    // colour bar of the command takes it too.
    virtual void SetColor(COLORREF clr, BOOL bNotify = TRUE);
    // The platform's colour dialog or the library's; TRUE with the colour on OK.
    virtual BOOL OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes);
    // Lets a derived button draw a colour box itself; FALSE leaves it to the default drawing.
    virtual BOOL OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, COLORREF color, BOOL bIsAutomatic, BOOL bIsHighlighted,
                                   BOOL bInPopup);
    // The stand-alone bar that a torn-off popup becomes.
    virtual CZUVIColorBar* CreateColorBar(const CZUVIColorBar& templateBar);

    COLORREF GetColor() const { return m_Color; }
    void SetColors(const CArray<COLORREF, COLORREF>& colors) { m_Colors.Copy(colors); }
    void SetColumnsNumber(int nColumns) { m_nColumns = nColumns; }
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
    void EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
    void EnableDocumentColors(LPCTSTR lpszLabel, BOOL bEnable = TRUE);

    // The last colour set or chosen for a command; -1 (automatic) when none was.
    static COLORREF GetColorByCmdID(UINT uiCmdID);
    static void SetColorByCmdID(UINT uiCmdID, COLORREF color);
    // Every colour menu button of the command (but pExcept) takes the colour without notifying.
    static void SetColorOfCommandButtons(UINT uiCmdID, COLORREF color, const CZUVIColorMenuButton* pExcept);

protected:
    void TakeColorOfCommandButtons();
    // The strip under the button's image that shows its colour.
    CRect ColorBarRect(const CRect& rect, CSize sizeImage) const;
    void DrawColorBar(CDC* pDC, CRect rectBar, BOOL bHighlight, BOOL bCustomizeMode);

    COLORREF m_Color = COLORREF(-1);
    COLORREF m_colorAutomatic = 0;
    CArray<COLORREF, COLORREF> m_Colors;
    int m_nColumns = -1;
    int m_nVertDockColumns = -1;
    int m_nHorzDockRows = -1;
    BOOL m_bIsAutomaticButton = FALSE;
    BOOL m_bIsOtherButton = FALSE;
    BOOL m_bIsDocumentColors = FALSE;
    CString m_strAutomaticButtonLabel;
    CString m_strOtherButtonLabel;
    CString m_strDocumentColorsLabel;
    BOOL m_bStdColorDlg = FALSE;

    static std::map<UINT, COLORREF> s_ColorsByID;
};

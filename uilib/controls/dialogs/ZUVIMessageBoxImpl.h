#pragma once
// What the library's message boxes share, whichever dialog hosts them: the parameter record (the
// platform's MSGBOXPARAMS and the library's additions), the layout that turns it into header,
// message, icon, check box and a row of buttons captioned from the system's own strings, the
// painting of icon, separator and button band, and the answers to commands, help, the default
// button and Ctrl+C.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"
#include "uilib/controls/basic/ZUVIStatic.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <functional>
#include <memory>
#include <vector>

class CToolTipCtrl;
class CZUVIDialog;

// Texts and captions are strings, or string resource ids (up to 0xFFFF) of the record's module.
struct CZUVIMessageBoxParams : public MSGBOXPARAMSW
{
    CZUVIMessageBoxParams() : MSGBOXPARAMSW{} { cbSize = sizeof(MSGBOXPARAMSW); }

    enum Centring
    {
        CentreNone = 0,
        CentreOnParent = 1,
        CentreOnOwner = 2,
    };

    BOOL noDialogTheme = FALSE;
    BOOL noNonClientTheme = FALSE;
    BOOL buttonBand = TRUE;
    BOOL hasCheckBox = FALSE;
    BOOL checkState = FALSE;
    BOOL separatedCheckBox = FALSE;
    LPCWSTR checkBoxText = nullptr;
    int* checkResult = nullptr;  // the closing command id when the box was checked, else 0
    HFONT textFont = nullptr;    // null: the system's message font
    HFONT buttonFont = nullptr;  // null: the system's message font
    LPCWSTR headerText = nullptr;
    BOOL customButtonsOnly = FALSE;
    int centring = CentreOnParent;
    BOOL headerWordWrap = TRUE;
    BOOL messageWordWrap = TRUE;
    LPCWSTR customButtonCaptions[4] = {};  // null: the built-in caption of the id
    UINT customButtonIds[4] = {};          // 0: no button
    BOOL noIdleMessages = FALSE;
    CRuntimeClass* dialogClass = nullptr;  // a CZUVIMessageBox class; null: CZUVIMessageBox
    CZUVILightBoxOptions appearance;       // how a message light box shows
};

// A button of the box: the button that has the focus is the default one.
class CZUVIButtonMB : public CZUVIButton
{
    DECLARE_DYNCREATE(CZUVIButtonMB)
public:
    CZUVIButtonMB() : CZUVIButton(TRUE) {}

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};

class CZUVIMessageBoxImpl
{
public:
    CZUVIMessageBoxImpl(CZUVIDialog& dialog, const CZUVIMessageBoxParams* pParams);
    virtual ~CZUVIMessageBoxImpl();
    CZUVIMessageBoxImpl(const CZUVIMessageBoxImpl&) = delete;
    CZUVIMessageBoxImpl& operator=(const CZUVIMessageBoxImpl&) = delete;

    // Takes a new record and initialises from it; only before the window exists.
    void SetParams(const CZUVIMessageBoxParams& params);
    void Initialize();
    void RecalcLayout();
    void AddButton(UINT nID, HINSTANCE hModule, LPCWSTR lpszCaption);

    virtual CSize MeasureMessageText(CDC* pDC, int nFirstWidth, int nMaxWidth, int* pLineHeight);
    virtual CZUVIStatic* CreateMessageStatic(CRect rect);
    virtual CSize GetIconSize(BOOL bHasIcon);
    virtual void DrawIcon(CDC* pDC, CRect rect);
    virtual void OnBeforeClose() {}

    // --- message entry points of the hosting dialog ---
    // Lays the box out around the dialog's own initialisation, which `initDialog` runs.
    BOOL InitMessageBox(const std::function<BOOL()>& initDialog);
    void OnBoxCommand(UINT nID);
    // Help from F1 (with its record) or from the Help button (null).
    void OnBoxHelp(const HELPINFO* pHelpInfo);
    LRESULT GetDefaultButtonId() const;
    void SetDefaultButtonId(UINT nID);
    // Themed boxes: after the dialog's own background; else the whole background.
    void EraseBoxBackground(CDC* pDC);
    void PaintBox(CDC* pDC);
    // Copies the box as text on Ctrl+C or Ctrl+Insert; never takes the key.
    void CopyToClipboard(const MSG* pMsg);

    const CZUVIMessageBoxParams& GetParams() const { return m_params; }
    const CString& GetCaption() const { return m_strCaption; }
    const CString& GetMessageText() const { return m_strMessage; }
    HWND GetOwnerWindow() const { return m_hOwner; }
    BOOL IsCancelAllowed() const { return m_bCancelAllowed; }
    const std::vector<std::unique_ptr<CZUVIButtonMB>>& GetButtons() const { return m_buttons; }
    CZUVIButton& GetCheckBox() { return m_wndCheckBox; }
    CZUVIStatic& GetHeaderStatic() { return m_wndHeader; }
    CZUVIStatic* GetMessageStatic() const { return m_pMessageStatic.get(); }
    const CRect& GetIconRect() const { return m_rectIcon; }
    // The MB_ICON bits of the icon the box shows, its default one included.
    UINT GetIconStyle() const { return IconStyle() & MB_ICONMASK; }
    const CRect& GetButtonBandRect() const { return m_rectBand; }
    int GetSeparatorY() const { return m_nSeparatorY; }
    // Shows the whole captions of buttons too narrow for them; null while there are none.
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }

    static constexpr UINT kChildId = 0xFFFF;

protected:
    // The metrics, in dialog units until the layout turns them into pixels.
    struct Metrics
    {
        CRect margins{7, 7, 7, 7};
        CRect buttonArea{7, 7, 4, 4};
        int iconGap = 7;
        int buttonMinWidth = 50;
        int buttonHeight = 14;
        int checkBoxHeight = 10;
        int checkBoxGap = 9;
        int buttonGap = 4;
    };

    // The texts' places before the check box and the buttons come below them.
    struct ContentLayout
    {
        CSize size;
        CRect header;
        CRect message;
        CRect checkBox;
        int textLeft = 0;  // right of the icon
        int lineHeight = 0;
    };

    HWND ResolveOwner() const;
    UINT IconStyle() const;
    void LoadIcon();
    CString LoadText(LPCWSTR lpszTextOrId) const;
    CString ButtonCaption(UINT nID, HINSTANCE hModule, LPCWSTR lpszCaption) const;
    void AddCaptionTip(CWnd* pButton, const CString& caption);
    void ApplyWindowStyles();
    void CreateFonts();
    void ConvertMetrics();
    void AddButtons();
    void AddStyleButtons(HINSTANCE hUser32);
    CRect WorkArea() const;
    ContentLayout MeasureContent();
    CSize MeasureBlock(CDC* pDC, const CString& text, UINT nFormat, int nWidth) const;
    CSize MeasureWrapped(CDC* pDC, const CString& text, UINT nFormat, int nMaxWidth, int nRatio) const;
    CSize MeasureHeader(CDC* pDC, int nMaxWidth);
    CRect PlaceCheckBox(int& nBottom, int nLeft, int nContentWidth, BOOL bBand);
    void PlaceButtons(int nRowY, int nContentWidth);
    void SizeWindow();
    void DisableCloseUnlessCancelAllowed();
    BOOL UsesButtonBand() const;
    DWORD TextStyle(BOOL bWordWrap) const;
    void CreateCheckBox(const CRect& rect);
    void CreateHeaderStatic(CRect rect, int nMessageWidth);
    void DrawSeparator(CDC* pDC);
    BOOL HasButton(UINT nID) const;
    CString ClipboardText();

    CZUVIDialog& m_dialog;
    CZUVIMessageBoxParams m_params;
    HWND m_hOwner = nullptr;
    CZUVIToolBarImages m_Icons;
    CRect m_rectIcon;
    CString m_strCaption;
    CString m_strHeader;
    CString m_strMessage;
    CString m_strCheckBox;
    CFont m_fontMessage;  // the system's message font
    CFont m_fontHeader;
    HFONT m_hTextFont = nullptr;
    HFONT m_hButtonFont = nullptr;
    int m_nDefaultButton = -1;
    std::vector<std::unique_ptr<CZUVIButtonMB>> m_buttons;
    CZUVIButton m_wndCheckBox;
    CZUVIStatic m_wndHeader;
    std::unique_ptr<CZUVIStatic> m_pMessageStatic;
    CRect m_rectBand;
    int m_nSeparatorY = -1;
    BOOL m_bCancelAllowed = FALSE;
    BOOL m_bRightAligned = FALSE;
    Metrics m_units;   // dialog units
    Metrics m_pixels;  // after the layout's conversion
    int m_nButtonRowWidth = 0;
    CSize m_sizeCaption;  // the caption in the message font
    CSize m_sizeClient;
    CToolTipCtrl* m_pToolTip = nullptr;
};

// The dialog base units of a font (or of the dialog's own font; the system's without either).
CSize GetDialogFontBaseUnits(CWnd* pDialog, HFONT hFont);
// Moves the buttons together so that the row's extent takes the alignment (0 left, 2 right,
// 6 centre) in the row rectangle; to the row's top when it has no height.
void AlignButtonRow(CWnd* const* ppButtons, int nCount, const CRect& rectRow, int nAlignment);
// One string of a module's string table in a language (or language-neutral); its length, 0 when
// the string is missing.
int LoadStringFromModule(HINSTANCE hModule, UINT nID, LPWSTR lpszBuffer, int nMaxChars, WORD wLanguage);

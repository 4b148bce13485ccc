#pragma once
// The library's colour dialog: a honeycomb page and a hue-saturation page with numeric edits, a
// preview of the new colour over the one the dialog started with, an eyedropper that picks any
// pixel of the screen, and Ctrl+C / Ctrl+Insert copying the colour as "RGB(r, g, b)".

#include "platform/mfc/Mfc.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/pickers/ZUVIColorPickerCtrl.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/ribbon/backstage/ZUVIPropertySheetCtrl.h"

#include <memory>

class CZUVIColorDialog;

// The honeycomb and the grey row.
class CZUVIColorPage1 : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIColorPage1)

public:
    CZUVIColorPage1();

    void SetDialog(CZUVIColorDialog* pDialog) { m_pDialog = pDialog; }
    CZUVIColorPickerCtrl& GetHoneycomb() { return m_hexpicker; }
    CZUVIColorPickerCtrl& GetGreyRow() { return m_hexpicker_greyscale; }
    void SetRGB(COLORREF color);

protected:
    BOOL OnInitDialog() override;
    void FitPickerToPage(CZUVIColorPickerCtrl& picker);

    afx_msg void OnHexColor();
    afx_msg void OnGreyscale();
    afx_msg void OnDoubleClicked();
    DECLARE_MESSAGE_MAP()

    CZUVIColorDialog* m_pDialog = nullptr;
    CZUVIColorPickerCtrl m_hexpicker;
    CZUVIColorPickerCtrl m_hexpicker_greyscale;
};

// The hue-saturation field, the lightness bar and the six edits (each 0..255).
class CZUVIColorPage2 : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIColorPage2)

public:
    CZUVIColorPage2();

    void SetDialog(CZUVIColorDialog* pDialog) { m_pDialog = pDialog; }
    void SetRGB(COLORREF color);
    CZUVIColorPickerCtrl& GetField() { return m_wndColorPicker; }
    CZUVIColorPickerCtrl& GetLuminanceBar() { return m_wndLum; }

    // A value 0..1 as shown in an edit, and back.
    static int ToEditValue(double value);
    static double FromEditValue(int nValue);

protected:
    BOOL OnInitDialog() override;
    void TakeFieldColor();
    void SetValuesFromRGB(COLORREF color);
    void UpdateEdits();
    // TRUE with the three values when all three edits hold numbers; each is clamped to 255.
    BOOL ReadEdits(UINT nFirst, UINT nSecond, UINT nThird, int& first, int& second, int& third);
    BOOL CanReadEdits() const { return m_bIsReady && !m_bInUpdate; }

    afx_msg void OnColorPicker();
    afx_msg void OnLuminance();
    afx_msg void OnHLSChanged();
    afx_msg void OnRGBChanged();
    afx_msg void OnDoubleClicked();
    DECLARE_MESSAGE_MAP()

    CZUVIColorDialog* m_pDialog = nullptr;
    CZUVIColorPickerCtrl m_wndLum;
    CZUVIColorPickerCtrl m_wndColorPicker;
    int m_r = 0;
    int m_b = 0;
    int m_g = 0;
    int m_l = 0;
    int m_h = 0;
    int m_s = 0;
    BOOL m_bIsReady = FALSE;
    BOOL m_bInUpdate = FALSE;
};

// Covers the desktop while the eyedropper is active and hands the mouse to the dialog. It shows
// the screen as it was when picking began: a window that paints nothing shows whatever the window
// system leaves in it, which is not always the screen beneath.
class CZUVIScreenWnd : public CWnd
{
    DECLARE_DYNAMIC(CZUVIScreenWnd)

public:
    BOOL Create(CZUVIColorDialog* pColorDlg);

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CZUVIColorDialog* m_pColorDlg = nullptr;
    CBitmap m_bmpScreen;
};

class CZUVIColorDialog : public CZUVIDialog
{
    DECLARE_DYNAMIC(CZUVIColorDialog)

public:
    // dwFlags is kept for callers of the platform dialog's signature; nothing uses it.
    explicit CZUVIColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr,
                              HPALETTE hPal = nullptr);
    ~CZUVIColorDialog() override;

    COLORREF GetColor() const { return m_NewColor; }
    void SetNewColor(COLORREF rgb);
    void SetPageOne(BYTE R, BYTE G, BYTE B);
    void SetPageTwo(BYTE R, BYTE G, BYTE B);
    CPalette* GetPalette() const { return m_pPalette; }
    BOOL IsPickerMode() const { return m_bPickerMode; }
    CZUVIColorPickerCtrl& GetPreview() { return m_wndColors; }
    CZUVIColorPage1* GetPageOne() const { return m_pColourSheetOne.get(); }
    CZUVIColorPage2* GetPageTwo() const { return m_pColourSheetTwo.get(); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The screen window hands its mouse over in the dialog's coordinates.
    void OnPickerMouseMove(CPoint point);
    void OnPickerLButtonDown(CPoint point);

protected:
    // Binds the controls before the base's theming takes over the dialog's other children.
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    virtual void OnColorChanged(COLORREF /*clrOld*/, COLORREF /*clrNew*/) {}

    BOOL RunStandardDialogInstead();
    void RebuildPalette();
    void CreatePages();
    void CopyColorToClipboard() const;
    void RunPickerLoop();
    void EndPicking(BOOL bKeepColor);

    afx_msg void OnSelect();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSysColorChange();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CZUVIButton m_btnColorSelect;
    CStatic m_wndStaticPlaceHolder;
    CZUVIColorPickerCtrl m_wndColors;
    std::unique_ptr<CZUVIColorPage1> m_pColourSheetOne;
    std::unique_ptr<CZUVIColorPage2> m_pColourSheetTwo;
    // Goes before the pages it holds.
    std::unique_ptr<CZUVIPropertySheetCtrl> m_pPropSheet;
    COLORREF m_CurrentColor;
    COLORREF m_NewColor;
    // The caller's palette is borrowed through a wrapper of our own (FromHandle's would be freed at
    // idle) and detached again; a palette the dialog makes is its own.
    CPalette m_palCaller;
    std::unique_ptr<CPalette> m_pOwnPalette;
    CPalette* m_pPalette = nullptr;
    BOOL m_bIsMyPalette;
    BOOL m_bPickerMode = FALSE;
    // The colour before the eyedropper started; Escape brings it back.
    COLORREF m_ColorBeforePicking = 0;
    HCURSOR m_hcurPicker = nullptr;
    std::unique_ptr<CZUVIScreenWnd> m_pScreenWnd;
};

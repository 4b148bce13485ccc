#pragma once
// A toolbar button that stands for a whole palette toolbar: it shows the image of its current
// default command with a small drop arrow. A short click runs the default command; holding the
// button down for the show delay drops the palette down, and the button chosen there becomes the
// new default command.

#include "uilib/bars/buttons/ZUVIToolbarButton.h"

class CZUVIDropDownFrame;
class CZUVIDropDownToolBar;

class CZUVIDropDownToolbarButton : public CZUVIToolbarButton
{
    DECLARE_SERIAL(CZUVIDropDownToolbarButton)

public:
    static constexpr UINT_PTR ShowTimerId = 1;

    CZUVIDropDownToolbarButton();
    CZUVIDropDownToolbarButton(LPCTSTR lpszName, CZUVIDropDownToolBar* pToolBar);
    ~CZUVIDropDownToolbarButton() override;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CZUVIToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    BOOL OnClickUp() override;
    void OnChangeParent(CWnd* pWndParent) override;
    BOOL CopyToMenuButton(CZUVIToolbarMenuButton& menuButton) const override;
    BOOL DropDownNow(CWnd* pWnd) override;
    BOOL OnCustomizeMenu(CMenu* pMenu) override;
    int DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    BOOL OnBeforeDrop(CWnd* pTarget) override;

    virtual void SetDefaultCommand(UINT uiCmd);
    BOOL ShowDropDown(CWnd* pWnd);
    // The open frame tells the button that it is gone.
    void OnDropDownFrameClosed();

    BOOL IsDropDown() const { return m_pPopupMenu != nullptr; }
    CZUVIDropDownToolBar* GetSourceToolBar() const { return m_pToolBar; }
    CZUVIDropDownFrame* GetDropDownFrame() const { return m_pPopupMenu; }
    const CString& GetName() const { return m_strName; }
    int GetDefaultImage() const { return m_iSelectedImage; }
    BOOL IsTimerRunning() const { return m_uiTimer != 0; }

    // How long the button must be held down before the palette drops down, in milliseconds.
    static UINT s_uiShowBarDelay;

protected:
    static void CALLBACK OnShowTimer(HWND hWnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime);
    void KillShowTimer();
    void CloseDropDown(BOOL bNotify);
    void RepaintButton();
    int ArrowWidth() const;

    CZUVIDropDownToolBar* m_pToolBar = nullptr;
    CString m_strName;
    CZUVIDropDownFrame* m_pPopupMenu = nullptr;
    UINT_PTR m_uiTimer = 0;
    int m_iSelectedImage = 0;
    CString m_strDefaultText;
    BOOL m_bDefaultUserImage = FALSE;

    static CZUVIDropDownToolbarButton* s_pButtonWithTimer;
};

#pragma once
// The mini toolbar: a small ribbon popup of elements shown near the mouse pointer. It fades as the
// pointer moves away from it and closes itself when the pointer is far enough; only one exists at
// a time.

#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

#include <vector>

class CZUVIRibbonFloaty : public CZUVIRibbonPanelMenu
{
    DECLARE_DYNAMIC(CZUVIRibbonFloaty)
public:
    static constexpr UINT_PTR FadeTimer = 1;
    static constexpr UINT FadePeriodMs = 100;

    // Closes the floaty shown until now.
    CZUVIRibbonFloaty();
    ~CZUVIRibbonFloaty() override;

    // The floaty shown now, or null.
    static CZUVIRibbonFloaty* GetCurrent() { return s_pCurrent; }

    // Fills the floaty with copies of the elements and shows it with its top-left corner at the
    // screen point; FALSE when the window could not be made.
    BOOL Show(CZUVIRibbonBar* pRibbonBar, const std::vector<CZUVIBaseRibbonElement*>& elements, CPoint ptScreen);

    // Shows the floaty above the screen point and a context menu at the point, and tracks the menu:
    // the chosen command, 0 when none (the caller runs it). The floaty stays opaque while the menu is
    // up and starts fading once it closed without a choice; a choice closes the floaty too.
    UINT ShowWithContextMenu(CZUVIRibbonBar* pRibbonBar, const std::vector<CZUVIBaseRibbonElement*>& elements,
                             CPoint ptScreen, HMENU hMenu);
    BOOL IsContextMenuMode() const { return m_bContextMenuMode; }
    // The context menu went: fading starts from the pointer's place now.
    void LeaveContextMenuMode();

    // The opacity for a pointer the given number of pixels outside the floaty, or -1 when it is too
    // far and the floaty closes. The pointer that was once inside may go farther.
    static int OpacityAtDistance(int nDistance, BOOL bEntered);

    BYTE GetOpacity() const { return m_nOpacity; }
    BOOL HasPointerEntered() const { return m_bPointerEntered; }
    BOOL IsKeptOpaque() const { return m_bKeepOpaque; }
    // Asked by the frame's popup handling: FALSE keeps the floaty open on a click outside it.
    BOOL IsClosedByOutsideClick() const { return m_bCloseOnOutsideClick; }
    void SetClosedByOutsideClick(BOOL bSet) { m_bCloseOnOutsideClick = bSet; }

    BOOL IsFloaty() const override { return TRUE; }
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;

protected:
    // TRUE when the opacity changed; may post WM_CLOSE when the floaty is to go.
    BOOL UpdateOpacity();
    void ApplyOpacity();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    BOOL m_bContextMenuMode = FALSE;
    BYTE m_nOpacity = 0;
    BOOL m_bPointerEntered = FALSE;
    BOOL m_bKeepOpaque = FALSE;
    BOOL m_bCloseOnOutsideClick = TRUE;

    static CZUVIRibbonFloaty* s_pCurrent;
};

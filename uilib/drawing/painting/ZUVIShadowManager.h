#pragma once
// A window's drop shadow made of four layered side windows (left, top, right, bottom) that follow
// the owner and pass mouse presses on to it, so that dragging a shadow resizes the owner.

#include "platform/mfc/Mfc.h"
#include "uilib/drawing/painting/ZUVIShadowRenderer.h"

#include <array>

class CZUVIShadowManager;

class CZUVIShadowSideWnd : public CWnd
{
public:
    enum Side
    {
        Left,
        Top,
        Right,
        Bottom
    };

    CZUVIShadowSideWnd(CZUVIShadowManager& manager, int nSide) : m_manager(manager), m_nSide(nSide) {}
    ~CZUVIShadowSideWnd() override;

    // Needs layered windows and more than 256 colours.
    BOOL Create();
    // Draws the picture again (after the shadow changed) and shows it when the window is visible.
    void UpdateShadow();
    // Puts the picture on the screen; unless forced only after a change of size.
    void UpdateTransparency(BOOL bForce);
    // The owner's resizing area under a screen point, 0 outside the window.
    UINT HitTest(CPoint point) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RenderPicture();
    void ActivateOwnerDialog();

    CZUVIShadowManager& m_manager;
    int m_nSide;
    CSize m_size{0, 0};
    HBITMAP m_picture = nullptr;
    CSize m_pictureSize{0, 0};
};

class CZUVIShadowManager
{
public:
    CZUVIShadowManager(CWnd* pOwner, BOOL bResizable = TRUE);
    virtual ~CZUVIShadowManager();
    CZUVIShadowManager(const CZUVIShadowManager&) = delete;
    CZUVIShadowManager& operator=(const CZUVIShadowManager&) = delete;

    // A size of (0, 0) takes the border size from the owner's frame.
    BOOL Create(const CSize& size = CSize(0, 0), int nLightestPercent = 0, int nDarkestPercent = 100,
                double factor1 = 0, double factor2 = 0);
    // A colour of -1 is the theme's frame shadow colour.
    void UpdateShadows(COLORREF color = COLORREF(-1));
    void RepositionShadows();
    void Show(BOOL bShow);
    // Active: the sides follow the owner; inactive: each visible side goes right behind the owner.
    void UpdateActiveState(BOOL bActive);
    CSize GetBorderSize() const;

    CWnd* GetOwner() const { return m_pOwner; }
    BOOL IsResizable() const { return m_bResizable; }
    BYTE GetAlpha() const { return m_alpha; }
    int GetLightestPercent() const { return m_nLightestPercent; }
    int GetDarkestPercent() const { return m_nDarkestPercent; }
    CZUVIShadowRenderer& GetRenderer() { return m_renderer; }
    CZUVIShadowSideWnd* GetSideWnd(int nSide) const { return m_sides[nSide]; }

private:
    void HideAll();
    CRect SideRect(int nSide, const CRect& owner, CSize border) const;

    CWnd* m_pOwner;
    int m_bResizable;
    CZUVIShadowRenderer m_renderer;
    int m_bShown = 0;
    CSize m_size{0, 0};
    int m_nLightestPercent = 0;
    int m_nDarkestPercent = 100;
    double m_factor1 = 2.0;
    double m_factor2 = 0.25;
    BYTE m_alpha = 255;
    std::array<CZUVIShadowSideWnd*, 4> m_sides{};
};

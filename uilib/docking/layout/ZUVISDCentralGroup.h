#pragma once
// The smart-docking central group: up to five markers on a diamond plate, shown over the docked
// pane under the cursor (dock beside the pane on one of its sides, or as a tab in its centre). The
// markers draw into the group's one window.

#include "uilib/docking/layout/ZUVISmartDockingMarker.h"

class CZUVISDCentralGroup;

class CZUVISDCentralGroupMarker : public CZUVISmartDockingMarker
{
    DECLARE_DYNCREATE(CZUVISDCentralGroupMarker)

public:
    CZUVISDCentralGroupMarker() = default;

    // A central marker has no window of its own.
    void Create(int, CWnd*) override {}
    void Destroy() override {}
    void Show(BOOL) override {}
    void PlaceAt(CRect) override {}
    void Highlight(BOOL bOn) override;
    BOOL HitTest(CPoint ptScreen) override;

    virtual void CreateInGroup(int nID, CZUVISDCentralGroup* pGroup);
    virtual void DestroyInGroup();
    virtual void Draw(CDC& dc, BOOL bAlpha);

    BOOL IsEnabled() const { return m_bEnabled; }
    BOOL UsesDefaultImages() const { return m_bDefaultImages; }
    // In the group window's client coordinates.
    const CRgn& GetRegion() const { return m_rgn; }

protected:
    friend class CZUVISDCentralGroup;

    CPoint OffsetInGroup(CSize sizeGroup) const;
    // The outline of colour-keyed styles, open by a notch on the side toward the group's centre.
    void DrawOutline(CDC& dc, CRect rect, int nStyle);

    CZUVISDCentralGroup* m_pGroup = nullptr;
    CPen m_penBorder;
    CPen m_penHighlight;
    COLORREF m_clrBorder = COLORREF(-1);
    CPoint m_ptOffset;
    BOOL m_bEnabled = TRUE;
};

class CZUVICentralGroupWnd : public CWnd
{
    DECLARE_DYNAMIC(CZUVICentralGroupWnd)

public:
    CZUVICentralGroupWnd() = default;

    // Draws the group into a 32-bit surface and puts it on the layered window.
    void UpdateLayered();

    CZUVISDCentralGroup* m_pCentralGroup = nullptr;
    CBrush m_brBase;
    CBrush m_brBorder;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};

class CZUVISDCentralGroup : public CObject
{
    DECLARE_DYNCREATE(CZUVISDCentralGroup)

public:
    static constexpr int CentreOff = 0;
    static constexpr int CentreOn = 1;
    static constexpr int CentreUnchanged = -1;

    CZUVISDCentralGroup() = default;
    ~CZUVISDCentralGroup() override;

    virtual BOOL Create(CWnd* pParent);
    virtual void Destroy();
    virtual void Show(BOOL bShow);
    // Centres the group on the rectangle (screen); FALSE when it already stood there.
    virtual BOOL MoveToCentre(CRect rect, int nCentreState);
    // Markers 4 to 8; null for any other id.
    virtual CZUVISDCentralGroupMarker* GetMarker(int nID);

    void EnableMarker(int nID, BOOL bEnable, BOOL bRefresh = TRUE);
    BOOL IsCentreMarkerEnabled() const { return m_bCentreEnabled; }
    BOOL IsCreated() const { return m_bCreated; }
    CWnd& GetWindow() { return m_wnd; }
    // Redraws the window at once (or updates the layered window).
    void Refresh();
    // The plate and the enabled markers; pBits are the surface's pixels in per-pixel-alpha drawing.
    void Draw(CDC& dc, BOOL bAlpha, void* pBits = nullptr);

protected:
    static constexpr int MarkerCount = 5;

    BOOL IsAlphaLayered() const;
    void DrawPlate(CDC& dc, BOOL bAlpha, void* pBits);
    void CreateBrushes();
    BOOL CreateGroupWindow(CWnd* pParent, const CRgn& rgnGroup);

    CZUVICentralGroupWnd m_wnd;
    CZUVISDCentralGroupMarker m_markers[MarkerCount];
    CZUVIToolBarImages m_imageBackground;
    CRgn m_rgnDiamond;
    BOOL m_bCreated = FALSE;
    BOOL m_bCentreEnabled = TRUE;
    BOOL m_bLayered = FALSE;
};

#pragma once
// The anchor layout of resizable dialogs, pages and sheets: each anchored child control moves and
// grows by fixed percentages of the host's size change. CZUVIStaticLayout is the concrete kind the
// dialog machinery creates by default.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"

class CZUVIControlsLayout : public CObject
{
    DECLARE_DYNAMIC(CZUVIControlsLayout)

public:
    enum AnchorType
    {
        None = 0,
        Horz = 1,
        Vert = 2,
        Both = 3
    };

    // Binds the layout to a host that has a window.
    virtual BOOL Create(CWnd* pHostWnd) = 0;
    virtual void AdjustLayout() = 0;
    // The area the anchors are measured in: the host's client area, never below the minimum size.
    virtual void GetLayoutArea(CRect& rect);
    virtual void GetMinSize(CSize& size) const { size = CSize(m_nMinWidth, m_nMinHeight); }
    virtual void SetMinSize(const CSize& size);

    BOOL AddAnchor(UINT nID, int nMoveType, int nSizeType, const CSize& movePercent = CSize(100, 100),
                   const CSize& sizePercent = CSize(100, 100));
    BOOL AddAnchor(HWND hWnd, int nMoveType, int nSizeType, const CSize& movePercent = CSize(100, 100),
                   const CSize& sizePercent = CSize(100, 100));

    CWnd* GetHostWnd() const { return m_pHostWnd; }

protected:
    virtual BOOL AddAnchorItem(HWND hWnd, int nMoveType, int nSizeType, const CSize& movePercent,
                               const CSize& sizePercent) = 0;

    CWnd* m_pHostWnd = nullptr;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
};

class CZUVIStaticLayout : public CZUVIControlsLayout
{
    DECLARE_DYNCREATE(CZUVIStaticLayout)

public:
    struct XWndItem
    {
        HWND m_hWnd = nullptr;
        // The geometry the control would have in a host of size zero.
        double m_x = 0.0;
        double m_y = 0.0;
        double m_cx = 0.0;
        double m_cy = 0.0;
        int m_nMoveType = None;
        int m_nSizeType = None;
        int m_nMovePercentX = 100;
        int m_nMovePercentY = 100;
        int m_nSizePercentX = 100;
        int m_nSizePercentY = 100;
    };

    BOOL Create(CWnd* pHostWnd) override;
    void AdjustLayout() override;

    INT_PTR GetItemCount() const { return m_listWnd.GetCount(); }

protected:
    BOOL AddAnchorItem(HWND hWnd, int nMoveType, int nSizeType, const CSize& movePercent,
                       const CSize& sizePercent) override;
    // Drop-down combo boxes keep their height: their list is not part of the window.
    virtual void AdjustComboAnchor(XWndItem& item);
    virtual BOOL RecordItemBase(XWndItem& item);
    virtual void GetControlRect(CRect& rect, const XWndItem& item);
    // The control's rectangle for the current host area; answers the SWP_NOSIZE / SWP_NOMOVE bits
    // that apply.
    virtual UINT ComputeItemRect(const XWndItem& item, CRect& rect);

    BOOL IsAnchored(HWND hWnd) const;

    CList<XWndItem, const XWndItem&> m_listWnd;
};

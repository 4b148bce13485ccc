#pragma once
// The button that stands for a panel which has no room on the ribbon: it shows the panel's name and
// image and drops the whole panel as a popup. While the panel is laid out it stays empty and stands
// for the panel as a group towards accessibility clients.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonPanel;
class CZUVIToolBarImages;

class CZUVIRibbonDefaultPanelButton : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonDefaultPanelButton)
public:
    explicit CZUVIRibbonDefaultPanelButton(CZUVIRibbonPanel* pPanel = nullptr);

    // The panel's own image: an icon (destroyed with the button when asked) or an image of a list.
    void SetPanelImage(HICON hIcon, BOOL bAutoDestroyIcon, CZUVIToolBarImages* pImages, int nImageIndex);
    CZUVIToolBarImages* GetPanelImages() const { return m_pImages; }

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CString GetToolTipText() const override;
    CSize GetImageSize(RibbonImageType type) const override;
    BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override;
    CZUVIRibbonPanel* GetParentPanel() const override { return m_pPanel; }
    void OnShowPopupMenu() override;
    BOOL CanBeAddedToQAT() const override { return TRUE; }
    BOOL IsCustomizable() const override { return FALSE; }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    int AddToListBox(CListBox* pList, BOOL bDeep) override;
    // Not a node of the customization tree.
    CZUVIGridRow* AddToTree(CZUVIGridCtrl*, CZUVIGridRow*) override { return nullptr; }
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    void OnLButtonDown(CPoint point) override;
    BOOL IsDefaultPanelButton() const override { return TRUE; }
    void OnClick(CPoint point) override;
    HICON GetLightImageIcon() const override;

private:
    void DrawPanelIcon(CDC* pDC, HICON hIcon, const CRect& rect) const;

    CZUVIRibbonPanel* m_pPanel = nullptr;
    CZUVIToolBarImages* m_pImages = nullptr;
};

#pragma once
// A dialog control that looks like a drop-down button showing the chosen item's image and text;
// clicking it drops a gallery listing one item per row (image, title, optional description), with
// optional command buttons above or below the list. The parent window receives WM_COMMAND with the
// control's id when an item is chosen and reads the selection from the gallery.

#include "uilib/controls/buttons/ZUVIMenuButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"

class CZUVIRibbonComboGalleryCtrl : public CZUVIMenuButton
{
    DECLARE_DYNAMIC(CZUVIRibbonComboGalleryCtrl)
public:
    CZUVIRibbonComboGalleryCtrl();

    // The text is "title\ndescription"; answers the new item's index.
    int AddItem(LPCTSTR lpszText, int nImageIndex = -1);
    void AddSubItem(UINT nID, LPCTSTR lpszText, BOOL bOnTop = FALSE);
    void Clear();
    void SetImages(UINT uiImagesPaletteResID, int cxPaletteImage);
    // Answers the previous selection.
    int SelectItem(int nItem);

    CZUVIRibbonPaletteButton& GetGallery() { return m_Gallery; }
    BOOL HasDescriptions() const { return m_bHasDescriptions; }

protected:
    void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
    void OnShowMenu() override;

    CZUVIRibbonPaletteIcon* GetSelectedIcon() const;

    CZUVIRibbonPaletteButton m_Gallery;
    BOOL m_bHasDescriptions = FALSE;
};

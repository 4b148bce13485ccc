#pragma once
// An owner-drawn combo box listing the installed fonts, each with a glyph for its kind (TrueType,
// OpenType, Type 1, device). Stand-alone it fills itself at creation; inside a toolbar its button
// fills it. Every item's data is a font description the box owns.

#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/controls/edits/ZUVIComboBox.h"

class CZUVIFontDesc;

class CZUVIFontComboBox : public CZUVIComboBox
{
    DECLARE_DYNAMIC(CZUVIFontComboBox)

public:
    CZUVIFontComboBox() = default;
    ~CZUVIFontComboBox() override;

    // Lists the fonts of the given types (bits of DEVICE_, RASTER_ and TRUETYPE_FONTTYPE), character
    // set and pitch-and-family filter (0: any). FALSE inside a toolbar, whose button fills the box.
    BOOL Setup(int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE, BYTE nCharSet = DEFAULT_CHARSET,
               BYTE nPitchAndFamily = 0);
    const CZUVIFontDesc* GetSelFont() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCIS) override;
    CSize GetItemExtent(CDC* pDC, int nIndex) override;
    // At least as tall as the glyphs; taller when the names are drawn in their own typefaces.
    int GetItemHeight() override;
    // The item's own typeface, made from the box's font, when the library draws names that way.
    BOOL CreateItemFont(CFont& font, const CZUVIFontDesc& desc);

protected:
    void PreSubclassWindow() override;
    void Init();
    void ClearItems();
    void LoadGlyphs();
    BOOL HasGlyphs() const { return m_Images.GetCount() > 0; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CZUVIToolBarImages m_Images;
    BOOL m_bToolBarMode = FALSE;
};

#pragma once
// The item bar of a grid filter drop-down: as wide as the value list dialog below it needs, and
// Tab hands the keyboard from the items to that dialog.

#include "uilib/bars/menus/ZUVIPopupMenuBar.h"

class CZUVIBaseFilterPopupMenu;

class CZUVIGridFilterPopupMenuBar : public CZUVIPopupMenuBar
{
public:
    explicit CZUVIGridFilterPopupMenuBar(CZUVIBaseFilterPopupMenu& popup) : m_popup(popup) {}

    CSize CalcContentSize(BOOL bVertical = FALSE) override;
    // A drop-down without items shows the dialog alone.
    CSize GetEmptyMenuSize() const override { return CSize(0, 0); }
    BOOL OnMenuChar(UINT nKey) override;

private:
    CZUVIBaseFilterPopupMenu& m_popup;
};

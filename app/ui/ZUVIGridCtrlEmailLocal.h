// The address grid of the main list: Delete removes the selected addresses not verified yet, and
// edits send the parent no notices. Its rows are the main list's, built as they are drawn, and
// none of their cells is edited in place.
#pragma once

#include "app/ui/ZUVIGridCtrlEx.h"

#include <vector>

class CZUVIGridCtrlEmailLocal : public CZUVIGridCtrlEx
{
public:
    void OnItemChanged(CZUVIGridItem* pItem, int nRow, int nColumn) override {}
    void DeleteSelectedEmails();
    // The ascending positions of the selected rows.
    std::vector<int> SelectedRowPositions();

protected:
    void OnDeleteKey() override { DeleteSelectedEmails(); }
    CZUVIGridItem* OnCreateVirtualItem(ZUVI_GRID_DISPINFO* pDispInfo) override;
};

// The tile view's description: its settings, the navigation button as a setting of its own, and
// its caption buttons, group captions and tiles in the view's order.
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/collector/ZUVIVisualCollector.h"
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"

namespace visualcollectortiles
{
using Tiles = CZUVIVisualInfoTiles;

// The class name only for a class derived from the kind's own.
CString DerivedClassName(const CObject& object, CRuntimeClass* pKind)
{
    // MFC keeps one runtime class record per class, so comparing the pointers is enough. A plain
    // CZUVIWinUITile gives an empty string, while a class derived from it gives its own name.
    CRuntimeClass* pClass = object.GetRuntimeClass();
    return pClass != pKind ? CString(pClass->m_lpszClassName) : CString();
}
}  // namespace visualcollectortiles

// Fills the fields that caption buttons, group captions and tiles have in common.
// CollectWinUITiles calls it first for each record and then adds what is particular to that kind.
void CZUVIVisualCollector::CollectWinUIPart(const CZUVIWinUIBaseObject& part,
                                            CZUVIVisualInfoTiles::XWinUIBaseElement& record)
{
    record.m_strName = part.GetName();
    record.m_strToolTip = part.GetToolTip();
    record.m_strDescription = part.GetDescription();
    record.m_bIsVisible = part.IsVisible();
    record.m_clrText = part.GetTextColor();
    // A part without a view class leaves the three view fields of the record as they were
    // constructed, so no view ID or text is recorded for it.
    if (CRuntimeClass* pView = part.GetViewClass())
    {
        record.m_strViewRTI = pView->m_lpszClassName;
        record.m_nViewID = part.GetViewID();
        // An empty view text is recorded as the part's name: a part named "Mail" with no view text
        // of its own is written with the view text "Mail".
        record.m_strViewText = part.GetViewText().IsEmpty() ? part.GetName() : part.GetViewText();
    }
    record.m_strCustomProps = part.GetCustomProps();
}

// Returns a new element as a raw pointer, which the caller then owns. The settings and caption
// buttons are recorded in any case, the group captions and tiles only on request.
CZUVIVisualInfo::XElement* CZUVIVisualCollector::CollectWinUITiles(const CZUVIWinUITiles& tiles)
{
    using Tiles = CZUVIVisualInfoTiles;
    // Some getters below are called through this non-const reference; the collecting itself only
    // reads from them.
    auto& view = const_cast<CZUVIWinUITiles&>(tiles);
    auto* pElement = new Tiles::XElementWinUITiles();
    CollectBase(tiles, *pElement);
    pElement->m_bHorizontal = tiles.IsHorizontalLayout();
    pElement->m_bRoundedShapes = tiles.IsRoundedShapes();
    pElement->m_dblMarginHorz = tiles.GetHorzMarginBase();
    pElement->m_dblMarginVert = tiles.GetVertMarginBase();
    pElement->m_sizeSquare = tiles.GetSquareSizeBase();
    pElement->m_strCaption = tiles.GetSavedCaption();
    pElement->m_dblCaptionHeight = tiles.GetCaptionExtraHeight();
    pElement->m_brFill = tiles.GetFillBrush();
    pElement->m_clrCaption = view.GetCaptionTextBrush().GetColor();
    pElement->m_bTilesDragAndDrop = tiles.m_bTilesDragAndDrop;
    CollectImage(view.GetCustomBadgeImages(), pElement->m_BadgeCustomImage);

    const auto& buttons = tiles.GetCaptionButtons();
    size_t first = 0;
    // The navigation button becomes a flag of the element and gets no caption button record. With
    // it and two more buttons in the list, the flag is set and two records follow. The test for an
    // empty list must come before front(), which has no defined result there.
    if (tiles.IsBackButtonShown() && !buttons.empty() &&
        buttons.front()->IsKindOf(RUNTIME_CLASS(CZUVIWinUITilesNavigationButton)))
    {
        pElement->m_bNavigationButton = TRUE;
        CRuntimeClass* pClass = buttons.front()->GetRuntimeClass();
        // A null class stands for the plain navigation button; only a derived class is kept.
        pElement->m_pNavigationButtonRTI = pClass != RUNTIME_CLASS(CZUVIWinUITilesNavigationButton) ? pClass : nullptr;
        first = 1;
    }
    // Starts at 1 after a navigation button, which would otherwise be recorded twice, and at 0 if
    // there is none.
    for (size_t i = first; i < buttons.size(); ++i)
    {
        const CZUVIWinUITilesCaptionButton& button = *buttons[i];
        auto pRecord = std::make_unique<Tiles::XWinUICaptionButton>();
        CollectWinUIPart(button, *pRecord);
        pRecord->m_strRTI = visualcollectortiles::DerivedClassName(button, RUNTIME_CLASS(CZUVIWinUITilesCaptionButton));
        pRecord->m_nCommandID = button.GetCommandID();
        pRecord->m_strDescriptionText = button.GetDescriptionText();
        CollectImage(button.GetImage(), pRecord->m_Image);
        pElement->m_arCaptionButtons.push_back(std::move(pRecord));
    }
    // Without the CollectTiles flag the element is returned here, with its group captions and
    // tiles left empty.
    if (!(m_dwFlags & CollectTiles))
        return pElement;
    for (const CZUVIWinUITilesGroupCaption* pCaption : tiles.GetGroupCaptions())
    {
        auto pRecord = std::make_unique<Tiles::XWinUIGroupCaption>();
        CollectWinUIPart(*pCaption, *pRecord);
        pRecord->m_nGroup = pCaption->GetGroup();
        pRecord->m_bClickable = pCaption->IsClickable();
        pRecord->m_brFill = pCaption->GetFillBrush();
        pRecord->m_brOutline = pCaption->GetOutlineBrush();
        pElement->m_arGroupCaptions.push_back(std::move(pRecord));
    }
    // The records follow the display order, so their sequence in m_arTiles carries the arrangement
    // seen in the view.
    for (const CZUVIWinUITile* pTile : tiles.GetDisplayOrder())
    {
        auto pRecord = std::make_unique<Tiles::XWinUITile>();
        CollectWinUIPart(*pTile, *pRecord);
        // An open view hides every tile and closing it shows them all: they are saved as shown.
        if (tiles.GetViewWnd() != nullptr)
            pRecord->m_bIsVisible = TRUE;
        pRecord->m_strRTI = visualcollectortiles::DerivedClassName(*pTile, RUNTIME_CLASS(CZUVIWinUITile));
        pRecord->m_strHeader = pTile->GetHeader();
        pRecord->m_strText = pTile->GetText();
        pRecord->m_nBadgeNumber = pTile->GetBadgeNumber();
        pRecord->m_nBadgeGlyph = pTile->GetBadgeGlyph();
        pRecord->m_nCustomBadge = pTile->GetCustomBadge();
        CollectImage(pTile->GetImage(), pRecord->m_Image);
        pRecord->m_bImageStretch = pTile->IsImageStretched();
        pRecord->m_nGroup = pTile->GetGroup();
        pRecord->m_nImportance = pTile->GetImportance();
        pRecord->m_nType = pTile->GetKind();
        pRecord->m_brFill = pTile->GetFillBrush();
        pRecord->m_clrBorder = pTile->GetBorderColor();
        pRecord->m_dblBorderWidth = pTile->GetBorderWidth();
        pElement->m_arTiles.push_back(std::move(pRecord));
    }
    return pElement;
}

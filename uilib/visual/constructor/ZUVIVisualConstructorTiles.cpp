// The tile view from its description: settings, navigation button, group captions, caption
// buttons and tiles. Class names from the description are looked up, never trusted: a part is made
// of a named class only when it is creatable and derives from the part's own kind.
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"

namespace visualconstructortiles
{
using Tiles = CZUVIVisualInfoTiles;

CRuntimeClass* KnownClass(const CString& name, CRuntimeClass* pBase)
{
    CRuntimeClass* pClass = name.IsEmpty() ? nullptr : CRuntimeClass::FromName(LPCTSTR(name));
    return pClass != nullptr && pClass->m_pfnCreateObject != nullptr && pClass->IsDerivedFrom(pBase) ? pClass : nullptr;
}

template <class Part>
Part* CreatePart(const CString& name, CRuntimeClass* pBase, CRuntimeClass* pExcluded = nullptr)
{
    CRuntimeClass* pClass = KnownClass(name, pBase);
    if (pClass == nullptr || (pExcluded != nullptr && pClass->IsDerivedFrom(pExcluded)))
        return nullptr;
    return static_cast<Part*>(pClass->CreateObject());
}

// The custom properties are given only when the description has some: null for none.
void Complete(CZUVIWinUIBaseObject& part, const CString* pCustomProps)
{
    if (pCustomProps != nullptr)
        part.SetCustomProps(*pCustomProps);
    part.OnAfterCreate();
}

const CString* CustomPropsOf(const Tiles::XWinUIBaseElement& record)
{
    return record.m_strCustomProps.IsEmpty() ? nullptr : &record.m_strCustomProps;
}

bool HasImage(const CZUVIVisualInfo::XImage& record)
{
    return !record.m_ID.IsEmpty() || !record.m_strPath.IsEmpty();
}

// A fill without a texture has nothing to check and is given as it stands: most tiles have none,
// and a checked copy of each tile's brush, made and dropped, was a tenth of a large surface's build.
void ApplyFill(CZUVIWinUITile& tile, const CZUVIBrush& brush, CZUVIVisualConstructor& owner)
{
    if (brush.GetTexture().IsEmpty())
        tile.SetFillBrush(brush);
    else
        tile.SetFillBrush(owner.CheckedBrush(brush));
}

// Asks for the memory of a record ahead of its turn. Each tile reads a few fields on nearly every
// line of its record, and the records of a long list lie beyond the caches: waiting for each line
// in turn was most of the build of a large surface.
void Prefetch(const Tiles::XWinUITile& record)
{
    constexpr size_t kCacheLine = 64;
    const char* pBytes = reinterpret_cast<const char*>(&record);
    for (size_t offset = 0; offset < sizeof(record); offset += kCacheLine)
        __builtin_prefetch(pBytes + offset);
}
}  // namespace visualconstructortiles

void CZUVIVisualConstructor::ApplyWinUIPart(CZUVIWinUIBaseObject& part,
                                            const CZUVIVisualInfoTiles::XWinUIBaseElement& record)
{
    part.SetName(record.m_strName);
    part.SetToolTip(record.m_strToolTip);
    part.SetDescription(record.m_strDescription);
    part.SetTextColor(record.m_clrText);
    part.SetVisible(record.m_bIsVisible);
    if (CRuntimeClass* pView = visualconstructortiles::KnownClass(record.m_strViewRTI, RUNTIME_CLASS(CWnd)))
        part.SetView(pView, record.m_nViewID, record.m_strViewText);
}

BOOL CZUVIVisualConstructor::AcceptTiles(const CZUVIVisualInfo::XElement& element)
{
    const auto* pRecord = dynamic_cast<const CZUVIVisualInfoTiles::XElementWinUITiles*>(&element);
    if (pRecord == nullptr || pRecord->HasSaneValues())
        return TRUE;
    m_arMessages.Add(kTilesRefused);
    return FALSE;
}

void CZUVIVisualConstructor::ApplyWinUITiles(CZUVIWinUITiles& tiles, const CZUVIVisualInfo::XElement& element)
{
    namespace vct = visualconstructortiles;
    const auto* pRecord = dynamic_cast<const vct::Tiles::XElementWinUITiles*>(&element);
    if (pRecord == nullptr || !AcceptTiles(element))
        return;
    ApplyBase(tiles, element);
    tiles.SetHorizontalLayout(pRecord->m_bHorizontal);
    tiles.SetRoundedShapes(pRecord->m_bRoundedShapes);
    tiles.SetHorzMargin(pRecord->m_dblMarginHorz);
    tiles.SetVertMargin(pRecord->m_dblMarginVert);
    tiles.SetSquareSize(pRecord->m_sizeSquare.cx, pRecord->m_sizeSquare.cy);
    tiles.SetFillBrush(CheckedBrush(pRecord->m_brFill));
    tiles.SetCaptionTextColor(pRecord->m_clrCaption);
    tiles.SetCaption(pRecord->m_strCaption, pRecord->m_dblCaptionHeight);
    CZUVIImage badges;
    if (vct::HasImage(pRecord->m_BadgeCustomImage) && ApplyImage(badges, pRecord->m_BadgeCustomImage))
        tiles.SetCustomBadgeImages(badges);
    tiles.m_bTilesDragAndDrop = pRecord->m_bTilesDragAndDrop;
    tiles.ShowBackButton(pRecord->m_bNavigationButton, pRecord->m_pNavigationButtonRTI);

    for (const auto& pCaption : pRecord->m_arGroupCaptions)
    {
        CZUVIWinUITilesGroupCaption* pPart =
            tiles.SetGroupCaption(pCaption->m_nGroup, pCaption->m_strName, pCaption->m_clrText, pCaption->m_bClickable,
                                  CheckedBrush(pCaption->m_brFill), CheckedBrush(pCaption->m_brOutline));
        if (pPart == nullptr)
            continue;
        ApplyWinUIPart(*pPart, *pCaption);
        vct::Complete(*pPart, vct::CustomPropsOf(*pCaption));
    }
    for (const auto& pButton : pRecord->m_arCaptionButtons)
    {
        // A back button of the description's choosing would not stay first: plain buttons only.
        std::unique_ptr<CZUVIWinUITilesCaptionButton> pPart(vct::CreatePart<CZUVIWinUITilesCaptionButton>(
            pButton->m_strRTI, RUNTIME_CLASS(CZUVIWinUITilesCaptionButton),
            RUNTIME_CLASS(CZUVIWinUITilesNavigationButton)));
        if (pPart == nullptr)
            pPart = std::make_unique<CZUVIWinUITilesCaptionButton>();
        ApplyWinUIPart(*pPart, *pButton);
        pPart->SetCommandID(pButton->m_nCommandID);
        pPart->SetDescriptionText(pButton->m_strDescriptionText);
        CZUVIImage image;
        if (vct::HasImage(pButton->m_Image) && ApplyImage(image, pButton->m_Image))
            pPart->SetImage(image);
        CZUVIWinUITilesCaptionButton& part = *pPart;
        tiles.AddCaptionButton(pPart.release());
        vct::Complete(part, vct::CustomPropsOf(*pButton));
    }
    // The tiles are placed together: a description may list them in any order. Each is handed to
    // the batch as soon as it is made, and what completing a tile needs of its record is kept
    // beside it while the record is at hand, so that the last pass over many tiles does not go
    // back to records long out of the cache.
    struct MadeTile
    {
        CZUVIWinUITile* pTile;
        const CString* pCustomProps;
    };
    const auto& records = pRecord->m_arTiles;
    std::vector<MadeTile> toComplete;
    toComplete.reserve(records.size());
    CZUVIWinUITiles::CTileBatch batch(tiles, records.size());
    // The record two ahead is asked for while a tile is built, early enough for it to have come.
    constexpr size_t kAhead = 2;
    for (size_t at = 0; at < records.size(); ++at)
    {
        if (at + kAhead < records.size())
            vct::Prefetch(*records[at + kAhead]);
        const vct::Tiles::XWinUITile& record = *records[at];
        std::unique_ptr<CZUVIWinUITile> pTile(
            vct::CreatePart<CZUVIWinUITile>(record.m_strRTI, RUNTIME_CLASS(CZUVIWinUITile)));
        if (pTile == nullptr)
            pTile = std::make_unique<CZUVIWinUITile>();
        ApplyWinUIPart(*pTile, record);
        pTile->SetKind(record.m_nType);
        pTile->SetBorderColor(record.m_clrBorder);
        vct::ApplyFill(*pTile, record.m_brFill, *this);
        pTile->SetBorderWidth(record.m_dblBorderWidth);
        pTile->SetBadgeNumber(record.m_nBadgeNumber);
        pTile->SetBadgeGlyph(record.m_nBadgeGlyph);
        pTile->SetCustomBadge(record.m_nCustomBadge);
        pTile->SetHeader(record.m_strHeader);
        pTile->SetText(record.m_strText);
        pTile->SetImportance(record.m_nImportance);
        CZUVIImage image;
        if (vct::HasImage(record.m_Image) && ApplyImage(image, record.m_Image))
            pTile->SetImage(image, FALSE, 0, record.m_bImageStretch);
        pTile->SetGroup(record.m_nGroup);
        toComplete.push_back({pTile.get(), vct::CustomPropsOf(record)});
        batch.Add(std::move(pTile));
    }
    batch.Place();
    for (const MadeTile& tile : toComplete)
        vct::Complete(*tile.pTile, tile.pCustomProps);
}

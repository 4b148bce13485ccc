/*
 * Converts a tile view and its parts to and from tagged text and checks the view's lengths. The
 * view's reader first cuts out its three lists, whose entries become records in ReadList, then
 * reads its own fields and hands the rest to XElement. The parts work the same way on top of
 * XWinUIBaseElement, cutting raw custom properties before anything else. Reading does not judge
 * the lengths; HasSaneValues does that as a separate step on the finished element. The starting
 * square size depends on the library's regular font, both when an element is made and when it is
 * written.
 */
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/xml/ZUVIInfoBlocks.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace visualinfotiles
{
using TM = CZUVITagManager;

// Cuts the list block and reads each entry into a new record, up to the element limit.
template <class Record>
void ReadList(TM& tm, LPCTSTR lpszList, LPCTSTR lpszEntry, std::vector<std::unique_ptr<Record>>& records)
{
    // With the block gone from tm, tags inside the entries cannot answer the caller's later reads
    // of its own fields.
    info_blocks::ListItems entries(tm, lpszList, lpszEntry);
    CString strEntry;
    // The limit is tested before an entry is taken, and the charge is made only for an entry that
    // was found. When the charge is refused, that entry is dropped and the records read so far
    // stay. New records go behind those already in the vector.
    while (records.size() < size_t(CZUVIVisualInfo::MaxElements) && entries.Next(strEntry) &&
           CZUVIVisualLoadBudget::ChargeSmallRead())
    {
        auto pRecord = std::make_unique<Record>();
        if (pRecord->FromTag(strEntry))
            records.push_back(std::move(pRecord));
    }
}

// Lengths beyond this are no arrangement anyone made.
constexpr double kMaxLength = 1e6;
// Multiplies the shorter side of the square, so the margin limit grows with the tiles.
constexpr double kMaxMarginSquares = 100.;

// Both bounds are included, and NaN and infinities fail. A value of 0 passes with a minimum of 0
// but not with a minimum of 1.
bool IsLength(double value, double minimum, double maximum = kMaxLength)
{
    return std::isfinite(value) && value >= minimum && value <= maximum;
}
}  // namespace visualinfotiles
using visualinfotiles::TM;

// --- parts ---------------------------------------------------------------------------------------

void CZUVIVisualInfoTiles::XWinUIBaseElement::ReadView(CZUVITagManager& tm)
{
    CString strView;
    // Without the block the members keep their values. This lets a derived reader call ReadView
    // first: the base class calls it again on the remaining buffer, finds no block and leaves the
    // earlier result alone.
    if (!tm.CutTag(L"VIEW", strView))
        return;
    TM view(strView);
    view.ReadRawString(L"RTC_NAME", m_strViewRTI);
    view.ReadUInt(L"ID_VIEW", m_nViewID);
    view.ReadString(L"TEXT_VIEW", m_strViewText);
}

BOOL CZUVIVisualInfoTiles::XWinUIBaseElement::FromTag(const CString& strTag)
{
    TM tm(strTag);
    tm.ReadString(L"TEXT_NAME", m_strName);
    tm.ReadString(L"TOOLTIP", m_strToolTip);
    tm.ReadString(L"DESCRIPTION", m_strDescription);
    tm.ReadBool(L"VISIBLE", m_bIsVisible);
    tm.ReadDrawColor(L"TEXT_BRUSH", m_clrText);
    // The view's own class name must not be taken for the part's.
    ReadView(tm);
    // Read raw to match the writer, which uses FormatTag for class names and FormatStringTag for
    // display texts.
    tm.ReadRawString(L"RTC_NAME", m_strRTI);
    return TRUE;
}

void CZUVIVisualInfoTiles::XWinUIBaseElement::ToTag(CString& strTag) const
{
    TM::AppendTag(strTag, TM::FormatTag(L"RTC_NAME", m_strRTI));
    TM::AppendTag(strTag, TM::FormatStringTag(L"TEXT_NAME", m_strName));
    TM::AppendTag(strTag, TM::FormatStringTag(L"TOOLTIP", m_strToolTip));
    TM::AppendTag(strTag, TM::FormatStringTag(L"DESCRIPTION", m_strDescription));
    TM::AppendTag(strTag, TM::FormatBool(L"VISIBLE", m_bIsVisible, TRUE));
    TM::AppendTag(strTag, TM::FormatDrawColor(L"TEXT_BRUSH", m_clrText, CZUVIColor()));
    // The class name decides whether there is a block at all: a view ID or view text without it is
    // not written.
    if (!m_strViewRTI.IsEmpty())
    {
        CString strView;
        TM::AppendTag(strView, TM::FormatTag(L"RTC_NAME", m_strViewRTI));
        TM::AppendTag(strView, TM::FormatUInt(L"ID_VIEW", m_nViewID, 0));
        TM::AppendTag(strView, TM::FormatStringTag(L"TEXT_VIEW", m_strViewText));
        TM::AppendNestedTag(strTag, L"VIEW", strView);
    }
    // The base writes this block for all parts, but each derived reader cuts it out itself. A new
    // part class has to do the same, since the base reader does not look for it.
    TM::AppendNestedTag(strTag, L"CUSTOM_PROPS", m_strCustomProps);
}

BOOL CZUVIVisualInfoTiles::XWinUICaptionButton::FromTag(const CString& strTag)
{
    TM tm(strTag);
    // Taken out first because the block is kept as raw text and may hold tags with the same names
    // as the button's own.
    CZUVIVisualInfo::CutRawBlock(tm, L"CUSTOM_PROPS", m_strCustomProps);
    ReadView(tm);
    tm.ReadUInt(L"ID_CMD", m_nCommandID);
    tm.ReadString(L"TEXT_DESCRIPTION", m_strDescriptionText);
    info_blocks::ReadNested(tm, L"IMAGE", m_Image);
    // Only the remaining buffer goes on, so the base does not see the custom properties or the
    // view block.
    return XWinUIBaseElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoTiles::XWinUICaptionButton::ToTag(CString& strTag) const
{
    XWinUIBaseElement::ToTag(strTag);
    TM::AppendTag(strTag, TM::FormatUInt(L"ID_CMD", m_nCommandID, 0));
    TM::AppendTag(strTag, TM::FormatStringTag(L"TEXT_DESCRIPTION", m_strDescriptionText));
    info_blocks::WriteNested(strTag, L"IMAGE", m_Image);
}

BOOL CZUVIVisualInfoTiles::XWinUIGroupCaption::FromTag(const CString& strTag)
{
    TM tm(strTag);
    CZUVIVisualInfo::CutRawBlock(tm, L"CUSTOM_PROPS", m_strCustomProps);
    tm.ReadInt(L"GROUP", m_nGroup);
    tm.ReadBool(L"CLICKABLE", m_bClickable);
    tm.ReadBrush(L"FILL_BRUSH", m_brFill);
    tm.ReadBrush(L"FILL_OUTLINE", m_brOutline);
    return XWinUIBaseElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoTiles::XWinUIGroupCaption::ToTag(CString& strTag) const
{
    XWinUIBaseElement::ToTag(strTag);
    // The default group is -1 for a caption but 0 for a tile, so the two writers cannot share one
    // value.
    TM::AppendTag(strTag, TM::FormatInt(L"GROUP", m_nGroup, -1));
    TM::AppendTag(strTag, TM::FormatBool(L"CLICKABLE", m_bClickable, FALSE));
    TM::AppendTag(strTag, TM::FormatBrush(L"FILL_BRUSH", m_brFill, CZUVIBrush()));
    TM::AppendTag(strTag, TM::FormatBrush(L"FILL_OUTLINE", m_brOutline, CZUVIBrush()));
}

BOOL CZUVIVisualInfoTiles::XWinUITile::FromTag(const CString& strTag)
{
    TM tm(strTag);
    CZUVIVisualInfo::CutRawBlock(tm, L"CUSTOM_PROPS", m_strCustomProps);
    tm.ReadString(L"TEXT_HEADER", m_strHeader);
    tm.ReadString(L"TEXT", m_strText);
    // Set first so that a missing tag means -1. The clamp keeps the glyph within -1 to 9: 12
    // becomes 9 and -5 becomes -1. The badge numbers below have no such limit.
    m_nBadgeGlyph = -1;
    tm.ReadInt(L"BADGE_GLYPH", m_nBadgeGlyph);
    m_nBadgeGlyph = std::clamp(m_nBadgeGlyph, -1, 9);
    tm.ReadInt(L"BADGE_NUMBER", m_nBadgeNumber);
    tm.ReadInt(L"BADGE_CUSTOM_NUMBER", m_nCustomBadge);
    tm.ReadInt(L"GROUP", m_nGroup);
    tm.ReadInt(L"IMPORTANCE", m_nImportance);
    m_nType = 0;
    // The tag's spelling is part of the text format. The reader and the writer must keep it
    // identical, or saved types would no longer load.
    tm.ReadInt(L"TYLE_TYPE", m_nType);
    m_nType = std::clamp(m_nType, 0, 2);
    // Stored as read; HasSaneValues later requires it to lie from 0 to kMaxLength.
    tm.ReadDouble(L"BORDER_WIDTH", m_dblBorderWidth);
    info_blocks::ReadNested(tm, L"IMAGE", m_Image);
    tm.ReadBool(L"IMAGE_STRETCH", m_bImageStretch);
    tm.ReadBrush(L"FILL_BRUSH", m_brFill);
    tm.ReadDrawColor(L"FILL_OUTLINE", m_clrBorder);
    return XWinUIBaseElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoTiles::XWinUITile::ToTag(CString& strTag) const
{
    XWinUIBaseElement::ToTag(strTag);
    TM::AppendTag(strTag, TM::FormatStringTag(L"TEXT_HEADER", m_strHeader));
    TM::AppendTag(strTag, TM::FormatStringTag(L"TEXT", m_strText));
    TM::AppendTag(strTag, TM::FormatInt(L"BADGE_GLYPH", m_nBadgeGlyph, -1));
    TM::AppendTag(strTag, TM::FormatInt(L"BADGE_NUMBER", m_nBadgeNumber, -1));
    TM::AppendTag(strTag, TM::FormatInt(L"BADGE_CUSTOM_NUMBER", m_nCustomBadge, -1));
    TM::AppendTag(strTag, TM::FormatInt(L"GROUP", m_nGroup, 0));
    TM::AppendTag(strTag, TM::FormatInt(L"IMPORTANCE", m_nImportance, 0));
    TM::AppendTag(strTag, TM::FormatInt(L"TYLE_TYPE", m_nType, 0));
    TM::AppendTag(strTag, TM::FormatDouble(L"BORDER_WIDTH", m_dblBorderWidth, 2.));
    info_blocks::WriteNested(strTag, L"IMAGE", m_Image);
    TM::AppendTag(strTag, TM::FormatBool(L"IMAGE_STRETCH", m_bImageStretch, FALSE));
    TM::AppendTag(strTag, TM::FormatBrush(L"FILL_BRUSH", m_brFill, CZUVIBrush()));
    TM::AppendTag(strTag, TM::FormatDrawColor(L"FILL_OUTLINE", m_clrBorder, CZUVIColor()));
}

// --- the view ------------------------------------------------------------------------------------

BOOL CZUVIVisualInfoTiles::XElementWinUITiles::HasSaneValues() const
{
    using visualinfotiles::IsLength;
    // The square is checked first because the margin limit is derived from it. Once both sides are
    // known to be finite and at least 1, that limit is finite and at least 100.
    if (!IsLength(m_sizeSquare.cx, 1.) || !IsLength(m_sizeSquare.cy, 1.))
        return FALSE;
    // For a square of 154 by 130 the limit is 100 * 130 = 13000. It replaces kMaxLength in the two
    // margin checks.
    const double maxMargin = visualinfotiles::kMaxMarginSquares * std::min(m_sizeSquare.cx, m_sizeSquare.cy);
    // The caption height is the one length here that may be negative, down to -kMaxLength.
    if (!IsLength(m_dblMarginHorz, 0., maxMargin) || !IsLength(m_dblMarginVert, 0., maxMargin) ||
        !IsLength(m_dblCaptionHeight, -visualinfotiles::kMaxLength))
        return FALSE;
    // A long list's records lie beyond the caches: each border is asked for some records ahead, so
    // that the check does not wait on memory once a tile.
    constexpr size_t kAhead = 8;
    // Stops at the first bad border. Every entry is dereferenced, so the vector must hold no null
    // pointers; ReadList adds none.
    for (size_t at = 0; at < m_arTiles.size(); ++at)
    {
        // Keeps the look-ahead inside the vector. With 20 tiles, index 0 asks for tile 8 and index
        // 11 for tile 19, and the last eight ask for nothing. The prefetch is only a hint and does
        // not affect the result.
        if (at + kAhead < m_arTiles.size())
            __builtin_prefetch(&m_arTiles[at + kAhead]->m_dblBorderWidth);
        if (!IsLength(m_arTiles[at]->m_dblBorderWidth, 0.))
            return FALSE;
    }
    return TRUE;
}

CZUVISize CZUVIVisualInfoTiles::XElementWinUITiles::GetDefaultSquareSize()
{
    // Zeroed so that a missing font gives a height of 0 and thus a square of 10 by 10, which still
    // passes HasSaneValues.
    LOGFONTW logFont{};
    if (ZUVIGlobalData.regularFont.GetSafeHandle() != nullptr)
        ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof logFont, &logFont);
    const double h = logFont.lfHeight;
    // lfHeight is negative when it gives the character height, hence the absolute values. A height
    // of -12 gives 144 + 10 = 154 wide and 120 + 10 = 130 high.
    return CZUVISize(std::abs(h * 12.) + 10., std::abs(h * 10.) + 10.);
}

// The size is taken from the regular font at this moment, so the font must be set up before
// elements are made; a later font change does not resize them.
CZUVIVisualInfoTiles::XElementWinUITiles::XElementWinUITiles()
    : XElement(L"WinUITiles"), m_sizeSquare(GetDefaultSquareSize()), m_brFill(CZUVIColor(RGB(70, 130, 180)), 1.)
{
}

BOOL CZUVIVisualInfoTiles::XElementWinUITiles::FromTag(const CString& strTag)
{
    TM tm(strTag);
    // All three lists must go before the fields below: tiles and group captions have a FILL_BRUSH
    // of their own, which could be mistaken for the view's. Each list has its own MaxElements
    // limit.
    visualinfotiles::ReadList(tm, L"CAPTION_BUTTONS", L"CAPTION_BUTTON", m_arCaptionButtons);
    visualinfotiles::ReadList(tm, L"GROUP_CAPTIONS", L"GROUP_CAPTION", m_arGroupCaptions);
    visualinfotiles::ReadList(tm, L"TILES", L"TILE", m_arTiles);
    tm.ReadBool(L"HORIZONTAL_LAYOUT", m_bHorizontal);
    tm.ReadBool(L"ROUNDED_SHAPES", m_bRoundedShapes);
    tm.ReadDouble(L"MARGIN_HORZ", m_dblMarginHorz);
    tm.ReadDouble(L"MARGIN_VERT", m_dblMarginVert);
    tm.ReadDouble(L"SQUARE_WIDTH", m_sizeSquare.cx);
    tm.ReadDouble(L"SQUARE_HEIGHT", m_sizeSquare.cy);
    tm.ReadString(L"CAPTION", m_strCaption);
    tm.ReadDouble(L"CAPTION_HEIGHT", m_dblCaptionHeight);
    tm.ReadBrush(L"FILL_BRUSH", m_brFill);
    tm.ReadDrawColor(L"CAPTION_BRUSH", m_clrCaption);
    tm.ReadBool(L"TILES_DND", m_bTilesDragAndDrop);
    info_blocks::ReadNested(tm, L"BADGE_CUSTOM_IMAGE", m_BadgeCustomImage);
    return XElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoTiles::XElementWinUITiles::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    TM::AppendTag(strTag, TM::FormatBool(L"HORIZONTAL_LAYOUT", m_bHorizontal, TRUE));
    TM::AppendTag(strTag, TM::FormatBool(L"ROUNDED_SHAPES", m_bRoundedShapes, FALSE));
    TM::AppendTag(strTag, TM::FormatDouble(L"MARGIN_HORZ", m_dblMarginHorz, 10.));
    TM::AppendTag(strTag, TM::FormatDouble(L"MARGIN_VERT", m_dblMarginVert, 10.));
    // Worked out from the font at the time of writing. If the font has changed since the element
    // was made, this default differs from the size the element started with.
    const CZUVISize square = GetDefaultSquareSize();
    TM::AppendTag(strTag, TM::FormatDouble(L"SQUARE_WIDTH", m_sizeSquare.cx, square.cx));
    TM::AppendTag(strTag, TM::FormatDouble(L"SQUARE_HEIGHT", m_sizeSquare.cy, square.cy));
    TM::AppendTag(strTag, TM::FormatStringTag(L"CAPTION", m_strCaption));
    TM::AppendTag(strTag, TM::FormatDouble(L"CAPTION_HEIGHT", m_dblCaptionHeight, 0.));
    // A new view starts with a solid fill, so an empty brush is not its default as it is for a
    // tile.
    CZUVIVisualInfo::WriteForcedBrush(strTag, L"FILL_BRUSH", m_brFill);
    TM::AppendTag(strTag, TM::FormatDrawColor(L"CAPTION_BRUSH", m_clrCaption, CZUVIColor(1., 1., 1., 1.)));
    TM::AppendTag(strTag, TM::FormatBool(L"TILES_DND", m_bTilesDragAndDrop, FALSE));
    info_blocks::WriteNested(strTag, L"BADGE_CUSTOM_IMAGE", m_BadgeCustomImage);
    // The lists keep their vector order, and their block and entry names must match those given to
    // ReadList in FromTag.
    info_blocks::WriteList(strTag, L"CAPTION_BUTTONS", L"CAPTION_BUTTON", m_arCaptionButtons);
    info_blocks::WriteList(strTag, L"GROUP_CAPTIONS", L"GROUP_CAPTION", m_arGroupCaptions);
    info_blocks::WriteList(strTag, L"TILES", L"TILE", m_arTiles);
}

// The caller owns the result, and another name gives null. The name must stay equal to the one the
// constructor passes to XElement.
CZUVIVisualInfo::XElement* CZUVIVisualInfoTiles::CreateElement(const CString& strElementName)
{
    return strElementName == L"WinUITiles" ? new XElementWinUITiles() : nullptr;
}

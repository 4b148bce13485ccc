/*
 * Converts tag cloud and tree map records to and from tagged text. The element and group readers
 * cut their nested blocks out first, then read their own fields and pass what is left to the base
 * class, so the order of these steps matters. The writers start with the base fields and append
 * the nested blocks last. Tree groups recurse through CreateTreeMapDataFromTag, which picks the
 * record class by name and stops groups from nesting without end by means of a depth passed down
 * from the root.
 */
#include "uilib/visual/model/ZUVIVisualInfoMaps.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"

#include <algorithm>

// Scaling keeps the sign of the height: -12 with a factor of 2 becomes -24. Without a font handle,
// or when GetObjectW returns 0, the format keeps its own default font and only the two alignments
// are set.
CZUVITextFormat CZUVIVisualInfoMaps::RegularTextFormat(int heightFactor)
{
    CZUVITextFormat format;
    LOGFONTW logFont{};
    if (ZUVIGlobalData.regularFont.GetSafeHandle() != nullptr &&
        ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof logFont, &logFont) != 0)
    {
        logFont.lfHeight *= heightFactor;
        format.CreateFromLogFont(logFont);
    }
    format.SetTextAlignment(2);
    format.SetTextVerticalAlignment(2);
    return format;
}

// --- tag cloud -----------------------------------------------------------------------------------

BOOL CZUVIVisualInfoMaps::XTagCloudData::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadDouble(L"VALUE", m_dblValue);
    tm.ReadString(L"LABEL", m_strLabel);
    tm.ReadBrush(L"FILL_BRUSH", m_brFill);
    tm.ReadDrawColor(L"TEXT_BRUSH", m_clrText);
    tm.ReadDrawColor(L"TEXT_HIGHLIGHTED_BRUSH", m_clrTextHighlighted);
    tm.ReadDrawColor(L"FILL_OUTLINE", m_clrOutline);
    // No field is required, so the test on this result in the tag cloud's loop drops no word.
    return TRUE;
}

// The number, brush and colour defaults passed here repeat the initial values in the header.
// Change both together, because a new record starts from the header's values.
void CZUVIVisualInfoMaps::XTagCloudData::ToTag(CString& strTag) const
{
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"VALUE", m_dblValue, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"LABEL", m_strLabel));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBrush(L"FILL_BRUSH", m_brFill, CZUVIBrush()));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDrawColor(L"TEXT_BRUSH", m_clrText, CZUVIColor()));
    CZUVITagManager::AppendTag(
        strTag, CZUVITagManager::FormatDrawColor(L"TEXT_HIGHLIGHTED_BRUSH", m_clrTextHighlighted, CZUVIColor()));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDrawColor(L"FILL_OUTLINE", m_clrOutline, CZUVIColor()));
}

// ToTag builds its default from the same factor of 2, so a change here must be made there too.
CZUVIVisualInfoMaps::XElementTagCloud::XElementTagCloud() : XElement(L"TagCloud"), m_TextFormat(RegularTextFormat(2)) {}

BOOL CZUVIVisualInfoMaps::XElementTagCloud::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    CString strBlock;
    // The words leave the buffer before the cloud's own fields are read. A word also carries
    // FILL_BRUSH, TEXT_BRUSH and TEXT_HIGHLIGHTED_BRUSH, which could otherwise be taken for the
    // cloud's.
    if (tm.CutTag(L"DATA_OBJECTS", strBlock))
    {
        CZUVITagManager words(strBlock);
        CString strWord;
        // The order of the tests matters: a full list cuts nothing more, and only an entry that
        // was found is charged. A refused charge ends the list and drops that entry but keeps the
        // earlier words. Words are appended to what m_arData already holds, so the record should
        // be a fresh one.
        while (m_arData.size() < size_t(CZUVIVisualInfo::MaxElements) && words.CutTag(L"DATA_OBJECT", strWord) &&
               CZUVIVisualLoadBudget::ChargeSmallRead())
        {
            auto pWord = std::make_unique<XTagCloudData>();
            if (pWord->FromTag(strWord))
                m_arData.push_back(std::move(pWord));
        }
    }
    // Set before the read so that a text without the tag gives 0, whatever the member held. The
    // clamp then brings a stray number to the nearest valid order: 7 becomes 2 and -3 becomes 0.
    m_nSortOrder = 0;
    tm.ReadInt(L"SORT_ORDER", m_nSortOrder);
    m_nSortOrder = std::clamp(m_nSortOrder, 0, 2);
    tm.ReadBool(L"SORT_DESCENDING", m_bSortDescending);
    tm.ReadInt(L"MAX_WEIGHT", m_nMaxWeight);
    // A step beyond any font size would make the ladder's sizes overflow to none.
    tm.ReadDoubleWithin(L"FONT_SIZE_STEP", m_dblFontSizeStep, CZUVITextFormat::kMaxFontSize);
    tm.ReadDoubleWithin(L"MARGIN_HORZ", m_dblMarginHorz, CZUVIVisualInfo::MaxCoordinate);
    tm.ReadDoubleWithin(L"MARGIN_VERT", m_dblMarginVert, CZUVIVisualInfo::MaxCoordinate);
    tm.ReadTextFormat(L"TEXTFORMAT", m_TextFormat);
    tm.ReadBrush(L"FILL_BRUSH", m_brFill);
    tm.ReadDrawColor(L"TEXT_BRUSH", m_clrText);
    tm.ReadDrawColor(L"TEXT_HIGHLIGHTED_BRUSH", m_clrTextHighlighted);
    return XElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoMaps::XElementTagCloud::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"SORT_ORDER", m_nSortOrder, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"SORT_DESCENDING", m_bSortDescending, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"MAX_WEIGHT", m_nMaxWeight, 5));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"FONT_SIZE_STEP", m_dblFontSizeStep, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"MARGIN_HORZ", m_dblMarginHorz, 5.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"MARGIN_VERT", m_dblMarginVert, 5.));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatTextFormat(L"TEXTFORMAT", m_TextFormat, RegularTextFormat(2)));
    // A new cloud starts with an opaque white fill, not an empty brush, so the default of
    // CZUVIBrush() used for a word's fill would not fit here.
    CZUVIVisualInfo::WriteForcedBrush(strTag, L"FILL_BRUSH", m_brFill);
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatDrawColor(L"TEXT_BRUSH", m_clrText, CZUVIColor(0., 0., 0., 1.)));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDrawColor(L"TEXT_HIGHLIGHTED_BRUSH", m_clrTextHighlighted,
                                                                        DefaultHighlightedColor()));
    // The words are gathered in a text of their own and wrapped once at the end, which gives the
    // two levels that FromTag cuts apart. Their order in the vector is kept.
    CString strWords;
    for (const auto& pWord : m_arData)
    {
        CString strWord;
        pWord->ToTag(strWord);
        CZUVITagManager::AppendNestedTag(strWords, L"DATA_OBJECT", strWord);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"DATA_OBJECTS", strWords);
}

// --- tree map ------------------------------------------------------------------------------------

void CZUVIVisualInfoMaps::XTreeMapData::ToTag(CString& strTag) const
{
    // CreateTreeMapDataFromTag chooses the class by this name in the uncut text. It therefore
    // stands ahead of a group's NODES block, whose entries carry NAME tags of their own.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatTag(L"NAME", m_strName));
}

// A leaf takes only its value and label from the text; the fill and margins it inherits are left
// as they are.
BOOL CZUVIVisualInfoMaps::XTreeMapNode::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadDouble(L"VALUE", m_dblValue);
    tm.ReadString(L"LABEL", m_strLabel);
    return XTreeMapData::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoMaps::XTreeMapNode::ToTag(CString& strTag) const
{
    XTreeMapData::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"VALUE", m_dblValue, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"LABEL", m_strLabel));
}

CZUVIVisualInfoMaps::XTreeMapGroup::XTreeMapGroup(int depth)
    : XTreeMapData(L"TreeMapGroup"), m_TextFormat(RegularTextFormat(1)), m_nDepth(depth)
{
    // Clipping belongs to a group's starting format, so ToTag has to set it on its default as
    // well.
    m_TextFormat.SetClipText(TRUE);
}

BOOL CZUVIVisualInfoMaps::XTreeMapGroup::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    CString strBlock;
    // Child nodes have LABEL tags too, and child groups also have margins and brushes. Cutting the
    // block first keeps them away from the reads of this group's own fields below.
    if (tm.CutTag(L"NODES", strBlock))
    {
        CZUVITagManager nodes(strBlock);
        CString strNode;
        // MaxElements limits the list of one group, not the whole tree, while the charge is made
        // for each node found at whatever level.
        while (m_arNodes.size() < size_t(CZUVIVisualInfo::MaxElements) && nodes.CutTag(L"NODE", strNode) &&
               CZUVIVisualLoadBudget::ChargeSmallRead())
        {
            // Children are one level deeper than this group: the root at 0 reads its nodes at 1. A
            // node with an unknown name, or a group at the depth limit, comes back null and is
            // skipped, and its siblings are still read.
            std::unique_ptr<XTreeMapData> pNode(CreateTreeMapDataFromTag(strNode, m_nDepth + 1));
            if (pNode != nullptr)
                m_arNodes.push_back(std::move(pNode));
        }
    }
    tm.ReadString(L"LABEL", m_strLabel);
    tm.ReadDoubleWithin(L"MARGIN_HORZ", m_dblMarginHorz, CZUVIVisualInfo::MaxCoordinate);
    tm.ReadDoubleWithin(L"MARGIN_VERT", m_dblMarginVert, CZUVIVisualInfo::MaxCoordinate);
    tm.ReadTextFormat(L"TEXTFORMAT", m_TextFormat);
    tm.ReadBrush(L"FILL_BRUSH", m_brFill);
    tm.ReadBrush(L"TEXT_BRUSH", m_brText);
    return XTreeMapData::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoMaps::XTreeMapGroup::ToTag(CString& strTag) const
{
    XTreeMapData::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"LABEL", m_strLabel));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"MARGIN_HORZ", m_dblMarginHorz, 1.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"MARGIN_VERT", m_dblMarginVert, 1.));
    // Rebuilds the format a new group starts with, clipping included. Without the clipping, an
    // unchanged group would differ from its own default.
    CZUVITextFormat defaultFormat = RegularTextFormat(1);
    defaultFormat.SetClipText(TRUE);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatTextFormat(L"TEXTFORMAT", m_TextFormat, defaultFormat));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBrush(L"FILL_BRUSH", m_brFill, CZUVIBrush()));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBrush(L"TEXT_BRUSH", m_brText, CZUVIBrush()));
    CString strNodes;
    // Each child writes itself through the virtual ToTag, so a group descends into its own nodes
    // before the next sibling is written.
    for (const auto& pNode : m_arNodes)
    {
        CString strNode;
        pNode->ToTag(strNode);
        CZUVITagManager::AppendNestedTag(strNodes, L"NODE", strNode);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"NODES", strNodes);
}

BOOL CZUVIVisualInfoMaps::XElementTreeMap::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    CString strRoot;
    // The root is a member that already exists at depth 0, so it is read directly and its kind
    // name is not looked up.
    if (tm.CutTag(L"ROOT", strRoot))
        m_Root.FromTag(strRoot);
    // The default is set ahead of the read, so a missing tag gives 1. The clamp turns 5 into 1 and
    // -1 into 0.
    m_nLayoutType = 1;
    tm.ReadInt(L"LAYOUT_TYPE", m_nLayoutType);
    m_nLayoutType = std::clamp(m_nLayoutType, 0, 1);
    return XElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoMaps::XElementTreeMap::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"LAYOUT_TYPE", m_nLayoutType, 1));
    CString strRoot;
    m_Root.ToTag(strRoot);
    CZUVITagManager::AppendNestedTag(strTag, L"ROOT", strRoot);
}

CZUVIVisualInfoMaps::XTreeMapData* CZUVIVisualInfoMaps::CreateTreeMapData(const CString& strName, int depth)
{
    if (strName == L"TreeMapNode")
        return new XTreeMapNode();
    // Only groups are limited by depth. A group at 255 is still made, and its leaves at 256 are
    // too, but a group at 256 is refused, which ends the recursion.
    if (strName == L"TreeMapGroup" && depth < XTreeMapGroup::MaxDepth)
        return new XTreeMapGroup(depth);
    return nullptr;
}

CZUVIVisualInfoMaps::XTreeMapData* CZUVIVisualInfoMaps::CreateTreeMapDataFromTag(const CString& strTag, int depth)
{
    CZUVITagManager tm(strTag);
    CString strName;
    tm.ReadRawString(L"NAME", strName);
    // Owned here while it reads: the read may run out of memory.
    std::unique_ptr<XTreeMapData> pData(CreateTreeMapData(strName, depth));
    // The record gets the whole text, not the remainder in tm, and reads it with a manager of its
    // own.
    if (pData != nullptr)
        pData->FromTag(strTag);
    // Ownership passes to the caller, which must take the pointer over at once, as the group's
    // reader does with a unique_ptr.
    return pData.release();
}

// The caller owns the new element. A name tested here must equal the one the element's constructor
// passes to XElement, or a saved element could not be made again on load.
CZUVIVisualInfo::XElement* CZUVIVisualInfoMaps::CreateElement(const CString& strElementName)
{
    if (strElementName == L"TagCloud")
        return new XElementTagCloud();
    if (strElementName == L"TreeMap")
        return new XElementTreeMap();
    return nullptr;
}

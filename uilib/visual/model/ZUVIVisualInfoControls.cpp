/*
 * Turns the settings of hosted windows, edits and grids into nested tag text and back.
 * CreateElement picks a record by name. FromTag of a derived kind takes its own tags out of the
 * text and hands the rest to XControlElement, which cuts out the colour block and passes it to the
 * kind through the virtual ReadColors. ToTag writes the base's tags first and the kind's own after
 * them. The helpers at the top form read and write pairs that share tag names, so a name changed
 * on one side must change on the other.
 */
#include "uilib/visual/model/ZUVIVisualInfoControls.h"

#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"

#include <algorithm>

namespace visualinfocontrols
{
using ColorData = ZUVI_GRID_COLOR_DATA::ColorData;

// The one place that sets COLORREF(-1) as the default handed along with a colour, so the write
// helpers below cannot differ in it.
void WriteColor(CString& strTag, LPCTSTR lpszName, COLORREF color)
{
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::WriteColor(lpszName, color, COLORREF(-1)));
}

// The grid's colour values and cell blocks with their tags, in the order they are written.
struct GridColorTag
{
    // The value is a pointer to member, not an address, so one row serves whichever grid record it
    // is applied to.
    LPCTSTR name;
    COLORREF ZUVI_GRID_COLOR_DATA::*value;
};
// A row added here is both read and written, since ReadGridColors and WriteGridColors loop over
// this table. BORDER_COLOR has no row; the two functions handle it by hand.
constexpr GridColorTag kGridColors[] = {
    {L"BACKGROUND_COLOR", &ZUVI_GRID_COLOR_DATA::m_clrBackground},
    {L"TEXT_COLOR", &ZUVI_GRID_COLOR_DATA::m_clrText},
    {L"HEADER_COLOR", &ZUVI_GRID_COLOR_DATA::m_clrHeader},
    {L"HORZLINE_COLOR", &ZUVI_GRID_COLOR_DATA::m_clrHorzLine},
    {L"VERTLINE_COLOR", &ZUVI_GRID_COLOR_DATA::m_clrVertLine},
    {L"TEXTPREVIEW_COLOR", &ZUVI_GRID_COLOR_DATA::m_clrPreviewText},
};

// The pointers lead into c itself, so the list may be used only while c lives, and writing through
// an entry changes c. ReadGridColors relies on that to fill the blocks in place.
std::vector<std::pair<LPCTSTR, ColorData*>> GridBlocks(CZUVIGridColors& c)
{
    return {{L"COLORS_EVEN", &c.m_EvenColors},
            {L"COLORS_ODD", &c.m_OddColors},
            {L"COLORS_GROUP", &c.m_GroupColors},
            {L"COLORS_GROUP_SEL", &c.m_GroupSelColors},
            {L"COLORS_GROUP_SEL_INACTIVE", &c.m_InactiveGroupSelColors},
            {L"COLORS_SEL", &c.m_SelColors},
            {L"COLORS_SEL_INACTIVE", &c.m_InactiveSelColors},
            {L"COLORS_HEADER", &c.m_HeaderColors},
            {L"COLORS_HEADER_SEL", &c.m_HeaderSelColors},
            {L"COLORS_LEFTOFFSET", &c.m_LeftOffsetColors}};
}

void ReadBlock(CZUVITagManager& tm, LPCTSTR lpszName, ColorData& block)
{
    CString strBlock;
    // Without the block nothing has been touched yet, so the cell colours stay as the caller left
    // them.
    if (!tm.CutTag(lpszName, strBlock))
        return;
    CZUVITagManager colors(strBlock);
    colors.ReadColor(L"BACKGROUND_COLOR", block.m_clrBackground);
    colors.ReadColor(L"TEXT_COLOR", block.m_clrText);
    colors.ReadColor(L"GRADIENT_COLOR", block.m_clrGradient);
    colors.ReadInt(L"GRADIENT_ANGLE", block.m_nGradientAngle);
    colors.ReadColor(L"BORDER_COLOR", block.m_clrBorder);
}

void WriteBlock(CString& strTag, LPCTSTR lpszName, const ColorData& block)
{
    // The values are collected in a string of their own, because their names also occur at the
    // grid's top level and have to end up inside the named block.
    CString strBlock;
    WriteColor(strBlock, L"BACKGROUND_COLOR", block.m_clrBackground);
    WriteColor(strBlock, L"TEXT_COLOR", block.m_clrText);
    WriteColor(strBlock, L"GRADIENT_COLOR", block.m_clrGradient);
    // The angle goes with 90 as its default, unlike the colours around it, which go with
    // COLORREF(-1).
    CZUVITagManager::AppendTag(strBlock, CZUVITagManager::FormatInt(L"GRADIENT_ANGLE", block.m_nGradientAngle, 90));
    WriteColor(strBlock, L"BORDER_COLOR", block.m_clrBorder);
    CZUVITagManager::AppendNestedTag(strTag, lpszName, strBlock);
}

void ReadGridColors(const CString& strTag, CZUVIGridColors& colors)
{
    CZUVITagManager tm(strTag);
    // The blocks are cut out before the single colours are read: they hold BACKGROUND_COLOR,
    // TEXT_COLOR and BORDER_COLOR too, and the reads below mean the grid's own values of those
    // names.
    for (const auto& block : GridBlocks(colors))
        ReadBlock(tm, block.first, *block.second);
    for (const GridColorTag& tag : kGridColors)
        tm.ReadColor(tag.name, colors.*tag.value);
    tm.ReadColor(L"BORDER_COLOR", colors.m_clrBorder);
}

void WriteGridColors(CString& strTag, const CZUVIGridColors& colors)
{
    for (const GridColorTag& tag : kGridColors)
        WriteColor(strTag, tag.name, colors.*tag.value);
    WriteColor(strTag, L"BORDER_COLOR", colors.m_clrBorder);
    // GridBlocks hands out writable pointers and so wants a non-const record. The cast is only for
    // sharing that list with the reader; WriteBlock takes the blocks as const and changes nothing.
    auto& writable = const_cast<CZUVIGridColors&>(colors);
    for (const auto& block : GridBlocks(writable))
        WriteBlock(strTag, block.first, *block.second);
}

// The scroll-bar colour block: nine of its words are described, the rest ride along.
void ReadScrollBarBlock(const CString& strTag, CZUVIScrollBar::FlatColors& colors)
{
    CZUVITagManager tm(strTag);
    // Tag words and member names cross over here: FACE_COLOR fills clrBackground, while clrFace
    // comes from BUTTON_COLOR. Match the pairs with WriteScrollBarBlock, not by similar names.
    tm.ReadColor(L"FACE_COLOR", colors.clrBackground);
    tm.ReadColor(L"FACE_PRESSED_COLOR", colors.clrPressedBackground);
    tm.ReadColor(L"BORDER_COLOR", colors.clrTrackBorder);
    tm.ReadColor(L"BUTTON_COLOR", colors.clrFace);
    tm.ReadColor(L"BUTTON_PRESSED_COLOR", colors.clrPressedFace);
    tm.ReadColor(L"BUTTON_BORDER_COLOR", colors.clrFaceBorder);
    tm.ReadColor(L"BUTTON_BORDER_PRESSED_COLOR", colors.clrPressedFaceBorder);
    tm.ReadBool(L"HIGHLIGHT_EFFECT", colors.bHotFace);
    tm.ReadBool(L"3D_EFFECT", colors.bGradient);
}

// Writes the same nine values under the same crossed names as ReadScrollBarBlock. Members outside
// these nine do not reach the text.
void WriteScrollBarBlock(CString& strTag, const CZUVIScrollBar::FlatColors& colors)
{
    WriteColor(strTag, L"FACE_COLOR", colors.clrBackground);
    WriteColor(strTag, L"FACE_PRESSED_COLOR", colors.clrPressedBackground);
    WriteColor(strTag, L"BORDER_COLOR", colors.clrTrackBorder);
    WriteColor(strTag, L"BUTTON_COLOR", colors.clrFace);
    WriteColor(strTag, L"BUTTON_PRESSED_COLOR", colors.clrPressedFace);
    WriteColor(strTag, L"BUTTON_BORDER_COLOR", colors.clrFaceBorder);
    WriteColor(strTag, L"BUTTON_BORDER_PRESSED_COLOR", colors.clrPressedFaceBorder);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"HIGHLIGHT_EFFECT", colors.bHotFace, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"3D_EFFECT", colors.bGradient, FALSE));
}

// XColoredControl finds this function and its write partner by overload on the record type. A
// further record type needs its own pair, declared above the templates that call it.
void ReadColorRecord(const CString& strTag, CZUVIWndHostColors& colors)
{
    CZUVITagManager tm(strTag);
    tm.ReadColor(L"BACKGROUND_COLOR", colors.clrBackground);
    tm.ReadColor(L"TEXT_COLOR", colors.clrText);
    tm.ReadColor(L"HIGHLIGHTED_COLOR", colors.clrHighlighted);
    tm.ReadColor(L"TEXTHIGHLIGHTED_COLOR", colors.clrTextHighlighted);
    tm.ReadColor(L"BORDER_COLOR", colors.clrBorder);
}

void WriteColorRecord(CString& strTag, const CZUVIWndHostColors& colors)
{
    WriteColor(strTag, L"BACKGROUND_COLOR", colors.clrBackground);
    WriteColor(strTag, L"TEXT_COLOR", colors.clrText);
    WriteColor(strTag, L"HIGHLIGHTED_COLOR", colors.clrHighlighted);
    WriteColor(strTag, L"TEXTHIGHLIGHTED_COLOR", colors.clrTextHighlighted);
    WriteColor(strTag, L"BORDER_COLOR", colors.clrBorder);
}

// The edit's overload: it has a prompt and a focused border colour where the host record has the
// two highlight colours.
void ReadColorRecord(const CString& strTag, CZUVIEditColors& colors)
{
    CZUVITagManager tm(strTag);
    tm.ReadColor(L"BACKGROUND_COLOR", colors.clrBackground);
    tm.ReadColor(L"TEXT_COLOR", colors.clrText);
    tm.ReadColor(L"PROMPT_COLOR", colors.clrPrompt);
    tm.ReadColor(L"BORDER_COLOR", colors.clrBorder);
    tm.ReadColor(L"BORDERFOCUSED_COLOR", colors.clrBorderFocused);
}

void WriteColorRecord(CString& strTag, const CZUVIEditColors& colors)
{
    WriteColor(strTag, L"BACKGROUND_COLOR", colors.clrBackground);
    WriteColor(strTag, L"TEXT_COLOR", colors.clrText);
    WriteColor(strTag, L"PROMPT_COLOR", colors.clrPrompt);
    WriteColor(strTag, L"BORDER_COLOR", colors.clrBorder);
    WriteColor(strTag, L"BORDERFOCUSED_COLOR", colors.clrBorderFocused);
}
}  // namespace visualinfocontrols
using namespace visualinfocontrols;

// --- common part ---------------------------------------------------------------------------------

BOOL CZUVIVisualInfoControls::XControlElement::FromTag(const CString& strTag)
{
    // The control's own colours, one colour record against the load's budget.
    CZUVIVisualLoadBudget::ChargeRead(1);
    CZUVITagManager tm(strTag);
    // Read raw here and written with FormatTag, whereas the edit's text uses ReadString with
    // FormatStringTag. Keep the two pairings apart when changing either side.
    tm.ReadRawString(L"RTC_CONTROL_NAME", m_strControlName);
    ReadVisualThemes(tm);
    CString strColors;
    // ReadColors is virtual, so the block lands in the record of the actual kind. With no COLORS
    // block it is not called and the record keeps what it held.
    if (tm.CutTag(L"COLORS", strColors))
        ReadColors(strColors);
    tm.ReadTextFormat(L"TEXTFORMAT", m_TextFormat);
    // The base gets the remaining buffer, not strTag, so it does not meet the blocks already cut
    // out here.
    return XElement::FromTag(tm.GetBuffer());
}

// Derived kinds call this first and append their own tags after it. WriteColors is virtual and
// fills the COLORS block from the kind's record.
void CZUVIVisualInfoControls::XControlElement::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatTag(L"RTC_CONTROL_NAME", m_strControlName));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatTextFormat(L"TEXTFORMAT", m_TextFormat, CZUVITextFormat()));
    CString strColors;
    WriteColors(strColors);
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS", strColors);
    WriteVisualThemes(strTag);
}

// --- the kinds with one colour record ------------------------------------------------------------

template <class TColors>
BOOL CZUVIVisualInfoControls::XColoredControl<TColors>::ReadColors(const CString& strTag)
{
    // Reads over the record in place, so it adds to the present colours and does not reset them
    // first.
    ReadColorRecord(strTag, m_Colors);
    return TRUE;
}

template <class TColors>
void CZUVIVisualInfoControls::XColoredControl<TColors>::WriteColors(CString& strTag) const
{
    WriteColorRecord(strTag, m_Colors);
}

template <class TColors>
BOOL CZUVIVisualInfoControls::XColoredControl<TColors>::AddColorTheme(const CString& strTag, int)
{
    // A theme starts from a default record and not from m_Colors, so its text has to name whatever
    // should differ from the type's defaults.
    TColors colors;
    ReadColorRecord(strTag, colors);
    // The index passed in is ignored and the theme goes to the end. Themes must therefore be added
    // in order, or WriteColorTheme will later find them under other positions.
    m_arColorThemes.Add(colors);
    return TRUE;
}

template <class TColors>
void CZUVIVisualInfoControls::XColoredControl<TColors>::WriteColorTheme(CString& strTag, int index) const
{
    // The index has to lie between 0 and GetColorThemeCount() - 1.
    WriteColorRecord(strTag, m_arColorThemes[index]);
}

// The template bodies are in this source file, so other sources link only against the types
// instantiated here. A new colour record needs a line of its own.
template class CZUVIVisualInfoControls::XColoredControl<CZUVIWndHostColors>;
template class CZUVIVisualInfoControls::XColoredControl<CZUVIEditColors>;

// --- edit ----------------------------------------------------------------------------------------

BOOL CZUVIVisualInfoControls::XElementControlEdit::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Read before the rest goes to XControlElement, which knows nothing of the text.
    tm.ReadString(L"TEXT_VALUE", m_strText);
    return XControlElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoControls::XElementControlEdit::ToTag(CString& strTag) const
{
    XControlElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"TEXT_VALUE", m_strText));
}

// --- grid ----------------------------------------------------------------------------------------

BOOL CZUVIVisualInfoControls::XWinScrollBars::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    int style = 1;
    tm.ReadInt(L"STYLE", style);
    // The style is held to 0 to 4: a saved 7 becomes 4, a -2 becomes 0, and a missing tag leaves
    // the 1 set above.
    m_nStyle = std::clamp(style, 0, 4);
    CString strColors;
    if (tm.CutTag(L"COLORS", strColors))
        ReadScrollBarBlock(strColors, m_Colors);
    return TRUE;
}

void CZUVIVisualInfoControls::XWinScrollBars::ToTag(CString& strTag) const
{
    // The default 1 equals the initial value of m_nStyle and the fallback in FromTag; the three
    // have to change together.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"STYLE", m_nStyle, 1));
    CString strColors;
    WriteScrollBarBlock(strColors, m_Colors);
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS", strColors);
}

BOOL CZUVIVisualInfoControls::XElementControlGrid::FromTag(const CString& strTag)
{
    // SCROLLBARS is cut out before the base runs because it holds a COLORS block of its own, and
    // the base looks for a block of that name as the grid's colours.
    CZUVITagManager tm(strTag);
    CString strBlock;
    // The grid keeps the whole colour block of its scroll-bar record; the style is not kept.
    if (tm.CutTag(L"SCROLLBARS", strBlock))
    {
        // The temporary starts with default colours. A SCROLLBARS block without COLORS thus sets
        // the grid's scroll-bar colours back to the defaults, while a missing SCROLLBARS block
        // leaves them alone.
        XWinScrollBars scrollBars;
        scrollBars.FromTag(strBlock);
        m_Colors.m_ScrollBarColors = scrollBars.m_Colors;
    }
    if (tm.CutTag(L"HEADER", strBlock))
    {
        CZUVITagManager header(strBlock);
        header.ReadBool(L"ENABLE", m_bHeader);
        header.ReadBool(L"SELECT_ALL_MARKER", m_bSelectAllMarker);
        header.ReadBool(L"DRAG_ITEMS", m_bDragHeaderItems);
        header.ReadUInt(L"FLAGS", m_nHeaderFlags);
    }
    // From here the base calls ReadColors below, which fills m_Colors but does not touch the
    // scroll-bar colours just stored in it.
    return XControlElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoControls::XElementControlGrid::ToTag(CString& strTag) const
{
    XControlElement::ToTag(strTag);
    // The temporary supplies the tag layout. Its style stays at the initial 1, whatever style the
    // text that was read had.
    XWinScrollBars scrollBars;
    scrollBars.m_Colors = m_Colors.m_ScrollBarColors;
    CString strScrollBars;
    scrollBars.ToTag(strScrollBars);
    CZUVITagManager::AppendNestedTag(strTag, L"SCROLLBARS", strScrollBars);
    CString strHeader;
    // The defaults passed here match the initial values of the members in the class: TRUE three
    // times and all bits set for the flags. Change both together.
    CZUVITagManager::AppendTag(strHeader, CZUVITagManager::FormatBool(L"ENABLE", m_bHeader, TRUE));
    CZUVITagManager::AppendTag(strHeader, CZUVITagManager::FormatBool(L"SELECT_ALL_MARKER", m_bSelectAllMarker, TRUE));
    CZUVITagManager::AppendTag(strHeader, CZUVITagManager::FormatBool(L"DRAG_ITEMS", m_bDragHeaderItems, TRUE));
    CZUVITagManager::AppendTag(strHeader, CZUVITagManager::FormatUInt(L"FLAGS", m_nHeaderFlags, 0xFFFFFFFF));
    CZUVITagManager::AppendNestedTag(strTag, L"HEADER", strHeader);
}

BOOL CZUVIVisualInfoControls::XElementControlGrid::ReadColors(const CString& strTag)
{
    // The scroll-bar colours are not part of the COLORS block; FromTag takes them from SCROLLBARS.
    ReadGridColors(strTag, m_Colors);
    return TRUE;
}

void CZUVIVisualInfoControls::XElementControlGrid::WriteColors(CString& strTag) const
{
    WriteGridColors(strTag, m_Colors);
}

BOOL CZUVIVisualInfoControls::XElementControlGrid::AddColorTheme(const CString& strTag, int)
{
    CZUVIGridColors colors;
    CZUVITagManager tm(strTag);
    CString strScrollBars;
    // A theme keeps its scroll-bar colours directly under SCROLLBAR_COLORS, with no style and no
    // inner COLORS block. They are cut out first since they too contain a BORDER_COLOR, which the
    // grid read below would look for.
    if (tm.CutTag(L"SCROLLBAR_COLORS", strScrollBars))
        ReadScrollBarBlock(strScrollBars, colors.m_ScrollBarColors);
    ReadGridColors(tm.GetBuffer(), colors);
    m_arColorThemes.push_back(colors);
    return TRUE;
}

void CZUVIVisualInfoControls::XElementControlGrid::WriteColorTheme(CString& strTag, int index) const
{
    // An index outside the list throws std::out_of_range; a negative one turns into a huge size_t
    // and throws as well.
    const CZUVIGridColors& colors = m_arColorThemes.at(size_t(index));
    WriteGridColors(strTag, colors);
    CString strScrollBars;
    WriteScrollBarBlock(strScrollBars, colors.m_ScrollBarColors);
    CZUVITagManager::AppendNestedTag(strTag, L"SCROLLBAR_COLORS", strScrollBars, TRUE);
}

// The caller owns the new element. The names are compared exactly, case included, and must equal
// those the constructors pass to the base; an unknown name gives nullptr.
CZUVIVisualInfo::XElement* CZUVIVisualInfoControls::CreateElement(const CString& strElementName)
{
    if (strElementName == L"ControlHost")
        return new XElementControlHost();
    if (strElementName == L"ControlEdit")
        return new XElementControlEdit();
    if (strElementName == L"ControlGrid")
        return new XElementControlGrid();
    return nullptr;
}

/*
 * Turns the tag text of a visual description into a tree of records and back. A load starts in the
 * root reader, which opens a budget, checks the outer blocks and passes the container block down;
 * the container makes each element through a factory that picks the record by its name tag, then
 * has the record read the same text. Colour themes of containers and elements go through one pair
 * of templates, which apply the count limit and charge the budget. Writers mirror the readers, so
 * a tag name or default changed on one side must change on the other.
 */
#include "uilib/visual/model/ZUVIVisualInfo.h"

#include "uilib/core/xml/ZUVIInfoBlocks.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"

#include <memory>
#include <algorithm>
#include <cstddef>
#include <cwctype>
#include <span>
#include <string>

namespace visualinfo
{
// Limits one coordinate to plus or minus 16777216, so 20000000 comes back as 16777216. Two bounded
// coordinates differ by at most 33554432, which still fits an int, so a width or height computed
// from them cannot overflow.
int Bounded(int value)
{
    return std::clamp(value, -CZUVIVisualInfo::MaxCoordinate, CZUVIVisualInfo::MaxCoordinate);
}

// Returns the text's length when only blanks are left. That is still a valid start for
// wstring::compare, which throws only for a position beyond the end, so callers need no check of
// their own.
std::size_t SkipBlanks(const std::wstring& text, std::size_t pos)
{
    while (pos < text.size() && std::iswspace(text[pos]) != 0)
        ++pos;
    return pos;
}

// A line break followed by that many tabs and nothing else.
bool IsIndentedLineBreak(const std::wstring& text, std::size_t first, std::size_t last, std::size_t tabs)
{
    // The extra 2 stands for the carriage return and line feed. The length is tested first because
    // it guarantees that first + 2 does not pass last, which the iterator range below relies on.
    return last - first == tabs + 2 && text.compare(first, 2, L"\r\n") == 0 &&
           std::all_of(text.begin() + std::ptrdiff_t(first) + 2, text.begin() + std::ptrdiff_t(last),
                       [](wchar_t c) { return c == L'\t'; });
}

// How many tabs the formatted writer put before every line of the first block of that name,
// whose trimmed value is given: one more than before its closing tag. 0 when the block does not
// stand as the writer lays it out (compact output, text written by hand).
std::size_t WrittenIndent(const std::wstring& text, const std::wstring& name, const std::wstring& value)
{
    // Example: for "<X>", a line break, three tabs, "abc", a line break, two tabs and "</X>", the
    // gap before the closing tag is 4 characters, so closeTabs is 2. The opening gap must then be
    // a line break and 3 tabs, and the result is 3.
    const std::wstring open = L"<" + name + L">";
    const std::size_t valueOpen = text.find(open);
    if (valueOpen == std::wstring::npos)
        return 0;
    const std::size_t afterOpen = valueOpen + open.size();
    const std::size_t valueStart = SkipBlanks(text, afterOpen);
    if (text.compare(valueStart, value.size(), value) != 0)
        return 0;
    const std::size_t valueEnd = valueStart + value.size();
    const std::size_t closeStart = SkipBlanks(text, valueEnd);
    if (text.compare(closeStart, name.size() + 3, L"</" + name + L">") != 0)
        return 0;
    // The positions are unsigned, so a gap shorter than a line break would wrap round when 2 is
    // subtracted. It counts as 0 tabs instead, and the length test in IsIndentedLineBreak then
    // rejects it.
    const std::size_t closeTabs = closeStart - valueEnd < 2 ? 0 : closeStart - valueEnd - 2;
    // Only the first closeTabs + 3 characters after the opening tag are compared: the line break
    // and closeTabs + 1 tabs. Blanks beyond them belong to the first line of the value itself,
    // which the trimming took off, and must not make the block look foreign.
    if (!IsIndentedLineBreak(text, valueEnd, closeStart, closeTabs) ||
        !IsIndentedLineBreak(text, afterOpen, std::min(valueStart, afterOpen + closeTabs + 3), closeTabs + 1))
        return 0;
    return closeTabs + 1;
}

// Takes that many tabs off each line after a line break that has them.
std::wstring WithoutIndent(const std::wstring& value, std::size_t tabs)
{
    // The line break is part of the search text, so only tabs at the start of a line are removed.
    // With tabs = 3, a line starting with 4 tabs keeps 1, and a line starting with 2 stays
    // unchanged.
    const std::wstring indent = L"\r\n" + std::wstring(tabs, L'\t');
    std::wstring plain;
    plain.reserve(value.size());
    std::size_t copied = 0;
    for (std::size_t pos = value.find(indent); pos != std::wstring::npos; pos = value.find(indent, copied))
    {
        plain.append(value, copied, pos - copied).append(L"\r\n");
        copied = pos + indent.size();
    }
    // Appends what follows the last match; without a match this is the whole value, so the text
    // comes back as it was.
    return plain.append(value, copied, std::wstring::npos);
}

// Cuts "VISUAL_THEMES" and hands add the text of each "VISUAL_THEME" in it, at most limit of them
// and each charged to the load's budget; the selected theme is read first when asked for.
template <class TAdd>
void ReadThemes(CZUVITagManager& tm, int limit, int* pSelected, TAdd add)
{
    CString strThemes;
    if (!tm.CutTag(L"VISUAL_THEMES", strThemes))
        return;
    CZUVITagManager themes(strThemes);
    if (pSelected != nullptr)
        themes.ReadInt(L"SELECTED", *pSelected);
    // The conditions run in order: the limit is tested before another item is fetched, and the
    // budget is charged only for an item that was found. A limit of 0 or less reads no theme,
    // though the selected index has been read by then.
    info_blocks::ListItems items(themes.GetBuffer(), L"VISUAL_THEME");
    CString strTheme;
    for (int i = 0; i < limit && items.Next(strTheme) && CZUVIVisualLoadBudget::ChargeRead(1); ++i)
        add(strTheme);
}

// "VISUAL_THEMES" starting with the given text, then one "VISUAL_THEME" per theme, each written by
// write; nothing without a theme.
template <class TWrite>
void WriteThemes(CString& strTag, const CString& strFirst, int count, TWrite write)
{
    // Returning here also drops strFirst, so a container without themes saves no "SELECTED" value
    // either.
    if (count <= 0)
        return;
    CString strThemes = strFirst;
    for (int i = 0; i < count; ++i)
    {
        CString strTheme;
        write(strTheme, i);
        CZUVITagManager::AppendNestedTag(strThemes, L"VISUAL_THEME", strTheme, TRUE);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"VISUAL_THEMES", strThemes, TRUE);
}
}  // namespace visualinfo
using namespace visualinfo;

// --- shared readers and writers ------------------------------------------------------------------

BOOL CZUVIVisualInfo::ReadBoundedRect(CZUVITagManager& tm, LPCTSTR lpszName, CRect& rect)
{
    // Read into a local first, so the caller's rectangle keeps its value when the tag cannot be
    // read. Each edge is limited on its own; left and right, or top and bottom, are not put in
    // order.
    CRect read;
    if (!tm.ReadRect(lpszName, read))
        return FALSE;
    rect = CRect(Bounded(read.left), Bounded(read.top), Bounded(read.right), Bounded(read.bottom));
    return TRUE;
}

// Works on a copy of the buffer made before the cut, because the layout around the block can no
// longer be measured once CutTag has taken it out. A block that is not laid out as the formatted
// writer does it gives an indent of 0 and is returned as cut.
BOOL CZUVIVisualInfo::CutRawBlock(CZUVITagManager& tm, LPCTSTR lpszName, CString& strBlock)
{
    const CString text = tm.GetBuffer();
    CString value;
    if (!tm.CutTag(lpszName, value))
        return FALSE;
    const std::size_t tabs = WrittenIndent(text.str(), lpszName, value.str());
    strBlock = tabs == 0 ? value : CString(WithoutIndent(value.str(), tabs));
    return TRUE;
}

// FormatBrush gives no text for a brush equal to the default one, so in that case an empty tag is
// written in its place. A reader can then tell a brush stated as empty from one that was not
// mentioned.
void CZUVIVisualInfo::WriteForcedBrush(CString& strTag, LPCTSTR lpszName, const CZUVIBrush& brush)
{
    const CString element = CZUVITagManager::FormatBrush(lpszName, brush, CZUVIBrush());
    CZUVITagManager::AppendTag(strTag,
                               element.IsEmpty() ? CZUVITagManager::FormatTag(lpszName, L"", nullptr, TRUE) : element);
}

// Fills four brushes only. m_brButtonHot has no tag here and keeps what the caller put in it,
// which is why the container and its themes empty it themselves before reading.
void CZUVIVisualInfo::ReadScrollBarColors(const CString& strTag, CZUVIVisualScrollBarColorTheme& colors)
{
    CZUVITagManager tm(strTag);
    tm.ReadBrush(L"FILL_BRUSH", colors.m_brFace);
    tm.ReadBrush(L"FILL_OUTLINE", colors.m_brBorder);
    tm.ReadBrush(L"NORMAL_BRUSH", colors.m_brButton);
    tm.ReadBrush(L"PRESSED_BRUSH", colors.m_brButtonPressed);
}

// The tag names must stay paired with the same members as in ReadScrollBarColors: "FILL_BRUSH" is
// the face and "NORMAL_BRUSH" the button.
void CZUVIVisualInfo::WriteScrollBarColors(CString& strTag, const CZUVIVisualScrollBarColorTheme& colors)
{
    WriteForcedBrush(strTag, L"FILL_BRUSH", colors.m_brFace);
    WriteForcedBrush(strTag, L"FILL_OUTLINE", colors.m_brBorder);
    WriteForcedBrush(strTag, L"NORMAL_BRUSH", colors.m_brButton);
    WriteForcedBrush(strTag, L"PRESSED_BRUSH", colors.m_brButtonPressed);
}

// --- image and data records ----------------------------------------------------------------------

BOOL CZUVIVisualInfo::XImage::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    info_blocks::ReadNested(tm, L"RESOURCE_ID", m_ID);
    tm.ReadRawString(L"RESOURCE_TYPE", m_strResourceType);
    tm.ReadString(L"PATH", m_strPath);
    // Both sizes go through a local and are limited before they reach the record. The icon size
    // may be negative down to the coordinate limit, while the destination size is held between 0
    // and that limit, so -5 becomes 0.
    CSize icon;
    if (tm.ReadSize(L"ICON_SIZE", icon))
        m_sizeIcon = CSize(Bounded(icon.cx), Bounded(icon.cy));
    tm.ReadBool(L"ALPHA_ICON", m_bAlphaIcon);
    tm.ReadBool(L"IGNORE_ALPHA_BITMAP", m_bIgnoreAlphaBitmap);
    tm.ReadBool(L"MAPTO3D", m_bMapTo3D);
    tm.ReadDouble(L"LIGHT_RATIO", m_dblLightRatio);
    tm.ReadDrawColor(L"COLOR_THEME", m_clrTheme);
    CZUVISize dest;
    if (tm.ReadDoubleSize(L"SIZE_DEST", dest))
        m_sizeDest =
            CZUVISize(std::clamp(dest.cx, 0., double(MaxCoordinate)), std::clamp(dest.cy, 0., double(MaxCoordinate)));
    return TRUE;
}

// The default given to each Format call must equal the member's initial value in the class: a
// value equal to it is left out, and a new record that finds no tag keeps its initial value. The
// light ratio, for one, is 1 in both places.
void CZUVIVisualInfo::XImage::ToTag(CString& strTag) const
{
    if (!m_ID.IsEmpty())
    {
        CString strID;
        m_ID.ToTag(strID);
        CZUVITagManager::AppendNestedTag(strTag, L"RESOURCE_ID", strID);
    }
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatTag(L"RESOURCE_TYPE", m_strResourceType));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"PATH", m_strPath));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::WriteSize(L"ICON_SIZE", m_sizeIcon, CSize(0, 0)));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"ALPHA_ICON", m_bAlphaIcon, FALSE));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatBool(L"IGNORE_ALPHA_BITMAP", m_bIgnoreAlphaBitmap, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"MAPTO3D", m_bMapTo3D, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"LIGHT_RATIO", m_dblLightRatio, 1.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDrawColor(L"COLOR_THEME", m_clrTheme, CZUVIColor()));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDoublePair(L"SIZE_DEST", m_sizeDest, CZUVISize()));
}

// The data name is not read here: CreateDataFromTag has already used it to choose the record and
// passed it to the factory. ToTag must still write it, or the saved text could not be turned into
// a record again.
BOOL CZUVIVisualInfo::XData::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadDouble(L"DATA_VALUE", m_dblValue);
    return TRUE;
}

void CZUVIVisualInfo::XData::ToTag(CString& strTag) const
{
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatTag(L"DATA_NAME", m_strDataName));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"DATA_VALUE", m_dblValue, 0.));
}

// --- element base --------------------------------------------------------------------------------

BOOL CZUVIVisualInfo::XElement::FromTag(const CString& strTag)
{
    // The last reader in the chain of an element: a derived record takes its own tags and nested
    // blocks first and passes the rest here. The rectangle is the bounded one, so coordinates from
    // a file cannot exceed the limit.
    CZUVITagManager tm(strTag);
    info_blocks::ReadNested(tm, L"ID", m_ID);
    ReadBoundedRect(tm, L"RECT", m_Rect);
    tm.ReadBool(L"VISIBLE", m_bIsVisible);
    tm.ReadBool(L"ENABLED", m_bIsEnabled);
    tm.ReadBool(L"AUTO_DESTROY", m_bIsAutoDestroy);
    return TRUE;
}

void CZUVIVisualInfo::XElement::ToTag(CString& strTag) const
{
    XBase::ToTag(strTag);
    info_blocks::WriteNested(strTag, L"ID", m_ID);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatRect(L"RECT", m_Rect, CRect(0, 0, 0, 0)));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"VISIBLE", m_bIsVisible, TRUE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"ENABLED", m_bIsEnabled, TRUE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"AUTO_DESTROY", m_bIsAutoDestroy, TRUE));
}

// Dispatches to the derived record's AddColorTheme, with -1 as the index because each theme is
// appended. The base version accepts the text and stores nothing. No selected theme is read, since
// elements keep none here.
void CZUVIVisualInfo::XElement::ReadVisualThemes(CZUVITagManager& tm)
{
    ReadThemes(tm, MaxColorThemes, nullptr, [this](const CString& strTheme) { AddColorTheme(strTheme, -1); });
}

// Relies on GetColorThemeCount and WriteColorTheme being overridden together: the indexes passed
// run from 0 to the count less one. With the base count of 0 nothing is written.
void CZUVIVisualInfo::XElement::WriteVisualThemes(CString& strTag) const
{
    WriteThemes(strTag, CString(), GetColorThemeCount(),
                [this](CString& strTheme, int index) { WriteColorTheme(strTheme, index); });
}

// --- container -----------------------------------------------------------------------------------

BOOL CZUVIVisualInfo::XScrollBars::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadBool(L"ENABLE", m_bEnable);
    // Starts from 0 and not from the current style, then limits the result to 0 to 4, so 9 is
    // stored as 4 and -1 as 0.
    int style = 0;
    tm.ReadInt(L"STYLE", style);
    m_nStyle = std::clamp(style, 0, 4);
    CString strColors;
    if (tm.CutTag(L"COLORS", strColors))
        ReadScrollBarColors(strColors, m_Colors);
    return TRUE;
}

void CZUVIVisualInfo::XScrollBars::ToTag(CString& strTag) const
{
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"ENABLE", m_bEnable, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"STYLE", m_nStyle, 0));
    CString strColors;
    WriteScrollBarColors(strColors, m_Colors);
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS", strColors);
}

CZUVIVisualInfo::XContainer::XContainer() : XBase(L"Container")
{
    // An empty colour set: a description states every colour it wants.
    m_ScrollBars.m_Colors.m_brFace.Empty();
    m_ScrollBars.m_Colors.m_brBorder.Empty();
    m_ScrollBars.m_Colors.m_brButton.Empty();
    m_ScrollBars.m_Colors.m_brButtonPressed.Empty();
    m_ScrollBars.m_Colors.m_brButtonHot.Empty();
}

// The array holds plain pointers and the container owns the elements behind them, so code that
// takes an element out must delete it or take over its ownership.
CZUVIVisualInfo::XContainer::~XContainer()
{
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
        delete m_arElements[i];
    m_arElements.RemoveAll();
}

BOOL CZUVIVisualInfo::XContainer::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Scroll bars, elements and themes are handled before the container's own "RECT", "FILL_BRUSH"
    // and "FILL_OUTLINE", because those names occur inside the nested blocks as well. Moving the
    // plain reads up could pick up an element's rectangle or a theme's fill.
    info_blocks::ReadNested(tm, L"SCROLLBARS", m_ScrollBars);
    info_blocks::ListItems elements(tm, L"ELEMENTS", L"ELEMENT");
    CString strElement;
    // The list size and the budget are tested before the next item is fetched. An element of
    // unknown kind gives null, is skipped and does not count towards MaxElements. New elements are
    // added to those already in the list.
    while (m_arElements.GetSize() < MaxElements && !CZUVIVisualLoadBudget::Refused() && elements.Next(strElement))
    {
        std::unique_ptr<XElement> pElement(CreateElementFromTag(strElement));
        if (pElement != nullptr)
        {
            // Ownership is released only after Add has succeeded. If growing the array throws, the
            // unique_ptr still deletes the element.
            m_arElements.Add(pElement.get());
            pElement.release();
        }
    }
    // Every theme read adds one: the room left is what the list may still take.
    ReadThemes(tm, MaxColorThemes - int(m_arColorThemes.GetSize()), &m_nColorTheme,
               [this](const CString& strTheme) { AddColorTheme(strTheme, -1); });
    tm.ReadBool(L"DYNAMIC_OBJECTS_ON_TOP", m_bDrawDynamicObjectsOnTop);
    ReadBoundedRect(tm, L"RECT", m_Rect);
    tm.ReadBrush(L"FILL_BRUSH", m_brFill);
    tm.ReadBrush(L"FILL_OUTLINE", m_brOutline);
    return TRUE;
}

void CZUVIVisualInfo::XContainer::ToTag(CString& strTag) const
{
    XBase::ToTag(strTag);
    CZUVITagManager::AppendTag(
        strTag, CZUVITagManager::FormatBool(L"DYNAMIC_OBJECTS_ON_TOP", m_bDrawDynamicObjectsOnTop, TRUE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatRect(L"RECT", m_Rect, CRect(0, 0, 0, 0)));
    WriteForcedBrush(strTag, L"FILL_BRUSH", m_brFill);
    WriteForcedBrush(strTag, L"FILL_OUTLINE", m_brOutline);
    info_blocks::WriteNested(strTag, L"SCROLLBARS", m_ScrollBars, TRUE);
    info_blocks::WriteList(strTag, L"ELEMENTS", L"ELEMENT",
                           std::span(m_arElements.GetData(), size_t(m_arElements.GetSize())), TRUE);
    // The selected index leads the themes block, where ReadThemes looks for it; -1, meaning no
    // selection, is left out.
    CString strSelected;
    CZUVITagManager::AppendTag(strSelected, CZUVITagManager::FormatInt(L"SELECTED", m_nColorTheme, -1));
    WriteThemes(strTag, strSelected, int(m_arColorThemes.GetSize()),
                [this](CString& strTheme, int index) { WriteColorTheme(strTheme, index); });
}

// Appends whatever index is passed. The theme and its name go into two arrays that must grow
// together, since WriteColorTheme uses one index for both.
BOOL CZUVIVisualInfo::XContainer::AddColorTheme(const CString& strTag, int)
{
    CZUVITagManager tm(strTag);
    CString strName;
    tm.ReadString(L"THEME_NAME", strName);
    CZUVIVisualContainerColorTheme theme;
    theme.m_ScrollBarColors = CZUVIVisualScrollBarColorTheme();
    for (CZUVIBrush* pBrush :
         {&theme.m_ScrollBarColors.m_brFace, &theme.m_ScrollBarColors.m_brBorder, &theme.m_ScrollBarColors.m_brButton,
          &theme.m_ScrollBarColors.m_brButtonPressed, &theme.m_ScrollBarColors.m_brButtonHot})
        pBrush->Empty();
    CString strScrollBars;
    // Cut before the theme's own brushes are read: the scroll-bar block uses "FILL_BRUSH" and
    // "FILL_OUTLINE" too, for its face and border.
    if (tm.CutTag(L"SCROLLBARS", strScrollBars))
        ReadScrollBarColors(strScrollBars, theme.m_ScrollBarColors);
    tm.ReadBrush(L"FILL_BRUSH", theme.m_brFill);
    tm.ReadBrush(L"FILL_OUTLINE", theme.m_brOutline);
    m_arColorThemes.Add(theme);
    m_arColorThemeNames.Add(strName);
    return TRUE;
}

void CZUVIVisualInfo::XContainer::WriteColorTheme(CString& strTag, int index) const
{
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"THEME_NAME", m_arColorThemeNames[index]));
    if (index < 0 || index >= m_arColorThemes.GetSize())
        return;
    const CZUVIVisualContainerColorTheme& theme = m_arColorThemes[index];
    WriteForcedBrush(strTag, L"FILL_BRUSH", theme.m_brFill);
    WriteForcedBrush(strTag, L"FILL_OUTLINE", theme.m_brOutline);
    CString strScrollBars;
    WriteScrollBarColors(strScrollBars, theme.m_ScrollBarColors);
    CZUVITagManager::AppendNestedTag(strTag, L"SCROLLBARS", strScrollBars, TRUE);
}

// --- root and factories --------------------------------------------------------------------------

CZUVIVisualInfo::CZUVIVisualInfo() : CZUVIBaseInfo(1, 0) {}

// Returns TRUE without a "CONTAINER" block, leaving the container as it was, while a missing root
// or header fails before the model is touched. A FALSE at the end comes after reading, so a caller
// must not take it to mean an unchanged model.
BOOL CZUVIVisualInfo::FromTag(const CString& strTag)
{
    // Declared first so that it spans the whole load; the final Refused() is evaluated before it
    // is destroyed.
    CZUVIVisualLoadBudget budget;
    CZUVITagManager tm(strTag);
    CString strRoot;
    if (!tm.CutTag(L"ZUVI_CONTAINER", strRoot))
        return FALSE;
    CZUVITagManager root(strRoot);
    CString strHeader;
    if (!root.CutTag(L"HEADER", strHeader))
        return FALSE;
    CZUVITagManager header(strHeader);
    // ReadUInt works on a UINT while the member is a DWORD, a different type, hence the local. The
    // current version stays when the tag is not read.
    UINT version = m_dwVersion;
    if (header.ReadUInt(L"VERSION", version))
        m_dwVersion = version;
    CString strContainer;
    if (root.CutTag(L"CONTAINER", strContainer))
        m_Container.FromTag(strContainer);
    return !CZUVIVisualLoadBudget::Refused();
}

// Builds the text from the inside out, each finished block being nested in the next. Version 0 is
// the default and is left out.
void CZUVIVisualInfo::ToTag(CString& strTag) const
{
    CString strHeader;
    CZUVITagManager::AppendTag(strHeader, CZUVITagManager::WriteUInt(L"VERSION", m_dwVersion, 0));
    CString strRoot;
    CZUVITagManager::AppendNestedTag(strRoot, L"HEADER", strHeader);
    CString strContainer;
    m_Container.ToTag(strContainer);
    CZUVITagManager::AppendNestedTag(strRoot, L"CONTAINER", strContainer);
    CZUVITagManager::AppendNestedTag(strTag, L"ZUVI_CONTAINER", strRoot);
}

// The caller owns the result. A missing or empty name and an unknown kind both give null; the
// result of the record's FromTag is not consulted, so a record that was made is returned either
// way.
CZUVIVisualInfo::XElement* CZUVIVisualInfo::CreateElementFromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    CString strName;
    if (!tm.ReadRawString(L"ELEMENT_NAME", strName) || strName.IsEmpty())
        return nullptr;
    // Owned here while it is read: a read may run out of memory.
    std::unique_ptr<XElement> pElement(CreateElement(strName));
    if (pElement != nullptr)
        pElement->FromTag(strTag);
    return pElement.release();
}

// Follows the same steps as CreateElementFromTag for data records, with "DATA_NAME" choosing the
// kind; the caller owns the result.
CZUVIVisualInfo::XData* CZUVIVisualInfo::CreateDataFromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    CString strName;
    if (!tm.ReadRawString(L"DATA_NAME", strName) || strName.IsEmpty())
        return nullptr;
    // Owned here while it is read: a read may run out of memory.
    std::unique_ptr<XData> pData(CreateDataObject(strName));
    if (pData != nullptr)
        pData->FromTag(strTag);
    return pData.release();
}

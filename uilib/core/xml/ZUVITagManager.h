#pragma once
// Reader and writer of the library's tag text: nested elements "<NAME>value</NAME>" without
// attributes, used by theme style documents and the ribbon and visual-container descriptions.
//
// Reading consumes the buffer: every element read is cut out, so reading one name repeatedly walks
// a list of siblings. Writers are static and return element text, empty when there is nothing to
// write (a value equal to its default).

#include "platform/mfc/MfcGeometry.h"
#include "platform/mfc/MfcString.h"
#include "uilib/core/colors/ZUVIGridColorData.h"

#include <functional>
#include <map>
#include <string>

class CZUVIBrush;
class CZUVIColor;
class CZUVIControlRenderer;
class CZUVIControlRendererParams;
class CZUVIImage;
class CZUVISize;
class CZUVIStrokeStyle;
class CZUVITextFormat;
class CZUVIToolBarImages;
class CZUVIToolTipParams;

class CZUVITagManager
{
public:
    explicit CZUVITagManager(LPCTSTR lpszBuffer = nullptr);

    void SetBuffer(LPCTSTR lpszBuffer);
    // What is left of the buffer after the elements read so far.
    CString GetBuffer() const;
    // The resource as 8-bit text up to its first NUL, widened through the system code page.
    BOOL LoadFromResource(LPCTSTR lpszResourceName, LPCTSTR lpszResourceType);

    // Cuts the first element of that name (with everything nested in it) out of the buffer and
    // gives its trimmed value; FALSE, with the buffer unchanged, when there is none or it is not closed.
    BOOL CutTag(LPCTSTR lpszName, CString& strValue);

    // Typed readers: FALSE with the output unchanged when the element is missing or does not parse.
    BOOL ReadBool(LPCTSTR lpszName, BOOL& value);
    BOOL ReadInt(LPCTSTR lpszName, int& value);
    BOOL ReadUInt(LPCTSTR lpszName, UINT& value);
    BOOL ReadInt64(LPCTSTR lpszName, LONGLONG& value);
    BOOL ReadDouble(LPCTSTR lpszName, double& value);
    // A number read as ReadDouble reads it, then kept within plus or minus the bound: a length or a
    // size from a file that would overflow what is made of it.
    BOOL ReadDoubleWithin(LPCTSTR lpszName, double& value, double bound);
    BOOL ReadString(LPCTSTR lpszName, CString& value);
    BOOL ReadRawString(LPCTSTR lpszName, CString& value);
    BOOL ReadColor(LPCTSTR lpszName, COLORREF& value);
    BOOL ReadDrawColor(LPCTSTR lpszName, CZUVIColor& value);
    BOOL ReadPoint(LPCTSTR lpszName, CPoint& value);
    BOOL ReadSize(LPCTSTR lpszName, CSize& value);
    BOOL ReadDoubleSize(LPCTSTR lpszName, CZUVISize& value);
    BOOL ReadRect(LPCTSTR lpszName, CRect& value);

    // Compound readers build the whole value from the element's children, a missing child giving
    // the type's default, and replace the output only when the element parses.
    BOOL ReadBrush(LPCTSTR lpszName, CZUVIBrush& value);
    // Needs a family and a size other than 0.
    BOOL ReadTextFormat(LPCTSTR lpszName, CZUVITextFormat& value);
    BOOL ReadStrokeStyle(LPCTSTR lpszName, CZUVIStrokeStyle& value);
    // Needs a resource id or a path.
    BOOL ReadImage(LPCTSTR lpszName, CZUVIImage& value);
    BOOL ReadColorSet(LPCTSTR lpszName, ZUVI_GRID_COLOR_DATA::ColorData& value);
    BOOL ReadGridColors(LPCTSTR lpszName, ZUVI_GRID_COLOR_DATA& value);
    BOOL ReadToolTipParams(LPCTSTR lpszName, CZUVIToolTipParams& value);

    // Skins and image strips: the document gives the geometry and the flags, the caller the image.
    // The strip is loaded from the named resource; FALSE, with the strip unchanged, when it cannot be.
    BOOL ReadToolBarImages(LPCTSTR lpszName, CZUVIToolBarImages& value, LPCTSTR lpszResourceName);
    // Keeps the image the parameters name; needs a non-empty image rectangle ("RECT", or "SIZE"
    // from the origin). The current colour shift goes into the parameters' colour mapping.
    BOOL ReadControlRendererParams(LPCTSTR lpszName, CZUVIControlRendererParams& value);
    // Re-creates the renderer from the parameters with the named resource; the renderer's own
    // creation result, which leaves it cleaned up when the image cannot be loaded.
    BOOL ReadControlRenderer(LPCTSTR lpszName, CZUVIControlRenderer& value, LPCTSTR lpszResourceName);

    // Writers.
    static CString FormatTag(LPCTSTR lpszName, LPCTSTR lpszText, LPCTSTR lpszDefault = nullptr, BOOL bForce = FALSE);
    static CString FormatStringTag(LPCTSTR lpszName, LPCTSTR lpszText, LPCTSTR lpszDefault = nullptr);
    static CString FormatBool(LPCTSTR lpszName, BOOL value, BOOL defaultValue);
    static CString FormatInt(LPCTSTR lpszName, int value, int defaultValue);
    static CString FormatUInt(LPCTSTR lpszName, UINT value, UINT defaultValue);
    static CString WriteUInt(LPCTSTR lpszName, UINT value, UINT defaultValue);
    static CString FormatDouble(LPCTSTR lpszName, double value, double defaultValue);
    static CString WriteColor(LPCTSTR lpszName, COLORREF value, COLORREF defaultValue);
    static CString FormatDrawColor(LPCTSTR lpszName, const CZUVIColor& value, const CZUVIColor& defaultValue);
    static CString WriteSize(LPCTSTR lpszName, const CSize& value, const CSize& defaultValue);
    static CString FormatRect(LPCTSTR lpszName, const CRect& value, const CRect& defaultValue);
    static CString FormatDoublePair(LPCTSTR lpszName, const CZUVISize& value, const CZUVISize& defaultValue);
    // Compound writers: nothing for an empty value or one equal to the default; otherwise the
    // children that differ from the type's defaults, nested in the element.
    static CString FormatBrush(LPCTSTR lpszName, const CZUVIBrush& value, const CZUVIBrush& defaultValue);
    static CString FormatImage(LPCTSTR lpszName, const CZUVIImage& value, const CZUVIImage& defaultValue);
    static CString FormatTextFormat(LPCTSTR lpszName, const CZUVITextFormat& value,
                                    const CZUVITextFormat& defaultValue);
    static CString FormatStrokeStyle(LPCTSTR lpszName, const CZUVIStrokeStyle& value,
                                     const CZUVIStrokeStyle& defaultValue);

    // Document building: elements go one per line in formatted output, nested content indented.
    static void AppendTag(CString& strOutput, const CString& strElement);
    static void AppendNestedTag(CString& strOutput, LPCTSTR lpszName, const CString& strContent, BOOL bForce = FALSE);

    static CString Escape(const CString& text);
    static CString Unescape(const CString& text);

    // Library-wide settings.
    static void SetFormattedOutput(BOOL bFormatted) { s_formattedOutput = bFormatted; }
    static BOOL IsFormattedOutput() { return s_formattedOutput; }
    // Colours read as three numbers are shifted in hue from the base toward the target (theme
    // colour variants); -1 in either switches the shift off.
    static void SetColorShift(COLORREF baseColor, COLORREF targetColor);

private:
    static COLORREF ShiftHue(COLORREF color);
    // Two numbers (int or double) written as named elements or as "a,b".
    template <typename T>
    BOOL ReadPair(LPCTSTR lpszName, LPCTSTR lpszFirst, LPCTSTR lpszSecond, T (&pair)[2]);
    // Cuts the element and makes a reader over its content.
    BOOL CutChildren(LPCTSTR lpszName, CZUVITagManager& children);
    BOOL ParseControlRendererParams(CZUVIControlRendererParams& params);
    // "r, g, b" or "r, g, b, a", each component times 255.
    static CString DrawColorText(const CZUVIColor& color);

    // Cut elements are blanked out with NUL characters rather than erased, and m_searchFrom keeps,
    // per name, where the next search may start: walking a long list of siblings stays linear.
    std::wstring m_buffer;
    std::map<std::wstring, std::size_t, std::less<>> m_searchFrom;

    static BOOL s_formattedOutput;
    static COLORREF s_baseColor;
    static COLORREF s_targetColor;
};

#pragma once
// Reader and writer of the library's tag text: nested elements "<NAME>value</NAME>" without
// attributes, used by theme style documents and the ribbon and visual-container descriptions.
//
// Reading consumes the buffer: every element read is cut out, so reading one name repeatedly walks
// a list of siblings. Writers are static and return element text, empty when there is nothing to
// write (a value equal to its default).

#include "platform/mfc/MfcGeometry.h"
#include "platform/mfc/MfcString.h"

#include <map>
#include <string>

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
    BOOL ReadString(LPCTSTR lpszName, CString& value);
    BOOL ReadRawString(LPCTSTR lpszName, CString& value);
    BOOL ReadColor(LPCTSTR lpszName, COLORREF& value);
    BOOL ReadPoint(LPCTSTR lpszName, CPoint& value);
    BOOL ReadSize(LPCTSTR lpszName, CSize& value);
    BOOL ReadRect(LPCTSTR lpszName, CRect& value);

    // Writers.
    static CString FormatTag(LPCTSTR lpszName, LPCTSTR lpszText, LPCTSTR lpszDefault = nullptr, BOOL bForce = FALSE);
    static CString FormatStringTag(LPCTSTR lpszName, LPCTSTR lpszText, LPCTSTR lpszDefault = nullptr);
    static CString FormatBool(LPCTSTR lpszName, BOOL value, BOOL defaultValue);
    static CString FormatInt(LPCTSTR lpszName, int value, int defaultValue);
    static CString FormatUInt(LPCTSTR lpszName, UINT value, UINT defaultValue);
    static CString WriteUInt(LPCTSTR lpszName, UINT value, UINT defaultValue);
    static CString FormatDouble(LPCTSTR lpszName, double value, double defaultValue);
    static CString WriteColor(LPCTSTR lpszName, COLORREF value, COLORREF defaultValue);
    static CString WriteSize(LPCTSTR lpszName, const CSize& value, const CSize& defaultValue);
    static CString FormatRect(LPCTSTR lpszName, const CRect& value, const CRect& defaultValue);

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
    // Two integers written as named elements or as "a,b".
    BOOL ReadIntPair(LPCTSTR lpszName, LPCTSTR lpszFirst, LPCTSTR lpszSecond, int (&pair)[2]);

    // Cut elements are blanked out with NUL characters rather than erased, and m_searchFrom keeps,
    // per name, where the next search may start: walking a long list of siblings stays linear.
    std::wstring m_buffer;
    std::map<std::wstring, std::size_t> m_searchFrom;

    static BOOL s_formattedOutput;
    static COLORREF s_baseColor;
    static COLORREF s_targetColor;
};

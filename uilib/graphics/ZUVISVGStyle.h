#pragma once
// The presentation properties of one SVG declaration text ("fill: red; stroke-width: 2"), as a
// "style" attribute or a CSS rule gives them. An empty value means the property was not given.

#include "platform/mfc/Mfc.h"

class CZUVISVGStyle
{
public:
    enum Property
    {
        kFill,
        kFillRule,
        kOpacity,
        kFillOpacity,
        kStroke,
        kStrokeWidth,
        kStrokeDashArray,
        kStrokeDashOffset,
        kStrokeOpacity,
        kStrokeLineCap,
        kStrokeLineJoin,
        kClipPath,
        kMask,
        kFontFamily,
        kFontSize,
        kFontWeight,
        kFontStyle,
        kTextDecoration,
        kTextAnchor,
        kVisibility,
        kDisplay,
        kMarkerStart,
        kMarkerEnd,
        kColor,
        kClipRule,
        kMarkerMid,
        kPropertyCount
    };

    static LPCWSTR GetPropertyName(int property);

    // Clears the record, then takes every property the text gives.
    void ReadAttributes(const CString& text);
    // Values of the other record that are given replace this record's.
    void Merge(const CZUVISVGStyle& other);

    const CString& Get(int property) const { return m_values[property]; }
    void Set(int property, const CString& value) { m_values[property] = value; }

    // The value of a property in a declaration text: the name at the start or after a blank or
    // ";", then ":" after optional blanks; the value runs to the next ";", trimmed. Empty if absent.
    static CString GetProperty(const CString& text, LPCWSTR lpszName);

private:
    CString m_values[kPropertyCount];
};

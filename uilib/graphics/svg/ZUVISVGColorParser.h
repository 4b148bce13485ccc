#pragma once
// Colour and paint texts of SVG documents: "#rgb" and "#rrggbb", the functional rgb(), rgba(),
// hsl() and hsla() forms, the named colours and the CSS system colour names. An unreadable colour
// is the empty colour; nothing here fails a document.

#include "uilib/graphics/types/ZUVIColor.h"

CZUVIColor ParseSVGColor(const CString& text);

// One rgb() component: its integer value, or with "%" the value scaled to 0..255.
int ParseColorComponent(const CString& text);

// What a "fill" or "stroke" text asks of the brush that paints it.
struct ZUVISVGPaint
{
    enum Kind
    {
        kUnchanged,     // empty text, "inherit" or a colour that cannot be read
        kNone,          // "none": the "none" flag is set
        kCurrentColor,  // "currentColor": the "currentColor" flag is set
        kSolid,         // a solid colour with an opacity
        kReference,     // a gradient or pattern by id, with a fallback colour when one follows it
        kContextFill,   // "context-fill": the fill of the element a marker or "use" is drawn for
        kContextStroke  // "context-stroke": its stroke
    };
    Kind kind = kUnchanged;
    CZUVIColor color;
    double opacity = 1.;
    CString reference;
};

ZUVISVGPaint ParseSVGPaint(const CString& text);

// An opacity: a number, or a percentage.
double ParseSVGOpacity(const CString& text, double dblDefault);

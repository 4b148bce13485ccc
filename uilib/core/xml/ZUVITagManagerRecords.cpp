// Tag text of compound values: the drawing layer's brushes, images, text formats and stroke
// styles (read and written), and the colour sets, skins, image strips and tooltip looks that style
// documents describe (read only).
#include "uilib/core/xml/ZUVITagManager.h"

#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <algorithm>

namespace
{
// ReadBrush clamps a TYPE to 0..18, so 25 becomes 18 and -3 becomes 0, the single-colour kind that
// carries one COLOR instead of a COLORS pair.
constexpr int kLastGradientKind = 18;
// Weights outside 100..900 are pulled to the nearer end when a text format is read: 1000 gives
// 900, 0 gives 100.
constexpr int kLightestWeight = 100;
constexpr int kBoldestWeight = 900;
constexpr int kLastFontStyle = 2;
constexpr int kLastTextAlignment = 2;
// A stroke's miter limit and dash offset are kept to plus or minus this, far past any drawn line:
// a larger number would not even fit the drawing layer's floats.
constexpr double kMostStrokeValue = 1 << 24;
}  // namespace

// First step of every compound reader here. The element leaves this reader's buffer as soon as it
// is found, so a caller that then rejects the content has still consumed it, and the next read of
// the same name goes on to the next sibling. The children reader holds its own copy of the content
// and is untouched when the element is missing.
BOOL CZUVITagManager::CutChildren(LPCTSTR lpszName, CZUVITagManager& children)
{
    CString text;
    if (!CutTag(lpszName, text))
        return FALSE;
    children.SetBuffer(text);
    return TRUE;
}

// An element that is present but has no usable children still succeeds and gives kind 0, a default
// colour and opacity 1. Nothing of the previous brush is merged in, because the result is built in
// a local and assigned whole.
BOOL CZUVITagManager::ReadBrush(LPCTSTR lpszName, CZUVIBrush& value)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    int kind = 0;
    double opacity = 1.;
    // The results are ignored on purpose: a reader that fails leaves its output alone, so the
    // values set above act as the defaults.
    tags.ReadInt(L"TYPE", kind);
    tags.ReadDouble(L"OPACITY", opacity);
    kind = std::clamp(kind, 0, kLastGradientKind);
    opacity = std::clamp(opacity, 0., 1.);

    CZUVIColor color1, color2;
    // The clamped kind decides which children are looked for, so a negative TYPE reads COLOR and
    // one above the range reads COLORS. FormatBrush makes the same split when writing.
    if (kind == 0)
        tags.ReadDrawColor(L"COLOR", color1);
    else
    {
        CZUVITagManager pair;
        if (tags.CutChildren(L"COLORS", pair))
        {
            // Both calls use the same name: the first cuts the leading COLOR out, so the second
            // finds the one after it. With a single COLOR in the pair, color2 keeps its default.
            pair.ReadDrawColor(L"COLOR", color1);
            pair.ReadDrawColor(L"COLOR", color2);
        }
    }
    CZUVIBrush brush;
    brush.SetColors(color1, color2, kind, opacity);

    CZUVIImage texture;
    BOOL watermark = FALSE;
    tags.ReadBool(L"WATERMARK", watermark);
    // WATERMARK only has an effect together with a texture that reads successfully. For a gradient
    // kind, the colour handed over with the texture is the first of the pair.
    if (tags.ReadImage(L"TEXTURE", texture))
        brush.SetTexture(texture, color1, watermark);
    value = brush;
    return TRUE;
}

// The default value only decides whether anything is written at all. The children are compared
// with the type's own defaults, so the element can be read without knowing defaultValue. The
// constants passed here, 0 for TYPE and 1 for OPACITY, must stay equal to the ones ReadBrush
// starts from, or an omitted child would come back changed.
CString CZUVITagManager::FormatBrush(LPCTSTR lpszName, const CZUVIBrush& value, const CZUVIBrush& defaultValue)
{
    if (value.IsEmpty() || value == defaultValue)
        return CString();
    CString content;
    AppendTag(content, FormatInt(L"TYPE", value.GetGradientType(), 0));
    AppendTag(content, FormatDouble(L"OPACITY", value.GetOpacity(), 1.));
    if (value.GetGradientType() == 0)
        AppendTag(content, FormatDrawColor(L"COLOR", value.GetColor(), CZUVIColor()));
    else
    {
        // Both of a pair are written, empty or not: the reader takes them by position.
        CString pair;
        AppendTag(pair, FormatTag(L"COLOR", DrawColorText(value.GetColor())));
        AppendTag(pair, FormatTag(L"COLOR", DrawColorText(value.GetGradientColor())));
        AppendNestedTag(content, L"COLORS", pair);
    }
    AppendTag(content, FormatImage(L"TEXTURE", value.GetTexture(), CZUVIImage()));
    AppendTag(content, FormatBool(L"WATERMARK", value.GetTextureAnchoring(), FALSE));
    CString element;
    AppendNestedTag(element, lpszName, content);
    return element;
}

// Works on a local image, so the output is replaced only after the check for a source has passed.
BOOL CZUVITagManager::ReadImage(LPCTSTR lpszName, CZUVIImage& value)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    UINT id = 0;
    CString type, path;
    BOOL mapTo3D = FALSE;
    double colorEffect = 1.;
    CZUVIColor tint;
    CZUVISize size;
    tags.ReadUInt(L"RESOURCE_ID", id);
    tags.ReadRawString(L"RESOURCE_TYPE", type);
    tags.ReadString(L"PATH", path);
    // Id 0 counts as no resource. The type alone is not enough to name an image, and a refused
    // element has already been cut from the caller's buffer.
    if (id == 0 && path.IsEmpty())
        return FALSE;
    tags.ReadBool(L"MAPTO3D", mapTo3D);
    tags.ReadDouble(L"LIGHT_RATIO", colorEffect);
    tags.ReadDrawColor(L"COLOR_THEME", tint);
    tags.ReadDoubleSize(L"SIZE_DEST", size);

    CZUVIImage image;
    // A missing type is passed as null rather than as an empty string.
    image.SetResource(id, type.IsEmpty() ? nullptr : LPCTSTR(type));
    image.SetPath(path);
    image.SetMapTo3DColors(mapTo3D);
    // One number carries three effects by its range. 0.7 calls MakeDarker(0.7), 1.3 calls
    // MakeLighter(0.3) and 2.4 calls MakePale(0.4). Exactly 2 is still the lighter range, with
    // 1.0. A value of 1, the default, and values of 0 or below apply no effect.
    if (colorEffect > 0. && colorEffect < 1.)
        image.MakeDarker(colorEffect);
    else if (colorEffect > 1. && colorEffect <= 2.)
        image.MakeLighter(colorEffect - 1.);
    else if (colorEffect > 2.)
        image.MakePale(colorEffect - 2.);
    image.SetTintColor(tint);
    image.SetSize(size);
    value = image;
    return TRUE;
}

// Counterpart of ReadImage; each default given below has to match the value that reader starts
// from.
CString CZUVITagManager::FormatImage(LPCTSTR lpszName, const CZUVIImage& value, const CZUVIImage& defaultValue)
{
    if (value.IsEmpty() || value == defaultValue)
        return CString();
    CString content;
    AppendTag(content, FormatUInt(L"RESOURCE_ID", value.GetResourceID(), 0));
    // FormatTag here pairs with ReadRawString in ReadImage, while PATH pairs FormatStringTag with
    // ReadString. Changing the form on one side means changing it on the other.
    AppendTag(content, FormatTag(L"RESOURCE_TYPE", value.GetResourceType()));
    AppendTag(content, FormatStringTag(L"PATH", value.GetPath()));
    AppendTag(content, FormatBool(L"MAPTO3D", value.IsMapTo3DColors(), FALSE));
    // The effect is stored as the single number that ReadImage splits into darker, lighter and
    // pale; 1 means none and is left out.
    AppendTag(content, FormatDouble(L"LIGHT_RATIO", value.GetColorEffect(), 1.));
    AppendTag(content, FormatDrawColor(L"COLOR_THEME", value.GetTintColor(), CZUVIColor()));
    AppendTag(content, FormatDoublePair(L"SIZE_DEST", value.GetRequestedSize(), CZUVISize()));
    CString element;
    AppendNestedTag(element, lpszName, content);
    return element;
}

// Family and size are mandatory and are checked before any optional child is read; everything else
// falls back to the defaults below.
BOOL CZUVITagManager::ReadTextFormat(LPCTSTR lpszName, CZUVITextFormat& value)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    CString family, locale;
    double size = 0.;
    // The tests run left to right, so SIZE is not even looked for without a family. Only a size of
    // exactly 0 is refused: a negative one passes, and a larger magnitude is cut to kMaxFontSize,
    // which also bounds the later conversion to float.
    if (!tags.ReadRawString(L"FAMILY", family) || family.IsEmpty() ||
        !tags.ReadDoubleWithin(L"SIZE", size, CZUVITextFormat::kMaxFontSize) || size == 0.)
        return FALSE;
    // FormatTextFormat leaves out children equal to these values, so the two lists must agree.
    int weight = CZUVITextFormat::kWeightNormal, style = 0, horizontal = 0, vertical = 0;
    BOOL underline = FALSE, strikethrough = FALSE, wordWrap = FALSE, clipping = FALSE;
    double angle = 0.;
    tags.ReadInt(L"WEIGHT", weight);
    tags.ReadInt(L"STYLE", style);
    tags.ReadString(L"LOCALE", locale);
    tags.ReadInt(L"ALIGN_HORZ", horizontal);
    tags.ReadInt(L"ALIGN_VERT", vertical);
    tags.ReadBool(L"UNDERLINE", underline);
    tags.ReadBool(L"STRIKETHROUGH", strikethrough);
    tags.ReadBool(L"WORD_WRAP", wordWrap);
    tags.ReadBool(L"CLIPPING", clipping);
    tags.ReadDouble(L"ANGLE", angle);

    // Out-of-range numbers are corrected rather than failing the element: weight 1000 becomes 900
    // and style 5 becomes 2. The alignments below are treated the same way.
    CZUVITextFormat format(family, float(size), std::clamp(weight, kLightestWeight, kBoldestWeight),
                           std::clamp(style, 0, kLastFontStyle), locale);
    format.SetTextAlignment(std::clamp(horizontal, 0, kLastTextAlignment));
    format.SetTextVerticalAlignment(std::clamp(vertical, 0, kLastTextAlignment));
    format.SetUnderline(underline);
    format.SetStrikethrough(strikethrough);
    format.SetWordWrap(wordWrap);
    format.SetClipText(clipping);
    format.SetDrawingAngle(angle);
    value = format;
    return TRUE;
}

// A format without a family or a size stands for the default GUI font and is not written.
CString CZUVITagManager::FormatTextFormat(LPCTSTR lpszName, const CZUVITextFormat& value,
                                          const CZUVITextFormat& defaultValue)
{
    // The same two conditions make ReadTextFormat refuse an element, so none is written that it
    // would reject for lacking a family or a size.
    if (value.GetFontFamily().IsEmpty() || value.GetFontSize() == 0.f || value == defaultValue)
        return CString();
    CString content;
    AppendTag(content, FormatTag(L"FAMILY", value.GetFontFamily()));
    // The default 0 cannot equal the size here, since the guard above has turned 0 away. Passing a
    // real size as the default would drop a child the reader insists on.
    AppendTag(content, FormatDouble(L"SIZE", value.GetFontSize(), 0.));
    AppendTag(content, FormatInt(L"WEIGHT", value.GetFontWeight(), CZUVITextFormat::kWeightNormal));
    AppendTag(content, FormatInt(L"STYLE", value.GetFontStyle(), 0));
    AppendTag(content, FormatStringTag(L"LOCALE", value.GetFontLocale()));
    AppendTag(content, FormatInt(L"ALIGN_HORZ", value.GetTextAlignment(), 0));
    AppendTag(content, FormatInt(L"ALIGN_VERT", value.GetTextVerticalAlignment(), 0));
    AppendTag(content, FormatBool(L"UNDERLINE", value.IsUnderline(), FALSE));
    AppendTag(content, FormatBool(L"STRIKETHROUGH", value.IsStrikethrough(), FALSE));
    AppendTag(content, FormatBool(L"WORD_WRAP", value.IsWordWrap(), FALSE));
    AppendTag(content, FormatBool(L"CLIPPING", value.IsClipText(), FALSE));
    AppendTag(content, FormatDouble(L"ANGLE", value.GetDrawingAngle(), 0.));
    CString element;
    AppendNestedTag(element, lpszName, content);
    return element;
}

// No child is mandatory: an empty element gives a style made from the starting values below.
BOOL CZUVITagManager::ReadStrokeStyle(LPCTSTR lpszName, CZUVIStrokeStyle& value)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    int startCap = 0, endCap = 0, dashCap = 0, lineJoin = 0, dashStyle = 0;
    // These literals must equal the defaults of a default-constructed CZUVIStrokeStyle, because
    // FormatStrokeStyle omits children by comparing with that object. If the two drift apart, an
    // omitted child reads back as a different value.
    double miterLimit = 10., dashOffset = 0.;
    tags.ReadInt(L"STARTCAP", startCap);
    tags.ReadInt(L"ENDCAP", endCap);
    tags.ReadInt(L"DASHCAP", dashCap);
    tags.ReadInt(L"LINEJOIN", lineJoin);
    // A limit of 1e9 is cut to 16777216 before the conversion to float below; the dash offset gets
    // the same bound.
    tags.ReadDoubleWithin(L"MITERLIMIT", miterLimit, kMostStrokeValue);
    tags.ReadInt(L"DASHSTYLE", dashStyle);
    tags.ReadDoubleWithin(L"DASHOFFSET", dashOffset, kMostStrokeValue);
    value = CZUVIStrokeStyle(startCap, endCap, dashCap, lineJoin, float(miterLimit), dashStyle, float(dashOffset));
    return TRUE;
}

CString CZUVITagManager::FormatStrokeStyle(LPCTSTR lpszName, const CZUVIStrokeStyle& value,
                                           const CZUVIStrokeStyle& defaultValue)
{
    if (value.IsDefault() || value == defaultValue)
        return CString();
    // Supplies the per-child defaults, which are separate from defaultValue: a style that differs
    // from defaultValue is still written as its differences from this one.
    const CZUVIStrokeStyle defaults;
    CString content;
    AppendTag(content, FormatInt(L"STARTCAP", value.GetStartCap(), defaults.GetStartCap()));
    AppendTag(content, FormatInt(L"ENDCAP", value.GetEndCap(), defaults.GetEndCap()));
    AppendTag(content, FormatInt(L"DASHCAP", value.GetDashCap(), defaults.GetDashCap()));
    AppendTag(content, FormatInt(L"LINEJOIN", value.GetLineJoin(), defaults.GetLineJoin()));
    AppendTag(content, FormatDouble(L"MITERLIMIT", value.GetMiterLimit(), defaults.GetMiterLimit()));
    AppendTag(content, FormatInt(L"DASHSTYLE", value.GetDashStyle(), defaults.GetDashStyle()));
    AppendTag(content, FormatDouble(L"DASHOFFSET", value.GetDashOffset(), defaults.GetDashOffset()));
    CString element;
    AppendNestedTag(element, lpszName, content);
    return element;
}

// Used for each set nested in ReadGridColors. The children are read into a fresh set, so a colour
// missing from the document returns to the type's default and does not keep what the caller had.
BOOL CZUVITagManager::ReadColorSet(LPCTSTR lpszName, ZUVI_GRID_COLOR_DATA::ColorData& value)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    ZUVI_GRID_COLOR_DATA::ColorData colors;
    tags.ReadColor(L"COLOR_FILL", colors.m_clrBackground);
    tags.ReadColor(L"COLOR_TEXT", colors.m_clrText);
    tags.ReadColor(L"COLOR_FILLGRADIENT", colors.m_clrGradient);
    tags.ReadInt(L"GRADIENT_ANGLE", colors.m_nGradientAngle);
    tags.ReadColor(L"COLOR_BORDER", colors.m_clrBorder);
    value = colors;
    return TRUE;
}

// Goes two levels deep: each named set is cut out of the grid element and parsed by ReadColorSet
// with a reader of its own. A missing set stays at its default and does not fail the whole.
BOOL CZUVITagManager::ReadGridColors(LPCTSTR lpszName, ZUVI_GRID_COLOR_DATA& value)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    ZUVI_GRID_COLOR_DATA colors;
    tags.ReadColorSet(L"EVEN_COLORS", colors.m_EvenColors);
    tags.ReadColorSet(L"ODD_COLORS", colors.m_OddColors);
    tags.ReadColorSet(L"GROUP_COLORS", colors.m_GroupColors);
    tags.ReadColorSet(L"GROUP_SEL_COLORS", colors.m_GroupSelColors);
    tags.ReadColorSet(L"SEL_COLORS", colors.m_SelColors);
    tags.ReadColorSet(L"HEADER_COLORS", colors.m_HeaderColors);
    tags.ReadColorSet(L"HEADER_SEL_COLORS", colors.m_HeaderSelColors);
    tags.ReadColorSet(L"OFFSET_COLORS", colors.m_LeftOffsetColors);
    // The grid's own colours come after the sets. COLOR_TEXT is also a child name inside a set,
    // and by now the sets read above have left the buffer together with their children, so they
    // cannot be mistaken for the grid's.
    tags.ReadColor(L"COLOR_BACKGROUND", colors.m_clrBackground);
    tags.ReadColor(L"COLOR_TEXT", colors.m_clrText);
    tags.ReadColor(L"COLOR_HEADER", colors.m_clrHeader);
    tags.ReadColor(L"COLOR_H_LINE", colors.m_clrHorzLine);
    tags.ReadColor(L"COLOR_V_LINE", colors.m_clrVertLine);
    tags.ReadColor(L"COLOR_PREVIEW_TEXT", colors.m_clrPreviewText);
    value = colors;
    return TRUE;
}

// The children are read straight into a default-constructed object, so whatever the document omits
// keeps the constructor's value, not the caller's.
BOOL CZUVITagManager::ReadToolTipParams(LPCTSTR lpszName, CZUVIToolTipParams& value)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    CZUVIToolTipParams params;
    tags.ReadBool(L"BALLON", params.m_bBalloonTooltip);
    tags.ReadBool(L"DRAW_ICON", params.m_bDrawIcon);
    tags.ReadBool(L"DRAW_DESCRIPTION", params.m_bDrawDescription);
    tags.ReadInt(L"MAX_DESC_WIDTH", params.m_nMaxDescrWidth);
    tags.ReadBool(L"ROUNDED_CORNERS", params.m_bRoundedCorners);
    tags.ReadBool(L"BOLD_LABEL", params.m_bBoldLabel);
    tags.ReadColor(L"COLOR_FILL", params.m_clrFill);
    tags.ReadColor(L"COLOR_FILLGRADIENT", params.m_clrFillGradient);
    tags.ReadInt(L"GRADIENT_ANGLE", params.m_nGradientAngle);
    tags.ReadColor(L"COLOR_TEXT", params.m_clrText);
    tags.ReadColor(L"COLOR_BORDER", params.m_clrBorder);
    tags.ReadBool(L"DRAW_SEPARATOR", params.m_bDrawSeparator);
    value = params;
    return TRUE;
}

// Loaded into a store of its own first, so that a failed load leaves the caller's strip as it was.
BOOL CZUVITagManager::ReadToolBarImages(LPCTSTR lpszName, CZUVIToolBarImages& value, LPCTSTR lpszResourceName)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    // Without a SIZE child the caller's current image size stays in force.
    CSize size = value.GetImageSize();
    BOOL checkBeforePremultiply = TRUE, mapTo3D = TRUE;
    COLORREF transparent = COLORREF(-1);
    tags.ReadSize(L"SIZE", size);
    tags.ReadBool(L"PREMLTCHECK", checkBeforePremultiply);
    tags.ReadBool(L"MAPTO3D", mapTo3D);
    const BOOL hasTransparent = tags.ReadColor(L"TRANSPARENT", transparent);

    CZUVIToolBarImages images;
    images.SetCheckBeforePremultiply(checkBeforePremultiply);
    images.SetMapTo3DColors(mapTo3D);
    // A size of 0 by 0, from the document or from the caller's strip, stands for the whole bitmap
    // as one image. No size is set before the load then, and SetSingleImage follows once the
    // bitmap is there.
    const bool wholeBitmap = size == CSize(0, 0);
    if (!wholeBitmap)
        images.SetImageSize(size);
    if (!images.LoadEx(lpszResourceName))
        return FALSE;
    if (wholeBitmap)
        images.SetSingleImage(FALSE);
    if (hasTransparent)
        images.SetTransparentColor(transparent);
    // Both colours must be set; -1 in either one leaves the strip's colours as loaded.
    if (s_baseColor != COLORREF(-1) && s_targetColor != COLORREF(-1))
        images.MapColor(s_baseColor, s_targetColor);
    // Mirrored only in a right-to-left layout, and only when the strip has 32 bits per pixel and
    // the document names no transparent colour.
    if (CZUVIToolBarImages::IsRTL() && !hasTransparent && images.GetBitsPerPixel() == 32)
        images.Mirror();
    return images.CopyTo(value);
}

// Shared by the two skin readers, and run on the reader that holds the element's content. It fills
// params in place and may have changed them before returning FALSE, so both callers pass a local
// object.
BOOL CZUVITagManager::ParseControlRendererParams(CZUVIControlRendererParams& params)
{
    CSize size;
    // RECT wins, and SIZE is tried only when RECT is missing or does not parse. A SIZE of 20 by 30
    // gives the rectangle 0, 0, 20, 30. With neither, the rectangle stays as the caller set it.
    if (!ReadRect(L"RECT", params.m_rectImage) && ReadSize(L"SIZE", size))
        params.m_rectImage = CRect(CPoint(0, 0), size);
    // A rectangle with no width or no height counts as empty, so a SIZE of 0 by 30 is refused as
    // well.
    if (params.m_rectImage.IsRectEmpty())
        return FALSE;
    ReadRect(L"CORNERS", params.m_rectCorners);
    ReadRect(L"SIDES", params.m_rectSides);
    ReadRect(L"INTERIOR", params.m_rectInter);
    ReadColor(L"TRANSPARENT", params.m_clrTransparent);
    ReadBool(L"PREMLTCHECK", params.m_bPreMultiplyCheck);
    ReadBool(L"MAPTO3D", params.m_bMapTo3DColors);
    // Passed on unconditionally, even when either is -1 and the shift is off.
    params.SetMapColors(s_baseColor, s_targetColor);
    return TRUE;
}

BOOL CZUVITagManager::ReadControlRendererParams(LPCTSTR lpszName, CZUVIControlRendererParams& value)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    CZUVIControlRendererParams params;
    // Only the three members that identify the image are carried over. Geometry and flags start
    // from the defaults, so a child missing from the document does not inherit the caller's
    // earlier setting.
    params.m_uiResourceId = value.m_uiResourceId;
    params.m_strResourceName = value.m_strResourceName;
    params.m_hBitmap = value.m_hBitmap;
    if (!tags.ParseControlRendererParams(params))
        return FALSE;
    value = params;
    return TRUE;
}

BOOL CZUVITagManager::ReadControlRenderer(LPCTSTR lpszName, CZUVIControlRenderer& value, LPCTSTR lpszResourceName)
{
    CZUVITagManager tags;
    if (!CutChildren(lpszName, tags))
        return FALSE;
    // The empty rectangles are placeholders: the parse below has to supply an image rectangle, or
    // the function returns before the renderer is touched.
    CZUVIControlRendererParams params(lpszResourceName, CRect(), CRect());
    if (!tags.ParseControlRendererParams(params))
        return FALSE;
    // From here on the old renderer is not preserved, unlike the earlier failures, which leave it
    // as it was.
    return value.Create(params);
}

#include "HostileSvgDocuments.h"

#include "uilib/graphics/ZUVISVGBase.h"
#include "uilib/graphics/ZUVISVGImage.h"

#include <algorithm>
#include <cmath>

namespace
{
std::string Document(const std::string& body, int size = 20)
{
    const std::string n = std::to_string(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n + "\">" + body + "</svg>";
}

// Ten of the element in a definition, each further level using the one before ten times, and
// one use of the last: 10^levels copies in a few lines.
std::string TenfoldUses(const std::string& element, int levels)
{
    std::string body = "<defs><g id='u0'>" + RepeatedText(element, 10) + "</g>";
    for (int level = 1; level < levels; level++)
        body += "<g id='u" + std::to_string(level) + "'>" +
                RepeatedText("<use href='#u" + std::to_string(level - 1) + "'/>", 10) + "</g>";
    return body + "</defs><use href='#u" + std::to_string(levels - 1) + "'/>";
}

const std::string kRed = "<rect width='4' height='4' fill='#FF0000'/>";

std::string EntityBomb()
{
    std::string text = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e0 \"lollollollollol\">";
    for (int i = 1; i < 30; i++)
        text += "<!ENTITY e" + std::to_string(i) + " \"" + RepeatedText("&e" + std::to_string(i - 1) + ";", 10) + "\">";
    return text + "]>" + Document("<text>&e29;</text>");
}

// Near the 8 MB a document may have, in elements with ids: the XML parser would read them all
// before the element budget cuts the document short.
std::string ElementsNearTheSizeLimit()
{
    std::string body;
    for (int i = 0; i < 360000; i++)
        body += "<rect id='i" + std::to_string(i) + "'/>";
    return Document(body);
}

// A few hundred bytes whose entities expand to 100,000 elements of two attributes (3 MB, within
// the growth entities may have).
std::string EntitiesOfElements()
{
    std::string text = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e0 \"" +
                       RepeatedText("<rect width='1' height='1'/>", 10) + "\">";
    for (int i = 1; i < 5; i++)
        text += "<!ENTITY e" + std::to_string(i) + " \"" + RepeatedText("&e" + std::to_string(i - 1) + ";", 10) + "\">";
    return text + "]>" + Document("<g>&e4;</g>");
}

// Markers m0 to m7, each drawing fifty lines that carry the next at both ends: 100^8 markers.
std::string GrowingMarkers()
{
    std::string defs = "<defs>";
    for (int i = 0; i < 8; i++)
        defs += "<marker id='m" + std::to_string(i) + "'>" +
                RepeatedText("<line x1='0' y1='0' x2='1' y2='0' stroke='red' marker-start='url(#m" +
                                 std::to_string(i + 1) + ")' marker-end='url(#m" + std::to_string(i + 1) + ")'/>",
                             50) +
                "</marker>";
    return Document(defs + "</defs>" + kRed +
                    "<line x1='2' y1='10' x2='18' y2='10' stroke='red' marker-end='url(#m0)'/>");
}
}  // namespace

std::string RepeatedText(const std::string& text, int count)
{
    std::string result;
    result.reserve(text.size() * size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; i++)
        result += text;
    return result;
}

std::string OneSquareDocument(int side)
{
    return Document(kRed, side);
}

int LargestAllowedSide(int kind)
{
    const double budgetSide =
        std::sqrt(ZUVISVGLimits::kMaxDrawWork / ZUVISVGDrawWeights::ForBackEnd(kind).surfacePixel);
    return int(std::min(std::floor(budgetSide), std::sqrt(double(CZUVISVGImage::kMaxRenderPixels))));
}

std::string ManyIdsDocument()
{
    std::string ids = "<svg><style>.x{fill:red}</style><rect id='first' class='x'/>";
    for (int i = 0; i < 30000; i++)
        ids += "<rect id='i" + std::to_string(i) + "'/>";
    return ids + "</svg>";
}

std::string UnresolvedUsesDocument()
{
    return "<svg>" + RepeatedText("<rect/>", 7000) + RepeatedText("<use href='#missing'/>", 7000) + "</svg>";
}

std::vector<HostileSvgDocument> HostileRenderDocuments()
{
    // A marker whose content carries the marker itself, at both ends of each line.
    const std::string selfMarker = Document(
        "<defs><marker id='m'>" +
        RepeatedText("<line x1='0' y1='0' x2='1' y2='0' stroke='red' marker-start='url(#m)' "
                     "marker-end='url(#m)'/>",
                     50) +
        "</marker></defs>" + kRed + "<line x1='2' y1='10' x2='18' y2='10' stroke='red' marker-end='url(#m)'/>");
    const std::string deep = Document(RepeatedText("<g>", 200) + kRed + RepeatedText("</g>", 200) + kRed);
    const std::string deepViewports =
        Document(kRed + RepeatedText("<svg width='20' height='20' viewBox='0 0 20 20'>", 150) +
                 "<rect width='4' height='4' fill='#00FF00'/>" + RepeatedText("</svg>", 150));
    // A thousand elements each asking for the whole of a large surface, or for a hundred thousand
    // dashes: hours of drawing from a few hundred bytes.
    const std::string wideLayers = Document(
        kRed + TenfoldUses("<g opacity='0.5'><rect x='8' width='2040' height='2048' fill='blue'/></g>", 3), 2048);
    const std::string wideRadials = Document(
        "<defs><radialGradient id='g'><stop offset='0' stop-color='blue'/><stop offset='1' stop-color='green'/>"
        "</radialGradient></defs>" +
            kRed + TenfoldUses("<rect x='8' width='2040' height='2048' fill='url(#g)'/>", 3),
        2048);
    const std::string fineDashes =
        Document(kRed + TenfoldUses("<line x2='100000' y1='10' y2='10' stroke='blue' stroke-dasharray='0.5'/>", 3), 64);
    const std::string wrongTypes =
        Document("<rect width='abc' height='4' fill='#00FF00'/><rect width='4' height='4' fill='notacolor'/>"
                 "<rect width='4' height='4' fill='#00FF00' opacity='much' transform='scale(q)'/>"
                 "<circle r='-3' fill='#00FF00'/><path d='M 0 0 L 4 0 L 4 4 L 0 4 Z L x y' fill='#FF0000'/>");
    return {
        {"entity bomb", EntityBomb(), false, L"CZUVISVGImage: document refused"},
        {"marker naming itself", selfMarker, true, L"CZUVISVGImage: marker drawn inside itself"},
        {"markers growing", GrowingMarkers(), true, L"CZUVISVGImage: too much drawing work"},
        {"deep nesting", deep, true, L"CZUVISVGImage: elements nested too deeply"},
        {"deep viewports", deepViewports, true, L"CZUVISVGImage: elements nested too deeply"},
        {"use fan-out", Document(kRed + TenfoldUses("<rect width='1' height='1'/>", 7)), true,
         L"CZUVISVGImage: copies too large"},
        {"surface-sized layers", wideLayers, true, L"CZUVISVGImage: too much drawing work"},
        {"surface-sized radial gradients", wideRadials, true, L"CZUVISVGImage: too much drawing work"},
        {"fine dashes", fineDashes, true, L"CZUVISVGImage: too much drawing work"},
        {"use loop", Document("<g id='a'>" + kRed + "<use href='#a'/></g>"), true, L"cannot create used element"},
        {"wrong types", wrongTypes, true, L"CZUVISVGImage: Unsupported command: x"},
        {"truncated", Document(kRed).substr(0, 80), false, L"CZUVISVGImage: cannot read document"},
        {"8 MB of elements with ids", ElementsNearTheSizeLimit(), false,
         L"CZUVISVGImage: document refused: too many elements and attributes"},
        {"entities expanding to elements", EntitiesOfElements(), false,
         L"CZUVISVGImage: document refused: too many elements and attributes"},
    };
}

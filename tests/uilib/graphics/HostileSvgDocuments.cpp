/*
 * Builds SVG texts that are costly to read or draw and pairs each with the message expected when
 * it is refused or cut short. Small helpers repeat a fragment or chain definitions tenfold, and a
 * common wrapper puts most results into a square root element. The read table is built on first
 * use and then shared, also by the lookup by name, while the render table is built anew on each
 * call, so its caller owns those texts. Several counts come from the library's own limit
 * constants, so these documents move with the limits, while literal counts must be kept in step by
 * hand.
 */
#include "tests/uilib/graphics/HostileSvgDocuments.h"

#include "uilib/graphics/svg/ZUVISVGBase.h"
#include "uilib/graphics/svg/ZUVISVGGradient.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"
#include "uilib/graphics/svg/ZUVISVGStyle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace
{
// The size becomes both width and height, with no viewBox, so one user unit is one pixel. The body
// goes in unescaped, and no prolog is written: a caller that needs a DOCTYPE or XML declaration
// puts it in front of the result.
std::string Document(const std::string& body, int size = 20)
{
    const std::string n = std::to_string(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n + "\">" + body + "</svg>";
}

// Ten of the element in a definition, each further level using the one before ten times, and
// one use of the last: 10^levels copies in a few lines.
std::string TenfoldUses(const std::string& element, int levels)
{
    // Level 0 holds the element itself ten times and each later level holds ten uses, so levels =
    // 3 makes groups u0 to u2 and 10 x 10 x 10 = 1,000 copies, and 7 makes ten million. Being in
    // defs, the groups draw only through the last use. At least one level is needed, or that use
    // would name a group that is not there.
    std::string body = "<defs><g id='u0'>" + RepeatedText(element, 10) + "</g>";
    for (int level = 1; level < levels; level++)
        body += "<g id='u" + std::to_string(level) + "'>" +
                RepeatedText("<use href='#u" + std::to_string(level - 1) + "'/>", 10) + "</g>";
    return body + "</defs><use href='#u" + std::to_string(levels - 1) + "'/>";
}

// Without x and y the square lies at (0, 0). Render documents put their other shapes beside it,
// often from x = 8 on, so that it stays visible whatever is cut.
const std::string kRed = "<rect width='4' height='4' fill='#FF0000'/>";

// Entities of ten references each, nine levels deep (10^9 copies of the first); refer(name) writes
// one reference as the subset does.
std::string EntityLevels(const std::function<std::string(const std::string&)>& refer)
{
    // The text of e0 is 15 characters, so e9 stands for 15 x 10^9 of them. refer gets the bare
    // name, such as e0, and must add the ampersand and the semicolon itself, which lets a caller
    // spell the ampersand in another way.
    std::string subset = "<!ENTITY e0 \"lollollollollol\">";
    for (int i = 1; i < 10; i++)
        subset +=
            "<!ENTITY e" + std::to_string(i) + " \"" + RepeatedText(refer("e" + std::to_string(i - 1)), 10) + "\">";
    return subset;
}

// Entities of entities of ten elements written as character references: 10^5 elements.
std::string CharacterReferencesToElements()
{
    // XML resolves a character reference in an entity's value when the entity is declared, so
    // "&#60;g/>" is stored as "<g/>" and becomes an element where e0 is used. The text itself thus
    // shows hardly any start tags. Ten elements in e0 and four levels above it give 10 x 10^4
    // elements.
    std::string entities = "<!ENTITY e0 \"" + RepeatedText("&#60;g/>", 10) + "\">";
    for (int i = 1; i < 5; i++)
        entities +=
            "<!ENTITY e" + std::to_string(i) + " \"" + RepeatedText("&e" + std::to_string(i - 1) + ";", 10) + "\">";
    return "<!DOCTYPE svg [" + entities + "]>" + Document("&e4;");
}

// 10,000 elements made by entities from one start tag in the text, each taking 5,000 default
// attributes: fifty million attribute nodes.
std::string DefaultsOnElementsOfEntities()
{
    // Here e0 holds a single element, so e4 expands to 10^4 of them, not 10^5.
    std::string entities = "<!ENTITY e0 \"<g/>\">";
    for (int i = 1; i < 5; i++)
        entities +=
            "<!ENTITY e" + std::to_string(i) + " \"" + RepeatedText("&e" + std::to_string(i - 1) + ";", 10) + "\">";
    // One ATTLIST declares a0 to a4999. A parser adds every declared default to each g that does
    // not write the attribute, so the elements grow without naming any of them.
    std::string defaults = "<!ATTLIST g";
    for (int i = 0; i < 5000; i++)
        defaults += " a" + std::to_string(i) + " CDATA \"1\"";
    // The first ">" ends the ATTLIST, which was left open for the loop, and "]>" then ends the
    // subset and the DOCTYPE.
    return "<!DOCTYPE svg [" + entities + defaults + ">]>" + Document("&e4;");
}

// About 100 KB of path data, written once: 300 uses of it ask for some 30 MB of copies from a
// short document. This constant and the next are filled during start-up, so the functions that
// read them must not be called from another source file's static initialisers.
const std::string kPathDefinition = "<defs><path id='p' d='M0 0" + RepeatedText(" L1 1", 20000) + "'/></defs>";
// The gradient has as many stops as one may have, so its own length is no reason to cut it and
// only the copying is put to the test. Its id g0 is also the start of the chain in
// DerivedGradients.
const std::string kStopsDefinition = "<defs><linearGradient id='g0'>" +
                                     RepeatedText("<stop offset='.5'/>", CZUVISVGGradient::kMaxStops) +
                                     "</linearGradient></defs>";

// Each gradient has no stops of its own and so takes those of the one its href names. g1 refers to
// g0, g2 to g1 and so on to g1999, so a reader that copies stops along the chain holds 2,000 full
// sets.
std::string DerivedGradients()
{
    std::string derived;
    for (int i = 1; i < 2000; i++)
        derived += "<linearGradient id='g" + std::to_string(i) + "' href='#g" + std::to_string(i - 1) + "'/>";
    return Document(kStopsDefinition + derived);
}

// A group fifty deep used from fifty deep: its copy would pass the depth limit.
std::string DeepCopy()
{
    // Neither half is deep enough alone: 51 groups in the first, 50 round the use in the second.
    // Only the copy adds them up to more than 100. The first half is closed before the second
    // begins, since a use inside the group it names would be a loop and bring another message.
    return Document("<g id='deep'>" + RepeatedText("<g>", 50) + "<rect/>" + RepeatedText("</g>", 50) + "</g>" +
                    RepeatedText("<g>", 50) + "<use href='#deep'/>" + RepeatedText("</g>", 50));
}

// Each level holds ten copies of the one before: 10^12 elements unbounded.
std::string TenfoldGrowth()
{
    // The groups are not in defs, so each level counts as content itself and not only the last: g0
    // to g4 alone come to 1 + 10 + 100 + 1,000 + 10,000 rectangles.
    std::string body = "<g id='g0'><rect/></g>";
    for (int i = 1; i <= 12; i++)
        body += "<g id='g" + std::to_string(i) + "'>" +
                RepeatedText("<use href='#g" + std::to_string(i - 1) + "'/>", 10) + "</g>";
    return Document(body);
}

std::string ManyStyleSheets()
{
    // The sheets know only class a and the rectangles have only class b, so no search ends early
    // with a match. Were every rectangle looked up in every sheet, that would be 3,000 x 20,000 =
    // 60 million searches.
    return Document(RepeatedText("<g><style>.a{fill:red}</style></g>", 3000) +
                    RepeatedText("<rect class='b'/>", 20000));
}

// Selectors of many descendant steps that fail at their first, over deeply nested elements.
std::string SelectorExplosion()
{
    // Read from the right, rect.xN matches, and each g step can then be any of several of the 60
    // groups above. As no element is named a, a matcher that goes back on failure would try every
    // way to share out the groups before giving up.
    std::string rules = "<style>";
    for (int i = 0; i < 200; i++)
        rules += "a g g g g g g g g g g g g g g g g g g g rect.x" + std::to_string(i) + ", ";
    std::string elements;
    // With i % 200 each class from x0 to x199 falls to ten rectangles, so every rectangle meets
    // the last step of exactly one selector and starts its costly search.
    for (int i = 0; i < 2000; i++)
        elements += "<rect class='x" + std::to_string(i % 200) + "'/>";
    // Each selector from the loop ends in a comma, so the list needs a last selector before its
    // braces. No element has class y, so this one adds no match.
    return Document(rules + "g rect.y { fill: red }</style>" + RepeatedText("<g>", 60) + elements +
                    RepeatedText("</g>", 60));
}

// Descendant rules for stops whose ancestors never match, over a gradient of the most stops 50
// groups deep, the last element read: every stop tries every rule up all its ancestors, some 80
// million tests unbounded.
std::string StopRulesOverDeepStops()
{
    // The rules name ancestors a0 to a4999, none of which exists, so each test has to climb
    // through all the groups above the stop before it fails.
    std::string rules = "<style>";
    for (int i = 0; i < 5000; i++)
        rules += "a" + std::to_string(i) + " stop{stop-color:red}";
    // No id is needed, as nothing refers to the gradient: the cost lies in styling its stops while
    // the document is read.
    const std::string gradient =
        "<linearGradient>" + RepeatedText("<stop offset='.5'/>", CZUVISVGGradient::kMaxStops) + "</linearGradient>";
    return Document(rules + "</style>" + RepeatedText("<g>", 50) + gradient + RepeatedText("</g>", 50));
}

std::string RulesOverTheLimit()
{
    std::string rules = "<style>";
    // The "<=" is meant: it writes one rule more than the limit, the smallest sheet that must be
    // cut. The selectors name an element as well as a class, unlike the plain class rules of
    // GroupStyle, so the two cover different kinds of rule.
    for (size_t i = 0; i <= CZUVISVGStyleSheet::kMaxRules; i++)
        rules += "rect.r" + std::to_string(i) + " { fill: red }";
    return Document(rules + "</style><rect/>");
}

// A group's own style of simple class rules, which the document's sheet leaves to the group.
std::string GroupStyle(size_t nRules)
{
    // Only the style element is returned. The caller must place it inside a group, or it becomes a
    // sheet of the document and no longer tests a group's own rules.
    std::string rules = "<style>";
    for (size_t i = 0; i < nRules; i++)
        rules += ".r" + std::to_string(i) + "{fill:red}";
    return rules + "</style>";
}

std::string NestedGroups(int levels)
{
    return Document(RepeatedText("<g>", levels) + RepeatedText("</g>", levels));
}

// A dash list of 250,000 entries, the most numbers one value may hold (in commas: a group's
// style sheet drops blanks).
std::string HugeDashList()
{
    // Half a million characters in one value. On 14,000 elements, a copy for each would be 3.5
    // billion numbers, so the list has to be cut or shared.
    return RepeatedText("1,", 250000);
}

// Groups each holding a style of the most rules a group may have, in one selector list.
std::string GroupsOfManyRules(int nGroups, size_t nRules)
{
    // The list is built once and repeated in each group, as ".r0,.r1,.r2" for three rules. At
    // 10,000 selectors a group, 3 groups are read and cut short, while 100 groups hold a million
    // selectors and are refused before reading.
    std::string selectors;
    for (size_t i = 0; i < nRules; i++)
        selectors += (i == 0 ? ".r" : ",.r") + std::to_string(i);
    return Document(RepeatedText("<g><style>" + selectors + "{fill:red}</style><rect/></g>", nGroups));
}

// The levels of entities, every name with an "\u0100" after its "e", in UTF-16.
std::string WideEntityBomb()
{
    std::string subset = EntityLevels([](const std::string& name) { return "&" + name + ";"; });
    // References and declarations must both be renamed, or the entities would refer to names that
    // are not declared. "\xC4\x80" is U+0100 in UTF-8, so e0 becomes e, U+0100, 0.
    for (const char* const form : {"&e", "ENTITY e"})
    {
        const std::string wide = std::string(form) + "\xC4\x80";
        // The search goes on behind the inserted text. The new text begins with the form that is
        // looked for, so searching from the same place again would find it for ever.
        for (size_t at = subset.find(form); at != std::string::npos; at = subset.find(form, at + wide.size()))
            subset.replace(at, std::strlen(form), wide);
    }
    // Conversion comes last because the search above works on UTF-8 bytes. The literal is split
    // before "9;" since a hexadecimal escape takes in every hex digit that follows and would
    // swallow the 9.
    return Utf16Document("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE svg [" + subset + "]>" +
                         Document("<text>&e\xC4\x80"
                                  "9;</text>"));
}

std::vector<HostileSvgDocument> BuildReadDocuments()
{
    // form is the ampersand as a character reference. "&#38;e0;" is stored as "&e0;" when the
    // entity is declared and is expanded only where the entity is used, so the levels grow
    // although the subset does not show a plain reference.
    const auto byReference = [](const char* form)
    {
        return "<!DOCTYPE svg [" + EntityLevels([form](const std::string& name) { return form + name + ";"; }) + "]>" +
               Document("<text>&e9;</text>");
    };
    // Messages shared by several rows. The first two belong to documents refused outright, the
    // third to documents that are read with their remaining copies left out, so they go with false
    // and true in the rows.
    const wchar_t* const expanding = L"CZUVISVGImage: document refused: its entities expand too far";
    const wchar_t* const markup = L"CZUVISVGImage: document refused: too many elements and attributes to read";
    const wchar_t* const copies = L"CZUVISVGImage: copies too large, the rest is skipped";
    // Each row aims at one limit, and its message tells that this limit and no other stopped it.
    // In "attribute defaults", for example, e5 is 10^5 x 15 characters, 1.5 MB for each of 50
    // rectangles, or 75 MB. The bare ampersands are not well-formed XML, hence the message of an
    // unreadable document. When a count changes, check that the row still stays below the other
    // limits.
    return {
        {"character references", byReference("&#38;"), false, expanding},
        {"hexadecimal references", byReference("&#x26;"), false, expanding},
        {"attribute defaults",
         "<!DOCTYPE svg [" + EntityLevels([](const std::string& name) { return "&" + name + ";"; }) +
             "<!ATTLIST rect class CDATA \"&e5;\">]>" + Document(RepeatedText("<rect/>", 50)),
         false, expanding},
        {"400,000 ampersands",
         "<!DOCTYPE svg [<!ENTITY a \"x\">]>" + Document("<text>" + std::string(400000, '&') + ";&a;</text>"), false,
         L"CZUVISVGImage: cannot read document"},
        {"100,000 elements", Document(RepeatedText("<g/>", 100000)), false, markup},
        {"UTF-16 entity bomb of non-ASCII names", WideEntityBomb(), false, expanding},
        {"UTF-16 1,000,000 elements of a non-ASCII name", Utf16Document(Document(RepeatedText("<\xC4\x80/>", 1000000))),
         false, markup},
        {"default attributes of 20,000 elements",
         "<!DOCTYPE svg [<!ATTLIST rect a CDATA \"1\" b CDATA \"2\" c CDATA \"3\" d CDATA \"4\">]>" +
             Document(RepeatedText("<rect/>", 20000)),
         false, markup},
        {"character references to elements", CharacterReferencesToElements(), false, markup},
        {"defaults on elements made by entities", DefaultsOnElementsOfEntities(), false, expanding},
        {"used paths", Document(kPathDefinition + RepeatedText("<use href='#p'/>", 300)), true, copies},
        {"used gradients", Document(kStopsDefinition + RepeatedText("<use href='#g0'/>", 2000)), true, copies},
        {"derived gradients", DerivedGradients(), true, copies},
        {"deep copy", DeepCopy(), true, L"CZUVISVGImage: elements nested too deeply: copy of"},
        {"10^12 use growth", TenfoldGrowth(), true, L"CZUVISVGImage: too many elements"},
        {"30,000 ids", ManyIdsDocument(), true, L"CZUVISVGImage: too many elements, the rest is skipped"},
        {"7,000 unresolved uses", UnresolvedUsesDocument(), true, L"cannot create used element: missing"},
        {"3,000 style sheets", ManyStyleSheets(), true,
         L"CZUVISVGImage: too many style rule searches, the rest are not applied"},
        {"selector explosion", SelectorExplosion(), true,
         L"CZUVISVGImage: too many style selector tests, the rest are not applied"},
        {"5,000 stop rules over 256 deep stops", StopRulesOverDeepStops(), true,
         L"CZUVISVGImage: too many style selector tests, the rest are not applied"},
        {"style rules over the limit", RulesOverTheLimit(), true,
         L"CZUVISVGImage: too many style rules, the rest are not applied"},
        {"group style rules over the limit",
         Document("<g>" + GroupStyle(CZUVISVGStyleSheet::kMaxRules + 1) + "<rect/></g>"), true,
         L"CZUVISVGImage: too many style rules, the rest are not applied"},
        {"used group style rules",
         Document("<defs><g id='s'>" + GroupStyle(CZUVISVGStyleSheet::kMaxRules) + "<rect/></g></defs>" +
                  RepeatedText("<use href='#s'/>", 14000)),
         true, copies},
        {"use loop", Document("<g id='loop'><rect/><use href='#loop'/></g><use id='copy' href='#loop'/>"), true,
         L"CZUVISVGImage: use refers to an element that contains it: loop"},
        {"200 nested groups", NestedGroups(200), true, L"CZUVISVGImage: elements nested too deeply"},
        {"5,000 nested groups", NestedGroups(5000), true, L""},
        {"20,000 px render", Document("<rect width='20000' height='20000' fill='red'/>", 20000), true,
         L"CZUVISVGImage: render size refused"},
        {"dash list of 250,000 entries on 14,000 elements",
         Document("<style>.a{stroke-dasharray:" + HugeDashList() + "}</style>" +
                  RepeatedText("<rect class='a'/>", 14000)),
         true, L"CZUVISVGImage: dash list too long, the rest is skipped"},
        {"3 groups of 10,000 rules", GroupsOfManyRules(3, CZUVISVGStyleSheet::kMaxRules), true,
         L"CZUVISVGImage: too many style rules, the rest are not applied"},
        {"100 groups of 10,000 rules", GroupsOfManyRules(100, CZUVISVGStyleSheet::kMaxRules), false,
         L"CZUVISVGImage: document refused: too many style selectors to read"},
    };
}

// Near the 8 MB a document may have, in elements with ids: the XML parser would read them all
// before the element budget cuts the document short.
std::string ElementsNearTheSizeLimit()
{
    // Fourteen fixed characters and up to six digits for each element make about 7.1 million
    // bytes, under the size limit, so the refusal must come from the number of elements.
    std::string body;
    for (int i = 0; i < 360000; i++)
        body += "<rect id='i" + std::to_string(i) + "'/>";
    return Document(body);
}

// A few hundred bytes whose entities expand to 100,000 elements of two attributes (3 MB, within
// the growth entities may have).
std::string EntitiesOfElements()
{
    // The rectangle is 28 characters long, so e4 expands to 28 x 100,000 = 2.8 MB. With two
    // attributes each, that is 300,000 elements and attributes.
    std::string text = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e0 \"" +
                       RepeatedText("<rect width='1' height='1'/>", 10) + "\">";
    for (int i = 1; i < 5; i++)
        text += "<!ENTITY e" + std::to_string(i) + " \"" + RepeatedText("&e" + std::to_string(i - 1) + ";", 10) + "\">";
    return text + "]>" + Document("<g>&e4;</g>");
}

// Markers m0 to m7, each drawing fifty lines that carry the next at both ends: 100^8 markers.
std::string GrowingMarkers()
{
    // One m0 draws 50 lines with two ends and so 100 of m1, which bring 10,000 of m2. The lines of
    // m7 name m8, which is not defined, so the chain does end and no marker contains itself: only
    // the amount of work can stop it, not a check for loops.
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

std::string Utf16Document(const std::string& utf8)
{
    // The first call only counts the UTF-16 units. The length is passed explicitly, so no
    // terminating null is counted or written. It is passed as an int, so the text must stay below
    // 2 GB. An empty text gives zero units and the result is the byte order mark alone.
    const int nUnits = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(size_t(nUnits), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), nUnits);
    std::string bytes = "\xFF\xFE";
    // The low byte goes first, as the mark announces: "<" becomes 3C 00 and U+0100 becomes 00 01.
    // The bytes are appended as a list of two characters because many are zero, which would end a
    // C string.
    for (const wchar_t unit : wide)
        bytes += {char(unit & 0xFF), char(unit >> 8)};
    return bytes;
}

std::string RepeatedText(const std::string& text, int count)
{
    std::string result;
    // A negative count would turn into a huge size_t and make reserve throw, so it is taken as
    // zero. The loop then does not run and the result is empty.
    result.reserve(text.size() * size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; i++)
        result += text;
    return result;
}

std::string EntityBombDocument()
{
    // e29 stands for 10^29 copies of 15 characters, a size that no longer fits in 64 bits, so this
    // also tries how a count of the expansion deals with overflow.
    std::string text = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e0 \"lollollollollol\">";
    for (int i = 1; i < 30; i++)
        text += "<!ENTITY e" + std::to_string(i) + " \"" + RepeatedText("&e" + std::to_string(i - 1) + ";", 10) + "\">";
    return text + "]>" + Document("<text>&e29;</text>");
}

const std::vector<HostileSvgDocument>& HostileReadDocuments()
{
    // Built at the first call, as the texts take up many megabytes, and kept until the program
    // ends, so references to the table and its texts stay valid between tests.
    static const std::vector<HostileSvgDocument> documents = BuildReadDocuments();
    return documents;
}

const std::string& HostileReadDocument(const std::string& name)
{
    // Static because the function returns a reference, which would dangle if it named a local
    // string.
    static const std::string none;
    for (const HostileSvgDocument& document : HostileReadDocuments())
    {
        if (name == document.name)
            return document.text;
    }
    return none;
}

std::string EmptyElementsDocument()
{
    // A rectangle without width and height draws nothing. The green square comes after all of
    // them, so it appears only if the whole run of 14,000 was worked through.
    return Document(kRed + RepeatedText("<rect/>", 14000) +
                    "<rect x='10' y='10' width='4' height='4' fill='#00FF00'/>");
}

std::string PaintedSquaresDocument()
{
    // All the blue squares lie on the same spot, clear of the red one, so the picture is the same
    // however many are drawn and only the cost grows.
    return Document(kRed + RepeatedText("<rect x='8' y='8' width='4' height='4' fill='#0000FF'/>", 14000));
}

std::string SmallCirclesDocument(int count)
{
    // The circles cover 9 to 11 both ways, away from the red square. A count of zero or less
    // leaves the red square alone.
    return Document(kRed + RepeatedText("<circle cx='10' cy='10' r='1' fill='#0000FF'/>", count));
}

std::string OneSquareDocument(int side)
{
    return Document(kRed, side);
}

std::string TranslucentGroupsDocument(int side, int nGroups, int nArrowheads, bool bText)
{
    // Marker sizes are in stroke widths by default: 6 x 4 makes an arrowhead of 24 px. refX and
    // refY put the middle of its base on the end of the line, so it reaches from x = 400 to 424
    // and 12 px up and down. The lines are 30 px apart, so arrowheads do not touch.
    std::string body = "<defs><marker id='arrow' viewBox='0 0 10 10' refX='0' refY='5' markerWidth='6' "
                       "markerHeight='6' orient='auto'><path d='M0 0 L10 5 L0 10 z' fill='#FF0000'/></marker></defs>";
    for (int i = 0; i < nArrowheads; i++)
        body += "<path d='M 20 " + std::to_string(300 + 30 * i) +
                " H 400' stroke='#0000FF' stroke-width='4' marker-end='url(#arrow)'/>";
    for (int i = 0; i < nGroups; i++)
    {
        // Squares start at x = 20, 240, 460 and end 20 px before the next, so no two groups
        // overlap. n groups end at 220 n, and the side must be at least that for all of them to
        // show.
        const std::string x = std::to_string(20 + 220 * i);
        body += "<g opacity='0.5'><rect x='" + x + "' y='20' width='200' height='200' fill='#00FF00'/>" +
                (bText ? "<text x='" + x + "' y='240' font-size='16'>group</text>" : "") + "</g>";
    }
    // For a side of 1,000 the square runs from 980 to 990. As it is drawn last, finding it shows
    // that the drawing was not cut short.
    const std::string last = std::to_string(side - 20);
    body += "<rect x='" + last + "' y='" + last + "' width='10' height='10' fill='#0000FF'/>";
    return Document(body, side);
}

int LargestAllowedSide(int kind)
{
    const ZUVISVGDrawWeights& weights = ZUVISVGDrawWeights::ForBackEnd(kind);
    // Solves element + surfacePixel x side x side = kMaxDrawWork for the side. With a budget of
    // 1,000,100, an element cost of 100 and 4 for each pixel, that would give 500. Both this and
    // the pixel limit are rounded down, since one pixel more could pass the limit.
    const double budgetSide = std::sqrt((ZUVISVGLimits::kMaxDrawWork - weights.element) / weights.surfacePixel);
    return int(std::min(std::floor(budgetSide), std::sqrt(double(CZUVISVGImage::kMaxRenderPixels))));
}

std::string HeavyImageSheetDocument()
{
    std::string images;
    for (int i = 0; i < CZUVISVGImageList::kMaxSheetImages; i++)
        images += "<svg x='" + std::to_string(20 * i) +
                  "' width='20' height='20'><rect width='4' height='4' fill='#FF0000'/><line x2='8000' y1='10' "
                  "y2='10' stroke='blue' stroke-width='4' stroke-dasharray='0.5'/></svg>";
    return Document(images);
}

std::string FullViewMarkersImageSheetDocument()
{
    // Steps one unit right and back again, so the vertices stay at x = 0 or 1 and a marker as
    // large as the image covers nearly all of it each time.
    std::string vertices;
    for (int i = 0; i < 100; i++)
        vertices += "h1h-1";
    std::string images;
    for (int i = 0; i < CZUVISVGImageList::kMaxSheetImages; i++)
    {
        // Ids belong to the whole document, so each image needs a marker name of its own: the
        // image at x = 192 uses m3.
        const std::string id = "m" + std::to_string(i);
        images += "<svg x='" + std::to_string(64 * i) + "' width='64' height='64'><defs><marker id='" + id +
                  "' markerUnits='userSpaceOnUse' markerWidth='64' markerHeight='64'><rect width='64' height='64' "
                  "fill='#0000FF'/></marker></defs><path d='M0 0" +
                  vertices + "' marker-mid='url(#" + id + ")'/></svg>";
    }
    return Document(images, 64);
}

std::string ManyIdsDocument()
{
    // The styled rectangle comes before the flood of ids, so it is still read, and its fill can be
    // checked, when the rest is cut off.
    std::string ids = "<svg><style>.x{fill:red}</style><rect id='first' class='x'/>";
    for (int i = 0; i < 30000; i++)
        ids += "<rect id='i" + std::to_string(i) + "'/>";
    return ids + "</svg>";
}

std::string UnresolvedUsesDocument()
{
    // A lookup that walked the tree would pass all 7,000 rectangles for each of the 7,000 uses, 49
    // million steps, since an id that is missing is never found early.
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
    // The red square stands once inside the groups and once after them, so it is drawn even if
    // everything nested too deeply is left out.
    const std::string deep = Document(RepeatedText("<g>", 200) + kRed + RepeatedText("</g>", 200) + kRed);
    // Each viewBox equals its viewport, so nothing is scaled or moved, and the green square, if it
    // were drawn, would cover the red one exactly.
    const std::string deepViewports =
        Document(kRed + RepeatedText("<svg width='20' height='20' viewBox='0 0 20 20'>", 150) +
                 "<rect width='4' height='4' fill='#00FF00'/>" + RepeatedText("</svg>", 150));
    // A thousand elements each asking for the whole of a large surface, or for a hundred thousand
    // dashes: hours of drawing from a few hundred bytes.
    const std::string wideLayers = Document(
        kRed + TenfoldUses("<g opacity='0.5'><rect x='8' width='2040' height='2048' fill='blue'/></g>", 3), 2048);
    // 1,000 fills of 2040 x 2048 pixels come to over 4 billion pixels. Starting at x = 8 keeps
    // them off the red square.
    const std::string wideRadials = Document(
        "<defs><radialGradient id='g'><stop offset='0' stop-color='blue'/><stop offset='1' stop-color='green'/>"
        "</radialGradient></defs>" +
            kRed + TenfoldUses("<rect x='8' width='2040' height='2048' fill='url(#g)'/>", 3),
        2048);
    // 100,000 units in pieces of 0.5 make 100,000 dashes and as many gaps for each of 1,000 lines.
    // The surface is only 64 px wide, so the cost lies in the dashes and not in the pixels.
    const std::string fineDashes =
        Document(kRed + TenfoldUses("<line x2='100000' y1='10' y2='10' stroke='blue' stroke-dasharray='0.5'/>", 3), 64);
    // A gradient of 60,000 stops filling 14,000 small paths: every fill walks the stops, and each
    // alpha pass paint copies them.
    const std::string manyStops =
        Document("<defs><linearGradient id='g'>" + RepeatedText("<stop/>", 60000) + "</linearGradient></defs>" + kRed +
                 "<g fill='url(#g)'>" + RepeatedText("<path d='M0 0h1v1z'/>", 14000) + "</g>");
    // A thousand translucent groups of a square skewed into a thin diagonal line across the surface:
    // each covers a few pixels, but its layer is made over the box round it, the whole surface.
    const std::string skewedLayers =
        Document(kRed + TenfoldUses("<g opacity='0.5' transform='matrix(1024 1024 -0.0005 0.0005 8 0)'><rect "
                                    "width='2' height='2' fill='blue'/></g>",
                                    3),
                 2048);
    // A clip path of 4,000 outlines as large as the view, so that they are united, and a thousand
    // elements clipped by it: every use fills or unites each outline again.
    const std::string unitedOutlines = Document(
        "<defs><clipPath id='c'>" + RepeatedText("<rect width='256' height='256'/>", 4000) + "</clipPath></defs>" +
            kRed + TenfoldUses("<rect x='8' width='248' height='256' fill='blue' clip-path='url(#c)'/>", 3),
        256);
    // The red square comes from the last path here, not from kRed: its data is valid up to Z, and
    // the error follows in "L x y". It is drawn last, so it lies over anything the earlier
    // elements leave there.
    const std::string wrongTypes =
        Document("<rect width='abc' height='4' fill='#00FF00'/><rect width='4' height='4' fill='notacolor'/>"
                 "<rect width='4' height='4' fill='#00FF00' opacity='much' transform='scale(q)'/>"
                 "<circle r='-3' fill='#00FF00'/><path d='M 0 0 L 4 0 L 4 4 L 0 4 Z L x y' fill='#FF0000'/>");
    // Expected outcomes, as in the read table. "truncated" ends at 80 characters, inside the first
    // rectangle's tag. The 8 MB attribute leaves 200 bytes for the markup round it, so the file
    // size limit is not what refuses it. The text used 160 times is 100,000 characters, 16 million
    // in all, of which the document itself holds only one copy.
    return {
        {"entity bomb", EntityBombDocument(), false, L"CZUVISVGImage: document refused"},
        {"marker naming itself", selfMarker, true, L"CZUVISVGImage: marker drawn inside itself"},
        {"markers growing", GrowingMarkers(), true, L"CZUVISVGImage: too much drawing work"},
        {"deep nesting", deep, true, L"CZUVISVGImage: elements nested too deeply"},
        {"deep viewports", deepViewports, true, L"CZUVISVGImage: elements nested too deeply"},
        {"use fan-out", Document(kRed + TenfoldUses("<rect width='1' height='1'/>", 7)), true,
         L"CZUVISVGImage: copies too large"},
        {"surface-sized layers", wideLayers, true, L"CZUVISVGImage: too much drawing work"},
        {"surface-sized radial gradients", wideRadials, true, L"CZUVISVGImage: too much drawing work"},
        {"fine dashes", fineDashes, true, L"CZUVISVGImage: too much drawing work"},
        {"60,000 stops on 14,000 paths", manyStops, true, L"CZUVISVGImage: too many gradient stops"},
        {"use loop", Document("<g id='a'>" + kRed + "<use href='#a'/></g>"), true, L"cannot create used element"},
        {"wrong types", wrongTypes, true, L"CZUVISVGImage: Unsupported command: x"},
        {"truncated", Document(kRed).substr(0, 80), false, L"CZUVISVGImage: cannot read document"},
        {"8 MB of elements with ids", ElementsNearTheSizeLimit(), false,
         L"CZUVISVGImage: document refused: too many elements and attributes"},
        {"entities expanding to elements", EntitiesOfElements(), false,
         L"CZUVISVGImage: document refused: too many elements and attributes"},
        {"250,000 dashes on 14,000 short lines",
         Document(kRed + "<g stroke='blue' stroke-width='2' stroke-dasharray='" + HugeDashList() + "'>" +
                  RepeatedText("<line x1='10' y1='10' x2='10.01' y2='10'/>", 14000) + "</g>"),
         true, L"CZUVISVGImage: dash list too long, the rest is skipped"},
        {"8 MB attribute value",
         Document(kRed + "<rect width='4' height='4' data-x='" + std::string(8 * 1024 * 1024 - 200, 'x') + "'/>"),
         false, L"CZUVISVGImage: document refused: too much markup to read"},
        {"4 MB of text", Document(kRed + "<text x='0' y='16'>" + RepeatedText("text ", 800000) + "</text>"), false,
         L"CZUVISVGImage: document refused: too much text to read"},
        {"100 KB text used 160 times",
         Document(kRed + "<defs><text id='t' x='0' y='16'>" + RepeatedText("text ", 20000) + "</text></defs>" +
                  RepeatedText("<use href='#t'/>", 160)),
         true, L"CZUVISVGImage: text too long, the rest is skipped"},
        {"1,000 skewed thin translucent groups", skewedLayers, true, L"CZUVISVGImage: too much drawing work"},
        {"a clip of 4,000 full-view outlines used 1,000 times", unitedOutlines, true,
         L"CZUVISVGImage: too much drawing work"},
    };
}

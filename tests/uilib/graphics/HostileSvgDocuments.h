#pragma once
// Small SVG documents built to make reading or drawing take time by the square of their size, recurse
// or grow without end, shared by the tests that check each is refused or bounded and by the
// benchmark that times them. Each names what it is and the message that tells of its refusal.

#include <string>
#include <vector>

struct HostileSvgDocument
{
    const char* name;
    std::string text;
    // Whether the document is read at all (a refused document is not).
    bool bLoads;
    // The start of the message that tells why it was refused or cut short.
    const wchar_t* message;
};

std::string RepeatedText(const std::string& text, int count);
// The UTF-8 text in UTF-16, little-endian, after its byte order mark.
std::string Utf16Document(const std::string& utf8);

// A class rule, an element of its class, then 30,000 elements with ids: twice the
// element budget, read and cut short.
std::string ManyIdsDocument();
// 7,000 elements, then 7,000 references to an id that names nothing.
std::string UnresolvedUsesDocument();

// A red 4 x 4 square at (0, 0) and 14,000 blue 4 x 4 squares at (8, 8): within the element budget,
// so drawn whole, and each shape must cost every back-end little.
std::string PaintedSquaresDocument();

// A red 4 x 4 square at (0, 0) and that many blue circles of radius 1 at (10, 10): Direct2D pays
// for each ellipse some twice what it pays for a rectangle.
std::string SmallCirclesDocument(int count);

// A document of the side holding one red 4 x 4 square at (0, 0): what a render of that size costs
// beyond its drawing.
std::string OneSquareDocument(int side);
// The side of the largest square render the back-end of the kind allows: its surface and one
// element within the draw budget, and no larger than the render size limit.
int LargestAllowedSide(int kind);

// Translucent groups of a green 200 px square each, in a row from (20, 20) 220 px apart, and an
// opaque blue 10 px square drawn last 20 px from the far corner; the paths' arrowheads are red, at
// (400, 300 + 30 i), and with text in them, what the groups paint is not known before drawing.
// Not hostile: layers that Direct2D pays much more for than the other back-ends.
std::string TranslucentGroupsDocument(int side, int nGroups, int nArrowheads, bool bText);

// An image sheet of as many images as a sheet may give, each 20 px wide beside the one before:
// a red 4 x 4 square at (0, 0), then a line of 16,000 dashes, enough to spend a
// render's draw work alone.
std::string HeavyImageSheetDocument();
// An image sheet of as many 64 px images as a sheet may give, side by side, each a path of 200
// markers that each cover the image with a blue square: every image alone plainly costs a
// render's draw work.
std::string FullViewMarkersImageSheetDocument();

// The classic entity bomb: thirty levels of entities of ten references each.
std::string EntityBombDocument();

// Documents that the reader must refuse or cut short within its budgets, by name; each is built
// once. HostileReadDocument fails the calling test's expectations by an empty text for a name
// that is not there.
const std::vector<HostileSvgDocument>& HostileReadDocuments();
const std::string& HostileReadDocument(const std::string& name);

// A red 4 x 4 square at (0, 0), 14,000 empty rectangles (within the element budget) and a green
// 4 x 4 square at (10, 10): many elements that draw nothing.
std::string EmptyElementsDocument();

// Documents that a render must end quickly; each draws a red 4 x 4 square at (0, 0) first.
std::vector<HostileSvgDocument> HostileRenderDocuments();

#pragma once
// Reads an SVG document from memory into a document root. SVG files come from outside, so the
// reader bounds what a document can make it do: its size, the growth of its entities, its element
// count and nesting depth (through the root's budget) and "use" references. Problems go to the
// root's message list; the reader never fails a document for its content.

#include "uilib/graphics/ZUVISVGGroup.h"

class CZUVISVGDocumentReader
{
public:
    static constexpr UINT kMaxDocumentBytes = 8u * 1024u * 1024u;
    // What the document may grow to with its entities expanded.
    static constexpr unsigned long long kMaxExpandedBytes = 16ull * 1024ull * 1024ull;

    // FALSE when nothing could be read (no XML parser, a refused or unparsable text); the reason
    // is in the root's message list.
    static BOOL Read(const BYTE* pData, UINT nBytes, CZUVISVG& root);

    // The size of the text with every internal entity expanded, saturating at kMaxExpandedBytes + 1;
    // parameter entities, entities that refer to themselves and external entities count as too large.
    // Zero bytes are left out, so wide encodings (UTF-16, UTF-32) are measured by their markup too.
    static unsigned long long EstimateExpandedSize(const BYTE* pData, UINT nBytes);
};

#pragma once
// A long text gathered piece by piece when its length is known only at the end: held in pieces of a
// fixed size, so that growing it never moves what was written, then copied out once. Past its bound
// it only counts: the text is refused anyway, and the memory is let go at once.

#include <windows.h>

#include <memory>
#include <vector>

class CZUVIGridTextPieces
{
public:
    explicit CZUVIGridTextPieces(SIZE_T nMaxChars) : m_nMaxChars(nMaxChars) {}

    void Append(const wchar_t* pText, SIZE_T nLength);
    // Every character appended, also past the bound.
    SIZE_T GetLength() const { return m_nLength; }
    // Copies the text, not NUL-terminated, to a target of GetLength() characters, letting each piece
    // go once copied; nothing when the text went past its bound.
    void MoveTo(wchar_t* pTarget);

    static constexpr SIZE_T kPieceChars = SIZE_T(512) * 1024;

private:
    std::vector<std::unique_ptr<wchar_t[]>> m_pieces;
    // Characters held in the last piece.
    SIZE_T m_nLastUsed = 0;
    SIZE_T m_nLength = 0;
    SIZE_T m_nMaxChars;
};

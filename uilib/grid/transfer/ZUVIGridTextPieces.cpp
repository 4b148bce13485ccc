/*
 * Append fills the last piece before allocating another, so only that one can be partly full, and
 * MoveTo sizes its copies by this.
 */
#include "uilib/grid/transfer/ZUVIGridTextPieces.h"

#include <algorithm>
#include <cstring>

void CZUVIGridTextPieces::Append(const wchar_t* pText, SIZE_T nLength)
{
    m_nLength += nLength;
    // The length never shrinks, so each later call ends here too.
    if (m_nLength > m_nMaxChars)
    {
        m_pieces.clear();
        return;
    }
    while (nLength > 0)
    {
        // At the start m_nLastUsed is 0, so only the empty test gets the first piece allocated.
        if (m_pieces.empty() || m_nLastUsed == kPieceChars)
        {
            // left unset: every character is written before it is read
            m_pieces.emplace_back(new wchar_t[kPieceChars]);
            m_nLastUsed = 0;
        }
        const SIZE_T nTake = std::min(nLength, kPieceChars - m_nLastUsed);
        std::memcpy(m_pieces.back().get() + m_nLastUsed, pText, nTake * sizeof(wchar_t));
        m_nLastUsed += nTake;
        pText += nTake;
        nLength -= nTake;
    }
}

void CZUVIGridTextPieces::MoveTo(wchar_t* pTarget)
{
    if (m_nLength > m_nMaxChars)
        return;
    for (size_t i = 0; i < m_pieces.size(); ++i)
    {
        // For 600000 characters, piece 0 gives 524288 and the last 75712.
        const SIZE_T nChars = i + 1 < m_pieces.size() ? kPieceChars : m_nLastUsed;
        std::memcpy(pTarget, m_pieces[i].get(), nChars * sizeof(wchar_t));
        pTarget += nChars;
        m_pieces[i].reset();
    }
    m_pieces.clear();
}

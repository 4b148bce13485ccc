#include "uilib/grid/transfer/ZUVIGridTextBlock.h"

#include <algorithm>
#include <cstring>
#include <utility>

void CZUVIGridTextBlock::Append(const wchar_t* pText, SIZE_T nLength)
{
    if (m_bRefused)
        return;
    // room for the NUL stays
    if (m_nLength + nLength >= m_nRoom && !Reserve(m_nLength + nLength + 1))
        return;
    std::memcpy(m_pText + m_nLength, pText, nLength * sizeof(wchar_t));
    m_nLength += nLength;
}

HGLOBAL CZUVIGridTextBlock::Detach()
{
    // an empty text needs no more than its NUL
    if (m_bRefused || (m_hBlock == nullptr && !Resize(1)))
        return nullptr;
    // a block that cannot be cut keeps the text all the same
    if (m_nRoom > m_nLength + 1)
        Resize(m_nLength + 1);
    if (m_pText == nullptr)
        return nullptr;
    m_pText[m_nLength] = L'\0';
    ::GlobalUnlock(m_hBlock);
    m_pText = nullptr;
    return std::exchange(m_hBlock, nullptr);
}

BOOL CZUVIGridTextBlock::Reserve(SIZE_T nChars)
{
    if (nChars <= m_nRoom)
        return TRUE;
    if (nChars > m_nMaxChars)
    {
        Free();
        m_bRefused = TRUE;
        return FALSE;
    }
    // What the text promises at the pace of the rows written whole, a sixteenth more (nothing before
    // the first row is done: a header line alone says little); at least half as much again as the
    // room it has, so that a text slower to come grows it in few steps.
    const ULONGLONG nDone = ULONGLONG(std::max(m_nRowsBegun - 1, 0));
    const ULONGLONG nPromised = nDone == 0 ? 0 : ULONGLONG(nChars) * ULONGLONG(std::max(m_nRows, 1)) / nDone * 17 / 16;
    const ULONGLONG nRoom = std::max({nPromised, ULONGLONG(m_nRoom) + m_nRoom / 2, ULONGLONG(kFirstChars)});
    const SIZE_T nWanted = SIZE_T(std::min(nRoom, ULONGLONG(m_nMaxChars)));
    if (Resize(std::max(nWanted, nChars)) || (nWanted > nChars && Resize(nChars)))
        return TRUE;
    Free();
    m_bRefused = TRUE;
    return FALSE;
}

BOOL CZUVIGridTextBlock::Resize(SIZE_T nChars)
{
    const SIZE_T nBytes = nChars * sizeof(wchar_t);
    HGLOBAL hBlock = nullptr;
    if (m_hBlock == nullptr)
        hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nBytes);
    else
    {
        ::GlobalUnlock(m_hBlock);
        m_pText = nullptr;
        hBlock = ::GlobalReAlloc(m_hBlock, nBytes, GMEM_MOVEABLE);
    }
    if (hBlock != nullptr)
    {
        m_hBlock = hBlock;
        m_nRoom = nChars;
    }
    // a block that could not be moved stays as it was
    m_pText = m_hBlock != nullptr ? static_cast<wchar_t*>(::GlobalLock(m_hBlock)) : nullptr;
    if (m_pText == nullptr)
        return FALSE;
    return hBlock != nullptr;
}

void CZUVIGridTextBlock::Free()
{
    if (m_hBlock == nullptr)
        return;
    if (m_pText != nullptr)
        ::GlobalUnlock(m_hBlock);
    ::GlobalFree(m_hBlock);
    m_hBlock = nullptr;
    m_pText = nullptr;
    m_nRoom = 0;
}

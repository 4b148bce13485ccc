#pragma once
// A long text for the clipboard whose length is known only at the end, written straight into the
// shared global block that goes there. The rows written so far tell how long the whole text will
// be: the block grows to that at once, so it seldom moves, and is cut to the text at the end; the
// pages it reserved and never wrote cost no memory. Past its bound the text is refused, and the
// block is let go at once.

#include <windows.h>

class CZUVIGridTextBlock
{
public:
    // nMaxChars: the most characters the block may hold, its NUL included; nRows: the rows the text
    // is made of.
    CZUVIGridTextBlock(SIZE_T nMaxChars, int nRows) : m_nMaxChars(nMaxChars), m_nRows(nRows) {}
    CZUVIGridTextBlock(const CZUVIGridTextBlock&) = delete;
    CZUVIGridTextBlock& operator=(const CZUVIGridTextBlock&) = delete;
    ~CZUVIGridTextBlock() { Free(); }

    // How many of the rows the pieces appended from now on come after.
    void SetRowsBegun(int nRows) { m_nRowsBegun = nRows; }
    void Append(const wchar_t* pText, SIZE_T nLength);
    // TRUE once the text went past its bound or the memory could not be had: what comes is dropped.
    BOOL IsRefused() const { return m_bRefused; }
    // The block of the text and its NUL, of their size, which the caller then owns; null when the
    // text went past its bound or the memory could not be had.
    HGLOBAL Detach();

    // The room the block starts with.
    static constexpr SIZE_T kFirstChars = SIZE_T(64) * 1024;

private:
    // Room for at least nChars characters, moving the block as seldom as the rows allow; FALSE,
    // with the block let go, when it cannot be had.
    BOOL Reserve(SIZE_T nChars);
    BOOL Resize(SIZE_T nChars);
    void Free();

    HGLOBAL m_hBlock = nullptr;
    wchar_t* m_pText = nullptr;
    SIZE_T m_nRoom = 0;
    SIZE_T m_nLength = 0;
    SIZE_T m_nMaxChars;
    int m_nRows;
    int m_nRowsBegun = 0;
    BOOL m_bRefused = FALSE;
};

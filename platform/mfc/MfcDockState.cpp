/*
 * Turns a frame's list of bars into one binary profile value and back. Saving appends four words
 * per bar in the same order in which loading reads them, so the two must change together. Loading
 * fills a local list and moves it into the member after the last record has passed its checks.
 */
#include "platform/mfc/MfcDockState.h"

#include "platform/mfc/MfcApp.h"

#include <memory>

namespace
{
constexpr LPCTSTR kBarInfoValue = L"BarInfo";
// Each bar is four little-endian 32-bit words: id, shown, floating, horizontal.
constexpr UINT kWordsPerBar = 4;
constexpr UINT kBytesPerBar = kWordsPerBar * sizeof(DWORD);

DWORD ReadWord(const BYTE* pBytes)
{
    // Each byte is widened to DWORD before the shift; promoted to int, a high byte shifted by 24
    // would run into the sign bit.
    return DWORD(pBytes[0]) | DWORD(pBytes[1]) << 8 | DWORD(pBytes[2]) << 16 | DWORD(pBytes[3]) << 24;
}

void AppendWord(std::vector<BYTE>& bytes, DWORD dwValue)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(BYTE(dwValue >> (8 * i)));
}

// The result says whether the word was a proper flag: 0 and 1 pass, while 2 makes LoadState reject
// the whole record.
BOOL ReadFlag(const BYTE* pBytes, BOOL& bFlag)
{
    const DWORD dwValue = ReadWord(pBytes);
    bFlag = dwValue != 0;
    return dwValue <= 1;
}
}  // namespace

BOOL CDockState::LoadState(LPCTSTR lpszProfileName)
{
    Clear();
    CWinApp* pApp = AfxGetApp();
    LPBYTE pData = nullptr;
    UINT nBytes = 0;
    if (pApp == nullptr || !pApp->GetProfileBinary(lpszProfileName, kBarInfoValue, &pData, &nBytes))
        return FALSE;
    // Ownership is taken before the size checks, so the early returns below free the block too.
    const std::unique_ptr<BYTE[]> data(pData);
    // With 16 bytes a bar, 40 bytes is two and a half bars and fails; 0 bytes passes and gives an
    // empty list.
    if (nBytes % kBytesPerBar != 0 || nBytes / kBytesPerBar > kMaxBars)
        return FALSE;
    std::vector<CControlBarInfo> bars(nBytes / kBytesPerBar);
    for (size_t i = 0; i < bars.size(); ++i)
    {
        const BYTE* pRecord = data.get() + i * kBytesPerBar;
        CControlBarInfo& info = bars[i];
        info.m_nBarID = ReadWord(pRecord);
        if (!ReadFlag(pRecord + 4, info.m_bVisible) || !ReadFlag(pRecord + 8, info.m_bFloating) ||
            !ReadFlag(pRecord + 12, info.m_bHorz))
            return FALSE;
    }
    m_arrBarInfo = std::move(bars);
    return TRUE;
}

BOOL CDockState::SaveState(LPCTSTR lpszProfileName) const
{
    CWinApp* pApp = AfxGetApp();
    // The same limit as in LoadState, so a list that loading would refuse is not written.
    if (pApp == nullptr || m_arrBarInfo.size() > kMaxBars)
        return FALSE;
    std::vector<BYTE> bytes;
    for (const CControlBarInfo& info : m_arrBarInfo)
    {
        AppendWord(bytes, info.m_nBarID);
        AppendWord(bytes, info.m_bVisible ? 1 : 0);
        AppendWord(bytes, info.m_bFloating ? 1 : 0);
        AppendWord(bytes, info.m_bHorz ? 1 : 0);
    }
    // An empty record is still a record: the frame had no bars.
    BYTE empty = 0;
    return pApp->WriteProfileBinary(lpszProfileName, kBarInfoValue, bytes.empty() ? &empty : bytes.data(),
                                    UINT(bytes.size()));
}

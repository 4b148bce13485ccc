#include "platform/mfc/MfcFile.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
CString TempPath(LPCTSTR lpszName)
{
    TCHAR folder[MAX_PATH];
    GetTempPath(MAX_PATH, folder);
    return CString(folder) + lpszName;
}
}  // namespace

TEST(File, WritesReadsSeeksAndReportsMissingFiles)
{
    const CString path = TempPath(_T("mfc-file-test.bin"));
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("hello world", 11);
        EXPECT_EQ(file.GetLength(), 11u);
    }
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(file.GetFileName(), _T("mfc-file-test.bin"));
    char buffer[16] = {};
    file.Seek(6, CFile::begin);
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 5u);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0u);
    file.Close();
    CFile::Remove(path);

    CFileException error;
    EXPECT_FALSE(file.Open(path, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    try
    {
        CFile missing(path, CFile::modeRead);
        FAIL() << "opening a missing file must throw";
    }
    catch (CFileException* pEx)
    {
        EXPECT_EQ(pEx->m_cause, CFileException::fileNotFound);
        EXPECT_EQ(pEx->m_strFileName, path);
        pEx->Delete();
    }
}

TEST(File, StdioFileReadsAndWritesLines)
{
    const CString path = TempPath(_T("mfc-stdio-test.txt"));
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString(_T("first\nsecond caf\u00E9\n"));
        file.WriteString(_T("last"));
    }
    {
        CFile raw(path, CFile::modeRead);
        EXPECT_EQ(raw.GetLength(), 24u);  // "\n" became "\r\n", the accent one byte
    }
    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    CString line;
    std::vector<CString> lines;
    while (file.ReadString(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<CString>{_T("first"), _T("second caf\u00E9"), _T("last")}));
    // a line longer than the buffer comes in pieces, the last with its "\n"
    file.SeekToBegin();
    TCHAR buffer[4];
    EXPECT_STREQ(file.ReadString(buffer, 4), L"fir");
    EXPECT_STREQ(file.ReadString(buffer, 4), L"st\n");
    EXPECT_STREQ(file.ReadString(buffer, 4), L"sec");
    EXPECT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, _T("ond caf\u00E9"));
    file.Close();
    CFile::Remove(path);
}

// Reading a line in pieces of a buffer's size gives each line, its "\r\n" made "\n", cut into
// pieces of one character less than the buffer, whatever the length of the line: as many bytes are
// consumed as the pieces held, so that a whole-line read afterwards gets the rest.
TEST(File, StdioFileReadsLongLinesInPiecesOfTheBuffer)
{
    const std::string longLine(10000, 'x');
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"short lines", "ab\r\ncd\n\r\nlast"},
        {"lines across the read-ahead chunks", longLine + "\r\n" + std::string(5000, 'y') + "\n" + longLine},
        {"a carriage return just before the line's end", std::string(11, 'z') + "\r" + std::string(4095, 'w') + "\r\n"},
        {"code page characters", std::string(3000, '\xE9') + "a\r\n" + std::string(7, '\xE9')},
    };
    const CString path = TempPath(_T("mfc-stdio-pieces.txt"));
    for (const Case& c : cases)
    {
        {
            CFile raw(path, CFile::modeCreate | CFile::modeWrite);
            raw.Write(c.bytes.data(), UINT(c.bytes.size()));
        }
        std::vector<CString> lines;
        for (std::size_t nStart = 0; nStart < c.bytes.size();)
        {
            const std::size_t nNewLine = c.bytes.find('\n', nStart);
            const std::size_t nEnd = nNewLine == std::string::npos ? c.bytes.size() : nNewLine + 1;
            std::string line = c.bytes.substr(nStart, nEnd - nStart);
            if (line.ends_with("\r\n"))
                line.erase(line.size() - 2, 1);
            lines.push_back(CString(line.c_str()));
            nStart = nEnd;
        }
        for (const UINT nMax : {2u, 3u, 7u, 4096u, 20000u})
        {
            SCOPED_TRACE(testing::Message() << c.what << ", buffer of " << nMax);
            std::vector<CString> expected;
            for (const CString& line : lines)
                for (int nFrom = 0; nFrom < line.GetLength(); nFrom += int(nMax - 1))
                    expected.push_back(line.Mid(nFrom, int(nMax - 1)));
            CStdioFile file(path, CFile::modeRead | CFile::typeText);
            std::vector<TCHAR> buffer(nMax);
            std::vector<CString> pieces;
            while (file.ReadString(buffer.data(), nMax) != nullptr)
                pieces.push_back(buffer.data());
            EXPECT_EQ(pieces, expected);
            EXPECT_EQ(file.GetPosition(), c.bytes.size());
        }
    }
    // a whole-line read after a piece: the rest of the line, then the next one
    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    std::vector<TCHAR> buffer(1001);
    ASSERT_NE(file.ReadString(buffer.data(), 1001), nullptr);
    CString rest;
    ASSERT_TRUE(file.ReadString(rest));
    EXPECT_EQ(CString(buffer.data()) + rest, CString(std::string(3000, '\xE9').c_str()) + _T("a"));
    ASSERT_TRUE(file.ReadString(rest));
    EXPECT_EQ(rest, CString(std::string(7, '\xE9').c_str()));
    EXPECT_FALSE(file.ReadString(rest));
    file.Close();
    CFile::Remove(path);
}

TEST(File, MemFileGrowsInStepsAndDetachesItsBlock)
{
    CMemFile file(16);
    const BYTE data[20] = {1, 2, 3};
    file.Write(data, 20);
    EXPECT_EQ(file.GetLength(), 20u);
    file.Seek(30, CFile::begin);  // writing past the end fills the gap with zeros
    file.Write(data, 1);
    EXPECT_EQ(file.GetLength(), 31u);
    file.SeekToBegin();
    BYTE back[31];
    EXPECT_EQ(file.Read(back, 31), 31u);
    EXPECT_EQ(back[2], 3);
    EXPECT_EQ(back[25], 0);
    EXPECT_EQ(back[30], 1);

    BYTE* pBlock = file.Detach();
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(pBlock[1], 2);
    std::free(pBlock);
    EXPECT_EQ(file.GetLength(), 0u);

    try
    {
        file.Seek(-1, CFile::begin);
        FAIL() << "a negative position must throw";
    }
    catch (CFileException* pEx)
    {
        EXPECT_EQ(pEx->m_cause, CFileException::badSeek);
        pEx->Delete();
    }
}

// Counts how often the file's block is grown.
class CCountingSharedFile : public CSharedFile
{
public:
    CCountingSharedFile() : CSharedFile(GMEM_MOVEABLE, 1024) {}
    int m_nReallocs = 0;

protected:
    BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes) override
    {
        ++m_nReallocs;
        return CSharedFile::Realloc(lpMem, nBytes);
    }
};

TEST(File, AFileWrittenInSmallPiecesGrowsAFewTimesAndHandsOverOnlyItsData)
{
    // 4 MB in pieces of 100 bytes, with a grow step of 1 KB: growing by the step alone would copy
    // the block about 4,000 times, which made a large clipboard copy take most of a minute
    CCountingSharedFile file;
    BYTE piece[100];
    for (int i = 0; i < 40000; ++i)
    {
        std::memset(piece, i % 251, sizeof(piece));
        file.Write(piece, sizeof(piece));
    }
    EXPECT_LT(file.m_nReallocs, 40);
    HGLOBAL hMemory = file.Detach();
    ASSERT_NE(hMemory, nullptr);
    EXPECT_LT(GlobalSize(hMemory), 4000000u + 1024u) << "no more than a step beyond the data";
    const BYTE* pData = static_cast<const BYTE*>(GlobalLock(hMemory));
    for (int i : {0, 1, 20000, 39999})
        EXPECT_EQ(pData[i * 100 + 99], i % 251) << i;
    GlobalUnlock(hMemory);
    GlobalFree(hMemory);
}

TEST(File, AttachedBuffersKeepTheirSizeOrGrowIntoOwnMemory)
{
    BYTE fixed[4] = {9, 8, 7, 6};
    CMemFile reader(fixed, 4);  // no grow step: the whole buffer is the content
    EXPECT_EQ(reader.GetLength(), 4u);
    reader.Seek(0, CFile::end);
    try
    {
        reader.Write(fixed, 1);
        FAIL() << "a fixed buffer cannot grow";
    }
    catch (CMemoryException* pEx)
    {
        pEx->Delete();
    }

    BYTE initial[4] = {};
    CMemFile growing;
    growing.Attach(initial, 4, 8);  // with a grow step the file starts empty
    EXPECT_EQ(growing.GetLength(), 0u);
    growing.Write("abcdef", 6);  // outgrows the caller's buffer: the data moves to the file's own block
    EXPECT_EQ(std::memcmp(initial, "\0\0\0\0", 4), 0);
    std::unique_ptr<BYTE, decltype(&std::free)> pBlock(growing.Detach(), &std::free);
    EXPECT_EQ(std::memcmp(pBlock.get(), "abcdef", 6), 0);
}

TEST(File, SharedFileHandsOverGlobalMemory)
{
    CSharedFile shared;
    shared.Write("clip", 4);
    HGLOBAL hMemory = shared.Detach();
    ASSERT_NE(hMemory, nullptr);
    EXPECT_GE(GlobalSize(hMemory), 4u);
    const void* pData = GlobalLock(hMemory);
    EXPECT_EQ(std::memcmp(pData, "clip", 4), 0);
    GlobalUnlock(hMemory);

    CSharedFile reader;
    reader.SetHandle(hMemory, FALSE);
    char buffer[4];
    EXPECT_EQ(reader.Read(buffer, 4), 4u);
    EXPECT_EQ(std::memcmp(buffer, "clip", 4), 0);
    EXPECT_EQ(reader.Detach(), hMemory);
    GlobalFree(hMemory);
}

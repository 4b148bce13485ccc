#pragma once
// Markers a text editor keeps beside its text: a colour over a span of lines, or a highlight over a
// span of characters. The editor calls the update operations as it deletes text or lines.

#include "platform/mfc/Mfc.h"

class CZUVIEditMarker : public CObject
{
    DECLARE_SERIAL(CZUVIEditMarker)

public:
    enum MarkerType
    {
        TypeLineColor = 4,
        TypeHilite = 8,
    };

    CZUVIEditMarker() = default;

    virtual CZUVIEditMarker& operator=(const CZUVIEditMarker& src);
    virtual void CopyFrom(const CZUVIEditMarker& src);
    // 0 outside [nFirst, nLast], 1 wholly inside, 2 overlapping partly.
    virtual int IsInLineRange(int nFirstLine, int nLastLine) const;
    virtual int IsInOffsetRange(int nStart, int nEnd) const;
    virtual void OnLinesDeleted(int nFirstLine, int nLastLine);
    virtual void OnTextDeleted(int nStart, int nEnd);
    virtual BOOL IsData(DWORD dwData) const { return m_dwData == dwData; }
    // The caller's data is its own: a copy does not take it over.
    virtual void CopyData(DWORD) {}
    virtual void SerializeData(CArchive& ar);

    void Serialize(CArchive& ar) override;

    int m_nLine = -1;
    int m_nType = -1;
    int m_nAttribute = 0;
    DWORD m_dwData = 0;

protected:
    // Where [nFirst, nLast] stands against [nRangeFirst, nRangeLast], as the range tests answer.
    static int RangeRelation(int nFirst, int nLast, int nRangeFirst, int nRangeLast);
};

class CZUVILineColorMarker : public CZUVIEditMarker
{
    DECLARE_SERIAL(CZUVILineColorMarker)

public:
    CZUVILineColorMarker() { m_nType = TypeLineColor; }

    void CopyFrom(const CZUVIEditMarker& src) override;
    int IsInLineRange(int nFirstLine, int nLastLine) const override;
    void OnLinesDeleted(int nFirstLine, int nLastLine) override;

    int LastLine() const { return m_nLine + m_nLineCount; }

    COLORREF m_clrForeground = static_cast<COLORREF>(-1);
    COLORREF m_clrBackground = static_cast<COLORREF>(-1);
    // Lines the marker covers after its first one.
    int m_nLineCount = 0;
    int m_nFlags = 0;
};

class CZUVIHiliteMarker : public CZUVIEditMarker
{
    DECLARE_SERIAL(CZUVIHiliteMarker)

public:
    CZUVIHiliteMarker() { m_nType = TypeHilite; }

    void CopyFrom(const CZUVIEditMarker& src) override;
    int IsInLineRange(int, int) const override { return 0; }
    int IsInOffsetRange(int nStart, int nEnd) const override;
    void OnTextDeleted(int nStart, int nEnd) override;
    void SerializeData(CArchive& ar) override;

    // The highlighted characters, the end one included.
    int m_nStart = -1;
    int m_nEnd = -1;
    COLORREF m_clrForeground = static_cast<COLORREF>(-1);
    COLORREF m_clrBackground = static_cast<COLORREF>(-1);
};

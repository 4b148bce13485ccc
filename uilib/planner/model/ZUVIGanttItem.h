#pragma once
// One bar of a Gantt chart: two texts, a start and a finish, a real value, two colours, integer
// attributes and an application data value. Changes reach the chart through the item's storage.

#include "platform/mfc/Mfc.h"

class CZUVIGanttItemStorageBase;

class CZUVIGanttItem : public CObject
{
    DECLARE_SERIAL(CZUVIGanttItem)

public:
    static constexpr COLORREF kNoColor = 0xFF000000;

    CZUVIGanttItem();

    // The data value travels as 64 bits, so that a pointer-sized value survives on 64-bit.
    void Serialize(CArchive& ar) override;
    virtual void Update() { Update(0); }
    void Update(DWORD dwFlags);

    CZUVIGanttItemStorageBase* GetStorage() const { return m_pStorage; }
    void SetStorage(CZUVIGanttItemStorageBase* pStorage) { m_pStorage = pStorage; }

    const CString& GetText1() const { return m_strText1; }
    void SetText1(const CString& strText) { m_strText1 = strText; }
    const CString& GetText2() const { return m_strText2; }
    void SetText2(const CString& strText) { m_strText2 = strText; }
    const COleDateTime& GetStart() const { return m_dtStart; }
    const COleDateTime& GetFinish() const { return m_dtFinish; }
    void SetInterval(const COleDateTime& start, const COleDateTime& finish)
    {
        m_dtStart = start;
        m_dtFinish = finish;
    }
    double GetValue() const { return m_dblValue; }
    void SetValue(double dValue) { m_dblValue = dValue; }
    COLORREF GetColor1() const { return m_clrColor1; }
    void SetColor1(COLORREF clr) { m_clrColor1 = clr; }
    COLORREF GetColor2() const { return m_clrColor2; }
    void SetColor2(COLORREF clr) { m_clrColor2 = clr; }
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    // Integer attributes 1..6; 0 for another number.
    int GetAttribute(int nIndex) const;
    void SetAttribute(int nIndex, int nValue);
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }

protected:
    int* Attribute(int nIndex);

    CZUVIGanttItemStorageBase* m_pStorage = nullptr;
    int m_nAttr1 = 1;
    int m_nAttr2 = 1;
    int m_nState = 0;
    int m_nAttr3 = 0;
    int m_nAttr4 = 0;
    CString m_strText1;
    CString m_strText2;
    COleDateTime m_dtStart;
    COleDateTime m_dtFinish;
    double m_dblValue = 0.0;
    COLORREF m_clrColor1 = kNoColor;
    COLORREF m_clrColor2 = kNoColor;
    int m_nAttr5 = 0;
    int m_nAttr6 = 0;
    DWORD_PTR m_dwData = 0;
};

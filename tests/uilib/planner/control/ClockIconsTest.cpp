// The clock faces: one distinct face for every five minutes of the day, light before noon and
// dark from noon, nothing drawn for times outside the day, and no GDI object left behind.

#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/planner/control/ZUVIPlannerClockIcons.h"

#include <set>

namespace clock_icons_test
{
using namespace plannertest;

// A white 32-bit canvas in a memory DC whose pixels can be read.
class Canvas
{
public:
    // Drawing through the DC lands straight in m_pBits, because the selected bitmap is a DIB
    // section. The pixel memory belongs to the bitmap and goes with it.
    explicit Canvas(int nSide) : m_nSide(nSide)
    {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = nSide;
        // A negative height stores the rows from the top down. At 32 bits a pixel the rows need no
        // padding, so the canvas is one run of nSide * nSide values.
        bmi.bmiHeader.biHeight = -nSide;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        m_hBitmap = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pBits), nullptr, 0);
        m_dc.CreateCompatibleDC(nullptr);
        // The former bitmap is kept because a bitmap cannot be deleted while it is selected into a
        // DC.
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hBitmap);
    }
    ~Canvas()
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        m_dc.DeleteDC();
        ::DeleteObject(m_hBitmap);
    }
    void Clear() { std::fill(m_pBits, m_pBits + m_nSide * m_nSide, 0x00FFFFFF); }
    // GDI may still hold drawing calls back in a batch; without the flush the copy could miss the
    // last of them.
    std::vector<DWORD> Pixels() const
    {
        ::GdiFlush();
        return std::vector<DWORD>(m_pBits, m_pBits + m_nSide * m_nSide);
    }
    // The mean of the three colour channels over the whole canvas, from 0 for black to 255 for
    // white.
    double Brightness() const
    {
        double dSum = 0;
        for (DWORD pixel : Pixels())
            dSum += (pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF);
        return dSum / (3.0 * m_nSide * m_nSide);
    }
    CDC* DC() { return &m_dc; }

private:
    int m_nSide;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    DWORD* m_pBits = nullptr;
    CDC m_dc;
};

TEST(PlannerClockIcons, EveryFiveMinutesOfTheDayHasItsOwnFace)
{
    // Counted outside the inner block, so icons and canvas are destroyed before the second count
    // is compared with it.
    const DWORD nGdiBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    {
        CZUVIPlannerClockIcons icons;
        const int nSide = ZUVIGlobalData.GetUiScale() == 1.0 ? 15 : ZUVIGlobalUtils.ScaleForDpi(15);
        ASSERT_EQ(CSize(nSide, nSide), icons.GetIconSize());
        Canvas canvas(nSide);
        // Equal pictures collapse in the set: 24 hours of 12 steps draw 288 faces, and two that
        // looked alike would lower the count.
        std::set<std::vector<DWORD>> faces;
        for (int nHour = 0; nHour < 24; ++nHour)
            for (int nMinute = 0; nMinute < 60; nMinute += 5)
            {
                canvas.Clear();
                icons.DrawIcon(canvas.DC(), CPoint(0, 0), nHour, nMinute);
                faces.insert(canvas.Pixels());
            }
        EXPECT_EQ(size_t(CZUVIPlannerClockIcons::kFaceCount), faces.size());

        canvas.Clear();
        icons.DrawIcon(canvas.DC(), CPoint(0, 0), Date(2024, 1, 1, 13, 37, 0));
        const std::vector<DWORD> at1337 = canvas.Pixels();
        canvas.Clear();
        icons.DrawIcon(canvas.DC(), CPoint(0, 0), 13, 35);
        EXPECT_EQ(at1337, canvas.Pixels()) << "13:37 shows the face of 13:35";

        canvas.Clear();
        icons.DrawIcon(canvas.DC(), CPoint(0, 0), 9, 0);
        const double dMorning = canvas.Brightness();
        canvas.Clear();
        icons.DrawIcon(canvas.DC(), CPoint(0, 0), 21, 0);
        // At 9:00 and 21:00 the hands stand alike, so a gap of 60 in the mean has to come from the
        // colouring of the face.
        EXPECT_GT(dMorning, canvas.Brightness() + 60);

        canvas.Clear();
        const std::vector<DWORD> blank = canvas.Pixels();
        // Values just outside either range; minute 60 must not be carried over into the next hour.
        for (const auto& [nHour, nMinute] : {std::pair{24, 0}, std::pair{-1, 0}, std::pair{13, -5}, std::pair{13, 60}})
            icons.DrawIcon(canvas.DC(), CPoint(0, 0), nHour, nMinute);
        EXPECT_EQ(blank, canvas.Pixels());
        // A missing DC has to be put up with; the call passes if it returns.
        icons.DrawIcon(nullptr, CPoint(0, 0), 9, 0);
    }
    EXPECT_EQ(nGdiBefore, ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS));
}
}  // namespace clock_icons_test

#pragma once
// The splitter bar between docked panes. A horizontal slider lies horizontally and moves up and
// down; a vertical one moves left and right.

#include "uilib/docking/ZUVIBaseControlBar.h"

class CZUVISlider : public CZUVIBaseControlBar
{
    DECLARE_DYNCREATE(CZUVISlider)

public:
    static constexpr DWORD StyleHorizontal = 0x1;
    static constexpr DWORD StyleVertical = 0x2;

    CZUVISlider() = default;

    BOOL IsHorizontal() const override { return (m_dwSliderStyle & StyleHorizontal) != 0; }
    DWORD GetSliderStyle() const { return m_dwSliderStyle; }
    void SetSliderStyle(DWORD dwStyle) { m_dwSliderStyle = dwStyle; }

protected:
    DWORD m_dwSliderStyle = 0;
};

#pragma once
// A slider element: an integer value on a track with a thumb, optionally with zoom-out and zoom-in
// buttons at its ends and, when vertical, a label under it. Every change the user makes is sent to
// the frame as the element's command; sliders that share a command id on one bar keep one value.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonSlider;

// One of the slider's two zoom buttons; an element of its own so that the bar can hit-test it and
// show its tooltip. Its mouse input goes to the slider.
class CZUVIRibbonSliderZoomButton : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonSliderZoomButton)
public:
    CZUVIRibbonSliderZoomButton() = default;

    void SetSlider(CZUVIRibbonSlider* pSlider, BOOL bZoomOut)
    {
        m_pSlider = pSlider;
        m_bZoomOut = bZoomOut;
    }
    CZUVIRibbonSlider* GetSlider() const { return m_pSlider; }
    BOOL IsZoomOut() const { return m_bZoomOut; }

    BOOL IsAutoRepeatMode(int& nDelay) const override { return TRUE; }
    BOOL OnAutoRepeat() override;
    BOOL IsInPanel() const override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnDraw(CDC* pDC) override;

private:
    CZUVIRibbonSlider* m_pSlider = nullptr;  // not owned
    BOOL m_bZoomOut = FALSE;
};

class CZUVIRibbonSlider : public CZUVIBaseRibbonElement
{
    DECLARE_DYNCREATE(CZUVIRibbonSlider)
public:
    // Style bits: 0x2 vertical; 0x4 and 0x8 choose the thumb's shape (towards the top or left,
    // both sides; neither: towards the bottom or right).
    static constexpr DWORD StyleVertical = 0x2;

    // The parts of the slider, as the hot and pressed part record them.
    enum Part
    {
        PartNone = -1,
        PartThumb = 0,
        PartChannel = 1,
        PartZoomIn = 2,
        PartZoomOut = 3,
    };

    CZUVIRibbonSlider();
    CZUVIRibbonSlider(UINT nID, int nWidth = 100, DWORD dwStyle = 0);

    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    int GetPos() const { return m_nPos; }
    int GetPageSize() const { return m_nPageSize; }
    void SetPageSize(int nPageSize) { m_nPageSize = nPageSize; }
    int GetWidth() const { return m_nWidth; }
    BOOL HasZoomButtons() const { return m_bZoomButtons; }
    int GetHotPart() const { return m_nHighlighted; }
    int GetPressedPart() const { return m_nPressed; }
    CRect GetThumbRect() const { return m_rectThumb; }
    CRect GetChannelRect() const { return m_rectChannel; }
    CRect GetZoomInRect() const { return m_rectZoomIn; }
    CRect GetZoomOutRect() const { return m_rectZoomOut; }
    CRect GetLabelRect() const { return m_rectLabel; }
    CZUVIRibbonSliderZoomButton& GetZoomInButton() { return m_zoomInButton; }
    CZUVIRibbonSliderZoomButton& GetZoomOutButton() { return m_zoomOutButton; }
    // Vertical by style, except on the Quick Access Toolbar where every slider lies flat.
    BOOL IsVert() const;

    // Neither the position nor the display changes.
    void SetRange(int nMin, int nMax);
    // Clamps to the range and passes the requested value to the other sliders of this command.
    void SetPos(int nPos, BOOL bRedraw = TRUE);
    void SetZoomButtons(BOOL bSet = TRUE, LPCTSTR lpszZoomInToolTip = nullptr, LPCTSTR lpszZoomOutToolTip = nullptr);
    // Tells the frame that the user changed the value.
    void NotifyParent();
    int GetPartAt(CPoint point) const;
    // Not clamped; the minimum for an empty range or an element without a rectangle.
    int GetValueFromPoint(CPoint point) const;

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CSize GetRegularSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    CZUVIBaseRibbonElement* HitTest(CPoint point) override;
    BOOL IsCustomizable() const override { return FALSE; }
    BOOL IsScrollable() const override { return IsVert(); }
    BOOL IsAutoRepeatMode(int& nDelay) const override { return m_nPressed == PartZoomIn || m_nPressed == PartZoomOut; }
    BOOL OnAutoRepeat() override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    BOOL MatchesSearch(CZUVIRibbonSearchRequest& request) override { return FALSE; }
    BOOL CanShowInMenuLook() const override { return IsVert(); }
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    BOOL OnKeyDown(UINT nChar) override;
    BOOL CanBeStretchedInMenu() const override { return FALSE; }

    virtual void DrawZoomButton(CDC* pDC, BOOL bZoomOut);

    // The zoom buttons forward their repeats here.
    BOOL StepZoom(BOOL bZoomOut);

private:
    void LinkZoomButtons();
    void SetThumbRect();
    void SyncSlidersWithSameID(int nPos);
    void LayoutZoomParts(int nButton);
    // The user's value: applied and reported when it changes.
    void ApplyUserPos(int nPos);
    int KeyTarget(UINT nChar, BOOL& bUsed) const;

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nPageSize = 10;
    BOOL m_bZoomButtons = FALSE;
    int m_nWidth = 100;
    DWORD m_dwStyle = 0;
    CRect m_rectZoomOut;
    CRect m_rectZoomIn;
    CRect m_rectChannel;
    CRect m_rectThumb;
    CRect m_rectLabel;
    int m_nHighlighted = PartNone;
    int m_nPressed = PartNone;
    CZUVIRibbonSliderZoomButton m_zoomOutButton;
    CZUVIRibbonSliderZoomButton m_zoomInButton;
};

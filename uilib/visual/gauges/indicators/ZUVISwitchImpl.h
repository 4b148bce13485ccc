#pragma once
// An on/off switch: a track with a thumb that slides to one end, an optional "On"/"Off" label in
// the free part, six shapes, optional images, an animated toggle by click or key, colour themes,
// and accessibility as a check button; and the window that hosts one switch with a focus frame.

#include "uilib/drawing/painting/ZUVIAnimationManager.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/colors/ZUVISwitchColors.h"
#include "uilib/visual/gauges/indicators/ZUVIStaticGaugeImpl.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include <vector>

class CZUVISwitchImpl : public CZUVIStaticGaugeImpl, public CZUVIAnimationManager
{
    DECLARE_DYNCREATE(CZUVISwitchImpl)

public:
    explicit CZUVISwitchImpl(CZUVIVisualContainer* pContainer = nullptr);

    virtual void OnDrawBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, double margin, double extent);
    virtual void OnDrawLabel(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawThumb(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, double radius);

    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    void OnVisualManagerChanged() override;
    CZUVISize GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject* pParent) override;
    void FireClickEvent(const CZUVIPoint& pt) override;

    BOOL IsOn() const { return m_bIsOn; }
    void SetOn(BOOL bOn, BOOL bRedraw = FALSE, BOOL bAnimate = FALSE);
    const CZUVISwitchColors& GetColors() const { return m_colors; }
    void SetColors(const CZUVISwitchColors& colors, BOOL bRedraw = FALSE);
    // The switch's own themes replaced; none is current until one is selected.
    void SetColorThemes(const std::vector<CZUVISwitchColors>& themes)
    {
        m_arSwitchThemes = themes;
        m_nColorTheme = -1;
    }
    const std::vector<CZUVISwitchColors>& GetColorThemes() const { return m_arSwitchThemes; }
    UINT GetAnimationTime() const { return m_nAnimationTime; }
    // At most three seconds; 0 switches the animation off.
    void SetAnimationTime(UINT ms) { m_nAnimationTime = ms < 3000u ? ms : 3000u; }
    const CZUVITextFormat& GetTextFormat() const { return m_textFormat; }
    void SetTextFormat(const CZUVITextFormat& format, BOOL bRedraw = FALSE);
    BOOL IsThumbAnimating() const { return m_isRunning; }
    // Where the thumb is drawn, for the rectangle as it stands.
    CZUVIRect GetThumbRect() const;

    int m_nStyle = 0;
    BOOL m_bDrawLabel = FALSE;
    BOOL m_bFocusFrame = FALSE;
    CString m_strLabelOn = L"On";
    CString m_strLabelOff = L"Off";
    BOOL m_bStretchImages = TRUE;
    CZUVIImage m_imageOn;
    CZUVIImage m_imageOff;
    BOOL m_bHideThumbWhenOn = FALSE;
    BOOL m_bHideThumbWhenOff = FALSE;
    CZUVIImage m_imageThumb;

protected:
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;

    // The layout of step by step drawing: the track rectangle, thumb, label, margin and extent.
    struct Layout
    {
        CZUVIRect track;
        CZUVIRect thumb;
        CZUVIRect label;
        double margin = 0.;
        double extent = 0.;
        BOOL bVertical = FALSE;
    };
    Layout GetLayout(CZUVIGraphicsManager* pGM) const;
    BOOL IsFocused() const;
    CZUVIBrush Dimmed(const CZUVIBrush& brush) const;
    void DrawImageIn(CZUVIGraphicsManager* pGM, CZUVIImage& image, const CZUVIRect& rect);
    CZUVIImage& StateImage() { return m_bIsOn ? m_imageOn : m_imageOff; }

    CZUVISwitchColors m_colors;
    BOOL m_bIsOn = FALSE;
    CZUVITextFormat m_textFormat;
    CZUVIStrokeStyle m_focusStroke{0, 0, 0, 0, 10.f, 1};
    UINT m_nAnimationTime = 200;
    CZUVIPoint m_ptPendingClick{-1., -1., 0.};
    std::vector<CZUVISwitchColors> m_arSwitchThemes;
};

// The window that hosts one switch with a focus frame: while the window has the keyboard focus
// the switch outlines itself with its dashed focus line and answers that it is focused.
class CZUVISwitchCtrl : public CZUVIVisualCtrl
{
    DECLARE_DYNCREATE(CZUVISwitchCtrl)

public:
    CZUVISwitchCtrl();

    CZUVISwitchImpl* GetSwitch() const;
};

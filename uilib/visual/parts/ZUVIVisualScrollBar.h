#pragma once
// A scroll bar that is not a window: laid out in a rectangle, drawn through a graphics manager and
// fed mouse events by its owner (a visual container, or an object with scrolled content of its
// own), which it tells every change of position as a delta.

#include "platform/mfc/MfcObject.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIRect.h"

class CZUVIBaseVisualObject;
class CZUVIGraphicsManager;
class CZUVIVisualContainer;

// The colours of a visual scroll bar. The gradient brushes of the gradient styles are made on
// first need from the plain ones.
class CZUVIVisualScrollBarColorTheme
{
public:
    // An empty colour gives the built-in greys; any other derives the set from it.
    explicit CZUVIVisualScrollBarColorTheme(const CZUVIColor& base = CZUVIColor());
    CZUVIVisualScrollBarColorTheme(const CZUVIVisualScrollBarColorTheme& other) { CopyFrom(other); }
    CZUVIVisualScrollBarColorTheme& operator=(const CZUVIVisualScrollBarColorTheme& other)
    {
        CopyFrom(other);
        return *this;
    }
    virtual ~CZUVIVisualScrollBarColorTheme() = default;

    // The first five brushes; empty pressed and hot brushes are derived from the button brush
    // and the gradients are dropped.
    virtual void CopyFrom(const CZUVIVisualScrollBarColorTheme& other);
    // Pressed and hot brushes made again from the button colour where they are empty.
    void DeriveButtonStates();
    void DropGradients();

    CZUVIBrush m_brFace;
    CZUVIBrush m_brBorder;
    CZUVIBrush m_brButton;
    CZUVIBrush m_brButtonPressed;
    CZUVIBrush m_brButtonHot;
    CZUVIBrush m_brFaceGradient;
    CZUVIBrush m_brButtonGradient;
    CZUVIBrush m_brButtonPressedGradient;
    CZUVIBrush m_brButtonHotGradient;
};

class CZUVIVisualScrollBar : public CObject
{
    DECLARE_DYNAMIC(CZUVIVisualScrollBar)

public:
    // Repeat ids of the two arrows while they are held.
    static constexpr UINT kRepeatPrev = 1001;
    static constexpr UINT kRepeatNext = 1002;

    explicit CZUVIVisualScrollBar(BOOL bHorizontal = TRUE) : m_bIsHorizontal(bHorizontal) {}
    ~CZUVIVisualScrollBar() override;
    CZUVIVisualScrollBar(const CZUVIVisualScrollBar&) = delete;
    CZUVIVisualScrollBar& operator=(const CZUVIVisualScrollBar&) = delete;

    virtual void Draw(CZUVIGraphicsManager* pGM);
    virtual BOOL OnMouseDown(const CZUVIPoint& pt);
    // Updates the hot parts; TRUE when one changed.
    virtual BOOL OnMouseHover(const CZUVIPoint& pt);
    virtual BOOL OnDragThumb(const CZUVIPoint& pt);
    virtual void Step(BOOL bForward);
    virtual void OnCancel();
    virtual void OnMouseLeave();
    virtual void OnVisualManagerChanged();

    // An empty rectangle hides the bar.
    void SetRect(const CZUVIRect& rect);
    void RecalcThumb();
    void Reset();
    void Redraw(const CZUVIRect* pPart = nullptr);
    // A thumb drag from one point to another; FALSE when the start is not on the bar.
    BOOL DragThumbTo(const CZUVIPoint& from, const CZUVIPoint& to);
    void SetStyle(int nStyle);
    int GetStyle() const { return m_nStyle; }
    void SetOrientation(BOOL bHorizontal) { m_bIsHorizontal = bHorizontal; }
    BOOL IsHorizontal() const { return m_bIsHorizontal; }

    void SetOwnerObject(CZUVIBaseVisualObject* pOwner) { m_pOwnerObject = pOwner; }
    void SetOwnerContainer(CZUVIVisualContainer* pOwner) { m_pOwnerContainer = pOwner; }
    void SetTotal(double total) { m_dblTotal = total; }
    double GetTotal() const { return m_dblTotal; }
    void SetPos(double pos) { m_dblPos = pos; }
    double GetPos() const { return m_dblPos; }
    void SetStep(double step) { m_dblStep = step; }
    const CZUVIVisualScrollBarColorTheme& GetColorTheme() const { return m_ColorTheme; }
    CZUVIVisualScrollBarColorTheme& GetColorTheme() { return m_ColorTheme; }
    void SetColorTheme(const CZUVIVisualScrollBarColorTheme& theme) { m_ColorTheme = theme; }

    BOOL IsVisible() const { return !m_rect.IsRectEmpty(); }
    const CZUVIRect& GetRect() const { return m_rect; }
    const CZUVIRect& GetShaftRect() const { return m_rectShaft; }
    const CZUVIRect& GetThumbRect() const { return m_rectThumb; }
    const CZUVIRect& GetPrevRect() const { return m_rectPrev; }
    const CZUVIRect& GetNextRect() const { return m_rectNext; }
    BOOL IsTracking() const { return m_bIsTracking; }
    BOOL IsPrevPressed() const { return m_bIsPrevPressed; }
    BOOL IsNextPressed() const { return m_bIsNextPressed; }
    BOOL IsThumbHot() const { return m_bIsThumbHot; }
    BOOL IsPrevHot() const { return m_bIsPrevHot; }
    BOOL IsNextHot() const { return m_bIsNextHot; }
    // The shaft's length along the bar: one page.
    double GetPageSize() const;

private:
    // Whether style 4 draws through the current theme on this display.
    static BOOL IsThemeStyleAvailable();
    void ApplyThemeStyle();
    void FreeCache();
    // Moves to the position clamped to 0 .. total - page and tells the owner the delta.
    void MoveTo(double pos);
    void NotifyOwner(double delta);
    void SetRepeat(UINT id, const CZUVIRect& rect);
    double Along(const CZUVIPoint& pt) const { return m_bIsHorizontal ? pt.x : pt.y; }
    void DrawThemed(CZUVIGraphicsManager* pGM);
    void BuildGradients();
    void DrawArrowButton(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, BOOL bPrev, BOOL bHot, BOOL bPressed);

    BOOL m_bIsHorizontal = TRUE;
    CZUVIBaseVisualObject* m_pOwnerObject = nullptr;
    CZUVIVisualContainer* m_pOwnerContainer = nullptr;
    CZUVIRect m_rect;
    CZUVIRect m_rectShaft;
    CZUVIRect m_rectThumb;
    CZUVIRect m_rectPrev;
    CZUVIRect m_rectNext;
    CZUVIPoint m_ptDragLast;
    BOOL m_bIsTracking = FALSE;
    BOOL m_bIsPrevPressed = FALSE;
    BOOL m_bIsNextPressed = FALSE;
    BOOL m_bIsThumbHot = FALSE;
    BOOL m_bIsPrevHot = FALSE;
    BOOL m_bIsNextHot = FALSE;
    double m_dblTotal = 0.;
    double m_dblPos = 0.;
    double m_dblStep = 0.;
    HBITMAP m_hbmpCache = nullptr;
    int m_nStyle = 0;
    CZUVIVisualScrollBarColorTheme m_ColorTheme;
};

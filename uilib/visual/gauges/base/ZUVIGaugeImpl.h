#pragma once
// The base of every gauge and gauge element: owns the scales, coloured ranges and level bars, uses
// the visual object's data objects as its pointers, sets and clamps values, formats tick labels,
// tracks drags and keys, and tells its owner window about them. A kind supplies the geometry:
// its natural size, how a point maps to a value, which pointer lies under a point, and drawing.

#include "uilib/visual/gauges/base/ZUVIGaugeDataObject.h"
#include "uilib/visual/gauges/base/ZUVIGaugeParts.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"

#include <memory>

class CZUVIGaugeImpl;
class CZUVIImage;
class CZUVITextFormat;

// What a tracking notification carries; it lives on the sender's stack for the send only. A
// handler that answers non-zero may replace the value.
class CZUVIGaugeTrackingData
{
public:
    UINT m_nMessage = 0;
    // (-1, -1) for keyboard changes.
    CZUVIPoint m_point;
    double m_dblValue = 0.;
    int m_nScale = -1;
    CZUVIGaugeImpl* m_pGauge = nullptr;
    int m_nPointer = -1;
};

// The text alignment that centres a gauge's texts, across and down.
constexpr int kGaugeTextCentred = 2;
// What FindColoredRange asks of a range besides containing the value.
constexpr int GAUGE_RANGE_ANY = 0;
constexpr int GAUGE_RANGE_WITH_TEXT = 1;
constexpr int GAUGE_RANGE_WITH_TICKMARKS = 2;

class CZUVIGaugeImpl : public CZUVIBaseVisualObject
{
    DECLARE_DYNAMIC(CZUVIGaugeImpl)

public:
    explicit CZUVIGaugeImpl(CZUVIVisualContainer* pContainer = nullptr);
    ~CZUVIGaugeImpl() override;

    // Either order of the ends; the scale's pointers are pulled into the new interval.
    virtual void SetRange(double start, double finish, int scale = 0);
    virtual BOOL SetLevelBarValue(double value, int bar = 0, UINT animationTime = 0, BOOL bRedraw = FALSE);
    // Later parts keep their scale indexes.
    virtual BOOL RemoveScale(int scale, BOOL bRedraw = FALSE);
    // The kind's natural size; pParent is the gauge that places this one as its sub-gauge.
    virtual CZUVISize GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject* pParent) = 0;
    virtual int AdjustSubGauges(CZUVIGraphicsManager* pGM) { return 0; }
    virtual int GetColorThemeCount() const { return 0; }
    virtual void GetTickMarkLabel(CString& label, const CString& format, double value, int scale);
    virtual CZUVISize GetTickMarkTextSize(CZUVIGraphicsManager* pGM, const CString& text, CZUVITextFormat& textFormat);
    // Labels inside a coloured range with a text brush take that brush.
    virtual void OnDrawTickMarkTextLabel(CZUVIGraphicsManager* pGM, CZUVITextFormat& textFormat, const CZUVIRect& rect,
                                         const CString& text, double value, int scale, CZUVIBrush& brText);
    virtual BOOL ValueFromPoint(const CZUVIPoint& pt, double& value, int scale, BOOL mustBeInside) const
    {
        return FALSE;
    }
    // The pointer nearest to the point (-1 none); onPointer when the point lies on its shape.
    virtual int HitTestPointer(const CZUVIPoint& pt, int scale, BOOL& onPointer) const { return 0; }
    virtual void FireClickEvent(const CZUVIPoint& pt);

    BOOL SetValue(double value, int index = 0, UINT animationTime = 0, BOOL bRedraw = FALSE) override;
    double GetValueRange(int index) const override;
    CZUVIBaseVisualObject* CreateCopy() const override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    void OnMouseMove(const CZUVIPoint& pt) override;
    void OnCancelMode() override;
    BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL IsCaptured() const override { return m_bIsInteractive && m_nTrackingScale != -1; }

    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accSelection(VARIANT* pvarChildren) override;

    // --- parts ---
    // Takes ownership of a scale the kind made, also when the list cannot grow; its index. Kinds
    // offer their own AddScale. Ranges and level bars given as objects are taken the same way.
    int AdoptScale(CZUVIGaugeScaleObject* pScale);
    int AddColoredRange(double start, double finish, const CZUVIBrush& brFill, const CZUVIBrush& brOutline,
                        int scale = 0, double startWidth = 0., double finishWidth = 0., double offsetFromFrame = 0.,
                        const CZUVIBrush& brText = CZUVIBrush(), const CZUVIBrush& brTickMarkOutline = CZUVIBrush(),
                        const CZUVIBrush& brTickMark = CZUVIBrush(), BOOL bRedraw = FALSE);
    int AddColoredRange(CZUVIGaugeColoredRangeObject* pRange, BOOL bRedraw = FALSE);
    int AddLevelBar(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, const CZUVIBrush& brValue, int scale = 0,
                    double width = 0., double offsetFromFrame = 0., int style = GAUGE_LEVELBAR_PLAIN,
                    BOOL bRedraw = FALSE);
    int AddLevelBar(CZUVIGaugeLevelBarObject* pBar, BOOL bRedraw = FALSE);
    void RemoveAllColoredRanges(BOOL bRedraw = FALSE);
    void RemoveAllScales(BOOL bRedraw = FALSE);
    void RemoveAllLevelBars(BOOL bRedraw = FALSE);
    int GetScalesCount() const { return int(m_arScales.GetSize()); }
    int GetColoredRangesCount() const { return int(m_arRanges.GetSize()); }
    int GetLevelBarsCount() const { return int(m_arLevelBars.GetSize()); }
    CZUVIGaugeScaleObject* GetScale(int scale) const;
    CZUVIGaugeColoredRangeObject* GetColoredRange(int index) const;
    CZUVIGaugeLevelBarObject* GetLevelBar(int bar) const;
    CZUVIGaugeDataObject* GetPointer(int pointer) const;
    CZUVIGaugeColoredRangeObject* FindColoredRange(double value, int scale, int needs = GAUGE_RANGE_ANY) const;

    // --- scale properties ---
    double GetScaleStart(int scale = 0) const;
    double GetScaleFinish(int scale = 0) const;
    double GetScaleStep(int scale = 0) const;
    void SetStep(double step, int scale = 0);
    double GetScaleOffsetFromFrame(int scale = 0) const;
    void SetScaleOffsetFromFrame(double offset, int scale = 0);
    CString GetScaleLabelFormat(int scale = 0) const;
    void SetTextLabelFormat(const CString& format, int scale = 0);
    double GetMajorTickMarkStep(int scale = 0) const;
    void SetMajorTickMarkStep(double step, int scale = 0);
    int GetMinorTickMarkPosition(int scale = 0) const;
    void SetMinorTickMarkPosition(int position, int scale = 0);
    double GetTickMarkSize(BOOL bMajor, int scale = 0) const;
    void SetTickMarkSize(double size, BOOL bMajor, int scale = 0);
    int GetTickMarkStyle(BOOL bMajor, int scale = 0) const;
    void SetTickMarkStyle(int style, BOOL bMajor, double size = -1., int scale = 0);
    CZUVIBrush GetScaleFillBrush(int scale = 0) const;
    void SetScaleFillBrush(const CZUVIBrush& brush, int scale = 0);
    CZUVIBrush GetScaleOutlineBrush(int scale = 0) const;
    void SetScaleOutlineBrush(const CZUVIBrush& brush, int scale = 0);
    CZUVIBrush GetScaleTextBrush(int scale = 0) const;
    void SetScaleTextBrush(const CZUVIBrush& brush, int scale = 0);
    CZUVIBrush GetTickMarkBrush(BOOL bMajor, int scale = 0) const;
    void SetTickMarkBrush(const CZUVIBrush& brush, BOOL bMajor, int scale = 0);
    CZUVIBrush GetTickMarkOutlineBrush(BOOL bMajor, int scale = 0) const;
    void SetTickMarkOutlineBrush(const CZUVIBrush& brush, BOOL bMajor, int scale = 0);

    // --- the rest ---
    void SetToolTip(LPCWSTR text, LPCWSTR description = nullptr);
    const CString& GetToolTipText() const { return m_strToolTip; }
    const CString& GetToolTipDescription() const { return m_strDescription; }
    int GetFrameSize() const { return m_nFrameSize; }
    void SetFrameSize(int size) { m_nFrameSize = size; }
    int GetSubGaugePos() const { return m_nSubGaugePos; }
    void SetSubGaugePos(int pos) { m_nSubGaugePos = pos; }
    const CZUVIPoint& GetSubGaugeOffset() const { return m_ptSubGaugeOffset; }
    void SetSubGaugeOffset(const CZUVIPoint& offset) { m_ptSubGaugeOffset = offset; }
    BOOL IsSubGauge() const { return m_pParentGauge != nullptr; }
    // The gauge whose list of sub-gauges holds this one; null outside any.
    const CZUVIGaugeImpl* GetParentGauge() const { return m_pParentGauge; }
    void SetParentGauge(CZUVIGaugeImpl* pParent) { m_pParentGauge = pParent; }
    int GetTrackingScale() const { return m_nTrackingScale; }
    int GetTrackedPointer() const { return m_nTrackedPointer; }
    CZUVIBrush& GetPointerShadowBrush() { return m_brShadow; }
    // The scale ratio lengths in units are multiplied by.
    double GetScaleRatioMid() const;
    // The rectangle drawn: moved by minus the parent's scroll offset for a sub-gauge.
    CZUVIRect GetDrawRect() const;

    // Notifications: whether a window handled it; a handled record's value replaces value.
    BOOL SendTrackNotification(UINT message, const CZUVIPoint& pt, double& value);
    // The click point packed as the click notification's lParam.
    static LPARAM PackClickPoint(const CZUVIPoint& pt);

protected:
    // A sub-gauge is being deleted while this gauge still holds it: it leaves what holds it.
    virtual void OnSubGaugeEnd(CZUVIGaugeImpl* pSub) {}
    // Accessibility value-change event after a user change of a pointer.
    void NotifyValueChanged();
    // The value clamped into the scale's interval.
    double ClampToScale(double value, int scale) const;
    BOOL IsInScale(double value, int scale) const;
    void ResetTracking();
    // Takes a new pointer of the kind with the settings and this gauge's themes, on the scale and
    // at its start; its index, or -1 (the pointer dropped) without that scale.
    int AdoptPointer(std::unique_ptr<CZUVIGaugeDataObject> pPointer, const CZUVIVisualDataObject& settings, int scale,
                     BOOL bRedraw);
    // Drops the shapes of every range, level bar and scale, to be laid out anew.
    void ResetPartShapes();

    // The cached picture of a kind's static part. Begin answers the passes still to draw: while the
    // gauge is clean the static pass is the picture, drawn at once; otherwise, when the static pass
    // is asked and a picture can be made, pImageGM draws into a new one with the rectangle moved to
    // the origin until FinishStaticPicture puts it back and shows the picture. A manager that draws
    // into an image itself never uses the picture.
    DWORD BeginStaticPicture(CZUVIGraphicsManager* pGM, DWORD drawFlags, CZUVIImage& picture,
                             CZUVIGraphicsManager*& pImageGM);
    void FinishStaticPicture(CZUVIGraphicsManager* pGM, CZUVIImage& picture, CZUVIGraphicsManager* pImageGM,
                             const CZUVIRect& rect);

    int m_nFrameSize = 6;
    int m_nSubGaugePos = 0;
    CZUVIGaugeImpl* m_pParentGauge = nullptr;
    CZUVIPoint m_ptSubGaugeOffset;
    int m_nTrackingScale = -1;
    int m_nTrackedPointer = -1;
    CZUVIPoint m_ptDragStart{-1., -1., 0.};
    CZUVIBrush m_brShadow{CZUVIColor(.1, .1, .1, .2), 1.};
    CString m_strToolTip;
    CString m_strDescription;
    CArray<CZUVIGaugeScaleObject*, CZUVIGaugeScaleObject*> m_arScales;
    CArray<CZUVIGaugeColoredRangeObject*, CZUVIGaugeColoredRangeObject*> m_arRanges;
    CArray<CZUVIGaugeLevelBarObject*, CZUVIGaugeLevelBarObject*> m_arLevelBars;

private:
    void SetScaleBrush(const CZUVIBrush& brush, CZUVIBrush CZUVIGaugeScaleColors::*member, int scale);
    // After a setter: the scale's shape dropped when asked, and the layout marked for rebuilding.
    void ScaleChanged(CZUVIGaugeScaleObject* pScale, BOOL bResetShape, BOOL bDirty);
};

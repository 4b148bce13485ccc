#pragma once
// A tag cloud: words with weight values flowing in lines, each word's font size growing with its
// value on a ladder of sizes. Words can be sorted by text or value, hovered, pressed, focused with
// the keyboard and clicked; a click is sent to the owner's parent. Accessibility answers as a list
// with one item per word.

#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"

#include <cfloat>
#include <memory>
#include <vector>

class CZUVIGraphicsManager;
class CZUVITagCloud;

class CZUVITagCloudElement : public CObject
{
    DECLARE_DYNAMIC(CZUVITagCloudElement)

public:
    CZUVITagCloudElement(const CString& text, double value, const CZUVIColor& clrText = CZUVIColor(),
                         const CZUVIBrush& brBackground = CZUVIBrush(), const CZUVIColor& clrBorder = CZUVIColor());
    CZUVITagCloudElement(const CZUVITagCloudElement&) = delete;
    CZUVITagCloudElement& operator=(const CZUVITagCloudElement&) = delete;

    virtual void OnDraw(CZUVITagCloud* pCloud, CZUVIGraphicsManager* pGM, CZUVITextFormat& format, BOOL bPressed,
                        BOOL bHot);

    const CString& GetText() const { return m_strText; }
    double GetValue() const { return m_dblValue; }
    // The index into the cloud's font ladder, -1 until the layout computed it.
    int GetWeight() const { return m_nWeight; }
    const CZUVIColor& GetTextColor() const { return m_clrText; }
    const CZUVIColor& GetHighlightedColor() const { return m_clrHighlighted; }
    void SetHighlightedColor(const CZUVIColor& color) { m_clrHighlighted = color; }
    const CZUVIBrush& GetBackgroundBrush() const;
    const CZUVIColor& GetBorderColor() const { return m_clrBorder; }
    // All zero while the word did not fit.
    const CZUVIRect& GetRect() const { return m_rect; }
    BOOL IsFocused() const;

protected:
    friend class CZUVITagCloud;

    CZUVITagCloud* m_pOwner = nullptr;
    double m_dblValue;
    int m_nWeight = -1;
    CString m_strText;
    CZUVIColor m_clrText;
    CZUVIColor m_clrHighlighted;
    // Only a brush that differs from an empty one is kept: a brush is most of a word's bytes, and
    // most words have none.
    std::unique_ptr<CZUVIBrush> m_pBackground;
    CZUVIColor m_clrBorder;
    CZUVIRect m_rect;
    double m_dblTextHeight = 0.;
};

class CZUVITagCloud : public CZUVIBaseVisualObject
{
    DECLARE_DYNAMIC(CZUVITagCloud)

public:
    // Font sizes one ladder takes.
    static constexpr UINT MaxWeightLimit = 100;

    CZUVITagCloud();
    ~CZUVITagCloud() override;

    // Sent to the owner's parent: wParam the object id, lParam the word, valid while it is handled.
    virtual void FireClickEvent(CZUVITagCloudElement* pWord);

    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    void OnMouseMove(const CZUVIPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    void OnCancelMode() override;
    BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;

    // The cloud owns the word from the call on, also when its lists cannot grow; a null word is
    // ignored.
    void Add(CZUVITagCloudElement* pWord);
    void RemoveAll();
    int GetCount() const { return int(m_arWords.size()); }
    // The words in the order they were added.
    const std::vector<CZUVITagCloudElement*>& GetWords() const { return m_arWords; }
    // The word at a 1-based position of the display order; null outside 1..count.
    CZUVITagCloudElement* GetAt(int position) const;
    // The first word of the display order whose rectangle holds the point, edges included.
    CZUVITagCloudElement* HitTestWord(const CZUVIPoint& pt) const;

    // 0 insertion order, 1 by text, 2 by value.
    int GetSortOrder() const { return m_nSortOrder; }
    void SetSortOrder(int order);
    BOOL IsSortDescending() const { return m_bSortDescending; }
    void SetSortDescending(BOOL bDescending);
    UINT GetMaxWeight() const { return m_nMaxWeight; }
    // At most MaxWeightLimit.
    void SetMaxWeight(UINT weight);
    double GetFontSizeStep() const { return m_dblFontSizeStep; }
    // 0 steps by the base size divided by the maximum weight.
    void SetFontSizeStep(double step);
    const CZUVITextFormat& GetTextFormat() const { return m_TextFormat; }
    void SetTextFormat(const CZUVITextFormat& format);
    const std::vector<CZUVITextFormat>& GetFontLadder() const { return m_arLadder; }
    double GetHorzMargin() const { return m_dblMarginHorzSet; }
    void SetHorzMargin(double margin);
    double GetVertMargin() const { return m_dblMarginVertSet; }
    void SetVertMargin(double margin);
    const CZUVIBrush& GetFillBrush() const { return m_brFill; }
    void SetFillBrush(const CZUVIBrush& brush);
    const CZUVIColor& GetTextColor() const { return m_clrText; }
    void SetTextColor(const CZUVIColor& color);
    const CZUVIColor& GetHighlightedTextColor() const { return m_clrHighlighted; }
    void SetHighlightedTextColor(const CZUVIColor& color) { m_clrHighlighted = color; }
    BOOL IsUnderlineHot() const { return m_bUnderlineHot; }
    void SetUnderlineHot(BOOL bUnderline) { m_bUnderlineHot = bUnderline; }
    // The margins as the layout uses them: as set, times the scale ratio.
    double GetHorzMarginInUse() const { return m_dblMarginHorz; }
    double GetVertMarginInUse() const { return m_dblMarginVert; }

    CZUVITagCloudElement* GetHotWord() const { return m_pHot; }
    CZUVITagCloudElement* GetPressedWord() const { return m_pPressed; }
    CZUVITagCloudElement* GetFocusedWord() const { return m_pFocused; }

protected:
    // The font ladder from the base format, the maximum weight and the step.
    void BuildLadder();
    void RecalcLayout(CZUVIGraphicsManager* pGM);
    // Empties the display order, so that every word is placed again when it is next read.
    void ResetDisplayOrder();
    void CalcWeights();
    // Whether the word compares greater than the other under the sort order.
    BOOL IsGreater(const CZUVITagCloudElement& word, const CZUVITagCloudElement& other) const;
    // The display order with the words added since it was last read merged in at their sorted
    // places, in one pass: inserting each word as it comes would shift the order once per word.
    // By value they are sorted on the keys kept as they were added, not through the pointers,
    // which would read every word some log n times from all over the heap.
    const std::vector<CZUVITagCloudElement*>& GetDisplayOrder() const;
    // The keys of the words not in the display order, read from the words when some are missing.
    void CollectAddedKeys() const;
    void RedrawWord(const CZUVITagCloudElement* pWord);
    void SetFocusedWord(CZUVITagCloudElement* pWord);
    // The word of a VT_I4 child id, null for the object itself or an unknown id.
    CZUVITagCloudElement* GetAccWord(const VARIANT& varChild) const;

    int m_nSortOrder = 0;
    BOOL m_bSortDescending = FALSE;
    UINT m_nMaxWeight = 5;
    BOOL m_bWeightsNeeded = FALSE;
    BOOL m_bResortNeeded = FALSE;
    double m_dblMinValue = DBL_MAX;
    double m_dblMaxValue = DBL_MIN;
    std::vector<CZUVITagCloudElement*> m_arWords;
    // Every word but those added since it was last read, which are the last of m_arWords.
    mutable std::vector<CZUVITagCloudElement*> m_arDisplay;
    // The values, as the sort compares them, of the words not in the display order.
    mutable std::vector<double> m_arAddedKeys;
    std::vector<CZUVITextFormat> m_arLadder;
    CZUVITextFormat m_TextFormat;
    double m_dblFontSizeStep = 0.;
    CZUVITagCloudElement* m_pHot = nullptr;
    CZUVITagCloudElement* m_pPressed = nullptr;
    CZUVITagCloudElement* m_pFocused = nullptr;
    double m_dblMarginHorz = 5.;
    double m_dblMarginVert = 5.;
    double m_dblMarginHorzSet = 5.;
    double m_dblMarginVertSet = 5.;
    CZUVIBrush m_brFill{CZUVIColor(1., 1., 1., 1.), 1.};
    CZUVIColor m_clrText{0., 0., 0., 1.};
    CZUVIColor m_clrHighlighted{70. / 255., 130. / 255., 180. / 255., 1.};
    BOOL m_bUnderlineHot = FALSE;
};

#pragma once
// A tree map: valued leaves inside nested groups, drawn as rectangles whose areas follow the
// values. Groups keep their children in descending order of value and may show a caption band;
// the layout either slices by depth or splits each range where half of its sum is reached. A
// click on an item is sent to the owner's parent.
//
// Groups nest at most MaxDepth levels, so drawing, hit testing and layout recurse no deeper than
// that whatever the number of items; a split is walked with a stack of its own.

#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIPoint.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"

#include <memory>
#include <unordered_map>
#include <vector>

class CZUVIGraphicsManager;
class CZUVITreeMap;
class CZUVITreeMapGroup;

class CZUVIBaseTreeMapNode : public CObject
{
    DECLARE_DYNAMIC(CZUVIBaseTreeMapNode)

public:
    CZUVIBaseTreeMapNode(double value, const CString& label, int data)
        : m_dblValue(value), m_strLabel(label), m_nData(data)
    {
    }
    CZUVIBaseTreeMapNode(const CZUVIBaseTreeMapNode&) = delete;
    CZUVIBaseTreeMapNode& operator=(const CZUVIBaseTreeMapNode&) = delete;

    virtual void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, CZUVIBrush& brLine) {}
    virtual void RecalcLayout(CZUVIGraphicsManager* pGM) {}
    virtual void OnScaleRatioChanged(double ratio) {}
    virtual void SetRect(const CZUVIRect& rect) { m_rect = rect; }
    // The deepest item under the point (edges included), null outside.
    virtual CZUVIBaseTreeMapNode* HitTest(const CZUVIPoint& pt);

    double GetValue() const { return m_dblValue; }
    const CString& GetLabel() const { return m_strLabel; }
    int GetData() const { return m_nData; }
    const CZUVIRect& GetRect() const { return m_rect; }
    CZUVITreeMapGroup* GetParentGroup() const { return m_pParent; }
    // The tree map of the item's root group; null for an item outside one.
    CZUVITreeMap* GetTreeMap() const;
    const CZUVIBrush& GetFillBrush() const { return m_brFill; }
    // A fill set after the item's group last had a child added is kept when the group recolours.
    void SetFillBrush(const CZUVIBrush& brush);
    double GetMarginHorz() const { return m_dblMarginHorz; }
    double GetMarginVert() const { return m_dblMarginVert; }

protected:
    friend class CZUVITreeMapGroup;

    // Draws the text with a black shadow one pixel down and right, only when it fits; the shadow's
    // brush is the tree map's shared one, so labels realise no brush of their own.
    void DrawLabel(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect, CZUVIBrush& brush,
                   CZUVITextFormat& format) const;

    double m_dblValue;
    CString m_strLabel;
    int m_nData;
    CZUVIRect m_rect;
    CZUVITreeMapGroup* m_pParent = nullptr;
    // Set on a tree map's root group only.
    CZUVITreeMap* m_pOwner = nullptr;
    CZUVIBrush m_brFill;
    // The parent's count of added children when the fill was last set from outside; -1 for none.
    int m_nFillSetAt = -1;
    // -1 is "not set": the nearest ancestor's margins apply.
    double m_dblMarginHorz = -1.;
    double m_dblMarginVert = -1.;
};

class CZUVITreeMapNode : public CZUVIBaseTreeMapNode
{
    DECLARE_DYNAMIC(CZUVITreeMapNode)

public:
    CZUVITreeMapNode(double value, const CString& label) : CZUVIBaseTreeMapNode(value, label, 0) {}

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, CZUVIBrush& brLine) override;
};

class CZUVITreeMapGroup : public CZUVIBaseTreeMapNode
{
    DECLARE_DYNAMIC(CZUVITreeMapGroup)

public:
    // Levels of groups one tree takes, the root included.
    static constexpr int MaxDepth = 256;

    CZUVITreeMapGroup() : CZUVIBaseTreeMapNode(0., CString(), 0) {}
    // The caption band is the fill's colour a little darker; without a format the library's
    // regular font centred.
    CZUVITreeMapGroup(const CZUVIBrush& brFill, const CString& label, const CZUVIColor& clrText,
                      const CZUVITextFormat* pTextFormat = nullptr, int data = 0);
    ~CZUVITreeMapGroup() override;

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, CZUVIBrush& brLine) override;
    void RecalcLayout(CZUVIGraphicsManager* pGM) override;
    void OnScaleRatioChanged(double ratio) override;
    // Shrunk by the margins of this group or of its nearest ancestor that has them.
    void SetRect(const CZUVIRect& rect) override;
    CZUVIBaseTreeMapNode* HitTest(const CZUVIPoint& pt) override;

    // Places the item before the first child of a value less than or equal to its own. The
    // group owns it afterwards; one that would nest groups deeper than MaxDepth is deleted and
    // FALSE returned. An item that already has a parent, or is this group or one above it, is
    // refused and left where it is.
    BOOL AddChild(CZUVIBaseTreeMapNode* pItem);
    int GetChildCount() const { return int(m_arChildren.size() + m_arAdded.size()); }
    CZUVIBaseTreeMapNode* GetChild(int index) const;

    // Negative margins are taken as 0.
    void SetMargins(double horz, double vert);
    // The margins that apply: the group's own, else those of its nearest ancestor that has them,
    // else none.
    CZUVISize GetEffectiveMargins() const;
    const CZUVIBrush& GetCaptionTextBrush() const { return m_brCaptionText; }
    void SetCaptionTextBrush(const CZUVIBrush& brush) { m_brCaptionText = brush; }
    const CZUVITextFormat& GetCaptionTextFormat() const { return m_CaptionFormat; }
    void SetCaptionTextFormat(const CZUVITextFormat& format) { m_CaptionFormat = format; }
    const CZUVIRect& GetCaptionRect() const { return m_rectCaption; }
    const CZUVIBrush& GetCaptionBrush() const { return m_brCaption; }
    BOOL IsKeepChildColors() const { return m_bKeepChildColors; }
    void SetKeepChildColors(BOOL bKeep) { m_bKeepChildColors = bKeep; }
    // Levels of groups below this one (0 for a group of leaves only).
    int GetHeight() const { return m_nHeight; }
    int GetDepth() const;

protected:
    // A leaf draws its label with its group's caption brush and format, an item stamps its fill with
    // the group's count of adds, and the tree map owns its root.
    friend class CZUVIBaseTreeMapNode;
    friend class CZUVITreeMapNode;
    friend class CZUVITreeMap;

    // The sum over children first..last, negative values counted as 0.
    double SumValues(int first, int last) const;
    void SliceLayout(CZUVIGraphicsManager* pGM, int first, int last, const CZUVIRect& rect, BOOL bSideBySide);
    void SplitLayout(CZUVIGraphicsManager* pGM, int first, int last, const CZUVIRect& rect);
    // Children lightened step by step from the group's fill, the first keeping it.
    void Recolor();
    int GetLayoutType() const;

    // Children added since the order was last asked for are sorted in then, all at once, so that
    // adding n children costs n log n however they come.
    void MergeAdded() const;

    mutable std::vector<CZUVIBaseTreeMapNode*> m_arChildren;
    mutable std::vector<CZUVIBaseTreeMapNode*> m_arAdded;
    // Running sums of the children's values (negatives as 0) while a split layout runs.
    std::vector<double> m_arSums;
    CZUVIBrush m_brCaptionText;
    CZUVITextFormat m_CaptionFormat;
    CZUVIRect m_rectCaption;
    // The height of one line in the caption format, measured once per layout: labels of items
    // lower than that cannot fit and are not measured one by one.
    double m_dblLineHeight = 0.;
    CZUVIBrush m_brCaption;
    BOOL m_bKeepChildColors = FALSE;
    // Children were added since the last layout: their colours are set there, once.
    BOOL m_bRecolor = FALSE;
    // Children ever added: a child's fill set at the current count came after the last add.
    int m_nAdds = 0;
    int m_nHeight = 0;
};

class CZUVITreeMap : public CZUVIBaseVisualObject
{
    DECLARE_DYNAMIC(CZUVITreeMap)

public:
    CZUVITreeMap();

    // Sent to the owner's parent: wParam the object id, lParam the item, valid while it is handled.
    virtual void FireClickEvent(CZUVIBaseTreeMapNode* pItem);

    void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    void OnMouseLeave() override;
    void OnCancelMode() override;
    BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;

    // The group is added to the root; FALSE as AddChild answers.
    BOOL AddGroup(CZUVITreeMapGroup* pGroup);
    // 0 slice and dice, 1 split at half sums.
    int GetLayoutType() const { return m_nLayoutType; }
    void SetLayoutType(int type);
    void SetMargin(double horz, double vert);
    double GetMarginHorz() const { return m_Root.GetMarginHorz(); }
    double GetMarginVert() const { return m_Root.GetMarginVert(); }
    const CZUVIBrush& GetFillBrush() const { return m_brFill; }
    void SetFillBrush(const CZUVIBrush& brush);
    // The deepest item under the point; null over the root alone.
    CZUVIBaseTreeMapNode* HitTestItem(const CZUVIPoint& pt);
    CZUVITreeMapGroup& GetRoot() { return m_Root; }
    const CZUVITreeMapGroup& GetRoot() const { return m_Root; }
    CZUVIBaseTreeMapNode* GetPressedItem() const { return m_pPressed; }
    // A plain colour fill shared by every item of the same colour (to the byte), so that items
    // realise no device object of their own however many there are; other fills are the item's.
    CZUVIBrush& SharedFill(CZUVIBrush& brush);
    // While the map draws, its items' fills and separators wait to be drawn a brush at a time, and
    // the labels (with their shadows) wait to be drawn over the fills and under the separators: a
    // back-end that pays for every call draws a few batches, not a batch per label. Outside the
    // map's drawing they are drawn at once.
    void QueueFill(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIBrush& brush);
    void QueueSeparator(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush);
    void QueueLabel(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect, CZUVITextFormat& format,
                    CZUVIBrush& brush, CZUVIBrush& shadow);

protected:
    // What waits to be drawn: the fills by brush in the order of the brushes' first use, the labels,
    // and the separators, which all take the line brush of the map's drawing.
    struct PaintQueue
    {
        struct Label
        {
            CString text;
            CZUVIRect rect;
            CZUVITextFormat* pFormat = nullptr;
            CZUVIBrush* pBrush = nullptr;
            CZUVIBrush* pShadow = nullptr;
        };
        std::vector<CZUVIBrush*> brushes;
        std::unordered_map<CZUVIBrush*, std::vector<CZUVIRect>> fills;
        std::vector<Label> labels;
        std::vector<CZUVIPoint> separators;
        CZUVIBrush* pLine = nullptr;
    };
    // A node outside any map draws its label at once too.
    friend class CZUVIBaseTreeMapNode;
    static void DrawLabelNow(CZUVIGraphicsManager* pGM, const PaintQueue::Label& label);
    void DrawQueue(CZUVIGraphicsManager* pGM);

    CZUVITreeMapGroup m_Root;
    CZUVIBrush m_brFill{CZUVIColor(169. / 255., 169. / 255., 169. / 255.), 1.};
    int m_nLayoutType = 1;
    CZUVIBaseTreeMapNode* m_pPressed = nullptr;
    // Emptied at every layout; nodes keep their places, as the graphics manager lists the brushes.
    std::unordered_map<ULONGLONG, CZUVIBrush> m_mapFills;
    // Set only while the map draws.
    std::unique_ptr<PaintQueue> m_pQueue;
};

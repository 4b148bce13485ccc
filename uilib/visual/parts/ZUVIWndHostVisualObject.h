#pragma once
// Visual objects that host a real child window (any window, an edit, a grid): the window follows
// the object's rectangle and the container's scroll offset, takes a font from a text format and
// colours from colour themes; in edit mode a picture of it stands in for it, so that it can be
// selected, moved and resized like any other object. The object owns its window.

#include "uilib/controls/edits/ZUVIEditColors.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"

#include <memory>
#include <vector>

class CZUVIEdit;
class CZUVIGridColors;
class CZUVIGridCtrl;

// The colours of a generic hosted window. The hosted window reads them itself; nothing here
// applies them. The description's host element carries the first two and the border, and two
// highlight colours of its own.
struct CZUVIWndHostColors
{
    bool operator==(const CZUVIWndHostColors&) const = default;

    COLORREF clrBackground = COLORREF(-1);
    COLORREF clrText = COLORREF(-1);
    COLORREF clrGradient = COLORREF(-1);
    int nGradientAngle = -1;
    COLORREF clrBorder = COLORREF(-1);
    COLORREF clrHighlighted = COLORREF(-1);
    COLORREF clrTextHighlighted = COLORREF(-1);
};

class CZUVIWndHostVisualObject : public CZUVIBaseVisualObject
{
    DECLARE_DYNCREATE(CZUVIWndHostVisualObject)

public:
    explicit CZUVIWndHostVisualObject(CZUVIVisualContainer* pContainer = nullptr, CRuntimeClass* pWndClass = nullptr);
    ~CZUVIWndHostVisualObject() override;

    // The window, created on the first request once the object has an owner window.
    CWnd* GetWnd();
    // The window when it exists, without creating it.
    CWnd* GetHostedWnd() const { return m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr ? m_pWnd : nullptr; }
    // Ends the window and its object now, before the owner window takes the window with it (an object
    // of a class that deletes itself would go unseen then); the next request makes a new one.
    void DestroyWnd();
    void SetTextFormat(const CZUVITextFormat& format, BOOL bRedraw = FALSE);
    const CZUVITextFormat& GetTextFormat() const { return m_TextFormat; }
    CRuntimeClass* GetWndClass() const { return m_pWndClass; }

    void SetColors(const CZUVIWndHostColors& colors);
    const CZUVIWndHostColors& GetColors() const { return m_Colors; }
    const CArray<CZUVIWndHostColors, const CZUVIWndHostColors&>& GetColorThemes() const { return m_arColors; }
    void SetColorThemes(const CArray<CZUVIWndHostColors, const CZUVIWndHostColors&>& themes);

    void SetDirty(BOOL bDirty = TRUE, BOOL bRedraw = FALSE) override;
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void SetScrollOffset(const CZUVIPoint& offset) override;
    void OnRectChanged(const CZUVIRect& oldRect) override;
    void OnAddedToContainer(CZUVIVisualContainer* pContainer) override;
    void OnBeforeDestroy() override { DestroyWnd(); }

    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;

    virtual CWnd* CreateWnd(const CRect& rect, UINT id, CWnd* pParent);
    virtual void UpdateWindowPos();

protected:
    // The colour record of the kind: stored and applied as a whole, copied into theme slots.
    virtual void StoreCurrentColors(int slot);
    virtual void ApplyThemeColors(int slot);
    virtual int GetThemeSlotCount() const { return int(m_arColors.GetSize()); }
    virtual void AppendThemeSlot(int sourceSlot);
    virtual void RemoveThemeSlot(int slot);
    // The height the window is placed at for a rectangle of this height.
    virtual int GetWindowHeight(int height);
    // A window object of the class when it derives from the base; null otherwise.
    static CWnd* CreateWndOfClass(CRuntimeClass* pClass, CRuntimeClass* pBase);
    void TakeSnapshot();

    CZUVIImage m_ImageSnapshot;
    CZUVITextFormat m_TextFormat;
    CWnd* m_pWnd = nullptr;
    CFont m_Font;
    CRuntimeClass* m_pWndClass = nullptr;
    CZUVIWndHostColors m_Colors;
    CArray<CZUVIWndHostColors, const CZUVIWndHostColors&> m_arColors;
};

class CZUVIEditVisualObject : public CZUVIWndHostVisualObject
{
    DECLARE_DYNCREATE(CZUVIEditVisualObject)

public:
    explicit CZUVIEditVisualObject(CZUVIVisualContainer* pContainer = nullptr, CRuntimeClass* pWndClass = nullptr)
        : CZUVIWndHostVisualObject(pContainer, pWndClass)
    {
    }

    CZUVIEdit* GetEdit();
    void SetText(LPCTSTR lpszText);
    const CString& GetText() const { return m_strText; }
    void SetEditColors(const CZUVIEditColors& colors);
    const CZUVIEditColors& GetEditColors() const { return m_EditColors; }
    const CArray<CZUVIEditColors, const CZUVIEditColors&>& GetEditColorThemes() const { return m_arEditColors; }
    void SetEditColorThemes(const CArray<CZUVIEditColors, const CZUVIEditColors&>& themes);

    CWnd* CreateWnd(const CRect& rect, UINT id, CWnd* pParent) override;

protected:
    void StoreCurrentColors(int slot) override;
    void ApplyThemeColors(int slot) override;
    int GetThemeSlotCount() const override { return int(m_arEditColors.GetSize()); }
    void AppendThemeSlot(int sourceSlot) override;
    void RemoveThemeSlot(int slot) override;
    int GetWindowHeight(int height) override;

    CString m_strText;
    CZUVIEditColors m_EditColors;
    CArray<CZUVIEditColors, const CZUVIEditColors&> m_arEditColors;
};

class CZUVIGridVisualObject : public CZUVIWndHostVisualObject
{
    DECLARE_DYNCREATE(CZUVIGridVisualObject)

public:
    explicit CZUVIGridVisualObject(CZUVIVisualContainer* pContainer = nullptr, CRuntimeClass* pWndClass = nullptr);
    ~CZUVIGridVisualObject() override;

    CZUVIGridCtrl* GetGrid();
    void SetGridColors(const CZUVIGridColors& colors);
    const CZUVIGridColors& GetGridColors() const { return *m_pGridColors; }
    int GetGridColorThemeCount() const { return int(m_arGridColors.size()); }
    const CZUVIGridColors& GetGridColorTheme(int index) const { return *m_arGridColors[size_t(index)]; }
    // Replaces the themes by copies of these.
    void SetGridColorThemes(const std::vector<CZUVIGridColors>& themes);

    CWnd* CreateWnd(const CRect& rect, UINT id, CWnd* pParent) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;

protected:
    void StoreCurrentColors(int slot) override;
    void ApplyThemeColors(int slot) override;
    int GetThemeSlotCount() const override { return int(m_arGridColors.size()); }
    void AppendThemeSlot(int sourceSlot) override;
    void RemoveThemeSlot(int slot) override;

    std::unique_ptr<CZUVIGridColors> m_pGridColors;
    std::vector<std::unique_ptr<CZUVIGridColors>> m_arGridColors;
};

#pragma once

// How the image-skinned themes paint ribbon buttons: which row of a skin strip each state of a
// button takes, and the drawing steps that differ between those themes only in the strips and
// colours they hand over.

#include "uilib/drawing/images/ZUVIBitmapCache.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"

class CZUVIBaseRibbonElement;
class CZUVIRibbonButton;
class CZUVIRibbonCategoryScroll;
class CZUVIRibbonEdit;
class CZUVIRibbonLaunchButton;
class CZUVIRibbonPaletteIcon;
class CZUVIRibbonEditCtrl;

class CZUVIRibbonButtonSkin
{
public:
    static constexpr int kNoRow = -1;

    // A ribbon element's state as the skin rows read it.
    struct State
    {
        BOOL bOff;      // disabled without a menu, and not focused
        BOOL bDown;     // pressed, outside a menu-mode panel
        BOOL bOn;       // checked, or dropped down
        BOOL bHot;      // highlighted or focused
        BOOL bFocused;  // focused
        BOOL bOpen;     // dropped down, outside a menu-mode panel
    };
    // The rows of a split button's two parts; kNoRow leaves a part undrawn.
    struct SplitRows
    {
        int nCommand;
        int nMenu;
    };
    // The strips of a grouped split button: the first, middle and last strip of each part.
    struct SplitParts
    {
        int nCommand;
        int nMenu;
    };

    // A button inside a buttons group: single, first, middle or last.
    static int GroupRow(const State& state);
    // The strip of a grouped button: 0 single, 1 first, 2 middle, 3 last.
    static int GroupStrip(int nLocation);
    // A split button inside a buttons group; bChecked is the element's own checked state.
    static SplitRows GroupSplitRows(const State& state, BOOL bChecked, BOOL bCommandHot, BOOL bMenuHot);
    // Which first (0), middle (1) or last (2) strip each part of a grouped split button takes.
    static SplitParts GroupSplitParts(int nLocation);
    // A split button outside a group.
    static SplitRows SplitButtonRows(const State& state, BOOL bCommandHot, BOOL bMenuHot);
    // A plain button outside a group; kNoRow when nothing is drawn.
    static int PlainRow(const State& state);
    // The big strip for a button taller than one and a half small strips, when there is one.
    static CZUVIControlRenderer& PlainStrip(CZUVIControlRenderer& small, CZUVIControlRenderer& big,
                                            const CRect& button);
    // A collapsed panel's button; a strip of more than three rows shows focus in row 3.
    static int CollapsedPanelRow(const State& state, BOOL bDroppedDown, int nStripRows);
    // A collapsed panel's button on the quick-access toolbar.
    static int QuickAccessPanelRow(const CZUVIRibbonButton& button);
    // The icon frame of a collapsed panel's button, around its small image.
    static CRect CollapsedPanelIconFrame(const CZUVIRibbonButton& button);
    // A launcher, by the number of its glyphs.
    static int LaunchRow(const CZUVIRibbonLaunchButton& button, int nGlyphs);
    // A zoom button: disabled 3; pressed 2 while hot, else 0; hot 1.
    static int PushRow(BOOL bHot, BOOL bPressed, BOOL bDisabled);

    // The row drawn through the cache at the target's size (or the strip's width and the target's
    // height), or straight through the renderer when the cache cannot take it.
    static void DrawThroughCache(CDC* pDC, CZUVIControlRenderer& renderer, CZUVIBitmapCache& cache, const CRect& rect,
                                 int nRow, BOOL bImageWidth);
    static void DrawRowIfAny(CDC* pDC, CZUVIControlRenderer& renderer, const CRect& rect, int nRow);
    // A category's scroll button: the left or right page strip and its arrow.
    static void DrawCategoryScroll(CDC* pDC, CZUVIControlRenderer pages[2], const CZUVIRibbonCategoryScroll& button);
    // A gallery's scroll or menu icon: the top, middle or bottom strip.
    static void DrawPaletteIcon(CDC* pDC, CZUVIControlRenderer strips[3], const CZUVIRibbonPaletteIcon& icon);
    // A recent-file item: the strip under the item, or under its pin when only the pin is hot.
    static void FillRecentFileButton(CDC* pDC, CZUVIControlRenderer& strip, CZUVIRibbonButton& button);

    // The background behind an edit's text: a read-only edit never lights up.
    static COLORREF EditBackground(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled, COLORREF clrNormal,
                                   COLORREF clrDisabled, COLORREF clrHighlighted);
    // An edit's border: disabled, dropped down, hot or focused, else normal.
    static COLORREF EditBorder(const CZUVIRibbonEdit& edit, COLORREF clrNormal, COLORREF clrDisabled,
                               COLORREF clrPressed, COLORREF clrHighlighted);
    // The edit's box runs from the edit window's left edge to the element's right edge.
    static CRect EditBox(const CZUVIRibbonEdit& edit);
    static void DrawEditFrame(CDC* pDC, const CZUVIRibbonEdit& edit, COLORREF clrBorder);
};

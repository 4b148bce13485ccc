// The tile surface's content, settings, clicks and views.
#include "uilib/visual/tiles/ZUVIWinUITiles.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"
#include "uilib/visual/tiles/ZUVIWinUITilesCtrl.h"

#include <algorithm>
#include <cstdlib>

// Keeps the content of a tile surface, its settings and the one view that can cover it. The
// surface owns its tiles, captions and buttons; the hot, pressed, focused and view owner pointers
// merely refer to them and must be cleared when an element is deleted. Added tiles wait in a
// pending list until PlacePendingTiles merges them into the display order by group and importance.
// Clicks enter through OnClickItem and either open the element's view or notify the parent window.
// OpenView hides the tiles and changes the caption, and CloseView undoes both.
IMPLEMENT_DYNAMIC(CZUVIWinUITiles, CZUVIBaseVisualObject)

namespace winuitiles
{
// A format of the default GUI font with the height field replaced and the alignments given.
CZUVITextFormat GuiFormat(LONG height, int horizontal, int vertical, BOOL bWrap = FALSE, int weight = 0)
{
    LOGFONTW logFont{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    logFont.lfHeight = height;
    // A weight of 0 keeps the stock font's own weight.
    if (weight != 0)
        logFont.lfWeight = weight;
    CZUVITextFormat format;
    format.CreateFromLogFont(logFont);
    format.SetTextAlignment(horizontal);
    format.SetTextVerticalAlignment(vertical);
    format.SetWordWrap(bWrap);
    format.SetClipText(TRUE);
    return format;
}

LONG GuiFontHeight()
{
    LOGFONTW logFont{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    // The sign is kept: in a LOGFONT a negative height is a character height and a positive one a
    // cell height, and multiples such as 2 * h keep that meaning.
    return logFont.lfHeight;
}
}  // namespace winuitiles

CZUVIWinUITiles::CZUVIWinUITiles()
    : m_brCaptionText(CZUVIColor(1., 1., 1., 1.)), m_brTile(CZUVIColor(RGB(0, 128, 0))),
      m_brTileHighlighted(CZUVIColor(RGB(0, 128, 0))), m_clrTileText(1., 1., 1., 1.), m_BadgeGlyphs(17278, L"PNG"),
      m_BackArrow(17286, L"PNG")
{
    m_bIsInteractive = TRUE;
    const LONG h = winuitiles::GuiFontHeight();
    // Squares follow the GUI font: a height of -11 gives a width of 132 + 10 = 142 and, below, a
    // height of 110 + 10 = 120. The absolute value makes either sign of h work. The base copies
    // hold the unscaled sizes for OnScaleRatioChanged.
    m_dblSquareWidth = m_dblSquareWidthBase = std::abs(12. * h) + 10.;
    m_dblSquareHeight = m_dblSquareHeightBase = std::abs(10. * h) + 10.;
    m_brTileHighlighted.MakeDarker(.1);
    m_FocusStroke.SetDashStyle(1, 0.f);
    m_CaptionFormat = winuitiles::GuiFormat(3 * h, 0, 2);
    m_GroupCaptionFormat = winuitiles::GuiFormat(2 * h, 0, 2);
    // Multiplying before the integer division matters: with h = -11 this gives -55 / 4 = -13,
    // while 5 / 4 alone would already be cut to 1.
    m_CaptionButtonFormat = winuitiles::GuiFormat(5 * h / 4, 0, 2);
    m_HeaderFormat = winuitiles::GuiFormat(2 * h, 0, 0);
    m_NameFormat = winuitiles::GuiFormat(h, 0, 0);
    m_BadgeFormat = winuitiles::GuiFormat(4 * h / 3, 2, 2, FALSE, FW_BOLD);
    m_TextFormat = winuitiles::GuiFormat(h, 0, 0, TRUE);
    // The setter is used instead of an assignment because it also derives the contrast brush.
    SetFillBrush(CZUVIBrush(CZUVIColor(RGB(70, 130, 180))));
    m_ScrollBar.SetOwnerObject(this);
}

CZUVIWinUITiles::~CZUVIWinUITiles()
{
    RemoveAll();
}

// --- content -------------------------------------------------------------------------------------

void CZUVIWinUITiles::ForgetElement(const CZUVIWinUIBaseObject* pElement)
{
    // None of these pointers owns its element, and neither does the accessibility list. Only those
    // naming this element are cleared, so focus or hover on another one survives. Call this before
    // the delete, or they are left pointing at freed memory.
    for (CZUVIWinUIBaseObject** ppElement : {&m_pHot, &m_pPressed, &m_pFocused, &m_pViewOwner})
    {
        if (*ppElement == pElement)
            *ppElement = nullptr;
    }
    std::erase(m_arAccessible, pElement);
}

void CZUVIWinUITiles::RefreshOrderKeys() const
{
    if (!m_bOrderKeysStale)
        return;
    m_arOrderKeys.clear();
    for (const CZUVIWinUITile* p : m_arDisplay)
    {
        // Entry i is the greatest key among display tiles 0 to i, not the key of tile i itself.
        // Tiles can change group or importance after they were placed, so their own keys may fall;
        // the running greatest cannot, which lets PlacePendingTiles walk it once. Keys (0,5),
        // (0,2), (1,0) are stored as (0,5), (0,5), (1,0).
        const std::pair<int, int> key(p->GetGroup(), p->GetImportance());
        m_arOrderKeys.push_back(m_arOrderKeys.empty() ? key : std::max(m_arOrderKeys.back(), key));
    }
    m_bOrderKeysStale = FALSE;
}

void CZUVIWinUITiles::SortByKey(std::vector<KeyedTile>& tiles)
{
    // Tiles come mostly in rising or in falling order: either is put in order in one pass. A
    // strictly falling run has no equal keys whose order its reversal could swap.
    const auto byKey = [](const KeyedTile& a, const KeyedTile& b) { return a.key < b.key; };
    const auto notFalling = [](const KeyedTile& a, const KeyedTile& b) { return !(b.key < a.key); };
    // Finding no pair that fails to fall means the whole run falls strictly: 3, 2, 1 is simply
    // reversed. In 3, 2, 2 the last pair is equal, so the stable sort takes over and keeps those
    // two in the order they were added. An empty list or a single tile is reversed without effect.
    if (std::adjacent_find(tiles.begin(), tiles.end(), notFalling) == tiles.end())
        std::reverse(tiles.begin(), tiles.end());
    else if (!std::is_sorted(tiles.begin(), tiles.end(), byKey))
        std::stable_sort(tiles.begin(), tiles.end(), byKey);
}

void CZUVIWinUITiles::PlacePendingTiles() const
{
    if (m_arPendingTiles.empty())
        return;
    // Added one by one, the new tiles would stand in ascending key among themselves, each after the
    // placed tiles whose running greatest key does not exceed its own: a merge.
    SortByKey(m_arPendingTiles);
    // The merge reads m_arDisplay and m_arOrderKeys with one index, so the two must match entry
    // for entry first.
    RefreshOrderKeys();
    const size_t count = m_arDisplay.size() + m_arPendingTiles.size();
    // Both lists are built aside at their full size and moved in at the end, so an allocation that
    // fails here leaves the display order as it was and the new tiles still pending.
    std::vector<CZUVIWinUITile*> display;
    display.reserve(count);
    // A new tile's running greatest key is its own: none before it exceeds it, nor does it exceed
    // those of the placed tiles after it.
    std::vector<std::pair<int, int>> keys;
    keys.reserve(count);
    size_t placed = 0;
    for (const KeyedTile& item : m_arPendingTiles)
    {
        // Equal keys go before the new tile, so it lands behind the tiles it ties with. With
        // placed keys (0,0), (0,5), (1,0) and a new (0,5), two tiles are copied, then the new one,
        // and (1,0) follows. The index is not reset between items because the items rise too.
        for (; placed < m_arDisplay.size() && m_arOrderKeys[placed] <= item.key; ++placed)
        {
            display.push_back(m_arDisplay[placed]);
            keys.push_back(m_arOrderKeys[placed]);
        }
        display.push_back(item.pTile);
        keys.push_back(item.key);
    }
    // The placed tiles that are left have running keys above the greatest new one, so they follow
    // unchanged.
    display.insert(display.end(), m_arDisplay.begin() + std::ptrdiff_t(placed), m_arDisplay.end());
    keys.insert(keys.end(), m_arOrderKeys.begin() + std::ptrdiff_t(placed), m_arOrderKeys.end());
    m_arPendingTiles.clear();
    m_arDisplay = std::move(display);
    m_arOrderKeys = std::move(keys);
}

void CZUVIWinUITiles::AddTile(CZUVIWinUITile* pTile, int group)
{
    if (pTile == nullptr)
        return;
    // The group is set before the owner, so that it does not count as a change of order.
    pTile->SetGroup(group);
    pTile->SetOwner(this);
    m_arTiles.push_back(pTile);
    // The keys of the order as it stands now: any change to them places the pending tiles first.
    RefreshOrderKeys();
    // The key is a snapshot, so an importance set before the tile is added counts. The tile is
    // owned through m_arTiles already but enters m_arDisplay only when the pending tiles are
    // placed, which makes a run of additions cost one merge.
    m_arPendingTiles.push_back({{pTile->GetGroup(), pTile->GetImportance()}, pTile});
    SetDirty();
}

CZUVIWinUITiles::CTileBatch::CTileBatch(CZUVIWinUITiles& surface, size_t count) : m_surface(surface)
{
    // The count only sizes the lists in advance; adding more tiles than announced makes them grow.
    m_added.reserve(count);
    m_pending.reserve(count);
}

void CZUVIWinUITiles::CTileBatch::Add(std::unique_ptr<CZUVIWinUITile> pTile)
{
    if (pTile == nullptr)
        return;
    pTile->SetOwner(&m_surface);
    // The two lists run side by side: this one keeps keys and plain pointers for the order, while
    // m_pending keeps ownership, so tiles of a batch dropped before Place are deleted with it. The
    // pointer has to be read before the move below empties pTile.
    m_added.push_back({{pTile->GetGroup(), pTile->GetImportance()}, pTile.get()});
    m_pending.push_back(std::move(pTile));
}

void CZUVIWinUITiles::CTileBatch::Place()
{
    if (m_added.empty())
        return;
    // The tiles become the surface's only now, in the order they were handed over, so that a
    // build that fails before this leaves the surface as it was. They follow the tiles the surface
    // holds pending, as they would have been added after them.
    std::vector<CZUVIWinUITile*>& owned = m_surface.m_arTiles;
    // Room for all the tiles is made first, so that no push_back in the loop has to allocate; a
    // failure there would lose a tile its unique_ptr had already released.
    owned.reserve(owned.size() + m_pending.size());
    for (std::unique_ptr<CZUVIWinUITile>& pTile : m_pending)
        owned.push_back(pTile.release());
    m_pending.clear();
    m_surface.m_arPendingTiles.insert(m_surface.m_arPendingTiles.end(), m_added.begin(), m_added.end());
    m_added.clear();
    // A batch is complete at this point, so it is merged at once, along with tiles that AddTile
    // had left pending.
    m_surface.PlacePendingTiles();
    // A tile changed while the batch held it stands by its key as handed over; the order keys
    // are read from the tiles again.
    m_surface.m_bOrderKeysStale = TRUE;
    m_surface.SetDirty();
}

void CZUVIWinUITiles::AddTiles(std::vector<std::unique_ptr<CZUVIWinUITile>> tiles)
{
    // Each tile keeps the group it already has, where AddTile takes the group as an argument. Null
    // entries are skipped by Add.
    CTileBatch batch(*this, tiles.size());
    for (std::unique_ptr<CZUVIWinUITile>& pTile : tiles)
        batch.Add(std::move(pTile));
    batch.Place();
}

CZUVIWinUITilesGroupCaption* CZUVIWinUITiles::GetGroupCaption(int group) const
{
    for (CZUVIWinUITilesGroupCaption* pCaption : m_arGroupCaptions)
    {
        if (pCaption->GetGroup() == group)
            return pCaption;
    }
    return nullptr;
}

CZUVIWinUITilesGroupCaption* CZUVIWinUITiles::CreateGroupCaption(int group)
{
    return new CZUVIWinUITilesGroupCaption(group);
}

CZUVIWinUITilesGroupCaption* CZUVIWinUITiles::SetGroupCaption(int group, LPCTSTR lpszName, const CZUVIColor& clrText,
                                                              BOOL bClickable, const CZUVIBrush& brFill,
                                                              const CZUVIBrush& brOutline)
{
    SetDirty();
    CZUVIWinUITilesGroupCaption* pCaption = GetGroupCaption(group);
    // A null name removes the caption. An empty string does not: it leaves a caption with an empty
    // name.
    if (lpszName == nullptr)
    {
        if (pCaption != nullptr)
        {
            ForgetElement(pCaption);
            std::erase(m_arGroupCaptions, pCaption);
            delete pCaption;
        }
        return nullptr;
    }
    // An existing caption is updated in place, so focus, hover and the caller's pointers to it
    // stay valid.
    if (pCaption == nullptr)
    {
        pCaption = CreateGroupCaption(group);
        m_arGroupCaptions.push_back(pCaption);
    }
    pCaption->SetOwner(this);
    pCaption->SetName(lpszName);
    pCaption->SetTextColor(clrText);
    pCaption->SetClickable(bClickable);
    pCaption->SetFillBrush(brFill);
    pCaption->SetOutlineBrush(brOutline);
    return pCaption;
}

void CZUVIWinUITiles::AddCaptionButton(CZUVIWinUITilesCaptionButton* pButton)
{
    // The button is owned from the first line on: if adding it to the list throws, it is deleted,
    // and it is released only once the list holds it.
    std::unique_ptr<CZUVIWinUITilesCaptionButton> pOwned(pButton);
    if (pOwned == nullptr)
        return;
    // DLGC_WANTALLKEYS makes a dialog leave its navigation keys, such as Tab, Enter and the
    // arrows, to the control.
    if (auto* pCtrl = DYNAMIC_DOWNCAST(CZUVIWinUITilesCtrl, GetOwner()))
        pCtrl->SetDlgCode(DLGC_WANTALLKEYS);
    pButton->SetOwner(this);
    m_arCaptionButtons.push_back(pButton);
    pOwned.release();
    SetDirty();
}

void CZUVIWinUITiles::ShowBackButton(BOOL bShow, CRuntimeClass* pClass)
{
    m_bBackButton = bShow;
    const auto isBack = [](const CZUVIWinUITilesCaptionButton* p)
    { return p->IsKindOf(RUNTIME_CLASS(CZUVIWinUITilesNavigationButton)); };
    if (!bShow)
    {
        // The other buttons keep their order and the back buttons gather at the end with their
        // pointers intact, ready to be deleted. std::remove_if would not do, since it leaves
        // unspecified values there.
        const auto firstBack = std::stable_partition(m_arCaptionButtons.begin(), m_arCaptionButtons.end(),
                                                     [&](const CZUVIWinUITilesCaptionButton* p) { return !isBack(p); });
        if (firstBack == m_arCaptionButtons.end())
            return;
        for (auto it = firstBack; it != m_arCaptionButtons.end(); ++it)
        {
            ForgetElement(*it);
            delete *it;
        }
        m_arCaptionButtons.erase(firstBack, m_arCaptionButtons.end());
        SetDirty();
        return;
    }
    // An existing back button stays, whatever class is asked for, so OpenView can call this
    // without checking.
    if (std::any_of(m_arCaptionButtons.begin(), m_arCaptionButtons.end(), isBack))
        return;
    // A class is looked at before anything is made from it.
    CZUVIWinUITilesCaptionButton* pBack = nullptr;
    if (pClass != nullptr && pClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIWinUITilesNavigationButton)))
        pBack = static_cast<CZUVIWinUITilesCaptionButton*>(pClass->CreateObject());
    // This covers a class that is missing or unrelated as well as one whose CreateObject returns
    // null.
    if (pBack == nullptr)
        pBack = new CZUVIWinUITilesNavigationButton;
    pBack->SetOwner(this);
    CZUVILocalResource resources;
    CString back;
    back.LoadString(17020);
    pBack->SetToolTip(back);
    m_arCaptionButtons.insert(m_arCaptionButtons.begin(), pBack);
    SetDirty();
}

void CZUVIWinUITiles::RemoveAll()
{
    // The view goes first, while the element it was opened from still exists.
    DestroyView();
    for (CZUVIWinUITile* pTile : m_arTiles)
        delete pTile;
    m_arTiles.clear();
    m_arDisplay.clear();
    m_arPendingTiles.clear();
    m_arOrderKeys.clear();
    m_bOrderKeysStale = FALSE;
    for (CZUVIWinUITilesGroupCaption* pCaption : m_arGroupCaptions)
        delete pCaption;
    m_arGroupCaptions.clear();
    for (CZUVIWinUITilesCaptionButton* pButton : m_arCaptionButtons)
        delete pButton;
    m_arCaptionButtons.clear();
    // Everything these pointers could name has just been deleted, so they are cleared together
    // instead of through ForgetElement for each element.
    m_pHot = m_pPressed = m_pFocused = m_pViewOwner = nullptr;
    m_arAccessible.clear();
    SetDirty();
}

// --- settings ------------------------------------------------------------------------------------

void CZUVIWinUITiles::SetHorizontalLayout(BOOL bHorizontal)
{
    if (bHorizontal == m_bHorizontal)
        return;
    m_bHorizontal = bHorizontal;
    SetDirty();
}

void CZUVIWinUITiles::SetRoundedShapes(BOOL bRounded)
{
    m_bRoundedShapes = bRounded;
}

void CZUVIWinUITiles::SetHorzMargin(double margin)
{
    // Later scale changes multiply the base value; without storing it too, the next one would
    // bring the old margin back.
    m_dblMarginHorz = m_dblMarginHorzBase = margin;
    SetDirty();
}

void CZUVIWinUITiles::SetVertMargin(double margin)
{
    m_dblMarginVert = m_dblMarginVertBase = margin;
    SetDirty();
}

void CZUVIWinUITiles::SetSquareSize(double width, double height)
{
    m_dblSquareWidth = m_dblSquareWidthBase = width;
    m_dblSquareHeight = m_dblSquareHeightBase = height;
    SetDirty();
}

void CZUVIWinUITiles::SetCaption(const CString& caption, double extraHeight)
{
    // OpenView may overwrite m_strCaption with the title of a view; CloseView restores it from the
    // saved copy.
    m_strCaption = m_strSavedCaption = caption;
    m_dblCaptionExtraHeight = extraHeight;
    SetDirty();
}

void CZUVIWinUITiles::SetCaptionTextColor(const CZUVIColor& color, BOOL bRedraw)
{
    m_brCaptionText.SetColor(color, 1.);
    if (bRedraw)
        Redraw();
}

void CZUVIWinUITiles::SetFillBrush(const CZUVIBrush& brush, BOOL bRedraw)
{
    m_brFill = brush;
    // The contrast colour: the opposite hue, a value that stands out from the fill's.
    double hue = 0.;
    double saturation = 0.;
    double value = 0.;
    CZUVIDrawManager::RGBToHSV(COLORREF(brush.GetColor()), &hue, &saturation, &value);
    // The hue turns by half a circle and stays within 0 to 360: about 207 for RGB(70, 130, 180)
    // becomes 27.
    hue = hue < 180. ? hue + 180. : hue - 180.;
    // A black fill, with value 0, gives 1 and a white one, with saturation 0 and value 1, gives 0.
    // RGB(70, 130, 180), with saturation .61 and value .71, gives about .73.
    const double contrastValue = std::clamp((saturation - 1.) * value + 1., 0., 1.);
    // Saturation times value is the strength of the fill's colour, and dividing by the new value
    // carries it over: .61 * .71 / .73 is about .59. A nearly grey fill would yield almost no
    // tint, so it gets a fixed .2.
    const double contrastSaturation =
        saturation < .2 ? .2 : std::clamp(contrastValue > 0. ? saturation * value / contrastValue : 1., 0., 1.);
    const COLORREF contrast = CZUVIDrawManager::HSVToRGB(hue, contrastSaturation, contrastValue);
    m_brContrast =
        CZUVIBrush(CZUVIColor(GetRValue(contrast) / 255., GetGValue(contrast) / 255., GetBValue(contrast) / 255., 1.));
    if (bRedraw)
        Redraw();
}

void CZUVIWinUITiles::SetRect(const CZUVIRect& rect, BOOL bRedraw)
{
    // The layout is marked stale first, so that a redraw made by the base call does not meet it as
    // valid.
    SetDirty();
    CZUVIBaseVisualObject::SetRect(rect, bRedraw);
}

void CZUVIWinUITiles::OnScaleRatioChanged(const CZUVISize&)
{
    const float ratioY = float(m_sizeScaleRatio.cy);
    for (CZUVITextFormat* pFormat : {&m_NameFormat, &m_TextFormat, &m_HeaderFormat, &m_BadgeFormat})
        pFormat->Scale(ratioY);
    // Sizes are computed from the base values and not from the current ones, so ratios do not pile
    // up: a base margin of 20 becomes 30 at 1.5 and is 20 again at 1. The corner radius follows
    // the horizontal ratio.
    m_dblMarginHorz = m_dblMarginHorzBase * m_sizeScaleRatio.cx;
    m_dblSquareWidth = m_dblSquareWidthBase * m_sizeScaleRatio.cx;
    m_dblCornerRadius = m_dblCornerRadiusBase * m_sizeScaleRatio.cx;
    m_dblMarginVert = m_dblMarginVertBase * m_sizeScaleRatio.cy;
    m_dblSquareHeight = m_dblSquareHeightBase * m_sizeScaleRatio.cy;
    SetDirty();
}

void CZUVIWinUITiles::OnVisualManagerChanged()
{
    // Without theme colours, the colours the program has set survive a change of theme.
    if (!m_bThemeColors)
        return;
    CZUVIWinUITilesColors colors;
    CZUVIVisualManager::GetCurrentManager()->GetWinUITilesColors(colors);
    // Going through the setter derives the contrast brush again from the theme's fill.
    SetFillBrush(colors.m_brFill);
    m_brFrame = colors.m_brFrame;
    m_brTile = colors.m_brTile;
    m_brTileHighlighted = colors.m_brTileHighlighted;
    m_clrBorder = colors.m_clrBorder;
    m_clrBorderHot = colors.m_clrBorderHot;
    m_clrBorderFocused = colors.m_clrBorderFocused;
    m_brCaptionText.SetColor(colors.m_clrCaptionText, 1.);
    m_clrTileText = colors.m_clrTileText;
    m_ScrollBar.OnVisualManagerChanged();
    Redraw();
}

// --- focus and clicks ----------------------------------------------------------------------------

void CZUVIWinUITiles::RedrawItem(const CZUVIWinUIBaseObject* pElement)
{
    CWnd* pOwner = GetOwnerWindow();
    if (pElement == nullptr || pOwner == nullptr)
        return;
    const CZUVIRect& r = pElement->GetRect();
    // The casts drop fractions, so the area grows by a pixel on each side: a right edge of 50.7 is
    // cut to 50 and widened to 51, which takes in the partly covered pixel.
    const CRect area(int(r.left) - 1, int(r.top) - 1, int(r.right) + 1, int(r.bottom) + 1);
    pOwner->RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIWinUITiles::SetFocusedItem(CZUVIWinUIBaseObject* pElement)
{
    if (pElement == m_pFocused)
        return;
    CZUVIWinUIBaseObject* pOld = m_pFocused;
    // RedrawItem paints at once, so the new focus must be in place before either element is drawn.
    // Both pointers may be null, which RedrawItem ignores.
    m_pFocused = pElement;
    RedrawItem(pOld);
    RedrawItem(pElement);
    OnFocusedItemChanged(pElement);
}

CWnd* CZUVIWinUITiles::GetNotifyTarget() const
{
    CWnd* pOwner = GetOwnerWindow();
    return pOwner != nullptr ? GetNotifyParent(pOwner) : nullptr;
}

BOOL CZUVIWinUITiles::OnClickItem(CZUVIWinUIBaseObject* pElement)
{
    // The result tells whether the element was of a known kind, not whether a message went out;
    // null gives FALSE. The back button derives from the caption button, so it takes the third
    // branch and is told apart in OnClickCaptionButton.
    if (auto* pTile = DYNAMIC_DOWNCAST(CZUVIWinUITile, pElement))
        OnClickTile(pTile);
    else if (auto* pCaption = DYNAMIC_DOWNCAST(CZUVIWinUITilesGroupCaption, pElement))
        OnClickGroupCaption(pCaption);
    else if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIWinUITilesCaptionButton, pElement))
        OnClickCaptionButton(pButton);
    else
        return FALSE;
    return TRUE;
}

// The clicks are sent, not posted: the element they name may be gone by the time a posted message
// arrives. The handler may change the surface; nothing of it is touched after the send.
void CZUVIWinUITiles::OnClickTile(CZUVIWinUITile* pTile)
{
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget == nullptr)
        return;
    // A click moves an existing focus to the tile but does not start one where nothing was
    // focused.
    if (m_pFocused != nullptr && m_pFocused != pTile)
        SelectItem(pTile);
    // A tile with a view class opens its view, and the parent gets no click message for it.
    if (pTile->GetViewClass() != nullptr)
        OpenView(pTile);
    else
        pTarget->SendMessage(RUVO_ON_CLICK_WINUI_UI_TILE, WPARAM(m_nID), reinterpret_cast<LPARAM>(pTile));
}

void CZUVIWinUITiles::OnClickGroupCaption(CZUVIWinUITilesGroupCaption* pCaption)
{
    if (CWnd* pTarget = GetNotifyTarget())
        pTarget->SendMessage(RUVO_ON_CLICK_WINUI_GROUP_CAPTION, WPARAM(m_nID), reinterpret_cast<LPARAM>(pCaption));
}

void CZUVIWinUITiles::OnClickCaptionButton(CZUVIWinUITilesCaptionButton* pButton)
{
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget == nullptr)
        return;
    // The back button closes the view that is held; with none, the request goes to the parent.
    // That message names no element, so it can be posted where the others are sent.
    if (pButton->IsKindOf(RUNTIME_CLASS(CZUVIWinUITilesNavigationButton)))
    {
        // A view that went with its own window still covers the tiles until it is closed.
        if (m_pViewWnd.IsSet())
            CloseView();
        else
            pTarget->PostMessage(RUVO_ON_CLICK_WINUI_NAV_BACK_BUTTON, WPARAM(m_nID), 0);
        // CloseView has deleted pButton through ShowBackButton(FALSE), so it must not be used
        // after this point.
        return;
    }
    if (pButton->GetViewClass() != nullptr)
        OpenView(pButton);
    else
        pTarget->SendMessage(RUVO_ON_CLICK_WINUI_CAPTION_BUTTON, WPARAM(m_nID), reinterpret_cast<LPARAM>(pButton));
}

// --- views ---------------------------------------------------------------------------------------

void CZUVIWinUITiles::DestroyView()
{
    // A view class may end with its window (as views do); the surface deletes only what is left.
    m_pViewWnd.End();
}

void CZUVIWinUITiles::OpenView(CZUVIWinUIBaseObject* pElement)
{
    if (pElement == nullptr)
        return;
    if (m_pViewWnd.IsSet())
    {
        // Asking again for a view that is still open changes nothing. For another element, or when
        // the view's window has gone, what is held is ended first.
        if (pElement == m_pViewOwner && IsViewOpen())
            return;
        DestroyView();
    }
    m_pViewOwner = nullptr;
    CWnd* pView = pElement->CreateView();
    if (pView == nullptr)
        return;
    // m_pViewWnd has not taken the object yet, so a view without a window has to be ended here.
    if (pView->GetSafeHwnd() == nullptr)
    {
        AfxEndWindowObject(pView);
        return;
    }
    m_pViewWnd.Take(pView);
    m_pViewOwner = pElement;
    // CloseView gives the focus back to the element only if it had the focus when its view was
    // opened.
    m_bViewFromFocus = pElement == m_pFocused;
    for (CZUVIWinUITile* pTile : m_arTiles)
        pTile->SetVisible(FALSE);
    // A surface without a caption stays without one while a view is open.
    if (!m_strCaption.IsEmpty())
        m_strCaption = pElement->GetViewText().IsEmpty() ? pElement->GetName() : pElement->GetViewText();
    ShowBackButton(TRUE);
    m_pViewWnd->SetFocus();
    if (CWnd* pTarget = GetNotifyTarget())
        pTarget->SendMessage(RUVO_ON_CREATE_WINUI_VIEW, 0, reinterpret_cast<LPARAM>(pView));
    // The parent's handler has run by now and may have closed the view, so it is checked again
    // before it is shown.
    if (IsViewOpen())
        m_pViewWnd->ShowWindow(SW_SHOWNOACTIVATE);
    SetDirty(TRUE, TRUE);
}

void CZUVIWinUITiles::CloseView()
{
    DestroyView();
    for (CZUVIWinUITile* pTile : m_arTiles)
        pTile->SetVisible(TRUE);
    m_strCaption = m_strSavedCaption;
    // This deletes the back button, and ForgetElement drops any focus, hover or press that was on
    // it.
    ShowBackButton(FALSE);
    if (CWnd* pTarget = GetNotifyTarget())
        pTarget->SendMessage(RUVO_ON_CLOSE_WINUI_VIEW, 0, 0);
    // The owner pointer is read after the send: if the handler removed the element through
    // RemoveAll, the pointer is null and so is the focus, instead of naming a deleted element.
    if (m_bViewFromFocus)
        SetFocusedItem(m_pViewOwner);
    m_pViewOwner = nullptr;
    SetDirty(TRUE, TRUE);
    // The layout returns unscrolled: the element the view was opened from is brought back into view.
    if (m_bViewFromFocus)
        EnsureVisible(m_pFocused);
    m_bViewFromFocus = FALSE;
}

/*
 * Stores the bar's content and works out where each piece of it goes. The setters only keep text,
 * image, button and options; size, font and layout requests then lead to RecalcLayout, which
 * derives the bar's height and after that one rectangle per element. Those rectangles are the
 * shared state that mouse, tooltip and accessibility code reads, and an empty one means the
 * element is not there. Text is cut into runs as soon as it is set, because measuring and link
 * lookup work on the runs.
 */
#include "uilib/frames/frame/ZUVICaptionBar.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVICaptionBar, CZUVIControlBar)

namespace caption_bar
{
// Moves the rectangle's edges into the bounds inset by the margin; with bKeepSize the opposite edge
// follows (a moved left edge wins).
void ClipIntoBounds(CRect& rect, const CRect& bounds, int nMargin, BOOL bKeepSize)
{
    // The width is taken before an edge moves. With bounds 0..100 and a margin of 4, a rectangle
    // 80..120 becomes 56..96 when it keeps its size and 80..96 when it does not.
    const int nWidth = rect.Width();
    if (rect.right > bounds.right - nMargin)
    {
        rect.right = bounds.right - nMargin;
        if (bKeepSize)
            rect.left = rect.right - nWidth;
    }
    // The left edge comes last, so with bKeepSize a rectangle wider than the bounds starts at the
    // left margin and sticks out on the right. RecalcLayout checks for that when it decides
    // whether to drop the image.
    if (rect.left < bounds.left + nMargin)
    {
        rect.left = bounds.left + nMargin;
        if (bKeepSize)
            rect.right = rect.left + nWidth;
    }
}

// Pushes A off obstacle B grown by the spacing; bStayLeft says on which side of B A must stay.
void PushOff(CRect& rectA, CRect rectB, int nSpacing, BOOL bStayLeft)
{
    if (rectA.IsRectEmpty() || rectB.IsRectEmpty())
        return;
    // B is a copy, so growing it leaves the caller's rectangle alone. Take B as 100..140 with a
    // spacing of 4: from here on it is 96..144.
    rectB.InflateRect(nSpacing, nSpacing);
    // An edge of A inside B moves out of it: 120..200 becomes 144..200, and 10..120 becomes
    // 10..96.
    if (rectA.left >= rectB.left && rectA.left <= rectB.right)
        rectA.left = rectB.right;
    if (rectA.right >= rectB.left && rectA.right <= rectB.right)
        rectA.right = rectB.left;
    // A that lay wholly inside B now has its edges crossed, such as 144..96 after 100..120, and
    // collapses to zero width.
    if (rectA.left >= rectB.left && rectA.right <= rectB.right)
        rectA.right = rectA.left;
    // A reaches past B on both sides, so one part has to go: 10..200 keeps 10..96 when it stays
    // left and 144..200 when it stays right.
    if (rectA.left < rectB.left && rectA.right > rectB.right)
    {
        if (bStayLeft)
            rectA.right = rectB.left;
        else
            rectA.left = rectB.right;
    }
    // A wholly on the wrong side of B is emptied, not moved across: 150..200 with bStayLeft
    // becomes 200..200.
    if ((bStayLeft && rectA.left >= rectB.right) || (!bStayLeft && rectA.right <= rectB.left))
        rectA.left = rectA.right;
}

// Where the elements go while the row is laid out.
struct RowCursor
{
    int nLeftPos;
    int nRightPos;
    // Starts at the middle of the row and moves left by half the width of each centred element,
    // which makes it the left edge of the centred group. With the middle at 200, an image 40 wide
    // and a text 100 wide it ends at 130; the image then takes 130..170 and, after a gap of 4, the
    // text 174..274.
    int nCenterX;
    int nCenterY;
};
}  // namespace caption_bar

CZUVICaptionBar::CZUVICaptionBar()
    : m_nBorderSize(ZUVIGlobalUtils.ScaleForDpi(4)), m_nMargin(ZUVIGlobalUtils.ScaleForDpi(4)),
      m_nHorzElementOffset(ZUVIGlobalUtils.ScaleForDpi(4))
{
    m_AccMap.InitHashTable(10);
}

CZUVICaptionBar::~CZUVICaptionBar() = default;

BOOL CZUVICaptionBar::Create(DWORD dwStyle, CWnd* pParentWnd, UINT uID, int nHeight, BOOL bIsMessageBarMode)
{
    // Both members are set before the window exists, because creating it already sends messages
    // such as WM_NCCALCSIZE, whose handler reads the message bar flag.
    m_nDefaultHeight = nHeight;
    m_bIsMessageBarMode = bIsMessageBarMode;
    return CZUVIControlBar::Create(nullptr, dwStyle, CRect(0, 0, 0, 0), pParentWnd, uID, 0);
}

// --- content ---------------------------------------------------------------------------------------

void CZUVICaptionBar::SetText(const CString& strText, int nAlignment)
{
    m_strText = strText;
    m_nTextAlignment = nAlignment;
    CutTextIntoSegments();
}

void CZUVICaptionBar::RemoveText()
{
    SetText(CString(), m_nTextAlignment);
}

// A marker opens a run of its kind and the same marker closes it; text between runs is plain.
void CZUVICaptionBar::CutTextIntoSegments()
{
    // The two arrays run in parallel: entry i of one is a run's text, entry i of the other its
    // kind. With hyperlink markers around "help", "see help now" gives "see ", "help" and " now"
    // as plain, hyperlink and plain. Empty runs are not stored.
    m_arTextParts.clear();
    m_arPartKinds.clear();
    CString strRun;
    int nKind = SegmentPlain;
    const auto endRun = [&](int nNextKind)
    {
        if (!strRun.IsEmpty())
        {
            m_arTextParts.push_back(strRun);
            m_arPartKinds.push_back(nKind);
        }
        strRun.Empty();
        nKind = nNextKind;
    };
    for (int i = 0; i < m_strText.GetLength(); i++)
    {
        const TCHAR ch = m_strText[i];
        // Runs do not nest. A bold marker inside a hyperlink run ends the link and starts bold,
        // and a hyperlink marker after that starts a new link instead of closing the first.
        if (ch == HyperlinkMarker)
            endRun(nKind == SegmentHyperlink ? SegmentPlain : SegmentHyperlink);
        else if (ch == BoldMarker)
            endRun(nKind == SegmentBold ? SegmentPlain : SegmentBold);
        else
            strRun += ch;
    }
    // Stores what follows the last marker, including a run that was never closed.
    endRun(SegmentPlain);
}

CString CZUVICaptionBar::GetPlainText() const
{
    CString strText = m_strText;
    strText.Remove(HyperlinkMarker);
    strText.Remove(BoldMarker);
    return strText;
}

int CZUVICaptionBar::GetHyperlinkCount() const
{
    return int(std::count(m_arPartKinds.begin(), m_arPartKinds.end(), int(SegmentHyperlink)));
}

CString CZUVICaptionBar::GetHyperlinkText(int nIndex) const
{
    int nLink = 0;
    // The counter moves only on hyperlink runs, because the kind is tested first. With plain,
    // link, bold, link and index 1 the fourth run is returned; an index past the last link gives
    // an empty string.
    for (size_t i = 0; i < m_arPartKinds.size(); i++)
        if (m_arPartKinds[i] == SegmentHyperlink && nLink++ == nIndex)
            return m_arTextParts[i];
    return CString();
}

void CZUVICaptionBar::SetButton(LPCTSTR lpszLabel, UINT uiCmdUI, int nAlignment, BOOL bIsDropDown)
{
    m_strBtnText = lpszLabel;
    // Layout goes by the label and mouse handling by the command ID: with an ID of 0 the button
    // still gets a rectangle but does not react to the mouse.
    m_uiBtnID = uiCmdUI;
    m_nBtnAlignment = nAlignment;
    m_bBtnHasDropDownArrow = bIsDropDown;
}

void CZUVICaptionBar::SetButtonToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription)
{
    m_strButtonToolTip = lpszToolTip;
    m_strButtonDescription = lpszDescription;
}

void CZUVICaptionBar::RemoveButton()
{
    m_strBtnText.Empty();
    m_uiBtnID = 0;
}

void CZUVICaptionBar::SetIcon(HICON hIcon, int nAlignment)
{
    // The bar has either a bitmap or an icon. GetImageSize prefers the bitmap, so one left behind
    // would hide the icon's size.
    m_Bitmap.Clear();
    m_hIcon = hIcon;
    m_nBmpAlignment = nAlignment;
}

void CZUVICaptionBar::SetBitmap(HBITMAP hBitmap, COLORREF clrTransparent, BOOL bStretch, int nAlignment)
{
    m_hIcon = nullptr;
    m_Bitmap.Clear();
    BITMAP bmp{};
    if (hBitmap != nullptr && ::GetObject(hBitmap, sizeof(bmp), &bmp) != 0)
    {
        m_Bitmap.SetImageSize(CSize(bmp.bmWidth, bmp.bmHeight));
        m_Bitmap.AddImage(hBitmap, TRUE);
        if (clrTransparent != COLORREF(-1))
            m_Bitmap.ConvertTo32Bits(clrTransparent);
    }
    m_bStretchImage = bStretch;
    m_nBmpAlignment = nAlignment;
}

void CZUVICaptionBar::SetImageToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription)
{
    m_strImageToolTip = lpszToolTip;
    m_strImageDescription = lpszDescription;
}

void CZUVICaptionBar::RemoveIcon()
{
    m_hIcon = nullptr;
}

void CZUVICaptionBar::RemoveBitmap()
{
    m_Bitmap.Clear();
}

// --- layout ----------------------------------------------------------------------------------------

CSize CZUVICaptionBar::CalcFixedLayout(BOOL, BOOL)
{
    // The layout has to run first, as it sets the height returned here. The large width asks for
    // the full length of the frame's edge.
    RecalcLayout();
    return CSize(32767, m_nCurrentHeight);
}

void CZUVICaptionBar::AdjustLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // The frame goes first because a new height changes the space the bar gets. The bar then lays
    // itself out too, since an unchanged size brings no WM_SIZE although the elements may have
    // moved.
    if (CFrameWnd* pFrame = ZUVIFindParentFrameWnd(this))
        pFrame->RecalcLayout();
    RecalcLayout();
}

CFont* CZUVICaptionBar::SelectFont(CDC* pDC)
{
    // Both paths return the font selected before, which the caller must select back. A font set
    // through WM_SETFONT wins over the large font option.
    if (m_hCaptionFont != nullptr)
        return pDC->SelectObject(CFont::FromHandle(m_hCaptionFont));
    return pDC->SelectObject(m_bIsLargeFont ? &ZUVIGlobalData.largeFont : &ZUVIGlobalData.regularFont);
}

CSize CZUVICaptionBar::GetImageSize() const
{
    if (m_Bitmap.GetCount() > 0)
        return m_Bitmap.GetImageSize();
    if (m_hIcon == nullptr)
        return CSize(0, 0);
    ICONINFO info{};
    // GetIconInfo creates bitmaps that belong to the caller. Both are deleted below, or each
    // layout would use up GDI objects.
    if (!::GetIconInfo(m_hIcon, &info))
        return CSize(0, 0);
    BITMAP bmp{};
    ::GetObject(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bmp), &bmp);
    // An icon without a colour bitmap keeps two masks stacked in one, so a mask of 32 x 64 means
    // an icon of 32 x 32.
    const CSize size(bmp.bmWidth, info.hbmColor != nullptr ? bmp.bmHeight : bmp.bmHeight / 2);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr)
        ::DeleteObject(info.hbmMask);
    return size;
}

int CZUVICaptionBar::CalcHeight(int nTextHeight, CSize sizeImage) const
{
    const int nMessageMargin = CZUVIVisualManager::GetCurrentManager()->GetMessageBarMargin();
    int nHeight = m_nDefaultHeight;
    // A height of -1 means measure: the larger of text and image, two margins and, outside message
    // bar mode, one border size. A text height of 18, an image of 16 and sizes of 4 give 18 + 4 +
    // 8 = 30.
    if (nHeight == -1)
    {
        // RecalcLayout insets a message bar's button by this margin at top and bottom, so the row
        // must be that much taller for the label to fit.
        if (m_bIsMessageBarMode && !m_strBtnText.IsEmpty())
            nTextHeight += 2 * nMessageMargin;
        nHeight = std::max(nTextHeight, int(sizeImage.cy)) + (m_bIsMessageBarMode ? 0 : m_nBorderSize) + 2 * m_nMargin;
    }
    if (m_bIsMessageBarMode)
        nHeight += 2 * nMessageMargin;
    return nHeight;
}

void CZUVICaptionBar::PlaceCloseButton(CRect& rectWork)
{
    m_rectClose.SetRectEmpty();
    if (!m_bIsMessageBarMode)
        return;
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    sizeGlyph += CSize(8, 8);
    if (CZUVIVisualManager::GetCurrentManager()->IsCaptionBarCloseButtonSeparated())
        m_rectClose = CRect(CPoint(rectWork.right - 4 - sizeGlyph.cx, rectWork.top + 4), sizeGlyph);
    else
    {
        const int nTop = std::max(0, int(rectWork.top + (rectWork.Height() - sizeGlyph.cy) / 2));
        m_rectClose = CRect(CPoint(rectWork.right - 8 - sizeGlyph.cx, nTop), sizeGlyph);
    }
    // Everything else is laid out in what remains to the left. In a client area of 400 x 30 with a
    // 9 x 9 glyph, the unseparated button is 17 x 17 at 375, 6, and the work area becomes 4..371
    // by 4..26.
    rectWork.right = m_rectClose.left;
    rectWork.DeflateRect(4, 4);
}

// Side-aligned elements are placed directly; centred ones, and a button that follows the text,
// wait until the widths are known. Collisions are settled after that: a button without room beside
// the image is dropped, and the text yields to both. Each way out has to select the old font back.
void CZUVICaptionBar::RecalcLayout()
{
    using caption_bar::ClipIntoBounds;
    using caption_bar::PushOff;

    CClientDC dcScreen(nullptr);
    CFont* pOldFont = SelectFont(&dcScreen);
    TEXTMETRIC tm{};
    dcScreen.GetTextMetrics(&tm);
    const CSize sizeImage = GetImageSize();
    m_nCurrentHeight = CalcHeight(tm.tmHeight + 2, sizeImage);

    CRect rectWork;
    if (GetSafeHwnd() != nullptr)
        GetClientRect(rectWork);
    // The height is known by now, which is all CalcFixedLayout needs from a bar that has no size
    // yet. The element rectangles keep their previous values.
    if (rectWork.IsRectEmpty())
    {
        dcScreen.SelectObject(pOldFont);
        return;
    }
    PlaceCloseButton(rectWork);

    const int nMessageMargin = CZUVIVisualManager::GetCurrentManager()->GetMessageBarMargin();
    caption_bar::RowCursor row{rectWork.left + m_nMargin, rectWork.right - m_nMargin, rectWork.CenterPoint().x,
                               rectWork.CenterPoint().y};
    BOOL bButtonStaysLeftOfImage = FALSE;
    BOOL bTextStaysLeftOfImage = FALSE;
    BOOL bTextStaysLeftOfButton = FALSE;
    BOOL bCenterImage = FALSE;
    BOOL bCenterButton = FALSE;
    BOOL bCenterText = FALSE;
    BOOL bButtonAfterText = FALSE;

    // 1. The image.
    m_rectImage.SetRectEmpty();
    if (HasImage())
    {
        m_rectImage.top = (sizeImage.cy < rectWork.Height() || m_bIsMessageBarMode) ? row.nCenterY - sizeImage.cy / 2
                                                                                    : rectWork.top + m_nMargin;
        m_rectImage.bottom = m_bStretchImage ? rectWork.bottom - m_nMargin : m_rectImage.top + sizeImage.cy;
        switch (m_nBmpAlignment)
        {
        case AlignLeft:
            m_rectImage.left = row.nLeftPos;
            m_rectImage.right = m_rectImage.left + sizeImage.cx;
            row.nLeftPos = m_rectImage.right + m_nHorzElementOffset;
            break;
        case AlignRight:
            m_rectImage.right = row.nRightPos;
            m_rectImage.left = m_rectImage.right - sizeImage.cx;
            row.nRightPos = m_rectImage.left - m_nHorzElementOffset;
            bButtonStaysLeftOfImage = bTextStaysLeftOfImage = TRUE;
            break;
        case AlignCenter:
            bCenterImage = TRUE;
            row.nCenterX -= sizeImage.cx / 2;
            bButtonStaysLeftOfImage = m_nBtnAlignment == AlignLeft;
            bTextStaysLeftOfImage = m_nTextAlignment == AlignLeft;
            break;
        }
    }

    // 2. The button.
    m_rectButton.SetRectEmpty();
    if (!m_strBtnText.IsEmpty())
    {
        int nButtonWidth = dcScreen.GetTextExtent(m_strBtnText).cx + 2 * m_nHorzElementOffset;
        if (m_bIsMessageBarMode)
            nButtonWidth += 2 * 10;
        if (HasCommandButton() && m_bBtnEnabled && m_bBtnHasDropDownArrow)
            nButtonWidth += 10;
        m_rectButton.top = rectWork.top + (m_bIsMessageBarMode ? nMessageMargin : 0);
        m_rectButton.bottom = rectWork.bottom - (m_bIsMessageBarMode ? nMessageMargin : 0);
        switch (m_nBtnAlignment)
        {
        case AlignLeft:
            if (m_bIsMessageBarMode && m_nTextAlignment == AlignLeft)
            {
                // In a message bar a left-aligned button follows left-aligned text. The text is
                // not measured yet, so the rectangle only carries the width, as 0..width, until
                // step 4.
                bButtonAfterText = TRUE;
                m_rectButton.right = nButtonWidth;
                break;
            }
            m_rectButton.left = row.nLeftPos;
            m_rectButton.right = m_rectButton.left + nButtonWidth;
            row.nLeftPos = m_rectButton.right + m_nHorzElementOffset;
            break;
        case AlignRight:
            m_rectButton.right = row.nRightPos;
            m_rectButton.left = m_rectButton.right - nButtonWidth;
            row.nRightPos = m_rectButton.left - m_nHorzElementOffset;
            bTextStaysLeftOfButton = TRUE;
            break;
        case AlignCenter:
            bCenterButton = TRUE;
            m_rectButton.right = nButtonWidth;
            row.nCenterX -= nButtonWidth / 2;
            bTextStaysLeftOfButton = m_nTextAlignment == AlignLeft;
            break;
        default:
            dcScreen.SelectObject(pOldFont);
            return;
        }
    }

    // 3. The text.
    m_rectText.SetRectEmpty();
    m_rectDrawText.SetRectEmpty();
    CSize sizeText(0, 0);
    if (!m_strText.IsEmpty())
    {
        sizeText = GetTextSize(&dcScreen, m_strText);
        m_rectText.top = row.nCenterY - sizeText.cy / 2;
        m_rectText.bottom = m_rectText.top + sizeText.cy;
        switch (m_nTextAlignment)
        {
        case AlignLeft:
            m_rectText.left = row.nLeftPos;
            m_rectText.right = m_rectText.left + sizeText.cx;
            row.nLeftPos = m_rectText.right + 2 * m_nMargin;
            break;
        case AlignRight:
            m_rectText.right = row.nRightPos;
            m_rectText.left = m_rectText.right - sizeText.cx;
            break;
        case AlignCenter:
            bCenterText = TRUE;
            m_rectText.right = sizeText.cx;
            row.nCenterX -= sizeText.cx / 2;
            break;
        default:
            dcScreen.SelectObject(pOldFont);
            return;
        }
        if (!bCenterText)
        {
            ClipIntoBounds(m_rectText, rectWork, m_nMargin, FALSE);
            m_rectDrawText = m_rectText;
        }
    }

    // 4. The deferred elements, left to right from the centre.
    if (bCenterImage)
    {
        m_rectImage.OffsetRect(row.nCenterX - m_rectImage.left, 0);
        m_rectImage.right = m_rectImage.left + sizeImage.cx;
        row.nCenterX = m_rectImage.right + m_nHorzElementOffset;
    }
    if (bButtonAfterText)
    {
        const int nWidth = m_rectButton.Width();
        m_rectButton.left = row.nLeftPos;
        m_rectButton.right = m_rectButton.left + nWidth;
        // A button that would run past the right margin slides back over the text, and step 7 cuts
        // the text. With a work area of 4..371, sizes of 4 and a text at 8..350, a button 88 wide
        // goes from 358..446 to 279..367 and the text then ends at 275.
        if (m_rectButton.right + m_nMargin > rectWork.right)
            m_rectButton.OffsetRect(rectWork.right - m_nMargin - m_rectButton.right, 0);
    }
    else if (bCenterButton)
    {
        const int nWidth = m_rectButton.Width();
        m_rectButton.left = row.nCenterX;
        m_rectButton.right = m_rectButton.left + nWidth;
        row.nCenterX = m_rectButton.right + m_nHorzElementOffset;
    }
    if (bCenterText)
    {
        m_rectText.left = row.nCenterX;
        m_rectText.right = m_rectText.left + sizeText.cx;
        ClipIntoBounds(m_rectText, rectWork, m_nMargin, FALSE);
        m_rectDrawText = m_rectText;
    }

    // 5. The image stays inside; one that still crosses an edge is dropped.
    if (!m_rectImage.IsRectEmpty())
    {
        ClipIntoBounds(m_rectImage, rectWork, m_nMargin, !m_bStretchImage);
        if (m_rectImage.left < rectWork.left || m_rectImage.right > rectWork.right)
            m_rectImage.SetRectEmpty();
    }

    // 6. A button that does not fit beside the image is dropped.
    CRect rectButtonWork = m_rectButton;
    if (!rectButtonWork.IsRectEmpty())
    {
        PushOff(rectButtonWork, m_rectImage, m_nHorzElementOffset, bButtonStaysLeftOfImage);
        ClipIntoBounds(rectButtonWork, rectWork, m_nMargin, FALSE);
        // An image of 40, a button of 60 and two margins of 4 need 108, so in a row 100 wide the
        // button goes. Both rectangles are emptied so that the text can use the space.
        if (m_rectImage.Width() + m_rectButton.Width() + 2 * m_nMargin > rectWork.Width())
        {
            m_rectButton.SetRectEmpty();
            rectButtonWork.SetRectEmpty();
        }
    }

    // 7. The visible text keeps off the image and the button.
    if (bButtonAfterText || (bCenterButton && m_nTextAlignment == AlignLeft))
        bTextStaysLeftOfButton = TRUE;
    PushOff(m_rectDrawText, m_rectImage, m_nHorzElementOffset, bTextStaysLeftOfImage);
    PushOff(m_rectDrawText, rectButtonWork, m_nHorzElementOffset, bTextStaysLeftOfButton);

    // 8. Truncation, mouse state and tooltips.
    m_bTextIsTruncated = m_rectDrawText.Width() < sizeText.cx;
    // A layout may move the links, so a hover or press from before it no longer counts.
    m_nHotHyperlink = -1;
    m_nPressedHyperlink = -1;
    dcScreen.SelectObject(pOldFont);
    UpdateTooltipRects();
}

CSize CZUVICaptionBar::GetTextSize(CDC* pDC, const CString& strText)
{
    if (m_arTextParts.size() == 1)
        return pDC->GetTextExtent(strText);
    CSize size(0, 0);
    for (size_t i = 0; i < m_arTextParts.size(); i++)
    {
        if (m_arTextParts[i].IsEmpty())
            continue;
        // Holds the font to put back. Plain runs are measured in the font the caller selected, so
        // a link or bold run must restore it before the next run.
        CFont* pRunFont = nullptr;
        if (m_arPartKinds[i] == SegmentHyperlink)
            pRunFont = pDC->SelectObject(&ZUVIGlobalData.underlineFont);
        else if (m_arPartKinds[i] == SegmentBold)
            pRunFont = pDC->SelectObject(&ZUVIGlobalData.boldFont);
        const CSize sizeRun = pDC->GetTextExtent(m_arTextParts[i]);
        if (pRunFont != nullptr)
            pDC->SelectObject(pRunFont);
        size.cx += sizeRun.cx;
        size.cy = std::max(size.cy, sizeRun.cy);
    }
    return size;
}

// --- window messages -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVICaptionBar, CZUVIControlBar)
ON_WM_CREATE()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_SYSCOLORCHANGE()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONUP()
ON_WM_DESTROY()
ON_WM_SETCURSOR()
ON_MESSAGE(WM_SETFONT, &CZUVICaptionBar::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVICaptionBar::OnGetFont)
ON_WM_MOUSELEAVE()
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVICaptionBar::OnUpdateToolTips)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVICaptionBar::OnNeedTipText)
END_MESSAGE_MAP()

int CZUVICaptionBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreateToolTip();
    SetWindowText(L"Caption Bar");
    return 0;
}

BOOL CZUVICaptionBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CZUVICaptionBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIControlBar::OnSize(nType, cx, cy);
    RecalcLayout();
    Invalidate();
}

void CZUVICaptionBar::OnSysColorChange() {}

void CZUVICaptionBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    if (m_bIsMessageBarMode)
        return;
    // rgrc[0] holds the proposed window rectangle on entry and the client rectangle on return.
    // Only this first entry may be used, because the pointer leads to a single RECT when the BOOL
    // argument is FALSE.
    lpncsp->rgrc[0].top += m_nBorderSize;
    lpncsp->rgrc[0].bottom -= m_nBorderSize;
}

void CZUVICaptionBar::OnNcPaint()
{
    CWindowDC dc(this);
    DrawNonClient(&dc);
}

LRESULT CZUVICaptionBar::OnSetFont(WPARAM wParam, LPARAM)
{
    // Only the handle is kept, so the sender must keep the font alive while the bar uses it. A
    // null handle brings back the shared fonts.
    m_hCaptionFont = reinterpret_cast<HFONT>(wParam);
    AdjustLayout();
    return 0;
}

LRESULT CZUVICaptionBar::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hCaptionFont);
}

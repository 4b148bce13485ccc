// The message box's record, texts, icon and layout.
#include "uilib/controls/dialogs/ZUVIMessageBoxImpl.h"

#include "platform/mfc/MfcApp.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

namespace message_box_impl
{
// Heights of measured blocks; not 32767, which some text drawing takes for "no limit".
constexpr int kMeasureHeight = 32676;
// Pixels added per try when MeasureWrapped widens a block. A smaller step finds a closer fit but
// measures the text more often.
constexpr int kMeasureStep = 10;
// Counted without the terminator, which is why LoadText allocates one character more. It limits
// resource strings; text passed by pointer is taken whole.
constexpr int kMaxTextLength = 4095;
constexpr int kMaxCaptionLength = 255;

// Ties a command id to its caption in user32.dll and to the English text used when that string
// can't be loaded.
struct ButtonCaption
{
    UINT id;
    UINT stringId;  // in the system's user32.dll
    LPCWSTR builtIn;
};
constexpr ButtonCaption kButtonCaptions[] = {
    {IDOK, 800, L"OK"},
    {IDCANCEL, 801, L"Cancel"},
    {IDABORT, 802, L"&Abort"},
    {IDRETRY, 803, L"&Retry"},
    {IDIGNORE, 804, L"&Ignore"},
    {IDYES, 805, L"&Yes"},
    {IDNO, 806, L"&No"},
    {IDHELP, 808, L"&Help"},
    {IDTRYAGAIN, 809, L"&Try Again"},
    {IDCONTINUE, 810, L"&Continue"},
};

// Answers null for an id without a standard caption, for instance a custom button's own id;
// ButtonCaption then gives an empty caption.
const ButtonCaption* FindButtonCaption(UINT nID)
{
    auto it = std::find_if(std::begin(kButtonCaptions), std::end(kButtonCaptions),
                           [nID](const ButtonCaption& caption) { return caption.id == nID; });
    return it != std::end(kButtonCaptions) ? it : nullptr;
}

// Null means that the bits name no system icon. LoadIcon handles MB_USERICON before it asks here,
// so null leaves the box without an icon.
LPCWSTR StandardIconId(UINT iconBits)
{
    switch (iconBits)
    {
    case MB_ICONHAND:
        return IDI_HAND;
    case MB_ICONQUESTION:
        return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
        return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
        return IDI_ASTERISK;
    default:
        return nullptr;
    }
}

// Tells whether the icon's colour bitmap has 32 bits per pixel. A monochrome icon has no colour
// bitmap and counts as having no alpha.
BOOL HasAlphaBitmap(HICON hIcon)
{
    ICONINFO info{};
    if (!::GetIconInfo(hIcon, &info))
        return FALSE;
    BITMAP bitmap{};
    const BOOL bAlpha = info.hbmColor != nullptr && ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap) != 0 &&
                        bitmap.bmBitsPixel == 32;
    // GetIconInfo hands out new bitmaps that the caller owns. Without these deletions two GDI
    // objects would leak with every icon examined.
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr)
        ::DeleteObject(info.hbmMask);
    return bAlpha;
}

// Works on its own copy and keeps the width: a rectangle from 0 to 80 moved to right edge 200 ends
// up from 120 to 200.
CRect MoveRight(CRect rect, int nRight)
{
    rect.OffsetRect(nRight - rect.right, 0);
    return rect;
}
}  // namespace message_box_impl

using namespace message_box_impl;

// --- helpers ----------------------------------------------------------------------------------------

int LoadStringFromModule(HINSTANCE hModule, UINT nID, LPWSTR lpszBuffer, int nMaxChars, WORD wLanguage)
{
    if (lpszBuffer == nullptr || nMaxChars <= 0)
        return 0;
    // Terminated up front, so the buffer holds an empty string on each later return of 0. A string
    // that is missing and one that is empty both answer 0.
    lpszBuffer[0] = L'\0';
    // String resources are stored in blocks of sixteen, numbered from 1. Id 805 gives 805 / 16 + 1
    // = block 51, and 805 % 16 = entry 5 in it.
    LPCWSTR block = MAKEINTRESOURCEW(nID / 16 + 1);
    // Language 0 skips the exact lookup. A language that has no such block falls back to the
    // neutral lookup below.
    HRSRC hResource = wLanguage != 0 ? ::FindResourceExW(hModule, RT_STRING, block, wLanguage) : nullptr;
    if (hResource == nullptr)
        hResource = ::FindResourceExW(hModule, RT_STRING, block, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    HGLOBAL hData = hResource != nullptr ? ::LoadResource(hModule, hResource) : nullptr;
    const auto* pWords = hData != nullptr ? static_cast<const WORD*>(::LockResource(hData)) : nullptr;
    if (pWords == nullptr)
        return 0;
    // A block is sixteen counted strings; every count is checked against the block's size.
    const DWORD nWords = ::SizeofResource(hModule, hResource) / sizeof(WORD);
    DWORD pos = 0;
    // An entry is a length word followed by that many characters, so the step is one plus the
    // length. An empty entry still takes up its length word.
    for (UINT entry = 0; entry < nID % 16 && pos < nWords; ++entry)
        pos += 1 + pWords[pos];
    if (pos >= nWords)
        return 0;
    // The check above guarantees pos < nWords, so this unsigned subtraction can't wrap. A count
    // that runs past the block is cut to what is left.
    const DWORD available = std::min<DWORD>(pWords[pos], nWords - pos - 1);
    const int length = std::min(int(available), nMaxChars - 1);
    // Strings in the block carry no terminator, so it is added after the copy; the length above
    // already keeps one place free for it.
    std::memcpy(lpszBuffer, pWords + pos + 1, length * sizeof(wchar_t));
    lpszBuffer[length] = L'\0';
    return length;
}

// Gives the average character width and the height of a font, the base for turning dialog units
// into pixels. A null font means the dialog's own, or the system's base units when there is no
// window either.
CSize GetDialogFontBaseUnits(CWnd* pDialog, HFONT hFont)
{
    const BOOL bWindow = pDialog != nullptr && pDialog->GetSafeHwnd() != nullptr;
    if (hFont == nullptr && !bWindow)
    {
        const LONG units = ::GetDialogBaseUnits();
        return CSize(LOWORD(units), HIWORD(units));
    }
    if (hFont == nullptr)
        hFont = reinterpret_cast<HFONT>(pDialog->SendMessage(WM_GETFONT));
    // Without a window the device context is the screen's, so a given font can be measured before
    // the dialog exists.
    CClientDC dc(bWindow ? pDialog : nullptr);
    CZUVIFontSelector font(dc, CFont::FromHandle(hFont));
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    const CSize letters = dc.GetTextExtent(CString(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The sample has 52 letters, so dividing by 26 and then by 2 averages them, with the added 1
    // rounding up. A width of 390 gives 15, then 16 / 2 = 8.
    return CSize((letters.cx / 26 + 1) / 2, metrics.tmHeight);
}

// Moves the buttons as one group, keeping their sizes and the gaps between them. They must share a
// parent, since the first button's parent supplies the coordinates for the whole row.
void AlignButtonRow(CWnd* const* ppButtons, int nCount, const CRect& rectRow, int nAlignment)
{
    if (nCount <= 0)
        return;
    const HWND hParent = ::GetParent(ppButtons[0]->GetSafeHwnd());
    // The positions are collected before anything moves, because the shift depends on the
    // outermost edges of the group. They are in the parent's client coordinates, which
    // SetWindowPos expects for a child window.
    std::vector<CRect> rects(nCount);
    int left = INT_MAX;
    int right = INT_MIN;
    for (int i = 0; i < nCount; ++i)
    {
        ppButtons[i]->GetWindowRect(rects[i]);
        // Two points map as a rectangle, so a mirrored parent keeps left below right.
        ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rects[i]), 2);
        left = std::min(left, int(rects[i].left));
        right = std::max(right, int(rects[i].right));
    }
    // Left alignment is the default. With DT_RIGHT, a group from 0 to 160 in a row ending at 300
    // shifts by 140; the value 6 centres the group in the row.
    int offset = rectRow.left - left;
    if (nAlignment == DT_RIGHT)
        offset = rectRow.right - right;
    else if (nAlignment == 6)
        offset = rectRow.left + (rectRow.Width() - (right - left)) / 2 - left;
    for (int i = 0; i < nCount; ++i)
    {
        CRect rect = rects[i];
        // A row of zero height is a request to put the tops at rectRow.top. With any other height
        // the buttons keep their vertical position.
        rect.OffsetRect(offset, rectRow.Height() == 0 ? rectRow.top - rect.top : 0);
        ppButtons[i]->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// --- record and initialisation ------------------------------------------------------------------------

CZUVIMessageBoxImpl::CZUVIMessageBoxImpl(CZUVIDialog& dialog, const CZUVIMessageBoxParams* pParams) : m_dialog(dialog)
{
    // Without a record Initialize doesn't run here, so texts and icon stay unloaded until
    // SetParams is called. That has to happen before the layout.
    if (pParams != nullptr)
        SetParams(*pParams);
}

CZUVIMessageBoxImpl::~CZUVIMessageBoxImpl()
{
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
}

// Copies the record and starts over from it. Custom captions are read again when AddButtons runs
// and given fonts go on being used by the controls, so the caller must keep both alive.
void CZUVIMessageBoxImpl::SetParams(const CZUVIMessageBoxParams& params)
{
    m_params = params;
    Initialize();
}

void CZUVIMessageBoxImpl::Initialize()
{
    // Drops what an earlier record left behind, so that a second SetParams doesn't mix two boxes.
    // A separator position of -1 means that there is no separator.
    m_Icons.Clear();
    m_pMessageStatic.reset();
    m_nSeparatorY = -1;
    m_rectBand.SetRectEmpty();
    m_hOwner = ResolveOwner();
    // MFC's dialog takes its parent from this member when it goes modal, so the owner has to be
    // settled before the window is created.
    m_dialog.m_pParentWnd = m_hOwner != nullptr ? CWnd::FromHandle(m_hOwner) : nullptr;
    LoadIcon();

    m_strCaption = LoadText(m_params.lpszCaption);
    // Covers a caption that was not given as well as a string id that yields nothing.
    if (m_strCaption.IsEmpty())
        m_strCaption = AfxGetAppName();
    m_strHeader = LoadText(m_params.headerText);
    m_strMessage = LoadText(m_params.lpszText);
    m_strCheckBox = LoadText(m_params.checkBoxText);

    const UINT defaultButton = m_params.dwStyle & MB_DEFMASK;
    // The default-button values are 0x100 apart, so the shift gives a zero-based index:
    // MB_DEFBUTTON3 is 0x200 and becomes 2. Values beyond the fourth give -1, which matches no
    // index in AddButton.
    m_nDefaultButton = defaultButton <= MB_DEFBUTTON4 ? int(defaultButton >> 8) : -1;
    m_bRightAligned = (m_params.dwStyle & MB_RIGHT) != 0;
    m_units = Metrics{};
    m_units.buttonGap = ZUVIGlobalUtils.ScaleForDpi(4);

    m_dialog.m_bUseLibraryResources = TRUE;
    m_dialog.EnableVisualManagerStyle(!m_params.noDialogTheme, !m_params.noNonClientTheme);
    m_dialog.EnableClientAreaDragging(!m_dialog.IsLightBoxMode());
    m_dialog.EnableActiveAccessibility();
}

// Prefers the record's window if it still exists. Otherwise it starts from the calling thread's
// active window and takes its last active popup, so that a box raised while a dialog is open is
// owned by that dialog. Null leaves the box without an owner.
HWND CZUVIMessageBoxImpl::ResolveOwner() const
{
    if (::IsWindow(m_params.hwndOwner))
        return m_params.hwndOwner;
    const HWND hActive = ::GetActiveWindow();
    if (hActive == nullptr)
        return nullptr;
    const HWND hPopup = ::GetLastActivePopup(hActive);
    return hPopup != nullptr ? hPopup : hActive;
}

// Boxes without icon bits still show the icon their buttons suggest.
UINT CZUVIMessageBoxImpl::IconStyle() const
{
    const UINT style = m_params.dwStyle;
    if ((style & MB_ICONMASK) != 0)
        return style;
    switch (style & MB_TYPEMASK)
    {
    case MB_OK:
    case MB_OKCANCEL:
        return style | MB_ICONEXCLAMATION;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return style | MB_ICONQUESTION;
    // Sets such as MB_RETRYCANCEL or MB_ABORTRETRYIGNORE suggest no icon, so they show one only if
    // the caller's style names it.
    default:
        return style;
    }
}

// Leaves m_rectIcon empty when no icon could be loaded; MeasureContent reads that as a box without
// an icon and reserves no room.
void CZUVIMessageBoxImpl::LoadIcon()
{
    m_rectIcon.SetRectEmpty();
    const UINT iconBits = IconStyle() & MB_ICONMASK;
    HICON hIcon = nullptr;
    BOOL bOwnIcon = FALSE;
    if (iconBits == MB_USERICON)
    {
        hIcon = static_cast<HICON>(::LoadImageW(m_params.hInstance, m_params.lpszIcon, IMAGE_ICON, 0, 0,
                                                LR_DEFAULTSIZE | LR_CREATEDIBSECTION));
        // This icon is loaded without LR_SHARED and so has to be destroyed below. The other icons
        // are shared or come from the library's global data and must be left alone.
        bOwnIcon = TRUE;
    }
    else if (LPCWSTR lpszIconId = StandardIconId(iconBits))
    {
        hIcon = ZUVIGlobalData.GetStdMessageIcon(lpszIconId);
        if (hIcon == nullptr)
            hIcon = static_cast<HICON>(
                ::LoadImageW(nullptr, lpszIconId, IMAGE_ICON, 0, 0, LR_SHARED | LR_DEFAULTSIZE | LR_CREATEDIBSECTION));
    }
    if (hIcon == nullptr)
        return;
    const CSize wanted = GetIconSize(TRUE);
    const CSize actual = ZUVIGlobalUtils.MeasureIcon(hIcon);
    m_Icons.SetImageSize(actual);
    m_Icons.AddIcon(hIcon, HasAlphaBitmap(hIcon));
    // Scales by the ratio of the widths: an icon 32 wide where the system wants 48 is resized by
    // 1.5. The test for a positive width also keeps the division from dividing by zero.
    if (actual.cx > 0 && actual.cx != wanted.cx)
        m_Icons.SmoothResize(double(wanted.cx) / actual.cx);
    if (bOwnIcon)
        ::DestroyIcon(hIcon);
    // Just the size counts here. MeasureContent sets the position below the header and
    // RecalcLayout adds the margins.
    if (m_Icons.GetCount() > 0)
        m_rectIcon = CRect(CPoint(0, 0), wanted);
}

CSize CZUVIMessageBoxImpl::GetIconSize(BOOL bHasIcon)
{
    return bHasIcon ? CSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)) : CSize(0, 0);
}

// Takes either a string pointer or a string id packed into one, as MAKEINTRESOURCE makes it. Null
// and an id that can't be loaded both give an empty string.
CString CZUVIMessageBoxImpl::LoadText(LPCWSTR lpszTextOrId) const
{
    if (lpszTextOrId == nullptr)
        return CString();
    if (!IS_INTRESOURCE(lpszTextOrId))
        return CString(lpszTextOrId);
    std::vector<wchar_t> buffer(kMaxTextLength + 1);
    const int length = LoadStringFromModule(m_params.hInstance, UINT(reinterpret_cast<UINT_PTR>(lpszTextOrId)),
                                            buffer.data(), int(buffer.size()), WORD(m_params.dwLanguageId));
    return CString(buffer.data(), length);
}

// --- layout -----------------------------------------------------------------------------------------

void CZUVIMessageBoxImpl::RecalcLayout()
{
    // The order matters: the metrics need the fonts, the buttons need the metrics, and
    // MeasureContent needs the width of the button row. The dialog's window must already exist,
    // since the controls are created as its children.
    ApplyWindowStyles();
    m_dialog.SetWindowText(m_strCaption);
    CreateFonts();
    ConvertMetrics();
    AddButtons();

    ContentLayout content = MeasureContent();
    const Metrics& px = m_pixels;
    const BOOL bBand = UsesButtonBand();
    // Still in content coordinates. PlaceCheckBox moves it down past the check box, so the button
    // row follows whatever comes last.
    int bottom = content.size.cy;
    if (m_params.hasCheckBox)
        content.checkBox = PlaceCheckBox(bottom, content.textLeft, content.size.cx, bBand);
    // Already a client coordinate, because the top margin is added last. With a content height of
    // 100, margins of 10 above and below and a band inset of 8, the row starts at 128.
    const int rowY = bottom + px.margins.bottom + (bBand ? px.buttonArea.top : 0) + px.margins.top;

    // From content coordinates to the client area inside the margins.
    const CSize offset(px.margins.left, px.margins.top);
    // Shifting the stored rectangle doesn't add up over repeated layouts, because MeasureContent
    // sets an icon's position afresh before this.
    m_rectIcon.OffsetRect(offset);
    content.message.OffsetRect(offset);
    content.header.OffsetRect(offset);
    content.checkBox.OffsetRect(offset);
    if (m_nSeparatorY >= 0)
        m_nSeparatorY += offset.cy;
    // AddButtons created the buttons at the top of the client area, because the row's height
    // position was not known then.
    PlaceButtons(rowY, content.size.cx);

    m_sizeClient =
        CSize(px.margins.left + content.size.cx + px.margins.right, rowY + px.buttonHeight + px.buttonArea.bottom);
    SizeWindow();
    DisableCloseUnlessCancelAllowed();
    // The band spans the full client width, from above the buttons to the bottom edge. An empty
    // rectangle stands for no band.
    m_rectBand = bBand ? CRect(0, rowY - px.buttonArea.top, m_sizeClient.cx, m_sizeClient.cy) : CRect();

    if (m_params.hasCheckBox)
        CreateCheckBox(content.checkBox);
    if (!m_strHeader.IsEmpty())
        CreateHeaderStatic(content.header, content.message.Width());
    // The text control gets slightly more room than was measured, two scaled pixels across and
    // half a line down. The window has its size by now and doesn't grow with it.
    content.message.right += ZUVIGlobalUtils.ScaleForDpi(2);
    content.message.bottom += content.lineHeight / 2;
    CreateMessageStatic(content.message);
}

// Header, message and icon in content coordinates, in a block wide enough for the check box, the
// caption and the buttons, and never wider than the monitor's work area allows.
CZUVIMessageBoxImpl::ContentLayout CZUVIMessageBoxImpl::MeasureContent()
{
    // Fonts are switched on one device context as the measuring goes on, so each extent must be
    // taken while its own font is selected.
    const Metrics& px = m_pixels;
    const CRect work = WorkArea();
    const BOOL bIcon = !m_rectIcon.IsRectEmpty();
    const int iconWidthAndGap = bIcon ? m_rectIcon.Width() + px.iconGap : 0;
    // The content is at least as wide as the button row, or as a tenth of the work area less the
    // margins if that is more.
    const int minContentWidth =
        std::max(int(work.Width() / 10 - px.margins.left - px.margins.right), m_nButtonRowWidth);
    // Kept at 1 or more, so that the text measuring has a usable width even if margins and icon
    // fill a tiny work area.
    const int maxTextWidth = std::max(1, int(work.Width() - px.margins.left - px.margins.right) - iconWidthAndGap);

    CClientDC dc(&m_dialog);
    CZUVIFontSelector font(dc, &m_fontMessage);
    // Must come before the header and message are measured, because MeasureWrapped starts from the
    // caption's width.
    m_sizeCaption = dc.GetTextExtent(m_strCaption);

    ContentLayout content;
    CSize header(0, 0);
    int headerBlock = 0;
    if (!m_strHeader.IsEmpty())
    {
        font.SelectFont(&m_fontHeader);
        header = MeasureHeader(&dc, maxTextWidth);
        // The block includes a gap of half a line in the header font: a header 40 high in a font
        // 40 high makes a block of 60.
        headerBlock = header.cy + dc.GetTextExtent(CString(L"A")).cy / 2;
    }
    font.SelectFont(CFont::FromHandle(m_hTextFont));
    // The header's width goes in as the width the message may use on one line without being
    // wrapped.
    const CSize message = MeasureMessageText(&dc, header.cx, maxTextWidth, &content.lineHeight);
    content.message = CRect(CPoint(0, headerBlock), message);
    content.header = CRect(0, 0, header.cx, headerBlock);

    int width = std::max(message.cx, header.cx);
    if (m_params.hasCheckBox)
        width = std::max(width, int(dc.GetTextExtent(m_strCheckBox).cx) + 3 * px.checkBoxHeight +
                                    (bIcon ? m_rectIcon.Width() : 0));
    if (!m_strCaption.IsEmpty())
        width = std::max(width, int(m_sizeCaption.cx + 2 * m_sizeCaption.cy));
    width = std::max(width, minContentWidth);
    int height = headerBlock + message.cy;

    if (bIcon)
    {
        m_rectIcon = CRect(CPoint(0, headerBlock), m_rectIcon.Size());
        // A message lower than the icon is centred against it: 16 high beside an icon of 48 moves
        // down by 16. A taller message starts level with the icon's top.
        content.message.OffsetRect(iconWidthAndGap, std::max(0, int(m_rectIcon.Height() - message.cy) / 2));
        // The header runs above the icon, so a long header may already cover icon and message.
        // With 60 for icon and gap, a header of 300 covers a message of 200 and nothing is added;
        // beside a message of 280 the width grows by 60.
        if (header.cx < iconWidthAndGap + message.cx)
            width += iconWidthAndGap;
        height = std::max(height, int(m_rectIcon.bottom));
    }
    // Header and message move to the right edge of the block, while the icon keeps its place on
    // the left.
    if (m_bRightAligned)
    {
        content.message = MoveRight(content.message, width);
        content.header = MoveRight(content.header, width);
    }
    // The check box starts here too, which lines it up with the left-aligned message rather than
    // with the icon.
    content.textLeft = iconWidthAndGap;
    content.size = CSize(width, height);
    return content;
}

void CZUVIMessageBoxImpl::ApplyWindowStyles()
{
    if (m_dialog.IsLightBoxMode())
        return;
    const UINT style = m_params.dwStyle;
    m_dialog.ModifyStyle(0, ((style & MB_SYSTEMMODAL) != 0 ? DS_SYSMODAL : 0) |
                                ((style & MB_SETFOREGROUND) != 0 ? DS_SETFOREGROUND : 0));
    m_dialog.ModifyStyleEx(0, ((style & MB_RTLREADING) != 0 ? WS_EX_LAYOUTRTL : 0) |
                                  ((style & MB_TOPMOST) != 0 ? WS_EX_TOPMOST : 0));
    if ((style & (MB_SETFOREGROUND | MB_TOPMOST)) == 0)
        return;
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER;
    // For MB_SETFOREGROUND alone the box is made topmost and then put back, which leaves it above
    // the ordinary windows without staying topmost.
    m_dialog.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, flags);
    if ((style & MB_TOPMOST) == 0)
    {
        m_dialog.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, flags);
        m_dialog.SetForegroundWindow();
    }
}

void CZUVIMessageBoxImpl::CreateFonts()
{
    NONCLIENTMETRICSW metrics{};
    ZUVIGlobalData.QueryNonClientMetrics(metrics);
    // The font object must be empty before CreateFontIndirect attaches a new handle; this lets the
    // layout run again.
    m_fontMessage.DeleteObject();
    m_fontMessage.CreateFontIndirect(&metrics.lfMessageFont);
    const HFONT hMessageFont = static_cast<HFONT>(m_fontMessage.GetSafeHandle());
    // These are borrowed handles, either the caller's or that of m_fontMessage. They are set again
    // here because recreating m_fontMessage makes its old handle invalid.
    m_hTextFont = m_params.textFont != nullptr ? m_params.textFont : hMessageFont;
    m_hButtonFont = m_params.buttonFont != nullptr ? m_params.buttonFont : hMessageFont;
    LOGFONTW header{};
    ::GetObjectW(m_hTextFont, sizeof header, &header);
    // Doubling keeps the sign, so it works whether the height is given as cell height or as a
    // negative character height: -12 becomes -24.
    header.lfHeight *= 2;
    m_fontHeader.DeleteObject();
    m_fontHeader.CreateFontIndirect(&header);
}

void CZUVIMessageBoxImpl::ConvertMetrics()
{
    const CSize message = GetDialogFontBaseUnits(&m_dialog, static_cast<HFONT>(m_fontMessage.GetSafeHandle()));
    const CSize text = GetDialogFontBaseUnits(&m_dialog, m_hTextFont);
    const CSize button = GetDialogFontBaseUnits(&m_dialog, m_hButtonFont);
    // A horizontal dialog unit is a quarter of the average character width: 8 units at a width of
    // 7 give 14 pixels.
    const auto across = [](int units, const CSize& base) { return ::MulDiv(units, base.cx, 4); };
    // MulDiv rounds to the nearest pixel. A divisor of 8 gives ordinary vertical dialog units; the
    // margins pass 4 and so come out twice as high. At a font height of 16, 7 units are 14 pixels
    // with 8 and 28 with 4.
    const auto down = [](int units, const CSize& base, int divisor) { return ::MulDiv(units, base.cy, divisor); };
    const Metrics& du = m_units;
    Metrics& px = m_pixels;
    px.margins = CRect(across(du.margins.left, message), down(du.margins.top, message, 4),
                       across(du.margins.right, message), down(du.margins.bottom, message, 4));
    px.buttonArea = CRect(across(du.buttonArea.left, message), down(du.buttonArea.top, message, 8),
                          across(du.buttonArea.right, message), down(du.buttonArea.bottom, message, 8));
    px.iconGap = across(du.iconGap, text);
    px.checkBoxHeight = down(du.checkBoxHeight, text, 8);
    px.checkBoxGap = down(du.checkBoxGap, message, 8);
    px.buttonGap = across(du.buttonGap, button);
    px.buttonMinWidth = across(du.buttonMinWidth, button);
    px.buttonHeight = down(du.buttonHeight, button, 8);
}

void CZUVIMessageBoxImpl::AddButtons()
{
    // Starts from nothing, so a new layout doesn't keep the old buttons. AddButton builds up the
    // row width and the cancel flag as it goes.
    m_bCancelAllowed = FALSE;
    m_nButtonRowWidth = 0;
    m_buttons.clear();
    const HINSTANCE hUser32 = ::LoadLibraryW(L"user32.dll");
    if (!m_params.customButtonsOnly)
        AddStyleButtons(hUser32);
    // Custom buttons follow the style's buttons and Help, so they count on from those for the
    // default button's index. A slot with id 0 is unused.
    for (int i = 0; i < int(std::size(m_params.customButtonIds)); ++i)
    {
        const UINT nID = m_params.customButtonIds[i];
        if (nID == 0)
            continue;
        // A custom id without a caption is looked up like a style button, so IDRETRY given alone
        // still reads as Retry.
        const LPCWSTR lpszCaption = m_params.customButtonCaptions[i];
        AddButton(nID, lpszCaption != nullptr ? m_params.hInstance : hUser32, lpszCaption);
    }
    if (hUser32 != nullptr)
        ::FreeLibrary(hUser32);
    // With a single OK-type button there is one possible answer, so closing is allowed. MB_OK is
    // 0, so a lone custom button without type bits counts too.
    if (m_buttons.size() == 1 && (m_params.dwStyle & MB_TYPEMASK) == MB_OK)
        m_bCancelAllowed = TRUE;
}

void CZUVIMessageBoxImpl::AddStyleButtons(HINSTANCE hUser32)
{
    // Indexed by the type bits of the style, so the order must follow the values of the constants:
    // MB_YESNO is 4 and picks the fifth set. A value past the end adds no button.
    static const std::vector<UINT> kButtonSets[] = {
        {IDOK},                              // MB_OK
        {IDOK, IDCANCEL},                    // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},        // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},             // MB_YESNOCANCEL
        {IDYES, IDNO},                       // MB_YESNO
        {IDRETRY, IDCANCEL},                 // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},  // MB_CANCELTRYCONTINUE
    };
    const UINT buttonSet = m_params.dwStyle & MB_TYPEMASK;
    if (buttonSet < std::size(kButtonSets))
    {
        for (UINT nID : kButtonSets[buttonSet])
            AddButton(nID, hUser32, nullptr);
    }
    if ((m_params.dwStyle & MB_HELP) != 0)
        AddButton(IDHELP, hUser32, nullptr);
}

CString CZUVIMessageBoxImpl::ButtonCaption(UINT nID, HINSTANCE hModule, LPCWSTR lpszCaption) const
{
    wchar_t buffer[kMaxCaptionLength + 1] = {};
    if (lpszCaption != nullptr && !IS_INTRESOURCE(lpszCaption))
        return CString(lpszCaption);
    // The caption is a string id in the caller's module here, and an id that can't be loaded gives
    // an empty caption.
    if (lpszCaption != nullptr)
        return CString(buffer, LoadStringFromModule(hModule, UINT(reinterpret_cast<UINT_PTR>(lpszCaption)), buffer,
                                                    int(std::size(buffer)), WORD(m_params.dwLanguageId)));
    // The qualification is needed because this method has the same name as the struct and hides
    // it.
    const message_box_impl::ButtonCaption* pCaption = FindButtonCaption(nID);
    if (pCaption == nullptr)
        return CString();
    const int length =
        LoadStringFromModule(hModule, pCaption->stringId, buffer, int(std::size(buffer)), WORD(m_params.dwLanguageId));
    return length > 0 ? CString(buffer, length) : CString(pCaption->builtIn);
}

// Creates one button at the end of the row so far and widens it if its caption needs more room. A
// button that can't be created is left out and takes no space.
void CZUVIMessageBoxImpl::AddButton(UINT nID, HINSTANCE hModule, LPCWSTR lpszCaption)
{
    const Metrics& px = m_pixels;
    const CString caption = ButtonCaption(nID, hModule, lpszCaption);
    // Compares with the number of buttons created so far, so the default index counts the style
    // buttons first and then the custom ones.
    const BOOL bDefault = int(m_buttons.size()) == m_nDefaultButton;
    auto pButton = std::make_unique<CZUVIButtonMB>();
    const CRect rect(m_nButtonRowWidth, 0, m_nButtonRowWidth + px.buttonMinWidth, px.buttonHeight);
    if (!pButton->Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | (bDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                         rect, &m_dialog, nID))
        return;
    pButton->SetFont(CFont::FromHandle(m_hButtonFont), FALSE);

    CRect rectText;
    {
        CClientDC dc(pButton.get());
        CZUVIFontSelector font(dc, CFont::FromHandle(m_hButtonFont));
        dc.DrawText(caption, rectText, DT_CALCRECT | DT_SINGLELINE);
    }
    const int padding = ZUVIGlobalUtils.ScaleForDpi(7);
    int width = px.buttonMinWidth;
    // At 96 dpi and a minimum width of 75, a caption up to 61 pixels wide fits, and one of 90
    // makes the button 104 wide. One of 600 is held at 512 plus padding, 526 in all, and gets a
    // tip with the whole text.
    if (rectText.Width() > px.buttonMinWidth - 2 * padding)
    {
        const int maxTextWidth = ZUVIGlobalUtils.ScaleForDpi(512);
        width = std::min(int(rectText.Width()), maxTextWidth) + 2 * padding;
        pButton->SetWindowPos(nullptr, 0, 0, width, px.buttonHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (rectText.Width() > maxTextWidth)
            AddCaptionTip(pButton.get(), caption);
    }
    // The gap is added after the last button as well, so the row width is one gap more than the
    // buttons really take up.
    m_nButtonRowWidth += width + px.buttonGap;
    if (nID == IDCANCEL)
        m_bCancelAllowed = TRUE;
    m_buttons.push_back(std::move(pButton));
}

void CZUVIMessageBoxImpl::AddCaptionTip(CWnd* pButton, const CString& caption)
{
    constexpr UINT kButtonTips = 0x40;
    // The tip window is made for the first caption that needs it and shared by later ones. If that
    // fails, the button just goes without a tip.
    if (m_pToolTip == nullptr && !CZUVITooltipManager::CreateToolTip(m_pToolTip, &m_dialog, kButtonTips))
        return;
    m_pToolTip->AddTool(pButton, caption);
}

// Uses the monitor nearest to the dialog and falls back to the primary monitor's work area if the
// query fails.
CRect CZUVIMessageBoxImpl::WorkArea() const
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    const HMONITOR hMonitor = ::MonitorFromWindow(m_dialog.GetSafeHwnd(), MONITOR_DEFAULTTONEAREST);
    if (hMonitor != nullptr && ::GetMonitorInfoW(hMonitor, &info))
        return info.rcWork;
    CRect work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// Draws nothing: DT_CALCRECT just adjusts the rectangle. With word breaks the given width limits
// the lines; without them the text sets the width itself.
CSize CZUVIMessageBoxImpl::MeasureBlock(CDC* pDC, const CString& text, UINT nFormat, int nWidth) const
{
    CRect rect(0, 0, nWidth, kMeasureHeight);
    pDC->DrawText(text, rect, nFormat | DT_CALCRECT);
    return rect.Size();
}

// Widens a wrapped block step by step from the caption's width until it is `nRatio` times wider than
// high, or reaches the maximum width.
CSize CZUVIMessageBoxImpl::MeasureWrapped(CDC* pDC, const CString& text, UINT nFormat, int nMaxWidth, int nRatio) const
{
    if (m_sizeCaption.cx >= nMaxWidth)
        return MeasureBlock(pDC, text, nFormat, nMaxWidth);
    // With a ratio of 5, a block of 200 by 60 is too high, since 200 is not above 300, and the
    // next try is 210. A block of 250 by 48 ends the search, as 250 exceeds 240.
    for (int width = m_sizeCaption.cx;; width += kMeasureStep)
    {
        // The last step is cut to the maximum, which makes the loop end even for text that never
        // reaches the ratio.
        width = std::min(width, nMaxWidth);
        const CSize size = MeasureBlock(pDC, text, nFormat, width);
        if (size.cx > nRatio * size.cy || width >= nMaxWidth)
            return size;
    }
}

CSize CZUVIMessageBoxImpl::MeasureHeader(CDC* pDC, int nMaxWidth)
{
    const UINT nFormat = DT_NOPREFIX | (m_params.headerWordWrap ? DT_WORDBREAK : 0);
    const CSize line = pDC->GetTextExtent(m_strHeader);
    // A header no wider than the caption stays on one line. This relies on m_sizeCaption, which
    // MeasureContent sets beforehand.
    if (line.cx <= std::min(int(m_sizeCaption.cx), nMaxWidth))
        return line;
    return MeasureWrapped(pDC, m_strHeader, nFormat, nMaxWidth, 5);
}

CSize CZUVIMessageBoxImpl::MeasureMessageText(CDC* pDC, int nFirstWidth, int nMaxWidth, int* pLineHeight)
{
    TEXTMETRICW metrics{};
    pDC->GetTextMetrics(&metrics);
    if (pLineHeight != nullptr)
        *pLineHeight = metrics.tmHeight;
    const UINT nFormat = DT_NOPREFIX | DT_EXPANDTABS;
    const CSize line = MeasureBlock(pDC, m_strMessage, nFormat | DT_SINGLELINE, INT_MAX / 2);
    // DT_SINGLELINE ignores line breaks in the text, so a message containing one must go through
    // the wrapped measuring even if it is short.
    if (line.cx <= nFirstWidth && m_strMessage.Find(L'\n') < 0)
        return line;
    // The higher ratio with a check box asks for a flatter text block.
    return MeasureWrapped(pDC, m_strMessage, nFormat | (m_params.messageWordWrap ? DT_WORDBREAK : 0), nMaxWidth,
                          m_params.hasCheckBox ? 6 : 5);
}

// Works in content coordinates and moves nBottom to where the button area's spacing starts. The
// content width serves as the rectangle's right edge, not as its width.
CRect CZUVIMessageBoxImpl::PlaceCheckBox(int& nBottom, int nLeft, int nContentWidth, BOOL bBand)
{
    const Metrics& px = m_pixels;
    int top = nBottom + (m_params.separatedCheckBox ? px.margins.bottom : px.checkBoxGap);
    if (m_params.separatedCheckBox)
    {
        m_nSeparatorY = top;
        top += px.checkBoxGap;
    }
    const CRect rect(nLeft, top, nContentWidth, top + px.checkBoxHeight);
    nBottom = rect.bottom;
    // Takes back the bottom margin that RecalcLayout adds afterwards, so that two gaps remain
    // below the check box. With a bottom margin of 10, a gap of 6 and a check box ending at 130,
    // this gives 132 and RecalcLayout makes it 142. Without a band the inset that RecalcLayout
    // leaves out is added here.
    if (m_params.separatedCheckBox)
        nBottom += 2 * px.checkBoxGap - px.margins.bottom + (bBand ? 0 : px.buttonArea.top);
    return rect;
}

void CZUVIMessageBoxImpl::PlaceButtons(int nRowY, int nContentWidth)
{
    const Metrics& px = m_pixels;
    // The row has no height on purpose, which makes AlignButtonRow set the buttons' tops to nRowY.
    const CRect row(px.buttonArea.left, nRowY, px.margins.left + nContentWidth + px.margins.right - px.buttonArea.right,
                    nRowY);
    std::vector<CWnd*> buttons;
    for (const auto& pButton : m_buttons)
        buttons.push_back(pButton.get());
    AlignButtonRow(buttons.data(), int(buttons.size()), row, DT_RIGHT);
}

// Gives the window the laid-out client size, whatever frame it has at the time.
void CZUVIMessageBoxImpl::SizeWindow()
{
    CRect window;
    CRect client;
    m_dialog.GetWindowRect(window);
    m_dialog.GetClientRect(client);
    // SetWindowPos wants the outer size, so the frame is measured and added: a window of 416 by
    // 239 with a client area of 400 by 200 adds 16 and 39.
    const CSize frame = window.Size() - client.Size();
    m_dialog.SetWindowPos(nullptr, 0, 0, m_sizeClient.cx + frame.cx, m_sizeClient.cy + frame.cy,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Without a cancel answer the box has to be closed with one of its buttons, so the system menu's
// close item is greyed out and the frame redrawn to match.
void CZUVIMessageBoxImpl::DisableCloseUnlessCancelAllowed()
{
    if (m_bCancelAllowed)
        return;
    CMenu* pSysMenu = m_dialog.GetSystemMenu(FALSE);
    if (pSysMenu == nullptr)
        return;
    pSysMenu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    m_dialog.GetDlgImpl().UpdateCaptionButtonsState(TRUE);
    m_dialog.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

BOOL CZUVIMessageBoxImpl::UsesButtonBand() const
{
    // Without theming the band is always used, whatever the record says; a themed box needs the
    // record's wish, normal contrast and the default caption bar style together.
    if (!m_dialog.IsVisualManagerStyle())
        return TRUE;
    return m_params.buttonBand && !ZUVIGlobalData.IsHighContrastMode() &&
           CZUVIVisualManager::GetCurrentManager()->IsCaptionBarDefaultStyle();
}

DWORD CZUVIMessageBoxImpl::TextStyle(BOOL bWordWrap) const
{
    // SS_NOPREFIX shows an ampersand as it is and matches the DT_NOPREFIX used in measuring. Text
    // that may not wrap ends in an ellipsis when it doesn't fit.
    return WS_CHILD | WS_VISIBLE | SS_NOPREFIX | (m_bRightAligned ? SS_RIGHT : SS_LEFT) |
           (bWordWrap ? 0 : SS_ENDELLIPSIS);
}

void CZUVIMessageBoxImpl::CreateCheckBox(const CRect& rect)
{
    if (!m_wndCheckBox.Create(m_strCheckBox, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, rect, &m_dialog,
                              kChildId))
        return;
    m_wndCheckBox.SetFont(CFont::FromHandle(m_hTextFont), FALSE);
    m_wndCheckBox.SetCheck(m_params.checkState ? BST_CHECKED : BST_UNCHECKED);
}

void CZUVIMessageBoxImpl::CreateHeaderStatic(CRect rect, int nMessageWidth)
{
    // The header gets at least the message's width. When right-aligned it grows to the left: a
    // header from 100 to 200 above a message of 150 starts at 50.
    const int width = std::max(int(rect.Width()), nMessageWidth);
    if (m_bRightAligned)
        rect.left = rect.right - width;
    else
        rect.right = rect.left + width;
    if (!m_wndHeader.Create(m_strHeader, TextStyle(m_params.headerWordWrap), rect, &m_dialog, kChildId))
        return;
    m_wndHeader.SetFont(&m_fontHeader, FALSE);
    m_wndHeader.SetTextColor(CZUVIVisualManager::GetCurrentManager()->GetDialogHighlightColor(&m_dialog));
}

CZUVIStatic* CZUVIMessageBoxImpl::CreateMessageStatic(CRect rect)
{
    auto pStatic = std::make_unique<CZUVIStatic>();
    // The control stays local until it has been created, so on failure it is released and the
    // member is not touched.
    if (!pStatic->Create(m_strMessage, TextStyle(m_params.messageWordWrap), rect, &m_dialog, kChildId))
        return nullptr;
    pStatic->SetFont(CFont::FromHandle(m_hTextFont), FALSE);
    pStatic->SetTextColor(m_dialog.IsVisualManagerStyle()
                              ? CZUVIVisualManager::GetCurrentManager()->GetDialogTextColor(&m_dialog)
                              : ZUVIGlobalData.windowTextColor);
    m_pMessageStatic = std::move(pStatic);
    return m_pMessageStatic.get();
}

/*
 * Lets the user change how one button looks and holds the choices in members until OnOK checks
 * them and writes them to the button. The constructor reads the button's state, OnInitDialog turns
 * it into radio buttons, grid and texts, and each choice handler changes the flags and calls
 * UpdateControls to enable what still applies. A new or edited user image takes another path: a
 * bitmap is filled with a background colour, passed to the image editor and stored in the user
 * image set at once, so cancelling the dialog does not undo it. Painting covers just the preview
 * of the default image.
 */
#include "uilib/bars/customize/ZUVIButtonAppearanceDlg.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/customize/ZUVIImageEditDlg.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <algorithm>

namespace button_appearance_dlg
{
// Stands for the transparent pixels while an existing image is edited; a new image uses the button
// face colour instead.
constexpr COLORREF kEditBackground = RGB(192, 192, 192);
// Upper limit of the preview in pixels before DPI scaling.
constexpr int kPreviewSide = 16;

// A bitmap selected into a memory DC for the scope.
class CBitmapDC
{
public:
    // GDI lets a bitmap be selected into one DC at a time, so this object must be gone before the
    // bitmap is passed to the editor or deleted.
    explicit CBitmapDC(HBITMAP hBitmap)
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), hBitmap);
    }
    // The destructor body runs before m_dc is destroyed, so the bitmap is deselected while the DC
    // still exists.
    ~CBitmapDC() { ::SelectObject(m_dc.GetSafeHdc(), m_hOld); }
    CBitmapDC(const CBitmapDC&) = delete;
    CBitmapDC& operator=(const CBitmapDC&) = delete;
    CDC& Dc() { return m_dc; }

private:
    CDC m_dc;
    HGDIOBJ m_hOld = nullptr;
};

// After the editor, a 32-bit image is opaque except where it shows the colour that stands for
// the background.
void MakeBackgroundTransparent(HBITMAP hBitmap, CSize size, COLORREF clrBackground)
{
    const CRect rect(CPoint(0, 0), size);
    // The whole image is made opaque first; in the reverse order the cleared pixels would become
    // opaque again.
    SetAlphaInBits(rect, hBitmap, 255);
    ClearColorInBits(rect, hBitmap, clrBackground);
}
}  // namespace button_appearance_dlg

namespace appearance = button_appearance_dlg;

BEGIN_MESSAGE_MAP(CButtonAppearanceDlg, CZUVIDialog)
ON_BN_CLICKED(IDC_ZUVI_APPEARANCE_IMAGE_ONLY, &CButtonAppearanceDlg::OnImageOnly)
ON_BN_CLICKED(IDC_ZUVI_APPEARANCE_TEXT_ONLY, &CButtonAppearanceDlg::OnTextOnly)
ON_BN_CLICKED(IDC_ZUVI_APPEARANCE_IMAGE_TEXT, &CButtonAppearanceDlg::OnImageAndText)
ON_BN_CLICKED(IDC_ZUVI_APPEARANCE_USER_IMAGE, &CButtonAppearanceDlg::OnUserImage)
ON_BN_CLICKED(IDC_ZUVI_APPEARANCE_DEFAULT_IMAGE, &CButtonAppearanceDlg::OnDefaultImage)
ON_BN_CLICKED(IDC_ZUVI_APPEARANCE_IMAGES, &CButtonAppearanceDlg::OnClickImageGrid)
ON_BN_CLICKED(IDC_ZUVI_APPEARANCE_NEW, &CButtonAppearanceDlg::OnNewImage)
ON_BN_CLICKED(IDC_ZUVI_APPEARANCE_EDIT, &CButtonAppearanceDlg::OnEditImage)
ON_WM_PAINT()
END_MESSAGE_MAP()

CButtonAppearanceDlg::CButtonAppearanceDlg(CZUVIToolbarButton* pButton, CZUVIToolBarImages* pImages,
                                           CZUVIToolBarImages* pImagesDisplay, CWnd* pParent, int iStartImage,
                                           BOOL bMenuMode)
    : CZUVIDialog(IDD_ZUVI_BUTTON_APPEARANCE, pParent), m_pButton(pButton), m_pImages(pImages),
      m_pImagesDisplay(pImagesDisplay), m_iStartImage(std::max(0, iStartImage)), m_bMenuMode(bMenuMode)
{
    const UINT nID = pButton->m_nID;
    if (g_pUserToolsManager != nullptr)
        m_pUserTool = g_pUserToolsManager->FindTool(nID);
    // A command with neither a user tool nor a standard image (GetDefaultImage below 0) starts as
    // a user image button even if its own flag is off, because there is no default to choose.
    m_bUserButton = pButton->m_bUserButton || (m_pUserTool == nullptr && CZUVIToolBar::GetDefaultImage(nID) < 0);
    m_iSelImage = pButton->m_bUserButton ? pButton->GetUserImage() : pButton->GetImage();
    m_bImage = pButton->m_bImage && !(bMenuMode && GetCommandManager()->IsMenuItemWithoutImage(nID));
    // Menu items and buttons with text below count as having text whatever m_bText says, which is
    // why "image only" is disabled for them later.
    m_bText = bMenuMode || pButton->m_bTextBelow || pButton->m_bText;
}

// CObList stores bare pointers, so the grid buttons made by RebuildImageGrid are deleted here.
CButtonAppearanceDlg::~CButtonAppearanceDlg()
{
    while (!m_Buttons.IsEmpty())
        delete m_Buttons.RemoveHead();
}

void CButtonAppearanceDlg::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_APPEARANCE_USER_IMAGE, m_wndUserImageRadio);
    DDX_Control(pDX, IDC_ZUVI_APPEARANCE_DEFAULT_IMAGE, m_wndDefaultImageRadio);
    DDX_Control(pDX, IDC_ZUVI_APPEARANCE_PREVIEW, m_wndDefaultImageArea);
    DDX_Control(pDX, IDC_ZUVI_APPEARANCE_TEXT, m_wndButtonText);
    DDX_Control(pDX, IDC_ZUVI_APPEARANCE_NEW, m_wndAddImage);
    DDX_Control(pDX, IDC_ZUVI_APPEARANCE_IMAGES, m_wndButtonList);
    DDX_Control(pDX, IDC_ZUVI_APPEARANCE_EDIT, m_wndEditImage);
    DDX_Text(pDX, IDC_ZUVI_APPEARANCE_TEXT, m_strButtonText);
    DDX_Text(pDX, IDC_ZUVI_COMMAND_DESCRIPTION, m_strButtonDescr);
}

int CButtonAppearanceDlg::CommandStandardImage() const
{
    return CZUVIToolBar::GetDefaultImage(m_pButton->m_nID);
}

// An empty set may be changed, but one made up entirely of SVG images may not: 5 images with 5 SVG
// gives FALSE, 5 with 4 gives TRUE.
BOOL CButtonAppearanceDlg::CanChangeUserImages() const
{
    return m_pImages != nullptr && !m_pImages->IsReadOnly() &&
           !(m_pImages->GetCount() > 0 && m_pImages->GetCount() == m_pImages->GetSVGCount());
}

BOOL CButtonAppearanceDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members; they must not be used
    // before it.
    CZUVIDialog::OnInitDialog();
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && (pMainWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);

    if (m_pImages != nullptr)
    {
        // The scaled set is shown if it has images, otherwise the user set itself. The grid's
        // indexes are used on m_pImages, so both sets must keep the same order.
        const BOOL bDisplay = m_pImagesDisplay != nullptr && m_pImagesDisplay->GetCount() > 0;
        m_wndButtonList.SetImages(bDisplay ? m_pImagesDisplay : m_pImages);
        RebuildImageGrid();
        // A standard image's index means nothing in the grid of user images.
        if (m_bUserButton)
            m_wndButtonList.SelectImage(m_iSelImage);
    }
    else
    {
        m_wndButtonList.EnableWindow(FALSE);
        m_wndUserImageRadio.EnableWindow(FALSE);
        // Without user images, a user tool or a standard image there is nothing to draw, which
        // leaves text as the one possible display.
        if (m_pUserTool == nullptr && CommandStandardImage() < 0)
        {
            GetDlgItem(IDC_ZUVI_APPEARANCE_IMAGE_ONLY)->EnableWindow(FALSE);
            GetDlgItem(IDC_ZUVI_APPEARANCE_IMAGE_TEXT)->EnableWindow(FALSE);
        }
    }

    // A locked button shows the default choice even if it has a user image; m_bUserButton itself
    // stays as it was.
    const BOOL bDefault = !m_bUserButton || m_pButton->IsLocked();
    (bDefault ? m_wndDefaultImageRadio : m_wndUserImageRadio).SetCheck(BST_CHECKED);

    UINT nDisplay = IDC_ZUVI_APPEARANCE_TEXT_ONLY;
    if (m_bImage && m_bText)
        nDisplay = IDC_ZUVI_APPEARANCE_IMAGE_TEXT;
    else if (m_bImage)
        nDisplay = IDC_ZUVI_APPEARANCE_IMAGE_ONLY;
    CheckRadioButton(IDC_ZUVI_APPEARANCE_IMAGE_ONLY, IDC_ZUVI_APPEARANCE_IMAGE_TEXT, nDisplay);
    // A button with neither image nor text also ends up here. Setting m_bText keeps the state in
    // step with the checked radio button.
    if (nDisplay == IDC_ZUVI_APPEARANCE_TEXT_ONLY)
    {
        m_bText = TRUE;
        m_wndButtonList.EnableWindow(FALSE);
    }

    // The text may carry an accelerator after a tab: "Copy\tCtrl+C" gives "Copy" to edit and
    // "Ctrl+C" to keep. OnOK joins them again.
    const int nTab = m_pButton->m_strText.Find(L'\t');
    m_strButtonText = nTab < 0 ? m_pButton->m_strText : m_pButton->m_strText.Left(nTab);
    m_strAccel = nTab < 0 ? CString() : m_pButton->m_strText.Mid(nTab + 1);

    // The command description comes from a frame window: the parent if it is one, otherwise the
    // parent's top-level frame. Without a frame it stays empty.
    CWnd* pParent = GetParent();
    CFrameWnd* pFrame = pParent != nullptr ? DYNAMIC_DOWNCAST(CFrameWnd, pParent) : nullptr;
    if (pFrame == nullptr && pParent != nullptr)
        pFrame = pParent->GetTopLevelFrame();
    if (pFrame != nullptr && m_pButton->m_nID != 0)
        pFrame->GetMessageString(m_pButton->m_nID, m_strButtonDescr);

    if (m_bMenuMode || m_pButton->m_bTextBelow)
        GetDlgItem(IDC_ZUVI_APPEARANCE_IMAGE_ONLY)->EnableWindow(FALSE);

    CRect rectPreview;
    m_wndDefaultImageArea.GetWindowRect(rectPreview);
    ScreenToClient(rectPreview);
    const CSize sizeImage = CZUVIToolBar::GetImageSize();
    // Each side is limited first and scaled afterwards: a 24x24 image becomes 16x16, then 24x24 at
    // a DPI scale of 1.5.
    m_rectDefaultImage =
        CRect(rectPreview.TopLeft(),
              ZUVIGlobalUtils.ScaleForDpi(CSize(std::min(appearance::kPreviewSide, int(sizeImage.cx)),
                                                std::min(appearance::kPreviewSide, int(sizeImage.cy)))));
    // Needs m_rectDefaultImage, which it invalidates, so it comes after the preview rectangle is
    // set.
    UpdateControls();
    UpdateData(FALSE);
    return TRUE;
}

// Derives the enabled state of the controls from the current flags, so handlers must set their
// members before calling it. A locked button allows no image change but may still have its text
// edited.
void CButtonAppearanceDlg::UpdateControls()
{
    const BOOL bLocked = m_pButton->IsLocked();
    const BOOL bImages = m_bImage && m_pImages != nullptr && !bLocked;
    m_wndButtonText.EnableWindow(m_bText && !(m_pUserTool != nullptr && m_bMenuMode));
    m_wndButtonList.EnableWindow(bImages && m_bUserButton);
    const BOOL bNew = bImages && m_bUserButton && CanChangeUserImages();
    m_wndAddImage.EnableWindow(bNew);
    m_wndEditImage.EnableWindow(bNew && m_iSelImage >= 0);
    m_wndUserImageRadio.EnableWindow(bImages);
    // For a user tool the default choice stays available even with text only; a plain command
    // needs both the image flag and a standard image.
    m_wndDefaultImageRadio.EnableWindow((m_pUserTool != nullptr || (m_bImage && CommandStandardImage() >= 0)) &&
                                        !bLocked);
    InvalidateRect(m_rectDefaultImage);
}

void CButtonAppearanceDlg::RebuildImageGrid()
{
    // The grid must let go of its buttons before they are deleted, or it would hold dangling
    // pointers.
    m_wndButtonList.RemoveButtons();
    while (!m_Buttons.IsEmpty())
        delete m_Buttons.RemoveHead();
    // Images below the start index are not offered: with a start of 2 and 5 images the grid shows
    // 2, 3 and 4. Each button carries its real index in the set, so a click needs no conversion.
    for (int iImage = m_iStartImage; m_pImages != nullptr && iImage < m_pImages->GetCount(); iImage++)
    {
        auto* pButton = new CZUVIToolbarButton(0, iImage, nullptr, TRUE, TRUE);
        m_Buttons.AddTail(pButton);
        m_wndButtonList.AddButton(pButton);
    }
    m_wndButtonList.Invalidate();
}

// --- the choices ----------------------------------------------------------------------------------

void CButtonAppearanceDlg::OnImageOnly()
{
    m_bImage = TRUE;
    m_bText = FALSE;
    UpdateControls();
}

void CButtonAppearanceDlg::OnTextOnly()
{
    m_bImage = FALSE;
    m_bText = TRUE;
    UpdateControls();
}

void CButtonAppearanceDlg::OnImageAndText()
{
    m_bImage = TRUE;
    m_bText = TRUE;
    UpdateControls();
}

void CButtonAppearanceDlg::OnDefaultImage()
{
    // While m_bUserButton is FALSE, OnOK does not use this index but works out the default one
    // itself.
    m_iSelImage = m_pButton->m_bUserButton ? m_pButton->GetUserImage() : m_pButton->GetImage();
    m_bUserButton = FALSE;
    m_wndUserImageRadio.SetCheck(BST_UNCHECKED);
    UpdateControls();
}

void CButtonAppearanceDlg::OnUserImage()
{
    // No image is chosen yet, so editing is disabled and OnOK refuses an image display until the
    // user picks one from the grid.
    m_iSelImage = -1;
    m_bUserButton = TRUE;
    m_wndDefaultImageRadio.SetCheck(BST_UNCHECKED);
    m_wndButtonList.SelectButton(nullptr);
    UpdateControls();
}

void CButtonAppearanceDlg::OnClickImageGrid()
{
    const CZUVIToolbarButton* pSelected = m_wndButtonList.GetSelectedButton();
    m_iSelImage = pSelected != nullptr ? pSelected->GetActiveImage() : -1;
    m_wndEditImage.EnableWindow(m_iSelImage >= 0 && CanChangeUserImages());
}

// Both checks come before the first write, so a refused OK leaves the button unchanged and the
// dialog open.
void CButtonAppearanceDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    int iImage = m_iSelImage;
    // A user tool takes index 0; other commands take their standard image, which may be negative
    // and then fails the next check if an image is wanted.
    if (!m_bUserButton)
        iImage = m_pUserTool != nullptr ? 0 : CommandStandardImage();
    if (m_bImage && iImage < 0)
    {
        ShowLibraryMessage(IDS_ZUVI_SELECT_IMAGE);
        m_wndButtonList.SetFocus();
        return;
    }
    if (m_bText && m_strButtonText.IsEmpty())
    {
        ShowLibraryMessage(IDS_ZUVI_ENTER_TEXT);
        m_wndButtonText.SetFocus();
        return;
    }
    if (!m_pButton->m_bTextBelow)
        m_pButton->m_bText = m_bText;
    // In menu mode the image choice goes to the command manager under the command ID, with -1 for
    // anything but a user image, and the button's m_bImage is left alone.
    if (m_bMenuMode)
        GetCommandManager()->SetMenuItemImage(m_pButton->m_nID, m_bImage, m_bUserButton ? iImage : -1);
    else
        m_pButton->m_bImage = m_bImage;
    m_pButton->m_bUserButton = m_bUserButton;
    m_pButton->SetImage(iImage);
    m_pButton->m_strText = m_strAccel.IsEmpty() ? m_strButtonText : m_strButtonText + L"\t" + m_strAccel;
    CZUVIDialog::OnOK();
}

void CButtonAppearanceDlg::ShowLibraryMessage(UINT nID)
{
    CString strMessage;
    {
        // The resource object lives just for the load and is gone before the message box opens.
        CZUVILocalResource localResource;
        strMessage.LoadString(nID);
    }
    if (IsVisualManagerStyle())
        ZUVIMessageBox(strMessage, MB_OK);
    else
        ::MessageBoxW(GetSafeHwnd(), strMessage, AfxGetAppName(), MB_OK);
}

BOOL CButtonAppearanceDlg::PreTranslateMessage(MSG* pMsg)
{
    // Swallows these messages before they are translated, so Alt combinations, including Alt+F4
    // and the mnemonics, have no effect in this dialog.
    if (pMsg->message == WM_SYSKEYDOWN || pMsg->message == WM_SYSKEYUP)
        return TRUE;
    return CZUVIDialog::PreTranslateMessage(pMsg);
}

// --- new and edited user images -------------------------------------------------------------------

HBITMAP CButtonAppearanceDlg::CreateImageBitmap(COLORREF clrFill) const
{
    // Needs a non-null m_pImages. The caller owns the returned bitmap and must delete it; null
    // means it could not be created.
    const CSize size = m_pImages->GetImageSize();
    HBITMAP hBitmap = nullptr;
    if (m_pImages->GetBitsPerPixel() == 32)
    {
        void* pBits = nullptr;
        hBitmap = CZUVIDrawManager::CreateBitmap32(size, &pBits);
    }
    else
    {
        HDC hScreen = ::GetDC(nullptr);
        hBitmap = ::CreateCompatibleBitmap(hScreen, size.cx, size.cy);
        ::ReleaseDC(nullptr, hScreen);
    }
    if (hBitmap == nullptr)
        return nullptr;
    appearance::CBitmapDC dc(hBitmap);
    dc.Dc().FillSolidRect(0, 0, size.cx, size.cy, clrFill);
    // GDI fills do not set a useful alpha value, so the filled area is made opaque explicitly.
    if (m_pImages->GetBitsPerPixel() == 32)
        SetAlphaInBits(CRect(CPoint(0, 0), size), hBitmap, 255);
    return hBitmap;
}

// Returns TRUE if the user accepted the edit. An open customization sheet runs the editor,
// otherwise the dialog opens its own. The bitmap still belongs to the caller either way.
BOOL CButtonAppearanceDlg::RunImageEditor(HBITMAP hBitmap)
{
    const int nBitsPerPixel = m_pImages->GetBitsPerPixel();
    if (CZUVIToolbarCustomize* pSheet = CZUVIToolbarCustomize::GetOpenSheet())
        return pSheet->EditButtonImage(this, hBitmap, nBitsPerPixel);
    CZUVIImageEditDlg dlg(hBitmap, this, nBitsPerPixel);
    return dlg.DoModal() == IDOK;
}

void CButtonAppearanceDlg::RefreshDisplayImages()
{
    // There is nothing to refresh if the grid draws straight from the user set.
    if (m_pImagesDisplay == nullptr || m_pImagesDisplay == m_pImages || m_pImagesDisplay->GetCount() == 0)
        return;
    const double dblScale = ZUVIGlobalData.GetUiScale();
    if (dblScale == 1.0 || !m_pImages->CopyTo(*m_pImagesDisplay))
        return;
    // The copy has the user set's unscaled size, so it must be resized after every copy; at a
    // scale of 1.5 the factor passed is 1.5.
    m_pImagesDisplay->SmoothResize(dblScale);
}

void CButtonAppearanceDlg::OnNewImage()
{
    // MFC exceptions end here with a message instead of leaving the message handler.
    try
    {
        AddNewImage();
    }
    catch (CException* pException)
    {
        pException->Delete();
        ShowLibraryMessage(IDS_ZUVI_INTERNAL_ERROR);
    }
}

void CButtonAppearanceDlg::AddNewImage()
{
    if (m_pImages == nullptr)
        return;
    const BOOL b32Bits = m_pImages->GetBitsPerPixel() == 32;
    // The fill colour has to match the one cleared below. Whatever the user leaves in it becomes
    // transparent in a 32-bit image.
    HBITMAP hBitmap = CreateImageBitmap(::GetSysColor(COLOR_BTNFACE));
    if (hBitmap == nullptr)
    {
        if (!b32Bits)
            ShowLibraryMessage(IDS_ZUVI_CANT_CREATE_IMAGE);
        return;
    }
    if (!RunImageEditor(hBitmap))
    {
        ::DeleteObject(hBitmap);
        return;
    }
    if (b32Bits)
        appearance::MakeBackgroundTransparent(hBitmap, m_pImages->GetImageSize(), ::GetSysColor(COLOR_BTNFACE));
    const int iNew = m_pImages->AddImage(hBitmap, b32Bits);
    ::DeleteObject(hBitmap);
    if (iNew < 0)
    {
        ShowLibraryMessage(IDS_ZUVI_CANT_CREATE_IMAGE);
        return;
    }
    // The grid draws from the display set, so that is refreshed first; then the buttons are
    // rebuilt, because the new index has none until then and could not be selected.
    RefreshDisplayImages();
    RebuildImageGrid();
    m_wndButtonList.SelectImage(iNew);
}

void CButtonAppearanceDlg::OnEditImage()
{
    try
    {
        EditSelectedImage();
    }
    catch (CException* pException)
    {
        pException->Delete();
        ShowLibraryMessage(IDS_ZUVI_INTERNAL_ERROR);
    }
}

void CButtonAppearanceDlg::EditSelectedImage()
{
    if (m_pImages == nullptr || m_iSelImage < 0)
        return;
    HBITMAP hBitmap = CreateImageBitmap(appearance::kEditBackground);
    if (hBitmap == nullptr)
        return;
    const CSize size = m_pImages->GetImageSize();
    {
        // The set's transparent colour is switched to the fill colour for this one draw and then
        // restored, since the set is shared with other users of it.
        const COLORREF clrSaved = m_pImages->GetTransparentColor();
        m_pImages->SetTransparentColor(appearance::kEditBackground);
        // The block ends before the editor runs, so the bitmap is no longer selected into this DC
        // by then.
        appearance::CBitmapDC dc(hBitmap);
        m_pImages->Draw(&dc.Dc(), CRect(CPoint(0, 0), size), m_iSelImage);
        m_pImages->SetTransparentColor(clrSaved);
    }
    if (!RunImageEditor(hBitmap))
    {
        ::DeleteObject(hBitmap);
        return;
    }
    const BOOL b32Bits = m_pImages->GetBitsPerPixel() == 32;
    if (b32Bits)
        appearance::MakeBackgroundTransparent(hBitmap, size, appearance::kEditBackground);
    const BOOL bUpdated = m_pImages->UpdateImage(m_iSelImage, hBitmap, FALSE, b32Bits);
    ::DeleteObject(hBitmap);
    if (!bUpdated)
    {
        // The set keeps the old image: the user must not believe the edit was kept.
        ShowLibraryMessage(IDS_ZUVI_INTERNAL_ERROR);
        return;
    }
    RefreshDisplayImages();
    // The image keeps its index, so a repaint is enough and the buttons need no rebuild.
    m_wndButtonList.Invalidate();
}

// --- painting -------------------------------------------------------------------------------------

void CButtonAppearanceDlg::OnPaint()
{
    CPaintDC dc(this);
    DrawPreview(dc);
}

// A user tool's icon takes precedence, then a locked button's own image, then the command's
// standard image. With text only or no standard image, the last case draws nothing.
void CButtonAppearanceDlg::DrawPreview(CDC& dc)
{
    if (m_pUserTool != nullptr)
    {
        m_pUserTool->DrawIcon(&dc, m_rectDefaultImage);
        return;
    }
    if (m_pButton->IsLocked())
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIToolBar, m_pButton->GetParentWnd());
        CZUVIToolBarImages* pImages = pBar != nullptr ? &pBar->GetLockedImages() : &CZUVIToolBar::GetImages();
        CZUVIImageDrawState state;
        if (!pImages->PrepareDrawImage(state))
            return;
        const BOOL bText = m_pButton->m_bText;
        const BOOL bImage = m_pButton->m_bImage;
        // The button draws itself, so its flags are set to image without text for the call and put
        // back straight after; no path may return in between.
        m_pButton->m_bText = FALSE;
        m_pButton->m_bImage = TRUE;
        m_pButton->OnDraw(&dc, m_rectDefaultImage, pImages, TRUE, FALSE, FALSE, FALSE);
        m_pButton->m_bText = bText;
        m_pButton->m_bImage = bImage;
        pImages->EndDrawImage(state);
        return;
    }
    const int iImage = CommandStandardImage();
    if (!m_bImage || iImage < 0)
        return;
    CZUVIToolBarImages& images = CZUVIToolBar::GetImages();
    const CSize sizeImage = images.GetImageSize();
    constexpr int kStretch = 3;
    // Images taller than the scaled limit are fitted into the preview; others keep their size at
    // its top left. At a scale of 1.5 the limit is 24, so a height of 32 is fitted and 24 is not.
    if (sizeImage.cy > ZUVIGlobalUtils.ScaleForDpi(appearance::kPreviewSide))
        images.Draw(&dc, m_rectDefaultImage, iImage, kStretch, kStretch);
    else
        images.Draw(&dc, CRect(m_rectDefaultImage.TopLeft(), sizeImage), iImage);
}

/*
 * Lets the user type a name and pick one picture from an image set that the caller lends by
 * reference. Opening the dialog builds one button per image and hands each to the list. A click
 * copies the selected button's image index into m_nImage, while the name travels through the data
 * exchange, so m_strName and m_nImage carry both the starting values and the result.
 */
#include "uilib/ribbon/customization/ZUVIRibbonItemDlg.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

BEGIN_MESSAGE_MAP(CZUVIRibbonItemDlg, CZUVIDialog)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_ITEM_IMAGES, &CZUVIRibbonItemDlg::OnImageListClicked)
END_MESSAGE_MAP()

CZUVIRibbonItemDlg::CZUVIRibbonItemDlg(CZUVIToolBarImages& images, CWnd* pParent)
    : CZUVIDialog(IDD_ZUVI_RIBBON_ITEM, pParent), m_images(images)
{
    EnableLayout();
}

CZUVIRibbonItemDlg::~CZUVIRibbonItemDlg() = default;

void CZUVIRibbonItemDlg::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_ITEM_IMAGES, m_wndImageList);
    DDX_Text(pDX, IDC_ZUVI_RENAME_NAME, m_strName);
}

BOOL CZUVIRibbonItemDlg::OnInitDialog()
{
    CZUVIDialog::OnInitDialog();
    AnchorControls();
    m_wndImageList.SetImages(&m_images);
    for (int i = 0; i < m_images.GetCount(); i++)
    {
        // The loop index becomes the button's image index. The vector owns the button; the list is
        // handed a raw pointer.
        m_buttons.push_back(std::make_unique<CZUVIToolbarButton>(0, i, nullptr, TRUE, TRUE));
        m_wndImageList.AddButton(m_buttons.back().get());
    }
    // Comes after the loop, when the button for m_nImage exists.
    m_wndImageList.SelectImage(m_nImage);
    return TRUE;
}

void CZUVIRibbonItemDlg::AnchorControls()
{
    CZUVIControlsLayout* pLayout = GetLayout();
    if (pLayout == nullptr)
        return;
    using Anchor = CZUVIControlsLayout::AnchorType;
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_ITEM_IMAGES, Anchor::None, Anchor::Both, CSize(0, 0), CSize(100, 100));
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_ITEM_NAME_LABEL, Anchor::Vert, Anchor::None, CSize(50, 100));
    pLayout->AddAnchor(IDC_ZUVI_RENAME_NAME, Anchor::Vert, Anchor::Horz, CSize(50, 100));
    for (UINT nID : {UINT(IDOK), UINT(IDCANCEL)})
        pLayout->AddAnchor(nID, Anchor::Both, Anchor::None);
}

void CZUVIRibbonItemDlg::OnImageListClicked()
{
    const CZUVIToolbarButton* pButton = m_wndImageList.GetSelectedButton();
    // With nothing selected the result falls back to -1.
    m_nImage = pButton == nullptr ? -1 : pButton->GetActiveImage();
}

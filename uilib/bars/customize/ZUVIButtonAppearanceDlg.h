#pragma once
// The modal dialog in which the user chooses how one toolbar or menu button looks while the bars
// are customized: image, text or both, the command's standard image or a user-drawn one from the
// grid of user images (new ones made, or old ones edited, in the image editor), and the text.
// OK writes the choices into the button.

#include "platform/mfc/MfcList.h"
#include "uilib/bars/customize/ZUVIButtonsList.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/basic/ZUVIStatic.h"

class CZUVIToolBarImages;
class CZUVIToolbarButton;
class CZUVIUserTool;

class CButtonAppearanceDlg : public CZUVIDialog
{
public:
    // No user images (null) leaves only the standard image or the text. The display set is the
    // user images scaled for the screen (may be null or the user set itself).
    CButtonAppearanceDlg(CZUVIToolbarButton* pButton, CZUVIToolBarImages* pImages, CZUVIToolBarImages* pImagesDisplay,
                         CWnd* pParent, int iStartImage, BOOL bMenuMode = FALSE);
    ~CButtonAppearanceDlg() override;

    CButtonsList& GetImageGrid() { return m_wndButtonList; }
    int GetSelectedImage() const { return m_iSelImage; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void UpdateControls();
    void RebuildImageGrid();

    int CommandStandardImage() const;
    BOOL CanChangeUserImages() const;
    void ShowLibraryMessage(UINT nID);
    void RefreshDisplayImages();
    HBITMAP CreateImageBitmap(COLORREF clrFill) const;
    BOOL RunImageEditor(HBITMAP hBitmap);
    void AddNewImage();
    void EditSelectedImage();
    void DrawPreview(CDC& dc);

    afx_msg void OnImageOnly();
    afx_msg void OnTextOnly();
    afx_msg void OnImageAndText();
    afx_msg void OnUserImage();
    afx_msg void OnDefaultImage();
    afx_msg void OnClickImageGrid();
    afx_msg void OnNewImage();
    afx_msg void OnEditImage();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CZUVIButton m_wndUserImageRadio;
    CZUVIButton m_wndDefaultImageRadio;
    CZUVIStatic m_wndDefaultImageArea;
    CZUVIEdit m_wndButtonText;
    CZUVIButton m_wndAddImage;
    CButtonsList m_wndButtonList;
    CZUVIButton m_wndEditImage;
    CString m_strButtonText;
    CString m_strButtonDescr;
    CZUVIToolbarButton* m_pButton;
    CZUVIToolBarImages* m_pImages;
    CZUVIToolBarImages* m_pImagesDisplay;
    int m_iStartImage;
    CObList m_Buttons;
    int m_iSelImage = -1;
    BOOL m_bImage = FALSE;
    BOOL m_bText = FALSE;
    BOOL m_bMenuMode;
    BOOL m_bUserButton = FALSE;
    CRect m_rectDefaultImage;
    CString m_strAccel;
    CZUVIUserTool* m_pUserTool = nullptr;
};

#pragma once
// Asks for a command's display name and its symbol, one of the ribbon's custom command images.

#include "uilib/bars/customize/ZUVIButtonsList.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

#include <memory>
#include <vector>

class CZUVIToolBarImages;
class CZUVIToolbarButton;

class CZUVIRibbonItemDlg : public CZUVIDialog
{
public:
    // The images stay the caller's.
    explicit CZUVIRibbonItemDlg(CZUVIToolBarImages& images, CWnd* pParent = nullptr);
    ~CZUVIRibbonItemDlg() override;

    CString m_strName;
    // -1: no symbol.
    int m_nImage = -1;

    CButtonsList& GetImageList() { return m_wndImageList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnImageListClicked();
    DECLARE_MESSAGE_MAP()

private:
    void AnchorControls();

    CButtonsList m_wndImageList;
    std::vector<std::unique_ptr<CZUVIToolbarButton>> m_buttons;
    CZUVIToolBarImages& m_images;
};

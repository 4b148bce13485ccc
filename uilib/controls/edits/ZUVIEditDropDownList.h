#pragma once
// The auto-complete list of a themed edit: a drop-down list whose chosen item becomes the edit's text.

#include "uilib/bars/menus/ZUVIDropDownList.h"

class CZUVIEdit;

class CZUVIEditDropDownList : public CZUVIDropDownList
{
    DECLARE_DYNAMIC(CZUVIEditDropDownList)
public:
    explicit CZUVIEditDropDownList(CZUVIEdit* pEdit);

    // The same strings in the same order, case included.
    virtual BOOL HasSameItems(const CStringList& list);

protected:
    void OnChooseItem(UINT nCommandId) override;
    CFont* GetMenuFont() override;

    CZUVIEdit* m_pEdit;
};

/*
 * Holds a ribbon, its status bar and the user's customization as trees of plain objects that read
 * themselves from tag text and write themselves back. CZUVIRibbonInfo::FromTag checks the
 * document, then hands each part its own text; the bar does the same for categories, these for
 * panels and these for elements, with static factories turning type names into classes. ToTag goes
 * down the same tree. Image sizes are given out when a read has succeeded, after which
 * GetArrayImages lists the image records for loading. Containers keep children as raw pointers,
 * and the initializers here double as the defaults used in writing.
 */
#pragma once
// The ribbon description: the in-memory form of a whole ribbon (and its status bar) as it is read
// from tag text, written back and handed to the ribbon constructor; and the smaller description of
// the user's ribbon customization.

#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/core/xml/ZUVIBaseInfo.h"

// A forward declaration is enough, because the class is used here just as a reference parameter.
class CZUVITagManager;

class CZUVIBaseRibbonInfo : public CZUVIBaseInfo
{
public:
    // Bounds on what one document may hold; a document beyond them is refused as damaged.
    static constexpr int MaxNestingDepth = 32;
    // A limit on the number of objects is needed beside the one on length, because short tags can
    // ask for many objects.
    static constexpr int MaxDocumentObjects = 100000;
    // 16777216, compared with CString::GetLength and so counted in characters, not bytes. As
    // two-byte wide text that is 32 MB.
    static constexpr int MaxDocumentLength = 16 * 1024 * 1024;

    // Base of all that can stand in a panel, a group or a list of sub-items. The name passed to
    // the constructor says which class the object is, and other code casts by that name, so a
    // derived class must pass one that fits it.
    class XElement : public XBase
    {
    public:
        explicit XElement(const CString& strElementName) : XBase(strElementName) {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        XID m_ID;
        CString m_strText;
        CString m_strToolTip;
        CString m_strDescription;
        CString m_strKeys;
        CString m_strMenuKeys;
        BOOL m_bIsOnPaletteTop = FALSE;
        BOOL m_bIsAlwaysLarge = FALSE;
        // All 32 bits are set at the start. Panels and categories begin with the same value and
        // write it as an unsigned number.
        DWORD m_dwApplicationModes = 0xFFFFFFFF;
        // Used by separators only.
        BOOL m_bIsVisible = TRUE;
    };
    // The array does not own what its pointers lead to. The class that has such a member must
    // delete the elements, so an element may be in one list at a time.
    typedef CArray<XElement*, XElement*> XArrayElement;

    class XElementSeparator : public XElement
    {
    public:
        XElementSeparator();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        BOOL m_bIsHoriz = FALSE;
    };

    // Serves in three places: in panels, where its images take the small size, in the status bar,
    // where they take the status group size, and as the bar's tab elements.
    class XElementGroup : public XElement
    {
    public:
        XElementGroup();
        ~XElementGroup() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        XImage m_Images;
        // Typed as elements and not as buttons, so a group can hold any kind, even another group.
        XArrayElement m_arButtons;
    };

    // More than a push button: labels, edit boxes, combo boxes, palettes and status panes derive
    // from it too, and so they all have image indexes and a list of sub-items.
    class XElementButton : public XElement
    {
    public:
        XElementButton();
        ~XElementButton() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        // -1 cannot be a position in an image list, so it differs from the first image, which is
        // 0.
        int m_nSmallImageIndex = -1;
        int m_nLargeImageIndex = -1;
        BOOL m_bIsDefaultCommand = TRUE;
        BOOL m_bIsAlwaysShowDescription = FALSE;
        int m_QATType = 0;
        BOOL m_bDontCloseParentPopupOnClick = FALSE;
        // Sub-items may have sub-items, which is what makes the description nest and why code that
        // walks it is recursive.
        XArrayElement m_arSubItems;

    protected:
        // For derived classes, which pass their own type name; the public constructor is for the
        // plain button.
        explicit XElementButton(const CString& strElementName) : XElement(strElementName) {}
        // Cuts the sub-items' list out of what a derived class reads its own tags from, and gives
        // it back whole, to be handed on with the rest.
        static CString CutSubItems(CZUVITagManager& tm);
    };

    // Reads and writes as a button does and differs in its type name alone, like the main panel
    // button below.
    class XElementLabel : public XElementButton
    {
    public:
        XElementLabel() : XElementButton(L"Label") {}
    };

    class XElementButtonCheck : public XElementButton
    {
    public:
        XElementButtonCheck() : XElementButton(L"Button_Check") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_CheckBoxMode = 0;
        BOOL m_bTextAlignRight = TRUE;

    protected:
        // Lets the radio button reuse the reading and writing of the check button under another
        // type name.
        explicit XElementButtonCheck(const CString& strElementName) : XElementButton(strElementName) {}
    };

    class XElementButtonRadio : public XElementButtonCheck
    {
    public:
        XElementButtonRadio() : XElementButtonCheck(L"Button_Radio") {}
    };

    // Stands for both accepted names, but carries Button_Hyperlink whichever of them the document
    // used.
    class XElementButtonHyperlink : public XElementButton
    {
    public:
        XElementButtonHyperlink() : XElementButton(L"Button_Hyperlink") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strLink;
    };

    class XElementButtonCommand : public XElementButton
    {
    public:
        XElementButtonCommand() : XElementButton(L"Button_Command") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        BOOL m_bMenuMode = FALSE;
    };

    // Written only when its command id is a number.
    class XElementButtonLaunch : public XElementButton
    {
    public:
        // Reading is inherited from XElementButton unchanged; writing alone is overridden. A panel
        // holds this button by value, so it exists even where the panel has no use for it.
        XElementButtonLaunch() : XElementButton(L"Button_Launch") {}
        void ToTag(CString& strTag) const override;
    };

    class XElementButtonMainPanel : public XElementButton
    {
    public:
        XElementButtonMainPanel() : XElementButton(L"Button_Main_Panel") {}
    };

    // Held by pointer in the ribbon bar, since a bar may have none. GetArrayImages adds both of
    // its images, m_Image first.
    class XElementButtonMain : public XElementButton
    {
    public:
        XElementButtonMain() : XElementButton(L"Button_Main") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        XImage m_Image;
        XImage m_ImageScenic;
        CString m_strTextScenic;
    };

    class XElementStatusPane : public XElementButton
    {
    public:
        XElementStatusPane() : XElementButton(L"StatusPane") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strAlmostLargeText;
        BOOL m_bIsStatic = TRUE;
        int m_nTextAlign = 0;
    };

    // Also the base of the combo boxes, which therefore have the width, the limits and the search
    // settings declared here.
    class XElementEdit : public XElementButton
    {
    public:
        XElementEdit() : XElementButton(L"Edit") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_nWidth = 0;
        int m_nWidthFloaty = 0;
        int m_nTextAlign = 0;
        BOOL m_bHasSpinButtons = FALSE;
        // Both limits start at INT_MAX and not at 0, so that a limit of 0 given in a document
        // stays distinct from the initial state.
        int m_nMin = INT_MAX;
        int m_nMax = INT_MAX;
        CString m_strValue;
        BOOL m_bSearchMode = FALSE;
        CString m_strSearchPrompt;

    protected:
        explicit XElementEdit(const CString& strElementName) : XElementButton(strElementName) {}
    };

    // Three levels down from XElement by way of the button and the edit box, so a change in the
    // tags of either of those reaches the combo boxes as well.
    class XElementComboBox : public XElementEdit
    {
    public:
        XElementComboBox();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        BOOL m_bHasEditBox = FALSE;
        BOOL m_bHasDropDownList = TRUE;
        BOOL m_bResizeDropDownList = TRUE;
        CStringArray m_arItems;
        BOOL m_bCalculatorMode = FALSE;
        CList<int, int> m_lstCalculatorExt;
        BOOL m_bAutoComplete = FALSE;
        int m_nSortOrder = 0;

    protected:
        // Takes the type name for the font and font size boxes, which build on this class.
        explicit XElementComboBox(const CString& strElementName);
    };

    class XElementFontComboBox : public XElementComboBox
    {
    public:
        XElementFontComboBox();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_nFontType = 7;
        // This field and the next are single bytes, so a number read for them has to fit 0 to 255.
        BYTE m_nCharSet = 1;
        BYTE m_nPitchAndFamily = 0;
    };

    // Has no fields and no reading or writing of its own; all of that comes from the combo box.
    class XElementFontSizeComboBox : public XElementComboBox
    {
    public:
        XElementFontSizeComboBox();
    };

    // Base of the colour and undo buttons as well. These have type names of their own, so a test
    // for Button_Palette does not match them.
    class XElementButtonPalette : public XElementButton
    {
    public:
        // Keeps a number of items and not the items themselves.
        class XPaletteGroup
        {
        public:
            CString m_strName;
            int m_nItems = 0;
        };

        // Delegates to the protected constructor, so that the type name is set along one path for
        // this class and those derived from it.
        XElementButtonPalette() : XElementButtonPalette(L"Button_Palette") {}
        ~XElementButtonPalette() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        BOOL m_bIsButtonMode = TRUE;
        BOOL m_bEnableMenuResize = FALSE;
        BOOL m_bMenuResizeVertical = FALSE;
        BOOL m_bDrawDisabledItems = FALSE;
        int m_nIconsInRow = -1;
        CSize m_sizeIcon = CSize(0, 0);
        int m_nInitialColumns = 0;
        XImage m_Images;
        BOOL m_bEnableCheckBoxes = FALSE;
        int m_nCheckBoxLocation = 3;
        BOOL m_bCheckBoxOverlapsIcon = TRUE;
        BOOL m_bEnableLabels = FALSE;
        int m_nLabelLocation = 2;
        // A COLORREF uses its low 24 bits for the colour, so this value is not a real one and can
        // stand for none chosen.
        COLORREF m_clrLabel = 0xFFFFFFFF;
        CStringArray m_arToolTips;
        CStringArray m_arIconKeys;
        // Plain pointers again: the array frees none of the groups by itself.
        CArray<XPaletteGroup*, XPaletteGroup*> m_arGroups;

    protected:
        explicit XElementButtonPalette(const CString& strElementName) : XElementButton(strElementName) {}
    };

    class XElementButtonColor : public XElementButtonPalette
    {
    public:
        XElementButtonColor();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        // Unlike the label colour of the palette, 0 is a real colour here: black.
        COLORREF m_clrColor = 0;
        BOOL m_bSimpleButtonLook = FALSE;
        CString m_strAutomaticBtnLabel;
        CString m_strAutomaticBtnToolTip;
        COLORREF m_clrAutomaticBtnColor = 0;
        BOOL m_bAutomaticBtnOnTop = TRUE;
        BOOL m_bAutomaticBtnBorder = FALSE;
        CString m_strOtherBtnLabel;
        CString m_strOtherBtnToolTip;
    };

    class XElementButtonUndo : public XElementButtonPalette
    {
    public:
        XElementButtonUndo() : XElementButtonPalette(L"Button_Undo") {}
    };

    // Derives straight from XElement and so has no image indexes and no sub-items; image
    // collecting passes it by.
    class XElementSlider : public XElement
    {
    public:
        XElementSlider() : XElement(L"Slider") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        // Kept as a DWORD, like the other sets of bits, so that the top bit does not turn the
        // number negative.
        DWORD m_dwStyle = 0;
        int m_nWidth = 100;
        int m_nMin = 0;
        int m_nMax = 100;
        int m_nPos = 0;
        BOOL m_bZoomButtons = FALSE;
        CString m_strZoomInToolTip;
        CString m_strZoomOutToolTip;
    };

    // Not a button either. The range and position start as in the slider, at 0 to 100 with
    // position 0.
    class XElementProgressBar : public XElement
    {
    public:
        XElementProgressBar() : XElement(L"Progress") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_nWidth = 100;
        int m_nHeight = 22;
        int m_nMin = 0;
        int m_nMax = 100;
        int m_nPos = 0;
        BOOL m_bInfinite = FALSE;
        BOOL m_bVertical = FALSE;
    };

    // Owns its elements and deletes them in its destructor. The initializers below are repeated as
    // defaults in ToTag and must match them.
    class XPanel : public XBase
    {
    public:
        XPanel() : XBase(L"Panel") {}
        ~XPanel() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strName;
        CString m_strKeys;
        int m_nImageIndex = -1;
        BOOL m_bJustifyColumns = FALSE;
        BOOL m_bCenterColumnVert = FALSE;
        int m_nCollapseMode = 0;
        // A value and not a pointer, so no null test is needed. Whether the panel really has a
        // launch button shows in this member's command id.
        XElementButtonLaunch m_btnLaunch;
        XArrayElement m_arElements;
        DWORD m_dwApplicationModes = 0xFFFFFFFF;
        BOOL m_bAlwaysAlignByColumn = FALSE;
    };

    // Used both for the bar's ordinary categories and for those of a context. Its two image lists
    // get their sizes from the root after reading.
    class XCategory : public XBase
    {
    public:
        XCategory() : XBase(L"Category") {}
        ~XCategory() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strName;
        CString m_strKeys;
        XImage m_SmallImages;
        XImage m_LargeImages;
        CArray<XPanel*, XPanel*> m_arPanels;
        XArrayElement m_arElements;
        // Numbers in the order given by the document, where they stand as one text such as 2;0;1.
        // Repeated numbers are kept.
        CArray<int, int> m_arCollapseOrder;
        DWORD m_dwApplicationModes = 0xFFFFFFFF;
    };

    class XContext : public XBase
    {
    public:
        XContext() : XBase(L"Context") {}
        ~XContext() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        XID m_ID;
        CString m_strText;
        // A plain int handled with ReadInt and WriteInt, not a COLORREF. FromTag sets it to 0
        // before reading.
        int m_Color = 0;
        CArray<XCategory*, XCategory*> m_arCategories;
    };

    // Written only when it has elements or a recent file list.
    class XCategoryMain : public XBase
    {
    public:
        XCategoryMain() : XBase(L"Category_Main") {}
        ~XCategoryMain() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strName;
        XImage m_SmallImages;
        XImage m_LargeImages;
        XArrayElement m_arElements;
        BOOL m_bRecentListEnable = FALSE;
        CString m_strRecentListLabel;
        // ToTag passes the same 300 as its default, so a change here needs one there.
        int m_nRecentListWidth = 300;
        BOOL m_bRecentListShowPins = FALSE;
        BOOL m_bSearchEnable = FALSE;
        CString m_strSearchLabel;
        CString m_strSearchKeys;
        int m_nSearchWidth = 0;
    };

    // Written only when its upper elements are not empty.
    class XCategoryBackstage : public XBase
    {
    public:
        XCategoryBackstage() : XBase(L"Category_Backstage") {}
        ~XCategoryBackstage() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strName;
        XImage m_SmallImages;
        XArrayElement m_arElements;
        // These do not cause the category to be written: with m_arElements empty, they are left
        // out along with the rest.
        XArrayElement m_arElementsBottom;
    };

    // Refers to commands by id and holds no elements, so it has nothing to delete and adds no
    // images.
    class XQAT : public XBase
    {
    public:
        class XQATItem
        {
        public:
            XID m_ID;
            BOOL m_bVisible = TRUE;
        };

        XQAT() : XBase(L"QAT") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        // Passed by reference but stored by value: adding an item copies it into the array.
        CArray<XQATItem, const XQATItem&> m_arItems;
        BOOL m_bOnTop = TRUE;
    };

    // Owns all that hangs from it. The main button, main category and backstage category are
    // optional pointers, the toolbar and tab elements are always present, and the categories and
    // contexts are lists of any length.
    class XRibbonBar : public XBase
    {
    public:
        XRibbonBar();
        ~XRibbonBar() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        BOOL m_bToolTip = TRUE;
        BOOL m_bToolTipDescr = TRUE;
        BOOL m_bKeyTips = TRUE;
        BOOL m_bPrintPreview = TRUE;
        BOOL m_bDrawUsingFont = FALSE;
        XImage m_Images;
        // Null until a document supplies it. Code that puts an object here gives it up to the bar,
        // whose destructor deletes it.
        XElementButtonMain* m_btnMain = nullptr;
        XCategoryMain* m_MainCategory = nullptr;
        XQAT m_QAT;
        // A group held by value; it is read from TAB_ELEMENTS with the group's own FromTag.
        XElementGroup m_TabElements;
        CArray<XCategory*, XCategory*> m_arCategories;
        CArray<XContext*, XContext*> m_arContexts;
        BOOL m_bHelpEnable = FALSE;
        CString m_strHelpToolTipPrompt;
        BOOL m_bCommandSearchEnable = FALSE;
        int m_nCommandSearchWidth = -1;
        CString m_strCommandSearchToolTipPrompt;
        CString m_strCommandSearchToolTip;
        CString m_strCommandSearchDescription;
        CString m_strCommandSearchKeys;
        BOOL m_bBackstageMode = FALSE;
        // Optional and owned in the same way as the main button and main category.
        XCategoryBackstage* m_BackstageCategory = nullptr;
        BOOL m_bBackstagePageCaptions = FALSE;

    private:
        // FromTag calls this before it reads anything else, so that the parts are out of the way
        // when the bar's own tags are looked up.
        void ReadMainParts(CZUVITagManager& tm);
        void ReadHelpAndSearch(CZUVITagManager& tm);
        void WriteHelpAndSearch(CString& strTag) const;
    };

    // Elements with their labels and visibility, three arrays of equal length.
    class XStatusElements
    {
    public:
        // Has to be spelled out, because declaring the copy constructor below takes away the
        // implicit default one.
        XStatusElements() = default;
        // A copy would share the element pointers, and both destructors would delete the same
        // elements.
        XStatusElements(const XStatusElements&) = delete;
        XStatusElements& operator=(const XStatusElements&) = delete;
        ~XStatusElements();
        void Add(XElement* pElement, const CString& strLabel, BOOL bVisible);
        int GetSize() const { return int(m_arElements.GetSize()); }

        XArrayElement m_arElements;
        CStringArray m_arLabels;
        CArray<BOOL, BOOL> m_arVisible;
    };

    // Needs no destructor: each of its two element sets deletes what it holds.
    class XStatusBar : public XBase
    {
    public:
        XStatusBar();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        XStatusElements m_Elements;
        XStatusElements m_ExElements;
        XImage m_Images;
    };

    // Not derived from XBase, so it has no type name and the factories cannot make it. It offers
    // the same FromTag and ToTag pair, which lets the root read and write it like the other nested
    // parts.
    class XApplicationModes
    {
    public:
        virtual ~XApplicationModes() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        CList<CString, const CString&> m_Modes;
    };

    // Passes the version and the flags on to the base. For a ribbon the flags decide which parts
    // are read and written.
    CZUVIBaseRibbonInfo(DWORD dwVersion, DWORD dwFlags) : CZUVIBaseInfo(dwVersion, dwFlags) {}

    // Element classes by type name ("Button_Gallery" and "Button_LinkCtrl" are accepted as the
    // palette and hyperlink); null for any other name.
    static XElement* CreateElementFromName(const CString& strName);
    // The containers by type name, else the elements.
    static XBase* CreateBaseFromName(const CString& strName);
    // Gets the type name from the text itself and builds the object through CreateBaseFromName.
    // The caller owns the result and must expect null for an unknown name.
    static XBase* CreateBaseFromTag(const CString& strTag);
};

// The root that callers work with. Its parts are value members, so they exist before any read and
// the references from the accessors last as long as the object.
class CZUVIRibbonInfo : public CZUVIBaseRibbonInfo
{
public:
    // Separate bits, so both can be set: the constructor passes 0x01 | 0x02, which is 3. With
    // neither set, FromTag returns FALSE and ToTag writes nothing.
    enum XFlags : DWORD
    {
        e_UseRibbon = 0x01,
        e_UseStatus = 0x02,
    };

    CZUVIRibbonInfo();

    // On FALSE the object may be partly filled, so treat its content as unusable. A read adds to
    // lists that already have entries, so use a new object for each document.
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;

    // Every image record the constructor needs, in loading order.
    void GetArrayImages(CArray<XImage*, XImage*>& images);

    const CSize& GetImageSize(BOOL bLarge) const { return bLarge ? m_sizeImage[1] : m_sizeImage[0]; }
    const CSize& GetImageSizeStatusGroup() const { return m_sizeImage[2]; }
    // No method changes this entry, so it stays at the 27x27 set by the constructor.
    const CSize& GetMainButtonImageSize() const { return m_sizeImage[3]; }
    // Changes the stored sizes but not the images already in the tree, which get theirs at the end
    // of FromTag. Sizes set before a read can be replaced by those in the document's header.
    void SetImageSizes(CSize sizeSmall, CSize sizeLarge)
    {
        m_sizeImage[0] = sizeSmall;
        m_sizeImage[1] = sizeLarge;
    }

    XRibbonBar& GetRibbonBar() { return m_RibbonBar; }
    const XRibbonBar& GetRibbonBar() const { return m_RibbonBar; }
    XStatusBar& GetStatusBar() { return m_StatusBar; }
    const XStatusBar& GetStatusBar() const { return m_StatusBar; }
    XApplicationModes& GetApplicationModes() { return m_ApplicationModes; }

private:
    BOOL ReadHeader(CZUVITagManager& tm);
    void WriteHeader(CString& strTag) const;
    // These two give the stored sizes to the images in the tree. FromTag calls each for the part
    // it has just read, after it has made sure that the document was not refused.
    void SetRibbonImageSizes();
    void SetStatusImageSizes();

    // Small, large, status-bar group and main button image sizes.
    CSize m_sizeImage[4];
    XRibbonBar m_RibbonBar;
    XStatusBar m_StatusBar;
    XApplicationModes m_ApplicationModes;
};

// A root of its own beside CZUVIRibbonInfo. It keeps changes to categories and to panels in two
// separate sets, each with hidden entries, positions, names and custom-made items.
class CZUVIRibbonCustomizationInfo : public CZUVIBaseRibbonInfo
{
public:
    // This class and the four after it do not derive from XBase: they carry no type name, and the
    // factories do not make them. The place in the tree alone says what a piece of text stands
    // for.
    class XCustomElement
    {
    public:
        virtual ~XCustomElement() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        // A plain number, where the elements of the ribbon description have an XID.
        UINT m_nID = 0;
        CString m_strName;
        int m_nCustomIcon = -1;
    };

    class XCustomPanel
    {
    public:
        virtual ~XCustomPanel();
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        DWORD m_dwID = 0;
        int m_nKey = 0;
        CString m_strName;
        int m_nIndex = -1;
        // Starts with all bits set, so it cannot be confused with the 0 that m_dwID starts with.
        DWORD m_dwOriginal = 0xFFFFFFFF;
        CArray<XCustomElement*, XCustomElement*> m_arElements;
    };

    // Top of the custom tree: a category holds panels, and they hold elements, each level by
    // pointer.
    class XCustomCategory
    {
    public:
        virtual ~XCustomCategory();
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        int m_nKey = 0;
        CString m_strName;
        DWORD m_dwContextID = 0;
        CArray<XCustomPanel*, XCustomPanel*> m_arPanels;
    };

    // Keys are int here and DWORD in XDataPanel, so the two sets are not interchangeable.
    class XDataCategory
    {
    public:
        virtual ~XDataCategory();
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        CArray<int, int> m_arHidden;
        // A map holds one value for a key, so setting a second position for the same category
        // replaces the first. The same goes for the names.
        CMap<int, int, int, int> m_mapIndexes;
        CMap<int, int, CString, const CString&> m_mapNames;
        CArray<XCustomCategory*, XCustomCategory*> m_arCustom;
    };

    class XDataPanel
    {
    public:
        virtual ~XDataPanel();
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        CArray<DWORD, DWORD> m_arHidden;
        CMap<DWORD, DWORD, int, int> m_mapIndexes;
        CMap<DWORD, DWORD, CString, const CString&> m_mapNames;
        // Keyed, unlike the custom categories, which are in an array: there is one custom panel
        // for a key. Storing another under that key replaces the pointer without deleting the old
        // panel.
        CMap<DWORD, DWORD, XCustomPanel*, XCustomPanel*> m_mapCustom;
    };

    CZUVIRibbonCustomizationInfo();

    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;

    // Gives access to the member itself, so changes made through the reference are what ToTag
    // later works from.
    XDataCategory& GetDataCategory() { return m_DataCategory; }
    const XDataCategory& GetDataCategory() const { return m_DataCategory; }
    XDataPanel& GetDataPanel() { return m_DataPanel; }
    const XDataPanel& GetDataPanel() const { return m_DataPanel; }

private:
    XDataCategory m_DataCategory;
    XDataPanel m_DataPanel;
};

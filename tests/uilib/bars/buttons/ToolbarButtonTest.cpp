// The command bar item model: its archived record and its version gates, drag data from outside,
// mnemonics, measuring and painting.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcOleData.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace toolbar_button_test
{
using Bytes = std::vector<BYTE>;

// Follows a toolbar button through its archived bytes, the drag data made of such bytes, its text
// and size rules and its painting. Store collects whatever a callback archives: StoreObject uses
// it for whole objects that LoadButton reads back, and DragRecord for a class record with free
// bytes that RebuildFrom offers as drag data. The version held by the fixture's workspace decides
// which fields a record has, so a test that depends on it sets it before storing. The painting
// tests draw on a toolbar of a real frame, into a bitmap or on the screen, and count pixels of the
// theme's colours.
Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        // Closing flushes the archive's buffer into the file; without it the length read below
        // could miss the last bytes.
        ar.Close();
    }
    Bytes bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// WriteObject puts the class in front of the object's fields, which lets LoadButton create the
// right kind of button without being told which.
Bytes StoreObject(const CObject& object)
{
    return Store([&](CArchive& ar) { ar.WriteObject(&object); });
}

// CMemFile works directly on the buffer it is given, so the bytes are taken as a copy that lives
// until the archive is done. ReadObject throws when the stored class does not derive from the one
// passed, and the cast relies on that.
std::unique_ptr<CZUVIToolbarButton> LoadButton(Bytes bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    return std::unique_ptr<CZUVIToolbarButton>(
        static_cast<CZUVIToolbarButton*>(ar.ReadObject(RUNTIME_CLASS(CZUVIToolbarButton))));
}

// A class that is not a button; counts how often it was made.
class CForeignRecord : public CObject
{
    DECLARE_SERIAL(CForeignRecord)
public:
    CForeignRecord() { ++s_nCreated; }
    void Serialize(CArchive& ar) override
    {
        UINT n = 7;
        if (ar.IsStoring())
            ar << n;
        else
            ar >> n;
    }
    // Counts constructions and never falls, so it would also show an object that was made and
    // deleted again.
    static inline int s_nCreated = 0;
};
// Registers the class by name, so an archive could create it. A refusal must therefore come from
// the check that it is a button, not from an unknown name.
IMPLEMENT_SERIAL(CForeignRecord, CObject, 1)

// A button kind whose living objects are counted, to see that a failed rebuild leaves none behind.
class CCountedButton : public CZUVIToolbarButton
{
    DECLARE_SERIAL(CCountedButton)
public:
    CCountedButton() { ++s_nAlive; }
    ~CCountedButton() override { --s_nAlive; }
    // Rises in the constructor and falls in the destructor, so an equal value before and after a
    // failed rebuild means that nothing was left over.
    static inline int s_nAlive = 0;
};
IMPLEMENT_SERIAL(CCountedButton, CZUVIToolbarButton, VERSIONABLE_SCHEMA | 1)

// Drag data as another program could offer it: a class record, then whatever bytes follow.
Bytes DragRecord(const CRuntimeClass* pClass, const std::function<void(CArchive&)>& write)
{
    return Store(
        [&](CArchive& ar)
        {
            // Only the class is written here, not an object as in StoreObject: drag data holds the
            // class first and then the bare fields.
            ar.WriteClass(pClass);
            write(ar);
        });
}

// Offers the bytes as the clipboard format of the buttons and lets the button class rebuild itself
// from them. The result is null when the data is refused; otherwise the caller owns the new
// button.
std::unique_ptr<CZUVIToolbarButton> RebuildFrom(const Bytes& bytes)
{
    COleDataSource source;
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(::GlobalLock(hData), bytes.data(), bytes.size());
    ::GlobalUnlock(hData);
    // The data source takes over the memory block and frees it, so it is not freed here.
    source.CacheGlobalData(CZUVIToolbarButton::GetClipboardFormat(), hData);
    COleDataObject data;
    // GetInterface adds no reference, hence the FALSE: the data object must not release an
    // interface that belongs to the source on the stack.
    data.Attach(static_cast<LPDATAOBJECT>(source.GetInterface(&IID_IDataObject)), FALSE);
    return std::unique_ptr<CZUVIToolbarButton>(CZUVIToolbarButton::CreateFromOleData(&data));
}

class ToolbarButton : public testing::Test
{
protected:
    // Sets the data version that buttons look at when they are stored and loaded. Both directions
    // must run under the same version, or the fields no longer line up.
    void SetVersion(int nMajor, int nMinor)
    {
        m_workspace.m_nSavedVersionMajor = nMajor;
        m_workspace.m_nSavedVersionMinor = nMinor;
    }
    // Made anew for each test, so a version set by one test does not reach the next.
    CZUVIWorkspace m_workspace;
};

TEST_F(ToolbarButton, RecordReadsBackByteForByteAndKeepsTheVisibleFlagFromItsVersionOn)
{
    struct Case
    {
        const char* name;
        int nMajor, nMinor;  // 6.40 is data version 0x60400, 6.41 is 0x60410
        size_t nExtraBytes;
        BOOL bVisibleAfterLoad;
    };
    // The button is stored hidden. Version 6.40 has no field for that, so the loaded button falls
    // back to visible; 6.41 adds one BOOL of four bytes and the button comes back hidden.
    const Case cases[] = {
        {"before the visible flag", 6, 40, 0, TRUE},
        {"with the visible flag", 6, 41, 4, FALSE},
    };
    CZUVIToolbarButton button(4100, 7, L"&Send", FALSE, TRUE);
    button.m_nStyle = CZUVIToolbarButton::StateChecked;
    button.m_bText = TRUE;
    button.SetVisible(FALSE);
    // Length of the record without the flag. The case with no extra bytes must stand first in the
    // table, because the later one is measured against it.
    size_t nShortest = 0;
    for (const Case& c : cases)
    {
        SetVersion(c.nMajor, c.nMinor);
        const Bytes stored = StoreObject(button);
        const auto pLoaded = LoadButton(stored);
        ASSERT_NE(pLoaded, nullptr) << c.name;
        EXPECT_EQ(pLoaded->GetRuntimeClass(), RUNTIME_CLASS(CZUVIToolbarButton)) << c.name;
        EXPECT_EQ(pLoaded->m_nID, 4100u) << c.name;
        EXPECT_EQ(pLoaded->m_strText, L"&Send") << c.name;
        EXPECT_EQ(pLoaded->GetImage(), 7) << c.name;
        EXPECT_EQ(pLoaded->m_nStyle, CZUVIToolbarButton::StateChecked) << c.name;
        EXPECT_EQ(pLoaded->IsVisible(), c.bVisibleAfterLoad) << c.name;
        if (c.nExtraBytes == 0)
            nShortest = stored.size();
        else
        {
            EXPECT_EQ(stored.size(), nShortest + c.nExtraBytes) << c.name;
            // Storing the loaded button again must give the same bytes, which also covers fields
            // not compared one by one above.
            EXPECT_EQ(StoreObject(*pLoaded), stored) << c.name;
        }
    }
}

TEST_F(ToolbarButton, AButtonWithoutAnImageShowsItsText)
{
    // A command nobody gave an image: the button turns to its user image, which it has not either.
    CZUVIToolbarButton unknown(4200, -1, L"Check");
    EXPECT_TRUE(unknown.m_bUserButton);
    EXPECT_TRUE(unknown.m_bText);
    EXPECT_FALSE(unknown.m_bImage);

    CZUVIToolbarButton withImage(4201, 3);
    EXPECT_FALSE(withImage.m_bUserButton);
    EXPECT_TRUE(withImage.m_bImage);
    EXPECT_EQ(withImage.GetActiveImage(), 3);
}

TEST_F(ToolbarButton, DragDataRoundTripsThroughTheClipboardFormat)
{
    CZUVIToolbarButton button(4300, 2, L"Stop", FALSE, TRUE);
    COleDataSource source;
    ASSERT_TRUE(button.PrepareDrag(source));
    // The mark for a running transfer must be gone from the original once its data is made; the
    // copy is checked for the same below.
    EXPECT_FALSE(button.IsTransferring());
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(source.GetInterface(&IID_IDataObject)), FALSE);
    const std::unique_ptr<CZUVIToolbarButton> pCopy(CZUVIToolbarButton::CreateFromOleData(&data));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->m_nID, 4300u);
    EXPECT_EQ(pCopy->m_strText, L"Stop");
    EXPECT_FALSE(pCopy->IsTransferring());

    CString strName;
    ::GetClipboardFormatNameW(CZUVIToolbarButton::GetClipboardFormat(), strName.GetBuffer(64), 64);
    strName.ReleaseBuffer();
    CString strExpected;
    // The format name ends in the module's instance handle in hexadecimal, so a handle of 0x400000
    // gives RUZToolbarButton400000. The cast keeps the low 32 bits, as unsigned long has no more
    // on Windows.
    strExpected.Format(L"RUZToolbarButton%lx", static_cast<unsigned long>(UINT_PTR(AfxGetInstanceHandle())));
    EXPECT_EQ(strName, strExpected);
}

TEST_F(ToolbarButton, EveryButtonKindComesBackFromDragDataAsItWent)
{
    // Well past 6.41, so the visible flag is part of the records compared here.
    SetVersion(21, 0);
    CZUVIToolbarButton plain(4310, 4, L"Plain", FALSE, TRUE);
    // The combo gets items and a selection and the edit box gets text, so that a kind which drops
    // its own contents on the way is noticed.
    CZUVIToolbarComboBoxButton combo(4311, -1, CBS_DROPDOWN, 90);
    combo.AddItem(L"One", 1);
    combo.AddItem(L"Two", 2);
    combo.SelectItem(1);
    CZUVIToolbarEditBoxButton edit(4312, -1, ES_AUTOHSCROLL, 80);
    edit.SetContents(L"typed");
    for (CZUVIToolbarButton* pButton :
         {&plain, static_cast<CZUVIToolbarButton*>(&combo), static_cast<CZUVIToolbarButton*>(&edit)})
    {
        const char* pszName = pButton->GetRuntimeClass()->m_lpszClassName;
        COleDataSource source;
        ASSERT_TRUE(pButton->PrepareDrag(source)) << pszName;
        COleDataObject data;
        data.Attach(static_cast<LPDATAOBJECT>(source.GetInterface(&IID_IDataObject)), FALSE);
        const std::unique_ptr<CZUVIToolbarButton> pCopy(CZUVIToolbarButton::CreateFromOleData(&data));
        ASSERT_NE(pCopy, nullptr) << pszName;
        // The copy must be of the derived kind, not a plain button holding only the common fields.
        EXPECT_EQ(pCopy->GetRuntimeClass(), pButton->GetRuntimeClass()) << pszName;
        // Comparing archived bytes checks the stored fields of each kind at once, without the test
        // having to name them.
        EXPECT_EQ(StoreObject(*pCopy), StoreObject(*pButton)) << pszName;
    }
}

TEST_F(ToolbarButton, DamagedOrForeignDragDataIsRefusedWhole)
{
    // Both counters are static and may hold values from an earlier test in the same process.
    CCountedButton::s_nAlive = 0;
    CForeignRecord::s_nCreated = 0;
    CCountedButton counted;
    counted.m_nID = 4400;
    counted.m_strText = L"Counted";
    const Bytes whole = DragRecord(RUNTIME_CLASS(CCountedButton), [&](CArchive& ar) { counted.Serialize(ar); });
    Bytes truncated = whole;
    // The class and the first fields stay readable, so the failure comes only after a
    // CCountedButton was made, which then has to be deleted again.
    truncated.resize(truncated.size() - 3);
    // A text that claims a length far beyond the bytes present.
    const Bytes hugeText = DragRecord(RUNTIME_CLASS(CZUVIToolbarButton),
                                      [](CArchive& ar)
                                      {
                                          // Command 1, style 0 and image -1 are valid. In MFC's
                                          // string format 0xFF with 0xFFFE announces wide
                                          // characters, and the next 0xFF with 0xFFFF says that
                                          // the length follows as a DWORD: 2147483647 characters,
                                          // of which none is present.
                                          ar << UINT(1) << UINT(0) << int(-1) << BYTE(0xFF) << WORD(0xFFFE)
                                             << BYTE(0xFF) << WORD(0xFFFF) << DWORD(0x7FFFFFFF);
                                      });
    Bytes unknownClass = whole;
    const char* pName = "CCountedButton";
    // The record holds the class name as narrow characters. Changing its first letter gives
    // XCountedButton, a name of the same length, so the record keeps its form but names no
    // registered class.
    const auto at = std::search(unknownClass.begin(), unknownClass.end(), pName, pName + std::strlen(pName));
    ASSERT_NE(at, unknownClass.end());
    *at = 'X';
    const Bytes foreign = DragRecord(RUNTIME_CLASS(CForeignRecord), [](CArchive& ar) { ar << UINT(7); });

    // The undamaged record must load first; otherwise the refusals below would prove nothing about
    // the damage.
    const std::unique_ptr<CZUVIToolbarButton> pWhole = RebuildFrom(whole);
    ASSERT_NE(pWhole, nullptr);
    EXPECT_EQ(pWhole->m_strText, L"Counted");
    // Two objects are alive here, counted and the copy held by pWhole, and each refused record
    // must leave it at two.
    const int nAliveBefore = CCountedButton::s_nAlive;
    struct Case
    {
        const char* name;
        const Bytes& bytes;
    };
    for (const Case& c : {Case{"truncated", truncated}, Case{"huge text length", hugeText},
                          Case{"unknown class", unknownClass}, Case{"not a button", foreign}})
    {
        EXPECT_EQ(RebuildFrom(c.bytes), nullptr) << c.name;
        EXPECT_EQ(CCountedButton::s_nAlive, nAliveBefore) << c.name;
    }
    EXPECT_EQ(CForeignRecord::s_nCreated, 0);  // refused before anything was made
}

TEST_F(ToolbarButton, ImagesOfRefusedDragDataOrDataOnlyDraggedOverAreNotRegistered)
{
    // From this version on a record carries the visible flag, which the hand-written one below
    // includes.
    SetVersion(21, 0);
    // The button record with its visible flag: command, style, image 5, text and flags.
    const auto ButtonRecord = [](UINT nID)
    {
        // The inner function is called after the outer one has returned, so it keeps its own copy
        // of the command id.
        return [nID](CArchive& ar)
        {
            // The order and widths must match what the button reads: three numbers of four bytes,
            // the text, then five BOOLs. One field more or less would shift the rest.
            ar << nID << UINT(0) << int(5) << CString(L"Tools") << BOOL(FALSE) << BOOL(FALSE) << BOOL(TRUE)
               << BOOL(TRUE) << BOOL(TRUE);
        };
    };
    // A menu button whose own fields are missing: refused after its image was read.
    const Bytes cutMenu = DragRecord(RUNTIME_CLASS(CZUVIToolbarMenuButton), ButtonRecord(4501));
    EXPECT_EQ(RebuildFrom(cutMenu), nullptr);
    // Image 5 had been read before the record ran out, yet command 4501 must still have no image,
    // which the manager reports as -1.
    EXPECT_EQ(GetCommandManager()->GetImageIndex(4501), -1);

    // A whole button carried over a toolbar: looked at, not dropped.
    const Bytes whole = DragRecord(RUNTIME_CLASS(CZUVIToolbarButton), ButtonRecord(4502));
    barstest::CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 440, 300)));
    CZUVIToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    // Built by hand and not through RebuildFrom, because the toolbar needs the data object itself
    // while it is dragged over.
    COleDataSource source;
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, whole.size());
    std::memcpy(::GlobalLock(hData), whole.data(), whole.size());
    ::GlobalUnlock(hData);
    source.CacheGlobalData(CZUVIToolbarButton::GetClipboardFormat(), hData);
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(source.GetInterface(&IID_IDataObject)), FALSE);
    // An effect other than none shows that the bar recognized the button, so the missing image
    // below is not due to ignored data.
    EXPECT_NE(bar.OnDragOver(&data, 0, CPoint(4, 4)), DROPEFFECT_NONE);
    EXPECT_EQ(GetCommandManager()->GetImageIndex(4502), -1);
    // Taken whole, the record registers its image as before.
    EXPECT_NE(RebuildFrom(whole), nullptr);
    // The same bytes do register image 5 once a button is really built from them, which shows that
    // the -1 above came from only looking.
    EXPECT_EQ(GetCommandManager()->GetImageIndex(4502), 5);
    frame.DestroyWindow();
}

TEST_F(ToolbarButton, MnemonicKeysAndMeasuredTextsIgnoreMarkers)
{
    struct Case
    {
        const wchar_t* text;
        UINT key;
        const wchar_t* stripped;
    };
    // A doubled ampersand is a literal one and gives no key, so "Save && &quit" yields Q and reads
    // "Save & quit". The first marker wins, as "x&y&z" yields Y, and one at the end has no letter
    // to mark and yields 0. Keys come back in upper case.
    const Case cases[] = {
        {L"", 0, L""},        {L"&send", L'S', L"send"}, {L"Save && &quit", L'Q', L"Save & quit"},
        {L"A&&B", 0, L"A&B"}, {L"Last&", 0, L"Last"},    {L"x&y&z", L'Y', L"xyz"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CZUVIToolbarButton::GetMnemonicKey(c.text), c.key) << CStringA(c.text).GetString();
        EXPECT_EQ(CZUVIToolbarButton::StripMnemonics(c.text), CString(c.stripped)) << CStringA(c.text).GetString();
    }

    CClientDC dc(CWnd::GetDesktopWindow());
    const CSize sizeDefault(23, 22);
    CZUVIToolbarButton doubled(4500, -1, L"A&&B");
    CZUVIToolbarButton single(4501, -1, L"A&B");
    // GetTextExtent treats an ampersand as an ordinary character, so this is the width of three
    // drawn characters. That is what "A&&B" shows, while "A&B" shows only two.
    const int nThreeChars = dc.GetTextExtent(L"A&B").cx;
    const int nTwoChars = dc.GetTextExtent(L"AB").cx;
    // Three margins of 3 units each, scaled one by one before they are added up, so that rounding
    // agrees with the button's own sum; 9 pixels without scaling.
    const int nMargins = 3 * ZUVIGlobalUtils.ScaleForDpi(3);
    EXPECT_EQ(doubled.CalcSize(&dc, sizeDefault, TRUE).cx, nThreeChars + nMargins);
    EXPECT_EQ(single.CalcSize(&dc, sizeDefault, TRUE).cx, nTwoChars + nMargins);
}

TEST_F(ToolbarButton, SeparatorsAndInvisibleButtonsMeasure)
{
    CClientDC dc(CWnd::GetDesktopWindow());
    const CSize sizeDefault(23, 22);
    const int nDefaultWidth = ZUVIGlobalUtils.ScaleForDpi(8);
    struct Case
    {
        int nWidth;
        BOOL bHorz;
        CSize expected;
    };
    // A width of 0 or -1 means the default of 8 scaled units, and 12 is taken as it is. On a
    // vertical bar the separator spans the default width of 23 and its height is the default, so
    // the 12 has no effect there.
    const Case cases[] = {
        {0, TRUE, CSize(nDefaultWidth, 22)},
        {-1, TRUE, CSize(nDefaultWidth, 22)},
        {12, TRUE, CSize(12, 22)},
        {12, FALSE, CSize(23, nDefaultWidth)},
    };
    for (const Case& c : cases)
    {
        CZUVIToolbarButton separator;
        separator.m_nStyle = CZUVIToolbarButton::StyleSeparator;
        // A separator has no picture, so its image number serves as its width.
        separator.SetImage(c.nWidth);
        EXPECT_EQ(CSize(separator.CalcSize(&dc, sizeDefault, c.bHorz)), c.expected) << c.nWidth;
    }
    CZUVIToolbarButton hidden(4600, 1, L"Hidden");
    hidden.SetVisible(FALSE);
    EXPECT_EQ(CSize(hidden.CalcSize(&dc, sizeDefault, TRUE)), CSize(0, 0));
    CZUVIAccessibilityRecord data;
    // A hidden button takes no room but still describes itself, name included, and it can do so
    // without a parent window.
    ASSERT_TRUE(hidden.FillAccessibleData(nullptr, data));
    EXPECT_EQ(data.state, 0x8000u);
    EXPECT_EQ(data.role, 43);
    EXPECT_EQ(data.name, L"Hidden");
}

// Draws buttons on a toolbar of a real frame into a 32-bit bitmap filled with a marker colour.
class ToolbarButtonPaint : public ToolbarButton
{
protected:
    // Pixels that still have this colour after drawing were not touched by the button.
    static constexpr COLORREF kMarker = RGB(255, 0, 255);
    static constexpr int kWidth = 120, kHeight = 30;

    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 440, 300)));
        ASSERT_TRUE(m_toolBar.Create(&m_frame));
        BITMAPINFO info{};
        // The negative height puts the top row first in memory. With 32 bits a pixel the rows need
        // no padding, so Pixel can find a point at y * kWidth + x.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB};
        m_hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pBits), nullptr, 0);
        m_dc.CreateCompatibleDC(nullptr);
        // The previous bitmap and font are kept because TearDown must select them back: GDI does
        // not delete a bitmap that is still selected into a device context.
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hBitmap);
        m_hOldFont = ::SelectObject(m_dc.GetSafeHdc(), ZUVIGlobalData.regularFont.GetSafeHandle());
    }
    void TearDown() override
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOldFont);
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        m_dc.DeleteDC();
        ::DeleteObject(m_hBitmap);
        m_frame.DestroyWindow();
    }
    void Clear() { m_dc.FillSolidRect(0, 0, kWidth, kHeight, kMarker); }
    COLORREF Pixel(int x, int y) const
    {
        const DWORD v = m_pBits[y * kWidth + x];
        // The bitmap stores a pixel as 0x00RRGGBB while COLORREF has red in the lowest byte, so
        // the bytes are taken apart and put together again: 0x00FF8000 becomes RGB(255, 128, 0).
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Counts exact matches only, so the blended edge pixels of smoothed text are left out. The
    // right and bottom edges of the rectangle do not belong to it.
    int CountOf(COLORREF clr, const CRect& rect) const
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                n += Pixel(x, y) == clr;
        return n;
    }
    // The toolbar owns the button once it is inserted; the pointer is handed back only for the
    // test to draw with and must not be deleted.
    CZUVIToolbarButton* Add(CZUVIToolbarButton* pButton)
    {
        EXPECT_GE(m_toolBar.InsertButton(pButton), 0);
        return pButton;
    }

    barstest::CBarsTestFrame m_frame;
    CZUVIToolBar m_toolBar;
    CDC m_dc;
    HBITMAP m_hBitmap = nullptr;
    DWORD* m_pBits = nullptr;
    HGDIOBJ m_hOld = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
};

TEST_F(ToolbarButtonPaint, TextStartsAfterItsMarginAndTheBorderFollowsTheState)
{
    CZUVIToolbarButton* pButton = Add(new CZUVIToolbarButton(4700, -1, L"Go"));
    const CRect rect(0, 0, 60, 24);
    // The scaled margin plus one pixel: with a margin of 3 the text may start at column 4, and
    // columns 0 to 3 must hold none of its colour.
    const int nTextStart = ZUVIGlobalUtils.ScaleForDpi(3) + 1;
    const COLORREF clrText =
        CZUVIVisualManager::GetCurrentManager()->GetToolbarButtonTextColor(pButton, CZUVIToolbarButton::FaceNormal);

    Clear();
    // No image list is passed, as the button shows only its text. It is neither customized nor
    // highlighted here, which the cases below change.
    pButton->OnDraw(&m_dc, rect, nullptr, TRUE, FALSE, FALSE, TRUE, TRUE);
    EXPECT_EQ(CountOf(clrText, CRect(0, 0, nTextStart, 24)), 0);
    EXPECT_GT(CountOf(clrText, CRect(nTextStart, 0, 60, 24)), 4);
    EXPECT_EQ(Pixel(0, 0), kMarker);  // no border on a plain button

    struct Case
    {
        const char* name;
        UINT nStyle;
        BOOL bHighlight, bCustomize;
        COLORREF topLeft, bottomRight;
    };
    const COLORREF light = ZUVIGlobalData.barHighlightColor, shadow = ZUVIGlobalData.barShadowColor;
    // A hot button looks raised, light at the top left and dark at the bottom right, and a checked
    // one looks pressed in with the two swapped. While customizing, highlighting draws no border
    // and both corners keep the marker.
    const Case cases[] = {
        {"hot", 0, TRUE, FALSE, light, shadow},
        {"checked", CZUVIToolbarButton::StateChecked, FALSE, FALSE, shadow, light},
        {"hot while customizing", 0, TRUE, TRUE, kMarker, kMarker},
    };
    for (const Case& c : cases)
    {
        // Without a fresh background the border of the previous case would remain and could hide a
        // missing one, above all in the last case.
        Clear();
        pButton->m_nStyle = c.nStyle;
        pButton->OnDraw(&m_dc, rect, nullptr, TRUE, c.bCustomize, c.bHighlight, TRUE, TRUE);
        EXPECT_EQ(Pixel(rect.left, rect.top), c.topLeft) << c.name;
        // The right and bottom edges lie outside the rectangle, so its last pixel is one less in
        // both directions.
        EXPECT_EQ(Pixel(rect.right - 1, rect.bottom - 1), c.bottomRight) << c.name;
    }
}
// A client rectangle of a window in its window coordinates, as the pixel helpers take them.
CRect ClientToWindow(CWnd& wnd, CRect rect)
{
    CRect rectWindow;
    wnd.GetWindowRect(rectWindow);
    wnd.ClientToScreen(rect);
    // Window coordinates count from the outer corner, borders included. If the client area begins
    // 8 pixels in and 31 down, the client point (0, 0) becomes (8, 31).
    rect.OffsetRect(-rectWindow.TopLeft());
    return rect;
}

TEST_F(ToolbarButton, ButtonsOnARealToolbarPaintTheirTexts)
{
    barstest::CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 640, 300)));
    CZUVIToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&frame));
    auto* pButton = new CZUVIToolbarButton(4710, -1, L"Verify");
    auto* pCombo = new CZUVIToolbarComboBoxButton(4711, -1, CBS_DROPDOWNLIST, 120);
    pCombo->AddItem(L"Everything");
    ASSERT_GE(toolBar.InsertButton(pButton), 0);
    ASSERT_GE(toolBar.InsertButton(pCombo), 0);
    // The frame places the bar first and the bar then places its buttons; the rectangles read
    // below are valid only after both.
    frame.RecalcLayout();
    toolBar.AdjustLayout();
    // Paints before the call returns, so the pixels counted later come from the final layout.
    toolBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    PumpFor(100);

    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const CRect rectButton = pButton->Rect();
    // An empty rectangle would mean that the layout gave the button no place, and the pixel count
    // would then fail for a misleading reason.
    ASSERT_FALSE(rectButton.IsRectEmpty());
    const COLORREF clrText = pTheme->GetToolbarButtonTextColor(pButton, CZUVIToolbarButton::FaceNormal);
    EXPECT_GT(editstest::CountWindowPixels(toolBar, ClientToWindow(toolBar, rectButton), clrText), 4);

    // The closed combo is the theme's drawing with the selected text; its own window stays hidden.
    ASSERT_NE(pCombo->GetComboBox(), nullptr);
    EXPECT_FALSE(pCombo->GetComboBox()->IsWindowVisible());
    const COLORREF clrCombo = pTheme->GetComboBoxTextColor(pCombo, FALSE);
    EXPECT_GT(editstest::CountWindowPixels(toolBar, ClientToWindow(toolBar, pCombo->Rect()), clrCombo), 4);
    frame.DestroyWindow();
}
TEST_F(ToolbarButton, AButtonTakesItsToolbarsGlassAndExtraSize)
{
    barstest::CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 640, 300)));
    CZUVIToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&frame));
    // Sent before the button is made, so the button has to take the glass setting from the bar
    // when it is inserted.
    toolBar.SendMessage(RUVO_ONSETCONTROLAERO, TRUE);
    auto* pButton = new CZUVIToolbarButton(4710, -1, L"Verify");
    ASSERT_GE(toolBar.InsertButton(pButton), 0);
    EXPECT_TRUE(pButton->IsOnGlass());
    EXPECT_TRUE(pButton->UsesExtraSize());

    // A menu's items and a button without a bar take neither.
    CZUVIPopupMenuBar menuBar;
    // The toolbar comes up again after the menu to show that a button which lost the extra size
    // gets it back, so the answer follows the current parent and not the first one.
    const struct
    {
        const char* pszParent;
        CWnd* pParent;
        BOOL bExtraSize;
    } cases[] = {{"toolbar", &toolBar, TRUE},
                 {"menu", &menuBar, FALSE},
                 {"toolbar again", &toolBar, TRUE},
                 {"none", nullptr, FALSE}};
    // One button goes through all the cases and is never inserted anywhere; it is only told of its
    // new parent.
    CZUVIToolbarButton button(4711, -1, L"Stop");
    for (const auto& c : cases)
    {
        button.OnChangeParent(c.pParent);
        EXPECT_EQ(button.UsesExtraSize(), c.bExtraSize) << c.pszParent;
    }
    frame.DestroyWindow();
}
}  // namespace toolbar_button_test

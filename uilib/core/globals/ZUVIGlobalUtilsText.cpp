// The text helpers: mnemonics, colour names, highlighted text, quoted lists, currency and decimal
// texts and file-dialog filters.

#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcWnd.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/types/ZUVIColor.h"

#include <oleauto.h>

namespace
{
// An empty text counts as "0".
bool UtilsConvertText(LPCTSTR lpszText, VARTYPE type, VARIANT& result)
{
    // The temporary BSTR is freed whether or not the conversion works. The result must be
    // initialised first, because VariantChangeType clears its target before writing. Callers ask
    // for currency or decimal, which own no memory, so they need not clear the result.
    VARIANT text;
    ::VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = ::SysAllocString(lpszText != nullptr && *lpszText != 0 ? lpszText : L"0");
    ::VariantInit(&result);
    const HRESULT converted = ::VariantChangeType(&result, &text, 0, type);
    ::VariantClear(&text);
    return SUCCEEDED(converted);
}

BOOL UtilsVariantToText(VARIANT& variant, CString& text)
{
    // Converts in place, which VariantChangeType allows. On failure the caller's text stays as it
    // was.
    if (FAILED(::VariantChangeType(&variant, &variant, 0, VT_BSTR)))
        return FALSE;
    // The characters are copied into the CString before VariantClear frees the BSTR.
    text = CString(variant.bstrVal, int(::SysStringLen(variant.bstrVal)));
    ::VariantClear(&variant);
    return TRUE;
}
}  // namespace

// --- text --------------------------------------------------------------------------------------------

void CZUVIGlobalUtils::StripMnemonicMarks(CString& label, BOOL bSingleAmpersand)
{
    if (!stripMnemonics)
        return;
    // Doubled marks are hidden first, or Remove would take them along with the single ones. "R&&D
    // &Tools" ends as "R&D Tools" with bSingleAmpersand and as "R&&D Tools" without it, the form
    // for text that is still drawn with mnemonic handling.
    label.Replace(L"&&", ZUVIAcceleratorPlaceholder);
    label.Remove(L'&');
    label.Replace(ZUVIAcceleratorPlaceholder, bSingleAmpersand ? L"&" : L"&&");
}

// Looks for a text in three steps: the main window's answer, then the name from GetColorName, then
// the hex form. RGB(255,128,0) without a name gives "Hex={FF,80,00}".
CString CZUVIGlobalUtils::ColorToText(COLORREF color)
{
    CString name;
    CZUVIColor::GetColorName(color, name);
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
    {
        // The handler works on a copy, so whatever it writes is dropped when it returns 0.
        CString answer = name;
        if (pMainWnd->SendMessage(RUVO_GETCOLORTOOLTIP, WPARAM(color), LPARAM(&answer)) != 0)
            return answer;
    }
    if (name.IsEmpty())
        name.Format(L"Hex={%02X,%02X,%02X}", GetRValue(color), GetGValue(color), GetBValue(color));
    return name;
}

// Draws the whole text, then fills and redraws the highlighted part on top. The result is the
// height from the first DrawText, with or without a highlight.
int CZUVIGlobalUtils::DrawTextWithHighlight(CDC* pDC, const CString& text, CRect rect, UINT nFormat, int nStart,
                                            int nLength, COLORREF clrHighlightBack, COLORREF clrHighlightText)
{
    const int height = pDC->DrawText(text, rect, nFormat);
    const int textLength = text.GetLength();
    // The position is worked out from widths on one line, so text without DT_SINGLELINE gets no
    // highlight. A back colour of -1 also turns it off.
    if (!(nFormat & DT_SINGLELINE) || nStart < 0 || nLength <= 0 || clrHighlightBack == COLORREF(-1) || textLength == 0)
        return height;
    // A start past the end moves to the last character, and the length is cut to what remains.
    // With 5 characters, start 9 and length 3 become start 4 and length 1.
    nStart = std::min(nStart, textLength - 1);
    nLength = std::min(nLength, textLength - nStart);

    const int textWidth = pDC->GetTextExtent(text).cx;
    // Repeats DrawText's own alignment to find where the text begins. A 40-wide text centred in a
    // rectangle 100 wide starts 30 in; a 12-wide prefix then puts the highlight at 42.
    int left = rect.left;
    if (nFormat & DT_RIGHT)
        left = rect.right - textWidth;
    else if (nFormat & DT_CENTER)
        left = rect.left + (rect.Width() - textWidth) / 2;
    left += pDC->GetTextExtent(text.Left(nStart)).cx;
    const CString part = text.Mid(nStart, nLength);
    CRect highlight(left, rect.top, std::min<LONG>(rect.right, left + pDC->GetTextExtent(part).cx), rect.bottom);

    // The fill wipes out the characters drawn before, so the part has to be drawn again after it.
    pDC->FillSolidRect(highlight, clrHighlightBack);
    CZUVITextColorSelector textColor(*pDC, clrHighlightText);
    pDC->DrawText(part, highlight, nFormat);
    return height;
}

void CZUVIGlobalUtils::AppendQuotedItem(CString& list, LPCTSTR lpszItem, BOOL bAtFront, TCHAR separator, TCHAR quote)
{
    CString item = lpszItem != nullptr ? lpszItem : L"";
    // An empty item is quoted too, so it stays visible in the list. With ';' and '"', a;b becomes
    // "a;b" and a"b becomes "a""b".
    if (item.IsEmpty() || item.Find(separator) >= 0 || item.Find(quote) >= 0)
    {
        item.Replace(CString(quote), CString(quote, 2));
        item = quote + item + quote;
    }
    if (list.IsEmpty())
        list = item;
    else if (bAtFront)
        list = item + separator + list;
    else
        list = list + separator + item;
}

// Items come back without their enclosing quotes, as AppendQuotedItem would take them.
CString CZUVIGlobalUtils::GetNextQuotedItem(const CString& source, LPCTSTR lpszSeparators, int& nPosition, TCHAR quote)
{
    // Each call returns one item and moves nPosition past it and one separator. An empty item and
    // the end of the text both return an empty string, so callers tell them apart by comparing
    // nPosition with the length.
    const int length = source.GetLength();
    if (nPosition >= length)
        return CString();
    if (lpszSeparators == nullptr || *lpszSeparators == 0)
        return source.Mid(nPosition);
    // wcschr also finds the terminating null, so without the first test a null character inside
    // the source would count as a separator.
    auto isSeparator = [lpszSeparators](wchar_t c) { return c != 0 && wcschr(lpszSeparators, c) != nullptr; };

    if (source[nPosition] != quote)
    {
        int end = nPosition;
        while (end < length && !isSeparator(source[end]))
            ++end;
        const CString item = source.Mid(nPosition, end - nPosition);
        // From "a,b" the first call returns a and leaves nPosition at 2. The limit covers the last
        // item, which has no separator after it.
        nPosition = std::min(end + 1, length);
        return item;
    }
    CString item;
    int i = nPosition + 1;
    while (i < length)
    {
        if (source[i] == quote)
        {
            // A quote closes the item only before a separator or the end. The length test comes
            // first, so the next character is read only if there is one. The source "a""b",c
            // yields a"b and leaves nPosition at 7, on the c.
            if (i + 1 == length || isSeparator(source[i + 1]))
                break;
            // A doubled quote stands for one; a stray one stays with the character after it.
            if (source[i + 1] != quote)
                item += quote;
            item += source[i + 1];
            i += 2;
            continue;
        }
        item += source[i++];
    }
    nPosition = std::min(i + 2, length);  // past the closing quote and its separator
    return item;
}

// On failure value keeps its old content. CY is an integer scaled by 10000, so 12.5 is held as
// 125000.
BOOL CZUVIGlobalUtils::TextToCurrency(CY& value, LPCTSTR lpszText)
{
    VARIANT result;
    if (!UtilsConvertText(lpszText, VT_CY, result))
        return FALSE;
    value = result.cyVal;
    return TRUE;
}

BOOL CZUVIGlobalUtils::TextToDecimal(DECIMAL& value, LPCTSTR lpszText)
{
    VARIANT result;
    if (!UtilsConvertText(lpszText, VT_DECIMAL, result))
        return FALSE;
    value = result.decVal;
    value.wReserved = 0;  // the variant's type shares these bytes
    return TRUE;
}

BOOL CZUVIGlobalUtils::CurrencyToText(const CY& value, CString& text)
{
    VARIANT variant;
    ::VariantInit(&variant);
    variant.vt = VT_CY;
    variant.cyVal = value;
    return UtilsVariantToText(variant, text);
}

BOOL CZUVIGlobalUtils::DecimalToText(const DECIMAL& value, CString& text)
{
    VARIANT variant;
    ::VariantInit(&variant);
    variant.decVal = value;
    // The type is set after decVal, because the decimal overlays the whole variant and copying it
    // overwrites vt.
    variant.vt = VT_DECIMAL;
    return UtilsVariantToText(variant, text);
}

void CZUVIGlobalUtils::AppendAllFilesFilter(CString& filter)
{
    constexpr UINT allFilesStringId = 61442;
    CString name;
    if (!name.LoadString(allFilesStringId))
        name = L"All Files (*.*)";  // the framework text, when its resources are not linked in
    // The filter is a run of name and pattern pairs, each string ended by a null. CString keeps
    // its own length, so these inner nulls are preserved.
    filter += name;
    filter += L'\0';
    filter += L"*.*";
    filter += L'\0';
}

// Adds one name and pattern pair for a document template, or nothing if its filter name or
// extension is missing. The extensions ".txt;.log" become the pattern "*.txt;*.log".
void CZUVIGlobalUtils::AppendFilterSuffix(CString& filter, OPENFILENAME& ofn, CDocTemplate* pTemplate,
                                          CString* pDefaultExt)
{
    CString extensions;
    CString name;
    if (pTemplate == nullptr || !pTemplate->GetDocString(extensions, CDocTemplate::filterExt) ||
        !pTemplate->GetDocString(name, CDocTemplate::filterName) || extensions.IsEmpty() || name.IsEmpty())
        return;
    filter += name;
    filter += L'\0';
    int position = 0;
    bool first = true;
    for (CString extension = extensions.Tokenize(L";", position); !extension.IsEmpty();
         extension = extensions.Tokenize(L";", position), first = false)
    {
        // The first template to arrive with the default extension still empty supplies it, without
        // the dot, and becomes the selected filter. nMaxCustFilter serves as the count of filters
        // added so far and the index starts at 1, so two earlier filters give index 3.
        if (first && pDefaultExt != nullptr && pDefaultExt->IsEmpty())
        {
            *pDefaultExt = extension.Left(1) == L"." ? extension.Mid(1) : extension;
            ofn.nFilterIndex = ofn.nMaxCustFilter + 1;
        }
        filter += L"*" + extension + L";";
    }
    // Turns the last ';' into the null that ends the pattern.
    filter.SetAt(filter.GetLength() - 1, L'\0');
    ++ofn.nMaxCustFilter;
}

/*
 * Answers late-bound calls by DISPID, so that a client can walk from the application object to its
 * documents, open a file and take its text from a range. Each Call picks its member, checks the
 * kind of access and then fills the result; a member it does not know is refused with
 * DISP_E_MEMBERNOTFOUND. The text is read in Open and handed on as a shared pointer, so a document
 * and its ranges share one string.
 */
#include "platform/office/WordObjects.h"

#include "platform/office/DispatchIds.h"
#include "platform/office/DocumentReader.h"
#include "platform/office/OfficeFile.h"

namespace office
{

namespace
{

constexpr wchar_t kWordSource[] = L"Word.Application";

}  // namespace

WordApplication::WordApplication() : AutomationObject(kWordSource) {}

void WordApplication::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    switch (member)
    {
    case word::kVisible:
        // there is no window to show: the value is only checked
        Require(flags, Access::Put);
        arguments.PutBoolean();
        return;
    case word::kDocuments:
        Require(flags, Access::Get);
        return ReturnObject(result, new WordDocuments());
    case word::kQuit:
        // SaveChanges, OriginalFormat, RouteDocument: nothing is ever saved
        Require(flags, Access::Method);
        arguments.RequireAtMost(3);
        return;
    default:
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    }
}

WordDocuments::WordDocuments() : AutomationObject(kWordSource) {}

void WordDocuments::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    if (member != word::kOpen)
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    Require(flags, Access::Method);
    // FileName and the options that follow it; the stand-in only reads, whatever they ask
    arguments.RequireAtMost(16);
    const std::wstring path = arguments.String(0);
    try
    {
        // The file is read before the document object is made, and a reading failure is turned
        // into an automation error that carries the reader's message.
        ReturnObject(result, new WordDocument(std::make_shared<const std::wstring>(ReadDocumentText(path))));
    }
    catch (const OfficeFileError& error)
    {
        throw AutomationError(DISP_E_EXCEPTION, std::string("The document cannot be opened: ") + error.what());
    }
}

WordDocument::WordDocument(std::shared_ptr<const std::wstring> text)
    : AutomationObject(kWordSource), m_text(std::move(text))
{
}

void WordDocument::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    if (member != word::kRange)
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    Require(flags, Access::Method);
    arguments.RequireAtMost(2);
    // Leaving both bounds out passes; giving either one is refused, so a caller that wants part of
    // the text is not handed the whole.
    if (!arguments.IsOmitted(0) || !arguments.IsOmitted(1))
        throw AutomationError(DISP_E_EXCEPTION, "Only the whole document's range is available.");
    ReturnObject(result, new WordRange(m_text));
}

WordRange::WordRange(std::shared_ptr<const std::wstring> text) : AutomationObject(kWordSource), m_text(std::move(text))
{
}

void WordRange::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    if (member != word::kText)
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    Require(flags, Access::Get);
    // The length is given, so a null character inside the text does not cut it short.
    BSTR text = ::SysAllocStringLen(m_text->data(), static_cast<UINT>(m_text->size()));
    if (text == nullptr)
        throw AutomationError(E_OUTOFMEMORY);
    // The result is typed after the allocation has succeeded; from here the string belongs to the
    // VARIANT and is freed with it.
    V_VT(&result) = VT_BSTR;
    V_BSTR(&result) = text;
}

}  // namespace office

#pragma once
// The word processor's objects as the import walks them: Application, Documents, Document and
// Range. A document's text is read whole when it is opened and lives while any of its objects
// does; the stand-in never shows a window and never writes a document.
#include "platform/office/AutomationObject.h"

#include <memory>
#include <string>

namespace office
{

class WordApplication final : public AutomationObject
{
public:
    WordApplication();

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;
};

class WordDocuments final : public AutomationObject
{
public:
    WordDocuments();

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;
};

class WordDocument final : public AutomationObject
{
public:
    explicit WordDocument(std::shared_ptr<const std::wstring> text);

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;

    std::shared_ptr<const std::wstring> m_text;
};

// The whole document's range: the only one the import asks for.
class WordRange final : public AutomationObject
{
public:
    explicit WordRange(std::shared_ptr<const std::wstring> text);

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;

    std::shared_ptr<const std::wstring> m_text;
};

}  // namespace office

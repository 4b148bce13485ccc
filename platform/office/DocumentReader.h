#pragma once
// The text of a .docx/.docm document's main story, as a whole-document range gives it: paragraphs
// end with "\r", a table cell's end adds "\a" and so does a row's end after its own "\r", tabs are
// "\t", line breaks "\v" and page breaks "\f". Text boxes and drawings are other stories and are
// left out. Anything else (binary .doc among them) is refused with OfficeFileError.
#include <string>

namespace office
{

std::wstring ReadDocumentText(const std::wstring& path);

}  // namespace office

#pragma once
// A workbook or document package: the zip archive of its parts, and the relationships that lead
// from the package to its main part and from a part to the parts it uses.
#include "platform/office/ZipArchive.h"

#include <string>
#include <string_view>
#include <vector>

namespace office
{

class OfficePackage
{
public:
    struct Relationship
    {
        std::string id;
        std::string type;
        std::string partName;  // resolved to the part's name in the archive
    };

    explicit OfficePackage(const std::wstring& path);

    // The part the package's "officeDocument" relationship leads to.
    std::string MainPartName();
    // The relationships of a part (none when it has no relationship part); external targets are left out.
    std::vector<Relationship> Relationships(std::string_view partName);
    std::string ReadPart(std::string_view partName) { return m_archive.Extract(partName); }

    // Whether the relationship type's last segment is the one given ("worksheet", "sharedStrings" ...).
    static bool IsOfType(const Relationship& relationship, std::string_view kind);

private:
    ZipArchive m_archive;
};

}  // namespace office

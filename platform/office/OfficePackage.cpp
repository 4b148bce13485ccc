/*
 * Finds its way through a package by its relationship parts. The constructor reads the whole file
 * into the archive; Relationships then derives the name of a part's ".rels" entry, parses it and
 * resolves each target to a part name. MainPartName does the same for the package itself, and
 * callers pass the names they get to ReadPart.
 */
#include "platform/office/OfficePackage.h"

#include "platform/office/OfficeFile.h"
#include "platform/office/XmlReader.h"

namespace office
{

namespace
{

// Keeps the slash, so a file name can be appended directly: "word/document.xml" gives "word/", and
// a name without a folder gives nothing.
std::string_view FolderOf(std::string_view partName)
{
    const std::size_t slash = partName.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : partName.substr(0, slash + 1);
}

// "word/document.xml" gives "word/_rels/document.xml.rels". The empty name, which stands for the
// package itself, gives "_rels/.rels".
std::string RelationshipPartName(std::string_view partName)
{
    const std::size_t slash = partName.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? partName : partName.substr(slash + 1);
    return std::string(FolderOf(partName)) + "_rels/" + std::string(file) + ".rels";
}

// The target, relative to the folder of the part that names it or absolute from the package's root,
// as a part name; a target that climbs out of the package is refused.
std::string ResolveTarget(std::string_view sourceFolder, std::string_view target)
{
    std::string path =
        target.starts_with('/') ? std::string(target.substr(1)) : std::string(sourceFolder) + std::string(target);
    // The segments are views into path, which must stay unchanged until they are joined. From
    // "xl/worksheets/", the target "../sharedStrings.xml" leaves "xl" and "sharedStrings.xml",
    // joined to "xl/sharedStrings.xml".
    std::vector<std::string_view> segments;
    std::string_view rest = path;
    while (!rest.empty())
    {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (segment == "..")
        {
            if (segments.empty())
                throw OfficeFileError("a relationship leads out of the package");
            segments.pop_back();
        }
        else if (!segment.empty() && segment != ".")
            segments.push_back(segment);
    }
    std::string resolved;
    for (std::string_view segment : segments)
    {
        if (!resolved.empty())
            resolved += '/';
        resolved += segment;
    }
    return resolved;
}

}  // namespace

OfficePackage::OfficePackage(const std::wstring& path) : m_archive(ReadFileBytes(path)) {}

bool OfficePackage::IsOfType(const Relationship& relationship, std::string_view kind)
{
    const std::size_t slash = relationship.type.rfind('/');
    // Only the text after the last slash is compared, so the same kind matches whatever namespace
    // precedes it. A type without a slash is compared whole.
    return std::string_view(relationship.type).substr(slash == std::string::npos ? 0 : slash + 1) == kind;
}

std::vector<OfficePackage::Relationship> OfficePackage::Relationships(std::string_view partName)
{
    const std::string relationshipsName = RelationshipPartName(partName);
    std::vector<Relationship> relationships;
    if (!m_archive.Contains(relationshipsName))
        return relationships;
    const std::string xml = m_archive.Extract(relationshipsName);
    XmlReader reader(xml);
    for (XmlReader::Node node = reader.Next(); node != XmlReader::Node::End; node = reader.Next())
    {
        if (node != XmlReader::Node::StartElement || reader.Name() != "Relationship")
            continue;
        const std::string* mode = reader.Attribute("TargetMode");
        const std::string* id = reader.Attribute("Id");
        const std::string* type = reader.Attribute("Type");
        const std::string* target = reader.Attribute("Target");
        // Id, type and target are required of external relationships too, as this test comes
        // before they are dropped.
        if (id == nullptr || type == nullptr || target == nullptr)
            throw OfficeFileError("a relationship is incomplete");
        // A missing mode means internal. External targets are skipped before ResolveTarget, since
        // they are not part names and it might refuse them.
        if (mode == nullptr || *mode != "External")
            relationships.push_back({*id, *type, ResolveTarget(FolderOf(partName), *target)});
    }
    return relationships;
}

std::string OfficePackage::MainPartName()
{
    // The first match wins, in the order of the relationship part.
    for (const Relationship& relationship : Relationships(""))
    {
        if (IsOfType(relationship, "officeDocument"))
            return relationship.partName;
    }
    throw OfficeFileError("the package has no main part");
}

}  // namespace office

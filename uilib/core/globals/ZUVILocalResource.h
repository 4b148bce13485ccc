#pragma once
// Brackets every load of the library's own resources (strings, images, cursors, dialogs). The
// library's resources are linked into each executable that uses it, so the resource module is
// already the right one and the scope changes nothing; it marks where library resources load.

class CZUVILocalResource
{
public:
    CZUVILocalResource() {}
    ~CZUVILocalResource() {}
    CZUVILocalResource(const CZUVILocalResource&) = delete;
    CZUVILocalResource& operator=(const CZUVILocalResource&) = delete;
};

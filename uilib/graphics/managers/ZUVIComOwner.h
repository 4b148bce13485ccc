#pragma once
// Sole ownership of a COM object: its one reference is released with the owner.

#include <unknwn.h>

#include <memory>

struct CZUVIComRelease
{
    void operator()(IUnknown* object) const { object->Release(); }
};

template <class Interface>
using CZUVIComOwner = std::unique_ptr<Interface, CZUVIComRelease>;

#pragma once
// A framework exception that counts its live instances, so that a test sees whether whoever caught
// it (the exception border, above all) freed it.

#include "platform/mfc/MfcExceptions.h"

class CCountedException : public CException
{
public:
    CCountedException() { ++Live(); }
    ~CCountedException() override { --Live(); }

    static int& Live()
    {
        static int live = 0;
        return live;
    }
};

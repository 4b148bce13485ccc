// Status codes as the grid shows and the pool counts them.
#include "app/engine/VerifyRecords.h"

#include <gtest/gtest.h>

#include <cstring>

// A table of status codes goes through all four functions at once, with -1 and 5 lying just
// outside the named codes. Both must fall back to "Unchecked" and count as neither valid nor
// invalid.
TEST(VerifyStatus, TextsAndCounting)
{
    struct Case
    {
        int status;
        const char* text;
        bool valid;
        bool invalid;
    };
    // Codes 2 and 3 share a text and both count as invalid, while 4 counts on neither side because
    // its check is still running.
    const Case cases[] = {{-1, "Unchecked", false, false}, {0, "Unchecked", false, false},
                          {1, "Valid", true, false},       {2, "Invalid", false, true},
                          {3, "Invalid", false, true},     {4, "Verifying", false, false},
                          {5, "Unchecked", false, false}};
    for (const Case& c : cases)
    {
        EXPECT_STREQ(StatusTextUtf8(c.status), c.text) << c.status;
        // The expected text is widened character by character, which is enough because these texts
        // are plain ASCII.
        EXPECT_EQ(std::wstring(StatusText(c.status)), std::wstring(c.text, c.text + std::strlen(c.text))) << c.status;
        EXPECT_EQ(IsValidStatus(c.status), c.valid) << c.status;
        EXPECT_EQ(IsInvalidStatus(c.status), c.invalid) << c.status;
    }
}

TEST(VerifyRecords, ADnsSendRecordIsAZeroFilledFixedBlock)
{
    const STRUCT_SEND_DNS record;
    // The exact size is pinned, so an added member or changed padding fails here.
    EXPECT_EQ(sizeof(record), 1044u);
    for (char c : record.server)
        EXPECT_EQ(c, '\0');
}

// libcurl's process-wide start and end belong to the application; the test run does the same.
#include "app/services/HttpClient.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!HttpGlobalInit())
    {
        fprintf(stderr, "libcurl.dll could not be loaded beside the test program\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    HttpGlobalCleanup();
    return result;
}

// Database errors go to the web service: each failed statement's text is queued and one
// detached upload thread per text drains whatever the queue holds into one request.
#pragma once

#include <string>

void QueueErrorText(std::string text);

// One upload request with every queued text, concatenated; sent even when the queue is
// already empty. Texts of a failed request are not put back.
void UploadErrorLog();

// The update check at start-up: when the web service offers a newer version, the offer is
// written enciphered into the hand-off file for the maker's updater, which is then started.
#pragma once

// True when the service offered a newer version and the hand-off file has been written. Tells
// the user first when the keys file is missing or damaged (CheckServiceKeys), and then is false.
bool CheckForUpdate();

// Starts "Quorvel Update.exe" from the program's own folder and asks the program to quit, also
// when the updater cannot be started (after telling the user why). False (the program goes on)
// only when the hand-off file is missing.
bool RunUpdater();

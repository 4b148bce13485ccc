// The server parameter list: integers by index that the web service hands out and the DNS
// query builder reads (indices 0 to 3), kept in g_ServerParams.
#pragma once

// True when a new list arrived and was stored; entries beyond it keep their earlier values.
bool FetchServerParams();

void SetServerParam(int index, int value);  // keeps an existing entry
bool RemoveServerParam(int index);
bool GetServerParam(int index, int& value);

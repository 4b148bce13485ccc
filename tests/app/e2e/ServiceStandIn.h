#pragma once
// The web-service stand-in that run-e2e.sh starts on loopback (its plain port in
// DAPPLIN_E2E_SERVICE): what the program asked of it, and the answers it gives.

#include <string>

namespace e2e
{
// False when the run has no stand-in.
bool HasServiceStandIn();
// The JSON list of the service calls that arrived, as the stand-in recorded them.
std::string ServiceRequests();
// Sets answer settings (a JSON object), e.g. {"status":"1"}; true once the stand-in took them.
bool SetServiceAnswers(const std::string& settings);
// Forgets the calls and restores the default answers.
bool ResetServiceStandIn();
}  // namespace e2e

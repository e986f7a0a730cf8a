#pragma once

#include "platform/sdk/json/HeskParam.h"

// The publisher's check of a login, which the game and the demo pages share. Login data holds "name", "uid" and the
// proof "ext".

namespace Marlo::Hesk::LoginCheck {

/// With the simulated SDK and no login server set, the simulation checks its own token.
bool IsSimulated();
/// Gives the check answer in a later frame, or nothing when the request failed.
Task<HeskText> AskPublisher(HeskParam loginData);
/// The JSON body of a request to our own login-verify server.
std::string MakeVerifyRequest(const HeskParam& loginData);

}  // namespace Marlo::Hesk::LoginCheck

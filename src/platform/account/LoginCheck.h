#pragma once

#include "platform/sdk/json/HeskParam.h"

namespace Engine {
class WebRequest;
}

// The publisher's check of a login, which the game and the demo pages share. Login data holds "name", "uid" and the
// proof "ext".

namespace Marlo::Hesk::LoginCheck {

/// A check answer is a short record; anything longer is no answer.
inline constexpr std::size_t MAX_ANSWER_BYTES = 64 << 10;
/// Real seconds that the publisher's check may take, however slowly its server sends.
inline constexpr float PUBLISHER_TIMEOUT = 10;

/// Why a login let no one in, as the player is told.
enum class LoginFailure {
    None,
    NoServer,     ///< No server answered in time.
    Refused,      ///< A server, or the SDK, said no.
    Unreadable,   ///< An answer came that is no check answer, or too large to be one.
    ServerError,  ///< The server answered with an error of its own, or sent the check elsewhere.
};

/// A check answer, or why none came.
struct CheckReply {
    HeskText Answer;
    LoginFailure Failure = LoginFailure::None;
};

/// With the simulated SDK and no login server set, the simulation checks its own token.
bool IsSimulated();
/// Gives the check answer in a later frame, or why there is none.
Task<CheckReply> AskPublisher(HeskParam loginData);
/// The body of a finished request, or why it brought none.
CheckReply ReplyOf(const WebRequest& request);
/// Why a check answer lets no one in; `None` for a success.
LoginFailure Judge(const HeskText& answer);
/// The JSON body of a request to our own login-verify server.
std::string MakeVerifyRequest(const HeskParam& loginData);

}  // namespace Marlo::Hesk::LoginCheck

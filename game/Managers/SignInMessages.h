#pragma once

#include <string>

// What the player is told, in the game's error panel, when signing in or playing on is not
// possible: why, in the service's own words where it gives them, and what to do.
namespace SignInMessages {

// A minor-protection answer other than a let-in; `extra` is the service's text for it.
std::string Refusal(int code, const std::string& extra);
// `why` (a refusal, no play time left) heard while playing: the game is about to save and go
// back to the start scene.
std::string PlayStops(const std::string& why);
// A let-in with no play time left.
std::string NoPlayTimeLeft();
std::string LoginCancelled();
// An account service failure with its code, at the silent sign-in or at a login.
std::string SilentSignInFailed(int code);
std::string LoginFailed(int code);
std::string LoginBroken();
std::string AccountNoAnswer();
std::string CheckNoAnswer();

}  // namespace SignInMessages

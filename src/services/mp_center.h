#pragma once

#include "engine/base/event.h"
#include "platform/backend.h"

#include <string>

namespace luminars {

class ZBMatch;
struct ZBPvPResult;

// The player's side of a turn-based match.
struct MPMatch {
    std::string MyPlayerID;
};

// Keeps the player signed in: one attempt at a time, another every 15 seconds while signed out, and one at once for
// a call that needs it.
class MPCenter {
public:
    // Signs in; when already signed in it completes at once. If the attempt fails, onFailedAction runs once, and
    // onCompleteAction still waits for a later attempt to succeed. A further Setup replaces both.
    static void Setup(Action onCompleteAction, platform::OnError onFailedAction);
    // Whether the player is signed in. Only when not, one of the callbacks runs, once, on a later step: after the
    // attempt that this starts or joins. Before Setup nothing is attempted, and it is `fail`.
    static bool CheckTrySignIn(Action success = {}, platform::OnError fail = {});
    // Runs the action now, or as soon as the player is signed in.
    static void WhenSignedIn(Action action, platform::OnError fail = {});

    // These only raise their events.
    static void SignOut();
    static void LoadCurrentMatches();

    // There is no turn-based play, so these do nothing.
    static void AcceptInvite(const std::string& /*invitationID*/) {}
    static void PlayInvitationMatch(const std::string& /*inviteID*/) {}
    static void StartMatch(const ZBMatch& /*match*/) {}
    static void CompleteTurn(const ZBMatch& /*match*/) {}
    static void FinishMatch(const ZBMatch& /*match*/) {}

    // Asks the simulated head-to-head opponent to answer the player's latest ball. The callback runs once: after a
    // pause in real time, or at once when the opponent is level. A caller that can end first must guard it.
    static void SendPvpShotResult(const ZBMatch& match, std::function<void(const ZBPvPResult&)> onResult);
    // The opponent's strength from 0 to 1; it is 0.75 for equal ratings.
    static float CalculateDifficulty(int myOvr, int opponentOverall);

    static constexpr const char* signedOutPlayerID = "Player";
    static constexpr const char* signedOutPlayerName = "You";

    static inline bool isSetup = false;
    // Clearing it makes the next retry sign in again.
    static inline bool isLoggedIn = false;
    static inline bool isLoggingIn = false;
    static inline std::string PlayerID = signedOutPlayerID;
    static inline const std::string CPUID = "CPU";
    // The display name, which is also the friend code.
    static inline std::string PlayerName = signedOutPlayerName;
    static inline MPMatch CurrentMatch;

    static inline Event<> OnSignedOut;
    static inline Event<> OnMatchesRefreshed;
};

} // namespace luminars

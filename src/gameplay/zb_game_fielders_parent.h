#pragma once

#include "engine/base/event.h"
#include "gameplay/zb_game_fielder.h"

namespace luminars {

class ZBGameControl;
struct ZBTeam;

// The fielding side: it sets the field, dresses the figures and sends the nearest after the ball.
class ZBGameFieldersParent {
public:
    static constexpr int fielderCount = 11;

    explicit ZBGameFieldersParent(ZBGameControl& control);

    void SetTeam(std::shared_ptr<ZBTeam> team) { myTeam = std::move(team); }
    void SetNewField();
    void NewBall(int bowlerID, int keeperID, const Node& lookAt);
    void ResetPositions(const Node& lookAt);

    // One step after a hit; and one step of a delivery or a miss.
    void FieldingLogic();
    void KeeperKeep(const Node& stumps);
    // Whoever has stopped the ball throws it to the keeper.
    void StartThrowBack();
    // Keeps the figures' clips to game time, but for the one whom a wicket is about.
    void SetAnimSpeed();

    // Everyone but the owner of that node celebrates.
    void CelebrateWicket(const Node& target);
    void GatherTogether(const Node& target);
    void StopRunning();
    void HideAllFielders();

    ZBGameFielder& FindClosestFielder(Vec3 point);
    Vec3 GetBallPosition() const;

    // The keeper, nine outfielders and the bowler.
    std::vector<ZBGameFielder> fielders;
    Event<> onFieldLogic;
    Event<> onFieldReset;

private:
    ZBGameFielder& Keeper() { return fielders.front(); }
    ZBGameFielder& Bowler() { return fielders.back(); }
    void Chase();

    ZBGameControl& gameControl;
    ZBGameBall& gameBall;
    std::shared_ptr<ZBTeam> myTeam;
    std::vector<const Cricketer*> cricketers;
    // How long until they react to the shot. Nothing before there is one.
    std::optional<float> currentWait;
    float timeSinceBall = 0;
    int closestFielderLast = 0;
    const ZBGameFielder* wicketTaker = nullptr;
};

} // namespace luminars

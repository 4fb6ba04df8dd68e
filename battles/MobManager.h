#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class AiMove;
class DrawCircle;
class MMapGuide;
class NpcGacha;
class PlayerController;

// The open world's bot manager: its walkers, the gacha stands, the random-point areas, the gates,
// the ground guide lines and the open world's tutorial guides.
class MobManager : public engine::Component {
public:
    static constexpr float kWalkerClearance = 1.0f;
    static constexpr float kStandingClearance = 2.0f;
    static constexpr int kMaxDraws = 100;
    static constexpr float kFallbackReach = 100.0f;  // how far from an area its fallback point may be
    static constexpr int kWalkableArea = 1;  // the navigation area mask of every sample
    static constexpr float kTutBattleDelay = 1.0f;

    static inline engine::Ref<MobManager> Instance;

    // Set with the scene.
    engine::Ref<PlayerController> character;
    std::vector<engine::Ref<AiMove>> aiMoves;
    engine::Ref<AiMove> aiMoveTut;
    std::vector<engine::Ref<DrawCircle>> objPoints;        // the walkers' goals
    std::vector<engine::Ref<DrawCircle>> objPointRandoms;  // the player's standing points
    int layer = 0;  // what a random point keeps clear of
    std::vector<engine::Ref<engine::Transform>> posGates;
    engine::Ref<engine::GameObject> objTutPlay;
    engine::Ref<engine::GameObject> objTutLifting;
    engine::Ref<engine::GameObject> UiObjTutBattle;
    engine::Ref<engine::GameObject> objTutBattle;
    std::vector<engine::Ref<NpcGacha>> npcGachas;
    std::vector<engine::Ref<MMapGuide>> mMapGuides;  // the tutorial points them at the figure

    bool isTutGacha = false;  // its starting value comes with the scene
    bool isTutPlay = false;
    bool isTutLifting = false;
    bool isTutBattle = false;

    // A random point of the walkers' areas on the mesh, clear of `layer`.
    engine::Vector3 GetPointRandom() const;
    // Where the player's figure stands when the open world is entered.
    engine::Vector3 GetPointLobbyRandom() const;
    // A random gate's position; the origin without gates.
    engine::Vector3 GetPointGate() const;
    const std::vector<engine::Ref<AiMove>>& GetListAiMoves() const { return aiMoves; }
    const std::vector<engine::Ref<NpcGacha>>& GetNpcGachas() const { return npcGachas; }

    void StartTutMoveToPlay();
    void StartTutMoveToLifting();
    void DoneMoveToLifting();
    // Started by the scene's content: the tutorial walker stands and the guide shows after 1 s.
    void StartTutBattle();
    void DoneTutBattle();
    // Points ground guide `index` at `target` and shows its line; no target hides the line.
    void GuideTo(int index, engine::Transform* target);
    // The stand tutorial's end: step 5 stored as done and every stand stops ignoring the player.
    void EndTut();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vector3 PointIn(const std::vector<engine::Ref<DrawCircle>>& areas, float clearance) const;
    engine::Routine ShowTutBattle();
};

}  // namespace game

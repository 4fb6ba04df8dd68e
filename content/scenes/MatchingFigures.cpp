#include "content/scenes/MatchingFigures.h"

#include <fmt/format.h>

#include "battles/AiMove.h"
#include "battles/CharacterMove.h"
#include "content/scenes/PlayScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/BalloonRacingController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

constexpr int kWalkers = 5;
const engine::Vector3 kLabels{0, 2.6f, 0};

engine::SkinnedMeshRenderer* Body(Transform* figure) {
    auto* body = GameObject::Create("Body", figure)->AddComponent<engine::SkinnedMeshRenderer>();
    body->mesh = "body_robbig_0";
    return body;
}

// The labels' canvas above a figure, hidden until a CP is shown: canvas / label holder / label.
engine::Text* LabelOver(Transform* figure, const char* name) {
    Transform* canvas = figure->Find("objCanvas");
    if (!canvas) {
        canvas = GameObject::Create("objCanvas", figure)->transform();
        canvas->SetLocalPosition(kLabels);
        canvas->gameObject()->SetActive(false);
    }
    Transform* holder = GameObject::Create(fmt::format("{}Holder", name), canvas)->transform();
    return GameObject::Create(name, holder)->AddComponent<engine::Text>();
}

}  // namespace

void BuildMatchingFigures(const PlayScene& scene) {
    BalloonRacingController* controller = scene.controller;
    if (!controller) return;
    Transform* root = GameObject::Create("Figures")->transform();
    auto* figure = GameObject::Create("characterMove", root)->AddComponent<CharacterMove>();
    figure->skinnedMesh = Body(figure->transform());
    figure->txtName = LabelOver(figure->transform(), "txtName");
    figure->txtCp = LabelOver(figure->transform(), "txtCp");
    controller->characterMove = figure;
    for (int i = 0; i < kWalkers; ++i) {
        GameObject* object = GameObject::Create(fmt::format("aiMove{}", i), root);
        auto* walker = object->AddComponent<AiMove>();
        walker->typeMap = TypeMap::Matching;
        walker->skinnedMesh = Body(object->transform());
        walker->txtName = LabelOver(object->transform(), "txtName");
        walker->txtCp = LabelOver(object->transform(), "txtCp");
        object->SetActive(false);
        controller->aiMoves.emplace_back(walker);
    }
}

}  // namespace game

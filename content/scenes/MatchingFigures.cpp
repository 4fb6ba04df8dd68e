/*
 * Populates the matching map with the player's figure, two gate triggers and a set of walkers, and
 * hands the figure and walkers to the scene's BalloonRacingController. The figure holds several
 * model variants of which one is active: arrays indexed by model keep the parts of each, and
 * single fields mirror those of the active one. Walkers are simpler, with one body directly under
 * them, and start hidden. Body and LabelOver serve both kinds.
 */
#include "content/scenes/MatchingFigures.h"

#include <cstddef>

#include <fmt/format.h>

#include "battles/AiMove.h"
#include "battles/CharacterMove.h"
#include "content/scenes/PlayScene.h"
#include "content/templates/PlayerTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/UiLookAtCamera.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

constexpr int kWalkers = 5;
const engine::Vector3 kLabels{0, 2.6f, 0};
constexpr float kFigureSpeed = 6.0f;
constexpr float kTurnSmoothTime = 0.1f;
const engine::Vector3 kFigureAt{0, 0, 0};
const engine::Vector3 kWingAnchor{0, 1.5f, -0.3f};
const engine::Vector3 kPetOffset{1.2f, 0, -0.8f};
// The gym gate along +z from the figure, the battle gate along +x.
const engine::Vector3 kGymGate{0, 1, 8};
const engine::Vector3 kBattleGate{8, 1, 0};
// Both gates use this box unrotated, centred on their position. The gym gate covers x -2 to 2 and
// z 7 to 9, the battle gate x 6 to 10 and z -1 to 1, and both stand from y 0 to 2.
const engine::Vector3 kGateSize{4, 2, 2};

engine::SkinnedMeshRenderer* Body(Transform* figure, int model) {
    auto* body = GameObject::Create("Body", figure)->AddComponent<engine::SkinnedMeshRenderer>();
    // The model number picks the mesh by name, so model 2 uses body_robbig_2.
    body->mesh = fmt::format("body_robbig_{}", model);
    // Only this model is given a blend shape name; for the others the list is left as it was, so
    // code that drives the shape must check the model first.
    if (model == CharacterMove::kBlendModel) body->blendShapeNames = {"Bulk"};
    return body;
}

// The labels' canvas above a figure, hidden until a CP is shown, facing the way the camera looks:
// canvas / label holder / label.
engine::Text* LabelOver(Transform* figure, const char* name) {
    // The first label creates the canvas and the second finds it, so name and CP share one canvas
    // and appear together. The canvas is already inactive by then, so the lookup relies on finding
    // inactive children; otherwise each label would get its own.
    Transform* canvas = figure->Find("objCanvas");
    if (!canvas) {
        canvas = GameObject::Create("objCanvas", figure)->transform();
        canvas->SetLocalPosition(kLabels);
        canvas->gameObject()->AddComponent<UiLookAtCamera>();
        canvas->gameObject()->SetActive(false);
    }
    Transform* holder = GameObject::Create(fmt::format("{}Holder", name), canvas)->transform();
    return GameObject::Create(name, holder)->AddComponent<engine::Text>();
}

// The player's figure: a character controller and four model variants, each with its animator,
// body, labels and wing anchor; the first shown.
CharacterMove* BuildFigure(Transform* root) {
    GameObject* object = GameObject::Create("characterMove", root);
    object->transform()->SetPosition(kFigureAt);
    auto* figure = object->AddComponent<CharacterMove>();
    // The controller sits on the parent of the variants, so the same body moves whichever model is
    // shown.
    figure->controller = AddWalkingBody(*object);
    figure->speed = kFigureSpeed;
    figure->turnSmoothTime = kTurnSmoothTime;
    figure->petOffset = kPetOffset;
    for (int i = 0; i < CharacterMove::kModels; ++i) {
        const auto at = static_cast<std::size_t>(i);
        GameObject* variant = GameObject::Create(fmt::format("RobBig{}", i), object->transform());
        figure->animRobBigs[at] = variant->AddComponent<engine::Animator>(FigureAnimatorController());
        figure->skinnedMeshRobs[at] = Body(variant->transform(), i);
        figure->txtNames[at] = LabelOver(variant->transform(), "txtName");
        figure->txtCps[at] = LabelOver(variant->transform(), "txtCp");
        figure->posItemWings[at] = GameObject::Create("Wing", variant->transform())->transform();
        figure->posItemWings[at]->SetLocalPosition(kWingAnchor);
        // Exactly one variant is left active, number 0; its inactive siblings are fully built, so
        // changing model needs no new objects.
        variant->SetActive(i == 0);
    }
    // These five fields must describe the active variant. Code that activates another one has to
    // repoint them all from the arrays at the same index, or animation, labels and wings would act
    // on a hidden model.
    figure->animator = figure->animRobBigs[0];
    figure->skinnedMesh = figure->skinnedMeshRobs[0];
    figure->txtName = figure->txtNames[0];
    figure->txtCp = figure->txtCps[0];
    figure->posItemWing = figure->posItemWings[0];
    return figure;
}

// A gate's trigger box, known to the figure by its tag.
void BuildGate(const char* tag, Transform* parent, const engine::Vector3& at) {
    GameObject* gate = GameObject::Create(tag, parent);
    gate->tag = tag;
    gate->transform()->SetPosition(at);
    auto* box = gate->AddComponent<engine::BoxCollider>();
    // A trigger reports the overlap without blocking, so the figure can walk into the gate.
    box->isTrigger = true;
    box->size = kGateSize;
}

}  // namespace

void BuildMatchingFigures(const PlayScene& scene) {
    BalloonRacingController* controller = scene.controller;
    // With no controller there is nothing to hand the figures to, so nothing is built, not even
    // the gates.
    if (!controller) return;
    Transform* root = GameObject::Create("Figures")->transform();
    controller->characterMove = BuildFigure(root);
    BuildGate("BoxGate", root, kGymGate);
    BuildGate("BoxGate2", root, kBattleGate);
    for (int i = 0; i < kWalkers; ++i) {
        GameObject* object = GameObject::Create(fmt::format("aiMove{}", i), root);
        auto* walker = object->AddComponent<AiMove>();
        walker->typeMap = TypeMap::Matching;
        // Walkers all use model 0, attached directly without a variant object in between.
        walker->skinnedMesh = Body(object->transform(), 0);
        walker->txtName = LabelOver(object->transform(), "txtName");
        walker->txtCp = LabelOver(object->transform(), "txtCp");
        object->SetActive(false);
        // Hidden walkers are listed too, so the controller can reach them and switch them on when
        // needed.
        controller->aiMoves.emplace_back(walker);
    }
}

}  // namespace game

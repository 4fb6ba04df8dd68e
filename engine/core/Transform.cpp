/*
 * Keeps each object's pose relative to its parent and works out world values on demand by walking
 * up the parent chain, with no cached result to go stale. Points go through the full matrix, while
 * world rotation and scale are combined separately from quaternions and per-axis factors. World
 * setters convert into the parent's space and store local values. Position writes go through
 * Place, which records watched transforms in a static list shared by all instances. SetParent
 * keeps the parent link and the child list in agreement and then brings scene and active state
 * into line.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Translation times rotation times scale, so a point is scaled first, then rotated, then moved.
// With no rotation, scale 2 and position (10,0,0), the point (1,0,0) lands at (12,0,0).
glm::mat4 LocalMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position.glm());
    m *= glm::mat4_cast(rotation.glm());
    return glm::scale(m, scale.glm());
}

glm::mat4 WorldMatrix(const Transform* t) {
    glm::mat4 m = LocalMatrix(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? WorldMatrix(t->parent()) * m : m;
}
}  // namespace

Vector3 Transform::position() const { return parentTransform ? parentTransform->TransformPoint(localPos) : localPos; }

void Transform::SetPosition(const Vector3& world) {
    Place(parentTransform ? parentTransform->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const { return parentTransform ? parentTransform->rotation() * localRot : localRot; }

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse has to be multiplied on the
    // left to get the local part back.
    localRot = parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * world : world;
}

// Multiplies factors axis by axis and ignores rotations in between, so under a rotated parent with
// unequal scales it only approximates the real stretch.
Vector3 Transform::lossyScale() const {
    return parentTransform ? Vector3::Scale(parentTransform->lossyScale(), localScl) : localScl;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    glm::vec4 p = WorldMatrix(this) * glm::vec4(local.glm(), 1.0f);
    return {p.x, p.y, p.z};
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    glm::vec4 p = glm::inverse(WorldMatrix(this)) * glm::vec4(world.glm(), 1.0f);
    return {p.x, p.y, p.z};
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 direction = worldTarget - position();
    // The limit is on the squared length: a target closer than about 1e-6 gives no usable
    // direction, and the rotation stays as it was.
    if (direction.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // A parent from this transform's own subtree would close a loop, and the walks up the parent
    // chain would never end.
    if (newParent == parentTransform || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    GameObject& object = *gameObject();
    bool wasActive = object.activeInHierarchy();
    // The world pose has to be read while the old parent is still linked, since these getters go
    // through it.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    if (parentTransform) {
        auto& siblings = parentTransform->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parentTransform = newParent;
    if (newParent) newParent->children.push_back(this);
    object.RefreshActiveBelow();
    Runtime::Get().TreeChanged();
    if (worldPositionStays) {
        // The setters now convert through the new parent, which is why the link is changed before
        // them.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
        // World scale 6 under a parent scale of 2 gives local scale 3. A parent axis of 0 counts
        // as 1 to avoid dividing by zero.
        localScl = {worldScale.x / safe(parentScale.x), worldScale.y / safe(parentScale.y), worldScale.z / safe(parentScale.z)};
    }
    Runtime& runtime = Runtime::Get();
    if (newParent && newParent->gameObject()->scene() != object.scene())
        runtime.MoveToScene(object, *newParent->gameObject()->scene());
    bool isActive = object.activeInHierarchy();
    // Activation changes are handled last, once links, pose and scene are settled, and only if the
    // move really changed the object's effective state.
    if (isActive && !wasActive) runtime.ActivateHierarchy(object);
    if (!isActive && wasActive) runtime.DeactivateHierarchy(object);
}

Transform::~Transform() {
    // The static list holds plain pointers, so a listed transform must leave it before it dies.
    // The flag spares the others the search.
    if (moveListed) std::erase(movedWatched, this);
}

void Transform::ClearWatchedMoves() {
    // Place skips a transform whose flag is set, so without this reset it would not be listed
    // again.
    for (Transform* moved : movedWatched) moved->moveListed = false;
    movedWatched.clear();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children[index] : nullptr;
}

// Takes one name per pass and looks only at direct children: "a/b" finds "a" here, then "b" below
// it. Among equal names the first sibling wins, with no return to try another. An empty path gives
// null, not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children)
            if (child->gameObject()->name == name) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == ancestor) return true;
    return false;
}

std::vector<Transform*>* Transform::SiblingList() const {
    return parentTransform ? &parentTransform->children : nullptr;
}

int Transform::GetSiblingIndex() const {
    auto* siblings = SiblingList();
    if (!siblings) return 0;
    return static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = SiblingList();
    if (!siblings) return;  // root order is the scene's creation order
    siblings->erase(std::remove(siblings->begin(), siblings->end(), this), siblings->end());
    // Clamped after the removal, so the index is the final place: moving A to 2 in [A,B,C] leaves
    // [B,C] and inserts at the end, giving [B,C,A].
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, const_cast<Transform*>(this));
}

// The count still includes this transform, so it is one too high, and the clamp in SetSiblingIndex
// brings it down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(childCountOfParent()); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

int Transform::childCountOfParent() const { return parentTransform ? parentTransform->childCount() : 0; }

}  // namespace engine

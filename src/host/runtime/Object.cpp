/*
 * Keeps the scene tree: an object owns its children and components and caches its matrices and its
 * visibility. A change of placement drops the matrices and lists a watched object among the
 * altered; changes of structure raise shared counters. Visibility runs down from parent to
 * children, then wakes and settles the components below. Destroy makes handles absent at once but
 * leaves the memory to the Runtime, which frees it in Sweep.
 */
#include "host/runtime/Object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "host/runtime/Runtime.h"

namespace tenfold {
namespace {

std::vector<const Object*>& AlteredObjects() {
  static std::vector<const Object*> altered;
  return altered;
}

std::uint64_t rearrangements = 0;
std::uint64_t relayerings = 0;

}  // namespace

Object::~Object() {
  if (altered_) std::erase(AlteredObjects(), this);
}

void Object::SetPosition(glm::vec3 value) { Place(position_, value); }

void Object::SetAngles(glm::vec3 value) { Place(angles_, value); }

void Object::SetScale(glm::vec3 value) { Place(scale_, value); }

void Object::Place(glm::vec3& field, glm::vec3 value) {
  if (value == field) return;
  field = value;
  localMatrix_.reset();
  inverseMatrix_.reset();
  MarkAltered();
}

// Negative turns come out positive: -90 gives 270. For a tiny negative such as -0.000001 the sum
// rounds to 360 itself, which the check turns into 0.
float Object::WrapYaw(float degrees) {
  const float yaw = glm::mod(degrees, 360.0f);
  return yaw < 360 ? yaw : 0;
}

void Object::MarkAltered() {
  if (watch_ == kUnwatched || std::exchange(altered_, true)) return;
  AlteredObjects().push_back(this);
}

// The destructor does not look into a list already handed over, so the caller must use it before
// any of its objects is freed.
void Object::TakeAltered(std::vector<const Object*>& into) {
  into.clear();
  into.swap(AlteredObjects());
  for (const Object* object : into) object->altered_ = false;
}

void Object::SetBeginsLayer(bool begins) {
  if (std::exchange(beginsLayer_, begins) != begins) MarkRelayered();
}

std::uint64_t Object::Relayerings() { return relayerings; }

void Object::MarkRelayered() { ++relayerings; }

std::uint64_t Object::Rearrangements() { return rearrangements; }

// Each glm call multiplies on the right, so the last one applies to a point first: scale, roll,
// pitch, yaw, then the move.
glm::mat4 Object::LocalMatrix() const {
  if (localMatrix_) return *localMatrix_;
  glm::mat4 matrix(1);
  matrix[3] = {position, 1};
  if (angles.y != 0) matrix = glm::rotate(matrix, glm::radians(angles.y), {0, 1, 0});
  if (angles.x != 0) matrix = glm::rotate(matrix, glm::radians(angles.x), {1, 0, 0});
  if (angles.z != 0) matrix = glm::rotate(matrix, glm::radians(angles.z), {0, 0, 1});
  return *(localMatrix_ = glm::scale(matrix, scale));
}

const glm::mat4& Object::InverseMatrix() const {
  if (!inverseMatrix_) inverseMatrix_ = glm::inverse(LocalMatrix());
  return *inverseMatrix_;
}

glm::mat4 Object::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

glm::vec3 Object::WorldPosition() const { return parent_ ? parent_->ToWorld(position) : position; }

void Object::SetWorldPosition(glm::vec3 point) { SetPosition(parent_ ? parent_->ToLocal(point) : point); }

glm::vec3 Object::ToWorld(glm::vec3 point) const {
  for (const Object* object = this; object; object = object->parent_) {
    point = object->angles == glm::vec3(0) ? point * object->scale + object->position
                                           : glm::vec3(object->LocalMatrix() * glm::vec4(point, 1));
  }
  return point;
}

// The ancestors go first, since each object's inverse expects a point in its parent's space. With
// position 10, scale 2 and no angles, 16 becomes (16 - 10) / 2 = 3.
glm::vec3 Object::ToLocal(glm::vec3 point) const {
  if (parent_) point = parent_->ToLocal(point);
  if (scale.x * scale.y * scale.z == 0) return point - position;  // Tweened down to nothing: there is no inverse.
  return angles == glm::vec3(0) ? (point - position) / scale : glm::vec3(InverseMatrix() * glm::vec4(point, 1));
}

float Object::Yaw() const { return WrapYaw(angles.y); }

void Object::Face(glm::vec3 worldPoint) {
  const glm::vec3 way = (parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - position;
  if (way.x == 0 && way.z == 0) return;
  // atan2 takes x before z, so that +Z gives 0 and a way of (1, 0, 0) gives 90.
  SetAngles({angles_.x, WrapYaw(glm::degrees(std::atan2(way.x, way.z))), angles_.z});
}

void Object::SetShown(bool shown) {
  if (shown != shown_) MarkAltered();
  shown_ = shown;
  UpdateVisibility();
}

void Object::UpdateVisibility() {
  const bool visible = shown_ && !dying_ && (!parent_ || parent_->visible_);
  if (visible == visible_) return;
  SpreadVisibility(visible);

  // The flags of the whole subtree are set by now, so a waking component sees the new state. Wake
  // may hide or destroy objects again, hence the second look at visible_; destroyed ones stay
  // allocated until Sweep, so the gathered pointers hold.
  const std::vector<Component*> components = ComponentsBelow(Reach::Shown);
  for (Component* component : components) {
    if (component->owner_->visible_) component->Wake();
  }
  for (Component* component : components) component->Settle();
}

void Object::SpreadVisibility(bool visible) {
  if (beginsLayer_ && visible != visible_) MarkRelayered();
  visible_ = visible;
  for (const auto& child : children_) {
    if (child->shown_) child->SpreadVisibility(visible && !child->dying_);
  }
}

void Object::Wake() {
  for (Component* component : ComponentsBelow(Reach::All)) component->Wake();
}

// Setting dying_ first stops a second call from a callback and makes UpdateVisibility hide the
// subtree while handles still work. Handles turn absent only after the components are destroyed.
// The object must have a parent, as Detach reads it.
void Object::Destroy() {
  if (!IsAlive() || std::exchange(dying_, true)) return;
  UpdateVisibility();
  for (Component* component : ComponentsBelow(Reach::All)) component->Destroy();
  MarkTreeDestroyed();
  Service<Runtime>().Bury(Detach());
}

void Object::MarkTreeDestroyed() {
  MarkDestroyed();
  for (const auto& child : children_) child->MarkTreeDestroyed();
}

// One new number goes to the object and all its ancestors, so a change anywhere below shows at the
// top by comparing a single value.
void Object::MarkRearranged() {
  const std::uint64_t stamp = ++rearrangements;
  for (Object* object = this; object; object = object->parent_) object->rearranged_ = stamp;
}

Object& Object::AddChild(std::string childName, bool shown) {
  Object& child = *children_.emplace_back(std::make_unique<Object>());
  child.name = std::move(childName);
  child.layer = layer;
  child.parent_ = this;
  child.shown_ = shown;
  child.visible_ = shown && visible_;
  child.MarkRearranged();  // It starts with a mark of its own, which no object that went before it had.
  return child;
}

void Object::SetParent(Object& parent) {
  if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
  // Read before Detach clears the parent; SetWorldPosition then works it back through the new one.
  // A world x of 10 under an unturned, unscaled parent at 4 becomes a local 6.
  const glm::vec3 where = WorldPosition();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  parent.MarkRearranged();
  MarkRelayered();
  MarkAltered();
  SetWorldPosition(where);
  UpdateVisibility();
}

std::unique_ptr<Object> Object::Detach() {
  parent_->MarkRearranged();
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// The index counts after the object is taken out: in A, B, C, moving A to 2 gives B, C, A.
void Object::SetSiblingIndex(int index) {
  Object& parent = *Ref(parent_);
  std::unique_ptr<Object> self = Detach();
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
  parent_ = &parent;
  parent.MarkRearranged();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Goes depth first: a match deep under the first child wins over the second child itself.
Object* Object::FindNamed(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->name == wanted) return child.get();
    if (Object* found = child->FindNamed(wanted)) return found;
  }
  return nullptr;
}

std::string Object::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

void Object::SetLayerBelow(std::string_view layerName) {
  layer = layerName;
  for (const auto& child : children_) child->SetLayerBelow(layerName);
}

Component& Object::Attach(std::unique_ptr<Component> owned, unsigned hooks) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.owner_ = this;
  component.hooks_ = hooks;
  if (visible_) {
    component.Wake();
    component.Settle();
  }
  return component;
}

std::vector<Component*> Object::ComponentsBelow(Reach reach) const {
  std::vector<Component*> components;
  Gather(reach, components);
  return components;
}

void Object::Gather(Reach reach, std::vector<Component*>& into) const {
  for (const auto& component : components_) into.push_back(component.get());
  for (const auto& child : children_) {
    if (reach == Reach::All || child->shown_) child->Gather(reach, into);
  }
}

bool Object::SendMessage(std::string_view handler, int argument) {
  bool answered = false;
  // Goes by index, with the size read anew, because a handler may add components and so move the
  // vector's storage. Once a handler destroys the object, the remaining components are not asked.
  for (std::size_t i = 0; i < components_.size() && IsAlive(); ++i) {
    const auto& handlers = components_[i]->handlers_;
    const auto found = std::ranges::find(handlers, handler, &Component::Handler::name);
    if (found == handlers.end()) continue;
    found->call(argument);
    answered = true;
  }
  return answered;
}

}  // namespace tenfold

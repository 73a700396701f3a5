/*
 * Keeps the ownership tree of components: an owner lists its components in creation order and
 * indexes the named ones by upper-cased name. Construction enters a component in its owner's list,
 * SetName keeps the owner's index in step, and destruction undoes both. Deleting an owner deletes
 * what it owns, newest first.
 */
#include "classes/Component.h"

#include <algorithm>
#include <cctype>

#include "system/Exception.h"

namespace {

// Component names compare without regard to ASCII case.
std::string NameKey(const AnsiString& name) {
    std::string key = name.bytes();
    // The unsigned char cast matters: toupper is undefined for negative char values other than
    // EOF.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

const TClassInfo& TPersistent::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TPersistent, TObject>("TPersistent");
    return info;
}

const TClassInfo& TComponent::StaticClass() {
    // Left and Top of a component are its designer position; controls replace them with
    // their own bounds.
    static const TClassInfo info = pf::ClassBuilder<TComponent, TPersistent>("TComponent")
                                       .Property("Left", &TComponent::SetDesignLeft)
                                       .Property("Top", &TComponent::SetDesignTop);
    return info;
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
    destroying_ = true;
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Unlinked before the delete, and the loop rereads back() each time, so the list never
        // holds a component already being destroyed.
        components_.pop_back();
        if (!last->name_.IsEmpty()) byName_.erase(NameKey(last->name_));
        // With no owner, the child's own destructor skips Notification and Remove below.
        last->owner_ = nullptr;
        delete last;
    }
    if (owner_) {
        // The owner is told while this component is still in its list and name index.
        owner_->Notification(this);
        owner_->Remove(this);
    }
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) {
        throw Exception(AnsiString("component index " + std::to_string(index) + " out of range (" +
                                   std::to_string(ComponentCount()) + " components)"));
    }
    return components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
    // Unnamed components are never indexed.
    if (name.IsEmpty()) return nullptr;
    auto it = byName_.find(NameKey(name));
    return it == byName_.end() ? nullptr : it->second;
}

bool IsValidIdent(const std::string& name) {
    // Guards name[0] and begin() + 1 below. "Button1" passes, "1Button" does not.
    if (name.empty()) return false;
    auto isStart = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
    return isStart(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin() + 1, name.end(), [&](unsigned char c) { return isStart(c) || std::isdigit(c); });
}

void TComponent::SetName(const AnsiString& name) {
    if (name == name_) return;
    if (!name.IsEmpty() && !IsValidIdent(name.bytes())) {
        throw Exception("'" + name + "' is not a valid component name");
    }
    if (owner_) {
        TComponent* other = owner_->FindComponent(name);
        // Changing "button1" to "Button1" finds this component itself, which is allowed. Throwing
        // here leaves the old name and index intact.
        if (other && other != this) throw Exception("a component named " + name + " already exists");
        if (!name_.IsEmpty()) owner_->byName_.erase(NameKey(name_));
        if (!name.IsEmpty()) owner_->byName_[NameKey(name)] = this;
    }
    // Assigned last, because erasing the old key needs the old name.
    name_ = name;
}

void TComponent::Insert(TComponent* component) { components_.push_back(component); }

void TComponent::Remove(TComponent* component) {
    if (!component->name_.IsEmpty()) byName_.erase(NameKey(component->name_));
    pf::EraseFromBack(components_, component);
}

void SetLoading(TComponent& component, bool loading) { component.loading_ = loading; }

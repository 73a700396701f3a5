#include "classes/Component.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

#include "system/Exception.h"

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
        components_.pop_back();
        last->owner_ = nullptr;
        delete last;
    }
    if (owner_) {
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
    if (name.IsEmpty()) return nullptr;
    for (TComponent* c : components_) {
        if (strcasecmp(c->name_.c_str(), name.c_str()) == 0) return c;
    }
    return nullptr;
}

bool IsValidIdent(const std::string& name) {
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
        if (other && other != this) throw Exception("a component named " + name + " already exists");
    }
    name_ = name;
}

void TComponent::Insert(TComponent* component) { components_.push_back(component); }

void TComponent::Remove(TComponent* component) {
    // Components usually go last first, so search from the end.
    auto it = std::find(components_.rbegin(), components_.rend(), component);
    if (it != components_.rend()) components_.erase(std::next(it).base());
}

void SetLoading(TComponent& component, bool loading) { component.loading_ = loading; }

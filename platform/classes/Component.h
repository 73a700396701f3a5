#pragma once
// Persistent objects and components: ownership, names and the loading state.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "classes/TypeInfo.h"

namespace pf {

// Removes value from items, searching from the end, where objects that go in reverse order of
// creation are found at once.
template <class T>
void EraseFromBack(std::vector<T*>& items, const T* value) {
    auto it = std::find(items.rbegin(), items.rend(), value);
    if (it != items.rend()) items.erase(std::next(it).base());
}

}  // namespace pf

// An object whose properties can be stored in and loaded from a form description.
class TPersistent : public TObject {
    PF_CLASS_INFO()
};

// A component belongs to its owner, which destroys it. The components a component owns are
// indexed from 0 in the order in which they were created.
class TComponent : public TPersistent {
    PF_CLASS_INFO()

public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    // Throws Exception for an index out of range.
    TComponent* Components(int index) const;
    TComponent* FindComponent(const AnsiString& name) const;

    const AnsiString& Name() const { return name_; }
    // A valid identifier, unique among the owner's components (ignoring ASCII case), or empty.
    void SetName(const AnsiString& name);

    // True from the moment a description starts filling the component until its loading
    // completes.
    bool Loading() const { return loading_; }
    bool Destroying() const { return destroying_; }

    // A description places a component inside another one (a control inside its parent).
    virtual void SetParentComponent(TComponent*) {}
    // Told when one of the components it owns is being destroyed, so references to it can go.
    virtual void Notification(TComponent*) {}

    // Called once a description has been read completely, the owner first and then its
    // components in order; every property and reference is set by then.
    virtual void Loaded() {}

    // The position a designer shows a non-visual component at; no effect at run time.
    int DesignLeft() const { return designLeft_; }
    int DesignTop() const { return designTop_; }
    void SetDesignLeft(int left) { designLeft_ = left; }
    void SetDesignTop(int top) { designTop_ = top; }

private:
    friend void SetLoading(TComponent&, bool);

    void Insert(TComponent* component);
    void Remove(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::unordered_map<std::string, TComponent*> byName_;  // upper-case names of components_
    AnsiString name_;
    bool loading_ = false;
    bool destroying_ = false;
    int designLeft_ = 0;
    int designTop_ = 0;
};

// Marks a component as being loaded or done loading (used by the description loader).
void SetLoading(TComponent& component, bool loading);

bool IsValidIdent(const std::string& name);

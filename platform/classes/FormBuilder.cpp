/*
 * Turns a tree of FormNode data into live components hanging from a root object the caller
 * supplies. Load checks the class, then Fill and Create recurse into each other down the tree,
 * while Apply hands each value to its property's setter. A setter that needs another component
 * calls Defer, and such references wait until the whole tree exists. The steps share the lists of
 * created components, bound fields and waiting references; Undo uses the first two to roll back
 * when a step throws. A Loader serves one load, since nothing clears those lists.
 */
#include "classes/FormBuilder.h"

#include <algorithm>

#include "system/Exception.h"

namespace pf {
namespace {

// Where a failure happened, for messages: "Form1.TntButton3.Font.Name at offset 1234".
std::string Where(const std::string& path, const std::string& property, std::size_t offset) {
    std::string where = path;
    if (!property.empty()) where += "." + property;
    return where + " at offset " + std::to_string(offset);
}

class Loader : public LoadContext {
public:
    explicit Loader(TComponent& root) : root_(root) {}

    void Load(const FormNode& node) {
        const TClassInfo& rootClass = root_.ClassType();
        const TClassInfo* stored = FindClass(node.className);
        // The names may differ if the root's class descends from the stored one, so a description
        // of a base form can fill a derived form. The test stands before the try block, so a
        // mismatch leaves the root's name and loading flag as they were.
        if (node.className != rootClass.Name() && !(stored && rootClass.InheritsFrom(*stored))) {
            throw EReadError(AnsiString(Where(node.name, "", node.offset) + ": the description is of class " +
                                        node.className + ", the object is a " + rootClass.Name()));
        }
        try {
            SetLoading(root_, true);
            SetName(root_, node, node.name, UniqueRootName(node.name));
            Fill(root_, node, node.name);
            ResolveReferences();
            CheckFields(node);
            Complete();
        } catch (...) {
            Undo();
            throw;
        }
    }

    void Defer(PendingReference reference) override {
        // Runs inside a setter called by Apply, so path_, property_ and offset_ still describe the
        // property that asked. They are copied because the next Apply overwrites them.
        references_.push_back({std::move(reference), path_, property_, offset_});
    }

private:
    struct Reference {
        PendingReference pending;
        std::string path, property;
        std::size_t offset;
    };

    void Fill(TComponent& component, const FormNode& node, const std::string& path) {
        for (const FormProperty& property : node.properties) Apply(component, property, path);
        for (const FormNode& child : node.children) Create(component, child, path + "." + child.name);
    }

    void Create(TComponent& container, const FormNode& node, const std::string& path) {
        const TClassInfo* info = FindClass(node.className);
        if (!info) throw EClassNotFound(AnsiString(Where(path, "", node.offset) + ": class " + node.className + " not found"));
        if (!info->Create() || !info->InheritsFrom(TComponent::StaticClass())) {
            throw EClassNotFound(AnsiString(Where(path, "", node.offset) + ": class " + node.className +
                                            " cannot be created from a description"));
        }
        // The root owns each component however deep its container lies, so ResolveReferences can
        // look names up on the root alone. The component goes into created_ at once, because the
        // steps below can throw and Undo deletes what is listed there.
        TComponent* component = info->Create()(&root_);
        created_.push_back(component);
        SetLoading(*component, true);
        component->SetParentComponent(&container);
        SetName(*component, node, path);
        Bind(*component, node, path);
        Fill(*component, node, path);
    }

    // A second instance of a form under the same owner becomes "Form1_1", and so on.
    std::string UniqueRootName(const std::string& name) const {
        const TComponent* owner = root_.Owner();
        std::string unique = name;
        // With Form1 and Form1_1 taken by others, the loop tries Form1, Form1_1 and Form1_2 and
        // keeps the last. A name held by the root itself counts as free. Without an owner or a
        // name the loop body is skipped.
        for (int n = 1; owner && !name.empty(); ++n) {
            const TComponent* other = owner->FindComponent(AnsiString(unique));
            if (!other || other == &root_) break;
            unique = name + "_" + std::to_string(n);
        }
        return unique;
    }

    void SetName(TComponent& component, const FormNode& node, const std::string& path) {
        SetName(component, node, path, node.name);
    }

    void SetName(TComponent& component, const FormNode& node, const std::string& path, const std::string& name) {
        try {
            component.SetName(AnsiString(name));
        } catch (const Exception& e) {
            throw EReadError(AnsiString(Where(path, "", node.offset) + ": " + e.Message().bytes()));
        }
    }

    void Bind(TComponent& component, const FormNode& node, const std::string& path) {
        const FieldInfo* field = root_.ClassType().FindField(node.name);
        // A component needs no matching field, but a field that does match must accept its class.
        // Only fields that were really set reach bound_, which Undo and CheckFields rely on.
        if (!field) return;
        if (!field->bind(root_, &component)) {
            throw EReadError(AnsiString(Where(path, "", node.offset) + ": field " + node.name + " of " +
                                        root_.ClassType().Name() + " is a " + field->fieldClass->Name() +
                                        ", the component is a " + node.className));
        }
        bound_.push_back(field);
    }

    void Apply(TObject& object, const FormProperty& property, const std::string& path) {
        path_ = path;
        property_ = property.name;
        offset_ = property.offset;
        try {
            TObject* target = &object;
            std::string_view rest = property.name;
            // For "Font.Name" the first round finds Font and moves target to its object; the
            // second sees no dot, takes the whole rest as the name and calls the setter of Name.
            for (int depth = 0;; ++depth) {
                std::size_t dot = rest.find('.');
                const PropInfo* info = target->ClassType().FindProperty(rest.substr(0, dot));
                if (!info) throw ValueError("unknown property of " + target->ClassType().Name());
                if (dot == std::string_view::npos) {
                    if (!info->set) throw ValueError("property of " + target->ClassType().Name() + " takes sub-properties");
                    info->set(*target, property.value, *this);
                    return;
                }
                if (!info->object || depth >= kMaxNesting) throw ValueError("property has no sub-properties");
                target = &info->object(*target);
                rest.remove_prefix(dot + 1);
            }
        } catch (const ValueError& e) {
            throw EPropertyError(AnsiString(Where(path, property.name, offset_) + ": " + e.what()));
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            throw EPropertyError(AnsiString(Where(path, property.name, offset_) + ": " + e.Message().bytes()));
        }
    }

    // Must run after Fill, since a property may name a component that stands later in the tree.
    // assign answers false when the target is of the wrong class.
    void ResolveReferences() {
        for (Reference& r : references_) {
            TComponent* target = r.pending.name == root_.Name().bytes() ? &root_
                                                                           : root_.FindComponent(AnsiString(r.pending.name));
            std::string where = Where(r.path, r.property, r.offset);
            if (!target) throw EPropertyError(AnsiString(where + ": no component named " + r.pending.name));
            if (!r.pending.assign(target)) {
                throw EPropertyError(AnsiString(where + ": " + r.pending.name + " is a " + target->ClassType().Name() +
                                                ", not a " + r.pending.expected->Name()));
            }
        }
    }

    void CheckFields(const FormNode& node) {
        for (const FieldInfo* field : root_.ClassType().AllFields()) {
            // Fields are matched by address, so AllFields and FindField have to hand out the same
            // FieldInfo objects.
            if (std::find(bound_.begin(), bound_.end(), field) == bound_.end()) {
                throw EReadError(AnsiString(Where(node.name, "", node.offset) + ": field " + field->name + " of " +
                                            root_.ClassType().Name() + " has no component in the description"));
            }
        }
    }

    void Complete() {
        root_.Loaded();
        for (TComponent* c : created_) c->Loaded();
        // The flags drop only after the last Loaded has returned, so a component can still see
        // Loading() as true on the others during those calls.
        SetLoading(root_, false);
        for (TComponent* c : created_) SetLoading(*c, false);
    }

    void Undo() noexcept {
        // Fields are cleared before the components die, so none is left pointing to a deleted
        // object. Deleting backwards removes contained components ahead of their container, which
        // was created earlier.
        for (const FieldInfo* field : bound_) field->bind(root_, nullptr);
        for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
        SetLoading(root_, false);
    }

    TComponent& root_;
    std::vector<TComponent*> created_;
    std::vector<const FieldInfo*> bound_;
    std::vector<Reference> references_;
    std::string path_, property_;
    std::size_t offset_ = 0;
};

}  // namespace

void LoadDescription(TComponent& root, const FormNode& description) { Loader(root).Load(description); }

void LoadDescription(TComponent& root, std::span<const unsigned char> stream) {
    // Parsing finishes before a Loader exists, so a malformed stream throws with the root
    // untouched.
    LoadDescription(root, ReadFormStream(stream));
}

}  // namespace pf

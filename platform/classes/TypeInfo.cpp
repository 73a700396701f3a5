/*
 * Answers questions about classes by walking from a TClassInfo up its parent pointers, turns
 * stored form values into typed property values, and keeps the registry of classes by name. A
 * property's set function reaches the conversions here through ValueOf, and a value that does not
 * fit ends in a ValueError. Lookups return pointers to entries that the class infos go on owning.
 */
#include "classes/TypeInfo.h"

#include <map>

#include "system/CodePage.h"
#include "system/Exception.h"

const TClassInfo& TObject::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TObject, void>("TObject");
    return info;
}

// Classes are compared by address, so each needs exactly one TClassInfo. A class counts as
// inheriting from itself.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->parent_) {
        if (c == &other) return true;
    }
    return false;
}

const pf::PropInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->parent_) {
        for (const pf::PropInfo& p : c->properties_) {
            if (p.name == name) return &p;
        }
    }
    return nullptr;
}

const pf::FieldInfo* TClassInfo::FindField(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->parent_) {
        for (const pf::FieldInfo& f : c->fields_) {
            if (f.name == name) return &f;
        }
    }
    return nullptr;
}

// Own fields come first, then the parent's. A name declared at both levels appears twice here,
// while FindField returns only the derived one.
std::vector<const pf::FieldInfo*> TClassInfo::AllFields() const {
    std::vector<const pf::FieldInfo*> result;
    for (const TClassInfo* c = this; c; c = c->parent_) {
        for (const pf::FieldInfo& f : c->fields_) result.push_back(&f);
    }
    return result;
}

namespace pf {

void WrongType(const FormValue& value, const char* expected) {
    throw ValueError(std::string("expected ") + expected + ", found " + ValueTypeName(value.type));
}

// Both bounds are inclusive. A signed 16-bit property passes -32768..32767, so a stored 40000
// throws here instead of becoming -25536 in ValueOf's cast.
std::int64_t ToInteger(const FormValue& value, std::int64_t min, std::int64_t max) {
    switch (value.type) {
        case ValueType::Int8:
        case ValueType::Int16:
        case ValueType::Int32:
        case ValueType::Int64: {
            std::int64_t n = std::get<std::int64_t>(value.data);
            if (n < min || n > max) {
                throw ValueError("value " + std::to_string(n) + " out of range " + std::to_string(min) +
                                 ".." + std::to_string(max));
            }
            return n;
        }
        default:
            WrongType(value, "an integer");
    }
}

bool ToBoolean(const FormValue& value) {
    if (value.type == ValueType::True) return true;
    if (value.type == ValueType::False) return false;
    WrongType(value, "True or False");
}

AnsiString ToNarrow(const FormValue& value) {
    switch (value.type) {
        case ValueType::String:
        case ValueType::LString:
            return AnsiString(std::get<std::string>(value.data));
        case ValueType::Utf8String:
            return Narrow(Utf8ToWide(std::get<std::string>(value.data)));
        case ValueType::WString:
            return Narrow(std::get<std::u16string>(value.data));
        default:
            WrongType(value, "a string");
    }
}

WideString ToWide(const FormValue& value) {
    switch (value.type) {
        case ValueType::String:
        case ValueType::LString:
            return Widen(AnsiString(std::get<std::string>(value.data)));
        case ValueType::Utf8String:
            return Utf8ToWide(std::get<std::string>(value.data));
        case ValueType::WString:
            return std::get<std::u16string>(value.data);
        default:
            WrongType(value, "a string");
    }
}

// The result refers into value and must not be used after value is gone.
const std::string& ToIdent(const FormValue& value) {
    if (value.type != ValueType::Ident) WrongType(value, "an identifier");
    return std::get<std::string>(value.data);
}

const std::vector<std::string>& ToSetMembers(const FormValue& value) {
    if (value.type != ValueType::Set) WrongType(value, "a set");
    return std::get<std::vector<std::string>>(value.data);
}

namespace {

std::map<std::string, const TClassInfo*, std::less<>>& Registry() {
    // Built on first use, so classes may register during static initialisation in whatever order;
    // std::less<> lets find take a string_view.
    static std::map<std::string, const TClassInfo*, std::less<>> registry;
    return registry;
}

}  // namespace

void RegisterPlatformClasses();  // Registry.cpp: the explicit list of the platform's classes

// Only the address is kept, so info must outlive its entry. A second class of the same name
// replaces the first.
void RegisterClass(const TClassInfo& info) { Registry()[info.Name()] = &info; }

const TClassInfo* FindClass(std::string_view name) {
    // The comma expression yields true, so the list is registered once, on the first lookup.
    // RegisterPlatformClasses must not call FindClass, which would re-enter this initialisation.
    static const bool registered = (RegisterPlatformClasses(), true);
    (void)registered;
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace pf

#pragma once
// Run-time class information: class names, the "is a T or derived from it" test, factories by
// class name and published properties set by name from stored values. Each class describes
// itself in one short block beside its definition:
//
//   const TClassInfo& TButton::StaticClass() {
//       static const TClassInfo info = pf::ClassBuilder<TButton, TButtonControl>("TButton")
//           .Property("Caption", &TButton::SetCaption);
//       return info;
//   }
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "classes/FormStream.h"
#include "system/Text.h"

class TObject;
class TPersistent;
class TComponent;
class TClassInfo;

namespace pf {

// A stored value that does not fit the property; the builder adds where it happened.
class ValueError {
public:
    explicit ValueError(std::string what) : what_(std::move(what)) {}
    const std::string& what() const { return what_; }

private:
    std::string what_;
};

// A reference to another component by name, resolved once the whole description is read.
struct PendingReference {
    std::string name;
    std::function<bool(TComponent* target)> assign;  // false when the target's class is wrong
    const TClassInfo* expected;
};

// What a property setter may ask of the loader.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void Defer(PendingReference reference) = 0;
};

struct PropInfo {
    std::string name;
    // Applies a stored value; throws ValueError when it does not fit.
    std::function<void(TObject&, const FormValue&, LoadContext&)> set;
    // For a nested object (Font): the object whose own properties follow the dot.
    std::function<TPersistent&(TObject&)> object;
};

struct FieldInfo {
    std::string name;
    const TClassInfo* fieldClass;
    // Stores the component into the field; false when its class does not fit the field.
    std::function<bool(TObject& owner, TComponent* component)> bind;
};

// Values of an enumeration by identifier, for properties such as Color or Font.Charset.
template <class E>
struct EnumIdents;  // static std::span<const std::pair<const char*, E>> Values();
                    // static constexpr bool kIntegers: whether plain integers are accepted too

// A set over an enumeration of at most 32 members, stored as a bit mask.
template <class E>
class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<E> members) {
        for (E e : members) Include(e);
    }
    constexpr void Include(E e) { bits_ |= Bit(e); }
    constexpr void Exclude(E e) { bits_ &= ~Bit(e); }
    constexpr bool Contains(E e) const { return bits_ & Bit(e); }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool operator==(const Set&) const = default;

private:
    static constexpr std::uint32_t Bit(E e) { return std::uint32_t{1} << static_cast<int>(e); }
    std::uint32_t bits_ = 0;
};

// Conversions of stored values to property types.
std::int64_t ToInteger(const FormValue& value, std::int64_t min, std::int64_t max);
bool ToBoolean(const FormValue& value);
AnsiString ToNarrow(const FormValue& value);
WideString ToWide(const FormValue& value);
const std::string& ToIdent(const FormValue& value);
const std::vector<std::string>& ToSetMembers(const FormValue& value);
[[noreturn]] void WrongType(const FormValue& value, const char* expected);

template <class T>
struct ValueOf;

template <std::integral T>
struct ValueOf<T> {
    static T From(const FormValue& v) {
        return static_cast<T>(ToInteger(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};
template <>
struct ValueOf<bool> {
    static bool From(const FormValue& v) { return ToBoolean(v); }
};
template <>
struct ValueOf<AnsiString> {
    static AnsiString From(const FormValue& v) { return ToNarrow(v); }
};
template <>
struct ValueOf<WideString> {
    static WideString From(const FormValue& v) { return ToWide(v); }
};

template <class E>
E EnumFromIdent(const std::string& ident) {
    for (const auto& [name, value] : EnumIdents<E>::Values()) {
        if (ident == name) return value;
    }
    throw ValueError("unknown identifier '" + ident + "'");
}

template <class E>
    requires std::is_enum_v<E>
struct ValueOf<E> {
    static E From(const FormValue& v) {
        if constexpr (EnumIdents<E>::kIntegers) {
            if (v.type != ValueType::Ident) {
                using U = std::underlying_type_t<E>;
                return static_cast<E>(ValueOf<U>::From(v));
            }
        }
        return EnumFromIdent<E>(ToIdent(v));
    }
};

template <class E>
struct ValueOf<Set<E>> {
    static Set<E> From(const FormValue& v) {
        Set<E> result;
        for (const std::string& member : ToSetMembers(v)) result.Include(EnumFromIdent<E>(member));
        return result;
    }
};

template <class T, class P>
class ClassBuilder;

// Creates a component and completes its construction (AfterConstruction), as every creation
// path of the platform does. If completion fails the half-made object is destroyed.
template <class T, class... A>
T* New(A&&... args);

}  // namespace pf

class TClassInfo {
public:
    using Factory = TComponent* (*)(TComponent* owner);

    TClassInfo(std::string name, const TClassInfo* parent, Factory factory)
        : name_(std::move(name)), parent_(parent), factory_(factory) {}

    const std::string& Name() const { return name_; }
    const TClassInfo* Parent() const { return parent_; }
    // Creates an instance owned by owner, or nullptr for a class that cannot be created by name.
    Factory Create() const { return factory_; }
    bool InheritsFrom(const TClassInfo& other) const;

    // Looked up along the parent chain, the most derived class first.
    const pf::PropInfo* FindProperty(std::string_view name) const;
    const pf::FieldInfo* FindField(std::string_view name) const;
    // Every field of this class and its parents.
    std::vector<const pf::FieldInfo*> AllFields() const;

private:
    template <class T, class P>
    friend class pf::ClassBuilder;
    std::string name_;
    const TClassInfo* parent_;
    Factory factory_;
    std::vector<pf::PropInfo> properties_;
    std::vector<pf::FieldInfo> fields_;
};

namespace pf {

template <class T, class P>
class ClassBuilder {
public:
    explicit ClassBuilder(const char* name) : info_(name, ParentInfo(), MakeFactory()) {}

    // A property with a typed setter, a member function or a callable (T&, value).
    template <class B, class V>
    ClassBuilder&& Property(const char* name, void (B::*setter)(V)) && {
        static_assert(std::is_base_of_v<B, T>);
        using Value = std::remove_cvref_t<V>;
        return std::move(*this).Add(name, [setter](TObject& o, const FormValue& v, LoadContext& ctx) {
            Assign<Value>(static_cast<T&>(o), v, ctx, [setter](T& t, Value x) { (t.*setter)(std::move(x)); });
        });
    }
    template <class V, class F>
    ClassBuilder&& Property(const char* name, F setter) && {
        return std::move(*this).Add(name, [setter](TObject& o, const FormValue& v, LoadContext& ctx) {
            Assign<V>(static_cast<T&>(o), v, ctx, setter);
        });
    }
    // A nested object whose properties are set as "Name.Sub".
    template <class B, class O>
    ClassBuilder&& Object(const char* name, O& (B::*get)()) && {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<TPersistent, O>);
        PropInfo p{name, nullptr, [get](TObject& o) -> TPersistent& { return (static_cast<T&>(o).*get)(); }};
        info_.properties_.push_back(std::move(p));
        return std::move(*this);
    }
    // A field bound to the component of the same name when a description is loaded.
    template <class C>
    ClassBuilder&& Field(const char* name, C* T::*field) && {
        info_.fields_.push_back({name, &C::StaticClass(), [field](TObject& o, TComponent* c) {
                                     C* typed = dynamic_cast<C*>(c);
                                     static_cast<T&>(o).*field = typed;
                                     return typed != nullptr || c == nullptr;
                                 }});
        return std::move(*this);
    }

    operator TClassInfo() && { return std::move(info_); }

private:
    static const TClassInfo* ParentInfo() {
        if constexpr (std::is_void_v<P>) {
            return nullptr;
        } else {
            static_assert(std::is_base_of_v<P, T>);
            return &P::StaticClass();
        }
    }
    static TClassInfo::Factory MakeFactory() {
        if constexpr (std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T>) {
            return [](TComponent* owner) -> TComponent* { return New<T>(owner); };
        } else {
            return nullptr;
        }
    }
    template <class V, class F>
    static void Assign(T& t, const FormValue& v, LoadContext& ctx, const F& setter) {
        if constexpr (std::is_pointer_v<V>) {
            // A reference to another component, resolved when the whole stream is read.
            using C = std::remove_pointer_t<V>;
            if (v.type == ValueType::Nil) return setter(t, nullptr);
            ctx.Defer({ToIdent(v),
                       [&t, setter](TComponent* target) {
                           C* typed = dynamic_cast<C*>(target);
                           if (typed) setter(t, typed);
                           return typed != nullptr;
                       },
                       &C::StaticClass()});
        } else if constexpr (std::is_same_v<V, FormValue>) {
            setter(t, v);
        } else {
            setter(t, ValueOf<V>::From(v));
        }
    }
    ClassBuilder&& Add(const char* name, std::function<void(TObject&, const FormValue&, LoadContext&)> set) {
        info_.properties_.push_back({name, std::move(set), nullptr});
        return std::move(*this);
    }

    TClassInfo info_;
};

// The registry of classes that descriptions may name.
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(std::string_view name);

}  // namespace pf

// Declares the run-time class information of a class; the matching ClassBuilder block
// defines StaticClass() in the class's source file.
#define PF_CLASS_INFO()                                                  \
public:                                                                  \
    static const TClassInfo& StaticClass();                              \
    const TClassInfo& ClassType() const override { return StaticClass(); }

class TObject {
public:
    virtual ~TObject() = default;
    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassType() const { return StaticClass(); }
    // The most derived class's name.
    AnsiString ClassName() const { return AnsiString(ClassType().Name()); }
    bool InheritsFrom(const TClassInfo& other) const { return ClassType().InheritsFrom(other); }
    // Runs once the most derived constructor has returned.
    virtual void AfterConstruction() {}
};

template <class T, class... A>
T* pf::New(A&&... args) {
    T* object = new T(std::forward<A>(args)...);
    try {
        object->AfterConstruction();
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

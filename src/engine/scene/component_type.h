#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"

namespace zindora {

/// Finds what a "#Path" in a template names, relative to the template's root.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// Throws an `Error` that says what is missing.
    [[nodiscard]] virtual Node& NodeAt(std::string_view reference) const = 0;
};

/// Tells a clone which copy stands for an original; what lies outside the copied subtree maps to
/// itself.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    [[nodiscard]] virtual Node* Map(Node* original) const = 0;
    [[nodiscard]] virtual Component* Map(Component* original) const = 0;
};

struct HandlerDeclaration;

/// What a template may do with one field: read its text, link it to the tree, or bind handlers.
enum class FieldRole { Value, Reference, Handler };

/// One field that templates may name.
struct FieldDeclaration {
    std::string name;
    FieldRole role = FieldRole::Value;
    /// For values: reads the text into the field, or throws an `Error`.
    std::function<void(Component&, std::string_view)> parse;
    /// For references.
    std::function<void(Component&, std::string_view, const ReferenceResolver&)> link;
    /// For values and references.
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
    /// For handlers: the callback type that the field takes, and how to add one.
    std::type_index signature = typeid(void);
    std::function<void(Component&, const HandlerDeclaration&, Component&)> bind;
};

/// A method that templates may bind to another component's event by name.
struct HandlerDeclaration {
    std::string name;
    std::type_index signature = typeid(void);
    /// A `Callback` of `signature`, owned by the component given.
    std::function<std::any(Component&)> make;
    /// Set when the method takes nothing, so that it fits any event.
    std::function<void(Component&)> call;

    [[nodiscard]] bool Fits(const FieldDeclaration& field) const {
        return call || signature == field.signature;
    }
};

/// A component class as templates know it: its name, how to make one, and what it declares.
class ComponentType {
public:
    ComponentType(std::string name, const std::type_info& type,
                  std::function<std::unique_ptr<Component>()> make,
                  std::function<void(ComponentType&)> declare)
        : _name(std::move(name)), _type(type), _make(std::move(make)), _declare(std::move(declare)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::type_info& TypeInfo() const { return _type; }
    [[nodiscard]] std::unique_ptr<Component> Make() const { return _make(); }

    [[nodiscard]] const std::vector<FieldDeclaration>& Fields() const;
    [[nodiscard]] const std::vector<HandlerDeclaration>& Handlers() const;
    [[nodiscard]] const FieldDeclaration* FindField(std::string_view name) const;
    [[nodiscard]] const HandlerDeclaration* FindHandler(std::string_view name) const;

    /// Used by `Declaration` only.
    void Add(FieldDeclaration field);
    void Add(HandlerDeclaration handler);

private:
    void Declare() const;

    std::string _name;
    const std::type_info& _type;
    std::function<std::unique_ptr<Component>()> _make;
    std::function<void(ComponentType&)> _declare;
    // Filled on first use, when every class has registered, so a class can inherit its base's.
    mutable std::vector<FieldDeclaration> _fields;
    mutable std::vector<HandlerDeclaration> _handlers;
    mutable bool _declared = false;
};

/// Every component class that templates can name, by name and by type.
class ComponentTypes {
public:
    template <class C>
    static bool Register(std::string name);

    /// Null when none has that name; two classes of one name are an error.
    [[nodiscard]] static const ComponentType* Find(std::string_view name);
    [[nodiscard]] static const ComponentType* Find(const std::type_info& type);

private:
    static bool Add(std::unique_ptr<ComponentType> type);
};

namespace detail {

void ParseText(std::string_view text, bool& value);
void ParseText(std::string_view text, int& value);
void ParseText(std::string_view text, float& value);
void ParseText(std::string_view text, std::string& value);
void ParseText(std::string_view text, Vec2& value);
void ParseText(std::string_view text, Vec3& value);
void ParseText(std::string_view text, Color& value);
void ParseText(std::string_view text, TemplateRef& value);
[[noreturn]] void ThrowNotEnumerator(std::string_view text, std::span<const Enumerator> enumerators);

template <NamedEnum E>
void ParseText(std::string_view text, E& value) {
    const auto parsed = ParseEnum<E>(Trim(text));
    if (!parsed) ThrowNotEnumerator(text, Enumerators<E>());
    value = *parsed;
}

/// Lists are separated by commas: "1 0, 0 1".
template <class T>
void ParseText(std::string_view text, std::vector<T>& values) {
    values.clear();
    if (Trim(text).empty()) return;
    for (const std::string_view item : Split(text, ',')) {
        T value{};
        ParseText(Trim(item), value);
        values.push_back(std::move(value));
    }
}

template <class T>
concept Parsable = requires(std::string_view text, T& value) {
    ParseText(text, value);
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
concept TreeRef = IsRef<T>::value &&(std::same_as<typename IsRef<T>::Target, Node> ||
                                     std::derived_from<typename IsRef<T>::Target, Component>);

template <class T>
struct IsRefList : std::false_type {};
template <TreeRef T>
struct IsRefList<std::vector<T>> : std::true_type {};

template <class T>
struct Slot : std::false_type {};
template <class... Args>
struct Slot<Event<Args...>> : std::true_type {
    using Listener = Callback<Args...>;
    static void Bind(Event<Args...>& event, Listener listener) { event.Add(std::move(listener)); }
};
template <class... Args>
struct Slot<Callback<Args...>> : std::true_type {
    using Listener = Callback<Args...>;
    static void Bind(Callback<Args...>& callback, Listener listener) { callback = std::move(listener); }
};

[[noreturn]] void ThrowMissingComponent(std::string_view reference, const std::type_info& type);

template <TreeRef R>
R Resolve(std::string_view reference, const ReferenceResolver& resolver) {
    using Target = typename IsRef<R>::Target;
    Node& node = resolver.NodeAt(reference);
    if constexpr (std::same_as<Target, Node>) {
        return R(&node);
    } else {
        auto* component = node.GetComponent<Target>();
        if (component == nullptr) ThrowMissingComponent(reference, typeid(Target));
        return R(component);
    }
}

template <TreeRef R>
R Remap(const R& original, const CloneMap& map) {
    using Target = typename IsRef<R>::Target;
    if (original.Get() == nullptr) return original;
    if constexpr (std::same_as<Target, Node>) {
        return R(map.Map(original.Get()));
    } else {
        return R(dynamic_cast<Target*>(map.Map(original.Get())));
    }
}

template <class... Args>
Callback<Args...> ListenerFor(const HandlerDeclaration& handler, Component& target) {
    if (handler.signature == typeid(Callback<Args...>)) {
        return std::any_cast<Callback<Args...>>(handler.make(target));
    }
    return {&target, [call = handler.call, owner = &target](Args...) { call(*owner); }};
}

template <class Listener>
struct ListenerMaker;
template <class... Args>
struct ListenerMaker<Callback<Args...>> {
    static Callback<Args...> Make(const HandlerDeclaration& handler, Component& target) {
        return ListenerFor<Args...>(handler, target);
    }
};

}  // namespace detail

/// What one component class lets templates name. Each class that templates use writes
///
///     static void Declare(Declaration<EnergyDialog>& declare) {
///         declare.Inherit<DialogBase>();
///         declare.Field("btnBuy", &EnergyDialog::btnBuy);
///         declare.Handler("ClickBuy", &EnergyDialog::ClickBuy);
///     }
///
/// and `ZINDORA_COMPONENT(EnergyDialog);` in its source file.
template <class C>
class Declaration {
public:
    explicit Declaration(ComponentType& type) : _type(type) {}

    template <class Base>
    requires std::derived_from<C, Base>
    void Inherit() {
        Declaration<Base> base(_type);
        Base::Declare(base);
    }

    template <class T, class Owner>
    requires std::derived_from<C, Owner>
    void Field(std::string name, T Owner::*member) {
        FieldDeclaration field{.name = std::move(name)};
        const auto of = [member](Component& component) -> T& { return static_cast<C&>(component).*member; };
        const auto ofConst = [member](const Component& component) -> const T& {
            return static_cast<const C&>(component).*member;
        };
        if constexpr (detail::Slot<T>::value) {
            using Listener = typename detail::Slot<T>::Listener;
            field.role = FieldRole::Handler;
            field.signature = typeid(Listener);
            field.bind = [of](Component& holder, const HandlerDeclaration& handler, Component& target) {
                detail::Slot<T>::Bind(of(holder), detail::ListenerMaker<Listener>::Make(handler, target));
            };
        } else if constexpr (detail::TreeRef<T>) {
            field.role = FieldRole::Reference;
            field.link = [of](Component& component, std::string_view text,
                              const ReferenceResolver& resolver) {
                of(component) = detail::Resolve<T>(Trim(text), resolver);
            };
            field.copy = [of, ofConst](const Component& from, Component& to, const CloneMap& map) {
                of(to) = detail::Remap(ofConst(from), map);
            };
        } else if constexpr (detail::IsRefList<T>::value) {
            using Item = typename T::value_type;
            field.role = FieldRole::Reference;
            field.link = [of](Component& component, std::string_view text,
                              const ReferenceResolver& resolver) {
                T& list = of(component);
                list.clear();
                if (Trim(text).empty()) return;
                for (const auto item : Split(text, ','))
                    list.push_back(detail::Resolve<Item>(Trim(item), resolver));
            };
            field.copy = [of, ofConst](const Component& from, Component& to, const CloneMap& map) {
                T& list = of(to);
                list.clear();
                for (const Item& item : ofConst(from)) list.push_back(detail::Remap(item, map));
            };
        } else {
            static_assert(detail::Parsable<T>, "templates cannot name a field of this type");
            field.parse = [of](Component& component, std::string_view text) {
                detail::ParseText(text, of(component));
            };
            field.copy = [of, ofConst](const Component& from, Component& to, const CloneMap&) {
                of(to) = ofConst(from);
            };
        }
        _type.Add(std::move(field));
    }

    /// A value field that changes others once a template has set it, as a label's text style sets
    /// its font, size and colours: `parsed` runs after the text is read, so the fields written after
    /// it on the same element win. A clone copies the field alone, since it copies the others too.
    template <class T, class Owner>
    requires std::derived_from<C, Owner>
    void Field(std::string name, T Owner::*member, void (C::*parsed)()) {
        static_assert(detail::Parsable<T>, "templates cannot name a field of this type");
        FieldDeclaration field{.name = std::move(name)};
        field.parse = [member, parsed](Component& component, std::string_view text) {
            C& self = static_cast<C&>(component);
            detail::ParseText(text, self.*member);
            (self.*parsed)();
        };
        field.copy = [member](const Component& from, Component& to, const CloneMap&) {
            static_cast<C&>(to).*member = static_cast<const C&>(from).*member;
        };
        _type.Add(std::move(field));
    }

    template <class Owner, class Result, class... Args>
    requires std::derived_from<C, Owner>
    void Handler(std::string name, Result (Owner::*method)(Args...)) {
        HandlerDeclaration handler{.name = std::move(name), .signature = typeid(Callback<Args...>)};
        handler.make = [method](Component& target) {
            return std::any(Callback<Args...>(&static_cast<C&>(target), method));
        };
        if constexpr (sizeof...(Args) == 0) {
            handler.call = [method](Component& target) { (static_cast<C&>(target).*method)(); };
        }
        _type.Add(std::move(handler));
    }

private:
    ComponentType& _type;
};

template <class C>
bool ComponentTypes::Register(std::string name) {
    static_assert(std::derived_from<C, Component> && std::default_initializable<C>);
    return Add(std::make_unique<ComponentType>(
        std::move(name), typeid(C), [] { return std::make_unique<C>(); },
        [](ComponentType& type) {
            if constexpr (requires(Declaration<C> & declaration) { C::Declare(declaration); }) {
                Declaration<C> declaration(type);
                C::Declare(declaration);
            }
        }));
}

}  // namespace zindora

/// Lets templates name the component class. Written once, at namespace scope of its source file.
#define ZINDORA_COMPONENT(Class) \
    [[maybe_unused]] static const bool registered##Class = ::zindora::ComponentTypes::Register<Class>(#Class)

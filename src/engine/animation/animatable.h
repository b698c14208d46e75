#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace zindora {

/// The kinds of value that a clip's track carries. A flag and a name never blend: they change at
/// each key.
enum class TrackKind { Float, Vec2, Vec3, Color, Flag, Name };

/// One value a track shows: numbers, a colour or a flag in `number`, a sprite's name in `name`.
struct TrackValue {
    Vec4 number{};
    std::string_view name;
};

/// The properties of components that clips may animate by name: an image's "color", "alpha",
/// "fill" and "sprite", a label's "color". The player knows no component class; each class that
/// takes part registers its setters once, in its source file:
///
///     ZINDORA_ANIMATABLE(Image, "color", &Image::SetColor);
///     ZINDORA_ANIMATABLE(Image, "sprite", &Image::SetSprite);
///
/// Several classes may share a name when their setters take the same kind of value; a track then
/// drives the first component of its node that has it.
class AnimatableProperties {
public:
    /// A property found on one node, ready to take values.
    struct Binding {
        Component* component = nullptr;
        const std::function<void(Component&, const TrackValue&)>* set = nullptr;

        explicit operator bool() const { return component != nullptr; }
    };

    template <std::derived_from<Component> C, class T>
    static bool Register(std::string property, void (C::*setter)(T));

    /// The kind of the property, or none when no class registers it.
    [[nodiscard]] static const TrackKind* Find(std::string_view property);
    [[nodiscard]] static Binding Bind(const Node& node, std::string_view property);

private:
    static void Add(std::string property, TrackKind kind, std::function<Component*(const Node&)> find,
                    std::function<void(Component&, const TrackValue&)> set);

    template <class T>
    static constexpr TrackKind KindOf() {
        using Value = std::remove_cvref_t<T>;
        if constexpr (std::same_as<Value, float>) return TrackKind::Float;
        if constexpr (std::same_as<Value, Vec2>) return TrackKind::Vec2;
        if constexpr (std::same_as<Value, Vec3>) return TrackKind::Vec3;
        if constexpr (std::same_as<Value, Color>) return TrackKind::Color;
        if constexpr (std::same_as<Value, bool>) return TrackKind::Flag;
        if constexpr (std::same_as<Value, std::string_view> || std::same_as<Value, std::string>)
            return TrackKind::Name;
    }

    template <class T>
    static auto ValueOf(const TrackValue& value) {
        using Value = std::remove_cvref_t<T>;
        const Vec4& n = value.number;
        if constexpr (std::same_as<Value, float>) return n.x;
        if constexpr (std::same_as<Value, Vec2>) return Vec2(n.x, n.y);
        if constexpr (std::same_as<Value, Vec3>) return Vec3(n.x, n.y, n.z);
        if constexpr (std::same_as<Value, Color>) return Color{n.x, n.y, n.z, n.w};
        if constexpr (std::same_as<Value, bool>) return n.x != 0.0f;
        if constexpr (std::same_as<Value, std::string_view>) return value.name;
        if constexpr (std::same_as<Value, std::string>) return std::string(value.name);
    }
};

template <std::derived_from<Component> C, class T>
bool AnimatableProperties::Register(std::string property, void (C::*setter)(T)) {
    using Value = std::remove_cvref_t<T>;
    static_assert(std::same_as<Value, float> || std::same_as<Value, Vec2> || std::same_as<Value, Vec3> ||
                      std::same_as<Value, Color> || std::same_as<Value, bool> ||
                      std::same_as<Value, std::string_view> || std::same_as<Value, std::string>,
                  "clips cannot animate a property of this type");
    Add(
        std::move(property), KindOf<T>(),
        [](const Node& node) -> Component* { return node.GetComponent<C>(); },
        [setter](Component& component, const TrackValue& value) {
            (static_cast<C&>(component).*setter)(ValueOf<T>(value));
        });
    return true;
}

}  // namespace zindora

#define ZINDORA_ANIMATABLE_NAME(Class, line) animatable##Class##line
#define ZINDORA_ANIMATABLE_AT(Class, line, property, setter)                  \
    [[maybe_unused]] static const bool ZINDORA_ANIMATABLE_NAME(Class, line) = \
        ::zindora::AnimatableProperties::Register<Class>(property, setter)

/// Lets clips animate a property of the class by name. Written at namespace scope of its source file.
#define ZINDORA_ANIMATABLE(Class, property, setter) ZINDORA_ANIMATABLE_AT(Class, __LINE__, property, setter)

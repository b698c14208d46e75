/*
 * Keeps the registry of component classes that templates can name, and turns template text into
 * field values. Registering a class only stores it; its fields and handlers are collected the
 * first time something asks for them. Look-ups by name and by runtime type read the same registry,
 * and text that a parser rejects ends in an `Error`.
 */
#include "engine/scene/component_type.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <typeindex>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace zindora {
namespace {

// `types` owns the entries. The maps hold plain pointers, which stay good as the vector grows
// because only the owning pointers move.
struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::multimap<std::string, const ComponentType*, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byType;
};

/// Filled while static objects are made, before `main`.
Registry& Types() {
    // Made on the first call, so classes can register from any source file, whatever order static
    // objects are made in.
    static Registry registry;
    return registry;
}

[[noreturn]] void ThrowNot(std::string_view text, std::string_view what) {
    throw Error("\"{}\" is not {}", text, what);
}

template <class Number>
Number ParseNumber(std::string_view text, std::string_view what) {
    const std::string_view trimmed = Trim(text);
    Number value{};
    const auto* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // The whole trimmed text must be used up: as an int, "12" gives 12, while "1.5" stops at the
    // point and throws. Numbers out of range throw too.
    if (trimmed.empty() || error != std::errc() || stop != end) ThrowNot(text, what);
    return value;
}

template <int Count>
glm::vec<Count, float> ParseVector(std::string_view text, std::string_view what) {
    const auto words = Words(text);
    if (static_cast<int>(words.size()) != Count) ThrowNot(text, what);
    glm::vec<Count, float> vector{};
    for (int axis = 0; axis < Count; ++axis) vector[axis] = ParseNumber<float>(words[axis], what);
    return vector;
}

}  // namespace

const std::vector<FieldDeclaration>& ComponentType::Fields() const {
    Declare();
    return _fields;
}

const std::vector<HandlerDeclaration>& ComponentType::Handlers() const {
    Declare();
    return _handlers;
}

// The pointer leads into the type's own vector, so a later `Add` to that type may leave it
// dangling.
const FieldDeclaration* ComponentType::FindField(std::string_view name) const {
    const auto& fields = Fields();
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.name == name; });
    return found != fields.end() ? &*found : nullptr;
}

const HandlerDeclaration* ComponentType::FindHandler(std::string_view name) const {
    const auto& handlers = Handlers();
    const auto found = std::find_if(handlers.begin(), handlers.end(),
                                    [&](const auto& handler) { return handler.name == name; });
    return found != handlers.end() ? &*found : nullptr;
}

void ComponentType::Add(FieldDeclaration field) {
    // The search covers inherited fields too, so a class cannot redeclare a name that its base has
    // already added.
    if (FindField(field.name) != nullptr) throw Error("{} declares the field {} twice", _name, field.name);
    _fields.push_back(std::move(field));
}

void ComponentType::Add(HandlerDeclaration handler) {
    if (FindHandler(handler.name) != nullptr)
        throw Error("{} declares the handler {} twice", _name, handler.name);
    _handlers.push_back(std::move(handler));
}

void ComponentType::Declare() const {
    if (_declared) return;
    // Set before the callback runs: the callback calls `Add`, which searches the fields and so
    // comes back here, and would otherwise recurse without end.
    _declared = true;
    _declare(const_cast<ComponentType&>(*this));
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    const auto [first, last] = Types().byName.equal_range(name);
    if (first == last) return nullptr;
    // A duplicate name is reported when it is looked up, not when it is registered, which happens
    // before `main`.
    if (std::next(first) != last) throw Error("two component classes are named {}", name);
    return first->second;
}

const ComponentType* ComponentTypes::Find(const std::type_info& type) {
    // Matches the exact class: an unregistered class derived from a registered one gives null, not
    // its base.
    const auto found = Types().byType.find(type);
    return found != Types().byType.end() ? found->second : nullptr;
}

bool ComponentTypes::Add(std::unique_ptr<ComponentType> type) {
    Registry& registry = Types();
    // Both maps take the plain pointer before `type` is moved from and becomes null.
    registry.byName.emplace(type->Name(), type.get());
    registry.byType.emplace(type->TypeInfo(), type.get());
    registry.types.push_back(std::move(type));
    return true;
}

namespace detail {

void ParseText(std::string_view text, bool& value) {
    const std::string_view trimmed = Trim(text);
    if (trimmed != "true" && trimmed != "false") ThrowNot(text, "true or false");
    value = trimmed == "true";
}

void ParseText(std::string_view text, int& value) {
    value = ParseNumber<int>(text, "a whole number");
}

void ParseText(std::string_view text, float& value) {
    value = ParseNumber<float>(text, "a number");
}

void ParseText(std::string_view text, std::string& value) {
    // Kept as written, with the spaces around it that the other parsers trim.
    value = text;
}

void ParseText(std::string_view text, Vec2& value) {
    value = ParseVector<2>(text, "two numbers");
}

void ParseText(std::string_view text, Vec3& value) {
    value = ParseVector<3>(text, "three numbers");
}

void ParseText(std::string_view text, Color& value) {
    const auto color = Color::Parse(Trim(text));
    if (!color) ThrowNot(text, "a colour (#rrggbb or #rrggbbaa)");
    value = *color;
}

void ParseText(std::string_view text, TemplateRef& value) {
    const std::string path(Trim(text));
    // The extension is added for the check alone: "ui/shop" must exist as "ui/shop.xml" but is
    // stored as "ui/shop". An empty path skips the check.
    if (!path.empty() && !Assets::Get().Locate(path + ".xml")) throw Error("there is no template {}", path);
    value.path = path;
}

void ThrowNotEnumerator(std::string_view text, std::span<const Enumerator> enumerators) {
    std::string names;
    for (const Enumerator& enumerator : enumerators) {
        names += names.empty() ? "" : ", ";
        names += enumerator.name;
    }
    ThrowNot(text, fmt::format("one of {}", names));
}

void ThrowMissingComponent(std::string_view reference, const std::type_info& type) {
    throw Error("{} has no {}", reference, TypeName(type));
}

}  // namespace detail
}  // namespace zindora

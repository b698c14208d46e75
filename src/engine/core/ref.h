#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace zindora {

/// Names one object for good: a slot is reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] bool IsSet() const { return generation != 0; }
    [[nodiscard]] bool IsAlive() const;
    auto operator<=>(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point to, or that can own a callback, a tween or a routine: nodes,
/// components, and the plain managers that subscribe to things. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return _id; }

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire();

private:
    ObjectId _id;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}

/// Points to an object without keeping it alive, and reads as empty once it has been destroyed.
/// Going through an empty one throws. `T` may be incomplete where a `Ref<T>` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(object != nullptr ? object->Id() : ObjectId{}), _object(object) {}
    Ref(T& object) : Ref(&object) {}

    /// For an interface that `holder` implements.
    Ref(const Object& holder, T& part) : _id(holder.Id()), _object(&part) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _id(other.Id()), _object(other.Get()) {}

    [[nodiscard]] T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    [[nodiscard]] ObjectId Id() const { return _id; }
    explicit operator bool() const { return _id.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_id.IsAlive()) detail::ThrowEmptyRef(typeid(T*));
        return _object;
    }

    /// Two references are equal when they were made from the same object, alive or not.
    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }

private:
    ObjectId _id;
    T* _object = nullptr;
};

}  // namespace zindora

template <class T>
struct std::hash<zindora::Ref<T>> {
    size_t operator()(const zindora::Ref<T>& ref) const noexcept { return ref.Id().slot; }
};

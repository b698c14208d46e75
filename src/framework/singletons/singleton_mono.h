#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/singletons/g_utils.h"

namespace zindora {

/// The name of the node under which the scene-independent managers hang.
inline constexpr std::string_view kSingletonMonoRoot = "SingletonMonoRoot";

/// Base of a manager that must live in the tree across scenes (it needs updates or hooks). The first
/// `T` to be created registers and moves under "SingletonMonoRoot"; a second one stays where it is,
/// unregistered, with an engine error. Main thread only.
template <class T>
class SingletonMono : public Component {
public:
    /// The registered `T`, made on a node of its own when there is none.
    [[nodiscard]] static T& Instance() {
        if (T* registered = _instance.Get()) return *registered;
        Node& root = GUtils::GetDontDestroyObject(kSingletonMonoRoot);
        root.AddChild(TypeName(typeid(T))).template AddComponent<T>();
        return *_instance.Get();
    }
    [[nodiscard]] static bool Exists() { return static_cast<bool>(_instance); }

    /// Destroys the manager's node.
    void Dispose() { GetNode().Destroy(); }

protected:
    /// Runs once, when this component registers.
    virtual void Init() {}

    /// An override calls the base first.
    void Created() override {
        if (_instance) {
            Log::Error("Singleton duplicated class:{}", TypeName(typeid(T)));
            return;
        }
        _instance = Ref<T>(static_cast<T*>(this));
        Node& root = GUtils::GetDontDestroyObject(kSingletonMonoRoot);
        if (GetNode().Parent() != &root) GetNode().SetParent(root);
        Init();
    }
    /// An override calls the base last.
    void Destroyed() override {
        if (_instance.Get() == this) _instance = nullptr;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace zindora

#pragma once

#include <memory>

namespace zindora {

/// The shared instance of a plain manager (the level record, segmentation, rewards), made on first
/// use by `T`'s parameterless constructor. Main thread only.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    [[nodiscard]] static T& I() {
        if (!_ins) _ins = std::make_unique<T>();
        return *_ins;
    }
    [[nodiscard]] static bool Exists() { return _ins != nullptr; }

    /// Forgets this instance, which is freed on return: the next use of `I` makes a new one. An
    /// override calls it last. An instance that has been replaced already leaves the new one alone.
    virtual void Destroy() {
        if (_ins.get() != this) return;
        const auto freed = std::move(_ins);
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> _ins;
};

}  // namespace zindora

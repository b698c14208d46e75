#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace zindora {

/// One countdown latch: pieces of work still running, and what to do when they are all done.
struct StructCounterOne {
    Callback<> func;
    std::int32_t count = 0;
    /// Leave the registry on completion.
    bool destroy = false;
};

/// Named latches for waiting on several loads or animations at once: `Add` for each piece started,
/// `Del` as each ends, `Finish` once all are added to cover the case of none. An empty key names
/// the latch made last without a key. Lives for the process, across scenes. Main thread only.
class CounterMgr {
public:
    /// Under the next number as its key ("1" first); returns the key.
    static std::string Create(Callback<> func, bool destroy);
    /// Takes the key's latch or makes one, and sets it to 0 with these values.
    static StructCounterOne& Create(Callback<> func, std::string_view key, bool destroy);
    static void Add(std::string_view key = {});
    /// At 0 the latch leaves (when `destroy`), then `func` runs. Below 0 it never completes.
    static void Del(std::string_view key = {});
    /// When the latch is at 0: runs `func`, then leaves (when `destroy`); true. Otherwise false.
    static bool Finish(std::string_view key = {});
    [[nodiscard]] static std::int32_t Count(std::string_view key = {});
    static void Init(std::string_view key = {});
    static void Clear(std::string_view key = {});

private:
    [[nodiscard]] static std::string KeyOf(std::string_view key);
    static StructCounterOne* Find(std::string_view key);

    static inline std::map<std::string, StructCounterOne, std::less<>> _stream;
    static inline int _sign = 0;
};

}  // namespace zindora

#include "engine/platform/window.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/no_display.h"

namespace zindora {
namespace {

/// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name); old != nullptr) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Window, WithoutAScreenReportsNoDisplayInOneLine) {
    // A video driver that does not exist fails where a missing screen does, and loads nothing.
    const ScopedEnvironment driver("SDL_VIDEODRIVER", "none-such");
    try {
        const Window window(WindowOptions{});
        FAIL() << "a window opened on a display that does not exist";
    } catch (const NoDisplay& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("no display", 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace zindora

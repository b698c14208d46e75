#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace zindora::account {

/// The way to the platform's own sign-in: it asks the platform's activity to run "FacebookLogin" or
/// "GoogleLogin", and the answer comes back to `SdkLoginListener::LoginCall`. The app hands in the
/// activity before the login object is made; with none, nothing happens and the login waits out its
/// overlay. Apple has no sign-in here.
class SdkLogin : public Component {
public:
    using Activity = Callback<const std::string&>;

    /// What the platform runs for a method name; the desktop's is a simulated sign-in sheet.
    static void SetActivity(Activity activity) { _activity = std::move(activity); }

    void FacebookLogin() const { _jo("FacebookLogin"); }
    void GoogleLogin() const { _jo("GoogleLogin"); }
    void AppleLogin() const {}
    [[nodiscard]] static int Ios_Version() { return 0; }

protected:
    void Created() override { _jo = _activity; }

private:
    static inline Activity _activity;
    Activity _jo;
};

}  // namespace zindora::account

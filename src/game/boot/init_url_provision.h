#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component_type.h"

namespace zindora::boot {

/// The terms-of-use and privacy links under a screen's buttons: each opens the publisher's page in
/// the system browser. The site's address is a setting of the deployment, and the app hands in the
/// browser.
class InitUrlProvision : public Component {
public:
    using Opener = Callback<const std::string&>;

    static void Declare(Declaration<InitUrlProvision>& declare);

    static void SetOpener(Opener opener) { _opener = std::move(opener); }

    void ClickUrlTermsOfUse();
    void ClickUrlPrivacyPolicy();

private:
    static void Open(const char* page);

    static inline Opener _opener;
};

}  // namespace zindora::boot

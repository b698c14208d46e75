/*
 * Joins the configured site and a fixed page path for each button's handler, then hands the
 * address to the opener the app has set, or to the device's link service when none is set.
 */
#include "game/boot/init_url_provision.h"

#include "engine/platform/device_services.h"
#include "services/server_config.h"

namespace zindora::boot {

ZINDORA_COMPONENT(InitUrlProvision);

void InitUrlProvision::Declare(Declaration<InitUrlProvision>& declare) {
    declare.Handler("ClickUrlTermsOfUse", &InitUrlProvision::ClickUrlTermsOfUse);
    declare.Handler("ClickUrlPrivacyPolicy", &InitUrlProvision::ClickUrlPrivacyPolicy);
}

void InitUrlProvision::ClickUrlTermsOfUse() {
    Open("/eula.html");
}

void InitUrlProvision::ClickUrlPrivacyPolicy() {
    Open("/pp.html");
}

void InitUrlProvision::Open(const char* page) {
    const std::string& site = ServerConfig::Get().webUrl;
    // Without a site the tap does nothing.
    if (site.empty()) return;
    if (_opener) {
        _opener(site + page);
    } else {
        DeviceServices::OpenLink(site + page);
    }
}

}  // namespace zindora::boot

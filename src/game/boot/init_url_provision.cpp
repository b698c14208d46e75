#include "game/boot/init_url_provision.h"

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
    if (!webSite.empty()) _opener(webSite + page);
}

}  // namespace zindora::boot

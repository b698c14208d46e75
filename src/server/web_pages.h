#pragma once

#include <string_view>

namespace zindora::server {

/// The terms of use ("/eula.html") and the privacy policy ("/pp.html") that the game links to. They
/// describe this service as it is: what it keeps, where, and how a player erases it.
[[nodiscard]] std::string_view TermsOfUsePage();
[[nodiscard]] std::string_view PrivacyPolicyPage();

}  // namespace zindora::server

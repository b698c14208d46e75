#pragma once

#include <string>

namespace zindora {

/// A template named by its resource path ("Templates/Shop/Cell"), for a component that makes copies
/// later: a row of a list, an effect. A template that names one must name a template that exists.
struct TemplateRef {
    std::string path;

    [[nodiscard]] bool IsSet() const { return !path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace zindora

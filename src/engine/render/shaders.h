#pragma once

#include <string_view>

namespace zindora::shaders {

// Attribute slots shared by every mesh and cube vertex array.
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kColor = 2;
inline constexpr unsigned kSmoothNormal = 3;
inline constexpr unsigned kUv = 4;
/// Four columns of the model matrix, one attribute each, then the tint.
inline constexpr unsigned kModel = 5;
inline constexpr unsigned kTint = 9;
/// Per instance: the region of its texture a textured mesh reads, as offset and size.
inline constexpr unsigned kUvRect = 10;

extern const std::string_view kLitVertex;
extern const std::string_view kLitFragment;
extern const std::string_view kDepthVertex;
extern const std::string_view kOutlineVertex;
extern const std::string_view kFlatFragment;
extern const std::string_view kQuadVertex;
extern const std::string_view kQuadFragment;
extern const std::string_view kUiVertex;
extern const std::string_view kUiFragment;
extern const std::string_view kPresentVertex;
extern const std::string_view kPresentFragment;

}  // namespace zindora::shaders

/*
 * Turns the linear share of a way into an eased one with one closed formula per curve, keeping no
 * state.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace zindora {
namespace {

/// How far the back eases overshoot: about 10 % of the way.
constexpr double kBackOvershoot = 1.70158;

}  // namespace

double Eased(Ease ease, double p) {
    switch (ease) {
        case Ease::Linear: return p;
        case Ease::InQuad: return p * p;
        case Ease::OutQuad: return p * (2.0 - p);
        case Ease::InOutQuad: return p < 0.5 ? 2.0 * p * p : 1.0 - 2.0 * (1.0 - p) * (1.0 - p);
        case Ease::InCubic: return p * p * p;
        case Ease::OutCirc: return std::sqrt(std::max(0.0, 1.0 - (p - 1.0) * (p - 1.0)));
        case Ease::InBack: return p * p * ((kBackOvershoot + 1.0) * p - kBackOvershoot);
        // `InBack` mirrored: q runs from -1 to 0, so p = 0 gives 1 - 1 = 0 and p = 1 gives 1.
        case Ease::OutBack: {
            const double q = p - 1.0;
            return 1.0 + q * q * ((kBackOvershoot + 1.0) * q + kBackOvershoot);
        }
    }
    return p;
}

}  // namespace zindora

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component_type.h"
#include "services/sdk/native_invoke.h"

namespace zindora::standins {

/// How the simulated player answers the purchase sheet: with a tap (`ask`, the default), buying at
/// once (`ok`), cancelling at once (`cancel`), or buying at once with the result held back until
/// the sheet has closed and some frames have passed, or until the game's next set-up after a
/// restart (`late`), as a phone delivers a purchase that was still pending.
ZINDORA_ENUM(BillingMode, ask, ok, cancel, late);

/// The desktop's payment service, behind the billing bridge. It knows the products of the game's
/// catalogue and prices them from its US dollars ("$4.99"). A purchase opens a `BillingSheet` whose
/// one plain line says that no money moves; while it shows, the game's time stands still and the game has
/// lost the focus. No money moves and nothing leaves the machine. Each purchase has exactly one
/// result, a success with a transaction id of its own; a result stays with the service until the
/// game confirms it, so one that the game did not take before a restart comes again after the next
/// set-up. Results reach the game as messages, on a later frame.
///
/// Like a phone's payment service, it outlives the game's process: what it has taken and not yet
/// had confirmed is kept in a file of its own (`KeepIn`), written before the sheet closes, so a
/// purchase paid for just before the game is killed still comes after the next start.
class BillingStandin {
public:
    /// Keeps the service's purchases in `file` from now on, taking up those it holds. Without it
    /// they live as long as the process.
    static void KeepIn(const std::filesystem::path& file);

    static void SetMode(BillingMode mode);
    [[nodiscard]] static BillingMode Mode();

    static sdk::NativeResult Invoke(std::string_view method, const std::vector<sdk::NativeArg>& args);

    /// The sheet's answer for the purchase of `productId`.
    static void Answer(const std::string& productId, bool bought);

    /// Hands on the results that are due; called once a frame.
    static void Tick();

    /// A new game: no sheet and no set-up; the mode and the unconfirmed results stay, as a
    /// service's do.
    static void Reset();

    /// How many frames a late result waits after its sheet closed.
    static constexpr int kLateFrames = 30;
};

/// The persistent object that gives the service its frames.
class BillingTicker : public Component {
public:
    static void Declare(Declaration<BillingTicker>& declare);

protected:
    void Update() override;
};

}  // namespace zindora::standins

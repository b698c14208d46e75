#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/hook.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {

class Image;
class MButton;

/// One of the five stars of the rate prompt.
class StarButton : public Component {
public:
    static void Declare(Declaration<StarButton>& declare);

    int index = 0;
    Callback<int> callback;
    Ref<Image> starImage;

    void Click();
    void ShowStar(const std::string& sprite);

protected:
    void Start() override;
};

/// Asks once, after a configured level is won, for a rating of one to five stars; four or five
/// send the player to the game's page in the store. Any answer puts the prompt away for good.
class RateUsDialog : public DialogBase {
public:
    static void Declare(Declaration<RateUsDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/RateUsDialog";
    static constexpr std::string_view kRatedKey = "RateUs_IsRate";
    static constexpr std::string_view kStoreAddress = "https://play.google.com/store/apps/details?id=";

    [[nodiscard]] static bool CanShow();
    /// Opens the prompt when it may show; `closeCall` runs once either way.
    static void ShowRateUs(Callback<> closeCall);
    /// How the platform opens an address; the app fills it, and until then it is logged.
    static void SetStoreOpener(std::function<void(const std::string&)> opener) {
        _opener = std::move(opener);
    }

    std::string normalStar;
    std::string shineStar;
    Ref<Node> stars;
    Ref<MButton> closeButton;
    Ref<MButton> rateButton;
    std::string packName = "com.wolmo.zindora3d";

    void UpdateShowStar(int index);
    void OnRateClick();
    void Close();
    [[nodiscard]] int StarIndex() const { return starIndex; }

protected:
    void Start() override;

private:
    void OpenStorePage() const;

    static inline Hook<void(const std::string&)> _opener{"RateUsDialog::storeOpener"};
    Callback<> closeCall;
    std::vector<Ref<StarButton>> starButtons;
    int starIndex = 0;
    bool _closing = false;
};

}  // namespace zindora

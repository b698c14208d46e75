#include "game/rewards/coin_flight.h"

#include <utility>

#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/fly_item.h"
#include "game/home/scene_main.h"
#include "game/play/gold_control.h"

namespace zindora::rewards {
namespace {

constexpr std::string_view kCoinPath = "Effect/Prop";
/// A few coins for a small claim, more for a big one: enough to read as a shower, never a swarm.
constexpr int kFewCoins = 5;
constexpr int kManyCoins = 8;
constexpr int kManyFrom = 100;
constexpr float kBetweenCoins = 0.06f;

/// Where a node's rectangle centre stands on its canvas.
Vec2 OnCanvas(const Node& node) {
    const UiCanvas* canvas = UiCanvas::Of(node);
    auto* rect = const_cast<Node&>(node).GetComponent<UiRect>();
    if (canvas == nullptr || rect == nullptr) return {};
    return UiCanvas::Apply(canvas->ToCanvas(node), rect->LocalRect().Center());
}

/// The coin counter's icon on screen: the home top bar's, or the play screen's.
Node* CounterIcon() {
    if (const home::SceneMain* home = home::SceneMain::ins.Get(); home != nullptr && home->goldIcon)
        return home->goldIcon.Get();
    if (const GoldControl* gold = GoldControl::ins.Get(); gold != nullptr && gold->goldIcon)
        return &gold->goldIcon->GetNode();
    return nullptr;
}

}  // namespace

ZINDORA_COMPONENT(CoinFlight);

void CoinFlight::Declare(Declaration<CoinFlight>& /*declare*/) {}

void CoinFlight::Launch(const Node& from, int start) {
    Node* target = CounterIcon();
    Node* root = SceneMgr::tfTopRoot.Get();
    if (target == nullptr || root == nullptr || !target->IsActiveInTree()) {
        DB::Bag->ModifyShow(PropID::Money, start);
        return;
    }
    auto* flight = LoadMgr::LoadRes<CoinFlight>(kTemplate, *root);
    if (flight == nullptr) {
        DB::Bag->ModifyShow(PropID::Money, start);
        return;
    }
    flight->_target = target;
    flight->_from = OnCanvas(from);
    flight->_start = start;
}

void CoinFlight::Start() {
    Routines::Get().Start(*this, Fly());
}

void CoinFlight::Destroyed() {
    ShowCount();
}

Routine CoinFlight::Fly() {
    const Vec2 origin = OnCanvas(GetNode());
    const Vec3 from{_from - origin, 0.0f};
    const int coins = DB::Bag->GetProp(PropID::Money) - _start >= kManyFrom ? kManyCoins : kFewCoins;
    _inFlight = coins;
    for (int i = 0; i < coins; ++i) {
        auto* coin = LoadMgr::LoadRes<FlyItem>(kCoinPath, GetNode());
        if (coin == nullptr || !_target) {
            Landed();
        } else {
            _coins.emplace_back(coin);
            // The counter may move while the coins fly (a top bar that slides in): aim at it anew.
            coin->Fly2D(GetNode(), from, OnCanvas(*_target) - origin, {this, [this] { Landed(); }});
        }
        if (i + 1 < coins) co_await Seconds(kBetweenCoins);
    }
}

void CoinFlight::Landed() {
    ShowCount();
    if (--_inFlight <= 0) GetNode().Destroy();
}

void CoinFlight::ShowCount() {
    if (std::exchange(_counted, true)) return;
    DB::Bag->ModifyShow(PropID::Money, _start);
}

}  // namespace zindora::rewards

/*
 * Applies changes to the player's item counts and announces them. Modify picks the rules for the
 * kind, and Modify_ then sends the events and stores the count through SetProp. Medals live in
 * lists, and the energy recovery limit has its own setters. The ModifyShow calls only announce
 * numbers and store nothing. Item counts are kept locally under one key per item, which the three
 * local data methods at the end read, delete and write.
 */
#include "data/player/modules/bag.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/i_assemble_db.h"
#include "data/sync/data_analytics.h"
#include "engine/core/date_text.h"
#include "engine/core/format.h"
#include "engine/storage/key_value_store.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/date_time_extend.h"

namespace zindora::player {
namespace {

constexpr int kEnergyAtStart = 5;
constexpr int kPropsAtStart = 3;

std::string NameOf(PropID kind) {
    return EnumName(kind);
}

}  // namespace

TextMap<int> IBag::DefaultProps() {
    return {{"Money", 0},
            {"Star", 0},
            {"Energy", kEnergyAtStart},
            {"Hint", kPropsAtStart},
            {"Freeze", kPropsAtStart},
            {"Magnet", kPropsAtStart},
            {"Back", kPropsAtStart},
            {"Refresh", kPropsAtStart},
            {"Resurgence", 0},
            {"EnergyRecoverUpLimit", 0}};
}

int Bag::GetProp(PropID kind) const {
    return Prop.GetOr(NameOf(kind), 0);
}

// The prop field has no local save flag of its own, so SaveForced writes and queues the one entry.
// With no table bound the count changes in memory only.
void Bag::SetProp(const std::string& name, int value) {
    Prop.Mutable().insert_or_assign(name, value);
    if (Asse != nullptr) Asse->SaveForced("prop." + name, Json(value));
}

// For Medal the change is the medal's id, and EnergyRecoverUpLimit is ignored here. Hint at 3 with
// a change of -1 stores 2 and returns 3.
int Bag::Modify(PropID kind, int change, bool update, const std::string& place) {
    switch (kind) {
        case PropID::EnergyRecoverUpLimit: return 0;
        case PropID::Medal: ModifyMedal(change); return 0;
        case PropID::Energy: return ModifyEnergy(change, update, place);
        default: break;
    }
    MdoityItemUseNum(kind, change);
    const int old = GetProp(kind);
    Modify_(kind, old, old + change, update, place);
    return old;
}

void Bag::MdoityItemUseNum(PropID kind, int change) {
    if (change >= 0) return;
    const std::string name = NameOf(kind);
    // Subtracting a negative change raises the counters: -2 adds 2.
    UseNum.Mutable()[name] -= change;
    UseTotalNum.Mutable()[name] -= change;
}

// A handler that runs inside these events still reads the old count from GetProp, so it must use
// the passed value.
void Bag::Modify_(PropID kind, int old, int value, bool update, const std::string& place) {
    // The handlers may change the bag again; the count stored is this change's.
    if (update) DispatcherUpdateProp_(kind, old, value);
    if (!place.empty()) DispatcherMgr::Emit("TrackUpdateItem", kind, old, value, place);
    SetProp(NameOf(kind), value);
}

void Bag::DispatcherUpdateProp_(PropID kind, int old, int value) {
    if (kind == PropID::Energy) value = std::min(value, cf_const::maxEnergyUpperLimit);
    DispatcherMgr::Emit("Update" + NameOf(kind), old, value);
}

int Bag::ModifyEnergy(int change, bool update, const std::string& place) {
    const int old = GetProp(PropID::Energy);
    const int sum = old + change;
    // Spending more than there is changes nothing: 2 with a change of -3 stays 2.
    if (sum < 0) return old;
    if (change < 0 && JudgeUnlimitedEnergy()) {
        DataAnalytics::LogEvent("Deduct_Energy", "Remaining_energy", kUnlimitedEnergyShown);
        return old;
    }
    const int value = std::min(sum, cf_const::maxEnergyUpperLimit);
    Modify_(PropID::Energy, old, value, update, place);
    if (change < 0) DataAnalytics::LogEvent("Deduct_Energy", "Remaining_energy", value);
    return old;
}

int Bag::ModifyMedal(int id) {
    if (Medal.Contains(id)) return 0;
    Medal.Add(id);
    NewGetMedals.Add(id);
    DispatcherMgr::Emit("Update_User_MedalRed");
    return 0;
}

// Adds the medal without the new-medal entry and the event.
void Bag::ReissueMedal(int id) {
    if (!Medal.Contains(id)) Medal.Add(id);
}

void Bag::ModifyShow(PropID kind, int raw, int change) {
    DispatcherUpdateProp_(kind, raw, raw + change);
}

// Moves raw along, so calls can be chained: 10 plus 5 announces 10 to 15, and the next call starts
// at 15.
void Bag::ModifyShowFrom(PropID kind, int& raw, int change) {
    DispatcherUpdateProp_(kind, raw, raw + change);
    raw += change;
}

void Bag::ModifyShow(PropID kind, int start) {
    DispatcherUpdateProp_(kind, start, GetProp(kind));
}

void Bag::ModifyShow(PropID kind) {
    DispatcherUpdateProp_(kind, GetProp(kind), GetProp(kind));
}

int Bag::GetUseNum(PropID kind) const {
    return UseNum.GetOr(NameOf(kind), 0);
}

int Bag::GetTotalUseNum(PropID kind) const {
    return UseTotalNum.GetOr(NameOf(kind), 0);
}

// A level of -1 means unlimited for everyone; with 10, a Maxlv of 9 still qualifies and 10 does
// not.
bool Bag::JudgeForceUnlimitedEnergy() const {
    const int level = cf_const::unlimitedEnergyLv;
    return level == -1 || (DB::User.Get() != nullptr && DB::User->Maxlv < level);
}

bool Bag::JudgeUnlimitedEnergy() const {
    return JudgeForceUnlimitedEnergy() || GetEnergyUnlimitedTime() > 0;
}

bool Bag::JudgeHasEnergy() const {
    return JudgeUnlimitedEnergy() || GetProp(PropID::Energy) > 0;
}

int Bag::GetEnergyUnlimitedTime() const {
    if (EnergyUnlimitedTime.Get().empty()) return 0;
    const DateTime now = DateTime::Now();
    const DateTime end = MDateTime::Parse(EnergyUnlimitedTime.Get(), now);
    if (end <= now) return 0;
    // Whole seconds only: with 0.6 seconds left this is 0 and the period counts as over.
    return static_cast<int>(std::trunc((end - now).TotalSeconds()));
}

void Bag::AddEnergyUnlimitedTime(float seconds) {
    const DateTime now = DateTime::Now();
    DateTime base =
        EnergyUnlimitedTime.Get().empty() ? now : MDateTime::Parse(EnergyUnlimitedTime.Get(), now);
    // A running period is extended and an expired one restarts from now: 100 seconds left plus 60
    // gives 160.
    if (base < now) base = now;
    EnergyUnlimitedTime = FormatDateTime(base.AddSeconds(seconds));
    const int energy = GetProp(PropID::Energy);
    // The refill sends no UpdateEnergy event; the ForceUpdate event below announces it.
    if (energy < cf_const::maxEnergyRecover)
        Modify_(PropID::Energy, energy, cf_const::maxEnergyRecover, false, "Stores");
    DispatcherMgr::Emit(Format("ForceUpdate{0}", PropID::Energy));
}

int Bag::GetMaxEnergyRecover() const {
    // The stored limit starts at 0, so the configured one holds until a higher one is stored.
    return std::max(GetProp(PropID::EnergyRecoverUpLimit), cf_const::maxEnergyRecover);
}

int Bag::ModifyEnergyRecoverUpLimit(int value) {
    const int limit = GetProp(PropID::EnergyRecoverUpLimit);
    if (limit >= value) return limit;
    // Stored first, so that the counter that hears the change shows the new limit.
    SetProp(NameOf(PropID::EnergyRecoverUpLimit), value);
    DispatcherMgr::Emit("Update_EnergyRecoverUpLimit_Change");
    return value;
}

void Bag::RestoreEnergyRecoverUpLimit() {
    SetProp(NameOf(PropID::EnergyRecoverUpLimit), cf_const::maxEnergyRecover);
    DispatcherMgr::Emit("Update_EnergyRecoverUpLimit_Change");
}

void Bag::ReadLocalData() {
    const KeyValueStore& store = KeyValueStore::Get();
    for (const PropID kind : EnumValues<PropID>()) {
        const std::string name = NameOf(kind);
        const std::string key = std::string(kPropPrefix) + name;
        // A kind without a key keeps its current count.
        if (store.Has(key)) Prop.Mutable().insert_or_assign(name, store.GetInt(key).value_or(0));
    }
}

void Bag::DelLocalData() {
    KeyValueStore& store = KeyValueStore::Get();
    for (const std::string& key : store.KeysWithPrefix(kPropPrefix)) store.Delete(key);
}

void Bag::WriteLocalData() {
    KeyValueStore& store = KeyValueStore::Get();
    for (const std::string& key : store.KeysWithPrefix(kPropPrefix)) {
        // Keys of items no longer in the map go first, or a later read could bring them back.
        if (!Prop.Contains(key.substr(kPropPrefix.size()))) store.Delete(key);
    }
    for (const auto& [name, count] : Prop.Get()) store.SetInt(std::string(kPropPrefix) + name, count);
}

}  // namespace zindora::player

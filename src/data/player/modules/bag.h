#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"
#include "data/player/prop_id.h"

namespace zindora::player {

/// The player's items, the energy period, medals and prop use counters.
struct IBag : AbsDataModel {
    /// Money 0, Star 0, Energy 5, Hint 3, Freeze 3, Magnet 3, Back 3, Refresh 3, Resurgence 0 and
    /// EnergyRecoverUpLimit 0; the other kinds have no entry and read as 0.
    static TextMap<int> DefaultProps();

    MapField<std::string, int> Prop{this, "prop", {None, Remote}, DefaultProps()};
    MapField<std::string, int> UseNum{this, "useNum", {None, Local}};
    Field<std::string> EnergyGainTime{this, "energyGainTime", {Save, Remote}};
    Field<std::string> EnergyUnlimitedTime{this, "energyUnlimitedTime", {Save, Remote}};
    ListField<int> Medal{this, "medal", {Save, Remote}};
    ListField<int> NewGetMedals{this, "newGetMedals", {Save, Remote}};
    MapField<std::string, int> UseTotalNum{this, "useTotalNum", {Save, Remote}};
};

/// The player's items. Every change of a count goes through `Modify`, which applies the kind's rules,
/// stores the count under "Bag.prop." and its name, queues it, and announces it ("Update" and the
/// name) for the counters and analytics.
class Bag : public IBag {
public:
    static constexpr std::string_view kPropPrefix = "Bag.prop.";
    /// The energy left that analytics hears while energy is unlimited.
    static constexpr int kUnlimitedEnergyShown = 1000;

    [[nodiscard]] int GetProp(PropID kind) const;
    void SetProp(const std::string& name, int value);
    /// Returns the count before the change (0 for Medal and EnergyRecoverUpLimit).
    int Modify(PropID kind, int change, const std::string& place) {
        return Modify(kind, change, true, place);
    }
    int Modify(PropID kind, int change, bool update, const std::string& place);
    int ModifyEnergy(int change, bool update, const std::string& place);
    int ModifyMedal(int id);
    void ReissueMedal(int id);
    void ModifyShow(PropID kind, int raw, int change);
    void ModifyShowFrom(PropID kind, int& raw, int change);
    void ModifyShow(PropID kind, int start);
    void ModifyShow(PropID kind);
    [[nodiscard]] int GetUseNum(PropID kind) const;
    [[nodiscard]] int GetTotalUseNum(PropID kind) const;
    [[nodiscard]] bool JudgeUnlimitedEnergy() const;
    [[nodiscard]] bool JudgeForceUnlimitedEnergy() const;
    [[nodiscard]] bool JudgeHasEnergy() const;
    [[nodiscard]] int GetEnergyUnlimitedTime() const;
    void AddEnergyUnlimitedTime(float seconds);
    [[nodiscard]] int GetMaxEnergyRecover() const;
    void RestoreEnergyRecoverUpLimit();
    int ModifyEnergyRecoverUpLimit(int value);

    void ReadLocalData() override;
    void DelLocalData() override;
    void WriteLocalData() override;

private:
    void MdoityItemUseNum(PropID kind, int change);
    void Modify_(PropID kind, int old, int value, bool update, const std::string& place);
    static void DispatcherUpdateProp_(PropID kind, int old, int value);
};

}  // namespace zindora::player

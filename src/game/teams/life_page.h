#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/account/platform_type.h"
#include "game/teams/life_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::account {
class GuestLoginControl;
}

namespace zindora::teams {

struct TeamInfo;

/// One waiting life on the life tab: who sent it and the button that takes it.
class GetEnergyCellItem : public Component {
public:
    static void Declare(Declaration<GetEnergyCellItem>& declare);

    Ref<Node> ImageIcon;
    Ref<Label> TextName;
    Ref<MButton> BtnGet;
    std::string guid;
    /// The list's: the life with this id was taken.
    Callback<const std::string&> onReceiveSuccess;

    void Init(const EnergysInfo::EnergyInfo& info);
    void OnClickGet();

protected:
    void Destroyed() override;

private:
    void Received(const ServerDataRootBase& root);
};

/// The waiting lives, one row each.
class GetEnergyScrollView : public Component {
public:
    static void Declare(Declaration<GetEnergyScrollView>& declare);

    Ref<ListView> list;
    std::vector<EnergysInfo::EnergyInfo> infos;
    /// The page's: a life was taken.
    Callback<> onReceiveSuccess;

    void SetInfos(std::vector<EnergysInfo::EnergyInfo> lives);

protected:
    void Created() override;

private:
    void BindRow(Node& row, int index);
    void Taken(const std::string& id);
};

/// The life tab: the lives team mates sent, taken one by one, each flying to the lives counter. It
/// logs the player in when needed and checks the team first; below the team level, without a team
/// or without lives it says so, with a button to the team tab. The mail box is the other way to
/// collect the same lives.
class GetEnergyLayer : public Component {
public:
    static void Declare(Declaration<GetEnergyLayer>& declare);
    static constexpr std::string_view kMyTeamKey = "GetEnergyLayer_MyTeam";
    static constexpr std::string_view kGetEnergyKey = "GetEnergyLayer_GetEnergy";

    Ref<GetEnergyScrollView> pScroll;
    Ref<Node> objTips;
    Ref<MButton> BtnJoin;
    Ref<Label> textTips;
    Ref<Label> textBtnWord;
    Ref<account::GuestLoginControl> loginControl;
    /// The busy overlay, moved over the whole screen when the page is made and gone with it.
    Ref<Node> mask;

    void OnClickJoin();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void OnLogin(account::GuestLoginState state);
    void RequestMyTeam();
    void MyTeamReply(const ServerDataRoot<TeamInfo>& root);
    void RequestEnergy(bool isWait);
    void EnergyReply(const ServerDataListRoot<EnergysInfo>& root);
    void Retry(bool retry);
    void LifeTaken();
    void ShowTips(bool noTeam);
    void ModuleChanged();
    void Unsubscribe();
};

}  // namespace zindora::teams

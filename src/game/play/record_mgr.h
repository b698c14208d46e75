#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "framework/singletons/singleton.h"

namespace zindora {

/// What a level was built from: written when it is built and at each restart in place.
struct RecordFixed {
    std::string Version;
    int Lv = 0;
    int Time = 0;
    int LevelType = 0;
    int OrdinaryLevelType = 0;
    std::vector<int> Models;
    std::vector<int> Wave;
    std::vector<int> RemainingModels;
};

/// One piece on the board, or standing in the tray, when the game went away.
struct RecordElement {
    int Id = 0;
    int IsPlaced = 0;
    Vec3 Position{0.0f};
    Vec3 Angle{0.0f};
};

/// Where an interrupted level stood: written each time the game goes to the background.
struct RecordData {
    int StarNumber = 0;
    int ResidueTime = 0;
    int ElementTotalNumber = 0;
    /// The kind in each occupied tray slot, left to right.
    std::vector<int> PlatformData;
    /// The kinds of every wave still to drop, in wave order.
    std::vector<std::vector<int>> WaveData;
    std::vector<RecordElement> DisplayedData;
};

/// The record of the level being played, so that a game the system ends in the background comes
/// back to the same board: the same kinds, pieces at the same places and angles, the same tray,
/// waves, stars and seconds. It belongs to the player's next new level and to this version of
/// the game; anything else, or anything that cannot be read, is thrown away.
class RecordMgr : public Singleton<RecordMgr> {
public:
    static constexpr std::string_view KeyFixedDataKey = "GameScene.Record.FixedData";
    static constexpr std::string_view KeyLevelDataKey = "GameScene.Record.LevelData";

    /// The most pieces a tray holds; a record with more in its tray cannot be resumed.
    static constexpr std::size_t kTraySlots = 7;

    /// Starts replaying the record when there is a valid one, else deletes it. `lv` is the number
    /// of the level being built: a record of another level is never replayed for it.
    void LoadStart(int lv);
    /// Whether a valid record of the player's next new level is stored; reads both parts.
    [[nodiscard]] bool JudgeHasRecord();
    void LoadEnd() { IsLoading = false; }
    /// Deletes both parts, on an ordinary level.
    void Clear();
    void SaveFixed();
    /// Saves where the level stands, once its pieces are on the board and while it is undecided.
    void SaveData();

    std::optional<RecordData> Data;
    std::optional<RecordFixed> Fixed;
    bool IsLoading = false;

    [[nodiscard]] static Json ToJson(const RecordFixed& fixed);
    [[nodiscard]] static Json ToJson(const RecordData& data);
    /// Null when the text does not hold a record.
    [[nodiscard]] static std::optional<RecordFixed> FixedFromJson(const Json& json);
    [[nodiscard]] static std::optional<RecordData> DataFromJson(const Json& json);

private:
    [[nodiscard]] static bool IsBakingLevel();
};

}  // namespace zindora

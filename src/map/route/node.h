// One node of the route map: a stage to fight on, or a town.
// Whatever must look the same each time a node is looked at (its enemies, rewards, background and shop) is
// drawn inside one of its seeded sections, so only the seed has to be saved.
#pragma once

#include "map/route/group_type.h"
#include "map/route/node_place.h"
#include "map/route/saved_map.h"
#include "shell/util/random.h"

#include <string>
#include <vector>

class GetBattleOtherBonus;
class GetBattleReward;
class MapSelectIcoButtonOne;
class MRS_GroupOne_OPD;
class MRS_Map_DatabaseOne;

namespace GameConst_Stage {
enum class MapEachBunus;
}

class MapInfoOne_OPD {
public:
    // A seeded section of a node, open for as long as this lives. Sections nest in any order.
    class [[nodiscard]] Section {
    public:
        explicit Section(int seed) : seeded_(seed) { ++openSections_; }
        ~Section() { --openSections_; }

    private:
        SeededSection seeded_;
    };

    MapInfoOne_OPD() = default;
    MapInfoOne_OPD(const MapInfoOne_OPD&) = delete;
    MapInfoOne_OPD& operator=(const MapInfoOne_OPD&) = delete;

    // Hangs the node below `parent`: from its saved record, or with none as a new node, which is saved.
    void Init(MRS_GroupOne_OPD& groupInfo, const MRS_Map_DatabaseOne& data, MapInfoOne_OPD* parent, int id,
              int indexInGroup, const SavedNode* saved);
    // Blanks the node for the next run.
    void Delete();
    // Takes the node off the map with its discarded world. It keeps its id and its counts.
    void DeleteFromWorld();

    // Its index among the nodes of the run.
    int MapInfoUID() const { return saveDataA.MapInfoUID; }
    // Its stage's id.
    int GetOneMapIntID() const { return saveDataA.OneMapIntID; }
    int GetRandSeed() const { return saveDataA.Hozon_randSeed; }
    int clearTimes() const { return saveDataA.clearTimes; }
    int playTimes() const { return saveDataA.playTimes; }
    // These save the node, and remember it as the one to show at the next start.
    void setClearTimes(int times);
    void setPlayTimes(int times);

    // Moves a successor to another branch index.
    void ChangeNextMap(MapInfoOne_OPD& targetInfo, int targetIndex);
    // Whether any successor has been cleared.
    bool IsNextClear() const;
    bool IsFirstInGroup() const { return numInGroup == 0; }
    bool IsLastInGroup() const;

    // The stage's level, with or without the start level chosen for this run.
    int GetMapBaseLV(bool onFirstLV = true) const;
    // The level that it is fought at, which rises with every battle of the run.
    int GetMapBattleLV() const;
    // The level of a node that follows `baseMap`. `tansakuzi` asks before there is a `nextMap`.
    static int GetNextMapLV(const MapInfoOne_OPD* baseMap, TENum::MapBonusType requestedMapBonusType,
                            const MapInfoOne_OPD* nextMap, bool tansakuzi);

    // The id of the enemy group that is fought here.
    int GetEnemyGroup() const;
    // The background's place, drawn once from the node's seed; -1 when the stage has none. Its variant is
    // known only once the place has been asked for, and is -1 until then.
    int StageMapObjID1() const;
    int StageMapObjID2() const { return TStageMapObjID2; }
    // Whether the player has lifted the fog over it.
    bool IsKirikaizyo() const;
    // How many towns have a smaller id.
    int GetTownNumber() const;

    // Refills the list with the reward slots. Which of them are won is drawn anew after each clear.
    std::vector<GetBattleReward*>&
    SetGetBattleReward(std::vector<GetBattleReward*>& getBattleRewardList,
                       const std::vector<GameConst_Stage::MapEachBunus>& mapEachBunusList) const;
    // The battle's coins, drawn from the caller's section.
    int SetGetBattleCoin(float MapEachBunus_CoinUPs, bool isBoss) const;
    // What the first clear gives.
    std::vector<GetBattleOtherBonus> GetFirstBounus() const;
    // Up to two changes to the rules of this stage.
    std::vector<GameConst_Stage::MapEachBunus> GetMapEachBunus() const;
    // Whether this battle is a guild quest, what that gives, and the damage that it allows, in percent.
    bool IsGuildBonus() const;
    std::vector<GetBattleOtherBonus> GetGuildBounus() const;
    int GuildBonusOKDamage() const;

    // `const auto section = node.RandFixStart();` draws from the node's seed until the end of the scope.
    Section RandFixStart() const { return Section(GetRandSeed()); }
    // The same with an offset that belongs to one purpose.
    Section RandInRandOKFixStart(int addSeed) const { return Section(addToSeed(GetRandSeed(), addSeed)); }
    static bool IsRandFix() { return openSections_ > 0; }
    // Logs an error outside a section.
    static void RandCheck();

    std::string ToString() const;
    // Describes the node in the log.
    void Log() const;

    const MRS_Map_DatabaseOne* mapDO = nullptr;
    MRS_GroupOne_OPD* groupOPD = nullptr;
    MapSelectIcoButtonOne* mapIco = nullptr;
    MapInfoOne_MapIcoButton mapIcoInfoData;
    bool isTown = false;
    int numInGroup = 0;
    MapInfoOne_OPD* parentMap = nullptr;
    // 0 while the node cannot be chosen, because its predecessor has not been cleared.
    int parentClearTimes = 0;
    // In branch order.
    std::vector<MapInfoOne_OPD*> nextMap;

private:
    void ChangeSaveData();
    void dropIcon();
    bool IsGuildBonus2() const;

    static inline int openSections_ = 0;
    SavedNode saveDataA;
    mutable int TStageMapObjID1 = -1;
    mutable int TStageMapObjID2 = -1;
};

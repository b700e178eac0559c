#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "state/ContinueData.h"

class SequenceSkill;
class SkillBase;

// The skills of one creature, on that creature's node. It makes and levels them and runs a boss's patterns in turn.
// The player's book also holds the support skills, and says what a level-up, the soul shop and an elite's box offer.
// The skills live as long as the book does.
class SkillBook : public Component {
public:
    // The cards of a level-up.
    static constexpr size_t HAND_SIZE = 3;

    // Copies of the support rows that were taken in this run, in the order they were taken.
    std::vector<Data::SupportSkillData> SupportSkills;
    // The offers that the player has locked in the soul shop, so that a reroll keeps them.
    std::vector<SupportOffer> LockedSupportSkills;
    // The level of every repeating skill, learned or not.
    OrderedMap<Define::SkillType, int> SavedBattleSkill;
    Event<> UpdateSkillUi;

    // Learned or not, in the order they were added.
    const std::vector<SkillBase*>& SkillList() const { return _skillList; }
    const std::vector<SequenceSkill*>& SequenceSkills() const { return _sequenceSkills; }
    std::vector<SkillBase*> ActivatedSkills() const;

    // Adds an unlearned skill, even if the book has one of that type. A type that no class plays is logged.
    void AddSkill(Define::SkillType type, int skillId = 0);
    void LoadSkill(Define::SkillType type, int level);
    // Raises every skill of that type.
    void LevelUpSkill(Define::SkillType type);
    // Empties the book of a reused monster. AddSkill takes the old skills up again, so nothing piles up on the node.
    void ResetSkills();
    void Clear();
    // What the skills have dealt in this run, together.
    float TotalDamage() const;
    void OnSkillBookChanged() { UpdateSkillUi.Raise(); }

    // Marks the row as purchased; if it is locked, as a level-up card's is, it is not offered again in this battle.
    // One that is loaded with a saved run does not add to the player's stats a second time.
    void AddSupportSkill(Data::SupportSkillData& skill, bool isLoadSkill = false);
    void OnPlayerLevelUpBonus();
    void OnMonsterKillBonus();
    void OnEliteDeadBonus();

    void StartNextSequenceSkill();
    // For the owner's death: nothing casts or takes a turn until ResetSkills.
    void StopSkills();

    // The skills that a level-up may teach or raise, shuffled.
    std::vector<SkillBase*> RecommendSkills2() const;
    // Whether a level-up may teach or raise it now, by the rules that deal the hand. A card of a hand that was dealt
    // before another level-up was taken may no longer be.
    bool MayLevelUpSkill(const SkillBase& skill) const;
    // One hand of them, in which an evolution needs no support skill.
    std::vector<SkillBase*> RecommendSkills() const;
    // Rerolls the soul shop's list, locked offers first, and gives it.
    std::vector<SupportOffer> RecommendSupportkills();
    // Fills the run's SkillSupportList instead: the locked offers, and a draw for each empty place in the shop.
    std::vector<Data::SupportSkillData> RecommendSupportkillsLevelup();
    static bool CanLearnSkill(const Data::SupportSkillData& skill) { return !skill.IsPurchased; }
    // The support skills taken from level-up cards fill six slots; a level-up deals supports only while one is free.
    bool HasFreeSupportSlot() const;
    // A healing is used at once and holds no slot; any other support skill from a level-up card holds one.
    static bool HoldsSlot(const Data::SupportSkillData& skill);
    // Whether a level-up card may give it now: a slot is free and none holds it already.
    bool MayTakeSupportSkill(const Data::SupportSkillData& skill) const;
    static std::vector<SupportOffer> RecommendSupportHealingSkill();
    // A learned skill below level 5, or null.
    SkillBase* RecommandDropSkill() const;
    static Define::SupportSkillGrade GetRandomGrade();
    // The rows of that grade that may be offered now.
    static std::vector<SupportOffer> GetSupportSkills(Define::SupportSkillGrade grade);

private:
    SkillBase* TakeSpare(Define::SkillType type);
    void OnFinishedSequenceSkill();
    // The sum of one column over the owned support skills of an event's type.
    template <class T>
    T Sum(Define::SupportSkillType type, T Data::SupportSkillData::*column) const;
    std::vector<SkillBase*> RaisableSkills() const;
    // RaisableSkills, less those one level short of evolving whose support skill is not owned.
    std::vector<SkillBase*> OfferableSkills() const;
    bool CanEvolve(const SkillBase& skill) const;

    std::vector<SkillBase*> _skillList;
    std::vector<SequenceSkill*> _sequenceSkills;
    std::vector<SkillBase*> _spareSkills;
    size_t _sequenceIndex = 0;
    bool _stopped = false;
};

// What the level-up cards, the soul shop and an elite's box offer.

#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "data/Util.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

namespace {

using Grade = Define::SupportSkillGrade;

constexpr size_t SOUL_SHOP_SIZE = 4;
constexpr int LEVEL_BEFORE_EVOLVING = Define::MAX_SKILL_LEVEL - 1;

// The table's own rows, which the table outlives: one bought earlier in the battle is dealt as sold.
template <class Predicate>
std::vector<SupportOffer> OffersWhere(const Predicate& matches) {
    std::vector<SupportOffer> offers;
    for (auto& [id, row] : Managers::Data().SupportSkillDic)
        if (matches(row))
            offers.emplace_back(SupportOffer(), &row);
    return offers;
}

// One of that grade or, failing that, of the lowest higher grade that has any. Null if none has.
SupportOffer DrawOffer(Grade lowest) {
    for (const Grade grade : EnumValues<Grade>()) {
        if (grade < lowest)
            continue;
        if (const auto candidates = SkillBook::GetSupportSkills(grade); !candidates.empty())
            return Random::Pick(candidates);
    }
    return nullptr;
}

} // namespace

std::vector<SkillBase*> SkillBook::RecommendSkills() const {
    std::vector<SkillBase*> pool = RaisableSkills();
    Util::Shuffle(pool);
    pool.resize(std::min(pool.size(), HAND_SIZE));
    return pool;
}

std::vector<SkillBase*> SkillBook::RecommendSkills2() const {
    std::vector<SkillBase*> pool = OfferableSkills();
    Util::Shuffle(pool);
    return pool;
}

bool SkillBook::MayLevelUpSkill(const SkillBase& skill) const {
    const std::vector<SkillBase*> pool = OfferableSkills();
    return std::find(pool.begin(), pool.end(), &skill) != pool.end();
}

std::vector<SkillBase*> SkillBook::OfferableSkills() const {
    std::vector<SkillBase*> pool = RaisableSkills();
    std::erase_if(
        pool, [this](const SkillBase* skill) { return skill->Level == LEVEL_BEFORE_EVOLVING && !CanEvolve(*skill); });
    return pool;
}

// A run whose slots are full learns nothing new.
std::vector<SkillBase*> SkillBook::RaisableSkills() const {
    std::vector<SkillBase*> pool = ActivatedSkills();
    if (pool.size() < Define::MAX_SKILL_COUNT)
        pool = _skillList;
    std::erase_if(pool, [](const SkillBase* skill) { return skill->Level >= Define::MAX_SKILL_LEVEL; });
    return pool;
}

// Owning the support is enough, whether it came from a level-up card or from the soul shop, locked there or not.
bool SkillBook::CanEvolve(const SkillBase& skill) const {
    return std::any_of(SupportSkills.begin(), SupportSkills.end(), [&](const Data::SupportSkillData& support) {
        return EnumName(support.SupportSkillName) == skill.SkillData.Category;
    });
}

bool SkillBook::HasFreeSupportSlot() const {
    return std::ranges::count_if(SupportSkills, &Data::SupportSkillData::IsLocked) < Define::MAX_SKILL_COUNT;
}

bool SkillBook::HoldsSlot(const Data::SupportSkillData& skill) {
    return skill.SupportSkillName != Define::SupportSkillName::Healing;
}

bool SkillBook::MayTakeSupportSkill(const Data::SupportSkillData& skill) const {
    if (!HoldsSlot(skill))
        return true;
    const auto isInSlot = [&skill](const Data::SupportSkillData& owned) {
        return owned.IsLocked && owned.DataId == skill.DataId;
    };
    return HasFreeSupportSlot() && std::ranges::none_of(SupportSkills, isInSlot);
}

SkillBase* SkillBook::RecommandDropSkill() const {
    std::vector<SkillBase*> pool = ActivatedSkills();
    std::erase_if(pool, [](const SkillBase* skill) { return skill->Level >= LEVEL_BEFORE_EVOLVING; });
    return pool.empty() ? nullptr : Random::Pick(pool);
}

std::vector<SupportOffer> SkillBook::RecommendSupportkills() {
    std::vector<SupportOffer>& shop = Managers::Game().ContinueInfo.SoulShopList;
    shop = LockedSupportSkills;
    for (const SupportOffer& offer : shop)
        offer->IsLocked = true;
    for (size_t slot = shop.size(); slot < SOUL_SHOP_SIZE; ++slot)
        if (SupportOffer offer = DrawOffer(GetRandomGrade()))
            shop.push_back(std::move(offer));
    return shop;
}

std::vector<Data::SupportSkillData> SkillBook::RecommendSupportkillsLevelup() {
    ContinueData& run = Managers::Game().ContinueInfo;
    run.SkillSupportList.clear();
    for (const SupportOffer& offer : LockedSupportSkills)
        run.SkillSupportList.push_back(*offer);
    for (size_t slot = run.SoulShopList.size(); slot < SOUL_SHOP_SIZE; ++slot)
        if (const SupportOffer offer = DrawOffer(GetRandomGrade()))
            run.SkillSupportList.push_back(*offer);
    return run.SkillSupportList;
}

std::vector<SupportOffer> SkillBook::RecommendSupportHealingSkill() {
    return OffersWhere([](const auto& row) { return row.SupportSkillName == Define::SupportSkillName::Healing; });
}

std::vector<SupportOffer> SkillBook::GetSupportSkills(Grade grade) {
    return OffersWhere([grade](const auto& row) {
        return row.SupportSkillGrade == grade && Managers::Game().CheckRecommendationCondition(row);
    });
}

Grade SkillBook::GetRandomGrade() {
    float roll = Random::Value();
    for (const Grade grade : {Grade::Common, Grade::Uncommon, Grade::Epic, Grade::Rare}) {
        roll -= Define::SUPPORTSKILL_GRADE_PROB[static_cast<int>(grade)];
        if (roll < 0)
            return grade;
    }
    return Grade::Legend;
}

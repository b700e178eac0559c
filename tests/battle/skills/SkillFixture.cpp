#include "battle/skills/SkillFixture.h"

#include "battle/creatures/BossController.h"
#include "battle/creatures/EliteController.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"

namespace {

constexpr int FIRST_ENEMY_ID = 900000;

template <class Controller>
MonsterController& SpawnEnemy(std::string model, float attack, Vec2 position, std::vector<int> skills) {
    auto& rows = Managers::Data().CreatureDic;
    const int id = FIRST_ENEMY_ID + static_cast<int>(rows.size());
    Data::CreatureData& row = rows[id];
    row = {.DataId = id, .ModelLabel = std::move(model), .MaxHp = 1e5f, .Atk = attack, .HpRate = 1, .AtkRate = 1};
    row.IconLabel = "Monster_Slime";
    row.SkillTypeList = std::move(skills);
    MonsterController& enemy = *Managers::Object().Spawn<Controller>(position, id);
    enemy.SetPosition(position);
    return enemy;
}

} // namespace

SkillFixture::SkillFixture() {
    Game().EquippedEquipments.clear();
    Tables().CreatureDic.At(Define::CHARACTER_DEFAULT_ID).IconLabel = "Monster_Slime";
    Node::Create("Camera").Add<Camera>().OrthographicSize = 21;
    Managers::Object().LoadMap("Map_Forest");
    Managers::Object().Spawn<PlayerController>(Vec2(0), Define::CHARACTER_DEFAULT_ID);
    RunFrame();
}

void SkillFixture::AddRow(Type type, int level, Data::SkillData row) {
    row.DataId = static_cast<int>(type) + level - 1;
    row.ModelLabel = fmt::format("{}{}Projectile", EnumName(type), level == Define::MAX_SKILL_LEVEL ? "Evolved" : "");
    row.NumProjectiles = std::max(row.NumProjectiles, 1);
    row.ProjSpeed = row.ProjSpeed == 0 ? 10 : row.ProjSpeed;
    row.ScaleMultiplier = std::max(row.ScaleMultiplier, 1.f);
    Tables().SkillDic[row.DataId] = row;
}

SkillBase& SkillFixture::Learn(Type type, int level, const Data::SkillData& row) {
    for (int each = 1; each <= Define::MAX_SKILL_LEVEL; ++each)
        AddRow(type, each, row);
    Book().LoadSkill(type, level);
    return *Book().SkillList().back();
}

MonsterController& SkillFixture::AddDummy(Vec2 position) {
    MonsterController& dummy = SpawnEnemy<EliteController>("EliteMonster", 0, position, {});
    dummy.GetNode().LocalScale = Vec2(1);
    dummy.MonsterInfoUpdate.Subscribe(nullptr, [this, index = _dummyCount++](MonsterController& hit) {
        if (hit.Hp() < hit.MaxHp())
            Blows.push_back({index, static_cast<float>(Clock::Time()), hit.MaxHp() - hit.Hp()});
        hit.SetHp(hit.MaxHp());
    });
    return dummy;
}

MonsterController& SkillFixture::AddMonster(Vec2 position, std::vector<int> skills) {
    return SpawnEnemy<MonsterController>("Monster", ENEMY_ATK, position, std::move(skills));
}

MonsterController& SkillFixture::AddBoss(Vec2 position, std::vector<int> skills) {
    return SpawnEnemy<BossController>("Boss", ENEMY_ATK, position, std::move(skills));
}

/*
 * Holds a creature's skills, raises their levels and runs the sequence skills in turn. AddSkill
 * takes a skill from the spares or creates it, and ResetSkills moves them all back to the spares
 * for reuse. Sequence skills are activated as they are added and then wait for
 * StartNextSequenceSkill, while the others start at their first LevelUpSkill. SavedBattleSkill
 * mirrors the levels of those others.
 */
#include "battle/skills/SkillBook.h"

#include "battle/creatures/CreatureController.h"
#include "battle/skills/SequenceSkill.h"
#include "battle/skills/SkillFactory.h"
#include "engine/scene/Node.h"

std::vector<SkillBase*> SkillBook::ActivatedSkills() const {
    std::vector<SkillBase*> learned = _skillList;
    std::erase_if(learned, [](const SkillBase* skill) { return !skill->IsLearnedSkill(); });
    return learned;
}

void SkillBook::AddSkill(Define::SkillType type, int skillId) {
    SkillBase* skill = TakeSpare(type);
    if (!skill)
        skill = CreateSkill(type, GetNode());
    if (!skill)
        return;

    skill->Owner = GetNode().Get<CreatureController>();
    _skillList.push_back(skill);
    if (auto* sequence = dynamic_cast<SequenceSkill*>(skill)) {
        sequence->DataId = skillId;
        sequence->ActivateSkill();
        _sequenceSkills.push_back(sequence);
    } else {
        // This entry is what LevelUpSkill later looks up; sequence skills have none, so their
        // levels are not saved.
        SavedBattleSkill[type] = 0;
    }
}

SkillBase* SkillBook::TakeSpare(Define::SkillType type) {
    const auto found = std::find_if(_spareSkills.begin(), _spareSkills.end(),
                                    [type](const SkillBase* skill) { return skill->SkillType == type; });
    if (found == _spareSkills.end())
        return nullptr;
    SkillBase* skill = *found;
    _spareSkills.erase(found);
    return skill;
}

void SkillBook::LoadSkill(Define::SkillType type, int level) {
    AddSkill(type);
    // The levels are gained one by one, so the first also activates the skill. A saved level of 0
    // adds it unlearned.
    for (int i = 0; i < std::min(level, Define::MAX_SKILL_LEVEL); ++i)
        LevelUpSkill(type);
}

void SkillBook::LevelUpSkill(Define::SkillType type) {
    for (SkillBase* skill : _skillList) {
        if (skill->SkillType != type)
            continue;
        skill->OnLevelUp();
        if (int* saved = SavedBattleSkill.Find(type))
            *saved = skill->Level;
        UpdateSkillUi.Raise();
    }
}

void SkillBook::ResetSkills() {
    // Stopping must come before the lists are emptied, since a turn still running would call back
    // into an empty sequence. SupportSkills survive a reset; Clear drops them.
    StopSkills();
    for (SkillBase* skill : _skillList) {
        skill->Level = 0;
        skill->TotalDamage = 0;
        _spareSkills.push_back(skill);
    }
    _skillList.clear();
    _sequenceSkills.clear();
    SavedBattleSkill.clear();
    _sequenceIndex = 0;
    // StopSkills has set this flag, and no turn could start again if it stayed set.
    _stopped = false;
}

void SkillBook::Clear() {
    SavedBattleSkill.clear();
    SupportSkills.clear();
}

float SkillBook::TotalDamage() const {
    float total = 0;
    for (const SkillBase* skill : _skillList)
        total += skill->TotalDamage;
    return total;
}

void SkillBook::StartNextSequenceSkill() {
    if (!_stopped && !_sequenceSkills.empty())
        _sequenceSkills[_sequenceIndex]->DoSkill([this] { OnFinishedSequenceSkill(); });
}

void SkillBook::OnFinishedSequenceSkill() {
    // Three skills run as 0, 1, 2, 0, and a single one repeats itself. DoSkill waits before it
    // calls back, so this cycle does not pile up on the stack.
    _sequenceIndex = (_sequenceIndex + 1) % _sequenceSkills.size();
    StartNextSequenceSkill();
}

void SkillBook::StopSkills() {
    // Set before the skills are stopped, and kept until ResetSkills, so that no new turn begins
    // meanwhile.
    _stopped = true;
    for (SkillBase* skill : _skillList)
        skill->StopSkill();
}

#pragma once

class Node;

namespace Data {
struct SupportSkillData;
}

// What the bot thinks an offer is worth, from about 0 to 100. It takes a few skills far, and the supports that let
// them evolve, rather than a little of everything.
namespace CardValues {

// A card of the level-up choice.
float Of(const Node& card);
float Of(const Data::SupportSkillData& support);

} // namespace CardValues

#pragma once

// Where a reward stands. The screens and the red dots both ask the rules for it, and only Ready ever pays.
enum class ClaimState { Ahead, Ready, Claimed };

namespace Claim {

constexpr ClaimState StateOf(bool isReached, bool isClaimed) {
    return isClaimed ? ClaimState::Claimed : isReached ? ClaimState::Ready : ClaimState::Ahead;
}

// Grants a material by its id, shows it in the reward panel and settles. The claim must already be recorded.
void Pay(int materialId, int count);
// Saves, and sends the balances now rather than when the reward panel closes: the server knows of the claim by then,
// so a game that is killed in between would lose the reward.
void Settle();

} // namespace Claim
